// Small things of eyes, lights and masks, each the body its name gives: a seed
// swelling open with its shoot and roots, a lucky charm of seven eyes on its
// tassel, an eye of infinity in a figure of eight of eyes, a guarding stand of
// candles, a spirit of stardust (a great four-pointed star in its cloud of
// stars), a jester's mask under its belled cap, a hollow mask broken in two, a
// platinum aberration bent like a crescent (the moths are in
// creature_moths.cpp); an eye of the caves on its stalk, a rolling cut jewel,
// an oni's flame with horns and a snow oni-fire burning in a great snowflake;
// the crimson aberration crawling with its raised claw and the blue-black one
// a column of tendrils, a wandering paper lantern, a great fluff of a bird,
// the machine god of judgment and its blade, an angel of the void with a ring
// round nothing, a bird of iron feathers standing side on, the machine god
// that reads the stars an armillary sphere on three legs, the divine bird of
// dawn in flight, the bird of ill omen hunched on its branch and the writhing
// chaos of tentacles and eyes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// A four-pointed star centred at (x, y): points of length R, waist r.
void Star4(Canvas& L, float x, float y, float R, float r, Rgb col, float a = 1) {
    std::vector<float> p;
    for (int i = 0; i < 8; ++i) {
        const float t = i * kPi / 4 - kPi / 2, d = (i % 2) ? r : R;
        p.insert(p.end(), {x + std::cos(t) * d, y + std::sin(t) * d});
    }
    Shape(L, p, col, a);
}

// An eyeball at (x, y) of radius r looking with its iris of colour iris,
// noted.
void EyeBall(Canvas& L, float x, float y, float r, Rgb white, Rgb iris) {
    NoteFeature(L, x, y, r * 0.6f, r * 0.6f);
    Ball(L, x, y, r, r, white);
    Ball(L, x, y, r * 0.55f, r * 0.55f, iris);
    L.Ellipse(x, y, r * 0.18f, r * 0.4f, kInk, 1);
    L.Ellipse(x - r * 0.3f, y - r * 0.35f, r * 0.15f, r * 0.15f, Rgb{1, 1, 1}, 0.9f);
}

// A seed lying on its side, split along its top and swollen with bulges, a
// thick shoot rising out of the split with two broad leaves, roots
// spreading over the ground; two eyes peer out of the split.
void DrawSwellingSeed(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx - H * 0.06f, cy = k.base - H * 0.2f;
    const Rgb seed = k.pal.body, root = Lighten(Mix(k.pal.body, Hsl(30, 0.4f, 0.35f), 0.6f), -0.2f);
    const Rgb leaf = Hsl(105, 0.55f, 0.42f), stem = Hsl(95, 0.45f, 0.38f);
    for (int i = 0; i < 5; ++i) {  // the roots, spreading both ways over the ground
        const float side = i < 2 ? -1.f : 1.f, j = float(i % 3);
        Chain(k.L, {cx + side * H * 0.1f, cy + H * 0.1f, H * 0.035f, cx + side * H * (0.25f + 0.06f * j), k.base - H * 0.02f,
                    H * 0.025f, cx + side * H * (0.4f + 0.05f * j), k.base + H * 0.0f, H * 0.012f},
              root);
    }
    Ball(k.L, cx, cy, H * 0.3f, H * 0.19f, seed);
    for (int i = 0; i < 3; ++i)  // bulges where it swells
        Ball(k.L, cx - H * 0.17f + i * H * 0.15f, cy - H * 0.1f - (i % 2) * H * 0.03f, H * 0.08f, H * 0.07f, Lighten(seed, 0.08f));
    // The split along its top, dark, and two eyes in it.
    std::vector<float> split = {cx - H * 0.22f, cy - H * 0.08f};
    for (int i = 1; i <= 8; ++i)
        split.insert(split.end(), {cx - H * 0.22f + i * H * 0.055f, cy - H * 0.1f - (i % 2 ? H * 0.03f : 0.f)});
    for (int i = 8; i >= 0; --i) split.insert(split.end(), {cx - H * 0.22f + i * H * 0.055f, cy - H * 0.04f});
    Shape(k.L, split, kInk, 0.9f);
    Eyes(k.L, cx - H * 0.08f, cy - H * 0.06f, H * 0.1f, H * 0.025f, 2, k.pal.eye, 0);
    // The shoot, rising from the split and bending over, and its two leaves.
    const float tx = cx + H * 0.05f, ty = k.base - H * 0.8f;
    Chain(k.L, {cx + H * 0.14f, cy - H * 0.1f, H * 0.05f, cx + H * 0.2f, k.base - H * 0.55f, H * 0.04f, tx, ty, H * 0.03f}, stem);
    for (int side = -1; side <= 1; side += 2) {
        std::vector<float> p;
        const float lx = tx + side * H * 0.3f, ly = ty - H * (side < 0 ? 0.02f : 0.1f);
        for (int i = 0; i <= 20; ++i) {
            const float t = i / 20.f * 2 * kPi, u = 0.5f - 0.5f * std::cos(t), v = std::sin(t) * 0.3f;
            p.insert(p.end(), {tx + (lx - tx) * u - (ly - ty) * v, ty + (ly - ty) * u + (lx - tx) * v});
        }
        Shape(k.L, p, leaf);
        k.L.Line(tx, ty, lx, ly, std::max(1.0f, H * 0.006f), Lighten(leaf, -0.3f), 0.8f);
    }
    hx = cx;
    hr = H * 0.1f;
    hy = cy - H * 0.2f;
}

// A round charm on its knotted cord: a flat disc with a square hole through
// its middle, seven eyes round the hole, and a long flaring tassel below.
void DrawLuckyCharm(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, R = H * 0.27f, cy = k.base - H * 0.66f;
    const Rgb disc = k.pal.body, rim = Lighten(k.pal.body, -0.3f), tassel = Mix(k.pal.accent, Hsl(0, 0.7f, 0.45f), 0.4f);
    k.L.Line(k.cx, cy - R * 1.6f, k.cx, cy - R * 0.9f, std::max(1.5f, H * 0.01f), tassel, 1);  // the cord it hangs by
    Ball(k.L, k.cx, cy - R * 1.65f, H * 0.03f, H * 0.025f, tassel);
    // The tassel: a knot under the disc, then threads flaring to its hem.
    Shape(k.L, {k.cx - H * 0.05f, cy + R * 0.95f, k.cx + H * 0.05f, cy + R * 0.95f, k.cx + H * 0.16f, k.base, k.cx - H * 0.16f,
                k.base},
          tassel);
    for (int i = -3; i <= 3; ++i)
        k.L.Line(k.cx + i * H * 0.01f, cy + R * 1.2f, k.cx + i * H * 0.045f, k.base - H * 0.01f, std::max(1.0f, H * 0.005f),
                 Lighten(tassel, -0.3f), 0.7f);
    Ball(k.L, k.cx, cy + R * 1.05f, H * 0.055f, H * 0.04f, Lighten(tassel, 0.1f));
    Ball(k.L, k.cx, cy, R * 1.05f, R * 1.05f, rim);
    Ball(k.L, k.cx, cy, R, R, disc);
    const float h = R * 0.3f;  // the square hole through it
    Shape(k.L, {k.cx - h, cy - h, k.cx + h, cy - h, k.cx + h, cy + h, k.cx - h, cy + h}, Rgb{0.11f, 0.125f, 0.25f});
    for (int i = 0; i < 7; ++i) {
        const float a = i * 2 * kPi / 7 - kPi / 2;
        EyeBall(k.L, k.cx + std::cos(a) * R * 0.68f, cy + std::sin(a) * R * 0.68f, R * 0.19f, Rgb{0.96f, 0.94f, 0.88f}, k.pal.eye);
    }
    hx = k.cx;
    hr = R * 0.4f;
    hy = cy - R * 0.7f;
}

