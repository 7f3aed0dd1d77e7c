// More of the figures that came out as one under several names, each the
// body its own name gives (DrawApartMore): a clockwork doll rebuilt on
// spider legs with a saw and a drill for arms, a stone guardian dog sitting
// on its plinth, a weasel reared with sickles for forelegs, a monster of
// great arms raised overhead to smash, the shadow dragon rising out of its
// abyss, a rampart of black iron between its towers, a beetle of rusted iron
// with its horn, a round shield of old planks growing a branch, an old oni
// stump splintered and horned, a honeypot ant with its swollen belly of
// honey, the burl of a thousand-year tree bulging from its trunk, a tower of
// prayer in tiers, a demon god's guardian stone in its rope, a ghost frozen
// in its flight, a tree whose boughs are horns, a great bug of nectar arched
// over its flower and a mat of white mycelium sprouting.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_apart.h"

namespace contentgen {
namespace creatures {

namespace {

// A flat box from (x0, y0) to (x1, y1), its top lit.
void Slab(Canvas& L, float x0, float y0, float x1, float y1, Rgb col) {
    Shape(L, {x0, y0, x1, y0, x1, y1, x0, y1}, col);
    L.Line(x0, y0, x1, y0, std::max(1.f, (y1 - y0) * 0.06f), Lighten(col, 0.3f), 0.8f);
}

// A toothed wheel at (x, y) of radius r.
void Gear(Canvas& L, float x, float y, float r, Rgb col) {
    std::vector<float> p;
    for (int i = 0; i < 24; ++i) {
        const float a = i * 2 * kPi / 24, d = (i / 2) % 2 ? r : r * 0.8f;
        p.insert(p.end(), {x + std::cos(a) * d, y + std::sin(a) * d});
    }
    Shape(L, p, col);
    L.Ellipse(x, y, r * 0.3f, r * 0.3f, Lighten(col, -0.4f), 1);
}

// The rebuilt clockwork doll: a doll's upper body, its face white and its
// hair in a bun, set on a drum of gears walking on four spider legs; one arm
// a circular saw, the other a drill.
void DrawRebuiltDoll(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, dy = k.base - H * 0.36f;
    const Rgb metal = Rgb{0.55f, 0.55f, 0.6f}, brass = Hsl(40, 0.55f, 0.5f), robe = k.pal.body;
    for (int i = 0; i < 4; ++i) {
        const float side = i < 2 ? -1.f : 1.f, j = float(i % 2);
        Leg2(k.L, cx + side * H * 0.1f, dy, cx + side * H * (0.3f + 0.06f * j), dy - H * (0.14f - 0.06f * j),
             cx + side * H * (0.36f + 0.1f * j), k.base, H * 0.025f, j ? Lighten(metal, -0.2f) : metal);
    }
    Ball(k.L, cx, dy, H * 0.2f, H * 0.12f, brass);
    Gear(k.L, cx - H * 0.08f, dy, H * 0.07f, Lighten(brass, 0.2f));
    Gear(k.L, cx + H * 0.09f, dy + H * 0.02f, H * 0.05f, Lighten(brass, -0.1f));
    const float ty = dy - H * 0.24f;  // the doll's body in its robe
    Shape(k.L, {cx - H * 0.12f, dy - H * 0.08f, cx + H * 0.12f, dy - H * 0.08f, cx + H * 0.08f, ty - H * 0.08f, cx - H * 0.08f,
                ty - H * 0.08f},
          robe);
    Slab(k.L, cx - H * 0.11f, dy - H * 0.16f, cx + H * 0.11f, dy - H * 0.12f, k.pal.accent);
    // The saw on one arm, the drill on the other.
    Limb(k.L, cx - H * 0.08f, ty - H * 0.04f, cx - H * 0.26f, ty + H * 0.04f, H * 0.03f, H * 0.025f, metal);
    Gear(k.L, cx - H * 0.36f, ty + H * 0.02f, H * 0.12f, Rgb{0.78f, 0.8f, 0.85f});
    Limb(k.L, cx + H * 0.08f, ty - H * 0.04f, cx + H * 0.2f, ty - H * 0.12f, H * 0.03f, H * 0.025f, metal);
    Shape(k.L, {cx + H * 0.18f, ty - H * 0.08f, cx + H * 0.24f, ty - H * 0.17f, cx + H * 0.42f, ty - H * 0.34f}, Rgb{0.75f, 0.77f, 0.82f});
    for (int i = 1; i < 4; ++i)
        k.L.Line(cx + H * (0.2f + i * 0.05f), ty - H * (0.14f + i * 0.05f) + H * 0.03f, cx + H * (0.22f + i * 0.05f),
                 ty - H * (0.16f + i * 0.05f) - H * 0.02f, std::max(1.f, H * 0.006f), kInk, 0.7f);
    const float hy0 = ty - H * 0.16f;
    Ball(k.L, cx, hy0, H * 0.08f, H * 0.085f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(k.L, cx, hy0 - H * 0.1f, H * 0.06f, H * 0.05f, kInk);
    Shape(k.L, {cx - H * 0.085f, hy0 - H * 0.02f, cx - H * 0.07f, hy0 - H * 0.08f, cx + H * 0.07f, hy0 - H * 0.08f,
                cx + H * 0.085f, hy0 - H * 0.02f},
          kInk);
    Eyes(k.L, cx, hy0 + H * 0.01f, H * 0.06f, H * 0.013f, 2, Hsl(0, 0.9f, 0.55f), 1);
    hx = cx, hy = hy0 - H * 0.04f, hr = H * 0.08f;
}

// The stone guardian dog: sitting up on its plinth, seen from the front and
// a little aside, its mane in curls, its mouth open, a ball under one paw,
// its tail a flame of curls behind.
void DrawStoneHound(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.18f;
    const Rgb stone = Mix(k.pal.body, Rgb{0.58f, 0.58f, 0.6f}, 0.7f), dark = Lighten(stone, -0.25f);
    Slab(k.L, cx - H * 0.34f, top, cx + H * 0.34f, k.base, Lighten(stone, -0.1f));
    Slab(k.L, cx - H * 0.38f, top - H * 0.03f, cx + H * 0.38f, top + H * 0.01f, stone);
    for (int i = 0; i < 4; ++i)  // the tail's curls
        Ball(k.L, cx + H * (0.2f + i * 0.03f), top - H * (0.2f + i * 0.1f), H * 0.06f, H * 0.05f, dark);
    Ball(k.L, cx + H * 0.08f, top - H * 0.12f, H * 0.2f, H * 0.13f, stone);  // the haunch
    Limb(k.L, cx - H * 0.04f, top - H * 0.1f, cx - H * 0.02f, top - H * 0.46f, H * 0.14f, H * 0.12f, stone);  // the chest
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.08f - H * 0.04f, top - H * 0.35f, cx + side * H * 0.08f - H * 0.04f, top - H * 0.02f,
             H * 0.045f, H * 0.04f, Lighten(stone, side < 0 ? 0.05f : -0.05f));
    Ball(k.L, cx - H * 0.2f, top - H * 0.07f, H * 0.07f, H * 0.07f, Lighten(stone, 0.1f));  // the ball under its paw
    const float hy0 = top - H * 0.6f;
    for (int i = 0; i < 9; ++i) {  // the mane
        const float a = kPi * (0.1f + i * 0.1f);
        Ball(k.L, cx - H * 0.03f + std::cos(a) * H * 0.17f, hy0 + H * 0.04f - std::sin(a) * H * 0.12f + H * 0.05f, H * 0.06f,
             H * 0.06f, dark);
    }
    Ball(k.L, cx - H * 0.03f, hy0, H * 0.15f, H * 0.12f, stone);
    Ball(k.L, cx - H * 0.04f, hy0 + H * 0.05f, H * 0.1f, H * 0.06f, Lighten(stone, 0.08f));
    k.L.Ellipse(cx - H * 0.04f, hy0 + H * 0.07f, H * 0.07f, H * 0.025f, kInk, 1);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx - H * 0.04f + side * H * 0.05f, hy0 + H * 0.05f, cx - H * 0.04f + side * H * 0.035f, hy0 + H * 0.05f,
                    cx - H * 0.04f + side * H * 0.043f, hy0 + H * 0.09f},
              kTooth);
    Eyes(k.L, cx - H * 0.03f, hy0 - H * 0.04f, H * 0.12f, H * 0.026f, 2, k.pal.eye, 0);
    hx = cx - H * 0.03f, hy = hy0, hr = H * 0.12f;
}

// A crescent blade from (x, y), curving out to its tip (tx, ty), bowed to
// the side of bow (1 or -1), its greatest width w.
void Crescent(Canvas& L, float x, float y, float tx, float ty, float bow, float w, Rgb col) {
    const float dx = tx - x, dy = ty - y, len = std::sqrt(dx * dx + dy * dy), nx = -dy / len * bow, ny = dx / len * bow;
    std::vector<float> p;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, b = std::sin(t * kPi) * len * 0.35f;
        p.insert(p.end(), {x + dx * t + nx * b, y + dy * t + ny * b});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = i / 12.f, b = std::sin(t * kPi) * (len * 0.35f - w);
        p.insert(p.end(), {x + dx * t + nx * b, y + dy * t + ny * b});
    }
    Shape(L, p, col);
}

