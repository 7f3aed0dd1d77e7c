// The enemy pictures against their names, measured on the ink drawn (the
// pixels of more than a quarter's cover, as the player sees them at their
// drawn size), not on what the generator aims for: a colour word of a name
// that says the figure's colour is at least three tenths of the figure's
// ink in that colour; a name that says great (大, 巨) of a plain kin of its
// (the same name without the word) draws at least as much ink as that kin;
// the forms of one boss (its pictures the fight changes between) stand
// apart in mean colour. Fire (炎, 火, 焔, 業火, 紅蓮) is read as a colour, red to
// orange; a will-o'-the-wisp (鬼火, 燐火) and blue flames keep their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_fs.h"
#include "tests/content/enemy_ink.h"
#include "tests/content/manifest_rows.h"
#include "tools/contentgen/enemy_pairs.h"
#include "tools/contentgen/manifest.h"

namespace {

using enemy_ink::HslOf;

// The colours a name's words say, as a reader takes them.
enum Hue { NONE, DARK, BLUE_BLACK, WHITE, GOLD, AMBER, CRIMSON, RED, COPPER, RUST, ICE, BLUE, GREEN, PURPLE, STONE, IRON, STEEL, RAINBOW, COLOURLESS, FIRE };
const char* const kHueName[] = {"none",  "dark",   "blue-black", "white or silver", "gold", "amber", "crimson",
                                "red",   "copper", "rust",       "icy pale blue",   "blue", "green", "purple",
                                "stone grey", "iron grey", "steel grey-blue", "rainbow", "colourless", "fire (red to orange)"};

struct Word {
    const char8_t* word;
    Hue hue;
};

// The first word of the list a name holds says its colour. Words that hold
// a colour's character but name a part of the figure (red eyes and tusks,
// iron fists, a steel shell, steel or silver wings, blue flames) or no
// colour (molten iron glows, a magic stone is a gem, quartz is clear, a
// mossy statue is green with its moss; the underworld, dusk, diamond, the
// galaxy) come first and say none.
const Word kWords[] = {
    {u8"無色", COLOURLESS},
    {u8"赤目", NONE}, {u8"赤牙", NONE}, {u8"鉄拳", NONE}, {u8"鋼殻", NONE}, {u8"鋼翼", NONE}, {u8"銀翼", NONE},
    {u8"蒼炎", NONE}, {u8"溶鉄", NONE}, {u8"魔石", NONE}, {u8"石英", NONE}, {u8"苔む", NONE}, {u8"黄泉", NONE},
    {u8"黄昏", NONE}, {u8"金剛", NONE}, {u8"銀河", NONE},
    {u8"蒼黒", BLUE_BLACK}, {u8"赤銅", COPPER}, {u8"赤錆", RUST}, {u8"虹", RAINBOW}, {u8"七色", RAINBOW}, {u8"極彩", RAINBOW},
    {u8"黒", DARK}, {u8"闇", DARK}, {u8"冥", DARK}, {u8"暗", DARK}, {u8"漆", DARK}, {u8"煤", DARK},
    {u8"白", WHITE}, {u8"銀", WHITE}, {u8"金", GOLD}, {u8"琥珀", AMBER},
    {u8"紅蓮", FIRE}, {u8"紅", CRIMSON}, {u8"緋", CRIMSON}, {u8"血", CRIMSON}, {u8"氷", ICE}, {u8"凍", ICE}, {u8"霜", ICE}, {u8"雪", ICE},
    {u8"銅", COPPER}, {u8"錆", RUST}, {u8"赤", RED}, {u8"青", BLUE}, {u8"蒼", BLUE}, {u8"碧", GREEN}, {u8"翠", GREEN},
    {u8"緑", GREEN}, {u8"紫", PURPLE}, {u8"鋼", STEEL}, {u8"鉄", IRON}, {u8"石", STONE}, {u8"灰", STONE},
    {u8"鬼火", NONE}, {u8"燐火", NONE}, {u8"業火", FIRE}, {u8"炎", FIRE}, {u8"火", FIRE}, {u8"焔", FIRE},
};

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

Hue HueOfName(const std::string& name) {
    for (const Word& w : kWords)
        if (name.find(Utf8(w.word)) != std::string::npos) return w.hue;
    return NONE;
}

// Whether one pixel of the ink is of the hue: of its hue and strength, in
// a band of light that still reads as it (a black or a white pixel is of
// no colour but the greys); chroma is the spread of its channels.
bool InHue(const std::array<double, 3>& c, Hue hue) {
    const auto [h, s, l] = HslOf(c[0], c[1], c[2]);
    const double chroma = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
    const auto hues = [h = h](double from, double to) { return from <= to ? h >= from && h <= to : h >= from || h <= to; };
    switch (hue) {
    case DARK: return l <= 0.35 && chroma <= 0.1;
    case BLUE_BLACK: return hues(195, 255) && s >= 0.2 && l <= 0.4 && l >= 0.04;
    case WHITE: return l >= 0.55 && chroma <= 0.18;
    case GOLD: return hues(35, 62) && s >= 0.3 && l >= 0.2 && l <= 0.85;
    case AMBER: return hues(22, 48) && s >= 0.45 && l >= 0.2 && l <= 0.65;
    case CRIMSON: return hues(330, 20) && s >= 0.3 && l >= 0.08 && l <= 0.6;
    case RED: return hues(340, 18) && s >= 0.4 && l >= 0.2 && l <= 0.7;
    case COPPER: return hues(8, 38) && s >= 0.3 && l >= 0.25 && l <= 0.7;
    case RUST: return hues(3, 35) && s >= 0.25 && l >= 0.08 && l <= 0.45;
    case ICE: return hues(175, 235) && s >= 0.12 && l >= 0.45;
    case BLUE: return hues(200, 250) && s >= 0.3 && l >= 0.12 && l <= 0.65;
    case GREEN: return hues(85, 165) && s >= 0.2 && l >= 0.1 && l <= 0.7;
    case PURPLE: return hues(255, 325) && s >= 0.25 && l >= 0.1 && l <= 0.7;
    case STONE: return chroma <= 0.08 && l >= 0.25 && l <= 0.75;
    case IRON: return chroma <= 0.08 && l >= 0.12 && l <= 0.6;
    case STEEL: return ((hues(190, 235) && s <= 0.35) || chroma <= 0.05) && l >= 0.2 && l <= 0.7;
    case RAINBOW: return s >= 0.25 && l > 0.15 && l < 0.9;
    case COLOURLESS: return chroma <= 0.05;
    case FIRE: return hues(345, 42) && s >= 0.45 && l >= 0.2 && l <= 0.78;
    default: return true;
    }
}

// Every enemy picture of a figure (not a roster member's shadow, drawn from
// the member's bust), with the name its picture shows.
struct Shown {
    std::string path, name;
    int id = 0;
    bool boss = false;
};

const std::vector<Shown>& NamedPictures() {
    static const std::vector<Shown> shown = [] {
        std::vector<Shown> out;
        for (const contentgen::AssetRow& r : content_test::ManifestRows()) {
            if (r.style != "enemy" || !r.Param("roster").empty()) continue;
            std::string name = r.Param("name", r.path.substr(r.path.rfind('/') + 1));
            if (r.Param("name").empty()) {
                name = name.substr(0, name.rfind('.'));
                name = name.substr(name.find('_') + 1);
            }
            out.push_back({r.path, name, int(r.Num("id", 0)), r.Param("boss") == "1"});
        }
        return out;
    }();
    return shown;
}

class NamedInk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }
};

