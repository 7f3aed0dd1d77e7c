// The statues and idols whose names say what they are, each on its own
// pedestal in its own pose: a moss-grown statue sunk and cracked on its
// broken plinth, a crimson god of many arms on its lotus, an oni idol of
// black iron with its club over its shoulder, a statue of light holding up
// a radiant disc, the statue of the balance with the beam across its
// shoulders, the oni god of the innermost hall seated before its stone
// flames, a golden guardian behind its great round shield, and the
// colossus of the earth hunched with its knuckles on the ground; and made
// things that go with them, the ninefold cube, a wandering lump of iron,
// the bell of heaven and a block of ice; a
// dragon statue of crystal scales, the stone wings of a statue god and an
// oni of rock; a stone guardian dog sitting on its plinth, a tower of
// prayer in tiers and a demon god's guardian stone in its rope. Each
// draws
// into the layer a figure standing on y = base, centred on cx, of height
// about H, and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_things.h"

namespace contentgen {
namespace creatures {

namespace {

// A stepped pedestal of half width w and height h on the base; returns
// the height of its top.
float Pedestal(Ctx& k, float w, float h, Rgb stone) {
    const Rgb dark = Lighten(stone, -0.3f);
    Box(k.L, k.cx - w, k.base - h * 0.35f, k.cx + w, k.base, dark);
    Box(k.L, k.cx - w * 0.85f, k.base - h, k.cx + w * 0.85f, k.base - h * 0.35f, Lighten(stone, -0.12f));
    k.L.Line(k.cx - w * 0.8f, k.base - h * 0.7f, k.cx + w * 0.8f, k.base - h * 0.7f, k.H * 0.008f, dark, 0.8f);
    return k.base - h;
}

// Blank stone eyes with a glow in them.
void StoneEyes(Ctx& k, float x, float y, float r) {
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(x + side * r * 0.4f, y, r * 0.2f, r * 0.1f, k.pal.eye, 1);
        NoteFeature(k.L, x + side * r * 0.4f, y, r * 0.2f, r * 0.1f);
    }
}

// A moss-grown statue: a figure sitting sunk on a broken, tilted plinth,
// its head bowed to one side, one arm broken off at the elbow, moss
// heaped on its head, its shoulders and its knees, cracks running through.
void MossStatue(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Mix(Hsl(70, 0.1f, 0.5f), k.pal.body, 0.2f), dark = Lighten(stone, -0.32f);
    const Rgb moss = Hsl(95, 0.45f, 0.33f), mossLight = Hsl(90, 0.5f, 0.45f);
    // The plinth, broken away at one corner and sunk askew.
    Shape(k.L, {cx - H * 0.42f, k.base - H * 0.26f, cx + H * 0.2f, k.base - H * 0.3f, cx + H * 0.3f, k.base - H * 0.18f,
                cx + H * 0.4f, k.base - H * 0.16f, cx + H * 0.42f, k.base, cx - H * 0.44f, k.base},
          Lighten(stone, -0.15f));
    k.L.Line(cx - H * 0.1f, k.base - H * 0.27f, cx - H * 0.02f, k.base - H * 0.05f, H * 0.008f, dark, 0.9f);
    // The seated figure: broad knees forward, a bowed back.
    const float seat = k.base - H * 0.27f;
    Ball(k.L, cx - H * 0.05f, seat - H * 0.08f, H * 0.3f, H * 0.12f, stone);  // the lap and knees
    Shape(k.L, {cx - H * 0.2f, seat - H * 0.1f, cx + H * 0.12f, seat - H * 0.1f, cx + H * 0.08f, seat - H * 0.45f,
                cx - H * 0.18f, seat - H * 0.42f},
          stone);  // the back, bent forward
    hr = H * 0.09f;
    hx = cx - H * 0.14f;
    hy = seat - H * 0.48f;
    Ball(k.L, hx, hy, hr, hr * 1.1f, Lighten(stone, 0.04f));  // the bowed head
    StoneEyes(k, hx, hy + hr * 0.2f, hr);
    // One arm resting on the knees, the other broken off at the elbow.
    Limb(k.L, cx - H * 0.16f, seat - H * 0.38f, cx - H * 0.24f, seat - H * 0.12f, H * 0.05f, H * 0.045f, Lighten(stone, -0.05f));
    Limb(k.L, cx + H * 0.08f, seat - H * 0.38f, cx + H * 0.2f, seat - H * 0.28f, H * 0.05f, H * 0.048f, Lighten(stone, -0.05f));
    Ball(k.L, cx + H * 0.21f, seat - H * 0.28f, H * 0.045f, H * 0.04f, dark);  // the break
    // Moss heaped over it.
    struct Clump {
        float x, y, r;
    };
    const Clump clumps[] = {{-0.14f, -0.57f, 0.075f}, {-0.02f, -0.44f, 0.06f}, {0.08f, -0.42f, 0.05f},  {-0.28f, -0.08f, 0.07f},
                            {0.18f, -0.1f, 0.06f},    {-0.38f, 0.26f, 0.06f},  {0.36f, 0.15f, 0.055f}, {0.0f, 0.27f, 0.05f}};
    for (const Clump& c : clumps) {
        Ball(k.L, cx + H * c.x, seat + H * c.y, H * c.r * 1.3f, H * c.r * 0.8f, moss);
        Ball(k.L, cx + H * (c.x - c.r * 0.3f), seat + H * (c.y - c.r * 0.3f), H * c.r * 0.6f, H * c.r * 0.35f, mossLight);
    }
    // Cracks through it.
    k.L.Line(cx - H * 0.02f, seat - H * 0.4f, cx + H * 0.03f, seat - H * 0.22f, H * 0.007f, Lighten(stone, -0.5f), 0.9f);
    k.L.Line(cx + H * 0.03f, seat - H * 0.22f, cx - H * 0.04f, seat - H * 0.1f, H * 0.007f, Lighten(stone, -0.5f), 0.9f);
    hy -= hr * 0.6f;
}

// A crimson god of many arms: a slender body standing on an open lotus,
// three arms on each side fanned out and up, a hand at the end of each, a
// tall pointed crown.
void CrimsonIdol(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stuff = Hsl(352, 0.62f, 0.4f), dark = Lighten(stuff, -0.3f), gold = Mix(kGold, stuff, 0.3f);
    // The lotus: petals in a wide bowl.
    const float lotusY = k.base - H * 0.1f;
    for (int i = -3; i <= 3; ++i) {
        const float x = cx + i * H * 0.07f;
        Shape(k.L, {x - H * 0.06f, lotusY, x + i * H * 0.012f, lotusY - H * (0.12f - std::abs(i) * 0.015f), x + H * 0.06f, lotusY},
              Lighten(stuff, 0.1f - std::abs(i) * 0.03f));
    }
    Ball(k.L, cx, lotusY + H * 0.04f, H * 0.3f, H * 0.06f, dark);
    // The body: a narrow waist, a skirt, a broad chest.
    const float shY = k.base - H * 0.6f;
    Shape(k.L, {cx - H * 0.08f, shY + H * 0.22f, cx + H * 0.08f, shY + H * 0.22f, cx + H * 0.13f, lotusY - H * 0.06f,
                cx - H * 0.13f, lotusY - H * 0.06f},
          stuff);
    Shape(k.L, {cx - H * 0.12f, shY, cx + H * 0.12f, shY, cx + H * 0.07f, shY + H * 0.24f, cx - H * 0.07f, shY + H * 0.24f}, stuff);
    k.L.Line(cx - H * 0.08f, shY + H * 0.23f, cx + H * 0.08f, shY + H * 0.23f, H * 0.02f, gold, 1);  // its girdle
    // Three arms on each side: one down and out, one straight out, one up.
    const float ends[3][2] = {{0.36f, 0.22f}, {0.42f, -0.04f}, {0.32f, -0.28f}};
    for (int side = -1; side <= 1; side += 2)
        for (int a = 0; a < 3; ++a) {
            const float sx = cx + side * H * 0.1f, sy = shY + H * 0.03f + a * H * 0.02f;
            const float ex = cx + side * H * ends[a][0], ey = shY + H * ends[a][1];
            const float mx = (sx + ex) / 2 + side * H * 0.02f, my = (sy + ey) / 2 + H * 0.05f;
            Chain(k.L, {sx, sy, H * 0.045f, mx, my, H * 0.04f, ex, ey, H * 0.035f}, Lighten(stuff, -0.04f * a));
            Ball(k.L, ex, ey, H * 0.045f, H * 0.05f, Lighten(stuff, 0.08f));  // the hand
            k.L.Line(mx - H * 0.03f, my, mx + H * 0.03f, my, H * 0.012f, gold, 1);  // an armlet
        }
    hr = H * 0.075f;
    hy = shY - H * 0.08f;
    Ball(k.L, cx, hy, hr, hr * 1.1f, stuff);
    StoneEyes(k, cx, hy, hr);
    k.L.Ellipse(cx, hy - hr * 0.5f, hr * 0.12f, hr * 0.2f, k.pal.eye, 1);  // a third eye
    NoteFeature(k.L, cx, hy - hr * 0.5f, hr * 0.12f, hr * 0.2f);
    Shape(k.L, {cx - hr * 0.8f, hy - hr * 0.8f, cx, hy - hr * 2.6f, cx + hr * 0.8f, hy - hr * 0.8f}, gold);  // the tall crown
    hy -= hr * 1.2f;
}

// An oni idol of black iron: squat and broad in a wide stance, a round
// belly, horns, both fists on a great studded club raised over its right
// shoulder, on a low iron slab.
void IronOniIdol(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb iron = Mix(Rgb{0.28f, 0.29f, 0.34f}, k.pal.body, 0.15f), dark = Lighten(iron, -0.3f);
    Box(k.L, cx - H * 0.4f, k.base - H * 0.06f, cx + H * 0.4f, k.base, dark);
    const float top = k.base - H * 0.06f;
    for (int side = -1; side <= 1; side += 2)  // legs bent wide apart
        Chain(k.L, {cx + side * H * 0.1f, top - H * 0.3f, H * 0.07f, cx + side * H * 0.27f, top - H * 0.16f, H * 0.065f,
                    cx + side * H * 0.28f, top - H * 0.02f, H * 0.06f},
              iron);
    for (int side = -1; side <= 1; side += 2) Box(k.L, cx + side * H * 0.28f - H * 0.08f, top - H * 0.04f, cx + side * H * 0.28f + H * 0.08f, top, dark);
    const float bellyY = top - H * 0.4f;
    Ball(k.L, cx, bellyY, H * 0.22f, H * 0.18f, iron);  // the round belly
    Ball(k.L, cx, bellyY + H * 0.04f, H * 0.12f, H * 0.1f, Lighten(iron, 0.1f));
    Box(k.L, cx - H * 0.2f, bellyY + H * 0.1f, cx + H * 0.2f, bellyY + H * 0.15f, Mix(kGold, iron, 0.5f));  // its belt
    hr = H * 0.1f;
    hy = bellyY - H * 0.25f;
    // The club, thick and studded, from the fists at its chest over the shoulder.
    const float fx = cx + H * 0.1f, fy = bellyY - H * 0.06f, tx = cx + H * 0.4f, ty = hy - H * 0.2f;
    Limb(k.L, fx - H * 0.04f, fy + H * 0.06f, tx, ty, H * 0.03f, H * 0.08f, Lighten(iron, -0.12f));
    for (int i = 1; i <= 4; ++i) {
        const float t = 0.45f + 0.13f * i, x = fx + (tx - fx) * t, y = fy + (ty - fy) * t;
        for (int side = -1; side <= 1; side += 2)
            k.L.Ellipse(x + side * H * 0.045f * 0.7f, y + side * H * 0.045f * 0.7f, H * 0.014f, H * 0.014f, Lighten(iron, 0.35f), 1);
    }
    for (int side = -1; side <= 1; side += 2)  // both arms to the club
        Limb(k.L, cx + side * H * 0.2f, hy + H * 0.12f, fx + (side > 0 ? H * 0.02f : -H * 0.04f), fy + (side > 0 ? -H * 0.03f : H * 0.03f),
             H * 0.06f, H * 0.05f, Lighten(iron, 0.04f));
    Ball(k.L, fx, fy, H * 0.06f, H * 0.055f, Lighten(iron, 0.08f));
    Ball(k.L, cx, hy + H * 0.1f, H * 0.22f, H * 0.08f, iron);  // the shoulders
    Ball(k.L, cx, hy, hr * 1.15f, hr, iron);
    Horns(k.L, cx, hy - hr * 0.6f, hr * 0.6f, hr * 1.1f, hr * 0.22f, Lighten(iron, 0.2f), 1);
    Eyes(k.L, cx, hy - hr * 0.1f, hr * 0.5f, hr * 0.22f, 2, k.pal.eye, 1);
    k.L.Line(cx - hr * 0.5f, hy + hr * 0.5f, cx + hr * 0.5f, hy + hr * 0.5f, hr * 0.18f, kInk, 1);  // a grimace
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * hr * 0.4f, hy + hr * 0.42f, cx + side * hr * 0.3f, hy + hr * 0.1f, cx + side * hr * 0.2f, hy + hr * 0.42f},
              kTooth);
    NoteFeature(k.L, cx, hy + hr * 0.35f, hr * 0.5f, hr * 0.25f);  // (its grimace and tusks)
    hy -= hr * 0.8f;
}

