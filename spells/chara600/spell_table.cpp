// The numbers of the character spells 600-699 built so far.
#include "battle/battle.h"
#include "spells/chara600/chara600.h"

using namespace spell_kit;

namespace {

// Short names that keep the rows below in narrow columns.
constexpr StatusOp ADD = STATUS_ADD;
constexpr StatusOp SET = STATUS_SET;
constexpr StatusStep ENEMY = STATUS_ENEMY_CAST;
constexpr StatusStep LAST = STATUS_AFTER_ENEMY_CAST;
constexpr LevelRule PCT = LEVEL_RULE_PERCENT;

// The id ties a row to its rows in the two tables below. The negative shares of 633 go with its
// target, one ally: it heals where the other two harm.
const SpellRow kSpells[] = {
    // id  name          target                elements         ATK/MAG/DEF/MND      shares   power rule hit    gauge cost
    {627, "縛鎖の光",     TARGET_ONE_OPPONENT,  ELEMENT_SPIRIT,  {100, 0, 0, 0},    {50, 0}, 125, PCT, 25,    5500, 3},
    {633, "癒しの光粒",   TARGET_ONE_ALLY,      ELEMENT_SPIRIT,  {-16, -16, 0, 0},  {0, 0},  100, PCT, 10000, 6500, 1},
    {653, "毒霧の帳",     TARGET_ALL_OPPONENTS, ELEMENT_NATURE,  {0, 88, 0, 0},     {0, 50}, 100, PCT, 0,     6600, 1},
};

// A spell may have several rows. A row that leaves out the last column takes the default step of
// StatusStep. 633 lists its states twice, once for the default step and once for ENEMY, and the
// second list is longer: it adds STATE_HEAVY and STATE_TERROR.
const SpellStatus kStatuses[] = {
    // id  state             amount            chance         aux  step
    {627, STATE_PARALYSIS, ADD, 3000, 0,    ADD, 86, 4,    0,   LAST},
    {627, STATE_HEAVY,     ADD, 10000, 0,   ADD, 66, 4,    0,   LAST},
    {627, STATE_SILENCE,   ADD, 10000, 0,   ADD, 66, 4,    0,   LAST},
    {633, STATE_POISON,    SET, -1, 0,      ADD, 1000, 0,  0},
    {633, STATE_PARALYSIS, SET, -1, 0,      ADD, 1000, 0,  0},
    {633, STATE_SILENCE,   SET, -1, 0,      ADD, 1000, 0,  0},
    {633, STATE_POISON,    SET, -1, 0,      ADD, 1000, 0,  0,   ENEMY},
    {633, STATE_PARALYSIS, SET, -1, 0,      ADD, 1000, 0,  0,   ENEMY},
    {633, STATE_HEAVY,     SET, -1, 0,      ADD, 1000, 0,  0,   ENEMY},
    {633, STATE_TERROR,    SET, -1, 0,      ADD, 1000, 0,  0,   ENEMY},
    {633, STATE_SILENCE,   SET, -1, 0,      ADD, 1000, 0,  0,   ENEMY},
    {653, STATE_POISON,    ADD, 6000, 0,    SET, 100, 0,   0},
};

// Separate numbers for a cast by an enemy: 627 has power 100 here against 125 above. 653 has no
// row.
const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND         shares   power hit    gauge
    {627, {100, 0, 0, 0},        {50, 0}, 100,  0,     5500},
    {633, {-1200, -1200, 0, 0},  {0, 0},  100,  10000, 6500},
};

const SpellTable kTable = {kSpells, kStatuses, kEnemyCast};

}  // namespace

// Shared by the three classes of chara600.h, which differ in the id they pass. A new id needs a
// row in kSpells as well as its class and its entry in the factory.
void BuildChara600Spell(CSpell& s, int id, int level, CBattle* battle) { BuildSpell(s, kTable, id, level, battle); }
