// Figures that keep kin of one look apart by what their names say: a
// heavenly demon enthroned on its cloud, a glutton that is all maw, a
// clockwork idol, statues before a stone sun and in a stone crescent, a
// golden figurine, a statue under its canopy and one of
// mirror-bright stone, an earth dragon low on four legs, a sea dragon
// rising in coils, a dragon on its throne, an eagle of the thunderclouds and
// a swallow, a bird with a fan of a tail and a phoenix of streaming plumes,
// a disc running away, a beast of mirage and one of thunder, a beast of ivy
// and one of hymns, a nautilus, a vine hanging like a ghost, and the holy
// spirits of creature_holy_spirits.cpp. Each draws into
// the layer a figure standing on y = base, centred on cx, of height about H,
// and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_holy_spirits.h"
#include "creature_things.h"

namespace contentgen {
namespace creatures {

namespace {

// A cog of n teeth about (cx, cy), outer radius r.
void Cog(Canvas& L, float cx, float cy, float r, int n, Rgb col) {
    std::vector<float> p;
    for (int i = 0; i < n * 4; ++i) {
        const float a = 2 * kPi * (i + 0.5f) / (n * 4), rr = (i / 2) % 2 ? r * 0.84f : r;
        p.insert(p.end(), {cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    Shape(L, p, col);
    Ball(L, cx, cy, r * 0.7f, r * 0.7f, Lighten(col, 0.08f));
    L.Ellipse(cx, cy, r * 0.22f, r * 0.22f, Lighten(col, -0.5f), 1);
}

// A puff of cloud: balls along a low bank w wide at y.
void Cloud(Canvas& L, float cx, float y, float w, float h, Rgb col) {
    for (int i = 0; i < 7; ++i) {
        const float t = i / 6.f - 0.5f, r = h * (0.55f + 0.45f * (1 - std::fabs(t) * 2));
        Ball(L, cx + t * w, y - r * 0.35f, r * 1.1f, r * 0.8f, Lighten(col, -0.05f * (i % 2)));
    }
}

// A zigzag bolt from (x0, y0) to (x1, y1).
void Bolt(Canvas& L, float x0, float y0, float x1, float y1, float width, Rgb col) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy), nx = -dy / len, ny = dx / len;
    float px = x0, py = y0;
    for (int i = 1; i <= 4; ++i) {
        const float t = i / 4.f, off = i < 4 ? (i % 2 ? 1.f : -1.f) * len * 0.12f : 0;
        const float qx = x0 + dx * t + nx * off, qy = y0 + dy * t + ny * off;
        L.Line(px, py, qx, qy, width * 1.8f, Lighten(col, -0.3f), 0.6f);
        L.Line(px, py, qx, qy, width, col, 1);
        px = qx, py = qy;
    }
}

// The heavenly demons' overlord: a demon of the highest heaven seated
// cross-legged on a dark cloud before a great wheel of fire, four arms (two
// raised, palms out, two at rest on its knees), a third eye and a tall
// crown between two horns, a long scarf arched over its head.
void HeavenDemon(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, sitY = k.base - H * 0.2f, shY = k.base - H * 0.55f;
    const Rgb skin = Mix(k.pal.body, Hsl(280, 0.35f, 0.3f), 0.5f), robe = Hsl(350, 0.6f, 0.35f);
    const float wheelY = shY - H * 0.06f, wheelR = H * 0.36f;
    for (int i = 0; i < 20; ++i) {  // the wheel of fire: flames all round its rim
        const float a = 2 * kPi * i / 20, x = cx + std::cos(a) * wheelR, y = wheelY + std::sin(a) * wheelR;
        const float ox = std::cos(a), oy = std::sin(a);
        Shape(k.L, {x - oy * H * 0.035f, y + ox * H * 0.035f, x + ox * H * 0.1f, y + oy * H * 0.1f, x + oy * H * 0.035f, y - ox * H * 0.035f},
              i % 2 ? Hsl(20, 0.9f, 0.55f) : Hsl(45, 0.95f, 0.6f), 0.95f);
    }
    Torus(k.L, cx, wheelY, wheelR, wheelR, H * 0.022f, kGold);
    for (int i = 0; i < 8; ++i) {  // its spokes
        const float a = kPi * i / 4;
        k.L.Line(cx, wheelY, cx + std::cos(a) * wheelR, wheelY + std::sin(a) * wheelR, H * 0.01f, Lighten(kGold, -0.25f), 0.8f);
    }
    Cloud(k.L, cx, k.base, H * 0.75f, H * 0.14f, Hsl(270, 0.25f, 0.28f));
    // Crossed legs under the robe's lap.
    Ball(k.L, cx, sitY, H * 0.26f, H * 0.09f, robe);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, cx + side * H * 0.17f, sitY + H * 0.02f, H * 0.07f, H * 0.05f, Lighten(robe, -0.1f));
    Shape(k.L, {cx - H * 0.11f, shY, cx + H * 0.11f, shY, cx + H * 0.15f, sitY, cx - H * 0.15f, sitY}, skin);  // the bare chest
    k.L.Line(cx - H * 0.14f, sitY - H * 0.04f, cx + H * 0.14f, sitY - H * 0.04f, H * 0.03f, kGold, 1);  // a gold girdle
    for (int side = -1; side <= 1; side += 2) {
        // The lower arms, hands on the knees; the upper arms raised, palms out.
        Chain(k.L, {cx + side * H * 0.11f, shY + H * 0.03f, H * 0.035f, cx + side * H * 0.2f, shY + H * 0.15f, H * 0.03f,
                    cx + side * H * 0.2f, sitY - H * 0.02f, H * 0.026f},
              skin);
        Chain(k.L, {cx + side * H * 0.1f, shY + H * 0.01f, H * 0.032f, cx + side * H * 0.26f, shY - H * 0.04f, H * 0.028f,
                    cx + side * H * 0.3f, shY - H * 0.2f, H * 0.024f},
              skin);
        Ball(k.L, cx + side * H * 0.3f, shY - H * 0.23f, H * 0.035f, H * 0.045f, Lighten(skin, 0.1f));
    }
    hr = H * 0.085f;
    hy = shY - hr * 1.1f;
    // The scarf arched over the head, its ends fluttering down past the knees.
    std::vector<float> scarf;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.f, a = kPi * (1 - t);
        scarf.insert(scarf.end(), {cx + std::cos(a) * H * 0.42f, shY + H * 0.1f - std::sin(a) * H * 0.3f, H * 0.018f});
    }
    Chain(k.L, scarf, Hsl(200, 0.5f, 0.7f));
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L, {cx + side * H * 0.42f, shY + H * 0.1f, H * 0.018f, cx + side * H * 0.46f, sitY, H * 0.015f, cx + side * H * 0.4f,
                    k.base - H * 0.04f, H * 0.008f},
              Hsl(200, 0.5f, 0.7f));
    Ball(k.L, cx, hy, hr, hr * 1.1f, skin);
    Horns(k.L, cx, hy - hr * 0.5f, hr * 0.85f, hr * 1.2f, hr * 0.2f, Hsl(0, 0, 0.12f), 0);
    std::vector<float> crown = {cx - hr * 0.7f, hy - hr * 0.75f};
    for (int i = 0; i <= 4; ++i) crown.insert(crown.end(), {cx - hr * 0.7f + i * hr * 0.35f, hy - hr * (i % 2 ? 1.4f : 2.3f)});
    crown.insert(crown.end(), {cx + hr * 0.7f, hy - hr * 0.75f});
    Shape(k.L, crown, kGold);
    Eyes(k.L, cx, hy + hr * 0.05f, hr * 0.8f, hr * 0.17f, 2, k.pal.eye, 2);
    k.L.Ellipse(cx, hy - hr * 0.4f, hr * 0.1f, hr * 0.2f, k.pal.eye, 1);  // the third eye
    NoteFeature(k.L, cx, hy - hr * 0.4f, hr * 0.1f, hr * 0.2f);
    hy -= hr * 1.5f;
}

// A glutton that is all maw: a round, bloated body on stubby legs split by
// a mouth gaping wide from side to side, rows of teeth and a lolling tongue,
// little eyes on top, fat arms clutching its belly.
void Glutton(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, R = H * 0.4f, cy = k.base - H * 0.46f;
    const Rgb body = k.pal.body, dark = Lighten(k.pal.body, -0.3f);
    for (int side = -1; side <= 1; side += 2) {  // stubby legs
        Limb(k.L, cx + side * R * 0.45f, cy + R * 0.6f, cx + side * R * 0.55f, k.base - H * 0.03f, R * 0.2f, R * 0.17f, dark);
        Ball(k.L, cx + side * R * 0.6f, k.base - H * 0.03f, R * 0.24f, R * 0.1f, Lighten(dark, -0.1f));
    }
    Ball(k.L, cx, cy, R * 1.05f, R, body);
    Ball(k.L, cx, cy + R * 0.45f, R * 0.75f, R * 0.45f, k.pal.belly, 0.8f);
    // The maw: low on the body, under its little eyes, wider than it is tall,
    // dark red inside, from side to side.
    const float my = cy + R * 0.45f, mw = R * 0.92f, mh = R * 0.45f;
    std::vector<float> m;
    for (int i = 0; i <= 40; ++i) {
        const float a = 2 * kPi * i / 40, s = std::sin(a);
        m.insert(m.end(), {cx + std::cos(a) * mw, my + s * mh * (s > 0 ? 1.0f : 0.55f)});
    }
    k.L.FillPolygon(m, Hsl(350, 0.55f, 0.12f), 1);
    k.L.Ellipse(cx, my + mh * 0.3f, mw * 0.45f, mh * 0.35f, kInk, 0.8f);  // the gullet
    for (int i = 0; i < 9; ++i) {  // teeth above and below
        const float x = cx + mw * (-0.84f + 0.21f * i), edge = 1 - (x - cx) * (x - cx) / (mw * mw);
        const float up = my - mh * 0.55f * std::sqrt(std::max(0.f, edge)), dn = my + mh * std::sqrt(std::max(0.f, edge));
        Shape(k.L, {x - R * 0.07f, up - R * 0.02f, x + R * 0.07f, up - R * 0.02f, x, up + mh * 0.4f}, kTooth);
        if (i < 8) Shape(k.L, {x + R * 0.03f, dn + R * 0.02f, x + R * 0.18f, dn + R * 0.02f, x + R * 0.105f, dn - mh * 0.35f}, kTooth);
    }
    NoteFeature(k.L, cx, my + mh * 0.225f, mw, mh * 0.775f + R * 0.02f);  // (the maw, upper teeth to lower)
    // The tongue lolling over the lower lip and down the belly.
    Chain(k.L, {cx + R * 0.1f, my + mh * 0.4f, R * 0.2f, cx + R * 0.2f, my + mh * 1.1f, R * 0.17f, cx + R * 0.12f, my + mh * 1.6f, R * 0.13f},
          Hsl(350, 0.6f, 0.5f));
    for (int side = -1; side <= 1; side += 2)  // fat arms on its belly
        Chain(k.L, {cx + side * R * 0.95f, cy + R * 0.05f, R * 0.18f, cx + side * R * 1.1f, cy + R * 0.45f, R * 0.16f, cx + side * R * 0.7f,
                    cy + R * 0.75f, R * 0.14f},
              Lighten(body, -0.1f));
    hr = R * 0.2f;
    hy = cy - R * 0.72f;
    Eyes(k.L, cx, hy, R * 0.5f, R * 0.1f, 2, k.pal.eye, 0);
    hy -= hr;
}

// A clockwork idol: a squat god of metal plates seated on its stepped
// plinth before the open wheel of a great cog, a visored head with one lens, four jointed
// arms (one pair raised, one resting), little gears turning in its chest.
void ClockIdol(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, plinth = k.base - H * 0.12f, shY = k.base - H * 0.58f;
    const Rgb metal = Mix(Hsl(38, 0.35f, 0.5f), k.pal.body, 0.3f), dark = Lighten(metal, -0.35f);
    {  // the great wheel of a cog behind it, open between its spokes
        const float wy = shY - H * 0.04f, R = H * 0.36f;
        const Rgb wheel = Lighten(metal, -0.12f);
        for (int i = 0; i < 6; ++i) {
            const float a = i * kPi / 3 + kPi / 6;
            k.L.Line(cx, wy, cx + std::cos(a) * R * 0.85f, wy + std::sin(a) * R * 0.85f, H * 0.035f, Lighten(wheel, -0.1f), 1);
        }
        for (int i = 0; i < 18; ++i) {  // its teeth
            const float a = i * 2 * kPi / 18;
            Shape(k.L, {cx + std::cos(a - 0.09f) * R * 0.9f, wy + std::sin(a - 0.09f) * R * 0.9f, cx + std::cos(a - 0.07f) * R * 1.1f,
                        wy + std::sin(a - 0.07f) * R * 1.1f, cx + std::cos(a + 0.07f) * R * 1.1f, wy + std::sin(a + 0.07f) * R * 1.1f,
                        cx + std::cos(a + 0.09f) * R * 0.9f, wy + std::sin(a + 0.09f) * R * 0.9f},
                  wheel);
        }
        for (int i = 0; i < 72; ++i) {  // its rim
            const float a0 = i * 2 * kPi / 72, a1 = (i + 1) * 2 * kPi / 72;
            k.L.Line(cx + std::cos(a0) * R * 0.88f, wy + std::sin(a0) * R * 0.88f, cx + std::cos(a1) * R * 0.88f, wy + std::sin(a1) * R * 0.88f,
                     H * 0.07f, wheel, 1);
        }
    }
    Box(k.L, cx - H * 0.36f, k.base - H * 0.05f, cx + H * 0.36f, k.base, dark);
    Box(k.L, cx - H * 0.3f, plinth, cx + H * 0.3f, k.base - H * 0.05f, Lighten(metal, -0.2f));
    for (int side = -1; side <= 1; side += 2) {  // legs of pistons, bent as it sits
        Limb(k.L, cx + side * H * 0.08f, plinth - H * 0.14f, cx + side * H * 0.2f, plinth - H * 0.1f, H * 0.05f, H * 0.045f, dark);
        Limb(k.L, cx + side * H * 0.2f, plinth - H * 0.1f, cx + side * H * 0.2f, plinth, H * 0.045f, H * 0.05f, metal);
    }
    Shape(k.L, {cx - H * 0.16f, shY, cx + H * 0.16f, shY, cx + H * 0.12f, plinth - H * 0.12f, cx - H * 0.12f, plinth - H * 0.12f}, metal);
    k.L.Ellipse(cx, shY + H * 0.13f, H * 0.08f, H * 0.08f, kInk, 0.9f);  // the window on its chest
    Cog(k.L, cx - H * 0.025f, shY + H * 0.12f, H * 0.045f, 8, kGold);
    Cog(k.L, cx + H * 0.04f, shY + H * 0.16f, H * 0.03f, 6, Lighten(kGold, -0.2f));
    for (int side = -1; side <= 1; side += 2) {
        Chain(k.L, {cx + side * H * 0.16f, shY + H * 0.02f, H * 0.035f, cx + side * H * 0.3f, shY - H * 0.02f, H * 0.03f,
                    cx + side * H * 0.34f, shY - H * 0.18f, H * 0.026f},
              Lighten(metal, 0.08f));
        Cog(k.L, cx + side * H * 0.34f, shY - H * 0.2f, H * 0.04f, 6, metal);  // a hand of a cog
        Chain(k.L, {cx + side * H * 0.15f, shY + H * 0.1f, H * 0.032f, cx + side * H * 0.24f, shY + H * 0.2f, H * 0.028f,
                    cx + side * H * 0.14f, shY + H * 0.27f, H * 0.025f},
              Lighten(metal, -0.05f));
        Ball(k.L, cx + side * H * 0.16f, shY + H * 0.01f, H * 0.045f, H * 0.04f, dark);  // shoulder joints
    }
    hr = H * 0.085f;
    hy = shY - hr * 1.05f;
    Box(k.L, cx - hr * 0.95f, hy - hr, cx + hr * 0.95f, hy + hr, Lighten(metal, 0.05f));  // the visored head
    Box(k.L, cx - hr * 1.1f, hy - hr * 1.15f, cx + hr * 1.1f, hy - hr * 0.8f, dark);
    k.L.Line(cx - hr * 0.8f, hy, cx + hr * 0.8f, hy, hr * 0.3f, kInk, 1);
    k.L.Ellipse(cx, hy, hr * 0.3f, hr * 0.3f, k.pal.eye, 1);  // its one lens
    NoteFeature(k.L, cx, hy, hr * 0.3f, hr * 0.3f);
    hy -= hr * 1.2f;
}

// A guardian statue of the sun or of the moon: the statue standing before
// a great stone sun of rays, or cradled in a great stone crescent whose
// horns rise on either side of its head.
void LightStatue(Ctx& k, float& hy, float& hr, bool moon) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.7f;
    const Rgb stone = Lighten(Material(k), 0.08f);
    if (moon) {
        const float R = H * 0.36f;
        std::vector<float> p;
        for (int i = 0; i <= 24; ++i) {  // the outer rim, the crescent's horns at its ends
            const float a = kPi * (-0.12f + 1.24f * i / 24);
            p.insert(p.end(), {cx + std::cos(a) * R, cy - H * 0.08f + std::sin(a) * R});
        }
        for (int i = 24; i >= 0; --i) {
            const float a = kPi * (-0.12f + 1.24f * i / 24);
            p.insert(p.end(), {cx + std::cos(a) * R * 0.8f, cy - H * 0.2f + std::sin(a) * R * 0.8f});
        }
        Shape(k.L, p, stone);
    } else {
        const float R = H * 0.15f;
        for (int i = 0; i < 12; ++i) {  // the rays
            const float a = 2 * kPi * (i + 0.5f) / 12, wa = 0.16f, len = R * (i % 2 ? 1.6f : 1.95f);
            Shape(k.L, {cx + std::cos(a - wa) * R * 0.9f, cy + std::sin(a - wa) * R * 0.9f, cx + std::cos(a) * len, cy + std::sin(a) * len,
                        cx + std::cos(a + wa) * R * 0.9f, cy + std::sin(a + wa) * R * 0.9f},
                  Lighten(stone, -0.05f));
        }
        Ball(k.L, cx, cy, R, R, stone);
    }
    DrawStatue(k, hy, hr);
}

