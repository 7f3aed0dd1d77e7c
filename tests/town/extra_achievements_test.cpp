// The extra achievement list (ids 110-161): every condition at and below
// its threshold with the rewards it pays once, the grid edges of unlocking,
// the test-only mode, and the texts of the titles page: each fits the panel,
// is Shift-JIS, and the page draws it.
#include <iconv.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tables/character.h"
#include "tests/support/headless_platform.h"
#include "town/achievement_lines.h"
#include "town_fixture.h"

namespace town_test {
namespace {

// Feeds the extra achievement check with game state just short of and just at each condition, then
// compares the states, badges and queued rewards it leaves. CheckExtraAchievements is called with
// 0 to ask whether anything is pending and with 1 to earn it, and most tests lean on that
// difference. Rewards are plain numbers: below this base they are item ids, from it upward they
// are the base plus a sum of money. The later tests measure the texts, compare drawn screens and
// follow the town square from announcement to payment. All of them start from Reset, because the
// conditions read many shared counters.
constexpr int kMoney = REWARD_MONEY_BASE;

// Holds the neutral starting state and small helpers that set inputs or collect results. The text
// tests derive from it to get the same state plus a font.
class ExtraAchievementTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        Reset();
    }
    void TearDown() override {
        // Cleared again on the way out, before the base fixture goes, because the item counts are
        // static and would reach the next test.
        Reset();
        TownTest::TearDown();
    }
    // Every input of the extra list at a value that meets nothing.
    void Reset() {
        for (int& a : party->achievementState) a = 0;
        for (int& a : party->achievementNew) a = 0;
        for (int& a : town->justUnlocked) a = 0;
        for (int& v : town->rewardSlots) v = 0;
        // Both arrays matter: some conditions look at what was ever obtained, others at what is
        // owned now. Case 127 sets the first for item 861 and must still fail until the second is
        // set.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        for (int& d : party->enemyDefeats) d = 0;
        for (int& f : events->flags) f = 0;
        for (int& j : party->joined) j = 0;
        party->joined[99] = 1;
        // Records 0 to 56 are the ones the cases below write to. A case that starts using a higher
        // record's level, skills or raises must have it cleared here as well.
        for (int n = 0; n <= 56; ++n) {
            CCharacter& c = *party->characters[n];
            c.level = 1;
            c.battlePoints = 0;
            for (int32_t& r : c.statRaises) r = 0;
            for (int32_t& u : c.boostUses) u = 0;
            for (SkillSlot& s : c.skills) s = {0, 0};
        }
        sys->playSeconds = 0;
        party->victories = 0;
        party->money = 0;
        party->libraryRaises = 0;
        party->gemsOffered = 0;
        party->deepestCorridorLayer = 0;
        party->deepestFloor = 0;
        party->dropsObtained = 0;
        party->chestsOpened = 0;
        party->itemsCrafted = 0;
        // Proves the neutral state really is neutral; a new condition that zeros would meet fails
        // here first. The assertion returns from Reset only, and the caller goes on.
        ASSERT_EQ(town->CheckExtraAchievements(0), 0) << "nothing of the extra list is pending";
    }
    // Marks ids first to first + count - 1: Ever(201, 199) covers 201 to 399.
    void Ever(int first, int count) {
        for (int id = first; id < first + count; ++id) CEquipList::everObtained[id] = 1;
    }
    // Starts at id 1 because enemy 0 is not part of the count, so Listed(399) gives exactly 399
    // listed enemies.
    void Listed(int count) {
        for (int id = 1; id <= count; ++id) party->enemyDefeats[id] = 1;
    }
    // Record n joined, its slots 0.. holding ids first.. at `level`.
    void BoostSet(int n, int first, int count, int level) {
        party->joined[n] = 1;
        // BoostSet(56, 37, 8, 5) puts ids 37 to 44 into slots 0 to 7 at level 5. Slots past count
        // keep what they held, which is nothing after Reset.
        for (int s = 0; s < count; ++s) party->characters[n]->skills[s] = {first + s, level};
    }
    // Collects achieved ids in rising order and leaves out those merely opened, since earning an
    // id also opens its neighbours in the grid.
    std::vector<int> Done() const {
        std::vector<int> ids;
        for (int id = 110; id <= 161; ++id)
            if (state[id] == ACHIEVEMENT_DONE) ids.push_back(id);
        return ids;
    }
    // Lists the queue in slot order and skips zeros, which mark free slots. The order counts,
    // because the tests compare it with the order of earning.
    std::vector<int> Queued() const {
        std::vector<int> values;
        for (int v : town->rewardSlots)
            if (v != 0) values.push_back(v);
        return values;
    }
    // Shorthand for the party's array, taken when the fixture object is constructed and so before
    // SetUp runs. The party must exist by then and stay in place for the whole test.
    int* state = party->achievementState;
};

