// Enemy creature pictures: the looks table of the enemy classes, the palette
// an enemy's element and level give, and the shaded primitives the body
// plans (creature_plans.cpp) draw with.
#include "creatures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "creature_stand.h"
#include "figures.h"

namespace contentgen {

namespace creatures {
namespace {

// What the enemy classes say of one enemy (the looks table's row).
struct EnemyLook {
    int level = 1;
    bool boss = false;
    unsigned races = 0;
    int affinity[9] = {100, 100, 100, 100, 100, 100, 100, 100, 100};
};
// Filled once before the generator's threads start; read-only afterwards.
std::map<int, EnemyLook>& Looks() {
    static std::map<int, EnemyLook> looks;
    return looks;
}

// The body plan of a race set: the most telling race decides; being of
// stone or metal (inorganic) only shapes a plan of its own when no other
// race tells more.
Plan PlanOf(unsigned races) {
    auto has = [&](int bit) { return (races >> bit) & 1u; };
    if (has(DRAGON)) return WYRM;
    if (has(INSECT)) return BUG;
    if (has(AQUATIC)) return SQUID;
    if (has(FLYER)) return BIRD;
    if (has(BEAST)) return BEAST_PLAN;
    if (has(TREE)) return TREANT;
    if (has(GHOST)) return WRAITH;
    if (has(ONI)) return BRUTE;
    if (has(HUMAN)) return FIGHTER;
    if (has(DIVINE)) return ANGEL;
    if (has(INORGANIC)) return GOLEM;
    return SLIME;
}

// The element an enemy is of: its most resisted one (physical and void only
// when nothing else stands out); -1 when it resists nothing.
int ElementOf(const EnemyLook& e, int* second) {
    int order[9] = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    int best = -1, next = -1;
    for (int k : order) {
        if (e.affinity[k] <= 100) continue;
        if (best < 0 || e.affinity[k] > e.affinity[best]) next = best, best = k;
        else if (next < 0 || e.affinity[k] > e.affinity[next]) next = k;
    }
    if (second) *second = next;
    return best;
}

const float kElementHue[9] = {10, 200, 150, 100, 275, 48, 290, 30, 230};

void Aura(Canvas& c, Rgb col, float strength) {
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float rays = 0.6f + 0.4f * std::pow(std::fabs(std::cos(a * 6)), 6.0f);
            float i = strength * std::exp(-d * d * 2.2f) * rays * (1 - Smooth(0.75f, 1.0f, d));
            c.Blend(x, y, col, Clamp01(i));
        }
}

// Hue (degrees), saturation and lightness of a colour.
void HslOf(Rgb c, float& hue, float& sat, float& light) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    light = (hi + lo) / 2;
    sat = d <= 1e-5f ? 0 : d / (1 - std::fabs(2 * light - 1) + 1e-6f);
    if (d <= 1e-5f) hue = 0;
    else if (hi == c.r) hue = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
    else if (hi == c.g) hue = 60 * ((c.b - c.r) / d + 2);
    else hue = 60 * ((c.r - c.g) / d + 4);
}

// The shadows of one person met in the heavens (・天) and in the abyss (・淵),
// told apart from each other and from the person's own shadow by their
// place's marks, each still that person's dark copy, its hair's shape and
// colour kept: the heavens' a dark copy warmed toward bronze, lit along its
// upper edges by a gold light from above, its eyes burning pale gold under
// a ring of light; the abyss's a deep sea-blue one with drowned cyan eyes,
// dark water rising over its foot. The person's own stays violet. The
// head stands over column headX.
void ShadowOfItsPlace(Canvas& c, uint64_t marks, float headX) {
    const bool heaven = (marks >> MARK_HEAVEN) & 1u, abyss = (marks >> MARK_ABYSS) & 1u;
    if (!heaven && !abyss) return;
    const Rgb lowTone = heaven ? Rgb{0.2f, 0.15f, 0.08f} : Rgb{0.04f, 0.16f, 0.3f};
    const Rgb highTone = heaven ? Rgb{0.62f, 0.52f, 0.3f} : Rgb{0.2f, 0.55f, 0.65f};
    const Canvas drawn = c;
    const auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < c.W() && y < c.H() && drawn.At(x, y)[3] > 0.5f; };
    // The burning eyes: small round spots of bright magenta in the head,
    // above the collar (their rings too), told from magenta or rose hair by
    // their size.
    const int W = c.W(), H = c.H();
    std::vector<char> spot(size_t(W) * H, 0);
    for (int y = 0; y < H * 0.62f; ++y)
        for (int x = 0; x < W; ++x) {
            const float* q = drawn.At(x, y);
            float hue, sat, light;
            HslOf(Rgb{q[0], q[1], q[2]}, hue, sat, light);
            spot[size_t(y) * W + x] = q[3] > 0.5f && hue >= 280 && hue <= 345 && sat > 0.38f && std::max({q[0], q[1], q[2]}) > 0.5f;
        }
    std::vector<char> eye(spot.size(), 0);
    for (const Piece& p : PiecesOf(spot, W, H))
        if (p.x1 - p.x0 < W / 14 && p.y1 - p.y0 < W / 14)
            for (int i : p.cells) eye[size_t(i)] = 1;
    // How far down from the silhouette's upper edge the light from above reaches.
    const int reach = std::max(2, H / 120);
    int top = H;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float* q = c.At(x, y);
            if (q[3] <= 0) continue;
            if (q[3] > 0.5f) top = std::min(top, y);
            const float v = std::max({q[0], q[1], q[2]});
            const bool glow = eye[size_t(y) * W + x] != 0;  // the eyes become the place's light
            // The person's colours kept under the place's tone.
            const Rgb toned = Mix(Rgb{q[0], q[1], q[2]}, Mix(lowTone, highTone, Clamp01(v * 1.6f)), heaven ? 0.15f : 0.2f);
            Rgb out = glow ? (heaven ? Rgb{1, 0.93f, 0.7f} : Rgb{0.3f, 1.0f, 0.95f}) * std::min(1.f, v * 1.25f)
                           : Lighten(toned, heaven ? 0 : 0.04f);
            if (heaven && !glow) {
                int lit = 0;
                while (lit < reach && opaque(x, y - lit - 1)) ++lit;
                if (lit < reach) out = Mix(out, kGold, 0.6f * (1 - float(lit) / reach));
            }
            q[0] = out.r, q[1] = out.g, q[2] = out.b;
        }
    if (top >= c.H()) return;
    if (heaven) {  // a ring of light over the head
        const float cx = headX, cy = top + c.H() * 0.04f, rx = c.W() * 0.16f, ry = c.H() * 0.035f;
        for (int i = 0; i < 64; ++i) {
            const float a0 = i * 2 * kPi / 64, a1 = (i + 1) * 2 * kPi / 64;
            c.Line(cx + std::cos(a0) * rx, cy + std::sin(a0) * ry, cx + std::cos(a1) * rx, cy + std::sin(a1) * ry,
                   std::max(2.0f, c.H() * 0.014f), kGold, 1);
        }
    } else {  // dark water rising over the figure's foot
        for (int y = 0; y < c.H(); ++y) {
            const float t = Clamp01((y - c.H() * 0.82f) / (c.H() * 0.18f));
            if (t <= 0) continue;
            for (int x = 0; x < c.W(); ++x) {
                float* q = c.At(x, y);
                if (q[3] <= 0) continue;
                const float wave = 0.5f + 0.5f * std::sin(x * 0.18f + y * 0.05f);
                const Rgb g = Mix(Rgb{q[0], q[1], q[2]}, Rgb{0.05f, 0.3f, 0.45f}, Clamp01(t * (0.6f + 0.4f * wave)));
                q[0] = g.r, q[1] = g.g, q[2] = g.b;
            }
        }
    }
}

