// Enemy skills 20176-20188: the flurry of blows, the silencing strike, the
// holy prayer, the solar laser, the defensive barrier, the great whirlwind,
// the life activation, the jet-black beam, the half-moon mirror, the
// regeneration of all, the refresh, the dragon's manifestation that
// replaces the enemy side, and the hand of terror.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace enemy20150;

namespace skills_20176 {
namespace {

const BodyAssets kAssets20176 = {{"img3/Spell/410.png", "img3/Spell/411.png"}, {"bgm3/SE/Spell/20176.wav"}};
const BodyAssets kAssets20177 = {{"img1/Spell/062.png", "img1/Spell/039.png", "img1/Spell/057.png"},
                                 {"bgm1/SE/Spell/20042.wav"}};
const BodyAssets kAssets20178 = {{"img1/Spell/053.png", "img1/Spell/043.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20179 = {{"img1/Spell/240.png", "img1/Spell/078.png", "img1/Spell/109.png",
                                  "img1/Spell/146.png", "img1/Spell/102.png"},
                                 {"bgm1/SE/Spell/20049.wav", "bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20180 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20181 = {{nullptr, nullptr, nullptr, "img1/Spell/053.png", "img1/Spell/248.png"},
                                 {"bgm3/SE/Spell/20181.wav"}};
const BodyAssets kGlitter = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20183 = {{nullptr, "img1/Spell/306.png", "img1/Spell/271.png", "img1/Spell/307.png",
                                  "img1/Spell/075.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20184 = {{"img2/Spell/368.png", "img3/Spell/412.png", "img1/Spell/012.png", nullptr,
                                  "img1/Spell/106.png", nullptr, "img1/Spell/261.png", nullptr,
                                  "img3/Spell/413.png"},
                                 {"bgm2/SE/Spell/00726.wav"}};
const BodyAssets kAssets20186 = {{"img1/Spell/032.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets kAssets20187 = {{"img3/Spell/432.png"}, {}};
const BodyAssets kAssets20188 = {{"img1/Spell/114.png", "img1/Spell/084.png", "img1/Spell/027.png"},
                                 {"bgm1/SE/Spell/20042.wav"}};

// The manifestation: the frame on which the enemy side is replaced, the
// battle kind of its first phase and the dragon that comes in.
constexpr int MANIFEST_FRAME = 1040;
constexpr int FIRST_PHASE_KIND = 300;
constexpr int DRAGON = 9435;
constexpr int DRAGON_SLOT = 13;
// Set once the enemy side has been replaced, so a repeated frame cannot
// replace the new dragon too.
constexpr int REPLACED = 99999;

}  // namespace
}  // namespace skills_20176

using namespace skills_20176;

// ---- the flurry of blows

int CSpell_20176::Animate(int f) {
    if (!OpenFrame(*this, f, {64, 24, 160, 0}, kAssets20176)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    Add(f < 30 ? 25 * f : 255 - 15 * (f - 30));
    Rot(*this, tx, ty, 0.6 + 0.025 * f, 0, img[0]);
    Reset();
    // Sparks, records 0-99 (whole pixels): 1 x, 2 y, 3 scale (hundredths),
    // 4 growth, 5 angle, 6 spin (degrees), 7 alpha, 8 phase. They never die.
    if (f < 30 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = tx + 100 - RandomInt(200);
            r[2] = ty + 100 - RandomInt(200);
            if (RandomInt(1) == 1) {
                r[3] = 0;
                r[4] = RandomInt(6) + 6;
            } else {
                r[3] = 100 - RandomInt(66);
                r[4] = -6 - RandomInt(6);
            }
            r[5] = RandomInt(359);
            r[6] = RandomInt(8) + 16;
            if (RandomInt(1) == 1) r[6] = -r[6];
            r[7] = RandomInt(64);
            r[8] = 0;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        if (r[8] == 0) {
            r[7] += 50;
            if (r[7] >= 500) r[8] = 1;
        } else {
            r[7] -= 50;
        }
    }
    Shake(*this, f <= 14 ? f : f <= 29 ? 15 : f <= 39 ? 40 - f : 0);
    return CloseFrame(*this, f);
}

void CSpell_20176::OnHit() {}

// The poison strike's body, with the silencing strike's pictures.
int CSpell_20177::Animate(int f) { return Anim_20040(f, kAssets20177); }
void CSpell_20177::OnHit() {}

// The two drifts of glints of the holy prayer.
int CSpell_20178::Animate(int f) { return Anim_00598(f, kAssets20178); }
void CSpell_20178::OnHit() {}

// ---- the solar laser

int CSpell_20179::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 160, 0}, kAssets20179)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f < 40) SpawnSparks(*this, 1000, 1199, 5, SCREEN_WIDE_SPARKS);
    DrawSparks(*this, 1000, 1199, img[4]);
    if (f <= 39) {
        Add(12 * f);
        Rot(*this, 400, -400, 0.2 * f, 0, img[3]);
        Reset();
    }
    if (f >= 40) {
        Add(640 - 6 * f);
        Turned(*this, 400, 300, 2.0, 66 - (f - 40), 1.5707961, img[0]);
        Add(640 - 6 * f);
        Rot(*this, 400, -70 * 70 * (f - 40), 0.66, 0, img[1]);
        Reset();
    }
    // The burst along the beam: spun motes in records 0-499.
    if (f >= 40 && f <= 59) {
        for (int n = 0; n < 16; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = (520 - RandomInt(240)) * 100;
            r[2] = (70 * (f - 40) + 50 - RandomInt(240)) * 100;
            FillSpunMote(r);
        }
    }
    // The motes of 20093 and of 761.
    DrawSpunMotes(*this, 0, 499, img[2]);
    if (f >= 40 && f <= 59) Flash(300 - 5 * f);
    Reset();
    Shake(*this, f >= 40 && f <= 69 ? (70 - f) / 2 : 0);
    // The gathering sound at the start, the beam's as it fires.
    if (system != nullptr) {
        if (f == 0) system->PlaySe(soundHandles[1]);
        if (f == 40) system->PlaySe(soundHandles[0]);
    }
    return f >= 40 ? ANIM_HIT : ANIM_RUNNING;
}

