// The spells of roster character 39: the binding blade, the emitters of the
// earth, the rain of frost and the eight bursts of the sprouting fall.
#include <cmath>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara650_699/chara650.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_00690 {
namespace {

const BodyAssets kBindingBlade = {{"img1/Spell/248.png", "img1/Spell/222.png", "img1/Spell/0009.png", "img1/Spell/053.png"},
                                  {"bgm1/SE/Spell/00690.wav"}};
// The position in this list is the index into imageHandles. The null entries hold gaps open: slots
// 0 to 3 are the emitters' pictures, 10 to 13 the streaks' (emitter slot plus 10) and 20 the
// motes'. Closing a gap would shift every later picture.
const BodyAssets kEarth = {{"img1/Spell/011.png", "img1/Spell/078.png", "img1/Spell/052.png", "img1/Spell/012.png", nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/014.png", "img1/Spell/075.png",
                            "img1/Spell/053.png", "img1/Spell/017.png", nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, "img1/Spell/100.png"},
                           {"bgm2/SE/Spell/00691.wav"}};
const BodyAssets kFrostRain = {{"img1/Spell/080.png", "img1/Spell/081.png", "img1/Spell/283.png", "img1/Spell/103.png",
                                "img1/Spell/063.png", "img1/Spell/014.png", "img1/Spell/115.png", "img1/Spell/102.png"},
                               {"bgm1/SE/Spell/00692.wav"}};
const BodyAssets kSproutingFall = {{"img1/Spell/178.png", "img1/Spell/149.png", "img1/Spell/288.png", "img1/Spell/063.png",
                                    "img1/Spell/090.png", "img1/Spell/295.png", "img1/Spell/010.png", "img1/Spell/064.png",
                                    "img1/Spell/286.png"},
                                   {"bgm1/SE/Spell/00693.wav"}};

const FlyingSparkNumbers kBurstMotes = {30, 500, 2500, 5, 50, 110, 15};
const FlyingSparkNumbers kFinalMotes = {30, 2000, 1200, 5, 50, 110, 10};
const ShardNumbers kBurstShards = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 320, 160};
const ShardNumbers kFinalShards = {60, 600, 2, 10, 300, 1600, 20, 30, 0, 180, 560, 320};
// The two pools fill the gaps between the other record ranges of 00693: lances 0-19, burst motes
// 500-999 and final motes 1200-1499. Widening any of them must keep them apart, since an overlap
// would let one effect read another's words.
const ShardPool kBurstShardPool = {50, 499, 14, 1, 1000.0, 100};
const ShardPool kFinalShardPool = {1000, 1199, 20, 1, 1000.0, 100};

// The bursts made so far and the eight directions taken, in the last words
// of the work area.
constexpr int BURSTS = 99980;

}  // namespace
}  // namespace chara650_00690

using namespace chara650_00690;

// The motion is that of the shared body Anim_00627; this spell supplies only its own pictures and
// sound, whose order must fit the slots that body draws.
int CSpell_00690::Animate(int f) { return Anim_00627(f, kBindingBlade); }
void CSpell_00690::OnHit() {}

