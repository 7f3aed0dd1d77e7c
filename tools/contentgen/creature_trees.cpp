// The trees and roots an enemy's name says it is: a tree-man priest with his
// staff, a sapling and its keeper, a great tree, a tree of falling stars under
// its flat crown, a drooping cursed tree, a tree turned to stone, a demon of
// rotten roots, roots of lava gripping their molten rock, a sentry clad in
// leaves, an oni's boulder gripped by roots, an oni tree's child and a sage
// seated on a bough, a demon tree crowned with two or three great leaves, an
// old maple, a ghost of a tree, a tree spirit, an oni of a rotten log, the oni
// king of the trees, a blessed old tree girded with a sacred rope, and the old
// trees of creature_old_trees.cpp. Each stands on y = base, centred on cx, of
// height about H, and gives the centre and radius of its head for the
// ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

const Rgb kHollow{0.05f, 0.03f, 0.02f};

// A paper streamer hanging from a sacred rope at (x, y): a strip w to
// each side, stepping in a zigzag down two steps of h.
void PaperStreamer(Canvas& L, float x, float y, float w, float h, Rgb col) {
    L.FillPolygon({x - w, y, x + w, y, x + w, y + h, x, y + h, x, y + 2 * h, x - w, y + 2 * h}, col, 1);
}

Rgb BarkOf(const Ctx& k) { return Mix(Hsl(28, 0.4f, 0.28f), k.pal.body, 0.25f); }

// A root or bough winding from (x0, y0) to (x1, y1), tapering from r0 to r1,
// swinging amp to the side of its line.
void Winding(Canvas& L, float x0, float y0, float x1, float y1, float r0, float r1, float amp, float phase, Rgb col,
             int steps = 10) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy) + 1e-4f, nx = -dy / len, ny = dx / len;
    float px = x0, py = y0;
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / steps, w = amp * std::sin(t * kPi * 1.5f + phase) * std::sin(t * kPi);
        const float x = x0 + dx * t + nx * w, y = y0 + dy * t + ny * w;
        Limb(L, px, py, x, y, r0 + (r1 - r0) * (t - 1.f / steps), r0 + (r1 - r0) * t, col);
        px = x, py = y;
    }
}

// Two hollow eyes with a glow in them and a hollow mouth, s apart.
void HollowFace(Canvas& L, float x, float y, float s, Rgb glow, bool fangs) {
    for (int side = -1; side <= 1; side += 2) {
        L.Ellipse(x + side * s * 0.5f, y, s * 0.3f, s * 0.22f, kHollow, 1);
        NoteFeature(L, x + side * s * 0.5f, y, s * 0.3f, s * 0.22f);
        L.Ellipse(x + side * s * 0.5f, y, s * 0.14f, s * 0.11f, glow, 1);
    }
    L.Ellipse(x, y + s * 0.75f, s * 0.4f, s * 0.2f, kHollow, 1);
    NoteFeature(L, x, y + s * 0.75f, s * 0.4f, s * 0.2f);
    if (fangs)
        for (int side = -1; side <= 1; side += 2)
            L.FillPolygon({x + side * s * 0.3f, y + s * 0.62f, x + side * s * 0.12f, y + s * 0.62f, x + side * s * 0.2f,
                           y + s * 0.88f},
                          kTooth, 1);
}

// A five-pointed star.
void StarAt(Canvas& L, float cx, float cy, float r, Rgb col, float a = 1) {
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) {
        const float ang = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.42f : r;
        p.insert(p.end(), {cx + std::cos(ang) * rr, cy + std::sin(ang) * rr});
    }
    L.FillPolygon(p, col, a);
}

// A tree-man priest: a man of wood walking on two trunks, a mantle of moss
// and a sacred rope of paper streamers about him, a tuft of leaves on his
// head and a tall staff of charms raised in one hand.
void DrawTreeMan(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = k.pal.accent, moss = Mix(Hsl(95, 0.4f, 0.32f), k.pal.accent, 0.3f);
    const float hipY = k.base - H * 0.4f, shY = k.base - H * 0.68f;
    // Legs mid-stride, roots for toes.
    const float feet[2][2] = {{cx - H * 0.15f, k.base}, {cx + H * 0.1f, k.base}};
    const float knees[2][2] = {{cx - H * 0.1f, k.base - H * 0.2f}, {cx + H * 0.09f, k.base - H * 0.22f}};
    for (int s = 0; s < 2; ++s) {
        const float x0 = cx + (s ? 1 : -1) * H * 0.05f;
        Limb(k.L, x0, hipY, knees[s][0], knees[s][1], H * 0.05f, H * 0.042f, Lighten(bark, -0.08f));
        Limb(k.L, knees[s][0], knees[s][1], feet[s][0], feet[s][1] - H * 0.02f, H * 0.042f, H * 0.035f, Lighten(bark, -0.08f));
        for (int t = -1; t <= 1; ++t)
            Limb(k.L, feet[s][0], feet[s][1] - H * 0.02f, feet[s][0] + t * H * 0.05f, feet[s][1], H * 0.02f, H * 0.006f, bark);
    }
    // The body of bark, and the mantle of moss over its shoulders.
    Shape(k.L, {cx - H * 0.1f, hipY + H * 0.02f, cx + H * 0.1f, hipY + H * 0.02f, cx + H * 0.12f, shY, cx - H * 0.12f, shY},
          bark);
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx + (i - 1.5f) * H * 0.05f, hipY, cx + (i - 1.5f) * H * 0.06f, shY + H * 0.02f, std::max(1.0f, H * 0.008f),
                 Lighten(bark, -0.45f), 0.7f);
    Shape(k.L, {cx - H * 0.14f, shY - H * 0.01f, cx + H * 0.14f, shY - H * 0.01f, cx + H * 0.17f, shY + H * 0.16f,
                cx + H * 0.06f, shY + H * 0.12f, cx, shY + H * 0.18f, cx - H * 0.06f, shY + H * 0.12f, cx - H * 0.17f,
                shY + H * 0.16f},
          moss);
    // The sacred rope at the waist, its paper streamers zigzagging down.
    k.L.Line(cx - H * 0.11f, hipY - H * 0.02f, cx + H * 0.11f, hipY - H * 0.02f, H * 0.02f, Hsl(40, 0.4f, 0.7f), 1);
    for (int i = -1; i <= 1; ++i)
        PaperStreamer(k.L, cx + i * H * 0.07f, hipY - H * 0.01f, H * 0.02f, H * 0.04f, Rgb{0.96f, 0.96f, 0.92f});
    // The staff in the raised hand: a crook of wood hung with charms.
    const float sx = cx - H * 0.26f, topY = k.base - H * 1.0f;
    Limb(k.L, cx - H * 0.12f, shY + H * 0.03f, cx - H * 0.2f, shY + H * 0.12f, H * 0.03f, H * 0.026f, bark);
    Limb(k.L, cx - H * 0.2f, shY + H * 0.12f, sx, shY - H * 0.04f, H * 0.026f, H * 0.024f, bark);
    Limb(k.L, sx, k.base, sx, topY + H * 0.08f, H * 0.016f, H * 0.014f, Hsl(30, 0.35f, 0.35f));
    Winding(k.L, sx, topY + H * 0.08f, sx + H * 0.08f, topY + H * 0.06f, H * 0.016f, H * 0.012f, H * 0.05f, 0,
            Hsl(30, 0.35f, 0.35f), 6);
    for (int i = 0; i < 3; ++i) {  // paper charms hanging from the crook
        const float x = sx + H * (0.01f + 0.035f * i), y = topY + H * (0.12f + 0.02f * (i % 2));
        k.L.Line(x, y - H * 0.03f, x, y, std::max(1.0f, H * 0.005f), Hsl(40, 0.3f, 0.75f), 1);
        k.L.FillPolygon({x - H * 0.012f, y, x + H * 0.012f, y, x + H * 0.012f, y + H * 0.06f, x - H * 0.012f, y + H * 0.06f},
                        Rgb{0.96f, 0.95f, 0.88f}, 1);
    }
    Ball(k.L, sx, shY - H * 0.04f, H * 0.03f, H * 0.03f, Lighten(bark, 0.1f));  // the hand about it
    // The other hand held before him in prayer.
    Limb(k.L, cx + H * 0.12f, shY + H * 0.03f, cx + H * 0.16f, shY + H * 0.15f, H * 0.03f, H * 0.026f, bark);
    Limb(k.L, cx + H * 0.16f, shY + H * 0.15f, cx + H * 0.05f, shY + H * 0.1f, H * 0.026f, H * 0.022f, bark);
    // The head, a knot of bark with a beard of moss and a tuft of leaves.
    hr = H * 0.075f;
    hy = shY - hr * 0.9f;
    Ball(k.L, cx, hy, hr, hr * 1.1f, Lighten(bark, 0.08f));
    Shape(k.L, {cx - hr * 0.7f, hy + hr * 0.5f, cx + hr * 0.7f, hy + hr * 0.5f, cx, hy + hr * 2.0f}, moss);
    for (int i = 0; i < 5; ++i) {
        const float a = kPi * (1.1f + 0.2f * i);
        Ball(k.L, cx + std::cos(a) * hr * 0.9f, hy - hr * 0.6f + std::sin(a) * hr * 0.7f, hr * 0.5f, hr * 0.4f, leaf);
    }
    HollowFace(k.L, cx, hy, hr * 0.7f, k.pal.eye, false);
    hy -= hr * 0.8f;
}

