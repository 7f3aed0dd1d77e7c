// The beasts and birds of the body plans: a four-legged beast (a deer with
// its antlers, a king of beasts seated), a bird of feathers or of ice or
// metal, a fowl, an owl; and those a name gives whole (DrawBeastOf): the
// forest's old god (a stag whose antlers are a tree), the owl of the moon's
// shadow on its branch before the crescent, a weasel reared with sickles for
// forelegs and one of the gale. Each draws into the layer a creature standing on
// y = base, centred on cx, of height about H.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_plans.h"

namespace contentgen {
namespace creatures {

namespace {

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
    NoteFeature(k.L, cx, hy + hr * 0.62f, hr * 0.25f, hr * 0.025f + 0.5f);  // (its mouth)
    Eyes(k.L, cx, hy - hr * 0.15f, hr * 0.85f, hr * 0.17f, 2, k.pal.eye, 2);
}

}  // namespace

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
            NoteFeature(k.L, hx, hy + hr * 0.45f, hr * 0.78f, hr * 0.55f);  // (the maw)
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
        // The snout, the nose and the mouth close under it, short tusks or
        // fangs curving out and down from its corners; reared up, its face
        // is lifted high on its head (its mouth, like its eyes, over the back
        // row's plates in the battle's middle front slot).
        const float fy = hy - (stance == 1 ? hr * 0.26f : 0), my = fy + hr * 0.5f;
        float snout = float(k.rng.Range(0.4, 0.65));
        Ball(k.L, hx, fy + hr * 0.45f, hr * snout, hr * snout * 0.7f, k.pal.belly);
        k.L.Ellipse(hx, fy + hr * 0.24f, hr * 0.16f, hr * 0.1f, Rgb{0.08f, 0.05f, 0.06f}, 1);
        k.L.Line(hx - hr * 0.25f, my, hx + hr * 0.25f, my, hr * 0.05f, Rgb{0.1f, 0.05f, 0.05f}, 1);
        const bool tusks = k.tier >= 1 || k.rng.Unit() < 0.3;
        if (tusks)
            for (int side = -1; side <= 1; side += 2)
                Limb(k.L, hx + side * hr * 0.28f, my, hx + side * hr * 0.55f, my + hr * 0.1f, hr * 0.08f, hr * 0.02f, Rgb{0.95f, 0.92f, 0.85f});
        if (tusks)  // (its mouth and the tusks at its corners)
            NoteFeature(k.L, hx, my + hr * 0.04f, hr * 0.6f, hr * 0.1f);
        else  // (its mouth)
            NoteFeature(k.L, hx, my, hr * 0.25f, hr * 0.025f + 0.5f);
        Eyes(k.L, hx, fy - hr * 0.15f, hr * 0.85f, hr * 0.17f, 2, k.pal.eye, k.tier >= 2 ? 2 : 1);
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

namespace {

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
    NoteFeature(k.L, cx - hr * 0.1f, hy - hr * 0.1f, hr * 0.42f, hr * 0.42f);  // (its lens of an eye)
    Limb(k.L, cx + hr * 0.5f, hy - hr * 0.8f, cx + hr * 1.1f, hy - hr * 1.9f, hr * 0.1f, hr * 0.06f, seam);  // an aerial
    k.L.Ellipse(cx + hr * 1.1f, hy - hr * 1.9f, hr * 0.16f, hr * 0.16f, Lighten(plate, 0.25f), 1);  // (a knob, not an eye)
}

}  // namespace

