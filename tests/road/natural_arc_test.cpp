// Floors 1-10 from the title's new game at a player's own strength: nothing
// given, the party's levels, money and equipment earned in its fights and
// spent through the town's facilities by keys; a floor lost is fought again
// after random fights on the deepest floor whose fights the party wins,
// called with M held on two cells clear of the roaming enemies; a trip for
// them sets out from the floor's warp point whose trips paid the most EXP a
// frame (not the one the floor's story picked) and tries the floor's next,
// then each floor below in turn, where no such cells are in reach.
//
// The way up a floor is won once no fight the road needs was lost and the
// party was not sent home. Its story events must all be finished by the
// arc's end but those listed with their reason (LeftByTheArc): a floor
// below the last left with its story open is come back to at a fifth more,
// the last floor's story is finished before the arc ends, and what is still
// open at the end fails, named; a scene whose last form waits for later
// floors' events (road::WaitingForLaterFloors) is come back to once they are
// finished. The side fights (kSideFights) are taken once the party is ready
// for them and, when lost, left and come back to from a floor above; one
// still not won at the end fails. Every set fight, won or lost, is held to
// three times its challenge level, the level of the members who fought it;
// a battle the story goes on from when it is lost (913's second) is no
// defeat. Before a floor's first visit the party grows ready for the lowest
// challenge the floor shows, after a visit not won by a twentieth where a
// set fight was lost, by a tenth where only random fights were (foes far
// above the floor's own, which win when they strike first), not at all where
// only foes half again above the level lost at or more won (a walk across
// their ground lost to the fights it met there, tried again):
// road::ReadyBefore, road::LostKind and road::GrowAfter. The opening's hard-mode question is answered no:
// normal mode, as a new player starts. The seed is 77 (NATURAL_SEED sets
// another; scripts/natural_seeds.sh runs ten others, each within 8 million
// frames and 150 CPU seconds: it passes on all ten). NATURAL_TO=20 plays on to the first arc's end, a long run
// outside CI (the script runs it on five seeds with NATURAL_TO=20); floor 20
// is won only with that end.
//
// Where it stands (road-natural, default build only), seed 77: floors 1-10
// and the side fights won in 3.9 million frames of its bound of 22
// million, 4,122 battles, 50 seconds under ctest (AMD EPYC family 26, a busy
// machine), the front row at levels 8, 11, 18, 29, 31, 34-35, 36-37, 47-49,
// 55-58 and 65-68 at each floor's end. The driver keeps the reserve full
// with the recruits the story brings and chooses its front row by life and
// offence: from floor 2 on it fights with recruits 20, 6 and 5 beside
// roster 4 (seed 77), 20 and 5 beside roster 1 and 4 (seed 90001). Going
// back for a side fight it has met, it weighs the members against that
// floor's foes as the battle showed their weaknesses; the reserve, without
// the shop's pieces and the library's raises, stays too weak to come in on
// these seeds, so the front row stays as it was. The seeds 2024 and 90001:
// 4.3 and 4.0 million frames, floor 10 won at 64-68 and 65-68; seed 1 6.5
// million (docs/road.md gives the span of all ten). Floors 8-10 hold outer reaches whose random foes
// stand near level 110-124 (the floors' own near 30-40) and strike the front
// row down before it can leave. Floor 10's shortest way from its arrival to
// 1010, 1020 and 1021 crosses them, a longer one keeps to the floor's own
// ground: beaten there once, the driver shuns the reaches whole, takes the
// long way, lights the relay point beside 1010 and sets out from it after.
// Floor 8's 825 stands 96 steps deep in its reaches: their foes strike the
// front row down before it moves on five meetings of six at any level from
// 45 to 82, so a visit there is lost until a walk meets at most one and
// leaves it in time. The driver sets out onto their ground with a fight just
// fought (about 47 steps before the next can come) and comes back at the
// same strength: floor 8 costs 0.5-1.0 million frames and 3-13 visits on
// seventeen seeds, done at level 45-56. The side fight 814 (challenge 53;
// below two fifths of its life it charges and then strikes the whole front
// row) is won at 86-117, with the fallen replaced from the reserve; 1010
// (43) at 67-72 and 613 (40) at 64-76.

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
// NATURAL_TO=20 plays on to the first arc's end (floor 20's 2013), a long
// run outside CI.
const int kLastFloor =
    std::getenv("NATURAL_TO") != nullptr ? std::clamp(std::atoi(std::getenv("NATURAL_TO")), 1, 20) : 10;
