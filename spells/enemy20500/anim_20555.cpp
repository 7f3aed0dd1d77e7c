// The great two-phase burst of holy fire of guardian 4150 (skill 20555),
// and the same burst with its hit at frame 30 (20556, and 20323 of the
// late-boss set): clouds and orbiting lights over the target first, then
// from frame 40 a pillar, a second cloud, flares, debris flung upward, a
// glare, two white flashes and the shake.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500/enemy20500.h"

using namespace enemy20500;

namespace anim_20555 {
namespace {

// The drawing code picks images by their position in this list. The null entry at index 7 keeps
// the debris picture at index 8, so removing it would shift that picture.
const BodyAssets kBurst = {{"img1/Spell/022.png", "img1/Spell/062.png", "img1/Spell/157.png", "img4/Spell/436.png",
                            "img4/Spell/435.png", "img1/Spell/309.png", "img4/Spell/433.png", nullptr,
                            "img4/Spell/434.png"},
                           {"bgm4/SE/Spell/20293.wav"}};

constexpr double kUpright = -1.5707961;  // a quarter turn, in radians
constexpr int kFlareSlot = 2;            // the flares borrow the pillar's streak

// The record ranges of the two clouds.
struct Cloud {
    int emitterFirst, emitterLast, puffFirst, puffLast;
    // The limit matches the two scale values, so a streak stops just before its height would reach
    // zero: 3.0 - 0.15 x 19 = 0.15 for the first cloud, 4.0 - 0.1 x 39 = 0.1 for the second.
    int streakFrames;           // the emitter's streaks last while its age is below this
    double streakBase, streakStep;  // their height scale: base - step x age
};
// Record ranges must stay disjoint. Lights use 1000-1099, sparks 1100-1999 and debris 4000-4499,
// in the gaps the two clouds leave; the flares' 1000-1499 are wide records, reached through a
// different accessor.
constexpr Cloud kFirstCloud = {0, 99, 100, 999, 20, 3.0, 0.15};
constexpr Cloud kSecondCloud = {3000, 3099, 3100, 3999, 40, 4.0, 0.1};

// Puffs: 1 x, 2 y (hundredths), 3 angle, 4 size (hundredths), 5 alpha.
void StartPuffs(CSpell& s, const Cloud& c) {
    for (int k = c.emitterFirst; k <= c.emitterLast; k++) {
        const int32_t* e = Record(s, k);
        // Age 1 lasts only from an emitter's spawn to DrawEmitters in the same frame, so each
        // gives out its twenty puffs once. Burst must keep the order StartEmitter, StartPuffs,
        // DrawEmitters.
        if (e[0] != 1) continue;
        for (int n = 0; n < 20; n++) {
            int32_t* r = Spawn(s, c.puffFirst, c.puffLast);
            if (r == nullptr) break;
            r[1] = (e[1] + 180 - RandomInt(360)) * 100;
            r[2] = (e[2] + 40 - RandomInt(80)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(30) + 20;
            r[5] = RandomInt(50) + 200;
        }
    }
}

void DrawPuffs(CSpell& s, const Cloud& c, int alphaDivisor) {
    for (int k = c.puffFirst; k <= c.puffLast; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[5] / alphaDivisor);
        Matrix(s, r[1] / 100, r[2] / 100, r[4] / 100.0, r[4] / 300.0, r[3] * DEGREE, s.imageHandles[0]);
        r[0] += 1;
        r[5] -= 5;
        if (r[5] <= 0) r[0] = 0;
    }
}

// Emitters: 1 x, 2 y in pixels; a flattened glow and, while young, two
// upright streaks.
void DrawEmitters(CSpell& s, const Cloud& c) {
    for (int k = c.emitterFirst; k <= c.emitterLast; k++) {
        int32_t* e = Record(s, k);
        const int n = e[0];
        if (n <= 0) continue;
        // The glow fades from 118 at age 1 to 8 at age 12, while the streaks below stay at 255 and
        // shrink instead.
        Add(128 - 10 * n);
        Matrix(s, e[1], e[2], 0.06 * n + 3, 0.02 * n + 1, 0, s.imageHandles[1]);
        Matrix(s, e[1], e[2], 0.06 * n + 3, 0.02 * n + 1, 0, s.imageHandles[1]);
        Add(255);
        if (n < c.streakFrames) {
            Turned(s, e[1], e[2], 1, c.streakBase - c.streakStep * n, kUpright, s.imageHandles[2]);
            Turned(s, e[1], e[2], 1, c.streakBase - c.streakStep * n, kUpright, s.imageHandles[2]);
        }
        e[0] += 1;
    }
}

void StartEmitter(CSpell& s, const Cloud& c, int xRange, int yBase) {
    if (int32_t* e = Spawn(s, c.emitterFirst, c.emitterLast)) {
        e[1] = RandomInt(xRange) + 60;
        e[2] = RandomInt(240) + yBase;
    }
}

// Lights: 1 centre x, 2 centre y, 3 radius, 4 orbit angle (hundredths of
// a pixel and degrees), 5 scale (hundredths), 8 the angle's step.
void StartLights(CSpell& s) {
    const int tx = s.TargetX(), ty = s.TargetY();
    // The first trio circles the target at 90 pixels; the second circles a point at height 500 at
    // 180 pixels, turning the other way. Angles are whole degrees, 30, 150 and 270 in each trio.
    for (int trio = 0; trio < 2; trio++) {
        for (int k = 0; k < 3; k++) {
            int32_t* r = Spawn(s, 1000, 1099);
            if (r == nullptr) return;
            r[1] = tx * 100;
            r[2] = trio == 0 ? ty * 100 : 50000;
            r[3] = trio == 0 ? 9000 : 18000;
            r[4] = 120 * k + 30;
            r[5] = trio == 0 ? 40 : 60;
            r[8] = trio == 0 ? 10 : -8;
        }
    }
}

// Sparks: 1 x, 2 y, 3 heading, 4 speed, 5 scale (thousandths), 6 growth,
// 7 angle, 8 alpha, 9 turn.
void StartSpark(CSpell& s, int px, int py) {
    int32_t* r = Spawn(s, 1100, 1999);
    if (r == nullptr) return;
    r[1] = px;
    r[2] = py;
    r[3] = RandomInt(359);
    r[4] = RandomInt(1200);
    r[5] = RandomInt(300) + 2;
    r[6] = RandomInt(8) + 2;
    r[7] = RandomInt(359);
    r[8] = RandomInt(50) + 250;
    r[9] = 4 - RandomInt(8);
}

void DrawLights(CSpell& s, int f) {
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = (int)(r[3] * std::cos(a)) + r[1];
        // Dividing by 3 flattens the orbit into an ellipse: with radius 9000 and angle 270 the
        // light stands about 30 pixels above its centre, not 90.
        const int py = (int)(r[3] * std::sin(a)) / 3 + r[2];
        Add(128);
        Rot(s, px / 100, py / 100, r[5] / 100.0, 0, s.imageHandles[4]);
        Rot(s, px / 100, py / 100, r[5] / 100.0, 0, s.imageHandles[5]);
        r[0] += 1;
        r[2] -= (f + 10) * 50;
        r[3] += 50;
        r[4] += r[8];
        r[5] += 2;
        // From frame 35 six lights ask for 90 sparks a frame. A spark lives at least 26 frames, so
        // the 900 records fill up and StartSpark drops the surplus.
        for (int n = 0; n < (f < 35 ? 5 : 15); n++) StartSpark(s, px, py);
    }
}

void DrawLightSparks(CSpell& s) {
    for (int k = 1100; k <= 1999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8] / 4);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, s.imageHandles[5]);
        Add(r[8] / 2);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 500.0, r[7] * DEGREE, s.imageHandles[4]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[3] += r[9];
        // Speed falls by a sixth each frame in whole numbers: 1200, or 12 pixels, becomes 1000,
        // then 833.
        r[4] = r[4] * 100 / 120;
        r[5] += r[6];
        r[8] -= 10;
        if (r[8] < 0) r[0] = 0;
    }
}

