// The spells of roster character 42, each carrying death: the swirl above one
// target, the bolts across a row, the waves over all opponents and the star of
// rays that leaves the caster's gauge almost empty.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00705 {
namespace {
const BodyAssets kSwirl = {{"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/139.png", "img1/Spell/114.png",
                            "img1/Spell/067.png", "img1/Spell/084.png"},
                           {"bgm2/SE/Spell/00705.wav"}};
const BodyAssets kBolts = {{"img1/Spell/154.png", "img1/Spell/084.png", "img1/Spell/114.png", "img1/Spell/078.png",
                            "img1/Spell/118.png", "img1/Spell/111.png", "img1/Spell/075.png", "img1/Spell/155.png"},
                           {"bgm2/SE/Spell/00706.wav"}};
const BodyAssets kWaves = {{"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/025.png", "img1/Spell/009.png",
                            "img1/Spell/155.png"},
                           {"bgm2/SE/Spell/00707.wav"}};
const BodyAssets kStar = {{"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/154.png", "img1/Spell/254.png",
                           "img1/Spell/164.png", "img2/Spell/318.png"},
                          {"bgm2/SE/Spell/00708.wav"}};
}  // namespace
}  // namespace chara700_00705

using namespace chara700_00705;

int CSpell_00705::Animate(int f) { return Anim_00705(f, kSwirl); }
// The target's gauge falls back to two thirds in a random encounter, to 85
// percent in any other battle, whether the hit landed or not.
void CSpell_00705::OnHit() {
    if (battle == nullptr || battle->targetSlot < 0 || battle->targetSlot >= BATTLE_SLOT_COUNT) return;
    int32_t& g = battle->actionGauge[battle->targetSlot];
    g = battle->kind == BATTLE_KIND_RANDOM ? g * 2 / 3 : g * 17 / 20;
}

// Pictures swell from the left edge at the target's height while bolts cross
// the screen shedding sparks and particles rise. Pictures 0-7: Q1-Q8. Sparks
// 100-999: 1 x, 2 y, 3 speed, 4 direction, 5 scale (thousandths), 6 alpha, 7
// carried speed, 8 carried direction; bolts 0-99: 3 speed, 4 direction, 5
// scale x, 6 scale y (hundredths); rising 1000-1999: 3 rise, 4 scale.
int CSpell_00706::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kBolts)) return ANIM_DONE;
    const int ty = TargetY();
    Add(f <= 59 ? 10 * f : 255 - 12 * (f - 60));
    Rot(*this, -200, ty, 3 + 0.05 * f, 0, imageHandles[1]);
    Reset();
    Add(320 - 12 * f);
    Turned(*this, 70, ty - 60, (0.3 * f + 12) / 2.5, 0.5 * f + 10, 0, imageHandles[2]);
    Reset();
    Add(320 - 6 * f);
    Matrix(*this, 70, ty - 60, 0.8, 2, 12 * f * DEGREE, imageHandles[7]);
    Reset();
    Alpha(f <= 69 ? 255 : 255 - 25 * (f - 70));
    Turned(*this, 50, ty - 60, f <= 9 ? 0.04 * f : 0.4, 1.2, 0, imageHandles[0]);
    Add(f <= 69 ? 64 : 64 - 6 * (f - 70));
    Turned(*this, 50, ty - 60, f <= 9 ? 0.048 * f : 0.48, 1.44, 0, imageHandles[0]);
    Reset();
    DrawCarriedSparks(*this, 100, 999, imageHandles[3]);  // the sparks of 20175 too
    if (f < 40 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 5000;
            r[2] = (ty + 100 - RandomInt(320)) * 100;
            r[3] = 4000;
            r[4] = 0;
            r[5] = 200;
            r[6] = 500;
        }
    }
    DrawSheddingSpears(*this, 0, 99, 5, imageHandles[5], imageHandles[4], 100, 999);  // the spears of 20175 too
    if (f <= 56) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 1000, 1999);
            if (r == nullptr) break;
            r[1] = RandomInt(200) * 100;
            r[2] = (ty + 100 - RandomInt(320)) * 100;
            r[3] = -RandomInt(8 * f + 200) - 100;
            r[4] = RandomInt(35) + 5;
        }
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255 - 4 * r[0]);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, 0, imageHandles[6]);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[3] = r[3] * 100 / 105;
        r[4] = r[4] * 100 / 107;
        if (r[0] >= 50) r[0] = 0;
    }
    if (f <= 19) Flash(140 - 7 * f);
    Reset();
    Shake(*this, f <= 59 ? (60 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00706::OnHit() {}

int CSpell_00707::Animate(int f) { return Anim_00707(f, kWaves); }
// Every slot the waves hit has its gauge pushed back: to three quarters in a
// random encounter, to 92 percent in any other battle.
void CSpell_00707::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (battle->targetFlags[slot] < 1) continue;
        int32_t& g = battle->actionGauge[slot];
        g = battle->kind == BATTLE_KIND_RANDOM ? g * 3 / 4 : g * 92 / 100;
    }
}

