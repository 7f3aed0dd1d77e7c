// The old trees an enemy's name gives: the mother of the oni trees under
// her hair of hanging boughs with her fruit-children, an old oni stump
// splintered and horned, the burl of a thousand-year tree bulging from its
// trunk and a tree whose boughs are horns. Each stands on y = base, centred
// on cx, of height about H, and gives the centre and radius of its head for
// the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// A bough from (x, y): it arches up and out by reach to the side, then
// droops to hang down by drop, tapering from w0 to a fine tip; leaves hang
// along it. Returns the point at t (0..1) of its length in (px, py).
void DroopingBough(Canvas& L, float x, float y, float side, float reach, float rise, float drop, float w0, Rgb wood, Rgb leaf,
                   float H) {
    const auto at = [&](float t, float& px, float& py) {
        px = x + side * reach * std::sin(t * kPi * 0.5f);
        py = y - rise * std::sin(std::min(1.f, t * 1.6f) * kPi) * (t < 0.625f ? 1.f : 0.f) + drop * t * t * t * 1.0f;
    };
    std::vector<float> p;
    for (int i = 0; i <= 14; ++i) {
        const float t = i / 14.f;
        float bx, by;
        at(t, bx, by);
        p.insert(p.end(), {bx, by, w0 * (1 - 0.82f * t)});
    }
    Chain(L, p, wood);
    for (int i = 3; i <= 14; ++i) {  // the leaves, long and narrow, hanging from it
        const float t = i / 14.f;
        float bx, by;
        at(t, bx, by);
        const float len = H * (0.05f + 0.015f * (i % 3)), lean = side * H * 0.012f * ((i % 2) ? 1.f : -0.6f);
        const Rgb c = Lighten(leaf, ((i * 7) % 5 - 2) * 0.05f);
        Shape(L, {bx - H * 0.012f, by, bx + lean - H * 0.014f, by + len * 0.5f, bx + lean * 2, by + len, bx + lean + H * 0.014f,
                  by + len * 0.5f, bx + H * 0.012f, by},
              c);
    }
}

// The mother of the oni trees: a squat gnarled trunk with a woman's face and
// two horns under a crown of leaves, her hair boughs that arch out of it and
// droop, tapering, to hang nearly to the ground on both sides with their
// leaves, three round fruit-children of oni faces hanging from them.
void DrawTreeMother(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb bark = Mix(k.pal.body, Hsl(25, 0.3f, 0.28f), 0.55f), wood = Mix(bark, Hsl(25, 0.35f, 0.22f), 0.5f);
    const Rgb leaf = Mix(k.pal.accent, Hsl(105, 0.55f, 0.4f), 0.85f);
    const float top = k.base - H * 0.7f;
    // The trunk, flaring into roots, and its gnarls.
    Shape(k.L, {cx - H * 0.12f, top, cx + H * 0.12f, top, cx + H * 0.15f, k.base - H * 0.14f, cx + H * 0.3f, k.base, cx - H * 0.3f,
                k.base, cx - H * 0.15f, k.base - H * 0.14f},
          bark);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.12f, k.base - H * 0.06f, cx + side * H * 0.38f, k.base - H * 0.005f, H * 0.04f, H * 0.01f, wood);
    for (int i = 0; i < 3; ++i)
        Ball(k.L, cx + (i - 1) * H * 0.08f, k.base - H * (0.14f + 0.07f * (i % 2)), H * 0.03f, H * 0.045f, Lighten(bark, -0.1f));
    // The boughs: out of the crown, arching and drooping, the lower ones shorter.
    for (int side = -1; side <= 1; side += 2)
        for (int b = 0; b < 4; ++b) {
            const float y = top + H * (0.02f + b * 0.05f), reach = H * (0.44f - b * 0.07f), drop = H * (0.62f - b * 0.08f);
            DroopingBough(k.L, cx + side * H * 0.06f, y, float(side), reach, H * (0.12f - b * 0.02f), drop, H * (0.04f - b * 0.004f),
                          b % 2 ? wood : Lighten(wood, 0.08f), Lighten(leaf, b * 0.04f), H);
        }
    // The crown of leaves over her head.
    for (int i = 0; i < 7; ++i) {
        const float t = (i - 3) / 3.f;
        Ball(k.L, cx + t * H * 0.22f, top - H * (0.08f - 0.06f * t * t), H * 0.1f, H * 0.075f, Lighten(leaf, (i % 2) * 0.08f - 0.04f));
    }
    // Her face in the trunk and her horns through the leaves.
    const float fy = top + H * 0.16f;
    Ball(k.L, cx, fy, H * 0.11f, H * 0.14f, Lighten(bark, 0.12f));
    Eyes(k.L, cx, fy - H * 0.03f, H * 0.09f, H * 0.02f, 2, k.pal.eye, 2);
    k.L.Ellipse(cx, fy + H * 0.07f, H * 0.035f, H * 0.018f, kInk, 1);  // her mouth
    NoteFeature(k.L, cx, fy + H * 0.07f, H * 0.035f, H * 0.018f);
    Horns(k.L, cx, top - H * 0.04f, H * 0.09f, H * 0.24f, H * 0.035f, k.pal.horn, 0);
    for (int i = 0; i < 3; ++i) {  // her fruit-children hanging on their stalks from the boughs
        const float x = cx + (i - 1) * H * 0.36f, y = k.base - H * (0.36f - (i % 2) * 0.12f), sy = top - H * (i % 2 ? -0.12f : 0.04f);
        k.L.Line(x, sy, x, y - H * 0.06f, std::max(1.f, H * 0.01f), wood, 1);
        Ball(k.L, x, y, H * 0.075f, H * 0.07f, Hsl(15, 0.6f, 0.45f));
        Eyes(k.L, x, y - H * 0.005f, H * 0.05f, H * 0.013f, 2, kTooth, 0);
        Horns(k.L, x, y - H * 0.05f, H * 0.03f, H * 0.05f, H * 0.01f, k.pal.horn, 1);
    }
    hx = cx, hy = fy - H * 0.03f, hr = H * 0.1f;
}

