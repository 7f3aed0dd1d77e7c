// The spells of roster character 55: the four fireballs closing on one
// target, the ring of void lights over the middle of the field, the disc of
// embers whose blow grows on the terrified and the silenced, and the breath
// that turns an ally's modifiers into healing.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00770 {
namespace {
const BodyAssets kP55Fireballs = {{"img1/Spell/271.png", "img1/Spell/070.png", "img3/Spell/426.png"},
                                  {"bgm1/SE/Spell/00710.wav"}};
const BodyAssets kP55Void = {{"img3/Spell/427.png", "img3/Spell/428.png", "img1/Spell/009.png", "img3/Spell/429.png",
                              "img1/Spell/014.png", "img1/Spell/053.png", "img3/Spell/430.png"},
                             {"bgm1/SE/Spell/00545.wav"}};
const BodyAssets kP55Embers = {{"img1/Spell/245.png", "img3/Spell/431.png", "img1/Spell/139.png", "img3/Spell/427.png"},
                               {"bgm3/SE/Spell/00772.wav"}};
const BodyAssets kP55Breath = {{"img1/Spell/033.png"}, {"bgm1/SE/Spell/20029.wav"}};

// 772's pools: sparkles, streaks, their sparks and the embers.
constexpr int P55_SPARKLES = 0, P55_STREAKS = 200, P55_STREAK_SPARKS = 300, P55_EMBERS = 1000;

// A void light's point on its ring: words 1, 2 centre, 3 ring radius
// (hundredths), 4 ring angle.
int32_t RingX(const int32_t* r) { return (int32_t)(r[1] + r[3] * std::cos(r[4] * DEGREE)); }
int32_t RingY(const int32_t* r) { return (int32_t)(r[2] + r[3] * std::sin(r[4] * DEGREE)); }
}  // namespace
}  // namespace chara700_00770

using namespace chara700_00770;

// The fliers' body of 710 with this spell's burst, drawn under the fireballs.
int CSpell_00770::Animate(int f) {
    if (!OpenFrame(*this, f, {78, 36, 160, 1}, kP55Fireballs)) return ANIM_DONE;
    Reset();
    chara700_forms::Fliers(*this, f, true);
    return CloseFrame(*this, f);
}
void CSpell_00770::OnHit() {}

