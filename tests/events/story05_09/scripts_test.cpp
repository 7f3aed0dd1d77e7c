// Every script of floors 5-9 played through each of its branches: the
// flags, items, recruits and battles it leaves, the speakers and portraits
// of its lines against the speaker table, and the form of every line.
#include <algorithm>
#include <functional>
#include <set>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

using Setup = std::function<void(GameObjects&)>;

// One branch of one script: the state to prepare, the answers to give and the traces to find
// afterwards. Trailing members left out of a table row become empty, which means no answers for
// answers but no checks for flagsAfter, joins and visits. An empty bosses list is stricter, since
// the battle count is compared and any fight then fails the case.
struct Case {
    const char* name;
    int number;
    // May be null: RunCase tests it before calling. It runs after the scene's own flag is set to
    // 1, so a setup can still overwrite that flag.
    Setup setup;
    // Only the listed flags are compared. A pair with the value 0 therefore does real work: in
    // "514 short", {611, 0} proves that the early ending leaves the next scene locked, while "514
    // long" expects 1 there.
    std::vector<std::pair<int, int>> flagsAfter;
    std::vector<int> bosses;  // the enemy in slot 13 of each battle, in order
    // Each one listed must also come out with the experience and skill points that the test gives
    // for a fresh recruit. Joins that are not listed go unnoticed.
    std::vector<int> joins;   // roster characters who have joined afterwards
    std::vector<int> visits;  // steps the run enters, in this order
    // Maps the step that asks a question to the answer given there. For event 513, {340, 0} leads
    // from step 340 to 400 and ends with flag 513 at 2, while {340, 1} leads to 800 and ends with
    // it at 3.
    std::map<int, int> answers;
};

// Gives one character a battle count, the condition that several scenes branch on. The table uses
// it on both sides of a limit: with character 15 at 119, event 512 goes from step 0 to 10 and its
// flag stays 1, and at 120 it goes from step 0 to 200 and the flag becomes 2.
Setup Fought(int roster, int battles, std::initializer_list<std::pair<int, int>> flags = {}) {
    return [=](GameObjects& g) {
        g.party->characters[roster]->battlePoints = battles;
        for (auto [n, v] : flags) g.eventList->flags[n] = v;
    };
}
// Sets how many of an item are held and whether it was ever obtained, two facts that scripts can
// tell apart. Owned(219, 0, true) means "had it once, has none now", which sends event 810 through
// step 210 instead of 250.
Setup Owned(int item, int count, bool ever = false) {
    return [=](GameObjects&) {
        CEquipList::ownedCount[item] = count;
        // The condition groups as (ever || count > 0) ? 1 : 0, so holding at least one item marks
        // it as obtained even when ever is left false.
        CEquipList::everObtained[item] = ever || count > 0 ? 1 : 0;
    };
}
Setup WithFlags(std::initializer_list<std::pair<int, int>> flags) {
    // An initializer_list does not own its elements, and the returned function runs long after
    // this call has ended. The vector keeps a copy that lives as long as the function does.
    std::vector<std::pair<int, int>> list(flags);
    return [list](GameObjects& g) {
        for (auto [n, v] : list) g.eventList->flags[n] = v;
    };
}

// Marks characters as joined by writing the joined table directly, so no recruit reward is paid
// and their records stay as the new game left them. The optional flags are written last. Both
// lists are copied into vectors because the returned function outlives the arguments.
Setup Joined(std::initializer_list<int> roster, std::initializer_list<std::pair<int, int>> flags = {}) {
    std::vector<int> list(roster);
    std::vector<std::pair<int, int>> flagList(flags);
    return [list, flagList](GameObjects& g) {
        for (int n : list) g.party->joined[n] = 1;
        for (auto [n, v] : flagList) g.eventList->flags[n] = v;
    };
}

