// Damage computation: one signed HP change per hit slot of the action about
// to play, with the affinity verdict, before its animation starts.
#include <initializer_list>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "tables/equip_list.h"

namespace {

// Applied to the finished result in both directions, so healing is limited as well as damage. It
// lies far below the int64_t maximum.
constexpr int64_t DAMAGE_CAP = 9999999999999999LL;

int64_t MulDiv(int64_t x, int64_t m, int64_t d) { return MulDiv64(x, m, d); }
// Raise and Lower work in place on the running value, so successive bonuses compound instead of
// adding up: 1000 raised by 10 and then by 20 becomes 1320, not 1300.
void Raise(int64_t& x, int64_t p) { RaisePercent(x, p); }
void Lower(int64_t& x, int64_t p) { LowerPercent(x, p); }

}  // namespace

// Fills pendingHp and hitClass for each flagged target; a positive result is damage and a negative
// one is healing. It is more than a calculation: it also spends charges, changes HP, MP and
// states, and writes into the current spell, so a second call for the same action applies those
// effects again.
void CBattle::ComputeDamage() {
    CSpell* sp = currentSpell;
    const int c = actorSlot;
    CUnit* caster = At(c);
    if (sp == nullptr || caster == nullptr) return;
    // L reads the caster's own level, F the party's best and W the best among all members. Sc
    // returns a reference, so assigning through it changes the caster's real state.
    auto L = [&](int n) { return SkillLevel(c, n); };
    auto F = [&](int n) { return PartyMaxSkill(n); };
    auto W = [&](int n) { return AllMembersMaxSkill(n); };
    auto Sc = [&](int n) -> int32_t& { return caster->stateValues[n].value; };
    const int* coef = sp->damageCoefficients;
    // Looks only at the ATK and MAG shares, so an action powered purely by DEF or MND does not get
    // the bonuses that require attacking.
    const bool attacking = coef[0] >= 1 || coef[1] >= 1;
    auto itemOnCaster = [&](int item) { return HasEquipment(c, item) == 1; };
    auto casterAilment = [&]() {
        for (int k = 0; k <= 5; k++) {
            if (caster->stateValues[k].value >= 1) return true;
        }
        return false;
    };

    for (int j = 0; j < BATTLE_SLOT_COUNT; j++) {
        // Reset even for slots that are not targeted, because the scan after the loop reads the
        // whole array and must not meet a verdict from an earlier action.
        hitClass[j] = HIT_NORMAL;
        if (targetFlags[j] < 1) continue;
        CUnit* target = units[j];
        if (target == nullptr) continue;
        auto Lt = [&](int n) { return SkillLevel(j, n); };
        auto St = [&](int n) -> int32_t& { return target->stateValues[n].value; };
        auto itemOnTarget = [&](int item) { return HasEquipment(j, item) == 1; };
        const int64_t tMaxHp = target->stats[STAT_MAX_HP];

        // Step 1: the modifiers.
        int32_t t = Sc(10), u = Sc(11), v = Sc(12), w = Sc(13);
        // All six modifiers are copies, so the flips and scalings below last for one target only
        // and leave the units' states alone.
        int32_t h = St(11), m = St(13);
        int32_t* casterMods[4] = {&t, &u, &v, &w};
        int32_t* targetMods[2] = {&h, &m};
        bool healingPart = coef[0] < 0 || coef[1] < 0;
        // A penalty becomes a bonus of twice its size: -20 turns into 40. This runs first, so the
        // skills below treat the result as an ordinary positive modifier, and skill 216 can still
        // zero it.
        if (Sc(117) >= 1) {
            for (int32_t* x : casterMods) if (*x < 0) *x = 2 * -*x;
        }
        if (St(117) >= 1) {
            for (int32_t* x : targetMods) if (*x < 0) *x = 2 * -*x;
        }
        if (L(216) >= 1) {
            for (int32_t* x : targetMods) if (*x > 0) *x = 0;
        }
        // Healing is exempt, so a target with this skill does not cancel the raised modifiers of a
        // unit healing it.
        if (Lt(216) >= 1 && !healingPart) {
            for (int32_t* x : casterMods) if (*x > 0) *x = 0;
        }
        if (Sc(108) >= 1) {
            if (t < 0) t = -t;
            if (v < 0) v = -v;
        }
        if (Sc(112) >= 1) {
            if (u < 0) u = -u;
            if (w < 0) w = -w;
        }
        if (St(112) >= 1) {
            for (int32_t* x : targetMods) if (*x < 0) *x = -*x;
        }
        // Doubling comes before the sign flip of skill 340. A target at +30 therefore ends at -30,
        // not -60, when the caster has both skills.
        if (L(295) >= 1) {
            for (int32_t* x : targetMods) if (*x < 0) *x *= 2;
        }
        if (L(340) >= 1) {
            for (int32_t* x : targetMods) if (*x >= 1) *x = -*x;
        }
        if (Lt(340) >= 1 && !healingPart) {
            for (int32_t* x : casterMods) if (*x >= 1) *x = -*x;
        }
        // Integer division drops small gains: 25 becomes 30, but 4 stays 4. State 146 then works
        // on the raised number, so value 2 turns that 30 into 34.
        if (L(363) >= 1) {
            for (int32_t* x : {&t, &v, &u, &w}) if (*x >= 1) *x += *x * 20 / 100;
        }
        if (Lt(363) >= 1) {
            for (int32_t* x : targetMods) if (*x >= 1) *x += *x * 20 / 100;
        }
        if (int32_t s = Sc(146); s >= 1) {
            for (int32_t* x : {&t, &v, &u, &w}) if (*x >= 1) *x += *x * s * 8 / 100;
        }
        if (int32_t s = St(146); s >= 1) {
            for (int32_t* x : targetMods) if (*x >= 1) *x += *x * s * 8 / 100;
        }
        // Cuts opponents' raised ATK modifier, and the raised DEF modifier of whoever a front-row
        // unit acts on, to three quarters. Values below 4 are left as they are.
        if (F(1193) >= 1) {
            if (c >= 12 && t >= 4) t = t * 3 / 4;
            if (c < 4 && h >= 4) h = h * 3 / 4;
        }
        if (F(1194) >= 1) {
            if (c >= 12 && v >= 4) v = v * 3 / 4;
            if (c < 4 && m >= 4) m = m * 3 / 4;
        }

        // Step 2: the attack value.
        auto term = [&](int stat, int32_t mod, int32_t share) {
            // The modifier is applied before the share. A stat of 500 with a modifier of 20 and a
            // share of 150 gives 600, then 900; a negative share makes the term negative, which is
            // healing.
            int64_t e = GetEffectiveStat(c, stat, 0, 1);
            return MulDiv(MulDiv(e, (int64_t)mod + 100, 100), share, 100);
        };
        int64_t A = 0;
        // State 18 on the target removes the ATK part and state 19 the MAG part, but only for
        // positive shares, so healing passes through. The DEF and MND parts have no such gate.
        if (coef[0] != 0 && (coef[0] < 0 || St(18) == 0)) A += term(STAT_ATK, t, coef[0]);
        if (coef[1] != 0 && (coef[1] < 0 || St(19) == 0)) A += term(STAT_MAG, v, coef[1]);
        if (coef[2] != 0) A += term(STAT_DEF, u, coef[2]);
        if (coef[3] != 0) A += term(STAT_MND, w, coef[3]);

        // Step 3: the defence value.
        const int64_t eDef = GetEffectiveStat(j, STAT_DEF, 0, 1);
        const int64_t eMnd = GetEffectiveStat(j, STAT_MND, 0, 1);
        // These weigh the target's stat by its adjusted modifier and then by the spell's share. A
        // zero share skips the work.
        auto Dd = [&](int32_t p) { return p == 0 ? 0 : MulDiv(MulDiv(eDef, (int64_t)h + 100, 100), p, 100); };
        auto Dm = [&](int32_t p) { return p == 0 ? 0 : MulDiv(MulDiv(eMnd, (int64_t)m + 100, 100), p, 100); };
        const int32_t s0 = sp->defenceShares[0], s1 = sp->defenceShares[1];
        // N is the regular defence, the first share taken from DEF and the second from MND. AD and
        // AM put both shares on a single stat. With DEF 400, MND 800 and shares 100 and 0, N is
        // 400, AD 400 and AM 800.
        const int64_t N = Dd(s0) + Dm(s1);
        const int64_t AD = Dd(s0) + Dd(s1);
        const int64_t AM = Dm(s0) + Dm(s1);
        int64_t D;
        // Against opponents the party gets the midpoint between regular defence and the better
        // single-stat total, 600 in the example above. This branch is tested first, so it takes
        // precedence over the two that pick the lower total.
        if (F(309) >= 1 && c >= 12 && A > 0) {
            D = (N + (AD > AM ? AD : AM)) / 2;
        } else if (L(421) != 0 && c < 4 && A > 0 && RandomInt(99) < L(421) * 10) {
            // The roll stands last in the condition, so a random number is drawn only when the
            // other tests pass. Reordering them would shift the later rolls.
            D = AD < AM ? AD : AM;
        } else if (A > 0 && Sc(166) >= 1) {
            D = AD < AM ? AD : AM;
        } else {
            D = N;
        }

        // Step 4: attack and defence adjustments.
        if (L(261) >= 1) D = D / 10;
        if (L(296) >= 1) {
            if (L(426) >= 1 && RandomInt(99) < 20) D = 1;
            else D = D / 2;
        }
        if (int l = L(468); l >= 1) Lower(D, 10 * l);
        if (itemOnCaster(54)) D = MulDiv(D, 3, 4);
        if (L(1181) >= 1) D = D - D / 8;
        for (int k = 0; k < ELEMENT_COUNT; k++) {
            // The caster's element states are written into the spell itself. This must come before
            // the pair bonuses and the affinity, which both read these flags.
            if (Sc(50 + k) >= 1) sp->elementFlags[k] = Sc(50 + k);
        }
        {
            // Each row holds a caster state and two element indices. The bonus is given once per
            // row even if both elements are flagged, while several matching rows compound.
            static const int pairs[4][3] = {{82, 0, 4}, {83, 1, 5}, {84, 2, 6}, {85, 3, 7}};
            for (const auto& pr : pairs) {
                if (Sc(pr[0]) >= 30 && A > 0 && j >= 12 && (sp->elementFlags[pr[1]] >= 1 || sp->elementFlags[pr[2]] >= 1)) {
                    Raise(A, 10);
                }
            }
        }
        // Each occupied slot ahead of a front-row target takes 25 points off: with all three
        // filled, slot 3 receives 25 percent of the attack. Empty slots cost nothing. Scaling
        // happens before defence is subtracted, so defence weighs in full.
        if (sp->targetKind == TARGET_OPPONENT_ROW_PIERCING) {
            int32_t e = 100;
            if (j < 4) {
                for (int s = 0; s < j; s++) {
                    if (units[s] != nullptr) e -= 25;
                }
            }
            A = MulDiv(A, e, 100);
        }
        if (int l = L(294); l >= 1 && sp->id >= 10000 && sp->id <= 10011) {
            Raise(A, 20 * l);
            Lower(D, 40 * l);
        }
        if (Sc(45) >= 1) Lower(D, Sc(45) == 1 ? 40 : 66);
        if (int l = Lt(362); l >= 1 && c >= 12 && (sp->targetKind >= 1 && sp->targetKind <= 3)) Raise(D, 8 * l);
        if (int32_t s = Sc(139); s >= 1 && c < 4) Raise(A, s);
        if (int32_t s = Sc(74); s >= 1) Raise(A, 10 * s);
        // The state is not cleared here but after the loop, so an action with several targets gets
        // the bonus on each of them.
        if (Sc(96) >= 1 && c < 4 && attacking && caster->hp >= caster->stats[STAT_MAX_HP]) Raise(A, 50);
        if (int32_t s = Sc(97); s >= 1 && attacking) Raise(A, L(496) >= 1 ? 20 * s : 10 * s);
        if (L(477) >= 1 && attacking && St(STATE_TERROR) >= 1) Raise(A, 33);
        if (int32_t s = Sc(94); s >= 1 && c < 4) Raise(A, 10 * s);
        if (int32_t s = St(95); s >= 1 && c < 4) Raise(D, 10 * s);
        if (F(405) >= 1 && c < 4) Lower(D, 25);
        if (Sc(142) >= 1 && c < 4) Lower(D, 30);

        // Step 5: the raw result.
        int64_t R = A - D;
        R = MulDiv(R, sp->powerPercent, 100);
        // An attack that defence absorbs completely still yields 1. Healing has a negative A and
        // is left out.
        if (A > 0 && R <= 0) R = 1;
        // Guarantees a share of the attack value regardless of defence: level 2 gives 40 percent
        // of A, and level 1 of skill 393 lifts that to 60.
        if (int l = L(225); l >= 1 && R > 0) {
            int64_t X = L(393) >= 1 ? MulDiv(A, 20 * l + 20 * L(393), 100) : MulDiv(A, 20 * l, 100);
            if (R < X) R = X;
        }

        // Step 6: the affinity.
        if (A > 0) {
            // The lowest affinity among the flagged elements counts, so 150 and 70 give 70. The
            // starting 500 is also the ceiling, and it stands when no element is flagged.
            int64_t a64 = 500;
            for (int k = 0; k < ELEMENT_COUNT; k++) {
                if (sp->elementFlags[k] >= 1 && target->stats[10 + k] < a64) a64 = target->stats[10 + k];
            }
            // Clamping before the cast keeps a very low 64-bit stat from wrapping into a positive
            // number.
            if (a64 < INT32_MIN) a64 = INT32_MIN;
            int32_t a = (int32_t)a64;
            // The value becomes a divisor below, so zero must go. Negative values are kept and
            // turn the hit into healing.
            if (a == 0) a = 1;
            // The verdict uses the raw affinity. The skills below may soften the number, but a
            // target at 160 still counts as resisting after skill 237 brings it to 130.
            if (a <= 80) hitClass[j] = HIT_WEAK;
            if (a >= 160) hitClass[j] = HIT_RESISTED;
            if (L(237) >= 1 && a >= 102) a = (a - 100) / 2 + 100;
            // With both skills the excess over 50, not over 100, is cut to a third, so even a
            // neutral 100 drops to 66 and increases the result.
            if (L(269) >= 1 && L(423) >= 1 && a >= 53) a = (a - 50) / 3 + 50;
            else if (L(269) >= 1 && a >= 103) a = (a - 100) / 3 + 100;
            // Affinity divides: 50 doubles the result and 200 halves it.
            R = MulDiv(R, 100, a);
            if (int f = F(277); f >= 1 && hitClass[j] >= 1 && c < 4) {
                Raise(R, 12 * f);
                if (int l = L(494); l >= 1) Raise(R, 12 * l);
            }
            if (int f = F(376); f >= 1 && hitClass[j] >= 1 && c < 4) Raise(R, 16 * f);
            if (itemOnCaster(267) && hitClass[j] >= 1) Raise(R, 10);
            if (itemOnCaster(50) && hitClass[j] >= 1) Raise(R, 20);
            if (itemOnCaster(309) && hitClass[j] >= 1) Raise(R, 10);
        }

        // Step 7: result adjustments.
        auto targetAilment = [&]() {
            for (int k = 0; k <= 5; k++) {
                if (target->stateValues[k].value >= 1) return true;
            }
            return false;
        };
        auto element = [&](int k) { return sp->elementFlags[k] >= 1; };
        if (Lt(326) >= 1 && hitClass[j] == HIT_WEAK) {
            // The target's live states rise, but h and m were copied earlier, so the defence of
            // this hit does not change.
            for (int k = 10; k <= 14; k++) AddCapped(target->stateValues[k].value, 25);
        }
        if (int l = Lt(370); l >= 1 && hitClass[j] < 10 && R > 0) {
            if (target->hp < tMaxHp) {
                // Restores 4 percent of max HP per level at once, not through pendingHp, so the
                // full-HP and low-HP checks further down see the healed value. The MP gain follows
                // even at full HP.
                target->hp += tMaxHp * l * 4 / 100;
                if (target->hp > tMaxHp) target->hp = tMaxHp;
            }
            GainMp(target, l);
        }
        if (L(194) >= 1 && R > 0 && j >= 12 && sp->id >= 705 && sp->id <= 708) {
            if (target->stats[25] >= 150) Raise(R, 30);
            else if (target->stats[25] >= 100) Raise(R, 15);
        }
        if (L(395) >= 1 && R > 0 && j >= 12 && sp->id >= 540 && sp->id <= 542 && St(14) < 0) {
            int32_t g = St(14) < 0 ? -St(14) : St(14);
            // Works out to 2.5 percent per point of reduction: at -40 a result of 1000 gains 200 *
            // 5 and becomes 2000.
            R = R + MulDiv(R, g, 200) * 5;
        }
        if (itemOnCaster(285) && target->hp >= tMaxHp) Raise(R, 12);
        if (itemOnCaster(302) && element(0)) Raise(R, 10);
        if (itemOnCaster(315) && element(2)) Raise(R, 10);
        if (itemOnCaster(312) && RandomInt(99) < 10) R = 2 * R;
        if (itemOnTarget(313) && RandomInt(99) < 10 && R > 0) R = 0;
        if (itemOnCaster(319)) Raise(R, 20);
        if (itemOnTarget(319) && R > 0) Lower(R, 20);
        if (c < 4 && R > 0) {
            // The owned item tied to a unit sits at 924 plus its id, and the range check must come
            // before the lookup. Each copy adds 1 percent, up to 50.
            int idx = 924 + caster->id;
            int n = (idx >= 0 && idx < ITEM_ID_COUNT) ? CEquipList::ownedCount[idx] : 0;
            if (n >= 1) Raise(R, n > 50 ? 50 : n);
        }
        if (j < 4 && R > 0) {
            int idx = 924 + target->id;
            int n = (idx >= 0 && idx < ITEM_ID_COUNT) ? CEquipList::ownedCount[idx] : 0;
            // Defence gets half a percent per copy, rounded down: 7 copies give 3 percent, and the
            // limit is 25.
            if (n >= 1) Lower(R, n / 2 > 25 ? 25 : n / 2);
        }
        if (Lt(420) >= 1 && c >= 12 && R > 0) Lower(R, 10);
        // The MP point is paid only when the roll succeeds, and the check for at least 1 MP keeps
        // it from going below zero.
        if (Lt(465) >= 1 && c >= 12 && R > 0 && RandomInt(99) < 50 && target->mp >= 1) {
            R = R - R / 2;
            target->mp -= 1;
        }
        if (Lt(478) >= 1 && attacking && Sc(4) >= 1 && R > 0) Lower(R, 40);
        for (int k = 0; k <= 7; k++) {
            if (int f = F(50 + k); j >= 12 && element(k) && f >= 1) Raise(R, 15 * f);
        }
        for (int k = 0; k <= 7; k++) {
            if (j < 12 && element(k) && R > 0) {
                if (int f = F(60 + k); f >= 1) Lower(R, 15 * f);
            }
        }
        if (W(68) >= 1 && R > 0 && j < 4) {
            if (int f = F(68); f >= 1) Lower(R, 5 * f);
        }
        if (j >= 12) {
            for (int k = 0; k < UNIT_RACE_COUNT; k++) {
                if (target->raceFlags[k] < 1) continue;
                int f = F(100 + k);
                if (f < 1) continue;
                Raise(R, 10 * f);
                // Skill 198 adds to race 1 only on top of skill 101, since a party without 101 has
                // already skipped this race.
                if (k == 1) {
                    if (int g = F(198); g >= 1) Raise(R, 8 * g);
                }
            }
        }
        if (int l = L(213); l >= 1 && targetAilment()) Raise(R, 16 * l);
        if (int l = L(487); l >= 1 && targetAilment()) Raise(R, 32 * l);
        if (int l = L(1184); l >= 1 && targetAilment()) Raise(R, 8 * l);
        if (int l = Lt(1183); l >= 1 && R > 0 && casterAilment()) Lower(R, 8 * l);
        if (Sc(64) >= 1 && RandomInt(99) < 25) R = 2 * R;
        // Below 4 a quarter would round to nothing, so such hits neither get the reduction nor
        // risk ending the state.
        if (St(65) >= 1 && R >= 4) {
            Lower(R, 25);
            if (RandomInt(99) < 10) St(65) = 0;
        }
        if (int32_t s = Sc(103); s != 0) Raise(R, 12 * s);
        if (int32_t s = St(103); s != 0) Lower(R, 12 * s);
        if (int32_t s = Sc(20); s >= 1) {
            Raise(R, 5 * s);
            if (int l = L(493); l >= 1) Raise(R, (int64_t)l * s);
        }
        if (int32_t s = St(20); s >= 1) Lower(R, 5 * s);
        if (int32_t s = Sc(107); s >= 1) Raise(R, 10 * s);
        if (int32_t s = Sc(71); s >= 1) Raise(R, 4 * s);
        // Adds 150 percent of the whole hundreds only: 1050 becomes 1050 + 1500 = 2550.
        if (Sc(99) >= 5 && c < 4 && attacking) R = R + R / 100 * 150;
        if (int32_t s = Sc(147); s >= 1) Raise(R, s);
        // Each point is worth 20 percent with skill 486 and 15 without: at 2 points, 1000 becomes
        // 1400 or 1300.
        if (int32_t s = Sc(STATE_OVERHEAT); s >= 1) {
            if (L(486) >= 1) R = R + MulDiv(R, s, 5);
            else R = R + MulDiv(R, s, 20) * 3;
        }
        if (int32_t s = Sc(22); s != 0) Raise(R, s);
        if (St(79) != 0 && c < 4 && R > 0) Raise(R, 25);
        if (int32_t s = Sc(72); s >= 1) Raise(R, 5 * s);
        if (int32_t s = Sc(143); s >= 1) Raise(R, 15 * s);
        if (int32_t s = Sc(144); s >= 1) Raise(R, 5 * s);
        for (int k = 0; k < ELEMENT_COUNT; k++) {
            if (int32_t s = St(23 + k); s >= 1 && element(k) && attacking) Lower(R, 35 * s);
        }
        if (int l = Lt(287); l >= 1 && R < 0) Raise(R, 33 * l);
        // Healing of whatever size is replaced by the target's full max HP, and state 32 grows by
        // 5 up to 50. Earlier healing bonuses are overwritten; later ones still apply.
        if (Lt(449) >= 1 && R < 0) {
            R = -tMaxHp;
            St(32) += 5;
            if (St(32) > 50) St(32) = 50;
        }
        if (int32_t s = St(121); s != 0 && R > 0) Lower(R, 16 * s);
        if (int32_t s = Sc(42); s >= 1) {
            Raise(R, 3 * s);
            if (L(355) >= 1 && (L(354) == 0 || L(455) >= 1)) Raise(R, 5 * s);
        }
        // One charge of state 42 is spent for each damaging hit, whichever reduction applies.
        if (St(42) >= 1 && R > 0) {
            Lower(R, Lt(354) >= 1 ? 40 : 16);
            St(42) -= 1;
        }
        if (int32_t s = Sc(124); s != 0) Raise(R, 16 * s);
        if (int32_t s = Sc(76); s >= 1 && c < 4 && R > 0) Raise(R, 10 * s);
        if (int32_t s = Sc(76); s >= 1 && c >= 12 && R > 0) Lower(R, 5 * s);
        if (int32_t s = Sc(125); s != 0) Raise(R, 12 * s);
        if (int32_t s = Sc(77); s != 0 && c < 4 && R > 0) {
            Raise(R, 20 * s);
            // Cleared inside the loop, so only the first target that takes damage gets this bonus,
            // unlike states 96, 97 and 99, which last for the whole action.
            Sc(77) = 0;
        }
        if (int32_t s = Sc(75); s >= 1) Raise(R, 5 * s);
        auto lowHpBonus = [&](CUnit* who, int factor) {
            int64_t mh = who->stats[STAT_MAX_HP];
            // The bonus follows the missing HP: at half HP with factor 40 it is 50 * 40 / 100 = 20
            // percent. A max HP of 0 is replaced by 1 to avoid dividing by zero.
            int32_t p = (int32_t)(who->hp * 100 / (mh != 0 ? mh : 1));
            Raise(R, ((100 - p) * factor / 100));
        };
        if (L(328) >= 1 && R > 0 && target->hp < tMaxHp) lowHpBonus(target, 40);
        if (L(317) >= 1 && R > 0 && target->hp < tMaxHp) lowHpBonus(target, 66);
        if (L(320) >= 1 && R > 0 && caster->hp < caster->stats[STAT_MAX_HP]) lowHpBonus(caster, 66);
        if (L(435) >= 1 && sp->targetKind == TARGET_ONE_OPPONENT) Raise(R, 16);
        auto frontCount = [&]() {
            int n = 0;
            for (int s = 0; s < 4; s++) if (units[s] != nullptr) n++;
            return n;
        };
        if (Lt(1001) >= 1 && j == 0 && R > 0 && frontCount() == 4) Lower(R, 8);
        if (Lt(1003) >= 1 && R > 0) {
            int n = frontCount();
            // Two units standing in front means a reduction of 20 percent.
            if (n < 4) Lower(R, 10 * (4 - n));
        }
        if (int l = L(1024); l >= 1 && R > 0 && caster->hp >= caster->stats[STAT_MAX_HP]) Raise(R, 5 * l);
        if (int l = L(1025); l >= 1 && R > 0 && (sp->targetKind == 1 || sp->targetKind == 2)) Raise(R, 10 * l);
        if (int l = L(1041); l >= 1 && R < 0) Raise(R, 8 * l);
        if (int l = L(1042); l >= 1 && R < 0 && RandomInt(99) < 10 * l) {
            for (int k = 0; k <= 5; k++) {
                if (target->stateValues[k].value >= 1) target->stateValues[k] = {0, 0};
            }
        }
        if (L(1044) >= 1) {
            bool match = false;
            // Needs an ailment the target still has and the spell lowers. One already removed by
            // skill 1042 just above no longer matches.
            for (int k = 0; k <= 5; k++) {
                if (target->stateValues[k].value >= 1 && sp->statusSlots[k].amount < 0) match = true;
            }
            if (match) R = R - tMaxHp * 25 / 100;
        }
        if (int l = L(1051); l >= 1 && R < 0) {
            AddCapped(St(11), 5 * l);
            AddCapped(St(13), 5 * l);
        }
        if (int l = L(1052); l >= 1) {
            bool buff = false;
            for (int k = 10; k <= 16; k++) {
                if (sp->statusSlots[k].amount >= 1) buff = true;
            }
            // Subtracting makes the result more negative, so a spell that raises a modifier also
            // heals 8 percent of max HP per level.
            if (buff) R = R - MulDiv(tMaxHp, (int64_t)l * 8, 100);
        }
        if (int f = F(1102); f >= 1 && c < 4 && R > 0) Raise(R, f);
        if (int f = F(1103); f >= 1 && c >= 4 && R > 0) Lower(R, f);
        if (F(1215) >= 1 && c >= 4 && R > 0) Lower(R, 10);
        if (L(1111) >= 1 && R > 0) Raise(R, 12 * F(1111));
        if (int l = L(411); l >= 1 && R > 0 && RandomInt(99) < l) R = 2 * R;
        if (int l = L(1112); l >= 1 && R > 0) Raise(R, 8 * l);
        // The skill cuts both ways: its holder deals 8 percent more per level but takes 50 percent
        // more per level.
        if (int l = Lt(1112); l >= 1 && R > 0) Raise(R, 50 * l);
        if (int32_t s = Sc(80); s >= 1 && R > 0 && c < 4) Raise(R, 8 * s);
        if (int32_t s = St(80); s >= 1 && R > 0 && j < 4) Lower(R, 4 * s);
        if (L(1204) >= 1 && R > 0) {
            for (int k = 0; k < 4; k++) {
                // The raises compound, so three other front units able to pay the cost give about
                // 56 percent, not 48.
                if (k != c && units[k] != nullptr && units[k]->mp >= sp->cost) Raise(R, 16);
            }
        }
        if (L(1191) >= 1 && R > 0) {
            bool buffed = false;
            for (int k = 10; k <= 14; k++) {
                if (target->stateValues[k].value >= 1) buffed = true;
            }
            if (buffed) Raise(R, 16);
        }
        if (int l = L(1132); l >= 1 && R > 0) Raise(R, 5 * l);
        if (int l = Lt(1132); l >= 1 && R > 0) Lower(R, 5 * l);
        if (itemOnTarget(53) && R > 0) {
            R = R - tMaxHp / 12;
            // Keeps the flat reduction from turning a small hit into healing.
            if (R < 0) R = 0;
            if (R > 0 && RandomInt(99) < 6) R = 0;
        }
        {
            // Only the lowest-numbered flagged element is consulted. With none flagged, e stays 0
            // and state 86 decides.
            int e = 0;
            for (int k = 0; k <= 7; k++) {
                if (element(k)) {
                    e = k;
                    break;
                }
            }
            if (PartyMaxState(86 + e) >= 1) Lower(R, 12);
            else if (AllMembersMaxState(86 + e) >= 1) Lower(R, 6);
        }

        // Step 8: spread, caps and the write.
        int32_t lo = 10 * sp->spreadMin, hi = 10 * sp->spreadMax;
        int32_t range = hi - lo;
        if (range < 0) range = 0;  // a spread whose bounds are crossed is taken as fixed
        // The spread is in thousandths: bounds of 90 and 110 give lo 900 and range 200, so a roll
        // of 50 multiplies the result by 0.95.
        R = MulDiv(R, lo + RandomInt(range), 1000);
        if (R > DAMAGE_CAP) R = DAMAGE_CAP;
        if (R < -DAMAGE_CAP) R = -DAMAGE_CAP;
        pendingHp[j] = R;
        // Checked before state 66, so a hit already cancelled here does not use up one of its
        // charges. Healing passes both.
        if (pendingHp[j] > 0 && St(49) >= 1) pendingHp[j] = 0;
        if (pendingHp[j] > 0 && St(66) >= 1) {
            pendingHp[j] = 0;
            St(66) -= 1;
        }
    }

    // Runs once after the targets are done and changes the spell's own amounts: at level 2 an
    // amount of 25 becomes 29. Small amounts may gain nothing through rounding.
    if (int l = L(1053); l >= 1) {
        for (int k = 10; k <= 16; k++) {
            int32_t& a = sp->statusSlots[k].amount;
            if (a >= 1) a += l * a * 8 / 100;
        }
    }
    // Spent only now, after each target has had the bonus. The full-HP condition means the 20
    // percent cost is taken from a full bar.
    if (Sc(96) >= 1 && c < 4 && caster->hp >= caster->stats[STAT_MAX_HP] && attacking) {
        caster->stateValues[96] = {0, 0};
        caster->hp -= caster->stats[STAT_MAX_HP] * 20 / 100;
    }
    if (Sc(97) >= 1 && c < 4 && attacking) caster->stateValues[97] = {0, 0};
    if (Sc(99) >= 5 && c < 4 && attacking) caster->stateValues[99] = {0, 0};
    if (Sc(64) >= 1 && c < 4 && attacking && RandomInt(99) < 8) caster->stateValues[64] = {0, 0};
    if (int l = L(128); l >= 1 && c < 4) {
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            // State 39 grows by 3 at most once per action, however many targets qualify, and is
            // held to the skill's level: at level 5 it goes from 3 to 5.
            if (hitClass[s] >= 1 && hitClass[s] <= 9) {
                int32_t& v39 = caster->stateValues[39].value;
                v39 += 3;
                if (v39 > l) v39 = l;
                break;
            }
        }
    }
}
