// The map's own pictures: the symbols that stand on a floor's cells (stairs,
// chests, battles, rocks, blocks, keys, seals, warps ...), the floor's ground
// (rock, walkable ground and the decorations on the rock), and the arcs of the
// recruit banner.
//
// A symbol is drawn at scale 1 (the hole's marker at 0.8) over the dungeon's
// ground: every shape carries a dark edge so that it reads over light and dark
// floors alike, and the things that stand on a cell keep their foot at the
// picture's bottom.
#include <algorithm>
#include <cmath>

#include "picture_kit.h"

namespace contentgen {
namespace pictures {

namespace {

const Rgb kInk{0.05f, 0.05f, 0.09f};

Rgb Hex(unsigned v) { return Rgb{((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f}; }

float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Rgb Clamped(Rgb c) { return Rgb{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)}; }

// A colour of the same hue brought to the luma `target`.
Rgb AtLuma(Rgb c, float target) {
    float l = std::max(0.02f, Luma(c));
    Rgb out = Clamped(c * (target / l));
    // What clamping took away comes back as white or black.
    float miss = target - Luma(out);
    return Clamped(miss > 0 ? Mix(out, Rgb{1, 1, 1}, miss / std::max(0.05f, 1 - Luma(out))) : out);
}

// Filled polygon with a dark edge of about 1.5 px outside it.
void Shape(Canvas& c, const std::vector<float>& p, Rgb fill, float edge = 3.0f, float alpha = 1.0f) {
    size_t n = p.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        c.Line(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1], edge, kInk, 0.9f * alpha);
    }
    c.FillPolygon(p, fill, alpha);
}

void EdgedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb fill, float alpha = 1.0f) {
    c.Ellipse(cx, cy, rx + 1.5f, ry + 1.5f, kInk, 0.9f * alpha);
    c.Ellipse(cx, cy, rx, ry, fill, alpha);
}

// A stroke with a dark edge under it.
void Stroke(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgb col) {
    c.Line(x0, y0, x1, y1, width + 3, kInk, 0.9f);
    c.Line(x0, y0, x1, y1, width, col, 1);
}

// An elliptic ring (or arc from a0 to a1 radians) of the given width.
void Ring(Canvas& c, float cx, float cy, float rx, float ry, float width, Rgb col, float a0 = 0,
          float a1 = 2 * kPi, bool edged = true) {
    const int steps = 48;
    for (int pass = edged ? 0 : 1; pass < 2; ++pass)
        for (int i = 0; i < steps; ++i) {
            float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
            c.Line(cx + rx * std::cos(t0), cy + ry * std::sin(t0), cx + rx * std::cos(t1), cy + ry * std::sin(t1),
                   pass == 0 ? width + 3 : width, pass == 0 ? kInk : col, pass == 0 ? 0.9f : 1.0f);
        }
}

// A soft shadow on the ground under a standing thing.
void FootShadow(Canvas& c, float cx, float cy, float rx, float ry) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d = dx * dx + dy * dy;
            if (d < 1) c.Blend(x, y, Rgb{0, 0, 0}, 0.45f * (1 - d));
        }
}

void Sparkle4(Canvas& c, float x, float y, float s, Rgb col) {
    c.FillPolygon({x, y - s, x + s * 0.28f, y - s * 0.28f, x + s, y, x + s * 0.28f, y + s * 0.28f, x, y + s,
                   x - s * 0.28f, y + s * 0.28f, x - s, y, x - s * 0.28f, y - s * 0.28f},
                  col, 1);
}

// --------------------------------------------------------------- symbols

// Stairs seen from above: treads narrowing away from the viewer, with a bold
// arrow up (the way up) or down (the way down, treads sinking into the dark).
void Stairs(Canvas& c, bool up) {
    float w = c.W(), h = c.H(), cx = w / 2;
    Rgb stone = Hex(0xb8b4a8), dark = Hex(0x2a2630);
    // The stairwell: a dark iso opening.
    Shape(c, {cx, h * 0.30f, w * 0.92f, h * 0.62f, cx, h * 0.94f, w * 0.08f, h * 0.62f}, up ? Hex(0x6a665e) : dark);
    for (int i = 0; i < 4; ++i) {
        float y = h * (0.80f - 0.13f * i);
        float half = w * (0.36f - 0.05f * i);
        Rgb col = up ? Lighten(stone, 0.08f * i - 0.1f) : Lighten(stone, -0.18f * (3 - i) - 0.05f);
        Shape(c, {cx - half, y - h * 0.05f, cx + half, y - h * 0.05f, cx + half + 3, y + h * 0.04f, cx - half - 3,
                  y + h * 0.04f},
              col, 2.0f);
    }
    // The arrow.
    Rgb arrow = up ? Hex(0x8ff0b0) : Hex(0xffb25a);
    float top = h * 0.08f, bottom = h * 0.62f, mid = h * 0.32f;
    if (up)
        Shape(c, {cx, top, cx + w * 0.24f, mid, cx + w * 0.09f, mid, cx + w * 0.09f, bottom, cx - w * 0.09f, bottom,
                  cx - w * 0.09f, mid, cx - w * 0.24f, mid},
              arrow);
    else
        Shape(c, {cx, bottom + h * 0.06f, cx + w * 0.24f, bottom - h * 0.2f, cx + w * 0.09f, bottom - h * 0.2f,
                  cx + w * 0.09f, top, cx - w * 0.09f, top, cx - w * 0.09f, bottom - h * 0.2f, cx - w * 0.24f,
                  bottom - h * 0.2f},
              arrow);
}

