// Every script of floors 10-20 played through each of its branches: the
// speakers and portraits of every line against the speaker table, the
// flags, items, recruits, counters and battles it writes, and the form of
// every line.
#include <algorithm>
#include <functional>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/events/story10_19/floors_env.h"

namespace {

// One branch of one event: the state it starts from and what it must leave behind. An empty list
// of battles or recruits is an expectation too, as the run must then have none.
struct Case {
    const char* name;
    int number;
    std::function<void(GameObjects&)> setup;
    std::vector<std::pair<int, int>> flags;  // flag values after the run
    std::vector<std::vector<int>> battles;   // enemies of slots 12-16 per battle
    std::vector<int> recruits;               // roster characters joined by the run
    std::vector<int> steps;                  // steps the run passes, in order
    std::vector<std::pair<int, int>> owned;  // item owned counts after the run
    // Left out by the rows that simply finish; the rows of event 2013 name EVENT_DONE_TO_TOWN,
    // since that script ends in the town.
    EventResult result = EventResult::EVENT_DONE;
};

// Turns a list of flag values into a set-up for a Case. The lambda keeps its own copy of the list,
// because the argument is gone by the time the row is played.
std::function<void(GameObjects&)> WithFlags(std::vector<std::pair<int, int>> flags) {
    return [flags](GameObjects& g) {
        for (auto [n, v] : flags) g.eventList->flags[n] = v;
    };
}
// Sets the battle counts that the scenes with a requirement look at, each pair being a roster
// number and its count. The value replaces the old one, so a row can sit exactly on a limit or one
// below it.
void Fought(GameObjects& g, std::initializer_list<std::pair<int, int>> counts) {
    for (auto [roster, n] : counts) g.party->characters[roster]->battlePoints = n;
}


// A marker and not a counter: the average level is known only while the test runs, and 0 and 100
// are both real results, so a negative number stands for it until then.
constexpr int kAverage = -1;
// The per-enemy counter a victory leaves: the party's average level for the
// story bosses, 100 for re-fights and distortion monsters, nothing for the
// hidden boss, the rushes and the two companions of the battle of three
// (the summoned bodies of the hidden boss 100).
int ExpectedCounter(int id) {
    // Enemies without a case fall to 100, so a new story boss or an uncounted enemy has to be
    // listed here. For example 9200 gives the average, 9181 gives 0 and the re-fight 9313 gives
    // 100.
    switch (id) {
        case 9150: case 9151: case 9160: case 9180: case 9200: case 9201: case 9202: return kAverage;
        case 9181: case 9182: case 9354: case 9359: case 9001: case 9301: return 0;
        default: return 100;
    }
}

// The first rush won: the earlier floors' bosses and the two re-fights on
// the guardians' cells (2022, 2023) open, whether or not the guardians
// still stand (the set's shared-cell test plays both orders).
const std::vector<std::pair<int, int>> kRush1Flags = {{2020, 2}, {134, 1}, {327, 1}, {428, 1}, {521, 1},
                                                      {620, 1},  {730, 1}, {1420, 1}, {1512, 1}, {1614, 1},
                                                      {1812, 1}, {2022, 1}, {2023, 1}};

// Floors 10-14.
const std::vector<Case> kFloors10To14 = {
    {"1000", 1000, nullptr, {{1000, 2}}, {}, {}, {10, 260, 270}},
    {"1010", 1010, nullptr, {{1010, 2}}, {{9100, 0, 9101, 0, 0}}, {36, 37}, {290, 300, 301, 310, 420, 430, 440}},
    {"1011 after the star witch", 1011, WithFlags({{513, 2}}), {{1011, 2}, {1018, 1}}, {}, {}, {10, 100, 110}},
    {"1011 otherwise", 1011, WithFlags({{513, 3}}), {{1011, 2}, {1018, 1}}, {}, {}, {200, 310, 320}},
    {"1012", 1012, nullptr, {{1012, 2}, {1013, 1}}, {}, {}, {10, 270, 280}},
    {"1013 reminder", 1013, nullptr, {{1013, 1}, {1015, 1}}, {}, {}, {10, 60, 70},},
    {"1013 reward", 1013, [](GameObjects& g) { g.party->enemyDefeats[8100] = 1; },
     {{1013, 2}, {1015, 0}, {1016, 0}, {1017, 1}}, {}, {38}, {200, 330, 340, 350, 360}},
    {"1014", 1014, nullptr, {{1014, 2}, {1213, 1}}, {}, {}, {10, 210, 220}},
    {"1015", 1015, nullptr, {{1015, 2}, {1016, 1}}, {}, {}, {10, 170, 180}},
    {"1016 reminder", 1016, nullptr, {{1016, 1}, {1012, 1}}, {}, {}, {10, 30, 40}},
    {"1016 reward", 1016, [](GameObjects& g) { g.party->enemyDefeats[8101] = 1; },
     {{1016, 2}, {1012, 0}, {1013, 0}, {1014, 1}}, {}, {39}, {200, 330, 340, 350, 360}},
    {"1017", 1017, nullptr, {{1017, 2}, {1213, 1}}, {}, {}, {10, 210, 220}},
    {"1018 first run", 1018, nullptr, {{1018, 2}, {1110, 1}, {1210, 0}}, {}, {16}, {500, 730, 740, 750, 760}},
    {"1018 second run", 1018,
     [](GameObjects& g) {
         // Member 16 being there selects the second run, which brings in 17 instead. With 1020 and
         // 1112 finished, 1018 is the last of the three and opens 1210; the first run above has
         // neither behind it and leaves 1210 at 0.
         g.party->joined[16] = 1;
         g.eventList->flags[1020] = 2;
         g.eventList->flags[1112] = 2;
     },
     {{1018, 2}, {1110, 1}, {1210, 1}}, {}, {17}, {10, 250, 260, 270, 280}},
    {"1019 short", 1019, [](GameObjects& g) { Fought(g, {{10, 299}, {13, 150}}); }, {{1019, 1}}, {}, {}, {10, 40, 50}},
    {"1019 long", 1019, [](GameObjects& g) { Fought(g, {{10, 300}, {13, 150}}); }, {{1019, 2}}, {}, {},
     {200, 420, 430}},
    {"1020", 1020, nullptr, {{1020, 2}, {1112, 1}}, {}, {}, {10, 90, 100}},
    {"1021", 1021, nullptr, {{1021, 2}}, {}, {}, {50, 60, 160, 170, 220}},
    {"1110 path A", 1110, WithFlags({{513, 2}}), {{1110, 2}}, {}, {31}, {10, 30, 190, 200, 210, 220}},
    {"1110 path B", 1110, WithFlags({{513, 0}}), {{1110, 2}}, {}, {30}, {300, 310, 330, 580, 590, 600, 610}},
    {"1111 short", 1111,
     [](GameObjects& g) {
         Fought(g, {{21, 240}});
         // One drop short of the limit: the battle count is the same 240 as in the long row, so
         // the 99 against 100 alone decides the branch.
         g.party->dropsObtained = 99;
     },
     {{1111, 1}}, {}, {}, {10, 50, 60}, {{846, 0}}},
    {"1111 long", 1111,
     [](GameObjects& g) {
         Fought(g, {{21, 240}});
         g.party->dropsObtained = 100;
         // Starting from 3 tells setting from adding: the row expects 1 afterwards, where adding
         // one would give 4.
         CEquipList::ownedCount[846] = 3;
     },
     {{1111, 2}}, {}, {}, {200, 290, 300, 310, 320, 350}, {{846, 1}}},
    {"1112 alone", 1112, [](GameObjects& g) { g.party->joined[36] = g.party->joined[37] = 1; }, {{1112, 2}, {1210, 0}}, {}, {}, {10, 190, 200}},
    {"1112 last of three", 1112,
     [](GameObjects& g) {
         // WithFlags returns a function, which is called at once on this game. Events 1018 and
         // 1020 are finished, so 1112 completes the set of three and opens 1210, unlike in the row
         // above.
         WithFlags({{1018, 2}, {1020, 2}})(g);
         g.party->joined[36] = g.party->joined[37] = 1;
     }, {{1112, 2}, {1210, 1}}, {}, {}, {10, 200}},
    {"1113", 1113, nullptr, {{1113, 2}}, {}, {48}, {10, 320, 330, 340, 350}},
    {"1114", 1114, nullptr, {{1114, 2}}, {}, {}, {40, 60, 100, 140, 170, 330}},
    {"1127", 1127, nullptr, {{1127, 2}}, {Boss13(9352)}, {}, {50, 60, 70, 90, 100, 110}},
    {"1130", 1130, nullptr, {{1130, 2}}, {}, {}, {10, 40, 50}},
    {"1140", 1140, nullptr, {{1140, 2}, {1141, 1}, {1142, 1}, {1143, 0}, {1144, 1}, {1145, 0}}, {}, {}, {10, 50}},
    {"1142", 1142, nullptr, {{1140, 1}, {1141, 0}, {1142, 2}, {1143, 1}, {1144, 1}, {1145, 0}}, {}, {}, {10, 50}},
    {"1144", 1144, nullptr, {{1140, 1}, {1141, 0}, {1142, 1}, {1143, 0}, {1144, 2}, {1145, 1}}, {}, {}, {10, 50}},
    {"1143", 1143, nullptr, {{1143, 1}}, {}, {}, {10, 40, 50}},
    {"1141", 1141, nullptr, {{1141, 1}, {1140, 0}}, {}, {}, {10, 40, 50}},
    {"1145", 1145, nullptr, {{1145, 1}}, {}, {}, {10, 40, 50}},
    {"1210", 1210, [](GameObjects& g) { g.party->joined[36] = 1; }, {{1210, 2}, {1211, 1}}, {}, {}, {60, 80, 90, 320, 440, 450}},
    {"1211 dead end", 1211,
     [](GameObjects& g) {
         // One foe short of 30 while the four battle counts are all at 300, so the foe count alone
         // leads to the dead end.
         g.party->foesDefeated = 29;
         Fought(g, {{36, 300}, {37, 300}, {27, 300}, {29, 300}});
         // Members 24 and 37 speak in this branch. While one of them is away someone else says the
         // lines, and the speakers would no longer match the table.
         g.party->joined[24] = g.party->joined[37] = 1;
     },
     {{1211, 1}}, {}, {}, {10, 70, 80}},
    {"1211 one short", 1211,
     [](GameObjects& g) {
         // The reverse of the row before: the foes are enough at 30, but member 29 stands at 299.
         // Together the two rows show that both requirements must hold.
         g.party->foesDefeated = 30;
         Fought(g, {{36, 300}, {37, 300}, {27, 300}, {29, 299}});
         g.party->joined[24] = g.party->joined[37] = 1;
     },
     {{1211, 1}}, {}, {}, {10, 70, 80}},
    {"1211 battle", 1211,
     [](GameObjects& g) {
         // Both requirements are met exactly, 30 foes and four counts of 300, so the limits
         // themselves count as enough and the battle starts.
         g.party->foesDefeated = 30;
         Fought(g, {{36, 300}, {37, 300}, {27, 300}, {29, 300}});
     },
     {{1211, 2}}, {Boss13(9122)}, {41}, {200, 260, 270, 280, 420, 430, 440, 450}},
    {"1212", 1212, [](GameObjects& g) { g.party->joined[33] = 1; }, {{1212, 2}}, {Boss13(9123), Boss13(9124)}, {40},
     {110, 120, 130, 240, 241, 250, 510, 520, 530, 610, 850, 851, 860, 1030, 1040, 1050, 1060}},
    {"1213 with the builder", 1213, [](GameObjects& g) { g.party->joined[38] = 1; }, {{1213, 2}, {1214, 1}}, {}, {},
     {10, 50, 60}},
    {"1213 with the sage", 1213, nullptr, {{1213, 2}, {1214, 1}}, {}, {}, {200, 240, 250}},
    {"1214 meets the sage", 1214, [](GameObjects& g) { g.party->joined[38] = 1; }, {{1214, 2}}, {}, {39},
     {10, 110, 120, 140, 400, 410, 420}},
    {"1214 meets the sage after the sword", 1214,
     [](GameObjects& g) {
         // With 1212 finished the run turns off after step 110 to 200 and 340 instead of 120 and
         // 140. Both ways meet again at step 400, where 39 is recruited.
         g.party->joined[38] = 1;
         g.eventList->flags[1212] = 2;
     },
     {{1214, 2}}, {}, {39}, {10, 110, 200, 340, 400, 410, 420}},
    {"1214 meets the builder", 1214, nullptr, {{1214, 2}}, {}, {38}, {510, 610, 620, 640, 900, 910, 920}},
    {"1214 meets the builder after the sword", 1214, WithFlags({{1212, 2}}), {{1214, 2}}, {}, {38},
     {510, 610, 700, 840, 900, 910, 920}},
    {"1216", 1216, nullptr, {{1216, 2}}, {Boss13(9120)}, {}, {90, 100, 110, 140, 150}},
    {"1217", 1217, nullptr, {{1217, 2}}, {Boss13(9121)}, {}, {50, 60, 70, 110, 120}},
    {"1300", 1300, [](GameObjects& g) { g.party->joined[33] = g.party->joined[40] = 1; }, {{1300, 2}}, {}, {}, {10, 170, 180}},
    {"1310 short", 1310,
     [](GameObjects& g) {
         Fought(g, {{21, 300}});
         // The count for member 21 is the same in both rows of this event; 149 drops against 150
         // choose the branch.
         g.party->dropsObtained = 149;
     },
     {{1310, 1}}, {}, {}, {10, 50, 60}, {{847, 0}}},
    {"1310 long", 1310,
     [](GameObjects& g) {
         Fought(g, {{21, 300}});
         g.party->dropsObtained = 150;
     },
     {{1310, 2}}, {}, {}, {200, 330, 340, 350, 360}, {{847, 1}}},
    {"1311", 1311, nullptr, {{1311, 2}, {1313, 1}}, {}, {}, {10, 200, 210}},
    {"1312 short", 1312, [](GameObjects& g) { Fought(g, {{10, 400}, {9, 199}}); }, {{1312, 1}}, {}, {}, {10, 30, 40}},
    {"1312 long", 1312, [](GameObjects& g) { Fought(g, {{10, 400}, {9, 200}}); }, {{1312, 2}}, {}, {},
     {200, 330, 340, 350, 360, 410, 420}},
    {"1313", 1313, nullptr, {{1313, 2}}, {}, {45}, {10, 120, 130, 140, 150}},
    {"1314 short", 1314, [](GameObjects& g) { Fought(g, {{11, 400}}); }, {{1314, 1}}, {}, {}, {10, 70, 80}},
    {"1314 long", 1314,
     [](GameObjects& g) {
         Fought(g, {{11, 400}});
         // The short row has the same battle count of 400, so this mark is what opens the long
         // branch. The row sets the obtained mark and not an owned count.
         CEquipList::everObtained[288] = 1;
     },
     {{1314, 2}}, {Boss13(9130)}, {46}, {200, 440, 450, 460, 510, 570, 580, 590, 600}},
    {"1315", 1315, nullptr, {{1315, 2}}, {}, {}, {10, 40, 50}},
    {"1352", 1352, nullptr, {{1352, 2}}, {}, {}, {10, 40, 50}},
    {"1410 short", 1410,
     [](GameObjects& g) {
         // Here the drops are enough at 200 and the count of member 13 is one short, at 199
         // against 200 in the long row.
         Fought(g, {{21, 400}, {13, 199}});
         g.party->dropsObtained = 200;
     },
     {{1410, 1}}, {}, {}, {10, 70, 80}, {{848, 0}}},
    {"1410 long", 1410,
     [](GameObjects& g) {
         Fought(g, {{21, 400}, {13, 200}});
         g.party->dropsObtained = 200;
     },
     {{1410, 2}}, {}, {}, {200, 270, 280, 281, 290, 350, 400, 410, 420, 430}, {{848, 1}}},
    {"1411", 1411, nullptr, {{1411, 2}, {1412, 1}}, {}, {}, {60, 70, 110, 120, 290, 300}},
    {"1412", 1412, [](GameObjects& g) { g.party->joined[6] = 1; }, {{1412, 2}}, {Boss13(9141)}, {42}, {100, 110, 120, 150, 160, 170, 180}},
    {"1413", 1413, nullptr, {{1413, 2}}, {Boss13(9140)}, {}, {70, 80, 90, 100, 130, 140, 150, 160, 240, 250},
     {{850, 1}}},
    {"1415", 1415, nullptr, {{1415, 2}}, {Boss13(9353)}, {}, {50, 60, 70, 90, 100, 110}},
    {"1416", 1416, nullptr, {{1416, 2}}, {}, {}, {10, 40, 50}},
    {"1417", 1417, nullptr, {{1417, 2}}, {}, {}, {10, 40, 50}},
    {"1420", 1420, nullptr, {{1420, 2}}, {Boss13(9307)}, {}, {0, 10, 20}},
};

// The members who join on floors 14 and 15 and speak on the floors above,
// there as the speaker table has them.
void WithTheBellAndTheWeaver(GameObjects& g) { g.party->joined[42] = g.party->joined[44] = 1; }
// For the scenes in which 44 has lines but 42 is not needed. Without 44 other members take those
// lines, as the cases for an absent member further down show.
void WithTheWeaver(GameObjects& g) { g.party->joined[44] = 1; }

// Floors 15-20.
const std::vector<Case> kFloors15To20 = {
    {"1510", 1510, nullptr, {{1510, 2}}, {Boss13(9150)}, {}, {70, 80, 90, 130, 140, 150, 160, 170}, {{851, 1}}},
    {"1511", 1511, [](GameObjects& g) { g.party->joined[42] = 1; }, {{1511, 2}}, {Boss13(9151)}, {44}, {190, 200, 210, 300, 310, 320, 330}},
    {"1512", 1512, nullptr, {{1512, 2}}, {Boss13(9308)}, {}, {0, 10, 20}},
    {"1600", 1600, WithTheBellAndTheWeaver, {{1600, 2}}, {}, {}, {10, 230, 240}},
    {"1610", 1610, WithTheWeaver, {{1610, 2}, {1710, 1}}, {Boss13(9341)}, {}, {130, 140, 150, 260, 270}},
    {"1611", 1611, WithTheWeaver, {{1611, 1}}, {}, {}, {10, 20, 100, 110}},
    {"1612", 1612, WithTheWeaver, {{1612, 2}, {1113, 1}}, {}, {47}, {100, 110, 120, 610, 620, 630, 640}},
    {"1613", 1613, nullptr, {{1613, 2}}, {Boss13(9160)}, {}, {50, 60, 80, 90, 130, 140, 150, 170}, {{852, 1}}},
    {"1614", 1614, nullptr, {{1614, 2}}, {Boss13(9309)}, {}, {0, 10, 20}},
    {"1615", 1615, nullptr, {{1615, 2}}, {Boss13(9354)}, {}, {50, 60, 70, 90, 100, 110}},
    {"1710", 1710, WithTheWeaver, {{1710, 2}, {1811, 1}}, {Boss13(9342)}, {}, {40, 50, 60, 160, 170}},
    {"1810", 1810, WithTheBellAndTheWeaver, {{1810, 2}}, {{0, 9180, 0, 9181, 9182}}, {}, {110, 120, 130, 150, 260, 270}},
    {"1811", 1811, WithTheWeaver, {{1811, 2}, {1611, 2}}, {Boss13(9343)}, {}, {80, 90, 100, 160, 170}},
    {"1812", 1812, nullptr, {{1812, 2}}, {{0, 9310, 0, 9311, 9312}}, {}, {0, 10, 20}},
    {"1900", 1900, [](GameObjects& g) {
         // Member 6 has lines in this scene besides 42 and 44, so all three must be there for the
         // speakers to match the table.
         g.party->joined[6] = 1;
         WithTheBellAndTheWeaver(g);
     }, {{1900, 2}}, {}, {}, {10, 200, 210}},
    {"2010", 2010, nullptr, {{2010, 2}}, {Boss13(9200)}, {}, {50, 60, 80, 90, 130, 140, 150, 170}, {{853, 1}}},
    {"2011", 2011, nullptr, {{2011, 2}}, {Boss13(9201)}, {}, {50, 60, 80, 90, 130, 140, 150, 170}, {{854, 1}}},
    {"2012", 2012, nullptr, {{2012, 2}}, {}, {}, {10, 160, 170}},
    {"2013", 2013, nullptr, {{2013, 1}, {2014, 2}, {1610, 1}, {2015, 0}, {2110, 0}}, {Boss13(9202)}, {},
     {250, 260, 270, 350, 360, 370, 930, 940, 950, 1070, 1080, 1090}, {{300, 0}}, EventResult::EVENT_DONE_TO_TOWN},
    {"2013 with the pillars", 2013, Pillars,
     {{2014, 2}, {1610, 1}, {2015, 2}, {2110, 1}, {2111, 1}, {2112, 1}, {2113, 1}}, {Boss13(9359)}, {},
     {250, 260, 270, 1090}, {{300, 1}}, EventResult::EVENT_DONE_TO_TOWN},
    {"2020", 2020, nullptr, kRush1Flags, {Boss13(9001)}, {}, {100, 110, 120, 140, 150, 160, 210, 220, 230},
     {{316, 1}}},
    {"2021", 2021, nullptr, {{2021, 2}}, {Boss13(9301)}, {}, {90, 100, 110, 130, 140, 150, 210, 220, 230},
     {{316, 1}}},
    {"2022", 2022, nullptr, {{2022, 2}}, {Boss13(9313)}, {}, {0, 10, 20}},
    {"2023", 2023, nullptr, {{2023, 2}}, {Boss13(9314)}, {}, {0, 10, 20}},
};

// What a branch leaves behind: its result, its flags (exactly those listed
// where `exactFlags`), its battles, recruits, items, steps and the form of
// its lines.
void ExpectBranch(const Case& c, const ScriptRun& run, const set_kit::RunWatch& before, bool exactFlags) {
    EXPECT_EQ(run.result, c.result);
    // With exactFlags a flag that changes without being listed fails the row, so a new side effect
    // of a script has to be added to its case. Without it the listed values alone are checked.
    before.ExpectFlags(c.flags, exactFlags);
    EXPECT_EQ(run.battles, c.battles);
    // New members must start with 4321 experience, the same figure that the recruit scenes expect
    // elsewhere.
    before.ExpectRecruits(c.recruits, 4321);
    set_kit::ExpectOwned(c.owned, false);
    // The steps of a row are landmarks of its branch in their order and not a full trace: the
    // last-of-three row of 1112 names 10 and 200 and leaves out what lies between.
    EXPECT_TRUE(VisitsInOrder(run, c.steps));
    ExpectDialogueForm(run, c.name);
}

// A case's event made available, with the competition's other request
// open where it takes part, and the case's own set-up.
void Ready(GameObjects& g, const Case& c) {
    int* flags = g.eventList->flags;
    flags[c.number] = 1;
    // The rival request has to be open beforehand, or the 0 that the reward rows expect would hold
    // without the script closing anything. The reminder rows expect it to stay at 1.
    if (c.number == 1013) flags[1015] = 1;
    if (c.number == 1016) flags[1012] = 1;
    // The set-up comes last so that a row can override the flags given above. Rows with nullptr
    // need nothing more than their open event.
    if (c.setup) c.setup(g);
}

TEST_F(Floors10To14ScriptTest, EachBranchPlaysItsLinesAndWritesItsFlagsRecruitsItemsAndBattles) {
    // One checker serves the whole loop and gathers what each run showed, because a row of the
    // table may belong to a branch that only one of the cases plays.
    set_kit::SpeakerCheck speakers(ReadLineTable("tests/events/town_story01_04/speakers.txt", 1000, 1499),
                                   {.everyLineHasARow = false});
    for (const Case& c : kFloors10To14) {
        SCOPED_TRACE(c.name);
        Fresh();
        CParty& party = *game->party;
        Ready(*game, c);
        // Taken after the set-up, so the row's own changes are part of the starting state and what
        // differs later was done by the script.
        const set_kit::RunWatch before(*game);
        const int averageLevel = party.GetAverageLevel();  // the recruits come after the battles
        const ScriptRun run = Run(c.number);
        ExpectBranch(c, run, before, false);
        // Story bosses count the party's average level; the hidden bosses nothing.
        for (const auto& battle : c.battles) {
            for (int id : battle) {
                // A 0 is an empty enemy slot, as in the battle of 9100 and 9101, and has no
                // counter to check.
                if (id == 0) continue;
                // Read from left to right: 9352 and 9353 leave 0, the re-fight 9307 leaves 100 and
                // the other bosses of these floors leave the average level.
                const int expected = id == 9352 || id == 9353 ? 0 : id == 9307 ? 100 : averageLevel;
                EXPECT_EQ(party.enemyDefeats[id], expected) << "counter of " << id;
            }
        }
        speakers.Expect(c.number, run);
    }
    // This has to wait until every case has run. Taking a case out of the table can make it fail,
    // as the lines of that branch would no longer be shown.
    speakers.ExpectEveryRowShown();
    // A lower bound on the lines compared, so the test cannot pass by playing next to nothing.
    EXPECT_GT(speakers.Lines(), 900);
}

// Scenes where members speak as ones of the party that can come before they
// join: while they are away members who are there say their lines (and keep
// their own), and the absent ones neither speak, nor show, nor are named.
TEST_F(Floors10To19Test, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    // A scene, the one member missing from it, and the speaker of each line in the order the lines
    // must then appear.
    struct WhileAway {
        int scene;
        int away;
        std::vector<int> speakers;
    };
    const WhileAway cases[] = {
        {1412, 6, {42, 2, 42, 3, 1, 42, 2, 42, 2, 42, 42, 3, 42, 2}},
        {1300, 33, {3, 4, 1, 3, 2, 1, 2, 4, 40, 2, 40, 1, 40, 4, 40, 2, 1}},
        {1300, 40, {3, 33, 1, 3, 2, 1, 2, 33, 3, 2, 3, 1, 3, 33, 3, 2, 1}},
        {1900, 6, {1, 3, 4, 44, 3, 44, 42, 4, 44, 2, 44, 2, 44, 2, 42, 2, 44, 2, 1, 2}},
        {1210, 36, {2, 4, 3, 2, 4, 4, 2, 41, 41, 2, 1, 41, 3, 41, 2, 41, 1, 41, 41, 41, 3, 2,
                    41, 1, 41, 3, 41, 2, 41, 41, 1, 3, 1, 2, 3, 1, 3, 2, 1, 3, 2, 1, 3, 2}},
        {1212, 33, {106, 106, 106, 1, 2, 106, 1, 106, 2, 1, 106, 106, 106, 1, 2, 1, 1, 0, 108, 1, 1, 2, 25, 108, 1,
                    2, 25, 108, 108, 44, 42, 1, 44, 42, 2, 108, 25, 108, 45, 46, 1, 45, 2, 46, 45, 108, 44, 1,
                    42, 2, 108, 2, 44, 108, 1, 108, 108, 2, 1, 3, 1, 40, 3, 2, 40, 1, 40, 40, 2, 3, 40, 3, 1,
                    40, 2, 1, 44, 45, 40, 45, 44, 1, 45, 1, 45, 44, 42, 45, 46, 46, 1, 2, 40, 1, 40, 3, 40, 2,
                    40, 3, 1, 40, 2}},
        {1211, 24, {2, 3, 4, 37, 2, 4, 3}},
        {1211, 37, {2, 3, 24, 1, 2, 24, 3}},
        {1511, 42, {1, 44, 2, 4, 44, 1, 44, 4, 44, 2, 44, 1, 44, 4, 44, 2, 44, 1, 44, 44, 44, 2, 1, 4, 44, 1, 44, 2, 44}},
        {1600, 44, {1, 2, 4, 3, 1, 3, 2, 4, 3, 1, 42, 2, 42, 3, 1, 3, 2, 42, 1, 3, 2, 3, 1}},
        {1600, 42, {1, 2, 4, 44, 1, 44, 2, 4, 44, 1, 4, 2, 4, 44, 1, 44, 2, 4, 1, 44, 2, 44, 1}},
        {1610, 44, {2, 1, 2, 1, 4, 2, 4, 1, 4, 2, 4, 1, 2, 2, 1, 4, 2, 4, 1, 4, 2, 4, 1, 2, 4}},
        {1611, 44, {1, -1, 2, 4, 1, 4, 2, 4, 1, 2}},
        {1612, 44, {3, 2, 1, 1, 3, 2, 1, 2, 3, 1, 47, 1, 2, 47, 47, 4, 47, 4, 1, 47, 47, 2, 47, 1, 47, 47, 4, 2, 47, 3, 47, 3, 47, 1, 47, 1, 2, 47, 3, 47, 3, 47, 2, 1, 47, 1, 47, 47, 2, 47, 4, 47, 3, 47, 2, 1, 47, 47, 4, 47, 1}},
        {1710, 44, {4, 1, 1, 2, 1, 4, 1, 2, 4, 1, 4, 2, 4, 1, 4}},
        {1810, 44, {2, 1, 1, 108, 4, 1, 108, 2, 1, 42, 1, 2, 1, 42, 4, 2, 42, 4, 1, 2, 42, 4, 1, 2}},
        {1810, 42, {2, 1, 1, 108, 44, 1, 108, 2, 1, 3, 1, 2, 1, 3, 44, 2, 3, 44, 1, 2, 3, 44, 1, 2}},
        {1811, 44, {4, 1, 4, 1, 4, 1, 2, 2, 1, 4, 1, 2, 4, 1, 4}},
        {1900, 44, {1, 6, 4, 4, 6, 4, 42, 4, 1, 2, 4, 2, 4, 2, 42, 2, 4, 2, 1, 2}},
        {1900, 42, {1, 6, 4, 44, 6, 44, 3, 4, 44, 2, 44, 2, 44, 2, 3, 2, 44, 2, 1, 2}},
    };
    for (const WhileAway& w : cases) {
        SCOPED_TRACE(testing::Message() << "event " << w.scene << " without " << w.away);
        const auto play = [&](bool everyone) {
            // The scene number gives the floor by whole division: 1412 / 100 = 14.
            Fresh(w.scene / 100, 40, false);
            // Members 5-56 join except the absent one, and nobody is left out when everyone is
            // true. Scene and flag are the same in both runs, so a difference between them comes
            // from that one absence.
            for (int n = 5; n <= 56; ++n) game->party->joined[n] = everyone || n != w.away;
            game->eventList->flags[w.scene] = 1;
            return Run(w.scene);
        };
        const ScriptRun everyone = play(true);
        const ScriptRun run = play(false);
        // The full run is the reference: a line may change hands only where the absent member
        // spoke, and the others keep theirs.
        set_kit::ExpectStandInsTakeOnlyTheAbsentsLines(everyone, run, {w.away});
        std::vector<int> speakers;
        for (const ShownLine& line : run.lines) {
            speakers.push_back(line.speaker);
            EXPECT_EQ(std::count(line.portraits.begin(), line.portraits.end(), w.away), 0) << "step " << line.step;
            // The name may not turn up in anybody's line, so a sentence that addresses or mentions
            // the absent member fails as well.
            EXPECT_EQ(line.text.find(GetCharacterIdentity(w.away)->shortName), std::string::npos) << "step " << line.step;
        }
        // The exact order is compared too, which pins down who steps in for each line and not
        // merely that somebody does.
        EXPECT_EQ(speakers, w.speakers);
    }
}

TEST_F(Floors15To20ScriptTest, EachScriptPlaysItsLinesAndWritesItsFlagsRecruitsItemsAndBattles) {
    // Without the relaxed option used for floors 10-14, the checker keeps its default settings for
    // these floors.
    set_kit::SpeakerCheck speakers(ReadLineTable("tests/events/town_story01_04/speakers.txt", 1500, 2099), {});
    for (const Case& c : kFloors15To20) {
        SCOPED_TRACE(c.name);
        Fresh();
        CParty& party = *game->party;
        Ready(*game, c);
        const set_kit::RunWatch before(*game);
        // Read before the run because a recruit such as 44 or 47 can shift the average, while the
        // counters are compared with the level the party had going in.
        const int averageLevel = party.GetAverageLevel();
        const ScriptRun run = Run(c.number);
        ExpectBranch(c, run, before, true);
        for (const auto& battle : c.battles) {
            for (int id : battle) {
                if (id == 0) continue;
                const int counter = ExpectedCounter(id);
                // The marker is swapped for the level measured above; 0 and 100 are compared as
                // they are.
                EXPECT_EQ(party.enemyDefeats[id], counter == kAverage ? averageLevel : counter) << "counter of " << id;
            }
        }
        if (c.number == 1615) {
            // The battle list of 1615 holds just 9354, so the loop above does not reach the four
            // bodies summoned during the fight. Each of them must count 100 although 9354 itself
            // counts nothing.
            for (int id = 9355; id <= 9358; ++id) EXPECT_EQ(party.enemyDefeats[id], 100) << id;
        }
        // This matters for the row with the pillars: its battle list names only 9359, yet the
        // counter of 9202 must read as it does after the ordinary ending.
        if (c.number == 2013) { EXPECT_EQ(party.enemyDefeats[9202], averageLevel); }
        speakers.Expect(c.number, run);
    }
    speakers.ExpectEveryRowShown();
}

// Dismissing a line never flashes the screen white or black, on any branch.
TEST_F(Floors10To14ScriptTest, NoDismissFlashesTheScreen) {
    for (const Case& c : kFloors10To14) {
        // The helper receives the whole playthrough as a function and runs it itself. Starting
        // fresh inside that function keeps the flags and recruits of one run out of the next.
        set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] {
            Fresh();
            Ready(*game, c);
            return Run(c.number);
        });
    }
}

TEST_F(Floors15To20ScriptTest, NoDismissFlashesTheScreen) {
    for (const Case& c : kFloors15To20) {
        // Ready comes after Fresh here as well, since a reset would wipe the flag and the set-up
        // that open the branch.
        set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] {
            Fresh();
            Ready(*game, c);
            return Run(c.number);
        });
    }
}

}  // namespace
