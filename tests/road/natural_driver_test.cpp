// The natural arc's driver on small cases where it went wrong: the roster
// picker on rosters of every shape, the ground of far stronger foes judged
// on a floor of the lowest levels and bounded on any floor, a trip for
// random fights that meets none, one that goes where fights are in reach
// and where they pay most, the level a fight is held to, how the arc
// grows before and after its tries (not for foes out of its reach), a
// roaming enemy's fight counted as its own kind, and a scene that waits for
// later floors.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "foe_ground.h"
#include "natural_player.h"
#include "party/party.h"
#include "player.h"
#include "tables/character.h"
#include "tests/support/story_env.h"
#include "town/town.h"

namespace natural_driver {
namespace {

using road::Cell;
using road::FoeGround;

// The town object lives on between tests: each case leaves its square and
// office as a new game finds them.
class NaturalDriver : public StoryTest {
protected:
    void TearDown() override {
        CTown& town = *game->town;
        town.squareState = SQUARE_ENTER;
        town.squareCursor = 0;
        town.facility = TOWN_SQUARE;
        town.officeState = town.officeMenuCursor = town.officeSlotCursor = town.officeRowCursor = town.officeRowScroll = 0;
        StoryTest::TearDown();
    }
};

// The party office's picker brings each unplaced member into the reserve,
// the strongest first, so the cursor goes back up the roster: on a roster
// whose last row holds one card, from that card to the card above it and
// across (up, then right), and past empty cards of members never joined.
TEST_F(NaturalDriver, ThePickerReachesEveryCardOfAnyRoster) {
    struct Case {
        std::vector<int> joined;  // the first stays in the front row; the others by strength, the last first
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}}, {{1, 2, 3, 4, 5}}, {{1, 2, 3, 4, 5, 6, 7}}, {{1, 2, 3, 4, 5, 6}}, {{1, 2, 4, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roster of " << c.joined.size() << ", last member " << c.joined.back());
        NewGame();
        PastTheFirstVisits();
        // The town object lives on between the cases: its square and office
        // as a new visit finds them.
        CTown& town = *game->town;
        town.squareState = SQUARE_CHOOSE;
        town.squareCursor = 0;
        town.officeState = town.officeMenuCursor = town.officeSlotCursor = town.officeRowCursor = town.officeRowScroll = 0;
        CParty& party = *game->party;
        for (int n = 1; n < PREVIEW_RECORD; ++n) party.joined[n] = 0;
        for (int& slot : party.formation) slot = 0;
        party.formation[0] = c.joined[0];
        for (std::size_t i = 0; i < c.joined.size(); ++i) {
            const int n = c.joined[i];
            party.joined[n] = 1;
            CCharacter& ch = *party.characters[n];
            ch.level = 1 + 20 * static_cast<int>(i);
            ch.RecomputeStats(1);
        }
        party.BuildRosterList();
        road::Player p(*game);
        road::NaturalPlayer np(*game, p);
        ASSERT_TRUE(np.FillReserve()) << p.Where();
        // All placed (the strongest first: those of the highest levels, the
        // later cards, so the cursor went back up the roster).
        std::set<int> placed(party.formation + 4, party.formation + 12), wanted(c.joined.begin() + 1, c.joined.end());
        placed.erase(0);
        EXPECT_EQ(placed, wanted);
    }
}

// The picker's steps on a roster of five cards: to the row first, along it
// last, and across to the column whose card below is there.
TEST_F(NaturalDriver, ThePickersStepsGoByRowThenColumn) {
    const auto open = [](int i) { return i >= 0 && i < 5; };
    struct Step {
        int at, want;
        unsigned key;
    };
    for (const Step& s : {Step{4, 3, road::K_UP}, Step{2, 3, road::K_RIGHT}, Step{3, 4, road::K_RIGHT},
                          Step{2, 4, road::K_DOWN}, Step{0, 4, road::K_DOWN}, Step{1, 0, road::K_RIGHT},
                          Step{4, 4, 0u}, Step{4, 5, 0u}})
        EXPECT_EQ(road::PickerKey(s.at, s.want, open), s.key) << s.at << " to " << s.want;
}

// Fights of a floor as the ground learns them: where, the foes' highest
// level, the front row's lowest and whether it was lost.
struct Fight {
    Cell spot;
    int top;
    int front;
    bool lost;
};

void Fought(FoeGround& g, const std::vector<Fight>& fights) {
    for (const Fight& f : fights) g.FightEnded(f.spot, f.top, f.front, f.lost);
}

int ShunnedCells(const FoeGround& g) {
    int n = 0;
    for (int x = 0; x < DUNGEON_GRID_SIZE; ++x)
        for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) n += g.Shunned(Cell{x, y});
    return n;
}

// Floor 1's fights show levels 1-2 and its rarer foes 2-5: a party of level
// 1-2 beaten by them has met the floor's own, and shuns nothing; a floor of
// level 30-40 whose reaches hold foes of 110-124 marks those far above, and
// once they beat the party shuns their ground, not the floor's own.
TEST_F(NaturalDriver, FoesFarAboveAFloorAreJudgedOnItsLowestLevelsToo) {
    FoeGround first;
    std::vector<Fight> fights;
    for (int i = 0; i < 12; ++i) fights.push_back({Cell{40 + i, 40}, 1 + i % 2, 1, false});
    Fought(first, fights);
    EXPECT_EQ(first.Level(), 1);
    for (int top : {2, 3, 5}) EXPECT_FALSE(first.FarAbove(top)) << top;
    Fought(first, {{Cell{60, 60}, 5, 1, true}, {Cell{61, 60}, 4, 2, true}, {Cell{62, 60}, 5, 2, true}});
    EXPECT_FALSE(first.beaten());
    EXPECT_EQ(ShunnedCells(first), 0);

    FoeGround tenth;
    fights.clear();
    for (int i = 0; i < 12; ++i) fights.push_back({Cell{20 + i, 20}, 30 + i, 35, false});
    Fought(tenth, fights);
    EXPECT_TRUE(tenth.FarAbove(110));
    EXPECT_FALSE(tenth.FarAbove(45));
    Fought(tenth, {{Cell{100, 100}, 118, 40, true}});
    EXPECT_TRUE(tenth.beaten());
    EXPECT_TRUE(tenth.Shunned(Cell{100, 100}));
    EXPECT_TRUE(tenth.Shunned(Cell{95, 105}));
    EXPECT_FALSE(tenth.Shunned(Cell{25, 20}));
    EXPECT_FALSE(tenth.Shunned(Cell{80, 80}));
}

// A fight whose foes showed no level (a cell whose encounters draw no enemy)
// does not count toward the floor's level: many of them leave it where the
// fights with foes put it.
TEST_F(NaturalDriver, FightsWithoutFoesLeaveTheFloorsLevel) {
    FoeGround g;
    std::vector<Fight> fights;
    for (int i = 0; i < 8; ++i) fights.push_back({Cell{40, 40 + i}, 14 + i % 4, 21, false});
    for (int i = 0; i < 40; ++i) fights.push_back({Cell{87, 32 + i % 2}, 0, 21, false});
    Fought(g, fights);
    EXPECT_EQ(g.fights(), 8u);
    EXPECT_EQ(g.Level(), 15);
    EXPECT_FALSE(g.FarAbove(17));
}

// Once beaten, every fight after the first few far above and a quarter above
// the party (each shunning all the ground round it) still leaves the ground
// where the floor's own foes were met; and the distance fields are computed
// again only when a fight adds a spot they rest on.
TEST_F(NaturalDriver, ShunnedGroundNeverCoversTheFloor) {
    FoeGround g;
    std::vector<Fight> fights;
    // The floor's own, a third of the fights (so the floor's level stays).
    for (int i = 0; i < 150; ++i) fights.push_back({Cell{38 + i % 5, 40}, 10, 8, false});
    for (int x = 4; x < DUNGEON_GRID_SIZE; x += 24)
        for (int y = 4; y < DUNGEON_GRID_SIZE; y += 24) fights.push_back({Cell{x, y}, 40, 8, true});
    Fought(g, fights);
    ASSERT_TRUE(g.beaten());
    EXPECT_GT(ShunnedCells(g), DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE / 2);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.Shunned(Cell{38 + i, 40})) << "the floor's own ground at " << 38 + i;

