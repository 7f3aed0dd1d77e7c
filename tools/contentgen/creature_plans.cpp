// The enemy creatures' body plans: each draws a creature of its kind into
// the layer, shaped by the enemy's races, tier and a seeded roll. This file
// holds the slimes and eyes, the treants, mushrooms and flowers, the
// wraiths, the wyrms and the crystals, and picks the plan's figure; the
// beasts, birds, insects, fighters and sea creatures are drawn in the files
// creature_plans.h names.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_plans.h"

namespace contentgen {
namespace creatures {

namespace {

void DrawSlime(Ctx& k) {
    float H = k.H * float(k.rng.Range(0.6, 0.85)), W = k.H * float(k.rng.Range(0.45, 0.6));
    float peak = float(k.rng.Range(0.0, 0.35));
    // Each its own body: a dome, a tall drop drawn up to a point, or a wide
    // heap; and arms of slime reaching out or none.
    // One that devours stands tall, armless, split by its great maw.
    const bool maw = k.marked(MARK_MAW);
    const int body = maw ? 3 : int((k.trait >> 3) % 3);
    if (body == 1) peak = 0.9f, W *= 0.8f;
    if (body == 2) H *= 0.7f, W *= 1.3f, peak = 0;
    if (maw) H = k.H * 0.95f, W = k.H * 0.36f, peak = 0.5f;
    if (((k.trait >> 5) & 1u) && !maw)
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * W * 0.6f, k.base - H * 0.35f, k.cx + side * W * 1.45f, k.base - H * 0.75f, W * 0.16f, W * 0.07f,
                 k.pal.body, 0.95f);
    std::vector<float> p;
    for (int i = 0; i <= 48; ++i) {
        float t = float(i) / 48, a = kPi * t;
        float u = -std::cos(a), v = std::sin(a);
        float top = std::pow(v, 0.8f) * (1 + peak * std::pow(v, 12.0f));
        p.push_back(k.cx + u * W * (1 - 0.15f * top));
        p.push_back(k.base - top * H);
    }
    Shape(k.L, p, k.pal.body, 0.95f);
    Ball(k.L, k.cx - W * 0.1f, k.base - H * 0.45f, W * 0.75f, H * 0.45f, k.pal.body, 0.6f);
    k.L.Ellipse(k.cx - W * 0.4f, k.base - H * 0.7f, W * 0.12f, H * 0.08f, Rgb{1, 1, 1}, 0.55f);
    for (int i = 0; i < 3; ++i) {  // drips
        float x = k.cx + W * float(k.rng.Range(-0.8, 0.8));
        Limb(k.L, x, k.base - H * 0.05f, x, k.base + H * 0.05f, W * 0.06f, W * 0.04f, k.pal.body, 0.9f);
    }
    float ey = k.base - H * float(k.rng.Range(0.45, 0.6));
    int eyes = k.rng.Unit() < 0.2 ? 1 : 2;
    if (maw) {  // a maw from side to side across its lower half, fangs all round, one eye high above it
        // (the maw low, the eye high: in the battle they lie below and above
        // the plates of the row behind)
        const float my = k.base - H * 0.24f, mw = W * 0.82f, mh = H * 0.15f;
        std::vector<float> m;
        for (int i = 0; i <= 32; ++i) {
            const float a = 2 * kPi * float(i) / 32;
            m.insert(m.end(), {k.cx + std::cos(a) * mw, my + std::sin(a) * mh * (std::sin(a) > 0 ? 1.3f : 0.8f)});
        }
        k.L.FillPolygon(m, Rgb{0.12f, 0.02f, 0.05f}, 1);
        k.L.Ellipse(k.cx, my + mh * 0.5f, mw * 0.5f, mh * 0.45f, Hsl(350, 0.6f, 0.35f), 1);  // its tongue
        for (int i = 0; i < 7; ++i) {
            const float x = k.cx + mw * (-0.8f + 0.27f * float(i)), up = my - mh * 0.8f * (1 - 0.5f * std::fabs(x - k.cx) / mw);
            const float dn = my + mh * 1.3f * (1 - 0.5f * std::fabs(x - k.cx) / mw);
            Shape(k.L, {x - W * 0.06f, up - H * 0.01f, x + W * 0.06f, up - H * 0.01f, x, up + mh * 0.55f}, kTooth);
            if (i < 6) Shape(k.L, {x + W * 0.07f, dn + H * 0.01f, x + W * 0.2f, dn + H * 0.01f, x + W * 0.135f, dn - mh * 0.55f}, kTooth);
        }
        NoteFeature(k.L, k.cx, my + mh * 0.25f, mw, mh * 1.05f + H * 0.01f);
        Eyes(k.L, k.cx, k.base - H * 0.76f, 0, W * 0.2f, 1, k.pal.eye, 2);
        return;
    }
    Eyes(k.L, k.cx, ey, W * 0.55f, W * 0.14f, eyes, k.pal.eye, 0);
    float mw = W * 0.25f;
    if (k.marked(MARK_FANGS)) {  // a wide grin and two long fangs hanging from it, red with blood
        mw = W * 0.45f;
        for (int side = -1; side <= 1; side += 2)
            Shape(k.L, {k.cx + side * mw * 0.35f, ey + W * 0.27f, k.cx + side * mw * 0.8f, ey + W * 0.27f, k.cx + side * mw * 0.55f,
                        ey + W * 0.75f},
                  Mix(kTooth, Hsl(355, 0.75f, 0.5f), 0.55f));
    }
    k.L.Line(k.cx - mw, ey + W * 0.28f, k.cx + mw, ey + W * 0.28f, W * 0.05f, Lighten(k.pal.body, -0.6f), 1);
    if (k.marked(MARK_FANGS)) NoteFeature(k.L, k.cx, ey + W * 0.5f, mw, W * 0.25f);  // (the grin and its fangs)
    else NoteFeature(k.L, k.cx, ey + W * 0.28f, mw, W * 0.025f + 0.5f);
    if (k.tier >= 2) Horns(k.L, k.cx, k.base - H * 0.85f, W * 0.3f, H * 0.3f, W * 0.06f, k.pal.horn, 1);
}

void DrawTreant(Ctx& k) {
    float H = k.H;
    float tw = H * float(k.rng.Range(0.14, 0.2));
    const bool withered = k.marked(MARK_WITHERED);
    Rgb bark = withered ? Mix(Hsl(30, 0.12f, 0.36f), k.pal.body, 0.15f) : Mix(Hsl(28, 0.4f, 0.28f), k.pal.body, 0.25f);
    Rgb leaf = k.pal.accent;
    // Roots.
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, k.cx + i * tw * 0.3f, k.base - H * 0.15f, k.cx + i * tw * 0.9f, k.base, tw * 0.28f, tw * 0.08f, bark);
    // Canopy behind the trunk's top.
    int clusters = 7 + k.rng.Int(4);
    float cy = k.base - H * 0.72f;
    if (withered) {  // bare, forking branches, no leaf on them
        for (int i = 0; i < 5; ++i) {
            const float a = kPi * (1.1f + 0.2f * i), x1 = k.cx + std::cos(a) * H * 0.3f, y1 = cy + std::sin(a) * H * 0.3f;
            Limb(k.L, k.cx, cy + H * 0.04f, x1, y1, tw * 0.3f, tw * 0.1f, bark);
            for (int f = -1; f <= 1; f += 2)
                Limb(k.L, x1, y1, x1 + std::cos(a + f * 0.5f) * H * 0.12f, y1 + std::sin(a + f * 0.5f) * H * 0.12f, tw * 0.1f,
                     tw * 0.02f, bark);
        }
    } else if (k.marked(MARK_ONI)) {  // an oni tree: a dark crown with two horns, its children hanging from it
        Horns(k.L, k.cx, cy - H * 0.12f, H * 0.14f, H * 0.2f, H * 0.035f, k.pal.horn, 1);
        for (int i = 0; i < clusters; ++i) {
            float a = float(i) / clusters * 2 * kPi;
            Ball(k.L, k.cx + std::cos(a) * H * 0.3f, cy + std::sin(a) * H * 0.1f, H * 0.13f, H * 0.1f, Lighten(leaf, -0.3f));
        }
        Ball(k.L, k.cx, cy - H * 0.03f, H * 0.3f, H * 0.14f, Lighten(leaf, -0.15f));
        for (int i = 0; i < 4; ++i) {  // little ones on threads
            const float x = k.cx + (i - 1.5f) * H * 0.2f, y = cy + H * (0.2f + 0.05f * (i % 2));
            k.L.Line(x, cy + H * 0.08f, x, y, std::max(1.0f, H * 0.006f), Lighten(leaf, 0.2f), 1);
            Ball(k.L, x, y + H * 0.03f, H * 0.035f, H * 0.04f, Lighten(k.pal.body, 0.15f));
            Horns(k.L, x, y + H * 0.0f, H * 0.015f, H * 0.03f, H * 0.006f, k.pal.horn, 1);
        }
    } else {
    for (int i = 0; i < clusters; ++i) {
        float a = float(i) / clusters * 2 * kPi;
        float rr = H * float(k.rng.Range(0.12, 0.2));
        Ball(k.L, k.cx + std::cos(a) * H * 0.26f, cy + std::sin(a) * H * 0.14f, rr, rr * 0.85f, Lighten(leaf, -0.1f));
    }
    Ball(k.L, k.cx, cy - H * 0.05f, H * 0.25f, H * 0.17f, leaf);
    }
    // Trunk and branch arms.
    Shape(k.L, {k.cx - tw, k.base - H * 0.1f, k.cx + tw, k.base - H * 0.1f, k.cx + tw * 0.65f, cy, k.cx - tw * 0.65f, cy},
          bark);
    for (int side = -1; side <= 1; side += 2) {
        float ax = k.cx + side * tw * 0.7f, ay = k.base - H * 0.45f;
        float ex = ax + side * H * 0.22f, ey = ay - H * float(k.rng.Range(-0.05, 0.15));
        Limb(k.L, ax, ay, ex, ey, tw * 0.3f, tw * 0.12f, bark);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, ex, ey, ex + side * H * 0.06f, ey + f * H * 0.05f, tw * 0.1f, tw * 0.03f, bark);
        if (!withered) Ball(k.L, ex, ey - H * 0.03f, H * 0.07f, H * 0.05f, leaf);
    }
    for (int i = 0; i < 5; ++i)  // bark lines
        k.L.Line(k.cx + (i - 2) * tw * 0.32f, k.base - H * 0.12f, k.cx + (i - 2) * tw * 0.22f, cy + H * 0.05f,
                 std::max(1.0f, tw * 0.05f), Lighten(bark, -0.45f), 0.7f);
    // Hollow face, high on the trunk, where the battle's name plate (below
    // the picture's middle) leaves it seen.
    // A withered one's face, on a trunk bare to its top, lies higher, where
    // its branches fork, its mouth close under its eyes (over the back
    // row's plates in the battle).
    const float fy = k.base - H * (withered ? 0.66f : 0.56f), my = fy + tw * (withered ? 0.4f : 0.55f);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * tw * 0.38f, fy, tw * 0.22f, tw * 0.17f, Rgb{0.05f, 0.03f, 0.02f}, 1);
        k.L.Ellipse(k.cx + side * tw * 0.38f, fy, tw * 0.1f, tw * 0.08f, k.pal.eye, 1);
        NoteFeature(k.L, k.cx + side * tw * 0.38f, fy, tw * 0.22f, tw * 0.17f);
    }
    k.L.Ellipse(k.cx, my, tw * 0.3f, tw * 0.14f, Rgb{0.05f, 0.03f, 0.02f}, 1);
    NoteFeature(k.L, k.cx, my, tw * 0.3f, tw * 0.14f);
    if (k.tier >= 2 && !withered)  // blossoms or fruit
        for (int i = 0; i < 6; ++i) {
            float a = float(k.rng.Range(0, 2 * kPi));
            Ball(k.L, k.cx + std::cos(a) * H * 0.25f, cy + std::sin(a) * H * 0.12f, H * 0.025f, H * 0.025f, k.pal.horn);
        }
}

