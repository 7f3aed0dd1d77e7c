// More figures an enemy's name gives it: a scorpion with its pincers and
// tail, a cocoon on its thread, a cluster of bubbles, a seed (a winged one
// that dances on the air), a clump of water weed, a spiral
// shell, a jester, a machine soldier, a floating machine, and the five
// guardians' winged crystal, each wrapped in its element. Each draws into
// the layer a figure standing on y = base, centred on cx, of height about
// H, and gives the centre and radius of its top for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

void Scorpion(Ctx& k, float& hy, float& hr) {
    const float H = k.H, by = k.base - H * 0.2f, bw = H * 0.2f;
    const Rgb shell = Mix(Hsl(36, 0.5f, 0.48f), k.pal.body, 0.35f), dark = Lighten(shell, -0.3f);  // amber chitin
    // The tail first: jointed segments rising from behind the body and
    // curling over it, the sting hanging at its end.
    const float tail[][3] = {{0, 0.02f, 0.065f},   {0.05f, 0.2f, 0.06f},   {0.07f, 0.38f, 0.055f}, {0.04f, 0.54f, 0.05f},
                             {-0.04f, 0.63f, 0.045f}, {-0.12f, 0.62f, 0.04f}, {-0.16f, 0.54f, 0.035f}};
    float px = 0, py = 0;
    for (size_t i = 0; i < std::size(tail); ++i) {
        const float x = k.cx + tail[i][0] * H, y = by - tail[i][1] * H, r = tail[i][2] * H;
        if (i > 0) Limb(k.L, px, py, x, y, tail[i - 1][2] * H * 0.8f, r * 0.8f, Lighten(shell, -0.08f));
        Ball(k.L, x, y, r, r, i % 2 ? shell : Lighten(shell, 0.08f));
        px = x, py = y;
    }
    Limb(k.L, px, py, px - H * 0.01f, py + H * 0.12f, H * 0.03f, H * 0.004f, Mix(k.pal.horn, k.light(), 0.3f));  // the sting
    // Eight legs, four on each side.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            const float sx = k.cx + side * bw * (0.4f + 0.12f * i), sy = by + H * 0.02f * i;
            const float kx = sx + side * H * (0.14f + 0.02f * i), ky = sy - H * 0.08f;
            Limb(k.L, sx, sy, kx, ky, H * 0.02f, H * 0.016f, dark);
            Limb(k.L, kx, ky, kx + side * H * 0.05f, k.base - H * 0.01f, H * 0.016f, H * 0.006f, dark);
        }
    // The body, banded, and the two arms with their pincers held out.
    Ball(k.L, k.cx, by, bw, H * 0.11f, shell);
    for (int i = -2; i <= 2; ++i)
        k.L.Line(k.cx + i * bw * 0.32f, by - H * 0.1f, k.cx + i * bw * 0.36f, by + H * 0.09f, std::max(1.0f, H * 0.008f), dark, 0.7f);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = k.cx + side * bw * 0.7f, sy = by - H * 0.04f;
        const float ex = sx + side * H * 0.16f, ey = sy - H * 0.12f;
        Limb(k.L, sx, sy, ex, ey, H * 0.035f, H * 0.03f, shell);
        const float cx = ex + side * H * 0.06f, cy = ey - H * 0.05f;
        Ball(k.L, cx, cy, H * 0.07f, H * 0.05f, Lighten(shell, 0.08f));
        Limb(k.L, cx + side * H * 0.03f, cy - H * 0.02f, cx + side * H * 0.1f, cy - H * 0.1f, H * 0.03f, H * 0.006f, shell);
        Limb(k.L, cx + side * H * 0.04f, cy + H * 0.01f, cx + side * H * 0.12f, cy - H * 0.04f, H * 0.025f, H * 0.006f, dark);
    }
    hr = H * 0.06f;
    hy = by - H * 0.06f;
    Ball(k.L, k.cx, hy, hr * 1.3f, hr, Lighten(shell, 0.05f));
    Eyes(k.L, k.cx, hy - hr * 0.1f, hr * 0.9f, hr * 0.22f, 2, k.pal.eye, 1);
}

