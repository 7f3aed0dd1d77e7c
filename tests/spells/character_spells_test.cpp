// The character spells built on the kit (here 508, 511, 598, 627, 633,
// 653): the ids their set factories serve, their values for a party and an
// enemy caster at levels 1, 2 and 10, their frames and the hit of 633.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "spells/spell_factory.h"
#include "spells/spell_sets.h"
#include "tables/class_skill.h"
#include "tests/support/spells/spell_harness.h"
#include "tests/support/draw_calls.h"

namespace {

class CharacterSpells : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.AddMember(2, 1);
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
        // Both casters carry an overheat of 5.
        h.Unit(0)->stateValues[STATE_OVERHEAT].value = 5;
        h.Unit(13)->stateValues[STATE_OVERHEAT].value = 5;
    }
};

TEST_F(CharacterSpells, TheSetFactoriesServeTheBuiltIds) {
    struct Case {
        CSpell* (*factory)(int, int, CBattle*);
        int first;
        std::set<int> ids;
    } cases[] = {
        // 550-597 come through the block's own set of roster characters 11-20.
        {CreateChara500Spell, 500, {500, 501, 502, 503, 505, 506, 507, 508, 510, 511, 515, 516, 517, 518, 520, 521,
                                    525, 526, 527, 528, 530, 531, 532, 535, 536, 537, 540, 541, 542, 543, 545, 546,
                                    547, 548, 550, 551, 552, 553, 555, 556, 557, 560, 561, 562, 563, 565, 566, 567,
                                    568, 570, 571, 572, 575, 576, 577, 578, 580, 581, 582, 585, 586, 587, 588, 590,
                                    591, 592, 593, 595, 596, 597, 598}},
        // 650-698 (but 653) come through the set of roster characters 31-40.
        {CreateChara600Spell, 600, {600, 601, 602, 605, 606, 607, 610, 611, 612, 613, 615, 616, 617, 620, 625, 626, 627,
                                    630, 631, 632, 633, 635, 636, 637, 638, 640, 641, 642, 643, 644, 645, 646, 647, 648,
                                    650, 651, 652, 653, 654, 655, 656, 657, 658, 660, 661, 662, 663, 665, 666, 667, 668,
                                    669, 670, 671, 672, 673, 674, 675, 676, 680, 681, 682, 683, 684, 685, 686, 687, 688,
                                    690, 691, 692, 693, 695, 696, 697, 698}}};
    for (const Case& c : cases) {
        for (int id = c.first - 1; id <= c.first + 100; id++) {
            CSpell* s = c.factory(id, 1, h.battle.get());
            EXPECT_EQ(s != nullptr, c.ids.count(id) == 1) << id;
            if (s != nullptr) {
                EXPECT_EQ(s->id, id);
                DeleteSpell(s);
            }
        }
    }
}

// What one status slot holds after construction.
struct Slot {
    int state, amount, chance;
};

struct Values {
    int cost, target, element;
    int coefficients[4];
    int shares[2];
    int power, hit, gauge;
    std::vector<Slot> slots;  // every slot not listed stays {0, 0, 0}
};

struct Case {
    int id, caster, level;
    Values v;
};

constexpr int ONE = 0, ALL = 3, ALLY = 10, SELF = 20;
constexpr int NATURE = 3, MYSTIC = 4, SPIRIT = 5, PHYS = 7;
constexpr int ATK = STATE_ATK, DEF = STATE_DEF, MAG = STATE_MAG, MND = STATE_MND, SPD = STATE_SPD;
constexpr int POISON = STATE_POISON, PARALYSIS = STATE_PARALYSIS, HEAVY = STATE_HEAVY, SILENCE = STATE_SILENCE,
              TERROR = STATE_TERROR;

std::vector<Slot> Buffs(int amount, int chance) {
    return {{ATK, amount, chance}, {DEF, amount, chance}, {MAG, amount, chance}, {MND, amount, chance},
            {SPD, amount, chance}};
}

