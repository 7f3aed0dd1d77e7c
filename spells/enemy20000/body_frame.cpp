// The frame every animation body of the enemy skills shares: timing, the
// darkening box, the loads, the sound on frame 1, the result; and the small
// draw and particle forms the bodies are written in.
#include "app/system.h"
#include "platform/platform.h"
#include "spells/enemy20000/enemy_skills.h"

namespace enemy_skill {

// Every body calls this first: it renews animLength and hitFrame on each frame, and CloseFrame
// reads the latter. False means the length is reached and the assets are released, so the caller
// must return ANIM_DONE without drawing.
bool OpenFrame(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a) {
    s.animLength = t.length;
    s.hitFrame = t.hit;
    if (f >= t.length) {
        s.ReleaseAssets();
        return false;
    }
    s.DarkenScreen(f, t.peak, t.length);
    // Loading happens on this one frame, before the body draws. A load frame of 1 is still early
    // enough for the sound, because CloseFrame plays it at the end of that same frame.
    if (f == t.loadFrame) {
        for (int k = 0; k < 10; k++) {
            // A null entry is skipped but keeps its place, so a body's picture index always equals
            // its handle index.
            if (a.pictures[k] != nullptr) s.imageHandles[k] = LoadImage(a.pictures[k], 0);
        }
        for (int k = 0; k < 2; k++) {
            if (a.sounds[k] != nullptr) s.soundHandles[k] = LoadSound(a.sounds[k], 3, -1);
        }
    }
    return true;
}

// Comes last in a body. From hitFrame onward it answers ANIM_HIT on every frame, not just once,
// until OpenFrame ends the animation.
int CloseFrame(CSpell& s, int f) {
    if (f == 1 && s.system != nullptr) s.system->PlaySe(s.soundHandles[0]);
    return f >= s.hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

int PlainBody(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a) {
    if (!OpenFrame(s, f, t, a)) return ANIM_DONE;
    return CloseFrame(s, f);
}

// Takes the first record of the inclusive range whose word 0 is zero and marks it 1. The draw
// loops count that word up as an age, and setting it to zero frees the record. Other words keep
// their old contents, so the caller must fill each one its loop reads. A full range gives nullptr.
int32_t* Spawn(CSpell& s, int first, int last) {
    for (int r = first; r <= last; r++) {
        int32_t* rec = Record(s, r);
        if (rec[0] == 0) {
            rec[0] = 1;
            return rec;
        }
    }
    return nullptr;
}

void Add(int parameter) { SetBlendMode(BLEND_ADD, parameter); }
void Alpha(int parameter) { SetBlendMode(BLEND_ALPHA, parameter); }
void Reset() { SetBlendMode(BLEND_NONE, 255); }

// Leaves additive blending on, so the caller has to reset it before drawing anything plain.
void Flash(int parameter) {
    SetBlendMode(BLEND_ADD, parameter);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
}

void Shake(CSpell& s, int amplitude) {
    if (s.system != nullptr) s.system->shakeAmplitude = amplitude < 0 ? 0 : amplitude;
}

void Rot(CSpell& s, int x, int y, double scale, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageRotatedShaken(x, y, scale, angle, handle, 1, 0, 1);
}

void Turned(CSpell& s, int x, int y, double sx, double sy, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageTurned(x, y, sx, sy, angle, handle, 1);
}

void Matrix(CSpell& s, int x, int y, double sx, double sy, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageByMatrix(x, y, sx, sy, angle, handle, 0);
}

// Goes straight to the platform without the system object, so unlike Rot it draws even when system
// is null, and the shake does not move it.
void Plain(int x, int y, double scale, double angle, int handle) {
    DrawImageRotated(x, y, scale, angle, handle, 1, 0);
}

}  // namespace enemy_skill

namespace enemy_skill {

// Words 1 and 2, the position in hundredths of a pixel, are left to the caller. The heading in
// word 4 is in tenths of a degree.
void FillMote(int32_t* r) {
    r[3] = RandomInt(800) + 400;
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = RandomInt(400) + 50;
    r[7] = RandomInt(120) + 200;
}

void StepMote(int32_t* r) {
    r[0] += 1;
    r[1] += StepX(r[3], r[4] * TENTH);
    r[2] += StepY(r[3], r[4] * TENTH);
    // Speed and size shrink by integer division after the move, so the first step uses the full
    // speed: 800 becomes 727, then 660.
    r[3] = r[3] * 100 / 110;
    r[4] += r[5];
    r[6] = r[6] * 100 / 105;
    r[7] -= 5;
    // Brightness is the lifetime: a mote born at 200 reaches 0 after 40 steps and is freed on the
    // 41st, when it falls to -5.
    if (r[7] < 0) r[0] = 0;
}

void DrawMotes(CSpell& s, int first, int last, int handle, double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / scaleDivisor, 0, handle);
        Reset();
        StepMote(r);
    }
}

