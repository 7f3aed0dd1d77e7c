// Shades and ghosts whose names say what body they have: a freezing shadow
// stretched along the frosted ground and rising at one end, a white shadow (the pale,
// flickering double of a man), a thin hollow shadow with a hole through its
// chest, a wailing spirit with its head thrown back and a tail trailing
// away, the keeper of time (an old man whose robed body is an hourglass,
// a clock face behind his head), a ghost of the treetops whose arms and lower
// body are boughs, a swollen grudge (a bloated ball of a face on stubby
// arms), a gaunt horned demon with empty eyes, a shadow eater (a shadow whose
// head is a gaping maw), the queen of binding (a crowned woman in a gown
// wound with chains) and a cathedral's ghost (a veiled nun before a tall
// arched window), a fallen realm's dead soldier at his post, a ghost
// clawing out of its grave and a belfry's phantom hanging under its bell;
// the giant shadow of dawn over the risen half of the sun, the grudge of
// the earth's depths (a column of wailing faces out of a crack, in chains)
// and a ghost frozen in its flight.
// Each stands on y = base, centred on cx, of height about H,
// and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

const Rgb kPale{0.93f, 0.95f, 1.0f};
const Rgb kFrost{0.86f, 0.95f, 1.0f};
const Rgb kShackle{0.58f, 0.6f, 0.66f};

// The alpha of c scaled from `from` at y0 to `to` at y1 (and beyond).
void Fade(Canvas& c, float y0, float y1, float from, float to) {
    for (int y = 0; y < c.H(); ++y) {
        const float f = from + (to - from) * Clamp01((y - y0) / std::max(1.0f, y1 - y0));
        for (int x = 0; x < c.W(); ++x) c.At(x, y)[3] *= f;
    }
}

// Draws g over L at opacity a, moved by dx across and drawn toward tint by
// mix (a ghost's afterimage).
void OverShifted(Canvas& L, const Canvas& g, float a, int dx, Rgb tint, float mix) {
    for (int y = 0; y < g.H(); ++y)
        for (int x = 0; x < g.W(); ++x) {
            const int sx = x - dx;
            if (sx < 0 || sx >= g.W()) continue;
            const float* q = g.At(sx, y);
            if (q[3] <= 0) continue;
            L.Blend(x, y, Mix(Rgb{q[0], q[1], q[2]}, tint, mix), q[3] * a);
        }
}

// Clears an ellipse out of c, softly at its edge (a hole through a body).
void Hole(Canvas& c, float cx, float cy, float rx, float ry) {
    for (int y = std::max(0, int(cy - ry - 2)); y < std::min(c.H(), int(cy + ry + 2)); ++y)
        for (int x = std::max(0, int(cx - rx - 2)); x < std::min(c.W(), int(cx + rx + 2)); ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            c.At(x, y)[3] *= Clamp01((d - 1) * std::min(rx, ry) + 0.5f);
        }
}

// Two sockets of black with a pinpoint of light deep in each.
void EmptyEyes(Canvas& L, float cx, float cy, float gap, float rx, float ry, Rgb glow) {
    for (int side = -1; side <= 1; side += 2) {
        L.Ellipse(cx + side * gap / 2, cy, rx, ry, kInk, 1);
        NoteFeature(L, cx + side * gap / 2, cy, rx, ry);
        L.Ellipse(cx + side * gap / 2, cy + ry * 0.15f, rx * 0.22f, rx * 0.22f, glow, 1);
    }
}

// A spike of frost or ice from (x, y) pointing at angle a (radians, 0 right,
// -pi/2 up), len long and w wide at its root.
void Spike(Canvas& L, float x, float y, float a, float len, float w, Rgb col, float alpha = 0.95f) {
    const float ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
    Shape(L, {x + nx * w, y + ny * w, x + ux * len, y + uy * len, x - nx * w, y - ny * w}, col, alpha);
}

// A freezing shadow: a long shadow of a man lying along the ground, its
// edge crusted with frost, its upper body rising at one end and reaching on
// with long arms, frost spreading where its hands touch.
void DrawFrostShadow(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, b = k.base, x0 = k.cx - H * 0.2f;
    const Rgb dark = Mix(Hsl(214, 0.4f, 0.12f), k.pal.body, 0.22f), dim = Lighten(dark, 0.1f);
    const Rgb frost = Mix(kFrost, k.pal.belly, 0.25f);
    // The shadow along the ground, widest under its body and running out to
    // a point far behind it.
    std::vector<float> top, p;
    for (int i = 0; i <= 14; ++i) {
        const float t = i / 14.f;
        top.insert(top.end(), {x0 - H * 0.06f + t * H * 1.06f, b - H * (0.15f * (1 - t) + 0.02f) - H * 0.015f * std::sin(t * 11)});
    }
    p = top;
    p.insert(p.end(), {x0 + H * 1.0f, b - H * 0.005f, x0 - H * 0.1f, b - H * 0.005f});
    Shape(k.L, p, dark, 0.95f);
    for (int i = 1; i < 14; ++i) {  // frost crusting its edge
        const float x = top[i * 2], y = top[i * 2 + 1], len = H * (0.035f + 0.025f * float((i * 5) % 3));
        Spike(k.L, x, y + H * 0.005f, -kPi / 2 + 0.35f * float(i % 3 - 1), len, H * 0.012f, frost);
    }
    k.L.Line(x0, b - H * 0.01f, x0 + H * 0.98f, b - H * 0.01f, H * 0.008f, frost, 0.7f);
    for (int i = 0; i < 4; ++i)  // cold rising off it
        Limb(k.L, x0 + H * (0.25f + 0.18f * i), b - H * 0.1f, x0 + H * (0.28f + 0.18f * i), b - H * (0.22f + 0.04f * (i % 2)),
             H * 0.018f, H * 0.004f, frost, 0.45f);
    // The upper body rising out of it, bent forward.
    const float shX = x0 - H * 0.06f, shY = b - H * 0.45f;
    Chain(k.L, {x0 + H * 0.1f, b - H * 0.05f, H * 0.09f, x0 + H * 0.03f, b - H * 0.27f, H * 0.075f, shX, shY, H * 0.065f}, dark);
    // Its long arms reaching on along the ground, spindly fingers spread.
    const float reach[2][4] = {{-0.32f, -0.36f, -0.6f, -0.03f}, {-0.2f, -0.26f, -0.42f, -0.02f}};
    for (int a = 0; a < 2; ++a) {
        const float ex = x0 + H * reach[a][0], ey = b + H * reach[a][1], wx = x0 + H * reach[a][2], wy = b + H * reach[a][3];
        Chain(k.L, {shX, shY + H * 0.02f, H * 0.032f, ex, ey, H * 0.024f, wx, wy - H * 0.02f, H * 0.016f}, a ? dim : dark);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, wx, wy - H * 0.02f, wx - H * (0.08f - 0.01f * f), wy + H * 0.005f * f, H * 0.01f, H * 0.003f, a ? dim : dark);
        for (int r = 0; r < 6; ++r)  // frost spreading from its touch
            Spike(k.L, wx - H * 0.04f, wy, -kPi / 2 + (r - 2.5f) * 0.5f, H * (0.04f + 0.015f * (r % 2)), H * 0.008f, frost, 0.85f);
    }
    hx = shX - H * 0.09f;
    hy = shY - H * 0.1f;
    hr = H * 0.075f;
    Ball(k.L, hx, hy, hr, hr * 1.12f, dim);
    Eyes(k.L, hx - hr * 0.2f, hy + hr * 0.05f, hr * 0.9f, hr * 0.22f, 2, Mix(k.pal.eye, kFrost, 0.55f), 2);
}

// One man's figure standing, arms at his sides, drawn into L in col.
void Silhouette(Canvas& L, float cx, float b, float H, float lean, Rgb col, float& hy, float& hr) {
    const Rgb side = Lighten(col, -0.12f);
    for (int s = -1; s <= 1; s += 2) {
        Chain(L, {cx + s * H * 0.055f * lean, b - H * 0.43f, H * 0.045f, cx + s * H * 0.07f * lean, b - H * 0.22f, H * 0.035f,
                  cx + s * H * 0.085f * lean, b - H * 0.02f, H * 0.03f},
              side);
        Chain(L, {cx + s * H * 0.13f * lean, b - H * 0.72f, H * 0.036f, cx + s * H * 0.17f * lean, b - H * 0.56f, H * 0.03f,
                  cx + s * H * 0.165f * lean, b - H * 0.4f, H * 0.026f},
              side);
    }
    Shape(L, {cx - H * 0.14f * lean, b - H * 0.74f, cx + H * 0.14f * lean, b - H * 0.74f, cx + H * 0.085f * lean, b - H * 0.5f,
              cx + H * 0.1f * lean, b - H * 0.41f, cx - H * 0.1f * lean, b - H * 0.41f, cx - H * 0.085f * lean, b - H * 0.5f},
          col);
    Limb(L, cx, b - H * 0.8f, cx, b - H * 0.72f, H * 0.03f, H * 0.035f, col);
    hr = H * 0.072f;
    hy = b - H * 0.86f;
    Ball(L, cx, hy, hr, hr * 1.15f, col);
}

