// An enemy whose name says its colour (a dark one, a crimson one, one of ice,
// of a rainbow's hues, of gold, a white one, a red, a purple one, a blue-black
// one, one of copper, of rust, of stone, of iron, of steel, of clear crystal,
// of amber, a blue, a green, a colourless one) is drawn in that colour,
// whatever its figure: the mean colour of its picture's opaque pixels, or for
// a rainbow the spread of their hues, is checked against the colour the
// generator reads in the name's words (ColourOfName), for every enemy picture
// whose name holds such a word. A red-eyed one has red eyes, whatever colour
// its body is. A dark one is nearly grey pixel by pixel too (not only in the
// mean of many hues) and stands out against a black backdrop: its silhouette
// is lit along its edge. A roster character's shadow met in the heavens or the
// abyss is as dark as that character's own shadow, and keeps what tells that
// character from the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_fs.h"
#include "tests/content/enemy_ink.h"
#include "tests/content/manifest_rows.h"
#include "tools/contentgen/creatures.h"
#include "tools/contentgen/manifest.h"

namespace {

using enemy_ink::Hsl;
using enemy_ink::HslOf;

// What a picture's figure shows: the mean colour of its opaque pixels and
// in how many sixths of the hue circle a tenth or more of its coloured
// (neither grey, nor near black or white) pixels lie.
struct FigureColour {
    Hsl mean;
    int hues = 0;
    int pixels = 0;
    // Of the bright glow (of eyes, gems and markings): how many pixels are
    // red and how many of the hues opposite red (90-270).
    int redGlow = 0, otherGlow = 0;
    // The mean chroma of the opaque pixels but the glow and the gold (of a
    // crown or a halo), one by one.
    double chroma = 0;
    // Of the opaque pixels on the silhouette's edge (next to one that is
    // not), the share with a pixel of lightness 0.4 or more (the darkest
    // battle backdrops' mean is about 0.1) within 2 + width / 50 pixels
    // inside: how much of its outline reads against black.
    double edgeLit = 0;
};

// A picture's opaque pixels (alpha 200 or more).
using OpaquePicture = enemy_ink::Picture;
OpaquePicture ReadOpaque(const std::string& utf8Path) { return enemy_ink::Read(utf8Path, 200); }

FigureColour ColourOfPicture(const std::string& utf8Path) {
    FigureColour f;
    const OpaquePicture p = ReadOpaque(utf8Path);
    const int w = p.w, h = p.h;
    double sum[3] = {0, 0, 0}, chroma = 0;
    int coloured = 0, plain = 0, sixth[6] = {0, 0, 0, 0, 0, 0};
    // The lightness of each opaque pixel, -1 for the others.
    std::vector<double> light(p.colour.size(), -1);
    for (size_t i = 0; i < p.colour.size(); ++i) {
        const double* c = p.colour[i].data();
        if (c[0] < 0) continue;
        for (int k = 0; k < 3; ++k) sum[k] += c[k];
        ++f.pixels;
        const Hsl one = HslOf(c[0], c[1], c[2]);
        light[i] = one.light;
        if (one.sat > 0.25 && one.light > 0.15 && one.light < 0.9) ++coloured, ++sixth[int(one.hue / 60) % 6];
        const bool glow = one.sat > 0.6 && one.light > 0.45, gold = one.hue >= 35 && one.hue <= 60 && one.sat > 0.3;
        if (glow) {
            f.redGlow += one.hue >= 345 || one.hue <= 15;
            f.otherGlow += one.hue >= 90 && one.hue <= 270;
        }
        if (!glow && !gold) chroma += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}), ++plain;
    }
    if (f.pixels > 0) f.mean = HslOf(sum[0] / f.pixels, sum[1] / f.pixels, sum[2] / f.pixels);
    if (plain > 0) f.chroma = chroma / plain;
    const int reach = 2 + w / 50;
    int edge = 0, lit = 0;
    const auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && light[size_t(y) * w + x] >= 0; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1))) continue;
            ++edge;
            bool seen = false;
            for (int dy = -reach; dy <= reach && !seen; ++dy)
                for (int dx = -reach; dx <= reach && !seen; ++dx)
                    seen = dx * dx + dy * dy <= reach * reach && opaque(x + dx, y + dy) &&
                           light[size_t(y + dy) * w + x + dx] >= 0.4;
            lit += seen;
        }
    if (edge > 0) f.edgeLit = double(lit) / edge;
    for (int n : sixth) f.hues += coloured > 0 && n * 10 >= coloured;
    return f;
}

