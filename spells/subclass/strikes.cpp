// The strikes of the first four subclasses: the shield bash and guard, the
// piercing thrust (shared with an enemy skill), the flashing cut across the
// screen (shared with 1485 and enemy skills), the blazing comet, the beam
// that sweeps the target row (shared with an enemy skill) and the mystic
// surge.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

void subclass::Layer(CSpell& s, int p, double scale, int handle, int draws) {
    Add(p);
    for (int k = 0; k < draws; k++) Rot(s, s.TargetX(), s.TargetY() - 40, scale, 0, handle);
    Reset();
}

void subclass::TurnedStill(CSpell& s, int x, int y, double sx, double sy, double angle, int handle) {
    if (s.system != nullptr) s.system->DrawImageTurned(x, y, sx, sy, angle, handle, 0);
}

void subclass::StartStroke(CSpell& s, const StrokeNumbers& n) {
    int32_t* w = s.animScratch.Words();
    w[99999] = (int32_t)(s.TargetX() * 100 + n.from * (std::cos(n.heading) * 80000));
    w[99998] = (int32_t)(s.TargetY() * 100 - 4000 + n.from * (std::sin(n.heading) * 80000));
}

// Draws first and moves after, so it has to run once a frame; a second call would double the
// speed. At a step of 8000 the stroke covers 80 pixels a frame: drawn 800 pixels out on frame 10,
// it reaches the target point on frame 20 and is 720 pixels past it on frame 29.
void subclass::DrawStroke(CSpell& s, int f, const StrokeNumbers& n, int handle) {
    if (f < 10 || f > 29) return;
    int32_t* w = s.animScratch.Words();
    Add(255);
    Turned(s, w[99999] / 100, w[99998] / 100, 1.6, 2.4 - 0.03 * f, n.drawAngle, handle);
    Reset();
    // Subtracting with the same sign that placed the start carries the stroke back through the
    // target for either value of from.
    w[99999] = (int32_t)(w[99999] - n.from * (std::cos(n.heading) * n.step));
    w[99998] = (int32_t)(w[99998] - n.from * (std::sin(n.heading) * n.step));
}

namespace subclass_strikes {
namespace {

using subclass::Layer;

// Sparks about the target whose speed follows their shrinking scale: ten a
// frame on frames 30-34 into records 500-999.
void BashSparks(CSpell& s, int f, int handle) {
    if (f >= 30 && f <= 34) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(s, 500, 999);
            // A null record ends this frame's batch; the sparks already spawned carry on.
            if (r == nullptr) break;
            r[1] = (s.TargetX() + 100 - RandomInt(200)) * 100;
            r[2] = (s.TargetY() + 60 - RandomInt(200)) * 100;
            FillTrailingMote(r);
            // Set after FillTrailingMote, so that this value stands whatever the fill put in the
            // word.
            r[7] = 200 + RandomInt(120);
        }
    }
    // Outside the spawning window, so that the sparks live on after frame 34.
    DrawTrailingMotes(s, 500, 999, handle, 1000.0, -5);
}

// The cut's bursts: shards, a glow and puffs, each frame's burst a step
// further right across the screen.
constexpr ShardNumbers kCutShards = {60, 180, 2, 10, 200, 800, 20, 30, 0, 359, 400, 200};
// The cut divides its records into four ranges: streaks in 0-99, these shards in 100-499, glows in
// 500-599 and puffs in 600-999. Each range gives its words another meaning, so the ranges must not
// overlap.
constexpr ShardPool kCutShardPool = {100, 499};
constexpr FlyingSparkNumbers kCutPuffs = {0, 2000, 4000, 5, 30, 120, 15};

// The streaks of the cut more than double their width every frame; past
// this width (twenty thousand times the picture) they span the screen many
// times over, and the width stops growing before it leaves its word.
constexpr int64_t kWidestStreak = 20000000;

// The comet of 1321 flies along 110 degrees, a tenth of its way a frame.
constexpr subclass::StrokeNumbers kComet = {1.9198619, 5.0614541, -1, 8000};

}  // namespace
}  // namespace subclass_strikes