// A sapling: a thin young trunk with a few twigs and a small crown, roots
// for feet, two small eyes in its bark; fruit of gold on a golden one.
void DrawSapling(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = Mix(Hsl(30, 0.35f, 0.38f), k.pal.body, 0.3f);
    const Rgb leaf = k.marked(MARK_GOLD) ? Hsl(48, 0.8f, 0.55f) : k.pal.accent;
    const float topY = k.base - H * 0.82f, lean = H * 0.05f;
    for (int i = -1; i <= 1; i += 2)  // root feet
        Winding(k.L, cx, k.base - H * 0.06f, cx + i * H * 0.12f, k.base, H * 0.02f, H * 0.006f, H * 0.02f, 0, bark, 5);
    Winding(k.L, cx, k.base - H * 0.03f, cx + lean, topY, H * 0.03f, H * 0.012f, H * 0.04f, 0.3f, bark, 12);
    const float twigs[3][4] = {{0.38f, -1, 0.2f, 0.14f}, {0.52f, 1, 0.18f, 0.16f}, {0.66f, -1, 0.14f, 0.1f}};
    for (const auto& t : twigs) {
        const float y = k.base - H * t[0], x = cx + lean * t[0] / 0.82f, ex = x + t[1] * H * t[2], ey = y - H * t[3];
        Limb(k.L, x, y, ex, ey, H * 0.012f, H * 0.004f, bark);
        Ball(k.L, ex, ey, H * 0.045f, H * 0.03f, leaf);
    }
    const float crownX = cx + lean;
    for (int i = 0; i < 5; ++i) {
        const float a = kPi * (0.9f + 0.3f * i);
        Ball(k.L, crownX + std::cos(a) * H * 0.08f, topY + std::sin(a) * H * 0.06f, H * 0.06f, H * 0.05f, Lighten(leaf, -0.12f));
    }
    Ball(k.L, crownX, topY - H * 0.02f, H * 0.08f, H * 0.06f, leaf);
    if (k.marked(MARK_GOLD) || k.tier >= 2)  // golden fruit
        for (int i = 0; i < 4; ++i)
            Ball(k.L, crownX + (i - 1.5f) * H * 0.05f, topY + H * (0.03f + 0.02f * (i % 2)), H * 0.018f, H * 0.018f, kGold);
    const float fy = k.base - H * 0.28f;
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(cx + lean * 0.3f + side * H * 0.015f, fy, H * 0.011f, H * 0.014f, kHollow, 1);
        NoteFeature(k.L, cx + lean * 0.3f + side * H * 0.015f, fy, H * 0.011f, H * 0.014f);
        k.L.Ellipse(cx + lean * 0.3f + side * H * 0.015f, fy, H * 0.005f, H * 0.006f, k.pal.eye, 1);
    }
    hy = topY - H * 0.02f;
    hr = H * 0.07f;
}

// The keeper of the saplings: a squat guard of wood on stubby legs, a round
// shield of bark before it, a club of a branch raised, a sapling growing
// from its head.
void DrawSaplingKeeper(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = k.pal.accent;
    const float top = k.base - H * 0.55f, bot = k.base - H * 0.1f, w = H * 0.17f;
    for (int side = -1; side <= 1; side += 2)  // stubby legs
        Limb(k.L, cx + side * w * 0.5f, bot, cx + side * w * 0.65f, k.base - H * 0.02f, H * 0.045f, H * 0.04f, Lighten(bark, -0.1f));
    Shape(k.L, {cx - w, bot, cx + w, bot, cx + w * 0.9f, top, cx - w * 0.9f, top}, bark);
    Ball(k.L, cx, top, w * 0.9f, H * 0.06f, Lighten(bark, 0.15f));
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx + (i - 1.5f) * w * 0.45f, top + H * 0.05f, cx + (i - 1.5f) * w * 0.5f, bot, std::max(1.0f, H * 0.008f),
                 Lighten(bark, -0.45f), 0.7f);
    // The sapling on its head.
    Winding(k.L, cx + w * 0.1f, top, cx + w * 0.25f, top - H * 0.3f, H * 0.014f, H * 0.008f, H * 0.03f, 0,
            Hsl(95, 0.4f, 0.35f), 8);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + w * 0.25f, top - H * 0.28f, cx + w * 0.25f + side * H * 0.06f, top - H * 0.36f,
                    cx + w * 0.25f + side * H * 0.14f, top - H * 0.32f, cx + w * 0.25f + side * H * 0.06f, top - H * 0.27f},
              leaf);
    // A scowl under heavy brows.
    const float fy = top + H * 0.1f;
    Eyes(k.L, cx, fy, w * 0.8f, H * 0.028f, 2, k.pal.eye, 2);
    k.L.Line(cx - w * 0.3f, fy + H * 0.09f, cx + w * 0.3f, fy + H * 0.09f, std::max(1.0f, H * 0.012f), kHollow, 1);
    NoteFeature(k.L, cx, fy + H * 0.09f, w * 0.3f, std::max(1.0f, H * 0.012f) / 2);  // (its mouth)
    // The club raised in one arm, the shield on the other.
    Limb(k.L, cx + w * 0.9f, top + H * 0.12f, cx + w * 1.5f, top - H * 0.02f, H * 0.03f, H * 0.028f, bark);
    Limb(k.L, cx + w * 1.5f, top + H * 0.02f, cx + w * 1.3f, top - H * 0.3f, H * 0.022f, H * 0.05f, Lighten(bark, 0.1f));
    Limb(k.L, cx - w * 0.9f, top + H * 0.12f, cx - w * 1.3f, top + H * 0.22f, H * 0.03f, H * 0.028f, bark);
    Ball(k.L, cx - w * 1.2f, top + H * 0.26f, w * 0.75f, w * 0.85f, Mix(Hsl(30, 0.35f, 0.4f), leaf, 0.2f));
    for (int r = 1; r <= 2; ++r)
        for (int s = 0; s < 24; ++s) {
            const float a0 = s * 2 * kPi / 24, a1 = (s + 1) * 2 * kPi / 24, rx = w * 0.75f * r / 3, ry = w * 0.85f * r / 3;
            k.L.Line(cx - w * 1.2f + std::cos(a0) * rx, top + H * 0.26f + std::sin(a0) * ry, cx - w * 1.2f + std::cos(a1) * rx,
                     top + H * 0.26f + std::sin(a1) * ry, std::max(1.0f, H * 0.006f), Lighten(bark, -0.3f), 0.8f);
        }
    hy = top - H * 0.05f;
    hr = w * 0.6f;
}

// A great tree: a trunk as broad as a house flaring into roots, its crown a
// wide roof of leaves far broader than the tree is tall; a demon's face in
// the trunk.
void DrawGreatTree(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = k.pal.accent;
    const float crownY = k.base - H * 0.68f;
    for (int i = -3; i <= 3; ++i)  // roots spreading far along the ground
        if (i != 0)
            Winding(k.L, cx + i * H * 0.04f, k.base - H * 0.14f, cx + i * H * 0.17f, k.base, H * 0.05f, H * 0.012f, H * 0.02f,
                    float(i), Lighten(bark, -0.1f), 6);
    Shape(k.L, {cx - H * 0.28f, k.base - H * 0.02f, cx + H * 0.28f, k.base - H * 0.02f, cx + H * 0.16f, k.base - H * 0.2f,
                cx + H * 0.13f, crownY, cx - H * 0.13f, crownY, cx - H * 0.16f, k.base - H * 0.2f},
          bark);
    for (int side = -1; side <= 1; side += 2)  // great boughs under the crown
        Limb(k.L, cx + side * H * 0.08f, crownY + H * 0.12f, cx + side * H * 0.42f, crownY - H * 0.02f, H * 0.05f, H * 0.02f, bark);
    for (int row = 0; row < 2; ++row)  // the wide roof of leaves, its lower rim darker
        for (int i = 0; i < 9; ++i) {
            const float t = (i - 4) / 4.f, x = cx + t * H * 0.5f;
            const float y = crownY - H * (0.1f * (1 - t * t)) - row * H * 0.08f + H * 0.02f;
            Ball(k.L, x, y, H * (0.13f - 0.02f * row), H * 0.08f, Lighten(leaf, row ? 0.0f : -0.25f));
        }
    for (int i = 0; i < 6; ++i)
        k.L.Line(cx + (i - 2.5f) * H * 0.045f, k.base - H * 0.05f, cx + (i - 2.5f) * H * 0.035f, crownY + H * 0.05f,
                 std::max(1.0f, H * 0.01f), Lighten(bark, -0.45f), 0.7f);
    HollowFace(k.L, cx, k.base - H * 0.36f, H * 0.12f, k.pal.eye, true);
    hy = crownY - H * 0.22f;
    hr = H * 0.12f;
}

