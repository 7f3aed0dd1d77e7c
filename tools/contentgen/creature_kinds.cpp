// Figures an enemy's name gives it: a mouse, a wolf, a turtle, a crab, a
// witch, a thorny herb, a serpent and a serpent's head. Each draws
// into the layer a creature standing on y = base, centred on cx, of height
// about H, in the enemy's palette.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

void DrawMouse(Ctx& k, float& hx, float& hy, float& hr) {
    float H = k.H;
    if (k.held == HELD_UMBRELLA)  // the oni rat under its umbrella russet, not the nut mice's colour
        k.pal.body = Hsl(16, 0.42f, 0.36f), k.pal.belly = Hsl(30, 0.35f, 0.66f);
    float by = k.base - H * 0.26f, bw = H * 0.3f, bh = H * 0.24f;
    // The oni rat peers out on its right as it is seen from under the
    // umbrella it holds up on its left, its tail curling up on that side
    // too (its face over the gap between the back row's plates in the
    // battle, its mass over its place). Across the seen figure's right is
    // the sheet's left where the figure is turned about, and its build
    // narrows it.
    const bool peers = k.held == HELD_UMBRELLA;
    const float right = peers ? TurnOfTrait(k.trait) : 1.f, tailSide = peers ? -right : 1.f, heldSide = peers ? -right : -1.f;
    // The long bare tail curling up behind.
    std::vector<float> tail;
    for (int i = 0; i <= 12; ++i) {
        float t = i / 12.f;
        tail.insert(tail.end(), {k.cx + tailSide * bw * (0.6f + 0.9f * t), by + bh * 0.5f - H * 0.5f * t * t + H * 0.05f * std::sin(t * 6),
                                 H * (0.025f - 0.017f * t)});
    }
    Chain(k.L, tail, Mix(k.pal.belly, Hsl(350, 0.4f, 0.7f), 0.5f));
    Ball(k.L, k.cx, by, bw, bh, k.pal.body);
    Ball(k.L, k.cx - bw * 0.1f, by + bh * 0.3f, bw * 0.6f, bh * 0.6f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2)  // little feet
        Ball(k.L, k.cx + side * bw * 0.55f, k.base - H * 0.03f, bw * 0.22f, H * 0.04f, Lighten(k.pal.body, -0.2f));
    hr = H * 0.17f;
    hy = by - bh - hr * 0.35f;
    hx = peers ? k.cx + right * H * 0.2f / BuildOfTrait(k.trait) : k.cx;
    // The big round ears, pink inside.
    for (int side = -1; side <= 1; side += 2) {
        float ex = hx + side * hr * 1.0f, ey = hy - hr * 0.85f;
        Ball(k.L, ex, ey, hr * 0.62f, hr * 0.62f, k.pal.body);
        k.L.Ellipse(ex, ey + hr * 0.05f, hr * 0.4f, hr * 0.4f, Hsl(350, 0.45f, 0.72f), 0.9f);
    }
    Ball(k.L, hx, hy, hr, hr * 0.9f, k.pal.body);
    // A pointed muzzle with whiskers, a pink nose and two front teeth.
    Ball(k.L, hx, hy + hr * 0.45f, hr * 0.5f, hr * 0.4f, k.pal.belly);
    k.L.Ellipse(hx, hy + hr * 0.38f, hr * 0.14f, hr * 0.1f, Hsl(350, 0.5f, 0.55f), 1);
    k.L.FillPolygon({hx - hr * 0.12f, hy + hr * 0.62f, hx + hr * 0.12f, hy + hr * 0.62f, hx + hr * 0.1f, hy + hr * 0.85f,
                     hx - hr * 0.1f, hy + hr * 0.85f},
                    kTooth, 1);
    k.L.Line(hx, hy + hr * 0.62f, hx, hy + hr * 0.85f, std::max(0.8f, hr * 0.02f), kInk, 0.6f);
    NoteFeature(k.L, hx, hy + hr * 0.735f, hr * 0.12f, hr * 0.115f);  // (its mouth, where the teeth show)
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; ++i)
            k.L.Line(hx + side * hr * 0.3f, hy + hr * 0.5f, hx + side * hr * 1.15f, hy + hr * (0.4f + 0.15f * i),
                     std::max(0.8f, hr * 0.02f), Lighten(k.pal.body, -0.5f), 0.8f);
    Eyes(k.L, hx, hy - hr * 0.05f, hr * 0.8f, hr * 0.17f, 2, k.pal.eye, k.tier >= 2 ? 2 : 0);
    // Paws held up in front, with what the name says it carries.
    float px = k.cx + heldSide * bw * 0.55f, py = by - bh * 0.3f;
    for (int side = -1; side <= 1; side += 2)
        Ball(k.L, k.cx + side * bw * 0.55f, py, bw * 0.16f, bw * 0.14f, Lighten(k.pal.body, 0.05f));
    if (k.held == HELD_NUT) {
        Ball(k.L, k.cx, py + bh * 0.1f, bw * 0.32f, bw * 0.28f, Hsl(30, 0.55f, 0.38f));
        Ball(k.L, k.cx, py - bh * 0.1f, bw * 0.3f, bw * 0.12f, Hsl(35, 0.35f, 0.55f));
    } else if (k.held == HELD_UMBRELLA) {  // a tattered umbrella over its head
        float ux = px - heldSide * hr * 0.3f, uy = hy - hr * 1.5f, ur = hr * 1.4f;
        Limb(k.L, px, py, ux, uy, H * 0.012f, H * 0.012f, Hsl(28, 0.4f, 0.3f));
        std::vector<float> canopy;
        for (int i = 0; i <= 16; ++i) {
            float a = kPi + kPi * i / 16;
            canopy.insert(canopy.end(), {ux + std::cos(a) * ur, uy + std::sin(a) * ur * 0.55f + (i % 4 == 2 ? ur * 0.12f : 0)});
        }
        Shape(k.L, canopy, Lighten(k.pal.accent, -0.1f));
        for (int i = 1; i < 4; ++i)
            k.L.Line(ux, uy - ur * 0.55f, ux - ur + i * ur * 0.5f, uy, std::max(1.0f, H * 0.006f), Lighten(k.pal.accent, -0.4f), 0.8f);
    }
}

namespace {

// A cat sitting up, seen from the front: haunches on the ground, straight
// forelegs, a round head with tall ears and whiskers, its tail curled up
// beside it.
void DrawSittingCat(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    Rgb dark = Lighten(k.pal.body, -0.2f);
    Chain(k.L, {cx + H * 0.16f, k.base - H * 0.05f, H * 0.04f, cx + H * 0.32f, k.base - H * 0.12f, H * 0.035f, cx + H * 0.36f,
                k.base - H * 0.34f, H * 0.032f, cx + H * 0.28f, k.base - H * 0.48f, H * 0.028f},
          dark);
    Ball(k.L, cx, k.base - H * 0.14f, H * 0.22f, H * 0.15f, k.pal.body);  // haunches
    Ball(k.L, cx, k.base - H * 0.33f, H * 0.15f, H * 0.22f, k.pal.body);  // chest
    Ball(k.L, cx, k.base - H * 0.3f, H * 0.08f, H * 0.15f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * H * 0.07f, k.base - H * 0.3f, cx + side * H * 0.07f, k.base - H * 0.03f, H * 0.035f, H * 0.03f, dark);
        Ball(k.L, cx + side * H * 0.075f, k.base - H * 0.025f, H * 0.045f, H * 0.025f, k.pal.belly);
    }
    hr = H * 0.14f;
    hx = cx;
    hy = k.base - H * 0.62f;
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {hx + side * hr * 0.25f, hy - hr * 0.6f, hx + side * hr * 0.85f, hy - hr * 1.55f, hx + side * hr * 0.95f, hy - hr * 0.3f},
              side < 0 ? dark : k.pal.body);
    Ball(k.L, hx, hy, hr * 1.05f, hr * 0.9f, k.pal.body);
    Ball(k.L, hx, hy + hr * 0.35f, hr * 0.45f, hr * 0.3f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(hx + side * hr * 0.4f, hy - hr * 0.1f, hr * 0.2f, hr * 0.24f, k.pal.eye, 1);
        k.L.Ellipse(hx + side * hr * 0.4f, hy - hr * 0.1f, hr * 0.05f, hr * 0.2f, kInk, 1);
        NoteFeature(k.L, hx + side * hr * 0.4f, hy - hr * 0.1f, hr * 0.2f, hr * 0.24f);
        for (int w = 0; w < 2; ++w)  // whiskers
            k.L.Line(hx + side * hr * 0.35f, hy + hr * (0.35f + 0.12f * w), hx + side * hr * 1.45f, hy + hr * (0.25f + 0.3f * w),
                     std::max(1.0f, hr * 0.03f), Rgb{0.92f, 0.9f, 0.86f}, 0.9f);
    }
    k.L.Ellipse(hx, hy + hr * 0.25f, hr * 0.09f, hr * 0.07f, kInk, 1);
}

}  // namespace

