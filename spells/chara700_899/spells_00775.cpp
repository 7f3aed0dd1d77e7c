// The spells of roster character 56: the two wards on an ally, against the
// next damage and against the next harmful status, which with the passive
// 166 may cover the whole front row.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00775 {
namespace {
const BodyAssets kP56DamageWard = {{"img1/Spell/057.png", "img1/Spell/033.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kP56StatusWard = {{"img1/Spell/027.png", "img1/Spell/256.png"}, {"bgm1/SE/Spell/00658.wav"}};

// Sets the ward `state` to one charge on the chosen ally, or with the
// passive 166 twenty times in 100 on every unit of the front row.
void Ward(CSpell& s, int state) {
    if (s.battle == nullptr) return;
    if (s.battle->SkillLevel(s.battle->actorSlot, 166) >= 1 && RandomInt(99) < 20) {
        for (int slot = 0; slot <= 3; slot++) {
            if (CUnit* u = s.battle->units[slot]) u->stateValues[state].value = 1;
        }
        return;
    }
    const int target = s.battle->targetSlot;
    if (target < 0 || target >= BATTLE_SLOT_COUNT) return;
    if (CUnit* u = s.battle->units[target]) u->stateValues[state].value = 1;
}
}  // namespace
}  // namespace chara700_00775

using namespace chara700_00775;

int CSpell_00775::Animate(int f) { return Anim_00598(f, kP56DamageWard); }
void CSpell_00775::OnHit() { Ward(*this, chara700_states::DAMAGE_WARD); }

int CSpell_00776::Animate(int f) { return Anim_00598(f, kP56StatusWard); }
void CSpell_00776::OnHit() { Ward(*this, chara700_states::STATUS_WARD); }
