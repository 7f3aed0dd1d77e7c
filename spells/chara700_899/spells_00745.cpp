// The spells of roster character 50: the two cuts of ice, the dark blow
// that silences and weakens, the storm of changes whose extra effect follows
// the caster's element shift, and the spreading light that grows with four
// companions in the front row.
#include <cmath>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;
using chara700_forms::Mirrored;
using chara700_forms::Play;
using chara700_forms::Result;

namespace chara700_00745 {
namespace {
const BodyAssets kP50Cuts = {{"img3/Spell/383.png", "img3/Spell/384.png", "img1/Spell/158.png", "img1/Spell/012.png",
                           "img1/Spell/266.png", "img1/Spell/062.png", "img1/Spell/106.png"},
                          {"bgm1/SE/Spell/20049.wav", "bgm1/SE/Spell/20008.wav"}};
const BodyAssets kP50DarkBlow = {{"img1/Spell/254.png", "img1/Spell/246.png", "img1/Spell/025.png", "img1/Spell/114.png",
                               "img1/Spell/278.png", "img3/Spell/388.png"},
                              {"bgm2/SE/Spell/00731.wav", "bgm1/SE/Spell/20008.wav", "bgm1/SE/Spell/20049.wav"}};
const BodyAssets kP50Changes = {{"img1/Spell/052.png", "img3/Spell/385.png", "img1/Spell/239.png", "img1/Spell/114.png",
                              "img3/Spell/386.png", "img3/Spell/387.png", "img1/Spell/075.png"},
                             {"bgm3/SE/Spell/00747.wav", "bgm1/SE/Spell/20008.wav"}};
// Slot 2 stays empty: the light's pictures keep their places.
const BodyAssets kP50Light = {{"img2/Spell/325.png", "img1/Spell/009.png", nullptr, "img3/Spell/383.png",
                            "img3/Spell/384.png", "img2/Spell/368.png"},
                           {"bgm1/SE/Spell/00722.wav", "bgm1/SE/Spell/20083.wav", "bgm1/SE/Spell/00711.wav"}};

// 745's pools: rising lights, their trails, the bursts and the slashes.
constexpr int P50_LIGHTS = 0, P50_TRAILS = 100, P50_BURSTS = 1100, P50_SLASHES = 1500;
// 746's pools: sparks and shards.
constexpr int P50_SPARKS = 0, P50_SHARDS = 100;
// 747's pools: columns, changes and their sparks.
constexpr int P50_COLUMNS = 0, P50_CHANGES = 300, P50_CHANGE_SPARKS = 400;
// 748's pools: expanding pictures and the three groups of orbiters.
constexpr int P50_EXPANDING = 0, P50_ORBITERS = 200;

// A trail or burst mote of 745 (the drifting mote's words): speed, heading,
// turn, scale and alpha drawn in that order.
void FillBurst(int32_t* r, int32_t x, int32_t y, int picture) {
    r[1] = x;
    r[2] = y;
    r[3] = RandomInt(1600) + 600;
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = RandomInt(400) + 50;
    r[7] = RandomInt(160) + 200;
    r[8] = picture;
}

// One slash of 745: words 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5
// scale (percent), 6 angle, 7 alpha, 8 picture slot, 9 mirror flag.
void SpawnSlash(CSpell& s, int32_t x, int32_t y, int xSpeed, int angle, int picture, int mirror) {
    int32_t* r = Spawn(s, P50_SLASHES, P50_SLASHES + 99);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
    r[3] = xSpeed;
    r[4] = 0;
    r[5] = 80;
    r[6] = angle;
    r[7] = 500;
    r[8] = picture;
    r[9] = mirror;
}
}  // namespace
}  // namespace chara700_00745

using namespace chara700_00745;