// The wind-cutting weasel: reared up on its crouched hind legs, its long
// body bent like a bow, its great bushy tail swept up behind it; its
// forelegs are two broad sickle blades, one raised high over its head and
// one slashing down ahead, with two arcs of the wind they cut before it.
// Drawn wider by as much as its slender build squeezes it, so that it
// fills its picture.
void DrawSickleWeasel(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, X = 1.f / BuildOfTrait(k.trait);
    const auto px = [&](float u) { return cx + u * H * X; };
    const auto py = [&](float v) { return k.base - v * H; };
    const Rgb fur = k.pal.body, belly = Mix(k.pal.belly, Rgb{0.92f, 0.88f, 0.8f}, 0.5f), dark = Lighten(fur, -0.22f);
    const Rgb blade = Rgb{0.86f, 0.88f, 0.93f}, edge = Rgb{0.55f, 0.58f, 0.66f}, wind = Hsl(180, 0.35f, 0.85f);
    // The tail: a bushy plume rising from the hip away behind it, widest in
    // its middle, soft tufts of fur all along its edge and its tip pale.
    const auto tailAt = [&](float t, float& x, float& y, float& r) {
        x = px(0.12f + 0.34f * std::sin(t * kPi * 0.6f) - 0.06f * t * t), y = py(0.16f + 0.62f * t);
        r = H * (0.035f + 0.095f * std::sin(std::min(1.f, t * 1.2f) * kPi * 0.9f + 0.1f));
    };
    std::vector<float> tail;
    for (int i = 0; i <= 12; ++i) {
        float x, y, r;
        tailAt(i / 12.f, x, y, r);
        tail.insert(tail.end(), {x, y, r});
    }
    Chain(k.L, tail, Lighten(fur, 0.08f));
    for (int i = 1; i <= 11; ++i) {  // the tufts
        float x, y, r;
        tailAt(i / 12.f, x, y, r);
        Ball(k.L, x + r * 0.75f * X, y - r * 0.2f, r * 0.45f * X, r * 0.45f, Lighten(fur, 0.08f + 0.02f * (i % 2)));
    }
    {
        float x, y, r;
        tailAt(0.94f, x, y, r);
        Ball(k.L, x, y, H * 0.05f * X, H * 0.05f, Lighten(fur, 0.3f));  // its pale tip
    }
    for (int side = 0; side < 2; ++side)  // the hind legs, crouched, the feet long
        Leg2(k.L, px(0.08f + 0.04f * side), py(0.22f), px(-0.04f + 0.06f * side), py(0.12f), px(0.06f + 0.08f * side), py(0.01f),
             H * 0.06f, side ? fur : dark);
    for (int side = 0; side < 2; ++side)
        Limb(k.L, px(0.04f + 0.08f * side), py(0.015f), px(-0.06f + 0.08f * side), py(0.01f), H * 0.03f, H * 0.02f, side ? fur : dark);
    // The body, bent like a bow from the haunch up to the neck.
    Chain(k.L, {px(0.1f), py(0.2f), H * 0.14f, px(0.04f), py(0.4f), H * 0.12f, px(-0.04f), py(0.58f), H * 0.095f, px(-0.08f),
                py(0.72f), H * 0.07f},
          fur);
    Chain(k.L, {px(0.0f), py(0.24f), H * 0.07f, px(-0.04f), py(0.42f), H * 0.065f, px(-0.1f), py(0.62f), H * 0.04f}, belly);
    // The sickles: the raised one high over its head, the low one slashing ahead.
    Limb(k.L, px(-0.06f), py(0.62f), px(0.06f), py(0.84f), H * 0.04f, H * 0.035f, dark);
    Crescent(k.L, px(0.06f), py(0.84f), px(-0.46f), py(0.9f), 1, H * 0.08f, blade);
    Crescent(k.L, px(0.06f), py(0.84f), px(-0.46f), py(0.9f), 1, H * 0.025f, edge);
    Limb(k.L, px(-0.1f), py(0.55f), px(-0.26f), py(0.5f), H * 0.04f, H * 0.035f, fur);
    Crescent(k.L, px(-0.26f), py(0.5f), px(-0.44f), py(0.1f), 1, H * 0.08f, blade);
    Crescent(k.L, px(-0.26f), py(0.5f), px(-0.44f), py(0.1f), 1, H * 0.025f, edge);
    // The head: a flat wedge with a pointed snout, round ears and a fierce eye.
    const float hx0 = px(-0.16f), hy0 = py(0.76f);
    Ball(k.L, hx0, hy0, H * 0.1f * X, H * 0.075f, fur);
    Shape(k.L, {hx0 - H * 0.04f * X, hy0 - H * 0.06f, px(-0.3f), hy0 + H * 0.01f, px(-0.29f), hy0 + H * 0.035f,
                hx0 - H * 0.02f * X, hy0 + H * 0.07f},
          fur);  // the short pointed snout
    Ball(k.L, hx0 + H * 0.01f * X, hy0 + H * 0.04f, H * 0.06f * X, H * 0.035f, belly);  // its pale cheek
    Ball(k.L, px(-0.295f), hy0 + H * 0.015f, H * 0.02f * X, H * 0.018f, kInk);
    for (int e = 0; e < 2; ++e)  // the round ears
        Ball(k.L, hx0 + H * (0.03f + 0.05f * e) * X, hy0 - H * (0.07f - 0.01f * e), H * 0.035f * X, H * 0.035f, e ? dark : fur);
    Eyes(k.L, hx0 - H * 0.04f * X, hy0 - H * 0.015f, 0, H * 0.022f, 1, k.pal.eye, 2);
    for (int w = 0; w < 2; ++w)  // whiskers
        k.L.Line(px(-0.25f), hy0 + H * 0.03f, px(-0.36f), hy0 + H * (0.01f + 0.05f * w), std::max(1.f, H * 0.006f), kInk, 0.8f);
    for (int i = 0; i < 2; ++i) {  // the arcs of the cut wind
        const float ax = px(-0.3f - i * 0.1f), ay = py(0.62f - i * 0.3f), r = H * (0.2f - i * 0.04f);
        for (int j = 1; j <= 10; ++j) {
            const float a0 = 2.2f + (j - 1) * 0.16f, a1 = 2.2f + j * 0.16f;
            k.L.Line(ax + std::cos(a0) * r * X, ay - std::sin(a0) * r, ax + std::cos(a1) * r * X, ay - std::sin(a1) * r,
                     std::max(1.5f, H * 0.018f * (1 - std::abs(j - 5.5f) / 7)), wind, 0.85f);
        }
    }
    hx = hx0, hy = hy0, hr = H * 0.08f;
}