// A tree of falling stars: a tall trunk under a crown of boughs spread wide
// and flat like a canopy, stars hanging on threads from its rim and falling
// from it, a star on its top and lights among its boughs.
void DrawStarTree(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, crownY = k.base - H * 0.66f;
    const Rgb bark = BarkOf(k), leaf = k.pal.accent;
    Winding(k.L, cx, k.base, cx, crownY, H * 0.07f, H * 0.04f, H * 0.03f, 0, bark, 10);
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, cx, crownY + H * 0.12f, cx + side * H * 0.32f, crownY - H * 0.02f, H * 0.03f, H * 0.012f, bark);
        Limb(k.L, cx, k.base - H * 0.04f, cx + side * H * 0.16f, k.base, H * 0.04f, H * 0.012f, bark);
    }
    for (int i = 0; i < 9; ++i) {  // the flat crown, in overlapping clumps
        const float t = (i - 4) / 4.f;
        Ball(k.L, cx + t * H * 0.42f, crownY - H * (0.06f + 0.04f * (1 - t * t)) - (i % 2) * H * 0.03f, H * 0.11f, H * 0.07f,
             Lighten(leaf, -0.15f + 0.05f * (i % 3)));
    }
    for (int i = 0; i < 6; ++i) {  // lights among the boughs
        const float x = cx + (i - 2.5f) * H * 0.14f, y = crownY - H * (0.08f + 0.03f * (i % 2));
        Ball(k.L, x, y, H * 0.018f, H * 0.018f, Mix(kGold, Rgb{1, 1, 1}, 0.4f));
    }
    for (int i = 0; i < 4; ++i) {  // stars hanging on threads from the rim
        const float x = cx + (i - 1.5f) * H * 0.26f, y = crownY + H * (0.12f + 0.06f * (i % 2));
        k.L.Line(x, crownY - H * 0.02f, x, y, std::max(1.0f, H * 0.005f), Rgb{1, 0.95f, 0.75f}, 0.8f);
        StarAt(k.L, x, y + H * 0.03f, H * 0.035f, kGold);
    }
    const float topY = crownY - H * 0.2f;
    StarAt(k.L, cx, topY, H * 0.07f, kGold);
    const float fall[3][3] = {{-0.4f, 0.3f, 0.03f}, {0.38f, 0.22f, 0.025f}, {-0.24f, 0.12f, 0.022f}};
    for (const auto& f : fall) {  // falling stars, their trails behind them
        const float x = cx + f[0] * H, y = k.base - f[1] * H;
        k.L.Line(x - f[0] * H * 0.15f, y - H * 0.1f, x, y, std::max(1.0f, H * 0.008f), Rgb{1, 0.95f, 0.75f}, 0.6f);
        StarAt(k.L, x, y, H * f[2], kGold);
    }
    HollowFace(k.L, cx, k.base - H * 0.34f, H * 0.07f, k.pal.eye, false);
    hy = topY + H * 0.02f;
    hr = H * 0.07f;
}

// A cursed tree: a twisted trunk under a low dark crown whose boughs droop
// to the ground in long strands, charms of straw hanging among them.
void DrawWeepingTree(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = Lighten(BarkOf(k), -0.1f), leaf = Lighten(Mix(k.pal.accent, Hsl(280, 0.25f, 0.3f), 0.45f), -0.1f);
    const float crownY = k.base - H * 0.74f;
    Winding(k.L, cx, k.base, cx + H * 0.02f, crownY, H * 0.1f, H * 0.05f, H * 0.07f, 0, bark, 12);
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, cx + i * H * 0.03f, k.base - H * 0.06f, cx + i * H * 0.09f, k.base, H * 0.035f, H * 0.01f, bark);
    // Boughs arching out from the trunk's top and bending down.
    float ends[4][2];
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 ? 1.f : -1.f, reach = H * (0.22f + 0.12f * (i / 2));
        const float mx = cx + side * reach * 0.6f, my = crownY - H * (0.1f - 0.04f * (i / 2));
        Limb(k.L, cx, crownY + H * 0.04f, mx, my, H * 0.035f, H * 0.025f, bark);
        Limb(k.L, mx, my, cx + side * reach, crownY + H * 0.06f, H * 0.025f, H * 0.012f, bark);
        ends[i][0] = cx + side * reach, ends[i][1] = crownY + H * 0.06f;
    }
    for (int i = 0; i < 7; ++i) {  // tufts of the crown along the boughs
        const float t = (i - 3) / 3.f;
        Ball(k.L, cx + t * H * 0.3f, crownY - H * (0.1f * (1 - t * t)), H * 0.09f, H * 0.06f, Lighten(leaf, (i % 2) ? -0.1f : 0.0f));
    }
    for (int i = 0; i < 12; ++i) {  // the strands drooping from the boughs, swaying apart
        const float t = (i - 5.5f) / 5.5f, x0 = cx + t * H * 0.36f, y0 = crownY - H * 0.06f * (1 - t * t) + H * 0.02f;
        const float len = H * (0.22f + 0.16f * std::fabs(t));
        Winding(k.L, x0, y0, x0 + t * H * 0.06f, y0 + len, H * 0.014f, H * 0.005f, H * 0.02f, float(i), leaf, 8);
    }
    for (const auto& e : ends) Winding(k.L, e[0], e[1], e[0], e[1] + H * 0.36f, H * 0.014f, H * 0.005f, H * 0.02f, 1, leaf, 8);
    for (int i = 0; i < 2; ++i) {  // straw charms on cords from the boughs
        const float x = cx + (i ? 1 : -1) * H * 0.22f, y = crownY + H * (0.2f + 0.05f * i);
        k.L.Line(x, crownY, x, y, std::max(1.0f, H * 0.005f), Hsl(40, 0.3f, 0.6f), 1);
        Ball(k.L, x, y + H * 0.02f, H * 0.02f, H * 0.02f, Hsl(45, 0.45f, 0.62f));
        Limb(k.L, x, y + H * 0.03f, x, y + H * 0.09f, H * 0.016f, H * 0.024f, Hsl(45, 0.45f, 0.55f));
        Limb(k.L, x - H * 0.03f, y + H * 0.05f, x + H * 0.03f, y + H * 0.05f, H * 0.008f, H * 0.008f, Hsl(45, 0.45f, 0.55f));
    }
    HollowFace(k.L, cx, k.base - H * 0.42f, H * 0.08f, k.pal.eye, false);
    hy = crownY - H * 0.14f;
    hr = H * 0.12f;
}

// A tree turned to stone: an angular trunk of grey rock, its boughs broken
// off straight, a crown of faceted stone slabs, cracks glowing in it.
void DrawStoneTree(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Mix(Rgb{0.6f, 0.6f, 0.62f}, k.pal.body, 0.15f), dark = Lighten(stone, -0.3f);
    const float crownY = k.base - H * 0.7f;
    Shape(k.L, {cx - H * 0.2f, k.base, cx + H * 0.2f, k.base, cx + H * 0.1f, k.base - H * 0.12f, cx + H * 0.09f,
                k.base - H * 0.4f, cx + H * 0.06f, crownY, cx - H * 0.08f, crownY, cx - H * 0.11f, k.base - H * 0.35f,
                cx - H * 0.09f, k.base - H * 0.12f},
          stone);
    // Angular boughs: straight pieces bent at hard corners.
    const float boughs[4][6] = {{-1, 0.45f, 0.2f, 0.55f, 0.34f, 0.66f}, {1, 0.5f, 0.22f, 0.58f, 0.36f, 0.52f},
                                {-1, 0.62f, 0.12f, 0.75f, 0.26f, 0.8f}, {1, 0.64f, 0.14f, 0.78f, 0.22f, 0.9f}};
    for (const auto& b : boughs) {
        const float x0 = cx + b[0] * H * 0.05f, y0 = k.base - H * b[1], x1 = cx + b[0] * H * b[2], y1 = k.base - H * b[3];
        const float x2 = cx + b[0] * H * b[4], y2 = k.base - H * b[5];
        Shape(k.L, {x0, y0 - H * 0.03f, x1, y1 - H * 0.02f, x2, y2, x1, y1 + H * 0.02f, x0, y0 + H * 0.03f}, dark);
    }
    // The crown of slabs: flat-faced pieces in two tones.
    const float slabs[6][3] = {{0, 0.88f, 0.15f}, {-0.2f, 0.78f, 0.12f}, {0.2f, 0.8f, 0.13f}, {-0.1f, 1.0f, 0.1f},
                               {0.12f, 0.98f, 0.09f}, {-0.3f, 0.9f, 0.07f}};
    for (const auto& s : slabs) {
        const float x = cx + s[0] * H, y = k.base - s[1] * H, r = s[2] * H;
        Shape(k.L, {x - r, y, x - r * 0.5f, y - r * 0.85f, x + r * 0.5f, y - r * 0.85f, x + r, y, x + r * 0.5f, y + r * 0.85f,
                    x - r * 0.5f, y + r * 0.85f},
              Lighten(stone, 0.1f));
        k.L.FillPolygon({x - r * 0.5f, y - r * 0.85f, x + r * 0.5f, y - r * 0.85f, x + r, y, x, y}, Lighten(stone, 0.25f), 0.8f);
    }
    const float cracks[3][4] = {{-0.04f, 0.1f, 0.02f, 0.3f}, {0.03f, 0.3f, -0.02f, 0.55f}, {0.05f, 0.15f, 0.07f, 0.25f}};
    for (const auto& c : cracks)
        k.L.Line(cx + c[0] * H, k.base - c[1] * H, cx + c[2] * H, k.base - c[3] * H, std::max(1.0f, H * 0.01f),
                 Mix(k.light(), Rgb{1, 1, 1}, 0.2f), 0.9f);
    for (int side = -1; side <= 1; side += 2) {  // eyes: slits in the rock
        k.L.FillPolygon({cx + side * H * 0.01f, k.base - H * 0.5f, cx + side * H * 0.07f, k.base - H * 0.52f,
                         cx + side * H * 0.06f, k.base - H * 0.49f},
                        k.pal.eye, 1);
        NoteFeature(k.L, cx + side * H * 0.04f, k.base - H * 0.505f, H * 0.03f, H * 0.015f);
    }
    hy = k.base - H * 1.02f;
    hr = H * 0.1f;
}