void DrawWolf(Ctx& k, float& hx, float& hy, float& hr, int kind) {
    float H = k.H;
    // Seen from the side, facing left: a long body on four legs.
    // A fox is slighter under a great brush of a tail, a weasel long and low
    // on short legs.
    if (kind == 4) {  // a cat sits
        DrawSittingCat(k, hx, hy, hr);
        return;
    }
    const bool fox = kind == 1, weasel = kind == 3, leopard = kind == 5, hound = kind == 2;
    // A hound of the underworld is short and deep-chested, massive under
    // its three heads.
    float bw = H * (weasel ? 0.44f : leopard ? 0.46f : fox ? 0.3f : hound ? 0.3f : 0.36f),
          bh = H * (weasel ? 0.1f : leopard ? 0.13f : hound ? 0.2f : 0.15f);
    float by = k.base - H * (weasel ? 0.2f : leopard ? 0.3f : hound ? 0.36f : 0.4f);
    float bx = k.cx + H * 0.08f;
    Rgb dark = Lighten(k.pal.body, -0.2f);
    for (int i = 0; i < 2; ++i) {  // far legs
        float lx = bx + (i ? bw * 0.6f : -bw * 0.55f) + H * 0.03f;
        Limb(k.L, lx, by, lx - H * 0.02f, k.base - H * 0.02f, H * 0.035f, H * 0.025f, Lighten(dark, -0.15f));
    }
    // A bushy tail swept up behind.
    if (fox) {  // curling up over the back, its tip white
        Chain(k.L,
              {bx + bw * 0.85f, by - bh * 0.2f, H * 0.06f, bx + bw * 1.3f, by - bh * 1.2f, H * 0.13f, bx + bw * 1.2f,
               by - bh * 2.8f, H * 0.14f, bx + bw * 0.7f, by - bh * 3.6f, H * 0.09f},
              k.pal.body);
        Ball(k.L, bx + bw * 0.6f, by - bh * 3.7f, H * 0.08f, H * 0.07f, Rgb{0.95f, 0.95f, 0.92f});
    } else if (leopard) {  // long, hanging low and curling up at its tip
        Chain(k.L, {bx + bw * 0.9f, by - bh * 0.1f, H * 0.035f, bx + bw * 1.35f, by + bh * 1.2f, H * 0.03f, bx + bw * 1.6f,
                    by + bh * 1.0f, H * 0.028f, bx + bw * 1.75f, by - bh * 0.4f, H * 0.025f}, k.pal.body);
    } else if (hound) {  // a bare tail whipping down and out, a serpent's head at its tip
        Chain(k.L, {bx + bw * 0.85f, by - bh * 0.1f, H * 0.035f, bx + bw * 1.3f, by + bh * 0.6f, H * 0.028f, bx + bw * 1.6f,
                    by + bh * 0.2f, H * 0.024f, bx + bw * 1.75f, by - bh * 0.6f, H * 0.022f}, k.pal.body);
        Ball(k.L, bx + bw * 1.78f, by - bh * 0.75f, H * 0.04f, H * 0.03f, Lighten(k.pal.body, -0.1f));
    } else if (weasel) {  // long and thin, held straight out
        Chain(k.L, {bx + bw * 0.9f, by - bh * 0.2f, H * 0.04f, bx + bw * 1.4f, by - bh * 1.0f, H * 0.05f, bx + bw * 1.7f,
                    by - bh * 2.2f, H * 0.03f}, k.pal.body);
    } else {
    Chain(k.L,
          {bx + bw * 0.85f, by - bh * 0.3f, H * 0.04f, bx + bw * 1.15f, by - bh * 0.9f, H * 0.07f, bx + bw * 1.3f,
           by - bh * 2.0f, H * 0.06f, bx + bw * 1.25f, by - bh * 2.6f, H * 0.02f},
          k.pal.body);
    }
    Ball(k.L, bx, by, bw, bh, k.pal.body);
    Ball(k.L, bx - bw * 0.2f, by + bh * 0.35f, bw * 0.6f, bh * 0.5f, k.pal.belly);
    if (leopard)  // rosettes over its coat
        for (int i = 0; i < 9; ++i) {
            const float sx = bx + bw * (-0.75f + 0.19f * i), sy = by + bh * (i % 2 ? -0.35f : 0.15f);
            k.L.Ellipse(sx, sy, H * 0.028f, H * 0.024f, kInk, 0.75f);
            k.L.Ellipse(sx, sy, H * 0.013f, H * 0.011f, Lighten(k.pal.accent, 0.1f), 0.9f);
        }
    for (int i = 0; i < 2; ++i) {  // near legs with paws
        float lx = bx + (i ? bw * 0.65f : -bw * 0.6f);
        Limb(k.L, lx, by + bh * 0.2f, lx + H * 0.01f, k.base - H * 0.03f, H * (hound ? 0.06f : 0.045f), H * (hound ? 0.04f : 0.03f), dark);
        Ball(k.L, lx - H * 0.01f, k.base - H * 0.025f, H * 0.04f, H * 0.022f, Lighten(dark, -0.1f));
    }
    if (k.has(FLYER))  // a winged wolf's wings from its shoulders
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, bx - bw * 0.2f + side * H * 0.04f, by - bh * 0.6f, H * 0.36f, float(side), Lighten(k.pal.accent, 0.1f),
                 false, 0.2f);
    // Neck and head: a long muzzle, pointed ears (a fox's larger, a weasel's
    // small and round), bared fangs; a hound of the underworld has three.
    auto headAt = [&](float hx, float hy, float hr) {
        Limb(k.L, bx - bw * 0.55f, by - bh * 0.2f, hx + hr * 0.2f, hy + hr * 0.2f, H * 0.1f, H * 0.08f, k.pal.body);
        for (int i = 0; i < 5; ++i)
            Limb(k.L, hx + hr * 0.4f, hy + hr * 0.3f, hx + hr * (0.2f + 0.25f * i), hy + hr * 1.3f + i % 2 * hr * 0.2f,
                 hr * 0.25f, hr * 0.04f, k.pal.belly);
        for (int e = 0; e < 2; ++e) {
            float ex = hx + hr * (0.05f + 0.45f * e);
            if (weasel || leopard) Ball(k.L, ex, hy - hr * 0.65f, hr * 0.25f, hr * 0.25f, e ? k.pal.body : dark);
            else {
                const float tall = fox ? 2.0f : 1.55f;
                Shape(k.L, {ex - hr * 0.3f, hy - hr * 0.5f, ex + hr * 0.05f, hy - hr * tall, ex + hr * 0.35f, hy - hr * 0.45f},
                      e ? k.pal.body : dark);
            }
        }
        Ball(k.L, hx + hr * 0.2f, hy, hr, hr * 0.8f, k.pal.body);
        const float m = leopard ? 0.7f : 1.0f;  // a great cat's short muzzle
        Shape(k.L, {hx - hr * 0.3f, hy - hr * 0.3f, hx - hr * 1.55f * m, hy + hr * 0.15f, hx - hr * 1.5f * m, hy + hr * 0.45f,
                    hx - hr * 0.2f, hy + hr * 0.65f},
              k.pal.body);
        Shape(k.L, {hx - hr * 0.3f, hy + hr * 0.45f, hx - hr * 1.4f * m, hy + hr * 0.5f, hx - hr * 0.3f, hy + hr * 0.8f},
              k.pal.belly);
        k.L.Ellipse(hx - hr * 1.5f * m, hy + hr * 0.2f, hr * 0.13f, hr * 0.11f, kInk, 1);
        k.L.Line(hx - hr * 1.45f * m, hy + hr * 0.48f, hx - hr * 0.4f, hy + hr * 0.55f, std::max(1.0f, hr * 0.05f), kInk, 1);
        for (int i = 0; i < 2; ++i)
            Limb(k.L, hx - hr * (1.25f - 0.45f * i), hy + hr * 0.45f, hx - hr * (1.22f - 0.45f * i), hy + hr * 0.72f,
                 hr * 0.06f, hr * 0.015f, kTooth);
        NoteFeature(k.L, hx - hr * (0.725f * m + 0.2f), hy + hr * 0.6f, hr * (0.725f * m - 0.2f), hr * 0.14f);  // (the mouth)
        Eyes(k.L, hx - hr * 0.2f, hy - hr * 0.15f, 0, hr * 0.17f, 1, k.pal.eye, 2);
    };
    hr = H * (weasel ? 0.09f : 0.12f);
    hx = bx - bw * 0.9f;
    hy = by - bh * (weasel ? 1.2f : 1.5f);
    if (hound) {  // three heads fanned out on their necks: one reared high behind, one thrust forward, one low
        hr = H * 0.105f;
        headAt(hx + bw * 0.75f, hy - hr * 2.9f, hr);
        headAt(hx - bw * 0.35f, hy - hr * 1.6f, hr);
        headAt(hx - bw * 0.2f, hy + hr * 1.1f, hr);
        for (int i = 0; i < 5; ++i)  // the spiked collar where the necks meet
            Shape(k.L, {bx - bw * (0.75f - 0.1f * i), by - bh * (0.75f + 0.12f * i), bx - bw * (0.65f - 0.1f * i), by - bh * (0.8f + 0.12f * i),
                        bx - bw * (0.78f - 0.1f * i), by - bh * (1.2f + 0.12f * i)},
                  Hsl(30, 0.1f, 0.7f));
        hx -= bw * 0.35f, hy -= hr * 1.6f;
        return;
    }
    headAt(hx, hy, hr);
}

