// What the caster's passive skills, worn items and moods change in a newly
// built action: area attacks, power for MP, added ailments and stat
// lowering, stat raises on heals, cost changes. Runs once per construction.
#include "battle/battle.h"
#include "spells/spell.h"

namespace {

bool IsBasicAttack(int id) { return id == 10000 || id == 10001 || id == 10010 || id == 10011; }

int CoefficientSum(const CSpell& s) {
    return s.damageCoefficients[0] + s.damageCoefficients[1] + s.damageCoefficients[2] +
           s.damageCoefficients[3];
}

void Add(StatusSlot& slot, int amount, int chance) {
    slot.amount += amount;
    slot.chance += chance;
}

// Entries lowered on an attack and raised on a heal, per mood 60-63.
struct MoodRow {
    int lowered[2];
    int raised[2];
    int raise;  // amount added to each raised entry
    int raisedCount;
};
const MoodRow kMoodRows[4] = {
    {{STATE_MND, STATE_MAG}, {STATE_ATK, STATE_DEF}, 32, 2},  // joy
    {{STATE_MND, STATE_DEF}, {STATE_ATK, STATE_MAG}, 32, 2},  // anger
    {{STATE_ATK, STATE_DEF}, {STATE_MAG, STATE_MND}, 32, 2},  // sorrow
    {{STATE_ATK, STATE_MAG}, {STATE_SPD, 0}, 48, 1},          // pleasure
};

// Ailments carried by the weapons 18-24: item 18 + i adds to ailment i.
struct ItemAilment {
    int amount;
    int chance;
};
const ItemAilment kItemAilments[7] = {
    {5000, 20}, {3000, 8}, {5000, 20}, {3000, 8}, {5000, 20}, {5000, 20}, {3000, 8},
};

}  // namespace

void CSpell::ApplyCasterPassives() {
    if (battle == nullptr) return;
    CBattle& b = *battle;
    const int c = b.actorSlot;
    CUnit* caster = b.At(c);
    auto L = [&](int skill) { return b.SkillLevel(c, skill); };
    auto has = [&](int skill) { return L(skill) >= 1; };
    auto mp = [&]() -> int64_t { return caster != nullptr ? caster->mp : 0; };
    auto isAttack = [&]() { return CoefficientSum(*this) > 0; };
    auto isHeal = [&]() { return CoefficientSum(*this) < 0; };

    // 1. Every basic attack hits all opponents for one MP.
    if (has(1014) && IsBasicAttack(id) && mp() >= 1) {
        cost += 1;
        targetKind = TARGET_ALL_OPPONENTS;
    }
    // 2. One MP for more power.
    if (has(1023) && IsBasicAttack(id) && mp() >= 1) {
        cost += 1;
        if (id == 10000 || id == 10010) damageCoefficients[0] += 30;
        if (id == 10001 || id == 10011) damageCoefficients[1] += 30;
        powerPercent += 30;
    }
    // 3. One MP for a quicker next turn.
    if (has(350) && IsBasicAttack(id) && mp() >= (int64_t)cost + 1) {
        cost += 1;
        gaugeAfterAction = 8600;
    }
    // 4. Overheat lowers the cost.
    if (L(415) != 0 && caster != nullptr && caster->stateValues[STATE_OVERHEAT].value >= 1) {
        cost -= caster->stateValues[STATE_OVERHEAT].value;
    }
    // 5.
    if (has(305) && (id == 673 || id == 674)) cost *= 2;
    // 6. A wider damage spread.
    if (has(206)) {
        spreadMax += 10 * L(206);
        spreadMin -= 5 * L(206);
    }
    // 7.
    if (has(1111)) cost *= 2;
    // 8. Ailments added to attacks.
    for (int i = 0; i <= 6; i++) {
        if (!isAttack() || !has(140 + i)) continue;
        StatusSlot& s = statusSlots[i];
        Add(s, 5000, 25);
        s.aux = 100;
        if (i == 0 && has(179)) Add(s, 5000, 45);
        if (i == 5 && has(192)) Add(s, 5000, 35);
    }
    // 9. Stat lowering added to attacks.
    for (int i = 0; i <= 4; i++) {
        if (!isAttack() || !has(147 + i)) continue;
        StatusSlot& s = statusSlots[STATE_ATK + i];
        Add(s, -12, 66);
        s.aux = 100;
    }
    // 10. Moods: lowering on attacks, raises on heals.
    if (has(368) && caster != nullptr) {
        for (int m = 0; m < 4; m++) {
            if (caster->stateValues[STATE_MOOD_JOY + m].value < 1) continue;
            const MoodRow& row = kMoodRows[m];
            if (isAttack()) {
                for (int e : row.lowered) Add(statusSlots[e], -20, 66);
            } else if (isHeal()) {
                for (int k = 0; k < row.raisedCount; k++) Add(statusSlots[row.raised[k]], row.raise, 10000);
            }
        }
    }
    // 11. Paralysis on every action.
    if (has(381)) Add(statusSlots[STATE_PARALYSIS], 3000, 30);
    // 12.
    if (has(383)) {
        const int l = L(383);
        for (int e = STATE_ATK; e <= STATE_SPD; e++) {
            if (isAttack()) {
                Add(statusSlots[e], -l, l + l / 2 + 50);
            } else if (isHeal()) {
                Add(statusSlots[e], l + l / 2, 10000);
            }
        }
    }
    // 13, 14.
    if (has(394) && id == 535) {
        for (int e = STATE_POISON; e <= STATE_DEATH; e++) Add(statusSlots[e], 5000, 66);
    }
    if (has(394) && id == 536) {
        for (int e = STATE_ATK; e <= STATE_SPD; e++) Add(statusSlots[e], -14, 66);
    }
    // 15. Worn items 18-24 add their ailment to attacks.
    for (int item = 18; item <= 24; item++) {
        if (!isAttack() || b.HasEquipment(c, item) < 1) continue;
        StatusSlot& s = statusSlots[item - 18];
        s.aux = 100;
        Add(s, kItemAilments[item - 18].amount, kItemAilments[item - 18].chance);
    }
    // 16. Half the cost.
    if (has(423) && cost >= 2) cost /= 2;
}