void CSpell_20179::OnHit() {}

// The rising columns and rings of the defensive barrier.
int CSpell_20180::Animate(int f) { return Anim_00508(f, kAssets20180); }
void CSpell_20180::OnHit() {}

// ---- the great whirlwind

int CSpell::Anim_20181(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {64, 24, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    // Blades sweeping right, records 1000-1199 (hundredths): 1 x, 2 y, 3
    // size, 4 angle, 5 spin (tenths), 6 alpha. They never die.
    if (f <= 30) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 1000, 1199);
            if (r == nullptr) break;
            r[1] = (48 * f - 160 - RandomInt(80)) * 100;
            r[2] = (ty - RandomInt(80)) * 100;
            r[3] = RandomInt(400) + 400;
            r[4] = RandomInt(3599);
            r[5] = RandomInt(60) + 100;
            r[6] = RandomInt(200) + 200;
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 3000.0, r[3] / 1000.0, r[4] * TENTH, img[4]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 105 / 100;
        r[4] += r[5];
        r[6] -= 15;
    }
    if (f <= 24) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = -10000;
            r[2] = (ty + 40 - RandomInt(160)) * 100;
            r[3] = 0;
            r[4] = RandomInt(360) + 120;
            r[5] = RandomInt(80) + 60;
            r[6] = RandomInt(150) + 100;
        }
    }
    DrawStreaks(*this, 0, 99, img[3]);
    if (f >= 20 && f <= 34) Flash(280 - 8 * f);
    Reset();
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20181::Animate(int f) { return Anim_20181(f, kAssets20181); }
void CSpell_20181::OnHit() {}

// The glitter of the life activation.
int CSpell_20182::Animate(int f) { return Anim_20079(f, kGlitter); }
void CSpell_20182::OnHit() {}

