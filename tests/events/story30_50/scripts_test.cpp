// Every basement script played to its end: its result, the flags it
// writes (and no other), its battles, items and counters, the steps it
// passes and every line against the speaker table.
#include <algorithm>
#include <functional>
#include <map>

#include "app/system.h"
#include "tests/events/story30_50/basement_env.h"
#include "tests/support/events/set_kit.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/floor_placement.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

using Enemies = std::vector<int>;  // enemy ids of slots 12-16

// One scripted scene with the state it needs and the outcome it must leave. The rows fill the
// members by position, so a row that gives counters or a result has to write {} for the empty
// members before it, and a new member in the middle would shift the rows.
struct Case {
    const char* name;
    // Doubles as the index of the event's own flag, which the tests below set to 1 before the run.
    int number;
    int floor;
    // May be null. It is called after the event's own flag is set and before the flags are copied,
    // so its flag writes count as starting values: 4034 puts flag 4035 at 2 and expects the script
    // to bring it to 1.
    std::function<void(GameObjects&)> setup;
    // Lists just the flags that end with a given value; a flag left out must end as it began. An
    // empty list therefore says that the script writes no flag, not even its own.
    std::vector<std::pair<int, int>> flags;  // flag values after the run
    // One inner list per battle, in the order fought. The position gives the slot: in {0, 9440, 0,
    // 0, 0} the enemy stands in slot 13, and 0 is an empty slot. 4720 has two lists because it
    // fights twice.
    std::vector<Enemies> battles;
    // A selection and not a full trace: 4020 lists 0, 10, 160 and 170, though its script also
    // stops at step 20, where the threshold test below waits for it.
    std::vector<int> steps;                  // steps the run passes, in order
    // Totals after the run, not gains. 4613 fields four enemies and lifts item 861 from 500 to
    // 504, while 4715 starts with five of item 900 and must end with one. A count of 0 also
    // demands that the item was never recorded as obtained.
    std::vector<std::pair<int, int>> owned;  // owned counts of items after the run
    // Values of enemyDefeats, by enemy id. Ids left out are not checked, so a counter that must
    // stay put has to be listed, as 2020 is in 5011, where it starts and ends at 7.
    std::vector<std::pair<int, int>> counters;  // per-enemy counters after the run
    // A script whose event leaves the map for the visit ends with EVENT_DONE_REMOVE and must say
    // so; the other rows take the default.
    EventResult result = EventResult::EVENT_DONE;
};

