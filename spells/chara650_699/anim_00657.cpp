// Pillars of wind rising about the ally and glints climbing from it: the
// body of 657, which a subclass skill borrows.
#include "platform/platform.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

int CSpell::Anim_00657(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, assets)) return ANIM_DONE;
    if (f <= 40 && f % 4 == 0) chara650::SpawnPillar(*this, 200, 299, (TargetX() + 100 - RandomInt(200)) * 100);
    chara650::DrawPillars(*this, 200, 299, imageHandles[1]);
    if (f < 40) SpawnSparks(*this, 0, 199, 1, SparksAtTarget(*this, 1000, 1500));
    DrawSparks(*this, 0, 199, imageHandles[0]);
    return CloseFrame(*this, f);
}
