// Enemy skills 20150-20155: the madness from eternity, the eye of the
// abyss, the great calamity and ruin, the self-copying summon and the wave
// of the copies.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace enemy20150;

namespace skills_20150 {
namespace {

const BodyAssets kAssets20150 = {{"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png",
                                  "img1/Spell/114.png", nullptr, "img1/Spell/075.png", "img1/Spell/026.png"},
                                 {"bgm2/SE/Spell/20150.wav"}};
const BodyAssets kAssets20151 = {{"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png",
                                  "img1/Spell/084.png", "img1/Spell/159.png", "img1/Spell/087.png",
                                  "img1/Spell/253.png"},
                                 {"bgm1/SE/Spell/20102.wav", "bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20152 = {{"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png",
                                  "img1/Spell/114.png", "img1/Spell/026.png", "img1/Spell/027.png"},
                                 {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20153 = {{"img1/Spell/180.png", "img1/Spell/188.png", "img1/Spell/159.png",
                                  "img1/Spell/105.png", "img1/Spell/026.png", "img1/Spell/016.png"},
                                 {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20154 = {{}, {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20155 = {{"img2/Spell/380.png"}, {"bgm1/SE/Spell/20062.wav"}};

// The enemy the self-copying summon fills the free slots with.
constexpr int COPY_ENEMY = 9351;
// The caster's summon counter of enemy slot s is aiMemory[COUNTERS + s - 12].
constexpr int COUNTERS = 20;

// The two pictures growing over the screen's centre (pictures 3 and 2):
// the second under alpha at `alphaStep` x f up to frame 30, fading after.
void GrowingPictures(CSpell& s, int f, int alphaStep) {
    const int32_t* img = s.imageHandles;
    Add(30 * f);
    Rot(s, 400, 280, f, 0, img[3]);
    Reset();
    Alpha(f < 30 ? alphaStep * f : 255 - 10 * (f - 30));
    Rot(s, 400, 280, 0.4 * f, 0, img[2]);
    Reset();
}

// Group A of the madness and the calamity, records 0-99 (whole pixels):
// words 1 x, 2 y, 3 scale (thousandths), 4 growth, 5 alpha, 6 angle, 7
// picture (0 or 1). They never die.
void CentreBursts(CSpell& s, bool spawn) {
    if (spawn) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 100;
            r[4] = RandomInt(120) + 70;
            r[5] = RandomInt(160) + 300;
            r[6] = RandomInt(359);
            r[7] = RandomInt(1);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[5] / 4);
        Rot(s, r[1], r[2], r[3] / 1000.0, r[6] * DEGREE, s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] -= 16;
    }
}

}  // namespace
}  // namespace skills_20150

using namespace skills_20150;

// ---- the madness come from eternity

int CSpell_20150::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 50, 140, 1}, kAssets20150)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    GrowingPictures(*this, f, 30);
    CentreBursts(*this, f < 24);
    // Group B, records 1000-1499 (hundredths): 1 x, 2 y, 3 heading
    // (degrees, drawn from 3600), 4 speed, 6 scale (hundredths), 7 glow
    // alpha, 8 cover alpha.
    if (f <= 40) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 1000, 1499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(3600);
            r[4] = RandomInt(2400) + 400;
            r[6] = RandomInt(f / 2 + 20) + 5;
            r[7] = r[8] = RandomInt(3 * f + 100) + 200;
        }
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        const double scale = r[6] / 100.0;
        Add(r[7]);
        Rot(*this, x, y, scale, 0, img[5]);
        Rot(*this, x, y, scale, 0, img[5]);
        Alpha(r[8]);
        Rot(*this, x, y, scale, 0, img[6]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 105;
        r[7] -= 6;
        r[8] -= 10;
    }
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

// Every front-row member loses 2 maximum MP, without a lower bound; its MP
// follows the new maximum down.
void CSpell_20150::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->At(slot);
        if (u == nullptr) continue;
        u->stats[STAT_MAX_MP] -= 2;
        if (u->mp > u->stats[STAT_MAX_MP]) u->mp = u->stats[STAT_MAX_MP];
    }
}

// ---- the eye peering from the abyss

