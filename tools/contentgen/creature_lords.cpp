// The figures a thing's name fixes further that are idols and lords: a
// statue, a clockwork god, an oni god, twins, a spirit or brute of two
// heads, a demon overlord, a princess, a brute of many arms, a caster with a
// staff; and the corridor's lords (one on many legs, a totem of three
// horned heads, a great horned head between its hands). Each draws into the layer a figure standing on y = base, centred on
// cx, of height about H, and gives the centre and radius of its top for the
// ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_things.h"

namespace contentgen {
namespace creatures {

void DrawStatue(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb stuff = Material(k), dark = Lighten(stuff, -0.3f);
    const float plinth = k.base - H * 0.13f, shY = k.base - H * 0.64f;
    const int rolled = k.rng.Int(3), crown = k.rng.Int(3);
    const int pose = k.marked(MARK_SCALES) ? 3 : rolled;  // a statue of the balance holds one up
    if (k.marked(MARK_WINGS) || (k.has(DIVINE) && k.rng.Unit() < 0.5))  // folded wings of stone
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.08f, shY + H * 0.04f, H * 0.3f, float(side), Lighten(stuff, -0.1f), false, -0.2f);
    Box(k.L, k.cx - H * 0.28f, k.base - H * 0.05f, k.cx + H * 0.28f, k.base, dark);
    Box(k.L, k.cx - H * 0.23f, plinth, k.cx + H * 0.23f, k.base - H * 0.05f, Lighten(stuff, -0.12f));
    k.L.Line(k.cx - H * 0.2f, plinth + H * 0.04f, k.cx + H * 0.2f, plinth + H * 0.04f, H * 0.008f, dark, 0.8f);
    Shape(k.L, {k.cx - H * 0.1f, shY, k.cx + H * 0.1f, shY, k.cx + H * 0.17f, plinth, k.cx - H * 0.17f, plinth}, stuff);  // robe
    for (int i = -1; i <= 1; ++i)  // its folds
        k.L.Line(k.cx + i * H * 0.04f, shY + H * 0.12f, k.cx + i * H * 0.08f, plinth, H * 0.008f, dark, 0.7f);
    const Rgb arm = Lighten(stuff, -0.05f);
    if (pose == 0) {  // both hands holding an orb at the chest
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * H * 0.1f, shY + H * 0.02f, k.cx + side * H * 0.04f, shY + H * 0.16f, H * 0.03f, H * 0.025f, arm);
        Ball(k.L, k.cx, shY + H * 0.13f, H * 0.05f, H * 0.05f, k.light());
    } else if (pose == 1) {  // a torch raised high
        Limb(k.L, k.cx - H * 0.1f, shY + H * 0.02f, k.cx - H * 0.07f, shY + H * 0.2f, H * 0.03f, H * 0.025f, arm);
        Limb(k.L, k.cx + H * 0.1f, shY + H * 0.02f, k.cx + H * 0.17f, shY - H * 0.14f, H * 0.03f, H * 0.025f, arm);
        Limb(k.L, k.cx + H * 0.17f, shY - H * 0.1f, k.cx + H * 0.17f, shY - H * 0.24f, H * 0.015f, H * 0.022f, dark);
        Shape(k.L, {k.cx + H * 0.14f, shY - H * 0.24f, k.cx + H * 0.17f, shY - H * 0.34f, k.cx + H * 0.2f, shY - H * 0.24f},
              k.light());
    } else if (pose == 3) {  // a balance raised in one hand, the other at its side
        Limb(k.L, k.cx - H * 0.1f, shY + H * 0.02f, k.cx - H * 0.07f, shY + H * 0.2f, H * 0.03f, H * 0.025f, arm);
        Limb(k.L, k.cx + H * 0.1f, shY + H * 0.02f, k.cx + H * 0.26f, shY - H * 0.02f, H * 0.03f, H * 0.025f, arm);
        HeldBalance(k.L, k.cx + H * 0.26f, shY - H * 0.02f, H, H * 0.012f);  // held out clear of the head
    } else {  // hands resting on a sword, point down
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * H * 0.1f, shY + H * 0.02f, k.cx + side * H * 0.02f, shY + H * 0.2f, H * 0.03f, H * 0.025f, arm);
        Shape(k.L, {k.cx - H * 0.02f, shY + H * 0.22f, k.cx + H * 0.02f, shY + H * 0.22f, k.cx, plinth - H * 0.02f},
              Lighten(stuff, 0.15f));
        k.L.Line(k.cx - H * 0.07f, shY + H * 0.21f, k.cx + H * 0.07f, shY + H * 0.21f, H * 0.02f, dark, 1);
    }
    const float headY = shY - H * 0.07f, headR = H * 0.062f;
    Limb(k.L, k.cx, shY + H * 0.01f, k.cx, headY, H * 0.025f, H * 0.025f, arm);
    Ball(k.L, k.cx, headY, headR, headR * 1.1f, stuff);
    for (int side = -1; side <= 1; side += 2) {  // blank eyes with a glow in them
        k.L.Ellipse(k.cx + side * headR * 0.4f, headY, headR * 0.2f, headR * 0.1f, k.pal.eye, 1);
        NoteFeature(k.L, k.cx + side * headR * 0.4f, headY, headR * 0.2f, headR * 0.1f);
    }
    if (k.marked(MARK_ONI)) Horns(k.L, k.cx, headY - headR * 0.6f, headR * 0.5f, headR * 1.2f, headR * 0.2f, stuff, 1);
    else if (crown == 1)  // a helmet's crest
        Limb(k.L, k.cx, headY - headR * 0.9f, k.cx, headY - headR * 1.8f, headR * 0.3f, headR * 0.1f, dark);
    else if (crown == 2)  // a crown of rays
        for (int i = -2; i <= 2; ++i)
            Limb(k.L, k.cx + i * headR * 0.35f, headY - headR * 0.8f, k.cx + i * headR * 0.6f, headY - headR * 1.7f, headR * 0.12f,
                 headR * 0.03f, Lighten(stuff, 0.2f));
    if (k.marked(MARK_STONE))  // cracks in the stone
        k.L.Line(k.cx - H * 0.06f, shY + H * 0.05f, k.cx + H * 0.03f, shY + H * 0.25f, H * 0.006f, Lighten(stuff, -0.5f), 0.9f);
    hr = headR;
    hy = headY - headR * 0.4f;
}