// Four emitters circle out from above the target, throwing streaks, while
// glints brighten about it; two flashes.
int CSpell_00691::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 60, 160, 0}, kEarth)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Motes, emitters and streaks are all drawn inside this block, so they vanish together at
    // frame 80, when the second flash begins.
    if (f <= 79) {
        if (f <= 59) {
            for (int n = 0; n < 2; n++) {
                const int x = tx - RandomInt(160) + 80;
                chara650::SpawnFadingInMote(*this, 1000, 1499, x, ty - RandomInt(160) + 40);
            }
        }
        DrawTrailingMotes(*this, 1000, 1499, imageHandles[20], 1000.0, 10);
        // Emitters 0-99: 1 centre x, 2 centre y, 3 radius (hundredths),
        // 4 angle (tenths), 5 scale (thousandths), 6 picture slot.
        if (f == 0) {
            for (int k = 0; k < 4; k++) {
                int32_t* r = Spawn(*this, 0, 99);
                if (r == nullptr) break;
                r[1] = tx * 100;
                r[2] = (ty - 40) * 100;
                r[3] = 9000;
                // The four start a quarter turn apart, at -90, 0, 90 and 180 degrees, which on a
                // screen with y downwards is above, right of, below and left of the centre.
                r[4] = 900 * k - 900;
                r[5] = 500;
                r[6] = k;
            }
        }
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const double a = r[4] * TENTH;
            // The centre stays fixed and the position is worked out anew from radius and angle, so
            // the path is a spiral: the radius starts at 90 pixels and gains 1.5 a frame while the
            // angle gains 2.2 degrees.
            const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]), py = (int32_t)(r[2] + std::sin(a) * r[3]);
            Add(255);
            Rot(*this, px / 100, py / 100, r[5] / 1000.0, 0, imageHandles[r[6]]);
            Reset();
            r[0] += 1;
            r[3] += 150;
            r[4] += 22;
            r[5] += 12;
            // px and py were taken before the words were advanced, so the streak starts exactly
            // where the emitter was just drawn. They are passed in hundredths, not pixels.
            if (r[0] < 100) chara650::SpawnStreak(*this, 100, 999, px, py, 8 * f + 300, 4 * f + 150, r[6] + 10);
        }
        chara650::DrawStreaks(*this, 100, 999, 255);
    }
    // The first flash climbs from 0 to 232 at frame 79; the second starts at 120 on frame 80 and
    // is down to 12 on frame 89.
    if (f >= 50 && f <= 79) Flash(8 * (f - 50));
    if (f >= 80 && f <= 89) Flash(120 - 12 * (f - 80));
    Shake(*this, f <= 79 ? f / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00691::OnHit() {}

// Drops fall from above the target ever faster and splash, under a rain
// across the screen, rising petals and an arc of light.
int CSpell_00692::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 90, 160, 1}, kFrostRain)) return ANIM_DONE;
    const int ty = TargetY();
    // The arc's strength climbs by 4 a frame, then restarts from 255 at frame 90 and loses 8 a
    // frame, so 100 gives 175.
    Add(f < 90 ? 4 * f : 255 - 8 * (f - 90));
    Rot(*this, 400, 540, 2.4, 3.1415922, imageHandles[6]);
    Reset();
    if (f <= 79) SpawnSparks(*this, 2000, 2499, 5, SCREEN_WIDE_SPARKS);
    DrawSparks(*this, 2000, 2499, imageHandles[7]);
    // Drops 500-999, word 0 their state (1 falling, 2 landed): 1 x, 2 y
    // (hundredths), 3 heading (degrees), 4 speed, 5 width, 6 length
    // (hundredths), 7 landing reference, 8 splash size, 9 alpha.
    if (f <= 89) {
        // One call a frame makes 60 + 75 + 80 + 75 = 290 drops in all. That fits the 500 records,
        // which matters because a landed drop keeps its record.
        const int n = f <= 29 ? 2 : f <= 54 ? 3 : f <= 74 ? 4 : 5;
        for (int k = 0; k < n; k++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            // The spread is centred on x 400, the middle of the screen, and not on the target. It
            // widens by 3 pixels a side each frame: 370 to 430 at frame 0, 220 to 580 at frame 50.
            r[1] = (RandomInt(6 * f + 60) - 3 * f + 370) * 100;
            r[2] = (ty + RandomInt(120) - 660) * 100;
            r[3] = RandomInt(4) + 88;
            r[4] = 40 * f + 1000;
            // Both formulas meet at frame 50, so the drops do not jump in size: the width is 75
            // either way and the length 32. After that both grow faster.
            r[5] = f < 50 ? f + 25 : 2 * f - 25;
            r[6] = f < 50 ? f / 2 + 7 : (2 * f - 100) / 3 + f / 2 + 7;
            r[7] = r[2];
            r[8] = 10 * f + 120;
            r[9] = 2 * f + 100;
            // Word 9 is used only after landing. A drop that draws anything but 0 gets no visible
            // ring, though it still throws its splashes.
            if (RandomInt(4) != 0) r[9] = 0;
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] == 1) {
            Add(255);
            Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, r[3] * DEGREE, imageHandles[1]);
            Reset();
            r[1] += StepX(r[4], r[3] * DEGREE);
            r[2] += StepY(r[4], r[3] * DEGREE);
            // Speed gains 6 percent a frame in whole numbers, for instance 1000, 1060, 1123.
            r[4] = r[4] * 106 / 100;
            // Word 7 holds the starting height, so a drop falls 600 pixels less half a pixel for
            // each frame of the current f. At frame 80 that is 560 pixels, so later drops land
            // higher up. The test follows the move, so the ring is first drawn on the next frame.
            if (r[2] >= r[7] - 50 * f + 60000) {
                r[0] = 2;
                // Splashes 1000-1999: 1 x, 2 y (hundredths), 3 x speed, 4 y speed,
                // 5 scale (hundredths), 7 alpha; freed once spent.
                for (int n = 0; n < 5; n++) {
                    int32_t* p = Spawn(*this, 1000, 1999);
                    if (p == nullptr) break;
                    p[1] = r[1];
                    p[2] = r[2];
                    // The sideways speed is spread evenly about zero, up to 12 * f + 300 either
                    // way, so later splashes fly wider.
                    p[3] = 12 * f - RandomInt(24 * f + 600) + 300;
                    p[4] = -RandomInt(12 * f + 300) - 300;
                    p[5] = RandomInt(2 * f) + 10;
                    p[7] = RandomInt(80) + 160;
                }
            }
        } else if (r[0] == 2) {
            Add(2 * r[9] / 3);
            Matrix(*this, r[1] / 100, r[2] / 100, r[8] / 360.0, r[8] / 1080.0, 0, imageHandles[2]);
            Reset();
            r[8] += 5;
            r[9] -= 10;
        }
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[3]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[3] = r[3] * 100 / 105;
        // Adding 50 a frame is gravity: the upward start speed shrinks, turns and pulls the splash
        // back down. Alpha loses 5 a frame from 160 to 240, so a record is freed after 33 to 49
        // frames.
        r[4] += 50;
        r[7] -= 5;
        if (r[7] < 0) r[0] = 0;
    }
    // The rain of the acid rain 20048.
    Rain(*this, imageHandles[0], f <= 79);
    if (f >= 50 && f <= 79) Flash(f - 50);
    // This takes over where the line before leaves off, 29 at frame 79 and 30 at frame 80, but
    // climbs by 8 a frame to 182.
    if (f >= 80 && f <= 99) Flash(8 * f - 610);
    Shake(*this, f >= 30 && f <= 105 ? (f - 30) / 4 : f >= 106 && f <= 115 ? 2 * (116 - f) : 0);
    return CloseFrame(*this, f);
}
void CSpell_00692::OnHit() {}