void DrawTurtle(Ctx& k, float& hx, float& hy, float& hr) {
    float H = k.H;
    float sw = H * 0.42f, sh = H * 0.44f, sy = k.base - H * 0.16f;
    Rgb skin = Mix(k.pal.belly, Hsl(90, 0.25f, 0.45f), 0.35f);
    for (int side = -1; side <= 1; side += 2) {  // stubby legs under the shell
        Limb(k.L, k.cx + side * sw * 0.6f, sy - sh * 0.1f, k.cx + side * sw * 0.8f, k.base - H * 0.02f, H * 0.06f, H * 0.055f,
             skin);
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, k.cx + side * sw * 0.8f + c * H * 0.025f, k.base - H * 0.02f, k.cx + side * sw * 0.8f + c * H * 0.035f,
                 k.base + H * 0.005f, H * 0.012f, H * 0.005f, kTooth);
    }
    Limb(k.L, k.cx + sw * 0.9f, sy - sh * 0.05f, k.cx + sw * 1.15f, sy + sh * 0.05f, H * 0.04f, H * 0.01f, skin);  // tail
    // Head on a short neck, out in front (to the left).
    hr = H * 0.1f;
    hx = k.cx - sw * 1.05f;
    hy = sy - sh * 0.35f;
    Limb(k.L, k.cx - sw * 0.6f, sy - sh * 0.15f, hx + hr * 0.3f, hy + hr * 0.2f, H * 0.07f, H * 0.06f, skin);
    Ball(k.L, hx, hy, hr * 1.15f, hr * 0.9f, skin);
    k.L.Line(hx - hr * 1.1f, hy + hr * 0.3f, hx - hr * 0.1f, hy + hr * 0.45f, std::max(1.0f, hr * 0.06f), kInk, 1);
    NoteFeature(k.L, hx - hr * 0.6f, hy + hr * 0.375f, hr * 0.5f, hr * 0.075f + std::max(0.5f, hr * 0.03f));  // (the mouth)
    Eyes(k.L, hx - hr * 0.3f, hy - hr * 0.2f, 0, hr * 0.2f, 1, k.pal.eye, k.tier >= 2 ? 2 : 1);
    // The domed shell and the plates on it.
    std::vector<float> dome;
    for (int i = 0; i <= 40; ++i) {
        float a = kPi * i / 40;
        dome.insert(dome.end(), {k.cx - std::cos(a) * sw, sy - std::pow(std::sin(a), 0.8f) * sh});
    }
    Shape(k.L, dome, k.pal.body);
    Ball(k.L, k.cx - sw * 0.15f, sy - sh * 0.55f, sw * 0.65f, sh * 0.4f, k.pal.body, 0.5f);
    Rgb seam = Lighten(k.pal.body, -0.45f);
    float lw = std::max(1.0f, H * 0.01f);
    for (int i = -1; i <= 1; ++i) {  // the middle row of plates and the rim's
        float px = k.cx + i * sw * 0.42f, py = sy - sh * (i == 0 ? 0.6f : 0.5f), pr = sw * 0.2f;
        std::vector<float> hex;
        for (int j = 0; j < 6; ++j) hex.insert(hex.end(), {px + std::cos(j * kPi / 3) * pr, py + std::sin(j * kPi / 3) * pr * 0.8f});
        for (int j = 0; j < 6; ++j)
            k.L.Line(hex[j * 2], hex[j * 2 + 1], hex[(j + 1) % 6 * 2], hex[(j + 1) % 6 * 2 + 1], lw, seam, 0.9f);
    }
    Ball(k.L, k.cx, sy, sw * 1.04f, H * 0.04f, Lighten(k.pal.accent, -0.15f));  // the shell's rim
    if (k.has(TREE))  // moss and a sapling on the back
        for (int i = 0; i < 6; ++i)
            Ball(k.L, k.cx + (i - 2.5f) * sw * 0.25f, sy - sh * (0.85f + 0.1f * (i % 2)), sw * 0.16f, sh * 0.12f,
                 Hsl(110, 0.45f, 0.35f + 0.05f * (i % 3)));
}

void DrawCrab(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    // Low on its splayed legs, its great claws raised high over it (its
    // eyes and mouth low under the back row's plates in the battle, the
    // claws high over them).
    float cw = H * 0.4f, ch = H * 0.15f, cy = k.base - H * 0.16f;
    Rgb legCol = Lighten(k.pal.body, -0.15f);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {  // four jointed legs a side
            float sx = k.cx + side * cw * (0.55f + 0.1f * i), sy = cy + ch * 0.2f;
            float kx = sx + side * H * (0.12f + 0.02f * i), ky = cy - H * (0.04f - 0.03f * i);
            float fx = kx + side * H * 0.05f, fy = k.base - H * 0.01f;
            Limb(k.L, sx, sy, kx, ky, H * 0.022f, H * 0.018f, legCol);
            Limb(k.L, kx, ky, fx, fy, H * 0.018f, H * 0.005f, legCol);
        }
    // The two great claws, raised.
    for (int side = -1; side <= 1; side += 2) {
        float ax = k.cx + side * cw * 0.6f, ay = cy - ch * 0.4f;
        float ex = k.cx + side * cw * 1.05f, ey = cy - H * 0.46f;
        Limb(k.L, ax, ay, ex, ey, H * 0.04f, H * 0.035f, k.pal.body);
        float px = ex + side * H * 0.02f, py = ey - H * 0.12f;
        Ball(k.L, px, py, H * 0.1f, H * 0.13f, k.pal.body);
        // The pincer's two fingers with the gap between them.
        Shape(k.L, {px - side * H * 0.06f, py - H * 0.08f, px - side * H * 0.02f, py - H * 0.27f, px + side * H * 0.03f,
                    py - H * 0.1f},
              Lighten(k.pal.body, 0.1f));
        Shape(k.L, {px + side * H * 0.02f, py - H * 0.1f, px + side * H * 0.09f, py - H * 0.25f, px + side * H * 0.1f,
                    py - H * 0.06f},
              Lighten(k.pal.body, -0.05f));
        Limb(k.L, px - side * H * 0.02f, py - H * 0.1f, px + side * H * 0.04f, py - H * 0.2f, H * 0.012f, H * 0.01f, kInk,
             0.8f);
    }
    // The wide shell, its rim of points and the eyes on stalks.
    std::vector<float> shell;
    for (int i = 0; i <= 48; ++i) {
        float a = 2 * kPi * i / 48;
        float spike = std::sin(a) < 0 && (i % 4 == 0) ? 1.12f : 1.0f;
        shell.insert(shell.end(), {k.cx + std::cos(a) * cw * spike, cy + std::sin(a) * ch * (std::sin(a) < 0 ? 1.0f : 0.75f) * spike});
    }
    Shape(k.L, shell, k.pal.body);
    Ball(k.L, k.cx - cw * 0.1f, cy - ch * 0.2f, cw * 0.7f, ch * 0.6f, k.pal.body, 0.55f);
    k.L.Line(k.cx - cw * 0.4f, cy - ch * 0.1f, k.cx + cw * 0.4f, cy - ch * 0.1f, std::max(1.0f, H * 0.008f),
             Lighten(k.pal.body, -0.4f), 0.7f);
    hr = ch * 0.5f;
    hy = cy - ch * 1.25f;
    for (int side = -1; side <= 1; side += 2) {
        float ex = k.cx + side * cw * 0.25f;
        Limb(k.L, ex, cy - ch * 0.7f, ex + side * hr * 0.1f, hy, H * 0.014f, H * 0.012f, legCol);
        Ball(k.L, ex + side * hr * 0.1f, hy, hr * 0.32f, hr * 0.32f, Rgb{0.05f, 0.03f, 0.04f});
        k.L.Ellipse(ex + side * hr * 0.1f - hr * 0.08f, hy - hr * 0.08f, hr * 0.1f, hr * 0.1f, k.pal.eye, 1);
        NoteFeature(k.L, ex + side * hr * 0.1f, hy, hr * 0.32f, hr * 0.32f);
    }
    for (int i = -2; i <= 2; ++i)  // the mouth's little parts under the shell's brow
        Limb(k.L, k.cx + i * cw * 0.06f, cy + ch * 0.35f, k.cx + i * cw * 0.05f, cy + ch * 0.6f, H * 0.008f, H * 0.004f,
             Lighten(k.pal.belly, -0.2f));
    NoteFeature(k.L, k.cx, cy + ch * 0.475f, cw * 0.12f + H * 0.008f, ch * 0.125f + H * 0.008f);
}

