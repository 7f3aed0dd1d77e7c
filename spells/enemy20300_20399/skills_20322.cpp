// Enemy skills 20322-20323 of the boss of the six sets: the transcription
// of its own afflictions onto the front row and the ascension that empties
// the front row's MP, with the largest body of the set.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20322 {
namespace {

const BodyAssets kAssets20322 = {{"img1/Spell/163.png", nullptr, "img2/Spell/327.png", "img2/Spell/335.png",
                                  "img1/Spell/184.png", nullptr, nullptr, nullptr, nullptr, nullptr, "img2/Spell/336.png",
                                  "img2/Spell/333.png"},
                                 {"bgm2/SE/Spell/20122.wav"}};
const BodyAssets kAssets20323 = {{"img1/Spell/022.png", "img1/Spell/062.png", "img1/Spell/157.png", "img4/Spell/436.png",
                                  "img4/Spell/435.png", "img1/Spell/309.png", "img4/Spell/433.png", nullptr,
                                  "img4/Spell/434.png"},
                                 {"bgm4/SE/Spell/20293.wav"}};

// A wave of pillars with their sparks: the pillars in whole pixels, the
// sparks (1 x, 2 y in hundredths, 3 angle, 4 size, 5 alpha) not moving.
struct PillarWave {
    int pillarFirst, sparkFirst, sparkLast;
    int sparkFrom, sparkTo;  // frames on which new pillars throw their sparks
    int drawSparksFrom, drawSparksTo;
    int sparkAlphaDivisor;
    PillarLook look;
};
constexpr PillarWave kFirstWave = {0, 100, 999, 0, 39, 0, 39, 2, {128, 20, 3.0, 0.15}};
constexpr PillarWave kSecondWave = {3000, 3100, 3999, 40, 79, 40, 1 << 30, 1, {128, 40, 4.0, 0.1}};

void RunWave(CSpell& s, int f, const PillarWave& w) {
    const int32_t* img = s.imageHandles;
    if (f >= w.sparkFrom && f <= w.sparkTo) {
        for (int k = w.pillarFirst; k <= w.pillarFirst + 99; k++) {
            const int32_t* p = Record(s, k);
            if (p[0] != 1) continue;
            for (int n = 0; n < 20; n++) {
                int32_t* r = Spawn(s, w.sparkFirst, w.sparkLast);
                if (r == nullptr) break;
                r[1] = (p[1] + 180 - RandomInt(360)) * 100;
                r[2] = (p[2] + 40 - RandomInt(80)) * 100;
                r[3] = RandomInt(359);
                r[4] = 20 + RandomInt(30);
                r[5] = 200 + RandomInt(50);
            }
        }
    }
    if (f >= w.drawSparksFrom && f <= w.drawSparksTo) {
        for (int k = w.sparkFirst; k <= w.sparkLast; k++) {
            int32_t* r = Record(s, k);
            if (r[0] <= 0) continue;
            Add(r[5] / w.sparkAlphaDivisor);
            Matrix(s, r[1] / 100, r[2] / 100, r[4] / 100.0, r[4] / 300.0, r[3] * DEGREE, img[0]);
            r[0] += 1;
            r[5] -= 5;
            if (r[5] <= 0) r[0] = 0;
        }
    }
    DrawPillars(s, w.pillarFirst, w.pillarFirst + 99, w.look, img[1], img[2]);
}

void SpawnPillars(CSpell& s, int first, int count, int xRange, int yBase) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, first + 99);
        if (r == nullptr) break;
        r[1] = 60 + RandomInt(xRange);
        r[2] = yBase + RandomInt(240);
    }
}

