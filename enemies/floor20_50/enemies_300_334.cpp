// Floor enemies 300-334, the enemies of tree floors 20-23: their statistics
// sets by variant, their fixed data (picture, shadow, races, affinities,
// resistances, drops) and their action scripts.
#include <iterator>

#include "enemies/floor20_50/upper_floor_set.h"

using namespace upper_floors;

namespace ids_300_334 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {300, UpTo(1), 85, 92000, 7820, 16000, 10, 8000, 258, 16, 100, 12480, 2240},
    {301, UpTo(1), 86, 126600, 5500, 14400, 5500, 14400, 220, 0, 100, 13120, 2100},
    {302, UpTo(1), 87, 79480, 5400, 7600, 6600, 13200, 232, 0, 110, 13520, 2300},
    {303, UpTo(1), 88, 69900, 6000, 3200, 7000, 32000, 240, 20, 128, 13800, 2260},
    {304, UpTo(1), 89, 45000, 6500, 36000, 6500, 36000, 256, 0, 100, 14220, 2340},
    {305, UpTo(1), 90, 25500, 15600, 30000, 5800, 30000, 196, 0, 100, 14600, 2250},
    {306, UpTo(1), 90, 65000, 114514, 25000, 12800, 25000, 360, 0, 300, 15000, 2500},
    {310, UpTo(1), 206, 64000, 62400, 288000, 12800, 188000, 612, 0, 200, 19955, 5400},
    {310, Is(2), 240, 50000, 90000, 442000, 12800, 328000, 742, 0, 200, 26600, 7660},
    {311, UpTo(1), 210, 468440, 40000, 15880, 20000, 15880, 896, 16, 112, 23000, 6330},
    {311, Is(2), 241, 768440, 61200, 22880, 30000, 22880, 1244, 16, 112, 31000, 9330},
    {312, UpTo(1), 206, 327700, 52000, 78000, 52000, 48000, 800, 10, 120, 22532, 4388},
    {312, Is(2), 235, 487700, 74000, 78000, 64000, 48000, 1166, 10, 120, 30800, 5280},
    {313, UpTo(1), 216, 296560, 16000, 12000, 80000, 188000, 522, 0, 100, 18766, 9122},
    {313, Is(2), 246, 376560, 19999, 25600, 138800, 256000, 699, 0, 120, 30488, 12122},
    {314, UpTo(1), 208, 247770, 60180, 56400, 20000, 20000, 1120, 18, 90, 22049, 5000},
    {314, Is(2), 236, 317770, 80180, 72400, 20000, 30000, 1580, 18, 92, 29988, 6776},
    {315, UpTo(1), 218, 667850, 38800, 12800, 38800, 12800, 500, 0, 100, 24488, 4088},
    {315, Is(2), 238, 912550, 51200, 18800, 51200, 18800, 600, 0, 120, 34488, 6588},
    {316, UpTo(1), 250, 551750, 100000, 75500, 100000, 75500, 1400, 8, 128, 66966, 16777},
    {320, UpTo(1), 226, 350500, 30000, 168880, 56000, 46888, 856, 20, 120, 24440, 5000},
    {320, Is(2), 316, 600500, 55000, 248880, 88000, 126888, 1780, 30, 120, 76500, 14500},
    {321, UpTo(1), 229, 393360, 62200, 75560, 54000, 60000, 999, 8, 200, 25522, 7422},
    {321, Is(2), 315, 692860, 154400, 95560, 118800, 80560, 2500, 8, 200, 80899, 12899},
    {322, UpTo(1), 267, 898877, 64620, 81880, 80000, 81880, 1100, 0, 100, 79120, 21120},
    {323, UpTo(1), 277, 94444, 74444, 256000, 0, 256000, 2560, 48, 96, 108000, 32000},
    {330, UpTo(1), 248, 474400, 56000, 63380, 66000, 144000, 1580, 16, 120, 32880, 7840},
    {331, UpTo(1), 249, 516200, 58200, 72000, 71200, 160000, 1640, 16, 120, 33880, 8480},
    {332, UpTo(1), 254, 419880, 44000, 244000, 90000, 244000, 860, 12, 150, 35220, 12320},
    {332, Is(2), 320, 803880, 89880, 348000, 352000, 348000, 1132, 12, 150, 90122, 15655},
    {333, UpTo(1), 280, 1112500, 76000, 134450, 33400, 76500, 989, 5, 115, 76800, 19988},
    {334, UpTo(1), 299, 2059554, 166600, 100, 34240, 100, 6500, 0, 500, 122500, 30333},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)[, picture file]
