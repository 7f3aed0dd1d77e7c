// The fish and the things of the sea and of shell whose names say what body
// they have: a dragon-fish of silver scales, long and whiskered, leaping; a machine
// fish of riveted plates with its lamp and propeller; a flat fish of the
// frozen sea fringed with frost; a flying fish of the cloud sea leaping on
// its long wing fins; a faceted fish of clear crystal; the fish-man king of
// the swamp standing with his trident; a turtle of a steel shell spiked and
// plated, its neck craned up, and one whose shell is a mossy boulder; an armoured crocodile long
// and low, its jaws agape; a great lizard reared on its hind legs; a great
// frog in mid leap; a hermit crab in its great shell, a crab carrying a
// cluster of crystal and an obsidian crab of one great claw; a jellyfish of
// the bottom trailing its arms; a scallop standing open on its hinge. Each stands on
// y = base, centred on cx, of height about H.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

using Pts = std::vector<float>;

// The outline of a body along a spine given as (x, y, half width) triples.
Pts Ribbon(const std::vector<float>& s) {
    const size_t n = s.size() / 3;
    Pts top, bot;
    for (size_t i = 0; i < n; ++i) {
        const size_t a = i == 0 ? 0 : i - 1, b = i + 1 < n ? i + 1 : n - 1;
        const float dx = s[b * 3] - s[a * 3], dy = s[b * 3 + 1] - s[a * 3 + 1], l = std::max(1e-4f, std::hypot(dx, dy));
        const float nx = -dy / l, ny = dx / l, w = s[i * 3 + 2];
        top.insert(top.end(), {s[i * 3] - nx * w, s[i * 3 + 1] - ny * w});
        bot.insert(bot.end(), {s[i * 3] + nx * w, s[i * 3 + 1] + ny * w});
    }
    for (size_t i = n; i-- > 0;) top.insert(top.end(), {bot[i * 2], bot[i * 2 + 1]});
    return top;
}

// A fin of a fish: a fan from the root (x0, y0)-(x1, y1) out to the tip.
void Fin(Canvas& L, float x0, float y0, float x1, float y1, float tx, float ty, Rgb col, float a = 1) {
    Shape(L, {x0, y0, tx, ty, x1, y1}, col, a);
    for (int i = 1; i <= 3; ++i) {
        const float t = i / 4.f;
        L.Line(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, tx + (x0 + (x1 - x0) * t - tx) * 0.15f, ty + (y0 + (y1 - y0) * t - ty) * 0.15f,
               1.0f, Lighten(col, -0.35f), 0.6f);
    }
}

// A mouth drawn as a line w wide from (x0, y0) to (x1, y1), and noted.
void MouthLine(Canvas& L, float x0, float y0, float x1, float y1, float w) {
    L.Line(x0, y0, x1, y1, w, kInk, 1);
    NoteFeature(L, (x0 + x1) / 2, (y0 + y1) / 2, std::fabs(x1 - x0) / 2 + w / 2, std::fabs(y1 - y0) / 2 + w / 2);
}

// A fish's eye and its mouth, the mouth's corner at (mx, my).
void FishFace(Ctx& k, float ex, float ey, float r, float mx0, float my0, float mx1, float my1) {
    Eyes(k.L, ex, ey, 0, r, 1, k.pal.eye, 1);
    MouthLine(k.L, mx0, my0, mx1, my1, std::max(1.0f, r * 0.35f));
}

void DragonFish(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // A long body leaping: from the dragon's head raised high (left) it arcs
    // down, waving, to the tail.
    std::vector<float> spine;
    for (int i = 0; i <= 30; ++i) {
        const float t = i / 30.f;
        const float x = cx - H * 0.5f + t * H * 1.15f, y = base - H * (0.2f + 0.64f * std::pow(1 - t, 1.6f)) + std::sin(t * 2.2f * kPi) * H * 0.05f;
        const float w = H * (t < 0.1f ? 0.07f + 0.1f * t : 0.08f * std::pow(1 - (t - 0.1f) / 0.9f, 0.7f) + 0.012f);
        spine.insert(spine.end(), {x, y, w});
    }
    const Rgb fin = Lighten(k.pal.accent, -0.05f);
    for (int i = 3; i < 27; i += 3) {  // the crest of fins along its back
        const float x = spine[i * 3], y = spine[i * 3 + 1] - spine[i * 3 + 2];
        Fin(k.L, x - H * 0.03f, y + H * 0.01f, x + H * 0.03f, y + H * 0.01f, x + H * 0.04f, y - H * 0.08f * (1 - i / 40.f), fin);
    }
    const float tx = spine[90], ty = spine[91];  // the tail's fan
    Fin(k.L, tx - H * 0.02f, ty, tx + H * 0.01f, ty + H * 0.01f, tx + H * 0.13f, ty - H * 0.13f, fin);
    Fin(k.L, tx - H * 0.02f, ty, tx + H * 0.01f, ty - H * 0.01f, tx + H * 0.14f, ty + H * 0.08f, fin);
    Shape(k.L, Ribbon(spine), k.pal.body);
    for (int i = 2; i < 28; i += 2) {  // silver scales along it
        const float x = spine[i * 3], y = spine[i * 3 + 1], w = spine[i * 3 + 2];
        k.L.Ellipse(x, y - w * 0.3f, w * 0.35f, w * 0.3f, Lighten(k.pal.body, 0.35f), 0.6f);
        k.L.Line(x - w * 0.3f, y + w * 0.2f, x + w * 0.3f, y + w * 0.2f, 1.0f, Lighten(k.pal.body, -0.35f), 0.6f);
    }
    for (int i = 8; i <= 20; i += 12)  // two clawed fins below
        Fin(k.L, spine[i * 3] - H * 0.02f, spine[i * 3 + 1] + spine[i * 3 + 2] * 0.8f, spine[i * 3] + H * 0.03f,
            spine[i * 3 + 1] + spine[i * 3 + 2] * 0.8f, spine[i * 3] - H * 0.04f, spine[i * 3 + 1] + H * 0.11f, fin);
    // The dragon's head: a long snout, horns swept back, whiskers trailing.
    hx = cx - H * 0.52f, hy = base - H * 0.84f, hr = H * 0.08f;
    Shape(k.L, {hx + hr * 0.6f, hy - hr, hx - hr * 1.9f, hy - hr * 0.2f, hx - hr * 2.0f, hy + hr * 0.5f, hx + hr * 0.8f, hy + hr * 0.9f},
          k.pal.body);
    Ball(k.L, hx + hr * 0.3f, hy, hr * 1.05f, hr * 0.95f, k.pal.body);
    for (int side = 0; side < 2; ++side)
        Limb(k.L, hx + hr * 0.4f, hy - hr * 0.7f, hx + hr * (1.6f + 0.5f * side), hy - hr * (2.2f - 0.5f * side), hr * 0.18f,
             hr * 0.05f, k.pal.horn);
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L, {hx - hr * 1.8f, hy + hr * 0.2f, hr * 0.07f, hx - hr * 2.6f, hy + hr * (0.6f + side * 0.8f), hr * 0.05f,
                    hx - hr * 2.9f, hy + hr * (2.0f + side * 0.9f), hr * 0.03f},
              Lighten(k.pal.accent, 0.2f));
    for (int i = 0; i < 4; ++i)
        k.L.FillPolygon({hx - hr * (1.8f - 0.35f * i), hy + hr * 0.3f, hx - hr * (1.62f - 0.35f * i), hy + hr * 0.3f,
                         hx - hr * (1.71f - 0.35f * i), hy + hr * 0.55f},
                        kTooth, 1);
    NoteFeature(k.L, hx - hr * 1.2f, hy + hr * 0.425f, hr * 0.63f, hr * 0.125f);  // (the teeth's row under the mouth)
    FishFace(k, hx, hy - hr * 0.25f, hr * 0.28f, hx - hr * 1.95f, hy + hr * 0.3f, hx - hr * 0.1f, hy + hr * 0.35f);
}

