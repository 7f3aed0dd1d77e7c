// Dragons and serpents kept apart by what their names say, each of its own
// build and posture: an amber dragon rearing on its hind legs, an old
// dragon of the dusk lying with its neck raised, a spirit dragon of ice
// fangs floating in an upright S, a spirit dragon of the wind streaming
// level through the air, a spirit dragon of the earth's veins bursting out
// of its mound of rock, a spirit dragon of the inferno breathing a column
// of fire, an eternal dragon biting its own tail, a ruby dragon walking on
// four legs, a dragon in the abyss's gate, a dragon of the swamp sunk to
// its back in mud, a young dragon of a big head and stubby wings, a holy
// dragon flying with its wings spread, a wyvern climbing, a crumbled dragon
// slumped in its rubble, a great serpent
// wound about a stone pillar, a water snake reared out of the water among
// roots, a sea serpent arching through the clouds, a black serpent with
// its hood spread and a snake hanging from icicles; the dragon king wound
// round its peak, the world dragon's aspects, each a neck under a frill,
// and the shadow dragon rising out of its abyss. Each draws into the
// layer a figure standing on y = base, centred on cx, of height about H,
// and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_things.h"

namespace contentgen {
namespace creatures {

namespace {

// A dragon's head in profile facing dir (+1 right), its skull centred at
// (x, y) of radius r: a long snout, two horns swept back, a jaw gaping by
// open (of r), an eye and a nostril.
void ProfileHead(Ctx& k, float x, float y, float r, float dir, Rgb body, float open, float horn) {
    for (int h = 0; h < 2; ++h)
        Limb(k.L, x - dir * r * (0.2f + 0.3f * h), y - r * (0.6f - 0.2f * h), x - dir * r * (1.0f + horn), y - r * (1.1f + horn * 0.4f - 0.5f * h),
             r * 0.24f, r * 0.05f, Lighten(k.pal.horn, -0.12f * h));
    Limb(k.L, x + dir * r * 0.2f, y + r * 0.45f, x + dir * r * 1.45f, y + r * (0.55f + open), r * 0.38f, r * 0.2f,
         Lighten(k.pal.belly, -0.1f));  // the jaw
    if (open > 0.1f)
        Shape(k.L, {x + dir * r * 0.4f, y + r * 0.35f, x + dir * r * 1.5f, y + r * 0.25f, x + dir * r * 1.45f, y + r * (0.4f + open)},
              Hsl(350, 0.6f, 0.25f));
    Ball(k.L, x, y, r, r * 0.85f, body);
    Limb(k.L, x + dir * r * 0.3f, y, x + dir * r * 1.6f, y + r * 0.2f, r * 0.62f, r * 0.36f, body);  // the snout
    k.L.Ellipse(x + dir * r * 1.45f, y + r * 0.05f, r * 0.09f, r * 0.07f, kInk, 1);
    for (int t = 0; t < 2; ++t)  // fangs over the jaw
        Shape(k.L, {x + dir * r * (0.8f + 0.35f * t), y + r * 0.4f, x + dir * r * (0.92f + 0.35f * t), y + r * 0.4f,
                    x + dir * r * (0.86f + 0.35f * t), y + r * 0.72f},
              kTooth);
    k.L.Ellipse(x + dir * r * 0.25f, y - r * 0.22f, r * 0.2f, r * 0.13f, k.pal.eye, 1);
    k.L.Ellipse(x + dir * r * 0.28f, y - r * 0.22f, r * 0.06f, r * 0.11f, kInk, 1);
    NoteFeature(k.L, x + dir * r * 0.25f, y - r * 0.22f, r * 0.2f, r * 0.13f);
    // The mouth: from under the snout where the fangs hang to the lower jaw's
    // lip where it gapes.
    const float mouthBottom = std::max(0.72f, 0.4f + open);
    NoteFeature(k.L, x + dir * r * 0.95f, y + r * (0.4f + mouthBottom) * 0.5f, r * 0.55f, r * (mouthBottom - 0.4f) * 0.5f);
}

// A dragon's head facing the viewer at (x, y) of radius r: a broad skull, a
// snout held down, horns of style (Horns) and length, two eyes.
void FrontHead(Ctx& k, float x, float y, float r, Rgb body, int style, float horn) {
    Horns(k.L, x, y - r * 0.5f, r * 0.55f, r * horn, r * 0.2f, k.pal.horn, style);
    Ball(k.L, x, y, r * 1.1f, r, body);
    Ball(k.L, x, y + r * 0.55f, r * 0.7f, r * 0.5f, Lighten(body, 0.08f));
    for (int side = -1; side <= 1; side += 2) k.L.Ellipse(x + side * r * 0.22f, y + r * 0.75f, r * 0.08f, r * 0.06f, kInk, 1);
    Eyes(k.L, x, y - r * 0.1f, r * 0.95f, r * 0.2f, 2, k.pal.eye, 2);
}

// A leg from the hip through the knee to the foot, with three claws.
void Leg(Ctx& k, float hx, float hy, float kx, float ky, float fx, float fy, float r, Rgb col) {
    Limb(k.L, hx, hy, kx, ky, r, r * 0.8f, col);
    Limb(k.L, kx, ky, fx, fy, r * 0.8f, r * 0.6f, col);
    for (int c = -1; c <= 1; ++c)
        Limb(k.L, fx, fy, fx + c * r * 0.6f + r * 0.3f, fy + r * 0.5f, r * 0.22f, r * 0.06f, kTooth);
}

// A body along the points (x, y, radius ...), its belly scales on the lower side.
void Body(Ctx& k, const std::vector<float>& p, Rgb body) {
    Chain(k.L, p, body);
    for (size_t i = 3; i + 2 < p.size(); i += 3)
        Ball(k.L, p[i], p[i + 1] + p[i + 2] * 0.45f, p[i + 2] * 0.55f, p[i + 2] * 0.3f, k.pal.belly, 0.85f);
}

// Spines along the points' upper side, h tall for a radius of 1.
void Spines(Ctx& k, const std::vector<float>& p, float h, Rgb col, int every = 2) {
    for (size_t i = 0; i + 2 < p.size(); i += 3 * every) {
        const float x = p[i], y = p[i + 1] - p[i + 2] * 0.8f, r = p[i + 2];
        Shape(k.L, {x - r * 0.4f, y + r * 0.3f, x, y - r * h, x + r * 0.4f, y + r * 0.3f}, col);
    }
}

// The amber dragon, reared up on its hind legs: its body upright, its
// forelegs raised with claws spread, its wings folded along its back, its
// tail sweeping the ground behind, roaring up.
void Rearing(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, dark = Lighten(body, -0.2f);
    Shape(k.L, {cx - H * 0.02f, k.base - H * 0.66f, cx - H * 0.24f, k.base - H * 0.8f, cx - H * 0.2f, k.base - H * 0.42f, cx - H * 0.06f,
                k.base - H * 0.4f},
          Lighten(body, -0.3f));  // the folded wing
    Body(k, {cx - H * 0.48f, k.base - H * 0.12f, H * 0.02f, cx - H * 0.36f, k.base - H * 0.03f, H * 0.04f, cx - H * 0.18f,
             k.base - H * 0.08f, H * 0.07f, cx - H * 0.04f, k.base - H * 0.26f, H * 0.12f},
         dark);  // the tail
    Leg(k, cx - H * 0.06f, k.base - H * 0.3f, cx - H * 0.14f, k.base - H * 0.14f, cx - H * 0.08f, k.base - H * 0.03f, H * 0.07f, dark);
    Body(k, {cx, k.base - H * 0.3f, H * 0.14f, cx + H * 0.06f, k.base - H * 0.46f, H * 0.13f, cx + H * 0.1f, k.base - H * 0.6f, H * 0.1f}, body);
    Leg(k, cx + H * 0.06f, k.base - H * 0.28f, cx + H * 0.16f, k.base - H * 0.16f, cx + H * 0.1f, k.base - H * 0.03f, H * 0.08f, body);
    for (int a = 0; a < 2; ++a)  // forelegs raised
        Leg(k, cx + H * 0.12f, k.base - H * (0.58f - 0.06f * a), cx + H * (0.24f + 0.02f * a), k.base - H * (0.56f - 0.04f * a),
            cx + H * (0.3f - 0.02f * a), k.base - H * (0.72f - 0.08f * a), H * 0.04f, Lighten(body, -0.08f * a));
    Limb(k.L, cx + H * 0.1f, k.base - H * 0.62f, cx + H * 0.14f, k.base - H * 0.8f, H * 0.075f, H * 0.06f, body);
    hr = H * 0.075f;
    hx = cx + H * 0.16f;
    hy = k.base - H * 0.86f;
    ProfileHead(k, hx, hy, hr, 1, body, 0.5f, 0.6f);
}

// The old dragon of the dusk, lying on its belly: a long heavy body along
// the ground, one wing raised like a sail, its neck lifted high and its
// head bowed, a long beard and horns of age.
void Lying(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, dark = Lighten(body, -0.22f);
    Wing(k.L, cx + H * 0.02f, k.base - H * 0.26f, H * 0.42f, -1, Lighten(Mix(body, k.pal.accent, 0.3f), -0.2f), true, 0.55f);
    const std::vector<float> p = {cx - H * 0.58f, k.base - H * 0.03f, H * 0.02f, cx - H * 0.4f,  k.base - H * 0.06f, H * 0.05f,
                                  cx - H * 0.2f,  k.base - H * 0.11f, H * 0.1f,  cx + H * 0.02f, k.base - H * 0.15f, H * 0.15f,
                                  cx + H * 0.2f,  k.base - H * 0.14f, H * 0.13f};
    Spines(k, p, 1.0f, k.pal.horn, 1);
    Body(k, p, body);
    for (int side = 0; side < 2; ++side)  // the legs folded under it
        Ball(k.L, cx - H * 0.12f + side * H * 0.34f, k.base - H * 0.05f, H * 0.09f, H * 0.05f, dark);
    const std::vector<float> neck = {cx + H * 0.24f, k.base - H * 0.2f, H * 0.1f, cx + H * 0.32f, k.base - H * 0.36f, H * 0.07f,
                                     cx + H * 0.33f, k.base - H * 0.52f, H * 0.06f};
    Spines(k, neck, 1.2f, k.pal.horn, 1);
    Body(k, neck, body);
    hr = H * 0.075f;
    hx = cx + H * 0.38f;
    hy = k.base - H * 0.58f;
    Chain(k.L, {hx + hr * 0.6f, hy + hr * 0.7f, hr * 0.25f, hx + hr * 0.7f, hy + hr * 1.6f, hr * 0.18f, hx + hr * 0.5f, hy + hr * 2.3f,
                hr * 0.06f},
          Lighten(k.pal.belly, 0.1f));  // its beard
    ProfileHead(k, hx, hy, hr, 1, body, 0, 1.3f);
}

// A mane of points around (x, y), n of them, r out, each len long.
void Mane(Ctx& k, float x, float y, float r, float len, int n, Rgb col) {
    for (int i = 0; i < n; ++i) {
        const float a = kPi * (0.95f + 1.1f * i / (n - 1)), c = std::cos(a), s = std::sin(a);
        Shape(k.L, {x + c * r - s * r * 0.25f, y + s * r + c * r * 0.25f, x + c * (r + len), y + s * (r + len), x + c * r + s * r * 0.25f,
                    y + s * r - c * r * 0.25f},
              col);
    }
}

// The spirit dragon of ice fangs: a long body without wings floating in an
// upright S, two short clawed arms, its great head facing the viewer in a
// mane of icicles, two long tusks of ice hanging from its jaw.
void FangSpirit(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, ice = Hsl(195, 0.45f, 0.85f);
    std::vector<float> p;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.f;
        p.insert(p.end(), {cx + std::sin(t * 2.6f * kPi) * H * 0.26f * (1 - 0.5f * t), k.base - H * 0.04f - t * H * 0.6f, H * (0.02f + 0.075f * t)});
    }
    Spines(k, p, 1.4f, ice, 2);
    Body(k, p, body);
    for (int side = -1; side <= 1; side += 2)
        Leg(k, cx + side * H * 0.05f, k.base - H * 0.52f, cx + side * H * 0.18f, k.base - H * 0.48f, cx + side * H * 0.24f, k.base - H * 0.56f,
            H * 0.035f, body);
    hr = H * 0.11f;
    hx = cx;
    hy = k.base - H * 0.76f;
    Mane(k, hx, hy, hr * 0.9f, hr * 0.9f, 9, ice);
    FrontHead(k, hx, hy, hr, body, 1, 1.2f);
    for (int side = -1; side <= 1; side += 2)  // the tusks of ice
        Limb(k.L, hx + side * hr * 0.45f, hy + hr * 0.8f, hx + side * hr * 0.7f, hy + hr * 2.1f, hr * 0.18f, hr * 0.04f, ice);
}

// The spirit dragon of the blue wind: a long body without wings streaming
// level through the air in waves, four small clawed legs, a fin along its
// back, its head thrust ahead with long whiskers flying back.
void WindSpirit(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, fin = Mix(k.pal.accent, Hsl(160, 0.5f, 0.6f), 0.4f);
    std::vector<float> p;
    for (int i = 0; i <= 30; ++i) {
        const float t = i / 30.f;
        p.insert(p.end(), {cx - H * 0.6f + t * H * 0.95f, k.base - H * 0.3f - std::sin(t * 2.5f * kPi) * H * 0.16f, H * (0.02f + 0.055f * t)});
    }
    Spines(k, p, 1.6f, fin, 2);
    for (int l = 0; l < 2; ++l) {  // legs under the body, reaching back
        const size_t i = size_t(12 + 12 * l) * 3;
        Leg(k, p[i], p[i + 1], p[i] - H * 0.06f, p[i + 1] + H * 0.08f, p[i] - H * 0.12f, p[i + 1] + H * 0.1f, H * 0.03f, Lighten(body, -0.15f));
    }
    Body(k, p, body);
    hr = H * 0.075f;
    hx = cx + H * 0.42f;
    hy = k.base - H * 0.44f;
    for (int side = 0; side < 2; ++side)  // whiskers streaming back
        Chain(k.L, {hx + hr * 1.2f, hy + hr * 0.2f, hr * 0.1f, hx + hr * 0.2f, hy - hr * (1.6f + side), hr * 0.07f, hx - hr * 2.0f,
                    hy - hr * (1.8f + 1.4f * side), hr * 0.04f},
              Lighten(fin, 0.2f));
    ProfileHead(k, hx, hy, hr, 1, body, 0.3f, 0.8f);
    for (int s = 0; s < 3; ++s) {  // gusts about it
        const float y = k.base - H * (0.1f + 0.25f * s), x = cx - H * (0.3f - 0.2f * s);
        k.L.Line(x - H * 0.18f, y, x + H * 0.12f, y - H * 0.02f, std::max(1.0f, H * 0.006f), Hsl(160, 0.3f, 0.85f), 0.7f);
    }
}

// The spirit dragon of the earth's veins: its chest, forelegs and head
// bursting out of a mound of rock split by glowing veins, crystals jutting
// from the rock.
void LeySpirit(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, rock = Mix(Hsl(30, 0.15f, 0.32f), body, 0.25f), glow = Mix(k.pal.eye, Rgb{1, 0.9f, 0.6f}, 0.4f);
    Ball(k.L, cx, k.base - H * 0.02f, H * 0.5f, H * 0.26f, rock);  // the mound
    for (int i = -2; i <= 2; ++i) {  // crystals
        const float x = cx + i * H * 0.2f, y = k.base - H * (0.05f + 0.16f * (1 - std::fabs(i) / 2.5f));
        Shape(k.L, {x - H * 0.04f, y, x + i * H * 0.01f, y - H * 0.14f, x + H * 0.04f, y}, Lighten(k.pal.accent, 0.2f));
    }
    for (int v = 0; v < 5; ++v) {  // the glowing veins
        float x = cx, y = k.base - H * 0.2f;
        for (int s = 0; s < 3; ++s) {
            const float nx = x + (v - 2) * H * 0.08f + (s % 2 ? 1 : -1) * H * 0.02f, ny = y + H * 0.06f;
            k.L.Line(x, y, nx, ny, std::max(1.0f, H * 0.008f), glow, 0.9f);
            x = nx, y = ny;
        }
    }
    for (int side = -1; side <= 1; side += 2)
        Leg(k, cx + side * H * 0.1f, k.base - H * 0.34f, cx + side * H * 0.28f, k.base - H * 0.34f, cx + side * H * 0.34f, k.base - H * 0.22f,
            H * 0.06f, body);
    Ball(k.L, cx, k.base - H * 0.34f, H * 0.15f, H * 0.14f, body);
    Ball(k.L, cx, k.base - H * 0.32f, H * 0.08f, H * 0.1f, k.pal.belly);
    Limb(k.L, cx, k.base - H * 0.4f, cx + H * 0.02f, k.base - H * 0.6f, H * 0.08f, H * 0.065f, body);
    hr = H * 0.1f;
    hx = cx + H * 0.02f;
    hy = k.base - H * 0.66f;
    FrontHead(k, hx, hy, hr, body, 0, 1.6f);
}

// The spirit dragon of the inferno: crouched on four legs, its wings half
// raised, its head thrown back breathing a column of fire into the air.
void FireSpirit(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, dark = Lighten(body, -0.2f), flame = Hsl(15, 0.85f, 0.52f), core = Hsl(45, 0.95f, 0.7f);
    Wing(k.L, cx - H * 0.05f, k.base - H * 0.28f, H * 0.34f, -1, Lighten(Mix(body, Hsl(10, 0.6f, 0.3f), 0.4f), -0.1f), true, 0.9f);
    Body(k, {cx - H * 0.48f, k.base - H * 0.02f, H * 0.02f, cx - H * 0.38f, k.base - H * 0.08f, H * 0.04f, cx - H * 0.24f, k.base - H * 0.16f,
             H * 0.07f},
         dark);  // tail
    for (int l = 0; l < 2; ++l) {
        Leg(k, cx - H * 0.16f + l * H * 0.04f, k.base - H * 0.2f, cx - H * (0.24f - 0.04f * l), k.base - H * 0.08f,
            cx - H * (0.18f - 0.05f * l), k.base - H * 0.02f, H * 0.06f, l ? body : dark);
        Leg(k, cx + H * 0.1f + l * H * 0.05f, k.base - H * 0.2f, cx + H * (0.14f + 0.05f * l), k.base - H * 0.1f,
            cx + H * (0.12f + 0.06f * l), k.base - H * 0.02f, H * 0.05f, l ? body : dark);
    }
    Body(k, {cx - H * 0.22f, k.base - H * 0.2f, H * 0.1f, cx - H * 0.02f, k.base - H * 0.24f, H * 0.12f, cx + H * 0.14f, k.base - H * 0.26f,
             H * 0.1f},
         body);
    Body(k, {cx + H * 0.16f, k.base - H * 0.28f, H * 0.08f, cx + H * 0.22f, k.base - H * 0.4f, H * 0.06f, cx + H * 0.22f, k.base - H * 0.5f,
             H * 0.055f},
         body);  // the neck thrown back
    hr = H * 0.065f;
    hx = cx + H * 0.24f;
    hy = k.base - H * 0.56f;
    // The column of fire out of its jaws, widening as it rises in tongues.
    const float x0 = hx + hr * 1.0f, y0 = hy - hr * 0.4f, x1 = hx + H * 0.08f, y1 = k.base - H * 1.0f;
    for (int layer = 0; layer < 2; ++layer) {
        std::vector<float> left, right;
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.f, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            const float w = (hr * 0.4f + H * 0.12f * t) * (layer ? 0.5f : 1.f) * (i % 2 ? 1.25f : 0.85f);
            left.insert(left.end(), {x - w, y});
            right.insert(right.begin(), {x + w, y});
        }
        left.insert(left.end(), right.begin(), right.end());
        Shape(k.L, left, layer ? core : flame, 0.95f);
    }
    // Its head looking up: the profile head turned up by drawing it at the neck's top with the snout raised.
    Limb(k.L, hx, hy, hx + hr * 0.8f, hy - hr * 1.2f, hr * 0.6f, hr * 0.38f, body);  // the snout up
    Limb(k.L, hx + hr * 0.3f, hy + hr * 0.2f, hx + hr * 1.6f, hy - hr * 0.2f, hr * 0.36f, hr * 0.2f, Lighten(k.pal.belly, -0.1f));  // the jaw
    Ball(k.L, hx, hy, hr, hr * 0.9f, body);
    Horns(k.L, hx - hr * 0.3f, hy - hr * 0.3f, 0, hr * 1.4f, hr * 0.22f, k.pal.horn, 2);
    k.L.Ellipse(hx + hr * 0.1f, hy - hr * 0.35f, hr * 0.2f, hr * 0.13f, k.pal.eye, 1);
    NoteFeature(k.L, hx + hr * 0.1f, hy - hr * 0.35f, hr * 0.2f, hr * 0.13f);
    NoteFeature(k.L, hx + hr * 1.1f, hy - hr * 0.45f, hr * 0.5f, hr * 0.4f);  // (its jaws, open on the fire)
}

// The eternal dragon, biting its own tail: its body a ring standing on its
// lower edge, spines along its outside, its head at the top with the tail
// in its jaws, two small wings spread from the ring's shoulders.
void RingDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, R = H * 0.36f, cy = k.base - R - H * 0.06f;
    const Rgb body = k.pal.body;
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, cx + side * R * 0.6f, cy - R * 0.75f, H * 0.28f, float(side), Lighten(body, -0.25f), true, 0.3f);
    std::vector<float> p;
    for (int i = 0; i <= 40; ++i) {  // from the neck behind the head round to the tail's tip under its jaws
        const float t = i / 40.f, a = -kPi * 0.5f + 0.25f + t * (2 * kPi - 0.4f);
        p.insert(p.end(), {cx + std::cos(a) * R, cy + std::sin(a) * R, H * (0.085f - 0.065f * t)});
    }
    Spines(k, p, 1.2f, k.pal.horn, 3);
    Chain(k.L, p, body);
    hr = H * 0.08f;
    hx = cx + hr * 0.3f;
    hy = cy - R - hr * 0.2f;
    ProfileHead(k, hx, hy, hr, -1, body, 0.2f, 0.8f);
}

