// The enemy creatures' body plans: each draws a creature of its kind into
// the layer, shaped by the enemy's races, tier and a seeded roll.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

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
    if (maw) {  // a maw from side to side down its middle, fangs all round, one eye above it
        const float my = k.base - H * 0.42f, mw = W * 0.82f, mh = H * 0.2f;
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
    if (k.tier >= 2) Horns(k.L, k.cx, k.base - H * 0.85f, W * 0.3f, H * 0.3f, W * 0.06f, k.pal.horn, 1);
}

// A deer seen from the side, facing left: a slender body high on long thin
// legs, a neck held up, a small head under great branching antlers (lit by
// the thunder it is named for); hy and hr give the head.
void DrawDeer(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, bx = k.cx + H * 0.08f, by = k.base - H * 0.5f, bw = H * 0.26f, bh = H * 0.1f;
    const Rgb dark = Lighten(k.pal.body, -0.2f), hoof = Lighten(k.pal.body, -0.55f);
    for (int i = 0; i < 2; ++i) {  // far legs, one stepping forward
        const float lx = bx + (i ? bw * 0.7f : -bw * 0.6f) + H * 0.03f;
        Limb(k.L, lx, by, lx + H * (i ? 0.03f : -0.06f), by + H * 0.25f, H * 0.026f, H * 0.016f, Lighten(dark, -0.1f));
        Limb(k.L, lx + H * (i ? 0.03f : -0.06f), by + H * 0.25f, lx + H * (i ? 0.02f : -0.1f), k.base, H * 0.016f, H * 0.012f,
             Lighten(dark, -0.1f));
    }
    Limb(k.L, bx + bw * 0.9f, by - bh * 0.3f, bx + bw * 1.12f, by - bh * 0.9f, H * 0.03f, H * 0.02f, k.pal.belly);  // a short tail
    Ball(k.L, bx, by, bw, bh, k.pal.body);
    Ball(k.L, bx - bw * 0.1f, by + bh * 0.4f, bw * 0.7f, bh * 0.45f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // pale spots along its back
        k.L.Ellipse(bx + bw * (-0.5f + 0.3f * i), by - bh * 0.45f, H * 0.014f, H * 0.011f, Lighten(k.pal.belly, 0.2f), 0.9f);
    for (int i = 0; i < 2; ++i) {  // near legs, thin, with hooves
        const float lx = bx + (i ? bw * 0.65f : -bw * 0.65f), kx = lx + H * (i ? -0.02f : 0.01f);
        Limb(k.L, lx, by + bh * 0.3f, kx, by + H * 0.27f, H * 0.03f, H * 0.018f, dark);
        Limb(k.L, kx, by + H * 0.27f, kx + H * 0.005f, k.base - H * 0.02f, H * 0.017f, H * 0.013f, dark);
        Ball(k.L, kx, k.base - H * 0.015f, H * 0.02f, H * 0.016f, hoof);
    }
    // The neck held high, the head turned to the viewer's left.
    hr = H * 0.065f;
    hx = bx - bw * 0.95f;
    hy = by - H * 0.27f;
    Limb(k.L, bx - bw * 0.6f, by - bh * 0.2f, hx + hr * 0.3f, hy + hr * 0.3f, H * 0.06f, H * 0.04f, k.pal.body);
    const Rgb antler = k.marked(MARK_THUNDER) ? Hsl(52, 0.85f, 0.68f) : Hsl(38, 0.3f, 0.75f);
    for (int e = 0; e < 2; ++e) {  // two antlers, each a beam with tines
        const float ax = hx + hr * (0.1f + 0.5f * e), ay = hy - hr * 0.6f, lean = e ? 1.f : -0.6f;
        float px = ax, py = ay;
        for (int i = 1; i <= 4; ++i) {
            const float nx = ax + lean * H * 0.05f * float(i) + H * 0.03f * float(i), ny = ay - H * 0.075f * float(i);
            Limb(k.L, px, py, nx, ny, H * (0.018f - 0.003f * float(i)), H * (0.015f - 0.003f * float(i)), antler);
            Limb(k.L, nx, ny, nx - H * (0.05f - 0.008f * float(i)), ny - H * 0.05f, H * 0.01f, H * 0.004f, antler);
            px = nx, py = ny;
        }
    }
    Shape(k.L, {hx + hr * 0.5f, hy - hr * 0.4f, hx + hr * 1.5f, hy - hr * 1.2f, hx + hr * 0.9f, hy - hr * 0.1f}, dark);  // an ear
    Ball(k.L, hx, hy, hr * 1.05f, hr * 0.85f, k.pal.body);
    Shape(k.L, {hx - hr * 0.4f, hy - hr * 0.4f, hx - hr * 1.8f, hy + hr * 0.4f, hx - hr * 1.7f, hy + hr * 0.8f, hx - hr * 0.2f,
                hy + hr * 0.8f},
          k.pal.body);  // the long muzzle
    k.L.Ellipse(hx - hr * 1.7f, hy + hr * 0.5f, hr * 0.16f, hr * 0.14f, kInk, 1);
    Eyes(k.L, hx - hr * 0.2f, hy - hr * 0.1f, 0, hr * 0.22f, 1, k.pal.eye, 1);
    if (k.marked(MARK_THUNDER))  // sparks between the tines
        for (int i = 0; i < 3; ++i)
            k.L.Line(hx + H * (0.02f + 0.08f * i), hy - H * (0.2f + 0.04f * i), hx + H * (0.06f + 0.08f * i), hy - H * (0.25f + 0.03f * i),
                     std::max(1.0f, H * 0.008f), Hsl(55, 1.0f, 0.8f), 0.9f);
}

// A king of beasts sits upright on its haunches, seen from the front: a deep
// chest, straight forelegs, broad haunches and a great maned head held high.
void DrawSeatedBeast(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb dark = Lighten(k.pal.body, -0.15f);
    // Its tail curled round on the ground to one side.
    Chain(k.L, {cx + H * 0.2f, k.base - H * 0.05f, H * 0.04f, cx + H * 0.38f, k.base - H * 0.04f, H * 0.035f, cx + H * 0.44f,
                k.base - H * 0.16f, H * 0.03f, cx + H * 0.38f, k.base - H * 0.24f, H * 0.045f},
          k.pal.body);
    for (int side = -1; side <= 1; side += 2) {  // the haunches and the hind paws before them
        Ball(k.L, cx + side * H * 0.2f, k.base - H * 0.16f, H * 0.15f, H * 0.16f, dark);
        Ball(k.L, cx + side * H * 0.27f, k.base - H * 0.02f, H * 0.08f, H * 0.035f, Lighten(dark, -0.1f));
    }
    Ball(k.L, cx, k.base - H * 0.38f, H * 0.17f, H * 0.27f, k.pal.body);  // the chest, upright
    Ball(k.L, cx, k.base - H * 0.36f, H * 0.09f, H * 0.19f, k.pal.belly);
    for (int side = -1; side <= 1; side += 2) {  // straight forelegs
        Limb(k.L, cx + side * H * 0.09f, k.base - H * 0.4f, cx + side * H * 0.085f, k.base - H * 0.03f, H * 0.045f, H * 0.038f, k.pal.body);
        Ball(k.L, cx + side * H * 0.085f, k.base - H * 0.025f, H * 0.052f, H * 0.03f, Lighten(k.pal.body, -0.2f));
    }
    hr = H * 0.14f;
    hy = k.base - H * 0.72f;
    for (int i = 0; i < 18; ++i) {  // the mane all round the head
        const float a = 2 * kPi * float(i) / 18;
        Limb(k.L, cx, hy + hr * 0.2f, cx + std::cos(a) * hr * 1.6f, hy + hr * 0.2f + std::sin(a) * hr * 1.5f, hr * 0.35f, hr * 0.08f,
             Lighten(k.pal.accent, -0.2f));
    }
    for (int side = -1; side <= 1; side += 2)
        Ball(k.L, cx + side * hr * 0.75f, hy - hr * 0.75f, hr * 0.3f, hr * 0.3f, k.pal.body);
    Ball(k.L, cx, hy, hr, hr * 0.95f, k.pal.body);
    Ball(k.L, cx, hy + hr * 0.45f, hr * 0.55f, hr * 0.38f, k.pal.belly);
    k.L.Ellipse(cx, hy + hr * 0.28f, hr * 0.17f, hr * 0.11f, kInk, 1);
    k.L.Line(cx - hr * 0.25f, hy + hr * 0.62f, cx + hr * 0.25f, hy + hr * 0.62f, hr * 0.05f, kInk, 1);
    Eyes(k.L, cx, hy - hr * 0.15f, hr * 0.85f, hr * 0.17f, 2, k.pal.eye, 2);
}

void DrawBeast(Ctx& k, float& headX, float& headY, float& headR) {
    float H = k.H;
    // A deer, or a king of beasts seated; the rest stand square to the viewer.
    if (k.marked(MARK_DEER)) return DrawDeer(k, headX, headY, headR);
    if (k.marked(MARK_KING)) return DrawSeatedBeast(k, headY, headR);
    float bw = H * float(k.rng.Range(0.32, 0.42)), bh = H * float(k.rng.Range(0.26, 0.33));
    float by = k.base - H * 0.34f;
    // Each its own stance: standing, reared up on its haunches with its
    // forepaws raised, or crouched low and broad (one that devours crouches,
    // its great head thrust forward and its jaws agape).
    const bool maw = k.marked(MARK_MAW);
    const int stance = maw ? 2 : int((k.trait >> 3) % 3);
    if (stance == 2) bw *= 1.25f, bh *= 0.8f, by = k.base - H * 0.26f;
    // Hind quarters behind, then tail.
    float tailSide = k.rng.Unit() < 0.5 ? -1.f : 1.f;
    Limb(k.L, k.cx + tailSide * bw * 0.8f, by, k.cx + tailSide * bw * 1.5f, by - bh * 1.2f, bh * 0.14f, bh * 0.05f,
         k.pal.body);
    Ball(k.L, k.cx - bw * 0.7f, by + bh * 0.1f, bw * 0.55f, bh * 0.75f, Lighten(k.pal.body, -0.12f));
    Ball(k.L, k.cx + bw * 0.7f, by + bh * 0.1f, bw * 0.55f, bh * 0.75f, Lighten(k.pal.body, -0.12f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * bw * 0.85f, by + bh * 0.5f, k.cx + side * bw * 0.95f, k.base, bh * 0.22f, bh * 0.16f,
             Lighten(k.pal.body, -0.2f));
    Ball(k.L, k.cx, by, bw, bh, k.pal.body);
    Ball(k.L, k.cx, by + bh * 0.3f, bw * 0.55f, bh * 0.6f, k.pal.belly);
    // Front legs and paws.
    for (int side = -1; side <= 1; side += 2) {
        float lx = k.cx + side * bw * 0.42f;
        const float px = stance == 1 ? lx + side * bw * 0.75f : lx + side * bw * 0.05f;
        const float py = stance == 1 ? by - bh * 1.3f : k.base - bh * 0.08f;
        Limb(k.L, lx, by + bh * 0.3f * (stance == 1 ? -1.f : 1.f), px, py, bh * 0.2f, bh * 0.15f, k.pal.body);
        Ball(k.L, px, py, bh * 0.2f, bh * 0.12f, Lighten(k.pal.body, -0.25f));
    }
    // Head, or two heads side by side, the right one raised, when the name says so.
    const float hr0 = H * float(k.rng.Range(0.15, 0.2)) * (maw ? 1.45f : 1.f), hy0 = by - bh * (maw ? 0.55f : 0.95f);
    headY = k.base - H * 0.62f, headR = H * 0.17f;
    auto head = [&](float hx, float hy, float hr) {
        int ears = k.rng.Int(3);
        for (int side = -1; side <= 1; side += 2) {
            float ex = hx + side * hr * 0.7f;
            if (ears == 0)
                Shape(k.L, {ex - hr * 0.3f, hy - hr * 0.4f, ex + side * hr * 0.3f, hy - hr * 1.5f, ex + hr * 0.3f, hy - hr * 0.5f},
                      k.pal.body);
            else if (ears == 1)
                Ball(k.L, ex + side * hr * 0.2f, hy - hr * 0.8f, hr * 0.42f, hr * 0.42f, k.pal.body);
            else
                Limb(k.L, ex, hy - hr * 0.3f, ex + side * hr * 0.9f, hy - hr * 0.1f, hr * 0.25f, hr * 0.1f, k.pal.body);
        }
        if (k.rng.Unit() < 0.4 || k.tier >= 2 || k.marked(MARK_MANE)) {  // mane
            for (int i = 0; i < 14; ++i) {
                float a = kPi * (0.1f + 0.8f * i / 13.f) + kPi;
                Limb(k.L, hx, hy, hx + std::cos(a) * hr * 1.55f, hy + std::sin(a) * hr * 1.3f + hr * 0.6f, hr * 0.3f,
                     hr * 0.05f, Lighten(k.pal.accent, -0.2f));
            }
        }
        Ball(k.L, hx, hy, hr, hr * 0.9f, k.pal.body);
        if (maw) {  // jaws wide open, fangs above and below, a starless dark within
            k.L.Ellipse(hx, hy + hr * 0.45f, hr * 0.78f, hr * 0.55f, Rgb{0.08f, 0.02f, 0.08f}, 1);
            for (int i = 0; i < 3; ++i)
                k.L.Ellipse(hx + hr * (-0.35f + 0.35f * float(i)), hy + hr * (0.4f + 0.12f * float(i % 2)), hr * 0.04f, hr * 0.04f,
                            Rgb{0.95f, 0.9f, 0.7f}, 1);
            for (int i = 0; i < 6; ++i) {
                const float x = hx + hr * (-0.6f + 0.24f * float(i));
                Shape(k.L, {x - hr * 0.08f, hy + hr * 0.02f, x + hr * 0.08f, hy + hr * 0.02f, x, hy + hr * 0.3f}, kTooth);
                Shape(k.L, {x - hr * 0.07f, hy + hr * 0.95f, x + hr * 0.07f, hy + hr * 0.95f, x, hy + hr * 0.7f}, kTooth);
            }
            Eyes(k.L, hx, hy - hr * 0.45f, hr * 0.8f, hr * 0.14f, 2, k.pal.eye, 2);
            Horns(k.L, hx, hy - hr * 0.7f, hr * 0.5f, hr * 0.9f, hr * 0.13f, k.pal.horn, 0);
            return;
        }
        float snout = float(k.rng.Range(0.4, 0.65));
        Ball(k.L, hx, hy + hr * 0.45f, hr * snout, hr * snout * 0.7f, k.pal.belly);
        k.L.Ellipse(hx, hy + hr * 0.3f, hr * 0.16f, hr * 0.1f, Rgb{0.08f, 0.05f, 0.06f}, 1);
        k.L.Line(hx - hr * 0.25f, hy + hr * 0.62f, hx + hr * 0.25f, hy + hr * 0.62f, hr * 0.05f, Rgb{0.1f, 0.05f, 0.05f}, 1);
        if (k.tier >= 1 || k.rng.Unit() < 0.3)  // tusks or fangs
            for (int side = -1; side <= 1; side += 2)
                Limb(k.L, hx + side * hr * 0.3f, hy + hr * 0.6f, hx + side * hr * 0.45f, hy + hr * 0.2f, hr * 0.08f,
                     hr * 0.02f, Rgb{0.95f, 0.92f, 0.85f});
        Eyes(k.L, hx, hy - hr * 0.15f, hr * 0.85f, hr * 0.17f, 2, k.pal.eye, k.tier >= 2 ? 2 : 1);
        if (k.tier >= 3 || (k.boss && k.rng.Unit() < 0.7)) Horns(k.L, hx, hy - hr * 0.6f, hr * 0.45f, hr * 1.2f, hr * 0.16f, k.pal.horn, 0);
    };
    if (maw) {  // the head low and out before the body, on a thick neck
        headY = by - bh * 0.2f;
        Limb(k.L, k.cx, by - bh * 0.3f, k.cx, headY, bh * 0.5f, hr0 * 0.7f, k.pal.body);
        head(k.cx, headY, hr0);
    } else if (k.marked(MARK_TWO_HEADS)) {
        head(k.cx - hr0 * 0.95f, hy0 + hr0 * 0.1f, hr0 * 0.85f);
        head(k.cx + hr0 * 0.95f, hy0 - hr0 * 0.15f, hr0 * 0.85f);
    } else {
        head(k.cx, hy0, hr0);
    }
    if (k.rng.Unit() < 0.5)  // stripes on the back
        for (int i = -2; i <= 2; ++i)
            k.L.Line(k.cx + i * bw * 0.25f, by - bh * 0.9f, k.cx + i * bw * 0.3f, by - bh * 0.4f, bw * 0.05f,
                     Lighten(k.pal.body, -0.4f), 0.7f);
}

// A great feather of ice come alive: a quill leaning as it drifts, its vane
// of sharp shards split into barbs, a cold eye set in the vane.
void DrawIceFeather(Ctx& k) {
    const float H = k.H;
    const float x0 = k.cx - H * 0.12f, y0 = k.base, x1 = k.cx + H * 0.16f, y1 = k.base - H * 0.98f;
    const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const Rgb ice = Mix(Hsl(198, 0.6f, 0.78f), k.pal.body, 0.25f), deep = Hsl(205, 0.55f, 0.55f);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 9; ++i) {  // the barbs, swept up toward the tip, each a shard
            const float t = 0.2f + 0.085f * float(i), wide = H * 0.2f * std::sin(kPi * std::min(1.f, (t - 0.12f) / 0.9f));
            const float bx = x0 + dx * t, by = y0 + dy * t;
            const float tx = bx + side * nx * wide + ux * H * 0.1f, ty = by + side * ny * wide + uy * H * 0.1f;
            Shape(k.L, {bx - ux * H * 0.045f, by - uy * H * 0.045f, tx, ty, bx + ux * H * 0.05f, by + uy * H * 0.05f},
                  i % 2 ? ice : Lighten(ice, 0.08f));
            k.L.Line(bx, by, tx, ty, std::max(1.0f, H * 0.005f), deep, 0.7f);
        }
    Limb(k.L, x0, y0, x1, y1, H * 0.02f, H * 0.006f, Hsl(195, 0.3f, 0.92f));  // the quill
    const float ex = x0 + dx * 0.7f, ey = y0 + dy * 0.7f;
    Ball(k.L, ex, ey, H * 0.06f, H * 0.06f, Lighten(ice, 0.12f));
    Eyes(k.L, ex, ey, 0, H * 0.032f, 1, k.pal.eye, 2);
    for (int i = 0; i < 4; ++i) {  // frost shards drifting about it
        const float fx = k.cx + H * (i % 2 ? 0.3f : -0.3f), fy = k.base - H * (0.25f + 0.18f * float(i));
        Shape(k.L, {fx, fy - H * 0.04f, fx + H * 0.018f, fy, fx, fy + H * 0.04f, fx - H * 0.018f, fy}, Lighten(ice, 0.1f));
    }
}

// A bird of metal: a body of riveted plates, wings of straight blades spread
// level, a tail of three plates, a lens for an eye, legs of jointed struts.
void DrawMachineBird(Ctx& k) {
    const float H = k.H, cx = k.cx, sy = k.base - H * 0.55f;
    const Rgb plate = Mix(Rgb{0.7f, 0.73f, 0.78f}, k.pal.body, 0.35f), seam = Lighten(plate, -0.45f);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {  // four blades a wing, fanning from the shoulder
            const float a = -0.3f + 0.16f * float(i), l = H * (0.5f - 0.07f * float(i));
            const float ex = cx + side * std::cos(a) * l, ey = sy + std::sin(a) * l;
            const float w = H * 0.035f;
            Shape(k.L, {cx + side * H * 0.06f, sy - w + H * 0.02f * float(i), ex, ey - w, ex - side * H * 0.04f, ey + w,
                        cx + side * H * 0.06f, sy + w + H * 0.02f * float(i)},
                  i % 2 ? plate : Lighten(plate, -0.1f));
            k.L.Line(cx + side * H * 0.08f, sy + H * 0.02f * float(i), ex - side * H * 0.02f, ey, std::max(1.0f, H * 0.006f), seam, 0.8f);
        }
    for (int i = -1; i <= 1; ++i)  // the tail's plates
        Shape(k.L, {cx - H * 0.025f, k.base - H * 0.32f, cx + H * 0.025f, k.base - H * 0.32f, cx + i * H * 0.1f + H * 0.025f,
                    k.base - H * 0.06f, cx + i * H * 0.1f - H * 0.025f, k.base - H * 0.06f},
              Lighten(plate, -0.15f));
    for (int side = -1; side <= 1; side += 2) {  // legs of struts and a claw
        const float kx = cx + side * H * 0.09f, ky = k.base - H * 0.18f;
        Limb(k.L, cx + side * H * 0.04f, k.base - H * 0.3f, kx, ky, H * 0.016f, H * 0.014f, seam);
        Limb(k.L, kx, ky, cx + side * H * 0.06f, k.base - H * 0.02f, H * 0.014f, H * 0.012f, seam);
        k.L.Ellipse(kx, ky, H * 0.018f, H * 0.018f, plate, 1);
    }
    Shape(k.L, {cx, sy - H * 0.12f, cx + H * 0.11f, sy - H * 0.02f, cx + H * 0.08f, k.base - H * 0.28f, cx, k.base - H * 0.24f,
                cx - H * 0.08f, k.base - H * 0.28f, cx - H * 0.11f, sy - H * 0.02f},
          plate);  // the body, six-sided
    k.L.Line(cx, sy - H * 0.1f, cx, k.base - H * 0.26f, std::max(1.0f, H * 0.008f), seam, 0.9f);
    for (int i = 0; i < 3; ++i)
        for (int side = -1; side <= 1; side += 2)
            k.L.Ellipse(cx + side * H * 0.045f, sy + H * (0.0f + 0.07f * float(i)), H * 0.008f, H * 0.008f, seam, 1);
    const float hy = k.base - H * 0.68f, hr = H * 0.08f;  // a head of plates, a blade of a beak and a lens
    Shape(k.L, {cx - hr, hy - hr * 0.6f, cx + hr * 0.6f, hy - hr, cx + hr, hy + hr * 0.5f, cx - hr * 0.7f, hy + hr * 0.8f}, plate);
    Shape(k.L, {cx - hr * 0.9f, hy - hr * 0.1f, cx - hr * 2.4f, hy + hr * 0.3f, cx - hr * 0.8f, hy + hr * 0.6f}, Lighten(plate, -0.2f));
    k.L.Ellipse(cx - hr * 0.1f, hy - hr * 0.1f, hr * 0.42f, hr * 0.42f, seam, 1);
    k.L.Ellipse(cx - hr * 0.1f, hy - hr * 0.1f, hr * 0.28f, hr * 0.28f, k.pal.eye, 1);
    Limb(k.L, cx + hr * 0.5f, hy - hr * 0.8f, cx + hr * 1.1f, hy - hr * 1.9f, hr * 0.1f, hr * 0.06f, seam);  // an aerial
    k.L.Ellipse(cx + hr * 1.1f, hy - hr * 1.9f, hr * 0.16f, hr * 0.16f, k.pal.eye, 1);
}

// A bird, or a bat with membrane wings; feathered=true: a bird whatever its
// races (its name says it is one).
void DrawBird(Ctx& k, bool feathered) {
    float H = k.H;
    if (k.marked(MARK_FEATHER)) return DrawIceFeather(k);
    if (k.marked(MARK_MACHINE)) return DrawMachineBird(k);
    bool membrane = (k.has(GHOST) || k.has(ONI) || k.pal.dark || k.rng.Unit() < 0.3) && !feathered;
    float span = H * float(k.rng.Range(0.42, 0.5)) * (k.marked(MARK_CHICK) ? 0.55f : 1.f);  // a chick's little wings
    float sy = k.base - H * 0.55f;
    float lift = float(k.rng.Range(-0.1, 0.25));
    // Each bird its own wings: spread level, raised high, swept down and
    // wide, or folded at its sides.
    const int pose = int((k.trait >> 3) % 4);
    if (pose == 1) lift = 0.7f, span *= 0.9f;
    if (pose == 2) lift = -0.35f, span *= 1.25f;
    if (pose == 3) lift = -0.8f, span *= 0.7f;  // folded down at its sides
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, k.cx + side * H * 0.08f, sy, span, float(side), membrane ? Lighten(k.pal.body, -0.15f) : k.pal.accent,
             membrane, lift);
    // Its tail: a fan, long plumes streaming out to one side, or forked.
    const int tail = int((k.trait >> 6) % 3);
    if (tail == 1)
        for (int i = 0; i < 3; ++i) {
            const Rgb plume = Lighten(k.pal.accent, -0.15f + 0.1f * i);
            const float mx = k.cx + H * (0.18f + 0.05f * i), my = k.base - H * (0.12f - 0.04f * i);
            Limb(k.L, k.cx, k.base - H * 0.3f, mx, my, H * 0.03f, H * 0.025f, plume);
            Limb(k.L, mx, my, k.cx + H * (0.34f + 0.08f * i), k.base - H * (0.06f + 0.05f * i), H * 0.025f, H * 0.012f, plume);
        }
    else if (tail == 2)
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx, k.base - H * 0.3f, k.cx + side * H * 0.12f, k.base - H * 0.0f, H * 0.035f, H * 0.012f,
                 Lighten(k.pal.accent, -0.15f));
    else
        for (int i = -2; i <= 2; ++i)
            Limb(k.L, k.cx, k.base - H * 0.3f, k.cx + i * H * 0.06f, k.base - H * 0.02f, H * 0.04f, H * 0.025f,
                 Lighten(k.pal.accent, -0.15f));
    const float plump = k.marked(MARK_CHICK) ? 1.6f : 1.f;  // a chick round as a ball
    Ball(k.L, k.cx, k.base - H * 0.4f, H * 0.13f * plump, H * 0.2f, k.pal.body);
    Ball(k.L, k.cx, k.base - H * 0.35f, H * 0.08f, H * 0.13f, k.pal.belly);
    float hr = H * 0.1f, hy = k.base - H * 0.68f;
    Ball(k.L, k.cx, hy, hr, hr, k.pal.body);
    if (membrane) {  // ears and fangs of a bat
        for (int side = -1; side <= 1; side += 2) {
            Shape(k.L, {k.cx + side * hr * 0.3f, hy - hr * 0.6f, k.cx + side * hr * 0.9f, hy - hr * 1.9f, k.cx + side * hr * 1.0f, hy - hr * 0.2f},
                  k.pal.body);
            Limb(k.L, k.cx + side * hr * 0.25f, hy + hr * 0.45f, k.cx + side * hr * 0.22f, hy + hr * 0.85f, hr * 0.1f,
                 hr * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        }
        Eyes(k.L, k.cx, hy - hr * 0.05f, hr * 0.9f, hr * 0.2f, 2, k.pal.eye, 2);
    } else {
        float beak = hr * float(k.rng.Range(0.6, 1.3));
        bool hooked = k.rng.Unit() < 0.5;
        Shape(k.L, {k.cx - hr * 0.3f, hy + hr * 0.1f, k.cx + hr * 0.3f, hy + hr * 0.1f, k.cx + (hooked ? hr * 0.1f : 0),
                    hy + hr * 0.25f + beak},
              Hsl(40, 0.8f, 0.55f));
        Eyes(k.L, k.cx, hy - hr * 0.2f, hr * 1.05f, hr * 0.22f, 2, k.pal.eye, 1);
        if ((k.rng.Unit() < 0.6) != ((k.trait >> 8) & 1u))  // crest
            for (int i = -1; i <= 1; ++i)
                Limb(k.L, k.cx, hy - hr * 0.8f, k.cx + i * hr * 0.5f, hy - hr * 1.9f, hr * 0.15f, hr * 0.04f, k.pal.accent);
    }
    for (int side = -1; side <= 1; side += 2)  // talons
        Limb(k.L, k.cx + side * H * 0.05f, k.base - H * 0.22f, k.cx + side * H * 0.07f, k.base - H * 0.05f, H * 0.015f,
             H * 0.012f, Hsl(40, 0.6f, 0.45f));
    if (k.tier >= 2) Horns(k.L, k.cx, hy - hr * 0.6f, hr * 0.5f, hr * 1.1f, hr * 0.12f, k.pal.horn, 1);
}

