// The generated content: every manifest row is packed into its archive with
// the stated size, the generator is deterministic, and every asset path the
// game's code names has a row.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/system.h"
#include "archive/archive_fs.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tests/content/game_sources.h"
#include "tools/contentgen/enemy_pairs.h"
#include "tools/contentgen/manifest.h"

namespace fs = std::filesystem;
using contentgen::AssetRow;

namespace {

const fs::path kManifestDir = fs::path(TEST_SOURCE_DIR) / "content" / "manifest";

std::vector<AssetRow> Manifest() {
    std::vector<std::string> errors;
    std::vector<AssetRow> rows = contentgen::ReadManifest(kManifestDir, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return rows;
}

std::set<std::string> ManifestPaths() {
    std::set<std::string> paths;
    for (const AssetRow& r : Manifest()) paths.insert(r.path);
    return paths;
}

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Seconds of an Ogg Vorbis file: granule of the last page over the rate.
double OggSeconds(const std::vector<uint8_t>& b) {
    static const uint8_t id[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    auto it = std::search(b.begin(), b.end(), std::begin(id), std::end(id));
    if (it == b.end() || size_t(b.end() - it) < 16) return -1;
    uint32_t rate = Le32(b, size_t(it - b.begin()) + 12);
    if (rate == 0) return -1;
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0; at > 0; --at) {
        if (b[at] == 'O' && b[at + 1] == 'g' && b[at + 2] == 'g' && b[at + 3] == 'S') {
            uint64_t granule = 0;
            for (int k = 7; k >= 0; --k) granule = granule << 8 | b[at + 6 + k];
            return double(granule) / rate;
        }
    }
    return -1;
}

class ContentArchives : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }

    static bool Read(const std::string& utf8Path, std::vector<uint8_t>& bytes) {
        return ReadStreamFile(Utf8ToSjis(utf8Path).c_str(), bytes);
    }
};

TEST_F(ContentArchives, EveryRowIsPackedWithItsSizeAndFormat) {
    std::vector<AssetRow> rows = Manifest();
    ASSERT_GT(rows.size(), 400u);
    for (const AssetRow& r : rows) {
        SCOPED_TRACE(r.file + ":" + std::to_string(r.line) + " " + r.path);
        std::vector<uint8_t> b;
        ASSERT_TRUE(Read(r.path, b)) << "not in its archive";
        if (r.kind == "png") {
            ASSERT_GE(b.size(), 33u);
            EXPECT_EQ(0, memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8));
            EXPECT_EQ(0, memcmp(b.data() + 12, "IHDR", 4));
            EXPECT_EQ(uint32_t(r.width), Be32(b, 16));
            EXPECT_EQ(uint32_t(r.height), Be32(b, 20));
            EXPECT_EQ(6, b[25]) << "RGBA";
        } else if (r.kind == "wav") {
            ASSERT_GE(b.size(), 44u);
            EXPECT_EQ(0, memcmp(b.data(), "RIFF", 4));
            EXPECT_EQ(0, memcmp(b.data() + 8, "WAVEfmt ", 8));
            EXPECT_EQ(1, Le16(b, 20)) << "PCM";
            EXPECT_EQ(44100u, Le32(b, 24));
            EXPECT_EQ(16, Le16(b, 34));
            EXPECT_EQ(b.size() - 44, Le32(b, 40));
            EXPECT_GT(Le32(b, 40), 0u);
        } else {
            ASSERT_GE(b.size(), 64u);
            EXPECT_EQ(0, memcmp(b.data(), "OggS", 4));
            double secs = OggSeconds(b);
            if (r.Param("once") == "1") {
                EXPECT_GT(secs, 2.0);
                EXPECT_LT(secs, 20.0);
            } else {
                EXPECT_GE(secs, 20.0);
                EXPECT_LE(secs, 40.0);
            }
        }
    }
}