    const int computed = g.fieldsComputed();
    for (int i = 0; i < 30; ++i) Fought(g, {{Cell{38, 40}, 10, 8, false}, {Cell{4, 4}, 40, 8, true}});
    EXPECT_EQ(g.fieldsComputed(), computed) << "fights on spots already known computed the fields again";
    Fought(g, {{Cell{39, 41}, 10, 8, false}});
    EXPECT_EQ(g.fieldsComputed(), computed + 1);
}

// A trip for random fights that can fight nowhere (floor 1 shunned whole)
// meets none and says why.
TEST_F(NaturalDriver, ATripThatMeetsNoFightSaysWhy) {
    NewGame();
    PastTheFirstVisits();
    road::Player p(*game);
    road::NaturalPlayer np(*game, p);
    for (int x = 0; x < DUNGEON_GRID_SIZE; x += road::Player::kShunRadius)
        for (int y = 0; y < DUNGEON_GRID_SIZE; y += road::Player::kShunRadius) p.Shun(1, Cell{x, y});
    EXPECT_EQ(np.Grind(1, 5), 0);
    EXPECT_EQ(np.lastFights(), 0);
    EXPECT_NE(np.lastWhy().find("shunned"), std::string::npos) << np.lastWhy();
    std::printf("%s\n", np.lastWhy().c_str());
}

