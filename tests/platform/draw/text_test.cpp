// Text drawing: Japanese glyphs of a sensible width, edges, blend modes and
// malformed Shift-JIS. The literals here are Shift-JIS bytes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace {

// Gives each test its own 200 x 60 picture as the draw target, so that text can be drawn and its
// pixels read back. The target, blend mode and brightness are shared state outside the fixture,
// which is why both SetUp and TearDown set them.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        image_ = MakeOffscreenImage(200, 60, 0);
        // A failure here skips the test's body, but TearDown still runs.
        ASSERT_GT(image_, 0);
        SetDrawTarget(image_);
        SetBlendMode(BLEND_NONE, 255);
        SetDrawBrightness(255, 255, 255);
    }
    void TearDown() override {
        // Drawing is pointed back at the back buffer before the picture is deleted, so the target
        // never names a deleted picture.
        SetDrawTarget(SCREEN_BACK);
        SetBlendMode(BLEND_NONE, 255);
        SetDrawBrightness(255, 255, 255);
        DeleteImage(image_);
    }
    // The box goes through the current blend mode and brightness like any other draw, so a test
    // that changes them has to reset them first or fill with black.
    void Fill(unsigned int colour) { DrawBox(0, 0, 200, 60, colour, 1); }
    // Returns a copy, so a result kept from one draw can be compared with a later draw into the
    // same picture. Pixels lie row by row without gaps: (x, y) is at y * 200 + x.
    std::vector<uint32_t> Pixels() {
        int w = 0, h = 0;
        uint32_t* p = GetImagePixels(image_, &w, &h);
        return std::vector<uint32_t>(p, p + w * h);
    }
    int image_ = -1;
};

// Shift 16 gives red, 8 green and 0 blue, each from 0 to 255.
int Channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

TEST_F(TextTest, JapaneseWidthsAreSensible) {
    int font16 = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    int font32 = CreateFontToHandle("メイリオ", 32, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(font16, 0);
    ASSERT_GT(font32, font16);
    int w16 = GetFormattedTextWidthToHandle(font16, "あいう");
    // Three full-width characters at 16 pixels come to about 48, and the test allows 8 either way.
    EXPECT_GE(w16, 40);
    EXPECT_LE(w16, 56);
    int w32 = GetFormattedTextWidthToHandle(font32, "あいう");
    // Twice the size should give twice the width, with 6 pixels for rounding: a w16 of 48 allows
    // 90 to 102.
    EXPECT_GE(w32, 2 * w16 - 6);
    EXPECT_LE(w32, 2 * w16 + 6);
    // The default font is 16 pixels until changed.
    EXPECT_EQ(GetFormattedTextWidth("あいう"), w16);
    // The width is that of the text after formatting, not of the format string.
    EXPECT_EQ(GetFormattedTextWidth("Lv%d　%s", 12, "あ"), GetFormattedTextWidth("Lv12　あ"));
    EXPECT_GT(GetFormattedTextWidth("%d", 123456), GetFormattedTextWidth("%d", 12));
    EXPECT_EQ(GetFormattedTextWidth(""), 0);
    // With a line break the widest line counts, not the sum of the lines.
    EXPECT_EQ(GetFormattedTextWidth("ab\nabcd"), GetFormattedTextWidth("abcd"));
    SetDefaultFontSize(32);
    EXPECT_EQ(GetFormattedTextWidth("あいう"), w32);
    // The default size is shared by all tests and SetUp does not set it, so it must be put back
    // here.
    SetDefaultFontSize(16);
    DeleteFontHandle(font16);
    DeleteFontHandle(font32);
}

TEST_F(TextTest, DrawsVisibleGlyphsInTheColourGiven) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    Fill(0);
    ASSERT_EQ(DrawFormattedText(10, 10, 0xFF0000, font, "あいう%d", 7), 0);
    std::vector<uint32_t> px = Pixels();
    // The bounds start inside out, so the first lit pixel replaces them. Were nothing lit, the
    // check on lit would fail.
    int lit = 0, minX = 200, maxX = 0, minY = 60, maxY = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            uint32_t p = px[y * 200 + x];
            EXPECT_EQ(Channel(p, 8), 0);  // no green or blue in red text
            EXPECT_EQ(Channel(p, 0), 0);
            if (Channel(p, 16) > 0) {
                ++lit;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    EXPECT_GT(lit, 60);
    EXPECT_GE(minX, 10);
    // Measures the text as drawn, with %d already replaced by 7, counted from the start at x = 10
    // and with one pixel to spare.
    EXPECT_LE(maxX, 10 + GetFormattedTextWidthToHandle(font, "あいう7") + 1);
    EXPECT_GE(minY, 10);        // the text hangs below its y
    EXPECT_LE(maxY, 10 + 18);
    DeleteFontHandle(font);
}

TEST_F(TextTest, EdgeFontHasADarkRim) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    // On mid grey both parts of a glyph show: the rim falls below 100, the white body rises above
    // 200, and the ground at 128 counts as neither.
    Fill(MakeColour(128, 128, 128));
    DrawFormattedText(10, 10, 0xFFFFFF, font, "口");
    int darker = 0, brighter = 0;
    for (uint32_t p : Pixels()) {
        if (Channel(p, 16) < 100) ++darker;
        if (Channel(p, 16) > 200) ++brighter;
    }
    EXPECT_GT(darker, 10);
    EXPECT_GT(brighter, 10);
    DeleteFontHandle(font);
}

