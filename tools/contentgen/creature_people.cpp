// The people, oni, giants and machines in human shape whose names say what
// kind they are: each kind its own body, pose, proportions and gear, so
// that a general, a barbarian and an executioner do not stand as one man.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

const Rgb kBlade{0.84f, 0.86f, 0.91f};
const Rgb kWood{0.36f, 0.24f, 0.14f};

// Legs from the hips to the ground, feet apart by spread (in half widths).
void Legs(Ctx& k, float hipY, float sw, float spread, float r, Rgb col) {
    for (int side = -1; side <= 1; side += 2) {
        const float fx = k.cx + side * sw * spread;
        Limb(k.L, k.cx + side * sw * 0.45f, hipY, fx, k.base - k.H * 0.03f, r, r * 0.8f, col);
        Ball(k.L, fx + side * r * 0.3f, k.base - k.H * 0.02f, r * 1.1f, r * 0.55f, Lighten(col, -0.2f));
    }
}

// An arm from the shoulder to the hand, elbow bent out by bend.
void Arm(Ctx& k, float sx, float sy, float hx, float hy, float r, Rgb col, Rgb hand, float bend = 0) {
    const float mx = (sx + hx) / 2 + bend, my = (sy + hy) / 2;
    Limb(k.L, sx, sy, mx, my, r, r * 0.9f, col);
    Limb(k.L, mx, my, hx, hy, r * 0.9f, r * 0.75f, col);
    Ball(k.L, hx, hy, r * 0.95f, r * 0.95f, hand);
}

// A ring of light behind a head.
void Halo(Ctx& k, float x, float y, float r, Rgb col, float width) {
    for (int i = 0; i < 48; ++i) {
        const float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
        k.L.Line(x + std::cos(a0) * r, y + std::sin(a0) * r, x + std::cos(a1) * r, y + std::sin(a1) * r, width, col, 1);
    }
}

// A cape falling from the shoulders and spreading to the ground.
void Cape(Ctx& k, float shY, float sw, float hem, Rgb col) {
    Shape(k.L, {k.cx - sw, shY - k.H * 0.02f, k.cx + sw, shY - k.H * 0.02f, k.cx + sw * hem, k.base - k.H * 0.01f,
                k.cx + sw * hem * 0.3f, k.base - k.H * 0.05f, k.cx - sw * hem * 0.3f, k.base - k.H * 0.01f,
                k.cx - sw * hem, k.base - k.H * 0.05f},
          col);
}

// A helmet with a face slot; crest 0 none, 1 a plume, 2 two horns, 3 a
// crescent, 4 a pointed top.
void Helm(Ctx& k, float x, float y, float r, Rgb metal, int crest) {
    if (crest == 3)
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, x + side * r * 0.3f, y - r * 0.9f, x + side * r * 1.6f, y - r * 2.2f, r * 0.2f, r * 0.06f, kGold);
    if (crest == 2) Horns(k.L, x, y - r * 0.7f, r * 0.6f, r * 1.5f, r * 0.22f, k.pal.horn, 0);
    if (crest == 1) Shape(k.L, {x - r * 0.2f, y - r * 1.0f, x + r * 1.6f, y - r * 1.9f, x + r * 1.9f, y - r * 0.9f, x + r * 0.2f, y - r * 0.8f},
                          k.pal.accent);
    if (crest == 4) Shape(k.L, {x - r * 0.9f, y - r * 0.4f, x, y - r * 2.1f, x + r * 0.9f, y - r * 0.4f}, metal);
    Ball(k.L, x, y, r * 1.05f, r * 1.1f, metal);
    k.L.FillPolygon({x - r * 0.7f, y - r * 0.05f, x + r * 0.7f, y - r * 0.05f, x + r * 0.6f, y + r * 0.2f, x - r * 0.6f, y + r * 0.2f},
                    kInk, 1);
    Eyes(k.L, x, y + r * 0.07f, r * 0.6f, r * 0.12f, 2, k.pal.eye, 2);
}

// A bare face under hair: horns for an oni, a beard for a wild man.
void Face(Ctx& k, float x, float y, float r, Rgb skin, Rgb hair, bool horns, bool beard) {
    Ball(k.L, x, y, r, r * 1.05f, skin);
    Ball(k.L, x, y - r * 0.55f, r * 1.05f, r * 0.55f, hair);
    if (beard) Shape(k.L, {x - r * 0.8f, y + r * 0.2f, x + r * 0.8f, y + r * 0.2f, x + r * 0.4f, y + r * 1.4f, x, y + r * 1.7f,
                           x - r * 0.4f, y + r * 1.4f},
                     hair);
    Eyes(k.L, x, y + r * 0.05f, r * 0.8f, r * 0.17f, 2, k.pal.eye, 2);
    if (horns) {
        Horns(k.L, x, y - r * 0.7f, r * 0.5f, r * 1.1f, r * 0.2f, k.pal.horn, 1);
        for (int side = -1; side <= 1; side += 2)  // fangs
            Limb(k.L, x + side * r * 0.3f, y + r * 0.55f, x + side * r * 0.33f, y + r * 0.85f, r * 0.09f, r * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
    }
}

// Rough, oni-like flesh of the palette.
Rgb OniSkin(const Ctx& k) {
    return k.marked(MARK_ICE) || k.marked(MARK_BLUE) ? k.pal.body : Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f);
}

// A general of the demon world: plate armour, great pauldrons, a long cape
// spreading behind it, a crested helm, its sword planted before it.
void General(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.17f, shY = k.base - H * 0.7f, hipY = k.base - H * 0.36f;
    const Rgb metal = Mix(Rgb{0.42f, 0.44f, 0.5f}, k.pal.body, 0.35f);
    Cape(k, shY, sw, 2.6f, Lighten(k.pal.accent, -0.25f));
    Legs(k, hipY, sw, 0.7f, sw * 0.3f, Lighten(metal, -0.15f));
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.7f, hipY + H * 0.04f, k.cx - sw * 0.7f, hipY + H * 0.04f}, metal);
    Shape(k.L, {k.cx - sw * 0.8f, hipY, k.cx + sw * 0.8f, hipY, k.cx + sw * 1.0f, hipY + H * 0.13f, k.cx - sw * 1.0f, hipY + H * 0.13f},
          Lighten(metal, -0.1f));
    k.L.Line(k.cx - sw * 0.7f, hipY - H * 0.01f, k.cx + sw * 0.7f, hipY - H * 0.01f, sw * 0.12f, kGold, 1);
    // The sword planted before it, both hands on its pommel.
    const float gy = hipY - H * 0.02f;
    Limb(k.L, k.cx, gy + H * 0.05f, k.cx, k.base - H * 0.02f, sw * 0.14f, sw * 0.05f, kBlade);
    k.L.Line(k.cx - sw * 0.55f, gy + H * 0.05f, k.cx + sw * 0.55f, gy + H * 0.05f, sw * 0.12f, kGold, 1);
    for (int side = -1; side <= 1; side += 2) {
        Arm(k, k.cx + side * sw * 1.05f, shY + H * 0.04f, k.cx + side * sw * 0.2f, gy, sw * 0.22f, Lighten(metal, -0.05f),
            Lighten(metal, 0.1f), side * sw * 0.5f);
        for (int i = 0; i < 3; ++i)  // the layered pauldrons
            Ball(k.L, k.cx + side * sw * (1.1f + 0.08f * i), shY + H * (0.0f + 0.03f * i), sw * (0.6f - 0.08f * i), sw * 0.32f,
                 Lighten(metal, 0.1f - 0.05f * i));
    }
    hr = H * 0.08f;
    hy = shY - hr * 0.95f;
    Helm(k, k.cx, hy, hr, Lighten(metal, 0.05f), 2);
}

// A barbarian: bare-chested and broad, wild-haired and bearded, a fur about
// his loins, a great two-bladed axe swung up over his head in both hands.
void Barbarian(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.2f, shY = k.base - H * 0.62f, hipY = k.base - H * 0.32f;
    const Rgb skin = Mix(Hsl(24, 0.42f, 0.55f), k.pal.body, 0.2f), fur = Mix(Hsl(30, 0.35f, 0.32f), k.pal.accent, 0.2f);
    const Rgb hair = Hsl(20, 0.5f, 0.18f);
    Legs(k, hipY, sw, 1.25f, sw * 0.3f, Lighten(skin, -0.15f));
    Ball(k.L, k.cx, (shY + hipY) / 2, sw * 1.05f, (hipY - shY) * 0.62f, skin);
    for (int side = -1; side <= 1; side += 2)  // the chest's muscles
        k.L.Ellipse(k.cx + side * sw * 0.4f, shY + H * 0.08f, sw * 0.35f, sw * 0.2f, Lighten(skin, -0.12f), 0.6f);
    Shape(k.L, {k.cx - sw * 0.95f, hipY - H * 0.03f, k.cx + sw * 0.95f, hipY - H * 0.03f, k.cx + sw * 1.0f, hipY + H * 0.1f,
                k.cx + sw * 0.4f, hipY + H * 0.14f, k.cx - sw * 0.2f, hipY + H * 0.09f, k.cx - sw * 0.9f, hipY + H * 0.13f},
          fur);
    // The axe raised above the head: its haft, and a blade at each side.
    const float gx = k.cx + sw * 0.2f, gy = shY - H * 0.26f, top = shY - H * 0.42f;
    k.L.Line(gx - sw * 0.4f, shY - H * 0.04f, gx + sw * 0.2f, top - H * 0.04f, sw * 0.16f, kWood, 1);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {gx + sw * 0.1f, top, gx + sw * 0.1f + side * sw * 1.1f, top - H * 0.09f, gx + sw * 0.1f + side * sw * 1.2f,
                    top + H * 0.02f, gx + sw * 0.1f + side * sw * 1.1f, top + H * 0.11f, gx + sw * 0.1f, top + H * 0.05f},
              kBlade);
    for (int side = -1; side <= 1; side += 2)
        Arm(k, k.cx + side * sw * 0.9f, shY + H * 0.03f, gx + side * sw * 0.12f - sw * 0.1f, gy + side * H * 0.03f, sw * 0.3f, skin,
            skin, side * sw * 0.7f);
    hr = H * 0.085f;
    hy = shY - hr * 0.8f;
    Shape(k.L, {k.cx - hr * 1.5f, hy - hr * 0.8f, k.cx + hr * 1.5f, hy - hr * 0.8f, k.cx + hr * 2.0f, hy + hr * 1.6f,
                k.cx - hr * 2.0f, hy + hr * 1.6f},
          hair);  // the mane
    Face(k, k.cx, hy, hr, skin, hair, false, true);
}

