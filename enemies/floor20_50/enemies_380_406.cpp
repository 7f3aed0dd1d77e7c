// Floor enemies 380-406, the enemies of tree floors 28-30, the last floors
// of the tree: their statistics sets, their fixed data and their action
// scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/floor20_50/upper_floor_set.h"

using namespace upper_floors;

namespace ids_380_406 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {380, UpTo(1), 490, 492000, 100000, 952000, 100000, 952000, 3200, 0, 100, 205200, 40120},
    {381, UpTo(1), 460, 2114800, 468000, 96000, 208000, 96000, 1688, 4, 88, 197760, 43760},
    {382, UpTo(1), 480, 1267700, 115444, 128800, 225444, 512200, 3222, 0, 154, 210444, 42444},
    {383, UpTo(1), 472, 999999, 299999, 999999, 299999, 599999, 999, 29, 999, 189900, 59330},
    {384, UpTo(1), 468, 1485500, 20000, 244000, 158000, 366000, 28000, 0, 150, 191220, 46220},
    {385, UpTo(1), 487, 1443444, 412000, 484000, 15600, 120000, 2500, 10, 110, 221900, 29577},
    {386, UpTo(1), 496, 2865120, 10000, 10000, 300000, 250000, 4000, 0, 120, 231550, 37166},
    {387, UpTo(1), 498, 425500, 211000, 1826650, 211000, 1826650, 2211, 8, 100, 228440, 52800},
    {388, UpTo(1), 555, 192566, 194400, 65535, 194400, 65535, 3560, 256, 64, 128000, 256000},
    {390, UpTo(1), 646, 2944000, 388000, 600000, 188000, 600000, 12800, 8, 94, 346600, 61500},
    {391, UpTo(1), 652, 986600, 120000, 1922000, 404000, 1922000, 4540, 16, 100, 308985, 91800},
    {392, UpTo(1), 659, 3898220, 480000, 200000, 654000, 566000, 5800, 6, 112, 401250, 64240},
    {393, UpTo(1), 666, 4146677, 10000, 1000, 388000, 1280000, 10000, 0, 100, 383600, 72000},
    {394, UpTo(1), 672, 7122000, 64000, 128000, 542000, 1788000, 2880, 4, 120, 360000, 75544},
    {395, UpTo(1), 678, 5199999, 999999, 1599999, 199999, 799999, 3599, 0, 90, 427777, 104777},
    {396, UpTo(1), 699, 10550000, 377000, 880000, 1045500, 220000, 6560, 8, 90, 1224000, 168877},
    {397, UpTo(1), 712, 18440000, 780000, 154000, 400000, 454000, 6000, 0, 150, 1397660, 195560},
    {398, UpTo(1), 700, 12800000, 800000, 320000, 80000, 80000, 3888, 8, 98, 1400000, 366000},
    {400, UpTo(1), 766, 5225900, 900000, 840000, 720000, 840000, 12110, 12, 100, 1100000, 208125},
    {401, UpTo(1), 772, 8988220, 1124000, 1124000, 566000, 788000, 7988, 6, 98, 1240000, 235880},
    {402, UpTo(1), 777, 6296900, 1020000, 2180000, 88000, 360000, 6120, 4, 120, 1345750, 305750},
    {403, UpTo(1), 788, 13155000, 999000, 256000, 666000, 256000, 12877, 4, 108, 1609000, 209625},
    {404, UpTo(1), 800, 9999, 309999, 9999999, 309999, 9999999, 99999, 99, 100, 5560000, 1560000},
    {405, UpTo(1), 811, 7855000, 300000, 1440000, 300000, 400000, 10666, 2, 100, 1287400, 487400},
    {406, UpTo(1), 820, 6655000, 333000, 1500000, 333000, 1000000, 15000, 0, 85, 1326000, 360000},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)[, picture file]
