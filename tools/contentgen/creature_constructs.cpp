// The figures in human shape made of a stuff rather than born: a giant god
// of ruin, a man of stacked rocks, a clockwork soldier, a soldier of black
// glass, the fire sentry and the frozen warden, a colossus of molten iron, a
// giant of the mire; and a clockwork doll rebuilt on spider legs with a saw
// and a drill for arms (DrawRebuiltDoll). Each draws into the layer a figure standing on
// y = base, centred on cx, of height about H, and gives the centre and
// radius of its head.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creature_people.h"

namespace contentgen {
namespace creatures {

// A giant god of ruin: hunched, its shoulders great crags above its sunken
// head, arms hanging to the ground, short thick legs, glowing cracks and a
// crown of broken spires on its back.
void Colossus(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.3f, shY = k.base - H * 0.68f, hipY = k.base - H * 0.26f;
    const Rgb stone = Mix(Hsl(30, 0.1f, 0.4f), k.pal.body, 0.35f), glow = Mix(k.pal.eye, Hsl(20, 0.9f, 0.6f), 0.5f);
    for (int i = -2; i <= 2; ++i)  // the broken spires on its back
        Shape(k.L, {k.cx + i * sw * 0.35f - sw * 0.12f, shY, k.cx + i * sw * 0.38f + sw * 0.04f * i, shY - H * (0.3f - 0.06f * std::abs(i)),
                    k.cx + i * sw * 0.35f + sw * 0.12f, shY},
              Lighten(stone, -0.2f));
    Legs(k, hipY, sw, 0.55f, sw * 0.3f, Lighten(stone, -0.2f));
    Shape(k.L, {k.cx - sw * 1.1f, shY - H * 0.04f, k.cx + sw * 1.1f, shY - H * 0.04f, k.cx + sw * 0.75f, hipY + H * 0.04f,
                k.cx - sw * 0.75f, hipY + H * 0.04f},
          stone);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = k.cx + side * sw * 1.05f;
        Limb(k.L, sx, shY, sx + side * sw * 0.35f, k.base - H * 0.2f, sw * 0.32f, sw * 0.26f, Lighten(stone, -0.05f));
        Ball(k.L, sx + side * sw * 0.38f, k.base - H * 0.1f, sw * 0.36f, sw * 0.3f, Lighten(stone, -0.1f));  // the hands on the ground
        Ball(k.L, sx, shY - H * 0.04f, sw * 0.55f, sw * 0.45f, Lighten(stone, 0.08f));  // the crag of a shoulder
    }
    for (int i = 0; i < 5; ++i) {  // the glowing cracks
        const float x = k.cx + sw * (-0.6f + 0.3f * i), y = shY + H * (0.08f + 0.05f * (i % 3));
        k.L.Line(x, y, x + sw * 0.15f, y + H * 0.1f, std::max(1.0f, sw * 0.05f), Mix(Hsl(20, 0.9f, 0.6f), kGold, 0.3f), 1);
    }
    hr = H * 0.08f;
    hy = shY + hr * 0.1f;  // sunk between the shoulders
    Ball(k.L, k.cx, hy, hr * 1.1f, hr, Lighten(stone, 0.05f));
    Eyes(k.L, k.cx, hy, 0, hr * 0.35f, 1, glow, 1);
}

// A man of rocks: boulders heaped for a body, a boulder for a head, chains
// of round stones for arms, stubby legs; moss on it when the name says so.
void RockMan(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb rock = Mix(Hsl(35, 0.12f, 0.48f), k.pal.body, 0.25f);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * H * 0.13f, k.base - H * 0.08f, H * 0.11f, H * 0.09f, Lighten(rock, -0.2f));
    Ball(k.L, k.cx, k.base - H * 0.32f, H * 0.26f, H * 0.2f, rock);
    Ball(k.L, k.cx + H * 0.02f, k.base - H * 0.52f, H * 0.22f, H * 0.15f, Lighten(rock, 0.06f));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {  // the arms, rock by rock, down to a great boulder of a fist
            const float t = i / 3.f, r = H * (0.08f + 0.04f * t);
            Ball(k.L, k.cx + side * H * (0.28f + 0.1f * t), k.base - H * (0.56f - 0.32f * t), r, r * 0.9f, Lighten(rock, -0.05f * i));
        }
    hr = H * 0.11f;
    hy = k.base - H * 0.72f;
    Ball(k.L, k.cx, hy, hr * 1.1f, hr, Lighten(rock, 0.1f));
    k.L.Line(k.cx - hr * 0.7f, hy - hr * 0.05f, k.cx + hr * 0.7f, hy - hr * 0.05f, hr * 0.3f, kInk, 1);
    Eyes(k.L, k.cx, hy - hr * 0.05f, hr * 0.7f, hr * 0.14f, 2, k.pal.eye, 1);
    for (int i = 0; i < 5; ++i)  // cracks
        k.L.Line(k.cx - H * 0.15f + i * H * 0.08f, k.base - H * 0.4f, k.cx - H * 0.12f + i * H * 0.07f, k.base - H * 0.3f,
                 std::max(1.0f, H * 0.006f), Lighten(rock, -0.45f), 0.8f);
    if (k.marked(MARK_MOSS))
        for (int i = 0; i < 9; ++i) {
            const float x = k.cx + H * (-0.3f + 0.075f * i), y = k.base - H * (0.58f + 0.04f * std::sin(i * 1.7f));
            const Rgb moss = Hsl(95 + 8 * float(i % 3), 0.5f, 0.3f + 0.03f * float(i % 4));
            Ball(k.L, x, y, H * 0.06f, H * 0.035f, moss, 0.95f);
            Limb(k.L, x, y, x, y + H * 0.07f, H * 0.012f, H * 0.004f, moss, 0.9f);
        }
}