// A chest in three-quarter view. kind 0 a plain chest, 1 locked (iron bands,
// a chain and a big padlock), 2-5 a sealed treasure of that rank (a paper seal
// across it, the body in the rank's colour, jade, silver, gold or violet, and
// as many stars above it).
void Chest(Canvas& c, int kind) {
    float s = c.W() / 56.f;
    auto P = [&](std::vector<float> v) {
        for (float& q : v) q *= s;
        return v;
    };
    Rgb wood = Hex(0x8a5a2b), lid = Hex(0xa8743c), band = kGold;
    if (kind == 1) band = Hex(0x9aa2b4), wood = Hex(0x6e4626), lid = Hex(0x87582f);
    static const unsigned kRank[] = {0, 0, 0x4cb87a, 0xc8d0dc, 0xf0c640, 0xb07cff};
    if (kind >= 2) {
        Rgb metal = Hex(kRank[std::min(kind, 5)]);
        wood = Lighten(metal, -0.35f), lid = Lighten(metal, -0.12f), band = Lighten(metal, 0.35f);
    }
    FootShadow(c, 28 * s, 49 * s, 22 * s, 5 * s);
    Shape(c, P({9, 27, 47, 27, 47, 48, 9, 48}), wood);
    Shape(c, P({9, 27, 11, 17, 20, 12, 36, 12, 45, 17, 47, 27}), lid);
    c.FillPolygon(P({11, 17, 20, 12, 36, 12, 45, 17, 44, 19, 12, 19}), Lighten(lid, 0.25f), 0.8f);
    for (float bx : {15.f, 37.f}) {
        c.FillPolygon(P({bx, 13.5f, bx + 4, 12.5f, bx + 4, 48, bx, 48}), band, 1);
        c.Line(bx * s, 13 * s, bx * s, 48 * s, 1.0f, kInk, 0.6f);
        c.Line((bx + 4) * s, 13 * s, (bx + 4) * s, 48 * s, 1.0f, kInk, 0.6f);
    }
    c.Line(9 * s, 27 * s, 47 * s, 27 * s, 2.5f * s, band, 1);
    c.Line(9 * s, 28.5f * s, 47 * s, 28.5f * s, 1.0f, kInk, 0.7f);
    if (kind == 0) {
        Shape(c, P({25, 25, 31, 25, 31, 34, 25, 34}), kGold, 2.0f);
        c.Ellipse(28 * s, 28.5f * s, 1.3f * s, 1.5f * s, kInk, 1);
        c.Line(28 * s, 29 * s, 28 * s, 32 * s, 1.2f * s, kInk, 1);
    } else if (kind == 1) {
        // A chain across the lid and a padlock hanging on it.
        Rgb steel = Hex(0xc8ccd6);
        for (int i = 0; i < 6; ++i) {
            float t = i / 5.f;
            Ring(c, (11 + 34 * t) * s, (15 + 16 * t) * s, 2.4f * s, 1.6f * s, 1.3f * s, steel);
            Ring(c, (45 - 34 * t) * s, (15 + 16 * t) * s, 2.4f * s, 1.6f * s, 1.3f * s, steel);
        }
        Ring(c, 28 * s, 28 * s, 6.5f * s, 7.5f * s, 3.0f * s, steel, kPi, 2 * kPi);
        c.Line(21.5f * s, 28 * s, 21.5f * s, 31 * s, 3.0f * s, steel, 1);
        c.Line(34.5f * s, 28 * s, 34.5f * s, 31 * s, 3.0f * s, steel, 1);
        Shape(c, P({18, 30, 38, 30, 38, 46, 18, 46}), Hex(0xf2c94c));
        c.FillPolygon(P({18, 30, 38, 30, 38, 33, 18, 33}), Hex(0xfff0b0), 0.9f);
        c.Ellipse(28 * s, 37 * s, 2.2f * s, 2.2f * s, kInk, 1);
        c.FillPolygon(P({27, 38, 29, 38, 29.8f, 43, 26.2f, 43}), kInk, 1);
    } else {
        // The paper seal: a white strip down the front with a red stamp.
        Shape(c, P({25, 11, 31, 11, 31, 49, 25, 49}), Hex(0xf4f1ea), 2.0f);
        EdgedEllipse(c, 28 * s, 33 * s, 6 * s, 6 * s, Hex(0xd83a3a));
        Ring(c, 28 * s, 33 * s, 3.6f * s, 3.6f * s, 1.2f * s, Hex(0xffd0c0), 0, 2 * kPi, false);
        for (int i = 0; i < kind; ++i) {
            float x = 28 + (i - (kind - 1) / 2.f) * 9;
            Sparkle4(c, x * s, 5.5f * s, 4.8f * s, kInk);
            Sparkle4(c, x * s, 5.5f * s, 3.6f * s, Hex(0xfff4b0));
        }
    }
}