// A golden figurine: a little round-bellied idol sitting on a round
// pedestal, a jolly face under a topknot, long ear lobes, one hand raised in
// greeting and the other on its belly; short, about as wide as tall.
void Figurine(Ctx& k, float& hy, float& hr) {
    const float H = k.H * 0.7f, cx = k.cx;
    const Rgb stuff = Material(k), dark = Lighten(stuff, -0.3f);
    Ball(k.L, cx, k.base - H * 0.06f, H * 0.36f, H * 0.07f, dark);  // the round pedestal
    Box(k.L, cx - H * 0.34f, k.base - H * 0.16f, cx + H * 0.34f, k.base - H * 0.06f, Lighten(stuff, -0.15f));
    Ball(k.L, cx, k.base - H * 0.16f, H * 0.34f, H * 0.06f, Lighten(stuff, -0.05f));
    for (int side = -1; side <= 1; side += 2)  // crossed legs
        Ball(k.L, cx + side * H * 0.2f, k.base - H * 0.21f, H * 0.17f, H * 0.08f, Lighten(stuff, -0.05f));
    Ball(k.L, cx, k.base - H * 0.38f, H * 0.27f, H * 0.22f, stuff);  // the round belly
    Ball(k.L, cx, k.base - H * 0.33f, H * 0.15f, H * 0.12f, Lighten(stuff, 0.12f));
    Limb(k.L, cx + H * 0.22f, k.base - H * 0.5f, cx + H * 0.12f, k.base - H * 0.36f, H * 0.05f, H * 0.04f, Lighten(stuff, -0.06f));
    Ball(k.L, cx + H * 0.1f, k.base - H * 0.35f, H * 0.05f, H * 0.045f, Lighten(stuff, 0.1f));  // a hand on the belly
    Limb(k.L, cx - H * 0.2f, k.base - H * 0.5f, cx - H * 0.42f, k.base - H * 0.8f, H * 0.065f, H * 0.055f, stuff);  // a hand raised
    Ball(k.L, cx - H * 0.43f, k.base - H * 0.86f, H * 0.07f, H * 0.08f, Lighten(stuff, 0.1f));
    hr = H * 0.15f;
    hy = k.base - H * 0.7f;
    Ball(k.L, cx, hy, hr * 1.15f, hr, stuff);
    for (int side = -1; side <= 1; side += 2) {  // long ear lobes, shut smiling eyes
        Ball(k.L, cx + side * hr * 1.15f, hy + hr * 0.2f, hr * 0.2f, hr * 0.45f, Lighten(stuff, -0.1f));
        k.L.Line(cx + side * hr * 0.55f - hr * 0.18f, hy - hr * 0.05f, cx + side * hr * 0.55f + hr * 0.18f, hy - hr * 0.05f,
                 std::max(1.0f, hr * 0.1f), dark, 1);
        NoteFeature(k.L, cx + side * hr * 0.55f, hy - hr * 0.05f, hr * 0.22f, std::max(0.5f, hr * 0.05f));
    }
    k.L.Line(cx - hr * 0.35f, hy + hr * 0.4f, cx + hr * 0.35f, hy + hr * 0.45f, std::max(1.0f, hr * 0.1f), dark, 1);
    NoteFeature(k.L, cx, hy + hr * 0.425f, hr * 0.4f, hr * 0.025f + std::max(0.5f, hr * 0.05f));
    Ball(k.L, cx, hy - hr * 0.95f, hr * 0.35f, hr * 0.3f, stuff);  // a topknot
    hy -= hr * 1.3f;
}