void Cocoon(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.4f, rx = H * 0.2f, ry = H * 0.36f;
    const Rgb silk = k.marked(MARK_IRON) ? Mix(Rgb{0.7f, 0.74f, 0.8f}, k.pal.body, 0.3f) : Mix(Rgb{0.92f, 0.9f, 0.82f}, k.pal.body, 0.35f);
    k.L.Line(k.cx, cy - ry * 0.9f, k.cx, cy - ry - H * 0.22f, std::max(1.0f, H * 0.01f), Lighten(silk, 0.1f), 1);  // its thread
    // A spindle wound about with bands of silk, a slit with eyes in it.
    std::vector<float> p;
    for (int i = 0; i < 48; ++i) {
        const float a = i * 2 * kPi / 48, s = std::sin(a), c = std::cos(a);
        p.insert(p.end(), {k.cx + c * rx * (1 - 0.25f * s * s * s * s), cy + s * ry});
    }
    Shape(k.L, p, silk);
    Ball(k.L, k.cx - rx * 0.15f, cy - ry * 0.1f, rx * 0.75f, ry * 0.8f, silk, 0.6f);
    for (int i = 0; i < 7; ++i) {
        const float y = cy - ry * 0.75f + i * ry * 0.25f, half = rx * std::sqrt(std::max(0.05f, 1 - std::pow((y - cy) / ry, 2.0f)));
        k.L.Line(k.cx - half, y + ry * 0.06f, k.cx + half, y - ry * 0.06f, std::max(1.0f, H * 0.012f), Lighten(silk, -0.3f), 0.9f);
    }
    k.L.Ellipse(k.cx, cy - ry * 0.1f, rx * 0.55f, ry * 0.12f, kInk, 1);
    Eyes(k.L, k.cx, cy - ry * 0.1f, rx * 0.5f, ry * 0.07f, 2, k.pal.eye, 2);
    if (k.marked(MARK_IRON))  // plates of steel riveted over the silk
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 3; ++i)
                k.L.Ellipse(k.cx + side * rx * 0.55f, cy + ry * (0.2f + 0.22f * i), H * 0.014f, H * 0.014f, Rgb{0.9f, 0.92f, 0.96f}, 1);
    hy = cy - ry - H * 0.05f;
    hr = rx * 0.6f;
}

void Bubbles(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    // A heap of round bubbles, the largest with eyes, each with its shine.
    struct B { float x, y, r; };
    std::vector<B> bs = {{0, 0.3f, 0.22f}, {-0.26f, 0.14f, 0.12f}, {0.27f, 0.12f, 0.13f}, {-0.16f, 0.52f, 0.1f},
                         {0.2f, 0.5f, 0.09f}, {0.02f, 0.62f, 0.07f}, {-0.36f, 0.38f, 0.07f}, {0.38f, 0.36f, 0.06f}};
    for (size_t i = bs.size(); i-- > 0;) {
        const B& b = bs[i];
        const float x = k.cx + b.x * H, y = k.base - b.y * H - b.r * H * 0.2f, r = b.r * H;
        Ball(k.L, x, y, r, r, Lighten(k.pal.body, i ? 0.1f : 0), 0.8f);
        k.L.Ellipse(x - r * 0.35f, y - r * 0.4f, r * 0.22f, r * 0.14f, Rgb{1, 1, 1}, 0.85f);
        Limb(k.L, x + r * 0.55f, y + r * 0.2f, x + r * 0.2f, y + r * 0.7f, r * 0.06f, r * 0.04f, Lighten(k.pal.belly, 0.2f), 0.5f);
    }
    hr = 0.22f * H;
    hy = k.base - 0.3f * H - hr * 0.2f;
    Eyes(k.L, k.cx, hy, hr * 0.7f, hr * 0.16f, 2, k.pal.eye, 0);
    k.L.Ellipse(k.cx, hy + hr * 0.45f, hr * 0.22f, hr * 0.12f, kInk, 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.45f, hr * 0.22f, hr * 0.12f);  // (its mouth)
    hy -= hr * 0.7f;
}