// A clockwork soldier: a narrow waist under a round barrel of a chest, ball
// joints, a great cog on its back, a dome helm with one eye, a blade of an
// arm and a piston for the other.
void ClockSoldier(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.13f, shY = k.base - H * 0.68f, hipY = k.base - H * 0.4f;
    const Rgb metal = Mix(Hsl(45, 0.6f, 0.5f), k.pal.body, 0.4f), dark = Lighten(metal, -0.4f);
    const float gy = shY + H * 0.02f, gr = H * 0.26f;  // the cog on its back
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * kPi / 12;
        k.L.Line(k.cx + std::cos(a) * gr * 0.8f, gy + std::sin(a) * gr * 0.8f, k.cx + std::cos(a) * gr, gy + std::sin(a) * gr, gr * 0.16f,
                 dark, 1);
    }
    Halo(k, k.cx, gy, gr * 0.8f, dark, gr * 0.14f);
    for (int side = -1; side <= 1; side += 2) {
        const float kx = k.cx + side * sw * 0.9f, ky = k.base - H * 0.2f;
        Limb(k.L, k.cx + side * sw * 0.4f, hipY, kx, ky, sw * 0.16f, sw * 0.16f, dark);
        Limb(k.L, kx, ky, k.cx + side * sw * 0.6f, k.base - H * 0.02f, sw * 0.16f, sw * 0.2f, dark);
        Ball(k.L, kx, ky, sw * 0.26f, sw * 0.26f, metal);
    }
    Shape(k.L, {k.cx - sw * 0.3f, hipY - H * 0.08f, k.cx + sw * 0.3f, hipY - H * 0.08f, k.cx + sw * 0.5f, hipY, k.cx - sw * 0.5f, hipY}, dark);
    Ball(k.L, k.cx, shY + H * 0.1f, sw * 1.0f, H * 0.13f, metal);
    Ball(k.L, k.cx, shY + H * 0.1f, sw * 0.3f, sw * 0.3f, k.stone());  // the glowing stone of its core
    // The right arm ends in a blade held forward, the left in a piston down.
    const float ex = k.cx + sw * 1.5f, ey = shY + H * 0.12f;
    Ball(k.L, k.cx + sw * 1.05f, shY + H * 0.02f, sw * 0.35f, sw * 0.35f, metal);
    Limb(k.L, k.cx + sw * 1.05f, shY + H * 0.02f, ex, ey, sw * 0.16f, sw * 0.16f, dark);
    Shape(k.L, {ex - sw * 0.1f, ey, ex + sw * 2.2f, ey - H * 0.16f, ex + sw * 0.2f, ey + sw * 0.25f}, kBlade);
    Ball(k.L, k.cx - sw * 1.05f, shY + H * 0.02f, sw * 0.35f, sw * 0.35f, metal);
    Limb(k.L, k.cx - sw * 1.05f, shY + H * 0.02f, k.cx - sw * 1.3f, hipY + H * 0.02f, sw * 0.2f, sw * 0.2f, dark);
    Ball(k.L, k.cx - sw * 1.3f, hipY + H * 0.03f, sw * 0.3f, sw * 0.22f, metal);
    hr = H * 0.08f;
    hy = shY - hr * 0.8f;
    Ball(k.L, k.cx, hy, hr, hr, metal);
    k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.35f, hr * 0.35f, kInk, 1);
    k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.22f, hr * 0.22f, k.pal.eye, 1);  // its one eye
    NoteFeature(k.L, k.cx, hy + hr * 0.1f, hr * 0.35f, hr * 0.35f);
    Limb(k.L, k.cx, hy - hr * 0.9f, k.cx, hy - hr * 1.6f, hr * 0.15f, hr * 0.1f, dark);
    Ball(k.L, k.cx, hy - hr * 1.7f, hr * 0.2f, hr * 0.2f, k.stone());  // and a lamp of it on its helm
}