void DrawWraith(Ctx& k) {
    float H = k.H;
    float W = H * float(k.rng.Range(0.22, 0.3));
    float top = k.base - H * 0.95f;
    std::vector<float> p;
    for (int i = 0; i <= 40; ++i) {  // hood and body down to a ragged tail
        float t = float(i) / 40, a = kPi * t;
        p.push_back(k.cx - std::cos(a) * W);
        p.push_back(top + W - std::sin(a) * W);
    }
    int rags = 5;
    for (int i = 0; i <= rags * 2; ++i) {
        float t = float(i) / (rags * 2);
        float x = k.cx + W * 1.2f - t * W * 2.4f;
        float y = k.base - H * (i % 2 ? 0.18f : 0.02f) - H * 0.1f * std::sin(t * kPi);
        p.push_back(x);
        p.push_back(y);
    }
    Canvas ghost(k.L.W(), k.L.H());
    Shape(ghost, p, k.pal.body, 1);
    // Each its own: a round hood or one drawn up to a point, arms drifting
    // out low or raised high over it.
    const bool pointed = (k.trait >> 3) & 1u, armsUp = (k.trait >> 4) & 1u;
    if (pointed)
        Shape(ghost, {k.cx - W * 0.85f, top + W * 0.6f, k.cx + W * 0.85f, top + W * 0.6f, k.cx + W * 0.3f, top - W * 1.3f}, k.pal.body, 1);
    for (int side = -1; side <= 1; side += 2)  // arms drifting out
        Limb(ghost, k.cx + side * W * 0.8f, top + W * 1.5f, k.cx + side * W * (armsUp ? 1.6f : 1.8f), top + W * (armsUp ? 0.1f : 2.3f),
             W * 0.22f, W * 0.08f, k.pal.body);
    for (int y = 0; y < ghost.H(); ++y)  // fading toward the tail
        for (int x = 0; x < ghost.W(); ++x) {
            float* q = ghost.At(x, y);
            float t = Clamp01((y - top) / H);
            q[3] *= 0.9f - 0.55f * t * t;
        }
    k.L.Over(ghost);
    int held = k.rng.Int(3);
    if (held == 0) {  // scythe
        float hx = k.cx + W * 1.8f, hy = top + W * 2.3f;
        Limb(k.L, hx, hy + W * 1.2f, hx - W * 0.2f, top - W * 0.2f, W * 0.06f, W * 0.06f, Hsl(28, 0.3f, 0.3f));
        Shape(k.L, {hx - W * 0.2f, top - W * 0.2f, hx - W * 1.6f, top + W * 0.3f, hx - W * 0.3f, top + W * 0.15f},
              Rgb{0.8f, 0.82f, 0.88f});
    } else if (held == 1) {  // lantern
        float hx = k.cx - W * 1.8f, hy = top + W * 2.3f;
        k.L.Line(hx, hy, hx, hy + W * 0.4f, W * 0.04f, Rgb{0.3f, 0.3f, 0.3f}, 1);
        Ball(k.L, hx, hy + W * 0.65f, W * 0.25f, W * 0.3f, k.pal.eye);
    }
    if (k.marked(MARK_ONI))  // an oni's ghost: two horns through its hood
        Horns(k.L, k.cx, top + W * 0.35f, W * 0.45f, W * 0.9f, W * 0.16f, k.pal.horn, 0);
    k.L.Ellipse(k.cx, top + W * 1.05f, W * 0.65f, W * 0.7f, Rgb{0.04f, 0.02f, 0.06f}, 0.95f);  // the hood's dark
    Eyes(k.L, k.cx, top + W * 1.0f, W * 0.6f, W * 0.13f, k.rng.Unit() < 0.3 ? 3 : 2, k.pal.eye, 2);
    k.L.Ellipse(k.cx, top + W * 1.4f, W * 0.15f, W * 0.12f, Lighten(k.pal.eye, -0.3f), 0.7f);  // its mouth
    NoteFeature(k.L, k.cx, top + W * 1.4f, W * 0.15f, W * 0.12f);
    if (k.boss && k.tier >= 2)  // a crown of flames over a great one's hood
        for (int i = 0; i < 5; ++i)
            Limb(k.L, k.cx + (i - 2) * W * 0.3f, top + W * 0.2f, k.cx + (i - 2) * W * 0.35f, top - W * (0.3f + 0.2f * (i % 2)),
                 W * 0.08f, W * 0.02f, k.pal.horn);
}