// The rewards each id queues, in order.
const std::map<int, std::vector<int>> kRewards = {
    {110, {393}}, {111, {kMoney + 2000000}}, {112, {882}}, {113, {862, 862}}, {114, {581}},
    {115, {869}}, {116, {868}}, {117, {867}}, {118, {887}}, {119, {44}}, {120, {582}},
    {121, {874}}, {122, {872}}, {123, {875}}, {124, {876}}, {125, {877}}, {126, {884}},
    {127, {593, 593, 593, 593, 593}}, {128, {586, 586, 586}}, {129, {590}}, {130, {397}},
    {131, {401}}, {132, {581}}, {133, {862, 862, 862}}, {134, {862, 862, 862, 862, 862}},
    {135, {870}}, {136, {873, 873, 873, 873, 873}}, {137, {809, 809, 809, 809}}, {138, {871, 871}},
    {139, {874, 874, 874}}, {140, {881}}, {141, {890}}, {142, {kMoney + 400000}}, {143, {582}},
    {144, {599}}, {145, {600}}, {146, {600, 600, 600}}, {147, {867}}, {148, {600}}, {149, {412}},
    {150, {801, 801, 801}}, {151, {869}}, {152, {872}}, {153, {870}}, {154, {kMoney + 1000000}},
    {155, {420}}, {156, {923}}, {157, {924}}, {158, {kMoney + 15000000}},
    {159, {kMoney + 15000000, 596}}, {160, {439}}, {161, {440}},
};