// The first arc's last event: it takes the party to the town and is met
// again on every visit (its flag open again).
constexpr int kArcEnd = 2013;
// The record its end writes.
constexpr int kArcEndRecord = 2014;
constexpr int kFinished = 2;
// Visits of a floor before the arc gives up on it.
constexpr int kVisits = 16;
// How the party grows before and after its tries: road::ReadyBefore and
// road::GrowAfter. The arc's frames are held under a bound (NATURAL_FRAMES
// sets another).
const int64_t kFrameBound =
    std::getenv("NATURAL_FRAMES") != nullptr ? std::atoll(std::getenv("NATURAL_FRAMES")) : 22000000;

// The fights of floors 1-10 a player need not take on the way up, passed
// by: the late re-fights that open on a floor once its boss is beaten, and
// the side scenes and their chains, which end for an item, a companion or
// a party of their own.
// Beyond floor 10 (NATURAL_TO): the hidden bosses, the late re-fights and
// the boss rushes, optional fights all. And the events that wait for what
// the arc has only floors later and that it does not go back down for (132,
// 718, 140): passed by, so that the arc leaves them open on every seed, a
// come-back to their floor for another event among them.
const std::set<int> kPassedBy = {134,  327,  428,  521,  620,  730,  933,  127,  318,  321,  420,  512,  812,  813,
                                 1019, 514,  516,  611,  612,  614,  615,  616,  711,  716,  717,  811,  910,  911,
                                 914,  921,  922,  924,  1012, 1013, 1014, 1015, 1016, 1017, 1127, 1415, 1615, 1420,
                                 1512, 1614, 1812, 2022, 2023, 2020, 2021, 1111, 1310, 1312, 1410, 1211, 1213, 1214,
                                 1610, 1611, 1710, 1811, 132,  718,  140};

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
            "the choice of sides: floor 2's 220 wants both venom glands (drops of the fights of floors 3 and 4) and "
            "opens the side taken on floors 5, 7 and 10 (513, 714, 1011) and its way on (1018) to floors 11 and 12; "
            "the arc does not go back to floor 2 for it, so it is played only where the arc comes back there for "
            "another event with both glands, and the side only on the floors walked after that";
        constexpr const char* kCure = "the cure of floor 3 wants the antidote of 220 (the choice of sides above)";
        constexpr const char* kMeat =
            "the stall keeper joins for the meat the roaming enemy of floors 4 and 5 drops; the arc keeps clear of "
            "the roaming enemies";
        constexpr const char* kUmbrella =
            "the umbrella's owner joins once the shop has mended it, which wants a leaf and a shell the random fights "
            "may not drop";
        constexpr const char* kCensus =
            "the healer of floor 1 joins a party of twelve joined members, which the arc has only floors later; it "
            "passes her by and does not go back down for her";
        constexpr const char* kFour =
            "floor 7's boss (challenge 31) fights only once the four storm-seed spots are found, two of them on floor "
            "8 (816, 817); the arc passes it by and does not go back down for it, which it would fight far above its "
            "challenge";
        constexpr const char* kDevice =
            "a piece of the floor's puzzle (a switch or an orb, or the tree spirits floor 8's orb sends off): its "
            "flag is its state, not a story finished";
        constexpr const char* kBasement =
            "the find beside floor 1's hole to the basement, which opens with the town's scene after floor 20; the arc "
            "passes it by, ending with the first arc";
        std::map<int, LeftOpen> m;
        const auto add = [&](std::initializer_list<int> events, const char* why, bool either = false) {
            for (int n : events) m[n] = {why, either};
        };
        add({134, 327, 428, 521, 620, 730, 933}, kLate);
        add({127, 318, 321, 420, 512, 812, 813, 1019}, kSide);
        add({514, 516, 611, 612, 614, 615, 616, 711, 716, 717, 811, 910, 911, 914, 921, 922, 924, 1012, 1013, 1014,
             1015, 1016, 1017},
            kChain);
        add({220, 513, 714, 1011, 1018}, kSides, true);
        add({316}, kCure, true);
        add({116}, kMeat, true);
        add({121}, kUmbrella, true);
        add({132}, kCensus);
        add({718}, kFour);
        add({424, 820, 821, 822, 823, 824}, kDevice, true);
        add({140}, kBasement);
        // Floors 11-20 (NATURAL_TO).
        add({1420, 1512, 1614, 1812, 2022, 2023}, kLate);
        add({1127, 1415, 1615}, "a hidden boss, an optional fight the way up does not need");
        add({2020, 2021}, "a boss rush, an optional trial the way up does not need");
        add({1111, 1310, 1312, 1410}, kSide);
        add({1213, 1214}, kChain);
        add({1211}, "1210's battle at a dead end, which waits for a party the arc does not bring");
        add({1110, 1210}, kSides, true);
        add({1113}, "ends once a later floor's find or recruit is done", true);
        add({1115, 1119, 1123, 1140, 1142, 1352, 1910, 1911, 1912}, kDevice, true);
        add({1314}, "a rest spot, used at will", true);
        add({kArcEnd}, "the first arc's end, met again on every visit (its flag open again)", true);
        add({1610, 1611, 1710, 1811},
            "the chain the first arc's end opens (floor 16's 1610, then 17's 1710 and 18's 1811) and floor 16's "
            "tear in space before the guardian behind it: the arc ends with the first arc",
            true);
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