void MachineFish(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    const Rgb metal = Mix(k.pal.body, Rgb{0.6f, 0.62f, 0.66f}, 0.45f), dark = Lighten(metal, -0.45f);
    const float x0 = cx - H * 0.45f, x1 = cx + H * 0.25f, y0 = base - H * 0.62f, y1 = base - H * 0.2f, cy = (y0 + y1) / 2;
    // Stiff plate fins above and below, and the propeller behind.
    Shape(k.L, {cx - H * 0.1f, y0 + H * 0.02f, cx + H * 0.02f, y0 - H * 0.14f, cx + H * 0.14f, y0 + H * 0.02f}, Lighten(metal, -0.15f));
    Shape(k.L, {cx - H * 0.05f, y1 - H * 0.02f, cx + H * 0.05f, y1 + H * 0.12f, cx + H * 0.12f, y1 - H * 0.02f}, Lighten(metal, -0.2f));
    Limb(k.L, x1, cy, x1 + H * 0.12f, cy, H * 0.06f, H * 0.03f, dark);
    const float px = x1 + H * 0.14f;
    for (int b = 0; b < 3; ++b) {  // three broad blades about the hub
        const float a = b * 2 * kPi / 3 + 0.3f, ca = std::cos(a), sa = std::sin(a);
        Pts blade;
        for (int i = 0; i <= 16; ++i) {
            const float t = i / 16.f * 2 * kPi, u = (0.5f - 0.5f * std::cos(t)) * H * 0.3f, v = std::sin(t) * H * 0.07f;
            blade.insert(blade.end(), {px + ca * u * 0.5f - sa * v * 0.5f, cy + sa * u + ca * v});
        }
        Shape(k.L, blade, Lighten(k.pal.accent, -0.1f + 0.1f * b));
    }
    Ball(k.L, px, cy, H * 0.03f, H * 0.04f, kGold);
    // The hull: a box of plates rounded at the nose, riveted along its seams.
    Pts hull;
    const float r = (y1 - y0) * 0.5f;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi / 2 + kPi * i / 16;
        hull.insert(hull.end(), {x0 + r * 0.8f + std::cos(a) * r * 0.8f, cy - std::sin(a) * r});
    }
    hull.insert(hull.end(), {x0 + r * 0.8f, y1, x1 - H * 0.05f, cy + r * 0.35f, x1 + H * 0.03f, cy + r * 0.2f, x1 + H * 0.03f, cy - r * 0.2f,
                             x1 - H * 0.05f, cy - r * 0.35f, x0 + r * 0.8f, y0});
    Shape(k.L, hull, metal);
    Ball(k.L, cx - H * 0.12f, y0 + r * 0.5f, H * 0.28f, r * 0.35f, Lighten(metal, 0.3f), 0.35f);
    const float lw = std::max(1.0f, H * 0.008f);
    for (int i = 0; i < 3; ++i) {  // the plates' seams and their rivets
        const float sx = x0 + r * 0.9f + i * H * 0.16f;
        k.L.Line(sx, y0 + H * 0.01f, sx, y1 - H * 0.01f, lw, dark, 0.9f);
        for (int j = 0; j < 5; ++j) k.L.Ellipse(sx + H * 0.015f, y0 + (j + 0.6f) * (y1 - y0) / 5.4f, lw * 1.2f, lw * 1.2f, kGold, 0.9f);
    }
    k.L.Line(x0 + r * 0.5f, cy + r * 0.35f, x1, cy + r * 0.35f, lw, dark, 0.9f);
    // The porthole eye, the grille of its mouth, the lamp on its stalk.
    hx = x0 + r * 0.7f, hy = cy - r * 0.2f, hr = r * 0.5f;
    Ball(k.L, hx, hy, hr * 0.55f, hr * 0.55f, dark);
    Eyes(k.L, hx, hy, 0, hr * 0.35f, 1, k.pal.eye, 1);
    for (int i = 0; i < 4; ++i)
        k.L.Line(x0 + r * 0.15f + i * H * 0.02f, cy + r * 0.35f, x0 + r * 0.2f + i * H * 0.02f, cy + r * 0.7f, lw, dark, 1);
    NoteFeature(k.L, x0 + r * 0.175f + H * 0.03f, cy + r * 0.525f, r * 0.025f + H * 0.03f + lw / 2, r * 0.175f);  // (the grille)
    Chain(k.L, {hx + hr * 0.5f, y0 + H * 0.01f, H * 0.012f, hx - H * 0.02f, y0 - H * 0.16f, H * 0.01f, hx - H * 0.14f, y0 - H * 0.12f,
                H * 0.008f},
          dark);
    for (int i = 4; i > 0; --i) k.L.Ellipse(hx - H * 0.15f, y0 - H * 0.09f, H * 0.02f * i, H * 0.02f * i, Rgb{1, 0.95f, 0.6f}, 0.12f);
    Ball(k.L, hx - H * 0.15f, y0 - H * 0.09f, H * 0.03f, H * 0.03f, Rgb{1, 0.95f, 0.65f});
}

void IceFish(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    const Rgb frost = Mix(k.pal.accent, Rgb{0.85f, 0.95f, 1}, 0.5f);
    // Flat and wide, lying on the ice: a lens of a body fringed all round
    // with spiky frost fins, the tail's fan behind.
    const float x0 = cx - H * 0.55f, x1 = cx + H * 0.4f, cy = base - H * 0.17f, hh = H * 0.12f;
    Pts fringe, body;
    for (int i = 0; i <= 40; ++i) {
        const float t = i / 40.f, x = x0 + (x1 - x0) * t, w = std::pow(std::sin(kPi * t), 0.7f);
        const float spike = (i % 2 ? 1.0f : 1.45f);
        fringe.insert(fringe.end(), {x, cy - hh * w * (t > 0.08f && t < 0.92f ? spike : 1.0f)});
        body.insert(body.end(), {x, cy - hh * w * 0.8f});
    }
    for (int i = 40; i >= 0; --i) {
        const float t = i / 40.f, x = x0 + (x1 - x0) * t, w = std::pow(std::sin(kPi * t), 0.7f);
        const float spike = (i % 2 ? 1.0f : 1.3f);
        fringe.insert(fringe.end(), {x, cy + hh * w * 0.75f * (t > 0.15f && t < 0.9f ? spike : 1.0f)});
        body.insert(body.end(), {x, cy + hh * w * 0.6f});
    }
    Shape(k.L, {x1 - H * 0.05f, cy, x1 + H * 0.16f, cy - H * 0.13f, x1 + H * 0.12f, cy, x1 + H * 0.16f, cy + H * 0.1f}, frost);
    Shape(k.L, fringe, frost, 0.9f);
    Shape(k.L, body, k.pal.body);
    Ball(k.L, cx - H * 0.1f, cy - hh * 0.3f, H * 0.3f, hh * 0.35f, Lighten(k.pal.body, 0.3f), 0.5f);
    for (int i = 0; i < 9; ++i)  // frost crystals on its back
        k.L.Ellipse(cx - H * 0.35f + i * H * 0.08f, cy - hh * (0.1f + 0.25f * (i % 3)), H * 0.012f, H * 0.012f, Rgb{1, 1, 1}, 0.85f);
    for (int i = 0; i < 5; ++i)  // icicles hanging from its lower fringe
        k.L.FillPolygon({cx - H * 0.25f + i * H * 0.13f, cy + hh * 0.55f, cx - H * 0.21f + i * H * 0.13f, cy + hh * 0.55f,
                         cx - H * 0.23f + i * H * 0.13f, cy + hh * 1.3f},
                        frost, 0.95f);
    // Both eyes on its upper side, near the head, and a downturned mouth.
    hx = x0 + H * 0.13f, hy = cy - hh * 0.5f, hr = hh * 0.6f;
    for (int e = 0; e < 2; ++e) Eyes(k.L, hx + e * H * 0.06f, hy - e * hh * 0.15f, 0, hh * 0.17f, 1, k.pal.eye, 1);
    MouthLine(k.L, x0 + H * 0.02f, cy + hh * 0.1f, x0 + H * 0.09f, cy + hh * 0.25f, std::max(1.0f, H * 0.008f));
}

