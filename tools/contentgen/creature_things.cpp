// Things an enemy's name says it is (a lantern, a sword, a staff, a shield, a
// ring, a windmill, an altar, an ark, a kite, a block of ice or
// iron, a book, a rampart of black iron between its towers, a round shield
// of old planks growing a branch) and figures the name fixes further (an archer, a headless
// swordsman, a laughing stump, a wisp, vines; the statue, clockwork god, oni
// god, twins, two heads, demon overlord, princess, many arms, caster and
// the corridor's lords are in creature_lords.cpp). Each draws into the layer a thing standing on
// y = base, centred on cx, of height about H, and gives the centre and
// radius of its top for the ornaments (a boss's crown sits on it).
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_things.h"

namespace contentgen {
namespace creatures {

// The top of a thing at y: the ornaments' head lies just below it.
void TopAt(Ctx& k, float y, float& hy, float& hr) {
    hr = k.H * 0.09f;
    hy = y + hr * 1.05f;
}

// The stuff a thing is made of, as its name says (gold, iron, stone), else
// its own colour mixed into pale stone.
Rgb Material(const Ctx& k) {
    if (k.marked(MARK_GOLD)) return Hsl(45, 0.75f, 0.52f);
    if (k.marked(MARK_SILVER)) return Rgb{0.78f, 0.8f, 0.86f};
    if (k.marked(MARK_CRIMSON)) return Hsl(352, 0.6f, 0.42f);
    if (k.marked(MARK_IRON)) return Mix(Rgb{0.32f, 0.34f, 0.4f}, k.pal.body, 0.2f);
    if (k.marked(MARK_STONE)) return Mix(Hsl(35, 0.08f, 0.52f), k.pal.body, 0.25f);
    return Mix(Hsl(40, 0.1f, 0.72f), k.pal.body, 0.35f);
}

void Box(Canvas& L, float x0, float y0, float x1, float y1, Rgb col) {
    Shape(L, {x0, y0, x1, y0, x1, y1, x0, y1}, col);
}

// A five-pointed star of outer radius r.
void Star(Canvas& L, float cx, float cy, float r, Rgb col) {
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45f : r;
        p.insert(p.end(), {cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    L.FillPolygon(p, Lighten(col, -0.5f), 1);
    std::vector<float> q;
    for (size_t i = 0; i < p.size(); i += 2) q.insert(q.end(), {cx + (p[i] - cx) * 0.8f, cy + (p[i + 1] - cy) * 0.8f});
    L.FillPolygon(q, col, 1);
}

// The three stars of the trio's arms, in an arc above (x, y).
void ThreeStars(Ctx& k, float x, float y, float r) {
    for (int i = -1; i <= 1; ++i) Star(k.L, x + i * r * 3.2f, y - (i == 0 ? r * 1.4f : 0), r, kGold);
}

// A ring of n points around (cx, cy), each a ball: a shaded tube.
void Torus(Canvas& L, float cx, float cy, float rx, float ry, float tube, Rgb col) {
    for (int i = 0; i < 64; ++i) {
        const float a = i * 2 * kPi / 64;
        Ball(L, cx + std::cos(a) * rx, cy + std::sin(a) * ry, tube, tube, col);
    }
}

namespace {

void DrawLantern(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb light = Mix(Hsl(42, 0.95f, 0.62f), k.pal.body, 0.3f);
    if (k.marked(MARK_ONI) || k.has(ONI)) {  // a stone lantern of the shrines, an oni in its light
        const Rgb stone = Mix(Hsl(35, 0.08f, 0.5f), k.pal.body, 0.25f);
        Shape(k.L, {k.cx - H * 0.26f, k.base, k.cx + H * 0.26f, k.base, k.cx + H * 0.2f, k.base - H * 0.1f,
                    k.cx - H * 0.2f, k.base - H * 0.1f},
              Lighten(stone, -0.1f));
        Box(k.L, k.cx - H * 0.07f, k.base - H * 0.45f, k.cx + H * 0.07f, k.base - H * 0.1f, stone);
        Box(k.L, k.cx - H * 0.22f, k.base - H * 0.5f, k.cx + H * 0.22f, k.base - H * 0.44f, Lighten(stone, 0.05f));
        Box(k.L, k.cx - H * 0.16f, k.base - H * 0.72f, k.cx + H * 0.16f, k.base - H * 0.5f, stone);
        k.L.Ellipse(k.cx, k.base - H * 0.61f, H * 0.2f, H * 0.13f, light, 0.25f);
        Box(k.L, k.cx - H * 0.11f, k.base - H * 0.69f, k.cx + H * 0.11f, k.base - H * 0.53f, light);
        Eyes(k.L, k.cx, k.base - H * 0.64f, H * 0.11f, H * 0.03f, 2, Rgb{0.9f, 0.15f, 0.1f}, 2);
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * H * 0.03f, k.base - H * 0.575f, k.cx + side * H * 0.033f, k.base - H * 0.53f, H * 0.011f,
                 H * 0.003f, kTooth);
        NoteFeature(k.L, k.cx, k.base - H * 0.555f, H * 0.043f, H * 0.025f);  // (its mouth, the fangs)
        Shape(k.L, {k.cx - H * 0.34f, k.base - H * 0.7f, k.cx - H * 0.2f, k.base - H * 0.76f, k.cx, k.base - H * 0.86f,
                    k.cx + H * 0.2f, k.base - H * 0.76f, k.cx + H * 0.34f, k.base - H * 0.7f},
              Lighten(stone, -0.05f));
        Ball(k.L, k.cx, k.base - H * 0.89f, H * 0.035f, H * 0.04f, Lighten(stone, 0.1f));
        Horns(k.L, k.cx, k.base - H * 0.78f, H * 0.12f, H * 0.16f, H * 0.025f, k.pal.horn, 0);
        TopAt(k, k.base - H * 0.93f, hy, hr);
        return;
    }
    // A hanging lantern: a ring, a cap, the glass with its flame, a foot.
    const Rgb metal = Mix(Hsl(38, 0.45f, 0.38f), k.pal.horn, 0.25f);
    const float gy = k.base - H * 0.46f, gx = H * 0.19f, gh = H * 0.25f;
    for (int i = 0; i < 32; ++i) {
        const float a0 = i * 2 * kPi / 32, a1 = (i + 1) * 2 * kPi / 32, r = H * 0.055f, y = k.base - H * 0.88f;
        k.L.Line(k.cx + std::cos(a0) * r, y + std::sin(a0) * r, k.cx + std::cos(a1) * r, y + std::sin(a1) * r, H * 0.018f,
                 metal, 1);
    }
    k.L.Ellipse(k.cx, gy, gx * 1.9f, gh * 1.5f, light, 0.18f);  // its glow
    Ball(k.L, k.cx, gy, gx, gh, light, 0.9f);
    Ball(k.L, k.cx, gy + gh * 0.2f, gx * 0.45f, gh * 0.5f, Mix(light, Rgb{1, 1, 1}, 0.6f), 0.9f);
    Shape(k.L, {k.cx, gy - gh * 0.15f, k.cx + gx * 0.28f, gy + gh * 0.45f, k.cx, gy + gh * 0.65f, k.cx - gx * 0.28f,
                gy + gh * 0.45f},
          Rgb{1.0f, 0.98f, 0.85f});  // the flame
    for (int i = -1; i <= 1; ++i)  // the frame's bars over the glass
        k.L.Line(k.cx + i * gx * 0.75f, gy - gh * 0.95f, k.cx + i * gx * 0.75f, gy + gh * 0.95f, H * 0.014f, metal, 1);
    Shape(k.L, {k.cx - H * 0.07f, k.base - H * 0.83f, k.cx + H * 0.07f, k.base - H * 0.83f, k.cx + gx * 1.25f, gy - gh * 0.85f,
                k.cx - gx * 1.25f, gy - gh * 0.85f},
          metal);
    Shape(k.L, {k.cx - gx * 1.15f, gy + gh * 0.85f, k.cx + gx * 1.15f, gy + gh * 0.85f, k.cx + gx * 0.5f, gy + gh * 1.2f,
                k.cx - gx * 0.5f, gy + gh * 1.2f},
          Lighten(metal, -0.1f));
    Ball(k.L, k.cx, gy + gh * 1.3f, H * 0.03f, H * 0.03f, metal);
    Eyes(k.L, k.cx, gy - gh * 0.3f, gx * 0.9f, H * 0.03f, 2, Lighten(k.pal.eye, -0.2f), 2);
    TopAt(k, k.base - H * 0.95f, hy, hr);
}

// A sword's soul: a curved blade standing in a wisp of cold flame.
void DrawSoulBlade(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb flame = Mix(k.light(), Rgb{1, 1, 1}, 0.2f);
    for (int i = 0; i < 5; ++i) {  // the wisp: tongues of flame rising around the blade
        const float x = k.cx + (i - 2) * H * 0.08f, y0 = k.base - H * 0.08f, y1 = k.base - H * (0.6f + 0.12f * (i % 2));
        Shape(k.L, {x - H * 0.07f, y0, x + std::sin(i * 1.7f) * H * 0.05f, y1, x + H * 0.07f, y0}, flame, 0.45f);
    }
    std::vector<float> blade;  // a curved back and edge from the tip to the guard
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, x = k.cx + H * 0.12f * std::sin(t * kPi * 0.5f) - H * 0.06f, y = k.base - H * (0.06f + 0.6f * t);
        blade.insert(blade.end(), {x + H * 0.035f * t, y});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = i / 12.f, x = k.cx + H * 0.12f * std::sin(t * kPi * 0.5f) - H * 0.06f, y = k.base - H * (0.06f + 0.6f * t);
        blade.insert(blade.end(), {x - H * 0.01f - H * 0.02f * t, y});
    }
    Shape(k.L, blade, Mix(kSteel, k.light(), 0.25f), 0.95f);
    const float gx = k.cx + H * 0.06f, gy = k.base - H * 0.66f;
    k.L.Ellipse(gx, gy, H * 0.06f, H * 0.025f, kGold, 1);  // a round guard, a wrapped grip
    Limb(k.L, gx, gy, gx + H * 0.03f, gy - H * 0.2f, H * 0.022f, H * 0.02f, Hsl(0, 0.0f, 0.12f));
    for (int i = 1; i < 5; ++i)
        k.L.Line(gx - H * 0.02f + i * H * 0.006f, gy - i * H * 0.04f, gx + H * 0.03f + i * H * 0.006f, gy - i * H * 0.04f - H * 0.02f,
                 H * 0.008f, k.pal.accent, 1);
    Eyes(k.L, k.cx + H * 0.02f, k.base - H * 0.4f, H * 0.1f, H * 0.025f, 2, k.pal.eye, 2);
    TopAt(k, gy - H * 0.24f, hy, hr);
}

void DrawSword(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    if (!k.marked(MARK_STARS)) {
        DrawSoulBlade(k, hy, hr);
        return;
    }
    const Rgb steel = Mix(kSteel, k.pal.body, 0.2f), hilt = Mix(kGold, k.pal.horn, 0.3f);
    const float guardY = k.base - H * 0.62f, w = H * 0.065f;
    if (k.has(GHOST) || k.boss) k.L.Ellipse(k.cx, k.base - H * 0.45f, H * 0.2f, H * 0.45f, k.light(), 0.15f);  // its aura
    Shape(k.L, {k.cx - w, guardY, k.cx + w, guardY, k.cx + w * 0.8f, k.base - H * 0.12f, k.cx, k.base - H * 0.01f,
                k.cx - w * 0.8f, k.base - H * 0.12f},
          steel);
    k.L.Line(k.cx, guardY, k.cx, k.base - H * 0.1f, w * 0.25f, Lighten(steel, -0.3f), 0.8f);  // the fuller
    k.L.Line(k.cx - w * 0.55f, guardY, k.cx - w * 0.45f, k.base - H * 0.14f, w * 0.12f, Rgb{1, 1, 1}, 0.5f);
    Limb(k.L, k.cx - H * 0.2f, guardY, k.cx + H * 0.2f, guardY, H * 0.03f, H * 0.03f, hilt);  // the guard
    for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * H * 0.21f, guardY - H * 0.01f, H * 0.03f, H * 0.03f, hilt);
    Limb(k.L, k.cx, guardY, k.cx, k.base - H * 0.82f, H * 0.025f, H * 0.022f, Hsl(25, 0.45f, 0.28f));  // the grip
    for (int i = 1; i < 5; ++i)
        k.L.Line(k.cx - H * 0.025f, guardY - i * H * 0.04f, k.cx + H * 0.025f, guardY - i * H * 0.04f - H * 0.015f, H * 0.008f,
                 Hsl(30, 0.4f, 0.5f), 1);
    Ball(k.L, k.cx, k.base - H * 0.85f, H * 0.04f, H * 0.04f, hilt);  // the pommel
    Ball(k.L, k.cx, guardY, H * 0.045f, H * 0.045f, k.pal.eye);
    Eyes(k.L, k.cx, guardY, 0, H * 0.025f, 1, k.pal.eye, 1);
    if (k.marked(MARK_STARS)) ThreeStars(k, k.cx, k.base - H * 0.74f, H * 0.04f);
    TopAt(k, k.base - H * 0.89f, hy, hr);
}

void DrawStaff(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb wood = Mix(Hsl(28, 0.45f, 0.32f), k.pal.body, 0.2f), metal = Mix(kGold, k.pal.horn, 0.3f);
    const float oy = k.base - H * 0.7f;
    Limb(k.L, k.cx, k.base, k.cx, oy + H * 0.08f, H * 0.02f, H * 0.028f, wood);
    // The crook: two curved prongs holding the orb.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 8; ++i) {
            const float a0 = kPi / 2 + side * (0.2f + i * 0.33f), a1 = kPi / 2 + side * (0.2f + (i + 1) * 0.33f);
            const float r = H * 0.12f;
            Limb(k.L, k.cx + std::cos(a0) * r, oy + std::sin(a0) * r, k.cx + std::cos(a1) * r, oy + std::sin(a1) * r,
                 H * 0.02f, H * 0.016f, metal);
        }
    k.L.Ellipse(k.cx, oy, H * 0.17f, H * 0.17f, k.light(), 0.2f);
    Ball(k.L, k.cx, oy, H * 0.085f, H * 0.085f, k.light());
    Eyes(k.L, k.cx, oy, 0, H * 0.03f, 1, Lighten(k.pal.eye, 0.3f), 1);
    Box(k.L, k.cx - H * 0.04f, oy + H * 0.1f, k.cx + H * 0.04f, oy + H * 0.14f, metal);
    if (k.marked(MARK_STARS)) ThreeStars(k, k.cx, oy - H * 0.18f, H * 0.04f);
    TopAt(k, oy - H * 0.2f, hy, hr);
}

void DrawShield(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const bool wooden = !k.marked(MARK_STARS);
    const float half = wooden ? 0.3f : 0.37f;  // the shield of the three stars broad, a great heater
    const Rgb face = wooden ? Mix(Hsl(28, 0.45f, 0.33f), k.pal.body, 0.2f) : Mix(kSteel, k.pal.body, 0.3f);
    const Rgb rim = wooden ? Hsl(30, 0.15f, 0.45f) : Mix(kGold, k.pal.horn, 0.3f);
    auto outline = [&](float g) {
        std::vector<float> p = {k.cx - H * half * g, k.base - H * 0.85f * g - H * 0.05f * (1 - g) - H * 0.04f,
                                k.cx + H * half * g, k.base - H * 0.85f * g - H * 0.05f * (1 - g) - H * 0.04f};
        for (int i = 0; i <= 12; ++i) {  // the sides curving to the point
            const float t = i / 12.f;
            p.insert(p.end(), {k.cx + H * half * g * std::cos(t * kPi / 2), k.base - H * 0.06f - (H * 0.45f - H * 0.43f * t) * g -
                                                                               H * 0.04f * (1 - t)});
        }
        for (int i = 12; i >= 0; --i) {
            const float t = i / 12.f;
            p.insert(p.end(), {k.cx - H * half * g * std::cos(t * kPi / 2), k.base - H * 0.06f - (H * 0.45f - H * 0.43f * t) * g -
                                                                               H * 0.04f * (1 - t)});
        }
        return p;
    };
    Shape(k.L, outline(1.0f), rim);
    Shape(k.L, outline(0.86f), face);
    if (wooden) {
        for (int i = -2; i <= 2; ++i)  // planks, and moss on the old wood
            k.L.Line(k.cx + i * H * 0.1f, k.base - H * 0.8f, k.cx + i * H * 0.09f, k.base - H * 0.15f, H * 0.01f,
                     Lighten(face, -0.4f), 0.8f);
        for (int i = 0; i < 5; ++i)
            Ball(k.L, k.cx + float(k.rng.Range(-0.2, 0.2)) * H, k.base - float(k.rng.Range(0.25, 0.8)) * H, H * 0.05f, H * 0.035f,
                 Hsl(100, 0.45f, 0.35f), 0.8f);
    } else {
        Shape(k.L, {k.cx - H * 0.02f, k.base - H * 0.82f, k.cx + H * 0.02f, k.base - H * 0.82f, k.cx + H * 0.02f, k.base - H * 0.12f,
                    k.cx - H * 0.02f, k.base - H * 0.12f},
              rim);
        Box(k.L, k.cx - H * (half - 0.06f), k.base - H * 0.74f, k.cx + H * (half - 0.06f), k.base - H * 0.7f, rim);
    }
    // The boss, an eye in it, high on the heater; its three stars low on it.
    const float bossY = k.base - H * (wooden ? 0.55f : 0.72f);
    Ball(k.L, k.cx, bossY, H * 0.075f, H * 0.075f, rim);
    Eyes(k.L, k.cx, bossY, 0, H * 0.04f, 1, k.pal.eye, 1);
    if (!wooden) ThreeStars(k, k.cx, k.base - H * 0.25f, H * 0.045f);
    TopAt(k, k.base - H * 0.93f, hy, hr);
}

void DrawRing(Ctx& k, float& hy, float& hr) {
    const bool winged = !k.marked(MARK_IRON) && (k.marked(MARK_WINGS) || k.has(FLYER));
    const float H = k.H, cy = k.base - H * 0.5f, R = H * (winged ? 0.26f : 0.3f);
    if (k.marked(MARK_IRON)) {  // an iron wheel: spokes, spikes, an eye at the hub
        const Rgb iron = Mix(Rgb{0.4f, 0.42f, 0.48f}, k.pal.body, 0.3f);
        for (int i = 0; i < 12; ++i) {
            const float a = i * 2 * kPi / 12 + 0.13f;
            Shape(k.L, {k.cx + std::cos(a - 0.1f) * R, cy + std::sin(a - 0.1f) * R, k.cx + std::cos(a) * R * 1.4f,
                        cy + std::sin(a) * R * 1.4f, k.cx + std::cos(a + 0.1f) * R, cy + std::sin(a + 0.1f) * R},
                  Lighten(iron, 0.15f));
        }
        for (int i = 0; i < 6; ++i) {
            const float a = i * kPi / 3 + 0.13f;
            Limb(k.L, k.cx, cy, k.cx + std::cos(a) * R, cy + std::sin(a) * R, H * 0.025f, H * 0.02f, Lighten(iron, -0.1f));
        }
        Torus(k.L, k.cx, cy, R, R, H * 0.05f, iron);
        Ball(k.L, k.cx, cy, H * 0.08f, H * 0.08f, Lighten(iron, 0.1f));
        Eyes(k.L, k.cx, cy, 0, H * 0.04f, 1, k.pal.eye, 1);
        // Sparks where it grinds the ground.
        for (int i = 0; i < 5; ++i)
            k.L.Line(k.cx - H * 0.05f, k.base - H * 0.08f, k.cx - H * (0.15f + 0.05f * i), k.base - H * (0.02f + 0.04f * i),
                     H * 0.008f, Hsl(40, 1.0f, 0.65f), 0.9f);
        TopAt(k, cy - R * 1.4f, hy, hr);
        return;
    }
    // A ring of gold with runes: a winged one, its wings raised high, with an
    // eye floating in its middle; one without wings holds the void, dark and
    // starry, an eye set in its top.
    const Rgb gold = Mix(kGold, k.pal.body, 0.3f);
    if (winged) {
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * R * 0.7f, cy - R * 0.7f, H * 0.42f, float(side), Mix(k.pal.accent, Rgb{1, 1, 1}, 0.5f), false,
                 0.75f);
        k.L.Ellipse(k.cx, cy, R * 0.8f, R * 0.8f, k.pal.eye, 0.15f);
    } else {
        k.L.Ellipse(k.cx, cy, R * 0.97f, R * 0.97f, Mix(k.pal.body, Rgb{0.06f, 0.04f, 0.12f}, 0.8f), 0.95f);
        for (int i = 0; i < 14; ++i) {  // stars far off in it
            const float a = float(k.rng.Range(0, 2 * kPi)), d = R * 0.85f * std::sqrt(float(k.rng.Range(0, 1)));
            k.L.Ellipse(k.cx + std::cos(a) * d, cy + std::sin(a) * d, H * 0.006f, H * 0.006f, Rgb{0.9f, 0.92f, 1.0f}, 0.95f);
        }
    }
    Torus(k.L, k.cx, cy, R, R, H * 0.045f, gold);
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        k.L.Ellipse(k.cx + std::cos(a) * R, cy + std::sin(a) * R, H * 0.015f, H * 0.015f, Lighten(k.pal.accent, 0.3f), 1);
    }
    Torus(k.L, k.cx, cy, R * 0.6f, R * 0.6f, H * 0.015f, Lighten(gold, winged ? 0.2f : -0.2f));
    const float ey = winged ? cy : cy - R;
    Ball(k.L, k.cx, ey, H * 0.085f, H * 0.085f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(k.L, k.cx, ey, H * 0.05f, H * 0.05f, k.pal.eye);
    k.L.Ellipse(k.cx, ey, H * 0.015f, H * 0.04f, kInk, 1);
    NoteFeature(k.L, k.cx, ey, H * 0.05f, H * 0.05f);
    TopAt(k, std::min(cy - R - H * 0.05f, ey - H * 0.085f), hy, hr);
}

