// The flowers and mushrooms a name says it is, each the body its name gives
// (DrawPlant): a flower of hellfire with petals of flame, a flower of poison
// mist lying flat on the ground and breathing its mist, a troop of running
// mushrooms, a mushroom asleep under its nightcap and a mat of white
// mycelium sprouting. Each stands on y = base, centred on cx, of height
// about H, and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// The flower of hellfire: a wide cup of petals that are tongues of flame on
// a thick stem with two leaves, fire rising out of its heart.
void DrawFireFlower(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, fy = k.base - H * 0.55f;
    const Rgb stem = Hsl(100, 0.4f, 0.3f), outer = Hsl(8, 0.85f, 0.48f), inner = Hsl(40, 0.95f, 0.6f);
    Limb(k.L, cx, k.base, cx + H * 0.02f, fy, H * 0.035f, H * 0.03f, stem);
    for (int side = -1; side <= 1; side += 2)
        Vane(k.L, cx, k.base - H * 0.18f, cx + side * H * 0.3f, k.base - H * 0.3f, H * 0.08f, Lighten(stem, 0.1f), 1);
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 7; ++i) {  // the flame petals, fanned upward
            const float a = kPi + (i + 0.5f) * kPi / 7, len = H * (layer ? 0.3f : 0.42f);
            const float tx = cx + std::cos(a) * len, ty = fy + std::sin(a) * len * 0.9f;
            const float wx = std::cos(a + kPi / 2) * H * 0.05f, wy = std::sin(a + kPi / 2) * H * 0.05f;
            Shape(k.L, {cx + wx, fy + wy, (cx + tx) / 2 + wx * 1.4f, (fy + ty) / 2 + wy * 1.4f, tx, ty,
                        (cx + tx) / 2 - wx * 0.8f + H * 0.02f, (fy + ty) / 2 - wy * 0.8f, cx - wx, fy - wy},
                  layer ? inner : outer);
        }
    Ball(k.L, cx, fy, H * 0.1f, H * 0.06f, Hsl(30, 0.9f, 0.35f));
    Eyes(k.L, cx, fy - H * 0.01f, H * 0.08f, H * 0.02f, 2, Hsl(55, 1, 0.75f), 2);
    hx = cx, hy = fy - H * 0.1f, hr = H * 0.08f;
}

