// The war machines, giants, riders and stones whose names say what they
// are beyond a golem or a soldier: an ancient war machine on its wheels, a
// giant soldier of quartz, the rider of the end times on his pale horse, a
// demon god's guardian stone, a doll in iron armour.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// An ancient war machine seen from the side: a long hull on three great
// spoked wheels, a domed turret with one glowing slit, an iron-capped ram
// reaching out before it, a crane arm with a claw folded behind, rust and
// moss of its age on the plates.
void WarMachine(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    const Rgb bronze = Mix(Hsl(32, 0.35f, 0.42f), k.pal.body, 0.3f), iron = Mix(Rgb{0.3f, 0.31f, 0.34f}, k.pal.body, 0.15f);
    const Rgb rust = Hsl(18, 0.5f, 0.32f), moss = Hsl(95, 0.4f, 0.3f);
    const float tTop = k.base - H * 0.17f, hullTop = k.base - H * 0.4f, half = H * 0.46f;
    // The crane arm folded behind the turret, its claw hanging.
    const float ax = k.cx - H * 0.22f, ay = hullTop - H * 0.05f;
    Limb(k.L, ax, ay, ax - H * 0.12f, ay - H * 0.36f, H * 0.035f, H * 0.028f, Lighten(iron, 0.05f));
    Limb(k.L, ax - H * 0.12f, ay - H * 0.36f, ax - H * 0.3f, ay - H * 0.2f, H * 0.028f, H * 0.024f, Lighten(iron, 0.05f));
    Ball(k.L, ax - H * 0.12f, ay - H * 0.36f, H * 0.04f, H * 0.04f, bronze);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, ax - H * 0.3f, ay - H * 0.2f, ax - H * (0.3f + 0.05f * side), ay - H * 0.1f, H * 0.018f, H * 0.008f, iron);
    // The wheels: three great spoked wheels of bronze under the hull.
    for (int i = 0; i < 3; ++i) {
        const float x = k.cx - half * 0.66f + i * half * 0.66f, y = k.base - H * 0.1f, r = H * 0.1f;
        k.L.Ellipse(x, y, r, r, Lighten(iron, -0.1f), 1);
        k.L.Ellipse(x, y, r * 0.78f, r * 0.78f, Lighten(bronze, -0.15f), 1);
        for (int sp = 0; sp < 4; ++sp) {
            const float a = sp * kPi / 4;
            k.L.Line(x - std::cos(a) * r * 0.75f, y - std::sin(a) * r * 0.75f, x + std::cos(a) * r * 0.75f,
                     y + std::sin(a) * r * 0.75f, std::max(1.0f, H * 0.012f), Lighten(iron, 0.1f), 1);
        }
        Ball(k.L, x, y, H * 0.025f, H * 0.025f, bronze);
    }
    // The hull, sloped at the front, riveted, rusted and grown with moss.
    Shape(k.L, {k.cx - half * 0.92f, tTop, k.cx - half * 0.85f, hullTop, k.cx + half * 0.45f, hullTop, k.cx + half * 0.95f,
                tTop - H * 0.06f, k.cx + half * 0.95f, tTop},
          bronze);
    k.L.Line(k.cx - half * 0.88f, tTop - H * 0.04f, k.cx + half * 0.92f, tTop - H * 0.04f, H * 0.012f, Lighten(bronze, -0.35f), 1);
    for (int i = 0; i < 7; ++i)
        k.L.Ellipse(k.cx - half * 0.75f + i * half * 0.25f, hullTop + H * 0.04f, H * 0.01f, H * 0.01f, Lighten(bronze, 0.35f), 1);
    Ball(k.L, k.cx - half * 0.4f, tTop - H * 0.11f, H * 0.07f, H * 0.04f, rust, 0.8f);
    Ball(k.L, k.cx + half * 0.5f, tTop - H * 0.08f, H * 0.05f, H * 0.03f, rust, 0.8f);
    for (int i = 0; i < 5; ++i)
        Ball(k.L, k.cx - half * 0.8f + i * H * 0.06f, hullTop + H * 0.005f, H * 0.035f, H * 0.018f, Lighten(moss, 0.04f * i), 0.95f);
    // The ram reaching out before it, banded in iron, its head a pointed
    // iron cap, and the turret it stands out of.
    const float gy = hullTop - H * 0.1f, tx = k.cx + H * 0.02f;
    const float rx = k.cx + H * 0.56f, ry = gy - H * 0.1f;
    Limb(k.L, tx, gy, rx, ry, H * 0.04f, H * 0.034f, Mix(Hsl(28, 0.35f, 0.3f), k.pal.body, 0.2f));
    for (int i = 1; i <= 3; ++i) {
        const float t = 0.25f * i, bx = tx + (rx - tx) * t, by = gy + (ry - gy) * t;
        k.L.Line(bx, by - H * 0.042f, bx, by + H * 0.042f, std::max(1.0f, H * 0.014f), Lighten(iron, 0.1f), 1);
    }
    Shape(k.L, {rx - H * 0.02f, ry - H * 0.055f, rx + H * 0.12f, ry - H * 0.015f, rx - H * 0.02f, ry + H * 0.045f},
          Lighten(iron, 0.12f));
    Ball(k.L, tx, hullTop, H * 0.17f, H * 0.14f, Lighten(bronze, 0.08f));
    k.L.Line(tx - H * 0.17f, hullTop, tx + H * 0.17f, hullTop, H * 0.015f, Lighten(bronze, -0.3f), 1);
    k.L.FillPolygon({tx - H * 0.02f, hullTop - H * 0.09f, tx + H * 0.13f, hullTop - H * 0.07f, tx + H * 0.13f, hullTop - H * 0.045f,
                     tx - H * 0.02f, hullTop - H * 0.055f},
                    kInk, 1);
    k.L.FillPolygon({tx + H * 0.01f, hullTop - H * 0.08f, tx + H * 0.12f, hullTop - H * 0.065f, tx + H * 0.12f, hullTop - H * 0.055f,
                     tx + H * 0.01f, hullTop - H * 0.065f},
                    k.pal.eye, 1);
    NoteFeature(k.L, tx + H * 0.065f, hullTop - H * 0.0675f, H * 0.055f, H * 0.0125f);  // (the light in its slit)
    hx = tx;
    hr = H * 0.08f;
    hy = hullTop - H * 0.16f;
}