// A demon of rotten roots: no crown, a knot of rotting wood held up on roots
// arching out to the ground like legs, two long roots reaching up as arms
// with clawed tips, toadstools and ooze on it.
void DrawRootDemon(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = Mix(Hsl(35, 0.25f, 0.24f), k.pal.body, 0.35f), rot = Mix(Hsl(95, 0.4f, 0.35f), k.pal.belly, 0.3f);
    const float by = k.base - H * 0.42f;
    for (int i = 0; i < 6; ++i) {  // legs of root, arching out and down
        const float side = i % 2 ? 1.f : -1.f, reach = H * (0.2f + 0.11f * (i / 2));
        const float mx = cx + side * reach * 0.75f, my = by - H * (0.12f - 0.03f * (i / 2));
        Limb(k.L, cx + side * H * 0.06f, by, mx, my, H * 0.04f, H * 0.03f, bark);
        Winding(k.L, mx, my, cx + side * reach, k.base, H * 0.03f, H * 0.008f, H * 0.03f * side, float(i), bark, 6);
    }
    for (int side = -1; side <= 1; side += 2) {  // the arms, clawed at their tips
        const float ex = cx + side * H * 0.34f, ey = k.base - H * 0.92f;
        Winding(k.L, cx + side * H * 0.08f, by - H * 0.08f, ex, ey, H * 0.04f, H * 0.015f, H * 0.06f * side, 0.5f, bark, 10);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, ex, ey, ex + side * H * 0.05f + f * H * 0.04f, ey - H * 0.04f + std::fabs(float(f)) * H * 0.03f,
                 H * 0.012f, H * 0.003f, Lighten(bark, -0.2f));
    }
    Ball(k.L, cx, by, H * 0.17f, H * 0.15f, bark);
    for (int i = 0; i < 5; ++i)  // the rot: spots of mould and dripping ooze
        Ball(k.L, cx + (i - 2) * H * 0.06f, by + H * (0.06f - 0.08f * (i % 2)), H * 0.025f, H * 0.02f, rot, 0.9f);
    for (int i = 0; i < 3; ++i) {
        const float x = cx + (i - 1) * H * 0.08f;
        Limb(k.L, x, by + H * 0.12f, x, by + H * (0.2f + 0.04f * i), H * 0.012f, H * 0.018f, rot);
    }
    for (int side = -1; side <= 1; side += 2) {  // toadstools on its back
        const float x = cx + side * H * 0.1f, y = by - H * 0.12f;
        Limb(k.L, x, y, x + side * H * 0.01f, y - H * 0.06f, H * 0.01f, H * 0.008f, Hsl(40, 0.2f, 0.8f));
        Ball(k.L, x + side * H * 0.01f, y - H * 0.07f, H * 0.04f, H * 0.022f, Hsl(350, 0.55f, 0.45f));
    }
    HollowFace(k.L, cx, by - H * 0.02f, H * 0.1f, k.pal.eye, true);
    hy = by - H * 0.18f;
    hr = H * 0.1f;
}

// The roots of lava: roots spreading over the ground twist up together into
// a column and, at its top, grip a boulder of molten rock, its light
// glowing through their cracks and dripping down them.
void DrawRootLump(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb rock = Mix(Hsl(15, 0.2f, 0.2f), k.pal.body, 0.2f), root = Mix(Hsl(25, 0.35f, 0.26f), k.pal.body, 0.2f);
    const Rgb lava = Hsl(22, 0.95f, 0.55f), glow = Hsl(45, 1.0f, 0.7f);
    const float ry = k.base - H * 0.66f;  // the molten rock's centre
    for (int i = 0; i < 6; ++i) {  // the roots, from the ground up round one another to the rock
        const float side = i % 2 ? 1.f : -1.f, x0 = cx + side * H * (0.18f + 0.08f * (i / 2));
        Winding(k.L, x0, k.base, cx + side * H * 0.04f * (i / 2), ry + H * 0.1f, H * 0.04f, H * 0.028f, H * 0.05f * side, float(i),
                root, 12);
    }
    Ball(k.L, cx, ry, H * 0.22f, H * 0.18f, rock);
    for (int i = 0; i < 7; ++i) {  // the cracks of molten rock
        const float a = i * 2 * kPi / 7 + 0.4f, x1 = cx + std::cos(a) * H * 0.2f, y1 = ry + std::sin(a) * H * 0.16f;
        k.L.Line(cx, ry, x1, y1, std::max(1.5f, H * 0.018f), lava, 1);
        k.L.Line(cx, ry, (cx + x1) / 2, (ry + y1) / 2, std::max(1.0f, H * 0.008f), glow, 1);
    }
    for (int i = 0; i < 4; ++i) {  // the roots' fingers gripping over the rock
        const float side = i % 2 ? 1.f : -1.f, x0 = cx + side * H * 0.06f;
        Winding(k.L, x0, ry + H * 0.12f, cx + side * H * (0.12f + 0.06f * (i / 2)), ry - H * (0.12f + 0.04f * (i / 2)), H * 0.026f,
                H * 0.01f, H * 0.03f * side, float(i), root, 8);
    }
    for (int i = 0; i < 3; ++i)  // drips of lava down the roots
        Ball(k.L, cx + (i - 1) * H * 0.1f, ry + H * (0.26f + 0.08f * i), H * 0.018f, H * 0.03f, lava);
    Ball(k.L, cx, k.base - H * 0.02f, H * 0.2f, H * 0.025f, lava, 0.8f);  // the pool of it at their foot
    for (int side = -1; side <= 1; side += 2) {  // eyes of white-hot rock
        k.L.Ellipse(cx + side * H * 0.07f, ry - H * 0.02f, H * 0.035f, H * 0.022f, kHollow, 1);
        NoteFeature(k.L, cx + side * H * 0.07f, ry - H * 0.02f, H * 0.035f, H * 0.022f);
        k.L.Ellipse(cx + side * H * 0.07f, ry - H * 0.02f, H * 0.022f, H * 0.013f, glow, 1);
    }
    hy = ry - H * 0.2f;
    hr = H * 0.1f;
}