// A white shadow: the pale double of a man, standing still, two fainter
// copies of it flickering beside it and its figure torn sideways in bands.
void DrawWhiteShadow(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, b = k.base;
    const Rgb pale = Mix(k.pal.body, kPale, 0.5f);
    Canvas g(k.L.W(), k.L.H());
    Silhouette(g, k.cx, b, H, 1, pale, hy, hr);
    hx = k.cx;
    const LayerNoted noted(g);  // (its own copy laid unmoved over the figure, its doubles aside)
    Eyes(g, hx, hy, hr * 0.8f, hr * 0.16f, 2, Mix(k.pal.eye, kPale, 0.3f), 1);
    Fade(g, b - H * 0.3f, b, 1, 0.35f);  // its feet thinning into nothing
    // Bands of it torn sideways, as a flickering light tears a picture.
    const int bands[3][2] = {{int(b - H * 0.66f), int(H * 0.03f)}, {int(b - H * 0.48f), int(H * 0.022f)}, {int(b - H * 0.2f), int(H * 0.025f)}};
    for (int i = 0; i < 3; ++i) {
        const int shift = int(H * 0.045f) * (i % 2 ? -1 : 1);
        for (int y = bands[i][0]; y < bands[i][0] + bands[i][1] && y < g.H(); ++y) {
            std::vector<float> row(size_t(g.W()) * 4);
            for (int x = 0; x < g.W(); ++x) std::copy(g.At(x, y), g.At(x, y) + 4, &row[size_t(x) * 4]);
            for (int x = 0; x < g.W(); ++x) {
                const int sx = x - shift;
                float* q = g.At(x, y);
                if (sx < 0 || sx >= g.W()) q[3] = 0;
                else std::copy(&row[size_t(sx) * 4], &row[size_t(sx) * 4] + 4, q);
            }
        }
    }
    OverShifted(k.L, g, 0.38f, int(-H * 0.15f), Mix(kPale, k.pal.accent, 0.3f), 0.5f);  // its doubles
    OverShifted(k.L, g, 0.3f, int(H * 0.13f), Mix(kPale, k.pal.eye, 0.3f), 0.5f);
    OverShifted(k.L, g, 0.92f, 0, pale, 0);
}

// A hollow shadow: a tall, thin dark figure, its long arms hanging to its
// knees, a hole clean through its chest with the wisps of what was there
// drifting from its edge.
void DrawHollowShadow(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base, X = H * 1.35f;  // X: its measure across
    const Rgb dark = Mix(Hsl(265, 0.25f, 0.1f), k.pal.body, 0.3f), dim = Lighten(dark, 0.08f);
    Canvas g(k.L.W(), k.L.H());
    g.Ellipse(cx, b - H * 0.015f, X * 0.17f, H * 0.025f, Lighten(dark, -0.4f), 0.8f);  // the pool of itself it stands in
    for (int s = -1; s <= 1; s += 2) {
        Chain(g, {cx + s * X * 0.045f, b - H * 0.42f, H * 0.03f, cx + s * X * 0.05f, b - H * 0.2f, H * 0.022f, cx + s * X * 0.06f,
                  b - H * 0.02f, H * 0.016f},
              dim);
        const float wx = cx + s * X * 0.15f, wy = b - H * 0.28f;
        Chain(g, {cx + s * X * 0.1f, b - H * 0.77f, H * 0.024f, cx + s * X * 0.145f, b - H * 0.55f, H * 0.017f, wx, wy, H * 0.013f},
              dim);
        for (int f = -1; f <= 1; ++f)  // long fingers
            Limb(g, wx, wy, wx + s * X * 0.012f * f, wy + H * 0.07f, H * 0.008f, H * 0.003f, dim);
    }
    Shape(g, {cx - X * 0.11f, b - H * 0.78f, cx + X * 0.11f, b - H * 0.78f, cx + X * 0.1f, b - H * 0.6f, cx + X * 0.05f, b - H * 0.44f,
              cx + X * 0.06f, b - H * 0.4f, cx - X * 0.06f, b - H * 0.4f, cx - X * 0.05f, b - H * 0.44f, cx - X * 0.1f, b - H * 0.6f},
          dark);
    Limb(g, cx, b - H * 0.86f, cx, b - H * 0.77f, H * 0.018f, H * 0.025f, dark);
    hx = cx;
    hr = X * 0.055f;
    hy = b - H * 0.9f;
    Ball(g, cx, hy, hr, hr * 1.25f, dim);
    const float holeY = b - H * 0.645f, holeR = X * 0.052f;
    Hole(g, cx, holeY, holeR, holeR * 1.1f);
    Fade(g, b - H * 0.25f, b, 1, 0.6f);
    k.L.Over(g);
    const Rgb rim = Mix(k.light(), kPale, 0.4f);
    for (int i = 0; i < 32; ++i) {  // the hole's faint rim
        const float a0 = i * 2 * kPi / 32, a1 = (i + 1) * 2 * kPi / 32;
        k.L.Line(cx + std::cos(a0) * holeR, holeY + std::sin(a0) * holeR * 1.1f, cx + std::cos(a1) * holeR,
                 holeY + std::sin(a1) * holeR * 1.1f, std::max(1.0f, H * 0.006f), rim, 0.6f);
    }
    for (int i = 0; i < 3; ++i)  // wisps drifting off the hole's edge
        Limb(k.L, cx + holeR * 0.9f, holeY + holeR * (0.5f * i - 0.5f), cx + holeR * (1.8f + 0.4f * i), holeY - holeR * (0.6f + 0.3f * i),
             H * 0.01f, H * 0.003f, dim, 0.7f);
    for (int side = -1; side <= 1; side += 2) {  // two pinpoints for eyes
        k.L.Ellipse(cx + side * hr * 0.38f, hy, hr * 0.13f, hr * 0.09f, Mix(k.pal.eye, kPale, 0.6f), 1);
        NoteFeature(k.L, cx + side * hr * 0.38f, hy, hr * 0.13f, hr * 0.09f);
    }
}

// A wailing spirit: a woman's upper body in a loose gown that streams into
// a tail sweeping away and curling, her head thrown back, her mouth open in
// a wail, her hands at her cheeks and her long sleeves hanging from her
// raised arms, her hair streaming the other way, tears flying.
void DrawWailer(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb pale = Mix(k.pal.body, Rgb{0.9f, 0.92f, 0.98f}, 0.45f), hair = Lighten(Mix(k.pal.body, kInk, 0.5f), 0.05f);
    Canvas g(k.L.W(), k.L.H());
    hr = H * 0.095f;
    hx = cx - H * 0.04f;
    hy = b - H * 0.8f;
    for (int i = 0; i < 7; ++i) {  // the hair streaming back and down the far side
        const float u = i / 6.f;
        Chain(g, {hx + hr * (0.3f - 0.4f * u), hy - hr * 0.75f, H * 0.035f, hx - H * (0.17f + 0.04f * u), hy + H * (0.02f + 0.07f * u),
                  H * 0.028f, hx - H * (0.28f + 0.06f * u), hy + H * (0.24f + 0.1f * u), H * 0.01f},
              Lighten(hair, 0.04f * (i % 3)));
    }
    // The gown from her shoulders, streaming into the tail that sweeps down
    // and away and curls up at its end.
    Shape(g, {cx - H * 0.16f, b - H * 0.66f, cx + H * 0.15f, b - H * 0.66f, cx + H * 0.2f, b - H * 0.42f, cx + H * 0.22f, b - H * 0.22f,
              cx + H * 0.05f, b - H * 0.2f, cx - H * 0.1f, b - H * 0.32f, cx - H * 0.2f, b - H * 0.45f},
          pale);
    Chain(g, {cx + H * 0.06f, b - H * 0.3f, H * 0.12f, cx + H * 0.2f, b - H * 0.16f, H * 0.09f, cx + H * 0.34f, b - H * 0.1f, H * 0.06f,
              cx + H * 0.45f, b - H * 0.15f, H * 0.035f, cx + H * 0.49f, b - H * 0.27f, H * 0.014f},
          pale);
    for (int s = -1; s <= 1; s += 2) {  // the arms raised, the hands at her cheeks, the sleeves hanging from them
        const float ex = cx + s * H * 0.21f, ey = b - H * 0.6f;
        Shape(g, {ex - H * 0.02f, ey - H * 0.02f, ex + s * H * 0.05f, ey + H * 0.02f, ex + s * H * 0.07f, ey + H * 0.24f, ex + s * H * 0.01f,
                  ey + H * 0.18f, ex - s * H * 0.04f, ey + H * 0.2f},
              Lighten(pale, -0.08f), 0.9f);
        Chain(g, {cx + s * H * 0.13f, b - H * 0.65f, H * 0.04f, ex, ey, H * 0.033f, hx + s * hr * 1.0f, hy + hr * 0.35f, H * 0.028f},
              Lighten(pale, -0.04f));
    }
    Limb(g, cx, b - H * 0.66f, hx, hy + hr * 0.4f, H * 0.04f, H * 0.035f, pale);  // the neck stretched
    Ball(g, hx, hy, hr, hr * 0.85f, pale);                                         // the face turned up
    for (int s = -1; s <= 1; s += 2)
        Ball(g, hx + s * hr * 0.95f, hy + hr * 0.3f, hr * 0.26f, hr * 0.34f, Lighten(pale, 0.05f));  // hands over the cheeks
    Fade(g, b - H * 0.4f, b - H * 0.1f, 0.95f, 0.5f);
    k.L.Over(g);
    for (int s = -1; s <= 1; s += 2) {  // eyes squeezed shut, tears flying from them
        k.L.Line(hx + s * hr * 0.42f - hr * 0.16f, hy - hr * 0.3f + hr * 0.06f * s, hx + s * hr * 0.42f + hr * 0.16f,
                 hy - hr * 0.3f - hr * 0.06f * s, std::max(1.0f, hr * 0.12f), kInk, 1);
        NoteFeature(k.L, hx + s * hr * 0.42f, hy - hr * 0.3f, hr * 0.16f, hr * 0.12f);
        for (int t = 0; t < 2; ++t)
            k.L.Ellipse(hx + s * hr * (1.5f + 0.5f * t), hy - hr * (0.6f + 0.45f * t), hr * 0.1f, hr * 0.14f, Mix(Rgb{0.7f, 0.85f, 1}, kPale, 0.6f), 0.85f);
    }
    k.L.Ellipse(hx, hy + hr * 0.15f, hr * 0.34f, hr * 0.45f, kInk, 1);  // the wailing mouth
    NoteFeature(k.L, hx, hy + hr * 0.15f, hr * 0.34f, hr * 0.45f);
    k.L.Ellipse(hx, hy + hr * 0.28f, hr * 0.17f, hr * 0.17f, Lighten(k.pal.eye, -0.3f), 0.7f);
}