// A god of clockwork: a cog for a body with a dial on it (an orrery for one
// that reads the stars), a visored head
// under a ring of gears, jointed metal arms, hovering on a flame.
void DrawMachine(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const bool stars = k.marked(MARK_STARS);
    const Rgb brass = stars ? Mix(Rgb{0.7f, 0.76f, 0.88f}, k.pal.body, 0.25f) : Mix(Hsl(40, 0.5f, 0.5f), k.pal.body, 0.45f);
    const Rgb dark = Lighten(brass, -0.35f);
    const float cy = k.base - H * 0.46f, R = H * 0.2f;
    Shape(k.L, {k.cx - H * 0.06f, cy + R * 0.9f, k.cx + H * 0.06f, cy + R * 0.9f, k.cx, k.base}, Mix(k.light(), Rgb{1, 1, 1}, 0.3f),
          0.8f);  // the flame it hovers on
    for (int side = -1; side <= 1; side += 2) {  // jointed arms ending in blades
        const float sx = k.cx + side * R * 0.9f, sy = cy - R * 0.5f;
        const float ex = sx + side * H * 0.16f, ey = sy + H * 0.1f;
        Limb(k.L, sx, sy, ex, ey, H * 0.03f, H * 0.025f, dark);
        Ball(k.L, ex, ey, H * 0.035f, H * 0.035f, brass);
        Shape(k.L, {ex - H * 0.02f, ey, ex + side * H * 0.06f, ey + H * 0.22f, ex + H * 0.02f, ey}, kSteel);
    }
    for (int i = 0; i < 16 && !stars; ++i) {  // the cog's teeth
        const float a = i * 2 * kPi / 16;
        Limb(k.L, k.cx + std::cos(a) * R, cy + std::sin(a) * R, k.cx + std::cos(a) * R * 1.18f, cy + std::sin(a) * R * 1.18f,
             H * 0.025f, H * 0.022f, dark);
    }
    Ball(k.L, k.cx, cy, R, R, brass);
    if (stars) {  // an orrery: a night-blue sphere in crossing rings, stars on them
        Ball(k.L, k.cx, cy, R * 1.1f, R * 1.1f, Hsl(230, 0.5f, 0.22f));
        Ball(k.L, k.cx, cy, R * 0.3f, R * 0.3f, k.light());
        for (int ring = 0; ring < 3; ++ring)
            for (int i = 0; i < 48; ++i) {
                const float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48, tilt = ring * kPi / 3;
                auto at = [&](float a, float& x, float& y) {
                    const float u = std::cos(a) * R * 1.25f, v = std::sin(a) * R * 0.4f;
                    x = k.cx + u * std::cos(tilt) - v * std::sin(tilt);
                    y = cy + u * std::sin(tilt) + v * std::cos(tilt);
                };
                float x0, y0, x1, y1;
                at(a0, x0, y0);
                at(a1, x1, y1);
                k.L.Line(x0, y0, x1, y1, H * 0.008f, Lighten(brass, 0.3f), 1);
                if (i % 16 == 0) k.L.Ellipse(x0, y0, H * 0.012f, H * 0.012f, Rgb{1, 0.97f, 0.8f}, 1);
            }
    } else {
    Ball(k.L, k.cx, cy, R * 0.7f, R * 0.7f, Rgb{0.93f, 0.9f, 0.82f});  // the dial and its hands
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        k.L.Line(k.cx + std::cos(a) * R * 0.55f, cy + std::sin(a) * R * 0.55f, k.cx + std::cos(a) * R * 0.65f,
                 cy + std::sin(a) * R * 0.65f, H * 0.008f, kInk, 1);
    }
    const float turn = float(k.rng.Range(0, 2 * kPi));
    k.L.Line(k.cx, cy, k.cx + std::cos(turn) * R * 0.5f, cy + std::sin(turn) * R * 0.5f, H * 0.012f, kInk, 1);
    k.L.Line(k.cx, cy, k.cx + std::cos(turn * 3) * R * 0.35f, cy + std::sin(turn * 3) * R * 0.35f, H * 0.016f, kInk, 1);
    Ball(k.L, k.cx, cy, H * 0.02f, H * 0.02f, k.light());
    }
    const float headY = cy - R * 1.45f, headR = H * 0.08f;
    for (int i = 0; i < 12; ++i) {  // the gear ring behind the head
        const float a = i * kPi / 6;
        Limb(k.L, k.cx + std::cos(a) * headR * 1.4f, headY + std::sin(a) * headR * 1.4f, k.cx + std::cos(a) * headR * 1.75f,
             headY + std::sin(a) * headR * 1.75f, H * 0.016f, H * 0.014f, Lighten(brass, 0.15f));
    }
    Torus(k.L, k.cx, headY, headR * 1.4f, headR * 1.4f, H * 0.012f, Lighten(brass, 0.15f));
    Ball(k.L, k.cx, headY, headR, headR, Lighten(brass, 0.05f));
    Box(k.L, k.cx - headR * 0.75f, headY - headR * 0.12f, k.cx + headR * 0.75f, headY + headR * 0.18f, kInk);
    Box(k.L, k.cx - headR * 0.6f, headY - headR * 0.02f, k.cx + headR * 0.6f, headY + headR * 0.08f, k.pal.eye);
    NoteFeature(k.L, k.cx, headY + headR * 0.03f, headR * 0.75f, headR * 0.15f);  // (its eye slit)
    hr = headR;
    hy = headY - headR * 0.5f;
}

