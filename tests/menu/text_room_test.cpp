// Texts of the camp pages in the room their panels give them: the item
// counts of the two-column lists, the options page's description and the
// members' names on their cards, measured on the draw record (where each
// text lands) against the pictures' own pixels. MENU_SHOTS=dir keeps the
// pages drawn as pictures for a look.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"

namespace text_room_test {
namespace {

constexpr int kLargestCount = 65535;  // the most an item's count in a save holds

std::vector<DrawCall> Texts() {
    DrawQuery q;
    q.kind = DRAW_CALL_TEXT;
    return FindDrawCalls(q);
}

std::vector<DrawCall> Pictures(int handle) {
    DrawQuery q;
    q.handle = handle;
    return FindDrawCalls(q);
}

std::string Utf8(const std::string& sjis) { return SjisToUtf8(sjis.c_str()); }

// The alpha of a picture's pixel, 0 off the picture.
int AlphaAt(int handle, int x, int y) {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(handle, &w, &h);
    if (px == nullptr || x < 0 || y < 0 || x >= w || y >= h) return 0;
    return static_cast<int>(px[static_cast<size_t>(y) * w + x] >> 24);
}

// MENU_SHOTS=dir keeps a picture of what `draw` draws, rasterised for it
// alone; without it nothing is drawn.
template <class Draw>
void KeepShot(const char* name, Draw draw) {
    const char* dir = std::getenv("MENU_SHOTS");
    if (dir == nullptr) return;
    test_support::Rasterising raster;
    ClearScreen();
    draw();
    SaveScreenPng((std::string(dir) + "/" + name + ".png").c_str());
}

}  // namespace
}  // namespace text_room_test

using namespace text_room_test;

// Every count from one digit to the largest a save holds, on every page of
// the item lists: it starts 300 px into its bar and ends 4 px short of the
// bar's end, clear of the item's name.
TEST_F(MenuTest, ItemCountsStayInTheirColumn) {
    const int bar = system->choiceBarL[0];
    int barW = 0, barH = 0;
    ASSERT_EQ(GetImageSize(bar, &barW, &barH), 0);
    for (int i = 1; i < 1000; ++i) CEquipList::everObtained[i] = 1;
    for (int count : {1, 9, 99, 220, 999, 9999, kLargestCount}) {
        for (int i = 1; i < 1000; ++i) CEquipList::ownedCount[i] = count;
        for (int page : {0, 9, 10, 23, 25, 38, 40, 48}) {
            SCOPED_TRACE("count " + std::to_string(count) + " page " + std::to_string(page));
            StartDrawRecord();
            party->DrawItemListPage(page, 56, 164);
            StopDrawRecord();
            const std::vector<DrawCall> bars = Pictures(bar);
            ASSERT_EQ(bars.size(), 20u);
            std::vector<DrawCall> texts = Texts();
            for (const DrawCall& b : bars) {
                const DrawCall* name = nullptr;
                const DrawCall* shown = nullptr;
                for (const DrawCall& t : texts) {
                    if (t.y1 != b.y1 + 2 || t.x1 < b.x1 || t.x1 >= b.x1 + barW) continue;
                    (t.x1 == b.x1 + 300 ? shown : name) = &t;
                }
                ASSERT_NE(shown, nullptr) << "a count on the bar at " << b.x1 << "," << b.y1;
                EXPECT_EQ(shown->text, "×" + std::to_string(count));
                EXPECT_LE(shown->x2, b.x1 + barW - 4) << "the count runs past its bar";
                if (name != nullptr) {
                    EXPECT_LE(name->x2, shown->x1 - 2) << Utf8(name->text) << " runs into its count";
                }
            }
        }
    }
    KeepShot("items_65535", [&] { party->DrawItemListPage(0, 56, 164); });
}

