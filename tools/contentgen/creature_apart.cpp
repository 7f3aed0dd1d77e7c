// Things, beasts and bodies that came out as one figure under several names,
// each drawn as the body its own name gives (DrawApart): the corridor's lords
// (one on many legs, a totem of three horned heads, a great horned head
// between its hands), the giant shadow of dawn over the risen half of the
// sun, a squat monster of red tusks, the forest's old god (a stag whose
// antlers are a tree), the mother of the oni trees under her hair of
// hanging boughs with her fruit-children, the bug-men of poison wings
// (upright, moth wings spread) and of numbing wings (leaning into a lunge,
// sparks between its wings), the grudge of the earth's depths (a column of
// wailing faces out of a crack, in chains), the flower of hellfire (petals
// of flame) and the flower of poison mist (flat on the ground, breathing
// its mist), a troop of running mushrooms, a grub gnawing a root, a
// mushroom asleep under its nightcap, the rampart of crystal (a gate), the
// bug of great jaws (a stag beetle), the owl of the moon's shadow on its
// branch before the crescent, the writhing chaos of tentacles and eyes and
// the oni ghost of the ice prison chained over its ice; the rest are in
// creature_apart_more.cpp.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_apart.h"

namespace contentgen {
namespace creatures {

void Leg2(Canvas& L, float x, float y, float kx, float ky, float fx, float fy, float w, Rgb col) {
    Limb(L, x, y, kx, ky, w * 1.2f, w, col);
    Limb(L, kx, ky, fx, fy, w, w * 0.75f, col);
}

namespace {

// The corridor's second lord: a wide flat horned body on eight jointed legs
// splayed to the ground, a row of four eyes and two fangs.
void DrawLordOfLegs(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.36f;
    const Rgb body = k.pal.body, leg = Lighten(k.pal.body, -0.25f);
    for (int i = 0; i < 4; ++i)
        for (int side = -1; side <= 1; side += 2) {
            const float sx = cx + side * H * (0.12f + i * 0.07f), kx = cx + side * H * (0.32f + i * 0.12f);
            Leg2(k.L, sx, by, kx, by - H * (0.22f - i * 0.03f), cx + side * H * (0.4f + i * 0.15f), k.base, H * 0.028f, leg);
        }
    Ball(k.L, cx, by, H * 0.34f, H * 0.15f, body);
    Ball(k.L, cx, by - H * 0.06f, H * 0.22f, H * 0.07f, Lighten(body, 0.12f));
    Horns(k.L, cx, by - H * 0.1f, H * 0.12f, H * 0.3f, H * 0.04f, k.pal.horn, 0);
    for (int i = 0; i < 4; ++i) Eyes(k.L, cx - H * 0.15f + i * H * 0.1f, by - H * 0.01f, 0, H * 0.03f, 1, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.05f, by + H * 0.1f, cx + side * H * 0.03f, by + H * 0.22f, H * 0.025f, H * 0.005f, kTooth);
    hx = cx, hy = by - H * 0.05f, hr = H * 0.12f;
}

// The corridor's fourth lord: a totem of three horned heads stacked, each
// smaller than the one below, long thin arms hanging from the middle one.
void DrawLordTotem(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body;
    const float ys[3] = {k.base - H * 0.17f, k.base - H * 0.5f, k.base - H * 0.77f}, rs[3] = {0.2f, 0.15f, 0.11f};
    for (int side = -1; side <= 1; side += 2)  // the arms, from the middle head to the ground
        Chain(k.L, {cx + side * H * 0.12f, ys[1], H * 0.03f, cx + side * H * 0.3f, ys[1] + H * 0.12f, H * 0.025f,
                    cx + side * H * 0.34f, k.base - H * 0.05f, H * 0.02f},
              Lighten(body, -0.2f));
    for (int i = 0; i < 3; ++i) {
        const float r = rs[i] * H;
        Ball(k.L, cx, ys[i], r * 1.1f, r, i % 2 ? Lighten(body, 0.1f) : body);
        Eyes(k.L, cx, ys[i] - r * 0.2f, r * 0.8f, r * 0.17f, 2, k.pal.eye, i == 2 ? 2 : 0);
        k.L.Line(cx - r * 0.5f, ys[i] + r * 0.4f, cx + r * 0.5f, ys[i] + r * 0.4f, std::max(1.f, r * 0.1f), kInk, 0.9f);
        Horns(k.L, cx, ys[i] - r * 0.6f, r * 0.6f, r * (i == 2 ? 1.2f : 0.6f), r * 0.14f, k.pal.horn, i == 2 ? 0 : 2);
    }
    hx = cx, hy = ys[2], hr = rs[2] * H;
}

// The corridor's deepest lord: a great horned head, jaw hanging open on its
// teeth, floating over a wisp of itself, its two clawed hands beside it.
void DrawLordHead(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.56f;
    const Rgb body = k.pal.body;
    Shape(k.L, {cx - H * 0.16f, cy + H * 0.1f, cx + H * 0.16f, cy + H * 0.1f, cx + H * 0.04f, k.base - H * 0.08f, cx,
                k.base, cx - H * 0.06f, k.base - H * 0.1f},
          Lighten(body, -0.15f), 0.85f);
    for (int side = -1; side <= 1; side += 2) {  // the hands, clawed, held up beside the head
        const float x = cx + side * H * 0.43f, y = cy + H * 0.12f;
        Ball(k.L, x, y, H * 0.08f, H * 0.1f, Lighten(body, -0.1f));
        for (int f = 0; f < 4; ++f)
            Limb(k.L, x + side * H * (0.02f - f * 0.03f), y - H * 0.07f, x + side * H * (0.05f - f * 0.045f),
                 y - H * 0.2f + f * H * 0.01f, H * 0.022f, H * 0.006f, k.pal.horn);
    }
    Ball(k.L, cx, cy, H * 0.27f, H * 0.25f, body);
    Shape(k.L, {cx - H * 0.17f, cy + H * 0.05f, cx + H * 0.17f, cy + H * 0.05f, cx + H * 0.12f, cy + H * 0.24f, cx - H * 0.12f,
                cy + H * 0.24f},
          kInk);
    for (int i = 0; i < 6; ++i) {
        const float x = cx - H * 0.13f + i * H * 0.052f;
        Shape(k.L, {x - H * 0.018f, cy + H * 0.05f, x + H * 0.018f, cy + H * 0.05f, x, cy + H * 0.11f}, kTooth);
        Shape(k.L, {x - H * 0.015f, cy + H * 0.24f, x + H * 0.015f, cy + H * 0.24f, x, cy + H * 0.19f}, kTooth);
    }
    Eyes(k.L, cx, cy - H * 0.07f, H * 0.2f, H * 0.045f, 2, k.pal.eye, 2);
    Horns(k.L, cx, cy - H * 0.16f, H * 0.17f, H * 0.34f, H * 0.05f, k.pal.horn, 0);
    hx = cx, hy = cy - H * 0.05f, hr = H * 0.2f;
}

// The giant shadow of dawn: a hunched giant, black against the risen half
// of the sun behind it, its long arms hanging, its eyes two embers.
void DrawDawnShadow(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb sun = Hsl(38, 0.9f, 0.62f), dark = Mix(k.pal.body, Rgb{0.07f, 0.06f, 0.1f}, 0.9f);
    k.plainCoat = true;  // a shadow, black whole
    for (int i = 0; i < 12; ++i) {  // the sun's rays over the horizon
        const float a = kPi + (i + 0.5f) * kPi / 12;
        k.L.Line(cx + std::cos(a) * H * 0.62f, k.base + std::sin(a) * H * 0.62f, cx + std::cos(a) * H * 0.78f,
                 k.base + std::sin(a) * H * 0.78f, std::max(1.5f, H * 0.018f), sun, 0.85f);
    }
    std::vector<float> half;
    for (int i = 0; i <= 24; ++i) {
        const float a = kPi + i * kPi / 24;
        half.insert(half.end(), {cx + std::cos(a) * H * 0.58f, k.base + std::sin(a) * H * 0.58f});
    }
    Shape(k.L, half, sun);
    // The giant: broad shoulders, a small head sunk between them, arms to the ground.
    Shape(k.L, {cx - H * 0.22f, k.base - H * 0.62f, cx + H * 0.22f, k.base - H * 0.62f, cx + H * 0.15f, k.base - H * 0.22f,
                cx + H * 0.1f, k.base, cx - H * 0.1f, k.base, cx - H * 0.15f, k.base - H * 0.22f},
          dark);
    Ball(k.L, cx, k.base - H * 0.62f, H * 0.23f, H * 0.1f, dark);
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L, {cx + side * H * 0.21f, k.base - H * 0.62f, H * 0.06f, cx + side * H * 0.3f, k.base - H * 0.35f, H * 0.05f,
                    cx + side * H * 0.28f, k.base - H * 0.04f, H * 0.05f},
              dark);
    const float hy0 = k.base - H * 0.78f;
    Ball(k.L, cx, hy0, H * 0.1f, H * 0.1f, dark);
    Eyes(k.L, cx, hy0, H * 0.07f, H * 0.018f, 2, Hsl(20, 0.95f, 0.6f), 2);
    hx = cx, hy = hy0, hr = H * 0.09f;
}

// A squat monster of red tusks: a wide low body on four stubby legs, a mouth
// from ear to ear and two long red tusks curving up out of its lower jaw.
void DrawRedTusks(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.42f;
    const Rgb body = k.pal.body, tusk = Hsl(355, 0.75f, 0.45f);
    for (int i = 0; i < 4; ++i) {  // bowed legs, splayed out under it
        const float x = cx + (i - 1.5f) * H * 0.2f, s = i < 2 ? -1.f : 1.f;
        Leg2(k.L, x, cy + H * 0.1f, x + s * H * 0.12f, cy + H * 0.2f, x + s * H * 0.1f, k.base - H * 0.03f, H * 0.05f,
             Lighten(body, -0.2f));
        for (int c = -1; c <= 1; ++c)  // its claws
            Limb(k.L, x + s * H * 0.1f, k.base - H * 0.03f, x + s * H * 0.1f + c * H * 0.04f - s * H * 0.03f, k.base, H * 0.02f,
                 H * 0.008f, k.pal.horn);
    }
    Ball(k.L, cx, cy, H * 0.44f, H * 0.22f, body);
    Ball(k.L, cx, cy + H * 0.1f, H * 0.3f, H * 0.1f, k.pal.belly, 0.6f);
    Shape(k.L, {cx - H * 0.34f, cy - H * 0.02f, cx + H * 0.34f, cy - H * 0.02f, cx + H * 0.26f, cy + H * 0.08f, cx - H * 0.26f,
                cy + H * 0.08f},
          kInk);
    for (int side = -1; side <= 1; side += 2) {
        Chain(k.L, {cx + side * H * 0.2f, cy + H * 0.06f, H * 0.045f, cx + side * H * 0.3f, cy - H * 0.2f, H * 0.032f,
                    cx + side * H * 0.24f, cy - H * 0.42f, H * 0.01f},
              tusk);
    }
    for (int i = -3; i <= 3; ++i)
        Shape(k.L, {cx + i * H * 0.05f - H * 0.015f, cy - H * 0.02f, cx + i * H * 0.05f + H * 0.015f, cy - H * 0.02f,
                    cx + i * H * 0.05f, cy + H * 0.03f},
              kTooth);
    Eyes(k.L, cx, cy - H * 0.13f, H * 0.22f, H * 0.04f, 2, k.pal.eye, 2);
    hx = cx, hy = cy - H * 0.14f, hr = H * 0.16f;
}

// The forest's old god: a stag seen from the side, its antlers grown into
// the boughs of a tree in leaf, moss hanging from its neck.
void DrawForestStag(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.06f, by = k.base - H * 0.38f;
    const Rgb hide = Mix(k.pal.body, Hsl(30, 0.35f, 0.35f), 0.5f), wood = Hsl(28, 0.35f, 0.3f), leaf = Hsl(110, 0.5f, 0.38f);
    const Rgb moss = Hsl(95, 0.45f, 0.32f);
    for (int i = 0; i < 4; ++i) {  // the legs, long and thin
        const float x = cx + (i < 2 ? -H * 0.2f : H * 0.2f) + (i % 2) * H * 0.05f;
        Leg2(k.L, x, by, x + H * 0.02f, by + H * 0.2f, x - H * 0.01f, k.base, H * 0.025f, Lighten(hide, i % 2 ? -0.15f : 0));
    }
    Ball(k.L, cx, by - H * 0.02f, H * 0.28f, H * 0.11f, hide);
    Limb(k.L, cx + H * 0.3f, by - H * 0.06f, cx + H * 0.35f, by - H * 0.02f, H * 0.03f, H * 0.012f, hide);  // the tail
    const float nx = cx - H * 0.3f, ny = by - H * 0.3f;  // the neck up to the head
    Limb(k.L, cx - H * 0.18f, by - H * 0.04f, nx, ny, H * 0.08f, H * 0.055f, hide);
    for (int i = 0; i < 4; ++i)  // moss hanging from the neck
        Limb(k.L, cx - H * (0.18f + i * 0.03f), by - H * (0.04f + i * 0.06f), cx - H * (0.16f + i * 0.03f), by + H * 0.06f,
             H * 0.02f, H * 0.006f, moss);
    Ball(k.L, nx - H * 0.04f, ny + H * 0.01f, H * 0.07f, H * 0.05f, hide);
    Limb(k.L, nx - H * 0.06f, ny + H * 0.01f, nx - H * 0.14f, ny + H * 0.05f, H * 0.04f, H * 0.025f, hide);  // the muzzle
    Eyes(k.L, nx - H * 0.05f, ny - H * 0.01f, 0, H * 0.016f, 1, k.pal.eye, 1);
    // The antlers: boughs branching up and out, leaves in clumps at their ends.
    const float ax = nx - H * 0.02f, ay = ny - H * 0.05f;
    const float tips[5][4] = {{-0.22f, -0.32f, -0.3f, -0.46f}, {-0.06f, -0.36f, -0.1f, -0.55f}, {0.06f, -0.34f, 0.12f, -0.56f},
                              {0.2f, -0.28f, 0.32f, -0.42f}, {0.28f, -0.16f, 0.44f, -0.24f}};
    for (const auto& t : tips) {
        Limb(k.L, ax, ay, ax + t[0] * H, ay + t[1] * H * 0.6f, H * 0.025f, H * 0.014f, wood);
        Limb(k.L, ax + t[0] * H, ay + t[1] * H * 0.6f, ax + t[2] * H * 0.8f, ay + t[3] * H * 0.62f, H * 0.014f, H * 0.006f, wood);
    }
    for (const auto& t : tips) {  // leaves in clumps along each bough and at its end
        const float lx = ax + t[2] * H * 0.8f, ly = ay + t[3] * H * 0.62f, mx = ax + t[0] * H, my = ay + t[1] * H * 0.6f;
        Ball(k.L, mx, my - H * 0.02f, H * 0.07f, H * 0.05f, Lighten(leaf, -0.1f));
        Ball(k.L, lx, ly, H * 0.1f, H * 0.075f, leaf);
        Ball(k.L, lx + H * 0.03f, ly + H * 0.02f, H * 0.06f, H * 0.045f, Lighten(leaf, 0.15f));
    }
    hx = nx - H * 0.04f, hy = ny - H * 0.03f, hr = H * 0.06f;
}

// A bough from (x, y): it arches up and out by reach to the side, then
// droops to hang down by drop, tapering from w0 to a fine tip; leaves hang
// along it. Returns the point at t (0..1) of its length in (px, py).
void DroopingBough(Canvas& L, float x, float y, float side, float reach, float rise, float drop, float w0, Rgb wood, Rgb leaf,
                   float H) {
    const auto at = [&](float t, float& px, float& py) {
        px = x + side * reach * std::sin(t * kPi * 0.5f);
        py = y - rise * std::sin(std::min(1.f, t * 1.6f) * kPi) * (t < 0.625f ? 1.f : 0.f) + drop * t * t * t * 1.0f;
    };
    std::vector<float> p;
    for (int i = 0; i <= 14; ++i) {
        const float t = i / 14.f;
        float bx, by;
        at(t, bx, by);
        p.insert(p.end(), {bx, by, w0 * (1 - 0.82f * t)});
    }
    Chain(L, p, wood);
    for (int i = 3; i <= 14; ++i) {  // the leaves, long and narrow, hanging from it
        const float t = i / 14.f;
        float bx, by;
        at(t, bx, by);
        const float len = H * (0.05f + 0.015f * (i % 3)), lean = side * H * 0.012f * ((i % 2) ? 1.f : -0.6f);
        const Rgb c = Lighten(leaf, ((i * 7) % 5 - 2) * 0.05f);
        Shape(L, {bx - H * 0.012f, by, bx + lean - H * 0.014f, by + len * 0.5f, bx + lean * 2, by + len, bx + lean + H * 0.014f,
                  by + len * 0.5f, bx + H * 0.012f, by},
              c);
    }
}

// The mother of the oni trees: a squat gnarled trunk with a woman's face and
// two horns under a crown of leaves, her hair boughs that arch out of it and
// droop, tapering, to hang nearly to the ground on both sides with their
// leaves, three round fruit-children of oni faces hanging from them.
void DrawTreeMother(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = Mix(k.pal.body, Hsl(25, 0.3f, 0.28f), 0.55f), wood = Mix(bark, Hsl(25, 0.35f, 0.22f), 0.5f);
    const Rgb leaf = Mix(k.pal.accent, Hsl(105, 0.55f, 0.4f), 0.85f);
    const float top = k.base - H * 0.7f;
    // The trunk, flaring into roots, and its gnarls.
    Shape(k.L, {cx - H * 0.12f, top, cx + H * 0.12f, top, cx + H * 0.15f, k.base - H * 0.14f, cx + H * 0.3f, k.base, cx - H * 0.3f,
                k.base, cx - H * 0.15f, k.base - H * 0.14f},
          bark);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.12f, k.base - H * 0.06f, cx + side * H * 0.38f, k.base - H * 0.005f, H * 0.04f, H * 0.01f, wood);
    for (int i = 0; i < 3; ++i)
        Ball(k.L, cx + (i - 1) * H * 0.08f, k.base - H * (0.14f + 0.07f * (i % 2)), H * 0.03f, H * 0.045f, Lighten(bark, -0.1f));
    // The boughs: out of the crown, arching and drooping, the lower ones shorter.
    for (int side = -1; side <= 1; side += 2)
        for (int b = 0; b < 4; ++b) {
            const float y = top + H * (0.02f + b * 0.05f), reach = H * (0.44f - b * 0.07f), drop = H * (0.62f - b * 0.08f);
            DroopingBough(k.L, cx + side * H * 0.06f, y, float(side), reach, H * (0.12f - b * 0.02f), drop, H * (0.04f - b * 0.004f),
                          b % 2 ? wood : Lighten(wood, 0.08f), Lighten(leaf, b * 0.04f), H);
        }
    // The crown of leaves over her head.
    for (int i = 0; i < 7; ++i) {
        const float t = (i - 3) / 3.f;
        Ball(k.L, cx + t * H * 0.22f, top - H * (0.08f - 0.06f * t * t), H * 0.1f, H * 0.075f, Lighten(leaf, (i % 2) * 0.08f - 0.04f));
    }
    // Her face in the trunk and her horns through the leaves.
    const float fy = top + H * 0.16f;
    Ball(k.L, cx, fy, H * 0.11f, H * 0.14f, Lighten(bark, 0.12f));
    Eyes(k.L, cx, fy - H * 0.03f, H * 0.09f, H * 0.02f, 2, k.pal.eye, 2);
    k.L.Ellipse(cx, fy + H * 0.07f, H * 0.035f, H * 0.018f, kInk, 1);
    Horns(k.L, cx, top - H * 0.04f, H * 0.09f, H * 0.24f, H * 0.035f, k.pal.horn, 0);
    for (int i = 0; i < 3; ++i) {  // her fruit-children hanging on their stalks from the boughs
        const float x = cx + (i - 1) * H * 0.36f, y = k.base - H * (0.36f - (i % 2) * 0.12f), sy = top - H * (i % 2 ? -0.12f : 0.04f);
        k.L.Line(x, sy, x, y - H * 0.06f, std::max(1.f, H * 0.01f), wood, 1);
        Ball(k.L, x, y, H * 0.075f, H * 0.07f, Hsl(15, 0.6f, 0.45f));
        Eyes(k.L, x, y - H * 0.005f, H * 0.05f, H * 0.013f, 2, kTooth, 0);
        Horns(k.L, x, y - H * 0.05f, H * 0.03f, H * 0.05f, H * 0.01f, k.pal.horn, 1);
    }
    hx = cx, hy = fy - H * 0.03f, hr = H * 0.1f;
}

// A moth's or a dragonfly's wing from (x, y) to its tip: a rounded blade.
void Vane(Canvas& L, float x, float y, float tx, float ty, float width, Rgb col, float a) {
    const float dx = tx - x, dy = ty - y, len = std::sqrt(dx * dx + dy * dy), nx = -dy / len, ny = dx / len;
    std::vector<float> p;
    for (int i = 0; i <= 16; ++i) {
        const float t = i / 16.f, w = std::sin(t * kPi) * width * (0.6f + 0.4f * t);
        p.insert(p.end(), {x + dx * t + nx * w, y + dy * t + ny * w});
    }
    for (int i = 16; i >= 0; --i) {
        const float t = i / 16.f, w = std::sin(t * kPi) * width * 0.45f;
        p.insert(p.end(), {x + dx * t - nx * w, y + dy * t - ny * w});
    }
    Shape(L, p, col, a);
}

// The bug-man of poison wings: upright, four-armed, broad moth wings spread
// round it with eyespots, drops of poison falling from their hems.
void DrawPoisonBugMan(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, sy = k.base - H * 0.62f;
    const Rgb wing = Mix(k.pal.accent, Hsl(285, 0.5f, 0.45f), 0.5f), body = k.pal.body, drip = Hsl(110, 0.7f, 0.5f);
    for (int side = -1; side <= 1; side += 2) {
        Vane(k.L, cx, sy, cx + side * H * 0.5f, sy - H * 0.3f, H * 0.22f, wing, 0.95f);
        Vane(k.L, cx, sy + H * 0.08f, cx + side * H * 0.42f, sy + H * 0.38f, H * 0.14f, Lighten(wing, -0.1f), 0.95f);
        Ball(k.L, cx + side * H * 0.33f, sy - H * 0.2f, H * 0.06f, H * 0.06f, Hsl(50, 0.8f, 0.6f));  // its eyespots
        Ball(k.L, cx + side * H * 0.33f, sy - H * 0.2f, H * 0.03f, H * 0.03f, kInk);
        for (int d = 0; d < 3; ++d)
            Ball(k.L, cx + side * H * (0.3f + d * 0.06f), sy + H * (0.42f + d * 0.07f), H * 0.012f, H * 0.02f, drip);
    }
    for (int side = -1; side <= 1; side += 2) {  // thin legs, and four arms: two raised, two folded
        Leg2(k.L, cx + side * H * 0.04f, k.base - H * 0.33f, cx + side * H * 0.1f, k.base - H * 0.16f, cx + side * H * 0.08f,
             k.base, H * 0.018f, Lighten(body, -0.2f));
        Leg2(k.L, cx + side * H * 0.05f, sy + H * 0.05f, cx + side * H * 0.17f, sy - H * 0.05f, cx + side * H * 0.15f,
             sy - H * 0.22f, H * 0.016f, body);
        Leg2(k.L, cx + side * H * 0.05f, sy + H * 0.14f, cx + side * H * 0.14f, sy + H * 0.22f, cx + side * H * 0.05f,
             sy + H * 0.26f, H * 0.014f, body);
    }
    Ball(k.L, cx, sy + H * 0.1f, H * 0.07f, H * 0.12f, body);
    Ball(k.L, cx, k.base - H * 0.36f, H * 0.06f, H * 0.1f, Lighten(body, 0.1f));
    const float hy0 = sy - H * 0.1f;
    Ball(k.L, cx, hy0, H * 0.07f, H * 0.065f, body);
    Ball(k.L, cx - H * 0.035f, hy0, H * 0.03f, H * 0.035f, k.pal.eye);
    Ball(k.L, cx + H * 0.035f, hy0, H * 0.03f, H * 0.035f, k.pal.eye);
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(cx + side * H * 0.02f, hy0 - H * 0.05f, cx + side * H * 0.12f, hy0 - H * 0.2f, std::max(1.f, H * 0.008f), body, 1);
    hx = cx, hy = hy0, hr = H * 0.065f;
}

// The bug-man of numbing wings: leaning into a lunge, side on, a lance of a
// sting thrust ahead, two pairs of long narrow wings swept up behind it,
// sparks crackling between them.
void DrawNumbBugMan(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb skin = k.pal.body, wing = Mix(Hsl(190, 0.4f, 0.75f), k.pal.accent, 0.3f), spark = Hsl(55, 0.95f, 0.65f);
    const float hipX = cx + H * 0.1f, hipY = k.base - H * 0.32f, shX = cx - H * 0.08f, shY = k.base - H * 0.56f;
    for (int i = 0; i < 2; ++i) {  // the wings, swept up and back
        Vane(k.L, shX + H * 0.05f, shY, cx + H * (0.45f + i * 0.08f), shY - H * (0.38f - i * 0.2f), H * 0.06f, wing, 0.8f);
    }
    for (int i = 0; i < 3; ++i) {  // sparks between the wings
        const float x = cx + H * (0.22f + i * 0.08f), y = shY - H * (0.14f + i * 0.04f);
        k.L.Line(x, y, x + H * 0.04f, y + H * 0.03f, std::max(1.f, H * 0.01f), spark, 1);
        k.L.Line(x + H * 0.04f, y + H * 0.03f, x + H * 0.01f, y + H * 0.07f, std::max(1.f, H * 0.01f), spark, 1);
    }
    Leg2(k.L, hipX, hipY, hipX + H * 0.16f, hipY + H * 0.1f, hipX + H * 0.22f, k.base, H * 0.022f, Lighten(skin, -0.2f));
    Leg2(k.L, hipX, hipY, hipX - H * 0.14f, hipY + H * 0.12f, hipX - H * 0.12f, k.base, H * 0.022f, skin);
    Ball(k.L, hipX + H * 0.08f, hipY + H * 0.02f, H * 0.12f, H * 0.07f, Lighten(skin, 0.05f));  // the abdomen
    Limb(k.L, hipX, hipY, shX, shY, H * 0.06f, H * 0.055f, skin);  // the leaning thorax
    // The arms: one thrusting the lance, one drawn back.
    Leg2(k.L, shX, shY, shX - H * 0.1f, shY + H * 0.08f, shX - H * 0.2f, shY + H * 0.02f, H * 0.016f, skin);
    Limb(k.L, shX - H * 0.12f, shY + H * 0.06f, shX - H * 0.48f, shY - H * 0.06f, H * 0.02f, H * 0.004f, Lighten(k.pal.horn, -0.1f));
    Leg2(k.L, shX, shY, shX + H * 0.08f, shY + H * 0.1f, shX + H * 0.02f, shY + H * 0.18f, H * 0.014f, Lighten(skin, -0.15f));
    const float hx0 = shX - H * 0.06f, hy0 = shY - H * 0.08f;
    Ball(k.L, hx0, hy0, H * 0.065f, H * 0.055f, skin);
    Ball(k.L, hx0 - H * 0.03f, hy0 - H * 0.005f, H * 0.028f, H * 0.032f, k.pal.eye);
    k.L.Line(hx0, hy0 - H * 0.04f, hx0 - H * 0.1f, hy0 - H * 0.16f, std::max(1.f, H * 0.008f), skin, 1);
    k.L.Line(hx0 + H * 0.01f, hy0 - H * 0.045f, hx0 - H * 0.02f, hy0 - H * 0.19f, std::max(1.f, H * 0.008f), skin, 1);
    hx = hx0, hy = hy0, hr = H * 0.055f;
}

// The grudge of the earth's depths: three wailing faces one over another in
// a column of smoke rising out of a crack in the ground, chains wound round
// it, thin arms reaching up from its sides.
void DrawDeepGrudge(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb pale = Mix(k.pal.belly, Rgb{0.85f, 0.86f, 0.9f}, 0.5f), smoke = Mix(k.pal.body, Rgb{0.3f, 0.28f, 0.34f}, 0.4f);
    Shape(k.L, {cx - H * 0.42f, k.base - H * 0.03f, cx - H * 0.1f, k.base - H * 0.07f, cx + H * 0.12f, k.base - H * 0.06f,
                cx + H * 0.44f, k.base - H * 0.02f, cx + H * 0.1f, k.base, cx - H * 0.12f, k.base},
          kInk);  // the crack
    std::vector<float> column;  // the column of smoke, its sides wavering, curling off in wisps at its top
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, w = H * (0.08f + 0.12f * t + 0.025f * std::sin(t * 13));
        column.insert(column.end(), {cx - w, k.base - H * (0.04f + 0.86f * t)});
    }
    column.insert(column.end(), {cx - H * 0.12f, k.base - H * 0.98f, cx, k.base - H * 0.9f, cx + H * 0.14f, k.base - H * 0.99f});
    for (int i = 12; i >= 0; --i) {
        const float t = i / 12.f, w = H * (0.08f + 0.12f * t + 0.025f * std::sin(t * 13 + 2));
        column.insert(column.end(), {cx + w, k.base - H * (0.04f + 0.86f * t)});
    }
    Shape(k.L, column, smoke, 0.95f);
    for (int side = -1; side <= 1; side += 2)  // the arms reaching up
        for (int a = 0; a < 2; ++a)
            Chain(k.L, {cx + side * H * 0.16f, k.base - H * (0.3f + a * 0.26f), H * 0.03f, cx + side * H * (0.38f - a * 0.06f),
                        k.base - H * (0.42f + a * 0.26f), H * 0.022f, cx + side * H * (0.46f - a * 0.08f),
                        k.base - H * (0.66f + a * 0.22f), H * 0.015f},
                  pale);
    for (int i = 0; i < 3; ++i) {
        const float y = k.base - H * (0.2f + i * 0.26f), r = H * (0.11f - i * 0.012f);
        Ball(k.L, cx, y, r * 0.85f, r, pale);
        Ball(k.L, cx - r * 0.35f, y - r * 0.15f, r * 0.18f, r * 0.24f, kInk);
        Ball(k.L, cx + r * 0.35f, y - r * 0.15f, r * 0.18f, r * 0.24f, kInk);
        Ball(k.L, cx, y + r * 0.45f, r * 0.2f, r * 0.3f, kInk);  // the wailing mouth
    }
    for (int i = 0; i < 2; ++i)  // chains wound across it
        Chain(k.L, cx - H * 0.3f, k.base - H * (0.3f + i * 0.3f), cx + H * 0.3f, k.base - H * (0.4f + i * 0.26f), H * 0.04f,
              H * 0.03f, Rgb{0.55f, 0.55f, 0.6f});
    hx = cx, hy = k.base - H * 0.72f, hr = H * 0.09f;
}