void DrawWitch(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    Rgb robe = Lighten(k.pal.body, -0.1f), skin = Hsl(20, 0.3f, 0.7f);
    Rgb hair = Lighten(k.pal.accent, -0.25f);
    float shY = k.base - H * 0.62f, sw = H * 0.11f;
    hr = H * 0.075f;
    hy = shY - hr * 1.0f;
    // Long hair behind, the robe flaring to the ground.
    Shape(k.L, {k.cx - hr * 1.2f, hy - hr * 0.3f, k.cx + hr * 1.2f, hy - hr * 0.3f, k.cx + hr * 1.5f, shY + H * 0.14f,
                k.cx - hr * 1.5f, shY + H * 0.14f},
          hair);
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 2.3f, k.base, k.cx - sw * 2.3f, k.base}, robe);
    for (int i = 0; i < 4; ++i)  // the hem's ragged points
        k.L.FillPolygon({k.cx - sw * 2.3f + i * sw * 1.15f, k.base - H * 0.01f, k.cx - sw * 1.15f + i * sw * 1.15f,
                         k.base - H * 0.01f, k.cx - sw * 1.7f + i * sw * 1.15f, k.base + H * 0.02f},
                        Lighten(robe, -0.2f), 1);
    k.L.Line(k.cx - sw * 0.9f, shY + H * 0.2f, k.cx + sw * 0.9f, shY + H * 0.2f, H * 0.015f, k.pal.horn, 1);  // sash
    // Arms: one raising a crooked staff with a glowing stone.
    Limb(k.L, k.cx - sw * 0.7f, shY + H * 0.03f, k.cx - sw * 1.3f, shY + H * 0.22f, sw * 0.22f, sw * 0.2f, robe);
    Ball(k.L, k.cx - sw * 1.3f, shY + H * 0.23f, sw * 0.18f, sw * 0.18f, skin);
    float sx = k.cx + sw * 1.8f;
    Limb(k.L, k.cx + sw * 0.7f, shY + H * 0.03f, sx, shY - H * 0.02f, sw * 0.22f, sw * 0.2f, robe);
    Chain(k.L,
          {sx, k.base - H * 0.02f, H * 0.012f, sx + H * 0.01f, shY - H * 0.1f, H * 0.012f, sx - H * 0.02f, shY - H * 0.25f,
           H * 0.011f, sx + H * 0.015f, shY - H * 0.3f, H * 0.01f},
          Hsl(28, 0.4f, 0.3f));
    Ball(k.L, sx, shY, sw * 0.18f, sw * 0.18f, skin);
    Ball(k.L, sx - H * 0.005f, shY - H * 0.3f, H * 0.035f, H * 0.035f, k.pal.eye);
    // The face, then the wide-brimmed pointed hat.
    Ball(k.L, k.cx, hy, hr, hr * 1.08f, skin);
    Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.8f, hr * 0.17f, 2, k.pal.eye, k.tier >= 2 ? 2 : 1);
    k.L.Line(k.cx - hr * 0.3f, hy + hr * 0.55f, k.cx + hr * 0.3f, hy + hr * 0.45f, std::max(1.0f, hr * 0.08f),
             Hsl(350, 0.5f, 0.4f), 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.5f, hr * 0.3f, hr * 0.05f + std::max(0.5f, hr * 0.04f));  // (her mouth)
    Rgb hat = Lighten(k.pal.body, -0.3f);
    k.L.Ellipse(k.cx, hy - hr * 0.55f, hr * 2.1f, hr * 0.32f, hat, 1);
    Shape(k.L, {k.cx - hr * 1.0f, hy - hr * 0.6f, k.cx + hr * 1.0f, hy - hr * 0.6f, k.cx + hr * 0.3f, hy - hr * 2.2f,
                k.cx + hr * 1.4f, hy - hr * 3.0f, k.cx - hr * 0.2f, hy - hr * 2.4f},
          hat);
    k.L.Line(k.cx - hr * 0.95f, hy - hr * 0.8f, k.cx + hr * 0.95f, hy - hr * 0.8f, hr * 0.18f, k.pal.horn, 1);
    if (k.has(AQUATIC))  // a witch of the water's edge: weed in the hair and a shell
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * hr * 1.1f, hy, k.cx + side * hr * 1.4f, shY + H * 0.1f, hr * 0.15f, hr * 0.05f,
                 Hsl(150, 0.45f, 0.35f));
}

void DrawHerb(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    Rgb leaf = Mix(Hsl(105, 0.55f, 0.47f), k.pal.body, 0.25f), thorn = Mix(kTooth, k.pal.horn, 0.4f);
    // A clump of long blades and stems from the ground, thorns along them.
    int blades = 9 + k.rng.Int(6);
    for (int i = 0; i < blades; ++i) {
        float t = (i + 0.5f) / blades * 2 - 1;
        float len = H * (0.8f - 0.4f * std::fabs(t)) * float(k.rng.Range(0.85, 1.05));
        float x0 = k.cx + t * H * 0.12f, x1 = k.cx + t * H * 0.42f, y1 = k.base - len;
        float w = H * 0.04f;
        Shape(k.L, {x0 - w, k.base, x0 + w, k.base, (x0 + x1) / 2 + w * 0.6f, (k.base + y1) / 2, x1, y1,
                    (x0 + x1) / 2 - w * 0.6f, (k.base + y1) / 2},
              i % 2 ? leaf : Lighten(leaf, -0.12f));
        for (int j = 1; j <= 3; ++j) {  // thorns sticking out of each blade
            float q = j / 4.f, tx = x0 + (x1 - x0) * q, ty = k.base + (y1 - k.base) * q;
            float side = (j % 2 ? 1.f : -1.f);
            Limb(k.L, tx, ty, tx + side * H * 0.05f, ty - H * 0.02f, H * 0.01f, H * 0.002f, thorn);
        }
    }
    // A bud at the heart of the clump, its maw full of thorns.
    hr = H * 0.1f;
    hy = k.base - H * 0.45f;
    Ball(k.L, k.cx, hy, hr * 1.1f, hr, Lighten(leaf, 0.1f));
    k.L.Ellipse(k.cx, hy + hr * 0.25f, hr * 0.7f, hr * 0.35f, Rgb{0.2f, 0.03f, 0.05f}, 1);
    for (int i = 0; i < 5; ++i) {
        float x = k.cx - hr * 0.5f + i * hr * 0.25f;
        k.L.FillPolygon({x - hr * 0.08f, hy + hr * 0.05f, x + hr * 0.08f, hy + hr * 0.05f, x, hy + hr * 0.3f}, thorn, 1);
    }
    NoteFeature(k.L, k.cx, hy + hr * 0.25f, hr * 0.7f, hr * 0.35f);  // (the maw)
    Eyes(k.L, k.cx, hy - hr * 0.35f, hr * 0.8f, hr * 0.16f, 2, k.pal.eye, 2);
}

void DrawSprout(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    Rgb leaf = Mix(Hsl(100, 0.55f, 0.42f), k.pal.body, 0.25f), root = Hsl(30, 0.35f, 0.4f);
    // A seedling walking on its roots: a round seed body, a stalk, two leaves.
    float by = k.base - H * 0.22f, br = H * 0.17f;
    for (int side = -1; side <= 1; side += 2)  // root legs, mid-stride
        Chain(k.L,
              {k.cx + side * br * 0.4f, by + br * 0.5f, H * 0.03f, k.cx + side * br * 0.9f, k.base - H * 0.06f, H * 0.022f,
               k.cx + side * br * (0.7f + 0.6f * (side > 0)), k.base, H * 0.012f},
              root);
    Limb(k.L, k.cx, by - br * 0.8f, k.cx + H * 0.02f, k.base - H * 0.62f, H * 0.025f, H * 0.018f, Lighten(leaf, -0.15f));
    for (int side = -1; side <= 1; side += 2) {
        float lx = k.cx + H * 0.02f + side * H * 0.16f, ly = k.base - H * (0.66f + 0.04f * side);
        Shape(k.L, {k.cx + H * 0.02f, k.base - H * 0.6f, lx - side * H * 0.02f, ly - H * 0.12f, lx + side * H * 0.14f,
                    ly - H * 0.06f, lx + side * H * 0.06f, ly + H * 0.05f},
              side < 0 ? leaf : Lighten(leaf, 0.08f));
        k.L.Line(k.cx + H * 0.02f, k.base - H * 0.6f, lx + side * H * 0.1f, ly - H * 0.05f, std::max(1.0f, H * 0.006f),
                 Lighten(leaf, -0.3f), 0.8f);
    }
    Ball(k.L, k.cx, by, br, br * 1.05f, Mix(Hsl(35, 0.45f, 0.5f), k.pal.belly, 0.3f));
    hr = br;
    hy = by;
    Eyes(k.L, k.cx, by - br * 0.1f, br * 0.8f, br * 0.17f, 2, k.pal.eye, 0);
    k.L.Line(k.cx - br * 0.25f, by + br * 0.4f, k.cx + br * 0.25f, by + br * 0.4f, std::max(1.0f, br * 0.07f), kInk, 1);
    NoteFeature(k.L, k.cx, by + br * 0.4f, br * 0.25f, std::max(0.5f, br * 0.035f));  // (its mouth)
}