using namespace contentgen::creatures;

// Whether a figure shows the colour: dark is of little light and nearly
// grey; crimson a deep red; ice a pale blue; a rainbow's hues four sixths of
// the circle or more; gold a yellow of some strength; white light and nearly
// grey; red a strong red, neither deep nor pale; purple a violet of some
// strength; copper a bright orange-brown, rust a darker one; stone and iron
// grey (stone of middle light, iron darker), steel a grey-blue of middle
// light, crystal pale and cool, its facets of more than one hue; amber a
// deep orange-gold, blue a strong blue, neither pale nor black, green a
// green of some strength, blue-black a deep blue near black, fire a strong
// red to orange; no colour all but grey, and not dark.
bool Shows(const FigureColour& f, int colour, std::string& why) {
    const Hsl& m = f.mean;
    char text[160];
    std::snprintf(text, sizeof text, "mean hue %.0f, saturation %.2f, lightness %.2f, %d sixths of hues", m.hue, m.sat,
                  m.light, f.hues);
    why = text;
    switch (colour) {
    // Each pixel of a dark one is nearly grey, on the whole no more coloured
    // than a grey of the mean's saturation bound at the dark bound's
    // lightness (0.12 x 0.6 of chroma), and three quarters of its outline
    // is lit.
    case COLOUR_DARK:
        std::snprintf(text, sizeof text, ", chroma %.3f, outline lit %.2f", f.chroma, f.edgeLit);
        why += text;
        return m.light <= 0.30 && m.sat <= 0.12 && f.chroma <= 0.07 && f.edgeLit >= 0.75;
    case COLOUR_CRIMSON: return (m.hue >= 330 || m.hue <= 20) && m.sat >= 0.3 && m.light <= 0.55;
    case COLOUR_ICE: return m.hue >= 180 && m.hue <= 225 && m.sat >= 0.12 && m.light >= 0.45;
    case COLOUR_RAINBOW: return f.hues >= 4;
    case COLOUR_GOLD: return m.hue >= 35 && m.hue <= 60 && m.sat >= 0.35;
    case COLOUR_WHITE: return m.light >= 0.55 && m.sat <= 0.25;
    case COLOUR_RED: return (m.hue >= 345 || m.hue <= 15) && m.sat >= 0.4 && m.light >= 0.25 && m.light <= 0.6;
    case COLOUR_PURPLE: return m.hue >= 260 && m.hue <= 320 && m.sat >= 0.28 && m.light >= 0.2 && m.light <= 0.65;
    case COLOUR_COPPER: return m.hue >= 10 && m.hue <= 35 && m.sat >= 0.35 && m.light >= 0.35 && m.light <= 0.65;
    case COLOUR_RUST: return m.hue >= 5 && m.hue <= 30 && m.sat >= 0.3 && m.light >= 0.18 && m.light <= 0.4;
    case COLOUR_STONE: return m.sat <= 0.08 && m.light >= 0.3 && m.light <= 0.7;
    case COLOUR_IRON: return m.sat <= 0.08 && m.light >= 0.2 && m.light <= 0.55;
    case COLOUR_COLOURLESS: return m.sat <= 0.05 && m.light >= 0.35;
    case COLOUR_STEEL: return m.hue >= 195 && m.hue <= 230 && m.sat >= 0.1 && m.sat <= 0.3 && m.light >= 0.3 && m.light <= 0.62;
    case COLOUR_CRYSTAL: return m.hue >= 185 && m.hue <= 255 && m.sat >= 0.2 && m.light >= 0.52 && f.hues >= 2;
    case COLOUR_AMBER: return m.hue >= 25 && m.hue <= 45 && m.sat >= 0.5 && m.light >= 0.3 && m.light <= 0.6;
    case COLOUR_BLUE: return m.hue >= 205 && m.hue <= 245 && m.sat >= 0.35 && m.light >= 0.2 && m.light <= 0.6;
    case COLOUR_GREEN: return m.hue >= 90 && m.hue <= 160 && m.sat >= 0.28 && m.light >= 0.2 && m.light <= 0.65;
    case COLOUR_BLUE_BLACK: return m.hue >= 205 && m.hue <= 245 && m.sat >= 0.28 && m.light <= 0.3;
    case COLOUR_FIRE: return (m.hue >= 345 || m.hue <= 40) && m.sat >= 0.45 && m.light >= 0.2 && m.light <= 0.65;
    default: return true;
    }
}

