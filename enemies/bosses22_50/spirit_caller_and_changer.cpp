// The boss of basement floor 41 with the five element spirits it calls up
// (ids 9440-9445), and the shape-changer of the three floor-28 events (id
// 9446), whose level grows with every victory over it. Their statistics,
// fixed data and action scripts.
#include <iterator>

#include "battle/battle.h"
#include "enemies/bosses22_50/late_boss_scripts.h"
#include "enemies/bosses22_50/bosses22_50_set.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "town/town.h"

using namespace bosses22_50;

namespace spirit_caller_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {9440, UpTo(1), 499, 68800000, 300000, 488000, 320000, 488000, 3200, 8, 120, 0, 0},
    {9440, From(2), 9660, 36655357975, 256000000, 256000000, 288000000, 256000000, 1233654, 8, 120, 0, 0},
    {9441, UpTo(1), 400, 12800000, 217777, 166000, 196000, 332000, 2000, 4, 90, 0, 0},
    {9441, From(2), 9000, 7209970000, 199729900, 88800000, 182200000, 167600000, 956000, 4, 90, 0, 0},
    {9442, UpTo(1), 400, 11876880, 98000, 204400, 296000, 144400, 2560, 8, 120, 0, 0},
    {9442, From(2), 9000, 7876600000, 100000000, 102400000, 325540000, 72000000, 1200000, 8, 120, 0, 0},
    {9443, UpTo(1), 400, 16440000, 200000, 640000, 240000, 640000, 2400, 8, 98, 0, 0},
    {9443, From(2), 9000, 10854000000, 212000000, 327686670, 244000000, 327686670, 1188000, 8, 98, 0, 0},
    {9444, UpTo(1), 400, 12554400, 500000, 768000, 32000, 44000, 1128, 4, 120, 0, 0},
    {9444, From(2), 9000, 9012448000, 560418800, 327686670, 35614400, 23288000, 535466, 4, 120, 0, 0},
    {9445, UpTo(1), 400, 17887700, 200160, 488000, 254800, 244000, 3294, 4, 144, 0, 0},
    {9445, From(2), 9000, 11887000000, 224160000, 244000000, 298860000, 122000000, 1546800, 4, 144, 0, 0},
    // 9446: the rates of the level curve (HP, ATK ... SPD, EXP and money in
    // percent; EVA and ACC final), for every variant from 0; the level is
    // the set's last step
    {9446, From(0), 1000, 5500, 164, 156, 164, 256, 156, 16, 128, 5000, 5000},
};

// Shared by the six ids 9440 to 9445; 9446 has its own races.
constexpr uint32_t kSpirit = Races(RACE_GHOST, RACE_DRAGON);

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), drops (item, rate), picture file
const EnemyTraits kTraits[] = {
    {9440, "霊峰の竜王", 4, 41, 0, kSpirit, Affinities(150, 150, 150, 150, 100, 66, 250, 150, 100),
     Resistances(AilmentResistances(100, 100, 100, 1000, 100, 100, 1000), DebuffResistances(80, 0, 80, 0, 66, 100, 100)),
     {}},
    {9441, "碧風の霊竜", 4, 41, 0, kSpirit, Affinities(50, 100, 250, 1000, 100, 100, 100, 33, 100),
     Resistances(AilmentResistances(100, 0, 0, 1000, 100, 0, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}},
    {9442, "氷牙の霊竜", 4, 41, 0, kSpirit, Affinities(1000, 20, 100, 100, 100, 50, 100, 250, 100),
     Resistances(AilmentResistances(10, 100, 100, 1000, 10, 0, 1000), DebuffResistances(66, 66, 66, 66, 66, 100, 100)),
     {}},
    {9443, "地脈の霊竜", 4, 41, 0, kSpirit, Affinities(100, 250, 1000, 33, 50, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 100, 0, 1000, 100, 0, 80), DebuffResistances(100, 50, 100, 50, 100, 100, 100)),
     {}},
    {9444, "霞刃の霊竜", 4, 41, 0, kSpirit, Affinities(50, 100, 250, 100, 100, 100, 33, 1000, 100),
     Resistances(AilmentResistances(0, 80, 0, 80, 0, 0, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)), {}},
    {9445, "炎獄の霊竜", 4, 41, 0, kSpirit, Affinities(250, 1000, 50, 100, 100, 100, 50, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 1000, 100, 100, 1000), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}},
    // the soul of a swordsman who never reached the top; the word inside its
    // name is its picture
    {9446, "***剣魂***", 4, 28, 100, Races(RACE_HUMAN), Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(85, 90, 75, 100, 60, 75, 1000), DebuffResistances(75, 75, 75, 75, 75, 100, 100)),
     {{595, 10000}}, "剣魂"},
};