// The old oni stump: a tall trunk broken off in splinters, two horns among
// them, a fanged face, two roots raised like clawed arms, roots spread.
void DrawOniStump(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.62f;
    const Rgb bark = Mix(k.pal.body, Hsl(25, 0.35f, 0.3f), 0.5f), inner = Hsl(35, 0.45f, 0.6f);
    for (int side = -1; side <= 1; side += 2) {  // roots spread wide, and two raised like clawed arms
        Limb(k.L, cx + side * H * 0.16f, k.base - H * 0.08f, cx + side * H * 0.46f, k.base, H * 0.07f, H * 0.02f, bark);
        Chain(k.L, {cx + side * H * 0.18f, k.base - H * 0.3f, H * 0.06f, cx + side * H * 0.4f, k.base - H * 0.36f, H * 0.045f,
                    cx + side * H * 0.48f, k.base - H * 0.56f, H * 0.02f},
              bark);
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, cx + side * H * 0.48f, k.base - H * 0.56f, cx + side * H * (0.48f + c * 0.05f), k.base - H * 0.66f, H * 0.015f,
                 H * 0.005f, bark);
    }
    std::vector<float> p = {cx - H * 0.24f, k.base, cx - H * 0.2f, top + H * 0.1f};
    const float teeth[7] = {0.0f, 0.12f, 0.02f, 0.18f, 0.04f, 0.1f, 0.0f};
    for (int i = 0; i < 7; ++i) p.insert(p.end(), {cx - H * 0.2f + i * H * 0.067f, top + H * 0.1f - teeth[i] * H});
    p.insert(p.end(), {cx + H * 0.24f, k.base});
    Shape(k.L, p, bark);
    for (int i = 0; i < 4; ++i)
        k.L.Line(cx - H * 0.09f + i * H * 0.06f, top + H * 0.08f, cx - H * 0.1f + i * H * 0.065f, k.base - H * 0.05f,
                 std::max(1.f, H * 0.006f), Lighten(bark, -0.35f), 0.7f);
    Horns(k.L, cx, top + H * 0.02f, H * 0.07f, H * 0.22f, H * 0.03f, k.pal.horn, 1);
    const float fy = k.base - H * 0.42f;
    Eyes(k.L, cx, fy, H * 0.12f, H * 0.026f, 2, k.pal.eye, 2);
    Shape(k.L, {cx - H * 0.08f, fy + H * 0.08f, cx + H * 0.08f, fy + H * 0.08f, cx + H * 0.05f, fy + H * 0.15f, cx - H * 0.05f,
                fy + H * 0.15f},
          kInk);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {cx + side * H * 0.06f, fy + H * 0.08f, cx + side * H * 0.035f, fy + H * 0.08f, cx + side * H * 0.05f,
                    fy + H * 0.13f},
              inner);
    NoteFeature(k.L, cx, fy + H * 0.115f, H * 0.08f, H * 0.035f);  // (its mouth and fangs)
    hx = cx, hy = fy - H * 0.05f, hr = H * 0.1f;
}