// Two crossed swords; right of them a dark tag where the map writes the
// battle's challenge level (or its marks) in small digits.
void Blades(Canvas& c) {
    float h = c.H(), cx = c.W() / 2.f, cy = h / 2;
    Rgb steel = Hex(0xe6eaf2), hilt = kGold, grip = Hex(0x7a3b22);
    for (int side = -1; side <= 1; side += 2) {
        // Hilt at the bottom, tip at the top, crossing the other blade.
        float hx = cx - side * 17, hy = cy + 20, tx = cx + side * 17, ty = cy - 22;
        float dx = tx - hx, dy = ty - hy, len = std::sqrt(dx * dx + dy * dy);
        float ux = dx / len, uy = dy / len, px = -uy, py = ux;
        float gx = hx + ux * 9, gy = hy + uy * 9;  // guard
        Shape(c, {gx + px * 3, gy + py * 3, tx - ux * 4 + px * 2.2f, ty - uy * 4 + py * 2.2f, tx, ty,
                  tx - ux * 4 - px * 2.2f, ty - uy * 4 - py * 2.2f, gx - px * 3, gy - py * 3},
              steel, 2.5f);
        c.Line(gx, gy, tx - ux * 5, ty - uy * 5, 1.0f, Hex(0x8890a0), 0.9f);
        Stroke(c, hx, hy, gx, gy, 3.2f, grip);
        Stroke(c, gx + px * 7, gy + py * 7, gx - px * 7, gy - py * 7, 3.0f, hilt);
        EdgedEllipse(c, hx, hy, 2.6f, 2.6f, hilt);
    }
    // The tag, from 2 above the centre to 20 below: framed round the first
    // digit of the small sheet (a level of one digit fills it), then open
    // to the right and fading, under the second and third digits of longer
    // levels and the three marks of the special battles.
    float x0 = cx + 13, x1 = std::min(float(c.W()) - 1, cx + 53), y0 = cy - 2, y1 = std::min(h - 1, cy + 20);
    const float frameEnd = cx + 31, fadeEnd = x1;
    for (int y = int(y0) - 1; y <= int(y1) + 1; ++y)
        for (int x = int(x0) - 1; x <= int(x1) + 1; ++x) {
            float d = RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, 5);
            float cov = Clamp01(0.5f - d);
            if (cov <= 0) continue;
            const float open = Clamp01((x + 0.5f - frameEnd) / (fadeEnd - frameEnd));
            const float rim = d > -1.5f ? 1 - Smooth(0.0f, 0.15f, open) : 0.f;
            const Rgb fill = Mix(kIndigoDeep, kIndigo, (y - y0) / (y1 - y0));
            c.Blend(x, y, Mix(fill, kGold, rim), cov * (0.95f - 0.65f * open * (1 - rim)));
        }
}

// A warp: a swirl of light turning into a dark centre, seen at the tilt.
void Warp(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2, cy = h * 0.55f;
    EdgedEllipse(c, cx, cy, w * 0.44f, h * 0.3f, Hex(0x1a1440));
    for (int arm = 0; arm < 3; ++arm) {
        float prevX = cx, prevY = cy;
        for (int i = 1; i <= 24; ++i) {
            float t = i / 24.f, a = arm * 2 * kPi / 3 + t * 3.6f;
            float x = cx + std::cos(a) * w * 0.42f * t, y = cy + std::sin(a) * h * 0.28f * t;
            c.Line(prevX, prevY, x, y, 1.5f + 3.0f * t, Mix(Hex(0xffffff), Hex(0x9fe3ff), t), 1);
            prevX = x, prevY = y;
        }
    }
    for (int arm = 0; arm < 3; ++arm) {
        float prevX = cx, prevY = cy;
        for (int i = 1; i <= 24; ++i) {
            float t = i / 24.f, a = arm * 2 * kPi / 3 + kPi / 3 + t * 3.6f;
            float x = cx + std::cos(a) * w * 0.36f * t, y = cy + std::sin(a) * h * 0.24f * t;
            c.Line(prevX, prevY, x, y, 1.0f + 1.5f * t, Hex(0xc08cff), 0.9f);
            prevX = x, prevY = y;
        }
    }
    c.Ellipse(cx, cy, 3.5f, 2.5f, Hex(0xffffff), 1);
}

// A wall of ice standing on the cell (cyan), or a cluster of purple ice
// shards.
void Ice(Canvas& c, bool purple) {
    float w = c.W(), h = c.H();
    FootShadow(c, w / 2, h * 0.9f, w * 0.42f, h * 0.08f);
    if (!purple) {
        Rgb face = Hex(0xc4f0ff), side = Hex(0x78c4e6), top = Hex(0xeafaff);
        Shape(c, {w * 0.08f, h * 0.88f, w * 0.08f, h * 0.36f, w * 0.22f, h * 0.2f, w * 0.34f, h * 0.3f, w * 0.46f, h * 0.1f,
                  w * 0.6f, h * 0.26f, w * 0.72f, h * 0.16f, w * 0.92f, h * 0.34f, w * 0.92f, h * 0.78f, w * 0.6f,
                  h * 0.96f},
              face, 3.0f, 0.95f);
        c.FillPolygon({w * 0.6f, h * 0.26f, w * 0.72f, h * 0.16f, w * 0.92f, h * 0.34f, w * 0.92f, h * 0.78f, w * 0.6f,
                       h * 0.96f},
                      side, 0.95f);
        c.FillPolygon({w * 0.22f, h * 0.2f, w * 0.34f, h * 0.3f, w * 0.46f, h * 0.1f, w * 0.6f, h * 0.26f, w * 0.5f,
                       h * 0.34f, w * 0.2f, h * 0.32f},
                      top, 0.9f);
        for (float x : {0.2f, 0.33f, 0.45f})
            c.Line(w * x, h * 0.45f, w * (x + 0.08f), h * 0.72f, 1.6f, Hex(0xffffff), 0.85f);
        c.Line(w * 0.6f, h * 0.27f, w * 0.6f, h * 0.95f, 1.2f, Hex(0x3a7aa0), 0.8f);
    } else {
        Rgb light = Hex(0xd4b4ff), mid = Hex(0x9b6cf0), dark = Hex(0x5a2ca8);
        struct Shard { float x, top, half; };
        const Shard shards[] = {{0.28f, 0.22f, 0.12f}, {0.72f, 0.3f, 0.12f}, {0.5f, 0.04f, 0.15f}, {0.38f, 0.5f, 0.1f},
                                {0.64f, 0.52f, 0.1f}};
        for (const Shard& s : shards) {
            float x = w * s.x, t = h * s.top, hw = w * s.half, b = h * 0.9f;
            Shape(c, {x, t, x + hw, t + hw * 1.4f, x + hw * 0.8f, b, x - hw * 0.8f, b, x - hw, t + hw * 1.4f}, mid, 3.0f,
                  0.95f);
            c.FillPolygon({x, t, x + hw, t + hw * 1.4f, x + hw * 0.8f, b, x, b}, dark, 0.9f);
            c.FillPolygon({x, t, x - hw, t + hw * 1.4f, x - hw * 0.4f, t + hw * 1.9f}, light, 0.95f);
        }
    }
}