// An oni god: the brute, and behind it the sign of what it rules, a ring
// of drums (thunder), a billowing wind bag (wind) or a wheel of flames.
void DrawOniGod(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.6f;
    if (k.marked(MARK_THUNDER)) {
        for (int i = 0; i < 8; ++i) {  // drums on a ring
            const float a = kPi * (1.0f + i / 7.f);
            const float x = k.cx + std::cos(a) * H * 0.4f, y = cy + std::sin(a) * H * 0.32f;
            if (i > 0) {
                const float a0 = kPi * (1.0f + (i - 1) / 7.f);
                k.L.Line(k.cx + std::cos(a0) * H * 0.4f, cy + std::sin(a0) * H * 0.32f, x, y, H * 0.015f, kGold, 1);
            }
            Ball(k.L, x, y, H * 0.06f, H * 0.06f, Hsl(10, 0.6f, 0.42f));
            k.L.Ellipse(x, y, H * 0.035f, H * 0.035f, Hsl(40, 0.35f, 0.8f), 1);
            Star(k.L, x, y, H * 0.025f, kGold);
        }
    } else if (k.marked(MARK_WIND)) {
        std::vector<float> bag;  // a cloth bag arching over the head, its ends in the hands
        for (int i = 0; i <= 24; ++i) {
            const float t = i / 24.f, a = kPi * (1 + t);
            bag.insert(bag.end(), {k.cx + std::cos(a) * H * 0.42f, cy + std::sin(a) * H * 0.3f - H * 0.02f * std::sin(t * 9)});
        }
        for (int i = 24; i >= 0; --i) {
            const float t = i / 24.f, a = kPi * (1 + t);
            bag.insert(bag.end(), {k.cx + std::cos(a) * H * 0.3f, cy + std::sin(a) * H * 0.18f + H * 0.06f});
        }
        Shape(k.L, bag, Mix(Hsl(150, 0.45f, 0.55f), k.pal.accent, 0.3f), 0.95f);
        for (int i = 0; i < 3; ++i)  // gusts
            k.L.Line(k.cx - H * 0.45f, cy - H * (0.1f - 0.08f * i), k.cx - H * 0.3f, cy - H * (0.14f - 0.08f * i), H * 0.012f,
                     Rgb{0.9f, 0.97f, 1.0f}, 0.8f);
    } else if (k.marked(MARK_SCALES)) {  // a great balance behind it, a pan hanging from each end of its beam
        const float by = cy - H * 0.22f, half = H * 0.42f;
        k.L.Line(k.cx, by - H * 0.06f, k.cx, cy + H * 0.1f, H * 0.025f, kGold, 1);
        k.L.Line(k.cx - half, by + H * 0.04f, k.cx + half, by - H * 0.04f, H * 0.02f, kGold, 1);
        Ball(k.L, k.cx, by - H * 0.07f, H * 0.035f, H * 0.035f, k.pal.eye);
        for (int side = -1; side <= 1; side += 2) {
            const float px = k.cx + side * half, py = by - side * H * 0.04f;
            k.L.Line(px, py, px - H * 0.07f, py + H * 0.2f, std::max(1.0f, H * 0.008f), kGold, 1);
            k.L.Line(px, py, px + H * 0.07f, py + H * 0.2f, std::max(1.0f, H * 0.008f), kGold, 1);
            Shape(k.L, {px - H * 0.1f, py + H * 0.2f, px + H * 0.1f, py + H * 0.2f, px + H * 0.06f, py + H * 0.26f, px - H * 0.06f,
                        py + H * 0.26f},
                  kGold);
        }
    } else {
        for (int i = 0; i < 12; ++i) {  // a wheel of flames
            const float a = i * 2 * kPi / 12, x = k.cx + std::cos(a) * H * 0.3f, y = cy + std::sin(a) * H * 0.3f;
            Shape(k.L, {x - H * 0.05f, y, x + std::cos(a) * H * 0.12f, y + std::sin(a) * H * 0.12f - H * 0.04f, x + H * 0.05f, y},
                  k.marked(MARK_ICE) ? Hsl(195, 0.7f, 0.7f) : Hsl(20.f + 15 * (i % 2), 0.95f, 0.55f), 0.9f);
        }
    }
    DrawFighterWith(k, true, -1, false);
    hy = k.base - k.H * 0.79f;
    hr = k.H * 0.1f;
}

