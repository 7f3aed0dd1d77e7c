// The all-or-nothing strike of 565: a seal and a rising orb drawing motes
// in, then a finale chosen by the hit's outcome (word 99999): a burst of
// flash puffs, sparks and turning rings when the blow was tripled, a beam
// and fewer, slower sparks when it was not.
#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara550/chara550.h"

using namespace spell_kit;

namespace {

// Animate picks pictures by place: 0 the seal, 1 the orb and its motes, 2 the beam, 3 the sparks,
// 4 the orb's growing halo, 5 the puffs, 6 the rings.
const BodyAssets kAllOrNothing = {{"img1/Spell/145.png", "img1/Spell/014.png", "img1/Spell/015.png", "img1/Spell/013.png",
                                   "img1/Spell/146.png", "img1/Spell/117.png", "img1/Spell/147.png"},
                                  {"bgm1/SE/Spell/00565.wav"}};

// Both are single words in the same scratch array as the records. Animate reads OUTCOME without
// setting it, and keeps RING_ANGLE, in tenths of a degree, from frame to frame.
constexpr int OUTCOME = 99999, RING_ANGLE = 99997;

// Sparks: 1 x, 2 y, 3 direction, 4 speed, 5 scale, 6 angle, 7 alpha.
void SpawnFinaleSparks(CSpell& s, int first, int last, int speedRange, int speedBase, int scaleRange, int scaleBase) {
    // Throws up to 80 sparks and stops early if the pool is full. They start within 30 pixels of a
    // point 130 above the target, the centre of both finales.
    const int tx = s.TargetX(), ty = s.TargetY();
    for (int n = 0; n < 80; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = (tx - RandomInt(60) + 30) * 100;
        r[2] = (ty - RandomInt(60) - 100) * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(speedRange) + speedBase;
        r[5] = RandomInt(scaleRange) + scaleBase;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
    }
}

void DrawFinaleSparks(CSpell& s, int first, int last, int divisor, int fade) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, s.imageHandles[3]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The divisor sets how far a spark flies. At 115 it covers about 7.7 times its first step,
        // so a speed of 2600 carries it some 200 pixels; at 120 it is about 6 times.
        r[4] = r[4] * 100 / divisor;
        r[7] -= fade;
    }
}

}  // namespace