// A statue of light: a slender figure on a tall column, both arms raised
// in a V holding a radiant disc over its head.
void LightStatueOf(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Mix(Rgb{0.9f, 0.88f, 0.8f}, k.pal.body, 0.2f), dark = Lighten(stone, -0.3f);
    const Rgb glow = Mix(Rgb{1, 0.95f, 0.7f}, k.light(), 0.25f);
    Box(k.L, cx - H * 0.2f, k.base - H * 0.05f, cx + H * 0.2f, k.base, dark);  // the column's foot
    Box(k.L, cx - H * 0.08f, k.base - H * 0.36f, cx + H * 0.08f, k.base - H * 0.05f, Lighten(stone, -0.1f));  // the column
    for (int i = -1; i <= 1; ++i) k.L.Line(cx + i * H * 0.035f, k.base - H * 0.34f, cx + i * H * 0.035f, k.base - H * 0.07f, H * 0.008f, dark, 0.8f);
    Box(k.L, cx - H * 0.14f, k.base - H * 0.4f, cx + H * 0.14f, k.base - H * 0.36f, stone);  // its capital
    const float shY = k.base - H * 0.64f;
    Shape(k.L, {cx - H * 0.06f, shY, cx + H * 0.06f, shY, cx + H * 0.1f, k.base - H * 0.4f, cx - H * 0.1f, k.base - H * 0.4f}, stone);
    const float discY = shY - H * 0.26f, R = H * 0.13f;
    for (int side = -1; side <= 1; side += 2)  // arms raised in a V to the disc
        Limb(k.L, cx + side * H * 0.05f, shY + H * 0.02f, cx + side * R * 0.8f, discY + R * 0.5f, H * 0.028f, H * 0.022f, stone);
    for (int i = 0; i < 16; ++i) {  // the rays
        const float a = 2 * kPi * i / 16, len = R * (i % 2 ? 1.45f : 1.8f);
        k.L.Line(cx + std::cos(a) * R, discY + std::sin(a) * R, cx + std::cos(a) * len, discY + std::sin(a) * len, H * 0.014f, glow, 0.9f);
    }
    Ball(k.L, cx, discY, R, R, glow);
    Ball(k.L, cx, discY, R * 0.6f, R * 0.6f, Rgb{1, 1, 0.95f});
    hr = H * 0.055f;
    const float headY = shY - H * 0.06f;
    Ball(k.L, cx, headY, hr, hr * 1.1f, stone);
    StoneEyes(k, cx, headY, hr);
    hy = discY - R * 0.2f;
}