// A dragon king coiled upon itself: a heap of three great coils, the body
// rising from them to a massive horned head with long whiskers, a ridge of
// spines along it; no wings.
void DrawCoiledWyrm(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    const Rgb dark = Lighten(k.pal.body, -0.18f);
    const int n = 60;
    float px = 0, py = 0;
    for (int i = 0; i <= n; ++i) {  // the coils, from the tail tip at the bottom winding up
        const float t = float(i) / n, a = t * 2.6f * 2 * kPi + 0.5f;
        const float r = H * (0.42f - 0.22f * t), x = k.cx + std::cos(a) * r, y = k.base - H * (0.08f + 0.3f * t) + std::sin(a) * r * 0.22f;
        const float w = H * (0.03f + 0.075f * std::min(1.f, t * 3));
        if (i > 0) Limb(k.L, px, py, x, y, w, w, std::sin(a) > 0 ? k.pal.body : dark);
        if (i % 5 == 0 && std::sin(a) > 0) Ball(k.L, x, y + w * 0.4f, w * 0.6f, w * 0.4f, k.pal.belly, 0.8f);
        px = x, py = y;
    }
    // The body rising from the top coil, with the spines of its back.
    hr = H * 0.13f;
    hx = k.cx - H * 0.05f;
    hy = k.base - H * 0.8f;
    Chain(k.L, {px, py, H * 0.1f, k.cx + H * 0.06f, k.base - H * 0.55f, H * 0.095f, hx, hy + hr * 0.5f, H * 0.08f}, k.pal.body);
    for (int i = 0; i < 6; ++i) {
        const float t = float(i) / 6, sx = px + (hx + H * 0.05f - px) * t + H * 0.08f, sy = py + (hy - py) * t;
        Shape(k.L, {sx - H * 0.02f, sy + H * 0.02f, sx + H * 0.05f, sy - H * 0.03f, sx, sy - H * 0.01f}, k.pal.horn);
    }
    Horns(k.L, hx, hy - hr * 0.5f, hr * 0.7f, hr * 1.6f, hr * 0.18f, k.pal.horn, 0);
    Ball(k.L, hx, hy, hr * 1.15f, hr, k.pal.body);
    Ball(k.L, hx - hr * 0.1f, hy + hr * 0.5f, hr * 0.8f, hr * 0.5f, Lighten(k.pal.body, 0.1f));  // the great snout
    for (int side = -1; side <= 1; side += 2) {  // whiskers streaming out and down
        Chain(k.L, {hx + side * hr * 0.5f, hy + hr * 0.6f, hr * 0.07f, hx + side * hr * 1.6f, hy + hr * 0.9f, hr * 0.05f,
                    hx + side * hr * 2.2f, hy + hr * 1.8f, hr * 0.03f},
              Lighten(k.pal.accent, 0.1f));
        k.L.Ellipse(hx + side * hr * 0.3f, hy + hr * 0.55f, hr * 0.08f, hr * 0.06f, kInk, 1);
        Limb(k.L, hx + side * hr * 0.4f, hy + hr * 0.85f, hx + side * hr * 0.42f, hy + hr * 1.2f, hr * 0.08f, hr * 0.02f, kTooth);
    }
    NoteFeature(k.L, hx, hy + hr * 1.0f, hr * 0.5f, hr * 0.23f);  // (the mouth, where its fangs hang)
    Eyes(k.L, hx, hy - hr * 0.15f, hr * 1.0f, hr * 0.18f, 2, k.pal.eye, 2);
}

