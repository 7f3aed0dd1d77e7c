// The numbers of the character spells 700-803.
#include "battle/battle.h"
#include "spells/chara700/chara700.h"

using namespace spell_kit;

namespace chara700_table {
namespace {

constexpr LevelRule PCT = LEVEL_RULE_PERCENT;

constexpr int ONE = TARGET_ONE_OPPONENT, ALL = TARGET_ALL_OPPONENTS;
constexpr int FIRE = ELEMENT_FIRE, MYSTIC = ELEMENT_MYSTIC, DARK = ELEMENT_DARK;

const SpellRow kSpells[] = {
    // id  name              target  element ATK/MAG/DEF/MND     shares   power rule hit     gauge cost
    {700, "七彩矢雨",         ONE,    DARK,   {200, 0, 0, 0},    {40, 0}, 164, PCT, -16,    5500, 6},
    {701, "双柱光輪",         ALL,    MYSTIC, {0, 240, 0, 0},    {0, 40}, 240, PCT, 40,     4800, 9},
    {702, "焔薙ぎ",           ALL,    FIRE,   {156, 156, 0, 0},  {50, 0}, 192, PCT, 0,      0,    13},
};

const SpellStatus kStatuses[] = {
    {0, 0, STATUS_ADD, 0, 0, STATUS_ADD, 0, 0, 0},
};

const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND    shares   power hit   gauge
    {700, {150, 0, 0, 0},    {50, 0}, 150,  -16,  4000},
    {701, {0, 120, 0, 0},    {0, 50}, 120,  40,   2400},
    {702, {80, 80, 0, 0},    {50, 0}, 200,  0,    0},
};

int CasterState(CSpell& s, int state) {
    CUnit* u = s.Caster();
    return u != nullptr ? u->stateValues[state].value : 0;
}

// The boosts read from the caster once its passives are in.
void AfterStatuses(CSpell& s) {
    // The favoured spell of the turn gains a quarter of its power.
    if (s.id >= 700 && s.id <= 702 && CasterState(s, chara700_states::FAVOURED_SPELL) == s.id - 699)
        s.powerPercent += s.powerPercent / 4;
}

const SpellTable kTable = {kSpells, std::span<const SpellStatus>(kStatuses, 0), kEnemyCast, nullptr, AfterStatuses};

}  // namespace
}  // namespace chara700_table

void BuildChara700Spell(CSpell& s, int id, int level, CBattle* battle) {
    BuildSpell(s, chara700_table::kTable, id, level, battle);
}