// The statue of the balance: a blindfolded figure with the beam of a
// great balance across its shoulders, held out in both hands, a pan hung
// from each end.
void BalanceStatue(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Material(k), dark = Lighten(stone, -0.3f), gold = Mix(kGold, stone, 0.2f);
    const float top = Pedestal(k, H * 0.18f, H * 0.14f, stone);
    const float shY = k.base - H * 0.66f;
    Shape(k.L, {cx - H * 0.08f, shY, cx + H * 0.08f, shY, cx + H * 0.13f, top, cx - H * 0.13f, top}, stone);
    for (int i = -1; i <= 1; ++i) k.L.Line(cx + i * H * 0.03f, shY + H * 0.1f, cx + i * H * 0.06f, top, H * 0.008f, dark, 0.7f);
    const float beamY = shY - H * 0.02f, end = H * 0.42f;
    k.L.Line(cx - end, beamY, cx + end, beamY, H * 0.045f, gold, 1);  // the beam
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * H * 0.08f, shY + H * 0.02f, cx + side * H * 0.24f, beamY, H * 0.035f, H * 0.03f, stone);  // arms out
        Ball(k.L, cx + side * H * 0.25f, beamY, H * 0.035f, H * 0.035f, Lighten(stone, 0.1f));
        const float px = cx + side * (end - H * 0.04f), panY = beamY + H * 0.3f;
        for (int s = -1; s <= 1; s += 2) k.L.Line(px, beamY, px + s * H * 0.09f, panY, H * 0.008f, gold, 1);  // cords
        Shape(k.L, {px - H * 0.11f, panY, px + H * 0.11f, panY, px + H * 0.07f, panY + H * 0.06f, px - H * 0.07f, panY + H * 0.06f}, gold);
    }
    Ball(k.L, cx, beamY, H * 0.03f, H * 0.03f, k.pal.eye);
    hr = H * 0.062f;
    const float headY = shY - H * 0.08f;
    Ball(k.L, cx, headY, hr, hr * 1.1f, stone);
    k.L.Line(cx - hr, headY - hr * 0.05f, cx + hr, headY - hr * 0.05f, hr * 0.35f, Lighten(stone, -0.4f), 1);  // the blindfold
    hy = headY - hr * 0.4f;
}

// The oni god of the innermost hall: seated cross-legged on a rock, broad
// and horned, before a great mandorla of stone flames, a sword upright in
// one hand and a noose in the other.
void InnerOniGodStatue(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Material(k), dark = Lighten(stone, -0.3f), flame = Mix(Lighten(stone, -0.12f), k.pal.accent, 0.35f);
    const float seat = k.base - H * 0.2f, shY = k.base - H * 0.5f;
    // The stone flames behind it: broad tongues fanned out around it from
    // its seat to over its head, each leaning outward.
    for (int i = 0; i < 7; ++i) {
        const float a = kPi * (1.05f + 0.9f * i / 6), ca = std::cos(a), sa = std::sin(a);
        const float bx = cx + ca * H * 0.2f, by = shY + H * 0.02f + sa * H * 0.2f;
        const float len = H * (i % 2 ? 0.24f : 0.36f), w = H * 0.1f;
        const float tx = bx + ca * len + (ca > 0 ? 1 : -1) * H * 0.02f, ty = by + sa * len - H * 0.04f;
        Shape(k.L, {bx - sa * w, by + ca * w, tx, ty, bx + sa * w, by - ca * w}, Lighten(flame, (i % 2) * -0.08f));
    }
    Ball(k.L, cx, shY + H * 0.02f, H * 0.27f, H * 0.27f, flame);
    Ball(k.L, cx, shY + H * 0.02f, H * 0.22f, H * 0.22f, Lighten(flame, -0.18f));
    // The rock it sits on.
    Shape(k.L, {cx - H * 0.44f, k.base, cx - H * 0.4f, seat - H * 0.02f, cx - H * 0.15f, seat - H * 0.05f, cx + H * 0.2f, seat - H * 0.03f,
                cx + H * 0.42f, seat, cx + H * 0.45f, k.base},
          Lighten(stone, -0.2f));
    Ball(k.L, cx, seat - H * 0.05f, H * 0.28f, H * 0.09f, stone);  // the crossed legs
    Shape(k.L, {cx - H * 0.16f, shY, cx + H * 0.16f, shY, cx + H * 0.13f, seat - H * 0.06f, cx - H * 0.13f, seat - H * 0.06f}, stone);
    // A sword upright in the right hand, a noose hanging from the left.
    Limb(k.L, cx + H * 0.15f, shY + H * 0.02f, cx + H * 0.24f, seat - H * 0.12f, H * 0.05f, H * 0.045f, Lighten(stone, -0.05f));
    Shape(k.L, {cx + H * 0.22f, seat - H * 0.14f, cx + H * 0.24f, shY - H * 0.3f, cx + H * 0.26f, seat - H * 0.14f}, kSteel);
    k.L.Line(cx + H * 0.19f, seat - H * 0.15f, cx + H * 0.29f, seat - H * 0.15f, H * 0.02f, dark, 1);
    Ball(k.L, cx + H * 0.24f, seat - H * 0.12f, H * 0.045f, H * 0.04f, stone);
    Limb(k.L, cx - H * 0.15f, shY + H * 0.02f, cx - H * 0.2f, seat - H * 0.1f, H * 0.05f, H * 0.045f, Lighten(stone, -0.05f));
    Ball(k.L, cx - H * 0.2f, seat - H * 0.1f, H * 0.045f, H * 0.04f, stone);
    Torus(k.L, cx - H * 0.2f, seat - H * 0.02f, H * 0.04f, H * 0.05f, H * 0.008f, kGold);
    hr = H * 0.085f;
    const float headY = shY - H * 0.07f;
    Ball(k.L, cx, headY, hr * 1.1f, hr, stone);
    Horns(k.L, cx, headY - hr * 0.6f, hr * 0.55f, hr * 1.2f, hr * 0.2f, Lighten(stone, 0.15f), 1);
    Eyes(k.L, cx, headY - hr * 0.05f, hr * 0.45f, hr * 0.2f, 2, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)  // fangs
        Shape(k.L, {cx + side * hr * 0.35f, headY + hr * 0.45f, cx + side * hr * 0.28f, headY + hr * 0.8f, cx + side * hr * 0.2f, headY + hr * 0.45f},
              kTooth);
    NoteFeature(k.L, cx, headY + hr * 0.625f, hr * 0.35f, hr * 0.175f);  // (its mouth, the fangs)
    hy = headY - hr * 0.5f;
}

