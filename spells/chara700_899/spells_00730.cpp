// The spells of roster character 47: the dial that slows the front row's
// companions, and the cry that raises its side at a third of the front row's
// HP.
#include "battle/battle.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00730 {
namespace {
const BodyAssets kDial = {{"img2/Spell/374.png", "img1/Spell/078.png"}, {"bgm2/SE/Spell/00730.wav"}};
const BodyAssets kCry = {{"img2/Spell/372.png", "img2/Spell/373.png"}, {"bgm2/SE/Spell/00731.wav"}};
}  // namespace
}  // namespace chara700_00730

using namespace chara700_00730;

int CSpell_00730::Animate(int f) { return Anim_00730(f, kDial); }
// Every front-row unit but the caster loses a fifth of its gauge.
void CSpell_00730::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (slot == battle->actorSlot || battle->units[slot] == nullptr) continue;
        battle->actionGauge[slot] = battle->actionGauge[slot] * 4 / 5;
    }
}

int CSpell_00731::Animate(int f) { return Anim_00731(f, kCry); }
// A member's cry costs the front row a third of its current HP.
void CSpell_00731::OnHit() {
    if (battle == nullptr || battle->actorSlot > 11) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* u = battle->units[slot]) u->hp = u->hp * 2 / 3;
    }
}