namespace {

// A hooded child of the twins, standing on k.base at k.cx: a robe
// widening to the ground, a pale face in the hood, long hair falling out of
// it on both sides, a small flame in the outer hand.
void Twin(Ctx& k, float side, Rgb robe, Rgb hair, Rgb glow) {
    const float H = k.H, hr = H * 0.1f, hy = k.base - H * 0.78f, shY = hy + hr * 1.3f, sw = H * 0.12f;
    for (int s = -1; s <= 1; s += 2)  // the hair down over the shoulders
        Shape(k.L, {k.cx + s * hr * 0.5f, hy - hr * 0.4f, k.cx + s * hr * 1.35f, hy, k.cx + s * hr * 1.5f, shY + H * 0.14f,
                    k.cx + s * hr * 0.7f, shY + H * 0.1f},
              hair);
    Shape(k.L, {k.cx - sw * 0.7f, shY - H * 0.02f, k.cx + sw * 0.7f, shY - H * 0.02f, k.cx + sw * 1.8f, k.base, k.cx - sw * 1.8f,
                k.base},
          robe);
    k.L.Line(k.cx - sw * 0.85f, shY + H * 0.2f, k.cx + sw * 0.85f, shY + H * 0.2f, H * 0.014f, kGold, 1);  // a girdle
    // The outer arm holds up a flame of the other world.
    const float fx = k.cx + side * sw * 2.0f, fy = shY + H * 0.05f;
    Limb(k.L, k.cx + side * sw * 0.6f, shY + H * 0.02f, fx, fy, sw * 0.2f, sw * 0.17f, robe);
    Ball(k.L, fx, fy - H * 0.06f, H * 0.045f, H * 0.06f, glow);
    k.L.Ellipse(fx, fy - H * 0.065f, H * 0.02f, H * 0.03f, Lighten(glow, 0.6f), 1);
    // The hood and the face in it.
    Ball(k.L, k.cx, hy - hr * 0.1f, hr * 1.35f, hr * 1.45f, Lighten(robe, 0.08f));
    Ball(k.L, k.cx, hy + hr * 0.15f, hr * 0.85f, hr * 0.95f, Hsl(260, 0.12f, 0.82f));
    k.L.Ellipse(k.cx, hy - hr * 0.45f, hr * 0.8f, hr * 0.3f, hair, 1);  // the fringe
    Eyes(k.L, k.cx, hy + hr * 0.2f, hr * 0.4f, hr * 0.16f, 2, glow, 1);
}

}  // namespace

// The twins of the underworld: two hooded children side by side, hand in
// hand, one in pale robes with a violet flame, the other in black with a
// red one.
void DrawTwins(Ctx& k, float& hy, float& hr) {
    Ctx one = k;
    one.H = k.H * 0.88f;
    const Rgb pale = Hsl(265, 0.2f, 0.72f), dark = Hsl(280, 0.3f, 0.16f);
    const Rgb hairPale = Hsl(0, 0.0f, 0.92f), hairDark = Hsl(275, 0.35f, 0.08f);
    const float gap = k.H * 0.2f;
    // Their inner hands meet between them.
    const float shY = k.base - one.H * 0.65f;
    Limb(k.L, k.cx - gap + one.H * 0.07f, shY, k.cx, shY + one.H * 0.14f, one.H * 0.025f, one.H * 0.02f, pale);
    Limb(k.L, k.cx + gap - one.H * 0.07f, shY, k.cx, shY + one.H * 0.14f, one.H * 0.025f, one.H * 0.02f, dark);
    one.cx = k.cx - gap;
    Twin(one, -1, pale, hairPale, Hsl(280, 0.9f, 0.62f));
    one.cx = k.cx + gap;
    Twin(one, 1, dark, hairDark, Hsl(355, 0.9f, 0.55f));
    Ball(k.L, k.cx, shY + one.H * 0.14f, one.H * 0.03f, one.H * 0.03f, Hsl(20, 0.25f, 0.75f));  // the clasped hands
    hr = k.H * 0.08f;
    hy = k.base - one.H * 0.78f;
}

// A spirit of two heads: a ragged shroud fading toward its tail, from whose
// shoulders two necks rise apart, each with its own hood, horns and eyes.
void DrawTwoHeaded(Ctx& k, float& hy, float& hr) {
    if (!k.has(GHOST)) {  // a brute of two heads: the body without its head, two horned heads on it
        DrawFighterWith(k, true, NamedWeapon(k), true);
        const float r = k.H * 0.085f, y = k.base - k.H * 0.78f;
        const Rgb skin = Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f);
        for (int side = -1; side <= 1; side += 2) {
            const float x = k.cx + side * k.H * 0.1f, yy = y - (side > 0 ? k.H * 0.02f : 0);
            Horns(k.L, x, yy - r * 0.6f, r * 0.5f, r * 1.1f, r * 0.2f, k.pal.horn, side > 0 ? 1 : 0);
            Ball(k.L, x, yy, r, r * 1.05f, skin);
            Eyes(k.L, x, yy, r * 0.45f, r * 0.17f, 2, k.pal.eye, 2);
            k.L.FillPolygon({x - r * 0.4f, yy + r * 0.45f, x + r * 0.4f, yy + r * 0.45f, x, yy + r * 0.7f}, kTooth, 1);
            NoteFeature(k.L, x, yy + r * 0.575f, r * 0.4f, r * 0.125f);  // (its mouth of teeth)
        }
        hr = r;
        hy = y;
        return;
    }
    const float H = k.H, W = H * 0.3f, shY = k.base - H * 0.62f;
    Canvas ghost(k.L.W(), k.L.H());
    std::vector<float> p = {k.cx - W * 0.9f, shY, k.cx + W * 0.9f, shY};
    for (int i = 0; i <= 10; ++i) {  // the ragged hem
        const float t = i / 10.f;
        p.insert(p.end(), {k.cx + W * 1.25f - t * W * 2.5f, k.base - H * (i % 2 ? 0.14f : 0.01f) - H * 0.08f * std::sin(t * kPi)});
    }
    Shape(ghost, p, k.pal.body, 1);
    for (int side = -1; side <= 1; side += 2) {
        Limb(ghost, k.cx + side * W * 0.8f, shY + H * 0.04f, k.cx + side * W * 1.6f, shY + H * 0.2f, W * 0.18f, W * 0.07f, k.pal.body);
        Limb(ghost, k.cx + side * W * 0.3f, shY + H * 0.02f, k.cx + side * W * 0.75f, shY - H * 0.14f, W * 0.26f, W * 0.22f,
             k.pal.body);  // the neck
    }
    for (int y = 0; y < ghost.H(); ++y)  // fading toward the tail
        for (int x = 0; x < ghost.W(); ++x) {
            float* q = ghost.At(x, y);
            const float t = Clamp01((y - shY) / (k.base - shY));
            q[3] *= 0.95f - 0.5f * t * t;
        }
    k.L.Over(ghost);
    const float r = W * 0.42f;
    for (int side = -1; side <= 1; side += 2) {
        const float x = k.cx + side * W * 0.8f, y = shY - H * 0.2f - (side > 0 ? H * 0.03f : 0);
        Horns(k.L, x, y - r * 0.7f, r * 0.55f, r * 0.9f, r * 0.18f, k.pal.horn, side > 0 ? 1 : 0);
        Ball(k.L, x, y, r * 1.1f, r * 1.2f, Lighten(k.pal.body, 0.1f));
        k.L.Ellipse(x, y + r * 0.1f, r * 0.72f, r * 0.8f, Rgb{0.04f, 0.02f, 0.06f}, 0.95f);  // the hood's dark
        Eyes(k.L, x, y + r * 0.05f, r * 0.38f, r * 0.15f, 2, k.pal.eye, 2);
        k.L.FillPolygon({x - r * 0.3f, y + r * 0.45f, x + r * 0.3f, y + r * 0.45f, x, y + r * 0.6f}, kTooth, 1);
        NoteFeature(k.L, x, y + r * 0.525f, r * 0.3f, r * 0.075f);  // (its mouth of teeth)
    }
    hr = r;
    hy = shY - H * 0.2f;
}