// A grey boulder with cracks.
void Boulder(Canvas& c) {
    float w = c.W(), h = c.H();
    FootShadow(c, w / 2, h * 0.9f, w * 0.44f, h * 0.09f);
    Rgb rock = Hex(0x8c8a86);
    std::vector<float> p = {w * 0.1f, h * 0.82f, w * 0.06f, h * 0.58f, w * 0.16f, h * 0.34f, w * 0.36f, h * 0.18f,
                            w * 0.6f,  h * 0.16f, w * 0.82f, h * 0.3f,  w * 0.94f, h * 0.56f, w * 0.88f, h * 0.84f,
                            w * 0.6f,  h * 0.94f, w * 0.3f,  h * 0.94f};
    Shape(c, p, rock);
    c.Ellipse(w * 0.4f, h * 0.36f, w * 0.24f, h * 0.14f, Hex(0xb8b6b0), 0.8f);
    c.Ellipse(w * 0.36f, h * 0.32f, w * 0.1f, h * 0.06f, Hex(0xd4d2cc), 0.7f);
    c.FillPolygon({w * 0.94f, h * 0.56f, w * 0.88f, h * 0.84f, w * 0.6f, h * 0.94f, w * 0.3f, h * 0.94f, w * 0.5f,
                   h * 0.8f, w * 0.78f, h * 0.62f},
                  Hex(0x5a5854), 0.85f);
    Rgb crack = Hex(0x3a3834);
    c.Line(w * 0.56f, h * 0.18f, w * 0.5f, h * 0.4f, 1.6f, crack, 0.9f);
    c.Line(w * 0.5f, h * 0.4f, w * 0.6f, h * 0.56f, 1.6f, crack, 0.9f);
    c.Line(w * 0.5f, h * 0.4f, w * 0.34f, h * 0.52f, 1.3f, crack, 0.9f);
    c.Line(w * 0.2f, h * 0.66f, w * 0.32f, h * 0.76f, 1.3f, crack, 0.8f);
}