void DrawSpider(Ctx& k) {
    float H = k.H;
    float by = k.base - H * 0.4f, br = H * float(k.rng.Range(0.17, 0.22));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {  // eight legs, high knees
            float sx = k.cx + side * br * 0.5f, sy = by - br * 0.2f + i * br * 0.2f;
            float kx = sx + side * H * (0.2f + 0.04f * i), ky = by - H * (0.3f - 0.07f * i);
            float fx = kx + side * H * (0.1f + 0.02f * i), fy = k.base - H * 0.02f;
            Limb(k.L, sx, sy, kx, ky, H * 0.022f, H * 0.018f, Lighten(k.pal.body, -0.3f));
            Limb(k.L, kx, ky, fx, fy, H * 0.018f, H * 0.006f, Lighten(k.pal.body, -0.3f));
        }
    Ball(k.L, k.cx, by - br * 0.3f, br * 1.1f, br, k.pal.body);
    k.L.FillPolygon({k.cx - br * 0.3f, by - br * 0.9f, k.cx + br * 0.3f, by - br * 0.9f, k.cx, by + br * 0.2f},
                    Lighten(k.pal.accent, 0.1f), 0.9f);  // the mark on its back
    float hy = by + br * 0.7f, hr = br * 0.5f;
    Ball(k.L, k.cx, hy, hr * 1.2f, hr, Lighten(k.pal.body, -0.1f));
    for (int i = 0; i < 6; ++i) {
        float ex = k.cx + (i % 3 - 1) * hr * 0.5f, ey = hy - hr * 0.3f + (i / 3) * hr * 0.35f;
        k.L.Ellipse(ex, ey, hr * 0.16f, hr * 0.16f, k.pal.eye, 1);
    }
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.7f, k.cx + side * hr * 0.15f, hy + hr * 1.3f, hr * 0.15f, hr * 0.03f,
             k.pal.horn);
}

