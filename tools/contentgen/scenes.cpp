// The story's scene pictures and the plate faces of the figures that are no
// roster character: the great serpent's heads, its water spirit, the dragon
// and its apparition, the guardian of crystal, the dark sphere beyond the
// trees and the great tree. Each figure is drawn with the creature kit, in
// the light of a white-hot burst behind it (the scenes bring it up through
// white flashes).
#include <algorithm>
#include <cmath>
#include <string>

#include "creatures.h"
#include "figures.h"

namespace contentgen {

namespace {

using namespace creatures;

const Rgb kWhite{1, 1, 1};

// The palette of one of the five elements (a head and its crest): body,
// belly, accent, eye and horn as hue, saturation, lightness.
Palette ElementPalette(int crest) {
    static const float kTones[5][5][3] = {
        {{115, 0.5f, 0.36f}, {80, 0.45f, 0.62f}, {140, 0.5f, 0.45f}, {50, 0.95f, 0.6f}, {40, 0.3f, 0.78f}},    // wood
        {{4, 0.7f, 0.42f}, {30, 0.75f, 0.62f}, {40, 0.9f, 0.55f}, {55, 1.0f, 0.62f}, {40, 0.35f, 0.8f}},       // fire
        {{32, 0.35f, 0.38f}, {42, 0.32f, 0.62f}, {25, 0.3f, 0.45f}, {18, 0.9f, 0.55f}, {40, 0.2f, 0.72f}},     // earth
        {{220, 0.1f, 0.55f}, {220, 0.08f, 0.76f}, {45, 0.6f, 0.6f}, {190, 0.9f, 0.6f}, {45, 0.6f, 0.7f}},      // metal
        {{200, 0.55f, 0.45f}, {185, 0.45f, 0.72f}, {190, 0.6f, 0.6f}, {330, 0.9f, 0.62f}, {190, 0.3f, 0.85f}}, // water
    };
    const auto& t = kTones[crest >= 0 && crest < 5 ? crest : CREST_WATER];
    auto tone = [&](int i) { return Hsl(t[i][0], t[i][1], t[i][2]); };
    return {tone(0), tone(1), tone(2), tone(3), tone(4)};
}

// The dragon's own colours: its scales hold all five elements' hues.
Palette DragonPalette() {
    return {Hsl(165, 0.35f, 0.32f), Hsl(45, 0.5f, 0.62f), Hsl(285, 0.4f, 0.42f), Hsl(20, 1.0f, 0.58f), kGold};
}

int CrestOf(const std::string& word) {
    const char* names[] = {"wood", "fire", "earth", "metal", "water"};
    for (int i = 0; i < 5; ++i)
        if (word == names[i]) return i;
    return CREST_NONE;
}

float CrestHue(int crest) {
    const float hues[] = {110, 15, 35, 210, 195};
    return crest >= 0 && crest < 5 ? hues[crest] : 280;
}

// The ground of a full-screen figure: dark at the edges, the element's light
// in a burst of rays around a white-hot core at (fx, fy); alpha is the
// ground's cover (below 1 the scene behind shows through at the edges).
void Burst(Canvas& c, float fx, float fy, float hue, float alpha, uint32_t seed) {
    int w = c.W(), h = c.H();
    Rgb deep = Hsl(hue, 0.45f, 0.06f), lit = Hsl(hue, 0.7f, 0.45f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f - fx) / w, dy = (y + 0.5f - fy) / h;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float rays = 0.55f + 0.45f * std::pow(std::fabs(std::sin(a * 9 + 0.4f * std::sin(a * 3))), 3.0f);
            float light = std::exp(-d * d * 6) * rays;
            float mist = Fbm(x / 140.f, y / 110.f, seed, 4);
            Rgb col = Mix(deep, lit, Clamp01(light * 0.9f + (mist - 0.5f) * 0.3f));
            col = Mix(col, kWhite, Clamp01(std::exp(-d * d * 60) * 0.9f));
            float cover = alpha + (1 - alpha) * Clamp01(1 - d * 1.6f);
            c.Set(x, y, col, cover);
        }
}

// Pale, see-through copy of a layer: an apparition or a spirit.
void Ghostly(Canvas& L, Rgb tint, float mix, float alpha) {
    for (int y = 0; y < L.H(); ++y)
        for (int x = 0; x < L.W(); ++x) {
            float* q = L.At(x, y);
            if (q[3] <= 0) continue;
            Rgb g = Mix(Rgb{q[0], q[1], q[2]}, tint, mix);
            float fade = 0.75f + 0.25f * Fbm(x / 40.f, y / 40.f, 11, 3);
            q[0] = g.r, q[1] = g.g, q[2] = g.b, q[3] *= alpha * fade;
        }
}

// Sparks of light rising through the picture.
void Motes(Canvas& c, Rng& rng, Rgb col, int count) {
    for (int i = 0; i < count; ++i) {
        float x = float(rng.Range(0, c.W())), y = float(rng.Range(0, c.H()));
        float r = float(rng.Range(1.0, 3.5));
        c.Ellipse(x, y, r * 3, r * 3, col, 0.12f);
        c.Ellipse(x, y, r, r, Mix(col, kWhite, 0.6f), 0.85f);
    }
}

// The sword's second form: a blade standing point down, a living gem eye in
// its guard.
void DrawSword(Canvas& L, float cx, float top, float len) {
    Rgb steel{0.82f, 0.84f, 0.92f}, glow = Hsl(275, 0.7f, 0.65f);
    float w = len * 0.07f, guardY = top + len * 0.28f;
    L.Ellipse(cx, guardY + len * 0.3f, len * 0.22f, len * 0.5f, glow, 0.25f);
    Shape(L, {cx - w, guardY, cx + w, guardY, cx + w * 0.8f, top + len * 0.9f, cx, top + len, cx - w * 0.8f, top + len * 0.9f},
          steel);
    L.Line(cx, guardY + len * 0.03f, cx, top + len * 0.92f, std::max(1.0f, w * 0.25f), Lighten(steel, -0.35f), 0.8f);
    Limb(L, cx, top, cx, guardY, w * 0.6f, w * 0.6f, Hsl(280, 0.35f, 0.3f));  // grip
    Ball(L, cx, top, w * 1.1f, w * 1.1f, kGold);                                // pommel
    Limb(L, cx - len * 0.24f, guardY, cx + len * 0.24f, guardY, w * 0.7f, w * 0.7f, kGold);
    for (int side = -1; side <= 1; side += 2) Ball(L, cx + side * len * 0.25f, guardY, w * 0.9f, w * 0.9f, kGold);
    Ball(L, cx, guardY, w * 1.5f, w * 1.2f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(L, cx, guardY, w * 0.85f, w * 0.85f, glow);
    L.Ellipse(cx, guardY, w * 0.25f, w * 0.7f, Rgb{0.05f, 0.02f, 0.08f}, 1);
}

// A creature of the kit into the layer: plan standing on base, height H.
// Where its face lies goes into face when given: its head's box and every
// eye drawn in or about it.
void Figure(Canvas& L, Rng& rng, Palette pal, Plan plan, int crest, float cx, float base, float H,
            EyeBox* face = nullptr) {
    Ctx k{L, rng, pal, cx, base, H, 4, true, 0u, crest};
    float head[3] = {cx, base - H * 0.8f, H * 0.1f};
    k.head = head;
    EyesNoted eyes(L);
    DrawCreature(k, plan);
    if (face == nullptr) return;
    *face = {head[0] - head[2], head[1] - head[2], head[0] + head[2], head[1] + head[2]};
    const float r = head[2];
    for (const std::vector<float>& b : eyes.boxes) {
        const float ex = (b[0] + b[2]) / 2, ey = (b[1] + b[3]) / 2;
        if (std::fabs(ex - head[0]) > 2 * r || std::fabs(ey - head[1]) > 2 * r) continue;
        *face = {std::min(face->x0, b[0]), std::min(face->y0, b[1]), std::max(face->x1, b[2]), std::max(face->y1, b[3])};
    }
}


// A soft round light on the picture itself (under the figure): colour col,
// peak cover a, fading out at radius r.
void Halo(Canvas& c, float cx, float cy, float r, Rgb col, float a) {
    int x0 = std::max(0, int(cx - r)), x1 = std::min(c.W() - 1, int(cx + r));
    int y0 = std::max(0, int(cy - r)), y1 = std::min(c.H() - 1, int(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d < 1) c.Blend(x, y, col, a * (1 - d) * (1 - d));
        }
}

// A leaf as a pointed oval from (x0, y0) to its tip (x1, y1), half as wide
// as long times width, with its midrib.
void LeafShape(Canvas& L, float x0, float y0, float x1, float y1, float width, Rgb col) {
    float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len < 1) return;
    float nx = -dy / len * len * width, ny = dx / len * len * width;
    std::vector<float> p;
    for (int i = 0; i <= 8; ++i) {
        float t = i / 8.f, s = std::sin(t * kPi);
        p.push_back(x0 + dx * t + nx * s), p.push_back(y0 + dy * t + ny * s);
    }
    for (int i = 7; i >= 1; --i) {
        float t = i / 8.f, s = std::sin(t * kPi);
        p.push_back(x0 + dx * t - nx * s), p.push_back(y0 + dy * t - ny * s);
    }
    Shape(L, p, col);
    L.Line(x0, y0, x0 + dx * 0.85f, y0 + dy * 0.85f, std::max(1.0f, len * 0.04f), Lighten(col, -0.3f), 0.7f);
}

// A spiral of light turning round (cx, cy): arcs of dots growing outwards.
void Swirl(Canvas& c, float cx, float cy, float r, Rgb col, float turns, float phase) {
    for (int arm = 0; arm < 3; ++arm)
        for (int i = 0; i < 140; ++i) {
            float t = i / 139.f;
            float a = phase + arm * 2 * kPi / 3 + t * turns * 2 * kPi;
            float rr = r * (0.25f + 0.75f * t);
            float x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr * 0.45f;
            float s = 1.0f + 2.2f * std::sin(t * kPi);
            c.Ellipse(x, y, s * 2.2f, s * 2.2f, col, 0.06f);
            c.Ellipse(x, y, s * 0.7f, s * 0.7f, Mix(col, kWhite, 0.6f), 0.3f * std::sin(t * kPi));
        }
}

// The sprout on the tree's floor: a swelling of bark with roots, a curved
// stem with two seed leaves and a plump bud closed as if asleep, in a swirl
// of green-gold power.
void DrawSproutScene(Canvas& c, Rng& rng) {
    const float w = float(c.W()), h = float(c.H());
    const float cx = w * 0.5f, ground = h * 0.86f;
    Halo(c, cx, h * 0.5f, h * 0.55f, Hsl(85, 0.7f, 0.6f), 0.45f);
    Canvas L(c.W(), c.H());
    Rgb bark = Hsl(28, 0.35f, 0.3f), stem = Hsl(105, 0.5f, 0.4f), leaf = Hsl(100, 0.55f, 0.48f);
    // The swelling of bark it grows from, roots running off to the sides.
    for (int i = 0; i < 6; ++i) {
        float side = i % 2 ? 1.f : -1.f, far = 0.25f + 0.08f * (i / 2);
        Limb(L, cx + side * w * 0.05f, ground - h * 0.02f, cx + side * w * far * 1.6f, ground + h * (0.04f + 0.03f * (i / 2)),
             h * 0.05f, h * 0.015f, Lighten(bark, -0.05f * i));
    }
    Ball(L, cx, ground, w * 0.24f, h * 0.09f, bark);
    for (int i = 0; i < 5; ++i)  // grain of the bark
        L.Line(cx - w * 0.18f + i * w * 0.09f, ground - h * 0.05f, cx - w * 0.2f + i * w * 0.1f, ground + h * 0.06f, 1.5f,
               Lighten(bark, -0.35f), 0.6f);
    // The stem, bending a little, and its two seed leaves.
    const float topX = cx + w * 0.03f, topY = h * 0.3f;
    std::vector<float> bend;
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.f;
        bend.push_back(cx + (topX - cx) * t + std::sin(t * kPi) * w * 0.05f);
        bend.push_back(ground - h * 0.04f + (topY - ground + h * 0.04f) * t);
    }
    for (int i = 0; i < 10; ++i)
        Limb(L, bend[i * 2], bend[i * 2 + 1], bend[i * 2 + 2], bend[i * 2 + 3], h * (0.03f - 0.001f * i),
             h * (0.029f - 0.001f * i), stem);
    const float ly = h * 0.55f, lx = bend[12];
    LeafShape(L, lx, ly, lx - w * 0.3f, ly - h * 0.12f, 0.28f, leaf);
    LeafShape(L, lx, ly, lx + w * 0.28f, ly - h * 0.2f, 0.28f, Lighten(leaf, 0.08f));
    // The bud: closed petals, faintly lit from within.
    Ball(L, topX, topY - h * 0.06f, w * 0.085f, h * 0.12f, Hsl(95, 0.5f, 0.55f));
    for (int side = -1; side <= 1; side += 2)
        Shape(L, {topX, topY + h * 0.05f, topX + side * w * 0.1f, topY - h * 0.04f, topX + side * w * 0.02f, topY - h * 0.2f},
              Hsl(110, 0.45f, 0.4f), 0.95f);
    L.Ellipse(topX - w * 0.02f, topY - h * 0.1f, w * 0.02f, h * 0.04f, Hsl(60, 0.8f, 0.85f), 0.6f);
    Outline(L, c, Rgb{0.04f, 0.05f, 0.03f}, 2);
    // The power turning round it, and sparks rising.
    Swirl(c, cx, h * 0.62f, w * 0.44f, Hsl(70, 0.85f, 0.7f), 1.1f, 0.6f);
    Motes(c, rng, Hsl(80, 0.9f, 0.75f), 18);
}