// A golden guardian: an armoured figure standing on its plinth behind a
// great round shield held at its side, a spear upright in the other hand,
// a helmet with cheek guards and a crest.
void GoldenGuardian(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb gold = Hsl(45, 0.75f, 0.5f), dark = Lighten(gold, -0.3f);
    const float top = Pedestal(k, H * 0.3f, H * 0.1f, gold);
    const float shY = k.base - H * 0.66f;
    for (int side = -1; side <= 1; side += 2)  // legs apart
        Limb(k.L, cx + side * H * 0.06f, shY + H * 0.3f, cx + side * H * 0.14f, top, H * 0.05f, H * 0.045f, Lighten(gold, -0.08f));
    Shape(k.L, {cx - H * 0.13f, shY, cx + H * 0.13f, shY, cx + H * 0.11f, shY + H * 0.32f, cx - H * 0.11f, shY + H * 0.32f}, gold);  // the cuirass
    Box(k.L, cx - H * 0.12f, shY + H * 0.26f, cx + H * 0.12f, shY + H * 0.34f, dark);
    // A spear upright at its right.
    const float sx = cx + H * 0.22f;
    k.L.Line(sx, shY - H * 0.3f, sx, top, H * 0.018f, dark, 1);
    Shape(k.L, {sx - H * 0.03f, shY - H * 0.28f, sx, shY - H * 0.4f, sx + H * 0.03f, shY - H * 0.28f}, kSteel);
    Limb(k.L, cx + H * 0.12f, shY + H * 0.03f, sx, shY + H * 0.12f, H * 0.04f, H * 0.035f, gold);
    Ball(k.L, sx, shY + H * 0.12f, H * 0.04f, H * 0.04f, Lighten(gold, 0.1f));
    // The great round shield on its left, over arm and flank.
    const float bx = cx - H * 0.2f, by = shY + H * 0.2f, R = H * 0.2f;
    Ball(k.L, bx, by, R, R, Lighten(gold, -0.05f));
    Torus(k.L, bx, by, R * 0.88f, R * 0.88f, H * 0.012f, dark);
    Ball(k.L, bx, by, R * 0.3f, R * 0.3f, Lighten(gold, 0.15f));
    Star(k.L, bx, by, R * 0.25f, k.stone());
    hr = H * 0.08f;
    const float headY = shY - H * 0.08f;
    Ball(k.L, cx, headY, hr, hr * 1.15f, gold);
    Box(k.L, cx - hr * 0.7f, headY - hr * 0.1f, cx + hr * 0.7f, headY + hr * 0.15f, kInk);  // the visor's slit
    k.L.Line(cx - hr * 0.5f, headY + hr * 0.02f, cx + hr * 0.5f, headY + hr * 0.02f, hr * 0.1f, k.pal.eye, 1);  // its eyes' glow
    NoteFeature(k.L, cx, headY + hr * 0.02f, hr * 0.55f, hr * 0.1f);
    Limb(k.L, cx, headY - hr * 0.9f, cx + hr * 0.2f, headY - hr * 2.0f, hr * 0.35f, hr * 0.12f, Lighten(gold, -0.1f));  // the crest
    hy = headY - hr * 0.6f;
}

// The colossus of the earth: hunched and vast, a back of boulders with
// grass on it, a small head sunk between its shoulders, long arms hanging
// down to knuckles resting on the ground, short thick legs.
void EarthColossus(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb earth = Mix(Hsl(30, 0.3f, 0.38f), k.pal.body, 0.2f), dark = Lighten(earth, -0.28f);
    const Rgb grass = Hsl(100, 0.45f, 0.35f);
    for (int side = -1; side <= 1; side += 2)  // short legs
        Limb(k.L, cx + side * H * 0.12f, k.base - H * 0.3f, cx + side * H * 0.14f, k.base - H * 0.03f, H * 0.09f, H * 0.09f, dark);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, cx + side * H * 0.15f, k.base - H * 0.03f, H * 0.1f, H * 0.04f, dark);
    const float shY = k.base - H * 0.62f;
    Ball(k.L, cx, k.base - H * 0.4f, H * 0.2f, H * 0.18f, earth);  // the belly of packed earth
    Ball(k.L, cx, shY, H * 0.4f, H * 0.17f, earth);                  // the great hunched back
    for (int i = -2; i <= 2; ++i)  // its boulders
        Ball(k.L, cx + i * H * 0.15f, shY - H * 0.1f + std::abs(i) * H * 0.04f, H * 0.09f, H * 0.07f, Lighten(earth, 0.06f - std::abs(i) * 0.03f));
    for (int i = -3; i <= 3; ++i)  // grass on its back
        Shape(k.L, {cx + i * H * 0.1f - H * 0.02f, shY - H * 0.14f + std::abs(i) * H * 0.03f, cx + i * H * 0.1f, shY - H * 0.22f + std::abs(i) * H * 0.03f,
                    cx + i * H * 0.1f + H * 0.02f, shY - H * 0.14f + std::abs(i) * H * 0.03f},
              grass);
    for (int side = -1; side <= 1; side += 2) {  // long arms down to the knuckles
        Chain(k.L, {cx + side * H * 0.36f, shY, H * 0.1f, cx + side * H * 0.46f, k.base - H * 0.32f, H * 0.075f, cx + side * H * 0.46f,
                    k.base - H * 0.08f, H * 0.08f},
              Lighten(earth, -0.1f));
        Ball(k.L, cx + side * H * 0.46f, k.base - H * 0.07f, H * 0.1f, H * 0.07f, dark);  // the fist on the ground
    }
    hr = H * 0.08f;
    const float headY = shY + H * 0.02f;
    Ball(k.L, cx, headY, hr * 1.1f, hr, Lighten(earth, 0.05f));
    k.L.Line(cx - hr * 0.9f, headY - hr * 0.35f, cx + hr * 0.9f, headY - hr * 0.35f, hr * 0.3f, dark, 1);  // a heavy brow
    Eyes(k.L, cx, headY + hr * 0.05f, hr * 0.45f, hr * 0.18f, 2, k.pal.eye, 1);
    k.L.Line(cx - H * 0.05f, k.base - H * 0.45f, cx + H * 0.04f, k.base - H * 0.3f, H * 0.008f, Lighten(earth, -0.45f), 0.9f);  // a crack
    hy = headY - hr * 0.8f;
}

// A little cube seen from a corner, its near top corner at (x, y), of
// edge s: a lit top, a left face and a darker right face.
void LittleCube(Canvas& L, float x, float y, float s, Rgb stuff, float line) {
    const float dx = s * 0.87f, dy = s * 0.5f;
    Shape(L, {x, y, x + dx, y - dy, x, y - 2 * dy, x - dx, y - dy}, Lighten(stuff, 0.2f));
    Shape(L, {x - dx, y - dy, x, y, x, y + s, x - dx, y + s - dy}, stuff);
    Shape(L, {x, y, x + dx, y - dy, x + dx, y + s - dy, x, y + s}, Lighten(stuff, -0.2f));
    L.Line(x, y, x, y + s, line, Lighten(stuff, 0.4f), 0.8f);
}