// A seed: a winged one, a pair of keys on their broad veined wings, spins
// down the air; otherwise a round one swelling
// till its husk cracks and a shoot comes out of it.
void Seed(Ctx& k, bool winged, float& hy, float& hr) {
    const float H = k.H;
    const Rgb husk = Mix(Hsl(32, 0.45f, 0.42f), k.pal.body, 0.35f), leaf = Mix(Hsl(110, 0.5f, 0.45f), k.pal.accent, 0.3f);
    if (winged) {
        const float cy = k.base - H * 0.42f, cx = k.cx;
        for (int side = -1; side <= 1; side += 2) {  // two papery wings of a pair of keys, veined
            const float s = float(side);
            Shape(k.L, {cx + s * H * 0.05f, cy - H * 0.05f, cx + s * H * 0.24f, cy - H * 0.3f, cx + s * H * 0.4f, cy - H * 0.46f,
                        cx + s * H * 0.5f, cy - H * 0.46f, cx + s * H * 0.55f, cy - H * 0.36f, cx + s * H * 0.5f, cy - H * 0.24f,
                        cx + s * H * 0.36f, cy - H * 0.12f, cx + s * H * 0.2f, cy - H * 0.02f, cx + s * H * 0.08f, cy + H * 0.05f},
                  Lighten(husk, 0.35f), 0.9f);
            k.L.Line(cx + s * H * 0.05f, cy - H * 0.05f, cx + s * H * 0.42f, cy - H * 0.46f, std::max(1.5f, H * 0.02f),
                     Lighten(husk, -0.12f), 1);  // its thick leading edge
            for (int i = 0; i < 5; ++i) {  // the veins fanning out to its trailing edge
                const float t = 0.25f + 0.17f * i;
                k.L.Line(cx + s * H * (0.05f + 0.37f * t * 0.6f), cy - H * (0.05f + 0.41f * t * 0.6f), cx + s * H * (0.2f + 0.33f * t),
                         cy - H * (0.02f + 0.38f * t), std::max(1.0f, H * 0.007f), Lighten(husk, -0.05f), 0.7f);
            }
            Ball(k.L, cx + s * H * 0.08f, cy + H * 0.01f, H * 0.09f, H * 0.08f, Lighten(husk, -0.08f));  // its nutlet
        }
        for (int i = 0; i < 3; ++i)  // the swirl of the air as it spins down
            for (int j = 0; j < 5; ++j) {
                const float a0 = kPi * (0.15f + i * 0.66f + j * 0.09f), a1 = a0 + kPi * 0.09f;
                k.L.Line(cx + std::cos(a0) * H * 0.42f, k.base - H * 0.12f + std::sin(a0) * H * 0.08f, cx + std::cos(a1) * H * 0.42f,
                         k.base - H * 0.12f + std::sin(a1) * H * 0.08f, std::max(1.5f, H * 0.016f), Rgb{0.85f, 0.95f, 1}, 0.7f);
            }
        hr = H * 0.11f;
        hy = cy;
        Ball(k.L, k.cx, hy, hr, hr * 1.25f, husk);
    } else {
        hr = H * 0.3f;
        hy = k.base - hr * 1.05f;
        Ball(k.L, k.cx, hy, hr, hr * 1.05f, husk);
        for (int i = 0; i < 5; ++i) {  // the cracks in the husk
            const float a = -kPi * (0.15f + 0.17f * i);
            k.L.Line(k.cx + std::cos(a) * hr * 0.2f, hy + std::sin(a) * hr * 0.2f, k.cx + std::cos(a) * hr * 0.95f,
                     hy + std::sin(a) * hr * 0.95f, std::max(1.0f, H * 0.012f), kInk, 0.8f);
        }
        Limb(k.L, k.cx, hy - hr * 0.8f, k.cx + H * 0.02f, hy - hr * 1.35f, H * 0.025f, H * 0.018f, leaf);  // the shoot
        for (int side = -1; side <= 1; side += 2)
            Ball(k.L, k.cx + side * H * 0.08f, hy - hr * 1.4f, H * 0.08f, H * 0.035f, leaf);
        hy -= hr * 0.9f;
    }
    Eyes(k.L, k.cx, winged ? hy : hy + hr * 1.0f, hr * (winged ? 0.8f : 0.6f), hr * (winged ? 0.2f : 0.12f), 2, k.pal.eye, 2);
}

// A clump of water weed: a low tangled heart on the ground, its long
// strands rising out of it and swaying outward as in a current, bubbles
// rising between them.
void WaterWeed(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb weed = Mix(Hsl(150, 0.45f, 0.35f), k.pal.body, 0.3f);
    hr = H * 0.2f;
    hy = k.base - H * 0.16f;
    for (int i = 0; i < 11; ++i) {  // strands rising from the clump, fanning out and waving
        const float t = (i + 0.5f) / 11 * 2 - 1, tall = H * (0.75f - 0.3f * t * t);
        float x = k.cx + t * hr * 0.7f, y = hy;
        for (int j = 0; j < 7; ++j) {
            const float u = (j + 1) / 7.f;
            const float nx = k.cx + t * hr * (0.7f + 1.3f * u) + std::sin(j * 1.1f + i * 0.7f) * H * 0.035f;
            const float ny = hy - tall * u;
            Limb(k.L, x, y, nx, ny, H * (0.026f - 0.014f * u), H * (0.024f - 0.014f * u), i % 2 ? weed : Lighten(weed, -0.15f));
            x = nx, y = ny;
        }
    }
    Ball(k.L, k.cx, hy, hr * 1.4f, hr * 0.7f, Lighten(weed, 0.05f));  // the tangled heart of it
    for (int i = 0; i < 4; ++i)
        k.L.Ellipse(k.cx + (i - 1.5f) * hr * 0.6f, hy - H * (0.3f + 0.12f * (i % 2)), H * 0.025f, H * 0.025f, Rgb{0.8f, 0.95f, 1}, 0.7f);
    Eyes(k.L, k.cx, hy, hr * 0.7f, hr * 0.13f, 2, k.pal.eye, 2);
}