// The flower of poison mist: a great bloom lying low on its leaves, its
// face tipped up to us, five broad petals with pointed tips and pale warts
// round a deep throat ringed with spikes, out of which its mist rises in
// a plume of sickly green puffs.
void DrawMistFlower(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.26f, R = H * 0.36f, tilt = 0.62f;
    const Rgb petal = Mix(k.pal.body, Hsl(330, 0.5f, 0.45f), 0.45f), spot = Lighten(petal, 0.35f), leaf = Hsl(110, 0.4f, 0.32f);
    const Rgb mist = Hsl(78, 0.55f, 0.74f);
    for (int side = -1; side <= 1; side += 2)  // the leaves it lies on
        Vane(k.L, cx, k.base - H * 0.04f, cx + side * H * 0.5f, k.base - H * 0.1f, H * 0.09f, side < 0 ? leaf : Lighten(leaf, 0.1f), 1);
    // The mist, rising out of the throat behind the petals before it: a cloud
    // of soft puffs billowing wider as it rises and drifts aside, curls of it
    // swirling inside.
    const float puffs[11][3] = {{0, 0.1f, 0.06f},      {-0.05f, 0.2f, 0.08f}, {0.06f, 0.28f, 0.09f}, {-0.12f, 0.36f, 0.1f},
                                {0.14f, 0.42f, 0.1f},  {0.0f, 0.44f, 0.12f},  {-0.22f, 0.5f, 0.1f},  {0.24f, 0.54f, 0.1f},
                                {-0.1f, 0.58f, 0.12f}, {0.1f, 0.62f, 0.12f},  {0.0f, 0.7f, 0.1f}};
    for (int j = 0; j < 11; ++j)
        Ball(k.L, cx + (puffs[j][0] + puffs[j][1] * puffs[j][1] * 0.5f) * H, cy - puffs[j][1] * H * 0.85f, puffs[j][2] * H,
             puffs[j][2] * H * 0.85f,
             Lighten(mist, 0.04f * (j % 3)), 0.6f);
    for (int c = 0; c < 3; ++c) {  // its curls
        const float x = cx + (c - 1) * H * 0.13f + H * 0.08f, y = cy - H * (0.3f + 0.1f * (c % 2)), r = H * 0.045f;
        for (int i = 0; i < 9; ++i) {
            const float a0 = i * 0.7f, a1 = (i + 1) * 0.7f, r0 = r * (1 - i * 0.09f), r1 = r * (1 - (i + 1) * 0.09f);
            k.L.Line(x + std::cos(a0) * r0, y + std::sin(a0) * r0, x + std::cos(a1) * r1, y + std::sin(a1) * r1,
                     std::max(1.f, H * 0.009f), Lighten(mist, -0.22f), 0.8f);
        }
    }
    for (int pass = 0; pass < 2; ++pass)  // the petals behind the throat first, then those before it
        for (int i = 0; i < 5; ++i) {
            const float a = -kPi / 2 + i * 2 * kPi / 5 + 0.2f, ca = std::cos(a), sa = std::sin(a);
            if ((sa < 0) != (pass == 0)) continue;
            std::vector<float> p;
            for (int j = 0; j <= 12; ++j) {  // a broad petal: round at its sides, pointed at its tip
                const float t = j / 12.f, u = std::sin(t * kPi) * (0.75f - 0.35f * t * t), along = R * (0.15f + 0.85f * t);
                const float w = u * R * 0.5f;
                p.insert(p.end(), {cx + ca * along - sa * w, cy + (sa * along + ca * w) * tilt});
            }
            for (int j = 12; j >= 0; --j) {
                const float t = j / 12.f, u = std::sin(t * kPi) * (0.75f - 0.35f * t * t), along = R * (0.15f + 0.85f * t);
                const float w = -u * R * 0.5f;
                p.insert(p.end(), {cx + ca * along - sa * w, cy + (sa * along + ca * w) * tilt});
            }
            Shape(k.L, p, i % 2 ? petal : Lighten(petal, 0.06f));
            k.L.Line(cx + ca * R * 0.2f, cy + sa * R * 0.2f * tilt, cx + ca * R * 0.85f, cy + sa * R * 0.85f * tilt,
                     std::max(1.f, H * 0.008f), Lighten(petal, -0.2f), 0.7f);  // its midrib
            for (int s = 0; s < 3; ++s) {
                const float along = R * (0.42f + 0.16f * s), w = R * 0.16f * (s % 2 ? 1 : -1);
                Ball(k.L, cx + ca * along - sa * w, cy + (sa * along + ca * w) * tilt, H * 0.022f, H * 0.016f, spot, 0.95f);
            }
        }
    Ball(k.L, cx, cy, R * 0.34f, R * 0.34f * tilt, Lighten(petal, -0.25f));
    k.L.Ellipse(cx, cy, R * 0.22f, R * 0.22f * tilt, kInk, 1);
    for (int i = 0; i < 12; ++i) {  // the spikes round the throat's rim
        const float a = i * 2 * kPi / 12, x = cx + std::cos(a) * R * 0.3f, y = cy + std::sin(a) * R * 0.3f * tilt;
        Shape(k.L, {x - H * 0.012f, y, x + H * 0.012f, y, x, y - H * 0.05f}, Lighten(petal, 0.25f));
    }
    Eyes(k.L, cx, cy + H * 0.005f, H * 0.07f, H * 0.016f, 2, k.pal.eye, 2);
    hx = cx, hy = cy - H * 0.05f, hr = H * 0.1f;
}

