// The follow-ups (normal and strong) and the poison counter: actions whose
// animation is the darkening alone.
#include "app/system.h"
#include "spells/basic/basic_actions.h"

int CSpell::Anim_10020(int f) {
    animLength = 80;
    hitFrame = 70;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, 128);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

int CSpell_10020::Animate(int frame) { return Anim_10020(frame); }
void CSpell_10020::OnHit() {}

int CSpell_10021::Animate(int frame) { return Anim_10020(frame); }
void CSpell_10021::OnHit() {}

int CSpell_10012::Animate(int f) {
    animLength = 60;
    hitFrame = 40;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, 100);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
void CSpell_10012::OnHit() {}
