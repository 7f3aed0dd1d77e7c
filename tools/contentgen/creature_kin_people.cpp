// People whose names keep them apart from their kin of one look: an iron
// oni foot soldier with his spear, an oni in full armour, an archer soaring
// in flight, the underworld king's gaunt apostle, the empress of a fallen realm on her broken throne, an oni
// woman of blood with her hair flying, a witch rising out of purple smoke.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_people.h"
#include "creature_things.h"

namespace contentgen {
namespace creatures {

namespace {

// An iron oni foot soldier: lean, in a short iron cuirass and an iron
// war hat, one horn through it, a long spear held upright at his side, the
// other fist on his hip, straw sandals on bare legs.
void OniSoldier(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.12f, shY = k.base - H * 0.66f, hipY = k.base - H * 0.34f;
    const Rgb skin = OniSkin(k), iron = Mix(Rgb{0.3f, 0.32f, 0.38f}, k.pal.body, 0.15f);
    const float sx = k.cx + sw * 2.0f;
    k.L.Line(sx, k.base, sx, k.base - H * 0.98f, H * 0.018f, kWood, 1);  // the spear
    Shape(k.L, {sx - H * 0.025f, k.base - H * 0.96f, sx, k.base - H * 1.12f, sx + H * 0.025f, k.base - H * 0.96f}, kBlade);
    k.L.Line(sx - H * 0.03f, k.base - H * 0.95f, sx + H * 0.03f, k.base - H * 0.95f, H * 0.012f, iron, 1);
    Legs(k, hipY, sw, 0.75f, sw * 0.26f, Lighten(skin, -0.1f));
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 0.75f, hipY, k.cx - sw * 0.75f, hipY}, iron);  // cuirass
    for (int i = 1; i <= 3; ++i)  // its lames
        k.L.Line(k.cx - sw * 0.8f, shY + (hipY - shY) * i / 4, k.cx + sw * 0.8f, shY + (hipY - shY) * i / 4, H * 0.008f, Lighten(iron, 0.25f), 0.9f);
    Shape(k.L, {k.cx - sw * 0.8f, hipY, k.cx + sw * 0.8f, hipY, k.cx + sw * 1.0f, hipY + H * 0.1f, k.cx - sw * 1.0f, hipY + H * 0.1f},
          Lighten(iron, -0.15f));  // a short tasset
    Arm(k, k.cx + sw * 0.95f, shY + H * 0.03f, sx, shY + H * 0.12f, sw * 0.22f, skin, Lighten(skin, -0.1f), sw * 0.3f);
    Arm(k, k.cx - sw * 0.95f, shY + H * 0.03f, k.cx - sw * 0.8f, hipY - H * 0.02f, sw * 0.22f, skin, Lighten(skin, -0.1f), -sw * 0.8f);
    hr = H * 0.075f;
    hy = shY - hr * 0.95f;
    Face(k, k.cx, hy, hr, skin, Lighten(skin, -0.4f), false, false);
    // The iron war hat: a wide flat cone, its one horn through the crown.
    Shape(k.L, {k.cx - hr * 2.0f, hy - hr * 0.35f, k.cx, hy - hr * 1.5f, k.cx + hr * 2.0f, hy - hr * 0.35f, k.cx, hy - hr * 0.6f}, iron);
    Limb(k.L, k.cx, hy - hr * 1.4f, k.cx + hr * 0.15f, hy - hr * 2.4f, hr * 0.22f, hr * 0.04f, k.pal.horn);
    for (int side = -1; side <= 1; side += 2)  // fangs
        Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.55f, k.cx + side * hr * 0.33f, hy + hr * 0.85f, hr * 0.09f, hr * 0.02f, kTooth);
    NoteFeature(k.L, k.cx, hy + hr * 0.7f, hr * 0.42f, hr * 0.22f);  // (its mouth, the fangs)
    hy -= hr * 1.6f;
}

