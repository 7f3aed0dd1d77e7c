// The spells of roster character 2 that strike: the falling meteors, the
// star storm and the moonlit storm that spends all of its caster's MP.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Draws the star storm here and leaves the other two strikes to Anim_00505 and Anim_00507, which
// get only the frame and their assets. The storm keeps three pools: streaks in slots 0 to 999,
// their afterimages in 1000 to 2999 and sparks in 3000 to 3099. The streak loop moves each streak
// and then spawns its afterimage, and the next loop draws it on the same frame, so these two loops
// must stay in this order.
const BodyAssets kMeteors = {{"img1/Spell/011.png", "img1/Spell/014.png", "img1/Spell/013.png"},
                             {"bgm1/SE/Spell/00505.wav"}};
const BodyAssets kStarStorm = {{"img1/Spell/014.png", "img1/Spell/013.png", "img1/Spell/015.png"},
                               {"bgm1/SE/Spell/00506.wav"}};
const BodyAssets kMoonStorm = {{"img2/Spell/377.png", "img1/Spell/240.png", "img1/Spell/229.png",
                                "img2/Spell/378.png", "img1/Spell/312.png"},
                               {"bgm2/SE/Spell/00507.wav"}};

// Positions are in hundredths, so a streak is let go 80 pixels outside an area of 800 by 600.
bool OffTheScreen(const int32_t* r) { return r[1] < -8000 || r[1] > 88000 || r[2] < -8000 || r[2] > 68000; }

}  // namespace

int CSpell_00505::Animate(int f) { return Anim_00505(f, kMeteors); }
int CSpell_00507::Animate(int f) { return Anim_00507(f, kMoonStorm); }

int CSpell_00506::Animate(int f) {
    if (!OpenFrame(*this, f, {110, 70, 180, 1}, kStarStorm)) return ANIM_DONE;
    int32_t& glow = animScratch[99999];
    if (f == 1) glow = 60;
    const int* img = imageHandles;
    // streaks flying out of the centre, each leaving afterimages
    if (f <= 89) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 0, 999);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(359);
            const int speed = RandomInt(1200);
            r[4] = speed + 600;
            r[5] = 100;
            // Slow streaks swell fastest: a speed roll of 0 gives 1000 / 60 + 3 = 19, while a roll
            // of 1200 gives -3 + 3 = 0 and the streak keeps its size.
            r[6] = (1000 - speed) / 60 + 3;
            r[7] = 80;
            r[8] = RandomInt(3) + 1;
        }
    }
    for (int k = 0; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        // Streaks move from the start but are drawn only from frame 25, when the flash drops from
        // 240 to 105, so the field is already full when it comes into view.
        if (f >= 25) Plain(r[1] / 100, r[2] / 100, r[5] / 5000.0, r[7] * DEGREE, img[0]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[5] += r[6];
        r[3] += r[8];
        r[4] = r[4] * 106 / 100;
        // A streak freed here still leaves its last afterimage below, since its words stay
        // readable.
        if (OffTheScreen(r)) r[0] = 0;
        if (int32_t* a = Spawn(*this, 1000, 2999)) {
            a[1] = r[1];
            a[2] = r[2];
            a[3] = a[4] = a[6] = a[8] = 0;
            a[5] = r[5];
            a[7] = r[7];
        }
    }
    for (int k = 1000; k <= 2999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        if (f >= 25) Plain(r[1] / 100, r[2] / 100, r[5] / 5000.0, r[7] * DEGREE, img[0]);
        r[0] += 1;
        // Afterimages neither move nor fade: they are redrawn in place until their count passes 4.
        if (r[0] > 4) r[0] = 0;
    }
    // slow sparks that swell as they fly
    if (f <= 70 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 3000, 3099)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(359);
            r[4] = RandomInt(20) + 340;
            r[5] = 800;
            r[6] = 0;
            r[7] = 10;
            r[8] = RandomInt(8) + 2;
        }
    }
    for (int k = 3000; k <= 3099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 5000.0, r[3] * DEGREE, img[1]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The scale grows by 9 percent a frame from 800, or 0.16, and stops at 26000, or 5.2.
        r[5] = std::min(26000, (r[5] + r[6]) * 109 / 100);
        r[3] += r[8];
        r[7] += 30;
        r[4] = r[4] * 107 / 100;
    }
    if (f <= 39) {
        Add(20 * f + 60);
        Rot(*this, 400, 280, glow / 100.0, 0, img[2]);
        Reset();
        glow = glow * 116 / 100;
    }
    if (f <= 24) Flash(10 * f);
    else if (f <= 39) Flash(280 - 7 * f);
    else if (f >= 80) Flash(8 * f - 640);
    Shake(*this, f <= 39 ? f / 4 : f <= 108 ? 10 : 0);
    return CloseFrame(*this, f);
}