// A sentry of the canopy: a soldier armoured in leaves, a leaf for a helm,
// a tall spear with a blade of a leaf and a leaf shield.
void DrawLeafSentry(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb leaf = k.pal.accent, dark = Lighten(leaf, -0.3f), skin = Mix(Hsl(30, 0.35f, 0.45f), k.pal.body, 0.3f);
    const float hipY = k.base - H * 0.4f, shY = k.base - H * 0.66f;
    for (int side = -1; side <= 1; side += 2) {  // legs, bound in bark
        Limb(k.L, cx + side * H * 0.04f, hipY, cx + side * H * 0.08f, k.base - H * 0.02f, H * 0.03f, H * 0.025f, skin);
        Ball(k.L, cx + side * H * 0.09f, k.base - H * 0.02f, H * 0.035f, H * 0.018f, dark);
    }
    // The spear, upright, its blade a leaf.
    const float sx = cx + H * 0.2f;
    Limb(k.L, sx, k.base, sx, k.base - H * 1.0f, H * 0.012f, H * 0.01f, Hsl(30, 0.35f, 0.35f));
    Shape(k.L, {sx, k.base - H * 1.14f, sx + H * 0.035f, k.base - H * 1.04f, sx, k.base - H * 0.96f, sx - H * 0.035f,
                k.base - H * 1.04f},
          Lighten(leaf, 0.1f));
    // The body in a coat of overlapping leaves.
    Shape(k.L, {cx - H * 0.09f, hipY + H * 0.04f, cx + H * 0.09f, hipY + H * 0.04f, cx + H * 0.11f, shY, cx - H * 0.11f, shY},
          dark);
    for (int row = 0; row < 4; ++row)
        for (int i = -1; i <= 1; ++i) {
            const float x = cx + i * H * 0.06f + (row % 2) * H * 0.03f, y = shY + H * (0.04f + 0.07f * row);
            Shape(k.L, {x - H * 0.035f, y - H * 0.02f, x + H * 0.035f, y - H * 0.02f, x, y + H * 0.05f}, leaf);
        }
    Limb(k.L, cx + H * 0.1f, shY + H * 0.02f, sx, shY + H * 0.12f, H * 0.028f, H * 0.024f, skin);
    Ball(k.L, sx, shY + H * 0.12f, H * 0.028f, H * 0.028f, skin);
    // The head, its helm a great pointed leaf with its midrib.
    hr = H * 0.07f;
    hy = shY - hr * 0.9f;
    Ball(k.L, cx, hy, hr, hr, skin);
    Shape(k.L, {cx - hr * 1.3f, hy - hr * 0.1f, cx - hr * 0.6f, hy - hr * 1.3f, cx + hr * 0.2f, hy - hr * 2.6f,
                cx + hr * 0.9f, hy - hr * 1.2f, cx + hr * 1.3f, hy - hr * 0.1f},
          leaf);
    k.L.Line(cx, hy - hr * 0.3f, cx + hr * 0.2f, hy - hr * 2.5f, std::max(1.0f, hr * 0.08f), dark, 0.9f);
    Eyes(k.L, cx, hy + hr * 0.15f, hr * 0.8f, hr * 0.17f, 2, k.pal.eye, 2);
    // The shield of a broad leaf on its other arm.
    Limb(k.L, cx - H * 0.1f, shY + H * 0.02f, cx - H * 0.16f, shY + H * 0.14f, H * 0.028f, H * 0.024f, skin);
    const float bx = cx - H * 0.2f, by = shY + H * 0.2f;
    Shape(k.L, {bx, by - H * 0.2f, bx + H * 0.1f, by - H * 0.05f, bx + H * 0.07f, by + H * 0.1f, bx, by + H * 0.2f, bx - H * 0.07f,
                by + H * 0.1f, bx - H * 0.1f, by - H * 0.05f},
          Lighten(leaf, -0.1f));
    k.L.Line(bx, by - H * 0.19f, bx, by + H * 0.19f, std::max(1.0f, H * 0.008f), dark, 0.9f);
    for (int i = -1; i <= 1; ++i)
        for (int side = -1; side <= 1; side += 2)
            k.L.Line(bx, by + i * H * 0.06f, bx + side * H * 0.07f, by + i * H * 0.06f - H * 0.05f, std::max(1.0f, H * 0.005f), dark,
                     0.8f);
    hy -= hr * 1.2f;
}

// An oni's boulder with roots: a great rock carved by no hand into an oni's
// scowling face, two horns of stone on it, roots clasping it to the ground.
void DrawOniRock(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Mix(Rgb{0.52f, 0.5f, 0.48f}, k.pal.body, 0.3f), root = Mix(Hsl(28, 0.35f, 0.26f), k.pal.body, 0.2f);
    const float top = k.base - H * 0.66f;
    Horns(k.L, cx, top + H * 0.08f, H * 0.15f, H * 0.24f, H * 0.04f, Hsl(40, 0.25f, 0.8f), 0);
    Shape(k.L, {cx - H * 0.38f, k.base - H * 0.02f, cx + H * 0.4f, k.base - H * 0.02f, cx + H * 0.42f, k.base - H * 0.3f,
                cx + H * 0.3f, top + H * 0.08f, cx + H * 0.1f, top, cx - H * 0.14f, top + H * 0.02f, cx - H * 0.32f,
                top + H * 0.12f, cx - H * 0.42f, k.base - H * 0.32f},
          stone);
    k.L.FillPolygon({cx - H * 0.14f, top + H * 0.02f, cx + H * 0.1f, top, cx + H * 0.3f, top + H * 0.08f, cx, top + H * 0.16f},
                    Lighten(stone, 0.15f), 0.8f);
    const float fy = k.base - H * 0.4f;
    Eyes(k.L, cx, fy, H * 0.2f, H * 0.045f, 2, Hsl(10, 0.95f, 0.55f), 2);
    for (int side = -1; side <= 1; side += 2)  // heavy brows
        k.L.Line(cx + side * H * 0.03f, fy - H * 0.05f, cx + side * H * 0.17f, fy - H * 0.09f, H * 0.025f, Lighten(stone, -0.35f), 1);
    k.L.FillPolygon({cx - H * 0.16f, fy + H * 0.12f, cx + H * 0.16f, fy + H * 0.12f, cx + H * 0.12f, fy + H * 0.22f, cx - H * 0.12f,
                     fy + H * 0.22f},
                    Rgb{0.2f, 0.05f, 0.05f}, 1);
    NoteFeature(k.L, cx, fy + H * 0.17f, H * 0.16f, H * 0.05f);  // (its mouth and fangs)
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * H * 0.1f, fy + H * 0.22f, cx + side * H * 0.06f, fy + H * 0.22f, cx + side * H * 0.08f, fy + H * 0.12f},
              kTooth);
    for (int i = 0; i < 6; ++i) {  // roots over the rock, gripping the ground
        const float side = i % 2 ? 1.f : -1.f, x0 = cx + side * H * (0.1f + 0.08f * (i / 2));
        Winding(k.L, x0, top + H * (0.04f + 0.05f * (i / 2)), cx + side * H * (0.45f + 0.04f * (i / 2)), k.base, H * 0.03f,
                H * 0.01f, H * 0.06f * side, float(i), root, 10);
    }
    for (int i = 0; i < 4; ++i)  // moss in its hollows
        Ball(k.L, cx + (i - 1.5f) * H * 0.2f, k.base - H * (0.08f + 0.05f * (i % 2)), H * 0.05f, H * 0.025f, Hsl(95, 0.4f, 0.32f), 0.9f);
    hy = top - H * 0.02f;
    hr = H * 0.12f;
}

// The child of an oni tree: a little one whose head is a ball of dark leaves
// with a face and two horns, running on a short trunk split into two root
// legs, twig arms flung up.
void DrawOniTreeChild(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = Lighten(k.pal.accent, -0.15f);
    const float headY = k.base - H * 0.52f, r = H * 0.24f, hipY = k.base - H * 0.2f;
    // (leaning into its run: its head ahead of its hips, its face turned
    // ahead on the head's near side)
    const float lx = cx - H * 0.04f, hc = cx + H * 0.03f, fx = hc + r * 0.35f;
    Limb(k.L, lx + H * 0.02f, hipY, lx + H * 0.16f, k.base, H * 0.04f, H * 0.025f, bark);   // running legs
    Limb(k.L, lx - H * 0.02f, hipY, lx - H * 0.1f, k.base - H * 0.08f, H * 0.04f, H * 0.03f, bark);
    Limb(k.L, lx - H * 0.1f, k.base - H * 0.08f, lx - H * 0.2f, k.base - H * 0.04f, H * 0.03f, H * 0.015f, bark);
    Limb(k.L, lx, hipY + H * 0.02f, hc, headY + r * 0.6f, H * 0.06f, H * 0.05f, bark);
    for (int side = -1; side <= 1; side += 2) {  // twig arms flung up
        const float ex = hc + side * H * 0.36f, ey = headY + r * (side < 0 ? -0.3f : 0.5f);
        Limb(k.L, hc + side * r * 0.7f, headY + r * 0.6f, ex, ey, H * 0.02f, H * 0.01f, bark);
        for (int f = -1; f <= 1; f += 2)
            Limb(k.L, ex, ey, ex + side * H * 0.05f, ey + f * H * 0.04f - H * 0.02f, H * 0.01f, H * 0.003f, bark);
    }
    for (int i = 0; i < 8; ++i) {  // the ragged leafy head
        const float a = i * 2 * kPi / 8;
        Ball(k.L, hc + std::cos(a) * r * 0.75f, headY + std::sin(a) * r * 0.65f, r * 0.38f, r * 0.34f, Lighten(leaf, -0.15f));
    }
    Ball(k.L, hc, headY, r * 0.85f, r * 0.75f, leaf);
    Horns(k.L, fx, headY - r * 0.5f, r * 0.4f, r * 0.7f, r * 0.12f, k.pal.horn, 1);
    HollowFace(k.L, fx, headY - r * 0.1f, r * 0.45f, k.pal.eye, true);
    hx = fx;
    hy = headY - r * 0.2f;
    hr = r * 0.7f;
}