// The same event number appears once for each branch, with the name telling the branches apart in
// a failure message. The table is built before any test runs, but its setups touch the game only
// when RunCase calls them. Where a branch hangs on a limit, the rows sit right at it, such as 149
// and 150 battles for event 611, so a limit moved by one is caught.
const Case kCases[] = {
    {"510", 510, [](GameObjects&) { for (int id : {821, 822, 823}) CEquipList::ownedCount[id] = 1; },
     {{510, 2}, {1111, 1}, {1310, 1}, {1410, 1}}, {}, {21}, {410, 420, 430, 440}},
    {"511", 511, nullptr, {{511, 2}, {610, 1}}, {9050}, {23}, {110, 120, 130, 200, 210, 220, 330, 340, 350}},
    {"512 short", 512, Fought(15, 119), {{512, 1}}, {}, {}, {0, 10, 90, 100}},
    {"512 long", 512, Fought(15, 120), {{512, 2}}, {}, {}, {0, 200, 270, 310}},
    {"513 the star witch", 513, nullptr, {{513, 2}, {714, 1}}, {}, {16}, {330, 340, 400, 610, 620, 630, 640},
     {{340, 0}}},
    {"513 the shield bearer", 513, nullptr, {{513, 3}, {714, 1}}, {}, {17}, {330, 340, 800, 970, 980, 990, 1000},
     {{340, 1}}},
    {"514 short", 514, Fought(12, 99), {{514, 1}, {611, 0}}, {}, {}, {0, 10, 60}},
    {"514 long", 514, Fought(12, 100), {{514, 2}, {611, 1}}, {}, {}, {0, 200, 290}},
    {"515", 515, nullptr, {{515, 2}}, {9051}, {22}, {160, 170, 180, 190, 400, 410, 420, 430}},
    {"516", 516, nullptr, {{516, 2}}, {9070}, {}, {20, 30, 40, 100, 110, 200, 210, 220, 230}},
    {"517", 517, nullptr, {{517, 1}}, {}, {}, {10, 20, 30}},
    {"520", 520, nullptr, {{520, 2}, {713, 1}}, {}, {}, {220, 230, 240, 250}},
    {"521", 521, nullptr, {{521, 2}}, {9304}, {}, {0, 10, 20}},
    {"610", 610, Owned(840, 5), {{610, 2}}, {9060}, {24}, {70, 90, 170, 180, 190, 300, 310, 320, 330, 370, 390}},
    {"611 short", 611, Fought(12, 149), {{611, 1}, {711, 0}}, {}, {}, {0, 10, 60}},
    {"611 long", 611, Fought(12, 150), {{611, 2}, {711, 1}}, {}, {}, {0, 200, 280}},
    {"612", 612, nullptr, {{612, 2}, {616, 1}}, {}, {}, {90, 100}},
    {"613", 613, nullptr, {{613, 2}}, {9061}, {}, {410, 420, 421, 430, 440, 570, 580}},
    {"614", 614, Joined({11}), {{614, 2}}, {9071}, {}, {10, 20, 30, 60, 70, 80, 90, 100, 130}},
    {"615", 615, Joined({6}), {{615, 2}}, {9072}, {}, {30, 40, 50, 80, 90, 120, 130, 140, 150}},
    {"616 without the staff", 616, nullptr, {{616, 1}, {910, 0}}, {}, {}, {0, 10, 60}},
    {"616 with three staffs", 616, Owned(29, 3), {{616, 2}, {910, 1}}, {}, {}, {0, 200, 300}},
    {"619", 619, nullptr, {{619, 2}}, {}, {26}, {0, 10, 120, 130, 140, 150}},
    {"620", 620, nullptr, {{620, 2}}, {9305}, {}, {0, 10, 20}},
    {"700", 700, Joined({11, 24}), {{700, 2}}, {}, {}, {170, 180}},
    {"710", 710, Joined({25}), {{710, 2}, {722, 1}}, {}, {}, {10, 20, 21, 30, 120}},
    {"711 short", 711, Fought(12, 199), {{711, 1}, {811, 0}}, {}, {}, {0, 10, 60}},
    {"711 long", 711, Fought(12, 200), {{711, 2}, {811, 1}}, {}, {}, {0, 200, 280}},
    {"712", 712, nullptr, {{712, 2}, {718, 1}, {719, 1}, {720, 1}, {816, 1}, {817, 1}}, {}, {}, {310, 320}},
    {"713", 713, nullptr, {{713, 2}, {818, 1}}, {}, {}, {20, 30, 31, 40, 220}},
    {"714 after the star witch", 714, WithFlags({{513, 2}}), {{714, 2}, {1011, 1}}, {}, {30}, {0, 10, 290, 310}},
    {"714 after the shield bearer", 714, WithFlags({{513, 3}}), {{714, 2}, {1011, 1}}, {}, {31},
     {0, 500, 710, 730}},
    {"715", 715, Joined({6}), {{715, 2}}, {}, {}, {270, 280}},
    {"716", 716, Joined({25}), {{716, 2}}, {9073}, {}, {40, 50, 60, 90, 100, 140, 150, 160}},
    {"717", 717, nullptr, {{717, 2}}, {9074}, {}, {30, 40, 50, 100, 110, 140, 150, 160}},
    {"718 no seed", 718, nullptr, {{718, 1}}, {}, {}, {0, 10, 40}},
    {"718 one seed", 718, WithFlags({{816, 2}}), {{718, 1}}, {}, {}, {0, 500, 550, 560, 580}},
    {"718 three seeds", 718, WithFlags({{719, 2}, {720, 2}, {817, 2}}), {{718, 1}}, {}, {}, {0, 500, 580}},
    {"718 four seeds", 718, WithFlags({{719, 2}, {720, 2}, {816, 2}, {817, 2}}), {{718, 2}}, {9075}, {27},
     {0, 1000, 1070, 1080, 1170, 1180, 1190}},
    {"719", 719, Joined({6}, {{720, 1}}), {{719, 2}, {720, 1}}, {}, {}, {60, 70}},
    {"720", 720, Joined({6}, {{719, 1}}), {{720, 2}, {719, 1}}, {}, {}, {60, 70}},
    {"721", 721, nullptr, {{721, 2}}, {9076}, {28}, {20, 30, 40, 80, 90, 100, 110, 140, 150, 300, 320, 430}},
    {"722", 722, Joined({22}), {{722, 2}, {723, 1}}, {}, {}, {10, 20, 30, 90}},
    {"723", 723, Joined({25}), {{723, 2}, {721, 1}}, {}, {}, {0, 10, 20, 180}},
    {"729", 729, Joined({6, 10}, {{819, 1}}), {{729, 2}, {819, 2}}, {}, {}, {70, 80}},
    {"730", 730, nullptr, {{730, 2}}, {9306}, {}, {0, 10, 20}},
    {"810 once obtained", 810, Owned(219, 0, true), {{810, 2}, {812, 1}}, {}, {}, {200, 210, 220, 300, 370}},
    {"810 never obtained", 810, nullptr, {{810, 2}, {812, 1}}, {}, {}, {200, 250, 260, 300, 370}},
    {"811 short", 811, Fought(12, 199), {{811, 1}, {914, 0}}, {}, {}, {0, 10, 60}},
    {"811 long", 811, Fought(12, 200), {{811, 2}, {914, 1}}, {}, {}, {0, 200, 290}},
    {"812 two amulets", 812, Owned(219, 2), {{812, 1}}, {}, {}, {0, 10, 50}},
    {"812 three amulets", 812, Owned(219, 3), {{812, 2}, {1012, 1}, {1015, 1}}, {}, {32},
     {0, 100, 150, 151, 152, 160, 400, 410, 420}},
    {"813 short", 813, [](GameObjects& g) { Joined({10, 24})(g); g.party->characters[10]->battlePoints = 200; g.party->characters[24]->battlePoints = 119; },
     {{813, 1}}, {}, {}, {0, 10, 60}},
    {"813 long", 813, [](GameObjects& g) { Joined({10, 24})(g); g.party->characters[10]->battlePoints = 200; g.party->characters[24]->battlePoints = 120; },
     {{813, 2}}, {}, {}, {0, 200, 330, 360, 520}},
    {"814", 814, Joined({10}), {{814, 2}}, {9081}, {43}, {310, 320, 330, 410, 420, 430, 440}},
    {"815", 815, Joined({6, 25}), {{815, 2}}, {9080}, {33}, {190, 200, 210, 220, 810, 820, 830, 840}},
    {"816", 816, Joined({6}, {{817, 1}}), {{816, 2}, {817, 1}}, {}, {}, {60, 70}},
    {"817", 817, Joined({6}, {{816, 1}}), {{817, 2}, {816, 1}}, {}, {}, {60, 70}},
    {"818", 818, nullptr, {{818, 2}, {810, 1}}, {}, {}, {210, 220, 230, 240}},
    {"819", 819, Joined({6}), {{819, 1}}, {}, {}, {60, 70}},
    {"820 gate open", 820, Joined({6, 10}, {{318, 2}}), {{820, 2}}, {}, {}, {0, 100, 190}},
    {"820 gate available only", 820, Joined({6}, {{318, 1}}), {{820, 1}}, {}, {}, {0, 10, 30}},
    {"821 gate open", 821, Joined({10}, {{512, 2}}), {{821, 2}}, {}, {}, {0, 100, 130}},
    {"821 gate shut", 821, WithFlags({{512, 1}}), {{821, 1}}, {}, {}, {0, 10, 30}},
    {"822 gate open", 822, Joined({10}, {{813, 2}}), {{822, 2}}, {}, {}, {0, 100, 130}},
    {"822 gate shut", 822, WithFlags({{813, 1}}), {{822, 1}}, {}, {}, {0, 10, 30}},
    {"823 gate shut", 823, nullptr, {{823, 1}}, {}, {}, {0, 10, 30}},
    {"823 gate open", 823, Joined({10}, {{1019, 3}}), {{823, 2}}, {}, {}, {0, 100, 130}},
    {"824 gate open", 824, Joined({10}, {{1312, 2}}), {{824, 2}}, {}, {}, {0, 100, 130}},
    {"824 gate shut", 824, nullptr, {{824, 1}}, {}, {}, {0, 10, 30}},
    {"825", 825, nullptr, {{825, 2}}, {}, {}, {10, 20, 50}},
    {"910", 910, nullptr, {{910, 2}, {911, 1}}, {}, {}, {90, 100}},
    {"911 without the staff", 911, nullptr, {{911, 1}}, {}, {}, {0, 10, 90, 100}},
    {"911 with the staff", 911, Owned(30, 1), {{911, 2}}, {}, {34}, {0, 200, 350, 360, 370, 380}},
    {"912 first", 912, Joined({11}), {{912, 2}}, {}, {}, {170, 300, 350, 400, 630}},
    {"912 after 915", 912, WithFlags({{915, 2}}), {{912, 2}}, {}, {}, {170, 200, 210, 400, 630}},
    {"913", 913, Joined({11, 25, 33}), {{913, 2}}, {9094, 9094}, {}, {120, 140, 200, 210, 260, 261, 270, 400, 410, 550, 570, 900}},
    {"914", 914, nullptr, {{914, 2}, {921, 1}, {922, 1}, {923, 1}, {924, 1}}, {}, {}, {120, 130, 140, 160}},
    {"915 first", 915, Joined({11}), {{915, 2}}, {}, {}, {160, 300, 320, 400, 570}},
    {"915 after 912", 915, Joined({11}, {{912, 2}}), {{915, 2}}, {}, {}, {160, 200, 210, 400, 570}},
    {"917", 917, Joined({6}), {{917, 1}}, {}, {}, {70, 80}},
    {"919", 919, Joined({6}), {{919, 1}}, {}, {}, {70, 80}},
    {"925", 925, Joined({6}), {{925, 1}}, {}, {}, {70, 80}},
    {"918", 918, Joined({11}), {{918, 2}, {917, 2}}, {}, {}, {40, 70}},
    {"920", 920, Joined({11}), {{920, 2}, {919, 2}}, {}, {}, {40, 70}},
    {"926", 926, Joined({11}), {{926, 2}, {925, 2}}, {}, {}, {40, 70}},
    {"921", 921, Joined({12}, {{922, 1}}), {{921, 2}, {922, 1}}, {}, {}, {50, 70}},
    {"922", 922, Joined({12}), {{922, 2}}, {}, {}, {50, 70}},
    {"923", 923, Joined({12}), {{923, 2}}, {}, {}, {50, 70}},
    {"924", 924, Joined({6}), {{924, 2}, {921, 2}, {922, 2}, {923, 2}}, {9090}, {35}, {210, 220, 230, 540, 550, 560}},
    {"933", 933, Owned(320, 5), {{933, 2}}, {9351}, {}, {60, 70, 80, 90, 100, 120, 130, 140}},
};

