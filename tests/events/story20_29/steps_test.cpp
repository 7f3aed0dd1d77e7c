// The timing of the scripts' steps with decide pressed on every other
// frame: the timed steps end by their frame counts alone, the lines wait
// for their first decide frame, the switches flash for a fixed time.
#include "events/event_list.h"
#include "tests/events/story20_29/floors_env.h"

namespace {

// One row is one whole run of script `number`. A step in `exact` must last precisely its count, a
// step in `atLeast` its count or one frame more; steps in neither list go unchecked.
struct Timing {
    const char* name;
    int number;
    int floor;
    std::vector<std::pair<int, int>> exact;    // step, frames spent in it
    std::vector<std::pair<int, int>> atLeast;  // step, fewest frames
    std::vector<std::pair<int, int>> flags;    // set before the start
    // Reaches Start as its last argument through StepLengths; rows that leave it out pass 0.
    int extra = 0;
};

// A listed step must be visited, so a row also pins the branch its flags choose: script 3030 has
// two rows, and with flag 3031 at 1 the steps expected after step 0 are 100 to 120 instead of 10
// to 60.
const Timing kTimings[] = {
    {"2514", 2514, 25,
     {{0, 20}, {90, 420}, {160, 120}, {230, 120}, {280, 120}, {400, 60}, {420, 10}, {510, 120}, {950, 20}},
     {{10, 48}, {410, 90}, {520, 98}, {20, 8}},
     {{2514, 1}}},
    {"2520", 2520, 25, {{0, 1}, {200, 40}, {210, 20}}, {}, {{2522, 1}}},
    {"2525", 2525, 26, {{0, 1}, {10, 40}, {20, 20}}, {}, {{2527, 0}}},
    {"2529", 2529, 25, {{0, 20}, {210, 20}}, {{10, 48}}, {{2529, 1}}},
    {"2610", 2610, 26, {{0, 20}, {60, 450}, {840, 20}}, {{10, 48}, {760, 240}}, {{2610, 1}}},
    {"2611", 2611, 26,
     {{0, 20},     {10, 450},    {291, 60},    {293, 10},    {480, 120},   {490, 60},    {501, 60},
      {590, 60},   {660, 60},    {740, 120},   {750, 120},   {770, 90},    {870, 840},   {1000, 180},
      {1140, 181}, {1170, 480},  {1280, 428},  {1310, 480},  {1750, 181},  {1910, 151},  {2240, 480},
      {2550, 480}, {3080, 480},  {3600, 60},   {3730, 188},  {3740, 480},  {3760, 360}},
     {{20, 68}, {292, 90}, {760, 108}, {780, 48}, {880, 128}, {1010, 98}, {1030, 68}, {1180, 108}, {1320, 128},
      {1520, 68}, {3610, 168}, {30, 8}},
     {{2611, 1}}},
    {"2710", 2710, 27, {{0, 20}, {10, 40}, {30, 20}}, {{20, 28}}, {{2710, 1}}},
    {"2714", 2714, 27, {{0, 20}, {10, 90}, {30, 20}}, {{20, 38}}, {{2714, 1}}},
    {"2820", 2820, 28, {{0, 20}, {10, 90}, {30, 20}}, {{20, 38}}, {{2820, 1}}},
    {"2821", 2821, 28, {{0, 20}, {21, 180}, {22, 120}, {371, 180}, {372, 120}, {570, 20}},
     {{10, 48}, {290, 128}}, {{2821, 1}}},
    {"2822", 2822, 28, {{0, 20}, {100, 20}}, {{10, 48}, {70, 128}}, {{2822, 1}}},
    {"2920", 2920, 29, {{0, 20}, {30, 1}, {50, 20}}, {{10, 8}, {40, 128}}, {{2920, 1}}},
    {"3020", 3020, 30, {{0, 120}, {20, 20}}, {{10, 8}}, {}},
    {"3021", 3021, 30, {{0, 20}, {10, 90}, {30, 20}}, {{20, 38}}, {{3021, 1}}},
    {"3022", 3022, 30, {{0, 20}, {10, 40}, {30, 20}}, {{20, 28}}, {{3022, 1}}},
    {"3023", 3023, 30, {{0, 20}, {50, 360}, {300, 120}, {350, 120}, {660, 20}},
     {{10, 28}, {80, 8}, {450, 128}, {470, 68}, {530, 68}, {540, 8}}, {}},
    {"3025", 3025, 30, {{0, 20}, {10, 180}, {20, 120}, {400, 180}, {410, 120}, {490, 20}}, {{160, 128}, {420, 68}},
     {}},
    {"3027", 3027, 30, {{0, 20}, {30, 1}, {50, 20}}, {{10, 8}, {40, 128}}, {}, 12},
    {"3030 on", 3030, 30, {{0, 20}, {10, 40}, {60, 160}}, {{20, 28}, {30, 8}, {40, 8}, {50, 8}}, {}},
    {"3030 off", 3030, 30, {{0, 20}, {100, 40}, {120, 20}}, {{110, 28}}, {{3031, 1}}},
};

class TopFloorsStepTest : public TopFloorsTest {};

TEST_F(TopFloorsStepTest, TimedStepsLastTheirFramesAndLinesWaitForTheirDecideFrame) {
    for (const Timing& t : kTimings) {
        SCOPED_TRACE(t.name);
        // Each row begins from a new game instead of what the script before it left. The flags
        // follow, so they are in place when StepLengths starts the script.
        Fresh(t.floor);
        for (auto [n, v] : t.flags) Flag(n) = v;
        const std::map<int, int> lengths = StepLengths(t.number, t.extra);

        for (auto [step, frames] : t.exact) {
            auto it = lengths.find(step);
            // Guards the dereference below. Being fatal, it ends the whole test and the later rows
            // do not run, while a wrong count only marks a failure and goes on.
            ASSERT_NE(it, lengths.end()) << "step " << step;
            EXPECT_EQ(it->second, frames) << "step " << step;
        }
        // Step 10 of 2514 lists 48: it lasts 48 frames when decide is down on the 48th, and 49
        // when that frame is a released one and the press comes on the next.
        for (auto [step, frames] : t.atLeast) {
            auto it = lengths.find(step);
            ASSERT_NE(it, lengths.end()) << "step " << step;
            EXPECT_GE(it->second, frames) << "step " << step;
            EXPECT_LE(it->second, frames + 1) << "step " << step;  // decide comes every other frame
        }
    }
}

// A marker ends on its first frame; a barrier's notice waits for decide
// after frame 7 and can be read again and again.
TEST_F(TopFloorsStepTest, MarkersEndAtOnceAndBarriersCanBeReadAgain) {
    for (int marker : {2521, 2526}) {
        SCOPED_TRACE(marker);
        // The whole map is compared, so a marker that entered a second step fails just as one that
        // lingered in step 0.
        EXPECT_EQ(StepLengths(marker), (std::map<int, int>{{0, 1}}));
    }
    for (int barrier : {2522, 2523, 2527, 2528}) {
        SCOPED_TRACE(barrier);
        // There is no Fresh between the passes: the second starts from the state the first left,
        // which is what proves the notice can be read again.
        for (int pass = 0; pass < 2; ++pass) {
            const std::map<int, int> lengths = StepLengths(barrier);
            // Also keeps begin() below from being read on an empty map.
            ASSERT_EQ(lengths.size(), 1u);
            EXPECT_GE(lengths.begin()->second, 8);
            EXPECT_LE(lengths.begin()->second, 9);
        }
    }
}

}  // namespace
