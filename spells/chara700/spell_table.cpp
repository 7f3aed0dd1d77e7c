// The numbers of the character spells 700-803.
#include "battle/battle.h"
#include "spells/chara700/chara700.h"

using namespace spell_kit;

namespace chara700_table {
namespace {

constexpr LevelRule PCT = LEVEL_RULE_PERCENT;

constexpr int ONE = TARGET_ONE_OPPONENT, ROW = TARGET_OPPONENT_ROW, ALL = TARGET_ALL_OPPONENTS;
constexpr int FIRE = ELEMENT_FIRE, WIND = ELEMENT_WIND, NATURE = ELEMENT_NATURE, MYSTIC = ELEMENT_MYSTIC, SPIRIT = ELEMENT_SPIRIT, DARK = ELEMENT_DARK;
constexpr StatusStep LAST = STATUS_AFTER_ENEMY_CAST;

const SpellRow kSpells[] = {
    // id  name              target  element ATK/MAG/DEF/MND     shares   power rule hit     gauge cost
    {700, "七彩矢雨",         ONE,    DARK,   {200, 0, 0, 0},    {40, 0}, 164, PCT, -16,    5500, 6},
    {701, "双柱光輪",         ALL,    MYSTIC, {0, 240, 0, 0},    {0, 40}, 240, PCT, 40,     4800, 9},
    {702, "焔薙ぎ",           ALL,    FIRE,   {156, 156, 0, 0},  {50, 0}, 192, PCT, 0,      0,    13},
    {705, "霊渦葬",           ONE,    SPIRIT, {0, 150, 0, 0},    {0, 50}, 150, PCT, 0,      5400, 5},
    {706, "冥雷列",           ROW,    DARK,   {0, 148, 0, 0},    {0, 25}, 160, PCT, 0,      5000, 4},
    {707, "霊波葬",           ALL,    SPIRIT, {0, 140, 0, 0},    {0, 50}, 140, PCT, 0,      3000, 7},
    {708, "冥星葬",           ALL,    DARK,   {0, 132, 0, 0},    {0, 50}, 300, PCT, 0,      600,  10},
    {710, "翔葉穿",           ONE,    NATURE, {0, 150, 0, 0},    {0, 50}, 120, PCT, 50,     6200, 2},
    {711, "緑昇の環",         ALL,    NATURE, {0, 118, 0, 0},    {0, 50}, 158, PCT, 0,      3000, 5},
    {712, "花火嵐",           ALL,    WIND,   {0, 132, 0, 0},    {0, 50}, 132, PCT, 0,      4000, 5},
    {713, "月華天嵐",         ALL,    MYSTIC, {0, 200, 0, 0},    {0, 50}, 200, PCT, 0,      0,    24},
};

// Amounts and chances at level 1 with their step per level above 1.
const SpellStatus kStatuses[] = {
    // id  state         amount                  chance                aux step
    {705, STATE_DEATH, STATUS_ADD, 24000, 0,  STATUS_ADD, 50, 4,     0, LAST},
    {706, STATE_DEATH, STATUS_ADD, 24000, 0,  STATUS_ADD, 33, 3,     0, LAST},
    {707, STATE_DEATH, STATUS_ADD, 1000, 0,   STATUS_ADD, 74, 4,     0, LAST},
    {708, STATE_DEATH, STATUS_ADD, 1000, 0,   STATUS_ADD, 108, 5,    0, LAST},
};

const EnemyCastRow kEnemyCast[] = {
    // id  ATK/MAG/DEF/MND    shares   power hit   gauge
    {700, {150, 0, 0, 0},    {50, 0}, 150,  -16,  4000},
    {701, {0, 120, 0, 0},    {0, 50}, 120,  40,   2400},
    {702, {80, 80, 0, 0},    {50, 0}, 200,  0,    0},
    {705, {0, 110, 0, 0},    {0, 50}, 100,  0,    6400},
    {706, {0, 90, 0, 0},     {0, 50}, 158,  0,    4000},
    {707, {0, 110, 0, 0},    {0, 50}, 128,  32,   2400},
    {708, {0, 80, 0, 0},     {0, 50}, 240,  12,   0},
    {710, {0, 120, 0, 0},    {0, 50}, 100,  50,   6500},
    {711, {0, 80, 0, 0},     {0, 50}, 144,  0,    4000},
    {712, {0, 132, 0, 0},    {0, 50}, 132,  0,    1000},
    {713, {0, 300, 0, 0},    {0, 50}, 300,  0,    600},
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
    // 706 cast by an enemy strikes the row with falling shares.
    if (s.id == 706 && CastByEnemy(s)) s.targetKind = TARGET_OPPONENT_ROW_PIERCING;
}

const SpellTable kTable = {kSpells, kStatuses, kEnemyCast, nullptr, AfterStatuses};

}  // namespace
}  // namespace chara700_table

void BuildChara700Spell(CSpell& s, int id, int level, CBattle* battle) {
    BuildSpell(s, chara700_table::kTable, id, level, battle);
}
