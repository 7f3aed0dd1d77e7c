// The level hall's pages as drawn: the count arrows beside the levels they
// change and the bonus rows' labels on their bars, measured on the draw
// record (where each picture and text lands) and the pictures' own ink.
// TOWN_SHOTS=dir keeps the pages as pictures for a look.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"
#include "tests/town/facilities/facility_fixture.h"

using namespace facility_test;

namespace hall_layout_test {
namespace {

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 exclusive
    bool Empty() const { return x2 <= x1 || y2 <= y1; }
};

bool Overlap(const Box& a, const Box& b) {
    return !a.Empty() && !b.Empty() && a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

std::string Show(const Box& b) {
    return "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) + "," +
           std::to_string(b.y2) + ")";
}

// The box of a picture's ink (alpha above a quarter) in its own pixels.
Box PictureInk(int handle) {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(handle, &w, &h);
    Box b{w, h, 0, 0};
    for (int y = 0; px != nullptr && y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[static_cast<size_t>(y) * w + x] >> 24) > 64)
                b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x + 1), std::max(b.y2, y + 1)};
    return b.Empty() ? Box{} : b;
}

// Where a drawn picture's ink lands: a plain draw at its corner, a turned
// one (upright or half a turn round) scaled into the box it covers.
Box InkOf(const DrawCall& c) {
    int w = 0, h = 0;
    GetImageSize(c.handle, &w, &h);
    const Box ink = PictureInk(c.handle);
    if (w <= 0 || h <= 0 || ink.Empty()) return {};
    const double sx = double(c.x2 - c.x1) / w, sy = double(c.y2 - c.y1) / h;
    return {c.x1 + int(ink.x1 * sx), c.y1 + int(ink.y1 * sy), c.x1 + int(ink.x2 * sx + 0.999),
            c.y1 + int(ink.y2 * sy + 0.999)};
}

// A turned draw half a turn round mirrors its ink across the box it covers.
Box MirroredInkOf(const DrawCall& c) {
    const Box b = InkOf(c);
    return {c.x1 + (c.x2 - b.x2), c.y1 + (c.y2 - b.y2), c.x1 + (c.x2 - b.x1), c.y1 + (c.y2 - b.y1)};
}

std::vector<DrawCall> Recorded(int handle = DRAW_ANY, int kind = DRAW_ANY) {
    DrawQuery q;
    q.handle = handle;
    q.kind = kind;
    return FindDrawCalls(q);
}

void KeepShot(CTown* town, const char* name) {
    const char* dir = std::getenv("TOWN_SHOTS");
    if (dir == nullptr) return;
    test_support::Rasterising raster;
    ClearScreen();
    town->DrawLevelHall();
    SaveScreenPng((std::string(dir) + "/" + name + ".png").c_str());
}

}  // namespace
}  // namespace hall_layout_test

using namespace hall_layout_test;

// The system lives on between tests: the frame of the second each test here
// sets goes back as it was.
class HallLayoutTest : public FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        frameInSecond = sys->frameInSecond;
    }
    void TearDown() override {
        sys->frameInSecond = frameInSecond;
        FacilityTest::TearDown();
    }
    int frameInSecond = 0;
};

