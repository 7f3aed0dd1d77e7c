// Light and effect pictures: glows, rings, circles, sparks, bursts, auras,
// gradients, beams, haze, leaves, slashes and smoke; and the party's walk
// sheets.
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "picture_kit.h"

namespace contentgen {
namespace pictures {

// Soft horizontal glow bar (additive): bright centre line fading out.
void HGlowRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    bool box = r.Param("box") == "1";
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = std::fabs((y + 0.5f) / h - 0.5f) * 2;
            float u = std::fabs((x + 0.5f) / w - 0.5f) * 2;
            float iy = box ? (1 - Smooth(0.6f, 1.0f, v)) : std::exp(-v * v * 4.5f) * (1 - Smooth(0.8f, 1.0f, v));
            float ix = 1 - Smooth(box ? 0.85f : 0.55f, 1.0f, u);
            c.AddLight(x, y, col, iy * ix);
        }
}

void VGradRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    float edge = float(r.Num("edge", 0.3));
    float peak = float(r.Num("alpha", 255)) / 255.f;
    for (int y = 0; y < c.H(); ++y) {
        float v = std::fabs((y + 0.5f) / c.H() - 0.5f) * 2;
        float a = (1 - Smooth(1 - edge, 1.0f, v)) * peak;
        for (int x = 0; x < c.W(); ++x) c.Blend(x, y, Mix(col, Lighten(col, -0.4f), v), a);
    }
}

// peak: the share of its light the glow gives (1 at most).
void GlowRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    bool flat = r.Param("flat") == "1";
    const float peak = float(r.Num("peak", 1.0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d2 = dx * dx + dy * dy;
            float i;
            if (flat) i = 1 - 0.45f * d2;
            else i = (std::exp(-d2 * 5.0f) * 0.75f + std::exp(-d2 * 30.0f) * 0.5f) * (1 - Smooth(0.7f, 1.0f, std::sqrt(d2)));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(i - 0.6f)), Clamp01(i) * peak);
        }
}

void RingRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kCyan);
    float rad = float(r.Num("radius", 0.8)), width = float(r.Num("width", 0.06));
    int ticks = int(r.Num("ticks", 0));
    // edge=E: a crisp ring instead, an opaque band `width` wide between two
    // half-opaque black bands E wide, and no glow. Drawn plainly the black
    // bands are a soft dark rim; drawn as a cursor, darkened under its shadow
    // and then tinted and multiplied, they leave a sixteenth of the floor's
    // light, so that on any floor either the tinted core or the dark rim
    // stands off it.
    const float edge = float(r.Num("edge", 0));
    if (edge > 0) {
        const float px = 2.f / c.W();  // one pixel in the units of d
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                const float dx = (x + 0.5f) / c.W() * 2 - 1, dy = (y + 0.5f) / c.H() * 2 - 1;
                const float off = std::fabs(std::sqrt(dx * dx + dy * dy) - rad);
                const float rim = Clamp01((width / 2 + edge - off) / px + 0.5f);
                const float core = Clamp01((width / 2 - off) / px + 0.5f);
                if (rim > 0) c.Set(x, y, col * core, 0.5f * rim + 0.5f * core);
            }
        return;
    }
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float t = (d - rad) / width;
            float i = std::exp(-t * t * 2.0f) + 0.25f * std::exp(-t * t * 0.15f);
            if (ticks > 0) {
                float a = std::atan2(dy, dx);
                float tk = 0.5f + 0.5f * std::cos(a * ticks);
                float band = std::exp(-std::pow((d - rad + width * 2.2f) / (width * 0.6f), 2.0f));
                i += band * std::pow(tk, 8.0f) * 0.8f;
            }
            i *= 1 - Smooth(0.9f, 1.0f, d);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(i - 0.8f)), Clamp01(i));
        }
    // stars=7: the seven stars of the dipper inside the ring, joined by faint
    // lines (the emblem of the remnants' exchange).
    if (r.Param("stars") != "7") return;
    const float star[7][2] = {{-0.58f, -0.22f}, {-0.34f, -0.3f}, {-0.1f, -0.2f}, {0.1f, -0.04f},
                              {0.16f, 0.26f},   {0.48f, 0.32f},  {0.54f, 0.02f}};
    const int joins[7][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = (x + 0.5f) / w * 2 - 1, py = (y + 0.5f) / h * 2 - 1;
            float i = 0;
            for (const auto& s : star) {
                float dx = px - s[0], dy = py - s[1];
                float d2 = dx * dx + dy * dy;
                i += std::exp(-d2 * 2500) + 0.35f * std::exp(-d2 * 250) +
                     0.6f * std::exp(-(dx * dx * 40000 + dy * dy * 600)) + 0.6f * std::exp(-(dy * dy * 40000 + dx * dx * 600));
            }
            for (const auto& j : joins) {
                float dist = SegmentDistance(px, py, star[j[0]][0], star[j[0]][1], star[j[1]][0], star[j[1]][1]);
                i += 0.3f * std::exp(-dist * dist * 8000);
            }
            c.AddLight(x, y, Mix(kGold, Rgb{1, 1, 1}, Clamp01(i - 0.6f)), Clamp01(i));
        }
}