// A tangle of thorny vines across the cell.
void Thicket(Canvas& c) {
    float w = c.W(), h = c.H();
    FootShadow(c, w / 2, h * 0.86f, w * 0.46f, h * 0.1f);
    Rgb vine = Hex(0x4f7a2a), bark = Hex(0x5e4426), leaf = Hex(0x7cc44a);
    Rng rng(HashText("thicket"));
    for (int i = 0; i < 9; ++i) {
        float x0 = w * float(rng.Range(0.02, 0.4)), x1 = w * float(rng.Range(0.6, 0.98));
        if (i % 2) std::swap(x0, x1);
        float y0 = h * float(rng.Range(0.7, 0.92)), y1 = h * float(rng.Range(0.7, 0.92));
        float peak = h * float(rng.Range(-0.25, 0.25));
        float px = x0, py = y0;
        for (int k = 1; k <= 12; ++k) {
            float t = k / 12.f;
            float x = x0 + (x1 - x0) * t, y = (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * peak + t * t * y1;
            c.Line(px, py, x, y, 6.5f, kInk, 0.85f);
            c.Line(px, py, x, y, 4.0f, i % 2 == 0 ? bark : vine, 1);
            if (k % 2 == 0) Shape(c, {x - 2.0f, y - 1, x + 2.0f, y - 1, x + 1, y - 7.0f}, Hex(0xf0e4b8), 1.6f);
            if (k % 5 == 2) {
                EdgedEllipse(c, x + 3, y - 2, 4.2f, 2.4f, leaf);
            }
            px = x, py = y;
        }
    }
}

// A standing seal: a stone tablet with a glowing red sigil and paper tags.
void Seal(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2;
    FootShadow(c, cx, h * 0.92f, w * 0.36f, h * 0.07f);
    Shape(c, {w * 0.2f, h * 0.94f, w * 0.2f, h * 0.22f, cx, h * 0.06f, w * 0.8f, h * 0.22f, w * 0.8f, h * 0.94f},
          Hex(0x4a4458));
    c.FillPolygon({w * 0.2f, h * 0.22f, cx, h * 0.06f, cx, h * 0.94f, w * 0.2f, h * 0.94f}, Hex(0x5e5870), 0.9f);
    float sy = h * 0.5f, r = w * 0.2f;
    Ring(c, cx, sy, r, r, 2.6f, Hex(0xff5a4a), 0, 2 * kPi, false);
    for (int i = 0; i < 5; ++i) {
        float a0 = -kPi / 2 + i * 4 * kPi / 5, a1 = -kPi / 2 + (i + 1) * 4 * kPi / 5;
        c.Line(cx + r * std::cos(a0), sy + r * std::sin(a0), cx + r * std::cos(a1), sy + r * std::sin(a1), 2.0f,
               Hex(0xffa090), 1);
    }
    for (float x : {0.26f, 0.66f})
        Shape(c, {w * x, h * 0.7f, w * (x + 0.08f), h * 0.7f, w * (x + 0.08f), h * 0.92f, w * x, h * 0.92f},
              Hex(0xf4f1ea), 1.6f);
}

// A stone block of the push puzzles, an iso cube with a square cut on top.
void Block(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2;
    float t = h * 0.06f, m = h * 0.34f, b = h * 0.94f, e = h * 0.62f;
    Shape(c, {cx, t, w * 0.96f, (t + m) / 2 + h * 0.02f, cx, m + h * 0.08f, w * 0.04f, (t + m) / 2 + h * 0.02f},
          Hex(0xc8bea8));
    Shape(c, {w * 0.04f, (t + m) / 2 + h * 0.02f, cx, m + h * 0.08f, cx, b, w * 0.04f, e + h * 0.1f}, Hex(0x948a76));
    Shape(c, {cx, m + h * 0.08f, w * 0.96f, (t + m) / 2 + h * 0.02f, w * 0.96f, e + h * 0.1f, cx, b}, Hex(0x665e50));
    float my = (t + m + h * 0.08f) / 2;
    c.FillPolygon({cx, my - h * 0.1f, cx + w * 0.22f, my, cx, my + h * 0.1f, cx - w * 0.22f, my}, Hex(0xa89e88), 1);
    c.Line(cx, my - h * 0.1f, cx + w * 0.22f, my, 1.2f, Hex(0x6a624f), 1);
    c.Line(cx, my - h * 0.1f, cx - w * 0.22f, my, 1.2f, Hex(0x6a624f), 1);
}

// An arrow tile: a flat tile with a chevron pointing along the slide. The
// directions in screen terms: up the upper right, right the lower right, down
// the lower left, left the upper left.
void ArrowTile(Canvas& c, const std::string& dir) {
    float w = c.W(), h = c.H(), cx = w / 2, cy = h / 2;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float u = std::fabs(x + 0.5f - cx) / (w / 2), v = std::fabs(y + 0.5f - cy) / (h / 2);
            float d = u + v;
            float cov = Clamp01((0.96f - d) * h / 2 + 0.5f);
            if (cov <= 0) continue;
            Rgb col = d > 0.84f ? Hex(0x9fe3ff) : Mix(Hex(0x1c5a78), Hex(0x0e2c40), d);
            c.Blend(x, y, col, cov * (d > 0.84f ? 0.95f : 0.8f));
        }
    float ux = 2, uy = -1;
    if (dir == "right") uy = 1;
    else if (dir == "down") ux = -2, uy = 1;
    else if (dir == "left") ux = -2;
    float len = std::sqrt(ux * ux + uy * uy);
    ux /= len, uy /= len;
    float vx = ux, vy = -uy;  // the other iso axis
    float s = w * 0.2f;
    for (int k = 0; k < 2; ++k) {
        float ox = cx + ux * s * (k * 1.0f - 0.7f), oy = cy + uy * s * (k * 1.0f - 0.7f);
        std::vector<float> chevron = {ox + ux * s * 0.9f,          oy + uy * s * 0.9f,
                                      ox - vx * s * 0.9f,          oy - vy * s * 0.9f,
                                      ox - vx * s * 0.9f - ux * s * 0.45f, oy - vy * s * 0.9f - uy * s * 0.45f,
                                      ox + ux * s * 0.4f,          oy + uy * s * 0.4f,
                                      ox + vx * s * 0.9f - ux * s * 0.45f, oy + vy * s * 0.9f - uy * s * 0.45f,
                                      ox + vx * s * 0.9f,          oy + vy * s * 0.9f};
        Shape(c, chevron, k == 1 ? Hex(0xffffff) : Hex(0xbff0ff), 2.5f);
    }
}

// The marker over the ring tower of a hole or a lift: a four-pointed star.
void Beacon(Canvas& c) {
    float w = c.W(), h = c.H();
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            c.Blend(x, y, Hex(0xff70d8), 0.6f * std::exp(-(dx * dx + dy * dy) * 6));
        }
    Sparkle4(c, w / 2, h / 2, w * 0.48f, kInk);
    Sparkle4(c, w / 2, h / 2, w * 0.44f, Hex(0xff9ae6));
    Sparkle4(c, w / 2, h / 2, w * 0.26f, Hex(0xffffff));
}

// The floating marker over a switch or a seal of a colour: a pale gem (the
// map tints it with the colour).
void Gem(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2;
    Shape(c, {cx, h * 0.96f, w * 0.06f, h * 0.34f, w * 0.3f, h * 0.08f, w * 0.7f, h * 0.08f, w * 0.94f, h * 0.34f},
          Hex(0xe8e8f4), 2.4f);
    c.FillPolygon({cx, h * 0.96f, w * 0.94f, h * 0.34f, w * 0.7f, h * 0.08f, cx, h * 0.34f}, Hex(0xb8b8cc), 1);
    c.FillPolygon({w * 0.3f, h * 0.08f, w * 0.7f, h * 0.08f, cx, h * 0.34f}, Hex(0xffffff), 1);
}