// Three tests walk this table: the full check, the check of flashes on dismissal and the run with
// only the first four joined. A new row has to hold in all three, and the last of them clears the
// membership of 5 to 56 after setup, whatever setup did to it.
const Case kCases[] = {
    // Floor 40.
    {"4020", 4020, 40, nullptr, {{4020, 2}}, {}, {0, 10, 160, 170}},
    {"4021", 4021, 40, nullptr, {{4021, 2}}, {}, {250, 260, 261, 270, 320, 321, 330, 360, 361, 370, 380, 450, 451, 452,
                                                   460, 510, 520}},
    {"4030 with its barrier never made available", 4030, 40, nullptr, {{4031, 2}}, {}, {0, 10, 20}},
    {"4032 drops a standing barrier", 4032, 40, [](GameObjects& g) { g.eventList->flags[4033] = 1; }, {{4033, 2}}, {},
     {0, 10, 20}},
    {"4034 restores a dropped barrier", 4034, 40, [](GameObjects& g) { g.eventList->flags[4035] = 2; }, {{4035, 1}},
     {}, {0, 200, 210}},
    {"4036", 4036, 40, nullptr, {{4037, 2}}, {}, {0, 10, 20}},
    {"4031", 4031, 40, nullptr, {}, {}, {0}},
    {"4033", 4033, 40, nullptr, {}, {}, {0}},
    {"4035", 4035, 40, nullptr, {}, {}, {0}},
    {"4037", 4037, 40, nullptr, {}, {}, {0}},
    {"4038", 4038, 40, nullptr, {{4038, 2}}, {}, {0, 10, 20, 30}},
    // Floor 41.
    {"4116", 4116, 41, nullptr, {{4116, 2}}, {}, {0, 10, 100, 110}},
    {"4112", 4112, 41, nullptr, {{4112, 2}}, {{2001, 0, 2002, 0, 0}}, {170, 180, 190, 200, 210, 220, 230, 330, 340},
     {{861, 2}}, {{2001, 100}, {2002, 100}}},
    {"4113", 4113, 41, [](GameObjects& g) { g.party->enemyDefeats[2060] = 3; }, {{4113, 2}}, {{0, 2044, 0, 0, 0}},
     {80, 90, 100, 110, 120, 130, 180, 190}, {{861, 1}}, {{2044, 100}, {2060, 0}, {2061, 0}}},
    {"4114 first victory", 4114, 41, nullptr, {{4115, 2}}, {{0, 9440, 0, 0, 0}}, {0, 10, 20, 30, 40, 360, 370}, {},
     {{9440, 100}, {9441, 100}, {9442, 100}, {9443, 100}, {9444, 100}, {9445, 100}}, EventResult::EVENT_DONE_REMOVE},
    {"4114 in strong-boss mode", 4114, 41,
     [](GameObjects& g) {
         // Flag 3031 is the mode switch. The battle list is the same with and without it, enemy
         // 9440 in slot 13; which set of the enemy appears is checked by
         // StrongBossModeSpawnsTheSecondSet.
         g.eventList->flags[3031] = 1;
         // Starts from the result of a normal victory, so the row shows 2 rising to 3. The row
         // after it starts from 3 with the mode off and lists no flags, so a later normal victory
         // must not lower the 3 again.
         g.eventList->flags[4115] = 2;
     },
     {{4115, 3}}, {{0, 9440, 0, 0, 0}}, {20, 30, 370}, {}, {}, EventResult::EVENT_DONE_REMOVE},
    {"4114 normal after a strong victory", 4114, 41, [](GameObjects& g) { g.eventList->flags[4115] = 3; }, {}, {{0, 9440, 0, 0, 0}},
     {20, 30, 370}, {}, {}, EventResult::EVENT_DONE_REMOVE},
    // Floor 42.
    {"4224", 4224, 42, nullptr, {{4224, 2}}, {}, {120, 130, 140, 150, 160}},
    {"4215", 4215, 42, nullptr, {{4215, 2}}, {}, {0, 10, 210, 220}},
    {"4216 before its key", 4216, 42, [](GameObjects& g) { g.eventList->flags[4215] = 2; }, {}, {}, {0, 200}},
    {"4217 with its key", 4217, 42, [](GameObjects& g) { g.eventList->flags[4313] = 2; }, {}, {}, {0, 10, 20}, {}, {},
     EventResult::EVENT_DONE_REMOVE},
    {"4218 before its key", 4218, 42, [](GameObjects& g) { g.eventList->flags[4312] = 2; }, {}, {}, {0, 200}},
    {"4218 with its key", 4218, 42, [](GameObjects& g) { g.eventList->flags[4215] = 2; }, {}, {}, {0, 10, 20}, {}, {},
     EventResult::EVENT_DONE_REMOVE},
    {"4219", 4219, 42, nullptr, {{4219, 2}}, {{0, 2050, 0, 2056, 0}}, {100, 110, 120, 130, 140, 150, 220, 230},
     {{861, 2}}, {{2050, 100}, {2056, 100}}},
    {"4220", 4220, 42, nullptr, {{4220, 2}}, {{2003, 0, 2054, 0, 0}}, {100, 110, 120, 130, 140, 150, 290, 300},
     {{861, 2}}, {{2003, 100}, {2054, 100}}},
    {"4221", 4221, 42, nullptr, {{4221, 2}}, {{2051, 2052, 2053, 0, 0}}, {100, 110, 120, 130, 150, 160, 170, 180, 230},
     {{861, 3}}, {{2051, 100}, {2052, 100}, {2053, 100}}},
    {"4222", 4222, 42, nullptr, {{4222, 2}}, {{2025, 0, 2055, 0, 0}}, {140, 150, 160, 170, 180, 190, 220, 230},
     {{861, 2}}, {{2025, 100}, {2055, 100}}},
    {"4223", 4223, 42, nullptr, {{4223, 2}}, {{0, 2035, 0, 0, 2012}}, {110, 120, 130, 140, 150, 160, 200, 210},
     {{861, 2}}, {{2035, 100}, {2012, 100}}},
    // Floor 43.
    {"4312", 4312, 43, nullptr, {{4312, 2}}, {}, {0, 10, 70, 80}},
    {"4313", 4313, 43, nullptr, {{4313, 2}}, {}, {0, 10, 270, 280, 290}},
    {"4322", 4322, 43, nullptr, {{4322, 2}}, {}, {40, 50, 60, 70}},
    {"4320", 4320, 43, nullptr, {}, {}, {0}},
    {"4321 of a puzzle without targets", 4321, 43, nullptr, {}, {}, {0, 10, 20}, {}, {}, EventResult::EVENT_DONE_REMOVE},
    {"4314", 4314, 43, nullptr, {{4314, 2}}, {{2040, 0, 2033, 0, 0}}, {190, 200, 210, 220, 230, 240, 300, 310},
     {{861, 2}}, {{2040, 100}, {2033, 100}}},
    {"4315", 4315, 43, nullptr, {{4315, 2}}, {{2036, 0, 2037, 0, 0}}, {180, 190, 200, 210, 220, 230, 300, 310},
     {{861, 2}}, {{2036, 100}, {2037, 100}}},
    {"4316", 4316, 43, [](GameObjects&) { CEquipList::ownedCount[861] = 2000000000; }, {{4316, 2}},
     {{0, 2024, 0, 0, 2023}}, {200, 210, 220, 230, 240, 250, 320, 330}, {{861, 2000000002}},
     {{2024, 100}, {2023, 100}}},
    // Floor 44.
    {"4412", 4412, 44, nullptr, {{4412, 2}}, {{2027, 2041, 2029, 0, 0}}, {120, 130, 140, 150, 160, 170, 200, 210},
     {{861, 3}}, {{2027, 100}, {2041, 100}, {2029, 100}}},
    {"4413", 4413, 44, nullptr, {{4413, 2}}, {{2038, 2032, 2039, 0, 0}}, {140, 150, 160, 170, 180, 190, 210, 220},
     {{861, 3}}, {{2038, 100}, {2032, 100}, {2039, 100}}},
    // Floor 45.
    {"4512", 4512, 45, nullptr, {{4512, 2}}, {{2030, 2016, 2031, 0, 0}}, {110, 120, 130, 140, 150, 160, 180, 190},
     {{861, 3}}, {{2030, 100}, {2016, 100}, {2031, 100}}},
    {"4513", 4513, 45, nullptr, {{4513, 2}}, {{0, 0, 0, 2047, 2048}}, {120, 130, 140, 150, 160, 170, 210, 220},
     {{861, 2}}, {{2047, 100}, {2048, 100}}},
    {"4514", 4514, 45, nullptr, {{4514, 2}}, {{0, 2011, 0, 2046, 0}}, {120, 130, 140, 150, 160, 170, 280, 290},
     {{861, 2}}, {{2011, 100}, {2046, 100}}},
    {"4515 without a ring", 4515, 45, nullptr, {}, {}, {0, 100, 110}, {{916, 0}}},
    {"4516 with two rings", 4516, 45, [](GameObjects&) { CEquipList::ownedCount[916] = 2; }, {{4516, 2}}, {},
     {0, 200, 210}},
    // Floor 46.
    {"4613", 4613, 46, [](GameObjects&) { CEquipList::ownedCount[861] = 500; }, {{4613, 2}},
     {{2015, 0, 2009, 2008, 2019}}, {120, 130, 131, 140, 150, 160, 170, 180, 190, 200, 270, 280}, {{861, 504}},
     {{2015, 100}, {2009, 100}, {2008, 100}, {2019, 100}}},
    {"4614", 4614, 46, nullptr, {{4614, 2}}, {{0, 2005, 0, 2013, 2018}},
     {100, 110, 111, 120, 180, 190, 200, 210, 230, 240, 250, 260, 290, 300}, {{861, 3}},
     {{2005, 100}, {2013, 100}, {2018, 100}}},
    {"4615", 4615, 46, nullptr, {{4615, 2}}, {{0, 2043, 0, 0, 2010}}, {140, 150, 160, 170, 180, 190, 240, 250},
     {{861, 2}}, {{2043, 100}, {2010, 100}}},
    {"4616 without a charm", 4616, 46, nullptr, {}, {}, {0, 100, 110}},
    {"4617 with a charm", 4617, 46, [](GameObjects&) { CEquipList::ownedCount[915] = 1; }, {{4617, 2}}, {},
     {0, 200, 210}},
    // Floor 47.
    {"4714", 4714, 47, nullptr, {{4714, 2}, {4824, 2}}, {}, {10, 20, 30, 50, 60, 70}},
    {"4715", 4715, 47, [](GameObjects&) { CEquipList::ownedCount[900] = 5; }, {{4715, 2}, {4816, 1}}, {},
     {70, 80, 90, 100, 180, 200, 210}, {{900, 1}}},
    {"4716", 4716, 47, nullptr, {{4716, 2}, {2116, 1}}, {}, {30, 40, 50, 60, 150, 160}, {{907, 1}}},
    {"4717", 4717, 47, nullptr, {{4717, 2}, {2210, 1}}, {}, {10, 20, 30, 40, 140, 150}, {{902, 1}}},
    {"4718", 4718, 47, nullptr, {{4718, 2}}, {{0, 0, 0, 2006, 2042}}, {130, 140, 150, 160, 170, 180, 220, 230},
     {{861, 2}}, {{2006, 100}, {2042, 100}}},
    {"4719", 4719, 47, nullptr, {{4719, 2}}, {{2021, 2045, 2049, 0, 0}}, {130, 140, 150, 160, 170, 180, 190, 390, 400},
     {{861, 3}}, {{2021, 100}, {2045, 100}, {2049, 100}}},
    {"4721", 4721, 47, nullptr, {{4721, 2}}, {{0, 9403, 0, 0, 0}}, {60, 80, 90, 100, 120, 130, 140, 150, 190, 200},
     {{898, 1}}, {{9403, 100}}},
    {"4720", 4720, 47, nullptr, {{4720, 2}, {2213, 1}, {61, 1}, {4617, 1}}, {{0, 9411, 0, 0, 0}, {0, 9411, 0, 0, 0}},
     {350, 360, 370, 380, 420, 430, 460, 470, 520, 530, 540, 550, 580, 590, 620, 630, 700, 710, 730, 740, 810, 820,
      1160, 1170},
     {}, {{9411, 100}}},
    {"4724", 4724, 47, nullptr, {}, {}, {0}},
    {"4725", 4725, 47, nullptr,
     {{4725, 2}, {65, 1}, {66, 1}, {92, 1}, {93, 1}, {94, 1}, {95, 1}, {96, 1}, {97, 1}, {98, 1}, {99, 1}}, {},
     {150, 160, 170, 180, 230, 231, 240, 320, 330, 340, 350, 360, 370, 380, 550, 590, 600, 610}},
    {"4816", 4816, 47, nullptr, {{4816, 2}}, {}, {130, 140, 510, 520, 530, 540}},
    {"4816 after a join", 4816, 47, [](GameObjects& g) { g.party->joined[49] = 1; }, {{4816, 2}}, {}, {520, 530, 540}},
    // Floor 48.
    {"4813", 4813, 48, nullptr, {{4813, 2}, {2117, 1}}, {}, {130, 140, 150, 230, 240}},
    {"4814", 4814, 48, [](GameObjects&) { CEquipList::ownedCount[897] = 3; }, {{4814, 2}}, {{0, 9402, 0, 0, 0}},
     {60, 80, 90, 100, 120, 130, 140, 150, 190, 200}, {{897, 1}}, {{9402, 100}}},
    {"4815", 4815, 48, nullptr, {{4815, 2}}, {{0, 2028, 0, 0, 0}},
     {140, 150, 160, 180, 220, 230, 290, 300, 310, 320, 360, 370, 380, 390, 440, 450}, {{861, 1}}, {{2028, 100}}},
    {"4817", 4817, 48, [](GameObjects&) { CEquipList::ownedCount[861] = 5; }, {{4817, 2}}, {{2004, 0, 2017, 0, 0}},
     {130, 140, 150, 160, 190, 200, 210, 220, 270, 280}, {{861, 7}}, {{2004, 100}, {2017, 100}}},
    {"4818", 4818, 48, nullptr, {{4818, 2}}, {{0, 9410, 0, 0, 0}},
     {150, 160, 170, 180, 330, 340, 350, 810, 820, 830, 840}, {}, {{9410, 100}}},
    {"4820", 4820, 48, nullptr, {{4820, 2}, {4822, 2}}, {}, {10, 20, 30, 50, 60, 70}},
    {"4821", 4821, 48, nullptr, {{4821, 2}, {4823, 2}}, {}, {10, 20, 30, 50, 60, 70}},
    {"4822", 4822, 48, nullptr, {}, {}, {0, 10, 60, 70}},
    {"4823", 4823, 48, nullptr, {}, {}, {0, 10, 60, 70}},
    {"4824", 4824, 48, nullptr, {}, {}, {0, 10, 60, 70}},
    // Floor 49.
    {"4900", 4900, 49, nullptr, {{4900, 2}}, {}, {0, 10, 140, 150}},
    {"4911", 4911, 49, nullptr, {{4911, 2}}, {{0, 2007, 0, 0, 0}},
     {170, 180, 190, 200, 210, 220, 221, 222, 230, 280, 300, 460, 470, 480, 500, 520, 530}, {{861, 1}}, {{2007, 100}}},
    {"4912 before the elementalist joins", 4912, 49, [](GameObjects& g) { g.party->joined[50] = 0; }, {{4912, 2}},
     {{2022, 0, 2014, 0, 0}}, {90, 100, 110, 120, 130, 140, 150, 240, 250}, {{861, 2}}, {{2022, 100}, {2014, 100}}},
    {"4912 with the elementalist", 4912, 49, [](GameObjects& g) { g.party->joined[50] = 1; }, {{4912, 2}},
     {{2022, 0, 2014, 0, 0}}, {110, 120, 130, 140, 300, 380, 390}, {{861, 2}}},
    {"4913", 4913, 49, nullptr, {{4913, 2}, {4715, 1}}, {}, {60, 70, 80, 90, 180, 190}, {{899, 1}}},
    {"4914", 4914, 49, nullptr, {{4914, 2}, {4716, 1}}, {}, {40, 50, 60, 70, 150, 160}, {{906, 1}}},
    {"4915", 4915, 49, [](GameObjects&) { CEquipList::ownedCount[896] = 4; }, {{4915, 2}}, {{0, 9401, 0, 0, 0}},
     {60, 80, 90, 100, 120, 130, 140, 150, 190, 200}, {{896, 1}}, {{9401, 100}}},
    {"4916", 4916, 49, [](GameObjects& g) { g.eventList->flags[4917] = 1; }, {{4917, 0}, {4920, 1}}, {}, {0, 10, 20}},
    {"4919", 4919, 49, [](GameObjects& g) { g.eventList->flags[4920] = 1; }, {{4917, 1}, {4920, 0}}, {}, {0, 10, 20}},
    {"4917", 4917, 49, nullptr, {}, {}, {0}},
    {"4920", 4920, 49, nullptr, {}, {}, {0}},
    {"4918", 4918, 49, nullptr, {}, {}, {0}},
    {"4921", 4921, 49, nullptr, {}, {}, {0}},
    // Floor 50.
    {"5000", 5000, 50, nullptr, {{5000, 2}}, {}, {0, 10, 140, 150}},
    {"5010", 5010, 50, [](GameObjects& g) { g.party->enemyDefeats[2020] = 40; }, {{5010, 2}}, {{0, 2020, 0, 0, 0}},
     {240, 250, 260, 270, 300, 310, 320, 650, 660}, {}, {{2020, 1}}},
    {"5011", 5011, 50, [](GameObjects& g) { g.party->enemyDefeats[2020] = 7; }, {{5011, 2}},
     {{2034, 2020, 2026, 0, 0}},
     {20, 30, 31, 40, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 400, 401, 410, 440, 450, 460, 480, 490, 500,
      510, 630, 640},
     {{861, 3}}, {{2034, 100}, {2026, 100}, {2020, 7}}},
    {"5017 to a party without its seal", 5017, 50, nullptr, {{5017, 2}}, {{0, 9400, 0, 0, 0}},
     {60, 80, 90, 120, 130, 140, 150, 160, 170, 190, 200}, {{895, 1}}, {{9400, 100}}},
    {"5021", 5021, 50, nullptr, {{5021, 2}, {4914, 1}}, {}, {50, 60, 70, 80, 150, 160}, {{905, 1}}},
    {"5022", 5022, 50, nullptr, {{5022, 2}, {4813, 1}}, {}, {10, 20, 30, 60, 70, 80, 120, 130}},
    {"5023", 5023, 50, nullptr, {{5023, 2}, {4717, 1}}, {}, {10, 20, 30, 40, 110, 120}, {{903, 1}}},
    {"5013 raises its missing barrier", 5013, 50, nullptr, {{5019, 1}}, {}, {0, 10, 20}},
    {"5014 drops a finished barrier", 5014, 50, [](GameObjects& g) { g.eventList->flags[5020] = 2; }, {{5020, 0}}, {},
     {0, 200, 210}},
    {"5019", 5019, 50, nullptr, {}, {}, {0}},
    {"5020", 5020, 50, nullptr, {}, {}, {0}},
    {"5012", 5012, 50, nullptr, {}, {}, {0}},
};