// The flower of hellfire: a wide cup of petals that are tongues of flame on
// a thick stem with two leaves, fire rising out of its heart.
void DrawFireFlower(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, fy = k.base - H * 0.55f;
    const Rgb stem = Hsl(100, 0.4f, 0.3f), outer = Hsl(8, 0.85f, 0.48f), inner = Hsl(40, 0.95f, 0.6f);
    Limb(k.L, cx, k.base, cx + H * 0.02f, fy, H * 0.035f, H * 0.03f, stem);
    for (int side = -1; side <= 1; side += 2)
        Vane(k.L, cx, k.base - H * 0.18f, cx + side * H * 0.3f, k.base - H * 0.3f, H * 0.08f, Lighten(stem, 0.1f), 1);
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 7; ++i) {  // the flame petals, fanned upward
            const float a = kPi + (i + 0.5f) * kPi / 7, len = H * (layer ? 0.3f : 0.42f);
            const float tx = cx + std::cos(a) * len, ty = fy + std::sin(a) * len * 0.9f;
            const float wx = std::cos(a + kPi / 2) * H * 0.05f, wy = std::sin(a + kPi / 2) * H * 0.05f;
            Shape(k.L, {cx + wx, fy + wy, (cx + tx) / 2 + wx * 1.4f, (fy + ty) / 2 + wy * 1.4f, tx, ty,
                        (cx + tx) / 2 - wx * 0.8f + H * 0.02f, (fy + ty) / 2 - wy * 0.8f, cx - wx, fy - wy},
                  layer ? inner : outer);
        }
    Ball(k.L, cx, fy, H * 0.1f, H * 0.06f, Hsl(30, 0.9f, 0.35f));
    Eyes(k.L, cx, fy - H * 0.01f, H * 0.08f, H * 0.02f, 2, Hsl(55, 1, 0.75f), 2);
    hx = cx, hy = fy - H * 0.1f, hr = H * 0.08f;
}