const EnemyTraits kTraits[] = {
    {300, "金鬣の聖獣", 1, 20, 120, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(60, 300, 100, 100, 100, 150, 150, 150, 100),
     Resistances(AilmentResistances(0, 70, 0, 70, 80, 0, 90), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{4, 240}, {517, 1000}}},
    {301, "祝福の古樹", 1, 20, 120, Races(RACE_TREE, RACE_DIVINE),
     Affinities(50, 100, 100, 500, 100, 100, 100, 80, 100),
     Resistances(AilmentResistances(80, 80, 20, 20, 20, 80, 90), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{15, 240}, {562, 1600}}},
    {302, "天泉の鰭神", 1, 20, 120, Races(RACE_AQUATIC, RACE_DIVINE),
     Affinities(500, 500, 100, 100, 60, 100, 100, 80, 100),
     Resistances(AilmentResistances(40, 40, 0, 100, 0, 70, 90), DebuffResistances(0, 40, 80, 40, 40, 40, 40)),
     {{288, 240}, {542, 1600}}},
    {303, "光輪の半魔", 1, 20, 120, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(100, 100, 300, 50, 75, 200, 100, 100, 100),
     Resistances(AilmentResistances(0, 80, 20, 50, 0, 200, 90), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{295, 240}, {536, 720}}},
    {304, "黄金の守像", 1, 20, 120, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 300, 100, 100, 100, 500, 66, 66, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 100, 0, 90), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{292, 240}, {505, 2400}}},
    {305, "聖鎧の小兵", 1, 20, 120, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 100, 60, 100, 100, 200, 100, 80, 100),
     Resistances(AilmentResistances(0, 100, 0, 40, 100, 100, 90), DebuffResistances(100, 0, 100, 0, 0, 0, 0)),
     {{290, 240}, {538, 800}}},
    {306, "断罪の機神", 1, 20, 120, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 60, 500, 60, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 90), DebuffResistances(100, 0, 100, 0, 33, 100, 100)),
     {{291, 240}, {521, 1600}, {512, 1200}}},
    {310, "樹冠の番兵", 3, 21, 40, Races(RACE_TREE),
     Affinities(70, 100, 100, 200, 70, 333, 50, 200, 100),
     Resistances(AilmentResistances(0, 66, 66, 66, 66, 66, 66), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{332, 120}, {561, 900}, {554, 600}, {537, 300}}},
    {311, "雲海の飛魚", 3, 21, 40, Races(RACE_FLYER, RACE_AQUATIC),
     Affinities(160, 100, 200, 128, 70, 400, 66, 88, 100),
     Resistances(AilmentResistances(54, 256, 54, 128, 54, 54, 54), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{327, 160}, {570, 560}, {592, 160}, {525, 660}}},
    {312, "天秤の使徒", 3, 21, 40, Races(RACE_DIVINE, RACE_OTHER),
     Affinities(100, 100, 250, 100, 66, 500, 50, 100, 100),
     Resistances(AilmentResistances(80, 80, 0, 80, 128, 40, 80), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{56, 120}, {341, 120}, {591, 400}, {535, 500}}},
    {313, "樹人の祈祷師", 3, 21, 40, Races(RACE_HUMAN, RACE_TREE),
     Affinities(75, 100, 100, 200, 200, 400, 66, 75, 100),
     Resistances(AilmentResistances(75, 75, 75, 0, 75, 0, 75), DebuffResistances(15, 15, 15, 15, 15, 15, 15)),
     {{379, 200}, {550, 550}, {548, 550}}},
    {314, "白銀の天狼", 3, 21, 40, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(150, 100, 150, 100, 66, 500, 50, 150, 100),
     Resistances(AilmentResistances(60, 60, 60, 60, 60, 60, 60), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{380, 100}, {342, 200}, {591, 400}, {564, 640}}},
    {315, "千年樹の瘤", 3, 21, 40, Races(RACE_TREE),
     Affinities(70, 100, 100, 300, 100, 200, 70, 70, 100),
     Resistances(AilmentResistances(100, 30, 100, 30, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{357, 120}, {322, 120}, {588, 500}, {524, 800}}},
    {316, "浮遊する祭壇", 3, 21, 40, Races(RACE_INORGANIC, RACE_OTHER),
     Affinities(100, 100, 175, 100, 50, 500, 50, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 25), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{390, 200}, {585, 500}, {586, 500}}},
    {320, "梢の亡霊", 3, 22, 40, Races(RACE_GHOST),
     Affinities(100, 100, 100, 100, 100, 70, 200, 200, 100),
     Resistances(AilmentResistances(66, 66, 66, 66, 66, 66, 132), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{328, 100}, {584, 440}, {560, 720}}},
    {321, "雷角の神鹿", 3, 22, 40, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(80, 100, 200, 100, 100, 200, 80, 60, 100),
     Resistances(AilmentResistances(70, 70, 70, 70, 50, 50, 50), DebuffResistances(40, 0, 40, 0, 0, 0, 0)),
     {{378, 180}, {591, 500}, {587, 400}}},
    {322, "極光の鳳", 3, 22, 80, Races(RACE_FLYER, RACE_DIVINE, RACE_OTHER),
     Affinities(75, 75, 200, 100, 100, 1000, 75, 75, 100),
     Resistances(AilmentResistances(200, 60, 0, 60, 200, 0, 1000), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{392, 320}, {585, 320}, {586, 640}}},
    {323, "転がる宝玉", 3, 22, 40, Races(RACE_INORGANIC),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(64, 64, 64, 64, 64, 64, 32), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{530, 760}}},
    {330, "双葉の魔樹", 3, 23, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(75, 66, 100, 150, 100, 150, 100, 75, 100),
     Resistances(AilmentResistances(60, 60, 60, 60, 60, 60, 60), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{335, 200}, {365, 60}, {588, 560}, {536, 760}}},
    {331, "三葉の魔樹", 3, 23, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(75, 66, 100, 150, 100, 150, 100, 75, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(60, 60, 60, 60, 60, 60, 60)),
     {{324, 200}, {365, 60}, {591, 600}, {524, 800}}},
    {332, "天翼の射手", 3, 23, 40, Races(RACE_HUMAN, RACE_FLYER, RACE_DIVINE),
     Affinities(200, 50, 100, 100, 100, 200, 66, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 20, 20, 20), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{400, 128}, {586, 640}, {592, 240}}},
    {333, "古鱗の地竜", 3, 23, 80, Races(RACE_DRAGON),
     Affinities(100, 60, 100, 100, 100, 200, 80, 150, 100),
     Resistances(AilmentResistances(50, 0, 0, 0, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{397, 280}, {586, 720}, {576, 660}}},
    {334, "銀翼の機鳥", 3, 23, 0, Races(RACE_FLYER, RACE_INORGANIC),
     Affinities(100, 50, 100, 100, 70, 500, 100, 100, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 200, 200, 200), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{388, 350}, {586, 400}, {540, 1000}, {592, 600}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of those turns and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {300, SCRIPT_FIRST_TURN, {{99, 20105, PICK_FIRST_BIASED, 7}},
     {{29, 10000, PICK_FIRST_BIASED},
      {54, 20097, PICK_FIRST_BIASED},
      {79, 20046, PICK_FIRST_BIASED},
      {89, 20028, PICK_FIRST_BIASED},
      {99, 20033, PICK_FIRST_BIASED}}},
    {301, SCRIPT_ODD_TURNS, {{99, 20045, AT_SELF, 30}},
     {{19, 20072, PICK_FIRST_BIASED, 10},
      {39, 20073, PICK_FIRST_BIASED, 10},
      {59, 20078, PICK_FIRST_BIASED},
      {79, 20061, PICK_FIRST_BIASED},
      {99, 20071, PICK_FIRST_BIASED}}},
    {305, SCRIPT_COUNTS_TURNS,
     {{59, 10000, PICK_FIRST_BIASED},
      {69, 20090, PICK_FIRST_BIASED},
      {79, 20101, PICK_FIRST_BIASED},
      {89, 20043, PICK_FIRST_BIASED},
      {99, 20085, PICK_FIRST_BIASED}}},
    {306, SCRIPT_ODD_TURNS, {{99, 10060, AT_SELF}}, {{99, 20134, PICK_FIRST_BIASED}}},
    {310, SCRIPT_COUNTS_TURNS,
     {{32, 10000, PICK_FIRST_BIASED}, {65, 20090, PICK_FIRST_BIASED}, {99, 20078, PICK_FIRST_BIASED}}},
    {311, SCRIPT_COUNTS_TURNS,
     {{19, 10000, PICK_FIRST_BIASED}, {69, 20076, PICK_FIRST_BIASED, 33}, {99, 20036, PICK_FIRST_BIASED, 2}}},
    {312, SCRIPT_COUNTS_TURNS,
     {{9, 10000, PICK_FIRST_BIASED}, {39, 20178, AT_SELF, 50}, {64, 20055, PICK_EVEN}, {99, 20020, PICK_EVEN, 11}}},
    {313, SCRIPT_COUNTS_TURNS,
     {{32, 20018, PICK_EVEN}, {65, 20020, PICK_EVEN}, {83, 20019, PICK_EVEN}, {99, 20021, PICK_EVEN}}},
    {314, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20046, PICK_FIRST_BIASED}}},
    {316, SCRIPT_FIRST_TURN, {{99, 20180, AT_SELF, 100}}, {{49, 20110, PICK_EVEN}, {99, 20108, PICK_EVEN}}},
    {320, SCRIPT_COUNTS_TURNS,
     {{32, 20023, PICK_FIRST_BIASED}, {65, 20065, PICK_FIRST_BIASED}, {99, 20107, PICK_FIRST_BIASED, 11}}},
    {321, SCRIPT_COUNTS_TURNS,
     {{19, 10000, PICK_FIRST_BIASED}, {59, 20039, PICK_FIRST_BIASED}, {99, 20060, PICK_FIRST_BIASED}}},
    {322, SCRIPT_COUNTS_TURNS,
     {{24, 20157, PICK_FIRST_BIASED}, {49, 20156, PICK_FIRST_BIASED}, {74, 20169, AT_SELF}, {99, 20092, PICK_EVEN}}},
    {332, SCRIPT_COUNTS_TURNS, {{99, 20010, PICK_FIRST_BIASED}}},
    {333, SCRIPT_COUNTS_TURNS,
     {{32, 10000, PICK_FIRST_BIASED}, {65, 20028, PICK_FIRST_BIASED}, {99, 20076, PICK_FIRST_BIASED}}},
};

