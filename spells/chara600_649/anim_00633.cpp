// Sparkles rising from the target: the body of 633, which the heals of
// several other sets borrow.
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00633(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, assets)) return ANIM_DONE;
    if (f < 40) SpawnSparks(*this, 0, 199, 1, SparksAtTarget(*this, 1000, 1500));
    DrawSparks(*this, 0, 199, imageHandles[0]);
    return CloseFrame(*this, f);
}