// A small wooden puppet walking by itself, no strings: ball joints carved
// with fine glowing runes, a painted face and a cloth tunic; variant 1 and 2
// are the second and third of the puppeteer's dolls. It walks in the right
// part of its picture: the scenes set the picture's centre by the left row's
// front portrait, whose face reaches that centre, and the doll stands beside
// it, not on it.
void DrawPuppet(Canvas& c, int variant) {
    const float w = float(c.W()), h = float(c.H());
    const float H = h * 0.86f, cx = w * 0.77f, base = h * 0.95f;
    Canvas L(c.W(), c.H());
    Rgb wood = Hsl(32, 0.45f, 0.6f), woodDark = Hsl(28, 0.45f, 0.42f);
    const float tunicHue[3] = {350, 215, 140};
    Rgb tunic = Hsl(tunicHue[variant % 3], 0.5f, 0.4f), rune = Hsl(190, 0.9f, 0.7f);
    const float u = H / 10;  // one head's height is 1.6 u
    float hipY = base - u * 4.6f, neckY = base - u * 7.6f, headY = base - u * 8.6f;
    float stride = variant == 2 ? 0.6f : 1.0f;
    struct J {
        float x, y;
    };
    // Legs mid-stride: the far one back, the near one forward.
    J hipL{cx - u * 0.5f, hipY}, kneeL{cx - u * 1.0f * stride, base - u * 2.3f}, footL{cx - u * 1.6f * stride, base - u * 0.2f};
    J hipR{cx + u * 0.5f, hipY}, kneeR{cx + u * 0.9f * stride, base - u * 2.4f}, footR{cx + u * 0.9f * stride, base - u * 0.1f};
    // Arms swinging at its sides, the far one back and up a little.
    J shL{cx - u * 1.3f, neckY + u * 0.4f}, elL{cx - u * 1.65f, base - u * 5.7f},
        haL{cx - u * (1.8f + 0.2f * stride), base - u * (4.6f + 0.3f * stride)};
    J shR{cx + u * 1.3f, neckY + u * 0.4f}, elR{cx + u * 1.6f, base - u * 5.5f},
        haR{cx + u * (1.6f + 0.3f * stride), base - u * 4.4f};
    if (variant == 1) haR = {cx + u * 2.4f, neckY - u * 0.2f}, elR = {cx + u * 2.2f, neckY + u * 1.0f};  // an arm raised
    auto limb = [&](J a, J b, float r, Rgb col) { Limb(L, a.x, a.y, b.x, b.y, r, r * 0.85f, col); };
    auto joint = [&](J j, float r) {
        Ball(L, j.x, j.y, r, r, woodDark);
        for (int k = 0; k < 6; ++k) {  // the runes: short strokes round the joint
            float a = k * kPi / 3 + 0.3f;
            L.Line(j.x + std::cos(a) * r * 0.45f, j.y + std::sin(a) * r * 0.45f, j.x + std::cos(a + 0.6f) * r * 0.7f,
                   j.y + std::sin(a + 0.6f) * r * 0.7f, std::max(1.0f, r * 0.14f), rune, 0.9f);
        }
    };
    const float lr = u * 0.32f;
    // Far limbs first, a little darker.
    limb(hipL, kneeL, lr, Lighten(wood, -0.15f)), limb(kneeL, footL, lr * 0.9f, Lighten(wood, -0.15f));
    limb(shL, elL, lr * 0.8f, Lighten(wood, -0.15f)), limb(elL, haL, lr * 0.7f, Lighten(wood, -0.15f));
    Ball(L, footL.x - u * 0.3f, footL.y, u * 0.55f, u * 0.25f, woodDark);
    joint(kneeL, lr * 1.2f), joint(elL, lr * 1.05f);
    // The body: a carved torso under a short tunic, a pelvis block.
    Ball(L, cx, hipY - u * 0.1f, u * 1.0f, u * 0.6f, woodDark);
    Shape(L, {cx - u * 1.3f, neckY + u * 0.2f, cx + u * 1.3f, neckY + u * 0.2f, cx + u * 1.1f, hipY + u * 0.5f, cx - u * 1.1f,
              hipY + u * 0.5f},
          tunic);
    L.Line(cx - u * 1.15f, hipY + u * 0.4f, cx + u * 1.15f, hipY + u * 0.4f, u * 0.18f, kGold, 0.9f);  // the hem
    L.Line(cx, neckY + u * 0.3f, cx, hipY + u * 0.3f, u * 0.08f, Lighten(tunic, -0.3f), 0.8f);
    for (int k = 0; k < 3; ++k) Ball(L, cx, neckY + u * (0.8f + 0.8f * k), u * 0.12f, u * 0.12f, kGold);
    limb(hipR, kneeR, lr, wood), limb(kneeR, footR, lr * 0.9f, wood);
    Ball(L, footR.x + u * 0.3f, footR.y, u * 0.55f, u * 0.25f, woodDark);
    joint(hipR, lr * 1.2f), joint(kneeR, lr * 1.2f);
    limb(shR, elR, lr * 0.8f, wood), limb(elR, haR, lr * 0.7f, wood);
    joint(shL, lr * 1.1f), joint(shR, lr * 1.1f), joint(elR, lr * 1.05f);
    Ball(L, haR.x, haR.y, lr * 0.9f, lr * 0.9f, wood), Ball(L, haL.x, haL.y, lr * 0.9f, lr * 0.9f, Lighten(wood, -0.15f));
    // Neck peg and the round head with a painted face and a little cap.
    Limb(L, cx, neckY + u * 0.3f, cx, headY + u * 0.5f, u * 0.25f, u * 0.25f, woodDark);
    Ball(L, cx, headY, u * 0.85f, u * 0.95f, wood);
    for (int side = -1; side <= 1; side += 2) {
        L.Ellipse(cx + side * u * 0.32f, headY, u * 0.14f, u * 0.2f, Rgb{0.08f, 0.06f, 0.1f}, 1);
        L.Ellipse(cx + side * u * 0.32f - u * 0.04f, headY - u * 0.07f, u * 0.05f, u * 0.06f, kWhite, 0.9f);
        L.Ellipse(cx + side * u * 0.5f, headY + u * 0.35f, u * 0.16f, u * 0.1f, Hsl(350, 0.6f, 0.65f), 0.6f);
    }
    L.Line(cx - u * 0.2f, headY + u * 0.5f, cx + u * 0.2f, headY + u * 0.5f, u * 0.07f, Hsl(350, 0.5f, 0.35f), 1);
    L.Line(cx - u * 0.75f, headY - u * 0.1f, cx + u * 0.75f, headY - u * 0.1f, std::max(1.0f, u * 0.05f), woodDark, 0.6f);
    Shape(L, {cx - u * 0.8f, headY - u * 0.45f, cx + u * 0.8f, headY - u * 0.45f, cx + u * 0.3f, headY - u * 1.35f,
              cx - u * 0.2f, headY - u * 1.3f},
          tunic);
    Ball(L, cx + u * 0.35f, headY - u * 1.35f, u * 0.2f, u * 0.2f, kGold);
    Outline(L, c, Rgb{0.05f, 0.03f, 0.04f}, 2);
    // The runes' light round the joints.
    for (J j : {kneeR, hipR, elR, shR, shL}) Halo(c, j.x, j.y, lr * 3.5f, rune, 0.25f);
}