// Flares (wide records 1000-1499, whole pixels): 1 x, 2 y, 3 width in
// 200ths, 4 its growth, 5 angle, 6 spin, 7 alpha, 8 its step, 9 falling.
void StartFlare(CSpell& s, int f) {
    int32_t* r = SpawnWide(s, 1000, 1499);
    if (r == nullptr) return;
    r[1] = s.TargetX() + 160 - RandomInt(320);
    r[2] = 320;
    r[3] = RandomInt(30) + f + 20;
    r[4] = 0;
    r[5] = RandomInt(359);
    r[6] = RandomInt(16) + 8;
    if (RandomInt(1) == 1) r[6] = -r[6];
    r[7] = RandomInt(80);
    r[8] = RandomInt(20) + 20;
    r[9] = 0;
}

void DrawFlares(CSpell& s) {
    for (int j = 1000; j <= 1499; j++) {
        int32_t* r = WideRecord(s, j);
        if (r[0] <= 0) continue;
        Matrix4 m = MatrixIdentity();
        // Rotation comes before the uneven scale, so the picture turns inside an ellipse that
        // stays level with the screen. Scaling first would make the ellipse itself turn.
        m = MatrixMultiply(m, MatrixRotationZ((float)(r[5] * DEGREE)));
        m = MatrixMultiply(m, MatrixScale(r[3] / 200.0f, r[3] / 320.0f, 1));
        m = MatrixMultiply(m, MatrixTranslation((float)r[1], (float)r[2], 0));
        Vector3 c[4] = {{-200, -180, 0}, {200, -180, 0}, {200, 180, 0}, {-200, 180, 0}};
        for (Vector3& v : c) v = TransformVector(v, m);
        Add(r[7]);
        DrawImageWarped((int)c[0].x, (int)c[0].y, (int)c[1].x, (int)c[1].y, (int)c[2].x, (int)c[2].y, (int)c[3].x,
                        (int)c[3].y, s.imageHandles[kFlareSlot], 1);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        // Alpha climbs until it reaches 150 or more, then falls by the same step: from 40 with
        // step 30 it goes 70, 100, 130, 160, then 130.
        if (r[9] == 0) {
            r[7] += r[8];
            if (r[7] >= 150) r[9] = 1;
        } else {
            r[7] -= r[8];
        }
    }
}

