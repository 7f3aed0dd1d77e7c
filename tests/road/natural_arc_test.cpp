// Floors 1-10 from the title's new game at a player's own strength: nothing
// given, the party's levels, money and equipment earned in its fights and
// spent through the town's facilities by keys; a floor lost is fought again
// after random fights on the deepest floor whose fights the party wins,
// called with M held on two cells clear of the roaming enemies.
//
// A floor is won once the story events that lead on are finished; the
// side fights (kSideFights) are taken once the party is ready for them and,
// when lost, left and come back to from a floor above. Every fight lost is
// held to three times its challenge level.
//
// Where it stands (road-natural, default build only): from the seed 77
// it wins floors 1-10 in 18.1 million frames of its bound of 22 million,
// the front row at levels 9, 13-14, 25-26, 36-37, 43-45, 43-45, 51-53,
// 61-64, 87-91 and 177-185 at each floor's end (floor 4 at 1.82 million
// frames, 7 at 2.79, 8 at 3.42, 9 at 5.12, 10 at 18.1); 613 lost at 64
// and won coming back at 87, 814 lost at 91 and won coming back at 177.
// Every fight lost was lost below three times its challenge level; those
// that asked most: 111 and 120 (challenge 5 and 3) at 6, 212 and 217 (8)
// at 9-11, 515 (20) at 37, 721 (27) at 45, 815 (29) at 53, 613 (40) at 64,
// 814 (53) at 91 and floor 9's boss 913 (36) at 64 and 76; 1010 (43) was
// won when first met. What asks most is the ground, not a fight: floors
// 8-10 lead through outer reaches whose random foes stand near level
// 110-124 (the floors' own near 30-40) and often strike the party down
// before it can leave. Floor 8's orb 825 and floor 10's way from its
// arrival to 1020 cross them (floor 9's relay points lie in them, left once
// those foes beat the party there); random fights are lost there at 53 on
// floor 8, 64-76 on floor 9 and 91-151 on floor 10, whose way is made at
// 177 (13 of the 18 million frames go to floor 10). A run whose members
// cast each buff up to three times a fight made it at 151 and won all ten
// floors in 12.7 million frames, but cost the floor-28 guardian's rematch
// (3025) in the bosses sweep two defeats and its frame bound, so each buff
// is cast once; a run without the buffs and the shunned ground won floors
// 1-9 at 10-132, lost 913 at 110 and did not win floor 10 in 14 million
// frames. The arc costs about 23 CPU seconds a million frames on a busy
// machine: 414 CPU seconds (390 user, 24 system), the longest test of the
// suite (started first).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/save_paths.h"
#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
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
constexpr int kFinished = 2;
// Visits of a floor before the arc gives up on it.
constexpr int kVisits = 12;
// Before a floor's fights the party grows until its EXP pays for this many
// halves of the lowest challenge level the floor shows; after a fight lost,
// by a fifth (two levels at least). The arc's frames are held under a bound
// (NATURAL_FRAMES sets another).
constexpr int kReadyHalves = 3;
const int64_t kFrameBound =
    std::getenv("NATURAL_FRAMES") != nullptr ? std::atoll(std::getenv("NATURAL_FRAMES")) : 22000000;

// The fights of floors 1-10 a player need not take on the way up, passed
// by: the late re-fights that open on a floor once its boss is beaten, and
// the side scenes and their chains, which end for an item, a companion or
// a party of their own.
const std::set<int> kPassedBy = {134, 327, 428, 521, 620, 730, 933, 127, 318, 321, 420, 512, 812, 813, 1019, 514, 516,
                                 611, 612, 614, 615, 616, 711, 716, 717, 811, 910, 911, 914, 921, 922, 924, 1012,
                                 1013, 1014, 1015, 1016, 1017};

// The fights a player passes by while they ask too much and comes back to:
// each one's finish writes its own flag only (it opens no event) and the
// member it recruits, if any, no later event asks for. The floors' bosses
// (913 and the like, though they open nothing either) and the recruits'
// fights the story goes on with are not among them.
const std::map<int, int> kSideFights = {
    {613, 6},  // the guest's dark form, after the floor's boss 610: opens nothing
    {814, 8},  // recruit 43's trial (challenge 53 on floor 8): opens nothing
};