// 330 and 331: while no guard is up, a second draw below guardBelow raises
// it (guard at itself); otherwise the guard drops and r picks from the table.
void GuardOrDraw(CUnit& u, int guardBelow, int guard, std::initializer_list<Choice> table) {
    // BeginTurn is called here on behalf of both scripts, which therefore must not call it
    // themselves, or one turn would be begun twice. Its draw t.r is kept for the table at the end
    // and is not used for the guard.
    const Turn t = BeginTurn(u);
    // The order of the two conditions matters: while the mark is 1 the && stops early and no
    // second draw is made. With guardBelow 33, a draw of 32 raises the guard and 33 does not. The
    // draw is separate from t.r so that the table keeps its proportions. If t.r were tested
    // instead, a guardBelow of 66 would use up r from 0 to 65, and the rows ending at 19, 39 and
    // 59 could not come up on a turn without the mark.
    if (u.aiMemory[10] == 0 && RandomInt(99) < guardBelow) {
        Act(u, guard, AT_SELF);
        // The mark lasts until the next call, where it blocks the guard draw and sends the turn to
        // the table. So two guards never come in a row: guard, table action, and only then a new
        // chance to guard.
        u.aiMemory[10] = 1;
        // Leaving here is what keeps the mark. Falling through would clear it at once and also
        // choose a second action from the table in the same turn.
        return;
    }
    // This is reached in two cases: the mark was 1 and is now used up, or it was 0 and the draw
    // failed, when the write changes nothing. After it the next call may draw for the guard again.
    u.aiMemory[10] = 0;
    // The first draw decides, by the highest-r bounds. For 330, r = 45 is past 19 and 39 and falls
    // under 59, giving 20065 at level 81. The bounds of a table passed in should rise and reach
    // 99, since the guard test takes no values of r away.
    ActByDraw(u, t.r, table);
}

}  // namespace
}  // namespace ids_300_334

