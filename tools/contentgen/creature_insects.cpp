// The insects and spiders of the body plans: a spider, ants and their
// swarms, an insect walking or flying (a bee, a dragonfly, a beetle, a
// moth), a centipede; and those a name gives whole (DrawInsectOf):
// the bug-men of poison wings (upright, moth wings spread) and of numbing
// wings (leaning into a lunge, sparks between its wings), a grub gnawing a
// root, a stag beetle, a beetle of rusted iron with its horn, a honeypot ant
// with its swollen belly of honey and a great bug of nectar arched over its
// flower. Each draws into the layer a creature standing on y = base,
// centred on cx, of height about H.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_plans.h"

namespace contentgen {
namespace creatures {

void DrawSpider(Ctx& k) {
    float H = k.H;
    float by = k.base - H * 0.4f, br = H * float(k.rng.Range(0.17, 0.22));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {  // eight legs, high knees
            float sx = k.cx + side * br * 0.5f, sy = by - br * 0.2f + i * br * 0.2f;
            float kx = sx + side * H * (0.2f + 0.04f * i), ky = by - H * (0.3f - 0.07f * i);
            float fx = kx + side * H * (0.1f + 0.02f * i), fy = k.base - H * 0.02f;
            Limb(k.L, sx, sy, kx, ky, H * 0.022f, H * 0.018f, Lighten(k.pal.body, -0.3f));
            Limb(k.L, kx, ky, fx, fy, H * 0.018f, H * 0.006f, Lighten(k.pal.body, -0.3f));
        }
    if (k.marked(MARK_ICE))  // a frost spider: a crest of tall ice shards grown up from its back, fanned out
        for (int i = -2; i <= 2; ++i) {
            const float a = float(i) * 0.3f, x = k.cx + float(i) * br * 0.3f, y = by - br * 0.9f;
            const float l = br * (2.8f - 0.5f * float(std::abs(i))), w = br * 0.25f, tx = x + std::sin(a) * l, ty = y - std::cos(a) * l;
            Shape(k.L, {x - w * std::cos(a), y - w * std::sin(a), tx, ty, x + w * std::cos(a), y + w * std::sin(a)},
                  Hsl(192, 0.5f, 0.88f));
        }
    Ball(k.L, k.cx, by - br * 0.3f, br * 1.1f, br, k.pal.body);
    k.L.FillPolygon({k.cx - br * 0.3f, by - br * 0.9f, k.cx + br * 0.3f, by - br * 0.9f, k.cx, by + br * 0.2f},
                    Lighten(k.pal.accent, 0.1f), 0.9f);  // the mark on its back
    float hy = by + br * 0.7f, hr = br * 0.5f;
    Ball(k.L, k.cx, hy, hr * 1.2f, hr, Lighten(k.pal.body, -0.1f));
    for (int i = 0; i < 6; ++i) {
        float ex = k.cx + (i % 3 - 1) * hr * 0.5f, ey = hy - hr * 0.3f + (i / 3) * hr * 0.35f;
        k.L.Ellipse(ex, ey, hr * 0.16f, hr * 0.16f, k.pal.eye, 1);
        NoteFeature(k.L, ex, ey, hr * 0.16f, hr * 0.16f);
    }
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.7f, k.cx + side * hr * 0.15f, hy + hr * 1.3f, hr * 0.15f, hr * 0.03f,
             k.pal.horn);
    NoteFeature(k.L, k.cx, hy + hr * 0.925f, hr * 0.45f, hr * 0.375f);  // (the fangs, its mouth)
}

namespace {

// A winged ant seen from the side, facing left, its head at (x, y) of
// size s: head, thorax, a waist and a great abdomen in a line, six bent
// legs, elbowed feelers, two clear wings over its back.
void Ant(Ctx& k, float x, float y, float s, float abdomen) {
    const Rgb leg = Lighten(k.pal.body, -0.3f), wing = Lighten(k.pal.accent, 0.45f);
    for (int i = 0; i < 2; ++i)  // its wings, raised behind
        k.L.Ellipse(x + s * (2.2f + 0.5f * float(i)), y - s * (1.3f - 0.3f * float(i)), s * 1.5f, s * 0.45f, wing, 0.5f);
    for (int i = 0; i < 3; ++i) {  // six legs, three of them seen
        const float lx = x + s * (1.3f + 0.45f * float(i)), kx = lx + s * (float(i) - 1.2f) * 0.6f, ky = y - s * 0.3f;
        Limb(k.L, lx, y + s * 0.3f, kx, ky + s * 0.1f, s * 0.12f, s * 0.1f, leg);
        Limb(k.L, kx, ky + s * 0.1f, kx + s * (float(i) - 1.f) * 0.7f, y + s * 1.5f, s * 0.1f, s * 0.05f, leg);
    }
    Ball(k.L, x + s * (2.6f + abdomen * 0.9f), y + s * 0.15f, s * 1.1f * abdomen, s * 0.8f * abdomen, k.pal.body);  // the abdomen
    for (int i = 0; i < 3; ++i)
        k.L.Line(x + s * (2.3f + abdomen * (0.4f + 0.5f * float(i))), y - s * 0.5f * abdomen, x + s * (2.3f + abdomen * (0.5f + 0.5f * float(i))),
                 y + s * 0.8f * abdomen, std::max(1.0f, s * 0.08f), Lighten(k.pal.body, -0.35f), 0.7f);
    Ball(k.L, x + s * 1.65f, y + s * 0.2f, s * 0.25f, s * 0.22f, Lighten(k.pal.body, -0.1f));  // the waist
    Ball(k.L, x + s * 1.05f, y + s * 0.05f, s * 0.55f, s * 0.38f, k.pal.body);                  // the thorax
    Ball(k.L, x, y, s * 0.55f, s * 0.48f, Lighten(k.pal.body, 0.05f));                          // the head
    Limb(k.L, x - s * 0.1f, y - s * 0.4f, x - s * 0.3f, y - s * 1.2f, s * 0.07f, s * 0.06f, leg);  // an elbowed feeler
    Limb(k.L, x - s * 0.3f, y - s * 1.2f, x - s * 0.95f, y - s * 1.0f, s * 0.06f, s * 0.05f, leg);
    Limb(k.L, x - s * 0.4f, y + s * 0.25f, x - s * 0.75f, y + s * 0.45f, s * 0.1f, s * 0.03f, k.pal.horn);  // its jaws
    NoteFeature(k.L, x - s * 0.575f, y + s * 0.35f, s * 0.225f, s * 0.15f);
    k.L.Ellipse(x - s * 0.15f, y - s * 0.1f, s * 0.16f, s * 0.16f, k.pal.eye, 1);
    NoteFeature(k.L, x - s * 0.15f, y - s * 0.1f, s * 0.16f, s * 0.16f);
}

}  // namespace

// Winged ants: a swarm of them, small and about one another, or one queen
// of a great abdomen; hy and hr give the foremost head.
void DrawAnts(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    if (k.marked(MARK_SWARM)) {
        // Five of them at the places of a swarm, each its own size.
        static const float kAt[5][3] = {{-0.4f, 0.12f, 0.095f}, {0.08f, 0.34f, 0.08f}, {-0.2f, 0.6f, 0.085f},
                                        {0.15f, 0.85f, 0.065f}, {-0.52f, 0.55f, 0.07f}};
        for (const auto& a : kAt) Ant(k, k.cx + H * a[0], k.base - H * a[1], H * a[2], 1.f);
        hx = k.cx - H * 0.1f, hy = k.base - H * 0.62f, hr = H * 0.06f;
        return;
    }
    hr = H * 0.1f;
    hx = k.cx - H * 0.34f, hy = k.base - H * 0.4f;
    Ant(k, hx, hy, hr, 1.9f);
}

// kind 1 a bee (a banded abdomen and its sting; a queen's great and long, and
// crowned), 2 a dragonfly (four long wings, a long thin tail, rainbow-hued),
// 3 a beetle (wing cases and a horn), 4 a moth (two pairs of broad wings
// with eyes on them, plumed feelers; the butterfly is drawn with the moths,
// creature_moths.cpp).
void DrawInsect(Ctx& k, bool flying, int kind) {
    float H = k.H;
    bool beetle = kind == 3 || (!flying && k.rng.Unit() < 0.6);
    bool wings = flying || (!beetle && k.rng.Unit() < 0.5);
    float ty = k.base - H * 0.48f;
    const bool queen = kind == 1 && k.marked(MARK_QUEEN);
    if (kind == 4)
        for (int side = -1; side <= 1; side += 2) {
            // Forewings broad to their tips, hindwings rounded below, each
            // with an eye, spread wide and flat.
            const float up = -0.1f;
            const Rgb fore = Lighten(k.pal.accent, 0.15f), hind = Lighten(k.pal.accent, -0.05f);
            // Each wing a leaf-shaped lobe from the body out to its tip.
            auto lobe = [&](float tx, float ty2, float wide, Rgb col) {
                std::vector<float> p;
                const float bx = k.cx + side * H * 0.03f, by = ty, dx = tx - bx, dy = ty2 - by, l = std::hypot(dx, dy);
                for (int i = 0; i <= 24; ++i) {
                    const float a = 2 * kPi * float(i) / 24, u = 0.5f - 0.5f * std::cos(a), v = std::sin(a) * std::pow(u, 0.6f) * wide;
                    p.insert(p.end(), {bx + dx * u - dy / l * v, by + dy * u + dx / l * v});
                }
                Shape(k.L, p, col, 0.92f);
            };
            lobe(k.cx + side * H * 0.56f, ty - H * (0.38f + up), H * 0.2f, fore);
            lobe(k.cx + side * H * 0.42f, ty + H * 0.2f, H * 0.14f, hind);
            const float ex = k.cx + side * H * 0.34f, ey = ty - H * (0.38f + up) * 0.58f;
            k.L.Ellipse(ex, ey, H * 0.06f, H * 0.06f, Lighten(k.pal.belly, 0.2f), 1);
            k.L.Ellipse(ex, ey, H * 0.032f, H * 0.032f, kInk, 1);
            k.L.Ellipse(k.cx + side * H * 0.24f, ty + H * 0.2f, H * 0.035f, H * 0.035f, Lighten(k.pal.belly, 0.1f), 1);  // (a spot, no eye)
        }
    else if (kind == 2)
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 2; ++i)  // four long narrow wings, each its own hue
                k.L.Ellipse(k.cx + side * H * 0.3f, ty - H * (0.1f - 0.1f * i), H * 0.3f, H * 0.045f,
                            Hsl(float(i * 60 + (side + 1) * 60), 0.8f, 0.7f), 0.6f);
    else if (wings && queen)  // a queen's long wings swept back over her
        for (int side = -1; side <= 1; side += 2) {
            k.L.Ellipse(k.cx + side * H * 0.2f, ty - H * 0.2f, H * 0.12f, H * 0.24f, Lighten(k.pal.accent, 0.4f), 0.45f);
            k.L.Ellipse(k.cx + side * H * 0.3f, ty - H * 0.04f, H * 0.1f, H * 0.17f, Lighten(k.pal.accent, 0.4f), 0.4f);
        }
    else if (wings)
        for (int side = -1; side <= 1; side += 2) {
            k.L.Ellipse(k.cx + side * H * 0.22f, ty - H * 0.12f, H * 0.22f, H * 0.1f, Lighten(k.pal.accent, 0.4f), 0.45f);
            k.L.Ellipse(k.cx + side * H * 0.2f, ty + H * 0.02f, H * 0.16f, H * 0.07f, Lighten(k.pal.accent, 0.4f), 0.4f);
        }
    // Six legs, two joints each, spread wide or tucked in (its own; a moth's
    // short under its wings).
    const float reach = (k.trait >> 5) & 1u || kind == 4 ? 0.55f : 1.f;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            float sx = k.cx + side * H * 0.08f, sy = ty + (i - 1) * H * 0.07f;
            float kx = sx + side * H * (0.2f + 0.03f * i) * reach, ky = sy - H * (0.1f - 0.05f * i);
            float fx = kx + side * H * 0.08f, fy = k.base - H * (0.02f + 0.04f * (2 - i)) + (i == 0 ? -H * 0.1f : 0);
            if (kind == 4) fx = kx + side * H * 0.03f, fy = sy + H * 0.12f;
            Limb(k.L, sx, sy, kx, ky, H * 0.025f, H * 0.02f, Lighten(k.pal.body, -0.25f));
            Limb(k.L, kx, ky, fx, fy, H * 0.02f, H * 0.008f, Lighten(k.pal.body, -0.25f));
        }
    float ar = H * float(k.rng.Range(0.17, 0.24));
    if (kind == 2) {  // a long thin tail of rings
        for (int i = 0; i < 8; ++i)
            Ball(k.L, k.cx, ty + H * (0.08f + 0.05f * i), H * 0.03f, H * 0.03f, i % 2 ? k.pal.body : Lighten(k.pal.accent, 0.1f));
    } else if (kind == 1 && queen) {  // a queen's abdomen, great and long, hanging to the ground in bands
        const float ay = ty + H * 0.17f, aw = H * 0.2f, ah = H * 0.27f;
        Limb(k.L, k.cx, ay + ah * 0.85f, k.cx, ay + ah * 1.1f, ar * 0.18f, ar * 0.02f, kTooth);
        Ball(k.L, k.cx, ay, aw, ah, Hsl(45, 0.85f, 0.52f));
        for (int i = 0; i < 5; ++i) {
            const float y = ay - ah * 0.7f + float(i) * ah * 0.34f, half = aw * std::sqrt(std::max(0.f, 1 - std::pow((y - ay) / ah, 2.f)));
            k.L.Line(k.cx - half * 0.95f, y, k.cx + half * 0.95f, y, ah * 0.1f, kInk, 0.9f);
        }
    } else if (kind == 1) {  // a bee's banded abdomen and its sting
        Limb(k.L, k.cx, ty + H * 0.22f + ar * 0.8f, k.cx, ty + H * 0.22f + ar * 1.45f, ar * 0.2f, ar * 0.02f, kTooth);
        Ball(k.L, k.cx, ty + H * 0.22f, ar * 0.85f, ar, Hsl(48, 0.85f, 0.55f));
        for (int i = 0; i < 3; ++i)
            k.L.Line(k.cx - ar * 0.78f, ty + H * 0.14f + i * ar * 0.4f, k.cx + ar * 0.78f, ty + H * 0.14f + i * ar * 0.4f,
                     ar * 0.18f, kInk, 0.9f);
    } else {
    Ball(k.L, k.cx, ty + H * 0.22f, ar * 0.85f, ar, k.pal.body);
    for (int i = 0; i < 3; ++i)  // segments of the abdomen
        k.L.Line(k.cx - ar * 0.7f, ty + H * 0.16f + i * ar * 0.35f, k.cx + ar * 0.7f, ty + H * 0.16f + i * ar * 0.35f,
                 ar * 0.06f, Lighten(k.pal.accent, -0.2f), 0.8f);
    }
    if (beetle) {  // wing cases over the back and a horn
        Ball(k.L, k.cx, ty + H * 0.16f, ar * 1.05f, ar * 1.15f, Lighten(k.pal.accent, -0.1f));
        k.L.Line(k.cx, ty, k.cx, ty + H * 0.16f + ar * 1.1f, std::max(1.0f, ar * 0.05f), Lighten(k.pal.accent, -0.5f), 1);
    }
    Ball(k.L, k.cx, ty, H * 0.11f, H * 0.09f, Lighten(k.pal.body, 0.05f));
    float hy = ty - H * 0.15f, hr = H * 0.09f;
    if (beetle) Limb(k.L, k.cx, hy - hr * 0.3f, k.cx + hr * 0.2f, hy - hr * 2.2f, hr * 0.3f, hr * 0.06f, k.pal.horn);
    Ball(k.L, k.cx, hy, hr * 1.15f, hr, k.pal.body);
    const float feel = (k.trait >> 6) & 1u ? 2.2f : 1.f;  // long sweeping feelers or short ones
    for (int side = -1; side <= 1; side += 2) {  // antennae and mandibles
        float ax = k.cx + side * hr * 0.4f;
        Limb(k.L, ax, hy - hr * 0.6f, ax + side * hr * 1.2f * feel, hy - hr * 2.4f, hr * 0.08f, hr * 0.05f, Lighten(k.pal.body, -0.3f));
        if (kind == 4)  // a moth's plumed feelers
            for (int i = 1; i <= 4; ++i) {
                const float t = float(i) / 5, px = ax + side * hr * 1.2f * feel * t, py = hy - hr * 0.6f - hr * 1.8f * t;
                Limb(k.L, px, py, px + side * hr * 0.35f, py + hr * 0.15f, hr * 0.04f, hr * 0.02f, Lighten(k.pal.body, -0.3f));
            }
        else k.L.Ellipse(ax + side * hr * 1.2f * feel, hy - hr * 2.4f, hr * 0.15f, hr * 0.15f, k.pal.accent, 1);
        Limb(k.L, k.cx + side * hr * 0.45f, hy + hr * 0.6f, k.cx + side * hr * 0.1f, hy + hr * 1.3f, hr * 0.16f, hr * 0.04f,
             Lighten(k.pal.horn, -0.1f));
    }
    NoteFeature(k.L, k.cx, hy + hr * 0.87f, hr * 0.61f, hr * 0.43f);  // (the mandibles, its mouth)
    // Compound eyes.
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.42f, hr * 0.5f, Rgb{0.05f, 0.02f, 0.04f}, 1);
        Ball(k.L, k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.36f, hr * 0.44f, k.pal.eye);
        NoteFeature(k.L, k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.42f, hr * 0.5f);
    }
    if (queen) {  // a queen's crown
        std::vector<float> c = {k.cx - hr, hy - hr * 0.7f};
        for (int i = 0; i <= 4; ++i) c.insert(c.end(), {k.cx - hr + float(i) * hr * 0.5f, hy - hr * (i % 2 ? 1.1f : 1.6f)});
        c.insert(c.end(), {k.cx + hr, hy - hr * 0.7f});
        Shape(k.L, c, kGold);
    } else if (k.tier >= 2) Horns(k.L, k.cx, hy - hr * 0.5f, hr * 0.2f, hr * 1.6f, hr * 0.18f, k.pal.horn, 1);
}