// Fixture for scripts that are started by their number alone, without a slot on the map. Tests in
// the later namespaces of the file use it too.
class BasementScriptTest : public BasementTest {
protected:
    // Looks the party up on every call, so a call made after Fresh gives the party of the game as
    // it stands then.
    CParty& Party() { return *game->party; }
    // The whole roster joined: each scene with every member there.
    void JoinEveryone() {
        // Roster numbers run from 1 to 56, both ends included; 1 to 4 are the first four that a
        // later test leaves in the party.
        for (int n = 1; n <= 56; ++n) Party().joined[n] = 1;
    }
};

// Each row gets its own game state, is played to its end and is then compared with the table. Rows
// depend on Fresh to clear what the last one left: 4316 ends with 2000000002 of item 861, and 4412
// right after it expects 3.
TEST_F(BasementScriptTest, EachScriptPlaysItsLinesAndWritesItsFlagsItemsAndBattles) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh(c.floor);
        // Comes before setup so that a row can take a member away again, as 4912 does with
        // joined[50] = 0.
        JoinEveryone();
        // Set before setup and before the copy of the flags, so 1 is the starting value for a
        // script that never writes its own flag: 4031 has no flags listed and must still stand at
        // 1 afterwards.
        Flag(c.number) = 1;
        // Rows without preparation hold nullptr, and calling an empty std::function throws.
        if (c.setup) c.setup(*game);
        // A copy of the values, since the run changes the array itself. Taken any earlier, it
        // would miss what setup wrote, and those flags would be reported as changed by the script.
        const std::vector<int> before(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
        const ScriptRun run = Run(c.number);
        EXPECT_EQ(run.result, c.result);
        // Should a row list a flag twice, the map keeps the first pair and the second is silently
        // ignored.
        std::map<int, int> expected(c.flags.begin(), c.flags.end());
        // Goes through the whole flag array and not just the listed flags, so a stray write to an
        // unrelated flag fails the row too.
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) {
            const auto it = expected.find(n);
            // For 4030 the map holds 4031 with 2, so that flag must read 2, and every other flag,
            // 4030 included, is held against its value before the run.
            EXPECT_EQ(Flag(n), it != expected.end() ? it->second : before[n]) << "flag " << n;
        }
        // Compares number, order and slots of the battles together. For a row with an empty list,
        // a single battle is a failure.
        EXPECT_EQ(run.battles, c.battles);
        EXPECT_TRUE(VisitsInOrder(run, c.steps));
        // Two rings held, one used. It stands apart from the owned list because that list would
        // also demand everObtained to be 1, and setup writes the count alone.
        if (c.number == 4516) {
            EXPECT_EQ(CEquipList::ownedCount[916], 1);
        }
        // The one charm given by setup is used up, so the count goes from 1 to 0.
        if (c.number == 4617) {
            EXPECT_EQ(CEquipList::ownedCount[915], 0);
        }
        for (auto [item, count] : c.owned) {
            EXPECT_EQ(CEquipList::ownedCount[item], count) << "item " << item;
            // The record of obtained items is tied to the count: one for a count above 0,
            // otherwise 0. For 4515 without a ring, item 916 must show 0 in both arrays.
            EXPECT_EQ(CEquipList::everObtained[item], count > 0 ? 1 : 0) << "item " << item;
        }
        // 4113 shows both directions: 2060 is set to 3 beforehand and must be back at 0, while
        // 2044, the enemy it fights, must stand at 100.
        for (auto [id, value] : c.counters) EXPECT_EQ(Party().enemyDefeats[id], value) << "counter " << id;
        ExpectLines(c.number, run);
    }
    // Called once after the loop, since the rows are covered by all the scripts together; inside
    // the loop, those of scripts still to come would count as unseen.
    ExpectEveryRowSeen();
}