// A stone statue under its canopy: a praying figure on a plinth beneath a
// domed roof carried by two pillars, a finial on the dome.
void CanopyStatue(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Material(k), dark = Lighten(stone, -0.3f);
    const float roofY = k.base - H * 0.74f, pw = H * 0.38f;
    Box(k.L, cx - H * 0.38f, k.base - H * 0.06f, cx + H * 0.38f, k.base, dark);
    Box(k.L, cx - H * 0.34f, k.base - H * 0.1f, cx + H * 0.34f, k.base - H * 0.06f, Lighten(stone, -0.15f));
    Box(k.L, cx - pw * 0.7f, roofY, cx + pw * 0.7f, k.base - H * 0.1f, Lighten(stone, -0.45f));  // the shade inside
    // The figure inside: a narrow robe, hands together at the breast.
    const float shY = k.base - H * 0.55f;
    Shape(k.L, {cx - H * 0.07f, shY, cx + H * 0.07f, shY, cx + H * 0.12f, k.base - H * 0.1f, cx - H * 0.12f, k.base - H * 0.1f}, stone);
    Shape(k.L, {cx - H * 0.025f, shY + H * 0.04f, cx + H * 0.025f, shY + H * 0.04f, cx, shY + H * 0.14f}, Lighten(stone, 0.15f));
    Ball(k.L, cx, shY - H * 0.06f, H * 0.05f, H * 0.055f, stone);
    for (int side = -1; side <= 1; side += 2) {  // the pillars, fluted, with capitals
        const float px = cx + side * pw * 0.85f;
        Box(k.L, px - H * 0.045f, roofY, px + H * 0.045f, k.base - H * 0.1f, stone);
        k.L.Line(px, roofY + H * 0.04f, px, k.base - H * 0.12f, H * 0.01f, dark, 0.8f);
        Box(k.L, px - H * 0.07f, roofY, px + H * 0.07f, roofY + H * 0.035f, Lighten(stone, 0.1f));
        Box(k.L, px - H * 0.07f, k.base - H * 0.14f, px + H * 0.07f, k.base - H * 0.1f, Lighten(stone, -0.1f));
    }
    Box(k.L, cx - pw * 1.15f, roofY - H * 0.04f, cx + pw * 1.15f, roofY, Lighten(stone, -0.05f));  // the lintel
    std::vector<float> dome;
    for (int i = 0; i <= 24; ++i) {
        const float a = kPi * i / 24;
        dome.insert(dome.end(), {cx - std::cos(a) * pw * 1.05f, roofY - H * 0.04f - std::sin(a) * H * 0.16f});
    }
    Shape(k.L, dome, Lighten(stone, 0.05f));
    Limb(k.L, cx, roofY - H * 0.19f, cx, roofY - H * 0.27f, H * 0.02f, H * 0.006f, dark);  // the finial
    // The shrine looks out of the orb at its top; the figure's face is carved
    // blank, with no eyes.
    Ball(k.L, cx, roofY - H * 0.22f, H * 0.025f, H * 0.025f, k.light());
    Eyes(k.L, cx, roofY - H * 0.22f, 0, H * 0.014f, 1, k.pal.eye, 1);
    hr = H * 0.09f;
    hy = roofY - H * 0.2f;
}

// A holy statue of mirror-bright stone: a tall figure with arms spread
// wide and open, standing inside the tall oval frame of its mirror, the
// frame's polished rim streaked with the bright bands of what it mirrors
// and empty within.
void MirrorStatue(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, shY = k.base - H * 0.6f;
    const Rgb stone = Mix(Rgb{0.85f, 0.87f, 0.92f}, k.pal.body, 0.2f), dark = Lighten(stone, -0.35f);
    const float fy = k.base - H * 0.5f, rx = H * 0.3f, ry = H * 0.44f;
    for (int pass = 0; pass < 2; ++pass)  // the mirror's frame, a lit edge along it
        for (int i = 0; i < 48; ++i) {
            const float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48, in = pass ? 0.96f : 1.0f;
            k.L.Line(cx + std::cos(a0) * rx * in, fy + std::sin(a0) * ry * in, cx + std::cos(a1) * rx * in, fy + std::sin(a1) * ry * in,
                     pass ? H * 0.025f : H * 0.09f, pass ? Lighten(stone, 0.12f) : Lighten(stone, -0.12f), 1);
        }
    Box(k.L, cx - H * 0.24f, k.base - H * 0.06f, cx + H * 0.24f, k.base, dark);
    Shape(k.L, {cx - H * 0.06f, shY, cx + H * 0.06f, shY, cx + H * 0.09f, k.base - H * 0.06f, cx - H * 0.09f, k.base - H * 0.06f}, stone);
    for (int side = -1; side <= 1; side += 2)  // arms spread wide, palms on the frame
        Chain(k.L, {cx + side * H * 0.06f, shY + H * 0.02f, H * 0.03f, cx + side * H * 0.17f, shY - H * 0.02f, H * 0.026f, cx + side * (rx - H * 0.03f),
                    shY - H * 0.08f, H * 0.024f},
              stone);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, cx + side * (rx - H * 0.03f), shY - H * 0.09f, H * 0.03f, H * 0.035f, Lighten(stone, 0.15f));
    hr = H * 0.055f;
    hy = shY - H * 0.07f;
    Ball(k.L, cx, hy, hr, hr * 1.15f, stone);
    // The mirror's bright slanting bands over its rim.
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * (0.15f + 0.5f * i);
        const float x = cx + std::cos(a) * rx, y = fy + std::sin(a) * ry;
        k.L.Line(x - H * 0.03f, y + H * 0.04f, x + H * 0.03f, y - H * 0.04f, H * 0.014f, Rgb{1, 1, 1}, 0.6f);
    }
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(cx + side * hr * 0.4f, hy, hr * 0.2f, hr * 0.1f, k.pal.eye, 1);
        NoteFeature(k.L, cx + side * hr * 0.4f, hy, hr * 0.2f, hr * 0.1f);
    }
    hy -= hr * 0.4f;
}

