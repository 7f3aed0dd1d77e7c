// The spells of roster character 51, built on the dish count: the flashing
// cut whose shards fly back through the target, the dark blow of impact
// columns under five flat rings, the whirling wind at the middle of the
// field and the falling fireball that spreads its flames.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00750 {
namespace {
const BodyAssets kP51Cut = {{"img3/Spell/415.png", "img3/Spell/406.png", "img1/Spell/063.png", "img1/Spell/304.png",
                          "img3/Spell/412.png"},
                         {"bgm3/SE/Spell/00750.wav"}};
const BodyAssets kP51Impact = {{"img1/Spell/024.png", "img1/Spell/025.png", "img1/Spell/114.png", "img1/Spell/307.png"},
                            {"bgm3/SE/Spell/00751.wav"}};
const BodyAssets kP51Whirl = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                            "img3/Spell/415.png", "img1/Spell/218.png", "img1/Spell/039.png", "img1/Spell/017.png",
                            "img1/Spell/033.png", "img1/Spell/217.png"},
                           {"bgm3/SE/Spell/00752.wav"}};
const BodyAssets kP51Fireball = {{"img1/Spell/016.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                               "img1/Spell/207.png", "img1/Spell/020.png", "img1/Spell/046.png", "img1/Spell/311.png"},
                              {"bgm3/SE/Spell/00753.wav"}};

// 750's pools: the eight shards and the burst.
constexpr int P51_SHARDS = 0, P51_BURST = 1000;
// 751's pools and work words: the bright points, their sparks, the impact
// columns; the ring alpha and the five ring sizes.
constexpr int P51_POINTS = 0, P51_POINT_SPARKS = 100, P51_IMPACTS = 1000;
constexpr int P51_RING_ALPHA = 99000, P51_RING_SIZES = 99001;
// 752's pools and work word: orbiting lights, pulsing shapes, trails, rising
// sparks, halos; the column's width.
constexpr int P51_LIGHTS = 0, P51_SHAPES = 100, P51_TRAILS = 200, P51_RISING = 1000, P51_HALOS = 1200;
constexpr int P51_COLUMN_WIDTH = 99000;
// 753's pools: the fireball, the sparks, embers and the flame columns (the
// flames are the thrown flames' 100-499).
constexpr int P51_BALL = 0, P51_BALL_SPARKS = 500, P51_EMBERS = 1000, P51_FLAME_COLUMNS = 1500;

// The hit of 750, 751 and 752: a party caster with the passive 352 gains a
// dish up to the passive's level; an enemy gains two of its own up to ten.
void RaiseDishCount(CSpell& s) {
    if (s.battle == nullptr) return;
    const int slot = s.battle->actorSlot;
    CUnit* u = s.Caster();
    if (u == nullptr) return;
    const int level = s.battle->SkillLevel(slot, 352);
    if (level >= 1) {
        int32_t& count = u->stateValues[chara700_states::DISH_COUNT].value;
        if (count < level) count += 1;
    } else if (slot >= 12) {
        int32_t& count = u->stateValues[chara700_states::ENEMY_DISH_COUNT].value;
        if (count < 10) count += 2;
    }
}

// Sparks of the fireball (H, K): words 1 x, 2 y, 3 direction, 4 speed, 5
// scale, 6 alpha, which also turns the picture; freed once the alpha is out.
void DrawBallSparks(CSpell& s, int first, int last, int handle, int shrink) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[6] * 0.1 * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 115;
        r[5] = r[5] * 100 / shrink;
        r[6] -= 6;
        if (r[6] < 0) r[0] = 0;
    }
}
}  // namespace
}  // namespace chara700_00750

using namespace chara700_00750;