// A centipede rearing up: a chain of segments from its tail on the ground
// to its head high on one side, a pair of legs to each, poison claws and
// long feelers; how high it rears and how many segments it has are its own.
void DrawCentipede(Ctx& k) {
    const float H = k.H;
    const int n = 11 + int((k.trait >> 3) % 5);
    const float rear = 0.55f + 0.08f * float((k.trait >> 6) % 4);
    Rgb leg = Lighten(k.pal.body, -0.3f);
    std::vector<float> xs, ys;
    for (int i = 0; i < n; ++i) {  // from the tail (on the ground, right) to the head (up, left)
        const float t = float(i) / float(n - 1);
        xs.push_back(k.cx + H * (0.42f - 0.7f * t + 0.08f * std::sin(t * 9)));
        ys.push_back(k.base - H * (0.06f + rear * t * t));
    }
    for (int i = 0; i < n - 1; ++i)
        for (int side = -1; side <= 1; side += 2) {
            const float dx = xs[i + 1] - xs[i], dy = ys[i + 1] - ys[i], len = std::hypot(dx, dy) + 1e-3f;
            const float nx = -dy / len * side, ny = dx / len * side;
            const float kx = xs[i] + nx * H * 0.09f, ky = ys[i] + ny * H * 0.09f - H * 0.02f;
            Limb(k.L, xs[i], ys[i], kx, ky, H * 0.012f, H * 0.009f, leg);
            Limb(k.L, kx, ky, kx + nx * H * 0.05f, ky + H * 0.05f, H * 0.009f, H * 0.004f, leg);
        }
    for (int i = 0; i < n; ++i) {
        const float r = H * (0.05f + 0.02f * std::sin(float(i) / float(n - 1) * kPi));
        Ball(k.L, xs[i], ys[i], r * 1.1f, r, i % 2 ? k.pal.body : Lighten(k.pal.body, -0.12f));
        k.L.Line(xs[i] - r * 0.8f, ys[i] + r * 0.2f, xs[i] + r * 0.8f, ys[i] + r * 0.2f, std::max(1.0f, r * 0.12f),
                 Lighten(k.pal.accent, -0.2f), 0.8f);
    }
    const float hx = xs[n - 1] - H * 0.03f, hy = ys[n - 1] - H * 0.03f, hr = H * 0.065f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, hx + side * hr * 0.4f, hy - hr * 0.5f, hx + side * hr * 2.2f - H * 0.05f, hy - hr * 3.2f, hr * 0.12f, hr * 0.05f, leg);
        Limb(k.L, hx + side * hr * 0.5f, hy + hr * 0.5f, hx + side * hr * 0.15f, hy + hr * 1.5f, hr * 0.22f, hr * 0.05f, k.pal.horn);
    }
    NoteFeature(k.L, hx, hy + hr * 0.89f, hr * 0.72f, hr * 0.61f);  // (the poison claws, its mouth)
    Ball(k.L, hx, hy, hr * 1.2f, hr, Lighten(k.pal.body, 0.08f));
    Eyes(k.L, hx, hy - hr * 0.1f, hr * 1.0f, hr * 0.2f, 2, k.pal.eye, 2);
}

