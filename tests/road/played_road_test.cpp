// The road played as a player plays it: a new game given its party once
// through the start options, then nothing but keys through the frame loop.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <cstdlib>
#include <functional>
#include <utility>

#include "app/save_paths.h"
#include "app/start.h"
#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "party/party.h"
#include "platform/platform.h"
#include "player.h"
#include "puzzles.h"
#include "road_party.h"
#include "tests/support/story_env.h"
#include "town/town.h"

namespace played_road {
namespace {

using road::Player;

using road::kItems;
using road::kLevel;
using road::kLoadout;
using road::kRoster;

class PlayedRoad : public StoryTest {
protected:
    // A new game in the town with the road's party: the only state given.
    void Begin(const std::vector<int>& roster, int level, StartKind kind = StartKind::TOWN,
               std::vector<StartEnemy> enemies = {}, std::vector<std::pair<int, int>> items = {}) {
        StartPlan plan;
        plan.kind = kind;
        plan.party = roster;
        plan.partyLevel = level;
        plan.enemies = std::move(enemies);
        plan.items = std::move(items);
        Start(plan);
    }
    // The same party at the start of a story event.
    void BeginEvent(int event, const std::vector<int>& roster, int level) {
        StartPlan plan;
        plan.kind = StartKind::EVENT;
        plan.event = event;
        plan.party = roster;
        plan.partyLevel = level;
        Start(plan);
    }
    void Start(const StartPlan& plan) {
        StartSession session(plan);
        std::string error;
        ASSERT_TRUE(session.Begin(*game, error)) << error;
    }

    void PlayFirstArc(Player& p, int lastFloor);