// A spiral shell of the deep, its creature looking out of the mouth.
void Conch(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.06f, cy = k.base - H * 0.34f;
    const Rgb shell = Mix(Hsl(20, 0.35f, 0.7f), k.pal.body, 0.4f);
    for (int i = 0; i < 5; ++i) {  // the whorls, from the largest to the tip
        const float s = std::pow(0.68f, float(i)), x = cx - H * 0.26f * (1 - s) * 0.9f, y = cy - H * 0.3f * (1 - s);
        Ball(k.L, x, y, H * 0.3f * s, H * 0.26f * s, i % 2 ? shell : Lighten(shell, -0.12f));
        k.L.Line(x - H * 0.22f * s, y + H * 0.1f * s, x + H * 0.2f * s, y - H * 0.14f * s, std::max(1.0f, H * 0.01f * s),
                 Lighten(shell, -0.4f), 0.8f);
    }
    Limb(k.L, cx - H * 0.25f, cy - H * 0.3f, cx - H * 0.36f, cy - H * 0.42f, H * 0.03f, H * 0.006f, Lighten(shell, -0.2f));  // the tip
    hr = H * 0.12f;
    hy = cy + H * 0.08f;
    k.L.Ellipse(cx + H * 0.12f, hy, hr * 1.1f, hr * 0.9f, Rgb{0.3f, 0.08f, 0.12f}, 1);  // the mouth
    for (int i = 0; i < 3; ++i)  // feelers
        Limb(k.L, cx + H * 0.14f, hy + hr * 0.3f, cx + H * (0.24f + 0.05f * i), k.base - H * 0.01f, H * 0.02f, H * 0.006f,
             Lighten(k.pal.belly, -0.1f));
    Eyes(k.L, cx + H * 0.12f, hy - hr * 0.1f, hr * 0.8f, hr * 0.2f, 2, k.pal.eye, 1);
    hy = cy - H * 0.3f;
}

// A jester in a motley of diamonds, a two-pointed cap with bells and a
// white mask with a painted grin.
void Jester(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sy = k.base - H * 0.62f, w = H * 0.17f;
    const Rgb a = k.pal.body, b = Lighten(k.pal.accent, 0.1f);
    for (int side = -1; side <= 1; side += 2) {  // legs and arms flung wide
        Limb(k.L, k.cx + side * w * 0.4f, k.base - H * 0.3f, k.cx + side * w * 0.9f, k.base - H * 0.02f, H * 0.035f, H * 0.025f,
             side < 0 ? a : b);
        Limb(k.L, k.cx + side * w * 0.9f, sy + H * 0.04f, k.cx + side * H * 0.34f, sy - H * 0.12f, H * 0.03f, H * 0.022f,
             side < 0 ? b : a);
        Ball(k.L, k.cx + side * w * 1.1f, k.base - H * 0.02f, H * 0.05f, H * 0.02f, kInk);
    }
    Shape(k.L, {k.cx - w, sy, k.cx + w, sy, k.cx + w * 0.7f, k.base - H * 0.28f, k.cx - w * 0.7f, k.base - H * 0.28f}, a);
    for (int i = 0; i < 3; ++i)  // diamonds of the motley
        for (int j = 0; j < 2; ++j) {
            const float x = k.cx - w * 0.5f + j * w + (i % 2) * w * 0.0f, y = sy + H * (0.06f + 0.1f * i);
            k.L.FillPolygon({x, y - H * 0.05f, x + w * 0.35f, y, x, y + H * 0.05f, x - w * 0.35f, y}, (i + j) % 2 ? b : Lighten(a, -0.2f), 1);
        }
    for (int i = 0; i < 6; ++i)  // the ruff
        Ball(k.L, k.cx - w * 0.85f + i * w * 0.34f, sy, H * 0.035f, H * 0.025f, Rgb{0.95f, 0.93f, 0.88f});
    hr = H * 0.08f;
    hy = sy - hr * 1.1f;
    for (int side = -1; side <= 1; side += 2) {  // the cap's two drooping points, a bell on each
        const float tx = k.cx + side * hr * 2.6f, ty = hy + hr * 0.2f;
        Shape(k.L, {k.cx - side * hr * 0.2f, hy - hr * 1.3f, k.cx + side * hr * 0.9f, hy - hr * 0.9f, tx, ty, k.cx + side * hr * 0.2f,
                    hy - hr * 0.5f},
              side < 0 ? a : b);
        Ball(k.L, tx, ty + hr * 0.15f, hr * 0.22f, hr * 0.22f, kGold);
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, Rgb{0.95f, 0.94f, 0.92f});
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.38f, hy - hr * 0.15f, hr * 0.16f, hr * 0.22f, kInk, 1);  // an eye hole
        NoteFeature(k.L, k.cx + side * hr * 0.38f, hy - hr * 0.15f, hr * 0.16f, hr * 0.22f);
        k.L.Line(k.cx + side * hr * 0.38f, hy + hr * 0.1f, k.cx + side * hr * 0.38f, hy + hr * 0.35f, std::max(1.0f, hr * 0.06f),
                 Hsl(220, 0.7f, 0.5f), 1);  // painted tears
    }
    k.L.Line(k.cx - hr * 0.45f, hy + hr * 0.45f, k.cx + hr * 0.45f, hy + hr * 0.45f, hr * 0.12f, Hsl(355, 0.8f, 0.5f), 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.45f, hr * 0.51f, hr * 0.06f);  // (the grin)
    hy -= hr * 1.2f;
}