// An eye of infinity: a great eye where a figure of eight crosses, the
// eight's two loops a fleshy band set with smaller eyes, open through; the
// eight turns in the air, its near loop larger than its far one (so that
// the great eye stands right of the figure's middle, where the plates of
// the row behind part).
void DrawInfiniteEye(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, a = H * 0.5f, near = 1.4f, band = H * 0.065f;
    // (the crossing set right by as much as the near loop reaches farther)
    const float cx = k.cx + (a + band) * (near - 1) / 2, cy = k.base - H * 0.56f;
    const Rgb flesh = k.pal.body, dark = Lighten(k.pal.body, -0.15f), white{0.95f, 0.93f, 0.9f};
    // How near a point of the band is: 1 at the far loop's end, `near` at
    // the near one's.
    const auto nearness = [&](float t) { return 1 + (near - 1) * (1 - std::cos(t)) / 2; };
    auto at = [&](float t, float& x, float& y) {
        const float s = std::sin(t), d = 1 + s * s, n = nearness(t);
        x = cx + a * std::cos(t) / d * n;
        y = cy + a * 1.35f * s * std::cos(t) / d * n;
    };
    for (int i = 0; i < 64; ++i) {  // the band
        const float t0 = i * 2 * kPi / 64, t1 = (i + 1) * 2 * kPi / 64;
        float x0, y0, x1, y1;
        at(t0, x0, y0);
        at(t1, x1, y1);
        Limb(k.L, x0, y0, x1, y1, band * nearness(t0), band * nearness(t1), dark);
    }
    // Its eyes, four on each loop, above and below the loop's far end, none
    // there nor at the crossing (so that the plates of the row behind, level
    // with the crossing, leave them clear).
    for (int i = 0; i < 8; ++i) {
        const float t = (i % 4 < 2 ? 1.f : -1.f) * (i % 2 ? 50.f : 25.f) * kPi / 180 + (i < 4 ? 0.f : kPi);
        float x, y;
        at(t, x, y);
        EyeBall(k.L, x, y, H * 0.05f * nearness(t), white, k.pal.eye);
    }
    Ball(k.L, cx, cy, H * 0.175f, H * 0.16f, flesh);
    EyeBall(k.L, cx, cy, H * 0.125f, white, k.pal.eye);
    k.L.Line(cx - H * 0.14f, cy - H * 0.115f, cx + H * 0.14f, cy - H * 0.115f, H * 0.02f, Lighten(flesh, -0.35f), 0.9f);
    hx = cx;
    hr = H * 0.125f;
    hy = cy - H * 0.1f;
}

// A guarding light: a stand of three candles on a broad foot, its stout
// stem branching into two arms curving up, a candle on each and a taller
// one in the middle that looks out with two eyes.
void DrawGuardLamp(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb metal = Mix(kGold, k.pal.body, 0.35f), dark = Lighten(metal, -0.3f), wax = Hsl(45, 0.3f, 0.9f);
    const Rgb light = Hsl(42, 0.95f, 0.62f), core = Mix(light, Rgb{1, 1, 0.9f}, 0.6f);
    Shape(k.L, {cx - H * 0.2f, b, cx + H * 0.2f, b, cx + H * 0.06f, b - H * 0.1f, cx - H * 0.06f, b - H * 0.1f}, dark);  // the foot
    Limb(k.L, cx, b - H * 0.08f, cx, b - H * 0.45f, H * 0.04f, H * 0.035f, metal);  // the stem
    Ball(k.L, cx, b - H * 0.27f, H * 0.055f, H * 0.04f, dark);
    auto flame = [&](float x, float y, float r) {
        for (int i = 0; i < 3; ++i) k.L.Ellipse(x, y - r, r * (2.4f - 0.5f * i), r * (2.4f - 0.5f * i), light, 0.07f);
        Shape(k.L, {x, y - r * 2.6f, x + r * 0.7f, y - r * 0.6f, x, y, x - r * 0.7f, y - r * 0.6f}, light);
        Shape(k.L, {x, y - r * 1.6f, x + r * 0.35f, y - r * 0.4f, x, y - r * 0.1f, x - r * 0.35f, y - r * 0.4f}, core);
    };
    for (int side = -1; side <= 1; side += 2) {  // the arms, a candle on each
        const float ax = cx + side * H * 0.27f, ay = b - H * 0.52f;
        Chain(k.L, {cx, b - H * 0.4f, H * 0.03f, cx + side * H * 0.2f, b - H * 0.4f, H * 0.028f, ax, ay, H * 0.025f}, metal);
        Ball(k.L, ax, ay, H * 0.07f, H * 0.025f, dark);  // its cup
        Shape(k.L, {ax - H * 0.04f, ay, ax + H * 0.04f, ay, ax + H * 0.04f, ay - H * 0.13f, ax - H * 0.04f, ay - H * 0.13f}, wax);
        flame(ax, ay - H * 0.14f, H * 0.035f);
    }
    const float my = b - H * 0.47f;
    Ball(k.L, cx, my, H * 0.08f, H * 0.03f, dark);
    Shape(k.L, {cx - H * 0.05f, my, cx + H * 0.05f, my, cx + H * 0.05f, my - H * 0.22f, cx - H * 0.05f, my - H * 0.22f}, wax);
    flame(cx, my - H * 0.23f, H * 0.07f);
    Eyes(k.L, cx, my - H * 0.15f, H * 0.05f, H * 0.014f, 2, k.pal.eye, 0);  // its eyes on the tall candle
    k.L.Ellipse(cx, my - H * 0.09f, H * 0.015f, H * 0.01f, kInk, 1);
    NoteFeature(k.L, cx, my - H * 0.09f, H * 0.015f, H * 0.01f);  // (its mouth)
    hx = cx;
    hr = H * 0.06f;
    hy = my - H * 0.34f;
}

// A spirit of stardust: a great four-pointed star with a small face, a
// cloud of lesser stars clinging to it, motes of dust about it.
void DrawStardust(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.45f;
    const Rgb glow = Mix(k.pal.accent, Rgb{1, 1, 0.92f}, 0.4f), body = Mix(k.pal.body, Rgb{1, 1, 0.95f}, 0.35f);
    for (int i = 0; i < 5; ++i) k.L.Ellipse(k.cx, cy, H * (0.4f - 0.06f * i), H * (0.4f - 0.06f * i), glow, 0.05f);
    const float stars[][3] = {{-0.26f, 0.2f, 0.16f}, {0.25f, 0.24f, 0.13f}, {0.28f, -0.22f, 0.1f}, {-0.22f, -0.26f, 0.09f},
                              {0.02f, 0.36f, 0.1f}};
    for (const auto& s : stars) Star4(k.L, k.cx + s[0] * H, cy + s[1] * H, s[2] * H, s[2] * H * 0.3f, glow);
    Star4(k.L, k.cx, cy, H * 0.42f, H * 0.11f, body);
    Star4(k.L, k.cx, cy, H * 0.3f, H * 0.07f, Lighten(body, 0.25f), 0.8f);
    Eyes(k.L, k.cx, cy - H * 0.01f, H * 0.07f, H * 0.018f, 2, kInk, 0);
    k.L.Ellipse(k.cx, cy + H * 0.04f, H * 0.015f, H * 0.01f, kInk, 1);
    NoteFeature(k.L, k.cx, cy + H * 0.04f, H * 0.015f, H * 0.01f);  // (its mouth)
    for (int i = 0; i < 10; ++i) {  // the dust
        const float a = i * 2.4f, d = H * (0.3f + 0.04f * float(i % 3));
        k.L.Ellipse(k.cx + std::cos(a) * d, cy + std::sin(a) * d, H * 0.01f, H * 0.01f, glow, 0.9f);
    }
    hx = k.cx;
    hr = H * 0.08f;
    hy = cy - H * 0.32f;
}

// A mask's face, an oval centred at (x, y) of half sizes rx, ry, its two
// halves in two colours.
void MaskFace(Canvas& L, float x, float y, float rx, float ry, Rgb left, Rgb right) {
    Ball(L, x, y, rx, ry, left);
    std::vector<float> p;
    for (int i = 0; i <= 20; ++i) {
        const float t = -kPi / 2 + i * kPi / 20;
        p.insert(p.end(), {x + std::cos(t) * rx * 0.98f, y + std::sin(t) * ry * 0.98f});
    }
    Shape(L, p, right);
}