// What colour a figure reads as: the hue, saturation and lightness of the
// mean of its opaque pixels, in how many of the six sixths of the hue
// circle a tenth or more of its coloured pixels lie, and how coloured its
// pixels are one by one (the mean of their chroma, but of the glow), which
// the mean of many hues hides.
struct FigureColour {
    float hue = 0, sat = 0, light = 0, chroma = 0;
    int hues = 0;
    float fire = 0;  // the share of its ink (of a quarter's cover or more) in fire's hues
};
FigureColour ColourOfFigure(const Canvas& c) {
    double sum[3] = {0, 0, 0}, chroma = 0;
    int n = 0, coloured = 0, unlit = 0, sixth[6] = {0, 0, 0, 0, 0, 0}, ink = 0, fire = 0;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float* q = c.At(x, y);
            if (q[3] * 255 >= 64.5f) {  // the ink, its colour unpremultiplied: red to orange, strong
                float h, sa, l;
                HslOf(Rgb{q[0], q[1], q[2]}, h, sa, l);
                ++ink, fire += (h >= 347 || h <= 40) && sa >= 0.5f && l >= 0.23f && l <= 0.75f;
            }
            if (q[3] * 255 < 199.5f) continue;  // (of 200 or more in the picture's eight bits)
            for (int i = 0; i < 3; ++i) sum[i] += q[i];
            ++n;
            float h, sa, l;
            HslOf(Rgb{q[0], q[1], q[2]}, h, sa, l);
            if (sa > 0.25f && l > 0.15f && l < 0.9f) ++coloured, ++sixth[int(h / 60) % 6];
            if (sa <= 0.6f || l <= 0.55f) chroma += std::max({q[0], q[1], q[2]}) - std::min({q[0], q[1], q[2]}), ++unlit;
        }
    FigureColour f;
    f.fire = ink > 0 ? float(fire) / ink : 0;
    if (n == 0) return f;
    f.chroma = unlit > 0 ? float(chroma / unlit) : 0;
    HslOf(Rgb{float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)}, f.hue, f.sat, f.light);
    for (int count : sixth) f.hues += coloured > 0 && count * 10 >= coloured;
    return f;
}

// Whether a figure reads as the colour its name gives (with a little room
// to spare).
bool ReadsAs(const FigureColour& f, int colour) {
    switch (colour) {
    case COLOUR_DARK: return f.light <= 0.295f && f.sat <= 0.07f && f.chroma <= 0.05f;
    case COLOUR_CRIMSON: return (f.hue >= 332 || f.hue <= 19) && f.sat >= 0.32f && f.light <= 0.53f;
    case COLOUR_ICE: return f.hue >= 183 && f.hue <= 222 && f.sat >= 0.14f && f.light >= 0.47f;
    case COLOUR_RAINBOW: return f.hues >= 5;
    case COLOUR_GOLD: return f.hue >= 37 && f.hue <= 58 && f.sat >= 0.37f;
    case COLOUR_WHITE: return f.light >= 0.57f && f.sat <= 0.23f && f.chroma <= 0.12f;  // pale pixel by pixel too
    case COLOUR_RED: return (f.hue >= 348 || f.hue <= 12) && f.sat >= 0.43f && f.light >= 0.27f && f.light <= 0.58f;
    case COLOUR_PURPLE: return f.hue >= 265 && f.hue <= 315 && f.sat >= 0.33f && f.light >= 0.22f && f.light <= 0.62f;
    case COLOUR_COPPER: return f.hue >= 13 && f.hue <= 32 && f.sat >= 0.38f && f.light >= 0.37f && f.light <= 0.62f;
    case COLOUR_RUST: return f.hue >= 8 && f.hue <= 27 && f.sat >= 0.33f && f.light >= 0.2f && f.light <= 0.38f;
    case COLOUR_STONE: return f.sat <= 0.05f && f.light >= 0.32f && f.light <= 0.68f;
    case COLOUR_IRON: return f.sat <= 0.05f && f.light >= 0.22f && f.light <= 0.53f;
    case COLOUR_COLOURLESS: return f.sat <= 0.03f && f.light >= 0.37f;
    case COLOUR_CRYSTAL: return f.hue >= 190 && f.hue <= 250 && f.sat >= 0.22f && f.light >= 0.55f && f.hues >= 2;
    case COLOUR_STEEL: return f.hue >= 198 && f.hue <= 228 && f.sat >= 0.11f && f.sat <= 0.28f && f.light >= 0.32f && f.light <= 0.6f;
    case COLOUR_AMBER: return f.hue >= 27 && f.hue <= 43 && f.sat >= 0.52f && f.light >= 0.32f && f.light <= 0.58f;
    case COLOUR_BLUE: return f.hue >= 207 && f.hue <= 243 && f.sat >= 0.37f && f.light >= 0.22f && f.light <= 0.58f;
    case COLOUR_GREEN: return f.hue >= 92 && f.hue <= 158 && f.sat >= 0.3f && f.light >= 0.22f && f.light <= 0.62f;
    case COLOUR_BLUE_BLACK: return f.hue >= 208 && f.hue <= 240 && f.sat >= 0.32f && f.light <= 0.27f;
    // (pixel by pixel: a flame's hues spread from red to orange)
    case COLOUR_FIRE: return (f.hue >= 350 || f.hue <= 36) && f.sat >= 0.5f && f.fire >= 0.4f;
    default: return true;
    }
}

