// The bosses of tree floor 25 (ids 9420-9436): the five element heads fought
// one by one, their five stronger forms fought together, the whole dragon
// they become and its last, crumbling form. Their statistics, fixed data and
// action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses22_50/late_boss_scripts.h"
#include "enemies/bosses22_50/bosses22_50_names.h"
#include "enemies/bosses22_50/bosses22_50_set.h"
#include "platform/platform.h"

using namespace bosses22_50;

namespace floor25_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9420, UpTo(1), 284, 9840088, 57777, 62880, 56000, 147600, 1520, 4, 90, 224000, 72400},
    {9421, UpTo(1), 286, 6176880, 98000, 12400, 158800, 64430, 1188, 8, 120, 327800, 69400},
    {9422, UpTo(1), 288, 12880400, 66000, 166000, 60000, 166000, 1000, 8, 98, 346600, 88600},
    {9423, UpTo(1), 292, 11366700, 200000, 240000, 65000, 88000, 777, 4, 120, 388000, 156600},
    {9424, UpTo(1), 279, 8954400, 45540, 288000, 58800, 122400, 994, 4, 144, 216000, 81200},
    {9430, UpTo(1), 300, 10562200, 57777, 62880, 56000, 147600, 1620, 4, 90, 0, 0},
    {9431, UpTo(1), 300, 7876880, 68000, 12400, 114800, 64430, 1388, 8, 120, 0, 0},
    {9432, UpTo(1), 300, 13220000, 88000, 166000, 77600, 166000, 1100, 8, 98, 0, 0},
    {9433, UpTo(1), 300, 12554400, 168000, 240000, 30000, 88000, 640, 4, 120, 0, 0},
    {9434, UpTo(1), 300, 9228800, 52160, 288000, 64800, 122400, 1294, 4, 144, 0, 0},
    {9435, UpTo(1), 350, 16800000, 148000, 244000, 88000, 188000, 8000, 1, 125, 0, 0},
    {9436, UpTo(1), 350, 16800000, 92000, 322000, 162000, 322000, 6000, 1, 90, 0, 0},
};

constexpr uint32_t kDragon = Races(RACE_DRAGON);
// Each head of the second stage has the affinities of its first-stage head.
constexpr AffinityList kGale = Affinities(50, 100, 250, 1000, 100, 100, 100, 50, 100);
constexpr AffinityList kFrost = Affinities(1000, 50, 100, 100, 100, 50, 100, 250, 100);
constexpr AffinityList kEarth = Affinities(100, 250, 1000, 50, 50, 100, 100, 100, 100);
constexpr AffinityList kMist = Affinities(50, 100, 250, 100, 100, 100, 50, 1000, 100);
constexpr AffinityList kBlaze = Affinities(250, 1000, 50, 100, 100, 100, 50, 100, 100);
constexpr ResistList kFrostGuard =
    Resistances(AilmentResistances(10, 100, 100, 1000, 10, 10, 1000), DebuffResistances(33, 33, 33, 33, 33, 100, 100));
constexpr ResistList kEarthGuard =
    Resistances(AilmentResistances(0, 100, 0, 1000, 100, 0, 1000), DebuffResistances(100, 50, 100, 50, 100, 100, 100));
