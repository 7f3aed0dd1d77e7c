// Enemy skills of the corridor guardian's kit, second half: the draining
// light, the old wound, the two storms and the announcement of a great
// spell.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20288 {
namespace {

const BodyAssets kAssets20288 = {{"img1/Spell/100.png", "img1/Spell/264.png", "img1/Spell/190.png",
                                  "img2/Spell/343.png", "img2/Spell/378.png"},
                                 {"bgm1/SE/Spell/00655.wav"}};
const BodyAssets kFireStorm = {{"img1/Spell/180.png", "img1/Spell/053.png", "img1/Spell/180.png",
                                "img1/Spell/186.png", "img2/Spell/320.png"},
                               {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kIceStorm = {{"img1/Spell/184.png", "img1/Spell/057.png", "img1/Spell/184.png",
                               "img1/Spell/183.png", "img2/Spell/321.png"},
                              {"bgm2/SE/Spell/20132.wav"}};

constexpr int kLightX = 400;
constexpr int kLightY = 210;

}  // namespace
}  // namespace skills_20288

using namespace skills_20288;

// ---- the draining light: a great light at (400, 210) with rays, a halo,
// blooms, streaks and a flash

int CSpell_20288::Animate(int f) {
    if (!OpenFrame(*this, f, {128, 64, 160, 0}, kAssets20288)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Rays, records 1000-1199: 1 grow, 2 sx, 3 sy, 4 alpha, 5 step, 6 growth,
    // 7 angle (degrees). Freed once grow reaches 600.
    if (f >= 30 && f < 90) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) {
            r[1] = 0;
            r[2] = 30 + RandomInt(90);
            r[3] = 30 + RandomInt(90);
            r[4] = 200 + RandomInt(100);
            r[5] = -10 - RandomInt(5);
            r[6] = 4 + RandomInt(72);
            r[7] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f >= 61 ? r[4] - (4 * f - 240) : r[4]);
        Turned(*this, kLightX, kLightY, r[1] * (double)r[2] / 10000, r[1] * (double)r[3] / 10000, r[7] * DEGREE,
               img[4]);
        r[0] += 1;
        r[4] += r[5];
        r[1] += r[6];
        if (r[1] >= 600) r[0] = 0;
    }
    // The halo, then the core rising into place.
    if (f >= 30) {
        Add(600 - 6 * (f - 30));
        Rot(*this, kLightX, kLightY, 1.25 + 0.02 * (f - 30), f * 5 * TENTH, img[3]);
        Reset();
    }
    if (f < 30) {
        Add(14 * f);
        Rot(*this, kLightX, 300 - 3 * f, 0.4, 0, img[0]);
    } else {
        Add(450 - 10 * (f - 30));
        Rot(*this, kLightX, kLightY, 0.4, 0, img[0]);
    }
    Reset();
    // Blooms, records 0-99: 1 size (thousandths), 2 growth, 3 alpha,
    // 4 angle (degrees). Never freed.
    if (f >= 30 && f < 70) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 100;
            r[2] = 150 + RandomInt(100);
            r[3] = 300 + RandomInt(160);
            r[4] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[3] / 6 * 2 / 3);
        Rot(*this, kLightX, kLightY, r[1] / 1000.0, r[4] * DEGREE, img[2]);
        Reset();
        r[0] += 1;
        r[1] += r[2];
        r[3] -= 16;
    }
    // Streaks, records 500-799: 1 length (hundredths), 2 angle (tenths),
    // 3 turn, 4 alpha, 5 step. Freed once the alpha is 0 or below.
    if (f > 30 && f < 60) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 500, 799);
            if (r == nullptr) break;
            r[1] = 50 + RandomInt(320);
            r[2] = RandomInt(3599);
            r[3] = 8 - RandomInt(16);
            r[4] = 500;
            r[5] = -12 - RandomInt(6);
        }
    }
    for (int k = 500; k <= 799; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Turned(*this, kLightX, kLightY, r[1] / 100.0, 2.0, r[2] * TENTH, img[1]);
        Reset();
        r[0] += 1;
        r[1] = r[1] * 100 / 104;
        r[2] += r[3];
        r[4] += r[5];
        if (r[4] <= 0) r[0] = 0;
    }
    if (f >= 30 && f < 42) Flash(336 - 8 * f);
    Shake(*this, f >= 30 && f < 80 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}

// Each front-row member keeps half its HP and MP, and gives its raised
// statistics to the caster, whose modifiers stay at 100 or less.
void CSpell_20288::OnHit() {
    CUnit* caster = Caster();
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->units[slot];
        if (m == nullptr) continue;
        m->hp /= 2;
        m->mp /= 2;
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            StateValue& v = m->stateValues[state];
            if (v.value < 1) continue;
            if (caster != nullptr) {
                int32_t& c = caster->stateValues[state].value;
                c += v.value;
                if (c > 100) c = 100;
            }
            v = {0, 0};
        }
    }
}

// ---- the old wound: the two white flashes alone

int CSpell_20289::Animate(int f) { return AnnouncementGlow(*this, f, 30, nullptr); }
void CSpell_20289::OnHit() {}

// ---- the storms: the torrent's explosion

int CSpell_20290::Animate(int f) { return Anim_20132(f, kFireStorm); }
void CSpell_20290::OnHit() {}
int CSpell_20291::Animate(int f) { return Anim_20132(f, kIceStorm); }
void CSpell_20291::OnHit() {}

// ---- the announcement of a great spell

int CSpell_20294::Animate(int f) { return Anim_20284(f); }
void CSpell_20294::OnHit() {}