// An oni in full armour: broad and squat, great square shoulder guards of
// laced plates, a skirt of plates fanning wide, a horned helm with a great
// gilt crest, a long blade held level across it in both hands.
void ArmouredOni(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.2f, shY = k.base - H * 0.64f, hipY = k.base - H * 0.3f;
    const Rgb skin = OniSkin(k), plate = Mix(Hsl(355, 0.45f, 0.3f), k.pal.body, 0.35f), lace = Hsl(40, 0.5f, 0.7f);
    Legs(k, hipY, sw, 0.6f, sw * 0.3f, Lighten(plate, -0.25f));
    for (int i = 0; i < 3; ++i)  // the skirt of plates, rows fanning wider
        Shape(k.L, {k.cx - sw * (0.9f + 0.2f * i), hipY - H * 0.04f + i * H * 0.05f, k.cx + sw * (0.9f + 0.2f * i), hipY - H * 0.04f + i * H * 0.05f,
                    k.cx + sw * (1.15f + 0.2f * i), hipY + H * 0.03f + i * H * 0.05f, k.cx - sw * (1.15f + 0.2f * i), hipY + H * 0.03f + i * H * 0.05f},
              Lighten(plate, -0.08f * i));
    Shape(k.L, {k.cx - sw * 0.95f, shY, k.cx + sw * 0.95f, shY, k.cx + sw * 0.85f, hipY, k.cx - sw * 0.85f, hipY}, plate);
    for (int i = 1; i <= 4; ++i)
        k.L.Line(k.cx - sw * 0.85f, shY + (hipY - shY) * i / 5, k.cx + sw * 0.85f, shY + (hipY - shY) * i / 5, H * 0.01f, lace, 0.9f);
    for (int side = -1; side <= 1; side += 2) {  // the great square shoulder guards
        const float x0 = k.cx + side * sw * 0.8f, x1 = k.cx + side * sw * 1.9f;
        Shape(k.L, {x0, shY - H * 0.04f, x1, shY - H * 0.01f, x1 + side * sw * 0.1f, shY + H * 0.2f, x0 + side * sw * 0.1f, shY + H * 0.18f}, plate);
        for (int i = 1; i <= 3; ++i)
            k.L.Line(x0, shY - H * 0.04f + i * H * 0.055f, x1, shY - H * 0.01f + i * H * 0.055f, H * 0.008f, lace, 0.9f);
    }
    // The long blade held level across its front, both fists on its hilt.
    const float by = shY + H * 0.24f;
    Limb(k.L, k.cx - sw * 2.4f, by - H * 0.03f, k.cx + sw * 0.7f, by, sw * 0.06f, sw * 0.1f, kBlade);
    k.L.Line(k.cx + sw * 0.7f, by, k.cx + sw * 1.6f, by + H * 0.01f, sw * 0.16f, Hsl(0, 0, 0.12f), 1);
    for (int side = -1; side <= 1; side += 2) {
        const float fx = k.cx + sw * (side < 0 ? 0.95f : 1.35f);
        Arm(k, k.cx + side * sw * 1.3f, shY + H * 0.12f, fx, by, sw * 0.2f, Lighten(plate, -0.12f), skin, side * sw * 0.3f);
    }
    hr = H * 0.085f;
    hy = shY - hr * 0.85f;
    Face(k, k.cx, hy, hr, skin, Lighten(plate, -0.3f), true, false);
    // The helm's bowl, its neck guard flaring, the great gilt crest.
    Shape(k.L, {k.cx - hr * 1.2f, hy - hr * 0.4f, k.cx - hr * 1.0f, hy - hr * 1.1f, k.cx + hr * 1.0f, hy - hr * 1.1f, k.cx + hr * 1.2f, hy - hr * 0.4f},
          Lighten(plate, -0.2f));
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {k.cx + side * hr * 1.1f, hy - hr * 0.5f, k.cx + side * hr * 2.0f, hy + hr * 0.2f, k.cx + side * hr * 1.1f, hy + hr * 0.3f},
              Lighten(plate, -0.1f));
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L, {k.cx + side * hr * 0.2f, hy - hr * 1.1f, hr * 0.18f, k.cx + side * hr * 0.9f, hy - hr * 2.0f, hr * 0.14f, k.cx + side * hr * 1.4f,
                    hy - hr * 3.0f, hr * 0.06f},
              kGold);
    hy -= hr * 2.0f;
}