    // The arcs keep their saves under a folder of their own, so that each
    // arc's test finds the slot the one before it saved in.
    void UseArcSaves() { SetSaveRoot(std::string(TEST_BINARY_DIR "/road_saves")); }
    // A first arc starts on a machine that has never run the game: no slot
    // and no system file (whose marks, left by an earlier run's end of the
    // first arc, would make the new game a second playthrough).
    void UseFreshSaves(const std::string& root) {
        std::filesystem::remove_all(root);
        SetSaveRoot(root);
    }
    void TearDown() override {
        SetSaveRoot("");
        StoryTest::TearDown();
    }
    // An arc after the first: the game the last arc saved, loaded from the
    // title; its floors each reached from the town, played and left through
    // the camp menu; the arc's end saved in its own slot.
    // What the arc plays after its floors (`then`, in the town at its end)
    // comes before its save.
    void PlayArc(Player& p, int arc, int fromSlot, int toSlot, const std::map<int, std::vector<int>>& finished,
                 const char* name, const std::function<void()>& then = {});
    // The story events placed on a floor that are available now.
    std::set<int> OpenOn(int floor) {
        std::set<int> open;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, game->eventList->flags, &count);
        for (int i = 0; i < count; ++i)
            if (road::IsStory(rows[i].number) && Flag(rows[i].number) == 1) open.insert(rows[i].number);
        return open;
    }
    // The story events of the floors walked that are available and not
    // finished, for the arc's report.
    std::string LeftOnFloorsWalked(const Player& p) {
        std::string left;
        for (int floor : p.figures().floors)
            for (int n : OpenOn(floor)) left += " " + std::to_string(n) + "@" + std::to_string(floor);
        return left;
    }
    // Fails naming every story event placed on the floors the road has
    // walked up to this arc (1-7) that is not finished, but for those the
    // road finishes in a later arc or leaves on purpose (LeftByTheRoad);
    // and on a listed event whose entry no longer holds.
    void ExpectStoryFinished(int arc);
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

// The floors each arc of the road walks (the corridor's depths hold no
// story event), in the arcs' order.
const std::vector<std::vector<int>>& ArcFloors() {
    static const std::vector<std::vector<int>> floors = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
        {16, 17, 18, 19, 20},
        {50, 49, 48, 47, 46, 45, 44},
        {21, 22, 23, 24, 25, 26, 27},
        {47, 46, 45, 44, 43, 42, 41},
        {28, 41, 40},
        {29, 30},
    };
    return floors;
}

// The story events of the road's floors that an arc leaves unfinished: the
// arc that finishes one later (the last arc's way back over the road's
// floors), or 0 for those the road leaves for good, each with the reason.
// A flag that is a state (a puzzle's piece, a fight met again) may stand
// either way; any other listed event that is finished fails, so the list
// stays true.
struct LeftEvent {
    int arc;
    const char* why;
    bool state = false;
};
const std::map<int, LeftEvent>& LeftByTheRoad() {
    constexpr const char* kDevice =
        "a piece of a floor's puzzle (a switch, barrier, marker, seal, orb, vine or light pillar, or the tree spirits "
        "the floor-8 orb sends off): its flag is its state, not a story finished";
    constexpr const char* kRest = "a rest spot, used at will";
    constexpr const char* kAgain =
        "met again on every visit, its flag open again each time: the phantoms' and the trial's records are checked "
        "apart, and the summit's last battle stays to be fought again";
    constexpr const char* kTopLeft =
        "the floor-28 guardian's rematch and the pillar of the stronger forms, which the road leaves alone";
    constexpr const char* kLate =
        "a late re-fight that opens after the road has left its floor: fought when the road goes back over its floors";
    constexpr const char* kBack =
        "ends once a later floor's find, recruit or scene is done, or once enough kinds of foes are beaten (411's "
        "census of 30, which the random fights of some seeds reach only after floor 4): met when the road goes back "
        "over its floors";
    constexpr const char* kSides =
        "the choice of sides: floor 2's 220 (the healer's antidote) wants both glands, which floors 3 and 4 give, and "
        "opens the side taken on floors 5, 7 and 10 and the side's way on across floor 10 (1018) to floors 11 and 12 "
        "(1110, then 1210): played when the road goes back over its floors";
    constexpr const char* kSeasoned =
        "1210's battle at a dead end, which waits for a party the road does not bring (roster 27, 29, 36 and 37 each "
        "with 300 battles fought, and 30 roaming enemies beaten): till then a grumble that leaves it open";
    constexpr const char* kChain = "a chain of side scenes behind a side scene the road leaves (never opened)";
    constexpr const char* kSide = "a side scene that ends for an item, a companion or a party the road does not bring";
    constexpr const char* kCharm = "ice that melts for a charm the road does not carry";
    constexpr const char* kDescent = "the descent into the endless corridor, which the fifth arc takes";
    static const std::map<int, LeftEvent> left = [&] {
        std::map<int, LeftEvent> m;
        const auto add = [&](std::initializer_list<int> events, int arc, const char* why, bool state) {
            for (int n : events) m[n] = {arc, why, state};
        };
        add({424,  820,  821,  822,  823,  824,  1115, 1119, 1123, 1140, 1142, 1352, 1910,
             1911, 1912, 2110, 2111, 2113, 2214, 2215, 2714, 4030, 4031, 4032, 4033, 4034,
             4035, 4036, 4037, 4216, 4217, 4218, 4724, 4916, 4919, 5013, 5014, 5019, 5020},
            0, kDevice, true);
        add({1314}, 0, kRest, true);
        add({2013, 2611, 2824, 2920, 2921, 2922, 2923, 3023, 4114}, 0, kAgain, true);
        add({3025, 3030}, 0, kTopLeft, false);
        add({134, 327, 428, 521, 620, 730, 1420, 1512}, 7, kLate, false);
        add({114, 116, 121, 132, 140, 218, 316, 411, 422, 718, 1113}, 7, kBack, false);
        add({220, 513, 714, 1011, 1018, 1110, 1210}, 7, kSides, false);
        add({1211}, 0, kSeasoned, false);
        add({514, 516, 611, 612, 614,  615,  616,  711,  716,  717,  811,  910, 911,
             914, 921, 922, 924, 1012, 1013, 1014, 1015, 1016, 1017, 1213, 1214},
            0, kChain, false);
        add({127, 318, 321, 420, 512, 812, 813, 1019, 1111, 1310, 1312, 1410, 2212}, 0, kSide, false);
        add({4515, 4516, 4616}, 0, kCharm, false);
        add({4725}, 5, kDescent, false);
        return m;
    }();
    return left;
}

void PlayedRoad::ExpectStoryFinished(int arc) {
    std::set<std::pair<int, int>> held;  // (event, floor)
    for (int a = 0; a < arc; ++a)
        for (int floor : ArcFloors()[a]) {
            int count = 0;
            const FloorPlacement* rows = FloorPlacementList(floor, game->eventList->flags, &count);
            for (int i = 0; i < count; ++i)
                if (road::IsStory(rows[i].number) && !road::IsPuzzlePiece(rows[i].number))
                    held.insert({rows[i].number, floor});
        }
    std::set<int> seen;
    for (const auto& [n, floor] : held) {
        if (!seen.insert(n).second) continue;
        const auto listed = LeftByTheRoad().find(n);
        const bool finished = Flag(n) >= 2;
        if (listed == LeftByTheRoad().end()) {
            EXPECT_TRUE(finished) << "story event " << n << " of floor " << floor << " left unfinished (flag " << Flag(n)
                                  << ")";
        } else if (listed->second.state) {
            continue;
        } else if (listed->second.arc == 0) {
            EXPECT_FALSE(finished) << "story event " << n << " of floor " << floor
                                   << " is listed as left by the road (" << listed->second.why << ") but finished";
        } else if (listed->second.arc <= arc) {
            EXPECT_TRUE(finished) << "story event " << n << " of floor " << floor << " left unfinished by arc "
                                  << listed->second.arc << " (" << listed->second.why << ")";
        }
    }
}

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
    ASSERT_TRUE(p.SaveAndLoad(2)) << p.Where();
    EXPECT_EQ(Flag(30), 2);
    EXPECT_EQ(game->system->scene, SCENE_TOWN);
}