// A jester's mask under its cap of three floppy points, a bell at each tip,
// a ruff below it; tears and a grin painted on.
void DrawJesterMask(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.38f, rx = H * 0.16f, ry = H * 0.21f;
    const Rgb a = k.pal.body, b = k.pal.accent, white{0.95f, 0.93f, 0.88f};
    for (int i = 0; i < 12; ++i) {  // the ruff
        const float t = i * 2 * kPi / 12;
        Ball(k.L, k.cx + std::cos(t) * H * 0.18f, cy + ry * 0.95f + std::sin(t) * H * 0.05f, H * 0.06f, H * 0.04f,
             i % 2 ? a : b);
    }
    // The cap's three points: two bent out and down, one up and over.
    const float pts[][4] = {{-1, 0.42f, -0.2f, 0.05f}, {1, 0.42f, -0.2f, 0.05f}, {0.3f, 0.28f, -0.62f, 0.f}};
    for (int i = 0; i < 3; ++i) {
        const float s = pts[i][0], tipx = k.cx + s * H * pts[i][1], tipy = cy + H * pts[i][2];
        const float midx = k.cx + s * H * pts[i][1] * 0.6f, midy = cy - ry - H * (i < 2 ? 0.12f : 0.28f);
        Chain(k.L, {k.cx + s * H * 0.06f, cy - ry * 0.7f, H * 0.09f, midx, midy, H * 0.06f, tipx, tipy + H * pts[i][3], H * 0.02f},
              i == 1 ? b : a);
        Ball(k.L, tipx, tipy + H * pts[i][3] + H * 0.04f, H * 0.04f, H * 0.04f, kGold);
    }
    Shape(k.L, {k.cx - rx * 1.1f, cy - ry * 0.55f, k.cx + rx * 1.1f, cy - ry * 0.55f, k.cx + rx, cy - ry * 0.85f, k.cx - rx,
                cy - ry * 0.85f},
          b);  // the cap's band
    MaskFace(k.L, k.cx, cy, rx, ry, white, Lighten(white, -0.15f));
    Eyes(k.L, k.cx, cy - ry * 0.2f, rx * 0.8f, rx * 0.16f, 2, k.pal.eye, 0);
    for (int side = -1; side <= 1; side += 2) {  // a diamond and a tear under each eye
        const float ex = k.cx + side * rx * 0.4f, ey = cy + ry * 0.1f;
        Shape(k.L, {ex, ey - ry * 0.1f, ex + rx * 0.08f, ey, ex, ey + ry * 0.14f, ex - rx * 0.08f, ey}, side < 0 ? a : b);
    }
    std::vector<float> grin;
    for (int i = 0; i <= 10; ++i) grin.insert(grin.end(), {k.cx - rx * 0.5f + i * rx * 0.1f, cy + ry * 0.45f + std::sin(i * kPi / 10) * ry * 0.18f});
    for (int i = 10; i >= 0; --i) grin.insert(grin.end(), {k.cx - rx * 0.5f + i * rx * 0.1f, cy + ry * 0.42f + std::sin(i * kPi / 10) * ry * 0.05f});
    Shape(k.L, grin, Hsl(355, 0.7f, 0.4f));
    NoteFeature(k.L, k.cx, cy + ry * 0.525f, rx * 0.5f, ry * 0.105f);
    hx = k.cx;
    hr = rx * 0.8f;
    hy = cy - ry * 0.4f;
}

// A hollow mask broken in two: its halves drifting apart and tilted, the
// eye holes empty through, cracks running over them, a shard between.
void DrawHollowMask(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.45f, rx = H * 0.2f, ry = H * 0.3f;
    const Rgb face = Mix(Rgb{0.93f, 0.91f, 0.86f}, k.pal.body, 0.25f), hole = Rgb{0.11f, 0.125f, 0.25f};
    for (int side = -1; side <= 1; side += 2) {
        const float ox = k.cx + side * H * 0.1f, oy = cy + side * H * 0.06f, tilt = side * 0.25f;
        std::vector<float> p;  // a half oval, its broken edge jagged
        for (int i = 0; i <= 16; ++i) {
            const float t = -kPi / 2 + i * kPi / 16, x = side * std::cos(t) * rx, y = std::sin(t) * ry;
            p.insert(p.end(), {ox + x * std::cos(tilt) - y * std::sin(tilt), oy + x * std::sin(tilt) + y * std::cos(tilt)});
        }
        for (int i = 0; i <= 8; ++i) {
            const float x = side * ((i % 2) ? rx * 0.08f : -rx * 0.02f), y = ry - i * ry * 0.25f;
            p.insert(p.end(), {ox + x * std::cos(tilt) - y * std::sin(tilt), oy + x * std::sin(tilt) + y * std::cos(tilt)});
        }
        Shape(k.L, p, side < 0 ? face : Lighten(face, -0.12f));
        // The empty eye hole, an eyebrow ridge over it, a crack from it.
        const float ex = side * rx * 0.45f, ey = -ry * 0.2f;
        const float px = ox + ex * std::cos(tilt) - ey * std::sin(tilt), py = oy + ex * std::sin(tilt) + ey * std::cos(tilt);
        k.L.Ellipse(px, py, rx * 0.2f, ry * 0.09f, hole, 1);
        NoteFeature(k.L, px, py, rx * 0.2f, ry * 0.09f);
        k.L.Line(px - rx * 0.05f, py + ry * 0.08f, px + side * rx * 0.15f, py + ry * 0.45f, std::max(1.0f, H * 0.008f),
                 Lighten(face, -0.55f), 0.9f);
        k.L.Line(px - rx * 0.22f, py - ry * 0.14f, px + rx * 0.22f, py - ry * 0.14f, std::max(1.0f, H * 0.01f),
                 Lighten(face, -0.35f), 0.8f);
    }
    Shape(k.L, {k.cx - H * 0.02f, cy - H * 0.36f, k.cx + H * 0.05f, cy - H * 0.33f, k.cx, cy - H * 0.26f}, face);  // a shard
    hx = k.cx;
    hr = rx * 0.5f;
    hy = cy - ry * 0.6f;
}

// A platinum aberration: a body bent like a crescent standing on its lower
// horn, spines along its back, eyes along its inner edge, and a cluster of
// three short arms reaching out of its hollow.
void DrawPlatinumAberration(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.08f, cy = k.base - H * 0.48f, R = H * 0.42f;
    const Rgb metal = Mix(k.pal.body, Rgb{0.9f, 0.9f, 0.94f}, 0.4f), spine = Lighten(metal, -0.3f);
    const float a0 = kPi * 0.55f, a1 = kPi * 1.45f;  // the crescent's arc, opening to the right
    for (int i = 0; i <= 10; ++i) {  // spines along its back
        const float t = a0 + (a1 - a0) * i / 10.f, w = 1 - std::fabs(i / 5.f - 1) * 0.6f;
        Limb(k.L, cx + std::cos(t) * R * 0.9f, cy + std::sin(t) * R * 0.9f, cx + std::cos(t) * R * (1.1f + 0.12f * w),
             cy + std::sin(t) * R * (1.1f + 0.12f * w), H * 0.025f, H * 0.004f, spine);
    }
    std::vector<float> p;
    for (int i = 0; i <= 24; ++i) {
        const float t = a0 + (a1 - a0) * i / 24.f;
        p.insert(p.end(), {cx + std::cos(t) * R, cy + std::sin(t) * R});
    }
    for (int i = 24; i >= 0; --i) {
        const float t = a0 + (a1 - a0) * i / 24.f, w = 1 - std::fabs(i / 12.f - 1);
        p.insert(p.end(), {cx + std::cos(t) * R * (0.92f - 0.45f * w) - R * 0.15f * w, cy + std::sin(t) * R * (0.92f - 0.3f * w)});
    }
    Shape(k.L, p, metal);
    for (int i = 0; i < 3; ++i) {  // the three arms out of its hollow
        const float sx = cx - R * 0.5f, sy = cy - R * 0.25f + i * R * 0.25f, ex = cx + R * (0.25f + 0.1f * float(i % 2));
        const float ey = sy + (i - 1) * R * 0.3f;
        Chain(k.L, {sx, sy, H * 0.035f, (sx + ex) / 2, sy - R * 0.1f, H * 0.03f, ex, ey, H * 0.02f}, Lighten(metal, -0.1f));
        Ball(k.L, ex, ey, H * 0.035f, H * 0.03f, spine);
    }
    for (int i = 0; i < 4; ++i) {  // eyes along its inner edge
        const float t = a0 + (a1 - a0) * (0.2f + 0.2f * i);
        EyeBall(k.L, cx + std::cos(t) * R * 0.72f - R * 0.05f, cy + std::sin(t) * R * 0.75f, H * (i == 1 ? 0.05f : 0.035f),
                Rgb{0.95f, 0.93f, 0.9f}, k.pal.eye);
    }
    hx = cx - R * 0.6f;
    hr = H * 0.08f;
    hy = cy - R * 0.75f;
}