// The plate of a switch or a coloured seal, flat on the ground: a pale rune
// disc (the map tints it with the colour).
void Plate(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2, cy = h / 2;
    EdgedEllipse(c, cx, cy, w * 0.46f, h * 0.42f, Hex(0xc8c8d4));
    c.Ellipse(cx, cy - h * 0.04f, w * 0.42f, h * 0.34f, Hex(0xe4e4ee), 1);
    Ring(c, cx, cy, w * 0.3f, h * 0.26f, 1.6f, Hex(0x707088), 0, 2 * kPi, false);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        c.Ellipse(cx + std::cos(a) * w * 0.38f, cy + std::sin(a) * h * 0.32f, 1.4f, 1.0f, Hex(0x707088), 1);
    }
    c.Ellipse(cx, cy, w * 0.08f, h * 0.1f, Hex(0x707088), 1);
}

// A key whose bow is two loops (it never wears out).
void Key(Canvas& c) {
    float w = c.W(), h = c.H();
    Rgb gold = Hex(0xf2c94c);
    float bx = w * 0.3f, by = h * 0.34f, ex = w * 0.8f, ey = h * 0.78f;
    Stroke(c, bx + 6, by + 5, ex, ey, 4.5f, gold);
    float ux = (ex - bx) / std::hypot(ex - bx, ey - by), uy = (ey - by) / std::hypot(ex - bx, ey - by);
    for (float t : {0.0f, 9.0f}) {
        float tx = ex - ux * (4 + t), ty = ey - uy * (4 + t);
        Stroke(c, tx, ty, tx + uy * 9, ty - ux * 9, 3.5f, gold);
    }
    Ring(c, bx - 5, by - 5, 7, 7, 4.0f, gold, 0, 2 * kPi);
    Ring(c, bx + 6, by + 5, 7, 7, 4.0f, gold, 0, 2 * kPi);
    Ring(c, bx - 5, by - 5, 7, 7, 4.0f, gold, 0, 2 * kPi, false);
    c.Ellipse(bx - 7, by - 8, 2, 1.5f, Hex(0xfff4c0), 1);
}

// A charm: a small cloth pouch with a gold knot and a paper label.
void Charm(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2;
    Shape(c, {w * 0.3f, h * 0.9f, w * 0.3f, h * 0.3f, w * 0.36f, h * 0.2f, w * 0.64f, h * 0.2f, w * 0.7f, h * 0.3f,
              w * 0.7f, h * 0.9f},
          Hex(0xd8403c));
    c.FillPolygon({w * 0.3f, h * 0.3f, w * 0.36f, h * 0.2f, w * 0.64f, h * 0.2f, w * 0.7f, h * 0.3f}, Hex(0xf07060), 1);
    Shape(c, {w * 0.42f, h * 0.42f, w * 0.58f, h * 0.42f, w * 0.58f, h * 0.78f, w * 0.42f, h * 0.78f}, Hex(0xf4f1ea), 2);
    c.Line(cx, h * 0.48f, cx, h * 0.72f, 1.8f, Hex(0x302020), 1);
    c.Line(cx - 3, h * 0.55f, cx + 3, h * 0.55f, 1.5f, Hex(0x302020), 1);
    Ring(c, cx, h * 0.14f, w * 0.08f, h * 0.07f, 2.5f, kGold);
    Stroke(c, cx - 2, h * 0.2f, cx - 7, h * 0.34f, 2.0f, kGold);
    Stroke(c, cx + 2, h * 0.2f, cx + 7, h * 0.34f, 2.0f, kGold);
}

// A remnant: a glowing shard. With `altar` it floats over a stone altar,
// where the remnants are offered.
void Remnant(Canvas& c, bool altar) {
    float w = c.W(), h = c.H(), cx = w / 2;
    float top = altar ? h * 0.04f : h * 0.08f, bottom = altar ? h * 0.5f : h * 0.92f, half = altar ? w * 0.13f : w * 0.2f;
    if (altar) {
        FootShadow(c, cx, h * 0.92f, w * 0.42f, h * 0.07f);
        Shape(c, {w * 0.2f, h * 0.94f, w * 0.28f, h * 0.7f, w * 0.72f, h * 0.7f, w * 0.8f, h * 0.94f}, Hex(0x8a8478));
        EdgedEllipse(c, cx, h * 0.66f, w * 0.38f, h * 0.09f, Hex(0xb4ae9e));
        c.Ellipse(cx, h * 0.65f, w * 0.28f, h * 0.05f, Hex(0x6a6458), 1);
    }
    float gy = (top + bottom) / 2;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = (x + 0.5f - cx) / (w * 0.45f), dy = (y + 0.5f - gy) / ((bottom - top) * 0.6f);
            c.Blend(x, y, Hex(0x9fe3ff), 0.45f * std::exp(-(dx * dx + dy * dy) * 3));
        }
    Shape(c, {cx, top, cx + half, top + (bottom - top) * 0.4f, cx + half * 0.3f, bottom, cx - half * 0.5f,
              top + (bottom - top) * 0.75f, cx - half * 0.9f, top + (bottom - top) * 0.3f},
          Hex(0x7ad0ff));
    c.FillPolygon({cx, top, cx - half * 0.9f, top + (bottom - top) * 0.3f, cx - half * 0.5f, top + (bottom - top) * 0.75f,
                   cx, top + (bottom - top) * 0.45f},
                  Hex(0xe0f8ff), 1);
}