// A soldier of black glass: every part a cut shard (a pointed helm, plates
// of the shoulders, a faceted chest), a spear of glass held slanting.
void Obsidian(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.15f, shY = k.base - H * 0.68f, hipY = k.base - H * 0.38f;
    const Rgb glass = Mix(Rgb{0.1f, 0.08f, 0.14f}, k.pal.body, 0.15f), shine = Mix(Rgb{0.75f, 0.7f, 0.95f}, k.light(), 0.3f);
    // The spear slanting across from the lower left to the upper right.
    k.L.Line(k.cx - sw * 1.6f, k.base - H * 0.08f, k.cx + sw * 2.3f, shY - H * 0.26f, sw * 0.12f, glass, 1);
    Shape(k.L, {k.cx + sw * 2.1f, shY - H * 0.2f, k.cx + sw * 2.9f, shY - H * 0.44f, k.cx + sw * 2.5f, shY - H * 0.18f}, shine);
    for (int side = -1; side <= 1; side += 2) {  // legs of shards
        const float fx = k.cx + side * sw * 0.9f;
        Shape(k.L, {k.cx + side * sw * 0.15f, hipY, k.cx + side * sw * 0.85f, hipY, fx + side * sw * 0.2f, k.base, fx - side * sw * 0.25f,
                    k.base, k.cx + side * sw * 0.3f, hipY + H * 0.15f},
              Lighten(glass, 0.05f));
    }
    Shape(k.L, {k.cx - sw * 1.1f, shY, k.cx + sw * 1.1f, shY, k.cx + sw * 0.5f, hipY + H * 0.04f, k.cx, hipY + H * 0.1f,
                k.cx - sw * 0.5f, hipY + H * 0.04f},
          glass);
    k.L.Line(k.cx - sw * 0.9f, shY + H * 0.02f, k.cx, hipY + H * 0.06f, std::max(1.0f, sw * 0.06f), shine, 0.8f);  // facets
    k.L.Line(k.cx + sw * 0.9f, shY + H * 0.02f, k.cx, hipY + H * 0.06f, std::max(1.0f, sw * 0.06f), shine, 0.8f);
    for (int side = -1; side <= 1; side += 2) {
        const float hx = side > 0 ? k.cx + sw * 1.2f : k.cx - sw * 0.9f, hyy = side > 0 ? shY + H * 0.04f : hipY + H * 0.04f;
        Limb(k.L, k.cx + side * sw * 1.0f, shY + H * 0.04f, hx, hyy, sw * 0.22f, sw * 0.18f, Lighten(glass, 0.08f));
        Shape(k.L, {k.cx + side * sw * 0.6f, shY - H * 0.02f, k.cx + side * sw * 1.9f, shY - H * 0.08f, k.cx + side * sw * 1.5f,
                    shY + H * 0.1f},
              Lighten(glass, 0.12f));  // the shoulder shard
    }
    hr = H * 0.08f;
    hy = shY - hr * 0.9f;
    Shape(k.L, {k.cx - hr, hy + hr * 0.9f, k.cx - hr * 0.9f, hy - hr * 0.4f, k.cx, hy - hr * 2.4f, k.cx + hr * 0.9f, hy - hr * 0.4f,
                k.cx + hr, hy + hr * 0.9f},
          Lighten(glass, 0.06f));
    k.L.Line(k.cx, hy - hr * 2.2f, k.cx, hy + hr * 0.6f, std::max(1.0f, hr * 0.1f), shine, 0.7f);
    Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.14f, 2, k.pal.eye, 2);
}