// The overlord of the heavenly demons: a towering armoured king in black
// and gold, one pair of pale feathered wings above a pair of black membrane
// ones, a ring of dark fire behind a horned, crowned head, a great sword.
void DrawOverlord(Ctx& k, float& hy, float& hr) {
    const float H = k.H, shX = H * 0.08f, shY = k.base - H * 0.64f;
    for (int side = -1; side <= 1; side += 2) {
        Wing(k.L, k.cx + side * shX, shY - H * 0.02f, H * 0.5f, float(side), Hsl(45, 0.35f, 0.86f), false, 0.35f);
        Wing(k.L, k.cx + side * shX, shY + H * 0.1f, H * 0.44f, float(side), Hsl(285, 0.4f, 0.12f), true, -0.1f);
    }
    const float headY = k.base - H * 0.79f, headR = H * 0.1f;
    for (int i = 0; i < 16; ++i) {  // the ring of dark fire
        const float a = i * 2 * kPi / 16, x = k.cx + std::cos(a) * H * 0.2f, y = headY + std::sin(a) * H * 0.2f;
        Shape(k.L, {x - H * 0.03f, y, x + std::cos(a) * H * 0.09f, y + std::sin(a) * H * 0.09f - H * 0.03f, x + H * 0.03f, y},
              i % 2 ? Hsl(300, 0.7f, 0.4f) : Hsl(330, 0.85f, 0.5f), 0.95f);
    }
    DrawFighterWith(k, true, 0, false);
    Horns(k.L, k.cx, headY - headR * 0.6f, headR * 0.75f, headR * 1.6f, headR * 0.22f, Hsl(0, 0.0f, 0.1f), 0);
    // The tall crown.
    std::vector<float> crown = {k.cx - headR, headY - headR * 0.85f};
    for (int i = 0; i <= 6; ++i)
        crown.insert(crown.end(), {k.cx - headR + i * headR / 3, headY - headR * (i % 2 ? 1.3f : 2.1f)});
    crown.insert(crown.end(), {k.cx + headR, headY - headR * 0.85f});
    Shape(k.L, crown, kGold);
    Ball(k.L, k.cx, headY - headR * 1.15f, headR * 0.18f, headR * 0.18f, Hsl(330, 0.9f, 0.55f));
    // The crown is its own: the boss's ornaments sit above it.
    hy = headY - headR * 1.2f;
    hr = headR;
}