// An executioner: a tall pointed black hood with two eye holes, a broad bare
// belly over a leather apron, a great crescent axe standing taller than him.
void Executioner(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.18f, shY = k.base - H * 0.58f, hipY = k.base - H * 0.3f;
    const Rgb skin = Mix(Hsl(20, 0.25f, 0.5f), k.pal.body, 0.3f), hood = Mix(Rgb{0.1f, 0.08f, 0.1f}, k.pal.body, 0.15f);
    const Rgb leather = Hsl(25, 0.45f, 0.26f);
    // The axe at his right side: the haft from the ground, the blade high.
    const float ax = k.cx + sw * 1.75f, top = k.base - H * 0.98f;
    k.L.Line(ax, k.base - H * 0.02f, ax, top, sw * 0.14f, kWood, 1);
    std::vector<float> blade = {ax, top + H * 0.05f};
    for (int i = 0; i <= 10; ++i) {
        const float a = -kPi / 2 + kPi * i / 10.f;
        blade.insert(blade.end(), {ax - sw * 0.2f - std::cos(a) * sw * 1.3f, top + H * 0.17f + std::sin(a) * H * 0.15f});
    }
    blade.insert(blade.end(), {ax, top + H * 0.3f});
    Shape(k.L, blade, Lighten(kBlade, -0.15f));
    Legs(k, hipY, sw, 0.8f, sw * 0.34f, Lighten(leather, -0.1f));
    Ball(k.L, k.cx, (shY + hipY) / 2 + H * 0.02f, sw * 1.15f, (hipY - shY) * 0.7f, skin);
    Shape(k.L, {k.cx - sw * 0.8f, hipY - H * 0.06f, k.cx + sw * 0.8f, hipY - H * 0.06f, k.cx + sw * 0.7f, k.base - H * 0.12f,
                k.cx - sw * 0.7f, k.base - H * 0.12f},
          leather);
    Arm(k, k.cx + sw * 1.0f, shY + H * 0.05f, ax, shY + H * 0.12f, sw * 0.3f, skin, skin, sw * 0.3f);
    Arm(k, k.cx - sw * 1.0f, shY + H * 0.05f, k.cx - sw * 1.4f, hipY + H * 0.02f, sw * 0.3f, skin, skin, -sw * 0.3f);
    hr = H * 0.1f;
    hy = shY - hr * 0.7f;
    Shape(k.L, {k.cx - hr * 1.3f, shY + H * 0.05f, k.cx - hr * 1.1f, hy - hr * 0.6f, k.cx, hy - hr * 3.4f, k.cx + hr * 1.1f,
                hy - hr * 0.6f, k.cx + hr * 1.3f, shY + H * 0.05f},
          hood);
    for (int side = -1; side <= 1; side += 2)
        k.L.Ellipse(k.cx + side * hr * 0.4f, hy, hr * 0.22f, hr * 0.15f, k.pal.eye, 1);
    hy -= hr * 1.8f;
}

// A sword saint: slender in a long coat to the ankles, the hair tied back
// in a long tail, a long curved blade held out level to the side.
void SwordSaint(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.12f, shY = k.base - H * 0.74f, hipY = k.base - H * 0.42f;
    const Rgb coat = k.pal.body, inner = Lighten(k.pal.accent, -0.2f), skin = Hsl(25, 0.3f, 0.68f);
    const Rgb hair = Hsl(0, 0.05f, 0.12f);
    Legs(k, hipY, sw, 1.6f, sw * 0.22f, Lighten(coat, -0.35f));
    // The coat: open at the front, its tails blown out behind.
    Shape(k.L, {k.cx - sw * 0.85f, shY, k.cx + sw * 0.85f, shY, k.cx + sw * 1.4f, k.base - H * 0.06f, k.cx + sw * 0.3f,
                k.base - H * 0.14f, k.cx - sw * 0.4f, k.base - H * 0.12f, k.cx - sw * 2.6f, k.base - H * 0.1f},
          coat);
    Shape(k.L, {k.cx - sw * 0.35f, shY + H * 0.02f, k.cx + sw * 0.35f, shY + H * 0.02f, k.cx + sw * 0.25f, hipY, k.cx - sw * 0.25f, hipY},
          inner);
    k.L.Line(k.cx - sw * 0.8f, hipY - H * 0.05f, k.cx + sw * 0.8f, hipY - H * 0.05f, sw * 0.2f, Hsl(350, 0.6f, 0.35f), 1);
    // The blade held out level at shoulder height, the other hand on the scabbard.
    const float hx = k.cx + sw * 2.3f, hyy = shY + H * 0.05f;
    Arm(k, k.cx + sw * 0.85f, shY + H * 0.03f, hx, hyy, sw * 0.2f, coat, skin);
    Limb(k.L, hx, hyy, hx + H * 0.46f, hyy - H * 0.06f, sw * 0.12f, sw * 0.04f, kBlade);
    k.L.Line(hx, hyy - sw * 0.3f, hx, hyy + sw * 0.3f, sw * 0.14f, kGold, 1);
    k.L.Line(k.cx - sw * 0.5f, hipY - H * 0.02f, k.cx - sw * 2.2f, hipY + H * 0.12f, sw * 0.16f, Hsl(0, 0.1f, 0.15f), 1);
    Arm(k, k.cx - sw * 0.85f, shY + H * 0.03f, k.cx - sw * 0.9f, hipY - H * 0.02f, sw * 0.2f, coat, skin, -sw * 0.4f);
    hr = H * 0.075f;
    hy = shY - hr * 1.0f;
    Limb(k.L, k.cx - hr * 0.5f, hy - hr * 0.5f, k.cx - hr * 2.6f, hy + hr * 2.2f, hr * 0.35f, hr * 0.12f, hair);  // the tail
    Face(k, k.cx, hy, hr, skin, hair, false, false);
}

// A gatekeeper: broad behind a tall shield made as a gate (planks, iron
// bands and studs), a halberd rising above its helmed head.
void Gatekeeper(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.22f, shY = k.base - H * 0.66f;
    const Rgb metal = Mix(Rgb{0.5f, 0.52f, 0.58f}, k.pal.body, 0.3f), wood = Mix(kWood, k.pal.body, 0.25f);
    // The halberd behind the shield, in the right hand.
    const float px = k.cx + sw * 1.3f, top = k.base - H * 1.0f;
    k.L.Line(px, k.base - H * 0.02f, px, top, sw * 0.1f, kWood, 1);
    Shape(k.L, {px, top - H * 0.02f, px + sw * 0.08f, top + H * 0.08f, px - sw * 0.08f, top + H * 0.08f}, kBlade);
    Shape(k.L, {px, top + H * 0.06f, px + sw * 0.9f, top + H * 0.02f, px + sw * 1.0f, top + H * 0.14f, px, top + H * 0.16f}, kBlade);
    Shape(k.L, {px, top + H * 0.08f, px - sw * 0.5f, top + H * 0.1f, px, top + H * 0.14f}, kBlade);
    for (int side = -1; side <= 1; side += 2)  // the shoulders over the shield
        Ball(k.L, k.cx + side * sw * 0.95f, shY + H * 0.02f, sw * 0.5f, sw * 0.35f, metal);
    hr = H * 0.085f;
    hy = shY - hr * 0.7f;
    Helm(k, k.cx, hy, hr, metal, 4);
    // The gate of a shield from the ground to the shoulders, wider than it.
    const float l = k.cx - sw * 1.45f, r = k.cx + sw * 1.1f, t = shY + H * 0.04f, b = k.base - H * 0.01f;
    Shape(k.L, {l, t + H * 0.05f, (l + r) / 2, t - H * 0.03f, r, t + H * 0.05f, r, b, l, b}, wood);
    for (int i = 1; i < 4; ++i)  // the planks
        k.L.Line(l + (r - l) * i / 4, t + H * 0.02f, l + (r - l) * i / 4, b, std::max(1.0f, sw * 0.04f), Lighten(wood, -0.35f), 0.9f);
    for (int i = 0; i < 3; ++i) {  // iron bands with their studs
        const float y = t + H * 0.08f + (b - t - H * 0.12f) * i / 2;
        k.L.Line(l, y, r, y, sw * 0.12f, metal, 1);
        for (int j = 0; j < 5; ++j) k.L.Ellipse(l + (r - l) * (j + 0.5f) / 5, y, sw * 0.05f, sw * 0.05f, Lighten(metal, 0.35f), 1);
    }
    Ball(k.L, px, shY + H * 0.16f, sw * 0.2f, sw * 0.2f, metal);  // the hand on the halberd
}

// A doll of mud: short and lumpy, a heap of wet clods with stubby arms,
// dripping, two holes for eyes and one for a mouth.
void MudDoll(Ctx& k, float& hy, float& hr) {
    const float H = k.H * 0.72f, cx = k.cx;
    const Rgb mud = Mix(Hsl(28, 0.35f, 0.3f), k.pal.body, 0.25f);
    Ball(k.L, cx, k.base - H * 0.08f, H * 0.42f, H * 0.12f, Lighten(mud, -0.15f));  // the puddle it stands in
    Ball(k.L, cx, k.base - H * 0.28f, H * 0.34f, H * 0.26f, mud);
    Ball(k.L, cx - H * 0.05f, k.base - H * 0.55f, H * 0.26f, H * 0.2f, Lighten(mud, 0.05f));
    static const float kLump[6][3] = {{-0.28f, 0.2f, 0.12f}, {0.3f, 0.32f, 0.11f}, {0.18f, 0.55f, 0.1f},
                                      {-0.24f, 0.45f, 0.09f}, {0.05f, 0.14f, 0.13f}, {-0.1f, 0.7f, 0.08f}};
    for (const auto& l : kLump)
        Ball(k.L, cx + H * l[0], k.base - H * l[1], H * l[2], H * l[2] * 0.85f, Lighten(mud, 0.08f * (l[2] - 0.1f) * 10));
    for (int side = -1; side <= 1; side += 2) {  // stubby arms held out
        Limb(k.L, cx + side * H * 0.25f, k.base - H * 0.5f, cx + side * H * 0.5f, k.base - H * 0.42f, H * 0.08f, H * 0.07f, mud);
        Ball(k.L, cx + side * H * 0.52f, k.base - H * 0.41f, H * 0.08f, H * 0.07f, Lighten(mud, 0.05f));
        Limb(k.L, cx + side * H * 0.5f, k.base - H * 0.38f, cx + side * H * 0.51f, k.base - H * 0.3f, H * 0.025f, H * 0.012f,
             Lighten(mud, -0.1f));  // a drip
    }
    hr = H * 0.16f;
    hy = k.base - H * 0.78f;
    Ball(k.L, cx + H * 0.02f, hy, hr * 1.1f, hr, Lighten(mud, 0.1f));
    for (int side = -1; side <= 1; side += 2) k.L.Ellipse(cx + side * hr * 0.42f, hy - hr * 0.1f, hr * 0.2f, hr * 0.25f, kInk, 1);
    k.L.Ellipse(cx, hy + hr * 0.45f, hr * 0.3f, hr * 0.15f, kInk, 1);
}