// The guardian of crystal: a kaleidoscope of shards around one eye, the
// shards' hues drawn toward tint by tintMix.
void DrawKaleidoscope(Canvas& L, float cx, float cy, float R, Rng& rng, Rgb tint, float tintMix) {
    for (int ring = 1; ring >= 0; --ring)
        for (int i = 0; i < 12; ++i) {
            float a = (i + ring * 0.5f) * 2 * kPi / 12 - kPi / 2;
            float len = R * (ring ? 1.0f : 0.68f) * float(rng.Range(0.85, 1.0)), wdt = R * (ring ? 0.13f : 0.16f);
            float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
            float bx = cx + ux * R * 0.18f, by = cy + uy * R * 0.18f;
            Rgb glass = Mix(Hsl(float(i * 30 + ring * 15), 0.6f, ring ? 0.55f : 0.65f), tint, tintMix);
            Shape(L, {bx + vx * wdt, by + vy * wdt, bx + ux * len * 0.8f + vx * wdt, by + uy * len * 0.8f + vy * wdt,
                      bx + ux * len, by + uy * len, bx + ux * len * 0.8f - vx * wdt, by + uy * len * 0.8f - vy * wdt,
                      bx - vx * wdt, by - vy * wdt},
                  glass, 0.92f);
            L.Line(bx + ux * len * 0.2f + vx * wdt * 0.4f, by + uy * len * 0.2f + vy * wdt * 0.4f, bx + ux * len * 0.85f,
                   by + uy * len * 0.85f, std::max(1.0f, wdt * 0.18f), Rgb{1, 1, 1}, 0.5f);
        }
    Ball(L, cx, cy, R * 0.26f, R * 0.26f, Hsl(300, 0.5f, 0.6f));
    Ball(L, cx, cy, R * 0.19f, R * 0.19f, Rgb{0.95f, 0.93f, 0.9f});
    NoteFeature(L, cx, cy, R * 0.19f, R * 0.19f);
    Ball(L, cx, cy, R * 0.11f, R * 0.11f, Hsl(170, 0.9f, 0.5f));
    L.Ellipse(cx, cy, R * 0.035f, R * 0.09f, Rgb{0.03f, 0.02f, 0.04f}, 1);
    L.Ellipse(cx - R * 0.05f, cy - R * 0.06f, R * 0.03f, R * 0.03f, Rgb{1, 1, 1}, 0.9f);
}

namespace {

// A pale mask at (cx, cy), r tall and 0.85 r across, its half on the right
// in the hue half; its eye holes glow in the eyes' colour, a painted tear
// under the left one (with tear) and a mouth below (each eye hole and the
// mouth noted).
void MaskFace(Ctx& k, float cx, float cy, float r, Rgb half, bool tear) {
    Ball(k.L, cx, cy, r * 0.85f, r, Rgb{0.94f, 0.92f, 0.88f});
    Canvas right(k.L.W(), k.L.H());
    Ball(right, cx, cy, r * 0.85f, r, half);
    for (int y = 0; y < right.H(); ++y)
        for (int x = 0; x < std::min(right.W(), int(cx)); ++x) right.At(x, y)[3] = 0;
    k.L.Over(right);
    for (int side = -1; side <= 1; side += 2) {
        Shape(k.L, {cx + side * r * 0.15f, cy - r * 0.15f, cx + side * r * 0.6f, cy - r * 0.3f, cx + side * r * 0.55f,
                    cy + r * 0.02f, cx + side * r * 0.2f, cy + r * 0.05f},
              kInk);
        NoteFeature(k.L, cx + side * r * 0.375f, cy - r * 0.125f, r * 0.225f, r * 0.175f);
        k.L.Ellipse(cx + side * r * 0.38f, cy - r * 0.12f, r * 0.07f, r * 0.06f, k.pal.eye, 1);
    }
    if (tear) k.L.Ellipse(cx - r * 0.38f, cy + r * 0.25f, r * 0.05f, r * 0.09f, Hsl(210, 0.7f, 0.55f), 1);
    k.L.Line(cx - r * 0.3f, cy + r * 0.5f, cx + r * 0.3f, cy + r * 0.45f, std::max(1.0f, r * 0.06f), Hsl(350, 0.6f, 0.4f), 1);
    NoteFeature(k.L, cx, cy + r * 0.475f, r * 0.3f, r * 0.025f + std::max(0.5f, r * 0.03f));
}

}  // namespace

void DrawMask(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    hr = H * 0.26f;
    hy = k.base - H * 0.55f;
    float cx = k.cx;
    if (k.name.find("千面") != std::string::npos) {
        // A mask of a thousand faces: its own face raised high at the front,
        // on its right as it is seen, the lesser faces it has worn heaped
        // below it on its left, low on the ground (each face clear of the
        // row behind in the battle: its own in the gap between the back
        // row's plates, the heap's below them). Across the seen figure's
        // left is the sheet's right where the figure is turned about.
        const float left = -TurnOfTrait(k.trait);
        hr = H * 0.22f;
        hy = k.base - H * 0.62f;
        struct Worn {
            float across, up, r, hue;
        };
        const Worn heap[] = {{0.72f, 0.13f, 0.14f, 130}, {0.5f, 0.31f, 0.16f, 280}, {0.28f, 0.13f, 0.14f, 200}};
        for (int side = -1; side <= 1; side += 2)  // ribbons from its face streaming down behind the heap
            Chain(k.L,
                  {cx + side * hr * 0.7f, hy + hr * 0.3f, H * 0.03f, cx + side * hr * 0.5f + left * H * 0.1f, k.base - H * 0.38f,
                   H * 0.025f, cx + left * H * (0.45f + 0.12f * side), k.base - H * 0.22f, H * 0.02f,
                   cx + left * H * (0.7f + 0.15f * side), k.base - H * 0.04f, H * 0.012f},
                  k.pal.accent);
        // (the worn faces keep their own hues under the coat)
        OwnTone(k, [&] {
            for (const Worn& w : heap)
                MaskFace(k, cx + left * H * w.across, k.base - H * w.up, H * w.r, Mix(Hsl(w.hue, 0.5f, 0.45f), k.pal.body, 0.2f), false);
        });
        MaskFace(k, cx, hy, hr, k.pal.body, true);
        return;
    }
    // Ribbons trailing below, then the face: a pale mask split in two hues.
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L,
              {cx + side * hr * 0.8f, hy, H * 0.025f, cx + side * hr * 1.1f, hy + hr * 0.9f, H * 0.02f, cx + side * hr * 0.8f,
               k.base - H * 0.02f, H * 0.01f},
              k.pal.accent);
    MaskFace(k, cx, hy, hr, k.pal.body, true);
}