// A trip for random fights sets out from a warp point of its own and goes to
// another, then to the floor below, while none has a fight in reach: floor
// 11's relay point 1129 (93, 76) stands in a walled part of nine cells, which
// on seed 2718 two fights lost there had shunned whole, and every trip after
// set out from it again and met nothing.
TEST_F(NaturalDriver, ATripForFightsGoesWhereFightsAreInReach) {
    NewGame();
    PastTheFirstVisits();
    CParty& party = *game->party;
    for (int slot = 0; slot < 4; ++slot)
        if (const int n = party.formation[slot]; n > 0) {
            party.characters[n]->level = 120;
            party.characters[n]->RecomputeStats(1);
        }
    CEventList& list = *game->eventList;
    for (int id : {1129, 1001}) list.flags[id] = 2;
    road::Player p(*game);
    road::NaturalPlayer np(*game, p);
    struct Trip {
        const char* what;
        int fightsOn, from;
    };
    const auto trip = [&](const Trip& t) {
        SCOPED_TRACE(t.what);
        np.Grind(11, 1);
        EXPECT_GT(np.lastFights(), 0) << np.lastWhy();
        EXPECT_EQ(np.lastFloor(), t.fightsOn);
        // The next trip there sets out from where this one met its fights.
        const std::vector<int> next = np.Departures(t.fightsOn);
        EXPECT_EQ(next.empty() ? 0 : next.front(), t.from);
        EXPECT_EQ(game->system->scene, SCENE_TOWN) << p.Where();
    };
    trip({"floor 11's only lit point, its nine cells clear", 11, 1129});
    for (int x = 88; x <= 98; x += road::Player::kShunRadius)
        for (int y = 71; y <= 81; y += road::Player::kShunRadius) p.Shun(11, Cell{x, y});
    trip({"its nine cells shunned: the floor below", 10, 1001});
    list.flags[1101] = 2;
    // Not yet weighed, it comes first; after, whatever its fights paid, it
    // comes before 1129, whose last trip met none.
    trip({"1101 lit as well: from there, and next from there again", 11, 1101});
}

// A trip for random fights sets out where its fights pay most for the
// party's strength. Floor 20 on seed 5150: every trip set out from 2001, the
// first the gate lists, whose fights paid about 3,500 EXP each, never from
// 2003 beside the guardians, whose fights pay about 17,000.
TEST_F(NaturalDriver, ATripForFightsSetsOutWhereTheyPayMost) {
    const std::vector<int> lit = {2001, 2002, 2003};
    const auto paid = [](double exp, double frames, int level, double fights = 10) {
        road::TripPay p;
        p.exp = exp;
        p.fights = fights;
        p.frames = frames;
        p.level = level;
        return p;
    };
    struct Case {
        const char* what;
        std::map<int, road::TripPay> pay;
        int level;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"none weighed: the deepest first", {}, 150, {2003, 2002, 2001}},
        {"one weighed: the others first", {{2001, paid(60000, 10000, 150)}}, 150, {2003, 2002, 2001}},
        {"all weighed: the best EXP a frame first",
         {{2001, paid(60000, 10000, 150)}, {2002, paid(0, 20000, 150, 0)}, {2003, paid(250000, 12000, 150)}},
         160,
         {2003, 2001, 2002}},
        {"a fifth stronger: the one weighed weaker tried again",
         {{2001, paid(60000, 10000, 180)}, {2002, paid(0, 20000, 180, 0)}, {2003, paid(20000, 12000, 150)}},
         180,
         {2003, 2001, 2002}},
        {"below a fifth: by pay", {{2001, paid(60000, 10000, 180)}, {2003, paid(20000, 12000, 150)}}, 179,
         {2002, 2001, 2003}},
        {"early levels: two levels at least",
         {{2001, paid(900, 9000, 8)}, {2002, paid(800, 9000, 8)}, {2003, paid(1, 9000, 8)}},
         9,
         {2001, 2002, 2003}},
        {"no EXP anywhere: where fights were met first",
         {{2001, paid(0, 9000, 150)}, {2002, paid(0, 9000, 150, 0)}, {2003, paid(0, 9000, 150, 0)}},
         150,
         {2001, 2003, 2002}},
    };
    for (const Case& c : cases) EXPECT_EQ(road::ByPay(lit, c.pay, c.level), c.order) << c.what;
    // A trip's pay: the older trips count half.
    road::TripPay p;
    p.Add(1000, 4, 100, 10);
    p.Add(4000, 8, 200, 12);
    EXPECT_DOUBLE_EQ(p.perFrame(), 4500.0 / 250.0);
    EXPECT_EQ(p.level, 12);
}