// One of the five guardians met in the tree, as its battle shows it: the
// winged crystal wrapped in its element (fire, frost, wind, leaf, stars), in
// a glow of the element's hue with its motes about it. The scenes lay the
// picture over the speakers' portraits, the third speaker on the right
// with her face over the picture's right edge: so the crystal and its glow
// keep to a round in the picture's left part and the rest stays clear.
void DrawGuardian(Canvas& c, Rng& rng, const std::string& aspect) {
    static const char* const kAspects[5] = {"fire", "frost", "wind", "leaf", "stars"};
    static const float kHue[5] = {12, 195, 150, 105, 280};
    int element = 4;
    for (int e = 0; e < 5; ++e)
        if (aspect == kAspects[e]) element = e;
    const float w = float(c.W()), h = float(c.H());
    const float cx = w * 0.37f, cy = h * 0.56f, reach = w * 0.39f;  // the round the glow fills
    const Rgb deep = Hsl(kHue[element], 0.45f, 0.08f), lit = Hsl(kHue[element], 0.7f, 0.45f);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy) / reach;
            if (d >= 1) continue;
            const float a = std::atan2(dy, dx);
            const float rays = 0.55f + 0.45f * std::pow(std::fabs(std::sin(a * 9 + 0.4f * std::sin(a * 3))), 3.0f);
            Rgb col = Mix(deep, lit, Clamp01(std::exp(-d * d * 3) * rays));
            col = Mix(col, kWhite, Clamp01(std::exp(-d * d * 40) * 0.9f));
            c.Set(x, y, col, 0.9f * (1 - Smooth(0.55f, 1.0f, d)));
        }
    Halo(c, cx, cy, reach * 0.8f, Hsl(kHue[element], 0.7f, 0.65f), 0.45f);
    Canvas L(c.W(), c.H());
    DrawGuardianCrystal(L, cx, cy, reach * 0.5f, element, rng);
    Outline(L, c, Rgb{0.04f, 0.03f, 0.07f}, 2);
    for (int i = 0; i < 40; ++i) {  // its motes, within the glow
        const float a = float(rng.Range(0, 2 * kPi)), d = reach * 0.9f * float(std::sqrt(rng.Unit()));
        const float r = float(rng.Range(1.0, 3.0));
        const Rgb col = Hsl(kHue[element], 0.8f, 0.78f);
        c.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 3, r * 3, col, 0.12f);
        c.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r, r, Mix(col, kWhite, 0.6f), 0.85f);
    }
}