// A princess, empress or dancer: a woman in a layered court robe with wide
// sleeves and a gold sash, long black hair spread wide, a white face with
// red lips, a glaive with a curved blade (a dancer of blades two blades).
// The yaksha princess wears red and has gold eyes; she and the women of the
// oni wear two horns, an empress a crown.
void DrawPrincess(Ctx& k, float& hy, float& hr) {
    const bool yaksha = k.marked(MARK_YAKSHA);
    const float H = k.H, sw = H * 0.11f, shY = k.base - H * 0.62f;
    hr = H * 0.08f;
    hy = shY - hr * 1.1f;
    const Rgb robe = yaksha ? Hsl(352, 0.65f, 0.38f) : Lighten(k.pal.body, -0.05f);
    const Rgb under = Hsl(40, 0.2f, 0.9f), hair = Hsl(250, 0.25f, 0.08f);
    const Rgb skin = Hsl(30, 0.15f, 0.9f);
    // The hair spread behind her down to the knees, or falling straight to
    // her waist; her robe trailing wide or narrow (her own, by her name).
    const float spread = (k.trait >> 3) & 1u ? 2.6f : 1.5f, fall = (k.trait >> 3) & 1u ? 0.42f : 0.2f;
    const float hemW = (k.trait >> 4) & 1u ? 2.4f : 1.6f;
    Shape(k.L, {k.cx - hr * 1.1f, hy - hr * 0.8f, k.cx + hr * 1.1f, hy - hr * 0.8f, k.cx + hr * spread, shY + H * (fall - 0.06f),
                k.cx + hr * 1.2f, shY + H * fall, k.cx - hr * 1.2f, shY + H * fall, k.cx - hr * spread, shY + H * (fall - 0.06f)},
          hair);
    // A dancer of blades holds a curved blade out in each hand; the others
    // a glaive behind the right sleeve.
    const bool blades = k.marked(MARK_BLADE);
    if (blades)
        for (int side = -1; side <= 1; side += 2) {
            const float bx = k.cx + side * sw * 2.6f, by = shY + H * 0.12f;
            Shape(k.L, {bx, by, bx + side * H * 0.1f, by - H * 0.2f, bx + side * H * 0.22f, by - H * 0.3f, bx + side * H * 0.08f,
                        by - H * 0.12f},
                  kSteel);
        }
    const float gx = k.cx + sw * 2.3f;
    if (!blades) {
        k.L.Line(gx + H * 0.04f, k.base, gx - H * 0.05f, shY - H * 0.3f, H * 0.016f, Hsl(20, 0.45f, 0.25f), 1);
        Shape(k.L, {gx - H * 0.05f, shY - H * 0.28f, gx - H * 0.015f, shY - H * 0.34f, gx - H * 0.07f, shY - H * 0.5f,
                    gx - H * 0.09f, shY - H * 0.33f},
              kSteel);
    }
    // The robe: the pale under-robe showing at the front, the red robe over
    // it, the wide sleeves, the gold sash.
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * hemW, k.base, k.cx - sw * hemW, k.base}, robe);
    Shape(k.L, {k.cx - sw * 0.2f, shY, k.cx + sw * 0.2f, shY, k.cx + sw * 0.55f, k.base, k.cx - sw * 0.55f, k.base}, under);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {k.cx + side * sw * 0.7f, shY, k.cx + side * sw * 2.1f, shY + H * 0.16f, k.cx + side * sw * 2.2f, shY + H * 0.34f,
                    k.cx + side * sw * 1.2f, shY + H * 0.3f, k.cx + side * sw * 0.8f, shY + H * 0.14f},
              Lighten(robe, -0.12f));
    Box(k.L, k.cx - sw * 1.05f, shY + H * 0.17f, k.cx + sw * 1.05f, shY + H * 0.23f, kGold);
    for (int side = blades ? -1 : 1; side <= 1; side += 2)  // the hands on the glaive or the blades
        Ball(k.L, k.cx + side * sw * (blades ? 2.5f : 2.0f), shY + H * 0.1f, sw * 0.22f, sw * 0.22f, skin);
    // The face, the fringe, the horns through the hair or an empress's tall
    // crown.
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, skin);
    k.L.Ellipse(k.cx, hy - hr * 0.7f, hr * 1.05f, hr * 0.42f, hair, 1);
    if (yaksha || k.marked(MARK_ONI)) {
        Horns(k.L, k.cx, hy - hr * 0.75f, hr * 0.55f, hr * 1.3f, hr * 0.2f, Hsl(40, 0.3f, 0.85f), 1);
    } else if (!blades) {
        std::vector<float> crown = {k.cx - hr * 0.8f, hy - hr * 0.7f};
        for (int i = 0; i <= 4; ++i) crown.insert(crown.end(), {k.cx - hr * 0.8f + i * hr * 0.4f, hy - hr * (i % 2 ? 1.3f : 2.0f)});
        crown.insert(crown.end(), {k.cx + hr * 0.8f, hy - hr * 0.7f});
        Shape(k.L, crown, kGold);
    }
    Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.42f, hr * 0.16f, 2, yaksha ? kGold : k.pal.eye, 2);
    k.L.Ellipse(k.cx, hy + hr * 0.58f, hr * 0.22f, hr * 0.08f, Hsl(355, 0.85f, 0.45f), 1);  // red lips
    NoteFeature(k.L, k.cx, hy + hr * 0.58f, hr * 0.22f, hr * 0.08f);
    // Her ornaments' head lies above the horns or the hair.
    hy -= hr * 0.9f;
}

// A brute of many arms: pairs of arms fanning out and up behind the two it
// fights with, each with a clenched fist (four for a four-armed one, six
// otherwise: a thousand-armed one, an oni chief).
void DrawManyArms(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.22f, shY = k.base - H * 0.7f;
    const Rgb skin = Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f);
    const int pairs = k.marked(MARK_FOUR_ARMS) ? 1 : 2;
    for (int i = 0; i < pairs; ++i)
        for (int side = -1; side <= 1; side += 2) {
            const float a = kPi * (0.15f + 0.22f * i), x0 = k.cx + side * sw * 0.8f, y0 = shY + H * (0.05f + 0.04f * i);
            const float ex = x0 + side * std::cos(a) * H * 0.2f, ey = y0 - std::sin(a) * H * 0.12f;
            const float fx = ex + side * H * 0.06f, fy = ey - H * (0.16f - 0.05f * i);
            Limb(k.L, x0, y0, ex, ey, sw * 0.3f, sw * 0.24f, Lighten(skin, -0.08f));
            Limb(k.L, ex, ey, fx, fy, sw * 0.24f, sw * 0.2f, Lighten(skin, -0.08f));
            Ball(k.L, fx, fy, sw * 0.22f, sw * 0.22f, skin);
        }
    DrawFighterWith(k, true, NamedWeapon(k), false);
    hy = k.base - H * 0.79f;
    hr = H * 0.1f;
}