// A half demon: a swordsman with one white feathered wing and one black bat
// wing, one horn on the bat's side, a sword raised.
void HalfDemon(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.14f, shY = k.base - H * 0.66f, hipY = k.base - H * 0.36f;
    const Rgb cloth = k.pal.body, skin = Hsl(20, 0.25f, 0.7f);
    Wing(k.L, k.cx - sw * 0.5f, shY + H * 0.02f, H * 0.5f, -1, Rgb{0.93f, 0.92f, 0.88f}, false, 0.3f);
    Wing(k.L, k.cx + sw * 0.5f, shY + H * 0.02f, H * 0.46f, 1, Rgb{0.2f, 0.12f, 0.22f}, true, 0.1f);
    Legs(k, hipY, sw, 0.9f, sw * 0.26f, Lighten(cloth, -0.3f));
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 0.75f, hipY + H * 0.06f, k.cx - sw * 0.75f, hipY + H * 0.06f},
          cloth);
    Arm(k, k.cx - sw * 0.9f, shY + H * 0.03f, k.cx - sw * 1.4f, hipY, sw * 0.22f, cloth, skin);
    const float hx = k.cx + sw * 1.6f, hyy = shY - H * 0.02f;
    Arm(k, k.cx + sw * 0.9f, shY + H * 0.03f, hx, hyy, sw * 0.22f, cloth, Hsl(280, 0.3f, 0.3f));
    Limb(k.L, hx, hyy, hx + sw * 0.9f, hyy - H * 0.4f, sw * 0.1f, sw * 0.03f, kBlade);
    hr = H * 0.08f;
    hy = shY - hr * 0.95f;
    Face(k, k.cx, hy, hr, skin, Hsl(45, 0.5f, 0.7f), false, false);
    Limb(k.L, k.cx + hr * 0.5f, hy - hr * 0.6f, k.cx + hr * 1.3f, hy - hr * 2.0f, hr * 0.22f, hr * 0.04f, Rgb{0.15f, 0.1f, 0.15f});
}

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
        k.L.Line(x, y, x + sw * 0.15f, y + H * 0.1f, std::max(1.0f, sw * 0.05f), glow, 1);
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
    Ball(k.L, k.cx, shY + H * 0.1f, sw * 0.3f, sw * 0.3f, k.pal.eye);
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
    k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.22f, hr * 0.22f, k.pal.eye, 1);
    Limb(k.L, k.cx, hy - hr * 0.9f, k.cx, hy - hr * 1.6f, hr * 0.15f, hr * 0.1f, dark);
    Ball(k.L, k.cx, hy - hr * 1.7f, hr * 0.2f, hr * 0.2f, k.pal.eye);
}

// A soldier of black glass: every part a cut shard (a pointed helm, plates
// of the shoulders, a faceted chest), a spear of glass held slanting.
void Obsidian(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.15f, shY = k.base - H * 0.68f, hipY = k.base - H * 0.38f;
    const Rgb glass = Mix(Rgb{0.1f, 0.08f, 0.14f}, k.pal.body, 0.15f), shine = Mix(Rgb{0.75f, 0.7f, 0.95f}, k.pal.eye, 0.3f);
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

// An oni of steel in armour: the chief shoulders a great spiked club and
// wears a war cloak and a horned helm; his hands are lean oni with a long
// blade each, bare-headed and one-horned.
void SteelOni(Ctx& k, float& hy, float& hr, bool chief) {
    const float H = k.H, sw = H * (chief ? 0.22f : 0.15f), shY = k.base - H * (chief ? 0.66f : 0.7f), hipY = k.base - H * 0.34f;
    const Rgb skin = OniSkin(k), metal = Mix(Rgb{0.4f, 0.43f, 0.5f}, k.pal.body, 0.25f);
    if (chief) Cape(k, shY, sw, 1.8f, Lighten(k.pal.accent, -0.3f));
    Legs(k, hipY, sw, chief ? 0.9f : 1.3f, sw * 0.3f, Lighten(metal, -0.2f));
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.8f, hipY + H * 0.03f, k.cx - sw * 0.8f, hipY + H * 0.03f}, metal);
    for (int i = 0; i < 3; ++i)
        k.L.Line(k.cx - sw * 0.8f, shY + H * (0.08f + 0.07f * i), k.cx + sw * 0.8f, shY + H * (0.08f + 0.07f * i), std::max(1.0f, sw * 0.06f),
                 Lighten(metal, -0.3f), 1);
    for (int i = -2; i <= 2; ++i)  // the skirt of plates
        Shape(k.L, {k.cx + i * sw * 0.38f - sw * 0.2f, hipY, k.cx + i * sw * 0.38f + sw * 0.2f, hipY, k.cx + i * sw * 0.45f + sw * 0.2f,
                    hipY + H * 0.13f, k.cx + i * sw * 0.45f - sw * 0.2f, hipY + H * 0.13f},
              Lighten(metal, 0.05f * float(i % 2)));
    if (chief) {  // the club over the right shoulder
        const float hx = k.cx + sw * 1.2f, hyy = shY - H * 0.02f;
        Limb(k.L, hx, hyy + H * 0.05f, k.cx - sw * 0.6f, shY - H * 0.32f, sw * 0.14f, sw * 0.34f, Lighten(metal, -0.25f));
        for (int i = 0; i < 5; ++i) {
            const float t = 0.4f + 0.14f * i, x = hx + (k.cx - sw * 0.6f - hx) * t, y = hyy + H * 0.05f + (shY - H * 0.37f - hyy) * t;
            k.L.Ellipse(x, y, sw * 0.08f, sw * 0.08f, kBlade, 1);
        }
        Arm(k, k.cx + sw * 1.0f, shY + H * 0.03f, hx, hyy, sw * 0.34f, skin, skin, sw * 0.4f);
        Arm(k, k.cx - sw * 1.0f, shY + H * 0.03f, k.cx - sw * 1.5f, hipY - H * 0.02f, sw * 0.34f, skin, skin, -sw * 0.4f);
        for (int side = -1; side <= 1; side += 2)
            Ball(k.L, k.cx + side * sw * 1.05f, shY + H * 0.01f, sw * 0.5f, sw * 0.32f, Lighten(metal, 0.1f));
        hr = H * 0.09f;
        hy = shY - hr * 0.85f;
        Face(k, k.cx, hy, hr, skin, Lighten(metal, -0.1f), false, false);
        Horns(k.L, k.cx, hy - hr * 0.8f, hr * 0.7f, hr * 1.8f, hr * 0.26f, k.pal.horn, 0);
        return;
    }
    // A long blade held low and back in the one hand, the other fist forward.
    const float hx = k.cx + sw * 1.7f, hyy = hipY;
    Arm(k, k.cx + sw * 0.95f, shY + H * 0.03f, hx, hyy, sw * 0.26f, skin, skin, sw * 0.3f);
    Limb(k.L, hx, hyy, hx + sw * 1.4f, k.base - H * 0.06f, sw * 0.12f, sw * 0.05f, kBlade);
    Arm(k, k.cx - sw * 0.95f, shY + H * 0.03f, k.cx - sw * 1.9f, shY - H * 0.04f, sw * 0.26f, skin, skin, -sw * 0.2f);
    hr = H * 0.085f;
    hy = shY - hr * 0.9f;
    Face(k, k.cx, hy, hr, skin, Hsl(0, 0.1f, 0.15f), false, false);
    Limb(k.L, k.cx, hy - hr * 0.8f, k.cx + hr * 0.2f, hy - hr * 2.1f, hr * 0.24f, hr * 0.05f, k.pal.horn);
}

// An oni general: broad, in the armour of the oni (great shoulder plates,
// a skirt of plates), a horned helm with a crescent, a war fan raised in
// one hand and a club or its great fists.
void OniGeneral(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.21f, shY = k.base - H * 0.64f, hipY = k.base - H * 0.32f;
    const Rgb skin = OniSkin(k), metal = Mix(Lighten(k.pal.accent, -0.35f), Rgb{0.3f, 0.3f, 0.34f}, 0.4f);
    Legs(k, hipY, sw, 1.1f, sw * 0.32f, Lighten(skin, -0.1f));
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.85f, hipY + H * 0.03f, k.cx - sw * 0.85f, hipY + H * 0.03f}, metal);
    for (int i = -2; i <= 2; ++i)
        Shape(k.L, {k.cx + i * sw * 0.42f - sw * 0.22f, hipY, k.cx + i * sw * 0.42f + sw * 0.22f, hipY, k.cx + i * sw * 0.52f + sw * 0.22f,
                    hipY + H * 0.15f, k.cx + i * sw * 0.52f - sw * 0.22f, hipY + H * 0.15f},
              Lighten(metal, 0.05f * float(std::abs(i) % 2)));
    const bool fists = k.marked(MARK_FISTS);
    for (int side = -1; side <= 1; side += 2) {
        const float hx = k.cx + side * sw * (side > 0 ? 1.7f : 1.5f), hyy = side > 0 ? shY - H * 0.14f : hipY;
        Arm(k, k.cx + side * sw * 1.0f, shY + H * 0.04f, hx, hyy, sw * (fists ? 0.4f : 0.3f), skin, fists ? Lighten(skin, -0.1f) : skin,
            side * sw * 0.3f);
        if (fists) Ball(k.L, hx, hyy, sw * 0.5f, sw * 0.45f, Lighten(skin, -0.08f));
        // The great shoulder plates, hanging like boards.
        Shape(k.L, {k.cx + side * sw * 0.7f, shY - H * 0.03f, k.cx + side * sw * 1.6f, shY - H * 0.0f, k.cx + side * sw * 1.7f, shY + H * 0.14f,
                    k.cx + side * sw * 0.9f, shY + H * 0.12f},
              Lighten(metal, 0.12f));
    }
    if (!fists) {  // the war fan held up
        const float fx = k.cx + sw * 1.7f, fy = shY - H * 0.14f;
        k.L.Line(fx, fy, fx + sw * 0.3f, fy - H * 0.1f, sw * 0.1f, kWood, 1);
        Ball(k.L, fx + sw * 0.4f, fy - H * 0.18f, sw * 0.55f, sw * 0.5f, kGold);
        k.L.Ellipse(fx + sw * 0.4f, fy - H * 0.18f, sw * 0.22f, sw * 0.22f, Hsl(355, 0.8f, 0.45f), 1);
    }
    hr = H * 0.095f;
    hy = shY - hr * 0.85f;
    Helm(k, k.cx, hy, hr, metal, 3);
    Horns(k.L, k.cx, hy - hr * 0.6f, hr * 0.8f, hr * 1.2f, hr * 0.22f, k.pal.horn, 1);
}

