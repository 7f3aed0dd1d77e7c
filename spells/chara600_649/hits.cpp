// What the spells 600-648 do when their hit lands; most do nothing.
#include "battle/battle.h"
#include "spells/chara600_649/chara600.h"
#include "tables/character.h"

using namespace spell_kit;

namespace chara600_hits {
namespace {

int SkillOf(CSpell& s, int skill) { return s.battle->SkillLevel(s.battle->actorSlot, skill); }

// With passive skill 178 every damaged target takes more by its own lowered
// ATK, DEF, MAG, MND and SPD, at most double.
void PenaltiesDeepenTheBlow(CSpell& s) {
    if (SkillOf(s, 178) < 1) return;
    CBattle* b = s.battle;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = b->At(slot);
        if (u == nullptr || b->pendingHp[slot] <= 0) continue;
        int64_t t = 0;
        for (int k = STATE_ATK; k <= STATE_SPD; k++) {
            if (u->stateValues[k].value < 0) t -= u->stateValues[k].value;
        }
        if (t > 100) t = 100;
        b->pendingHp[slot] += b->pendingHp[slot] * t / 100;
    }
}

// With passive skill 498 poisoned, paralysed or silenced targets take 10 %
// more a level of it.
void AilmentsDeepenTheBlow(CSpell& s) {
    const int64_t k = SkillOf(s, 498);
    if (k < 1) return;
    CBattle* b = s.battle;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = b->At(slot);
        if (u == nullptr || b->pendingHp[slot] <= 0) continue;
        const StateValue* v = u->stateValues;
        if (v[STATE_POISON].value < 1 && v[STATE_PARALYSIS].value < 1 && v[STATE_SILENCE].value < 1) continue;
        b->pendingHp[slot] += b->pendingHp[slot] * k * 10 / 100;
    }
}

// Clears the lowered statistics (ATK to EVA) of a unit; raised ones stay.
void ClearPenalties(CUnit& u) {
    for (int k = STATE_ATK; k <= STATE_EVA; k++) {
        if (u.stateValues[k].value >= 0) continue;
        u.stateValues[k].aux = 0;
        u.stateValues[k].value = 0;
    }
}

// Adds `change` to a modifier of the caster, kept at least `floor`.
void Lower(StateValue& v, int change, int floor) {
    v.value += change;
    if (v.value < floor) v.value = floor;
}

}  // namespace
}  // namespace chara600_hits

using namespace chara600_hits;

#define NO_HIT(ID) \
    void CSpell_##ID::OnHit() {}
NO_HIT(00600) NO_HIT(00601) NO_HIT(00602) NO_HIT(00605) NO_HIT(00610) NO_HIT(00611) NO_HIT(00612) NO_HIT(00613)
NO_HIT(00615) NO_HIT(00617) NO_HIT(00620) NO_HIT(00625) NO_HIT(00626) NO_HIT(00630) NO_HIT(00631) NO_HIT(00635)
NO_HIT(00636) NO_HIT(00637) NO_HIT(00638) NO_HIT(00640) NO_HIT(00641) NO_HIT(00642) NO_HIT(00643) NO_HIT(00644)
NO_HIT(00648)
#undef NO_HIT

// The caster sheds its own lowered statistics and strikes 1.5 % harder for
// each point it shed.
void CSpell_00606::OnHit() {
    CUnit* caster = Caster();
    int64_t sum = 0;
    if (caster != nullptr) {
        for (int k = STATE_ATK; k <= STATE_EVA; k++) {
            StateValue& v = caster->stateValues[k];
            if (v.value >= 0) continue;
            sum += v.value;
            v = {0, 0};
        }
    }
    const int64_t bonus = 3 * -sum / 2;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (battle->At(slot) == nullptr || battle->pendingHp[slot] <= 0) continue;
        battle->pendingHp[slot] = battle->pendingHp[slot] * (100 + bonus) / 100;
    }
    PenaltiesDeepenTheBlow(*this);
}

void CSpell_00607::OnHit() { PenaltiesDeepenTheBlow(*this); }

// The caster's MAG rises; without passive skill 415 its DEF, MND and SPD
// pay for it.
void CSpell_00616::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    StateValue* v = caster->stateValues;
    v[STATE_MAG].value += level + 19;
    if (v[STATE_MAG].value > 100) v[STATE_MAG].value = 100;
    if (SkillOf(*this, 415) > 0) return;
    Lower(v[STATE_DEF], level - 13, -50);
    Lower(v[STATE_MND], level - 13, -50);
    Lower(v[STATE_SPD], level - 9, -50);
}

// An enemy that heals itself so resets the counter its gathering skill raises.
void CSpell_00632::OnHit() {
    if (!CastByEnemy(*this)) return;
    CUnit* caster = Caster();
    if (caster != nullptr) caster->stateValues[97].value = 0;
}

void CSpell_00645::OnHit() { AilmentsDeepenTheBlow(*this); }
void CSpell_00646::OnHit() { AilmentsDeepenTheBlow(*this); }

// Cast by an enemy, the healing motes also lift the target's lowered statistics.
void CSpell_00633::OnHit() {
    if (!CastByEnemy(*this)) return;
    CUnit* target = battle->At(battle->targetSlot);
    if (target != nullptr) ClearPenalties(*target);
}

// Half the target's maximum HP on top of the heal, and its lowered
// statistics lifted.
void CSpell_00647::OnHit() {
    const int t = battle->targetSlot;
    CUnit* target = battle->At(t);
    if (target == nullptr) return;
    battle->pendingHp[t] -= target->stats[STAT_MAX_HP] / 2;
    ClearPenalties(*target);
}