// The ruby dragon walking on its four legs in profile, its tail held out
// behind, its head carried low ahead on its lowered neck (its jaws under
// the back row's plates in the battle), facets of ruby standing along its
// back.
void Walking(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, dark = Lighten(body, -0.22f), gem = Lighten(Mix(body, Hsl(350, 0.8f, 0.5f), 0.4f), 0.2f);
    const float by = k.base - H * 0.36f;
    Leg(k, cx - H * 0.16f, by, cx - H * 0.28f, by + H * 0.16f, cx - H * 0.22f, k.base - H * 0.02f, H * 0.065f, dark);  // the far legs
    Leg(k, cx + H * 0.16f, by, cx + H * 0.24f, by + H * 0.18f, cx + H * 0.28f, k.base - H * 0.02f, H * 0.055f, dark);
    const std::vector<float> p = {cx - H * 0.6f, by - H * 0.2f, H * 0.02f, cx - H * 0.46f, by - H * 0.06f, H * 0.04f, cx - H * 0.3f,
                                  by - H * 0.01f, H * 0.08f,  cx - H * 0.1f,  by - H * 0.02f, H * 0.13f, cx + H * 0.14f, by - H * 0.02f,
                                  H * 0.12f,  cx + H * 0.3f,  by - H * 0.04f, H * 0.07f,  cx + H * 0.38f, by + H * 0.02f, H * 0.05f};
    for (size_t i = 6; i + 5 < p.size(); i += 3)  // facets of ruby along its back
        Shape(k.L, {p[i] - p[i + 2] * 0.7f, p[i + 1] - p[i + 2] * 0.6f, p[i] - p[i + 2] * 0.1f, p[i + 1] - p[i + 2] * 1.9f, p[i] + p[i + 2] * 0.5f,
                    p[i + 1] - p[i + 2] * 0.6f},
              Lighten(gem, -0.08f * float(i % 2)));
    Body(k, p, body);
    Leg(k, cx - H * 0.12f, by + H * 0.02f, cx - H * 0.08f, by + H * 0.18f, cx - H * 0.14f, k.base - H * 0.02f, H * 0.075f, body);  // the near legs
    Leg(k, cx + H * 0.2f, by + H * 0.02f, cx + H * 0.14f, by + H * 0.18f, cx + H * 0.18f, k.base - H * 0.02f, H * 0.065f, body);
    hr = H * 0.07f;
    hx = cx + H * 0.44f;
    hy = by + H * 0.07f;
    ProfileHead(k, hx, hy, hr, 1, body, 0.2f, 0.7f);
}