// Shared ground for the script tests: a fresh game with no items and the party off the map. A test
// that calls NewGame again must repeat whichever of these preparations it relies on, as RunCase
// does.
class Floors5To9ScriptTest : public StoryTest {
protected:
    void SetUp() override {
        // The base setup has to come first, because OffTheMap writes through the game pointer.
        StoryTest::SetUp();
        ClearItems();
        OffTheMap();
    }
    // The party stands off the map, so the backdrop of every frame is the
    // plain dimmed screen (the scripts never read the party's cell).
    static void OffTheMap() { game->dungeon->PosX = -1; }
    static void ClearItems() { set_kit::ClearItems(); }
    // Plays one case from a new game, so that flags, recruits and items of the case before it
    // cannot decide its branch. Item counts are static members of CEquipList rather than part of a
    // game object, hence the explicit clearing. The setup comes after these defaults and just
    // before the run, so what it writes is what the script sees.
    ScriptRun RunCase(const Case& c) {
        NewGame();
        ClearItems();
        OffTheMap();
        // An arbitrary but recognisable total: a character who joins during the scene must end
        // with exactly this experience, which neither zero nor a leftover value would match.
        game->party->totalExp = 4321;
        // The value 1 makes the scene available. A scene that completes normally moves it on,
        // mostly to 2, while a "short" or "gate shut" branch leaves it at 1 so that it can be
        // played again.
        Flag(c.number) = 1;
        if (c.setup) c.setup(*game);
        return Run(c.number, c.answers);
    }
    // Two-byte text and "@", at most three lines of at most 30 characters.
    static void ExpectBoxLines(const ScriptRun& run, const char* name) {
        for (const ShownLine& line : run.lines) {
            // Carries the case name and the step into the failure message, since one run shows
            // many lines and the text alone would not tell where it came from.
            const std::string where = std::string(name) + " step " + std::to_string(line.step);
            EXPECT_TRUE(IsFullWidthDialogue(line.text)) << where;
            ExpectFitsTheBox(line.text, where);
        }
    }
};

