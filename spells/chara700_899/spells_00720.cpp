// The spells of roster character 45: the comet that quickens its caster, the
// eight strikes about one target, the blast and whirls over all opponents,
// the pillar over one target and the orbiters that share the caster's raised
// modifiers with an ally.
#include <algorithm>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00720 {
namespace {
const BodyAssets kComet = {{"img1/Spell/073.png", "img1/Spell/280.png", "img1/Spell/009.png", "img1/Spell/185.png",
                            "img1/Spell/005.png"},
                           {"bgm1/SE/Spell/00720.wav"}};
const BodyAssets kStrikes = {{"img1/Spell/142.png", "img1/Spell/073.png", "img1/Spell/005.png", "img1/Spell/063.png",
                              "img1/Spell/012.png", "img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/012.png"},
                             {"bgm2/SE/Spell/00721.wav"}};
const BodyAssets kBlast = {{"img1/Spell/281.png", "img1/Spell/271.png", "img1/Spell/071.png"}, {"bgm1/SE/Spell/00722.wav"}};
const BodyAssets kPillar = {{"img2/Spell/338.png", "img1/Spell/052.png", "img1/Spell/009.png", "img1/Spell/005.png",
                             "img1/Spell/043.png"},
                            {"bgm2/SE/Spell/00723.wav"}};
const BodyAssets kOrbiters = {{"img1/Spell/268.png"}, {"bgm1/SE/Spell/00724.wav"}};

// Words of the work area apart from the pools.
constexpr int COMET_X = 99000, COMET_Y = 99001, STRIKES = 99002, BLAST = 99003;

// The rays of 720 and 721: flattened shards growing long and thin.
const ShardNumbers kRays720 = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200};
const ShardNumbers kRays721 = {60, 500, 2, 10, 300, 1200, 20, 30, 0, 180, 320, 160};
const ShardPool kRayPool720 = {300, 399, 14, 1, 1000.0, 1};
const ShardPool kRayPool721 = {640, 1089, 14, 1, 1000.0, 100};
}  // namespace
}  // namespace chara700_00720

using namespace chara700_00720;

// A comet falls at 24 degrees onto the target through a ring and a wave, rays
// and a burst where it lands. Burst 0-299: 1 x, 2 y (hundredths), 3
// direction, 4 speed, 5 size (hundredths), 6 angle, 7 alpha; rays 300-399.
int CSpell_00720::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, kComet)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const double fall = 24 * DEGREE;
    if (f == 1) {
        animScratch[COMET_X] = 100 * tx - (int32_t)(80000 * std::cos(fall));
        animScratch[COMET_Y] = 100 * ty - 4000 - (int32_t)(80000 * std::sin(fall));
    }
    if (f == 18) {
        for (int n = 0; n < 80; n++) {
            int32_t* r = Spawn(*this, 0, 299);
            if (r == nullptr) break;
            r[1] = (tx + 30 - RandomInt(60)) * 100;
            r[2] = (ty + 30 - RandomInt(60)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(2500) + 500;
            r[5] = RandomInt(50) + 5;
            r[6] = RandomInt(359);
            r[7] = RandomInt(200) + 300;
        }
    }
    for (int k = 0; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, imageHandles[3]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 15;
    }
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        for (int n = 0; n < 4; n++) Rot(*this, tx, ty - 40, 0.4 + 0.005 * f, 0, imageHandles[2]);
    }
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, kRays720, kRayPool720);
    DrawShards(*this, imageHandles[0], kRayPool720);
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, animScratch[COMET_X] / 100, animScratch[COMET_Y] / 100, 1.6, 1, fall, imageHandles[1]);
        animScratch[COMET_X] += (int32_t)(12000 * std::cos(fall));
        animScratch[COMET_Y] += (int32_t)(12000 * std::sin(fall));
    }
    if (f >= 10) {
        Add(500 - 10 * f);
        const double s = 3.2 + 0.03 * (f - 10);
        Turned(*this, tx - 40, ty - 70, s, s / 3, -66 * DEGREE, imageHandles[4]);
    }
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    Reset();
    Shake(*this, f >= 10 && f <= 34 ? 2 * (35 - f) : 0);
    return CloseFrame(*this, f);
}
// The comet quickens its caster.
void CSpell_00720::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[STATE_SPD].value = std::min(u->stateValues[STATE_SPD].value + 2 * level + 14, 100);
}