// A fight's level is that of the formation's members who stood in the
// battle's front row. Floor 9's boss on seed 4: the front row at 96-101
// while member 12, in the reserve, stood at 109 (the boss's challenge 36
// bounds its win below 108). Floor 3's 319 on seed 4: two guests at level 54
// fight beside the party at 20-21 in the first two slots (its challenge 32
// bounds it below 96, but the party's own level is what it grew to). A member
// who fell counts for what it stood, and a reserve member swapped into a
// fallen member's slot counts from then on.
TEST_F(NaturalDriver, AFightsLevelIsThatOfTheMembersWhoStoodInIt) {
    NewGame();
    CParty& party = *game->party;
    for (int& n : party.formation) n = 0;
    struct Member {
        int slot, id, level;
    };
    const auto battle = [&](CBattle& b, std::vector<CUnit>& units, const std::vector<Member>& members) {
        units.assign(members.size(), CUnit());
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Member& m = members[i];
            units[i].id = m.id;
            units[i].level = m.level;
            units[i].hp = 500;
            units[i].side = m.slot < 12 ? 0 : 1;
            b.units[m.slot] = &units[i];
        }
    };
    CBattle b;
    std::vector<CUnit> units;
    // Floor 9's boss: the front row, the reserve's last slot, the boss.
    for (const auto& [slot, id] : {std::pair{0, 1}, {1, 6}, {2, 5}, {3, 4}, {11, 12}}) party.formation[slot] = id;
    battle(b, units, {{0, 1, 101}, {1, 6, 96}, {2, 5, 98}, {3, 4, 97}, {11, 12, 109}, {12, 9030, 150}});
    int level = road::Player::FoughtLevel(b, party, 0);
    EXPECT_EQ(level, 101) << "the reserve or the foes counted";
    units[0].hp = 0;
    level = road::Player::FoughtLevel(b, party, level);
    EXPECT_EQ(level, 101) << "a member who fell counts for the frames it stood";
    EXPECT_EQ(road::Player::FoughtLevel(b, party, 0), 98) << "a member fallen before it stood counts";
    std::swap(b.units[0], b.units[11]);
    EXPECT_EQ(road::Player::FoughtLevel(b, party, level), 109) << "a member swapped in from the reserve does not count";
    for (CUnit*& u : b.units) u = nullptr;
    // Floor 3's 319: the guests 44 and 42 in the first two slots.
    battle(b, units, {{0, 44, 54}, {1, 42, 54}, {2, 5, 20}, {3, 4, 21}, {11, 12, 22}, {13, 9030, 30}});
    EXPECT_EQ(road::Player::FoughtLevel(b, party, 0), 21) << "a guest counted";
    for (CUnit*& u : b.units) u = nullptr;
}