// One run of every branch: what it leaves behind, and each line it shows
// against the speaker table (every row of the table shown by some branch).
TEST_F(Floors5To9ScriptTest, EveryBranchEndsWithItsFlagsItemsRecruitsBattlesAndSpeakers) {
    set_kit::SpeakerCheck speakers(ReadLineTable("tests/events/town_story01_04/speakers.txt", 500, 999),
                                   {.unlistedEventsShowNoLine = false});
    // With an empty table the final check for rows never shown would have nothing to miss, so the
    // test stops here instead of passing without having compared anything.
    ASSERT_FALSE(speakers.Table().empty());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ScriptRun run = RunCase(c);
        for (const ShownLine& line : run.lines) {
            ExpectNoRetiredName(line.text, "step " + std::to_string(line.step));
        }
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        for (auto [flag, value] : c.flagsAfter) EXPECT_EQ(Flag(flag), value) << "flag " << flag;
        // This has to be an ASSERT, because the loop below indexes run.battles by the positions of
        // c.bosses. The order counts too, and a repeated fight is listed twice: event 913 expects
        // 9094 and then 9094 again.
        ASSERT_EQ(run.battles.size(), c.bosses.size());
        for (std::size_t i = 0; i < c.bosses.size(); ++i) {
            // Entry 1 of a battle record is the enemy in slot 13. The other entries must be 0, so
            // the boss stands alone.
            EXPECT_EQ(run.battles[i][1], c.bosses[i]);
            for (int slot : {0, 2, 3, 4}) EXPECT_EQ(run.battles[i][slot], 0);
        }
        // A recruit starts with the party's total experience, the 4321 set by RunCase, and with 3
        // skill points. Checking these as well as the joined mark shows that the whole joining
        // step ran, not just the flag write.
        for (int n : c.joins) {
            EXPECT_EQ(game->party->joined[n], 1) << n;
            EXPECT_EQ(game->party->characters[n]->exp, 4321) << n;
            EXPECT_EQ(game->party->characters[n]->skillPoints, 3) << n;
        }
        EXPECT_TRUE(VisitsInOrder(run, c.visits));
        ExpectBoxLines(run, c.name);
        speakers.Expect(c.number, run);
    }
    // Has to wait until the loop is over, since a row may belong to a line that only one branch
    // shows. Removing a case from kCases can therefore fail here even though the remaining cases
    // pass.
    speakers.ExpectEveryRowShown();
}