// The flower of poison mist: a great bloom lying low on its leaves, its
// face tipped up to us, five broad petals with pointed tips and pale warts
// round a deep throat ringed with spikes, out of which its mist rises in
// a plume of sickly green puffs.
void DrawMistFlower(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.26f, R = H * 0.36f, tilt = 0.62f;
    const Rgb petal = Mix(k.pal.body, Hsl(330, 0.5f, 0.45f), 0.45f), spot = Lighten(petal, 0.35f), leaf = Hsl(110, 0.4f, 0.32f);
    const Rgb mist = Hsl(78, 0.55f, 0.74f);
    for (int side = -1; side <= 1; side += 2)  // the leaves it lies on
        Vane(k.L, cx, k.base - H * 0.04f, cx + side * H * 0.5f, k.base - H * 0.1f, H * 0.09f, side < 0 ? leaf : Lighten(leaf, 0.1f), 1);
    // The mist, rising out of the throat behind the petals before it: a cloud
    // of soft puffs billowing wider as it rises and drifts aside, curls of it
    // swirling inside.
    const float puffs[11][3] = {{0, 0.1f, 0.06f},      {-0.05f, 0.2f, 0.08f}, {0.06f, 0.28f, 0.09f}, {-0.12f, 0.36f, 0.1f},
                                {0.14f, 0.42f, 0.1f},  {0.0f, 0.44f, 0.12f},  {-0.22f, 0.5f, 0.1f},  {0.24f, 0.54f, 0.1f},
                                {-0.1f, 0.58f, 0.12f}, {0.1f, 0.62f, 0.12f},  {0.0f, 0.7f, 0.1f}};
    for (int j = 0; j < 11; ++j)
        Ball(k.L, cx + (puffs[j][0] + puffs[j][1] * puffs[j][1] * 0.5f) * H, cy - puffs[j][1] * H * 0.85f, puffs[j][2] * H,
             puffs[j][2] * H * 0.85f,
             Lighten(mist, 0.04f * (j % 3)), 0.6f);
    for (int c = 0; c < 3; ++c) {  // its curls
        const float x = cx + (c - 1) * H * 0.13f + H * 0.08f, y = cy - H * (0.3f + 0.1f * (c % 2)), r = H * 0.045f;
        for (int i = 0; i < 9; ++i) {
            const float a0 = i * 0.7f, a1 = (i + 1) * 0.7f, r0 = r * (1 - i * 0.09f), r1 = r * (1 - (i + 1) * 0.09f);
            k.L.Line(x + std::cos(a0) * r0, y + std::sin(a0) * r0, x + std::cos(a1) * r1, y + std::sin(a1) * r1,
                     std::max(1.f, H * 0.009f), Lighten(mist, -0.22f), 0.8f);
        }
    }
    for (int pass = 0; pass < 2; ++pass)  // the petals behind the throat first, then those before it
        for (int i = 0; i < 5; ++i) {
            const float a = -kPi / 2 + i * 2 * kPi / 5 + 0.2f, ca = std::cos(a), sa = std::sin(a);
            if ((sa < 0) != (pass == 0)) continue;
            std::vector<float> p;
            for (int j = 0; j <= 12; ++j) {  // a broad petal: round at its sides, pointed at its tip
                const float t = j / 12.f, u = std::sin(t * kPi) * (0.75f - 0.35f * t * t), along = R * (0.15f + 0.85f * t);
                const float w = u * R * 0.5f;
                p.insert(p.end(), {cx + ca * along - sa * w, cy + (sa * along + ca * w) * tilt});
            }
            for (int j = 12; j >= 0; --j) {
                const float t = j / 12.f, u = std::sin(t * kPi) * (0.75f - 0.35f * t * t), along = R * (0.15f + 0.85f * t);
                const float w = -u * R * 0.5f;
                p.insert(p.end(), {cx + ca * along - sa * w, cy + (sa * along + ca * w) * tilt});
            }
            Shape(k.L, p, i % 2 ? petal : Lighten(petal, 0.06f));
            k.L.Line(cx + ca * R * 0.2f, cy + sa * R * 0.2f * tilt, cx + ca * R * 0.85f, cy + sa * R * 0.85f * tilt,
                     std::max(1.f, H * 0.008f), Lighten(petal, -0.2f), 0.7f);  // its midrib
            for (int s = 0; s < 3; ++s) {
                const float along = R * (0.42f + 0.16f * s), w = R * 0.16f * (s % 2 ? 1 : -1);
                Ball(k.L, cx + ca * along - sa * w, cy + (sa * along + ca * w) * tilt, H * 0.022f, H * 0.016f, spot, 0.95f);
            }
        }
    Ball(k.L, cx, cy, R * 0.34f, R * 0.34f * tilt, Lighten(petal, -0.25f));
    k.L.Ellipse(cx, cy, R * 0.22f, R * 0.22f * tilt, kInk, 1);
    for (int i = 0; i < 12; ++i) {  // the spikes round the throat's rim
        const float a = i * 2 * kPi / 12, x = cx + std::cos(a) * R * 0.3f, y = cy + std::sin(a) * R * 0.3f * tilt;
        Shape(k.L, {x - H * 0.012f, y, x + H * 0.012f, y, x, y - H * 0.05f}, Lighten(petal, 0.25f));
    }
    Eyes(k.L, cx, cy + H * 0.005f, H * 0.07f, H * 0.016f, 2, k.pal.eye, 2);
    hx = cx, hy = cy - H * 0.05f, hr = H * 0.1f;
}