// The weasel of the gale: bounding in mid-leap through the whirlwind it
// rides, its long body stretched in an arch, forelegs reaching ahead and
// hind legs kicked out behind, its tail streaming; the wind coils round it
// in bands, leaves caught in them.
void DrawGaleWeasel(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, X = 1.f / BuildOfTrait(k.trait);
    const auto px = [&](float u) { return cx + u * H * X; };
    const auto py = [&](float v) { return k.base - v * H; };
    const Rgb fur = k.pal.body, belly = Mix(k.pal.belly, Rgb{0.92f, 0.88f, 0.8f}, 0.5f), dark = Lighten(fur, -0.22f);
    const Rgb wind = Hsl(185, 0.4f, 0.82f), leaf = Hsl(95, 0.5f, 0.45f);
    // The whirlwind under and behind it: bands of wind coiling up from a point on the ground.
    for (int b = 0; b < 5; ++b) {
        const float y = py(0.06f + b * 0.13f), r = H * (0.07f + b * 0.085f), x = px(0.12f - b * 0.02f);
        for (int j = 0; j < 16; ++j) {  // the half before it bright, the half behind it faint
            const float a0 = j * kPi / 8, a1 = (j + 1) * kPi / 8;
            k.L.Line(x + std::cos(a0) * r * X, y + std::sin(a0) * r * 0.22f, x + std::cos(a1) * r * X, y + std::sin(a1) * r * 0.22f,
                     std::max(1.5f, H * (j < 8 ? 0.022f : 0.012f)), Lighten(wind, -0.05f * (b % 2)), j < 8 ? 0.9f : 0.45f);
        }
    }
    // The tail, bushy, streaming back and up.
    Chain(k.L, {px(0.2f), py(0.52f), H * 0.05f, px(0.32f), py(0.54f), H * 0.08f, px(0.44f), py(0.62f), H * 0.09f, px(0.5f), py(0.74f),
                H * 0.07f, px(0.46f), py(0.84f), H * 0.03f},
          Lighten(fur, 0.06f));
    Ball(k.L, px(0.47f), py(0.8f), H * 0.045f * X, H * 0.04f, Lighten(fur, 0.3f));  // its pale tip
    // The legs: the hind ones kicked out behind, the fore ones reaching ahead.
    for (int side = 0; side < 2; ++side) {
        const Rgb c = side ? fur : dark;
        const float hx1 = px(0.36f + 0.05f * side), hy1 = py(0.36f - 0.05f * side), fx1 = px(-0.36f - 0.04f * side), fy1 = py(0.5f - 0.06f * side);
        Leg2(k.L, px(0.14f + 0.03f * side), py(0.48f), px(0.24f + 0.03f * side), py(0.38f - 0.03f * side), hx1, hy1, H * 0.055f, c);
        Ball(k.L, hx1, hy1, H * 0.03f * X, H * 0.025f, c);
        Leg2(k.L, px(-0.14f - 0.03f * side), py(0.56f), px(-0.24f - 0.03f * side), py(0.5f - 0.03f * side), fx1, fy1, H * 0.045f, c);
        Ball(k.L, fx1, fy1, H * 0.028f * X, H * 0.024f, c);
    }
    // The body, long and arched.
    Chain(k.L, {px(0.18f), py(0.5f), H * 0.1f, px(0.04f), py(0.58f), H * 0.1f, px(-0.1f), py(0.6f), H * 0.085f, px(-0.2f), py(0.62f),
                H * 0.07f},
          fur);
    Ball(k.L, px(-0.2f), py(0.57f), H * 0.05f * X, H * 0.04f, belly);  // its pale throat
    // The head, stretched ahead: a pointed snout, round ears, a narrowed eye.
    const float hx0 = px(-0.3f), hy0 = py(0.66f);
    Ball(k.L, hx0, hy0, H * 0.085f * X, H * 0.07f, fur);
    Shape(k.L, {hx0 - H * 0.03f * X, hy0 - H * 0.05f, px(-0.46f), hy0 + H * 0.015f, px(-0.45f), hy0 + H * 0.04f,
                hx0 - H * 0.01f * X, hy0 + H * 0.06f},
          fur);
    Ball(k.L, hx0 + H * 0.005f * X, hy0 + H * 0.035f, H * 0.05f * X, H * 0.03f, belly);
    Ball(k.L, px(-0.455f), hy0 + H * 0.02f, H * 0.018f * X, H * 0.016f, kInk);
    for (int e = 0; e < 2; ++e)
        Ball(k.L, hx0 + H * (0.03f + 0.045f * e) * X, hy0 - H * (0.065f - 0.01f * e), H * 0.032f * X, H * 0.032f, e ? dark : fur);
    Eyes(k.L, hx0 - H * 0.035f * X, hy0 - H * 0.015f, 0, H * 0.02f, 1, k.pal.eye, 2);
    // Streaks of the gale over its back and leaves whirled in it.
    for (int i = 0; i < 3; ++i)
        k.L.Line(px(-0.05f + i * 0.12f), py(0.76f + i * 0.04f), px(0.3f + i * 0.1f), py(0.78f + i * 0.06f), std::max(1.5f, H * 0.016f),
                 wind, 0.85f);
    const float leaves[4][2] = {{-0.34f, 0.18f}, {0.42f, 0.14f}, {-0.2f, 0.86f}, {0.46f, 0.44f}};
    for (const auto& l : leaves)
        Shape(k.L, {px(l[0]) - H * 0.03f, py(l[1]), px(l[0]), py(l[1]) - H * 0.02f, px(l[0]) + H * 0.03f, py(l[1]), px(l[0]),
                    py(l[1]) + H * 0.02f},
              leaf);
    hx = hx0, hy = hy0, hr = H * 0.07f;
}

// The monster of great arms: a hunched body on short legs, its two great
// arms raised over its head with the fists locked together to smash down.
void DrawSmashingArms(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, hipY = k.base - H * 0.2f, shY = k.base - H * 0.48f;
    const Rgb hide = k.pal.body, dark = Lighten(k.pal.body, -0.2f);
    for (int side = -1; side <= 1; side += 2)
        Leg2(k.L, cx + side * H * 0.1f, hipY, cx + side * H * 0.18f, k.base - H * 0.1f, cx + side * H * 0.16f, k.base, H * 0.06f, dark);
    Ball(k.L, cx, k.base - H * 0.34f, H * 0.2f, H * 0.2f, hide);
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * H * 0.16f, shY, cx + side * H * 0.32f, shY - H * 0.2f, H * 0.1f, H * 0.085f, hide);
        Limb(k.L, cx + side * H * 0.32f, shY - H * 0.2f, cx + side * H * 0.12f, k.base - H * 0.86f, H * 0.085f, H * 0.075f,
             Lighten(hide, 0.05f));
    }
    Ball(k.L, cx, k.base - H * 0.9f, H * 0.17f, H * 0.1f, dark);  // the locked fists
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx - H * 0.12f + i * H * 0.08f, k.base - H * 0.96f, cx - H * 0.12f + i * H * 0.08f, k.base - H * 0.86f,
                 std::max(1.f, H * 0.008f), kInk, 0.6f);
    const float hy0 = k.base - H * 0.5f;
    Ball(k.L, cx, hy0, H * 0.09f, H * 0.08f, Lighten(hide, 0.08f));
    Eyes(k.L, cx, hy0 - H * 0.01f, H * 0.07f, H * 0.018f, 2, k.pal.eye, 2);
    Shape(k.L, {cx - H * 0.05f, hy0 + H * 0.035f, cx + H * 0.05f, hy0 + H * 0.035f, cx, hy0 + H * 0.06f}, kTooth);
    hx = cx, hy = hy0, hr = H * 0.08f;
}

