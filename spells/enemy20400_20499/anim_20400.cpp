// The own bodies of the six-bodied boss's row strikes and heal: the fire
// beam with its bursts, the falling icicles, the comets and the glitter of
// the heal.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace anim_20400 {
namespace {

const BodyAssets kBeam = {{"img1/Spell/308.png", "img1/Spell/045.png", "img1/Spell/049.png", "img1/Spell/133.png",
                           "img1/Spell/020.png"},
                          {"bgm1/SE/Spell/20039.wav"}};
const BodyAssets kIcicles = {{"img1/Spell/031.png", "img1/Spell/249.png", "img1/Spell/250.png", "img1/Spell/165.png",
                              "img4/Spell/455.png", "img1/Spell/030.png", nullptr, "img1/Spell/055.png"},
                             {"bgm1/SE/Spell/20083.wav"}};
const BodyAssets kRisingAndFallingComets = {{"img1/Spell/310.png", "img1/Spell/073.png"},
                            {"bgm4/SE/Spell/20402.wav", "bgm1/SE/Spell/20084.wav"}};
const BodyAssets kGlitter = {{nullptr, nullptr, "img1/Spell/011.png", nullptr, nullptr, nullptr, nullptr,
                              "img1/Spell/014.png", nullptr, nullptr, "img1/Spell/100.png", "img1/Spell/102.png",
                              "img1/Spell/228.png"},
                             {"bgm2/SE/Spell/00578.wav", "bgm1/SE/Spell/20079.wav"}};

// The fire beam's impact: shards, glows and sparks from each point.
constexpr ShardNumbers kBeamShards = {60, 180, 2, 10, 200, 800, 20, 30, 0, 359, 400, 200};
constexpr ShardPool kBeamShardPool = {100, 499};
constexpr FlyingSparkNumbers kBeamSparks = {0, 2000, 4000, 40, 40, 120, 15};

// The icicles' bursts and the falling comets' splashes (whole pixels for
// the splashes, hundredths for the bursts).
constexpr ShardNumbers kIcicleBursts = {30, 200, 1, 5, 150, 500, 10, 15, -45, 120, 400, 200};
constexpr ShardPool kIcicleBurstPool = {300, 1999, 30, 1, 1000.0, 100};
constexpr ShardNumbers kCometSplashes = {60, 400, 2, 10, 300, 1000, 20, 30, -45, 120, 400, 200};
constexpr ShardPool kCometSplashPool = {4000, 5999, 24};

// The drifting motes of the comets and the heal, a frame's spawn growing
// with the frame.
void SpawnGrowingMotes(CSpell& s, int f) {
    for (int n = 0; n < 3; n++) {
        int32_t* r = Spawn(s, 6000, 6999);
        if (r == nullptr) break;
        r[1] = RandomInt(800) * 100;
        r[2] = RandomInt(600) * 100;
        FillMote(r);
        r[6] += 12 * f;
    }
}

// Comet heads: 1 x, 2 y (hundredths), 3 direction (tenths of a degree),
// 4 turn, 5 step, 6 size (hundredths), 9 ground; trails: 3 size, 4 alpha.
// A head leaves a trail before each of its steps; a step without a free
// trail record is not taken. Answers whether the head reached its ground.
bool FlyComet(CSpell& s, int32_t* head, int steps, int trailFirst, int trailLast, bool falling) {
    for (int n = 0; n < steps; n++) {
        if (falling && head[2] >= head[9]) break;
        int32_t* t = Spawn(s, trailFirst, trailLast);
        if (t == nullptr) continue;
        t[1] = head[1];
        t[2] = head[2];
        t[3] = head[6];
        t[4] = 400;
        head[1] += StepX(head[5], head[3] * TENTH);
        head[2] += StepY(head[5], head[3] * TENTH);
    }
    Add(255);
    Turned(s, head[1] / 100, head[2] / 100, head[6] / 100.0, head[6] / 100.0, 0, s.imageHandles[0]);
    head[3] += head[4];
    return falling && head[2] >= head[9];
}

void DrawCometTrails(CSpell& s, int first, int last) {
    for (int k = first; k <= last; k++) {
        int32_t* t = Record(s, k);
        if (t[0] <= 0) continue;
        Add(t[4]);
        Turned(s, t[1] / 100, t[2] / 100, t[3] / 100.0, t[3] / 100.0, 0, s.imageHandles[0]);
        t[0] += 1;
        t[4] -= 40;
        if (t[4] < 1) t[0] = 0;
    }
}

// A scale that grows by itself x 100 / 94 a frame, held below a bound that
// already spans many screens so that it cannot overflow.
int32_t GrowWide(int32_t scale) {
    const int64_t grown = (int64_t)scale + (int64_t)scale * 100 / 94;
    return grown > 100000000 ? 100000000 : (int32_t)grown;
}

}  // namespace
}  // namespace anim_20400

using namespace anim_20400;

// ---- the fire beam over the row, its impacts sweeping across it