const EnemyTraits kTraits[] = {
    {380, "天蓋の石像", 3, 28, 120, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 100, 66, 80, 100, 150, 100, 250, 100),
     Resistances(AilmentResistances(0, 70, 0, 70, 70, 0, 70), DebuffResistances(70, 0, 70, 0, 70, 70, 70)),
     {{401, 200}, {527, 800}}},
    {381, "雲間の大海蛇", 3, 28, 60, Races(RACE_AQUATIC),
     Affinities(50, 300, 100, 100, 100, 150, 75, 100, 100),
     Resistances(AilmentResistances(50, 0, 0, 50, 0, 0, 80), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{403, 220}, {570, 1280}, {809, 240}}},
    {382, "花蜜の大蟲", 3, 28, 120, Races(RACE_TREE, RACE_INSECT),
     Affinities(60, 100, 100, 500, 100, 100, 100, 80, 100),
     Resistances(AilmentResistances(200, 200, 0, 0, 0, 0, 70), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{354, 240}, {588, 240}, {562, 480}}},
    {383, "九重の立方体", 3, 28, 80, Races(RACE_INORGANIC),
     Affinities(100, 100, 60, 150, 60, 200, 100, 200, 100),
     Resistances(AilmentResistances(20, 80, 20, 0, 20, 80, 80), DebuffResistances(200, 0, 200, 0, 200, 200, 200)),
     {{408, 160}, {589, 320}, {521, 960}}},
    {384, "星降る樹", 3, 28, 60, Races(RACE_TREE),
     Affinities(60, 100, 100, 100, 100, 200, 200, 60, 100),
     Resistances(AilmentResistances(120, 120, 0, 0, 60, 60, 60), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{394, 220}, {537, 880}, {816, 240}}},
    {385, "黎明の獅子", 3, 28, 60, Races(RACE_BEAST),
     Affinities(200, 100, 50, 100, 100, 100, 66, 200, 100),
     Resistances(AilmentResistances(60, 40, 0, 120, 120, 60, 60), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{393, 200}, {584, 770}, {517, 990}}},
    {386, "ひとりぼっちの影", 3, 28, 40, Races(RACE_OTHER),
     Affinities(50, 200, 50, 50, 200, 200, 200, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{410, 240}, {592, 640}, {810, 240}}},
    {387, "水晶の城壁", 3, 28, 40, Races(RACE_INORGANIC),
     Affinities(60, 200, 60, 100, 100, 100, 100, 200, 100),
     Resistances(AilmentResistances(0, 100, 100, 100, 0, 0, 0), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{405, 150}, {590, 30}}},
    {388, "七色の羽虫", 3, 28, 30, Races(RACE_FLYER, RACE_INSECT),
     Affinities(50, 100, 70, 100, 200, 100, 100, 70, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 50, 50, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}},
    {390, "うごめく混沌", 3, 29, 40, Races(RACE_OTHER),
     Affinities(100, 100, 100, 100, 60, 200, 60, 100, 100),
     Resistances(AilmentResistances(80, 80, 0, 80, 80, 80, 80), DebuffResistances(80, 80, 80, 80, 80, 0, 0)),
     {{364, 120}, {592, 720}, {580, 1000}}},
    {391, "鏡面の聖像", 3, 29, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(500, 100, 100, 100, 40, 500, 40, 66, 100),
     Resistances(AilmentResistances(66, 66, 66, 66, 66, 66, 88), DebuffResistances(66, 66, 66, 66, 66, 0, 0)),
     {{59, 180}, {590, 120}, {528, 1000}}},
    {392, "天空の吟遊詩人", 3, 29, 40, Races(RACE_HUMAN),
     Affinities(150, 150, 150, 150, 150, 150, 150, 150, 1000),
     Resistances(AilmentResistances(0, 0, 0, 0, 200, 0, 200), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{412, 220}, {592, 600}, {815, 320}}},
    {393, "金剛の鬼獣", 3, 29, 40, Races(RACE_BEAST, RACE_ONI),
     Affinities(100, 100, 100, 75, 175, 50, 500, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 128, 128, 0, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{424, 160}, {530, 640}, {814, 320}}},
    {394, "極彩の大蛾", 3, 29, 70, Races(RACE_FLYER, RACE_INSECT),
     Affinities(160, 100, 100, 100, 66, 200, 50, 100, 100),
     Resistances(AilmentResistances(0, 90, 0, 90, 75, 0, 75), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{402, 240}, {810, 320}}},
    {395, "古の戦機", 3, 29, 80, Races(RACE_INORGANIC, RACE_OTHER),
     Affinities(300, 100, 100, 100, 50, 150, 75, 300, 100),
     Resistances(AilmentResistances(0, 120, 0, 120, 0, 120, 120), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{428, 50}, {583, 880}, {813, 320}}},
    {396, "天座の魔竜", 3, 29, 100, Races(RACE_MONSTER, RACE_DRAGON, RACE_DIVINE),
     Affinities(250, 100, 100, 100, 50, 100, 50, 100, 100),
     Resistances(AilmentResistances(88, 0, 0, 88, 0, 0, 58), DebuffResistances(44, 44, 44, 44, 44, 0, 0)),
     {{582, 40}, {576, 800}, {810, 640}}},
    {397, "四相の神獣", 3, 29, 40, Races(RACE_BEAST, RACE_FLYER, RACE_AQUATIC, RACE_DIVINE),
     Affinities(150, 100, 200, 100, 100, 500, 33, 50, 100),
     Resistances(AilmentResistances(0, 200, 0, 200, 0, 0, 200), DebuffResistances(200, 200, 200, 200, 200, 0, 0)),
     {{581, 40}, {809, 640}}},
    {398, "暁の巨影", 4, 29, 100, Races(RACE_OTHER),
     Affinities(200, 150, 100, 100, 50, 250, 50, 250, 100),
     Resistances(AilmentResistances(40, 40, 40, 20, 80, 80, 80), DebuffResistances(88, 88, 88, 88, 88, 0, 0)),
     {}},
    {400, "熾天の翼", 4, 30, 40, Races(RACE_FLYER, RACE_DIVINE, RACE_OTHER),
     Affinities(70, 70, 70, 70, 200, 200, 200, 200, 100),
     Resistances(AilmentResistances(55, 55, 55, 55, 55, 55, 66), DebuffResistances(55, 55, 55, 55, 55, 0, 0)),
     {{581, 40}, {584, 560}, {580, 400}, {577, 400}}},
    {401, "黄昏の古竜", 4, 30, 40, Races(RACE_DRAGON),
     Affinities(100, 66, 66, 50, 150, 500, 200, 150, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 0, 0, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{582, 40}, {576, 240}, {505, 240}}},
    {402, "天守の将", 3, 30, 40, Races(RACE_HUMAN, RACE_INORGANIC),
     Affinities(50, 100, 75, 50, 180, 400, 100, 200, 100),
     Resistances(AilmentResistances(200, 0, 0, 50, 200, 0, 90), DebuffResistances(20, 20, 20, 20, 20, 0, 0)),
     {{582, 40}, {589, 600}, {520, 200}}},
    {403, "亡霊の鬼将", 4, 30, 40, Races(RACE_HUMAN, RACE_GHOST, RACE_ONI),
     Affinities(75, 75, 75, 50, 250, 250, 250, 100, 100),
     Resistances(AilmentResistances(0, 66, 0, 66, 0, 0, 500), DebuffResistances(66, 66, 66, 66, 66, 0, 0)),
     {{582, 40}, {592, 720}, {550, 360}}},
    {404, "白金の置物", 4, 30, 40, Races(RACE_INORGANIC, RACE_OTHER),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(500, 500, 500, 500, 500, 500, 0), DebuffResistances(500, 500, 500, 500, 500, 0, 0)),
     {}},
    {405, "天輪の機兵", 4, 30, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(77, 77, 66, 66, 180, 240, 240, 180, 100),
     Resistances(AilmentResistances(33, 33, 0, 77, 0, 0, 77), DebuffResistances(33, 33, 33, 33, 33, 0, 0)),
     {{581, 40}, {586, 500}, {527, 400}}},
    {406, "天翔る方舟", 4, 30, 40, Races(RACE_FLYER, RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 80, 70, 70, 100, 300, 200, 200, 100),
     Resistances(AilmentResistances(100, 50, 50, 100, 100, 0, 150), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{581, 40}, {587, 640}, {526, 160}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level])