// ---- the jet-black beam

int CSpell::Anim_20183(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 24, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    if (f <= 50) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 100, 199);
            if (r == nullptr) break;
            r[1] = -10000;
            r[2] = (ty + 120 - RandomInt(320)) * 100;
            r[3] = 0;
            r[4] = RandomInt(360) + 120;
            r[5] = RandomInt(80) + 60;
            r[6] = RandomInt(100) + 40;
        }
    }
    DrawStreaks(*this, 100, 199, img[4]);
    // Bolts, records 0-99 (hundredths): 1 x, 2 y, 3 reach, 4 bend
    // (degrees), 5 size, 6 direction, 7 turn, 8 x speed. They never die.
    if (f < 37 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 0;
            r[2] = (ty - 40) * 100;
            r[3] = RandomInt(10000) + 2400;
            r[4] = RandomInt(359);
            r[5] = 40;
            r[6] = RandomInt(1);
            r[7] = RandomInt(5) + 2;
            r[8] = RandomInt(800);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = (int)(r[1] + std::cos(r[4] * DEGREE) * r[3] / 3) / 100;
        const int y = (int)(r[2] + std::sin(r[4] * DEGREE) * r[3]) / 100;
        const int a = r[0];
        auto ramp = [a](int step) { return a < 10 ? step * a : 480 - 12 * a; };
        Add(ramp(30));
        Rot(*this, x, y, r[5] / 66.0, 0, img[1]);
        Add(ramp(12));
        Rot(*this, x, y, r[5] / 100.0, 0, img[1]);
        Add(ramp(12));
        Rot(*this, x + 40, y, 0.5, 0, img[2]);
        Add(ramp(8));
        Turned(*this, x + 24, y, 2.0, 6 - 0.1 * a, 0, img[3]);
        Reset();
        r[0] += 1;
        r[1] += r[8];
        r[3] = r[3] * 102 / 100;
        if (r[6] == 1) r[4] -= r[7];
        else r[4] += r[7];
    }
    if (f >= 6 && f <= 15) Flash(180 - 10 * f);
    Reset();
    Shake(*this, f >= 4 && f <= 49 ? 12 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20183::Animate(int f) { return Anim_20183(f, kAssets20183); }
void CSpell_20183::OnHit() {}

// ---- the half-moon mirror

int CSpell_20184::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 60, 160, 1}, kAssets20184)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f < 50) {
        Add(10 * f);
        Rot(*this, 400, 280, 0.4 + 0.04 * f, 0, img[2]);
    } else {
        Add(1000 - 10 * f);
        Rot(*this, 400, 280, 2.4, 0, img[8]);
    }
    Reset();
    if (f >= 50) {
        Add(1200 - 16 * f);
        Rot(*this, 400, 280, 4 + 0.1 * (f - 50), 0, img[4]);
        Reset();
    }
    // Shards thrown from the mirror, records 300-499, drifting motes.
    SpawnMirrorMotes(*this, f, 300, 499);  // as the star of 725 throws them
    DrawMotes(*this, 300, 499, img[1]);
    // The ring, records 0-199 (hundredths): 1 and 2 the centre, 3 radius, 4
    // direction (degrees), 5 scale, 6 radius speed, 7 angle. It expands
    // unseen and shows from frame 50.
    if (f <= 35) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 199);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 0;
            r[4] = RandomInt(360);
            r[5] = RandomInt(400) + 400;
            r[6] = RandomInt(3200) + 1200;
            r[7] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        if (f >= 50) Rot(*this, PolarX(r[1], r[3], r[4] * DEGREE), PolarY(r[2], r[3], r[4] * DEGREE),
                         r[5] / 600.0, r[7] * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        r[3] += r[6];
        r[5] = r[5] * 100 / 104;
        r[6] = r[6] * 100 / 108;
    }
    // Mirror flashes, three additive draws each, until frame 100.
    if (f <= 34 && f % 2 == 0) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 1000, 1199);
            if (r == nullptr) break;
            FillFlatTurning(r, 400, 280);
        }
    }
    if (f < 100) DrawFlatTurning(*this, f, 1000, 1199, img[0], false, 3, 0);
    // Sparkles, records 500-599 (ten words): 3 width (hundredths), 4 angle,
    // 5 spin (tenths), 6 alpha, 7 fade.
    if (f >= 51 && f <= 69) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 500, 599);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = RandomInt(320) + 50;
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -RandomInt(6) - 12;
        }
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, 400, 280, r[3] / 100.0, 2.0, r[4] * TENTH, img[6]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] <= 0) r[0] = 0;
    }
    if (f >= 20 && f <= 49) Flash(3 * (f - 20));
    Reset();
    Shake(*this, f <= 9 ? f : f <= 39 ? 10 : f <= 49 ? 50 - f : f <= 79 ? 80 - f : 0);
    return CloseFrame(*this, f);
}