// The count pages, up and down, at levels of one to seven digits and every
// step of the arrows' bob: the lower arrow stands clear of both Lv marks,
// of the three small arrows and of the level it points from.
TEST_F(HallLayoutTest, TheLowerArrowKeepsClearOfTheLevels) {
    CSystem& s = *sys;
    struct Case {
        int page, level, count;
    };
    const Case cases[] = {
        {HALL_LEVEL_COUNT, 1, 2},      {HALL_LEVEL_COUNT, 9, 5},         {HALL_LEVEL_COUNT, 95, 12},
        {HALL_LEVEL_COUNT, 4321, 100}, {HALL_LEVEL_COUNT, 9999990, 9},   {HALL_LEVEL_DOWN_COUNT, 3, 2},
        {HALL_LEVEL_DOWN_COUNT, 120, 50}, {HALL_LEVEL_DOWN_COUNT, 9999999, 999998},
    };
    for (const Case& c : cases) {
        CCharacter& ch = Ready(1, c.level, int64_t{1} << 60);
        town->hallCharacter = 1;
        town->hallState = c.page;
        town->hallLevelCount = c.count;
        for (int f : {0, 10, 20}) {
            SCOPED_TRACE("page " + std::to_string(c.page) + " level " + std::to_string(c.level) + " frame " +
                         std::to_string(f));
            s.frameInSecond = f;
            StartDrawRecord();
            town->DrawLevelHall();
            StopDrawRecord();
            std::vector<DrawCall> triangles = Recorded(s.triangle);
            // The three small arrows, the lower arrow twice (tinted, then
            // multiplied), the raise arrow.
            ASSERT_GE(triangles.size(), 5u);
            std::vector<Box> lower, small;
            for (const DrawCall& t : triangles) {
                if (std::abs((t.y1 + t.y2) / 2 - 142) > 1) continue;  // the level line's
                if (t.x2 - t.x1 == 50) small.push_back(InkOf(t));
                else if (t.brightR == (c.page == HALL_LEVEL_COUNT ? 100 : 255) || t.blendMode == BLEND_MULTIPLY_ALPHA)
                    lower.push_back(MirroredInkOf(t));
            }
            ASSERT_EQ(small.size(), 3u);
            ASSERT_GE(lower.size(), 2u);
            std::vector<DrawCall> lv = Recorded(party->miniLvImage);
            std::erase_if(lv, [](const DrawCall& d) { return d.y1 != 140; });
            ASSERT_EQ(lv.size(), 2u);
            for (const Box& arrow : lower) {
                for (const DrawCall& mark : lv)
                    EXPECT_FALSE(Overlap(arrow, InkOf(mark))) << "the arrow " << Show(arrow) << " on Lv " << Show(InkOf(mark));
                for (const Box& a : small) EXPECT_FALSE(Overlap(arrow, a)) << "the arrow " << Show(arrow) << " on " << Show(a);
                for (const DrawCall& d : Recorded()) {
                    bool digit = false;
                    for (int i = 0; i < 10; ++i) digit = digit || d.handle == s.digitL[i];
                    if (digit && d.y1 == 119) {
                        EXPECT_FALSE(Overlap(arrow, InkOf(d))) << "the arrow " << Show(arrow) << " on a digit";
                    }
                }
            }
        }
        (void)ch;
    }
    town->hallState = HALL_LEVEL_COUNT;
    town->hallLevelCount = 12;
    Ready(1, 95, int64_t{1} << 60);
    s.frameInSecond = 20;
    KeepShot(town, "hall_level_count");
}

// The rows of ink a text covers below its top, in the game's edged font.
struct Rows {
    int first = 0, last = -1;
};

Rows TextInkRows(int font, const std::string& text) {
    test_support::Rasterising raster;
    const int target = MakeOffscreenImage(400, 40, 0);
    SetDrawTarget(target);
    SetBlendMode(BLEND_NONE, 0);
    DrawBox(0, 0, 400, 40, 0, 1);
    DrawFormattedText(0, 10, MakeColour(255, 255, 255), font, "%s", text.c_str());
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(target, &w, &h);
    Rows r{h, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[static_cast<size_t>(y) * w + x] & 0xFFFFFF) r = {std::min(r.first, y - 10), std::max(r.last, y - 10)};
    SetDrawTarget(SCREEN_BACK);
    DeleteImage(target);
    return r;
}

// The rows of a bar's bottom rim: from the first row below the middle whose
// colour stands off the middle row's (the rim's dark and light lines), to
// the last inked row.
Rows BottomRim(int bar) {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(bar, &w, &h);
    if (px == nullptr) return {};
    auto lum = [&](int y) {
        const uint32_t p = px[static_cast<size_t>(y) * w + 40];
        return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
    };
    Rows r{h, -1};
    for (int y = h / 2; y < h; ++y) {
        if ((px[static_cast<size_t>(y) * w + 40] >> 24) < 64) break;
        if (std::abs(lum(y) - lum(h / 2)) > 30) r.first = std::min(r.first, y);
        r.last = y;
    }
    return r;
}