constexpr ScriptRow kScripts[] = {
    {380, SCRIPT_COUNTS_TURNS, {{49, 20180, PICK_OWN_SIDE, 200}, {99, 20184, PICK_EVEN}}},
    {383, SCRIPT_COUNTS_TURNS, {{99, 20179, PICK_FIRST_BIASED}}},
    {384, SCRIPT_COUNTS_TURNS, {{49, 20012, PICK_FIRST_BIASED}, {99, 20016, PICK_FIRST_BIASED}}},
    {385, SCRIPT_COUNTS_TURNS,
     {{39, 10000, PICK_FIRST_BIASED}, {54, 20026, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}},
    {387, SCRIPT_COUNTS_TURNS,
     {{24, 20101, PICK_FIRST_BIASED}, {49, 20169, AT_SELF}, {74, 20059, PICK_FIRST_BIASED}, {99, 20012, PICK_FIRST_BIASED}}},
    {393, SCRIPT_COUNTS_TURNS,
     {{13, 20023, PICK_FIRST_BIASED},
      {27, 20116, PICK_FIRST_BIASED, 2},
      {41, 20108, PICK_EVEN},
      {55, 20022, PICK_EVEN},
      {69, 20041, PICK_FIRST_BIASED, 10},
      {83, 20102, PICK_EVEN},
      {91, 20062, PICK_FIRST_BIASED},
      {99, 20138, AT_SELF}}},
    {400, SCRIPT_COUNTS_TURNS,
     {{29, 10000, PICK_FIRST_BIASED}, {59, 20300, PICK_FIRST_BIASED}, {99, 20190, PICK_FIRST_BIASED, 21}}},
};

// 391 and 403: an ailment (StateId 0-6 at 1 or more) or a lowered statistic
// (StateId 10-16 below 0) on the unit whose turn it is, the enemy itself.
bool IsAfflicted(const CUnit& u) {
    // The parameter only leads to the battle; the unit examined is the one in actorSlot. With no
    // battle the slot passed on is -1, and a null unit counts as not afflicted.
    const CUnit* actor = UnitAt(u, u.battle != nullptr ? u.battle->actorSlot : -1);
    if (actor == nullptr) return false;
    // Both loops include their last id. Ids 7-9 lie between the two ranges and are not looked at.
    for (int s = STATE_POISON; s <= STATE_DEATH; s++) {
        if (actor->stateValues[s].value >= 1) return true;
    }
    // Only negative values count here: a statistic at -20 makes the result true, one at +20 does
    // not. The ailments above are tested the other way, from 1 upwards.
    for (int s = STATE_ATK; s <= STATE_EVA; s++) {
        if (actor->stateValues[s].value < 0) return true;
    }
    return false;
}

}  // namespace
}  // namespace ids_380_406

