// Floors 1-10 from the title's new game at a player's own strength: nothing
// given, the party's levels, money and equipment earned in its fights and
// spent through the town's facilities by keys; a floor lost is fought again
// after random fights on the deepest floor reached.
//
// Where it stands (registered as road-natural, disabled until it passes):
// from the seed 77 it wins floors 1-4 (front row at levels 9, 13, 22-23 and
// 30-31 at each floor's end: floor 4 is won at 30-31; the fights lost on
// the way, 111, 212, 217 and 317, at under three times their challenge
// levels) and spends its frame bound on floor 5 (516, a side fight of
// challenge 18, lost at 33). With NATURAL_FRAMES=24000000 it wins floor 5
// too (levels 36-38, 8.4 million frames) and then, on floor 6, seeks random
// fights for the late re-fight (challenge 40) its second visit shows once
// the floor's boss (challenge 21) is beaten: the readiness should count only
// the fights a visit means to take. A battle met costs it about 1,100 frames of
// walking and fighting, empty encounters included, and the arc about a minute of CPU
// per million frames. It does not yet choose a party among the recruits,
// cast buffs or aim at a foe's weakness beyond the damage it has seen each
// action do.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "natural_player.h"
#include "party/party.h"
#include "player.h"
#include "tables/character.h"
#include "tests/support/story_env.h"

namespace natural_arc {
namespace {

using road::NaturalPlayer;
using road::Player;

constexpr int kLastFloor = 10;
// Visits of a floor before the arc gives up on it.
constexpr int kVisits = 12;
// Random fights won between two visits of a floor lost on.
constexpr int kGrindWins = 12;
// Before a floor's fights the party grows until its EXP pays for this many
// times the lowest challenge level the floor shows. The arc's frames are
// held under a bound (NATURAL_FRAMES sets another).
constexpr int kReadyFactor = 2;
const int64_t kFrameBound =
    std::getenv("NATURAL_FRAMES") != nullptr ? std::atoll(std::getenv("NATURAL_FRAMES")) : 6000000;

class NaturalArc : public StoryTest {};

std::string Levels(const CParty& party) {
    std::string s;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = party.formation[slot];
        if (n <= 0) continue;
        s += (s.empty() ? "" : "/") + std::to_string(party.characters[n]->level);
    }
    return s;
}

TEST_F(NaturalArc, TheFirstTenFloorsAtThePlayersOwnStrength) {
    game->system->scene = SCENE_TITLE;
    game->system->sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    Player p(*game);
    NaturalPlayer np(*game, p);
    ASSERT_TRUE(p.NewGameFromTitle()) << p.Where();
    ASSERT_TRUE(p.TownRound()) << p.Where();
    ASSERT_TRUE(np.Strengthen()) << p.Where();
    const CParty& party = *game->party;
    int floorsDone = 0;
    for (int floor = 1; floor <= kLastFloor && !p.stalled() && !HasFatalFailure(); ++floor) {
        const std::size_t lostBefore = p.figures().defeats.size();
        bool done = false;
        int visits = 0;
        for (; visits < kVisits && !done && !p.stalled() && p.figures().frames < kFrameBound; ++visits) {
            const std::size_t lost = p.figures().defeats.size();
            ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            const int shown = np.ChallengeShown();
            const int ready = kReadyFactor * shown;
            std::printf("floor %d, visit %d: challenge level shown %d, level paid %d\n", floor, visits + 1, shown,
                        np.LevelPaid());
            // Where the floor's fights beat the party (a roaming enemy that
            // chases it), it grows on the floor below.
            int grindFloor = floor;
            while (np.LevelPaid() < ready && p.figures().frames < kFrameBound && !p.stalled() && !HasFatalFailure()) {
                const std::size_t lostSoFar = p.figures().defeats.size();
                if (np.Grind(grindFloor, 1000, ready) == 0 && p.Spent()) break;
                if (p.figures().defeats.size() != lostSoFar) grindFloor = std::max(1, grindFloor - 1);
                ASSERT_TRUE(p.TownRound()) << p.Where();
                ASSERT_TRUE(np.Strengthen()) << p.Where();
                ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            }
            p.PlayFloor();
            done = p.figures().defeats.size() == lost && !p.takenHome();
            ASSERT_TRUE(p.ReturnToTown()) << p.Where();
            ASSERT_TRUE(p.TownRound()) << p.Where();
            ASSERT_TRUE(np.Strengthen()) << p.Where();
            if (!done) {
                // Stronger first, on the deepest floor reached.
                np.Grind(std::max(1, std::min(party.deepestFloor, floor)), kGrindWins);
                ASSERT_TRUE(p.TownRound()) << p.Where();
                ASSERT_TRUE(np.Strengthen()) << p.Where();
            }
        }
        std::printf("floor %d: levels %s, money %lld, frames %lld, fights lost %zu, visits %d%s\n", floor,
                    Levels(party).c_str(), static_cast<long long>(party.money),
                    static_cast<long long>(p.figures().frames), p.figures().defeats.size() - lostBefore, visits,
                    done ? "" : " (not won)");
        if (!done) break;
        floorsDone = floor;
    }
    std::string lost;
    for (const road::Figures::Defeat& d : p.figures().defeats)
        lost += " " + std::to_string(d.event) + "@" + std::to_string(d.floor) + "(L" + std::to_string(d.level) +
                (d.challenge > 0 ? ", challenge " + std::to_string(d.challenge) : "") + ")";
    std::printf("natural arc: floors won %d, battles %d, won %d, lost%s\n", floorsDone, p.figures().battles,
                p.figures().won, lost.c_str());
    // A fight the party loses at three times its challenge level asks more
    // than a player's strength should need.
    for (const road::Figures::Defeat& d : p.figures().defeats) {
        if (d.challenge > 0) {
            EXPECT_LT(d.level, 3 * d.challenge)
                << "event " << d.event << " of floor " << d.floor << " lost at level " << d.level
                << ", its challenge level " << d.challenge;
        }
    }
    EXPECT_EQ(floorsDone, kLastFloor) << p.Where();
}

}  // namespace
}  // namespace natural_arc