// An earth dragon of old scales, low and heavy on four thick splayed legs,
// seen from the front: a broad body under rows of plated scales, a wide
// flat head thrust forward with short horns and a heavy jaw, no wings.
void EarthDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.3f;
    const Rgb body = k.pal.body, dark = Lighten(body, -0.3f), plate = Lighten(Mix(body, Hsl(35, 0.3f, 0.5f), 0.4f), 0.05f);
    Chain(k.L, {cx, by - H * 0.05f, H * 0.14f, cx + H * 0.5f, k.base - H * 0.07f, H * 0.08f, cx + H * 0.78f, k.base - H * 0.12f, H * 0.06f,
                cx + H * 0.86f, k.base - H * 0.34f, H * 0.04f},
          dark);  // the long tail swept out along the ground, its end curled up
    for (int side = -1; side <= 1; side += 2) {  // hind legs, far out, then the fore legs
        Chain(k.L, {cx + side * H * 0.3f, by, H * 0.1f, cx + side * H * 0.5f, by + H * 0.05f, H * 0.08f, cx + side * H * 0.52f, k.base, H * 0.07f},
              dark);
        Ball(k.L, cx + side * H * 0.54f, k.base - H * 0.02f, H * 0.1f, H * 0.04f, Lighten(dark, -0.15f));
    }
    Ball(k.L, cx, by, H * 0.42f, H * 0.22f, body);
    for (int r = 0; r < 3; ++r)  // rows of plated scales on its back
        for (int i = -3 + r; i <= 3 - r; ++i)
            Shape(k.L, {cx + i * H * 0.1f - H * 0.06f, by - H * (0.06f + 0.06f * r), cx + i * H * 0.1f, by - H * (0.16f + 0.07f * r),
                        cx + i * H * 0.1f + H * 0.06f, by - H * (0.06f + 0.06f * r)},
                  Lighten(plate, -0.08f * r));
    for (int side = -1; side <= 1; side += 2) {
        Chain(k.L, {cx + side * H * 0.2f, by + H * 0.05f, H * 0.11f, cx + side * H * 0.3f, by + H * 0.15f, H * 0.09f, cx + side * H * 0.3f,
                    k.base, H * 0.08f},
              body);
        for (int c = -1; c <= 1; ++c)  // claws
            Shape(k.L, {cx + side * H * 0.3f + c * H * 0.04f - H * 0.015f, k.base - H * 0.02f, cx + side * H * 0.3f + c * H * 0.045f, k.base + H * 0.02f,
                        cx + side * H * 0.3f + c * H * 0.04f + H * 0.015f, k.base - H * 0.02f},
                  kTooth);
    }
    hr = H * 0.13f;
    hx = cx;
    hy = by + H * 0.02f;
    Ball(k.L, cx, hy, hr * 1.5f, hr, Lighten(body, 0.05f));  // the wide flat head
    Ball(k.L, cx, hy + hr * 0.45f, hr * 1.3f, hr * 0.45f, k.pal.belly);  // its heavy jaw
    k.L.Line(cx - hr * 1.1f, hy + hr * 0.3f, cx + hr * 1.1f, hy + hr * 0.3f, hr * 0.1f, kInk, 1);
    NoteFeature(k.L, cx, hy + hr * 0.425f, hr * 1.1f, hr * 0.175f);  // (its mouth, down to the fangs' tips)
    for (int side = -1; side <= 1; side += 2) {
        Shape(k.L, {cx + side * hr * 0.7f, hy + hr * 0.25f, cx + side * hr * 0.55f, hy + hr * 0.25f, cx + side * hr * 0.62f, hy + hr * 0.6f}, kTooth);
        Horns(k.L, cx + side * hr * 0.9f, hy - hr * 0.6f, 0, hr * 0.7f, hr * 0.18f, k.pal.horn, 2);
    }
    Eyes(k.L, cx, hy - hr * 0.25f, hr * 1.3f, hr * 0.18f, 2, k.pal.eye, 2);
    hy -= hr * 0.8f;
}

// A sea dragon of the abyss: a serpent rising out of dark water in great
// coils, fins along its back and at its jaw, a finned crest, no wings.
void SeaDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb body = k.pal.body, fin = Mix(k.pal.accent, Hsl(190, 0.5f, 0.55f), 0.4f), belly = k.pal.belly;
    const float waterY = k.base - H * 0.1f;
    // Two arches of its coils out of the water, then the neck rising in an S.
    std::vector<float> p;
    for (int i = 0; i <= 30; ++i) {
        const float t = i / 30.f, x = cx + H * 0.42f - t * H * 0.62f, y = waterY - std::fabs(std::sin(t * 2 * kPi)) * H * 0.18f;
        p.insert(p.end(), {x, y, H * (0.045f + 0.02f * t)});
    }
    for (int i = 1; i <= 20; ++i) {
        const float t = i / 20.f;
        p.insert(p.end(), {cx - H * 0.2f + std::sin(t * kPi) * H * 0.22f, waterY - t * H * 0.62f, H * (0.065f - 0.015f * t)});
    }
    for (size_t i = 3; i + 2 < p.size(); i += 6)  // the back fins, on the outside of each bend
        Shape(k.L, {p[i] - H * 0.03f, p[i + 1], p[i], p[i + 1] - H * 0.08f, p[i] + H * 0.03f, p[i + 1]}, fin, 0.9f);
    Chain(k.L, p, body);
    hx = cx - H * 0.2f;
    hy = waterY - H * 0.66f;
    hr = H * 0.08f;
    for (int side = -1; side <= 1; side += 2)  // fins at its jaw, spread like a fan
        for (int f = 0; f < 3; ++f)
            Limb(k.L, hx + side * hr * 0.6f, hy + hr * 0.3f, hx + side * hr * (1.8f + 0.2f * f), hy - hr * (0.6f - 0.7f * f), hr * 0.22f,
                 hr * 0.05f, fin);
    for (int f = -1; f <= 1; ++f)  // the finned crest
        Limb(k.L, hx, hy - hr * 0.6f, hx + f * hr * 0.6f, hy - hr * 2.0f, hr * 0.25f, hr * 0.06f, fin);
    Ball(k.L, hx, hy, hr * 1.05f, hr, body);
    Ball(k.L, hx, hy + hr * 0.55f, hr * 0.7f, hr * 0.45f, belly);
    Eyes(k.L, hx, hy - hr * 0.15f, hr * 1.0f, hr * 0.2f, 2, k.pal.eye, 1);
    for (int side = -1; side <= 1; side += 2)  // barbels
        Chain(k.L, {hx + side * hr * 0.4f, hy + hr * 0.6f, hr * 0.08f, hx + side * hr * 0.9f, hy + hr * 1.2f, hr * 0.06f, hx + side * hr * 0.7f,
                    hy + hr * 1.8f, hr * 0.03f},
              Lighten(fin, 0.15f));
    // The dark water it rises from, and the foam round its coils.
    Shape(k.L, {cx - H * 0.5f, waterY, cx + H * 0.5f, waterY, cx + H * 0.45f, k.base, cx - H * 0.45f, k.base}, Hsl(210, 0.55f, 0.22f), 0.9f);
    for (int i = 0; i < 8; ++i)
        k.L.Ellipse(cx - H * 0.42f + i * H * 0.12f, waterY + H * 0.005f, H * 0.05f, H * 0.012f, Hsl(190, 0.4f, 0.8f), 0.8f);
    hy -= hr * 0.8f;
}

