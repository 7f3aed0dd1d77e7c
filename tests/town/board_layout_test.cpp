// The achievement boards as drawn: every tile's number, in each of the
// three states a tile shows, lies on its tile. Measured on the draw record
// (where each picture lands) and the pictures' own ink; TOWN_SHOTS=dir
// keeps the boards as pictures for a look.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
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

// The ink (alpha above `least`) of a drawn picture, where it lands; a
// picture drawn at another size scales into the box it covers.
Box InkOf(const DrawCall& c, int least = 64) {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(c.handle, &w, &h);
    std::vector<uint32_t> cell;
    if (px == nullptr) {
        // A cell of a sheet: drawn alone onto a clear picture of its size.
        if (GetImageSize(c.handle, &w, &h) != 0 || w <= 0 || h <= 0) return {};
        test_support::Rasterising raster;
        const std::vector<uint32_t> clear(static_cast<size_t>(w) * h, 0);
        const int canvas = CreateImageFromPixels(clear.data(), w, h);
        const int target = GetDrawTarget();
        SetDrawTarget(canvas);
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(0, 0, c.handle, 1);
        SetDrawTarget(target);
        int cw = 0, ch = 0;
        const uint32_t* drawn = GetImagePixels(canvas, &cw, &ch);
        cell.assign(drawn, drawn + static_cast<size_t>(cw) * ch);
        DeleteImage(canvas);
        px = cell.data();
    }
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