// A caster: a robed figure with a staff and a gem, its hood or hat by what
// it is (a hood for the casters of the dead and the forest).
void DrawCaster(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.15f, shY = k.base - H * 0.7f;
    // Each caster its own robe (straight or flaring wide), staff (planted
    // or raised high) and head (a hood, a tall pointed hat, or a hood over
    // a mantle on the shoulders).
    const float hem = (k.trait >> 6) & 1u ? 2.3f : 1.5f;
    const bool raised = (k.trait >> 5) & 1u;
    const int head = int((k.trait >> 3) % 3);
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * hem, k.base, k.cx - sw * hem, k.base}, k.pal.body);
    k.L.Line(k.cx - sw * 0.9f, shY + H * 0.3f, k.cx + sw * 0.9f, shY + H * 0.3f, sw * 0.15f, k.pal.horn, 1);  // the belt
    const float sx = k.cx + sw * (raised ? 1.9f : 1.6f), handY = raised ? shY - H * 0.12f : shY + H * 0.2f;
    Limb(k.L, k.cx + sw * 0.8f, shY + H * 0.04f, sx, handY, sw * 0.22f, sw * 0.2f, Lighten(k.pal.body, -0.1f));
    Limb(k.L, k.cx - sw * 0.8f, shY + H * 0.04f, k.cx - sw * 1.4f, shY + H * 0.28f, sw * 0.22f, sw * 0.2f, Lighten(k.pal.body, -0.1f));
    const float gemY = raised ? shY - H * 0.36f : shY - H * 0.24f;
    Limb(k.L, sx, raised ? handY + H * 0.32f : k.base - H * 0.02f, sx + sw * 0.15f, gemY + H * 0.04f, sw * 0.06f, sw * 0.05f,
         Hsl(28, 0.4f, 0.32f));
    Ball(k.L, sx + sw * 0.15f, gemY, sw * 0.24f, sw * 0.24f, k.light());
    for (int i = 0; i < 3; ++i)  // the gem's glow
        k.L.Ellipse(sx + sw * 0.15f, gemY, sw * (0.4f + 0.15f * i), sw * (0.4f + 0.15f * i), k.light(), 0.12f);
    hr = H * 0.085f;
    hy = shY - hr * 0.9f;
    if (head == 2)  // the mantle over the shoulders
        Shape(k.L, {k.cx - hr * 1.2f, hy + hr * 0.6f, k.cx + hr * 1.2f, hy + hr * 0.6f, k.cx + sw * 1.5f, shY + H * 0.16f,
                    k.cx - sw * 1.5f, shY + H * 0.16f},
              Lighten(k.pal.accent, -0.2f));
    Ball(k.L, k.cx, hy - hr * 0.1f, hr * 1.35f, hr * 1.45f, Lighten(k.pal.body, 0.08f));  // the hood
    k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.9f, Rgb{0.05f, 0.03f, 0.06f}, 0.95f);
    if (head == 1) {  // a tall pointed hat and its brim
        Shape(k.L, {k.cx - hr * 1.0f, hy - hr * 0.9f, k.cx + hr * 1.0f, hy - hr * 0.9f, k.cx + hr * 0.5f, hy - hr * 3.6f}, k.pal.accent);
        k.L.Ellipse(k.cx, hy - hr * 0.9f, hr * 2.0f, hr * 0.35f, Lighten(k.pal.accent, -0.15f), 1);
    }
    Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.4f, hr * 0.15f, 2, k.pal.eye, 2);
    if (k.marked(MARK_VINES))  // vines twining up from the ground about it, leaves along them
        for (int side = -1; side <= 1; side += 2) {
            float px = k.cx + side * sw * 1.6f, py = k.base;
            for (int i = 1; i <= 12; ++i) {
                const float t = i / 12.f, nx = k.cx + side * sw * (1.6f + 0.6f * std::sin(t * 3 * kPi)), ny = k.base - t * H * 0.85f;
                Limb(k.L, px, py, nx, ny, sw * 0.1f, sw * 0.09f, Hsl(105, 0.45f, 0.3f));
                if (i % 3 == 0) Ball(k.L, nx + side * sw * 0.25f, ny, sw * 0.22f, sw * 0.12f, Hsl(112, 0.55f, 0.42f));
                px = nx, py = ny;
            }
        }
    if ((k.trait >> 7) & 1u) {  // a great book held open in the free hand
        const float bx = k.cx - sw * 1.5f, by = shY + H * 0.3f;
        Shape(k.L, {bx - sw * 0.9f, by - sw * 0.55f, bx, by - sw * 0.35f, bx + sw * 0.9f, by - sw * 0.55f, bx + sw * 0.9f, by + sw * 0.5f,
                    bx, by + sw * 0.7f, bx - sw * 0.9f, by + sw * 0.5f},
              Hsl(35, 0.3f, 0.85f));
        k.L.Line(bx, by - sw * 0.35f, bx, by + sw * 0.7f, std::max(1.0f, sw * 0.08f), Lighten(k.pal.accent, -0.3f), 1);
    }
}

// The corridor's second lord: a wide flat horned body on eight jointed legs
// splayed to the ground, a row of four eyes and two fangs.
void DrawLordOfLegs(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.36f;
    const Rgb body = k.pal.body, leg = Lighten(k.pal.body, -0.25f);
    for (int i = 0; i < 4; ++i)
        for (int side = -1; side <= 1; side += 2) {
            const float sx = cx + side * H * (0.12f + i * 0.07f), kx = cx + side * H * (0.32f + i * 0.12f);
            Leg2(k.L, sx, by, kx, by - H * (0.22f - i * 0.03f), cx + side * H * (0.4f + i * 0.15f), k.base, H * 0.028f, leg);
        }
    Ball(k.L, cx, by, H * 0.34f, H * 0.15f, body);
    Ball(k.L, cx, by - H * 0.06f, H * 0.22f, H * 0.07f, Lighten(body, 0.12f));
    Horns(k.L, cx, by - H * 0.1f, H * 0.12f, H * 0.3f, H * 0.04f, k.pal.horn, 0);
    for (int i = 0; i < 4; ++i) Eyes(k.L, cx - H * 0.15f + i * H * 0.1f, by - H * 0.01f, 0, H * 0.03f, 1, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.05f, by + H * 0.1f, cx + side * H * 0.03f, by + H * 0.22f, H * 0.025f, H * 0.005f, kTooth);
    NoteFeature(k.L, cx, by + H * 0.16f, H * 0.075f, H * 0.06f);  // (its mouth, the fangs)
    hx = cx, hy = by - H * 0.05f, hr = H * 0.12f;
}