// A slender dragon of blades: a lean body on long legs, a long thin neck,
// wings of three narrow blades each swept up, a whip of a tail out to one side.
void DrawBladeWyrm(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb blade = Mix(Rgb{0.82f, 0.85f, 0.92f}, k.pal.accent, 0.35f), dark = Lighten(k.pal.body, -0.15f);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {  // the wing blades, from the shoulders
            const float a = kPi * (0.62f - 0.13f * float(i)), l = H * (0.6f - 0.1f * float(i));
            const float sx = cx + side * H * 0.05f, sy = k.base - H * 0.55f;
            const float tx = sx + side * std::cos(a) * l * -1.f, ty = sy - std::sin(a) * l;
            const float nx = -(ty - sy) / l * H * 0.035f, ny = (tx - sx) / l * H * 0.035f;
            Shape(k.L, {sx + nx, sy + ny, tx, ty, sx - nx, sy - ny}, i % 2 ? blade : Lighten(blade, -0.12f));
        }
    Chain(k.L, {cx + H * 0.05f, k.base - H * 0.3f, H * 0.04f, cx + H * 0.25f, k.base - H * 0.22f, H * 0.03f, cx + H * 0.42f,
                k.base - H * 0.26f, H * 0.02f, cx + H * 0.5f, k.base - H * 0.34f, H * 0.008f},
          k.pal.body);  // the tail
    for (int side = -1; side <= 1; side += 2) {  // long thin legs
        Limb(k.L, cx + side * H * 0.05f, k.base - H * 0.3f, cx + side * H * 0.09f, k.base - H * 0.14f, H * 0.03f, H * 0.02f, dark);
        Limb(k.L, cx + side * H * 0.09f, k.base - H * 0.14f, cx + side * H * 0.07f, k.base - H * 0.01f, H * 0.02f, H * 0.015f, dark);
    }
    Ball(k.L, cx, k.base - H * 0.4f, H * 0.08f, H * 0.16f, k.pal.body);
    Ball(k.L, cx, k.base - H * 0.37f, H * 0.045f, H * 0.11f, k.pal.belly);
    hr = H * 0.06f;
    hx = cx - H * 0.14f;
    hy = k.base - H * 0.88f;
    Chain(k.L, {cx, k.base - H * 0.52f, H * 0.04f, cx - H * 0.02f, k.base - H * 0.7f, H * 0.03f, hx + hr * 0.4f, hy + hr * 0.3f, H * 0.025f},
          k.pal.body);
    Limb(k.L, hx + hr * 0.3f, hy - hr * 0.3f, hx + hr * 2.2f, hy - hr * 1.6f, hr * 0.2f, hr * 0.03f, blade);  // one swept horn
    Ball(k.L, hx, hy, hr * 1.1f, hr * 0.8f, k.pal.body);
    Shape(k.L, {hx - hr * 0.5f, hy - hr * 0.4f, hx - hr * 2.0f, hy + hr * 0.2f, hx - hr * 0.4f, hy + hr * 0.6f}, k.pal.body);  // snout
    Eyes(k.L, hx - hr * 0.2f, hy - hr * 0.1f, 0, hr * 0.22f, 1, k.pal.eye, 2);
}

}  // namespace

void WyrmHead(Canvas& L, const Palette& pal, float hx, float hy, float H, float horn, int hornStyle) {
    Horns(L, hx, hy - H * 0.04f, H * 0.06f, H * horn, H * 0.022f, pal.horn, hornStyle);
    Ball(L, hx, hy, H * 0.11f, H * 0.09f, pal.body);
    Ball(L, hx, hy + H * 0.06f, H * 0.07f, H * 0.05f, Lighten(pal.body, 0.1f));
    for (int side = -1; side <= 1; side += 2) {
        L.Ellipse(hx + side * H * 0.025f, hy + H * 0.07f, H * 0.008f, H * 0.006f, Rgb{0.05f, 0.02f, 0.02f}, 1);
        Limb(L, hx + side * H * 0.04f, hy + H * 0.09f, hx + side * H * 0.045f, hy + H * 0.13f, H * 0.01f, H * 0.002f,
             Rgb{0.96f, 0.94f, 0.9f});
    }
    NoteFeature(L, hx, hy + H * 0.105f, H * 0.055f, H * 0.025f);  // (the mouth, where its fangs hang)
    Eyes(L, hx, hy - H * 0.015f, H * 0.11f, H * 0.02f, 2, pal.eye, 2);
}

namespace {

void DrawWyrm(Ctx& k, float& headX, float& headY, float& headR) {
    float H = k.H;
    if (k.marked(MARK_KING)) return DrawCoiledWyrm(k, headX, headY, headR);
    if (k.marked(MARK_BLADE)) return DrawBladeWyrm(k, headX, headY, headR);
    headX = k.cx, headY = k.base - H * 0.8f, headR = H * 0.1f;
    // Each dragon its own wings (folded low, spread wide, raised high over
    // it, or none), its own neck (short or long) and horns.
    const int wings = int((k.trait >> 3) % 4);
    const float neck = (k.trait >> 5) & 1u ? 0.92f : 0.78f;
    static const float kSpan[4] = {0.48f, 0.66f, 0.42f, 0.f}, kLift[4] = {0.1f, -0.15f, 0.6f, 0.f};
    if (kSpan[wings] > 0)
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.12f, k.base - H * 0.6f, H * kSpan[wings], float(side), Lighten(k.pal.body, -0.2f), true,
                 kLift[wings]);
    // Tail curling around the feet.
    float px = k.cx, py = k.base - H * 0.2f;
    for (int i = 1; i <= 10; ++i) {
        float t = float(i) / 10;
        float nx = k.cx + std::sin(t * 3.5f) * H * 0.3f, ny = k.base - H * 0.2f + t * H * 0.15f;
        Limb(k.L, px, py, nx, ny, H * 0.07f * (1 - t * 0.8f) + 1, H * 0.07f * (1 - t * 0.8f), k.pal.body);
        px = nx;
        py = ny;
    }
    Ball(k.L, k.cx, k.base - H * 0.35f, H * 0.2f, H * 0.22f, k.pal.body);
    Ball(k.L, k.cx, k.base - H * 0.3f, H * 0.11f, H * 0.17f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // belly scales
        k.L.Line(k.cx - H * 0.08f, k.base - H * (0.18f + i * 0.07f), k.cx + H * 0.08f, k.base - H * (0.18f + i * 0.07f),
                 H * 0.008f, Lighten(k.pal.belly, -0.35f), 0.7f);
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * H * 0.16f, k.base - H * 0.22f, k.cx + side * H * 0.2f, k.base - H * 0.02f, H * 0.07f,
             H * 0.05f, Lighten(k.pal.body, -0.15f));
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, k.cx + side * H * 0.2f, k.base - H * 0.03f, k.cx + side * H * 0.2f + c * H * 0.03f, k.base,
                 H * 0.015f, H * 0.005f, Rgb{0.95f, 0.92f, 0.85f});
    }
    // Neck and head.
    float hx = k.cx, hy = k.base - H * neck;
    Limb(k.L, k.cx, k.base - H * 0.5f, hx, hy + H * 0.05f, H * 0.09f, H * 0.07f, k.pal.body);
    for (int i = 0; i < 5; ++i)  // spines down the neck
        Shape(k.L, {hx - H * 0.02f, hy + H * (0.05f + i * 0.05f), hx + H * 0.02f, hy + H * (0.05f + i * 0.05f), hx,
                    hy + H * (0.0f + i * 0.05f)},
              k.pal.horn);
    WyrmHead(k.L, k.pal, hx, hy, H, 0.14f + 0.05f * float((k.trait >> 6) % 3),
             (k.trait >> 8) & 1u ? 1 : 2 - (k.tier >= 3 ? 2 : 0));
}

// A fleeing mushroom's legs in a running stride under its lifted stalk: the
// front leg reaching forward, bent at the knee, the back one kicked out
// behind, each ending in a round foot.
void RunningLegs(Ctx& k, float stalkW, Rgb stalk) {
    const float H = k.H, hip = k.base - H * 0.18f, r = stalkW * 0.24f;
    const Rgb leg = Lighten(stalk, -0.12f);
    // (knee, foot) of the front and the back leg, across from the centre and up from the ground.
    const float legs[2][4] = {{stalkW * 1.0f, H * 0.1f, stalkW * 1.25f, 0.0f}, {-stalkW * 0.9f, H * 0.07f, -stalkW * 1.9f, H * 0.07f}};
    for (const auto& g : legs) {
        const float hx = k.cx + (g[0] > 0 ? 0.3f : -0.3f) * stalkW;
        Limb(k.L, hx, hip, k.cx + g[0], k.base - g[1], r, r * 0.85f, leg);
        Limb(k.L, k.cx + g[0], k.base - g[1], k.cx + g[2], k.base - g[3] - r * 0.5f, r * 0.85f, r * 0.7f, leg);
        Ball(k.L, k.cx + g[2] + (g[0] > 0 ? r * 0.4f : -r * 0.4f), k.base - g[3] - r * 0.55f, r * 1.1f, r * 0.6f,
             Lighten(stalk, -0.25f));
    }
}