void DrawWindmill(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const bool soot = k.marked(MARK_SOOT);
    Rgb wall = Mix(Hsl(35, 0.25f, 0.6f), k.pal.body, 0.25f), sail = Mix(Hsl(40, 0.2f, 0.8f), k.pal.accent, 0.2f);
    Rgb roof = Lighten(k.pal.body, -0.1f);
    if (soot) wall = Lighten(wall, -0.5f), sail = Lighten(sail, -0.45f), roof = Lighten(roof, -0.45f);
    if (soot)  // smoke rising from the roof
        for (int i = 0; i < 4; ++i)
            Ball(k.L, k.cx + H * (0.08f + 0.05f * i), k.base - H * (0.8f + 0.06f * i), H * (0.05f + 0.015f * i),
                 H * (0.04f + 0.012f * i), Rgb{0.35f, 0.34f, 0.36f}, 0.6f);
    Shape(k.L, {k.cx - H * 0.17f, k.base, k.cx + H * 0.17f, k.base, k.cx + H * 0.1f, k.base - H * 0.6f, k.cx - H * 0.1f,
                k.base - H * 0.6f},
          wall);
    Shape(k.L, {k.cx - H * 0.13f, k.base - H * 0.6f, k.cx + H * 0.13f, k.base - H * 0.6f, k.cx, k.base - H * 0.76f}, roof);
    k.L.Ellipse(k.cx, k.base - H * 0.06f, H * 0.045f, H * 0.06f, kInk, 1);  // the door
    Eyes(k.L, k.cx, k.base - H * 0.33f, H * 0.1f, H * 0.03f, 2, k.pal.eye, 2);  // its windows, glaring
    const float hubY = k.base - H * 0.6f;
    for (int i = 0; i < 4; ++i) {  // four sails on their lattice
        const float a = i * kPi / 2 + 0.35f, ca = std::cos(a), sa = std::sin(a), len = H * 0.42f, wdt = H * 0.07f;
        const float ex = k.cx + ca * len, ey = hubY + sa * len, nx = -sa * wdt, ny = ca * wdt;
        k.L.Line(k.cx, hubY, ex, ey, H * 0.015f, Lighten(wall, -0.4f), 1);
        Shape(k.L, {k.cx + ca * H * 0.08f, hubY + sa * H * 0.08f, ex, ey, ex + nx, ey + ny, k.cx + ca * H * 0.08f + nx,
                    hubY + sa * H * 0.08f + ny},
              sail, 0.95f);
        for (int j = 1; j < 4; ++j) {
            const float t = 0.08f / 0.42f + j * 0.25f * (1 - 0.08f / 0.42f);
            k.L.Line(k.cx + ca * len * t, hubY + sa * len * t, k.cx + ca * len * t + nx, hubY + sa * len * t + ny, H * 0.006f,
                     Lighten(sail, -0.4f), 0.9f);
        }
    }
    Ball(k.L, k.cx, hubY, H * 0.035f, H * 0.035f, Lighten(roof, 0.1f));
    TopAt(k, k.base - H * 0.78f, hy, hr);
}