// Two single-use triggers come first, then one of two tables by remaining HP. 20046 is in both
// tables, with level 31 or with no level given, so the rows differ in level and target as much as
// in action.
template <>
void CUpperFloorEnemy<381>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The numbers 10 and 11 keep the two triggers apart. Because || stops at the first success,
    // the second Once is not called on a turn when the first one fires. If HP falls from 85 to 20
    // at one go, the trigger for 30 is therefore still unused on the next turn.
    if (Once(*this, 10, HpBelow(*this, 80)) || Once(*this, 11, HpBelow(*this, 30))) {
        return Act(*this, 20047, PICK_FIRST, 41);
    }
    // At 50 or more: 30 draws for 10000, 40 for 20046 at level 31 and 30 for 20046 without a
    // level.
    if (!HpBelow(*this, 50)) {
        return ActByDraw(*this, t.r,
                         {{29, 10000, PICK_FIRST_BIASED}, {69, 20046, PICK_FIRST_BIASED, 31}, {99, 20046, PICK_FIRST_BIASED}});
    }
    // Below 50 the action 10000 drops out. Level 31 keeps its 40 draws, and the other 60 use 20046
    // without a level, 20 of them with PICK_FIRST.
    ActByDraw(*this, t.r, {{39, 20046, PICK_FIRST_BIASED, 31}, {59, 20046, PICK_FIRST}, {99, 20046, PICK_FIRST_BIASED}});
}