// A clockwork doll: a little lacquered figure on a wide skirt that hides
// its wheels, a big white head with a knot of black hair and a painted
// face, a tray with a cup held out before it, the winding key in its back.
void ClockworkDoll(Ctx& k, float& hy, float& hr) {
    const float H = k.H * 0.8f, w = H * 0.16f, sy = k.base - H * 0.5f;
    const Rgb lacquer = Mix(Hsl(355, 0.6f, 0.4f), k.pal.body, 0.4f), wood = Hsl(30, 0.45f, 0.4f);
    // The key in its back: a shaft and two round grips.
    k.L.Line(k.cx - w * 0.6f, sy + H * 0.12f, k.cx - w * 2.0f, sy + H * 0.06f, std::max(1.5f, w * 0.16f), kGold, 1);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx - w * 2.1f, sy + H * 0.06f + side * w * 0.35f, w * 0.3f, w * 0.22f, kGold);
    Shape(k.L, {k.cx - w * 0.8f, sy, k.cx + w * 0.8f, sy, k.cx + w * 1.5f, k.base - H * 0.03f, k.cx - w * 1.5f, k.base - H * 0.03f}, lacquer);
    for (int i = 0; i < 3; ++i)  // the wheels peeping under the hem
        Ball(k.L, k.cx + (i - 1) * w * 0.9f, k.base - H * 0.03f, w * 0.2f, w * 0.2f, Lighten(wood, -0.2f));
    k.L.Line(k.cx - w * 0.85f, sy + H * 0.12f, k.cx + w * 0.85f, sy + H * 0.12f, w * 0.25f, kGold, 1);  // the sash
    // The arms held out before it, the tray and its cup.
    const float ty = sy + H * 0.08f, tx = k.cx + w * 1.6f;
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * w * 0.7f, sy + H * 0.03f, tx + side * w * 0.5f, ty, w * 0.2f, w * 0.16f, Lighten(lacquer, -0.1f));
    k.L.Line(tx - w * 1.0f, ty - w * 0.1f, tx + w * 1.0f, ty - w * 0.1f, std::max(1.5f, w * 0.18f), Lighten(wood, -0.1f), 1);
    Shape(k.L, {tx - w * 0.3f, ty - w * 0.2f, tx + w * 0.3f, ty - w * 0.2f, tx + w * 0.22f, ty - w * 0.65f, tx - w * 0.22f, ty - w * 0.65f},
          Hsl(40, 0.2f, 0.9f));
    hr = H * 0.13f;
    hy = sy - hr * 0.95f;
    Ball(k.L, k.cx, hy - hr * 0.7f, hr * 0.9f, hr * 0.6f, kInk);  // the hair and its knot
    Ball(k.L, k.cx, hy - hr * 1.45f, hr * 0.45f, hr * 0.35f, kInk);
    Ball(k.L, k.cx, hy, hr, hr * 0.95f, Hsl(35, 0.12f, 0.94f));
    Ball(k.L, k.cx, hy - hr * 0.55f, hr * 1.0f, hr * 0.42f, kInk);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Line(k.cx + side * hr * 0.5f, hy + hr * 0.05f, k.cx + side * hr * 0.2f, hy + hr * 0.08f, std::max(1.0f, hr * 0.1f), kInk, 1);
        NoteFeature(k.L, k.cx + side * hr * 0.35f, hy + hr * 0.065f, hr * 0.18f, hr * 0.015f + std::max(0.5f, hr * 0.05f));
        k.L.Ellipse(k.cx + side * hr * 0.55f, hy + hr * 0.4f, hr * 0.16f, hr * 0.1f, Hsl(355, 0.6f, 0.75f), 0.7f);
    }
    k.L.Ellipse(k.cx, hy + hr * 0.55f, hr * 0.1f, hr * 0.07f, Hsl(355, 0.85f, 0.45f), 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.55f, hr * 0.1f, hr * 0.07f);
    hy -= hr * 1.2f;
}

