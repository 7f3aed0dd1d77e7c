// The subclass skills 1300-1498: the ids the factories serve, and the values
// of every class for a party and an enemy caster at levels 1, 2 and 10.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

// The list is held against two things: what the factory serves, and the ids that have a row in
// kCases. A skill added to the set therefore needs an entry here, a row in kCases and a name in
// kNames.
const std::set<int> kIds = {1300, 1301, 1310, 1311, 1320, 1321, 1330, 1331, 1340, 1341, 1350, 1351,
                            1360, 1361, 1362, 1370, 1371, 1372, 1373, 1380, 1381, 1390, 1391, 1392,
                            1420, 1421, 1440, 1441, 1442, 1450, 1451, 1452, 1470, 1471, 1472, 1473,
                            1480, 1481, 1485, 1486, 1487, 1488, 1489, 1490, 1495, 1496, 1497, 1498};

// The base class supplies the harness h and the battle. The tests build spells and read their
// fields, without playing the casts through.
class SubclassValues : public SpellSetTest {
protected:
    void SetUp() override {
        // Slot 13 plays two parts below: the target of the party's casts and the caster of the
        // enemy's. It has to stay in this list while the tests name it as an actor.
        StartBattle({13, 14});
        // This surcharge is why the expected costs below are written as 5 plus the cost in the
        // table. If the 5 changes here, those sums have to change with it.
        Overheat(5);  // both casters
    }
};

TEST_F(SubclassValues, TheFactoriesServeExactlyTheIdsOfTheSet) {
    // A std::set drops duplicates, so an id typed twice in place of another shows up as a smaller
    // count.
    EXPECT_EQ(kIds.size(), 48u);
    // The foreign ids include the direct neighbours of the range, 1299 and 1500, so a bound that
    // is off by one shows, and 21300, which would look like 1300 to code that kept just the last
    // four digits.
    ExpectFactoryServes(h, CreateSubclassSpell, kIds, {.first = 1300, .last = 1499, .foreign = {0, 500, 1299, 1500, 10000, 21300}});
}

using Slot = SlotValue;
using Slots = std::vector<Slot>;

// These numbers are compared with the target kind a spell stores, so they have to keep its
// numbering. TargetOf in members_test.cpp splits the same scale: below 10 is cast at an enemy, 20
// at the caster, and the rest at an ally.
constexpr int ONE = 0, ROW = 1, PIERCE = 2, ALL = 3, ALLY = 10, ALLIES = 13, SELF = 20, EVERYONE = 30;
// Bit e stands for element index e, which lets a row combine elements with |. The mask of 1498 is
// 15 and is unpacked to the indices 0, 1, 2 and 3.
constexpr unsigned FIRE = 1u << 0, COLD = 1u << 1, WIND = 1u << 2, NATURE = 1u << 3, MYSTIC = 1u << 4,
                   SPIRIT = 1u << 5, DARK = 1u << 6, PHYS = 1u << 7, VOID = 1u << 8;
// A state number also indexes statusSlots on the built spell, as the last test does with DEF and
// MND.
constexpr int ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG, MND = STATE_MND, SPD = STATE_SPD;
// States without a short name here appear in the table as bare numbers: 22, 40 and 82 to 85.
constexpr int POISON = STATE_POISON, PARALYSIS = STATE_PARALYSIS, HEAVY = STATE_HEAVY, SHOCK = STATE_SHOCK,
              TERROR = STATE_TERROR, SILENCE = STATE_SILENCE, DEATH = STATE_DEATH;

// The values of a class at level L (the power at level 1: every class grows
// it by power x 50 / 1000 a level above 1).
struct Values {
    // The cost is the one before the overheat: the 6 of 1300 is checked as 11.
    int cost, target;
    unsigned elements;
    int coefficients[4];
    int shares[2];
    // The power stays at its level-1 figure even in rows that depend on L, because the test
    // applies the growth itself. Hit and gauge are already the figures for level L.
    int power, hit, gauge;
    // A slot begins with the state and its amount. For 1392 at level 5 the amount is 3 x 5 + 21 =
    // 36, the value the hits test reads back from state 22.
    Slots slots;
};
using Form = std::function<Values(int L)>;