// The shadow dragon of the abyss: a pool of dark in the ground, out of which
// its long neck arches up and over, its horned head looking down with its
// jaws open, torn wings of shadow spread from the pool behind it.
void DrawAbyssDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb shade = Mix(k.pal.body, Rgb{0.12f, 0.1f, 0.18f}, 0.55f), wing = Mix(k.pal.accent, Rgb{0.1f, 0.08f, 0.14f}, 0.7f);
    for (int side = -1; side <= 1; side += 2)  // the torn wings, from its shoulders under the dark
        Wing(k.L, cx + side * H * 0.12f, k.base - H * 0.22f, H * 0.36f, float(side), wing, true, 0.15f);
    Ball(k.L, cx, k.base - H * 0.04f, H * 0.46f, H * 0.07f, Rgb{0.04f, 0.02f, 0.07f});  // the pool
    Ball(k.L, cx, k.base - H * 0.05f, H * 0.36f, H * 0.04f, Hsl(270, 0.4f, 0.25f), 0.7f);
    Chain(k.L, {cx + H * 0.08f, k.base - H * 0.04f, H * 0.12f, cx + H * 0.14f, k.base - H * 0.36f, H * 0.1f, cx + H * 0.02f,
                k.base - H * 0.66f, H * 0.08f, cx - H * 0.16f, k.base - H * 0.72f, H * 0.07f},
          shade);
    for (int i = 0; i < 5; ++i) {  // the spines along the back of its neck
        const float t = i / 4.f, x = cx + H * (0.2f - 0.3f * t), y = k.base - H * (0.3f + 0.44f * t - 0.1f * t * t);
        Shape(k.L, {x - H * 0.03f, y, x + H * 0.03f, y + H * 0.01f, x + H * 0.05f - t * H * 0.02f, y - H * 0.1f}, wing);
    }
    const float hx0 = cx - H * 0.26f, hy0 = k.base - H * 0.64f;  // the head, turned down, its jaws open
    Ball(k.L, hx0, hy0, H * 0.1f, H * 0.08f, shade);
    Shape(k.L, {hx0 - H * 0.04f, hy0 - H * 0.03f, hx0 - H * 0.22f, hy0 + H * 0.04f, hx0 - H * 0.2f, hy0 + H * 0.08f,
                hx0 - H * 0.04f, hy0 + H * 0.04f},
          shade);  // the upper jaw
    Shape(k.L, {hx0 - H * 0.03f, hy0 + H * 0.05f, hx0 - H * 0.18f, hy0 + H * 0.16f, hx0 - H * 0.15f, hy0 + H * 0.18f,
                hx0, hy0 + H * 0.08f},
          Lighten(shade, -0.15f));  // the lower jaw hanging
    for (int i = 0; i < 3; ++i)
        Shape(k.L, {hx0 - H * (0.08f + i * 0.04f), hy0 + H * (0.06f + i * 0.01f), hx0 - H * (0.06f + i * 0.04f),
                    hy0 + H * (0.06f + i * 0.01f), hx0 - H * (0.07f + i * 0.04f), hy0 + H * (0.1f + i * 0.012f)},
              kTooth);
    Horns(k.L, hx0 + H * 0.04f, hy0 - H * 0.05f, H * 0.03f, H * 0.16f, H * 0.02f, Lighten(k.pal.horn, -0.3f), 2);
    Eyes(k.L, hx0 - H * 0.03f, hy0 - H * 0.02f, 0, H * 0.02f, 1, Hsl(280, 0.9f, 0.7f), 2);
    hx = hx0, hy = hy0 - H * 0.03f, hr = H * 0.07f;
}

// The rampart of black iron: a wall of riveted iron plates, crenellated,
// between two taller towers, its gate a mouth of portcullis teeth and two
// eyes glowing in its arrow slits.
void DrawIronRampart(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, wallTop = k.base - H * 0.5f, towerTop = k.base - H * 0.74f;
    const Rgb iron = Mix(k.pal.body, Rgb{0.22f, 0.23f, 0.27f}, 0.8f), plate = Lighten(iron, 0.1f), rivet = Lighten(iron, 0.35f);
    Slab(k.L, cx - H * 0.42f, wallTop, cx + H * 0.42f, k.base, iron);
    for (int i = 0; i < 5; ++i)  // the wall's merlons
        Slab(k.L, cx - H * 0.3f + i * H * 0.13f, wallTop - H * 0.07f, cx - H * 0.23f + i * H * 0.13f, wallTop, plate);
    for (int side = -1; side <= 1; side += 2) {
        const float x0 = cx + side * H * 0.36f - H * 0.13f, x1 = cx + side * H * 0.36f + H * 0.13f;
        Slab(k.L, x0, towerTop, x1, k.base, plate);
        for (int i = 0; i < 3; ++i)
            Slab(k.L, x0 + i * H * 0.1f, towerTop - H * 0.06f, x0 + i * H * 0.1f + H * 0.06f, towerTop, plate);
        Slab(k.L, cx + side * H * 0.36f - H * 0.015f, towerTop + H * 0.08f, cx + side * H * 0.36f + H * 0.015f, towerTop + H * 0.2f,
             kInk);
        for (int r = 0; r < 4; ++r)  // rivets down the tower's seams
            for (int c = 0; c < 2; ++c)
                k.L.Ellipse(x0 + H * 0.03f + c * H * 0.2f, towerTop + H * (0.1f + r * 0.16f), H * 0.012f, H * 0.012f, rivet, 1);
    }
    for (int r = 0; r < 2; ++r)  // the plates' seams on the wall
        k.L.Line(cx - H * 0.23f, wallTop + H * (0.12f + r * 0.18f), cx + H * 0.23f, wallTop + H * (0.12f + r * 0.18f),
                 std::max(1.f, H * 0.006f), Lighten(iron, -0.4f), 0.8f);
    // The gate: an arch of dark with the portcullis's teeth hanging in it.
    std::vector<float> arch = {cx - H * 0.13f, k.base};
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi - i * kPi / 12;
        arch.insert(arch.end(), {cx + std::cos(a) * H * 0.13f, k.base - H * 0.2f - std::sin(a) * H * 0.1f});
    }
    arch.insert(arch.end(), {cx + H * 0.13f, k.base});
    Shape(k.L, arch, kInk);
    for (int i = 0; i < 5; ++i) {
        const float x = cx - H * 0.1f + i * H * 0.05f;
        k.L.Line(x, k.base - H * 0.28f, x, k.base - H * 0.1f, std::max(1.f, H * 0.012f), Lighten(iron, 0.2f), 1);
        Shape(k.L, {x - H * 0.012f, k.base - H * 0.1f, x + H * 0.012f, k.base - H * 0.1f, x, k.base - H * 0.05f}, Lighten(iron, 0.3f));
    }
    Eyes(k.L, cx, wallTop + H * 0.1f, H * 0.2f, H * 0.025f, 2, Hsl(15, 0.95f, 0.55f), 2);
    hx = cx, hy = wallTop - H * 0.1f, hr = H * 0.08f;
}