// Before a visit the arc grows ready for the floor's lowest challenge on its
// first visit alone. Floor 3 on seed 1001: first shown at challenge 10 (the
// party at level 11), then, on the second visit, 32, 319's alone, the
// others won: the party at 19 fights it as it stands (the other seeds win it
// at 20-22) instead of growing to 48.
TEST_F(NaturalDriver, ThePartyGrowsForTheFloorsFirstFightNotForItsLast) {
    struct Case {
        int visit, shown, paid;
        bool grows;
    };
    for (const Case& c : {Case{0, 10, 11, true}, Case{1, 32, 19, false}, Case{0, 4, 1, true}, Case{0, 0, 1, false},
                          Case{3, 100, 183, false}}) {
        const int ready = road::ReadyBefore(c.visit, c.shown);
        EXPECT_EQ(c.paid < ready, c.grows) << "visit " << c.visit + 1 << ", challenge shown " << c.shown << ", level "
                                            << c.paid << ": ready at " << ready;
    }
    EXPECT_EQ(road::ReadyBefore(0, 10), road::ReadyFor(10));
}

// After a set fight lost the arc comes back to it a little stronger each
// time, so a fight that any level below its bound wins is won below it. The
// first arc's last battle (challenge 100, bound 300) was lost at 251 on seeds
// 20 and 314 and won at 300, a fifth more; from any loss below 285 the next
// try stands below 300, and from the first loss on seed 4 (level paid 183)
// the tries reach past 280 within the visits a floor has (16).
TEST_F(NaturalDriver, AfterASetFightLostThePartyGrowsInSmallSteps) {
    for (int lost = 200; lost < 285; ++lost) EXPECT_LT(road::GrowAfter(lost, road::LostTo::kSetFight), 300) << "lost at " << lost;
    int level = 183, tries = 1;
    for (; level < 280; ++tries) {
        const int next = road::GrowAfter(level, road::LostTo::kSetFight);
        EXPECT_GT(next, level);
        level = next;
    }
    EXPECT_LE(tries, 16);
    // Early floors' fights: two levels at least.
    EXPECT_EQ(road::GrowAfter(9, road::LostTo::kSetFight), 11);
    // Random fights alone lost (foes far above the floor's own): a tenth.
    EXPECT_EQ(road::GrowAfter(100, road::LostTo::kRandomFights), 110);
    // Only foes out of reach: no growth, the walk is tried again.
    EXPECT_EQ(road::GrowAfter(50, road::LostTo::kFoesOutOfReach), 50);
}

// What a visit lost decides how the party grows for the next. Floor 8 on
// seed 1: its reaches' foes (level 119-124) struck a front row of level 45
// to 82 down before it could move on five of six meetings at every level
// between, and the arc grew a tenth after each visit, 11 visits to level 90.
TEST_F(NaturalDriver, FoesOutOfReachAreNotGrownFor) {
    using road::LostTo;
    const auto random = [](int level, int foes) {
        road::Figures::Defeat d;
        d.level = level;
        d.floor = 8;
        d.foes = foes;
        return d;
    };
    road::Figures::Defeat set = random(47, 0);
    set.event = 815;
    set.challenge = 29;
    // Floor 16's roaming enemy 8160 (level 124), judged as random fights
    // are but never out of reach: the walk meets it again as it stood.
    road::Figures::Defeat roaming = random(60, 124);
    roaming.floor = 16;
    roaming.roaming = true;
    struct Case {
        const char* what;
        std::vector<road::Figures::Defeat> lost;
        LostTo kind;
    };
    const std::vector<Case> cases = {
        {"nothing lost (sent home)", {}, LostTo::kRandomFights},
        {"the reaches' foes", {random(45, 124), random(45, 123)}, LostTo::kFoesOutOfReach},
        {"half again above: out of reach", {random(60, 90)}, LostTo::kFoesOutOfReach},
        {"just below half again", {random(60, 89)}, LostTo::kRandomFights},
        {"one fight of the floor's own among them", {random(45, 124), random(45, 31)}, LostTo::kRandomFights},
        {"a set fight among them", {random(45, 124), set}, LostTo::kSetFight},
        {"a roaming enemy far above", {roaming}, LostTo::kRandomFights},
        {"a roaming enemy among foes out of reach", {random(60, 124), roaming}, LostTo::kRandomFights},
        {"a roaming enemy and a set fight", {roaming, set}, LostTo::kSetFight},
    };
    for (const Case& c : cases) EXPECT_EQ(road::LostKind(c.lost), c.kind) << c.what;
}

