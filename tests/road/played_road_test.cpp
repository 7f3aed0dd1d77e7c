// The road played as a player plays it: a new game given its party once
// through the start options, then nothing but keys through the frame loop.
#include <cstdio>

#include "app/start.h"
#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "player.h"
#include "story_env.h"
#include "town/town.h"

namespace played_road {
namespace {

using road::Player;

class PlayedRoad : public StoryTest {
protected:
    // A new game in the town with the road's party: the only state given.
    void Begin(const std::vector<int>& roster, int level) {
        StartPlan plan;
        plan.kind = StartKind::TOWN;
        plan.party = roster;
        plan.partyLevel = level;
        StartSession session(plan);
        std::string error;
        ASSERT_TRUE(session.Begin(*game, error)) << error;
    }

    static void Print(const char* arc, const Player& p) {
        const road::Figures& f = p.figures();
        std::string floors, events;
        for (int n : f.floors) floors += " " + std::to_string(n);
        for (int n : f.eventsFinished) events += " " + std::to_string(n);
        std::printf("%s: floors walked%s\n%s: events finished (%zu)%s\n", arc, floors.c_str(), arc,
                    f.eventsFinished.size(), events.c_str());
        std::printf("%s: battles %d, won %d, rematches %d, puzzles solved %d, frames %lld\n", arc, f.battles, f.won,
                    f.rematches, f.puzzles, static_cast<long long>(f.frames));
    }
};

// The title's new game, the opening in the square and the first visits of
// the facilities, with the new game's own party.
TEST_F(PlayedRoad, TheTitleStartsANewGameAndTheOpening) {
    game->system->scene = SCENE_TITLE;
    game->system->sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    Player p(*game);
    ASSERT_TRUE(p.NewGameFromTitle()) << p.Where();
    EXPECT_EQ(game->system->scene, SCENE_TOWN);
    EXPECT_EQ(Flag(30), 2) << p.Where();
}

TEST_F(PlayedRoad, TheFirstArcFromANewGame) {
    Begin({1, 2, 3, 4}, 99);
    Player p(*game);
    ASSERT_TRUE(p.Settle());
    ASSERT_TRUE(p.TownRound()) << p.Where();
    for (int floor = 1; floor <= 20 && !p.stalled(); ++floor) {
        ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
        const std::vector<int> met = p.PlayFloor();
        std::string s;
        for (int n : met) s += " " + std::to_string(n);
        std::printf("floor %d: met%s (frame %lld)\n", floor, s.c_str(), static_cast<long long>(p.figures().frames));
        ASSERT_TRUE(p.ReturnToTown()) << p.Where();
        ASSERT_TRUE(p.TownRound()) << p.Where();
    }
    Print("first arc", p);
}

}  // namespace
}  // namespace played_road