// Eight shards fly out of the target, stop and rush back through it, then a
// burst at the hit. Shards 0-99: 1 x, 2 y (hundredths), 3 speed, 4
// direction, 5 tilt, 6 scale (percent); burst 1000-1099: 3 direction, 4
// speed, 5 scale (percent), 6 angle, 7 alpha.
int CSpell_00750::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 35, 160, 0}, kP51Cut)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    Add(200 - 10 * f);
    Rot(*this, tx, ty, 1.5, 8 * f * DEGREE, h[2]);
    Reset();
    if (f >= 25 && f <= 34) {
        Add(255);
        for (int n = 0; n < 2; n++) Rot(*this, tx, ty, 10 - (f - 25), 0, h[1]);
        Reset();
    }
    for (int n = 0; n < 120 && f == 35; n++) {
        int32_t* r = Spawn(*this, P51_BURST, P51_BURST + 99);
        if (r == nullptr) break;
        r[1] = tx * 100;
        r[2] = ty * 100;
        r[3] = RandomInt(359);
        r[4] = RandomInt(9600) + 1200;
        r[5] = RandomInt(50) + 2;
        r[6] = RandomInt(359);
        r[7] = RandomInt(200) + 300;
    }
    for (int k = P51_BURST; k <= P51_BURST + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, h[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 125;
        r[7] -= 15;
    }
    if (f <= 7) {
        if (int32_t* r = Spawn(*this, P51_SHARDS, P51_SHARDS + 99)) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = RandomInt(6000) + 3000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(50) - 25;
            r[6] = RandomInt(40) + 60;
        }
    }
    for (int k = P51_SHARDS; k <= P51_SHARDS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (f >= 25) {
            Add(25 * (f - 25) - 50);
            Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[4] + 180) * DEGREE, h[3]);
            Reset();
        }
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, r[5] * DEGREE, h[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        if (f <= 24) {
            r[3] = r[3] * 100 / 125;
        } else if (f == 25) {
            r[3] = 0;
            r[4] += 180;
        } else {
            r[3] += (f - 25) * (f - 25) * 100 / 8;
            r[6] += 6;
        }
    }
    if (f >= 35 && f <= 44) Flash(110 - 11 * (f - 35));
    Reset();
    Shake(*this, f >= 35 && f <= 49 ? 2 * (50 - f) : 0);
    return CloseFrame(*this, f);
}
void CSpell_00750::OnHit() { RaiseDishCount(*this); }

// A glow falling from above, five flat rings widening at the target, eight
// bright points on an ellipse shedding sparks, and impact columns at the
// hit. Points 0-99 (hundredths); sparks 100-999: 3 y speed, 4 size
// (thousandths), 5 life; impacts 1000-1099 (pixels).
int CSpell_00751::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 40, 190, 0}, kP51Impact)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    int32_t& ringAlpha = animScratch[P51_RING_ALPHA];
    int32_t* sizes = &animScratch[P51_RING_SIZES];
    if (f == 0) {
        ringAlpha = 100;
        for (int k = 0; k < 5; k++) sizes[k] = 16;
    }
    if (f <= 29) {
        Add(10 * f);
        Rot(*this, tx, -100, 2 + 0.066 * f, 0, h[1]);
        Reset();
    }
    for (int k = 1; k <= 5; k++) {
        int32_t& size = sizes[k - 1];
        Add(ringAlpha * 50 * k / 100);
        Matrix(*this, tx, ty + 30, size / 100.0, size / 300.0, (6 - k) * f * DEGREE, h[0]);
        static constexpr int kUntil[5] = {10, 20, 30, 40, 50};
        if (f >= kUntil[k - 1]) continue;
        switch (k) {
        case 1: size += 7 * (10 - f) / 4; break;
        case 2: size += 14 * (20 - f) / 20; break;
        case 3: size += 2 * (30 - f) / 5; break;
        case 4: size += 3 * (40 - f) / 10; break;
        default: size += (50 - f) / 4; break;
        }
    }
    Reset();
    if (f >= 50) ringAlpha -= 4;
    if (f <= 30 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, P51_POINTS, P51_POINTS + 99)) {
            const double a = (45 * (RecordIndex(*this, r) - P51_POINTS) - 90) * DEGREE;
            r[1] = (int32_t)(tx * 100 + 18000 * std::cos(a));
            r[2] = (int32_t)(ty * 100 - 1000 + 6000 * std::sin(a));
            r[3] = 150;
        }
    }
    for (int k = P51_POINTS; k <= P51_POINTS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, 0.15, 0, h[1]);
        Reset();
        r[0] += 1;
        if (int32_t* p = Spawn(*this, P51_POINT_SPARKS, P51_POINT_SPARKS + 899)) {
            p[1] = r[1] + 1600 - RandomInt(3200);
            p[2] = r[2] + 2000 - RandomInt(6000);
            p[3] = RandomInt(240) - 240;
            p[4] = RandomInt(70) + 30;
            if (f >= 40) p[4] = (280 - 2 * f) * p[4] / 100;
            p[5] = RandomInt(100) + 100;
        }
    }
    // Rising as the motes of the curses and of 20412 rise.
    DrawRisingMotes(*this, P51_POINT_SPARKS, P51_POINT_SPARKS + 899, h[1], 1000.0);
    if (f >= 30 && f <= 35) {
        if (int32_t* r = Spawn(*this, P51_IMPACTS, P51_IMPACTS + 99)) {
            r[1] = tx + RandomInt(300) - 150;
            r[2] = ty + RandomInt(80) - 40;
        }
    }
    for (int k = P51_IMPACTS; k <= P51_IMPACTS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int n = r[0];
        Add(88);
        Matrix(*this, r[1], r[2], 2.1 * n, 0.7 * n, 0, h[2]);
        chara700_forms::FlameColumn(*this, r[1], r[2], n, h[2], h[3]);
        r[0] += 1;
    }
    if (f >= 30 && f <= 39) Flash(120 - 12 * (f - 30));
    Reset();
    Shake(*this, f >= 30 && f <= 44 ? 3 * (15 - (f - 30)) : 0);
    return CloseFrame(*this, f);
}
void CSpell_00751::OnHit() { RaiseDishCount(*this); }