// Two cuts at the target, each with a glow, a burst of motes and a slash,
// under lights rising from below the screen that shed trails. Lights 0-99:
// 1 x, 2 y (hundredths), 3 direction (tenths), 4 speed, 5 scale (percent), 6
// turn; trails 100-1099 and bursts 1100-1499 are drifting motes (8: the
// burst's picture slot).
int CSpell_00745::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kP50Cuts)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f >= 16 && f <= 29) {
        Add(400 - 30 * (f - 16));
        Rot(*this, tx + 40, ty - 20, 3 + 0.16 * (f - 16), 0, h[6]);
        Reset();
    }
    if (f >= 26 && f <= 39) {
        Add(400 - 30 * (f - 26));
        Rot(*this, tx - 70, ty - 80, 3 + 0.16 * (f - 26), 0, h[5]);
        Reset();
    }
    chara700_forms::RisingLights(*this, f, {P50_LIGHTS, P50_TRAILS, P50_TRAILS + 999, 6, 22, false, 6, 120, -80, false}, h[4], h[4]);
    for (int n = 0; n < 40 && (f == 16 || f == 26); n++) {
        int32_t* r = Spawn(*this, P50_BURSTS, P50_BURSTS + 399);
        if (r == nullptr) break;
        if (f == 16) FillBurst(r, (tx + 60) * 100, (ty - 20) * 100, 3);
        else FillBurst(r, (tx - 90) * 100, (ty - 80) * 100, 2);
    }
    for (int k = P50_BURSTS; k <= P50_BURSTS + 399; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, h[r[8]]);
        Reset();
        StepMote(r);
    }
    if (f == 16) SpawnSlash(*this, (tx - 40) * 100, (ty - 20) * 100, 3300, -30, 1, 0);
    if (f == 26) SpawnSlash(*this, (tx + 72) * 100, (ty - 80) * 100, -4400, 0, 0, 1);
    for (int k = P50_SLASHES; k <= P50_SLASHES + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        for (int pass = 0; pass < 2; pass++) {
            Add(pass == 0 ? r[7] : r[7] / 2);
            Mirrored(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, h[r[8]], r[9]);
        }
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[3] = r[3] * 3 / 4;
        r[7] -= 15;
    }
    if (f >= 16 && f <= 25) Flash(120 - 12 * (f - 16));
    if (f >= 26 && f <= 35) Flash(120 - 12 * (f - 26));
    Reset();
    int shake = 0;
    if (f >= 16 && f <= 20) shake = 3 * (21 - f);
    if (f >= 26 && f <= 30) shake = 3 * (31 - f);
    Shake(*this, shake);
    if (f == 1) Play(*this, 1);
    if (f == 16 || f == 26) Play(*this, 0);
    return Result(*this, f);
}
void CSpell_00745::OnHit() {}

// A dark pillar over the target, flattened glows, flying sparks and shards
// from the hit on. Sparks 0-99: 1 x, 2 y (hundredths), 3 direction, 4 speed,
// 5 scale (percent), 6 angle, 7 alpha; shards 100-499: 3 speed, 4 direction
// (tenths), 5 turn, 6 scale (thousandths), 7 alpha, 8 angle.
int CSpell_00746::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 20, 160, 0}, kP50DarkBlow)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f >= 20) {
        Add(400 - 10 * (f - 20));
        Rot(*this, tx, 300, 5 - 0.1 * (f - 20), 1.5707961, h[0]);
        Reset();
        Add(400 - 8 * (f - 20));
        for (int n = 0; n < 3; n++) Turned(*this, tx, ty, 2, 0.6666666666666666, 0, h[2]);
        Reset();
        Add(400 - 10 * (f - 20));
        const double s = 6 + 0.018 * (f - 20);
        Turned(*this, tx, ty, s, s / 3, 0, h[3]);
        Reset();
    }
    if (f == 20) chara700_forms::SpawnBurst(*this, P50_SPARKS, P50_SPARKS + 99, 80, tx, ty);
    chara700_forms::DrawBurst(*this, P50_SPARKS, P50_SPARKS + 99, h[5]);
    for (int n = 0; n < 6 && f >= 20 && f <= 29; n++) {
        int32_t* r = Spawn(*this, P50_SHARDS, P50_SHARDS + 399);
        if (r == nullptr) break;
        r[1] = (tx + 120 - RandomInt(240)) * 100;
        r[2] = (ty + RandomInt(80) - 100) * 100;
        r[3] = RandomInt(2200) + 600;
        r[4] = RandomInt(3599);
        r[5] = 32 - RandomInt(64);
        r[6] = RandomInt(700) + 150;
        r[7] = RandomInt(150) + 150;
        r[8] = RandomInt(359);
    }
    for (int k = P50_SHARDS; k <= P50_SHARDS + 399; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7] / 2);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, h[1]);
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, h[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[7] -= 12;
        if (r[7] < 0) r[0] = 0;
    }
    if (f >= 20 && f <= 31) Flash(120 - 10 * (f - 20));
    Reset();
    Shake(*this, f >= 20 && f <= 31 ? 36 - f : 0);
    if (f == 1) Play(*this, 1);
    if (f == 20) {
        Play(*this, 0);
        Play(*this, 2);
    }
    return Result(*this, f);
}
void CSpell_00746::OnHit() {}