// A faceted pillar of quartz from (x0, y0) to (x1, y1), r wide, lit on one
// face and shaded on the other.
void Prism(Canvas& L, float x0, float y0, float x1, float y1, float r, Rgb col) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::max(1e-3f, std::sqrt(dx * dx + dy * dy));
    const float nx = -dy / len * r, ny = dx / len * r, tx = dx / len * r, ty = dy / len * r;
    Shape(L, {x0 - nx, y0 - ny, x1 - nx, y1 - ny, x1 + tx * 1.6f, y1 + ty * 1.6f, x1 + nx, y1 + ny, x0 + nx, y0 + ny}, col, 0.92f);
    Shape(L, {x0, y0, x1, y1, x1 + tx * 1.6f, y1 + ty * 1.6f, x1 + nx, y1 + ny, x0 + nx, y0 + ny}, Lighten(col, -0.2f), 0.9f);
}

// A giant soldier of quartz: legs and arms of crystal pillars, a chest cut
// as one great stone, clusters of points breaking out of its shoulders and
// back, a pointed head with one light in it, a halberd of crystal planted
// upright at its side.
void QuartzGiant(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb quartz = Mix(Hsl(320, 0.25f, 0.82f), k.pal.body, 0.25f), deep = Lighten(quartz, -0.25f);
    const float hipY = k.base - H * 0.34f, shY = k.base - H * 0.66f, sw = H * 0.17f;
    // The halberd: a haft of quartz, a broad crystal head at its top.
    const float px = k.cx + sw * 2.3f;
    Limb(k.L, px, k.base - H * 0.02f, px, k.base - H * 0.86f, H * 0.018f, H * 0.018f, deep);
    Shape(k.L, {px, k.base - H * 0.99f, px + H * 0.03f, k.base - H * 0.86f, px, k.base - H * 0.8f, px - H * 0.03f, k.base - H * 0.86f},
          Lighten(quartz, 0.1f));
    Shape(k.L, {px, k.base - H * 0.84f, px + H * 0.15f, k.base - H * 0.9f, px + H * 0.12f, k.base - H * 0.76f, px, k.base - H * 0.74f},
          quartz, 0.95f);
    // Clusters of points out of the shoulders and the back.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            const float a = -kPi / 2 + side * (0.12f + 0.3f * i), x = k.cx + side * sw * (0.55f + 0.25f * i), y = shY;
            const float len = H * (0.17f - 0.04f * i);
            Prism(k.L, x, y, x + std::cos(a) * len, y + std::sin(a) * len, H * 0.028f, Lighten(quartz, 0.08f - 0.06f * i));
        }
    // Legs of pillars on broad feet.
    for (int side = -1; side <= 1; side += 2) {
        Prism(k.L, k.cx + side * sw * 0.5f, hipY, k.cx + side * sw * 0.75f, k.base - H * 0.06f, H * 0.055f, deep);
        Shape(k.L, {k.cx + side * sw * 0.75f - H * 0.07f, k.base - H * 0.07f, k.cx + side * sw * 0.75f + H * 0.07f,
                    k.base - H * 0.07f, k.cx + side * sw * 0.75f + H * 0.08f, k.base, k.cx + side * sw * 0.75f - H * 0.08f, k.base},
              Lighten(deep, -0.1f));
    }
    // The chest: one great cut stone, its facets drawn.
    const float my = (shY + hipY) / 2;
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 1.15f, my, k.cx + sw * 0.55f, hipY + H * 0.03f, k.cx - sw * 0.55f,
                hipY + H * 0.03f, k.cx - sw * 1.15f, my},
          quartz);
    Shape(k.L, {k.cx, shY, k.cx + sw, shY, k.cx + sw * 1.15f, my, k.cx + sw * 0.55f, hipY + H * 0.03f, k.cx, hipY + H * 0.03f},
          Lighten(quartz, -0.12f), 0.9f);
    for (int side = -1; side <= 1; side += 2)
        k.L.Line(k.cx, my, k.cx + side * sw * 1.15f, my, H * 0.006f, Lighten(quartz, 0.3f), 0.8f);
    Ball(k.L, k.cx, my, H * 0.035f, H * 0.035f, k.light());
    // Arms: the near one down to the halberd's haft, the other hanging.
    Prism(k.L, k.cx + sw * 1.05f, shY + H * 0.03f, px - H * 0.02f, k.base - H * 0.5f, H * 0.045f, quartz);
    Ball(k.L, px, k.base - H * 0.5f, H * 0.045f, H * 0.04f, deep);
    Prism(k.L, k.cx - sw * 1.05f, shY + H * 0.03f, k.cx - sw * 1.5f, hipY + H * 0.02f, H * 0.045f, quartz);
    // A pointed head, one light in it.
    const float hh = H * 0.09f, hc = shY - hh * 0.7f;
    Shape(k.L, {k.cx - hh * 0.75f, shY, k.cx - hh * 0.8f, hc - hh * 0.2f, k.cx, hc - hh * 1.5f, k.cx + hh * 0.8f, hc - hh * 0.2f,
                k.cx + hh * 0.75f, shY},
          Lighten(quartz, 0.06f));
    Eyes(k.L, k.cx, hc, 0, hh * 0.3f, 1, k.pal.eye, 1);
    hr = hh;
    hy = hc - hh * 0.6f;
}