void DrawChest(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    float bw = H * 0.38f, bh = H * 0.3f, top = k.base - bh;
    Rgb wood = Mix(Hsl(25, 0.5f, 0.32f), k.pal.body, 0.25f), band = Mix(kGold, k.pal.horn, 0.3f);
    if (k.marked(MARK_CLOSED)) {  // a little box shut under its domed lid, eyes peering from the crack, on its heap of gold
        const float foot = k.base - H * 0.1f, sw = bw * 0.8f, sh = bh * 0.9f, st = foot - sh;
        const Rgb coin = Hsl(45, 0.8f, 0.55f);
        Ball(k.L, k.cx, k.base - H * 0.04f, bw * 1.45f, H * 0.1f, Lighten(coin, -0.15f));
        for (int i = 0; i < 11; ++i) {  // the coins of the heap, and a few rolled off it
            const float x = k.cx + (i - 5) * bw * 0.26f, y = k.base - H * (0.04f + 0.05f * (i % 3)) + std::abs(i - 5) * H * 0.01f;
            k.L.Ellipse(x, y, H * 0.035f, H * 0.016f, coin, 1);
            k.L.Ellipse(x, y, H * 0.02f, H * 0.008f, Lighten(coin, 0.25f), 1);
        }
        Shape(k.L, {k.cx - sw, st, k.cx + sw, st, k.cx + sw * 0.92f, foot, k.cx - sw * 0.92f, foot}, wood);
        Ball(k.L, k.cx, st, sw, sh * 0.75f, Lighten(wood, 0.06f));
        k.L.FillPolygon({k.cx - sw, st, k.cx + sw, st, k.cx + sw, st + sh * 0.12f, k.cx - sw, st + sh * 0.12f},
                        Rgb{0.08f, 0.02f, 0.04f}, 1);
        for (int i = -1; i <= 1; ++i)  // bands over the dome and down the sides
            k.L.Line(k.cx + i * sw * 0.55f, st - sh * 0.7f * (i == 0 ? 1.f : 0.8f), k.cx + i * sw * 0.55f, foot, H * 0.025f, band, 1);
        Ball(k.L, k.cx, st + sh * 0.45f, H * 0.045f, H * 0.055f, band);
        for (int side = -1; side <= 1; side += 2)  // little feet
            Ball(k.L, k.cx + side * sw * 0.75f, foot - H * 0.01f, H * 0.05f, H * 0.025f, Lighten(wood, -0.2f));
        hr = H * 0.08f;
        hy = st + sh * 0.06f;
        Eyes(k.L, k.cx, hy, sw * 0.9f, H * 0.03f, 2, k.pal.eye, 2);
        return;
    }
    Shape(k.L, {k.cx - bw, top, k.cx + bw, top, k.cx + bw, k.base, k.cx - bw, k.base}, wood);
    // The lid thrown open on a mouth of teeth and a long tongue.
    float lidY = top - H * 0.18f;
    Shape(k.L, {k.cx - bw, top, k.cx - bw * 0.95f, lidY, k.cx + bw * 0.95f, lidY, k.cx + bw, top}, Lighten(wood, -0.05f));
    k.L.FillPolygon({k.cx - bw * 0.9f, top, k.cx + bw * 0.9f, top, k.cx + bw * 0.85f, top + bh * 0.35f, k.cx - bw * 0.85f,
                     top + bh * 0.35f},
                    Rgb{0.3f, 0.04f, 0.07f}, 1);
    for (int i = 0; i < 7; ++i) {
        float x = k.cx - bw * 0.8f + i * bw * 0.267f;
        k.L.FillPolygon({x - bw * 0.1f, top, x + bw * 0.1f, top, x, top + bh * 0.2f}, kTooth, 1);
        k.L.FillPolygon({x - bw * 0.1f, top + bh * 0.35f, x + bw * 0.1f, top + bh * 0.35f, x, top + bh * 0.18f}, kTooth, 1);
    }
    NoteFeature(k.L, k.cx, top + bh * 0.175f, bw * 0.9f, bh * 0.175f);  // (the mouth)
    Chain(k.L, {k.cx, top + bh * 0.25f, H * 0.04f, k.cx + bw * 0.4f, top + bh * 0.5f, H * 0.035f, k.cx + bw * 0.6f, k.base,
                H * 0.02f},
          Hsl(350, 0.6f, 0.5f));
    for (int side = -1; side <= 1; side += 2)  // iron bands and the lock
        k.L.Line(k.cx + side * bw * 0.6f, lidY, k.cx + side * bw * 0.6f, k.base, H * 0.03f, band, 1);
    k.L.Line(k.cx - bw, top + bh * 0.36f, k.cx + bw, top + bh * 0.36f, H * 0.025f, band, 1);
    Ball(k.L, k.cx, top + bh * 0.6f, H * 0.04f, H * 0.05f, band);
    hr = H * 0.1f;
    hy = lidY + H * 0.07f;
    Eyes(k.L, k.cx, hy, bw * 0.7f, H * 0.035f, 2, k.pal.eye, 2);
}

void DrawBell(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    Rgb bronze = Mix(Hsl(40, 0.55f, 0.5f), k.pal.body, 0.3f);
    float top = k.base - H * 0.8f, mouth = k.base - H * 0.12f, w = H * 0.3f;
    Limb(k.L, k.cx, top - H * 0.08f, k.cx, top, H * 0.04f, H * 0.04f, Lighten(bronze, -0.2f));  // the crown loop
    // The flared outline: mouth, waist, shoulders, crown.
    std::vector<float> p;
    p = {k.cx - w * 1.05f, mouth, k.cx - w * 0.75f, mouth - H * 0.15f, k.cx - w * 0.6f, top + H * 0.25f, k.cx - w * 0.45f, top,
         k.cx + w * 0.45f, top, k.cx + w * 0.6f, top + H * 0.25f, k.cx + w * 0.75f, mouth - H * 0.15f, k.cx + w * 1.05f, mouth};
    Shape(k.L, p, bronze);
    Ball(k.L, k.cx - w * 0.2f, top + H * 0.3f, w * 0.3f, H * 0.2f, Lighten(bronze, 0.2f), 0.5f);
    k.L.Line(k.cx - w * 0.9f, mouth - H * 0.06f, k.cx + w * 0.9f, mouth - H * 0.06f, H * 0.02f, Lighten(bronze, -0.3f), 1);
    k.L.Ellipse(k.cx, mouth, w * 1.05f, H * 0.04f, Lighten(bronze, -0.45f), 1);
    Ball(k.L, k.cx, mouth + H * 0.04f, H * 0.05f, H * 0.05f, Lighten(bronze, -0.2f));  // the clapper
    hr = w * 0.5f;
    hy = top + H * 0.3f;
    Eyes(k.L, k.cx, hy, w * 0.6f, H * 0.035f, 2, k.pal.eye, 2);
}

void DrawMirror(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    hr = H * 0.3f;
    hy = k.base - H * 0.5f;
    Rgb frame = Mix(kGold, k.pal.horn, 0.3f);
    Limb(k.L, k.cx, hy + hr * 1.1f, k.cx, k.base, H * 0.035f, H * 0.05f, Lighten(frame, -0.2f));  // the stand
    Ball(k.L, k.cx, hy, hr * 0.82f, hr * 1.1f, frame);
    for (int i = 0; i < 8; ++i) {  // the frame's knobs
        float a = i * kPi / 4;
        Ball(k.L, k.cx + std::cos(a) * hr * 0.82f, hy + std::sin(a) * hr * 1.1f, H * 0.03f, H * 0.03f, Lighten(frame, 0.1f));
    }
    // The glass, dark with the eye it shows and a sheen across it.
    Ball(k.L, k.cx, hy, hr * 0.68f, hr * 0.95f, Mix(Hsl(230, 0.3f, 0.2f), k.pal.body, 0.3f));
    k.L.Line(k.cx - hr * 0.4f, hy - hr * 0.6f, k.cx - hr * 0.05f, hy - hr * 0.85f, hr * 0.08f, Rgb{1, 1, 1}, 0.45f);
    Eyes(k.L, k.cx, hy, 0, hr * 0.22f, 1, k.pal.eye, 1);
}

void DrawFrog(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    float bw = H * 0.4f, bh = H * 0.26f, by = k.base - bh * 0.9f;
    for (int side = -1; side <= 1; side += 2) {  // folded hind legs and webbed feet
        Ball(k.L, k.cx + side * bw * 0.8f, k.base - bh * 0.6f, bw * 0.35f, bh * 0.55f, Lighten(k.pal.body, -0.12f));
        Ball(k.L, k.cx + side * bw * 1.0f, k.base - H * 0.02f, bw * 0.3f, H * 0.035f, Lighten(k.pal.body, -0.2f));
    }
    Ball(k.L, k.cx, by, bw, bh, k.pal.body);
    Ball(k.L, k.cx, by + bh * 0.35f, bw * 0.7f, bh * 0.55f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2)  // front legs
        Limb(k.L, k.cx + side * bw * 0.45f, by + bh * 0.3f, k.cx + side * bw * 0.55f, k.base - H * 0.01f, H * 0.035f, H * 0.03f,
             Lighten(k.pal.body, -0.1f));
    // The wide mouth across the front and the big eyes on top.
    k.L.Line(k.cx - bw * 0.75f, by - bh * 0.05f, k.cx + bw * 0.75f, by - bh * 0.05f, std::max(1.0f, H * 0.012f), kInk, 1);
    NoteFeature(k.L, k.cx, by - bh * 0.05f, bw * 0.75f, std::max(0.5f, H * 0.006f));
    hr = bw * 0.3f;
    hy = by - bh * 0.85f;
    for (int side = -1; side <= 1; side += 2) {
        Ball(k.L, k.cx + side * bw * 0.45f, hy, hr, hr, k.pal.body);
        Eyes(k.L, k.cx + side * bw * 0.45f, hy - hr * 0.05f, 0, hr * 0.6f, 1, k.pal.eye, 1);
    }
    for (int i = 0; i < 6; ++i)  // warts on the back
        Ball(k.L, k.cx + float(k.rng.Range(-0.7, 0.7)) * bw, by - bh * float(k.rng.Range(0.2, 0.6)), H * 0.02f, H * 0.018f,
             Lighten(k.pal.body, -0.25f));
}

