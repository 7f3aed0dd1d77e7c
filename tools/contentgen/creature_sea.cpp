// The creatures of the sea among the body plans: a whale (one that is a
// beast swims up the sky), a fish, an octopus, a squid. Each draws into the
// layer a creature standing on y = base, centred on cx, of height about H.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_plans.h"

namespace contentgen {
namespace creatures {

namespace {

// A whale seen from the side, its head to the left: a long and massive body,
// the tail stock narrowing and lifting to a broad fluke, a flipper, grooves
// along the throat, a small eye above the long line of its mouth, a spout,
// breaching with its head raised steeply. One that is a beast swims up the
// sky: its body tilted up less, its flippers spread as wings, four short
// clawed legs hanging below.
void DrawWhale(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const bool beastly = k.marked(MARK_BEASTLY);
    const float L = H * (beastly ? 0.62f : 0.9f), B = H * (beastly ? 0.2f : 0.25f);
    const float tilt = beastly ? 0.3f : 0.55f, ct = std::cos(tilt), st = std::sin(tilt);
    const float ox = k.cx, oy = k.base - H * (beastly ? 0.4f : 0.4f);
    // Points along the body: u from the snout (-1) to the tail (1), v across.
    auto at = [&](float u, float v, float& x, float& y) { x = ox + u * L * ct - v * B * st, y = oy + u * L * st + v * B * ct; };
    float x, y;
    if (beastly)
        for (int i = 0; i < 4; ++i) {  // short legs below, clawed
            at(-0.5f + 0.32f * float(i), 0.8f, x, y);
            Limb(k.L, x, y, x - H * 0.02f, y + H * 0.13f, H * 0.055f, H * 0.04f, Lighten(k.pal.body, i % 2 ? -0.3f : -0.2f));
            for (int c = -1; c <= 1; ++c)
                Limb(k.L, x - H * 0.02f, y + H * 0.13f, x - H * 0.02f + c * H * 0.025f, y + H * 0.165f, H * 0.012f, H * 0.004f, kTooth);
        }
    std::vector<float> body;
    for (int i = 0; i <= 40; ++i) {  // the back, then the belly, the head blunt and the stock thin
        const float t = float(i) / 40, u = -1 + 2 * t;
        const float w = u < -0.75f ? std::sqrt(std::max(0.f, 1 - std::pow((u + 0.75f) / 0.25f, 2.f))) * 0.85f + 0.15f
                                   : (u < 0.4f ? 1.f - 0.1f * (u + 0.75f) : 0.885f * std::pow((1 - u) / 0.6f, 1.4f) + 0.06f);
        at(u, -w * 1.0f, x, y);
        body.insert(body.end(), {x, y});
    }
    for (int i = 40; i >= 0; --i) {
        const float t = float(i) / 40, u = -1 + 2 * t;
        const float w = u < -0.75f ? std::sqrt(std::max(0.f, 1 - std::pow((u + 0.75f) / 0.25f, 2.f))) * 0.85f + 0.15f
                                   : (u < 0.4f ? 1.f - 0.1f * (u + 0.75f) : 0.885f * std::pow((1 - u) / 0.6f, 1.4f) + 0.06f);
        at(u, w * 0.8f, x, y);
        body.insert(body.end(), {x, y});
    }
    // The fluke: two broad lobes across the tail's end, raised, turned with
    // a whale breaching.
    float fx, fy;
    at(1.0f, 0.f, fx, fy);
    const float lift = beastly ? 0.f : H * 0.12f, fc = beastly ? 1.f : ct, fs = beastly ? 0.f : st;
    const float lobes[] = {-0.08f, 0.03f, 0.06f, -0.28f, 0.19f, -0.24f, 0.05f, -0.02f, 0.2f, 0.14f, 0.07f, 0.16f};
    const float lifted[] = {0, 1, 1, 0, 0.3f, 0.3f};  // how much of the lift each point takes
    std::vector<float> fluke;
    for (int i = 0; i < 6; ++i) {
        const float dx = lobes[2 * i] * H, dy = lobes[2 * i + 1] * H - lifted[i] * lift;
        fluke.insert(fluke.end(), {fx + dx * fc - dy * fs, fy + dx * fs + dy * fc});
    }
    Shape(k.L, fluke, Lighten(k.pal.body, -0.15f));
    Shape(k.L, body, k.pal.body);
    std::vector<float> belly;  // the pale grooved throat and belly
    for (int i = 0; i <= 20; ++i) {
        const float u = -0.92f + 1.2f * float(i) / 20;
        at(u, 0.8f - 0.05f * std::fabs(u + 0.3f), x, y);
        belly.insert(belly.end(), {x, y});
    }
    for (int i = 20; i >= 0; --i) {
        const float u = -0.92f + 1.2f * float(i) / 20;
        at(u, 0.25f + 0.2f * std::fabs(u + 0.3f), x, y);
        belly.insert(belly.end(), {x, y});
    }
    Shape(k.L, belly, k.pal.belly);
    for (int i = 0; i < 6; ++i) {
        float x0, y0, x1, y1;
        at(-0.85f + 0.17f * float(i), 0.4f, x0, y0);
        at(-0.7f + 0.17f * float(i), 0.72f, x1, y1);
        k.L.Line(x0, y0, x1, y1, std::max(1.0f, H * 0.006f), Lighten(k.pal.belly, -0.3f), 0.8f);
    }
    float mx0, my0, mx1, my1;  // the mouth's long line and the eye just above its end
    at(-1.0f, 0.15f, mx0, my0);
    at(-0.55f, 0.3f, mx1, my1);
    k.L.Line(mx0, my0, mx1, my1, std::max(1.0f, H * 0.01f), kInk, 1);
    NoteFeature(k.L, (mx0 + mx1) / 2, (my0 + my1) / 2, std::fabs(mx1 - mx0) / 2 + std::max(0.5f, H * 0.005f),
                std::fabs(my1 - my0) / 2 + std::max(0.5f, H * 0.005f));
    at(-0.5f, 0.0f, x, y);
    Eyes(k.L, x, y, 0, B * 0.14f, 1, k.pal.eye, 1);
    hy = y, hr = B * 0.5f;
    float px, py;  // the flipper
    at(-0.35f, 0.6f, px, py);
    if (beastly)  // spread up from its back as wings, broad and rounded, the far one behind
        for (int side = -1; side <= 1; side += 2) {
            float wx, wy;
            at(-0.25f + 0.15f * float(side), -0.7f, wx, wy);
            const float tx = wx + H * (0.16f + 0.1f * float(side)), ty = wy - H * 0.4f, dx = tx - wx, dy = ty - wy, l = std::hypot(dx, dy);
            std::vector<float> w;
            for (int i = 0; i <= 24; ++i) {
                const float a = 2 * kPi * float(i) / 24, u = 0.5f - 0.5f * std::cos(a), v = std::sin(a) * std::pow(u, 0.5f) * H * 0.13f;
                w.insert(w.end(), {wx + dx * u - dy / l * v, wy + dy * u + dx / l * v});
            }
            Shape(k.L, w, Lighten(k.pal.accent, side > 0 ? 0.05f : -0.15f), 0.95f);
            for (int i = 1; i <= 3; ++i)  // the long bones of the flipper
                k.L.Line(wx, wy, wx + dx * 0.85f + dy / l * H * 0.04f * float(i - 2), wy + dy * 0.85f - dx / l * H * 0.04f * float(i - 2),
                         std::max(1.0f, H * 0.006f), Lighten(k.pal.accent, -0.35f), 0.8f);
        }
    else
        Shape(k.L, {px, py, px + H * 0.05f, py + H * 0.15f, px + H * 0.16f, py + H * 0.12f, px + H * 0.1f, py - B * 0.1f},
              Lighten(k.pal.body, -0.2f));
    float sx, sy;  // the blowhole's spout
    at(-0.6f, -1.0f, sx, sy);
    if (!beastly)
        for (int side = -1; side <= 1; side += 2)
            Chain(k.L, {sx, sy, H * 0.012f, sx + side * H * 0.04f, sy - H * 0.1f, H * 0.016f, sx + side * H * 0.1f, sy - H * 0.12f,
                        H * 0.01f},
                  Hsl(195, 0.5f, 0.85f));
    else  // a horn on its brow
        Limb(k.L, sx, sy + B * 0.2f, sx - H * 0.05f, sy - H * 0.12f, H * 0.025f, H * 0.005f, k.pal.horn);
    if (k.has(DIVINE) || k.has(FLYER))  // stars about it
        for (int i = 0; i < 7; ++i) {
            float qx, qy;
            at(-0.7f + 0.25f * float(i), i % 2 ? -0.5f : 0.3f, qx, qy);
            k.L.Ellipse(qx, qy, H * 0.01f, H * 0.01f, Rgb{1, 0.97f, 0.85f}, 0.9f);
        }
}

}  // namespace

void DrawFish(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    if (k.marked(MARK_WHALE)) return DrawWhale(k, hy, hr);
    hy = k.base - H * 0.65f, hr = H * 0.12f;
    float W = H * float(k.rng.Range(0.4, 0.48)), B = H * float(k.rng.Range(0.2, 0.28));
    float cy = k.base - H * 0.45f;
    Shape(k.L, {k.cx + W * 0.7f, cy, k.cx + W * 1.05f, cy - B * 0.9f, k.cx + W * 0.95f, cy, k.cx + W * 1.05f, cy + B * 0.9f},
          k.pal.accent);  // tail
    Shape(k.L, {k.cx - W * 0.2f, cy - B * 0.8f, k.cx + W * 0.3f, cy - B * 1.6f, k.cx + W * 0.45f, cy - B * 0.7f}, k.pal.accent);
    Ball(k.L, k.cx, cy, W * 0.8f, B, k.pal.body);
    Ball(k.L, k.cx - W * 0.1f, cy + B * 0.35f, W * 0.55f, B * 0.5f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // scales
        k.L.Line(k.cx - W * 0.1f + i * W * 0.18f, cy - B * 0.7f, k.cx - W * 0.2f + i * W * 0.18f, cy + B * 0.5f, B * 0.05f,
                 Lighten(k.pal.body, -0.3f), 0.6f);
    Shape(k.L, {k.cx, cy + B * 0.2f, k.cx + W * 0.25f, cy + B * 0.6f, k.cx - W * 0.05f, cy + B * 0.7f}, k.pal.accent);
    float ex = k.cx - W * 0.5f, ey = cy - B * 0.2f;
    Eyes(k.L, ex, ey, 0, B * 0.2f, 1, k.pal.eye, 1);
    k.L.Line(k.cx - W * 0.78f, cy + B * 0.25f, k.cx - W * 0.55f, cy + B * 0.3f, B * 0.08f, Rgb{0.1f, 0.03f, 0.05f}, 1);
    for (int i = 0; i < 4 && k.tier >= 1; ++i)  // teeth
        k.L.FillPolygon({k.cx - W * (0.76f - i * 0.05f), cy + B * 0.22f, k.cx - W * (0.73f - i * 0.05f), cy + B * 0.22f,
                         k.cx - W * (0.745f - i * 0.05f), cy + B * 0.38f},
                        Rgb{0.96f, 0.94f, 0.9f}, 1);
    NoteFeature(k.L, k.cx - W * 0.665f, cy + B * (k.tier >= 1 ? 0.3f : 0.275f), W * 0.115f + B * 0.04f, B * (k.tier >= 1 ? 0.08f : 0.065f));  // (the mouth)
}

// An octopus standing tall on its long arms, its mantle high over them:
// the eyes where the arms meet the mantle, a fin to each side of it, the
// arms curling out at their tips along the ground.
void DrawOctopus(Ctx& k) {
    float H = k.H;
    float W = H * float(k.rng.Range(0.2, 0.24));
    float by = k.base - H * 0.83f;
    int arms = 6 + 2 * k.rng.Int(2);
    for (int i = 0; i < arms; ++i) {
        float t = (i + 0.5f) / arms * 2 - 1;
        float px = k.cx + t * W * 0.7f, py = by + W * 0.55f;
        float ph = float(k.rng.Range(0, 2 * kPi));
        for (int s = 1; s <= 10; ++s) {
            float q = s / 10.f;
            float nx = k.cx + t * W * (0.7f + 1.5f * q * q) + std::sin(q * 6 + ph) * W * 0.12f;
            float ny = by + W * 0.55f + q * (k.base - by - W * 0.65f);
            Limb(k.L, px, py, nx, ny, W * 0.12f * (1.15f - 0.8f * q), W * 0.12f * (1.1f - 0.8f * q), Lighten(k.pal.body, -0.1f));
            px = nx;
            py = ny;
        }
        // the tip curling out along the ground and up
        const float out = t < 0 ? -1.f : 1.f;
        float a = 0;
        for (int s = 0; s < 5; ++s, a += 0.7f) {
            const float nx = px + out * std::cos(a) * W * 0.09f, ny = py + W * 0.03f - std::sin(a) * W * 0.05f;
            Limb(k.L, px, py, nx, ny, W * 0.035f * (1 - 0.15f * s), W * 0.035f * (0.85f - 0.15f * s), Lighten(k.pal.body, -0.1f));
            px = nx, py = ny;
        }
    }
    Ball(k.L, k.cx, by - W * 0.15f, W, W * 1.05f, k.pal.body);  // the mantle, a tall bag
    for (int side = -1; side <= 1; side += 2)  // fins
        Shape(k.L, {k.cx + side * W * 0.7f, by - W * 0.6f, k.cx + side * W * 1.3f, by - W * 1.1f, k.cx + side * W * 0.9f, by - W * 0.1f},
              k.pal.accent);
    for (int i = 0; i < 5; ++i) {  // spots
        float a = float(k.rng.Range(-2.6, -0.5)), d = float(k.rng.Range(0.3, 0.75));
        k.L.Ellipse(k.cx + std::cos(a) * W * d, by - W * 0.15f + std::sin(a) * W * d * 1.05f, W * 0.08f, W * 0.08f, k.pal.belly, 0.8f);
    }
    Eyes(k.L, k.cx, by + W * 0.22f, W * 0.85f, W * 0.2f, 2, k.pal.eye, 1);
}

void DrawSquid(Ctx& k) {
    float hy, hr;
    if (k.rng.Unit() < 0.45) DrawFish(k, hy, hr);
    else DrawOctopus(k);
}

}  // namespace creatures
}  // namespace contentgen