// One little mushroom running at (x, y) of height h, facing left.
void RunningMushroom(Ctx& k, float x, float h, float stride, Rgb cap) {
    const float y = k.base;
    const Rgb stem = Mix(k.pal.belly, Rgb{0.92f, 0.88f, 0.8f}, 0.5f);
    Leg2(k.L, x, y - h * 0.35f, x - h * 0.18f * stride, y - h * 0.2f, x - h * 0.3f * stride, y, h * 0.05f, stem);
    Leg2(k.L, x, y - h * 0.35f, x + h * 0.12f, y - h * 0.18f, x + h * 0.3f * stride, y - h * 0.06f, h * 0.05f, Lighten(stem, -0.15f));
    Limb(k.L, x + h * 0.04f, y - h * 0.35f, x - h * 0.02f, y - h * 0.7f, h * 0.13f, h * 0.11f, stem);
    Shape(k.L, {x - h * 0.42f, y - h * 0.64f, x - h * 0.25f, y - h * 0.9f, x + h * 0.05f, y - h * 1.0f, x + h * 0.3f, y - h * 0.88f,
                x + h * 0.4f, y - h * 0.66f},
          cap);
    Ball(k.L, x - h * 0.1f, y - h * 0.86f, h * 0.06f, h * 0.04f, Lighten(cap, 0.4f));
    Eyes(k.L, x - h * 0.08f, y - h * 0.55f, h * 0.1f, h * 0.03f, 2, kInk, 0);
}