// A bird, or a bat with membrane wings; feathered=true: a bird whatever its
// races (its name says it is one).
void DrawBird(Ctx& k, bool feathered) {
    if (k.marked(MARK_FEATHER)) return DrawIceFeather(k);
    if (k.marked(MARK_MACHINE)) return DrawMachineBird(k);
    // A bird of down is a small chick all fluff: paler, its outline, wings
    // and tail soft puffs.
    const bool downy = k.marked(MARK_DOWN);
    float H = k.H * (downy ? 0.9f : 1.f);
    if (downy) {
        const Rgb cream{0.98f, 0.95f, 0.86f};
        k.pal.body = Mix(k.pal.body, cream, 0.3f), k.pal.belly = Mix(k.pal.belly, cream, 0.45f);
        k.pal.accent = Mix(k.pal.accent, cream, 0.2f);
    }
    // Down: soft puffs all round the edge of a ball (x, y, rx, ry), so that
    // its outline is a cloud's.
    const auto down = [&](float x, float y, float rx, float ry, Rgb col, int n) {
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * float(i) / float(n), r = std::min(rx, ry) * (0.2f + 0.05f * float((i * 7) % 3));
            Ball(k.L, x + std::cos(a) * rx * 0.88f, y + std::sin(a) * ry * 0.88f, r, r, i % 2 ? Lighten(col, 0.08f) : col);
        }
    };
    bool membrane = (k.has(GHOST) || k.has(ONI) || k.pal.dark || k.rng.Unit() < 0.3) && !feathered;
    float span = H * float(k.rng.Range(0.42, 0.5)) * (k.marked(MARK_CHICK) ? 0.55f : 1.f);  // a chick's little wings
    float sy = k.base - H * 0.55f;
    float lift = float(k.rng.Range(-0.1, 0.25));
    // A bird of the storm: an eagle of storm-cloud grey, its great wings spread high.
    const bool storm = k.marked(MARK_WIND) && !k.marked(MARK_CHICK);
    if (storm) k.pal.body = Hsl(215, 0.16f, 0.4f), k.pal.belly = Hsl(210, 0.1f, 0.78f), k.pal.accent = Hsl(220, 0.2f, 0.28f);
    // Each bird its own wings: spread level, raised high, swept down and
    // wide, or folded at its sides.
    const int pose = int((k.trait >> 3) % 4);
    if (pose == 1) lift = 0.7f, span *= 0.9f;
    if (pose == 2) lift = -0.35f, span *= 1.25f;
    if (pose == 3) lift = -0.8f, span *= 0.7f;  // folded down at its sides
    if (storm) lift = 0.45f, span = H * 0.62f;
    if (downy)  // little wings of down, a puff each, and a tuft of a tail
        for (int side = -1; side <= 1; side += 2) {
            const float wx = k.cx + side * H * 0.25f, wy = k.base - H * (0.5f + 0.1f * lift);
            down(wx, wy, H * 0.07f, H * 0.09f, k.pal.accent, 9);
            Ball(k.L, wx, wy, H * 0.07f, H * 0.09f, k.pal.accent);
            down(k.cx + side * H * 0.06f, k.base - H * 0.2f, H * 0.06f, H * 0.04f, Lighten(k.pal.accent, -0.1f), 7);
        }
    else
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.08f, sy, span, float(side), membrane ? Lighten(k.pal.body, -0.15f) : k.pal.accent,
                 membrane, lift);
    // Its tail: a fan, long plumes streaming out to one side, or forked.
    const int tail = downy ? -1 : int((k.trait >> 6) % 3);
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
    else if (tail == 0)
        for (int i = -2; i <= 2; ++i)
            Limb(k.L, k.cx, k.base - H * 0.3f, k.cx + i * H * 0.06f, k.base - H * 0.02f, H * 0.04f, H * 0.025f,
                 Lighten(k.pal.accent, -0.15f));
    const float plump = k.marked(MARK_CHICK) ? 1.6f : 1.f;  // a chick round as a ball
    if (downy) down(k.cx, k.base - H * 0.4f, H * 0.13f * plump, H * 0.2f, k.pal.body, 22);
    Ball(k.L, k.cx, k.base - H * 0.4f, H * 0.13f * plump, H * 0.2f, k.pal.body);
    Ball(k.L, k.cx, k.base - H * 0.35f, H * 0.08f, H * 0.13f, k.pal.belly);
    float hr = H * 0.1f, hy = k.base - H * 0.68f;
    if (downy) down(k.cx, hy, hr, hr, k.pal.body, 12);
    Ball(k.L, k.cx, hy, hr, hr, k.pal.body);
    if (membrane) {  // ears and fangs of a bat
        for (int side = -1; side <= 1; side += 2) {
            Shape(k.L, {k.cx + side * hr * 0.3f, hy - hr * 0.6f, k.cx + side * hr * 0.9f, hy - hr * 1.9f, k.cx + side * hr * 1.0f, hy - hr * 0.2f},
                  k.pal.body);
            Limb(k.L, k.cx + side * hr * 0.25f, hy + hr * 0.3f, k.cx + side * hr * 0.22f, hy + hr * 0.62f, hr * 0.1f,
                 hr * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        }
        NoteFeature(k.L, k.cx, hy + hr * 0.46f, hr * 0.35f, hr * 0.2f);  // (its mouth, the fangs)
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
        NoteFeature(k.L, cx + side * hr * 0.45f, hy, hr * 0.3f, hr * 0.3f);
    }
    Shape(k.L, {cx - hr * 0.14f, hy + hr * 0.25f, cx + hr * 0.14f, hy + hr * 0.25f, cx, hy + hr * 0.65f}, Hsl(40, 0.7f, 0.5f));
    for (int side = -1; side <= 1; side += 2)  // talons
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, cx + side * H * 0.07f, k.base - H * 0.05f, cx + side * H * 0.07f + c * H * 0.025f, k.base, H * 0.014f,
                 H * 0.006f, Hsl(40, 0.6f, 0.45f));
    if (k.tier >= 2) Horns(k.L, cx, hy - hr * 0.6f, hr * 0.5f, hr * 1.1f, hr * 0.12f, k.pal.horn, 1);
}