// The dragon of the abyss's gate: a gate of dark stone, its opening black,
// the dragon's neck and head thrust out of the dark, its claws gripping the
// threshold.
void GateDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, stone = Mix(Hsl(260, 0.12f, 0.3f), body, 0.2f);
    for (int side = -1; side <= 1; side += 2)
        Box(k.L, cx + side * H * 0.32f - H * 0.08f, k.base - H * 0.78f, cx + side * H * 0.32f + H * 0.08f, k.base, stone);
    Box(k.L, cx - H * 0.46f, k.base - H * 0.9f, cx + H * 0.46f, k.base - H * 0.76f, Lighten(stone, 0.06f));
    Box(k.L, cx - H * 0.24f, k.base - H * 0.76f, cx + H * 0.24f, k.base, Hsl(270, 0.3f, 0.06f));
    for (int i = 0; i < 5; ++i) k.L.Ellipse(cx - H * 0.18f + i * H * 0.09f, k.base - H * 0.2f - (i % 2) * H * 0.3f, H * 0.02f, H * 0.02f, Lighten(k.pal.accent, 0.3f), 0.5f);
    Body(k, {cx, k.base - H * 0.72f, H * 0.11f, cx - H * 0.05f, k.base - H * 0.56f, H * 0.1f, cx, k.base - H * 0.44f, H * 0.09f}, body);
    for (int side = -1; side <= 1; side += 2)
        Leg(k, cx + side * H * 0.1f, k.base - H * 0.3f, cx + side * H * 0.2f, k.base - H * 0.18f, cx + side * H * 0.17f, k.base - H * 0.04f,
            H * 0.06f, body);
    Ball(k.L, cx, k.base - H * 0.24f, H * 0.13f, H * 0.12f, body);
    hr = H * 0.11f;
    hx = cx;
    hy = k.base - H * 0.38f;
    FrontHead(k, hx, hy, hr, body, 0, 1.3f);
}

