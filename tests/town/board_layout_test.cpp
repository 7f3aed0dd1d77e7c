// The achievement boards as drawn: every tile's number, in each of the
// three states a tile shows, lies on its tile. Measured on the draw record
// (where each picture lands) and the pictures' own ink; TOWN_SHOTS=dir
// keeps the boards as pictures for a look.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"
#include "town_fixture.h"

namespace town_test {
namespace board_layout {

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 exclusive
    bool Empty() const { return x2 <= x1 || y2 <= y1; }
};

std::string Show(const Box& b) {
    return "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) + "," +
           std::to_string(b.y2) + ")";
}

// A picture's pixels (its width and height in *w, *h); a cell of a sheet
// drawn alone onto a clear picture of its size.
std::vector<uint32_t> PicturePixels(int handle, int* w, int* h) {
    if (const uint32_t* px = GetImagePixels(handle, w, h); px != nullptr)
        return std::vector<uint32_t>(px, px + static_cast<size_t>(*w) * *h);
    if (GetImageSize(handle, w, h) != 0 || *w <= 0 || *h <= 0) return {};
    test_support::Rasterising raster;
    const std::vector<uint32_t> clear(static_cast<size_t>(*w) * *h, 0);
    const int canvas = CreateImageFromPixels(clear.data(), *w, *h);
    const int target = GetDrawTarget();
    SetDrawTarget(canvas);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, 0, handle, 1);
    SetDrawTarget(target);
    int cw = 0, ch = 0;
    const uint32_t* drawn = GetImagePixels(canvas, &cw, &ch);
    std::vector<uint32_t> cell(drawn, drawn + static_cast<size_t>(cw) * ch);
    DeleteImage(canvas);
    return cell;
}

// The ink (alpha above `least`) of a drawn picture, where it lands; a
// picture drawn at another size scales into the box it covers.
Box InkOf(const DrawCall& c, int least = 64) {
    int w = 0, h = 0;
    const std::vector<uint32_t> pixels = PicturePixels(c.handle, &w, &h);
    if (pixels.empty()) return {};
    const uint32_t* px = pixels.data();
    Box b{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (static_cast<int>(px[static_cast<size_t>(y) * w + x] >> 24) > least)
                b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x + 1), std::max(b.y2, y + 1)};
    if (b.Empty()) return {};
    const double sx = double(c.x2 - c.x1) / w, sy = double(c.y2 - c.y1) / h;
    return {c.x1 + int(b.x1 * sx), c.y1 + int(b.y1 * sy), c.x1 + int(b.x2 * sx + 0.999),
            c.y1 + int(b.y2 * sy + 0.999)};
}

// How a number drawn by the digit calls `digits` reads on the screen: the
// mean luminance of its strokes (where a digit's picture is opaque; of a
// light number only its light face, inside the digits' own dark edge)
// against that of what lies right around them (the pixels at most two away
// where no digit has ink).
double NumberContrast(const uint32_t* screen, int sw, int sh, const std::vector<DrawCall>& digits, bool light) {
    std::vector<int> mark(static_cast<size_t>(sw) * sh, 0);  // 2 stroke, 1 ink, 0 none
    int x1 = sw, y1 = sh, x2 = 0, y2 = 0;  // the digits' pictures and two pixels round them
    for (const DrawCall& c : digits) {
        x1 = std::max(0, std::min(x1, c.x1 - 2)), y1 = std::max(0, std::min(y1, c.y1 - 2));
        x2 = std::min(sw, std::max(x2, c.x2 + 2)), y2 = std::min(sh, std::max(y2, c.y2 + 2));
        int w = 0, h = 0;
        const std::vector<uint32_t> px = PicturePixels(c.handle, &w, &h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int X = c.x1 + x, Y = c.y1 + y;
                if (X < 0 || Y < 0 || X >= sw || Y >= sh) continue;
                const uint32_t p = px[static_cast<size_t>(y) * w + x];
                const int alpha = int(p >> 24), green = int((p >> 8) & 255);
                int& m = mark[static_cast<size_t>(Y) * sw + X];
                const int here = alpha >= 192 && (!light || green >= 160) ? 2 : alpha >= 48 ? 1 : 0;
                m = std::max(m, here);
            }
    }
    double stroke = 0, around = 0;
    int strokes = 0, arounds = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const int m = mark[static_cast<size_t>(y) * sw + x];
            const double l = test_support::Luminance(screen[static_cast<size_t>(y) * sw + x]);
            if (m == 2) {
                stroke += l, ++strokes;
                continue;
            }
            if (m == 1) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    const int X = x + dx, Y = y + dy;
                    near = X >= 0 && Y >= 0 && X < sw && Y < sh && mark[static_cast<size_t>(Y) * sw + X] == 2;
                }
            if (near) around += l, ++arounds;
        }
    if (strokes == 0 || arounds == 0) return 0;
    const double a = stroke / strokes, b = around / arounds;
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class BoardLayoutTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        events->flags[35] = 2;
        town->facility = TOWN_ARCHIVE;
        town->archiveFrames = 30;  // the tiles at their full size
        town->archiveRow = town->archiveCursor = 0;
        for (int& a : party->achievementNew) a = 0;
    }
};

}  // namespace board_layout
}  // namespace town_test

using namespace town_test;
using namespace town_test::board_layout;