// A glow in the middle of the field, the waves of 707, sparkles rising over
// the whole screen, then a star of rays, swelling glows and a violet flash.
// Pictures 0-5: S1-S6. Rays 700-799: 3 speed, 4 direction, 5 scale; sparkles
// 500-699 (thousandths): 3 direction (tenths), 4 speed, 5 scale, 6 angle, 7
// tilt, 8 alpha; glows 1000-1199 (pixels): 3 size, 4, 5 shares, 6 alpha, 7 its
// step, 8 growth, 9 angle.
int CSpell_00708::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 70, 160, 0}, kStar)) return ANIM_DONE;
    Add(550 - 5 * f);
    Turned(*this, 400, 240, f <= 9 ? 0.1 * f : 1, 1, 0, imageHandles[2]);
    Reset();
    if (f >= 50) {
        for (int k = 0; k < 5; k++) {
            Add(800 - 8 * f);
            Turned(*this, 400, 280, 4, 5 - 0.1 * (f - 50), 36 * k * DEGREE, imageHandles[3]);
            Reset();
        }
    }
    if (f == 50) {
        for (int k = 0; k < 10; k++) {
            int32_t* r = Spawn(*this, 700, 799);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 5000;
            r[4] = 36 * k;
            r[5] = 150;
        }
    }
    for (int k = 700; k <= 799; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[5] / 50.0, r[4] * DEGREE, imageHandles[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
    }
    chara700_forms::Waves(*this, f, 0, 1);
    if (f <= 79) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 500, 699);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 1000;
            r[2] = RandomInt(600) * 1000;
            r[3] = 2400 + RandomInt(600);
            r[4] = RandomInt(2400) + 400;
            r[5] = RandomInt(1000) + 400;
            r[6] = RandomInt(3599);
            r[7] = RandomInt(400) - 200;
            r[8] = RandomInt(200) + 255;
        }
    }
    for (int k = 500; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[6] * TENTH, imageHandles[k % 2 == 0 ? 0 : 1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        r[6] = r[7];
        r[8] -= 5;
        if (r[5] < 32) r[0] = 0;
    }
    if (f >= 50 && f <= 88 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = RandomInt(150) + 250;
            r[7] = -8 - RandomInt(10);
            r[8] = RandomInt(20) + 20;
            r[9] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        const double sx = r[3] / 100.0 * r[4] / 100, sy = r[3] / 100.0 * r[5] / 100;
        for (int n = 0; n < 3; n++) Turned(*this, 400, 280, sx, sy, r[9] * DEGREE, imageHandles[5]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
    }
    if (f >= 50 && f <= 89) {
        Add(160 - 4 * (f - 50));
        DrawBox(0, 0, 800, 600, MakeColour(150, 50, 255), 1);
    }
    Reset();
    Shake(*this, f >= 50 && f <= 109 ? (110 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00708::OnHit() {}