// The swamp's dragon, sunk to its back in mud: a pool of mud, the humps of
// its spined back out of it, its long flat head resting on the mud ahead,
// the tip of its tail curling up behind, a forefoot on the bank.
void SwampDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, mud = Hsl(32, 0.3f, 0.22f);
    Ball(k.L, cx, k.base - H * 0.05f, H * 0.6f, H * 0.09f, mud);
    for (int i = 0; i < 3; ++i) {  // the humps of its back
        const float x = cx - H * 0.3f + i * H * 0.22f, r = H * (0.1f + 0.03f * (i == 1));
        Shape(k.L, {x - r * 0.5f, k.base - H * 0.08f - r * 0.6f, x, k.base - H * 0.08f - r * 1.9f, x + r * 0.5f, k.base - H * 0.08f - r * 0.6f},
              k.pal.horn);
        Ball(k.L, x, k.base - H * 0.08f, r * 1.2f, r * 0.8f, body);
    }
    Body(k, {cx - H * 0.5f, k.base - H * 0.08f, H * 0.04f, cx - H * 0.56f, k.base - H * 0.22f, H * 0.03f, cx - H * 0.5f, k.base - H * 0.32f,
             H * 0.015f},
         body);  // the tail's tip
    hr = H * 0.09f;
    hx = cx + H * 0.3f;
    hy = k.base - H * 0.14f;
    ProfileHead(k, hx, hy, hr, 1, body, 0.35f, 0.5f);
    for (int i = 0; i < 5; ++i)  // mud dripping from it
        k.L.Ellipse(cx - H * 0.4f + i * H * 0.2f, k.base - H * 0.04f, H * 0.05f, H * 0.02f, Lighten(mud, 0.1f), 0.9f);
}