void DrawAltar(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb stone = Mix(Hsl(40, 0.12f, 0.7f), k.pal.body, 0.3f), cloth = Lighten(k.pal.accent, -0.05f);
    k.L.Ellipse(k.cx, k.base - H * 0.02f, H * 0.3f, H * 0.04f, kInk, 0.45f);  // its shadow on the ground below
    for (int i = 0; i < 48; ++i) {  // a ring of runes it floats on
        const float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48, y = k.base - H * 0.12f;
        k.L.Line(k.cx + std::cos(a0) * H * 0.3f, y + std::sin(a0) * H * 0.05f, k.cx + std::cos(a1) * H * 0.3f,
                 y + std::sin(a1) * H * 0.05f, H * 0.01f, k.light(), 0.8f);
    }
    Box(k.L, k.cx - H * 0.3f, k.base - H * 0.28f, k.cx + H * 0.3f, k.base - H * 0.21f, Lighten(stone, -0.15f));
    Box(k.L, k.cx - H * 0.22f, k.base - H * 0.55f, k.cx + H * 0.22f, k.base - H * 0.28f, stone);
    Box(k.L, k.cx - H * 0.32f, k.base - H * 0.62f, k.cx + H * 0.32f, k.base - H * 0.55f, Lighten(stone, 0.1f));
    Shape(k.L, {k.cx - H * 0.14f, k.base - H * 0.56f, k.cx + H * 0.14f, k.base - H * 0.56f, k.cx + H * 0.1f, k.base - H * 0.36f,
                k.cx, k.base - H * 0.31f, k.cx - H * 0.1f, k.base - H * 0.36f},
          cloth);  // the altar cloth
    Eyes(k.L, k.cx, k.base - H * 0.45f, 0, H * 0.035f, 1, k.pal.eye, 1);
    for (int i = -1; i <= 1; ++i) {  // candles and an orb offered between them
        if (i == 0) continue;
        const float x = k.cx + i * H * 0.22f;
        Limb(k.L, x, k.base - H * 0.62f, x, k.base - H * 0.72f, H * 0.018f, H * 0.018f, Rgb{0.95f, 0.93f, 0.86f});
        Shape(k.L, {x - H * 0.014f, k.base - H * 0.73f, x, k.base - H * 0.79f, x + H * 0.014f, k.base - H * 0.73f},
              Hsl(40, 1.0f, 0.65f));
    }
    // (its orb in a light of its own, not its eye's)
    k.L.Ellipse(k.cx, k.base - H * 0.7f, H * 0.12f, H * 0.12f, Lighten(k.pal.accent, 0.2f), 0.2f);
    Ball(k.L, k.cx, k.base - H * 0.7f, H * 0.07f, H * 0.07f, Lighten(k.pal.accent, 0.3f));
    TopAt(k, k.base - H * 0.8f, hy, hr);
}