// An eye of the caves on its stalk: a mound of rock, a thick fleshy stalk
// rising and bending out of it, a great lidded eye at its end, two small
// eyes on short stalks at its foot.
void DrawStalkEye(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb rock = Mix(Hsl(30, 0.1f, 0.38f), k.pal.body, 0.2f), flesh = k.pal.body, white{0.95f, 0.93f, 0.9f};
    for (int side = -1; side <= 1; side += 2) {  // the small eyes at its foot
        const float ex = cx + side * H * 0.24f, ey = k.base - H * 0.26f;
        Limb(k.L, cx + side * H * 0.12f, k.base - H * 0.1f, ex, ey, H * 0.035f, H * 0.022f, flesh);
        EyeBall(k.L, ex, ey, H * 0.05f, white, k.pal.eye);
    }
    Shape(k.L, {cx - H * 0.34f, k.base, cx - H * 0.24f, k.base - H * 0.1f, cx - H * 0.08f, k.base - H * 0.15f, cx + H * 0.12f,
                k.base - H * 0.13f, cx + H * 0.26f, k.base - H * 0.07f, cx + H * 0.33f, k.base},
          rock);
    const float ex = cx + H * 0.1f, ey = k.base - H * 0.66f;
    Chain(k.L, {cx - H * 0.02f, k.base - H * 0.1f, H * 0.07f, cx - H * 0.08f, k.base - H * 0.38f, H * 0.055f, ex, ey + H * 0.1f,
                H * 0.05f},
          flesh);
    Ball(k.L, ex, ey, H * 0.17f, H * 0.16f, Lighten(flesh, -0.1f));
    EyeBall(k.L, ex + H * 0.02f, ey + H * 0.01f, H * 0.12f, white, k.pal.eye);
    Shape(k.L, {ex - H * 0.17f, ey - H * 0.02f, ex - H * 0.1f, ey - H * 0.13f, ex + H * 0.08f, ey - H * 0.16f, ex + H * 0.17f,
                ey - H * 0.06f, ex + H * 0.1f, ey - H * 0.08f, ex - H * 0.08f, ey - H * 0.07f},
          Lighten(flesh, -0.2f));  // its heavy lid
    hx = ex;
    hr = H * 0.15f;
    hy = ey;
}

// A rolling jewel: a cut gem turned on its side as it rolls, its table
// facing us with an eye in it, its facets catching the light, sparkles
// behind it where it rolled.
void DrawCutJewel(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.05f, cy = k.base - H * 0.4f, tilt = 0.5f;
    const Rgb gem = k.pal.body, lit = Lighten(gem, 0.35f), deep = Lighten(gem, -0.35f);
    auto at = [&](float x, float y, std::vector<float>& p) {
        p.insert(p.end(), {cx + x * std::cos(tilt) - y * std::sin(tilt), cy + x * std::sin(tilt) + y * std::cos(tilt)});
    };
    // The outline: a flat table on top, the crown sloping out to the
    // girdle, the pavilion running down to its point.
    const float R = H * 0.36f;
    const float pts[][2] = {{-0.45f, -0.55f}, {0.45f, -0.55f}, {1, -0.15f}, {0, 0.95f}, {-1, -0.15f}};
    std::vector<float> out;
    for (const auto& q : pts) at(q[0] * R, q[1] * R, out);
    Shape(k.L, out, gem);
    const float facets[][6] = {{-0.45f, -0.55f, 0.45f, -0.55f, 0, -0.15f}, {0.45f, -0.55f, 1, -0.15f, 0, -0.15f},
                               {-1, -0.15f, 0, 0.95f, -0.3f, -0.15f}, {0.3f, -0.15f, 1, -0.15f, 0, 0.95f}};
    for (int i = 0; i < 4; ++i) {
        std::vector<float> f;
        for (int j = 0; j < 3; ++j) at(facets[i][2 * j] * R, facets[i][2 * j + 1] * R, f);
        Shape(k.L, f, i % 2 ? deep : lit, 0.6f);
    }
    for (int i = 0; i < 5; ++i) {  // the facets' edges
        std::vector<float> e;
        at(pts[i][0] * R, pts[i][1] * R, e);
        at(0, 0.95f * R, e);
        k.L.Line(e[0], e[1], e[2], e[3], std::max(1.0f, H * 0.006f), lit, 0.5f);
    }
    std::vector<float> c;
    at(0, -0.3f * R, c);
    EyeBall(k.L, c[0], c[1], R * 0.22f, Rgb{0.95f, 0.93f, 0.9f}, k.pal.eye);
    for (int i = 0; i < 3; ++i)  // sparkles where it rolled
        Star4(k.L, cx - H * (0.3f + 0.06f * i), k.base - H * (0.1f + 0.12f * i), H * 0.05f, H * 0.012f, lit);
    hx = c[0];
    hr = R * 0.25f;
    hy = c[1] - R * 0.4f;
}

// A flame of the oni: three tongues licking up from a round flame, two
// horns out of it, a fierce face with fangs, embers flying off.
void DrawOniFire(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.3f;
    const Rgb outer = Mix(k.pal.eye, Rgb{1, 1, 1}, 0.1f), inner = Mix(outer, Rgb{1, 1, 0.9f}, 0.6f);
    for (int i = 0; i < 4; ++i) k.L.Ellipse(k.cx, cy - H * 0.1f, H * (0.4f - 0.05f * i), H * (0.4f - 0.05f * i), outer, 0.05f);
    const float tongues[][3] = {{-0.3f, -0.66f, -0.4f}, {0.02f, -0.9f, 0.1f}, {0.32f, -0.62f, 0.4f}};
    for (const auto& t : tongues) {  // each tongue bends as it rises
        const float bx = k.cx + t[0] * H * 0.6f, tx = k.cx + t[0] * H + t[2] * H * 0.2f, ty = k.base + t[1] * H;
        Shape(k.L, {bx - H * 0.1f, cy - H * 0.05f, bx + H * 0.1f, cy - H * 0.05f, (bx + tx) / 2 + H * 0.05f, (cy + ty) / 2, tx, ty,
                    (bx + tx) / 2 - H * 0.06f, (cy + ty) / 2},
              outer, 0.95f);
    }
    Ball(k.L, k.cx, cy, H * 0.24f, H * 0.22f, outer);
    Ball(k.L, k.cx, cy + H * 0.02f, H * 0.15f, H * 0.14f, inner, 0.9f);
    Horns(k.L, k.cx, cy - H * 0.16f, H * 0.2f, H * 0.18f, H * 0.035f, Lighten(k.pal.horn, -0.2f), 0);
    Eyes(k.L, k.cx, cy - H * 0.02f, H * 0.12f, H * 0.03f, 2, Rgb{0.1f, 0.02f, 0.02f}, 0);
    Shape(k.L, {k.cx - H * 0.08f, cy + H * 0.07f, k.cx + H * 0.08f, cy + H * 0.07f, k.cx + H * 0.05f, cy + H * 0.13f, k.cx - H * 0.05f,
                cy + H * 0.13f},
          Rgb{0.2f, 0.03f, 0.02f});  // its mouth, a fang at each corner
    NoteFeature(k.L, k.cx, cy + H * 0.1f, H * 0.08f, H * 0.03f);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {k.cx + side * H * 0.07f, cy + H * 0.07f, k.cx + side * H * 0.04f, cy + H * 0.07f, k.cx + side * H * 0.055f,
                    cy + H * 0.11f},
              kTooth);
    for (int i = 0; i < 5; ++i)  // embers
        Ball(k.L, k.cx + float(k.rng.Range(-0.35, 0.35)) * H, cy - float(k.rng.Range(0.35, 0.65)) * H, H * 0.014f, H * 0.014f,
             Rgb{1, 0.96f, 0.85f}, 0.9f);
    hx = k.cx;
    hr = H * 0.1f;
    hy = cy - H * 0.3f;
}

// A snow oni-fire: a great six-armed snowflake, each arm branched, with a
// small pale flame burning at its heart, flakes drifting about it.
void DrawSnowFire(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.45f, R = H * 0.42f;
    const Rgb ice = Mix(k.pal.body, Rgb{0.85f, 0.93f, 1}, 0.5f), flame = Mix(Hsl(195, 0.8f, 0.6f), Rgb{0.9f, 0.97f, 1}, 0.5f);  // (its own cold light)
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3 - kPi / 2, ca = std::cos(a), sa = std::sin(a);
        Limb(k.L, k.cx, cy, k.cx + ca * R, cy + sa * R, H * 0.045f, H * 0.025f, ice);
        for (int j = 1; j <= 2; ++j) {  // its branches
            const float d = R * (0.35f + 0.28f * j), bx = k.cx + ca * d, by = cy + sa * d, l = R * (0.34f - 0.08f * j);
            for (int s = -1; s <= 1; s += 2) {
                const float b = a + s * 0.9f;
                Limb(k.L, bx, by, bx + std::cos(b) * l, by + std::sin(b) * l, H * 0.025f, H * 0.012f, ice);
            }
        }
    }
    Ball(k.L, k.cx, cy, H * 0.12f, H * 0.12f, ice);
    Shape(k.L, {k.cx, cy - H * 0.2f, k.cx + H * 0.08f, cy - H * 0.02f, k.cx + H * 0.06f, cy + H * 0.06f, k.cx - H * 0.06f,
                cy + H * 0.06f, k.cx - H * 0.08f, cy - H * 0.02f},
          flame);
    Eyes(k.L, k.cx, cy + H * 0.01f, H * 0.06f, H * 0.016f, 2, Rgb{0.05f, 0.1f, 0.25f}, 0);
    for (int i = 0; i < 6; ++i)  // flakes drifting
        Star4(k.L, k.cx + std::cos(i * 2.2f + 0.5f) * R * 1.05f, cy + std::sin(i * 2.2f + 0.5f) * R * 1.0f, H * 0.025f, H * 0.007f,
              ice);
    hx = k.cx;
    hr = H * 0.06f;
    hy = cy - H * 0.15f;
}