// The swift-footed mushrooms: a troop of three running off in a line, each
// smaller than the one ahead, dust kicked up behind them.
void DrawMushroomTroop(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb cap = k.pal.body;
    for (int i = 0; i < 3; ++i)
        Ball(k.L, cx + H * (0.5f - i * 0.05f), k.base - H * (0.04f + i * 0.05f), H * 0.05f, H * 0.035f, Hsl(35, 0.2f, 0.7f), 0.6f);
    RunningMushroom(k, cx + H * 0.32f, H * 0.42f, 1.0f, Lighten(cap, -0.1f));
    RunningMushroom(k, cx + H * 0.02f, H * 0.56f, 1.2f, Lighten(cap, 0.05f));
    RunningMushroom(k, cx - H * 0.32f, H * 0.72f, 1.4f, cap);
    hx = cx - H * 0.32f, hy = k.base - H * 0.55f, hr = H * 0.12f;
}

// The root-eater: a fat grub curled round a gnarled root lying across the
// ground, its mandibles sunk into the wood.
void DrawRootEater(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb root = Hsl(28, 0.35f, 0.3f), grub = Mix(k.pal.belly, Hsl(45, 0.35f, 0.78f), 0.6f);
    Chain(k.L, {cx - H * 0.5f, k.base - H * 0.06f, H * 0.05f, cx - H * 0.1f, k.base - H * 0.1f, H * 0.07f, cx + H * 0.2f,
                k.base - H * 0.06f, H * 0.06f, cx + H * 0.5f, k.base - H * 0.1f, H * 0.035f},
          root);
    Limb(k.L, cx + H * 0.25f, k.base - H * 0.07f, cx + H * 0.38f, k.base - H * 0.2f, H * 0.03f, H * 0.01f, root);
    for (int i = 0; i < 8; ++i) {  // the grub's segments, curled like a C from its tail to its head
        const float a = kPi * (0.2f + i * 0.16f), r = H * 0.26f;
        const float x = cx + H * 0.02f + std::cos(a) * r, y = k.base - H * 0.4f - std::sin(a) * r * 0.95f;
        Ball(k.L, x, y, H * (0.1f + 0.014f * std::min(i, 7 - i)), H * (0.11f + 0.016f * std::min(i, 7 - i)),
             i % 2 ? grub : Lighten(grub, -0.08f));
    }
    const float gx = cx - H * 0.2f, gy = k.base - H * 0.2f;  // the head, bent down onto the root
    Ball(k.L, gx, gy, H * 0.1f, H * 0.09f, Hsl(30, 0.5f, 0.35f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, gx + side * H * 0.04f, gy + H * 0.04f, gx + side * H * 0.01f, gy + H * 0.1f, H * 0.018f, H * 0.005f, kInk);
    Eyes(k.L, gx, gy - H * 0.02f, H * 0.06f, H * 0.014f, 2, k.pal.eye, 1);
    hx = cx, hy = k.base - H * 0.62f, hr = H * 0.09f;
}

// The dreaming mushroom: a fat mushroom sitting asleep with its stubby legs
// out, its broad round cap gone soft as a nightcap: the cap's crown rises
// into a floppy point that flops over to one side and hangs down past the
// rim, a round pom-pom at its end. Its eyes are shut in two curves over
// rosy cheeks, and a bubble of its sleep holds a "z".
void DrawDreamMushroom(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stem = Mix(k.pal.belly, Rgb{0.93f, 0.88f, 0.8f}, 0.6f), cap = k.pal.body, gill = Lighten(Mix(cap, stem, 0.5f), -0.1f);
    for (int side = -1; side <= 1; side += 2) {  // the legs stretched out, round feet
        Limb(k.L, cx + side * H * 0.08f, k.base - H * 0.07f, cx + side * H * 0.27f, k.base - H * 0.05f, H * 0.05f, H * 0.045f, stem);
        Ball(k.L, cx + side * H * 0.3f, k.base - H * 0.06f, H * 0.05f, H * 0.055f, Lighten(stem, -0.06f));
    }
    Ball(k.L, cx, k.base - H * 0.2f, H * 0.2f, H * 0.2f, stem);  // the fat stem, its body
    const float rim = k.base - H * 0.4f;
    Ball(k.L, cx, rim + H * 0.01f, H * 0.36f, H * 0.06f, gill);  // the gills under the rim
    std::vector<float> dome;  // the cap: a broad dome, its crown drawn up into the nightcap's point
    for (int i = 0; i <= 20; ++i) {
        const float a = kPi * i / 20, x = cx - std::cos(a) * H * 0.4f;
        dome.insert(dome.end(), {x, rim - std::sin(a) * H * 0.24f});
    }
    Shape(k.L, dome, cap);
    // The point, soft and floppy: up from the crown, over and down the right side.
    const float pts[8][3] = {{-0.14f, 0.56f, 0.15f}, {-0.02f, 0.68f, 0.11f}, {0.12f, 0.72f, 0.085f}, {0.26f, 0.68f, 0.065f},
                             {0.37f, 0.58f, 0.05f},  {0.43f, 0.46f, 0.04f},  {0.46f, 0.35f, 0.032f}, {0.47f, 0.27f, 0.026f}};
    std::vector<float> point = {cx - H * 0.18f, rim - H * 0.1f, H * 0.14f};
    for (const auto& q : pts) point.insert(point.end(), {cx + q[0] * H, k.base - q[1] * H, q[2] * H});
    Chain(k.L, point, cap);
    for (int i = 0; i < 3; ++i)  // a soft fold where it bends
        k.L.Line(cx + H * (0.08f + i * 0.06f), k.base - H * (0.68f - i * 0.03f), cx + H * (0.04f + i * 0.07f),
                 k.base - H * (0.62f - i * 0.03f), std::max(1.f, H * 0.008f), Lighten(cap, -0.25f), 0.8f);
    for (int i = 0; i < 6; ++i)  // the band of its brim, round the cap's rim
        Ball(k.L, cx + (i - 2.5f) * H * 0.13f, rim - H * 0.015f, H * 0.075f, H * 0.035f, Lighten(stem, 0.04f));
    const Rgb pom = Rgb{0.97f, 0.96f, 0.93f};
    Ball(k.L, cx + H * 0.47f, k.base - H * 0.22f, H * 0.075f, H * 0.075f, pom);  // the pom-pom, hanging by the rim
    Ball(k.L, cx + H * 0.45f, k.base - H * 0.24f, H * 0.035f, H * 0.035f, Rgb{1, 1, 1});
    // The sleeping face: eyes shut in curves, rosy cheeks, a small round mouth.
    const float fy = k.base - H * 0.24f;
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + side * H * 0.08f;
        for (int j = 0; j < 6; ++j) {
            const float a0 = kPi * (0.1f + j * 0.13f), a1 = kPi * (0.1f + (j + 1) * 0.13f);
            k.L.Line(ex + std::cos(a0) * H * 0.04f, fy + std::sin(a0) * H * 0.025f, ex + std::cos(a1) * H * 0.04f,
                     fy + std::sin(a1) * H * 0.025f, std::max(1.f, H * 0.012f), kInk, 1);
        }
        Ball(k.L, ex + side * H * 0.04f, fy + H * 0.06f, H * 0.03f, H * 0.018f, Hsl(355, 0.7f, 0.72f), 0.8f);
    }
    k.L.Ellipse(cx, fy + H * 0.08f, H * 0.015f, H * 0.012f, kInk, 1);
    // The bubble of its sleep, with a "z", rising from it on the open side.
    const float bx = cx - H * 0.4f, by = k.base - H * 0.74f, br = H * 0.11f;
    Ball(k.L, cx - H * 0.3f, k.base - H * 0.55f, H * 0.03f, H * 0.03f, Hsl(210, 0.45f, 0.88f), 0.85f);
    Ball(k.L, bx, by, br, br, Hsl(210, 0.45f, 0.88f), 0.85f);
    // The "z" is written mirrored where the figure is turned about, so that it reads.
    const float z = br * 0.5f, zx = (k.trait >> 2) & 1u ? -z : z, zw = std::max(1.5f, H * 0.02f);
    k.L.Line(bx - zx, by - z, bx + zx, by - z, zw, kInk, 1);
    k.L.Line(bx + zx, by - z, bx - zx, by + z, zw, kInk, 1);
    k.L.Line(bx - zx, by + z, bx + zx, by + z, zw, kInk, 1);
    hx = cx, hy = fy, hr = H * 0.12f;
}

