// The factory makes each of these gimmicks with its class constants.
#include <vector>

#include "events/script_kit.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

TEST_F(TreasureTest, EachGimmickIsMadeWithItsConstantsAndKeepsTheExtraOnlyWhereItTakesOne) {
    struct Case {
        int number;
        int trigger;
        int symbol;
        bool keepsExtra;
    };
    // Each event is made with the extra 3040. Numbers 7, 8, 92 and 98 drop it and must show 0; if
    // the test passed 0, keeping and dropping would look the same.
    const Case cases[] = {
        {4, TRIGGER_STEP_GIMMICK, 4, true}, {5, TRIGGER_STEP, 5, true},  {6, TRIGGER_STEP, 8, true},
        {7, TRIGGER_NONE, 9, false},        {8, TRIGGER_NONE, 10, false}, {9, TRIGGER_STEP, 5, true},
        {72, TRIGGER_EXAMINE, 36, true},    {92, TRIGGER_STEP, 27, false}, {93, TRIGGER_STEP, 31, true},
        {94, TRIGGER_STEP, 30, true},       {95, TRIGGER_STEP, 29, true}, {96, TRIGGER_STEP, 28, true},
        {97, TRIGGER_STEP, 3, true},        {98, TRIGGER_STEP, 35, false}, {99, TRIGGER_STEP, 34, true},
    };
    for (const Case& c : cases) {
        // The two cell numbers differ, so that x and y swapped on the way would show.
        auto e = Make(c.number, 12, 34, 3040);
        ASSERT_NE(e, nullptr) << c.number;
        EXPECT_EQ(e->number, c.number);
        EXPECT_EQ(e->triggerKind, c.trigger) << c.number;
        EXPECT_EQ(e->mapSymbol, c.symbol) << c.number;
        EXPECT_EQ(e->extra, c.keepsExtra ? 3040 : 0) << c.number;
        EXPECT_EQ(e->cellX, 12);
        EXPECT_EQ(e->cellY, 34);
        EXPECT_EQ(e->step, 0);
    }
}

}  // namespace

namespace {

// The chosen yes/no answer of these gimmicks stands at full brightness,
// where the kit's tinted form takes the floor's tint.
TEST_F(TreasureTest, ThePlainYesNoFormDrawsTheChosenAnswerUntinted) {
    test_support::Rasterising raster;  // reads the screen
    std::vector<uint32_t> white(40 * 40, 0xFFFFFFFFu);
    system->choiceYes = CreateImageFromPixels(white.data(), 40, 40);
    system->yesNoCursor = 0;
    // Blue is the one channel this tint lets through, so a white answer drawn with the tint comes
    // out as 0x0000FF and one drawn without it as 0xFFFFFF.
    dungeon->tint[0] = 0;
    dungeon->tint[1] = 0;
    dungeon->tint[2] = 255;
    struct Case {
        ChoiceShade shade;
        uint32_t colour;
    };
    const Case cases[] = {{ChoiceShade::FULL, 0xFFFFFFu}, {ChoiceShade::BAR_TINTED, 0x0000FFu}};
    for (const Case& c : cases) {
        auto e = Make(98);
        e->stepFrame = 12;
        SetDrawTarget(SCREEN_BACK);
        // Without a clear screen the second row could read what the first one drew.
        ClearScreen();
        DrawChoice(*e, ChoiceForm::YES_NO, 0, 0, c.shade);
        int w = 0, h = 0;
        const uint32_t* screen = GetImagePixels(SCREEN_BACK, &w, &h);
        ASSERT_NE(screen, nullptr);
        // Pixels lie row by row, so this is x 500, y 350, a point inside the answer's picture. The
        // mask drops the top byte, which the comparison leaves out.
        EXPECT_EQ(screen[350 * w + 500] & 0xFFFFFFu, c.colour) << static_cast<int>(c.shade);
    }
    DeleteImage(system->choiceYes);
}

}  // namespace
