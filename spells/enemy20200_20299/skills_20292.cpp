// The corridor guardian's two great spells on the whole front row: three
// pillars of fire behind sinking emblems, and a fall of meteors in two waves
// with rising orbs, a blast, streaks of light and rocks. The pillars' body
// is run unchanged by a class of a later set.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20292 {
namespace {

const BodyAssets kAssets20292 = {{"img4/Spell/Skill_058.png", "img4/Spell/Skill_015.png", "img4/Spell/Skill_018.png",
                                  "img4/Spell/Skill_167.png", "img4/Spell/Skill_026.png", "img4/Spell/Skill_059.png"},
                                 {"bgm4/SE/Spell/20292.wav"}};
const BodyAssets kAssets20293 = {{"img4/Spell/Skill_090.png", "img4/Spell/Skill_054.png", "img4/Spell/Skill_294.png",
                                  "img4/Spell/Skill_303.png", "img4/Spell/Skill_135.png", "img4/Spell/Skill_015.png",
                                  "img4/Spell/Skill_177.png", "img4/Spell/Skill_120.png", "img4/Spell/Skill_304.png"},
                                 {"bgm4/SE/Spell/20293.wav"}};

constexpr double kQuarterTurn = 1.5707961;

// One pillar of the fire spell: its height word, its starting height above
// the target, when its emblem and its burst begin, and its x positions.
struct Pillar {
    int heightWord;
    int rise;
    int start;  // the emblem's first frame; the burst follows 30 frames on
    int emblemX, pillarX, sparkX, wallX;
};
constexpr Pillar kPillars[3] = {
    {99991, 230, 0, 320, 400, 340, 400},
    {99992, 270, 15, 350, 350, 290, 320},
    {99993, 190, 30, 360, 440, 380, 440},
};

// An impact of the meteors (whole pixels) and the dust it raises.
void SpawnDust(CSpell& s, int first, int last, const int32_t* impact) {
    for (int n = 0; n < 20; n++) {
        int32_t* d = Spawn(s, first, last);
        if (d == nullptr) return;
        d[1] = (impact[1] + 180 - RandomInt(360)) * 100;
        d[2] = (impact[2] + 40 - RandomInt(80)) * 100;
        d[3] = RandomInt(359);
        d[4] = 20 + RandomInt(30);
        d[5] = 200 + RandomInt(50);
    }
}

void DrawDust(CSpell& s, int first, int last, int divisor, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* d = Record(s, k);
        if (d[0] <= 0) continue;
        Add(d[5] / divisor);
        Matrix(s, d[1] / 100, d[2] / 100, d[4] / 100.0, d[4] / 300.0, d[3] * DEGREE, handle);
        d[0] += 1;
        d[5] -= 5;
        if (d[5] <= 0) d[0] = 0;
    }
}

// The flat ring of each impact, and its flare while the age is below
// flareAge: length flareBase - flareStep x age.
void DrawImpacts(CSpell& s, int first, int last, int flareAge, double flareBase, double flareStep) {
    const int32_t* img = s.imageHandles;
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int n = r[0];
        Add(128 - 10 * n);
        for (int t = 0; t < 2; t++) Matrix(s, r[1], r[2], 3.0 + 0.06 * n, 1.0 + 0.02 * n, 0, img[1]);
        Add(255);
        if (n < flareAge) {
            for (int t = 0; t < 2; t++) Turned(s, r[1], r[2], 1.0, flareBase - flareStep * n, -kQuarterTurn, img[2]);
        }
        r[0] += 1;
    }
}

void SpawnImpacts(CSpell& s, int first, int last, int count, int xRange, int yBase) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = 60 + RandomInt(xRange);
        r[2] = yBase + RandomInt(240);
    }
}

}  // namespace
}  // namespace skills_20292

using namespace skills_20292;

// ---- the three pillars