TEST_F(ContentArchives, SplitPicturesHaveTheCellsTheLoadersCut) {
    struct Case {
        const char* path;
        int count, cols, rows, cellW, cellH;
    };
    const Case cases[] = {
        {"img3/System/NumberL.png", 15, 15, 1, 32, 44},  {"img3/System/NumberM.png", 15, 15, 1, 23, 30},
        {"img3/System/NumberS.png", 15, 15, 1, 15, 18},  {"img3/System/NumberSS.png", 15, 15, 1, 13, 15},
        {"img1/System/ElemIcon.png", 27, 27, 1, 26, 26}, {"img1/Battle/ElemIcon.png", 8, 8, 1, 30, 30},
        {"img1/Battle/BuffIcon.png", 21, 21, 1, 22, 22}, {"img1/Battle/SelectIcon.png", 5, 1, 5, 102, 41},
        {"img1/Dungeon/WalkBase.png", 16, 1, 16, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<uint8_t> b;
        ASSERT_TRUE(Read(c.path, b));
        ASSERT_GE(b.size(), 24u);
        EXPECT_EQ(uint32_t(c.cols * c.cellW), Be32(b, 16));
        EXPECT_EQ(uint32_t(c.rows * c.cellH), Be32(b, 20));
        // And the platform cuts it into that many cells.
        int handles[32];
        EXPECT_EQ(0, LoadSplitImage(Utf8ToSjis(c.path).c_str(), c.count, c.cols, c.rows, c.cellW, c.cellH, handles, 0));
        for (int i = 0; i < c.count; ++i) DeleteImage(handles[i]);
    }
}

TEST_F(ContentArchives, DigitCellsHoldInkInsideTheirCells) {
    // Digits 0-9 (and the signs the game uses) have ink, and none reaches the
    // outer columns of a cell: the digits are drawn at a pitch narrower than
    // the cell, so neighbours overlap there. The medium digits' solid ink
    // keeps to the first inkW columns, about their step of 15: the corridor
    // panel writes its plus sign a pixel past the last digit's step.
    struct Case {
        const char* path;
        int cellW, cellH;
        std::vector<int> signs;
        int inkW = 0;  // 0: anywhere inside the cell
    };
    const Case cases[] = {{"img3/System/NumberL.png", 32, 44, {10}},
                          {"img3/System/NumberM.png", 23, 30, {10}, 16},
                          {"img3/System/NumberS.png", 15, 18, {11, 12, 13}},
                          {"img3/System/NumberSS.png", 13, 15, {11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int handle = LoadImage(c.path, 0);
        ASSERT_GT(handle, 0);
        int w = 0, h = 0;
        uint32_t* px = GetImagePixels(handle, &w, &h);
        ASSERT_NE(nullptr, px);
        ASSERT_EQ(15 * c.cellW, w);
        auto alpha = [&](int x, int y) { return int(px[size_t(y) * w + x] >> 24); };
        std::vector<int> inked = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        inked.insert(inked.end(), c.signs.begin(), c.signs.end());
        for (int cell : inked) {
            SCOPED_TRACE(cell);
            int ink = 0, edge = 0, past = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < c.cellW; ++x) {
                    int a = alpha(cell * c.cellW + x, y);
                    if (a > 128) ++ink;
                    if ((x == 0 || x == c.cellW - 1) && a > 0) ++edge;
                    if (c.inkW > 0 && x >= c.inkW && a > 128) ++past;
                }
            EXPECT_GT(ink, 3);
            EXPECT_EQ(0, edge);
            EXPECT_EQ(0, past);
        }
        DeleteImage(handle);
    }
}

// A picture reduced to n x n cells of straight-averaged premultiplied colour
// and coverage (values 0-1), to compare pictures at a glance.
std::vector<double> Thumbnail(const std::string& utf8Path, int n) {
    std::vector<double> cells(size_t(n) * n * 4, 0.0);
    int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
    EXPECT_GT(handle, 0) << utf8Path;
    if (handle <= 0) return cells;
    int w = 0, h = 0;
    uint32_t* px = GetImagePixels(handle, &w, &h);
    // An enemy's figure stands above the picture's clear lower rows.
    if (utf8Path.find("/Enemy/") != std::string::npos) h = enemy_pairs::FigureRows(h);
    std::vector<int> count(size_t(n) * n, 0);
    for (int y = 0; px && y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = px[size_t(y) * w + x];
            double a = (p >> 24) / 255.0;
            size_t cell = size_t(y * n / h) * n + size_t(x * n / w);
            cells[cell * 4 + 0] += a * ((p >> 16) & 255) / 255.0;
            cells[cell * 4 + 1] += a * ((p >> 8) & 255) / 255.0;
            cells[cell * 4 + 2] += a * (p & 255) / 255.0;
            cells[cell * 4 + 3] += a;
            ++count[cell];
        }
    for (size_t c = 0; c < count.size(); ++c)
        for (int k = 0; k < 4; ++k) cells[c * 4 + k] /= std::max(1, count[c]);
    DeleteImage(handle);
    return cells;
}
// The share of a picture's covered area (of its top `rows` part) in each of
// 12 hues (light and dark apart) and 3 greys: what a figure is coloured like,
// whatever its size.
std::vector<double> ColourShares(const std::string& utf8Path, double rows = 1.0) {
    std::vector<double> bins(27, 0.0);
    int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
    EXPECT_GT(handle, 0) << utf8Path;
    if (handle <= 0) return bins;
    int w = 0, h = 0;
    uint32_t* px = GetImagePixels(handle, &w, &h);
    double total = 0;
    for (int i = 0; px && i < w * int(h * rows); ++i) {
        uint32_t p = px[i];
        double a = (p >> 24) / 255.0;
        double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
        double mx = std::max({r, g, b}), mn = std::min({r, g, b});
        int bin;
        if (mx - mn < 0.12) bin = 24 + std::min(2, int(mx * 3));
        else {
            double hue = mx == r ? std::fmod((g - b) / (mx - mn) + 6, 6.0) : (mx == g ? (b - r) / (mx - mn) + 2 : (r - g) / (mx - mn) + 4);
            bin = std::min(11, int(hue * 2)) * 2 + (mx > 0.55 ? 1 : 0);
        }
        bins[size_t(bin)] += a;
        total += a;
    }
    for (double& v : bins) v /= std::max(1.0, total);
    DeleteImage(handle);
    return bins;
}
double MeanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / a.size();
}

TEST_F(ContentArchives, RosterPortraitsAreToldApartAndAgreeAcrossSizes) {
    // No two characters share a face at a glance; each character's small
    // picture is coloured nearer to its own large one than to almost any
    // other's, and its tiny one (the face) among the nearest to its small
    // one's head (skin and hair alike are shared by several).
    const int n = 56;
    std::vector<std::vector<double>> small(n), shares(n), largeShares(n), tinyShares(n), headShares(n);
    for (int k = 0; k < n; ++k) {
        const CharacterIdentity* id = GetCharacterIdentity(k + 1);
        ASSERT_NE(id, nullptr);
        std::string name = id->pictureName;
        small[k] = Thumbnail(std::string(id->smallFolder) + "/Chara/" + name + "_S.png", 12);
        shares[k] = ColourShares(std::string(id->smallFolder) + "/Chara/" + name + "_S.png");
        largeShares[k] = ColourShares(std::string(LargePortraitFolder(k + 1)) + "/Chara/" + name + "_L.png");
        tinyShares[k] = ColourShares(std::string(id->tinyFolder) + "/Chara/" + name + "_SS.png");
        headShares[k] = ColourShares(std::string(id->smallFolder) + "/Chara/" + name + "_S.png", 0.6);
    }
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            EXPECT_GT(MeanDifference(small[a], small[b]), 0.02) << "roster " << a + 1 << " and " << b + 1;
    auto nearerThanOwn = [&](const std::vector<std::vector<double>>& of, const std::vector<std::vector<double>>& to,
                             int a) {
        double own = MeanDifference(of[a], to[a]);
        int nearer = 0;
        for (int b = 0; b < n; ++b) nearer += b != a && MeanDifference(of[a], to[b]) < own;
        return nearer;
    };
    for (int a = 0; a < n; ++a) {
        EXPECT_LE(nearerThanOwn(shares, largeShares, a), 1) << "small picture of roster " << a + 1;
        EXPECT_LE(nearerThanOwn(tinyShares, headShares, a), 6) << "tiny picture of roster " << a + 1;
    }
}

TEST_F(ContentArchives, EnemiesOfOneGroupAndTheTownsPlacesAreToldApart) {
    // Two enemy pictures of one folder and prefix (as a rule one floor) made
    // for different enemies differ in outline or colour; so do the town's
    // backdrops of its square and facilities.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> groups;
    for (const AssetRow& r : Manifest()) {
        if (r.style != "enemy" || !r.Param("roster").empty()) continue;
        std::string dir = r.path.substr(0, r.path.find('_'));
        groups[dir].push_back({r.Param("id"), r.path});
    }
    int compared = 0;
    for (const auto& [dir, members] : groups) {
        std::vector<std::vector<double>> thumbs;
        for (const auto& m : members) thumbs.push_back(Thumbnail(m.second, 12));
        for (size_t a = 0; a < members.size(); ++a)
            for (size_t b = a + 1; b < members.size(); ++b) {
                if (members[a].first == members[b].first) continue;  // one enemy's two files
                EXPECT_GT(MeanDifference(thumbs[a], thumbs[b]), 0.015) << members[a].second << " and " << members[b].second;
                ++compared;
            }
    }
    EXPECT_GT(compared, 100);
    std::vector<std::vector<double>> town;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7}) town.push_back(Thumbnail("img1/Town/BackGround" + std::to_string(k) + ".png", 12));
    for (size_t a = 0; a < town.size(); ++a)
        for (size_t b = a + 1; b < town.size(); ++b)
            EXPECT_GT(MeanDifference(town[a], town[b]), 0.04) << "town backdrops " << a << " and " << b;
}