void FlyingFish(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    const Rgb cloud = Rgb{0.93f, 0.95f, 1.0f};
    // Leaping up out of the clouds, nose first to the upper left, its long
    // wing fins spread wide, one up and back, one down and out.
    const float ax = cx + H * 0.22f, ay = base - H * 0.24f, bx = cx - H * 0.3f, by = base - H * 0.78f;
    std::vector<float> spine;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.f;
        spine.insert(spine.end(), {bx + (ax - bx) * t, by + (ay - by) * t + std::sin(t * kPi) * H * 0.04f,
                                   H * (0.1f * std::pow(std::sin(kPi * (0.08f + 0.92f * t)), 0.7f) + 0.012f)});
    }
    const Rgb wing = Mix(k.pal.accent, cloud, 0.45f);
    const float sx = spine[6 * 3], sy = spine[6 * 3 + 1];
    auto wingFin = [&](float tx, float ty, float bx2, float by2, Rgb col) {  // a long fin of rays, its trailing edge scalloped
        Pts w{sx, sy};
        w.insert(w.end(), {tx, ty});
        for (int i = 1; i <= 5; ++i) {
            const float t = i / 5.f, px = tx + (bx2 - tx) * t, py = ty + (by2 - ty) * t;
            w.insert(w.end(), {px + (sx - px) * (i % 2 ? 0.12f : 0.f), py + (sy - py) * (i % 2 ? 0.12f : 0.f)});
        }
        Shape(k.L, w, col, 0.85f);
        for (int i = 0; i <= 4; ++i) {
            const float t = i / 5.f;
            k.L.Line(sx, sy, tx + (bx2 - tx) * t, ty + (by2 - ty) * t, 1.0f, Lighten(col, -0.4f), 0.7f);
        }
    };
    wingFin(sx + H * 0.5f, sy - H * 0.2f, sx + H * 0.3f, sy + H * 0.08f, wing);
    wingFin(sx - H * 0.22f, sy + H * 0.5f, sx + H * 0.1f, sy + H * 0.3f, Lighten(wing, -0.1f));
    Fin(k.L, ax - H * 0.04f, ay - H * 0.03f, ax + H * 0.02f, ay + H * 0.01f, ax + H * 0.22f, ay - H * 0.1f, k.pal.accent);  // forked tail
    Fin(k.L, ax - H * 0.04f, ay + H * 0.03f, ax + H * 0.02f, ay - H * 0.01f, ax + H * 0.14f, ay + H * 0.17f, k.pal.accent);
    Shape(k.L, Ribbon(spine), k.pal.body);
    std::vector<float> belly;  // the pale belly along its lower side
    for (int i = 2; i <= 18; ++i) belly.insert(belly.end(), {spine[i * 3] - spine[i * 3 + 2] * 0.3f, spine[i * 3 + 1] + spine[i * 3 + 2] * 0.45f,
                                                             spine[i * 3 + 2] * 0.45f});
    Chain(k.L, belly, k.pal.belly);
    for (int i = 4; i < 18; i += 3)  // scales
        k.L.Line(spine[i * 3] + H * 0.02f, spine[i * 3 + 1] - spine[i * 3 + 2] * 0.7f, spine[i * 3] - H * 0.02f, spine[i * 3 + 1] + spine[i * 3 + 2] * 0.4f,
                 std::max(1.0f, H * 0.006f), Lighten(k.pal.body, -0.3f), 0.6f);
    for (int i = 0; i < 6; ++i)  // the cloud it leaps out of
        Ball(k.L, ax - H * 0.14f + i * H * 0.07f, base - H * (0.06f + 0.04f * (i % 2)), H * 0.08f, H * 0.055f, Lighten(cloud, -0.03f * i), 0.95f);
    hx = bx + H * 0.06f, hy = by + H * 0.04f, hr = H * 0.06f;
    FishFace(k, hx, hy, H * 0.025f, bx + H * 0.005f, by + H * 0.04f, bx + H * 0.045f, by + H * 0.075f);
}

void CrystalFish(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // A fish cut from clear stone: a faceted body from its pointed snout to
    // a narrow stock, a cut fin on its back, a broad cut tail, facets of
    // light and shade about a centre.
    const float cy = base - H * 0.4f;
    const Rgb clear = Mix(k.pal.body, Rgb{0.85f, 0.95f, 1}, 0.3f);
    const float o[] = {-0.42f, 0.02f, -0.2f, -0.2f, 0.08f, -0.22f, 0.26f, -0.06f, 0.26f, 0.05f, 0.06f, 0.2f, -0.22f, 0.16f};
    Shape(k.L, {cx + H * 0.24f, cy, cx + H * 0.48f, cy - H * 0.3f, cx + H * 0.4f, cy, cx + H * 0.46f, cy + H * 0.16f}, Lighten(clear, -0.1f), 0.75f);
    Shape(k.L, {cx - H * 0.12f, cy - H * 0.2f, cx + H * 0.02f, cy - H * 0.42f, cx + H * 0.06f, cy - H * 0.21f}, Lighten(clear, 0.15f), 0.75f);
    const float mx = cx - H * 0.04f, my = cy - H * 0.01f;
    const Rgb edge = Lighten(clear, 0.55f);
    const float lw = std::max(1.0f, H * 0.008f);
    for (int i = 0; i < 7; ++i) {
        const int j = (i + 1) % 7;
        const float x0 = cx + o[i * 2] * H, y0 = cy + o[i * 2 + 1] * H, x1 = cx + o[j * 2] * H, y1 = cy + o[j * 2 + 1] * H;
        Shape(k.L, {mx, my, x0, y0, x1, y1}, Lighten(clear, 0.35f - 0.1f * float(i)), 0.72f);
        k.L.Line(x0, y0, x1, y1, lw, edge, 0.9f);
        k.L.Line(mx, my, x0, y0, lw, edge, 0.6f);
    }
    for (int i = 0; i < 3; ++i)  // glints
        k.L.Ellipse(mx - H * 0.1f + i * H * 0.09f, cy - H * (0.13f - 0.03f * i), H * 0.012f, H * 0.012f, Rgb{1, 1, 1}, 0.95f);
    hx = cx - H * 0.28f, hy = cy - H * 0.05f, hr = H * 0.08f;
    FishFace(k, hx, hy, H * 0.03f, cx - H * 0.4f, cy + H * 0.04f, cx - H * 0.32f, cy + H * 0.06f);
}