// A demon dragon on its heavenly throne: a dragon seated upright on a high
// throne of stone whose back rises behind its head, black membrane wings
// spread, one clawed hand on each arm of the throne.
void ThroneDragon(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, seatY = k.base - H * 0.32f;
    const Rgb body = k.pal.body, throne = Hsl(45, 0.25f, 0.35f), dark = Lighten(body, -0.3f);
    Shape(k.L, {cx - H * 0.2f, seatY, cx - H * 0.2f, k.base - H * 0.88f, cx, k.base - H * 0.98f, cx + H * 0.2f, k.base - H * 0.88f,
                cx + H * 0.2f, seatY},
          throne);  // the throne's high back
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, cx + side * H * 0.12f, k.base - H * 0.62f, H * 0.56f, float(side), Lighten(Mix(body, Hsl(280, 0.3f, 0.15f), 0.6f), -0.1f),
             true, 0.15f);
    Box(k.L, cx - H * 0.32f, seatY, cx + H * 0.32f, k.base, Lighten(throne, -0.15f));  // the seat and its arms
    for (int side = -1; side <= 1; side += 2) Box(k.L, cx + side * H * 0.32f - H * 0.06f, seatY - H * 0.12f, cx + side * H * 0.32f + H * 0.06f, k.base, throne);
    for (int side = -1; side <= 1; side += 2) {  // thighs forward, shins down
        Limb(k.L, cx + side * H * 0.1f, seatY - H * 0.04f, cx + side * H * 0.15f, seatY + H * 0.04f, H * 0.07f, H * 0.06f, body);
        Limb(k.L, cx + side * H * 0.15f, seatY + H * 0.04f, cx + side * H * 0.16f, k.base - H * 0.01f, H * 0.05f, H * 0.045f, dark);
    }
    Ball(k.L, cx, seatY - H * 0.18f, H * 0.14f, H * 0.2f, body);
    Ball(k.L, cx, seatY - H * 0.14f, H * 0.08f, H * 0.14f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2)
        Chain(k.L, {cx + side * H * 0.12f, seatY - H * 0.3f, H * 0.04f, cx + side * H * 0.27f, seatY - H * 0.2f, H * 0.035f, cx + side * H * 0.3f,
                    seatY - H * 0.12f, H * 0.03f},
              body);
    hx = cx;
    hr = H * 0.085f;
    hy = seatY - H * 0.46f;
    Limb(k.L, cx, seatY - H * 0.3f, cx, hy, H * 0.05f, H * 0.045f, body);
    Ball(k.L, cx, hy, hr * 1.1f, hr, body);
    Shape(k.L, {cx - hr * 0.55f, hy + hr * 0.2f, cx + hr * 0.55f, hy + hr * 0.2f, cx + hr * 0.35f, hy + hr * 1.2f, cx - hr * 0.35f, hy + hr * 1.2f},
          Lighten(body, 0.05f));  // the snout, held down at the viewer
    Horns(k.L, cx, hy - hr * 0.5f, hr * 0.6f, hr * 1.4f, hr * 0.2f, k.pal.horn, 0);
    Eyes(k.L, cx, hy - hr * 0.05f, hr * 0.9f, hr * 0.2f, 2, k.pal.eye, 2);
    hy -= hr * 0.8f;
}

// An eagle of the thunderclouds: broad wings spread wide and level, their
// long primaries fingered, a white head with a hooked beak, talons out over
// a dark cloud, bolts flashing from its wings.
void Eagle(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, sy = k.base - H * 0.58f;
    const Rgb wing = Lighten(k.pal.body, -0.1f), tip = Lighten(k.pal.body, -0.4f);
    for (int side = -1; side <= 1; side += 2) {
        std::vector<float> p = {cx + side * H * 0.06f, sy - H * 0.04f, cx + side * H * 0.3f, sy - H * 0.12f, cx + side * H * 0.55f, sy - H * 0.1f};
        for (int f = 0; f < 5; ++f)  // the fingered primaries
            p.insert(p.end(), {cx + side * H * (0.72f - 0.03f * f), sy - H * (0.06f - 0.06f * f), cx + side * H * (0.58f - 0.04f * f),
                               sy + H * (0.0f + 0.06f * f)});
        p.insert(p.end(), {cx + side * H * 0.3f, sy + H * 0.2f, cx + side * H * 0.06f, sy + H * 0.12f});
        Shape(k.L, p, wing);
        for (int f = 0; f < 5; ++f)
            k.L.Line(cx + side * H * 0.45f, sy + H * 0.02f * f, cx + side * H * (0.7f - 0.03f * f), sy - H * (0.05f - 0.06f * f), H * 0.012f, tip, 0.8f);
        Bolt(k.L, cx + side * H * 0.6f, sy + H * 0.18f, cx + side * H * 0.66f, k.base - H * 0.05f, H * 0.014f, Hsl(55, 0.95f, 0.7f));
    }
    Cloud(k.L, cx, k.base, H * 0.5f, H * 0.1f, Hsl(230, 0.15f, 0.35f));
    for (int i = -2; i <= 2; ++i)  // the tail, a short broad fan
        Limb(k.L, cx, sy + H * 0.2f, cx + i * H * 0.04f, sy + H * 0.4f, H * 0.035f, H * 0.03f, Lighten(k.pal.belly, 0.1f));
    Ball(k.L, cx, sy + H * 0.08f, H * 0.1f, H * 0.18f, k.pal.body);
    for (int side = -1; side <= 1; side += 2) {  // talons held out
        Limb(k.L, cx + side * H * 0.05f, sy + H * 0.22f, cx + side * H * 0.09f, sy + H * 0.33f, H * 0.02f, H * 0.015f, Hsl(45, 0.8f, 0.5f));
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, cx + side * H * 0.09f, sy + H * 0.33f, cx + side * H * 0.09f + c * H * 0.025f, sy + H * 0.37f, H * 0.008f, H * 0.003f, kInk);
    }
    hr = H * 0.075f;
    hy = sy - H * 0.12f;
    Ball(k.L, cx, hy, hr, hr * 1.05f, Mix(Rgb{0.95f, 0.95f, 0.92f}, k.pal.belly, 0.2f));  // the white head
    Shape(k.L, {cx - hr * 0.35f, hy + hr * 0.1f, cx + hr * 0.35f, hy + hr * 0.1f, cx + hr * 0.2f, hy + hr * 0.9f, cx - hr * 0.05f, hy + hr * 1.1f},
          Hsl(45, 0.85f, 0.55f));  // the hooked beak
    Eyes(k.L, cx, hy - hr * 0.1f, hr * 1.0f, hr * 0.2f, 2, k.pal.eye, 2);
    hy -= hr * 0.6f;
}

// A swallow: a slender dark body, long crescent wings swept up and out to
// points, a deeply forked tail spread wide, a russet throat.
void Swallow(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, sy = k.base - H * 0.6f;
    const Rgb back = Lighten(k.pal.body, -0.2f);
    for (int side = -1; side <= 1; side += 2) {
        // A crescent of a wing: broad at the body, its leading edge arched
        // up and out to a long point, its trailing edge swept back.
        std::vector<float> p;
        for (int i = 0; i <= 12; ++i) {
            const float t = i / 12.f;
            p.insert(p.end(), {cx + side * H * (0.05f + 0.58f * t), sy - H * (0.02f + 0.3f * t * t) - H * 0.1f * std::sin(t * kPi)});
        }
        for (int i = 12; i >= 0; --i) {
            const float t = i / 12.f;
            p.insert(p.end(), {cx + side * H * (0.07f + 0.5f * t), sy + H * 0.2f * (1 - t) - H * 0.3f * t * t + H * 0.04f * std::sin(t * kPi)});
        }
        Shape(k.L, p, back);
        k.L.Line(cx + side * H * 0.1f, sy, cx + side * H * 0.5f, sy - H * 0.3f, H * 0.01f, Lighten(back, 0.25f), 0.7f);
    }
    // The tail, deeply forked: two long points spreading apart from a
    // broad root, the notch between them reaching up near the body.
    Shape(k.L, {cx - H * 0.06f, sy + H * 0.14f, cx + H * 0.06f, sy + H * 0.14f, cx + H * 0.3f, k.base - H * 0.12f, cx + H * 0.24f,
                k.base - H * 0.1f, cx, sy + H * 0.3f, cx - H * 0.24f, k.base - H * 0.1f, cx - H * 0.3f, k.base - H * 0.12f},
          back);
    Ball(k.L, cx, sy + H * 0.04f, H * 0.08f, H * 0.15f, back);
    Ball(k.L, cx, sy + H * 0.06f, H * 0.05f, H * 0.11f, Mix(Rgb{0.95f, 0.93f, 0.88f}, k.pal.belly, 0.3f));
    hr = H * 0.065f;
    hy = sy - H * 0.12f;
    Ball(k.L, cx, hy, hr, hr, back);
    k.L.Ellipse(cx, hy + hr * 0.55f, hr * 0.55f, hr * 0.35f, Hsl(8, 0.65f, 0.45f), 1);  // the russet throat
    Shape(k.L, {cx - hr * 0.2f, hy + hr * 0.1f, cx + hr * 0.2f, hy + hr * 0.1f, cx, hy + hr * 0.55f}, kInk);
    Eyes(k.L, cx, hy - hr * 0.15f, hr * 0.9f, hr * 0.18f, 2, k.pal.eye, 1);
    hy -= hr * 0.6f;
}