TEST_F(TextTest, BlendModesApply) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    // Draws a solid block in grey 128 and returns the highest red value in the picture. The ground
    // is filled before the mode is set, and the mode is reset after the text, so that the next
    // Fill is not blended.
    auto brightest = [&](int mode, int param, unsigned int background) {
        Fill(background);
        SetBlendMode(mode, param);
        DrawFormattedText(5, 5, 0x808080, font, "■");
        SetBlendMode(BLEND_NONE, 255);
        int best = 0;
        for (uint32_t p : Pixels()) best = std::max(best, Channel(p, 16));
        return best;
    };
    EXPECT_NEAR(brightest(BLEND_ALPHA, 255, 0), 128, 2);
    // 128 * 128 / 255 is about 64.
    EXPECT_NEAR(brightest(BLEND_ALPHA, 128, 0), 64, 3);
    EXPECT_EQ(brightest(BLEND_ALPHA, 0, 0), 0);
    // The ground's 100 plus the text's 128 gives 228; at strength 0 nothing is added and the 100
    // stays.
    EXPECT_NEAR(brightest(BLEND_ADD, 255, MakeColour(100, 100, 100)), 228, 3);
    EXPECT_EQ(brightest(BLEND_ADD, 0, MakeColour(100, 100, 100)), 100);
    SetDrawBrightness(128, 128, 128);
    // Brightness scales the text's colour as strength did above, again to about 64. The black
    // ground stays black at any brightness, so Fill needs no reset here.
    EXPECT_NEAR(brightest(BLEND_ALPHA, 255, 0), 64, 3);
    SetDrawBrightness(255, 255, 255);
    DeleteFontHandle(font);
}

TEST_F(TextTest, SameTextSamePixels) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    Fill(0);
    DrawFormattedText(3, 7, 0x40C0FF, font, "図鑑敵総数 %d", 123);
    std::vector<uint32_t> first = Pixels();
    Fill(0);
    DrawFormattedText(3, 7, 0x40C0FF, font, "図鑑敵総数 %d", 123);
    EXPECT_EQ(first, Pixels());
    DeleteFontHandle(font);
}

// A line drawn again is its picture made before; texts that differ only in
// the font, the colour or one character each keep their own.
TEST_F(TextTest, DrawnAgainTextsKeepTheirOwnPixels) {
    const int plain = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS, -1, -1, 0, -1);
    const int edged = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    struct Case {
        int font;
        unsigned int colour;
        const char* text;
    };
    // Each case differs from the first in one respect: the edge, the colour, the last character or
    // the length.
    const Case cases[] = {
        {plain, 0xFFFFFF, "HP 120"}, {edged, 0xFFFFFF, "HP 120"}, {plain, 0xFF8000, "HP 120"},
        {plain, 0xFFFFFF, "HP 121"}, {plain, 0xFFFFFF, "HP 12"},
    };
    std::vector<std::vector<uint32_t>> first;
    for (const Case& c : cases) {
        Fill(0x404040);  // grey, so the dark edge shows
        DrawFormattedText(4, 4, c.colour, c.font, "%s", c.text);
        first.push_back(Pixels());
    }
    // All ten pairs must differ, or the second round could not tell a text's own picture from
    // another's.
    for (size_t i = 0; i < first.size(); ++i)
        for (size_t j = i + 1; j < first.size(); ++j) EXPECT_NE(first[i], first[j]) << i << " and " << j;
    // Again, in the other order.
    for (size_t i = std::size(cases); i-- > 0;) {
        Fill(0x404040);  // grey, so the dark edge shows
        DrawFormattedText(4, 4, cases[i].colour, cases[i].font, "%s", cases[i].text);
        // Compared with the first round's copy, so a text given the picture of another case fails
        // here.
        EXPECT_EQ(first[i], Pixels()) << cases[i].text;
    }
    DeleteFontHandle(plain);
    DeleteFontHandle(edged);
}