// A crimson aberration crawling low: a wide lumpen mass on short legs, a
// fanged maw gaping at its front, one great clawed arm raised high on one
// side, eyes scattered over it.
void DrawCrimsonAberration(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.2f;
    const Rgb flesh = k.pal.body, dark = Lighten(flesh, -0.3f), white{0.95f, 0.93f, 0.9f};
    for (int i = 0; i < 6; ++i) {  // its short legs
        const float x = cx - H * 0.34f + i * H * 0.13f;
        Limb(k.L, x, cy + H * 0.05f, x + (i % 2 ? 1 : -1) * H * 0.04f, k.base, H * 0.035f, H * 0.02f, dark);
    }
    // The raised arm, its elbow out, its claw of three talons at the top.
    const float ax = cx + H * 0.36f, ay = k.base - H * 0.86f;
    Chain(k.L, {cx + H * 0.2f, cy - H * 0.05f, H * 0.08f, cx + H * 0.42f, k.base - H * 0.5f, H * 0.06f, ax, ay, H * 0.05f}, flesh);
    for (int i = -1; i <= 1; ++i)
        Limb(k.L, ax, ay, ax + i * H * 0.1f - H * 0.04f, ay - H * 0.12f + std::fabs(float(i)) * H * 0.04f, H * 0.03f, H * 0.006f,
             kTooth);
    Ball(k.L, cx, cy, H * 0.38f, H * 0.16f, flesh);
    for (int i = 0; i < 4; ++i)
        Ball(k.L, cx - H * 0.25f + i * H * 0.16f, cy - H * 0.1f - (i % 2) * H * 0.05f, H * 0.1f, H * 0.08f, Lighten(flesh, 0.06f));
    // The maw at its front: a dark gape ringed with fangs.
    const float mx = cx - H * 0.24f, my = cy + H * 0.02f;
    k.L.Ellipse(mx, my, H * 0.12f, H * 0.07f, kInk, 1);
    NoteFeature(k.L, mx, my, H * 0.12f, H * 0.07f);
    for (int i = 0; i < 5; ++i) {
        const float x = mx - H * 0.09f + i * H * 0.045f;
        Shape(k.L, {x - H * 0.015f, my - H * 0.06f, x + H * 0.015f, my - H * 0.06f, x, my - H * 0.02f}, kTooth);
        Shape(k.L, {x - H * 0.015f, my + H * 0.06f, x + H * 0.015f, my + H * 0.06f, x, my + H * 0.02f}, kTooth);
    }
    const float eyes[][3] = {{-0.08f, -0.2f, 0.04f}, {0.08f, -0.24f, 0.05f}, {0.2f, -0.12f, 0.03f}, {-0.02f, -0.08f, 0.03f}};
    for (const auto& e : eyes) EyeBall(k.L, cx + e[0] * H, cy + e[1] * H, e[2] * H, white, k.pal.eye);
    hx = cx;
    hr = H * 0.08f;
    hy = cy - H * 0.28f;
}

// A blue-black aberration risen from its pool: a column of writhing
// tendrils twisting up, splaying out at its top like a grasping hand, eyes
// opening along it: two low on the column, two high on the splaying
// tendrils (none level with the plates of the row behind).
void DrawBlueBlackAberration(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb ink = k.pal.body, sheen = Lighten(k.pal.body, 0.15f), white{0.9f, 0.9f, 0.95f};
    k.L.Ellipse(cx, k.base - H * 0.03f, H * 0.3f, H * 0.05f, Lighten(ink, -0.2f), 0.95f);  // its pool
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const float f = (i - (n - 1) / 2.f) / ((n - 1) / 2.f);  // -1 .. 1 across
        const float topx = cx + f * H * 0.4f, topy = k.base - H * (0.82f + 0.08f * (1 - std::fabs(f)));
        Chain(k.L, {cx + f * H * 0.08f, k.base - H * 0.04f, H * 0.05f, cx - f * H * 0.06f, k.base - H * 0.35f, H * 0.045f,
                    cx + f * H * 0.2f, k.base - H * 0.6f, H * 0.035f, topx, topy, H * 0.015f},
              i % 2 ? ink : sheen);
    }
    Ball(k.L, cx, k.base - H * 0.38f, H * 0.1f, H * 0.16f, ink);  // the knot where they twist
    const float eyes[4][3] = {{-0.03f, 0.14f, 0.036f}, {0.035f, 0.26f, 0.045f}, {-0.089f, 0.69f, 0.036f}, {0.103f, 0.75f, 0.032f}};
    for (const auto& e : eyes) EyeBall(k.L, cx + e[0] * H, k.base - e[1] * H, e[2] * H, white, k.pal.eye);
    hx = cx;
    hr = H * 0.1f;
    hy = k.base - H * 0.72f;
}

// A wandering light: a round paper lantern bobbing on its own, tilted, its ribs
// showing, one great eye and a wide mouth torn in its paper, a long tongue
// lolling out, a flame licking out of its open top.
void DrawPaperLantern(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.5f, tilt = -0.3f;
    const Rgb paper = Mix(Hsl(40, 0.5f, 0.82f), k.pal.body, 0.3f), lit = Mix(paper, Hsl(42, 0.95f, 0.62f), 0.45f);
    const Rgb rib = Lighten(paper, -0.45f), rim = Lighten(k.pal.accent, -0.3f);
    // Drawn wider by as much as a slender build squeezes it: a lantern is round.
    const float X = 1.f / BuildOfTrait(k.trait), rx = H * 0.27f * X, ry = H * 0.28f;
    auto at = [&](float x, float y, float& X, float& Y) {
        X = cx + x * std::cos(tilt) - y * std::sin(tilt);
        Y = cy + x * std::sin(tilt) + y * std::cos(tilt);
    };
    for (int i = 0; i < 5; ++i) k.L.Ellipse(cx, cy, H * (0.4f - 0.05f * i), H * (0.4f - 0.05f * i), lit, 0.05f);
    float fx, fy;  // the flame out of its top
    at(0, -ry * 1.15f, fx, fy);
    Shape(k.L, {fx - H * 0.05f * X, fy + H * 0.03f, fx + H * 0.05f * X, fy + H * 0.03f, fx + H * 0.03f * X, fy - H * 0.06f,
                fx - H * 0.02f * X, fy - H * 0.1f},
          Hsl(30, 0.95f, 0.6f));
    std::vector<float> body;
    for (int i = 0; i < 32; ++i) {
        const float t = i * 2 * kPi / 32;
        float X, Y;
        at(std::cos(t) * rx, std::sin(t) * ry, X, Y);
        body.insert(body.end(), {X, Y});
    }
    Shape(k.L, body, lit);
    for (int i = -3; i <= 3; ++i) {  // its ribs
        const float y = i * ry * 0.27f, w = rx * std::sqrt(std::max(0.f, 1 - (y / ry) * (y / ry)));
        float x0, y0, x1, y1;
        at(-w, y, x0, y0);
        at(w, y, x1, y1);
        k.L.Line(x0, y0, x1, y1, std::max(1.0f, H * 0.007f), rib, 0.7f);
    }
    for (int e = -1; e <= 1; e += 2) {  // the rims top and bottom
        float x0, y0, x1, y1;
        at(-rx * 0.55f, e * ry * 1.02f, x0, y0);
        at(rx * 0.55f, e * ry * 1.02f, x1, y1);
        k.L.Line(x0, y0, x1, y1, H * 0.065f, rim, 1);
    }
    float ex, ey, mx, my;
    at(-rx * 0.05f, -ry * 0.3f, ex, ey);
    EyeBall(k.L, ex, ey, H * 0.09f, Rgb{0.96f, 0.94f, 0.88f}, k.pal.eye);
    at(0, ry * 0.3f, mx, my);
    k.L.Ellipse(mx, my, rx * 0.6f, ry * 0.16f, Rgb{0.25f, 0.03f, 0.04f}, 1);
    NoteFeature(k.L, mx, my, rx * 0.6f, ry * 0.16f);
    Chain(k.L, {mx, my + H * 0.02f, H * 0.045f * X, mx + H * 0.06f * X, my + H * 0.14f, H * 0.04f * X, mx + H * 0.02f * X,
                my + H * 0.26f, H * 0.035f * X},
          Hsl(350, 0.6f, 0.55f));  // its tongue
    hx = ex;
    hr = H * 0.08f;
    hy = ey - H * 0.12f;
}