// A picture's pixels, loaded from its archive, with an alpha reader.
struct Pixels {
    explicit Pixels(const std::string& utf8Path) : handle(LoadImage(Utf8ToSjis(utf8Path).c_str(), 0)) {
        EXPECT_GT(handle, 0) << utf8Path;
        if (handle > 0) px = GetImagePixels(handle, &w, &h);
    }
    ~Pixels() {
        if (handle > 0) DeleteImage(handle);
    }
    uint32_t At(int x, int y) const { return px[size_t(y) * w + x]; }
    int Alpha(int x, int y) const { return int(At(x, y) >> 24); }
    // Pixels of the box [x0, x1) x [y0, y1) (clipped) with alpha above 64.
    int Ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(0, y0); px && y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) n += Alpha(x, y) > 64;
        return n;
    }
    // The first row holding ink, h for none.
    int TopInk() const {
        for (int y = 0; px && y < h; ++y)
            if (Ink(0, y, w, y + 1) > 0) return y;
        return h;
    }
    int handle;
    int w = 0, h = 0;
    uint32_t* px = nullptr;
};

TEST_F(ContentArchives, PicturesFitWhereThePagesDrawThem) {
    // The library's name plate, drawn at (0, 50), ends above the subclass
    // list that starts at y 128.
    EXPECT_LE(50 + Pixels("img1/Town/Lib_ST11.png").h, 128);
    // The save keeper's large portrait, drawn at (0, 0), keeps its head under
    // the town's header rule and the save and load page titles.
    const int keeperTop = Pixels("img1/Chara/Faro_L.png").TopInk();
    for (const char* band : {"img1/Town/UpperAccessory.png", "img1/Town/Faro_Other13.png", "img1/Town/Faro_Other14.png"})
        EXPECT_GE(keeperTop, Pixels(band).h) << band;
    // A small portrait stands on the line y + 52 of its card (drawn at
    // y + 52 - h): no hair or hat reaches the card's top line (its dark
    // outer and light inner border rows) nor the row below it. A tiny portrait
    // fills its row frame (same height) and leaves the frame's border rows
    // clear.
    const int rowFrameH = Pixels("img1/Party/PBaseHalf.png").h;
    for (int k = 1; k <= 56; ++k) {
        const CharacterIdentity* id = GetCharacterIdentity(k);
        ASSERT_NE(id, nullptr);
        SCOPED_TRACE(id->pictureName);
        Pixels small(std::string(id->smallFolder) + "/Chara/" + id->pictureName + "_S.png");
        EXPECT_GE(52 - small.h + small.TopInk(), 3);
        Pixels tiny(std::string(id->tinyFolder) + "/Chara/" + id->pictureName + "_SS.png");
        EXPECT_EQ(rowFrameH, tiny.h);
        EXPECT_EQ(0, tiny.Ink(0, 0, tiny.w, 3) + tiny.Ink(0, tiny.h - 3, tiny.w, tiny.h));
    }
    // The achievement cells (hidden, open, done) stand 54 pixels apart
    // without overlapping and are told apart; the new badge, drawn from
    // (centre x + 4, centre y - 30), ends before the next cell begins.
    std::vector<std::vector<double>> cells;
    for (int k = 1; k <= 3; ++k) {
        const std::string path = "img1/Town/Scl_Other" + std::to_string(k) + ".png";
        EXPECT_LE(Pixels(path).w, 54) << path;
        cells.push_back(Thumbnail(path, 8));
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_GT(MeanDifference(cells[a], cells[b]), 0.05) << "cells " << a << " and " << b;
    const int cellW = Pixels("img1/Town/Scl_Other1.png").w;
    EXPECT_LE(4 + Pixels("img1/Town/Scl_Other5.png").w, 54 - cellW / 2);
    // The encyclopedia's affinity and resistance marks (drawn at
    // (466 + 84 (j mod 4), 410 / 464 + 24 (j div 4))) each have a label on the
    // sheet's frame (drawn at (326, 0)) just left of them, and the mark's own
    // place is clear.
    Pixels frame("img1/Town/Scl_Other7.png");
    for (int row : {410, 434, 464, 488})
        for (int col = 0; col < 4; ++col) {
            const int x = 466 + 84 * col - 326;
            SCOPED_TRACE(testing::Message() << "mark at " << x + 326 << ", " << row);
            EXPECT_GT(frame.Ink(x - 60, row, x - 2, row + 16), 8);
            EXPECT_EQ(0, frame.Ink(x, row, x + 16, row + 16));
        }
    // The locked-skill tag (drawn over the row from x 18) writes nowhere near
    // the skill's name, written from x 26: its light ink lies in the row's
    // last fifth.
    Pixels locked("img1/Menu/Skill_NaN.png");
    int firstLight = locked.w;
    for (int y = 0; locked.px && y < locked.h; ++y)
        for (int x = 0; x < locked.w; ++x)
            if (((locked.At(x, y) >> 8) & 255) > 120) firstLight = std::min(firstLight, x);
    EXPECT_GE(firstLight, locked.w * 4 / 5);
    // The opening's great tree slides down from y -199 to 0 over its own
    // copy at (0, 0), which shows below the sliding picture's last row: rows
    // 401 to 599 are that last row, so no seam crosses the picture.
    Pixels tree("img1/Event/EventGraph04.png");
    ASSERT_EQ(600, tree.h);
    int differing = 0;
    for (int y = 401; tree.px && y < 599; ++y)
        for (int x = 0; x < tree.w; ++x) differing += tree.At(x, y) != tree.At(x, 599);
    EXPECT_EQ(0, differing);
}

TEST_F(ContentArchives, NoEnemyFigureIsCutByItsPicturesEdge) {
    // A crown, a halo, a head or a wing cut off by the top edge shows in
    // battle as a flat bar; every enemy figure keeps a margin of clear rows
    // above it and clear columns beside it (a roster character's bust leaves
    // by its sides and foot, as a bust does, but not by the top).
    const int kMargin = 2;
    int checked = 0;
    for (const AssetRow& r : Manifest()) {
        if (r.style != "enemy") continue;
        Pixels p(r.path);
        if (!p.px) continue;
        ++checked;
        const bool bust = !r.Param("roster").empty();
        EXPECT_EQ(0, p.Ink(0, 0, p.w, kMargin)) << r.path << ": its figure reaches the top edge";
        if (!bust) {
            EXPECT_EQ(0, p.Ink(0, 0, kMargin, p.h)) << r.path << ": its figure reaches the left edge";
            EXPECT_EQ(0, p.Ink(p.w - kMargin, 0, p.w, p.h)) << r.path << ": its figure reaches the right edge";
        }
    }
    EXPECT_GE(checked, 600);
}

TEST_F(ContentArchives, GreyNamesReadOnTheirRowBars) {
    // The status page's skill list lays each row bar at alpha 200 on the dark
    // page and writes a locked skill in grey 80 (a skill at level 0 in grey
    // 140) over it: the bar under the name lies well below that grey.
    const char* bars[] = {"img1/System/ChoiceBar_L.png", "img1/System/ChoiceBar_L4.png", "img1/System/ChoiceBar_L6.png"};
    for (const char* path : bars) {
        SCOPED_TRACE(path);
        Pixels bar(path);
        double sum = 0;
        int n = 0;
        for (int y = 3; bar.px && y < 18; ++y)
            for (int x = 10; x < 200; ++x, ++n) {
                const uint32_t p = bar.At(x, y);
                const double luma = (299.0 * ((p >> 16) & 255) + 587.0 * ((p >> 8) & 255) + 114.0 * (p & 255)) / 1000;
                sum += luma * bar.Alpha(x, y) / 255 * 200 / 255;
            }
        ASSERT_GT(n, 0);
        EXPECT_LE(sum / n, 80 - 40);
    }
}

TEST_F(ContentArchives, GreyedVictoryLinesLieOnADarkBand) {
    // The victory screen greys a bonus line at 0 to half brightness over its
    // bright backdrop; each line's picture lays a dark band under its words
    // (ending at x 660) and the value right-aligned to 740.
    for (const char* path : {"img1/Battle/Result08.png", "img1/Battle/Result09.png", "img1/Battle/Result10.png",
                             "img1/Battle/Result11.png"}) {
        SCOPED_TRACE(path);
        Pixels line(path);
        ASSERT_NE(line.px, nullptr);
        int covered = 0;
        for (int x = 560; x < 740; ++x) covered += line.Alpha(x, line.h / 2) > 128;
        EXPECT_GE(covered, 170);
    }
}

TEST_F(ContentArchives, StartUpPictureAndMusicTableResolve) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(ReadStreamFile(STARTUP_PICTURE_PATH, b)) << "the program ends at start-up without it";
    const int numbers[] = {1, 10, 100, 101, 102, 103, 104, 105, 106, 110, 111, 112, 113, 120, 121, 122, 130,
                           200, 201, 202, 203, 204, 210, 220, 221, 230, 240, 241, 250, 251, 252, 280, 290};
    for (int n : numbers) {
        SCOPED_TRACE(n);
        const char* path = CSystem::BgmPath(n);
        ASSERT_NE(nullptr, path);
        EXPECT_TRUE(ReadStreamFile(path, b));
    }
}