TEST_F(TextTest, ClipsAtTheTargetEdges) {
    int font = CreateFontToHandle("メイリオ", 32, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    Fill(0);
    // The first two positions cut the text at the top left and bottom right corners, the last two
    // lie wholly outside. A draw that touches no pixel still returns 0.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-20, -20}, {190, 50}, {-1000, 0}, {5000, 5000}})
        EXPECT_EQ(DrawFormattedText(x, y, 0xFFFFFF, font, "あいう"), 0);
    DeleteFontHandle(font);
}

TEST_F(TextTest, MalformedShiftJisDrawsReplacements) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS, -1, -1, 0, -1);
    // In turn: a lead byte at the end of the text, a lead byte followed by an impossible second
    // byte, a byte that cannot start a character, and two well-formed codes with no character in
    // code page 932. The third literal is split because B would otherwise be read as part of the
    // hex escape.
    const char* bad[] = {"\x81", "\x82\x20", ("A\xFF" "B"), "\x85\x40\x85\x40", "\xEF\xFC"};
    for (const char* text : bad) {
        Fill(0);
        // The bytes go in as an argument to %s, so they are text and not part of the format.
        EXPECT_EQ(DrawFormattedText(2, 2, 0xFFFFFF, font, "%s", text), 0);
        EXPECT_GT(GetFormattedTextWidthToHandle(font, "%s", text), 0) << "a replacement glyph has width";
        int lit = 0;
        for (uint32_t p : Pixels()) lit += Channel(p, 16) > 0;
        EXPECT_GT(lit, 0);
    }
    // The bad lead byte keeps the following ASCII character.
    EXPECT_GT(GetFormattedTextWidthToHandle(font, "\x82" "AB"), GetFormattedTextWidthToHandle(font, "AB"));
    DeleteFontHandle(font);
}

TEST_F(TextTest, FontHandles) {
    // Neither 0 nor a number that was never handed out is a font, while -1 stands for the default
    // font.
    EXPECT_EQ(DrawFormattedText(0, 0, 0xFFFFFF, 0, "a"), -1);
    EXPECT_EQ(DrawFormattedText(0, 0, 0xFFFFFF, 987654, "a"), -1);
    EXPECT_EQ(DrawFormattedText(0, 0, 0xFFFFFF, -1, "a"), 0);  // the default font
    int a = CreateFontToHandle("no such face at all", 16, 7, FONT_NORMAL, -1, -1, 0, -1);
    ASSERT_GT(a, 0) << "a missing face falls back to an installed font";
    EXPECT_GT(GetFormattedTextWidthToHandle(a, "あ"), 8);
    EXPECT_EQ(DeleteFontHandle(a), 0);
    EXPECT_EQ(DeleteFontHandle(a), -1);
    EXPECT_EQ(DrawFormattedText(0, 0, 0xFFFFFF, a, "a"), -1);
    int b = CreateFontToHandle("メイリオ", 16, 7, FONT_NORMAL, -1, -1, 0, -1);
    // A deleted font's handle is not given to the next font made, so a handle kept too long is
    // refused and does not draw in another font.
    EXPECT_NE(a, b);
    DeleteFontHandle(b);
}