// A monstrous bird with a great fan of a tail spread upright behind it,
// each plume ending in an eye, a crested head on a long neck, long legs.
void FanBird(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.38f;
    const int plumes = 13;
    for (int i = 0; i < plumes; ++i) {  // the fan: plumes in the palette's hues, each with its eye
        const float a = kPi * (1.05f + 0.9f * i / (plumes - 1)), ex = cx + std::cos(a) * H * 0.5f, ey = by + std::sin(a) * H * 0.5f;
        const Rgb plume = i % 3 == 0 ? k.pal.accent : (i % 3 == 1 ? k.pal.body : k.pal.belly);
        Limb(k.L, cx, by, ex, ey, H * 0.02f, H * 0.07f, Lighten(plume, -0.05f));
        k.L.Ellipse(ex, ey, H * 0.04f, H * 0.045f, Lighten(plume, 0.25f), 1);
        k.L.Ellipse(ex, ey, H * 0.022f, H * 0.026f, Lighten(Mix(k.pal.accent, k.pal.body, 0.5f), -0.45f), 1);  // (a spot, no eye)
    }
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.04f, by + H * 0.08f, cx + side * H * 0.07f, k.base, H * 0.016f, H * 0.012f, Hsl(40, 0.5f, 0.45f));
    Ball(k.L, cx, by, H * 0.11f, H * 0.15f, k.pal.body);
    for (int side = -1; side <= 1; side += 2) Ball(k.L, cx + side * H * 0.08f, by, H * 0.05f, H * 0.12f, Lighten(k.pal.accent, -0.1f));
    hr = H * 0.06f;
    hy = by - H * 0.3f;
    Limb(k.L, cx, by - H * 0.1f, cx, hy, H * 0.035f, H * 0.028f, k.pal.body);
    Ball(k.L, cx, hy, hr, hr, k.pal.body);
    Shape(k.L, {cx - hr * 0.3f, hy + hr * 0.2f, cx + hr * 0.3f, hy + hr * 0.2f, cx, hy + hr * 1.2f}, Hsl(40, 0.8f, 0.55f));
    Eyes(k.L, cx, hy - hr * 0.15f, hr * 1.0f, hr * 0.2f, 2, k.pal.eye, 2);
    for (int i = -1; i <= 1; ++i)  // a crest of three plumes
        Chain(k.L, {cx, hy - hr * 0.8f, hr * 0.12f, cx + i * hr * 0.7f, hy - hr * 2.2f, hr * 0.08f}, k.pal.accent);
    hy -= hr * 0.8f;
}

// A phoenix of the aurora: a great bird gliding, its broad wings spread out
// level to either side, a full breast, a crested head with a hooked beak,
// and three wide tail plumes trailing down from under it in waving curtains,
// their colours running like the lights of the sky.
void Phoenix(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.6f;
    static const float kAurora[5] = {140, 165, 190, 280, 320};
    const auto aurora = [&](float hue, float light) { return Mix(Hsl(hue, 0.62f, light), k.pal.accent, 0.2f); };
    for (int i = 0; i < 3; ++i) {  // the trailing plumes, a broad wavy band each, lights running down it
        const float side = float(i - 1), len = H * (0.5f - 0.05f * std::abs(side));
        const auto at = [&](float t, float& x, float& y, float& w) {
            y = by + H * 0.08f + t * len;
            x = cx + side * H * 0.3f * t + H * 0.05f * std::sin(t * 2.2f * kPi + i * 1.3f) * t;
            w = H * (0.03f + 0.04f * t);
        };
        std::vector<float> band;
        float x, y, w;
        for (int j = 0; j <= 32; ++j) {  // down its one edge and back up the other
            const int m = j <= 16 ? j : 32 - j;
            at(m / 16.f, x, y, w);
            band.insert(band.end(), {j <= 16 ? x - w : x + w, y});
        }
        Shape(k.L, band, aurora(kAurora[(i * 2) % 5], 0.5f), 0.92f);
        for (int j = 0; j < 3; ++j) {
            const float t = 0.2f + 0.27f * j;
            at(t, x, y, w);
            Ball(k.L, x, y, w * 0.35f, H * 0.07f, aurora(kAurora[(i * 2 + j + 1) % 5], 0.68f), 0.8f);
        }
    }
    for (int side = -1; side <= 1; side += 2) {  // the broad wings, spread level, the flight feathers in a second colour
        Wing(k.L, cx + side * H * 0.06f, by - H * 0.02f, H * 0.5f, float(side), aurora(kAurora[3], 0.5f), false, -0.3f);
        Wing(k.L, cx + side * H * 0.06f, by + H * 0.01f, H * 0.36f, float(side), aurora(kAurora[1], 0.58f), false, -0.25f);
    }
    const Rgb body = Mix(Hsl(kAurora[1], 0.55f, 0.5f), k.pal.body, 0.4f);  // a body of the sky's green light
    Ball(k.L, cx, by, H * 0.11f, H * 0.15f, body);
    Ball(k.L, cx, by + H * 0.03f, H * 0.07f, H * 0.1f, Mix(Hsl(kAurora[2], 0.5f, 0.72f), k.pal.belly, 0.4f));
    hr = H * 0.065f;
    hy = by - H * 0.2f;
    Limb(k.L, cx, by - H * 0.08f, cx, hy, H * 0.06f, H * 0.045f, body);
    Ball(k.L, cx, hy, hr, hr, Lighten(body, 0.1f));
    Shape(k.L, {cx - hr * 0.35f, hy + hr * 0.1f, cx + hr * 0.35f, hy + hr * 0.1f, cx + hr * 0.1f, hy + hr * 1.1f, cx - hr * 0.1f,
                hy + hr * 0.9f},
          kGold);  // its hooked beak
    Eyes(k.L, cx, hy - hr * 0.15f, hr * 0.95f, hr * 0.2f, 2, k.pal.eye, 1);
    for (int i = -1; i <= 1; ++i)  // a crest fanned up like a flame
        Chain(k.L, {cx, hy - hr * 0.8f, hr * 0.18f, cx + i * hr * 0.9f, hy - hr * (2.0f - 0.3f * std::abs(i)), hr * 0.06f},
              Hsl(kAurora[i + 2], 0.6f, 0.65f));
    hy -= hr * 0.8f;
}

// A disc running away: a flat round disc tilted toward the viewer, a rim
// of studs about its face, one wide frightened eye, little legs running
// under it, dust puffing behind and a drop of sweat flying off.
void FleeingDisc(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.56f, R = H * 0.36f;
    const Rgb stuff = Material(k), dark = Lighten(stuff, -0.35f);
    for (int i = 0; i < 3; ++i)  // the dust it kicks up behind
        Ball(k.L, cx + R * (0.8f + 0.35f * i), k.base - H * (0.05f + 0.04f * i), H * (0.07f - 0.015f * i), H * (0.05f - 0.01f * i),
             Hsl(35, 0.15f, 0.7f), 0.7f);
    for (int side = -1; side <= 1; side += 2) {  // legs running, one forward, one kicked back
        const float hx = cx + side * R * 0.25f, kx = hx + side * R * 0.35f, fy = side < 0 ? k.base - H * 0.02f : k.base - H * 0.12f;
        Limb(k.L, hx, cy + R * 0.4f, kx, cy + R * 0.75f, H * 0.03f, H * 0.025f, dark);
        Limb(k.L, kx, cy + R * 0.75f, kx + side * R * 0.1f - R * 0.25f, fy, H * 0.025f, H * 0.022f, dark);
        Ball(k.L, kx + side * R * 0.1f - R * 0.3f, fy, H * 0.045f, H * 0.025f, Lighten(dark, -0.1f));
    }
    Ball(k.L, cx, cy + R * 0.08f, R * 1.1f, R * 0.34f, dark);  // the disc's edge, seen below its face
    Ball(k.L, cx, cy, R * 1.05f, R * 0.28f, stuff);
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * kPi * i / 16;
        k.L.Ellipse(cx + std::cos(a) * R * 0.9f, cy + std::sin(a) * R * 0.22f, R * 0.05f, R * 0.03f, Lighten(k.pal.accent, 0.1f), 1);
    }
    Eyes(k.L, cx - R * 0.1f, cy - R * 0.04f, 0, R * 0.17f, 1, k.pal.eye, 0);
    Ball(k.L, cx - R * 0.95f, cy - R * 0.55f, R * 0.07f, R * 0.1f, Hsl(200, 0.6f, 0.8f));  // the sweat flying off
    for (int i = 0; i < 3; ++i)  // the lines of its speed
        k.L.Line(cx + R * 1.2f, cy - R * 0.3f + i * R * 0.3f, cx + R * 1.6f, cy - R * 0.3f + i * R * 0.3f, H * 0.01f, Rgb{1, 1, 1}, 0.6f);
    hr = R * 0.3f;
    hy = cy - R * 0.6f;
}