// Lights on rings orbiting the middle of the screen, closing in, then glowing
// and haloed from frame 70, over the centre's glow and seals. Lights (wide
// records 0-199): 1, 2 centre, 3 ring radius, 4 ring angle, 5 orbit radius
// (hundredths), 6 orbit angle, 7 size, 8 spin angle, 9 spin, 10 picture
// slot, 11 ring step, 12 orbit step, 13 orbit divisor, 14 parity, 15 glow
// alpha, 16 its step.
int CSpell_00771::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 74, 160, 1}, kP55Void)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f <= 49) {
        if (int32_t* r = SpawnWide(*this, 0, 199)) {
            const int index = (int)((r - animScratch.Words()) / 20);
            r[1] = 40000;
            r[2] = 27000;
            r[3] = RandomInt(4000) + 10000;
            r[4] = 6 * index;
            r[5] = RandomInt(30000) + 64000;
            r[6] = RandomInt(359);
            r[7] = RandomInt(1000) + 700;
            r[8] = RandomInt(359);
            r[9] = -3 - RandomInt(4);
            r[10] = RandomInt(1);
            r[11] = -3 - RandomInt(5);
            r[12] = 12 - RandomInt(24);
            r[13] = RandomInt(3) + 105;
            r[14] = index % 2;
            r[15] = 500;
            r[16] = -7 - RandomInt(5);
        }
    }
    for (int k = 0; k <= 199; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(RingX(r) + r[5] * std::cos(r[6] * DEGREE));
        const int32_t y = (int32_t)(RingY(r) + r[5] * std::sin(r[6] * DEGREE));
        Add(f < 70 ? 25 * r[0] : 675 - 6 * f);
        Rot(*this, x / 100, y / 100, r[7] / 200.0, r[8] * DEGREE, h[r[10]]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[4] += r[11];
        r[5] = r[5] * 100 / r[13];
        if (r[14] == 1 || r[0] < 24) r[7] = r[7] * 100 / 112;
        r[6] += r[12];
        r[8] += r[9];
    }
    if (f >= 70) {
        for (int k = 0; k <= 199; k++) {
            int32_t* r = WideRecord(*this, k);
            if (r[0] <= 0) continue;
            Add(r[15] / 2);
            Rot(*this, RingX(r) / 100, RingY(r) / 100, r[7] / 100.0, 0, h[5]);
            SetBlendMode(BLEND_NONE, 0);
            r[0] += 1;
            r[7] = r[7] * 100 / 99;
            r[15] += r[16];
        }
        for (int k = 0; k <= 199; k++) {
            int32_t* r = WideRecord(*this, k);
            if (r[0] <= 0) continue;
            Alpha(r[15]);
            Rot(*this, RingX(r) / 100, RingY(r) / 100, r[7] / 160.0, 0, h[4]);
            SetBlendMode(BLEND_NONE, 0);
            r[0] += 1;
            r[15] += r[16];
        }
    }
    Add(f < 70 ? std::min(4 * f, 160) : 300 - 2 * f);
    Rot(*this, 400, 300, 1 + 0.012 * f, 0, h[2]);
    SetBlendMode(BLEND_NONE, 0);
    if (f < 70) {
        Add(std::min(8 * f, 255));
        Rot(*this, 400, 300, 2 * (0.33 + 0.004 * f), 4 * f * DEGREE, h[3]);
    } else {
        Add(810 - 9 * f);
        Rot(*this, 400, 300, 1.22, 280 * DEGREE, h[3]);
        Add(570 - 6 * f);
        Rot(*this, 400, 300, 1.76, 280 * DEGREE, h[3]);
        Add(450 - 3 * f);
        Rot(*this, 400, 300, 3.33, 0, h[6]);
    }
    SetBlendMode(BLEND_NONE, 0);
    if (f >= 50 && f <= 69) Flash(4 * f - 200);
    if (f >= 70 && f <= 79) Flash(1280 - 16 * f);
    Reset();
    int shake = 0;
    if (f <= 9) shake = f / 2;
    else if (f <= 69) shake = 6 - (f - 10) / 10;
    else if (f <= 94) shake = 95 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00771::OnHit() {}

// Discs turning on the target's row, lights rising from below with their
// sparks, embers rising from the discs and sparkles about the target.
// Embers 1000-1499: 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5 size
// (percent), 6 alpha, 7 angle, 8 kind (1: at two thirds of the alpha).
int CSpell_00772::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, kP55Embers)) return ANIM_DONE;
    const int* h = imageHandles;
    const int ty = TargetY();
    const double angle = 3 * f * DEGREE;
    const int outer = f < 50 ? 8 * f : 855 - 12 * f;
    Alpha(outer);
    const double d = 3 + 0.08 * f, e = 1.2 + 0.006 * f;
    Matrix(*this, 400, ty + 24, d, d / 3, angle, h[1]);
    Reset();
    Add(outer);
    Matrix(*this, 400, ty, e, e / 3, angle, h[2]);
    Reset();
    Alpha(f < 30 ? 12 * f : 600 - 10 * f);
    for (int n = 0; n < 2; n++) Matrix(*this, 400, ty - 60, 1.2, 1.2, angle, h[1]);
    Reset();
    chara700_forms::RisingLights(*this, f, {P55_STREAKS, P55_STREAK_SPARKS, 999, 0, 30, true, 12, 200, -190, true}, h[3],
                                 h[3]);
    if (f <= 29) {
        if (int32_t* r = Spawn(*this, P55_EMBERS, P55_EMBERS + 499)) {
            r[1] = 40000;
            r[2] = (ty - 50) * 100;
            r[3] = 200 - RandomInt(400);
            r[4] = -RandomInt(200);
            r[5] = RandomInt(20) + 20;
            r[6] = RandomInt(40);
            r[7] = RandomInt(359);
            r[8] = RandomInt(1) == 1 ? 0 : 1;
        }
    }
    for (int k = P55_EMBERS; k <= P55_EMBERS + 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8] == 0 ? r[6] : r[6] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, h[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[4] -= 16;
        r[6] += r[0] < 20 ? 2 : -2;
    }
    Reset();
    if (f <= 39) SpawnSparks(*this, P55_SPARKLES, P55_SPARKLES + 199, 1, SparksAtTarget(*this, 300, 500));
    DrawSparks(*this, P55_SPARKLES, P55_SPARKLES + 199, h[3]);
    Shake(*this, f <= 49 ? 10 : 0);
    return CloseFrame(*this, f);
}
// Each terrified target takes half as much again, and each silenced one half
// as much again on top.
void CSpell_00772::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        int64_t& hp = battle->pendingHp[slot];
        const CUnit* u = battle->units[slot];
        if (hp <= 0 || u == nullptr) continue;
        if (u->stateValues[STATE_TERROR].value >= 1) hp += hp * 50 / 100;
        if (u->stateValues[STATE_SILENCE].value >= 1) hp += hp * 50 / 100;
    }
}

int CSpell_00773::Animate(int f) { return Anim_00633(f, kP55Breath); }
// The ally's ailments end, and each of its modifiers, raised or lowered,
// heals half its percent of the maximum HP while it is wounded and is then
// cleared.
void CSpell_00773::OnHit() {
    if (battle == nullptr || battle->targetSlot < 0 || battle->targetSlot >= BATTLE_SLOT_COUNT) return;
    CUnit* u = battle->units[battle->targetSlot];
    if (u == nullptr) return;
    for (int state = STATE_POISON; state <= STATE_DEATH; state++) {
        if (u->stateValues[state].value > 0) u->stateValues[state].value = 0;
    }
    const int64_t maxHp = u->stats[STAT_MAX_HP];
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        const int32_t v = u->stateValues[state].value;
        if (v == 0) continue;
        if (u->hp < maxHp) u->hp = std::min(u->hp + maxHp * (v < 0 ? -(int64_t)v : v) / 2 / 100, maxHp);
        u->stateValues[state].value = 0;
    }
}