constexpr ResistList kBlazeGuard =
    Resistances(AilmentResistances(100, 100, 100, 1000, 100, 100, 1000), DebuffResistances(0, 0, 0, 0, 0, 100, 100));

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops, picture file (the two heads
//  of one element share it but for the stage digit)
const EnemyTraits kTraits[] = {
    {9420, "木の首", 3, 25, 0, kDragon, kGale,
     Resistances(AilmentResistances(100, 0, 100, 1000, 100, 100, 1000), DebuffResistances(100, 50, 100, 50, 25, 100, 100)),
     {}, "木の首1"},
    {9421, "炎の首", 3, 25, 0, kDragon, kFrost, kFrostGuard, {}, "炎の首1"},
    {9422, "土の首", 3, 25, 0, kDragon, kEarth, kEarthGuard, {}, "土の首1"},
    {9423, "金の首", 3, 25, 0, kDragon, kMist,
     Resistances(AilmentResistances(20, 100, 0, 40, 40, 100, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)), {},
     "金の首1"},
    {9424, "水の首", 3, 25, 0, kDragon, kBlaze, kBlazeGuard, {}, "水の首1"},
    {9430, "木の竜首", 3, 25, 0, kDragon, kGale,
     Resistances(AilmentResistances(100, 0, 0, 1000, 100, 0, 1000), DebuffResistances(100, 50, 100, 50, 25, 100, 100)),
     {}, "木の首2"},
    {9431, "炎の竜首", 3, 25, 0, kDragon, kFrost, kFrostGuard, {}, "炎の首2"},
    {9432, "土の竜首", 3, 25, 0, kDragon, kEarth, kEarthGuard, {}, "土の首2"},
    {9433, "金の竜首", 3, 25, 0, kDragon, kMist,
     Resistances(AilmentResistances(20, 100, 0, 40, 40, 100, 1000), DebuffResistances(100, 0, 0, 0, 0, 0, 0)), {},
     "金の首2"},
    {9434, "水の竜首", 3, 25, 0, kDragon, kBlaze, kBlazeGuard, {}, "水の首2"},
    {9435, names::k09435, 3, 25, 0, kDragon, Affinities(150, 150, 150, 150, 66, 150, 150, 150, 100),
     Resistances(AilmentResistances(200, 95, 50, 120, 200, 50, 1000), DebuffResistances(100, 0, 80, 0, 0, 100, 100)),
     {}, names::k09435Picture},
    {9436, names::k09436, 3, 25, 0, kDragon, Affinities(100, 100, 100, 100, 66, 66, 66, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 1000, 100, 100, 1000), DebuffResistances(100, 0, 100, 0, 0, 100, 100)),
     {}},
};

constexpr int P = PICK_FIRST_BIASED;

// The frost heads' draws between their blasts.
constexpr Choice kFrostDraws[] = {{49, 20089, P}, {99, 20096, P}};

// The three-form dragon's draws of its cycle turns that name no fixed
// action, one list per phase.
constexpr Choice kDragonLists[3][12] = {
    {{11, 20230, P}, {24, 20027, P}, {36, 20098, P}, {49, 20189, P}, {61, 20242, P}, {74, 20241, P}, {86, 20092, P},
     {99, 20161, P}},
    {{7, 20233, P}, {15, 20022, P}, {24, 20141, P}, {32, 20049, P}, {40, 20245, P}, {49, 20148, P}, {57, 20149, P},
     {65, 20151, P}, {74, 20189, P}, {82, 20130, P}, {90, 20241, P}, {99, 20242, P}},
    {{7, 20236, P}, {15, 20141, P}, {24, 20020, P}, {32, 20049, P}, {40, 20124, P}, {49, 20127, P}, {57, 20122, P},
     {65, 20189, P}, {74, 20143, P}, {82, 20130, P}, {90, 20241, P}, {99, 20242, P}},
};

// One turn of the dragon's twelve-turn cycle: a fixed action, a charge at a
// drawn level (20146 at RandomInt(drawn) + 1), or the phase's list.
struct CycleTurn {
    int spell;   // 0: the phase's list
    int target;  // AT_SELF or a PickMode
    int drawn;   // > 0: the level is RandomInt(drawn) + 1
};
constexpr CycleTurn kList = {0, 0, 0};
constexpr CycleTurn kCharge = {10060, AT_SELF, 0};
constexpr CycleTurn Rise(int n) { return {20146, AT_SELF, n}; }
constexpr CycleTurn First(int spell) { return {spell, PICK_FIRST, 0}; }
constexpr CycleTurn Self(int spell) { return {spell, AT_SELF, 0}; }

// By c = t mod 12 (row) and phase (column).
constexpr CycleTurn kDragonCycle[12][3] = {
    /* 0 */ {Rise(2), Rise(3), kList},
    /* 1 */ {kCharge, kCharge, Rise(4)},
    /* 2 */ {First(20231), First(20234), kCharge},
    /* 3 */ {First(20231), First(20234), First(20239)},
    /* 4 */ {First(20232), First(20235), First(20239)},
    /* 5 */ {kList, kList, First(20239)},
    /* 6 */ {Rise(2), Self(20113), First(20239)},
    /* 7 */ {Self(20112), Rise(3), First(20240)},
    /* 8 */ {kList, kList, Rise(4)},
    /* 9 */ {kList, kList, Self(20113)},
    /* 10 */ {kList, kList, kList},
    /* 11 */ {kList, kList, kList},
};

}  // namespace
}  // namespace floor25_rows