// A stone lantern with a warm light, where light is offered.
void Lantern(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2;
    Rgb stone = Hex(0x9c9688);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = (x + 0.5f - cx) / (w * 0.5f), dy = (y + 0.5f - h * 0.42f) / (h * 0.3f);
            c.Blend(x, y, Hex(0xffd070), 0.5f * std::exp(-(dx * dx + dy * dy) * 2.5f));
        }
    Shape(c, {w * 0.26f, h * 0.96f, w * 0.3f, h * 0.86f, w * 0.7f, h * 0.86f, w * 0.74f, h * 0.96f}, stone);
    Shape(c, {w * 0.42f, h * 0.86f, w * 0.42f, h * 0.6f, w * 0.58f, h * 0.6f, w * 0.58f, h * 0.86f}, stone);
    Shape(c, {w * 0.28f, h * 0.6f, w * 0.28f, h * 0.3f, w * 0.72f, h * 0.3f, w * 0.72f, h * 0.6f}, stone);
    Shape(c, {w * 0.38f, h * 0.56f, w * 0.38f, h * 0.34f, w * 0.62f, h * 0.34f, w * 0.62f, h * 0.56f}, Hex(0xffd866), 2);
    c.Ellipse(cx, h * 0.47f, w * 0.06f, h * 0.07f, Hex(0xffffff), 1);
    Shape(c, {w * 0.12f, h * 0.3f, cx, h * 0.08f, w * 0.88f, h * 0.3f}, Lighten(stone, -0.15f));
    EdgedEllipse(c, cx, h * 0.07f, w * 0.06f, h * 0.04f, stone);
}

}  // namespace

// The spark that turns round a roaming enemy's emblem (drawn small, about a
// fifth of its size): a bold four-pointed star, gold round a white heart,
// with a dark edge so it stands out on light ground too.
void Star(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2, cy = h / 2, s = std::min(w, h) * 0.46f;
    const float edge = std::min(w, h) * 0.07f;
    Sparkle4(c, cx, cy, s + edge, kInk);
    Sparkle4(c, cx, cy, s, Hex(0xffd27a));
    Sparkle4(c, cx, cy, s * 0.62f, Hex(0xfff6dc));
    c.Ellipse(cx, cy, s * 0.2f, s * 0.2f, Hex(0xffffff), 1);
}

// The glow over a switch's plate and the tiers stacked above a seal: a pale
// ring of light lying flat on the ground (the map tints it), brightest at
// its band and lit inside, with a dark edge outside it and a dark line
// inside the band.
void LightRing(Canvas& c) {
    float w = c.W(), h = c.H(), cx = w / 2, cy = h / 2;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float dx = (x + 0.5f - cx) / (w * 0.44f), dy = (y + 0.5f - cy) / (h * 0.4f);
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.12f) continue;
            if (d > 1.0f) {
                c.Blend(x, y, kInk, 0.8f * Smooth(1.12f, 1.02f, d));
                continue;
            }
            float band = std::exp(-(d - 0.8f) * (d - 0.8f) * 40);
            c.Blend(x, y, Rgb{1, 1, 1}, Clamp01(0.6f + 0.4f * band));
            // A dark line inside the band: the ring reads on ground of its own colour.
            c.Blend(x, y, kInk, 0.8f * Smooth(0.12f, 0.06f, std::fabs(d - 0.6f)));
        }
}

void SymbolRecipe(const AssetRow& r, Canvas& c) {
    const std::string thing = r.Param("thing");
    if (thing == "stairs_up") Stairs(c, true);
    else if (thing == "stairs_down") Stairs(c, false);
    else if (thing == "chest") Chest(c, 0);
    else if (thing == "locked_chest") Chest(c, 1);
    else if (thing == "sealed_chest") Chest(c, std::clamp(int(r.Num("rank", 2)), 2, 5));
    else if (thing == "blades") Blades(c);
    else if (thing == "warp") Warp(c);
    else if (thing == "ice") Ice(c, false);
    else if (thing == "purple_ice") Ice(c, true);
    else if (thing == "boulder") Boulder(c);
    else if (thing == "thicket") Thicket(c);
    else if (thing == "seal") Seal(c);
    else if (thing == "block") Block(c);
    else if (thing == "arrow") ArrowTile(c, r.Param("dir", "up"));
    else if (thing == "beacon") Beacon(c);
    else if (thing == "gem") Gem(c);
    else if (thing == "plate") Plate(c);
    else if (thing == "key") Key(c);
    else if (thing == "charm") Charm(c);
    else if (thing == "remnant") Remnant(c, false);
    else if (thing == "remnant_altar") Remnant(c, true);
    else if (thing == "lantern") Lantern(c);
    else if (thing == "star") Star(c);
    else if (thing == "halo") LightRing(c);
}

// ---------------------------------------------------------------- ground