void Leg2(Canvas& L, float x, float y, float kx, float ky, float fx, float fy, float w, Rgb col) {
    Limb(L, x, y, kx, ky, w * 1.2f, w, col);
    Limb(L, kx, ky, fx, fy, w, w * 0.75f, col);
}

namespace {

// The forest's old god: a stag seen from the side, its antlers grown into
// the boughs of a tree in leaf, moss hanging from its neck.
void DrawForestStag(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx + H * 0.06f, by = k.base - H * 0.38f;
    const Rgb hide = Mix(k.pal.body, Hsl(30, 0.35f, 0.35f), 0.5f), wood = Hsl(28, 0.35f, 0.3f), leaf = Hsl(110, 0.5f, 0.38f);
    const Rgb moss = Hsl(95, 0.45f, 0.32f);
    for (int i = 0; i < 4; ++i) {  // the legs, long and thin
        const float x = cx + (i < 2 ? -H * 0.2f : H * 0.2f) + (i % 2) * H * 0.05f;
        Leg2(k.L, x, by, x + H * 0.02f, by + H * 0.2f, x - H * 0.01f, k.base, H * 0.025f, Lighten(hide, i % 2 ? -0.15f : 0));
    }
    Ball(k.L, cx, by - H * 0.02f, H * 0.28f, H * 0.11f, hide);
    Limb(k.L, cx + H * 0.3f, by - H * 0.06f, cx + H * 0.35f, by - H * 0.02f, H * 0.03f, H * 0.012f, hide);  // the tail
    const float nx = cx - H * 0.3f, ny = by - H * 0.3f;  // the neck up to the head
    Limb(k.L, cx - H * 0.18f, by - H * 0.04f, nx, ny, H * 0.08f, H * 0.055f, hide);
    for (int i = 0; i < 4; ++i)  // moss hanging from the neck
        Limb(k.L, cx - H * (0.18f + i * 0.03f), by - H * (0.04f + i * 0.06f), cx - H * (0.16f + i * 0.03f), by + H * 0.06f,
             H * 0.02f, H * 0.006f, moss);
    Ball(k.L, nx - H * 0.04f, ny + H * 0.01f, H * 0.07f, H * 0.05f, hide);
    Limb(k.L, nx - H * 0.06f, ny + H * 0.01f, nx - H * 0.14f, ny + H * 0.05f, H * 0.04f, H * 0.025f, hide);  // the muzzle
    Eyes(k.L, nx - H * 0.05f, ny - H * 0.01f, 0, H * 0.016f, 1, k.pal.eye, 1);
    // The antlers: boughs branching up and out, leaves in clumps at their ends.
    const float ax = nx - H * 0.02f, ay = ny - H * 0.05f;
    const float tips[5][4] = {{-0.22f, -0.32f, -0.3f, -0.46f}, {-0.06f, -0.36f, -0.1f, -0.55f}, {0.06f, -0.34f, 0.12f, -0.56f},
                              {0.2f, -0.28f, 0.32f, -0.42f}, {0.28f, -0.16f, 0.44f, -0.24f}};
    for (const auto& t : tips) {
        Limb(k.L, ax, ay, ax + t[0] * H, ay + t[1] * H * 0.6f, H * 0.025f, H * 0.014f, wood);
        Limb(k.L, ax + t[0] * H, ay + t[1] * H * 0.6f, ax + t[2] * H * 0.8f, ay + t[3] * H * 0.62f, H * 0.014f, H * 0.006f, wood);
    }
    for (const auto& t : tips) {  // leaves in clumps along each bough and at its end
        const float lx = ax + t[2] * H * 0.8f, ly = ay + t[3] * H * 0.62f, mx = ax + t[0] * H, my = ay + t[1] * H * 0.6f;
        Ball(k.L, mx, my - H * 0.02f, H * 0.07f, H * 0.05f, Lighten(leaf, -0.1f));
        Ball(k.L, lx, ly, H * 0.1f, H * 0.075f, leaf);
        Ball(k.L, lx + H * 0.03f, ly + H * 0.02f, H * 0.06f, H * 0.045f, Lighten(leaf, 0.15f));
    }
    hx = nx - H * 0.04f, hy = ny - H * 0.03f, hr = H * 0.06f;
}

// The owl of the moon's shadow: perched on a bare branch before a great
// crescent moon, its wings half open, its ear tufts up.
void DrawMoonOwl(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, perch = k.base - H * 0.28f;
    const Rgb feather = k.pal.body, moon = Hsl(50, 0.6f, 0.8f), wood = Hsl(28, 0.3f, 0.25f);
    const float mx = cx + H * 0.08f, my = k.base - H * 0.6f, mr = H * 0.36f;
    std::vector<float> crescent;
    for (int i = 0; i <= 20; ++i) {
        const float a = -kPi * 0.7f + i * kPi * 1.4f / 20;
        crescent.insert(crescent.end(), {mx + std::sin(a) * mr, my - std::cos(a) * mr});
    }
    for (int i = 20; i >= 0; --i) {
        const float a = -kPi * 0.7f + i * kPi * 1.4f / 20;
        crescent.insert(crescent.end(), {mx + std::sin(a) * mr * 0.75f + mr * 0.35f, my - std::cos(a) * mr * 0.85f});
    }
    Shape(k.L, crescent, moon, 0.9f);
    Limb(k.L, cx - H * 0.48f, perch + H * 0.04f, cx + H * 0.46f, perch - H * 0.02f, H * 0.03f, H * 0.02f, wood);  // the branch
    Limb(k.L, cx + H * 0.2f, perch, cx + H * 0.36f, k.base, H * 0.03f, H * 0.02f, wood);
    Limb(k.L, cx - H * 0.3f, perch + H * 0.03f, cx - H * 0.42f, perch - H * 0.12f, H * 0.015f, H * 0.005f, wood);
    for (int side = -1; side <= 1; side += 2)  // the wings, half open
        Shape(k.L, {cx + side * H * 0.1f, perch - H * 0.42f, cx + side * H * 0.3f, perch - H * 0.3f, cx + side * H * 0.34f,
                    perch - H * 0.08f, cx + side * H * 0.26f, perch + H * 0.02f, cx + side * H * 0.12f, perch - H * 0.06f},
              Lighten(feather, -0.12f));
    Ball(k.L, cx, perch - H * 0.2f, H * 0.14f, H * 0.2f, feather);
    Ball(k.L, cx, perch - H * 0.15f, H * 0.08f, H * 0.13f, k.pal.belly, 0.8f);
    const float hy0 = perch - H * 0.46f;
    Ball(k.L, cx, hy0, H * 0.13f, H * 0.11f, feather);
    Horns(k.L, cx, hy0 - H * 0.06f, H * 0.08f, H * 0.09f, H * 0.03f, Lighten(feather, -0.1f), 1);
    Eyes(k.L, cx, hy0, H * 0.12f, H * 0.04f, 2, k.pal.eye, 1);
    Shape(k.L, {cx - H * 0.02f, hy0 + H * 0.03f, cx + H * 0.02f, hy0 + H * 0.03f, cx, hy0 + H * 0.07f}, Hsl(40, 0.6f, 0.5f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.05f, perch - H * 0.04f, cx + side * H * 0.06f, perch, H * 0.015f, H * 0.01f, Hsl(40, 0.5f, 0.45f));
    hx = cx, hy = hy0, hr = H * 0.1f;
}

// A crescent blade from (x, y), curving out to its tip (tx, ty), bowed to
// the side of bow (1 or -1), its greatest width w.
void Crescent(Canvas& L, float x, float y, float tx, float ty, float bow, float w, Rgb col) {
    const float dx = tx - x, dy = ty - y, len = std::sqrt(dx * dx + dy * dy), nx = -dy / len * bow, ny = dx / len * bow;
    std::vector<float> p;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f, b = std::sin(t * kPi) * len * 0.35f;
        p.insert(p.end(), {x + dx * t + nx * b, y + dy * t + ny * b});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = i / 12.f, b = std::sin(t * kPi) * (len * 0.35f - w);
        p.insert(p.end(), {x + dx * t + nx * b, y + dy * t + ny * b});
    }
    Shape(L, p, col);
}

// The wind-cutting weasel: a weasel on its four short legs, its long
// slender body low along the ground and its head raised on its neck, in a
// weasel's own tawny fur (no coat pattern over it) with a cream throat and
// belly; its bushy tail rises behind it, its tip curling over. Its near
// forepaw ends in a sickle blade, thrust ahead and swept up before its
// face, two arcs of the cut wind before it. Drawn wider by as much
// as its slender build squeezes it, so that it fills its picture.
void DrawSickleWeasel(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, X = 1.f / BuildOfTrait(k.trait);
    const auto px = [&](float u) { return cx + (u + 0.12f) * H * X; };  // centred between its blade and its tail
    const auto py = [&](float v) { return k.base - v * H; };
    k.plainCoat = true;
    const Rgb fur = Mix(Hsl(30, 0.6f, 0.42f), k.pal.body, 0.15f), belly = Rgb{0.93f, 0.88f, 0.76f}, dark = Lighten(fur, -0.2f);
    const Rgb blade = Rgb{0.86f, 0.88f, 0.93f}, edge = Rgb{0.55f, 0.58f, 0.66f}, wind = Hsl(180, 0.35f, 0.85f);
    // The tail: a bushy plume rising from the haunch, leaning back and its
    // tip curling over, widest in its middle, its tip dark.
    std::vector<float> tail;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f;
        tail.insert(tail.end(), {px(0.3f + 0.2f * std::sin(t * kPi * 0.75f) - 0.1f * t * t * t), py(0.22f + 0.56f * t - 0.1f * t * t * t),
                                 H * (0.04f + 0.075f * std::sin(std::min(1.f, t * 1.15f) * kPi * 0.92f + 0.08f))});
    }
    Chain(k.L, tail, Lighten(fur, 0.05f));
    k.L.Ellipse(tail[21] + H * 0.03f * X, tail[22], H * 0.045f * X, H * 0.09f, Lighten(fur, 0.14f), 0.6f);  // the light on its plume
    Ball(k.L, tail[36], tail[37], H * 0.05f * X, H * 0.045f, Lighten(fur, -0.3f));  // its dark tip
    // The far legs, darker: a hind leg and the foreleg planted.
    Leg2(k.L, px(0.24f), py(0.2f), px(0.3f), py(0.1f), px(0.25f), py(0.02f), H * 0.05f, dark);
    Leg2(k.L, px(-0.1f), py(0.22f), px(-0.14f), py(0.1f), px(-0.18f), py(0.02f), H * 0.045f, dark);
    Limb(k.L, px(-0.18f), py(0.02f), px(-0.24f), py(0.015f), H * 0.025f, H * 0.018f, dark);
    // The body: long, slender and low, from the haunch to the shoulder.
    Chain(k.L, {px(0.26f), py(0.22f), H * 0.1f, px(0.12f), py(0.24f), H * 0.09f, px(-0.02f), py(0.25f), H * 0.085f, px(-0.14f),
                py(0.29f), H * 0.085f},
          fur);
    Chain(k.L, {px(0.16f), py(0.17f), H * 0.05f, px(0.0f), py(0.18f), H * 0.05f, px(-0.14f), py(0.22f), H * 0.05f}, belly);
    // The near hind leg, crouched, its long foot flat.
    Leg2(k.L, px(0.2f), py(0.2f), px(0.28f), py(0.09f), px(0.2f), py(0.02f), H * 0.055f, fur);
    Limb(k.L, px(0.2f), py(0.02f), px(0.12f), py(0.015f), H * 0.028f, H * 0.02f, fur);
    // The neck rising to the head, its cream throat.
    Chain(k.L, {px(-0.14f), py(0.3f), H * 0.085f, px(-0.2f), py(0.4f), H * 0.07f, px(-0.24f), py(0.48f), H * 0.065f}, fur);
    Chain(k.L, {px(-0.2f), py(0.28f), H * 0.05f, px(-0.27f), py(0.42f), H * 0.045f}, belly);
    // The head: a flat wedge with a short pointed snout, round ears, a fierce eye.
    const float hx0 = px(-0.27f), hy0 = py(0.55f);
    Ball(k.L, hx0, hy0, H * 0.1f * X, H * 0.075f, fur);
    Shape(k.L, {hx0 - H * 0.04f * X, hy0 - H * 0.055f, px(-0.46f), hy0 + H * 0.01f, px(-0.45f), hy0 + H * 0.04f,
                hx0 - H * 0.01f * X, hy0 + H * 0.07f},
          fur);  // the short pointed snout
    Ball(k.L, hx0 + H * 0.005f * X, hy0 + H * 0.042f, H * 0.065f * X, H * 0.035f, belly);  // its cream cheek
    Ball(k.L, px(-0.455f), hy0 + H * 0.02f, H * 0.02f * X, H * 0.018f, kInk);
    for (int e = 0; e < 2; ++e)  // the small round ears
        Ball(k.L, hx0 + H * (0.035f + 0.05f * e) * X, hy0 - H * (0.07f - 0.01f * e), H * 0.035f * X, H * 0.035f, e ? dark : fur);
    Eyes(k.L, hx0 - H * 0.04f * X, hy0 - H * 0.018f, 0, H * 0.024f, 1, k.pal.eye, 2);
    for (int w = 0; w < 2; ++w)  // whiskers
        k.L.Line(px(-0.42f), hy0 + H * 0.035f, px(-0.53f), hy0 + H * (0.015f + 0.045f * w), std::max(1.f, H * 0.006f), kInk, 0.8f);
    // The near foreleg thrust ahead under its chin, its sickle swept up before its face.
    Leg2(k.L, px(-0.16f), py(0.28f), px(-0.3f), py(0.2f), px(-0.46f), py(0.3f), H * 0.045f, fur);
    Crescent(k.L, px(-0.46f), py(0.3f), px(-0.62f), py(0.78f), 1, H * 0.085f, blade);
    Crescent(k.L, px(-0.46f), py(0.3f), px(-0.62f), py(0.78f), 1, H * 0.028f, edge);
    for (int i = 0; i < 2; ++i) {  // the arcs of the cut wind
        const float ax = px(-0.56f - i * 0.04f), ay = py(0.62f - i * 0.3f), r = H * (0.14f - i * 0.03f);
        for (int j = 1; j <= 10; ++j) {
            const float a0 = 2.2f + (j - 1) * 0.16f, a1 = 2.2f + j * 0.16f;
            k.L.Line(ax + std::cos(a0) * r * X, ay - std::sin(a0) * r, ax + std::cos(a1) * r * X, ay - std::sin(a1) * r,
                     std::max(1.5f, H * 0.018f * (1 - std::abs(j - 5.5f) / 7)), wind, 0.85f);
        }
    }
    hx = hx0, hy = hy0, hr = H * 0.08f;
}