int CSpell_20400::Animate(int f) {
    if (!OpenFrame(*this, f, {64, 24, 160, 0}, kBeam)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    Add(f <= 19 ? 25 * f : 800 - 28 * (f - 20));
    Turned(*this, 400, ty - 40, 2, f <= 19 ? 0.02 * f : 0.02 * f + 3, 0, img[0]);
    if (f >= 20 && f <= 25) {
        const int px = 120 * (f - 20) + 170 - RandomInt(100);
        const int py = ty - RandomInt(80);
        SpawnShards(*this, 30, px, py, kBeamShards, kBeamShardPool);
        if (int32_t* r = Spawn(*this, 500, 599)) {
            r[1] = px;
            r[2] = py;
            r[3] = 100;
            r[4] = 200;
        }
        SpawnFlyingSparksAt(*this, 12, 600, 999, px * 100, py * 100, kBeamSparks);
    }
    DrawShards(*this, img[2], kBeamShardPool);
    // Glows 500-599 (whole pixels): 3 scale (hundredths), 4 alpha.
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Rot(*this, r[1], r[2], r[3] / 100.0, 0, img[3]);
        r[0] += 1;
        r[4] -= 7;
    }
    DrawFlyingSparks(*this, 600, 999, img[4], kBeamSparks, false);
    // Streaks 0-99: 1 x, 2 y (hundredths), 3 vertical speed, 4 width and
    // 5 height (thousandths), 6 alpha.
    if (f >= 20 && f <= 24) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = -10000;
            r[2] = (ty - RandomInt(320) + 120) * 100;
            r[3] = 0;
            r[4] = RandomInt(360) + 120;
            r[5] = RandomInt(80) + 60;
            r[6] = RandomInt(100) + 40;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, img[1]);
        r[0] += 1;
        r[2] += r[3];
        r[4] = GrowWide(r[4]);
        r[5] -= 4;
        if (r[5] < 0) r[0] = 0;
    }
    if (f >= 20 && f <= 39) Flash(120 - 6 * (f - 20));
    Shake(*this, f >= 20 && f <= 39 ? 40 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_20400::OnHit() {}

// ---- icicles falling onto the row and shattering

int CSpell_20401::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kIcicles)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Icicles 0-299: 1 x, 2 y of the landing point (hundredths), 3 distance
    // still to fly, 4 flight angle (degrees), 5 speed, 6 size, 7 phase
    // (0 flying, 1 landed), 8 fade step, 9 alpha.
    if (f <= 45) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 299);
            if (r == nullptr) break;
            r[1] = (30 * f + 100 - RandomInt(200)) * 100;
            r[2] = (TargetY() + 70 - RandomInt(140)) * 100;
            r[3] = 60000;
            r[4] = 280 - RandomInt(20);
            r[5] = RandomInt(6000) + 6000;
            r[6] = RandomInt(40) + 15;
            r[7] = 0;
            r[8] = RandomInt(8) + 12;
            r[9] = 360;
        }
    }
    // The spikes of 612 (and of 20452 and 20453), which stick instead.
    SpikeShadows(*this, 0, 299, img[5]);
    for (int k = 0; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (r[7] == 0) {
            DrawFallingSpike(*this, r, img[3], img[1]);
            r[3] -= r[5];
            if (r[3] > 15000) {
                r[0] += 1;
                continue;
            }
            const double a = r[4] * DEGREE;
            const int32_t bx = (int32_t)(r[1] + std::cos(a) * (r[3] - r[5]));
            const int32_t by = (int32_t)(r[2] + std::sin(a) * (r[3] - r[5]));
            SpawnShards(*this, 30, bx, by, kIcicleBursts, kIcicleBurstPool);
            r[3] = 0;
            r[7] = 1;
        }
        DrawStuckSpike(*this, r, img[4], img[2], img[0]);
        r[9] -= r[8];
        r[0] += 1;
    }
    DrawShards(*this, img[7], kIcicleBurstPool);
    Shake(*this, f <= 29 ? 10 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20401::OnHit() {}

// ---- comets rising off the field and falling back onto it

int CSpell_20402::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 60, 160, 0}, kRisingAndFallingComets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f >= 44 && f <= 74) SpawnGrowingMotes(*this, f);
    DrawMotes(*this, 6000, 6999, img[0]);
    if (f <= 30) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = RandomInt(1200) * 100 - 20000;
            r[2] = RandomInt(200) * 100 + 60000;
            if (RandomInt(1) == 1) {
                r[3] = RandomInt(800) - 900;
                r[4] = -RandomInt(25) - 5;
            } else {
                r[3] = -RandomInt(800) - 900;
                r[4] = RandomInt(25) + 5;
            }
            r[5] = (RandomInt(7000) + 7000) / 10;
            r[6] = r[5] / 25;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        FlyComet(*this, r, 10, 100, 1999, false);
        r[0] += 1;
        if (r[2] < -9999) r[0] = 0;
    }
    DrawCometTrails(*this, 100, 1999);
    if (f >= 44 && f <= 74) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 2000, 2099);
            if (r == nullptr) break;
            r[1] = RandomInt(1200) * 100 - 20000;
            r[2] = RandomInt(200) * -100;
            if (RandomInt(1) == 1) {
                r[3] = RandomInt(600) + 900;
                r[4] = -RandomInt(20) - 5;
            } else {
                r[3] = 900 - RandomInt(600);
                r[4] = RandomInt(20) + 5;
            }
            r[5] = (RandomInt(6000) + 6000) / 15;
            r[6] = r[5] / 37;
            r[9] = RandomInt(240) * 100 + 36000;
        }
    }
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        r[0] += 1;
        if (FlyComet(*this, r, 15, 2100, 3999, true)) {
            SpawnShards(*this, 30, r[1] / 100, r[2] / 100, kCometSplashes, kCometSplashPool);
            r[0] = 0;
        }
    }
    DrawCometTrails(*this, 2100, 3999);
    DrawShards(*this, img[1], kCometSplashPool);
    if (f >= 48 && f <= 57) Flash(80 - 8 * (f - 48));
    Shake(*this, f >= 48 && f <= 87 ? 20 : f >= 88 && f <= 107 ? 20 - (f - 88) : 0);
    if (f == 0 && system != nullptr) system->PlaySe(soundHandles[1]);
    if (f == 35 && system != nullptr) system->PlaySe(soundHandles[0]);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