// The beetle of rusted iron: a rhinoceros beetle seen from the side, its
// shell riveted and flaking rust, its great horn curving up from its head.
void DrawRustBeetle(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.05f, by = k.base - H * 0.26f;
    const Rgb iron = Mix(k.pal.body, Hsl(20, 0.35f, 0.35f), 0.6f), rust = Hsl(22, 0.7f, 0.4f);
    for (int i = 0; i < 3; ++i)
        for (int f = 0; f < 2; ++f) {
            const float x = cx - H * 0.15f + i * H * 0.15f + f * H * 0.03f;
            Leg2(k.L, x, by + H * 0.05f, x + H * (f ? 0.06f : -0.06f), by + H * 0.12f, x + H * (f ? 0.1f : -0.1f), k.base,
                 H * 0.018f, f ? Lighten(iron, -0.3f) : Lighten(iron, -0.15f));
        }
    Ball(k.L, cx + H * 0.08f, by - H * 0.04f, H * 0.34f, H * 0.14f, iron);  // the shell
    k.L.Line(cx - H * 0.2f, by - H * 0.12f, cx + H * 0.34f, by - H * 0.03f, std::max(1.f, H * 0.008f), Lighten(iron, -0.4f), 0.8f);
    for (int i = 0; i < 6; ++i) {
        k.L.Ellipse(cx - H * 0.12f + i * H * 0.07f, by - H * 0.1f + i * H * 0.015f, H * 0.01f, H * 0.01f, Lighten(iron, 0.35f), 1);
        Ball(k.L, cx + H * (-0.05f + 0.08f * (i % 3)), by + H * (-0.02f + 0.05f * (i / 3)), H * 0.04f, H * 0.025f, rust, 0.8f);
    }
    Ball(k.L, cx - H * 0.26f, by - H * 0.1f, H * 0.13f, H * 0.12f, Lighten(iron, -0.1f));  // the thorax, reared up
    const float hx0 = cx - H * 0.4f, hy0 = by - H * 0.06f;
    Ball(k.L, hx0, hy0, H * 0.08f, H * 0.07f, Lighten(iron, -0.2f));
    Chain(k.L, {hx0 - H * 0.03f, hy0 - H * 0.02f, H * 0.05f, hx0 - H * 0.16f, hy0 - H * 0.18f, H * 0.035f, hx0 - H * 0.12f,
                hy0 - H * 0.4f, H * 0.01f},
          Lighten(iron, 0.1f));
    Limb(k.L, cx - H * 0.26f, by - H * 0.2f, cx - H * 0.36f, by - H * 0.32f, H * 0.03f, H * 0.006f, Lighten(iron, 0.1f));
    Eyes(k.L, hx0 - H * 0.01f, hy0 - H * 0.01f, 0, H * 0.012f, 1, k.pal.eye, 1);
    hx = hx0, hy = hy0, hr = H * 0.05f;
}

// The shield of old wood: a round shield of planks in its iron rim, an eye
// in its boss, standing on the roots grown from its foot, a young tree in
// leaf grown up out of its top.
void DrawWoodShield(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, R = H * 0.27f, cy = k.base - H * 0.06f - R;
    const Rgb wood = Mix(k.pal.body, Hsl(30, 0.4f, 0.38f), 0.6f), rim = Hsl(30, 0.15f, 0.3f), bark = Hsl(28, 0.3f, 0.25f);
    const Rgb leaf = Hsl(105, 0.5f, 0.42f);
    for (int i = 0; i < 5; ++i)  // the roots, spreading
        Limb(k.L, cx + (i - 2) * H * 0.06f, cy + R * 0.8f, cx + (i - 2) * H * 0.16f, k.base, H * 0.03f, H * 0.01f, bark);
    const float ty = cy - R - H * 0.3f;  // the young tree out of its top
    Limb(k.L, cx + H * 0.02f, cy - R * 0.8f, cx, ty, H * 0.035f, H * 0.02f, bark);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx, ty + H * 0.12f, cx + side * H * 0.16f, ty - H * 0.02f, H * 0.018f, H * 0.008f, bark);
    const float clumps[5][3] = {{0, 0.02f, 0.11f}, {-0.16f, 0.0f, 0.08f}, {0.16f, 0.0f, 0.08f}, {-0.08f, -0.08f, 0.08f},
                                {0.08f, -0.08f, 0.08f}};
    for (const auto& c : clumps) Ball(k.L, cx + c[0] * H, ty - c[1] * H, c[2] * H, c[2] * H * 0.75f, c[0] < 0 ? Lighten(leaf, 0.1f) : leaf);
    k.L.Ellipse(cx, cy, R, R, rim, 1);  // the shield, flat on its face
    k.L.Ellipse(cx, cy, R * 0.88f, R * 0.88f, wood, 1);
    for (int i = -2; i <= 2; ++i) {  // the planks' seams
        const float x = cx + i * R * 0.34f, h = std::sqrt(std::max(0.f, 0.77f * R * R - (x - cx) * (x - cx)));
        k.L.Line(x, cy - h, x, cy + h, std::max(1.f, H * 0.007f), Lighten(wood, -0.35f), 0.8f);
    }
    for (int i = 0; i < 8; ++i) {  // the rim's rivets
        const float a = i * kPi / 4;
        k.L.Ellipse(cx + std::cos(a) * R * 0.94f, cy + std::sin(a) * R * 0.94f, H * 0.012f, H * 0.012f, Lighten(rim, 0.4f), 1);
    }
    Ball(k.L, cx, cy, R * 0.26f, R * 0.26f, rim);
    Eyes(k.L, cx, cy, 0, R * 0.13f, 1, k.pal.eye, 1);
    hx = cx, hy = ty, hr = H * 0.08f;
}

// The old oni stump: a tall trunk broken off in splinters, two horns among
// them, a fanged face, two roots raised like clawed arms, roots spread.
void DrawOniStump(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.62f;
    const Rgb bark = Mix(k.pal.body, Hsl(25, 0.35f, 0.3f), 0.5f), inner = Hsl(35, 0.45f, 0.6f);
    for (int side = -1; side <= 1; side += 2) {  // roots spread wide, and two raised like clawed arms
        Limb(k.L, cx + side * H * 0.16f, k.base - H * 0.08f, cx + side * H * 0.46f, k.base, H * 0.07f, H * 0.02f, bark);
        Chain(k.L, {cx + side * H * 0.18f, k.base - H * 0.3f, H * 0.06f, cx + side * H * 0.4f, k.base - H * 0.36f, H * 0.045f,
                    cx + side * H * 0.48f, k.base - H * 0.56f, H * 0.02f},
              bark);
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, cx + side * H * 0.48f, k.base - H * 0.56f, cx + side * H * (0.48f + c * 0.05f), k.base - H * 0.66f, H * 0.015f,
                 H * 0.005f, bark);
    }
    std::vector<float> p = {cx - H * 0.24f, k.base, cx - H * 0.2f, top + H * 0.1f};
    const float teeth[7] = {0.0f, 0.12f, 0.02f, 0.18f, 0.04f, 0.1f, 0.0f};
    for (int i = 0; i < 7; ++i) p.insert(p.end(), {cx - H * 0.2f + i * H * 0.067f, top + H * 0.1f - teeth[i] * H});
    p.insert(p.end(), {cx + H * 0.24f, k.base});
    Shape(k.L, p, bark);
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx - H * 0.09f + i * H * 0.06f, top + H * 0.08f, cx - H * 0.1f + i * H * 0.065f, k.base - H * 0.05f,
                 std::max(1.f, H * 0.006f), Lighten(bark, -0.35f), 0.7f);
    Horns(k.L, cx, top + H * 0.02f, H * 0.07f, H * 0.22f, H * 0.03f, k.pal.horn, 1);
    const float fy = k.base - H * 0.42f;
    Eyes(k.L, cx, fy, H * 0.12f, H * 0.026f, 2, k.pal.eye, 2);
    Shape(k.L, {cx - H * 0.08f, fy + H * 0.08f, cx + H * 0.08f, fy + H * 0.08f, cx + H * 0.05f, fy + H * 0.15f, cx - H * 0.05f,
                fy + H * 0.15f},
          kInk);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * H * 0.06f, fy + H * 0.08f, cx + side * H * 0.035f, fy + H * 0.08f, cx + side * H * 0.05f,
                    fy + H * 0.13f},
              inner);
    hx = cx, hy = fy - H * 0.05f, hr = H * 0.1f;
}

