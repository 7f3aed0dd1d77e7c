// A picture growing out of the caster under a white glare: the binding of
// 684, which enemy skills borrow with their own pictures.
#include "battle/battle.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00684(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    const int slot = battle != nullptr ? battle->actorSlot : 0;
    Alpha(150);
    Rot(*this, UnitX(slot), UnitY(slot), 0.1 * f, 0, imageHandles[0]);
    Reset();
    if (f >= 8 && f <= 47) Flash(6 * f);
    else if (f >= 48) Flash(736 - 12 * f);
    return CloseFrame(*this, f);
}
