// Status entries of the action at its start: ailments and debuffs rolled
// against resistance, cures, buffs and special states granted outright.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell.h"

// Must run once per action, after currentSpell, actorSlot and targetFlags are set. The
// strengthening is written into the spell's own entries, so a second call on the same spell would
// strengthen them again. The change records are cleared before the early return, so nothing from
// the previous action remains.
void CBattle::BeginAction() {
    for (auto& row : stateChanges) std::memset(row, 0, sizeof(row));
    CSpell* sp = currentSpell;
    CUnit* caster = At(actorSlot);
    if (sp == nullptr || caster == nullptr) return;
    const int c = actorSlot;
    auto L = [&](int n) { return SkillLevel(c, n); };
    auto F = [&](int n) { return PartyMaxSkill(n); };
    StatusSlot* e = sp->statusSlots;

    // The caster's passives and equipment strengthen the entries.
    if (int l = L(1061); l >= 1) {
        // Debuffs are negative amounts, so adding a share of the amount deepens them: -30 at level
        // 2 becomes -36. Entries with a positive amount are buffs and are left alone.
        for (int k = 10; k <= 16; k++) if (e[k].amount < 0) e[k].amount += e[k].amount * l * 10 / 100;
    }
    if (int l = L(1071); l >= 1) {
        for (int k = 0; k <= 5; k++) if (e[k].amount > 0) e[k].amount += e[k].amount * l * 10 / 100;
    }
    // Successive bonuses compound: an ailment of 40 becomes 60 with skill 403, then 69 with item
    // 48.
    auto strengthen = [&](int percent) {
        for (int k = 0; k <= 5; k++) if (e[k].amount > 0) e[k].amount += e[k].amount * percent / 100;
        for (int k = 10; k <= 16; k++) if (e[k].amount < 0) e[k].amount += e[k].amount * percent / 100;
    };
    if (L(403) >= 1) strengthen(50);
    if (HasEquipment(c, 48)) strengthen(15);
    if (HasEquipment(c, 57)) {
        for (int k = 0; k <= 14; k++) {
            // Tests for non-zero rather than for a sign, so buffs in 10 to 14 grow as well as
            // debuffs.
            if ((k <= 5 || k >= 10) && e[k].amount != 0) e[k].amount += e[k].amount * 12 / 100;
        }
    }

    for (int i = 0; i < BATTLE_SLOT_COUNT; i++) {
        if (targetFlags[i] < 1) continue;
        CUnit* t = units[i];
        if (t == nullptr) continue;
        auto St = [&](int n) -> int32_t& { return t->stateValues[n].value; };
        for (int j = 0; j < UNIT_STATE_COUNT; j++) {
            if (e[j].amount == 0) continue;
            int32_t a = e[j].amount;
            int32_t p = e[j].chance;
            // Only a positive ailment or a negative modifier has to beat resistance. Everything
            // else, such as cures, buffs and special states, is applied without a roll.
            const bool inflict = (j <= 6 && a >= 1) || (j >= 10 && j <= 16 && a <= -1);
            if (!inflict) {
                if (j <= 6) {
                    // A negative amount cures: the ailment is removed whole, whatever the size of
                    // the amount, and a change is recorded only if there was something to remove.
                    if (St(j) >= 1) {
                        stateChanges[i][j] = a;
                        St(j) = 0;
                    }
                } else if (j >= 10 && j <= 16) {
                    stateChanges[i][j] = a;
                    AddCapped(St(j), a);
                } else {
                    stateChanges[i][j] = a;
                    St(j) = a;
                    t->stateValues[j].aux = e[j].aux;
                }
                continue;
            }
            int64_t res = j <= 6 ? t->stats[STAT_AILMENT_RESIST + j] : t->stats[STAT_DEBUFF_RESIST + (j - 10)];
            int32_t d = (int32_t)res;
            if (j <= 3) {
                // Scales the existing resistance instead of adding to it: 50 with 2 points becomes
                // 54, or 58 with skill 190. A resistance of 0 stays 0.
                if (int32_t s = St(129); s >= 1) d += F(190) >= 1 ? d * s * 8 / 100 : d * s * 4 / 100;
            }
            if (j >= 4) {
                if (int32_t s = St(130); s >= 1) d += F(189) >= 1 ? d * s * 8 / 100 : d * s * 4 / 100;
            }
            if (L(237) >= 1 && d >= 2) d = d * 2 / 3;
            // The roll is drawn only when the caster has both skills. Entry 6 is tested last, so
            // it uses up a roll but keeps its resistance.
            if (L(426) >= 1 && L(296) >= 1 && RandomInt(99) < 20 && j != 6) d = 0;
            if (i < 12) {
                if (j <= 5) {
                    if (int f = F(80 + j); f >= 1) {
                        // Chance and amount shrink together, 20 percent per level: at level 2 a
                        // chance of 50 becomes 30.
                        p = (100 - 20 * f) * p / 100;
                        a = (100 - 20 * f) * a / 100;
                    }
                } else if (j == 6) {
                    if (int f = F(86); f >= 1) {
                        // Skill 194 counts only alongside skill 86. With both at level 1, a chance
                        // of 100 falls to 40 and then 30.
                        if (int g = F(194); g >= 1) {
                            p = (70 - 30 * g) * p / 100;
                            a = (70 - 20 * g) * a / 100;
                        }
                        p = (100 - 25 * f) * p / 100;
                        a = (100 - 20 * f) * a / 100;
                    }
                } else {
                    if (int f = F(87); f >= 1) {
                        p = (100 - 20 * f) * p / 100;
                        a = (100 - 20 * f) * a / 100;
                    }
                    if (int f = F(1062); f >= 1) a = (100 - 12 * f) * a / 100;
                }
                if (j <= 6) {
                    if (int f = F(1072); f >= 1) a = (100 - 12 * f) * a / 100;
                }
            }
            if (i >= 12 && F(313) >= 1) {
                d = d * 4 / 5;
                if (F(499) >= 1) d = d * 9 / 10;
            }
            if (St(67) >= 1 && St(67) <= 99) {
                // Multiplying by 100 moves the state out of 1..99, so later entries of this action
                // no longer match; it is cleared after the target's last entry. The 10000 pushes
                // the chance below 0.
                St(67) = St(67) * 100;
                d = 10000;
            }
            p = p - d;
            if (p < 0) p = 0;
            if (i < 12) {
                // In 64 bits: a resistance far above the usual range would overflow.
                a = static_cast<int32_t>(std::clamp<int64_t>(a - int64_t{d / 2} * a / 100, INT32_MIN, INT32_MAX));
                // Resistance above 200 would flip the sign: a debuff of -20 against 300 comes out
                // as 10. Holding it at 0 keeps resistance from turning harm into a gain.
                if (j <= 6 && a < 0) a = 0;
                if (j >= 10 && a > 0) a = 0;
            }
            if (a == 0) p = 0;
            if (RandomInt(99) < p) {
                // The amount varies from 90 percent upward: a roll of 5 on 40 gives 38.
                int32_t g = (RandomInt(20) + 90) * a / 100;
                stateChanges[i][j] = g;
                // Ailments do not add up; the stronger one stays. Modifiers below are summed and
                // held between the floor and the cap.
                if (j <= 6 && St(j) < g) St(j) = g;
                if (j == STATE_SHOCK && i >= 12 && F(348) >= 1) {
                    for (int k = 10; k <= 14; k++) SubFloored(St(k), 10);
                    for (int s = 0; s < 4; s++) {
                        if (units[s] == nullptr) continue;
                        HealPercent(units[s], 6);
                        GainMp(units[s], 1);
                    }
                }
                if (j == STATE_SHOCK && i >= 12 && F(349) >= 1) {
                    e[STATE_DEATH].amount += 100;
                    e[STATE_DEATH].chance += 66;
                }
                if (j >= 10) {
                    int32_t& sv = St(j);
                    sv += g;
                    if (sv > MODIFIER_CAP) sv = MODIFIER_CAP;
                    if (sv < MODIFIER_FLOOR) sv = MODIFIER_FLOOR;
                }
            } else if (j == STATE_SPD && L(395) >= 1 && e[14].amount < 0 && c < 4 && caster->tp >= 1) {
                SubFloored(St(14), -(e[14].amount / 5));
            }
        }
        if (St(67) >= 100) St(67) = 0;
    }
}
