// Enemy skills 20161-20171: the peel-off, the five strikes no script
// queues, the space-time warp, the acceleration and the barrier, the power
// of the world-ruling ore and the instant-death attack.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace enemy20150;

namespace skills_20161 {
namespace {

const BodyAssets kAssets20161 = {{"img1/Spell/032.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets kAssets20167 = {{}, {"bgm1/SE/Spell/00515.wav"}};
const BodyAssets kAssets20168 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20169 = {{"img2/Spell/316.png", "img1/Spell/033.png", "img2/Spell/317.png",
                                  "img1/Spell/032.png"},
                                 {"bgm2/SE/Spell/20117.wav"}};
const BodyAssets kAssets20170 = {{"img1/Spell/103.png", "img2/Spell/371.png"},
                                 {"bgm1/SE/Spell/20001.wav", "bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20171 = {{"img1/Spell/114.png", "img1/Spell/084.png", "img1/Spell/027.png"},
                                 {"bgm1/SE/Spell/20042.wav"}};

// The strikes 20162-20166 only darken the screen.
constexpr BodyTiming kDimOnly = {60, 30, 160, 0};

}  // namespace
}  // namespace skills_20161

using namespace skills_20161;

// ---- the peel-off

int CSpell::Anim_20161(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {66, 36, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Rising motes over the whole screen, records 0-199; they never die.
    if (f >= 11 && f <= 39) SpawnSparks(*this, 0, 199, 2, SCREEN_WIDE_SPARKS);
    DrawSparks(*this, 0, 199, img[0]);
    LightPillars(*this, f, 1200, 1499, img[0]);
    if (f <= 9) Flash(10 * f);
    else if (f <= 39) Flash(200 - 7 * (f - 10));
    const int result = CloseFrame(*this, f);
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

int CSpell_20161::Animate(int f) { return Anim_20161(f, kAssets20161); }
void CSpell_20161::OnHit() { StripRaisedStates(*this); }

// ---- the strikes no script queues: the darkening alone

int CSpell_20162::Animate(int f) { return PlainBody(*this, f, kDimOnly, {}); }
void CSpell_20162::OnHit() {}
int CSpell_20163::Animate(int f) { return PlainBody(*this, f, kDimOnly, {}); }
void CSpell_20163::OnHit() {}
int CSpell_20164::Animate(int f) { return PlainBody(*this, f, kDimOnly, {}); }
void CSpell_20164::OnHit() {}
int CSpell_20165::Animate(int f) { return PlainBody(*this, f, kDimOnly, {}); }
void CSpell_20165::OnHit() {}
int CSpell_20166::Animate(int f) { return PlainBody(*this, f, kDimOnly, {}); }
void CSpell_20166::OnHit() {}

// ---- the space-time warp

int CSpell_20167::Animate(int f) { return Anim_20007(f, kAssets20167); }
void CSpell_20167::OnHit() { ShuffleParty(*this); }

// ---- the acceleration and the barrier

// The rising columns and rings of the acceleration.
int CSpell_20168::Animate(int f) { return Anim_00508(f, kAssets20168); }
void CSpell_20168::OnHit() {}

int CSpell_20169::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20169)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    Add(f < 40 ? 12 * f : 255 - 25 * (f - 40));
    Matrix(*this, 400, 360, 0.75, 0.25, 6 * f * DEGREE, img[0]);
    Reset();
    Add(f < 40 ? 4 * f : 160 - 25 * (f - 40));
    Matrix(*this, 400, 360, 9.0, 3.0, 0, img[3]);
    Reset();
    Add(255 - 12 * f);
    Rot(*this, 400, 360, 3.5 + 0.03 * f, 0, img[2]);
    Reset();
    // Rising sparks, wide records 500-999: 1 x, 2 y (hundredths), 3 and 4
    // speeds, 5 scale (hundredths), 6 its change, 7 angle, 8 spin (degrees),
    // 9 alpha, 10 fade. They never die.
    if (f <= 39) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = SpawnWide(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = (300 + RandomInt(200)) * 100;
            r[2] = (340 + RandomInt(40)) * 100;
            r[3] = 0;
            r[4] = -200 - RandomInt(400);
            r[5] = 15 + RandomInt(45);
            r[6] = 0;
            r[7] = RandomInt(359);
            r[8] = 2 + RandomInt(4);
            r[9] = 128 + RandomInt(128);
            r[10] = -6 - RandomInt(3);
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] += r[8];
        r[9] += r[10];
    }
    LightPillars(*this, f, 100, 499, img[3]);
    return CloseFrame(*this, f);
}

void CSpell_20169::OnHit() {}

// ---- the power of the world-ruling ore

// The guarding light of the heavens, with the ore's pictures.
int CSpell_20170::Animate(int f) { return Anim_20130(f, kAssets20170); }
void CSpell_20170::OnHit() {}

// ---- the instant-death attack

// The poison strike's body, with the death blow's pictures.
int CSpell_20171::Animate(int f) { return Anim_20040(f, kAssets20171); }
void CSpell_20171::OnHit() {}