constexpr int P = PICK_FIRST_BIASED;

// The spirit of ice's draws between its blasts.
constexpr Choice kIceDraws[] = {{11, 20089, P}, {24, 20096, P}, {74, 20011, P}, {99, 20058, P}};

// ---- the shape-changer's forms

struct FormAction {
    int spell;
    int target;
    // Entries written with two values act at level 1.
    int level = 1;
};

// By form: the actions of cycle turns 2 to 5 and the finisher.
constexpr FormAction kFormActions[6][5] = {
    {{20300, P}, {20029, AT_SELF}, {20301, P}, {20302, AT_SELF}, {20303, AT_SELF}},
    {{20304, P}, {20305, PICK_FIRST}, {20306, AT_SELF, 100}, {20307, P}, {20308, AT_SELF}},
    {{20309, AT_SELF, 80}, {20310, P}, {20311, AT_SELF, 100}, {20312, P}, {20313, AT_SELF}},
    {{20314, P}, {20315, P}, {20316, P}, {20317, P}, {20318, P}},
    {{20319, AT_SELF}, {20320, P}, {20321, P}, {20322, P}, {20323, P}},
    {{20324, P}, {20325, P}, {20326, PICK_FIRST}, {20327, PICK_FIRST}, {20328, P}},
};
// Form 0 while ailing: on cycle turns 2 and 5 it tends to itself.
constexpr FormAction kAilingSecond = {20337, AT_SELF};
constexpr FormAction kAilingFifth = {20336, AT_SELF};

// The affinities and resistances each form writes.
struct FormGuard {
    AffinityList affinities;
    ResistList resistances;
};
// Fills in what the six forms have in common: death is 1000, ACC and EVA are 100, and one number
// serves all five of ATK, DEF, MAG, MND and SPD.
constexpr ResistList FormResistances(int poison, int paralysis, int heavy, int shock, int terror, int silence,
                                     int lowered) {
    return Resistances(AilmentResistances(poison, paralysis, heavy, shock, terror, silence, 1000),
                       DebuffResistances(lowered, lowered, lowered, lowered, lowered, 100, 100));
}
// The row is the form number, the same index as in kFormActions, so both tables must keep the same
// order. Rows 0 to 2 belong to the odd changes of form and rows 3 to 5 to the even ones.
constexpr FormGuard kFormGuards[6] = {
    {Affinities(100, 100, 100, 100, 100, 500, 66, 100, 100), FormResistances(55, 90, 45, 90, 45, 45, 80)},
    {Affinities(75, 75, 300, 300, 100, 100, 100, 100, 100), FormResistances(65, 100, 55, 100, 55, 55, 120)},
    {Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100), FormResistances(135, 150, 125, 150, 125, 125, 40)},
    {Affinities(100, 100, 100, 100, 100, 50, 500, 100, 100), FormResistances(85, 100, 75, 100, 75, 75, 80)},
    {Affinities(100, 100, 100, 100, 50, 300, 300, 100, 100), FormResistances(35, 80, 25, 80, 25, 25, 30)},
    {Affinities(80, 80, 80, 80, 500, 200, 200, 100, 100), FormResistances(85, 100, 75, 100, 75, 75, 30)},
};