void FishKing(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    const Rgb fin = k.pal.accent, dark = Lighten(k.pal.body, -0.2f);
    // Standing on two webbed legs, a fish's great head on a man's body, the
    // fin down his back, the trident in his hand.
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * H * 0.07f, base - H * 0.38f, cx + side * H * 0.1f, base - H * 0.04f, H * 0.05f, H * 0.04f, dark);
        Shape(k.L, {cx + side * H * 0.1f, base - H * 0.06f, cx + side * H * 0.2f, base, cx + side * H * 0.02f, base}, fin);
    }
    Shape(k.L, {cx + H * 0.1f, base - H * 0.7f, cx + H * 0.22f, base - H * 0.55f, cx + H * 0.14f, base - H * 0.35f}, fin);
    Ball(k.L, cx, base - H * 0.48f, H * 0.15f, H * 0.17f, k.pal.body);
    Ball(k.L, cx - H * 0.02f, base - H * 0.44f, H * 0.09f, H * 0.12f, k.pal.belly);
    Limb(k.L, cx + H * 0.12f, base - H * 0.58f, cx + H * 0.2f, base - H * 0.4f, H * 0.035f, H * 0.03f, dark);  // the far arm
    const float gx = cx - H * 0.22f, gy = base - H * 0.48f;  // the trident's hand
    k.L.Line(gx, base - H * 0.02f, gx, base - H * 0.9f, std::max(1.5f, H * 0.018f), kGold, 1);
    for (int p = -1; p <= 1; ++p)
        k.L.Line(gx + p * H * 0.05f, base - H * 0.84f, gx + p * H * 0.05f, base - H * 0.98f, std::max(1.5f, H * 0.014f), kGold, 1);
    k.L.Line(gx - H * 0.05f, base - H * 0.84f, gx + H * 0.05f, base - H * 0.84f, std::max(1.5f, H * 0.014f), kGold, 1);
    Limb(k.L, cx - H * 0.1f, base - H * 0.58f, gx, gy, H * 0.035f, H * 0.03f, dark);
    Ball(k.L, gx, gy, H * 0.03f, H * 0.03f, dark);
    // The head: a fish's, its wide mouth down-turned, gill fins at its sides.
    hx = cx - H * 0.02f, hy = base - H * 0.73f, hr = H * 0.12f;
    for (int side = -1; side <= 1; side += 2)
        Fin(k.L, hx + side * hr * 0.7f, hy - hr * 0.3f, hx + side * hr * 0.7f, hy + hr * 0.5f, hx + side * hr * 1.6f, hy - hr * 0.2f, fin);
    Ball(k.L, hx, hy, hr * 1.05f, hr * 1.1f, k.pal.body);
    Shape(k.L, {hx - hr * 0.2f, hy - hr * 1.0f, hx + hr * 0.1f, hy - hr * 1.6f, hx + hr * 0.6f, hy - hr * 0.8f}, fin);
    MouthLine(k.L, hx - hr * 0.7f, hy + hr * 0.45f, hx + hr * 0.7f, hy + hr * 0.45f, std::max(1.0f, hr * 0.1f));
    Eyes(k.L, hx, hy - hr * 0.15f, hr * 1.1f, hr * 0.22f, 2, k.pal.eye, 1);
    for (int i = 0; i < 5; ++i)  // scales on the chest
        k.L.Ellipse(cx - H * 0.06f + (i % 3) * H * 0.04f, base - H * (0.5f - 0.04f * (i / 3)), H * 0.015f, H * 0.01f, Lighten(k.pal.body, 0.3f), 0.7f);
}

void Turtle(Ctx& k, bool steel, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    const Rgb skin = Mix(k.pal.belly, Hsl(90, 0.25f, 0.45f), 0.35f);
    if (!steel)  // a tail poking out behind the boulder
        Limb(k.L, cx + H * 0.3f, base - H * 0.08f, cx + H * 0.42f, base - H * 0.04f, H * 0.04f, H * 0.01f, skin);
    const float sw = H * (steel ? 0.5f : 0.36f), sy = base - H * 0.1f;
    for (int side = -1; side <= 1; side += 2)  // stubby legs
        Limb(k.L, cx + side * sw * 0.65f, sy - H * 0.04f, cx + side * sw * 0.8f, base - H * 0.01f, H * 0.06f, H * 0.055f, skin);
    // The head out in front: on a long neck raised from a steel shell, low
    // and small from under a boulder.
    hr = H * (steel ? 0.08f : 0.065f);
    hx = cx - sw - H * (steel ? 0.16f : 0.08f), hy = steel ? sy - H * 0.5f : sy - H * 0.02f;
    Limb(k.L, cx - sw * 0.7f, sy - H * 0.05f, hx + hr * 0.3f, hy + hr * 0.2f, H * 0.06f, H * 0.05f, skin);
    Ball(k.L, hx, hy, hr * 1.2f, hr * 0.9f, skin);
    MouthLine(k.L, hx - hr * 1.1f, hy + hr * 0.3f, hx, hy + hr * 0.45f, std::max(1.0f, hr * 0.08f));
    Eyes(k.L, hx - hr * 0.3f, hy - hr * 0.2f, 0, hr * 0.22f, 1, k.pal.eye, 2);
    const Rgb seam = Lighten(k.pal.body, -0.45f);
    const float lw = std::max(1.0f, H * 0.01f);
    if (steel) {
        // A low wide shell of riveted plates, a row of great spikes along it.
        const float sh = H * 0.24f;
        for (int i = 0; i < 5; ++i) {
            const float px = cx + (i - 2) * sw * 0.36f, py = sy - sh * (i == 0 || i == 4 ? 0.55f : 0.9f);
            Shape(k.L, {px - H * 0.07f, py + H * 0.05f, px, py - H * (i % 2 ? 0.2f : 0.26f), px + H * 0.07f, py + H * 0.05f},
                  Lighten(k.pal.horn, -0.1f));
        }
        Pts dome;
        for (int i = 0; i <= 40; ++i) {
            const float a = kPi * i / 40;
            dome.insert(dome.end(), {cx - std::cos(a) * sw, sy - std::pow(std::sin(a), 0.5f) * sh});
        }
        Shape(k.L, dome, k.pal.body);
        Ball(k.L, cx - sw * 0.2f, sy - sh * 0.6f, sw * 0.6f, sh * 0.3f, Lighten(k.pal.body, 0.3f), 0.5f);
        for (int i = 1; i < 5; ++i) {
            const float px = cx - sw + i * sw * 0.4f;
            k.L.Line(px, sy - sh * 0.95f, px, sy, lw, seam, 0.9f);
            for (int j = 0; j < 3; ++j) k.L.Ellipse(px + lw * 2, sy - sh * (0.2f + 0.25f * j), lw, lw, kGold, 0.9f);
        }
        Ball(k.L, cx, sy, sw * 1.04f, H * 0.035f, Lighten(k.pal.accent, -0.15f));
    } else {
        // The shell a great boulder, lumpy and taller than broad, moss on it.
        Pts rock;
        const float rh = H * 0.62f;
        for (int i = 0; i <= 30; ++i) {
            const float a = kPi * i / 30, lump = 1 + 0.1f * std::sin(i * 1.7f) + 0.06f * std::cos(i * 3.1f);
            rock.insert(rock.end(), {cx - std::cos(a) * sw * lump, sy - std::pow(std::sin(a), 0.6f) * rh * lump});
        }
        const Rgb stone = Mix(k.pal.body, Rgb{0.5f, 0.49f, 0.47f}, 0.75f);
        Shape(k.L, rock, stone);
        const float lumps[][4] = {{-0.45f, 0.25f, 0.6f, 0.27f}, {0.4f, 0.4f, 0.62f, 0.4f}, {-0.3f, 0.65f, 0.62f, 0.3f}, {0.15f, 0.8f, 0.5f, 0.2f}};
        for (int i = 0; i < 4; ++i) {  // its broken faces, lit from the upper left
            const float fx = cx + lumps[i][0] * sw, fy = sy - lumps[i][1] * rh, rx = lumps[i][2] * sw, ry = lumps[i][3] * rh;
            Shape(k.L, {fx - rx, fy + ry * 0.3f, fx - rx * 0.3f, fy - ry, fx + rx * 0.8f, fy - ry * 0.5f, fx + rx * 0.6f, fy + ry * 0.7f, fx - rx * 0.4f,
                        fy + ry},
                  Lighten(stone, 0.18f - 0.12f * float(i % 2) - (lumps[i][0] > 0 ? 0.1f : 0)), 0.9f);
        }
        for (int i = 0; i < 4; ++i)  // cracks
            k.L.Line(cx - sw * 0.6f + i * sw * 0.4f, sy - rh * (0.3f + 0.15f * (i % 2)), cx - sw * 0.45f + i * sw * 0.4f,
                     sy - rh * (0.55f + 0.1f * (i % 2)), lw, seam, 0.8f);
        for (int i = 0; i < 5; ++i)  // moss over its crown
            Ball(k.L, cx + (i - 2) * sw * 0.3f, sy - rh * (0.92f - 0.1f * std::abs(i - 2)), sw * 0.22f, rh * 0.07f,
                 Hsl(100, 0.45f, 0.32f + 0.05f * (i % 3)));
    }
}

