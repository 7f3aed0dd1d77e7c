// A mist of puffs drifting over the target's row: the body of 653, which
// mists of other sets borrow.
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00653(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {78, 34, 160, 1}, assets)) return ANIM_DONE;
    Puffs(*this, f, {0, 99, 4, 10, 60, false, 0, 1});
    return CloseFrame(*this, f);
}
