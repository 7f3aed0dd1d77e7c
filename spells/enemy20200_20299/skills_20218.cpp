// Enemy skills of the deep shadows of roster characters 1-7: the lasting
// raises of the caster's statistics, the boost of its next action, the
// volley that empties the target's MP, the weakening of all opponents, the
// great self-heal and the heals and buffs fed by the party's fear.
#include "battle/battle.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20218 {
namespace {

const BodyAssets kAssets20219 = {{"img1/Spell/011.png", "img1/Spell/014.png", "img1/Spell/013.png"},
                                 {"bgm1/SE/Spell/00505.wav"}};
const BodyAssets kAssets20221 = {{"img1/Spell/211.png", "img1/Spell/084.png"}, {"bgm1/SE/Spell/20077.wav"}};

}  // namespace
}  // namespace skills_20218

using namespace skills_20218;

// ---- the lasting raises

int CSpell_20218::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20218::OnHit() {
    CUnit* u = Caster();
    if (u != nullptr && u->stateValues[kStateLastingAll].value < 100) u->stateValues[kStateLastingAll].value += level;
}

int CSpell_20223::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20223::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateLastingAtk].value += level;
}

int CSpell_20224::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20224::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateLastingMag].value += level;
}

// ---- the volley: a hit target loses all its MP

int CSpell_20219::Animate(int f) { return Anim_00505(f, kAssets20219); }
void CSpell_20219::OnHit() {
    const int t = battle->targetSlot;
    CUnit* u = battle->At(t);
    if (u != nullptr && battle->targetFlags[t] >= 1) u->mp = 0;
}

// ---- the boost of the next action: the value for one more action

int CSpell_20220::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20220::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateDamageBoost] = {level, 1};
}

// ---- the weakening of all opponents

int CSpell_20221::Animate(int f) { return Anim_20077(f, kAssets20221); }
void CSpell_20221::OnHit() {}

// ---- the great self-heal: the rising columns and rings over a longer
// darkening

int CSpell_20222::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 128, 1}, kRisingRings)) return ANIM_DONE;
    RisingColumns(*this, f);
    FourRings(*this, f);
    return CloseFrame(*this, f);
}
void CSpell_20222::OnHit() {}

// ---- the buffs and the heal fed by the party's fear

int CSpell_20254::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20254::OnHit() {}

int CSpell_20255::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20255::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    battle->pendingHp[battle->actorSlot] -= u->stats[STAT_MAX_HP] * (int64_t)level / 100;
}

int CSpell_20256::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20256::OnHit() {}