void DrawMushroom(Ctx& k) {
    float H = k.H;
    float capW = H * float(k.rng.Range(0.36, 0.46)), capH = H * float(k.rng.Range(0.22, 0.3));
    // Each its own cap: a dome, a tall narrow bell, or flat and broad.
    const int cap0 = int((k.trait >> 3) % 3);
    if (cap0 == 1) capW *= 0.7f, capH *= 1.7f;
    if (cap0 == 2) capW *= 1.3f, capH *= 0.55f;
    float stalkW = capW * 0.4f;
    Rgb stalk = Mix(Hsl(40, 0.3f, 0.8f), k.pal.belly, 0.3f);
    float capY = k.base - H * 0.62f;
    const bool flees = k.marked(MARK_FLEE);
    if (flees)
        RunningLegs(k, stalkW, stalk);
    const float foot = flees ? k.base - H * 0.16f : k.base;  // a fleeing one's stalk lifted on its legs
    Shape(k.L, {k.cx - stalkW, foot, k.cx + stalkW, foot, k.cx + stalkW * 0.7f, capY, k.cx - stalkW * 0.7f, capY}, stalk);
    if (flees) {  // arms at the stalk's sides swinging as it runs, one forward and up, one back and down
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * stalkW * 0.75f, k.base - H * 0.36f, k.cx + side * stalkW * 1.7f,
                 k.base - H * (side > 0 ? 0.44f : 0.26f), stalkW * 0.22f, stalkW * 0.17f, stalk);
    } else {
        const float armTo = (k.trait >> 5) & 1u ? -H * 0.5f : -H * 0.2f;  // stubby arms down or waving up
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * stalkW * 0.8f, k.base - H * 0.32f, k.cx + side * stalkW * 2.0f, k.base + armTo,
                 stalkW * 0.25f, stalkW * 0.18f, stalk);
    }
    std::vector<float> cap;
    for (int i = 0; i <= 40; ++i) {
        float t = float(i) / 40, a = kPi * t;
        cap.push_back(k.cx - std::cos(a) * capW);
        cap.push_back(capY + capH * 0.25f - std::sin(a) * capH * 1.3f);
    }
    Shape(k.L, cap, k.pal.body);
    Ball(k.L, k.cx - capW * 0.2f, capY - capH * 0.5f, capW * 0.6f, capH * 0.6f, k.pal.body, 0.5f);
    for (int i = 0; i < 6; ++i) {  // spots
        float a = float(k.rng.Range(0.25, 0.9)) * kPi, d = float(k.rng.Range(0.35, 0.85));
        k.L.Ellipse(k.cx - std::cos(a) * capW * d, capY - std::sin(a) * capH * 1.1f * d, capW * 0.09f, capW * 0.07f,
                    Lighten(k.pal.belly, 0.4f), 0.95f);
    }
    float ey = k.base - H * 0.42f;
    Eyes(k.L, k.cx, ey, stalkW * 0.9f, stalkW * 0.22f, 2, k.pal.eye, k.tier >= 2 ? 2 : 0);
    k.L.Ellipse(k.cx, ey + stalkW * 0.5f, stalkW * 0.25f, stalkW * 0.12f, Rgb{0.15f, 0.05f, 0.05f}, 1);
    NoteFeature(k.L, k.cx, ey + stalkW * 0.5f, stalkW * 0.25f, stalkW * 0.12f);  // (its mouth)
}

void DrawFlower(Ctx& k) {
    float H = k.H;
    float hy = k.base - H * 0.62f, hr = H * float(k.rng.Range(0.14, 0.18));
    Rgb stem = Hsl(110, 0.45f, 0.32f);
    for (int side = -1; side <= 1; side += 2) {  // leaves and vines
        Shape(k.L, {k.cx, k.base - H * 0.15f, k.cx + side * H * 0.35f, k.base - H * 0.3f, k.cx + side * H * 0.12f,
                    k.base - H * 0.05f},
              stem);
        Limb(k.L, k.cx, k.base - H * 0.4f, k.cx + side * H * 0.3f, k.base - H * 0.55f, H * 0.02f, H * 0.01f, stem);
    }
    Limb(k.L, k.cx, k.base, k.cx, hy, H * 0.05f, H * 0.04f, stem);
    int petals = 5 + k.rng.Int(4);
    for (int i = 0; i < petals; ++i) {
        float a = i * 2 * kPi / petals;
        Ball(k.L, k.cx + std::cos(a) * hr * 1.25f, hy + std::sin(a) * hr * 1.25f, hr * 0.7f, hr * 0.7f, k.pal.body);
    }
    Ball(k.L, k.cx, hy, hr, hr, k.pal.belly);
    k.L.Ellipse(k.cx, hy + hr * 0.15f, hr * 0.65f, hr * 0.45f, Rgb{0.2f, 0.02f, 0.05f}, 1);  // the maw
    NoteFeature(k.L, k.cx, hy + hr * 0.15f, hr * 0.65f, hr * 0.45f);
    for (int i = 0; i < 6; ++i) {
        float x = k.cx - hr * 0.5f + i * hr * 0.2f;
        k.L.FillPolygon({x - hr * 0.07f, hy - hr * 0.2f, x + hr * 0.07f, hy - hr * 0.2f, x, hy + hr * 0.05f}, Rgb{0.96f, 0.94f, 0.88f}, 1);
    }
    Eyes(k.L, k.cx, hy - hr * 0.55f, hr * 0.7f, hr * 0.14f, 2, k.pal.eye, 2);
}

