// The diving streak of 590, which enemy skill 20086 runs too: a glow gathers
// above the target, then a strike whose bolt dives in and bursts into rays
// and debris, with a white flash and a shake.
#include "platform/platform.h"
#include "spells/chara550_599/strike_set.h"

using namespace spell_kit;

namespace {

const chara550::StrikeNumbers kDive = {240, -40000, 128, 5, 600, 14};

}  // namespace

int CSpell::Anim_00590(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 24, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f <= 19) {
        Add(10 * f);
        Rot(*this, tx - 120, ty - 360, 2 + 0.05 * f, 0, imageHandles[6]);
        Rot(*this, tx - 120, ty - 360, 2 + 0.05 * f, 0, imageHandles[6]);
        Reset();
    }
    if (f == 20) {
        const int x = (tx - RandomInt(40) + 20) * 100;
        const int y = (ty - RandomInt(40) - 20) * 100;
        chara550::SpawnStrike(*this, x, y);
    }
    chara550::StrikeSet(*this, kDive);
    if (f >= 20 && f <= 39) Flash(160 - 8 * (f - 20));
    // The shake runs down to 1 on frame 43; from frame 44 the screen is still.
    if (f >= 20) Shake(*this, f <= 43 ? 44 - f : 0);
    return CloseFrame(*this, f);
}