TEST_F(ExtraAchievementTest, EveryConditionAtItsThresholdEarnsOnceAndPaysOnce) {
    // One row for each id. below and at run one after the other on the same state, so at needs to
    // add only the missing step.
    struct Case {
        int id;
        std::function<void()> below;  // just short of the condition
        std::function<void()> at;     // the condition met (on top of below)
        std::vector<int> met;         // ids met then, the case's own last
    };
    CParty& p = *party;
    // Makes a step that sets one event flag. The number and value are captured by copy, because
    // the step runs long after this call has returned.
    auto flag = [this](int n, int v) { return [this, n, v] { events->flags[n] = v; }; };
    // Many rows also place a decoy just outside the counted range. In 115, ids 201 to 399 are 199
    // items and 441 to 445 must not help; id 440 is the 200th. Sums are split to prove they are
    // added up: in 140 the uses are 16 + 7 x 9 = 79, and raising the last from 9 to 10 makes 80.
    // In 149 the raises are 217 + 13 x 214 = 2999, then 3000. Lower steps of the same condition
    // are met too and must be listed in met, in rising order.
    const Case cases[] = {
        {110, [&] { sys->playSeconds = 460799; }, [&] { sys->playSeconds = 460800; }, {110}},
        {111, [&] { sys->playSeconds = 921599; }, [&] { sys->playSeconds = 921600; }, {110, 111}},
        {112, [&] { p.victories = 9999; }, [&] { p.victories = 10000; }, {112}},
        {113, [&] { Ever(0, 53); }, [&] { Ever(60, 1); }, {113}},
        {114, [&] { Ever(0, 59); CEquipList::everObtained[61] = 1; }, [&] { Ever(59, 1); }, {113, 114}},
        {115, [&] { Ever(201, 199); Ever(441, 5); }, [&] { Ever(440, 1); }, {115}},
        {116, [&] { Ever(201, 219); }, [&] { Ever(420, 1); }, {115, 116}},
        {117, [&] { Ever(201, 229); }, [&] { Ever(430, 1); }, {115, 116, 117}},
        {118, [&] { Ever(201, 239); CEquipList::everObtained[200] = 1; }, [&] { Ever(440, 1); },
         {115, 116, 117, 118}},
        {119, [&] { p.money = 9999999; }, [&] { p.money = 10000000; }, {119}},
        {120, [&] { p.money = 99999999; }, [&] { p.money = 100000000; }, {119, 120}},
        {121, [&] { p.libraryRaises = 19999; }, [&] { p.libraryRaises = 20000; }, {121}},
        {122, [&] { p.libraryRaises = 99999; }, [&] { p.libraryRaises = 100000; }, {121, 122}},
        // Enemy id 0 is not listed.
        {123, [&] { Listed(399); p.enemyDefeats[0] = 5; }, [&] { p.enemyDefeats[9999] = 1; }, {123}},
        {124, [&] { Listed(499); }, [&] { Listed(500); }, {123, 124}},
        {125, [&] { Listed(599); }, [&] { Listed(600); }, {123, 124, 125}},
        // Record 57 and above do not count as roster members.
        {126, [&] { for (int n = 0; n <= 54; ++n) p.joined[n] = 1; p.joined[57] = 1; },
         [&] { p.joined[56] = 1; }, {126}},
        {127, [&] { CEquipList::everObtained[861] = 1; }, [&] { CEquipList::ownedCount[861] = 1; }, {127}},
        {128, [&] { CEquipList::ownedCount[861] = 19; }, [&] { CEquipList::ownedCount[861] = 20; },
         {127, 128}},
        {129, [&] { CEquipList::ownedCount[861] = 55; }, [&] { CEquipList::ownedCount[861] = 56; },
         {127, 128, 129}},
        {130, [&] { Ever(924, 1); Ever(981, 1); }, [&] { Ever(980, 1); }, {130}},
        {131, [&] { Ever(925, 19); }, [&] { Ever(960, 1); }, {130, 131}},
        {132, [&] { Ever(925, 55); }, [&] { Ever(980, 1); }, {130, 131, 132}},
        // Record 56 is not considered for the highest level.
        {133,
         [&] { p.joined[56] = 1; p.characters[56]->level = 999; p.characters[3]->level = 499; p.joined[3] = 1; },
         [&] { p.characters[3]->level = 500; }, {133}},
        {134, [&] { p.joined[0] = 1; p.characters[0]->level = 999; p.characters[55]->level = 2000; },
         [&] { p.joined[55] = 1; }, {133, 134}},
        {135, [&] { Ever(501, 95); Ever(601, 5); }, [&] { Ever(600, 1); }, {135}},
        {136, [&] { Ever(501, 99); }, [&] { Ever(600, 1); }, {135, 136}},
        // One slot at level 4, or a record that has not joined, fails.
        {137,
         [&] { BoostSet(4, 1, 12, 5); p.characters[4]->skills[11].level = 4; BoostSet(5, 1, 12, 5); p.joined[5] = 0; },
         [&] { p.characters[4]->skills[11].level = 5; }, {137}},
        // Slots 8-11 may hold anything.
        {138, [&] { BoostSet(56, 37, 8, 5); p.characters[56]->skills[0].id = 1; },
         [&] { p.characters[56]->skills[0].id = 37; p.characters[56]->skills[8] = {3, 1}; }, {138}},
        {139, [&] { BoostSet(7, 71, 8, 5); p.characters[7]->skills[7].level = 6; },
         [&] { p.characters[7]->skills[7].level = 5; }, {139}},
        // The uses of one joined record add up; another record's do not help.
        {140,
         [&] { p.joined[9] = 1; for (int k = 0; k < 8; ++k) p.characters[9]->boostUses[k] = 9; p.characters[9]->boostUses[0] = 16; p.characters[10]->boostUses[0] = 100; },
         [&] { p.characters[9]->boostUses[7] = 10; }, {140}},
        {141, [&] { p.joined[20] = 1; p.characters[20]->boostUses[3] = 159; },
         [&] { p.characters[20]->boostUses[4] = 1; }, {140, 141}},
        {142, [&] { p.gemsOffered = 19; }, [&] { p.gemsOffered = 20; }, {142}},
        {143, [&] { p.gemsOffered = 99; }, [&] { p.gemsOffered = 100; }, {142, 143}},
        {144, [&] { p.deepestCorridorLayer = 99; }, [&] { p.deepestCorridorLayer = 100; }, {144}},
        {145, [&] { p.deepestCorridorLayer = 249; }, [&] { p.deepestCorridorLayer = 250; }, {144, 145}},
        {146, [&] { p.deepestCorridorLayer = 639; }, [&] { p.deepestCorridorLayer = 640; }, {144, 145, 146}},
        {147, [&] { p.deepestFloor = 29; }, [&] { p.deepestFloor = 30; }, {147}},
        {148, flag(4020, 1), flag(4020, 2), {148}},
        // Records that have not joined count for the raise total.
        {149, [&] { for (int k = 0; k < 14; ++k) p.characters[40]->statRaises[k] = 214; p.characters[40]->statRaises[0] = 217; },
         [&] { p.characters[40]->statRaises[13] = 215; }, {149}},
        {150, [&] { p.dropsObtained = 2999; }, [&] { p.dropsObtained = 3000; }, {150}},
        {151, [&] { p.chestsOpened = 499; }, [&] { p.chestsOpened = 500; }, {151}},
        {152, [&] { p.itemsCrafted = 254; }, [&] { p.itemsCrafted = 255; }, {152}},
        {153, [&] { p.characters[56]->battlePoints = 19999; }, [&] { p.characters[56]->battlePoints = 20000; },
         {153}},
        {154, flag(2620, 1), flag(2620, 2), {154}},
        {155, flag(4115, 1), flag(4115, 2), {155}},
        {156, flag(2821, 1), flag(2821, 2), {156}},
        {157, [] {}, flag(2850, 1), {157}},
        {158, [] {}, flag(2932, 1), {158}},
        {159, [&] { for (int n = 2930; n <= 2932; ++n) events->flags[n] = 1; }, flag(2933, 1), {158, 159}},
        {160, [] {}, flag(3024, 1), {160}},
        {161, [] {}, flag(3026, 1), {161}},
    };
    // Ids 110 to 161 are 52, so an id added to the list without a row here is noticed.
    ASSERT_EQ(std::size(cases), 52u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Reset();
        c.below();
        // The ids already met by the lower value, which is met without its last entry. For 120,
        // 99,999,999 money already meets 119.
        const std::vector<int> before(c.met.begin(), c.met.end() - 1);
        // The dry run reports those lower ids when there are some, and nothing otherwise.
        EXPECT_EQ(town->CheckExtraAchievements(0), before.empty() ? 0 : 1);
        // The lower ids are marked achieved by hand rather than earned. That queues no rewards and
        // opens no neighbours, so the checks that follow see only what this case's own id would
        // do.
        for (int& a : party->achievementState) a = 0;
        for (int id : before) state[id] = ACHIEVEMENT_DONE;
        EXPECT_EQ(town->CheckExtraAchievements(1), 0) << "short of the condition";
        EXPECT_EQ(state[c.id], ACHIEVEMENT_HIDDEN);
        EXPECT_TRUE(Queued().empty());

        // Forgets the hand-made marks but keeps the inputs, so every id in met is now earned in a
        // single call.
        for (int& a : party->achievementState) a = 0;
        c.at();
        EXPECT_EQ(town->CheckExtraAchievements(0), 1);
        EXPECT_TRUE(Done().empty()) << "testing changes nothing";
        EXPECT_TRUE(Queued().empty());
        EXPECT_EQ(town->CheckExtraAchievements(1), 1);
        // Done gives rising ids, which is why met has to be written in that order.
        EXPECT_EQ(Done(), c.met);
        // Expected queue: each id's rewards one after another. For 120 that is 44 from id 119,
        // then 582.
        std::vector<int> paid;
        for (int id : c.met) paid.insert(paid.end(), kRewards.at(id).begin(), kRewards.at(id).end());
        EXPECT_EQ(Queued(), paid);
        EXPECT_EQ(party->achievementNew[c.id], 1);
        EXPECT_EQ(town->justUnlocked[c.id], 1);
        // The condition still holds, so only the stored state can stop a second payment.
        EXPECT_EQ(town->CheckExtraAchievements(1), 0) << "earned once";
        EXPECT_EQ(Queued(), paid) << "paid once";
        // The main list shares this state array; its ids must be left alone, and so must not be
        // opened as neighbours of the first row.
        for (int id = 0; id < 110; ++id) EXPECT_EQ(state[id], ACHIEVEMENT_HIDDEN) << "untouched " << id;
    }
}