// The rider of the end times on a pale and gaunt horse seen from the side,
// its head hung low, its ribs showing, its mane and tail in rags; the rider
// hooded, his cloak torn and streaming back, a great scythe raised with its
// blade curving over them both.
void EndRider(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, bodyY = k.base - H * 0.42f, bl = H * 0.27f, bh = H * 0.1f;
    const Rgb horse = Mix(Hsl(60, 0.08f, 0.72f), k.pal.body, 0.15f), rag = Hsl(250, 0.12f, 0.16f);
    const Rgb cloak = Mix(Hsl(260, 0.2f, 0.14f), k.pal.accent, 0.2f), bone = Hsl(45, 0.2f, 0.82f);
    // The tail in rags, then four long thin legs, the near pair lighter.
    for (int i = 0; i < 3; ++i)
        Limb(k.L, k.cx - bl * 0.95f, bodyY - bh * 0.4f, k.cx - bl * (1.2f + 0.1f * i), bodyY + H * (0.18f + 0.04f * i), bh * 0.18f,
             bh * 0.04f, rag);
    const float legs[4] = {-0.75f, -0.5f, 0.5f, 0.75f};
    for (int i = 0; i < 4; ++i) {
        const float x = k.cx + bl * legs[i], knee = bodyY + (k.base - bodyY) * 0.5f;
        const Rgb col = Lighten(horse, i % 2 ? 0.0f : -0.25f);
        const float bend = (i < 2 ? -1.f : 1.f) * bl * 0.08f;
        Limb(k.L, x, bodyY + bh * 0.3f, x + bend, knee, bh * 0.24f, bh * 0.13f, col);
        Limb(k.L, x + bend, knee, x, k.base - H * 0.03f, bh * 0.13f, bh * 0.1f, col);
        Ball(k.L, x + bh * 0.05f, k.base - H * 0.02f, bh * 0.16f, bh * 0.1f, Lighten(col, -0.35f));
    }
    Ball(k.L, k.cx, bodyY, bl, bh * 1.1f, horse);
    for (int i = 0; i < 5; ++i)  // its ribs
        k.L.Line(k.cx - bl * 0.3f + i * bl * 0.14f, bodyY - bh * 0.6f, k.cx - bl * 0.35f + i * bl * 0.14f, bodyY + bh * 0.7f,
                 std::max(1.0f, bh * 0.09f), Lighten(horse, -0.3f), 0.85f);
    // The neck reaching forward and down, the long head hanging.
    Limb(k.L, k.cx + bl * 0.7f, bodyY - bh * 0.3f, k.cx + bl * 1.2f, bodyY - bh * 0.6f, bh * 0.65f, bh * 0.42f, horse);
    Limb(k.L, k.cx + bl * 1.2f, bodyY - bh * 0.7f, k.cx + bl * 1.5f, bodyY + bh * 1.3f, bh * 0.42f, bh * 0.26f, horse);
    k.L.Ellipse(k.cx + bl * 1.3f, bodyY - bh * 0.35f, bh * 0.12f, bh * 0.1f, k.pal.eye, 1);  // the horse's eye
    NoteFeature(k.L, k.cx + bl * 1.3f, bodyY - bh * 0.35f, bh * 0.12f, bh * 0.1f);
    Limb(k.L, k.cx + bl * 1.15f, bodyY - bh * 0.95f, k.cx + bl * 1.12f, bodyY - bh * 1.45f, bh * 0.12f, bh * 0.03f, horse);
    for (int i = 0; i < 4; ++i)  // the ragged mane
        Limb(k.L, k.cx + bl * (0.7f + 0.13f * i), bodyY - bh * (0.8f + 0.1f * i), k.cx + bl * (0.62f + 0.13f * i),
             bodyY + bh * 0.2f, bh * 0.14f, bh * 0.04f, rag);
    // The rider: his torn cloak streaming back, his leg down the flank.
    const float rx = k.cx - bl * 0.1f, seat = bodyY - bh * 0.8f, shY = seat - H * 0.22f;
    Shape(k.L, {rx - bh * 0.3f, shY - H * 0.01f, rx + bh * 0.6f, shY, rx - bl * 0.3f, seat + bh * 0.4f, rx - bl * 1.2f,
                seat + bh * 1.2f, rx - bl * 0.95f, seat + bh * 0.3f, rx - bl * 1.35f, seat - bh * 0.1f, rx - bl * 0.9f, shY + H * 0.04f},
          Lighten(cloak, -0.05f), 0.95f);
    Limb(k.L, rx, seat, rx + bl * 0.15f, bodyY + bh * 0.7f, bh * 0.25f, bh * 0.18f, cloak);
    Shape(k.L, {rx - bh * 0.75f, shY, rx + bh * 0.75f, shY, rx + bh * 0.85f, seat + bh * 0.3f, rx - bh * 0.85f, seat + bh * 0.3f}, cloak);
    // The great scythe held upright before him, its blade over their heads.
    const float sx = rx + bh * 1.5f, top = shY - H * 0.36f;
    Limb(k.L, sx + bl * 0.1f, bodyY + bh * 0.4f, sx - bl * 0.05f, top, bh * 0.12f, bh * 0.12f, Hsl(28, 0.25f, 0.25f));
    Shape(k.L, {sx - bl * 0.05f, top, sx - bl * 0.6f, top - H * 0.02f, sx - bl * 1.2f, top + H * 0.12f, sx - bl * 0.55f,
                top + H * 0.05f, sx - bl * 0.05f, top + H * 0.06f},
          Rgb{0.78f, 0.8f, 0.86f});
    Limb(k.L, rx + bh * 0.5f, shY + H * 0.03f, sx, shY + H * 0.02f, bh * 0.2f, bh * 0.16f, cloak);
    Ball(k.L, sx, shY + H * 0.02f, bh * 0.18f, bh * 0.18f, bone);
    // The hood, dark, two lights in it.
    hr = H * 0.065f;
    hy = shY - hr * 0.9f;
    Shape(k.L, {rx - hr * 1.1f, shY + hr * 0.2f, rx - hr * 1.0f, hy - hr * 0.4f, rx - hr * 0.2f, hy - hr * 1.5f, rx + hr * 0.9f,
                hy - hr * 0.6f, rx + hr * 1.05f, shY + hr * 0.2f},
          cloak);
    k.L.Ellipse(rx + hr * 0.2f, hy + hr * 0.05f, hr * 0.6f, hr * 0.65f, kInk, 1);
    Eyes(k.L, rx + hr * 0.3f, hy, hr * 0.3f, hr * 0.13f, 2, k.pal.eye, 2);
    hx = rx;
}