// A winged ant seen from the side, facing left, its head at (x, y) of
// size s: head, thorax, a waist and a great abdomen in a line, six bent
// legs, elbowed feelers, two clear wings over its back.
void Ant(Ctx& k, float x, float y, float s, float abdomen) {
    const Rgb leg = Lighten(k.pal.body, -0.3f), wing = Lighten(k.pal.accent, 0.45f);
    for (int i = 0; i < 2; ++i)  // its wings, raised behind
        k.L.Ellipse(x + s * (2.2f + 0.5f * float(i)), y - s * (1.3f - 0.3f * float(i)), s * 1.5f, s * 0.45f, wing, 0.5f);
    for (int i = 0; i < 3; ++i) {  // six legs, three of them seen
        const float lx = x + s * (1.3f + 0.45f * float(i)), kx = lx + s * (float(i) - 1.2f) * 0.6f, ky = y - s * 0.3f;
        Limb(k.L, lx, y + s * 0.3f, kx, ky + s * 0.1f, s * 0.12f, s * 0.1f, leg);
        Limb(k.L, kx, ky + s * 0.1f, kx + s * (float(i) - 1.f) * 0.7f, y + s * 1.5f, s * 0.1f, s * 0.05f, leg);
    }
    Ball(k.L, x + s * (2.6f + abdomen * 0.9f), y + s * 0.15f, s * 1.1f * abdomen, s * 0.8f * abdomen, k.pal.body);  // the abdomen
    for (int i = 0; i < 3; ++i)
        k.L.Line(x + s * (2.3f + abdomen * (0.4f + 0.5f * float(i))), y - s * 0.5f * abdomen, x + s * (2.3f + abdomen * (0.5f + 0.5f * float(i))),
                 y + s * 0.8f * abdomen, std::max(1.0f, s * 0.08f), Lighten(k.pal.body, -0.35f), 0.7f);
    Ball(k.L, x + s * 1.65f, y + s * 0.2f, s * 0.25f, s * 0.22f, Lighten(k.pal.body, -0.1f));  // the waist
    Ball(k.L, x + s * 1.05f, y + s * 0.05f, s * 0.55f, s * 0.38f, k.pal.body);                  // the thorax
    Ball(k.L, x, y, s * 0.55f, s * 0.48f, Lighten(k.pal.body, 0.05f));                          // the head
    Limb(k.L, x - s * 0.1f, y - s * 0.4f, x - s * 0.3f, y - s * 1.2f, s * 0.07f, s * 0.06f, leg);  // an elbowed feeler
    Limb(k.L, x - s * 0.3f, y - s * 1.2f, x - s * 0.95f, y - s * 1.0f, s * 0.06f, s * 0.05f, leg);
    Limb(k.L, x - s * 0.4f, y + s * 0.25f, x - s * 0.75f, y + s * 0.45f, s * 0.1f, s * 0.03f, k.pal.horn);  // its jaws
    k.L.Ellipse(x - s * 0.15f, y - s * 0.1f, s * 0.16f, s * 0.16f, k.pal.eye, 1);
}

// Winged ants: a swarm of them, small and about one another, or one queen
// of a great abdomen; hy and hr give the foremost head.
void DrawAnts(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    if (k.marked(MARK_SWARM)) {
        // Five of them at the places of a swarm, each its own size.
        static const float kAt[5][3] = {{-0.4f, 0.12f, 0.095f}, {0.08f, 0.34f, 0.08f}, {-0.2f, 0.6f, 0.085f},
                                        {0.15f, 0.85f, 0.065f}, {-0.52f, 0.55f, 0.07f}};
        for (const auto& a : kAt) Ant(k, k.cx + H * a[0], k.base - H * a[1], H * a[2], 1.f);
        hx = k.cx - H * 0.1f, hy = k.base - H * 0.62f, hr = H * 0.06f;
        return;
    }
    hr = H * 0.1f;
    hx = k.cx - H * 0.34f, hy = k.base - H * 0.4f;
    Ant(k, hx, hy, hr, 1.9f);
}