// The page label over every item list, "n/Tページ": the page number, the
// slash, the total's digits and ページ each keep a gap to the next. A
// two-digit total ("/12", the pages of 10-23) stood with its last digit in
// ページ's first glyph. Each part's ink is found by drawing it alone where
// and as large as the record shows it.
TEST_F(MenuTest, ThePageLabelsPartsKeepApart) {
    test_support::Rasterising raster;  // reads the screen
    std::vector<int> cells;
    for (const int* strip : {system->digitL, system->digitS}) cells.insert(cells.end(), strip, strip + 15);
    // The columns a call's ink covers drawn alone on a black screen,
    // [first, last).
    const auto inkOf = [&](const DrawCall& c) {
        ClearScreen();
        if (c.kind == DRAW_CALL_TEXT) {
            DrawFormattedText(c.x1, c.y1, MakeColour(255, 255, 255), system->font16, "%s", c.text.c_str());
        } else {
            int w = 0, h = 0;
            GetImageSize(c.handle, &w, &h);
            DrawImageRotated((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2, double(c.x2 - c.x1) / std::max(1, w), 0.0, c.handle, 1);
        }
        int sw = 0, sh = 0;
        const uint32_t* screen = GetImagePixels(SCREEN_BACK, &sw, &sh);
        int first = sw, last = -1;
        for (int y = std::max(0, c.y1); screen != nullptr && y < std::min(sh, c.y2); ++y)
            for (int x = std::max(0, c.x1 - 4); x < std::min(sw, c.x2 + 4); ++x)
                if (test_support::Luminance(screen[size_t(y) * sw + x]) > 0.2) first = std::min(first, x), last = std::max(last, x);
        return std::pair<int, int>{first, last + 1};
    };
    for (int page : {0, 9, 10, 11, 23, 25, 38, 40, 48}) {
        SCOPED_TRACE("page " + std::to_string(page));
        StartDrawRecord();
        party->DrawItemListPage(page, 56, 164);
        StopDrawRecord();
        std::vector<DrawCall> label;  // the label's line, above the bars
        for (const DrawCall& c : FindDrawCalls(DrawQuery{}))
            if (c.y2 > 164 - 64 && c.y1 < 164 - 10 &&
                (c.kind == DRAW_CALL_TEXT || std::find(cells.begin(), cells.end(), c.handle) != cells.end()))
                label.push_back(c);
        ASSERT_GE(label.size(), 4u);
        EXPECT_EQ(label.back().text, "ページ");
        struct Part {
            int left, right;
            std::string what;
        };
        std::vector<Part> parts;
        for (const DrawCall& c : label) {
            const auto [left, right] = inkOf(c);
            parts.push_back({left, right, c.kind == DRAW_CALL_TEXT ? Utf8(c.text) : "the cell at " + std::to_string(c.x1)});
        }
        std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.left < b.left; });
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            EXPECT_GE(parts[i + 1].left - parts[i].right, 1)
                << parts[i].what << " (ink to " << parts[i].right << ") touches " << parts[i + 1].what << " (from "
                << parts[i + 1].left << ")";
    }
    KeepShot("items_page11", [&] { party->DrawItemListPage(10, 56, 164); });
}

// The options page's description of every row lies on its band: it ends
// where the band, which fades out to its right, is still at least half as
// opaque as where the text starts.
TEST_F(MenuTest, OptionDescriptionsStayOnTheirBand) {
    Enter(7, 0);
    ASSERT_EQ(menu->page, MenuPage::MENU_OPTIONS);
    const int band = menu->nBaseImages[2];
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(band, &w, &h), 0);
    const int left = 300 - w / 2, middle = h / 2;  // the band is drawn centred at (300, 160)
    const int strong = AlphaAt(band, 16 - left, middle);
    ASSERT_GT(strong, 64);
    int end = 16;
    while (end < left + w && AlphaAt(band, end - left, middle) * 2 >= strong) ++end;
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        menu->optionsRow = row;
        StartDrawRecord();
        menu->DrawOptions();
        StopDrawRecord();
        int found = 0;
        for (const DrawCall& t : Texts()) {
            if (t.y1 != 153) continue;
            ++found;
            EXPECT_EQ(t.x1, 16);
            EXPECT_LE(t.x2, end) << Utf8(t.text) << " runs off its band";
        }
        EXPECT_EQ(found, 1);
    }
    menu->optionsRow = 6;
    KeepShot("options_row6", [&] { menu->DrawOptions(); });
}