// The file start-up looks for in each archive is a manifest row of that
// archive's folder and of no other: an archive under another's name lacks it.
TEST(ContentManifest, EachArchivesStartUpFileIsItsOwn) {
    const std::set<std::string> paths = ManifestPaths();
    for (const ArchiveRow& row : GAME_ARCHIVES) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(paths.count(std::string(row.folder) + "/" + row.holds)) << "no manifest row";
        for (const ArchiveRow& other : GAME_ARCHIVES) {
            if (&other != &row) {
                EXPECT_FALSE(paths.count(std::string(other.folder) + "/" + row.holds)) << other.name;
            }
        }
    }
}

TEST(ContentManifest, MusicTableMatchesTheGameAndItsNumbers) {
    std::vector<std::string> errors;
    std::vector<contentgen::MusicRow> table = contentgen::ReadMusicTable(kManifestDir / "music.tsv", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(33u, table.size());
    std::set<std::string> paths = ManifestPaths();
    for (const contentgen::MusicRow& m : table) {
        SCOPED_TRACE(m.path);
        EXPECT_TRUE(paths.count(m.path)) << "no manifest row";
        // Number prefix everywhere but the bgm3 folder.
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "/bgm/%03d_", m.number);
        bool bgm3 = m.path.rfind("bgm3/bgm/", 0) == 0;
        EXPECT_EQ(!bgm3, m.path.find(prefix) != std::string::npos);
        const char* game = CSystem::BgmPath(m.number);
        ASSERT_NE(nullptr, game);
        EXPECT_EQ(Utf8ToSjis(m.path), std::string(game));
        EXPECT_EQ(m.loopStartMs, CSystem::BgmLoopStart(m.number));
        int expected = m.number == 250 ? 673527 : m.number == 251 ? 80347 : 0;
        EXPECT_EQ(expected, m.loopStartMs);
    }
}