// The keeper of time: an old man whose robed body is an hourglass, pinched
// at the waist between a gold frame's plates and pillars, the sand running
// through it, his beard over the upper bulb and a clock face behind his
// head.
void DrawTimeKeeper(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb robe = Mix(Hsl(230, 0.25f, 0.32f), k.pal.body, 0.5f), sand = Hsl(42, 0.6f, 0.62f);
    const Rgb dial = Mix(Rgb{0.95f, 0.92f, 0.8f}, k.pal.belly, 0.15f), face = Mix(Hsl(22, 0.35f, 0.55f), k.pal.belly, 0.15f);
    const Rgb goldDark = Lighten(kGold, -0.3f);
    hx = cx;
    hy = b - H * 0.77f;
    hr = H * 0.07f;
    // The clock face behind his head: a dial of twelve marks and two hands.
    const float R = H * 0.2f, cy = hy - H * 0.02f;
    Ball(k.L, cx, cy, R, R, dial);
    for (int i = 0; i < 48; ++i) {
        const float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
        k.L.Line(cx + std::cos(a0) * R, cy + std::sin(a0) * R, cx + std::cos(a1) * R, cy + std::sin(a1) * R, H * 0.02f, kGold, 1);
    }
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        k.L.Line(cx + std::cos(a) * R * 0.82f, cy + std::sin(a) * R * 0.82f, cx + std::cos(a) * R * (i % 3 ? 0.74f : 0.66f),
                 cy + std::sin(a) * R * (i % 3 ? 0.74f : 0.66f), H * (i % 3 ? 0.008f : 0.014f), kInk, 1);
    }
    k.L.Line(cx, cy, cx + R * 0.5f, cy - R * 0.45f, H * 0.012f, kInk, 1);
    k.L.Line(cx, cy, cx - R * 0.2f, cy - R * 0.72f, H * 0.008f, kInk, 1);
    // The hourglass of his body.
    const float topY = b - H * 0.66f, waist = b - H * 0.36f, botY = b - H * 0.05f;
    std::vector<float> p;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, y = topY + (botY - topY) * t;
        const float wdt = H * (0.035f + 0.15f * std::pow(std::fabs(std::cos(t * kPi)), 0.7f));
        p.insert(p.end(), {cx + wdt, y});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = i / 12.f, y = topY + (botY - topY) * t;
        p.insert(p.end(), {cx - H * (0.035f + 0.15f * std::pow(std::fabs(std::cos(t * kPi)), 0.7f)), y});
    }
    Shape(k.L, p, robe);
    Shape(k.L, {cx - H * 0.1f, waist - H * 0.1f, cx + H * 0.1f, waist - H * 0.1f, cx, waist}, sand);  // the sand running down
    Shape(k.L, {cx, botY - H * 0.12f, cx + H * 0.15f, botY - H * 0.01f, cx - H * 0.15f, botY - H * 0.01f}, sand);
    k.L.Line(cx, waist, cx, botY - H * 0.1f, std::max(1.0f, H * 0.008f), sand, 1);
    k.L.Line(cx - H * 0.12f, topY + H * 0.04f, cx - H * 0.05f, waist - H * 0.06f, H * 0.012f, kPale, 0.4f);  // a glint on it
    k.L.Line(cx - H * 0.045f, waist, cx + H * 0.045f, waist, H * 0.025f, kGold, 1);                      // its girdle
    // The frame's two plates and its pillars, his hands on them.
    for (int s = -1; s <= 1; s += 2) {
        Limb(k.L, cx + s * H * 0.21f, topY, cx + s * H * 0.21f, botY, H * 0.016f, H * 0.016f, goldDark);
        Ball(k.L, cx + s * H * 0.21f, waist, H * 0.026f, H * 0.026f, kGold);
        Chain(k.L, {cx + s * H * 0.12f, topY + H * 0.03f, H * 0.03f, cx + s * H * 0.19f, topY + H * 0.13f, H * 0.026f, cx + s * H * 0.21f,
                    topY + H * 0.2f, H * 0.022f},
              Lighten(robe, 0.08f));
        Ball(k.L, cx + s * H * 0.21f, topY + H * 0.21f, H * 0.024f, H * 0.022f, face);
    }
    k.L.Line(cx - H * 0.25f, topY, cx + H * 0.25f, topY, H * 0.035f, kGold, 1);
    k.L.Line(cx - H * 0.27f, botY + H * 0.02f, cx + H * 0.27f, botY + H * 0.02f, H * 0.04f, kGold, 1);
    // His old face under a cowl, his long beard falling over the upper bulb.
    Ball(k.L, cx, hy - hr * 0.1f, hr * 1.3f, hr * 1.35f, Lighten(robe, 0.1f));
    Ball(k.L, cx, hy, hr, hr * 1.1f, face);
    Shape(k.L, {cx - hr * 0.9f, hy + hr * 0.2f, cx + hr * 0.9f, hy + hr * 0.2f, cx + hr * 0.3f, topY + H * 0.18f, cx, topY + H * 0.22f,
                cx - hr * 0.3f, topY + H * 0.18f},
          Rgb{0.92f, 0.92f, 0.9f});
    for (int s = -1; s <= 1; s += 2) {
        k.L.Line(cx + s * hr * 0.15f, hy - hr * 0.35f, cx + s * hr * 0.8f, hy - hr * 0.5f, hr * 0.22f, Rgb{0.95f, 0.95f, 0.93f}, 1);
        k.L.Ellipse(cx + s * hr * 0.42f, hy - hr * 0.1f, hr * 0.13f, hr * 0.1f, k.pal.eye, 1);
        NoteFeature(k.L, cx + s * hr * 0.42f, hy - hr * 0.1f, hr * 0.13f, hr * 0.1f);
    }
}

