// The moths an enemy's name gives: of a thousand eyes, of phosphorescent
// light and of ghosts, each on wings of its own shade; and the butterfly.
// Each stands on y = base, centred on cx, of height about H, and gives the
// centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// A wing of a moth from its root (x, y) to its tip (tx, ty), of width w
// (a share of its length).
std::vector<float> WingOutline(float x, float y, float tx, float ty, float w) {
    std::vector<float> p;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.f * 2 * kPi, u = 0.5f - 0.5f * std::cos(t), v = std::sin(t) * w * (0.6f + 0.5f * u);
        p.insert(p.end(), {x + (tx - x) * u - (ty - y) * v, y + (ty - y) * u + (tx - x) * v});
    }
    return p;
}

// A moth's furred body upright at cx from its head at hy down, of length
// len, with plumed feelers.
void MothBody(Ctx& k, float hy, float len, float girth, Rgb fur) {
    const float H = k.H;
    for (int side = -1; side <= 1; side += 2) {
        k.L.Line(k.cx, hy, k.cx + side * H * 0.08f, hy - H * 0.12f, std::max(1.0f, H * 0.007f), Lighten(fur, -0.3f), 1);
        for (int i = 1; i < 6; ++i)  // their plumes
            k.L.Line(k.cx + side * H * 0.016f * i, hy - H * 0.024f * i, k.cx + side * H * (0.016f * i + 0.02f),
                     hy - H * (0.024f * i - 0.01f), std::max(1.0f, H * 0.005f), Lighten(fur, -0.3f), 0.8f);
    }
    Ball(k.L, k.cx, hy + len * 0.55f, girth * 0.8f, len * 0.4f, Lighten(fur, -0.1f));  // the abdomen
    Ball(k.L, k.cx, hy + len * 0.2f, girth, len * 0.2f, fur);                         // the thorax
    Ball(k.L, k.cx, hy, girth * 0.7f, girth * 0.65f, fur);
    Eyes(k.L, k.cx, hy, girth * 0.7f, girth * 0.22f, 2, k.pal.eye, 0);
}

// An eye spot on a wing at (x, y) of radius r: a dark ring, a coloured
// ring, a black pupil with a white glint.
void EyeSpot(Canvas& L, float x, float y, float r, Rgb ring) {
    Ball(L, x, y, r, r, kInk);
    Ball(L, x, y, r * 0.78f, r * 0.78f, ring);
    Ball(L, x, y, r * 0.42f, r * 0.42f, kInk);
    L.Ellipse(x - r * 0.15f, y - r * 0.15f, r * 0.14f, r * 0.14f, Rgb{1, 1, 1}, 0.9f);
}

// A moth of a thousand eyes rearing its forewings high overhead to show
// them, the wings round, fringed pale and set all over with eye spots;
// small hindwings low at its sides, its furred body pale between them under
// its great plumed feelers.
void DrawEyeMoth(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, head = k.base - H * 0.45f;
    const Rgb wing = k.pal.body, ring = Lighten(Mix(kGold, k.light(), 0.3f), 0.2f), rim = Lighten(Mix(wing, kGold, 0.3f), 0.3f);
    const Rgb fur = Mix(k.pal.belly, Hsl(40, 0.3f, 0.72f), 0.6f);
    for (int side = -1; side <= 1; side += 2) {
        const float rx = k.cx + side * H * 0.04f, ry = head + H * 0.08f;
        Shape(k.L, WingOutline(rx, ry + H * 0.06f, rx + side * H * 0.3f, ry + H * 0.3f, 0.5f), Lighten(wing, -0.15f));
        EyeSpot(k.L, rx + side * H * 0.18f, ry + H * 0.22f, H * 0.04f, ring);
        const float tx = rx + side * H * 0.36f, ty = ry - H * 0.48f;
        Shape(k.L, WingOutline(rx, ry, tx + side * H * 0.025f, ty - H * 0.03f, 0.46f), rim);  // its pale fringe
        Shape(k.L, WingOutline(rx, ry, tx, ty, 0.42f), wing);
        const float spots[][3] = {{0.75f, 0, 0.055f}, {0.52f, -0.15f, 0.04f}, {0.52f, 0.15f, 0.04f}, {0.3f, 0, 0.032f},
                                  {0.88f, 0.2f, 0.028f}, {0.88f, -0.2f, 0.028f}, {0.68f, 0.3f, 0.025f}};
        for (const auto& sp : spots) {
            const float u = sp[0], v = sp[1] * side;  // along the wing and across it
            const float x = rx + (tx - rx) * u - (ty - ry) * v * 0.5f, y = ry + (ty - ry) * u + (tx - rx) * v * 0.5f;
            EyeSpot(k.L, x, y, H * sp[2], ring);
        }
    }
    for (int side = -1; side <= 1; side += 2) {  // its great plumed feelers, over the wings
        Limb(k.L, k.cx + side * H * 0.02f, head - H * 0.03f, k.cx + side * H * 0.2f, head - H * 0.5f, H * 0.014f, H * 0.008f, fur);
        for (int i = 1; i < 8; ++i) {
            const float t = i / 8.f, x = k.cx + side * H * (0.02f + 0.18f * t), y = head - H * (0.03f + 0.47f * t);
            Limb(k.L, x, y, x + side * H * 0.05f * (1 - 0.5f * t), y + H * 0.03f, H * 0.008f, H * 0.004f, fur);
            Limb(k.L, x, y, x - side * H * 0.035f * (1 - 0.5f * t), y - H * 0.02f, H * 0.008f, H * 0.004f, fur);
        }
    }
    MothBody(k, head, H * 0.38f, H * 0.065f, fur);  // its body pale and furred against the wings
    hx = k.cx;
    hr = H * 0.05f;
    hy = head;
}