// A machine soldier: a box of a body on jointed legs, a visor for a face
// and a lance; a halo of cogs when the heavens made it. One not made by the
// heavens is a clockwork doll.
void Robot(Ctx& k, float& hy, float& hr) {
    if (!k.has(DIVINE) && !k.marked(MARK_HEAVEN)) {
        ClockworkDoll(k, hy, hr);
        return;
    }
    const float H = k.H, w = H * 0.16f, sy = k.base - H * 0.62f;
    const Rgb metal = Mix(Rgb{0.7f, 0.72f, 0.76f}, k.pal.body, 0.45f), dark = Lighten(metal, -0.4f);
    const Rgb light = Hsl(185, 0.85f, 0.6f);  // (the light of its core and its antenna, its own: no eye)
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * w * 0.5f, k.base - H * 0.3f, k.cx + side * w * 0.8f, k.base - H * 0.15f, H * 0.035f, H * 0.03f, dark);
        Limb(k.L, k.cx + side * w * 0.8f, k.base - H * 0.15f, k.cx + side * w * 0.6f, k.base - H * 0.02f, H * 0.03f, H * 0.03f, dark);
        k.L.FillPolygon({k.cx + side * w * 0.3f, k.base, k.cx + side * w * 1.0f, k.base, k.cx + side * w * 0.9f, k.base - H * 0.04f,
                         k.cx + side * w * 0.4f, k.base - H * 0.04f},
                        metal, 1);
        Ball(k.L, k.cx + side * w * 1.15f, sy + H * 0.02f, H * 0.05f, H * 0.05f, metal);  // shoulder joints
        Limb(k.L, k.cx + side * w * 1.15f, sy + H * 0.02f, k.cx + side * w * 1.4f, sy + H * 0.2f, H * 0.03f, H * 0.028f, dark);
    }
    Shape(k.L, {k.cx - w * 1.1f, sy - H * 0.02f, k.cx + w * 1.1f, sy - H * 0.02f, k.cx + w * 0.8f, k.base - H * 0.3f,
                k.cx - w * 0.8f, k.base - H * 0.3f},
          metal);
    k.L.Ellipse(k.cx, sy + H * 0.12f, w * 0.3f, w * 0.3f, light, 1);  // its core
    for (int i = 0; i < 3; ++i)
        k.L.Line(k.cx - w * 0.8f, sy + H * (0.2f + 0.03f * i), k.cx + w * 0.8f, sy + H * (0.2f + 0.03f * i), std::max(1.0f, H * 0.006f),
                 dark, 0.8f);
    // The lance in its right hand, standing from the ground to above its head.
    const float lx = k.cx + w * 1.45f;
    k.L.Line(lx, k.base - H * 0.02f, lx, sy - H * 0.3f, std::max(1.5f, H * 0.016f), dark, 1);
    k.L.FillPolygon({lx - H * 0.03f, sy - H * 0.3f, lx + H * 0.03f, sy - H * 0.3f, lx, sy - H * 0.42f}, Rgb{0.85f, 0.88f, 0.92f}, 1);
    hr = H * 0.085f;
    hy = sy - hr * 1.15f;
    k.L.FillPolygon({k.cx - hr, hy - hr, k.cx + hr, hy - hr, k.cx + hr * 0.9f, hy + hr, k.cx - hr * 0.9f, hy + hr}, Lighten(metal, 0.1f), 1);
    k.L.FillPolygon({k.cx - hr * 0.75f, hy - hr * 0.25f, k.cx + hr * 0.75f, hy - hr * 0.25f, k.cx + hr * 0.7f, hy + hr * 0.15f,
                     k.cx - hr * 0.7f, hy + hr * 0.15f},
                    kInk, 1);
    k.L.Line(k.cx - hr * 0.6f, hy - hr * 0.05f, k.cx + hr * 0.6f, hy - hr * 0.05f, hr * 0.16f, k.pal.eye, 1);
    NoteFeature(k.L, k.cx, hy - hr * 0.05f, hr * 0.68f, hr * 0.08f);  // (its eye, a glowing bar)
    k.L.Line(k.cx, hy - hr, k.cx, hy - hr * 1.7f, std::max(1.0f, hr * 0.1f), dark, 1);  // antenna
    k.L.Ellipse(k.cx, hy - hr * 1.7f, hr * 0.15f, hr * 0.15f, light, 1);
    if (k.has(DIVINE) || k.marked(MARK_HEAVEN))  // the heavenly wheel behind it
        for (int i = 0; i < 10; ++i) {
            const float a = i * 2 * kPi / 10;
            Ball(k.L, k.cx + std::cos(a) * hr * 2.4f, sy - H * 0.02f + std::sin(a) * hr * 2.4f, hr * 0.2f, hr * 0.2f, kGold);
        }
    hy -= hr * 0.9f;
}