// Magic circle: rings, tick marks and rune strokes; additive.
void CircleRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Hsl(float(r.Num("hue", 190)), float(r.Num("sat", 50)) / 100.f, 0.7f);
    int rings = int(r.Num("rings", 3));
    int ticks = int(r.Num("ticks", 36));
    Rng rng(uint64_t(r.Num("seed", 1)) * 7919u + 13u);
    int w = c.W(), h = c.H();
    float s = std::min(w, h) / 2.f;
    float cx = w / 2.f, cy = h / 2.f;
    Canvas lines(w, h);
    std::vector<float> radii;
    // outer=R: the outermost ring's radius against the half side (the rings
    // inside keep their spacing in proportion).
    const float outer = float(r.Num("outer", 0.95));
    for (int k = 0; k < rings; ++k) radii.push_back(outer / 0.95f * (0.95f - k * (0.55f / std::max(1, rings))));
    for (float rr : radii) {
        int seg = 160;
        for (int i = 0; i < seg; ++i) {
            float a0 = i * 2 * kPi / seg, a1 = (i + 1) * 2 * kPi / seg;
            lines.Line(cx + rr * s * std::cos(a0), cy + rr * s * std::sin(a0), cx + rr * s * std::cos(a1),
                       cy + rr * s * std::sin(a1), 1.6f, Rgb{1, 1, 1}, 1);
        }
    }
    for (int i = 0; i < ticks; ++i) {
        float a = i * 2 * kPi / ticks;
        float r0 = radii[0] - 0.07f, r1 = radii[0] - (i % 3 == 0 ? 0.16f : 0.1f);
        lines.Line(cx + r0 * s * std::cos(a), cy + r0 * s * std::sin(a), cx + r1 * s * std::cos(a),
                   cy + r1 * s * std::sin(a), 1.4f, Rgb{1, 1, 1}, 1);
    }
    // Rune strokes between the outer two rings.
    if (radii.size() >= 2) {
        float mid = (radii[0] + radii[1]) / 2, span = (radii[0] - radii[1]) * 0.3f;
        int runes = 12 + rng.Int(8);
        for (int i = 0; i < runes; ++i) {
            float a = (i + 0.5f) * 2 * kPi / runes;
            for (int st = 0; st < 3; ++st) {
                float a0 = a + float(rng.Range(-0.06, 0.06)), a1 = a + float(rng.Range(-0.06, 0.06));
                float q0 = mid + float(rng.Range(-span, span)), q1 = mid + float(rng.Range(-span, span));
                lines.Line(cx + q0 * s * std::cos(a0), cy + q0 * s * std::sin(a0),
                           cx + q1 * s * std::cos(a1), cy + q1 * s * std::sin(a1), 1.3f, Rgb{1, 1, 1}, 1);
            }
        }
    }
    // Inner star polygon.
    int pts = 5 + rng.Int(4);
    float ir = radii.back() * 0.95f;
    for (int i = 0; i < pts; ++i) {
        float a0 = -kPi / 2 + i * 2 * kPi / pts, a1 = -kPi / 2 + (i + 2) * 2 * kPi / pts;
        lines.Line(cx + ir * s * std::cos(a0), cy + ir * s * std::sin(a0), cx + ir * s * std::cos(a1),
                   cy + ir * s * std::sin(a1), 1.3f, Rgb{1, 1, 1}, 1);
    }
    bool glowing = r.Param("glowing") == "1";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = lines.At(x, y)[3];
            float dx = (x + 0.5f - cx) / s, dy = (y + 0.5f - cy) / s;
            float d = std::sqrt(dx * dx + dy * dy);
            float halo = glowing ? 0.18f * std::exp(-std::pow((d - radii[0]) / 0.05f, 2.0f)) : 0;
            float fade = 1 - Smooth(0.97f, 1.0f, d);
            float i = (a * 0.9f + halo) * fade;
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, a * 0.3f), Clamp01(i));
        }
}

void SparkRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d2 = dx * dx + dy * dy;
            float core = std::exp(-d2 * 40.f);
            float halo = std::exp(-d2 * 8.f) * 0.35f;
            float streak = std::exp(-dy * dy * 900.f) * std::pow(Clamp01(1 - std::fabs(dx)), 2.0f) +
                           std::exp(-dx * dx * 900.f) * std::pow(Clamp01(1 - std::fabs(dy)), 2.0f);
            float i = (core + halo + streak * 0.8f) * (1 - Smooth(0.85f, 1.0f, std::sqrt(d2)));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(core)), Clamp01(i));
        }
}

// Ice shard or petal (additive), one of six shapes by `shape`: a splinter,
// a petal, a six-sided flake, a three-pointed shard, a kite-shaped facet and
// two crossed splinters. Each is one or two convex outlines, brightest along
// the middle and fading to nothing at the edges.
void ShardRecipe(const AssetRow& r, Canvas& c) {
    struct Pt {
        float x, y;
    };
    using Outline = std::vector<Pt>;
    auto hexagon = [] {
        Outline o;
        for (int k = 0; k < 6; ++k) o.push_back({0.62f * std::cos(k * kPi / 3), 0.62f * std::sin(k * kPi / 3)});
        return o;
    };
    const std::vector<std::vector<Outline>> shapes = {
        {{{0, -0.92f}, {0.2f, -0.05f}, {0, 0.92f}, {-0.2f, 0.05f}}},
        {{{0, -0.86f}, {0.34f, -0.2f}, {0.3f, 0.42f}, {0, 0.82f}, {-0.3f, 0.42f}, {-0.34f, -0.2f}}},
        {hexagon()},
        {{{0.05f, -0.92f}, {0.6f, 0.62f}, {-0.42f, 0.5f}}},
        {{{0, -0.84f}, {0.46f, -0.18f}, {0, 0.88f}, {-0.32f, -0.26f}}},
        {{{-0.66f, -0.74f}, {0.12f, -0.12f}, {0.66f, 0.74f}, {-0.12f, 0.12f}},
         {{0.7f, -0.6f}, {0.1f, 0.14f}, {-0.7f, 0.6f}, {-0.1f, -0.14f}}},
    };
    const int shape = std::clamp(int(r.Num("shape", 0)), 0, int(shapes.size()) - 1);
    Rgb col = Col(r, "col", kWhite);
    // How far (in the picture's half-widths) a point lies inside a convex
    // outline, wound either way: the least distance to its edges' lines.
    auto inside = [](const Outline& o, float px, float py) {
        float area = 0;
        for (size_t k = 0; k < o.size(); ++k) {
            const Pt& a = o[k];
            const Pt& b = o[(k + 1) % o.size()];
            area += a.x * b.y - b.x * a.y;
        }
        const float sign = area > 0 ? 1.f : -1.f;
        float least = 1e9f;
        for (size_t k = 0; k < o.size(); ++k) {
            const Pt& a = o[k];
            const Pt& b = o[(k + 1) % o.size()];
            const float ex = b.x - a.x, ey = b.y - a.y;
            const float len = std::sqrt(ex * ex + ey * ey);
            least = std::min(least, sign * (ex * (py - a.y) - ey * (px - a.x)) / len);
        }
        return least;
    };
    int w = c.W(), h = c.H();
    auto at = [&](int x, int y) { return Pt{(x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1}; };
    // Each outline's deepest point, where it is brightest.
    const std::vector<Outline>& outlines = shapes[size_t(shape)];
    std::vector<float> deepest(outlines.size(), 1e-3f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (size_t k = 0; k < outlines.size(); ++k)
                deepest[k] = std::max(deepest[k], inside(outlines[k], at(x, y).x, at(x, y).y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float i = 0;
            for (size_t k = 0; k < outlines.size(); ++k)
                i = std::max(i, Clamp01(inside(outlines[k], at(x, y).x, at(x, y).y) / deepest[k]));
            if (i <= 0) continue;
            i = std::sqrt(i);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, 0.6f * i * i * i), i);
        }
}

// Impact burst: core glow, rays and a ring.
void BurstRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int rays = int(r.Num("rays", 12));
    Rng rng(uint64_t(r.Num("seed", 1)));
    std::vector<float> rayA, rayL, rayW;
    for (int i = 0; i < rays; ++i) {
        rayA.push_back(float(i * 2 * kPi / rays + rng.Range(-0.15, 0.15)));
        rayL.push_back(float(rng.Range(0.55, 0.95)));
        rayW.push_back(float(rng.Range(0.04, 0.09)));
    }
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float i = std::exp(-d * d * 18.f) + 0.3f * std::exp(-std::pow((d - 0.55f) / 0.06f, 2.0f));
            for (int k = 0; k < rays; ++k) {
                float da = std::remainder(a - rayA[k], 2 * kPi);
                float width = rayW[k] * (1 - d / rayL[k]);
                if (width <= 0) continue;
                float along = Clamp01(1 - d / rayL[k]);
                i += std::exp(-std::pow(da / width, 2.0f)) * along * 0.8f;
            }
            i *= 1 - Smooth(0.85f, 1.0f, d);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(i - 0.7f)), Clamp01(i));
        }
}