// The challenge level the floor's placement rows give a fight (0: none).
int ChallengeOf(const CEventList& list, int floor, int event) {
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, list.flags, &count);
    for (int i = 0; rows != nullptr && i < count; ++i)
        if (rows[i].number == event) return rows[i].extra;
    return 0;
}

// A fight lost as the arc prints it: its event (0: a random fight), floor,
// the level lost at and the challenge level.
std::string Lost(const road::Figures::Defeat& d) {
    return std::to_string(d.event) + "@" + std::to_string(d.floor) + "(L" + std::to_string(d.level) +
           (d.challenge > 0 ? ", challenge " + std::to_string(d.challenge) : "") + ")";
}

std::string Levels(const CParty& party) {
    std::string s;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = party.formation[slot];
        if (n <= 0) continue;
        s += (s.empty() ? "" : "/") + std::to_string(party.characters[n]->level);
    }
    return s;
}

// Where random fights are sought: the deepest floor reached whose fights the
// party wins; a floor below after a trip there that lost a fight or left
// many, a floor up again after one that won them all.
class GrindFloor {
public:
    int at(const CParty& party) const { return std::max(1, std::min(floor_, party.deepestFloor)); }
    void Learn(const CParty& party, int fights, int won, bool lost) {
        const int f = at(party);
        if (lost || won * 10 < fights * 7)
            floor_ = std::max(1, f - 1);
        else if (fights > 0 && won == fights)
            floor_ = std::min(f + 1, party.deepestFloor);
    }

private:
    int floor_ = 1;
};

// The arc's saves go under build/natural_saves. For work on one floor:
// NATURAL_SAVE=n saves the arc in the town before floor n's first visit
// (slot 1 there), and
// NATURAL_FROM=n loads that save from the title and plays on from floor n
// (the driver's lessons, the damage it saw and the ground it shunned, start
// afresh there, so such a run goes its own way).
int EnvFloor(const char* name) { return std::getenv(name) != nullptr ? std::atoi(std::getenv(name)) : 0; }

class NaturalArc : public StoryTest {
protected:
    void TearDown() override {
        SetSaveRoot("");
        StoryTest::TearDown();
    }
};