void Crocodile(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // Long and low, its jaws agape, armour plates in rows down its back.
    std::vector<float> spine;
    for (int i = 0; i <= 30; ++i) {
        const float t = i / 30.f;
        spine.insert(spine.end(), {cx - H * 0.45f + t * H * 1.3f, base - H * (0.12f - 0.04f * t) + std::sin(t * kPi * 1.5f) * H * 0.02f,
                                   H * (t < 0.5f ? 0.075f : 0.075f * (1 - (t - 0.5f) / 0.5f) + 0.008f)});
    }
    const Rgb leg = Lighten(k.pal.body, -0.2f);
    for (int i = 0; i < 4; ++i) {  // four short legs splayed out
        const float lx = cx - H * 0.3f + (i / 2) * H * 0.42f + (i % 2) * H * 0.05f;
        Chain(k.L, {lx, base - H * 0.1f, H * 0.035f, lx - H * 0.05f, base - H * 0.05f, H * 0.03f, lx - H * 0.08f, base - H * 0.01f, H * 0.02f}, leg);
    }
    Shape(k.L, Ribbon(spine), k.pal.body);
    for (int i = 1; i < 26; i += 2) {  // the scutes
        const float x = spine[i * 3], y = spine[i * 3 + 1] - spine[i * 3 + 2];
        k.L.FillPolygon({x - H * 0.02f, y + H * 0.01f, x - H * 0.012f, y - H * 0.035f, x + H * 0.012f, y - H * 0.035f, x + H * 0.02f, y + H * 0.01f},
                        Lighten(k.pal.accent, -0.1f), 1);
    }
    for (int i = 2; i < 20; i += 3)
        k.L.Line(spine[i * 3], spine[i * 3 + 1] - spine[i * 3 + 2] * 0.7f, spine[i * 3], spine[i * 3 + 1] + spine[i * 3 + 2] * 0.5f,
                 std::max(1.0f, H * 0.006f), Lighten(k.pal.body, -0.4f), 0.7f);
    // The head: an upper jaw raised, a lower one along the ground, teeth.
    hx = cx - H * 0.48f, hy = base - H * 0.15f, hr = H * 0.07f;
    Shape(k.L, {hx + H * 0.04f, hy - H * 0.03f, hx - H * 0.3f, hy - H * 0.19f, hx - H * 0.32f, hy - H * 0.15f, hx + H * 0.06f, hy + H * 0.03f}, k.pal.body);
    Shape(k.L, {hx + H * 0.05f, hy + H * 0.0f, hx - H * 0.3f, hy + H * 0.08f, hx - H * 0.3f, hy + H * 0.11f, hx + H * 0.06f, hy + H * 0.08f},
          Lighten(k.pal.belly, -0.1f));
    for (int i = 0; i < 6; ++i) {
        const float t = i / 6.f;
        k.L.FillPolygon({hx - H * (0.28f - 0.05f * i), hy - H * (0.15f - 0.07f * t), hx - H * (0.26f - 0.05f * i), hy - H * (0.15f - 0.07f * t),
                         hx - H * (0.27f - 0.05f * i), hy - H * (0.11f - 0.07f * t)},
                        kTooth, 1);
        k.L.FillPolygon({hx - H * (0.28f - 0.05f * i), hy + H * 0.08f, hx - H * (0.26f - 0.05f * i), hy + H * 0.08f,
                         hx - H * (0.27f - 0.05f * i), hy + H * 0.05f},
                        kTooth, 1);
    }
    NoteFeature(k.L, hx - H * 0.14f, hy - H * 0.035f, H * 0.16f, H * 0.115f);  // (the jaws agape and their teeth)
    Ball(k.L, hx + H * 0.01f, hy - H * 0.06f, H * 0.035f, H * 0.025f, k.pal.body);
    Eyes(k.L, hx + H * 0.01f, hy - H * 0.065f, 0, H * 0.016f, 1, k.pal.eye, 2);
}