TEST_F(ExtraAchievementTest, ConditionsAreTestedAfreshAndNegativeMoneyMeetsNothing) {
    // Far below zero and too large for 32 bits; it must meet neither of the money conditions, 119
    // and 120.
    party->money = -100000000000LL;
    EXPECT_EQ(town->CheckExtraAchievements(1), 0);
    party->money = 10000000;
    // The dry run sees the money but stores nothing, so the real check has to look again and finds
    // only 5.
    EXPECT_EQ(town->CheckExtraAchievements(0), 1);
    party->money = 5;  // spent before the unlock check
    EXPECT_EQ(town->CheckExtraAchievements(1), 0);
    EXPECT_EQ(state[119], ACHIEVEMENT_HIDDEN);
}

TEST_F(ExtraAchievementTest, UnlockingOpensOnlyTheGridNeighboursInsideTheList) {
    struct Case {
        int id;
        std::vector<int> opened;
    };
    // The grid is 13 wide and starts at 110, so the row is (id - 110) / 13 and the column the
    // remainder. Id 122 is 12, row 0 and column 12: below it lies 135 and to its left 121. Id 123
    // is the next number but starts row 1, so it must stay hidden.
    const Case cases[] = {
        {122, {135, 121}},       // row 0, last column
        {123, {110, 136, 124}},  // row 1, first column
        {148, {135, 161, 147}},  // row 2, last column
        {161, {148, 160}},       // row 3, last column
        {110, {123, 111}},
        {149, {136, 150}},  // row 3, first column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each case, or the tiles opened by the previous one would be counted again.
        for (int& a : party->achievementState) a = 0;
        for (int& a : party->achievementNew) a = 0;
        town->UnlockExtraAchievement(c.id);
        EXPECT_EQ(state[c.id], ACHIEVEMENT_DONE);
        EXPECT_EQ(party->achievementNew[c.id], 1);
        std::vector<int> opened;
        // Scans past both ends of the extra list, so a neighbour opened outside 110 to 161 is
        // caught.
        for (int id = 0; id < 200; ++id)
            if (state[id] == ACHIEVEMENT_OPEN) opened.push_back(id);
        std::vector<int> expected = c.opened;
        // The table names neighbours by direction, while the scan finds them by rising id.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(opened, expected);
        for (int id = 0; id < 200; ++id) {
            if (id == c.id) continue;
            // The badge belongs to the achieved tile alone; a tile that merely opens gets none.
            EXPECT_EQ(party->achievementNew[id], 0) << id;
        }
    }
    for (int& a : party->achievementState) a = 0;
    // The ids right before and after the list, and some far off including a negative one, must
    // change nothing.
    for (int id : {109, 162, 0, -1, 199}) town->UnlockExtraAchievement(id);
    for (int id = 0; id < 200; ++id) EXPECT_EQ(state[id], ACHIEVEMENT_HIDDEN) << id;
}