// Dismissing a line never flashes the screen white or black.
TEST_F(BasementScriptTest, NoDismissFlashesTheScreen) {
    for (const Case& c : kCases) {
        // The helper is given the scene as a function that begins with Fresh, so every call of it
        // starts from the same state, however many runs the helper makes.
        set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] {
            // The roster stays as Fresh leaves it here; unlike the full check, this test does not
            // join everyone.
            Fresh(c.floor);
            Flag(c.number) = 1;
            if (c.setup) c.setup(*game);
            return Run(c.number);
        });
    }
}

// The lines wait for their frames: a press before the threshold is lost.
TEST_F(BasementScriptTest, ALineTakesDecideOnlyAfterItsThreshold) {
    // `after` is the last frame of the step on which the line still holds. For step 10 of 4020 it
    // is 47: presses up to frame 47 change nothing, and the one on frame 48 moves the script on.
    struct Row {
        int number, step, show, after;
    };
    // A new row needs an odd `after`. The loop presses on even frames, so an odd last frame leaves
    // the button released, and the press that follows is a new one and not a button held down.
    const Row rows[] = {{4020, 10, 41, 47}, {4020, 20, 1, 7}, {4021, 380, 61, 67}, {4613, 200, 60, 67},
                        {4721, 90, 120, 127}, {4223, 160, 31, 37}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.number << " step " << r.step);
        // All rows run on floor 40, though 4613, 4721 and 4223 belong to other floors in the
        // table; the scripts are started by number and not from their cells.
        Fresh(40);
        Flag(r.number) = 1;
        Start(r.number);
        // Asserts, because the frame count below means nothing unless the script really stands at
        // the start of this step.
        ASSERT_TRUE(PlayUntil(r.step));
        CEvent& e = *game->eventList->currentEvent;
        // A fresh press on every other frame up to the threshold (odd in every row).
        for (int f = 1; f <= r.after; ++f) {
            // With `after` at 7 the presses fall on frames 2, 4 and 6, and frame 7 passes with the
            // button up.
            EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
            ASSERT_EQ(e.step, r.step) << "frame " << e.stepFrame;
        }
        // Confirms that the loop's frames and the step's own counter agree, so the next press is
        // known to fall on frame `after` + 1.
        EXPECT_EQ(e.stepFrame, r.after);
        // The line is already on the screen, so the press below dismisses a message that is shown.
        EXPECT_EQ(e.messageShown, 1);
        EventFrame(PAD_BUTTON1);
        // Which step follows differs from script to script, so it is enough that this one is left.
        EXPECT_NE(e.step, r.step);
    }
}

// Covers the moment of the grant, its size, who receives it and that the rest of the scene does
// not repeat it.
TEST_F(BasementScriptTest, TheBlessingOfTheSpiritsIsGrantedOnceToEveryRosterRecord) {
    CParty& party = Party();
    // A small amount that is not zero tells adding from overwriting: 5 has to become 100000005,
    // not 100000000.
    party.money = 5;
    // Gives each record its own EXP, so a value copied from one record to another would show up in
    // the check of n + 250000000.
    for (int n = 1; n <= 56; ++n) party.characters[n]->exp = n;
    // One member is away on purpose. The loop over 1 to 56 below still expects the EXP on record
    // 30, so the grant may not depend on having joined.
    party.joined[30] = 0;
    Flag(4021) = 1;
    Start(4021);
    ASSERT_TRUE(PlayUntil(452));
    CEvent& e = *game->eventList->currentEvent;
    // Frames 1 to 79 of step 452, with the button down throughout: pressing must neither shorten
    // the wait nor bring the money early.
    for (int f = 1; f < 80; ++f) {
        EventFrame(PAD_BUTTON1);
        ASSERT_EQ(e.step, 452);
        ASSERT_EQ(party.money, 5);
    }
    // The eightieth frame makes the grant and leaves the step at once, so both are visible after
    // this single call.
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e.step, 460);
    EXPECT_EQ(party.money, 100000005);
    // The party total starts at 4321 in this environment and rises by the amount one record gets,
    // not by 56 times that amount.
    EXPECT_EQ(party.totalExp, 4321 + 250000000);
    for (int n = 1; n <= 56; ++n) EXPECT_EQ(party.characters[n]->exp, n + 250000000) << n;
    // Plays the remaining steps; the money is then checked a second time to show that nothing
    // after step 452 grants it again.
    EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
    EXPECT_EQ(party.money, 100000005);
    EXPECT_EQ(Flag(4021), 2);
}

// A switch flips its barrier each time; the barrier's cell blocks while it stands.
TEST_F(BasementScriptTest, ASwitchUsedTwiceRestoresItsBarrier) {
    CEventList& list = *game->eventList;
    // The barrier has to be placed on the map before its cell can block; the flags set afterwards
    // then decide whether it does.
    list.SetupFloorEvents(40);
    Flag(4030) = 1;
    // For the barrier's flag, 1 is standing and 2 is dropped. The table row for 4030 starts
    // without this line and ends at 2 as well, so a first use drops the barrier from either start.
    Flag(4031) = 1;
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(55, 35), 1);
    EXPECT_EQ(Run(4030).result, EventResult::EVENT_DONE);
    EXPECT_EQ(Flag(4031), 2);
    // The cell opens with no new SetupFloorEvents in between, so blocking follows the flag as it
    // is now.
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(55, 35), 0);
    // The same script takes the other way this time: it finds 2 and writes 1.
    EXPECT_EQ(Run(4030).result, EventResult::EVENT_DONE);
    EXPECT_EQ(Flag(4031), 1);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(55, 35), 1);
    // The switch never marks itself as done. Were its own flag to go to 2 as a finished scene's
    // does, it would not be the reusable switch this test describes.
    EXPECT_EQ(Flag(4030), 1);
}

// Guards against a flag written too early: through frames 1 to 19 of step 30 the script still runs
// and its flag stays at 1.
TEST_F(BasementScriptTest, TheOrbFinishesOnlyWithTheLastFrameOfItsWhite) {
    Flag(4038) = 1;
    Start(4038);
    ASSERT_TRUE(PlayUntil(30));
    CEvent& e = *game->eventList->currentEvent;
    for (int f = 1; f < 20; ++f) {
        ASSERT_EQ(EventFrame(0), EventResult::EVENT_CONTINUE);
        ASSERT_EQ(Flag(4038), 1);
    }
    EXPECT_EQ(e.stepFrame, 19);
    // The twentieth frame ends the script, and the finished value 2 is written on this same frame.
    EXPECT_EQ(EventFrame(0), EventResult::EVENT_DONE);
    EXPECT_EQ(Flag(4038), 2);
}

}  // namespace