// The young dragon: a plump body sitting up, a head as big as its body with
// stubby horns and great eyes, small wings raised, its tail curled round
// its feet.
void Young(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body;
    for (int side = -1; side <= 1; side += 2) Wing(k.L, cx + side * H * 0.12f, k.base - H * 0.4f, H * 0.22f, float(side), Lighten(body, -0.2f), true, 0.8f);
    Body(k, {cx + H * 0.1f, k.base - H * 0.06f, H * 0.06f, cx + H * 0.3f, k.base - H * 0.05f, H * 0.04f, cx + H * 0.36f, k.base - H * 0.16f,
             H * 0.02f},
         Lighten(body, -0.1f));
    Ball(k.L, cx, k.base - H * 0.2f, H * 0.2f, H * 0.2f, body);
    Ball(k.L, cx, k.base - H * 0.18f, H * 0.12f, H * 0.15f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, cx + side * H * 0.13f, k.base - H * 0.03f, H * 0.07f, H * 0.04f, Lighten(body, -0.15f));
    hr = H * 0.2f;
    hx = cx;
    hy = k.base - H * 0.54f;
    Horns(k.L, hx, hy - hr * 0.6f, hr * 0.5f, hr * 0.5f, hr * 0.15f, k.pal.horn, 1);
    Ball(k.L, hx, hy, hr * 1.1f, hr, body);
    Ball(k.L, hx, hy + hr * 0.5f, hr * 0.6f, hr * 0.35f, Lighten(body, 0.1f));
    Eyes(k.L, hx, hy - hr * 0.05f, hr * 0.9f, hr * 0.25f, 2, k.pal.eye, 0);
}

// The holy dragon of the sky, flying at the viewer: wings spread wide and
// level, a slim body, its legs drawn up, its long tail hanging and curling.
void SkyDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body;
    for (int side = -1; side <= 1; side += 2) Wing(k.L, cx + side * H * 0.05f, k.base - H * 0.56f, H * 0.55f, float(side), Lighten(body, -0.1f), true, -0.1f);
    Body(k, {cx, k.base - H * 0.6f, H * 0.09f, cx + H * 0.01f, k.base - H * 0.42f, H * 0.08f, cx - H * 0.02f, k.base - H * 0.26f, H * 0.05f,
             cx + H * 0.05f, k.base - H * 0.12f, H * 0.03f, cx + H * 0.12f, k.base - H * 0.04f, H * 0.02f},
         body);
    for (int side = -1; side <= 1; side += 2)
        Leg(k, cx + side * H * 0.05f, k.base - H * 0.44f, cx + side * H * 0.12f, k.base - H * 0.4f, cx + side * H * 0.1f, k.base - H * 0.34f,
            H * 0.035f, body);
    Limb(k.L, cx, k.base - H * 0.64f, cx, k.base - H * 0.74f, H * 0.06f, H * 0.05f, body);
    hr = H * 0.07f;
    hx = cx;
    hy = k.base - H * 0.8f;
    FrontHead(k, hx, hy, hr, body, 0, 1.4f);
}

// The wyvern of ashes climbing: a long body slanting up, two wings for
// arms swept up over it, two legs with talons drawn up under it, its tail
// trailing down behind, its head raised high.
void Wyvern(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, wing = Lighten(Mix(body, Hsl(20, 0.2f, 0.3f), 0.4f), -0.15f);
    Wing(k.L, cx + H * 0.02f, k.base - H * 0.64f, H * 0.36f, 1, Lighten(wing, -0.1f), true, 1.0f);  // the far wing
    const std::vector<float> p = {cx - H * 0.5f, k.base - H * 0.16f, H * 0.015f, cx - H * 0.38f, k.base - H * 0.32f, H * 0.03f,
                                  cx - H * 0.2f, k.base - H * 0.48f, H * 0.06f,  cx + H * 0.0f,  k.base - H * 0.62f, H * 0.1f,
                                  cx + H * 0.18f, k.base - H * 0.74f, H * 0.07f, cx + H * 0.3f, k.base - H * 0.82f, H * 0.05f};
    Body(k, p, body);
    for (int l = 0; l < 2; ++l)
        Leg(k, cx + H * (-0.04f + 0.04f * l), k.base - H * 0.58f, cx + H * (0.04f + 0.04f * l), k.base - H * 0.46f, cx + H * (0.14f + 0.04f * l),
            k.base - H * 0.4f, H * 0.045f, Lighten(body, -0.1f * l));
    Wing(k.L, cx - H * 0.04f, k.base - H * 0.68f, H * 0.42f, -1, wing, true, 0.8f);  // the near wing
    hr = H * 0.07f;
    hx = cx + H * 0.36f;
    hy = k.base - H * 0.86f;
    ProfileHead(k, hx, hy, hr, 1, body, 0.4f, 0.7f);
}