// For rows whose table values do not depend on the level. The values are captured by copy, so the
// returned function can outlive the argument. The expected power of such a row still grows, since
// that happens outside the form.
Form Fixed(Values v) {
    return [v](int) { return v; };
}

// clang-format off
const std::vector<std::pair<int, Form>> kCases = {
    {1300, [](int L) { return Values{6, ONE, PHYS, {120, 0, 10 * (L - 1), 0}, {50, 0}, 120, 0, 5000,
                                     L >= 2 ? Slots{{SHOCK, 10000, 34 + 8 * L}} : Slots{}}; }},
    {1301, [](int L) { return Values{3, SELF, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3000,
                                     {{DEF, 27 + 3 * L, 10000}, {MND, 27 + 3 * L, 10000}, {SPD, -20, 10000}}}; }},
    {1310, Fixed({5, ONE, WIND, {110, 0, 0, 0}, {50, 0}, 150, 20, 6600, {}})},
    {1311, [](int L) { return Values{5, ONE, NATURE, {120, 0, 0, 0}, {28 - 3 * L, 0}, 120, 0, 5400, {}}; }},
    {1320, Fixed({5, PIERCE, PHYS, {110, 0, 0, 0}, {50, 0}, 140, 12, 3600, {}})},
    {1321, Fixed({6, ONE, FIRE, {150, 0, 0, 0}, {50, 0}, 150, -12, 5000, {}})},
    {1330, Fixed({4, ROW, WIND, {0, 120, 0, 0}, {0, 50}, 112, 0, 4800, {}})},
    {1331, Fixed({5, ONE, MYSTIC, {0, 140, 0, 0}, {0, 50}, 140, 15, 5400, {}})},
    {1340, Fixed({5, ALLY, SPIRIT, {-36, -36, 0, 0}, {0, 0}, 100, 10000, 5000, {}})},
    {1341, [](int L) {
         // The list grows with the level and keeps what it had: two entries at level 1, three at
         // 2, four at 3 and five from 4 on.
         Slots cures = {{POISON, -1, 10000}, {TERROR, -1, 10000}};
         if (L >= 2) cures.push_back({PARALYSIS, -1, 10000});
         if (L >= 3) cures.push_back({SILENCE, -1, 10000});
         if (L >= 4) cures.push_back({HEAVY, -1, 10000});
         // L / 5 is an integer division, so the gauge moves in steps: 3600 up to level 4, 4800
         // from 5 to 9, and 6000 at 10.
         return Values{5, ALLY, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3600 + 1200 * (L / 5), cures}; }},
    {1350, [](int L) { return Values{4, ALLY, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000,
                                     {{ATK, 2 * L + 22, 10000}, {MAG, 2 * L + 22, 10000}}}; }},
    {1351, [](int L) { return Values{4, ALLY, COLD, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000,
                                     {{DEF, 2 * L + 22, 10000}, {MND, 2 * L + 22, 10000}}}; }},
    {1360, [](int L) { return Values{5, ROW, DARK, {0, 100, 0, 0}, {0, 50}, 140, 0, 4400, {{ATK, -(2 * L + 10), 100}}}; }},
    {1361, [](int L) { return Values{5, ROW, DARK, {0, 100, 0, 0}, {0, 50}, 140, 0, 4400, {{MAG, -(2 * L + 10), 100}}}; }},
    {1362, [](int L) { return Values{5, ROW, DARK, {0, 100, 0, 0}, {0, 50}, 140, 0, 4400,
                                     {{DEF, -(2 * L + 10), 100}, {MND, -(2 * L + 10), 100}}}; }},
    {1370, [](int L) { return Values{4, ROW, NATURE, {0, 100, 0, 0}, {0, 50}, 140, 0, 5000, {{POISON, 8000, 2 * L + 98}}}; }},
    {1371, [](int L) { return Values{4, ROW, WIND, {0, 100, 0, 0}, {0, 50}, 140, 0, 5000, {{PARALYSIS, 3000, 2 * L + 98}}}; }},
    {1372, [](int L) { return Values{4, ROW, COLD, {0, 100, 0, 0}, {0, 50}, 140, 0, 5000, {{HEAVY, 10000, 2 * L + 98}}}; }},
    {1373, [](int L) { return Values{4, ROW, DARK, {0, 100, 0, 0}, {0, 50}, 140, 0, 5000, {{DEATH, 10000, 2 * L + 38}}}; }},
    {1380, [](int L) { return Values{11 - L, ALLIES, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000, 3300, {}}; }},
    {1381, [](int L) { return Values{2, ALLY, MYSTIC, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5700 + 300 * L, {{40, 100, 10000}}}; }},
    {1390, Fixed({3, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7000, {}})},
    {1391, [](int L) { return Values{10 - L, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 2400 + 600 * L, {}}; }},
    {1392, [](int L) { return Values{4, ALLY, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 5000, {{22, 3 * L + 21, 10000, 1}}}; }},
    {1420, Fixed({4, EVERYONE, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 2500, {}})},
    {1421, Fixed({4, EVERYONE, DARK, {0, 0, 0, 0}, {0, 0}, 0, 10000, 2500, {}})},
    {1440, Fixed({5, ONE, NATURE, {130, 0, 0, 0}, {50, 0}, 130, 30, 6000, {}})},
    {1441, Fixed({6, ROW, COLD, {155, 0, 0, 0}, {50, 0}, 115, -6, 5200, {}})},
    {1442, [](int L) { return Values{4, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6600,
                                     {{ATK, 2 * L + 28, 10000}, {DEF, 2 * L - 32, 10000}, {MND, 2 * L - 32, 10000}}}; }},
    {1450, Fixed({10, ALL, COLD, {0, 120, 0, 0}, {0, 50}, 170, 50, 2750, {}})},
    {1451, Fixed({11, ALL, DARK, {0, 155, 0, 0}, {0, 50}, 155, 10, 1000, {}})},
    {1452, [](int L) { return Values{4, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6600,
                                     {{MAG, 2 * L + 28, 10000}, {DEF, 2 * L - 32, 10000}, {MND, 2 * L - 32, 10000}}}; }},
    {1470, [](int L) { return Values{3, ALLY, FIRE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6000 + 500 * (L - 1), {{82, 100, 10000}}}; }},
    {1471, [](int L) { return Values{3, ALLY, COLD, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6000 + 500 * (L - 1), {{83, 100, 10000}}}; }},
    {1472, [](int L) { return Values{3, ALLY, WIND, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6000 + 500 * (L - 1), {{84, 100, 10000}}}; }},
    {1473, [](int L) { return Values{3, ALLY, NATURE, {0, 0, 0, 0}, {0, 0}, 0, 10000, 6000 + 500 * (L - 1), {{85, 100, 10000}}}; }},
    {1480, [](int L) { return Values{7, ONE, DARK, {80, 0, 0, 0}, {50, 0}, 280, 44, 5000,
                                     {{DEATH, 10000, 40 + 5 * (L - 1)}, {DEF, -2 * L - 14, 100}}}; }},
    {1481, [](int L) { return Values{3, SELF, WIND, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7700, {{SPD, L + 15, 10000}}}; }},
    {1485, Fixed({9, ROW, WIND, {154, 0, 0, 0}, {50, 0}, 154, -15, 4500, {}})},
    {1486, Fixed({20, ALL, VOID, {0, 140, 0, 0}, {0, 50}, 200, 30, 600, {}})},
    {1487, Fixed({10, ONE, SPIRIT, {120, 120, 0, 0}, {0, 25}, 120, 128, 5750, {}})},
    {1488, [](int L) { return Values{20, ALL, DARK, {80, 80, 0, 0}, {50, 0}, 240, -20, 2400,
                                     {{POISON, 8000, 4 * L + 56}, {PARALYSIS, 4800, 4 * L + 29}, {HEAVY, 1200, 4 * L + 46},
                                      {SHOCK, 100, 4 * L + 46}, {TERROR, 16000, 4 * L + 76}, {SILENCE, 8000, 4 * L + 46},
                                      {DEATH, 100, 4 * L + 76}}}; }},
    {1489, Fixed({5, SELF, NATURE, {-18, -18, 0, 0}, {0, 0}, 100, 10000, 5000, {}})},
    {1490, Fixed({5, ONE, DARK, {0, 90, 0, 0}, {0, 50}, 200, 10000, 1000, {}})},
    {1495, Fixed({8, ONE, SPIRIT, {142, 0, 0, 0}, {50, 0}, 170, 20, 4500, {}})},
    {1496, Fixed({16, ALL, SPIRIT, {0, 188, 0, 0}, {0, 50}, 188, 0, 660, {}})},
    {1497, [](int L) { return Values{10, ALLIES, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 100000, 5000,
                                     {{ATK, L + 11, 10000}, {DEF, L + 11, 10000}, {MAG, L + 11, 10000},
                                      {MND, L + 11, 10000}, {SPD, L + 11, 10000}}}; }},
    {1498, Fixed({20, ALL, FIRE | COLD | WIND | NATURE, {125, 125, 0, 0}, {25, 25}, 125, 50, 0, {}})},
};
// clang-format on