TEST_F(ExtraAchievementTest, TwoFloorFoesAndTwoPlayTimesQueueInIdOrder) {
    // These four flags meet 158 and 159 together, and the play time below meets 110 and 111, so
    // four ids are earned in one call.
    for (int n = 2930; n <= 2933; ++n) events->flags[n] = 1;
    sys->playSeconds = 921600;
    EXPECT_EQ(town->CheckExtraAchievements(0), 1);
    EXPECT_TRUE(Done().empty());
    EXPECT_EQ(town->CheckExtraAchievements(1), 1);
    EXPECT_EQ(Done(), (std::vector<int>{110, 111, 158, 159}));
    // Both floor ids pay 15,000,000, so that sum stands twice, followed by the item 596 that only
    // 159 adds.
    EXPECT_EQ(Queued(), (std::vector<int>{393, kMoney + 2000000, kMoney + 15000000, kMoney + 15000000, 596}));
}

TEST_F(ExtraAchievementTest, FullRewardSlotsDropValuesButTheIdIsEarned) {
    // Leaves a single free slot, the last. 100 gems offered earn 142 and 143: the money of 142
    // takes the slot and the item of 143 finds no room.
    for (int& v : town->rewardSlots) v = 1;
    town->rewardSlots[199] = 0;
    party->gemsOffered = 100;
    EXPECT_EQ(town->CheckExtraAchievements(1), 1);
    EXPECT_EQ(state[142], ACHIEVEMENT_DONE);
    EXPECT_EQ(state[143], ACHIEVEMENT_DONE);
    EXPECT_EQ(town->rewardSlots[199], kMoney + 400000);
    // Both ids count as achieved, so the dropped reward is not queued by a later check.
    EXPECT_EQ(town->CheckExtraAchievements(1), 0);
}

