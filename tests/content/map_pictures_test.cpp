// The pictures of the dungeon view as the map draws them: every floor's rock
// and walkable ground are told apart, its decorations stay dimmer than its
// ground, every map symbol differs from every other at its drawn size, and
// the comparison arrows stand beside their values; the small glows stand out
// on every ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "archive/archive_fs.h"
#include "party/stat_layout.h"
#include "platform/platform.h"
#include "tools/contentgen/manifest.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // ARGB
    double Alpha(int x, int y) const { return (px[size_t(y) * w + x] >> 24) / 255.0; }
    double Luma(int x, int y) const {
        uint32_t p = px[size_t(y) * w + x];
        return (0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255)) / 255.0;
    }
};

Picture LoadMapPicture(const std::string& path) {
    Picture pic;
    int handle = LoadImage(path.c_str(), 0);
    EXPECT_GT(handle, 0) << path;
    if (handle <= 0) return pic;
    uint32_t* px = GetImagePixels(handle, &pic.w, &pic.h);
    if (px != nullptr) pic.px.assign(px, px + size_t(pic.w) * pic.h);
    DeleteImage(handle);
    return pic;
}

// Mean luma of the covered pixels and the share of the picture they cover.
void LumaAndCover(const Picture& p, double& luma, double& cover) {
    double sum = 0, weight = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            double a = p.Alpha(x, y);
            sum += a * p.Luma(x, y);
            weight += a;
        }
    luma = weight > 0 ? sum / weight : 0;
    cover = p.w * p.h > 0 ? weight / (p.w * p.h) : 0;
}

// The picture as the map draws it: scaled about its centre onto a 128 x 128
// patch of ground (laid over it, or its light added), then averaged into
// n x n cells of colour.
std::vector<double> AtDrawnSize(const Picture& p, double scale, int n, bool additive = false) {
    const int size = 128;
    const double ground[3] = {0.35, 0.45, 0.3};  // as MeanCellDifference's
    std::vector<double> cells(size_t(n) * n * 3, 0.0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int sx = int(std::floor((x + 0.5 - size / 2) / scale + p.w / 2.0));
            int sy = int(std::floor((y + 0.5 - size / 2) / scale + p.h / 2.0));
            double rgb[3] = {ground[0], ground[1], ground[2]};
            if (sx >= 0 && sy >= 0 && sx < p.w && sy < p.h) {
                uint32_t q = p.px[size_t(sy) * p.w + sx];
                double a = (q >> 24) / 255.0;
                const double src[3] = {((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0};
                for (int k = 0; k < 3; ++k) rgb[k] = additive ? std::min(1.0, rgb[k] + src[k] * a) : rgb[k] * (1 - a) + src[k] * a;
            }
            size_t cell = size_t(y * n / size) * n + size_t(x * n / size);
            for (int k = 0; k < 3; ++k) cells[cell * 3 + k] += rgb[k] / ((size / n) * (size / n));
        }
    return cells;
}

// The mean difference of two such views over the cells that either picture
// touches (where it changes the bare ground), so that small pictures count
// as much as large ones.
double MeanCellDifference(const std::vector<double>& a, const std::vector<double>& b) {
    const double ground[3] = {0.35, 0.45, 0.3};
    double sum = 0;
    int touched = 0;
    for (size_t cell = 0; cell < a.size() / 3; ++cell) {
        double d = 0, fromGround = 0;
        for (int k = 0; k < 3; ++k) {
            d += std::fabs(a[cell * 3 + k] - b[cell * 3 + k]);
            fromGround = std::max({fromGround, std::fabs(a[cell * 3 + k] - ground[k]), std::fabs(b[cell * 3 + k] - ground[k])});
        }
        if (fromGround < 0.02) continue;
        sum += d / 3;
        ++touched;
    }
    return touched > 0 ? sum / touched : 0;
}

// The share of the pixels a picture covers at its drawn size (scale, box
// filtered) that differ by more than 0.2 in some colour channel from the
// ground under them, once it is drawn tinted by tint, under alpha-blending of parameter
// alphaParam and then again added with parameter addParam (0 for none).
double StandsOut(const Picture& p, double scale, const double ground[3], const double tint[3], int alphaParam, int addParam) {
    const int w = std::max(1, int(std::lround(p.w * scale))), h = std::max(1, int(std::lround(p.h * scale)));
    int covered = 0, standing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Premultiplied mean of the source pixels under this one.
            const int sx0 = x * p.w / w, sx1 = std::max(sx0 + 1, (x + 1) * p.w / w);
            const int sy0 = y * p.h / h, sy1 = std::max(sy0 + 1, (y + 1) * p.h / h);
            double rgb[3] = {0, 0, 0}, a = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint32_t q = p.px[size_t(sy) * p.w + sx];
                    const double qa = (q >> 24) / 255.0;
                    rgb[0] += ((q >> 16) & 255) / 255.0 * qa, rgb[1] += ((q >> 8) & 255) / 255.0 * qa, rgb[2] += (q & 255) / 255.0 * qa;
                    a += qa;
                }
            const double n = double(sx1 - sx0) * (sy1 - sy0);
            a /= n;
            if (a < 0.1) continue;
            double out[3];
            for (int k = 0; k < 3; ++k) {
                const double src = rgb[k] / n / a * tint[k];
                out[k] = ground[k] * (1 - a * alphaParam / 255.0) + src * a * alphaParam / 255.0;
                out[k] = std::min(1.0, out[k] + src * a * addParam / 255.0);
            }
            ++covered;
            double apart = 0;
            for (int k = 0; k < 3; ++k) apart = std::max(apart, std::fabs(out[k] - ground[k]));
            if (apart > 0.2) ++standing;
        }
    return covered > 0 ? double(standing) / covered : 0;
}

class MapPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }

    static std::vector<contentgen::AssetRow> Rows() {
        std::vector<std::string> errors;
        auto rows = contentgen::ReadManifest(std::filesystem::path(TEST_SOURCE_DIR) / "content" / "manifest", errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        return rows;
    }
};

TEST_F(MapPictures, EveryFloorsRockAndGroundAreToldApartAndItsDecorationsStayLow) {
    // The map draws a floor's G0 under every known cell and G1 under the
    // walkable ones: the walkable ground is clearly lighter than the rock
    // and differs from it cell by cell; a decoration lies on the rock and is
    // dimmer and smaller than the ground, so it does not read as a thing.
    std::map<std::string, std::map<char, std::string>> floors;
    const std::regex ground(R"((img\d/Dungeon/F\d+/)G([012])\.png)");
    for (const auto& r : Rows()) {
        std::smatch m;
        if (std::regex_match(r.path, m, ground)) floors[m[1]][m[2].str()[0]] = r.path;
    }
    int pairs = 0;
    for (const auto& [dir, pics] : floors) {
        SCOPED_TRACE(dir);
        ASSERT_TRUE(pics.count('1'));
        Picture walk = LoadMapPicture(pics.at('1'));
        double walkLuma = 0, walkCover = 0;
        LumaAndCover(walk, walkLuma, walkCover);
        if (pics.count('0')) {
            Picture rock = LoadMapPicture(pics.at('0'));
            double rockLuma = 0, rockCover = 0;
            LumaAndCover(rock, rockLuma, rockCover);
            EXPECT_GT(walkLuma - rockLuma, 0.18) << "walkable " << walkLuma << ", rock " << rockLuma;
            EXPECT_GT(MeanCellDifference(AtDrawnSize(walk, 1, 10), AtDrawnSize(rock, 1, 10)), 0.03);
            ++pairs;
        }
        if (pics.count('2')) {
            double decorLuma = 0, decorCover = 0;
            LumaAndCover(LoadMapPicture(pics.at('2')), decorLuma, decorCover);
            EXPECT_LT(decorLuma, walkLuma - 0.15);
            EXPECT_LT(decorCover, 0.3);
        }
    }
    EXPECT_GE(pairs, 30);  // the tree floors 1-21, the basement floors and the corridor
}

TEST_F(MapPictures, EveryEventSymbolDiffersFromEveryOtherAtItsDrawnSize) {
    // Every symbol picture at the scale the map draws it (the enemy glows
    // small, the hole's marker at 0.8, the rest as they are) over one ground,
    // the glows adding their light.
    const std::map<int, double> scales = {{9, 0.2}, {10, 0.24}, {21, 0.8}};
    const std::set<int> additive = {9, 10, 13, 34};
    std::vector<std::pair<std::string, std::vector<double>>> seen;
    const std::regex symbol(R"(img\d/Event/EventSymbol(\d\d)\.png)");
    for (const auto& r : Rows()) {
        std::smatch m;
        if (!std::regex_match(r.path, m, symbol)) continue;
        const int number = std::stoi(m[1]);
        const double scale = scales.count(number) ? scales.at(number) : 1.0;
        seen.push_back({r.path, AtDrawnSize(LoadMapPicture(r.path), scale, 16, additive.count(number) > 0)});
    }
    EXPECT_EQ(seen.size(), 34u);
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = a + 1; b < seen.size(); ++b)
            EXPECT_GT(MeanCellDifference(seen[a].second, seen[b].second), 0.04)
                << seen[a].first << " and " << seen[b].first;
}

