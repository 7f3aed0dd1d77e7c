// The long slash across the screen onto the target, with shreds, a halo
// and a glow: the body of 1495, which enemy skills run too.
#include "spells/subclass/subclass.h"
#include "platform/platform.h"

using namespace spell_kit;

namespace subclass_01495 {
namespace {

// The slash flies along 24 degrees.
constexpr subclass::StrokeNumbers kSlash = {0.41887896, 0.41887896, -1, 12000};

}  // namespace
}  // namespace subclass_01495

int CSpell::Anim_01495(int f, const BodyAssets& assets) {
    using namespace subclass;
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    const int tx = TargetX(), ty = TargetY() - 40;
    if (f == 1) StartStroke(*this, subclass_01495::kSlash);
    // The sparks thrown out on frame 18, drawn with picture 5 at their scale
    // in two-hundredths.
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty + 40, kStrokeSparks);
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 200.0, r[6] * DEGREE, img[5]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / kStrokeSparks.slowdown;
        r[7] -= kStrokeSparks.fade;
    }
    if (f >= 10) Layer(*this, 255 - 5 * (f - 10), 4 + 0.03 * (f - 10), img[6]);
    // Shreds: 1 x, 2 y, 3 width (hundredths), 4 angle (tenths), 5 its
    // change, 6 alpha, 7 its change.
    for (int n = 0; f >= 17 && f <= 23 && n < 3; n++) {
        int32_t* r = Spawn(*this, 500, 599);
        if (r == nullptr) break;
        r[1] = tx;
        r[2] = ty;
        r[3] = 50 + RandomInt(320);
        r[4] = RandomInt(3599);
        r[5] = 8 - RandomInt(16);
        r[6] = 500;
        r[7] = -(12 + RandomInt(6));
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2.0, r[4] * TENTH, img[7]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] <= 0) r[0] = 0;
    }
    if (f >= 10 && f <= 49) Layer(*this, 320 - 6 * f, 0.4 + 0.005 * f, img[4], 4);
    DrawStroke(*this, f, subclass_01495::kSlash, img[3]);
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    Shake(*this, f >= 10 && f <= 34 ? 2 * (35 - f) : 0);
    return CloseFrame(*this, f);
}