void DrawArk(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb wood = Mix(Hsl(28, 0.45f, 0.36f), k.pal.body, 0.3f);
    if (k.marked(MARK_WINGS) || k.has(FLYER))
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.12f, k.base - H * 0.5f, H * 0.42f, float(side), Mix(k.pal.accent, Rgb{1, 1, 1}, 0.6f),
                 false, 0.15f);
    for (int i = 0; i < 5; ++i)  // the clouds it sails on
        Ball(k.L, k.cx + (i - 2) * H * 0.13f, k.base - H * (0.1f + 0.03f * (i % 2)), H * 0.1f, H * 0.07f, Rgb{0.92f, 0.94f, 0.98f},
             0.85f);
    const float deck = k.base - H * 0.42f;
    Shape(k.L, {k.cx - H * 0.46f, deck - H * 0.12f, k.cx - H * 0.36f, deck, k.cx + H * 0.36f, deck, k.cx + H * 0.46f,
                deck - H * 0.12f, k.cx + H * 0.32f, k.base - H * 0.2f, k.cx - H * 0.32f, k.base - H * 0.2f},
          wood);  // the hull
    for (int i = 1; i < 4; ++i)
        k.L.Line(k.cx - H * (0.4f - 0.03f * i), deck + i * H * 0.05f, k.cx + H * (0.4f - 0.03f * i), deck + i * H * 0.05f,
                 H * 0.007f, Lighten(wood, -0.4f), 0.8f);
    Box(k.L, k.cx - H * 0.2f, deck - H * 0.2f, k.cx + H * 0.2f, deck, Lighten(wood, 0.15f));  // the house on its deck
    Shape(k.L, {k.cx - H * 0.25f, deck - H * 0.2f, k.cx + H * 0.25f, deck - H * 0.2f, k.cx, deck - H * 0.34f},
          Lighten(k.pal.accent, -0.2f));
    for (int i = -1; i <= 1; i += 2) {  // the eyes on its hull
        k.L.Ellipse(k.cx + i * H * 0.1f, deck - H * 0.1f, H * 0.035f, H * 0.035f, k.pal.eye, 1);
        k.L.Ellipse(k.cx + i * H * 0.1f, deck - H * 0.1f, H * 0.012f, H * 0.025f, kInk, 1);
        NoteFeature(k.L, k.cx + i * H * 0.1f, deck - H * 0.1f, H * 0.035f, H * 0.035f);
    }
    TopAt(k, deck - H * 0.35f, hy, hr);
}