// On odd turns it acts on itself. On even turns it adds up the statistic changes of slots 0-3, and
// the higher the sum, the likelier it is to answer with 20186.
template <>
void CUpperFloorEnemy<382>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn % 2 == 1) return Act(*this, 20185, AT_SELF, 16);
    // The statistic changes of the whole front row, raised and lowered alike.
    int64_t sum = 0;
    // Empty slots are skipped and add nothing. Raised and lowered values cancel out: +50 on one
    // unit and -50 on another leave 0. The inner loop ends at STATE_SPD, while IsAfflicted goes on
    // to STATE_EVA.
    for (int slot = 0; slot < 4; slot++) {
        const CUnit* member = UnitAt(*this, slot);
        if (member == nullptr) continue;
        for (int s = STATE_ATK; s <= STATE_SPD; s++) sum += member->stateValues[s].value;
    }
    // The roll has 801 values, 0-800, so a sum of 200 gives 200 in 801, about 25%. A sum of 0 or
    // less can't pass, and one above 800 passes every time.
    if (RandomInt(800) < sum) return Act(*this, 20186, PICK_FIRST_BIASED);
    // 85 draws for 20017 and 15 for 20062.
    ActByDraw(*this, t.r, {{84, 20017, PICK_FIRST_BIASED}, {99, 20062, PICK_FIRST_BIASED}});
}

template <>
void CUpperFloorEnemy<386>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The count is compared from turn 2 on; on turn 1 the table is used even if this is the last
    // enemy left.
    if (t.turn >= 2 && EnemiesLeft(*this) == 1) return Act(*this, 20115, PICK_FIRST_BIASED, 21);
    // Five actions with 20 draws each, all at the same level, 21, as the one used when alone.
    ActByDraw(*this, t.r,
              {{19, 20063, PICK_FIRST_BIASED, 21},
               {39, 20064, PICK_FIRST_BIASED, 21},
               {59, 20065, PICK_FIRST_BIASED, 21},
               {79, 20066, PICK_FIRST_BIASED, 21},
               {99, 20067, PICK_FIRST_BIASED, 21}});
}

template <>
void CUpperFloorEnemy<388>::ChooseAction() {
    BeginTurn(*this);
    // It either escapes or uses 20079 on itself; this method has no third outcome.
    if (EscapesBelow(*this, 33)) return;
    Act(*this, 20079, AT_SELF);
}

template <>
void CUpperFloorEnemy<390>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // With <= the limit itself passes, so 0-32 is 33 chances in 100. The turn test comes first,
    // and on turn 1 no roll is made.
    if (t.turn >= 2 && RandomInt(99) <= 32) return Act(*this, 20143, AT_SELF, 50);
    // From turn 2 on this table gets 67% of the turns, about 50% for 10000 and 17% for 20083.
    ActByDraw(*this, t.r, {{74, 10000, PICK_FIRST_BIASED}, {99, 20083, PICK_FIRST_BIASED}});
}

template <>
void CUpperFloorEnemy<391>::ChooseAction() {
    BeginTurn(*this);
    // Checked afresh each turn, so 20191 comes again for as long as an ailment or a lowered
    // statistic remains. With neither, it uses 20020 every time.
    if (ids_380_406::IsAfflicted(*this)) return Act(*this, 20191, PICK_FIRST_BIASED);
    Act(*this, 20020, PICK_EVEN);
}