// Eight strikes about the target under a halo and a wave, each a bolt, a ring
// and rays, then shards and sparks. Shards 0-99 (pixels): 3 size, 4 angle, 5
// alpha, 6 picture; sparks 100-599 (trailing motes); bolts 600-619: 1 x, 2 y
// (hundredths), 3 width, 4 its change, 5 direction, 6 speed; rings 620-639: 3
// size, 4 angle, 5 spin, 6 alpha; rays 640-1089.
int CSpell_00721::Animate(int f) {
    if (!OpenFrame(*this, f, {96, 50, 160, 1}, kStrikes)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    Add(f < 60 ? 6 * f : 900 - 10 * f);
    Rot(*this, tx, ty - 40, 1, 0, h[7]);
    if (f == 55) {
        for (int n = 0; n < 50; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = tx;
            r[2] = ty - 30;
            r[3] = RandomInt(250) + 150;
            r[4] = RandomInt(359);
            r[5] = RandomInt(255) + 255;
            r[6] = RandomInt(1) == 0 ? 5 : 6;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1], r[2], r[3] / 100.0, r[3] / 250.0, r[4] * DEGREE, h[r[6]]);
        r[0] += 1;
        r[5] -= 16;
    }
    if (f >= 55 && f <= 64) {
        for (int n = 0; n < 15; n++) {
            int32_t* r = Spawn(*this, 100, 599);
            if (r == nullptr) break;
            r[1] = (tx + 240 - RandomInt(480)) * 100;
            r[2] = (ty + 200 - RandomInt(480)) * 100;
            FillTrailingMote(r);
            r[7] = 0;
        }
    }
    DrawTrailingMotes(*this, 100, 599, h[4], 1000.0, 10);
    if (f < 60) Add(255 - 2 * f);
    else Add(555 - 5 * f);
    Rot(*this, tx, ty - 40, f < 60 ? 4.5 : 5.6 + 0.08 * (f - 60), 0, h[2]);
    Reset();
    if (f < 60 && f % 4 == 0 && animScratch[STRIKES] < 8) {
        animScratch[STRIKES] += 1;
        const int32_t x = tx * 100 + 12000 - RandomInt(24000);
        const int32_t y = ty * 100 + 12000 - RandomInt(24000);
        if (int32_t* r = Spawn(*this, 600, 619)) {
            r[1] = x;
            r[2] = y;
            r[3] = 2400;
            r[4] = -30;
            r[5] = RandomInt(359);
            r[6] = 20000;
        }
        if (int32_t* r = Spawn(*this, 620, 639)) {
            r[1] = x;
            r[2] = y - 4000;
            r[3] = 66;
            r[4] = 0;
            r[5] = 5;
            r[6] = 140;
        }
        SpawnShards(*this, 30, x, y - 4000, kRays721, kRayPool721);
    }
    for (int k = 600; k <= 619; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Turned(*this, r[1] / 100, r[2] / 100, 2, r[3] / 1000.0, r[5] * DEGREE, h[0]);
        Turned(*this, r[1] / 100, r[2] / 100, 2, r[3] / 1000.0, r[5] * DEGREE, h[0]);
        r[0] += 1;
        r[1] += StepX(r[6], r[5] * DEGREE);
        r[2] += StepY(r[6], r[5] * DEGREE);
        r[3] += r[4];
    }
    for (int k = 620; k <= 639; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, 0.66, r[4] * DEGREE, h[3]);
        r[0] += 1;
        r[4] += r[5];
        r[6] -= 4;
    }
    DrawShards(*this, h[1], kRayPool721);
    if (f >= 55 && f <= 64) Flash(780 - 12 * f);
    Reset();
    int shake = 0;
    if (f <= 29) shake = 20;
    else if (f <= 49) shake = 50 - f;
    else if (f >= 55 && f <= 64) shake = 2 * f - 90;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00721::OnHit() {}

// A blast swelling from the middle of the screen in whole steps, four whirls
// and sparks spreading wider each frame. Whirls 0-99: 1 x, 2 y (pixels), 3
// size (hundredths), 4 angle, 5 spin (tenths); sparks 100-599 (trailing motes).
// It never shakes.
int CSpell_00722::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 200, 1}, kBlast)) return ANIM_DONE;
    int32_t& blast = animScratch[BLAST];
    if (f == 1) blast = 500;
    if (f >= 1) {
        Add(255);
        Rot(*this, 400, 300, (double)(blast / 1000), 0, imageHandles[2]);
        blast = blast * 112 / 100;
    }
    if (f == 0) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 300;
            r[3] = RandomInt(150) + 100;
            r[4] = RandomInt(3600);
            r[5] = RandomInt(24) + 6;
            if (RandomInt(1) == 1) r[5] = -r[5];
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1], r[2], r[3] / 100.0, r[4] * TENTH, imageHandles[0]);
        r[0] += 1;
        r[3] = r[3] * 101 / 100;
        r[4] += r[5];
    }
    if (f <= 39) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 100, 599);
            if (r == nullptr) break;
            r[1] = (400 + 16 * f - RandomInt(32 * f)) * 100;
            r[2] = (300 + 16 * f - RandomInt(32 * f)) * 100;
            r[3] = RandomInt(3600) + 1200;
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = RandomInt(400) + 24;
            r[7] = RandomInt(120) + 200;
        }
    }
    DrawTrailingMotes(*this, 100, 599, imageHandles[1], 1000.0, -5);
    Reset();
    return CloseFrame(*this, f);
}
void CSpell_00722::OnHit() {}

int CSpell_00723::Animate(int f) { return Anim_00723(f, kPillar); }
void CSpell_00723::OnHit() {}

int CSpell_00724::Animate(int f) { return Anim_00724(f, kOrbiters); }
// The ally takes a share of each of the caster's raised modifiers.
void CSpell_00724::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr || battle == nullptr || battle->targetSlot < 0 || battle->targetSlot >= BATTLE_SLOT_COUNT) return;
    CUnit* target = battle->units[battle->targetSlot];
    if (target == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        const int v = caster->stateValues[state].value;
        if (v < 1) continue;
        int32_t& t = target->stateValues[state].value;
        t = std::min(t + (4 * level + 36) * v / 100, 100);
    }
}