// Each puff is drawn twice at one spot, a larger additive picture under a smaller alpha one. Word
// 8 is its phase: 0 while brightening, 1 while fading.
void Puffs(CSpell& s, int f, const PuffNumbers& n) {
    const int ty = s.TargetY();
    if (f < 30) {
        for (int k = 0; k < n.perFrame; k++) {
            int32_t* r = Spawn(s, n.first, n.last);
            if (r == nullptr) break;
            r[1] = (50 + RandomInt(750)) * 100;
            r[2] = (ty + 100 - RandomInt(200)) * 100;
            r[3] = 400 + RandomInt(400);
            r[4] = RandomInt(359);
            r[5] = n.sizeBase + RandomInt(n.sizeRange);
            r[6] = 0;
            r[7] = 4 + RandomInt(2);
            r[8] = 0;
            r[9] = RandomInt(359);
        }
    }
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(n.halfAdditive ? r[6] / 2 : r[6] * 2 / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 90.0, r[9] * DEGREE, s.imageHandles[n.addPicture]);
        Alpha(r[6] / 2);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 140.0, r[9] * DEGREE, s.imageHandles[n.alphaPicture]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 95 / 100;
        if (r[8] == 0)
            r[6] += r[7];
        else
            r[6] -= r[7] / 2;
        // Tested after the step, so the peak may pass 90 slightly. With a step of 4 the puff
        // climbs to 92 in 23 frames, then loses 2 a frame, half its rising rate.
        if (r[8] == 0 && r[6] >= 90) r[8] = 1;
    }
}

// Two blades start on opposite sides of the target and fly through it. Their motion is timed by f
// rather than by age, so the body must call this from frame 0 on, and records 0-99 must be left to
// it.
void Blades(CSpell& s, int f, int firstDirection, int dy, int scale, int glowPicture, int bladePicture) {
    if (f == 0) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[3] = firstDirection + 180 * n;
            // The negative speed makes a blade draw back before it strikes: gaining 500 a frame,
            // it retreats 180 pixels in eight frames, stands still on frame 8 and then rushes
            // forward.
            r[4] = -4000;
            r[5] = 500;
            r[6] = scale;
            r[7] = 4;
            r[8] = 0;
            // Needs the direction in word 3 already set: the start lies 100 pixels behind the
            // target along it.
            r[1] = (int32_t)(100 * (s.TargetX() - 100 * std::cos(r[3] * DEGREE)));
            r[2] = (int32_t)(100 * (s.TargetY() + dy - 100 * std::sin(r[3] * DEGREE)));
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[3] - 90) * DEGREE, s.imageHandles[glowPicture]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[3] - 90) * DEGREE, s.imageHandles[bladePicture]);
        Reset();
        r[0] += 1;
        r[1] = (int32_t)(r[1] + std::cos(r[3] * DEGREE) * r[4]);
        r[2] = (int32_t)(r[2] + std::sin(r[3] * DEGREE) * r[4]);
        if (f < 18) r[6] += r[7];
        // The cut follows this frame's move, so the blade still covers 50 pixels on frame 18. Its
        // speed then drops from 5000 to 1666, and the block below adds 500 once more.
        if (f == 18) r[4] = r[4] / 3;
        if (f < 20) {
            // Twenty steps of 12 bring the brightness to 240 by the end of frame 19; the fade of 5
            // a frame then takes 48 frames.
            r[8] += 12;
            r[4] += r[5];
        } else {
            r[8] -= 5;
            r[4] = r[4] * 100 / 110;
        }
    }
}

}  // namespace enemy_skill