// Debris: 1 x, 2 y (hundredths), 3 y speed, 4 angle and 5 spin
// (hundredths of a degree), 6 scale (hundredths).
void StartDebris(CSpell& s) {
    for (int n = 0; n < 100; n++) {
        int32_t* r = Spawn(s, 4000, 4499);
        if (r == nullptr) return;
        r[1] = RandomInt(800) * 100;
        r[2] = (480 - RandomInt(160)) * 100;
        r[3] = -500 - RandomInt(3000);
        r[4] = RandomInt(35900);
        r[5] = RandomInt(240);
        if (RandomInt(1) == 1) r[5] = -r[5];
        r[6] = RandomInt(133) + 33;
    }
}

void DrawDebris(CSpell& s) {
    for (int k = 4000; k <= 4499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[4] / 100) * DEGREE, s.imageHandles[8]);
        r[0] += 1;
        r[2] += r[3];
        r[3] = r[3] * 100 / 110;
        // The clamp keeps slowed debris drifting upward by half a pixel a frame: -54 would shrink
        // to -49 and is held at -50.
        if (r[3] > -50) r[3] = -50;
        r[4] += r[5];
        r[5] = r[5] * 100 / 110;
        r[6] = r[6] * 100 / 105;
    }
}

int Burst(CSpell& s, int f, int hit) {
    if (!OpenFrame(s, f, {100, hit, 160, 1}, kBurst)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f < 40) {
        Add(255);
        Rot(s, tx, -120, 0.5 * f + 3, 0, img[6]);
        Rot(s, tx, -120, 0.5 * f + 3, 0, img[6]);
    }
    if (f >= 5 && f <= 8) StartEmitter(s, kFirstCloud, 680, 320);
    // Puffs still alive at frame 40 vanish at once. One born on frame 8 with alpha 250 has been
    // drawn 32 times by then and stands at 90.
    if (f < 40) {
        StartPuffs(s, kFirstCloud);
        DrawPuffs(s, kFirstCloud, 2);
    }
    DrawEmitters(s, kFirstCloud);
    if (f == 0) StartLights(s);
    DrawLights(s, f);
    DrawLightSparks(s);
    if (f >= 40 && f <= 44) {
        StartEmitter(s, kSecondCloud, 520, 200);
        StartEmitter(s, kSecondCloud, 520, 200);
    }
    if (f >= 40 && f <= 79) StartPuffs(s, kSecondCloud);
    if (f >= 40) DrawPuffs(s, kSecondCloud, 1);
    DrawEmitters(s, kSecondCloud);
    if (f >= 40) {
        const int g = f - 40;
        if (f < 90) {
            // These alphas start far above 255, which delays the visible fade. The pillar drops
            // below 255 at frame 82 (1000 - 18 x 42 = 244), the two glares at frames 74 and 65.
            Add(1000 - 18 * g);
            Turned(s, tx, ty + 20, 1, 25 - 0.4 * g, kUpright, img[2]);
        }
        const double base = 0.2 * g + 3;
        Add(1000 - 22 * g);
        Turned(s, tx, ty, base, base / 3, 0, img[6]);
        Add(1000 - 30 * g);
        Turned(s, tx, ty, base, base / 3, 0, img[6]);
    }
    if (f >= 40 && f <= 69) {
        StartFlare(s, f);
        StartFlare(s, f);
    }
    if (f >= 40) DrawFlares(s);
    if (f == 40) StartDebris(s);
    if (f >= 40) DrawDebris(s);
    if (f >= 40) {
        Add(400 - 6 * (f - 40));
        Rot(s, 320, 240, 3, kUpright, img[3]);
        Rot(s, 320, 240, 3, kUpright, img[3]);
    }
    Reset();
    // The strength jumps from 6 to 42 at frame 38, two frames before the second phase, then falls
    // by 1 a frame to 1 at frame 79. Other frames pass 0.
    Shake(s, f >= 5 && f <= 37 ? 6 : f >= 38 && f <= 79 ? 80 - f : 0);
    if (f >= 5 && f <= 14) Flash(160 - 16 * (f - 5));
    // Both flashes end on the last step above zero: 160 - 16 x 9 = 16 at frame 14, and 240 - 16 x
    // 14 = 16 at frame 54.
    if (f >= 40 && f <= 54) Flash(240 - 16 * (f - 40));
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace anim_20555

using namespace anim_20555;

int CSpell::Anim_20555(int f) { return Burst(*this, f, 50); }
// Only the hit frame differs. A hit at 30 falls while the first cloud is still showing, one at 50
// ten frames after the pillar appears; the drawing does not move with it.
int CSpell::Anim_20323(int f) { return Burst(*this, f, 30); }