TEST(ContentManifest, EveryFloorsTitleCardCarriesTheNameItsCaptionShows) {
    // The title sequence draws the prefix, the number and the suffix around
    // the floor's number itself: the floor's own card carries its name, as
    // the caption in the corner does (floor 50 is the first basement floor).
    std::map<std::string, std::string> labels;
    for (const AssetRow& r : Manifest()) labels[r.path] = r.Param("label");
    int cards = 0;
    for (int floor = 1; floor <= 50; ++floor) {
        const char* name = FloorNameText(floor);
        if (name == nullptr) continue;
        const char* top = floor <= 20 ? "img1" : floor == 21 ? "img2" : "img3";
        const std::string path = std::string(top) + "/Dungeon/F" + std::to_string(floor) + "/Title.png";
        ASSERT_TRUE(labels.count(path)) << path;
        EXPECT_EQ(Utf8ToSjis(labels[path]), name) << path;
        ++cards;
    }
    EXPECT_EQ(cards, 41);
}

TEST(ContentManifest, EveryRosterCharacterHasItsThreePortraits) {
    std::set<std::string> paths = ManifestPaths();
    const int largeInImg1[] = {6, 10, 19, 20, 28, 41};
    for (int n = 1; n <= 56; ++n) {
        SCOPED_TRACE(n);
        const CharacterIdentity* id = GetCharacterIdentity(n);
        ASSERT_NE(nullptr, id);
        std::string name = id->pictureName;
        bool img1 = std::find(std::begin(largeInImg1), std::end(largeInImg1), n) != std::end(largeInImg1);
        EXPECT_TRUE(paths.count(std::string(img1 ? "img1" : "img4") + "/Chara/" + name + "_L.png"));
        EXPECT_TRUE(paths.count(std::string(id->smallFolder) + "/Chara/" + name + "_S.png"));
        EXPECT_TRUE(paths.count(std::string(id->tinyFolder) + "/Chara/" + name + "_SS.png"));
    }
    // The save house pictures carry roster 56's picture name; its large
    // portrait is also read from img1.
    std::string keeper = GetCharacterIdentity(56)->pictureName;
    EXPECT_TRUE(paths.count("img1/Chara/" + keeper + "_L.png"));
    for (int i = 1; i <= 13; ++i) {
        char p[96];
        std::snprintf(p, sizeof p, "img1/Town/%s_Other%02d.png", keeper.c_str(), i);
        EXPECT_TRUE(paths.count(p)) << p;
    }
}