void DrawLizard(Ctx& k, float& hx, float& hy, float& hr) {
    float H = k.H;
    // Low on four splayed legs, seen from the side facing left, a long tail.
    float by = k.base - H * 0.2f, bw = H * 0.34f, bh = H * 0.13f, bx = k.cx + H * 0.02f;
    Chain(k.L,
          {bx + bw * 0.8f, by, H * 0.06f, bx + bw * 1.3f, by + bh * 0.3f, H * 0.04f, bx + bw * 1.55f, by - bh * 0.8f,
           H * 0.02f, bx + bw * 1.5f, by - bh * 1.8f, H * 0.006f},
          k.pal.body);
    for (int i = 0; i < 4; ++i) {
        float lx = bx + (i < 2 ? -bw * 0.55f : bw * 0.55f) + (i % 2) * H * 0.03f;
        Chain(k.L, {lx, by, H * 0.04f, lx - H * 0.07f, by - H * 0.05f, H * 0.032f, lx - H * 0.1f, k.base - H * 0.01f, H * 0.02f},
              Lighten(k.pal.body, i % 2 ? -0.25f : -0.1f));
    }
    Ball(k.L, bx, by, bw, bh, k.pal.body);
    Ball(k.L, bx - bw * 0.1f, by + bh * 0.4f, bw * 0.7f, bh * 0.45f, k.pal.belly);
    for (int i = 0; i < 6; ++i)  // the ridge of scutes along the back
        Shape(k.L, {bx - bw * 0.6f + i * bw * 0.24f, by - bh * 0.85f, bx - bw * 0.5f + i * bw * 0.24f, by - bh * 1.6f,
                    bx - bw * 0.4f + i * bw * 0.24f, by - bh * 0.85f},
              Lighten(k.pal.accent, -0.1f));
    hr = H * 0.1f;
    hx = bx - bw * 1.0f;
    hy = by - bh * 0.4f;
    Shape(k.L, {hx + hr * 0.8f, hy - hr * 0.7f, hx - hr * 1.8f, hy - hr * 0.1f, hx - hr * 1.8f, hy + hr * 0.3f, hx + hr * 0.9f,
                hy + hr * 0.8f},
          k.pal.body);
    k.L.Line(hx - hr * 1.75f, hy + hr * 0.1f, hx + hr * 0.5f, hy + hr * 0.3f, std::max(1.0f, hr * 0.08f), kInk, 1);
    for (int i = 0; i < 5; ++i)
        k.L.FillPolygon({hx - hr * (1.6f - 0.4f * i), hy + hr * 0.12f, hx - hr * (1.45f - 0.4f * i), hy + hr * 0.12f,
                         hx - hr * (1.52f - 0.4f * i), hy + hr * 0.32f},
                        kTooth, 1);
    NoteFeature(k.L, hx - hr * 0.625f, hy + hr * 0.21f, hr * 1.125f, hr * 0.13f);  // (the mouth)
    Eyes(k.L, hx + hr * 0.1f, hy - hr * 0.3f, 0, hr * 0.22f, 1, k.pal.eye, 2);
}

void DrawClam(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    float w = H * 0.42f, cy = k.base - H * 0.22f;
    Rgb shell = Mix(Hsl(30, 0.2f, 0.7f), k.pal.body, 0.45f);
    // The lower valve, the upper one gaping above it, ribs fanned on both.
    auto valve = [&](float dir, Rgb col) {
        std::vector<float> p;
        for (int i = 0; i <= 24; ++i) {
            float a = kPi * i / 24;
            p.insert(p.end(), {k.cx - std::cos(a) * w, cy + dir * std::sin(a) * H * 0.2f * (1 + 0.06f * (i % 2))});
        }
        Shape(k.L, p, col);
        for (int i = 1; i < 8; ++i) {
            float a = kPi * i / 8;
            k.L.Line(k.cx, cy, k.cx - std::cos(a) * w * 0.95f, cy + dir * std::sin(a) * H * 0.19f, std::max(1.0f, H * 0.008f),
                     Lighten(col, -0.3f), 0.8f);
        }
    };
    valve(1, Lighten(shell, -0.1f));
    k.L.Ellipse(k.cx, cy - H * 0.02f, w * 0.85f, H * 0.08f, Rgb{0.25f, 0.05f, 0.1f}, 1);  // the gape
    Ball(k.L, k.cx + w * 0.2f, cy - H * 0.03f, H * 0.06f, H * 0.06f, Rgb{0.95f, 0.95f, 1.0f});  // its pearl
    std::vector<float> up;
    for (int i = 0; i <= 24; ++i) {
        float a = kPi * i / 24;
        up.insert(up.end(), {k.cx - std::cos(a) * w, cy - H * 0.06f - std::sin(a) * H * 0.32f});
    }
    Shape(k.L, up, shell);
    NoteFeature(k.L, k.cx, cy, w * 0.85f, H * 0.06f);  // (the gape below the upper valve)
    hr = H * 0.08f;
    hy = cy - H * 0.08f;
    Eyes(k.L, k.cx - w * 0.25f, hy + H * 0.03f, w * 0.3f, H * 0.025f, 2, k.pal.eye, 2);
}

void SerpentHead(Ctx& k, float hx, float hy, float r, bool jawOpen) {
    Rgb body = k.pal.body, belly = k.pal.belly, horn = k.pal.horn;
    // The crest of its element behind the head.
    switch (k.crest) {
    case CREST_WOOD:  // antlers of branches in leaf
        for (int side = -1; side <= 1; side += 2) {
            Rgb bark = Hsl(28, 0.4f, 0.3f);
            float bx = hx + side * r * 0.5f, by = hy - r * 0.6f;
            Chain(k.L, {bx, by, r * 0.12f, bx + side * r * 0.6f, by - r * 0.9f, r * 0.09f, bx + side * r * 0.5f, by - r * 1.7f,
                        r * 0.05f},
                  bark);
            Limb(k.L, bx + side * r * 0.55f, by - r * 0.8f, bx + side * r * 1.3f, by - r * 1.2f, r * 0.06f, r * 0.03f, bark);
            for (int i = 0; i < 4; ++i)
                Ball(k.L, bx + side * r * (0.5f + 0.3f * (i % 2) + 0.4f * (i == 3)), by - r * (1.7f - 0.35f * i), r * 0.2f,
                     r * 0.13f, Hsl(110, 0.55f, 0.38f + 0.05f * (i % 2)));
        }
        break;
    case CREST_FIRE:  // a mane of flames
        for (int i = 0; i < 9; ++i) {
            float a = kPi * (1.05f + 0.9f * i / 8.f), len = r * (1.3f + 0.4f * (i % 2));
            float bx = hx + std::cos(a) * r * 0.7f, by = hy + std::sin(a) * r * 0.6f;
            Shape(k.L, {bx - r * 0.2f, by, bx + std::cos(a) * len, by + std::sin(a) * len, bx + r * 0.2f, by},
                  Hsl(20.f + 25.f * (i % 3), 0.95f, 0.5f));
            Shape(k.L, {bx - r * 0.1f, by, bx + std::cos(a) * len * 0.6f, by + std::sin(a) * len * 0.6f, bx + r * 0.1f, by},
                  Hsl(48, 1.0f, 0.65f));
        }
        break;
    case CREST_EARTH:  // plates of rock
        for (int i = 0; i < 5; ++i) {
            float a = kPi * (1.15f + 0.7f * i / 4.f), bx = hx + std::cos(a) * r * 0.8f, by = hy + std::sin(a) * r * 0.7f;
            float ex = bx + std::cos(a) * r * 0.9f, ey = by + std::sin(a) * r * 0.9f;
            Shape(k.L, {bx - r * 0.3f, by, ex - r * 0.1f, ey, ex + r * 0.2f, ey + r * 0.1f, bx + r * 0.3f, by + r * 0.1f},
                  Mix(Hsl(30, 0.2f, 0.4f), body, 0.3f));
        }
        break;
    case CREST_METAL:  // blades fanned out like a crown
        for (int i = 0; i < 7; ++i) {
            float a = kPi * (1.1f + 0.8f * i / 6.f), bx = hx + std::cos(a) * r * 0.7f, by = hy + std::sin(a) * r * 0.6f;
            float len = r * (1.4f + 0.3f * (i % 2));
            Shape(k.L, {bx - r * 0.12f, by, bx + std::cos(a) * len, by + std::sin(a) * len, bx + r * 0.12f, by},
                  Rgb{0.78f, 0.8f, 0.86f});
        }
        break;
    case CREST_WATER:  // webbed fins at the sides and long whiskers
        for (int side = -1; side <= 1; side += 2) {
            std::vector<float> fin = {hx + side * r * 0.7f, hy - r * 0.3f};
            for (int i = 0; i <= 4; ++i)
                fin.insert(fin.end(), {hx + side * r * (1.3f + 0.35f * std::sin(i * 0.8f)), hy - r * (1.2f - 0.45f * i)});
            fin.insert(fin.end(), {hx + side * r * 0.7f, hy + r * 0.4f});
            Shape(k.L, fin, Mix(k.pal.accent, Rgb{0.8f, 0.95f, 1.0f}, 0.3f), 0.9f);
            for (int i = 0; i < 4; ++i)
                k.L.Line(hx + side * r * 0.7f, hy, hx + side * r * (1.3f + 0.3f * std::sin(i * 0.8f)), hy - r * (1.0f - 0.45f * i),
                         std::max(1.0f, r * 0.03f), Lighten(k.pal.accent, -0.3f), 0.8f);
        }
        break;
    default:
        break;
    }
    Horns(k.L, hx, hy - r * 0.55f, r * 0.45f, r * 1.1f, r * 0.14f, horn, 2);
    // Skull, brow ridges and the long snout coming toward the viewer.
    Ball(k.L, hx, hy, r, r * 0.8f, body);
    float jy = hy + r * 0.65f;
    if (jawOpen) {  // the open mouth: dark inside, fangs above and below
        Shape(k.L, {hx - r * 0.55f, jy - r * 0.1f, hx + r * 0.55f, jy - r * 0.1f, hx + r * 0.45f, jy + r * 0.55f,
                    hx - r * 0.45f, jy + r * 0.55f},
              Rgb{0.35f, 0.05f, 0.08f});
        Ball(k.L, hx, jy + r * 0.62f, r * 0.5f, r * 0.2f, Lighten(belly, -0.05f));
        for (int side = -1; side <= 1; side += 2) {
            Limb(k.L, hx + side * r * 0.35f, jy, hx + side * r * 0.32f, jy + r * 0.35f, r * 0.07f, r * 0.015f, kTooth);
            Limb(k.L, hx + side * r * 0.25f, jy + r * 0.5f, hx + side * r * 0.23f, jy + r * 0.25f, r * 0.05f, r * 0.012f, kTooth);
        }
        NoteFeature(k.L, hx, jy + r * 0.36f, r * 0.55f, r * 0.46f);  // (from the upper fangs to the lower jaw's lip)
    }
    Shape(k.L, {hx - r * 0.5f, hy + r * 0.05f, hx + r * 0.5f, hy + r * 0.05f, hx + r * 0.4f, hy + r * 0.62f,
                hx - r * 0.4f, hy + r * 0.62f},
          Lighten(body, 0.05f));  // the long muzzle
    Ball(k.L, hx, hy + r * 0.55f, r * 0.42f, r * 0.18f, Lighten(body, 0.1f));
    for (int i = 0; i < 3; ++i)  // scales along the muzzle's ridge
        Ball(k.L, hx, hy + r * (0.12f + 0.14f * i), r * 0.12f, r * 0.06f, Lighten(body, -0.15f), 0.8f);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(hx + side * r * 0.2f, hy + r * 0.55f, r * 0.06f, r * 0.035f, kInk, 1);  // nostrils
        Shape(k.L, {hx + side * r * 0.15f, hy - r * 0.25f, hx + side * r * 0.85f, hy - r * 0.45f, hx + side * r * 0.8f,
                    hy - r * 0.15f},
              Lighten(body, -0.25f));  // brow ridge
        if (!jawOpen)
            Limb(k.L, hx + side * r * 0.3f, hy + r * 0.62f, hx + side * r * 0.28f, hy + r * 0.9f, r * 0.06f, r * 0.012f, kTooth);
    }
    Eyes(k.L, hx, hy - r * 0.05f, r * 1.0f, r * 0.16f, 2, k.pal.eye, 2);
    if (k.crest == CREST_WATER)
        for (int side = -1; side <= 1; side += 2)
            Chain(k.L,
                  {hx + side * r * 0.35f, hy + r * 0.45f, r * 0.04f, hx + side * r * 1.1f, hy + r * 0.7f, r * 0.03f,
                   hx + side * r * 1.5f, hy + r * 1.2f, r * 0.01f},
                  Lighten(k.pal.accent, 0.2f));
}