// Grains appear in the upper half of the screen through lastFrame inclusive. The heading is in
// hundredths of a degree, 84 to 96 degrees, which is nearly straight down as y grows downward.
void enemy_skill::FallingGrains(CSpell& s, int f, const GrainNumbers& n) {
    if (f <= n.lastFrame) {
        for (int k = 0; k < n.perFrame; k++) {
            int32_t* r = Spawn(s, n.first, n.last);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 100;
            r[2] = RandomInt(300) * 100;
            r[3] = 8400 + RandomInt(1200);
            r[4] = 300 + RandomInt(500);
            r[5] = n.sizeBase + RandomInt(n.sizeRange);
            r[6] = 200;
            r[7] = -3 - RandomInt(3);
            r[8] = 60 - RandomInt(120);
        }
    }
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / n.scaleDivisor, 0, s.imageHandles[n.picture]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * HUNDREDTH);
        r[2] += StepY(r[4], r[3] * HUNDREDTH);
        r[6] += r[7];
        // The heading drifts by up to 0.6 degrees a frame, at a rate fixed at birth, so each grain
        // falls along its own curve.
        r[3] += r[8];
    }
}

namespace enemy_skill {

// Fills all but the position, words 1 and 2, which the caller sets. The sideways speed lies
// between -xRange and xRange, in hundredths of a pixel.
void FillWisp(int32_t* r, int xRange) {
    r[3] = xRange - RandomInt(2 * xRange);
    r[4] = -RandomInt(200);
    r[5] = RandomInt(20) + 20;
    r[6] = 0;
    r[7] = RandomInt(40);
    r[8] = RandomInt(359);
    r[9] = RandomInt(1) == 1 ? 0 : 1;
}

void DrawWisps(CSpell& s, int first, int last, int handle, int fade) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[9] == 0 ? r[7] : r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, handle);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        // Upward speed grows by 0.16 pixels a frame, so wisps rise faster and faster.
        r[4] -= 16;
        // The age was already raised above, so a new wisp brightens 18 times before it dims. With
        // a fade of 2, one born at 40 peaks at 76.
        r[7] += r[0] < 20 ? fade : -fade;
    }
}

// Takes x and y in whole pixels and stores hundredths, scattered over a square of side twice the
// spread. The flight direction and the picture's angle are drawn independently.
void SpawnFlyingSparks(CSpell& s, int count, int first, int last, int x, int y, const FlyingSparkNumbers& n) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = (x + n.spread - RandomInt(2 * n.spread)) * 100;
        r[2] = (y + n.spread - RandomInt(2 * n.spread)) * 100;
        r[3] = RandomInt(359);
        r[4] = n.speedBase + RandomInt(n.speedRange);
        r[5] = n.scaleBase + RandomInt(n.scaleRange);
        r[6] = RandomInt(359);
        r[7] = 300 + RandomInt(200);
    }
}

// Should get the same numbers as the spawn, which uses the other fields of the set. Without
// resetBlend, additive mode is still on at return.
void DrawFlyingSparks(CSpell& s, int first, int last, int handle, const FlyingSparkNumbers& n,
                      bool resetBlend) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, handle);
        if (resetBlend) Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The slowdown is a divisor in percent and must not be zero; only values above 100 brake,
        // as 110 would turn 550 into 500.
        r[4] = r[4] * 100 / n.slowdown;
        r[7] -= n.fade;
    }
}

// Uses the fixed records 100-199, clear of those Blades takes. Positions here are whole pixels,
// not hundredths, and width and height are in thousandths.
void SpawnShards(CSpell& s, int count, int x, int y, const ShardNumbers& n) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, 100, 199);
        if (r == nullptr) break;
        r[1] = x;
        r[2] = y;
        r[3] = n.width + RandomInt(n.widthRange);
        r[4] = n.grow + RandomInt(n.growRange);
        r[5] = n.height + RandomInt(n.heightRange);
        r[6] = -n.drop - RandomInt(n.dropRange);
        r[7] = n.angleBase + RandomInt(n.angleRange);
        r[8] = n.alpha + RandomInt(n.alphaRange);
    }
}

void DrawShards(CSpell& s, int handle) {
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(s, r[1], r[2], r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        // A shard widens as its height collapses, and ends when either height or brightness drops
        // below zero, so no negative height is drawn. Brightness 400 alone would last 29 frames.
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
}

// Positions are in thousandths of a pixel here. The caller fills words 1 to 9 apart from 6, which
// is not read.
void DrawSettlingMotes(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Rot(s, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[7] * TENTH, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        // Speed loses about 2 percent a frame and size about 9, so a mote keeps drifting while it
        // dwindles.
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        r[7] = r[8];  // set, not added: the random angle shows on the first frame only
        r[9] -= 5;
    }
}

}  // namespace enemy_skill