// The portraits take sex and age from the people table: every roster member
// has the row of its own picture name, every picture drawn as a person (a
// second look, the sword's plate face under either file name) names the
// person the table says it is, and the rows of one figure agree.
TEST(ContentManifest, PortraitsAreThePeopleThePeopleTableNames) {
    std::vector<std::string> errors;
    std::vector<contentgen::PersonRow> people = contentgen::ReadPeopleTable(kManifestDir / "people.tsv", errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    std::map<std::string, contentgen::PersonRow> byPicture;
    std::map<int, contentgen::PersonRow> own;
    for (const auto& p : people) {
        EXPECT_TRUE(byPicture.emplace(p.picture, p).second) << "two rows for " << p.picture;
        if (p.roster > 0 && p.picture == GetCharacterIdentity(p.roster)->pictureName) own.emplace(p.roster, p);
    }
    for (int n = 1; n <= 56; ++n) EXPECT_TRUE(own.count(n)) << "roster " << n << " has no row of its picture name";
    for (const auto& p : people) {
        if (p.roster == 0 || !own.count(p.roster)) continue;
        EXPECT_EQ(own[p.roster].sex, p.sex) << p.picture;
        EXPECT_EQ(own[p.roster].age, p.age) << p.picture;
    }
    // What the story's scenes say of these people (the lost umbrella's
    // owner, the storyteller who declines, the sword's lost owner ...).
    const std::pair<int, char> told[] = {{6, 'f'}, {7, 'f'}, {8, 'f'}, {9, 'f'}, {14, 'f'}, {19, 'f'}, {42, 'f'}};
    for (const auto& [n, sex] : told) {
        ASSERT_TRUE(own.count(n)) << "roster " << n;
        EXPECT_EQ(sex, own[n].sex) << "roster " << n;
    }
    int portraits = 0;
    for (const AssetRow& r : Manifest()) {
        if (r.style.rfind("portrait_", 0) != 0 || r.path.find("/Chara/") == std::string::npos) continue;
        SCOPED_TRACE(r.path);
        ++portraits;
        auto it = byPicture.find(contentgen::PortraitPictureName(r.path));
        ASSERT_NE(byPicture.end(), it) << "not in the people table";
        EXPECT_EQ(it->second.roster, int(r.Num("roster", 0))) << "drawn as another figure than the table's";
    }
    EXPECT_GT(portraits, 3 * 56);
}

using content_test::ForEachGameSource;

// Every literal asset path in the game's sources has a manifest row. Paths
// built at run time (printf patterns, picture names joined to folders) are
// covered by the cases above or by their own subsystem's rows.
TEST(ContentManifest, EveryLiteralAssetPathInTheCodeHasARow) {
    std::set<std::string> paths = ManifestPaths();
    const std::regex literal("\"((img|bgm)[1-4]/[^\"%]*\\.(png|wav|ogg))\"", std::regex::icase);
    int found = 0;
    std::vector<std::string> missing;
    ForEachGameSource([&](const std::string& file, const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            ++found;
            std::string p = (*it)[1];
            if (!paths.count(p)) missing.push_back(file + ": " + p);
        }
    });
    EXPECT_GT(found, 0);
    for (const std::string& m : missing) ADD_FAILURE() << "no manifest row for " << m;
}