// The colour a pixel of light l takes in a figure of the named colour at
// (u, v) of its frame (0..1 across and down): its shading kept, its hue the
// name's (a rainbow's bands slanting down across it). A dark one's l is its
// light about the figure's mean, at 0.5: its shading keeps most of its
// range about a dark mean.
Rgb NamedTone(int colour, float l, float u, float v) {
    switch (colour) {
    case COLOUR_DARK: return Hsl(250, 0.04f, std::clamp(0.17f + 0.85f * (l - 0.5f), 0.03f, 0.6f));
    case COLOUR_CRIMSON: return Hsl(352, 0.72f, 0.12f + 0.55f * l);
    case COLOUR_ICE: return Hsl(200, 0.55f, 0.5f + 0.47f * l);
    case COLOUR_RAINBOW: return Hsl(std::fmod(540 * (v * 0.7f + u * 0.5f), 360.0f), 0.78f, 0.28f + 0.5f * l);
    case COLOUR_GOLD: return Hsl(45, 0.78f, 0.2f + 0.6f * l);
    case COLOUR_RED: return Hsl(2, 0.8f, 0.16f + 0.55f * l);
    case COLOUR_PURPLE: return Hsl(282, 0.55f, 0.14f + 0.55f * l);
    case COLOUR_COPPER: return Hsl(22, 0.62f, 0.2f + 0.6f * l);
    case COLOUR_RUST: return Hsl(16, 0.62f, 0.08f + 0.45f * l);
    case COLOUR_STONE: return Hsl(35, 0.06f, 0.05f + 0.95f * l);
    case COLOUR_IRON: return Hsl(215, 0.06f, 0.08f + 0.85f * l);
    case COLOUR_COLOURLESS: return Hsl(0, 0, 0.2f + 0.75f * l);
    case COLOUR_STEEL: return Hsl(212, 0.2f, 0.12f + 0.8f * l);
    case COLOUR_AMBER: return Hsl(35, 0.82f, 0.14f + 0.6f * l);
    case COLOUR_BLUE: return Hsl(225, 0.72f, 0.12f + 0.55f * l);
    case COLOUR_GREEN: return Hsl(125, 0.55f, 0.12f + 0.55f * l);
    case COLOUR_BLUE_BLACK: return Hsl(224, 0.6f, 0.05f + 0.4f * l);
    case COLOUR_FIRE: return Hsl(4 + 28 * (1 - v), 0.86f, 0.2f + 0.52f * l);  // red below, orange at the top
    case COLOUR_CRYSTAL:  // facets slanting across it, from cyan to lilac
        return Hsl(220 + 45 * std::sin((u * 1.4f + v * 0.9f) * 2 * kPi), 0.5f, 0.45f + 0.52f * l);
    default: return Hsl(215, 0.1f, 0.55f + 0.42f * l);  // white
    }
}

// A dark figure's rim light: a cool pale light along the inside of its
// silhouette, brightest on the edge and where the edge faces left (the
// lamp's side), fading over a band of width pixels inward, so that its
// outline reads on a black backdrop. Gives how far each pixel of the layer
// goes toward the light; only the pixels that take the name's colour
// (takes >= 0) are lit, the glow and the gold keeping theirs.
std::vector<float> RimLight(const Canvas& layer, const std::vector<float>& takes, int width) {
    std::vector<float> share(takes.size(), 0);
    const auto outside = [&](int x, int y) {
        return x < 0 || y < 0 || x >= layer.W() || y >= layer.H() || layer.At(x, y)[3] < 0.5f;
    };
    for (int y = 0; y < layer.H(); ++y)
        for (int x = 0; x < layer.W(); ++x) {
            if (layer.At(x, y)[3] <= 0.02f || takes[size_t(y) * layer.W() + x] < 0) continue;
            // The nearest pixel outside: how far, and how far to the left.
            float d2 = outside(x, y) ? 0 : 1e9f, nx = 0;
            for (int dy = -width; dy <= width && d2 > 0; ++dy)
                for (int dx = -width; dx <= width; ++dx)
                    if (float e = float(dx * dx + dy * dy); e < d2 && outside(x + dx, y + dy)) d2 = e, nx = float(dx);
            const float d = std::sqrt(d2);
            if (d >= width + 1) continue;
            const float facing = d > 0 ? std::max(0.f, -nx / d) : 1;
            const float fade = Clamp01(1 - (d - 1) / width);
            share[size_t(y) * layer.W() + x] = fade * fade * (0.6f + 0.4f * facing);
        }
    return share;
}

// Gives the figure on the layer the colour its name says, whatever its plan
// drew it in: each pixel (but the bright glow of its eyes and gems, and the
// gold of a crown or a halo) is drawn toward the colour's tone of its own
// lightness, just far enough that the whole figure reads as that colour; a
// figure already of it is left as it is. A colourless one is grey all
// through, its glow and gold too. A dark one keeps the range of its
// shading about a dark mean, its highlights some steps above its shadows,
// and is rim-lit along its silhouette (already dark or not).
void TakeNamedColour(Canvas& layer, int colour, const Canvas& under, Rgb rim, int rimWidth) {
    if (colour == COLOUR_NONE) return;
    const bool dark = colour == COLOUR_DARK, colourless = colour == COLOUR_COLOURLESS;
    // A grey keeps the light and dark the eye sees (the pixel's luma),
    // having no hue to carry them.
    const bool grey = dark || colourless || colour == COLOUR_STONE || colour == COLOUR_IRON || colour == COLOUR_STEEL;
    // Read as the picture shows it: with the dark rim drawn about it, over
    // what lies under it (a boss's aura).
    auto reads = [&] {
        Canvas outlined = under;
        Outline(layer, outlined, rim, rimWidth);
        return ReadsAs(ColourOfFigure(outlined), colour);
    };
    const Canvas drawn = layer;
    int left = layer.W(), right = -1, top = layer.H(), bottom = -1;
    for (int y = 0; y < layer.H(); ++y)
        for (int x = 0; x < layer.W(); ++x)
            if (layer.At(x, y)[3] > 0.02f)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    // Which pixels take the colour (not a glow, nor gold, but in a
    // colourless figure), and their light (-1: not taking it).
    std::vector<float> light(size_t(layer.W()) * layer.H(), -1);
    double lightSum = 0, weight = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float* q = drawn.At(x, y);
            if (q[3] <= 0) continue;
            float h, sa, l;
            HslOf(Rgb{q[0], q[1], q[2]}, h, sa, l);
            if (!colourless && sa > 0.6f && l > 0.55f) continue;  // a glow keeps its own colour,
            const float hi = std::max({q[0], q[1], q[2]}), pure = hi > 0 ? (hi - std::min({q[0], q[1], q[2]})) / hi : 0;
            if (!colourless && colour != COLOUR_GOLD && h >= 37 && h <= 47 && pure >= 0.4f && pure <= 0.55f)
                continue;  // gold its gold
            if (grey) l = 0.3f * q[0] + 0.59f * q[1] + 0.11f * q[2];
            light[size_t(y) * layer.W() + x] = l;
            lightSum += l * q[3], weight += q[3];
        }
    const int band = std::max(2, (layer.W() + 35) / 70);
    const std::vector<float> rimShare = dark ? RimLight(drawn, light, band) : std::vector<float>{};
    const auto lightRim = [&] {
        const Rgb pale = Hsl(215, 0.16f, 0.66f);
        for (size_t i = 0; i < rimShare.size(); ++i)
            if (rimShare[i] > 0) {
                float* o = layer.At(int(i % layer.W()), int(i / layer.W()));
                const Rgb g = Mix(Rgb{o[0], o[1], o[2]}, pale, rimShare[i]);
                o[0] = g.r, o[1] = g.g, o[2] = g.b;
            }
    };
    lightRim();
    if (reads()) return;
    // A dark figure's shading is kept about its mean, which goes dark.
    const float mean = weight > 0 ? float(lightSum / weight) : 0.5f;
    for (int step = colourless ? 10 : 2; step <= 10; ++step) {
        const float t = step / 10.f;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                float l = light[size_t(y) * layer.W() + x];
                if (l < 0) continue;
                if (dark) l = 0.5f + l - mean;
                const float* q = drawn.At(x, y);
                const Rgb tone = NamedTone(colour, l, float(x - left) / std::max(1, right - left),
                                           float(y - top) / std::max(1, bottom - top));
                const Rgb g = Mix(Rgb{q[0], q[1], q[2]}, tone, t);
                float* o = layer.At(x, y);
                o[0] = g.r, o[1] = g.g, o[2] = g.b;
            }
        lightRim();
        if (reads()) return;
    }
}