template <>
void CUpperFloorEnemy<392>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // RandomInt includes its upper limit, so this is 0 or 1, an even choice. The turn then decides
    // which pair it picks from: 20020 or 20188 on odd turns, 20156 or 20157 on even ones.
    const int s = RandomInt(1);
    if (t.turn % 2 == 1) return Act(*this, s == 1 ? 20020 : 20188, PICK_EVEN);
    Act(*this, s == 1 ? 20156 : 20157, PICK_EVEN);
}

template <>
void CUpperFloorEnemy<394>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    static constexpr int kCycle[3] = {20062, 20092, 20093};  // by turn mod 3
    // Index 0 belongs to turns 3, 6 and 9, not to the first. The fight therefore runs 20092,
    // 20093, 20062 and then repeats.
    Act(*this, kCycle[t.turn % 3], PICK_FIRST_BIASED);
}

// Two chances grow with the turn, and 10000 is what remains. On turn 4 the first passes at 20%,
// the second at 60% of the other 80%, or 48%, and 32% is left for 10000.
template <>
void CUpperFloorEnemy<395>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The limit is 5 on turn 1 and reaches 100 on turn 20, from when this action is certain.
    if (RandomInt(99) < 5 * t.turn) return Act(*this, 20131, AT_SELF);
    // The limit is 105 on turn 7, so from then on this roll can't fail and 10000 is no longer
    // used.
    if (RandomInt(99) < 15 * t.turn) return Act(*this, 20043, AT_SELF);
    Act(*this, 10000, PICK_FIRST_BIASED);
}

template <>
void CUpperFloorEnemy<396>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // A fixed round of four turns with no random choice of action. The default case is the fourth
    // step, turns 4, 8 and so on, where the remainder is 0.
    switch (t.turn % 4) {
    case 1: return Act(*this, 20076, PICK_FIRST);
    case 2: return Act(*this, 20242, PICK_FIRST_BIASED);
    case 3: return Act(*this, 20049, PICK_FIRST_BIASED);
    default: return Act(*this, 20132, PICK_FIRST_BIASED);
    }
}

// Works like 356 but with two moves that take two turns: 20087 is followed by 20088 through
// aiMemory[10], and 10060 by 20134 through aiMemory[20]. A mark is set only after both have been
// found not to be 1, and the method returns at once, so the two moves can't overlap.
template <>
void CUpperFloorEnemy<397>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (aiMemory[10] == 1) {
        Act(*this, 20088, PICK_FIRST_BIASED);
        aiMemory[10] = 0;
        return;
    }
    if (aiMemory[20] == 1) {
        Act(*this, 20134, PICK_FIRST_BIASED);
        aiMemory[20] = 0;
        return;
    }
    // A separate roll that takes 33% of the turns with no follow-up due, before the escape and t.r
    // are looked at.
    if (RandomInt(99) <= 32) return Act(*this, 20079, AT_SELF);
    if (EscapesBelow(*this, 10)) return;
    if (t.r <= 19) {
        Act(*this, 20087, AT_SELF);
        aiMemory[10] = 1;
        return;
    }
    // The top 10 draws, 90-99, start the second move. They must be taken out here because the
    // table below ends at 89 and has no row for them.
    if (t.r >= 90) {
        Act(*this, 10060, AT_SELF);
        aiMemory[20] = 1;
        return;
    }
    // What is left is 20-89: 40 draws for 20189, then 15 each for 20055 and 20130.
    ActByDraw(*this, t.r,
              {{59, 20189, PICK_FIRST_BIASED}, {74, 20055, PICK_FIRST_BIASED}, {89, 20130, PICK_FIRST_BIASED, 32}});
}

template <>
void CUpperFloorEnemy<398>::ChooseAction() {
    // The whole turn is handed to SpeedSeries, so this method calls neither BeginTurn nor Act
    // itself. The table passed on splits the draws evenly, 50 to each action.
    SpeedSeries(*this, 1, {{49, 10000, PICK_FIRST_BIASED}, {99, 20141, PICK_FIRST_BIASED}});
}