// Light columns across the field and changes bursting about it, each with a
// ring of sparks. Columns 0-299: 1 x, 2 y (hundredths), 3 y speed, 4 width,
// 5 height (thousandths), 6 alpha; changes 300-399 (pixels): 3 picture slot,
// 4 angle; sparks 400-899: 3 direction, 4 speed, 5 scale (percent), 6 angle,
// 7 alpha.
int CSpell_00747::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 24, 160, 0}, kP50Changes)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f <= 36 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, P50_COLUMNS, P50_COLUMNS + 299)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 30000;
            r[3] = 0;
            r[4] = RandomInt(80) + 60;
            r[5] = 10000;
            r[6] = RandomInt(80) + 40;
        }
    }
    chara700_forms::DrawColumns(*this, P50_COLUMNS, P50_COLUMNS + 299, h[6]);
    if (f <= 32 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, P50_CHANGES, P50_CHANGES + 99)) {
            r[1] = RandomInt(600) + 100;
            r[2] = RandomInt(320) + 160;
            r[3] = RandomInt(1) + 4;
            r[4] = RandomInt(359);
        }
    }
    for (int k = P50_CHANGES; k <= P50_CHANGES + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int t = r[0];
        Add(320 - 12 * t);
        Rot(*this, r[1], r[2], 0.5, 0, h[0]);
        Add(320 - 24 * t);
        Rot(*this, r[1], r[2], 2 + 0.05 * t, 0, h[3]);
        Add(320 - 16 * t);
        Turned(*this, r[1], r[2], 4, 3 - 0.15 * t, 1.5707961, h[2]);
        Add(600 - 16 * t);
        Rot(*this, r[1], r[2], 0.5, r[4] * DEGREE, h[r[3]]);
        Reset();
        r[0] += 1;
        if (r[0] != 2) continue;
        for (int n = 0; n < 24; n++) {
            int32_t* p = Spawn(*this, P50_CHANGE_SPARKS, P50_CHANGE_SPARKS + 499);
            if (p == nullptr) break;
            p[1] = r[1] * 100;
            p[2] = r[2] * 100;
            p[3] = RandomInt(359);
            p[4] = RandomInt(2500) + 500;
            p[5] = RandomInt(70) + 5;
            p[6] = RandomInt(359);
            p[7] = RandomInt(200) + 300;
        }
    }
    for (int k = P50_CHANGE_SPARKS; k <= P50_CHANGE_SPARKS + 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, h[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 9;
    }
    int shake = 0;
    if (f >= 1 && f <= 23) shake = 12;
    if (f >= 24 && f <= 35) shake = 36 - f;
    Shake(*this, shake);
    if (f == 1) {
        Play(*this, 0);
        Play(*this, 1);
    }
    return Result(*this, f);
}
void CSpell_00747::OnHit() {}