// The rampart of crystal: a gate of crystal blocks, two pillars under an
// arch with its way open through, spires of crystal standing along its top
// and an eye in its keystone.
void DrawCrystalGate(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.62f, w = H * 0.42f, pw = H * 0.15f;
    const Rgb glass = Mix(k.pal.body, Hsl(200, 0.35f, 0.7f), 0.5f), edge = Lighten(glass, 0.35f);
    for (int side = -1; side <= 1; side += 2) {  // the pillars, in blocks
        const float x0 = cx + side * (w - pw), x1 = cx + side * w;
        for (int b = 0; b < 3; ++b) {
            const float y1 = k.base - b * H * 0.16f, y0 = y1 - H * 0.15f;
            Shape(k.L, {std::min(x0, x1), y0, std::max(x0, x1), y0, std::max(x0, x1), y1, std::min(x0, x1), y1},
                  b % 2 ? glass : Lighten(glass, 0.08f), 0.95f);
            k.L.Line(std::min(x0, x1), y0, std::max(x0, x1), y0, std::max(1.f, H * 0.008f), edge, 0.9f);
        }
    }
    std::vector<float> arch;  // the arch over the way, its underside a half circle
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi - i * kPi / 12;
        arch.insert(arch.end(), {cx + std::cos(a) * (w - pw), k.base - H * 0.48f - std::sin(a) * H * 0.06f});
    }
    arch.insert(arch.end(), {cx + w, k.base - H * 0.46f, cx + w, top, cx - w, top, cx - w, k.base - H * 0.46f});
    Shape(k.L, arch, glass, 0.95f);
    for (int i = 0; i < 7; ++i) {  // the spires along its top
        const float x = cx - w + H * 0.04f + i * (2 * w - H * 0.08f) / 6, h = H * (0.1f + 0.08f * ((i * 5) % 3));
        Shape(k.L, {x - H * 0.035f, top + H * 0.01f, x, top - h, x + H * 0.035f, top + H * 0.01f}, Lighten(glass, 0.12f));
        k.L.Line(x, top - h, x, top, std::max(1.f, H * 0.006f), edge, 0.8f);
    }
    Ball(k.L, cx, top + H * 0.06f, H * 0.06f, H * 0.05f, Lighten(glass, -0.2f));
    Eyes(k.L, cx, top + H * 0.06f, 0, H * 0.03f, 1, k.pal.eye, 1);
    hx = cx, hy = top - H * 0.06f, hr = H * 0.07f;
}