void DrawKite(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb face = k.pal.body, edge = Lighten(k.pal.body, 0.35f);
    const float top = k.base - H * 0.97f, mid = k.base - H * 0.68f, low = k.base - H * 0.34f, w = H * 0.3f;
    // The tail on its string, bows along it.
    float px = k.cx, py = low;
    for (int i = 1; i <= 10; ++i) {
        const float t = i / 10.f, x = k.cx + std::sin(t * 5) * H * 0.08f, y = low + t * (k.base - low);
        k.L.Line(px, py, x, y, H * 0.008f, Rgb{0.9f, 0.88f, 0.8f}, 1);
        if (i % 3 == 0)
            for (int side = -1; side <= 1; side += 2)
                Shape(k.L, {x, y, x + side * H * 0.05f, y - H * 0.025f, x + side * H * 0.05f, y + H * 0.025f}, edge);
        px = x, py = y;
    }
    Shape(k.L, {k.cx, top, k.cx + w, mid, k.cx, low, k.cx - w, mid}, edge);
    Shape(k.L, {k.cx, top + H * 0.03f, k.cx + w * 0.88f, mid, k.cx, low - H * 0.03f, k.cx - w * 0.88f, mid}, face);
    k.L.Line(k.cx, top, k.cx, low, H * 0.008f, Hsl(30, 0.4f, 0.3f), 0.9f);  // the spars
    k.L.Line(k.cx - w, mid, k.cx + w, mid, H * 0.008f, Hsl(30, 0.4f, 0.3f), 0.9f);
    // A fierce face painted on it: its eyes high in the upper half, its
    // grinning mouth low in the lower one, fangs at its corners.
    const float m0 = mid + H * 0.23f, m1 = mid + H * 0.31f;
    Eyes(k.L, k.cx, mid - H * 0.12f, w * 0.6f, H * 0.04f, 2, Hsl(48, 0.95f, 0.6f), 2);
    k.L.FillPolygon({k.cx - w * 0.3f, m0, k.cx + w * 0.3f, m0, k.cx, m1}, kInk, 1);
    for (int i = -2; i <= 2; ++i) {
        const float x = k.cx + i * w * 0.1f;
        k.L.FillPolygon({x - w * 0.04f, m0, x + w * 0.04f, m0, x, m0 + H * (i == -2 || i == 2 ? 0.035f : 0.022f)}, kTooth, 1);
    }
    NoteFeature(k.L, k.cx, (m0 + m1) / 2, w * 0.3f, (m1 - m0) / 2);  // (its mouth)
    TopAt(k, top, hy, hr);
}

void DrawBlock(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const float cy = k.base - H * 0.42f;
    if (!k.marked(MARK_CUBE)) {  // a rough lump of ice, iron or black glass, facets catching the light
        const bool ice = k.marked(MARK_ICE), iron = k.marked(MARK_IRON);
        const Rgb stuff = ice    ? Mix(Hsl(195, 0.55f, 0.78f), k.pal.body, 0.15f)
                          : iron ? Mix(Rgb{0.35f, 0.36f, 0.42f}, k.pal.body, 0.2f)
                                 : Mix(Hsl(265, 0.18f, 0.16f), k.pal.body, 0.2f);
        std::vector<float> p;
        const int n = 9;
        std::vector<float> radius(n);
        for (int i = 0; i < n; ++i) radius[i] = H * float(k.rng.Range(0.3, 0.42));
        for (int i = 0; i < n; ++i) {
            const float a = i * 2 * kPi / n - kPi / 2;
            p.insert(p.end(), {k.cx + std::cos(a) * radius[i], std::min(k.base, cy + std::sin(a) * radius[i] * 0.95f)});
        }
        Shape(k.L, p, stuff, ice ? 0.88f : 1.0f);
        const float fx = k.cx - H * 0.06f, fy = cy - H * 0.08f;  // the facets' meeting point
        for (int i = 0; i < n; ++i) {
            const float x0 = p[i * 2], y0 = p[i * 2 + 1], x1 = p[(i + 1) % n * 2], y1 = p[(i + 1) % n * 2 + 1];
            k.L.FillPolygon({fx, fy, x0, y0, x1, y1}, Lighten(stuff, i % 3 == 0 ? 0.3f : (i % 3 == 1 ? -0.15f : 0.05f)),
                            ice ? 0.55f : 0.5f);
            k.L.Line(fx, fy, x0, y0, H * 0.006f, ice ? Rgb{1, 1, 1} : Lighten(stuff, 0.3f), 0.7f);
        }
        if (ice)
            for (int i = 0; i < 4; ++i) {  // glints of frost
                const float x = k.cx + float(k.rng.Range(-0.3, 0.3)) * H, y = cy + float(k.rng.Range(-0.3, 0.2)) * H;
                k.L.Line(x - H * 0.03f, y, x + H * 0.03f, y, H * 0.006f, Rgb{1, 1, 1}, 0.9f);
                k.L.Line(x, y - H * 0.03f, x, y + H * 0.03f, H * 0.006f, Rgb{1, 1, 1}, 0.9f);
            }
        else if (iron)
            for (int i = 0; i < 6; ++i)  // rivets
                Ball(k.L, k.cx + (i % 3 - 1) * H * 0.18f, cy + (i / 3 - 0.5f) * H * 0.3f, H * 0.018f, H * 0.018f,
                     Lighten(stuff, 0.3f));
        Eyes(k.L, k.cx, cy + H * 0.02f, H * 0.16f, H * 0.035f, 2, ice ? Hsl(210, 0.9f, 0.4f) : k.pal.eye, ice ? 1 : 2);
        TopAt(k, cy - H * 0.4f, hy, hr);
        return;
    }
    // A cube seen from a corner, its faces ruled three by three.
    const Rgb stuff = Mix(Hsl(220, 0.2f, 0.55f), k.pal.body, 0.5f);
    const float s = H * 0.3f, topY = k.base - H * 0.9f;
    const float c0x = k.cx, c0y = topY + s * 0.5f;  // the near top corner
    auto face = [&](float ax, float ay, float bx, float by, Rgb col) {  // the parallelogram from c0 along a and b
        Shape(k.L, {c0x, c0y, c0x + ax, c0y + ay, c0x + ax + bx, c0y + ay + by, c0x + bx, c0y + by}, col);
        for (int i = 1; i < 3; ++i) {
            k.L.Line(c0x + ax * i / 3, c0y + ay * i / 3, c0x + ax * i / 3 + bx, c0y + ay * i / 3 + by, H * 0.008f, k.pal.eye, 0.8f);
            k.L.Line(c0x + bx * i / 3, c0y + by * i / 3, c0x + bx * i / 3 + ax, c0y + by * i / 3 + ay, H * 0.008f, k.pal.eye, 0.8f);
        }
    };
    face(-s * 0.87f, -s * 0.5f, s * 0.87f, -s * 0.5f, Lighten(stuff, 0.25f));
    face(-s * 0.87f, -s * 0.5f, 0, s * 1.15f, stuff);
    face(s * 0.87f, -s * 0.5f, 0, s * 1.15f, Lighten(stuff, -0.25f));
    Eyes(k.L, c0x - s * 0.43f, c0y + s * 0.35f, 0, H * 0.04f, 1, k.pal.eye, 1);
    TopAt(k, topY, hy, hr);
}

