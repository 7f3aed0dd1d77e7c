// The restless dead, the holy spirits, a black mist and a monk: a vengeful
// ghost rising out of a rift in the ground, a shambling corpse reaching for
// the living, a being of light, a bank of mist with eyes, a robed monk at
// prayer. Each draws into the layer a figure standing on y = base,
// centred on cx, of height about H, and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

// A chain of oval links from (x0, y0) to (x1, y1), sagging by sag, each
// link turned across the one before.
void Chain(Canvas& L, float x0, float y0, float x1, float y1, float sag, float link, Rgb col) {
    const float len = std::hypot(x1 - x0, y1 - y0);
    const int n = std::max(3, int(len / (link * 0.75f)));
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        const float w = std::max(1.0f, link * 0.28f);
        if (i % 2 == 0) {
            L.Ellipse(x, y, link * 0.6f, link * 0.44f, Lighten(col, -0.45f), 1);
            L.Ellipse(x, y, link * 0.5f, link * 0.34f, col, 1);
            L.Ellipse(x, y, link * 0.26f, link * 0.12f, kInk, 1);
        } else {  // the link across, seen edge on along the chain
            const float ux = (x1 - x0) / len, uy = (y1 - y0) / len;
            L.Line(x - ux * link * 0.5f, y - uy * link * 0.5f, x + ux * link * 0.5f, y + uy * link * 0.5f, w * 1.6f,
                   Lighten(col, -0.45f), 1);
            L.Line(x - ux * link * 0.45f, y - uy * link * 0.45f, x + ux * link * 0.45f, y + uy * link * 0.45f, w,
                   Lighten(col, 0.25f), 1);
        }
    }
}