// A beast of mirage: a horned beast of haze floating above the ground,
// its body broken into wavering bands that drift apart and fade below, as
// a sight seen through the heat.
void MirageBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.5f;
    Canvas body(k.L.W(), k.L.H());
    const Rgb hide = k.pal.body;
    Ball(body, cx, by, H * 0.32f, H * 0.16f, hide);
    for (int side = -1; side <= 1; side += 2)
        Limb(body, cx + side * H * 0.22f, by + H * 0.05f, cx + side * H * 0.26f, by + H * 0.35f, H * 0.05f, H * 0.03f, Lighten(hide, -0.1f));
    Limb(body, cx + H * 0.3f, by - H * 0.05f, cx + H * 0.48f, by - H * 0.25f, H * 0.05f, H * 0.015f, hide);  // a plume of a tail
    hx = cx - H * 0.2f;
    hy = by - H * 0.2f;
    hr = H * 0.1f;
    Ball(body, hx, hy, hr * 1.1f, hr, Lighten(hide, 0.05f));
    Horns(body, hx, hy - hr * 0.5f, hr * 0.5f, hr * 1.4f, hr * 0.15f, k.pal.horn, 0);
    Eyes(body, hx, hy, hr * 0.8f, hr * 0.18f, 2, k.pal.eye, 1);
    // The haze: every row of the body shifted by a wave and faded with its
    // height, broken into bands below the body.
    for (int y = 0; y < body.H(); ++y) {
        const float shift = std::sin(y * 0.11f) * H * 0.03f + std::sin(y * 0.037f) * H * 0.02f;
        const float fade = 1 - 0.7f * Clamp01((y - (by - H * 0.1f)) / (H * 0.5f));
        const bool gap = y > by && std::fmod(float(y), H * 0.06f) < H * 0.02f;
        for (int x = 0; x < body.W(); ++x) {
            const int sx = int(x - shift);
            if (sx < 0 || sx >= body.W() || gap) continue;
            const float* q = body.At(sx, y);
            if (q[3] > 0) k.L.Blend(x, y, Rgb{q[0], q[1], q[2]}, q[3] * fade * 0.9f);
        }
    }
    for (int i = 0; i < 4; ++i)  // the shimmer of the heat below it
        k.L.Line(cx - H * 0.3f, k.base - H * (0.02f + 0.05f * i), cx + H * 0.3f, k.base - H * (0.02f + 0.05f * i), H * 0.008f,
                 Lighten(hide, 0.4f), 0.35f);
    hy -= hr * 0.9f;
}

// A thunder god beast: a lithe beast leaping on a storm cloud, a mane and
// tail of lightning, bolts from its paws, a drum ring of thunder behind it.
void ThunderBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.42f;
    const Rgb hide = k.pal.body, bolt = Hsl(52, 0.95f, 0.68f);
    for (int i = 0; i < 8; ++i) {  // the ring of drums behind it
        const float a = 2 * kPi * i / 8, x = cx + std::cos(a) * H * 0.4f, y = by - H * 0.1f + std::sin(a) * H * 0.36f;
        Ball(k.L, x, y, H * 0.05f, H * 0.05f, Hsl(20, 0.5f, 0.4f));
        k.L.Ellipse(x, y, H * 0.03f, H * 0.03f, Hsl(40, 0.4f, 0.75f), 1);
    }
    Torus(k.L, cx, by - H * 0.1f, H * 0.4f, H * 0.36f, H * 0.01f, kGold);
    Cloud(k.L, cx, k.base, H * 0.7f, H * 0.12f, Hsl(240, 0.2f, 0.32f));
    Bolt(k.L, cx + H * 0.22f, by - H * 0.05f, cx + H * 0.5f, by - H * 0.4f, H * 0.025f, bolt);  // the tail of lightning
    for (int side = -1; side <= 1; side += 2) {  // legs stretched in the leap, fore and hind
        Limb(k.L, cx - H * 0.15f, by + H * 0.02f, cx - H * 0.32f + side * H * 0.04f, by + H * 0.22f, H * 0.045f, H * 0.03f, Lighten(hide, -0.1f * side));
        Limb(k.L, cx + H * 0.15f, by + H * 0.02f, cx + H * 0.3f + side * H * 0.04f, by + H * 0.24f, H * 0.045f, H * 0.03f, Lighten(hide, -0.1f * side));
    }
    Bolt(k.L, cx - H * 0.34f, by + H * 0.24f, cx - H * 0.4f, k.base - H * 0.08f, H * 0.014f, bolt);
    Ball(k.L, cx, by, H * 0.26f, H * 0.1f, hide);
    for (int i = 0; i < 4; ++i)  // stripes
        k.L.Line(cx - H * 0.1f + i * H * 0.08f, by - H * 0.09f, cx - H * 0.12f + i * H * 0.08f, by + H * 0.04f, H * 0.015f, Lighten(hide, -0.45f), 0.9f);
    hx = cx - H * 0.24f;
    hy = by - H * 0.12f;
    hr = H * 0.085f;
    for (int i = 0; i < 5; ++i)  // the mane of lightning
        Bolt(k.L, hx + hr * 0.3f, hy, hx + hr * (0.5f + 0.5f * i), hy - hr * (2.0f - 0.25f * i), hr * 0.12f, bolt);
    Ball(k.L, hx, hy, hr * 1.1f, hr, hide);
    Shape(k.L, {hx - hr * 0.5f, hy - hr * 0.3f, hx - hr * 1.5f, hy + hr * 0.1f, hx - hr * 1.4f, hy + hr * 0.6f, hx - hr * 0.2f, hy + hr * 0.7f}, hide);
    Shape(k.L, {hx - hr * 1.2f, hy + hr * 0.55f, hx - hr * 1.05f, hy + hr * 0.55f, hx - hr * 1.12f, hy + hr * 0.95f}, kTooth);
    NoteFeature(k.L, hx - hr * 1.125f, hy + hr * 0.75f, hr * 0.075f, hr * 0.2f);  // (its mouth, the fang)
    Eyes(k.L, hx - hr * 0.2f, hy - hr * 0.2f, hr * 0.7f, hr * 0.18f, 2, bolt, 2);
    hy -= hr * 0.9f;
}

// A great beast of ivy: a hulking four-legged mound grown over with ivy,
// leaves all over its back, vines trailing from its flanks and its chin, its
// head hung low between its forelegs, two eyes glowing out of the leaves.
void IvyBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.38f;
    const Rgb vine = Hsl(100, 0.4f, 0.28f), leaf = Mix(Hsl(115, 0.5f, 0.38f), k.pal.body, 0.25f);
    for (int side = -1; side <= 1; side += 2)  // thick stumpy legs of woven vine
        for (int f = 0; f < 2; ++f)
            Limb(k.L, cx + side * H * (0.12f + 0.2f * f), by, cx + side * H * (0.14f + 0.22f * f), k.base, H * 0.08f, H * 0.07f, Lighten(vine, -0.1f * f));
    Ball(k.L, cx, by - H * 0.05f, H * 0.44f, H * 0.3f, vine);
    for (int i = 0; i < 36; ++i) {  // the ivy leaves covering it, three-lobed
        const float a = kPi * (1.02f + 0.96f * k.rng.Unit()), r = float(k.rng.Range(0.3, 1.0));
        const float x = cx + std::cos(a) * H * 0.42f * r, y = by - H * 0.05f + std::sin(a) * H * 0.3f * r;
        const Rgb c = Lighten(leaf, float(k.rng.Range(-0.15, 0.15)));
        for (int l = -1; l <= 1; ++l) Ball(k.L, x + l * H * 0.025f, y - (l == 0 ? H * 0.02f : 0), H * 0.03f, H * 0.028f, c);
    }
    for (int side = -1; side <= 1; side += 2)  // vines trailing from its flanks
        for (int v = 0; v < 2; ++v) {
            std::vector<float> p;
            for (int j = 0; j <= 8; ++j) {
                const float t = j / 8.f;
                p.insert(p.end(), {cx + side * H * (0.38f + 0.1f * v + 0.05f * std::sin(t * 6)), by + t * H * 0.3f, H * 0.012f});
            }
            Chain(k.L, p, vine);
        }
    hx = cx;
    hy = by + H * 0.1f;
    hr = H * 0.12f;
    Ball(k.L, hx, hy, hr * 1.3f, hr, Lighten(vine, 0.08f));
    k.L.Ellipse(hx, hy + hr * 0.45f, hr * 0.8f, hr * 0.2f, kInk, 1);  // its mouth
    NoteFeature(k.L, hx, hy + hr * 0.45f, hr * 0.8f, hr * 0.2f);
    Eyes(k.L, hx, hy - hr * 0.15f, hr * 0.9f, hr * 0.2f, 2, k.pal.eye, 2);
    for (int i = -2; i <= 2; ++i)  // tendrils hanging from its chin
        Limb(k.L, hx + i * hr * 0.3f, hy + hr * 0.7f, hx + i * hr * 0.4f, hy + hr * 1.6f, hr * 0.06f, hr * 0.03f, vine);
    hy = by - H * 0.38f;
}