template <>
void CUpperFloorEnemy<401>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The chance is 20% on turn 2 and grows by 10 a turn; on turn 10 the limit is 100 and each
    // roll passes. The turn test keeps 20251 out of turn 1, which would otherwise have a 10%
    // chance.
    if (t.turn >= 2 && RandomInt(99) < 10 * t.turn) return Act(*this, 20251, PICK_FIRST_BIASED);
    ActByDraw(*this, t.r, {{49, 10000, PICK_FIRST_BIASED}, {74, 20252, PICK_FIRST_BIASED}, {99, 20253, PICK_FIRST_BIASED}});
}

// Turns 1, 4, 7 and so on go to its own statistics. The others hold a single-use move in two
// steps, tracked in aiMemory[10]: 0 is unused, 1 is prepared, 2 is spent. After that, or while HP
// is not below 30, one of the two tables decides.
template <>
void CUpperFloorEnemy<402>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn % 3 == 1) {
        // One raised value is enough, DEF or MND. Lowered ones don't count, so with both at 0 or
        // below it uses 20193.
        if (stateValues[STATE_DEF].value > 0 || stateValues[STATE_MND].value > 0) return Act(*this, 20192, AT_SELF, 50);
        return Act(*this, 20193, AT_SELF);
    }
    // First step. It needs the 0, so it can't start again once the mark has reached 2, even if HP
    // is still below 30.
    if (HpBelow(*this, 30) && aiMemory[10] == 0) {
        Act(*this, 10060, AT_SELF);
        aiMemory[10] = 1;
        // Raised fourfold until the second step, for example from 6120 to 24480. If this falls on
        // turn 3, turn 4 goes to the branch at the top and the second step waits until turn 5,
        // with the speed still raised.
        stats[STAT_SPD] *= 4;
        return;
    }
    // HP is not tested again, so the second step follows even if the enemy has been healed above
    // 30 meanwhile.
    if (aiMemory[10] == 1) {
        Act(*this, 20194, PICK_FIRST_BIASED, 14);
        aiMemory[10] = 2;
        // Undoes the multiplication, 24480 back to 6120. The two lines belong together: a change
        // to one factor without the other would leave the speed altered for the rest of the fight.
        stats[STAT_SPD] /= 4;
        return;
    }
    if (!HpBelow(*this, 50)) {
        return ActByDraw(*this, t.r, {{39, 10000, PICK_FIRST}, {79, 20174, PICK_FIRST}, {99, 20103, PICK_FIRST_BIASED}});
    }
    // Below 50 the action 20039 joins with 30 draws, and the others shrink to 30, 25 and 15 from
    // 40, 40 and 20.
    ActByDraw(*this, t.r,
              {{29, 10000, PICK_FIRST}, {54, 20174, PICK_FIRST}, {69, 20103, PICK_FIRST_BIASED}, {99, 20039, PICK_FIRST_BIASED}});
}

template <>
void CUpperFloorEnemy<403>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Unlike 391, it answers an affliction only half of the time. The coin is tossed only when
    // there is one.
    if (ids_380_406::IsAfflicted(*this) && RandomInt(1) == 0) return Act(*this, 20191, PICK_FIRST_BIASED);
    // 35 draws each for 20018 and 20019, then 10 each for the last three.
    ActByDraw(*this, t.r,
              {{34, 20018, PICK_FIRST_BIASED},
               {69, 20019, PICK_FIRST_BIASED},
               {79, 20093, PICK_FIRST_BIASED},
               {89, 20103, PICK_FIRST_BIASED},
               {99, 20143, PICK_FIRST_BIASED}});
}

template <>
void CUpperFloorEnemy<404>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Rolls 40-99 pass, so turn 1 is 20156 in 60 of 100 fights. The other 40, and each later turn,
    // use 10071.
    if (t.turn == 1 && RandomInt(99) >= 40) return Act(*this, 20156, PICK_FIRST_BIASED);
    Act(*this, 10071, AT_SELF);
}

