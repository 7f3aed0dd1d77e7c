// Floor enemies 180-208, the enemies of floors 8 to 12: their statistics sets by
// variant, their fixed data (picture, shadow, races, affinities, resistances,
// drops) and their action scripts.
#include <iterator>

#include "enemies/floor01_19/floor_enemy.h"

using namespace floor_enemies;

namespace ids_180_208 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr FloorEnemyStats kStats[] = {
    {180, UpTo(1), 30, 1280, 480, 320, 732, 1796, 110, 20, 100, 82, 44},
    {181, UpTo(1), 30, 3400, 800, 1660, 322, 1660, 98, 0, 120, 106, 42},
    {181, Is(2), 33, 4120, 880, 1880, 322, 1880, 100, 0, 120, 116, 48},
    {181, Is(10), 116, 45400, 12000, 30000, 1200, 30000, 380, 0, 120, 2550, 720},
    {182, UpTo(1), 31, 1944, 600, 600, 600, 1800, 120, 0, 100, 110, 40},
    {183, UpTo(1), 27, 5966, 1550, 240, 100, 240, 130, 4, 112, 320, 128},
    {184, UpTo(10), 124, 37500, 1000, 15000, 6000, 15000, 530, 0, 100, 2700, 1000},
    {185, UpTo(10), 124, 55500, 9000, 45000, 24000, 45000, 355, 0, 100, 2820, 900},
    {190, UpTo(1), 33, 2200, 400, 652, 600, 652, 121, 4, 112, 124, 38},
    {191, UpTo(1), 34, 2999, 240, 400, 820, 4800, 105, 0, 100, 134, 50},
    {191, Is(10), 124, 43999, 2400, 24000, 13600, 1600000, 420, 0, 100, 2920, 1120},
    {192, UpTo(1), 35, 4432, 700, 1200, 700, 1200, 92, 8, 110, 134, 50},
    {192, Is(10), 122, 73200, 9000, 16000, 9000, 64000, 250, 8, 150, 2666, 1044},
    {193, UpTo(1), 40, 5240, 888, 1600, 888, 1600, 138, 24, 124, 600, 150},
    {194, UpTo(10), 120, 20000, 20000, 1000000, 100, 1000000, 200, 1, 100, 2888, 999},
    {195, UpTo(10), 119, 158800, 8800, 100, 10800, 100, 299, 1, 100, 2600, 800},
    {200, UpTo(1), 38, 3800, 1200, 2400, 1200, 2400, 125, 6, 124, 188, 50},
    {200, Is(2), 43, 5000, 1412, 3000, 1412, 3000, 130, 6, 124, 234, 58},
    {201, UpTo(1), 38, 10880, 1054, 300, 10, 300, 112, 10, 100, 200, 40},
    {201, Is(2), 46, 18880, 1354, 800, 10, 800, 122, 10, 100, 270, 56},
    {201, Is(10), 107, 98800, 8000, 1600, 10, 1600, 400, 10, 90, 1860, 626},
    {202, UpTo(1), 39, 5250, 160, 400, 1100, 4000, 118, 10, 100, 210, 62},
    {202, Is(2), 44, 5950, 160, 1000, 1360, 4400, 126, 10, 100, 250, 62},
    {203, UpTo(1), 39, 2899, 1244, 5000, 1044, 1800, 76, 0, 100, 226, 60},
    {203, Is(2), 45, 3899, 1544, 7000, 1244, 2400, 80, 0, 112, 288, 70},
    {204, UpTo(1), 40, 5288, 1280, 1200, 1000, 1800, 120, 32, 100, 156, 70},
    {204, Is(10), 111, 40000, 11000, 12000, 11000, 36000, 386, 32, 100, 2220, 780},
    {205, UpTo(1), 41, 3088, 800, 3600, 200, 100, 150, 8, 88, 250, 60},
    {205, Is(10), 110, 41200, 9000, 50000, 100, 10000, 496, 8, 88, 2000, 660},
    {206, UpTo(1), 45, 7860, 1110, 4800, 1110, 4800, 180, 8, 100, 240, 600},
    {207, UpTo(10), 113, 16480, 100, 200000, 12800, 64000, 272, 1, 140, 2200, 1200},
    {208, UpTo(10), 114, 55800, 16600, 100000, 100, 25000, 340, 10, 110, 2320, 800},
};