// clang-format off
const Case kCases[] = {
    // 508: a flat cost of 3, no level rule, an enemy changes the gauge alone.
    {508, 0, 1,   {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 8800, {{MAG, 24, 10000}}}},
    {508, 0, 2,   {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 8800, {{MAG, 27, 10000}}}},
    {508, 0, 10,  {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 8800, {{MAG, 51, 10000}}}},
    {508, 13, 1,  {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 4400, {{MAG, 24, 10000}}}},
    {508, 13, 10, {3, SELF, MYSTIC, {0, 0, 0, 0}, {0, 0}, 150, 100000, 4400, {{MAG, 51, 10000}}}},
    // 511 and 598: no enemy-cast set; the buffs are set to 2L + 8 and 2L + 28.
    {511, 0, 1,   {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, Buffs(10, 10000)}},
    {511, 0, 2,   {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, Buffs(12, 10000)}},
    {511, 13, 10, {7, ALLY, PHYS, {0, 0, 0, 0}, {0, 0}, 0, 100000, 6600, Buffs(28, 10000)}},
    {598, 0, 1,   {9, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7600, Buffs(30, 10000)}},
    {598, 13, 2,  {9, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7600, Buffs(32, 10000)}},
    {598, 0, 10,  {9, SELF, SPIRIT, {0, 0, 0, 0}, {0, 0}, 0, 10000, 7600, Buffs(48, 10000)}},
    // 627: the ailments come last, for every caster, by the level alone.
    {627, 0, 1,   {8, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 125, 25, 5500,
                   {{PARALYSIS, 3000, 86}, {HEAVY, 10000, 66}, {SILENCE, 10000, 66}}}},
    {627, 0, 2,   {8, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 131, 25, 5500,
                   {{PARALYSIS, 3000, 90}, {HEAVY, 10000, 70}, {SILENCE, 10000, 70}}}},
    {627, 0, 10,  {8, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 179, 25, 5500,
                   {{PARALYSIS, 3000, 122}, {HEAVY, 10000, 102}, {SILENCE, 10000, 102}}}},
    {627, 13, 1,  {0, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 100, 0, 5500,
                   {{PARALYSIS, 3000, 86}, {HEAVY, 10000, 66}, {SILENCE, 10000, 66}}}},
    {627, 13, 10, {0, ONE, SPIRIT, {100, 0, 0, 0}, {50, 0}, 100, 0, 5500,
                   {{PARALYSIS, 3000, 122}, {HEAVY, 10000, 102}, {SILENCE, 10000, 102}}}},
    // 633: an enemy adds its cures once more and two more.
    {633, 0, 1,   {6, ALLY, SPIRIT, {-16, -16, 0, 0}, {0, 0}, 100, 10000, 6500,
                   {{POISON, -1, 1000}, {PARALYSIS, -1, 1000}, {SILENCE, -1, 1000}}}},
    {633, 0, 2,   {6, ALLY, SPIRIT, {-16, -16, 0, 0}, {0, 0}, 105, 10000, 6500,
                   {{POISON, -1, 1000}, {PARALYSIS, -1, 1000}, {SILENCE, -1, 1000}}}},
    {633, 13, 10, {0, ALLY, SPIRIT, {-1200, -1200, 0, 0}, {0, 0}, 100, 10000, 6500,
                   {{POISON, -1, 2000}, {PARALYSIS, -1, 2000}, {SILENCE, -1, 2000}, {HEAVY, -1, 1000},
                    {TERROR, -1, 1000}}}},
    // 653: no enemy-cast set.
    {653, 0, 1,   {6, ALL, NATURE, {0, 88, 0, 0}, {0, 50}, 100, 0, 6600, {{POISON, 6000, 100}}}},
    {653, 13, 2,  {6, ALL, NATURE, {0, 88, 0, 0}, {0, 50}, 105, 0, 6600, {{POISON, 6000, 100}}}},
    {653, 0, 10,  {6, ALL, NATURE, {0, 88, 0, 0}, {0, 50}, 145, 0, 6600, {{POISON, 6000, 100}}}},
};
// clang-format on

TEST_F(CharacterSpells, EveryClassIsBuiltForAPartyAndAnEnemyCaster) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.id << " caster " << c.caster << " level " << c.level);
        CSpell* s = h.Build(c.id, c.caster, c.caster == 0 ? 13 : 0, c.level);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->id, c.id);
        EXPECT_EQ(s->level, c.level);
        EXPECT_GT(std::strlen(s->name), 0u);
        EXPECT_LT(std::strlen(s->name), (size_t)SPELL_NAME_SIZE);
        EXPECT_EQ(s->cost, c.v.cost);
        EXPECT_EQ(s->targetKind, c.v.target);
        for (int e = 0; e < 9; e++) EXPECT_EQ(s->elementFlags[e], e == c.v.element ? 1 : 0) << "element " << e;
        for (int k = 0; k < 4; k++) EXPECT_EQ(s->damageCoefficients[k], c.v.coefficients[k]) << k;
        EXPECT_EQ(s->defenceShares[0], c.v.shares[0]);
        EXPECT_EQ(s->defenceShares[1], c.v.shares[1]);
        EXPECT_EQ(s->powerPercent, c.v.power);
        EXPECT_EQ(s->hitBonus, c.v.hit);
        EXPECT_EQ(s->gaugeAfterAction, c.v.gauge);
        EXPECT_EQ(s->spreadMax, 110);
        EXPECT_EQ(s->spreadMin, 90);
        for (int state = 0; state < SPELL_STATUS_COUNT; state++) {
            Slot want = {state, 0, 0};
            for (const Slot& w : c.v.slots) {
                if (w.state == state) want = w;
            }
            EXPECT_EQ(s->statusSlots[state].amount, want.amount) << "state " << state;
            EXPECT_EQ(s->statusSlots[state].chance, want.chance) << "state " << state;
            EXPECT_EQ(s->statusSlots[state].aux, 0) << "state " << state;
        }
    }
}