// Both boards with their tiles hidden, open and achieved by turns: each
// number's digits lie inside the ink of the tile they are drawn on.
TEST_F(BoardLayoutTest, EveryNumberLiesOnItsTile) {
    CSystem& s = *sys;
    for (int shift = 0; shift < 3; ++shift) {
        for (int id = 0; id < 200; ++id) party->achievementState[id] = (id + shift) % 3;
        for (int state : {ARCHIVE_ACHIEVEMENTS, ARCHIVE_EXTRA_ACHIEVEMENTS}) {
            SCOPED_TRACE("board " + std::to_string(state) + " shift " + std::to_string(shift));
            town->archiveState = state;
            StartDrawRecord();
            town->DrawArchive();
            StopDrawRecord();
            std::vector<DrawCall> tiles;
            for (const DrawCall& c : DrawRecord())
                for (int k = 1; k <= 3; ++k)
                    if (c.handle == town->boardPictures[k]) tiles.push_back(c);
            ASSERT_GE(tiles.size(), 52u);
            int digits = 0;
            for (const DrawCall& c : DrawRecord()) {
                bool digit = false;
                for (int i = 0; i < 10; ++i) digit = digit || c.handle == s.digitM[i] || c.handle == s.digitS[i];
                if (!digit) continue;
                const DrawCall* on = nullptr;
                for (const DrawCall& t : tiles)
                    if (c.x1 >= t.x1 - 8 && c.x1 < t.x2 && c.y1 >= t.y1 && c.y1 < t.y2) on = &t;
                if (on == nullptr) continue;  // the page's own numbers
                ++digits;
                const Box tile = InkOf(*on), ink = InkOf(c);
                EXPECT_TRUE(ink.x1 >= tile.x1 && ink.y1 >= tile.y1 && ink.x2 <= tile.x2 && ink.y2 <= tile.y2)
                    << "digit " << Show(ink) << " off its tile " << Show(tile);
            }
            EXPECT_GE(digits, 52 + 9);
        }
    }
    if (const char* dir = std::getenv("TOWN_SHOTS")) {
        test_support::Rasterising raster;
        town->archiveState = ARCHIVE_ACHIEVEMENTS;
        ClearScreen();
        town->DrawArchive();
        SaveScreenPng((std::string(dir) + "/board.png").c_str());
    }
}

// The chosen tile's number under the turning ring, on both boards and on the
// tiles of each brightness they draw, hidden, open and achieved, with and
// without the new badge, at frames across the ring's pulse: it reads at a
// contrast of 4.5 against what lies right around its strokes.
TEST_F(BoardLayoutTest, TheChosenTilesNumberReadsInEveryState) {
    test_support::Rasterising raster;  // reads the screen
    CSystem& s = *sys;
    struct Board {
        int state, first, top;  // the page, its first id and its first row's centre
        std::vector<int> cells;  // chosen cells (13 x row + column): tiles of each brightness
    };
    const Board boards[] = {{ARCHIVE_ACHIEVEMENTS, 0, 78, {0, 1, 92, 93, 103}},
                            {ARCHIVE_EXTRA_ACHIEVEMENTS, 110, 184, {0, 12, 43, 44, 51}}};
    const char* kStates[3] = {"hidden", "open", "done"};
    for (const Board& board : boards) {
        town->archiveState = board.state;
        for (int cell : board.cells) {
            const int id = board.first + cell;
            town->archiveRow = cell / 13;
            town->archiveCursor = cell % 13;
            const int cx = 72 + 54 * (cell % 13), cy = board.top + 53 * (cell / 13);
            for (int a = ACHIEVEMENT_HIDDEN; a <= ACHIEVEMENT_DONE; ++a)
                for (int badge = 0; badge <= 1; ++badge)
                    for (int g : {50, 100}) {  // the ring's light at its fullest and at its least
                        SCOPED_TRACE("id " + std::to_string(id) + " " + kStates[a] + (badge ? " with the badge" : "") +
                                     ", frame " + std::to_string(g));
                        party->achievementState[id] = a;
                        party->achievementNew[id] = badge;
                        town->archiveFrames = g;
                        int w = 0, h = 0;
                        const uint32_t* screen = test_support::RecordedScreen(
                            [&] {
                                ClearScreen();
                                town->DrawArchive();
                            },
                            &w);
                        GetImageSize(SCREEN_BACK, &w, &h);
                        ASSERT_NE(screen, nullptr);
                        if (g == 100)
                            test_support::KeepFrame("archive_id" + std::to_string(id) + "_" + kStates[a] +
                                                    (badge ? "_new" : ""));
                        // The number's digits where it is drawn on the tile.
                        const int size = a == ACHIEVEMENT_HIDDEN ? 1 : 3;
                        const int* sheet = size == 1 ? s.digitS : s.digitM;
                        const int x0 = cx + (size == 1 ? -20 : -30), pitch = CSystem::DigitCellOf(size).pitch;
                        std::vector<DrawCall> digits;
                        for (const DrawCall& c : DrawRecord())
                            if (c.y1 == cy && (c.x1 - x0) % pitch == 0 && c.x1 >= x0 && c.x1 < x0 + 3 * pitch &&
                                std::find(sheet, sheet + 10, c.handle) != sheet + 10)
                                digits.push_back(c);
                        ASSERT_EQ(digits.size() % s.CountDigits(id - board.first + 1), 0u);
                        ASSERT_FALSE(digits.empty());
                        EXPECT_GE(NumberContrast(screen, w, h, digits, a == ACHIEVEMENT_DONE),
                                  test_support::kLeastContrast);
                    }
            party->achievementState[id] = 0;
            party->achievementNew[id] = 0;
        }
    }
}