// One little mushroom running at (x, y) of height h, facing left.
void RunningMushroom(Ctx& k, float x, float h, float stride, Rgb cap) {
    const float y = k.base;
    const Rgb stem = Mix(k.pal.belly, Rgb{0.92f, 0.88f, 0.8f}, 0.5f);
    Leg2(k.L, x, y - h * 0.35f, x - h * 0.18f * stride, y - h * 0.2f, x - h * 0.3f * stride, y, h * 0.05f, stem);
    Leg2(k.L, x, y - h * 0.35f, x + h * 0.12f, y - h * 0.18f, x + h * 0.3f * stride, y - h * 0.06f, h * 0.05f, Lighten(stem, -0.15f));
    Limb(k.L, x + h * 0.04f, y - h * 0.35f, x - h * 0.02f, y - h * 0.7f, h * 0.13f, h * 0.11f, stem);
    Shape(k.L, {x - h * 0.42f, y - h * 0.64f, x - h * 0.25f, y - h * 0.9f, x + h * 0.05f, y - h * 1.0f, x + h * 0.3f, y - h * 0.88f,
                x + h * 0.4f, y - h * 0.66f},
          cap);
    Ball(k.L, x - h * 0.1f, y - h * 0.86f, h * 0.06f, h * 0.04f, Lighten(cap, 0.4f));
    Eyes(k.L, x - h * 0.08f, y - h * 0.55f, h * 0.1f, h * 0.03f, 2, kInk, 0);
}

// The swift-footed mushrooms: a troop of three running off in a line, each
// smaller than the one ahead, dust kicked up behind them.
void DrawMushroomTroop(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb cap = k.pal.body;
    for (int i = 0; i < 3; ++i)
        Ball(k.L, cx + H * (0.5f - i * 0.05f), k.base - H * (0.04f + i * 0.05f), H * 0.05f, H * 0.035f, Hsl(35, 0.2f, 0.7f), 0.6f);
    RunningMushroom(k, cx + H * 0.32f, H * 0.42f, 1.0f, Lighten(cap, -0.1f));
    RunningMushroom(k, cx + H * 0.02f, H * 0.56f, 1.2f, Lighten(cap, 0.05f));
    RunningMushroom(k, cx - H * 0.32f, H * 0.72f, 1.4f, cap);
    hx = cx - H * 0.32f, hy = k.base - H * 0.55f, hr = H * 0.12f;
}