// Where a scene row puts its figure's face: face=X,Y,W gives its box's
// left, top and width in the rows the scene shows (a tall picture's lower
// 600), a place chosen clear of the speakers' portraits; fallback (the
// figure centred, at full size) when the row gives none.
struct FaceAt {
    float x, y, w;
};
FaceAt FaceAtOf(const AssetRow& r, FaceAt fallback) {
    const std::vector<std::string> v = SplitString(r.Param("face"), ',');
    if (v.size() != 3) return fallback;
    return {std::strtof(v[0].c_str(), nullptr), std::strtof(v[1].c_str(), nullptr), std::strtof(v[2].c_str(), nullptr)};
}

// The serpent's body below a head's neck: from under the picture's lower
// edge (bottom) up to the neck's foot (x, top), as thick there as the neck
// (radius r) and a quarter thicker below, in a gentle bend, plates down
// its front.
void SerpentBody(Canvas& L, const Palette& pal, float x, float top, float r, float bottom) {
    std::vector<float> body;
    const float from = bottom + r * 2;
    for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.f;
        body.insert(body.end(), {x - r * 1.2f * std::sin(t * kPi), from - t * (from - top), r * (1.25f - 0.25f * t)});
    }
    Chain(L, body, pal.body);
    for (int i = 1; i < 10; ++i)
        Ball(L, body[i * 3] + body[i * 3 + 2] * 0.1f, body[i * 3 + 1], body[i * 3 + 2] * 0.55f, body[i * 3 + 2] * 0.28f,
             pal.belly, 0.9f);
}