// The burl of a thousand-year tree: a thick length of old trunk on its roots,
// broken off above with a few shoots, a great knobbed burl bulging out of
// its side with a sleepy face in it.
void DrawBurlTrunk(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx - H * 0.12f, top = k.base - H * 0.78f;
    const Rgb bark = Mix(k.pal.body, Hsl(28, 0.35f, 0.3f), 0.6f), burl = Mix(k.pal.body, Hsl(32, 0.4f, 0.4f), 0.5f);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.1f, k.base - H * 0.08f, cx + side * H * 0.26f, k.base, H * 0.05f, H * 0.015f, bark);
    Slab(k.L, cx - H * 0.12f, top, cx + H * 0.12f, k.base, bark);
    for (int i = 0; i < 3; ++i)
        k.L.Line(cx - H * 0.07f + i * H * 0.07f, top + H * 0.05f, cx - H * 0.06f + i * H * 0.07f, k.base - H * 0.04f,
                 std::max(1.f, H * 0.006f), Lighten(bark, -0.35f), 0.7f);
    Ball(k.L, cx, top, H * 0.12f, H * 0.03f, Hsl(35, 0.4f, 0.6f));  // the broken top's rings
    for (int i = 0; i < 3; ++i)
        Limb(k.L, cx + (i - 1) * H * 0.06f, top, cx + (i - 1) * H * 0.1f, top - H * 0.12f, H * 0.012f, H * 0.006f, Hsl(100, 0.45f, 0.4f));
    const float bx = cx + H * 0.2f, by = k.base - H * 0.42f;
    Ball(k.L, bx, by, H * 0.22f, H * 0.2f, burl);
    for (int i = 0; i < 6; ++i) {  // the knobs of the burl
        const float a = i * kPi / 3 + 0.3f;
        Ball(k.L, bx + std::cos(a) * H * 0.15f, by + std::sin(a) * H * 0.13f, H * 0.05f, H * 0.045f, Lighten(burl, -0.1f));
    }
    for (int side = -1; side <= 1; side += 2) {
        k.L.Line(bx + side * H * 0.06f - H * 0.03f, by - H * 0.03f, bx + side * H * 0.06f + H * 0.03f, by - H * 0.02f,
                 std::max(1.f, H * 0.01f), kInk, 1);
        NoteFeature(k.L, bx + side * H * 0.06f, by - H * 0.025f, H * 0.035f, H * 0.005f + std::max(0.5f, H * 0.005f));
    }
    k.L.Ellipse(bx, by + H * 0.06f, H * 0.04f, H * 0.02f, kInk, 1);
    NoteFeature(k.L, bx, by + H * 0.06f, H * 0.04f, H * 0.02f);
    hx = bx, hy = by - H * 0.06f, hr = H * 0.12f;
}

// The horned tree: a bare trunk whose boughs are great ridged horns curling
// up and out like a ram's, a face in the trunk, roots spread.
void DrawHornTree(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, top = k.base - H * 0.45f;
    const Rgb bark = Mix(k.pal.body, Hsl(28, 0.3f, 0.3f), 0.5f), horn = Mix(k.pal.horn, Hsl(40, 0.3f, 0.75f), 0.5f);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * H * 0.06f, k.base - H * 0.06f, cx + side * H * 0.24f, k.base, H * 0.04f, H * 0.012f, bark);
    Limb(k.L, cx, k.base, cx, top, H * 0.11f, H * 0.08f, bark);
    for (int side = -1; side <= 1; side += 2)
        for (int b = 0; b < 2; ++b) {  // each side a great curl and a lesser horn above it
            std::vector<float> chain;
            const float R = H * (b ? 0.14f : 0.22f), ox = cx + side * H * (b ? 0.1f : 0.18f), oy = top - H * (b ? 0.32f : 0.12f);
            for (int i = 0; i <= 8; ++i) {
                const float t = i / 8.f, a = kPi * (1.0f - 1.5f * t), r = R * (1 - 0.55f * t);
                chain.insert(chain.end(), {ox + side * std::cos(a) * r, oy - std::sin(a) * r, H * (b ? 0.04f : 0.055f) * (1 - 0.8f * t)});
            }
            chain[0] = cx + side * H * 0.04f, chain[1] = top + H * 0.02f;
            Chain(k.L, chain, b ? Lighten(horn, 0.1f) : horn);
        }
    const float fy = top + H * 0.15f;
    Eyes(k.L, cx, fy, H * 0.09f, H * 0.022f, 2, k.pal.eye, 2);
    k.L.Ellipse(cx, fy + H * 0.08f, H * 0.04f, H * 0.025f, kInk, 1);  // its mouth
    NoteFeature(k.L, cx, fy + H * 0.08f, H * 0.04f, H * 0.025f);
    hx = cx, hy = top - H * 0.05f, hr = H * 0.08f;
}

}  // namespace

void DrawOldTree(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    switch (plan) {
    case TREE_MOTHER: DrawTreeMother(k, hx, hy, hr); break;
    case ONI_STUMP: DrawOniStump(k, hx, hy, hr); break;
    case BURL_TRUNK: DrawBurlTrunk(k, hx, hy, hr); break;
    default: DrawHornTree(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