// Scenes where members speak as ones of the party that can come before they
// join: while they are away members who are there say their lines (and keep
// their own), and the absent ones neither speak, nor show, nor are named.
TEST_F(Floors5To9ScriptTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    // A scene, the characters missing from it, and the exact order of speakers expected then, with
    // one entry for each line shown.
    struct WhileAway {
        int scene;
        std::vector<int> away;
        std::vector<int> speakers;
    };
    const WhileAway cases[] = {
        {700, {11}, {1, 2, 24, 2, 4, 3, 4, 1, 2, 4, 3, 2, 3, 24, 1, 24, 2}},
        {700, {24}, {1, 2, 3, 2, 11, 3, 11, 1, 2, 11, 3, 2, 3, 4, 1, 3, 2}},
        {700, {11, 24}, {1, 2, 3, 2, 4, 3, 4, 1, 2, 4, 3, 2, 3, 4, 1, 3, 2}},
        {614, {11}, {1, 2, 3, 2, 1, 3, 2, 1}},
        {710, {25}, {3, 3, 2, 3, 1, 2, 3, 2, 1, 2, 3}},
        {716, {25}, {2, 4, 2, 1, 4, 2, 1, 1, 4, 2, 1}},
        {722, {25}, {22, 22, 2, 22, 2, 2, 22}},
        {722, {22}, {3, 3, 2, 3, 2, 2, 3}},
        {722, {22, 25}, {3, 3, 2, 3, 2, 2, 3}},
        {723, {25}, {2, 2, 1, 2, 1, 3, 3, 1, 3, 2, 3, 1, 2, 1, 2, 1}},
        {715, {6}, {2, 1, 44, 42, 2, 1, 44, 2, 44, 44, 42, 4, 44, 3, 3, 42, 44, 44, 1, 42, 44, 42, 44, 2, 1, 2, 2}},
        {729, {10}, {2, 4, 4, 1, 6, 1, 6}},
        {729, {6}, {2, 10, 10, 1, 3, 1, 3}},
        {729, {6, 10}, {2, 4, 4, 1, 3, 1, 3}},
        {819, {6}, {1, 3, 2, 3, 1, 2}},
        {719, {6}, {2, 1, 2, 1, 2, 3}},
        {917, {6}, {1, 2, 3, 1, 2, 3, 2}},
        {918, {11}, {2, 1, 3, 3, 2, 1}},
        {615, {6}, {2, 3, 1, 2, 3, 1, 2, 3, 3, 1}},
        {924, {6}, {12, 12, 2, 12, 2, 12, 1, 2, 12, 1, 0, 0, 35, 12, 35, 12, 35, 2, 1, 35, 12, 1, 35, 4, 35, 12,
                    35, 12, 35, 2, 1, 35, 1, 2, 35, 12, 35, 1, 2, 12, 1, 2, 2, 35, 2, 12, 35, 35, 1, 35, 12, 1}},
        {815, {6}, {0, 2, 1, 0, 103, 1, 103, 105, 1, 2, 103, 2, 1, 105, 103, 105, 2, 1, 105, 0, 33, 33, 1, 4, 2, 33,
                     33, 1, 4, 33, 1, 33, 2, 4, 33, 33, 1, 33, 33, 2, 1, 25, 1, 25, 1, 4, 1, 33,
                     33, 2, 4, 2, 33, 33, 1, 33, 33, 1, 2, 33, 33, 2, 3, 2, 3, 1, 2, 2, 4, 33,
                     1, 33, 33, 1, 33, 2, 33, 4, 1, 33}},
        {815, {25}, {0, 2, 1, 0, 103, 1, 103, 105, 1, 2, 103, 2, 1, 105, 103, 105, 2, 1, 105, 0, 33, 33, 1, 6, 2, 33,
                     33, 1, 6, 33, 1, 33, 2, 6, 33, 33, 1, 33, 33, 2, 1, 3, 1, 3, 1, 6, 1, 33,
                     33, 2, 6, 2, 33, 33, 1, 33, 33, 1, 2, 33, 33, 2, 3, 2, 3, 1, 2, 2, 6, 33,
                     1, 33, 33, 1, 33, 2, 33, 6, 1, 33}},
        {815, {6, 25}, {0, 2, 1, 0, 103, 1, 103, 105, 1, 2, 103, 2, 1, 105, 103, 105, 2, 1, 105, 0, 33, 33, 1, 4, 2, 33,
                     33, 1, 4, 33, 1, 33, 2, 4, 33, 33, 1, 33, 33, 2, 1, 3, 1, 3, 1, 4, 1, 33,
                     33, 2, 4, 2, 33, 33, 1, 33, 33, 1, 2, 33, 33, 2, 3, 2, 3, 1, 2, 2, 4, 33,
                     1, 33, 33, 1, 33, 2, 33, 4, 1, 33}},
        {913, {33}, {1, 2, 103, 3, 3, 1, 103, 103, 2, 103, 103, 1, 3, 103, 103, 3, 2, 103, 2, 1, 103, 103,
                     25, 1, 2, 3, 106, 2, 106, 0, 45, 2, 46, 106, 45, 46, 1, 106, 45, 45, 46, 11, 106, 2,
                     106, 106, 106, 106, 1, 106, 106, 106, 106, 2, 1, 45, 1, 46, 1, 1, 2, 1, 45, 1, 25, 25,
                     46, 25, 2, 46, 25, 4, 1, 46, 45, 1, 2, 45, 1, 46, 45, 2, 1, 4, 1, 2}},
        {913, {25}, {1, 2, 103, 33, 33, 1, 103, 103, 2, 103, 103, 1, 33, 103, 103, 33, 2, 103, 2, 1, 103, 103,
                     4, 1, 2, 3, 106, 2, 106, 0, 45, 2, 46, 106, 45, 46, 1, 106, 45, 45, 46, 11, 106, 2,
                     106, 106, 106, 106, 1, 106, 106, 106, 106, 2, 1, 45, 1, 46, 1, 1, 2, 1, 45, 1, 3, 3,
                     46, 3, 2, 46, 3, 4, 1, 46, 45, 1, 2, 45, 1, 46, 45, 2, 1, 4, 1, 2}},
        {913, {11}, {1, 2, 103, 33, 33, 1, 103, 103, 2, 103, 103, 1, 33, 103, 103, 33, 2, 103, 2, 1, 103, 103,
                     25, 1, 2, 3, 106, 2, 106, 0, 45, 2, 46, 106, 45, 46, 1, 106, 45, 45, 46, 4, 106, 2,
                     106, 106, 106, 106, 1, 106, 106, 106, 106, 2, 1, 45, 1, 46, 1, 1, 2, 1, 45, 1, 25, 25,
                     46, 25, 2, 46, 25, 4, 1, 46, 45, 1, 2, 45, 1, 46, 45, 2, 1, 4, 1, 2}},
        {913, {11, 25, 33}, {1, 2, 103, 3, 3, 1, 103, 103, 2, 103, 103, 1, 3, 103, 103, 3, 2, 103, 2, 1, 103, 103,
                             4, 1, 2, 3, 106, 2, 106, 0, 45, 2, 46, 106, 45, 46, 1, 106, 45, 45, 46, 4, 106, 2,
                             106, 106, 106, 106, 1, 106, 106, 106, 106, 2, 1, 45, 1, 46, 1, 1, 2, 1, 45, 1, 3, 3,
                             46, 3, 2, 46, 3, 4, 1, 46, 45, 1, 2, 45, 1, 46, 45, 2, 1, 4, 1, 2}},
        {813, {24}, {2, 1, 3, 2, 1}},
        {820, {6}, {1, 3}},
        {923, {12}, {1, 4, 2, 1, 2, 1}},
        {813, {10}, {2, 1, 24, 2, 1}},
        {814, {10}, {1, 2, 43, 2, 1, 43, 43, 1, 2, 1, 43, 43, 4, 4, 2, 43, 4, 43, 43, 1, 43, 2, 43, 4, 2, 1, 43, 43,
                     2, 43, 4, 43, 2, 1, 43, 1, 2, 4, 43, 43}},
        {915, {11}, {1, 2, 1, 3, 46, 3, 46, 3, 46, 3, 46, 46, 3, 46, 2, 46, 1, 46, 1, 2, 46, 46, 1, 46, 3, 46, 3, 2,
                     3, 46, 1, 2, 3, 1, 2, 3}},
        {912, {11}, {0, 1, 45, 45, 2, 45, 45, 3, 2, 1, 45, 1, 4, 1, 4, 2, 45, 3, 45, 3, 2, 3, 1,
                     45, 1, 2, 45, 3, 2, 3, 1, 45, 2, 2, 3, 45, 45, 4, 45, 2, 1, 45, 2, 1, 4, 2}},
    };
    for (const WhileAway& w : cases) {
        SCOPED_TRACE(testing::Message() << "event " << w.scene << " without " << ::testing::PrintToString(w.away));
        // The yardstick run, with every roster number from 5 to 56 joined. It has no list of
        // expected results, because it serves only for comparison with the run below.
        const Case full{"", w.scene, [&](GameObjects& g) {
                            for (int n = 5; n <= 56; ++n) g.party->joined[n] = 1;
                        }};
        // Everybody joins first and the absent ones are then taken out, so the two runs differ
        // only in the characters under test. The setup captures w by reference, which holds
        // because it is used within the same turn of the loop.
        const Case c{"", w.scene, [&](GameObjects& g) {
                         for (int n = 5; n <= 56; ++n) g.party->joined[n] = 1;
                         for (int n : w.away) g.party->joined[n] = 0;
                     }};
        const ScriptRun everyone = RunCase(full);
        const ScriptRun run = RunCase(c);
        // Compares the two runs line by line: a line may change speaker only where its speaker in
        // the full run is one of those away. The fixed speaker list below then pins down who takes
        // it over.
        set_kit::ExpectStandInsTakeOnlyTheAbsentsLines(everyone, run, w.away);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        std::vector<int> speakers;
        for (const ShownLine& line : run.lines) {
            speakers.push_back(line.speaker);
            // Being silent is not enough. An absent character must not appear among the portraits
            // of someone else's line, nor be mentioned in its text by short name.
            for (int n : w.away) {
                EXPECT_EQ(std::count(line.portraits.begin(), line.portraits.end(), n), 0) << "step " << line.step;
                EXPECT_EQ(line.text.find(GetCharacterIdentity(n)->shortName), std::string::npos) << "step " << line.step;
            }
        }
        EXPECT_EQ(speakers, w.speakers);
        ExpectBoxLines(run, "away");
    }
}