namespace {

const Rgb kIron{0.42f, 0.43f, 0.48f};

// Long wet strands of hair hanging from the crown (cx, top) down to bottom,
// parted over a face of width w.
void HangingHair(Canvas& L, float cx, float top, float bottom, float w, int strands, Rgb col) {
    for (int i = 0; i < strands; ++i) {
        const float u = strands > 1 ? float(i) / (strands - 1) * 2 - 1 : 0;  // -1 .. 1 across
        const float x0 = cx + u * w * 0.55f, x1 = cx + u * w * (1.05f + 0.1f * (i % 2));
        const float y1 = bottom - w * 0.25f * float((i * 7) % 3);
        Limb(L, x0, top, x1, y1, w * 0.16f, w * 0.05f, Lighten(col, (i % 3) * 0.05f));
    }
}

// A vengeful ghost of the deep: it rises waist-deep out of a rift in the
// ground, its long hair hanging over its face, its arms out and its hands
// drooping with long nails; the deep's one is bound to the ground by
// chains from its wrists, another trails the rags of its shroud.
void DrawGrudge(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, gy = k.base - H * 0.07f;
    const Rgb shroud = Mix(Rgb{0.86f, 0.88f, 0.9f}, k.pal.body, 0.3f), skin = Mix(Rgb{0.8f, 0.84f, 0.86f}, k.pal.belly, 0.2f);
    const Rgb hair{0.06f, 0.05f, 0.08f};
    const bool chained = k.marked(MARK_CHAINS);
    // The rift: a dark mouth in broken ground, its lips of rock, a glow of
    // the deep inside it.
    const float rw = H * 0.42f, rh = H * 0.075f;
    std::vector<float> lip;
    for (int i = 0; i <= 24; ++i) {
        const float a = 2 * kPi * i / 24, jag = (i % 2 ? 1.0f : 1.25f);
        lip.insert(lip.end(), {cx + std::cos(a) * rw * jag, gy + std::sin(a) * rh * jag * 1.4f});
    }
    Shape(k.L, lip, Mix(Hsl(25, 0.15f, 0.3f), k.pal.accent, 0.2f));
    k.L.Ellipse(cx, gy, rw * 0.86f, rh * 0.95f, kInk, 1);
    k.L.Ellipse(cx, gy - rh * 0.2f, rw * 0.6f, rh * 0.45f, k.light(), 0.35f);
    for (int side = -1; side <= 1; side += 2)  // shards of rock thrown up at its edges
        Shape(k.L,
              {cx + side * rw * 0.8f, gy + rh * 0.6f, cx + side * rw * 1.1f, gy + rh * 0.3f, cx + side * rw * 1.02f,
               gy - rh * 1.6f},
              Hsl(25, 0.12f, 0.38f));
    // The body out of the rift: a shroud narrowing up to the shoulders,
    // leaning a little forward.
    const float shY = k.base - H * 0.6f, sw = H * 0.12f;
    Shape(k.L,
          {cx - sw * 1.25f, gy, cx - sw * 1.05f, shY + H * 0.05f, cx - sw, shY, cx + sw, shY, cx + sw * 1.05f, shY + H * 0.05f,
           cx + sw * 1.25f, gy},
          shroud);
    k.L.Line(cx, shY + H * 0.02f, cx + sw * 0.2f, gy - H * 0.02f, std::max(1.0f, H * 0.008f), Lighten(shroud, -0.3f),
             0.8f);  // its fold
    // The arms held out, elbows high, the hands hanging from the wrists.
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + side * H * 0.3f, ey = shY + H * 0.02f, wx = cx + side * H * 0.42f, wy = shY + H * 0.1f;
        Limb(k.L, cx + side * sw * 0.85f, shY + H * 0.04f, ex, ey, sw * 0.42f, sw * 0.36f, shroud);  // the sleeve
        Limb(k.L, ex, ey, wx, wy, sw * 0.2f, sw * 0.15f, skin);
        for (int f = -1; f <= 1; ++f)  // drooping fingers with long nails
            Limb(k.L, wx, wy, wx + side * f * H * 0.018f, wy + H * 0.1f, sw * 0.07f, sw * 0.02f, Lighten(skin, -0.1f));
        if (chained) {  // a shackle on the wrist and its chain down into the rift
            k.L.Ellipse(wx, wy, sw * 0.26f, sw * 0.2f, kIron, 1);
            Chain(k.L, wx, wy + sw * 0.15f, cx + side * rw * 0.55f, gy, H * 0.05f, H * 0.04f, kIron);
        } else
            for (int r = 0; r < 3; ++r) {  // the rags of its sleeve streaming out
                const float y = ey + H * (0.02f + r * 0.035f);
                Shape(k.L,
                      {ex - side * H * 0.06f, y, ex + side * H * 0.02f, y, ex + side * H * (0.12f + 0.03f * r),
                       y + H * (0.1f + 0.03f * r)},
                      Lighten(shroud, -0.08f * r), 0.9f);
            }
    }
    // The head bowed, the hair hanging over it to the breast.
    hr = H * 0.085f;
    hy = shY - hr * 0.75f;
    Ball(k.L, cx, hy, hr * 0.85f, hr, skin);
    Ball(k.L, cx, hy - hr * 0.3f, hr * 1.15f, hr * 0.95f, hair);
    HangingHair(k.L, cx, hy - hr * 0.6f, shY + H * 0.2f, hr * 1.6f, 9, hair);
    // One eye through the parted hair, and the mouth open in a wail.
    k.L.Ellipse(cx - hr * 0.15f, hy + hr * 0.05f, hr * 0.3f, hr * 0.18f, Rgb{0.96f, 0.95f, 0.9f}, 1);
    k.L.Ellipse(cx - hr * 0.12f, hy + hr * 0.05f, hr * 0.13f, hr * 0.13f, k.pal.eye, 1);
    NoteFeature(k.L, cx - hr * 0.15f, hy + hr * 0.05f, hr * 0.3f, hr * 0.18f);
    k.L.Ellipse(cx + hr * 0.05f, hy + hr * 0.6f, hr * 0.14f, hr * 0.2f, kInk, 0.9f);
    NoteFeature(k.L, cx + hr * 0.05f, hy + hr * 0.6f, hr * 0.14f, hr * 0.2f);
    if (chained) {  // and a chain about its breast
        Chain(k.L, cx - sw * 1.1f, shY + H * 0.12f, cx + sw * 1.1f, shY + H * 0.18f, H * 0.02f, H * 0.035f, kIron);
    }
}

