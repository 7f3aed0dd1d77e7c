// The roster shadows of characters 30-56 (ids 2030-2056) and the two extra
// shadows that the shadow of roster character 44 calls (2060, 2061, with the
// names and pictures of the shadows of characters 12 and 35): their
// statistics, fixed data and action scripts. None of them drops an item.
#include <iterator>

#include "battle/battle.h"
#include "enemies/shadows/shadows_names.h"
#include "enemies/shadows/shadows_scripts.h"
#include "enemies/shadows/shadows_set.h"
#include "platform/platform.h"

using namespace shadows;

namespace shadow_rows_30_61 {
namespace {

// id, variants (0 and 1), level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {2030, UpTo(1), 250, 6442218, 35218, 77448, 42218, 88448, 780, 4, 144, 214228, 46688},
    {2031, UpTo(1), 228, 4155660, 24400, 48770, 32200, 66770, 1180, 10, 110, 126677, 34477},
    {2032, UpTo(1), 234, 4240000, 22400, 66800, 40000, 188000, 820, 8, 100, 112200, 28440},
    {2033, UpTo(1), 338, 14450000, 56600, 145000, 87600, 285000, 840, 20, 3887, 347700, 77600},
    {2034, UpTo(1), 166, 1966000, 30120, 18000, 12400, 54880, 960, 30, 112, 96600, 34400},
    {2035, UpTo(1), 386, 19663366, 179999, 209999, 199999, 369999, 1599, 9, 110, 769990, 179990},
    {2036, UpTo(1), 344, 14789960, 138000, 388000, 33200, 195800, 2200, 20, 110, 500000, 250000},
    {2037, UpTo(1), 334, 10540000, 98700, 240000, 76000, 198000, 1920, 30, 112, 332200, 95400},
    {2038, UpTo(1), 270, 10455600, 42200, 158800, 50800, 158800, 800, 1, 120, 152000, 25600},
    {2039, UpTo(1), 266, 5322000, 52500, 48000, 52500, 48000, 1422, 28, 112, 139600, 27200},
    {2040, UpTo(1), 340, 4122000, 104444, 960000, 80000, 960000, 1180, 1, 98, 358000, 100000},
    {2041, UpTo(1), 266, 8550000, 77400, 108000, 67400, 108000, 1100, 20, 100, 122666, 27666},
    {2042, UpTo(1), 218, 7996600, 60000, 8760, 39999, 40000, 688, 1, 100, 247700, 100000},
    {2043, UpTo(1), 288, 9884400, 128800, 98800, 104400, 78800, 760, 4, 132, 502000, 76600},
    {2044, UpTo(1), 432, 28660000, 256000, 287200, 326000, 587200, 2599, 6, 120, 1285400, 377600},
    {2045, UpTo(1), 218, 5000000, 36000, 64000, 36000, 64000, 822, 16, 120, 200000, 48000},
    {2046, UpTo(1), 248, 2440000, 30000, 288780, 40000, 288780, 880, 8, 200, 300000, 56600},
    {2047, UpTo(1), 230, 5888700, 41200, 88000, 52200, 72800, 1160, 16, 100, 172500, 44500},
    {2048, UpTo(1), 236, 6771800, 22400, 33360, 66000, 158800, 1200, 2, 140, 300000, 78000},
    {2049, UpTo(1), 214, 3228840, 24000, 128000, 19220, 92000, 700, 8, 88, 144880, 72000},
    {2050, UpTo(1), 377, 21667700, 128800, 880000, 128800, 64000, 2320, 16, 120, 532200, 157220},
    {2051, UpTo(1), 396, 7925000, 155000, 300000, 155000, 200000, 5000, 25, 100, 350000, 95000},
    {2052, UpTo(1), 399, 21000000, 158800, 108000, 158800, 108000, 1732, 12, 128, 402400, 128000},
    {2053, UpTo(1), 390, 12844000, 141150, 358000, 158800, 358000, 2000, 18, 118, 344000, 68640},
    {2054, UpTo(1), 366, 9288000, 216600, 108000, 87600, 108000, 2800, 16, 100, 477700, 127700},
    {2055, UpTo(1), 388, 3987660, 132000, 127500, 139800, 307500, 2200, 1000, 660, 649800, 0},
    {2056, UpTo(1), 356, 6780000, 128000, 120000, 128000, 320000, 1360, 4, 100, 266000, 266000},
    {2060, UpTo(1), 350, 2405500, 145000, 115000, 25000, 75000, 10000, 64, 95, 0, 0},
    {2061, UpTo(1), 386, 4543366, 179999, 209999, 199999, 369999, 1599, 9, 110, 0, 0},
};

// id, name, picture archive, group (unused), shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), no drops, picture name, prefix
const EnemyTraits kTraits[] = {
    {2030, names::Shadow(30), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 100, 70, 100, 60, 100),
     Resistances(AilmentResistances(200, 200, 40, 20, 80, 20, 500), DebuffResistances(50, 0, 50, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C30"},
    {2031, names::Shadow(31), 3, 0, 100, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(150, 150, 80, 80, 450, 60, 240, 100, 100),
     Resistances(AilmentResistances(36, 16, 88, 96, 36, 64, 99), DebuffResistances(80, 0, 80, 0, 16, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C31"},
    {2032, names::Shadow(32), 3, 0, 80, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 80, 200, 150, 80, 250, 66, 100, 100),
     Resistances(AilmentResistances(40, 40, 40, 40, 40, 40, 500), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C32"},
    {2033, names::Shadow(33), 3, 0, 70, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST, RACE_FLYER, RACE_AQUATIC),
     Affinities(80, 175, 400, 80, 66, 100, 100, 175, 100),
     Resistances(AilmentResistances(120, 500, 48, 160, 12, 12, 500), DebuffResistances(120, 120, 120, 120, 120, 120, 120)),
     {}, nullptr, NO_VARIANT, false, "0C33"},
    {2034, names::Shadow(34), 3, 0, 40, Races(RACE_GHOST, RACE_ONI),
     Affinities(72, 144, 72, 144, 72, 144, 144, 72, 100),
     Resistances(AilmentResistances(0, 24, 80, 90, 80, 80, 500), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {}, nullptr, NO_VARIANT, false, "0C34"},
    {2035, names::Shadow(35), 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(180, 50, 180, 180, 80, 250, 80, 100, 100),
     Resistances(AilmentResistances(50, 85, 50, 85, 50, 50, 500), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C35"},
    {2036, names::Shadow(36), 3, 0, 70, Races(RACE_MONSTER, RACE_GHOST, RACE_OTHER),
     Affinities(75, 150, 150, 150, 90, 60, 250, 150, 100),
     Resistances(AilmentResistances(32, 120, 32, 120, 120, 64, 500), DebuffResistances(33, 33, 33, 33, 33, 33, 33)),
     {}, nullptr, NO_VARIANT, false, "0C36"},
    {2037, names::Shadow(37), 3, 0, 70, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 100, 128, 128, 128, 128, 128, 100, 100),
     Resistances(AilmentResistances(24, 60, 24, 60, 72, 72, 136), DebuffResistances(120, 120, 120, 120, 120, 120, 120)),
     {}, nullptr, NO_VARIANT, false, "0C37"},
    {2038, names::Shadow(38), 3, 0, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(90, 90, 400, 90, 132, 132, 90, 132, 100),
     Resistances(AilmentResistances(24, 88, 24, 88, 100, 60, 500), DebuffResistances(100, 100, 100, 100, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C38"},
    {2039, names::Shadow(39), 3, 0, 40, Races(RACE_GHOST, RACE_AQUATIC, RACE_DIVINE),
     Affinities(172, 172, 66, 500, 90, 90, 132, 90, 100),
     Resistances(AilmentResistances(100, 90, 0, 90, 0, 0, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C39"},
    {2040, names::Shadow(40), 3, 0, 80, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(100, 100, 150, 100, 66, 200, 80, 100, 100),
     Resistances(AilmentResistances(40, 100, 66, 100, 40, 100, 500), DebuffResistances(66, 33, 33, 33, 33, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C40"},
    {2041, names::Shadow(41), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_OTHER),
     Affinities(500, 33, 80, 80, 500, 66, 500, 80, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 0, 500), DebuffResistances(40, 40, 40, 40, 40, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C41"},
    {2042, names::Shadow(42), 3, 0, 40, Races(RACE_GHOST),
     Affinities(60, 100, 60, 100, 150, 300, 300, 100, 100),
     Resistances(AilmentResistances(50, 90, 72, 150, 500, 0, 1000), DebuffResistances(200, 200, 200, 200, 200, 200, 200)),
     {}, nullptr, NO_VARIANT, false, "0C42"},
    {2043, names::Shadow(43), 3, 0, 80, Races(RACE_MONSTER, RACE_GHOST, RACE_TREE),
     Affinities(75, 100, 60, 800, 200, 100, 150, 80, 100),
     Resistances(AilmentResistances(96, 96, 0, 96, 96, 72, 120), DebuffResistances(40, 0, 66, 0, 66, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C43"},
    {2044, names::Shadow(44), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(100, 100, 100, 50, 500, 100, 100, 100, 100),
     Resistances(AilmentResistances(75, 100, 80, 90, 32, 32, 200), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C44"},
    {2045, names::Shadow(45), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(80, 80, 80, 80, 150, 150, 150, 150, 100),
     Resistances(AilmentResistances(88, 88, 88, 88, 88, 88, 500), DebuffResistances(88, 88, 88, 88, 88, 88, 88)),
     {}, nullptr, NO_VARIANT, false, "0C45"},
    {2046, names::Shadow(46), 3, 0, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(100, 180, 100, 120, 66, 256, 172, 80, 100),
     Resistances(AilmentResistances(0, 100, 50, 100, 100, 150, 700), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {}, nullptr, NO_VARIANT, false, "0C46"},
    {2047, names::Shadow(47), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(150, 150, 150, 150, 80, 80, 70, 90, 100),
     Resistances(AilmentResistances(24, 74, 48, 88, 64, 64, 500), DebuffResistances(16, 16, 16, 16, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C47"},
    {2048, names::Shadow(48), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(80, 80, 80, 80, 160, 160, 160, 160, 400),
     Resistances(AilmentResistances(48, 96, 64, 96, 24, 24, 400), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C48"},
    {2049, names::Shadow(49), 3, 0, 40, Races(RACE_GHOST, RACE_BEAST, RACE_DIVINE),
     Affinities(150, 75, 75, 75, 75, 175, 175, 125, 100),
     Resistances(AilmentResistances(0, 100, 50, 80, 25, 80, 500), DebuffResistances(100, 50, 100, 50, 33, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C49"},
    {2050, names::Shadow(50), 3, 0, 40, Races(RACE_GHOST, RACE_BEAST),
     Affinities(150, 150, 60, 150, 150, 150, 150, 150, 100),
     Resistances(AilmentResistances(100, 75, 20, 1000, 40, 100, 1000), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {}, nullptr, NO_VARIANT, false, "0C50"},
    {2051, names::Shadow(51), 3, 0, 80, Races(RACE_HUMAN, RACE_GHOST, RACE_INORGANIC),
     Affinities(200, 80, 164, 100, 100, 150, 100, 66, 100),
     Resistances(AilmentResistances(24, 200, 100, 80, 24, 64, 500), DebuffResistances(75, 66, 66, 66, 200, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C51"},
    {2052, names::Shadow(52), 3, 0, 100, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 75, 200, 200, 75, 100),
     Resistances(AilmentResistances(20, 90, 20, 90, 20, 20, 1000), DebuffResistances(33, 33, 33, 33, 33, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C52"},
    {2053, names::Shadow(53), 4, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_INORGANIC),
     Affinities(70, 150, 150, 150, 100, 200, 300, 70, 100),
     Resistances(AilmentResistances(32, 80, 32, 128, 128, 64, 500), DebuffResistances(64, 64, 64, 64, 64, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C53"},
    {2054, names::Shadow(54), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(80, 100, 500, 200, 80, 66, 100, 240, 100),
     Resistances(AilmentResistances(22, 0, 88, 66, 66, 22, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C54"},
    {2055, names::Shadow(55), 3, 0, 40, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(100, 66, 150, 66, 250, 250, 250, 100, 100),
     Resistances(AilmentResistances(200, 10, 100, 100, 100, 10, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C55"},
    {2056, names::Shadow(56), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(66, 66, 200, 200, 320, 320, 320, 66, 100),
     Resistances(AilmentResistances(0, 0, 100, 100, 100, 0, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C56"},
    {2060, names::Shadow(12), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(75, 50, 150, 150, 90, 100, 90, 100, 100),
     Resistances(AilmentResistances(20, 80, 80, 40, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C12"},
    {2061, names::Shadow(35), 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(180, 20, 180, 180, 80, 250, 80, 100, 100),
     Resistances(AilmentResistances(50, 85, 50, 85, 50, 50, 500), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C35"},
};

// The extra shadows draw and then concentrate on every turn.
constexpr ScriptRow kScripts[] = {
    {2060, SCRIPT_COUNTS_TURNS, {{99, 10060, SELF}}},
    {2061, SCRIPT_COUNTS_TURNS, {{99, 10060, SELF}}},
};

// The shape of the shadows of roster characters 38 and 39: with one enemy
// standing one 25 % draw for `alone`, with two a draw for `pairFirst` and
// then one for `pairSecond`; with three or more none. True when one hit.
bool ByEnemiesStanding(CUnit& u, int alone, int pairFirst, int pairSecond) {
    // The count is taken once, before any action. With two standing, the second draw is made only
    // when the first misses: 25 % for `pairFirst`, 18.75 % for `pairSecond` (a quarter of the
    // remaining 75 %) and 56.25 % for neither. False means nothing was done, so the caller still
    // has to choose an action.
    const int n = EnemiesLeft(u);
    if (n == 1 && RandomInt(99) < 25) return Act(u, alone, FB), true;
    if (n == 2 && RandomInt(99) < 25) return Act(u, pairFirst, FB), true;
    if (n == 2 && RandomInt(99) < 25) return Act(u, pairSecond, FB), true;
    return false;
}

}  // namespace
}  // namespace shadow_rows_30_61

// Works in a pair with slot 13. While the partner stands, a draw of 10060 is followed by 648 on
// the next turn; once the slot is empty, 648 is the whole script.
template <>
void CShadowEnemy<2030>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const CUnit* partner = UnitAt(*this, 13);
    if (partner == nullptr) return Act(*this, 648, FB);
    // Cell 10 was set by last turn's draw of 10060. It is cleared before the action, so one 10060
    // gives one 648, and it is tested ahead of the partner's HP, so a started pair is finished
    // before 647 is considered.
    if (aiMemory[10] == 1) {
        aiMemory[10] = 0;
        return Act(*this, 648, FB);
    }
    if (HpBelow(*partner, 50)) return ActAt(*this, 647, 13);
    ActByDraw(*this, t.r,
              {{16, 20018, FB}, {34, 20019, FB}, {44, 20062, FB}, {64, 645, FB}, {84, 646, FB}, {99, 10060, SELF}});
    // 85 is the first value past the row bounded by 84, which makes this test true exactly when
    // 10060 was drawn. If the bounds in the table move, this number has to move with them.
    if (t.r >= 85) aiMemory[10] = 1;
}

template <>
void CShadowEnemy<2031>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Cell 10 is armed by each ordinary turn below. With slot 12 empty, the script therefore
    // alternates: 654 clears the cell, the next turn draws normally and arms it again, then 654
    // returns. With the cell at 0 an ordinary turn comes first.
    if (UnitAt(*this, 12) == nullptr && aiMemory[10] >= 1) {
        aiMemory[10] = 0;
        return Act(*this, 654, SELF);
    }
    aiMemory[10] = 1;
    ActByDraw(*this, t.r,
              {{29, 652, FB}, {69, 20018, FB}, {74, 20091, EVEN}, {79, 20108, EVEN}, {94, 651, FB}, {99, 653, FB}});
}

template <>
void CShadowEnemy<2032>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The loop does not stop at a hit, so the highest slot with a lowered modifier wins: with
    // slots 12 and 15 both lowered, 658 goes to 15. The shadow's own slot is not left out. -1
    // means nobody needs it.
    int lowered = -1;
    for (int slot = 12; slot <= 16; slot++) {
        const CUnit* u = UnitAt(*this, slot);
        if (u != nullptr && AnyModifierLowered(*u)) lowered = slot;
    }
    if (lowered >= 0) return ActAt(*this, 658, lowered);
    for (int slot = 12; slot <= 16; slot++) {
        const CUnit* u = UnitAt(*this, slot);
        // The product is formed before the division, so only the final fraction is lost: a maximum
        // of 4240000 gives a limit of 2826666, and a unit with exactly that HP is passed over.
        if (u == nullptr || u->hp >= u->stats[STAT_MAX_HP] * 2 / 3) continue;
        // Each wounded slot gets its own draw, in slot order. With two wounded units the first is
        // chosen in 50 % of cases, the second in 25 %, and in the last 25 % the turn goes on to
        // the table.
        if (RandomInt(99) < 50) return ActAt(*this, 657, slot, 1201);
    }
    ActByDraw(*this, t.r,
              {{15, 10001, FB}, {32, 20020, FB}, {48, 20021, FB}, {66, 20091, FB}, {82, 655, FB}, {99, 656, FB}});
}

// Falling HP moves this script through one-time steps: 662, then 661 on the following turn, then
// 663 with a change to its own stats. Each step takes a whole turn, so a single blow from above 55
// % to below 50 % still plays them one after another.
template <>
void CShadowEnemy<2033>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (Once(*this, 10, HpBelow(*this, 55))) return Act(*this, 662, SELF);
    // `Once` leaves 1 in cell 10 when it fires, which marks this as the turn after 662. The cell
    // goes on to 2 and not back to 0, because 0 would let the step at 55 % fire again.
    if (aiMemory[10] == 1) {
        aiMemory[10] = 2;
        return Act(*this, 661, FB);
    }
    if (Once(*this, 11, HpBelow(*this, 50))) {
        Act(*this, 663, SELF);
        // Seven neighbouring stats, 26 to 32, are set to zero together with the one-time 663.
        // Nothing in this script puts them back, and the later draws of 663 below don't touch
        // them.
        for (int k = 26; k <= 32; k++) stats[k] = 0;
        return;
    }
    if (HpBelow(*this, 50) && RandomInt(99) < 25) return Act(*this, 663, OWN);
    // This comparison includes the limit: with a maximum of 14450000, an HP of exactly 7225000
    // already takes this table. It differs from the one after it by bringing in 661 and 20060 and
    // dropping 20015.
    if (hp <= stats[STAT_MAX_HP] * 50 / 100)
        return ActByDraw(*this, t.r,
                         {{39, 660, EVEN}, {59, 661, FB}, {79, 20060, FB}, {89, 20036, FB}, {99, 20066, FB}});
    ActByDraw(*this, t.r, {{39, 660, EVEN}, {59, 20015, FB}, {79, 20036, FB}, {99, 20066, FB}});
}

template <>
void CShadowEnemy<2034>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The two thresholds use separate cells, so each gives its own 666. A fall from above 66 %
    // straight to below 33 % brings 666 on two turns in a row.
    if (Once(*this, 10, HpBelow(*this, 66))) return Act(*this, 666, FIRST);
    if (Once(*this, 11, HpBelow(*this, 33))) return Act(*this, 666, FIRST);
    // The chance of the first table shrinks with HP: 75 % at full health, 35 % at 60 % HP, and
    // none at 25 % or below, where the value compared with is zero or negative. This draw is
    // separate from `t.r`, which then picks the row.
    if (RandomInt(99) < HpPercent(*this) - 25)
        return ActByDraw(*this, t.r, {{32, 10000, FB}, {65, 20028, FB}, {99, 20036, FB}});
    ActByDraw(*this, t.r, {{29, 665, FIRST}, {59, 667, FB}, {99, 669, FB}});
}

template <>
void CShadowEnemy<2035>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const CUnit* partner = UnitAt(*this, 16);
    if (partner != nullptr) {
        // All three conditions must hold: the partner's modifiers sum to less than 100, the 66 %
        // draw hits and slot 16 holds enemy 2012. With another enemy in that slot, just the 16 % /
        // 84 % choice between 671 and 670 remains.
        if (ModifierSum(*partner) < 100 && RandomInt(99) < 66 && partner->id == 2012)
            return ActAt(*this, 20260, 16, 66);
        return ActByDraw(*this, t.r, {{15, 671, FB}, {99, 670, FB}});
    }
    // Reached only with slot 16 empty. The last enemy standing does nothing but 20129, so both
    // tables below need another enemy in some other slot.
    if (EnemiesLeft(*this) <= 1) return Act(*this, 20129, SELF, 10);
    if (HpBelow(*this, 50))
        return ActByDraw(*this, t.r, {{24, 671, FB}, {49, 670, FB}, {74, 20093, EVEN}, {99, 20108, EVEN}});
    ActByDraw(*this, t.r, {{15, 20103, FB}, {31, 20083, FB}, {47, 10000, EVEN}, {63, 20028, EVEN}, {99, 672, EVEN}});
}

template <>
void CShadowEnemy<2036>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // With slot 14 empty the turn counter alone decides: 676 on turns 4, 8, 12 and so on, 675 on
    // the others. Returning here also keeps 20259 from being aimed at an empty slot.
    if (UnitAt(*this, 14) == nullptr) return t.t % 4 == 0 ? Act(*this, 676, SELF) : Act(*this, 675, FB);
    if (Once(*this, 10, HpBelow(*this, 50))) return ActAt(*this, 20259, 14);
    ActByDraw(*this, t.r, {{19, 675, FB}, {59, 10000, FB}, {84, 20028, FB}, {99, 20086, FB}});
}

template <>
void CShadowEnemy<2037>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (UnitAt(*this, 12) == nullptr) {
        // The cycle follows the turn counter, not the moment slot 12 became empty, so it can start
        // at any of its three steps. From a turn divisible by 3 it runs 683, 682, 20137.
        switch (t.t % 3) {
        case 0: return Act(*this, 683, SELF);
        case 1: return Act(*this, 682, FB);
        default: return Act(*this, 20137, FB);
        }
    }
    if (Once(*this, 10, HpBelow(*this, 50))) return Act(*this, 20137, FB);
    // `Once` leaves 1 in cell 10, and each turn here adds 1 until it reaches 10. That makes nine
    // more uses of 20137 after the first, ten in all. The final 10 lies outside the range but is
    // not 0, so the series doesn't start again. Turns with slot 12 empty return earlier and don't
    // count.
    if (aiMemory[10] >= 1 && aiMemory[10] <= 9) {
        aiMemory[10] += 1;
        return Act(*this, 20137, FB);
    }
    ActByDraw(*this, t.r, {{29, 680, FB}, {34, 682, FB}, {49, 20060, FB}, {79, 10000, FB}, {99, 20042, FB}});
}

template <>
void CShadowEnemy<2038>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The helper has already acted when it returns true, so the script must end here; going on
    // would add a second action from the table in the same turn.
    if (shadow_rows_30_61::ByEnemiesStanding(*this, 688, 686, 687)) return;
    ActByDraw(*this, t.r, {{19, 10000, FB}, {39, 10001, FB}, {59, 685, FB}, {79, 20043, FB}, {99, 20093, FB}});
}

template <>
void CShadowEnemy<2039>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Same shape as the script before it with other actions: 693 when it is the only enemy
    // standing, 691 and then 692 with two. With three or more the table always decides.
    if (shadow_rows_30_61::ByEnemiesStanding(*this, 693, 691, 692)) return;
    ActByDraw(*this, t.r, {{19, 20012, FB}, {39, 20013, FB}, {59, 20078, FB}, {79, 690, FIRST}, {99, 20048, FB}});
}

template <>
void CShadowEnemy<2040>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // One draw covers the whole search. When it hits, the lowest of slots 0 to 3 whose raised
    // modifiers reach 100 is the target of 697; when no member qualifies, the turn goes on as if
    // the draw had missed.
    if (RandomInt(99) < 40) {
        for (int slot = 0; slot <= 3; slot++) {
            const CUnit* member = UnitAt(*this, slot);
            if (member != nullptr && RaisedModifierSum(*member) >= 100) return ActAt(*this, 697, slot);
        }
    }
    // True on turns 1, 8, 15 and so on. Standing before the HP steps, it can delay one of them but
    // not use it up, because a step's cell is marked only when its own line is reached.
    if (t.t % 7 == 1) return Act(*this, 698, SELF, 6);
    // Five HP steps, each with its own cell, alternate 20161 and 696. One step is played per turn,
    // so a drop from full HP to 20 % queues all five in the order 75, 66, 50, 33, 25, with the
    // checks above able to come in between.
    if (Once(*this, 14, HpBelow(*this, 75))) return Act(*this, 20161, FB);
    if (Once(*this, 10, HpBelow(*this, 66))) return Act(*this, 696, FB);
    if (Once(*this, 11, HpBelow(*this, 50))) return Act(*this, 20161, FB);
    if (Once(*this, 12, HpBelow(*this, 33))) return Act(*this, 696, FB);
    if (Once(*this, 13, HpBelow(*this, 25))) return Act(*this, 20161, FB);
    // Below 40 % HP, 696 and 20131 take the place of 20043 and 20078; the other three actions
    // stay, each row at 20 %.
    if (HpBelow(*this, 40))
        return ActByDraw(*this, t.r, {{19, 695, FB}, {39, 696, FB}, {59, 20131, FB}, {79, 20049, FB}, {99, 20033, FB}});
    ActByDraw(*this, t.r, {{19, 695, FB}, {39, 20043, FB}, {59, 20049, FB}, {79, 20078, FB}, {99, 20033, FB}});
}

template <>
void CShadowEnemy<2041>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Odd turns bring a second action first.
    if (t.t % 2 == 1) Act(*this, RandomInt(1) == 0 ? 20248 : 20249, SELF);
    // Both steps share the 50 % limit but not the cell, so they play on two successive turns, 701
    // first and 702 after it.
    if (Once(*this, 10, HpBelow(*this, 50))) return Act(*this, 701, FB);
    if (Once(*this, 11, HpBelow(*this, 50))) return Act(*this, 702, FB);
    // The longest period has to be tested first, since a turn that fits 12 or 8 also fits 4. Turn
    // 1 gives 702, 5 gives 700, 9 gives 701, 13 gives 702, 17 gives 701 and 21 gives 700. In the
    // opposite order 700 would take all of them.
    if (t.t % 12 == 1) return Act(*this, 702, FB);
    if (t.t % 8 == 1) return Act(*this, 701, FB);
    if (t.t % 4 == 1) return Act(*this, 700, FB);
    ActByDraw(*this, t.r, {{19, 10000, FB}, {39, 20103, FB}, {59, 20093, FB}, {79, 20058, FB}, {99, 20096, FB}});
}

template <>
void CShadowEnemy<2042>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // A turn that drew 10060 left 1 here; 708 is the second half of that pair and clears the cell.
    // It comes before the look at slot 13, so it follows even if the partner has fallen in the
    // meantime.
    if (aiMemory[10] >= 1) {
        aiMemory[10] = 0;
        return Act(*this, 708, FB, 4);
    }
    if (CUnit* partner = UnitAt(*this, 13)) {
        ActByDraw(*this, t.r,
                  {{24, 20079, FB, 64}, {39, 705, FB, 18}, {49, 706, FB}, {59, 707, FB}, {69, 20074, FB},
                   {84, 20108, FB}, {99, 10060, SELF}});
        // Values from 85 up are the 10060 row of this table. The partner's stats 20 and 22 are set
        // to 50, not raised by 50, so repeating the draw doesn't add up. `partner` is not const
        // for this reason.
        if (t.r >= 85) {
            partner->stats[20] = 50;
            partner->stats[22] = 50;
            aiMemory[10] = 1;
        }
        return;
    }
    ActByDraw(*this, t.r,
              {{39, 705, FB, 30}, {49, 706, FB}, {59, 707, FB, 8}, {64, 20023, FB}, {69, 20108, FB}, {89, 20071, FB},
               {99, 10060, FB}});
    // In the table without a partner the 10060 row starts at 90, not 85, so the chance of the pair
    // is 10 % here against 15 % above. Each threshold belongs to its own table.
    if (t.r >= 90) aiMemory[10] = 1;
}

template <>
void CShadowEnemy<2043>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // As the last enemy standing it alternates 10060 and 713, with cell 20 remembering which half
    // is due. These turns return before cell 10 is counted up.
    if (EnemiesLeft(*this) == 1) {
        if (aiMemory[20] != 0) {
            aiMemory[20] = 0;
            return Act(*this, 713, FB);
        }
        aiMemory[20] = 1;
        return Act(*this, 10060, SELF);
    }
    // Counted before the partner is looked at, so turns spent on 1340 count as well. The counter
    // can therefore pass 5 while the partner is being helped, which is why the test below is `>=
    // 5` and not `== 5`.
    aiMemory[10] += 1;
    // The partner of slot 16 is healed when it is below half its HP; an
    // empty slot 16 is passed over.
    const CUnit* partner = UnitAt(*this, 16);
    if (partner != nullptr && partner->hp < partner->stats[STAT_MAX_HP] / 2) return ActAt(*this, 1340, 16, 300);
    // The value written back sets the wait for the next special turn, because the counter rises by
    // 1 before it is tested. 4 makes the very next turn special again, 3 leaves one ordinary turn
    // between, 2 leaves two and 0 leaves four. Turns used for 1340 change which action is seen,
    // not the count.
    if (aiMemory[10] >= 5) {
        if (t.r <= 24) {
            aiMemory[10] = 4;
            return Act(*this, 20078, FB, 7);
        }
        if (t.r <= 49) {
            aiMemory[10] = 3;
            return Act(*this, 20176, FB);
        }
        if (t.r <= 74) {
            aiMemory[10] = 2;
            return Act(*this, 711, FB, 2);
        }
        aiMemory[10] = 0;
        return Act(*this, 712, FB, 6);
    }
    ActByDraw(*this, t.r, {{32, 10000, FB}, {65, 20016, FB}, {99, 710, FB}});
}

// Two HP thresholds start fixed chains that run over several turns, and these are tested before
// anything else. Only when no chain is due do the fifth-turn check, the single steps at 50 % and
// 80 % and the draws get their turn.
template <>
void CShadowEnemy<2044>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Cell 20 walks 0, 1, 2: 20262 when HP is below 75 %, 717 on the next turn, then never again.
    // The second half doesn't look at HP, so healing in between doesn't break the pair.
    if (aiMemory[20] == 0 && HpBelow(*this, 75)) {
        aiMemory[20] += 1;
        return Act(*this, 20262, SELF);
    }
    if (aiMemory[20] == 1) {
        aiMemory[20] += 1;
        return Act(*this, 717, FB);
    }
    // The second chain takes four turns: 20262, 717, 20112, 719. A blow from above 75 % to below
    // 30 % plays the first chain in full before this one starts, six fixed turns in a row.
    if (aiMemory[30] == 0 && HpBelow(*this, 30)) {
        aiMemory[30] += 1;
        return Act(*this, 20262, SELF);
    }
    if (aiMemory[30] >= 1 && aiMemory[30] <= 3) {
        // The step is read before the cell is raised; testing the cell afterwards would skip 717
        // and shift the chain by one. At 4 the chain is over and the cell keeps it from
        // restarting.
        const int64_t step = aiMemory[30];
        aiMemory[30] += 1;
        if (step == 1) return Act(*this, 717, FB);
        if (step == 2) return Act(*this, 20112, FB);
        return Act(*this, 719, SELF);
    }
    // Every fifth turn mends lowered modifiers, or passes: the battle calls
    // the script again on the next frame.
    if (t.t % 5 == 0) {
        if (AnyModifierLowered(*this)) Act(*this, 718, SELF);
        return;
    }
    if (HpBelow(*this, 30) && RandomInt(99) < 33) return Act(*this, 719, SELF);
    // The first turn that gets here below 50 % HP is sure to bring 716; later ones have a 20 %
    // draw for it. The 80 % limit below works the same way with 715.
    if (Once(*this, 11, HpBelow(*this, 50))) return Act(*this, 716, FB);
    if (HpBelow(*this, 50) && RandomInt(99) < 20) return Act(*this, 716, FB);
    if (Once(*this, 12, HpBelow(*this, 80))) return Act(*this, 715, FB);
    // Between 30 % and 50 % HP, once both sure steps are spent, the draws follow each other: 716
    // in 20 % of turns, 715 in 16 % (a fifth of the remaining 80 %), and the table in 64 %.
    if (HpBelow(*this, 80) && RandomInt(99) < 20) return Act(*this, 715, FB);
    ActByDraw(*this, t.r, {{19, 20093, FB}, {39, 20102, EVEN}, {59, 20101, FB}, {79, 20018, EVEN}, {99, 20019, FB}});
}

template <>
void CShadowEnemy<2045>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t % 2 == 1) return Act(*this, 20198, SELF, 16);
    // Adds up the positive values among states 10 to 15; negative ones are left out, so they can't
    // hide a raised one.
    int64_t raised = 0;
    for (int i = 10; i <= 15; i++) {
        if (stateValues[i].value >= 1) raised += stateValues[i].value;
        // The sum is tested after each state, not just at the end, and it never falls. A sum of
        // 100 compares the slots with 50; if a later state brings it to 160, the same slots are
        // tried again against 80, so one that failed before can still be chosen.
        if (raised < 100) continue;
        for (int slot = 12; slot <= 16; slot++) {
            const CUnit* u = UnitAt(*this, slot);
            if (u != nullptr && raised / 2 > ModifierSum(*u, 15)) return ActAt(*this, 724, slot, 16);
        }
    }
    ActByDraw(*this, t.r, {{29, 20020, FB}, {46, 720, FB}, {64, 721, FB}, {81, 722, FB}, {99, 723, FB}});
}

template <>
void CShadowEnemy<2046>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    CUnit* partner = UnitAt(*this, 13);
    // The cell read here belongs to the partner, not to this shadow. The 2 written after the
    // action blocks 20212 for as long as the partner's cell 20 is not 0, and nothing in this
    // script clears it.
    if (partner != nullptr && partner->aiMemory[20] == 0 && RandomInt(99) < 25) {
        ActAt(*this, 20212, 13);
        partner->aiMemory[20] = 2;
        return;
    }
    ActByDraw(*this, t.r, {{49, 725, FIRST}, {64, 20020, FB}, {79, 726, FB}, {99, 727, FB}});
}

template <>
void CShadowEnemy<2047>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Second halves of the two pairs started further down: 1 means 20216 was used last turn and
    // calls for 730, 2 means 10060 was used and calls for 731. Both clear the cell so that the
    // pair ends.
    if (aiMemory[10] == 1) {
        aiMemory[10] = 0;
        return Act(*this, 730, FB);
    }
    if (aiMemory[10] == 2) {
        aiMemory[10] = 0;
        return Act(*this, 731, SELF, 80);
    }
    // A pair starts on turns 4, 9, 14 and so on, with an even draw between the two kinds, and ends
    // on the turn after. The cell is set before the return; otherwise the second half would not
    // follow.
    if (t.t % 5 == 4) {
        if (RandomInt(99) < 50) {
            aiMemory[10] = 1;
            return Act(*this, 20216, SELF);
        }
        aiMemory[10] = 2;
        return Act(*this, 10060, SELF);
    }
    if (UnitAt(*this, 16) == nullptr && RandomInt(99) < 40) return Act(*this, 20217, SELF);
    ActByDraw(*this, t.r, {{49, 10000, FB}, {99, 510, OWN, 301}});
}

template <>
void CShadowEnemy<2048>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (UnitAt(*this, 15) == nullptr) {
        // Counts the turns with slot 15 empty, and the chance of 735 grows with it: 14 % on a
        // count of 1, 21 % on 2, 98 % on 13 and certain from 14 on. The count isn't reset when 735
        // comes, so it keeps getting more frequent.
        aiMemory[11] += 1;
        if (RandomInt(99) < aiMemory[11] * 7 + 7) {
            Act(*this, 735, FB);
            // Each 735 costs a tenth of the current DEF and MND, so the losses compound: a DEF of
            // 33360 becomes 30024 and then 27021, with the fraction dropped.
            stats[STAT_DEF] = stats[STAT_DEF] * 90 / 100;
            stats[STAT_MND] = stats[STAT_MND] * 90 / 100;
            return;
        }
    }
    ActByDraw(*this, t.r,
              {{9, 20022, FB}, {24, 20023, FB}, {39, 20062, FB}, {59, 736, FB}, {74, 737, SELF, 50},
               {89, 738, SELF, 66}, {99, 20157, FB}});
}

template <>
void CShadowEnemy<2049>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const bool left = UnitAt(*this, 12) != nullptr;
    const bool middle = UnitAt(*this, 13) != nullptr;
    // Cells 10 and 11 let each reaction happen once per ordinary turn. With only slot 13 empty the
    // script runs in threes: 20199, then 20200, then a draw from the table that arms both cells
    // again. With slot 12 empty, 20199 is left out and the rhythm is two turns.
    if (!middle && left && aiMemory[10] >= 1) {
        aiMemory[10] = 0;
        return Act(*this, 20199, SELF, 20);
    }
    if ((!left || !middle) && aiMemory[11] >= 1) {
        Act(*this, 20200, SELF);
        // Each empty slot adds 5 % of the current ATK, and the second step works on the result of
        // the first: 24000 becomes 25200 and, with both slots empty, 26460. The gain stays, so
        // each further 20200 builds on it.
        if (!left) stats[STAT_ATK] += stats[STAT_ATK] * 5 / 100;
        if (!middle) stats[STAT_ATK] += stats[STAT_ATK] * 5 / 100;
        aiMemory[11] = 0;
        return;
    }
    aiMemory[10] = 1;
    aiMemory[11] = 1;
    ActByDraw(*this, t.r, {{19, 740, FB}, {39, 741, FB}, {59, 742, FB}, {79, 743, SELF, 5}, {99, 20028, FB}});
}

template <>
void CShadowEnemy<2050>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t % 5 == 0) {
        Act(*this, 748, FB);
        // Tells which way round the two values stand, and must be read before DEF is overwritten.
        // Starting from DEF 880000 and MND 64000 it is false, so the first change gives DEF 64000
        // and MND 880000; the next one swaps them back.
        const bool physical = stats[STAT_DEF] <= 800000;
        stats[STAT_DEF] = physical ? 880000 : 64000;
        stats[STAT_MND] = physical ? 64000 : 880000;
        return;
    }
    // Turns divisible by both 5 and 8, such as turn 40, have already returned above, so the
    // exchange of DEF and MND wins there.
    if (t.t % 8 == 0) {
        Act(*this, 747, FB);
        // All eight stats from 10 to 17 are first set to 150, which wipes out the earlier 60, and
        // then one of them gets 60. `RandomInt(7)` gives 0 to 7, so each of the eight can be
        // picked, including the one that had it before.
        for (int k = 10; k <= 17; k++) stats[k] = 150;
        stats[10 + RandomInt(7)] = 60;
        return;
    }
    // The chance of the short table grows as HP falls: none at 80 % HP or more, 30 % at half HP
    // and 70 % at 10 %.
    if (RandomInt(99) >= HpPercent(*this) + 20) return ActByDraw(*this, t.r, {{49, 746, FB}, {99, 745, FB}});
    ActByDraw(*this, t.r,
              {{9, 746, FB}, {19, 745, FB}, {29, 20016, FB}, {39, 20144, SELF, 10}, {54, 20108, FB}, {69, 20078, FB},
               {84, 20060, FB}, {99, 20061, FB}});
}

template <>
void CShadowEnemy<2051>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Counts every turn, also those with three or more enemies standing. When the number falls to
    // two or one, the count may already be high enough for 20202 to come at once.
    aiMemory[20] += 1;
    if (t.t % 8 == 0) return Act(*this, 20201, SELF, 1 + stateValues[98].value);
    const int n = EnemiesLeft(*this);
    // With two standing 20202 needs a count of 10, alone only 6, and it starts the count over. On
    // a turn divisible by 8 the line above goes first; `>=` then lets 20202 follow on the next
    // turn.
    if ((n == 2 && aiMemory[20] >= 10) || (n == 1 && aiMemory[20] >= 6)) {
        aiMemory[20] = 0;
        return Act(*this, 20202, SELF);
    }
    if (n <= 2) return ActByDraw(*this, t.r, {{23, 750, FB}, {47, 751, FB}, {71, 752, FB}, {99, 753, FB}});
    ActByDraw(*this, t.r,
              {{23, 750, FB}, {35, 751, FB}, {47, 752, FB}, {59, 20161, FB}, {69, 20083, FB}, {79, 20042, FB},
               {95, 10000, FB}, {99, 20182, FB, 61}});
}

template <>
void CShadowEnemy<2052>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const int n = EnemiesLeft(*this);
    // Cell 20 is set to 1 by every turn that gets past this block, so with two or fewer enemies
    // 20207 comes on every second turn, starting with the first such turn. The last argument
    // doubles from 12 to 24 when this is the only enemy left.
    if (n <= 2 && aiMemory[20] == 1) {
        aiMemory[20] = 0;
        return Act(*this, 20207, SELF, n == 2 ? 12 : 24);
    }
    aiMemory[20] = 1;
    const int64_t m = t.t % 12;
    // These two fixed turns of the twelve-turn cycle are reached only when 20207 above has not
    // taken the turn. With three or more enemies they don't apply: remainder 6 then uses the table
    // of the second half of the cycle and remainder 0 that of the first.
    if (n <= 2 && m == 6) return Act(*this, 20186, FB, 24);
    if (n <= 2 && m == 0) return Act(*this, 20191, FB, 24);
    if (m >= 6)
        return ActByDraw(*this, t.r,
                         {{11, 10000, FB}, {23, 20100, FIRST}, {35, 20171, FIRST, 10}, {47, 20148, FIRST},
                          {59, 20067, FB, 40}, {71, 20101, FB}, {83, 20102, EVEN}, {99, 20189, FB}});
    ActByDraw(*this, t.r,
              {{21, 20020, FB}, {32, 20021, FB}, {43, 20093, FB}, {54, 20103, FB}, {65, 20108, EVEN},
               {76, 20067, FB, 40}, {87, 20130, FB, 15}, {99, 20134, FB}});
}

template <>
void CShadowEnemy<2053>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const int n = EnemiesLeft(*this);
    if (n == 3 && RandomInt(99) < 20) return Act(*this, 760, FB);
    // The draws follow one another, so the real shares differ from the numbers: with two enemies
    // 762 comes in 10 % of turns, 761 in 22.5 %, 760 in about 23.6 %, and the table gets the
    // remaining 43.9 %.
    if (n == 2) {
        if (RandomInt(99) < 10) return Act(*this, 762, FB, 5);
        if (RandomInt(99) < 25) return Act(*this, 761, FB, 3);
        if (RandomInt(99) < 35) return Act(*this, 760, FB);
    }
    // Alone, the shares are 20 % for 762, 32 % for 761 and 19.2 % for 760, leaving 28.8 % for the
    // table. With more than three enemies standing, none of these draws is made.
    if (n == 1) {
        if (RandomInt(99) < 20) return Act(*this, 762, FB, 5);
        if (RandomInt(99) < 40) return Act(*this, 761, FB, 5);
        if (RandomInt(99) < 40) return Act(*this, 760, FB, 5);
    }
    ActByDraw(*this, t.r, {{24, 20009, FB}, {49, 20033, FB}, {74, 20049, FB}, {99, 20061, FB}});
}

template <>
void CShadowEnemy<2054>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (Once(*this, 10, HpBelow(*this, 33))) return Act(*this, 20087, SELF);
    // The 1 left by `Once` marks the turn after 20087, which is always 20088 and comes before the
    // three-turn cycle. Going on to 2 keeps both from being repeated.
    if (aiMemory[10] == 1) {
        aiMemory[10] = 2;
        return Act(*this, 20088, FB);
    }
    if (t.t % 3 == 1) return Act(*this, 765, FB);
    if (t.t % 3 == 0) {
        // The target is picked before the draw between the two spells.
        const int target = battle != nullptr ? PickTarget(FB) : -1;
        // 766 or 767 with equal chance, both aimed at the target already picked. Without a battle
        // the slot passed on is -1.
        return ActAt(*this, 766 + RandomInt(1), target);
    }
    ActByDraw(*this, t.r, {{24, 10000, FB}, {49, 20086, FB}, {74, 20083, FB}, {99, 20060, FB}});
}

template <>
void CShadowEnemy<2055>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const CUnit* partner = UnitAt(*this, 12);
    // Slot 12 is helped only when its modifiers sum to -50 or lower, and then in 66 % of turns. A
    // sum of -49 leaves the turn to the table.
    if (partner != nullptr && ModifierSum(*partner) <= -50 && RandomInt(99) < 66) return ActAt(*this, 773, 12);
    ActByDraw(*this, t.r, {{24, 20188, FB}, {49, 20041, FB, 31}, {74, 770, FB}, {86, 771, FB}, {99, 772, FB}});
}

template <>
void CShadowEnemy<2056>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Odd turns are fixed, so the rest runs on even turns only. While slot 13 is filled, 1350
    // takes 33 % of those and each row of the table about 16.75 %; with the slot empty each row
    // has 25 %.
    if (t.t % 2 == 1) return Act(*this, 20045, SELF, 50);
    if (UnitAt(*this, 13) != nullptr && RandomInt(99) < 33) return ActAt(*this, 1350, 13, 4);
    ActByDraw(*this, t.r, {{24, 20091, FB}, {49, 20186, FB}, {74, 775, OWN}, {99, 776, OWN}});
}

namespace shadow_rows_30_61 {
namespace {

// Ties each id to the function that creates its class. The table has to stand below the scripts:
// C++ requires a specialization such as `CShadowEnemy<2030>::ChooseAction` to be declared before a
// use that would instantiate the general one. 2060 and 2061 have no specialization here and take
// their actions from `kScripts`.
constexpr EnemyClass kClasses[] = {
    {2030, NewShadowEnemy<2030>}, {2031, NewShadowEnemy<2031>}, {2032, NewShadowEnemy<2032>},
    {2033, NewShadowEnemy<2033>}, {2034, NewShadowEnemy<2034>}, {2035, NewShadowEnemy<2035>},
    {2036, NewShadowEnemy<2036>}, {2037, NewShadowEnemy<2037>}, {2038, NewShadowEnemy<2038>},
    {2039, NewShadowEnemy<2039>}, {2040, NewShadowEnemy<2040>}, {2041, NewShadowEnemy<2041>},
    {2042, NewShadowEnemy<2042>}, {2043, NewShadowEnemy<2043>}, {2044, NewShadowEnemy<2044>},
    {2045, NewShadowEnemy<2045>}, {2046, NewShadowEnemy<2046>}, {2047, NewShadowEnemy<2047>},
    {2048, NewShadowEnemy<2048>}, {2049, NewShadowEnemy<2049>}, {2050, NewShadowEnemy<2050>},
    {2051, NewShadowEnemy<2051>}, {2052, NewShadowEnemy<2052>}, {2053, NewShadowEnemy<2053>},
    {2054, NewShadowEnemy<2054>}, {2055, NewShadowEnemy<2055>}, {2056, NewShadowEnemy<2056>},
    {2060, NewShadowEnemy<2060>}, {2061, NewShadowEnemy<2061>},
};

}  // namespace
}  // namespace shadow_rows_30_61

const EnemyFamily& shadows::RosterShadows30To61() {
    using namespace shadow_rows_30_61;
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference. The tables it refers to are namespace constants with the same lifetime.
    // `std::size` takes the row counts from the arrays, so a new row needs no number changed here,
    // but a new id needs its row in each table that applies.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
