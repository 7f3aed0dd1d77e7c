// Every script of floors 21-30 played to its end: its result, the flags it
// writes (exactly those), its battles, recruits, items, counters and the
// steps it passes, the speakers and portraits of every line against the
// line table of floors 21-25 and the scene tables of floors 25-30, and the
// form of every line.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/events/story20_29/floors_env.h"

namespace {

using Flags = std::vector<std::pair<int, int>>;

// Builds the expected enemies of slots 12-16 for a battle where one enemy stands alone in slot 13.
// The list starts at slot 12, so slot 13 is index 1: Boss13(9412) gives {0, 9412, 0, 0, 0}, where
// 0 is an empty slot.
std::vector<int> Boss13(int id) { return {0, id, 0, 0, 0}; }

// One row of the table for floors 21-25: the state to set up, then what the run must leave behind.
// Rows are filled by position and may stop early, the fields left out being empty, so a new field
// belongs at the end or every row shifts.
struct Case {
    const char* name;
    int number;
    // Applied after the event's own flag is set to 1, so a row lists only the other flags its
    // branch depends on.
    Flags before;                            // flags set before the run
    // Measured against the state just before the run. A flag from `before` that keeps its value
    // needs no entry, and an empty list, as for 2220, means the run must change no flag at all.
    Flags after;                             // flag values after the run (no other flag changes)
    std::vector<std::vector<int>> battles;   // enemies of slots 12-16 per battle
    std::vector<int> recruits;               // roster characters joined by the run
    // Landmarks, not the full path: the rows of 2512 begin at step 350 although the event passes
    // steps 50 and 80 earlier. For the branching events the landmarks pick out the branch, such as
    // 850 with four heads left and 450 with none.
    std::vector<int> steps;                  // steps the run passes, in order
    std::vector<std::pair<int, int>> owned;  // item owned counts after the run
    // Only the ids listed are checked. They may include enemies that the battle's slots don't
    // show: 2213 starts with 9412 alone, yet 9413 must read 100 as well.
    std::vector<std::pair<int, int>> counters;  // per-enemy counters after the run
    // Set after the flags and before the run. Scripts give some members lines of their own once
    // they have joined, so leaving a number out can drop lines that the speaker table expects to
    // see.
    std::vector<int> members = {};              // roster characters joined before the run
};

// Floors 21-25.
const Case kFloors21To25[] = {
    // Floor 21.
    {"first pillar", 2110, {}, {{2110, 2}}, {}, {}, {0, 10, 160, 170, 180, 200, 210, 220, 340, 350}, {}, {}, {29, 44}},
    {"second pillar", 2111, {{2113, 2}}, {{2111, 2}}, {}, {}, {0, 500, 510, 520, 530, 540}, {}, {}, {29, 44}},
    {"third pillar", 2112, {{2110, 2}, {2113, 2}}, {{2112, 2}}, {}, {}, {0, 500, 530, 540}, {}, {}, {29, 44}},
    {"last pillar", 2113, {{2110, 2}, {2111, 2}, {2112, 2}}, {{2113, 2}}, {}, {},
     {0, 1000, 1010, 1020, 1030, 1080, 1090, 1100, 1230, 1240}, {}, {}, {29, 44}},
    {"pillars set back", 2112, {{2110, 1}, {2111, 1}, {2113, 1}}, {{2112, 2}}, {}, {}, {0, 10, 340, 350}, {}, {}, {29, 44}},
    {"2115", 2115, {}, {{2115, 2}}, {}, {}, {60, 70, 80, 90, 100}, {}, {}, {51}},
    {"2116", 2116, {}, {{2116, 2}, {2212, 1}}, {}, {}, {20, 30, 40, 50, 170, 180}, {{908, 1}}, {}, {28, 29}},
    {"2117", 2117, {}, {{2117, 2}, {2411, 1}}, {}, {}, {10, 40, 180, 190}, {}, {}, {25}},
    {"2123", 2123, {}, {{2123, 2}, {64, 1}}, {}, {}, {80, 90, 91, 100, 220, 221, 230, 280, 290, 300, 310, 440, 450},
     {{909, 1}}, {}, {29, 42, 44, 46, 50}},
    {"2124", 2124, {}, {{2124, 2}, {2213, 1}}, {}, {}, {10, 300, 310}},
    {"2124 after the door's scene", 2124, {{2213, 2}}, {{2124, 2}}, {}, {}, {10, 160, 300, 310}},
    // Floor 22.
    {"2210", 2210, {}, {{2210, 2}, {2312, 1}}, {}, {}, {30, 40, 50, 60, 100, 110}, {{901, 1}}, {}, {13}},
    {"2212", 2212, {}, {{2212, 2}}, {}, {54}, {290, 300, 310, 320, 440, 450}, {}, {}, {6}},
    {"2213", 2213, {}, {{2213, 2}, {68, 1}, {2220, 1}}, {Boss13(9412)}, {},
     {280, 290, 300, 310, 350, 360, 370, 450, 460, 470, 490, 500, 510, 530, 540, 550, 570, 580, 590, 760, 770},
     {}, {{9412, 100}, {9413, 100}}, {44, 45, 51}},
    {"2215", 2215, {{2214, 1}}, {{2215, 2}, {2214, 2}}, {}, {}, {40, 50, 60, 70, 80}, {}, {}, {29}},
    {"2220", 2220, {}, {}, {}, {}, {0, 10, 20, 30}},
    // Floor 23.
    {"2316", 2316, {}, {{2316, 2}, {2415, 1}}, {}, {}, {10, 380, 400, 610, 620}, {}, {}, {29, 38, 42, 44, 45, 50}},
    {"2312", 2312, {}, {{2312, 2}, {2410, 1}}, {}, {}, {30, 40, 50, 60, 150, 151, 160, 260, 261, 270, 290, 300},
     {{904, 1}}, {}, {13, 52}},
    {"2313", 2313, {}, {{2313, 2}}, {}, {}, {180, 190, 200, 210, 220, 230}, {{911, 1}}, {}, {24, 38, 44}},
    {"2314", 2314, {}, {{2314, 2}}, {}, {}, {40, 50, 60, 70, 80}},
    {"2315", 2315, {}, {{2315, 2}}, {}, {},
     {320, 330, 340, 350, 360, 370, 590, 600, 610, 620, 680, 690, 700, 710, 720, 730}, {{913, 1}, {878, 1}}, {}, {6, 29, 30, 42, 44, 45, 50, 51, 52}},
    // Floor 24.
    {"2410", 2410, {}, {{2410, 2}}, {}, {53}, {130, 140, 150, 200, 201, 210, 310, 320, 330, 340}, {}, {}, {52}},
    {"2411", 2411, {}, {{2411, 2}}, {}, {55}, {30, 40, 41, 50, 210, 220, 230, 240}},
    {"2412", 2412, {}, {{2412, 2}}, {}, {}, {70, 71, 80, 140, 150, 160, 170, 180, 190}, {{914, 1}}, {}, {13, 38, 39, 52}},
    {"2413", 2413, {}, {{2413, 2}}, {}, {}, {110, 111, 120, 150, 160, 170, 180, 190, 200}, {{912, 1}}, {}, {44, 52}},
    {"2414", 2414, {}, {{2414, 2}}, {}, {}, {140, 150, 160, 170, 180, 190}, {{910, 1}}, {}, {50, 52}},
    {"2415", 2415, {}, {{2415, 2}}, {}, {}, {300, 310, 320, 390, 400}, {}, {}, {25, 51}},
    // Floor 25: the remaining-heads branch by the heads still standing.
    {"2510 with 4 left", 2510, {{2511, 1}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 1110, 1200}, {}, {{9420, 100}}, {51, 47, 48, 44, 45}},
    {"2510 with 3 left", 2510, {{2511, 2}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 1010, 1200}, {}, {{9420, 100}}, {51, 47, 48, 44, 45}},
    {"2510 with 2 left", 2510, {{2511, 2}, {2512, 2}, {2513, 1}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 910, 1200}, {}, {{9420, 100}}, {51, 47, 48, 44, 45}},
    {"2510 with 1 left", 2510, {{2511, 2}, {2512, 2}, {2513, 2}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 810, 1200}, {}, {{9420, 100}}, {51, 47, 48, 44, 45}},
    {"2510 with 0 left", 2510, {{2511, 2}, {2512, 2}, {2513, 2}, {2514, 2}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 710, 1200}, {}, {{9420, 100}}, {51, 47, 48, 44, 45}},
    {"2511 with 4 left", 2511, {{2510, 1}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 1130, 1200}, {}, {{9421, 100}}, {50, 46, 11, 25}},
    {"2511 with 3 left", 2511, {{2510, 2}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 1030, 1200}, {}, {{9421, 100}}, {50, 46, 11, 25}},
    {"2511 with 2 left", 2511, {{2510, 2}, {2512, 2}, {2513, 1}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 930, 1200}, {}, {{9421, 100}}, {50, 46, 11, 25}},
    {"2511 with 1 left", 2511, {{2510, 2}, {2512, 2}, {2513, 2}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 830, 1200}, {}, {{9421, 100}}, {50, 46, 11, 25}},
    {"2511 with 0 left", 2511, {{2510, 2}, {2512, 2}, {2513, 2}, {2514, 2}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 730, 1200}, {}, {{9421, 100}}, {50, 46, 11, 25}},
    {"2512 with 4 left", 2512, {{2510, 1}, {2511, 1}, {2513, 1}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 850, 900, 910}, {}, {{9422, 100}}, {51, 20, 52}},
    {"2512 with 3 left", 2512, {{2510, 2}, {2511, 1}, {2513, 1}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 750, 900, 910}, {}, {{9422, 100}}, {51, 20, 52}},
    {"2512 with 2 left", 2512, {{2510, 2}, {2511, 2}, {2513, 1}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 650, 900, 910}, {}, {{9422, 100}}, {51, 20, 52}},
    {"2512 with 1 left", 2512, {{2510, 2}, {2511, 2}, {2513, 2}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 550, 900, 910}, {}, {{9422, 100}}, {51, 20, 52}},
    {"2512 with 0 left", 2512, {{2510, 2}, {2511, 2}, {2513, 2}, {2514, 2}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 450, 900, 910}, {}, {{9422, 100}}, {51, 20, 52}},
    {"2513", 2513, {}, {{2513, 2}, {2610, 1}}, {Boss13(9423)}, {}, {70, 80, 220, 230, 240, 270, 280, 310, 320, 350, 360, 370, 380, 390, 400, 430, 440, 480, 510, 530, 570, 580, 660, 661, 670, 810, 820}, {}, {{9423, 100}}, {51, 42, 44, 6}},
    {"2513 with the others beaten", 2513, {{2510, 2}, {2511, 2}, {2512, 2}, {2514, 2}}, {{2513, 2}, {2610, 1}}, {Boss13(9423)}, {}, {810, 820}, {}, {{9423, 100}}, {51, 42, 44, 6}},
};

// One row of the table for floors 25-30. Unlike the earlier rows it names its floor, prepares its
// state through a callback, and can expect a result other than a plain finish. Recruits and items
// have no field here, so this table doesn't check them.
struct LaterCase {
    const char* name;
    int number;
    int floor;
    // Runs after the fresh party and the default flags are in place, so it can override both. A
    // row that needs nothing passes nullptr, which makes an empty function; callers must test it
    // before the call, because calling an empty std::function throws.
    std::function<void(StoryTest&, GameObjects&)> setup;
    // A flag may also be listed to pin a value that must not move: 2824 at the cap starts with
    // 2850 at 200 and still expects 200, while 2823 takes the same flag from 7 to 8.
    std::vector<std::pair<int, int>> flags;   // flag values after the run (the others unchanged)
    std::vector<std::vector<int>> battles;    // enemies of slots 12-16 per battle
    std::vector<int> steps;                   // steps the run passes, in order
    // An empty list checks no counter; it doesn't claim that they stay unchanged. Ids outside the
    // battle's slots can appear: 2611 expects 9435 at 100 and 2923 expects 9476 to 9481, though
    // none of these is in the slots listed.
    std::vector<std::pair<int, int>> counters;  // per-enemy counters after the run
    // The default suits events that finish and stay on the floor. 2611 ends with the return to
    // town, and 3023, 3025, 3027 and 3028 end by removing themselves, so those rows must state it.
    EventResult result = EventResult::EVENT_DONE;
    // Handed to Start as the event's extra value. For 3027 and 3028 it selects the opponent, whose
    // id is 2200 plus the extra: 56 brings enemy 2256 and 1 brings 2201.
    int extra = 0;
};

// Floor 30's groups as the first load leaves them: barriers B up, barriers A down.
void BarriersBUp(GameObjects& g) {
    // The flags are written directly, so this has to run before the RunWatch snapshot; otherwise
    // these writes would count as changes made by the script.
    for (int n : {3041, 3043, 3051, 3053, 3061, 3063}) g.eventList->flags[n] = 1;
    // Both sides of each pair are set, since a switch is expected to swap them: from 3042 = 0 and
    // 3043 = 1, a use of 3040 must give 3042 = 1 and 3043 = 0.
    for (int n : {3042, 3052, 3062}) g.eventList->flags[n] = 0;
}

// The elemental (50) and the shield-bearer (51), who speak in their own
// lines once they have joined.
void ElementalAndShieldBearerJoined(StoryTest&, GameObjects& g) { g.party->joined[50] = g.party->joined[51] = 1; }

// The members who speak in the trials of floor 30, joined: their scenes as
// the whole party hears them.
void JoinTheTopFloorCast(GameObjects& g) {
    // Marks the members as joined and does nothing else: levels, formation and the active party
    // stay as Fresh made them.
    for (int n : {8, 42, 44, 50, 51, 52, 56}) g.party->joined[n] = 1;
}

// Floors 25-30.
const LaterCase kFloors25To30[] = {
    {"2514", 2514, 25, [](StoryTest& t, GameObjects& g) { ElementalAndShieldBearerJoined(t, g); g.party->joined[20] = 1; g.party->joined[52] = 1; }, {{2514, 2}}, {Boss13(9424)},
     {0, 10, 80, 90, 100, 150, 160, 170, 220, 230, 240, 270, 280, 290, 390, 400, 410, 420, 430, 490, 500, 510, 520,
      620, 630, 631, 640, 940, 950},
     {{9424, 100}}},
    {"2520 first use", 2520, 25, nullptr, {{2522, 0}, {2523, 1}}, {}, {0, 200, 210}},
    {"2520 second use", 2520, 25, [](StoryTest&, GameObjects& g) { g.eventList->flags[2522] = 0; },
     {{2522, 1}, {2523, 0}}, {}, {0, 10, 20}},
    {"2525 first use", 2525, 26, nullptr, {{2527, 0}, {2528, 1}}, {}, {0, 200, 210}},
    {"2521", 2521, 25, nullptr, {}, {}, {0}},
    {"2526", 2526, 26, nullptr, {}, {}, {0}},
    {"2522", 2522, 25, nullptr, {}, {}, {0}},
    {"2523", 2523, 26, nullptr, {}, {}, {0}},
    {"2527", 2527, 25, nullptr, {}, {}, {0}},
    {"2528", 2528, 26, nullptr, {}, {}, {0}},
    {"2529", 2529, 25, [](StoryTest& t, GameObjects& g) { ElementalAndShieldBearerJoined(t, g); g.party->joined[44] = g.party->joined[52] = 1; }, {{2529, 2}}, {}, {0, 10, 200, 210}},
    {"2611", 2611, 26,
     [](StoryTest&, GameObjects& g) {
         // With roster numbers 5 to 56 joined, the run takes the path through the members' own
         // lines, which the long list of steps below follows.
         for (int n = 5; n <= 56; ++n) g.party->joined[n] = 1;
     }, {{2620, 2}}, {{9431, 9430, 9432, 9433, 9434}, Boss13(9436)},
     {0, 10, 20, 290, 291, 292, 293, 300, 450, 470, 480, 490, 500, 501, 510, 540, 541, 550, 580, 590, 600, 660, 670,
      680, 730, 740, 750, 760, 770, 780, 800, 801, 810, 840, 860, 870, 880, 1000, 1010, 1140, 1150, 1170, 1180,
      1280, 1290, 1310, 1320, 1520, 1521, 1530, 1750, 1760, 1910, 1920, 2240, 2250, 2550, 2560, 3080, 3090, 3600,
      3610, 3730, 3740, 3750, 3760},
     {{9430, 100}, {9431, 100}, {9432, 100}, {9433, 100}, {9434, 100}, {9435, 100}, {9436, 100}},
     EventResult::EVENT_DONE_TO_TOWN},
    {"2610", 2610, 26,
     [](StoryTest&, GameObjects& g) {
         for (int n : {29, 32, 42, 44, 45, 46, 51, 52}) g.party->joined[n] = 1;
     }, {{2610, 2}}, {}, {0, 10, 50, 60, 70, 750, 760, 770, 830, 840}},
    {"2710", 2710, 27, nullptr, {{2710, 2}}, {}, {0, 10, 20, 30}},
    {"2711", 2711, 27, nullptr, {{2711, 2}}, {}, {0, 10, 20, 30}},
    {"2712", 2712, 27, nullptr, {{2712, 2}}, {}, {0, 10, 20, 30}},
    {"2713", 2713, 27, nullptr, {{2713, 2}}, {}, {0, 10, 20, 30}},
    {"2714", 2714, 27, nullptr, {{2714, 2}}, {}, {0, 10, 20, 30}},
    {"2820", 2820, 28, nullptr, {{2820, 2}}, {}, {0, 10, 20, 30}},
    {"2821", 2821, 28, [](StoryTest& t, GameObjects& g) { ElementalAndShieldBearerJoined(t, g); for (int n : {42, 44, 46, 56}) g.party->joined[n] = 1; }, {{2821, 2}}, {Boss13(9450)},
     {0, 10, 20, 21, 22, 30, 270, 280, 290, 300, 370, 371, 372, 380, 560, 570}, {{9450, 100}}},
    {"2822", 2822, 28, nullptr, {{2822, 2}, {2850, 1}}, {Boss13(9446)}, {0, 10, 20, 50, 60, 70, 90, 100},
     {{9446, 100}}},
    {"2823", 2823, 28, [](StoryTest&, GameObjects& g) { g.eventList->flags[2850] = 7; }, {{2823, 2}, {2850, 8}},
     {Boss13(9446)}, {0, 10, 20, 80, 90, 100, 150, 160}, {{9446, 100}}},
    {"2824 at the cap", 2824, 28, [](StoryTest&, GameObjects& g) { g.eventList->flags[2850] = 200; },
     {{2824, 2}, {2850, 200}}, {Boss13(9446)}, {0, 10, 20, 60, 70, 80, 130, 140}, {{9446, 100}}},
    {"2830", 2830, 28, [](StoryTest& t, GameObjects& g) { ElementalAndShieldBearerJoined(t, g); g.party->joined[44] = 1; }, {{2830, 2}}, {}, {0, 10, 160, 170}},
    {"2920", 2920, 29, nullptr, {{2920, 2}, {2930, 1}}, {{9460, 0, 9461, 0, 0}}, {0, 10, 20, 30, 40, 50},
     {{9460, 100}, {9461, 100}}},
    {"2920 in strong-boss mode", 2920, 29, [](StoryTest&, GameObjects& g) { g.eventList->flags[3031] = 1; },
     {{2920, 2}, {2930, 2}}, {{9460, 0, 9461, 0, 0}}, {0, 10, 20, 30, 40, 50}},
    {"2920 after a strong win", 2920, 29, [](StoryTest&, GameObjects& g) { g.eventList->flags[2930] = 2; },
     {{2920, 2}, {2930, 2}}, {{9460, 0, 9461, 0, 0}}, {0, 10, 20, 30, 40, 50}},
    {"2921", 2921, 29, nullptr, {{2921, 2}, {2931, 1}}, {{9465, 9467, 9466, 0, 0}}, {0, 10, 20, 30, 40, 50},
     {{9465, 100}, {9466, 100}, {9467, 100}}},
    {"2922", 2922, 29, nullptr, {{2922, 2}, {2932, 1}}, {Boss13(9470)}, {0, 10, 20, 30, 40, 50}, {{9470, 100}}},
    {"2923", 2923, 29, nullptr, {{2923, 2}, {2933, 1}}, {Boss13(9475)}, {0, 10, 20, 30, 40, 50},
     {{9475, 100}, {9476, 100}, {9477, 100}, {9478, 100}, {9479, 100}, {9480, 100}, {9481, 100}}},
    {"3020", 3020, 30, [](StoryTest&, GameObjects& g) { BarriersBUp(g); },
     {{3041, 1}, {3051, 1}, {3061, 1}, {3042, 1}, {3052, 1}, {3062, 1}, {3043, 0}, {3053, 0}, {3063, 0}}, {},
     {0, 10, 20}},
    {"3021", 3021, 30, nullptr, {{3021, 2}}, {}, {0, 10, 20, 30}},
    {"3022", 3022, 30, nullptr, {{3022, 2}}, {}, {0, 10, 20, 30}},
    {"3023", 3023, 30, [](StoryTest&, GameObjects& g) { JoinTheTopFloorCast(g); }, {{3024, 1}}, {{0, 9490, 0, 9491, 9492}},
     {0, 10, 40, 50, 60, 290, 300, 310, 340, 350, 360, 430, 440, 450, 470, 480, 650, 660},
     {{9490, 100}, {9491, 100}, {9492, 100}}, EventResult::EVENT_DONE_REMOVE},
    {"3023 in strong-boss mode", 3023, 30,
     [](StoryTest&, GameObjects& g) {
         JoinTheTopFloorCast(g);
         // With 3031 at 1 the win is recorded as 2 instead of 1 in flag 3024, and the run is
         // matched against a much shorter list of steps than in the ordinary row.
         g.eventList->flags[3031] = 1;
     },
     {{3024, 2}}, {{0, 9490, 0, 9491, 9492}}, {440, 450, 470, 660}, {}, EventResult::EVENT_DONE_REMOVE},
    {"3023 after a strong win", 3023, 30,
     [](StoryTest&, GameObjects& g) {
         JoinTheTopFloorCast(g);
         // The mode flag 3031 stays 0 here, so this is an ordinary win over an earlier strong one.
         // The record must remain 2 and not fall back to 1.
         g.eventList->flags[3024] = 2;
     },
     {{3024, 2}}, {{0, 9490, 0, 9491, 9492}}, {440, 450, 470, 660}, {}, EventResult::EVENT_DONE_REMOVE},
    {"3025", 3025, 30, [](StoryTest&, GameObjects& g) { JoinTheTopFloorCast(g); }, {{3026, 1}}, {Boss13(9451)},
     {0, 10, 20, 30, 140, 150, 160, 170, 390, 400, 410, 420, 480, 490},
     {{9451, 100}, {9452, 100}, {9453, 100}, {9454, 100}}, EventResult::EVENT_DONE_REMOVE},
    {"3025 in strong-boss mode", 3025, 30,
     [](StoryTest&, GameObjects& g) {
         JoinTheTopFloorCast(g);
         g.eventList->flags[3031] = 1;
     },
     {{3026, 2}}, {Boss13(9451)}, {150, 160, 490}, {}, EventResult::EVENT_DONE_REMOVE},
    {"3027 of roster 56", 3027, 30, nullptr, {}, {Boss13(2256)}, {0, 10, 20, 30, 40, 50}, {{2256, 100}},
     EventResult::EVENT_DONE_REMOVE, 56},
    {"3028 of roster 1", 3028, 30, nullptr, {}, {Boss13(2201)}, {0, 10, 20, 30, 40, 50}, {{2201, 100}},
     EventResult::EVENT_DONE_REMOVE, 1},
    {"3030 switching the mode on", 3030, 30, nullptr, {{3031, 1}}, {}, {0, 10, 20, 30, 40, 50, 60}},
    {"3030 switching the mode off", 3030, 30, [](StoryTest&, GameObjects& g) { g.eventList->flags[3031] = 1; },
     {{3031, 0}}, {}, {0, 100, 110, 120}},
    {"3040 after the first load", 3040, 30, [](StoryTest&, GameObjects& g) { BarriersBUp(g); },
     {{3042, 1}, {3043, 0}}, {}, {0, 10, 20}},
    {"3050 after a reset", 3050, 30, [](StoryTest&, GameObjects& g) { g.eventList->flags[3052] = 1; },
     {{3052, 0}, {3053, 1}}, {}, {0, 200, 210}},
    {"3060 after the first load", 3060, 30, [](StoryTest&, GameObjects& g) { BarriersBUp(g); },
     {{3062, 1}, {3063, 0}}, {}, {0, 10, 20}},
    {"3041", 3041, 30, nullptr, {}, {}, {0}},
    {"3051", 3051, 30, nullptr, {}, {}, {0}},
    {"3061", 3061, 30, nullptr, {}, {}, {0}},
    {"3042", 3042, 30, nullptr, {}, {}, {0}},
    {"3043", 3043, 30, nullptr, {}, {}, {0}},
    {"3052", 3052, 30, nullptr, {}, {}, {0}},
    {"3053", 3053, 30, nullptr, {}, {}, {0}},
    {"3062", 3062, 30, nullptr, {}, {}, {0}},
    {"3063", 3063, 30, nullptr, {}, {}, {0}},
};

// The roster's short names and the parts of its full names.
std::set<std::string> RosterNames() {
    // Collects each identity's short name, plus its full name cut at the middle dots. The dialogue
    // check ends a word at such a dot, so a full name has to be present in pieces to be found.
    std::set<std::string> names;
    for (int n = 1; n <= 56; ++n) {
        const CharacterIdentity* id = GetCharacterIdentity(n);
        // Roster numbers without an identity are skipped, so gaps between 1 and 56 are allowed.
        if (id == nullptr) continue;
        names.insert(id->shortName);
        const std::string full = id->fullName;
        const std::string dot = "・";
        std::size_t from = 0;
        // Each pass stores the text between the previous dot and the next, then moves past the dot
        // by its byte length, as it is a multibyte character. For a name of the form A・B・C the
        // loop stores A and B.
        for (std::size_t at; (at = full.find(dot, from)) != std::string::npos; from = at + dot.size()) {
            names.insert(full.substr(from, at - from));
        }
        // Stores what follows the last dot, C in the example above. A name without a dot never
        // enters the loop and is stored whole here.
        names.insert(full.substr(from));
    }
    return names;
}

// Every word in katakana (two characters or more) a line speaks is a name
// of the roster: the dialogue names its people as the tables do.
void ExpectRosterNames(const ScriptRun& run, const char* name) {
    // Built on the first call and kept for the rest of the process, so the names are gathered once
    // and not for each script.
    static const std::set<std::string> names = RosterNames();
    for (const ShownLine& line : run.lines) {
        const std::string& t = line.text;
        std::string word;
        int length = 0;
        // Closes the current katakana word: looks it up if it has at least two characters, then
        // clears it in either case. A single katakana character is dropped unchecked.
        const auto flush = [&] {
            if (length >= 2) {
                EXPECT_EQ(names.count(word), 1u) << name << " step " << line.step << " names " << word;
            }
            word.clear();
            length = 0;
        };
        // Steps by whole characters: one byte for "@", two for anything else. This relies on the
        // text being two-byte throughout; a lone one-byte character would put every later lead and
        // trail byte out of step. The bound i + 1 keeps the trail byte inside the string.
        for (std::size_t i = 0; i + 1 < t.size(); i += t[i] == '@' ? 1 : 2) {
            // Plain char may be signed, in which case a byte such as 0x83 would be negative and
            // never equal the constants below.
            const unsigned char lead = static_cast<unsigned char>(t[i]);
            const unsigned char trail = static_cast<unsigned char>(t[i + 1]);
            // In Shift-JIS, lead byte 0x83 with trail 0x40 to 0x96 covers the katakana, and 0x81
            // 0x5B is the long vowel mark, which has to count as part of a word or names
            // containing it would be split. The middle dot isn't included and so ends a word.
            const bool kana = (lead == 0x83 && trail >= 0x40 && trail <= 0x96) || (lead == 0x81 && trail == 0x5B);
            if (t[i] == '@' || !kana) {
                flush();
                continue;
            }
            word += t.substr(i, 2);
            // Counts characters, whereas `word` grows by two bytes each time; the limit of two in
            // flush is therefore two characters, not one.
            ++length;
        }
        // A word that runs to the end of the line meets no other character to close it, so it is
        // checked here.
        flush();
    }
}

// The events whose lines another event's rows give.
int LineRowsOf(int number) { return number >= 2110 && number <= 2113 ? 2110 : number; }

TEST_F(Floors21To25ScriptTest, EachScriptPlaysItsLinesAndWritesItsFlagsRecruitsItemsAndBattles) {
    // Lives outside the loop because it gathers the lines shown by all cases. No single case shows
    // every branch of the pillars or the heads, so completeness can be judged only at the end.
    set_kit::SpeakerCheck speakers(ReadLineTable("tests/events/story20_29/speakers.txt", 2100, 2599), {});
    for (const Case& c : kFloors21To25) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new game, so flags, items, joins and counters left by the
        // previous row can't satisfy or spoil this one.
        Fresh();
        CParty& party = *game->party;
        Flag(c.number) = 1;
        for (auto [flag, value] : c.before) Flag(flag) = value;
        for (int n : c.members) party.joined[n] = 1;
        // The snapshot must come after the last setup write and before the run, since flag changes
        // and recruits are judged against it.
        const set_kit::RunWatch before(*game);
        const ScriptRun run = Run(c.number);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        before.ExpectFlags(c.after, true);
        EXPECT_EQ(run.battles, c.battles);
        // The 4321 is the party's total EXP as this fixture's Fresh sets it; the two numbers have
        // to be changed together.
        before.ExpectRecruits(c.recruits, 4321);
        set_kit::ExpectOwned(c.owned, true);
        for (auto [id, value] : c.counters) EXPECT_EQ(party.enemyDefeats[id], value) << "counter of " << id;
        EXPECT_TRUE(VisitsInOrder(run, c.steps));
        ExpectDialogueForm(run, c.name);
        ExpectRosterNames(run, c.name);
        // The four pillar events look up their lines under 2110, so a run of 2112 is compared with
        // the rows of 2110.
        speakers.Expect(LineRowsOf(c.number), run);
    }
    // Fails for table rows that no case has shown. Removing a branch case above can therefore
    // break this check even though the remaining cases still pass.
    speakers.ExpectEveryRowShown();
}

