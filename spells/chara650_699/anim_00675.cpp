// Three spears striking the target one after another, with a spinning glow,
// debris and three flashes: the body of 675, which an enemy skill borrows
// with its own pictures.
#include <cmath>

#include "spells/spell_kit.h"

using namespace spell_kit;

namespace chara650_anim_00675 {
namespace {

// The spears' angles (degrees) and distances (hundredths; below 0 still
// away from the target) in the last words of the work area.
constexpr int SPEARS = 99990;

struct Spear {
    int32_t& angle;
    int32_t& distance;
    int x, y;
};

Spear At(CSpell& s, int k, int tx, int ty) {
    int32_t* w = s.animScratch.Words() + SPEARS + 2 * k;
    const double a = w[0] * DEGREE;
    const int x = (int)(tx * 100 + std::cos(a) * w[1]) / 100;
    const int y = (int)(ty * 100 - 4000 + std::sin(a) * w[1]) / 100;
    return {w[0], w[1], x, y};
}

}  // namespace
}  // namespace chara650_anim_00675

int CSpell::Anim_00675(int f, const BodyAssets& assets) {
    using chara650_anim_00675::At;
    static const FlyingSparkNumbers kDebris = {30, 1200, 4800, 5, 50, 120, 15};
    if (!OpenFrame(*this, f, {88, 44, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    int32_t* spears = animScratch.Words() + chara650_anim_00675::SPEARS;
    if (f == 1) {
        const int32_t start[6] = {45, -80000, 135, -80000, 90, -100000};
        for (int k = 0; k < 6; k++) spears[k] = start[k];
    }
    if (f == 40) SpawnFlyingSparks(*this, 80, 1000, 1099, tx, ty - 40, kDebris);
    DrawFlyingSparks(*this, 1000, 1099, imageHandles[4], kDebris, false);
    const int fade = f >= 78 ? 2205 - 25 * f : 255;
    Add(f >= 78 ? fade : 4 * f);
    Rot(*this, tx, ty - 40, 1, 6 * f * DEGREE, imageHandles[2]);
    Reset();
    if (f >= 40) {
        Add(1200 - 20 * f);
        Rot(*this, tx, ty - 40, 0.05 * (f - 40) + 6, 0, imageHandles[3]);
        Reset();
    }
    // The first two spears, each with its trail while it strikes.
    for (int k = 0; k < 2; k++) {
        auto spear = At(*this, k, tx, ty);
        const double a = spear.angle * DEGREE;
        const int strike = 10 + 10 * k;
        Add(fade);
        Rot(*this, spear.x, spear.y, 0.5, a, imageHandles[0]);
        Reset();
        if (f >= strike && f <= strike + 19) {
            Add(255);
            Turned(*this, spear.x, spear.y, 2, 1 - 0.05 * (f - strike), a, imageHandles[1]);
            Reset();
        }
        if (k == 0 ? f <= 10 : f >= 10 && f <= 19) spear.distance += 8000;
    }
    auto third = At(*this, 2, tx, ty);
    Add(fade);
    Rot(*this, third.x, third.y, 0.75, third.angle * DEGREE, imageHandles[0]);
    Reset();
    if (f >= 40 && f <= 79) {
        Add(255);
        Turned(*this, third.x, third.y, 2, 2 - 0.05 * (f - 40), third.angle * DEGREE, imageHandles[1]);
        Turned(*this, third.x, third.y, 2, 2 - 0.05 * (f - 40), third.angle * DEGREE, imageHandles[1]);
        Turned(*this, third.x, third.y, 2, 1 - 0.025 * (f - 40), spears[2] * DEGREE, imageHandles[1]);
        Turned(*this, third.x, third.y, 2, 1 - 0.025 * (f - 40), spears[0] * DEGREE, imageHandles[1]);
        Reset();
    }
    if (f >= 30 && f <= 39) third.distance += 10000;
    if (f >= 10 && f <= 19) Flash(180 - 10 * f);
    else if (f >= 20 && f <= 29) Flash(280 - 10 * f);
    else if (f >= 40 && f <= 54) Flash(390 - 7 * f);
    Shake(*this, f >= 10 && f <= 29 ? 2 * (30 - f) : f >= 40 && f <= 59 ? (180 - 3 * f) / 2 : 0);
    return CloseFrame(*this, f);
}