// The screen goes black while eight bursts of lances, shards and motes
// strike about the target in random order; then a last burst on it.
int CSpell_00693::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kSproutingFall)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f <= 59) {
        // The black is complete from about frame 22, where 12 * f passes 255, and hides what was
        // drawn before this point. The bursts are drawn later in the frame and stay in view.
        Alpha(12 * f);
        DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        Reset();
    }
    if (f >= 60 && f <= 99) {
        // Starts at 480 and drops below 255 at frame 79, so the picture holds before it visibly
        // fades.
        Alpha(1200 - 12 * f);
        if (system != nullptr) system->DrawImageRotatedShaken(400, 300, 1.32, 0, imageHandles[8], 1, 0, 0);
        Reset();
    }
    // Nine words are used, 99980 to 99988. They must be zero when the spell starts, and no record
    // range may reach them.
    int32_t* bursts = animScratch.Words() + BURSTS;  // count, then one flag per direction
    // One burst every fourth frame puts the eight at frames 0, 4 and so on to 28. The limit of 8
    // also guards the search below, which could not end once every flag is set.
    if (f <= 59 && f % 4 == 0 && bursts[0] < 8) {
        int d = RandomInt(7);
        while (bursts[1 + d] != 0) d = RandomInt(7);
        bursts[1 + d] = 1;
        bursts[0] += 1;
        // The burst lies 200 pixels from a point 40 above the target. Direction 2, at 90 degrees,
        // gives the target's own x and a y 160 pixels below it.
        const double bx = tx * 100 + std::cos(45 * d * DEGREE) * 20000;
        const double by = ty * 100 - 4000 + std::sin(45 * d * DEGREE) * 20000;
        // Lances 0-19: 1 x, 2 y (hundredths), 3 length (thousandths), 4 its
        // change, 5 heading (degrees), 6 speed.
        if (int32_t* r = Spawn(*this, 0, 19)) {
            r[3] = 2400;
            r[4] = -30;
            r[5] = RandomInt(359);
            r[6] = 20000;
            // The heading is independent of the burst's direction. The lance starts 1000 pixels
            // back along it and moves 200 a frame, so it crosses the burst point five frames after
            // it was made.
            r[1] = (int32_t)(bx - std::cos(r[5] * DEGREE) * 100000);
            r[2] = (int32_t)(by - std::sin(r[5] * DEGREE) * 100000);
        }
        SpawnShards(*this, 30, (int)bx, (int)by, kBurstShards, kBurstShardPool);
        chara650::SpawnMotesAround(*this, 32, 500, 999, (int32_t)bx, (int32_t)by, 500, 2500, 300, 200);
    }
    for (int k = 0; k <= 19; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double h = r[5] * DEGREE;
        Add(255);
        // Drawn twice on purpose: additive blending sums the two passes into a brighter lance.
        Turned(*this, r[1] / 100, r[2] / 100, 2.0, r[3] / 1000.0, h, imageHandles[0]);
        Turned(*this, r[1] / 100, r[2] / 100, 2.0, r[3] / 1000.0, h, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] = (int32_t)(r[1] + std::cos(h) * r[6]);
        r[2] = (int32_t)(r[2] + std::sin(h) * r[6]);
        r[3] += r[4];
    }
    DrawFlyingSparks(*this, 500, 999, imageHandles[4], kBurstMotes, false);
    DrawShards(*this, imageHandles[1], kBurstShardPool);
    // Spawned ahead of the draw call for this pool, so the last burst shows on frame 60 itself,
    // together with its flash.
    if (f == 60) SpawnShards(*this, 60, tx * 100, ty * 100 - 4000, kFinalShards, kFinalShardPool);
    DrawShards(*this, imageHandles[1], kFinalShardPool);
    if (f == 60) chara650::SpawnMotesAround(*this, 100, 1200, 1499, tx * 100, ty * 100, 2000, 1200, 300, 300);
    DrawFlyingSparks(*this, 1200, 1499, imageHandles[4], kFinalMotes, false);
    if (f >= 60 && f <= 67) Flash(160 - 20 * (f - 60));
    // The shake holds at 20, runs down from 20 to 1 over frames 30 to 49, rests for ten frames,
    // then jumps to 30 at the last burst and runs down again.
    int shake = 0;
    if (f <= 29) shake = 20;
    else if (f <= 49) shake = 50 - f;
    else if (f >= 60 && f <= 89) shake = 90 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00693::OnHit() {}