// Every roster member on the camp cards, as the main page draws them and as
// its member choice lights them: the short name, right-aligned where the
// cards align it, ends inside the card's frame, clear of its right border.
TEST_F(MenuTest, CardNamesEndInsideTheFrame) {
    const int frame = party->charaBaseImages[3];
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(frame, &w, &h), 0);
    // The frame's right border: the first column from the right, on the
    // name's line, that the frame's ink covers.
    const int nameLine = 36 + 8;
    int border = w - 1;
    while (border > w / 2 && AlphaAt(frame, border, nameLine) < 128) --border;
    while (border > w / 2 && AlphaAt(frame, border - 1, nameLine) >= 128) --border;
    ASSERT_GT(border, w / 2);
    for (int n = 1; n <= 56; ++n) {
        SCOPED_TRACE("member " + std::to_string(n));
        party->joined[n] = 1;
        party->formation[0] = n;
        struct Way {
            const char* name;
            void (*draw)(MenuTest&, CMenu*, CParty*, int);
        };
        const Way ways[] = {
            {"status panel", [](MenuTest&, CMenu*, CParty* p, int m) { p->DrawStatusPanel(10, 494, m, 255, 255, 255); }},
            {"member choice", [](MenuTest&, CMenu* menu, CParty*, int) { menu->DrawMemberHighlight(0); }},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            StartDrawRecord();
            way.draw(*this, menu, party, n);
            StopDrawRecord();
            const std::vector<DrawCall> texts = Texts();
            ASSERT_EQ(texts.size(), 2u);
            const DrawCall& name = texts[0];
            ASSERT_EQ(name.text, std::string(party->characters[n]->shortName));
            EXPECT_EQ(name.x1, 190 - GetFormattedTextWidth("%s", party->characters[n]->shortName))
                << "right-aligned to the card's x + 180 as the font measures it";
            EXPECT_LE(name.x2, 10 + border - 2) << Utf8(name.text) << " touches the border";
            EXPECT_GE(name.x2, 10 + border - 6) << Utf8(name.text) << " narrowed more than it needs";
        }
        party->joined[n] = n <= 4;
    }
    party->formation[0] = 1;
    KeepShot("card_member9", [&] {
        party->joined[9] = 1;
        party->formation[0] = 9;
        party->DrawStatusPanel(10, 494, 9, 150, 255, 200);
        party->joined[9] = 0;
        party->formation[0] = 1;
    });
}

// Every roster member's full name on the skill-learning page, in large
// letters right-aligned at x 780 beside the skill list's lower rows: it keeps
// clear of the cost column those rows end in, narrowed where it needs to be
// and only then.
TEST_F(MenuTest, LearnPageNamesKeepClearOfTheCostColumn) {
    // The game's large font (kept for the run: its narrowed faces are).
    const int oldFont = system->font32;
    system->font32 = CreateFontToHandle("メイリオ", 32, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(system->font32, 0);
    menu->learnState = LearnPageState::LEARN_PICK_SKILL;
    menu->learnMember = 0;
    menu->learnPortraitFrames = 10;
    int narrowed = 0;
    for (int n = 1; n <= 56; ++n) {
        SCOPED_TRACE("member " + std::to_string(n));
        party->joined[n] = 1;
        party->formation[0] = n;
        const char* name = party->characters[n]->fullName;
        StartDrawRecord();
        menu->DrawLearn();
        StopDrawRecord();
        const DrawCall* shown = nullptr;
        const std::vector<DrawCall> texts = Texts();
        for (const DrawCall& t : texts)
            if (t.y1 == 428) shown = &t;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text, std::string(name));
        // The cost column: the small digits the list's rows end in, left of
        // the name's line and on its rows.
        int costRight = 0;
        for (const DrawCall& c : DrawRecord())
            for (int i = 0; i < 10; ++i)
                if (c.handle == system->digitS[i] && c.x2 <= 500 && c.y2 > shown->y1 && c.y1 < shown->y2)
                    costRight = std::max(costRight, c.x2);
        ASSERT_GT(costRight, 400) << "no cost column beside the name";
        EXPECT_GE(shown->x1, costRight + 8) << Utf8(name) << " runs over the cost column";
        EXPECT_LE(shown->x2, 781) << Utf8(name);
        EXPECT_GE(shown->x2, 776) << Utf8(name) << " is not right-aligned at 780";
        const int full = GetFormattedTextWidthToHandle(system->font32, "%s", name);
        const bool fits = full <= 780 - costRight - 8;
        if (fits) {
            EXPECT_EQ(shown->x1, 780 - full) << Utf8(name) << " narrowed though it fits";
        }
        narrowed += fits ? 0 : 1;
        party->joined[n] = n <= 4;
    }
    party->formation[0] = 1;
    EXPECT_GE(narrowed, 2) << "the long names measured";
    KeepShot("learn_member2", [&] {
        party->formation[0] = 2;
        menu->DrawLearn();
        party->formation[0] = 1;
    });
    system->font32 = oldFont;
}
