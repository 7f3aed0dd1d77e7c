// The spells of roster character 8: the piercing light, the shadow dance
// and the healing of the abyss with its three orbs.
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

const BodyAssets kPiercingLight = {{"img1/Spell/091.png", "img1/Spell/005.png", "img1/Spell/092.png",
                                    "img1/Spell/093.png", "img1/Spell/052.png", "img1/Spell/053.png",
                                    "img1/Spell/094.png"},
                                   {"bgm1/SE/Spell/00535.wav"}};
// Two pictures go into two slots each.
const BodyAssets kShadowDance = {{"img1/Spell/053.png", "img1/Spell/094.png", "img1/Spell/092.png",
                                  "img1/Spell/005.png", "img1/Spell/092.png", "img1/Spell/005.png"},
                                 {"bgm1/SE/Spell/00536.wav"}};
// Animate picks these by slot: 0 is laid over each orb, 1 to 3 are the orbs themselves, 4 serves
// both the satellites and the rising orb, 5 to 7 are the motes and 8 is the spark. Changing the
// order changes which part shows which picture.
const BodyAssets kAbyssHealing = {{"img1/Spell/096.png", "img1/Spell/097.png", "img1/Spell/098.png",
                                   "img1/Spell/099.png", "img1/Spell/100.png", "img1/Spell/101.png",
                                   "img1/Spell/102.png", "img1/Spell/103.png", "img1/Spell/104.png"},
                                  {"bgm1/SE/Spell/00537.wav"}};

}  // namespace

int CSpell_00535::Animate(int f) { return Anim_00535(f, kPiercingLight); }
int CSpell_00536::Animate(int f) { return Anim_00536(f, kShadowDance); }

// Each call draws the records and also moves them on by one step, so the motion depends on one
// call per frame, in order.
int CSpell_00537::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 58, 160, 1}, kAbyssHealing)) return ANIM_DONE;
    // A reference into the scratch words, so the value lasts from one call to the next. It is the
    // rising orb's vertical offset in pixels, and frame 1 must zero it or the orb would start from
    // whatever the word held.
    int32_t& u = animScratch[99999];
    if (f == 1) u = 0;
    const int* img = imageHandles;
    if (f <= 69) {
        // three orbs: words 1 x, 2 y (hundredths), 3 picture k, 4 satellite angle
        if (f < 20 && f % 8 == 0) {
            if (int32_t* r = Spawn(*this, 0, 99)) {
                const int j = RecordIndex(*this, r);
                // The slot number sets the place on a ring of radius 160 pixels, squashed to a
                // third in height. Slot 0 at -90 degrees lands on pixel 400, 446; slot 1 at 30
                // degrees lands on 538, 526.
                const double a = (120 * j - 90) * DEGREE;
                r[1] = (int)(std::cos(a) * 16000) + 40000;
                r[2] = (int)(std::sin(a) * 16000) / 3 + 50000;
                // Must stay within 0 to 2: it selects both the orb picture 1 + k and the mote
                // picture k + 5.
                r[3] = j;
                r[4] = -90;
            }
        }
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(10 * r[0]);
            Matrix(*this, r[1] / 100, r[2] / 100, 1.0, 1.0 / 3, 0, img[1 + r[3]]);
            Matrix(*this, r[1] / 100, r[2] / 100, 1.0, 1.0 / 3, 0, img[0]);
            Reset();
            const double a = r[4] * DEGREE;
            Add(255 - 8 * r[0]);
            // The satellite circles its orb 200 pixels out, with the same flattening to a third,
            // and turns 16 degrees a frame. Its level runs out with age: 7 at age 31, -1 at age
            // 32.
            Rot(*this, (r[1] + (int)(std::cos(a) * 20000)) / 100, (r[2] + (int)(std::sin(a) * 20000) / 3) / 100, 0.16,
                0, img[4]);
            Reset();
            r[0] += 1;
            r[4] += 16;
            // motes: words 1 x, 2 y, 3 radius, 4 angle, 5 size, 6 rotation, 7 spin, 8 picture, 9 rise
            for (int n = 0; n < 2; n++) {
                int32_t* m = Spawn(*this, 100, 999);
                if (m == nullptr) break;
                m[1] = r[1];
                m[2] = r[2];
                m[3] = RandomInt(20000);
                m[4] = RandomInt(359);
                m[5] = RandomInt(100) + 20;
                m[6] = RandomInt(359);
                m[7] = RandomInt(10) - 5;
                m[8] = r[3] + 5;
                m[9] = -200 - RandomInt(1200);
            }
        }
        for (int k = 100; k <= 999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const double a = r[4] * DEGREE;
            Add(255 - 6 * r[0]);
            Rot(*this, (r[1] + (int)(r[3] * std::cos(a))) / 100, (r[2] + (int)(r[3] * std::sin(a)) / 3) / 100,
                r[5] / 100.0, r[6] * DEGREE, img[r[8]]);
            Reset();
            r[0] += 1;
            r[2] += r[9];
            r[6] += r[7];
            // Integer division truncates toward zero, so the rise slows and ends at exactly 0:
            // -1400 becomes -1272, and -1 becomes 0.
            r[9] = r[9] * 100 / 110;
            if (r[0] >= 50) r[0] = 0;
        }
        // the rising orb and the sparks it throws
        Add(10 * f);
        Rot(*this, 400, u + 500, 0.33, 0, img[4]);
        Reset();
        // An easing in whole pixels: frame 1 gives 12 * 49 / 48 = 12, frame 34 gives 1, and from
        // frame 35 the quotient is 0. The steps add up to 182, so the orb comes to rest at y 318.
        if (f < 50) u -= ((50 - f) / 4) * (50 - f) / 48;
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 1000, 1499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = (u + 500) * 100;
            r[3] = RandomInt(359);
            // Speed and size both scale with the frame, so later sparks fly faster and larger: a
            // base of 40 gives speed 60 on frame 1 and 1420 on frame 69.
            r[4] = (RandomInt(120) + 40) * (50 * f + 100) / 100;
            r[5] = (RandomInt(120) + 40) * (4 * f + 40) / 100;
            r[6] = 2 * f + 200;
            r[7] = RandomInt(359);
        }
        // No spark is freed here. Five a frame for 69 frames make 345, which fits the 500 slots.
        for (int k = 1000; k <= 1499; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[6]);
            Rot(*this, r[1] / 100, r[2] / 100, r[5] / 200.0, r[7] * DEGREE, img[8]);
            Reset();
            r[0] += 1;
            r[1] += StepX(r[4], r[3] * DEGREE);
            r[2] += StepY(r[4], r[3] * DEGREE);
            r[4] = r[4] * 100 / 104;
            r[6] -= 10;
        }
    }
    // The flash climbs from 0 to 232 on frame 69, just before the orbs, motes and sparks stop
    // being drawn, then falls from 100 on frame 70 to 0 on frame 80.
    if (f >= 40 && f <= 69) Flash(8 * f - 320);
    if (f >= 70) Flash(800 - 10 * f);
    return CloseFrame(*this, f);
}
