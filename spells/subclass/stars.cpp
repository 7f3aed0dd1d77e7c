// The two great spells of subclass 115 on all enemies: the southern cross
// of four stars spiralling onto their homes about the screen's centre
// (1450), and the execution's blast and converging shards (1451).
#include <cmath>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_stars {
namespace {

// The homes of the four stars, in hundredths of a pixel.
constexpr int kHomes[4][2] = {{50000, 30000}, {40000, 40000}, {30000, 30000}, {40000, 20000}};

void RotStill(CSpell& s, int x, int y, double scale, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageRotatedShaken(x, y, scale, angle, handle, 1, 0, 0);
}

}  // namespace
}  // namespace subclass_stars

int subclass::SouthernCross(CSpell& s, int f, const BodyAssets& a) {
    using namespace subclass_stars;
    if (!OpenFrame(s, f, {120, 50, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    if (f < 100) {
        if (f >= 40) {
            Add(200);
            Rot(s, 400, 300, 0.7, 0, img[1]);
            Rot(s, 400, 300, 2.5 + 0.1 * (f - 40), 0, img[6]);
            Rot(s, 400, 300, 0.6 * (f - 40), 0, img[6]);
        }
        // Stars, wide records: 1 x, 2 y of the home, 3 radius, 4 its change,
        // 5 orbit angle, 6 its step, 7 scale (hundredths), 8 its change, 9
        // spin, 10 its step.
        for (int i = 0; f == 0 && i < 4; i++) {
            int32_t* r = SpawnWide(s, 0, 49);
            if (r == nullptr) break;
            r[1] = kHomes[i][0];
            r[2] = kHomes[i][1];
            r[3] = 32000;
            r[4] = 0;
            r[5] = RandomInt(359);
            r[6] = 5 + RandomInt(5);
            r[7] = 100;
            r[8] = -2;
            r[9] = RandomInt(359);
            r[10] = 3 + RandomInt(5);
        }
        for (int k = 0; k <= 49; k++) {
            int32_t* r = WideRecord(s, k);
            if (r[0] <= 0) continue;
            const int px = PolarX(r[1], r[3], r[5] * DEGREE), py = PolarY(r[2], r[3], r[5] * DEGREE);
            Add(200);
            Rot(s, px, py, r[7] / 100.0, r[9] * DEGREE, img[0]);
            Rot(s, px, py, r[7] / 100.0, r[9] * DEGREE / 2, img[0]);
            Rot(s, px, py, r[7] / 12.0, 0, img[2]);
            r[0] += 1;
            r[3] = (r[3] + r[4]) * 100 / 110;
            r[5] += r[6];
            r[7] += r[8];
            r[9] += r[10];
        }
        const bool spawning = f >= 40 && f <= 78 && f % 2 == 0;
        // Rings about (400, 320): 1 x, 2 y, 3 scale (hundredths), 4 growth, 5
        // angle, 6 turn, 7 alpha; then the dust.
        if (spawning) {
            if (int32_t* r = Spawn(s, 2000, 2099)) {
                r[1] = 400;
                r[2] = 320;
                r[3] = 1;
                r[4] = 30 + RandomInt(15);
                r[5] = RandomInt(359);
                r[6] = 0;
                r[7] = RandomInt(40) + 2 * f;
            }
        }
        for (int k = 2000; k <= 2099; k++) {
            int32_t* r = Record(s, k);
            if (r[0] <= 0) continue;
            Add(r[7]);
            Rot(s, r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[3]);
            r[0] += 1;
            r[3] += r[4];
            r[5] += r[6];
            r[7] -= 8;
        }
        const CloudNumbers dust = {1000, 1999, 400, 320, 32, 3};
        if (spawning) SpawnCloud(s, dust, 4);
        DrawClouds(s, dust);
    }
    if (f >= 40 && f <= 54) Flash(825 - 15 * f);
    if (f >= 90 && f <= 99) Flash(15 * f - 1350);
    if (f >= 100) Flash(1440 - 12 * f);
    Shake(s, f >= 40 && f <= 99 ? (f - 40) / 8 + 8 : 0);
    return CloseFrame(s, f);
}

int subclass::Execution(CSpell& s, int f, const BodyAssets& a) {
    using namespace subclass_stars;
    if (!OpenFrame(s, f, {120, 60, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    // The blast from the centre: 1 x, 2 y (hundredths), 3 heading, 4 speed,
    // 9 turn.
    for (int n = 0; f == 1 && n < 100; n++) {
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) break;
        r[1] = (400 + RandomInt(60) - 30) * 100;
        r[2] = (300 + RandomInt(60) - 30) * 100;
        r[3] = RandomInt(359);
        r[4] = 1000 + RandomInt(1000);
        r[9] = 4 - RandomInt(8);
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int g = r[0];
        Add(2200 - 20 * g);
        Turned(s, r[1] / 100, r[2] / 100, 2.5, 6 - 0.1 * g, r[3] * DEGREE, f < 60 ? img[1] : img[0]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[3] += r[9] / 2;
        r[4] = r[4] * 100 / 113;
    }
    // Shards closing in on the centre from the circle of radius 600: 1 x, 2
    // y (hundredths), 3 heading, 4 speed, 5 scale (hundredths).
    for (int n = 0; f >= 10 && f <= 39 && n < 12; n++) {
        int32_t* r = Spawn(s, 400, 999);
        if (r == nullptr) break;
        const double t = RandomInt(359) * DEGREE;
        r[1] = (int)(400 + 600 * std::cos(t)) * 100;
        r[2] = (int)(300 + 600 * std::sin(t)) * 100;
        r[4] = 3000;
        r[5] = 80 + RandomInt(80);
        r[3] = (int)(std::atan2(30000.0 - r[2], 40000.0 - r[1]) * 180 / 3.14159265);
    }
    for (int k = 400; f < 60 && k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        SetBlendMode(BLEND_SUBTRACT, 500);
        RotStill(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[3] * DEGREE, img[2]);
        r[0] += 1;
        r[1] += StepX(3000, r[3] * DEGREE);
        r[2] += StepY(3000, r[3] * DEGREE);
        r[5] -= 6;
        if (r[5] <= 0) r[0] = 0;
    }
    if (f >= 40 && f <= 59) Flash(15 * f - 600);
    Shake(s, f >= 10 && f <= 59 ? (f - 10) / 4 : f >= 60 && f <= 99 ? 100 - f : 0);
    return CloseFrame(s, f);
}