// Cast by an enemy, the healing motes lift the target's lowered statistics
// and leave its raised ones; cast by a party member they lift nothing.
TEST_F(CharacterSpells, TheHealingMotesOfAnEnemyLiftLoweredStatistics) {
    for (int caster : {13, 0}) {
        SCOPED_TRACE(caster);
        const int target = caster == 13 ? 14 : 1;
        CUnit* t = h.Unit(target);
        for (int state = STATE_ATK; state <= STATE_EVA; state++) t->stateValues[state] = {-20, 3};
        t->stateValues[STATE_DEF] = {30, 4};
        t->stateValues[STATE_POISON] = {-5, 6};  // not a statistic: never touched
        CSpell* s = h.Build(633, caster, target);
        s->OnHit();
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            if (state == STATE_DEF) continue;
            EXPECT_EQ(t->stateValues[state].value, caster == 13 ? 0 : -20) << state;
            EXPECT_EQ(t->stateValues[state].aux, caster == 13 ? 0 : 3) << state;
        }
        EXPECT_EQ(t->stateValues[STATE_DEF].value, 30);
        EXPECT_EQ(t->stateValues[STATE_DEF].aux, 4);
        EXPECT_EQ(t->stateValues[STATE_POISON].value, -5);
    }
    // An empty target slot is no fault.
    h.Build(633, 13, 16)->OnHit();
}

// The frames of every class: running before the hit, hit from it, done from
// the end with every handle released; every load found its file; and its
// pictures are drawn before the end and not after.
TEST_F(CharacterSpells, EveryClassPlaysItsFramesAndDrawsItsPictures) {
    struct Timing {
        int id, length, hit;
    } timings[] = {{508, 50, 20}, {511, 50, 20}, {598, 70, 30}, {627, 64, 18}, {633, 70, 30}, {653, 78, 34}};
    for (const Timing& t : timings) {
        SCOPED_TRACE(t.id);
        CSpell* s = h.Build(t.id, 0, 13);
        test_support::DrawCallRecord record;
        int drawnBeforeEnd = 0;
        for (int f = 0; f <= t.length + 1; f++) {
            record.Clear();
            const int expected = f >= t.length ? ANIM_DONE : f >= t.hit ? ANIM_HIT : ANIM_RUNNING;
            ASSERT_EQ(s->Animate(f), expected) << "frame " << f;
            for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
                ASSERT_NE(s->imageHandles[k], -1) << "picture " << k << " frame " << f;
                ASSERT_NE(s->soundHandles[k], -1) << "sound " << k << " frame " << f;
            }
            if (f < t.length) drawnBeforeEnd += record.LoadedPictureDraws();
            else EXPECT_TRUE(record.Calls().empty()) << "frame " << f;
        }
        SetBlendMode(BLEND_NONE, 255);
        EXPECT_GT(drawnBeforeEnd, 0);
        for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
            EXPECT_EQ(s->imageHandles[k], 0) << "picture " << k;
            EXPECT_EQ(s->soundHandles[k], 0) << "sound " << k;
        }
    }
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(CharacterSpells, TheBattlePlaysEveryClassToItsEnd) {
    for (int id : {508, 511, 598, 627, 633, 653}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(h.Play(id, 0, 13));
        EXPECT_TRUE(h.Play(id, 13, 0));
    }
}

// The skill table writes a character spell's name between "『" and "』" and a
// subclass skill's between "「" and "」", some of the latter with a full-width
// blank after the closing bracket; the battle's caption is the class's own
// name, the bracket's inside. Row 575 has an ASCII blank where its class has
// a full-width one.
std::string InsideTheBrackets(int id, std::string listed) {
    const std::string open = id < 1000 ? "『" : "「";
    const std::string close = id < 1000 ? "』" : "」";
    const std::string wideBlank = "　";
    if (listed.size() >= wideBlank.size() && listed.ends_with(wideBlank))
        listed.resize(listed.size() - wideBlank.size());
    if (!listed.starts_with(open) || !listed.ends_with(close)) return "(no brackets: " + listed + ")";
    std::string inside = listed.substr(open.size(), listed.size() - open.size() - close.size());
    if (id == 575) {
        const size_t blank = inside.find(' ');
        if (blank != std::string::npos) inside.replace(blank, 1, wideBlank);
    }
    return inside;
}

TEST_F(CharacterSpells, EveryCaptionIsTheNameInsideTheSkillTablesBrackets) {
    CClassSkill table;
    std::vector<int> ids;
    for (int id = 500; id <= 803; id++) ids.push_back(id);
    for (int id = 1300; id <= 1498; id++) ids.push_back(id);
    int compared = 0;
    std::string differ;
    for (int id : ids) {
        CSpell* s = CreateSpell(id, 1, h.battle.get());
        const bool listed = table.name[id] != nullptr && table.name[id][0] != '\0';
        EXPECT_EQ(s != nullptr, listed) << id;
        if (s == nullptr) continue;
        ++compared;
        const std::string caption = s->name;
        if (listed && caption != InsideTheBrackets(id, table.name[id])) differ += std::to_string(id) + " ";
        for (const char* bracket : {"『", "』", "「", "」"})
            EXPECT_EQ(caption.find(bracket), std::string::npos) << id;
        DeleteSpell(s);
    }
    EXPECT_EQ(compared, 209 + 48);
    EXPECT_TRUE(differ.empty()) << "differ: " << differ;
}

}  // namespace
