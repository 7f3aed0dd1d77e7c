// The people, oni, giants and machines in human shape whose names say what
// kind they are: each kind its own body, pose, proportions and gear, so
// that a general, a barbarian and an executioner do not stand as one man.
// This file holds the people's kit, the warriors (a general, a barbarian,
// an executioner, a sword saint, a gatekeeper, a mud doll, a half demon),
// the holy ones (an apostle, a spring's spirit, a shrine maiden), the fallen
// holy knight and the twin riders, and picks the person's figure; the oni
// are in creature_oni.cpp, the made men in creature_constructs.cpp.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creature_humanoid.h"
#include "creature_people.h"

namespace contentgen {
namespace creatures {

// Legs from the hips to the ground, feet apart by spread (in half widths).
void Legs(Ctx& k, float hipY, float sw, float spread, float r, Rgb col) {
    for (int side = -1; side <= 1; side += 2) {
        const float fx = k.cx + side * sw * spread;
        Limb(k.L, k.cx + side * sw * 0.45f, hipY, fx, k.base - k.H * 0.03f, r, r * 0.8f, col);
        Ball(k.L, fx + side * r * 0.3f, k.base - k.H * 0.02f, r * 1.1f, r * 0.55f, Lighten(col, -0.2f));
    }
}

// An arm from the shoulder to the hand, elbow bent out by bend.
void Arm(Ctx& k, float sx, float sy, float hx, float hy, float r, Rgb col, Rgb hand, float bend, bool ownHand) {
    const float mx = (sx + hx) / 2 + bend, my = (sy + hy) / 2;
    Limb(k.L, sx, sy, mx, my, r, r * 0.9f, col);
    Limb(k.L, mx, my, hx, hy, r * 0.9f, r * 0.75f, col);
    if (ownHand) OwnTone(k, [&] { Ball(k.L, hx, hy, r * 0.95f, r * 0.95f, hand); });
    else Ball(k.L, hx, hy, r * 0.95f, r * 0.95f, hand);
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
void Face(Ctx& k, float x, float y, float r, Rgb skin, Rgb hair, bool horns, bool beard, bool cap) {
    Ball(k.L, x, y, r, r * 1.05f, skin);
    if (cap) Ball(k.L, x, y - r * 0.55f, r * 1.05f, r * 0.55f, hair);
    if (beard) Shape(k.L, {x - r * 0.8f, y + r * 0.2f, x + r * 0.8f, y + r * 0.2f, x + r * 0.4f, y + r * 1.4f, x, y + r * 1.7f,
                           x - r * 0.4f, y + r * 1.4f},
                     hair);
    Eyes(k.L, x, y + r * 0.05f, r * 0.8f, r * 0.17f, 2, k.pal.eye, 2);
    if (horns) {
        Horns(k.L, x, y - r * 0.7f, r * 0.5f, r * 1.1f, r * 0.2f, k.pal.horn, 1);
        for (int side = -1; side <= 1; side += 2)  // short fangs bared high under the eyes
            Limb(k.L, x + side * r * 0.3f, y + r * 0.42f, x + side * r * 0.32f, y + r * 0.64f, r * 0.09f, r * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        NoteFeature(k.L, x, y + r * 0.49f, r * 0.41f, r * 0.165f);  // (its mouth, the fangs)
    }
}

// Rough, oni-like flesh of the palette.
Rgb OniSkin(const Ctx& k) {
    return k.marked(MARK_ICE) || k.marked(MARK_BLUE) ? k.pal.body : Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f);
}

namespace {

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
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.4f, hy, hr * 0.22f, hr * 0.15f, k.pal.eye, 1);
        NoteFeature(k.L, k.cx + side * hr * 0.4f, hy, hr * 0.22f, hr * 0.15f);
    }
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
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(cx + side * hr * 0.42f, hy - hr * 0.1f, hr * 0.2f, hr * 0.25f, kInk, 1);
        NoteFeature(k.L, cx + side * hr * 0.42f, hy - hr * 0.1f, hr * 0.2f, hr * 0.25f);
    }
    k.L.Ellipse(cx, hy + hr * 0.45f, hr * 0.3f, hr * 0.15f, kInk, 1);
    NoteFeature(k.L, cx, hy + hr * 0.45f, hr * 0.3f, hr * 0.15f);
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
    NoteFeature(k.L, k.cx, hy + hr * 0.6f, hr * 0.18f, hr * 0.07f);  // (her lips)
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
    k.L.Ellipse(k.cx + bl * 1.12f, bodyY - H * 0.24f, bh * 0.08f, bh * 0.08f, kInk, 1);  // its eye
    NoteFeature(k.L, k.cx + bl * 1.12f, bodyY - H * 0.24f, bh * 0.08f, bh * 0.08f);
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

// The swordsman of the twin riders on his horse reared up on its hind legs:
// the rider and horse drawn upright on a sheet of their own, then turned
// nose up about the hind hooves onto the figure's layer.
void RearingRider(Ctx& k, float& hx, float& hy, float& hr) {
    Canvas sheet(k.L.W(), k.L.H());
    Ctx up{sheet, k.rng, k.pal, k.cx, k.base, k.H, k.tier, k.boss, k.races, k.crest, k.held, k.marks, k.element, k.trait,
           k.person, k.plainCoat, k.name};
    std::vector<std::vector<float>> eyes;  // (on the upright sheet)
    {
        EyesNoted noted(sheet);
        TwinRider(up, hx, hy, hr, false);
        eyes = noted.boxes;
    }
    const float px = k.cx - k.H * 0.2f, py = k.base - k.H * 0.03f, a = -0.5f, ca = std::cos(a), sa = std::sin(a);
    for (const std::vector<float>& b : eyes) {  // turned with it
        const float u = (b[0] + b[2]) / 2 - px, v = (b[1] + b[3]) / 2 - py, rx = (b[2] - b[0]) / 2, ry = (b[3] - b[1]) / 2;
        NoteFeature(k.L, px + u * ca - v * sa, py + u * sa + v * ca, std::fabs(ca) * rx + std::fabs(sa) * ry,
                    std::fabs(sa) * rx + std::fabs(ca) * ry);
    }
    for (int y = 0; y < k.L.H(); ++y)
        for (int x = 0; x < k.L.W(); ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {  // back through the turn to the upright sheet
                    const float dx = x + 0.25f + 0.5f * i - px, dy = y + 0.25f + 0.5f * j - py;
                    const int sx = int(std::floor(px + dx * ca + dy * sa)), sy = int(std::floor(py - dx * sa + dy * ca));
                    if (sx < 0 || sy < 0 || sx >= sheet.W() || sy >= sheet.H()) continue;
                    const float* q = sheet.At(sx, sy);
                    for (int c = 0; c < 3; ++c) acc[c] += q[c] * q[3];
                    acc[3] += q[3];
                }
            if (acc[3] > 0) k.L.Blend(x, y, Rgb{acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]}, acc[3] / 4);
        }
    const float dx = hx - px, dy = hy - py;
    hx = px + dx * ca - dy * sa, hy = py + dx * sa + dy * ca;
}

}  // namespace

void DrawPerson(Ctx& k, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (Person(k.person)) {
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
    case TWIN_RIDER: RearingRider(k, hx, hy, hr); break;
    case TWIN_SHIELD: TwinRider(k, hx, hy, hr, true); break;
    case WAR_MACHINE: case QUARTZ_GIANT: case END_RIDER: case IRON_DOLL: DrawGiant(k, hx, hy, hr); break;
    case ONI_SOLDIER: case ARMOURED_ONI: case SOARING_ARCHER: case UNDERWORLD_APOSTLE: case FALLEN_EMPRESS:
    case BLOOD_HAG: case SMOKE_WITCH: DrawKinPerson(k, hx, hy, hr); break;
    case HUMANOID:
        k.races &= ~(1u << DIVINE);  // the kit's words give its ring of light, if any
        DrawHumanoid(k, HumanoidOfName(k.name), hx, hy, hr);
        break;
    default: DrawFighterWith(k, false, NamedWeapon(k), false); hy = k.base - k.H * 0.78f; hr = k.H * 0.085f; break;
    }
}

}  // namespace creatures
}  // namespace contentgen