void DrawCrystal(Ctx& k) {
    float H = k.H;
    int shards = 5 + k.rng.Int(3);
    Rgb glass = Lighten(k.pal.body, 0.15f);
    // Each its own growth: a fan of shards or one great spire among small
    // ones; a core is a cut stone hovering over a low shard between two tall
    // ones leaning away.
    const int growth = k.marked(MARK_CORE) ? 2 : int((k.trait >> 3) % 2);
    if (growth == 2) {
        const float cy = k.base - H * 0.55f, r = H * 0.26f;
        Shape(k.L, {k.cx, cy - r * 1.5f, k.cx + r, cy - r * 0.3f, k.cx + r * 0.6f, cy + r * 0.6f, k.cx, cy + r,
                    k.cx - r * 0.6f, cy + r * 0.6f, k.cx - r, cy - r * 0.3f},
              glass, 0.92f);
        Shape(k.L, {k.cx, cy - r * 1.5f, k.cx + r, cy - r * 0.3f, k.cx, cy - r * 0.1f}, Lighten(glass, 0.15f), 0.9f);
        shards = 3;
    }
    for (int i = 0; i < shards; ++i) {
        float t = (i + 0.5f) / shards * 2 - 1;
        const float peak = growth == 1 ? (std::fabs(t) < 0.3f ? 1.15f : 0.45f) : growth == 2 ? (std::fabs(t) < 0.3f ? 0.3f : 1.05f) : 1.f;
        float x = k.cx + t * H * (growth == 2 ? 0.42f : 0.3f), len = H * (0.85f - std::fabs(t) * 0.45f) * float(k.rng.Range(0.8, 1.0)) * peak;
        float wdt = H * 0.07f, lean = t * H * 0.12f;
        Shape(k.L, {x - wdt, k.base, x + wdt, k.base, x + wdt * 0.8f + lean, k.base - len * 0.85f, x + lean, k.base - len,
                    x - wdt * 0.8f + lean, k.base - len * 0.85f},
              i % 2 ? glass : Lighten(glass, -0.15f), 0.92f);
        k.L.Line(x + lean * 0.5f - wdt * 0.3f, k.base - len * 0.2f, x + lean * 0.9f - wdt * 0.2f, k.base - len * 0.8f,
                 wdt * 0.25f, Rgb{1, 1, 1}, 0.45f);
    }
    const float ey = growth == 2 ? k.base - H * 0.55f : k.base - H * 0.4f;
    Ball(k.L, k.cx, ey, H * 0.12f, H * 0.12f, k.stone());  // a glowing stone, its eye in it
    Eyes(k.L, k.cx, ey, 0, H * 0.06f, 1, k.pal.eye, 1);
}

void DrawOrb(Ctx& k) {
    float H = k.H;
    float r = H * float(k.rng.Range(0.25, 0.32)), cy = k.base - H * 0.5f;
    // Each its own: tendrils trailing below, bat wings, or spines all round.
    const int kind = int((k.trait >> 3) % 3);
    if (kind == 1)
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * r * 0.6f, cy - r * 0.2f, r * 1.3f, float(side), Lighten(k.pal.body, -0.2f), true, 0.3f);
    const int spines = kind == 2 ? 12 : 6;
    for (int i = 0; i < spines; ++i) {  // trailing tendrils, or spines
        float a = kind == 2 ? 2 * kPi * i / 12.f : kPi * (0.15f + 0.7f * i / 5.f);
        Limb(k.L, k.cx + std::cos(a) * r * 0.8f, cy + std::sin(a) * r * 0.8f, k.cx + std::cos(a) * r * 1.5f,
             cy + std::sin(a) * r * (kind == 2 ? 1.5f : 1.7f), r * 0.12f, r * 0.03f, Lighten(k.pal.body, -0.2f));
    }
    Ball(k.L, k.cx, cy, r, r, k.pal.body);
    // Its great eye glancing aside, its iris well right of the orb's middle
    // (where the plates of the row behind part over the middle front slot).
    const float ix = k.cx + r * 0.4f;
    Ball(k.L, k.cx + r * 0.2f, cy, r * 0.62f, r * 0.62f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(k.L, ix, cy, r * 0.35f, r * 0.35f, k.pal.eye);
    NoteFeature(k.L, ix, cy, r * 0.35f, r * 0.35f);
    k.L.Ellipse(ix, cy, r * 0.1f, r * 0.28f, Rgb{0.02f, 0.01f, 0.02f}, 1);
    k.L.Ellipse(ix - r * 0.2f, cy - r * 0.25f, r * 0.1f, r * 0.1f, Rgb{1, 1, 1}, 0.9f);
    k.L.Line(k.cx - r * 0.75f, cy - r * 0.5f, k.cx + r * 0.75f, cy - r * 0.5f, r * 0.12f, Lighten(k.pal.body, -0.3f), 0.9f);
}

// Whether the plan is a body its whole name gives, drawn as that whatever
// person the name also names (a doll rebuilt, a weasel of sickles, the
// corridor's lords ...).
bool GivesWholeBody(Plan plan) {
    switch (plan) {
    case CORRIDOR_LEGS: case CORRIDOR_TOTEM: case CORRIDOR_HEAD: case DAWN_SHADOW: case RED_TUSKS: case FOREST_STAG:
    case TREE_MOTHER: case POISON_BUG_MAN: case NUMB_BUG_MAN: case DEEP_GRUDGE: case FIRE_FLOWER: case MIST_FLOWER:
    case MUSHROOM_TROOP: case ROOT_EATER: case DREAM_MUSHROOM: case REBUILT_DOLL: case STONE_HOUND: case SICKLE_WEASEL:
    case SMASHING_ARMS: case ABYSS_DRAGON: case IRON_RAMPART: case RUST_BEETLE: case WOOD_SHIELD: case ONI_STUMP:
    case HONEY_ANT: case BURL_TRUNK: case PRAYER_TOWER: case DEMON_STONE: case FROZEN_GHOST: case HORN_TREE:
    case NECTAR_GRUB: case MYCELIUM: case CRYSTAL_GATE: case STAG_BEETLE: case MOON_OWL: case WRITHING_CHAOS:
    case ICE_PRISON_ONI: case GALE_WEASEL:
        return true;
    default: return false;
    }
}

// Ornaments every plan may carry: small wings of a flyer, a halo of a
// divine one, a gem crown of a boss.
void Extras(Ctx& k, Plan plan, float headX, float headY, float headR) {
    NoteEyeSpots(k.L, k.pal.eye);
    if (k.head) k.head[0] = headX, k.head[1] = headY, k.head[2] = headR;
    if (k.has(DIVINE) && plan != ANGEL && plan != TWINS)  // (the twins are of the underworld)
        for (int i = 0; i < 40; ++i) {
            float a0 = i * 2 * kPi / 40, a1 = (i + 1) * 2 * kPi / 40;
            k.L.Line(headX + std::cos(a0) * headR * 1.2f, headY - headR * 1.5f + std::sin(a0) * headR * 0.3f,
                     headX + std::cos(a1) * headR * 1.2f, headY - headR * 1.5f + std::sin(a1) * headR * 0.3f,
                     std::max(1.5f, headR * 0.12f), kGold, 1);
        }
    if (k.boss && plan != HEAD && plan != KALEIDOSCOPE) {  // crown (a head wears its crest, the guardian its shards)
        float y = headY - headR * 1.05f, w = headR * 0.9f;
        std::vector<float> p = {headX - w, y};
        for (int i = 0; i <= 4; ++i) {
            float x = headX - w + i * w / 2;
            p.insert(p.end(), {x, y - headR * (i % 2 ? 0.35f : 0.75f)});
        }
        p.insert(p.end(), {headX + w, y, headX + w, y + headR * 0.25f, headX - w, y + headR * 0.25f});
        Shape(k.L, p, kGold);
        Ball(k.L, headX, y - headR * 0.05f, headR * 0.14f, headR * 0.14f, k.pal.eye);
    }
}

}  // namespace

