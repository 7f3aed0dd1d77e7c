// The enemy creatures' drawing kit: the body plans, the palette and the
// shaded primitives every plan draws with.
#pragma once

#include <vector>

#include "canvas.h"

namespace contentgen {
namespace creatures {

constexpr float kPi = 3.14159265f;
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};

enum RaceBit { HUMAN, MONSTER, GHOST, TREE, BEAST, FLYER, INSECT, AQUATIC, INORGANIC, ONI, DRAGON, DIVINE, OTHER };
enum Plan { SLIME, BEAST_PLAN, BIRD, BUG, TREANT, WRAITH, WYRM, FIGHTER, GOLEM, SQUID, ANGEL, BRUTE };

struct Palette {
    Rgb body, belly, accent, eye, horn;
    bool dark = false;
};

// Sphere-shaded ellipse, lit from the upper left.
void Ball(Canvas& L, float cx, float cy, float rx, float ry, Rgb col, float a = 1);
// Tapered, cylinder-shaded limb from (x0, y0) radius r0 to (x1, y1) radius r1.
void Limb(Canvas& L, float x0, float y0, float x1, float y1, float r0, float r1, Rgb col, float a = 1);
// Flat polygon with a vertical light-to-dark gradient.
void Shape(Canvas& L, const std::vector<float>& p, Rgb col, float a = 1);
void Eyes(Canvas& L, float cx, float cy, float gap, float r, int count, Rgb glow, int style);
void Horns(Canvas& L, float cx, float cy, float gap, float len, float r, Rgb col, int style);
// Feathered or membrane wing on one side, from the shoulder (x, y).
void Wing(Canvas& L, float x, float y, float span, float side, Rgb col, bool membrane, float lift);

// ------------------------------------------------------------- body plans
// Each plan draws into the layer L a creature standing on y = base, centred
// on cx, of height about H.
struct Ctx {
    Canvas& L;
    Rng& rng;
    Palette pal;
    float cx, base, H;
    int tier;  // ornament: 0 plain .. 4 (bosses add one)
    bool boss;
    unsigned races;
    bool has(int bit) const { return (races >> bit) & 1u; }
};

// Draws the plan's creature and the ornaments every plan may carry.
void DrawCreature(Ctx& k, Plan plan);

}  // namespace creatures
}  // namespace contentgen