// The weasel of the gale: bounding in mid-leap through the whirlwind it
// rides, its long body stretched in an arch, forelegs reaching ahead and
// hind legs kicked out behind, its tail streaming; the wind coils round it
// in bands, leaves caught in them.
void DrawGaleWeasel(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, X = 1.f / BuildOfTrait(k.trait);
    const auto px = [&](float u) { return cx + u * H * X; };
    const auto py = [&](float v) { return k.base - v * H; };
    // A weasel's own tawny fur, the wind green about it.
    const Rgb fur = Mix(Hsl(30, 0.55f, 0.46f), k.pal.body, 0.15f), belly = Mix(k.pal.belly, Rgb{0.92f, 0.88f, 0.8f}, 0.5f),
              dark = Lighten(fur, -0.22f);
    const Rgb wind = Hsl(185, 0.4f, 0.82f), leaf = Hsl(95, 0.5f, 0.45f);
    // The whirlwind under and behind it: bands of wind coiling up from a point on the ground.
    for (int b = 0; b < 5; ++b) {
        const float y = py(0.06f + b * 0.13f), r = H * (0.07f + b * 0.085f), x = px(0.12f - b * 0.02f);
        for (int j = 0; j < 16; ++j) {  // the half before it bright, the half behind it faint
            const float a0 = j * kPi / 8, a1 = (j + 1) * kPi / 8;
            k.L.Line(x + std::cos(a0) * r * X, y + std::sin(a0) * r * 0.22f, x + std::cos(a1) * r * X, y + std::sin(a1) * r * 0.22f,
                     std::max(1.5f, H * (j < 8 ? 0.022f : 0.012f)), Lighten(wind, -0.05f * (b % 2)), j < 8 ? 0.9f : 0.45f);
        }
    }
    // The tail, bushy, streaming back and up.
    Chain(k.L, {px(0.2f), py(0.52f), H * 0.05f, px(0.32f), py(0.54f), H * 0.08f, px(0.44f), py(0.62f), H * 0.09f, px(0.5f), py(0.74f),
                H * 0.07f, px(0.46f), py(0.84f), H * 0.03f},
          Lighten(fur, 0.06f));
    Ball(k.L, px(0.47f), py(0.8f), H * 0.045f * X, H * 0.04f, Lighten(fur, 0.3f));  // its pale tip
    // The legs: the hind ones kicked out behind, the fore ones reaching ahead.
    for (int side = 0; side < 2; ++side) {
        const Rgb c = side ? fur : dark;
        const float hx1 = px(0.36f + 0.05f * side), hy1 = py(0.36f - 0.05f * side), fx1 = px(-0.36f - 0.04f * side), fy1 = py(0.5f - 0.06f * side);
        Leg2(k.L, px(0.14f + 0.03f * side), py(0.48f), px(0.24f + 0.03f * side), py(0.38f - 0.03f * side), hx1, hy1, H * 0.055f, c);
        Ball(k.L, hx1, hy1, H * 0.03f * X, H * 0.025f, c);
        Leg2(k.L, px(-0.14f - 0.03f * side), py(0.56f), px(-0.24f - 0.03f * side), py(0.5f - 0.03f * side), fx1, fy1, H * 0.045f, c);
        Ball(k.L, fx1, fy1, H * 0.028f * X, H * 0.024f, c);
    }
    // The body, long and arched.
    Chain(k.L, {px(0.18f), py(0.5f), H * 0.1f, px(0.04f), py(0.58f), H * 0.1f, px(-0.1f), py(0.6f), H * 0.085f, px(-0.2f), py(0.62f),
                H * 0.07f},
          fur);
    Ball(k.L, px(-0.2f), py(0.57f), H * 0.05f * X, H * 0.04f, belly);  // its pale throat
    // The head, stretched ahead: a pointed snout, round ears, a narrowed eye.
    const float hx0 = px(-0.3f), hy0 = py(0.66f);
    Ball(k.L, hx0, hy0, H * 0.085f * X, H * 0.07f, fur);
    Shape(k.L, {hx0 - H * 0.03f * X, hy0 - H * 0.05f, px(-0.46f), hy0 + H * 0.015f, px(-0.45f), hy0 + H * 0.04f,
                hx0 - H * 0.01f * X, hy0 + H * 0.06f},
          fur);
    Ball(k.L, hx0 + H * 0.005f * X, hy0 + H * 0.035f, H * 0.05f * X, H * 0.03f, belly);
    Ball(k.L, px(-0.455f), hy0 + H * 0.02f, H * 0.018f * X, H * 0.016f, kInk);
    for (int e = 0; e < 2; ++e)
        Ball(k.L, hx0 + H * (0.03f + 0.045f * e) * X, hy0 - H * (0.065f - 0.01f * e), H * 0.032f * X, H * 0.032f, e ? dark : fur);
    Eyes(k.L, hx0 - H * 0.035f * X, hy0 - H * 0.015f, 0, H * 0.02f, 1, k.pal.eye, 2);
    // Streaks of the gale over its back and leaves whirled in it.
    for (int i = 0; i < 3; ++i)
        k.L.Line(px(-0.05f + i * 0.12f), py(0.76f + i * 0.04f), px(0.3f + i * 0.1f), py(0.78f + i * 0.06f), std::max(1.5f, H * 0.016f),
                 wind, 0.85f);
    const float leaves[4][2] = {{-0.34f, 0.18f}, {0.42f, 0.14f}, {-0.2f, 0.86f}, {0.46f, 0.44f}};
    for (const auto& l : leaves)
        Shape(k.L, {px(l[0]) - H * 0.03f, py(l[1]), px(l[0]), py(l[1]) - H * 0.02f, px(l[0]) + H * 0.03f, py(l[1]), px(l[0]),
                    py(l[1]) + H * 0.02f},
              leaf);
    hx = hx0, hy = hy0, hr = H * 0.07f;
}

}  // namespace

void DrawBeastOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case FOREST_STAG: DrawForestStag(k, hx, hy, hr); break;
    case MOON_OWL: DrawMoonOwl(k, hx, hy, hr); break;
    case GALE_WEASEL: DrawGaleWeasel(k, hx, hy, hr); break;
    default: DrawSickleWeasel(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