int CSpell::Anim_20292(int f) {
    if (!OpenFrame(*this, f, {110, 30, 160, 1}, kAssets20292)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    int32_t* words = animScratch.Words();
    if (f == 1) {
        for (const Pillar& p : kPillars) words[p.heightWord] = TargetY() - p.rise;
    }
    for (const Pillar& p : kPillars) {
        int32_t& height = words[p.heightWord];
        const int t = f - p.start;
        if (t >= 0 && t < 30 && f >= 1) {
            Alpha(20 * t);
            Plain(p.emblemX, height, 0.5 - 0.014 * t, 2 * t * DEGREE, img[0]);
            Add(20 * t);
            Plain(p.emblemX, height, 0.5 - 0.014 * t, -4 * t * DEGREE, img[0]);
            Add(20 * t);
            Plain(p.emblemX, height, 3.5 - 0.07 * t, 0, img[1]);
            height += t / 2;
        }
        const int u = f - p.start - 30;
        if (u >= 0 && u < 50) {
            Add(255);
            if (u < 20) Turned(*this, p.pillarX, height, 1.0, 3.0 - 0.15 * u, 0, img[2]);
            Add(400 - 12 * u);
            Turned(*this, p.pillarX, height, 4.0 + 0.35 * u, 1.0 + 0.05 * u, 0, img[1]);
            Add(250 - 25 * u);
            Rot(*this, p.pillarX, height, 2.0 + 0.1 * u, 0, img[4]);
        }
    }
    // Spark bursts, records 1000-1099: 1 x, 2 y (hundredths), 3 vx, 4 vy,
    // 5 size (hundredths), 6 growth, 7 alpha, 8 angle (degrees).
    for (const Pillar& p : kPillars) {
        if (f != p.start + 30) continue;
        for (int n = 0; n < 20; n++) {
            int32_t* r = Spawn(*this, 1000, 1099);
            if (r == nullptr) break;
            r[1] = (p.sparkX + RandomInt(120)) * 100;
            r[2] = (words[p.heightWord] + RandomInt(120) - 60) * 100;
            r[3] = RandomInt(600) - 300;
            r[4] = 100 - RandomInt(400);
            r[5] = 10 + RandomInt(30);
            r[6] = RandomInt(1);
            r[7] = 128 + RandomInt(128);
            r[8] = RandomInt(359);
        }
    }
    // Walls of flame, records 0-499: 1 x, 2 y (hundredths), 3 size
    // (hundredths), 4 growth, 5 alpha, 6 fade; two puffs every third frame,
    // one to each side.
    for (const Pillar& p : kPillars) {
        const int u = f - p.start - 30;
        if (u < 0 || u >= 20 || f % 3 != 0) continue;
        for (int side = 0; side < 2; side++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            const int x = side == 0 ? p.wallX - 40 + 25 * u + RandomInt(80) : p.wallX - 40 - 25 * u + RandomInt(80);
            r[1] = x * 100;
            r[2] = (words[p.heightWord] + RandomInt(80) - 40) * 100;
            r[3] = 30 + 12 * u + RandomInt(70);
            r[4] = 16 + RandomInt(8);
            r[5] = 255;
            r[6] = 12 + RandomInt(6);
        }
    }
    if (f >= 30) {
        for (int k = 1000; k <= 1099; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[7]);
            Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, img[5]);
            r[0] += 1;
            r[1] += r[3];
            r[2] += r[4];
            r[5] += r[6];
            r[7] -= 12;
        }
        for (int k = 0; k <= 499; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[5]);
            Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, img[1]);
            Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, img[3]);
            r[0] += 1;
            r[3] += r[4];
            r[5] -= r[6];
        }
    }
    Reset();
    int shake = 0;
    if (f >= 30 && f < 45) shake = 15 - (f - 30);
    else if (f >= 45 && f < 60) shake = 15 - (f - 45);
    else if (f >= 60 && f < 88) shake = 15 - (f - 60) / 2;
    Shake(*this, shake);
    for (int start : {30, 45, 60}) {
        if (f >= start && f < start + 10) Flash(80 - 8 * (f - start));
    }
    return CloseFrame(*this, f);
}

int CSpell_20292::Animate(int f) { return Anim_20292(f); }
void CSpell_20292::OnHit() {}

// ---- the meteors