// The honeypot: an ant seen from the side, its belly swollen into a great
// glossy ball of amber honey, its small head and six thin legs beside it.
void DrawHoneyAnt(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.1f;
    const Rgb shell = Mix(k.pal.body, Hsl(20, 0.4f, 0.25f), 0.6f), honey = Hsl(38, 0.85f, 0.52f);
    const float ty = k.base - H * 0.3f, tx = cx - H * 0.3f;  // the thorax
    for (int i = 0; i < 3; ++i)
        Leg2(k.L, tx + (i - 1) * H * 0.05f, ty, tx + (i - 1) * H * 0.16f, ty - H * 0.1f, tx + (i - 1) * H * 0.2f, k.base, H * 0.02f,
             Lighten(shell, -0.2f));
    const float bx = cx + H * 0.14f, by = k.base - H * 0.3f;
    Ball(k.L, bx, by, H * 0.34f, H * 0.22f, honey);  // the belly of honey, stretched long
    Ball(k.L, bx, by, H * 0.28f, H * 0.17f, Lighten(honey, 0.15f), 0.5f);
    for (int i = 0; i < 3; ++i)  // the bands of the stretched belly
        k.L.Ellipse(bx + H * (i - 1) * 0.14f, by, H * 0.01f, H * (0.2f - std::abs(i - 1) * 0.05f), Lighten(honey, -0.25f), 0.5f);
    Ball(k.L, bx - H * 0.1f, by - H * 0.12f, H * 0.08f, H * 0.04f, Rgb{1, 0.95f, 0.8f}, 0.7f);  // its shine
    Limb(k.L, bx - H * 0.3f, by, tx, ty, H * 0.04f, H * 0.05f, shell);  // the waist
    Ball(k.L, tx, ty, H * 0.1f, H * 0.075f, shell);
    const float hx0 = tx - H * 0.14f, hy0 = ty - H * 0.1f;
    Limb(k.L, tx, ty, hx0, hy0, H * 0.05f, H * 0.04f, shell);
    Ball(k.L, hx0, hy0, H * 0.09f, H * 0.075f, shell);
    for (int side = -1; side <= 1; side += 2)  // its feelers and its jaws
        Chain(k.L, {hx0 - H * 0.02f, hy0 - H * 0.06f, H * 0.012f, hx0 - H * 0.06f + side * H * 0.03f, hy0 - H * 0.18f, H * 0.01f,
                    hx0 - H * 0.14f + side * H * 0.03f, hy0 - H * 0.22f, H * 0.006f},
              shell);
    Limb(k.L, hx0 - H * 0.07f, hy0 + H * 0.04f, hx0 - H * 0.13f, hy0 + H * 0.07f, H * 0.018f, H * 0.005f, kInk);
    Eyes(k.L, hx0 - H * 0.03f, hy0 - H * 0.01f, 0, H * 0.02f, 1, k.pal.eye, 1);
    hx = hx0, hy = hy0, hr = H * 0.07f;
}

// The burl of a thousand-year tree: a thick length of old trunk on its roots,
// broken off above with a few shoots, a great knobbed burl bulging out of
// its side with a sleepy face in it.
void DrawBurlTrunk(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx - H * 0.12f, top = k.base - H * 0.78f;
    const Rgb bark = Mix(k.pal.body, Hsl(28, 0.35f, 0.3f), 0.6f), burl = Mix(k.pal.body, Hsl(32, 0.4f, 0.4f), 0.5f);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.1f, k.base - H * 0.08f, cx + side * H * 0.26f, k.base, H * 0.05f, H * 0.015f, bark);
    Slab(k.L, cx - H * 0.12f, top, cx + H * 0.12f, k.base, bark);
    for (int i = 0; i < 3; ++i)
        k.L.Line(cx - H * 0.07f + i * H * 0.07f, top + H * 0.05f, cx - H * 0.06f + i * H * 0.07f, k.base - H * 0.04f,
                 std::max(1.f, H * 0.006f), Lighten(bark, -0.35f), 0.7f);
    Ball(k.L, cx, top, H * 0.12f, H * 0.03f, Hsl(35, 0.4f, 0.6f));  // the broken top's rings
    for (int i = 0; i < 3; ++i)
        Limb(k.L, cx + (i - 1) * H * 0.06f, top, cx + (i - 1) * H * 0.1f, top - H * 0.12f, H * 0.012f, H * 0.006f, Hsl(100, 0.45f, 0.4f));
    const float bx = cx + H * 0.2f, by = k.base - H * 0.42f;
    Ball(k.L, bx, by, H * 0.22f, H * 0.2f, burl);
    for (int i = 0; i < 6; ++i) {  // the knobs of the burl
        const float a = i * kPi / 3 + 0.3f;
        Ball(k.L, bx + std::cos(a) * H * 0.15f, by + std::sin(a) * H * 0.13f, H * 0.05f, H * 0.045f, Lighten(burl, -0.1f));
    }
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(bx + side * H * 0.06f - H * 0.03f, by - H * 0.03f, bx + side * H * 0.06f + H * 0.03f, by - H * 0.02f,
                 std::max(1.f, H * 0.01f), kInk, 1);
    k.L.Ellipse(bx, by + H * 0.06f, H * 0.04f, H * 0.02f, kInk, 1);
    hx = bx, hy = by - H * 0.06f, hr = H * 0.12f;
}

// The tower of prayer: a tower of four tiers, each with its roof's eaves
// curving out wider than the one above, a spire of rings on top, a bell
// under the lowest eaves and an eye in its door.
void DrawPrayerTower(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb wall = k.pal.body, roof = Mix(k.pal.accent, Rgb{0.2f, 0.22f, 0.26f}, 0.5f), stone = Rgb{0.55f, 0.54f, 0.52f};
    for (int i = 0; i < 3; ++i)  // the stepped stone platform it stands on
        Slab(k.L, cx - H * (0.44f - i * 0.07f), k.base - H * (0.04f + i * 0.04f), cx + H * (0.44f - i * 0.07f),
             k.base - H * i * 0.04f, Lighten(stone, -0.05f * i));
    float y = k.base - H * 0.12f;
    for (int i = 0; i < 4; ++i) {
        const float w = H * (0.13f - i * 0.012f), h = H * (0.15f - i * 0.01f), ew = w + H * (0.16f - i * 0.01f);
        Slab(k.L, cx - w, y - h, cx + w, y, i % 2 ? Lighten(wall, 0.08f) : wall);
        y -= h;
        Shape(k.L, {cx - ew, y + H * 0.015f, cx - ew + H * 0.04f, y - H * 0.01f, cx - w * 0.6f, y - H * 0.05f, cx + w * 0.6f,
                    y - H * 0.05f, cx + ew - H * 0.04f, y - H * 0.01f, cx + ew, y + H * 0.015f},
              roof);
        y -= H * 0.04f;
    }
    for (int i = 0; i < 5; ++i) Ball(k.L, cx, y - H * (0.02f + i * 0.035f), H * (0.035f - i * 0.004f), H * 0.013f, kGold);
    Limb(k.L, cx, y - H * 0.18f, cx, y - H * 0.24f, H * 0.01f, H * 0.003f, kGold);
    const float door = k.base - H * 0.12f;
    Shape(k.L, {cx - H * 0.05f, door, cx - H * 0.05f, door - H * 0.08f, cx, door - H * 0.11f, cx + H * 0.05f, door - H * 0.08f,
                cx + H * 0.05f, door},
          kInk);
    Eyes(k.L, cx, door - H * 0.06f, 0, H * 0.02f, 1, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)
        Ball(k.L, cx + side * H * 0.25f, door - H * 0.1f, H * 0.025f, H * 0.03f, kGold);  // bells under the eaves
    hx = cx, hy = y - H * 0.06f, hr = H * 0.05f;
}