// Dismissing a line never flashes the screen white or black, on any branch.
TEST_F(Floors5To9ScriptTest, NoDismissFlashesTheScreen) {
    // The case is handed over as a callable, so the helper plays the scene itself and can watch
    // its frames while it runs.
    for (const Case& c : kCases) set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] { return RunCase(c); });
}

TEST_F(Floors5To9ScriptTest, ItemsChangeHandsAsTheScenesSay) {
    struct Item {
        const char* name;
        int number, item, before, after;
        std::map<int, int> setupItems;
    };
    // The before and after counts tell the kinds of exchange apart. A grant that happens once
    // leaves 839 at 2 when 2 are held but raises 0 to 1; "set to one" cuts 840 from 4 to 1; and a
    // price is subtracted, so three amulets out of 5 leave 2.
    const Item items[] = {
        {"839 is granted once", 511, 839, 2, 2, {}},  {"839 granted", 511, 839, 0, 1, {}},
        {"841 granted", 516, 841, 0, 1, {}},          {"842 granted", 614, 842, 0, 1, {}},
        {"843 kept", 615, 843, 1, 1, {}},             {"844 granted", 716, 844, 0, 1, {}},
        {"845 granted", 717, 845, 0, 1, {}},          {"840 set to one", 610, 840, 4, 1, {}},
        {"320 set to one", 933, 320, 3, 1, {}},       {"three scraps taken", 510, 822, 1, 0, {}},
        {"one staff taken", 616, 29, 3, 2, {}},       {"three amulets taken", 812, 219, 5, 2, {}},
        {"the big staff taken", 911, 30, 1, 0, {}},
    };
    for (const Item& c : items) {
        SCOPED_TRACE(c.name);
        NewGame();
        ClearItems();
        OffTheMap();
        Flag(c.number) = 1;
        CEquipList::ownedCount[c.item] = c.before;
        CEquipList::everObtained[c.item] = c.before > 0 ? 1 : 0;
        Run(c.number);
        EXPECT_EQ(CEquipList::ownedCount[c.item], c.after);
        // Giving up the last one does not erase the memory of having had it: item 822 goes from 1
        // to 0 and its mark stays 1.
        EXPECT_EQ(CEquipList::everObtained[c.item], c.after > 0 || c.before > 0 ? 1 : 0);
    }
}