// A ghost of the treetops: a pale woman's upper body whose arms grow into
// leafy boughs held high and whose body below the waist is a spread of
// branches reaching for the ground, leaves falling about it.
void DrawTreetopGhost(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb pale = Mix(k.pal.body, Rgb{0.85f, 0.95f, 0.88f}, 0.4f), bark = Mix(Hsl(28, 0.3f, 0.26f), k.pal.body, 0.2f);
    const Rgb leaf = Mix(Hsl(110, 0.5f, 0.38f), k.pal.accent, 0.2f);
    auto leaves = [&](float x, float y, float r) {
        for (int l = 0; l < 5; ++l) {
            const float a = l * 1.3f;
            Ball(k.L, x + std::cos(a) * r * 0.7f, y + std::sin(a) * r * 0.5f, r * 0.65f, r * 0.45f, Lighten(leaf, 0.05f * (l % 3) - 0.04f));
        }
    };
    // The branches below the waist, each bent once and forked at its end.
    const float waistY = b - H * 0.5f;
    for (int i = 0; i < 5; ++i) {
        const float u = i / 4.f * 2 - 1, kx = cx + u * H * 0.16f, ky = b - H * (0.3f - 0.05f * std::fabs(u));
        const float ex = cx + u * H * 0.34f, ey = b - H * (0.02f + 0.06f * std::fabs(u));
        Chain(k.L, {cx + u * H * 0.05f, waistY, H * 0.03f, kx, ky, H * 0.02f, ex, ey, H * 0.008f}, Lighten(bark, 0.04f * (i % 2)));
        Limb(k.L, kx, ky, kx + u * H * 0.1f + H * 0.03f, ky + H * 0.04f, H * 0.012f, H * 0.004f, bark);
        if (i % 2 == 0) leaves(kx + u * H * 0.1f, ky + H * 0.03f, H * 0.04f);
    }
    // The arms rising into boughs.
    for (int s = -1; s <= 1; s += 2) {
        const float ex = cx + s * H * 0.22f, ey = b - H * 0.78f, tx = cx + s * H * 0.4f, ty = b - H * 0.96f;
        Chain(k.L, {cx + s * H * 0.11f, b - H * 0.72f, H * 0.035f, ex, ey, H * 0.028f}, pale);
        Limb(k.L, ex, ey, tx, ty, H * 0.026f, H * 0.01f, bark);
        Limb(k.L, (ex + tx) / 2, (ey + ty) / 2, tx + s * H * 0.06f, ey - H * 0.02f, H * 0.012f, H * 0.005f, bark);
        leaves(tx, ty, H * 0.07f);
        leaves(tx + s * H * 0.06f, ey - H * 0.03f, H * 0.05f);
    }
    Canvas g(k.L.W(), k.L.H());
    Shape(g, {cx - H * 0.12f, b - H * 0.74f, cx + H * 0.12f, b - H * 0.74f, cx + H * 0.07f, waistY, cx - H * 0.07f, waistY}, pale);
    Fade(g, b - H * 0.62f, waistY, 1, 0.55f);  // the body giving way to wood
    k.L.Over(g);
    Limb(k.L, cx, b - H * 0.8f, cx, b - H * 0.73f, H * 0.025f, H * 0.03f, pale);
    hx = cx;
    hy = b - H * 0.85f;
    hr = H * 0.072f;
    for (int i = 0; i < 5; ++i)  // leafy hair
        Chain(k.L, {cx + hr * (i - 2) * 0.35f, hy - hr * 0.6f, H * 0.02f, cx + hr * (i - 2) * 0.6f, hy + hr * 1.6f, H * 0.008f},
              Lighten(leaf, -0.1f));
    Ball(k.L, hx, hy, hr, hr * 1.1f, pale);
    EmptyEyes(k.L, hx, hy, hr * 0.8f, hr * 0.2f, hr * 0.25f, k.pal.eye);
    leaves(hx, hy - hr * 1.0f, H * 0.045f);
    for (int l = 0; l < 5; ++l) {  // leaves falling about it
        const float a = 0.7f + l * 1.25f;
        Ball(k.L, cx + std::cos(a) * H * 0.36f, b - H * (0.25f + 0.08f * l), H * 0.025f, H * 0.014f, Lighten(leaf, 0.1f), 0.9f);
    }
}

// A swollen grudge: a bloated ball of a body stretched to shining, its
// grimacing face low on its front, veins standing out on it, little
// arms too short to reach round it, a tail of spite sweeping off along the
// ground and will-o'-wisps about it.
void DrawSwollenGrudge(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb skin = Mix(k.pal.body, Hsl(330, 0.3f, 0.5f), 0.25f), vein = Lighten(Mix(skin, Hsl(350, 0.6f, 0.3f), 0.6f), -0.2f);
    const float cy = b - H * 0.44f, R = H * 0.34f;
    Shape(k.L, {cx - R * 0.5f, cy + R * 0.7f, cx + R * 0.5f, cy + R * 0.75f, cx + R * 0.9f, b - H * 0.08f, cx + R * 1.4f,
                b - H * 0.1f, cx + R * 1.65f, b - H * 0.26f, cx + R * 1.5f, b - H * 0.03f, cx + R * 0.9f, b, cx + R * 0.1f, b - H * 0.02f},
          Lighten(skin, -0.15f), 0.85f);  // the tail of spite, swept off to one side and curling up
    for (int s = -1; s <= 1; s += 2) {  // the little arms
        Limb(k.L, cx + s * R * 0.9f, cy + R * 0.1f, cx + s * R * 1.22f, cy + R * 0.3f, H * 0.04f, H * 0.03f, skin);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, cx + s * R * 1.22f, cy + R * 0.3f, cx + s * R * (1.3f + 0.04f * f), cy + R * (0.4f + 0.06f * f), H * 0.012f,
                 H * 0.006f, skin);
    }
    Ball(k.L, cx, cy, R * 1.05f, R, skin);
    for (int i = 0; i < 7; ++i) {  // veins running over it
        const float a = i * 0.9f + 0.4f, r0 = R * 0.55f, r1 = R * 0.95f;
        const float mx = cx + std::cos(a + 0.15f) * (r0 + r1) / 2, my = cy + std::sin(a + 0.15f) * (r0 + r1) / 2;
        k.L.Line(cx + std::cos(a) * r0, cy + std::sin(a) * r0, mx, my, std::max(1.0f, H * 0.008f), vein, 0.8f);
        k.L.Line(mx, my, cx + std::cos(a - 0.1f) * r1, cy + std::sin(a - 0.1f) * r1, std::max(1.0f, H * 0.006f), vein, 0.8f);
    }
    k.L.Ellipse(cx - R * 0.4f, cy - R * 0.5f, R * 0.22f, R * 0.12f, kPale, 0.45f);  // stretched to shining
    // (the face on the lower front of the swollen ball, its brow pushed
    // down by the swelling over it)
    hx = cx;
    hy = cy + R * 0.28f;
    hr = R * 0.5f;
    for (int s = -1; s <= 1; s += 2) {  // bulging eyes under knotted brows
        Eyes(k.L, cx + s * R * 0.32f, hy, 0, R * 0.16f, 1, Mix(k.pal.eye, Hsl(0, 0.8f, 0.5f), 0.3f), 0);
        k.L.Line(cx + s * R * 0.12f, hy - R * 0.2f, cx + s * R * 0.55f, hy - R * 0.34f, R * 0.07f, Lighten(skin, -0.45f), 1);
    }
    // The grimace: clenched teeth in a mouth drawn wide and down.
    const float my = cy + R * 0.66f;
    NoteFeature(k.L, cx, my + R * 0.01f, R * 0.55f, R * 0.11f);
    k.L.FillPolygon({cx - R * 0.55f, my + R * 0.08f, cx - R * 0.3f, my - R * 0.1f, cx + R * 0.3f, my - R * 0.1f, cx + R * 0.55f,
                     my + R * 0.08f, cx + R * 0.3f, my + R * 0.12f, cx - R * 0.3f, my + R * 0.12f},
                    kInk, 1);
    k.L.Line(cx - R * 0.38f, my + R * 0.01f, cx + R * 0.38f, my + R * 0.01f, R * 0.1f, kTooth, 1);
    for (int i = -3; i <= 3; ++i) k.L.Line(cx + i * R * 0.1f, my - R * 0.05f, cx + i * R * 0.1f, my + R * 0.07f, R * 0.02f, kInk, 1);
    for (int w = 0; w < 3; ++w) {  // will-o'-wisps about it
        const float a = -kPi * (0.2f + 0.3f * w), x = cx + std::cos(a) * R * 1.35f, y = cy + std::sin(a) * R * 1.2f;
        Limb(k.L, x, y, x - H * 0.01f, y - H * 0.07f, H * 0.028f, H * 0.004f, Mix(k.light(), kPale, 0.3f), 0.85f);
        Ball(k.L, x, y, H * 0.028f, H * 0.028f, Mix(k.light(), kPale, 0.5f));
    }
}

