// Enemy skills 20355-20365 of the boss of the stances, second half: the
// three whirlwinds, the tree's whirlwind and the torrent of rocks, and the
// four announcements of its stances.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20355 {
namespace {

const BodyAssets kAssets20355 = {{"img1/Spell/060.png", "img1/Spell/158.png", "img1/Spell/157.png", "img1/Spell/136.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20356 = {{"img1/Spell/261.png", "img1/Spell/106.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20357 = {{"img1/Spell/060.png", "img1/Spell/158.png", "img1/Spell/157.png", "img1/Spell/136.png",
                                  "img1/Spell/039.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20358 = {{nullptr, nullptr, nullptr, "img1/Spell/053.png", "img1/Spell/248.png"},
                                 {"bgm3/SE/Spell/20181.wav"}};
const BodyAssets kAssets20361 = {{"img1/Spell/009.png", "img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/248.png"},
                                 {"bgm3/SE/Spell/20181.wav"}};
const BodyAssets kStance20362 = {{nullptr, "img1/Spell/133.png", "img1/Spell/046.png"}, {"bgm1/SE/Spell/20037.wav"}};
const BodyAssets kStance20363 = {{nullptr, "img1/Spell/295.png", "img1/Spell/088.png"}, {"bgm1/SE/Spell/20037.wav"}};
const BodyAssets kStance20364 = {{nullptr, "img1/Spell/060.png", "img1/Spell/062.png"}, {"bgm1/SE/Spell/20037.wav"}};
const BodyAssets kStance20365 = {{nullptr, "img1/Spell/009.png", "img1/Spell/005.png"}, {"bgm1/SE/Spell/20037.wav"}};

// The orbits of the whirlwinds: spawned on the frames below 37 that are
// multiples of `every`.
struct OrbitNumbers {
    int every, radiusRange, speedRange, driftRange;
};

// Orbits: 1 x, 2 y (hundredths), 3 radius, 4 angle (degrees), 5 size, 6
// sense, 7 angular speed, 8 drift; the orbit is flattened to a third in x.
void Orbits(CSpell& s, int f, const OrbitNumbers& n) {
    const int32_t* img = s.imageHandles;
    if (f < 37 && f % n.every == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 0;
            r[2] = 100 * s.TargetY() - 4000;
            r[3] = 2400 + RandomInt(n.radiusRange);
            r[4] = RandomInt(359);
            r[5] = 40;
            r[6] = RandomInt(1);
            r[7] = 2 + RandomInt(n.speedRange);
            r[8] = RandomInt(n.driftRange);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int a = r[0];
        const int qx = (int32_t)(r[1] + r[3] * std::cos(r[4] * DEGREE) / 3) / 100;
        const int qy = (int32_t)(r[2] + r[3] * std::sin(r[4] * DEGREE)) / 100;
        const int late = 480 - 12 * a;
        Add(a > 9 ? late : 30 * a);
        Rot(s, qx, qy, r[5] / 66.0, 0, img[0]);
        Add(a > 9 ? late : 12 * a);
        Rot(s, qx, qy, r[5] / 100.0, 0, img[0]);
        Rot(s, qx + 40, qy, 0.5, 0, img[1]);
        Add(a > 9 ? late : 8 * a);
        Turned(s, qx + 24, qy, 4, 6 - 0.1 * a, 3.1415922, img[2]);
        r[0] += 1;
        r[1] += r[8];
        r[3] = r[3] * 102 / 100;
        r[4] += r[6] == 1 ? -r[7] : r[7];
    }
}

constexpr StreakNumbers kWhirlStreaks = {100, 199, 50, 2, 120, 320, 40, 100};

int Whirlwind(CSpell& s, int f, const BodyAssets& a, const OrbitNumbers& orbits, bool great) {
    if (!OpenFrame(s, f, {80, 24, 160, 0}, a)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    if (great) {
        Add(f <= 69 ? 255 : 2005 - 25 * f);
        Rot(s, -200, s.TargetY(), 1 + 0.1 * f, 0, img[4]);
        Circlers(s, f, img[1], img[4]);
    }
    SweepStreaks(s, f, kWhirlStreaks, img[3]);
    Orbits(s, f, orbits);
    if (f >= 6 && f <= 15) Flash(180 - 10 * f);
    Shake(s, f >= 4 && f <= 49 ? 12 : 0);
    return CloseFrame(s, f);
}

// The stance: the first picture swelling in, then the second one fading.
int Stance(CSpell& s, int f, const BodyAssets& a) {
    if (!OpenFrame(s, f, {150, 90, 160, 1}, a)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f <= 19) {
        Add(16 * f);
        Rot(s, tx, ty - 40, 1 + 0.02 * f, 0, s.imageHandles[1]);
    } else {
        Add(640 - 16 * f);
        Rot(s, tx, ty - 40, 1.6 + 0.05 * (f - 20), 0, s.imageHandles[2]);
    }
    if (f >= 20 && f <= 34) Flash(210 - 6 * f);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace skills_20355

using namespace skills_20355;

// ---- the whirlwinds

int CSpell_20355::Animate(int f) { return Whirlwind(*this, f, kAssets20355, {4, 10000, 5, 5000}, false); }
void CSpell_20355::OnHit() {}
int CSpell_20357::Animate(int f) { return Whirlwind(*this, f, kAssets20357, {3, 12800, 7, 7500}, true); }
void CSpell_20357::OnHit() {}

// ---- the numbing whirlwind: a swelling glare and spinners from the centre

int CSpell_20356::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 128, 1}, kAssets20356)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f >= 1) {
        Add(255 - f);
        Rot(*this, TargetX(), TargetY() - 40, 0.8 * f, 0, img[1]);
    }
    // Spinners (whole pixels): 1 x, 2 y, 3 width, 4 angle (tenths), 5 spin,
    // 6 alpha, 7 its change; freed once the alpha falls below 1.
    if (f >= 2 && f <= 24) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 500, 599);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = 50 + RandomInt(320);
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -12 - RandomInt(6);
        }
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2, r[4] * TENTH, img[0]);
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] < 1) r[0] = 0;
    }
    return CloseFrame(*this, f);
}
void CSpell_20356::OnHit() {}

// ---- the tree's whirlwind and the torrent of rocks

int CSpell_20358::Animate(int f) { return Anim_20181(f, kAssets20358); }
void CSpell_20358::OnHit() {}
int CSpell_20361::Animate(int f) { return WindSweep(*this, f, kAssets20361, {0, 1, 0, 3, 2, 54}); }
void CSpell_20361::OnHit() {}

// ---- the announcements of the stances

int CSpell_20362::Animate(int f) { return Stance(*this, f, kStance20362); }
void CSpell_20362::OnHit() {}
int CSpell_20363::Animate(int f) { return Stance(*this, f, kStance20363); }
void CSpell_20363::OnHit() {}
int CSpell_20364::Animate(int f) { return Stance(*this, f, kStance20364); }
void CSpell_20364::OnHit() {}
int CSpell_20365::Animate(int f) { return Stance(*this, f, kStance20365); }
void CSpell_20365::OnHit() {}