// A moth of phosphorescent light: slender, its narrow forewings swept back,
// its hindwings drawn out into long tails, motes of its light trailing.
void DrawGlowMoth(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, head = k.base - H * 0.82f;
    const Rgb glow = Mix(k.light(), Rgb{0.8f, 1, 0.85f}, 0.4f), wing = Mix(k.pal.body, glow, 0.35f);
    for (int i = 0; i < 6; ++i) k.L.Ellipse(k.cx, head + H * 0.3f, H * (0.36f - 0.05f * i), H * (0.45f - 0.06f * i), glow, 0.05f);
    for (int side = -1; side <= 1; side += 2) {
        const float rx = k.cx + side * H * 0.02f, ry = head + H * 0.1f;
        // The hindwing and its tail, curving down and out to the ground.
        Chain(k.L, {rx, ry + H * 0.12f, H * 0.07f, rx + side * H * 0.13f, ry + H * 0.3f, H * 0.05f, rx + side * H * 0.16f,
                    ry + H * 0.55f, H * 0.03f, rx + side * H * 0.24f, k.base - H * 0.04f, H * 0.022f},
              Lighten(wing, -0.1f));
        Ball(k.L, rx + side * H * 0.24f, k.base - H * 0.04f, H * 0.03f, H * 0.03f, glow);
        // The forewing, long and narrow, swept back.
        Shape(k.L, WingOutline(rx, ry, rx + side * H * 0.44f, ry + H * 0.16f, 0.3f), wing);
        k.L.Line(rx, ry, rx + side * H * 0.4f, ry + H * 0.11f, std::max(1.0f, H * 0.006f), glow, 0.8f);
    }
    MothBody(k, head, H * 0.36f, H * 0.035f, Lighten(wing, -0.25f));
    for (int i = 0; i < 8; ++i)  // motes trailing below
        Ball(k.L, k.cx + std::sin(i * 1.7f) * H * 0.06f, head + H * (0.45f + 0.055f * i), H * 0.012f, H * 0.012f, glow, 0.9f);
    hx = k.cx;
    hr = H * 0.04f;
    hy = head;
}

// A ghost moth at rest: its pale wings folded back flat into a broad
// triangle below its head, notched between them, ragged and fading at
// their hem.
void DrawGhostMoth(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, head = k.base - H * 0.75f, hem = k.base - H * 0.08f;
    const Rgb wing = Mix(k.pal.body, Rgb{0.9f, 0.9f, 0.95f}, 0.45f), vein = Lighten(wing, -0.35f);
    for (int side = -1; side <= 1; side += 2) {
        std::vector<float> p = {k.cx, head + H * 0.05f, k.cx + side * H * 0.44f, hem};
        for (int i = 0; i <= 6; ++i) {  // the ragged hem, from its corner in to the notch between the wings
            const float t = 1 - i / 6.f;
            p.insert(p.end(), {k.cx + side * H * (0.02f + 0.42f * t), hem - (i % 2 ? H * 0.06f : 0.f) - (1 - t) * H * 0.22f});
        }
        Shape(k.L, p, side < 0 ? wing : Lighten(wing, -0.08f), 0.85f);
        for (int i = 1; i <= 3; ++i)  // its veins
            k.L.Line(k.cx, head + H * 0.08f, k.cx + side * H * 0.11f * i, hem - H * 0.05f, std::max(1.0f, H * 0.006f), vein, 0.6f);
        EyeSpot(k.L, k.cx + side * H * 0.17f, hem - H * 0.22f, H * 0.03f, Mix(k.light(), wing, 0.5f));
    }
    MothBody(k, head, H * 0.18f, H * 0.045f, Lighten(wing, -0.2f));
    for (int i = 0; i < 5; ++i)  // mist off its hem
        k.L.Ellipse(k.cx + (i - 2) * H * 0.15f, hem + H * 0.02f, H * 0.08f, H * 0.025f, wing, 0.25f);
    hx = k.cx;
    hr = H * 0.04f;
    hy = head;
}