// The dreaming mushroom: a fat mushroom sitting asleep with its stubby legs
// out, its broad round cap gone soft as a nightcap: the cap's crown rises
// into a floppy point that flops over to one side and hangs down past the
// rim, a round pom-pom at its end. Its eyes are shut in two curves over
// rosy cheeks, and a bubble of its sleep holds a "z".
void DrawDreamMushroom(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stem = Mix(k.pal.belly, Rgb{0.93f, 0.88f, 0.8f}, 0.6f), cap = k.pal.body, gill = Lighten(Mix(cap, stem, 0.5f), -0.1f);
    for (int side = -1; side <= 1; side += 2) {  // the legs stretched out, round feet
        Limb(k.L, cx + side * H * 0.08f, k.base - H * 0.07f, cx + side * H * 0.27f, k.base - H * 0.05f, H * 0.05f, H * 0.045f, stem);
        Ball(k.L, cx + side * H * 0.3f, k.base - H * 0.06f, H * 0.05f, H * 0.055f, Lighten(stem, -0.06f));
    }
    Ball(k.L, cx, k.base - H * 0.2f, H * 0.2f, H * 0.2f, stem);  // the fat stem, its body
    const float rim = k.base - H * 0.4f;
    Ball(k.L, cx, rim + H * 0.01f, H * 0.36f, H * 0.06f, gill);  // the gills under the rim
    std::vector<float> dome;  // the cap: a broad dome, its crown drawn up into the nightcap's point
    for (int i = 0; i <= 20; ++i) {
        const float a = kPi * i / 20, x = cx - std::cos(a) * H * 0.4f;
        dome.insert(dome.end(), {x, rim - std::sin(a) * H * 0.24f});
    }
    Shape(k.L, dome, cap);
    // The point, soft and floppy: up from the crown, over and down the right side.
    const float pts[8][3] = {{-0.14f, 0.56f, 0.15f}, {-0.02f, 0.68f, 0.11f}, {0.12f, 0.72f, 0.085f}, {0.26f, 0.68f, 0.065f},
                             {0.37f, 0.58f, 0.05f},  {0.43f, 0.46f, 0.04f},  {0.46f, 0.35f, 0.032f}, {0.47f, 0.27f, 0.026f}};
    std::vector<float> point = {cx - H * 0.18f, rim - H * 0.1f, H * 0.14f};
    for (const auto& q : pts) point.insert(point.end(), {cx + q[0] * H, k.base - q[1] * H, q[2] * H});
    Chain(k.L, point, cap);
    for (int i = 0; i < 3; ++i)  // a soft fold where it bends
        k.L.Line(cx + H * (0.08f + i * 0.06f), k.base - H * (0.68f - i * 0.03f), cx + H * (0.04f + i * 0.07f),
                 k.base - H * (0.62f - i * 0.03f), std::max(1.f, H * 0.008f), Lighten(cap, -0.25f), 0.8f);
    for (int i = 0; i < 6; ++i)  // the band of its brim, round the cap's rim
        Ball(k.L, cx + (i - 2.5f) * H * 0.13f, rim - H * 0.015f, H * 0.075f, H * 0.035f, Lighten(stem, 0.04f));
    const Rgb pom = Rgb{0.97f, 0.96f, 0.93f};
    Ball(k.L, cx + H * 0.47f, k.base - H * 0.22f, H * 0.075f, H * 0.075f, pom);  // the pom-pom, hanging by the rim
    Ball(k.L, cx + H * 0.45f, k.base - H * 0.24f, H * 0.035f, H * 0.035f, Rgb{1, 1, 1});
    // The sleeping face: eyes shut in curves, rosy cheeks, a small round mouth.
    const float fy = k.base - H * 0.24f;
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + side * H * 0.08f;
        for (int j = 0; j < 6; ++j) {
            const float a0 = kPi * (0.1f + j * 0.13f), a1 = kPi * (0.1f + (j + 1) * 0.13f);
            k.L.Line(ex + std::cos(a0) * H * 0.04f, fy + std::sin(a0) * H * 0.025f, ex + std::cos(a1) * H * 0.04f,
                     fy + std::sin(a1) * H * 0.025f, std::max(1.f, H * 0.012f), kInk, 1);
        }
        NoteFeature(k.L, ex, fy + H * 0.015f, H * 0.045f, H * 0.018f);
        Ball(k.L, ex + side * H * 0.04f, fy + H * 0.06f, H * 0.03f, H * 0.018f, Hsl(355, 0.7f, 0.72f), 0.8f);
    }
    k.L.Ellipse(cx, fy + H * 0.08f, H * 0.015f, H * 0.012f, kInk, 1);
    NoteFeature(k.L, cx, fy + H * 0.08f, H * 0.015f, H * 0.012f);
    // The bubble of its sleep, with a "z", rising from it on the open side.
    const float bx = cx - H * 0.4f, by = k.base - H * 0.74f, br = H * 0.11f;
    Ball(k.L, cx - H * 0.3f, k.base - H * 0.55f, H * 0.03f, H * 0.03f, Hsl(210, 0.45f, 0.88f), 0.85f);
    Ball(k.L, bx, by, br, br, Hsl(210, 0.45f, 0.88f), 0.85f);
    // The "z" is written mirrored where the figure is turned about, so that it reads.
    const float z = br * 0.5f, zx = z * TurnOfTrait(k.trait), zw = std::max(1.5f, H * 0.02f);
    k.L.Line(bx - zx, by - z, bx + zx, by - z, zw, kInk, 1);
    k.L.Line(bx + zx, by - z, bx - zx, by + z, zw, kInk, 1);
    k.L.Line(bx - zx, by + z, bx + zx, by + z, zw, kInk, 1);
    hx = cx, hy = fy, hr = H * 0.12f;
}