// The name every class carries, the one its caption shows.
const std::map<int, std::string> kNames = {
    {1300, "シールドバッシュ"}, {1301, "シールドディフェンス"}, {1310, "穿刺突"}, {1311, "鉄山靠"}, {1320, "斬一閃"}, {1321, "爆炎剣"},
    {1330, "ペネトレイター"}, {1331, "アスピリアサージ"}, {1340, "回復の祈り"}, {1341, "息災の祈り"}, {1350, "攻性付術"}, {1351, "防性付術"},
    {1360, "禍術・赤の呪い"}, {1361, "禍術・黒の呪い"}, {1362, "禍術・白の呪い"}, {1370, "猛毒香"}, {1371, "麻痺香"}, {1372, "経毒香"},
    {1373, "劇薬香"}, {1380, "魔力分与"}, {1381, "魔力充填"}, {1390, "偽薬効果"}, {1391, "香薬治療"}, {1392, "覚醒のハーブ"},
    {1420, "律動のダンス"}, {1421, "蝸牛のダンス"}, {1440, "樹下月閃"}, {1441, "五月雨切り"}, {1442, "大剣豪の構え"}, {1450, "サザンクロス"},
    {1451, "エグゼキューション"}, {1452, "大魔術師の詠唱"}, {1470, "エンチャント・スピネル"}, {1471, "エンチャント・ラズライト"},
    {1472, "エンチャント・パイロープ"}, {1473, "エンチャント・フローライト"}, {1480, "暗殺剣"}, {1481, "早駆け"}, {1485, "ヴォーパルブレード"},
    {1486, "魔力の嵐"}, {1487, "光の剣"}, {1488, "*破壊*の杖"}, {1489, "体力回復の薬"}, {1490, "宣託の札"}, {1495, "天叢雲剣の一刃"},
    {1496, "dedevov"}, {1497, "ziruvar"}, {1498, "龍神の吐息"},
};