// A great fluff of a bird: a round ball of creamy down, its outline all
// soft hairs standing out, two wings of down at its sides, one raised and
// one held down (each one soft fan, its edge frayed into hairs), a fluffy
// tail fanned behind, a curl of a crest, a short beak and little feet
// below; wisps of down drift off it.
void DrawFluffBird(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.36f, R = H * 0.25f;
    const Rgb fluff = Mix(Rgb{0.98f, 0.93f, 0.82f}, k.pal.body, 0.2f), shade = Lighten(fluff, -0.1f), pale = Lighten(fluff, 0.14f);
    const Rgb beak = Hsl(35, 0.85f, 0.55f);
    const float hair = std::max(1.f, H * 0.016f);
    // A fringe of soft hairs standing out from (x, y) along the angle a,
    // of length len, each a little longer or shorter than the next.
    const auto hairs = [&](float x, float y, float a, float len, int i) {
        const float l = len * (0.7f + 0.3f * float((i * 7) % 5) / 4);
        k.L.Line(x, y, x + std::cos(a) * l, y - std::sin(a) * l, hair, i % 3 ? pale : fluff, 0.95f);
    };
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.06f, k.base - H * 0.1f, cx + side * H * 0.08f, k.base, H * 0.022f, H * 0.018f, beak);  // a foot
    for (int i = 0; i < 5; ++i)  // the tail, a fan of soft down behind and below
        k.L.Ellipse(cx + (i - 2) * R * 0.3f, cy + R * 0.95f, R * 0.22f, R * 0.14f, i % 2 ? shade : fluff, 1);
    for (int side = -1; side <= 1; side += 2) {  // a wing: one soft fan from the side, its edge frayed; one raised, one held down
        const bool raised = side < 0;
        const float from = raised ? -0.05f : -0.45f, span = raised ? 0.5f : 0.4f, len = raised ? 1.4f : 0.85f;
        const float sx = cx + side * R * 0.7f, sy = cy + (raised ? -R * 0.1f : R * 0.1f);
        std::vector<float> wing = {sx, sy + R * 0.4f};
        for (int i = 0; i <= 8; ++i) {
            const float a = kPi * (from + span * i / 8.f);
            wing.insert(wing.end(), {sx + side * std::cos(a) * R * len, sy - std::sin(a) * R * len});
        }
        wing.insert(wing.end(), {sx, sy - R * 0.2f});
        Shape(k.L, wing, shade);
        for (int i = 0; i < 4; ++i) {  // its layers of down, paler outward
            const float a = kPi * (from + 0.1f + span * 0.2f * i);
            k.L.Ellipse(sx + side * std::cos(a) * R * len * 0.57f, sy - std::sin(a) * R * len * 0.57f, R * len * 0.21f, R * len * 0.16f,
                        i % 2 ? fluff : pale, 0.9f);
        }
        for (int i = 0; i <= 24; ++i) {  // the hairs along its edge
            const float a = kPi * (from + span * i / 24.f);
            const float ex = sx + side * std::cos(a) * R * len * 0.93f, ey = sy - std::sin(a) * R * len * 0.93f;
            hairs(ex, ey, side > 0 ? a : kPi - a, R * 0.3f, i);
        }
    }
    for (int i = 0; i < 56; ++i) {  // the hairs of down standing out all round its outline
        const float a = i * 2 * kPi / 56;
        hairs(cx + std::cos(a) * R * 0.88f, cy - std::sin(a) * R * 0.85f, a, R * 0.32f, i);
    }
    Ball(k.L, cx, cy, R, R * 0.96f, fluff);
    for (int i = 0; i < 7; ++i) {  // soft tufts over its body, and its paler breast
        const float a = kPi * (0.2f + 0.23f * i);
        k.L.Ellipse(cx + std::cos(a) * R * 0.62f, cy + std::sin(a) * R * 0.55f, R * 0.26f, R * 0.2f, i % 2 ? pale : fluff, 0.7f);
    }
    k.L.Ellipse(cx, cy + R * 0.35f, R * 0.55f, R * 0.42f, pale, 0.85f);
    for (int i = -1; i <= 1; ++i)  // the curl of its crest
        Chain(k.L, {cx + i * R * 0.12f, cy - R * 0.95f, R * 0.12f, cx + i * R * 0.3f, cy - R * 1.3f, R * 0.08f,
                    cx + i * R * 0.45f + R * 0.12f, cy - R * 1.45f, R * 0.05f},
              i ? shade : fluff);
    Eyes(k.L, cx, cy - R * 0.25f, R * 0.45f, R * 0.11f, 2, kInk, 0);
    Shape(k.L, {cx - R * 0.17f, cy, cx + R * 0.17f, cy, cx, cy + R * 0.3f}, beak);
    // Wisps of down drifting off it: a speck with its fine hairs.
    const float wisps[5][2] = {{-0.5f, 0.86f}, {0.52f, 0.8f}, {-0.4f, 0.16f}, {0.42f, 0.2f}, {0.12f, 0.88f}};
    for (const auto& w : wisps) {
        const float x = cx + w[0] * H, y = k.base - w[1] * H;
        for (int j = 0; j < 6; ++j) {
            const float a = j * kPi / 3;
            k.L.Line(x, y, x + std::cos(a) * H * 0.03f, y + std::sin(a) * H * 0.03f, std::max(1.f, H * 0.006f), pale, 0.85f);
        }
        Ball(k.L, x, y, H * 0.01f, H * 0.01f, shade);
    }
    hx = cx;
    hr = R * 0.5f;
    hy = cy - R;
}

// The machine god of judgment: a great frame of two pillars and a
// crossbeam, a blade hung within it ready to fall, an eye in the beam and a
// balance over it, its foot a broad plinth of gears.
void DrawJudgmentGod(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb metal = Mix(Hsl(40, 0.3f, 0.55f), k.pal.body, 0.4f), dark = Lighten(metal, -0.35f), steel{0.8f, 0.83f, 0.88f};
    Shape(k.L, {cx - H * 0.32f, b, cx + H * 0.32f, b, cx + H * 0.28f, b - H * 0.1f, cx - H * 0.28f, b - H * 0.1f}, dark);
    for (int i = -1; i <= 1; i += 2) {  // gears on its plinth
        Ball(k.L, cx + i * H * 0.17f, b - H * 0.06f, H * 0.06f, H * 0.06f, metal);
        Ball(k.L, cx + i * H * 0.17f, b - H * 0.06f, H * 0.02f, H * 0.02f, dark);
    }
    for (int side = -1; side <= 1; side += 2)  // the pillars
        Shape(k.L, {cx + side * H * 0.2f, b - H * 0.1f, cx + side * H * 0.27f, b - H * 0.1f, cx + side * H * 0.25f, b - H * 0.78f,
                    cx + side * H * 0.2f, b - H * 0.78f},
              metal);
    Shape(k.L, {cx - H * 0.32f, b - H * 0.76f, cx + H * 0.32f, b - H * 0.76f, cx + H * 0.28f, b - H * 0.88f, cx - H * 0.28f,
                b - H * 0.88f},
          dark);  // the crossbeam
    EyeBall(k.L, cx, b - H * 0.82f, H * 0.045f, Rgb{0.95f, 0.93f, 0.9f}, k.pal.eye);
    // The blade, slanted along its edge, hung on two rods from the beam.
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(cx + side * H * 0.1f, b - H * 0.76f, cx + side * H * 0.1f, b - H * 0.58f, std::max(1.5f, H * 0.01f), dark, 1);
    Shape(k.L, {cx - H * 0.19f, b - H * 0.6f, cx + H * 0.19f, b - H * 0.6f, cx + H * 0.19f, b - H * 0.44f, cx - H * 0.19f,
                b - H * 0.36f},
          steel);
    k.L.Line(cx - H * 0.19f, b - H * 0.36f, cx + H * 0.19f, b - H * 0.44f, std::max(1.5f, H * 0.012f), Rgb{1, 1, 1}, 0.9f);
    HeldBalance(k.L, cx, b - H * 0.9f, H * 0.55f, H * 0.02f);
    hx = cx;
    hr = H * 0.06f;
    hy = b - H * 0.86f;
}

