// The own bodies of the dark wave, the death curse and the silencing blade
// of the six bodies: rings, motes, orbiting lights, embers about an
// ellipse, smoke and the pulsing rings.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace anim_20412 {
namespace {

const BodyAssets kDarkWave = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                               "img1/Spell/078.png", "img1/Spell/277.png", "img1/Spell/025.png", "img1/Spell/027.png",
                               "img1/Spell/079.png", "img4/Spell/Skill_054.png"},
                              {"bgm1/SE/Spell/20077.wav", "bgm1/SE/Spell/20105.wav"}};
const BodyAssets kDeathCurse = {{"img1/Spell/139.png", "img1/Spell/025.png", nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, "img1/Spell/245.png", "img1/Spell/244.png",
                                 "img1/Spell/159.png"},
                                {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kSilencingBlade = {{"img1/Spell/024.png", "img1/Spell/025.png", nullptr, nullptr, nullptr, nullptr,
                                     "img1/Spell/159.png", "img1/Spell/114.png", nullptr, nullptr, "img1/Spell/210.png",
                                     "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png"},
                                    {"bgm3/SE/Spell/00751.wav"}};

// Single cells of the work area outside the records.
constexpr long kBandScale = 99900;     // the shrinking band's scale (thousandths)
constexpr long kRingScale1 = 99999;    // ring k's scale is the cell kRingScale1 + 1 - k
constexpr long kBrightness = 99990;    // the five rings' master brightness


// The ember ring: eight points on an ellipse about (400, 310), one every
// fourth frame to frame 28, each shedding an ember a frame to frame 85.
void EmberRing(CSpell& s, int f) {
    const int32_t picture = s.imageHandles[1];
    if (f <= 30 && f % 4 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            const double a = (45 * RecordIndex(s, r) - 90) * DEGREE;
            r[1] = (int32_t)(std::cos(a) * 18000 + 40000);
            r[2] = (int32_t)(std::sin(a) * 6000 + 31000);
            r[3] = 150;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, 0, picture);
        Reset();
        r[0] += 1;
        if (f > 85) continue;
        int32_t* e = Spawn(s, 100, 999);
        if (e == nullptr) continue;
        e[1] = r[1] + 1600 - RandomInt(3200);
        e[2] = r[2] + 2000 - RandomInt(6000);
        e[3] = RandomInt(240) - 240;
        e[4] = RandomInt(70) + 30;
        if (f >= 40) e[4] = (280 - 2 * f) * e[4] / 100;
        e[5] = RandomInt(100) + 100;
    }
    DrawRisingMotes(s, 100, 999, picture, 1000.0);  // the motes of the curses and of 750
}

// Pulsing rings (whole pixels): 3 scale (thousandths), 4 rate, 5 phase
// (1 growing, 0 shrinking), 6 countdown, 7 picture slot, 8 alpha; flattened
// to a third and never freed. With `switching` the phase turns when its
// countdown runs out.
void PulsingRings(CSpell& s, int first, int last, bool switching) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Matrix(s, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, 0, s.imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        int64_t scale = r[3];
        scale = r[5] == 1 ? (r[4] + 1000) * scale / 1000 : scale * 1000 / (r[4] + 1000);
        r[3] = (int32_t)std::min<int64_t>(scale * 1012 / 1000, 1000000000);
        if (switching) {
            r[6] -= 1;
            if (r[6] <= 0) {
                if (r[5] == 1) {
                    r[5] = 0;
                    r[6] = RandomInt(10) + 5;
                } else {
                    r[5] = 1;
                    r[6] = RandomInt(20) + 10;
                }
            }
        }
        r[8] -= 6;
    }
}

}  // namespace
}  // namespace anim_20412

using namespace anim_20412;

// ---- the dark wave: rings, motes, a shrinking band, a glow, pulsing rings,
// orbiting lights shedding sparks and shards over the row