// kind 1 a bee (a banded abdomen and its sting; a queen's great and long, and
// crowned), 2 a dragonfly (four long wings, a long thin tail, rainbow-hued),
// 3 a beetle (wing cases and a horn), 4 a moth or a butterfly (two pairs of
// broad wings with eyes on them, plumed feelers).
void DrawInsect(Ctx& k, bool flying, int kind = 0) {
    float H = k.H;
    bool beetle = kind == 3 || (!flying && k.rng.Unit() < 0.6);
    bool wings = flying || (!beetle && k.rng.Unit() < 0.5);
    float ty = k.base - H * 0.48f;
    const bool queen = kind == 1 && k.marked(MARK_QUEEN);
    if (kind == 4)
        for (int side = -1; side <= 1; side += 2) {
            // Forewings broad to their tips, hindwings rounded below, each
            // with an eye; a moth spreads them wide and flat, a butterfly
            // holds them raised high.
            const bool butterfly = k.marked(MARK_BUTTERFLY);
            const float up = butterfly ? 0.3f : -0.1f;
            const Rgb fore = Lighten(k.pal.accent, 0.15f), hind = Lighten(k.pal.accent, -0.05f);
            // Each wing a leaf-shaped lobe from the body out to its tip.
            auto lobe = [&](float tx, float ty2, float wide, Rgb col) {
                std::vector<float> p;
                const float bx = k.cx + side * H * 0.03f, by = ty, dx = tx - bx, dy = ty2 - by, l = std::hypot(dx, dy);
                for (int i = 0; i <= 24; ++i) {
                    const float a = 2 * kPi * float(i) / 24, u = 0.5f - 0.5f * std::cos(a), v = std::sin(a) * std::pow(u, 0.6f) * wide;
                    p.insert(p.end(), {bx + dx * u - dy / l * v, by + dy * u + dx / l * v});
                }
                Shape(k.L, p, col, 0.92f);
            };
            lobe(k.cx + side * H * (butterfly ? 0.36f : 0.56f), ty - H * (0.38f + up), H * (butterfly ? 0.17f : 0.2f), fore);
            lobe(k.cx + side * H * (butterfly ? 0.3f : 0.42f), ty + H * (butterfly ? 0.22f : 0.2f), H * 0.14f, hind);
            const float ex = k.cx + side * H * (butterfly ? 0.22f : 0.34f), ey = ty - H * (0.38f + up) * 0.58f;
            k.L.Ellipse(ex, ey, H * 0.06f, H * 0.06f, Lighten(k.pal.belly, 0.2f), 1);
            k.L.Ellipse(ex, ey, H * 0.032f, H * 0.032f, kInk, 1);
            k.L.Ellipse(k.cx + side * H * 0.24f, ty + H * 0.2f, H * 0.035f, H * 0.035f, Lighten(k.pal.eye, 0.1f), 1);
        }
    else if (kind == 2)
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 2; ++i)  // four long narrow wings, each its own hue
                k.L.Ellipse(k.cx + side * H * 0.3f, ty - H * (0.1f - 0.1f * i), H * 0.3f, H * 0.045f,
                            Hsl(float(i * 60 + (side + 1) * 60), 0.8f, 0.7f), 0.6f);
    else if (wings && queen)  // a queen's long wings swept back over her
        for (int side = -1; side <= 1; side += 2) {
            k.L.Ellipse(k.cx + side * H * 0.2f, ty - H * 0.2f, H * 0.12f, H * 0.24f, Lighten(k.pal.accent, 0.4f), 0.45f);
            k.L.Ellipse(k.cx + side * H * 0.3f, ty - H * 0.04f, H * 0.1f, H * 0.17f, Lighten(k.pal.accent, 0.4f), 0.4f);
        }
    else if (wings)
        for (int side = -1; side <= 1; side += 2) {
            k.L.Ellipse(k.cx + side * H * 0.22f, ty - H * 0.12f, H * 0.22f, H * 0.1f, Lighten(k.pal.accent, 0.4f), 0.45f);
            k.L.Ellipse(k.cx + side * H * 0.2f, ty + H * 0.02f, H * 0.16f, H * 0.07f, Lighten(k.pal.accent, 0.4f), 0.4f);
        }
    // Six legs, two joints each, spread wide or tucked in (its own; a moth's
    // short under its wings).
    const float reach = (k.trait >> 5) & 1u || kind == 4 ? 0.55f : 1.f;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            float sx = k.cx + side * H * 0.08f, sy = ty + (i - 1) * H * 0.07f;
            float kx = sx + side * H * (0.2f + 0.03f * i) * reach, ky = sy - H * (0.1f - 0.05f * i);
            float fx = kx + side * H * 0.08f, fy = k.base - H * (0.02f + 0.04f * (2 - i)) + (i == 0 ? -H * 0.1f : 0);
            if (kind == 4) fx = kx + side * H * 0.03f, fy = sy + H * 0.12f;
            Limb(k.L, sx, sy, kx, ky, H * 0.025f, H * 0.02f, Lighten(k.pal.body, -0.25f));
            Limb(k.L, kx, ky, fx, fy, H * 0.02f, H * 0.008f, Lighten(k.pal.body, -0.25f));
        }
    float ar = H * float(k.rng.Range(0.17, 0.24));
    if (kind == 2) {  // a long thin tail of rings
        for (int i = 0; i < 8; ++i)
            Ball(k.L, k.cx, ty + H * (0.08f + 0.05f * i), H * 0.03f, H * 0.03f, i % 2 ? k.pal.body : Lighten(k.pal.accent, 0.1f));
    } else if (kind == 1 && queen) {  // a queen's abdomen, great and long, hanging to the ground in bands
        const float ay = ty + H * 0.17f, aw = H * 0.2f, ah = H * 0.27f;
        Limb(k.L, k.cx, ay + ah * 0.85f, k.cx, ay + ah * 1.1f, ar * 0.18f, ar * 0.02f, kTooth);
        Ball(k.L, k.cx, ay, aw, ah, Hsl(45, 0.85f, 0.52f));
        for (int i = 0; i < 5; ++i) {
            const float y = ay - ah * 0.7f + float(i) * ah * 0.34f, half = aw * std::sqrt(std::max(0.f, 1 - std::pow((y - ay) / ah, 2.f)));
            k.L.Line(k.cx - half * 0.95f, y, k.cx + half * 0.95f, y, ah * 0.1f, kInk, 0.9f);
        }
    } else if (kind == 1) {  // a bee's banded abdomen and its sting
        Limb(k.L, k.cx, ty + H * 0.22f + ar * 0.8f, k.cx, ty + H * 0.22f + ar * 1.45f, ar * 0.2f, ar * 0.02f, kTooth);
        Ball(k.L, k.cx, ty + H * 0.22f, ar * 0.85f, ar, Hsl(48, 0.85f, 0.55f));
        for (int i = 0; i < 3; ++i)
            k.L.Line(k.cx - ar * 0.78f, ty + H * 0.14f + i * ar * 0.4f, k.cx + ar * 0.78f, ty + H * 0.14f + i * ar * 0.4f,
                     ar * 0.18f, kInk, 0.9f);
    } else {
    Ball(k.L, k.cx, ty + H * 0.22f, ar * 0.85f, ar, k.pal.body);
    for (int i = 0; i < 3; ++i)  // segments of the abdomen
        k.L.Line(k.cx - ar * 0.7f, ty + H * 0.16f + i * ar * 0.35f, k.cx + ar * 0.7f, ty + H * 0.16f + i * ar * 0.35f,
                 ar * 0.06f, Lighten(k.pal.accent, -0.2f), 0.8f);
    }
    if (beetle) {  // wing cases over the back and a horn
        Ball(k.L, k.cx, ty + H * 0.16f, ar * 1.05f, ar * 1.15f, Lighten(k.pal.accent, -0.1f));
        k.L.Line(k.cx, ty, k.cx, ty + H * 0.16f + ar * 1.1f, std::max(1.0f, ar * 0.05f), Lighten(k.pal.accent, -0.5f), 1);
    }
    Ball(k.L, k.cx, ty, H * 0.11f, H * 0.09f, Lighten(k.pal.body, 0.05f));
    float hy = ty - H * 0.15f, hr = H * 0.09f;
    if (beetle) Limb(k.L, k.cx, hy - hr * 0.3f, k.cx + hr * 0.2f, hy - hr * 2.2f, hr * 0.3f, hr * 0.06f, k.pal.horn);
    Ball(k.L, k.cx, hy, hr * 1.15f, hr, k.pal.body);
    const float feel = (k.trait >> 6) & 1u ? 2.2f : 1.f;  // long sweeping feelers or short ones
    for (int side = -1; side <= 1; side += 2) {  // antennae and mandibles
        float ax = k.cx + side * hr * 0.4f;
        Limb(k.L, ax, hy - hr * 0.6f, ax + side * hr * 1.2f * feel, hy - hr * 2.4f, hr * 0.08f, hr * 0.05f, Lighten(k.pal.body, -0.3f));
        if (kind == 4 && !k.marked(MARK_BUTTERFLY))  // a moth's plumed feelers
            for (int i = 1; i <= 4; ++i) {
                const float t = float(i) / 5, px = ax + side * hr * 1.2f * feel * t, py = hy - hr * 0.6f - hr * 1.8f * t;
                Limb(k.L, px, py, px + side * hr * 0.35f, py + hr * 0.15f, hr * 0.04f, hr * 0.02f, Lighten(k.pal.body, -0.3f));
            }
        else k.L.Ellipse(ax + side * hr * 1.2f * feel, hy - hr * 2.4f, hr * 0.15f, hr * 0.15f, k.pal.accent, 1);
        Limb(k.L, k.cx + side * hr * 0.45f, hy + hr * 0.6f, k.cx + side * hr * 0.1f, hy + hr * 1.3f, hr * 0.16f, hr * 0.04f,
             Lighten(k.pal.horn, -0.1f));
    }
    // Compound eyes.
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.42f, hr * 0.5f, Rgb{0.05f, 0.02f, 0.04f}, 1);
        Ball(k.L, k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.36f, hr * 0.44f, k.pal.eye);
    }
    if (queen) {  // a queen's crown
        std::vector<float> c = {k.cx - hr, hy - hr * 0.7f};
        for (int i = 0; i <= 4; ++i) c.insert(c.end(), {k.cx - hr + float(i) * hr * 0.5f, hy - hr * (i % 2 ? 1.1f : 1.6f)});
        c.insert(c.end(), {k.cx + hr, hy - hr * 0.7f});
        Shape(k.L, c, kGold);
    } else if (k.tier >= 2) Horns(k.L, k.cx, hy - hr * 0.5f, hr * 0.2f, hr * 1.6f, hr * 0.18f, k.pal.horn, 1);
}

// A centipede rearing up: a chain of segments from its tail on the ground
// to its head high on one side, a pair of legs to each, poison claws and
// long feelers; how high it rears and how many segments it has are its own.
void DrawCentipede(Ctx& k) {
    const float H = k.H;
    const int n = 11 + int((k.trait >> 3) % 5);
    const float rear = 0.55f + 0.08f * float((k.trait >> 6) % 4);
    Rgb leg = Lighten(k.pal.body, -0.3f);
    std::vector<float> xs, ys;
    for (int i = 0; i < n; ++i) {  // from the tail (on the ground, right) to the head (up, left)
        const float t = float(i) / float(n - 1);
        xs.push_back(k.cx + H * (0.42f - 0.7f * t + 0.08f * std::sin(t * 9)));
        ys.push_back(k.base - H * (0.06f + rear * t * t));
    }
    for (int i = 0; i < n - 1; ++i)
        for (int side = -1; side <= 1; side += 2) {
            const float dx = xs[i + 1] - xs[i], dy = ys[i + 1] - ys[i], len = std::hypot(dx, dy) + 1e-3f;
            const float nx = -dy / len * side, ny = dx / len * side;
            const float kx = xs[i] + nx * H * 0.09f, ky = ys[i] + ny * H * 0.09f - H * 0.02f;
            Limb(k.L, xs[i], ys[i], kx, ky, H * 0.012f, H * 0.009f, leg);
            Limb(k.L, kx, ky, kx + nx * H * 0.05f, ky + H * 0.05f, H * 0.009f, H * 0.004f, leg);
        }
    for (int i = 0; i < n; ++i) {
        const float r = H * (0.05f + 0.02f * std::sin(float(i) / float(n - 1) * kPi));
        Ball(k.L, xs[i], ys[i], r * 1.1f, r, i % 2 ? k.pal.body : Lighten(k.pal.body, -0.12f));
        k.L.Line(xs[i] - r * 0.8f, ys[i] + r * 0.2f, xs[i] + r * 0.8f, ys[i] + r * 0.2f, std::max(1.0f, r * 0.12f),
                 Lighten(k.pal.accent, -0.2f), 0.8f);
    }
    const float hx = xs[n - 1] - H * 0.03f, hy = ys[n - 1] - H * 0.03f, hr = H * 0.065f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, hx + side * hr * 0.4f, hy - hr * 0.5f, hx + side * hr * 2.2f - H * 0.05f, hy - hr * 3.2f, hr * 0.12f, hr * 0.05f, leg);
        Limb(k.L, hx + side * hr * 0.5f, hy + hr * 0.5f, hx + side * hr * 0.15f, hy + hr * 1.5f, hr * 0.22f, hr * 0.05f, k.pal.horn);
    }
    Ball(k.L, hx, hy, hr * 1.2f, hr, Lighten(k.pal.body, 0.08f));
    Eyes(k.L, hx, hy - hr * 0.1f, hr * 1.0f, hr * 0.2f, 2, k.pal.eye, 2);
}

// An owl perched upright, its wings folded: a round face of two great eyes
// in a disc, ear tufts, a small hooked beak, a speckled breast.
void DrawOwl(Ctx& k) {
    const float H = k.H, cx = k.cx;
    Rgb wing = Lighten(k.pal.body, -0.15f);
    Ball(k.L, cx, k.base - H * 0.33f, H * 0.2f, H * 0.3f, k.pal.body);
    Ball(k.L, cx, k.base - H * 0.28f, H * 0.12f, H * 0.2f, k.pal.belly);
    for (int i = 0; i < 8; ++i)  // speckles on the breast
        Shape(k.L, {cx + H * (-0.07f + 0.05f * (i % 3)), k.base - H * (0.15f + 0.06f * (i / 3)), cx + H * (-0.05f + 0.05f * (i % 3)),
                    k.base - H * (0.12f + 0.06f * (i / 3)), cx + H * (-0.03f + 0.05f * (i % 3)), k.base - H * (0.15f + 0.06f * (i / 3))},
              Lighten(k.pal.body, -0.1f));
    for (int side = -1; side <= 1; side += 2)  // the folded wings down its sides
        Shape(k.L, {cx + side * H * 0.12f, k.base - H * 0.55f, cx + side * H * 0.24f, k.base - H * 0.35f, cx + side * H * 0.2f,
                    k.base - H * 0.08f, cx + side * H * 0.1f, k.base - H * 0.15f},
              wing);
    const float hy = k.base - H * 0.66f, hr = H * 0.17f;
    for (int side = -1; side <= 1; side += 2)  // ear tufts
        Shape(k.L, {cx + side * hr * 0.45f, hy - hr * 0.7f, cx + side * hr * 1.05f, hy - hr * 1.6f, cx + side * hr * 0.95f, hy - hr * 0.4f},
              wing);
    Ball(k.L, cx, hy, hr * 1.1f, hr * 0.95f, k.pal.body);
    for (int side = -1; side <= 1; side += 2) {  // the face disc and its great eyes
        Ball(k.L, cx + side * hr * 0.45f, hy, hr * 0.5f, hr * 0.5f, k.pal.belly);
        k.L.Ellipse(cx + side * hr * 0.45f, hy, hr * 0.3f, hr * 0.3f, k.pal.eye, 1);
        k.L.Ellipse(cx + side * hr * 0.45f, hy, hr * 0.14f, hr * 0.14f, Rgb{0.05f, 0.03f, 0.05f}, 1);
    }
    Shape(k.L, {cx - hr * 0.14f, hy + hr * 0.25f, cx + hr * 0.14f, hy + hr * 0.25f, cx, hy + hr * 0.65f}, Hsl(40, 0.7f, 0.5f));
    for (int side = -1; side <= 1; side += 2)  // talons
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, cx + side * H * 0.07f, k.base - H * 0.05f, cx + side * H * 0.07f + c * H * 0.025f, k.base, H * 0.014f,
                 H * 0.006f, Hsl(40, 0.6f, 0.45f));
    if (k.tier >= 2) Horns(k.L, cx, hy - hr * 0.6f, hr * 0.5f, hr * 1.1f, hr * 0.12f, k.pal.horn, 1);
}