// A phantom beast of hymns: a slender winged beast on four long legs, seen
// from the side, its neck raised and its head thrown back, its mouth open in
// song, feathered wings raised over its back, a plume of a tail.
void HymnBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.04f, by = k.base - H * 0.36f;
    const Rgb hide = Mix(k.pal.body, Rgb{0.95f, 0.93f, 0.88f}, 0.35f), wing = Mix(k.pal.accent, Rgb{1, 1, 1}, 0.4f);
    Wing(k.L, cx + H * 0.1f, by - H * 0.08f, H * 0.3f, 1, Lighten(wing, -0.15f), false, 0.8f);  // the far wing
    for (int i = 0; i < 4; ++i) {  // four long fine legs, standing
        const float x = cx + (i < 2 ? -H * 0.18f : H * 0.16f) + (i % 2) * H * 0.05f;
        const Rgb leg = i % 2 ? hide : Lighten(hide, -0.12f);
        Limb(k.L, x, by, x + H * 0.02f, by + H * 0.18f, H * 0.035f, H * 0.025f, leg);
        Limb(k.L, x + H * 0.02f, by + H * 0.18f, x, k.base, H * 0.025f, H * 0.018f, leg);
        Ball(k.L, x - H * 0.01f, k.base - H * 0.01f, H * 0.025f, H * 0.015f, Lighten(leg, -0.3f));
    }
    Chain(k.L, {cx + H * 0.22f, by - H * 0.04f, H * 0.03f, cx + H * 0.36f, by - H * 0.02f, H * 0.03f, cx + H * 0.44f, by - H * 0.16f,
                H * 0.04f},
          wing);  // a plume of a tail
    Ball(k.L, cx, by - H * 0.02f, H * 0.24f, H * 0.1f, hide);
    Wing(k.L, cx + H * 0.02f, by - H * 0.06f, H * 0.32f, 1, wing, false, 0.5f);  // the near wing, raised over its back
    hx = cx - H * 0.26f;  // the neck raised high, the head thrown back in song
    hy = by - H * 0.4f;
    hr = H * 0.07f;
    Limb(k.L, cx - H * 0.14f, by - H * 0.04f, hx + H * 0.02f, hy + H * 0.04f, H * 0.06f, H * 0.035f, hide);
    Ball(k.L, hx, hy, hr * 1.1f, hr * 0.9f, hide);
    Limb(k.L, hx - hr * 0.6f, hy - hr * 0.2f, hx - hr * 1.5f, hy - hr * 0.9f, hr * 0.45f, hr * 0.25f, hide);  // its muzzle, raised
    Shape(k.L, {hx + hr * 0.2f, hy - hr * 0.6f, hx + hr * 0.7f, hy - hr * 2.0f, hx + hr * 0.6f, hy - hr * 0.5f}, hide);  // a tall ear
    k.L.Ellipse(hx - hr * 1.1f, hy - hr * 0.4f, hr * 0.25f, hr * 0.2f, kInk, 1);  // its mouth open in song
    k.L.Line(hx - hr * 0.3f, hy - hr * 0.35f, hx + hr * 0.05f, hy - hr * 0.3f, std::max(1.0f, hr * 0.12f), kInk, 1);  // the eye shut
    NoteFeature(k.L, hx - hr * 0.125f, hy - hr * 0.325f, hr * 0.2f, hr * 0.1f);
    NoteFeature(k.L, hx - hr * 1.1f, hy - hr * 0.4f, hr * 0.25f, hr * 0.2f);
    for (int i = 0; i < 3; ++i) {  // rings of its song rising from its mouth
        const float r = hr * (1.2f + 0.8f * i), ox = hx - hr * 1.5f, oy = hy - hr * 0.9f;
        for (int s = 0; s < 12; ++s) {
            const float a0 = kPi * (1.0f + 0.6f * s / 12), a1 = kPi * (1.0f + 0.6f * (s + 1) / 12);
            k.L.Line(ox + std::cos(a0) * r, oy + std::sin(a0) * r, ox + std::cos(a1) * r, oy + std::sin(a1) * r, std::max(1.0f, hr * 0.1f),
                     Lighten(k.pal.accent, 0.3f), 0.7f - 0.15f * i);
        }
    }
    hy -= hr * 1.2f;
}

// A nautilus of the deep sea: a round shell coiled flat, banded across its
// whorls, a hood over its opening and many short arms, a great eye.
void Nautilus(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.08f, cy = k.base - H * 0.42f, R = H * 0.38f;
    const Rgb shell = Mix(Rgb{0.93f, 0.88f, 0.8f}, k.pal.body, 0.35f), band = Lighten(k.pal.accent, -0.2f);
    Ball(k.L, cx, cy, R, R, shell);
    for (int i = 0; i < 9; ++i) {  // its bands, curving to the centre of the coil
        const float a = kPi * (-0.6f + 0.14f * i);
        k.L.Line(cx + std::cos(a) * R * 0.35f, cy + std::sin(a) * R * 0.35f, cx + std::cos(a + 0.3f) * R * 0.95f, cy + std::sin(a + 0.3f) * R * 0.95f,
                 R * 0.07f, band, 0.85f);
    }
    std::vector<float> spiral;  // the suture of the coil
    for (int i = 0; i <= 40; ++i) {
        const float t = i / 40.f, a = t * 3.5f * kPi, r = R * (0.08f + 0.55f * t);
        spiral.insert(spiral.end(), {cx + std::cos(a) * r, cy + std::sin(a) * r, R * 0.025f});
    }
    Chain(k.L, spiral, Lighten(shell, -0.35f));
    const float ox = cx - R * 0.85f, oy = cy + R * 0.2f;  // the opening, to the left
    for (int i = 0; i < 9; ++i)  // short arms
        Limb(k.L, ox, oy + R * 0.1f, ox - R * (0.4f + 0.1f * (i % 3)), oy + R * (-0.3f + 0.1f * i), R * 0.05f, R * 0.02f, Lighten(k.pal.body, -0.1f));
    Ball(k.L, ox, oy - R * 0.1f, R * 0.32f, R * 0.3f, Lighten(k.pal.body, -0.2f));  // the hood
    Eyes(k.L, ox - R * 0.05f, oy - R * 0.05f, 0, R * 0.12f, 1, k.pal.eye, 1);
    hr = R * 0.3f;
    hy = cy - R * 0.8f;
}

// A ghost of a vine: pale vines hanging from a dark knot like long hair,
// swaying, a mournful face in the knot, ghostly leaves along the strands.
void GhostVine(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.9f;
    const Rgb pale = Mix(Hsl(130, 0.2f, 0.75f), k.pal.body, 0.25f), knot = Hsl(120, 0.2f, 0.2f);
    for (int i = 0; i < 11; ++i) {  // the strands hanging down, swaying, thinning to wisps
        const float x0 = cx + (i - 5) * H * 0.045f, spread = (i - 5) * H * 0.035f;
        std::vector<float> p;
        for (int j = 0; j <= 14; ++j) {
            const float t = j / 14.f;
            p.insert(p.end(), {x0 + spread * t + std::sin(t * 5 + i) * H * 0.04f, top + H * 0.08f + t * H * (0.7f + 0.1f * (i % 3)), H * (0.016f - 0.01f * t)});
        }
        Chain(k.L, p, Lighten(pale, -0.1f * (i % 2)));
        for (int j = 3; j < 14; j += 4)
            Ball(k.L, p[j * 3] + H * 0.015f, p[j * 3 + 1], H * 0.018f, H * 0.012f, Lighten(pale, 0.1f), 0.8f);
    }
    Ball(k.L, cx, top + H * 0.06f, H * 0.22f, H * 0.1f, knot);
    hr = H * 0.09f;
    hy = top + H * 0.09f;
    Ball(k.L, cx, hy, hr * 1.1f, hr, Lighten(pale, 0.1f), 0.9f);
    for (int side = -1; side <= 1; side += 2) {  // hollow mournful eyes
        k.L.Ellipse(cx + side * hr * 0.4f, hy - hr * 0.05f, hr * 0.18f, hr * 0.26f, kInk, 1);
        NoteFeature(k.L, cx + side * hr * 0.4f, hy - hr * 0.05f, hr * 0.18f, hr * 0.26f);
    }
    k.L.Ellipse(cx, hy + hr * 0.5f, hr * 0.16f, hr * 0.24f, kInk, 1);
    NoteFeature(k.L, cx, hy + hr * 0.5f, hr * 0.16f, hr * 0.24f);
    hy = top + H * 0.02f;
}

}  // namespace

void DrawKin(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case HEAVEN_DEMON: HeavenDemon(k, hy, hr); break;
    case GLUTTON: Glutton(k, hy, hr); break;
    case CLOCK_IDOL: ClockIdol(k, hy, hr); break;
    case FIGURINE: Figurine(k, hy, hr); break;
    case SUN_STATUE: case MOON_STATUE: LightStatue(k, hy, hr, plan == MOON_STATUE); break;
    case CANOPY_STATUE: CanopyStatue(k, hy, hr); break;
    case MIRROR_STATUE: MirrorStatue(k, hy, hr); break;
    case EARTH_DRAGON: EarthDragon(k, hx, hy, hr); break;
    case SEA_DRAGON: SeaDragon(k, hx, hy, hr); break;
    case THRONE_DRAGON: ThroneDragon(k, hx, hy, hr); break;
    case EAGLE: Eagle(k, hy, hr); break;
    case SWALLOW: Swallow(k, hy, hr); break;
    case FAN_BIRD: FanBird(k, hy, hr); break;
    case PHOENIX: Phoenix(k, hy, hr); break;
    case FLEEING_DISC: FleeingDisc(k, hy, hr); break;
    case MIRAGE_BEAST: MirageBeast(k, hx, hy, hr); break;
    case THUNDER_BEAST: ThunderBeast(k, hx, hy, hr); break;
    case IVY_BEAST: IvyBeast(k, hx, hy, hr); break;
    case HYMN_BEAST: HymnBeast(k, hx, hy, hr); break;
    case NAUTILUS: Nautilus(k, hy, hr); break;
    case GHOST_VINE: GhostVine(k, hy, hr); break;
    default: DrawHolySpirit(k, plan, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