// A demon of hollow eyes: gaunt to the bone, its ribs standing out, horns
// sweeping up from a skull-thin head with two empty sockets for eyes, long
// clawed arms hanging and thin legs bent.
void DrawHollowEyed(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb body = Mix(k.pal.body, Hsl(30, 0.08f, 0.42f), 0.3f), bone = Lighten(body, -0.3f), rag = Lighten(body, -0.45f);
    hx = cx;
    hy = b - H * 0.79f;
    hr = H * 0.07f;
    Horns(k.L, cx, hy - hr * 0.6f, hr * 0.55f, H * 0.3f, H * 0.025f, Lighten(k.pal.horn, -0.2f), 0);
    for (int s = -1; s <= 1; s += 2) {
        Chain(k.L, {cx + s * H * 0.05f, b - H * 0.42f, H * 0.035f, cx + s * H * 0.13f, b - H * 0.22f, H * 0.026f, cx + s * H * 0.09f,
                    b - H * 0.02f, H * 0.02f},
              body);
        for (int f = -1; f <= 1; ++f)  // the claws of its feet
            Limb(k.L, cx + s * H * 0.09f, b - H * 0.02f, cx + s * H * (0.12f + 0.025f * f), b - H * 0.005f, H * 0.01f, H * 0.004f, bone);
        const float wx = cx + s * H * 0.22f, wy = b - H * 0.24f;
        Chain(k.L, {cx + s * H * 0.15f, b - H * 0.68f, H * 0.03f, cx + s * H * 0.25f, b - H * 0.47f, H * 0.022f, wx, wy, H * 0.018f},
              body);
        for (int f = -1; f <= 1; ++f)  // long claws
            Limb(k.L, wx, wy, wx + s * H * 0.02f * f, wy + H * 0.09f, H * 0.01f, H * 0.003f, kTooth);
    }
    // The ribcage narrowing to a pinched waist, a tattered loincloth.
    Shape(k.L, {cx - H * 0.16f, b - H * 0.69f, cx + H * 0.16f, b - H * 0.69f, cx + H * 0.1f, b - H * 0.55f, cx + H * 0.05f, b - H * 0.42f,
                cx - H * 0.05f, b - H * 0.42f, cx - H * 0.1f, b - H * 0.55f},
          body);
    for (int r = 0; r < 4; ++r)
        for (int s = -1; s <= 1; s += 2)
            k.L.Line(cx + s * H * 0.015f, b - H * (0.64f - 0.04f * r), cx + s * H * (0.11f - 0.015f * r), b - H * (0.6f - 0.04f * r),
                     std::max(1.0f, H * 0.008f), bone, 0.9f);
    k.L.Line(cx, b - H * 0.67f, cx, b - H * 0.47f, std::max(1.0f, H * 0.01f), bone, 0.9f);
    Shape(k.L, {cx - H * 0.07f, b - H * 0.44f, cx + H * 0.07f, b - H * 0.44f, cx + H * 0.05f, b - H * 0.3f, cx + H * 0.01f, b - H * 0.36f,
                cx - H * 0.02f, b - H * 0.28f, cx - H * 0.06f, b - H * 0.33f},
          rag);
    // Its thin head, the cheeks sunk, the sockets empty.
    Limb(k.L, cx, hy + hr, cx, b - H * 0.68f, H * 0.02f, H * 0.026f, body);
    Ball(k.L, hx, hy, hr, hr * 1.2f, Lighten(body, 0.05f));
    k.L.Ellipse(hx, hy + hr * 0.75f, hr * 0.5f, hr * 0.35f, Lighten(body, -0.1f), 1);
    EmptyEyes(k.L, hx, hy - hr * 0.1f, hr * 0.95f, hr * 0.34f, hr * 0.42f, k.pal.eye);
    k.L.Line(hx - hr * 0.35f, hy + hr * 0.6f, hx + hr * 0.35f, hy + hr * 0.6f, hr * 0.12f, kInk, 1);  // its mouth
    NoteFeature(k.L, hx, hy + hr * 0.6f, hr * 0.35f, hr * 0.06f);
}

// A shadow eater: a shadow rising tall from a pool of darkness, its head
// nothing but a gaping maw ringed with teeth held high on a long neck (clear
// over the row behind), a tongue lolling from it, long arms reaching out.
void DrawShadowEater(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb dark = Mix(Hsl(270, 0.3f, 0.11f), k.pal.body, 0.25f), dim = Lighten(dark, 0.1f);
    k.L.Ellipse(cx, b - H * 0.025f, H * 0.36f, H * 0.045f, Lighten(dark, -0.5f), 0.9f);  // the pool
    for (int s = -1; s <= 1; s += 2) {  // the long arms reaching out and down
        const float wx = cx + s * H * 0.4f, wy = b - H * 0.14f;
        Chain(k.L, {cx + s * H * 0.1f, b - H * 0.56f, H * 0.03f, cx + s * H * 0.3f, b - H * 0.5f, H * 0.022f, wx, wy, H * 0.016f}, dim);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, wx, wy, wx + s * H * 0.04f + H * 0.02f * f, wy + H * 0.07f, H * 0.01f, H * 0.003f, dim);
    }
    Shape(k.L, {cx - H * 0.2f, b - H * 0.03f, cx - H * 0.11f, b - H * 0.34f, cx - H * 0.13f, b - H * 0.58f, cx - H * 0.09f, b - H * 0.7f,
                cx + H * 0.09f, b - H * 0.7f, cx + H * 0.13f, b - H * 0.58f, cx + H * 0.11f, b - H * 0.34f, cx + H * 0.2f, b - H * 0.03f},
          dark);
    // The maw: a lower jaw bowl and an upper jaw thrown back, wider than the body.
    hx = cx;
    hy = b - H * 0.86f;
    hr = H * 0.14f;
    const float mw = H * 0.25f;
    Shape(k.L, {cx - mw, hy - H * 0.02f, cx + mw, hy - H * 0.02f, cx + mw * 0.6f, hy + H * 0.17f, cx - mw * 0.6f, hy + H * 0.17f}, dark);
    Shape(k.L, {cx - mw * 1.05f, hy - H * 0.04f, cx - mw * 0.8f, hy - H * 0.2f, cx - mw * 0.3f, hy - H * 0.28f, cx + mw * 0.3f,
                hy - H * 0.28f, cx + mw * 0.8f, hy - H * 0.2f, cx + mw * 1.05f, hy - H * 0.04f},
          dim);
    k.L.Ellipse(cx, hy - H * 0.03f, mw * 0.85f, H * 0.15f, Hsl(345, 0.55f, 0.12f), 1);  // the gullet
    k.L.Ellipse(cx, hy, mw * 0.45f, H * 0.08f, kInk, 1);
    for (int i = 0; i < 9; ++i) {  // teeth all round its rim
        const float a = kPi + kPi * (i + 0.5f) / 9, x = cx + std::cos(a) * mw * 0.8f, y = hy - H * 0.03f + std::sin(a) * H * 0.14f;
        Spike(k.L, x, y, a + kPi, H * 0.05f, H * 0.014f, kTooth, 1);
        const float a2 = kPi * (i + 0.5f) / 9, x2 = cx + std::cos(a2) * mw * 0.8f, y2 = hy - H * 0.03f + std::sin(a2) * H * 0.14f;
        Spike(k.L, x2, y2, a2 + kPi, H * 0.04f, H * 0.012f, kTooth, 1);
    }
    Chain(k.L, {cx, hy + H * 0.06f, H * 0.035f, cx + H * 0.04f, hy + H * 0.17f, H * 0.03f, cx + H * 0.02f, hy + H * 0.25f, H * 0.02f},
          Hsl(340, 0.45f, 0.45f));  // the tongue lolling
    NoteFeature(k.L, cx, hy - H * 0.03f, mw * 0.85f, H * 0.15f);  // (the maw, from tooth to tooth)
    for (int e = 0; e < 4; ++e) {  // small eyes along the upper jaw
        k.L.Ellipse(cx + (e - 1.5f) * mw * 0.35f, hy - H * 0.21f, H * 0.014f, H * 0.01f, k.pal.eye, 1);
        NoteFeature(k.L, cx + (e - 1.5f) * mw * 0.35f, hy - H * 0.21f, H * 0.014f, H * 0.01f);
    }
}

// The queen of binding: a crowned woman with long black hair in a gown
// wound with chains, shackles at her wrists and their chains running to
// stakes in the ground.
void DrawBindingQueen(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb gown = Mix(Hsl(280, 0.35f, 0.3f), k.pal.body, 0.5f), skin = Mix(Rgb{0.9f, 0.86f, 0.9f}, k.pal.belly, 0.2f);
    const Rgb hair = Mix(Hsl(270, 0.2f, 0.12f), k.pal.body, 0.15f);
    hx = cx;
    hy = b - H * 0.8f;
    hr = H * 0.065f;
    Shape(k.L, {cx - hr * 1.2f, hy - hr * 0.5f, cx + hr * 1.2f, hy - hr * 0.5f, cx + H * 0.14f, b - H * 0.5f, cx - H * 0.14f, b - H * 0.5f},
          hair);  // her hair falling behind her
    std::vector<float> skirt = {cx - H * 0.07f, b - H * 0.53f, cx + H * 0.07f, b - H * 0.53f};
    for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.f;
        skirt.insert(skirt.end(), {cx + H * 0.3f - t * H * 0.6f, b - H * (0.01f + 0.025f * std::sin(t * kPi * 3))});
    }
    Shape(k.L, skirt, gown);
    Shape(k.L, {cx - H * 0.1f, b - H * 0.71f, cx + H * 0.1f, b - H * 0.71f, cx + H * 0.065f, b - H * 0.52f, cx - H * 0.065f, b - H * 0.52f},
          Lighten(gown, 0.08f));
    for (int s = -1; s <= 1; s += 2) {
        const float wx = cx + s * H * 0.21f, wy = b - H * 0.45f;
        Chain(k.L, {cx + s * H * 0.09f, b - H * 0.69f, H * 0.026f, cx + s * H * 0.17f, b - H * 0.58f, H * 0.022f, wx, wy, H * 0.018f},
              Lighten(gown, 0.12f));
        Chain(k.L, wx, wy + H * 0.01f, cx + s * H * 0.42f, b - H * 0.04f, H * 0.04f, H * 0.035f, kShackle);  // to its stake
        Limb(k.L, cx + s * H * 0.42f, b - H * 0.1f, cx + s * H * 0.43f, b, H * 0.016f, H * 0.008f, Lighten(kShackle, -0.2f));
        k.L.Line(wx - H * 0.03f, wy, wx + H * 0.03f, wy, H * 0.03f, Lighten(kShackle, 0.1f), 1);  // the shackle
    }
    for (int c = 0; c < 3; ++c)  // the chains wound about her gown
        Chain(k.L, cx - H * (0.13f + 0.055f * c), b - H * (0.4f - 0.13f * c), cx + H * (0.13f + 0.055f * c), b - H * (0.46f - 0.13f * c),
              H * 0.03f, H * 0.04f, kShackle);
    Limb(k.L, cx, hy + hr, cx, b - H * 0.7f, H * 0.018f, H * 0.022f, skin);
    Ball(k.L, hx, hy, hr, hr * 1.15f, skin);
    Shape(k.L, {cx - hr * 1.1f, hy - hr * 0.3f, cx - hr * 0.6f, hy - hr * 1.1f, cx + hr * 0.6f, hy - hr * 1.1f, cx + hr * 1.1f, hy - hr * 0.3f,
                cx + hr * 0.7f, hy - hr * 0.6f, cx - hr * 0.7f, hy - hr * 0.6f},
          hair);  // the parting of her hair
    Eyes(k.L, hx, hy + hr * 0.05f, hr * 0.8f, hr * 0.16f, 2, k.pal.eye, 2);
    k.L.Ellipse(hx, hy + hr * 0.55f, hr * 0.18f, hr * 0.07f, Hsl(345, 0.6f, 0.3f), 1);  // her lips
    NoteFeature(k.L, hx, hy + hr * 0.55f, hr * 0.18f, hr * 0.07f);
    // Her crown: a band of three arches, a gem in the middle one.
    const float cy = hy - hr * 1.0f, cw = hr * 0.85f;
    std::vector<float> crown = {cx - cw, cy};
    for (int i = 0; i < 3; ++i) {
        const float x = cx - cw + (i + 0.5f) * cw * 2 / 3;
        crown.insert(crown.end(), {x - cw * 0.22f, cy - hr * 0.35f, x, cy - hr * (i == 1 ? 0.95f : 0.65f), x + cw * 0.22f, cy - hr * 0.35f});
    }
    crown.insert(crown.end(), {cx + cw, cy, cx + cw, cy + hr * 0.25f, cx - cw, cy + hr * 0.25f});
    Shape(k.L, crown, kGold);
    Ball(k.L, cx, cy - hr * 0.25f, hr * 0.16f, hr * 0.16f, Mix(k.pal.accent, Rgb{1, 1, 1}, 0.3f));
}