// A doll in iron armour: a great round head of painted porcelain under a
// little iron helm, big eyes and rosy cheeks, a short body in a breastplate,
// stiff limbs jointed at balls, one arm held out with a small sword.
void IronDoll(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb iron = Mix(Rgb{0.5f, 0.52f, 0.58f}, k.pal.body, 0.25f), china = Hsl(30, 0.35f, 0.88f);
    const Rgb hair = Mix(Hsl(25, 0.45f, 0.28f), k.pal.accent, 0.25f), joint = Hsl(30, 0.2f, 0.7f);
    const float hipY = k.base - H * 0.3f, shY = k.base - H * 0.56f, sw = H * 0.12f;
    for (int side = -1; side <= 1; side += 2) {  // stiff legs jointed at the knee, iron boots
        const float x = k.cx + side * sw * 0.5f, knee = (hipY + k.base) / 2;
        Limb(k.L, x, hipY, x, knee, H * 0.035f, H * 0.032f, iron);
        Ball(k.L, x, knee, H * 0.032f, H * 0.032f, joint);
        Limb(k.L, x, knee, x, k.base - H * 0.04f, H * 0.03f, H * 0.03f, iron);
        Ball(k.L, x + side * H * 0.015f, k.base - H * 0.025f, H * 0.045f, H * 0.028f, Lighten(iron, -0.25f));
    }
    // The breastplate and a short skirt of plates.
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.8f, hipY, k.cx - sw * 0.8f, hipY}, iron);
    Shape(k.L, {k.cx - sw * 0.85f, hipY - H * 0.03f, k.cx + sw * 0.85f, hipY - H * 0.03f, k.cx + sw * 1.05f, hipY + H * 0.05f,
                k.cx - sw * 1.05f, hipY + H * 0.05f},
          Lighten(iron, -0.12f));
    k.L.Line(k.cx, shY + H * 0.02f, k.cx, hipY - H * 0.04f, H * 0.01f, Lighten(iron, 0.3f), 0.8f);
    // Arms: one held straight out with the sword, the other hanging stiff.
    for (int side = -1; side <= 1; side += 2) {
        const float sx = k.cx + side * sw * 1.05f, sy = shY + H * 0.02f;
        const float ex = sx + side * (side > 0 ? H * 0.1f : H * 0.02f), ey = sy + (side > 0 ? H * 0.02f : H * 0.1f);
        const float hx = ex + side * (side > 0 ? H * 0.1f : H * 0.01f), hy2 = ey + (side > 0 ? H * 0.0f : H * 0.1f);
        Ball(k.L, sx, sy, H * 0.04f, H * 0.04f, Lighten(iron, 0.1f));
        Limb(k.L, sx, sy, ex, ey, H * 0.026f, H * 0.024f, iron);
        Ball(k.L, ex, ey, H * 0.026f, H * 0.026f, joint);
        Limb(k.L, ex, ey, hx, hy2, H * 0.024f, H * 0.022f, iron);
        Ball(k.L, hx, hy2, H * 0.026f, H * 0.026f, china);
        if (side > 0) {
            Limb(k.L, hx, hy2, hx + H * 0.04f, hy2 - H * 0.26f, H * 0.015f, H * 0.006f, Rgb{0.84f, 0.86f, 0.91f});
            k.L.Line(hx - H * 0.035f, hy2 - H * 0.03f, hx + H * 0.045f, hy2 - H * 0.02f, H * 0.014f, kGold, 1);
        }
    }
    // The great porcelain head, its hair, its painted face, its little helm.
    hr = H * 0.15f;
    hy = shY - hr * 0.95f;
    Ball(k.L, k.cx, hy + hr * 0.15f, hr * 1.05f, hr * 0.95f, hair);
    Ball(k.L, k.cx, hy + hr * 0.1f, hr * 0.85f, hr * 0.85f, china);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.35f, hy + hr * 0.15f, hr * 0.17f, hr * 0.2f, kInk, 1);
        k.L.Ellipse(k.cx + side * hr * 0.32f, hy + hr * 0.1f, hr * 0.06f, hr * 0.06f, k.pal.eye, 1);
        NoteFeature(k.L, k.cx + side * hr * 0.35f, hy + hr * 0.15f, hr * 0.17f, hr * 0.2f);  // (its big eye)
        k.L.Ellipse(k.cx + side * hr * 0.55f, hy + hr * 0.45f, hr * 0.14f, hr * 0.08f, Hsl(350, 0.6f, 0.72f), 0.8f);
    }
    k.L.Ellipse(k.cx, hy + hr * 0.55f, hr * 0.08f, hr * 0.05f, Hsl(350, 0.6f, 0.45f), 1);  // its little mouth
    NoteFeature(k.L, k.cx, hy + hr * 0.55f, hr * 0.08f, hr * 0.05f);
    Shape(k.L, {k.cx - hr * 0.95f, hy - hr * 0.15f, k.cx - hr * 0.8f, hy - hr * 0.7f, k.cx, hy - hr * 1.05f, k.cx + hr * 0.8f,
                hy - hr * 0.7f, k.cx + hr * 0.95f, hy - hr * 0.15f},
          Lighten(iron, 0.05f));
    k.L.Line(k.cx - hr * 1.0f, hy - hr * 0.15f, k.cx + hr * 1.0f, hy - hr * 0.15f, hr * 0.12f, Lighten(iron, -0.25f), 1);
    hy -= hr * 0.5f;
}

}  // namespace

void DrawGiant(Ctx& k, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (Person(k.person)) {
    case WAR_MACHINE: WarMachine(k, hx, hy, hr); break;
    case QUARTZ_GIANT: QuartzGiant(k, hy, hr); break;
    case END_RIDER: EndRider(k, hx, hy, hr); break;
    default: IronDoll(k, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