// The sage of the treetops: an old hermit seated cross-legged on a floating
// bough in leaf, a long white beard, a staff laid across his knees.
void DrawBoughSage(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = k.pal.accent, robe = k.pal.body, beard{0.92f, 0.92f, 0.9f};
    const float boughY = k.base - H * 0.12f;
    // The bough, with leaves along it and twigs hanging.
    Winding(k.L, cx - H * 0.48f, boughY + H * 0.02f, cx + H * 0.48f, boughY - H * 0.02f, H * 0.03f, H * 0.015f, H * 0.02f, 0,
            bark, 12);
    for (int i = 0; i < 7; ++i) {
        const float x = cx + (i - 3) * H * 0.14f, y = boughY + (i % 2 ? H * 0.05f : -H * 0.03f);
        Ball(k.L, x, y, H * 0.055f, H * 0.03f, Lighten(leaf, (i % 2) ? -0.15f : 0.05f));
    }
    // Crossed legs, the robe's skirt spread over them.
    Ball(k.L, cx, boughY - H * 0.07f, H * 0.27f, H * 0.08f, Lighten(robe, -0.1f));
    Shape(k.L, {cx - H * 0.12f, boughY - H * 0.1f, cx + H * 0.12f, boughY - H * 0.1f, cx + H * 0.09f, boughY - H * 0.42f,
                cx - H * 0.09f, boughY - H * 0.42f},
          robe);
    // The staff across the knees.
    Limb(k.L, cx - H * 0.36f, boughY - H * 0.2f, cx + H * 0.38f, boughY - H * 0.08f, H * 0.012f, H * 0.012f, Hsl(30, 0.35f, 0.4f));
    Ball(k.L, cx - H * 0.37f, boughY - H * 0.2f, H * 0.035f, H * 0.035f, k.light());
    for (int side = -1; side <= 1; side += 2)  // hands on the staff
        Limb(k.L, cx + side * H * 0.1f, boughY - H * 0.38f, cx + side * H * 0.16f, boughY - H * (side < 0 ? 0.18f : 0.13f),
             H * 0.03f, H * 0.025f, Lighten(robe, -0.05f));
    // Head, beard and a wreath of leaves.
    hr = H * 0.08f;
    hy = boughY - H * 0.5f;
    Ball(k.L, cx, hy, hr, hr, Hsl(28, 0.4f, 0.62f));
    Shape(k.L, {cx - hr * 0.9f, hy + hr * 0.2f, cx + hr * 0.9f, hy + hr * 0.2f, cx + hr * 0.3f, hy + hr * 2.8f, cx, hy + hr * 3.2f,
                cx - hr * 0.3f, hy + hr * 2.8f},
          beard);
    for (int side = -1; side <= 1; side += 2)  // shut old eyes under white brows
        k.L.Line(cx + side * hr * 0.2f, hy - hr * 0.1f, cx + side * hr * 0.6f, hy - hr * 0.05f, std::max(1.0f, hr * 0.12f), beard, 1);
    Eyes(k.L, cx, hy + hr * 0.05f, hr * 0.8f, hr * 0.12f, 2, k.pal.eye, 2);
    for (int i = 0; i < 7; ++i) {
        const float a = kPi * (1.0f + i / 6.f);
        Ball(k.L, cx + std::cos(a) * hr * 1.0f, hy + std::sin(a) * hr * 0.9f, hr * 0.28f, hr * 0.18f, leaf);
    }
    hy -= hr * 0.6f;
}

// A demon tree of two or three great leaves: a stout trunk with a fanged
// face and branch arms, crowned not with a canopy but with its leaves
// fanning up like a seedling's grown huge.
void DrawLeafCrownTree(Ctx& k, int leaves, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    // The tree of three leaves in its autumn: crimson leaves over a dark trunk,
    // so that the two are not one tree at a glance.
    const Rgb bark = leaves == 3 ? Hsl(18, 0.3f, 0.2f) : BarkOf(k), leaf = leaves == 3 ? Hsl(352, 0.62f, 0.42f) : k.pal.accent;
    const float topY = k.base - H * 0.5f;
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, cx + i * H * 0.03f, k.base - H * 0.1f, cx + i * H * 0.08f, k.base, H * 0.03f, H * 0.01f, bark);
    for (int i = 0; i < leaves; ++i) {  // the leaves on their stalks
        const float a = leaves == 2 ? kPi * (i ? -0.28f : -0.72f) : kPi * (-0.8f + 0.3f * i);
        const float ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux, len = H * (leaves == 2 ? 0.5f : 0.42f);
        const float bx = cx + ux * H * 0.05f, by = topY + uy * H * 0.05f, w = len * 0.34f;
        Limb(k.L, cx, topY + H * 0.04f, bx, by, H * 0.025f, H * 0.018f, Lighten(leaf, -0.2f));
        std::vector<float> p;
        for (int j = 0; j <= 16; ++j) {  // one side of the blade out, the other back
            const float t = j / 16.f;
            p.insert(p.end(), {bx + ux * len * t + vx * w * std::sin(t * kPi), by + uy * len * t + vy * w * std::sin(t * kPi)});
        }
        for (int j = 15; j > 0; --j) {
            const float t = j / 16.f;
            p.insert(p.end(), {bx + ux * len * t - vx * w * std::sin(t * kPi), by + uy * len * t - vy * w * std::sin(t * kPi)});
        }
        Shape(k.L, p, Lighten(leaf, 0.05f * i));
        k.L.Line(bx, by, bx + ux * len * 0.95f, by + uy * len * 0.95f, std::max(1.0f, H * 0.008f), Lighten(leaf, -0.35f), 0.9f);
        for (int v = 1; v <= 3; ++v)
            for (int side = -1; side <= 1; side += 2) {
                const float t = v / 4.f, x = bx + ux * len * t, y = by + uy * len * t;
                k.L.Line(x, y, x + (ux * 0.4f + side * vx) * w * 0.7f, y + (uy * 0.4f + side * vy) * w * 0.7f,
                         std::max(1.0f, H * 0.005f), Lighten(leaf, -0.3f), 0.7f);
            }
    }
    Shape(k.L, {cx - H * 0.14f, k.base - H * 0.06f, cx + H * 0.14f, k.base - H * 0.06f, cx + H * 0.09f, topY + H * 0.02f,
                cx - H * 0.09f, topY + H * 0.02f},
          bark);
    for (int side = -1; side <= 1; side += 2) {  // short arms, claws of twig
        const float ex = cx + side * H * 0.26f, ey = k.base - H * 0.22f;
        Limb(k.L, cx + side * H * 0.1f, k.base - H * 0.34f, ex, ey, H * 0.03f, H * 0.015f, bark);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, ex, ey, ex + side * H * 0.04f, ey + H * 0.03f + f * H * 0.03f, H * 0.012f, H * 0.003f, bark);
    }
    HollowFace(k.L, cx, k.base - H * 0.36f, H * 0.09f, k.pal.eye, true);
    hy = topY - H * 0.3f;
    hr = H * 0.1f;
}

// An old maple: a trunk bowed with age leaning to one side, its crown of red
// star-shaped leaves flung out over the lean, leaves falling, a beard of
// moss and a branch for a cane.
void DrawOldMaple(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), red = Mix(Hsl(8, 0.75f, 0.45f), k.pal.accent, 0.2f);
    const float topX = cx + H * 0.2f, topY = k.base - H * 0.66f;
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, cx + i * H * 0.03f, k.base - H * 0.08f, cx + i * H * 0.08f, k.base, H * 0.03f, H * 0.01f, bark);
    Winding(k.L, cx, k.base - H * 0.02f, topX, topY, H * 0.08f, H * 0.045f, -H * 0.1f, 0, bark, 14);
    Limb(k.L, topX, topY, topX + H * 0.2f, topY - H * 0.06f, H * 0.03f, H * 0.012f, bark);
    Limb(k.L, topX - H * 0.04f, topY + H * 0.04f, topX - H * 0.3f, topY - H * 0.04f, H * 0.03f, H * 0.012f, bark);
    auto maple = [&](float x, float y, float r, Rgb col) {  // a leaf of five points
        std::vector<float> p;
        for (int i = 0; i < 10; ++i) {
            const float a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45f : r;
            p.insert(p.end(), {x + std::cos(a) * rr, y + std::sin(a) * rr});
        }
        Shape(k.L, p, col);
    };
    for (int i = 0; i < 22; ++i) {  // the crown, leaning out over the bow
        const float t = i / 21.f, x = topX + (t - 0.5f) * H * 0.58f + H * 0.04f * std::sin(i * 2.3f);
        const float y = topY - H * (0.06f + 0.12f * std::sin(t * kPi)) + H * 0.05f * std::cos(i * 1.7f);
        maple(x, y, H * 0.085f, Lighten(red, 0.1f * std::sin(i * 1.3f) - 0.05f));
    }
    const float falling[4][2] = {{0.38f, 0.4f}, {0.3f, 0.2f}, {-0.2f, 0.3f}, {0.45f, 0.12f}};
    for (const auto& f : falling) maple(cx + f[0] * H, k.base - f[1] * H, H * 0.035f, red);
    // Its cane: a branch grown down to the ground from the bow.
    Limb(k.L, cx + H * 0.02f, k.base - H * 0.42f, cx - H * 0.22f, k.base - H * 0.3f, H * 0.025f, H * 0.02f, bark);
    Limb(k.L, cx - H * 0.22f, k.base - H * 0.3f, cx - H * 0.26f, k.base, H * 0.018f, H * 0.015f, Lighten(bark, 0.1f));
    const float fx = cx + H * 0.09f, fy = k.base - H * 0.44f;
    HollowFace(k.L, fx, fy, H * 0.07f, k.pal.eye, false);
    Shape(k.L, {fx - H * 0.06f, fy + H * 0.08f, fx + H * 0.06f, fy + H * 0.08f, fx, fy + H * 0.26f}, Hsl(95, 0.35f, 0.35f));
    hy = topY - H * 0.2f;
    hr = H * 0.1f;
}