// The crumbled dragon: a dragon of stone slumped in a heap, its head fallen
// to the ground, one wing broken to a spar with rags of membrane, cracks
// through it and rubble about it.
void Ruined(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, stone = Mix(body, Hsl(35, 0.08f, 0.5f), 0.35f);
    Limb(k.L, cx - H * 0.08f, k.base - H * 0.26f, cx - H * 0.22f, k.base - H * 0.66f, H * 0.05f, H * 0.03f, Lighten(stone, -0.1f));  // the spar
    Shape(k.L, {cx - H * 0.2f, k.base - H * 0.6f, cx - H * 0.42f, k.base - H * 0.42f, cx - H * 0.3f, k.base - H * 0.4f, cx - H * 0.36f,
                k.base - H * 0.3f, cx - H * 0.12f, k.base - H * 0.3f},
          Lighten(stone, -0.25f));  // its rags
    Ball(k.L, cx - H * 0.05f, k.base - H * 0.15f, H * 0.32f, H * 0.16f, stone);
    Body(k, {cx + H * 0.18f, k.base - H * 0.16f, H * 0.08f, cx + H * 0.28f, k.base - H * 0.1f, H * 0.06f}, stone);
    for (int i = 0; i < 5; ++i) {  // cracks
        const float x = cx - H * 0.25f + i * H * 0.11f;
        k.L.Line(x, k.base - H * 0.28f, x + H * 0.03f, k.base - H * 0.14f, std::max(1.0f, H * 0.007f), kInk, 0.8f);
        k.L.Line(x + H * 0.03f, k.base - H * 0.14f, x - H * 0.01f, k.base - H * 0.04f, std::max(1.0f, H * 0.007f), kInk, 0.8f);
    }
    for (int i = 0; i < 6; ++i) {  // rubble
        const float x = cx - H * 0.5f + i * H * 0.2f, s = H * (0.03f + 0.015f * (i % 3));
        Shape(k.L, {x - s * 1.2f, k.base, x - s * 0.7f, k.base - s * 1.3f, x + s * 0.4f, k.base - s * 1.5f, x + s * 1.1f, k.base},
              Lighten(stone, -0.1f + 0.05f * (i % 2)));  // a broken stone
    }
    hr = H * 0.08f;
    hx = cx + H * 0.38f;
    hy = k.base - H * 0.08f;
    ProfileHead(k, hx, hy, hr, 1, stone, 0.0f, 0.4f);
}

// A serpent's head facing the viewer at (x, y): a wedge with a forked tongue.
void SnakeHead(Ctx& k, float x, float y, float r, Rgb body, bool down) {
    const float d = down ? -1.f : 1.f;
    Ball(k.L, x, y, r * 1.1f, r * 0.8f, body);
    Ball(k.L, x, y + d * r * 0.3f, r * 0.7f, r * 0.4f, Lighten(body, 0.08f));
    const Rgb tongue = Hsl(350, 0.7f, 0.45f);
    Chain(k.L, {x, y + d * r * 0.7f, r * 0.06f, x, y + d * r * 1.2f, r * 0.05f}, tongue);
    for (int side = -1; side <= 1; side += 2) Limb(k.L, x, y + d * r * 1.2f, x + side * r * 0.2f, y + d * r * 1.45f, r * 0.05f, r * 0.015f, tongue);
    Eyes(k.L, x, y - d * r * 0.1f, r * 1.0f, r * 0.18f, 2, k.pal.eye, 2);
}

// The great serpent of the stone pillar: a tall pillar, the serpent wound
// up round it, its head raised over the capital.
void PillarSerpent(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, stone = Hsl(35, 0.08f, 0.55f);
    Box(k.L, cx - H * 0.18f, k.base - H * 0.06f, cx + H * 0.18f, k.base, Lighten(stone, -0.1f));
    Box(k.L, cx - H * 0.1f, k.base - H * 0.74f, cx + H * 0.1f, k.base - H * 0.06f, stone);
    Box(k.L, cx - H * 0.15f, k.base - H * 0.8f, cx + H * 0.15f, k.base - H * 0.74f, Lighten(stone, 0.08f));
    for (int i = -1; i <= 1; ++i) k.L.Line(cx + i * H * 0.05f, k.base - H * 0.72f, cx + i * H * 0.05f, k.base - H * 0.08f, std::max(1.0f, H * 0.006f), Lighten(stone, -0.2f), 0.8f);
    for (int t = 0; t < 4; ++t) {  // the turns of its coil across the pillar's face
        const float y = k.base - H * (0.1f + 0.15f * t), r = H * (0.06f - 0.008f * t);
        Limb(k.L, cx - H * 0.14f, y, cx + H * 0.14f, y - H * 0.08f, r, r, Lighten(body, -0.05f * (t % 2)));
    }
    Body(k, {cx + H * 0.14f, k.base - H * 0.6f, H * 0.045f, cx + H * 0.16f, k.base - H * 0.78f, H * 0.045f, cx + H * 0.08f, k.base - H * 0.88f, H * 0.04f},
         body);
    hr = H * 0.07f;
    hx = cx;
    hy = k.base - H * 0.9f;
    SnakeHead(k, hx, hy, hr, body, false);
}

// The water snake of the roots: arched roots out of still water, the snake
// looped through them, its fore body reared high in a question mark.
void WaterSnake(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, root = Hsl(28, 0.35f, 0.3f);
    Ball(k.L, cx, k.base - H * 0.02f, H * 0.5f, H * 0.035f, Hsl(200, 0.4f, 0.35f), 0.9f);
    for (int a = 0; a < 2; ++a) {  // the roots arching out of the water
        std::vector<float> p;
        const float x0 = cx - H * (0.45f - 0.25f * a);
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.f;
            p.insert(p.end(), {x0 + t * H * 0.3f, k.base - H * 0.02f - std::sin(t * kPi) * H * (0.22f - 0.05f * a), H * 0.045f});
        }
        Chain(k.L, p, Lighten(root, -0.08f * a));
    }
    std::vector<float> p;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.f;
        const float x = t < 0.5f ? cx - H * 0.4f + t * 2 * H * 0.5f : cx + H * 0.1f + std::sin((t - 0.5f) * 2 * kPi) * H * 0.12f;
        const float y = t < 0.5f ? k.base - H * 0.06f - std::fabs(std::sin(t * 4 * kPi)) * H * 0.1f : k.base - H * 0.06f - (t - 0.5f) * 2 * H * 0.66f;
        p.insert(p.end(), {x, y, H * (0.035f + 0.045f * t)});
    }
    Body(k, p, body);
    hr = H * 0.09f;
    hx = cx + H * 0.04f;
    hy = k.base - H * 0.76f;
    SnakeHead(k, hx, hy, hr, body, false);
}

