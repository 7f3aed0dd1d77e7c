// Effective statistics: the worked steps of the modifiers, moods, floor
// buffs and ailment penalties.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle_harness.h"

namespace {

// Checks GetEffectiveStat against a table of hand-worked numbers. A row names a slot, a statistic
// and its stored value, plus the states, skills and floor buff that act on it; the loop sets up
// that situation and compares the result. The rows share one battle, so skills, state values and
// the floor buff left by the row before are wiped or overwritten before the statistic is asked
// for. The fixture starts the battle and adds the enemy first, because rows write straight into
// the units of their slots.
struct StateSet {
    int slot, state, value;
};
struct SkillSet {
    int character, skill, level;
};

// One row of the table. Both lists may be empty, and the text in what is shown when the row fails.
// The two apply flags go to GetEffectiveStat unchanged, so a row can set a state and still expect
// the stored value: state 110 gives 1200 with applyBonuses 1, but 1000 with 0.
struct StatCase {
    const char* what;
    int slot, stat;
    int64_t stored;
    std::vector<StateSet> states;
    std::vector<SkillSet> skills;
    int applyModifier, applyBonuses;
    int floorBuff0;
    int64_t expected;
};

class EffectiveStats : public ::testing::Test {
protected:
    BattleHarness h;
    void SetUp() override {
        for (int n : {1, 2, 3}) h.MakeCharacter(n, 1000, 100, 100, 100);
        h.Place(1, 0);
        h.Place(2, 2);
        h.Place(3, 5);
        h.Start();
        h.AddEnemy(12, 101, 1000, 1, 0, 1);
    }
};

// A modifier of 40 gives 1400 for the party member, but 1300 for the enemy while character 1 knows
// skill 1193. State 117 turns a speed modifier of -30 into a gain of 30 percent (1300), while the
// same modifier on evasion becomes a gain of 60 percent (1600).
TEST_F(EffectiveStats, WorkedSteps) {
    // Slots: 0 character 1, 2 character 2, 5 character 3 (reserve), 12 an enemy.
    const StatCase cases[] = {
        {"both flags off: stored", 0, STAT_ATK, 1000, {}, {}, 0, 0, 0, 1000},
        {"state 110", 0, STAT_ATK, 1000, {{0, 110, 1}}, {}, 0, 1, 0, 1200},
        {"states 110 and 113 truncate in turn", 0, STAT_ATK, 1000, {{0, 110, 1}, {0, 113, 1}}, {}, 0, 1, 0, 1452},
        {"bonus steps off", 0, STAT_ATK, 1000, {{0, 110, 1}}, {}, 0, 0, 0, 1000},
        {"469 below 3", 0, STAT_ATK, 1000, {{0, 14, 2}}, {{1, 469, 1}}, 0, 1, 0, 1000},
        {"469 at 3", 0, STAT_ATK, 1000, {{0, 14, 3}}, {{1, 469, 1}}, 0, 1, 0, 1010},
        {"speed debuff", 0, STAT_SPD, 1000, {{0, 14, -30}}, {}, 1, 1, 0, 700},
        {"speed debuff reversed", 0, STAT_SPD, 1000, {{0, 14, -30}, {0, 117, 1}}, {}, 1, 1, 0, 1300},
        {"evasion debuff", 0, STAT_EVA, 1000, {{0, 16, -30}}, {}, 1, 1, 0, 700},
        {"evasion debuff reversed", 0, STAT_EVA, 1000, {{0, 16, -30}, {0, 117, 1}}, {}, 1, 1, 0, 1600},
        {"363 on evasion", 0, STAT_EVA, 1000, {{0, 16, 25}}, {{1, 363, 1}}, 1, 1, 0, 1300},
        {"363 needs the bonus flag", 0, STAT_EVA, 1000, {{0, 16, 25}}, {{1, 363, 1}}, 1, 0, 0, 1250},
        {"enemy damping 1193", 12, STAT_ATK, 1000, {{12, 10, 40}}, {{1, 1193, 1}}, 1, 1, 0, 1300},
        {"no damping for the party", 2, STAT_ATK, 1000, {{2, 10, 40}}, {{1, 1193, 1}}, 1, 1, 0, 1400},
        {"sorrow, front with 459", 2, STAT_ATK, 1000, {{0, 62, 1}}, {{3, 459, 1}}, 0, 1, 0, 940},
        {"sorrow, reserve", 5, STAT_ATK, 1000, {{0, 62, 1}}, {{3, 459, 1}}, 0, 1, 0, 880},
        {"sorrow, enemy", 12, STAT_ATK, 1000, {{0, 62, 1}}, {{3, 459, 1}}, 0, 1, 0, 880},
        {"sorrow raises MAG", 12, STAT_MAG, 1000, {{0, 62, 1}}, {}, 0, 1, 0, 1120},
        {"floor buff on an enemy", 12, STAT_ATK, 1000, {}, {}, 0, 0, 20, 1200},
        {"floor buff on DEF", 0, STAT_DEF, 1000, {}, {}, 0, 0, 20, 1200},
        {"heavy enemy DEF", 12, STAT_DEF, 1000, {{12, STATE_HEAVY, 100}}, {}, 0, 0, 0, 500},
        {"heavy enemy SPD", 12, STAT_SPD, 1000, {{12, STATE_HEAVY, 100}}, {}, 0, 0, 0, 880},
        {"heavy party member", 0, STAT_DEF, 1000, {{0, STATE_HEAVY, 100}}, {}, 0, 0, 0, 1000},
        {"silenced enemy MAG", 12, STAT_MAG, 1000, {{12, STATE_SILENCE, 100}}, {}, 0, 0, 0, 800},
        {"terror on ACC", 0, STAT_ACC, 1000, {{0, STATE_TERROR, 100}}, {}, 0, 0, 0, 920},
        {"terror on an enemy's EVA", 12, STAT_EVA, 1000, {{12, STATE_TERROR, 100}}, {}, 1, 1, 0, 920},
        {"permanent changes", 0, STAT_DEF, 1000, {{0, 32, 10}, {0, 34, -20}}, {}, 0, 0, 0, 880},
        {"state 165", 0, STAT_MND, 1000, {{0, 165, 1}}, {}, 0, 0, 0, 251000},
        {"408 raises enemy EVA", 12, STAT_EVA, 1000, {}, {{2, 408, 1}}, 0, 1, 0, 1200},
        // A statistic grown to the 64-bit limit stays there under every raise.
        {"grown ATK under a floor buff", 12, STAT_ATK, INT64_MAX, {}, {}, 0, 0, 20, INT64_MAX},
        {"grown ATK under state 110", 12, STAT_ATK, INT64_MAX, {{12, 110, 1}}, {}, 0, 1, 0, INT64_MAX},
        {"grown ATK under a modifier", 12, STAT_ATK, INT64_MAX, {{12, 10, 40}}, {}, 1, 1, 0, INT64_MAX},
        {"grown MND under state 165", 12, STAT_MND, INT64_MAX, {{12, 165, 1}}, {}, 0, 0, 0, INT64_MAX},
        {"max HP is not an effective statistic", 0, STAT_MAX_HP, 1000, {}, {}, 1, 1, 0, 0},
        {"affinity is not one either", 0, 10, 1000, {}, {}, 1, 1, 0, 0},
    };
    for (const StatCase& c : cases) {
        for (int n : {1, 2, 3}) {
            // Skills belong to the character records, not the units, so they need a wipe of their
            // own or a row would inherit them.
            for (auto& s : h.party->characters[n]->skills) s = {0, 0};
        }
        for (const SkillSet& s : c.skills) h.Learn(s.character, s.skill, s.level);
        for (CUnit* u : h.battle->units) {
            // Slots without a unit hold null.
            if (u == nullptr) continue;
            for (auto& sv : u->stateValues) sv = {0, 0};
        }
        for (const StateSet& s : c.states) h.battle->units[s.slot]->stateValues[s.state].value = s.value;
        // Written for every row, so a 0 also takes away the buff of the row before.
        h.dungeon->floorBuffs[0].value = c.floorBuff0;
        // Stored statistics are not wiped between rows. Each row sets the one it asks for, which
        // replaces an INT64_MAX left there earlier.
        h.battle->units[c.slot]->stats[c.stat] = c.stored;
        EXPECT_EQ(h.battle->GetEffectiveStat(c.slot, c.stat, c.applyModifier, c.applyBonuses), c.expected) << c.what;
    }
}

}  // namespace
