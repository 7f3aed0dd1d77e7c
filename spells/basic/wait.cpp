// Wait: an invisible action that only the factory knows.
#include "spells/basic/basic_actions.h"

int CSpell_10050::Animate(int f) {
    animLength = 30;
    hitFrame = 10;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, 0);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
void CSpell_10050::OnHit() {}