// A beast of great arms: hunched forward, its head low before its humped
// shoulders, its long arms down to knuckles on the ground.
void GreatArms(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.26f, shY = k.base - H * 0.6f, hipY = k.base - H * 0.3f;
    const Rgb hide = Mix(k.pal.body, Hsl(25, 0.3f, 0.35f), 0.3f);
    Legs(k, hipY, sw * 0.8f, 0.9f, sw * 0.26f, Lighten(hide, -0.15f));
    Ball(k.L, k.cx, shY + H * 0.12f, sw * 1.15f, H * 0.22f, hide);  // the humped back
    Ball(k.L, k.cx, hipY - H * 0.02f, sw * 0.7f, H * 0.12f, Lighten(hide, -0.05f));
    for (int side = -1; side <= 1; side += 2) {
        const float sx = k.cx + side * sw * 0.95f, ex = sx + side * sw * 0.7f, ey = shY + H * 0.2f;
        Limb(k.L, sx, shY + H * 0.06f, ex, ey, sw * 0.4f, sw * 0.32f, hide);
        Limb(k.L, ex, ey, ex + side * sw * 0.05f, k.base - H * 0.09f, sw * 0.32f, sw * 0.28f, hide);
        Ball(k.L, ex + side * sw * 0.05f, k.base - H * 0.07f, sw * 0.4f, sw * 0.3f, Lighten(hide, -0.1f));
    }
    hr = H * 0.1f;
    hy = shY + H * 0.1f;  // the head low, thrust forward
    Ball(k.L, k.cx, hy, hr * 1.2f, hr, Lighten(hide, 0.05f));
    Eyes(k.L, k.cx, hy - hr * 0.15f, hr * 0.9f, hr * 0.18f, 2, k.pal.eye, 2);
    k.L.Line(k.cx - hr * 0.5f, hy + hr * 0.45f, k.cx + hr * 0.5f, hy + hr * 0.45f, hr * 0.14f, kInk, 1);
    Horns(k.L, k.cx, hy - hr * 0.7f, hr * 0.6f, hr * 0.8f, hr * 0.2f, k.pal.horn, 2);
}

// A cursing oni: hunched in a ragged robe to the ground, its hair falling
// wild to its knees, paper charms hanging from it, one hand raised with a
// dark flame of its curse, a straw doll nailed in the other.
void Curser(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.16f, shY = k.base - H * 0.6f;
    const Rgb skin = OniSkin(k), robe = Lighten(Mix(k.pal.body, Rgb{0.9f, 0.88f, 0.82f}, 0.45f), -0.05f);
    const Rgb hair = Hsl(0, 0.05f, 0.08f), flame = Hsl(285, 0.8f, 0.42f);
    hr = H * 0.095f;
    hy = shY - hr * 0.5f;
    Shape(k.L, {k.cx - hr * 1.0f, hy - hr * 0.9f, k.cx + hr * 1.0f, hy - hr * 0.9f, k.cx + sw * 2.0f, k.base - H * 0.22f,
                k.cx - sw * 2.2f, k.base - H * 0.18f},
          hair);  // the hair spread behind
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 1.7f, k.base, k.cx + sw * 0.6f, k.base - H * 0.04f,
                k.cx - sw * 0.4f, k.base, k.cx - sw * 1.7f, k.base - H * 0.03f},
          robe);
    for (int i = 0; i < 4; ++i) {  // paper charms
        const float x = k.cx - sw * 1.0f + i * sw * 0.65f, y = shY + H * (0.14f + 0.09f * float(i % 2));
        Shape(k.L, {x - sw * 0.14f, y, x + sw * 0.14f, y, x + sw * 0.14f, y + H * 0.1f, x - sw * 0.14f, y + H * 0.1f}, Hsl(45, 0.3f, 0.92f));
        k.L.Line(x, y + H * 0.02f, x, y + H * 0.08f, std::max(1.0f, sw * 0.05f), Hsl(355, 0.8f, 0.4f), 1);
    }
    // The raised hand and its flame; the doll on the other side.
    const float fx = k.cx + sw * 1.9f, fy = shY - H * 0.18f;
    Arm(k, k.cx + sw * 0.8f, shY + H * 0.04f, fx, fy, sw * 0.22f, robe, skin, sw * 0.4f);
    Shape(k.L, {fx - sw * 0.5f, fy - sw * 0.1f, fx - sw * 0.1f, fy - H * 0.26f, fx + sw * 0.15f, fy - H * 0.14f, fx + sw * 0.4f, fy - H * 0.3f,
                fx + sw * 0.55f, fy - sw * 0.1f},
          flame, 0.9f);
    const float dx = k.cx - sw * 1.7f, dy = shY + H * 0.2f;
    Arm(k, k.cx - sw * 0.8f, shY + H * 0.04f, dx, dy, sw * 0.22f, robe, skin, -sw * 0.3f);
    Limb(k.L, dx, dy - H * 0.02f, dx, dy + H * 0.14f, sw * 0.2f, sw * 0.16f, Hsl(45, 0.45f, 0.55f));
    Limb(k.L, dx - sw * 0.35f, dy + H * 0.03f, dx + sw * 0.35f, dy + H * 0.03f, sw * 0.08f, sw * 0.08f, Hsl(45, 0.45f, 0.55f));
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    Shape(k.L, {k.cx - hr * 1.05f, hy - hr * 0.2f, k.cx - hr * 1.0f, hy - hr * 1.0f, k.cx + hr * 1.0f, hy - hr * 1.0f,
                k.cx + hr * 1.05f, hy - hr * 0.2f, k.cx + hr * 0.3f, hy - hr * 0.5f, k.cx - hr * 0.5f, hy + hr * 0.4f},
          hair);  // hair over the face
    k.L.Ellipse(k.cx + hr * 0.35f, hy + hr * 0.05f, hr * 0.2f, hr * 0.12f, k.pal.eye, 1);
    Horns(k.L, k.cx, hy - hr * 0.8f, hr * 0.45f, hr * 0.9f, hr * 0.18f, k.pal.horn, 1);
}

// A cave's guard oni: squat and wide on bowed legs, a lantern held out on a
// pole into the dark, a great spiked club planted at its side.
void CaveGuard(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.23f, shY = k.base - H * 0.6f, hipY = k.base - H * 0.3f;
    const Rgb skin = OniSkin(k), cloth = Lighten(k.pal.accent, -0.3f);
    // The club standing on its handle at the right, its thick head up.
    const float cx = k.cx + sw * 1.75f, ctop = shY - H * 0.12f;
    Limb(k.L, cx, k.base - H * 0.02f, cx, ctop, sw * 0.12f, sw * 0.4f, Hsl(28, 0.35f, 0.3f));
    for (int i = 0; i < 4; ++i)
        k.L.Ellipse(cx + sw * (i % 2 ? 0.22f : -0.22f), ctop + H * (0.03f + 0.06f * i), sw * 0.08f, sw * 0.08f, kBlade, 1);
    Legs(k, hipY, sw, 1.0f, sw * 0.34f, Lighten(skin, -0.1f));
    Ball(k.L, k.cx, (shY + hipY) / 2, sw * 1.05f, (hipY - shY) * 0.65f, skin);
    Shape(k.L, {k.cx - sw * 0.95f, hipY - H * 0.04f, k.cx + sw * 0.95f, hipY - H * 0.04f, k.cx + sw, hipY + H * 0.1f, k.cx - sw,
                hipY + H * 0.1f},
          cloth);
    Arm(k, k.cx + sw * 0.95f, shY + H * 0.04f, cx, shY + H * 0.1f, sw * 0.32f, skin, skin, sw * 0.2f);
    // The lantern hanging from a pole held out to the left.
    const float lx = k.cx - sw * 2.3f, ly = shY - H * 0.1f;
    Arm(k, k.cx - sw * 0.95f, shY + H * 0.04f, k.cx - sw * 1.5f, shY + H * 0.14f, sw * 0.32f, skin, skin, -sw * 0.2f);
    k.L.Line(k.cx - sw * 1.5f, shY + H * 0.16f, lx, ly, sw * 0.1f, kWood, 1);
    k.L.Line(lx, ly, lx, ly + H * 0.06f, std::max(1.0f, sw * 0.04f), kInk, 1);
    for (int i = 0; i < 3; ++i) k.L.Ellipse(lx, ly + H * 0.12f, sw * (0.5f + 0.2f * i), sw * (0.5f + 0.2f * i), Hsl(45, 0.9f, 0.6f), 0.12f);
    Ball(k.L, lx, ly + H * 0.12f, sw * 0.3f, sw * 0.4f, Hsl(40, 0.85f, 0.62f));
    hr = H * 0.1f;
    hy = shY - hr * 0.7f;
    Face(k, k.cx, hy, hr, skin, Hsl(10, 0.3f, 0.15f), true, false);
}