// The beast of great jaws: a stag beetle facing us, its two mandibles great
// toothed horns reaching up and out, its legs splayed wide.
void DrawStagBeetle(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.26f;
    const Rgb shell = k.pal.body, jaw = Lighten(Mix(k.pal.body, Hsl(20, 0.4f, 0.25f), 0.5f), -0.1f);
    for (int i = 0; i < 3; ++i)
        for (int side = -1; side <= 1; side += 2)
            Leg2(k.L, cx + side * H * 0.1f, by - H * (0.04f - i * 0.05f), cx + side * H * (0.3f + i * 0.04f), by - H * (0.1f - i * 0.1f),
                 cx + side * H * (0.38f + i * 0.06f), k.base, H * 0.022f, Lighten(shell, -0.25f));
    Ball(k.L, cx, by + H * 0.02f, H * 0.2f, H * 0.17f, shell);  // the shell, seen from its front
    k.L.Line(cx, by - H * 0.1f, cx, by + H * 0.18f, std::max(1.f, H * 0.008f), Lighten(shell, -0.4f), 0.8f);
    const float hy0 = by - H * 0.18f;
    Ball(k.L, cx, hy0, H * 0.15f, H * 0.08f, Lighten(shell, -0.1f));
    for (int side = -1; side <= 1; side += 2) {  // the mandibles
        Chain(k.L, {cx + side * H * 0.08f, hy0 - H * 0.04f, H * 0.045f, cx + side * H * 0.22f, hy0 - H * 0.2f, H * 0.035f,
                    cx + side * H * 0.18f, hy0 - H * 0.42f, H * 0.025f, cx + side * H * 0.06f, hy0 - H * 0.5f, H * 0.008f},
              jaw);
        for (int t = 0; t < 2; ++t)  // teeth on their inner edge
            Limb(k.L, cx + side * H * (0.19f - t * 0.02f), hy0 - H * (0.22f + t * 0.12f), cx + side * H * (0.11f - t * 0.02f),
                 hy0 - H * (0.24f + t * 0.12f), H * 0.02f, H * 0.004f, jaw);
    }
    Eyes(k.L, cx, hy0, H * 0.2f, H * 0.022f, 2, k.pal.eye, 1);
    hx = cx, hy = hy0, hr = H * 0.08f;
}