TEST_F(NaturalArc, TheFirstTenFloorsAtThePlayersOwnStrength) {
    const int saveAt = EnvFloor("NATURAL_SAVE"), from = EnvFloor("NATURAL_FROM");
    const std::string saves = TEST_BINARY_DIR "/natural_saves";
    // Its saves under a folder of its own, which a run from the title starts
    // empty: a machine that has never run the game (no slot, no system file
    // whose marks an earlier run left).
    if (from == 0) std::filesystem::remove_all(saves);
    SetSaveRoot(saves);
    game->system->scene = SCENE_TITLE;
    game->system->sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    Player p(*game);
    NaturalPlayer np(*game, p);
    if (from > 0) {
        ASSERT_TRUE(p.LoadFromTitle(1)) << p.Where();
    } else {
        ASSERT_TRUE(p.NewGameFromTitle()) << p.Where();
    }
    ASSERT_TRUE(p.TownRound()) << p.Where();
    ASSERT_TRUE(np.Strengthen()) << p.Where();
    const CParty& party = *game->party;
    p.passBy = kPassedBy;
    GrindFloor grind;
    // Random fights sought until this many are won or the level is paid for;
    // home and stronger after each trip.
    const auto seek = [&](int wins, int level) {
        const std::size_t lostSoFar = p.figures().defeats.size();
        const int won = np.Grind(grind.at(party), wins, level);
        grind.Learn(party, np.lastFights(), won, p.figures().defeats.size() != lostSoFar);
        return (p.TownRound() && np.Strengthen()) ? won : -1;
    };
    // The side fights lost, by the highest level they were lost at. One is
    // taken once the party is ready for it: its EXP pays for one and a half
    // times its challenge level and, after a loss, a fifth more than the
    // level lost at.
    const CEventList& events = *game->eventList;
    std::map<int, int> sideLostAt;
    const auto sideReady = [&](int event) {
        const int challenge = ChallengeOf(events, kSideFights.at(event), event);
        auto it = sideLostAt.find(event);
        const int after = it == sideLostAt.end() ? 0 : it->second + std::max(2, it->second / 5);
        return np.LevelPaid() >= std::max(kReadyHalves * challenge / 2, after);
    };
    const auto passing = [&](int floor) {
        std::set<int> pass = kPassedBy;
        for (const auto& [event, at] : kSideFights)
            if (at == floor && events.FlagOf(event) != kFinished && !sideReady(event)) pass.insert(event);
        return pass;
    };
    // The floor played (the party on it); whether a fight the road needs was
    // lost. A side fight lost is left for later.
    const auto play = [&](int floor) {
        const std::size_t lost = p.figures().defeats.size();
        p.passBy = passing(floor);
        p.PlayFloor();
        bool needed = false;
        for (std::size_t i = lost; i < p.figures().defeats.size(); ++i) {
            const road::Figures::Defeat& d = p.figures().defeats[i];
            std::printf("  lost %s\n", Lost(d).c_str());
            if (kSideFights.count(d.event))
                sideLostAt[d.event] = std::max(sideLostAt[d.event], d.level);
            else
                needed = true;
        }
        return needed;
    };
    // Back for the side fights of the floors below that the party is ready
    // for now, from the town and home again.
    const auto comeBack = [&](int below) {
        for (const auto& [event, at] : kSideFights) {
            if (at >= below || events.FlagOf(event) == kFinished || !sideReady(event)) continue;
            std::printf("back to floor %d for the side fight %d at level paid %d\n", at, event, np.LevelPaid());
            if (!p.ReachFloor(at)) return false;
            play(at);
            if (!p.ReturnToTown() || !p.TownRound() || !np.Strengthen()) return false;
        }
        return true;
    };
    int floorsDone = std::max(0, from - 1);
    for (int floor = std::max(1, from); floor <= kLastFloor && !p.stalled() && !HasFatalFailure(); ++floor) {
        ASSERT_TRUE(comeBack(floor)) << p.Where();
        if (floor == saveAt) {
            ASSERT_TRUE(p.SaveIn(1)) << p.Where();
        }
        const std::size_t lostBefore = p.figures().defeats.size();
        bool done = false;
        int visits = 0;
        for (; visits < kVisits && !done && !p.stalled() && p.figures().frames < kFrameBound; ++visits) {
            p.passBy = passing(floor);
            ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            const int shown = np.ChallengeShown();
            const int ready = kReadyHalves * shown / 2;
            std::printf("floor %d, visit %d: challenge level shown %d, level paid %d\n", floor, visits + 1, shown,
                        np.LevelPaid());
            // Up to a level by random fights, from the town and back to it.
            const auto growTo = [&](int level) {
                while (np.LevelPaid() < level && p.figures().frames < kFrameBound && !p.stalled() &&
                       !HasFatalFailure()) {
                    const int won = seek(1000, level);
                    if (won < 0 || (won == 0 && np.lastFights() == 0)) return won >= 0;
                }
                return true;
            };
            if (np.LevelPaid() < ready) {
                ASSERT_TRUE(p.ReturnToTown()) << p.Where();
                ASSERT_TRUE(growTo(ready)) << p.Where();
                ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            }
            const bool lostNeeded = play(floor);
            done = !lostNeeded && !p.takenHome();
            ASSERT_TRUE(p.ReturnToTown()) << p.Where();
            ASSERT_TRUE(p.TownRound()) << p.Where();
            ASSERT_TRUE(np.Strengthen()) << p.Where();
            // Stronger first, where the party wins its fights.
            if (!done) {
                const int level = np.LevelPaid();
                ASSERT_TRUE(growTo(level + std::max(2, level / 5))) << p.Where();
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
    for (const road::Figures::Defeat& d : p.figures().defeats) lost += " " + Lost(d);
    std::printf("natural arc: floors won %d, battles %d, won %d, lost%s\n", floorsDone, p.figures().battles,
                p.figures().won, lost.c_str());
    // The side fights still open at the end: left, with the level lost at.
    if (floorsDone == kLastFloor && !p.stalled()) comeBack(kLastFloor + 1);
    for (const auto& [event, at] : kSideFights) {
        if (at > floorsDone + 1 || events.FlagOf(event) == kFinished) continue;
        auto it = sideLostAt.find(event);
        std::printf("side fight %d of floor %d (challenge %d) left, %s\n", event, at, ChallengeOf(events, at, event),
                    it == sideLostAt.end() ? "never ready" : ("lost at level " + std::to_string(it->second)).c_str());
    }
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