int CSpell_20293::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 30, 160, 1}, kAssets20293)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f < 40) {
        Add(255);
        for (int k = 0; k < 2; k++) Rot(*this, tx, -120, 3.0 + 0.5 * f, 0, img[6]);
    }
    // The first wave: impacts 0-99, their dust 100-999.
    if (f >= 5 && f <= 8) SpawnImpacts(*this, 0, 99, 1, 680, 320);
    if (f < 40) {
        for (int k = 0; k <= 99; k++) {
            const int32_t* r = Record(*this, k);
            if (r[0] == 1) SpawnDust(*this, 100, 999, r);
        }
        DrawDust(*this, 100, 999, 2, img[0]);
    }
    DrawImpacts(*this, 0, 99, 20, 3.0, 0.15);
    // The orbs, records 1000-1099: 1 centre x, 2 centre y, 3 radius
    // (hundredths), 4 angle (degrees), 5 size (hundredths), 6 turn; each
    // trails sparks into 1100-1999.
    OrbitingOrbs(*this, f, tx, ty, img[4], img[5]);
    // The second wave: impacts 3000-3099, their dust 3100-3999.
    if (f >= 40 && f <= 44) SpawnImpacts(*this, 3000, 3099, 2, 520, 200);
    if (f >= 40 && f < 80) {
        for (int k = 3000; k <= 3099; k++) {
            const int32_t* r = Record(*this, k);
            if (r[0] == 1) SpawnDust(*this, 3100, 3999, r);
        }
    }
    if (f >= 40) DrawDust(*this, 3100, 3999, 1, img[0]);
    DrawImpacts(*this, 3000, 3099, 40, 4.0, 0.1);
    if (f >= 40) {
        const int t = f - 40;
        Add(1000 - 18 * t);
        if (f < 90) Turned(*this, tx, ty + 20, 1.0, 25.0 - 0.4 * t, -kQuarterTurn, img[2]);
        const double blast = 3.0 + 0.2 * t;
        Add(1000 - 22 * t);
        Turned(*this, tx, ty, blast, blast / 3, 0, img[6]);
        Add(1000 - 30 * t);
        Turned(*this, tx, ty, blast, blast / 3, 0, img[6]);
    }
    // Streaks, wide records 1000-1499: 1 x, 2 y, 3 width (two-hundredths),
    // 4 angle (degrees), 5 turn, 6 alpha, 7 step, 8 falling, 9 picture slot.
    if (f >= 40 && f < 70) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = SpawnWide(*this, 1000, 1499);
            if (r == nullptr) break;
            r[1] = tx + 160 - RandomInt(320);
            r[2] = 320;
            r[3] = 20 + f + RandomInt(30);
            r[4] = RandomInt(359);
            r[5] = 8 + RandomInt(16);
            if (RandomInt(1) == 1) r[5] = -r[5];
            r[6] = RandomInt(80);
            r[7] = 20 + RandomInt(20);
            r[8] = 0;
            r[9] = 7;
        }
    }
    if (f >= 40) {
        for (int k = 1000; k <= 1499; k++) {
            int32_t* r = WideRecord(*this, k);
            if (r[0] <= 0) continue;
            Matrix4 m = MatrixIdentity();
            m = MatrixMultiply(m, MatrixRotationZ((float)(r[4] * DEGREE)));
            m = MatrixMultiply(m, MatrixScale(r[3] / 200.0f, 320, 1));
            m = MatrixMultiply(m, MatrixTranslation((float)r[1], (float)r[2], 0));
            Vector3 c[4] = {{-200, -180, 0}, {200, -180, 0}, {200, 180, 0}, {-200, 180, 0}};
            for (Vector3& v : c) v = TransformVector(v, m);
            Add(r[6]);
            DrawImageWarped((int)c[0].x, (int)c[0].y, (int)c[1].x, (int)c[1].y, (int)c[2].x, (int)c[2].y, (int)c[3].x,
                            (int)c[3].y, img[r[9]], 1);
            r[0] += 1;
            r[4] += r[5];
            if (r[8] == 0) {
                r[6] += r[7];
                if (r[6] >= 150) r[8] = 1;
            } else {
                r[6] -= r[7];
            }
        }
    }
    // Rocks thrown up from frame 40.
    ThrownShards(*this, f, img[8]);
    if (f >= 40) {
        Add(400 - 6 * (f - 40));
        for (int k = 0; k < 2; k++) Rot(*this, 320, 240, 3.0, -kQuarterTurn, img[3]);
    }
    Reset();
    Shake(*this, f >= 5 && f < 38 ? 6 : f >= 38 && f < 80 ? 80 - f : 0);
    if (f >= 5 && f < 15) Flash(160 - 16 * (f - 5));
    if (f >= 40 && f < 55) Flash(240 - 16 * (f - 40));
    return CloseFrame(*this, f);
}

void CSpell_20293::OnHit() {}