// An evil god's messenger: a lean oni hovering over a trail of dark smoke,
// in a tattered mantle, a ringed staff held up, one long horn.
void Messenger(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.12f, shY = k.base - H * 0.72f, hipY = k.base - H * 0.42f;
    const Rgb skin = OniSkin(k), mantle = Lighten(Mix(k.pal.body, Rgb{0.1f, 0.05f, 0.12f}, 0.5f), -0.05f);
    Shape(k.L, {k.cx - sw * 0.7f, hipY, k.cx + sw * 0.7f, hipY, k.cx + sw * 0.2f, k.base - H * 0.12f, k.cx + sw * 0.6f, k.base - H * 0.02f,
                k.cx - sw * 0.3f, k.base - H * 0.1f},
          Mix(mantle, k.pal.eye, 0.2f), 0.85f);  // the smoke it hovers on
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 1.6f, hipY + H * 0.14f, k.cx + sw * 0.8f, hipY + H * 0.08f,
                k.cx + sw * 0.3f, hipY + H * 0.18f, k.cx - sw * 0.4f, hipY + H * 0.07f, k.cx - sw * 1.0f, hipY + H * 0.16f,
                k.cx - sw * 1.8f, hipY + H * 0.06f},
          mantle);
    // The ringed staff in the right hand.
    const float sx = k.cx + sw * 2.0f, top = shY - H * 0.3f;
    k.L.Line(sx, k.base - H * 0.1f, sx, top, sw * 0.14f, Hsl(40, 0.4f, 0.4f), 1);
    Halo(k, sx, top - H * 0.02f, sw * 0.6f, kGold, sw * 0.12f);
    for (int side = -1; side <= 1; side += 2) Halo(k, sx + side * sw * 0.55f, top + H * 0.04f, sw * 0.2f, kGold, sw * 0.08f);
    Arm(k, k.cx + sw * 0.9f, shY + H * 0.04f, sx, shY + H * 0.08f, sw * 0.22f, mantle, skin);
    Arm(k, k.cx - sw * 0.9f, shY + H * 0.04f, k.cx - sw * 1.8f, shY + H * 0.24f, sw * 0.22f, mantle, skin, -sw * 0.3f);
    hr = H * 0.08f;
    hy = shY - hr * 0.95f;
    Face(k, k.cx, hy, hr, skin, Hsl(0, 0.05f, 0.85f), false, false);
    Limb(k.L, k.cx, hy - hr * 0.8f, k.cx - hr * 0.3f, hy - hr * 2.6f, hr * 0.26f, hr * 0.05f, k.pal.horn);
}

// An apostle: a long robe with wide sleeves to the ground and no wings, a
// great ring of light behind its head, a book held before it (a balance
// when the name says so).
void Apostle(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.13f, shY = k.base - H * 0.68f;
    const Rgb robe = Mix(k.pal.body, Rgb{0.95f, 0.95f, 0.95f}, 0.25f), dark = Lighten(robe, -0.25f);
    const Rgb skin = Hsl(30, 0.25f, 0.8f);
    hr = H * 0.075f;
    hy = shY - hr * 1.0f;
    Halo(k, k.cx, hy - hr * 0.2f, hr * 2.3f, kGold, hr * 0.28f);
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 1.5f, k.base, k.cx - sw * 1.5f, k.base}, robe);
    k.L.Line(k.cx, shY + H * 0.3f, k.cx, k.base, sw * 0.25f, dark, 1);  // the robe's front fold
    for (int side = -1; side <= 1; side += 2)  // the wide sleeves meeting before it
        Shape(k.L, {k.cx + side * sw * 0.7f, shY, k.cx + side * sw * 1.6f, shY + H * 0.2f, k.cx + side * sw * 1.4f, shY + H * 0.36f,
                    k.cx + side * sw * 0.2f, shY + H * 0.3f},
              Lighten(robe, -0.1f));
    if (k.marked(MARK_SCALES)) {
        const float by = shY + H * 0.08f, half = H * 0.15f;
        k.L.Line(k.cx, shY + H * 0.28f, k.cx, by - H * 0.04f, std::max(1.0f, H * 0.012f), kGold, 1);
        k.L.Line(k.cx - half, by, k.cx + half, by, std::max(1.0f, H * 0.012f), kGold, 1);
        for (int side = -1; side <= 1; side += 2)
            Shape(k.L, {k.cx + side * half - H * 0.05f, by + H * 0.1f, k.cx + side * half + H * 0.05f, by + H * 0.1f, k.cx + side * half,
                        by},
                  kGold);
    } else {
        Shape(k.L, {k.cx - sw * 0.9f, shY + H * 0.22f, k.cx, shY + H * 0.25f, k.cx + sw * 0.9f, shY + H * 0.22f, k.cx + sw * 0.9f,
                    shY + H * 0.34f, k.cx, shY + H * 0.37f, k.cx - sw * 0.9f, shY + H * 0.34f},
              Hsl(35, 0.3f, 0.85f));  // the book
        k.L.Line(k.cx, shY + H * 0.25f, k.cx, shY + H * 0.37f, std::max(1.0f, sw * 0.08f), Lighten(k.pal.accent, -0.3f), 1);
    }
    for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * sw * 0.5f, shY + H * 0.3f, sw * 0.2f, sw * 0.2f, skin);
    // The hood down on the shoulders and the face.
    Ball(k.L, k.cx, shY + H * 0.01f, sw * 0.95f, sw * 0.4f, dark);
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, skin);
    Ball(k.L, k.cx, hy - hr * 0.5f, hr * 1.05f, hr * 0.6f, Lighten(k.pal.accent, -0.3f));
    Eyes(k.L, k.cx, hy + hr * 0.15f, hr * 0.8f, hr * 0.12f, 2, k.pal.eye, 0);
    hy -= hr * 0.6f;
}

// A spring's spirit: a maiden rising waist-deep from a pool, her lower body
// a column of water, her arms raised and water arching from her hands, her
// hair flowing.
void Spring(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.11f, shY = k.base - H * 0.64f;
    const Rgb water = Mix(Hsl(195, 0.6f, 0.6f), k.pal.body, 0.25f), skin = Mix(Hsl(190, 0.25f, 0.82f), k.pal.belly, 0.2f);
    const Rgb hair = Mix(Hsl(185, 0.5f, 0.45f), k.pal.accent, 0.3f);
    for (int i = 2; i >= 0; --i)  // the pool and its rings
        k.L.Ellipse(k.cx, k.base - H * 0.05f, H * (0.3f + 0.1f * i), H * (0.05f + 0.015f * i), Lighten(water, -0.1f * i), 0.9f - 0.2f * i);
    Shape(k.L, {k.cx - sw * 0.75f, shY + H * 0.18f, k.cx + sw * 0.75f, shY + H * 0.18f, k.cx + sw * 0.4f, k.base - H * 0.2f,
                k.cx + sw * 1.4f, k.base - H * 0.06f, k.cx - sw * 1.4f, k.base - H * 0.06f, k.cx - sw * 0.4f, k.base - H * 0.2f},
          water, 0.9f);
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 0.6f, shY + H * 0.22f, k.cx - sw * 0.6f, shY + H * 0.22f}, skin);
    hr = H * 0.075f;
    hy = shY - hr * 1.0f;
    Shape(k.L, {k.cx - hr, hy - hr * 0.6f, k.cx + hr, hy - hr * 0.6f, k.cx + hr * 1.8f, shY + H * 0.28f, k.cx + hr * 0.8f, shY + H * 0.2f,
                k.cx - hr * 0.8f, shY + H * 0.2f, k.cx - hr * 1.8f, shY + H * 0.28f},
          hair);
    for (int side = -1; side <= 1; side += 2) {  // the arms raised, water arching from the hands down to the pool
        const float hx = k.cx + side * sw * 2.2f, hyy = shY - H * 0.18f;
        Arm(k, k.cx + side * sw * 0.75f, shY + H * 0.03f, hx, hyy, sw * 0.18f, skin, skin, side * sw * 0.5f);
        float px = hx, py = hyy;
        for (int i = 1; i <= 10; ++i) {
            const float t = i / 10.f, x = hx + side * H * 0.2f * std::sin(t * kPi * 0.5f), y = hyy + (k.base - H * 0.08f - hyy) * t * t;
            k.L.Line(px, py, x, y, std::max(1.0f, sw * 0.14f), Lighten(water, 0.15f), 0.8f);
            px = x, py = y;
        }
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, skin);
    Ball(k.L, k.cx, hy - hr * 0.55f, hr * 1.05f, hr * 0.55f, hair);
    Eyes(k.L, k.cx, hy + hr * 0.15f, hr * 0.75f, hr * 0.13f, 2, k.pal.eye, 0);
}

// A shrine maiden: a white robe with wide sleeves over red divided skirts
// to her feet, her hair tied low behind, a wand of zigzag paper raised and
// a bell staff in the other hand.
void ShrineMaiden(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.12f, shY = k.base - H * 0.68f, waist = k.base - H * 0.42f;
    const Rgb white = Hsl(40, 0.15f, 0.92f), red = Mix(Hsl(355, 0.7f, 0.45f), k.pal.body, 0.25f), skin = Hsl(30, 0.2f, 0.88f);
    const Rgb hair = Hsl(250, 0.2f, 0.08f);
    hr = H * 0.075f;
    hy = shY - hr * 1.0f;
    Limb(k.L, k.cx, hy, k.cx, waist + H * 0.05f, hr * 0.5f, hr * 0.3f, hair);  // the tied hair behind
    for (int side = -1; side <= 1; side += 2)  // the divided skirts
        Shape(k.L, {k.cx, waist, k.cx + side * sw * 0.95f, waist, k.cx + side * sw * 1.6f, k.base, k.cx + side * sw * 0.15f, k.base},
              Lighten(red, side > 0 ? -0.08f : 0.0f));
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 0.95f, waist + H * 0.02f, k.cx - sw * 0.95f, waist + H * 0.02f},
          white);
    k.L.Line(k.cx - sw * 0.95f, waist, k.cx + sw * 0.95f, waist, sw * 0.2f, red, 1);
    for (int side = -1; side <= 1; side += 2)  // the wide hanging sleeves
        Shape(k.L, {k.cx + side * sw * 0.7f, shY, k.cx + side * sw * 1.8f, shY + H * 0.1f, k.cx + side * sw * 2.0f, shY + H * 0.34f,
                    k.cx + side * sw * 1.1f, shY + H * 0.3f},
              Lighten(white, -0.06f));
    // The paper wand raised in the right hand, the bells in the left.
    const float wx = k.cx + sw * 1.7f, wy = shY - H * 0.06f;
    Ball(k.L, wx, wy + H * 0.04f, sw * 0.2f, sw * 0.2f, skin);
    k.L.Line(wx, wy + H * 0.04f, wx + sw * 0.3f, wy - H * 0.24f, sw * 0.1f, kWood, 1);
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(wx + sw * 0.3f, wy - H * 0.24f, wx + sw * 0.3f + side * sw * 0.5f, wy - H * 0.06f, sw * 0.22f, white, 1);
    const float bx = k.cx - sw * 1.8f, by = shY + H * 0.22f;
    Ball(k.L, bx, by, sw * 0.2f, sw * 0.2f, skin);
    k.L.Line(bx, by, bx - sw * 0.2f, by - H * 0.16f, sw * 0.08f, kGold, 1);
    for (int i = 0; i < 3; ++i) Ball(k.L, bx - sw * 0.2f + (i - 1) * sw * 0.3f, by - H * 0.18f - float(i % 2) * sw * 0.3f, sw * 0.16f, sw * 0.16f, kGold);
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, skin);
    Ball(k.L, k.cx, hy - hr * 0.5f, hr * 1.1f, hr * 0.62f, hair);
    k.L.Line(k.cx - hr * 1.0f, hy - hr * 0.2f, k.cx - hr * 1.0f, hy + hr * 0.9f, hr * 0.4f, hair, 1);  // side locks
    k.L.Line(k.cx + hr * 1.0f, hy - hr * 0.2f, k.cx + hr * 1.0f, hy + hr * 0.9f, hr * 0.4f, hair, 1);
    Eyes(k.L, k.cx, hy + hr * 0.15f, hr * 0.75f, hr * 0.13f, 2, k.pal.eye, 0);
    k.L.Ellipse(k.cx, hy + hr * 0.6f, hr * 0.18f, hr * 0.07f, Hsl(355, 0.85f, 0.45f), 1);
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
    for (int side = -1; side <= 1; side += 2) k.L.Ellipse(k.cx + side * hr * 0.45f, hy - hr * 0.05f, hr * 0.22f, hr * 0.28f, kInk, 1);
    k.L.Ellipse(k.cx, hy + hr * 0.55f, hr * 0.4f, hr * 0.18f, kInk, 1);
    for (int i = -1; i <= 1; ++i)  // reeds from its head
        k.L.Line(k.cx + i * hr * 0.5f, hy - hr * 0.9f, k.cx + i * hr * 0.9f, hy - hr * 2.0f, std::max(1.0f, hr * 0.12f), reed, 1);
    hy -= hr * 0.9f;
}