// The fire sentry: a pillar of a stone body on thick legs, a brazier for a
// head and flames in it, a spear planted and a round shield.
void FireSentry(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.16f, shY = k.base - H * 0.6f, hipY = k.base - H * 0.3f;
    const Rgb stone = Mix(Hsl(20, 0.2f, 0.4f), k.pal.body, 0.3f);
    const float sx = k.cx + sw * 1.7f;
    k.L.Line(sx, k.base - H * 0.02f, sx, shY - H * 0.28f, sw * 0.12f, kWood, 1);
    Shape(k.L, {sx - sw * 0.2f, shY - H * 0.26f, sx, shY - H * 0.4f, sx + sw * 0.2f, shY - H * 0.26f}, kBlade);
    Legs(k, hipY, sw, 0.6f, sw * 0.34f, Lighten(stone, -0.2f));
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw, hipY + H * 0.04f, k.cx - sw, hipY + H * 0.04f}, stone);
    Arm(k, k.cx + sw * 1.0f, shY + H * 0.04f, sx, shY + H * 0.14f, sw * 0.26f, stone, Lighten(stone, 0.1f));
    Arm(k, k.cx - sw * 1.0f, shY + H * 0.04f, k.cx - sw * 1.5f, shY + H * 0.2f, sw * 0.26f, stone, stone);
    Ball(k.L, k.cx - sw * 1.6f, shY + H * 0.2f, sw * 0.8f, sw * 0.8f, Lighten(k.pal.accent, -0.2f));  // the shield
    k.L.Ellipse(k.cx - sw * 1.6f, shY + H * 0.2f, sw * 0.25f, sw * 0.25f, kGold, 1);
    // The brazier and its flames.
    hr = H * 0.09f;
    hy = shY - hr * 1.6f;
    Shape(k.L, {k.cx - hr * 1.3f, shY - hr * 1.2f, k.cx + hr * 1.3f, shY - hr * 1.2f, k.cx + hr * 0.7f, shY, k.cx - hr * 0.7f, shY},
          Lighten(stone, -0.1f));
    for (int i = 0; i < 5; ++i) {
        const float x = k.cx + hr * (-1.0f + 0.5f * i), tall = hr * (1.6f + 1.2f * float(i % 2) + (i == 2 ? 1.0f : 0));
        Shape(k.L, {x - hr * 0.35f, shY - hr * 1.2f, x + hr * 0.1f, shY - hr * 1.2f - tall, x + hr * 0.35f, shY - hr * 1.2f},
              Hsl(15.f + 12 * float(i % 3), 0.95f, 0.55f), 0.95f);
    }
    Eyes(k.L, k.cx, shY - hr * 1.5f, hr * 0.7f, hr * 0.16f, 2, Rgb{1, 0.95f, 0.6f}, 1);
    hy -= hr * 1.4f;
}

