// The spells of roster character 53: the storm of bands and swirls whose
// extras follow the caster's mask, the strike from above that raises its
// morale, and the gale of whirls sweeping in from the left.
#include <cmath>
#include <cstdint>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;
using chara700_forms::Play;
using chara700_forms::Result;

namespace chara700_00760 {
namespace {
const BodyAssets kP53Masks = {{"img1/Spell/053.png", "img2/Spell/319.png", "img1/Spell/214.png"},
                           {"bgm3/SE/Spell/00760.wav"}};
const BodyAssets kP53Strike = {{"img1/Spell/239.png", "img1/Spell/078.png", "img1/Spell/004.png", "img1/Spell/146.png",
                             "img1/Spell/104.png", "img3/Spell/425.png"},
                            {"bgm1/SE/Spell/20049.wav", "bgm1/SE/Spell/20079.wav"}};
const BodyAssets kP53Gale = {{"img1/Spell/057.png", "img1/Spell/039.png", "img1/Spell/012.png", "img1/Spell/030.png"},
                          {"bgm3/SE/Spell/00762.wav"}};

// 760's pools: rising motes, turning bands, expanding swirls.
constexpr int P53_MOTES = 0, P53_BANDS = 500, P53_SWIRLS = 1000;
// 761's pools: falling shards and rising motes.
constexpr int P53_SHARDS = 0, P53_RISING = 1000;
// 762's pools: wind streaks, whirls and their dust.
constexpr int P53_STREAKS = 0, P53_WHIRLS = 100, P53_DUST = 200;
// Far beyond any picture spanning the screen: a streak's width stops here.
constexpr int64_t P53_STREAK_WIDTH_CAP = 2000000;
}  // namespace
}  // namespace chara700_00760

using namespace chara700_00760;

// Bands and swirls turning at (400, 280) under motes rising over the whole
// screen. Bands 500-599: 3 width (hundredths; mirrored while negative), 4
// angle (tenths), 5 spin, 6 alpha, 7 fade; swirls 1000-1199: 3 size
// (hundredths), 4, 5 stretch (percent), 6 alpha, 7 fade, 8 growth, 9 angle.
// It never writes the shake.
int CSpell_00760::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kP53Masks)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f >= 41 && f <= 69) SpawnSparks(*this, P53_MOTES, P53_MOTES + 199, 2, SCREEN_WIDE_SPARKS);
    DrawSparks(*this, P53_MOTES, P53_MOTES + 199, h[0]);
    for (int n = 0; n < 2 && f >= 1 && f <= 59; n++) {
        int32_t* r = Spawn(*this, P53_BANDS, P53_BANDS + 99);
        if (r == nullptr) break;
        r[1] = 400;
        r[2] = 280;
        r[3] = 32 + 5 * (f - 30);
        r[4] = RandomInt(3599);
        r[5] = 8 - RandomInt(16);
        r[6] = 96 + 3 * f;
        r[7] = -12 - RandomInt(6);
    }
    for (int k = P53_BANDS; k <= P53_BANDS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, 400, 280, r[3] / 100.0, 2, r[4] * TENTH, h[2]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] < 1) r[0] = 0;
    }
    if (f <= 59) {
        if (int32_t* r = Spawn(*this, P53_SWIRLS, P53_SWIRLS + 199)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = 5 * f + RandomInt(64);
            r[7] = -10 - RandomInt(5);
            r[8] = RandomInt(8) + f + 8;
            r[9] = RandomInt(359);
        }
    }
    for (int k = P53_SWIRLS; k <= P53_SWIRLS + 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f <= 29 ? f * r[6] / 30 : r[6]);
        const double size = r[3] / 100.0;
        Turned(*this, 400, 280, size * r[4] / 100, size * r[5] / 100, r[9] * DEGREE, h[1]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] > 599) r[0] = 0;
    }
    Reset();
    if (f >= 20 && f <= 39) Flash(7 * (f - 20));
    Reset();
    return CloseFrame(*this, f);
}
void CSpell_00760::OnHit() {}