// Aura of gathering power: a soft column of rising light with wisps.
void AuraRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kGold);
    uint32_t seed = uint32_t(r.Num("seed", 1));
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float n = Fbm(dx * 3.0f, dy * 1.2f + 5, seed, 4);
            float body = std::exp(-(dx * dx * 3.5f + (dy - 0.15f) * (dy - 0.15f) * 1.6f));
            float wisps = Smooth(0.45f, 0.8f, n) * std::exp(-dx * dx * 6.f);
            float core = std::exp(-(dx * dx + (dy - 0.3f) * (dy - 0.3f)) * 14.f);
            float i = (body * 0.55f + wisps * 0.6f * body + core * 0.5f);
            float d = std::sqrt(dx * dx + dy * dy);
            i *= 1 - Smooth(0.8f, 1.0f, d);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(core)), Clamp01(i));
        }
}

void GradientRecipe(const AssetRow& r, Canvas& c) {
    Rgb top = Col(r, "top", kIndigo), bottom = Col(r, "bottom", kIndigoDeep);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float t = (y + 0.5f) / c.H();
            float u = (x + 0.5f) / c.W() - 0.5f;
            c.Set(x, y, Lighten(Mix(top, bottom, t), -0.25f * u * u * 4), 1);
        }
}

// Vertical shaft of light hanging from the top (additive).
// peak: the light at the beam's heart; fade0-fade1: the stretch of its
// height (0 top, 1 bottom) over which it dies away; width and spread: its
// width at the top and what it widens by to the bottom (in halves of the
// picture's width).
void BeamRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    const float peak = float(r.Num("peak", 0.9)), fade0 = float(r.Num("fade0", 0.5)),
                fade1 = float(r.Num("fade1", 1.0)), width0 = float(r.Num("width", 0.35)),
                spread = float(r.Num("spread", 0.4));
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h;
            float width = width0 + spread * v;
            float i = std::exp(-u * u / (width * width) * 3.0f) * (1 - Smooth(fade0, fade1, v)) * Smooth(0.0f, 0.08f, v);
            i *= 1 - Smooth(0.85f, 1.0f, std::fabs(u));
            c.AddLight(x, y, col, Clamp01(i * peak));
        }
}

// A bubble rising through water (additive): clear inside, a thin rim of
// light thickest at the bottom where the light gathers, and a bright
// highlight high on the left with a faint second one low on the right.
void BubbleRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kCyan);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float rimWidth = 0.07f + 0.05f * Clamp01(dy + 0.3f);
            float rim = std::exp(-(d - 0.84f) * (d - 0.84f) / (rimWidth * rimWidth)) * 0.55f;
            float inside = 0.06f * Smooth(0.2f, 0.8f, d) * (d < 0.84f ? 1.f : 0.f);
            float hx = dx + 0.38f, hy = dy + 0.42f;
            float high = std::exp(-(hx * hx * 40 + hy * hy * 90 - hx * hy * 30));
            float lx = dx - 0.42f, ly = dy - 0.45f;
            float low = 0.35f * std::exp(-(lx * lx + ly * ly) * 120);
            float i = (rim + inside + high + low) * (1 - Smooth(0.92f, 1.0f, d));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(high * 1.2f)), Clamp01(i));
        }
}