// The frozen warden: squat and broad, a hunched guard in a coat of ice,
// icicles hanging from its arms and jaw, a great key of ice held before it.
void IceWarden(Ctx& k, float& hy, float& hr) {
    const float H = k.H * 0.85f, sw = H * 0.3f, shY = k.base - H * 0.6f, hipY = k.base - H * 0.25f;
    const Rgb ice = Mix(Hsl(200, 0.45f, 0.7f), k.pal.body, 0.1f), deep = Hsl(210, 0.5f, 0.4f);
    Legs(k, hipY, sw, 0.7f, sw * 0.3f, deep);
    Shape(k.L, {k.cx - sw * 1.2f, shY, k.cx + sw * 1.2f, shY, k.cx + sw * 1.4f, k.base - H * 0.1f, k.cx - sw * 1.4f, k.base - H * 0.1f},
          ice);
    for (int i = 0; i < 6; ++i) {  // icicles at its hem
        const float x = k.cx - sw * 1.25f + i * sw * 0.5f;
        Shape(k.L, {x - sw * 0.12f, k.base - H * 0.11f, x + sw * 0.12f, k.base - H * 0.11f, x, k.base - H * 0.02f}, Lighten(ice, 0.15f));
    }
    // The key held upright before it in both hands.
    const Rgb key = Rgb{0.88f, 0.96f, 1.0f}, arm = Mix(ice, deep, 0.5f);
    Limb(k.L, k.cx, shY + H * 0.2f, k.cx, k.base - H * 0.14f, sw * 0.14f, sw * 0.14f, key);
    Halo(k, k.cx, shY + H * 0.1f, sw * 0.38f, key, sw * 0.16f);
    for (int i = 0; i < 2; ++i)  // its bit
        Shape(k.L, {k.cx, k.base - H * (0.26f - 0.07f * i), k.cx + sw * 0.55f, k.base - H * (0.26f - 0.07f * i), k.cx + sw * 0.55f,
                    k.base - H * (0.21f - 0.07f * i), k.cx, k.base - H * (0.21f - 0.07f * i)},
              key);
    for (int side = -1; side <= 1; side += 2) {
        Arm(k, k.cx + side * sw * 1.1f, shY + H * 0.05f, k.cx + side * sw * 0.3f, shY + H * 0.24f, sw * 0.26f, arm, Lighten(arm, 0.15f),
            side * sw * 0.7f);
        for (int i = 0; i < 3; ++i)  // icicles hanging from the arm
            Shape(k.L, {k.cx + side * sw * (0.95f + 0.3f * i) - sw * 0.07f, shY + H * 0.14f, k.cx + side * sw * (0.95f + 0.3f * i) + sw * 0.07f,
                        shY + H * 0.14f, k.cx + side * sw * (0.95f + 0.3f * i), shY + H * (0.24f + 0.03f * i)},
                  Lighten(ice, 0.2f));
        Shape(k.L, {k.cx + side * sw * 0.6f, shY + H * 0.02f, k.cx + side * sw * 1.3f, shY - H * 0.22f, k.cx + side * sw * 1.5f, shY + H * 0.04f},
              Lighten(ice, 0.1f));  // a shard on the shoulder
    }
    hr = H * 0.1f;
    hy = shY - hr * 0.4f;  // hunched, the head low
    Ball(k.L, k.cx, hy, hr * 1.1f, hr, Lighten(ice, 0.05f));
    Eyes(k.L, k.cx, hy - hr * 0.1f, hr * 0.8f, hr * 0.16f, 2, k.pal.eye, 2);
    for (int i = -1; i <= 1; ++i)
        Shape(k.L, {k.cx + i * hr * 0.4f - hr * 0.1f, hy + hr * 0.6f, k.cx + i * hr * 0.4f + hr * 0.1f, hy + hr * 0.6f, k.cx + i * hr * 0.4f,
                    hy + hr * 1.3f},
              Lighten(ice, 0.2f));
}

