// The abyss shadows of roster characters 30-56 (ids 2130-2156) and the two
// companions of the beast hunter's shadow (2170, 2171): their rates, fixed
// data and action scripts. None of them drops an item.
#include <iterator>

#include "battle/battle.h"
#include "enemies/shadows_abyss/abyss_names.h"
#include "enemies/shadows_abyss/abyss_scripts.h"
#include "enemies/shadows_abyss/abyss_set.h"
#include "platform/platform.h"

using namespace abyss;

namespace abyss_shadow_rows_30_56 {
namespace {

// id, variants, level (0: the corridor's), then rates in percent for the
// level curve: HP, ATK, DEF, MAG, MND, SPD; plain EVA and ACC; rates of EXP
// and money. The companions have a fixed level of 1200 but for variant 1.
constexpr EnemyStats kStats[] = {
    {2130, From(1), 0, 3000, 80, 138, 154, 156, 128, 16, 100, 3000, 4500},
    {2131, From(1), 0, 2580, 40, 100, 140, 144, 148, 24, 132, 2777, 2444},
    {2132, From(1), 0, 2558, 50, 120, 132, 188, 156, 8, 100, 2100, 3320},
    {2133, From(1), 0, 2990, 64, 114, 130, 164, 138, 24, 108, 3240, 1680},
    {2134, From(1), 0, 3120, 204, 78, 110, 320, 174, 32, 94, 2500, 5000},
    {2135, From(1), 0, 3144, 152, 152, 152, 152, 152, 9, 116, 3100, 3200},
    {2136, From(1), 0, 3760, 185, 225, 40, 145, 165, 20, 112, 3800, 2200},
    {2137, From(1), 0, 2850, 130, 130, 130, 126, 160, 30, 120, 2000, 3600},
    {2138, From(1), 0, 3320, 98, 164, 150, 164, 44, 4, 98, 3400, 3400},
    {2139, From(1), 0, 1780, 164, 64, 164, 64, 164, 28, 100, 3250, 3250},
    {2140, From(1), 0, 1990, 130, 400, 72, 400, 120, 1, 100, 2980, 3480},
    {2141, From(1), 0, 3560, 200, 64, 180, 32, 150, 20, 88, 5000, 1500},
    {2142, From(1), 0, 3800, 64, 88, 118, 220, 100, 2, 100, 3000, 3900},
    {2143, From(1), 0, 3272, 170, 128, 147, 108, 92, 4, 100, 4200, 2000},
    {2144, From(1), 0, 3067, 65, 159, 159, 209, 129, 12, 188, 3640, 3340},
    {2145, From(1), 0, 3300, 140, 140, 140, 140, 140, 14, 140, 2500, 2500},
    {2146, From(1), 0, 2400, 196, 96, 196, 176, 196, 8, 100, 3000, 4500},
    {2147, From(1), 0, 2280, 56, 120, 88, 72, 170, 40, 100, 1650, 1650},
    {2148, From(1), 0, 2466, 24, 88, 124, 158, 164, 18, 132, 2400, 1600},
    {2149, From(1), 0, 3140, 132, 196, 124, 164, 142, 5, 100, 2400, 4800},
    {2150, From(1), 0, 4230, 110, 60, 172, 40, 144, 16, 100, 3300, 3000},
    {2151, From(1), 0, 1677, 220, 150, 100, 75, 180, 10, 125, 2000, 4000},
    {2152, From(1), 0, 5000, 153, 159, 153, 159, 153, 6, 103, 3800, 3800},
    {2153, From(1), 0, 2820, 147, 156, 147, 156, 137, 18, 120, 3150, 2750},
    {2154, From(1), 0, 2670, 165, 165, 125, 85, 155, 15, 105, 2900, 3100},
    {2155, From(1), 0, 1484, 109, 69, 144, 129, 122, 250, 250, 3220, 3220},
    {2156, From(1), 0, 2388, 84, 55, 104, 99, 124, 2, 250, 1280, 6400},
    {2170, UpTo(0), 1200, 800, 156, 48, 20, 24, 72, 5, 100, 0, 0},
    {2170, Is(1), 0, 456, 156, 48, 20, 24, 72, 5, 100, 0, 0},
    {2170, From(2), 1200, 800, 156, 48, 20, 24, 72, 5, 100, 0, 0},
    {2171, UpTo(0), 1200, 240, 92, 440, 92, 440, 98, 0, 100, 0, 0},
    {2171, Is(1), 0, 159, 92, 440, 92, 440, 98, 0, 100, 0, 0},
    {2171, From(2), 1200, 240, 92, 440, 92, 440, 98, 0, 100, 0, 0},
};

// id, name, picture archive, group (unused), shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), no drops, picture name, prefix
const EnemyTraits kTraits[] = {
    {2130, names::kAbyss30, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(180, 180, 180, 180, 100, 60, 240, 60, 100),
     Resistances(AilmentResistances(200, 90, 0, 75, 200, 90, 1000), DebuffResistances(60, 60, 60, 60, 60, 60, 60)),
     {}, nullptr, NO_VARIANT, false, "0C30"},
    {2131, names::kAbyss31, 3, 0, 100, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(200, 150, 85, 85, 500, 70, 200, 100, 100),
     Resistances(AilmentResistances(36, 72, 72, 72, 48, 128, 1000), DebuffResistances(40, 40, 80, 40, 40, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C31"},
    {2132, names::kAbyss32, 3, 0, 80, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 85, 300, 150, 85, 400, 60, 100, 100),
     Resistances(AilmentResistances(75, 75, 75, 75, 75, 75, 1000), DebuffResistances(75, 75, 75, 75, 75, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C32"},
    {2133, names::kAbyss33, 3, 0, 70, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST, RACE_FLYER, RACE_AQUATIC),
     Affinities(85, 300, 500, 70, 70, 85, 100, 300, 100),
     Resistances(AilmentResistances(48, 200, 48, 96, 24, 24, 1000), DebuffResistances(128, 48, 128, 48, 128, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C33"},
    {2134, names::kAbyss34, 3, 0, 66, Races(RACE_GHOST, RACE_ONI),
     Affinities(70, 500, 70, 500, 70, 500, 500, 70, 100),
     Resistances(AilmentResistances(0, 120, 120, 120, 120, 120, 1000), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C34"},
    {2135, names::kAbyss35, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(200, 33, 200, 200, 80, 300, 80, 100, 100),
     Resistances(AilmentResistances(88, 88, 88, 44, 88, 888, 1000), DebuffResistances(22, 22, 22, 22, 22, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C35"},
    {2136, names::kAbyss36, 3, 0, 70, Races(RACE_MONSTER, RACE_GHOST, RACE_OTHER),
     Affinities(66, 150, 200, 200, 90, 40, 300, 150, 100),
     Resistances(AilmentResistances(24, 48, 0, 96, 144, 96, 1000), DebuffResistances(32, 32, 32, 32, 32, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C36"},
    {2137, names::kAbyss37, 3, 0, 70, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 100, 128, 128, 128, 128, 128, 100, 50),
     Resistances(AilmentResistances(40, 72, 80, 100, 100, 80, 1000), DebuffResistances(90, 90, 90, 90, 150, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C37"},
    {2138, names::kAbyss38, 3, 0, 66, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(90, 90, 300, 66, 132, 164, 90, 132, 100),
     Resistances(AilmentResistances(40, 75, 40, 75, 60, 60, 1000), DebuffResistances(20, 20, 20, 20, 20, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C38"},
    {2139, names::kAbyss39, 3, 0, 66, Races(RACE_GHOST, RACE_AQUATIC, RACE_DIVINE),
     Affinities(250, 250, 80, 500, 80, 90, 200, 90, 100),
     Resistances(AilmentResistances(90, 90, 90, 90, 50, 50, 132), DebuffResistances(85, 85, 85, 85, 85, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C39"},
    {2140, names::kAbyss40, 3, 0, 80, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(100, 100, 250, 100, 66, 250, 66, 250, 100),
     Resistances(AilmentResistances(80, 100, 80, 100, 80, 80, 1000), DebuffResistances(200, 40, 80, 40, 80, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C40"},
    {2141, names::kAbyss41, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_OTHER),
     Affinities(500, 30, 70, 70, 300, 80, 300, 100, 100),
     Resistances(AilmentResistances(100, 100, 72, 100, 200, 0, 1000), DebuffResistances(33, 33, 33, 33, 33, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C41"},
    {2142, names::kAbyss42, 3, 0, 66, Races(RACE_GHOST),
     Affinities(100, 250, 70, 100, 60, 500, 250, 150, 100),
     Resistances(AilmentResistances(75, 100, 37, 70, 100, 100, 1000), DebuffResistances(120, 40, 120, 40, 120, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C42"},
    {2143, names::kAbyss43, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_TREE),
     Affinities(66, 200, 150, 500, 250, 150, 250, 150, 100),
     Resistances(AilmentResistances(0, 96, 0, 96, 96, 50, 1000), DebuffResistances(120, 120, 120, 120, 120, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C43"},
    {2144, names::kAbyss44, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(90, 150, 150, 150, 50, 300, 200, 75, 300),
     Resistances(AilmentResistances(72, 100, 80, 80, 36, 0, 1000), DebuffResistances(50, 50, 50, 50, 50, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C44"},
    {2145, names::kAbyss45, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(84, 84, 84, 84, 156, 156, 156, 156, 100),
     Resistances(AilmentResistances(90, 90, 90, 90, 90, 90, 1000), DebuffResistances(50, 50, 50, 50, 50, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C45"},
    {2146, names::kAbyss46, 3, 0, 66, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(100, 200, 100, 150, 80, 300, 250, 60, 150),
     Resistances(AilmentResistances(90, 90, 90, 90, 90, 100, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C46"},
    {2147, names::kAbyss47, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(164, 164, 164, 164, 80, 80, 80, 80, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 120), DebuffResistances(64, 64, 64, 64, 64, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C47"},
    {2148, names::kAbyss48, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(88, 88, 88, 88, 188, 188, 188, 188, 300),
     Resistances(AilmentResistances(48, 96, 96, 72, 24, 24, 1000), DebuffResistances(128, 128, 128, 128, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C48"},
    {2149, names::kAbyss49, 3, 0, 66, Races(RACE_GHOST, RACE_BEAST, RACE_DIVINE),
     Affinities(200, 90, 90, 75, 90, 300, 200, 300, 100),
     Resistances(AilmentResistances(144, 48, 0, 64, 72, 120, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C49"},
    {2150, names::kAbyss50, 3, 0, 66, Races(RACE_GHOST, RACE_BEAST),
     Affinities(500, 500, 500, 500, 500, 500, 500, 500, 50),
     Resistances(AilmentResistances(150, 150, 30, 75, 75, 150, 1000), DebuffResistances(56, 56, 72, 56, 56, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C50"},
    {2151, names::kAbyss51, 3, 0, 80, Races(RACE_HUMAN, RACE_GHOST, RACE_INORGANIC),
     Affinities(200, 100, 200, 100, 125, 100, 100, 60, 100),
     Resistances(AilmentResistances(96, 40, 160, 80, 24, 48, 1000), DebuffResistances(32, 32, 32, 32, 32, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C51"},
    {2152, names::kAbyss52, 3, 0, 100, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 75, 500, 500, 75, 100),
     Resistances(AilmentResistances(120, 120, 30, 60, 120, 30, 1000), DebuffResistances(160, 160, 160, 160, 160, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C52"},
    {2153, names::kAbyss53, 4, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_INORGANIC),
     Affinities(70, 140, 140, 140, 100, 200, 300, 70, 100),
     Resistances(AilmentResistances(48, 48, 56, 200, 200, 96, 140), DebuffResistances(200, 200, 200, 200, 200, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C53"},
    {2154, names::kAbyss54, 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(100, 100, 300, 200, 90, 70, 100, 250, 100),
     Resistances(AilmentResistances(33, 99, 132, 66, 99, 33, 128), DebuffResistances(99, 33, 99, 33, 99, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C54"},
    {2155, names::kAbyss55, 3, 0, 22, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(100, 60, 150, 60, 250, 250, 250, 100, 200),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C55"},
    {2156, names::kAbyss56, 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(120, 60, 200, 200, 400, 400, 400, 80, 200),
     Resistances(AilmentResistances(0, 60, 100, 100, 100, 0, 1000), DebuffResistances(150, 150, 150, 150, 150, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C56"},
    {2170, names::kWolf, 4, 0, 66, Races(RACE_GHOST, RACE_BEAST),
     Affinities(20, 100, 100, 100, 200, 20, 100, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 0, 50), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, names::kWolfPicture, NO_VARIANT, false, "0C20"},
    {2171, names::kDragon, 4, 0, 66, Races(RACE_GHOST, RACE_DRAGON),
     Affinities(100, 200, 200, 200, 20, 100, 20, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 200), DebuffResistances(100, 100, 100, 100, 100, 100, 0)),
     {}, nullptr, NO_VARIANT, false, "0C20"},
};

}  // namespace
}  // namespace abyss_shadow_rows_30_56

// Plays one action a call: first the HP phases, then a fixed cycle of six. The phase casts leave
// through Uncounted, while the cycle casts return straight after Act. The second argument of Chain
// and OnceBelow names a memory entry of its own for that phase (10 to 13 here), so a new phase
// needs a number this script does not use yet.
void abyss::ShadowScript30(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (Chain(u, 10, HpBelow(u, 70), {{20466, SELF}, {20469, FB}})) return Uncounted(u);
    // The || stops at the first phase that fires, so one call makes at most one of these casts,
    // with the highest threshold asked first. If one hit takes HP from 70 to 30 percent, the
    // phases at 60 and 40 come on separate calls.
    const bool phase = OnceBelow(u, 11, 60, {20469, FB}) || OnceBelow(u, 12, 40, {20469, FB}) ||
                       OnceBelow(u, 13, 20, {20469, FB});
    if (phase) return Uncounted(u);
    static constexpr int kCycle[6] = {20065, 20467, 20013, 20064, 20468, 20019};  // t mod 6 = 0 .. 5
    // Turn 1 reads entry 1 (20467), and entry 0 (20065) comes up on turns divisible by six.
    Act(u, kCycle[t.t % 6], FB);
}

// The specialisation only forwards to a free function that takes a plain CUnit, so the whole
// script stays in that function and does not depend on the template class.
template <>
void CAbyssEnemy<2130>::ChooseAction() {
    ShadowScript30(*this);
}

// Two modes split at 90 percent HP: a random choice of three spells above it, a fixed cycle of
// twelve below it.
void abyss::ShadowScript31(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (!HpBelow(u, 90)) {
        // The first number of an entry is the highest draw that still picks it. With draws of 0 to
        // 99, 32 / 65 / 99 give shares of 33, 33 and 34 in a hundred. The last bound has to reach
        // the top of the draw.
        ActByDraw(u, t.r, {{32, 650, FB}, {65, 651, FB}, {99, 652, FIRST}});
        return Uncounted(u);
    }
    // The two halves have the same shape, and both start with 654 and end with 20022, but the four
    // spells between them differ: 20470, 20472, 20474, 20476 in the first and 20471, 20473, 20475,
    // 20477 in the second. The array length and the modulus below must stay equal.
    static constexpr Cast kCycle[12] = {{654, SELF},   {20470, SELF}, {20472, FB},   {20474, FB},
                                    {20476, FIRST}, {20022, EVEN}, {654, SELF},   {20471, SELF},
                                    {20473, FB},   {20475, FB},   {20477, FIRST}, {20022, EVEN}};
    const Cast& c = kCycle[t.t % 12];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2131>::ChooseAction() {
    ShadowScript31(*this);
}

// Four two-part phases come first, then a possible reaction to a weakened unit in slots 12 and up,
// then the weighted draw.
void abyss::ShadowScript32(CUnit& u) {
    const Turn t = BeginTurn(u);
    static constexpr int kPercent[4] = {80, 60, 40, 20};
    // Each threshold has its own memory entry, 10 to 13. The first cast is 20480 in all four; the
    // second is 20478 for the 80 and 60 percent phases and 20479 for those at 40 and 20.
    for (int k = 0; k < 4; k++) {
        const int second = k < 2 ? 20478 : 20479;
        if (Chain(u, 10 + k, HpBelow(u, kPercent[k]), {{20480, FB}, {second, FB}})) return Uncounted(u);
    }
    // The loop does not stop at a match, so the highest matching slot wins: with lowered units in
    // slots 12 and 15, 658 goes to 15. The value -1 means none was found and keeps ActAt from
    // getting a bad slot. The scan does not leave out the acting unit itself.
    int lowered = -1;
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        const CUnit* other = UnitAt(u, s);
        if (other != nullptr && LoweredModifiers(*other) >= 1) lowered = s;
    }
    // The draw runs from 0 to 2, so the reaction comes one time in three; otherwise the normal
    // list below is used.
    if (lowered >= 0 && RandomInt(2) == 0) return ActAt(u, 658, lowered, 11);
    ActByDraw(u, t.r, {{15, 10001, FB}, {32, 20020, FB}, {48, 20021, FB}, {66, 20108, FB}, {82, 655, FB},
                       {99, 656, FB}});
}

template <>
void CAbyssEnemy<2132>::ChooseAction() {
    ShadowScript32(*this);
}

// Answers a lowered DEF or MND first, then runs the half-HP chain, then draws from one of two
// lists.
void abyss::ShadowScript33(CUnit& u) {
    const Turn t = BeginTurn(u);
    // Entry 10 is a latch. The answer sets it, and the next call skips this block and clears it
    // again, so 20481 cannot be cast on two calls in a row even while the stat stays lowered.
    // Without the latch the script would go no further for as long as the debuff lasted.
    if (u.aiMemory[10] == 0 && (u.stateValues[STATE_DEF].value < 0 || u.stateValues[STATE_MND].value < 0)) {
        u.aiMemory[10] = 1;
        Act(u, 20481, SELF);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    if (Chain(u, 20, HpBelow(u, 50), {{20482, SELF, 40}, {661, FB}})) return Uncounted(u);
    // Below half HP, 20 calls in a hundred go to 663 on a target from its own side; the rest fall
    // through to the lists.
    if (HpBelow(u, 50) && RandomInt(99) < 20) return Act(u, 663, PICK_OWN_SIDE);
    // Integer arithmetic rounds the limit down: with 999 maximum HP it is 499, so 500 HP still
    // uses the first list. The second list adds 661 and 20060 and halves the share of 20036 from
    // 20 to 10.
    if (u.hp > u.stats[STAT_MAX_HP] * 50 / 100)
        return ActByDraw(u, t.r, {{39, 20483, EVEN}, {59, 20015, FB}, {79, 20036, FB, 41}, {99, 20066, FB}});
    ActByDraw(u, t.r, {{39, 20483, EVEN}, {59, 661, FB}, {79, 20060, FB}, {89, 20036, FB, 41},
                       {99, 20066, FB}});
}

template <>
void CAbyssEnemy<2133>::ChooseAction() {
    ShadowScript33(*this);
}

// Opens with 20485, repeats it after three further calls, and in between runs two long chains or
// picks a list by remaining HP.
void abyss::ShadowScript34(CUnit& u) {
    const Turn t = BeginTurn(u);
    // Entry 10 counts down. The opener sets it to 3, the next three calls take it to 2, 1 and 0
    // and go on to the rest of the script, and the call after that casts the opener again.
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 3;
        Act(u, 20485, SELF, 12);
        return Uncounted(u);
    }
    u.aiMemory[10] -= 1;
    // Phase 0 starts below 85 percent and phase 1 below 30, in entries 11 and 12. Below 30 both
    // conditions hold, and phase 0 is asked first, so a sudden drop does not skip it.
    for (int phase : {0, 1}) {
        const bool when = HpBelow(u, phase == 0 ? 85 : 30);
        if (Chain(u, 11 + phase, when, {{20486, SELF}, {666, FIRST}, {20131, FB}, {666, FIRST}, {20487, SELF}}))
            return Uncounted(u);
    }
    // The share of HP left, in percent, is also the chance of the first list: at 40 percent HP,
    // draws 0 to 39 take it and 40 to 99 take the second, which therefore takes over as HP falls.
    // A maximum of zero gives p = 0 instead of a division by zero.
    const int64_t p = u.stats[STAT_MAX_HP] > 0 ? u.hp * 100 / u.stats[STAT_MAX_HP] : 0;
    if (RandomInt(99) < p) return ActByDraw(u, t.r, {{32, 10000, FB}, {65, 20028, FB}, {99, 20036, FB}});
    ActByDraw(u, t.r, {{29, 665, FIRST}, {59, 666, FIRST}, {99, 669, FB}});
}

template <>
void CAbyssEnemy<2134>::ChooseAction() {
    ShadowScript34(*this);
}

// After one cast below 80 percent, the script may answer lowered stats, and otherwise draws from a
// list chosen at half HP.
void abyss::ShadowScript35(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (OnceBelow(u, 10, 80, {20488, SELF})) return Uncounted(u);
    // ATK and MAG are asked before DEF and MND, each pair with a roll of its own. If both pairs
    // are lowered, the first answer comes in 40 percent of calls and the second in 40 percent of
    // the remaining 60, which is 24. A failed roll falls through to the normal list.
    if ((u.stateValues[STATE_ATK].value < 0 || u.stateValues[STATE_MAG].value < 0) && RandomInt(99) < 40) {
        // Below 75 percent HP both the spell and the level change: 20490 at level 18 in place of
        // 20489 at level 36. The DEF and MND branch does the same with 24 and 48.
        if (HpBelow(u, 75)) Act(u, 20490, SELF, 18);
        else Act(u, 20489, SELF, 36);
        return Uncounted(u);
    }
    if ((u.stateValues[STATE_DEF].value < 0 || u.stateValues[STATE_MND].value < 0) && RandomInt(99) < 40) {
        if (HpBelow(u, 75)) Act(u, 20492, SELF, 24);
        else Act(u, 20491, SELF, 48);
        return Uncounted(u);
    }
    if (!HpBelow(u, 50))
        return ActByDraw(u, t.r, {{24, 671, FB}, {49, 670, FB}, {74, 20093, EVEN}, {99, 20108, EVEN}});
    ActByDraw(u, t.r, {{15, 20103, FB}, {31, 20083, FB}, {47, 10000, EVEN}, {63, 20028, EVEN}, {99, 672, EVEN}});
}

template <>
void CAbyssEnemy<2135>::ChooseAction() {
    ShadowScript35(*this);
}

// Alternates between a preparing cast of 20493 and a main action, which is a phase cast or a step
// of a seven-turn cycle.
void abyss::ShadowScript36(CUnit& u) {
    const Turn t = BeginTurn(u);
    // Entry 10 flips between 0 and 1: a call that finds 0 casts 20493 and stops here, and the next
    // one resets it and goes on. The reset must come before the returns below, or the preparing
    // cast would not come back.
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        Act(u, 20493, SELF, 10);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    // The lowest threshold is asked first here. If HP falls from full to 20 percent in one go,
    // 20494 comes first, then the two casts of 802 on later calls.
    const bool phase = OnceBelow(u, 11, 25, {20494, SELF}) || OnceBelow(u, 12, 40, {802, FB}) ||
                       OnceBelow(u, 13, 80, {802, FB});
    if (phase) return Uncounted(u);
    switch (t.t % 7) {
    case 1:
    case 3:
    // Below 20 percent HP, 20495 replaces 675 on these three turns; the rest of the cycle does not
    // depend on HP.
    case 5: return Act(u, HpBelow(u, 20) ? 20495 : 675, FIRST);
    case 2:
    case 6: return Act(u, 10000, FB);
    case 4: return Act(u, 676, SELF);
    default: return Act(u, 802, FB);
    }
}

template <>
void CAbyssEnemy<2136>::ChooseAction() {
    ShadowScript36(*this);
}

// Two phases, at 50 and 15 percent HP, each open with 20496 and go on with a run of 680; outside
// them a cycle of five applies.
void abyss::ShadowScript37(CUnit& u) {
    const Turn t = BeginTurn(u);
    for (int k : {0, 1}) {
        // A reference into the same memory entry that OnceBelow is given. The run below needs that
        // entry to hold 1 once the opener has fired; a change to how OnceBelow marks its entry
        // would break it.
        int64_t& stage = u.aiMemory[10 + k];
        if (OnceBelow(u, 10 + k, k == 0 ? 50 : 15, {20496, FB, k == 0 ? 35 : 40})) return Uncounted(u);
        // The stage goes from 1 to 5 in four casts of 680, and 5 ends the run for good. Because k
        // = 0 is handled first, its run is finished before the opener of the 15 percent phase is
        // tried.
        if (stage >= 1 && stage <= 4) {
            Act(u, 680, FB);
            stage += 1;
            return Uncounted(u);
        }
    }
    static constexpr Cast kCycle[5] = {{20497, SELF}, {683, SELF}, {682, FB}, {20181, FB}, {681, FIRST}};
    const Cast& c = kCycle[t.t % 5];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2137>::ChooseAction() {
    ShadowScript37(*this);
}

// Alternates 20498 at level 40 with a main action, using entry 10 as the switch. The single cast
// below 30 percent returns without Uncounted, unlike the preparing cast.
void abyss::ShadowScript38(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        Act(u, 20498, SELF, 40);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    if (OnceBelow(u, 20, 30, {20499, SELF, 25})) return;
    // Entry 0 (688) is used only on turns divisible by seven; the other six are the sequence 685,
    // 686, 687 played twice.
    static constexpr Cast kCycle[7] = {{688, FB}, {685, FB},    {686, FB}, {687, FIRST},
                                   {685, FB}, {686, FB},    {687, FIRST}};
    const Cast& c = kCycle[t.t % 7];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2138>::ChooseAction() {
    ShadowScript38(*this);
}

// A pure cycle of twelve: neither HP nor the random draw has a say. Turn 1 starts at entry 1, and
// entry 0 (692 without a level of its own) closes the round on turn 12.
void abyss::ShadowScript39(CUnit& u) {
    const Turn t = BeginTurn(u);
    static constexpr Cast kCycle[12] = {{692, FB},       {690, FIRST, 5}, {690, FIRST, 5}, {691, FIRST, 11},
                                    {692, FB, 5},    {692, FB, 5},    {693, FB},       {10000, FIRST},
                                    {10000, FIRST},  {690, FIRST},    {20012, FB},     {20012, FB}};
    const Cast& c = kCycle[t.t % 12];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2139>::ChooseAction() {
    ShadowScript39(*this);
}

// Punishes a strongly raised unit in slots 0 to 3 first, then follows the turn number, single HP
// phases and finally one of two lists.
void abyss::ShadowScript40(CUnit& u) {
    const Turn t = BeginTurn(u);
    // With draws of 0 to 99 this check is skipped one time in a hundred.
    if (RandomInt(99) < 99) {
        for (int s = 0; s < 4; s++) {
            const CUnit* member = UnitAt(u, s);
            if (member == nullptr) continue;
            int raised = 0;
            // Only raised values count; lowered ones add nothing and do not cancel them. Values of
            // 60, 40 and -80 give 100 and reach the limit. The first slot that reaches it is the
            // target, even if a later one is raised further.
            for (int k = 10; k <= 14; k++) raised += member->stateValues[k].value >= 1 ? member->stateValues[k].value : 0;
            if (raised >= 100) return ActAt(u, 20602, s, 51);
        }
    }
    // This comes before the HP phases, so a threshold crossed just before turn 8 waits for a later
    // call.
    if (t.t % 7 == 1) return Act(u, 698, SELF, 6);
    // The thresholds fall from 75 to 25 while the memory entries run 14, 10, 11, 12, 13. The
    // numbers only have to differ, but 14 is taken and must not be reused for another phase.
    if (OnceBelow(u, 14, 75, {20161, FB})) return;
    if (OnceBelow(u, 10, 66, {696, FB, 11})) return;
    if (OnceBelow(u, 11, 50, {20161, FB})) return;
    if (OnceBelow(u, 12, 33, {696, FB, 11})) return;
    if (OnceBelow(u, 13, 25, {20161, FB})) return;
    if (HpBelow(u, 40))
        return ActByDraw(u, t.r, {{19, 695, FB, 11}, {39, 696, FB, 11}, {59, 20131, FB, 11},
                                  {79, 20049, FB, 11}, {99, 20033, FB, 11}});
    ActByDraw(u, t.r, {{19, 695, FB, 11}, {39, 20043, FB, 11}, {59, 20049, FB, 16}, {79, 20078, FB, 16},
                       {99, 20033, FB, 16}});
}

template <>
void CAbyssEnemy<2140>::ChooseAction() {
    ShadowScript40(*this);
}

// Works in rounds of four turns: a random self cast, the spell that belongs to it, then two freer
// turns.
void abyss::ShadowScript41(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t % 4 == 1) {
        // Stores 20500, 20501 or 20502, so the next turn knows which one was cast. The entry has
        // to keep its value between the two calls.
        u.aiMemory[90] = 20500 + RandomInt(2);
        return Act(u, (int)u.aiMemory[90], SELF);
    }
    if (t.t % 4 == 2) {
        if (u.aiMemory[90] == 20500) return Act(u, 700, FB, 21);
        if (u.aiMemory[90] == 20501) return Act(u, 701, FB, 6);
        // Catches 20502 and also an entry that was never set, so this turn has an action in each
        // case.
        return Act(u, 702, FB, 11);
    }
    // The two blocks above win when the rules overlap: turns 9 and 18 belong to them (9 % 4 is 1,
    // 18 % 4 is 2), so turn 27 is the first to cast 20062, followed by turn 36.
    if (t.t % 9 == 0) return Act(u, 20062, FB);
    ActByDraw(u, t.r, {{19, 10000, FB}, {39, 20103, FB}, {59, 20093, FB}, {79, 20058, FB}, {99, 20096, FIRST}});
}

template <>
void CAbyssEnemy<2141>::ChooseAction() {
    ShadowScript41(*this);
}

// Alternates 20493 at level 16 with a main action. Entry 50 is the switch because 10 to 13 belong
// to the four chains.
void abyss::ShadowScript42(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.aiMemory[50] == 0) {
        u.aiMemory[50] = 1;
        Act(u, 20493, SELF, 16);
        return Uncounted(u);
    }
    u.aiMemory[50] = 0;
    // The first chain is due almost as soon as HP is lost, the others at 60, 30 and 10 percent.
    // All four are the same pair, 20603 on itself and then 708 at level 80, and they return
    // without Uncounted.
    static constexpr int kPercent[4] = {99, 60, 30, 10};
    for (int k = 0; k < 4; k++) {
        if (Chain(u, 10 + k, HpBelow(u, kPercent[k]), {{20603, SELF}, {708, FB, 80}})) return;
    }
    static constexpr Cast kCycle[6] = {{20506, FB},   {20505, FIRST}, {20108, FB},
                                   {20505, FIRST}, {20102, FB},    {20108, FB}};
    const Cast& c = kCycle[t.t % 6];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2142>::ChooseAction() {
    ShadowScript42(*this);
}

// Alternates 20507 with a main action. The main action checks a counter, the turn number and its
// own ailments before it draws.
void abyss::ShadowScript43(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        Act(u, 20507, SELF, 5);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    // The counter is cleared before the answer, so it has to climb to 2 again before 20509 can
    // follow once more. The test stands behind the alternation, so the answer waits until the
    // preparing cast is done.
    if (u.aiMemory[50] >= 2) {
        u.aiMemory[50] = 0;
        Act(u, 20509, FB);
        return Uncounted(u);
    }
    if (t.t % 5 == 0) return Act(u, 711, FB);
    // One value of 1 or more among states 0 to 5 is enough, and several do not raise the chance:
    // it stays at 40 in a hundred for 712.
    bool ailing = false;
    for (int k = 0; k <= 5; k++) ailing = ailing || u.stateValues[k].value >= 1;
    if (ailing && RandomInt(99) < 40) return Act(u, 712, FB);
    ActByDraw(u, t.r, {{32, 710, FB}, {49, 20017, FB}, {59, 20072, FB}, {69, 20073, FB}, {84, 20093, FB},
                       {99, 20092, FB}});
}

template <>
void CAbyssEnemy<2143>::ChooseAction() {
    ShadowScript43(*this);
}

// Alternates a preparing cast with a main action, and changes for good once HP has been below 33
// percent.
void abyss::ShadowScript44(CUnit& u) {
    const Turn t = BeginTurn(u);
    // Entry 20 has three stages: 0 not reached, 1 reached with 20112 still to come, 2 done. It
    // does not go back, so healing above 33 percent changes nothing. Setting it before the
    // preparing cast lets that same call already choose 20512 over 20498.
    if (HpBelow(u, 33) && u.aiMemory[20] == 0) u.aiMemory[20] = 1;
    if (u.aiMemory[10] == 0) {
        u.aiMemory[10] = 1;
        if (u.aiMemory[20] >= 1) Act(u, 20512, SELF, 8);
        else Act(u, 20498, SELF, 20);
        return Uncounted(u);
    }
    u.aiMemory[10] = 0;
    if (Once(u, 30, true)) return Act(u, 20510, SELF, 8);
    if (u.aiMemory[20] == 1) {
        u.aiMemory[20] = 2;
        Act(u, 20112, FB);
        return Uncounted(u);
    }
    int lowered = 0;
    // The sum takes lowered values only and is zero or negative: -60 and -40 reach the limit of
    // -100 even if a third value is raised. It counts only on turns divisible by three.
    for (int k = 10; k <= 14; k++) lowered += u.stateValues[k].value < 0 ? u.stateValues[k].value : 0;
    if (t.t % 3 == 0 && lowered <= -100) return Act(u, 718, SELF);
    // These rolls follow one another, so later ones get what is left. Below 25 percent HP, with
    // the single casts used up, 719 has 20 percent, 716 has 16, 715 has 12.8, and the list below
    // the remaining 51.2.
    if (HpBelow(u, 25) && RandomInt(99) < 20) return Act(u, 719, FB);
    if (OnceBelow(u, 11, 55, {716, FB})) return;
    if (HpBelow(u, 55) && RandomInt(99) < 20) return Act(u, 716, FB);
    if (OnceBelow(u, 12, 77, {715, FB})) return;
    if (HpBelow(u, 77) && RandomInt(99) < 20) return Act(u, 715, FB);
    ActByDraw(u, t.r, {{19, 20093, FB}, {59, 20102, EVEN}, {84, 20101, FB}, {99, 20018, FB}});
}

template <>
void CAbyssEnemy<2144>::ChooseAction() {
    ShadowScript44(*this);
}

// Two HP phases start a timed state; otherwise a cycle of twelve runs in which odd turns are self
// casts and even turns use other targets.
void abyss::ShadowScript45(CUnit& u) {
    const Turn t = BeginTurn(u);
    // Entry 80 is the time left for state 49, counted in calls of this script. Set to 2, it is 1
    // on the next call and 0 on the one after, which clears the state. While the timer is 0 the
    // state is cleared at the start of each call, so starting it needs the timer as well.
    if (u.aiMemory[80] >= 1) u.aiMemory[80] -= 1;
    if (u.aiMemory[80] <= 0) u.stateValues[49].value = 0;
    if (OnceBelow(u, 11, 70, {20519, SELF, 2})) {
        u.aiMemory[80] = 2;
        return Uncounted(u);
    }
    if (OnceBelow(u, 12, 25, {20519, SELF, 5})) {
        // The timer matches the level of the cast, here 5 and in the phase above 2; the two
        // numbers have to be changed together.
        u.aiMemory[80] = 5;
        return Uncounted(u);
    }
    static constexpr Cast kCycle[12] = {{20191, FB},       {20513, SELF, 100}, {720, FB, 6},       {20514, SELF, 100},
                                    {721, FIRST, 6},   {20515, SELF, 100}, {722, FB, 6},       {20516, SELF, 100},
                                    {723, FIRST, 18},  {20517, SELF, 100}, {20103, FB},        {20518, SELF, 20}};
    const Cast& c = kCycle[t.t % 12];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2145>::ChooseAction() {
    ShadowScript45(*this);
}

// Four of five turns are fixed, 725 three times and 20520 once; only turns divisible by five draw
// from the list. There is no HP phase.
void abyss::ShadowScript46(CUnit& u) {
    const Turn t = BeginTurn(u);
    const int64_t m = t.t % 5;
    if (m == 1 || m == 2 || m == 4) return Act(u, 725, FB);
    if (m == 3) return Act(u, 20520, FB);
    // The shares are uneven: 20063 to 20066 have 6 in a hundred each, 20067 has 18 (draws 54 to
    // 71).
    ActByDraw(u, t.r, {{14, 20110, FB}, {29, 20101, FB}, {35, 20063, FB}, {41, 20064, FB}, {47, 20065, FB},
                       {53, 20066, FB}, {71, 20067, FB}, {83, 20093, FB}, {91, 20023, FB}, {99, 20022, EVEN}});
}

template <>
void CAbyssEnemy<2146>::ChooseAction() {
    ShadowScript46(*this);
}

// Six HP phases come before an even draw among five actions.
void abyss::ShadowScript47(CUnit& u) {
    const Turn t = BeginTurn(u);
    // One phase a call, from the highest threshold down: a drop from full HP to 30 percent leaves
    // those at 85, 70, 55 and 40 to be played on four calls. The last one is a chain because 20526
    // comes twice, so it sits in entry 15 with its own progress.
    const bool phase = OnceBelow(u, 10, 85, {20523, FB}) || OnceBelow(u, 11, 70, {20525, FB}) ||
                       OnceBelow(u, 12, 55, {20524, FB}) || OnceBelow(u, 13, 40, {20526, FB}) ||
                       OnceBelow(u, 14, 25, {20524, FB}) ||
                       Chain(u, 15, HpBelow(u, 10), {{20526, FB}, {20526, FB}});
    if (phase) return Uncounted(u);
    ActByDraw(u, t.r, {{19, 10000, FB}, {39, 20527, FB}, {59, 20103, FB}, {79, 20186, FB}, {99, 20217, SELF}});
}

template <>
void CAbyssEnemy<2147>::ChooseAction() {
    ShadowScript47(*this);
}

// One HP phase, then turns fixed by number, then an answer that grows likelier with its own bad
// states, then the list.
void abyss::ShadowScript48(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (OnceBelow(u, 10, 66, {20528, SELF})) return Uncounted(u);
    if (t.t % 3 == 0) {
        if (HpBelow(u, 50)) return Act(u, 20530, SELF, 33);
        return Act(u, 20529, SELF, 50);
    }
    // Turns with remainder 7 and 8 are never divisible by three, so the rule above cannot take one
    // of this pair: 20603 is followed by 735 on the next turn.
    if (t.t % 9 == 7) return Act(u, 20603, SELF);
    if (t.t % 9 == 8) return Act(u, 735, FB);
    // Each lowered modifier and each active state from 0 to 5 adds 10 percent to the chance of
    // 20531. Two lowered modifiers and one ailment give n = 3 and thus 30 percent; with n = 0 it
    // cannot happen.
    int n = LoweredModifiers(u);
    for (int k = 0; k <= 5; k++) n += u.stateValues[k].value >= 1 ? 1 : 0;
    if (RandomInt(99) < 10 * n) return Act(u, 20531, FB);
    ActByDraw(u, t.r, {{9, 20022, FB}, {24, 20023, FB}, {39, 20062, FB}, {74, 736, FB}, {89, 738, SELF, 66},
                       {99, 20157, FB}});
}

template <>
void CAbyssEnemy<2148>::ChooseAction() {
    ShadowScript48(*this);
}

// An even draw among five actions with no phases. The level of the self cast 743 is left to the
// caller, so the same script can serve at another strength.
void abyss::ShadowScript49(CUnit& u, int selfLevel) {
    const Turn t = BeginTurn(u);
    ActByDraw(u, t.r, {{19, 740, FB}, {39, 741, FB}, {59, 742, FB}, {79, 743, SELF, selfLevel}, {99, 20028, FB}});
}

// Level 9 for 743 is fixed here for this shadow.
template <>
void CAbyssEnemy<2149>::ChooseAction() {
    ShadowScript49(*this, 9);
}

// A round of six turns built on one weak element, which is drawn anew on the first turn of the
// round and steers three of the others.
void abyss::ShadowScript50(CUnit& u) {
    const Turn t = BeginTurn(u);
    // Read before the switch, so the turn that draws a new element still holds the old one here;
    // the later turns of the round see the new one through entry 50.
    const int weak = (int)u.aiMemory[50];
    switch (t.t % 6) {
    case 1: {
        // All eight are set back to 500 before one is lowered to 66; otherwise the weak spots of
        // earlier rounds would pile up. These writes go to the unit's own stats and last until the
        // next draw.
        for (int e = 0; e <= 7; e++) u.stats[STAT_AFFINITY + e] = 500;
        const int r2 = RandomInt(7);
        u.aiMemory[50] = r2;
        // Counts the rounds. Its parity picks 745 and 747 in odd rounds, 746 and 748 in even ones.
        u.aiMemory[51] += 1;
        u.stats[STAT_AFFINITY + r2] = 66;
        return Act(u, 20533, SELF, r2);
    }
    // The spells lie in pairs, two ids for each element: element 3 gives 20016 on this turn and
    // 20017 two turns later.
    case 2: return Act(u, 20010 + 2 * weak, FIRST);
    case 3: return Act(u, u.aiMemory[51] % 2 != 0 ? 745 : 746, FIRST);
    case 4: return Act(u, 20011 + 2 * weak, FB);
    case 5: {
        static constexpr int kByElement[8] = {20058, 20059, 20060, 20061, 20093, 20300, 20101, 1441};
        // The index is checked before use, and a value outside 0 to 7 falls back to entry 0. The
        // table needs one spell for each of the eight elements.
        return Act(u, kByElement[weak >= 0 && weak <= 7 ? weak : 0], FB);
    }
    default: return Act(u, u.aiMemory[51] % 2 != 0 ? 747 : 748, FB);
    }
}

template <>
void CAbyssEnemy<2150>::ChooseAction() {
    ShadowScript50(*this);
}

// Keeps raising state 98 through 20201, in three HP chains and on turns divisible by five, and
// otherwise draws from a list chosen at half HP.
void abyss::ShadowScript51(CUnit& u) {
    const Turn t = BeginTurn(u);
    // The state is read from the unit in the acting slot; without a battle, or with that slot
    // empty, the unit passed in is used, so the pointer is not followed when null.
    const CUnit* self = u.battle != nullptr ? UnitAt(u, u.battle->actorSlot) : nullptr;
    // The level is one above the present value: 3 gives level 4. It is worked out anew on each
    // call, so the second cast of a chain uses the value of that moment.
    const int v = (self != nullptr ? self : &u)->stateValues[98].value + 1;
    static constexpr int kPercent[3] = {65, 35, 15};
    for (int k = 0; k < 3; k++) {
        if (Chain(u, 10 + k, HpBelow(u, kPercent[k]), {{20202, SELF}, {20201, SELF, v}}))
            return Uncounted(u);
    }
    if (t.t % 5 == 0) return Act(u, 20201, SELF, v);
    if (HpBelow(u, 50)) return ActByDraw(u, t.r, {{23, 750, FB}, {47, 751, FB}, {71, 752, FB}, {99, 753, FB}});
    ActByDraw(u, t.r, {{23, 750, FB}, {35, 751, FB}, {47, 752, FB}, {59, 20161, FB}, {69, 20083, FB},
                       {79, 20042, FB}, {95, 10000, FB}, {99, 20182, FB, 61}});
}

template <>
void CAbyssEnemy<2151>::ChooseAction() {
    ShadowScript51(*this);
}

// Turn rules come first, and the chain and the lists share the turns left over. Being below half
// HP changes nearly all of it.
void abyss::ShadowScript52(CUnit& u) {
    const Turn t = BeginTurn(u);
    const bool low = HpBelow(u, 50);
    if (t.t == 1) return Act(u, 20546, SELF);
    // The order settles overlaps: turn 12 belongs to this rule and not to the one for four, and
    // turn 21 not to the one for seven. The rule for four holds only above half HP and the one for
    // seven only below it.
    if (t.t % 3 == 0) return low ? Act(u, 20549, FIRST) : Act(u, 20548, FIRST, 11);
    if (t.t % 4 == 0 && !low) return Act(u, 20186, FB);
    if (t.t % 7 == 0 && low) return Act(u, 20191, FB);
    // Standing below the turn rules, the chain advances only on turns they leave free, so another
    // spell may come between 756 and 20547.
    if (Chain(u, 10, low, {{756, FB}, {20547, SELF}})) return Uncounted(u);
    if (!low)
        return ActByDraw(u, t.r, {{21, 20020, FB}, {32, 20021, FB}, {43, 20093, FB}, {54, 20103, FB},
                                  {65, 20108, EVEN}, {76, 20067, FB, 64}, {87, 20130, FB, 40}, {99, 20134, FB}});
    ActByDraw(u, t.r, {{11, 10000, FB}, {23, 20100, FIRST}, {35, 20171, FIRST, 10}, {47, 20148, FIRST},
                       {59, 20067, FB, 40}, {71, 20101, FB}, {83, 20102, EVEN}, {99, 20189, FB, 101}});
}

template <>
void CAbyssEnemy<2152>::ChooseAction() {
    ShadowScript52(*this);
}

// Five single HP phases, then a round of six turns.
void abyss::ShadowScript53(CUnit& u) {
    const Turn t = BeginTurn(u);
    static constexpr int kPercent[5] = {85, 70, 55, 40, 25};
    for (int k = 0; k < 5; k++) {
        // The spell id grows with the phase: 20534 at 85 percent up to 20538 at 25. Thresholds,
        // memory entries 10 to 14 and ids go together, so a new threshold in the middle would
        // shift the ids after it.
        if (OnceBelow(u, 10 + k, kPercent[k], {20534 + k, SELF, 16})) return Uncounted(u);
    }
    const int64_t m = t.t % 6;
    if (m == 1 || m == 5) return Act(u, 760, FB, 5);
    if (m == 0) {
        if (HpBelow(u, 60)) return Act(u, 762, FB);
        // The draw is 0 or 1, an even chance for each spell.
        return Act(u, RandomInt(1) == 0 ? 20084 : 20060, FB);
    }
    // Turns with remainder 2, 3 and 4 end here; 20049 takes 60 of a hundred draws.
    ActByDraw(u, t.r, {{19, 20009, FB}, {39, 20033, FB}, {99, 20049, FB}});
}

template <>
void CAbyssEnemy<2153>::ChooseAction() {
    ShadowScript53(*this);
}

// Answers state 59 with 20539 before the cycle of six goes on.
void abyss::ShadowScript54(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.stateValues[59].value >= 1) {
        // Both halves of the state are cleared before the answer, so one mark brings one answer
        // and not one on each later call.
        u.stateValues[59].aux = 0;
        u.stateValues[59].value = 0;
        Act(u, 20539, FB);
        return Uncounted(u);
    }
    static constexpr Cast kCycle[6] = {{20604, SELF, 25}, {20096, FIRST}, {20541, FB},
                                   {20383, FIRST},    {20540, FIRST}, {20092, FB}};
    const Cast& c = kCycle[t.t % 6];
    Act(u, c.spellId, c.target, c.level);
}

template <>
void CAbyssEnemy<2154>::ChooseAction() {
    ShadowScript54(*this);
}

namespace abyss_shadow_rows_30_56 {
namespace {

// One action of the dancer's list of the turn's parity, with its own draw.
void DancerAction(CUnit& u, int64_t t) {
    // The draw ends at 79 for the eight entries of odd turns and at 69 for the seven of even
    // turns, which gives each entry ten values. Adding an entry means raising the bound of
    // RandomInt with it.
    if (t % 2 != 0)
        return ActByDraw(u, RandomInt(79), {{9, 20010, FB}, {19, 20018, FB}, {29, 20011, FB}, {39, 20019, FB},
                                            {49, 20089, FB}, {59, 20096, FB}, {69, 770, FB}, {79, 20108, FB}});
    ActByDraw(u, RandomInt(69), {{9, 20010, FB}, {19, 20018, FB}, {29, 20011, FB}, {39, 20019, FB}, {49, 20093, FB},
                                 {59, 20062, FB}, {69, 772, FB}});
}

}  // namespace
}  // namespace abyss_shadow_rows_30_56

// Normally one dance action; while state 81 is set, an extra one comes before it in the same call.
void abyss::ShadowScript55(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (u.stateValues[81].value >= 1) {
        // Cleared at once, so the extra action comes once for each time the state is set.
        u.stateValues[81].value = 0;
        // One time in four the extra action is 771, otherwise a draw from the list. There is no
        // return here: the normal action below follows in both cases, with a fresh draw of its
        // own, so the same spell may come twice.
        if (RandomInt(99) < 25) Act(u, 771, FB);
        else abyss_shadow_rows_30_56::DancerAction(u, t.t);
    }
    abyss_shadow_rows_30_56::DancerAction(u, t.t);
}

template <>
void CAbyssEnemy<2155>::ChooseAction() {
    ShadowScript55(*this);
}

// Keeps two timed states going in a round of nine turns. The draw is asked for with 59 because the
// list at the end stops there; a longer list needs a larger bound.
void abyss::ShadowScript56(CUnit& u) {
    const Turn t = BeginTurn(u, 59);
    // Entries 10 and 20 are the time left for states 18 and 19, counted down before the turn's
    // action. A timer set to 6 on turn 1 reaches 0 six calls later, and the state is wiped in that
    // same call, before the action is chosen. With the timer at 0 the wipe repeats on each call.
    if (u.aiMemory[10] >= 1) u.aiMemory[10] -= 1;
    if (u.aiMemory[10] == 0) u.stateValues[18] = {0, 0};
    if (u.aiMemory[20] >= 1) u.aiMemory[20] -= 1;
    if (u.aiMemory[20] == 0) u.stateValues[19] = {0, 0};
    switch (t.t % 9) {
    // The timer is set after the countdown above, so the call that casts does not use up one of
    // the six.
    case 1: u.aiMemory[10] = 6; return Act(u, 20543, SELF);
    case 3: u.aiMemory[20] = 6; return Act(u, 20544, SELF);
    case 6:
    case 8: return Act(u, 20545, SELF, 150);
    case 7: return Act(u, 1441, FB, 21);
    case 0: return Act(u, 1450, FB);
    default: break;
    }
    // Reached on the turns with remainder 2, 4 and 5.
    ActByDraw(u, t.r, {{9, 20156, FB}, {19, 20110, FB}, {29, 20152, FB}, {39, 20153, FB}, {49, 20186, FB},
                       {59, 20140, SELF, 5}});
}

template <>
void CAbyssEnemy<2156>::ChooseAction() {
    ShadowScript56(*this);
}

namespace abyss_shadow_rows_30_56 {
namespace {

// The first enemy slot holding the abyss shadow of the beast hunter, or -1.
int CallerSlot(const CUnit& u) {
    // Slots may be empty, so the pointer is tested before the id is read.
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        const CUnit* v = UnitAt(u, s);
        if (v != nullptr && v->id == 2120) return s;
    }
    return -1;
}

}  // namespace
}  // namespace abyss_shadow_rows_30_56

// Attacks on its first two turns, then casts 20275 on its caller at level 10 for as long as one is
// found. The caller is searched for on each such turn, so once its slot no longer yields it the
// wolf goes back to 10000.
void abyss::CompanionWolfScript(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t == 1 || t.t == 2) return Act(u, 10000, FB);
    const int caller = abyss_shadow_rows_30_56::CallerSlot(u);
    if (caller >= 0) return ActAt(u, 20275, caller, 10);
    Act(u, 10000, FB);
}

template <>
void CAbyssEnemy<2170>::ChooseAction() {
    CompanionWolfScript(*this);
}

// The same plan as the wolf's, but with three turns of its own first: 20181, 20015, 20181. From
// turn 4 on it casts 20276 on the caller, or 20015 if there is none.
void abyss::CompanionDragonScript(CUnit& u) {
    const Turn t = BeginTurn(u);
    if (t.t == 1 || t.t == 3) return Act(u, 20181, FB);
    if (t.t == 2) return Act(u, 20015, FB);
    const int caller = abyss_shadow_rows_30_56::CallerSlot(u);
    if (caller >= 0) return ActAt(u, 20276, caller, 10);
    Act(u, 20015, FB);
}

template <>
void CAbyssEnemy<2171>::ChooseAction() {
    CompanionDragonScript(*this);
}

namespace abyss_shadow_rows_30_56 {
namespace {

// Ties each id to the factory of its class. The table names the template instances, and C++ wants
// a specialisation declared before the first use that would instantiate it, so the table belongs
// after the ChooseAction definitions. A new shadow needs a row here as well as in the stats and
// traits tables.
constexpr EnemyClass kClasses[] = {
    {2130, NewAbyssEnemy<2130>}, {2131, NewAbyssEnemy<2131>}, {2132, NewAbyssEnemy<2132>},
    {2133, NewAbyssEnemy<2133>}, {2134, NewAbyssEnemy<2134>}, {2135, NewAbyssEnemy<2135>},
    {2136, NewAbyssEnemy<2136>}, {2137, NewAbyssEnemy<2137>}, {2138, NewAbyssEnemy<2138>},
    {2139, NewAbyssEnemy<2139>}, {2140, NewAbyssEnemy<2140>}, {2141, NewAbyssEnemy<2141>},
    {2142, NewAbyssEnemy<2142>}, {2143, NewAbyssEnemy<2143>}, {2144, NewAbyssEnemy<2144>},
    {2145, NewAbyssEnemy<2145>}, {2146, NewAbyssEnemy<2146>}, {2147, NewAbyssEnemy<2147>},
    {2148, NewAbyssEnemy<2148>}, {2149, NewAbyssEnemy<2149>}, {2150, NewAbyssEnemy<2150>},
    {2151, NewAbyssEnemy<2151>}, {2152, NewAbyssEnemy<2152>}, {2153, NewAbyssEnemy<2153>},
    {2154, NewAbyssEnemy<2154>}, {2155, NewAbyssEnemy<2155>}, {2156, NewAbyssEnemy<2156>},
    {2170, NewAbyssEnemy<2170>}, {2171, NewAbyssEnemy<2171>},
};

}  // namespace
}  // namespace abyss_shadow_rows_30_56

// Hands out the three tables as one family.
const EnemyFamily& abyss::AbyssShadows30To56() {
    using namespace abyss_shadow_rows_30_56;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. It points into the tables instead of copying them, and std::size keeps the counts
    // right when rows are added.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       nullptr,  0,                        kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