// The owl of the moon's shadow: perched on a bare branch before a great
// crescent moon, its wings half open, its ear tufts up.
void DrawMoonOwl(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, perch = k.base - H * 0.28f;
    const Rgb feather = k.pal.body, moon = Hsl(50, 0.6f, 0.8f), wood = Hsl(28, 0.3f, 0.25f);
    const float mx = cx + H * 0.08f, my = k.base - H * 0.6f, mr = H * 0.36f;
    std::vector<float> crescent;
    for (int i = 0; i <= 20; ++i) {
        const float a = -kPi * 0.7f + i * kPi * 1.4f / 20;
        crescent.insert(crescent.end(), {mx + std::sin(a) * mr, my - std::cos(a) * mr});
    }
    for (int i = 20; i >= 0; --i) {
        const float a = -kPi * 0.7f + i * kPi * 1.4f / 20;
        crescent.insert(crescent.end(), {mx + std::sin(a) * mr * 0.75f + mr * 0.35f, my - std::cos(a) * mr * 0.85f});
    }
    Shape(k.L, crescent, moon, 0.9f);
    Limb(k.L, cx - H * 0.48f, perch + H * 0.04f, cx + H * 0.46f, perch - H * 0.02f, H * 0.03f, H * 0.02f, wood);  // the branch
    Limb(k.L, cx + H * 0.2f, perch, cx + H * 0.36f, k.base, H * 0.03f, H * 0.02f, wood);
    Limb(k.L, cx - H * 0.3f, perch + H * 0.03f, cx - H * 0.42f, perch - H * 0.12f, H * 0.015f, H * 0.005f, wood);
    for (int side = -1; side <= 1; side += 2)  // the wings, half open
        Shape(k.L, {cx + side * H * 0.1f, perch - H * 0.42f, cx + side * H * 0.3f, perch - H * 0.3f, cx + side * H * 0.34f,
                    perch - H * 0.08f, cx + side * H * 0.26f, perch + H * 0.02f, cx + side * H * 0.12f, perch - H * 0.06f},
              Lighten(feather, -0.12f));
    Ball(k.L, cx, perch - H * 0.2f, H * 0.14f, H * 0.2f, feather);
    Ball(k.L, cx, perch - H * 0.15f, H * 0.08f, H * 0.13f, k.pal.belly, 0.8f);
    const float hy0 = perch - H * 0.46f;
    Ball(k.L, cx, hy0, H * 0.13f, H * 0.11f, feather);
    Horns(k.L, cx, hy0 - H * 0.06f, H * 0.08f, H * 0.09f, H * 0.03f, Lighten(feather, -0.1f), 1);
    Eyes(k.L, cx, hy0, H * 0.12f, H * 0.04f, 2, k.pal.eye, 1);
    Shape(k.L, {cx - H * 0.02f, hy0 + H * 0.03f, cx + H * 0.02f, hy0 + H * 0.03f, cx, hy0 + H * 0.07f}, Hsl(40, 0.6f, 0.5f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.05f, perch - H * 0.04f, cx + side * H * 0.06f, perch, H * 0.015f, H * 0.01f, Hsl(40, 0.5f, 0.45f));
    hx = cx, hy = hy0, hr = H * 0.1f;
}

// The writhing chaos: a heap of tentacles coiling up out of a churning mass,
// eyes of many sizes opening all over it, mouths between them.
void DrawWrithingChaos(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb flesh = k.pal.body, dark = Lighten(k.pal.body, -0.25f);
    for (int i = 0; i < 7; ++i) {  // the tentacles, coiling up and out at their tips
        const float t = (i - 3) / 3.f, x0 = cx + t * H * 0.22f, x1 = cx + t * H * 0.46f, y1 = k.base - H * (0.55f + 0.25f * (1 - std::abs(t)));
        const float curl = (i % 2 ? 1.f : -1.f) * H * 0.08f;
        Chain(k.L, {x0, k.base - H * 0.2f, H * 0.06f, (x0 + x1) / 2 - curl, (k.base - H * 0.2f + y1) / 2, H * 0.04f, x1, y1, H * 0.025f,
                    x1 + curl, y1 - H * 0.06f, H * 0.012f},
              i % 2 ? flesh : dark);
    }
    for (int i = 0; i < 5; ++i)  // the churning mass
        Ball(k.L, cx + (i - 2) * H * 0.13f, k.base - H * (0.14f + 0.05f * (i % 2)), H * 0.14f, H * 0.13f, i % 2 ? dark : flesh);
    const float eyes[6][3] = {{-0.2f, 0.18f, 0.04f}, {0.04f, 0.24f, 0.06f}, {0.24f, 0.14f, 0.035f},
                              {-0.06f, 0.1f, 0.025f}, {0.14f, 0.42f, 0.03f}, {-0.16f, 0.5f, 0.025f}};
    for (const auto& e : eyes) {
        Ball(k.L, cx + e[0] * H, k.base - e[1] * H, e[2] * H, e[2] * H, Rgb{0.95f, 0.93f, 0.88f});
        Ball(k.L, cx + e[0] * H, k.base - e[1] * H, e[2] * H * 0.5f, e[2] * H * 0.5f, k.pal.eye);
    }
    k.L.Ellipse(cx + H * 0.16f, k.base - H * 0.06f, H * 0.05f, H * 0.015f, kInk, 1);
    hx = cx, hy = k.base - H * 0.3f, hr = H * 0.12f;
}

// The oni ghost of the ice prison: a horned oni's head and shoulders of mist
// rising out of a bed of ice spikes, its arms flung wide with their claws,
// chains of the prison pulling them down to the ice.
void DrawIcePrisonOni(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb mist = Mix(k.pal.belly, Hsl(200, 0.3f, 0.8f), 0.5f), ice = Hsl(195, 0.5f, 0.8f), chain = Rgb{0.55f, 0.57f, 0.62f};
    const float shY = k.base - H * 0.56f;
    Shape(k.L, {cx - H * 0.08f, k.base - H * 0.2f, cx - H * 0.24f, shY, cx + H * 0.24f, shY, cx + H * 0.08f, k.base - H * 0.2f},
          mist, 0.9f);  // the body of mist
    for (int side = -1; side <= 1; side += 2) {  // the arms flung wide, the claws open
        const float ex = cx + side * H * 0.48f, ey = shY - H * 0.08f;
        Chain(k.L, {cx + side * H * 0.2f, shY, H * 0.05f, cx + side * H * 0.34f, shY + H * 0.02f, H * 0.04f, ex, ey, H * 0.03f}, mist);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, ex, ey, ex + side * H * 0.06f, ey + f * H * 0.05f - H * 0.02f, H * 0.015f, H * 0.004f, kTooth);
        Chain(k.L, ex - side * H * 0.04f, ey + H * 0.02f, cx + side * H * 0.36f, k.base - H * 0.14f, H * 0.03f, H * 0.025f, chain);
    }
    for (int i = 0; i < 9; ++i) {  // the bed of ice spikes
        const float t = (i - 4) / 4.f, x = cx + t * H * 0.4f, h = H * (0.34f - 0.2f * t * t) * (i % 2 ? 0.7f : 1.0f);
        Shape(k.L, {x - H * 0.06f, k.base, x - H * 0.01f, k.base - h, x + H * 0.02f, k.base - h * 0.9f, x + H * 0.06f, k.base}, i % 2 ? ice : Lighten(ice, -0.1f));
    }
    const float hy0 = shY - H * 0.14f;
    Ball(k.L, cx, hy0, H * 0.13f, H * 0.12f, Lighten(mist, 0.05f));
    Horns(k.L, cx, hy0 - H * 0.07f, H * 0.08f, H * 0.2f, H * 0.03f, k.pal.horn, 0);
    Eyes(k.L, cx, hy0 - H * 0.01f, H * 0.1f, H * 0.025f, 2, Hsl(190, 0.95f, 0.7f), 2);
    Shape(k.L, {cx - H * 0.06f, hy0 + H * 0.05f, cx + H * 0.06f, hy0 + H * 0.05f, cx + H * 0.04f, hy0 + H * 0.1f, cx - H * 0.04f,
                hy0 + H * 0.1f},
          kInk);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * H * 0.045f, hy0 + H * 0.05f, cx + side * H * 0.025f, hy0 + H * 0.05f, cx + side * H * 0.035f,
                    hy0 + H * 0.09f},
              kTooth);
    hx = cx, hy = hy0, hr = H * 0.11f;
}

}  // namespace

void DrawApart(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case CORRIDOR_LEGS: DrawLordOfLegs(k, hx, hy, hr); break;
    case CORRIDOR_TOTEM: DrawLordTotem(k, hx, hy, hr); break;
    case CORRIDOR_HEAD: DrawLordHead(k, hx, hy, hr); break;
    case DAWN_SHADOW: DrawDawnShadow(k, hx, hy, hr); break;
    case RED_TUSKS: DrawRedTusks(k, hx, hy, hr); break;
    case FOREST_STAG: DrawForestStag(k, hx, hy, hr); break;
    case TREE_MOTHER: DrawTreeMother(k, hx, hy, hr); break;
    case POISON_BUG_MAN: DrawPoisonBugMan(k, hx, hy, hr); break;
    case NUMB_BUG_MAN: DrawNumbBugMan(k, hx, hy, hr); break;
    case DEEP_GRUDGE: DrawDeepGrudge(k, hx, hy, hr); break;
    case FIRE_FLOWER: DrawFireFlower(k, hx, hy, hr); break;
    case MIST_FLOWER: DrawMistFlower(k, hx, hy, hr); break;
    case MUSHROOM_TROOP: DrawMushroomTroop(k, hx, hy, hr); break;
    case ROOT_EATER: DrawRootEater(k, hx, hy, hr); break;
    case DREAM_MUSHROOM: DrawDreamMushroom(k, hx, hy, hr); break;
    case CRYSTAL_GATE: DrawCrystalGate(k, hx, hy, hr); break;
    case STAG_BEETLE: DrawStagBeetle(k, hx, hy, hr); break;
    case MOON_OWL: DrawMoonOwl(k, hx, hy, hr); break;
    case WRITHING_CHAOS: DrawWrithingChaos(k, hx, hy, hr); break;
    case ICE_PRISON_ONI: DrawIcePrisonOni(k, hx, hy, hr); break;
    default: DrawApartMore(k, plan, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