// A colossus of molten iron: a broad statue of dark iron melting from the
// top, glowing seams and runs of molten metal down its shoulders, a forge
// hammer hanging from one hand to the ground.
void MoltenColossus(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.24f, shY = k.base - H * 0.7f, hipY = k.base - H * 0.32f;
    const Rgb iron = Mix(Rgb{0.22f, 0.22f, 0.25f}, k.pal.body, 0.2f), melt = Hsl(25, 0.95f, 0.55f), hot = Hsl(45, 1.0f, 0.7f);
    Legs(k, hipY, sw, 0.75f, sw * 0.36f, Lighten(iron, -0.05f));
    Shape(k.L, {k.cx - sw * 1.2f, shY, k.cx + sw * 1.2f, shY, k.cx + sw * 0.7f, hipY + H * 0.05f, k.cx - sw * 0.7f, hipY + H * 0.05f},
          iron);
    // The hammer at the right side, its head on the ground.
    const float mx = k.cx + sw * 1.6f;
    k.L.Line(mx, shY + H * 0.26f, mx, k.base - H * 0.12f, sw * 0.14f, kWood, 1);
    Shape(k.L, {mx - sw * 0.6f, k.base - H * 0.14f, mx + sw * 0.6f, k.base - H * 0.14f, mx + sw * 0.6f, k.base - H * 0.01f,
                mx - sw * 0.6f, k.base - H * 0.01f},
          Lighten(iron, 0.1f));
    Arm(k, k.cx + sw * 1.1f, shY + H * 0.04f, mx, shY + H * 0.28f, sw * 0.32f, iron, Lighten(iron, 0.08f), sw * 0.2f);
    Arm(k, k.cx - sw * 1.1f, shY + H * 0.04f, k.cx - sw * 1.5f, hipY, sw * 0.32f, iron, Lighten(iron, 0.08f), -sw * 0.3f);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * sw * 1.1f, shY + H * 0.02f, sw * 0.45f, sw * 0.36f, Lighten(iron, 0.06f));
    // The seams glowing and the runs of molten iron.
    Ball(k.L, k.cx, shY + H * 0.14f, sw * 0.3f, sw * 0.3f, melt);
    Ball(k.L, k.cx, shY + H * 0.14f, sw * 0.15f, sw * 0.15f, hot);
    for (int i = 0; i < 6; ++i) {
        const float x = k.cx + sw * (-1.2f + 0.48f * i), len = H * (0.1f + 0.06f * float(i % 3));
        Limb(k.L, x, shY - H * 0.01f, x + sw * 0.04f, shY + len, sw * 0.12f, sw * 0.07f, melt, 0.95f);
        Ball(k.L, x + sw * 0.04f, shY + len, sw * 0.09f, sw * 0.11f, hot);
    }
    k.L.Line(k.cx - sw * 0.5f, hipY - H * 0.06f, k.cx + sw * 0.2f, hipY - H * 0.14f, std::max(1.0f, sw * 0.06f), melt, 1);
    hr = H * 0.1f;
    hy = shY - hr * 0.7f;
    Shape(k.L, {k.cx - hr, hy - hr * 0.8f, k.cx + hr, hy - hr * 0.8f, k.cx + hr * 1.05f, hy + hr * 0.8f, k.cx - hr * 1.05f, hy + hr * 0.8f},
          iron);
    Shape(k.L, {k.cx - hr * 1.05f, hy - hr * 0.8f, k.cx + hr * 1.05f, hy - hr * 0.8f, k.cx + hr * 0.6f, hy - hr * 0.3f, k.cx + hr * 0.2f,
                hy + hr * 0.1f, k.cx - hr * 0.3f, hy - hr * 0.4f},
          melt);  // its melting crown of a head
    Eyes(k.L, k.cx, hy + hr * 0.2f, hr * 0.8f, hr * 0.15f, 2, hot, 1);
}

