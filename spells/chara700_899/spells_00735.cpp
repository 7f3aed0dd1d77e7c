// The spells of roster character 48: the void blow that may double all
// damage, the dark blow carrying death, the self-buff paid in HP (a body of
// the spells 500-599) and the boost of the whole side.
#include <algorithm>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00735 {
namespace {
const BodyAssets kVoid = {{"img2/Spell/375.png", "img2/Spell/376.png", "img1/Spell/289.png", "img1/Spell/071.png"},
                          {"bgm2/SE/Spell/00735.wav"}};
const BodyAssets kDarkBlow = {{"img1/Spell/106.png", "img1/Spell/057.png", "img1/Spell/274.png", "img1/Spell/026.png",
                               "img1/Spell/032.png"},
                              {"bgm2/SE/Spell/00736.wav"}};
const BodyAssets kRisingRings = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};

// Sparks flying out of a point: words 1 x, 2 y (hundredths), 3 direction, 4
// speed, 5 scale (hundredths), 6 angle, 7 alpha; each within 30 pixels of it.
void SpawnSparks(CSpell& s, int first, int last, int count, int x, int y, int speedRange, int speedBase) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = (x + 30 - RandomInt(60)) * 100;
        r[2] = (y + 30 - RandomInt(60)) * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(speedRange) + speedBase;
        r[5] = RandomInt(50) + 5;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
    }
}
// Drawn additive, slowing by a sixth and fading by 15 a frame; freed when
// faded only where `free` says so.
void DrawSparks(CSpell& s, int first, int last, int handle, bool free) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
        if (free && r[7] < 0) r[0] = 0;
    }
}
}  // namespace
}  // namespace chara700_00735

using namespace chara700_00735;

// Shapes flaring about the field, each throwing out sparks, under a swelling
// void. Shapes 0-99 (pixels): 3, 4 scales (percent), 5 angle, 6 picture, 7
// alpha; sparks 100-599. It never writes the shake.
int CSpell_00735::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, kVoid)) return ANIM_DONE;
    if (f >= 50) {
        Add(255);
        Rot(*this, 400, 300, 2 + 0.8 * (f - 50), 0, imageHandles[3]);
        Reset();
    }
    const int count = f == 10 || f == 25 || f == 30 ? 3 : f == 50 ? 12 : 0;
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(*this, 0, 99);
        if (r == nullptr) break;
        r[1] = RandomInt(800);
        r[2] = RandomInt(600);
        r[3] = RandomInt(f == 50 ? 80 : 40) + 80;
        r[4] = RandomInt(f == 50 ? 80 : 40) + 80;
        r[5] = RandomInt(360);
        r[6] = RandomInt(1);
        r[7] = f == 50 ? 540 : 400;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Turned(*this, r[1], r[2], r[3] / 100.0, r[4] / 100.0, r[5] * DEGREE, imageHandles[r[6]]);
        Reset();
        r[0] += 1;
        r[7] -= 15;
        if (r[0] == 2) SpawnSparks(*this, 100, 599, 12, r[1], r[2], 4800, 1200);
    }
    DrawSparks(*this, 100, 599, imageHandles[2], true);
    if (f >= 10 && f <= 17) Flash(80 - 10 * (f - 10));
    if (f >= 25 && f <= 31) Flash(80 - 10 * (f - 25));
    if (f >= 30 && f <= 37) Flash(80 - 10 * (f - 30));
    if (f >= 50 && f <= 69) Flash(160 - 8 * (f - 50));
    Reset();
    return CloseFrame(*this, f);
}
// With the passive 188 the blow may double every pending damage.
void CSpell_00735::OnHit() {
    if (battle == nullptr) return;
    const int r = RandomInt(99);
    if (r >= 10 * battle->SkillLevel(battle->actorSlot, 188)) return;
    for (int64_t& hp : battle->pendingHp) {
        if (hp > 0) hp *= 2;
    }
}

// Rings gathering at the target with motes closing in, then a burst and
// sparks. Motes 0-99: 1, 2 centre, 3 radius (hundredths), 4 direction, 5 size
// (thousandths), 6 shrink, 7 alpha, 8 alpha at the hit, 9 fade; sparks
// 100-199.
int CSpell_00736::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, kDarkBlow)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY(), cy = ty - 30;
    if (f <= 29) {
        Alpha(20 * f);
        Rot(*this, tx, cy, 1 + 0.01 * f, 4 * f * DEGREE, h[3]);
        Rot(*this, tx, cy, 0.8 + 0.008 * f, 4 * f * DEGREE, h[4]);
        Add(20 * f);
        Rot(*this, tx, cy, 1.2 + 0.01 * f, 4 * f * DEGREE, h[2]);
        Rot(*this, tx, cy, 1.8 + 0.01 * f, -3 * f * DEGREE, h[2]);
    } else {
        Add(20 * f);
        Rot(*this, tx, cy, 1.8, 0, h[2]);
        Rot(*this, tx, cy, 2.8, 0, h[2]);
    }
    Reset();
    // The gathering orbs of 500 and of 630.
    if (f <= 24) SpawnGatheringOrb(*this, 0, 99, tx, ty);
    DrawGatheringOrbs(*this, f, 0, 99, h[1]);
    if (f >= 30) {
        Add(495 - 8 * f);
        Rot(*this, tx, cy, 4.5 + 0.045 * (f - 30), 0, h[0]);
    }
    if (f == 30) SpawnSparks(*this, 100, 199, 80, tx, ty, 4000, 2000);
    DrawSparks(*this, 100, 199, h[1], false);
    if (f >= 30 && f <= 39) Flash(400 - 10 * f);
    Reset();
    Shake(*this, f >= 30 && f <= 49 ? (50 - f) / 2 + 2 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00736::OnHit() {}

int CSpell_00737::Animate(int f) { return Anim_00508(f, kRisingRings); }
// A member pays (75 - 5 level) percent of its current HP, less 5 per level
// of the passive 187; the share never turns into a gain.
void CSpell_00737::OnHit() {
    if (battle == nullptr || battle->actorSlot > 11) return;
    CUnit* u = Caster();
    if (u == nullptr) return;
    int p = 75 - 5 * level;
    const int skill = battle->SkillLevel(battle->actorSlot, 187);
    if (skill > 0) p -= 5 * skill;
    if (p > 0) u->hp -= u->hp * p / 100;
}

int CSpell_00738::Animate(int f) { return Anim_00738(f, chara700_assets::ALLIES_GLOW); }
void CSpell_00738::OnHit() {}

const spell_kit::BodyAssets chara700_assets::ALLIES_GLOW = {
    {"img1/Spell/102.png", "img1/Spell/110.png", "img1/Spell/146.png", "img1/Spell/145.png"}, {"bgm1/SE/Spell/00537.wav"}};
