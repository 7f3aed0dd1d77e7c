// The abyss shadows of roster characters 1-29 (ids 2101-2129): their
// rates, fixed data and action scripts. None of them drops an item.
#include <iterator>

#include "battle/battle.h"
#include "enemies/shadows_abyss/abyss_names.h"
#include "enemies/shadows_abyss/abyss_scripts.h"
#include "enemies/shadows_abyss/abyss_set.h"
#include "platform/platform.h"

using namespace abyss;

namespace abyss_shadow_rows_01_29 {
namespace {

// id, variants, level (0: the corridor's), then rates in percent for the
// level curve: HP, ATK, DEF, MAG, MND, SPD; plain EVA and ACC; rates of EXP
// and money.
constexpr EnemyStats kStats[] = {
    {2101, From(1), 0, 1980, 100, 88, 100, 176, 124, 8, 132, 3600, 240},
    {2102, From(1), 0, 1600, 44, 48, 150, 180, 160, 40, 120, 2440, 2800},
    {2103, From(1), 0, 1788, 75, 75, 75, 75, 125, 8, 100, 1440, 5400},
    {2104, From(1), 0, 2544, 87, 122, 106, 102, 140, 12, 116, 2560, 1700},
    {2105, From(1), 0, 1700, 90, 360, 24, 158, 128, 24, 200, 2100, 1560},
    {2106, From(1), 0, 2300, 165, 175, 25, 25, 145, 20, 125, 2450, 2000},
    {2107, From(1), 0, 1540, 130, 108, 44, 70, 160, 20, 100, 1840, 1600},
    {2108, From(1), 0, 1677, 77, 88, 128, 158, 118, 40, 100, 1998, 1320},
    {2109, From(1), 0, 999, 99, 259, 99, 119, 159, 36, 100, 1999, 999},
    {2110, From(1), 0, 1744, 48, 80, 132, 192, 168, 8, 100, 1766, 1800},
    {2111, From(1), 0, 4488, 140, 8, 120, 8, 88, 8, 100, 2110, 2880},
    {2112, From(1), 0, 1350, 110, 75, 55, 50, 300, 50, 100, 2000, 1000},
    {2113, From(1), 0, 1648, 112, 64, 62, 72, 128, 20, 100, 1440, 4000},
    {2114, From(1), 0, 1688, 126, 132, 96, 632, 136, 18, 100, 2211, 1611},
    {2115, From(1), 0, 3799, 100, 128, 100, 128, 138, 20, 120, 2000, 2000},
    {2116, From(1), 0, 1278, 48, 44, 208, 256, 78, 2, 100, 2580, 3200},
    {2117, From(1), 0, 1288, 124, 120, 124, 120, 80, 16, 100, 3200, 1600},
    {2118, From(1), 0, 1044, 104, 64, 88, 64, 288, 164, 164, 2422, 2822},
    {2119, From(1), 0, 1524, 136, 92, 102, 92, 160, 32, 112, 1788, 1988},
    {2120, From(1), 0, 2810, 136, 124, 114, 118, 90, 25, 100, 2800, 2700},
    {2121, From(1), 0, 1800, 64, 72, 128, 96, 188, 24, 150, 2660, 1960},
    {2122, From(1), 0, 2180, 44, 72, 136, 188, 136, 4, 100, 2400, 2400},
    {2123, From(1), 0, 2000, 128, 102, 124, 172, 176, 48, 120, 2450, 2850},
    {2124, From(1), 0, 2720, 70, 128, 156, 160, 128, 12, 110, 3120, 3000},
    {2125, From(1), 0, 3670, 136, 80, 136, 80, 100, 10, 100, 2600, 4600},
    {2126, From(1), 0, 3220, 200, 256, 24, 72, 96, 10, 96, 3600, 1800},
    {2127, From(1), 0, 3440, 96, 168, 64, 158, 144, 20, 132, 2400, 1999},
    {2128, From(1), 0, 1566, 67, 112, 166, 164, 148, 80, 110, 1750, 3500},
    {2129, From(1), 0, 1380, 32, 32, 150, 256, 68, 0, 100, 3120, 2880},
};

// id, name, picture archive, group (unused), shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), no drops, picture name, prefix
const EnemyTraits kTraits[] = {
    {2101, names::kAbyss01, 3, 0, 88, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(110, 110, 110, 110, 66, 500, 250, 110, 100),
     Resistances(AilmentResistances(25, 105, 50, 90, 50, 75, 500), DebuffResistances(90, 90, 90, 90, 90, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C01"},
    {2102, names::kAbyss02, 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(88, 80, 88, 88, 400, 150, 150, 100, 100),
     Resistances(AilmentResistances(10, 75, 90, 75, 10, 50, 500), DebuffResistances(88, 88, 60, 88, 88, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C02"},
    {2103, names::kAbyss03, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(150, 150, 80, 80, 80, 80, 150, 150, 100),
     Resistances(AilmentResistances(10, 66, 40, 100, 50, 60, 500), DebuffResistances(60, 30, 60, 30, 60, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C03"},
    {2104, names::kAbyss04, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(132, 132, 132, 132, 132, 132, 70, 132, 100),
     Resistances(AilmentResistances(50, 85, 30, 85, 40, 40, 500), DebuffResistances(36, 36, 36, 36, 66, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C04"},
    {2105, names::kAbyss05, 3, 0, 80, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(100, 66, 164, 164, 66, 100, 100, 300, 100),
     Resistances(AilmentResistances(30, 80, 30, 90, 20, 20, 500), DebuffResistances(80, 80, 80, 80, 80, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C05"},
    {2106, names::kAbyss06, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(66, 200, 100, 100, 66, 200, 200, 166, 100),
     Resistances(AilmentResistances(40, 120, 0, 80, 0, 0, 500), DebuffResistances(30, 30, 30, 30, 30, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C06"},
    {2107, names::kAbyss07, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(66, 250, 100, 100, 250, 66, 300, 66, 100),
     Resistances(AilmentResistances(40, 120, 40, 120, 0, 40, 500), DebuffResistances(77, 77, 77, 77, 77, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C07"},
    {2108, names::kAbyss08, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(90, 144, 144, 90, 200, 60, 300, 90, 100),
     Resistances(AilmentResistances(20, 88, 20, 88, 20, 120, 500), DebuffResistances(66, 66, 22, 66, 66, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C08"},
    {2109, names::kAbyss09, 3, 0, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(33, 999, 144, 100, 144, 144, 80, 80, 100),
     Resistances(AilmentResistances(49, 99, 99, 69, 0, 199, 99), DebuffResistances(69, 0, 69, 0, 99, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C09"},
    {2110, names::kAbyss10, 3, 0, 66, Races(RACE_GHOST, RACE_TREE),
     Affinities(50, 75, 175, 350, 100, 140, 90, 100, 100),
     Resistances(AilmentResistances(144, 144, 64, 96, 0, 0, 200), DebuffResistances(60, 60, 60, 30, 60, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C10"},
    {2111, names::kAbyss11, 3, 0, 66, Races(RACE_GHOST),
     Affinities(80, 200, 33, 33, 50, 300, 400, 100, 100),
     Resistances(AilmentResistances(40, 80, 0, 100, 160, 12, 1000), DebuffResistances(12, 12, 80, 12, 12, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C11"},
    {2112, names::kAbyss12, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(100, 20, 150, 200, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(50, 90, 200, 25, 0, 0, 500), DebuffResistances(100, 100, 100, 100, 100, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C12"},
    {2113, names::kAbyss13, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_AQUATIC),
     Affinities(80, 324, 132, 188, 100, 60, 60, 100, 100),
     Resistances(AilmentResistances(24, 64, 100, 96, 24, 24, 112), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C13"},
    {2114, names::kAbyss14, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_AQUATIC),
     Affinities(88, 88, 88, 88, 200, 50, 300, 144, 100),
     Resistances(AilmentResistances(200, 100, 75, 125, 200, 50, 500), DebuffResistances(128, 128, 128, 0, 128, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C14"},
    {2115, names::kAbyss15, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_INSECT),
     Affinities(80, 80, 150, 300, 150, 100, 100, 60, 100),
     Resistances(AilmentResistances(1000, 1000, 1000, 1000, 1000, 1000, 500), DebuffResistances(1000, 1000, 1000, 1000, 1000, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C15"},
    {2116, names::kAbyss16, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 200, 200, 200, 50, 100),
     Resistances(AilmentResistances(20, 60, 100, 100, 80, 80, 500), DebuffResistances(100, 100, 100, 100, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C16"},
    {2117, names::kAbyss17, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(500, 25, 100, 100, 125, 125, 50, 100, 100),
     Resistances(AilmentResistances(36, 76, 24, 76, 12, 12, 500), DebuffResistances(100, 0, 100, 0, 100, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C17"},
    {2118, names::kAbyss18, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(100, 100, 500, 140, 66, 75, 100, 100, 100),
     Resistances(AilmentResistances(66, 40, 40, 40, 66, 66, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C18"},
    {2119, names::kAbyss19, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(88, 88, 240, 200, 50, 160, 80, 88, 100),
     Resistances(AilmentResistances(72, 90, 90, 72, 0, 200, 500), DebuffResistances(0, 66, 0, 66, 50, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C19"},
    {2120, names::kAbyss20, 3, 0, 80, Races(RACE_GHOST, RACE_ONI),
     Affinities(200, 200, 200, 200, 50, 50, 50, 125, 100),
     Resistances(AilmentResistances(70, 70, 35, 70, 150, 0, 500), DebuffResistances(50, 0, 50, 0, 25, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C20"},
    {2121, names::kAbyss21, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(100, 66, 180, 100, 180, 240, 66, 140, 100),
     Resistances(AilmentResistances(48, 72, 128, 72, 24, 48, 500), DebuffResistances(32, 32, 32, 32, 32, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C21"},
    {2122, names::kAbyss22, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(90, 90, 90, 150, 300, 70, 300, 90, 100),
     Resistances(AilmentResistances(32, 88, 0, 88, 0, 0, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C22"},
    {2123, names::kAbyss23, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(300, 50, 150, 70, 100, 150, 200, 90, 100),
     Resistances(AilmentResistances(44, 128, 22, 66, 66, 22, 1000), DebuffResistances(44, 44, 44, 44, 44, 44, 44)),
     {}, nullptr, NO_VARIANT, false, "0C23"},
    {2124, names::kAbyss24, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(300, 100, 150, 70, 300, 75, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C24"},
    {2125, names::kAbyss25, 3, 0, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(170, 170, 90, 90, 200, 200, 70, 70, 100),
     Resistances(AilmentResistances(24, 32, 48, 120, 64, 64, 1000), DebuffResistances(60, 60, 60, 60, 60, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C25"},
    {2126, names::kAbyss26, 3, 0, 80, Races(RACE_GHOST, RACE_ONI),
     Affinities(200, 80, 200, 50, 200, 80, 80, 300, 100),
     Resistances(AilmentResistances(70, 88, 0, 100, 200, 0, 1000), DebuffResistances(20, 20, 20, 20, 20, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C26"},
    {2127, names::kAbyss27, 3, 0, 110, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(88, 88, 200, 172, 40, 200, 88, 88, 100),
     Resistances(AilmentResistances(88, 88, 100, 44, 32, 88, 128), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C27"},
    {2128, names::kAbyss28, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(150, 150, 150, 150, 150, 150, 250, 66, 100),
     Resistances(AilmentResistances(90, 90, 30, 40, 90, 30, 1000), DebuffResistances(30, 30, 30, 30, 30, 10, 100)),
     {}, nullptr, NO_VARIANT, false, "0C28"},
    {2129, names::kAbyss29, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 100, 100, 100, 100, 90, 90, 80, 100),
     Resistances(AilmentResistances(0, 50, 0, 200, 0, 100, 1000), DebuffResistances(200, 200, 200, 200, 200, 200, 200)),
     {}, nullptr, NO_VARIANT, false, "0C29"},
};

// The roll of the first character's abyss shadow.
constexpr Choice kFirstBands[] = {{24, 500, FB}, {49, 501, FB}, {56, 502, SELF}, {74, 20036, FB}, {84, 20020, FB, 11},
                                  {99, 20103, FB}};

}  // namespace
}  // namespace abyss_shadow_rows_01_29

// The scripts are free functions on CUnit, not members of one enemy class, so that shadows of both
// families can run them; this one takes its bands from the caller because the roll is where the
// two differ. Cell 10 alternates the turns below 60 % HP: an ordinary draw sets it to 1, the next
// call spends it on spell 20218 and clears it, and the call after that must draw again. The two
// threshold actions return before the cell is set, so they do not arm it.
void abyss::ShadowScript01(CUnit& u, const ShadowBands& bands) {
    const Turn t = BeginTurn(u);
    if (HpBelow(u, 60) && u.aiMemory[10] == 1) {
        u.aiMemory[10] = 0;
        return Act(u, 20218, SELF, 10);
    }
    if (OnceBelow(u, 20, 70, {503, SELF, 80})) return;
    // Tested after the 70 % action, so a drop from full HP to 20 % plays 503 first and leaves 501
    // for a later call.
    if (OnceBelow(u, 30, 25, {501, FB, 9})) return;
    u.aiMemory[10] = 1;
    ActByDraw(u, t.r, bands.choices, bands.count);
}

// An explicit specialization gives this id its own ChooseAction, which just forwards to the shared
// script; the ids below follow the same pattern.
template <>
void CAbyssEnemy<2101>::ChooseAction() {
    // The 6 is the number of entries in kFirstBands and has to change with it, because the array
    // reaches the script as a bare pointer.
    ShadowScript01(*this, {abyss_shadow_rows_01_29::kFirstBands, 6});
}

// The opening turn is fixed, then three chains share the HP range. Each has its own cell and the
// higher threshold is tested first, so a sudden fall skips nothing: dropped to 10 % at once, the
// shadow plays 2, 3 and 6 steps, eleven turns in a row, before it draws again. A chain under way
// also goes on if HP climbs back over its threshold.
void abyss::ShadowScript02(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t == 1) return Act(u, 20219, FIRST);
    if (Chain(u, 10, HpBelow(u, 80), {{20220, SELF, 50}, {506, FB}})) return;
    if (Chain(u, 11, HpBelow(u, 50), {{20220, SELF, 50}, {20220, SELF, 100}, {506, FB}})) return;
    if (Chain(u, 12, HpBelow(u, 20),
              {{20220, SELF, 50}, {20220, SELF, 100}, {20220, SELF, 150}, {506, FB}, {10060, SELF}, {507, FB}}))
        return;
    ActByDraw(u, t.r, {{31, 20219, FIRST}, {63, 505, FB}, {79, 20019, FB}, {99, 506, FB}});
}

template <>
void CAbyssEnemy<2102>::ChooseAction() {
    ShadowScript02(*this);
}

// Odd turns are always 20221, so all that follows runs on even turns only, and the steps of the
// chain lie two turns apart: started on turn 2, its second step comes on turn 4.
void abyss::ShadowScript03(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 2 == 1) return Act(u, 20221, FB, 16);
    if (Chain(u, 10, HpBelow(u, 66), {{20222, SELF}, {20224, SELF, 100}})) return;
    // A cell at 2 means that the two-step chain above has finished. Moving it to 3 makes this
    // action happen once, and as 3 is still not below the chain's length, the chain stays closed.
    // The earliest turn for it is therefore the third even turn after HP first falls under 66 %.
    if (HpBelow(u, 40) && u.aiMemory[10] == 2) {
        u.aiMemory[10] = 3;
        return Act(u, 20223, SELF, 100);
    }
    ActByDraw(u, t.r, {{14, 10000, FB}, {29, 1310, FB}, {44, 1311, FB}, {59, 1320, FB}, {69, 1321, FB},
                       {74, 1330, FB}, {99, 1331, FB}});
}

template <>
void CAbyssEnemy<2103>::ChooseAction() {
    ShadowScript03(*this);
}

// Turns 1, 4, 7 and so on go to one of two self-targeted spells, chosen by a second draw that is
// independent of t.r. The two turns between them use the bands.
void abyss::ShadowScript04(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 3 == 1) return Act(u, RandomInt(1) == 1 ? 517 : 518, SELF);
    ActByDraw(u, t.r, {{24, 515, FB}, {49, 516, FB}, {59, 20029, SELF, 40}, {69, 20021, FB}, {79, 20023, FB},
                       {89, 20085, FB}, {99, 20102, FB}});
}

template <>
void CAbyssEnemy<2104>::ChooseAction() {
    ShadowScript04(*this);
}

// Turn parity splits the script: 20254 on odd turns, the bands on even ones. The roll made on an
// odd turn is thrown away.
void abyss::ShadowScript05(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 2 == 1) return Act(u, 20254, SELF, 18);
    ActByDraw(u, t.r, {{24, 10000, FB}, {49, 520, FIRST}, {61, 521, FB}, {74, 20033, FB}, {86, 20100, FB},
                       {99, 1301, SELF}});
}

template <>
void CAbyssEnemy<2105>::ChooseAction() {
    ShadowScript05(*this);
}

// The two chains queue the same pair of actions but count in cells 11 and 12, which lets the pair
// play once for each threshold. With a shared cell the second chain would find the count already
// at 2 and never start.
void abyss::ShadowScript06(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (OnceBelow(u, 10, 80, {528, FB})) return;
    if (Chain(u, 11, HpBelow(u, 60), {{10060, SELF}, {527, FB}})) return;
    if (Chain(u, 12, HpBelow(u, 20), {{10060, SELF}, {527, FB}})) return;
    // The draw changes at 50 %, between the two chain thresholds. The plain action 10000 drops out
    // of the bands and 526 and 528 come in.
    if (!HpBelow(u, 50)) return ActByDraw(u, t.r, {{49, 10000, FB}, {99, 525, FB}});
    ActByDraw(u, t.r, {{32, 525, FB}, {65, 526, FIRST}, {99, 528, FB}});
}

template <>
void CAbyssEnemy<2106>::ChooseAction() {
    ShadowScript06(*this);
}

// While somebody in the front row has terror, the script runs in threes: 20255, then 20256, then a
// normal draw. Cells 10 and 11 record which of the two has been played.
void abyss::ShadowScript07(CUnit& u) {
    const Turn t = BeginTurn(u);
    const int n = FrontRowWith(u, STATE_TERROR);
    if (n >= 1 && u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        // The level grows with the number of terrified units: one gives 15, four give 30. The next
        // call passes the bare count as its level.
        return Act(u, 20255, SELF, 5 * n + 10);
    }
    if (n >= 1 && u.aiMemory[11] == 0) {
        u.aiMemory[11] = 1;
        return Act(u, 20256, SELF, n);
    }
    // Both cells are cleared together on the drawing turn, also when terror ended halfway through
    // the sequence, so the next outbreak begins with 20255 again.
    u.aiMemory[11] = 0;
    u.aiMemory[10] = 0;
    ActByDraw(u, t.r, {{19, 10000, FB}, {39, 530, FB}, {59, 531, FB}, {79, 532, FB}, {99, 20106, FB}});
}

template <>
void CAbyssEnemy<2107>::ChooseAction() {
    ShadowScript07(*this);
}

// Even turns are settled by the first tests: multiples of 4 play 20263, the other even turns
// 20264. What comes after them sees odd turns from 3 on, and the pattern repeats every 8 turns.
void abyss::ShadowScript08(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t == 1) return Act(u, 20265, FB);
    if (t.t % 4 == 0) return Act(u, 20263, SELF, 8);
    if (t.t % 4 == 2) return Act(u, 20264, FB);
    if (OnceBelow(u, 12, 30, {20265, FB})) return;
    // The shadow looks itself up through its slot and falls back on u when the lookup finds
    // nobody, so the sum below always has a unit to read.
    const CUnit* self = UnitAt(u, u.slot);
    int lowered = 0;
    for (int k = 10; k <= 14; k++) {
        const int v = (self != nullptr ? self : &u)->stateValues[k].value;
        // Only negative values are added, so a raised modifier does not make up for a lowered one.
        // The size matters here, not the number: -30 and -20 make exactly -50 and do not trigger
        // 537, while -30 and -21 do.
        if (v < 0) lowered += v;
    }
    if (lowered < -50) return Act(u, 537, SELF);
    if (t.t % 8 == 1) return ActByDraw(u, t.r, {{65, 20018, FB}, {99, 20108, FB}});
    if (t.t % 8 == 3) return Act(u, 20022, FB);
    if (t.t % 8 == 5) return ActByDraw(u, t.r, {{65, 20019, FB}, {99, 20067, FB}});
    // Just the turns with t mod 8 = 7 are left here: 1, 3 and 5 returned above and even turns
    // never get this far.
    Act(u, 20023, FB);
}

template <>
void CAbyssEnemy<2108>::ChooseAction() {
    ShadowScript08(*this);
}

// The bound of 59 matches the last limit of the bands and has to move with it. Of every 8 turns, 1
// and 5 play 20263, 2, 3 and 8 have their own spells, and 4, 6 and 7 draw.
void abyss::ShadowScript09(CUnit& u) {
    const Turn t = BeginTurn(u, 59);
    if (t.t % 4 == 1) return Act(u, 20263, SELF, 5);
    if (t.t % 8 == 2) return Act(u, 543, SELF, 51);
    if (t.t % 8 == 3) return Act(u, 541, FB, 5);
    if (t.t % 8 == 0) return Act(u, 542, FB, 6);
    ActByDraw(u, t.r, {{39, 10000, FB, 11}, {59, 20012, FB, 11}});
}

template <>
void CAbyssEnemy<2109>::ChooseAction() {
    ShadowScript09(*this);
}

// A fixed round of 14 turns in which the roll matters only on turns 2, 3, 9 and 10. Several turns
// also switch stats[28] once their action is queued, which is why those cases call Act and return
// separately.
void abyss::ShadowScript10(CUnit& u) {
    const Turn t = BeginTurn(u);
    switch (t.t % 14) {
    case 1: return Act(u, 20063, FB, 25);
    case 2:
    case 3: return ActByDraw(u, t.r, {{49, 545, FB}, {99, 20016, FB}});
    case 4: return Act(u, 547, SELF, 31);
    // stats[28] stays 0 from here until turn 7 writes 60, and again from turn 11 until turn 14.
    // The writes are plain assignments: the value the stat had before turn 5 is not kept, and from
    // turn 7 on it is either 0 or 60.
    case 5: Act(u, 20266, SELF, 100); u.stats[28] = 0; return;
    case 6: return Act(u, 10060, SELF);
    case 7: Act(u, 546, FB); u.stats[28] = 60; return;
    case 8: return Act(u, 20065, FB, 25);
    case 9:
    case 10: return ActByDraw(u, t.r, {{65, 20017, FB}, {99, 20061, FB}});
    case 11: Act(u, 20266, SELF, 200); u.stats[28] = 0; return;
    case 12: return Act(u, 10060, SELF);
    case 13: return Act(u, 1392, SELF, 93);
    // Reached on turns 14, 28 and so on, where t mod 14 is 0. It ends the second stretch with
    // stats[28] at 0 before the round starts over.
    default: Act(u, 547, SELF, 31); u.stats[28] = 60; return;
    }
}

template <>
void CAbyssEnemy<2110>::ChooseAction() {
    ShadowScript10(*this);
}

// The test for 16 has to come first, as each multiple of 16 is also a multiple of 4. Turns 4, 8
// and 12 play 553 and turn 16 plays 552; in the other order 552 would never be reached.
void abyss::ShadowScript11(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 16 == 0) return Act(u, 552, FB);
    if (t.t % 4 == 0) return Act(u, 553, FIRST, 41);
    if (!HpBelow(u, 50))
        return ActByDraw(u, t.r, {{49, 10000, FB}, {79, 550, FIRST}, {86, 20008, EVEN}, {93, 20028, FB},
                                  {99, 551, EVEN}});
    // Below half HP the bands lose 10000 and 20008 and gain the self-targeted 20029. The limits
    // still climb to 99, the bound of the roll, so no draw lies beyond the last band.
    ActByDraw(u, t.r, {{65, 550, FIRST}, {77, 551, EVEN}, {89, 20028, FB}, {99, 20029, SELF, 15}});
}

template <>
void CAbyssEnemy<2111>::ChooseAction() {
    ShadowScript11(*this);
}

// The same odd and even split as in ShadowScript05: 20267 on odd turns, a draw on even ones.
void abyss::ShadowScript12(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 2 == 1) return Act(u, 20267, SELF, 5);
    ActByDraw(u, t.r, {{19, 10000, FB}, {79, 555, FIRST}, {89, 556, FB}, {99, 20028, FB}});
}

template <>
void CAbyssEnemy<2112>::ChooseAction() {
    ShadowScript12(*this);
}

// A round of 8 turns with no chance in it; the roll is made but not used. Turn 1 plays 20299,
// turns 2 to 5 fall to the default, and turns 6, 7 and 8 play 20296, 20297 and 20298 in that
// order, turn 8 being the case 0.
void abyss::ShadowScript13(CUnit& u) {
    const Turn t = BeginTurn(u);
    switch (t.t % 8) {
    case 1: return Act(u, 20299, SELF, 100);
    case 6: return Act(u, 20296, SELF);
    case 7: return Act(u, 20297, SELF);
    case 0: return Act(u, 20298, SELF);
    default: return Act(u, 20295, EVEN);
    }
}

template <>
void CAbyssEnemy<2113>::ChooseAction() {
    ShadowScript13(*this);
}

// Even turns are fixed, so the chain, the terror test and the bands share the odd ones. A chain
// started on turn 5 plays 10060 there and 20269 on turn 7, with 20268 in between.
void abyss::ShadowScript14(CUnit& u) {
    const Turn t = BeginTurn(u, 69);
    if (t.t % 2 == 0) return Act(u, 20268, FB);
    if (Chain(u, 11, HpBelow(u, 60), {{10060, SELF}, {20269, FB}})) return;
    // Terror anywhere in the front row replaces the whole draw by 568. The chain is tested
    // earlier, so its second step is not put off by it.
    if (FrontRowWith(u, STATE_TERROR) >= 1) return Act(u, 568, FB);
    ActByDraw(u, t.r, {{9, 10000, FB}, {19, 20023, FB}, {29, 20171, FB}, {39, 20100, FIRST}, {49, 565, FB},
                       {59, 566, FIRST}, {69, 567, FB}});
}

template <>
void CAbyssEnemy<2114>::ChooseAction() {
    ShadowScript14(*this);
}

// A round of 6 turns: 1 and 4 have their own spells, 3 and 6 share 20270, and only 2 and 5 draw.
void abyss::ShadowScript15(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 6 == 1) return Act(u, 20271, FIRST);
    if (t.t % 6 == 4) return Act(u, 571, FB, 7);
    if (t.t % 3 == 0) return Act(u, 20270, FB);
    ActByDraw(u, t.r, {{32, 20040, FB}, {65, 20017, FB}, {99, 20031, FB}});
}

template <>
void CAbyssEnemy<2115>::ChooseAction() {
    ShadowScript15(*this);
}

// Odd turns prepare with 10060, even turns cast one of four spells, and a counter kept in
// stateValues[99] watches the casts. The counter sits on the unit and not in aiMemory, so other
// code that works on states can reach it.
void abyss::ShadowScript16(CUnit& u) {
    const Turn t = BeginTurn(u);
    CUnit* self = u.battle != nullptr ? UnitAt(u, u.battle->actorSlot) : nullptr;
    if (self == nullptr) self = &u;
    // A reference, so the increment at the end writes straight into the unit's state. This script
    // only raises the count: as long as it stays at 4 or more, each call queues 20272.
    int32_t& spells = self->stateValues[99].value;
    if (spells >= 4) {
        Act(u, 20272, SELF);
        // Taking the turn back keeps the cycle in step. Four casts on turns 2, 4, 6 and 8 bring
        // the count to 4; the next call gets t = 9, plays 20272 and puts the counter back to 8, so
        // the call that goes on with the cycle sees 9 again and plays 10060.
        return Uncounted(u);
    }
    if (t.t % 2 == 1) return Act(u, 10060, SELF);
    static constexpr int kCycle[4] = {578, 575, 577, 576};  // t mod 8 = 0, 2, 4, 6
    // t is even here, so halving the remainder gives an index from 0 to 3: turn 2 takes 575, turn
    // 4 takes 577, turn 6 takes 576 and turn 8 takes 578.
    Act(u, kCycle[(t.t % 8) / 2], FB);
    spells += 1;
}

template <>
void CAbyssEnemy<2116>::ChooseAction() {
    ShadowScript16(*this);
}

// Odd turns are fixed, and even turns first look for a pending 20273 before they draw.
void abyss::ShadowScript17(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 2 == 1) return Act(u, 20045, SELF, 8);
    // A cell at 1 stands for one 20273 still to be played, and changing it to 2 spends it. The
    // loop returns at the first such cell, so with all three at 1 the strikes take three even
    // turns, in the order 20, 30, 40.
    for (int cell : {20, 30, 40}) {
        if (u.aiMemory[cell] == 1) {
            u.aiMemory[cell] = 2;
            return Act(u, 20273, FB);
        }
    }
    ActByDraw(u, t.r, {{34, 580, FIRST}, {59, 581, FB}, {67, 20010, EVEN}, {75, 20011, FB}, {83, 10000, FB},
                       {91, 20028, FB}, {99, 20042, FB}});
}

template <>
void CAbyssEnemy<2117>::ChooseAction() {
    ShadowScript17(*this);
}

// Each eighth turn is fixed at 587 with level 21; the other seven draw from one table, whatever
// the HP.
void abyss::ShadowScript18(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 8 == 0) return Act(u, 587, SELF, 21);
    ActByDraw(u, t.r, {{19, 10000, FB}, {39, 20009, FB}, {69, 586, FB}, {79, 585, FB}, {93, 20015, FB},
                       {99, 20161, FB}});
}

template <>
void CAbyssEnemy<2118>::ChooseAction() {
    ShadowScript18(*this);
}

// Silence in the front row earns an extra action, at most on every second call: cell 80 blocks it
// on the call right after, and that call clears the cell. Without the cell, a lasting silence
// would keep the shadow on 20444 and its schedule would never move.
void abyss::ShadowScript19(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (FrontRowWith(u, STATE_SILENCE) >= 1 && u.aiMemory[80] == 0) {
        u.aiMemory[80] = 1;
        Act(u, 20444, SELF, 8);
        // The extra action must not use up a turn number. If it came on turn 2 and counted, the
        // next call would be turn 3 and 592 would be lost for that round.
        return Uncounted(u);
    }
    u.aiMemory[80] = 0;
    if (t.t % 4 == 1) return Act(u, 20263, SELF, 4);
    if (t.t % 8 == 2) return Act(u, 592, FB, 2);
    if (t.t % 8 == 6) return Act(u, 591, FB);
    // Left for turns 3, 4, 7 and 8 of each round of 8.
    ActByDraw(u, t.r, {{19, 10000, FB}, {39, 20177, FB}, {59, 590, FIRST}, {79, 20086, FB}, {99, 20181, FB}});
}

template <>
void CAbyssEnemy<2119>::ChooseAction() {
    ShadowScript19(*this);
}

// The two calls for companions, below 90 % and below 25 %, come before anything else and are each
// made once. After them the choice between the two tables leans on the HP left: the lower it is,
// the more often the second table is used.
void abyss::ShadowScript20(CUnit& u, int callLevel) {
    const Turn t = BeginTurn(u);
    if (OnceBelow(u, 10, 90, {20274, SELF, callLevel})) return;
    if (OnceBelow(u, 11, 25, {20274, SELF, callLevel})) return;
    // HP in whole percent, less 10. Full HP gives 90 and half HP gives 40. A maximum of 0 skips
    // the division and gives -10.
    const int p = (int32_t)(u.stats[STAT_MAX_HP] > 0 ? u.hp * 100 / u.stats[STAT_MAX_HP] : 0) - 10;
    // A new draw is compared with p, so t.r stays free for the bands. At 10 % HP or less p is 0 or
    // negative, no draw is below it, and the second table is certain.
    if (RandomInt(99) < p) return ActByDraw(u, t.r, {{32, 10000, FB}, {65, 20040, FB}, {99, 20171, FB}});
    ActByDraw(u, t.r, {{49, 595, FB}, {64, 596, FB}, {79, 597, FB}, {99, 598, SELF}});
}

template <>
void CAbyssEnemy<2120>::ChooseAction() {
    // The abyss shadow calls its companions at level 1.
    ShadowScript20(*this, 1);
}

// Crossing a threshold brings extra actions that do not count as turns, so the round of 6 turns
// goes on afterwards where it stopped.
void abyss::ShadowScript21(CUnit& u) {
    const Turn t = BeginTurn(u);
    // The || stops at the first action queued, so a call plays one at most. A fall from full HP to
    // 20 % plays 20277, 20278 and 20277 on three successive calls.
    const bool phase = OnceBelow(u, 10, 90, {20277, SELF, 200}) || OnceBelow(u, 11, 60, {20278, SELF, 200}) ||
                       OnceBelow(u, 12, 30, {20277, SELF, 200});
    if (phase) return Uncounted(u);
    // Cell 12 has two uses: OnceBelow marks it when the 30 % action is played, and this step moves
    // it to 2 after the follow-up. HP must still be below 30 %; if the shadow has recovered, the
    // follow-up waits until it falls again.
    if (HpBelow(u, 30) && u.aiMemory[12] == 1) {
        u.aiMemory[12] = 2;
        Act(u, 20278, SELF, 200);
        return Uncounted(u);
    }
    const int64_t m = t.t % 6;
    // Turns 1 to 3 of the round draw from this table, turn 4 is fixed, and turns 5 and 6 use the
    // EVEN table at the end.
    if (m >= 1 && m <= 3) return ActByDraw(u, t.r, {{32, 20024, FB}, {65, 20012, FB}, {99, 20014, FB}});
    if (m == 4) return Act(u, 20279, SELF, 100);
    ActByDraw(u, t.r, {{32, 600, EVEN}, {65, 601, EVEN, 3}, {99, 602, EVEN}});
}

template <>
void CAbyssEnemy<2121>::ChooseAction() {
    ShadowScript21(*this);
}

// Three kinds of uncounted reaction come before the normal turn: to the shadow's own lowered
// modifiers, to its own ailments and to lowered modifiers in the party. Cell 10 limits only the
// last kind; the first two can come up again on each call while their cause lasts.
void abyss::ShadowScript22(CUnit& u) {
    const Turn t = BeginTurn(u);
    const CUnit* self = u.battle != nullptr ? UnitAt(u, u.battle->actorSlot) : nullptr;
    if (self == nullptr) self = &u;
    // The extra draw is made only when something is lowered, because && stops at the first false
    // condition. A failed draw does not end the call: the ailment test and the party scan still
    // get their chance.
    if (LoweredModifiers(*self) >= 1 && RandomInt(2) == 1) {
        Act(u, 20052, SELF);
        return Uncounted(u);
    }
    if (self->stateValues[STATE_HEAVY].value >= 1 || self->stateValues[STATE_TERROR].value >= 1 ||
        self->stateValues[STATE_SILENCE].value >= 1) {
        Act(u, 20051, SELF);
        return Uncounted(u);
    }
    for (int s = 0; s < 4; s++) {
        const CUnit* member = UnitAt(u, s);
        if (member == nullptr) continue;
        const int n = LoweredModifiers(*member);
        // The first slot with a lowered modifier decides alone. If slot 1 has two lowered and slot
        // 3 has five, the action gets level 2. When cell 10 is 0, the break gives up the scan and
        // does not try the later slots.
        if (n < 1) continue;
        if (u.aiMemory[10] >= 1) {
            u.aiMemory[10] = 0;
            Act(u, 20446, SELF, n);
            return Uncounted(u);
        }
        break;
    }
    // Arms the reaction to the party for the next call. It comes before the threshold actions, so
    // they arm it too, and two 20446 in a row are not possible.
    u.aiMemory[10] = 1;
    // The three thresholds play the same spell but have their own cells, so a fall straight to 20
    // % still gives three casts of 605, one per call.
    if (OnceBelow(u, 20, 75, {605, FB, 21})) return;
    if (OnceBelow(u, 21, 50, {605, FB, 21})) return;
    if (OnceBelow(u, 22, 25, {605, FB, 21})) return;
    if (!HpBelow(u, 50))
        return ActByDraw(u, t.r, {{11, 606, FB}, {23, 607, FB}, {42, 20022, EVEN}, {61, 20023, EVEN},
                                  {80, 20010, EVEN}, {99, 20011, EVEN}});
    // Below half HP, 605 also becomes part of the draw, here at the default level of 1 and not at
    // 21.
    ActByDraw(u, t.r, {{23, 606, FB}, {47, 607, FB}, {59, 20022, EVEN}, {71, 20023, EVEN}, {85, 20010, EVEN},
                       {93, 20011, EVEN}, {99, 605, FB}});
}

template <>
void CAbyssEnemy<2122>::ChooseAction() {
    ShadowScript22(*this);
}

// Only the draw at the end counts as a turn; all else is extra. A threshold plays 20449 and marks
// its cell, and the next three calls work through the sequence that belongs to that cell.
void abyss::ShadowScript23(CUnit& u) {
    const Turn t = BeginTurn(u);
    // The sequences the HP thresholds open: two strikes, then the finisher.
    static constexpr int kSequences[3][2] = {{20450, 20451}, {20452, 20453}, {20454, 20455}};
    for (int k = 0; k < 3; k++) {
        // Cells 20 to 22 are the ones OnceBelow marks further down, used here as stage counters.
        // For cell 20, stages 1 and 2 play 20450 and stage 3 plays 20451; the cell then stands at
        // 4 and is out of the range. As this loop runs first, a sequence that has begun is
        // finished before the shadow does anything else.
        int64_t& stage = u.aiMemory[20 + k];
        if (stage >= 1 && stage <= 3) {
            Act(u, kSequences[k][stage == 3 ? 1 : 0], FB);
            stage += 1;
            return Uncounted(u);
        }
    }
    const CUnit* self = UnitAt(u, u.slot);
    if (self == nullptr) self = &u;
    if (u.aiMemory[10] == 0) {
        int n = LoweredModifiers(*self);
        // Adds the states 0 to 5 that are active to the lowered modifiers. Only whether the sum
        // reaches 1 matters, as the level of the answer is always 5.
        for (int k = 0; k <= 5; k++) n += self->stateValues[k].value >= 1 ? 1 : 0;
        if (n >= 1) {
            u.aiMemory[10] = 1;
            Act(u, 20448, SELF, 5);
            return Uncounted(u);
        }
    }
    // Cleared on the first call that gets past the reaction, so 20448 cannot be queued on two
    // calls in a row.
    u.aiMemory[10] = 0;
    const bool phase = OnceBelow(u, 20, 70, {20449, SELF}) || OnceBelow(u, 21, 45, {20449, SELF}) ||
                       OnceBelow(u, 22, 15, {20449, SELF});
    if (phase) return Uncounted(u);
    ActByDraw(u, t.r, {{27, 610, FB}, {41, 611, FB}, {55, 612, FB}, {69, 613, FB}, {84, 20042, FB},
                       {99, 20095, FB}});
}

template <>
void CAbyssEnemy<2123>::ChooseAction() {
    ShadowScript23(*this);
}

// Below half HP the shadow changes once, then inserts five extra actions between its normal turns.
// These go on even if its HP rises above half again, because only cell 10 is asked from then on.
void abyss::ShadowScript24(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (HpBelow(u, 50) && u.aiMemory[10] == 0) {
        Act(u, 20456, SELF);
        u.aiMemory[10] = 1;
        // Overwrites the cold affinity, which the shadow's row sets to 100. Nothing in this script
        // puts the old value back.
        u.stats[STAT_AFFINITY + (int)ELEMENT_COLD] = 25;
        return Uncounted(u);
    }
    // Cell 10 counts from 1 to 6, which makes five casts of 20457, and cell 20 forces a counted
    // turn between two of them. The first follows directly on 20456, since cell 20 is still 0 at
    // that point.
    if (u.aiMemory[10] >= 1 && u.aiMemory[10] <= 5 && u.aiMemory[20] == 0) {
        Act(u, 20457, SELF);
        u.aiMemory[10] += 1;
        u.aiMemory[20] = 1;
        return Uncounted(u);
    }
    u.aiMemory[20] = 0;
    const int64_t m = t.t % 8;
    if (m == 1) return Act(u, 10060, SELF);
    if (m == 2) return Act(u, 615, FB);
    // Turns 3 and 8 of the round share this spell, and turns 4 to 7 draw.
    if (m == 3 || m == 0) return Act(u, 616, FB);
    ActByDraw(u, t.r, {{19, 20010, FB}, {39, 20011, FB}, {59, 20018, FB}, {79, 20019, FB}, {99, 617, FB}});
}

template <>
void CAbyssEnemy<2124>::ChooseAction() {
    ShadowScript24(*this);
}

// Calls come in pairs: 20458 without counting, then the next spell of the table. The counter rises
// by one per pair, so the full round of 32 spells takes 64 calls. The roll is not used.
void abyss::ShadowScript25(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        Act(u, 20458, FB);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    // Other characters' spells in a fixed order, by t mod 32.
    static constexpr Cast kCycle[32] = {
        {638, FB},        {580, FB}, {540, FB}, {720, FB}, {570, FB},     {20309, SELF, 150}, {741, FB}, {802, FB},
        {672, FB},        {607, FB}, {645, FB}, {747, FB}, {712, FB},     {505, FB},          {685, FB}, {652, FB},
        {717, FB, 21},    {582, FB}, {560, FB}, {592, FB}, {596, FB},     {20430, SELF, 150}, {725, FB}, {595, FB},
        {562, FB},        {770, FB}, {687, FB}, {660, FB}, {710, FB},     {615, FB},          {578, FB}, {708, FB},
    };
    // The first counted turn is t = 1 and plays 580; 638, at index 0, comes on turn 32. The table
    // needs all 32 entries, because an entry left out at the end would be filled with spell id 0.
    const Cast& c = kCycle[t.t % 32];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2125>::ChooseAction() {
    ShadowScript25(*this);
}

// When somebody in the front row is hurt, 20459 alternates with the normal choice through cell 10.
// How many are hurt makes no difference: the level stays 2.
void abyss::ShadowScript26(CUnit& u) {
    const Turn t = BeginTurn(u);
    int n = 0;
    for (int s = 0; s < 4; s++) {
        const CUnit* member = UnitAt(u, s);
        if (member != nullptr && member->hp < member->stats[STAT_MAX_HP]) n++;
    }
    if (n >= 1 && u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        return Act(u, 20459, SELF, 2);
    }
    u.aiMemory[10] = 0;
    // The lower threshold is tested first, since HP below 70 % is also below 85 %. Three stages
    // result: two bands from 85 % up, three bands between 70 % and 85 %, and 626 alone below 70 %.
    if (HpBelow(u, 70)) return Act(u, 626, FIRST);
    if (HpBelow(u, 85)) return ActByDraw(u, t.r, {{32, 10000, FB}, {66, 625, FB}, {99, 627, FB}});
    ActByDraw(u, t.r, {{49, 10000, FB}, {99, 627, FB}});
}

template <>
void CAbyssEnemy<2126>::ChooseAction() {
    ShadowScript26(*this);
}

// As in ShadowScript25, each counted turn is preceded by an uncounted action, here 20461. The
// round has 11 counted turns, which makes 22 calls.
void abyss::ShadowScript27(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        Act(u, 20461, SELF);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    const int64_t m = t.t % 11;
    if (m >= 1 && m <= 5) return ActByDraw(u, t.r, {{32, 10000, FB}, {66, 1310, FB}, {99, 1311, FB}});
    if (m >= 6) return ActByDraw(u, t.r, {{32, 10000, FB}, {66, 630, FB}, {99, 631, FB}});
    // Only t mod 11 = 0 gets here, so 632 closes the round on turns 11, 22 and so on, after five
    // draws from each table.
    Act(u, 632, SELF, 101);
}

template <>
void CAbyssEnemy<2127>::ChooseAction() {
    ShadowScript27(*this);
}

// The roll goes up to 119, which gives the six bands 20 values each. With the default bound of 99
// the last one, 20011, could never come up.
void abyss::ShadowScript28(CUnit& u) {
    const Turn t = BeginTurn(u, 119);
    if (OnceBelow(u, 10, 66, {20462, SELF})) return Uncounted(u);
    const int64_t m = t.t % 6;
    if (m == 1) return Act(u, 20463, SELF, 8);
    if (m == 2) return Act(u, 635, FIRST, 3);
    if (m == 0) return Act(u, 636, FB, 11);
    // Used on turns 3, 4 and 5 of the round of 6; the threshold action above does not count and so
    // does not shift them.
    ActByDraw(u, t.r, {{19, 20010, EVEN}, {39, 638, FB}, {59, 637, FB}, {79, 20093, FB}, {99, 20063, FB},
                       {119, 20011, FB}});
}

template <>
void CAbyssEnemy<2128>::ChooseAction() {
    ShadowScript28(*this);
}

// The spells run through a fixed round of five, and states 23 to 30 are rewritten on every call.
// The roll is not used.
void abyss::ShadowScript29(CUnit& u) {
    const Turn t = BeginTurn(u);
    CUnit* self = u.battle != nullptr ? UnitAt(u, u.battle->actorSlot) : nullptr;
    if (self == nullptr) self = &u;
    // Has to come before the clearing at the end, which then opens a single state. After a counted
    // turn one of the states 23 to 27 is 0 and the other seven of the range are 2; after an
    // uncounted one all eight are 2.
    for (int k = 23; k <= 30; k++) self->stateValues[k].value = 2;
    // Cell 10 is not cleared again in this script, so 20464 is played once, as the opening, and
    // does not alternate with the turns as in ShadowScript25.
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        Act(u, 20464, SELF);
        return Uncounted(u);
    }
    const bool phase = OnceBelow(u, 11, 75, {20465, SELF, 100}) || OnceBelow(u, 12, 40, {20465, SELF, 125}) ||
                       OnceBelow(u, 13, 15, {20465, SELF, 150});
    if (phase) return Uncounted(u);
    // t mod 5 = 0, 1, 2, 3, 4 and the per-element state each clears.
    static constexpr int kSpell[5] = {644, 640, 641, 642, 643};
    // Read with the same index as kSpell, so the two tables must keep the same order. Turn 7 has m
    // = 2, plays 641 and clears state 24; turn 10 has m = 0, plays 644 and clears state 27.
    static constexpr int kState[5] = {27, 23, 24, 25, 26};
    const int m = (int)(t.t % 5);
    Act(u, kSpell[m], FB);
    self->stateValues[kState[m]].value = 0;
}

template <>
void CAbyssEnemy<2129>::ChooseAction() {
    ShadowScript29(*this);
}

namespace abyss_shadow_rows_01_29 {
namespace {

// The table stands after the scripts for a reason: naming NewAbyssEnemy<2101> makes the compiler
// instantiate that enemy class, and C++ requires a specialization such as its ChooseAction to be
// declared before such a use. A new id needs its specialization above this point, an entry here
// and a row in both kStats and kTraits.
constexpr EnemyClass kClasses[] = {
    {2101, NewAbyssEnemy<2101>}, {2102, NewAbyssEnemy<2102>}, {2103, NewAbyssEnemy<2103>},
    {2104, NewAbyssEnemy<2104>}, {2105, NewAbyssEnemy<2105>}, {2106, NewAbyssEnemy<2106>},
    {2107, NewAbyssEnemy<2107>}, {2108, NewAbyssEnemy<2108>}, {2109, NewAbyssEnemy<2109>},
    {2110, NewAbyssEnemy<2110>}, {2111, NewAbyssEnemy<2111>}, {2112, NewAbyssEnemy<2112>},
    {2113, NewAbyssEnemy<2113>}, {2114, NewAbyssEnemy<2114>}, {2115, NewAbyssEnemy<2115>},
    {2116, NewAbyssEnemy<2116>}, {2117, NewAbyssEnemy<2117>}, {2118, NewAbyssEnemy<2118>},
    {2119, NewAbyssEnemy<2119>}, {2120, NewAbyssEnemy<2120>}, {2121, NewAbyssEnemy<2121>},
    {2122, NewAbyssEnemy<2122>}, {2123, NewAbyssEnemy<2123>}, {2124, NewAbyssEnemy<2124>},
    {2125, NewAbyssEnemy<2125>}, {2126, NewAbyssEnemy<2126>}, {2127, NewAbyssEnemy<2127>},
    {2128, NewAbyssEnemy<2128>}, {2129, NewAbyssEnemy<2129>},
};

}  // namespace
}  // namespace abyss_shadow_rows_01_29

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const EnemyFamily& abyss::AbyssShadows01To29() {
    using namespace abyss_shadow_rows_01_29;
    // The family stores pointers to the tables and does not copy the rows. The counts come from
    // std::size and follow the tables when rows are added.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       nullptr,  0,                        kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