// A butterfly facing out, its clear wings spread and lifted: the forewings
// raised wide above its head, each with an eye spot, the hindwings hanging
// down to the ground on long tails; every wing rimmed and veined dark, the
// slender body between them, the head held high under clubbed feelers.
void DrawButterfly(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, head = k.base - H * 0.76f, r = H * 0.05f;
    const Rgb glass = Mix(k.pal.accent, Rgb{0.9f, 0.97f, 1}, 0.55f), vein = Lighten(k.pal.body, -0.45f);
    const Rgb ring = Lighten(Mix(kGold, k.light(), 0.3f), 0.2f);
    // A wing from its root (x, y) to its tip (tx, ty), of width w: its clear
    // pane, its dark rim and the veins out from the root.
    const auto wing = [&](float x, float y, float tx, float ty, float w) {
        const std::vector<float> pane = WingOutline(x, y, tx, ty, w);
        Shape(k.L, pane, glass, 0.55f);
        const float thick = std::max(1.0f, H * 0.012f);
        for (size_t i = 0; i + 3 < pane.size(); i += 2) k.L.Line(pane[i], pane[i + 1], pane[i + 2], pane[i + 3], thick, vein, 0.95f);
        for (int i = 1; i < 8; ++i)
            if (i % 2) k.L.Line(x, y, pane[size_t(i) * 6], pane[size_t(i) * 6 + 1], std::max(1.0f, H * 0.005f), vein, 0.7f);
    };
    for (int side = -1; side <= 1; side += 2) {
        const float rx = k.cx + side * H * 0.02f;
        // The hindwing, a long tail from its tip down to the ground.
        const float hx0 = rx + side * H * 0.23f, hy0 = k.base - H * 0.2f, tx = hx0 + side * H * 0.05f, ty = k.base - H * 0.03f;
        wing(rx, head + H * 0.12f, hx0, hy0, 0.42f);
        wing(hx0 - side * H * 0.03f, hy0 - H * 0.03f, tx, ty, 0.2f);
        Ball(k.L, k.cx + side * H * 0.16f, k.base - H * 0.3f, H * 0.025f, H * 0.025f, ring, 0.9f);
        // The forewing lifted wide above the head, its eye spot near the tip.
        const float fx = rx + side * H * 0.38f, fy = head - H * 0.26f;
        wing(rx, head + H * 0.07f, fx, fy, 0.36f);
        k.L.Line(rx + side * H * 0.1f, head - H * 0.06f, rx + side * H * 0.24f, head - H * 0.23f, std::max(1.0f, H * 0.012f),
                 Rgb{1, 1, 1}, 0.45f);  // the light on its glass
        EyeSpot(k.L, rx + (fx - rx) * 0.68f, head + H * 0.07f + (fy - head - H * 0.07f) * 0.68f, H * 0.035f, ring);
    }
    for (int side = -1; side <= 1; side += 2) {
        // Its six thin legs, folded under the thorax.
        for (int i = 0; i < 3; ++i) {
            const float sx = k.cx + side * H * 0.02f, sy = head + H * (0.07f + 0.03f * i);
            Limb(k.L, sx, sy, sx + side * H * 0.07f, sy + H * 0.06f, H * 0.007f, H * 0.006f, vein);
            Limb(k.L, sx + side * H * 0.07f, sy + H * 0.06f, sx + side * H * 0.06f, sy + H * 0.14f, H * 0.006f, H * 0.004f, vein);
        }
        // Its feelers, thin, each ending in a club.
        Limb(k.L, k.cx + side * r * 0.3f, head - r * 0.7f, k.cx + side * H * 0.1f, head - H * 0.32f, H * 0.007f, H * 0.006f, vein);
        Ball(k.L, k.cx + side * H * 0.1f, head - H * 0.32f, H * 0.015f, H * 0.022f, vein);
    }
    Ball(k.L, k.cx, head + H * 0.27f, H * 0.028f, H * 0.15f, Lighten(k.pal.body, -0.1f));  // the abdomen
    Ball(k.L, k.cx, head + H * 0.09f, H * 0.04f, H * 0.065f, k.pal.body);                  // the thorax
    Ball(k.L, k.cx, head, r * 1.1f, r, k.pal.body);
    Eyes(k.L, k.cx, head, r * 1.1f, r * 0.38f, 2, k.pal.eye, 0);
    hx = k.cx;
    hr = r;
    hy = head;
}

}  // namespace

void DrawMoth(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case EYE_MOTH: DrawEyeMoth(k, hx, hy, hr); break;
    case GLOW_MOTH: DrawGlowMoth(k, hx, hy, hr); break;
    case MOTH: DrawButterfly(k, hx, hy, hr); break;
    default: DrawGhostMoth(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