// The dragon's four other heads, one for each element but the crowned
// head's: wood and fire on the left, metal and water on the right (the
// elements in the order each gives birth to the next, read across, earth
// the crowned head between them). Their necks rise from the shoulders of
// the dragon standing on base (H tall, head at cx) and arch out over the
// speakers' heads, the outer pair smaller; top is the first row the scene
// shows, which the heads keep below.
void DragonsOtherHeads(Canvas& L, float cx, float base, float H, float top) {
    struct Head {
        int crest;
        float side;
        float x, y, size;  // the head: across from cx and down from top, in H; its height in H
        float rootX, rootY, bendX, bendY, thick;  // the neck's foot (across, up from base), its bend (across, down from top), its radius there, in H
    };
    static const Head kHeads[4] = {
        {CREST_WOOD, -1, 0.61f, 0.125f, 0.52f, 0.19f, 0.38f, 0.5f, 0.45f, 0.05f},
        {CREST_WATER, 1, 0.61f, 0.125f, 0.52f, 0.19f, 0.38f, 0.5f, 0.45f, 0.05f},
        {CREST_FIRE, -1, 0.34f, 0.1f, 0.62f, 0.17f, 0.48f, 0.2f, 0.24f, 0.06f},
        {CREST_METAL, 1, 0.34f, 0.1f, 0.62f, 0.17f, 0.48f, 0.2f, 0.24f, 0.06f},
    };
    const Palette own = DragonPalette();
    for (const Head& h : kHeads) {
        const Palette pal = ElementPalette(h.crest);
        const float Hs = H * h.size, hx = cx + h.side * h.x * H, hy = top + h.y * H;
        // The neck: up from the shoulder past the crowned head's skull, then
        // out to the head, thinning as it goes.
        const float x0 = cx + h.side * h.rootX * H, y0 = base - h.rootY * H;
        const float x1 = cx + h.side * h.bendX * H, y1 = top + h.bendY * H;
        const float x2 = hx, y2 = hy + Hs * 0.06f;
        std::vector<float> neck;
        for (int i = 0; i <= 12; ++i) {
            const float t = i / 12.f, u = 1 - t;
            neck.insert(neck.end(), {u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2,
                                     H * h.thick * u + Hs * 0.055f * t});
        }
        Chain(L, neck, Mix(own.body, pal.body, 0.6f));
        for (int i = 8; i <= 10; ++i)  // plates down its front
            Ball(L, neck[i * 3], neck[i * 3 + 1], neck[i * 3 + 2] * 0.5f, neck[i * 3 + 2] * 0.28f, pal.belly, 0.8f);
        WyrmHead(L, pal, hx, hy, Hs, 0.1f, 2);
    }
}