// An angel of the void: wings spread wide and high, a veiled head under
// its halo, and where its body should be a ring of light round nothing,
// the tatters of its robe hanging from the ring.
void DrawVoidAngel(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.42f, R = H * 0.2f;
    const Rgb wing = Mix(k.pal.body, Rgb{0.9f, 0.9f, 0.95f}, 0.3f), robe = k.pal.accent, ringCol = Mix(k.light(), kGold, 0.4f);
    for (int side = -1; side <= 1; side += 2) Wing(k.L, cx + side * R * 0.6f, cy - R * 0.7f, H * 0.44f, float(side), wing, false, 0.5f);
    for (int i = 0; i < 5; ++i) {  // the tatters of its robe
        const float x = cx - R * 0.8f + i * R * 0.4f;
        Shape(k.L, {x - R * 0.18f, cy + R * 0.7f, x + R * 0.18f, cy + R * 0.7f, x + R * 0.05f, k.base - (i % 2) * H * 0.06f,
                    x - R * 0.05f, k.base - H * 0.02f - (i % 2) * H * 0.06f},
              robe, 0.9f);
    }
    for (int i = 0; i < 48; ++i) {  // the ring round nothing
        const float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
        Limb(k.L, cx + std::cos(a0) * R, cy + std::sin(a0) * R, cx + std::cos(a1) * R, cy + std::sin(a1) * R, H * 0.035f,
             H * 0.035f, ringCol);
    }
    for (int i = 0; i < 8; ++i) {  // stars far off in the void within it
        const float a = i * 2.4f, d = R * (0.25f + 0.08f * float(i % 5));
        k.L.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, H * 0.006f, H * 0.006f, Rgb{1, 1, 1}, 0.8f);
    }
    const float head = cy - R - H * 0.1f;
    Ball(k.L, cx, head, H * 0.07f, H * 0.08f, robe);  // its veiled head
    Ball(k.L, cx, head + H * 0.015f, H * 0.045f, H * 0.05f, kInk);
    Eyes(k.L, cx, head + H * 0.015f, H * 0.035f, H * 0.01f, 2, k.pal.eye, 0);
    hx = cx;
    hr = H * 0.07f;
    hy = head;
}

// A bird of iron feathers standing side on: a heavy body leaning forward,
// its folded wing a row of overlapping blade-like plates, a tail of iron
// blades fanned behind, a hooked beak, thick clawed legs.
void DrawIronBird(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.45f;
    const Rgb iron = Mix(Hsl(215, 0.08f, 0.5f), k.pal.body, 0.35f), dark = Lighten(iron, -0.35f), edge = Lighten(iron, 0.35f);
    for (int i = 0; i < 4; ++i) {  // the tail's blades fanned behind and down
        const float a = 0.35f + 0.2f * i;
        const float bx = cx + H * 0.2f, by = cy + H * 0.05f, tx = bx + std::cos(a) * H * 0.3f, ty = by + std::sin(a) * H * 0.3f;
        Shape(k.L, {bx, by - H * 0.03f, tx, ty, bx - H * 0.01f, by + H * 0.04f}, i % 2 ? iron : dark);
    }
    for (int side = -1; side <= 1; side += 2) {  // the legs, clawed feet on the ground
        const float lx = cx + side * H * 0.06f;
        Limb(k.L, lx, cy + H * 0.12f, lx - H * 0.02f, k.base - H * 0.02f, H * 0.03f, H * 0.02f, dark);
        for (int t = -1; t <= 1; ++t)
            Limb(k.L, lx - H * 0.02f, k.base - H * 0.02f, lx - H * 0.02f + t * H * 0.05f - H * 0.02f, k.base, H * 0.012f, H * 0.006f,
                 dark);
    }
    Ball(k.L, cx, cy, H * 0.24f, H * 0.16f, iron);  // the body leaning forward
    for (int i = 0; i < 5; ++i) {  // the folded wing's plates, overlapping back to the tail
        const float x = cx - H * 0.1f + i * H * 0.07f, y = cy - H * 0.06f + i * H * 0.02f;
        Shape(k.L, {x, y, x + H * 0.16f, y + H * 0.06f, x + H * 0.02f, y + H * 0.1f}, i % 2 ? dark : iron);
        k.L.Line(x, y, x + H * 0.16f, y + H * 0.06f, std::max(1.0f, H * 0.006f), edge, 0.8f);
    }
    const float nx = cx - H * 0.2f, ny = cy - H * 0.2f;  // the neck and head, forward and up
    Limb(k.L, cx - H * 0.1f, cy - H * 0.05f, nx, ny, H * 0.09f, H * 0.07f, iron);
    Ball(k.L, nx - H * 0.02f, ny - H * 0.04f, H * 0.09f, H * 0.08f, iron);
    Shape(k.L, {nx - H * 0.09f, ny - H * 0.07f, nx - H * 0.24f, ny - H * 0.02f, nx - H * 0.2f, ny + H * 0.06f, nx - H * 0.1f,
                ny + H * 0.01f},
          Hsl(40, 0.4f, 0.45f));  // its hooked beak
    for (int i = 0; i < 3; ++i)  // a crest of iron spikes
        Limb(k.L, nx + H * (0.01f + 0.03f * i), ny - H * 0.1f, nx + H * (0.06f + 0.05f * i), ny - H * (0.2f - 0.02f * i), H * 0.02f,
             H * 0.004f, dark);
    Eyes(k.L, nx - H * 0.05f, ny - H * 0.05f, 0, H * 0.02f, 1, k.pal.eye, 0);
    hx = nx;
    hr = H * 0.08f;
    hy = ny - H * 0.05f;
}

// The machine god that reads the stars: a great armillary sphere of three
// broad rings crossing round a globe with one eye, raised high on three
// long bent legs of brass (its eye above the plates of the row behind),
// stars caught on its rings.
void DrawStarReader(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.64f, R = H * 0.28f;
    const Rgb brass = Mix(kGold, k.pal.body, 0.3f), dark = Lighten(brass, -0.35f), glow = Mix(kGold, Rgb{1, 1, 0.9f}, 0.4f);
    for (int i = -1; i <= 1; ++i)  // the three legs, bent at their knees
        Chain(k.L, {cx + i * H * 0.04f, cy + R * 0.8f, H * 0.035f, cx + i * H * 0.17f, k.base - H * 0.2f, H * 0.03f,
                    cx + i * H * 0.28f, k.base, H * 0.025f},
              dark);
    auto ring = [&](float rx, float ry, float tilt, Rgb col) {
        for (int i = 0; i < 60; ++i) {
            const float a0 = i * 2 * kPi / 60, a1 = (i + 1) * 2 * kPi / 60;
            auto px = [&](float a) { return cx + std::cos(a) * rx * std::cos(tilt) - std::sin(a) * ry * std::sin(tilt); };
            auto py = [&](float a) { return cy + std::cos(a) * rx * std::sin(tilt) + std::sin(a) * ry * std::cos(tilt); };
            Limb(k.L, px(a0), py(a0), px(a1), py(a1), H * 0.03f, H * 0.03f, col);
        }
    };
    ring(R, R * 0.35f, 0.5f, dark);
    ring(R * 0.35f, R, 0.3f, dark);
    Ball(k.L, cx, cy, R * 0.42f, R * 0.42f, Lighten(k.pal.body, -0.1f));  // the globe
    EyeBall(k.L, cx, cy, R * 0.22f, Rgb{0.95f, 0.93f, 0.9f}, k.pal.eye);
    ring(R, R, 0, brass);  // the great ring round it all
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3 + 0.3f;
        Star4(k.L, cx + std::cos(a) * R, cy + std::sin(a) * R, H * 0.05f, H * 0.012f, glow);
    }
    // (a crown sits on the great ring's top)
    hx = cx;
    hr = H * 0.08f;
    hy = cy - R + hr * 0.8f;
}

