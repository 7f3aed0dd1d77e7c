// Event flags: new-game presets and the floor unlocks and one-time patches.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "events/event_list.h"
#include "events/number_list.h"
#include "events_env.h"
#include "party/party.h"

namespace {

// Expands a list of numbers and ranges into a set, so "46-47,100" gives 46, 47 and 100. A number
// named twice counts once.
std::set<int> Listed(const char* text) {
    std::set<int> numbers;
    ForEachListedNumber(text, [&](int n) { numbers.insert(n); });
    return numbers;
}

class FlagTest : public ::testing::Test {
protected:
    // Tests with a table of cases also call this directly, once for each case, to get a new list
    // and party, so that no flag carries over. The list holds a plain pointer to the party, which
    // has to be set again each time.
    void SetUp() override {
        list = std::make_unique<CEventList>();
        party = std::make_unique<CParty>();
        list->party = party.get();
    }
    // Flags that differ from `before`.
    std::set<int> Changed(const int32_t* before) const {
        std::set<int> changed;
        for (int i = 0; i < EVENT_FLAG_COUNT; ++i) {
            if (list->flags[i] != before[i]) changed.insert(i);
        }
        return changed;
    }
    std::unique_ptr<CEventList> list;
    std::unique_ptr<CParty> party;
};

TEST_F(FlagTest, NewGamePresetsAreExactlyTheListedFlags) {
    list->InitNewGameFlags();
    // 300 is the arrival scene of floor 3, which waits on its cell from a new game.
    // With them the events of floors 28-30 and 40 that only the one-time
    // patches of a loaded game make available: a new game has them too.
    const std::set<int> presets = Listed(
        "0-37,46-47,100,110,114-115,117-119,122-123,125,131,182-202,211-212,214,217,219,"
        "286-301,310,314,318-320,322,324-326,383-399,"
        "2801,2820-2822,2830,2901-2902,2920-2923,3001,3020-3021,3040-3041,3043,3050-3051,"
        "3053,3060-3061,3063,4001,4020-4021,"
        "3022-3023,3025,3027-3028,3030,4030-4038");
    for (int i = 0; i < EVENT_FLAG_COUNT; ++i) {
        // These two hold 2 after a new game, while the loop expects only 0 or 1; they are checked
        // on their own below.
        if (i == 70 || i == 4040) continue;
        EXPECT_EQ(list->flags[i], presets.count(i) ? 1 : 0) << "flag " << i;
    }
    // 53 and 54 are the marks that ApplyFlagPatch53 and UnlockExtraFloors set to 2. They stay 0
    // here, so a new game does not count as having had either.
    for (int marker : {53, 54}) EXPECT_EQ(list->flags[marker], 0);
    for (int marker : {70, 4040}) EXPECT_EQ(list->flags[marker], 2);
}

// Flag 5000 is no preset and keeps its 2, but flag 3 is one and drops from 2 to 1. The call is
// therefore no reset: values left from an earlier game survive unless the list is new.
TEST_F(FlagTest, NewGamePresetsOnlySetAndNeverClear) {
    list->flags[5000] = 2;
    list->flags[3] = 2;
    list->InitNewGameFlags();
    EXPECT_EQ(list->flags[5000], 2);
    EXPECT_EQ(list->flags[3], 1);
}

TEST_F(FlagTest, FloorFourUnlockAndCharacterTwelve) {
    struct Case {
        int joined12;
        int flag420Before;
        int flag420After;
    };
    // Character 12 having joined raises flag 420 from 0 to 1, but a 2 stays 2 whether he has
    // joined or not, so a finished event is not opened again.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {1, 2, 2}, {0, 2, 2}};
    for (const Case& c : cases) {
        SetUp();
        party->joined[12] = c.joined12;
        list->flags[420] = c.flag420Before;
        list->UnlockFloors4To6();
        EXPECT_EQ(list->flags[420], c.flag420After) << "joined " << c.joined12;
        EXPECT_EQ(list->flags[400], 1);
        EXPECT_EQ(list->flags[699], 1);
        EXPECT_EQ(list->flags[403], 0);
    }
}

TEST_F(FlagTest, FloorSevenUnlockThenPatch53) {
    struct Case {
        int flag513;
        int flag2014;
        int flag714;
        int flag1610;
    };
    // Flag 714 opens only when 513 is 2; a 1 is not enough. Flag 1610 opens when 2014 is not zero,
    // with 1 and 5 giving the same result.
    const Case cases[] = {{2, 0, 1, 0}, {1, 1, 0, 1}, {0, 5, 0, 1}};
    for (const Case& c : cases) {
        SetUp();
        list->flags[513] = c.flag513;
        list->flags[2014] = c.flag2014;
        // Set to 2 beforehand to show that 1116 ends at 0 even if its event was already finished.
        list->flags[1116] = 2;
        list->UnlockFloors7To20();
        list->ApplyFlagPatch53();
        EXPECT_EQ(list->flags[714], c.flag714);
        EXPECT_EQ(list->flags[1610], c.flag1610);
        for (int n = 1114; n <= 1126; ++n) {
            const bool cleared = n == 1116 || n == 1120 || n == 1124;
            EXPECT_EQ(list->flags[n], cleared ? 0 : 1) << n;
        }
        EXPECT_EQ(list->flags[1710], 0);
        EXPECT_EQ(list->flags[1811], 0);
        EXPECT_EQ(list->flags[53], 2);
        EXPECT_EQ(list->flags[2099], 1);
    }
}

// Every flag starts at 7, a value the routines never write, so each write shows, even one of 0.
// After ApplyFlagPatch4040, for example, 3022 must be 1, 4040 must be 2 and 3024 must still be 7.
TEST_F(FlagTest, RoutinesWriteOnlyTheirFlags) {
    struct Case {
        const char* name;
        void (CEventList::*routine)();
        const char* ones;
        const char* twos;
    };
    const Case cases[] = {
        {"patch70", &CEventList::ApplyFlagPatch70,
         "2801,2820-2822,2830,2901-2902,2920-2923,3001,3020-3021,3040-3041,3043,3050-3051,3053,"
         "3060-3061,3063,4001,4020-4021",
         "70"},
        {"patch4040", &CEventList::ApplyFlagPatch4040, "3022-3023,3025,3027-3028,3030,4030-4038",
         "4040"},
        {"extra floors", &CEventList::UnlockExtraFloors,
         "140,2101,2115,2189-2199,2201,2213-2218,2293-2299,2301,2313-2315,2388-2399,2412-2414,"
         "2487-2499,2501,2510-2514,2520-2522,2525-2527,2529,2591-2599,2601,2611,2695-2699,4401,"
         "4412-4413,4488-4499,4501-4502,4512-4516,4586-4599,4601,4613-4616,4687-4699,4701,4714,"
         "4718-4721,4724,4780-4799,4801,4814-4815,4817-4818,4820-4824,4886-4903,4911-4913,"
         "4915-4919,4921,4988-5001,5010-5014,5017,5019-5023,5087-5099",
         "54"},
        {"4617", &CEventList::EnableEvent4617, "4617", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int i = 0; i < EVENT_FLAG_COUNT; ++i) list->flags[i] = 7;  // nothing holds 7
        (list.get()->*c.routine)();
        const std::set<int> ones = Listed(c.ones), twos = Listed(c.twos);
        for (int i = 0; i < EVENT_FLAG_COUNT; ++i) {
            const int expected = ones.count(i) ? 1 : twos.count(i) ? 2 : 7;
            ASSERT_EQ(list->flags[i], expected) << c.name << " flag " << i;
        }
    }
}

// The patch puts a finished 2801 back from 2 to 1, so running it again later would undo progress.
// Flag 70, left at 2, records that it has been applied.
TEST_F(FlagTest, Patch70OverwritesAFinishedFlagOnce) {
    list->flags[2801] = 2;
    list->ApplyFlagPatch70();
    EXPECT_EQ(list->flags[2801], 1);
    EXPECT_EQ(list->flags[70], 2);
}

// 9999 is the highest number here that has a flag. 10001 is a real event number but lies beyond
// the flags, so it reads 0 just as 10000 and -1 do.
TEST_F(FlagTest, NumbersWithoutAFlagReadLocked) {
    list->flags[9999] = 1;
    EXPECT_EQ(list->FlagOf(9999), 1);
    EXPECT_EQ(list->FlagOf(10001), 0);
    EXPECT_EQ(list->FlagOf(10000), 0);
    EXPECT_EQ(list->FlagOf(-1), 0);
}

}  // namespace