namespace {

// The late bosses fight with their second set while strong-boss mode is on.
TEST_F(BasementScriptTest, StrongBossModeSpawnsTheSecondSet) {
    // `mode` is written to flag 3031. A spawn reads as slot, enemy id and set, so {13, 9440, 2} is
    // the second set of 9440 in slot 13.
    struct Row {
        int number, floor, mode;
        std::vector<Spawn> spawned;
    };
    // The mode does not change every battle: 4112 keeps the first set for both of its enemies, and
    // 4720 fights 9411 with the first set and then with the second.
    const Row rows[] = {
        {4114, 41, 0, {{13, 9440, 1}}},
        {4114, 41, 1, {{13, 9440, 2}}},
        {4112, 41, 1, {{12, 2001, 1}, {14, 2002, 1}}},
        {4720, 47, 1, {{13, 9411, 1}, {13, 9411, 2}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.number << " in mode " << r.mode);
        Fresh(r.floor);
        // The list gathers spawns as they happen, and the comparison below takes it whole, so
        // anything left from the row before would fail this one.
        spawns.clear();
        Flag(r.number) = 1;
        Flag(3031) = r.mode;
        Run(r.number);
        // Order counts as well: 4720 must bring the first set before the second.
        EXPECT_EQ(spawns, r.spawned);
    }
}

}  // namespace

namespace {

// Fixture for events that stand on the map. A test finds an event by number and cell, plays it
// from its slot and then looks at whether the slot and the cell are still taken.
class BasementPlacedTest : public BasementTest {
protected:
    // The slot of the placed event on the cell, -1 when none.
    int SlotOf(int number, int x, int y) {
        // Emptied slots stay in the array as null and have to be skipped. The cell is compared
        // along with the number because one number can stand in several places, as 4321 does at x
        // 58 and x 62.
        for (int i = 0; i < PLACED_EVENT_COUNT; ++i) {
            const CEvent* e = game->eventList->placedEvents[i];
            if (e != nullptr && e->number == number && e->cellX == x && e->cellY == y) return i;
        }
        return -1;
    }
    // Starts the placed event of that slot as the dungeon does and plays it.
    ScriptRun RunPlaced(int slot) {
        // The slot must hold an event; -1 from SlotOf is no valid index, which is why most callers
        // assert on it first. The reference is not used after Play, when the event may have been
        // removed.
        const CEvent& placed = *game->eventList->placedEvents[slot];
        // `extra` is the last value given to PlaceEvent; for barrier 4321 it is the number of the
        // puzzle that opens it.
        Start(placed.number, placed.cellX, placed.cellY, placed.extra);
        // Tells the game which slot is being played. The tests below rely on this slot being empty
        // after EVENT_DONE_REMOVE.
        game->system->placedEventIndex = slot;
        return Play();
    }
};

// A withered vine is gone for the visit and stands again on the next one.
TEST_F(BasementPlacedTest, AWitheredVineStandsAgainOnTheNextVisit) {
    Fresh(42);
    // With 4215 at 1 the vine at 4218 does not yet have its key; the value 2, set further down, is
    // what lets it wither.
    for (int n : {4215, 4216, 4217, 4218}) Flag(n) = 1;
    CEventList& list = *game->eventList;
    list.SetupFloorEvents(42);
    const int refused = SlotOf(4218, 80, 37);
    ASSERT_GE(refused, 0);
    EXPECT_EQ(RunPlaced(refused).result, EventResult::EVENT_DONE);
    // A refusal leaves the vine in the very slot it had, so the same index can be played again
    // below.
    EXPECT_EQ(SlotOf(4218, 80, 37), refused);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(80, 37), 1);
    Flag(4215) = 2;
    EXPECT_EQ(RunPlaced(refused).result, EventResult::EVENT_DONE_REMOVE);
    // Removal takes the event off the map for this visit, and its cell is free from then on.
    EXPECT_EQ(SlotOf(4218, 80, 37), -1);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(80, 37), 0);
    // The vine's own flag is still 1. That is why the next set-up places it again; a finished
    // value here would keep it away for good.
    EXPECT_EQ(Flag(4218), 1);
    // Stands for leaving the floor and coming back. Flag 4215 is still 2, so the vine that returns
    // withers at the first touch.
    list.SetupFloorEvents(42);
    const int again = SlotOf(4218, 80, 37);
    ASSERT_GE(again, 0);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(80, 37), 1);
    const ScriptRun run = RunPlaced(again);
    EXPECT_EQ(run.result, EventResult::EVENT_DONE_REMOVE);
    // Stops the test before lines[0] is read from an empty list.
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines[0].text, "道を塞ぐツタに触れた途端、@ツタが萎れ、道が開けていく……。");
}

}  // namespace