// The scene picture; where the face of its figure lies into face, for the
// figures that show one (a head, the spirit, the dragon, its apparition).
void DrawScene(const AssetRow& r, Canvas& c, EyeBox* face) {
    const std::string figure = r.Param("figure");
    const int crest = CrestOf(r.Param("crest"));
    const int w = c.W(), h = c.H();
    Rng rng(uint64_t(HashText(r.path)) | 1u);
    // A tall picture shows its lower 600 rows (the rows above stay hidden).
    const float y0 = float(std::max(0, h - 600)), vh = float(h) - y0;
    const int edge = std::max(2, w / 220);
    Canvas L(w, h);
    if (figure == "sprout") {
        DrawSproutScene(c, rng);
        return;
    }
    if (figure == "puppet") {
        DrawPuppet(c, int(r.Num("variant", 0)));
        return;
    }
    if (figure == "keeper") {
        DrawGuardian(c, rng, r.Param("aspect"));
        return;
    }
    if (figure == "head") {
        // Its scene stands four speakers before it: the head rears up in the
        // gap between the inner two, its face where the row's face= puts it
        // (its box as wide as the skull, the open jaw noted below making it
        // 1.25 times as tall), its crest over the speakers' heads and its body
        // rising from below the lower edge behind them.
        const FaceAt at = FaceAtOf(r, {w * 0.5f - vh * 0.19f, vh * 0.263f, vh * 0.38f});
        const float hr = at.w / 2, H = hr / 0.2f, hx = at.x + hr, hy = y0 + at.y + hr, base = hy + H * 0.66f;
        const Palette pal = ElementPalette(crest);
        Burst(c, hx, hy, CrestHue(crest), 1, 23);
        Motes(c, rng, Hsl(CrestHue(crest), 0.8f, 0.7f), 60);
        SerpentBody(L, pal, hx, base + H * 0.08f, H * 0.15f, float(h));
        Figure(L, rng, pal, HEAD, crest, hx, base, H, face);
        Outline(L, c, Rgb{0.03f, 0.02f, 0.05f}, edge);
    } else if (figure == "spirit") {
        // The water spirit of the dragon: its head risen out of a glowing
        // flood, see-through. Its scene stands one speaker on the left and
        // two on the right before it: the head rears up in the gap between
        // them, clear of their faces (its face from x 0.3 to 0.47 of the
        // picture, y 0.19 to 0.47), its neck sinking behind them.
        const float hx = w * 0.38f, hy = y0 + vh * 0.3f, H = vh * 0.57f, base = hy + H * 0.66f;
        Burst(c, hx, hy, 195, 0.8f, 27);
        for (int i = 0; i < 7; ++i)  // rings on the water round the neck
            c.Ellipse(hx, base + H * 0.1f, w * (0.06f + 0.05f * i), vh * (0.015f + 0.01f * i), Hsl(190, 0.7f, 0.75f), 0.08f);
        Figure(L, rng, ElementPalette(CREST_WATER), HEAD, CREST_WATER, hx, base, H, face);
        Ghostly(L, Hsl(190, 0.7f, 0.8f), 0.35f, 0.85f);
        Outline(L, c, Hsl(200, 0.8f, 0.2f), edge);
        Motes(c, rng, Hsl(185, 0.8f, 0.75f), 90);
    } else if (figure == "dragon" || figure == "apparition") {
        bool ghost = figure == "apparition";
        if (y0 > 0)  // the hidden rows above: the same dark sky
            for (int y = 0; y < int(y0); ++y)
                for (int x = 0; x < w; ++x) c.Set(x, y, Hsl(265, 0.35f, 0.05f + 0.04f * y / y0), 1);
        // Its scene stands four speakers before it: it rises behind them,
        // its head in the gap between the inner two, its face (a square as
        // wide as a fifth of its height) where the row's face= puts it, its
        // horns and crown over the speakers' heads.
        const FaceAt at = FaceAtOf(r, {w * 0.5f - vh * 0.095f, vh * 0.125f, vh * 0.19f});
        const float H = at.w / 0.2f, hx = at.x + at.w / 2, hy = at.y + at.w / 2;
        Canvas ground(w, int(vh));
        Burst(ground, hx, hy + H * 0.06f, ghost ? 270 : 30, ghost ? 0.75f : 1, ghost ? 29 : 28);
        c.Over(ground, 0, int(y0));
        Figure(L, rng, DragonPalette(), WYRM, CREST_NONE, hx, y0 + hy + H * 0.8f, H, face);
        if (r.Num("heads", 1) == 5) DragonsOtherHeads(L, hx, y0 + hy + H * 0.8f, H, y0);
        if (ghost) Ghostly(L, Hsl(270, 0.35f, 0.82f), 0.55f, 0.8f);
        Outline(L, c, ghost ? Hsl(275, 0.6f, 0.25f) : Rgb{0.03f, 0.02f, 0.05f}, edge);
        Motes(c, rng, ghost ? Hsl(280, 0.6f, 0.8f) : Hsl(40, 0.9f, 0.65f), 70);
    } else if (figure == "guardian") {
        Burst(c, w * 0.5f, y0 + vh * 0.48f, 300, 0.85f, 30);
        DrawKaleidoscope(L, w * 0.5f, y0 + vh * 0.48f, vh * 0.44f, rng, Rgb{1, 1, 1}, 0);
        Outline(L, c, Rgb{0.05f, 0.02f, 0.08f}, edge);
        Motes(c, rng, Hsl(300, 0.6f, 0.8f), 80);
    } else if (figure == "sphere") {
        // The dark sphere floating beyond the trees at dusk, a sleeping
        // figure curled inside it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float t = (y + 0.5f) / h;
                Rgb sky = Mix(Hsl(250, 0.35f, 0.3f), Hsl(20, 0.5f, 0.45f), Smooth(0.2f, 0.75f, t));
                c.Set(x, y, Lighten(sky, (Fbm(x / 120.f, y / 60.f, 3, 4) - 0.5f) * 0.2f), 1);
            }
        float sx = w * 0.56f, sy = h * 0.42f, sr = h * 0.25f;
        for (int y = 0; y < h; ++y)  // a violet glow around it
            for (int x = 0; x < w; ++x) {
                float d = std::hypot(x - sx, y - sy) / sr;
                if (d > 1) c.Blend(x, y, Hsl(285, 0.7f, 0.55f), 0.55f * std::exp(-(d - 1) * 3));
            }
        Canvas s(w, h);
        Ball(s, sx, sy, sr, sr, Hsl(275, 0.35f, 0.12f));
        for (int i = 0; i < 5; ++i)  // swirling bands
            s.Ellipse(sx + sr * 0.1f * std::sin(i * 1.7f), sy + sr * (0.3f * std::cos(i * 2.1f)), sr * (0.85f - 0.1f * i),
                      sr * 0.12f, Hsl(285, 0.5f, 0.22f), 0.5f);
        // The figure inside: a head and curled body, faintly lit.
        s.Ellipse(sx - sr * 0.12f, sy - sr * 0.15f, sr * 0.16f, sr * 0.16f, Hsl(300, 0.4f, 0.45f), 0.6f);
        s.Ellipse(sx + sr * 0.08f, sy + sr * 0.15f, sr * 0.32f, sr * 0.22f, Hsl(300, 0.4f, 0.4f), 0.5f);
        s.Ellipse(sx - sr * 0.35f, sy - sr * 0.4f, sr * 0.18f, sr * 0.1f, kWhite, 0.35f);  // the sheen
        Outline(s, c, Hsl(290, 0.8f, 0.7f), std::max(2, w / 200));
        // The trees in front, dark against the sky.
        Rgb tree = Hsl(240, 0.3f, 0.06f);
        float x = -30;
        while (x < w + 30) {
            float tw = float(rng.Range(50, 110)), th = float(rng.Range(h * 0.35, h * 0.7));
            float top = h - th;
            c.FillPolygon({x - tw * 0.08f, float(h), x - tw * 0.05f, top + th * 0.3f, x + tw * 0.05f, top + th * 0.3f,
                           x + tw * 0.08f, float(h)},
                          tree, 1);
            for (int k = 0; k < 6; ++k)
                c.Ellipse(x + float(rng.Range(-tw * 0.5, tw * 0.5)), top + th * float(rng.Range(0.0, 0.4)),
                          tw * float(rng.Range(0.3, 0.55)), th * float(rng.Range(0.1, 0.18)), tree, 1);
            x += tw * float(rng.Range(0.8, 1.4));
            if (x > w * 0.38f && x < w * 0.75f) x += tw;  // a clearing where the sphere hangs
        }
    } else if (figure == "tree") {
        // The great tree over the town: a trunk wider than the houses, its
        // crown filling the sky, light falling through the leaves.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float t = (y + 0.5f) / h;
                Rgb sky = Mix(Hsl(205, 0.55f, 0.62f), Hsl(40, 0.6f, 0.75f), Smooth(0.3f, 0.9f, t));
                c.Set(x, y, sky, 1);
            }
        Rgb bark = Hsl(28, 0.35f, 0.26f), barkLit = Hsl(30, 0.35f, 0.38f);
        float cx = w * 0.5f, tw = w * 0.16f;
        // (the trunk runs on up into the crown, so no sky shows where they meet)
        c.FillPolygon({cx - tw * 2.2f, float(h), cx - tw * 0.8f, h * 0.7f, cx - tw * 0.5f, h * 0.22f, cx + tw * 0.5f,
                       h * 0.22f, cx + tw * 0.8f, h * 0.7f, cx + tw * 2.2f, float(h)},
                      bark, 1);
        for (int i = 0; i < 6; ++i) {  // ridges of the bark
            float u = -0.6f + 0.24f * i;
            c.Line(cx + tw * u * 0.8f, h * 0.32f, cx + tw * u * 1.6f, float(h), tw * 0.05f, i % 2 ? barkLit : Lighten(bark, -0.3f),
                   0.8f);
        }
        for (int side = -1; side <= 1; side += 2) {  // great boughs
            c.Line(cx + side * tw * 0.3f, h * 0.38f, cx + side * w * 0.4f, h * 0.18f, tw * 0.22f, bark, 1);
            c.Line(cx + side * tw * 0.2f, h * 0.3f, cx + side * w * 0.22f, h * 0.05f, tw * 0.16f, bark, 1);
        }
        for (int i = 0; i < 70; ++i) {  // the crown: clusters of leaves, darker below
            float a = float(rng.Range(0, 2 * kPi)), d = float(std::sqrt(rng.Unit()));
            float lx = cx + std::cos(a) * d * w * 0.62f, ly = h * 0.14f + std::sin(a) * d * h * 0.2f;
            float rr = float(rng.Range(40, 95));
            float shade = Clamp01((ly - h * 0.0f) / (h * 0.4f));
            c.Ellipse(lx, ly, rr, rr * 0.7f, Hsl(float(rng.Range(95, 130)), 0.45f, 0.42f - 0.18f * shade), 1);
            c.Ellipse(lx - rr * 0.25f, ly - rr * 0.25f, rr * 0.45f, rr * 0.3f, Hsl(90, 0.5f, 0.58f), 0.5f);
        }
        for (int i = 0; i < 5; ++i) {  // shafts of light through the leaves
            float x0 = w * (0.15f + 0.17f * i);
            c.FillPolygon({x0, h * 0.3f, x0 + 25, h * 0.3f, x0 + 90, float(h), x0 + 30, float(h)}, Hsl(50, 0.9f, 0.85f), 0.12f);
        }
        // Its roots spread over the ground and sink into a haze of light at
        // the foot. The scene slides the picture down from a third of its
        // height above the screen over a copy of itself, so the rows below
        // two thirds are one row repeated: the copy they uncover meets the
        // sliding picture's last row without a seam.
        const int foot = h - h / 3;
        for (int i = 0; i < 7; ++i) {
            float u = (i - 3) / 3.f;
            c.Line(cx + u * tw * 0.9f, h * 0.5f, cx + u * w * 0.5f, float(foot) + 10, tw * (0.22f - 0.05f * std::fabs(u)),
                   i % 2 ? bark : Lighten(bark, -0.2f), 1);
        }
        auto haze = [&](int x) {
            float d = std::fabs((x + 0.5f) / w - 0.5f) * 2;  // brightest under the trunk
            return Mix(Hsl(45, 0.7f, 0.86f), Hsl(38, 0.55f, 0.7f), Smooth(0.2f, 1.0f, d));
        };
        for (int y = int(h * 0.5f); y < foot; ++y)
            for (int x = 0; x < w; ++x) c.Blend(x, y, haze(x), Smooth(0.5f, float(foot) / h, (y + 0.5f) / h));
        for (int y = foot; y < h; ++y)
            for (int x = 0; x < w; ++x) c.Set(x, y, haze(x), 1);
    }
}

}  // namespace