// A ghost of a tree: a pale trunk fading into mist where its roots were,
// bare boughs trailing wisps like torn shrouds, a wailing face.
void DrawGhostTree(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb pale = Mix(k.pal.belly, Rgb{0.8f, 0.86f, 0.92f}, 0.55f), mist = Mix(pale, k.pal.accent, 0.2f);
    const float crownY = k.base - H * 0.7f;
    for (int i = 0; i < 5; ++i)  // the mist where its roots were
        Ball(k.L, cx + (i - 2) * H * 0.1f, k.base - H * (0.06f + 0.03f * (i % 2)), H * 0.1f, H * 0.05f, mist, 0.55f);
    Shape(k.L, {cx - H * 0.12f, k.base - H * 0.08f, cx + H * 0.12f, k.base - H * 0.08f, cx + H * 0.07f, crownY, cx - H * 0.07f,
                crownY},
          pale, 0.85f);
    for (int i = 0; i < 6; ++i) {  // bare boughs, each trailing a wisp
        const float side = i % 2 ? 1.f : -1.f, a = kPi * (1.5f + side * (0.18f + 0.12f * (i / 2)));
        const float x1 = cx + std::cos(a) * H * (0.34f - 0.03f * (i / 2)), y1 = crownY + std::sin(a) * H * 0.3f + H * 0.06f;
        Winding(k.L, cx, crownY + H * 0.05f, x1, y1, H * 0.035f, H * 0.01f, H * 0.04f * side, float(i), pale, 8);
        std::vector<float> p = {x1 - H * 0.02f, y1, x1 + H * 0.02f, y1};
        for (int j = 0; j <= 6; ++j) {
            const float t = j / 6.f;
            p.insert(p.end(), {x1 + H * 0.03f * (1 - t) + side * H * 0.05f * t + H * 0.02f * std::sin(t * 6),
                               y1 + H * (0.04f + 0.2f * t)});
        }
        p.insert(p.end(), {x1 - H * 0.03f, y1 + H * 0.05f});
        Shape(k.L, p, mist, 0.6f);
    }
    const float fy = k.base - H * 0.48f;
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(cx + side * H * 0.04f, fy, H * 0.025f, H * 0.035f, kHollow, 1);
        NoteFeature(k.L, cx + side * H * 0.04f, fy, H * 0.025f, H * 0.035f);
        k.L.Ellipse(cx + side * H * 0.04f, fy + H * 0.005f, H * 0.01f, H * 0.014f, k.pal.eye, 1);
    }
    k.L.Ellipse(cx, fy + H * 0.1f, H * 0.03f, H * 0.055f, kHollow, 1);  // the wailing mouth
    NoteFeature(k.L, cx, fy + H * 0.1f, H * 0.03f, H * 0.055f);
    hy = crownY - H * 0.2f;
    hr = H * 0.1f;
}

// A tree spirit: a little glowing sprite floating over the ground, a round
// face under a hood of leaves, its body thinning to a wisp; a withered one
// dull, its leaves dry and drooping.
void DrawTreeSpirit(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const bool withered = k.marked(MARK_WITHERED);
    // A withered one dull grey-brown, a living one glowing a warm pale gold under fresh green leaves.
    const Rgb body = withered ? Mix(Hsl(30, 0.14f, 0.4f), k.pal.body, 0.15f) : Hsl(50, 0.85f, 0.78f);
    const Rgb leaf = withered ? Hsl(28, 0.45f, 0.3f) : Hsl(105, 0.6f, 0.42f);
    const float headY = k.base - H * 0.68f, r = H * 0.16f;
    if (!withered)
        for (int i = 3; i >= 1; --i) k.L.Ellipse(cx, headY + r * 0.8f, r * (1.2f + 0.35f * i), r * (1.5f + 0.35f * i), body, 0.1f);
    std::vector<float> p = {cx - r * 0.7f, headY + r * 0.3f};  // the body thinning to a curling wisp
    for (int j = 0; j <= 10; ++j) {
        const float t = j / 10.f;
        p.insert(p.end(), {cx - r * 0.7f * (1 - t) + H * 0.08f * std::sin(t * kPi * 1.2f), headY + r * 0.3f + t * (k.base - headY - r * 0.3f)});
    }
    for (int j = 10; j >= 0; --j) {
        const float t = j / 10.f;
        p.insert(p.end(), {cx + r * 0.7f * (1 - t) + H * 0.08f * std::sin(t * kPi * 1.2f) + H * 0.01f,
                           headY + r * 0.3f + t * (k.base - headY - r * 0.3f)});
    }
    Shape(k.L, p, body, 0.9f);
    for (int side = -1; side <= 1; side += 2)  // little arms
        Limb(k.L, cx + side * r * 0.6f, headY + r * 1.1f, cx + side * r * 1.3f, headY + r * (withered ? 1.9f : 0.6f), H * 0.02f,
             H * 0.012f, body, 0.9f);
    Ball(k.L, cx, headY, r, r * 0.95f, body);
    // A hood of leaves over its head, their points about its brow.
    for (int i = 0; i < 7; ++i) {
        const float a = kPi * (1.0f + i / 6.f), lx = cx + std::cos(a) * r * 0.85f, ly = headY + std::sin(a) * r * 0.8f;
        const float ox = std::cos(a) * r * 0.75f, oy = std::sin(a) * r * 0.75f + (withered ? r * 0.35f : 0.0f);
        Shape(k.L, {lx - oy * 0.4f, ly + ox * 0.4f, lx + ox, ly + oy, lx + oy * 0.4f, ly - ox * 0.4f, lx - ox * 0.3f, ly - oy * 0.3f},
              Lighten(leaf, 0.06f * float(i % 2)));
    }
    Eyes(k.L, cx, headY - r * 0.04f, r * 0.7f, r * 0.2f, 2, withered ? Hsl(40, 0.6f, 0.5f) : k.pal.eye, 0);
    k.L.Line(cx - r * 0.2f, headY + r * 0.32f, cx + r * 0.2f, headY + r * (withered ? 0.37f : 0.27f), std::max(1.0f, r * 0.07f), kHollow, 1);
    NoteFeature(k.L, cx, headY + r * 0.32f, r * 0.2f, r * 0.05f + std::max(1.0f, r * 0.07f) / 2);  // (its mouth)
    hy = headY - r * 0.6f;
    hr = r * 0.7f;
}

// An oni of rotten wood: a broken hollow log standing up on short roots, an
// oni's horns rising from its jagged rim, a fanged scowl, long branch arms
// knuckling the ground, toadstools on its rot.
void DrawRottenLogOni(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = Mix(Hsl(30, 0.25f, 0.26f), k.pal.body, 0.3f), wood = Hsl(34, 0.35f, 0.5f);
    const float top = k.base - H * 0.68f, w = H * 0.17f, bot = k.base - H * 0.12f;
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * w * 0.5f, bot, cx + side * w * 0.8f, k.base, H * 0.045f, H * 0.03f, Lighten(bark, -0.1f));
    for (int side = -1; side <= 1; side += 2) {  // long arms down to the ground, knuckles on it
        const float sx = cx + side * w, sy = top + H * 0.14f, ex = cx + side * H * 0.34f, ey = k.base - H * 0.2f;
        Limb(k.L, sx, sy, ex, ey, H * 0.04f, H * 0.03f, bark);
        Limb(k.L, ex, ey, ex + side * H * 0.03f, k.base - H * 0.03f, H * 0.03f, H * 0.035f, bark);
        Ball(k.L, ex + side * H * 0.03f, k.base - H * 0.04f, H * 0.045f, H * 0.035f, Lighten(bark, 0.05f));
    }
    std::vector<float> p = {cx - w, bot, cx + w, bot, cx + w * 1.05f, top + H * 0.04f};
    for (int i = 0; i <= 6; ++i)  // the jagged broken rim
        p.insert(p.end(), {cx + w * (1 - i / 3.f), top + (i % 2 ? H * 0.08f : -H * 0.02f * float(i % 3))});
    Shape(k.L, p, bark);
    k.L.Ellipse(cx, top + H * 0.06f, w * 0.75f, H * 0.03f, Rgb{0.1f, 0.06f, 0.04f}, 1);  // its hollow
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx + (i - 1.5f) * w * 0.5f, top + H * 0.12f, cx + (i - 1.5f) * w * 0.55f, bot, std::max(1.0f, H * 0.008f),
                 Lighten(bark, -0.45f), 0.7f);
    k.L.Ellipse(cx + w * 0.4f, bot - H * 0.12f, w * 0.25f, H * 0.04f, wood, 0.9f);  // rot showing pale wood
    Horns(k.L, cx, top + H * 0.02f, w * 0.6f, H * 0.2f, H * 0.035f, Hsl(40, 0.3f, 0.8f), 0);
    const float fy = top + H * 0.2f;
    Eyes(k.L, cx, fy, w * 0.9f, H * 0.032f, 2, Hsl(10, 0.95f, 0.55f), 2);
    k.L.FillPolygon({cx - w * 0.55f, fy + H * 0.08f, cx + w * 0.55f, fy + H * 0.08f, cx + w * 0.4f, fy + H * 0.17f, cx - w * 0.4f,
                     fy + H * 0.17f},
                    Rgb{0.22f, 0.04f, 0.05f}, 1);
    NoteFeature(k.L, cx, fy + H * 0.125f, w * 0.55f, H * 0.045f);  // (its mouth and fangs)
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * w * 0.4f, fy + H * 0.08f, cx + side * w * 0.2f, fy + H * 0.08f, cx + side * w * 0.3f, fy + H * 0.15f},
              kTooth);
    for (int side = -1; side <= 1; side += 2) {  // toadstools on its side
        const float x = cx + side * w * 0.95f, y = bot - H * (side < 0 ? 0.2f : 0.3f);
        Ball(k.L, x + side * H * 0.03f, y, H * 0.035f, H * 0.018f, Hsl(40, 0.5f, 0.7f));
    }
    hy = top - H * 0.06f;
    hr = w * 0.6f;
}

