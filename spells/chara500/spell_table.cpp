// The numbers of the character spells 500-599 built so far.
#include "battle/battle.h"
#include "spells/chara500/chara500.h"

using namespace spell_kit;

namespace {

constexpr StatusOp ADD = STATUS_ADD;
constexpr StatusOp SET = STATUS_SET;

const SpellRow kSpells[] = {
    // id  name            target              element          ATK/MAG/DEF/MND  shares  power rule               hit     gauge  cost form
    {508, "魔力の泉",       TARGET_SELF,        ELEMENT_MYSTIC,   {0, 0, 0, 0}, {0, 0}, 150, LEVEL_RULE_NONE,    100000, 8800, 3, COST_FLAT, false},
    {511, "守りの円陣",     TARGET_ONE_ALLY,    ELEMENT_PHYSICAL, {0, 0, 0, 0}, {0, 0}, 0,   LEVEL_RULE_PERCENT, 100000, 6600, 2},
    {598, "天翔ける祈り",   TARGET_SELF,        ELEMENT_SPIRIT,   {0, 0, 0, 0}, {0, 0}, 0,   LEVEL_RULE_PERCENT, 10000,  7600, 4},
};

const SpellStatus kStatuses[] = {
    // id  state      amount            chance          aux
    {508, STATE_MAG, ADD, 24, 3,        ADD, 10000, 0,  0},
    {511, STATE_ATK, SET, 10, 2,        ADD, 10000, 0,  0},
    {511, STATE_DEF, SET, 10, 2,        ADD, 10000, 0,  0},
    {511, STATE_MAG, SET, 10, 2,        ADD, 10000, 0,  0},
    {511, STATE_MND, SET, 10, 2,        ADD, 10000, 0,  0},
    {511, STATE_SPD, SET, 10, 2,        ADD, 10000, 0,  0},
    {598, STATE_ATK, SET, 30, 2,        ADD, 10000, 0,  0},
    {598, STATE_DEF, SET, 30, 2,        ADD, 10000, 0,  0},
    {598, STATE_MAG, SET, 30, 2,        ADD, 10000, 0,  0},
    {598, STATE_MND, SET, 30, 2,        ADD, 10000, 0,  0},
    {598, STATE_SPD, SET, 30, 2,        ADD, 10000, 0,  0},
};

// 508's enemy-cast set writes its gauge alone.
const EnemyCastRow kEnemyCast[] = {
    {508, {0, 0, 0, 0}, {0, 0}, 0, 0, 4400, ENEMY_CAST_GAUGE},
};

const SpellTable kTable = {kSpells, kStatuses, kEnemyCast};

}  // namespace

void BuildChara500Spell(CSpell& s, int id, int level, CBattle* battle) { BuildSpell(s, kTable, id, level, battle); }