// A giant of the mire: a great slumped heap of mud rising from a pool of
// it, no legs to be seen, long arms dripping to the mud, reeds growing
// from its head and shoulders, a hollow face.
void MireGiant(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.25f, shY = k.base - H * 0.66f;
    const Rgb mud = Mix(Hsl(60, 0.25f, 0.26f), k.pal.body, 0.2f), reed = Hsl(85, 0.4f, 0.35f);
    Ball(k.L, k.cx, k.base - H * 0.06f, sw * 2.4f, H * 0.07f, Lighten(mud, -0.15f));  // the pool of mud
    for (int i = 0; i < 5; ++i) {  // reeds behind it
        const float x = k.cx + sw * (-1.4f + 0.7f * i);
        k.L.Line(x, shY + H * 0.04f, x + sw * 0.15f * float(i - 2), shY - H * (0.18f + 0.05f * float(i % 2)), std::max(1.0f, sw * 0.07f),
                 reed, 1);
    }
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 1.5f, k.base - H * 0.06f, k.cx - sw * 1.5f, k.base - H * 0.06f},
          mud);
    for (int i = 0; i < 5; ++i)  // clods on the body
        Ball(k.L, k.cx + sw * (-0.9f + 0.45f * i), shY + H * (0.12f + 0.1f * float(i % 3)), sw * 0.35f, sw * 0.28f,
             Lighten(mud, 0.04f * float(i % 3)));
    for (int side = -1; side <= 1; side += 2) {
        const float sx = k.cx + side * sw * 0.95f, fx = sx + side * sw * 0.8f;
        Limb(k.L, sx, shY + H * 0.04f, fx, k.base - H * 0.14f, sw * 0.34f, sw * 0.26f, Lighten(mud, 0.03f));
        Ball(k.L, fx, k.base - H * 0.1f, sw * 0.36f, sw * 0.24f, Lighten(mud, -0.05f));
        for (int i = 0; i < 2; ++i)  // drips from the arm
            Limb(k.L, sx + side * sw * (0.3f + 0.3f * i), shY + H * (0.15f + 0.12f * i), sx + side * sw * (0.3f + 0.3f * i),
                 shY + H * (0.24f + 0.12f * i), sw * 0.08f, sw * 0.03f, Lighten(mud, -0.1f));
    }
    hr = H * 0.11f;
    hy = shY - hr * 0.4f;
    Ball(k.L, k.cx, hy, hr * 1.3f, hr * 1.1f, Lighten(mud, 0.06f));
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.45f, hy - hr * 0.05f, hr * 0.22f, hr * 0.28f, kInk, 1);
        NoteFeature(k.L, k.cx + side * hr * 0.45f, hy - hr * 0.05f, hr * 0.22f, hr * 0.28f);
    }
    k.L.Ellipse(k.cx, hy + hr * 0.55f, hr * 0.4f, hr * 0.18f, kInk, 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.55f, hr * 0.4f, hr * 0.18f);
    for (int i = -1; i <= 1; ++i)  // reeds from its head
        k.L.Line(k.cx + i * hr * 0.5f, hy - hr * 0.9f, k.cx + i * hr * 0.9f, hy - hr * 2.0f, std::max(1.0f, hr * 0.12f), reed, 1);
    hy -= hr * 0.9f;
}

namespace {

// A toothed wheel at (x, y) of radius r.
void Gear(Canvas& L, float x, float y, float r, Rgb col) {
    std::vector<float> p;
    for (int i = 0; i < 24; ++i) {
        const float a = i * 2 * kPi / 24, d = (i / 2) % 2 ? r : r * 0.8f;
        p.insert(p.end(), {x + std::cos(a) * d, y + std::sin(a) * d});
    }
    Shape(L, p, col);
    L.Ellipse(x, y, r * 0.3f, r * 0.3f, Lighten(col, -0.4f), 1);
}

}  // namespace