// The ninefold cube: nine cubes hanging in the air in a diamond three by
// three, gaps of air between them, the eye in the middle one.
void NineCube(Ctx& k, float& hy, float& hr) {
    const float H = k.H, s = H * 0.15f, cy = k.base - H * 0.55f;
    const Rgb stuff = Mix(Hsl(220, 0.2f, 0.55f), k.pal.body, 0.5f);
    for (int d = -2; d <= 2; ++d)  // back to front
        for (int u = -1; u <= 1; ++u) {
            const int v = d - u;
            if (v < -1 || v > 1) continue;
            const float x = k.cx + float(u - v) * s * 1.4f, y = cy + float(d) * s * 1.05f - s * 0.2f;
            LittleCube(k.L, x, y, s, Lighten(stuff, 0.05f * d), H * 0.006f);
        }
    Eyes(k.L, k.cx, cy - s * 0.2f + s * 0.45f, 0, H * 0.03f, 1, k.pal.eye, 1);
    hr = H * 0.08f;
    hy = cy - s * 3.4f;
}

// A wandering lump of iron: a rough riveted lump on two short thick legs
// in mid stride, leaning forward as it goes, a stub of an arm swinging.
void WanderingIron(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.52f;
    const Rgb iron = Mix(Rgb{0.35f, 0.36f, 0.42f}, k.pal.body, 0.2f), dark = Lighten(iron, -0.3f);
    Chain(k.L, {cx - H * 0.1f, cy + H * 0.2f, H * 0.07f, cx - H * 0.22f, k.base - H * 0.12f, H * 0.06f, cx - H * 0.28f, k.base - H * 0.03f, H * 0.05f},
          dark);  // the leg behind, striding back
    Box(k.L, cx - H * 0.36f, k.base - H * 0.05f, cx - H * 0.2f, k.base, Lighten(dark, -0.1f));
    Chain(k.L, {cx + H * 0.1f, cy + H * 0.2f, H * 0.07f, cx + H * 0.18f, k.base - H * 0.14f, H * 0.065f, cx + H * 0.14f, k.base - H * 0.03f, H * 0.05f},
          Lighten(iron, -0.1f));  // the leg before
    Box(k.L, cx + H * 0.06f, k.base - H * 0.05f, cx + H * 0.26f, k.base, dark);
    std::vector<float> p;  // the lump, lumpy and leaning forward
    const int n = 10;
    for (int i = 0; i < n; ++i) {
        const float a = i * 2 * kPi / n, r = H * (0.26f + 0.05f * float((i * 7) % 3) / 2);
        p.insert(p.end(), {cx + H * 0.03f + std::cos(a) * r * 1.05f + (std::sin(a) < 0 ? -std::sin(a) * H * 0.06f : 0), cy + std::sin(a) * r * 0.85f});
    }
    Shape(k.L, p, iron);
    for (int i = 0; i < n; i += 2)  // facets
        k.L.FillPolygon({cx, cy - H * 0.05f, p[i * 2], p[i * 2 + 1], p[(i + 1) % n * 2], p[(i + 1) % n * 2 + 1]}, Lighten(iron, 0.15f), 0.5f);
    Limb(k.L, cx + H * 0.26f, cy, cx + H * 0.38f, cy + H * 0.12f, H * 0.05f, H * 0.045f, Lighten(iron, -0.05f));  // a stub of an arm
    Ball(k.L, cx + H * 0.39f, cy + H * 0.13f, H * 0.05f, H * 0.05f, dark);
    for (int i = 0; i < 5; ++i)  // rivets
        Ball(k.L, cx - H * 0.14f + i * H * 0.08f, cy + H * 0.1f - std::abs(i - 2) * H * 0.02f, H * 0.016f, H * 0.016f, Lighten(iron, 0.3f));
    Eyes(k.L, cx + H * 0.08f, cy - H * 0.06f, H * 0.1f, H * 0.032f, 2, k.pal.eye, 2);
    hr = H * 0.09f;
    hy = cy - H * 0.3f;
}

// The bell of heaven: a bronze bell hanging from a cloud, a great feathered
// wing spread on either side of it.
void HeavenBell(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bronze = Mix(Hsl(40, 0.55f, 0.5f), k.pal.body, 0.3f), white = Mix(Rgb{0.95f, 0.95f, 0.92f}, k.pal.body, 0.15f);
    const float top = k.base - H * 0.62f, mouth = k.base - H * 0.1f, w = H * 0.2f;
    for (int side = -1; side <= 1; side += 2) Wing(k.L, cx + side * w * 0.7f, top + H * 0.3f, H * 0.34f, float(side), white, false, -0.15f);
    for (int i = -2; i <= 2; ++i)  // the cloud it hangs from
        Ball(k.L, cx + i * H * 0.07f, top - H * 0.1f - (2 - std::abs(i)) * H * 0.02f, H * 0.07f, H * 0.05f, white);
    Limb(k.L, cx, top - H * 0.08f, cx, top, H * 0.035f, H * 0.035f, Lighten(bronze, -0.2f));  // the crown loop
    Shape(k.L, {cx - w * 1.1f, mouth, cx - w * 0.8f, mouth - H * 0.12f, cx - w * 0.65f, top + H * 0.2f, cx - w * 0.45f, top, cx + w * 0.45f, top,
                cx + w * 0.65f, top + H * 0.2f, cx + w * 0.8f, mouth - H * 0.12f, cx + w * 1.1f, mouth},
          bronze);
    Ball(k.L, cx - w * 0.2f, top + H * 0.22f, w * 0.3f, H * 0.15f, Lighten(bronze, 0.2f), 0.5f);
    k.L.Line(cx - w * 0.95f, mouth - H * 0.05f, cx + w * 0.95f, mouth - H * 0.05f, H * 0.02f, Lighten(bronze, -0.3f), 1);
    k.L.Ellipse(cx, mouth, w * 1.1f, H * 0.035f, Lighten(bronze, -0.45f), 1);
    Ball(k.L, cx, mouth + H * 0.04f, H * 0.045f, H * 0.045f, Lighten(bronze, -0.2f));  // the clapper
    hr = w * 0.5f;
    hy = top + H * 0.24f;
    Eyes(k.L, cx, hy, w * 0.6f, H * 0.03f, 2, k.pal.eye, 2);
    hy = top - H * 0.2f;
}