// The steps go from the most binding to the least: a series step that reports true ends the turn,
// then the low-HP reaction, then the ordinary draw. BeginTurn stands ahead of them all, so turns
// spent on a series are begun like the others. The low-HP step passes index 10 to Once, so that
// aiMemory index should not be reused in this script. It then aims 10060 at itself and sets
// aiMemory[20] to 1, which the method never reads by that index itself. Each early return prevents
// a second action in one turn.
template <>
void CUpperFloorEnemy<302>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (SeriesStep(*this, 1, 1)) return;
    if (Once(*this, 10, HpBelow(*this, 50))) {
        Act(*this, 10060, AT_SELF);
        aiMemory[20] = 1;
        return;
    }
    // The draw is split into four equal bands of 25 values: 0-24, 25-49, 50-74 and 75-99. For
    // example r = 50 gives 20059. Only turns that neither earlier step has claimed get here.
    ActByDraw(*this, t.r,
              {{24, 10000, PICK_FIRST_BIASED},
               {49, 20013, PICK_FIRST_BIASED},
               {74, 20059, PICK_FIRST_BIASED},
               {99, 20133, PICK_FIRST_BIASED}});
}

// The script depends on the turn number alone; t.r is drawn but not read. Turns 1 and 5 use 20041
// on one biased pick, the others 20014 with PICK_EVEN. The test names two single turns rather than
// a cycle, so turn 9 gets 20014 like turn 8. Returning the result of Act from a void method is
// legal because Act returns void, and it saves a separate return.
template <>
void CUpperFloorEnemy<303>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn == 1 || t.turn == 5) return Act(*this, 20041, PICK_FIRST_BIASED);
    Act(*this, 20014, PICK_EVEN);
}