// Washes the figure on the layer share of the way toward the hue, each
// pixel keeping its lightness, but the bright glow of its eyes and gems and
// what keeps its own tone (kept: a face, a skull).
void WashFigure(Canvas& layer, const Canvas& kept, float hue, float share) {
    for (int y = 0; y < layer.H(); ++y)
        for (int x = 0; x < layer.W(); ++x) {
            float* q = layer.At(x, y);
            if (q[3] <= 0) continue;
            float h, sa, l;
            HslOf(Rgb{q[0], q[1], q[2]}, h, sa, l);
            if (sa > 0.6f && l > 0.55f) continue;
            const Rgb g = Mix(Rgb{q[0], q[1], q[2]}, Hsl(hue, std::max(sa, 0.6f), l), share * (1 - kept.At(x, y)[3]));
            q[0] = g.r, q[1] = g.g, q[2] = g.b;
        }
}

}  // namespace

float BuildOfTrait(uint32_t trait) {
    static const float kBuild[3] = {1.0f, 0.82f, 0.67f};
    return kBuild[trait % 3];
}

float TurnOfTrait(uint32_t trait) { return (trait >> 2) & 1u ? -1.f : 1.f; }

int EnemyMargin(int w, int h) { return std::max(3, std::min(w, h) / 40) + std::max(1, w / 110); }

// Copies the figure drawn on sheet, standing at (sx, sy), into out standing
// at (ox, oy), shrunk (with a box filter) just enough that everything of it
// stays margin pixels inside out's top edge and, with sides, its side edges.
void FitFigure(const Canvas& sheet, float sx, float sy, Canvas& out, float ox, float oy, int margin, bool sides, float xs,
               const Canvas* keep, Canvas* kept, float* scale) {
    int left = sheet.W(), right = -1, top = sheet.H();
    for (int y = 0; y < sheet.H(); ++y)
        for (int x = 0; x < sheet.W(); ++x)
            if (sheet.At(x, y)[3] > 0.02f) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
    if (right < 0) return;
    float s = 1;
    const float up = sy - top, half = std::max(sx - left, right + 1 - sx);
    if (up > 0) s = std::min(s, (oy - margin) / up);
    if (half > 0 && sides) s = std::min(s, (out.W() / 2.f - margin) / (half * std::fabs(xs)));
    if (scale) *scale = s;
    const int n = s * std::fabs(xs) < 0.999f ? 3 : 1;  // samples per pixel and axis
    for (int y = 0; y < out.H(); ++y)
        for (int x = 0; x < out.W(); ++x) {
            float acc[4] = {0, 0, 0, 0}, own = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const float fx = sx + (x + (i + 0.5f) / n - ox) / (s * xs), fy = sy + (y + (j + 0.5f) / n - oy) / s;
                    const int px = int(std::floor(fx)), py = int(std::floor(fy));
                    if (px < 0 || py < 0 || px >= sheet.W() || py >= sheet.H()) continue;
                    const float* q = sheet.At(px, py);
                    for (int c = 0; c < 3; ++c) acc[c] += q[c] * q[3];
                    acc[3] += q[3];
                    if (keep) own += keep->At(px, py)[3] * q[3];
                }
            if (acc[3] <= 0) continue;
            float* o = out.At(x, y);
            for (int c = 0; c < 3; ++c) o[c] = acc[c] / acc[3];
            o[3] = acc[3] / float(n * n);
            if (keep && kept) kept->At(x, y)[3] = own / acc[3];
        }
}

// Dark rim around everything drawn on the layer, so the creature reads on
// any backdrop.
void Outline(const Canvas& L, Canvas& out, Rgb edge, int rad) {
    int w = L.W(), h = L.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int dy = -rad; dy <= rad && m < 1; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -rad; dx <= rad; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w || dx * dx + dy * dy > rad * rad + 1) continue;
                    m = std::max(m, L.At(xx, yy)[3]);
                }
            }
            if (m > 0) out.Blend(x, y, edge, m * 0.9f);
        }
    out.Over(L);
}

// Sphere-shaded ellipse, lit from the upper left.
void Ball(Canvas& L, float cx, float cy, float rx, float ry, Rgb col, float a) {
    if (rx <= 0.3f || ry <= 0.3f) return;
    int x0 = std::max(0, int(cx - rx - 2)), x1 = std::min(L.W() - 1, int(cx + rx + 2));
    int y0 = std::max(0, int(cy - ry - 2)), y1 = std::min(L.H() - 1, int(cy + ry + 2));
    float k = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d2 = dx * dx + dy * dy;
            if (d2 > 1.3f) continue;
            float d = std::sqrt(d2);
            float cov = Clamp01((1 - d) * k + 0.5f);
            if (cov <= 0) continue;
            float nz = std::sqrt(std::max(0.0f, 1 - d2));
            float dot = std::max(0.0f, -0.45f * dx - 0.55f * dy + 0.70f * nz);
            float lit = 0.42f + 0.7f * dot;
            float shine = std::pow(dot, 24.0f) * 0.35f;
            L.Blend(x, y, Mix(col * lit, Rgb{1, 1, 1}, shine), a * cov);
        }
}

// Tapered, cylinder-shaded limb from (x0, y0) radius r0 to (x1, y1) radius r1.
void Limb(Canvas& L, float x0, float y0, float x1, float y1, float r0, float r1, Rgb col, float a) {
    float rmax = std::max(r0, r1);
    int bx0 = std::max(0, int(std::min(x0, x1) - rmax - 2)), bx1 = std::min(L.W() - 1, int(std::max(x0, x1) + rmax + 2));
    int by0 = std::max(0, int(std::min(y0, y1) - rmax - 2)), by1 = std::min(L.H() - 1, int(std::max(y0, y1) + rmax + 2));
    float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-4f, dx * dx + dy * dy), len = std::sqrt(len2);
    float nx = -dy / len, ny = dx / len;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            float t = Clamp01((px * dx + py * dy) / len2);
            float r = r0 + (r1 - r0) * t;
            float qx = px - dx * t, qy = py - dy * t;
            float dist = std::sqrt(qx * qx + qy * qy);
            float cov = Clamp01(r - dist + 0.5f);
            if (cov <= 0) continue;
            float across = (qx * nx + qy * ny) / std::max(0.5f, r);
            float nz = std::sqrt(std::max(0.0f, 1 - across * across));
            float lx = nx * across, ly = ny * across;
            float dot = std::max(0.0f, -0.45f * lx - 0.55f * ly + 0.7f * nz);
            L.Blend(x, y, col * (0.42f + 0.7f * dot), a * cov);
        }
}

void Chain(Canvas& L, const std::vector<float>& p, Rgb col) {
    for (size_t i = 3; i + 2 < p.size(); i += 3) Limb(L, p[i - 3], p[i - 2], p[i], p[i + 1], p[i - 1], p[i + 2], col);
}