// Every party member, front and reserve, is left with half its HP.
void CSpell_20184::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 11; slot++) {
        if (CUnit* u = battle->At(slot)) u->hp /= 2;
    }
}

// ---- the regeneration of all

int CSpell_20185::Animate(int f) { return Anim_20079(f, kGlitter); }
// Every enemy regains level percent of its maximum HP.
void CSpell_20185::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        if (CUnit* u = battle->At(slot)) battle->pendingHp[slot] -= u->stats[STAT_MAX_HP] * level / 100;
    }
}

// ---- the refresh

// The peel-off's motes and pillars.
int CSpell_20186::Animate(int f) { return Anim_20161(f, kAssets20186); }
void CSpell_20186::OnHit() { StripRaisedStates(*this); }

// ---- the dragon's manifestation

int CSpell_20187::Animate(int f) {
    if (!OpenFrame(*this, f, {1280, MANIFEST_FRAME, 160, 1}, kAssets20187)) return ANIM_DONE;
    int y = 0;
    bool drawn = true;
    if (f >= 90 && f <= 179) y = -50;
    else if (f >= 180 && f <= 979) y = 130 - f;
    else if (f >= 980 && f < MANIFEST_FRAME) y = -850;
    else drawn = false;
    if (drawn && system != nullptr) {
        Reset();
        system->DrawImageShaken(-50, y, imageHandles[0], 1, 1);
    }
    if (f >= 30 && f <= 44) Flash(150 - 15 * (f - 30));
    if (f >= 45 && f <= 59) Flash(150 - 15 * (f - 45));
    if (f >= 90 && f <= 149) Flash(250 - 4 * (f - 90));
    if (f >= MANIFEST_FRAME && f <= 1159) Flash(250 - 2 * (f - MANIFEST_FRAME));
    Reset();
    int shake = 0;
    if (f >= 180 && f <= 299) shake = (f - 180) / 10 + 1;
    else if (f >= 300 && f <= 859) shake = 15;
    else if (f >= 860 && f <= 979) shake = 13 - (f - 860) / 10;
    Shake(*this, shake);
    // The enemy side gives way to the dragon; the action's end falls on it.
    if (f == MANIFEST_FRAME && animScratch[REPLACED] == 0 && battle != nullptr) {
        animScratch[REPLACED] = 1;
        for (int slot = 12; slot <= 16; slot++) {
            if (battle->units[slot] == nullptr) continue;
            DeleteUnit(battle->units[slot]);
            battle->units[slot] = nullptr;
        }
        if (battle->kind == FIRST_PHASE_KIND) {
            battle->SpawnEnemy(DRAGON_SLOT, DRAGON, 1);
            battle->kind = FIRST_PHASE_KIND + 1;
        }
        battle->actorSlot = DRAGON_SLOT;
    }
    return CloseFrame(*this, f);
}

void CSpell_20187::OnHit() {}

// The poison strike's body, with the hand of terror's pictures.
int CSpell_20188::Animate(int f) { return Anim_20040(f, kAssets20188); }
void CSpell_20188::OnHit() {}