// An archer soaring through the heavens: in full flight above the ground,
// the body leaning, the legs trailing behind, great wings swept up, the bow
// drawn level, a streak of wind beneath.
void SoaringArcher(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.1f, cy = k.base - H * 0.55f;
    const Rgb robe = Lighten(k.pal.body, 0.05f), skin = Hsl(28, 0.3f, 0.78f);
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, k.cx + side * sw * 0.4f, cy - H * 0.1f, H * 0.5f, float(side), Mix(k.pal.accent, Rgb{1, 1, 1}, 0.3f), false, 0.9f);
    for (int i = 0; i < 3; ++i)  // the wind it rides, streaming away below
        k.L.Line(k.cx - H * 0.35f + i * H * 0.05f, k.base - H * (0.06f + 0.06f * i), k.cx + H * 0.35f - i * H * 0.1f,
                 k.base - H * (0.12f + 0.05f * i), H * 0.012f, Rgb{0.9f, 0.95f, 1}, 0.55f);
    // The body leaning forward (to the left), the robe streaming back, the
    // legs trailing down and back, off the ground.
    Shape(k.L, {k.cx - sw * 0.8f, cy - H * 0.12f, k.cx + sw * 0.8f, cy - H * 0.1f, k.cx + sw * 2.4f, cy + H * 0.25f, k.cx + sw * 0.2f, cy + H * 0.2f},
          robe);
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L, {k.cx + sw * (0.8f + 0.4f * side), cy + H * 0.2f, sw * 0.25f, k.cx + sw * (2.2f + 0.5f * side), cy + H * 0.33f, sw * 0.2f,
                    k.cx + sw * (2.6f + 0.7f * side), cy + H * 0.42f, sw * 0.16f},
              Lighten(robe, -0.15f));
    // The bow drawn level before it: the stave upright, the string pulled
    // to the cheek, the arrow pointing ahead.
    const float bx = k.cx - sw * 2.6f, byc = cy - H * 0.08f;
    std::vector<float> stave;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, a = kPi * (0.75f + 0.5f * t);
        stave.insert(stave.end(), {bx + H * 0.1f + std::cos(a) * H * 0.16f, byc + std::sin(a) * H * 0.2f, H * 0.012f});
    }
    Chain(k.L, stave, kWood);
    k.L.Line(stave[0], stave[1], k.cx - sw * 0.2f, byc, std::max(1.0f, H * 0.004f), Rgb{0.95f, 0.95f, 0.9f}, 1);
    k.L.Line(stave[36], stave[37], k.cx - sw * 0.2f, byc, std::max(1.0f, H * 0.004f), Rgb{0.95f, 0.95f, 0.9f}, 1);
    k.L.Line(k.cx - sw * 0.2f, byc, bx - H * 0.08f, byc, H * 0.008f, kWood, 1);
    Shape(k.L, {bx - H * 0.08f, byc - H * 0.015f, bx - H * 0.12f, byc, bx - H * 0.08f, byc + H * 0.015f}, kBlade);
    Arm(k, k.cx - sw * 0.7f, cy - H * 0.1f, bx + H * 0.1f - H * 0.16f, byc, sw * 0.22f, robe, skin, 0);
    Arm(k, k.cx + sw * 0.7f, cy - H * 0.09f, k.cx - sw * 0.2f, byc, sw * 0.22f, robe, skin, sw * 0.8f);
    hr = H * 0.07f;
    hy = cy - H * 0.1f - hr * 1.1f;
    Face(k, k.cx - sw * 0.2f, hy, hr, skin, Hsl(40, 0.6f, 0.55f), false, false);
    hy -= hr * 0.8f;
}