TEST_F(MapPictures, TheEnemyEmblemsSparkAndTheSwitchGlowStandOutOnEveryGround) {
    // The spark turning round a roaming enemy's emblem is drawn at a sixth of
    // its size, faintly over the ground and then added; the glow of a switch
    // or seal is laid over the ground and added again, tinted by its group's
    // colour. On every floor's walkable ground and rock a good share of what
    // each covers stands out from the ground: more than its edge, even where
    // the tint is the ground's own colour.
    Picture spark = LoadMapPicture("img1/Event/EventSymbol09.png");
    Picture glow = LoadMapPicture("img1/Event/EventSymbol13.png");
    const double white[3] = {1, 1, 1};
    const double groups[6][3] = {{128 / 255.0, 1, 0}, {0, 200 / 255.0, 1}, {1, 50 / 255.0, 50 / 255.0},
                                 {1, 128 / 255.0, 0}, {1, 1, 1},           {156 / 255.0, 0, 1}};
    const std::regex ground(R"(img\d/Dungeon/F\d+/G[01]\.png)");
    int grounds = 0;
    for (const auto& r : Rows()) {
        if (!std::regex_match(r.path, ground)) continue;
        SCOPED_TRACE(r.path);
        const Picture g = LoadMapPicture(r.path);
        double mean[3] = {0, 0, 0}, weight = 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const uint32_t q = g.px[size_t(y) * g.w + x];
                const double a = (q >> 24) / 255.0;
                mean[0] += ((q >> 16) & 255) / 255.0 * a, mean[1] += ((q >> 8) & 255) / 255.0 * a, mean[2] += (q & 255) / 255.0 * a;
                weight += a;
            }
        ASSERT_GT(weight, 0);
        for (double& m : mean) m /= weight;
        EXPECT_GT(StandsOut(spark, 0.16, mean, white, 100, 200), 0.3) << "the spark";
        for (const auto& tint : groups) EXPECT_GT(StandsOut(glow, 1.0, mean, tint, 255, 128), 0.3) << "the glow";
        ++grounds;
    }
    EXPECT_GE(grounds, 60);
}

TEST_F(MapPictures, ComparisonArrowsStandBesideTheValuesLastDigit) {
    // A compared value ends with its units digit drawn from the cell's value
    // x; the arrow is drawn from the cell's arrow x: its mark must begin right
    // of the widest digit's ink and end before the next bar of the row.
    Picture digits = LoadMapPicture("img3/System/NumberS.png");
    int digitRight = 0;
    for (int d = 0; d < 10; ++d)
        for (int y = 0; y < digits.h; ++y)
            for (int x = 0; x < 15; ++x)
                if (digits.Alpha(d * 15 + x, y) > 0.25) digitRight = std::max(digitRight, x);
    for (const char* path : {"img1/Party/MiniUp.png", "img1/Party/MiniDown.png"}) {
        SCOPED_TRACE(path);
        Picture arrow = LoadMapPicture(path);
        int first = arrow.w, last = -1;
        for (int y = 0; y < arrow.h; ++y)
            for (int x = 0; x < arrow.w; ++x)
                if (arrow.Alpha(x, y) > 0.25) first = std::min(first, x), last = std::max(last, x);
        ASSERT_GE(last, first);
        EXPECT_GE(last - first, 5) << "a mark too thin to read";
        // The main block and the resistance block, each in its own place.
        std::vector<stat_layout::StatCell> mainCells(std::begin(stat_layout::kMainCells), std::end(stat_layout::kMainCells));
        std::vector<stat_layout::StatCell> resist;
        for (int k = 0; k < stat_layout::RESIST_CELL_COUNT; ++k) resist.push_back(stat_layout::ResistCell(k));
        for (const auto* block : {&mainCells, &resist})
            for (const auto& cell : *block) {
                SCOPED_TRACE(cell.label);
                EXPECT_GT(cell.arrowX + first, cell.valueX + digitRight);
                // The next bar to the right in the same row.
                int next = 1 << 20;
                for (const auto& other : *block)
                    if (other.barY == cell.barY && other.barX > cell.barX) next = std::min(next, other.barX);
                EXPECT_LT(cell.arrowX + last, next);
            }
    }
}

}  // namespace