void DrawBug(Ctx& k) {
    if (!k.has(FLYER) && k.rng.Unit() < 0.4) DrawSpider(k);
    else DrawInsect(k, k.has(FLYER));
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
    float fy = k.base - H * 0.56f;
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * tw * 0.38f, fy, tw * 0.22f, tw * 0.17f, Rgb{0.05f, 0.03f, 0.02f}, 1);
        k.L.Ellipse(k.cx + side * tw * 0.38f, fy, tw * 0.1f, tw * 0.08f, k.pal.eye, 1);
    }
    k.L.Ellipse(k.cx, fy + tw * 0.55f, tw * 0.3f, tw * 0.14f, Rgb{0.05f, 0.03f, 0.02f}, 1);
    if (k.tier >= 2 && !withered)  // blossoms or fruit
        for (int i = 0; i < 6; ++i) {
            float a = float(k.rng.Range(0, 2 * kPi));
            Ball(k.L, k.cx + std::cos(a) * H * 0.25f, cy + std::sin(a) * H * 0.12f, H * 0.025f, H * 0.025f, k.pal.horn);
        }
}

void DrawWraith(Ctx& k) {
    float H = k.H;
    float W = H * float(k.rng.Range(0.22, 0.3));
    if (k.marked(MARK_SWOLLEN)) W *= 1.5f;  // a swollen one, bloated wide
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
    WraithHaunt(k, top, W, true);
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
    WraithHaunt(k, top, W, false);
    int held = k.rng.Int(3);
    if (k.marked(MARK_SOLDIER) || k.marked(MARK_HOURGLASS)) held = -1;  // it holds what its name gives it
    if (k.marked(MARK_GRAVE)) held = -1;  // its hands rise empty over its grave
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
    k.L.Ellipse(k.cx, top + W * 1.4f, W * 0.15f, W * 0.12f, Lighten(k.pal.eye, -0.3f), 0.7f);
    if (k.tier >= 2)  // chains or a crown of flames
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
    Horns(k.L, hx, hy - H * 0.04f, H * 0.06f, H * (0.14f + 0.05f * float((k.trait >> 6) % 3)), H * 0.022f, k.pal.horn,
          (k.trait >> 8) & 1u ? 1 : 2 - (k.tier >= 3 ? 2 : 0));
    Ball(k.L, hx, hy, H * 0.11f, H * 0.09f, k.pal.body);
    Ball(k.L, hx, hy + H * 0.06f, H * 0.07f, H * 0.05f, Lighten(k.pal.body, 0.1f));
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(hx + side * H * 0.025f, hy + H * 0.07f, H * 0.008f, H * 0.006f, Rgb{0.05f, 0.02f, 0.02f}, 1);
        Limb(k.L, hx + side * H * 0.04f, hy + H * 0.09f, hx + side * H * 0.045f, hy + H * 0.13f, H * 0.01f, H * 0.002f,
             Rgb{0.96f, 0.94f, 0.9f});
    }
    Eyes(k.L, hx, hy - H * 0.015f, H * 0.11f, H * 0.02f, 2, k.pal.eye, 2);
}

}  // namespace

void DrawFighterWith(Ctx& k, bool brute, int forcedWeapon, bool headless) {
    float H = k.H;
    float sw = H * (brute ? 0.22f : 0.15f);
    // A brute's hide is its colour drawn toward flesh, an icy or blue one's stays blue.
    Rgb skin = brute ? (k.marked(MARK_ICE) || k.marked(MARK_BLUE) ? k.pal.body : Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f)) : Hsl(25, 0.35f, 0.62f);
    Rgb cloth = brute ? Lighten(k.pal.accent, -0.25f) : k.pal.body;
    float hipY = k.base - H * 0.38f, shY = k.base - H * 0.7f;
    for (int side = -1; side <= 1; side += 2)  // legs
        Limb(k.L, k.cx + side * sw * 0.45f, hipY, k.cx + side * sw * 0.6f, k.base - H * 0.02f, sw * 0.28f, sw * 0.22f,
             Lighten(cloth, -0.3f));
    // A fighter of its own gear wears a cape falling from its shoulders.
    if (!brute && (((k.trait >> 6) & 1u) || k.marked(MARK_CAPE)) && !k.marked(MARK_BONES))
        Shape(k.L, {k.cx - sw * 0.9f, shY - H * 0.02f, k.cx + sw * 0.9f, shY - H * 0.02f, k.cx + sw * 2.1f, k.base - H * 0.04f,
                    k.cx - sw * 2.1f, k.base - H * 0.04f},
              Lighten(k.pal.accent, -0.3f));
    bool robe = !brute && k.rng.Unit() < 0.5;
    if (robe)
        Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 1.3f, k.base, k.cx - sw * 1.3f, k.base}, cloth);
    Ball(k.L, k.cx, (hipY + shY) / 2, sw, (hipY - shY) * 0.62f, brute ? skin : cloth);
    if (brute) {
        Shape(k.L, {k.cx - sw * 0.9f, hipY - H * 0.04f, k.cx + sw * 0.9f, hipY - H * 0.04f, k.cx + sw, hipY + H * 0.12f,
                    k.cx - sw, hipY + H * 0.12f},
              cloth);
    } else {
        k.L.Line(k.cx - sw * 0.9f, hipY - H * 0.03f, k.cx + sw * 0.9f, hipY - H * 0.03f, sw * 0.15f, k.pal.horn, 1);
    }
    // Arms and the weapon in the right hand.
    int weapon = k.rng.Int(3);
    if (forcedWeapon >= 0) weapon = forcedWeapon;
    // A brute of its own stance may raise its free fist to its shoulder.
    const bool fistUp = brute && ((k.trait >> 5) & 1u);
    for (int side = -1; side <= 1; side += 2) {
        float hx = k.cx + side * sw * 1.5f, hy = hipY - H * 0.02f;
        if (fistUp && side < 0) hx = k.cx - sw * 1.9f, hy = shY - H * 0.16f;
        const bool fists = weapon == 4;
        Limb(k.L, k.cx + side * sw * 0.9f, shY + H * 0.03f, hx, hy, sw * (fists ? 0.46f : (brute ? 0.35f : 0.22f)),
             sw * (fists ? 0.3f : 0.2f), brute ? skin : Lighten(cloth, -0.1f));
        if (fists) {  // great fists, of iron when the name says so, the knuckles ridged
            const Rgb fist = k.marked(MARK_IRON) ? Rgb{0.5f, 0.53f, 0.6f} : Lighten(skin, -0.08f);
            const float r = sw * 0.5f, fy = hy + r * 0.3f;
            Ball(k.L, hx + side * sw * 0.1f, fy, r, r * 0.9f, fist);
            for (int i = -1; i <= 1; ++i)
                k.L.Line(hx + side * sw * 0.1f + i * r * 0.35f, fy - r * 0.75f, hx + side * sw * 0.1f + i * r * 0.35f,
                         fy - r * 0.2f, std::max(1.0f, r * 0.08f), Lighten(fist, -0.4f), 0.9f);
            continue;
        }
        Ball(k.L, hx, hy, sw * 0.22f, sw * 0.22f, skin);
        if (side == 1) {
            Rgb metal{0.78f, 0.8f, 0.86f};
            if (weapon == 5) {  // a lute held across the body, its neck up to the left
                const Rgb wood = Hsl(30, 0.55f, 0.42f);
                const float bx = hx - sw * 0.55f, by = hy - H * 0.06f, nx = bx - sw * 1.9f, ny = by - H * 0.3f;
                Limb(k.L, bx, by, nx, ny, sw * 0.12f, sw * 0.1f, Lighten(wood, -0.25f));
                Limb(k.L, nx, ny, nx - sw * 0.25f, ny - sw * 0.1f, sw * 0.13f, sw * 0.1f, Lighten(wood, -0.4f));  // the pegbox
                Ball(k.L, bx, by, sw * 0.7f, sw * 0.58f, wood);
                k.L.Ellipse(bx - sw * 0.15f, by - sw * 0.1f, sw * 0.18f, sw * 0.18f, Rgb{0.08f, 0.04f, 0.03f}, 1);
                for (int i = -1; i <= 1; ++i)  // the strings
                    k.L.Line(bx + sw * 0.4f + i * sw * 0.05f, by + sw * 0.25f + i * sw * 0.05f, nx + i * sw * 0.04f,
                             ny + i * sw * 0.04f, std::max(1.0f, sw * 0.025f), Rgb{0.92f, 0.9f, 0.8f}, 0.9f);
                Ball(k.L, hx, hy, sw * 0.22f, sw * 0.22f, skin);  // the hand over the strings
            } else if (brute && forcedWeapon < 0) {  // club: raised, resting on the ground or swung up over the head
                static const float kTipX[3] = {0.5f, 1.6f, -1.2f}, kTipY[3] = {-0.45f, 0.36f, -0.62f};
                const int pose = int((k.trait >> 3) % 3);
                Limb(k.L, hx, hy + sw * 0.1f, hx + sw * kTipX[pose], hy + H * kTipY[pose], sw * 0.12f, sw * 0.32f, Hsl(28, 0.4f, 0.3f));
            }
            else if (weapon == 3) {  // a bow held out, an arrow on the string
                const float top = hy - H * 0.42f, bottom = hy + H * 0.18f, bulge = sw * 0.9f;
                std::vector<float> arc;
                for (int i = 0; i <= 12; ++i) {
                    const float t = i / 12.f;
                    arc.insert(arc.end(), {hx + sw * 0.15f + bulge * std::sin(t * kPi), top + (bottom - top) * t});
                }
                for (size_t i = 2; i < arc.size(); i += 2)
                    Limb(k.L, arc[i - 2], arc[i - 1], arc[i], arc[i + 1], sw * 0.08f, sw * 0.08f, Hsl(30, 0.55f, 0.35f));
                k.L.Line(arc[0], arc[1], arc[arc.size() - 2], arc.back(), std::max(1.0f, sw * 0.03f), Rgb{0.92f, 0.9f, 0.85f}, 1);
                const float ay = (top + bottom) / 2;
                k.L.Line(hx - sw * 0.6f, ay, hx + sw * 1.4f, ay, std::max(1.0f, sw * 0.05f), Hsl(35, 0.35f, 0.6f), 1);
                Shape(k.L, {hx + sw * 1.4f, ay - sw * 0.14f, hx + sw * 1.75f, ay, hx + sw * 1.4f, ay + sw * 0.14f}, metal);
                for (int f = -1; f <= 1; f += 2)  // the fletching
                    k.L.Line(hx - sw * 0.6f, ay, hx - sw * 0.8f, ay + f * sw * 0.15f, std::max(1.0f, sw * 0.05f), k.pal.accent, 1);
            }
            else if (weapon == 0) {  // sword
                Limb(k.L, hx, hy, hx + sw * 0.2f, hy - H * 0.5f, sw * 0.09f, sw * 0.03f, metal);
                k.L.Line(hx - sw * 0.25f, hy - sw * 0.15f, hx + sw * 0.3f, hy - sw * 0.2f, sw * 0.08f, k.pal.horn, 1);
            } else if (weapon == 1) {  // staff with a gem
                Limb(k.L, hx, hy + H * 0.2f, hx + sw * 0.15f, hy - H * 0.45f, sw * 0.05f, sw * 0.05f, Hsl(28, 0.4f, 0.35f));
                Ball(k.L, hx + sw * 0.15f, hy - H * 0.48f, sw * 0.18f, sw * 0.18f, k.pal.eye);
            } else {  // axe
                Limb(k.L, hx, hy + H * 0.1f, hx + sw * 0.1f, hy - H * 0.4f, sw * 0.05f, sw * 0.05f, Hsl(28, 0.4f, 0.35f));
                Shape(k.L, {hx + sw * 0.1f, hy - H * 0.4f, hx + sw * 0.7f, hy - H * 0.45f, hx + sw * 0.6f, hy - H * 0.28f,
                            hx + sw * 0.1f, hy - H * 0.32f},
                      metal);
            }
        }
    }
    // Head.
    float hr = H * (brute ? 0.1f : 0.085f), hy = shY - hr * 0.9f;
    if (headless) {  // the cut neck between the shoulders, a cold flame rising from it
        Ball(k.L, k.cx, shY + hr * 0.1f, hr * 0.55f, hr * 0.3f, Lighten(cloth, -0.2f));
        k.L.Ellipse(k.cx, shY, hr * 0.4f, hr * 0.16f, Rgb{0.25f, 0.03f, 0.05f}, 1);
        for (int i = 0; i < 3; ++i)
            Shape(k.L, {k.cx - hr * (0.35f - 0.1f * i), shY, k.cx + hr * (0.15f * (i - 1)), shY - hr * (1.6f - 0.35f * i),
                        k.cx + hr * (0.35f - 0.1f * i), shY},
                  Mix(k.pal.eye, Rgb{1, 1, 1}, 0.25f * i), 0.75f);
        if (k.tier >= 2)
            for (int side = -1; side <= 1; side += 2)
                Ball(k.L, k.cx + side * sw * 0.95f, shY + H * 0.02f, sw * 0.35f, sw * 0.25f, k.pal.horn);
        return;
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    int hat = brute ? 3 : k.rng.Int(3);
    if (hat == 0) {  // hood
        Shape(k.L, {k.cx - hr * 1.3f, hy + hr * 0.9f, k.cx - hr * 1.2f, hy - hr * 0.8f, k.cx, hy - hr * 1.6f,
                    k.cx + hr * 1.2f, hy - hr * 0.8f, k.cx + hr * 1.3f, hy + hr * 0.9f, k.cx + hr * 0.8f, hy + hr * 0.2f,
                    k.cx, hy - hr * 0.7f, k.cx - hr * 0.8f, hy + hr * 0.2f},
              Lighten(cloth, -0.15f));
        k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.75f, hr * 0.75f, Rgb{0.06f, 0.04f, 0.08f}, 0.85f);
        Eyes(k.L, k.cx, hy, hr * 0.7f, hr * 0.14f, 2, k.pal.eye, 2);
    } else if (hat == 1) {  // helmet
        Ball(k.L, k.cx, hy - hr * 0.2f, hr * 1.1f, hr * 0.95f, Rgb{0.6f, 0.62f, 0.68f});
        k.L.FillPolygon({k.cx - hr * 0.8f, hy - hr * 0.05f, k.cx + hr * 0.8f, hy - hr * 0.05f, k.cx + hr * 0.7f, hy + hr * 0.15f,
                         k.cx - hr * 0.7f, hy + hr * 0.15f},
                        Rgb{0.05f, 0.04f, 0.06f}, 1);
        Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.7f, hr * 0.12f, 2, k.pal.eye, 2);
        Limb(k.L, k.cx, hy - hr * 1.1f, k.cx, hy - hr * 1.8f, hr * 0.12f, hr * 0.05f, k.pal.horn);
    } else if (hat == 2) {  // bare head, hair and a face
        Ball(k.L, k.cx, hy - hr * 0.5f, hr * 1.05f, hr * 0.6f, Lighten(k.pal.accent, -0.3f));
        Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.18f, 2, k.pal.eye, 1);
        k.L.Line(k.cx - hr * 0.3f, hy + hr * 0.55f, k.cx + hr * 0.3f, hy + hr * 0.5f, hr * 0.08f, Lighten(skin, -0.45f), 1);
    } else {  // a brute's horned brow and fangs
        Eyes(k.L, k.cx, hy, hr * 0.9f, hr * 0.2f, k.rng.Unit() < 0.25 ? 1 : 2, k.pal.eye, 2);
        k.L.Line(k.cx - hr * 0.45f, hy + hr * 0.55f, k.cx + hr * 0.45f, hy + hr * 0.55f, hr * 0.12f, Rgb{0.1f, 0.03f, 0.03f}, 1);
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.5f, k.cx + side * hr * 0.35f, hy + hr * 0.25f, hr * 0.08f,
                 hr * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        Horns(k.L, k.cx, hy - hr * 0.7f, hr * 0.5f, hr * 1.2f, hr * 0.18f, k.pal.horn, k.rng.Int(2));
    }
    if (k.tier >= 2)  // shoulder guards
        for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * sw * 0.95f, shY + H * 0.02f, sw * 0.35f, sw * 0.25f, k.pal.horn);
    if (k.marked(MARK_BONES))  // bare ribs across the chest
        for (int i = 0; i < 4; ++i) {
            const float ry = shY + (hipY - shY) * (0.18f + 0.17f * i), half = sw * (0.85f - 0.1f * i);
            k.L.Line(k.cx - half, ry, k.cx + half, ry, std::max(1.0f, sw * 0.1f), Rgb{0.92f, 0.9f, 0.84f}, 1);
            k.L.Line(k.cx - half, ry + sw * 0.1f, k.cx + half, ry + sw * 0.1f, std::max(1.0f, sw * 0.05f), kInk, 0.8f);
        }
    if (k.marked(MARK_STRINGS)) {  // a puppet hangs by strings from its cross of wood
        const float cy = hy - hr * 3.2f;
        k.L.Line(k.cx - sw * 1.8f, cy, k.cx + sw * 1.8f, cy, std::max(1.0f, sw * 0.16f), Hsl(30, 0.45f, 0.35f), 1);
        k.L.Line(k.cx, cy - sw * 0.5f, k.cx, cy + sw * 0.5f, std::max(1.0f, sw * 0.16f), Hsl(30, 0.45f, 0.35f), 1);
        for (int side = -1; side <= 1; side += 2) {
            k.L.Line(k.cx + side * sw * 1.7f, cy, k.cx + side * sw * 1.5f, hipY - H * 0.02f, std::max(1.0f, sw * 0.04f),
                     Rgb{0.9f, 0.88f, 0.8f}, 0.9f);
            k.L.Line(k.cx + side * sw * 0.9f, cy, k.cx + side * hr * 0.6f, hy - hr * 0.6f, std::max(1.0f, sw * 0.04f),
                     Rgb{0.9f, 0.88f, 0.8f}, 0.9f);
        }
    }
    if (!brute && ((k.trait >> 5) & 1u) && forcedWeapon != 5) {  // a round shield on the left arm
        const float bx = k.cx - sw * 1.6f, by = hipY - H * 0.08f, r = sw * 0.95f;
        Ball(k.L, bx, by, r, r, Lighten(k.pal.accent, -0.1f));
        k.L.Ellipse(bx, by, r * 0.3f, r * 0.3f, k.pal.horn, 1);
        for (int i = 0; i < 24; ++i) {
            const float a0 = i * 2 * kPi / 24, a1 = (i + 1) * 2 * kPi / 24;
            k.L.Line(bx + std::cos(a0) * r * 0.9f, by + std::sin(a0) * r * 0.9f, bx + std::cos(a1) * r * 0.9f, by + std::sin(a1) * r * 0.9f,
                     std::max(1.0f, r * 0.08f), k.pal.horn, 1);
        }
    }
}

