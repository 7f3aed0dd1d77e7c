// The gathering at the target, closing motes, then the still rings, the
// glow and the burst of sparks.
#include "platform/platform.h"
#include "spells/chara700_899/forms.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace chara700_anim_00765 {
namespace {
constexpr int P54_MOTES = 0, P54_SPARKS = 100, P54_TURN = 99000;
}  // namespace
}  // namespace chara700_anim_00765

using namespace chara700_anim_00765;

// Pictures: 0 ring, 1 spark, 2 glow, 3 wide ring, 4 and 6 gathering glows, 5
// mote. Motes 0-99: 1, 2 centre, 3 radius (hundredths), 4 direction, 5 size
// (thousandths), 6 shrink, 7 alpha, 8 alpha at the hit, 9 fade; sparks
// 100-199 (a burst). The rings' turn (tenths) is kept in word 99000. A
// member that loads more pictures names the slots of the seven drawn.
int CSpell::Anim_00765(int f, const BodyAssets& assets, const int* slots) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, assets)) return ANIM_DONE;
    int h[7];
    for (int k = 0; k < 7; k++) h[k] = imageHandles[slots != nullptr ? slots[k] : k];
    const int tx = TargetX(), ty = TargetY();
    int32_t& turn = animScratch[P54_TURN];
    if (f == 0) turn = 0;
    if (f <= 29) {
        Add(10 * f);
        Rot(*this, tx, ty, 6.5 - 0.2 * f, 0, h[4]);
        Reset();
        Add(12 * f);
        Rot(*this, tx, ty, 12 - 0.4 * f, 0, h[6]);
        Rot(*this, tx, ty, 24 - 0.8 * f, 0, h[2]);
        Reset();
    }
    // The gathering orbs of 500 and of 630.
    if (f <= 24) SpawnGatheringOrb(*this, P54_MOTES, P54_MOTES + 99, tx, ty);
    DrawGatheringOrbs(*this, f, P54_MOTES, P54_MOTES + 99, h[5], 0);
    if (f >= 30) {
        Add(1250 - 25 * f);
        Rot(*this, tx, ty - 30, 1, turn * TENTH, h[0]);
        Add(500 - 10 * f);
        Rot(*this, tx, ty - 30, 1.5, turn * TENTH, h[3]);
        Add(495 - 8 * f);
        Rot(*this, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, h[2]);
        Reset();
    } else {
        turn += 9 * f;
    }
    if (f == 30) chara700_forms::SpawnBurst(*this, P54_SPARKS, P54_SPARKS + 99, 80, tx, ty);
    chara700_forms::DrawBurst(*this, P54_SPARKS, P54_SPARKS + 99, h[1]);
    if (f >= 30 && f <= 39) Flash(400 - 10 * f);
    Reset();
    Shake(*this, f >= 30 && f <= 49 ? (50 - f) / 2 + 2 : 0);
    return CloseFrame(*this, f);
}