int subclass::ShieldBash(CSpell& s, int f, const BodyAssets& a) {
    using namespace subclass_strikes;
    if (!OpenFrame(s, f, {70, 30, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    // Frame 30 is the turning point of the bash: the layers that gathered until then jump in scale
    // and start to fade. This one goes from 203 at scale 1.37 on frame 29 to 300 at scale 2.0 on
    // frame 30.
    if (f < 30) Layer(s, 7 * f, 0.5 + 0.03 * f, img[1], 2);
    else Layer(s, 510 - 7 * f, 2.0, img[1]);
    if (f < 30) Layer(s, 15 * f - 225, 5.4 - 0.16 * f, img[0]);
    else Layer(s, 880 - 16 * f, 1.6 + 0.04 * (f - 30), img[2]);
    BashSparks(s, f, img[3]);
    if (f >= 30 && f <= 44) Flash(2520 - 80 * f);
    // Called on every frame that is drawn, with 0 outside the window, so that the shake is set
    // back once the bash is over.
    Shake(s, f >= 30 && f <= 49 ? (50 - f) / 2 : 0);
    return CloseFrame(s, f);
}

int subclass::ShieldGuard(CSpell& s, int f, const BodyAssets& a) {
    if (!OpenFrame(s, f, {60, 25, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    // The guard turns on frame 20: the shield picture drops from scale 1.38 to 0.86 and fades,
    // while two further layers appear at 450 and 320 and run down to 0 by frames 50 and 40.
    if (f < 20) {
        Layer(s, 16 * f, 1.0 + 0.02 * f, img[1]);
    } else {
        Layer(s, 365 - 7 * f, 0.66 + 0.01 * f, img[1]);
        Layer(s, 750 - 15 * f, 1.0, img[0]);
        Layer(s, 640 - 16 * f, 1.6 + 0.05 * (f - 20), img[2]);
    }
    if (f >= 20 && f <= 34) Flash(210 - 6 * f);
    return CloseFrame(s, f);
}

int CSpell::Anim_01310(int f, const BodyAssets& assets) {
    using namespace subclass_strikes;
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f < 30) Layer(*this, 8 * f, 0.5 + 0.03 * f, img[1]);
    else Layer(*this, 560 - 8 * f, 2.0 + 0.01 * (f - 30), img[1]);
    // This layer closes in from scale 24 to 0.8 at a constant 200, then reopens at 2.4 on frame 30
    // and fades to 0 by frame 55.
    if (f < 30) Layer(*this, 200, 24 - 0.8 * f, img[2]);
    else Layer(*this, 880 - 16 * f, 2.4 + 0.04 * (f - 30), img[2]);
    if (f <= 24) SpawnClosingMotes(*this, 0, 99, 2, 3, 12);
    DrawClosingMotes(*this, 0, 99, img[0]);
    if (f == 30) SpawnShards(*this, 30, tx, ty - 40, {60, 800, 2, 10, 400, 700, 30, 20, -45, 120, 400, 200});
    DrawShards(*this, img[3]);
    BashSparks(*this, f, img[0]);
    if (f >= 30 && f <= 44) Flash(2520 - 80 * f);
    Shake(*this, f >= 30 && f <= 49 ? (50 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell::Anim_01320(int f, const BodyAssets& assets) {
    using namespace subclass_strikes;
    if (!OpenFrame(*this, f, {64, 24, 160, 0}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    const int ty = TargetY();
    Add(f < 20 ? 25 * f : 1360 - 28 * f);
    // Anchored at x 400, the middle of the screen, because the cut spans the whole row; of the
    // target only its y is used. The height creeps up to 0.38 by frame 19 and springs to 3.4 on
    // frame 20.
    Turned(*this, 400, ty - 40, 2.0, f < 20 ? 0.02 * f : 3.0 + 0.02 * f, 0, img[0]);
    Reset();
    if (f >= 20 && f <= 25) {
        // The burst advances 120 pixels a frame, from 170 on frame 20 to 770 on frame 25, less a
        // random offset.
        const int ox = 170 + 120 * (f - 20) - RandomInt(100);
        const int oy = ty - RandomInt(80);
        SpawnShards(*this, 30, ox, oy, kCutShards, kCutShardPool);
        if (int32_t* g = Spawn(*this, 500, 599)) {
            // Glows keep whole pixels, whereas the puffs below keep hundredths; the two kinds
            // cannot share a drawing loop as they stand.
            g[1] = ox;
            g[2] = oy;
            g[3] = 200;
        }
        for (int n = 0; n < 12; n++) {
            int32_t* r = Spawn(*this, 600, 999);
            if (r == nullptr) break;
            r[1] = ox * 100;
            r[2] = oy * 100;
            r[3] = RandomInt(359);
            r[4] = 2000 + RandomInt(4000);
            r[5] = 5 + RandomInt(30);
            r[6] = RandomInt(359);
            r[7] = 300 + RandomInt(200);
        }
    }
    DrawShards(*this, img[2], kCutShardPool);
    for (int k = 500; k <= 599; k++) {
        int32_t* g = Record(*this, k);
        // Word 0 is the record's life: zero or less marks it as not in use, and a live one counts
        // up by one a frame.
        if (g[0] <= 0) continue;
        Add(g[3]);
        Rot(*this, g[1], g[2], 1.0, 0, img[3]);
        Reset();
        g[0] += 1;
        g[3] -= 7;
    }
    DrawFlyingSparks(*this, 600, 999, img[4], kCutPuffs, false);
    // Streaks from beyond the left edge: 1 x, 2 y (hundredths), 3 width, 4
    // height (thousandths), 5 alpha.
    for (int n = 0; f >= 20 && f <= 24 && n < 2; n++) {
        int32_t* r = Spawn(*this, 0, 99);
        if (r == nullptr) break;
        // The anchor stays 100 pixels left of the screen for the streak's whole life; the growing
        // width alone carries it across.
        r[1] = -10000;
        r[2] = (ty + 120 - RandomInt(320)) * 100;
        r[3] = 120 + RandomInt(360);
        r[4] = 60 + RandomInt(80);
        r[5] = 40 + RandomInt(100);
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[4] / 1000.0, 0, img[1]);
        Reset();
        r[0] += 1;
        // Adding 100/94 of itself turns 120 into 247 in one frame. Starting near 480, unchecked
        // growth would pass 32 bits after some 22 frames, and a tall streak lives longer than
        // that, hence the 64-bit product and the bound taken before the cast.
        r[3] = (int32_t)std::min<int64_t>(r[3] + (int64_t)r[3] * 100 / 94, kWidestStreak);
        r[4] -= 4;
        // The height decides the life: a streak starting at 60 is drawn sixteen times, the last
        // time at height 0, and is then released.
        if (r[4] < 0) r[0] = 0;
    }
    if (f >= 20 && f <= 39) Flash(240 - 6 * f);
    Shake(*this, f >= 20 && f <= 39 ? 40 - f : 0);
    return CloseFrame(*this, f);
}

int subclass::BlazingComet(CSpell& s, int f, const BodyAssets& a) {
    using namespace subclass_strikes;
    if (!OpenFrame(s, f, {60, 20, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    // Frame 1 fixes the path from where the target stands then; DrawStroke does not look at the
    // target again.
    if (f == 1) StartStroke(s, kComet);
    // Embers, each drawn as a veil and a glow.
    if (f == 18) SpawnFlyingSparks(s, 80, 200, 499, tx, ty, kStrokeSparks);
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // The half-strength veil goes down first, so that the additive glow of the same ember lies
        // on top of it.
        Alpha(r[7] / 2);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[5]);
        // No reset follows within this loop. The embers are spawned on frame 18, and from frame 10
        // on the Layer call below sets its own blend and resets it.
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[4]);
        r[0] += 1;
        // The step uses the speed and heading of this frame, and the slowdown afterwards applies
        // from the next one.
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / kStrokeSparks.slowdown;
        r[7] -= kStrokeSparks.fade;
    }
    if (f >= 10) Layer(s, 305 - 5 * f, 3.2 + 0.015 * (f - 10), img[6]);
    if (f >= 10 && f <= 49) Layer(s, 320 - 6 * f, 0.4 + 0.005 * f, img[4], 4);
    if (f == 14) SpawnShards(s, 30, tx, ty - 40, kStrokeShards);
    DrawShards(s, img[0]);
    // Drawn after the embers, layers and shards, so the comet covers them; this call also advances
    // it.
    DrawStroke(s, f, kComet, img[3]);
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    Shake(s, f >= 10 && f <= 34 ? 2 * (35 - f) : 0);
    return CloseFrame(s, f);
}

int CSpell::Anim_01330(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {58, 16, 160, 0}, assets)) return ANIM_DONE;
    const int* img = imageHandles;
    const int ty = TargetY();
    Add(400 - 6 * f);
    Turned(*this, 400, ty - 40, 2.0, 6 - 0.1 * f, 0, img[0]);
    Add(400 - 6 * f);
    // The runner ignores the target's x and moves 70 pixels a frame from the left edge; by frame
    // 12 it stands at 840.
    Rot(*this, 70 * f, ty - 40, 0.66, 0, img[1]);
    Reset();
    // Motes along the runner's path, each with a picture angle in word 8.
    for (int n = 0; f <= 19 && n < 8; n++) {
        // Eight motes on each of at most twenty frames make 160, so the 500 records hold them all
        // even if none has ended.
        int32_t* r = Spawn(*this, 0, 499);
        if (r == nullptr) break;
        r[1] = (70 * f + 40 - RandomInt(80)) * 100;
        r[2] = (ty - 40) * 100;
        FillMote(r);
        // Must come after FillMote, so that the fill cannot replace the angle.
        r[8] = RandomInt(359);
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, img[2]);
        Reset();
        StepMote(r);
    }
    if (f <= 19) Flash(100 - 5 * f);
    Shake(*this, f <= 29 ? (30 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

int subclass::AspireSurge(CSpell& s, int f, const BodyAssets& a) {
    if (!OpenFrame(s, f, {90, 30, 160, 0}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    const double aura = 1.2 + 0.03 * f;
    Add(f < 30 ? 12 * f : 600 - 12 * f);
    Turned(s, tx, ty - 40, aura, aura, 0, img[2]);
    Reset();
    // The rise is held at 180 from frame 20, and the fall starts from 300 - 120 = 180 on frame 30,
    // so the two halves meet without a jump.
    Add(f < 30 ? std::min(180, 9 * f) : 300 - 4 * f);
    Turned(s, tx, ty, 2.0, 0.4 + 0.04 * f, -1.5707961, img[4]);
    Reset();
    if (f >= 30) {
        // A third of the width as height flattens the picture into an ellipse, and the second draw
        // adds its light once more.
        const double disc = 3.2 + 0.025 * (f - 30);
        Add(465 - 7 * f);
        Turned(s, tx, ty, disc, disc / 3, 0, img[5]);
        Turned(s, tx, ty, disc, disc / 3, 0, img[5]);
        Reset();
        Add(720 - 8 * f);
        // Placed at y 300, the middle of the screen, and not at the target's height; only x
        // follows the target.
        Turned(s, tx, 300, 2.0, 8 - 0.12 * (f - 30), 1.5707961, img[7]);
        Reset();
    }
    if (f == 30) SpawnShards(s, 40, tx, ty - 40, {160, 320, 2, 10, 600, 400, 32, 32, 0, 180, 400, 200});
    DrawShards(s, img[6]);
    // Rising sparks: 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5 alpha,
    // 6 scale (hundredths), 7 angle.
    for (int n = 0; f == 30 && n < 40; n++) {
        int32_t* r = Spawn(s, 200, 299);
        if (r == nullptr) break;
        r[1] = (tx + 60 - RandomInt(120)) * 100;
        r[2] = (ty + 40 - RandomInt(80)) * 100;
        r[3] = 400 - RandomInt(800);
        r[4] = -400 - RandomInt(1400);
        r[5] = 200 + RandomInt(200);
        r[6] = 2 + RandomInt(14);
        r[7] = RandomInt(359);
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[6] / 100.0, r[7] * DEGREE, img[3]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= 8;
        // The rise loses more speed than the sideways drift: 1080 falls to 1000 in a frame, as
        // 1030 does sideways. Integer division truncates toward zero, so left and right slow
        // alike.
        r[3] = r[3] * 100 / 103;
        r[4] = r[4] * 100 / 108;
    }
    for (int n = 0; f <= 29 && n < 2; n++) {
        int32_t* r = Spawn(s, 500, 999);
        if (r == nullptr) break;
        r[1] = (tx + 80 - RandomInt(160)) * 100;
        r[2] = (ty + 40 - RandomInt(160)) * 100;
        FillTrailingMote(r);
        r[7] = 0;
    }
    DrawTrailingMotes(s, 500, 999, img[3], 1000.0, 10);
    // Rings stacking upwards: 1 x, 2 y, 3 size (thousandths), 4 angle.
    if (f <= 15 && f % 3 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            // The record's index doubles as the ring's place in the stack: record 3 sits 90 pixels
            // above record 0 and starts at size 720. Other uses of records 0-99 would shift the
            // stack.
            const int k = RecordIndex(s, r);
            r[1] = tx;
            r[2] = ty - 30 * k;
            r[3] = 240 * k;
            r[4] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Alpha comes from the age in word 0, not from a word of its own: 291 at age 1, 3 at age
        // 33.
        Add(300 - 9 * r[0]);
        Matrix(s, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, r[4] * DEGREE, img[0]);
        Reset();
        r[0] += 1;
        r[3] += 40;
        r[4] += 11;
    }
    if (f >= 30 && f <= 44) Flash(360 - 8 * f);
    Shake(s, f >= 30 && f <= 49 ? 50 - f : 0);
    return CloseFrame(s, f);
}