// The rebuilt clockwork doll: a doll's upper body, its face white and its
// hair in a bun, set on a drum of gears walking on four spider legs; one arm
// a circular saw, the other a drill.
void DrawRebuiltDoll(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, dy = k.base - H * 0.36f;
    const Rgb metal = Rgb{0.55f, 0.55f, 0.6f}, brass = Hsl(40, 0.55f, 0.5f), robe = k.pal.body;
    for (int i = 0; i < 4; ++i) {
        const float side = i < 2 ? -1.f : 1.f, j = float(i % 2);
        Leg2(k.L, cx + side * H * 0.1f, dy, cx + side * H * (0.3f + 0.06f * j), dy - H * (0.14f - 0.06f * j),
             cx + side * H * (0.36f + 0.1f * j), k.base, H * 0.025f, j ? Lighten(metal, -0.2f) : metal);
    }
    Ball(k.L, cx, dy, H * 0.2f, H * 0.12f, brass);
    Gear(k.L, cx - H * 0.08f, dy, H * 0.07f, Lighten(brass, 0.2f));
    Gear(k.L, cx + H * 0.09f, dy + H * 0.02f, H * 0.05f, Lighten(brass, -0.1f));
    const float ty = dy - H * 0.24f;  // the doll's body in its robe
    Shape(k.L, {cx - H * 0.12f, dy - H * 0.08f, cx + H * 0.12f, dy - H * 0.08f, cx + H * 0.08f, ty - H * 0.08f, cx - H * 0.08f,
                ty - H * 0.08f},
          robe);
    Slab(k.L, cx - H * 0.11f, dy - H * 0.16f, cx + H * 0.11f, dy - H * 0.12f, k.pal.accent);
    // The saw on one arm, the drill on the other.
    Limb(k.L, cx - H * 0.08f, ty - H * 0.04f, cx - H * 0.26f, ty + H * 0.04f, H * 0.03f, H * 0.025f, metal);
    Gear(k.L, cx - H * 0.36f, ty + H * 0.02f, H * 0.12f, Rgb{0.78f, 0.8f, 0.85f});
    Limb(k.L, cx + H * 0.08f, ty - H * 0.04f, cx + H * 0.2f, ty - H * 0.12f, H * 0.03f, H * 0.025f, metal);
    Shape(k.L, {cx + H * 0.18f, ty - H * 0.08f, cx + H * 0.24f, ty - H * 0.17f, cx + H * 0.42f, ty - H * 0.34f}, Rgb{0.75f, 0.77f, 0.82f});
    for (int i = 1; i < 4; ++i)
        k.L.Line(cx + H * (0.2f + i * 0.05f), ty - H * (0.14f + i * 0.05f) + H * 0.03f, cx + H * (0.22f + i * 0.05f),
                 ty - H * (0.16f + i * 0.05f) - H * 0.02f, std::max(1.f, H * 0.006f), kInk, 0.7f);
    const float hy0 = ty - H * 0.16f;
    Ball(k.L, cx, hy0, H * 0.08f, H * 0.085f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(k.L, cx, hy0 - H * 0.1f, H * 0.06f, H * 0.05f, kInk);
    Shape(k.L, {cx - H * 0.085f, hy0 - H * 0.02f, cx - H * 0.07f, hy0 - H * 0.08f, cx + H * 0.07f, hy0 - H * 0.08f,
                cx + H * 0.085f, hy0 - H * 0.02f},
          kInk);
    Eyes(k.L, cx, hy0 + H * 0.01f, H * 0.06f, H * 0.013f, 2, Hsl(0, 0.9f, 0.55f), 1);
    hx = cx, hy = hy0 - H * 0.04f, hr = H * 0.08f;
}

}  // namespace creatures
}  // namespace contentgen