namespace {

// A block-puzzle barrier opens only when every target cell of its puzzle
// holds a movable block; blocks elsewhere never count.
TEST_F(BasementPlacedTest, ABlockPuzzleBarrierOpensOnlyWithEveryTargetCovered) {
    struct Cell {
        int x, y;
    };
    // `puzzle` is passed on as the barrier's extra value, and `blocks` are the cells where movable
    // blocks are put.
    struct Row {
        const char* name;
        int puzzle;
        std::vector<Cell> blocks;
        EventResult result;
    };
    // Puzzle 4302 has the targets (49,35), (50,37) and (50,38). Two of them covered are not
    // enough, and a third block on (60,48), the target of 4301, does not make up for it. Puzzle
    // 9999 has no targets, so none is left uncovered and its barrier opens.
    const Row rows[] = {
        {"one target covered", 4301, {{60, 48}}, EventResult::EVENT_DONE_REMOVE},
        {"no block", 4301, {}, EventResult::EVENT_DONE},
        {"a block beside the target", 4301, {{60, 47}}, EventResult::EVENT_DONE},
        {"all but one", 4302, {{49, 35}, {50, 37}}, EventResult::EVENT_DONE},
        {"all but one and another puzzle's", 4302, {{49, 35}, {50, 37}, {60, 48}}, EventResult::EVENT_DONE},
        {"all three", 4302, {{49, 35}, {50, 37}, {50, 38}}, EventResult::EVENT_DONE_REMOVE},
        {"eight of floor 40",
         4017,
         {{94, 16}, {95, 16}, {96, 16}, {97, 16}, {98, 16}, {99, 16}, {101, 16}, {102, 16}},
         EventResult::EVENT_DONE_REMOVE},
        {"seven of eight", 4017, {{94, 16}, {95, 16}, {96, 16}, {97, 16}, {98, 16}, {99, 16}, {101, 16}},
         EventResult::EVENT_DONE},
        {"a puzzle without targets", 9999, {}, EventResult::EVENT_DONE_REMOVE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fresh(43);
        Flag(4321) = 1;
        CEventList& list = *game->eventList;
        // Clears the floor's own events, so that no other block can count and the barrier placed
        // next lands in slot 0, the slot that is played below.
        list.ClearPlacedEvents();
        list.PlaceEvent(4321, 10, 10, r.puzzle);
        // Event number 23 is the movable block.
        for (const Cell& c : r.blocks) list.PlaceEvent(23, c.x, c.y, 0);
        const ScriptRun run = RunPlaced(0);
        EXPECT_EQ(run.result, r.result);
        // Ties the two outcomes together: the slot is empty exactly when the script asks for
        // removal.
        EXPECT_EQ(list.placedEvents[0] == nullptr, r.result == EventResult::EVENT_DONE_REMOVE);
        // The flag is untouched even when the barrier opens, so opening lasts for the visit and no
        // longer.
        EXPECT_EQ(Flag(4321), 1);
        ASSERT_EQ(run.lines.size(), 1u);
        // rfind with position 0 can match only at the start of the text, so a result of 0 means
        // that the line begins with these words.
        EXPECT_EQ(run.lines[0].text.rfind(r.result == EventResult::EVENT_DONE ? "謎の物体" : "仕掛けを", 0), 0u);
    }
}

// Both barriers of the first puzzle count the same cell; the floor's next
// set-up brings back every barrier and block.
TEST_F(BasementPlacedTest, BothBarriersOfOnePuzzleOpenOnOneBlockAndStandAgainOnTheNextVisit) {
    Fresh(43);
    Flag(4320) = 1;
    Flag(4321) = 1;
    CEventList& list = *game->eventList;
    list.SetupFloorEvents(43);
    // Placed after the set-up, which rebuilds the placed events and would drop it. The cell
    // (60,48) is the target of the puzzle, between the barriers at x 58 and x 62.
    list.PlaceEvent(23, 60, 48, 0);
    for (int x : {58, 62}) {
        SCOPED_TRACE(x);
        // Searched anew for each barrier, by its own cell, as both carry the number 4321.
        const int slot = SlotOf(4321, x, 48);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(game->dungeon->IsBlockedByEvent(x, 48), 1);
        // The first barrier does not use the block up: the second one finds it still on its cell
        // and opens too.
        EXPECT_EQ(RunPlaced(slot).result, EventResult::EVENT_DONE_REMOVE);
        EXPECT_EQ(game->dungeon->IsBlockedByEvent(x, 48), 0);
    }
    list.SetupFloorEvents(43);
    for (int x : {58, 62}) EXPECT_GE(SlotOf(4321, x, 48), 0) << x;
    // The block was put there by hand and is no part of the floor's list, so the set-up does not
    // restore it.
    EXPECT_EQ(SlotOf(23, 60, 48), -1);
    // With the target empty again the barrier refuses, which shows that nothing from the earlier
    // opening was kept.
    EXPECT_EQ(RunPlaced(SlotOf(4321, 58, 48)).result, EventResult::EVENT_DONE);
    // A seal marker runs for one frame.
    const ScriptRun marker = RunPlaced(SlotOf(4320, 60, 48));
    EXPECT_EQ(marker.frames, 1);
    EXPECT_EQ(marker.result, EventResult::EVENT_DONE);
}

}  // namespace

namespace {

// One ring melts one block; the other then stays closed, and the melting
// narration names the ring as the item table does.
TEST_F(BasementScriptTest, OneCharmMeltsOneIceBlock) {
    Fresh(45);
    Flag(4515) = 1;
    Flag(4516) = 1;
    // One ring for two blocks, so the second has to go without.
    CEquipList::ownedCount[916] = 1;
    const ScriptRun first = Run(4515);
    EXPECT_EQ(first.result, EventResult::EVENT_DONE);
    // The melted block is marked finished, unlike the vines and puzzle barriers, which keep their
    // flag at 1.
    EXPECT_EQ(Flag(4515), 2);
    EXPECT_EQ(CEquipList::ownedCount[916], 0);
    ASSERT_EQ(first.lines.size(), 1u);
    // Read from the item table and not written out, so the narration and the table cannot drift
    // apart unnoticed.
    const std::string ring = game->system->equipList->names[916];
    EXPECT_NE(first.lines[0].text.find("「" + ring + "」"), std::string::npos);
    const ScriptRun second = Run(4516);
    // The same steps as in the row for 4515 without a ring: the refusal.
    EXPECT_TRUE(VisitsInOrder(second, {0, 100, 110}));
    // The refused block is still at 1 and can be tried again once another ring is held.
    EXPECT_EQ(Flag(4516), 1);
    EXPECT_EQ(CEquipList::ownedCount[916], 0);
}

}  // namespace

namespace {

// The second blue-ice block exists only once the great hole's scene has run.
TEST_F(BasementPlacedTest, TheSecondBlueIceBlockStandsOnlyOnceEnabled) {
    Fresh(46);
    CEventList& list = *game->eventList;
    list.UnlockExtraFloors();
    list.SetupFloorEvents(46);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(59, 68), 1);
    // The second block's cell is free although the floor has been set up, since its event is not
    // enabled yet.
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(61, 77), 0);
    list.EnableEvent4617();
    // Blocks at once, without another SetupFloorEvents.
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(61, 77), 1);
    CEquipList::ownedCount[915] = 2;
    for (int x : {59, 61}) {
        // Pairs each x with its event and row: 59 is 4616 at (59,68), and 61 is 4617 at (61,77).
        const int slot = SlotOf(x == 59 ? 4616 : 4617, x, x == 59 ? 68 : 77);
        ASSERT_GE(slot, 0);
        // The result is EVENT_DONE and not EVENT_DONE_REMOVE, yet the cells are free afterwards.
        EXPECT_EQ(RunPlaced(slot).result, EventResult::EVENT_DONE);
    }
    // Two charms for two blocks, one used by each.
    EXPECT_EQ(CEquipList::ownedCount[915], 0);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(59, 68), 0);
    EXPECT_EQ(game->dungeon->IsBlockedByEvent(61, 77), 0);
}

}  // namespace