// A picture a story scene loads, or one a floor's effect draws (its drifting
// particles and overlays), shows a thing: never a bare disc without a label,
// which reads as a symbol to walk to.
TEST(ContentManifest, NoSceneNorFloorShowsABareEmblem) {
    std::map<std::string, AssetRow> rows;
    for (const AssetRow& r : Manifest()) rows.emplace(r.path, r);
    std::set<std::string> shown;
    const std::regex floorPicture(R"(img\d/Dungeon/F\d+/P\d+\.png)");
    for (const auto& [path, row] : rows)
        if (std::regex_match(path, floorPicture)) shown.insert(path);
    const size_t floorPictures = shown.size();
    const std::regex literal("\"(img[1-4]/[^\"%]*\\.png)\"");
    ForEachGameSource([&](const std::string& file, const std::string& text) {
        // The scripts of the events, and the floors' pictures from other folders.
        if (file.rfind("events/", 0) != 0 && file != "dungeon/dungeon_setup.cpp" && file != "dungeon/dungeon_corridor.cpp")
            return;
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) shown.insert((*it)[1]);
    });
    EXPECT_GT(floorPictures, 100u);
    EXPECT_GT(shown.size(), floorPictures + 50);
    for (const std::string& path : shown) {
        auto row = rows.find(path);
        if (row == rows.end()) continue;  // every literal path's row is checked above
        EXPECT_FALSE(row->second.style == "emblem" && row->second.Param("label").empty()) << path << " is a bare emblem";
    }
}

