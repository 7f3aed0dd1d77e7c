// The gathering swirl of 570, which an enemy skill runs too: two flattened
// discs turning at the target, a swirl of motes circling above it and
// emitters scattering rising motes that cross-fade between two pictures.
// The screen does not shake.
#include "platform/platform.h"
#include "spells/chara550_599/forms.h"
#include "spells/chara550_599/swirl.h"

using namespace spell_kit;

int CSpell::Anim_00570(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, 50, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    chara550::TwinDiscs(*this, f, 0.7, 90);
    const chara550::SwirlNumbers swirl = {0, 199, tx * 100, ty * 100 - 3000, 0, 1};
    if (f <= 29) chara550::SpawnSwirl(*this, swirl);
    chara550::DrawSwirl(*this, swirl);
    chara550::Emitters(*this, f, tx * 100, ty * 100 - 3000, {100, 8, 2, false, 105});
    return CloseFrame(*this, f);
}