// Cost and power come as arguments because the table holds them without overheat and growth;
// v.cost and v.power are not read here. The name is looked up with at(), which throws for an id
// without an entry in kNames, so a forgotten name fails the test.
void ExpectValues(CSpell& s, const Values& v, int cost, int power) {
    EXPECT_EQ(s.name, kNames.at(s.id));
    std::set<int> elements;
    // Unpacks the mask into the set of indices the checker takes. A bit at or above ELEMENT_COUNT
    // would be left out of the comparison.
    for (int e = 0; e < ELEMENT_COUNT; e++) {
        if ((v.elements >> e) & 1u) elements.insert(e);
    }
    // std::to_array copies the plain C arrays into std::array objects, which can be passed by
    // value.
    ExpectBuiltValues(s, {cost, v.target, elements, std::to_array(v.coefficients), std::to_array(v.shares), power, v.hit, v.gauge});
    ExpectStatusSlots(s, v.slots);
}

// Cast by a party member or an enemy, every class takes the same numbers
// (no constructor here asks who casts), except 1330, whose enemy cast has
// numbers of its own at every level.
TEST_F(SubclassValues, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    // Collects the ids that have a row, so that the comparison at the end catches a row missing
    // from kCases as well as one with an id outside kIds.
    std::set<int> covered;
    for (const auto& [id, form] : kCases) {
        covered.insert(id);
        for (int level : {1, 2, 10}) {
            const Values v = form(level);
            // The order of the operations matters: the step per level is rounded down first and
            // then multiplied. For 1310 the step is 150 x 50 / 1000 = 7, which makes 150 + 7 x 9 =
            // 213 at level 10; multiplying by the levels first would give 217.
            const int power = v.power + v.power * 50 / 1000 * (level - 1);
            for (int actor : {0, 13}) {
                SCOPED_TRACE(testing::Message() << id << " level " << level << " actor " << actor);
                // The target is on the side opposite the caster, even for skills meant for an ally
                // or the caster, since the spell is just built and its hit is not run.
                CSpell* s = h.Build(id, actor, actor == 0 ? 13 : 0, level);
                // A fatal check, because the lines below dereference s.
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(s->id, id);
                EXPECT_EQ(s->level, level);
                if (id == 1330 && actor == 13) {
                    // Neither the overheat nor the growth enters here: cost 0 and power 125 hold
                    // at levels 1, 2 and 10, while a party cast reaches 112 + 5 x 9 = 157 at level
                    // 10. The two last arguments are the ones compared, so a change to cost or
                    // power belongs there.
                    ExpectValues(*s, {0, ROW, WIND, {0, 80, 0, 0}, {0, 50}, 125, 0, 4800, {}}, 0, 125);
                } else {
                    ExpectValues(*s, v, 5 + v.cost, power);
                }
            }
        }
    }
    // Equality of the sets works in both directions, but a second row for the same id would not
    // show here.
    EXPECT_EQ(covered, kIds);
}