// The underworld king's apostle: gaunt and stooped, its shoulders hunched
// high and sharp under a black hood, its head sunk low between them, a pale
// skull of a face, long bony hands held out clawing, its robe in tatters.
void UnderworldApostle(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.14f, shY = k.base - H * 0.62f;
    const Rgb robe = Lighten(Mix(k.pal.body, Hsl(270, 0.2f, 0.12f), 0.7f), -0.1f), bone = Hsl(45, 0.15f, 0.82f);
    std::vector<float> p = {k.cx - sw * 1.5f, shY - H * 0.08f, k.cx, shY + H * 0.02f, k.cx + sw * 1.5f, shY - H * 0.08f, k.cx + sw * 1.3f, shY + H * 0.3f};
    for (int i = 0; i <= 8; ++i) p.insert(p.end(), {k.cx + sw * (1.6f - 0.4f * i), k.base - (i % 2 ? H * 0.12f : 0)});
    p.insert(p.end(), {k.cx - sw * 1.3f, shY + H * 0.3f});
    Shape(k.L, p, robe);  // the robe, its shoulders hunched high, in tatters below
    for (int side = -1; side <= 1; side += 2) {  // the bony arms held out, clawing
        Limb(k.L, k.cx + side * sw * 1.3f, shY, k.cx + side * sw * 2.3f, shY + H * 0.16f, sw * 0.14f, sw * 0.1f, robe);
        Limb(k.L, k.cx + side * sw * 2.3f, shY + H * 0.16f, k.cx + side * sw * 2.1f, shY + H * 0.3f, sw * 0.08f, sw * 0.06f, bone);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, k.cx + side * sw * 2.1f, shY + H * 0.3f, k.cx + side * sw * (2.1f + 0.2f * f), shY + H * 0.38f, sw * 0.04f, sw * 0.01f, bone);
    }
    hr = H * 0.07f;
    hy = shY - hr * 0.2f;  // sunk between the shoulders
    Shape(k.L, {k.cx - hr * 1.4f, hy + hr * 1.0f, k.cx - hr * 1.1f, hy - hr * 1.0f, k.cx, hy - hr * 2.0f, k.cx + hr * 1.1f, hy - hr * 1.0f,
                k.cx + hr * 1.4f, hy + hr * 1.0f},
          Lighten(robe, 0.05f));  // the pointed hood
    k.L.Ellipse(k.cx, hy, hr * 0.85f, hr * 0.95f, kInk, 1);
    Ball(k.L, k.cx, hy + hr * 0.1f, hr * 0.6f, hr * 0.75f, bone);  // the skull's face
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.25f, hy, hr * 0.16f, hr * 0.2f, kInk, 1);
        NoteFeature(k.L, k.cx + side * hr * 0.25f, hy, hr * 0.16f, hr * 0.2f);
    }
    for (int side = -1; side <= 1; side += 2) k.L.Ellipse(k.cx + side * hr * 0.25f, hy, hr * 0.06f, hr * 0.07f, k.pal.eye, 1);
    for (int i = -2; i <= 2; ++i) k.L.Line(k.cx + i * hr * 0.1f, hy + hr * 0.38f, k.cx + i * hr * 0.1f, hy + hr * 0.54f, std::max(1.0f, hr * 0.05f), kInk, 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.46f, hr * 0.25f, hr * 0.1f);  // (its teeth)
    hy -= hr * 2.0f;
}