// Plays runs of 20440, each closed by one 20441, with a new random length for each run. Both step
// and length refer to aiMemory, so the run carries over from turn to turn.
template <>
void CUpperFloorEnemy<405>::ChooseAction() {
    BeginTurn(*this);
    int64_t& step = aiMemory[10];
    int64_t& length = aiMemory[20];
    if (step == 0) {
        // Gives 2, 3 or 4, the number of times 20440 is used in this run. It is drawn only when a
        // run starts, so the length can't change midway.
        length = RandomInt(2) + 2;
        step = 1;
        return Act(*this, 20440, PICK_FIRST_BIASED);
    }
    // With length 2, the first turn sets step to 1, the second raises it to 2, and the third comes
    // in here. Setting step to 0 makes the next turn start a new run.
    if (step >= length) {
        step = 0;
        return Act(*this, 20441, PICK_FIRST_BIASED);
    }
    step += 1;
    Act(*this, 20440, PICK_FIRST_BIASED);
}

// aiMemory[10] counts the uses of 20442 since the last 20443, and aiMemory[20] is how many are
// needed before the next one. The need grows by 1 each time, so 20443 becomes rarer as the fight
// goes on.
template <>
void CUpperFloorEnemy<406>::ChooseAction() {
    BeginTurn(*this);
    // With both at 0 the first turn passes at once. After that one, two and three uses of 20442
    // lie between, which puts 20443 on turns 1, 3, 6 and 10.
    if (aiMemory[10] >= aiMemory[20]) {
        Act(*this, 20443, PICK_FIRST_BIASED);
        aiMemory[10] = 0;
        aiMemory[20] += 1;
        return;
    }
    Act(*this, 20442, PICK_FIRST_BIASED);
    aiMemory[10] += 1;
}

namespace ids_380_406 {
namespace {

// Has to follow the specializations above, since naming NewUpperFloorEnemy<381> is a use that
// would instantiate the class. Of the 25 ids, seven have a row in kScripts (380, 383, 384, 385,
// 387, 393 and 400), and the other 18 have their own ChooseAction.
constexpr EnemyClass kClasses[] = {
    {380, NewUpperFloorEnemy<380>}, {381, NewUpperFloorEnemy<381>}, {382, NewUpperFloorEnemy<382>},
    {383, NewUpperFloorEnemy<383>}, {384, NewUpperFloorEnemy<384>}, {385, NewUpperFloorEnemy<385>},
    {386, NewUpperFloorEnemy<386>}, {387, NewUpperFloorEnemy<387>}, {388, NewUpperFloorEnemy<388>},
    {390, NewUpperFloorEnemy<390>}, {391, NewUpperFloorEnemy<391>}, {392, NewUpperFloorEnemy<392>},
    {393, NewUpperFloorEnemy<393>}, {394, NewUpperFloorEnemy<394>}, {395, NewUpperFloorEnemy<395>},
    {396, NewUpperFloorEnemy<396>}, {397, NewUpperFloorEnemy<397>}, {398, NewUpperFloorEnemy<398>},
    {400, NewUpperFloorEnemy<400>}, {401, NewUpperFloorEnemy<401>}, {402, NewUpperFloorEnemy<402>},
    {403, NewUpperFloorEnemy<403>}, {404, NewUpperFloorEnemy<404>}, {405, NewUpperFloorEnemy<405>},
    {406, NewUpperFloorEnemy<406>},
};

}  // namespace
}  // namespace ids_380_406

// The ids 389 and 399 are not used, so index and id drift apart: 390 is at index 9 and 400 at
// index 18.
const EnemyFamily& upper_floors::Enemies380To406() {
    using namespace ids_380_406;
    // Holds pointers to the tables and their lengths, not copies of the rows. As a local static it
    // is built once, on the first call, and outlives each caller's reference.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    return family;
}