void DrawCreature(Ctx& k, Plan plan) {
    float headX = k.cx, headY, headR;
    if (k.person != PERSON_NONE && !GivesWholeBody(plan)) {  // a person the name tells apart from the others of its plan
        DrawPerson(k, headX, headY, headR);
        Extras(k, plan, headX, headY, headR);
        return;
    }
    switch (plan) {
    case SLIME:
        if (k.has(OTHER) && k.rng.Unit() < 0.5 && !k.marked(MARK_MAW)) DrawOrb(k);
        else DrawSlime(k);
        headY = k.base - k.H * 0.72f; headR = k.H * 0.2f; break;
    case BEAST_PLAN:
        if (k.has(FLYER))
            for (int side = -1; side <= 1; side += 2)
                Wing(k.L, k.cx + side * k.H * 0.2f, k.base - k.H * 0.55f, k.H * 0.35f, float(side), k.pal.accent, false, 0.2f);
        DrawBeast(k, headX, headY, headR);
        break;
    case BIRD:
    case FOWL: DrawBird(k, plan == FOWL); headY = k.base - k.H * 0.68f; headR = k.H * 0.1f; break;
    case BUG: DrawBug(k); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case TREANT: {
        int v = k.rng.Int(3);
        if (v == 0) DrawTreant(k);
        else if (v == 1) DrawMushroom(k);
        else DrawFlower(k);
        headY = k.base - k.H * 0.85f;
        headR = k.H * 0.18f;
        break;
    }
    case WRAITH: DrawWraith(k); headY = k.base - k.H * 0.75f; headR = k.H * 0.2f; break;
    case GRUDGE: case DEAD: case HOLY: case MIST: case MONK: DrawSpirit(k, plan, headY, headR); break;
    case WYRM: DrawWyrm(k, headX, headY, headR); break;
    case GOLEM:  // a golem of stone or metal (a crystal is a figure of its own)
        k.rng.Next();  // a roll spent before the golem's own
        DrawGolem(k);
        headY = k.base - k.H * 0.8f; headR = k.H * 0.1f; break;
    case SQUID: DrawSquid(k); headY = k.base - k.H * 0.85f; headR = k.H * 0.2f; break;
    case ANGEL: DrawAngel(k); headY = k.base - k.H * 0.78f; headR = k.H * 0.075f; break;
    case BRUTE:
        if (k.marked(MARK_WINGS))  // an oni's bat wings, a berserker's feathered ones; black ones when the name says so
            for (int side = -1; side <= 1; side += 2)
                Wing(k.L, k.cx + side * k.H * 0.1f, k.base - k.H * 0.64f, k.H * 0.45f, float(side),
                     k.marked(MARK_SOOT) ? Rgb{0.16f, 0.14f, 0.2f} : k.pal.accent, k.marked(MARK_ONI), 0.2f);
        DrawFighterWith(k, true, NamedWeapon(k), false); headY = k.base - k.H * 0.79f; headR = k.H * 0.1f; break;
    case MOUSE: DrawMouse(k, headX, headY, headR); break;
    case WOLF: DrawWolf(k, headX, headY, headR); break;
    case CAT: DrawWolf(k, headX, headY, headR, 4); break;
    case LEOPARD: DrawWolf(k, headX, headY, headR, 5); break;
    case BEETLE: DrawInsect(k, false, 3); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case CENTIPEDE: DrawCentipede(k); headY = k.base - k.H * 0.7f; headR = k.H * 0.07f; break;
    case OWL: DrawOwl(k); headY = k.base - k.H * 0.66f; headR = k.H * 0.17f; break;
    case SHIELD_ONI: {  // an oni behind a great shield
        DrawFighterWith(k, true, 4, false);
        Ctx held = k;
        held.H = k.H * 0.62f;
        held.cx = k.cx - k.H * 0.1f;
        held.base = k.base - k.H * 0.02f;
        float sx, sy, sr;
        DrawThing(held, SHIELD, sx, sy, sr);
        headY = k.base - k.H * 0.79f;
        headR = k.H * 0.1f;
        break;
    }
    case FOX: DrawWolf(k, headX, headY, headR, 1); break;
    case HOUND: DrawWolf(k, headX, headY, headR, 2); break;
    case WEASEL: DrawWolf(k, headX, headY, headR, 3); break;
    case BEE: DrawInsect(k, true, 1); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case DRAGONFLY: DrawInsect(k, true, 2); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case SCORPION: case COCOON: case BUBBLES: case SEED: case WINGED_SEED: case WATER_WEED: case CONCH:
    case JESTER: case ROBOT: case DRONE: case WING: case GUARDIAN:
        DrawForm(k, plan, headX, headY, headR);
        break;
    case TURTLE: DrawTurtle(k, headX, headY, headR); break;
    case CRAB: DrawCrab(k, headY, headR); break;
    case WITCH: DrawWitch(k, headY, headR); break;
    case HERB: DrawHerb(k, headY, headR); break;
    case SPROUT: DrawSprout(k, headY, headR); break;
    case MASK: DrawMask(k, headY, headR); break;
    case CHEST: DrawChest(k, headY, headR); break;
    case BELL: DrawBell(k, headY, headR); break;
    case MIRROR: DrawMirror(k, headY, headR); break;
    case FROG: DrawFrog(k, headY, headR); break;
    case LIZARD: DrawLizard(k, headX, headY, headR); break;
    case CLAM: DrawClam(k, headY, headR); break;
    case SNAKE: DrawSnake(k, headX, headY, headR); break;
    case HEAD: DrawHead(k, headX, headY, headR); break;
    case FLOWER: DrawFlower(k); headY = k.base - k.H * 0.62f; headR = k.H * 0.16f; break;
    case MUSHROOM: DrawMushroom(k); headY = k.base - k.H * 0.8f; headR = k.H * 0.2f; break;
    case TRUNK:
        DrawTreant(k);
        headY = k.base - k.H * 0.85f;
        headR = k.H * 0.18f;
        break;
    case TREE_MAN: case SAPLING: case SAPLING_KEEPER: case GREAT_TREE: case STAR_TREE: case WEEPING_TREE: case STONE_TREE:
    case ROOT_DEMON: case ROOT_LUMP: case LEAF_SENTRY: case ONI_ROCK: case ONI_TREE_CHILD: case BOUGH_SAGE:
    case TWO_LEAF_TREE: case THREE_LEAF_TREE: case OLD_MAPLE: case GHOST_TREE:
    case TREE_SPIRIT: case ROTTEN_LOG_ONI: case TREE_ONI_KING: case BLESSED_TREE:
    case TREE_MOTHER: case ONI_STUMP: case BURL_TRUNK: case HORN_TREE:
        DrawTree(k, plan, headX, headY, headR);
        break;
    case EYE: DrawOrb(k); headY = k.base - k.H * 0.72f; headR = k.H * 0.2f; break;
    case FISH: DrawFish(k, headY, headR); break;
    case OCTOPUS: DrawOctopus(k); headY = k.base - k.H * 0.85f; headR = k.H * 0.2f; break;
    case SPIDER: DrawSpider(k); headY = k.base - k.H * 0.45f; headR = k.H * 0.1f; break;
    case KALEIDOSCOPE: DrawKaleidoscopeOnCluster(k, headY, headR); break;
    case ICICLE: case FLOAT_CRYSTAL: case CRYSTAL_PIECE: case SACRED_MIRROR: case FIN_GOD: case PULSING_CRYSTAL:
    case LONE_SHADOW: case CRYSTAL_GATE:
        DrawGlass(k, plan, headX, headY, headR);
        break;
    case FROST_SHADOW: case WHITE_SHADOW: case HOLLOW_SHADOW: case WAILER: case TIME_KEEPER:
    case TREETOP_GHOST: case SWOLLEN_GRUDGE: case HOLLOW_EYED: case SHADOW_EATER: case BINDING_QUEEN: case CHAPEL_GHOST:
    case FALLEN_SOLDIER: case GRAVE_GHOST: case BELFRY_PHANTOM: case DAWN_SHADOW: case DEEP_GRUDGE: case FROZEN_GHOST:
        DrawShade(k, plan, headX, headY, headR);
        break;
    case SHADOW_ONI: case DARK_ONI: DrawDarkOniOf(k, plan, headY, headR); break;
    case FAIRY: DrawFairy(k, headY, headR); break;
    case REARING_DRAGON: case LYING_DRAGON: case FANG_DRAGON: case WIND_DRAGON: case LEY_DRAGON: case FIRE_DRAGON:
    case RING_DRAGON: case WALKING_DRAGON: case GATE_DRAGON: case SWAMP_DRAGON: case YOUNG_DRAGON: case SKY_DRAGON:
    case WYVERN: case RUINED_DRAGON: case PILLAR_SERPENT: case WATER_SNAKE: case CLOUD_SERPENT:
    case COBRA: case ICICLE_SNAKE: case PEAK_KING: case WORLD_ASPECT: case ABYSS_DRAGON:
        DrawDragon(k, plan, headX, headY, headR);
        break;
    case WILD_KING: case WILD_KING_RISEN: case WILD_ATTENDANT: case WILD_GOLDEN_MANE: case WILD_IVY: case WILD_BOAR:
    case WILD_FROST: case WILD_FLAME_LION: case WILD_DAWN_LION: case WILD_DIAMOND_ONI: case WILD_FANG_STALKER:
    case WILD_FANG_BARING: case WILD_MARSH: case WILD_TWO_HEADS: case WILD_GEARS: case WILD_STARS: case WILD_BONES:
    case WOLF_FROST: case WOLF_SKY: case WOLF_RIVER: case WOLF_WISP: case WOLF_SHADOW: case WILD_STAR_EATER:
        DrawWild(k, plan, headX, headY, headR);
        break;
    case DRAGON_FISH: case MACHINE_FISH: case ICE_FISH: case FLYING_FISH: case CRYSTAL_FISH: case FISH_KING:
    case STEEL_TURTLE: case ROCK_TURTLE: case CROCODILE: case REARING_LIZARD: case LEAPING_FROG: case HERMIT_CRAB:
    case CRYSTAL_CRAB: case OBSIDIAN_CRAB: case JELLYFISH: case SCALLOP:
        DrawDeep(k, plan, headX, headY, headR);
        break;
    case MOSS_STATUE: case CRIMSON_IDOL: case IRON_ONI_IDOL: case LIGHT_STATUE: case BALANCE_STATUE: case INNER_ONI_GOD:
    case GOLDEN_GUARDIAN: case EARTH_COLOSSUS: case NINE_CUBE: case WANDERING_IRON:
    case HEAVEN_BELL: case ICE_CHUNK: case DRAGON_STATUE: case STATUE_WING: case ROCK_ONI:
    case STONE_HOUND: case PRAYER_TOWER: case DEMON_STONE:
        DrawStatueOf(k, plan, headX, headY, headR);
        break;
    case SWELLING_SEED: case LUCKY_CHARM: case INFINITE_EYE: case GUARD_LAMP: case STARDUST: case JESTER_MASK:
    case HOLLOW_MASK: case PLATINUM_ABERRATION: case EYE_MOTH: case GLOW_MOTH: case GHOST_MOTH: case STALK_EYE:
    case CUT_JEWEL: case ONI_FIRE: case SNOW_FIRE: case CRIMSON_ABERRATION: case BLUE_BLACK_ABERRATION: case PAPER_LANTERN:
    case FLUFF_BIRD: case JUDGMENT_GOD: case VOID_ANGEL: case IRON_BIRD: case STAR_READER:
    case DAWN_BIRD: case OMEN_BIRD: case WRITHING_CHAOS:
        DrawSmall(k, plan, headX, headY, headR);
        break;
    case CRYSTAL: DrawCrystal(k); headY = k.base - k.H * 0.4f; headR = k.H * 0.12f; break;
    case MOTH:  // a moth or a butterfly; winged ants
        if (k.marked(MARK_ANT)) {
            DrawAnts(k, headX, headY, headR);
            break;
        }
        if (k.marked(MARK_BUTTERFLY)) {
            DrawMoth(k, MOTH, headX, headY, headR);
            break;
        }
        DrawInsect(k, true, 4); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case LANTERN: case SWORD: case STAFF: case SHIELD: case RING: case WINDMILL: case ALTAR: case ARK:
    case KITE: case BLOCK: case STATUE: case ARCHER: case HEADLESS: case STUMP: case MACHINE: case WISP: case ONI_GOD:
    case BOOK: case TWINS: case TWO_HEADED: case OVERLORD: case PRINCESS: case MANY_ARMS: case CASTER: case VINE:
    case IRON_RAMPART: case WOOD_SHIELD: case CORRIDOR_LEGS: case CORRIDOR_TOTEM: case CORRIDOR_HEAD:
        DrawThing(k, plan, headX, headY, headR);
        break;
    case FOREST_STAG: case MOON_OWL: case SICKLE_WEASEL: case GALE_WEASEL: DrawBeastOf(k, plan, headX, headY, headR); break;
    case POISON_BUG_MAN: case NUMB_BUG_MAN: case ROOT_EATER: case STAG_BEETLE: case RUST_BEETLE: case HONEY_ANT: case NECTAR_GRUB:
        DrawInsectOf(k, plan, headX, headY, headR);
        break;
    case FIRE_FLOWER: case MIST_FLOWER: case MUSHROOM_TROOP: case DREAM_MUSHROOM: case MYCELIUM:
        DrawPlant(k, plan, headX, headY, headR);
        break;
    case RED_TUSKS: case SMASHING_ARMS: case ICE_PRISON_ONI: DrawOniOf(k, plan, headX, headY, headR); break;
    case REBUILT_DOLL: DrawRebuiltDoll(k, headX, headY, headR); break;
    case HEAVEN_DEMON: case GLUTTON: case CLOCK_IDOL: case SUN_STATUE: case MOON_STATUE: case FIGURINE: case CANOPY_STATUE: case MIRROR_STATUE:
    case EARTH_DRAGON: case SEA_DRAGON: case THRONE_DRAGON: case EAGLE: case SWALLOW: case FAN_BIRD: case PHOENIX:
    case FLEEING_DISC: case MIRAGE_BEAST: case THUNDER_BEAST: case IVY_BEAST: case HYMN_BEAST: case NAUTILUS:
    case GHOST_VINE: case SPIRIT_LAMENT: case SPIRIT_DARK: case SPIRIT_WANDER: case SPIRIT_FLAME:
        DrawKin(k, plan, headX, headY, headR);
        break;
    default: DrawFighterWith(k, false, NamedWeapon(k), false); headY = k.base - k.H * 0.78f; headR = k.H * 0.085f; break;
    }
    Extras(k, plan, headX, headY, headR);
}

}  // namespace creatures
}  // namespace contentgen