// Odd and even turns are two separate scripts. On odd turns the enemy aims 20053 at itself and
// pays for it in DEF and MND, and the draw is ignored; on even turns the draw picks an action and
// the statistics are left alone. The loss is written straight into stats and nothing in this
// method gives it back, so the enemy gets softer the longer the battle lasts.
template <>
void CUpperFloorEnemy<304>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn % 2 == 1) {
        Act(*this, 20053, AT_SELF);
        // Both statistics lose 5000 on each odd turn and stop at 5000. From the 36000 in the data
        // row, if nothing else changes them, they go to 31000 on turn 1, 26000 on turn 3 and 6000
        // on turn 11; turn 13 would give 1000 and is set to 5000, where they stay.
        for (int k : {STAT_DEF, STAT_MND}) {
            stats[k] -= 5000;
            // The limit is applied after the subtraction, so it also works upwards: a value that
            // something else had already pushed below 5000 is raised to 5000 here. It keeps the
            // repeated loss from reaching zero or a negative number.
            if (stats[k] < 5000) stats[k] = 5000;
        }
        return;
    }
    // The bands are not equal: the first five cover 16 values each (0-15, 16-31, 32-47, 48-63,
    // 64-79) and the last, 10000, covers 20 (80-99). When one bound moves, the band after it
    // changes size too.
    ActByDraw(*this, t.r,
              {{15, 20093, PICK_FIRST_BIASED},
               {31, 20036, PICK_FIRST_BIASED},
               {47, 20096, PICK_EVEN},
               {63, 20011, PICK_EVEN},
               {79, 20062, PICK_EVEN},
               {99, 10000, PICK_FIRST_BIASED}});
}

// Odd turns always use 20045 on itself at level 100 and return before the mark is looked at, so a
// mark set on an even turn survives the odd turn after it. With r = 70 on turn 2 the enemy uses
// 10060 and sets the mark, turn 3 is 20045, and turn 4 is 20179 whatever r is. Turn 6 is then the
// first that can set the mark again.
template <>
void CUpperFloorEnemy<315>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 100);
    // The mark is tested before r. The other way round, a draw of 66 or more on the follow-up turn
    // would repeat 10060 and put 20179 off for another two turns, possibly many times over.
    if (aiMemory[10] != 0) {
        Act(*this, 20179, PICK_FIRST_BIASED);
        // Clearing the mark makes 20179 a single follow-up; left at 1, it would be repeated on
        // each later even turn and the draw below would not be reached again.
        aiMemory[10] = 0;
        return;
    }
    // This takes the top 34 values, 66 to 99, out of the draw. The threshold and the last bound of
    // the table below belong together: raising it to 80 alone would leave r from 66 to 79 with no
    // entry in the table.
    if (t.r >= 66) {
        Act(*this, 10060, AT_SELF);
        aiMemory[10] = 1;
        return;
    }
    // The table may stop at 65 because larger draws have already returned. It holds two equal
    // halves, 0-32 for 20031 and 33-65 for 20036.
    ActByDraw(*this, t.r, {{32, 20031, PICK_FIRST_BIASED}, {65, 20036, PICK_FIRST_BIASED}});
}

// EscapesBelow is asked first, and when it reports true the turn is over, so no attack is chosen
// on top of it. Otherwise r from 0 to 65 gives 20181 and r from 66 to 99 gives 10000, about two to
// one. The turn is begun before the escape test, so it is begun in either case.
template <>
void CUpperFloorEnemy<323>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (EscapesBelow(*this, 60)) return;
    ActByDraw(*this, t.r, {{65, 20181, PICK_FIRST_BIASED}, {99, 10000, PICK_FIRST_BIASED}});
}