void RearingLizard(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // Reared up on its hind legs, its tail along the ground behind it, a
    // frill spread about its neck, its forelegs raised.
    const Rgb leg = Lighten(k.pal.body, -0.15f);
    Chain(k.L, {cx + H * 0.05f, base - H * 0.3f, H * 0.07f, cx + H * 0.25f, base - H * 0.08f, H * 0.05f, cx + H * 0.45f, base - H * 0.03f,
                H * 0.03f, cx + H * 0.6f, base - H * 0.1f, H * 0.01f},
          k.pal.body);
    for (int side = 0; side < 2; ++side)
        Chain(k.L, {cx + H * (0.0f + 0.06f * side), base - H * 0.3f, H * 0.06f, cx - H * (0.08f - 0.06f * side), base - H * 0.16f, H * 0.045f,
                    cx - H * (0.02f - 0.06f * side), base - H * 0.01f, H * 0.025f},
              side ? leg : Lighten(leg, -0.1f));
    Chain(k.L, {cx + H * 0.05f, base - H * 0.3f, H * 0.1f, cx - H * 0.05f, base - H * 0.55f, H * 0.08f}, k.pal.body);
    Ball(k.L, cx - H * 0.04f, base - H * 0.42f, H * 0.05f, H * 0.1f, k.pal.belly, 0.8f);
    // The frill: a fan of ribs and skin about the neck.
    const float fx = cx - H * 0.08f, fy = base - H * 0.6f;
    Pts frill;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * (0.15f + 1.7f * i / 16), r = H * (0.17f + 0.03f * (i % 2));
        frill.insert(frill.end(), {fx + std::cos(a) * r * 0.8f, fy + std::sin(a) * r});
    }
    Shape(k.L, frill, k.pal.accent, 0.95f);
    for (int i = 0; i < 7; ++i) {
        const float a = kPi * (0.25f + 1.5f * i / 6);
        k.L.Line(fx, fy, fx + std::cos(a) * H * 0.15f, fy + std::sin(a) * H * 0.17f, std::max(1.0f, H * 0.006f), Lighten(k.pal.accent, -0.35f), 0.8f);
    }
    for (int side = 0; side < 2; ++side)  // the forelegs raised
        Chain(k.L, {cx - H * 0.04f, base - H * 0.48f, H * 0.03f, cx - H * (0.16f + 0.03f * side), base - H * (0.5f - 0.06f * side), H * 0.025f,
                    cx - H * (0.2f + 0.03f * side), base - H * (0.58f - 0.06f * side), H * 0.015f},
              leg);
    hx = fx - H * 0.06f, hy = fy - H * 0.02f, hr = H * 0.08f;
    const Rgb head = Mix(k.pal.body, k.pal.accent, 0.35f);  // the head of the frill's hue
    Ball(k.L, hx + hr * 0.3f, hy, hr * 1.0f, hr * 0.9f, head);
    Shape(k.L, {hx + hr, hy - hr * 0.8f, hx - hr * 1.9f, hy - hr * 0.1f, hx - hr * 1.9f, hy + hr * 0.3f, hx + hr, hy + hr * 0.8f}, head);
    MouthLine(k.L, hx - hr * 1.85f, hy + hr * 0.1f, hx + hr * 0.3f, hy + hr * 0.3f, std::max(1.0f, hr * 0.08f));
    Eyes(k.L, hx, hy - hr * 0.3f, 0, hr * 0.22f, 1, k.pal.eye, 2);
}

void LeapingFrog(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // In mid leap up to the left: the body stretched on the rise, the long
    // hind legs thrust out behind, the forelegs reaching, its maw open.
    const Rgb leg = Lighten(k.pal.body, -0.12f);
    for (int side = 0; side < 2; ++side) {
        const float o = side * H * 0.05f;
        Chain(k.L, {cx + H * 0.1f + o, base - H * 0.42f, H * 0.08f, cx + H * 0.3f + o, base - H * 0.25f, H * 0.06f, cx + H * 0.38f + o,
                    base - H * 0.08f, H * 0.04f},
              side ? leg : Lighten(leg, -0.1f));
        Shape(k.L, {cx + H * 0.36f + o, base - H * 0.09f, cx + H * 0.5f + o, base, cx + H * 0.3f + o, base - H * 0.01f}, Lighten(leg, -0.15f));
    }
    const float bx = cx - H * 0.05f, by = base - H * 0.55f;
    Pts body = Ribbon({cx + H * 0.15f, base - H * 0.4f, H * 0.09f, bx, by, H * 0.17f, cx - H * 0.25f, base - H * 0.7f, H * 0.12f,
                       cx - H * 0.33f, base - H * 0.78f, H * 0.05f});
    Shape(k.L, body, k.pal.body);
    Ball(k.L, bx - H * 0.02f, by + H * 0.08f, H * 0.14f, H * 0.07f, k.pal.belly, 0.85f);
    for (int side = 0; side < 2; ++side)  // the forelegs reaching
        Chain(k.L, {bx - H * 0.05f, by + H * 0.05f, H * 0.035f, bx - H * (0.25f + 0.04f * side), by + H * (0.02f + 0.06f * side), H * 0.03f,
                    bx - H * (0.36f + 0.04f * side), by + H * (0.06f + 0.06f * side), H * 0.02f},
              leg);
    // The maw agape and the eyes atop the head.
    hx = cx - H * 0.27f, hy = base - H * 0.78f, hr = H * 0.07f;
    k.L.FillPolygon({cx - H * 0.36f, base - H * 0.74f, cx - H * 0.18f, base - H * 0.68f, cx - H * 0.33f, base - H * 0.64f}, kInk, 1);
    NoteFeature(k.L, cx - H * 0.27f, base - H * 0.69f, H * 0.09f, H * 0.05f);
    for (int side = 0; side < 2; ++side) {
        Ball(k.L, hx + side * H * 0.09f, hy - H * 0.02f + side * H * 0.03f, hr * 0.8f, hr * 0.8f, k.pal.body);
        Eyes(k.L, hx + side * H * 0.09f, hy - H * 0.02f + side * H * 0.03f, 0, hr * 0.5f, 1, k.pal.eye, 1);
    }
    for (int i = 0; i < 6; ++i)  // warts on the back
        Ball(k.L, bx + H * (0.1f - 0.06f * i), by - H * (0.1f - 0.03f * i) + H * 0.02f * (i % 2), H * 0.02f, H * 0.018f, Lighten(k.pal.body, -0.25f));
}

// A crab's claw at the end of an arm from (ax, ay) to the pincer at (px, py),
// the pincer's size s, opening toward the angle a.
void Claw(Ctx& k, float ax, float ay, float px, float py, float s, float a, Rgb col) {
    Limb(k.L, ax, ay, px, py, s * 0.35f, s * 0.3f, col);
    Ball(k.L, px, py, s * 0.8f, s * 0.8f, col);
    for (int f = -1; f <= 1; f += 2) {  // the two fingers, opened in a V
        const float b = a + f * 0.32f, ca = std::cos(a), sa = std::sin(a);
        const float x0 = px - sa * s * 0.65f * f, y0 = py + ca * s * 0.65f * f, x1 = px + ca * s * 0.5f, y1 = py + sa * s * 0.5f;
        const float tx = px + std::cos(b) * s * 2.0f, ty = py + std::sin(b) * s * 2.0f;
        Shape(k.L, {x0, y0, tx, ty, x1 + (tx - x1) * 0.15f - f * sa * s * 0.2f, y1 + (ty - y1) * 0.15f + f * ca * s * 0.2f, x1, y1},
              Lighten(col, f < 0 ? 0.1f : -0.05f));
    }
}

void CrabLegs(Ctx& k, float cx, float cy, float cw, int sides, Rgb col) {
    const float H = k.H;
    for (int side = -1; side <= 1; side += 2) {
        if (!(sides & (side < 0 ? 1 : 2))) continue;
        for (int i = 0; i < 4; ++i) {
            const float sx = cx + side * cw * (0.5f + 0.1f * i), kx = sx + side * H * (0.1f + 0.02f * i), ky = cy - H * (0.05f - 0.02f * i);
            Limb(k.L, sx, cy, kx, ky, H * 0.022f, H * 0.018f, col);
            Limb(k.L, kx, ky, kx + side * H * 0.05f, k.base - H * 0.01f, H * 0.018f, H * 0.005f, col);
        }
    }
}

