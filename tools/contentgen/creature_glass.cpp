// Things of ice and glass an enemy's name says it is, and two of the deep:
// the spirit of an icicle (icicles hanging from a ledge of ice), a crystal
// floating above its own glow, the yin or the yang piece of a broken demon
// crystal (a faceted comma of the two halves), a demon crystal beating like
// a heart, a sacred mirror (a round
// bronze disc hung in its gate of a stand, a rim of flames), the finned god of a spring (a
// fish trailing long veils of fin), a lonely shadow hugging its knees and
// the rampart of crystal (a gate).
// Each stands on y = base, centred on cx, of height about H, and gives the
// centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_things.h"

namespace contentgen {
namespace creatures {

namespace {

const Rgb kGlint{1, 1, 1};

Rgb GlassOf(const Ctx& k) { return Lighten(k.pal.body, 0.15f); }

// Icicles of many lengths hang from a rough ledge of ice, the longest in the
// middle; the spirit's face looks out of the ledge.
void DrawIcicle(Ctx& k, float& hy, float& hr) {
    const float H = k.H, top = k.base - H * 0.95f, ledge = top + H * 0.2f, w = H * 0.42f;
    const Rgb ice = Mix(GlassOf(k), Hsl(200, 0.5f, 0.8f), 0.5f);
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const float t = (i + 0.5f) / n * 2 - 1, x = k.cx + t * w * 0.9f;
        const float len = H * (0.72f - 0.4f * std::fabs(t)) * (i % 2 ? 0.72f : 1.f) * (1 + 0.1f * float((k.trait >> (3 + i)) & 1u));
        const float half = w / n * 0.95f;
        Shape(k.L, {x - half, ledge - H * 0.02f, x + half, ledge - H * 0.02f, x + half * 0.3f, ledge + len * 0.8f, x, ledge + len},
              i % 2 ? ice : Lighten(ice, -0.12f), 0.92f);
        k.L.Line(x - half * 0.4f, ledge + H * 0.02f, x - half * 0.05f, ledge + len * 0.7f, half * 0.25f, kGlint, 0.5f);
    }
    // The ledge: a lumpy slab of snow and ice.
    std::vector<float> p;
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12 * 2 - 1;
        p.insert(p.end(), {k.cx + t * w, top + H * (0.06f - 0.05f * std::cos(t * kPi * 0.5f)) + H * 0.025f * float(i % 2)});
    }
    p.insert(p.end(), {k.cx + w * 1.05f, ledge + H * 0.03f, k.cx - w * 1.05f, ledge + H * 0.03f});
    Shape(k.L, p, Lighten(ice, 0.1f), 0.95f);
    k.L.Line(k.cx - w * 0.9f, top + H * 0.05f, k.cx + w * 0.9f, top + H * 0.05f, H * 0.02f, kGlint, 0.55f);
    hy = top + H * 0.11f;
    hr = H * 0.09f;
    Eyes(k.L, k.cx, hy, w * 0.38f, H * 0.035f, 2, k.pal.eye, 1);
    k.L.Line(k.cx - w * 0.12f, hy + H * 0.06f, k.cx + w * 0.12f, hy + H * 0.05f, H * 0.012f, Lighten(ice, -0.5f), 1);
}

// One long crystal pointed at both ends, hovering over a pool of its own
// light with two splinters circling it.
void DrawFloatingCrystal(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.55f, half = H * 0.36f, w = H * 0.15f;
    const Rgb glass = GlassOf(k);
    k.L.Ellipse(k.cx, k.base - H * 0.04f, w * 1.6f, H * 0.035f, Lighten(k.pal.eye, 0.2f), 0.45f);  // its glow below
    for (int side = -1; side <= 1; side += 2) {  // two lesser prisms grown out of its foot, leaning away
        const float bx = k.cx + side * w * 0.4f, by = cy + half * 0.3f, a = -kPi / 2 + side * 1.0f, len = half * 1.1f, s = w * 0.55f;
        const float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
        Shape(k.L, {bx + vx * s, by + vy * s, bx + ux * len * 0.8f + vx * s, by + uy * len * 0.8f + vy * s, bx + ux * len, by + uy * len,
                    bx + ux * len * 0.8f - vx * s, by + uy * len * 0.8f - vy * s, bx - vx * s, by - vy * s},
              Lighten(glass, -0.1f), 0.92f);
    }
    // The hexagonal prism seen from the side: three faces, two points.
    Shape(k.L, {k.cx, cy - half, k.cx + w, cy - half * 0.55f, k.cx + w, cy + half * 0.55f, k.cx, cy + half, k.cx - w,
                cy + half * 0.55f, k.cx - w, cy - half * 0.55f},
          glass, 0.93f);
    Shape(k.L, {k.cx - w * 0.35f, cy - half * 0.8f, k.cx + w * 0.35f, cy - half * 0.8f, k.cx + w * 0.35f, cy + half * 0.8f,
                k.cx - w * 0.35f, cy + half * 0.8f},
          Lighten(glass, 0.12f), 0.7f);
    k.L.Line(k.cx - w * 0.7f, cy - half * 0.45f, k.cx - w * 0.7f, cy + half * 0.4f, w * 0.12f, kGlint, 0.5f);
    hy = cy;
    hr = w * 0.6f;
    Ball(k.L, k.cx, cy, w * 0.42f, w * 0.42f, k.pal.eye);
    Eyes(k.L, k.cx, cy, 0, w * 0.22f, 1, k.pal.eye, 1);
}

// The yin or the yang piece of a demon crystal that broke in two: a faceted
// comma, its round head low and its tail sweeping up and over.
void DrawCrystalPiece(Ctx& k, float& hy, float& hr) {
    const float H = k.H, r = H * 0.26f, hx = k.cx - r * 0.25f;
    hy = k.base - r * 1.05f;
    const Rgb glass = GlassOf(k);
    std::vector<float> p;
    for (int i = 0; i <= 10; ++i) {  // the head's round side, from its top round under to its right
        const float a = kPi * (-0.5f - 1.3f * float(i) / 10);
        p.insert(p.end(), {hx + std::cos(a) * r, hy + std::sin(a) * r});
    }
    for (int i = 0; i <= 10; ++i) {  // the tail's outer edge sweeping up over the head to its point
        const float t = float(i) / 10, a = kPi * (0.3f - 0.95f * t), rr = r * (1.0f + 1.1f * t);
        p.insert(p.end(), {hx + r * 0.9f + std::cos(a) * rr * 0.8f - r * 0.9f * t, hy - r * 0.2f + std::sin(a) * rr});
    }
    for (int i = 0; i <= 6; ++i) {  // the tail's inner edge back down to the head
        const float t = float(i) / 6, a = kPi * (-0.65f + 0.5f * t), rr = r * (1.4f - 0.45f * t);
        p.insert(p.end(), {hx + r * 0.4f + std::cos(a) * rr * 0.7f, hy - r * 0.15f + std::sin(a) * rr * 0.9f});
    }
    Shape(k.L, p, glass, 0.93f);
    for (int i = 0; i < 3; ++i)  // facets
        k.L.Line(hx + r * (0.1f + 0.3f * i), hy - r * (0.2f + 0.5f * i), hx + r * (0.5f + 0.2f * i), hy - r * (1.1f + 0.4f * i),
                 r * 0.05f, Lighten(glass, -0.3f), 0.7f);
    k.L.Line(hx - r * 0.6f, hy - r * 0.3f, hx - r * 0.2f, hy - r * 0.75f, r * 0.1f, kGlint, 0.5f);
    hr = r * 0.45f;
    Ball(k.L, hx, hy, r * 0.4f, r * 0.4f, k.stone());  // a glowing stone, its eye in it
    Eyes(k.L, hx, hy, 0, r * 0.2f, 1, k.pal.eye, 1);
}

// A sacred mirror: a round disc of polished bronze with a rim of flames,
// hung by cords from the broad curved lintel of its gate of a stand,
// clear of its two thick posts.
void DrawSacredMirror(Ctx& k, float& hy, float& hr) {
    // The disc hangs low in its gate on long cords, its eye below the
    // gate's middle (under the row behind in the battle, clear of its plates).
    const float H = k.H, r = H * 0.22f;
    hy = k.base - H * 0.4f;
    hr = r;
    const Rgb bronze = Mix(kGold, Hsl(30, 0.5f, 0.4f), 0.4f), wood = Hsl(12, 0.5f, 0.28f);
    const float px = r * 1.75f, lintel = k.base - H * 0.48f - r * 1.65f;
    for (int side = -1; side <= 1; side += 2) {  // the thick posts on their feet
        Box(k.L, k.cx + side * px - H * 0.045f, lintel, k.cx + side * px + H * 0.045f, k.base - H * 0.04f, wood);
        Box(k.L, k.cx + side * px - H * 0.08f, k.base - H * 0.05f, k.cx + side * px + H * 0.08f, k.base, Lighten(wood, -0.15f));
    }
    std::vector<float> beam;  // the lintel, its ends sweeping up past the posts
    for (int i = 0; i <= 12; ++i) {
        const float t = -1 + i / 6.f;
        beam.insert(beam.end(), {k.cx + t * px * 1.35f, lintel - H * 0.05f - t * t * H * 0.06f});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = -1 + i / 6.f;
        beam.insert(beam.end(), {k.cx + t * px * 1.25f, lintel + H * 0.03f - t * t * H * 0.04f});
    }
    Shape(k.L, beam, wood);
    Box(k.L, k.cx - px, lintel + H * 0.08f, k.cx + px, lintel + H * 0.12f, Lighten(wood, -0.1f));  // the tie beam
    for (int side = -1; side <= 1; side += 2)  // the cords it hangs by
        k.L.Line(k.cx + side * r * 0.5f, lintel + H * 0.1f, k.cx + side * r * 0.6f, hy - r, H * 0.01f, kGold, 1);
    const int flames = 12;
    for (int i = 0; i < flames; ++i) {  // the rim of flames
        const float a = 2 * kPi * (i + 0.5f) / flames, b = a + kPi / flames * 0.8f, c = a - kPi / flames * 0.8f;
        Shape(k.L, {k.cx + std::cos(c) * r, hy + std::sin(c) * r, k.cx + std::cos(a) * r * 1.32f, hy + std::sin(a) * r * 1.32f,
                    k.cx + std::cos(b) * r, hy + std::sin(b) * r},
              Lighten(bronze, 0.1f));
    }
    Ball(k.L, k.cx, hy, r * 1.05f, r * 1.05f, bronze);
    Ball(k.L, k.cx, hy, r * 0.85f, r * 0.85f, Mix(Hsl(200, 0.2f, 0.75f), k.pal.body, 0.25f));  // the polished face
    k.L.Line(k.cx - r * 0.5f, hy - r * 0.35f, k.cx - r * 0.15f, hy - r * 0.65f, r * 0.08f, kGlint, 0.6f);
    Eyes(k.L, k.cx, hy, 0, r * 0.22f, 1, k.pal.eye, 1);
    hy = lintel - H * 0.02f;
    hr = H * 0.08f;
}

// A veil of fin from its root (x, y) out along angle a for len, widening to
// wide and curling by bend as it goes, its end frayed in three lobes.
void Veil(Canvas& L, float x, float y, float a, float len, float wide, float bend, Rgb col) {
    std::vector<float> left, right;
    const int n = 10;
    float px = x, py = y;
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n, d = a + bend * t, w = wide * (0.15f + 0.85f * std::sqrt(t)) * 0.5f;
        if (i) px += std::cos(d) * len / n, py += std::sin(d) * len / n;
        left.insert(left.end(), {px - std::sin(d) * w, py + std::cos(d) * w});
        right.insert(right.end(), {px + std::sin(d) * w, py - std::cos(d) * w});
    }
    const float d = a + bend;
    std::vector<float> p = left;
    for (int i = 0; i <= 6; ++i) {  // the frayed end, from the left edge's end round to the right's
        const float t = float(i) / 6, s = (t - 0.5f) * wide, out = len * 0.12f * (0.6f + 0.4f * std::cos(t * 3 * 2 * kPi));
        p.insert(p.end(), {px + std::cos(d) * out - std::sin(d) * -s, py + std::sin(d) * out + std::cos(d) * -s});
    }
    for (int i = n; i >= 0; --i) p.insert(p.end(), {right[2 * i], right[2 * i + 1]});
    Shape(L, p, col, 0.85f);
}