// The empress of a fallen realm: seated upright on a great throne whose
// high back is broken off at one corner, her robe pooling wide over the
// steps, a tall crown slipped askew, a torn banner hanging from the throne.
void FallenEmpress(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.1f, seatY = k.base - H * 0.3f, shY = k.base - H * 0.62f;
    const Rgb stone = Hsl(40, 0.12f, 0.42f), robe = Lighten(k.pal.body, -0.05f), skin = Hsl(30, 0.15f, 0.88f);
    const Rgb hair = Hsl(250, 0.25f, 0.1f);
    // The throne's back, its right top corner broken away.
    Shape(k.L, {k.cx - H * 0.24f, seatY, k.cx - H * 0.24f, k.base - H * 0.95f, k.cx - H * 0.05f, k.base - H * 1.02f, k.cx + H * 0.06f,
                k.base - H * 0.86f, k.cx + H * 0.14f, k.base - H * 0.9f, k.cx + H * 0.24f, k.base - H * 0.74f, k.cx + H * 0.24f, seatY},
          stone);
    k.L.Line(k.cx + H * 0.06f, k.base - H * 0.86f, k.cx + H * 0.02f, k.base - H * 0.7f, H * 0.008f, Lighten(stone, -0.5f), 1);  // a crack
    // A torn banner hanging from the left post.
    Shape(k.L, {k.cx - H * 0.34f, k.base - H * 0.9f, k.cx - H * 0.24f, k.base - H * 0.9f, k.cx - H * 0.25f, k.base - H * 0.55f,
                k.cx - H * 0.29f, k.base - H * 0.6f, k.cx - H * 0.33f, k.base - H * 0.5f},
          Lighten(k.pal.accent, -0.2f));
    Box(k.L, k.cx - H * 0.4f, k.base - H * 0.06f, k.cx + H * 0.4f, k.base, Lighten(stone, -0.2f));  // the steps
    Box(k.L, k.cx - H * 0.32f, seatY, k.cx + H * 0.32f, k.base - H * 0.06f, Lighten(stone, -0.1f));
    // Her hair falling behind her, the robe from the shoulders pooling wide.
    Shape(k.L, {k.cx - sw * 1.0f, shY - H * 0.12f, k.cx + sw * 1.0f, shY - H * 0.12f, k.cx + sw * 1.5f, seatY, k.cx - sw * 1.5f, seatY}, hair);
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 1.5f, seatY - H * 0.04f, k.cx + H * 0.36f, k.base - H * 0.02f,
                k.cx - H * 0.36f, k.base - H * 0.02f, k.cx - sw * 1.5f, seatY - H * 0.04f},
          robe);
    Box(k.L, k.cx - sw * 1.0f, seatY - H * 0.1f, k.cx + sw * 1.0f, seatY - H * 0.06f, kGold);
    for (int side = -1; side <= 1; side += 2) {  // hands resting on the throne's arms
        Arm(k, k.cx + side * sw * 0.9f, shY + H * 0.03f, k.cx + side * H * 0.26f, seatY - H * 0.02f, sw * 0.22f, Lighten(robe, -0.1f), skin, side * sw * 0.4f);
        Box(k.L, k.cx + side * H * 0.26f - H * 0.04f, seatY - H * 0.02f, k.cx + side * H * 0.26f + H * 0.04f, seatY + H * 0.1f, stone);
    }
    hr = H * 0.07f;
    hy = shY - hr * 1.1f;
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, skin);
    k.L.Ellipse(k.cx, hy - hr * 0.7f, hr * 1.05f, hr * 0.42f, hair, 1);
    Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.42f, hr * 0.16f, 2, k.pal.eye, 2);
    k.L.Ellipse(k.cx, hy + hr * 0.58f, hr * 0.22f, hr * 0.08f, Hsl(355, 0.85f, 0.45f), 1);
    NoteFeature(k.L, k.cx, hy + hr * 0.58f, hr * 0.22f, hr * 0.08f);  // (her lips)
    // The tall crown, slipped askew.
    std::vector<float> crown;
    const float tilt = 0.25f;
    for (int i = 0; i <= 4; ++i) {
        const float x = -hr * 0.8f + i * hr * 0.4f, y = -hr * (i % 2 ? 1.3f : 2.1f);
        crown.insert(crown.end(), {k.cx + hr * 0.2f + x * std::cos(tilt) - y * std::sin(tilt), hy - hr * 0.5f + x * std::sin(tilt) + y * std::cos(tilt)});
    }
    crown.insert(crown.end(), {k.cx + hr * 0.2f + hr * 0.8f * std::cos(tilt) + hr * 0.2f, hy - hr * 0.5f + hr * 0.8f * std::sin(tilt),
                               k.cx + hr * 0.2f - hr * 0.8f * std::cos(tilt) + hr * 0.2f, hy - hr * 0.5f - hr * 0.8f * std::sin(tilt)});
    Shape(k.L, crown, kGold);
    hy -= hr * 1.4f;
}