// An oni god of the root depths: only its upper half risen out of a rift
// in the ground, great arms spread to grip the rift's lips, roots of the
// deep hanging from them and twined about its arms, long horns curving up.
void RootOniGod(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.2f, shY = k.base - H * 0.6f, rimY = k.base - H * 0.16f;
    const Rgb skin = OniSkin(k), earth = Mix(Hsl(28, 0.3f, 0.22f), k.pal.body, 0.15f), root = Hsl(34, 0.4f, 0.42f);
    const Rgb glow = Mix(Hsl(280, 0.7f, 0.45f), k.pal.accent, 0.3f);
    // The ground broken open: two lips of earth and the glowing dark between.
    Shape(k.L, {k.cx - H * 0.55f, k.base - H * 0.02f, k.cx - H * 0.5f, rimY + H * 0.02f, k.cx - H * 0.3f, rimY - H * 0.03f,
                k.cx + H * 0.3f, rimY - H * 0.03f, k.cx + H * 0.5f, rimY + H * 0.02f, k.cx + H * 0.55f, k.base - H * 0.02f},
          earth);
    k.L.Ellipse(k.cx, rimY + H * 0.03f, H * 0.3f, H * 0.05f, kInk, 1);
    k.L.Ellipse(k.cx, rimY + H * 0.03f, H * 0.2f, H * 0.03f, glow, 0.8f);
    // The torso rising from the rift, broad at the chest.
    Shape(k.L, {k.cx - sw * 1.15f, shY, k.cx + sw * 1.15f, shY, k.cx + sw * 0.8f, rimY + H * 0.02f, k.cx - sw * 0.8f, rimY + H * 0.02f},
          skin);
    for (int side = -1; side <= 1; side += 2)  // the chest's muscles
        k.L.Ellipse(k.cx + side * sw * 0.45f, shY + H * 0.09f, sw * 0.4f, sw * 0.22f, Lighten(skin, -0.12f), 0.6f);
    k.L.Line(k.cx - sw * 0.9f, rimY - H * 0.05f, k.cx + sw * 0.9f, rimY - H * 0.05f, sw * 0.16f, Lighten(root, -0.1f), 1);
    for (int side = -1; side <= 1; side += 2) {
        // The arm thrown out and down, its claws on the rift's lip.
        const float sx = k.cx + side * sw * 1.1f, ex = k.cx + side * H * 0.42f, ey = shY + H * 0.06f, fx = k.cx + side * H * 0.48f;
        Ball(k.L, sx, shY + H * 0.02f, sw * 0.5f, sw * 0.4f, Lighten(skin, 0.05f));
        Limb(k.L, sx, shY + H * 0.02f, ex, ey, sw * 0.36f, sw * 0.3f, skin);
        Limb(k.L, ex, ey, fx, rimY - H * 0.01f, sw * 0.3f, sw * 0.26f, skin);
        Ball(k.L, fx, rimY, sw * 0.34f, sw * 0.22f, Lighten(skin, -0.05f));
        for (int c = -1; c <= 1; ++c)  // claws
            Limb(k.L, fx + c * sw * 0.18f, rimY + sw * 0.08f, fx + c * sw * 0.24f + side * sw * 0.1f, rimY + sw * 0.32f, sw * 0.07f,
                 sw * 0.02f, Rgb{0.95f, 0.92f, 0.85f});
        // Roots twined about the arm and hanging from it into the rift.
        for (int i = 0; i < 3; ++i) {
            const float t = 0.25f + 0.25f * i, rx = sx + (ex - sx) * t, ry = shY + H * 0.02f + (ey - shY - H * 0.02f) * t;
            k.L.Line(rx - side * sw * 0.2f, ry - sw * 0.3f, rx + side * sw * 0.15f, ry + sw * 0.35f, std::max(1.0f, sw * 0.14f), root, 1);
            k.L.Line(rx, ry + sw * 0.3f, rx + side * sw * 0.1f, ry + H * (0.12f + 0.04f * i), std::max(1.0f, sw * 0.1f), root, 1);
        }
        for (int i = 0; i < 3; ++i) {  // and roots over the rift's lips, reaching up its flanks
            const float x0 = k.cx + side * sw * (0.4f + 0.25f * i);
            Limb(k.L, x0 + side * sw * 0.5f, k.base - H * 0.04f, x0, rimY - H * (0.06f + 0.05f * i), sw * 0.12f, sw * 0.04f, root);
        }
    }
    hr = H * 0.115f;
    hy = shY - hr * 0.55f;
    // A wild mane behind the head, long horns sweeping out and up from the temples.
    const Rgb mane = Mix(Hsl(270, 0.25f, 0.3f), k.pal.accent, 0.25f);
    for (int i = 0; i < 7; ++i) {
        const float a = kPi * (0.05f + 0.9f * i / 6.f);
        Limb(k.L, k.cx, hy, k.cx - std::cos(a) * hr * 1.7f, hy - std::sin(a) * hr * 1.2f + hr * 0.6f, hr * 0.5f, hr * 0.12f, mane);
    }
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * hr * 0.5f, hy - hr * 0.6f, k.cx + side * hr * 1.7f, hy - hr * 1.1f, hr * 0.26f, hr * 0.18f, k.pal.horn);
        Limb(k.L, k.cx + side * hr * 1.7f, hy - hr * 1.1f, k.cx + side * hr * 2.0f, hy - hr * 2.3f, hr * 0.18f, hr * 0.04f, k.pal.horn);
    }
    Face(k, k.cx, hy, hr, skin, Lighten(skin, -0.3f), false, false);
    k.L.Ellipse(k.cx, hy + hr * 0.6f, hr * 0.45f, hr * 0.16f, kInk, 1);  // the roaring mouth
    for (int side = -1; side <= 1; side += 2)  // tusks
        Limb(k.L, k.cx + side * hr * 0.35f, hy + hr * 0.55f, k.cx + side * hr * 0.5f, hy + hr * 0.2f, hr * 0.12f, hr * 0.03f,
             Rgb{0.96f, 0.94f, 0.9f});
    hy -= hr * 0.5f;  // the ornaments sit on its brow, between the horns
    hr *= 0.6f;
}

// The iron oni's guardian god: a tall god in iron plate standing before a
// pointed back-plate of riveted iron, a single-horned helm on its oni
// face, one hand raised open to ward, the other holding a long halberd
// upright.
void IronGuardianGod(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.15f, shY = k.base - H * 0.68f, hipY = k.base - H * 0.36f;
    const Rgb iron = Mix(Rgb{0.34f, 0.36f, 0.4f}, k.pal.body, 0.25f), plate = Lighten(iron, -0.25f), skin = OniSkin(k);
    // The back-plate: a pointed arch of dark iron rising behind it, rivets on its edge.
    std::vector<float> back;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.f, a = kPi * t;
        const float r = 1.0f - 0.25f * std::pow(std::sin(a), 8.f);
        back.insert(back.end(), {k.cx - std::cos(a) * H * 0.3f * r, shY + H * 0.2f - std::sin(a) * H * (0.2f + 0.33f * std::pow(std::sin(a), 3.f))});
    }
    Shape(k.L, back, plate);
    for (int i = 1; i < 20; i += 2) {
        const float x = back[2 * i], y = back[2 * i + 1];
        Ball(k.L, k.cx + (x - k.cx) * 0.9f, y + (shY + H * 0.2f - y) * 0.08f, H * 0.012f, H * 0.012f, kGold);
    }
    Legs(k, hipY, sw, 1.0f, sw * 0.3f, Lighten(iron, -0.1f));
    Shape(k.L, {k.cx - sw * 1.05f, shY, k.cx + sw * 1.05f, shY, k.cx + sw * 0.75f, hipY, k.cx - sw * 0.75f, hipY}, iron);
    for (int i = 0; i < 3; ++i)  // the bands of its cuirass
        k.L.Line(k.cx - sw * (0.95f - 0.08f * i), shY + H * (0.08f + 0.08f * i), k.cx + sw * (0.95f - 0.08f * i), shY + H * (0.08f + 0.08f * i),
                 std::max(1.0f, sw * 0.07f), Lighten(iron, 0.2f), 1);
    for (int side = -1; side <= 1; side += 2)  // the plated skirt
        Shape(k.L, {k.cx, hipY - H * 0.02f, k.cx + side * sw * 0.8f, hipY - H * 0.02f, k.cx + side * sw * 1.15f, hipY + H * 0.14f,
                    k.cx + side * sw * 0.1f, hipY + H * 0.12f},
              Lighten(iron, side > 0 ? -0.08f : 0.02f));
    // The halberd upright at its right, the left hand raised open.
    const float px = k.cx + sw * 1.7f;
    k.L.Line(px, shY - H * 0.26f, px, k.base - H * 0.02f, sw * 0.12f, Lighten(iron, -0.3f), 1);
    Shape(k.L, {px, shY - H * 0.34f, px + sw * 0.14f, shY - H * 0.24f, px - sw * 0.14f, shY - H * 0.24f}, kBlade);
    Shape(k.L, {px, shY - H * 0.22f, px + sw * 0.75f, shY - H * 0.25f, px + sw * 0.6f, shY - H * 0.12f, px, shY - H * 0.15f}, kBlade);
    Arm(k, k.cx + sw * 1.05f, shY + H * 0.04f, px, shY + H * 0.14f, sw * 0.24f, iron, skin, sw * 0.35f);
    Arm(k, k.cx - sw * 1.05f, shY + H * 0.04f, k.cx - sw * 1.7f, shY - H * 0.1f, sw * 0.24f, iron, skin, -sw * 0.4f);
    for (int f = 0; f < 4; ++f)  // the open hand's fingers
        Limb(k.L, k.cx - sw * (1.55f + 0.1f * f), shY - H * 0.12f, k.cx - sw * (1.5f + 0.14f * f), shY - H * 0.17f, sw * 0.06f, sw * 0.05f, skin);
    for (int side = -1; side <= 1; side += 2)  // the pauldrons
        Ball(k.L, k.cx + side * sw * 1.05f, shY + H * 0.01f, sw * 0.48f, sw * 0.3f, Lighten(iron, 0.1f));
    hr = H * 0.085f;
    hy = shY - hr * 0.9f;
    Face(k, k.cx, hy, hr, skin, iron, false, false);
    Shape(k.L, {k.cx - hr * 1.1f, hy - hr * 0.1f, k.cx + hr * 1.1f, hy - hr * 0.1f, k.cx + hr * 1.0f, hy - hr * 0.9f, k.cx - hr * 1.0f,
                hy - hr * 0.9f},
          iron);  // the helm's brow
    Limb(k.L, k.cx, hy - hr * 0.8f, k.cx, hy - hr * 2.1f, hr * 0.28f, hr * 0.05f, k.pal.horn);  // its single horn
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.55f, k.cx + side * hr * 0.33f, hy + hr * 0.85f, hr * 0.09f, hr * 0.02f,
             Rgb{0.96f, 0.94f, 0.9f});
    hy -= hr * 0.6f;
}