void CSpell_20402::OnHit() {}

// ---- the heal: glitter, motes, orbiting lights with their trails and
// pillars of light over the whole screen

int CSpell_20411::Animate(int f) {
    if (!OpenFrame(*this, f, {130, 90, 160, 0}, kGlitter)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f <= 119) {
        if (f <= 89) SpawnSparks(*this, 3000, 3499, 5, SCREEN_WIDE_SPARKS);
        DrawSparks(*this, 3000, 3499, img[11]);
        if (f <= 90) SpawnGrowingMotes(*this, f);
        DrawMotes(*this, 6000, 6999, img[12]);
        // Trails 100-1999: 3 speed, 4 direction (degrees), 5 scale
        // (thousandths), 6 picture slot.
        for (int k = 100; k <= 1999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(255);
            Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, img[r[6]]);
            r[0] += 1;
            r[1] += StepX(r[3], r[4] * DEGREE);
            r[2] += StepY(r[3], r[4] * DEGREE);
            r[3] = r[3] * 100 / 120;
            r[5] = r[5] * 100 / 104;
            if (r[5] < 4) r[0] = 0;
        }
        // Heads 0-99: 1, 2 centre (hundredths), 3 radius, 4 angle (tenths),
        // 5 scale (hundredths), 6 picture slot; never freed.
        if (f == 0) {
            for (int i = 0; i < 5; i++) {
                int32_t* r = Spawn(*this, 0, 99);
                if (r == nullptr) break;
                r[1] = 40000;
                r[2] = 64000;
                r[3] = 24000;
                r[4] = i * 720;
                r[5] = 40;
                r[6] = 2;
            }
        }
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const double a = r[4] * TENTH;
            const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]);
            const int32_t py = (int32_t)(r[2] + std::sin(a) * r[3] / 3);
            Add(255);
            Rot(*this, px / 100, py / 100, r[5] / 100.0, 0, img[r[6]]);
            r[0] += 1;
            r[2] -= 720;
            r[4] += 60;
            r[3] += 100;
            r[5] += 1;
            for (int n = 0; n < 2; n++) {
                int32_t* t = Spawn(*this, 100, 1999);
                if (t == nullptr) break;
                t[1] = px;
                t[2] = py;
                t[3] = RandomInt(1000);
                t[4] = RandomInt(359);
                t[5] = RandomInt(300) + 100;
                t[6] = r[6] + 5;
            }
        }
        // Pillars 2000-2999: 1 x, 2 y (hundredths), 3 vertical speed,
        // 4 width and 5 height (thousandths), 6 alpha.
        if (f <= 99) {
            for (int n = 0; n < f / 40 + 1; n++) {
                int32_t* r = Spawn(*this, 2000, 2999);
                if (r == nullptr) break;
                const int a = RandomInt(359);
                const int spread = RandomInt(40);
                r[1] = (int32_t)(std::cos(a * DEGREE) * ((f - 28) * 720 * (spread + 80) / 100) + 40000.0);
                r[2] = 90000;
                r[3] = 0;
                r[4] = RandomInt(80) + 60;
                r[5] = RandomInt(360) + 120;
                r[6] = RandomInt(150) + 100;
            }
        }
        for (int k = 2000; k <= 2999; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[6]);
            Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, img[10]);
            r[0] += 1;
            r[2] += r[3];
            r[4] -= 4;
            r[5] = GrowWide(r[5]);
            if (r[4] < 0) r[0] = 0;
        }
    }
    if (f >= 80 && f <= 119) Flash(6 * (f - 80));
    if (f >= 120) Flash(120 - 12 * (f - 120));
    Shake(*this, f <= 119 ? f / 6 : 0);
    if (f == 1 && system != nullptr) {
        system->PlaySe(soundHandles[0]);
        system->PlaySe(soundHandles[1]);
    }
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