// The numbers at the ends of the level range.
TEST_F(SubclassValues, TheLevelsGiveTheNumbersOfTheirEdges) {
    // The expected numbers are written out instead of computed, which checks the growth
    // independently of the formula in the test above.
    struct Edge {
        int id, level, power, gauge;
    } edges[] = {
        {1300, 5, 144, 5000}, {1310, 5, 178, 6600}, {1311, 5, 144, 5400}, {1320, 5, 168, 3600}, {1321, 5, 178, 5000},
        {1330, 5, 132, 4800}, {1331, 5, 168, 5400}, {1340, 300, 1595, 5000}, {1341, 4, 0, 3600}, {1341, 5, 0, 4800},
        {1360, 5, 168, 4400}, {1440, 2, 136, 6000}, {1441, 21, 215, 5200}, {1450, 2, 178, 2750}, {1451, 2, 162, 1000},
        {1470, 9, 0, 10000}, {1470, 10, 0, 10500}, {1480, 10, 406, 5000}, {1485, 5, 182, 4500}, {1486, 5, 240, 600},
        {1487, 5, 144, 5750}, {1488, 5, 288, 2400}, {1489, 5, 120, 5000}, {1490, 5, 240, 1000}, {1495, 5, 202, 4500},
        {1496, 5, 224, 660}, {1498, 5, 149, 0},
    };
    // Some rows go far beyond level 10 to show that the growth goes on: 1340 at level 300 has 100
    // + 5 x 299 = 1595. The pairs at neighbouring levels frame a step, such as 1341 at 4 and 5, or
    // show a gauge passing 10000, as 1470 does from 9 to 10.
    for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << e.id << " level " << e.level);
        CSpell* s = h.Build(e.id, 0, 13, e.level);
        EXPECT_EQ(s->powerPercent, e.power);
        EXPECT_EQ(s->gaugeAfterAction, e.gauge);
    }
    // 1442 at level 16 lowers nothing; from 17 on it raises DEF and MND too.
    EXPECT_EQ(h.Build(1442, 0, 0, 16)->statusSlots[DEF].amount, 0);
    // The amount is 2 L - 32, which is 0 at level 16 and 34 - 32 = 2 at 17.
    EXPECT_EQ(h.Build(1442, 0, 0, 17)->statusSlots[MND].amount, 2);
    // The enemies' casts of 1497: +24 at level 13 and +100 at level 89.
    EXPECT_EQ(h.Build(1497, 13, 13, 13)->statusSlots[ATK].amount, 24);
    // The enemy's cast follows the same L + 11 as the party's: 13 + 11 = 24 and 89 + 11 = 100. The
    // two lines read different slots, ATK and SPD, since the skill gives its five modifiers the
    // same amount.
    EXPECT_EQ(h.Build(1497, 13, 13, 89)->statusSlots[SPD].amount, 100);
    // 1380 costs 10 at level 1 and 6 at level 5, besides the overheat.
    EXPECT_EQ(h.Build(1380, 0, 0, 5)->cost, 5 + 6);
}

}  // namespace