const char* kColourName[] = {"no colour", "dark",   "crimson",     "icy pale blue", "rainbow", "gold",      "white",
                             "red",       "purple", "copper", "rust",          "stone",   "iron grey", "colourless",
                             "steel grey-blue", "clear crystal", "amber", "blue", "green", "blue-black", "fire"};
constexpr int kColourCount = sizeof kColourName / sizeof *kColourName;
static_assert(COLOUR_FIRE + 1 == kColourCount);

class EnemyColours : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }
};

TEST_F(EnemyColours, AnEnemyIsTheColourItsNameSays) {
    const auto rows = content_test::ManifestRows();
    int checked[kColourCount] = {}, redEyed = 0;
    for (const contentgen::AssetRow& r : rows) {
        // A roster character's shadow is that character's bust, in the
        // colours of the person it shadows.
        if (r.style != "enemy" || !r.Param("roster").empty()) continue;
        std::string name = r.Param("name");
        if (name.empty()) {
            name = r.path.substr(r.path.rfind('/') + 1);
            name = name.substr(0, name.rfind('.'));
            name = name.substr(name.find('_') + 1);
        }
        // Red eyes glow red, and nothing of the eyes or the markings
        // glows in the hues opposite.
        if (name.find(reinterpret_cast<const char*>(u8"赤目")) != std::string::npos) {
            const FigureColour f = ColourOfPicture(r.path);
            EXPECT_GE(f.redGlow, 20) << r.path << " has no red eyes";
            EXPECT_LE(f.otherGlow * 50, f.redGlow) << r.path << " glows " << f.otherGlow << " pixels away from red";
            ++redEyed;
        }
        const int colour = ColourOfName(name);
        if (colour == COLOUR_NONE) continue;
        const FigureColour f = ColourOfPicture(r.path);
        ASSERT_GT(f.pixels, 0) << r.path;
        std::string why;
        EXPECT_TRUE(Shows(f, colour, why)) << r.path << " is not " << kColourName[colour] << ": " << why;
        ++checked[colour];
    }
    // Every colour is met, and the many of ice and of the dark are all seen.
    for (int c = COLOUR_DARK; c < kColourCount; ++c) EXPECT_GT(checked[c], 0) << kColourName[c];
    EXPECT_GE(checked[COLOUR_ICE], 20);
    EXPECT_GE(checked[COLOUR_DARK], 20);
    EXPECT_GT(redEyed, 0);
}

// What tells one person's shadow from another's: the mean colour of the
// head's upper part (the rows from the figure's top down a quarter of its
// height, mostly hair) and the mean lightness of the whole figure, neither
// counting the gold of a ring of light.
struct ShadowLook {
    double head[3] = {0, 0, 0};
    double light = 0;
};