// One of the dead: a gaunt corpse stumbling forward, bent at the hips, its
// arms held out before it, its shroud torn, its ribs bare; the name hangs
// chains and a ball from it, grows a clump of mistletoe out of it, or binds its legs
// in the roots it haunts.
void DrawDead(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb flesh = Mix(Hsl(95, 0.12f, 0.55f), k.pal.body, 0.35f), dark = Lighten(flesh, -0.35f);
    const Rgb shroud = Mix(Hsl(40, 0.15f, 0.62f), k.pal.accent, 0.2f);
    const float lean = H * 0.12f;  // the head ahead of the hips
    const float hipY = k.base - H * 0.42f, shY = k.base - H * 0.7f, hipX = cx - H * 0.04f, shX = cx + lean * 0.6f;
    // The legs, one dragging behind.
    Limb(k.L, hipX - H * 0.03f, hipY, cx - H * 0.16f, k.base - H * 0.2f, H * 0.045f, H * 0.035f, dark);
    Limb(k.L, cx - H * 0.16f, k.base - H * 0.2f, cx - H * 0.2f, k.base - H * 0.01f, H * 0.035f, H * 0.03f, dark);
    Limb(k.L, hipX + H * 0.03f, hipY, cx + H * 0.06f, k.base - H * 0.22f, H * 0.045f, H * 0.035f, flesh);
    Limb(k.L, cx + H * 0.06f, k.base - H * 0.22f, cx + H * 0.05f, k.base - H * 0.01f, H * 0.035f, H * 0.03f, flesh);
    for (int f = 0; f < 2; ++f)  // the feet
        Limb(k.L, cx + (f ? H * 0.05f : -H * 0.2f), k.base - H * 0.02f, cx + (f ? H * 0.12f : -H * 0.13f), k.base - H * 0.01f,
             H * 0.025f, H * 0.02f, dark);
    // The torn shroud about the hips and the body bent forward above it.
    Shape(k.L,
          {hipX - H * 0.1f, hipY - H * 0.05f, hipX + H * 0.1f, hipY - H * 0.05f, hipX + H * 0.12f, hipY + H * 0.12f,
           hipX + H * 0.05f, hipY + H * 0.06f, hipX + H * 0.01f, hipY + H * 0.16f, hipX - H * 0.04f, hipY + H * 0.07f,
           hipX - H * 0.11f, hipY + H * 0.14f},
          shroud);
    Limb(k.L, hipX, hipY, shX, shY, H * 0.075f, H * 0.095f, flesh);
    for (int i = 0; i < 4; ++i) {  // the bare ribs
        const float t = 0.35f + i * 0.14f, x = hipX + (shX - hipX) * t, y = hipY + (shY - hipY) * t;
        k.L.Line(x - H * 0.06f, y + H * 0.012f, x + H * 0.06f, y - H * 0.006f, std::max(1.0f, H * 0.012f), Lighten(flesh, 0.3f),
                 0.9f);
    }
    // A rag of the shroud over one shoulder, hanging down its back.
    Shape(k.L,
          {shX - H * 0.1f, shY - H * 0.02f, shX + H * 0.02f, shY - H * 0.04f, hipX - H * 0.08f, hipY + H * 0.02f,
           hipX - H * 0.16f, hipY - H * 0.04f},
          Lighten(shroud, -0.1f), 0.95f);
    // The arms held out before it, the far one lower; long thin fingers.
    const float handX = cx + H * 0.4f;
    for (int a = 0; a < 2; ++a) {
        const float y0 = shY + H * 0.02f, ex = shX + H * 0.16f, ey = y0 + H * (a ? 0.02f : 0.06f),
                    wy = y0 + H * (a ? 0.0f : 0.1f);
        const Rgb arm = a ? flesh : dark;
        Limb(k.L, shX + H * (a ? 0.04f : -0.02f), y0, ex, ey, H * 0.035f, H * 0.028f, arm);
        Limb(k.L, ex, ey, handX - H * (a ? 0.0f : 0.04f), wy, H * 0.028f, H * 0.022f, arm);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, handX - H * (a ? 0.0f : 0.04f), wy, handX + H * (a ? 0.07f : 0.03f), wy + H * (0.03f + f * 0.02f),
                 H * 0.01f, H * 0.005f, arm);
    }
    // The head hanging forward on its neck: sunken cheeks, hollow eyes
    // glowing, the jaw slack.
    hr = H * 0.075f;
    const float hx = shX + H * 0.08f;
    hy = shY - hr * 0.8f;
    Limb(k.L, shX, shY, hx, hy + hr * 0.5f, H * 0.03f, H * 0.025f, dark);
    Ball(k.L, hx, hy, hr, hr * 1.1f, flesh);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(hx + side * hr * 0.38f, hy - hr * 0.05f, hr * 0.26f, hr * 0.22f, kInk, 1);
        k.L.Ellipse(hx + side * hr * 0.38f, hy - hr * 0.03f, hr * 0.1f, hr * 0.1f, k.pal.eye, 1);
        NoteFeature(k.L, hx + side * hr * 0.38f, hy - hr * 0.05f, hr * 0.26f, hr * 0.22f);
    }
    k.L.Ellipse(hx, hy + hr * 0.6f, hr * 0.32f, hr * 0.22f, kInk, 1);
    NoteFeature(k.L, hx, hy + hr * 0.6f, hr * 0.32f, hr * 0.22f);
    for (int i = 0; i < 4; ++i)  // a few strands of hair left
        Limb(k.L, hx - hr * 0.5f + i * hr * 0.3f, hy - hr * 0.9f, hx - hr * 0.9f + i * hr * 0.2f,
             hy + hr * (0.2f + 0.2f * (i % 2)), hr * 0.08f, hr * 0.03f, Hsl(30, 0.1f, 0.25f));
    if (k.marked(MARK_CHAINS)) {  // a shackle on its wrist and a chain dragging an iron ball behind it
        const float bx = cx - H * 0.34f, by = k.base - H * 0.07f;
        Chain(k.L, handX - H * 0.02f, shY + H * 0.08f, hipX, hipY + H * 0.05f, H * 0.06f, H * 0.035f, kIron);
        Chain(k.L, hipX, hipY + H * 0.05f, bx, by, H * 0.04f, H * 0.035f, kIron);
        Ball(k.L, bx, by, H * 0.07f, H * 0.07f, kIron);
        k.L.Ellipse(handX - H * 0.02f, shY + H * 0.06f, H * 0.03f, H * 0.04f, Lighten(kIron, -0.2f), 1);
    }
    if (k.marked(MARK_MISTLETOE)) {  // a great round clump of mistletoe grown out of its back, forked twigs and leaves, white berries
        const float mx = shX - H * 0.2f, my = shY + H * 0.01f, mr = H * 0.16f;
        const Rgb twig = Hsl(70, 0.3f, 0.32f), leaf = Hsl(90, 0.45f, 0.42f);
        Ball(k.L, mx, my, mr, mr * 0.9f, Lighten(leaf, -0.18f));
        for (int i = 0; i < 28; ++i) {
            const float a = i * 2.4f, r = mr * (0.35f + 0.6f * float((i * 5) % 7) / 6);
            const float x = mx + std::cos(a) * r, y = my + std::sin(a) * r * 0.9f;
            Limb(k.L, (mx + x) / 2, (my + y) / 2, x, y, H * 0.008f, H * 0.006f, twig);
            for (int l = -1; l <= 1; l += 2)
                Ball(k.L, x + l * H * 0.018f * std::sin(a), y - l * H * 0.018f * std::cos(a), H * 0.026f, H * 0.013f,
                     Lighten(leaf, 0.06f * float(i % 3) - 0.04f));
            if (i % 3 == 0) Ball(k.L, x, y, H * 0.014f, H * 0.014f, Rgb{0.96f, 0.96f, 0.88f});
        }
        // Sprigs sprouting from its head and back.
        for (int s = 0; s < 3; ++s) {
            const float ox = s == 0 ? hx - hr * 0.2f : shX - H * (0.05f + 0.07f * s),
                        oy = s == 0 ? hy - hr * 0.9f : shY + H * 0.04f * s;
            for (int b = 0; b < 4; ++b) {
                const float a = kPi * (1.05f + 0.3f * b) + s * 0.3f, ex = ox + std::cos(a) * H * 0.12f,
                            ey = oy + std::sin(a) * H * 0.12f;
                Limb(k.L, ox, oy, ex, ey, H * 0.01f, H * 0.008f, Hsl(80, 0.35f, 0.4f));
                Ball(k.L, ex, ey, H * 0.03f, H * 0.016f, Hsl(95, 0.5f, 0.45f));
                Ball(k.L, (ox + ex) / 2, (oy + ey) / 2, H * 0.014f, H * 0.014f, Rgb{0.96f, 0.96f, 0.88f});
            }
        }
    }
    if (k.marked(MARK_ROOTS))  // roots coming out of the ground and twining up its legs
        for (int r = 0; r < 5; ++r) {
            const float x0 = cx + H * (-0.36f + 0.18f * r);
            float px = x0, py = k.base;
            for (int i = 1; i <= 8; ++i) {
                const float t = i / 8.f, nx = x0 + (hipX - x0) * t * 0.8f + H * 0.04f * std::sin(t * 9 + r),
                            ny = k.base - t * H * (0.25f + 0.04f * (r % 3));
                Limb(k.L, px, py, nx, ny, H * 0.03f * (1 - t * 0.6f), H * 0.03f * (1 - t * 0.7f), Hsl(28, 0.35f, 0.26f));
                px = nx, py = ny;
            }
        }
}