// A demon of four aspects: a robed god floating over a trail of smoke, a
// head of three faces (the fourth behind), its four arms each holding up
// the orb of one aspect: fire, water, wind and earth.
void FourAspects(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.13f, shY = k.base - H * 0.64f, waist = k.base - H * 0.4f;
    const Rgb robe = Mix(Hsl(275, 0.35f, 0.3f), k.pal.body, 0.4f), skin = Mix(Hsl(0, 0.45f, 0.45f), k.pal.body, 0.3f);
    const Rgb orbs[4] = {Hsl(15, 0.95f, 0.55f), Hsl(205, 0.85f, 0.6f), Hsl(130, 0.6f, 0.6f), Hsl(42, 0.7f, 0.5f)};
    // The smoke it floats on, narrowing to a wisp above the ground.
    Shape(k.L, {k.cx - sw * 1.1f, waist, k.cx + sw * 1.1f, waist, k.cx + sw * 0.5f, k.base - H * 0.2f, k.cx + sw * 0.1f,
                k.base - H * 0.05f, k.cx - sw * 0.25f, k.base - H * 0.12f, k.cx - sw * 0.4f, k.base - H * 0.22f},
          Lighten(robe, -0.2f), 0.95f);
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 1.25f, waist + H * 0.04f, k.cx - sw * 1.25f, waist + H * 0.04f}, robe);
    k.L.Line(k.cx - sw * 1.1f, waist - H * 0.02f, k.cx + sw * 1.1f, waist - H * 0.02f, sw * 0.14f, kGold, 1);
    // Four arms, two raised high, two held out low, an orb in each hand.
    const float hands[4][2] = {{-2.6f, -0.2f}, {2.6f, -0.2f}, {-2.9f, 0.18f}, {2.9f, 0.18f}};
    for (int i = 0; i < 4; ++i) {
        const float side = hands[i][0] < 0 ? -1.f : 1.f, x = k.cx + sw * hands[i][0], y = shY + H * hands[i][1];
        const float sy = shY + H * (i < 2 ? 0.03f : 0.12f);
        Arm(k, k.cx + side * sw * 0.9f, sy, x, y + H * 0.05f, sw * 0.26f, Lighten(robe, 0.08f), skin, side * sw * 0.3f);
        for (int g = 0; g < 3; ++g)  // its glow
            k.L.Ellipse(x, y - H * 0.02f, H * (0.075f - 0.015f * g), H * (0.075f - 0.015f * g), orbs[i], 0.25f);
        Ball(k.L, x, y - H * 0.02f, H * 0.045f, H * 0.045f, orbs[i]);
    }
    hr = H * 0.085f;
    hy = shY - hr * 0.8f;
    for (int side = -1; side <= 1; side += 2) {  // the faces turned to either side
        Ball(k.L, k.cx + side * hr * 1.15f, hy + hr * 0.15f, hr * 0.7f, hr * 0.85f, Lighten(skin, -0.18f));
        k.L.Ellipse(k.cx + side * hr * 1.45f, hy + hr * 0.05f, hr * 0.16f, hr * 0.1f, k.pal.eye, 1);
        k.L.Ellipse(k.cx + side * hr * 1.4f, hy + hr * 0.55f, hr * 0.2f, hr * 0.07f, kInk, 1);
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.75f, hr * 0.16f, 2, k.pal.eye, 2);
    k.L.Ellipse(k.cx, hy - hr * 0.45f, hr * 0.12f, hr * 0.16f, k.pal.eye, 1);  // the third eye
    Horns(k.L, k.cx, hy - hr * 0.7f, hr * 0.9f, hr * 0.9f, hr * 0.18f, k.pal.horn, 1);
}

// A fallen holy knight: in blackened plate with tarnished gold trim, a
// torn cape behind, a kite shield whose cross is broken, its sword held
// low at its side, over its helm a halo cracked and tilted.
void FallenKnight(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.14f, shY = k.base - H * 0.66f, hipY = k.base - H * 0.36f;
    const Rgb metal = Mix(Rgb{0.2f, 0.2f, 0.24f}, k.pal.body, 0.2f), trim = Lighten(kGold, -0.3f);
    const Rgb cape = Mix(Hsl(350, 0.5f, 0.22f), k.pal.accent, 0.2f);
    // The torn cape: ragged tongues at its hem.
    std::vector<float> c = {k.cx - sw * 0.9f, shY};
    for (int i = 0; i <= 6; ++i) {
        const float x = k.cx + sw * (-1.7f + 3.4f * i / 6.f);
        c.insert(c.end(), {x, k.base - H * (i % 2 ? 0.16f : 0.04f)});
    }
    c.insert(c.end(), {k.cx + sw * 0.9f, shY});
    Shape(k.L, c, cape);
    Legs(k, hipY, sw, 0.85f, sw * 0.28f, Lighten(metal, -0.05f));
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.75f, hipY + H * 0.04f, k.cx - sw * 0.75f, hipY + H * 0.04f}, metal);
    k.L.Line(k.cx, shY + H * 0.03f, k.cx, hipY, std::max(1.0f, sw * 0.08f), trim, 1);
    k.L.Line(k.cx - sw * 0.8f, hipY, k.cx + sw * 0.8f, hipY, sw * 0.12f, trim, 1);
    // The sword held low at its right, point toward the ground.
    const float gx = k.cx + sw * 1.55f, gy = hipY - H * 0.02f;
    Arm(k, k.cx + sw * 1.0f, shY + H * 0.04f, gx, gy, sw * 0.22f, metal, Lighten(metal, 0.1f), sw * 0.3f);
    Limb(k.L, gx + sw * 0.1f, gy + H * 0.03f, gx + sw * 0.6f, k.base - H * 0.06f, sw * 0.13f, sw * 0.04f, kBlade);
    k.L.Line(gx - sw * 0.3f, gy + H * 0.02f, gx + sw * 0.45f, gy + H * 0.05f, sw * 0.1f, trim, 1);
    // The kite shield on its left arm, its cross broken.
    const float bx = k.cx - sw * 1.35f, by = shY + H * 0.16f;
    Arm(k, k.cx - sw * 1.0f, shY + H * 0.04f, bx, by, sw * 0.22f, metal, Lighten(metal, 0.1f), -sw * 0.2f);
    Shape(k.L, {bx - sw * 0.75f, by - H * 0.12f, bx + sw * 0.75f, by - H * 0.12f, bx + sw * 0.7f, by + H * 0.04f, bx, by + H * 0.2f,
                bx - sw * 0.7f, by + H * 0.04f},
          Lighten(metal, 0.08f));
    k.L.Line(bx, by - H * 0.1f, bx, by - H * 0.01f, sw * 0.14f, trim, 1);
    k.L.Line(bx + sw * 0.05f, by + H * 0.03f, bx, by + H * 0.15f, sw * 0.14f, trim, 1);
    k.L.Line(bx - sw * 0.55f, by - H * 0.05f, bx - sw * 0.1f, by - H * 0.05f, sw * 0.14f, trim, 1);
    k.L.Line(bx + sw * 0.05f, by - H * 0.04f, bx + sw * 0.5f, by - H * 0.07f, sw * 0.14f, trim, 1);
    for (int side = -1; side <= 1; side += 2)
        Ball(k.L, k.cx + side * sw * 1.0f, shY + H * 0.01f, sw * 0.45f, sw * 0.3f, Lighten(metal, 0.12f));
    hr = H * 0.08f;
    hy = shY - hr * 0.95f;
    Helm(k, k.cx, hy, hr, Lighten(metal, 0.1f), 4);
    // The halo, tilted and broken open on one side.
    const float ox = k.cx + hr * 0.3f, oy = hy - hr * 2.3f;
    for (int i = 0; i < 40; ++i) {
        if (i >= 6 && i <= 11) continue;  // the crack
        const float a0 = i * 2 * kPi / 40, a1 = (i + 1) * 2 * kPi / 40, tilt = 0.35f;
        auto at = [&](float a, float& x, float& y) {
            const float ex = std::cos(a) * hr * 1.3f, ey = std::sin(a) * hr * 0.35f;
            x = ox + ex * std::cos(tilt) - ey * std::sin(tilt);
            y = oy + ex * std::sin(tilt) + ey * std::cos(tilt);
        };
        float x0, y0, x1, y1;
        at(a0, x0, y0);
        at(a1, x1, y1);
        k.L.Line(x0, y0, x1, y1, std::max(1.5f, hr * 0.14f), trim, 1);
    }
    hy -= hr * 0.9f;
}