// Flat polygon with a vertical light-to-dark gradient.
void Shape(Canvas& L, const std::vector<float>& p, Rgb col, float a) {
    float miny = 1e9f, maxy = -1e9f;
    for (size_t i = 1; i < p.size(); i += 2) miny = std::min(miny, p[i]), maxy = std::max(maxy, p[i]);
    Canvas tmp(L.W(), L.H());
    tmp.FillPolygon(p, col, a);
    for (int y = std::max(0, int(miny)); y < std::min(L.H(), int(maxy) + 2); ++y) {
        float t = Clamp01((y - miny) / std::max(1.0f, maxy - miny));
        for (int x = 0; x < L.W(); ++x) {
            float* q = tmp.At(x, y);
            if (q[3] <= 0) continue;
            Rgb c = Rgb{q[0], q[1], q[2]} * (1.1f - 0.45f * t);
            L.Blend(x, y, c, q[3]);
        }
    }
}

Rgb Ctx::stone() const {
    float hue, sat, light;
    HslOf(pal.body, hue, sat, light);
    return Hsl(hue + 180, 0.7f, 0.5f);
}

namespace {
thread_local EyesNoted* gEyesNoted = nullptr;
thread_local const Canvas* gNotedLayer = nullptr;
}  // namespace

EyesNoted::EyesNoted(const Canvas& canvas) : on(canvas), was(gEyesNoted) { gEyesNoted = this; }
EyesNoted::~EyesNoted() { gEyesNoted = was; }

LayerNoted::LayerNoted(const Canvas& layer) : was(gNotedLayer) { gNotedLayer = &layer; }
LayerNoted::~LayerNoted() { gNotedLayer = was; }

void NoteFeature(const Canvas& L, float cx, float cy, float rx, float ry) {
    if (gEyesNoted != nullptr && (&gEyesNoted->on == &L || (gNotedLayer == &L && L.W() == gEyesNoted->on.W() && L.H() == gEyesNoted->on.H())))
        gEyesNoted->boxes.push_back({cx - rx, cy - ry, cx + rx, cy + ry});
}

void Eyes(Canvas& L, float cx, float cy, float gap, float r, int count, Rgb glow, int style) {
    std::vector<float> xs;
    if (count == 1) xs = {cx};
    else if (count == 3) xs = {cx - gap, cx, cx + gap};
    else xs = {cx - gap / 2, cx + gap / 2};
    for (size_t i = 0; i < xs.size(); ++i) {
        float y = count == 3 && i == 1 ? cy - r * 1.4f : cy;
        float side = xs[i] < cx ? -1.f : 1.f;
        NoteFeature(L, xs[i], y, r * 1.3f, r * 1.15f);
        if (style == 2) {  // angry slanted glow
            L.FillPolygon({xs[i] - r * 1.3f, y - r * 0.5f * -side, xs[i] + r * 1.3f, y - r * 0.5f * side,
                           xs[i] + r * 1.0f, y + r * 0.6f, xs[i] - r * 1.0f, y + r * 0.6f},
                          Rgb{0.05f, 0.02f, 0.04f}, 1);
            L.Ellipse(xs[i], y + r * 0.1f, r * 0.8f, r * 0.35f, glow, 1);
            continue;
        }
        L.Ellipse(xs[i], y, r * 1.15f, r * 1.15f, Rgb{0.05f, 0.02f, 0.04f}, 1);
        L.Ellipse(xs[i], y, r, r, style == 1 ? glow : Rgb{0.97f, 0.95f, 0.9f}, 1);
        if (style == 1) L.Ellipse(xs[i], y, r * 0.22f, r * 0.85f, Rgb{0.02f, 0.01f, 0.02f}, 1);
        else {
            L.Ellipse(xs[i] + r * 0.1f, y + r * 0.1f, r * 0.6f, r * 0.6f, glow, 1);
            L.Ellipse(xs[i] + r * 0.1f, y + r * 0.1f, r * 0.3f, r * 0.3f, Rgb{0.02f, 0.01f, 0.02f}, 1);
            L.Ellipse(xs[i] - r * 0.3f, y - r * 0.35f, r * 0.22f, r * 0.22f, Rgb{1, 1, 1}, 0.95f);
        }
    }
}

void Horns(Canvas& L, float cx, float cy, float gap, float len, float r, Rgb col, int style) {
    for (int side = -1; side <= 1; side += 2) {
        float bx = cx + side * gap;
        if (style == 0) {  // curving up and out
            float mx = bx + side * len * 0.5f, my = cy - len * 0.6f;
            Limb(L, bx, cy, mx, my, r, r * 0.6f, col);
            Limb(L, mx, my, mx + side * len * 0.1f, cy - len * 1.1f, r * 0.6f, r * 0.12f, col);
        } else if (style == 1) {  // straight spikes
            Limb(L, bx, cy, bx + side * len * 0.25f, cy - len, r, r * 0.1f, col);
        } else {  // swept back, ram-like
            float mx = bx + side * len * 0.7f, my = cy - len * 0.2f;
            Limb(L, bx, cy, mx, my, r, r * 0.7f, col);
            Limb(L, mx, my, mx - side * len * 0.05f, cy + len * 0.35f, r * 0.7f, r * 0.2f, col);
        }
    }
}

// Feathered or membrane wing on one side, from the shoulder (x, y).
void Wing(Canvas& L, float x, float y, float span, float side, Rgb col, bool membrane, float lift) {
    std::vector<float> p = {x, y};
    int fingers = membrane ? 4 : 6;
    float tipx = x + side * span, tipy = y - span * (0.45f + lift);
    p.insert(p.end(), {x + side * span * 0.45f, y - span * (0.55f + lift * 0.5f), tipx, tipy});
    for (int i = 1; i <= fingers; ++i) {
        float t = float(i) / fingers;
        float ex = tipx + (x + side * span * 0.15f - tipx) * t;
        float ey = tipy + (y + span * 0.35f - tipy) * t + span * 0.25f * std::sin(t * kPi);
        float mx = ex + side * span * (membrane ? -0.06f : 0.05f), my = ey - span * (membrane ? 0.12f : -0.06f);
        p.insert(p.end(), {mx, my, ex, ey});
    }
    p.insert(p.end(), {x, y + span * 0.2f});
    Shape(L, p, col, 1);
    // Bones or feather lines.
    for (int i = 0; i <= fingers; i += (membrane ? 1 : 2)) {
        float t = float(i) / fingers;
        float ex = tipx + (x + side * span * 0.15f - tipx) * t;
        float ey = tipy + (y + span * 0.35f - tipy) * t + span * 0.25f * std::sin(t * kPi);
        L.Line(x + side * span * 0.42f, y - span * (0.5f + lift * 0.5f), ex, ey, std::max(1.0f, span * 0.02f),
               Lighten(col, membrane ? 0.25f : -0.3f), 0.8f);
    }
}

}  // namespace creatures

