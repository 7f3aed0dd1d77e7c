// The healing motes of roster character 27: they heal one ally and cure
// ailments; cast by an enemy they also lift the target's lowered statistics.
#include "battle/battle.h"
#include "spells/chara600/chara600.h"

using namespace spell_kit;

namespace {

const BodyAssets kHealingMotes = {{"img1/Spell/102.png"}, {"bgm1/SE/Spell/20029.wav"}};

}  // namespace

int CSpell_00633::Animate(int f) { return Anim_00633(f, kHealingMotes); }

void CSpell_00633::OnHit() {
    if (!CastByEnemy(*this)) return;
    CUnit* target = battle->At(battle->targetSlot);
    if (target == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        if (target->stateValues[state].value >= 0) continue;
        target->stateValues[state].aux = 0;
        target->stateValues[state].value = 0;
    }
}