// A monk at prayer: a long robe to the ground with wide sleeves, the hands
// joined before the breast, the hood drawn over the bowed head, a rope
// girdle with beads, and a ringed prayer staff in the crook of the arm; a
// monk of silence has a cloth bound over its mouth.
void DrawMonk(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, shY = k.base - H * 0.72f, sw = H * 0.13f;
    const Rgb robe = Mix(Hsl(28, 0.35f, 0.32f), k.pal.body, 0.35f), deep = Lighten(robe, -0.3f);
    // The prayer staff, leaning against the shoulder, its rings of iron at
    // the head.
    const float tx = cx + sw * 1.7f, ty = shY - H * 0.22f;
    Limb(k.L, cx + sw * 0.4f, k.base - H * 0.01f, tx, ty, H * 0.014f, H * 0.012f, Hsl(30, 0.35f, 0.3f));
    k.L.Ellipse(tx, ty - H * 0.03f, H * 0.05f, H * 0.06f, kGold, 1);
    k.L.Ellipse(tx, ty - H * 0.03f, H * 0.034f, H * 0.044f, kInk, 1);
    for (int side = -1; side <= 1; side += 2)
        for (int r = 0; r < 2; ++r)
            k.L.Ellipse(tx + side * H * 0.045f, ty - H * 0.01f + r * H * 0.03f, H * 0.014f, H * 0.014f, Lighten(kGold, -0.1f), 1);
    // The robe: straight from the shoulders, widening a little to a hem on
    // the ground.
    Shape(k.L,
          {cx - sw * 0.95f, shY, cx + sw * 0.95f, shY, cx + sw * 1.35f, k.base - H * 0.02f, cx + sw * 1.0f, k.base,
           cx - sw * 1.0f, k.base, cx - sw * 1.35f, k.base - H * 0.02f},
          robe);
    for (int i = -1; i <= 1; i += 2)  // the folds
        k.L.Line(cx + i * sw * 0.35f, shY + H * 0.35f, cx + i * sw * 0.55f, k.base - H * 0.02f, std::max(1.0f, H * 0.008f), deep,
                 0.8f);
    // The rope girdle, its knotted end and a string of beads.
    const float beltY = shY + H * 0.3f;
    k.L.Line(cx - sw * 1.1f, beltY, cx + sw * 1.1f, beltY, std::max(1.5f, H * 0.016f), Hsl(40, 0.3f, 0.7f), 1);
    k.L.Line(cx - sw * 0.3f, beltY, cx - sw * 0.4f, beltY + H * 0.2f, std::max(1.0f, H * 0.012f), Hsl(40, 0.3f, 0.7f), 1);
    for (int b = 0; b < 7; ++b)
        k.L.Ellipse(cx + sw * 0.3f + b * sw * 0.05f, beltY + H * 0.02f + b * H * 0.022f, H * 0.012f, H * 0.012f,
                    Hsl(15, 0.45f, 0.25f), 1);
    // The wide sleeves coming together before the breast, the joined hands
    // rising out of them.
    const float jy = shY + H * 0.16f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx + side * sw * 0.9f, shY + H * 0.03f, cx + side * sw * 1.05f, shY + H * 0.14f, sw * 0.32f, sw * 0.34f, robe);
        Shape(k.L,
              {cx + side * sw * 1.3f, shY + H * 0.12f, cx + side * sw * 0.05f, jy - H * 0.02f, cx + side * sw * 0.05f,
               jy + H * 0.1f, cx + side * sw * 1.25f, shY + H * 0.3f},
              Lighten(robe, 0.12f));
        k.L.Line(cx + side * sw * 0.05f, jy + H * 0.1f, cx + side * sw * 1.25f, shY + H * 0.3f, std::max(1.0f, H * 0.012f), deep,
                 1);  // the sleeve's hem
    }
    const Rgb skin = Mix(Hsl(28, 0.35f, 0.66f), k.pal.belly, 0.2f);
    Shape(k.L,
          {cx - sw * 0.26f, jy + H * 0.01f, cx + sw * 0.26f, jy + H * 0.01f, cx + sw * 0.08f, jy - H * 0.11f, cx - sw * 0.08f,
           jy - H * 0.11f},
          skin);
    k.L.Line(cx, jy + H * 0.005f, cx, jy - H * 0.1f, std::max(1.0f, H * 0.006f), Lighten(skin, -0.35f),
             0.9f);  // the palms pressed together
    // The hood over the bowed head, its shadow, the eyes lowered; the mouth
    // bound.
    hr = H * 0.085f;
    hy = shY - hr * 0.7f;
    Shape(k.L,
          {cx - sw * 1.05f, shY + H * 0.05f, cx - hr * 1.3f, hy - hr * 0.4f, cx, hy - hr * 1.45f, cx + hr * 1.3f, hy - hr * 0.4f,
           cx + sw * 1.05f, shY + H * 0.05f},
          Lighten(robe, 0.1f));
    k.L.Ellipse(cx, hy + hr * 0.1f, hr * 0.75f, hr * 0.85f, kInk, 0.95f);
    k.L.Ellipse(cx, hy + hr * 0.25f, hr * 0.55f, hr * 0.6f, Lighten(skin, -0.25f), 1);
    for (int side = -1; side <= 1; side += 2) {  // the lowered eyes, two closed arcs
        k.L.Line(cx + side * hr * 0.32f - hr * 0.12f, hy + hr * 0.15f, cx + side * hr * 0.32f + hr * 0.12f, hy + hr * 0.2f,
                 std::max(1.0f, hr * 0.08f), kInk, 1);
        NoteFeature(k.L, cx + side * hr * 0.32f, hy + hr * 0.175f, hr * 0.12f, hr * 0.065f);
    }
    k.L.Line(cx - hr * 0.55f, hy + hr * 0.55f, cx + hr * 0.55f, hy + hr * 0.55f, hr * 0.3f, Hsl(40, 0.2f, 0.82f), 1);
}

