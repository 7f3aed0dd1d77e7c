// The oni and demons whose names say what kind they are: the steel oni's
// chief and his hands, an oni general, a hunched beast of great arms, a
// cursing oni, a cave's guard oni, an evil god's messenger, an oni god risen
// from the root depths, the iron oni's guardian god, a demon of four
// aspects; and those a name gives whole (DrawOniOf): a squat monster of red
// tusks, a monster of great arms raised overhead to smash, the oni ghost of
// the ice prison chained over its ice. Each draws into the layer a figure standing on y = base, centred
// on cx, of height about H, and gives the centre and radius of its head.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creature_people.h"

namespace contentgen {
namespace creatures {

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
    k.L.Ellipse(k.cx + hr * 0.35f, hy + hr * 0.05f, hr * 0.2f, hr * 0.12f, k.pal.eye, 1);  // the one eye seen
    NoteFeature(k.L, k.cx + hr * 0.35f, hy + hr * 0.05f, hr * 0.2f, hr * 0.12f);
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
    // A great paper lantern, lit, its glow wide about it in the dark of the cave.
    for (int i = 0; i < 4; ++i) k.L.Ellipse(lx, ly + H * 0.16f, sw * (0.9f + 0.25f * i), sw * (0.9f + 0.25f * i), Hsl(45, 0.9f, 0.6f), 0.14f);
    Ball(k.L, lx, ly + H * 0.16f, sw * 0.62f, sw * 0.8f, Hsl(40, 0.9f, 0.62f));
    for (int i = -1; i <= 1; ++i)  // its ribs
        k.L.Line(lx - sw * 0.6f, ly + H * 0.16f + i * sw * 0.4f, lx + sw * 0.6f, ly + H * 0.16f + i * sw * 0.4f, std::max(1.0f, sw * 0.05f),
                 Hsl(30, 0.7f, 0.4f), 0.8f);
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
          Mix(mantle, k.light(), 0.2f), 0.85f);  // the smoke it hovers on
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
    NoteFeature(k.L, k.cx, hy + hr * 0.6f, hr * 0.45f, hr * 0.16f);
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
    NoteFeature(k.L, k.cx, hy + hr * 0.7f, hr * 0.42f, hr * 0.17f);  // (its mouth, the fangs)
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
        NoteFeature(k.L, k.cx + side * hr * 1.45f, hy + hr * 0.05f, hr * 0.16f, hr * 0.1f);
        NoteFeature(k.L, k.cx + side * hr * 1.4f, hy + hr * 0.55f, hr * 0.2f, hr * 0.07f);
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.75f, hr * 0.16f, 2, k.pal.eye, 2);
    k.L.Ellipse(k.cx, hy - hr * 0.45f, hr * 0.12f, hr * 0.16f, k.pal.eye, 1);  // the third eye
    NoteFeature(k.L, k.cx, hy - hr * 0.45f, hr * 0.12f, hr * 0.16f);
    Horns(k.L, k.cx, hy - hr * 0.7f, hr * 0.9f, hr * 0.9f, hr * 0.18f, k.pal.horn, 1);
}

namespace {

// A squat monster of red tusks: a wide low body on four bowed legs splayed
// out wide, a mouth from ear to ear with its eyes just over it, and two long
// red tusks curving up out of its lower jaw to tower over it.
void DrawRedTusks(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.25f;
    const Rgb body = k.pal.body, tusk = Hsl(355, 0.75f, 0.45f);
    for (int i = 0; i < 4; ++i) {  // bowed legs, splayed out under it
        const float x = cx + (i - 1.5f) * H * 0.26f, s = i < 2 ? -1.f : 1.f;
        Leg2(k.L, x, cy + H * 0.1f, x + s * H * 0.22f, cy + H * 0.14f, x + s * H * 0.2f, k.base - H * 0.03f, H * 0.05f,
             Lighten(body, -0.2f));
        for (int c = -1; c <= 1; ++c)  // its claws
            Limb(k.L, x + s * H * 0.2f, k.base - H * 0.03f, x + s * H * 0.2f + c * H * 0.04f - s * H * 0.03f, k.base, H * 0.02f,
                 H * 0.008f, k.pal.horn);
    }
    Ball(k.L, cx, cy, H * 0.44f, H * 0.22f, body);
    Ball(k.L, cx, cy + H * 0.1f, H * 0.3f, H * 0.1f, k.pal.belly, 0.6f);
    Shape(k.L, {cx - H * 0.34f, cy - H * 0.02f, cx + H * 0.34f, cy - H * 0.02f, cx + H * 0.26f, cy + H * 0.08f, cx - H * 0.26f,
                cy + H * 0.08f},
          kInk);
    for (int side = -1; side <= 1; side += 2) {
        Chain(k.L, {cx + side * H * 0.2f, cy + H * 0.06f, H * 0.06f, cx + side * H * 0.33f, cy - H * 0.32f, H * 0.045f,
                    cx + side * H * 0.24f, cy - H * 0.7f, H * 0.012f},
              tusk);
    }
    for (int i = -3; i <= 3; ++i)
        Shape(k.L, {cx + i * H * 0.05f - H * 0.015f, cy - H * 0.02f, cx + i * H * 0.05f + H * 0.015f, cy - H * 0.02f,
                    cx + i * H * 0.05f, cy + H * 0.03f},
              kTooth);
    NoteFeature(k.L, cx, cy + H * 0.03f, H * 0.34f, H * 0.05f);  // (its mouth from ear to ear)
    Eyes(k.L, cx, cy - H * 0.09f, H * 0.22f, H * 0.04f, 2, k.pal.eye, 2);
    hx = cx, hy = cy - H * 0.1f, hr = H * 0.16f;
}

// The monster of great arms: a hunched body on short legs, its two great
// arms raised over its head with the fists locked together to smash down.
void DrawSmashingArms(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, hipY = k.base - H * 0.2f, shY = k.base - H * 0.48f;
    const Rgb hide = k.pal.body, dark = Lighten(k.pal.body, -0.2f);
    for (int side = -1; side <= 1; side += 2)
        Leg2(k.L, cx + side * H * 0.1f, hipY, cx + side * H * 0.18f, k.base - H * 0.1f, cx + side * H * 0.16f, k.base, H * 0.06f, dark);
    Ball(k.L, cx, k.base - H * 0.34f, H * 0.2f, H * 0.2f, hide);
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * H * 0.16f, shY, cx + side * H * 0.32f, shY - H * 0.2f, H * 0.1f, H * 0.085f, hide);
        Limb(k.L, cx + side * H * 0.32f, shY - H * 0.2f, cx + side * H * 0.12f, k.base - H * 0.86f, H * 0.085f, H * 0.075f,
             Lighten(hide, 0.05f));
    }
    Ball(k.L, cx, k.base - H * 0.9f, H * 0.17f, H * 0.1f, dark);  // the locked fists
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx - H * 0.12f + i * H * 0.08f, k.base - H * 0.96f, cx - H * 0.12f + i * H * 0.08f, k.base - H * 0.86f,
                 std::max(1.f, H * 0.008f), kInk, 0.6f);
    // Its head hunched low and forward before its chest, under the arms.
    const float hy0 = k.base - H * 0.36f;
    Ball(k.L, cx, hy0, H * 0.09f, H * 0.08f, Lighten(hide, 0.08f));
    Eyes(k.L, cx, hy0 - H * 0.01f, H * 0.07f, H * 0.018f, 2, k.pal.eye, 2);
    Shape(k.L, {cx - H * 0.05f, hy0 + H * 0.035f, cx + H * 0.05f, hy0 + H * 0.035f, cx, hy0 + H * 0.06f}, kTooth);
    NoteFeature(k.L, cx, hy0 + H * 0.0475f, H * 0.05f, H * 0.0125f);  // (its mouth of teeth)
    hx = cx, hy = hy0, hr = H * 0.08f;
}