// Dismissing a line never flashes the screen white or black.
TEST_F(Floors21To25ScriptTest, NoDismissFlashesTheScreen) {
    for (const Case& c : kFloors21To25) {
        // The whole setup sits inside the callback, beginning with Fresh, so that each call plays
        // the case from the same state. Flags, battles and lines aren't compared here; the test
        // above does that.
        set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] {
            Fresh();
            Flag(c.number) = 1;
            for (auto [flag, value] : c.before) Flag(flag) = value;
            for (int n : c.members) game->party->joined[n] = 1;
            return Run(c.number);
        });
    }
}

// Adds nothing to its base but a suite name of its own. It sees the base's Fresh with a floor
// argument, which the fixture for floors 21-25 hides behind its own version without arguments.
class TopFloorsScriptTest : public TopFloorsTest {};

TEST_F(TopFloorsScriptTest, NoDismissFlashesTheScreen) {
    for (const LaterCase& c : kFloors25To30) {
        set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] {
            Fresh(c.floor);
            Flag(c.number) = 1;
            // These defaults must precede the setup callback: "2520 second use" puts 2522 back to
            // 0, and the reverse order would overwrite that and play the first use again.
            for (int n : {2520, 2521, 2522, 2525, 2526, 2527}) Flag(n) = 1;
            if (c.setup) c.setup(*this, *game);
            Start(c.number, 0, 0, c.extra);
            return Play({}, 60000);
        });
    }
}