// A floor's ground under the map's cells, a 100 x 50 diamond: kind=rock the
// under-layer (dark, desaturated, cracked into stones), kind=floor the
// walkable ground (light, in the floor's colour, a fine mossy grain);
// kind=decor a low growth lying on the rock beside the ways (roots and
// leaves), flat and dim so it is never taken for a thing to walk to.
void GroundRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    Rgb col = Col(r, "col", Hex(0x40a0a0));
    const std::string kind = r.Param("kind", "floor");
    float w = c.W(), h = c.H(), cx = w / 2, cy = h / 2;
    Rng rng(seed);
    if (kind == "decor") {
        Rgb root = AtLuma(Mix(col, Hex(0x5a4632), 0.7f), 0.2f), leaf = AtLuma(Mix(col, Hex(0x406030), 0.5f), 0.26f);
        for (int i = 0; i < 5; ++i) {
            float a = float(rng.Range(0, 2 * kPi)), len = float(rng.Range(0.25, 0.42)) * w;
            float x0 = cx + float(rng.Range(-4, 4)), y0 = cy + float(rng.Range(-2, 2));
            float px = x0, py = y0;
            for (int k = 1; k <= 6; ++k) {
                float t = k / 6.f, bend = std::sin(t * 3 + i) * 0.3f;
                float x = x0 + std::cos(a + bend) * len * t, y = y0 + std::sin(a + bend) * len * t * 0.45f;
                c.Line(px, py, x, y, 3.2f * (1 - t) + 1.0f, root, 0.8f);
                px = x, py = y;
            }
        }
        for (int i = 0; i < 7; ++i) {
            float a = float(rng.Range(0, 2 * kPi)), d = float(rng.Range(0.05, 0.3)) * w;
            c.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.45f, 3.2f, 1.4f, leaf, 0.75f);
        }
        return;
    }
    const bool rock = kind == "rock";
    Rgb base = rock ? AtLuma(Mix(col, Hex(0x4a4440), 0.7f), 0.19f) : AtLuma(Mix(col, Hex(0x909080), 0.3f), 0.5f);
    // The rock's stones: the nearest of a few points in the tile.
    float sx[9], sy[9], sk[9];
    for (int i = 0; i < 9; ++i)
        sx[i] = float(rng.Range(0, w)), sy[i] = float(rng.Range(0, h)), sk[i] = float(rng.Range(-0.25, 0.25));
    uint32_t noiseSeed = uint32_t(seed);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float u = std::fabs(x + 0.5f - cx) / (w / 2), v = std::fabs(y + 0.5f - cy) / (h / 2);
            float d = u + v;
            float cov = Clamp01((1 - d) * h / 2 + 0.5f);
            if (cov <= 0) continue;
            Rgb p;
            if (rock) {
                float d1 = 1e9f, d2 = 1e9f;
                int nearest = 0;
                for (int i = 0; i < 9; ++i) {
                    float dx = x + 0.5f - sx[i], dy = (y + 0.5f - sy[i]) * 2;
                    float dd = std::sqrt(dx * dx + dy * dy);
                    if (dd < d1) d2 = d1, d1 = dd, nearest = i;
                    else if (dd < d2) d2 = dd;
                }
                float n = Fbm(x / 6.f, y / 6.f, noiseSeed, 3);
                p = Lighten(base, sk[nearest] + (n - 0.5f) * 0.3f);
                if (d2 - d1 < 1.6f) p = Lighten(base, -0.6f);                    // crack
                else if (d2 - d1 < 3.0f && y + 0.5f < sy[nearest]) p = Lighten(p, 0.12f);  // stone's lit rim
            } else {
                float n = Fbm(x / 3.f, y / 3.f, noiseSeed, 2), m = Fbm(x / 14.f, y / 14.f, noiseSeed + 9, 3);
                p = Lighten(base, (n - 0.5f) * 0.22f + (m - 0.5f) * 0.16f);
                if (d > 0.88f) p = Lighten(p, (y + 0.5f < cy) ? 0.22f : -0.28f);  // bevel
            }
            c.Blend(x, y, p, cov);
        }
    if (!rock)
        for (int i = 0; i < 26; ++i) {
            float x = float(rng.Range(0.2, 0.8)) * w, y = float(rng.Range(0.25, 0.75)) * h;
            if (std::fabs(x - cx) / (w / 2) + std::fabs(y - cy) / (h / 2) > 0.8f) continue;
            c.Line(x, y, x + float(rng.Range(-1.5, 1.5)), y - 2.5f, 1.0f, Lighten(base, 0.3f), 0.7f);
        }
}

// ------------------------------------------------------------ banner arcs

// The arcs above and below the recruit banner's plate (drawn once as it is
// and once turned half round): a gold arc rising to the middle, fine leaves
// along it and a small diamond at its crown.
void BannerArcRecipe(const AssetRow& r, Canvas& c) {
    (void)r;
    float w = c.W(), h = c.H(), cx = w / 2;
    auto yAt = [&](float x) {
        float t = (x - cx) / (w * 0.48f);
        return h * 0.82f - h * 0.5f * (1 - t * t);
    };
    for (int pass = 0; pass < 2; ++pass) {
        float prevX = w * 0.02f, prevY = yAt(prevX);
        for (int i = 1; i <= 64; ++i) {
            float x = w * 0.02f + w * 0.96f * i / 64, y = yAt(x);
            if (pass == 0) c.Line(prevX, prevY, x, y, 4.5f, kEdge, 0.8f);
            else {
                c.Line(prevX, prevY, x, y, 2.4f, kGold, 1);
                c.Line(prevX, prevY - 3.5f, x, y - 3.5f, 1.0f, Hex(0xfff0c0), 0.7f);
            }
            prevX = x, prevY = y;
        }
    }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 1; k <= 5; ++k) {
            float x = cx + side * w * 0.08f * k, y = yAt(x);
            c.Ellipse(x, y - 4, 4.5f, 2.0f, kGold, 0.9f);
        }
    float top = yAt(cx);
    Shape(c, {cx, top - 8, cx + 8, top, cx, top + 8, cx - 8, top}, kGold, 2.5f);
    c.Ellipse(cx, top, 2.5f, 2.5f, Hex(0xfff4d0), 1);
}

}  // namespace pictures
}  // namespace contentgen
