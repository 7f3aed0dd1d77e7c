// Effective statistics: a unit's stored ATK .. ACC after its modifiers,
// permanent changes, condition states, passives, moods, floor buffs and
// ailment penalties, computed afresh on every call.
#include "battle/battle.h"
#include "dungeon/dungeon.h"

namespace {

int64_t MulDiv(int64_t x, int64_t m, int64_t d) { return MulDiv64(x, m, d); }
// a + b held within 64 bits: a statistic grown to the limit stays there.
int64_t AddHeld(int64_t a, int64_t b) {
    int64_t sum;
    // Signed addition can only overflow when both operands have the same sign, so the sign of b
    // alone tells which limit was passed.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

// The running value and the steps every statistic is built from.
struct StatSteps {
    CBattle* b;
    CUnit* u;
    int slot;
    // Each step works on the result of the one before, so percentages compound and rounding
    // depends on the order: 1000 raised by 20 and then 8 percent becomes 1296, not 1280.
    int64_t R;

    int32_t v(int k) const { return u->stateValues[k].value; }
    // +c per point of state k.
    void PerPoint(int k, int c) {
        // Two points at c = 20 add 40 percent in one step. Zero and negative values add nothing.
        if (v(k) >= 1) R = AddHeld(R, MulDiv(R, (int64_t)v(k) * c, 100));
    }
    void Plus(int64_t p) { R = AddHeld(R, MulDiv(R, p, 100)); }
    void Minus(int64_t p) { R = R - MulDiv(R, p, 100); }
    // Unlike PerPoint this accepts negative states: -30 leaves 70 percent of R, and 0 leaves R as
    // it is.
    void ScaleBy(int k) { R = MulDiv(R, (int64_t)v(k) + 100, 100); }
    // The tests below differ in reach: Own asks about this unit, Front and FrontState about slots
    // 0 to 3, Member about slots 0 to 11. Front and Member therefore answer from the party even
    // while an enemy's statistic is computed.
    bool Own(int skill) { return b->SkillLevel(slot, skill) >= 1; }
    bool Front(int skill) { return b->PartyMaxSkill(skill) >= 1; }
    bool Member(int skill) { return b->AllMembersMaxSkill(skill) >= 1; }
    bool FrontState(int k) { return b->PartyMaxState(k) >= 1; }
    bool Enemy() const { return slot >= 12; }

    // Passes on part of the modifier m held by the unit with id 48, front or reserve, to a unit
    // that has state 145. With state 145 at 2 and that modifier at 50, P is 24 * 50 / 100 = 12
    // percent. A lowered modifier is not passed on.
    void SharedModifier(int m) {
        if (v(145) < 1) return;
        int64_t X = 0;
        for (int i = 0; i < 12; i++) {
            CUnit* o = b->units[i];
            if (o != nullptr && o->id == 48 && o->stateValues[m].value >= 1) X = o->stateValues[m].value;
        }
        if (X >= 1) {
            int64_t P = ((int64_t)(int32_t)(v(145) * 12) * X) / 100;
            R = AddHeld(R, MulDiv(R, P, 100));
        }
    }

    // The order matters: a negative value is turned around by state 117 first, so the increases
    // after it apply too. For a party unit, -40 becomes 40, skill 363 makes it 48, and state 146
    // at 2 adds 7, giving 155 percent of R.
    void TemporaryModifier(int m, int damping, bool applyBonuses) {
        if (v(m) == 0) return;
        int32_t x = v(m);
        if (v(117) >= 1 && x < 0) x = -x;
        if (applyBonuses && x >= 1 && Own(363)) x = x + (x * 20) / 100;
        if (v(146) >= 1 && x >= 1) x = x + (x * v(146) * 8) / 100;
        // The front row's damping skill cuts enemy raises only: 40 becomes 30, while a lowered
        // modifier keeps its full size.
        if (applyBonuses && Front(damping) && Enemy() && x >= 1) x = x - (x * 25) / 100;
        R = MulDiv(R, (int64_t)x + 100, 100);
    }

    void EvaAccModifier(int m, bool applyBonuses) {
        if (v(117) >= 1 && v(m) < 0) {
            // Here a reversed penalty counts double: -20 gives 140 percent.
            R = MulDiv(R, 100 - 2 * (int64_t)v(m), 100);
        } else if (applyBonuses && v(m) >= 1 && Own(363)) {
            int32_t g = (v(m) * 6) / 5;
            R = MulDiv(R, (int64_t)g + 100, 100);
        } else {
            ScaleBy(m);
        }
    }

    // Moods: 1 raises, -1 lowers, 0 leaves the statistic (columns ATK, DEF,
    // MAG, MND, SPD).
    void Moods(int stat, int strong) {
        static const int table[4][5] = {
            {1, 1, -1, -1, 0},
            {1, -1, 1, -1, 0},
            {-1, -1, 1, 1, 0},
            {-1, 0, -1, 0, 1},
        };
        bool held[4];
        bool any = false;
        for (int i = 0; i < 4; i++) {
            // Relies on the four mood states having consecutive ids in the order of the table's
            // rows. The moods are read from the front row, yet they act on whichever unit is being
            // computed.
            held[i] = FrontState(STATE_MOOD_JOY + i);
            any = any || held[i];
        }
        if (!any) return;
        int up = 12, down = 12;
        if (Own(367)) up = down = strong;
        // Only front-row units have the lowering softened: one of the two conditions halves it, 25
        // to 12, and both together remove it. The raise is untouched.
        if (slot < 4) {
            bool m459 = Member(459);
            bool f134 = FrontState(134);
            if (m459 && f134) down = 0;
            else if (f134) down = down / 2;
            else if (m459) down = down / 2;
        }
        // The table has five columns, so this may be called for ATK through SPD only; EVA and ACC
        // would read outside it.
        int column = stat - STAT_ATK;
        for (int i = 0; i < 4; i++) {
            if (!held[i]) continue;
            if (table[i][column] > 0) Plus(up);
            else if (table[i][column] < 0) Minus(down);
        }
    }

    void AilmentPenalty(int ailment, int strong, int weak) {
        if (!Enemy() || v(ailment) < 1) return;
        // The && binds before the ?:, so strong needs both the skill and the state in the front
        // row.
        Minus(Front(374) && FrontState(59) ? strong : weak);
    }

    void FloorBuff(int entry) {
        if (b->dungeon == nullptr) return;
        int value = b->dungeon->floorBuffs[entry].value;
        if (value >= 1) Plus(value);
    }
};

}  // namespace

// applyModifier switches the temporary modifier and applyBonuses the passives, condition states
// and moods. Permanent changes, the shared modifier, ailment penalties and floor buffs count
// regardless. AdvanceGauges asks for speed with both, while poison loss and ailment decay leave
// the temporary modifier out.
int64_t CBattle::GetEffectiveStat(int slot, int stat, int applyModifier, int applyBonuses) {
    CUnit* u = At(slot);
    if (u == nullptr || stat < STAT_ATK || stat > STAT_ACC) return 0;
    StatSteps s{this, u, slot, u->stats[stat]};
    const bool mod = applyModifier >= 1;
    const bool bon = applyBonuses >= 1;

    switch (stat) {
    case STAT_ATK:
        if (bon) {
            s.PerPoint(110, 20);
            s.PerPoint(113, 21);
            s.PerPoint(106, 8);
            s.PerPoint(132, 12);
            s.PerPoint(41, 5);
            s.PerPoint(43, 16);
            s.PerPoint(131, 10);
            s.PerPoint(150, 10);
            if (s.v(59) == 0 && s.Own(460)) s.Plus(25);
            // One percent per 3 points of state 14: at 30 points, 1000 gains 100. The next bonus
            // works the same way, with one percent per 5 points of states 11 and 13 together.
            if (s.Own(469) && s.v(14) >= 3) s.R = AddHeld(s.R, MulDiv(s.R, s.v(14), 3) / 100);
            int32_t sum = s.v(11) + s.v(13);
            if (s.Own(129) && sum >= 5) s.R = AddHeld(s.R, MulDiv(s.R, sum, 5) / 100);
        }
        s.ScaleBy(32);
        s.ScaleBy(33);
        s.SharedModifier(STATE_ATK);
        if (mod) s.TemporaryModifier(STATE_ATK, 1193, bon);
        if (bon) s.Moods(stat, 30);
        s.FloorBuff(0);
        // Flat, and added after the multipliers of this case, but the shared bonuses below the
        // switch still enlarge it: one point of state 69 turns the 250000 into 275000.
        if (s.v(165) >= 1) s.R = AddHeld(s.R, 250000);
        break;
    case STAT_DEF:
        if (bon) {
            s.PerPoint(115, 15);
            s.PerPoint(123, 20);
            s.PerPoint(106, 8);
            s.PerPoint(133, 12);
            s.PerPoint(44, 24);
            s.PerPoint(131, 10);
            s.PerPoint(148, 25);
            s.PerPoint(150, 10);
            if (s.v(59) >= 0 && s.Own(460)) s.Plus(25);
        }
        s.AilmentPenalty(STATE_HEAVY, 60, 50);
        s.ScaleBy(32);
        s.ScaleBy(34);
        s.SharedModifier(STATE_DEF);
        if (mod) s.TemporaryModifier(STATE_DEF, 1193, bon);
        if (bon) s.Moods(stat, 25);
        s.FloorBuff(0);
        if (s.v(165) >= 1) s.R = AddHeld(s.R, 250000);
        break;
    case STAT_MAG:
        if (bon) {
            s.PerPoint(101, 15);
            s.PerPoint(110, 20);
            s.PerPoint(113, 21);
            s.PerPoint(106, 8);
            s.PerPoint(43, 16);
            s.PerPoint(150, 10);
            if (s.v(59) == 0 && s.Own(460)) s.Plus(25);
        }
        s.AilmentPenalty(STATE_SILENCE, 26, 20);
        s.ScaleBy(32);
        s.ScaleBy(35);
        s.SharedModifier(STATE_MAG);
        if (mod) s.TemporaryModifier(STATE_MAG, 1194, bon);
        if (bon) s.Moods(stat, 25);
        s.FloorBuff(1);
        if (s.v(165) >= 1) s.R = AddHeld(s.R, 250000);
        break;
    case STAT_MND:
        if (bon) {
            s.PerPoint(115, 15);
            s.PerPoint(123, 20);
            s.PerPoint(106, 8);
            s.PerPoint(44, 24);
            s.PerPoint(148, 25);
            s.PerPoint(150, 10);
            if (s.v(59) >= 0 && s.Own(460)) s.Plus(25);
        }
        s.AilmentPenalty(STATE_SILENCE, 60, 50);
        s.ScaleBy(32);
        s.ScaleBy(36);
        s.SharedModifier(STATE_MND);
        if (mod) s.TemporaryModifier(STATE_MND, 1194, bon);
        if (bon) s.Moods(stat, 25);
        s.FloorBuff(1);
        if (s.v(165) >= 1) s.R = AddHeld(s.R, 250000);
        break;
    case STAT_SPD:
        if (bon) {
            s.PerPoint(100, 15);
            // Reserve slots only; 3000 becomes 5000.
            if (s.Own(263) && slot >= 4 && slot <= 11) s.R = AddHeld(s.R, MulDiv(s.R, 2, 3));
            s.PerPoint(121, 20);
            s.PerPoint(106, 8);
            s.PerPoint(44, 24);
            s.PerPoint(74, 4);
        }
        s.AilmentPenalty(STATE_HEAVY, 18, 12);
        s.ScaleBy(32);
        s.ScaleBy(37);
        s.SharedModifier(STATE_SPD);
        if (mod) s.TemporaryModifier(STATE_SPD, 1195, bon);
        if (bon) {
            s.Moods(stat, 25);
            // The unit's own slot field is compared with 1 here, not the slot argument. Each
            // matching unit found adds 3 percent per point of its state 70, so 4 points give 12
            // percent.
            if (u->slot != 1 && slot < 4 && s.Member(380)) {
                for (int i = 0; i < 12; i++) {
                    CUnit* o = units[i];
                    if (o != nullptr && o->slot == 1 && o->stateValues[70].value >= 1) {
                        s.R = AddHeld(s.R, MulDiv(s.R, (int64_t)o->stateValues[70].value * 3, 100));
                    }
                }
            }
            if (s.Front(1182) && s.Enemy()) s.Minus(4);
        }
        s.FloorBuff(2);
        break;
    case STAT_EVA:
        if (bon) {
            s.PerPoint(127, 12);
            s.PerPoint(46, 10);
            if (s.Front(408)) s.Plus(20);
        }
        if (mod) s.EvaAccModifier(STATE_EVA, bon);
        break;
    case STAT_ACC:
        if (bon) {
            s.PerPoint(102, 25);
            s.PerPoint(127, 12);
        }
        if (mod) s.EvaAccModifier(STATE_ACC, bon);
        break;
    }

    // These apply to all seven statistics and come after the modifiers, so they multiply the
    // already modified value.
    if (bon) {
        s.PerPoint(69, 10);
        s.PerPoint(104, 5);
        s.PerPoint(105, 5);
        s.PerPoint(109, 25);
        s.PerPoint(111, 8);
        s.PerPoint(114, 7);
        s.PerPoint(116, 5);
        s.PerPoint(118, 8);
        s.PerPoint(135, 7);
        s.PerPoint(141, 7);
        if (s.v(119) >= 1) s.PerPoint(119, s.Own(495) ? 8 : 4);
        s.PerPoint(120, 10);
        s.PerPoint(122, 8);
        s.PerPoint(128, 12);
        s.PerPoint(70, 5);
        s.PerPoint(136, 10);
        s.PerPoint(137, 10);
        s.PerPoint(149, 16);
        s.PerPoint(39, 2);
    }
    // Applies whatever the two flags say. The second cut works on the reduced value: 1000 becomes
    // 920, then 865 for an enemy.
    if (s.v(STATE_TERROR) >= 1) {
        s.Minus(8);
        if (s.Enemy() && s.Front(374) && s.FrontState(59)) s.Minus(6);
    }
    return s.R;
}