// Only the numbers live here; the order of play is in GuardOrDraw, which also begins the turn. The
// guard is 20071, raised by a draw below 33, and the table has five equal bands of 20 values, each
// at level 81. The call needs the ids_300_334 prefix because this specialization has to be written
// outside that namespace.
template <>
void CUpperFloorEnemy<330>::ChooseAction() {
    ids_300_334::GuardOrDraw(*this, 33, 20071,
                             {{19, 20063, PICK_FIRST_BIASED, 81},
                              {39, 20064, PICK_FIRST_BIASED, 81},
                              {59, 20065, PICK_FIRST_BIASED, 81},
                              {79, 20066, PICK_FIRST_BIASED, 81},
                              {99, 20067, PICK_FIRST_BIASED, 81}});
}

// It shares its flow with 330 but guards twice as readily, with 66 against 33, and with 20104. The
// levels differ by row: 21 for the first, 81 for the next two, 61 for the fourth, and none for
// 20036, which gets the default level. They shouldn't be evened out to match the table of 330.
template <>
void CUpperFloorEnemy<331>::ChooseAction() {
    ids_300_334::GuardOrDraw(*this, 66, 20104,
                             {{19, 20068, PICK_FIRST_BIASED, 21},
                              {39, 20069, PICK_FIRST_BIASED, 81},
                              {59, 20070, PICK_FIRST_BIASED, 81},
                              {79, 20031, PICK_FIRST_BIASED, 61},
                              {99, 20036, PICK_FIRST_BIASED}});
}

// There is no choice here: each turn uses 20011, so both the turn and the draw that BeginTurn
// returns are dropped, though the call is still made to begin the turn. GrowStat on MAG comes
// before Act, so its effect is already in place when the action is issued; swapping the two would
// make each action run on the value of the turn before.
template <>
void CUpperFloorEnemy<334>::ChooseAction() {
    BeginTurn(*this);
    GrowStat(*this, STAT_MAG, 5, 100);
    Act(*this, 20011, PICK_FIRST_BIASED);
}

namespace ids_300_334 {
namespace {

// All 23 ids are listed, whether their script is a data row or code. Fifteen have a row in
// kScripts; the other eight, 302, 303, 304, 315, 323, 330, 331 and 334, have a ChooseAction
// specialization above. An id should have one or the other. The table comes after those
// specializations because naming NewUpperFloorEnemy<302> and the rest here can instantiate the
// classes, and a specialization declared later than that would be an error.
constexpr EnemyClass kClasses[] = {
    {300, NewUpperFloorEnemy<300>}, {301, NewUpperFloorEnemy<301>}, {302, NewUpperFloorEnemy<302>},
    {303, NewUpperFloorEnemy<303>}, {304, NewUpperFloorEnemy<304>}, {305, NewUpperFloorEnemy<305>},
    {306, NewUpperFloorEnemy<306>}, {310, NewUpperFloorEnemy<310>}, {311, NewUpperFloorEnemy<311>},
    {312, NewUpperFloorEnemy<312>}, {313, NewUpperFloorEnemy<313>}, {314, NewUpperFloorEnemy<314>},
    {315, NewUpperFloorEnemy<315>}, {316, NewUpperFloorEnemy<316>}, {320, NewUpperFloorEnemy<320>},
    {321, NewUpperFloorEnemy<321>}, {322, NewUpperFloorEnemy<322>}, {323, NewUpperFloorEnemy<323>},
    {330, NewUpperFloorEnemy<330>}, {331, NewUpperFloorEnemy<331>}, {332, NewUpperFloorEnemy<332>},
    {333, NewUpperFloorEnemy<333>}, {334, NewUpperFloorEnemy<334>},
};

}  // namespace
}  // namespace ids_300_334

// The definition is qualified so that it matches the declaration in upper_floors rather than
// creating a global function of the same name. The ids are 300-306, 310-316, 320-323 and 330-334,
// with no rows for the numbers between.
const EnemyFamily& upper_floors::Enemies300To334() {
    using namespace ids_300_334;
    // The lengths are 32, 23, 15 and 23, taken from the arrays themselves. The values are matched
    // by position, and several have the same type, so swapping two int lengths would compile
    // without complaint and describe the wrong number of rows. Keep each length next to its own
    // table.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // The static family outlives the call, so the reference can be kept for the whole run, and
    // repeated calls give the same object without building it again.
    return family;
}