// A holy spirit: a being of light, a bright core with a calm face under
// its halo, wings of light at its sides, rays of light all about it and a
// tail of light fading below it, no body; kin differ by the rays (long and
// short, or an even sunburst) and by their wings raised or lowered.
void DrawHoly(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.62f, R = H * 0.12f;
    const Rgb light = Mix(Rgb{1.0f, 0.97f, 0.86f}, k.pal.body, k.pal.dark ? 0.45f : 0.15f);
    const Rgb glow = Mix(light, k.pal.eye, 0.35f);
    const bool even = (k.trait >> 3) & 1u, wingsUp = (k.trait >> 4) & 1u;
    for (int i = 0; i < 10; ++i)  // its glow
        k.L.Ellipse(cx, cy, R * (3.4f - 0.25f * i), R * (3.4f - 0.25f * i), glow, 0.04f);
    for (int side = -1; side <= 1; side += 2)  // wings of light
        Wing(k.L, cx + side * R * 0.5f, cy + R * 0.3f, H * 0.26f, float(side), Mix(light, k.pal.accent, 0.15f), false,
             wingsUp ? 0.7f : 0.1f);
    // The tail of light, fading as it falls.
    Canvas tail(k.L.W(), k.L.H());
    std::vector<float> p;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.f, a = kPi * t;
        p.insert(p.end(), {cx - std::cos(a) * R * 0.95f, cy + std::sin(a) * R * 0.2f});
    }
    for (int i = 0; i <= 16; ++i) {
        const float t = i / 16.f;
        p.insert(p.end(), {cx + R * 0.95f * (1 - t) + R * 0.5f * std::sin(t * 4), cy + t * H * 0.58f});
    }
    for (int i = 16; i >= 0; --i) {
        const float t = i / 16.f;
        p.insert(p.end(), {cx - R * 0.95f * (1 - t) + R * 0.5f * std::sin(t * 4) - R * 0.1f, cy + t * H * 0.58f});
    }
    Shape(tail, p, Lighten(light, -0.05f), 0.95f);
    for (int y = 0; y < tail.H(); ++y)
        for (int x = 0; x < tail.W(); ++x) tail.At(x, y)[3] *= 1 - 0.75f * Clamp01((y - cy) / (H * 0.6f));
    k.L.Over(tail);
    const int rays = 16;
    for (int i = 0; i < rays; ++i) {  // the rays: thin spears of light
        const float a = 2 * kPi * (i + 0.5f) / rays, len = R * (even ? 2.7f : (i % 2 ? 1.9f : 3.2f)), wa = 0.1f;
        Shape(k.L,
              {cx + std::cos(a - wa) * R * 0.9f, cy + std::sin(a - wa) * R * 0.9f, cx + std::cos(a) * len, cy + std::sin(a) * len,
               cx + std::cos(a + wa) * R * 0.9f, cy + std::sin(a + wa) * R * 0.9f},
              Mix(light, kGold, 0.35f), 0.9f);
    }
    // The core and its calm face, the eyes closed.
    Ball(k.L, cx, cy, R, R, light);
    k.L.Ellipse(cx, cy, R * 0.65f, R * 0.65f, Rgb{1, 1, 0.96f}, 0.6f);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Line(cx + side * R * 0.32f - R * 0.16f, cy - R * 0.02f, cx + side * R * 0.32f + R * 0.16f, cy + R * 0.04f,
                 std::max(1.0f, R * 0.08f), Lighten(k.pal.eye, -0.4f), 1);
        NoteFeature(k.L, cx + side * R * 0.32f, cy + R * 0.01f, R * 0.2f, R * 0.08f);
    }
    k.L.Ellipse(cx, cy + R * 0.42f, R * 0.12f, R * 0.06f, Lighten(k.pal.eye, -0.4f), 0.9f);
    NoteFeature(k.L, cx, cy + R * 0.42f, R * 0.12f, R * 0.06f);
    hr = R;
    hy = cy;
}