// The bonus page's rows for two members and every cursor row, in the
// game's edged font: each label's ink, edge and all, lies on its own bar,
// inside the bar's dark rim.
TEST_F(HallLayoutTest, BonusLabelsLieOnTheirBars) {
    CSystem& s = *sys;
    const int oldFont = s.font16;
    s.font16 = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(s.font16, 0);
    const int bar = s.choiceBarM[1];
    for (int n : {1, 9}) {
        Ready(n, 50);
        party->CopyCharacter(PREVIEW_RECORD, n);
        party->characters[PREVIEW_RECORD]->levelBonus[0] += 3;
        town->hallCharacter = n;
        town->hallState = HALL_BONUS;
        for (int cursor = 0; cursor < 7; ++cursor) {
            SCOPED_TRACE("member " + std::to_string(n) + " cursor " + std::to_string(cursor));
            town->hallBonusCursor = cursor;
            StartDrawRecord();
            town->DrawLevelHall();
            StopDrawRecord();
            const std::vector<DrawCall> bars = Recorded(bar);
            int labels = 0;
            for (const DrawCall& t : Recorded(DRAW_ANY, DRAW_CALL_TEXT)) {
                if (t.y1 < 216 || t.y1 >= 216 + 21 * 7) continue;  // the rows' texts
                // The bar the text starts on: the last one drawn at its row.
                const DrawCall* own = nullptr;
                for (const DrawCall& b : bars)
                    if (t.y1 >= b.y1 && t.y1 < b.y2 && t.x1 >= b.x1 && t.x1 < b.x2) own = &b;
                if (own == nullptr) continue;  // the change, right of the bars
                ++labels;
                const Rows ink = TextInkRows(s.font16, t.text);
                EXPECT_GE(t.y1 + ink.first, own->y1 + BottomRim(bar).first - BottomRim(bar).last + 1)
                    << t.text << " reaches the bar's top";
                EXPECT_LT(t.y1 + ink.last, own->y1 + BottomRim(bar).first)
                    << t.text << " hangs on the bar's bottom rim (rows " << BottomRim(bar).first << "-"
                    << BottomRim(bar).last << " of the bar at " << own->y1 << ")";
            }
            EXPECT_GE(labels, 7);
        }
    }
    town->hallBonusCursor = 2;
    KeepShot(town, "hall_bonus");
    DeleteFontHandle(s.font16);
    s.font16 = oldFont;
}

// The member pick pages of the hall, level up and bonus points: the chosen
// card is lit by drawing it once more added over itself, and its portrait
// keeps its own colours under that light (measured where the portrait's
// picture is opaque, the card with the cursor on it and off it).
TEST_F(HallLayoutTest, TheChosenCardsPortraitKeepsItsColours) {
    test_support::Rasterising raster;  // reads the screen
    for (int n = 1; n <= 4; ++n) Ready(n, 30, int64_t{1} << 40);
    for (int page : {HALL_PICK_LEVEL_UP, HALL_PICK_BONUS}) {
        SCOPED_TRACE("page " + std::to_string(page));
        town->hallState = page;
        town->hallListRow = 0;
        double face[2] = {0, 0};  // the first card's portrait, chosen and not
        for (int cursor : {0, 1}) {
            town->hallListCursor = cursor;
            int sw = 0;
            const uint32_t* screen = test_support::RecordedScreen(
                [&] {
                    ClearScreen();
                    town->DrawLevelHall();
                },
                &sw);
            ASSERT_GT(party->rosterList[0], 0);
            const int portrait = party->characters[party->rosterList[0]]->portraitSmall;
            const std::vector<DrawCall> drawn = Recorded(portrait);
            ASSERT_FALSE(drawn.empty());
            int w = 0, h = 0;
            const uint32_t* own = GetImagePixels(portrait, &w, &h);
            ASSERT_NE(own, nullptr);
            ASSERT_NE(screen, nullptr);
            double sum = 0;
            int count = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if ((own[size_t(y) * w + x] >> 24) < 250) continue;
                    sum += test_support::Luminance(screen[size_t(drawn[0].y1 + y) * sw + drawn[0].x1 + x]);
                    ++count;
                }
            ASSERT_GT(count, 100);
            face[cursor] = sum / count;
        }
        EXPECT_NEAR(face[0], face[1], 0.01) << "the chosen card's portrait, lit " << face[0] << " against " << face[1];
    }
}