// The oni king of the trees: a tall tree-lord whose crown is a ring of bare
// spikes of branch, two great horns curling out of it, his arms flung wide
// with a club of a log in one fist, a beard of roots.
void DrawTreeOniKing(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = Lighten(k.pal.accent, -0.2f);
    const float crownY = k.base - H * 0.72f, tw = H * 0.13f;
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, cx + i * tw * 0.3f, k.base - H * 0.12f, cx + i * tw * 0.9f, k.base, tw * 0.3f, tw * 0.08f, bark);
    Horns(k.L, cx, crownY - H * 0.02f, tw * 0.9f, H * 0.3f, H * 0.04f, k.pal.horn, 2);
    for (int i = 0; i < 7; ++i) {  // the crown of spikes
        const float a = kPi * (1.15f + 0.7f * i / 6.f);
        Limb(k.L, cx + std::cos(a) * tw * 0.6f, crownY, cx + std::cos(a) * H * 0.2f, crownY + std::sin(a) * H * 0.22f, tw * 0.22f,
             tw * 0.04f, Lighten(bark, 0.08f));
    }
    Ball(k.L, cx, crownY + H * 0.02f, H * 0.16f, H * 0.06f, leaf);
    Shape(k.L, {cx - tw, k.base - H * 0.1f, cx + tw, k.base - H * 0.1f, cx + tw * 0.8f, crownY, cx - tw * 0.8f, crownY}, bark);
    for (int side = -1; side <= 1; side += 2) {  // arms flung wide
        const float sx = cx + side * tw * 0.8f, sy = k.base - H * 0.5f, ex = cx + side * H * 0.36f, ey = k.base - H * 0.62f;
        Limb(k.L, sx, sy, ex, ey, tw * 0.32f, tw * 0.2f, bark);
        Ball(k.L, ex, ey, tw * 0.28f, tw * 0.28f, Lighten(bark, 0.05f));
    }
    // The club of a log in the right fist.
    Limb(k.L, cx + H * 0.36f, k.base - H * 0.58f, cx + H * 0.44f, k.base - H * 0.98f, H * 0.035f, H * 0.07f, Lighten(bark, 0.12f));
    for (int i = 0; i < 5; ++i)  // the beard of roots
        Limb(k.L, cx + (i - 2) * tw * 0.25f, k.base - H * 0.46f, cx + (i - 2) * tw * 0.32f, k.base - H * 0.3f, tw * 0.08f, tw * 0.02f,
             Lighten(bark, -0.2f));
    const float fy = k.base - H * 0.58f;
    Eyes(k.L, cx, fy, tw * 0.8f, tw * 0.13f, 2, k.pal.eye, 2);
    k.L.Ellipse(cx, fy + tw * 0.45f, tw * 0.35f, tw * 0.12f, kHollow, 1);  // his mouth
    NoteFeature(k.L, cx, fy + tw * 0.45f, tw * 0.35f, tw * 0.12f);
    hy = crownY - H * 0.1f;
    hr = H * 0.12f;
}

// A blessed old tree: a short thick trunk on great flaring roots under a high round crown of many
// tufts, a sacred rope girding it with paper streamers, a gentle face.
void DrawBlessedTree(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = BarkOf(k), leaf = k.pal.accent;
    const float crownY = k.base - H * 0.66f;
    for (int side = -1; side <= 1; side += 2)  // great roots flaring out over the ground
        for (int i = 0; i < 2; ++i)
            Limb(k.L, cx + side * H * (0.1f + 0.06f * i), k.base - H * (0.2f - 0.05f * i), cx + side * H * (0.3f + 0.1f * i),
                 k.base - H * 0.015f, H * (0.09f - 0.02f * i), H * 0.03f, Lighten(bark, -0.06f * i));
    Shape(k.L, {cx - H * 0.26f, k.base - H * 0.02f, cx + H * 0.26f, k.base - H * 0.02f, cx + H * 0.16f, k.base - H * 0.2f,
                cx + H * 0.13f, crownY + H * 0.1f, cx - H * 0.13f, crownY + H * 0.1f, cx - H * 0.16f, k.base - H * 0.2f},
          bark);
    for (int ring = 0; ring < 3; ++ring)  // the high crown in rings of tufts, the lowest darkest
        for (int i = 0; i < 7 - 2 * ring; ++i) {
            const float t = (7 - 2 * ring) > 1 ? float(i) / (6 - 2 * ring) - 0.5f : 0.0f;
            Ball(k.L, cx + t * H * (0.62f - 0.16f * ring), crownY - H * (0.02f + 0.12f * ring) + H * 0.03f * std::fabs(t),
                 H * 0.11f, H * 0.09f, Lighten(leaf, -0.2f + 0.1f * ring));
        }
    Ball(k.L, cx, crownY - H * 0.3f, H * 0.1f, H * 0.08f, Lighten(leaf, 0.12f));
    // The sacred rope about the trunk, its streamers hanging.
    const float ry = k.base - H * 0.3f;
    Limb(k.L, cx - H * 0.17f, ry, cx + H * 0.17f, ry + H * 0.02f, H * 0.022f, H * 0.022f, Hsl(42, 0.45f, 0.72f));
    for (int i = -1; i <= 1; ++i)
        PaperStreamer(k.L, cx + i * H * 0.1f, ry + H * 0.02f, H * 0.022f, H * 0.05f, Rgb{0.97f, 0.97f, 0.93f});
    const float fy = k.base - H * 0.48f;  // shut, smiling eyes
    for (int side = -1; side <= 1; side += 2)
        for (int j = 0; j < 6; ++j) {
            const float a0 = kPi * j / 6, a1 = kPi * (j + 1) / 6, x = cx + side * H * 0.06f;
            k.L.Line(x + std::cos(a0) * H * 0.03f, fy - std::sin(a0) * H * 0.02f, x + std::cos(a1) * H * 0.03f,
                     fy - std::sin(a1) * H * 0.02f, std::max(1.0f, H * 0.01f), kHollow, 1);
            if (j == 0) NoteFeature(k.L, x, fy - H * 0.01f, H * 0.035f, H * 0.015f);
        }
    k.L.Ellipse(cx, fy + H * 0.07f, H * 0.035f, H * 0.02f, kHollow, 1);
    NoteFeature(k.L, cx, fy + H * 0.07f, H * 0.035f, H * 0.02f);
    hy = crownY - H * 0.34f;
    hr = H * 0.12f;
}

}  // namespace

void DrawTree(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case TREE_MAN: DrawTreeMan(k, hy, hr); break;
    case SAPLING: DrawSapling(k, hy, hr); break;
    case SAPLING_KEEPER: DrawSaplingKeeper(k, hy, hr); break;
    case GREAT_TREE: DrawGreatTree(k, hy, hr); break;
    case STAR_TREE: DrawStarTree(k, hy, hr); break;
    case WEEPING_TREE: DrawWeepingTree(k, hy, hr); break;
    case STONE_TREE: DrawStoneTree(k, hy, hr); break;
    case ROOT_DEMON: DrawRootDemon(k, hy, hr); break;
    case ROOT_LUMP: DrawRootLump(k, hy, hr); break;
    case LEAF_SENTRY: DrawLeafSentry(k, hy, hr); break;
    case ONI_ROCK: DrawOniRock(k, hy, hr); break;
    case ONI_TREE_CHILD: DrawOniTreeChild(k, hx, hy, hr); break;
    case TWO_LEAF_TREE: DrawLeafCrownTree(k, 2, hy, hr); break;
    case THREE_LEAF_TREE: DrawLeafCrownTree(k, 3, hy, hr); break;
    case OLD_MAPLE: DrawOldMaple(k, hy, hr); break;
    case GHOST_TREE: DrawGhostTree(k, hy, hr); break;
    case TREE_SPIRIT: DrawTreeSpirit(k, hy, hr); break;
    case ROTTEN_LOG_ONI: DrawRottenLogOni(k, hy, hr); break;
    case TREE_ONI_KING: DrawTreeOniKing(k, hy, hr); break;
    case BLESSED_TREE: DrawBlessedTree(k, hy, hr); break;
    case TREE_MOTHER:
    case ONI_STUMP:
    case BURL_TRUNK:
    case HORN_TREE: DrawOldTree(k, plan, hx, hy, hr); break;
    case BOUGH_SAGE:
    default: DrawBoughSage(k, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