// The divine bird of dawn in flight, side on: a slender body stretched
// out, a long neck reaching forward, both wings swept high over its back,
// and long tail plumes streaming behind and down.
void DrawDawnBird(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.5f;
    const Rgb body = k.pal.body, plume = Mix(k.pal.accent, kGold, 0.35f), wing = Lighten(body, 0.12f);
    for (int i = 0; i < 3; ++i)  // the tail plumes
        Chain(k.L, {cx + H * 0.15f, cy + H * 0.03f, H * 0.04f, cx + H * (0.32f + 0.02f * i), cy + H * (0.12f + 0.08f * i), H * 0.03f,
                    cx + H * (0.38f + 0.03f * i), cy + H * (0.3f + 0.1f * i), H * 0.02f},
              i % 2 ? plume : Lighten(plume, 0.15f));
    for (int w = 0; w < 2; ++w) {  // the far wing, then the near one, swept up and back
        const float rx = cx + H * (0.02f - 0.04f * w), ry = cy - H * 0.04f;
        const float tx = rx + H * (0.2f - 0.1f * w), ty = ry - H * (0.48f - 0.06f * w);
        Shape(k.L, {rx - H * 0.08f, ry, tx, ty, tx + H * 0.05f, ty + H * 0.08f, rx + H * 0.2f, ry - H * 0.02f}, w ? wing : Lighten(wing, -0.2f));
        for (int f = 1; f < 4; ++f)
            k.L.Line(rx + H * 0.05f * f, ry - H * 0.01f, tx + H * 0.02f * f, ty + H * 0.03f * f, std::max(1.0f, H * 0.006f),
                     Lighten(wing, -0.3f), 0.6f);
    }
    Ball(k.L, cx, cy, H * 0.2f, H * 0.08f, body);  // the body stretched out
    Chain(k.L, {cx - H * 0.15f, cy - H * 0.02f, H * 0.05f, cx - H * 0.27f, cy - H * 0.12f, H * 0.035f, cx - H * 0.33f, cy - H * 0.2f,
                H * 0.03f},
          body);  // the neck
    const float hx0 = cx - H * 0.35f, hy0 = cy - H * 0.22f;
    Ball(k.L, hx0, hy0, H * 0.05f, H * 0.045f, body);
    Shape(k.L, {hx0 - H * 0.04f, hy0 - H * 0.015f, hx0 - H * 0.14f, hy0 + H * 0.01f, hx0 - H * 0.04f, hy0 + H * 0.02f}, kGold);
    Chain(k.L, {hx0 + H * 0.02f, hy0 - H * 0.04f, H * 0.015f, hx0 + H * 0.08f, hy0 - H * 0.1f, H * 0.008f}, plume);  // its crest
    Eyes(k.L, hx0 - H * 0.01f, hy0 - H * 0.01f, 0, H * 0.012f, 1, k.pal.eye, 0);
    hx = hx0;
    hr = H * 0.05f;
    hy = hy0;
}

// A bird of ill omen perched on a dead branch, hunched like a vulture: its
// head on a bare neck over its shoulders, its ragged wings half open and
// drooping over the branch like a cloak, its long tail hanging below it, three eyes in its
// head.
void DrawOmenBird(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.34f;
    const Rgb body = k.pal.body, wing = Lighten(body, -0.15f), wood = Hsl(25, 0.25f, 0.28f);
    Shape(k.L, {cx - H * 0.05f, by, cx + H * 0.05f, by, cx + H * 0.09f, k.base, cx - H * 0.03f, k.base - H * 0.02f},
          Lighten(wing, -0.1f));  // its long tail hanging below the branch
    Chain(k.L, {cx - H * 0.42f, by + H * 0.04f, H * 0.03f, cx, by, H * 0.035f, cx + H * 0.42f, by - H * 0.05f, H * 0.025f}, wood);
    Limb(k.L, cx + H * 0.2f, by, cx + H * 0.3f, k.base, H * 0.03f, H * 0.02f, wood);  // the branch's fork down
    Ball(k.L, cx, by - H * 0.22f, H * 0.12f, H * 0.2f, body);  // the hunched body
    for (int side = -1; side <= 1; side += 2) {  // the drooping wings, held out from the shoulders, ragged at their hem
        std::vector<float> p = {cx + side * H * 0.08f, by - H * 0.4f, cx + side * H * 0.2f, by - H * 0.36f,
                                cx + side * H * 0.4f, by - H * 0.12f};
        for (int i = 0; i <= 6; ++i) {
            const float t = i / 6.f;
            p.insert(p.end(), {cx + side * H * (0.4f - 0.28f * t), by + H * (0.08f + (i % 2 ? -0.05f : 0.02f)) - t * H * 0.12f});
        }
        Shape(k.L, p, side < 0 ? wing : Lighten(wing, -0.08f));
        for (int f = 1; f < 4; ++f)  // its long flight feathers
            k.L.Line(cx + side * H * 0.18f, by - H * 0.34f, cx + side * H * (0.14f + 0.07f * f), by + H * 0.02f,
                     std::max(1.0f, H * 0.006f), Lighten(wing, -0.3f), 0.6f);
    }
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.04f, by - H * 0.04f, cx + side * H * 0.05f, by + H * 0.02f, H * 0.015f, H * 0.012f, kInk);
    const float hy0 = by - H * 0.5f;  // the head on its bare neck
    Limb(k.L, cx, by - H * 0.36f, cx, hy0, H * 0.06f, H * 0.05f, body);
    Ball(k.L, cx, hy0, H * 0.085f, H * 0.075f, Lighten(body, 0.05f));
    Shape(k.L, {cx - H * 0.03f, hy0 + H * 0.02f, cx + H * 0.03f, hy0 + H * 0.02f, cx, hy0 + H * 0.12f}, Hsl(40, 0.3f, 0.35f));
    Eyes(k.L, cx, hy0 - H * 0.01f, H * 0.05f, H * 0.014f, 3, k.pal.eye, 0);
    hx = cx;
    hr = H * 0.07f;
    hy = hy0;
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
                              {-0.04f, 0.3f, 0.025f}, {0.14f, 0.42f, 0.03f}, {-0.16f, 0.5f, 0.025f}};
    for (const auto& e : eyes) {
        Ball(k.L, cx + e[0] * H, k.base - e[1] * H, e[2] * H, e[2] * H, Rgb{0.95f, 0.93f, 0.88f});
        Ball(k.L, cx + e[0] * H, k.base - e[1] * H, e[2] * H * 0.5f, e[2] * H * 0.5f, k.pal.eye);
        NoteFeature(k.L, cx + e[0] * H, k.base - e[1] * H, e[2] * H * 0.5f, e[2] * H * 0.5f);
    }
    k.L.Ellipse(cx + H * 0.16f, k.base - H * 0.06f, H * 0.05f, H * 0.015f, kInk, 1);  // a mouth
    NoteFeature(k.L, cx + H * 0.16f, k.base - H * 0.06f, H * 0.05f, H * 0.015f);
    hx = cx, hy = k.base - H * 0.3f, hr = H * 0.12f;
}

}  // namespace

void DrawSmall(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case SWELLING_SEED: DrawSwellingSeed(k, hx, hy, hr); break;
    case LUCKY_CHARM: DrawLuckyCharm(k, hx, hy, hr); break;
    case INFINITE_EYE: DrawInfiniteEye(k, hx, hy, hr); break;
    case GUARD_LAMP: DrawGuardLamp(k, hx, hy, hr); break;
    case STARDUST: DrawStardust(k, hx, hy, hr); break;
    case JESTER_MASK: DrawJesterMask(k, hx, hy, hr); break;
    case HOLLOW_MASK: DrawHollowMask(k, hx, hy, hr); break;
    case EYE_MOTH:
    case GLOW_MOTH:
    case GHOST_MOTH: DrawMoth(k, plan, hx, hy, hr); break;
    case STALK_EYE: DrawStalkEye(k, hx, hy, hr); break;
    case CUT_JEWEL: DrawCutJewel(k, hx, hy, hr); break;
    case ONI_FIRE: DrawOniFire(k, hx, hy, hr); break;
    case SNOW_FIRE: DrawSnowFire(k, hx, hy, hr); break;
    case CRIMSON_ABERRATION: DrawCrimsonAberration(k, hx, hy, hr); break;
    case BLUE_BLACK_ABERRATION: DrawBlueBlackAberration(k, hx, hy, hr); break;
    case PAPER_LANTERN: DrawPaperLantern(k, hx, hy, hr); break;
    case FLUFF_BIRD: DrawFluffBird(k, hx, hy, hr); break;
    case JUDGMENT_GOD: DrawJudgmentGod(k, hx, hy, hr); break;
    case VOID_ANGEL: DrawVoidAngel(k, hx, hy, hr); break;
    case IRON_BIRD: DrawIronBird(k, hx, hy, hr); break;
    case STAR_READER: DrawStarReader(k, hx, hy, hr); break;
    case DAWN_BIRD: DrawDawnBird(k, hx, hy, hr); break;
    case OMEN_BIRD: DrawOmenBird(k, hx, hy, hr); break;
    case WRITHING_CHAOS: DrawWrithingChaos(k, hx, hy, hr); break;
    default: DrawPlatinumAberration(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