// The texts ------------------------------------------------------------

// Whether the bytes decode as Shift-JIS (CP932).
bool IsShiftJis(const std::string& text) {
    // If the system's iconv has no CP932 converter, the function answers false and the text tests
    // fail rather than being skipped.
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // iconv wants a pointer to writable input, hence the copy.
    std::string in = text;
    // A CP932 byte grows to at most three bytes in UTF-8, so four for each leaves room and a false
    // result never comes from a full buffer.
    std::string out(text.size() * 4 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t left = in.size(), room = out.size();
    // iconv returns a count on success, so only -1 is an error; a character cut off at the end is
    // one too.
    const bool ok = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1) && left == 0;
    iconv_close(cd);
    return ok;
}

// Adds a real 16 pixel font, because the width checks and the drawn text need glyphs to measure
// and compare.
class ExtraAchievementTextTest : public ExtraAchievementTest {
protected:
    void SetUp() override {
        ExtraAchievementTest::SetUp();
        // Kept so that TearDown can put the system's own handle back.
        oldFont = sys->font16;
        sys->font16 = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
        ASSERT_GE(sys->font16, 0);
    }
    void TearDown() override {
        // Deletes the test's font and restores the old handle before the base fixture takes down
        // the rest.
        DeleteFontHandle(sys->font16);
        sys->font16 = oldFont;
        ExtraAchievementTest::TearDown();
    }
    // The text is passed as an argument to "%s", so a percent sign inside it is measured and not
    // read as a format.
    int Width(const std::string& s) const { return GetFormattedTextWidthToHandle(sys->font16, "%s", s.c_str()); }
    int oldFont = -1;
};

TEST_F(ExtraAchievementTextTest, EveryTextIsShiftJisAndFitsThePanel) {
    // The panel picture is 800 pixels wide: the title starts at x 10, the
    // detail lines at x 20.
    constexpr int kRight = 790;
    for (int id = 110; id <= 161; ++id) {
        SCOPED_TRACE(id);
        AchievementLines lines;
        ASSERT_TRUE(GetExtraAchievementLines(sys->equipList, id, lines));
        const bool masked = id >= 154;
        // Only masked entries are held to exactly two comments; for the others this compares the
        // count with itself, and the next check asks for at least one.
        EXPECT_EQ(lines.commentCount, masked ? 2 : lines.commentCount);
        EXPECT_GE(lines.commentCount, 1);
        std::vector<std::string> detail = {lines.condition, lines.reward};
        for (int i = 0; i < lines.commentCount; ++i) detail.push_back(lines.comments[i]);
        EXPECT_FALSE(lines.title.empty());
        EXPECT_TRUE(IsShiftJis(lines.title));
        // With the start at x 10, a title may be up to 780 pixels wide; detail lines start ten
        // further right and have 770.
        EXPECT_LE(10 + Width(lines.title), kRight) << lines.title;
        for (const std::string& s : detail) {
            EXPECT_FALSE(s.empty());
            EXPECT_TRUE(IsShiftJis(s));
            EXPECT_EQ(s.find('%'), std::string::npos) << "every name is filled in";
            EXPECT_LE(20 + Width(s), kRight) << s;
        }
        // Reward lines that name an item end in the item's name or its count.
        const int item = kRewards.at(id)[0];
        // Money rewards lie at or above the base and are no index into the name table, and masked
        // entries hide their reward, so neither is looked up.
        if (!masked && item < kMoney) {
            const char* name = sys->equipList->names[item];
            ASSERT_NE(name, nullptr);
            EXPECT_NE(lines.reward.find(name), std::string::npos) << lines.reward;
        }
        if (masked) {
            EXPECT_EQ(lines.condition, "実績条件：？？？？？？？？");
            EXPECT_EQ(lines.reward, "獲得報酬：？？？？");
        }
    }
    // Given lines with the names of the tables filled in.
    AchievementLines lines;
    // The same object is filled again and again, so each call must replace what the last one left.
    GetExtraAchievementLines(sys->equipList, 111, lines);
    EXPECT_EQ(lines.title, "ゴッドプレイヤー");
    EXPECT_EQ(lines.reward, "獲得報酬：200万銭");
    GetExtraAchievementLines(sys->equipList, 121, lines);
    EXPECT_EQ(lines.condition, "実績条件：図書館でｽﾃｰﾀｽ強化を20,000回行う");
    GetExtraAchievementLines(sys->equipList, 142, lines);
    EXPECT_EQ(lines.reward, "獲得報酬：25万銭");
    EXPECT_NE(lines.condition.find(GetCharacterIdentity(56)->shortName), std::string::npos);
    EXPECT_NE(lines.condition.find(sys->equipList->names[862]), std::string::npos);
    GetExtraAchievementLines(sys->equipList, 127, lines);
    EXPECT_NE(lines.condition.find(sys->equipList->names[861]), std::string::npos);
    GetExtraAchievementLines(sys->equipList, 137, lines);
    EXPECT_EQ(lines.condition, "実績条件：全てのブーストスキルを最高レベルまで習得したキャラが存在する");

    // Ids outside the list are refused, and the title still held from 137 must be gone afterwards.
    for (int id : {109, 162, -1}) EXPECT_FALSE(GetExtraAchievementLines(sys->equipList, id, lines)) << id;
    EXPECT_TRUE(lines.title.empty());
}