namespace {

void DrawGolem(Ctx& k) {
    float H = k.H;
    bool stone = k.rng.Unit() < 0.5 || k.marked(MARK_STONE);
    Rgb mat = stone ? Mix(Hsl(35, 0.12f, 0.5f), k.pal.body, 0.3f) : Mix(Rgb{0.55f, 0.58f, 0.64f}, k.pal.body, 0.3f);
    float sw = H * float(k.rng.Range(0.2, 0.26));
    float hipY = k.base - H * 0.3f, shY = k.base - H * 0.72f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * sw * 0.55f, hipY, k.cx + side * sw * 0.6f, k.base - H * 0.04f, sw * 0.3f, sw * 0.32f,
             Lighten(mat, -0.2f));
        k.L.FillPolygon({k.cx + side * sw * 0.6f - sw * 0.4f, k.base - H * 0.06f, k.cx + side * sw * 0.6f + sw * 0.4f,
                         k.base - H * 0.06f, k.cx + side * sw * 0.6f + sw * 0.45f, k.base, k.cx + side * sw * 0.6f - sw * 0.45f,
                         k.base},
                        Lighten(mat, -0.35f), 1);
    }
    // Blocky torso.
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.8f, hipY + H * 0.04f, k.cx - sw * 0.8f, hipY + H * 0.04f}, mat);
    Ball(k.L, k.cx, (shY + hipY) / 2, sw * 0.7f, (hipY - shY) * 0.4f, mat, 0.6f);
    // Core gem or gears.
    if (stone) Ball(k.L, k.cx, (shY + hipY) / 2, sw * 0.2f, sw * 0.2f, k.pal.eye);
    else
        for (int i = 0; i < 10; ++i) {
            float a = i * 2 * kPi / 10;
            Limb(k.L, k.cx, (shY + hipY) / 2, k.cx + std::cos(a) * sw * 0.32f, (shY + hipY) / 2 + std::sin(a) * sw * 0.32f,
                 sw * 0.06f, sw * 0.06f, Lighten(k.pal.horn, -0.1f));
        }
    // Each its own stance: arms hanging to big fists, fists raised over its
    // shoulders, or great boulder shoulders with arms down to the ground.
    const int stance = int((k.trait >> 3) % 3);
    for (int side = -1; side <= 1; side += 2) {
        float ax = k.cx + side * sw * 1.15f;
        const float fx = ax + side * sw * (stance == 1 ? 0.5f : 0.15f);
        const float fy = stance == 1 ? shY - H * 0.2f : stance == 2 ? k.base - H * 0.08f : hipY + H * 0.03f;
        const float shoulder = stance == 2 ? 1.6f : 1.f;
        Ball(k.L, ax, shY + H * 0.03f, sw * 0.38f * shoulder, sw * 0.32f * shoulder, Lighten(mat, 0.05f));
        Limb(k.L, ax, shY + H * 0.05f, fx, fy - H * 0.03f, sw * 0.22f, sw * 0.25f, Lighten(mat, -0.1f));
        Ball(k.L, fx, fy, sw * 0.32f, sw * 0.3f, Lighten(mat, -0.05f));
        // Rivets or cracks.
        if (stone) k.L.Line(ax - sw * 0.1f, shY, ax + sw * 0.05f, shY + sw * 0.3f, sw * 0.03f, Lighten(mat, -0.5f), 0.8f);
        else k.L.Ellipse(ax, shY + sw * 0.05f, sw * 0.05f, sw * 0.05f, Lighten(mat, 0.4f), 1);
    }
    // Head with a visor slot or one eye.
    float hh = H * 0.1f, hy = shY - hh * 0.8f;
    Shape(k.L, {k.cx - hh * 0.9f, hy - hh, k.cx + hh * 0.9f, hy - hh, k.cx + hh, hy + hh * 0.7f, k.cx - hh, hy + hh * 0.7f},
          Lighten(mat, 0.05f));
    if (k.rng.Unit() < 0.5) {
        k.L.FillPolygon({k.cx - hh * 0.7f, hy - hh * 0.2f, k.cx + hh * 0.7f, hy - hh * 0.2f, k.cx + hh * 0.7f, hy + hh * 0.15f,
                         k.cx - hh * 0.7f, hy + hh * 0.15f},
                        Rgb{0.03f, 0.03f, 0.05f}, 1);
        k.L.FillPolygon({k.cx - hh * 0.6f, hy - hh * 0.08f, k.cx + hh * 0.6f, hy - hh * 0.08f, k.cx + hh * 0.6f, hy + hh * 0.04f,
                         k.cx - hh * 0.6f, hy + hh * 0.04f},
                        k.pal.eye, 1);
    } else {
        Eyes(k.L, k.cx, hy - hh * 0.05f, 0, hh * 0.35f, 1, k.pal.eye, 1);
    }
    if (k.tier >= 2) Horns(k.L, k.cx, hy - hh * 0.8f, hh * 0.6f, hh * 1.3f, hh * 0.18f, k.pal.horn, 1);
    if (k.marked(MARK_MOSS))  // moss on the head, the shoulders and the fists, tufts hanging from it
        for (int i = 0; i < 14; ++i) {
            const float side = i % 2 ? 1.f : -1.f, t = float(i / 2) / 6.f;
            const float x = i >= 12 ? k.cx + side * hh * 0.4f : k.cx + side * sw * (0.5f + 0.8f * t);
            const float y = i >= 12 ? hy - hh : shY + H * (0.02f + 0.25f * t * t);
            const Rgb moss = Hsl(95 + 10 * float(i % 3), 0.5f, 0.3f + 0.04f * float(i % 4));
            Ball(k.L, x, y, sw * 0.28f, sw * 0.15f, moss, 0.95f);
            Limb(k.L, x, y, x + side * sw * 0.05f, y + sw * 0.3f, sw * 0.06f, sw * 0.02f, moss, 0.9f);
        }
}