// Pictures expanding from the middle, the turning centre and three groups of
// twelve lights spiralling out, then a white-out. Expanding 0-199 (pixels): 3
// size, 4 width, 5 height (percent), 6 alpha, 7 its step, 8 growth, 9 angle;
// orbiters 200-235: 1, 2 centre, 3 radius (hundredths), 4 direction (tenths),
// 5 scale (percent), 6 picture slot, 7 alpha, 8 turn sense.
int CSpell_00748::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kP50Light)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f <= 79) {
        if (f % 2 == 0) {
            if (int32_t* r = Spawn(*this, P50_EXPANDING, P50_EXPANDING + 199)) {
                r[1] = 400;
                r[2] = 240;
                r[3] = 0;
                r[4] = RandomInt(90) + 10;
                r[5] = RandomInt(90) + 10;
                r[6] = RandomInt(150) + 250;
                r[7] = -(RandomInt(10) + 8);
                r[8] = RandomInt(20) + f / 2 + 20;
                r[9] = RandomInt(359);
            }
        }
        for (int k = P50_EXPANDING; k <= P50_EXPANDING + 199; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[6]);
            const double size = r[3] / 100.0;
            Turned(*this, 400, 240, size * r[4] / 100, size * r[5] / 100, r[9] * DEGREE, h[5]);
            Reset();
            r[0] += 1;
            r[6] += r[7];
            r[3] += r[8];
        }
        Alpha(2 * f);
        Rot(*this, 400, 240, 0.8 + 0.02 * f, 9 * f * DEGREE, h[0]);
        Add(2 * f);
        Rot(*this, 400, 240, 0.8 + 0.02 * f, 0, h[1]);
        Reset();
        struct Group {
            int first, from, to, radius, scale, picture, sense;
        };
        static constexpr Group kGroups[3] = {
            {0, 0, 40, 12000, 33, 3, 1}, {12, 10, 49, 20000, 50, 4, 2}, {24, 20, 59, 30000, 66, 3, 1}};
        for (const Group& g : kGroups) {
            if (f < g.from || f > g.to || f % 3 != 0) continue;
            int32_t* r = Spawn(*this, P50_ORBITERS + g.first, P50_ORBITERS + g.first + 11);
            if (r == nullptr) continue;
            const int index = RecordIndex(*this, r) - P50_ORBITERS;
            r[1] = 40000;
            r[2] = 24000;
            r[3] = g.radius;
            r[4] = g.sense == 2 ? -300 * index - 900 : 300 * index - 900;
            r[5] = g.scale;
            r[6] = g.picture;
            r[7] = 1;
            r[8] = g.sense;
        }
        for (int k = P50_ORBITERS; k <= P50_ORBITERS + 35; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const int x = (int)(r[1] + std::cos(r[4] * TENTH) * r[3]) / 100;
            const int y = (int)(r[2] + std::sin(r[4] * TENTH) * r[3]) / 100;
            if (r[0] <= 10) {
                Add(255);
                Rot(*this, x, y, 1 - 0.1 * r[0], 0, h[r[6]]);
                Reset();
            }
            Add(r[7]);
            Rot(*this, x, y, r[5] / 100.0, 0, h[r[6]]);
            Reset();
            r[0] += 1;
            if (r[0] > 9) {
                r[3] = r[3] * 101 / 100;
                r[4] += r[8] == 1 ? r[0] : -r[0];
            }
            r[7] += 15;
        }
    }
    if (f >= 70 && f <= 79) Flash(15 * (f - 70));
    if (f >= 80 && f <= 91) Flash(255 - 20 * (f - 80));
    Reset();
    Shake(*this, f <= 79 ? f / 8 : 0);
    if (f == 1) {
        Play(*this, 2);
        Play(*this, 0);
        Play(*this, 1);
    }
    if (f == 10 || f == 20) Play(*this, 1);
    return Result(*this, f);
}
// Each of the characters 30, 16, 31 and 39 in the front row raises the
// damage of a party caster's light by 18 percent.
void CSpell_00748::OnHit() {
    if (battle == nullptr || battle->actorSlot > 11) return;
    int n = 0;
    for (int character : {30, 16, 31, 39}) n += battle->InParty(character) >= 1;
    if (n == 0) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        int64_t& hp = battle->pendingHp[slot];
        if (hp > 0) hp += hp * n * 18 / 100;
    }
}