// A cathedral's ghost: a veiled nun at prayer, fading below the knee, before
// a tall pointed window of coloured glass.
void DrawChapelGhost(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb stone = Mix(Hsl(35, 0.1f, 0.45f), k.pal.body, 0.2f), glass = Mix(Hsl(225, 0.35f, 0.17f), k.pal.accent, 0.15f);
    const float ww = H * 0.44f, spring = b - H * 0.6f, peak = b - H * 1.0f;
    // A pointed arch: two arcs, each centred on the far side of the opening.
    auto arch = [&](float half, float inset) {
        const float R = half * 1.6f, t1 = std::acos((R - half) / R), rise = (spring - peak - inset) / (R * std::sin(t1));
        std::vector<float> p = {cx - half, b - H * 0.02f - inset};
        for (int i = 0; i <= 10; ++i) {
            const float t = t1 * i / 10;
            p.insert(p.end(), {cx - half + R - R * std::cos(t), spring - R * std::sin(t) * rise});
        }
        for (int i = 10; i >= 0; --i) {
            const float t = t1 * i / 10;
            p.insert(p.end(), {cx + half - R + R * std::cos(t), spring - R * std::sin(t) * rise});
        }
        p.insert(p.end(), {cx + half, b - H * 0.02f - inset});
        return p;
    };
    Shape(k.L, arch(ww, 0), stone);
    Shape(k.L, arch(ww * 0.82f, H * 0.04f), glass);
    static const float kPaneHue[6] = {45, 350, 200, 120, 45, 280};
    for (int i = 0; i < 6; ++i) {  // coloured panes in the two lights
        const float x = cx + (i % 2 ? 1 : -1) * ww * 0.42f, y = spring - H * 0.02f + (i / 2) * H * 0.16f;
        k.L.Ellipse(x, y, ww * 0.26f, H * 0.06f, Hsl(kPaneHue[i], 0.55f, 0.5f), 0.4f);
    }
    Ball(k.L, cx, spring - H * 0.17f, ww * 0.34f, ww * 0.34f, Hsl(45, 0.5f, 0.55f), 0.6f);  // the rose at its head
    k.L.Line(cx, spring - H * 0.05f, cx, b - H * 0.06f, H * 0.02f, stone, 1);               // the mullion
    for (int i = 0; i < 3; ++i)
        k.L.Line(cx - ww * 0.82f, spring + H * 0.06f + i * H * 0.16f, cx + ww * 0.82f, spring + H * 0.06f + i * H * 0.16f, H * 0.01f,
                 Lighten(stone, -0.2f), 1);
    // The nun before it: a veil from the head to the elbows, the habit below
    // fading out, hands joined at the breast with a string of beads.
    const Rgb veil = Mix(k.pal.body, kPale, 0.7f), habit = Mix(k.pal.body, kPale, 0.35f);
    Canvas g(k.L.W(), k.L.H());
    hx = cx;
    hy = b - H * 0.7f;
    hr = H * 0.075f;
    Shape(g, {cx - H * 0.15f, b - H * 0.6f, cx + H * 0.15f, b - H * 0.6f, cx + H * 0.2f, b - H * 0.06f, cx - H * 0.2f, b - H * 0.06f},
          habit);
    for (int i = -1; i <= 1; i += 2)  // the folds of the habit
        g.Line(cx + i * H * 0.06f, b - H * 0.4f, cx + i * H * 0.1f, b - H * 0.08f, std::max(1.0f, H * 0.008f), Lighten(habit, -0.25f), 0.8f);
    Shape(g, {cx - hr * 1.25f, hy - hr * 0.6f, cx, hy - hr * 1.5f, cx + hr * 1.25f, hy - hr * 0.6f, cx + H * 0.2f, b - H * 0.4f,
              cx - H * 0.2f, b - H * 0.4f},
          veil);
    Fade(g, b - H * 0.32f, b - H * 0.06f, 0.95f, 0.2f);
    k.L.Over(g);
    k.L.Ellipse(cx, hy + hr * 0.1f, hr * 0.95f, hr * 1.05f, kPale, 1);  // the white band about the face
    Ball(k.L, cx, hy + hr * 0.15f, hr * 0.72f, hr * 0.85f, Mix(kPale, k.pal.belly, 0.3f));
    EmptyEyes(k.L, cx, hy + hr * 0.05f, hr * 0.7f, hr * 0.17f, hr * 0.2f, k.pal.eye);
    const float jy = b - H * 0.5f;
    for (int s = -1; s <= 1; s += 2)  // the sleeves meeting at the breast
        Limb(k.L, cx + s * H * 0.15f, b - H * 0.58f, cx + s * H * 0.03f, jy + H * 0.03f, H * 0.04f, H * 0.03f, Lighten(veil, -0.1f));
    Shape(k.L, {cx - H * 0.03f, jy + H * 0.03f, cx + H * 0.03f, jy + H * 0.03f, cx + H * 0.012f, jy - H * 0.06f, cx - H * 0.012f, jy - H * 0.06f},
          Mix(kPale, k.pal.belly, 0.3f));
    for (int i = 0; i < 7; ++i)  // the beads
        k.L.Ellipse(cx + H * 0.006f * (i % 2), jy + H * (0.05f + 0.028f * i), H * 0.01f, H * 0.01f, Hsl(20, 0.4f, 0.3f), 1);
}