// An oni woman of blood: crouched to spring, her long black hair flying
// out wide on both sides, two horns, a white robe splashed with red, a
// mouth split to the ears with fangs, clawed hands raised.
void BloodHag(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.12f, shY = k.base - H * 0.56f;
    const Rgb robe = Hsl(40, 0.12f, 0.86f), blood = Hsl(355, 0.8f, 0.38f), skin = Mix(k.pal.body, Hsl(0, 0.3f, 0.7f), 0.5f);
    const Rgb hair = Hsl(260, 0.2f, 0.08f);
    hr = H * 0.08f;
    hy = shY - hr * 0.9f;
    for (int i = 0; i < 9; ++i) {  // the hair flying out wide
        const float a = kPi * (0.95f + 1.1f * i / 8), len = H * (0.32f + 0.08f * (i % 2));
        Limb(k.L, k.cx, hy, k.cx + std::cos(a) * len * 1.3f, hy + std::sin(a) * len * 0.55f + H * 0.1f, hr * 0.5f, hr * 0.08f, hair);
    }
    // Crouched: the robe a low wide bell, the knees out.
    Shape(k.L, {k.cx - sw * 0.9f, shY, k.cx + sw * 0.9f, shY, k.cx + sw * 2.4f, k.base, k.cx - sw * 2.4f, k.base}, robe);
    for (int i = 0; i < 6; ++i)  // the red splashed over it
        Ball(k.L, k.cx + sw * (-1.5f + 0.6f * i), shY + H * (0.15f + 0.09f * (i % 3)), sw * 0.25f, sw * 0.18f, blood, 0.9f);
    k.L.Line(k.cx - sw * 2.2f, k.base - H * 0.02f, k.cx + sw * 2.2f, k.base - H * 0.02f, H * 0.02f, blood, 0.9f);  // a hem dyed red
    for (int side = -1; side <= 1; side += 2) {  // the arms raised, claws out
        const float hx = k.cx + side * sw * 2.6f, hy2 = shY - H * 0.14f;
        Arm(k, k.cx + side * sw * 0.8f, shY + H * 0.04f, hx, hy2, sw * 0.2f, robe, skin, side * sw * 0.5f);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, hx, hy2, hx + side * sw * 0.15f + f * sw * 0.25f, hy2 - sw * 0.6f, sw * 0.07f, sw * 0.02f, Lighten(blood, -0.2f));
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, skin);
    k.L.Ellipse(k.cx, hy - hr * 0.7f, hr * 1.05f, hr * 0.4f, hair, 1);
    Horns(k.L, k.cx, hy - hr * 0.75f, hr * 0.55f, hr * 1.3f, hr * 0.2f, Hsl(40, 0.3f, 0.85f), 1);
    Eyes(k.L, k.cx, hy, hr * 0.45f, hr * 0.16f, 2, kGold, 2);
    // The mouth split wide, red, with fangs.
    k.L.Ellipse(k.cx, hy + hr * 0.55f, hr * 0.6f, hr * 0.18f, blood, 1);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.45f, k.cx + side * hr * 0.32f, hy + hr * 0.8f, hr * 0.09f, hr * 0.02f, kTooth);
    NoteFeature(k.L, k.cx, hy + hr * 0.6f, hr * 0.6f, hr * 0.25f);  // (the mouth and its fangs)
    hy -= hr * 1.6f;
}

