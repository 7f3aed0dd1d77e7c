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
void Figure(Canvas& L, Rng& rng, Palette pal, Plan plan, int crest, float cx, float base, float H) {
    Ctx k{L, rng, pal, cx, base, H, 4, true, 0u, crest};
    DrawCreature(k, plan);
}

}  // namespace

void SceneRecipe(const AssetRow& r, Canvas& c) {
    const std::string figure = r.Param("figure");
    const int crest = CrestOf(r.Param("crest"));
    const int w = c.W(), h = c.H();
    Rng rng(uint64_t(HashText(r.path)) | 1u);
    // A tall picture shows its lower 600 rows (the rows above stay hidden).
    const float y0 = float(std::max(0, h - 600)), vh = float(h) - y0;
    const int edge = std::max(2, w / 220);
    Canvas L(w, h);
    if (figure == "head") {
        Burst(c, w * 0.5f, y0 + vh * 0.42f, CrestHue(crest), 1, 23);
        Motes(c, rng, Hsl(CrestHue(crest), 0.8f, 0.7f), 60);
        Figure(L, rng, ElementPalette(crest), HEAD, crest, w * 0.5f, y0 + vh * 1.08f, vh * 0.95f);
        Outline(L, c, Rgb{0.03f, 0.02f, 0.05f}, edge);
    } else if (figure == "spirit") {
        // The water spirit of the dragon: its head risen out of a glowing
        // flood, see-through.
        Burst(c, w * 0.5f, y0 + vh * 0.4f, 195, 0.8f, 27);
        for (int i = 0; i < 7; ++i)  // rings on the water
            c.Ellipse(w * 0.5f, y0 + vh * 0.92f, w * (0.1f + 0.07f * i), vh * (0.02f + 0.012f * i), Hsl(190, 0.7f, 0.75f),
                      0.08f);
        Figure(L, rng, ElementPalette(CREST_WATER), HEAD, CREST_WATER, w * 0.5f, y0 + vh * 1.08f, vh * 0.95f);
        Ghostly(L, Hsl(190, 0.7f, 0.8f), 0.35f, 0.85f);
        Outline(L, c, Hsl(200, 0.8f, 0.2f), edge);
        Motes(c, rng, Hsl(185, 0.8f, 0.75f), 90);
    } else if (figure == "dragon" || figure == "apparition") {
        bool ghost = figure == "apparition";
        if (y0 > 0)  // the hidden rows above: the same dark sky
            for (int y = 0; y < int(y0); ++y)
                for (int x = 0; x < w; ++x) c.Set(x, y, Hsl(265, 0.35f, 0.05f + 0.04f * y / y0), 1);
        Canvas ground(w, int(vh));
        Burst(ground, w * 0.5f, vh * 0.35f, ghost ? 270 : 30, ghost ? 0.75f : 1, ghost ? 29 : 28);
        c.Over(ground, 0, int(y0));
        Figure(L, rng, DragonPalette(), WYRM, CREST_NONE, w * 0.5f, y0 + vh * 0.98f, vh * 0.95f);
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
        c.FillPolygon({cx - tw * 2.2f, float(h), cx - tw * 0.8f, h * 0.7f, cx - tw * 0.55f, h * 0.3f, cx + tw * 0.55f,
                       h * 0.3f, cx + tw * 0.8f, h * 0.7f, cx + tw * 2.2f, float(h)},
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
        // Its roots spread over the ground, into a haze of light at the foot
        // (the scene lays the picture over itself as it slides down).
        for (int i = 0; i < 7; ++i) {
            float u = (i - 3) / 3.f;
            c.Line(cx + u * tw * 0.9f, h * 0.78f, cx + u * w * 0.5f, float(h) + 10, tw * (0.22f - 0.05f * std::fabs(u)),
                   i % 2 ? bark : Lighten(bark, -0.2f), 1);
        }
        for (int y = int(h * 0.8f); y < h; ++y)
            for (int x = 0; x < w; ++x) c.Blend(x, y, Hsl(45, 0.6f, 0.8f), 0.5f * Smooth(0.8f, 1.0f, (y + 0.5f) / h));
    }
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