// A fight as the arc prints it: its event (0: a random fight, "foe": a
// roaming enemy's), floor, the level fought at and the challenge level (a
// random fight's and a roaming enemy's: its foes' highest level).
std::string FightText(const road::Figures::Defeat& d) {
    return (d.roaming ? std::string("foe") : std::to_string(d.event)) + "@" + std::to_string(d.floor) + "(L" +
           std::to_string(d.level) +
           (d.challenge > 0 ? ", challenge " + std::to_string(d.challenge) : "") +
           (d.foes > 0 ? ", foes " + std::to_string(d.foes) : "") + ")";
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
    // After a trip on floor `f` (the floor below the one asked for, where
    // that had no fight in reach).
    void Learn(const CParty& party, int f, int fights, int won, bool lost) {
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
    // NATURAL_SAVES names another folder (for runs side by side).
    const std::string saves =
        std::getenv("NATURAL_SAVES") != nullptr
            ? std::string(std::getenv("NATURAL_SAVES"))
            : std::string(TEST_BINARY_DIR "/natural_saves") + (seed == 77 ? "" : "_seed" + std::to_string(seed));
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
    // It sets out for a floor from the warp point nearest the floor's open
    // story, as a player does once the floor's relay points are lit.
    p.departNearGoal = true;
    GrindFloor grind;
    // The town's round of every facility, where its scenes start, once
    // something may have started one since the last: a story event
    // finished or a floor reached (a trip for random fights alone changes
    // neither, and a player goes straight to the hall, the shop and the
    // library).
    std::size_t roundEvents = 0;
    int roundFloor = 0;
    const auto townRound = [&] {
        if (p.figures().eventsFinished.size() == roundEvents && party.deepestFloor == roundFloor)
            return p.Settle() && game->system->scene == SCENE_TOWN;
        roundEvents = p.figures().eventsFinished.size();
        roundFloor = party.deepestFloor;
        return p.TownRound();
    };
    // Random fights sought until this many are won or the level is paid for;
    // home and stronger after each trip.
    const auto seek = [&](int wins, int level) {
        const std::size_t lostSoFar = p.figures().defeats.size();
        const int won = np.Grind(grind.at(party), wins, level);
        grind.Learn(party, np.lastFloor(), np.lastFights(), won, p.figures().defeats.size() != lostSoFar);
        return (townRound() && np.Strengthen()) ? won : -1;
    };
    // The side fights lost, by the highest level they were lost at. One is
    // taken once the party is ready for it: its EXP pays for one and a half
    // times its challenge level and, after a loss, a tenth more than the
    // level lost at.
    const CEventList& events = *game->eventList;
    std::map<int, int> sideLostAt;
    const auto sideReady = [&](int event) {
        const int challenge = ChallengeOf(events, kSideFights.at(event), event);
        auto it = sideLostAt.find(event);
        const int after = it == sideLostAt.end() ? 0 : it->second + std::max(2, it->second / 10);
        return np.LevelPaid() >= std::max(road::ReadyFor(challenge), after);
    };
    const auto passing = [&](int floor) {
        std::set<int> pass = passedBy;
        for (const auto& [event, at] : kSideFights)
            if (at == floor && events.FlagOf(event) != kFinished && !sideReady(event)) pass.insert(event);
        // The summit's guardians before its last battle, as the story tells,
        // and that battle once won (its flag opens again on every visit).
        if (events.FlagOf(2010) != kFinished || events.FlagOf(2011) != kFinished ||
            events.FlagOf(kArcEndRecord) == kFinished)
            pass.insert(kArcEnd);
        return pass;
    };
    // The floor played (the party on it); whether a fight the road needs was
    // lost. A side fight lost is left for later.
    // What the last floor played lost of the fights the road needs
    // (road::LostKind): a set fight, random fights (which foes far above the
    // floor's own win when they strike first: another try asks less growth
    // than a set fight lost), or only random fights of foes out of the
    // party's reach (another try asks none).
    road::LostTo lostTo = road::LostTo::kRandomFights;
    const auto play = [&](int floor) {
        const std::size_t lost = p.figures().defeats.size();
        p.passBy = passing(floor);
        p.PlayFloor();
        std::vector<road::Figures::Defeat> needed;
        for (std::size_t i = lost; i < p.figures().defeats.size(); ++i) {
            const road::Figures::Defeat& d = p.figures().defeats[i];
            std::printf("  lost %s\n", FightText(d).c_str());
            if (kSideFights.count(d.event))
                sideLostAt[d.event] = std::max(sideLostAt[d.event], d.level);
            else
                needed.push_back(d);
        }
        lostTo = road::LostKind(needed);
        return !needed.empty();
    };
    // Up to a level by random fights, from the town and back to it.
    const auto growTo = [&](int level) {
        while (np.LevelPaid() < level && p.figures().frames < kFrameBound && !p.stalled() && !HasFatalFailure()) {
            const int won = seek(1000, level);
            if (won < 0) return false;
            // A trip that met no fight grew nothing: the arc cannot grow
            // there, which is a fault of its own to name.
            if (np.lastFights() == 0) {
                ADD_FAILURE() << "growing to level " << level << " (paid " << np.LevelPaid()
                              << "): " << np.lastWhy();
                return false;
            }
        }
        return true;
    };
    // The floor's story events open but for those listed and the side
    // fights (come back to).
    // The first arc's end counts as open until it is won once (listed, for
    // its flag opens again after): its record, flag 2014, says so.
    const auto arcEnded = [&] { return events.FlagOf(kArcEndRecord) == kFinished; };
    const auto openStory = [&](int floor) {
        std::string open;
        for (int n : StoryOf(events, floor))
            if (events.FlagOf(n) != kFinished && (!LeftByTheArc().count(n) || (n == kArcEnd && !arcEnded())) &&
                !kSideFights.count(n) && !road::WaitsForLaterFloors(events, n))
                open += " " + std::to_string(n);
        return open;
    };
    // The floors left with their story open (the way up won, a story event
    // beyond the party's strength, often on the ground of far stronger
    // foes), by the level paid when last left: come back to at a fifth more.
    std::map<int, int> storyLeftAt;
    const auto storyReady = [&](int floor) {
        const int at = storyLeftAt.at(floor);
        return !openStory(floor).empty() && np.LevelPaid() >= at + std::max(2, at / 5);
    };
    // A floor's event that waited for later floors' events
    // (WaitingForLaterFloors) and waits no more is come back to at once, on
    // any seed.
    std::set<int> waitEnded;
    // Back for the side fights and the open story of the floors below that
    // the party is ready for now, from the town and home again.
    const auto comeBack = [&](int below) {
        for (const road::LaterFloorsFirst& w : road::WaitingForLaterFloors())
            if (w.floor < below && p.figures().floors.count(w.floor) && events.FlagOf(w.event) != kFinished &&
                !road::WaitsForLaterFloors(events, w.event) && waitEnded.insert(w.event).second)
                storyLeftAt[w.floor] = 0;
        for (const auto& [event, at] : kSideFights) {
            if (at >= below || events.FlagOf(event) == kFinished || !sideReady(event)) continue;
            std::printf("back to floor %d for the side fight %d at level paid %d\n", at, event, np.LevelPaid());
            // Ready for it in the town first: the front row chosen against
            // the foes met in it before, as the battle showed their
            // weaknesses, and the shop's pieces and the library's raises
            // for that row.
            p.passBy = passing(at);
            np.ahead = at;
            if (!np.Strengthen() || !p.ReachFloor(at)) return false;
            play(at);
            np.ahead = 0;
            if (!p.ReturnToTown() || !townRound() || !np.Strengthen()) return false;
        }
        for (auto& [floor, at] : storyLeftAt) {
            if (floor >= below || !storyReady(floor)) continue;
            std::printf("back to floor %d for its story (%s) at level paid %d\n", floor, openStory(floor).c_str(),
                        np.LevelPaid());
            if (!p.ReachFloor(floor)) return false;
            play(floor);
            at = np.LevelPaid();
            if (!p.ReturnToTown() || !townRound() || !np.Strengthen()) return false;
        }
        return true;
    };
    // Whether a side fight or a floor's story is still to be come back to.
    const auto owed = [&](int below) {
        for (const auto& [event, at] : kSideFights)
            if (at < below && events.FlagOf(event) != kFinished) return true;
        for (const auto& [floor, at] : storyLeftAt)
            if (floor < below && !openStory(floor).empty()) return true;
        return false;
    };
    int floorsDone = std::max(0, from - 1);
    for (int floor = std::max(1, from); floor <= kLastFloor && !p.stalled() && !HasFatalFailure(); ++floor) {
        ASSERT_TRUE(comeBack(floor)) << p.Where();
        if (floor == saveAt) {
            ASSERT_TRUE(p.SaveIn(1)) << p.Where();
        }
        const std::size_t lostBefore = p.figures().defeats.size();
        const road::Figures before = p.figures();
        bool done = false;
        int visits = 0, storyStuck = 0;
        for (; visits < kVisits && !done && storyStuck < 2 && !p.stalled() && p.figures().frames < kFrameBound;
             ++visits) {
            // Between the visits of a floor not won, back for what below is
            // ready now (a long floor would leave it to the arc's end).
            if (visits > 0) {
                ASSERT_TRUE(comeBack(floor)) << p.Where();
            }
            p.passBy = passing(floor);
            ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            const int shown = np.ChallengeShown();
            const int ready = road::ReadyBefore(visits, shown);
            std::printf("floor %d, visit %d: challenge level shown %d, level paid %d\n", floor, visits + 1, shown,
                        np.LevelPaid());
            if (np.LevelPaid() < ready) {
                ASSERT_TRUE(p.ReturnToTown()) << p.Where();
                ASSERT_TRUE(growTo(ready)) << p.Where();
                ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            }
            const bool lostNeeded = play(floor);
            // The way up is won once no fight the road needs was lost and the
            // party was not sent home; a floor below the last whose story
            // stays open is come back to, the last floor's story is finished
            // before the arc ends.
            const std::string open = openStory(floor);
            if (!open.empty()) std::printf("  floor %d's story open:%s\n", floor, open.c_str());
            done = !lostNeeded && !p.takenHome() && (open.empty() || floor < kLastFloor);
            // The first arc's end takes the party home, and floor 20 is won
            // only with it: it is no story to come back to (the floors above
            // open after it), whatever floor the arc ends on.
            if (floor == 20) done = !lostNeeded && arcEnded() && (open.empty() || floor < kLastFloor);
            if (done && !open.empty()) storyLeftAt[floor] = np.LevelPaid();
            // A last floor played through whose story stays open is not won
            // by growing stronger: after a second such visit it is left.
            storyStuck += !lostNeeded && !p.takenHome() && !open.empty() ? 1 : 0;
            ASSERT_TRUE(p.ReturnToTown()) << p.Where();
            ASSERT_TRUE(townRound()) << p.Where();
            ASSERT_TRUE(np.Strengthen()) << p.Where();
            // Stronger first, where the party wins its fights: by a
            // twentieth after a set fight lost, by a tenth after random
            // fights.
            if (!done) {
                ASSERT_TRUE(growTo(road::GrowAfter(np.LevelPaid(), lostTo))) << p.Where();
            }
        }
        std::printf("floor %d: levels %s, money %lld, frames %lld, fights lost %zu, visits %d%s\n", floor,
                    Levels(party).c_str(), static_cast<long long>(party.money),
                    static_cast<long long>(p.figures().frames), p.figures().defeats.size() - lostBefore, visits,
                    done ? "" : " (not won)");
        // Where the floor's frames went (the trips down for random fights
        // and back to the floors below among them).
        const auto spent = [&](int kind) {
            return static_cast<double>(p.figures().framesIn[kind] - before.framesIn[kind]) / 1e6;
        };
        std::printf("  frames (millions): random fights %.2f (%d), set fights %.2f (%d), roaming enemies %.2f (%d), "
                    "walking %.2f, events %.2f, town %.2f, other %.2f\n",
                    spent(road::Figures::kRandomFights), p.figures().RandomBattles() - before.RandomBattles(),
                    spent(road::Figures::kSetFights), p.figures().setBattles - before.setBattles,
                    spent(road::Figures::kRoamingFights), p.figures().roamingBattles - before.roamingBattles,
                    spent(road::Figures::kWalking), spent(road::Figures::kEvents), spent(road::Figures::kTown),
                    spent(road::Figures::kOther));
        std::string joined;
        for (int n = 1; n < 57; ++n)
            if (party.joined[n] == 1 && party.characters[n] != nullptr) {
                const CCharacter& c = *party.characters[n];
                joined += " " + std::to_string(n) + ":L" + std::to_string(c.level);
                if (std::getenv("NATURAL_TRACE") != nullptr)
                    joined += "(hp " + std::to_string(c.statEffective[STAT_MAX_HP]) + " atk " +
                              std::to_string(c.statEffective[STAT_ATK]) + " def " +
                              std::to_string(c.statEffective[STAT_DEF]) + " mag " +
                              std::to_string(c.statEffective[STAT_MAG]) + " spd " +
                              std::to_string(c.statEffective[STAT_SPD]) + " tp " +
                              std::to_string(c.statEffective[STAT_MAX_TP]) + ")";
            }
        std::printf("  joined:%s\n", joined.c_str());
        if (!done) {
            // Where and why the arc stops, for a run on a seed nobody tuned to.
            const std::string why = p.stalled()                           ? "the player stalled: " + p.Where()
                                    : HasFatalFailure()                   ? "a failure above: " + p.Where()
                                    : p.figures().frames >= kFrameBound   ? "the frame bound ran out"
                                    : storyStuck >= 2                     ? "its story stayed open:" + openStory(floor)
                                    : visits >= kVisits                   ? "every visit lost a fight the road needs"
                                                                          : "not won: " + p.Where();
            std::printf("natural arc: stopped on floor %d after %d visits at frame %lld, level paid %d: %s\n", floor,
                        visits, static_cast<long long>(p.figures().frames), np.LevelPaid(), why.c_str());
            break;
        }
        floorsDone = floor;
    }
    std::string lost;
    for (const road::Figures::Defeat& d : p.figures().defeats) lost += " " + FightText(d);
    std::printf("natural arc: floors won %d, battles %d, won %d, lost%s\n", floorsDone, p.figures().battles,
                p.figures().won, lost.c_str());
    int lostSet = 0, lostRoaming = 0, lostRandom = 0;
    for (const road::Figures::Defeat& d : p.figures().defeats) (d.roaming ? lostRoaming : d.event != 0 ? lostSet : lostRandom) += 1;
    std::printf("natural arc: fights lost by kind: set %d, roaming enemies %d, random %d\n", lostSet, lostRoaming,
                lostRandom);
    // The side fights and the floors' story still open at the end, come
    // back to a tenth stronger each time, a few times; what is left fails
    // below.
    for (int round = 0; round < 8 && floorsDone == kLastFloor && owed(kLastFloor + 1) && !p.stalled() &&
                        p.figures().frames < kFrameBound && !HasFatalFailure();
         ++round) {
        ASSERT_TRUE(comeBack(kLastFloor + 1)) << p.Where();
        if (!owed(kLastFloor + 1)) break;
        const int level = np.LevelPaid();
        ASSERT_TRUE(growTo(level + std::max(2, level / 10))) << p.Where();
    }
    for (const auto& [event, at] : kSideFights) {
        if (at > floorsDone + 1 || events.FlagOf(event) == kFinished) continue;
        auto it = sideLostAt.find(event);
        std::printf("side fight %d of floor %d (challenge %d) left, %s\n", event, at, ChallengeOf(events, at, event),
                    it == sideLostAt.end() ? "never ready" : ("lost at level " + std::to_string(it->second)).c_str());
    }
    // A fight the party loses at three times its challenge level asks more
    // than a player's strength should need, and one won only at three times
    // it or more was ground for far past that. The level is that of the
    // members who fought it (Figures::Fight), not of the reserve.
    constexpr int kBound = 3;
    for (const road::Figures::Defeat& d : p.figures().defeats) {
        if (d.challenge > 0) {
            EXPECT_LT(d.level, kBound * d.challenge)
                << "event " << d.event << " of floor " << d.floor << " lost at level " << d.level
                << ", its challenge level " << d.challenge;
        }
    }
    EXPECT_EQ(floorsDone, kLastFloor) << p.Where();
    // The set fights won, at the level each was won at against its challenge,
    // and the roaming enemies' fights won.
    std::string wins, roaming;
    for (const road::Figures::Fight& w : p.figures().setWins)
        wins += " " + std::to_string(w.event) + "@" + std::to_string(w.floor) + "(L" + std::to_string(w.level) +
                (w.challenge > 0 ? "/" + std::to_string(w.challenge) : "") + ")";
    for (const road::Figures::Fight& w : p.figures().roamingWins) roaming += " " + FightText(w);
    std::printf("natural arc: at its end, frames %lld, battles %d, won %d\n",
                static_cast<long long>(p.figures().frames), p.figures().battles, p.figures().won);
    std::printf("natural arc: set fights won (level/challenge)%s\n", wins.c_str());
    std::printf("natural arc: roaming enemies won%s\n", roaming.c_str());
    // The set fights won below their bound (above).
    for (const road::Figures::Fight& w : p.figures().setWins) {
        if (w.challenge > 0) {
            EXPECT_LT(w.level, kBound * w.challenge) << "event " << w.event << " of floor " << w.floor
                                                     << " won at level " << w.level << ", its challenge level "
                                                     << w.challenge;
        }
    }
    for (const road::Figures::Fight& l : p.figures().lostOnStory)
        std::printf("natural arc: event %d of floor %d lost at level %d, a battle the story goes on from\n", l.event,
                    l.floor, l.level);
    // The first arc's end (NATURAL_TO=20): its guardians finished before it,
    // the town reached and the system file's mark of a first arc won.
    if (kLastFloor >= 20 && floorsDone >= 20) {
        // The set fights won in order: each guardian before the last battle.
        const auto& wins = p.figures().setWins;
        const auto at = [&](int n) {
            return std::find_if(wins.begin(), wins.end(), [n](const road::Figures::Fight& w) { return w.event == n; }) -
                   wins.begin();
        };
        for (int guardian : {2010, 2011})
            EXPECT_LT(at(guardian), at(kArcEnd)) << "the guardian " << guardian << " won after " << kArcEnd;
        EXPECT_EQ(game->eventList->FlagOf(kArcEndRecord), kFinished) << "the first arc's end";
        EXPECT_EQ(ReadSystemMarks().firstArc, 1) << "the system file's mark of the first arc";
        std::printf("natural arc: the first arc's end at frame %lld, the system file's first-arc mark %d\n",
                    static_cast<long long>(p.figures().frames), ReadSystemMarks().firstArc);
    }
    // Every story event of the floors walked is finished, but those listed.
    for (int n : kPassedBy) EXPECT_TRUE(LeftByTheArc().count(n)) << "event " << n << " passed by without a reason";
    std::set<int> seen;
    for (int floor : p.figures().floors) {
        if (floor < 1 || floor > kLastFloor) continue;
        for (int n : StoryOf(events, floor)) {
            if (!seen.insert(n).second) continue;
            const bool finished = events.FlagOf(n) == kFinished;
            const auto listed = LeftByTheArc().find(n);
            if (listed == LeftByTheArc().end() && road::WaitsForLaterFloors(events, n)) {
                std::printf("natural arc: event %d of floor %d left: it waits for events of floors the arc did not "
                            "finish\n",
                            n, floor);
            } else if (listed == LeftByTheArc().end()) {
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