// A narrowed font: the same glyphs in less width, as tall and edged as the
// font it was made from, drawn inside the width it measures.
TEST_F(TextTest, NarrowedFontsKeepTheirHeightInLessWidth) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    const char* text = "オラン・フレイムハート";
    const int full = GetFormattedTextWidthToHandle(font, "%s", text);
    struct Ink {
        int minX = 200, maxX = -1, minY = 60, maxY = -1, dark = 0;
    };
    auto inkOf = [&](int handle) {
        Fill(MakeColour(128, 128, 128));
        DrawFormattedText(4, 10, 0xFFFFFF, handle, "%s", text);
        Ink ink;
        std::vector<uint32_t> px = Pixels();
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                const int c = Channel(px[y * 200 + x], 16);
                // Anything that is not the grey ground counts as ink, rim and body alike.
                if (c == 128) continue;
                ink.dark += c < 64;
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            }
        return ink;
    };
    const Ink wide = inkOf(font);
    for (int percent : {90, 75, 66}) {
        SCOPED_TRACE(percent);
        const int narrow = CreateNarrowedFontHandle(font, percent);
        ASSERT_GT(narrow, 0);
        const int width = GetFormattedTextWidthToHandle(narrow, "%s", text);
        // The text has 11 characters, so the tolerance is one pixel of rounding for each.
        EXPECT_NEAR(width, full * percent / 100, 11);
        const Ink ink = inkOf(narrow);
        EXPECT_LE(ink.maxX, 4 + width + 1) << "drawn inside its measured width";
        EXPECT_EQ(ink.minY, wide.minY) << "as tall as the font";
        EXPECT_EQ(ink.maxY, wide.maxY);
        EXPECT_GT(ink.dark, 20) << "edged as the font";
        DeleteFontHandle(narrow);
    }
    // Narrowing a narrowed font narrows it again; out of range, no font.
    const int half = CreateNarrowedFontHandle(font, 50);
    const int quarter = CreateNarrowedFontHandle(half, 50);
    // Half of a half is a quarter of the full width: about 176 becomes 88 and then 44.
    EXPECT_NEAR(GetFormattedTextWidthToHandle(quarter, "%s", text), full / 4, 11);
    EXPECT_EQ(CreateNarrowedFontHandle(font, 101), -1);
    EXPECT_EQ(CreateNarrowedFontHandle(font, 24), -1);
    EXPECT_EQ(CreateNarrowedFontHandle(987654, 80), -1);
    const int fromDefault = CreateNarrowedFontHandle(-1, 80);
    EXPECT_GT(fromDefault, 0) << "the default font narrows too";
    DeleteFontHandle(fromDefault);
    DeleteFontHandle(quarter);
    DeleteFontHandle(half);
    DeleteFontHandle(font);
}

// A font with a wider edge: the same glyphs, as wide, on a wider dark rim.
TEST_F(TextTest, EdgedFontsWidenTheRim) {
    int font = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    auto dark = [&](int handle) {
        Fill(MakeColour(128, 128, 128));
        DrawFormattedText(10, 10, 0xFFFFFF, handle, "鈍重");
        int n = 0;
        // White text smoothed onto grey 128 never falls below 128, so values under 64 come from
        // the rim alone. That is why the font without an edge must count 0.
        for (uint32_t p : Pixels()) n += Channel(p, 16) < 64;
        return n;
    };
    const int wide = CreateEdgedFontHandle(font, 2);
    const int none = CreateEdgedFontHandle(font, 0);
    ASSERT_GT(wide, 0);
    ASSERT_GT(none, 0);
    // The rim does not add to the measured width, so changing it leaves a text's layout as it was.
    EXPECT_EQ(GetFormattedTextWidthToHandle(wide, "鈍重"), GetFormattedTextWidthToHandle(font, "鈍重"));
    EXPECT_EQ(dark(none), 0);
    // At least half as many dark pixels again: 100 would have to become more than 150.
    EXPECT_GT(dark(wide), dark(font) * 3 / 2);
    EXPECT_EQ(CreateEdgedFontHandle(font, 5), -1);
    EXPECT_EQ(CreateEdgedFontHandle(987654, 2), -1);
    DeleteFontHandle(none);
    DeleteFontHandle(wide);
    DeleteFontHandle(font);
}

TEST(Codepage, ConversionsAndReplacements) {
    EXPECT_EQ(SjisToUtf8("あいうABC"), "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86" "ABC");
    EXPECT_EQ(SjisToUtf32("\x82\xA0\x81"), (std::u32string{U'あ', 0xFFFD}));
    // A is within the range of second bytes, but the pair has no character, so only the lead byte
    // is replaced and the A is kept.
    EXPECT_EQ(SjisToUtf32("\x82" "A"), (std::u32string{0xFFFD, U'A'}));
    // Code page 932 turns the second character into the full-width tilde U+FF5E, where some other
    // Shift-JIS tables give the wave dash U+301C.
    EXPECT_EQ(SjisToUtf16("ｱ～"), (std::u16string{u'ｱ', u'～'}));
    EXPECT_EQ(Utf8ToSjis("\xE3\x81\x82" "b"), std::string("あb"));
    EXPECT_EQ(Utf8ToSjis("\xF0\x9F\x98\x80"), "?");  // no such character in Shift-JIS
    // The two surrogates join into one character, 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which
    // takes four bytes in UTF-8. Half a pair, as in the next check, becomes U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf16("\xC3\xA9\xFF"), (std::u16string{char16_t(0xE9), char16_t(0xFFFD)}));
    EXPECT_EQ(SjisToUtf8(nullptr), "");
}

}  // namespace