ShadowLook LookOfShadow(const std::string& utf8Path) {
    ShadowLook s;
    OpaquePicture p = ReadOpaque(utf8Path);
    const int w = p.w, h = p.h;
    std::vector<int> rows(size_t(std::max(h, 0)), 0);
    // The ring of light is of one gold.
    const double gold[3] = {0xe8 / 255.0, 0xc7 / 255.0, 0x7a / 255.0};
    for (size_t i = 0; i < p.colour.size(); ++i) {
        auto& c = p.colour[i];
        if (c[0] < 0) continue;
        if (std::fabs(c[0] - gold[0]) + std::fabs(c[1] - gold[1]) + std::fabs(c[2] - gold[2]) < 0.12) {
            c = {-1, -1, -1};
            continue;
        }
        ++rows[i / size_t(w)];
    }
    const auto& colour = p.colour;
    int top = 0, bottom = h - 1;
    while (top < h && rows[size_t(top)] < 3) ++top;
    while (bottom > top && rows[size_t(bottom)] < 3) --bottom;
    const int headEnd = top + (bottom - top + 1) / 4;
    int all = 0, head = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < w; ++x) {
            const auto& c = colour[size_t(y) * w + x];
            if (c[0] < 0) continue;
            s.light += HslOf(c[0], c[1], c[2]).light, ++all;
            if (y < headEnd)
                for (int k = 0; k < 3; ++k) s.head[k] += c[k];
            head += y < headEnd;
        }
    if (all > 0) s.light /= all;
    for (double& v : s.head) v /= std::max(1, head);
    return s;
}

double HeadDistance(const ShadowLook& a, const ShadowLook& b) {
    return std::sqrt(std::pow(a.head[0] - b.head[0], 2) + std::pow(a.head[1] - b.head[1], 2) + std::pow(a.head[2] - b.head[2], 2));
}

TEST_F(EnemyColours, APlacesShadowIsItsPersonsDarkCopy) {
    const auto rows = content_test::ManifestRows();
    // Each roster number's own shadow and its shadows of the heavens and
    // the abyss.
    const std::string heaven = reinterpret_cast<const char*>(u8"・天"), abyss = reinterpret_cast<const char*>(u8"・淵");
    std::map<std::string, std::map<int, ShadowLook>> looks;  // by place ("" its own), then roster number
    std::map<std::string, std::map<int, std::string>> paths;
    for (const contentgen::AssetRow& r : rows) {
        if (r.style != "enemy" || r.Param("roster").empty()) continue;
        const std::string place = r.path.find(heaven) != std::string::npos  ? "heaven"
                                  : r.path.find(abyss) != std::string::npos ? "abyss"
                                                                            : "";
        const int n = std::atoi(r.Param("roster").c_str());
        looks[place][n] = LookOfShadow(r.path);
        paths[place][n] = r.path;
    }
    ASSERT_EQ(looks[""].size(), 56u);
    for (const char* place : {"heaven", "abyss"}) {
        ASSERT_EQ(looks[place].size(), 56u) << place;
        const auto& own = looks[""];
        for (const auto& [n, look] : looks[place]) {
            // As dark as the person's own shadow, give or take a little.
            EXPECT_LE(look.light, own.at(n).light + 0.08) << paths[place][n] << " is lighter than its person's own shadow: "
                                                          << look.light << " against " << own.at(n).light;
            EXPECT_LE(look.light, 0.45) << paths[place][n] << " is no dark copy: mean lightness " << look.light;
        }
        // Two people whose own shadows' heads plainly differ keep the most
        // of that difference in the place's shadows (a pale wash of one
        // tone kept less than a tenth of it).
        for (const auto& [a, lookA] : looks[place])
            for (const auto& [b, lookB] : looks[place]) {
                if (b <= a) continue;
                const double ownDistance = HeadDistance(own.at(a), own.at(b));
                if (ownDistance < 0.08) continue;
                EXPECT_GE(HeadDistance(lookA, lookB), 0.45 * ownDistance)
                    << paths[place][a] << " and " << paths[place][b] << " lose what tells their people apart";
            }
    }
}

}  // namespace