void DrawBug(Ctx& k) {
    if (!k.has(FLYER) && k.rng.Unit() < 0.4) DrawSpider(k);
    else DrawInsect(k, k.has(FLYER));
}

// A moth's or a dragonfly's wing from (x, y) to its tip: a rounded blade.
void Vane(Canvas& L, float x, float y, float tx, float ty, float width, Rgb col, float a) {
    const float dx = tx - x, dy = ty - y, len = std::sqrt(dx * dx + dy * dy), nx = -dy / len, ny = dx / len;
    std::vector<float> p;
    for (int i = 0; i <= 16; ++i) {
        const float t = i / 16.f, w = std::sin(t * kPi) * width * (0.6f + 0.4f * t);
        p.insert(p.end(), {x + dx * t + nx * w, y + dy * t + ny * w});
    }
    for (int i = 16; i >= 0; --i) {
        const float t = i / 16.f, w = std::sin(t * kPi) * width * 0.45f;
        p.insert(p.end(), {x + dx * t - nx * w, y + dy * t - ny * w});
    }
    Shape(L, p, col, a);
}

namespace {

// The bug-man of poison wings: upright, four-armed, broad moth wings spread
// round it with eyespots, drops of poison falling from their hems.
void DrawPoisonBugMan(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, sy = k.base - H * 0.62f;
    const Rgb wing = Mix(k.pal.accent, Hsl(285, 0.5f, 0.45f), 0.5f), body = k.pal.body, drip = Hsl(110, 0.7f, 0.5f);
    for (int side = -1; side <= 1; side += 2) {
        Vane(k.L, cx, sy, cx + side * H * 0.5f, sy - H * 0.3f, H * 0.22f, wing, 0.95f);
        Vane(k.L, cx, sy + H * 0.08f, cx + side * H * 0.42f, sy + H * 0.38f, H * 0.14f, Lighten(wing, -0.1f), 0.95f);
        Ball(k.L, cx + side * H * 0.33f, sy - H * 0.2f, H * 0.06f, H * 0.06f, Hsl(50, 0.8f, 0.6f));  // its eyespots
        Ball(k.L, cx + side * H * 0.33f, sy - H * 0.2f, H * 0.03f, H * 0.03f, kInk);
        for (int d = 0; d < 3; ++d)
            Ball(k.L, cx + side * H * (0.3f + d * 0.06f), sy + H * (0.42f + d * 0.07f), H * 0.012f, H * 0.02f, drip);
    }
    for (int side = -1; side <= 1; side += 2) {  // thin legs, and four arms: two raised, two folded
        Leg2(k.L, cx + side * H * 0.04f, k.base - H * 0.33f, cx + side * H * 0.1f, k.base - H * 0.16f, cx + side * H * 0.08f,
             k.base, H * 0.018f, Lighten(body, -0.2f));
        Leg2(k.L, cx + side * H * 0.05f, sy + H * 0.05f, cx + side * H * 0.17f, sy - H * 0.05f, cx + side * H * 0.15f,
             sy - H * 0.22f, H * 0.016f, body);
        Leg2(k.L, cx + side * H * 0.05f, sy + H * 0.14f, cx + side * H * 0.14f, sy + H * 0.22f, cx + side * H * 0.05f,
             sy + H * 0.26f, H * 0.014f, body);
    }
    Ball(k.L, cx, sy + H * 0.1f, H * 0.07f, H * 0.12f, body);
    Ball(k.L, cx, k.base - H * 0.36f, H * 0.06f, H * 0.1f, Lighten(body, 0.1f));
    const float hy0 = sy - H * 0.1f;
    Ball(k.L, cx, hy0, H * 0.07f, H * 0.065f, body);
    Ball(k.L, cx - H * 0.035f, hy0, H * 0.03f, H * 0.035f, k.pal.eye);
    Ball(k.L, cx + H * 0.035f, hy0, H * 0.03f, H * 0.035f, k.pal.eye);
    NoteFeature(k.L, cx, hy0, H * 0.065f, H * 0.035f);  // (its eyes)
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(cx + side * H * 0.02f, hy0 - H * 0.05f, cx + side * H * 0.12f, hy0 - H * 0.2f, std::max(1.f, H * 0.008f), body, 1);
    hx = cx, hy = hy0, hr = H * 0.065f;
}

// The bug-man of numbing wings: leaning into a lunge, side on, a lance of a
// sting thrust ahead, two pairs of long narrow wings swept up behind it,
// sparks crackling between them.
void DrawNumbBugMan(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb skin = k.pal.body, wing = Mix(Hsl(190, 0.4f, 0.75f), k.pal.accent, 0.3f), spark = Hsl(55, 0.95f, 0.65f);
    const float hipX = cx + H * 0.1f, hipY = k.base - H * 0.32f, shX = cx - H * 0.08f, shY = k.base - H * 0.56f;
    for (int i = 0; i < 2; ++i) {  // the wings, swept up and back
        Vane(k.L, shX + H * 0.05f, shY, cx + H * (0.45f + i * 0.08f), shY - H * (0.38f - i * 0.2f), H * 0.06f, wing, 0.8f);
    }
    for (int i = 0; i < 3; ++i) {  // sparks between the wings
        const float x = cx + H * (0.22f + i * 0.08f), y = shY - H * (0.14f + i * 0.04f);
        k.L.Line(x, y, x + H * 0.04f, y + H * 0.03f, std::max(1.f, H * 0.01f), spark, 1);
        k.L.Line(x + H * 0.04f, y + H * 0.03f, x + H * 0.01f, y + H * 0.07f, std::max(1.f, H * 0.01f), spark, 1);
    }
    Leg2(k.L, hipX, hipY, hipX + H * 0.16f, hipY + H * 0.1f, hipX + H * 0.22f, k.base, H * 0.022f, Lighten(skin, -0.2f));
    Leg2(k.L, hipX, hipY, hipX - H * 0.14f, hipY + H * 0.12f, hipX - H * 0.12f, k.base, H * 0.022f, skin);
    Ball(k.L, hipX + H * 0.08f, hipY + H * 0.02f, H * 0.12f, H * 0.07f, Lighten(skin, 0.05f));  // the abdomen
    Limb(k.L, hipX, hipY, shX, shY, H * 0.06f, H * 0.055f, skin);  // the leaning thorax
    // The arms: one thrusting the lance, one drawn back.
    Leg2(k.L, shX, shY, shX - H * 0.1f, shY + H * 0.08f, shX - H * 0.2f, shY + H * 0.02f, H * 0.016f, skin);
    Limb(k.L, shX - H * 0.12f, shY + H * 0.06f, shX - H * 0.48f, shY - H * 0.06f, H * 0.02f, H * 0.004f, Lighten(k.pal.horn, -0.1f));
    Leg2(k.L, shX, shY, shX + H * 0.08f, shY + H * 0.1f, shX + H * 0.02f, shY + H * 0.18f, H * 0.014f, Lighten(skin, -0.15f));
    const float hx0 = shX - H * 0.06f, hy0 = shY - H * 0.08f;
    Ball(k.L, hx0, hy0, H * 0.065f, H * 0.055f, skin);
    Ball(k.L, hx0 - H * 0.03f, hy0 - H * 0.005f, H * 0.028f, H * 0.032f, k.pal.eye);
    NoteFeature(k.L, hx0 - H * 0.03f, hy0 - H * 0.005f, H * 0.028f, H * 0.032f);
    k.L.Line(hx0, hy0 - H * 0.04f, hx0 - H * 0.1f, hy0 - H * 0.16f, std::max(1.f, H * 0.008f), skin, 1);
    k.L.Line(hx0 + H * 0.01f, hy0 - H * 0.045f, hx0 - H * 0.02f, hy0 - H * 0.19f, std::max(1.f, H * 0.008f), skin, 1);
    hx = hx0, hy = hy0, hr = H * 0.055f;
}

// The root-eater: a fat grub curled round a gnarled root lying across the
// ground, its mandibles sunk into the wood.
void DrawRootEater(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb root = Hsl(28, 0.35f, 0.3f), grub = Mix(k.pal.belly, Hsl(45, 0.35f, 0.78f), 0.6f);
    Chain(k.L, {cx - H * 0.5f, k.base - H * 0.06f, H * 0.05f, cx - H * 0.1f, k.base - H * 0.1f, H * 0.07f, cx + H * 0.2f,
                k.base - H * 0.06f, H * 0.06f, cx + H * 0.5f, k.base - H * 0.1f, H * 0.035f},
          root);
    Limb(k.L, cx + H * 0.25f, k.base - H * 0.07f, cx + H * 0.38f, k.base - H * 0.2f, H * 0.03f, H * 0.01f, root);
    for (int i = 0; i < 8; ++i) {  // the grub's segments, curled like a C from its tail to its head
        const float a = kPi * (0.2f + i * 0.16f), r = H * 0.26f;
        const float x = cx + H * 0.02f + std::cos(a) * r, y = k.base - H * 0.4f - std::sin(a) * r * 0.95f;
        Ball(k.L, x, y, H * (0.1f + 0.014f * std::min(i, 7 - i)), H * (0.11f + 0.016f * std::min(i, 7 - i)),
             i % 2 ? grub : Lighten(grub, -0.08f));
    }
    const float gx = cx - H * 0.2f, gy = k.base - H * 0.2f;  // the head, bent down onto the root
    Ball(k.L, gx, gy, H * 0.1f, H * 0.09f, Hsl(30, 0.5f, 0.35f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, gx + side * H * 0.04f, gy + H * 0.04f, gx + side * H * 0.01f, gy + H * 0.1f, H * 0.018f, H * 0.005f, kInk);
    NoteFeature(k.L, gx, gy + H * 0.07f, H * 0.058f, H * 0.039f);  // (the mandibles sunk in the root)
    Eyes(k.L, gx, gy - H * 0.02f, H * 0.06f, H * 0.014f, 2, k.pal.eye, 1);
    hx = cx, hy = k.base - H * 0.62f, hr = H * 0.09f;
}

// The beast of great jaws: a stag beetle facing us, its two mandibles great
// toothed horns reaching up and out, its legs splayed wide.
void DrawStagBeetle(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.26f;
    const Rgb shell = k.pal.body, jaw = Lighten(Mix(k.pal.body, Hsl(20, 0.4f, 0.25f), 0.5f), -0.1f);
    for (int i = 0; i < 3; ++i)
        for (int side = -1; side <= 1; side += 2)
            Leg2(k.L, cx + side * H * 0.1f, by - H * (0.04f - i * 0.05f), cx + side * H * (0.3f + i * 0.04f), by - H * (0.1f - i * 0.1f),
                 cx + side * H * (0.38f + i * 0.06f), k.base, H * 0.022f, Lighten(shell, -0.25f));
    Ball(k.L, cx, by + H * 0.02f, H * 0.2f, H * 0.17f, shell);  // the shell, seen from its front
    k.L.Line(cx, by - H * 0.1f, cx, by + H * 0.18f, std::max(1.f, H * 0.008f), Lighten(shell, -0.4f), 0.8f);
    const float hy0 = by - H * 0.18f;
    Ball(k.L, cx, hy0, H * 0.15f, H * 0.08f, Lighten(shell, -0.1f));
    for (int side = -1; side <= 1; side += 2) {  // the mandibles
        Chain(k.L, {cx + side * H * 0.08f, hy0 - H * 0.04f, H * 0.045f, cx + side * H * 0.22f, hy0 - H * 0.2f, H * 0.035f,
                    cx + side * H * 0.18f, hy0 - H * 0.42f, H * 0.025f, cx + side * H * 0.06f, hy0 - H * 0.5f, H * 0.008f},
              jaw);
        for (int t = 0; t < 2; ++t)  // teeth on their inner edge
            Limb(k.L, cx + side * H * (0.19f - t * 0.02f), hy0 - H * (0.22f + t * 0.12f), cx + side * H * (0.11f - t * 0.02f),
                 hy0 - H * (0.24f + t * 0.12f), H * 0.02f, H * 0.004f, jaw);
    }
    NoteFeature(k.L, cx, hy0 - H * 0.03f, H * 0.08f, H * 0.03f);  // (its mouth, between the mandibles' roots)
    Eyes(k.L, cx, hy0, H * 0.2f, H * 0.022f, 2, k.pal.eye, 1);
    hx = cx, hy = hy0, hr = H * 0.08f;
}

// The beetle of rusted iron: a rhinoceros beetle seen from the side, its
// shell riveted and flaking rust, its thorax and head reared up and its
// great horn curving up from its head.
void DrawRustBeetle(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.05f, by = k.base - H * 0.26f;
    const Rgb iron = Mix(k.pal.body, Hsl(20, 0.35f, 0.35f), 0.6f), rust = Hsl(22, 0.7f, 0.4f);
    for (int i = 0; i < 3; ++i)
        for (int f = 0; f < 2; ++f) {
            const float x = cx - H * 0.15f + i * H * 0.15f + f * H * 0.03f;
            Leg2(k.L, x, by + H * 0.05f, x + H * (f ? 0.06f : -0.06f), by + H * 0.12f, x + H * (f ? 0.1f : -0.1f), k.base,
                 H * 0.018f, f ? Lighten(iron, -0.3f) : Lighten(iron, -0.15f));
        }
    Ball(k.L, cx + H * 0.08f, by - H * 0.04f, H * 0.34f, H * 0.14f, iron);  // the shell
    k.L.Line(cx - H * 0.2f, by - H * 0.12f, cx + H * 0.34f, by - H * 0.03f, std::max(1.f, H * 0.008f), Lighten(iron, -0.4f), 0.8f);
    for (int i = 0; i < 6; ++i) {
        k.L.Ellipse(cx - H * 0.12f + i * H * 0.07f, by - H * 0.1f + i * H * 0.015f, H * 0.01f, H * 0.01f, Lighten(iron, 0.35f), 1);
        Ball(k.L, cx + H * (-0.05f + 0.08f * (i % 3)), by + H * (-0.02f + 0.05f * (i / 3)), H * 0.04f, H * 0.025f, rust, 0.8f);
    }
    Ball(k.L, cx - H * 0.25f, by - H * 0.14f, H * 0.13f, H * 0.14f, Lighten(iron, -0.1f));  // the thorax, reared up
    const float hx0 = cx - H * 0.37f, hy0 = by - H * 0.2f;
    Ball(k.L, hx0, hy0, H * 0.08f, H * 0.07f, Lighten(iron, -0.2f));
    Chain(k.L, {hx0 - H * 0.03f, hy0 - H * 0.02f, H * 0.05f, hx0 - H * 0.16f, hy0 - H * 0.18f, H * 0.035f, hx0 - H * 0.12f,
                hy0 - H * 0.4f, H * 0.01f},
          Lighten(iron, 0.1f));
    Limb(k.L, cx - H * 0.25f, by - H * 0.26f, cx - H * 0.33f, by - H * 0.4f, H * 0.03f, H * 0.006f, Lighten(iron, 0.1f));
    Eyes(k.L, hx0 - H * 0.01f, hy0 - H * 0.01f, 0, H * 0.012f, 1, k.pal.eye, 1);
    hx = hx0, hy = hy0, hr = H * 0.05f;
}

// The honeypot: an ant seen from the side, its belly swollen into a great
// glossy ball of amber honey, its small head and six thin legs beside it.
void DrawHoneyAnt(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.1f;
    const Rgb shell = Mix(k.pal.body, Hsl(20, 0.4f, 0.25f), 0.6f), honey = Hsl(38, 0.85f, 0.52f);
    const float ty = k.base - H * 0.3f, tx = cx - H * 0.3f;  // the thorax
    for (int i = 0; i < 3; ++i)
        Leg2(k.L, tx + (i - 1) * H * 0.05f, ty, tx + (i - 1) * H * 0.16f, ty - H * 0.1f, tx + (i - 1) * H * 0.2f, k.base, H * 0.02f,
             Lighten(shell, -0.2f));
    const float bx = cx + H * 0.14f, by = k.base - H * 0.3f;
    Ball(k.L, bx, by, H * 0.34f, H * 0.22f, honey);  // the belly of honey, stretched long
    Ball(k.L, bx, by, H * 0.28f, H * 0.17f, Lighten(honey, 0.15f), 0.5f);
    for (int i = 0; i < 3; ++i)  // the bands of the stretched belly
        k.L.Ellipse(bx + H * (i - 1) * 0.14f, by, H * 0.01f, H * (0.2f - std::abs(i - 1) * 0.05f), Lighten(honey, -0.25f), 0.5f);
    Ball(k.L, bx - H * 0.1f, by - H * 0.12f, H * 0.08f, H * 0.04f, Rgb{1, 0.95f, 0.8f}, 0.7f);  // its shine
    Limb(k.L, bx - H * 0.3f, by, tx, ty, H * 0.04f, H * 0.05f, shell);  // the waist
    Ball(k.L, tx, ty, H * 0.1f, H * 0.075f, shell);
    const float hx0 = tx - H * 0.14f, hy0 = ty - H * 0.1f;
    Limb(k.L, tx, ty, hx0, hy0, H * 0.05f, H * 0.04f, shell);
    Ball(k.L, hx0, hy0, H * 0.09f, H * 0.075f, shell);
    for (int side = -1; side <= 1; side += 2)  // its feelers and its jaws
        Chain(k.L, {hx0 - H * 0.02f, hy0 - H * 0.06f, H * 0.012f, hx0 - H * 0.06f + side * H * 0.03f, hy0 - H * 0.18f, H * 0.01f,
                    hx0 - H * 0.14f + side * H * 0.03f, hy0 - H * 0.22f, H * 0.006f},
              shell);
    Limb(k.L, hx0 - H * 0.07f, hy0 + H * 0.04f, hx0 - H * 0.13f, hy0 + H * 0.07f, H * 0.018f, H * 0.005f, kInk);
    NoteFeature(k.L, hx0 - H * 0.1f, hy0 + H * 0.055f, H * 0.048f, H * 0.033f);  // (the jaws)
    Eyes(k.L, hx0 - H * 0.03f, hy0 - H * 0.01f, 0, H * 0.02f, 1, k.pal.eye, 1);
    hx = hx0, hy = hy0, hr = H * 0.07f;
}

// The great bug of nectar: a plump caterpillar arched from the ground over a
// great open flower on its stem, its head dipped into the bloom.
void DrawNectarGrub(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb petal = Hsl(330, 0.6f, 0.65f), stem = Hsl(100, 0.45f, 0.35f), grub = k.pal.body;
    const float fx = cx - H * 0.26f, fy = k.base - H * 0.4f;
    Limb(k.L, fx, k.base, fx, fy, H * 0.025f, H * 0.02f, stem);
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3;
        Ball(k.L, fx + std::cos(a) * H * 0.1f, fy + std::sin(a) * H * 0.06f, H * 0.08f, H * 0.05f, i % 2 ? petal : Lighten(petal, 0.1f));
    }
    Ball(k.L, fx, fy, H * 0.05f, H * 0.035f, Hsl(48, 0.9f, 0.55f));
    for (int i = 0; i < 11; ++i) {  // the segments, from the tail on the ground up and over to the head
        const float t = i / 10.f, a = kPi * t;
        const float x = cx + H * 0.32f - (1 - std::cos(a)) * H * 0.25f, y = k.base - H * 0.08f - std::sin(a) * H * 0.5f + t * t * H * 0.1f;
        Ball(k.L, x, y, H * 0.08f, H * 0.08f, i % 2 ? grub : Lighten(grub, 0.1f));
        if (i % 2 == 0 && i < 10) Ball(k.L, x + H * 0.02f, y + H * 0.05f, H * 0.015f, H * 0.015f, k.pal.accent);
    }
    const float hx0 = cx - H * 0.18f, hy0 = k.base - H * 0.47f;
    Ball(k.L, hx0, hy0, H * 0.075f, H * 0.07f, Lighten(grub, -0.15f));
    Eyes(k.L, hx0, hy0 - H * 0.01f, H * 0.06f, H * 0.015f, 2, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(hx0 + side * H * 0.03f, hy0 - H * 0.05f, hx0 + side * H * 0.06f, hy0 - H * 0.12f, std::max(1.f, H * 0.008f), grub, 1);
    hx = cx + H * 0.07f, hy = k.base - H * 0.62f, hr = H * 0.08f;
}

}  // namespace

void DrawInsectOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case POISON_BUG_MAN: DrawPoisonBugMan(k, hx, hy, hr); break;
    case NUMB_BUG_MAN: DrawNumbBugMan(k, hx, hy, hr); break;
    case ROOT_EATER: DrawRootEater(k, hx, hy, hr); break;
    case STAG_BEETLE: DrawStagBeetle(k, hx, hy, hr); break;
    case RUST_BEETLE: DrawRustBeetle(k, hx, hy, hr); break;
    case HONEY_ANT: DrawHoneyAnt(k, hx, hy, hr); break;
    default: DrawNectarGrub(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
