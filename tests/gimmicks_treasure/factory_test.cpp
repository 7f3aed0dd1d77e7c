// The factory makes each of these gimmicks with its class constants.
#include "treasure_env.h"

namespace {

// Has the factory make each gimmick in the table at one cell with one extra value, and compares
// the trigger, map symbol, kept extra and starting step with the row.
TEST_F(TreasureTest, EachGimmickIsMadeWithItsConstantsAndKeepsTheExtraOnlyWhereItTakesOne) {
    struct Case {
        int number;
        int trigger;
        int symbol;
        bool keepsExtra;
    };
    const Case cases[] = {
        {4, TRIGGER_STEP_GIMMICK, 4, true}, {5, TRIGGER_STEP, 5, true},  {6, TRIGGER_STEP, 8, true},
        {7, TRIGGER_NONE, 9, false},        {8, TRIGGER_NONE, 10, false}, {9, TRIGGER_STEP, 5, true},
        {72, TRIGGER_EXAMINE, 36, true},    {92, TRIGGER_STEP, 27, false}, {93, TRIGGER_STEP, 31, true},
        {94, TRIGGER_STEP, 30, true},       {95, TRIGGER_STEP, 29, true}, {96, TRIGGER_STEP, 28, true},
        {97, TRIGGER_STEP, 3, true},        {98, TRIGGER_STEP, 35, false}, {99, TRIGGER_STEP, 34, true},
    };
    for (const Case& c : cases) {
        // 12 and 34 differ so that swapped cells would show, and 3040 is not 0, so a kept extra
        // cannot pass for a dropped one. Gimmicks 5 and 9 share trigger and symbol; here the
        // number alone tells them apart.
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