// A laughing stump: a cut stump on its roots, its eyes shut in arcs and its
// mouth wide, its root arms bent to hold its sides.
void DrawStump(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb bark = Mix(Hsl(28, 0.4f, 0.3f), k.pal.body, 0.25f), wood = Hsl(36, 0.45f, 0.62f);
    const float top = k.base - H * 0.5f, w = H * 0.25f;
    for (int i = -2; i <= 2; ++i)  // roots gripping the ground
        Limb(k.L, k.cx + i * w * 0.3f, k.base - H * 0.1f, k.cx + i * w * 0.75f, k.base, w * 0.2f, w * 0.06f, bark);
    Shape(k.L, {k.cx - w * 1.1f, k.base - H * 0.04f, k.cx + w * 1.1f, k.base - H * 0.04f, k.cx + w, top, k.cx - w, top}, bark);
    for (int i = 0; i < 5; ++i)  // bark furrows
        k.L.Line(k.cx + (i - 2) * w * 0.4f, top + H * 0.04f, k.cx + (i - 2) * w * 0.45f, k.base - H * 0.06f, H * 0.008f,
                 Lighten(bark, -0.45f), 0.8f);
    k.L.Ellipse(k.cx, top, w, H * 0.06f, wood, 1);  // the cut face and its rings
    for (int i = 1; i < 4; ++i)
        for (int s = 0; s < 40; ++s) {
            const float a0 = s * 2 * kPi / 40, a1 = (s + 1) * 2 * kPi / 40, rx = w * i / 4, ry = H * 0.06f * i / 4;
            k.L.Line(k.cx + std::cos(a0) * rx, top + std::sin(a0) * ry, k.cx + std::cos(a1) * rx, top + std::sin(a1) * ry,
                     H * 0.005f, Lighten(wood, -0.3f), 0.8f);
        }
    // A shoot with two leaves, moss on the old wood.
    Limb(k.L, k.cx + w * 0.7f, top, k.cx + w * 0.9f, top - H * 0.12f, H * 0.01f, H * 0.008f, Hsl(100, 0.45f, 0.35f));
    Ball(k.L, k.cx + w * 0.98f, top - H * 0.13f, H * 0.04f, H * 0.022f, Hsl(105, 0.5f, 0.42f));
    for (int i = 0; i < 4; ++i)
        Ball(k.L, k.cx + (i - 1.5f) * w * 0.5f, k.base - H * (0.12f + 0.05f * (i % 2)), H * 0.045f, H * 0.025f,
             Hsl(95, 0.4f, 0.32f), 0.85f);
    const float fy = k.base - H * 0.3f;  // laughing: its eyes shut in arcs, its mouth wide open
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 6; ++i) {
            const float a0 = kPi * (0.15f + i * 0.12f), a1 = kPi * (0.15f + (i + 1) * 0.12f), ex = k.cx + side * w * 0.45f;
            k.L.Line(ex + std::cos(a0) * H * 0.04f, fy - std::sin(a0) * H * 0.03f, ex + std::cos(a1) * H * 0.04f,
                     fy - std::sin(a1) * H * 0.03f, std::max(1.f, H * 0.012f), kInk, 1);
        }
        NoteFeature(k.L, k.cx + side * w * 0.45f, fy - H * 0.018f, H * 0.04f, H * 0.018f);
        // Its root arms, bent to hold its sides as it laughs.
        Chain(k.L, {k.cx + side * w * 1.0f, k.base - H * 0.2f, H * 0.035f, k.cx + side * w * 1.7f, k.base - H * 0.3f, H * 0.028f,
                    k.cx + side * w * 1.05f, k.base - H * 0.4f, H * 0.02f},
              bark);
    }
    k.L.FillPolygon({k.cx - w * 0.55f, fy + H * 0.05f, k.cx + w * 0.55f, fy + H * 0.05f, k.cx + w * 0.3f, fy + H * 0.17f,
                     k.cx - w * 0.3f, fy + H * 0.17f},
                    Rgb{0.25f, 0.06f, 0.05f}, 1);
    NoteFeature(k.L, k.cx, fy + H * 0.11f, w * 0.55f, H * 0.06f);
    k.L.Ellipse(k.cx, fy + H * 0.14f, w * 0.22f, H * 0.025f, Hsl(355, 0.6f, 0.55f), 1);  // its tongue
    TopAt(k, top - H * 0.06f, hy, hr);
}

// A wisp of fire: a flame with a face, sparks rising from it.
void DrawWisp(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.38f;
    const Rgb outer = Mix(k.pal.eye, Rgb{1, 1, 1}, 0.15f), inner = Mix(outer, Rgb{1, 1, 0.92f}, 0.65f);
    auto flame = [&](float r, Rgb col, float a) {  // a drop: round below, drawn up to a point
        std::vector<float> p;
        for (int i = 0; i < 40; ++i) {
            const float t = i * 2 * kPi / 40;
            p.insert(p.end(), {k.cx + r * std::sin(t) * std::sin(t / 2), cy + r * 0.25f - r * std::cos(t) * 1.35f});
        }
        Shape(k.L, p, col, a);
    };
    for (int i = 0; i < 4; ++i)  // its glow, fading outwards
        k.L.Ellipse(k.cx, cy, H * (0.42f - 0.05f * i), H * (0.42f - 0.05f * i), outer, 0.05f);
    flame(H * 0.3f, outer, 0.9f);
    flame(H * 0.19f, inner, 0.95f);
    for (int i = 0; i < 5; ++i)  // sparks
        k.L.Ellipse(k.cx + float(k.rng.Range(-0.3, 0.3)) * H, cy - float(k.rng.Range(0.45, 0.6)) * H, H * 0.012f, H * 0.012f,
                    inner, 0.9f);
    Eyes(k.L, k.cx, cy + H * 0.05f, H * 0.13f, H * 0.035f, 2, Rgb{0.1f, 0.02f, 0.02f}, 0);
    k.L.Ellipse(k.cx, cy + H * 0.15f, H * 0.05f, H * 0.03f, Rgb{0.2f, 0.03f, 0.02f}, 1);  // its mouth
    NoteFeature(k.L, k.cx, cy + H * 0.15f, H * 0.05f, H * 0.03f);
    TopAt(k, cy - H * 0.38f, hy, hr);
}

// An old book flown open: its covers for wings, ruled pages with teeth
// along their edges, an eye in the fold.
void DrawBook(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cy = k.base - H * 0.5f, w = H * 0.42f, h = H * 0.3f;
    const Rgb cover = Lighten(k.pal.body, -0.1f), page = Hsl(45, 0.35f, 0.85f);
    for (int side = -1; side <= 1; side += 2) {
        Shape(k.L, {k.cx, cy - h * 0.55f, k.cx + side * w, cy - h * 0.85f, k.cx + side * w * 1.02f, cy + h * 0.45f, k.cx,
                    cy + h * 0.6f},
              cover);  // the cover
        Shape(k.L, {k.cx, cy - h * 0.45f, k.cx + side * w * 0.9f, cy - h * 0.7f, k.cx + side * w * 0.92f, cy + h * 0.35f, k.cx,
                    cy + h * 0.5f},
              page);  // the pages
        for (int i = 1; i < 6; ++i) {  // lines of writing
            const float t = i / 6.f;
            k.L.Line(k.cx + side * w * 0.12f, cy - h * 0.45f + t * h * 0.9f, k.cx + side * w * 0.8f, cy - h * 0.68f + t * h * 0.95f,
                     std::max(1.0f, H * 0.006f), Lighten(page, -0.5f), 0.7f);
        }
        for (int i = 0; i < 5; ++i) {  // teeth along the pages' lower edge
            const float x = k.cx + side * w * (0.12f + 0.17f * i), y = cy + h * (0.5f - 0.032f * i);
            k.L.FillPolygon({x - w * 0.05f, y, x + w * 0.05f, y - h * 0.012f * side, x, y + h * 0.18f}, kTooth, 1);
        }
        Ball(k.L, k.cx + side * w * 0.96f, cy - h * 0.75f, H * 0.025f, H * 0.025f, kGold);  // the clasps' corners
        Ball(k.L, k.cx + side * w * 0.98f, cy + h * 0.4f, H * 0.025f, H * 0.025f, kGold);
    }
    k.L.Line(k.cx, cy - h * 0.55f, k.cx, cy + h * 0.6f, H * 0.02f, Lighten(cover, -0.3f), 1);  // the fold
    Eyes(k.L, k.cx, cy + h * 0.3f, 0, H * 0.05f, 1, k.pal.eye, 1);
    TopAt(k, cy - h * 0.9f, hy, hr);
}