// The demon god's guardian stone: a tall rock and a lesser one beside it
// standing in the ground, bound together by a thick rope hung with zigzag
// papers, a fierce face carved in the tall one glowing.
void DrawDemonStone(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx - H * 0.1f;
    const Rgb rock = Mix(k.pal.body, Rgb{0.48f, 0.47f, 0.5f}, 0.6f), rope = Hsl(40, 0.45f, 0.62f), paper = Rgb{0.95f, 0.94f, 0.9f};
    const float sx = cx + H * 0.36f;  // the lesser stone
    Shape(k.L, {sx - H * 0.14f, k.base, sx - H * 0.16f, k.base - H * 0.2f, sx - H * 0.06f, k.base - H * 0.36f, sx + H * 0.08f,
                k.base - H * 0.34f, sx + H * 0.16f, k.base - H * 0.18f, sx + H * 0.14f, k.base},
          Lighten(rock, -0.08f));
    Shape(k.L, {cx - H * 0.2f, k.base, cx - H * 0.24f, k.base - H * 0.3f, cx - H * 0.18f, k.base - H * 0.62f, cx - H * 0.04f,
                k.base - H * 0.86f, cx + H * 0.1f, k.base - H * 0.8f, cx + H * 0.2f, k.base - H * 0.5f, cx + H * 0.22f, k.base},
          rock);
    Ball(k.L, cx - H * 0.06f, k.base - H * 0.64f, H * 0.08f, H * 0.12f, Lighten(rock, 0.1f), 0.5f);
    const float ry = k.base - H * 0.3f;  // the rope between them, sagging, and its papers
    Chain(k.L, {cx - H * 0.23f, ry, H * 0.03f, cx + H * 0.1f, ry + H * 0.02f, H * 0.03f, sx, ry + H * 0.08f, H * 0.028f,
                sx + H * 0.15f, ry + H * 0.1f, H * 0.025f},
          rope);
    for (int i = 0; i < 4; ++i) {
        const float x = cx - H * 0.14f + i * H * 0.15f, y = ry + H * (0.02f + 0.02f * i);
        Shape(k.L, {x - H * 0.02f, y, x + H * 0.02f, y, x + H * 0.02f, y + H * 0.05f, x - H * 0.01f, y + H * 0.05f, x - H * 0.01f,
                    y + H * 0.09f, x + H * 0.02f, y + H * 0.09f, x + H * 0.02f, y + H * 0.13f, x - H * 0.02f, y + H * 0.13f},
              paper);
    }
    const float fy = k.base - H * 0.56f;
    Eyes(k.L, cx - H * 0.02f, fy, H * 0.14f, H * 0.028f, 2, k.pal.eye, 2);
    k.L.Line(cx - H * 0.09f, fy + H * 0.1f, cx + H * 0.05f, fy + H * 0.1f, std::max(1.f, H * 0.012f), k.pal.eye, 0.9f);
    hx = cx - H * 0.02f, hy = fy - H * 0.12f, hr = H * 0.1f;
}

// The ghost frozen in its flight: a shrouded ghost stretched out level as it
// flew, its hood ahead and its shroud streaming behind, frozen in ice,
// icicles hanging from its underside over a patch of frost.
void DrawFrozenGhost(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.42f;
    const Rgb shroud = Mix(k.pal.belly, Hsl(200, 0.3f, 0.82f), 0.5f), ice = Hsl(195, 0.5f, 0.82f);
    Ball(k.L, cx, k.base - H * 0.02f, H * 0.4f, H * 0.03f, ice, 0.7f);
    std::vector<float> p = {cx - H * 0.3f, cy - H * 0.12f};
    for (int i = 1; i <= 10; ++i) {
        const float t = i / 10.f;
        p.insert(p.end(), {cx - H * 0.3f + t * H * 0.8f, cy - H * 0.12f + t * H * 0.06f + std::sin(t * 9) * H * 0.02f});
    }
    for (int i = 10; i >= 0; --i) {
        const float t = i / 10.f;
        p.insert(p.end(), {cx - H * 0.3f + t * H * 0.8f, cy + H * 0.12f - t * H * 0.04f + (i % 2 ? H * 0.04f : 0.f)});
    }
    Shape(k.L, p, shroud);
    for (int i = 0; i < 7; ++i) {  // the icicles
        const float x = cx - H * 0.22f + i * H * 0.1f, y = cy + H * 0.1f - i * H * 0.006f;
        Shape(k.L, {x - H * 0.025f, y, x + H * 0.025f, y, x, y + H * (0.12f + 0.06f * (i % 3))}, ice);
    }
    for (int i = 0; i < 2; ++i) {  // its arms stretched out ahead, frozen, clawed hands open
        const float ay = cy + H * (0.04f + i * 0.07f), hx = cx - H * (0.56f - i * 0.04f);
        Limb(k.L, cx - H * 0.26f, ay, hx, ay - H * 0.02f, H * 0.03f, H * 0.02f, Lighten(shroud, -0.1f));
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, hx, ay - H * 0.02f, hx - H * 0.05f, ay - H * 0.02f + f * H * 0.03f, H * 0.012f, H * 0.005f, shroud);
    }
    const float hx0 = cx - H * 0.32f, hy0 = cy - H * 0.04f;  // the hood, and the dark of its face
    Ball(k.L, hx0 + H * 0.02f, hy0, H * 0.16f, H * 0.15f, Lighten(shroud, 0.05f));
    Ball(k.L, hx0 - H * 0.04f, hy0 + H * 0.01f, H * 0.09f, H * 0.1f, Hsl(220, 0.3f, 0.15f));
    Eyes(k.L, hx0 - H * 0.04f, hy0, H * 0.08f, H * 0.02f, 2, Hsl(190, 0.9f, 0.75f), 1);
    k.plainCoat = true;  // frozen white whole, as its name says
    for (int i = 0; i < 5; ++i)  // shards of ice standing up out of its back
        Shape(k.L, {cx - H * 0.15f + i * H * 0.12f, cy - H * 0.1f, cx - H * 0.1f + i * H * 0.12f, cy - H * 0.1f,
                    cx - H * 0.13f + i * H * 0.12f, cy - H * (0.2f + 0.05f * (i % 2))},
              ice);
    hx = hx0, hy = hy0, hr = H * 0.12f;
}

// The horned tree: a bare trunk whose boughs are great ridged horns curling
// up and out like a ram's, a face in the trunk, roots spread.
void DrawHornTree(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.45f;
    const Rgb bark = Mix(k.pal.body, Hsl(28, 0.3f, 0.3f), 0.5f), horn = Mix(k.pal.horn, Hsl(40, 0.3f, 0.75f), 0.5f);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.06f, k.base - H * 0.06f, cx + side * H * 0.24f, k.base, H * 0.04f, H * 0.012f, bark);
    Limb(k.L, cx, k.base, cx, top, H * 0.11f, H * 0.08f, bark);
    for (int side = -1; side <= 1; side += 2)
        for (int b = 0; b < 2; ++b) {  // each side a great curl and a lesser horn above it
            std::vector<float> chain;
            const float R = H * (b ? 0.14f : 0.22f), ox = cx + side * H * (b ? 0.1f : 0.18f), oy = top - H * (b ? 0.32f : 0.12f);
            for (int i = 0; i <= 8; ++i) {
                const float t = i / 8.f, a = kPi * (1.0f - 1.5f * t), r = R * (1 - 0.55f * t);
                chain.insert(chain.end(), {ox + side * std::cos(a) * r, oy - std::sin(a) * r, H * (b ? 0.04f : 0.055f) * (1 - 0.8f * t)});
            }
            chain[0] = cx + side * H * 0.04f, chain[1] = top + H * 0.02f;
            Chain(k.L, chain, b ? Lighten(horn, 0.1f) : horn);
        }
    const float fy = top + H * 0.15f;
    Eyes(k.L, cx, fy, H * 0.09f, H * 0.022f, 2, k.pal.eye, 2);
    k.L.Ellipse(cx, fy + H * 0.08f, H * 0.04f, H * 0.025f, kInk, 1);
    hx = cx, hy = top - H * 0.05f, hr = H * 0.08f;
}