int CSpell_20412::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kDarkWave)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f == 0) {
        soundHandles[2] = LoadSound("bgm2/SE/Spell/20111.wav", 3, -1);
        animScratch[kBandScale] = 4000;
    }
    for (int i = 0; i <= 7; i++) {
        const int start = 10 * i + 10;
        if (f < start) continue;
        Add(400 - 12 * (f - start));
        const double sc = (f - start) * 0.4 + 2.4;
        Turned(*this, 400, 400, sc, sc / 3, 0, img[9]);
        Reset();
    }
    // Motes 1500-1999 and sparks 200-999: the trailing motes' words.
    if (f <= 39) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 1500, 1999);
            if (r == nullptr) break;
            r[1] = (600 - RandomInt(400)) * 100;
            r[2] = (520 - RandomInt(400)) * 100;
            FillTrailingMote(r);
            r[7] = 0;
        }
    }
    DrawTrailingMotes(*this, 1500, 1999, img[4], 1000.0, 10);
    int32_t& band = animScratch[kBandScale];
    Add(20 * f);
    Turned(*this, 400, 400, band / 1000.0, 2.0, 0, img[5]);
    Reset();
    band = std::max(band * 100 / 108, 80);
    Add(std::min(2 * f, 128));
    const double glow = f * 0.02 + 1.2;
    Turned(*this, 400, 360, glow, glow, 0, img[6]);
    Reset();
    if (f <= 50) {
        if (int32_t* r = Spawn(*this, 100, 199)) {
            r[1] = 400;
            r[2] = 400;
            r[3] = RandomInt(80) + 160;
            r[4] = RandomInt(24) + 24;
            r[5] = 1;
            r[6] = RandomInt(20) + 10;
            r[7] = RandomInt(3);
            r[8] = RandomInt(160) + 200;
        }
    }
    PulsingRings(*this, 100, 199, true);
    // Orbiting lights 0-99: 1, 2 centre (hundredths), 3 radius, 4 angle
    // (tenths), 5 scale (hundredths), 6 sense.
    if (f == 0) {
        for (int n = 0; n < 8; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 35000;
            r[3] = n < 4 ? 9000 : 20000;
            r[4] = 900 * (n % 4);
            r[5] = 66;
            r[6] = n < 4 ? 0 : 1;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]);
        const int32_t py = (int32_t)(r[2] + std::sin(a) * r[3] / 3);
        Add(f < 80 ? 8 * f : 240 - 12 * (f - 80));
        Rot(*this, px / 100, py / 100, r[5] / 100.0, 0, img[4]);
        Turned(*this, px / 100, py / 100, 0.5, 2.0, 0, img[5]);
        Reset();
        r[0] += 1;
        r[3] += 120;
        const int turn = std::min(2 * f + 4, 70);
        r[4] += r[6] == 0 ? turn : -turn;
        if (r[0] % 2 == 0 && f < 80) {
            if (int32_t* sp = Spawn(*this, 200, 999)) {
                sp[1] = px;
                sp[2] = py;
                sp[3] = RandomInt(24 * f + 3600) + 8 * f + 1200;
                sp[4] = RandomInt(3599);
                sp[5] = 32 - RandomInt(64);
                sp[6] = f + RandomInt(6 * f + 120) + 40;
                sp[7] = RandomInt(120) + 200;
            }
        }
    }
    DrawTrailingMotes(*this, 200, 999, img[7], 1000.0, f >= 80 ? -15 : -10);
    // Shards 1000-1199: the sparks' words, slowing by 4 % a frame.
    if (f <= 69) SpawnSparks(*this, 1000, 1199, 1, {330, 140, 260, 200, 2400, 2400, 1000, 1500});
    DrawSparks(*this, 1000, 1199, img[8], 104);
    if (f >= 70 && f <= 84) {
        SetBlendMode(BLEND_ALPHA, 680 - 8 * f);
        DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    }
    Shake(*this, f <= 69 ? f / 4 : f <= 94 ? (95 - f) / 4 : 0);
    if (f == 1 && system != nullptr) {
        for (int k = 0; k < 3; k++) system->PlaySe(soundHandles[k]);
    }
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
void CSpell_20412::OnHit() {}

// ---- the death curse: a turning base, the ember ring, a seal, smoke and
// sparks