int CSpell::Anim_20151(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {90, 40, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    EyeLayers(*this, f, 0.5, 0.01);
    // Group A spirals in to the target, records 0-99.
    if (f <= 35) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = RandomInt(60000) + 60000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(4000) + 400;
            r[6] = RandomInt(6) + 106;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    DrawSpiralIn(*this, 0, 99);
    // Four turning pictures above the target.
    Add(255);
    Rot(*this, tx, ty - 40, 0.005 * f + 0.3, (2 * f) * DEGREE, img[1]);
    Rot(*this, tx, ty - 40, 0.005 * f + 0.34, (f + 60) * DEGREE, img[1]);
    Rot(*this, tx, ty - 40, 0.005 * f + 0.32, -(2 * f + 120) * DEGREE, img[1]);
    Rot(*this, tx, ty - 40, 0.005 * f + 0.3, (-3 * f) * DEGREE, img[1]);
    Alpha(80);
    Rot(*this, tx, ty - 40, 0.005 * f + 0.4, 0, img[5]);
    Add(10 * f);
    Rot(*this, tx, ty - 40, 0.005 * f + 0.4, 0, img[5]);
    // Group B converges on the point above the target, records 200-299
    // (hundredths): 1 x, 2 y, 3 speed, 4 scale (hundredths), 5 alpha, 6
    // heading (degrees).
    if (f <= 24) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 200, 299);
            if (r == nullptr) break;
            r[1] = (tx + RandomInt(600) - 300) * 100;
            r[2] = (ty + RandomInt(400) - 240) * 100;
            r[3] = RandomInt(200) + 600;
            r[4] = RandomInt(45) + 5;
            r[5] = RandomInt(100) + 100;
            const double dx = tx * 100 - r[1], dy = (ty - 40) * 100 - r[2];
            r[6] = (int32_t)(std::atan2(dy, dx) * 180 / 3.14);
        }
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[4] / 100.0, 0, img[6]);
        r[1] += StepX(r[3], r[6] * DEGREE);
        r[2] += StepY(r[3], r[6] * DEGREE);
        r[0] += 1;
        r[3] = r[3] * 100 / 105;
    }
    Add(5 * f);
    Rot(*this, tx, ty - 40, 0.1 * f + 4.0, 0, img[2]);
    Shake(*this, f <= 39 ? f / 2 : f <= 58 ? 60 - f : 0);
    const int result = CloseFrame(*this, f);
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

int CSpell_20151::Animate(int f) { return Anim_20151(f, kAssets20151); }
void CSpell_20151::OnHit() {}

// ---- the great calamity and the great ruin

int CSpell::Anim_20152(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 48, 150, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    GrowingPictures(*this, f, 10);
    CentreBursts(*this, f < 38 && f % 2 == 1);
    // Group B spirals out from the screen's centre, records 100-199.
    if (f <= 30) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 100, 199);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 30000;
            r[3] = RandomInt(100) + 100;
            r[4] = RandomInt(359);
            r[5] = RandomInt(50) + 50;
            r[6] = RandomInt(66) + 66;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = SpiralX(r), y = SpiralY(r);
        Alpha(255);
        Rot(*this, x, y, r[5] / 1000.0, 0, img[4]);
        Alpha(255);
        Rot(*this, x, y, r[5] / 1250.0, 0, img[5]);
        SetBlendMode(BLEND_NONE, 0);
        StepSpiralOut(r);
    }
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20152::Animate(int f) { return Anim_20152(f, kAssets20152); }
// The MP of every front-row member becomes 0.
void CSpell_20152::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* u = battle->At(slot)) u->mp = 0;
    }
}

int CSpell_20153::Animate(int f) { return Anim_20152(f, kAssets20153); }
// The HP of every front-row member becomes 1, whatever it was.
void CSpell_20153::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* u = battle->At(slot)) u->hp = 1;
    }
}

// ---- the self-copying summon

int CSpell_20154::Animate(int f) { return Anim_20007(f, kAssets20154); }
// Every free enemy slot gets a copy of the caster's kind, whose maximum HP
// halves once for every earlier summon into that slot; the copies carry
// the caster's counters on.
void CSpell_20154::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    for (int s = 12; s <= 16; s++) {
        if (battle->At(s) == nullptr) caster->aiMemory[COUNTERS + s - 12] += 1;
    }
    for (int s = 12; s <= 16; s++) {
        if (battle->At(s) != nullptr) continue;
        battle->SpawnEnemy(s, COPY_ENEMY, 1);
        battle->actionGauge[s] = 0;
        CUnit* copy = battle->At(s);
        if (copy == nullptr) continue;
        const int64_t n = caster->aiMemory[COUNTERS + s - 12];
        copy->stats[STAT_MAX_HP] = (int64_t)(copy->stats[STAT_MAX_HP] / std::pow(2.0, (double)(n - 1)));
        copy->hp = copy->stats[STAT_MAX_HP];
        for (int k = COUNTERS; k < COUNTERS + 5; k++) copy->aiMemory[k] = caster->aiMemory[k];
    }
}

// ---- the wave of the copies

int CSpell_20155::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 40, 160, 0}, kAssets20155)) return ANIM_DONE;
    // Rising particles, records 0-199 (thousandths): 1 x, 2 y, 3 heading
    // (tenths), 4 speed, 5 scale, 7 angle and 8 settled angle (degrees), 9
    // alpha.
    if (f < 40) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 0, 199);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 1000;
            r[2] = RandomInt(600) * 1000;
            r[3] = RandomInt(600) + 2400;
            r[4] = RandomInt(2400) + 400;
            r[5] = RandomInt(1000) + 400;
            r[6] = 0;
            r[7] = RandomInt(359);
            r[8] = RandomInt(400) - 200;
            r[9] = RandomInt(200) + 255;
        }
    }
    for (int k = 0; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[7] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        r[7] = r[8];
        r[9] -= 5;
    }
    return CloseFrame(*this, f);
}

void CSpell_20155::OnHit() {}