void SceneRecipe(const AssetRow& r, Canvas& c) { DrawScene(r, c, nullptr); }

bool SceneFace(const AssetRow& r, EyeBox& face) {
    const std::string figure = r.Param("figure");
    if (r.style != "scene" || (figure != "head" && figure != "spirit" && figure != "dragon" && figure != "apparition"))
        return false;
    Canvas c(r.width, r.height);
    DrawScene(r, c, &face);
    return true;
}

void FaceRecipe(const AssetRow& r, Canvas& c) {
    const std::string figure = r.Param("figure");
    const float w = float(c.W()), h = float(c.H());
    Rng rng(uint64_t(HashText(r.path)) | 1u);
    Canvas L(c.W(), c.H());
    if (figure == "head" || figure == "spirit" || figure == "dragon") {
        // The head close up, filling the plate: one of the serpent's heads
        // with its crest, the water spirit, or the dragon.
        bool spirit = figure == "spirit";
        int crest = spirit ? int(CREST_WATER) : figure == "head" ? CrestOf(r.Param("crest")) : int(CREST_NONE);
        Ctx k{L, rng, figure == "dragon" ? DragonPalette() : ElementPalette(crest), w / 2, h, h, 4, true, 0u, crest};
        SerpentHead(k, w * 0.5f, h * 0.52f, h * 0.27f, !spirit);
        if (spirit) Ghostly(L, Hsl(190, 0.7f, 0.8f), 0.2f, 0.92f);
    } else if (figure == "guardian") {
        DrawKaleidoscope(L, w * 0.5f, h * 0.5f, h * 0.46f, rng, Rgb{1, 1, 1}, 0);
    } else if (figure == "sword") {
        DrawSword(L, w * 0.5f, h * 0.06f, h * 0.9f);
    }
    Outline(L, c, Rgb{0.03f, 0.02f, 0.05f}, 1);
}

}  // namespace contentgen