// The oni ghost of the ice prison: a horned oni's head and shoulders of mist
// rising out of a bed of ice spikes, its arms flung wide with their claws,
// chains of the prison pulling them down to the ice.
void DrawIcePrisonOni(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb mist = Mix(k.pal.belly, Hsl(200, 0.3f, 0.8f), 0.5f), ice = Hsl(195, 0.5f, 0.8f), chain = Rgb{0.55f, 0.57f, 0.62f};
    const float shY = k.base - H * 0.56f;
    Shape(k.L, {cx - H * 0.08f, k.base - H * 0.2f, cx - H * 0.24f, shY, cx + H * 0.24f, shY, cx + H * 0.08f, k.base - H * 0.2f},
          mist, 0.9f);  // the body of mist
    for (int side = -1; side <= 1; side += 2) {  // the arms flung wide, the claws open
        const float ex = cx + side * H * 0.48f, ey = shY - H * 0.08f;
        Chain(k.L, {cx + side * H * 0.2f, shY, H * 0.05f, cx + side * H * 0.34f, shY + H * 0.02f, H * 0.04f, ex, ey, H * 0.03f}, mist);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, ex, ey, ex + side * H * 0.06f, ey + f * H * 0.05f - H * 0.02f, H * 0.015f, H * 0.004f, kTooth);
        Chain(k.L, ex - side * H * 0.04f, ey + H * 0.02f, cx + side * H * 0.36f, k.base - H * 0.14f, H * 0.03f, H * 0.025f, chain);
    }
    for (int i = 0; i < 9; ++i) {  // the bed of ice spikes
        const float t = (i - 4) / 4.f, x = cx + t * H * 0.4f, h = H * (0.34f - 0.2f * t * t) * (i % 2 ? 0.7f : 1.0f);
        Shape(k.L, {x - H * 0.06f, k.base, x - H * 0.01f, k.base - h, x + H * 0.02f, k.base - h * 0.9f, x + H * 0.06f, k.base}, i % 2 ? ice : Lighten(ice, -0.1f));
    }
    const float hy0 = shY - H * 0.14f;
    Ball(k.L, cx, hy0, H * 0.13f, H * 0.12f, Lighten(mist, 0.05f));
    Horns(k.L, cx, hy0 - H * 0.07f, H * 0.08f, H * 0.2f, H * 0.03f, k.pal.horn, 0);
    Eyes(k.L, cx, hy0 - H * 0.01f, H * 0.1f, H * 0.025f, 2, Hsl(190, 0.95f, 0.7f), 2);
    Shape(k.L, {cx - H * 0.06f, hy0 + H * 0.05f, cx + H * 0.06f, hy0 + H * 0.05f, cx + H * 0.04f, hy0 + H * 0.1f, cx - H * 0.04f,
                hy0 + H * 0.1f},
          kInk);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * H * 0.045f, hy0 + H * 0.05f, cx + side * H * 0.025f, hy0 + H * 0.05f, cx + side * H * 0.035f,
                    hy0 + H * 0.09f},
              kTooth);
    NoteFeature(k.L, cx, hy0 + H * 0.075f, H * 0.06f, H * 0.025f);  // (its mouth)
    hx = cx, hy = hy0, hr = H * 0.11f;
}

}  // namespace

void DrawOniOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case RED_TUSKS: DrawRedTusks(k, hx, hy, hr); break;
    case SMASHING_ARMS: DrawSmashingArms(k, hx, hy, hr); break;
    default: DrawIcePrisonOni(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