void DoFormAction(CUnit& u, const FormAction& a) { Act(u, a.spell, a.target, a.level); }

}  // namespace
}  // namespace spirit_caller_rows

int bosses22_50::ShapeChangerLevel(const CBattle* battle) {
    // Each link is tested before it is followed; if one is null the victories count as 0 and the
    // level is 1000.
    const int victories = battle != nullptr && battle->town != nullptr && battle->town->eventList != nullptr
                              ? battle->town->eventList->flags[2850]
                              : 0;
    // Three victories give 3 * 200 + 1000 = 1600.
    return victories * 200 + 1000;
}

// ---- scripts

template <>
void CLateBossEnemy<9440>::ChooseAction() {
    // A 24-turn count on t; the summonings, the concentration and the 40 %
    // sequence take their turns out of it.
    using namespace spirit_caller_rows;
    // The count lives in aiMemory[99]. A branch that lowers it again leaves the next call on the
    // same m.
    const TurnStart t = DrawThenCount(*this);
    int64_t& firstCall = aiMemory[10];
    int64_t& lastStand = aiMemory[11];
    int64_t& calls = aiMemory[20];
    int64_t& cooldown = aiMemory[21];
    const int m = (int)(t.turn % 24);
    // The cooldown grows with each summons: 4 after the first, 6 after the second, 8 after the
    // third. The level test tells the two rows of statistics apart, 499 against 9660. The turn is
    // given back, so a summons does not shift the 24-turn cycle.
    auto summon = [&]() {
        Act(*this, 20257, AT_SELF, level >= 9000 ? 2 : 1);
        calls += 1;
        cooldown = 2 * calls + 2;
        aiMemory[99] -= 1;
    };
    // Falls on every call, also on those that give their turn back, so it measures calls and not
    // cycle turns. It may run below zero, which is why the test further down is <= 0.
    cooldown -= 1;
    // Turns 6 to 8 and 18 to 20 form fixed runs of three. They come before the HP tests, so a
    // summons or the 40 % sequence that falls due during a run waits until it is over.
    if (m == 6 || m == 7 || m == 18 || m == 19) return Act(*this, 20234, PICK_FIRST);
    if (m == 8 || m == 20) return Act(*this, 20235, PICK_FIRST);
    // Happens once, without regard to the cooldown or to how many stand. It precedes the 40 %
    // test, so a single fall from 80 % to 30 % still summons first and begins the sequence on a
    // later call.
    if (firstCall == 0 && HpBelow(*this, 75)) {
        firstCall = 1;
        return summon();
    }
    if (lastStand == 0 && HpBelow(*this, 40)) {
        lastStand = 1;
        aiMemory[99] -= 1;
        return Act(*this, 10060, AT_SELF);
    }
    // lastStand goes 1, 2, 3, 4 over three calls: 20244, 20244, then 20245, since the step is
    // raised before it is compared. At 4 the sequence is closed for good. HP is not tested again,
    // so healing does not stop it, and because each step gives its turn back, m stays put and the
    // fixed runs cannot cut in.
    if (lastStand >= 1 && lastStand <= 3) {
        aiMemory[99] -= 1;
        lastStand += 1;
        return Act(*this, lastStand == 4 ? 20245 : 20244, P);
    }
    const int standing = EnemiesLeft(*this);
    // Later summonings need HP below 75 %, a spent cooldown and at most one other enemy standing.
    if (HpBelow(*this, 75) && cooldown <= 0 && (standing == 1 || standing == 2)) {
        // The chance is 33 in 100 when it stands alone and 12 in 100 beside one other. A failed
        // draw leaves the cooldown spent, so the next call that gets here draws again, and this
        // turn goes on to the cycle.
        if (RandomInt(99) < (standing == 1 ? 33 : 12)) return summon();
    }
    switch (m) {
    case 0:
    case 5:
    case 12:
    case 17: return Act(*this, 1497, AT_SELF, 13);
    case 10: return Act(*this, 20241, P);
    case 11: return Act(*this, 20186, AT_SELF);
    case 22: return Act(*this, 20130, P, 40);
    case 23: return Act(*this, 20112, P);
    default: break;
    }
    const bool low = HpBelow(*this, 40);
    // Turn 0 has already returned, so this takes turns 1 to 4 and 9. What remains for the tables
    // below is 13 to 16 and 21.
    if (m <= 4 || m == 9) {
        if (!low) {
            return ActByDraw(*this, t.r,
                             {{19, 20171, P}, {39, 20022, PICK_EVEN}, {59, 20233, P}, {79, 20141, P}, {99, 20149, P}});
        }
        // Below 40 % HP, 20151 and 20246 take the places of 20171 and 20022; the other three stay.
        return ActByDraw(*this, t.r,
                         {{19, 20233, P}, {39, 20149, P}, {59, 20141, P}, {79, 20151, P}, {99, 20246, PICK_FIRST}});
    }
    // The low table adds 20245 as a fifth action, which narrows the bands from 25 draws each to
    // 20.
    if (low) {
        return ActByDraw(*this, t.r, {{19, 20023, P}, {39, 20242, P}, {59, 20148, P}, {79, 20189, P}, {99, 20245, P}});
    }
    ActByDraw(*this, t.r, {{24, 20023, P}, {49, 20242, P}, {74, 20148, P}, {99, 20189, P}});
}