// A tangle of vines: tendrils winding up from a knot of roots, curling at
// their tips, with leaves and thorns along them; the tallest ends in a bud
// with eyes, or in a fanged maw when the name speaks of blood.
void DrawVine(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const Rgb stem = Mix(Hsl(105, 0.45f, 0.3f), k.pal.body, 0.35f), leaf = Mix(Hsl(112, 0.55f, 0.42f), k.pal.body, 0.25f);
    float budX = k.cx, budY = k.base - H * 0.8f;
    const int order[5] = {0, 4, 1, 3, 2};  // the outer tendrils behind, the tallest in front
    for (int n = 0; n < 5; ++n) {
        const int i = order[n];
        const float side = i < 2 ? -1.f : 1.f, x0 = k.cx + (i - 2) * H * 0.07f;
        const float height = H * (i == 2 ? 0.62f : 0.38f + 0.08f * float(i % 2)) * float(k.rng.Range(0.9, 1.05));
        const float amp = H * float(k.rng.Range(0.05, 0.09)), phase = float(k.rng.Range(0, 2 * kPi));
        std::vector<float> pts;
        const int steps = 18;
        for (int j = 0; j <= steps; ++j) {
            const float t = float(j) / steps;
            pts.insert(pts.end(), {x0 + (i - 2) * H * 0.06f * t + amp * std::sin(t * 2.6f * kPi + phase), k.base - H * 0.04f - t * height});
        }
        // The curl of the tip, winding inward (the tallest keeps its tip up for its bud).
        const float ex = pts[pts.size() - 2], ey = pts.back(), rc = H * 0.05f;
        if (i != 2)
            for (int j = 1; j <= 9; ++j) {
                const float a = kPi + j * 0.7f, r = rc * (1 - j / 11.f);
                pts.insert(pts.end(), {ex + side * rc + side * std::cos(a) * r, ey + std::sin(a) * r - rc * 0.2f});
            }
        const size_t count = pts.size() / 2;
        for (size_t j = 1; j < count; ++j) {
            const float t = float(j) / count, r0 = H * (0.034f - 0.024f * t), r1 = H * (0.034f - 0.024f * (t + 1.f / count));
            Limb(k.L, pts[2 * j - 2], pts[2 * j - 1], pts[2 * j], pts[2 * j + 1], r0, r1, stem);
        }
        for (size_t j = 3; j + 2 < size_t(steps); j += 3) {  // leaves out to alternate sides, thorns between
            const float x = pts[2 * j], y = pts[2 * j + 1], s = (j / 3) % 2 ? 1.f : -1.f, l = H * 0.07f;
            Shape(k.L, {x, y, x + s * l * 0.5f, y - l * 0.45f, x + s * l * 1.1f, y - l * 0.2f, x + s * l * 0.55f, y + l * 0.12f}, leaf);
            k.L.Line(x, y, x + s * l * 0.9f, y - l * 0.2f, std::max(1.0f, H * 0.004f), Lighten(leaf, -0.35f), 0.8f);
            const float tx = pts[2 * j + 2], ty = pts[2 * j + 3];
            Shape(k.L, {tx - s * H * 0.012f, ty - H * 0.01f, tx - s * H * 0.045f, ty - H * 0.02f, tx - s * H * 0.012f, ty + H * 0.01f},
                  Lighten(stem, 0.35f));
        }
        if (i == 2) budX = pts[pts.size() - 2], budY = pts.back();
    }
    for (int i = -2; i <= 2; ++i)  // the knot of roots
        Limb(k.L, k.cx + i * H * 0.04f, k.base - H * 0.06f, k.cx + i * H * 0.11f, k.base, H * 0.03f, H * 0.01f, Lighten(stem, -0.25f));
    Ball(k.L, k.cx, k.base - H * 0.05f, H * 0.15f, H * 0.06f, Lighten(stem, -0.15f));
    const float r = H * 0.085f;
    if (k.marked(MARK_CRIMSON)) {  // a maw of red petals around teeth
        for (int i = 0; i < 6; ++i) {
            const float a = i * 2 * kPi / 6;
            Ball(k.L, budX + std::cos(a) * r * 0.85f, budY + std::sin(a) * r * 0.85f, r * 0.6f, r * 0.5f, Hsl(350, 0.65f, 0.4f));
        }
        k.L.Ellipse(budX, budY, r * 0.7f, r * 0.7f, Rgb{0.22f, 0.02f, 0.05f}, 1);
        NoteFeature(k.L, budX, budY, r * 0.7f, r * 0.7f);
        for (int i = 0; i < 8; ++i) {
            const float a = i * 2 * kPi / 8, cxT = budX + std::cos(a) * r * 0.62f, cyT = budY + std::sin(a) * r * 0.62f;
            Shape(k.L, {cxT + std::sin(a) * r * 0.12f, cyT - std::cos(a) * r * 0.12f, budX + std::cos(a) * r * 0.3f,
                        budY + std::sin(a) * r * 0.3f, cxT - std::sin(a) * r * 0.12f, cyT + std::cos(a) * r * 0.12f},
                  kTooth);
        }
    } else {  // a closed bud, eyes glowing in its cleft
        Ball(k.L, budX, budY, r * 0.8f, r * 1.05f, Lighten(leaf, -0.05f));
        k.L.Line(budX, budY - r, budX, budY + r * 0.9f, std::max(1.0f, r * 0.06f), Lighten(leaf, -0.4f), 0.9f);
        Eyes(k.L, budX, budY, r * 0.7f, r * 0.2f, 2, k.pal.eye, 1);
    }
    hy = budY;
    hr = r;
}

// The rampart of black iron: a wall of riveted iron plates, crenellated,
// between two tall towers, its gate a mouth of portcullis teeth and two
// eyes glowing low on the wall above it.
void DrawIronRampart(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, wallTop = k.base - H * 0.5f, towerTop = k.base - H * 0.84f;
    const Rgb iron = Mix(k.pal.body, Rgb{0.22f, 0.23f, 0.27f}, 0.8f), plate = Lighten(iron, 0.1f), rivet = Lighten(iron, 0.35f);
    Slab(k.L, cx - H * 0.42f, wallTop, cx + H * 0.42f, k.base, iron);
    for (int i = 0; i < 5; ++i)  // the wall's merlons
        Slab(k.L, cx - H * 0.3f + i * H * 0.13f, wallTop - H * 0.07f, cx - H * 0.23f + i * H * 0.13f, wallTop, plate);
    for (int side = -1; side <= 1; side += 2) {
        const float x0 = cx + side * H * 0.36f - H * 0.13f, x1 = cx + side * H * 0.36f + H * 0.13f;
        Slab(k.L, x0, towerTop, x1, k.base, plate);
        for (int i = 0; i < 3; ++i)
            Slab(k.L, x0 + i * H * 0.1f, towerTop - H * 0.06f, x0 + i * H * 0.1f + H * 0.06f, towerTop, plate);
        Slab(k.L, cx + side * H * 0.36f - H * 0.015f, towerTop + H * 0.08f, cx + side * H * 0.36f + H * 0.015f, towerTop + H * 0.2f,
             kInk);
        for (int r = 0; r < 4; ++r)  // rivets down the tower's seams
            for (int c = 0; c < 2; ++c)
                k.L.Ellipse(x0 + H * 0.03f + c * H * 0.2f, towerTop + H * (0.1f + r * 0.16f), H * 0.012f, H * 0.012f, rivet, 1);
    }
    for (int r = 0; r < 2; ++r)  // the plates' seams on the wall
        k.L.Line(cx - H * 0.23f, wallTop + H * (0.12f + r * 0.18f), cx + H * 0.23f, wallTop + H * (0.12f + r * 0.18f),
                 std::max(1.f, H * 0.006f), Lighten(iron, -0.4f), 0.8f);
    // The gate: an arch of dark with the portcullis's teeth hanging in it.
    std::vector<float> arch = {cx - H * 0.13f, k.base};
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi - i * kPi / 12;
        arch.insert(arch.end(), {cx + std::cos(a) * H * 0.13f, k.base - H * 0.15f - std::sin(a) * H * 0.09f});
    }
    arch.insert(arch.end(), {cx + H * 0.13f, k.base});
    Shape(k.L, arch, kInk);
    NoteFeature(k.L, cx, k.base - H * 0.12f, H * 0.13f, H * 0.12f);  // (its mouth)
    for (int i = 0; i < 5; ++i) {
        const float x = cx - H * 0.1f + i * H * 0.05f;
        k.L.Line(x, k.base - H * 0.22f, x, k.base - H * 0.08f, std::max(1.f, H * 0.012f), Lighten(iron, 0.2f), 1);
        Shape(k.L, {x - H * 0.012f, k.base - H * 0.08f, x + H * 0.012f, k.base - H * 0.08f, x, k.base - H * 0.03f}, Lighten(iron, 0.3f));
    }
    Eyes(k.L, cx, k.base - H * 0.33f, H * 0.2f, H * 0.03f, 2, Hsl(15, 0.95f, 0.55f), 2);
    hx = cx, hy = wallTop - H * 0.1f, hr = H * 0.08f;
}