void CrabEyes(Ctx& k, float cx, float cy, float gap, float& hy, float& hr) {
    hr = k.H * 0.05f, hy = cy - k.H * 0.1f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * gap, cy, cx + side * gap * 1.2f, hy, k.H * 0.012f, k.H * 0.01f, Lighten(k.pal.body, -0.15f));
        Ball(k.L, cx + side * gap * 1.2f, hy, hr * 0.35f, hr * 0.35f, kInk);
        NoteFeature(k.L, cx + side * gap * 1.2f, hy, hr * 0.35f, hr * 0.35f);
        k.L.Ellipse(cx + side * gap * 1.2f - hr * 0.1f, hy - hr * 0.1f, hr * 0.12f, hr * 0.12f, k.pal.eye, 1);
    }
}

void HermitCrab(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // A great spiral shell on its back, the crab out of its mouth to the left.
    const float sx = cx + H * 0.12f, sy = base - H * 0.42f, sr = H * 0.36f;
    const Rgb leg = Lighten(k.pal.body, -0.15f);
    CrabLegs(k, cx - H * 0.18f, base - H * 0.12f, H * 0.12f, 1, leg);
    Pts shell;
    for (int i = 0; i <= 40; ++i) {
        const float a = 2 * kPi * i / 40, r = sr * (1 + 0.35f * std::pow(std::max(0.f, std::cos(a + 2.4f)), 6.f));
        shell.insert(shell.end(), {sx + std::cos(a) * r, sy + std::sin(a) * r * 0.95f});
    }
    Shape(k.L, {sx + sr * 0.2f, sy - sr * 0.8f, sx + sr * 1.5f, sy - sr * 1.55f, sx + sr * 0.9f, sy - sr * 0.1f}, Lighten(k.pal.accent, -0.05f));
    for (int i = 1; i <= 3; ++i)
        k.L.Line(sx + sr * (0.3f + 0.25f * i), sy - sr * (0.75f + 0.15f * i), sx + sr * (0.85f + 0.1f * i), sy - sr * (0.2f + 0.29f * i),
                 std::max(1.0f, H * 0.01f), Lighten(k.pal.accent, -0.45f), 0.8f);
    Shape(k.L, shell, Lighten(k.pal.accent, 0.1f));
    Ball(k.L, sx - sr * 0.2f, sy - sr * 0.3f, sr * 0.6f, sr * 0.45f, Lighten(k.pal.accent, 0.35f), 0.5f);
    const Rgb seam = Lighten(k.pal.accent, -0.45f);
    float px = sx, py = sy;
    for (int i = 0; i <= 40; ++i) {  // the whorl of its spiral
        const float a = i * 0.32f, r = sr * 0.9f * (1 - i / 42.f);
        const float x = sx + std::cos(a + 1) * r * 0.9f, y = sy + std::sin(a + 1) * r * 0.85f;
        if (i) k.L.Line(px, py, x, y, std::max(1.0f, H * 0.01f), seam, 0.85f);
        px = x, py = y;
    }
    Ball(k.L, cx - H * 0.2f, base - H * 0.2f, H * 0.13f, H * 0.11f, k.pal.body);  // the crab in the shell's mouth
    Claw(k, cx - H * 0.22f, base - H * 0.2f, cx - H * 0.42f, base - H * 0.3f, H * 0.1f, -2.8f, k.pal.body);
    Claw(k, cx - H * 0.2f, base - H * 0.16f, cx - H * 0.38f, base - H * 0.1f, H * 0.07f, 3.0f, Lighten(k.pal.body, -0.1f));
    CrabEyes(k, cx - H * 0.24f, base - H * 0.28f, H * 0.03f, hy, hr);
    hx = cx - H * 0.24f;
}

void CrystalCrab(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base, cy = base - H * 0.17f, cw = H * 0.36f;
    // Low on its legs, its claws held out at its sides, a cluster of crystal
    // grown tall out of its back.
    const Rgb leg = Lighten(k.pal.body, -0.15f), glass = Mix(k.pal.body, Rgb{0.85f, 0.95f, 1}, 0.45f);
    CrabLegs(k, cx, cy, cw, 3, leg);
    for (int side = -1; side <= 1; side += 2)
        Claw(k, cx + side * cw * 0.8f, cy, cx + side * cw * 1.3f, cy - H * 0.1f, H * 0.11f, side < 0 ? kPi + 0.5f : -0.5f, k.pal.body);
    const float spires[][4] = {{0, 0.4f, 0.06f, 0}, {-0.1f, 0.32f, 0.05f, -0.4f}, {0.1f, 0.34f, 0.05f, 0.4f}, {-0.2f, 0.22f, 0.04f, -0.8f},
                               {0.2f, 0.24f, 0.04f, 0.8f}};
    for (const auto& s : spires) {  // each leaning out from the middle
        const float x = cx + s[0] * H, y = cy - H * 0.05f, l = s[1] * H, w = s[2] * H, dx = std::sin(s[3]), dy = -std::cos(s[3]);
        const float tx = x + dx * l, ty = y + dy * l;
        Shape(k.L, {x + dy * w, y - dx * w, tx + dy * w - dx * w, ty - dx * w - dy * w, tx, ty, tx - dy * w - dx * w, ty + dx * w - dy * w,
                    x - dy * w, y + dx * w},
              glass, 0.9f);
        Shape(k.L, {x, y, tx, ty, tx - dy * w - dx * w, ty + dx * w - dy * w, x - dy * w, y + dx * w}, Lighten(glass, -0.2f), 0.7f);
    }
    Pts shell;
    for (int i = 0; i <= 32; ++i) {
        const float a = 2 * kPi * i / 32;
        shell.insert(shell.end(), {cx + std::cos(a) * cw, cy + std::sin(a) * H * (std::sin(a) < 0 ? 0.12f : 0.08f)});
    }
    Shape(k.L, shell, k.pal.body);
    CrabEyes(k, cx, cy - H * 0.06f, H * 0.12f, hy, hr);
    hx = cx;
}

void ObsidianCrab(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base, cy = base - H * 0.28f, cw = H * 0.33f;
    // A broad black crab of one great claw raised over it and one small, its
    // shell edged with shards of glassy stone.
    const Rgb leg = Lighten(k.pal.body, -0.15f);
    CrabLegs(k, cx, cy + H * 0.04f, cw, 3, leg);
    Claw(k, cx + cw * 0.7f, cy, cx + cw * 1.1f, cy - H * 0.08f, H * 0.05f, -0.5f, leg);
    Claw(k, cx - cw * 0.6f, cy - H * 0.05f, cx - cw * 1.05f, cy - H * 0.2f, H * 0.15f, -2.5f, k.pal.body);
    Pts shell;
    for (int i = 0; i <= 40; ++i) {
        const float a = 2 * kPi * i / 40, shard = std::sin(a) < -0.2f && i % 3 == 0 ? 1.3f : 1.0f;
        shell.insert(shell.end(), {cx + std::cos(a) * cw * shard, cy + std::sin(a) * H * (std::sin(a) < 0 ? 0.17f : 0.1f) * shard});
    }
    Shape(k.L, shell, k.pal.body);
    for (int i = 0; i < 4; ++i)  // glassy facets catching the light
        k.L.FillPolygon({cx - cw * 0.6f + i * cw * 0.35f, cy - H * 0.02f, cx - cw * 0.5f + i * cw * 0.35f, cy - H * 0.12f,
                         cx - cw * 0.4f + i * cw * 0.35f, cy - H * 0.03f},
                        Lighten(k.pal.body, 0.4f), 0.6f);
    CrabEyes(k, cx - cw * 0.2f, cy - H * 0.12f, H * 0.06f, hy, hr);
    hx = cx - cw * 0.2f;
}