// The great bug of nectar: a plump caterpillar arched from the ground over a
// great open flower on its stem, its head dipped into the bloom.
void DrawNectarGrub(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb petal = Hsl(330, 0.6f, 0.65f), stem = Hsl(100, 0.45f, 0.35f), grub = k.pal.body;
    const float fx = cx - H * 0.26f, fy = k.base - H * 0.4f;
    Limb(k.L, fx, k.base, fx, fy, H * 0.025f, H * 0.02f, stem);
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3;
        Ball(k.L, fx + std::cos(a) * H * 0.1f, fy + std::sin(a) * H * 0.06f, H * 0.08f, H * 0.05f, i % 2 ? petal : Lighten(petal, 0.1f));
    }
    Ball(k.L, fx, fy, H * 0.05f, H * 0.035f, Hsl(48, 0.9f, 0.55f));
    for (int i = 0; i < 11; ++i) {  // the segments, from the tail on the ground up and over to the head
        const float t = i / 10.f, a = kPi * t;
        const float x = cx + H * 0.32f - (1 - std::cos(a)) * H * 0.25f, y = k.base - H * 0.08f - std::sin(a) * H * 0.5f + t * t * H * 0.1f;
        Ball(k.L, x, y, H * 0.08f, H * 0.08f, i % 2 ? grub : Lighten(grub, 0.1f));
        if (i % 2 == 0 && i < 10) Ball(k.L, x + H * 0.02f, y + H * 0.05f, H * 0.015f, H * 0.015f, k.pal.accent);
    }
    const float hx0 = cx - H * 0.18f, hy0 = k.base - H * 0.47f;
    Ball(k.L, hx0, hy0, H * 0.075f, H * 0.07f, Lighten(grub, -0.15f));
    Eyes(k.L, hx0, hy0 - H * 0.01f, H * 0.06f, H * 0.015f, 2, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(hx0 + side * H * 0.03f, hy0 - H * 0.05f, hx0 + side * H * 0.06f, hy0 - H * 0.12f, std::max(1.f, H * 0.008f), grub, 1);
    hx = cx + H * 0.07f, hy = k.base - H * 0.62f, hr = H * 0.08f;
}

// The white mycelium: a low mat of white threads spread over the ground,
// threads reaching up out of it, little white mushrooms sprouting from it and
// two eyes looking out of the tangle.
void DrawMycelium(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb white = Mix(k.pal.belly, Rgb{0.93f, 0.92f, 0.88f}, 0.7f), thread = Lighten(white, -0.15f);
    Ball(k.L, cx, k.base - H * 0.1f, H * 0.48f, H * 0.12f, Lighten(white, -0.1f));
    for (int i = 0; i < 14; ++i) {  // threads reaching up and out
        const float t = (i - 6.5f) / 6.5f, x0 = cx + t * H * 0.4f;
        k.L.Line(x0, k.base - H * 0.12f, x0 + t * H * 0.08f + (i % 3 - 1) * H * 0.04f, k.base - H * (0.3f + 0.12f * ((i * 7) % 4) / 3.f),
                 std::max(1.f, H * 0.007f), thread, 0.85f);
    }
    for (int i = 0; i < 18; ++i) {
        const float x0 = cx + ((i * 37) % 19 - 9) / 9.f * H * 0.42f, x1 = cx + ((i * 53) % 19 - 9) / 9.f * H * 0.42f;
        k.L.Line(x0, k.base - H * 0.06f, x1, k.base - H * 0.16f, std::max(1.f, H * 0.005f), Lighten(white, 0.1f), 0.7f);
    }
    const float caps[5][3] = {{-0.32f, 0.26f, 0.06f}, {-0.12f, 0.36f, 0.08f}, {0.1f, 0.3f, 0.07f}, {0.3f, 0.24f, 0.05f}, {0.0f, 0.46f, 0.09f}};
    for (const auto& c : caps) {
        const float x = cx + c[0] * H, y = k.base - c[1] * H;
        Limb(k.L, x, k.base - H * 0.12f, x, y, H * 0.012f, H * 0.01f, white);
        Shape(k.L, {x - c[2] * H, y + H * 0.01f, x - c[2] * H * 0.6f, y - c[2] * H * 0.55f, x + c[2] * H * 0.6f, y - c[2] * H * 0.55f,
                    x + c[2] * H, y + H * 0.01f},
              Lighten(white, 0.05f));
    }
    Eyes(k.L, cx, k.base - H * 0.12f, H * 0.14f, H * 0.025f, 2, k.pal.eye, 2);
    hx = cx, hy = k.base - H * 0.5f, hr = H * 0.08f;
}

}  // namespace

bool IsApart(Plan plan) {
    switch (plan) {
    case CORRIDOR_LEGS: case CORRIDOR_TOTEM: case CORRIDOR_HEAD: case DAWN_SHADOW: case RED_TUSKS: case FOREST_STAG:
    case TREE_MOTHER: case POISON_BUG_MAN: case NUMB_BUG_MAN: case DEEP_GRUDGE: case FIRE_FLOWER: case MIST_FLOWER:
    case MUSHROOM_TROOP: case ROOT_EATER: case DREAM_MUSHROOM: case REBUILT_DOLL: case STONE_HOUND: case SICKLE_WEASEL:
    case SMASHING_ARMS: case ABYSS_DRAGON: case IRON_RAMPART: case RUST_BEETLE: case WOOD_SHIELD: case ONI_STUMP:
    case HONEY_ANT: case BURL_TRUNK: case PRAYER_TOWER: case DEMON_STONE: case FROZEN_GHOST: case HORN_TREE:
    case NECTAR_GRUB: case MYCELIUM: case CRYSTAL_GATE: case STAG_BEETLE: case MOON_OWL: case WRITHING_CHAOS:
    case ICE_PRISON_ONI: case GALE_WEASEL:
        return true;
    default: return false;
    }
}

void DrawApartMore(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case REBUILT_DOLL: DrawRebuiltDoll(k, hx, hy, hr); break;
    case STONE_HOUND: DrawStoneHound(k, hx, hy, hr); break;
    case SICKLE_WEASEL: DrawSickleWeasel(k, hx, hy, hr); break;
    case SMASHING_ARMS: DrawSmashingArms(k, hx, hy, hr); break;
    case ABYSS_DRAGON: DrawAbyssDragon(k, hx, hy, hr); break;
    case IRON_RAMPART: DrawIronRampart(k, hx, hy, hr); break;
    case RUST_BEETLE: DrawRustBeetle(k, hx, hy, hr); break;
    case WOOD_SHIELD: DrawWoodShield(k, hx, hy, hr); break;
    case ONI_STUMP: DrawOniStump(k, hx, hy, hr); break;
    case HONEY_ANT: DrawHoneyAnt(k, hx, hy, hr); break;
    case BURL_TRUNK: DrawBurlTrunk(k, hx, hy, hr); break;
    case PRAYER_TOWER: DrawPrayerTower(k, hx, hy, hr); break;
    case DEMON_STONE: DrawDemonStone(k, hx, hy, hr); break;
    case FROZEN_GHOST: DrawFrozenGhost(k, hx, hy, hr); break;
    case HORN_TREE: DrawHornTree(k, hx, hy, hr); break;
    case NECTAR_GRUB: DrawNectarGrub(k, hx, hy, hr); break;
    case GALE_WEASEL: DrawGaleWeasel(k, hx, hy, hr); break;
    default: DrawMycelium(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
