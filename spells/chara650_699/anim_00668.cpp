// An aura rising from the target over the columns and rings of 508: the
// body of 668, which an enemy skill borrows with its own pictures.
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00668(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {50, 20, 128, 1}, assets)) return ANIM_DONE;
    Add(320 - 8 * f);
    Rot(*this, TargetX(), TargetY() - 4 * f - 40, 0.08 * f + 0.6, 0, imageHandles[2]);
    Reset();
    RisingColumns(*this, f);
    FourRings(*this, f);
    return CloseFrame(*this, f);
}