void Jellyfish(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // A jellyfish drifting over the bottom: a broad clear bell high over it,
    // its rim frilled, four frilly arms and long thin tentacles trailing
    // below to the ground.
    const float by = base - H * 0.76f, bw = H * 0.42f, bh = H * 0.26f, reach = (base - by - H * 0.05f) / 5;
    const Rgb glass = Mix(k.pal.body, Rgb{0.85f, 0.95f, 1}, 0.25f);
    for (int i = 0; i < 9; ++i) {  // the long thin tentacles
        const float x = cx - bw * 0.85f + i * bw * 0.21f, ph = i * 1.3f;
        std::vector<float> c;
        for (int j = 0; j <= 5; ++j)
            c.insert(c.end(), {x + std::sin(ph + j * 1.1f) * H * 0.03f, by + H * 0.04f + j * reach, H * (0.008f - 0.001f * j)});
        Chain(k.L, c, Lighten(glass, 0.1f));
    }
    for (int i = 0; i < 4; ++i) {  // the frilly arms
        const float x = cx - bw * 0.36f + i * bw * 0.24f, ph = i * 0.9f;
        std::vector<float> c;
        for (int j = 0; j <= 6; ++j)
            c.insert(c.end(), {x + std::sin(ph + j * 1.2f) * H * 0.025f, by + H * 0.02f + j * H * 0.06f, H * (0.035f + 0.01f * (j % 2))});
        Chain(k.L, c, Lighten(k.pal.accent, 0.1f * float(i % 2)));
    }
    Pts bell;
    for (int i = 0; i <= 40; ++i) {
        const float a = kPi * i / 40;
        bell.insert(bell.end(), {cx - std::cos(a) * bw, by - std::pow(std::sin(a), 0.8f) * bh});
    }
    for (int i = 16; i >= 0; --i) {  // the frilled rim
        const float t = i / 16.f;
        bell.insert(bell.end(), {cx - bw + 2 * bw * t, by + H * (i % 2 ? 0.045f : 0.015f)});
    }
    Shape(k.L, bell, glass, 0.78f);
    Ball(k.L, cx - bw * 0.2f, by - bh * 0.55f, bw * 0.45f, bh * 0.3f, Lighten(glass, 0.4f), 0.45f);
    for (int i = 0; i < 4; ++i)  // the rings inside its bell
        k.L.Ellipse(cx - bw * 0.45f + i * bw * 0.3f, by - bh * 0.3f, bw * 0.1f, bh * 0.14f, Lighten(k.pal.accent, 0.2f), 0.6f);
    hx = cx, hy = by - bh * 0.4f, hr = bh * 0.5f;
    Eyes(k.L, cx, by - bh * 0.1f, bw * 0.6f, bh * 0.12f, 2, k.pal.eye, 1);
}

void Scallop(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, base = k.base;
    // A scallop standing on its hinge, seen from the front: the fan of its
    // valve ribbed from the hinge to the scalloped rim, the ears beside the
    // hinge, the gape along the rim a little open, the row of its eyes in
    // it and the pearl peeping out at the top.
    const Rgb shell = Mix(Hsl(30, 0.2f, 0.7f), k.pal.body, 0.45f);
    const float px = cx, py = base - H * 0.05f, r = H * 0.78f, a0 = 0.5f, a1 = kPi - 0.5f;
    const int ribs = 9;
    for (int i = 0; i < ribs; ++i) {  // the ribs, each a wedge, light and shade by turns
        const float u0 = a0 + (a1 - a0) * i / ribs, u1 = a0 + (a1 - a0) * (i + 1) / ribs, um = (u0 + u1) / 2;
        Shape(k.L, {px, py, px + std::cos(u0) * r, py - std::sin(u0) * r, px + std::cos(um) * r * 1.04f, py - std::sin(um) * r * 1.04f,
                    px + std::cos(u1) * r, py - std::sin(u1) * r},
              Lighten(shell, i % 2 ? -0.12f : 0.08f));
    }
    Pts gape;  // the dark gape along the rim
    for (int i = 0; i <= 24; ++i) {
        const float a = a0 + 0.08f + (a1 - a0 - 0.16f) * i / 24;
        gape.insert(gape.end(), {px + std::cos(a) * r * 0.97f, py - std::sin(a) * r * 0.97f});
    }
    for (int i = 24; i >= 0; --i) {
        const float a = a0 + 0.08f + (a1 - a0 - 0.16f) * i / 24;
        gape.insert(gape.end(), {px + std::cos(a) * r * 0.88f, py - std::sin(a) * r * 0.88f});
    }
    k.L.FillPolygon(gape, Rgb{0.25f, 0.05f, 0.1f}, 1);
    for (int i = 0; i < 9; ++i) {  // its eyes in the gape
        const float a = a0 + 0.2f + (a1 - a0 - 0.4f) * i / 8;
        k.L.Ellipse(px + std::cos(a) * r * 0.925f, py - std::sin(a) * r * 0.925f, H * 0.014f, H * 0.014f, k.pal.eye, 1);
        NoteFeature(k.L, px + std::cos(a) * r * 0.925f, py - std::sin(a) * r * 0.925f, H * 0.014f, H * 0.014f);
    }
    for (int side = -1; side <= 1; side += 2)  // the ears by the hinge
        Shape(k.L, {px, py, px + side * H * 0.16f, py - H * 0.03f, px + side * H * 0.14f, py - H * 0.14f, px + side * H * 0.03f, py - H * 0.12f},
              Lighten(shell, -0.2f));
    hx = px, hy = py - r * 0.9f, hr = H * 0.08f;
    Ball(k.L, hx, hy, H * 0.06f, H * 0.05f, Rgb{0.95f, 0.95f, 1.0f});  // its pearl
    Ball(k.L, px, py - r * 0.45f, r * 0.35f, r * 0.3f, Lighten(shell, 0.35f), 0.3f);
}

}  // namespace

void DrawDeep(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case DRAGON_FISH: DragonFish(k, hx, hy, hr); break;
    case MACHINE_FISH: MachineFish(k, hx, hy, hr); break;
    case ICE_FISH: IceFish(k, hx, hy, hr); break;
    case FLYING_FISH: FlyingFish(k, hx, hy, hr); break;
    case CRYSTAL_FISH: CrystalFish(k, hx, hy, hr); break;
    case FISH_KING: FishKing(k, hx, hy, hr); break;
    case STEEL_TURTLE: Turtle(k, true, hx, hy, hr); break;
    case ROCK_TURTLE: Turtle(k, false, hx, hy, hr); break;
    case CROCODILE: Crocodile(k, hx, hy, hr); break;
    case REARING_LIZARD: RearingLizard(k, hx, hy, hr); break;
    case LEAPING_FROG: LeapingFrog(k, hx, hy, hr); break;
    case HERMIT_CRAB: HermitCrab(k, hx, hy, hr); break;
    case CRYSTAL_CRAB: CrystalCrab(k, hx, hy, hr); break;
    case JELLYFISH: Jellyfish(k, hx, hy, hr); break;
    case SCALLOP: Scallop(k, hx, hy, hr); break;
    default: ObsidianCrab(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