// A witch of purple smoke: a witch from the waist up under a tall crooked
// hat, her lower body a coiling column of purple smoke that thins to a
// point at the ground, her hands cupping a smoking ember.
void SmokeWitch(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sw = H * 0.11f, shY = k.base - H * 0.62f, waist = shY + H * 0.2f;
    const Rgb smoke = Mix(Hsl(285, 0.45f, 0.55f), k.pal.body, 0.15f), robe = Mix(Hsl(280, 0.4f, 0.28f), k.pal.body, 0.2f);
    const Rgb skin = Hsl(20, 0.3f, 0.72f);
    for (int i = 0; i < 10; ++i) {  // the coiling smoke column, narrowing down to the ground
        const float t = i / 9.f, y = waist + t * (k.base - waist - H * 0.03f), x = k.cx + std::sin(t * 2.5f * kPi) * sw * 0.9f * (1 - t);
        Ball(k.L, x, y, sw * (1.9f - 1.5f * t), sw * 0.55f, Lighten(smoke, -0.12f * (i % 2)), 0.92f);
    }
    for (int i = 0; i < 3; ++i)  // smoke curling up from the ember over her shoulder
        Ball(k.L, k.cx + sw * (0.9f + 0.5f * i), shY - H * (0.02f + 0.1f * i), sw * (0.5f - 0.1f * i), sw * (0.4f - 0.08f * i), Lighten(smoke, 0.15f), 0.55f);
    Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 1.2f, waist + H * 0.04f, k.cx - sw * 1.2f, waist + H * 0.04f}, robe);
    for (int side = -1; side <= 1; side += 2)
        Arm(k, k.cx + side * sw * 0.8f, shY + H * 0.03f, k.cx + side * sw * 0.35f, shY + H * 0.16f, sw * 0.2f, robe, skin, side * sw * 0.6f);
    Ball(k.L, k.cx, shY + H * 0.12f, sw * 0.28f, sw * 0.28f, Hsl(25, 0.95f, 0.6f));  // the ember in her hands
    hr = H * 0.075f;
    hy = shY - hr * 1.0f;
    const Rgb hair = Hsl(280, 0.2f, 0.18f);  // her hair, falling loose past her shoulders
    Ball(k.L, k.cx, hy, hr * 1.25f, hr * 1.2f, hair);
    Shape(k.L, {k.cx - hr * 1.2f, hy, k.cx + hr * 1.2f, hy, k.cx + hr * 1.6f, shY + H * 0.12f, k.cx + hr * 0.6f, shY + H * 0.08f, k.cx - hr * 0.6f,
                shY + H * 0.08f, k.cx - hr * 1.6f, shY + H * 0.12f},
          hair);
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.8f, hr * 0.17f, 2, k.pal.eye, 2);
    // The tall crooked hat, its tip bent over, and its wide brim.
    Shape(k.L, {k.cx - hr * 1.0f, hy - hr * 0.8f, k.cx + hr * 1.0f, hy - hr * 0.8f, k.cx + hr * 0.4f, hy - hr * 2.8f, k.cx + hr * 1.6f,
                hy - hr * 3.4f, k.cx - hr * 0.1f, hy - hr * 2.9f},
          robe);
    k.L.Ellipse(k.cx, hy - hr * 0.8f, hr * 2.2f, hr * 0.35f, Lighten(robe, -0.15f), 1);
    hy -= hr * 2.6f;
}

}  // namespace

void DrawKinPerson(Ctx& k, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (Person(k.person)) {
    case ONI_SOLDIER: OniSoldier(k, hy, hr); break;
    case ARMOURED_ONI: ArmouredOni(k, hy, hr); break;
    case SOARING_ARCHER: SoaringArcher(k, hy, hr); break;
    case UNDERWORLD_APOSTLE: UnderworldApostle(k, hy, hr); break;
    case FALLEN_EMPRESS: FallenEmpress(k, hy, hr); break;
    case BLOOD_HAG: BloodHag(k, hy, hr); break;
    default: SmokeWitch(k, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