// ---- scripts

template <>
void CLateBossEnemy<9420>::ChooseAction() {
    GaleHead(*this, true, 20045, 18);
}

template <>
void CLateBossEnemy<9430>::ChooseAction() {
    GaleHead(*this, true, 20182, 33);
}

template <>
void CLateBossEnemy<9421>::ChooseAction() {
    ThirdTurnBlast(*this, floor25_rows::kFrostDraws, (int)std::size(floor25_rows::kFrostDraws));
}

template <>
void CLateBossEnemy<9431>::ChooseAction() {
    ThirdTurnBlast(*this, floor25_rows::kFrostDraws, (int)std::size(floor25_rows::kFrostDraws));
}

template <>
void CLateBossEnemy<9422>::ChooseAction() {
    GroundHead(*this, 36);
}

template <>
void CLateBossEnemy<9432>::ChooseAction() {
    GroundHead(*this, 30);
}

template <>
void CLateBossEnemy<9423>::ChooseAction() {
    TwinStrikes(*this);
}

template <>
void CLateBossEnemy<9433>::ChooseAction() {
    TwinStrikes(*this);
}

template <>
void CLateBossEnemy<9424>::ChooseAction() {
    TenFoldHead(*this);
}

template <>
void CLateBossEnemy<9434>::ChooseAction() {
    TenFoldHead(*this);
}

template <>
void CLateBossEnemy<9435>::ChooseAction() {
    // Its phase (set by the spells of its two falls) picks a column of the
    // cycle; any value but 0 and 1 is the last phase.
    using namespace floor25_rows;
    const TurnStart t = DrawThenCount(*this);
    const int phase = aiMemory[10] == 0 ? 0 : aiMemory[10] == 1 ? 1 : 2;
    const CycleTurn& turn = kDragonCycle[t.turn % 12][phase];
    if (turn.spell == 0) return ActByDraw(*this, t.r, kDragonLists[phase], (int)std::size(kDragonLists[phase]));
    Act(*this, turn.spell, turn.target, turn.drawn > 0 ? RandomInt(turn.drawn) + 1 : 1);
}

template <>
void CLateBossEnemy<9436>::ChooseAction() {
    // Five opening strikes, then a charge before each salvo, every salvo one
    // strike longer than the one before.
    using namespace floor25_rows;
    const TurnStart t = DrawThenCount(*this);  // r is not used
    int64_t& left = aiMemory[10];
    int64_t& salvos = aiMemory[11];
    if (t.turn >= 1 && t.turn <= 4) return Act(*this, 20239, PICK_FIRST);
    if (t.turn == 5) return Act(*this, 20240, PICK_FIRST);
    if (left == 0) {
        salvos += 1;
        left = salvos;
        return Act(*this, 20243, AT_SELF);
    }
    if (left >= 2) {
        left -= 1;
        return Act(*this, 20244, P);
    }
    if (left == 1) {
        left = 0;
        return Act(*this, 20245, P);
    }
}

namespace floor25_rows {
namespace {

constexpr EnemyClass kClasses[] = {
    {9420, NewLateBossEnemy<9420>}, {9421, NewLateBossEnemy<9421>}, {9422, NewLateBossEnemy<9422>},
    {9423, NewLateBossEnemy<9423>}, {9424, NewLateBossEnemy<9424>}, {9430, NewLateBossEnemy<9430>},
    {9431, NewLateBossEnemy<9431>}, {9432, NewLateBossEnemy<9432>}, {9433, NewLateBossEnemy<9433>},
    {9434, NewLateBossEnemy<9434>}, {9435, NewLateBossEnemy<9435>}, {9436, NewLateBossEnemy<9436>},
};

}  // namespace
}  // namespace floor25_rows

const EnemyFamily& bosses22_50::DragonHeads() {
    using namespace floor25_rows;
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       nullptr, 0,                      kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