// A block of ice: a squat, flat-bottomed chunk with jagged spikes of ice
// broken up along its top, frost glinting on its faces.
void IceChunk(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.42f;
    const Rgb ice = Mix(Hsl(195, 0.55f, 0.78f), k.pal.body, 0.15f);
    const float spikes[][3] = {{-0.3f, 0.3f, 0.08f}, {-0.14f, 0.4f, 0.09f}, {0.02f, 0.5f, 0.09f}, {0.17f, 0.7f, 0.11f}, {0.32f, 0.45f, 0.09f}};
    for (const auto& sp : spikes) {  // the jagged spikes, behind the block's face
        const float x = cx + sp[0] * H;
        Shape(k.L, {x - sp[2] * H, top + H * 0.05f, x + sp[0] * H * 0.1f, top - sp[1] * H * 0.8f, x + sp[2] * H, top + H * 0.05f},
              Lighten(ice, 0.08f), 0.92f);
        k.L.Line(x - sp[2] * H * 0.3f, top, x + sp[0] * H * 0.08f, top - sp[1] * H * 0.65f, H * 0.008f, Rgb{1, 1, 1}, 0.7f);
    }
    Shape(k.L, {cx - H * 0.42f, k.base, cx - H * 0.4f, top + H * 0.02f, cx - H * 0.1f, top - H * 0.02f, cx + H * 0.2f, top + H * 0.01f,
                cx + H * 0.42f, top - H * 0.01f, cx + H * 0.44f, k.base},
          ice, 0.9f);
    Shape(k.L, {cx - H * 0.4f, top + H * 0.02f, cx - H * 0.1f, top - H * 0.02f, cx - H * 0.02f, k.base, cx - H * 0.42f, k.base},
          Lighten(ice, 0.12f), 0.5f);  // a lit face
    for (int i = 0; i < 4; ++i) {  // glints of frost
        const float x = cx + (i - 1.5f) * H * 0.2f, y = k.base - H * (0.12f + 0.08f * (i % 2));
        k.L.Line(x - H * 0.03f, y, x + H * 0.03f, y, H * 0.006f, Rgb{1, 1, 1}, 0.9f);
        k.L.Line(x, y - H * 0.03f, x, y + H * 0.03f, H * 0.006f, Rgb{1, 1, 1}, 0.9f);
    }
    Eyes(k.L, cx, k.base - H * 0.24f, H * 0.14f, H * 0.035f, 2, Hsl(210, 0.9f, 0.4f), 1);
    hr = H * 0.08f;
    hy = top - H * 0.5f;
}

// A dragon statue of crystal scales: a dragon sitting up on its haunches
// on a square plinth, wings half spread from its back, its neck rising in
// a curve to a head turned forward, its tail hanging down the plinth's
// face, the crystal scales cut in facets.
void DragonStatue(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb crystal = Mix(Hsl(185, 0.35f, 0.62f), k.pal.body, 0.3f), dark = Lighten(crystal, -0.3f);
    const Rgb stone = Mix(Hsl(35, 0.08f, 0.5f), k.pal.body, 0.2f);
    const float top = Pedestal(k, H * 0.36f, H * 0.2f, stone);
    Chain(k.L, {cx + H * 0.12f, top - H * 0.04f, H * 0.05f, cx + H * 0.2f, top + H * 0.08f, H * 0.04f, cx + H * 0.14f, top + H * 0.18f,
                H * 0.03f},
          dark);  // the tail down the plinth
    for (int side = -1; side <= 1; side += 2)  // the wings folded up its back
        Shape(k.L, {cx + side * H * 0.08f, top - H * 0.14f, cx + side * H * 0.3f, top - H * 0.2f, cx + side * H * 0.38f, top - H * 0.52f,
                    cx + side * H * 0.2f, top - H * 0.44f, cx + side * H * 0.05f, top - H * 0.36f},
              Lighten(crystal, -0.12f));
    Ball(k.L, cx, top - H * 0.12f, H * 0.17f, H * 0.12f, crystal);  // the haunches
    Shape(k.L, {cx - H * 0.1f, top - H * 0.12f, cx + H * 0.1f, top - H * 0.12f, cx + H * 0.06f, top - H * 0.38f, cx - H * 0.06f, top - H * 0.38f},
          crystal);  // the chest, upright
    for (int side = -1; side <= 1; side += 2)  // forelegs straight down before it
        Limb(k.L, cx + side * H * 0.06f, top - H * 0.3f, cx + side * H * 0.07f, top, H * 0.035f, H * 0.03f, Lighten(crystal, 0.06f));
    Chain(k.L, {cx, top - H * 0.36f, H * 0.05f, cx - H * 0.06f, top - H * 0.48f, H * 0.042f, cx - H * 0.02f, top - H * 0.58f, H * 0.04f},
          crystal);  // the neck's curve
    hr = H * 0.07f;
    const float headY = top - H * 0.62f;
    Ball(k.L, cx, headY, hr * 1.1f, hr * 0.9f, crystal);
    Shape(k.L, {cx - hr * 0.6f, headY + hr * 0.2f, cx + hr * 0.6f, headY + hr * 0.2f, cx + hr * 0.4f, headY + hr * 1.2f, cx - hr * 0.4f,
                headY + hr * 1.2f},
          Lighten(crystal, -0.05f));  // the snout
    Horns(k.L, cx, headY - hr * 0.5f, hr * 0.5f, hr * 1.0f, hr * 0.18f, Lighten(crystal, 0.2f), 0);
    StoneEyes(k, cx, headY, hr * 1.2f);
    for (int i = 0; i < 5; ++i)  // facets of its crystal scales
        k.L.Line(cx - H * 0.08f + i * H * 0.04f, top - H * 0.34f, cx - H * 0.1f + i * H * 0.05f, top - H * 0.14f, H * 0.006f,
                 Lighten(crystal, 0.3f), 0.7f);
    hy = headY - hr * 0.6f;
}

// One great wing of a statue god, a left or a right one: carved in stone
// on the broken stump of its shoulder, the wing's bone rising out and up,
// long flight feathers hanging from it apart like the teeth of a comb, an
// eye at its root.
void StatueWing(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, side = k.marked(MARK_RIGHT) ? 1.f : -1.f;
    const float x = k.cx - side * H * 0.28f, y = k.base - H * 0.3f;
    const Rgb stone = Mix(Hsl(40, 0.1f, 0.62f), k.pal.body, 0.45f), dark = Lighten(stone, -0.3f);
    Shape(k.L, {x - H * 0.14f, k.base, x - H * 0.12f, y + H * 0.04f, x + H * 0.1f, y - H * 0.02f, x + H * 0.15f, k.base}, dark);  // the stump
    const float ex = x + side * H * 0.52f, ey = y - H * 0.58f;  // the wing's bone to its wrist
    Chain(k.L, {x, y, H * 0.07f, x + side * H * 0.26f, y - H * 0.4f, H * 0.055f, ex, ey, H * 0.04f}, stone);
    for (int i = 0; i < 6; ++i) {  // the flight feathers hanging from it, apart
        const float t = 0.25f + 0.15f * i;
        const float bx = x + (ex - x) * t, by = y + (ey - y) * t + H * 0.02f;
        const float len = H * (0.28f + 0.05f * i), lean = side * H * (0.06f + 0.045f * i);
        Shape(k.L, {bx - H * 0.05f, by, bx + H * 0.05f, by, bx + lean + H * 0.03f, by + len, bx + lean, by + len + H * 0.05f,
                    bx + lean - H * 0.03f, by + len},
              Lighten(stone, -0.06f * (i % 2)));
        k.L.Line(bx, by, bx + lean, by + len, H * 0.006f, dark, 0.7f);
    }
    hr = H * 0.07f;
    hx = x;
    Ball(k.L, x, y, hr * 1.3f, hr * 1.3f, Lighten(stone, -0.1f));
    Eyes(k.L, x, y, 0, hr * 0.6f, 1, k.pal.eye, 1);
    hy = y - hr * 1.5f;
}