// A narrowing column and a glow at the middle, pulsing flat shapes, rising
// sparks, spinning halos and three rising rings of four lights with their
// trails. Lights 0-99: 1, 2 centre, 3 radius (hundredths), 4 phase (tenths),
// 5 size (percent), 6 turn sense, 7 drift; shapes 100-199: 1 scale
// (thousandths), 2 growth, 3 phase, 4 timer, 5 picture slot, 6 alpha; halos
// 1200-1499: 3 scale (percent), 4 angle (tenths), 5 spin, 6 alpha.
int CSpell_00752::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 160, 0}, kP51Whirl)) return ANIM_DONE;
    const int* h = imageHandles;
    int32_t& width = animScratch[P51_COLUMN_WIDTH];
    if (f == 0) width = 4000;
    const int fade = f < 80 ? 20 * f : 240 - 12 * (f - 80);
    Add(fade);
    Turned(*this, 400, 300, width / 1000.0, 2, 0, h[5]);
    Reset();
    width = width * 100 / 108;
    if (width < 80) width = 80;
    Add(f < 64 ? 2 * f : 128);
    Turned(*this, 400, 280, 1.2 + 0.02 * f, 1.2 + 0.02 * f, 0, h[6]);
    Reset();
    if (f <= 50) {
        if (int32_t* r = Spawn(*this, P51_SHAPES, P51_SHAPES + 99)) {
            r[1] = RandomInt(160) + 160;
            r[2] = RandomInt(72) + 24;
            r[3] = 1;
            r[4] = RandomInt(20) + 10;
            r[5] = RandomInt(3);
            r[6] = RandomInt(160) + 200;
        }
    }
    for (int k = P51_SHAPES; k <= P51_SHAPES + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Matrix(*this, 400, 320, r[1] / 1000.0, r[1] / 3000.0, 0, h[r[5]]);
        Reset();
        r[0] += 1;
        int64_t scale = r[1];
        scale = r[3] == 1 ? (r[2] + 1000) * scale / 1000 : scale * 1000 / (r[2] + 1000);
        r[1] = (int32_t)(scale * 1012 / 1000);
        r[4] -= 1;
        if (r[4] < 1) {
            r[3] = 1 - r[3];
            r[4] = r[3] == 0 ? RandomInt(10) + 5 : RandomInt(20) + 10;
        }
        r[6] -= 6;
    }
    if (f <= 69) SpawnSparks(*this, P51_RISING, P51_RISING + 199, 1, {330, 140, 180, 200, 2400, 2400, 1000, 1500});
    DrawSparks(*this, P51_RISING, P51_RISING + 199, h[8], 104);
    if (f < 60 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, P51_HALOS, P51_HALOS + 299)) {
            r[1] = 40000;
            r[2] = 32000;
            r[3] = RandomInt(100) + 100;
            r[4] = RandomInt(3599);
            r[5] = -RandomInt(40) - 40;
            r[6] = RandomInt(200) + 200;
        }
    }
    for (int k = P51_HALOS; k <= P51_HALOS + 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[3] / 300.0, r[4] * TENTH, h[9]);
        Reset();
        r[0] += 1;
        r[3] += 8;
        r[4] += r[5];
        r[6] -= 10;
    }
    struct Ring {
        int frame, y, radius, size, sense, drift;
    };
    static constexpr Ring kRings[3] = {
        {0, 32000, 9000, 66, 0, -100}, {18, 28000, 15000, 88, 1, -200}, {36, 24000, 21000, 110, 0, -300}};
    for (const Ring& ring : kRings) {
        for (int n = 0; n < 4 && f == ring.frame; n++) {
            int32_t* r = Spawn(*this, P51_LIGHTS, P51_LIGHTS + 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = ring.y;
            r[3] = ring.radius;
            r[4] = 900 * n;
            r[5] = ring.size;
            r[6] = ring.sense;
            r[7] = ring.drift;
        }
    }
    for (int k = P51_LIGHTS; k <= P51_LIGHTS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(r[1] + std::cos(r[4] * TENTH) * r[3]);
        const int32_t y = (int32_t)(r[2] + std::sin(r[4] * TENTH) * r[3] / 3);
        Alpha(f < 80 ? 8 * f : 240 - 12 * (f - 80));
        Rot(*this, x / 100, y / 100, r[5] / 100.0, 0, h[4]);
        Reset();
        r[0] += 1;
        r[3] += 100;
        r[2] += r[7];
        const int turn = std::min(2 * f + 8, 120);
        r[4] += r[6] == 1 ? -turn : turn;
        if (r[0] % 2 != 0 || f > 79) continue;
        if (int32_t* t = Spawn(*this, P51_TRAILS, P51_TRAILS + 799)) {
            t[1] = x;
            t[2] = y;
            t[3] = f + RandomInt(3600) + 1200;
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            t[6] = RandomInt(120) + 40;
            t[7] = RandomInt(120) + 200;
        }
    }
    DrawTrailingMotes(*this, P51_TRAILS, P51_TRAILS + 799, h[7], 1000.0, f >= 80 ? -15 : -10);
    int shake = 0;
    if (f <= 9) shake = 2 * f;
    else if (f <= 89) shake = 20 - f / 5;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00752::OnHit() { RaiseDishCount(*this); }

// The fireball falls on the middle of the screen shedding flames, sparks and
// embers, then flame columns spread sideways over a glow on the floor. Ball
// 0-99: 1 x, 2 y (hundredths), 3 speed, 4 direction (tenths), 5 turn, 6 size
// (percent), 7 its change; flames 100-499: 3 direction, 4 speed, 5 scale
// (thousandths), 6 angle (tenths), 7 spin, 8 alpha; columns 1500-1599
// (pixels).
int CSpell_00753::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 12, 160, 0}, kP51Fireball)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f == 0) {
        if (int32_t* r = Spawn(*this, P51_BALL, P51_BALL + 99)) {
            r[1] = 40000;
            r[2] = -10000;
            r[3] = 4800;
            r[4] = 900;
            r[5] = 0;
            r[6] = 70;
            r[7] = -2;
        }
    }
    for (int k = P51_BALL; k <= P51_BALL + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0 || r[0] >= 12) continue;
        const double angle = 3 * r[0] * DEGREE;
        Add(255);
        Matrix(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, r[6] / 300.0, angle, h[0]);
        Matrix(*this, r[1] / 100, r[2] / 100 + 12, r[6] / 100.0, r[6] / 300.0, angle, h[0]);
        Matrix(*this, r[1] / 100, r[2] / 100 + 12, r[6] / 100.0, r[6] / 100.0, angle, h[2]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        r[6] += r[7];
        // The flames, sparks and embers of the falling suns of 20352 and 20354.
        ThrowFromBall(*this, r[1], r[2]);
    }
    DrawBallSparks(*this, P51_BALL_SPARKS, P51_BALL_SPARKS + 499, h[3], 105);
    DrawBallSparks(*this, P51_EMBERS, P51_EMBERS + 499, h[4], 101);
    DrawThrownFlames(*this, h[1]);
    for (int n = 0; n < 2 && f >= 12 && f <= 50; n++) {
        int32_t* r = Spawn(*this, P51_FLAME_COLUMNS, P51_FLAME_COLUMNS + 99);
        if (r == nullptr) break;
        r[1] = RandomInt(1) == 0 ? 360 + 24 * (f - 12) + RandomInt(160) : 280 - 24 * (f - 12) + RandomInt(160);
        r[2] = 250 + RandomInt(300);
    }
    for (int k = P51_FLAME_COLUMNS; k <= P51_FLAME_COLUMNS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        chara700_forms::FlameColumn(*this, r[1], r[2], r[0], h[6], h[7]);
        r[0] += 1;
    }
    if (f >= 12) {
        Add(600 - 15 * (f - 12));
        Matrix(*this, 400, 400, 1.5, 0.5, 0, h[5]);
        Matrix(*this, 400, 400, 1.5, 0.5, 70 * DEGREE, h[5]);
        Reset();
    }
    if (f >= 12 && f <= 21) Flash(120 - 12 * (f - 12));
    Reset();
    Shake(*this, f >= 12 && f <= 41 ? 30 - (f - 12) : 0);
    return CloseFrame(*this, f);
}
void CSpell_00753::OnHit() {}