// Number of pixels of the band [y0, y1) that differ between two pictures.
int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int y0, int y1) {
    int n = 0;
    // Rows are 800 pixels wide, so the band from 496 to 512 is indices 396,800 to 409,599. The
    // loop is bounded by the size of a; b must be at least as long.
    for (int i = y0 * 800; i < y1 * 800 && i < static_cast<int>(a.size()); ++i) n += a[i] != b[i];
    return n;
}

std::vector<uint32_t> Screen() {
    int w = 0, h = 0;
    uint32_t* p = GetImagePixels(SCREEN_BACK, &w, &h);
    if (p == nullptr || w != 800 || h != 600) return {};
    // A copy, since the next page is drawn over the same back buffer.
    return std::vector<uint32_t>(p, p + 800 * 600);
}

TEST_F(ExtraAchievementTextTest, TitlesPageDrawsTheCellUnderTheCursor) {
    test_support::Rasterising raster;  // compares the screens
    // ARCHIVE_SHOTS=dir keeps the drawn pages as pictures for a look.
    const char* shots = std::getenv("ARCHIVE_SHOTS");
    events->flags[35] = 2;
    town->facility = TOWN_ARCHIVE;
    town->archiveState = ARCHIVE_EXTRA_ACHIEVEMENTS;
    town->archiveFrames = 30;
    sys->sceneTimer = 30;
    // Row 3 holds both open and masked cells; the cursor walks over some.
    for (int id = 110; id <= 161; ++id) state[id] = ACHIEVEMENT_DONE;
    state[121] = ACHIEVEMENT_OPEN;
    state[160] = ACHIEVEMENT_HIDDEN;
    party->achievementNew[159] = 1;
    struct Shot {
        int id;
        const char* name;
    };
    const Shot cells[] = {
        {110, "extra_110"},         {121, "extra_121_open"}, {137, "extra_137"},
        {142, "extra_142"},         {159, "extra_159_masked_done"}, {160, "extra_160_hidden"},
    };
    // Keeps each page by id, so that pages drawn at different times can be compared below.
    std::map<int, std::vector<uint32_t>> drawn;
    for (const Shot& s : cells) {
        SCOPED_TRACE(s.id);
        // The cursor cell comes from the id: 159 is 49 places after 110, so row 49 / 13 = 3 and
        // column 10.
        town->archiveRow = (s.id - 110) / 13;
        town->archiveCursor = (s.id - 110) % 13;
        ClearScreen();
        town->DrawArchive();
        drawn[s.id] = Screen();
        ASSERT_FALSE(drawn[s.id].empty());
        if (shots != nullptr) SaveScreenPng((std::string(shots) + "/" + s.name + ".png").c_str());
    }
    // The title band (496-512) and the detail band (514-590) differ from
    // one achievement to the next.
    EXPECT_GT(Differing(drawn[110], drawn[137], 496, 512), 100);
    EXPECT_GT(Differing(drawn[110], drawn[137], 514, 590), 100);
    EXPECT_GT(Differing(drawn[137], drawn[142], 514, 590), 100);
    // An open cell shows its condition line only; an achieved one adds the
    // reward and comment lines; a hidden masked cell shows the masked
    // condition only.
    const std::vector<uint32_t> open = drawn[121];
    // Draws the cell of 121 again, row 0 and column 11, with only its state changed, so a
    // difference in the detail band comes from open against achieved.
    state[121] = ACHIEVEMENT_DONE;
    town->archiveRow = 0;
    town->archiveCursor = 11;
    ClearScreen();
    town->DrawArchive();
    const std::vector<uint32_t> done = Screen();
    // Rows 514 to 529 hold the condition line; the reward and comments start below it, from 532.
    EXPECT_EQ(Differing(open, done, 514, 530), 0) << "the condition line is the same";
    EXPECT_GT(Differing(open, done, 532, 590), 100);
    // Both ids are masked, but 159 is achieved and 160 hidden, so only the first has lines below
    // the condition.
    EXPECT_GT(Differing(drawn[159], drawn[160], 532, 590), 100);
}