// The corridor's fourth lord: a totem of three horned heads stacked, each
// smaller than the one below, long thin arms hanging from the middle one.
void DrawLordTotem(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body;
    const float ys[3] = {k.base - H * 0.17f, k.base - H * 0.5f, k.base - H * 0.77f}, rs[3] = {0.2f, 0.15f, 0.11f};
    for (int side = -1; side <= 1; side += 2)  // the arms, from the middle head to the ground
        Chain(k.L, {cx + side * H * 0.12f, ys[1], H * 0.03f, cx + side * H * 0.3f, ys[1] + H * 0.12f, H * 0.025f,
                    cx + side * H * 0.34f, k.base - H * 0.05f, H * 0.02f},
              Lighten(body, -0.2f));
    for (int i = 0; i < 3; ++i) {
        const float r = rs[i] * H;
        Ball(k.L, cx, ys[i], r * 1.1f, r, i % 2 ? Lighten(body, 0.1f) : body);
        Eyes(k.L, cx, ys[i] - r * 0.2f, r * 0.8f, r * 0.17f, 2, k.pal.eye, i == 2 ? 2 : 0);
        k.L.Line(cx - r * 0.35f, ys[i] + r * 0.4f, cx + r * 0.35f, ys[i] + r * 0.4f, std::max(1.f, r * 0.1f), kInk, 0.9f);
        NoteFeature(k.L, cx, ys[i] + r * 0.4f, r * 0.35f, std::max(1.f, r * 0.1f) / 2);  // (its mouth)
        Horns(k.L, cx, ys[i] - r * 0.6f, r * 0.6f, r * (i == 2 ? 1.2f : 0.6f), r * 0.14f, k.pal.horn, i == 2 ? 0 : 2);
    }
    hx = cx, hy = ys[2], hr = rs[2] * H;
}

// The corridor's deepest lord: a great horned head, its long jaw hanging
// open on its teeth below the eyes, floating over a wisp of itself, its two
// clawed hands beside it.
void DrawLordHead(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.67f;
    const Rgb body = k.pal.body;
    Shape(k.L, {cx - H * 0.1f, cy + H * 0.45f, cx + H * 0.1f, cy + H * 0.45f, cx + H * 0.04f, k.base - H * 0.05f, cx, k.base,
                cx - H * 0.04f, k.base - H * 0.06f},
          Lighten(body, -0.15f), 0.85f);
    for (int side = -1; side <= 1; side += 2) {  // the hands, clawed, held up beside the head
        const float x = cx + side * H * 0.41f, y = cy + H * 0.26f;
        Ball(k.L, x, y, H * 0.08f, H * 0.1f, Lighten(body, -0.1f));
        for (int f = 0; f < 4; ++f)
            Limb(k.L, x + side * H * (0.02f - f * 0.03f), y - H * 0.07f, x + side * H * (0.05f - f * 0.045f),
                 y - H * 0.2f + f * H * 0.01f, H * 0.022f, H * 0.006f, k.pal.horn);
    }
    // The long jaw under the skull, the mouth gaping low in it: the eyes high
    // on the skull and the mouth low on the jaw lie above and below where the
    // back row's plates cross the front row.
    Ball(k.L, cx, cy + H * 0.36f, H * 0.27f, H * 0.18f, Lighten(body, -0.1f));  // the jowls
    Ball(k.L, cx, cy + H * 0.14f, H * 0.27f, H * 0.4f, body);
    const Rgb crease = Lighten(body, -0.45f);
    Limb(k.L, cx, cy - H * 0.02f, cx, cy + H * 0.15f, H * 0.025f, H * 0.045f, Lighten(body, 0.08f));  // the nose
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(cx + side * H * 0.025f, cy + H * 0.175f, H * 0.014f, H * 0.009f, crease, 1);  // its nostrils
        k.L.Line(cx + side * H * 0.06f, cy + H * 0.14f, cx + side * H * 0.17f, cy + H * 0.33f, std::max(1.f, H * 0.01f), crease,
                 0.8f);  // the creases down to the jaw
        k.L.Line(cx + side * H * 0.03f, cy - H * 0.12f, cx + side * H * 0.19f, cy - H * 0.19f, std::max(1.f, H * 0.022f), crease,
                 0.9f);  // the brows over the eyes
    }
    const float m0 = cy + H * 0.3f, m1 = cy + H * 0.48f;
    Shape(k.L, {cx - H * 0.15f, m0, cx + H * 0.15f, m0, cx + H * 0.1f, m1, cx - H * 0.1f, m1}, kInk);
    NoteFeature(k.L, cx, (m0 + m1) / 2, H * 0.15f, (m1 - m0) / 2);  // (its open mouth)
    for (int i = 0; i < 6; ++i) {
        const float x = cx - H * 0.125f + i * H * 0.05f, xl = cx - H * 0.083f + i * H * 0.033f;
        Shape(k.L, {x - H * 0.018f, m0, x + H * 0.018f, m0, x, m0 + H * 0.06f}, kTooth);
        Shape(k.L, {xl - H * 0.014f, m1, xl + H * 0.014f, m1, xl, m1 - H * 0.05f}, kTooth);
    }
    Eyes(k.L, cx, cy - H * 0.1f, H * 0.2f, H * 0.045f, 2, k.pal.eye, 2);
    Horns(k.L, cx, cy - H * 0.16f, H * 0.17f, H * 0.24f, H * 0.05f, k.pal.horn, 0);
    hx = cx, hy = cy - H * 0.05f, hr = H * 0.2f;
}

}  // namespace creatures
}  // namespace contentgen