int CSpell_20416::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 30, 160, 0}, kDeathCurse)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    Add(f < 90 ? 12 * f : 255 - 25 * (f - 90));
    Matrix(*this, 400, 320, 1.0, 0.33, 2 * f * DEGREE, img[0]);
    Matrix(*this, 400, 360, 1.5, 0.5, -2 * f * DEGREE, img[0]);
    EmberRing(*this, f);
    const int seal = f < 30 ? 12 * f : 600 - 10 * f;
    Alpha(seal);
    Matrix(*this, 400, 280, 1.2, 0.4, 3 * f * DEGREE, img[11]);
    Matrix(*this, 400, 280, 1.2, 0.4, 3 * f * DEGREE, img[11]);
    Reset();
    Alpha(seal);
    Matrix(*this, 400, 220, 1.2, 1.2, 3 * f * DEGREE, img[12]);
    Matrix(*this, 400, 220, 1.2, 1.2, 3 * f * DEGREE, img[12]);
    Reset();
    // Smoke 1000-1499: 3 x speed, 4 y speed, 5 size (hundredths), 6 growth,
    // 7 alpha, 8 angle (degrees), 9 kind; never freed.
    if (f <= 29) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 300 - RandomInt(600);
            r[4] = -RandomInt(200);
            r[5] = RandomInt(20) + 20;
            r[6] = 0;
            r[7] = RandomInt(40);
            r[8] = RandomInt(359);
            r[9] = RandomInt(1) == 1 ? 0 : 1;
        }
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[9] == 0 ? r[7] : r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, img[10]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[4] -= 16;
        r[7] += r[0] < 20 ? 3 : -3;
    }
    // Sparks 2000-2999: the embers' words.
    if (f <= 30) {
        for (int n = 0; n < 12; n++) {
            int32_t* r = Spawn(*this, 2000, 2999);
            if (r == nullptr) break;
            if (n < 2) {
                r[1] = 44800 - RandomInt(9600);
                r[2] = 33000 - RandomInt(24000);
            } else {
                r[1] = 1400 * f - RandomInt(2800 * f) + 40000;
                r[2] = RandomInt(60000);
            }
            r[3] = -RandomInt(480);
            r[4] = RandomInt(200) + 30;
            r[5] = RandomInt(100) + 100;
        }
    }
    DrawRisingMotes(*this, 2000, 2999, img[11], 1000.0);
    Shake(*this, f <= 19 ? 2 * (20 - f) : 0);
    return CloseFrame(*this, f);
}
void CSpell_20416::OnHit() {}

// ---- the silencing blade: a glow from above, five turning rings, the
// ember ring, pulsing rings and a bursting core

int CSpell_20421::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 190, 0}, kSilencingBlade)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f == 0) {
        for (int k = 1; k <= 5; k++) animScratch[kRingScale1 + 1 - k] = 16;
        animScratch[kBrightness] = 100;
    }
    if (f <= 29) {
        Add(10 * f);
        Rot(*this, 400, -100, f * 0.066 + 2.0, 0, img[1]);
        Reset();
    }
    // How much ring k grows on frame f (it grows while f < 10 k).
    auto growth = [f](int k) {
        switch (k) {
            case 1: return 7 * (10 - f) / 4;
            case 2: return 14 * (20 - f) / 20;
            case 3: return 2 * (30 - f) / 5;
            case 4: return 3 * (40 - f) / 10;
            default: return (50 - f) / 4;
        }
    };
    int32_t& brightness = animScratch[kBrightness];
    for (int k = 1; k <= 5; k++) {
        int32_t& scale = animScratch[kRingScale1 + 1 - k];
        Add(brightness * (50 * k) / 100);
        Matrix(*this, 400, 350, scale / 100.0, scale / 300.0, (6 - k) * f * DEGREE, img[0]);
        if (f < 10 * k) scale += growth(k);
    }
    Reset();
    if (f >= 50) brightness -= 4;
    EmberRing(*this, f);
    if (f <= 50) {
        if (int32_t* r = Spawn(*this, 2100, 2199)) {
            r[1] = 400;
            r[2] = 320;
            r[3] = RandomInt(160) + 160;
            r[4] = RandomInt(72) + 24;
            r[5] = 1;
            r[7] = RandomInt(3) + 10;
            r[8] = RandomInt(160) + 200;
        }
    }
    PulsingRings(*this, 2100, 2199, false);
    if (f >= 30) {
        Add(1200 - 20 * f);
        Rot(*this, 400, 200, (f - 30) * 0.1 + 3.6, 0, img[7]);
        Alpha(900 - 10 * f);
        Rot(*this, 400, 200, (f - 30) * 0.01 + 1.5, 0, img[6]);
        Add(900 - 10 * f);
        Rot(*this, 400, 200, (f - 30) * 0.01 + 1.5, 0, img[6]);
        Reset();
    }
    if (f >= 30 && f <= 39) Flash(480 - 12 * f);
    Shake(*this, f >= 30 && f <= 44 ? 135 - 3 * f : 0);
    return CloseFrame(*this, f);
}
void CSpell_20421::OnHit() {}
