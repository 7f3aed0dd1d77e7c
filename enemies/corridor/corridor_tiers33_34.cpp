// Corridor enemies of tiers 33-34 (ids 3301-3410): the percentages the level curve scales, the fixed data and
// the action scripts.

#include <iterator>

#include "enemies/corridor/corridor_set.h"

using namespace corridor;

namespace corridor_tiers33_34 {
namespace {

// id, variants, level (by the level rule), HP %, ATK %, DEF %, MAG %, MND %, SPD %, EVA, ACC, EXP %, money %
constexpr EnemyStats kStats[] = {
    {3301, UpTo(1), 0, 91, 90, 112, 21, 60, 111, 14, 128, 64, 124},
    {3302, UpTo(1), 0, 154, 90, 72, 123, 86, 100, 24, 110, 90, 90},
    {3303, UpTo(1), 0, 98, 78, 40, 120, 110, 66, 6, 100, 126, 62},
    {3304, UpTo(1), 0, 160, 244, 50, 80, 50, 120, 10, 108, 100, 80},
    {3305, UpTo(1), 0, 132, 54, 42, 87, 220, 166, 4, 144, 78, 112},
    {3306, UpTo(1), 0, 288, 90, 18, 15, 36, 80, 8, 144, 108, 82},
    {3307, UpTo(1), 0, 70, 80, 188, 80, 188, 101, 8, 112, 32, 156},
    {3308, UpTo(1), 0, 84, 86, 128, 10, 64, 123, 30, 90, 140, 40},
    {3309, UpTo(1), 0, 84, 50, 80, 69, 132, 199, 20, 90, 88, 108},
    {3310, UpTo(1), 0, 198, 112, 90, 90, 80, 52, 8, 120, 96, 96},
    {3401, UpTo(1), 0, 112, 105, 44, 55, 77, 86, 12, 100, 164, 80},
    {3402, UpTo(1), 0, 76, 124, 240, 20, 96, 88, 2, 88, 126, 136},
    {3403, UpTo(1), 0, 70, 80, 100, 10, 50, 550, 16, 75, 85, 200},
    {3404, UpTo(1), 0, 200, 66, 24, 112, 156, 70, 1, 110, 170, 92},
    {3405, UpTo(1), 0, 128, 176, 122, 100, 122, 64, 10, 90, 115, 145},
    {3406, UpTo(1), 0, 69, 36, 24, 154, 144, 244, 32, 92, 128, 128},
    {3407, UpTo(1), 0, 171, 169, 12, 10, 123, 79, 6, 150, 150, 85},
    {3408, UpTo(1), 0, 32, 132, 16, 30, 16, 134, 100, 144, 120, 110},
    {3409, UpTo(1), 0, 140, 96, 155, 99, 95, 110, 8, 110, 124, 154},
    {3410, UpTo(1), 0, 180, 122, 36, 8, 36, 52, 4, 94, 135, 65},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)
const EnemyTraits kTraits[] = {
    {3301, "冥府の番犬", 3, 99, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(66, 100, 66, 140, 100, 80, 180, 100, 100),
     Resistances(AilmentResistances(50, 50, 0, 0, 25, 25, 25), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3302, "水晶の守護者", 3, 99, 40, Races(RACE_MONSTER, RACE_BEAST, RACE_AQUATIC),
     Affinities(100, 150, 200, 70, 70, 100, 100, 70, 100),
     Resistances(AilmentResistances(0, 200, 0, 100, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3303, "嵐の魔人", 3, 99, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(70, 100, 70, 200, 120, 70, 140, 90, 100),
     Resistances(AilmentResistances(40, 200, 0, 40, 0, 40, 40), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{597, 200}, {598, 40}}},
    {3304, "毒霧の花", 3, 99, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(70, 100, 100, 200, 100, 100, 150, 70, 100),
     Resistances(AilmentResistances(0, 40, 0, 100, 100, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3305, "刃の舞姫", 3, 99, 100, Races(RACE_HUMAN, RACE_MONSTER, RACE_AQUATIC),
     Affinities(200, 166, 60, 60, 100, 133, 133, 100, 100),
     Resistances(AilmentResistances(60, 100, 20, 20, 20, 0, 20), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3306, "蜃気楼の獣", 3, 99, 40, Races(RACE_BEAST, RACE_FLYER),
     Affinities(100, 100, 200, 66, 200, 100, 100, 66, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 40), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3307, "黄泉の祈祷師", 3, 99, 40, Races(RACE_INORGANIC, RACE_DIVINE),
     Affinities(100, 100, 100, 60, 60, 200, 150, 100, 100),
     Resistances(AilmentResistances(0, 0, 40, 80, 40, 40, 40), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3308, "琥珀の竜", 3, 99, 40, Races(RACE_MONSTER, RACE_AQUATIC),
     Affinities(100, 160, 100, 80, 160, 80, 100, 80, 100),
     Resistances(AilmentResistances(30, 0, 80, 20, 80, 0, 20), DebuffResistances(0, 0, 0, 0, 50, 50, 50)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3309, "墓標の亡霊", 3, 99, 40, Races(RACE_FLYER),
     Affinities(100, 100, 250, 60, 80, 100, 80, 100, 100),
     Resistances(AilmentResistances(100, 100, 0, 0, 100, 0, 40), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3310, "大地の巨像", 3, 99, 40, Races(RACE_OTHER),
     Affinities(250, 50, 75, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 0, 50, 50, 0, 50, 30), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{597, 300}, {598, 100}, {599, 10}}},
    {3401, "鏡の騎士", 3, 99, 40, Races(RACE_TREE),
     Affinities(60, 100, 60, 500, 160, 60, 500, 100, 100),
     Resistances(AilmentResistances(30, 30, 30, 30, 30, 30, 30), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3402, "炎の獅子", 3, 99, 40, Races(RACE_AQUATIC, RACE_INORGANIC),
     Affinities(100, 100, 300, 50, 100, 50, 100, 200, 100),
     Resistances(AilmentResistances(0, 80, 0, 80, 0, 0, 40), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3403, "双頭の凶鬼", 3, 99, 40, Races(RACE_MONSTER, RACE_INORGANIC),
     Affinities(100, 200, 300, 60, 60, 100, 150, 150, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3404, "暗黒の司祭", 3, 99, 80, Races(RACE_HUMAN, RACE_TREE),
     Affinities(70, 100, 100, 200, 100, 150, 80, 70, 100),
     Resistances(AilmentResistances(200, 200, 200, 200, 0, 0, 0), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3405, "氷結の魔狼", 3, 99, 54, Races(RACE_ONI, RACE_OTHER),
     Affinities(125, 125, 70, 125, 100, 70, 200, 100, 100),
     Resistances(AilmentResistances(0, 50, 50, 0, 0, 50, 50), DebuffResistances(50, 0, 50, 0, 50, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3406, "呪いの人形師", 3, 99, 50, Races(RACE_HUMAN, RACE_FLYER, RACE_DIVINE),
     Affinities(200, 80, 100, 100, 100, 200, 60, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3407, "雷光の神獣", 3, 99, 40, Races(RACE_FLYER, RACE_AQUATIC, RACE_INORGANIC),
     Affinities(300, 150, 100, 50, 100, 80, 200, 100, 100),
     Resistances(AilmentResistances(0, 66, 0, 100, 0, 0, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3408, "深淵の百足", 3, 99, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 100, 100, 60, 100, 60, 200, 200, 100),
     Resistances(AilmentResistances(0, 0, 0, 100, 50, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3409, "天秤の魔神", 3, 99, 56, Races(RACE_HUMAN, RACE_INORGANIC, RACE_ONI),
     Affinities(150, 200, 100, 100, 60, 60, 100, 150, 100),
     Resistances(AilmentResistances(0, 24, 0, 24, 72, 24, 24), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
    {3410, "灰燼の飛竜", 3, 99, 90, Races(RACE_MONSTER, RACE_TREE),
     Affinities(60, 100, 100, 500, 150, 150, 150, 60, 100),
     Resistances(AilmentResistances(128, 128, 0, 64, 64, 0, 88), DebuffResistances(64, 0, 0, 0, 0, 0, 0)),
     {{597, 400}, {598, 200}, {599, 40}}},
};

// id, kind, choices by r (the first turns' list), the other turns' list
constexpr ScriptRow kScripts[] = {
    {3301, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED}, {83, 20100, PICK_FIRST_BIASED}, {99, 20091, PICK_EVEN}}},
    {3302, SCRIPT_COUNTS_TURNS, {{24, 10000, PICK_FIRST_BIASED}, {49, 20009, PICK_FIRST_BIASED}, {74, 20028, PICK_FIRST_BIASED}, {99, 20036, PICK_FIRST_BIASED}}},
    {3303, SCRIPT_COUNTS_TURNS, {{39, 20028, PICK_FIRST_BIASED}, {99, 20036, PICK_FIRST_BIASED, 12}}},
    {3304, SCRIPT_ODD_TURNS, {{49, 20071, AT_SELF}, {99, 20077, PICK_FIRST_BIASED}}, {{32, 20048, PICK_FIRST_BIASED}, {66, 20001, AT_SELF}, {99, 20091, PICK_EVEN}}},
    {3305, SCRIPT_FIRST_TURN, {{39, 10000, PICK_FIRST_BIASED}, {99, 20041, PICK_FIRST_BIASED, 21}}, {{24, 20012, PICK_EVEN}, {49, 20018, PICK_EVEN}, {74, 20013, PICK_FIRST_BIASED}, {99, 20019, PICK_FIRST_BIASED}}},
    {3307, SCRIPT_COUNTS_TURNS, {{99, 20092, PICK_EVEN}}},
    {3308, SCRIPT_FIRST_TURN, {{84, 10000, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}, {{49, 10000, PICK_FIRST_BIASED}, {99, 20028, PICK_FIRST_BIASED}}},
    {3309, SCRIPT_COUNTS_TURNS, {{99, 20015, PICK_FIRST_BIASED}}},
    {3310, SCRIPT_COUNTS_TURNS, {{83, 10000, PICK_FIRST_BIASED}, {99, 20096, PICK_EVEN}}},
    {3401, SCRIPT_COUNTS_TURNS, {{32, 10000, PICK_FIRST_BIASED}, {99, 20109, AT_SELF}}},
    {3402, SCRIPT_COUNTS_TURNS, {{19, 20082, AT_SELF}, {59, 20009, PICK_FIRST_BIASED}, {99, 20086, PICK_FIRST_BIASED}}},
    {3405, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20171, PICK_FIRST_BIASED, 4}}},
    {3406, SCRIPT_COUNTS_TURNS, {{32, 20041, PICK_FIRST_BIASED}, {65, 20072, PICK_FIRST_BIASED}, {99, 20073, PICK_FIRST_BIASED}}},
    {3407, SCRIPT_COUNTS_TURNS, {{79, 20101, PICK_FIRST_BIASED}, {99, 20094, AT_SELF}}},
    {3408, SCRIPT_COUNTS_TURNS, {{71, 20086, PICK_FIRST_BIASED}, {99, 20098, PICK_FIRST_BIASED}}},
    {3410, SCRIPT_COUNTS_TURNS, {{19, 20000, PICK_FIRST_BIASED, 70}, {39, 20047, PICK_FIRST_BIASED, 20}, {99, 20049, PICK_FIRST_BIASED, 20}}},
};

}  // namespace
}  // namespace corridor_tiers33_34

// 3306: high evasion on odd turns, low on even turns, set after the action.
template <>
void CCorridorEnemy<3306>::ChooseAction() {
    // This id has no row in kScripts, so this body and not RunScriptRow decides its turns. The
    // choice rests on the parity of t.turn alone; the draw t.r plays no part in it.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    if (t.turn % 2 == 1) {
        Act(*this, 20087, AT_SELF);
        // The write comes after Act, so Act is called with the evasion the turn before left: on
        // turn 3 that is the 10 set on turn 2. The 128 then stands until the next even turn
        // replaces it, unless something else writes the stat in between.
        stats[STAT_EVA] = 128;
    } else {
        Act(*this, 20088, PICK_FIRST_BIASED);
        // Both branches have to assign, because the value lives in the unit and nothing here
        // resets it: without this line the 128 of turn 1 would carry on into the even turns and
        // beyond. After the first action these two numbers stand in place of the EVA column of
        // kStats, which is 8 for this id.
        stats[STAT_EVA] = 10;
    }
}

// 3403: two attacks a turn, each target drawn just before its attack.
template <>
void CCorridorEnemy<3403>::ChooseAction() {
    // The result is dropped because neither attack depends on the turn number or on r. The call
    // itself has to stay: it starts the turn and makes the turn's first draw, so without it the
    // random numbers that follow would shift.
    upper_floors::BeginTurn(*this);
    Act(*this, 10000, PICK_FIRST_BIASED);
    // The target rule is passed again, so this pick is made afresh and can fall on the same unit
    // or on another. Picking both targets ahead of the first attack would change the order of the
    // draws and choose the second target from the state before that attack.
    Act(*this, 10000, PICK_FIRST_BIASED);
}

// 3404: odd turns its self action; even turns a second draw, then a third,
// before the band list.
template <>
void CCorridorEnemy<3404>::ChooseAction() {
    // The draw t.r is made here on every turn, but it is read only by the band list at the end.
    // The two special actions of the even turns use draws of their own, so they do not skew the
    // bands.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    // Act returns nothing, so returning its call is just a short way to act and leave. An odd turn
    // ends here without the further draws, which keeps the random sequence shorter than on an even
    // turn.
    if (t.turn % 2 == 1) return Act(*this, 20045, AT_SELF, 20);
    // A fresh draw of 0 to 99 passes for 0 to 13, which is 14 cases in 100. When it passes, the
    // third draw is not made and t.r goes unread.
    if (RandomInt(99) <= 13) return Act(*this, 20182, AT_SELF, 5);
    // This draw is made only when the one above failed, so its 7 in 100 applies to the remaining
    // 86: about 6 even turns in 100 end here and about 80 go on to the band list. Swapping the two
    // checks would change both shares.
    if (RandomInt(99) <= 6) return Act(*this, 20109, AT_SELF);
    // The number in each band is its upper bound, inclusive, and the first band that holds r wins:
    // 0-32, 33-65 and 66-99, or 33, 33 and 34 cases. For r = 40 the first bound is passed and
    // 20031 is chosen. The bounds must rise and end at 99, so that no value of r is left without
    // an action.
    ActByDraw(*this, t.r, {{32, 20016, PICK_FIRST_BIASED}, {65, 20031, PICK_FIRST_BIASED}, {99, 20061, PICK_FIRST_BIASED}});
}

// 3409: a combination only its first turn can start (aiMemory[10]).
template <>
void CCorridorEnemy<3409>::ChooseAction() {
    // The combination is kept in aiMemory[10] of the unit, since nothing local survives between
    // two calls. The code relies on the slot being 0 at the start of the battle; any value above 0
    // would give the second step on turn 2 without the first.
    const upper_floors::Turn t = upper_floors::BeginTurn(*this);
    if (t.turn == 1) {
        // An r of 0 to 49 takes this single action and leaves the slot alone, so turn 2 goes
        // straight to the band list. For this battle the combination is then out of reach, because
        // no later turn sets the slot.
        if (t.r <= 49) return Act(*this, 20037, AT_SELF);
        Act(*this, 20038, AT_SELF);
        // Marks the second step as due. With r = 70, for example, turn 1 uses 20038 and sets the
        // slot, turn 2 uses 20039 and clears it, and from turn 3 on the band list decides.
        aiMemory[10] = 1;
        // The return is needed: without it control would fall to the check below, find the slot
        // just set and take the second step within the same turn.
        return;
    }
    // This check stands before the band list, so a pending second step overrides whatever r was
    // drawn for the turn.
    if (aiMemory[10] > 0) {
        Act(*this, 20039, PICK_FIRST_BIASED);
        // Without the reset the check above would hold on every later turn, and the enemy would
        // repeat 20039 and never reach its band list.
        aiMemory[10] = 0;
        return;
    }
    // Reached from turn 2 on when no second step is due. The bands hold 35, 35 and 30 cases: r =
    // 34 still gives 10000, while r = 35 gives 20016, the one choice here that uses PICK_EVEN.
    ActByDraw(*this, t.r, {{34, 10000, PICK_FIRST_BIASED}, {69, 20016, PICK_EVEN}, {99, 20028, PICK_FIRST_BIASED}});
}

namespace corridor_tiers33_34 {
namespace {

// Links each id to the function that creates its class. The table has to stay below the
// specialisations of ChooseAction: naming NewCorridorEnemy<3306> instantiates that class, and C++
// requires a specialisation to be declared before the first use that would instantiate the general
// one. That is why the unnamed namespace is reopened here. The id is written twice in each entry
// and the two must agree, since the compiler does not compare them.
const EnemyClass kClasses[] = {
    {3301, NewCorridorEnemy<3301>}, {3302, NewCorridorEnemy<3302>}, {3303, NewCorridorEnemy<3303>},
    {3304, NewCorridorEnemy<3304>}, {3305, NewCorridorEnemy<3305>}, {3306, NewCorridorEnemy<3306>},
    {3307, NewCorridorEnemy<3307>}, {3308, NewCorridorEnemy<3308>}, {3309, NewCorridorEnemy<3309>},
    {3310, NewCorridorEnemy<3310>}, {3401, NewCorridorEnemy<3401>}, {3402, NewCorridorEnemy<3402>},
    {3403, NewCorridorEnemy<3403>}, {3404, NewCorridorEnemy<3404>}, {3405, NewCorridorEnemy<3405>},
    {3406, NewCorridorEnemy<3406>}, {3407, NewCorridorEnemy<3407>}, {3408, NewCorridorEnemy<3408>},
    {3409, NewCorridorEnemy<3409>}, {3410, NewCorridorEnemy<3410>},
};

}  // namespace
}  // namespace corridor_tiers33_34

// The qualified name ties this definition to the declaration in the corridor namespace; a plain
// name would define a separate global function.
const EnemyFamily& corridor::CorridorTiers33To34() {
    using namespace corridor_tiers33_34;
    // Built on the first call and shared by all later ones. Each table goes in as its address and
    // its length, and std::size takes the length from the array, so a new row is counted without
    // an edit here. The lengths differ: 20 statistics, traits and classes but 16 scripts, because
    // 3306, 3403, 3404 and 3409 act through their specialisations. A new enemy needs an entry in
    // the first, second and fourth tables, and either a script row or a specialisation.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    // The object is static, so the reference stays valid after the return.
    return family;
}