namespace {

// A recruit joins once with the party's recruit EXP and three skill points;
// one who had joined keeps what it had.
// A scene played with every member there and again with some not joined:
// the lines of the ones away go to members who are there, whose own lines
// stay theirs; the ones away neither speak, nor show, nor are named.
TEST_F(BasementScriptTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    // A scene, its floor and the roster numbers left out of it.
    struct WhileAway {
        int scene;
        int floor;
        std::vector<int> away;
    };
    const WhileAway cases[] = {
        {4316, 43, {23}},     {4316, 43, {24}},     {4316, 43, {25}},         {4316, 43, {23, 24}},
        {4316, 43, {23, 25}}, {4316, 43, {24, 25}}, {4316, 43, {23, 24, 25}}, {4714, 47, {6}},
        {4820, 48, {6}},      {4821, 48, {6}},      {4822, 48, {6}},          {4823, 48, {6}},
        {4824, 48, {6}},      {4717, 47, {7}},      {4911, 49, {7}},          {5000, 50, {44}},
        {5000, 50, {42}},     {5000, 50, {10}},     {5000, 50, {23}},         {5000, 50, {43}},
        {5000, 50, {10, 23}}, {5000, 50, {10, 23, 42}}, {5000, 50, {43, 44}}, {4020, 40, {28}},
        {4020, 40, {29}},     {4020, 40, {28, 29}},     {4021, 40, {50}},         {4021, 40, {42}},
        {4021, 40, {44}},     {4021, 40, {42, 44, 50}}, {4900, 49, {36}},         {4900, 49, {40}},
        {4900, 49, {36, 40}}, {5021, 50, {28}},         {5022, 50, {25}},         {5023, 50, {28}},
        {4116, 41, {44}},     {4224, 42, {25}},         {4312, 43, {6}},          {5010, 50, {20}},
        {5010, 50, {42}},     {5010, 50, {46}},         {5010, 50, {20, 42, 46}}, {4913, 49, {21}},
        {4913, 49, {45}},     {4913, 49, {21, 45}},     {4914, 49, {6}},          {4715, 47, {21}},
        {4715, 47, {13}},     {4715, 47, {13, 21}},     {4813, 48, {28}},         {4813, 48, {8}},
        {4813, 48, {8, 28}},  {4817, 48, {17}},         {4719, 47, {50}},         {4719, 47, {21}},
        {4719, 47, {21, 50}}, {4725, 47, {40}},         {4816, 47, {21}},         {4816, 47, {50}},
        {4816, 47, {45}},     {4816, 47, {13}},         {4816, 47, {13, 21, 45, 50}}, {4818, 48, {40}},
        {4818, 48, {46}},     {4818, 48, {25}},         {4818, 48, {28}},         {4818, 48, {25, 28, 40, 46}},
        {4114, 41, {42}},     {4114, 41, {46}},         {4114, 41, {44}},         {4114, 41, {42, 44, 46}},
        {4720, 47, {50}},     {4720, 47, {46}},         {4720, 47, {45}},         {4720, 47, {44}},
        {4720, 47, {40}},     {4720, 47, {20}},         {4720, 47, {42}},
        {4720, 47, {20, 40, 42, 44, 45, 46, 50}}, {4911, 49, {32}}, {4911, 49, {36}}, {4911, 49, {30}},
        {4911, 49, {7, 30, 32, 36}}, {4912, 49, {22}}, {4912, 49, {14}}, {4912, 49, {14, 22}},
        {4614, 46, {5}},      {4614, 46, {18}},         {4614, 46, {13}},         {4614, 46, {5, 13, 18}},
        {4615, 46, {10}},     {4615, 46, {43}},         {4615, 46, {10, 43}},     {4512, 45, {30}},
        {4512, 45, {31}},     {4512, 45, {30, 31}},     {4513, 45, {44}},         {4513, 45, {47}},
        {4513, 45, {48}},     {4513, 45, {47, 48}},     {4513, 45, {44, 47, 48}}, {4514, 45, {46}},
        {4412, 44, {36}},     {4412, 44, {29}},         {4412, 44, {27}},         {4412, 44, {41}},
        {4412, 44, {27, 29, 36, 41}}, {4413, 44, {32}}, {4413, 44, {38}},         {4413, 44, {39}},
        {4413, 44, {32, 38, 39}}, {4313, 43, {6}},      {4314, 43, {40}},         {4314, 43, {33}},
        {4314, 43, {33, 40}}, {4315, 43, {36}},         {4315, 43, {37}},         {4315, 43, {36, 37}},
        {4215, 42, {6}},      {4215, 42, {42}},         {4215, 42, {6, 42}},      {4219, 42, {50}},
        {4219, 42, {56}},     {4219, 42, {50, 56}},     {4220, 42, {54}},         {4221, 42, {52}},
        {4221, 42, {51}},     {4221, 42, {53}},         {4221, 42, {51, 52, 53}}, {4222, 42, {25}},
        {4222, 42, {55}},     {4222, 42, {25, 55}},     {4223, 42, {35}},         {4223, 42, {12}},
        {4223, 42, {12, 35}}, {4113, 41, {44}},         {4113, 41, {35}},         {4113, 41, {35, 44}},
        {4718, 47, {6}},      {4718, 47, {42}},         {4718, 47, {6, 42}},      {4815, 48, {28}},
        {4815, 48, {29}},     {4815, 48, {28, 29}},     {5011, 50, {20}},         {5011, 50, {44}},
        {5011, 50, {34}},     {5011, 50, {26}},         {5011, 50, {42}},         {5011, 50, {20, 26, 34, 42, 44}},
        {3023, 30, {8}},      {3023, 30, {52}},         {3023, 30, {42}},         {3023, 30, {44}},
        {3023, 30, {56}},     {3023, 30, {8, 42, 44, 52, 56}}, {3025, 30, {44}},  {3025, 30, {52}},
        {3025, 30, {50}},     {3025, 30, {51}},         {3025, 30, {44, 50, 51, 52}},
    };
    for (const WhileAway& w : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << w.scene << " without " << ::testing::PrintToString(w.away));
        // Both runs are built by the same function and differ only in who is away, so a difference
        // between them comes from the absence alone.
        const auto play = [&](bool away) {
            Fresh(w.floor);
            JoinEveryone();
            if (away) {
                // Has to follow JoinEveryone, which would set these members to joined again.
                for (int n : w.away) Party().joined[n] = 0;
            }
            Flag(w.scene) = 1;
            return Run(w.scene);
        };
        const ScriptRun everyone = play(false);
        const ScriptRun run = play(true);
        set_kit::ExpectStandInsTakeOnlyTheAbsentsLines(everyone, run, w.away);
        // Needed beside the comparison that follows, as two runs that both failed to end would
        // have equal results.
        EXPECT_NE(run.result, EventResult::EVENT_CONTINUE);
        EXPECT_EQ(run.result, everyone.result);
        // A line of someone absent is handed over and not dropped, so the number of lines stays
        // the same.
        EXPECT_EQ(run.lines.size(), everyone.lines.size());
        for (const ShownLine& line : run.lines) {
            SCOPED_TRACE(::testing::Message() << "step " << line.step);
            EXPECT_TRUE(IsFullWidthDialogue(line.text));
            ExpectFitsTheBox(line.text, "");
            for (int n : w.away) {
                // No portrait of an absent member may be on the screen during any line, whoever is
                // speaking.
                EXPECT_EQ(std::count(line.portraits.begin(), line.portraits.end(), n), 0);
                // Looks for the short name inside the text, which catches the others talking about
                // someone who is not there.
                EXPECT_EQ(line.text.find(GetCharacterIdentity(n)->shortName), std::string::npos);
            }
        }
    }
}

// With only the first four joined, every scene of the set is played by
// them and the people the party meets on the way (and the shadows).
TEST_F(BasementScriptTest, WithOnlyTheFirstFourEveryScenePlaysWithoutTheOthers) {
    // Members who may appear in a scene without having joined, such as 49 in 4816, the scene where
    // that member is recruited. Scenes not listed allow nobody beyond the first four.
    const std::map<int, std::vector<int>> metOnTheWay = {
        {4322, {25}}, {4313, {11}}, {4514, {11}}, {4719, {49}}, {4816, {49}}, {4720, {49, 51}},
        {4911, {50}}, {4815, {50}}, {4818, {50}}, {4813, {55}}, {5022, {55}},
    };
    // The floor-46 shadows are drawn with their members' own faces.
    const std::map<int, std::vector<int>> shadowFaces = {{4613, {8, 9, 15, 19}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh(c.floor);
        Flag(c.number) = 1;
        if (c.setup) c.setup(*game);
        // Comes after setup and overrides it: the rows that join 49 or 50 beforehand are played
        // here with that member away.
        for (int n = 5; n <= 56; ++n) Party().joined[n] = 0;
        const ScriptRun run = Run(c.number);
        EXPECT_NE(run.result, EventResult::EVENT_CONTINUE);
        const auto met = metOnTheWay.find(c.number);
        // False for a scene without an entry; the test for end() has to come first, since there is
        // no list to search then.
        const auto isMet = [&](int n) {
            return met != metOnTheWay.end() && std::count(met->second.begin(), met->second.end(), n) != 0;
        };
        for (const ShownLine& line : run.lines) {
            SCOPED_TRACE(::testing::Message() << "step " << line.step);
            // Speaker numbers outside 5 to 56 pass without a check: the first four are present,
            // and other numbers are not roster members.
            const bool speaks = line.speaker >= 5 && line.speaker <= 56;
            EXPECT_TRUE(!speaks || isMet(line.speaker)) << "speaker " << line.speaker;
            const auto faces = shadowFaces.find(c.number);
            for (int id : line.portraits) {
                // The exception holds for portraits alone; a shadow's model may still neither
                // speak nor be named in the lines.
                const bool shadow = faces != shadowFaces.end() &&
                                    std::count(faces->second.begin(), faces->second.end(), id) != 0;
                EXPECT_TRUE(id < 5 || id > 56 || isMet(id) || shadow) << "portrait " << id;
            }
            // Bren's name holds the spearman's.
            std::string text = line.text;
            // Bren's short name contains another member's, so a plain search would find that
            // member wherever Bren is mentioned. His name is cut out of a copy of the line first.
            const std::string bren = GetCharacterIdentity(2)->shortName;
            // Searches from the start after each cut and ends because the text gets shorter every
            // time, which relies on the name not being empty.
            for (std::size_t at = text.find(bren); at != std::string::npos; at = text.find(bren)) text.erase(at, bren.size());
            for (int n = 5; n <= 56; ++n) {
                // People met on the way may be named as well as seen.
                if (isMet(n)) continue;
                EXPECT_EQ(text.find(GetCharacterIdentity(n)->shortName), std::string::npos) << "names " << n;
            }
        }
    }
}

// Plays both recruiting scenes twice, for a newcomer and for someone who had joined before, to
// show that a second joining does not reset the record.
TEST_F(BasementScriptTest, TheRecruitScenesJoinTheirCharacterOnce) {
    struct Row {
        int number, floor, roster;
        bool joinedBefore;
    };
    const Row rows[] = {{4816, 47, 49, false}, {4816, 47, 49, true}, {4818, 48, 50, false}, {4818, 48, 50, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.number << (r.joinedBefore ? " joined before" : ""));
        Fresh(r.floor);
        CParty& party = Party();
        CCharacter& c = *party.characters[r.roster];
        party.joined[r.roster] = r.joinedBefore ? 1 : 0;
        // 77 and 9 differ from the 4321 and 3 a recruit receives, so the checks can tell a record
        // that was written from one left alone.
        c.exp = 77;
        c.skillPoints = 9;
        c.level = 5;
        Flag(r.number) = 1;
        EXPECT_EQ(Run(r.number).result, EventResult::EVENT_DONE);
        EXPECT_EQ(party.joined[r.roster], 1);
        // A newcomer's EXP is replaced and not added to: 4321, not 4398. The skill points likewise
        // become 3 and not 12.
        EXPECT_EQ(c.exp, r.joinedBefore ? 77 : 4321);
        EXPECT_EQ(c.skillPoints, r.joinedBefore ? 9 : 3);
        // Joining changes EXP but leaves the stored level as it was, for newcomers too.
        EXPECT_EQ(c.level, 5);
        EXPECT_EQ(Flag(r.number), 2);
    }
}

}  // namespace

