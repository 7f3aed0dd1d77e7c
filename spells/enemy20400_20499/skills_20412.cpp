// Enemy skills of the six bodies: the dark wave, the goading fire, the
// cleansing of the side's penalties, the stripping of the front row's
// blessings, the death curse, the void blast, the silencing blade, the
// weakening bubbles, the three sealing curses and the two sigils.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20412 {
namespace {

const BodyAssets kAssets20413 = {{"img1/Spell/082.png", "img1/Spell/061.png"}, {"bgm1/SE/Spell/00557.wav"}};
const BodyAssets kAssets20414 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20415 = {{"img1/Spell/032.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets kConvergingRing = {{"img3/Spell/408.png", nullptr, "img3/Spell/409.png", "img2/Spell/318.png"},
                                    {"bgm3/SE/Spell/01451.wav"}};
const BodyAssets kAssets20422 = {{"img2/Spell/362.png", "img2/Spell/373.png"}, {"bgm2/SE/Spell/00731.wav"}};
const BodyAssets kSealOfStrength = {{"img4/Spell/Skill_117.png", "img4/Spell/Skill_118.png", "img4/Spell/Skill_060.png"},
                                    {"bgm4/SE/Spell/20426.wav"}};
const BodyAssets kSealOfMagic = {{"img4/Spell/Skill_119.png", "img4/Spell/Skill_120.png", "img4/Spell/Skill_090.png"},
                                 {"bgm4/SE/Spell/20426.wav"}};
const BodyAssets kSealOfSpeed = {{"img4/Spell/Skill_111.png", "img4/Spell/Skill_112.png", "img4/Spell/Skill_088.png"},
                                 {"bgm4/SE/Spell/20426.wav"}};
const BodyAssets kGuardCharm = {{"img1/Spell/061.png", "img1/Spell/030.png", "img1/Spell/033.png"},
                                {"bgm1/SE/Spell/01351.wav"}};
const BodyAssets kAttackCharm = {{"img1/Spell/002.png", "img1/Spell/133.png", "img1/Spell/043.png"},
                                 {"bgm1/SE/Spell/01350.wav"}};

// The blend of a layer that lights up over ten frames from `start` and
// then fades by `fade` a frame from `top`.
int LightThenFade(int f, int start, int top, int fade) {
    return f <= start + 9 ? 25 * (f - start) : top - fade * (f - start - 10);
}

}  // namespace
}  // namespace skills_20412

using namespace skills_20412;

// ---- the goading fire: a burst of pieces from the screen's middle and five
// rings rising over the target

int CSpell_20413::Animate(int f) {
    if (!OpenFrame(*this, f, {75, 30, 160, 0}, kAssets20413)) return ANIM_DONE;
    // Burst: wide records 2000-2099, words 1 x, 2 y (hundredths), 3 speed,
    // 4 direction and 6 angle (degrees), 7 spin; the angle is also the scale.
    if (f == 10) {
        for (int n = 0; n < 50; n++) {
            int32_t* r = SpawnWide(*this, 2000, 2099);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 36000;
            r[3] = RandomInt(2400) + 2400;
            r[4] = RandomInt(359);
            r[6] = RandomInt(359);
            r[7] = RandomInt(2) + 1;
            if (RandomInt(1) == 0) r[7] = -r[7];
        }
    }
    const int burst = f < 60 ? std::min((f - 10) / 2 + 6, 24) / 2 : (144 - 2 * f) / 2;
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(burst);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] * DEGREE, r[6] * DEGREE, imageHandles[1]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 110;
        r[6] += r[7];
    }
    for (int i = 0; i <= 4; i++) {
        const int start = 10 + 7 * i;
        if (f < start) continue;
        Add(400 - 20 * (f - start));
        const double sx = (f - start) * 0.32 + 2.4;
        Turned(*this, 400, TargetY() - f, sx, sx / 3, 0, imageHandles[0]);
        Reset();
    }
    Shake(*this, f <= 39 ? 5 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20413::OnHit() {}

// ---- the cleansing: the enemy side's lowered ATK to SPD become 0

int CSpell_20414::Animate(int f) { return Anim_20079(f, kAssets20414); }
void CSpell_20414::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        for (int k = STATE_ATK; k <= STATE_SPD; k++) {
            if (u->stateValues[k].value < 0) u->stateValues[k].value = 0;
        }
    }
}

// ---- the stripping: every raised state 10-49 of the front row is cleared

int CSpell_20415::Animate(int f) { return Anim_20161(f, kAssets20415); }
void CSpell_20415::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        for (int k = 10; k <= 49; k++) {
            if (u->stateValues[k].value >= 1) u->stateValues[k] = {0, 0};
        }
    }
}

// ---- the void blast and the weakening bubbles

int CSpell_20420::Animate(int f) { return Anim_20327(f, kConvergingRing); }
void CSpell_20420::OnHit() {}

int CSpell_20422::Animate(int f) { return Anim_00731(f, kAssets20422); }
void CSpell_20422::OnHit() {}

// ---- the three sealing curses: streaks falling through four seals and
// two rings on the floor

int CSpell::Anim_20424(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 20, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Streaks 0-999: 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5 width,
    // 6 height (hundredths; also the life), 7 alpha, 8 shrink.
    if (f <= 29) {
        for (int n = 0; n < 30; n++) {
            int32_t* r = Spawn(*this, 0, 999);
            if (r == nullptr) break;
            r[1] = (580 - RandomInt(360)) * 100;
            r[2] = (RandomInt(470) - 100) * 100;
            r[3] = 0;
            r[4] = RandomInt(300) + 600;
            r[5] = RandomInt(28) + 2;
            r[6] = RandomInt(10) + 60;
            r[7] = 0;
            r[8] = -4;
        }
    }
    for (int k = 0; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, 0, img[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[6] += 1;
        r[7] += 10;
        r[6] += r[8];
        if (r[6] <= 0) r[0] = 0;
    }
    for (int k = 0; k <= 3; k++) {
        const int start = 5 + 5 * k;
        if (f < start) continue;
        Add(LightThenFade(f, start, 255, 20));
        Matrix(*this, 400, 320 + 40 * k, 1.8, 0.6, 18 * f * DEGREE, img[1]);
    }
    if (f >= 5) {
        Add(LightThenFade(f, 5, 355, 10));
        Matrix(*this, 400, 480, (f - 5) * 0.063 + 1.8, (f - 5) * 0.021 + 0.6, 4 * f * DEGREE, img[2]);
        Add(LightThenFade(f, 5, 355, 8));
        Matrix(*this, 400, 480, (f - 5) * 0.045 + 1.35, (f - 5) * 0.015 + 0.39, -8 * f * DEGREE, img[2]);
    }
    return CloseFrame(*this, f);
}

int CSpell_20424::Animate(int f) { return Anim_20424(f, kSealOfStrength); }
void CSpell_20424::OnHit() {}
int CSpell_20425::Animate(int f) { return Anim_20424(f, kSealOfMagic); }
void CSpell_20425::OnHit() {}
int CSpell_20426::Animate(int f) { return Anim_20424(f, kSealOfSpeed); }
void CSpell_20426::OnHit() {}

// ---- the two sigils of the side

int CSpell_20429::Animate(int f) { return Anim_01351(f, kGuardCharm); }
void CSpell_20429::OnHit() {}
int CSpell_20430::Animate(int f) { return Anim_01350(f, kAttackCharm); }
void CSpell_20430::OnHit() {}