// Two halos spinning above the target, a glow descending, then the strike:
// a column of light, shards falling along it. Shards 0-499 (drifting motes,
// 8 angle; scale in 1/330); rising motes 1000-1199 (sparks).
int CSpell_00761::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 160, 0}, kP53Strike)) return ANIM_DONE;
    const int* h = imageHandles;
    const int tx = TargetX();
    if (f == 0) Play(*this, 1);
    if (f <= 39) {
        Add(10 * f);
        Rot(*this, tx, -160, 3 - 0.08 * f, 3 * f * DEGREE, h[5]);
        Rot(*this, tx, -160, 6 - 0.12 * f, -4 * f * DEGREE, h[5]);
    } else {
        Add(128 - 6 * (f - 40));
        Rot(*this, tx, -160, 3 + 0.02 * f, 3 * f * DEGREE, h[5]);
        Rot(*this, tx, -160, 5 - 0.03 * f, -4 * f * DEGREE, h[5]);
    }
    Reset();
    if (f <= 39) SpawnSparks(*this, P53_RISING, P53_RISING + 199, 5, SCREEN_WIDE_SPARKS);
    DrawSparks(*this, P53_RISING, P53_RISING + 199, h[4]);
    if (f <= 39) {
        Add(12 * f);
        Rot(*this, 400, -400, 0.2 * f, 0, h[3]);
    } else {
        Add(400 - 6 * (f - 40));
        Turned(*this, tx, 300, 2, 66 - (f - 40), 90 * DEGREE, h[0]);
        Rot(*this, tx, -4900 * (f - 40), 0.66, 0, h[1]);
    }
    Reset();
    for (int n = 0; n < 16 && f >= 40 && f <= 59; n++) {
        int32_t* r = Spawn(*this, P53_SHARDS, P53_SHARDS + 499);
        if (r == nullptr) break;
        r[1] = (tx + 120 - RandomInt(240)) * 100;
        r[2] = (50 + 70 * (f - 40) - RandomInt(240)) * 100;
        FillSpunMote(r);
    }
    // The motes of 20093 and 20179.
    DrawSpunMotes(*this, P53_SHARDS, P53_SHARDS + 499, h[2], 330.0);
    if (f >= 40 && f <= 59) Flash(100 - 5 * (f - 40));
    Reset();
    Shake(*this, f >= 40 && f <= 69 ? (70 - f) / 2 : 0);
    if (f == 40) Play(*this, 0);
    return Result(*this, f);
}
// The caster's morale rises by one, to no more than the level.
void CSpell_00761::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    int32_t& morale = u->stateValues[chara700_states::MORALE].value;
    morale += 1;
    if (morale > level) morale = level;
}

// A glow rising from below, whirls flying in from the left with their dust,
// and wind streaks stretching across the screen. Whirls 100-199: 1, 2 base
// (hundredths), 3 radius, 4 phase, 5 x speed, 6 scale (percent), 7 phase
// step; dust 200-1999: 3 speed, 4 direction, 5 scale (thousandths), 6 alpha,
// 7 the whirl's speed, 8 its phase; streaks 0-99 (the columns' words).
int CSpell_00762::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kP53Gale)) return ANIM_DONE;
    const int* h = imageHandles;
    Add(f <= 69 ? 255 : 255 - 25 * (f - 70));
    Rot(*this, 400, 900, 1 + 0.1 * f, 0, h[3]);
    Reset();
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, P53_WHIRLS, P53_WHIRLS + 99)) {
            r[1] = -10000;
            r[2] = (380 - RandomInt(160)) * 100;
            r[3] = 6000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(600) + 600;
            r[6] = 80;
            r[7] = RandomInt(10) + 5;
        }
    }
    for (int k = P53_WHIRLS; k <= P53_WHIRLS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t y = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Rot(*this, x / 100, y / 100, 0.8, 0, h[2]);
        Reset();
        r[0] += 1;
        r[1] += r[5];
        r[4] += r[7];
        r[5] = r[5] * 110 / 100;
        for (int n = 0; n < 4; n++) {
            int32_t* d = Spawn(*this, P53_DUST, P53_DUST + 1799);
            if (d == nullptr) break;
            d[1] = x;
            d[2] = y;
            d[3] = RandomInt(2000) + 400;
            d[4] = RandomInt(359);
            d[5] = RandomInt(240) + 120;
            d[6] = RandomInt(150) + 200;
            d[7] = r[5];
            d[8] = r[4];
        }
    }
    for (int k = P53_DUST; k <= P53_DUST + 1799; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, h[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE) + StepX(r[7], r[8] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE) + StepY(r[7], r[8] * DEGREE);
        r[3] = r[3] * 100 / 110;
        r[5] = r[5] * 100 / 105;
        r[7] = r[7] * 100 / 125;
    }
    if (f <= 36) {
        if (int32_t* r = Spawn(*this, P53_STREAKS, P53_STREAKS + 99)) {
            r[1] = -10000;
            r[2] = (TargetY() + 70 - RandomInt(200)) * 100;
            r[3] = 0;
            r[4] = RandomInt(360) + 120;
            r[5] = RandomInt(80) + 60;
            r[6] = RandomInt(150) + 100;
        }
    }
    for (int k = P53_STREAKS; k <= P53_STREAKS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, h[0]);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        const int64_t width = r[4] + (int64_t)r[4] * 100 / 94;
        r[4] = (int32_t)(width < P53_STREAK_WIDTH_CAP ? width : P53_STREAK_WIDTH_CAP);
        r[5] -= 4;
        if (r[5] < 0) r[0] = 0;
    }
    int shake = 0;
    if (f <= 11) shake = f;
    else if (f <= 39) shake = 12;
    else if (f <= 51) shake = 52 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00762::OnHit() {}