int CSpell_00565::Animate(int f) {
    int32_t* w = animScratch.Words();
    // The angle is built up by adding to it, so it has to start from zero or the rings would begin
    // at whatever was left in the word.
    if (f == 0) w[RING_ANGLE] = 0;
    if (!OpenFrame(*this, f, {100, 50, 160, 0}, kAllOrNothing)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // The seal.
    Add(f < 60 ? 12 * f : 735 - 8 * f);
    // The two seals are flattened to a third of their width and turn opposite ways, at 6 and 4
    // degrees a frame.
    Matrix(*this, tx, ty, 0.4, 0.13333333333333333, -6 * f * DEGREE, imageHandles[0]);
    Matrix(*this, tx, ty, 0.6, 0.2, 4 * f * DEGREE, imageHandles[0]);
    Reset();
    // The orb: 1 x, 2 y, 3 direction, 4 speed, 5 scale, 6 alpha; it sheds
    // motes that flow in: 1 x, 2 y, 3 radius, 4 angle, 5 scale, 6 decay, 7 alpha.
    if (f == 0) {
        int32_t* r = Spawn(*this, 0, 99);
        r[1] = tx * 100;
        r[2] = ty * 100;
        r[3] = -90;
        // The orb rises 12 pixels on its first step and slows by a tenth a frame, which adds up to
        // about 129 pixels. The finale is drawn 130 above the target, so a change here needs a
        // matching change there.
        r[4] = 1200;
        r[5] = 50;
        r[6] = 0;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f < 60 ? r[6] : 735 - 8 * r[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[1]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0 + 0.02 * f, 0, imageHandles[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[6] += 10;
        // Past this point only ages 8 to 23 shed motes: 16 frames of three, or 48 in all. The orb
        // has already been drawn and moved by then.
        if (r[0] < 8 || r[0] > 23) continue;
        for (int n = 0; n < 3; n++) {
            int32_t* m = Spawn(*this, 100, 999);
            if (m == nullptr) break;
            // A mote keeps the orb's position at the moment it was shed as its centre, so it does
            // not follow the orb further up.
            m[1] = r[1];
            m[2] = r[2];
            m[3] = RandomInt(20000) + 20000;
            m[4] = RandomInt(359);
            m[5] = RandomInt(400) + 300;
            m[6] = RandomInt(4) + 2;
            m[7] = 1;
        }
    }
    // Motes are dropped from the picture after frame 49, just before the finale, whether or not
    // they have reached the centre.
    if (f <= 49) {
        for (int k = 100; k <= 999; k++) {
            int32_t* m = Record(*this, k);
            if (m[0] <= 0) continue;
            Add(m[7]);
            Rot(*this, PolarX(m[1], m[3], m[4] * DEGREE), PolarY(m[2], m[3], m[4] * DEGREE), m[5] / 1000.0, 0,
                imageHandles[1]);
            SetBlendMode(BLEND_NONE, 0);
            m[0] += 1;
            // The divisor of 102 to 106 draws radius and size in together. At 106 a radius of
            // 20000 becomes 18867.
            const int q = m[6] + 100;
            m[3] = m[3] * 100 / q;
            m[5] = m[5] * 100 / q;
            m[7] += 15;
        }
    }
    // Both finales spawn on frame 51 alone and reuse slots from 1000 up with different word
    // layouts. The outcome word must therefore hold still from then on, or one branch would read
    // the other's records.
    if (f >= 51 && w[OUTCOME] == 1) {
        // Flash puffs: 1 x, 2 y, 3 scale x, 4 its step, 5 scale y, 6 its step, 7 angle, 8 alpha.
        if (f == 51) {
            // The loop runs 61 times: 60 random puffs and a last one with fixed numbers.
            for (int n = 0; n <= 60; n++) {
                int32_t* r = Spawn(*this, 1000, 1199);
                if (r == nullptr) break;
                r[1] = tx * 100;
                r[2] = ty * 100 - 13000;
                if (n < 60) {
                    r[3] = RandomInt(600) + 60;
                    r[4] = RandomInt(10) + 2;
                    r[5] = RandomInt(1600) + 300;
                    r[6] = -RandomInt(30) - 20;
                    r[7] = RandomInt(180);
                    r[8] = RandomInt(320) + 560;
                } else {
                    // These fill words 3 to 8 in order. The alpha of 700 loses 20 a frame and
                    // falls below zero after 36 draws, well before the height of 2100 is used up.
                    const int32_t last[] = {1200, 15, 2100, -40, -20, 700};
                    for (int i = 0; i < 6; i++) r[3 + i] = last[i];
                }
            }
            SpawnFinaleSparks(*this, 1200, 1499, 5200, 2600, 120, 8);
        }
        for (int k = 1000; k <= 1199; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[8]);
            Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, imageHandles[5]);
            Reset();
            r[0] += 1;
            r[3] += r[4];
            r[5] += r[6];
            r[8] -= 20;
            // The puff is retired here so that a negative height or alpha is not drawn on the next
            // frame.
            if (r[5] < 0 || r[8] < 0) r[0] = 0;
        }
        DrawFinaleSparks(*this, 1200, 1499, 115, 12);
        // The turning rings.
        const double a = w[RING_ANGLE] * TENTH;
        Add(575 - 5 * f);
        Rot(*this, tx, ty - 130, 2, a, imageHandles[6]);
        Rot(*this, tx, ty - 130, 2, a, imageHandles[6]);
        Rot(*this, tx, ty - 130, 2.5, -a, imageHandles[6]);
        Matrix(*this, tx, ty - 30, 3.2, 1.0666666666666667, -2 * a, imageHandles[6]);
        Reset();
        // The step shrinks with the square of the frames left: 196 tenths at frame 51, 1 at frame
        // 96, then 0. Without the test the square would speed the rings up again after frame 100.
        if (f < 100) w[RING_ANGLE] += ((100 - f) / 2 * (100 - f)) / 6;
        if (f <= 69) Flash(840 - 12 * f);
        Shake(*this, f <= 79 ? 80 - f : 0);
    } else if (f >= 51) {
        // The weaker finale starts at 247 and is out by frame 82, with a shake that begins at 19
        // instead of 29.
        Add(655 - 8 * f);
        Rot(*this, tx, ty - 130, 3 + 0.04 * (f - 50), 0, imageHandles[2]);
        if (f == 51) SpawnFinaleSparks(*this, 1000, 1099, 4000, 2000, 50, 5);
        DrawFinaleSparks(*this, 1000, 1099, 120, 15);
        if (f <= 69) Flash(840 - 12 * f);
        Shake(*this, f <= 69 ? 70 - f : 0);
    }
    if (f >= 20 && f <= 49) Flash(4 * f - 80);
    // The sound rings out twice on frame 1.
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[0]);
    return CloseFrame(*this, f);
}
