// Enemy skills 20156-20160: the space compression, the space-time
// distortion that shuffles the party, the hollow maw, the great ore
// summoning and the dark star.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace enemy20150;

namespace skills_20156 {
namespace {

const BodyAssets kAssets20156 = {{nullptr, nullptr, "img2/Spell/329.png", nullptr, "img2/Spell/327.png",
                                  "img1/Spell/031.png"},
                                 {"bgm2/SE/Spell/20156.wav"}};
const BodyAssets kAssets20157 = {{}, {"bgm1/SE/Spell/00515.wav"}};
const BodyAssets kAssets20158 = {{"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png",
                                  "img1/Spell/084.png", "img1/Spell/159.png", "img2/Spell/318.png"},
                                 {"bgm2/SE/Spell/20158.wav"}};
const BodyAssets kAssets20159 = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20160 = {{"img2/Spell/379.png", "img2/Spell/318.png"}, {"bgm2/SE/Spell/20160.wav"}};

// The four ores the great summoning calls, each into its slot when free.
struct Ore {
    int slot, enemyId;
};
const Ore kOres[] = {{12, 9355}, {15, 9356}, {16, 9357}, {14, 9358}};

}  // namespace
}  // namespace skills_20156

using namespace skills_20156;

// ---- the space compression

int CSpell::Anim_20156(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, 70, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Group A, flat turning pictures at the centre, on the even frames.
    if (f <= 60 && f % 2 == 0) {
        for (int n = 0; n < f / 15 + 2; n++) {
            int32_t* r = Spawn(*this, 0, 199);
            if (r == nullptr) break;
            FillFlatTurning(r, 400, 280);
        }
    }
    DrawFlatTurning(*this, f, 0, 199, img[2], true, 1, 0);
    // Group B closes in on the centre, records 1000-1499 (hundredths): 1 x,
    // 2 y, 3 radius, 4 its speed, 5 direction, 6 scale (hundredths), 7 its
    // step, 8 angle, 9 spin (degrees).
    if (f < 55) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(20000) + 30000;
            r[4] = -2000 - RandomInt(1500);
            r[5] = RandomInt(359);
            r[6] = RandomInt(15) + 20;
            r[7] = -1;
            r[8] = RandomInt(359);
            r[9] = RandomInt(8) + 8;
        }
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = (r[1] + StepX(r[3], r[5] * DEGREE)) / 100;
        const int y = (r[2] + StepY(r[3], r[5] * DEGREE)) / 100;
        Add(255);
        Rot(*this, x, y, r[6] / 100.0, r[8] * DEGREE, img[4]);
        Rot(*this, x, y, r[6] / 32.0, r[8] * DEGREE, img[5]);
        r[0] += 1;
        r[3] += r[4];
        r[4] = r[4] * 100 / 108;
        r[6] += r[7];
        r[8] += r[9];
        if (r[6] < 0) r[0] = 0;
    }
    if (f <= 69) Flash(2 * f);
    Reset();
    Shake(*this, f >= 10 && f <= 69 ? (f - 10) / 5 + 1 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20156::Animate(int f) { return Anim_20156(f, kAssets20156); }
void CSpell_20156::OnHit() {}

// ---- the space-time distortion

int CSpell_20157::Animate(int f) { return Anim_20007(f, kAssets20157); }
void CSpell_20157::OnHit() { ShuffleParty(*this); }

// ---- the hollow maw that devours the guilty

int CSpell_20158::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 50, 160, 0}, kAssets20158)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    EyeLayers(*this, f, 0.1, 0.05);
    // Group A, flat turning pictures on the target.
    if (f <= 70) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) FillFlatTurning(r, tx, ty);
    }
    DrawFlatTurning(*this, f, 1000, 1199, img[5], true, 1, 32);
    // Group B spirals in to the target, ever wider and slower as f grows.
    if (f <= 60) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = RandomInt(60000) + 1000 * f + 60000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(4000) + 400;
            r[6] = RandomInt(6) + f / 8 + 106;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    DrawSpiralIn(*this, 0, 99);
    if (f >= 30 && f <= 79) {
        Add(3 * (f - 30));
        DrawBox(0, 0, 800, 600, MakeColour(150, 50, 255), 1);
    }
    Shake(*this, f <= 59 ? f / 2 : f <= 83 ? 84 - f : 0);
    return CloseFrame(*this, f);
}

void CSpell_20158::OnHit() {}

// ---- the great ore summoning

int CSpell_20159::Animate(int f) { return Anim_20007(f, kAssets20159); }
// The ores come into their slots where these are free, keeping the slots'
// gauges.
void CSpell_20159::OnHit() {
    if (battle == nullptr) return;
    for (const Ore& o : kOres) {
        if (battle->At(o.slot) == nullptr) battle->SpawnEnemy(o.slot, o.enemyId, 1);
    }
}

// ---- the dark star

int CSpell_20160::Animate(int f) {
    if (!OpenFrame(*this, f, {84, 50, 160, 0}, kAssets20160)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Group A, flat turning pictures growing from the centre, records
    // 1000-1199 in the words of the flat turning pictures (8: growth).
    if (f <= 59) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = RandomInt(100) + 200;
            r[7] = -RandomInt(5) - 10;
            r[8] = RandomInt(8) + f + 8;
            r[9] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f < 30 ? f * r[6] / 30 : r[6]);
        const double size = r[3] / 100.0;
        Turned(*this, r[1], r[2], size * r[4] / 100, size * r[5] / 100, r[9] * DEGREE, img[1]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] >= 600) r[0] = 0;
    }
    // Group B spirals out from the centre, records 0-99.
    if (f <= 42) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 30000;
            r[3] = RandomInt(100) + 100;
            r[4] = RandomInt(359);
            r[5] = RandomInt(50) + f + 50;
            r[6] = RandomInt(66) + 66;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = SpiralX(r), y = SpiralY(r);
        Alpha(150);
        Rot(*this, x, y, r[5] / 400.0, 0, img[0]);
        Add(255);
        Rot(*this, x, y, r[5] / 600.0, 0, img[0]);
        SetBlendMode(BLEND_NONE, 0);
        StepSpiralOut(r);
    }
    Shake(*this, f <= 59 ? f / 3 : 0);
    return CloseFrame(*this, f);
}

// The caster's ATK, DEF, MAG, MND and SPD modifiers are cleared; their
// auxiliary values and every other state stay.
void CSpell_20160::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    for (int st = STATE_ATK; st <= STATE_SPD; st++) caster->stateValues[st].value = 0;
}
