// The freezing ripples of 645, which enemy skill 20467 runs too: waves
// spread from the middle of the screen under a glow while sparks scatter,
// with a flash and a shake.
#include "platform/platform.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

int CSpell::Anim_00645(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {118, 60, 160, 0}, assets)) return ANIM_DONE;
    chara600::WaveGlow(*this, f);
    chara600::Waves(*this, f, 1200, 80, 29, 8);
    const int d = f - 10;
    if (f >= 10 && f <= 49) chara600::SpawnCentredMotes(*this, 100, 499, 5, 15 * d, 15 * f + 50, 25 * f + 50);
    chara600::DrawTwinMotes(*this, 100, 499, 2, 3);
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    Shake(*this, f >= 30 && f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