// A soldier of a fallen realm, dead and still at his post: a dented helmet
// with the eyes burning in its slit, a breastplate and pauldrons of rusted
// iron over a torn surcoat, a broken spear held upright with the rag of his
// realm's banner, his body below the waist only mist.
void DrawFallenSoldier(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb rust = Mix(Hsl(25, 0.35f, 0.36f), k.pal.body, 0.3f), mist = Mix(k.pal.body, kPale, 0.3f);
    const Rgb cloth = Mix(Hsl(350, 0.45f, 0.32f), k.pal.accent, 0.25f), wood = Hsl(30, 0.3f, 0.28f);
    Canvas g(k.L.W(), k.L.H());
    std::vector<float> p = {cx - H * 0.13f, b - H * 0.44f, cx + H * 0.13f, b - H * 0.44f};
    for (int i = 0; i <= 6; ++i) {  // the mist he trails off into, ragged at its end
        const float t = i / 6.f;
        p.insert(p.end(), {cx + H * 0.1f - t * H * 0.2f + H * 0.04f * std::sin(t * 5), b - H * (i % 2 ? 0.12f : 0.03f)});
    }
    Shape(g, p, mist, 0.9f);
    Fade(g, b - H * 0.42f, b, 0.95f, 0.35f);
    k.L.Over(g);
    const float sx = cx + H * 0.25f;  // the broken spear and its banner
    k.L.Line(sx, b - H * 0.04f, sx, b - H * 0.9f, std::max(1.5f, H * 0.02f), wood, 1);
    for (int i = -1; i <= 1; ++i)
        Spike(k.L, sx, b - H * 0.89f, -kPi / 2 + 0.4f * i, H * 0.035f, H * 0.008f, Lighten(wood, 0.15f), 1);
    k.L.Line(sx - H * 0.01f, b - H * 0.84f, sx + H * 0.16f, b - H * 0.84f, std::max(1.0f, H * 0.012f), wood, 1);
    Shape(k.L, {sx + H * 0.01f, b - H * 0.84f, sx + H * 0.16f, b - H * 0.84f, sx + H * 0.15f, b - H * 0.68f, sx + H * 0.11f, b - H * 0.72f,
                sx + H * 0.08f, b - H * 0.62f, sx + H * 0.04f, b - H * 0.7f, sx + H * 0.01f, b - H * 0.66f},
          cloth, 0.95f);
    // The surcoat's rags below the breastplate.
    Shape(k.L, {cx - H * 0.13f, b - H * 0.5f, cx + H * 0.13f, b - H * 0.5f, cx + H * 0.12f, b - H * 0.33f, cx + H * 0.06f, b - H * 0.38f,
                cx + H * 0.02f, b - H * 0.3f, cx - H * 0.04f, b - H * 0.37f, cx - H * 0.1f, b - H * 0.31f},
          cloth);
    Shape(k.L, {cx - H * 0.15f, b - H * 0.72f, cx + H * 0.15f, b - H * 0.72f, cx + H * 0.13f, b - H * 0.5f, cx, b - H * 0.46f,
                cx - H * 0.13f, b - H * 0.5f},
          rust);
    k.L.Line(cx, b - H * 0.71f, cx, b - H * 0.48f, std::max(1.0f, H * 0.01f), Lighten(rust, 0.2f), 0.8f);  // its ridge
    k.L.Ellipse(cx - H * 0.06f, b - H * 0.6f, H * 0.025f, H * 0.018f, Lighten(rust, -0.35f), 0.9f);       // a dent
    for (int s = -1; s <= 1; s += 2) {
        const bool spearArm = s > 0;
        const float ex = cx + s * H * 0.2f, ey = b - H * 0.55f, wx = spearArm ? sx : cx + s * H * 0.2f,
                    wy = spearArm ? b - H * 0.6f : b - H * 0.36f;
        Chain(k.L, {cx + s * H * 0.16f, b - H * 0.69f, H * 0.035f, ex, ey, H * 0.03f, wx, wy, H * 0.028f}, Lighten(rust, -0.1f));
        Ball(k.L, wx, wy, H * 0.03f, H * 0.03f, Lighten(rust, -0.2f));                            // the gauntlet
        Ball(k.L, cx + s * H * 0.16f, b - H * 0.7f, H * 0.065f, H * 0.05f, Lighten(rust, 0.05f));  // the pauldron
    }
    // The helmet: a rounded bowl, its brim, a slit with the eyes in it and a spike on top.
    hx = cx;
    hy = b - H * 0.82f;
    hr = H * 0.085f;
    k.L.Line(cx, hy - hr * 1.0f, cx, hy - hr * 1.5f, hr * 0.14f, Lighten(rust, 0.1f), 1);
    Ball(k.L, hx, hy, hr, hr * 1.05f, rust);
    k.L.Line(cx - hr * 1.15f, hy + hr * 0.25f, cx + hr * 1.15f, hy + hr * 0.25f, hr * 0.2f, Lighten(rust, -0.25f), 1);
    k.L.Line(cx - hr * 0.65f, hy - hr * 0.05f, cx + hr * 0.65f, hy - hr * 0.05f, hr * 0.24f, kInk, 1);
    for (int s = -1; s <= 1; s += 2) {
        k.L.Ellipse(cx + s * hr * 0.32f, hy - hr * 0.05f, hr * 0.13f, hr * 0.08f, k.pal.eye, 1);
        NoteFeature(k.L, cx + s * hr * 0.32f, hy - hr * 0.05f, hr * 0.13f, hr * 0.08f);
    }
}

// A ghost of the grave risen out of it: a corpse's upper body, all bone
// and rags, floating high over the heaped earth of its grave, trailing off
// into a wisp down into it, one hand gripping its leaning gravestone, the
// other reaching out.
void DrawGraveGhost(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb stone = Hsl(220, 0.06f, 0.52f), earth = Hsl(28, 0.25f, 0.22f);
    const Rgb body = Mix(k.pal.body, kPale, 0.6f), bone = Lighten(body, -0.25f), rag = Lighten(Mix(k.pal.body, kInk, 0.4f), 0.05f);
    // The gravestone leaning behind it, a cross cut in it.
    const float gx = cx - H * 0.24f, gw = H * 0.13f, gt = b - H * 0.78f;
    std::vector<float> p = {gx - gw, b - H * 0.06f, gx - gw * 1.05f + H * 0.04f, gt + gw};
    for (int i = 0; i <= 10; ++i) {
        const float a = kPi + kPi * i / 10;
        p.insert(p.end(), {gx + H * 0.04f + std::cos(a) * gw, gt + gw + std::sin(a) * gw});
    }
    p.insert(p.end(), {gx + gw + H * 0.02f, b - H * 0.06f});
    Shape(k.L, p, stone);
    k.L.Line(gx + H * 0.04f, gt + gw * 0.5f, gx + H * 0.035f, gt + gw * 2.3f, H * 0.018f, Lighten(stone, -0.35f), 1);
    k.L.Line(gx - gw * 0.45f + H * 0.04f, gt + gw * 1.1f, gx + gw * 0.45f + H * 0.04f, gt + gw * 1.1f, H * 0.018f, Lighten(stone, -0.35f), 1);
    for (int i = 0; i < 4; ++i)  // moss on its foot
        Ball(k.L, gx - gw * 0.7f + i * gw * 0.45f, b - H * 0.1f, gw * 0.3f, gw * 0.15f, Mix(Hsl(100, 0.35f, 0.3f), stone, 0.3f));
    // Its body floating over the grave, ribs under rags, its waist a wisp
    // curling down into the earth.
    const float lift = H * 0.2f, wy = b - H * 0.34f - lift;
    Shape(k.L, {cx - H * 0.12f, wy, cx - H * 0.15f, b - H * 0.56f - lift, cx + H * 0.15f, b - H * 0.56f - lift, cx + H * 0.12f, wy}, body);
    Canvas wisp(k.L.W(), k.L.H());
    std::vector<float> tail;
    for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.f;
        tail.insert(tail.end(),
                    {cx - H * 0.04f + H * 0.07f * std::sin(t * 5.5f), wy - H * 0.01f + t * (b - H * 0.1f - wy), H * (0.08f - 0.065f * t)});
    }
    Chain(wisp, tail, Mix(body, kPale, 0.3f));
    Fade(wisp, wy, b - H * 0.1f, 0.9f, 0.3f);
    k.L.Over(wisp);
    for (int r = 0; r < 4; ++r)
        for (int s = -1; s <= 1; s += 2)
            k.L.Line(cx + s * H * 0.015f, b - H * (0.5f - 0.06f * r) - lift, cx + s * H * 0.11f, b - H * (0.46f - 0.06f * r) - lift,
                     std::max(1.0f, H * 0.01f), bone, 0.9f);
    Shape(k.L, {cx - H * 0.15f, b - H * 0.58f - lift, cx + H * 0.16f, b - H * 0.58f - lift, cx + H * 0.08f, b - H * 0.4f - lift,
                cx + H * 0.04f, b - H * 0.47f - lift, cx - H * 0.02f, b - H * 0.36f - lift, cx - H * 0.07f, b - H * 0.45f - lift,
                cx - H * 0.15f, b - H * 0.38f - lift},
          rag, 0.95f);  // the shroud's rags over its shoulders
    // One arm reaching out, the other gripping the stone's shoulder.
    const float ux = cx + H * 0.36f, uy = b - H * 0.76f;
    Chain(k.L, {cx + H * 0.14f, b - H * 0.55f - lift, H * 0.032f, cx + H * 0.26f, b - H * 0.64f - lift, H * 0.025f, ux, uy, H * 0.02f}, body);
    for (int f = -2; f <= 2; ++f)
        Limb(k.L, ux, uy, ux + H * 0.022f * f, uy - H * (0.06f - 0.01f * std::abs(f)), H * 0.009f, H * 0.003f, bone);
    const float gripX = gx + gw * 0.6f, gripY = gt + gw * 0.45f;
    Chain(k.L, {cx - H * 0.14f, b - H * 0.55f - lift, H * 0.032f, cx - H * 0.2f, b - H * 0.62f - lift, H * 0.025f, gripX, gripY, H * 0.02f},
          body);
    for (int f = -1; f <= 1; ++f)
        Limb(k.L, gripX, gripY, gripX - H * 0.03f + H * 0.015f * f, gripY + H * 0.03f, H * 0.009f, H * 0.004f, bone);
    // Its skull of a head, the jaw hanging open.
    hx = cx + H * 0.01f;
    hy = b - H * 0.66f - lift;
    hr = H * 0.075f;
    Limb(k.L, cx, b - H * 0.58f - lift, hx, hy + hr * 0.6f, H * 0.025f, H * 0.02f, bone);
    Ball(k.L, hx, hy, hr, hr * 1.05f, body);
    EmptyEyes(k.L, hx, hy - hr * 0.1f, hr * 0.85f, hr * 0.26f, hr * 0.3f, k.pal.eye);
    k.L.Ellipse(hx, hy + hr * 0.75f, hr * 0.35f, hr * 0.28f, kInk, 1);
    for (int t = -2; t <= 2; ++t) k.L.Ellipse(hx + t * hr * 0.12f, hy + hr * 0.52f, hr * 0.05f, hr * 0.08f, kTooth, 1);
    NoteFeature(k.L, hx, hy + hr * 0.735f, hr * 0.35f, hr * 0.295f);  // (the jaw, from the teeth to its chin)
    // The heaped earth of the grave over its waist, clods thrown up.
    Ball(k.L, cx - H * 0.06f, b - H * 0.07f, H * 0.32f, H * 0.09f, earth);
    for (int c = 0; c < 5; ++c)
        Ball(k.L, cx + H * (-0.34f + 0.14f * c), b - H * (0.13f + 0.04f * (c % 2)), H * 0.035f, H * 0.025f, Lighten(earth, 0.08f * (c % 3)));
}

