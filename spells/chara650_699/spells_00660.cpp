// The spells of roster character 33: the bolt from the sky, the storm
// breathing from the top of the screen, the green gale that strengthens an
// ally and the swift wind that hastens one.
#include "platform/platform.h"
#include "spells/chara650_699/chara650.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_00660 {
namespace {
const BodyAssets kSkyBolt = {{"img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/012.png", "img1/Spell/030.png",
                              "img1/Spell/106.png"},
                             {"bgm1/SE/Spell/00660.wav"}};
const BodyAssets kStorm = {{"img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/030.png", "img1/Spell/012.png",
                            "img1/Spell/304.png"},
                           {"bgm1/SE/Spell/00661.wav"}};
const BodyAssets kGreenGale = {{"img1/Spell/053.png", "img1/Spell/054.png", nullptr, "img1/Spell/300.png",
                                "img1/Spell/301.png"},
                               {"bgm1/SE/Spell/00662.wav"}};
const BodyAssets kSwiftWind = {{"img1/Spell/131.png", "img1/Spell/305.png", "img1/Spell/009.png", "img1/Spell/052.png",
                                "img1/Spell/054.png", "img1/Spell/300.png", "img1/Spell/301.png"},
                               {"bgm1/SE/Spell/00663.wav"}};
}  // namespace
}  // namespace chara650_00660

using namespace chara650_00660;

int CSpell_00660::Animate(int f) { return Anim_00660(f, kSkyBolt); }
void CSpell_00660::OnHit() {}

// A glow at the top of the screen breathes out turning gusts and drops bolts.
int CSpell_00661::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 40, 160, 0}, kStorm)) return ANIM_DONE;
    Add(f < 60 ? 25 * f : 855 - 10 * f);
    Rot(*this, 400, -100, 0.02 * f + 3.6, 0, imageHandles[2]);
    Rot(*this, 400, -100, 0.02 * f + 3.6, 0, imageHandles[3]);
    Reset();
    // Gusts 100-499: 1 x, 2 y (pixels), 3 width (thousandths), 4 length
    // (hundredths), 5 angle (tenths), 6 spin, 7 life.
    if (f < 50) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 100, 499);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = -100;
            r[3] = RandomInt(500) + 330;
            r[4] = RandomInt(500) + 250;
            r[5] = RandomInt(3599);
            r[6] = 16 - RandomInt(32);
            r[7] = 500;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Turned(*this, r[1], r[2], r[3] / 1000.0, r[4] / 100.0, r[5] * TENTH, imageHandles[4]);
        Reset();
        r[0] += 1;
        r[4] = r[4] * 100 / 103;
        r[5] += r[6];
        r[7] -= 10;
        if (r[7] < 1) r[0] = 0;
    }
    // Bolts 0-99: 1 x, 2 y (pixels), 3 scale (hundredths), 4 angle (degrees),
    // 5 alpha, 6 picture slot.
    if (f <= 50) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = RandomInt(200) + 300;
            r[2] = -200;
            r[3] = RandomInt(150) + 150;
            r[4] = RandomInt(120) + 60;
            r[5] = RandomInt(200) + 255;
            r[6] = RandomInt(1);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1], r[2], r[3] / 100.0, r[3] / 250.0, r[4] * DEGREE, imageHandles[r[6]]);
        Reset();
        r[0] += 1;
        r[5] -= 20;
    }
    Shake(*this, f <= 39 ? 15 : f <= 54 ? 55 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00661::OnHit() {}

int CSpell_00662::Animate(int f) { return Anim_00662(f, kGreenGale); }
void CSpell_00662::OnHit() {}

// Turning discs and still glows at the ally, glints, pillars, streaks
// flaring up from it and four rings.
int CSpell_00663::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 24, 160, 0}, kSwiftWind)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    Add(f < 50 ? 10 * f : 840 - 12 * f);
    Matrix(*this, tx, ty, 0.3, 0.1, 4 * f * DEGREE, imageHandles[0]);
    Matrix(*this, tx, ty - 20, 0.45, 0.15, 3 * f * DEGREE, imageHandles[0]);
    Reset();
    Add(f < 60 ? 10 * f : 1440 - 24 * f);
    Matrix(*this, tx, ty, 0.45, 0.15, 0, imageHandles[2]);
    Matrix(*this, tx, ty, 0.45, 0.15, 0, imageHandles[2]);
    Reset();
    if (f <= 30) chara650::SpawnGlint(*this, 1100, 1199, f, 5);
    chara650::DrawGlints(*this, 1100, 1199);
    if (f <= 40 && f % 4 == 0) chara650::SpawnPillar(*this, 100, 199, (tx + 100 - RandomInt(200)) * 100);
    chara650::DrawPillars(*this, 100, 199, imageHandles[3]);
    // Streaks 0-99: 1 x, 2 y (pixels), 3 width, 4 height (thousandths),
    // 5 angle (tenths), 6 alpha.
    if (f >= 5 && f <= 40) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = tx;
            r[2] = ty;
            r[4] = RandomInt(600) + 100;
            r[3] = RandomInt(800) + 200;
            r[5] = -540 - RandomInt(720);
            r[6] = 320;
        }
    }
    // Drawn as the flares of 588.
    DrawNarrowingFlares(*this, 0, 99, imageHandles[1]);
    chara650::StackedRings(*this, f, imageHandles[4], 30, 0.9, 0.3);
    Shake(*this, f <= 35 ? (36 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00663::OnHit() {}