// id, name, picture folder and group, shadow, races,
//  affinities (others 100), resistances as runs of stats 19-32, drops (item, rate)
const FloorEnemyTraits kTraits[] = {
    {180, "幽蛾", 1, 7, 30, Races(RACE_GHOST, RACE_FLYER, RACE_INSECT),
     {{ELEMENT_WIND, 50}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 250}, {ELEMENT_PHYSICAL, 50}},
     {{19, 22, 0}, {23, 24, 50}, {25, 25, 100}, {26, 32, 0}},
     {{565, 600}, {549, 400}, {567, 600}, {264, 120}, {577, 400}}},
    {181, "蔦獣", 1, 7, 50, Races(RACE_MONSTER, RACE_TREE),
     {{ELEMENT_FIRE, 80}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 60}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 200}},
     {{19, 20, 0}, {21, 21, 100}, {22, 22, 0}, {23, 23, 100}, {24, 25, 0}, {26, 26, 70}, {27, 27, 0}, {28, 28, 70}, {29, 32, 0}},
     {{246, 110}, {202, 100}, {557, 500}}},
    {182, "森の呪術師", 1, 7, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_TREE),
     {{ELEMENT_FIRE, 66}, {ELEMENT_NATURE, 250}, {ELEMENT_SPIRIT, 250}, {ELEMENT_DARK, 66}},
     {{19, 20, 0}, {21, 22, 40}, {23, 23, 0}, {24, 24, 40}, {25, 26, 0}, {27, 27, 50}, {28, 28, 0}, {29, 30, 50}, {31, 32, 0}},
     {{243, 120}, {502, 500}, {507, 500}}},
    {183, "女王羽蟻", 1, 7, 30, Races(RACE_INSECT, RACE_OTHER),
     {{ELEMENT_COLD, 50}, {ELEMENT_WIND, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 200}},
     {{19, 19, 0}, {20, 24, 50}, {25, 25, 100}, {26, 32, 60}},
     {{267, 100}, {512, 1200}, {519, 400}}},
    {184, "暁の凶鳥", 2, 7, 40, Races(RACE_FLYER, RACE_OTHER),
     {{ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 50}},
     {{19, 20, 100}, {21, 21, 50}, {22, 22, 0}, {23, 24, 100}, {25, 27, 50}, {28, 28, 0}, {29, 32, 50}},
     {{307, 150}, {538, 350}}},
    {185, "亡霊樹", 2, 7, 50, Races(RACE_GHOST, RACE_TREE),
     {{ELEMENT_FIRE, 50}, {ELEMENT_COLD, 50}, {ELEMENT_NATURE, 400}},
     {{19, 19, 0}, {20, 27, 50}, {28, 28, 0}, {29, 32, 50}},
     {{308, 120}, {546, 400}, {560, 400}}},
    {190, "角樹", 1, 7, 50, Races(RACE_TREE, RACE_ONI),
     {{ELEMENT_COLD, 50}, {ELEMENT_WIND, 200}, {ELEMENT_NATURE, 300}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 300}, {ELEMENT_PHYSICAL, 140}},
     {{19, 20, 120}, {21, 21, 0}, {22, 24, 120}, {25, 25, 40}, {26, 32, 0}},
     {{241, 100}, {250, 100}, {514, 400}, {543, 450}}},
    // its picture file bears the name of enemy 105
    {191, "葉の巫女", 1, 7, 50, Races(RACE_HUMAN, RACE_TREE, RACE_DIVINE),
     {{ELEMENT_FIRE, 66}, {ELEMENT_COLD, 200}, {ELEMENT_NATURE, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 300}},
     {{19, 20, 50}, {21, 21, 20}, {22, 27, 0}, {28, 32, 80}},
     {{223, 100}, {519, 320}, {526, 240}, {508, 320}}, "葉切り蜂"},
    {192, "大蔦獣", 1, 7, 50, Races(RACE_MONSTER, RACE_TREE),
     {{ELEMENT_FIRE, 80}, {ELEMENT_WIND, 40}, {ELEMENT_NATURE, 200}, {ELEMENT_MYSTIC, 200}, {ELEMENT_SPIRIT, 50}, {ELEMENT_DARK, 200}},
     {{19, 19, 40}, {20, 20, 200}, {21, 21, 0}, {22, 22, 40}, {23, 23, 0}, {24, 32, 40}},
     {{232, 120}, {545, 800}, {503, 200}, {549, 500}}},
    {193, "樹海の賢者", 1, 7, 40, Races(RACE_HUMAN, RACE_TREE),
     {{ELEMENT_FIRE, 66}, {ELEMENT_COLD, 500}, {ELEMENT_WIND, 66}, {ELEMENT_NATURE, 500}, {ELEMENT_MYSTIC, 500}, {ELEMENT_SPIRIT, 500}, {ELEMENT_DARK, 500}},
     {{19, 19, 100}, {20, 22, 50}, {23, 23, 0}, {24, 24, 100}, {25, 25, 70}, {26, 32, 0}},
     {{268, 240}, {508, 1440}, {514, 480}}},
    {194, "石化樹", 2, 7, 40, Races(RACE_TREE, RACE_INORGANIC),
     {{ELEMENT_FIRE, 25}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 500}, {ELEMENT_DARK, 50}, {ELEMENT_PHYSICAL, 500}},
     {{19, 19, 0}, {20, 21, 100}, {22, 22, 0}, {23, 25, 100}, {26, 32, 0}},
     {{287, 240}, {505, 240}, {515, 360}}},
    {195, "樹鬼王", 2, 7, 40, Races(RACE_TREE, RACE_ONI),
     {{ELEMENT_FIRE, 25}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 500}, {ELEMENT_DARK, 50}, {ELEMENT_PHYSICAL, 500}},
     {{19, 19, 0}, {20, 21, 100}, {22, 22, 0}, {23, 25, 100}, {26, 32, 0}},
     {{294, 80}, {529, 600}, {512, 400}}},
    {200, "洞の目玉", 1, 10, 70, Races(RACE_OTHER),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 70}, {ELEMENT_NATURE, 50}},
     {{19, 19, 100}, {20, 22, 50}, {23, 24, 0}, {25, 25, 70}, {26, 32, 0}},
     {{257, 160}, {543, 500}, {544, 120}, {579, 500}}},
    {201, "風切り鼬", 1, 10, 40, Races(RACE_BEAST, RACE_FLYER),
     {{ELEMENT_WIND, 200}, {ELEMENT_NATURE, 66}, {ELEMENT_MYSTIC, 200}, {ELEMENT_PHYSICAL, 66}},
     {{19, 24, 0}, {25, 25, 40}, {26, 32, 0}},
     {{203, 120}, {563, 400}, {565, 400}, {503, 400}}},
    {202, "光の石像", 1, 10, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     {{ELEMENT_WIND, 500}, {ELEMENT_NATURE, 50}, {ELEMENT_MYSTIC, 70}, {ELEMENT_PHYSICAL, 150}},
     {{19, 19, 100}, {20, 20, 50}, {21, 21, 0}, {22, 22, 50}, {23, 23, 100}, {24, 24, 0}, {25, 25, 30}, {26, 27, 0}, {28, 29, 100}, {30, 32, 0}},
     {{211, 100}, {527, 320}, {502, 500}, {544, 500}}},
    {203, "大顎虫", 1, 10, 80, Races(RACE_INSECT),
     {{ELEMENT_FIRE, 200}, {ELEMENT_WIND, 300}, {ELEMENT_NATURE, 66}, {ELEMENT_SPIRIT, 70}},
     {{19, 21, 50}, {22, 32, 0}},
     {{262, 100}, {554, 100}, {567, 600}, {571, 500}}},
    {204, "夜翼", 1, 10, 40, Races(RACE_MONSTER, RACE_FLYER),
     {{ELEMENT_COLD, 60}, {ELEMENT_SPIRIT, 60}, {ELEMENT_DARK, 200}},
     {{19, 22, 0}, {23, 24, 100}, {25, 25, 50}, {26, 27, 0}, {28, 29, 50}, {30, 30, 100}, {31, 32, 0}},
     {{269, 100}, {525, 400}, {573, 400}, {557, 500}}},
    {205, "水晶蟹", 1, 10, 50, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_FIRE, 150}, {ELEMENT_COLD, 150}, {ELEMENT_WIND, 50}, {ELEMENT_NATURE, 50}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 100}, {20, 22, 40}, {23, 27, 0}, {28, 28, 50}, {29, 32, 0}},
     {{263, 100}, {503, 320}, {544, 320}, {553, 600}}},
    {206, "宝櫃擬き", 1, 10, 50, Races(RACE_INORGANIC, RACE_OTHER),
     {{ELEMENT_FIRE, 200}, {ELEMENT_COLD, 70}, {ELEMENT_NATURE, 50}},
     {{19, 19, 100}, {20, 22, 50}, {23, 24, 0}, {25, 25, 70}, {26, 32, 0}},
     {{3, 100}, {512, 1200}, {515, 2000}}},
    {207, "深淵の殻", 2, 10, 50, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_WIND, 200}, {ELEMENT_MYSTIC, 200}, {ELEMENT_DARK, 50}, {ELEMENT_PHYSICAL, 50}},
     {{19, 19, 100}, {20, 20, 0}, {21, 21, 100}, {22, 24, 0}, {25, 26, 100}, {27, 27, 0}, {28, 28, 100}, {29, 29, 0}, {30, 30, 100}, {31, 32, 0}},
     {{303, 100}, {537, 350}, {523, 700}}},
    {208, "鋼の大蟹", 2, 10, 66, Races(RACE_AQUATIC, RACE_INORGANIC),
     {{ELEMENT_WIND, 300}, {ELEMENT_NATURE, 50}, {ELEMENT_SPIRIT, 50}, {ELEMENT_PHYSICAL, 200}},
     {{19, 19, 0}, {20, 20, 80}, {21, 21, 0}, {22, 22, 80}, {23, 24, 0}, {25, 25, 40}, {26, 32, 0}},
     {{304, 128}, {518, 500}, {504, 300}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of that turn and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {180, SCRIPT_COUNTS_TURNS, {{32, 20091, PICK_EVEN}, {65, 20074, PICK_EVEN}, {99, 20075, PICK_FIRST_BIASED}}},
    {181, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED},
                                {74, 20076, PICK_FIRST_BIASED},
                                {99, 20047, PICK_FIRST_BIASED}}},
    {182, SCRIPT_COUNTS_TURNS, {{19, 20016, PICK_EVEN},
                                {69, 20017, PICK_FIRST_BIASED},
                                {84, 20072, PICK_FIRST_BIASED},
                                {99, 20073, PICK_FIRST_BIASED}}},
    {183, SCRIPT_FIRST_TURN, {{99, 20041, PICK_FIRST_BIASED}},
                             {{49, 10000, PICK_FIRST_BIASED}, {99, 20081, PICK_FIRST_BIASED}}},
    {184, SCRIPT_COUNTS_TURNS, {{99, 1330, PICK_FIRST_BIASED}}},
    {185, SCRIPT_COUNTS_TURNS, {{29, 20101, PICK_EVEN}, {79, 20016, PICK_EVEN}, {99, 20109, AT_SELF}}},
    {190, SCRIPT_ODD_TURNS, {{99, 20077, PICK_FIRST_BIASED}},
                            {{65, 20016, PICK_EVEN}, {99, 20033, PICK_FIRST_BIASED}}},
    {191, SCRIPT_COUNTS_TURNS, {{24, 20016, PICK_FIRST_BIASED},
                                {49, 20017, PICK_FIRST_BIASED},
                                {79, 20041, PICK_FIRST_BIASED},
                                {99, 20091, PICK_FIRST_BIASED}}},
    {192, SCRIPT_COUNTS_TURNS, {{49, 20028, PICK_FIRST_BIASED, 10}, {99, 20036, PICK_FIRST_BIASED, 10}}},
    {193, SCRIPT_COUNTS_TURNS, {{59, 20009, PICK_FIRST_BIASED}, {99, 20017, PICK_FIRST_BIASED}}},
    {194, SCRIPT_COUNTS_TURNS, {{99, 20000, PICK_FIRST_BIASED}}},
    {195, SCRIPT_ODD_TURNS, {{99, 20045, AT_SELF, 50}},
                            {{59, 20048, PICK_FIRST_BIASED}, {99, 20017, PICK_FIRST_BIASED}}},
    {200, SCRIPT_COUNTS_TURNS, {{65, 10000, PICK_FIRST_BIASED}, {99, 20082, AT_SELF}}},
    {202, SCRIPT_COUNTS_TURNS, {{99, 20014, PICK_EVEN}}},
    {203, SCRIPT_COUNTS_TURNS, {{39, 20042, PICK_FIRST_BIASED}, {99, 20084, PICK_FIRST_BIASED}}},
    {204, SCRIPT_COUNTS_TURNS, {{99, 20089, PICK_EVEN}}},
    {205, SCRIPT_COUNTS_TURNS, {{32, 20046, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}},
    {206, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED},
                                {65, 20084, PICK_FIRST_BIASED},
                                {99, 10071, PICK_FIRST_BIASED}}},
    {207, SCRIPT_COUNTS_TURNS, {{59, 20015, PICK_FIRST_BIASED}, {99, 20060, PICK_FIRST_BIASED}}},
    {208, SCRIPT_COUNTS_TURNS, {{19, 20082, AT_SELF},
                                {59, 20009, PICK_FIRST_BIASED},
                                {99, 20086, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace ids_180_208

// The scripts that change with the turn or the battle.

template <>
void CFloorEnemy<201>::ChooseAction() {
    // The evasion changes when the choice is made, not when the action lands.
    const int64_t turn = CountTurn(*this);
    // The drawn value is dropped, because the branch below looks at the parity of the turn alone:
    // the same turn gives the same action whatever the draw was. The call still makes one draw for
    // each choice, as a script that picks by r does. If the draws come from a shared sequence,
    // taking this call out would shift the results of the draws that follow it.
    DrawR();
    // Enemy 201 alternates between two steps. Turn 1 gives 1 % 2 == 1, so it acts on itself and
    // its evasion goes up; turn 2 gives 0, so it acts on a picked target and its evasion comes
    // down; turn 3 is like turn 1. The SCRIPT_ODD_TURNS kind in kScripts makes the same split
    // between turns, but its rows hold just actions, targets and levels, with no place for a
    // change to a statistic. That is why 201 has this method and no row in kScripts.
    if (turn % 2 == 1) {
        // The action of the odd turns is aimed at the enemy itself, so no opponent is picked on
        // these turns. It belongs with the evasion set on the next line: the two must stay in the
        // same branch, or the raised evasion would go with the wrong action.
        Act(*this, 20087, AT_SELF);
        // The value is assigned, not added, so it doesn't build up over a long battle: turns 1, 3
        // and 5 each leave exactly 128. Nothing in this method counts down to the end of the
        // effect. The 128 stays until a later choice on an even turn writes 10 over it, so it
        // covers whatever happens between the two choices.
        stats[STAT_EVA] = 128;
    } else {
        // Even turns come here, and so would any turn number that does not leave a remainder of 1.
        // The target is picked with PICK_FIRST_BIASED, unlike the odd turns, which stay on the
        // enemy itself. As evasion drops in this same branch, the enemy is easier to hit from the
        // moment it chooses this action until its next odd turn.
        Act(*this, 20088, PICK_FIRST_BIASED);
        // The 10 is the EVA column of kStats for enemy 201, the same in its three rows: UpTo(1),
        // Is(2) and Is(10). One literal can therefore serve each variant. If a row gets another
        // evasion, this line has to follow, or the enemy would begin the battle with one value and
        // fall back to a different one after its first even turn. The write also replaces any
        // other change made to this statistic in the meantime.
        stats[STAT_EVA] = 10;
    }
}

namespace ids_180_208 {
namespace {

// Ties each id to the function that makes its object. The id is written twice in a row, as a
// number and as the template argument, and nothing checks that they agree: {203,
// NewFloorEnemy<204>} would compile and give 203 the class of 204. The table has to come after the
// specialisation of CFloorEnemy<201>::ChooseAction, since C++ wants an explicit specialisation
// declared before the first use that would instantiate the general one. That specialisation can't
// move into ids_180_208, which doesn't enclose the template, so the namespace is closed before it
// and opened again here.
constexpr FloorEnemyClass kClasses[] = {
    {180, NewFloorEnemy<180>}, {181, NewFloorEnemy<181>}, {182, NewFloorEnemy<182>},
    {183, NewFloorEnemy<183>}, {184, NewFloorEnemy<184>}, {185, NewFloorEnemy<185>},
    {190, NewFloorEnemy<190>}, {191, NewFloorEnemy<191>}, {192, NewFloorEnemy<192>},
    {193, NewFloorEnemy<193>}, {194, NewFloorEnemy<194>}, {195, NewFloorEnemy<195>},
    {200, NewFloorEnemy<200>}, {201, NewFloorEnemy<201>}, {202, NewFloorEnemy<202>},
    {203, NewFloorEnemy<203>}, {204, NewFloorEnemy<204>}, {205, NewFloorEnemy<205>},
    {206, NewFloorEnemy<206>}, {207, NewFloorEnemy<207>}, {208, NewFloorEnemy<208>},
};

}  // namespace
}  // namespace ids_180_208

// Hands out the four tables of this id range as one object. The 21 ids in kTraits are the same 21
// as in kClasses, and each has at least one row in kStats. kScripts has 20 rows, as 201 chooses
// its action in code. A new enemy here needs its rows in kStats, kTraits and kClasses, and then
// either a row in kScripts or a ChooseAction of its own. The qualified name works only while the
// function is declared in floor_enemies, so a new name has to change in the declaration too.
const FloorEnemyFamily& floor_enemies::Enemies180To208() {
    using namespace ids_180_208;
    // The initialiser goes by position: each table is followed by its own row count, in the order
    // statistics, traits, scripts, classes. std::size takes the count from the array itself, so a
    // row added to a table is counted with no other edit; for example kStats gives 32 and kScripts
    // 20 as they stand. The casts turn the size_t results into int. Being a local static, the
    // object is built once, on the first call, and from C++11 on that is guarded when several
    // threads arrive together.
    static const FloorEnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                            kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // The reference stays valid after the return because family is static, not an ordinary local.
    // Later calls give the same object, so a caller may keep the reference or compare addresses.
    // The tables it was built from are at namespace scope and live as long as the program runs.
    return family;
}