// A floating machine: a saucer hull on a jet of light, rotors to its sides
// and a single lens below.
void Drone(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.5f, w = H * 0.34f;
    const Rgb metal = Mix(Rgb{0.72f, 0.7f, 0.66f}, k.pal.body, 0.5f), dark = Lighten(metal, -0.4f);
    Shape(k.L, {k.cx - H * 0.05f, cy + H * 0.08f, k.cx + H * 0.05f, cy + H * 0.08f, k.cx, k.base - H * 0.02f},
          Mix(k.pal.eye, Rgb{1, 1, 1}, 0.4f), 0.7f);  // the jet it hovers on
    for (int side = -1; side <= 1; side += 2) {  // two rotors on struts
        const float rx = k.cx + side * w * 1.15f, ry = cy - H * 0.12f;
        k.L.Line(k.cx + side * w * 0.7f, cy, rx, ry, std::max(1.5f, H * 0.02f), dark, 1);
        k.L.Ellipse(rx, ry - H * 0.02f, H * 0.16f, H * 0.025f, Lighten(metal, 0.2f), 0.6f);
        Ball(k.L, rx, ry, H * 0.03f, H * 0.03f, dark);
    }
    Ball(k.L, k.cx, cy, w, H * 0.1f, metal);  // the hull
    Ball(k.L, k.cx, cy - H * 0.08f, w * 0.45f, H * 0.1f, Lighten(metal, 0.15f));  // its dome
    for (int i = 0; i < 6; ++i)
        k.L.Ellipse(k.cx - w * 0.75f + i * w * 0.3f, cy + H * 0.02f, H * 0.012f, H * 0.012f, Lighten(k.pal.accent, 0.35f), 1);
    Ball(k.L, k.cx, cy + H * 0.1f, H * 0.05f, H * 0.04f, kInk);
    k.L.Ellipse(k.cx, cy + H * 0.1f, H * 0.025f, H * 0.022f, k.pal.eye, 1);
    hr = w * 0.35f;
    hy = cy - H * 0.2f;
}

// One great wing standing free (a left or a right one, as the name says),
// an eye at its root and feathers of light along its edge.
void GreatWing(Ctx& k, float side, float& hy, float& hr) {
    const float H = k.H, x = k.cx - side * H * 0.3f, y = k.base - H * 0.3f;
    Wing(k.L, x, y, H * 0.75f, side, k.pal.body, false, 0.25f);
    for (int i = 0; i < 5; ++i)  // the feathers' bright tips
        k.L.Ellipse(x + side * H * (0.35f + 0.09f * i), y - H * (0.55f - 0.1f * i) + H * 0.12f, H * 0.03f, H * 0.02f,
                    Lighten(k.pal.belly, 0.3f), 0.8f);
    hr = H * 0.07f;
    hy = y;
    Ball(k.L, x, y, hr * 1.3f, hr * 1.3f, Lighten(k.pal.body, -0.15f));
    Eyes(k.L, x, y, 0, hr * 0.6f, 1, k.pal.eye, 1);
    hy -= hr * 1.5f;
}

}  // namespace