template <>
void CLateBossEnemy<9441>::ChooseAction() {
    // With false the self action, at level 41, falls on even turns and the draw on odd ones.
    GaleHead(*this, false, 20182, 41);
}

template <>
void CLateBossEnemy<9442>::ChooseAction() {
    // The table arrives as a bare pointer, so its length has to go with it. Its bands hold 12, 13,
    // 50 and 25 of the 100 draws.
    ThirdTurnBlast(*this, spirit_caller_rows::kIceDraws, (int)std::size(spirit_caller_rows::kIceDraws));
}

template <>
void CLateBossEnemy<9443>::ChooseAction() {
    GroundHead(*this, 24);
}

template <>
void CLateBossEnemy<9444>::ChooseAction() {
    TwinStrikes(*this);
}

template <>
void CLateBossEnemy<9445>::ChooseAction() {
    TenFoldHead(*this);
}

template <>
void CLateBossEnemy<9446>::ChooseAction() {
    // A cycle on t (0-7): a change of form, then the form's actions, as many
    // as its HP phase allows, and from phase 3 its finisher.
    using namespace spirit_caller_rows;
    // The call is still needed for its count: it moves aiMemory[99], which the cycle below reads
    // as t.
    DrawThenCount(*this);  // r is not used
    int64_t& phase = aiMemory[50];
    int64_t& changes = aiMemory[51];
    int64_t& form = aiMemory[52];
    int64_t& ailing = aiMemory[60];
    int64_t& countdown = aiMemory[80];
    int64_t& t = aiMemory[99];
    // The tests run from the highest limit to the lowest and the last that holds wins: at 35 % HP
    // phase becomes 1, 2, then 3. Healing to 70 % brings it back to 1, but at 90 % or more no test
    // holds and the old phase stays.
    if (HpBelow(*this, 90)) phase = 1;
    if (HpBelow(*this, 60)) phase = 2;
    if (HpBelow(*this, 40)) phase = 3;
    if (HpBelow(*this, 15)) phase = 4;
    // Worked out afresh on each call, so a cured ailment stops counting at once.
    ailing = 0;
    int conditions = 0;
    for (int k = STATE_POISON; k <= STATE_SILENCE; k++) conditions += stateValues[k].value >= 1;
    // Only lowered statistics count here; a raised one has a positive value and is passed over.
    for (int k = STATE_ATK; k <= STATE_SPD; k++) conditions += stateValues[k].value <= -1;
    if (conditions >= 1) ailing = 1;
    // This script only lowers aiMemory[80]. While the count is spent, stateValues[49] is put back
    // to 0 on each call.
    if (countdown >= 1) countdown -= 1;
    if (countdown <= 0) stateValues[49].value = 0;
    // The range test keeps a stray form from indexing outside the table. The row is that of the
    // form held on entry; a change of form below does not use it, and the next call picks up the
    // new row.
    const FormAction* actions = kFormActions[form >= 0 && form <= 5 ? form : 0];
    int64_t c = t % 10;
    // Phase 4 goes to the finisher straight from turn 6. The test for 7 and above serves phase 3,
    // whose 20335 leaves t at 6 so that the next call counts to 7. Setting t to 0 makes the call
    // after the finisher turn 1, a change of form.
    if ((c == 6 && phase == 4) || c >= 7) {
        DoFormAction(*this, actions[4]);
        t = 0;
        return;
    }
    if (c == 6 && phase == 3) {
        // An even chance: 20335 now and the finisher next call, or no finisher and a new cycle. In
        // the second case both t and c become 1, so the form changes in this same turn and the
        // next call is turn 2.
        if (RandomInt(1) == 0) return Act(*this, 20335, AT_SELF);
        t = 1;
        c = 1;
    }
    switch (c) {
    case 1: {
        // Odd changes pick among forms 0 to 2 with 20329 to 20331, even ones among 3 to 5 with
        // 20332 to 20334, so the same form never comes twice in a row. On the second change a draw
        // of 1 gives 20333 and form 4.
        changes += 1;
        const int s = RandomInt(2);
        const bool firstHalf = changes % 2 == 1;
        Act(*this, (firstHalf ? 20329 : 20332) + s, AT_SELF);
        form = firstHalf ? s : s + 3;
        WriteAffinities(*this, kFormGuards[form].affinities);
        WriteResistances(*this, kFormGuards[form].resistances);
        return;
    }
    case 2: return DoFormAction(*this, form == 0 && ailing == 1 ? kAilingSecond : actions[0]);
    case 3:
        DoFormAction(*this, actions[1]);
        // Each phase below 3 ends the cycle one turn later than the one before: after turn 3, 4 or
        // 5 in phases 0, 1 and 2. The test is for equality, so a phase that rises during the cycle
        // lets it run on to the next stop.
        if (phase == 0) t = 0;
        return;
    case 4:
        DoFormAction(*this, actions[2]);
        if (phase == 1) t = 0;
        return;
    case 5:
        DoFormAction(*this, form == 0 && ailing == 1 ? kAilingFifth : actions[3]);
        if (phase == 2) t = 0;
        return;
    // Reached, for example, when healing lowers the phase after turn 5 has let the cycle run on. t
    // stays at 6, so the next call uses the finisher.
    default: return;  // c = 6 below phase 3: nothing this turn
    }
}

namespace spirit_caller_rows {
namespace {

// Stands after the scripts because the language wants a specialisation declared before anything
// instantiates it.
constexpr EnemyClass kClasses[] = {
    {9440, NewLateBossEnemy<9440>}, {9441, NewLateBossEnemy<9441>}, {9442, NewLateBossEnemy<9442>},
    {9443, NewLateBossEnemy<9443>}, {9444, NewLateBossEnemy<9444>}, {9445, NewLateBossEnemy<9445>},
    {9446, NewLateBossEnemy<9446>},
};

}  // namespace
}  // namespace spirit_caller_rows

const EnemyFamily& bosses22_50::SpiritCaller() {
    using namespace spirit_caller_rows;
    // Built on the first call and kept for the life of the program, so the reference stays valid.
    // The counts come from the arrays, so a new row needs no change here.
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), kTraits,  (int)std::size(kTraits),
                                       nullptr, 0,                      kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