TEST_F(TopFloorsScriptTest, EachScriptPlaysItsLinesAndWritesItsFlagsAndBattles) {
    // Steps whose line was shown, per event and merged over its rows. 3023 has three rows, two of
    // which expect only a few late steps, so the rows are judged together after the loop.
    std::map<int, std::set<int>> seen;
    // Events that had at least one row, so the final check doesn't demand lines from scenes this
    // table never plays.
    std::set<int> played;
    for (const LaterCase& c : kFloors25To30) {
        SCOPED_TRACE(c.name);
        Fresh(c.floor);
        // The flags as the floors' unlocks leave them: the event and the seal pairs' first barriers up.
        Flag(c.number) = 1;
        for (int n : {2520, 2521, 2522, 2525, 2526, 2527}) Flag(n) = 1;
        if (c.setup) c.setup(*this, *game);
        // Taken after the callback, so that flags it sets, such as 3031 for strong-boss mode, are
        // part of the starting state and not changes to explain.
        const set_kit::RunWatch before(*game);
        Start(c.number, 0, 0, c.extra);
        const ScriptRun run = Play({}, 60000);
        played.insert(c.number);
        EXPECT_EQ(run.result, c.result);
        before.ExpectFlags(c.flags, true);
        EXPECT_EQ(run.battles, c.battles);
        EXPECT_TRUE(VisitsInOrder(run, c.steps));
        for (auto [id, count] : c.counters) EXPECT_EQ(game->party->enemyDefeats[id], count) << "counter of " << id;
        ExpectBoxLines(run, c.number);
        // Stays null for an event without a scene table. Its result, flags, battles, steps,
        // counters and text form have been checked by then; only the comparison of speakers and
        // portraits is skipped.
        const SceneSpec* spec = nullptr;
        for (const SceneSpec& s : SceneSpecs()) {
            if (s.number == c.number) spec = &s;
        }
        if (spec == nullptr) continue;
        const std::map<int, int> speakers = SpeakersByStep(*spec);
        for (const ShownLine& line : run.lines) {
            auto it = speakers.find(line.step);
            // A line on a step the scene table doesn't know is reported and skipped, because the
            // end iterator must not be dereferenced below. The remaining lines are still checked.
            if (it == speakers.end()) {
                ADD_FAILURE() << "step " << line.step << " shows a line of no dialogue step";
                continue;
            }
            // Recorded before the speaker is compared, so a wrong speaker is reported once and not
            // also as a line that never appeared.
            seen[c.number].insert(line.step);
            EXPECT_EQ(line.speaker, it->second) << "step " << line.step;
            // Checks only the slots that the table changes on this very step. A portrait carried
            // over from an earlier step isn't compared again.
            for (const SlotChange& p : spec->portraits) {
                if (p.step == line.step) {
                    EXPECT_EQ(line.portraits[p.slot], p.id) << "step " << line.step;
                }
            }
        }
    }
    for (const SceneSpec& spec : SceneSpecs()) {
        if (!played.count(spec.number)) continue;
        // The reverse of the check in the loop: there every shown line needs a table entry, here
        // every table entry needs a shown line. A new branch in a scene table therefore also needs
        // a case that reaches it.
        for (const auto& [step, speaker] : SpeakersByStep(spec)) {
            EXPECT_TRUE(seen[spec.number].count(step)) << spec.number << " never showed the line of step " << step;
        }
    }
}

}  // namespace