// The white mycelium: a low mat of white threads spread over the ground,
// threads reaching up out of it, little white mushrooms sprouting from it and
// two eyes looking out of the tangle heaped up in its middle.
void DrawMycelium(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb white = Mix(k.pal.belly, Rgb{0.93f, 0.92f, 0.88f}, 0.7f), thread = Lighten(white, -0.15f);
    Ball(k.L, cx, k.base - H * 0.1f, H * 0.48f, H * 0.12f, Lighten(white, -0.1f));
    for (int i = 0; i < 14; ++i) {  // threads reaching up and out
        const float t = (i - 6.5f) / 6.5f, x0 = cx + t * H * 0.4f;
        k.L.Line(x0, k.base - H * 0.12f, x0 + t * H * 0.08f + (i % 3 - 1) * H * 0.04f, k.base - H * (0.3f + 0.12f * ((i * 7) % 4) / 3.f),
                 std::max(1.f, H * 0.007f), thread, 0.85f);
    }
    for (int i = 0; i < 18; ++i) {
        const float x0 = cx + ((i * 37) % 19 - 9) / 9.f * H * 0.42f, x1 = cx + ((i * 53) % 19 - 9) / 9.f * H * 0.42f;
        k.L.Line(x0, k.base - H * 0.06f, x1, k.base - H * 0.16f, std::max(1.f, H * 0.005f), Lighten(white, 0.1f), 0.7f);
    }
    // The tangle heaped up in the middle, threads wound over it.
    const float heap[4][4] = {{0.0f, 0.18f, 0.17f, 0.09f}, {-0.03f, 0.28f, 0.13f, 0.08f}, {0.02f, 0.37f, 0.11f, 0.07f}, {-0.01f, 0.45f, 0.08f, 0.06f}};
    for (const auto& h : heap) {
        const float x = cx + h[0] * H, y = k.base - h[1] * H, rx = h[2] * H, ry = h[3] * H;
        Ball(k.L, x, y, rx, ry, Lighten(white, -0.04f));
        for (int i = 0; i < 4; ++i)  // threads wound over it
            k.L.Line(x - rx * 0.9f, y + ry * (-0.5f + 0.35f * float(i)), x + rx * 0.9f, y + ry * (0.4f - 0.3f * float((i * 3) % 4)),
                     std::max(1.f, H * 0.006f), thread, 0.8f);
    }
    const float caps[5][3] = {{-0.32f, 0.26f, 0.06f}, {-0.16f, 0.36f, 0.07f}, {0.16f, 0.32f, 0.06f}, {0.3f, 0.24f, 0.05f}, {0.0f, 0.55f, 0.08f}};
    for (const auto& c : caps) {
        const float x = cx + c[0] * H, y = k.base - c[1] * H;
        Limb(k.L, x, k.base - H * 0.12f, x, y, H * 0.012f, H * 0.01f, white);
        Shape(k.L, {x - c[2] * H, y + H * 0.01f, x - c[2] * H * 0.6f, y - c[2] * H * 0.55f, x + c[2] * H * 0.6f, y - c[2] * H * 0.55f,
                    x + c[2] * H, y + H * 0.01f},
              Lighten(white, 0.05f));
    }
    Eyes(k.L, cx, k.base - H * 0.38f, H * 0.09f, H * 0.025f, 2, k.pal.eye, 2);
    hx = cx, hy = k.base - H * 0.5f, hr = H * 0.08f;
}

}  // namespace

void DrawPlant(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case FIRE_FLOWER: DrawFireFlower(k, hx, hy, hr); break;
    case MIST_FLOWER: DrawMistFlower(k, hx, hy, hr); break;
    case MUSHROOM_TROOP: DrawMushroomTroop(k, hx, hy, hr); break;
    case DREAM_MUSHROOM: DrawDreamMushroom(k, hx, hy, hr); break;
    default: DrawMycelium(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