// A bank of black mist: puffs of it rolling low over the ground, wisps
// curling up out of it, eyes glowing in it and a mouth gaping.
void DrawMist(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb mist = Mix(Rgb{0.16f, 0.15f, 0.2f}, k.pal.body, 0.3f);
    Canvas cloud(k.L.W(), k.L.H());
    for (int w = 0; w < 4; ++w) {  // wisps curling up, the inner two rising high over it
        const bool tall = w == 1 || w == 2;
        float px = cx + H * (-0.3f + 0.2f * w), py = k.base - H * 0.42f;
        for (int i = 1; i <= 10; ++i) {
            const float t = i / 10.f, nx = px + H * (tall ? 0.05f : 0.035f) * std::cos(t * 7 + w * 2.5f) * (w % 2 ? 1 : -1),
                        ny = py - H * (tall ? 0.064f - 0.008f * (w % 2) : 0.032f - 0.01f * (w % 2));
            Limb(cloud, px, py, nx, ny, H * 0.045f * (1 - t * 0.7f), H * 0.045f * (1 - t * 0.75f), Lighten(mist, 0.05f * w),
                 0.8f);
            px = nx, py = ny;
        }
    }
    static const float kPuffAt[9][3] = {{-0.34f, 0.12f, 0.14f}, {-0.18f, 0.2f, 0.18f}, {0.0f, 0.24f, 0.2f},
                                        {0.2f, 0.2f, 0.17f},    {0.36f, 0.12f, 0.13f}, {-0.26f, 0.32f, 0.12f},
                                        {-0.08f, 0.4f, 0.15f},  {0.12f, 0.38f, 0.14f}, {0.28f, 0.3f, 0.11f}};
    for (const auto& q : kPuffAt)  // soft puffs, denser at their hearts
        for (int i = 0; i < 4; ++i)
            cloud.Ellipse(cx + q[0] * H, k.base - q[1] * H - i * q[2] * H * 0.08f, q[2] * H * (1.25f - 0.15f * i),
                          q[2] * H * (1.0f - 0.14f * i), Lighten(mist, 0.05f * i), 0.55f);
    for (int y = 0; y < cloud.H(); ++y)  // thinning out at its top
        for (int x = 0; x < cloud.W(); ++x) cloud.At(x, y)[3] *= 0.95f - 0.35f * Clamp01((k.base - H * 0.45f - y) / (H * 0.4f));
    k.L.Over(cloud);
    hr = H * 0.1f;
    hy = k.base - H * 0.3f;
    const Rgb eye = Mix(k.pal.eye, Rgb{1, 1, 0.9f}, 0.3f);
    Eyes(k.L, cx - H * 0.02f, hy, H * 0.18f, H * 0.05f, 2, eye, 2);
    for (int e = 0; e < 3; ++e) {  // more eyes further in the mist, above and between its eyes
        const float ex = cx + H * (-0.16f + 0.13f * e), ey = hy - H * (0.1f - 0.12f * (e % 2));
        k.L.Ellipse(ex, ey, H * 0.022f, H * 0.014f, eye, 0.85f);
        NoteFeature(k.L, ex, ey, H * 0.022f, H * 0.014f);
    }
    k.L.Ellipse(cx - H * 0.02f, hy + H * 0.09f, H * 0.06f, H * 0.04f, kInk, 0.9f);  // its mouth
    NoteFeature(k.L, cx - H * 0.02f, hy + H * 0.09f, H * 0.06f, H * 0.04f);
}

}  // namespace

void DrawSpirit(Ctx& k, Plan plan, float& hy, float& hr) {
    switch (plan) {
    case GRUDGE: DrawGrudge(k, hy, hr); break;
    case DEAD: DrawDead(k, hy, hr); break;
    case HOLY: DrawHoly(k, hy, hr); break;
    case MIST: DrawMist(k, hy, hr); break;
    default: DrawMonk(k, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