TEST_F(ExtraAchievementTextTest, SquareAnnouncesTheExtraListAfterTheMainListAndPaysItsRewards) {
    // 10,000,000 money meets main ids 18-20 and extra id 119.
    party->money = 10000000;
    // Enters the square from its first state at timer zero; the waits below count on each stage
    // starting its timer afresh.
    sys->sceneTimer = 0;
    town->facility = TOWN_SQUARE;
    town->squareState = SQUARE_ENTER;
    Frame();
    ASSERT_EQ(town->squareState, SQUARE_ACHIEVEMENTS);
    RunUntilTimer(120);
    ASSERT_EQ(town->squareState, SQUARE_REWARDS);
    RunUntilTimer(10);
    // The main list's rewards must be acknowledged first; only then does the square turn to the
    // extra list.
    Frame(KEY_DECIDE);
    RunUntilTimer(20);
    ASSERT_EQ(town->squareState, SQUARE_EXTRA_ACHIEVEMENTS);
    // Entering the stage earns nothing yet. The id is still hidden here and achieved once the
    // timer reaches 60.
    EXPECT_EQ(state[119], ACHIEVEMENT_HIDDEN);
    RunUntilTimer(60);
    EXPECT_EQ(state[119], ACHIEVEMENT_DONE);
    EXPECT_EQ(state[120], ACHIEVEMENT_OPEN) << "its neighbour opens";
    // Item 44 stands in the first slot, so the main list's rewards have left the queue by now.
    EXPECT_EQ(town->rewardSlots[0], 44);
    RunUntilTimer(90);
    {
        const char* shots = std::getenv("ARCHIVE_SHOTS");
        std::optional<test_support::Rasterising> raster;
        // The object is made only when a picture is wanted, while DrawSquare runs either way, so
        // the drawing code is exercised in every run.
        if (shots != nullptr) raster.emplace();  // the shot needs pixels
        ClearScreen();
        town->DrawSquare();
        if (shots != nullptr) SaveScreenPng((std::string(shots) + "/square_extra.png").c_str());
    }
    RunUntilTimer(120);
    ASSERT_EQ(town->squareState, SQUARE_EXTRA_REWARDS);
    RunUntilTimer(10);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->squareState, SQUARE_EXTRA_GRANT);
    RunUntilTimer(20);
    // Reset left the count at 0, so 1 means the item was handed over exactly once.
    EXPECT_EQ(CEquipList::ownedCount[44], 1);
    EXPECT_EQ(town->squareState, SQUARE_CHOOSE);
    // The money is still above the threshold, yet nothing is pending, because 119 is stored as
    // achieved.
    EXPECT_EQ(town->CheckExtraAchievements(0), 0);
}

}  // namespace
}  // namespace town_test