void DrawGuardianCrystal(Canvas& L, float cx, float cy, float R, int element, Rng& rng) {
    // The element's hues: its light, its body's deep tone.
    static const float kHue[5] = {12, 195, 150, 105, 280};
    const int e = element >= 0 && element < 5 ? element : 4;
    // (The whirlwind's crystal pale and airy, the leaves' deep: both green.)
    const Rgb light = e == 2 ? Hsl(kHue[e], 0.55f, 0.86f) : Hsl(kHue[e], 0.85f, 0.68f),
              deep = e == 2 ? Hsl(kHue[e] + 15, 0.3f, 0.66f) : Hsl(kHue[e], 0.6f, 0.32f);
    Ctx dummy{L, rng, Palette{}, cx, cy + R, R * 2, 0, false, 0};
    // What wraps the crystal: flames, frost mist, a whirlwind, leaves, stars.
    if (e == 0)
        for (int i = 0; i < 9; ++i) {
            const float t = (i - 4) / 4.f, x = cx + t * R * 0.9f, len = R * (1.2f - 0.5f * std::fabs(t));
            Shape(L, {x - R * 0.18f, cy + R * 0.5f, x + R * 0.18f, cy + R * 0.5f, x + t * R * 0.2f, cy + R * 0.5f - len * 1.4f},
                  i % 2 ? Hsl(30, 0.95f, 0.55f) : Hsl(8, 0.9f, 0.5f), 0.85f);
        }
    else if (e == 1)
        for (int i = 0; i < 14; ++i) {
            const float a = i * 2 * kPi / 14;
            Ball(L, cx + std::cos(a) * R * 1.0f, cy + R * 0.35f + std::sin(a) * R * 0.35f, R * 0.35f, R * 0.2f, Rgb{0.85f, 0.93f, 1}, 0.35f);
        }
    else if (e == 2)
        for (int ring = 0; ring < 3; ++ring)
            for (int i = 0; i < 40; ++i) {
                const float a0 = i * 2 * kPi / 40, a1 = (i + 1) * 2 * kPi / 40, rr = R * (0.9f + 0.25f * ring);
                const float y = cy + R * (0.7f - 0.5f * ring);
                if (i % 10 > 6) continue;
                L.Line(cx + std::cos(a0) * rr, y + std::sin(a0) * rr * 0.3f, cx + std::cos(a1) * rr, y + std::sin(a1) * rr * 0.3f,
                       std::max(1.5f, R * 0.06f), Hsl(160, 0.5f, 0.8f), 0.8f);
            }
    // Wings of crystal shards, the element's colour.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            const float bx = cx + side * R * 0.3f, by = cy - R * 0.1f + i * R * 0.18f;
            const float tx = bx + side * R * (1.4f - 0.25f * i), ty = by - R * (0.9f - 0.35f * i);
            Shape(L, {bx, by, tx, ty, bx + side * R * (0.6f - 0.1f * i), by + R * 0.25f}, Lighten(light, -0.1f * i), 0.9f);
        }
    if (e == 3)  // leaves about its foot, behind it
        for (int i = 0; i < 7; ++i) {
            const float a = kPi * (0.1f + 0.8f * i / 6.f);
            const float x = cx + std::cos(a) * R * 0.85f, y = cy + R * 0.6f - std::sin(a) * R * 0.25f;
            Shape(L, {x - R * 0.16f, y, x, y - R * 0.12f, x + R * 0.16f, y, x, y + R * 0.1f}, Hsl(110, 0.6f, 0.4f + 0.05f * (i % 2)), 1);
        }
    // The crystal itself: a tall point above, a short one below, faceted,
    // an eye of light in its girdle low on it (so that, the crystal on its
    // place, the eye lies below the plates of the row behind).
    const float girdle = cy + R * 0.4f;
    Shape(L, {cx, cy - R * 1.15f, cx + R * 0.47f, girdle, cx, cy + R * 0.95f, cx - R * 0.47f, girdle}, deep);
    Shape(L, {cx, cy - R * 1.15f, cx + R * 0.47f, girdle, cx, girdle + R * 0.2f}, light, 0.85f);
    L.Line(cx, cy - R * 1.15f, cx, cy + R * 0.95f, std::max(1.0f, R * 0.03f), Lighten(light, 0.4f), 0.7f);
    L.Ellipse(cx, girdle, R * 0.16f, R * 0.1f, Rgb{1, 1, 0.95f}, 1);
    NoteFeature(L, cx, girdle, R * 0.16f, R * 0.1f);
    L.Ellipse(cx, girdle, R * 0.06f, R * 0.09f, deep, 1);
    if (e == 4)  // stars circling it
        for (int i = 0; i < 6; ++i) {
            const float a = i * 2 * kPi / 6, x = cx + std::cos(a) * R * 1.1f, y = cy - R * 0.4f + std::sin(a) * R * 0.5f;
            for (int j = 0; j < 4; ++j) {
                const float b = j * kPi / 2;
                L.Line(x, y, x + std::cos(b) * R * 0.14f, y + std::sin(b) * R * 0.14f, std::max(1.0f, R * 0.035f), Rgb{1, 0.97f, 0.8f}, 1);
            }
        }
    if (e == 1)  // frost spikes on the wings' roots
        for (int side = -1; side <= 1; side += 2)
            Limb(L, cx + side * R * 0.35f, cy + R * 0.2f, cx + side * R * 0.7f, cy + R * 0.65f, R * 0.06f, R * 0.01f, Rgb{0.9f, 0.97f, 1});
    (void)dummy;
}

void DrawForm(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case SCORPION: Scorpion(k, hy, hr); break;
    case COCOON: Cocoon(k, hy, hr); break;
    case BUBBLES: Bubbles(k, hy, hr); break;
    case SEED: Seed(k, false, hy, hr); break;
    case WINGED_SEED: Seed(k, true, hy, hr); break;
    case WATER_WEED: WaterWeed(k, hy, hr); break;
    case CONCH: Conch(k, hy, hr); break;
    case JESTER: Jester(k, hy, hr); break;
    case ROBOT: Robot(k, hy, hr); break;
    case DRONE: Drone(k, hy, hr); break;
    case WING: GreatWing(k, k.marked(MARK_RIGHT) ? 1.f : -1.f, hy, hr); hx = k.cx - (k.marked(MARK_RIGHT) ? 1.f : -1.f) * k.H * 0.3f; break;
    case GUARDIAN:
    default: {
        const float R = k.H * 0.36f;
        hy = k.base - k.H * 0.5f;
        DrawGuardianCrystal(k.L, k.cx, hy, R, k.element, k.rng);
        hy -= R * 1.2f;
        hr = R * 0.3f;
        break;
    }
    }
}

}  // namespace creatures
}  // namespace contentgen