TEST_F(NamedInk, EveryColourWordIsThreeTenthsOfItsFiguresInk) {
    // The reading of the words itself: a blue-black is not a blue, gold is
    // gold though the name says a head, red eyes colour no body.
    EXPECT_EQ(BLUE_BLACK, HueOfName(Utf8(u8"蒼黒の異形")));
    EXPECT_EQ(GOLD, HueOfName(Utf8(u8"金の首")));
    EXPECT_EQ(NONE, HueOfName(Utf8(u8"赤目の鴉魔")));
    EXPECT_EQ(COPPER, HueOfName(Utf8(u8"赤銅の浮遊機")));
    int checked = 0;
    for (const Shown& e : NamedPictures()) {
        const Hue hue = HueOfName(e.name);
        if (hue == NONE) continue;
        const enemy_ink::Picture p = enemy_ink::ReadInk(e.path);
        int ink = 0, in = 0;
        for (const auto& c : p.colour)
            if (c[0] >= 0) ++ink, in += InHue(c, hue);
        ASSERT_GT(ink, 0) << e.path;
        const double share = double(in) / ink;
        EXPECT_GE(share, 0.3) << e.path << ": " << share << " of its ink is " << kHueName[hue];
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST_F(NamedInk, AGreatKinDrawsAtLeastItsPlainKinsInk) {
    // By the name a picture shows: the forms of one class and its pictures
    // of several floors are one name.
    std::map<std::string, std::vector<std::pair<std::string, int>>> inkOf;
    for (const Shown& e : NamedPictures()) inkOf[enemy_pairs::EnemyName(e.path)].push_back({e.path, enemy_ink::ReadInk(e.path).Count()});
    int pairs = 0;
    for (const auto& [name, great] : inkOf)
        for (const char8_t* word : {u8"大", u8"巨"}) {
            const size_t at = name.find(Utf8(word));
            if (at == std::string::npos) continue;
            const std::string plain = name.substr(0, at) + name.substr(at + Utf8(word).size());
            const auto kin = inkOf.find(plain);
            if (kin == inkOf.end()) continue;
            ++pairs;
            for (const auto& [greatPath, greatInk] : great)
                for (const auto& [plainPath, plainInk] : kin->second) {
                    EXPECT_GE(greatInk, plainInk) << greatPath << " draws " << greatInk << " pixels of ink, its plain kin "
                                                  << plainPath << " " << plainInk;
                }
        }
    EXPECT_GT(pairs, 0);
}

TEST_F(NamedInk, EachFormOfABossStandsApartInColour) {
    // The pictures of one boss class, by their mean CIE L*a*b* over the ink.
    std::map<int, std::vector<std::pair<std::string, std::array<double, 3>>>> forms;
    std::map<int, bool> boss;
    for (const Shown& e : NamedPictures()) {
        if (e.id <= 0) continue;
        boss[e.id] = boss[e.id] || e.boss;
        const enemy_ink::Picture p = enemy_ink::ReadInk(e.path);
        std::array<double, 3> mean{0, 0, 0};
        int n = 0;
        for (const auto& c : p.colour) {
            if (c[0] < 0) continue;
            const auto lab = enemy_ink::LabOf(c[0], c[1], c[2]);
            for (int k = 0; k < 3; ++k) mean[k] += lab[k];
            ++n;
        }
        for (double& v : mean) v /= std::max(1, n);
        forms[e.id].push_back({e.path, mean});
    }
    int apart = 0;
    for (const auto& [id, pictures] : forms) {
        if (!boss[id] || pictures.size() < 2) continue;
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const auto &a = pictures[i].second, &b = pictures[j].second;
                const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
                EXPECT_GE(d, 15) << pictures[i].first << " and " << pictures[j].first << " are " << d
                                 << " apart in mean colour: one form hardly turns into the other";
                ++apart;
            }
    }
    EXPECT_GE(apart, 20);
}

// A lion before the half-risen sun stands apart from it: of its ink but the
// dark outline (L* 20 or more), the sun is what is of the sun's bright
// yellows (hues 20-70, saturation 0.3 or more, L* 50 or more); the rest,
// the lion, is two fifths of that ink or more and at least 35 from the sun
// in mean CIE L*a*b*, 20 darker, so that at its drawn size it does not melt
// into its disc.
TEST_F(NamedInk, TheLionStandsApartFromItsSun) {
    using Lab = std::array<double, 3>;
    const enemy_ink::Picture p = enemy_ink::ReadInk(Utf8(u8"img3/Enemy/28_黎明の獅子.png"));
    Lab mean[2] = {{0, 0, 0}, {0, 0, 0}};
    int count[2] = {0, 0};
    for (const auto& c : p.colour) {
        if (c[0] < 0) continue;
        const Lab lab = enemy_ink::LabOf(c[0], c[1], c[2]);
        if (lab[0] < 20) continue;
        const auto [h, s, l] = HslOf(c[0], c[1], c[2]);
        const int sun = h >= 20 && h <= 70 && s >= 0.3 && lab[0] >= 50;
        ++count[sun];
        for (int k = 0; k < 3; ++k) mean[sun][k] += lab[k];
    }
    ASSERT_GT(count[0] + count[1], 100);
    for (int part = 0; part < 2; ++part)
        for (double& v : mean[part]) v /= std::max(1, count[part]);
    EXPECT_GE(count[0], 0.4 * (count[0] + count[1]))
        << "the lion is " << count[0] << " of " << count[0] + count[1] << " pixels, the rest the sun's yellow";
    double apart = 0;
    for (int k = 0; k < 3; ++k) apart += (mean[0][k] - mean[1][k]) * (mean[0][k] - mean[1][k]);
    apart = std::sqrt(apart);
    EXPECT_GE(apart, 35) << "the lion (L*a*b* " << mean[0][0] << " " << mean[0][1] << " " << mean[0][2] << ") and its sun ("
                         << mean[1][0] << " " << mean[1][1] << " " << mean[1][2] << ") are of one colour";
    EXPECT_GE(mean[1][0] - mean[0][0], 20) << "the lion is not darker than its sun";
}

}  // namespace
