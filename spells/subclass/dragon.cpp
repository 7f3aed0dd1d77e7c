// The dragon god's breath of 1498: a swirl, bursts, sparks and rising
// symbols about the screen's centre, each quarter of the animation with its
// own pictures, and two white flashes.
#include <algorithm>

#include "spells/subclass/subclass.h"
#include "platform/platform.h"

using namespace spell_kit;

namespace subclass_dragon {
namespace {

bool InArea(const int32_t* r) { return r[1] >= 0 && r[1] <= 64000 && r[2] >= 0 && r[2] <= 48000; }

}  // namespace
}  // namespace subclass_dragon

int subclass::DragonBreath(CSpell& s, int f, const BodyAssets& a) {
    using subclass_dragon::InArea;
    if (!OpenFrame(s, f, {110, 80, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int q = f / 25;
    // The swirl, each quarter with its own two pictures.
    const CloudNumbers swirl = {4000, 4499, 400, 300, 32, 3};
    if (f <= 98 && f % 2 == 0) SpawnCloud(s, swirl, 20 + 2 * q);
    if (f < 100) DrawClouds(s, swirl);
    // Bursts, wide records: 1 x, 2 y, 3 size (hundredths), 4 width and 5
    // height (percent), 6 strength, 7 its change, 8 growth, 9 angle, 10 slot.
    if (f <= 100 && f % 2 == 0) {
        if (int32_t* r = SpawnWide(s, 0, 999)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 0;
            r[4] = 10 + RandomInt(90);
            r[5] = 10 + RandomInt(90);
            r[6] = 250 + RandomInt(150);
            r[7] = -(8 + RandomInt(10));
            r[8] = 20 + RandomInt(20);
            r[9] = RandomInt(359);
            r[10] = std::min(q, 3);
        }
    }
    for (int k = 0; f < 100 && k <= 999; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        Add(f < 30 ? (r[6] * f / 30) / 3 : r[6] / 3);
        const double size = r[3] / 100.0;
        for (int n = 0; n < 3; n++) Turned(s, r[1], r[2], size * r[4] / 100.0, size * r[5] / 100.0, r[9] * DEGREE, img[r[10]]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
    }
    // Sparks, wide records: 1 x, 2 y (hundredths), 3 heading, 4 speed, 5
    // scale (thousandths), 6 growth, 7 angle, 8 alpha, 9 turn, 10 slot.
    for (int n = 0; f <= 99 && n < 20; n++) {
        int32_t* r = SpawnWide(s, 1000, 1999);
        if (r == nullptr) break;
        r[1] = (480 - RandomInt(160)) * 100;
        r[2] = (380 - RandomInt(160)) * 100;
        r[3] = RandomInt(359);
        r[4] = 300 + RandomInt(1600);
        r[5] = 6;
        r[6] = 2 + RandomInt(14);
        r[7] = RandomInt(359);
        r[8] = RandomInt(255);
        r[9] = 4 - RandomInt(8);
        r[10] = 10 + q;
    }
    for (int k = 1000; f < 100 && k <= 1999; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, img[r[10]]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, img[r[10]]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[5] += r[6];
        r[7] += 4;
        r[3] += r[9];
        r[4] = r[4] * 100 / 94;
        if (!InArea(r)) r[0] = 0;
    }
    // Symbols: 1 x, 2 y (hundredths), 3 speed, 4 heading, 6 scale
    // (thousandths), 7 picture slot.
    if (f < 90 && f % 25 == 0) {
        if (int32_t* r = Spawn(s, 4500, 4999)) {
            r[1] = 40000;
            r[2] = 30000;
            r[3] = 40 + RandomInt(100);
            r[4] = RandomInt(359);
            r[6] = 80 + RandomInt(40);
            r[7] = 31 + q;
        }
    }
    for (int k = 4500; k <= 4999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Plain(r[1] / 100, r[2] / 100, r[6] / 1000.0, 5 * r[0] * DEGREE, img[30]);
        Plain(r[1] / 100, r[2] / 100, r[6] / 200.0, 0, img[r[7]]);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 125 / 100;
        r[6] = r[6] * 118 / 100;
        if (!InArea(r)) r[0] = 0;
    }
    if (f >= 80 && f <= 99) Flash(12 * (f - 80) + 10);
    if (f >= 100) Flash(120 - 12 * (f - 100));
    Shake(s, f < 100 ? f / 3 : 0);
    return CloseFrame(s, f);
}