// Flares (wide records 1000-1499, whole pixels): 1 x, 2 y, 3 width in
// 200ths, 4 its growth, 5 angle, 6 spin, 7 alpha, 8 its step, 9 falling;
// drawn warped with the pillars' streak picture, flattened to 200 / 320 of
// their width.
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
        m = MatrixMultiply(m, MatrixRotationZ((float)(r[5] * DEGREE)));
        m = MatrixMultiply(m, MatrixScale(r[3] / 200.0f, r[3] / 320.0f, 1));
        m = MatrixMultiply(m, MatrixTranslation((float)r[1], (float)r[2], 0));
        Vector3 c[4] = {{-200, -180, 0}, {200, -180, 0}, {200, 180, 0}, {-200, 180, 0}};
        for (Vector3& v : c) v = TransformVector(v, m);
        Add(r[7]);
        DrawImageWarped((int)c[0].x, (int)c[0].y, (int)c[1].x, (int)c[1].y, (int)c[2].x, (int)c[2].y, (int)c[3].x,
                        (int)c[3].y, s.imageHandles[2], 1);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        if (r[9] == 0) {
            r[7] += r[8];
            if (r[7] >= 150) r[9] = 1;
        } else {
            r[7] -= r[8];
        }
    }
}

}  // namespace
}  // namespace skills_20322

using namespace skills_20322;

// ---- two waves of pillars, six rising orbs, shards and the great glow

int CSpell::Anim_20323(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, id == 20555 ? 50 : 30, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f <= 39) {
        Add(255);
        Rot(*this, tx, -120, 3 + 0.5 * f, 0, img[6]);
        Rot(*this, tx, -120, 3 + 0.5 * f, 0, img[6]);
    }
    if (f >= 5 && f <= 8) SpawnPillars(*this, 0, 1, 680, 320);
    RunWave(*this, f, kFirstWave);
    // Orbs: 1 centre x, 2 centre y, 3 radius, 4 orbit angle (degrees), 5
    // size, 6 turn (hundredths of a pixel).
    OrbitingOrbs(*this, f, tx, ty, img[4], img[5]);
    if (f >= 40 && f <= 44) SpawnPillars(*this, 3000, 2, 520, 200);
    RunWave(*this, f, kSecondWave);
    if (f >= 40) {
        const int d = f - 40;
        Add(1000 - 18 * d);
        if (f < 90) Turned(*this, tx, ty + 20, 1.0, 25 - 0.4 * d, -1.5707961, img[2]);
        const double sc = 3 + 0.2 * d;
        Add(1000 - 22 * d);
        Turned(*this, tx, ty, sc, sc / 3, 0, img[6]);
        Add(1000 - 30 * d);
        Turned(*this, tx, ty, sc, sc / 3, 0, img[6]);
    }
    if (f >= 40 && f <= 69) {
        StartFlare(*this, f);
        StartFlare(*this, f);
    }
    if (f >= 40) DrawFlares(*this);
    ThrownShards(*this, f, img[8]);
    if (f >= 40) {
        Add(400 - 6 * (f - 40));
        Rot(*this, 320, 240, 3.0, -1.5707961, img[3]);
        Rot(*this, 320, 240, 3.0, -1.5707961, img[3]);
    }
    Shake(*this, f >= 5 && f <= 37 ? 6 : f >= 38 && f <= 79 ? 80 - f : 0);
    if (f >= 5 && f <= 14) Flash(160 - 16 * (f - 5));
    if (f >= 40 && f <= 54) Flash(240 - 16 * (f - 40));
    return CloseFrame(*this, f);
}

// ---- the transcription of the caster's afflictions

int CSpell_20322::Animate(int f) { return Anim_20122(f, kAssets20322); }
void CSpell_20322::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int k = 0; k < 4; k++) {
        CUnit* u = battle->units[k];
        if (u == nullptr) continue;
        for (int state = STATE_POISON; state <= STATE_DEATH; state++) {
            const int32_t v = c->stateValues[state].value;
            if (v >= 1) u->stateValues[state].value += 2 * v;
        }
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            const int32_t v = c->stateValues[state].value;
            int32_t& mine = u->stateValues[state].value;
            if (v < 0) mine += 2 * v;
            if (mine < -50) mine = -50;
        }
    }
}

// ---- the ascension: the front row's MP to 0

int CSpell_20323::Animate(int f) { return Anim_20323(f, kAssets20323); }
void CSpell_20323::OnHit() {
    for (int k = 0; k < 4; k++) {
        if (CUnit* u = battle->units[k]) u->mp = 0;
    }
}