// A phantom of the belfry: a great bell hung from its yoke, a phantom
// hanging beneath it with its face looking out of the bell's mouth, long
// arms clinging to the bell's lip and a long body of rags dangling to the
// ground, the bell's ringing going out from it.
void DrawBelfryPhantom(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, b = k.base;
    const Rgb bronze = Mix(Hsl(35, 0.45f, 0.4f), k.pal.body, 0.25f), wood = Hsl(28, 0.3f, 0.26f);
    const Rgb rags = Mix(k.pal.body, kPale, 0.25f);
    const float top = b - H * 0.92f, lip = b - H * 0.56f, bw = H * 0.22f;
    // The yoke it hangs from and the posts of the belfry.
    k.L.Line(cx - H * 0.34f, top, cx + H * 0.34f, top, H * 0.04f, wood, 1);
    for (int s = -1; s <= 1; s += 2) Limb(k.L, cx + s * H * 0.32f, top - H * 0.02f, cx + s * H * 0.33f, b - H * 0.02f, H * 0.022f, H * 0.022f, wood);
    // The rags of its body dangling beneath.
    Canvas g(k.L.W(), k.L.H());
    std::vector<float> p = {cx - bw * 0.7f, lip - H * 0.02f, cx + bw * 0.7f, lip - H * 0.02f};
    for (int i = 0; i <= 8; ++i) {
        const float t = i / 8.f;
        p.insert(p.end(), {cx + bw * 0.55f - t * bw * 1.1f + H * 0.03f * std::sin(t * 6), b - H * (i % 2 ? 0.1f : 0.02f)});
    }
    Shape(g, p, rags, 0.92f);
    Fade(g, lip, b, 0.95f, 0.4f);
    k.L.Over(g);
    // The bell.
    std::vector<float> bell;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, y = top + H * 0.03f + t * (lip - top - H * 0.03f);
        bell.insert(bell.end(), {cx + bw * (0.5f + 0.5f * t * t * t) , y});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = i / 12.f, y = top + H * 0.03f + t * (lip - top - H * 0.03f);
        bell.insert(bell.end(), {cx - bw * (0.5f + 0.5f * t * t * t), y});
    }
    Shape(k.L, bell, bronze);
    k.L.Line(cx - bw * 1.02f, lip, cx + bw * 1.02f, lip, H * 0.03f, Lighten(bronze, 0.15f), 1);
    k.L.Line(cx - bw * 0.62f, top + H * 0.16f, cx + bw * 0.62f, top + H * 0.16f, H * 0.014f, Lighten(bronze, -0.3f), 1);
    k.L.Ellipse(cx, top + H * 0.015f, bw * 0.25f, H * 0.04f, Lighten(bronze, -0.2f), 1);  // its crown on the yoke
    k.L.Ellipse(cx, lip + H * 0.01f, bw * 0.9f, H * 0.045f, kInk, 1);                   // its mouth
    // The phantom's face looking out of it, its arms clinging to the lip.
    hx = cx;
    hr = H * 0.07f;
    hy = lip + H * 0.04f;
    for (int s = -1; s <= 1; s += 2) {
        Chain(k.L, {cx + s * bw * 0.5f, lip + H * 0.05f, H * 0.022f, cx + s * bw * 1.2f, lip + H * 0.03f, H * 0.018f, cx + s * bw * 1.05f,
                    lip - H * 0.01f, H * 0.015f},
              Lighten(rags, -0.1f));
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, cx + s * bw * 1.05f, lip - H * 0.01f, cx + s * bw * (0.98f - 0.04f * f), lip - H * 0.05f, H * 0.008f, H * 0.003f, rags);
    }
    Ball(k.L, hx, hy, hr, hr * 0.9f, Mix(kPale, rags, 0.4f));
    Eyes(k.L, hx, hy - hr * 0.05f, hr * 0.85f, hr * 0.2f, 2, k.pal.eye, 2);
    k.L.Ellipse(hx, hy + hr * 0.5f, hr * 0.25f, hr * 0.2f, kInk, 1);  // its mouth
    NoteFeature(k.L, hx, hy + hr * 0.5f, hr * 0.25f, hr * 0.2f);
    hy = top + H * 0.2f;  // the bell stands for its head among the ornaments
    hr = H * 0.1f;
    for (int w = 0; w < 2; ++w)  // the ringing going out at its sides
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i < 6; ++i) {
                const float r = bw * (1.3f + 0.3f * w), cy = top + H * 0.2f, a0 = (s > 0 ? 0 : kPi) - 0.5f + i * 0.17f,
                            a1 = a0 + 0.17f;
                k.L.Line(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r, cy + std::sin(a1) * r,
                         std::max(1.0f, H * 0.008f), Mix(k.light(), kPale, 0.5f), 0.7f - 0.2f * w);
            }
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
    // (two faces low in the column, the third high at its top, the chains
    // wound across the smoke between them)
    const float faceAt[3] = {0.17f, 0.37f, 0.8f}, faceR[3] = {0.1f, 0.095f, 0.085f};
    for (int i = 0; i < 3; ++i) {
        const float y = k.base - H * faceAt[i], r = H * faceR[i];
        Ball(k.L, cx, y, r * 0.85f, r, pale);
        for (int side = -1; side <= 1; side += 2) {
            Ball(k.L, cx + side * r * 0.35f, y - r * 0.15f, r * 0.18f, r * 0.24f, kInk);
            NoteFeature(k.L, cx + side * r * 0.35f, y - r * 0.15f, r * 0.18f, r * 0.24f);
        }
        Ball(k.L, cx, y + r * 0.45f, r * 0.2f, r * 0.3f, kInk);  // the wailing mouth
        NoteFeature(k.L, cx, y + r * 0.45f, r * 0.2f, r * 0.3f);
    }
    for (int i = 0; i < 2; ++i)  // chains wound across it
        Chain(k.L, cx - H * 0.3f, k.base - H * (0.48f + i * 0.12f), cx + H * 0.3f, k.base - H * (0.56f + i * 0.1f), H * 0.04f,
              H * 0.03f, Rgb{0.55f, 0.55f, 0.6f});
    hx = cx, hy = k.base - H * 0.72f, hr = H * 0.09f;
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

}  // namespace

void DrawShade(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    // The shadows and the frozen ghost are the colour their names give, whole.
    k.plainCoat = plan == FROST_SHADOW || plan == WHITE_SHADOW || plan == HOLLOW_SHADOW || plan == SHADOW_EATER ||
                  plan == GRAVE_GHOST;  // (and the grave's stone and earth theirs)
    switch (plan) {
    case FROST_SHADOW: DrawFrostShadow(k, hx, hy, hr); break;
    case WHITE_SHADOW: DrawWhiteShadow(k, hx, hy, hr); break;
    case HOLLOW_SHADOW: DrawHollowShadow(k, hx, hy, hr); break;
    case WAILER: DrawWailer(k, hx, hy, hr); break;
    case TIME_KEEPER: DrawTimeKeeper(k, hx, hy, hr); break;
    case TREETOP_GHOST: DrawTreetopGhost(k, hx, hy, hr); break;
    case SWOLLEN_GRUDGE: DrawSwollenGrudge(k, hx, hy, hr); break;
    case HOLLOW_EYED: DrawHollowEyed(k, hx, hy, hr); break;
    case SHADOW_EATER: DrawShadowEater(k, hx, hy, hr); break;
    case BINDING_QUEEN: DrawBindingQueen(k, hx, hy, hr); break;
    case FALLEN_SOLDIER: DrawFallenSoldier(k, hx, hy, hr); break;
    case GRAVE_GHOST: DrawGraveGhost(k, hx, hy, hr); break;
    case BELFRY_PHANTOM: DrawBelfryPhantom(k, hx, hy, hr); break;
    case DAWN_SHADOW: DrawDawnShadow(k, hx, hy, hr); break;
    case DEEP_GRUDGE: DrawDeepGrudge(k, hx, hy, hr); break;
    case FROZEN_GHOST: DrawFrozenGhost(k, hx, hy, hr); break;
    default: DrawChapelGhost(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