// A whale seen from the side, its head to the left: a long and massive body,
// the tail stock narrowing and lifting to a broad fluke, a flipper, grooves
// along the throat, a small eye above the long line of its mouth, a spout.
// One that is a beast swims up the sky: its body tilted up, its flippers
// spread as wings, four short clawed legs hanging below.
void DrawWhale(Ctx& k, float& hy, float& hr) {
    const float H = k.H;
    const bool beastly = k.marked(MARK_BEASTLY);
    const float L = H * (beastly ? 0.62f : 0.9f), B = H * (beastly ? 0.2f : 0.25f);
    const float tilt = beastly ? 0.3f : 0.f, ct = std::cos(tilt), st = std::sin(tilt);
    const float ox = k.cx, oy = k.base - H * (beastly ? 0.4f : 0.2f);
    // Points along the body: u from the snout (-1) to the tail (1), v across.
    auto at = [&](float u, float v, float& x, float& y) { x = ox + u * L * ct - v * B * st, y = oy + u * L * st + v * B * ct; };
    float x, y;
    if (beastly)
        for (int i = 0; i < 4; ++i) {  // short legs below, clawed
            at(-0.5f + 0.32f * float(i), 0.8f, x, y);
            Limb(k.L, x, y, x - H * 0.02f, y + H * 0.13f, H * 0.055f, H * 0.04f, Lighten(k.pal.body, i % 2 ? -0.3f : -0.2f));
            for (int c = -1; c <= 1; ++c)
                Limb(k.L, x - H * 0.02f, y + H * 0.13f, x - H * 0.02f + c * H * 0.025f, y + H * 0.165f, H * 0.012f, H * 0.004f, kTooth);
        }
    std::vector<float> body;
    for (int i = 0; i <= 40; ++i) {  // the back, then the belly, the head blunt and the stock thin
        const float t = float(i) / 40, u = -1 + 2 * t;
        const float w = u < -0.75f ? std::sqrt(std::max(0.f, 1 - std::pow((u + 0.75f) / 0.25f, 2.f))) * 0.85f + 0.15f
                                   : (u < 0.4f ? 1.f - 0.1f * (u + 0.75f) : 0.885f * std::pow((1 - u) / 0.6f, 1.4f) + 0.06f);
        at(u, -w * 1.0f, x, y);
        body.insert(body.end(), {x, y});
    }
    for (int i = 40; i >= 0; --i) {
        const float t = float(i) / 40, u = -1 + 2 * t;
        const float w = u < -0.75f ? std::sqrt(std::max(0.f, 1 - std::pow((u + 0.75f) / 0.25f, 2.f))) * 0.85f + 0.15f
                                   : (u < 0.4f ? 1.f - 0.1f * (u + 0.75f) : 0.885f * std::pow((1 - u) / 0.6f, 1.4f) + 0.06f);
        at(u, w * 0.8f, x, y);
        body.insert(body.end(), {x, y});
    }
    // The fluke: two broad lobes across the tail's end, raised.
    float fx, fy;
    at(1.0f, 0.f, fx, fy);
    const float lift = beastly ? 0.f : H * 0.12f;
    Shape(k.L, {fx - H * 0.08f, fy + H * 0.03f, fx + H * 0.06f, fy - lift - H * 0.28f, fx + H * 0.19f, fy - lift - H * 0.24f,
                fx + H * 0.05f, fy - H * 0.02f, fx + H * 0.2f, fy + H * 0.14f - lift * 0.3f, fx + H * 0.07f, fy + H * 0.16f - lift * 0.3f},
          Lighten(k.pal.body, -0.15f));
    Shape(k.L, body, k.pal.body);
    std::vector<float> belly;  // the pale grooved throat and belly
    for (int i = 0; i <= 20; ++i) {
        const float u = -0.92f + 1.2f * float(i) / 20;
        at(u, 0.8f - 0.05f * std::fabs(u + 0.3f), x, y);
        belly.insert(belly.end(), {x, y});
    }
    for (int i = 20; i >= 0; --i) {
        const float u = -0.92f + 1.2f * float(i) / 20;
        at(u, 0.25f + 0.2f * std::fabs(u + 0.3f), x, y);
        belly.insert(belly.end(), {x, y});
    }
    Shape(k.L, belly, k.pal.belly);
    for (int i = 0; i < 6; ++i) {
        float x0, y0, x1, y1;
        at(-0.85f + 0.17f * float(i), 0.4f, x0, y0);
        at(-0.7f + 0.17f * float(i), 0.72f, x1, y1);
        k.L.Line(x0, y0, x1, y1, std::max(1.0f, H * 0.006f), Lighten(k.pal.belly, -0.3f), 0.8f);
    }
    float mx0, my0, mx1, my1;  // the mouth's long line and the eye just above its end
    at(-1.0f, 0.15f, mx0, my0);
    at(-0.55f, 0.3f, mx1, my1);
    k.L.Line(mx0, my0, mx1, my1, std::max(1.0f, H * 0.01f), kInk, 1);
    at(-0.5f, 0.0f, x, y);
    Eyes(k.L, x, y, 0, B * 0.14f, 1, k.pal.eye, 1);
    hy = y, hr = B * 0.5f;
    float px, py;  // the flipper
    at(-0.35f, 0.6f, px, py);
    if (beastly)  // spread up from its back as wings, broad and rounded, the far one behind
        for (int side = -1; side <= 1; side += 2) {
            float wx, wy;
            at(-0.25f + 0.15f * float(side), -0.7f, wx, wy);
            const float tx = wx + H * (0.16f + 0.1f * float(side)), ty = wy - H * 0.4f, dx = tx - wx, dy = ty - wy, l = std::hypot(dx, dy);
            std::vector<float> w;
            for (int i = 0; i <= 24; ++i) {
                const float a = 2 * kPi * float(i) / 24, u = 0.5f - 0.5f * std::cos(a), v = std::sin(a) * std::pow(u, 0.5f) * H * 0.13f;
                w.insert(w.end(), {wx + dx * u - dy / l * v, wy + dy * u + dx / l * v});
            }
            Shape(k.L, w, Lighten(k.pal.accent, side > 0 ? 0.05f : -0.15f), 0.95f);
            for (int i = 1; i <= 3; ++i)  // the long bones of the flipper
                k.L.Line(wx, wy, wx + dx * 0.85f + dy / l * H * 0.04f * float(i - 2), wy + dy * 0.85f - dx / l * H * 0.04f * float(i - 2),
                         std::max(1.0f, H * 0.006f), Lighten(k.pal.accent, -0.35f), 0.8f);
        }
    else
        Shape(k.L, {px, py, px + H * 0.05f, py + H * 0.15f, px + H * 0.16f, py + H * 0.12f, px + H * 0.1f, py - B * 0.1f},
              Lighten(k.pal.body, -0.2f));
    float sx, sy;  // the blowhole's spout
    at(-0.6f, -1.0f, sx, sy);
    if (!beastly)
        for (int side = -1; side <= 1; side += 2)
            Chain(k.L, {sx, sy, H * 0.012f, sx + side * H * 0.04f, sy - H * 0.1f, H * 0.016f, sx + side * H * 0.1f, sy - H * 0.12f,
                        H * 0.01f},
                  Hsl(195, 0.5f, 0.85f));
    else  // a horn on its brow
        Limb(k.L, sx, sy + B * 0.2f, sx - H * 0.05f, sy - H * 0.12f, H * 0.025f, H * 0.005f, k.pal.horn);
    if (k.has(DIVINE) || k.has(FLYER))  // stars about it
        for (int i = 0; i < 7; ++i) {
            float qx, qy;
            at(-0.7f + 0.25f * float(i), i % 2 ? -0.5f : 0.3f, qx, qy);
            k.L.Ellipse(qx, qy, H * 0.01f, H * 0.01f, Rgb{1, 0.97f, 0.85f}, 0.9f);
        }
}

