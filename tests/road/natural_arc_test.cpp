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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/save_paths.h"
#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "natural_player.h"
#include "party/party.h"
#include "platform/platform.h"
#include "player.h"
#include "puzzles.h"
#include "tables/character.h"
#include "tests/support/story_env.h"

namespace natural_arc {
namespace {

using road::NaturalPlayer;
using road::Player;

// The arc's last floor (NATURAL_TO sets a lower one, for work on a piece).
const int kLastFloor =
    std::getenv("NATURAL_TO") != nullptr ? std::clamp(std::atoi(std::getenv("NATURAL_TO")), 1, 10) : 10;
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

// The story events of floors 1-10 the arc leaves open, each with its
// reason; `either`: whether it finishes depends on the seed's fights (a drop
// met or not), so it may stand either way. Every other story event of the
// floors walked must be finished, and one listed without `either` must not
// be, so that the list stays true.
struct LeftOpen {
    const char* why;
    bool either = false;
};
const std::map<int, LeftOpen>& LeftByTheArc() {
    static const std::map<int, LeftOpen> left = [] {
        constexpr const char* kLate =
            "a late re-fight that opens on its floor once the floor's boss is beaten; the way up does not need it";
        constexpr const char* kSide = "a side scene that ends for an item, a companion or a party the arc does not bring";
        constexpr const char* kChain = "a side scene of a chain behind a side scene the arc passes by";
        constexpr const char* kSides =
            "the choice of sides: floor 2's 220 wants both venom glands (the fights of floors 3 and 4) and opens the "
            "side taken on floors 5, 7 and 10 (513, 714, 1011) and its way on (1018) to floors 11 and 12; the arc goes "
            "up without going back to floor 2 for it";
        constexpr const char* kCure = "the cure of floor 3 wants the antidote of 220 (the choice of sides above)";
        constexpr const char* kMeat =
            "the stall keeper joins for the meat the roaming enemy of floors 4 and 5 drops; the arc keeps clear of "
            "the roaming enemies";
        constexpr const char* kUmbrella =
            "the umbrella's owner joins once the shop has mended it, which wants a leaf and a shell the random fights "
            "may not drop";
        constexpr const char* kCensus =
            "the healer of floor 1 joins a party of twelve joined members, which the arc has only floors later; it does "
            "not go back down for her";
        constexpr const char* kTwoScenes =
            "the last form of floor 4's scene comes after 511 (floor 5) and 610 (floor 6); the arc does not go back "
            "down for it";
        constexpr const char* kFour =
            "floor 7's boss fights only once its four side tasks are done, two of them on floor 8 (816, 817); the arc "
            "does not go back down for it";
        constexpr const char* kDevice =
            "a piece of the floor's puzzle (a switch or an orb, or the tree spirits floor 8's orb sends off): its "
            "flag is its state, not a story finished";
        constexpr const char* kBasement =
            "the find beside floor 1's hole to the basement, which opens with the town's scene after floor 20";
        std::map<int, LeftOpen> m;
        const auto add = [&](std::initializer_list<int> events, const char* why, bool either = false) {
            for (int n : events) m[n] = {why, either};
        };
        add({134, 327, 428, 521, 620, 730, 933}, kLate);
        add({127, 318, 321, 420, 512, 812, 813, 1019}, kSide);
        add({514, 516, 611, 612, 614, 615, 616, 711, 716, 717, 811, 910, 911, 914, 921, 922, 924, 1012, 1013, 1014,
             1015, 1016, 1017},
            kChain);
        add({220, 513, 714, 1011, 1018}, kSides);
        add({316}, kCure);
        add({116}, kMeat, true);
        add({121}, kUmbrella, true);
        add({132}, kCensus);
        add({422}, kTwoScenes);
        add({718}, kFour);
        add({424, 820, 821, 822, 823, 824}, kDevice, true);
        add({140}, kBasement);
        return m;
    }();
    return left;
}

// The fights a player passes by while they ask too much and comes back to:
// each one's finish writes its own flag only (it opens no event) and the
// member it recruits, if any, no later event asks for. The floors' bosses
// (913 and the like, though they open nothing either) and the recruits'
// fights the story goes on with are not among them.
const std::map<int, int> kSideFights = {
    {613, 6},  // the guest's dark form, after the floor's boss 610: opens nothing
    {814, 8},  // recruit 43's trial (challenge 53 on floor 8): opens nothing
};

// The story events the floor's placement rows hold now (its puzzles' pieces
// are states, not a story).
std::vector<int> StoryOf(const CEventList& list, int floor) {
    std::vector<int> out;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, list.flags, &count);
    for (int i = 0; rows != nullptr && i < count; ++i)
        if (road::IsStory(rows[i].number) && !road::IsPuzzlePiece(rows[i].number)) out.push_back(rows[i].number);
    return out;
}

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
        s += (s.empty() ? "" : "/") + std::to_string(party.characters[n]->level) + "#" + std::to_string(n);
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

// The random seed sown before the new game: 77, the story tests' own, unless
// NATURAL_SEED gives another (scripts/natural_seeds.sh runs the others the
// arc passes on). A seed but 77 keeps its saves in a folder of its own.
uint32_t ArcSeed() {
    const char* seed = std::getenv("NATURAL_SEED");
    return seed != nullptr && *seed != 0 ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 77u;
}

class NaturalArc : public StoryTest {
protected:
    void TearDown() override {
        SetSaveRoot("");
        StoryTest::TearDown();
    }
};

TEST_F(NaturalArc, TheFirstTenFloorsAtThePlayersOwnStrength) {
    const int saveAt = EnvFloor("NATURAL_SAVE"), from = EnvFloor("NATURAL_FROM");
    const uint32_t seed = ArcSeed();
    const std::string saves =
        std::string(TEST_BINARY_DIR "/natural_saves") + (seed == 77 ? "" : "_seed" + std::to_string(seed));
    // Its saves under a folder of its own, which a run from the title starts
    // empty: a machine that has never run the game (no slot, no system file
    // whose marks an earlier run left).
    if (from == 0) std::filesystem::remove_all(saves);
    SetSaveRoot(saves);
    SeedRandom(seed);
    std::printf("natural arc: seed %u\n", seed);
    game->system->scene = SCENE_TITLE;
    game->system->sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    Player p(*game);
    NaturalPlayer np(*game, p);
    // The opening's question of hard mode is answered no, as a new player
    // answers it: the arc plays the normal mode.
    constexpr int kOpening = 30, kHardModeQuestion = 1010, kNo = 1;
    p.answerAt[{kOpening, kHardModeQuestion}] = kNo;
    if (from > 0) {
        ASSERT_TRUE(p.LoadFromTitle(1)) << p.Where();
    } else {
        ASSERT_TRUE(p.NewGameFromTitle()) << p.Where();
    }
    ASSERT_EQ(game->party->hardMode, 0) << "the arc plays the normal mode";
    ASSERT_TRUE(p.TownRound()) << p.Where();
    ASSERT_TRUE(np.Strengthen()) << p.Where();
    const CParty& party = *game->party;
    // NATURAL_PASS=n,m,... passes those events by as well (to see the arc
    // name what it left).
    std::set<int> passedBy = kPassedBy;
    if (const char* pass = std::getenv("NATURAL_PASS"))
        for (const char* at = pass; *at != 0;) {
            char* end = nullptr;
            const long n = std::strtol(at, &end, 10);
            if (end == at) break;
            passedBy.insert(static_cast<int>(n));
            at = *end == ',' ? end + 1 : end;
        }
    p.passBy = passedBy;
    // A player who fights its own way up casts its buffs and debuffs again
    // in a long set fight while they stand short of their bounds.
    p.supportCasts = 3;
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
        std::set<int> pass = passedBy;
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
        int visits = 0, storyStuck = 0;
        for (; visits < kVisits && !done && storyStuck < 2 && !p.stalled() && p.figures().frames < kFrameBound;
             ++visits) {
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
            // Won once no fight the road needs was lost, the party was not
            // sent home, and the floor's story is finished but for the
            // events listed and the side fights (come back to).
            std::string open;
            for (int n : StoryOf(events, floor))
                if (events.FlagOf(n) != kFinished && !LeftByTheArc().count(n) && !kSideFights.count(n))
                    open += " " + std::to_string(n);
            if (!open.empty()) std::printf("  floor %d's story open:%s\n", floor, open.c_str());
            done = !lostNeeded && !p.takenHome() && open.empty();
            // A floor played through whose story stays open is not won by
            // growing stronger: after a second such visit it is left.
            storyStuck += !lostNeeded && !p.takenHome() && !open.empty() ? 1 : 0;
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
        std::string joined;
        for (int n = 1; n < 57; ++n)
            if (party.joined[n] == 1 && party.characters[n] != nullptr)
                joined += " " + std::to_string(n) + ":L" + std::to_string(party.characters[n]->level);
        std::printf("  joined:%s\n", joined.c_str());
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
    // The set fights won, at the level each was won at against its challenge.
    std::string wins;
    for (const road::Figures::Fight& w : p.figures().setWins)
        wins += " " + std::to_string(w.event) + "@" + std::to_string(w.floor) + "(L" + std::to_string(w.level) +
                (w.challenge > 0 ? "/" + std::to_string(w.challenge) : "") + ")";
    std::printf("natural arc: set fights won (level/challenge)%s\n", wins.c_str());
    for (const road::Figures::Fight& l : p.figures().lostOnStory)
        std::printf("natural arc: event %d of floor %d lost at level %d, a battle the story goes on from\n", l.event,
                    l.floor, l.level);
    // Every story event of the floors walked is finished, but those listed.
    for (int n : kPassedBy) EXPECT_TRUE(LeftByTheArc().count(n)) << "event " << n << " passed by without a reason";
    std::set<int> seen;
    for (int floor : p.figures().floors) {
        if (floor < 1 || floor > kLastFloor) continue;
        for (int n : StoryOf(events, floor)) {
            if (!seen.insert(n).second) continue;
            const bool finished = events.FlagOf(n) == kFinished;
            const auto listed = LeftByTheArc().find(n);
            if (listed == LeftByTheArc().end()) {
                EXPECT_TRUE(finished) << "story event " << n << " of floor " << floor << " left unfinished (flag "
                                      << events.FlagOf(n) << ")";
            } else if (!listed->second.either) {
                EXPECT_FALSE(finished) << "story event " << n << " of floor " << floor << " is listed as left ("
                                       << listed->second.why << ") but finished";
            }
            if (!finished && listed != LeftByTheArc().end())
                std::printf("natural arc: event %d of floor %d left: %s\n", n, floor, listed->second.why);
        }
    }
}

}  // namespace
}  // namespace natural_arc