// Soft drifting light or haze over the whole picture (additive); peak: the
// light of its densest patches.
void HazeRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    Rgb col = Col(r, "col", kWhite);
    const float peak = float(r.Num("peak", 0.55));
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float n = Fbm(x / 140.f, y / 110.f, uint32_t(seed), 4);
            float i = Smooth(0.35f, 0.85f, n) * peak;
            float ex = std::min(x, w - 1 - x) / 40.f, ey = std::min(y, h - 1 - y) / 40.f;
            i *= Clamp01(std::min(ex, ey));
            c.AddLight(x, y, col, i);
        }
}

void LeafRecipe(const AssetRow& r, Canvas& c) {
    Canvas leaf(c.W(), c.H());
    Pictogram(leaf, "nature", 0, 0, float(std::min(c.W(), c.H())));
    Rgb col = Col(r, "col", kWhite);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float a = leaf.At(x, y)[3];
            if (a > 0) c.Set(x, y, Lighten(col, -0.15f * y / c.H()), a);
        }
}

// Party walk sheet: 8 x 4 cells of a small figure; rows 0/2 face the viewer,
// 1/3 face away; rows 2 and 3 walk (bobbing and stepping).
void SpritesRecipe(const AssetRow& r, Canvas& c) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    CharacterLook p = LookOf(int(r.Num("roster", 1)));
    for (int row = 0; row < rows; ++row)
        for (int f = 0; f < cols; ++f) {
            float x0 = float(f * cw), y0 = float(row * ch);
            bool away = row % 2 == 1, walking = row >= 2;
            float ph = walking ? std::sin(f * kPi / 2) : 0;
            float bob = walking ? std::fabs(ph) * 2 : 0;
            float cx = x0 + cw / 2.f, top = y0 + 6 - bob;
            // Legs.
            c.Line(cx - 5, top + 40, cx - 5 + ph * 4, top + 56, 5, Lighten(p.cloth, -0.4f), 1);
            c.Line(cx + 5, top + 40, cx + 5 - ph * 4, top + 56, 5, Lighten(p.cloth, -0.4f), 1);
            // Body and arms.
            c.Ellipse(cx, top + 32, 11, 13, p.cloth, 1);
            c.Line(cx - 11, top + 26, cx - 13 - ph * 3, top + 42, 4, Lighten(p.cloth, -0.2f), 1);
            c.Line(cx + 11, top + 26, cx + 13 + ph * 3, top + 42, 4, Lighten(p.cloth, -0.2f), 1);
            // Head and hair.
            c.Ellipse(cx, top + 12, 10, 11, p.skin, 1);
            if (away) c.Ellipse(cx, top + 11, 11, 12, p.hair, 1);
            else {
                c.Ellipse(cx, top + 6, 11, 7, p.hair, 1);
                c.Ellipse(cx - 4, top + 13, 1.5f, 2, Rgb{0.1f, 0.1f, 0.15f}, 1);
                c.Ellipse(cx + 4, top + 13, 1.5f, 2, Rgb{0.1f, 0.1f, 0.15f}, 1);
            }
        }
}

// Slash arc: a crescent stroke, sharp on its inner edge, with a soft glow.
void SlashRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);  // the arc spans the upper right
            float along = Clamp01(1 - std::fabs(a + kPi / 4) / (kPi * 0.55f));
            float thick = 0.09f * along * along;
            float t = (d - 0.72f) / std::max(0.004f, thick);
            float core = t > -1 && t < 1 ? (1 - t * t) : 0;
            float glow = std::exp(-std::pow((d - 0.72f) / 0.12f, 2.0f)) * along * 0.35f;
            float i = (core * along + glow) * (1 - Smooth(0.92f, 1.0f, d));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(core)), Clamp01(i));
        }
}

// Smoke puff with a real alpha channel (drawn blended as well as added).
void SmokeRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float n = Fbm(dx * 2.5f + 3, dy * 2.5f + 3, uint32_t(seed), 4);
            float i = Smooth(0.95f, 0.2f, d + (n - 0.5f) * 0.6f) * (1 - Smooth(0.85f, 1.0f, d));
            c.Set(x, y, col * (0.55f + 0.45f * n), Clamp01(i * 0.85f));
        }
}

}  // namespace pictures
}  // namespace contentgen