void DrawFish(Ctx& k, float& hy, float& hr) {
    float H = k.H;
    if (k.marked(MARK_WHALE)) return DrawWhale(k, hy, hr);
    hy = k.base - H * 0.65f, hr = H * 0.12f;
    float W = H * float(k.rng.Range(0.4, 0.48)), B = H * float(k.rng.Range(0.2, 0.28));
    float cy = k.base - H * 0.45f;
    Shape(k.L, {k.cx + W * 0.7f, cy, k.cx + W * 1.05f, cy - B * 0.9f, k.cx + W * 0.95f, cy, k.cx + W * 1.05f, cy + B * 0.9f},
          k.pal.accent);  // tail
    Shape(k.L, {k.cx - W * 0.2f, cy - B * 0.8f, k.cx + W * 0.3f, cy - B * 1.6f, k.cx + W * 0.45f, cy - B * 0.7f}, k.pal.accent);
    Ball(k.L, k.cx, cy, W * 0.8f, B, k.pal.body);
    Ball(k.L, k.cx - W * 0.1f, cy + B * 0.35f, W * 0.55f, B * 0.5f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // scales
        k.L.Line(k.cx - W * 0.1f + i * W * 0.18f, cy - B * 0.7f, k.cx - W * 0.2f + i * W * 0.18f, cy + B * 0.5f, B * 0.05f,
                 Lighten(k.pal.body, -0.3f), 0.6f);
    Shape(k.L, {k.cx, cy + B * 0.2f, k.cx + W * 0.25f, cy + B * 0.6f, k.cx - W * 0.05f, cy + B * 0.7f}, k.pal.accent);
    float ex = k.cx - W * 0.5f, ey = cy - B * 0.2f;
    Eyes(k.L, ex, ey, 0, B * 0.2f, 1, k.pal.eye, 1);
    k.L.Line(k.cx - W * 0.78f, cy + B * 0.25f, k.cx - W * 0.55f, cy + B * 0.3f, B * 0.08f, Rgb{0.1f, 0.03f, 0.05f}, 1);
    for (int i = 0; i < 4 && k.tier >= 1; ++i)  // teeth
        k.L.FillPolygon({k.cx - W * (0.76f - i * 0.05f), cy + B * 0.22f, k.cx - W * (0.73f - i * 0.05f), cy + B * 0.22f,
                         k.cx - W * (0.745f - i * 0.05f), cy + B * 0.38f},
                        Rgb{0.96f, 0.94f, 0.9f}, 1);
}

void DrawOctopus(Ctx& k) {
    float H = k.H;
    float W = H * float(k.rng.Range(0.25, 0.32));
    float by = k.base - H * 0.68f;
    int arms = 6 + 2 * k.rng.Int(2);
    for (int i = 0; i < arms; ++i) {
        float t = (i + 0.5f) / arms * 2 - 1;
        float px = k.cx + t * W * 0.8f, py = by + W * 0.5f;
        float ph = float(k.rng.Range(0, 2 * kPi));
        for (int s = 1; s <= 8; ++s) {
            float q = s / 8.f;
            float nx = k.cx + t * W * (0.8f + 0.6f * q) + std::sin(q * 5 + ph) * W * 0.15f;
            float ny = by + W * 0.5f + q * (k.base - by - W * 0.5f);
            Limb(k.L, px, py, nx, ny, W * 0.11f * (1.1f - q), W * 0.11f * (1.05f - q), Lighten(k.pal.body, -0.1f));
            px = nx;
            py = ny;
        }
    }
    Ball(k.L, k.cx, by, W, W * 0.85f, k.pal.body);
    for (int side = -1; side <= 1; side += 2)  // fins
        Shape(k.L, {k.cx + side * W * 0.7f, by - W * 0.5f, k.cx + side * W * 1.3f, by - W * 1.0f, k.cx + side * W * 0.9f, by},
              k.pal.accent);
    for (int i = 0; i < 5; ++i) {  // spots
        float a = float(k.rng.Range(-2.6, -0.5)), d = float(k.rng.Range(0.3, 0.75));
        k.L.Ellipse(k.cx + std::cos(a) * W * d, by + std::sin(a) * W * d * 0.85f, W * 0.08f, W * 0.08f, k.pal.belly, 0.8f);
    }
    Eyes(k.L, k.cx, by + W * 0.25f, W * 0.9f, W * 0.2f, 2, k.pal.eye, 1);
}

void DrawSquid(Ctx& k) {
    float hy, hr;
    if (k.rng.Unit() < 0.45) DrawFish(k, hy, hr);
    else DrawOctopus(k);
}

void DrawAngel(Ctx& k) {
    float H = k.H;
    bool statue = k.has(INORGANIC);
    Rgb robe = statue ? Mix(Hsl(35, 0.08f, 0.7f), k.pal.body, 0.5f) : Mix(k.pal.body, Rgb{1, 1, 1}, 0.35f);
    Rgb feathers = statue ? Mix(Lighten(robe, 0.15f), k.pal.accent, 0.35f) : Mix(k.pal.accent, Rgb{1, 1, 1}, 0.55f);
    int pairs = 1 + (k.tier >= 2) + (k.tier >= 4);
    // Each its own wings: spread level, raised high or lowered and wide.
    static const float kLift[3] = {0.2f, 0.75f, -0.3f}, kSpan[3] = {1.0f, 0.9f, 1.2f};
    const int wings = int((k.trait >> 5) % 3);
    for (int p = pairs - 1; p >= 0; --p)
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.06f, k.base - H * (0.62f - 0.12f * p), H * (0.45f - 0.08f * p) * kSpan[wings], float(side),
                 Lighten(feathers, -0.08f * p), false, kLift[wings] - 0.25f * p);
    float sw = H * float(k.rng.Range(0.11, 0.15));
    Shape(k.L, {k.cx - sw * 0.7f, k.base - H * 0.7f, k.cx + sw * 0.7f, k.base - H * 0.7f, k.cx + sw * 1.5f, k.base,
                k.cx - sw * 1.5f, k.base},
          robe);
    k.L.Line(k.cx, k.base - H * 0.66f, k.cx, k.base, sw * 0.12f, statue ? Lighten(robe, -0.3f) : kGold, 0.9f);
    // Arms, one holding a spear, a sword or a lamp (scales when the name
    // says so).
    int held = k.rng.Int(3);
    held = int((uint32_t(held) + (k.trait >> 3)) % 3);  // the name's own of the three
    if (k.marked(MARK_HELM)) held = 0;                   // a valkyrie's spear
    if (k.marked(MARK_SCALES)) held = 3;
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * sw * 0.6f, k.base - H * 0.64f, k.cx + side * sw * 1.2f, k.base - H * 0.42f, sw * 0.18f,
             sw * 0.14f, Lighten(robe, -0.1f));
    float hx = k.cx + sw * 1.2f, hyy = k.base - H * 0.42f;
    if (held == 0) {
        Limb(k.L, hx, hyy + H * 0.3f, hx, hyy - H * 0.45f, sw * 0.05f, sw * 0.05f, kGold);
        Shape(k.L, {hx - sw * 0.15f, hyy - H * 0.45f, hx + sw * 0.15f, hyy - H * 0.45f, hx, hyy - H * 0.55f}, Rgb{0.85f, 0.87f, 0.92f});
    } else if (held == 1) {
        Limb(k.L, hx, hyy, hx + sw * 0.3f, hyy - H * 0.35f, sw * 0.08f, sw * 0.03f, Rgb{0.85f, 0.87f, 0.92f});
    } else if (held == 2) {
        Limb(k.L, hx, hyy, hx, hyy + H * 0.08f, sw * 0.02f, sw * 0.02f, kGold);
        Ball(k.L, hx, hyy + H * 0.12f, sw * 0.22f, sw * 0.26f, k.pal.eye);
    } else {  // a balance held up: its beam, and a pan hanging from each end
        const float by = hyy - H * 0.12f, half = H * 0.16f;
        Limb(k.L, hx, hyy, hx, by - H * 0.03f, sw * 0.04f, sw * 0.04f, kGold);
        k.L.Line(hx - half, by, hx + half, by, std::max(1.0f, H * 0.01f), kGold, 1);
        for (int side = -1; side <= 1; side += 2) {
            const float px = hx + side * half;
            k.L.Line(px, by, px - H * 0.04f, by + H * 0.1f, std::max(1.0f, H * 0.005f), kGold, 1);
            k.L.Line(px, by, px + H * 0.04f, by + H * 0.1f, std::max(1.0f, H * 0.005f), kGold, 1);
            Shape(k.L, {px - H * 0.05f, by + H * 0.1f, px + H * 0.05f, by + H * 0.1f, px + H * 0.03f, by + H * 0.13f,
                        px - H * 0.03f, by + H * 0.13f},
                  kGold);
        }
    }
    float hr = H * 0.075f, hy = k.base - H * 0.78f;
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, statue ? robe : Hsl(35, 0.3f, 0.8f));
    int face = k.rng.Int(3);
    if (face == 0)
        k.L.FillPolygon({k.cx - hr * 0.8f, hy - hr * 0.1f, k.cx + hr * 0.8f, hy - hr * 0.1f, k.cx + hr * 0.5f, hy + hr * 0.2f,
                         k.cx - hr * 0.5f, hy + hr * 0.2f},
                        kGold, 1);  // a mask over the eyes
    else if (face == 1)
        Eyes(k.L, k.cx, hy, hr * 0.8f, hr * 0.16f, 2, k.pal.eye, 1);
    else {  // hair falling to the shoulders
        Ball(k.L, k.cx, hy - hr * 0.4f, hr * 1.1f, hr * 0.7f, statue ? robe : Hsl(45, 0.6f, 0.65f));
        Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.14f, 2, k.pal.eye, 0);
    }
    if (((k.trait >> 7) & 1u) || k.marked(MARK_HELM)) {  // a winged helm in place of a halo
        Ball(k.L, k.cx, hy - hr * 0.45f, hr * 1.1f, hr * 0.75f, Rgb{0.78f, 0.8f, 0.86f});
        for (int side = -1; side <= 1; side += 2)
            Shape(k.L, {k.cx + side * hr * 0.8f, hy - hr * 0.5f, k.cx + side * hr * 2.2f, hy - hr * 1.9f, k.cx + side * hr * 1.9f,
                        hy - hr * 0.9f, k.cx + side * hr * 1.0f, hy - hr * 0.1f},
                  Rgb{0.94f, 0.94f, 0.96f});
        return;
    }
    for (int i = 0; i < 48; ++i) {  // halo
        float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
        k.L.Line(k.cx + std::cos(a0) * hr * 1.3f, hy - hr * 1.6f + std::sin(a0) * hr * 0.35f, k.cx + std::cos(a1) * hr * 1.3f,
                 hy - hr * 1.6f + std::sin(a1) * hr * 0.35f, hr * 0.15f, kGold, 1);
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
    Shape(k.L, {k.cx - stalkW, k.base, k.cx + stalkW, k.base, k.cx + stalkW * 0.7f, capY, k.cx - stalkW * 0.7f, capY}, stalk);
    if (k.marked(MARK_FLEE))  // legs out in a running stride, the stalk lifted on them
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * stalkW * 0.4f, k.base - H * 0.1f, k.cx + side * stalkW * 2.2f, k.base, stalkW * 0.3f,
                 stalkW * 0.2f, Lighten(stalk, -0.1f));
    const float armTo = (k.trait >> 5) & 1u ? -H * 0.5f : -H * 0.2f;  // stubby arms down or waving up
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * stalkW * 0.8f, k.base - H * 0.32f, k.cx + side * stalkW * 2.0f, k.base + armTo,
             stalkW * 0.25f, stalkW * 0.18f, stalk);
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
    // ones; a core is a cut stone hovering over a few low shards.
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
        const float peak = growth == 1 ? (std::fabs(t) < 0.3f ? 1.15f : 0.45f) : growth == 2 ? 0.3f : 1.f;
        float x = k.cx + t * H * 0.3f, len = H * (0.85f - std::fabs(t) * 0.45f) * float(k.rng.Range(0.8, 1.0)) * peak;
        float wdt = H * 0.07f, lean = t * H * 0.12f;
        Shape(k.L, {x - wdt, k.base, x + wdt, k.base, x + wdt * 0.8f + lean, k.base - len * 0.85f, x + lean, k.base - len,
                    x - wdt * 0.8f + lean, k.base - len * 0.85f},
              i % 2 ? glass : Lighten(glass, -0.15f), 0.92f);
        k.L.Line(x + lean * 0.5f - wdt * 0.3f, k.base - len * 0.2f, x + lean * 0.9f - wdt * 0.2f, k.base - len * 0.8f,
                 wdt * 0.25f, Rgb{1, 1, 1}, 0.45f);
    }
    const float ey = growth == 2 ? k.base - H * 0.55f : k.base - H * 0.4f;
    Ball(k.L, k.cx, ey, H * 0.12f, H * 0.12f, k.pal.eye);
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
    Ball(k.L, k.cx, cy, r * 0.62f, r * 0.62f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(k.L, k.cx, cy, r * 0.35f, r * 0.35f, k.pal.eye);
    k.L.Ellipse(k.cx, cy, r * 0.1f, r * 0.28f, Rgb{0.02f, 0.01f, 0.02f}, 1);
    k.L.Ellipse(k.cx - r * 0.2f, cy - r * 0.25f, r * 0.1f, r * 0.1f, Rgb{1, 1, 1}, 0.9f);
    k.L.Line(k.cx - r * 0.75f, cy - r * 0.5f, k.cx + r * 0.75f, cy - r * 0.5f, r * 0.12f, Lighten(k.pal.body, -0.3f), 0.9f);
}

// Ornaments every plan may carry: small wings of a flyer, a halo of a
// divine one, a gem crown of a boss.
void Extras(Ctx& k, Plan plan, float headX, float headY, float headR) {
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
    if (k.person != PERSON_NONE) {  // a person the name tells apart from the others of its plan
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
    case MOUSE: DrawMouse(k, headY, headR); break;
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
    case SCORPION: case COCOON: case BUBBLES: case SEED: case WINGED_SEED: case WATER_WEED: case CACTUS: case CONCH:
    case JESTER: case ROBOT: case DRONE: case WING: case GUARDIAN:
        DrawForm(k, plan, headX, headY, headR);
        break;
    case TURTLE: DrawTurtle(k, headX, headY, headR); break;
    case CRAB: DrawCrab(k, headY, headR); break;
    case WITCH: DrawWitch(k, headY, headR); break;
    case POT: DrawPot(k, headY, headR); break;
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
    case HEAD: DrawHead(k, headY, headR); break;
    case FLOWER: DrawFlower(k); headY = k.base - k.H * 0.62f; headR = k.H * 0.16f; break;
    case MUSHROOM: DrawMushroom(k); headY = k.base - k.H * 0.8f; headR = k.H * 0.2f; break;
    case TRUNK:
        DrawTreant(k);
        headY = k.base - k.H * 0.85f;
        headR = k.H * 0.18f;
        if (k.marked(MARK_HORNED))  // great horns of wood rising out of its crown
            Horns(k.L, k.cx, headY, k.H * 0.14f, k.H * 0.42f, k.H * 0.045f, Lighten(k.pal.horn, -0.35f), 0);
        break;
    case TREE_MAN: case SAPLING: case SAPLING_KEEPER: case GREAT_TREE: case CONE_TREE: case WEEPING_TREE: case STONE_TREE:
    case ROOT_DEMON: case ROOT_LUMP: case LEAF_SENTRY: case ONI_ROCK: case ONI_TREE_CHILD: case BOUGH_SAGE:
    case TWO_LEAF_TREE: case THREE_LEAF_TREE: case BURL: case OLD_MAPLE: case GHOST_TREE:
    case TREE_SPIRIT: case ROTTEN_LOG_ONI: case TREE_ONI_KING: case BLESSED_TREE:
        DrawTree(k, plan, headX, headY, headR);
        break;
    case EYE: DrawOrb(k); headY = k.base - k.H * 0.72f; headR = k.H * 0.2f; break;
    case FISH: DrawFish(k, headY, headR); break;
    case OCTOPUS: DrawOctopus(k); headY = k.base - k.H * 0.85f; headR = k.H * 0.2f; break;
    case SPIDER: DrawSpider(k); headY = k.base - k.H * 0.45f; headR = k.H * 0.1f; break;
    case KALEIDOSCOPE:
        headR = k.H * 0.42f;
        headY = k.base - headR * 1.05f;
        DrawKaleidoscope(k.L, k.cx, headY, headR, k.rng, k.pal.body, 0.45f);
        headR *= 0.3f;
        break;
    case ICICLE: case FLOAT_CRYSTAL: case CRYSTAL_PIECE: case SACRED_MIRROR: case FIN_GOD: case PULSING_CRYSTAL:
    case LONE_SHADOW:
        DrawGlass(k, plan, headX, headY, headR);
        break;
    case CRYSTAL: DrawCrystal(k); headY = k.base - k.H * 0.4f; headR = k.H * 0.12f; break;
    case MOTH:  // a moth or a butterfly; winged ants
        if (k.marked(MARK_ANT)) {
            DrawAnts(k, headX, headY, headR);
            break;
        }
        DrawInsect(k, true, 4); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case LANTERN: case SWORD: case STAFF: case SHIELD: case TOWER: case RING: case WINDMILL: case ALTAR: case ARK:
    case KITE: case BLOCK: case STATUE: case ARCHER: case HEADLESS: case STUMP: case MACHINE: case WISP: case ONI_GOD:
    case BOOK: case TWINS: case TWO_HEADED: case OVERLORD: case PRINCESS: case MANY_ARMS: case CASTER: case VINE:
        DrawThing(k, plan, headX, headY, headR);
        break;
    default: DrawFighterWith(k, false, NamedWeapon(k), false); headY = k.base - k.H * 0.78f; headR = k.H * 0.085f; break;
    }
    Extras(k, plan, headX, headY, headR);
}

}  // namespace creatures
}  // namespace contentgen