// The great sea serpent among the clouds: a bank of cloud, the serpent's
// one thick body arching out of it and back in three times, low and broad,
// its finned head reared high at the end. Drawn wider by
// as much as a slender build squeezes it, so that its arches stay arches.
void CloudSerpent(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, X = 1.f / BuildOfTrait(k.trait);
    const Rgb body = k.pal.body, fin = Mix(k.pal.accent, Hsl(190, 0.4f, 0.65f), 0.4f), cloud = Hsl(220, 0.15f, 0.86f);
    for (int a = 0; a < 3; ++a) {
        std::vector<float> p;
        const float x0 = cx + (-0.62f + a * 0.36f) * H * X, h = H * (0.17f + 0.05f * a);
        for (int i = 0; i <= 12; ++i) {
            const float t = i / 12.f;
            p.insert(p.end(), {x0 + t * H * 0.3f * X, k.base - H * 0.12f - std::sin(t * kPi) * h, H * (0.05f + 0.01f * a)});
        }
        Spines(k, p, 0.9f, fin, 2);
        Body(k, p, body);
    }
    hr = H * 0.12f;
    hx = cx + H * 0.46f * X;
    hy = k.base - H * 0.7f;
    Chain(k.L, {cx + H * 0.4f * X, k.base - H * 0.12f, H * 0.075f, cx + H * 0.52f * X, k.base - H * 0.4f, H * 0.07f, hx, hy,
                H * 0.065f},
          body);  // the neck, rearing out of the cloud
    for (int i = 0; i < 11; ++i) {  // the cloud bank, in puffs over the places where it dives
        const float x = cx + (-0.66f + i * 0.135f) * H * X, r = H * (0.075f + 0.035f * (i % 2));
        Ball(k.L, x, k.base - H * (0.08f + 0.02f * (i % 3)), r * 1.3f * X, r, Lighten(cloud, -0.04f * (i % 3)));
    }
    for (int f = -1; f <= 1; ++f) Limb(k.L, hx, hy - hr * 0.5f, hx + f * hr * 0.7f, hy - hr * 1.7f, hr * 0.25f, hr * 0.06f, fin);
    SnakeHead(k, hx, hy, hr, body, false);
}

// The black great serpent with its hood spread: coils heaped low, the fore
// body reared straight up and tall under a broad hood, the head over it.
void Cobra(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, rise = H * 0.1f;  // (reared high: the hood over the row behind it)
    const Rgb body = k.pal.body;
    for (int c = 0; c < 2; ++c) {
        const float cy = k.base - H * (0.06f + 0.1f * c), cw = H * (0.34f - 0.1f * c), ch = H * 0.07f;
        Limb(k.L, cx - cw, cy, cx + cw, cy, ch, ch, Lighten(body, -0.08f * (1 - c)));
    }
    const float b = k.base - rise;
    Limb(k.L, cx, k.base - H * 0.2f, cx, b - H * 0.5f, H * 0.06f, H * 0.05f, body);
    Shape(k.L, {cx - H * 0.06f, b - H * 0.4f, cx - H * 0.22f, b - H * 0.56f, cx - H * 0.2f, b - H * 0.7f, cx - H * 0.08f,
                b - H * 0.8f, cx + H * 0.08f, b - H * 0.8f, cx + H * 0.2f, b - H * 0.7f, cx + H * 0.22f, b - H * 0.56f,
                cx + H * 0.06f, b - H * 0.4f},
          Lighten(body, -0.05f));  // the hood
    Ball(k.L, cx, b - H * 0.58f, H * 0.08f, H * 0.15f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2) k.L.Ellipse(cx + side * H * 0.12f, b - H * 0.62f, H * 0.03f, H * 0.04f, k.pal.accent, 0.9f);
    hr = H * 0.08f;
    hx = cx;
    hy = b - H * 0.8f;
    SnakeHead(k, hx, hy, hr, body, false);
}

// The snake of the icicles: a ledge of ice hung with icicles, the snake
// wound round the longest and hanging below it, its head curled up.
void IcicleSnake(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.95f;
    const Rgb body = k.pal.body, ice = Hsl(195, 0.4f, 0.82f);
    Ball(k.L, cx, top, H * 0.42f, H * 0.06f, ice);
    for (int i = -3; i <= 3; ++i) {
        const float x = cx + i * H * 0.11f, len = H * (i == 0 ? 0.55f : 0.14f + 0.05f * ((i + 3) % 3));
        Shape(k.L, {x - H * 0.045f, top, x + H * 0.045f, top, x, top + len}, Lighten(ice, -0.05f * (i % 2 != 0)));
    }
    std::vector<float> p;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.f;
        p.insert(p.end(), {cx + std::sin(t * 3 * kPi) * H * 0.12f, top + H * 0.04f + t * H * 0.66f, H * (0.025f + 0.035f * t)});
    }
    Body(k, p, body);
    Body(k, {p[p.size() - 3], p[p.size() - 2], H * 0.06f, cx - H * 0.1f, k.base - H * 0.14f, H * 0.055f, cx - H * 0.14f, k.base - H * 0.24f, H * 0.05f},
         body);
    hr = H * 0.075f;
    hx = cx - H * 0.12f;
    hy = k.base - H * 0.3f;
    SnakeHead(k, hx, hy, hr, body, true);
}

// The dragon king of the spirit peak: a steep peak of rock capped with
// snow, the king's long body wound once round it, its crowned head raised
// over the summit, a clawed foreleg gripping the rock.
void PeakKing(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.72f;
    const Rgb body = k.pal.body, rock = Mix(Hsl(220, 0.08f, 0.4f), body, 0.15f), snow = Hsl(210, 0.2f, 0.92f);
    Shape(k.L, {cx - H * 0.5f, k.base, cx - H * 0.2f, k.base - H * 0.42f, cx - H * 0.05f, top, cx + H * 0.08f, k.base - H * 0.6f,
                cx + H * 0.22f, k.base - H * 0.46f, cx + H * 0.5f, k.base},
          rock);  // the peak
    Shape(k.L, {cx - H * 0.13f, k.base - H * 0.58f, cx - H * 0.05f, top, cx + H * 0.06f, k.base - H * 0.62f, cx, k.base - H * 0.56f,
                cx - H * 0.06f, k.base - H * 0.6f},
          snow);
    std::vector<float> p;  // the coil across the peak's face, from the tail low on the left up to the neck on the right
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.f;
        p.insert(p.end(), {cx - H * 0.42f + t * H * 0.72f, k.base - H * (0.08f + 0.32f * t) + std::sin(t * kPi) * H * 0.1f, H * (0.02f + 0.05f * t)});
    }
    Spines(k, p, 1.3f, k.pal.horn, 2);
    Body(k, p, body);
    Body(k, {cx + H * 0.3f, k.base - H * 0.4f, H * 0.07f, cx + H * 0.3f, k.base - H * 0.58f, H * 0.065f, cx + H * 0.18f, k.base - H * 0.76f,
             H * 0.06f},
         body);
    Leg(k, cx + H * 0.28f, k.base - H * 0.5f, cx + H * 0.16f, k.base - H * 0.52f, cx + H * 0.1f, k.base - H * 0.6f, H * 0.04f, body);
    hr = H * 0.08f;
    hx = cx + H * 0.1f;
    hy = k.base - H * 0.82f;
    ProfileHead(k, hx, hy, hr, -1, body, 0.25f, 1.0f);
}