// One of the twin riders on a barded warhorse seen from the side: the
// swordsman with his sword raised high and a pennon at his back, the
// shield-bearer (shield) behind a great kite shield with his lance couched.
void TwinRider(Ctx& k, float& hx, float& hy, float& hr, bool shield) {
    const float H = k.H, bodyY = k.base - H * 0.4f, bl = H * 0.3f, bh = H * 0.12f;
    const Rgb horse = Mix(Hsl(25, 0.35f, 0.3f), k.pal.body, 0.2f), bard = Mix(Hsl(210, 0.3f, 0.5f), k.pal.accent, 0.45f);
    const Rgb metal = Mix(Rgb{0.55f, 0.57f, 0.62f}, k.pal.body, 0.2f), mane = Hsl(20, 0.3f, 0.12f);
    // The tail behind, then the legs (far pair darker), the body, the neck and the head.
    Limb(k.L, k.cx - bl * 0.95f, bodyY - bh * 0.3f, k.cx - bl * 1.25f, bodyY + H * 0.2f, bh * 0.3f, bh * 0.12f, mane);
    const float legs[4] = {-0.7f, -0.45f, 0.55f, 0.8f};
    for (int i = 0; i < 4; ++i) {
        const float x = k.cx + bl * legs[i], lift = (i == 3) ? H * 0.1f : 0.f;
        const Rgb col = Lighten(horse, i % 2 ? 0.0f : -0.2f);
        Limb(k.L, x, bodyY + bh * 0.4f, x + (i == 3 ? bl * 0.2f : 0.f), k.base - H * 0.05f - lift, bh * 0.32f, bh * 0.18f, col);
        Ball(k.L, x + (i == 3 ? bl * 0.2f : 0.f), k.base - H * 0.03f - lift, bh * 0.22f, bh * 0.15f, Lighten(col, -0.3f));
    }
    Ball(k.L, k.cx, bodyY, bl, bh * 1.15f, horse);
    Limb(k.L, k.cx + bl * 0.65f, bodyY - bh * 0.2f, k.cx + bl * 1.0f, bodyY - H * 0.24f, bh * 0.75f, bh * 0.5f, horse);
    Limb(k.L, k.cx + bl * 1.0f, bodyY - H * 0.25f, k.cx + bl * 1.5f, bodyY - H * 0.13f, bh * 0.5f, bh * 0.32f, horse);
    k.L.Ellipse(k.cx + bl * 1.47f, bodyY - H * 0.13f, bh * 0.07f, bh * 0.05f, kInk, 1);  // a nostril
    k.L.Ellipse(k.cx + bl * 1.12f, bodyY - H * 0.24f, bh * 0.08f, bh * 0.08f, kInk, 1);
    Limb(k.L, k.cx + bl * 0.98f, bodyY - H * 0.29f, k.cx + bl * 1.02f, bodyY - H * 0.35f, bh * 0.12f, bh * 0.03f, horse);  // an ear
    for (int i = 0; i < 4; ++i)  // the mane
        Limb(k.L, k.cx + bl * (0.72f + 0.1f * i), bodyY - bh * 0.5f - H * 0.06f * i, k.cx + bl * (0.6f + 0.1f * i),
             bodyY - bh * 0.2f - H * 0.06f * i, bh * 0.2f, bh * 0.08f, mane);
    // The barding's cloth over the body, hemmed.
    Shape(k.L, {k.cx - bl * 0.85f, bodyY - bh * 0.7f, k.cx + bl * 0.7f, bodyY - bh * 0.7f, k.cx + bl * 0.8f, bodyY + bh * 0.9f,
                k.cx - bl * 0.95f, bodyY + bh * 0.9f},
          bard, 0.95f);
    k.L.Line(k.cx - bl * 0.95f, bodyY + bh * 0.85f, k.cx + bl * 0.8f, bodyY + bh * 0.85f, bh * 0.16f, kGold, 1);
    // The rider: a leg down the horse's flank, his body upright in the saddle.
    const float rx = k.cx - bl * 0.05f, seat = bodyY - bh * 0.8f, shY = seat - H * 0.24f;
    Limb(k.L, rx, seat, rx + bl * 0.15f, bodyY + bh * 0.6f, bh * 0.24f, bh * 0.18f, Lighten(metal, -0.1f));
    if (!shield) {
        const float px = rx - bl * 0.3f;  // the pennon on a lance at his back
        k.L.Line(px, seat, px - bl * 0.05f, shY - H * 0.25f, std::max(1.0f, bh * 0.08f), kWood, 1);
        Shape(k.L, {px - bl * 0.05f, shY - H * 0.25f, px - bl * 0.6f, shY - H * 0.21f, px - bl * 0.05f, shY - H * 0.16f}, k.pal.accent);
    }
    Shape(k.L, {rx - bh * 0.7f, shY, rx + bh * 0.7f, shY, rx + bh * 0.55f, seat, rx - bh * 0.55f, seat}, metal);
    if (shield) {
        // His twin's lance couched past the horse's head, its pennon
        // flying back, and a great kite shield on his near arm.
        const float lx = rx + bh * 0.4f, ly = shY + H * 0.08f, tx = k.cx + bl * 1.95f, ty = bodyY - H * 0.3f;
        k.L.Line(rx - bl * 0.35f, ly + H * 0.03f, tx, ty, std::max(1.0f, bh * 0.12f), kWood, 1);
        Shape(k.L, {tx, ty, tx - bl * 0.2f, ty - bh * 0.15f, tx - bl * 0.2f, ty + bh * 0.2f}, kBlade);
        Shape(k.L, {tx - bl * 0.3f, ty, tx - bl * 0.75f, ty - bh * 0.7f, tx - bl * 0.65f, ty + bh * 0.25f}, k.pal.accent);
        Arm(k, rx + bh * 0.5f, shY + H * 0.02f, lx, ly, bh * 0.17f, metal, Lighten(metal, 0.1f), bh * 0.2f);
        const float bx = rx - bh * 0.1f, by = shY + H * 0.12f, w = bh * 1.1f;
        Shape(k.L, {bx - w, by - H * 0.12f, bx + w, by - H * 0.12f, bx + w * 0.9f, by + H * 0.05f, bx, by + H * 0.2f, bx - w * 0.9f,
                    by + H * 0.05f},
              Lighten(k.pal.accent, -0.1f));
        k.L.Line(bx, by - H * 0.1f, bx, by + H * 0.16f, bh * 0.14f, kGold, 1);
        k.L.Line(bx - w * 0.8f, by - H * 0.04f, bx + w * 0.8f, by - H * 0.04f, bh * 0.14f, kGold, 1);
    } else {
        // The sword raised high in his right hand.
        const float sx = rx + bh * 0.9f, sy = shY - H * 0.1f;
        Arm(k, rx + bh * 0.5f, shY + H * 0.02f, sx, sy, bh * 0.17f, metal, Lighten(metal, 0.1f), bh * 0.3f);
        Limb(k.L, sx + bh * 0.1f, sy - bh * 0.1f, sx + bl * 0.5f, sy - H * 0.22f, bh * 0.12f, bh * 0.04f, kBlade);
        k.L.Line(sx - bh * 0.2f, sy + bh * 0.05f, sx + bh * 0.35f, sy - bh * 0.3f, bh * 0.1f, kGold, 1);
        Arm(k, rx - bh * 0.5f, shY + H * 0.02f, rx + bh * 0.3f, seat - H * 0.02f, bh * 0.17f, metal, Lighten(metal, 0.1f), -bh * 0.2f);
    }
    hr = H * 0.065f;
    hy = shY - hr * 0.95f;
    Helm(k, rx, hy, hr, Lighten(metal, 0.08f), 1);
    hx = rx;  // the ornaments go over his head
}

}  // namespace

void DrawPerson(Ctx& k, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (Person(k.person)) {
    case GENERAL: General(k, hy, hr); break;
    case BARBARIAN: Barbarian(k, hy, hr); break;
    case EXECUTIONER: Executioner(k, hy, hr); break;
    case SWORD_SAINT: SwordSaint(k, hy, hr); break;
    case GATEKEEPER: Gatekeeper(k, hy, hr); break;
    case MUD_DOLL: MudDoll(k, hy, hr); break;
    case HALF_DEMON: HalfDemon(k, hy, hr); break;
    case COLOSSUS: Colossus(k, hy, hr); break;
    case ROCK_MAN: RockMan(k, hy, hr); break;
    case CLOCK_SOLDIER: ClockSoldier(k, hy, hr); break;
    case OBSIDIAN: Obsidian(k, hy, hr); break;
    case FIRE_SENTRY: FireSentry(k, hy, hr); break;
    case ICE_WARDEN: IceWarden(k, hy, hr); break;
    case ONI_CHIEF: SteelOni(k, hy, hr, true); break;
    case ONI_HAND: SteelOni(k, hy, hr, false); break;
    case ONI_GENERAL: OniGeneral(k, hy, hr); break;
    case GREAT_ARMS: GreatArms(k, hy, hr); break;
    case CURSER: Curser(k, hy, hr); break;
    case CAVE_GUARD: CaveGuard(k, hy, hr); break;
    case MESSENGER: Messenger(k, hy, hr); break;
    case APOSTLE: Apostle(k, hy, hr); break;
    case SPRING: Spring(k, hy, hr); break;
    case SHRINE_MAIDEN: ShrineMaiden(k, hy, hr); break;
    case MOLTEN_COLOSSUS: MoltenColossus(k, hy, hr); break;
    case MIRE_GIANT: MireGiant(k, hy, hr); break;
    case ROOT_ONI_GOD: RootOniGod(k, hy, hr); break;
    case IRON_GUARDIAN_GOD: IronGuardianGod(k, hy, hr); break;
    case FOUR_ASPECTS: FourAspects(k, hy, hr); break;
    case FALLEN_KNIGHT: FallenKnight(k, hy, hr); break;
    case TWIN_RIDER: TwinRider(k, hx, hy, hr, false); break;
    case TWIN_SHIELD: TwinRider(k, hx, hy, hr, true); break;
    case WAR_MACHINE: case QUARTZ_GIANT: case END_RIDER: case GUARD_STONE: case IRON_DOLL: DrawGiant(k, hx, hy, hr); break;
    default: DrawFighterWith(k, false, NamedWeapon(k), false); hy = k.base - k.H * 0.78f; hr = k.H * 0.085f; break;
    }
}

}  // namespace creatures
}  // namespace contentgen