namespace {

// Floor 49's barrier sets: a marker under every barrier, set A standing and
// set B open at first; each switch opens one set and closes the other.
TEST_F(BasementPlacedTest, TheOneWaySwitchesOfFloor49SwapTheBarrierSets) {
    using Cells = std::vector<std::pair<int, int>>;
    // In the order of the floor's placement rows, because the lists are compared element by
    // element further down.
    const Cells a = {{37, 32}, {42, 61}, {74, 35}, {75, 45}, {63, 56}, {57, 69}};
    const Cells b = {{32, 75}, {42, 84}, {60, 42}, {57, 62}, {79, 39}, {74, 64}, {68, 82}, {83, 67}};
    Fresh(49);
    CEventList& list = *game->eventList;
    list.UnlockExtraFloors();
    int count = 0;
    // Reads the placement rows directly, before anything is placed, to check the data itself; the
    // row count comes back through `count`.
    const FloorPlacement* rows = FloorPlacementList(49, list.flags, &count);
    Cells foundA, foundB;
    for (int i = 0; i < count; ++i) {
        if (rows[i].number != 4917 && rows[i].number != 4920) continue;
        (rows[i].number == 4917 ? foundA : foundB).emplace_back(rows[i].x, rows[i].y);
        // Guards the look at rows[i - 1] below, and says that a barrier can never be the first
        // row.
        ASSERT_GT(i, 0);
        // The marker's number is the barrier's plus one, 4918 for 4917 and 4921 for 4920, and it
        // has to stand directly before its barrier on the same cell.
        EXPECT_EQ(rows[i - 1].number, rows[i].number + 1);
        EXPECT_EQ(rows[i - 1].x, rows[i].x);
        EXPECT_EQ(rows[i - 1].y, rows[i].y);
    }
    EXPECT_EQ(foundA, a);
    EXPECT_EQ(foundB, b);
    list.SetupFloorEvents(49);
    // Asks the dungeon about each cell, so what is tested is whether the party can pass and not
    // just the flags.
    auto expectStanding = [&](const Cells& cells, int blocked) {
        for (auto [x, y] : cells) EXPECT_EQ(game->dungeon->IsBlockedByEvent(x, y), blocked) << x << "," << y;
    };
    expectStanding(a, 1);
    expectStanding(b, 0);
    // Uses the same switch twice. The second use must change nothing, unlike the switch of floor
    // 40, which flips its barrier back.
    for (int pass = 0; pass < 2; ++pass) {
        RunPlaced(SlotOf(4916, 78, 33));
        expectStanding(a, 0);
        expectStanding(b, 1);
    }
    // The other switch is the only way back: A stands again and B opens.
    RunPlaced(SlotOf(4919, 82, 38));
    expectStanding(a, 1);
    expectStanding(b, 0);
}

}  // namespace

namespace {

// The boss of floor 50 shows its banner to a party that already holds the
// seal but hands over no second one and leaves the record untouched.
TEST_F(BasementScriptTest, TheSealOfFloor50IsHandedOverOnlyToAPartyWithoutOne) {
    Fresh(50);
    // Writes the count alone and leaves everObtained at 0, so a second handing over would be seen
    // in either of the two.
    CEquipList::ownedCount[895] = 1;
    Flag(5017) = 1;
    const ScriptRun run = Run(5017);
    EXPECT_EQ(run.result, EventResult::EVENT_DONE);
    // The same steps that the table lists for a party without the seal, so the banner is shown in
    // both cases.
    EXPECT_TRUE(VisitsInOrder(run, {130, 140, 150}));
    EXPECT_EQ(CEquipList::ownedCount[895], 1);
    // Still 0: the script did not touch the record, which in the table's row for 5017 has to
    // become 1.
    EXPECT_EQ(CEquipList::everObtained[895], 0);
    EXPECT_EQ(Flag(5017), 2);
}

}  // namespace

namespace {

// Each battle starts with its music kept for a rematch, as a boss battle,
// with the party's formation recorded, and the script waits at the step
// after its battle step.
TEST_F(BasementScriptTest, EachBattleStartsWithItsMusicKindAndRematchRecord) {
    // `after` is the step at which the script stands once its battle has begun.
    struct Row {
        int number, music, after;
    };
    // For 4720, which fights twice, this covers the first battle, as a row ends when the scene
    // first changes.
    const Row rows[] = {
        {4112, 250, 190}, {4113, 250, 100}, {4114, 251, 30},  {4219, 250, 120}, {4220, 250, 120}, {4221, 250, 120},
        {4222, 250, 160}, {4223, 250, 130}, {4314, 250, 210}, {4315, 250, 200}, {4316, 250, 220}, {4412, 250, 140},
        {4413, 250, 160}, {4512, 250, 130}, {4513, 250, 140}, {4514, 250, 140}, {4613, 250, 170}, {4614, 250, 200},
        {4615, 250, 160}, {4718, 250, 150}, {4719, 250, 150}, {4720, 221, 370}, {4721, 251, 90},  {4814, 251, 90},
        {4815, 250, 310}, {4817, 250, 150}, {4818, 221, 170}, {4911, 250, 190}, {4912, 250, 110}, {4915, 251, 90},
        {5010, 220, 260}, {5011, 250, 260}, {5017, 251, 90},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        Fresh(40);
        Flag(r.number) = 1;
        Start(r.number);
        CEvent& e = *game->eventList->currentEvent;
        // Presses on every other frame to get through the lines and stops as soon as the scene
        // changes. The limit of 20000 frames keeps a script that never reaches its battle from
        // looping for ever; the check below then fails.
        for (int f = 0; f < 20000 && game->system->scene == SCENE_EVENT; ++f) EventFrame(f % 2 ? 0 : PAD_BUTTON1);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        const CBattle& b = *game->battle;
        // The step has already moved on when the battle begins, with its frame count at 0, so
        // coming back from the battle does not start it a second time.
        EXPECT_EQ(e.step, r.after);
        EXPECT_EQ(e.stepFrame, 0);
        EXPECT_EQ(b.battleBgm, r.music);
        EXPECT_EQ(b.kind, BATTLE_KIND_BOSS);
        // Slots 0 to 11 are the party's side; the enemies stand from slot 12 on.
        for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(b.rematchSlots[slot], Party().formation[slot]) << slot;
        // Drops the battle unfought and puts the scene back by hand, so that neither carries over
        // into the next row, whose loop runs only while the scene is SCENE_EVENT.
        game->battle->Reset();
        game->system->scene = SCENE_EVENT;
    }
}

}  // namespace