TEST_F(Floors5To9ScriptTest, AJoinedCharacterIsLeftAsItIsAndTheClosingRunsOn) {
    CParty& party = *game->party;
    Flag(619) = 1;
    party.joined[26] = 1;
    // Values that a fresh recruit would not have. If the scene ran the joining step again, they
    // would be replaced by the starting experience and skill points.
    party.characters[26]->exp = 5;
    party.characters[26]->skillPoints = 9;
    Run(619);
    EXPECT_EQ(party.characters[26]->exp, 5);
    EXPECT_EQ(party.characters[26]->skillPoints, 9);
    EXPECT_EQ(Flag(619), 2);
    for (int n = 0; n < 12; ++n) EXPECT_NE(party.formation[n], 26);  // no party slot
}

// Each boss fight writes a number into enemyDefeats for its enemies: the party's average level for
// a story fight, or 100 for a re-fight. The counters start at -7, a value neither rule can give,
// so one that was never written shows up.
TEST_F(Floors5To9ScriptTest, BossFightsSetTheirCountersAndTheRefightsOneHundred) {
    CParty& party = *game->party;
    struct Counter {
        int number;
        std::vector<int> ids;
        bool refight;
    };
    const Counter cases[] = {{511, {9050}, false},       {610, {9060}, false}, {718, {9075, 9079}, false},
                             {721, {9076, 9077, 9078}, false}, {924, {9090, 9091}, false}, {913, {9094}, false},
                             {521, {9304}, true},        {620, {9305}, true},  {730, {9306}, true}};
    for (const Counter& c : cases) {
        SCOPED_TRACE(c.number);
        NewGame();
        OffTheMap();
        // One member of known level in the formation gives the party an average above zero, which
        // the assertion below confirms before it is used as the expected value.
        party.joined[5] = 1;
        party.formation[0] = 5;
        party.characters[5]->level = 37;
        ASSERT_GT(party.GetAverageLevel(), 0);
        Flag(c.number) = 1;
        // Event 718 reaches its fight only when all four of these are 2; with fewer it ends early
        // and writes no counters. The other scenes are given the same flags for simplicity of the
        // loop.
        for (int flag : {719, 720, 816, 817}) Flag(flag) = 2;
        for (int id : c.ids) party.enemyDefeats[id] = -7;
        const int average = party.GetAverageLevel();  // as the fight ends, before any join
        Run(c.number);
        for (int id : c.ids) EXPECT_EQ(party.enemyDefeats[id], c.refight ? 100 : average) << id;
    }
    // The hidden master writes no counter.
    NewGame();
    party.enemyDefeats[9351] = -7;
    Flag(933) = 1;
    Run(933);
    EXPECT_EQ(party.enemyDefeats[9351], -7);
}