// A printf pattern of an asset path ("img1/Title/%02d.png") names at least
// one generated file: catches a misspelt folder or name around the number.
TEST(ContentManifest, EveryAssetPathPatternInTheCodeMatchesARow) {
    std::set<std::string> paths = ManifestPaths();
    const std::regex pattern("\"((img|bgm)[1-4]/[^\"]*%[^\"]*\\.(png|wav|ogg))\"", std::regex::icase);
    const std::regex conversion("%0?[0-9]*[dcs]");
    ForEachGameSource([&](const std::string& file, const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            std::string p = (*it)[1];
            // Escape the literal parts, then let each conversion match its field.
            std::string rx;
            size_t at = 0;
            for (std::sregex_iterator c(p.begin(), p.end(), conversion), cend; c != cend; ++c) {
                for (size_t k = at; k < size_t(c->position()); ++k) {
                    if (std::strchr(".[]()*+?{}|^$\\", p[k])) rx += '\\';
                    rx += p[k];
                }
                char kind = c->str().back();
                rx += kind == 'd' ? "[0-9]+" : kind == 'c' ? "." : "[^/]+";
                at = size_t(c->position() + c->length());
            }
            for (size_t k = at; k < p.size(); ++k) {
                if (std::strchr(".[]()*+?{}|^$\\", p[k])) rx += '\\';
                rx += p[k];
            }
            std::regex full(rx);
            bool any = std::any_of(paths.begin(), paths.end(),
                                   [&](const std::string& m) { return std::regex_match(m, full); });
            EXPECT_TRUE(any) << file << ": no manifest row matches " << p;
        }
    });
}

TEST(ContentGenerator, SameRowsGiveTheSameBytes) {
    // A cheap subset of every kind, generated twice with different thread
    // counts, must equal each other and the packed files.
    fs::path tool = fs::path(TEST_BINARY_DIR) / "bin" / "contentgen";
    ASSERT_TRUE(fs::exists(tool));
    fs::path base = fs::temp_directory_path() / ("contentgen_test_" + std::to_string(::getpid()));
    const char* subset[] = {"img3/System/NumberS.png", "img1/System/ChoiceBar_L3.png", "img1/Spell/005.png",
                            "img4/Chara/Aria_S.png", "img1/Dungeon/F1/BG.png", "bgm1/SE/System_Decide.wav",
                            "bgm1/SE/Spell/10000.wav", "bgm1/bgm/290_"};
    std::string only;
    for (const char* s : subset) only += std::string(" --only '") + s + "'";
    for (int run = 0; run < 2; ++run) {
        std::string cmd = "'" + tool.string() + "' --manifest '" + kManifestDir.string() + "' --out '" +
                          (base / std::to_string(run)).string() + "' --jobs " + (run ? "3" : "1") + only +
                          " > /dev/null";
        ASSERT_EQ(0, std::system(cmd.c_str())) << cmd;
    }
    SetArchiveKeyString(ARCHIVE_KEY_STRING);
    InitArchiveFileSystem();
    int compared = 0;
    for (const AssetRow& r : Manifest()) {
        bool wanted = false;
        for (const char* s : subset) wanted |= r.path.find(s) != std::string::npos;
        if (!wanted) continue;
        SCOPED_TRACE(r.path);
        auto slurp = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        std::vector<uint8_t> a = slurp(base / "0" / fs::u8path(r.path));
        std::vector<uint8_t> b = slurp(base / "1" / fs::u8path(r.path));
        std::vector<uint8_t> packed;
        ASSERT_TRUE(ReadStreamFile(Utf8ToSjis(r.path).c_str(), packed));
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, packed);
        ++compared;
    }
    TermArchiveFileSystem();
    EXPECT_EQ(8, compared);
    std::error_code ec;
    fs::remove_all(base, ec);
}

}  // namespace