// The shield of old wood: a round shield of planks in its iron rim, an eye
// in its boss, standing on the roots grown from its foot, a young tree in
// leaf grown up out of its top.
void DrawWoodShield(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, R = H * 0.27f, cy = k.base - H * 0.06f - R;
    const Rgb wood = Mix(k.pal.body, Hsl(30, 0.4f, 0.38f), 0.6f), rim = Hsl(30, 0.15f, 0.3f), bark = Hsl(28, 0.3f, 0.25f);
    const Rgb leaf = Hsl(105, 0.5f, 0.42f);
    for (int i = 0; i < 5; ++i)  // the roots, spreading
        Limb(k.L, cx + (i - 2) * H * 0.06f, cy + R * 0.8f, cx + (i - 2) * H * 0.16f, k.base, H * 0.03f, H * 0.01f, bark);
    const float ty = cy - R - H * 0.3f;  // the young tree out of its top
    Limb(k.L, cx + H * 0.02f, cy - R * 0.8f, cx, ty, H * 0.035f, H * 0.02f, bark);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx, ty + H * 0.12f, cx + side * H * 0.16f, ty - H * 0.02f, H * 0.018f, H * 0.008f, bark);
    const float clumps[5][3] = {{0, 0.02f, 0.11f}, {-0.16f, 0.0f, 0.08f}, {0.16f, 0.0f, 0.08f}, {-0.08f, -0.08f, 0.08f},
                                {0.08f, -0.08f, 0.08f}};
    for (const auto& c : clumps) Ball(k.L, cx + c[0] * H, ty - c[1] * H, c[2] * H, c[2] * H * 0.75f, c[0] < 0 ? Lighten(leaf, 0.1f) : leaf);
    k.L.Ellipse(cx, cy, R, R, rim, 1);  // the shield, flat on its face
    k.L.Ellipse(cx, cy, R * 0.88f, R * 0.88f, wood, 1);
    for (int i = -2; i <= 2; ++i) {  // the planks' seams
        const float x = cx + i * R * 0.34f, h = std::sqrt(std::max(0.f, 0.77f * R * R - (x - cx) * (x - cx)));
        k.L.Line(x, cy - h, x, cy + h, std::max(1.f, H * 0.007f), Lighten(wood, -0.35f), 0.8f);
    }
    for (int i = 0; i < 8; ++i) {  // the rim's rivets
        const float a = i * kPi / 4;
        k.L.Ellipse(cx + std::cos(a) * R * 0.94f, cy + std::sin(a) * R * 0.94f, H * 0.012f, H * 0.012f, Lighten(rim, 0.4f), 1);
    }
    Ball(k.L, cx, cy, R * 0.26f, R * 0.26f, rim);
    Eyes(k.L, cx, cy, 0, R * 0.13f, 1, k.pal.eye, 1);
    hx = cx, hy = ty, hr = H * 0.08f;
}

}  // namespace

void DrawThing(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case LANTERN: DrawLantern(k, hy, hr); break;
    case SWORD: DrawSword(k, hy, hr); break;
    case STAFF: DrawStaff(k, hy, hr); break;
    case SHIELD: DrawShield(k, hy, hr); break;
    case RING: DrawRing(k, hy, hr); break;
    case WINDMILL: DrawWindmill(k, hy, hr); break;
    case ALTAR: DrawAltar(k, hy, hr); break;
    case ARK: DrawArk(k, hy, hr); break;
    case KITE: DrawKite(k, hy, hr); break;
    case BLOCK: DrawBlock(k, hy, hr); break;
    case STATUE: DrawStatue(k, hy, hr); break;
    case MACHINE:
        if (k.marked(MARK_WINGS))  // a winged machine: wings of steel plates
            for (int side = -1; side <= 1; side += 2)
                Wing(k.L, k.cx + side * k.H * 0.12f, k.base - k.H * 0.62f, k.H * 0.46f, float(side), kSteel, false, 0.25f);
        DrawMachine(k, hy, hr);
        break;
    case STUMP: DrawStump(k, hy, hr); break;
    case WISP: DrawWisp(k, hy, hr); break;
    case ONI_GOD: DrawOniGod(k, hy, hr); break;
    case BOOK: DrawBook(k, hy, hr); break;
    case TWINS: DrawTwins(k, hy, hr); break;
    case TWO_HEADED: DrawTwoHeaded(k, hy, hr); break;
    case OVERLORD: DrawOverlord(k, hy, hr); break;
    case PRINCESS: DrawPrincess(k, hy, hr); break;
    case MANY_ARMS: DrawManyArms(k, hy, hr); break;
    case CASTER: DrawCaster(k, hy, hr); break;
    case VINE: DrawVine(k, hy, hr); break;
    case IRON_RAMPART: DrawIronRampart(k, hx, hy, hr); break;
    case WOOD_SHIELD: DrawWoodShield(k, hx, hy, hr); break;
    case CORRIDOR_LEGS: DrawLordOfLegs(k, hx, hy, hr); break;
    case CORRIDOR_TOTEM: DrawLordTotem(k, hx, hy, hr); break;
    case CORRIDOR_HEAD: DrawLordHead(k, hx, hy, hr); break;
    case ARCHER:
    case HEADLESS:
    default:
        if (plan == ARCHER && (k.marked(MARK_WINGS) || k.has(FLYER)))
            for (int side = -1; side <= 1; side += 2)
                Wing(k.L, k.cx + side * k.H * 0.06f, k.base - k.H * 0.62f, k.H * 0.4f, float(side), k.pal.accent, false, 0.2f);
        DrawFighterWith(k, false, plan == ARCHER ? 3 : 0, plan == HEADLESS);
        hy = k.base - k.H * 0.78f;
        hr = k.H * 0.085f;
        break;
    }
}

// A flat box from (x0, y0) to (x1, y1), its top lit.
void Slab(Canvas& L, float x0, float y0, float x1, float y1, Rgb col) {
    Shape(L, {x0, y0, x1, y0, x1, y1, x0, y1}, col);
    L.Line(x0, y0, x1, y0, std::max(1.f, (y1 - y0) * 0.06f), Lighten(col, 0.3f), 0.8f);
}

}  // namespace creatures
}  // namespace contentgen