// A roaming enemy's fight is its own kind: no event starts it, and the
// figures count it, its frames and its foe's level apart from the set
// fights and the random ones. Floor 16's 8160 was lost to 15-26 times a run
// and counted as random fights, its level unread, so the arc grew a tenth
// after each visit. Floor 2's roaming enemy (level 9), set in the party's
// way, is walked into by keys.
TEST_F(NaturalDriver, ARoamingEnemysFightIsCountedAsItsOwnKind) {
    NewGame();
    PastTheFirstVisits();
    CParty& party = *game->party;
    for (int slot = 0; slot < 4; ++slot)
        if (const int n = party.formation[slot]; n > 0) {
            party.characters[n]->level = 60;
            party.characters[n]->RecomputeStats(1);
        }
    game->eventList->flags[201] = 2;
    road::Player p(*game);
    ASSERT_TRUE(p.Depart(201)) << p.Where();
    ASSERT_TRUE(p.Settle()) << p.Where();
    CDungeon& d = *game->dungeon;
    ASSERT_EQ(d.Floor, 2);
    CFoe* foe = d.foes[0];
    ASSERT_NE(foe, nullptr);
    // The foe on the open cell beside the party, staying there.
    struct Way {
        int facing;
        unsigned key;
        int dx, dy;
    };
    const Way ways[] = {{FACING_UP, road::K_UP, 0, -1},
                        {FACING_RIGHT, road::K_RIGHT, 1, 0},
                        {FACING_DOWN, road::K_DOWN, 0, 1},
                        {FACING_LEFT, road::K_LEFT, -1, 0}};
    const Way* way = nullptr;
    for (const Way& w : ways)
        if (way == nullptr && (d.OpenMask(d.PosX, d.PosY, 0) & w.facing) != 0) way = &w;
    ASSERT_NE(way, nullptr) << "no open side at " << d.PosX << "," << d.PosY;
    foe->x = foe->homeX = d.PosX + way->dx;
    foe->y = foe->homeY = d.PosY + way->dy;
    foe->sightRange = 0;
    const road::Figures before = p.figures();
    p.Tap(way->key);
    ASSERT_TRUE(p.Settle()) << p.Where();
    const road::Figures& f = p.figures();
    EXPECT_EQ(f.battles - before.battles, 1);
    EXPECT_EQ(f.roamingBattles - before.roamingBattles, 1);
    EXPECT_EQ(f.setBattles, before.setBattles) << "counted as a set fight";
    EXPECT_EQ(f.RandomBattles(), before.RandomBattles()) << "counted as a random fight";
    EXPECT_GT(f.framesIn[road::Figures::kRoamingFights], 0);
    EXPECT_EQ(f.framesIn[road::Figures::kSetFights], before.framesIn[road::Figures::kSetFights]);
    EXPECT_EQ(f.framesIn[road::Figures::kRandomFights], before.framesIn[road::Figures::kRandomFights]);
    ASSERT_EQ(f.roamingWins.size(), 1u) << "the fight was not won";
    EXPECT_TRUE(f.roamingWins[0].roaming);
    EXPECT_EQ(f.roamingWins[0].floor, 2);
    EXPECT_EQ(f.roamingWins[0].foes, 9) << "its foe's level";
    EXPECT_EQ(f.setWins.size(), before.setWins.size());
}

// Floor 4's scene of the mimic (422) comes to its last form after 511 and
// 610 of floors 5 and 6: on seed 1001 it finished where the arc came back to
// floor 4 for another event, on the other seeds it stayed open. It waits
// until both are finished, then counts as floor 4's open story, which the arc
// comes back for on every seed.
TEST_F(NaturalDriver, ASceneWaitsForTheLaterFloorsItsLastFormNeeds) {
    NewGame();
    CEventList& list = *game->eventList;
    struct Case {
        int f511, f610;
        bool waits;
    };
    for (const Case& c : {Case{0, 0, true}, Case{2, 1, true}, Case{1, 2, true}, Case{2, 2, false}}) {
        list.flags[421] = 2;
        list.flags[422] = 1;
        list.flags[511] = c.f511;
        list.flags[610] = c.f610;
        EXPECT_EQ(road::WaitsForLaterFloors(list, 422), c.waits) << "511 at " << c.f511 << ", 610 at " << c.f610;
    }
    EXPECT_FALSE(road::WaitsForLaterFloors(list, 411)) << "an event that waits for nothing";
    for (const road::LaterFloorsFirst& w : road::WaitingForLaterFloors())
        for (int n : w.after) EXPECT_GT(n / 100, w.floor) << w.event << " waits for " << n;
}

}  // namespace
}  // namespace natural_driver