// An oni of rock: a hunched body of stacked boulders, one great boulder
// for a back with the horned head jutting from its front, one arm raised
// with a rock for a fist and the other hanging to the ground, bowed legs.
void RockOni(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb rock = Mix(Hsl(30, 0.12f, 0.45f), k.pal.body, 0.3f), dark = Lighten(rock, -0.3f);
    for (int side = -1; side <= 1; side += 2)  // bowed legs
        Chain(k.L, {cx + side * H * 0.1f, k.base - H * 0.32f, H * 0.08f, cx + side * H * 0.2f, k.base - H * 0.16f, H * 0.07f,
                    cx + side * H * 0.16f, k.base - H * 0.04f, H * 0.07f},
              dark);
    Ball(k.L, cx, k.base - H * 0.42f, H * 0.24f, H * 0.16f, Lighten(rock, -0.06f));  // the hips of boulders
    Ball(k.L, cx - H * 0.04f, k.base - H * 0.62f, H * 0.3f, H * 0.2f, rock);     // the great boulder of its back
    // One arm raised, a rock for its fist; the other hanging to the ground.
    Chain(k.L, {cx + H * 0.22f, k.base - H * 0.7f, H * 0.08f, cx + H * 0.36f, k.base - H * 0.8f, H * 0.07f, cx + H * 0.38f, k.base - H * 0.95f,
                H * 0.065f},
          Lighten(rock, 0.04f));
    Ball(k.L, cx + H * 0.38f, k.base - H * 0.99f, H * 0.1f, H * 0.09f, dark);
    Chain(k.L, {cx - H * 0.28f, k.base - H * 0.62f, H * 0.08f, cx - H * 0.38f, k.base - H * 0.34f, H * 0.07f, cx - H * 0.36f, k.base - H * 0.1f,
                H * 0.065f},
          Lighten(rock, -0.04f));
    Ball(k.L, cx - H * 0.36f, k.base - H * 0.07f, H * 0.09f, H * 0.07f, dark);
    for (int i = 0; i < 3; ++i)  // cracks between its stones
        k.L.Line(cx - H * 0.2f + i * H * 0.14f, k.base - H * 0.7f, cx - H * 0.16f + i * H * 0.12f, k.base - H * 0.5f, H * 0.008f,
                 Lighten(rock, -0.45f), 0.9f);
    hr = H * 0.12f;
    const float headY = k.base - H * 0.6f;
    Ball(k.L, cx, headY, hr * 1.25f, hr * 1.1f, dark);  // the hollow its head juts from
    Ball(k.L, cx, headY + hr * 0.1f, hr * 1.1f, hr, Lighten(rock, 0.15f));
    Horns(k.L, cx, headY - hr * 0.6f, hr * 0.6f, hr * 1.4f, hr * 0.25f, Lighten(rock, 0.3f), 1);
    Eyes(k.L, cx, headY - hr * 0.1f, hr * 0.5f, hr * 0.2f, 2, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)  // tusks
        Shape(k.L, {cx + side * hr * 0.45f, headY + hr * 0.4f, cx + side * hr * 0.35f, headY + hr * 0.05f, cx + side * hr * 0.25f, headY + hr * 0.4f},
              kTooth);
    NoteFeature(k.L, cx, headY + hr * 0.225f, hr * 0.45f, hr * 0.175f);  // (its mouth, the tusks)
    hy = headY - hr * 0.9f;
}

// The stone guardian dog: sitting up on its plinth, seen from the front and
// a little aside, its mane in curls, its mouth open, a ball under one paw,
// its tail a flame of curls behind.
void DrawStoneHound(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.18f;
    const Rgb stone = Mix(k.pal.body, Rgb{0.58f, 0.58f, 0.6f}, 0.7f), dark = Lighten(stone, -0.25f);
    Slab(k.L, cx - H * 0.34f, top, cx + H * 0.34f, k.base, Lighten(stone, -0.1f));
    Slab(k.L, cx - H * 0.38f, top - H * 0.03f, cx + H * 0.38f, top + H * 0.01f, stone);
    for (int i = 0; i < 4; ++i)  // the tail's curls
        Ball(k.L, cx + H * (0.2f + i * 0.03f), top - H * (0.2f + i * 0.1f), H * 0.06f, H * 0.05f, dark);
    Ball(k.L, cx + H * 0.08f, top - H * 0.12f, H * 0.2f, H * 0.13f, stone);  // the haunch
    Limb(k.L, cx - H * 0.04f, top - H * 0.1f, cx - H * 0.02f, top - H * 0.46f, H * 0.14f, H * 0.12f, stone);  // the chest
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.08f - H * 0.04f, top - H * 0.35f, cx + side * H * 0.08f - H * 0.04f, top - H * 0.02f,
             H * 0.045f, H * 0.04f, Lighten(stone, side < 0 ? 0.05f : -0.05f));
    Ball(k.L, cx - H * 0.2f, top - H * 0.07f, H * 0.07f, H * 0.07f, Lighten(stone, 0.1f));  // the ball under its paw
    const float hy0 = top - H * 0.6f;
    for (int i = 0; i < 9; ++i) {  // the mane
        const float a = kPi * (0.1f + i * 0.1f);
        Ball(k.L, cx - H * 0.03f + std::cos(a) * H * 0.17f, hy0 + H * 0.04f - std::sin(a) * H * 0.12f + H * 0.05f, H * 0.06f,
             H * 0.06f, dark);
    }
    Ball(k.L, cx - H * 0.03f, hy0, H * 0.15f, H * 0.12f, stone);
    Ball(k.L, cx - H * 0.04f, hy0 + H * 0.05f, H * 0.1f, H * 0.06f, Lighten(stone, 0.08f));
    k.L.Ellipse(cx - H * 0.04f, hy0 + H * 0.07f, H * 0.07f, H * 0.025f, kInk, 1);  // its open mouth
    NoteFeature(k.L, cx - H * 0.04f, hy0 + H * 0.07f, H * 0.07f, H * 0.025f);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx - H * 0.04f + side * H * 0.05f, hy0 + H * 0.05f, cx - H * 0.04f + side * H * 0.035f, hy0 + H * 0.05f,
                    cx - H * 0.04f + side * H * 0.043f, hy0 + H * 0.09f},
              kTooth);
    Eyes(k.L, cx - H * 0.03f, hy0 - H * 0.04f, H * 0.12f, H * 0.026f, 2, k.pal.eye, 0);
    hx = cx - H * 0.03f, hy = hy0, hr = H * 0.12f;
}

// The tower of prayer: a tower of four tiers, each with its roof's eaves
// curving out wider than the one above, a spire of rings on top, a bell
// under the lowest eaves and an eye in its door.
void DrawPrayerTower(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb wall = k.pal.body, roof = Mix(k.pal.accent, Rgb{0.2f, 0.22f, 0.26f}, 0.5f), stone = Rgb{0.55f, 0.54f, 0.52f};
    for (int i = 0; i < 3; ++i)  // the stepped stone platform it stands on
        Slab(k.L, cx - H * (0.44f - i * 0.07f), k.base - H * (0.04f + i * 0.04f), cx + H * (0.44f - i * 0.07f),
             k.base - H * i * 0.04f, Lighten(stone, -0.05f * i));
    float y = k.base - H * 0.12f;
    for (int i = 0; i < 4; ++i) {
        const float w = H * (0.13f - i * 0.012f), h = H * (0.15f - i * 0.01f), ew = w + H * (0.16f - i * 0.01f);
        Slab(k.L, cx - w, y - h, cx + w, y, i % 2 ? Lighten(wall, 0.08f) : wall);
        y -= h;
        Shape(k.L, {cx - ew, y + H * 0.015f, cx - ew + H * 0.04f, y - H * 0.01f, cx - w * 0.6f, y - H * 0.05f, cx + w * 0.6f,
                    y - H * 0.05f, cx + ew - H * 0.04f, y - H * 0.01f, cx + ew, y + H * 0.015f},
              roof);
        y -= H * 0.04f;
    }
    for (int i = 0; i < 5; ++i) Ball(k.L, cx, y - H * (0.02f + i * 0.035f), H * (0.035f - i * 0.004f), H * 0.013f, kGold);
    Limb(k.L, cx, y - H * 0.18f, cx, y - H * 0.24f, H * 0.01f, H * 0.003f, kGold);
    const float door = k.base - H * 0.12f;
    Shape(k.L, {cx - H * 0.05f, door, cx - H * 0.05f, door - H * 0.08f, cx, door - H * 0.11f, cx + H * 0.05f, door - H * 0.08f,
                cx + H * 0.05f, door},
          kInk);
    Eyes(k.L, cx, door - H * 0.06f, 0, H * 0.02f, 1, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)
        Ball(k.L, cx + side * H * 0.25f, door - H * 0.1f, H * 0.025f, H * 0.03f, kGold);  // bells under the eaves
    hx = cx, hy = y - H * 0.06f, hr = H * 0.05f;
}