// The first arc's events a player finishes from a new game to floor 15, by the floor
// whose visit (and the town's scenes after it) finishes them; 0 the town
// before floor 1.
const std::map<int, std::vector<int>>& FirstArcFinished() {
    static const std::map<int, std::vector<int>> events = {
        {0, {30, 31, 32, 33, 34, 35, 37}},
        {1, {100, 110, 111, 112, 115, 117, 118, 119, 120, 123, 124, 125, 130, 131, 133, 40, 42, 46, 47}},
        {2, {200, 210, 211, 212, 213, 214, 215, 217, 219, 43, 44, 48}},
        {3, {300, 310, 311, 312, 313, 314, 315, 319, 320}},
        {4, {400, 412, 413, 415, 416, 417, 418, 419, 421}},
        {5, {510, 511, 515, 520}},
        {6, {610, 613}},
        {7, {700, 710, 712, 713, 715, 721, 722, 723, 729}},
        {8, {810, 814, 815, 816, 817, 818, 41}},
        {9, {918, 923}},
        {10, {1000}},
        {12, {1217}},
        {13, {1300, 1311, 1313, 1315}},
        {14, {1411, 1412, 1413, 1417}},
        {15, {1510, 1511}},
    };
    return events;
}

// The first arc from a new game up to a floor: each floor reached from the
// town (the gate's warp point and the stairs up), its story events played,
// and back to the town through the camp menu for the scenes it opened.
void PlayedRoad::PlayFirstArc(Player& p, int lastFloor) {
    Begin(kRoster, kLevel, StartKind::TOWN, {}, kItems);
    ASSERT_TRUE(p.Settle());
    ASSERT_TRUE(p.LearnSkills()) << p.Where();
    ASSERT_TRUE(p.PutOn(kLoadout)) << p.Where();
    ASSERT_TRUE(p.TownRound()) << p.Where();
    // A first playthrough: the opening brings in nobody but the party.
    for (int n = 1; n <= 56; ++n) {
        if (std::find(kRoster.begin(), kRoster.end(), n) == kRoster.end()) {
            EXPECT_NE(game->party->joined[n], 1) << "roster " << n << " joined at the opening";
        }
    }
    for (int floor = 1; floor <= lastFloor && !p.stalled(); ++floor) {
        ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
        const std::vector<int> met = p.PlayFloor();
        std::string s;
        for (int n : met) s += " " + std::to_string(n);
        std::printf("floor %d: met%s (frame %lld)\n", floor, s.c_str(), static_cast<long long>(p.figures().frames));
        ASSERT_TRUE(p.ReturnToTown()) << p.Where();
        ASSERT_TRUE(p.TownRound()) << p.Where();
    }
    // The story events of the floors walked, and the town scenes between
    // them, that a player finishes on the way.
    for (const auto& [floor, events] : FirstArcFinished()) {
        if (floor > lastFloor) continue;
        for (int n : events) EXPECT_EQ(Flag(n), 2) << "event " << n << " of floor " << floor << " never finished";
    }
    // Every story event of the floors walked that a player could start is
    // finished, but for those that wait for a later arc.
    std::printf("first arc: story events available and not finished:%s\n", LeftOnFloorsWalked(p).c_str());

    // Saved in a slot at the save house and loaded back: the story stands
    // where it stood.
    const std::vector<int32_t> before(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
    ASSERT_TRUE(p.SaveAndLoad(1)) << p.Where();
    const std::vector<int32_t> after(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) EXPECT_EQ(after[n], before[n]) << "flag " << n << " after the load";
}

TEST_F(PlayedRoad, TheFirstArcFromANewGame) {
    UseFreshSaves(TEST_BINARY_DIR "/road_saves");
    Player p(*game);
    PlayFirstArc(p, 15);
    ExpectStoryFinished(1);
    // Floor 9's 933 stands behind barriers that its switches lower: the
    // driver's way there is a puzzle solved.
    EXPECT_GE(p.figures().puzzles, 1) << "no puzzle solved on the way";
    Print("first arc", p);
}

// The first arc from other random seeds: every other road test starts from
// the seed 77 the story tests' set-up sows (tests/support/story_env.cpp);
// these sow another before the new game, so the random fights met, their
// foes and what they drop differ, and the arc must still be won by keys.
// Each keeps its saves in a folder of its own.
class PlayedRoadSeeds : public PlayedRoad, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(PlayedRoadSeeds, TheFirstArcFromANewGame) {
    UseFreshSaves(std::string(TEST_BINARY_DIR "/road_saves_seed") + std::to_string(GetParam()));
    SeedRandom(GetParam());
    Player p(*game);
    PlayFirstArc(p, 15);
    ExpectStoryFinished(1);
    Print(("first arc, seed " + std::to_string(GetParam())).c_str(), p);
}

INSTANTIATE_TEST_SUITE_P(OtherSeeds, PlayedRoadSeeds, ::testing::Values(1u, 2024u, 90001u));

void PlayedRoad::PlayArc(Player& p, int arc, int fromSlot, int toSlot, const std::map<int, std::vector<int>>& finished,
                         const char* name, const std::function<void()>& then) {
    const std::vector<int>& floors = ArcFloors()[arc - 1];
    UseArcSaves();
    game->system->scene = SCENE_TITLE;
    game->system->sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    ASSERT_TRUE(p.LoadFromTitle(fromSlot)) << p.Where();
    ASSERT_EQ(game->system->scene, SCENE_TOWN) << p.Where();
    ASSERT_TRUE(p.TownRound()) << p.Where();
    // Each floor once; then again each floor where what the later ones did
    // opened a story event that was not there when the party left it, or
    // that a story event sent the party home from before its end.
    std::map<int, std::set<int>> leftOpen;
    std::set<int> takenHome;
    auto visit = [&](int floor) {
        ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
        const std::vector<int> met = p.PlayFloor();
        std::string s;
        for (int n : met) s += " " + std::to_string(n);
        std::printf("floor %d: met%s (frame %lld)\n", floor, s.c_str(), static_cast<long long>(p.figures().frames));
        leftOpen[floor] = OpenOn(floor);
        if (p.takenHome()) takenHome.insert(floor);
        ASSERT_TRUE(p.ReturnToTown()) << p.Where();
        ASSERT_TRUE(p.TownRound()) << p.Where();
    };
    for (int floor : floors) {
        if (p.stalled() || HasFatalFailure()) break;
        visit(floor);
    }
    for (int floor : floors) {
        if (p.stalled() || HasFatalFailure()) break;
        const std::set<int> now = OpenOn(floor);
        if (takenHome.count(floor) ||
            std::any_of(now.begin(), now.end(), [&](int n) { return !leftOpen[floor].count(n); }))
            visit(floor);
    }
    for (const auto& [floor, events] : finished)
        for (int n : events) EXPECT_EQ(Flag(n), 2) << "event " << n << " of floor " << floor << " never finished";
    std::printf("%s: story events available and not finished:%s\n", name, LeftOnFloorsWalked(p).c_str());
    ExpectStoryFinished(arc);
    if (then && !p.stalled() && !HasFatalFailure()) then();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(p.SaveIn(toSlot)) << p.Where();
    Print(name, p);
}

// The story events of floors 16-20 a player finishes, by floor, and the town
// scenes after the first arc's end.
const std::map<int, std::vector<int>>& SecondArcFinished() {
    static const std::map<int, std::vector<int>> events = {
        {16, {1600, 1610, 1612, 1613, 1614, 1615}},
        {17, {1710}},
        {18, {1810, 1811, 1812}},
        {19, {1900}},
        {20, {2010, 2011, 2012, 2014, 2020, 2021, 2022, 2023, 54, 60, 62}},
    };
    return events;
}

// Floors 16-20 from the first arc's save: the end of the first arc.
TEST_F(PlayedRoad, TheFirstArcsEndFromItsSave) {
    Player p(*game);
    PlayArc(p, 2, 1, 3, SecondArcFinished(), "first arc's end");
}

// The story events of the basement floors 50-44 a player finishes, by floor.
const std::map<int, std::vector<int>>& BasementArcFinished() {
    static const std::map<int, std::vector<int>> events = {
        {50, {5000, 5017}},
        {47, {4720, 61}},
    };
    return events;
}

// The basement from floor 1's hole down to floor 44, from the first arc's
// end: floor 47's scene regrows floor 21.
TEST_F(PlayedRoad, TheBasementsFirstFloorsFromTheFirstArcsEnd) {
    Player p(*game);
    PlayArc(p, 3, 3, 4, BasementArcFinished(), "basement 50-44");
}

// The story events of the tree floors 21-27 a player finishes, by floor, and
// the town scenes their visits open.
const std::map<int, std::vector<int>>& UpperTreeArcFinished() {
    static const std::map<int, std::vector<int>> events = {
        {21, {2123, 2124, 64}},
        {22, {2213, 68}},
        {26, {2620, 69}},
    };
    return events;
}

// The tree from floor 21, which floor 47's scene regrew, up to floor 27, from
// the basement's first save. (Floor 28 beyond its arrival, and so floors 29
// and 30 on foot, stay closed: its boulders wait for the floor's orb, which
// lies beyond them, or for a seal item the driver has not found.)
TEST_F(PlayedRoad, TheTreesTopFromTheBasementsSave) {
    Player p(*game);
    PlayArc(p, 4, 4, 5, UpperTreeArcFinished(), "tree 21-27");
}

// The story events of the basement floors 47-41 a player finishes, by floor.
const std::map<int, std::vector<int>>& DeepBasementArcFinished() {
    static const std::map<int, std::vector<int>> events = {
        {47, {4725}},
        {43, {4312, 4313, 4314, 4315, 4316}},
        {42, {4215, 4219, 4220, 4221, 4222, 4223}},
        {41, {4112, 4113}},
    };
    return events;
}

// The corridor's record of the deepest depth the party has passed (a depth
// counts once the party leaves its base for the next one) that the fifth
// arc's visit leaves and the sixth arc finds in its save.
constexpr int kCorridorDepth = 20;

// The basement again from floor 47 down to floor 41, from the tree's top;
// then the endless corridor through the town's deep hole until depth 20
// lies behind the party (down into depth 21), home through the camp menu,
// and saved. (Floor 41's boulder before its hole to floor 40 waits for
// floor 28's guardian, so floor 40's last story events and floor 30's seal
// that its orb breaks stay out of reach.)
TEST_F(PlayedRoad, TheDeepBasementAndTheCorridorFromTheTreesTop) {
    Player p(*game);
    PlayArc(p, 5, 5, 2, DeepBasementArcFinished(), "basement 47-41 and the corridor", [&] {
        ASSERT_TRUE(p.CorridorTo(kCorridorDepth + 1)) << p.Where();
        EXPECT_GE(game->party->deepestCorridorLayer, kCorridorDepth);
        ASSERT_TRUE(p.ReturnToTown()) << p.Where();
    });
}

// The story events of the tree's last floors and of the basement's deepest
// ones a player finishes, by floor.
const std::map<int, std::vector<int>>& LastArcFinished() {
    static const std::map<int, std::vector<int>> events = {
        {28, {2830, 2820, 2821}},
        {40, {4020, 4021, 4038}},
    };
    return events;
}

// The tree from floor 28, whose orb opens the boulders round its arrival, to
// its top, then the basement from floor 41, whose boulder floor 28's
// guardian opens, down to floor 40 and its last story events, from the deep
// basement's save (slot 1 again: the first arc's save is spent by then).
TEST_F(PlayedRoad, TheTreesLastFloorsAndTheDeepestFloorFromTheDeepBasementsSave) {
    Player p(*game);
    PlayArc(p, 6, 2, 1, LastArcFinished(), "tree 28 and basement 41-40", [&] {
        // The corridor visit of the arc before came with its save.
        EXPECT_GE(game->party->deepestCorridorLayer, kCorridorDepth) << "the corridor's record was not in the save";
    });
}

// What floors 29 and 30 leave when a player has finished their story, as
// flags at least at a value: the four phantoms' records (their own flags come
// back with every visit of the town), the two magic orbs of the top, and the
// record of the sword spirit's trial, the story's last event.
struct Record {
    int floor;
    int flag;
    int atLeast;
};
const std::vector<Record>& TopArcRecords() {
    static const std::vector<Record> records = {
        {29, 2930, 1}, {29, 2931, 1}, {29, 2932, 1}, {29, 2933, 1}, {30, 3021, 2}, {30, 3022, 2}, {30, 3024, 1},
    };
    return records;
}

// Floor 29, whose four phantoms each open a boulder (the way up among them),
// then the top of the tree: the red seal that the deepest floor's orb broke,
// the two magic orbs and the sword spirit's trial behind the boulder that
// the second orb opens, from the deepest floor's save. There the player
// leaves alone the pillar that switches the bosses to their stronger forms,
// the coloured seals and their reset cells (no way of the story crosses
// them) and the side fights (the floor-28 guardian's rematch and the heaven
// shadows).
TEST_F(PlayedRoad, TheTreesTopAndTheLastStoryEventFromTheDeepestFloorsSave) {
    UseArcSaves();
    game->system->scene = SCENE_TITLE;
    game->system->sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    Player p(*game);
    ASSERT_TRUE(p.LoadFromTitle(1)) << p.Where();
    ASSERT_TRUE(p.TownRound()) << p.Where();
    p.openBoulders = true;
    p.passBy = {3020, 3025, 3027, 3028, 3030};
    for (int n = 3040; n <= 3063; ++n) p.passBy.insert(n);
    for (int floor : {29, 30}) {
        ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
        const std::vector<int> met = p.PlayFloor();
        std::string s;
        for (int n : met) s += " " + std::to_string(n);
        std::printf("floor %d: met%s (frame %lld)\n", floor, s.c_str(), static_cast<long long>(p.figures().frames));
        if (floor == 30) {
            EXPECT_EQ(game->dungeon->IsBlockedByEvent(70, 60), 0) << "the red seal stands";
        }
        ASSERT_TRUE(p.ReturnToTown()) << p.Where();
        ASSERT_TRUE(p.TownRound()) << p.Where();
    }
    // Then the road goes back over its floors for what opened after it
    // left them (the late re-fights): each floor where a story event stands
    // open that the road does not leave on purpose, in the road's order.
    p.openBoulders = false;
    std::set<int> back;
    for (const std::vector<int>& floors : ArcFloors())
        for (int floor : floors) {
            if (!back.insert(floor).second || p.stalled() || HasFatalFailure()) continue;
            const std::set<int> open = OpenOn(floor);
            if (std::none_of(open.begin(), open.end(), [](int n) {
                    const auto it = LeftByTheRoad().find(n);
                    return !road::IsPuzzlePiece(n) && (it == LeftByTheRoad().end() || it->second.arc != 0);
                }))
                continue;
            // Before the floor that asks the choice of sides the road saves,
            // as a player saves before a choice: the answers sweep takes
            // the other side from this save.
            if (open.count(road::kSidesEvent)) {
                ASSERT_TRUE(p.SaveIn(road::kBeforeTheSidesSlot)) << p.Where();
            }
            ASSERT_TRUE(p.ReachFloor(floor)) << floor << ": " << p.Where();
            const std::vector<int> met = p.PlayFloor();
            std::string s;
            for (int n : met) s += " " + std::to_string(n);
            std::printf("floor %d again: met%s (frame %lld)\n", floor, s.c_str(),
                        static_cast<long long>(p.figures().frames));
            ASSERT_TRUE(p.ReturnToTown()) << p.Where();
            ASSERT_TRUE(p.TownRound()) << p.Where();
        }
    std::string records;
    for (const Record& r : TopArcRecords()) {
        EXPECT_GE(Flag(r.flag), r.atLeast) << "flag " << r.flag << " of floor " << r.floor << ": its event never finished";
        records += " " + std::to_string(r.flag) + "=" + std::to_string(Flag(r.flag));
    }
    std::printf("tree 29-30: flags%s\n", records.c_str());
    EXPECT_EQ(Flag(3031), 0) << "the bosses were switched to their stronger forms";
    ExpectStoryFinished(7);
    ASSERT_TRUE(p.SaveIn(3)) << p.Where();
    Print("tree 29-30", p);
}

// A random fight whose enemy the party's blows barely wear down (a hard
// shell of floor 14 against a member at level 1200 with no spell that
// strikes: a point of damage on
// about every other blow, some hundred thousand frames to win) is left by
// escape, as a player leaves it, and the party walks on.
TEST_F(PlayedRoad, AFightThePartyHardlyWearsDownIsLeft) {
    Begin({3}, 1200, StartKind::BATTLE, {{240, 1}});
    Player p(*game);
    const int escapes = game->party->escapes;
    ASSERT_TRUE(p.Settle(20000)) << p.Where();
    EXPECT_EQ(game->system->scene, SCENE_DUNGEON);
    EXPECT_EQ(game->party->escapes, escapes + 1);
    EXPECT_EQ(p.figures().won, 0);
}

// Where a fight goes badly the player tries to leave it, wherever the game
// lets it: in a random fight the escape is taken (above); a set fight's
// command menu refuses it (floor 1's boss, whose life outweighs the
// party's), and the player fights on to the fight's end.
TEST_F(PlayedRoad, AFightTheGameWillNotLetThePartyLeaveIsFoughtOn) {
    constexpr int level = 15;
    BeginEvent(120, kRoster, level);
    if (HasFatalFailure()) return;
    Player p(*game);
    const int escapes = game->party->escapes;
    ASSERT_TRUE(p.Settle(40000)) << p.Where();
    EXPECT_GE(p.figures().escapesRefused, 1) << "the player never tried to leave";
    EXPECT_EQ(game->party->escapes, escapes);
    EXPECT_GE(p.figures().setBattles, 1);
    std::printf("a fight not to be left: %d set fights, %d won, %d escapes refused, %lld frames\n",
                p.figures().setBattles, p.figures().setWon, p.figures().escapesRefused,
                static_cast<long long>(p.figures().frames));
}

// A set fight the party's blows hardly wear down (floor 9's boss, 913,
// against roster 1-4 at level 100 with nothing on) opens, once the first
// blows have shown it long, with the members' buffs: their own attack and
// magic raised before they strike again.
TEST_F(PlayedRoad, AFightTooLongForBlowsAloneOpensWithBuffs) {
    BeginEvent(913, kRoster, 100);
    if (HasFatalFailure()) return;
    Player p(*game);
    ASSERT_TRUE(p.Settle(60000)) << p.Where();
    EXPECT_GE(p.figures().setBattles, 1);
    EXPECT_GE(p.figures().supportsCast, 3) << "no buffs cast";
    std::printf("a long set fight: %d buffs cast, %lld frames\n", p.figures().supportsCast,
                static_cast<long long>(p.figures().frames));
}

// A battle the story goes on from whatever its outcome (913's second, two
// guests at level 56 against a form of 160,000 life) is no defeat when lost:
// no rematch is asked for, and the event plays on to its end.
TEST_F(PlayedRoad, AFightTheStoryGoesOnFromIsNoDefeatWhenLost) {
    BeginEvent(913, kRoster, 400);
    if (HasFatalFailure()) return;
    Player p(*game);
    ASSERT_TRUE(p.Settle(200000)) << p.Where();
    std::printf("913: %d set fights, %d won, %zu defeats, %zu lost on the story, flag %d, %lld frames\n",
                p.figures().setBattles, p.figures().setWon, p.figures().defeats.size(),
                p.figures().lostOnStory.size(), Flag(913), static_cast<long long>(p.figures().frames));
    EXPECT_EQ(p.figures().setBattles, 2);
    ASSERT_EQ(p.figures().lostOnStory.size(), 1u) << "the second battle was not lost";
    EXPECT_EQ(p.figures().lostOnStory[0].event, 913);
    EXPECT_TRUE(p.figures().defeats.empty()) << "a loss the story goes on from counted as a defeat";
    EXPECT_EQ(Flag(913), 2) << "the event did not play on to its end";
}

// A long fight is no stall: while the units' life, gauges and states move,
// the player plays on past its stall bound to the fight's end (a hard shell
// of floor 14 that a member at this level wears down in many rounds).
TEST_F(PlayedRoad, ALongFightIsNoStall) {
    constexpr int64_t kBound = 120;
    constexpr int level = 2200;
    Begin({3}, level, StartKind::BATTLE, {{240, 1}});
    Player p(*game, kBound);
    ASSERT_TRUE(p.Settle(40000)) << p.Where();
    EXPECT_FALSE(p.stalled());
    EXPECT_EQ(p.figures().won, 1);
    EXPECT_GT(p.figures().frames, 4 * kBound) << "the fight was no longer than the bound";
    std::printf("a long fight: %lld frames against a stall bound of %lld, won %d\n",
                static_cast<long long>(p.figures().frames), static_cast<long long>(kBound), p.figures().won);
}

// The opening floors of the first arc alone (the sanitizer build's share).
TEST_F(PlayedRoad, TheFirstArcsOpeningFloors) {
    Player p(*game);
    PlayFirstArc(p, std::getenv("ROAD_FLOORS") != nullptr ? std::atoi(std::getenv("ROAD_FLOORS")) : 4);
    Print("first arc, floors 1-4", p);
}

}  // namespace
}  // namespace played_road
