// Glints and rising columns about the ally under four turning rings: the
// body of 662, which an enemy skill borrows with its own pictures. Its
// columns and rings are those of 508; its draws leave their blend set.
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

int CSpell::Anim_00662(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {50, 20, 128, 1}, assets)) return ANIM_DONE;
    if (f <= 30) chara650::SpawnGlint(*this, 100, 199, f, 3);
    chara650::DrawGlints(*this, 100, 199);
    RisingColumns(*this, f);
    FourRings(*this, f);
    return CloseFrame(*this, f);
}