// The demon god's guardian stone: a tall rock and a lesser one beside it
// standing in the ground, bound together by a thick rope hung with zigzag
// papers, a fierce face carved in the tall one glowing.
void DrawDemonStone(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx - H * 0.1f;
    const Rgb rock = Mix(k.pal.body, Rgb{0.48f, 0.47f, 0.5f}, 0.6f), rope = Hsl(40, 0.45f, 0.62f), paper = Rgb{0.95f, 0.94f, 0.9f};
    const float sx = cx + H * 0.36f;  // the lesser stone
    Shape(k.L, {sx - H * 0.14f, k.base, sx - H * 0.16f, k.base - H * 0.2f, sx - H * 0.06f, k.base - H * 0.36f, sx + H * 0.08f,
                k.base - H * 0.34f, sx + H * 0.16f, k.base - H * 0.18f, sx + H * 0.14f, k.base},
          Lighten(rock, -0.08f));
    Shape(k.L, {cx - H * 0.2f, k.base, cx - H * 0.24f, k.base - H * 0.3f, cx - H * 0.18f, k.base - H * 0.62f, cx - H * 0.04f,
                k.base - H * 0.86f, cx + H * 0.1f, k.base - H * 0.8f, cx + H * 0.2f, k.base - H * 0.5f, cx + H * 0.22f, k.base},
          rock);
    Ball(k.L, cx - H * 0.06f, k.base - H * 0.64f, H * 0.08f, H * 0.12f, Lighten(rock, 0.1f), 0.5f);
    const float ry = k.base - H * 0.3f;  // the rope between them, sagging, and its papers
    Chain(k.L, {cx - H * 0.23f, ry, H * 0.03f, cx + H * 0.1f, ry + H * 0.02f, H * 0.03f, sx, ry + H * 0.08f, H * 0.028f,
                sx + H * 0.15f, ry + H * 0.1f, H * 0.025f},
          rope);
    for (int i = 0; i < 4; ++i) {
        const float x = cx - H * 0.14f + i * H * 0.15f, y = ry + H * (0.02f + 0.02f * i);
        Shape(k.L, {x - H * 0.02f, y, x + H * 0.02f, y, x + H * 0.02f, y + H * 0.05f, x - H * 0.01f, y + H * 0.05f, x - H * 0.01f,
                    y + H * 0.09f, x + H * 0.02f, y + H * 0.09f, x + H * 0.02f, y + H * 0.13f, x - H * 0.02f, y + H * 0.13f},
              paper);
    }
    const float fy = k.base - H * 0.56f;
    Eyes(k.L, cx - H * 0.02f, fy, H * 0.14f, H * 0.028f, 2, k.pal.eye, 2);
    k.L.Line(cx - H * 0.09f, fy + H * 0.1f, cx + H * 0.05f, fy + H * 0.1f, std::max(1.f, H * 0.012f), k.pal.eye, 0.9f);  // its mouth
    NoteFeature(k.L, cx - H * 0.02f, fy + H * 0.1f, H * 0.07f, std::max(1.f, H * 0.012f));
    hx = cx - H * 0.02f, hy = fy - H * 0.12f, hr = H * 0.1f;
}

}  // namespace

// The guardian of crystal as an enemy: its kaleidoscope of shards held up
// over a cluster of crystal spires fanning out from the ground, a stem of
// crystal between them.
void DrawKaleidoscopeOnCluster(Ctx& k, float& hy, float& hr) {
    const float H = k.H, R = H * 0.3f, cy = k.base - H * 0.64f;
    const Rgb glass = Mix(Hsl(290, 0.45f, 0.55f), k.pal.body, 0.45f);
    for (int i = -3; i <= 3; ++i) {  // the spires, the outer ones leaning furthest
        const float a = -kPi / 2 + i * 0.3f, len = H * (0.36f - std::abs(i) * 0.04f), w = H * 0.06f;
        const float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
        const float bx = k.cx + i * H * 0.04f, by = k.base;
        Shape(k.L, {bx + vx * w, by + vy * w, bx + ux * len * 0.8f + vx * w, by + uy * len * 0.8f + vy * w, bx + ux * len, by + uy * len,
                    bx + ux * len * 0.8f - vx * w, by + uy * len * 0.8f - vy * w, bx - vx * w, by - vy * w},
              Lighten(glass, (i % 2) * 0.12f - 0.06f));
        k.L.Line(bx + ux * len * 0.15f, by + uy * len * 0.15f, bx + ux * len * 0.8f, by + uy * len * 0.8f, H * 0.008f, Rgb{1, 1, 1}, 0.5f);
    }
    Limb(k.L, k.cx, k.base - H * 0.2f, k.cx, cy, H * 0.07f, H * 0.05f, Lighten(glass, 0.1f));  // the stem
    DrawKaleidoscope(k.L, k.cx, cy, R, k.rng, k.pal.body, 0.45f);
    hy = cy;
    hr = R * 0.3f;
}

void DrawStatueOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case STATUE_WING: StatueWing(k, hx, hy, hr); break;
    case MOSS_STATUE: MossStatue(k, hx, hy, hr); break;
    case CRIMSON_IDOL: CrimsonIdol(k, hy, hr); break;
    case IRON_ONI_IDOL: IronOniIdol(k, hy, hr); break;
    case LIGHT_STATUE: LightStatueOf(k, hy, hr); break;
    case BALANCE_STATUE: BalanceStatue(k, hy, hr); break;
    case INNER_ONI_GOD: InnerOniGodStatue(k, hy, hr); break;
    case GOLDEN_GUARDIAN: GoldenGuardian(k, hy, hr); break;
    case NINE_CUBE: NineCube(k, hy, hr); break;
    case WANDERING_IRON: WanderingIron(k, hy, hr); break;
    case HEAVEN_BELL: HeavenBell(k, hy, hr); break;
    case ICE_CHUNK: IceChunk(k, hy, hr); break;
    case DRAGON_STATUE: DragonStatue(k, hy, hr); break;
    case ROCK_ONI: RockOni(k, hy, hr); break;
    case STONE_HOUND: DrawStoneHound(k, hx, hy, hr); break;
    case PRAYER_TOWER: DrawPrayerTower(k, hx, hy, hr); break;
    case DEMON_STONE: DrawDemonStone(k, hx, hy, hr); break;
    default: EarthColossus(k, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