bool LoadEnemyLooks(const std::filesystem::path& file, std::string& error) {
    auto& looks = creatures::Looks();
    looks.clear();
    if (!std::filesystem::exists(file)) {
        error = "no enemy looks table " + file.string();
        return false;
    }
    std::vector<int> lines;
    for (const std::string& line : ReadDataLines(file, &lines)) {
        std::vector<std::string> col = SplitString(line, '\t');
        std::vector<std::string> aff = col.size() == 5 ? SplitString(col[4], '|') : std::vector<std::string>{};
        if (col.size() != 5 || aff.size() != 9) {
            error = file.string() + ": malformed row: " + line;
            return false;
        }
        creatures::EnemyLook e;
        e.level = std::atoi(col[1].c_str());
        e.boss = col[2] == "1";
        e.races = unsigned(std::strtoul(col[3].c_str(), nullptr, 10));
        for (int k = 0; k < 9; ++k) e.affinity[k] = std::atoi(aff[k].c_str());
        looks[std::atoi(col[0].c_str())] = e;
    }
    return true;
}

namespace creatures {
namespace {

// The eyes a figure drawn on c has in its eyes' colour, lit or shaded
// (its hue, and as saturated), wherever its drawer drew them: the boxes of
// the small spots of that colour (x0 y0 x1 y1), none of them wider or
// taller than a twelfth of the canvas's width; of more than four, the
// largest.
std::vector<std::vector<float>> SpotsOf(const Canvas& c, Rgb eye) {
    float eyeHue, eyeSat, eyeLight;
    HslOf(eye, eyeHue, eyeSat, eyeLight);
    const int w = c.W(), h = c.H();
    std::vector<char> of(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float* q = c.At(x, y);
            if (q[3] < 0.5f) continue;
            float hue, sat, light;
            HslOf(Rgb{q[0], q[1], q[2]}, hue, sat, light);
            const float apart = std::fabs(std::fmod(hue - eyeHue + 540.f, 360.f) - 180);
            of[size_t(y) * w + x] = apart < 10 && sat > eyeSat * 0.7f && light > 0.15f;
        }
    std::vector<std::vector<float>> spots;
    for (const Piece& p : PiecesOf(of, w, h))
        if (p.cells.size() >= 4 && p.x1 - p.x0 < w / 12 && p.y1 - p.y0 < w / 12)
            spots.push_back({float(p.x0), float(p.y0), float(p.x1 + 1), float(p.y1 + 1)});
    // Studded with more (eyes all about a ring, gems): its largest, the
    // eye it looks with.
    if (spots.size() > 4) {
        const auto area = [](const std::vector<float>& b) { return (b[2] - b[0]) * (b[3] - b[1]); };
        spots = {*std::max_element(spots.begin(), spots.end(), [&](const auto& a, const auto& b) { return area(a) < area(b); })};
    }
    return spots;
}

}  // namespace

void NoteEyeSpots(const Canvas& L, Rgb eye) {
    if (gEyesNoted == nullptr || &gEyesNoted->on != &L) return;
    gEyesNoted->bare = L;
    if (gEyesNoted->boxes.empty()) gEyesNoted->boxes = SpotsOf(L, eye);
}

}  // namespace creatures