// The finned god of a spring: a great fish with a tall rounded sail along its
// back, fins trailing in long veils below and behind it, whiskers at its mouth.
void DrawFinGod(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.55f, W = H * 0.3f, B = H * 0.15f;
    const Rgb fin = Mix(k.pal.accent, Rgb{1, 1, 1}, 0.35f);
    for (int i = 0; i < 3; ++i)  // the tail's veils, flowing back and down
        Veil(k.L, k.cx + W * 0.75f, cy, -0.5f + 0.55f * float(i), H * (0.42f - 0.05f * float(i)), H * 0.16f, 0.7f,
             Lighten(fin, -0.07f * float(i)));
    Veil(k.L, k.cx + W * 0.1f, cy - B * 0.7f, -1.9f, H * 0.3f, H * 0.2f, 1.0f, fin);  // the sail, curling back
    for (int side = 0; side < 2; ++side)  // the veils of the fins below, trailing back
        Veil(k.L, k.cx + W * (side ? 0.35f : -0.3f), cy + B * 0.7f, 1.8f, H * 0.3f, H * 0.1f, -0.9f, Lighten(fin, -0.1f));
    Ball(k.L, k.cx, cy, W, B, k.pal.body);
    Ball(k.L, k.cx - W * 0.1f, cy + B * 0.35f, W * 0.7f, B * 0.5f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // scales
        k.L.Line(k.cx - W * 0.1f + i * W * 0.2f, cy - B * 0.7f, k.cx - W * 0.2f + i * W * 0.2f, cy + B * 0.5f, B * 0.05f,
                 Lighten(k.pal.body, -0.3f), 0.6f);
    for (int side = -1; side <= 1; side += 2)  // long whiskers
        Chain(k.L, {k.cx - W * 0.92f, cy + B * 0.2f, B * 0.07f, k.cx - W * 1.2f, cy + B * (0.5f + 0.4f * side), B * 0.05f,
                    k.cx - W * 1.35f, cy + B * (1.4f + 0.8f * side), B * 0.025f},
              kGold);
    hy = cy - B * 0.2f;
    hr = B * 0.8f;
    Eyes(k.L, k.cx - W * 0.6f, hy, 0, B * 0.22f, 1, k.pal.eye, 1);
}

// A demon crystal that beats like a heart: a great faceted heart of glass on
// a few low shards, veins of light running through it and its throb rippling
// round it.
void DrawPulsingCrystal(Ctx& k, float& hy, float& hr) {
    const float H = k.H, r = H * 0.25f;
    hy = k.base - H * 0.55f;
    hr = r * 0.5f;
    const Rgb glass = GlassOf(k), glow = Lighten(k.pal.accent, 0.2f);
    for (int i = 0; i < 3; ++i) {  // its throb, rippling out
        const float rr = r * (1.35f + 0.22f * float(i));
        for (int j = 0; j < 10; ++j) {  // each ripple broken into arcs
            const float a0 = 2 * kPi * float(j) / 10 + 0.3f * float(i), a1 = a0 + 0.35f;
            k.L.Line(k.cx + std::cos(a0) * rr, hy + std::sin(a0) * rr, k.cx + std::cos(a1) * rr, hy + std::sin(a1) * rr,
                     H * 0.012f, glow, 0.55f - 0.15f * float(i));
        }
    }
    for (int i = 0; i < 4; ++i) {  // low shards it rests on
        const float t = (i + 0.5f) / 4 * 2 - 1, x = k.cx + t * r * 0.9f, len = H * (0.3f - 0.1f * std::fabs(t));
        Shape(k.L, {x - H * 0.05f, k.base, x + H * 0.05f, k.base, x + t * H * 0.08f, k.base - len}, Lighten(glass, -0.15f), 0.92f);
    }
    std::vector<float> p;  // the heart: two lobes above, a point below
    for (int i = 0; i <= 40; ++i) {
        const float t = 2 * kPi * float(i) / 40, x = 16 * std::pow(std::sin(t), 3.f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.insert(p.end(), {k.cx + x / 16 * r, hy - y / 16 * r});
    }
    Shape(k.L, p, glass, 0.94f);
    for (int side = -1; side <= 1; side += 2) {  // facets and the veins of light
        k.L.Line(k.cx, hy - r * 0.4f, k.cx + side * r * 0.6f, hy - r * 0.55f, r * 0.04f, Lighten(glass, -0.3f), 0.8f);
        Chain(k.L, {k.cx, hy, r * 0.06f, k.cx + side * r * 0.35f, hy + r * 0.15f, r * 0.04f, k.cx + side * r * 0.55f, hy - r * 0.3f,
                    r * 0.02f},
              glow);
        Chain(k.L, {k.cx, hy, r * 0.05f, k.cx + side * r * 0.2f, hy + r * 0.45f, r * 0.03f, k.cx + side * r * 0.05f, hy + r * 0.75f,
                    r * 0.015f},
              glow);
    }
    k.L.Line(k.cx - r * 0.65f, hy - r * 0.5f, k.cx - r * 0.4f, hy - r * 0.75f, r * 0.08f, kGlint, 0.5f);
    Ball(k.L, k.cx, hy, r * 0.3f, r * 0.3f, k.pal.eye);
    Eyes(k.L, k.cx, hy, 0, r * 0.16f, 1, k.pal.eye, 1);
}

// A lonely shadow: a small dark one sitting hunched on the ground, arms
// wrapped round its knees, its head bowed on them.
void DrawLoneShadow(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    const Rgb dark = Mix(Hsl(250, 0.25f, 0.12f), k.pal.body, 0.2f), dim = Lighten(dark, 0.12f), arm = Lighten(dark, 0.2f);
    const float bx = k.cx + H * 0.1f, by = k.base - H * 0.28f;
    k.L.Ellipse(k.cx, k.base - H * 0.01f, H * 0.4f, H * 0.03f, Lighten(dark, -0.5f), 0.6f);  // the shadow it sits in
    for (int i = 0; i < 5; ++i) {  // wisps of darkness rising off its back
        const float x = bx + H * (-0.1f + 0.06f * i);
        Limb(k.L, x, by - H * 0.15f, x + H * 0.04f, by - H * (0.33f + 0.04f * float(i % 2)), H * 0.03f, H * 0.005f, dark, 0.7f);
    }
    Ball(k.L, bx, by, H * 0.2f, H * 0.27f, dark);                                 // its hunched back
    Ball(k.L, bx - H * 0.22f, k.base - H * 0.3f, H * 0.12f, H * 0.2f, dim);      // its knees drawn up
    Ball(k.L, bx - H * 0.27f, k.base - H * 0.06f, H * 0.1f, H * 0.055f, dark);   // its feet
    hx = bx - H * 0.13f;
    hy = k.base - H * 0.5f;
    hr = H * 0.13f;
    Ball(k.L, hx, hy, hr, hr * 0.95f, dim);  // the head bowed on its knees
    for (int i = 0; i < 2; ++i)  // its arms round its knees
        Chain(k.L, {bx + H * 0.02f, by - H * (0.1f - 0.06f * i), H * 0.045f, bx - H * 0.3f, k.base - H * (0.33f - 0.08f * i), H * 0.04f,
                    bx - H * 0.18f, k.base - H * (0.2f - 0.05f * i), H * 0.035f},
              arm);
    Eyes(k.L, hx - hr * 0.45f, hy + hr * 0.15f, hr * 0.5f, hr * 0.14f, 2, k.pal.eye, 0);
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

}  // namespace

void DrawGlass(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case ICICLE: DrawIcicle(k, hy, hr); break;
    case FLOAT_CRYSTAL: DrawFloatingCrystal(k, hy, hr); break;
    case CRYSTAL_PIECE: DrawCrystalPiece(k, hy, hr); break;
    case SACRED_MIRROR: DrawSacredMirror(k, hy, hr); break;
    case FIN_GOD: DrawFinGod(k, hy, hr); break;
    case PULSING_CRYSTAL: DrawPulsingCrystal(k, hy, hr); break;
    case CRYSTAL_GATE: DrawCrystalGate(k, hx, hy, hr); break;
    default: DrawLoneShadow(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