// One aspect of the world dragon: its neck rising from below in a single
// curve, a great fan of a frill spread behind its head, the head turned to
// the side with its jaws open.
void WorldAspect(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, frill = Mix(k.pal.accent, body, 0.4f);
    std::vector<float> neck;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f;
        neck.insert(neck.end(), {cx - H * 0.28f + std::sin(t * kPi * 0.6f) * H * 0.34f, k.base + H * 0.04f - t * H * 0.62f, H * (0.13f - 0.05f * t)});
    }
    hr = H * 0.12f;
    hx = neck[neck.size() - 3] + hr * 0.3f;
    hy = neck[neck.size() - 2] - hr * 0.3f;
    for (int f = 0; f < 7; ++f) {  // the frill's fan of spines with its web
        const float a = kPi * (0.55f + 0.16f * f);
        Limb(k.L, hx - hr * 0.4f, hy, hx - hr * 0.4f + std::cos(a) * hr * 3.0f, hy - std::sin(a) * hr * 2.6f, hr * 0.32f, hr * 0.12f,
             Lighten(frill, -0.05f * (f % 2)));
    }
    Spines(k, neck, 1.2f, k.pal.horn, 2);
    Body(k, neck, body);
    ProfileHead(k, hx, hy, hr, 1, body, 0.6f, 0.7f);
}

// The shadow dragon of the abyss: a pool of dark in the ground, out of which
// its long neck arches up and over, its horned head looking down with its
// jaws open, torn wings of shadow spread from the pool behind it.
void DrawAbyssDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb shade = Mix(k.pal.body, Rgb{0.12f, 0.1f, 0.18f}, 0.55f), wing = Mix(k.pal.accent, Rgb{0.1f, 0.08f, 0.14f}, 0.7f);
    for (int side = -1; side <= 1; side += 2)  // the torn wings, from its shoulders under the dark
        Wing(k.L, cx + side * H * 0.12f, k.base - H * 0.22f, H * 0.36f, float(side), wing, true, 0.15f);
    Ball(k.L, cx, k.base - H * 0.04f, H * 0.46f, H * 0.07f, Rgb{0.04f, 0.02f, 0.07f});  // the pool
    Ball(k.L, cx, k.base - H * 0.05f, H * 0.36f, H * 0.04f, Hsl(270, 0.4f, 0.25f), 0.7f);
    Chain(k.L, {cx + H * 0.08f, k.base - H * 0.04f, H * 0.12f, cx + H * 0.14f, k.base - H * 0.36f, H * 0.1f, cx + H * 0.02f,
                k.base - H * 0.66f, H * 0.08f, cx - H * 0.16f, k.base - H * 0.72f, H * 0.07f},
          shade);
    for (int i = 0; i < 5; ++i) {  // the spines along the back of its neck
        const float t = i / 4.f, x = cx + H * (0.2f - 0.3f * t), y = k.base - H * (0.3f + 0.44f * t - 0.1f * t * t);
        Shape(k.L, {x - H * 0.03f, y, x + H * 0.03f, y + H * 0.01f, x + H * 0.05f - t * H * 0.02f, y - H * 0.1f}, wing);
    }
    const float hx0 = cx - H * 0.26f, hy0 = k.base - H * 0.64f;  // the head, turned down, its jaws open
    Ball(k.L, hx0, hy0, H * 0.1f, H * 0.08f, shade);
    Shape(k.L, {hx0 - H * 0.04f, hy0 - H * 0.03f, hx0 - H * 0.22f, hy0 + H * 0.04f, hx0 - H * 0.2f, hy0 + H * 0.08f,
                hx0 - H * 0.04f, hy0 + H * 0.04f},
          shade);  // the upper jaw
    Shape(k.L, {hx0 - H * 0.03f, hy0 + H * 0.05f, hx0 - H * 0.18f, hy0 + H * 0.16f, hx0 - H * 0.15f, hy0 + H * 0.18f,
                hx0, hy0 + H * 0.08f},
          Lighten(shade, -0.15f));  // the lower jaw hanging
    for (int i = 0; i < 3; ++i)
        Shape(k.L, {hx0 - H * (0.08f + i * 0.04f), hy0 + H * (0.06f + i * 0.01f), hx0 - H * (0.06f + i * 0.04f),
                    hy0 + H * (0.06f + i * 0.01f), hx0 - H * (0.07f + i * 0.04f), hy0 + H * (0.1f + i * 0.012f)},
              kTooth);
    NoteFeature(k.L, hx0 - H * 0.115f, hy0 + H * 0.105f, H * 0.085f, H * 0.055f);  // (the open jaws, from the teeth to the lower lip)
    Horns(k.L, hx0 + H * 0.04f, hy0 - H * 0.05f, H * 0.03f, H * 0.16f, H * 0.02f, Lighten(k.pal.horn, -0.3f), 2);
    Eyes(k.L, hx0 - H * 0.03f, hy0 - H * 0.02f, 0, H * 0.02f, 1, Hsl(280, 0.9f, 0.7f), 2);
    hx = hx0, hy = hy0 - H * 0.03f, hr = H * 0.07f;
}

}  // namespace

void DrawDragon(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case REARING_DRAGON: Rearing(k, hx, hy, hr); break;
    case LYING_DRAGON: Lying(k, hx, hy, hr); break;
    case FANG_DRAGON: FangSpirit(k, hx, hy, hr); break;
    case WIND_DRAGON: WindSpirit(k, hx, hy, hr); break;
    case LEY_DRAGON: LeySpirit(k, hx, hy, hr); break;
    case FIRE_DRAGON: FireSpirit(k, hx, hy, hr); break;
    case RING_DRAGON: RingDragon(k, hx, hy, hr); break;
    case WALKING_DRAGON: Walking(k, hx, hy, hr); break;
    case GATE_DRAGON: GateDragon(k, hx, hy, hr); break;
    case SWAMP_DRAGON: SwampDragon(k, hx, hy, hr); break;
    case YOUNG_DRAGON: Young(k, hx, hy, hr); break;
    case SKY_DRAGON: SkyDragon(k, hx, hy, hr); break;
    case WYVERN: Wyvern(k, hx, hy, hr); break;
    case RUINED_DRAGON: Ruined(k, hx, hy, hr); break;
    case PILLAR_SERPENT: PillarSerpent(k, hx, hy, hr); break;
    case WATER_SNAKE: WaterSnake(k, hx, hy, hr); break;
    case CLOUD_SERPENT: CloudSerpent(k, hx, hy, hr); break;
    case COBRA: Cobra(k, hx, hy, hr); break;
    case PEAK_KING: PeakKing(k, hx, hy, hr); break;
    case WORLD_ASPECT: WorldAspect(k, hx, hy, hr); break;
    case ABYSS_DRAGON: DrawAbyssDragon(k, hx, hy, hr); break;
    default: IcicleSnake(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