void EnemyRecipe(const AssetRow& r, Canvas& picture) {
    using namespace creatures;
    // The figure is laid out on a frame c whose top lies the headroom below
    // the picture's, standing at 0.96 of the frame's height h on the feet
    // line; the picture's rows below stay clear, behind the name plate.
    const int w = picture.W(), feet = EnemyFeetLine(picture.H());
    const bool bust = r.Param("roster") != "";
    // (a bust's picture may keep more room above it, headroom=ROWS, for it
    // to hover in)
    const int frameTop = bust ? int(r.Num("headroom", kBustHeadroom)) : kHeadroom;
    const int h = bust ? feet - frameTop : int(std::lround((feet - frameTop) / 0.96f));
    Canvas c(w, picture.H() - frameTop);
    // A roster character's shadow: the character's own bust, darkened, its
    // foot on the feet line.
    if (bust) {
        CharacterLook look = LookOf(int(r.Num("roster", 1)));
        const float s = std::min(float(w) * 1.2f, float(h));
        const std::string name = r.Param("name", EnemyNameOf(r.path));
        // Drawn moved across by shift (its shoulders cut where they leave
        // the picture), standing on its plate; gives how it fares in the
        // front row.
        const auto draw = [&](float shift, Canvas& out, EnemyFace& face) {
            // On a taller sheet, then fitted, so that tall hair or the ring
            // of light keeps clear of the top edge (a bust's shoulders may
            // leave the sides).
            const int padTop = h / 3;
            Canvas sheet(w, h + padTop), frame(w, c.H());
            // (a row's crown=V keeps a hat's crown below V of the bust's
            // height from its top, where a taller one would reach the book's
            // lines as the bust hovers)
            const float ceiling = r.Param("crown") != "" ? padTop + h - s + s * float(r.Num("crown", 0)) : -1e9f;
            figures::DrawBust(sheet, look, (w - s) / 2 + shift, padTop + h - s, s, 1, true, ceiling);
            ShadowOfItsPlace(sheet, MarksOfName(name), w / 2.f + shift);
            float fitted = 1;
            FitFigure(sheet, w / 2.f, float(sheet.H()), frame, w / 2.f, float(h), EnemyMargin(w, h), false, 1, nullptr, nullptr, &fitted);
            out.Over(frame, 0, frameTop);
            // The bust's face where the fitting put it.
            const FaceBoxes boxes = figures::FaceBoxesOf(look, (w - s) / 2 + shift, padTop + h - s, s);
            face = FaceOf(boxes, fitted, w / 2.f, float(sheet.H()), 0, float(h + frameTop - sheet.H()));
            // (a shadow may hover over its plate, as a ghost does, to raise
            // its face over the back row's plates)
            StandOnPlate(out, r.Param("bookname", name), &face, true, true, true, FrontFitOf(r.Param("front")));
            return std::pair{FrontRowOfPicture(out, face), fitted};
        };
        EnemyFace face;
        auto [fits, fitted] = draw(0, picture, face);
        // Where its eyes and mouth lie under a back plate in some front
        // slot, moved across so that they stand in the gap between the back
        // plates (toward its own plate's middle), and once more for where
        // that put them.
        float shift = 0;
        for (int again = 0; again < 2 && !fits.Clear(); ++again) {
            shift += IntoTheGap(face, w) / fitted;
            Canvas moved(picture.W(), picture.H());
            EnemyFace there;
            const auto [movedFits, movedFitted] = draw(shift, moved, there);
            if (!(movedFits < fits)) continue;
            picture = moved, face = there, fits = movedFits, fitted = movedFitted;
        }
        NoteEnemyFace(r.path, face);
        return;
    }
    int id = int(r.Num("id", 1));
    // A row may draw another figure for its id (seed=N) when two of one
    // folder came out alike.
    Rng rng(uint64_t(id) * 2654435761u + 7u + uint64_t(r.Num("seed", 0)));
    EnemyLook e;
    auto it = Looks().find(id);
    bool known = it != Looks().end();
    if (known) e = it->second;
    if (r.Param("boss") == "1") e.boss = true;
    // A class whose level is drawn when it is built (1 outside a battle) names
    // the level its figure is shaped by.
    if (r.Param("level") != "") e.level = int(r.Num("level", e.level));
    if (!known) e.races = 1u << MONSTER;
    int second = -1;
    int element = ElementOf(e, &second);
    float hue = element >= 0 && element != 7 ? kElementHue[element] : float(r.Num("hue", rng.Range(0, 360)));
    // Each enemy its own shade of its element, so that kin of one floor differ.
    // Consecutive ids (as a rule kin of one family) fall far apart; an
    // enemy of no element ranges over more hues.
    if (element >= 0 && element != 7) hue += float((id * 37) % 64 - 32);
    else hue += float((id * 97) % 180 - 90);
    // A row may turn the hue further (tint=DEGREES) when kin of one folder
    // share an element and came out alike.
    hue += float(r.Num("tint", 0));
    rng.Next();
    Palette pal;
    float sat = element == 6 ? 0.35f : (element == 8 || element == 7 ? 0.15f : 0.55f);
    float light = element == 6 ? 0.26f : 0.42f;
    pal.dark = element == 6;
    sat = Clamp01(sat + float(rng.Range(-0.12, 0.12)));
    pal.body = Hsl(hue, sat, light + float(rng.Range(-0.1, 0.1)));
    pal.belly = Hsl(hue + 25, sat * 0.8f, std::min(0.8f, light + 0.22f));
    float accentHue = second >= 0 && second != 7 ? kElementHue[second] : hue + float(rng.Range(30, 70));
    pal.accent = Hsl(accentHue, 0.55f, 0.5f);
    // A figure not yet come into its colours (colourless=1): the same shape in greys.
    if (r.Param("colourless") == "1") {
        pal.body = Hsl(hue, 0.03f, light + 0.08f);
        pal.belly = Hsl(hue, 0.03f, std::min(0.8f, light + 0.3f));
        pal.accent = Hsl(hue, 0.03f, 0.62f);
    }
    pal.eye = e.boss ? Hsl(hue + 180, 0.95f, 0.6f) : Hsl(element == 6 ? 330 : hue + 160, 0.85f, 0.55f);
    pal.horn = e.boss ? kGold : Hsl(40, 0.25f, 0.8f);
    // The name says what the enemy is where it can (a mouse, a turtle, a
    // head); otherwise its races do.
    int crest = CREST_NONE;
    const std::string name = r.Param("name", EnemyNameOf(r.path));
    if (EyeColourOfName(name) == COLOUR_RED) pal.eye = Hsl(358, 0.95f, 0.6f);  // bright enough to glow in any body
    Plan plan = PlanOfName(name, &crest);
    if (plan == PLAN_COUNT) plan = PlanOf(e.races);
    if (((e.races >> INORGANIC) & 1u) && plan != GOLEM) {  // a thing of stone or metal
        Rgb mat = rng.Unit() < 0.5 ? Hsl(35, 0.1f, 0.55f) : Rgb{0.62f, 0.65f, 0.72f};
        pal.body = Mix(mat, pal.body, 0.55f);
        pal.belly = Lighten(pal.body, 0.15f);
        pal.accent = Mix(mat, pal.accent, 0.5f);
    }
    // Colours the name gives: gold, silver or white, crimson, ice, blue,
    // soot or black; a serpent's head the colour of its element.
    const uint64_t marks = MarksOfName(name);
    if (marks & (1u << MARK_GOLD)) pal.body = Hsl(45, 0.75f, 0.5f), pal.belly = Hsl(48, 0.8f, 0.68f);
    if (marks & (1u << MARK_SILVER)) pal.body = Rgb{0.74f, 0.76f, 0.82f}, pal.belly = Rgb{0.88f, 0.9f, 0.94f};
    if (marks & (1u << MARK_CRIMSON)) pal.body = Hsl(352, 0.7f, 0.42f), pal.belly = Hsl(358, 0.6f, 0.6f);
    if (marks & (1u << MARK_ICE)) pal.body = Mix(Hsl(200, 0.55f, 0.72f), pal.body, 0.3f), pal.belly = Hsl(195, 0.5f, 0.86f);
    if (marks & (1u << MARK_BLUE))  // a deep blue hide, the sea's green about it
        pal.body = Hsl(218, 0.6f, 0.45f), pal.belly = Hsl(205, 0.5f, 0.66f), pal.accent = Hsl(180, 0.45f, 0.42f);
    if (marks & (1u << MARK_SOOT)) pal.body = Lighten(Mix(pal.body, Rgb{0.3f, 0.3f, 0.3f}, 0.5f), -0.2f);
    if (plan == HEAD && crest != CREST_NONE) {
        // (the head of metal is of gold, as its name says)
        static const float kCrestHue[5] = {112, 8, 30, 46, 198}, kCrestSat[5] = {0.55f, 0.75f, 0.45f, 0.72f, 0.65f};
        static const float kCrestLight[5] = {0.4f, 0.45f, 0.36f, 0.52f, 0.45f};
        const float shade = float((id * 37) % 9 - 4) * 0.015f;
        pal.body = Hsl(kCrestHue[crest], kCrestSat[crest], kCrestLight[crest] + shade);
        pal.belly = Hsl(kCrestHue[crest] + 15, kCrestSat[crest] * 0.8f, kCrestLight[crest] + 0.2f);
        hue = kCrestHue[crest] - 20;  // its aura too
    }
    // The heavenly demons' overlord wears black and crimson under its gold,
    // whatever its element.
    if (plan == OVERLORD)
        pal.body = Hsl(285, 0.3f, 0.2f), pal.belly = Hsl(285, 0.25f, 0.35f), pal.accent = Hsl(350, 0.7f, 0.45f);
    int tier = e.level < 12 ? 0 : (e.level < 30 ? 1 : (e.level < 60 ? 2 : 3));
    if (e.boss) tier = std::min(4, tier + 1);
    // One of the forms a boss changes between may be washed in a hue of its
    // own (wash=HUE:SHARE), its aura too, so that the change shows.
    const std::string wash = r.Param("wash");
    const float washHue = float(std::atof(wash.c_str()));
    const float washShare = wash.find(':') != std::string::npos ? float(std::atof(wash.c_str() + wash.find(':') + 1)) : 0.5f;
    // A colourless boss's aura is grey too, a fiery one's of fire. It glows
    // about the figure's frame.
    if (e.boss) {
        Canvas aura(w, h);
        const bool fire = wash.empty() && ColourOfName(name) == COLOUR_FIRE;  // (a fire's aura is its glow)
        Aura(aura, Hsl(fire ? 22 : wash.empty() ? hue + 20 : washHue, ColourOfName(name) == COLOUR_COLOURLESS ? 0.03f : 0.8f, 0.6f),
             0.55f);
        c.Over(aura);
    }
    // The figure is drawn on a wider and taller sheet and then fitted into
    // the picture with a margin, so that no crown, halo, wing or head is cut
    // by the picture's edge.
    const int padX = w / 3, padTop = h / 2;
    Canvas sheet(w + 2 * padX, h + padTop);
    Ctx k{sheet, rng, pal, sheet.W() / 2.f, padTop + h * 0.96f, h * 0.92f, tier, e.boss, e.races, crest, HeldOfName(name), marks};
    // The figure may not spill past the sides; lesser kin stand smaller.
    k.H = std::min(k.H, w * 0.95f) * (e.boss ? 1.0f : float(rng.Range(0.8, 1.0)));
    k.element = element >= 0 && element < 5 ? element : -1;
    k.trait = TraitOfName(name);
    k.person = PersonOfName(name);
    k.name = name;
    Canvas keep(sheet.W(), sheet.H());
    k.keep = &keep;
    // Where it draws its head and its eyes.
    float head[3] = {k.cx, k.base - k.H * 0.8f, k.H * 0.1f};
    k.head = head;
    EyesNoted eyes(sheet);
    const Rng before = rng;
    DrawCreature(k, plan);
    // Drawn again with the eyes in another colour: what that changes of the
    // sheet in spots (the eyes, eye holes and mouths painted in the eyes'
    // colour, lit or shaded) and no note covers.
    std::vector<std::vector<float>> unnoted;
    {
        Canvas probed(sheet.W(), sheet.H()), probedKeep(sheet.W(), sheet.H());
        Rng again = before;
        float probedHead[3] = {head[0], head[1], head[2]};
        Palette other = pal;
        float eh, es, el;
        HslOf(pal.eye, eh, es, el), other.eye = Hsl(eh + 180, 0.9f, el < 0.5f ? 0.75f : 0.25f);
        Ctx p{probed, again, other, k.cx, k.base, k.H, tier, e.boss, e.races, crest, k.held, marks};
        p.element = k.element, p.trait = k.trait, p.person = k.person, p.name = k.name, p.keep = &probedKeep, p.head = probedHead;
        EyesNoted probedEyes(probed);
        DrawCreature(p, plan);
        const bool bare = eyes.bare.W() > 0 && probedEyes.bare.W() > 0;  // (before its ornaments: a crown's gem)
        unnoted = UnnotedSpots(bare ? eyes.bare : sheet, bare ? probedEyes.bare : probed, eyes.boxes);
    }
    KeptOwnTone(sheet, keep);
    Canvas layer(w, c.H()), kept(w, c.H());
    // Kin of one figure differ in build and in the way they face: the name
    // makes a figure broad, lean or slender, and turns it about.
    const float build = BuildOfTrait(k.trait) * TurnOfTrait(k.trait);
    float fitted = 1;
    FitFigure(sheet, k.cx, k.base, layer, w / 2.f, h * 0.96f, EnemyMargin(w, h), true, build, &keep, &kept, &fitted);
    // The head and the eyes where the fitting put them (turned about with
    // the figure): the face is the head's box and every eye's.
    EnemyFace face;
    face.known = true;
    const auto fit = [&](const std::vector<float>& b) {
        const float xa = w / 2.f + (b[0] - k.cx) * fitted * build, xb = w / 2.f + (b[2] - k.cx) * fitted * build;
        const float y0 = h * 0.96f + (b[1] - k.base) * fitted + frameTop, y1 = h * 0.96f + (b[3] - k.base) * fitted + frameTop;
        return EyeBox{std::min(xa, xb), y0, std::max(xa, xb), y1};
    };
    face.face = fit({head[0] - head[2], head[1] - head[2], head[0] + head[2], head[1] + head[2]});
    const EyeBox headBox = face.face;
    for (const std::vector<float>& b : eyes.boxes) {
        face.features.push_back(fit(b));
        const EyeBox& e = face.features.back();
        // An eye in or about the head is the face's (eyes elsewhere on the
        // body stay eyes of their own).
        const float ex = (e.x0 + e.x1) / 2, ey = (e.y0 + e.y1) / 2, rx = headBox.x1 - headBox.x0, ry = headBox.y1 - headBox.y0;
        if (ex >= headBox.x0 - rx / 2 && ex <= headBox.x1 + rx / 2 && ey >= headBox.y0 - ry / 2 && ey <= headBox.y1 + ry / 2)
            face.face = {std::min(face.face.x0, e.x0), std::min(face.face.y0, e.y0), std::max(face.face.x1, e.x1),
                         std::max(face.face.y1, e.y1)};
    }
    // (the spots painted in the eyes' colour and not noted, wherever they
    // lie: an eye far from the head is an eye still, and a gem, an orb or
    // a flame takes a light of its own)
    for (const std::vector<float>& b : unnoted) face.unnoted.push_back(fit(b));
    // A coat pattern of its own: plain, banded, spotted or two-toned (none
    // over a shadow, whose name gives its colour whole); neither it nor the
    // glowing markings below pass over what keeps its own tone (a face, a
    // skull, eyes: OwnTone).
    int pattern = k.plainCoat ? 0 : int(uint32_t(id) * 2654435761u >> 28) % 4;
    if (pattern > 0)
        for (int y = 0; y < layer.H(); ++y)
            for (int x = 0; x < w; ++x) {
                float* q = layer.At(x, y);
                if (q[3] < 0.95f) continue;
                float u = float(x) / w, v = float(y) / h, t = 0;
                if (pattern == 1) t = 0.5f + 0.5f * std::sin(v * 48);
                else if (pattern == 2) t = Smooth(0.62f, 0.68f, Fbm(u * 9, v * 9, uint32_t(id) + 3, 2));
                else t = Smooth(0.55f, 0.6f, v + 0.08f * std::sin(u * 20));
                Rgb g = Mix(Rgb{q[0], q[1], q[2]}, Lighten(pal.accent, -0.1f), t * 0.45f * (1 - kept.At(x, y)[3]));
                q[0] = g.r, q[1] = g.g, q[2] = g.b;
            }
    bool ghostly = ((e.races >> GHOST) & 1u) != 0;
    if (tier >= 3 || ghostly) {  // glowing markings over the body
        for (int y = 0; y < layer.H(); ++y)
            for (int x = 0; x < w; ++x) {
                float* q = layer.At(x, y);
                if (q[3] < 0.9f) continue;
                float n = Fbm(x / (w * 0.06f), y / (w * 0.06f), uint32_t(id), 2);
                float line = Clamp01(1 - std::fabs(n - 0.5f) * 40);
                if (line > 0) {
                    Rgb g = Mix(Rgb{q[0], q[1], q[2]}, pal.eye, line * 0.7f * (1 - kept.At(x, y)[3]));
                    q[0] = g.r, q[1] = g.g, q[2] = g.b;
                }
            }
    }
    if (!wash.empty()) WashFigure(layer, kept, washHue, washShare);
    const Rgb rim{0.05f, 0.03f, 0.07f};
    TakeNamedColour(layer, ColourOfName(name), c, rim, std::max(1, int(w / 110)));
    Outline(layer, c, rim, std::max(1, int(w / 110)));
    picture.Over(c, 0, frameTop);
    // (a dark one keeps its rim light as it is lit: it is not grown)
    StandOnPlate(picture, r.Param("bookname", name), &face, false, (e.races >> FLYER & 1u) || (e.races >> GHOST & 1u),
                 ColourOfName(name) != COLOUR_DARK, FrontFitOf(r.Param("front")));
    NoteEnemyFace(r.path, face);
}

}  // namespace contentgen