TEST_F(Floors5To9ScriptTest, TheSecondFightOfTheAdversaryHasTheHuntersAsGuestsAndRestoresThem) {
    CParty& party = *game->party;
    for (int n : {1, 2, 3, 4}) party.joined[n] = 1;
    party.formation[0] = 1;
    party.formation[1] = 2;
    party.formation[2] = 3;
    Flag(913) = 1;
    Start(913, 47, 45, 36);
    CEvent* e = game->eventList->currentEvent;
    CBattle& battle = *game->battle;
    int fights = 0;
    // Stops when the event is no longer the current one. The pointer e is only compared after that
    // point, not followed, since the event may be gone. The limit on i turns a script that hangs
    // into a failed check instead of an endless test.
    for (int i = 0; i < 40000 && game->eventList->currentEvent == e; ++i) {
        if (game->system->scene == SCENE_BATTLE) {
            ++fights;
            // Slots 0 and 1 belong to the guests 45 and 46 in this fight only, while character 3
            // keeps slot 2 from the formation set above. The battle kind differs as well, because
            // a loss here lets the story go on.
            if (fights == 2) {
                ASSERT_NE(battle.units[0], nullptr);
                ASSERT_NE(battle.units[1], nullptr);
                EXPECT_EQ(battle.units[0]->id, 45);
                EXPECT_EQ(battle.units[1]->id, 46);
                EXPECT_EQ(battle.units[0]->level, 56);
                EXPECT_EQ(battle.units[0]->hp, party.characters[45]->hp);
                EXPECT_EQ(party.characters[45]->levelBonus[5], 100);
                ASSERT_NE(battle.units[2], nullptr);
                EXPECT_EQ(battle.units[2]->id, 3);
                EXPECT_EQ(battle.kind, BATTLE_KIND_LOSS_CONTINUES);
                EXPECT_EQ(battle.rematchSlots[13], 9094);
            } else {
                EXPECT_EQ(battle.kind, BATTLE_KIND_BOSS);
            }
            // Ends the battle by hand without playing it: clear it, then return to the event scene
            // so that the script carries on with its next step. All checks on the units have to
            // come before this.
            battle.Reset();
            game->system->scene = SCENE_EVENT;
            continue;
        }
        // The button is pressed on even turns and released on odd ones, so each press counts as a
        // new one. Held down throughout, it would be a single press.
        EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    }
    EXPECT_EQ(fights, 2);
    // The levels and bonuses lent to the guests for the fight must be gone afterwards, and neither
    // may have become a member on the way.
    for (int n : {45, 46}) {
        EXPECT_EQ(party.characters[n]->level, 1) << n;
        EXPECT_EQ(party.characters[n]->levelBonus[0], 0) << n;
        EXPECT_EQ(party.joined[n], 0) << n;
    }
    EXPECT_EQ(Flag(913), 2);

    // With character 45 joined there are no guests and no record changes.
    NewGame();
    party.joined[45] = 1;
    // A level that the guest setup would overwrite and the restoring would then set back, so
    // finding 7 again shows that neither touched the record.
    party.characters[46]->level = 7;
    Flag(913) = 1;
    Run(913);
    EXPECT_EQ(party.characters[46]->level, 7);
}

// Flags 930 and 931 are the two barrier sets and are always opposite here: one run of switch 929
// turns 0 and 1 into 1 and 0, and a second run turns them back. The switch can be used any number
// of times, so running it twice matters more than running it once.
TEST_F(Floors5To9ScriptTest, SwitchesSwapTheTwoBarrierSetsAndBarriersShowOneNotice) {
    game->eventList->UnlockFloors7To20();
    ASSERT_EQ(Flag(929), 1);
    ASSERT_EQ(Flag(930), 0);
    ASSERT_EQ(Flag(931), 1);
    Run(929);
    EXPECT_EQ(Flag(930), 1);
    EXPECT_EQ(Flag(931), 0);
    Run(929);
    EXPECT_EQ(Flag(930), 0);
    EXPECT_EQ(Flag(931), 1);
    for (int barrier : {930, 931}) {
        const ScriptRun run = Run(barrier);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0].speaker, 0);
    }
    EXPECT_EQ(Run(932).frames, 1);
}

// Frame-exact edges of the Parts: the first line of a scene, the flashes
// that hold decide back, a re-fight's last frame.
TEST_F(Floors5To9ScriptTest, StepsEndOnTheFramesThePartsGive) {
    // Event 914's barrier flash: decide counts only from frame 20 of step 130.
    Flag(914) = 1;
    Start(914);
    CEvent* e = game->eventList->currentEvent;
    while (e->step != 130) EventFrame(e->stepFrame % 2 == 0 ? PAD_BUTTON1 : 0);
    // Eighteen frames with a press on every other one must not leave the step. The release that
    // follows is the nineteenth frame, and the press on the twentieth is the first to count, which
    // moves the event to step 140.
    for (int i = 0; i < 18; ++i) {
        EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(e->step, 130) << e->stepFrame;
    }
    EventFrame(0);
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e->step, 140);
    // The scene is dropped halfway, so the test destroys the event itself. The pointer is cleared
    // as well, or the list would go on holding a deleted event when the next one starts.
    delete game->eventList->currentEvent;
    game->eventList->currentEvent = nullptr;

    // Event 610 plays music 210 for its fight but keeps 220 for a rematch.
    Flag(610) = 1;
    Start(610);
    e = game->eventList->currentEvent;
    for (int i = 0; i < 20000 && game->system->scene != SCENE_BATTLE; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    // The loop above can also end by running out of turns, so this makes sure that the fight was
    // really reached before its music is checked.
    ASSERT_EQ(game->system->scene, SCENE_BATTLE);
    EXPECT_EQ(game->system->bgmNumber, 210);
    EXPECT_EQ(game->battle->battleBgm, 220);
    EXPECT_EQ(game->battle->kind, BATTLE_KIND_BOSS);
    game->battle->Reset();
    delete game->eventList->currentEvent;
    game->eventList->currentEvent = nullptr;

    // Event 521 ends on frame 100 of its after-battle step with no line.
    Flag(521) = 1;
    const ScriptRun run = Run(521);
    EXPECT_TRUE(run.lines.empty());
    // The total is 180 frames, the last 100 of them in the after-battle step. As the sum is exact,
    // one frame more or less in any part of the scene fails the test.
    EXPECT_EQ(run.frames, 20 + 60 + 100);
}

}  // namespace