void DrawHead(Ctx& k, float& hx, float& hy, float& hr) {
    float H = k.H;
    // The neck rises from below the picture's lower edge in an S, plates
    // down its front, to a head reared up and facing the viewer.
    hr = H * 0.2f;
    hy = k.base - H * 0.66f;
    hx = k.cx;
    // Which way the neck bends and how far: each head rears its own way.
    const float flip = k.rng.Unit() < 0.5 ? -1.f : 1.f, bend = float(k.rng.Range(0.1, 0.2));
    // An enemy's head (one with a name: a scene rears its head straight up
    // over the body it draws) is carried out on its right as it is seen,
    // its open jaw over the gap between the back row's plates in the
    // battle, the neck swinging out to its left below to keep the figure's
    // mass over its place. Across the seen figure's right is the sheet's
    // left where the figure is turned about, and its build narrows it.
    const bool outOnItsRight = !k.name.empty();
    const float right = TurnOfTrait(k.trait), X = 1.f / BuildOfTrait(k.trait);
    const float back = outOnItsRight ? -right : flip;  // the side the neck's spines stand out on
    if (outOnItsRight) hr = H * 0.18f, hx = k.cx + right * H * 0.22f * X;
    std::vector<float> neck;
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.f;
        const float across = outOnItsRight ? right * X * H * (-0.06f + 0.28f * t * t - bend * std::sin(t * kPi))
                                           : flip * (H * bend * std::sin(t * kPi * 1.3f + 0.4f) - H * 0.05f);
        neck.insert(neck.end(), {k.cx + across, k.base + H * 0.08f - t * (k.base + H * 0.08f - hy - hr * 0.4f), H * (0.15f - 0.04f * t)});
    }
    Chain(k.L, neck, k.pal.body);
    for (int i = 1; i < 10; ++i) {  // the plates of its throat
        float x = neck[i * 3], y = neck[i * 3 + 1], w = neck[i * 3 + 2];
        Ball(k.L, x - back * w * 0.1f, y, w * 0.55f, w * 0.28f, k.pal.belly, 0.9f);
    }
    for (int i = 0; i < 6; ++i) {  // spines down the back of the neck
        float x = neck[(i + 3) * 3], y = neck[(i + 3) * 3 + 1], w = neck[(i + 3) * 3 + 2];
        Shape(k.L, {x + back * w * 0.7f, y - w * 0.3f, x + back * w * 1.35f, y - w * 0.2f, x + back * w * 0.8f, y + w * 0.25f},
              k.pal.horn);
    }
    SerpentHead(k, hx, hy, hr, true);
}

void DrawSnake(Ctx& k, float& hx, float& hy, float& hr) {
    float H = k.H;
    // Coils heaped on the ground, the fore body reared up to the head.
    Rgb body = k.pal.body;
    const int coils = 2 + k.rng.Int(3);
    for (int c = 0; c < coils; ++c) {
        float cy = k.base - H * (0.06f + 0.09f * c * 3 / coils), cw = H * (0.36f - 0.21f * c / coils), ch = H * 0.07f;
        Limb(k.L, k.cx - cw, cy, k.cx + cw, cy, ch, ch, Lighten(body, -0.08f * (2 - c)));
        for (int i = -3; i <= 3; ++i)  // bands across the coil
            k.L.Line(k.cx + i * cw * 0.28f, cy - ch * 0.8f, k.cx + i * cw * 0.28f + ch * 0.3f, cy + ch * 0.8f,
                     std::max(1.0f, ch * 0.18f), Lighten(k.pal.accent, -0.1f), 0.7f);
    }
    hr = H * 0.11f;
    hx = k.cx - H * 0.05f;
    hy = k.base - H * 0.68f;
    std::vector<float> fore;
    for (int i = 0; i <= 8; ++i) {
        float t = i / 8.f;
        fore.insert(fore.end(), {k.cx + H * 0.2f - H * 0.25f * t + H * 0.08f * std::sin(t * kPi), k.base - H * 0.3f - t * (H * 0.38f - hr * 0.5f),
                                 H * (0.07f - 0.015f * t)});
    }
    Chain(k.L, fore, body);
    for (int i = 1; i < 8; ++i) Ball(k.L, fore[i * 3] - fore[i * 3 + 2] * 0.3f, fore[i * 3 + 1], fore[i * 3 + 2] * 0.5f, fore[i * 3 + 2] * 0.3f, k.pal.belly, 0.9f);
    // A wedge-shaped head with a forked tongue.
    Ball(k.L, hx, hy, hr * 1.1f, hr * 0.8f, body);
    Ball(k.L, hx, hy + hr * 0.3f, hr * 0.7f, hr * 0.4f, Lighten(body, 0.08f));
    Chain(k.L, {hx, hy + hr * 0.7f, hr * 0.05f, hx, hy + hr * 1.2f, hr * 0.04f}, Hsl(350, 0.7f, 0.45f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, hx, hy + hr * 1.2f, hx + side * hr * 0.2f, hy + hr * 1.45f, hr * 0.04f, hr * 0.01f, Hsl(350, 0.7f, 0.45f));
    Eyes(k.L, hx, hy - hr * 0.1f, hr * 1.0f, hr * 0.18f, 2, k.pal.eye, 2);
}

}  // namespace creatures
}  // namespace contentgen
