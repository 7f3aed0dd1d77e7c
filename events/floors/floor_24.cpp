// Floor 24 (24F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_24 {
namespace {

// The seven rows starting with 2 repeat, cell for cell, floor 23's rows starting with 1, so 2401
// pairs with 2301 at (60, 56); an edit to either list should be checked against the other. Rows
// starting with 21 follow the same rule as on floor 23: (82, 22) and (82, 34) are 12 apart and
// carry 1012. The locked chest 2496 fills the gap in the chest numbers.
const FloorPlacement kRows[] = {
    PLACE(2410, 60, 50, 0),
    PLACE(2411, 39, 40, 0),
    PLACE(2412, 71, 68, 0),
    PLACE(2413, 60, 70, 0),
    PLACE(2414, 60, 101, 0),
    PLACE(2415, 84, 86, 0),
    PLACE(1, 37, 102, 2401),
    PLACE(2, 60, 56, 2401),
    PLACE(2, 36, 62, 2402),
    PLACE(2, 84, 85, 2403),
    PLACE(2, 77, 56, 2404),
    PLACE(2, 75, 88, 2405),
    PLACE(2, 60, 76, 2406),
    PLACE(2, 43, 96, 2407),
    PLACE(12, 49, 66, 2401),
    PLACE(12, 12, 90, 2402),
    PLACE(12, 65, 102, 2403),
    PLACE(12, 26, 53, 2404),
    PLACE(14, 23, 62, 0),
    PLACE(14, 49, 14, 0),
    PLACE(14, 18, 87, 0),
    PLACE(14, 22, 60, 0),
    PLACE(14, 108, 17, 0),
    PLACE(14, 49, 16, 0),
    PLACE(14, 17, 78, 0),
    PLACE(14, 83, 59, 0),
    PLACE(14, 67, 92, 0),
    CHEST(2484, 32, 62),
    CHEST(2485, 31, 42),
    CHEST(2486, 40, 84),
    CHEST(2487, 100, 101),
    CHEST(2488, 59, 61),
    CHEST(2489, 88, 27),
    CHEST(2490, 108, 93),
    CHEST(2491, 21, 52),
    CHEST(2492, 14, 78),
    CHEST(2493, 23, 33),
    CHEST(2494, 17, 108),
    CHEST(2495, 47, 58),
    CHEST(2497, 95, 79),
    CHEST(2498, 100, 108),
    CHEST(2499, 65, 58),
    LOCKED_CHEST(2496, 85, 66),
    PLACE(13, 42, 82, 2205),
    PLACE(13, 98, 101, 2004),
    PLACE(13, 93, 71, 2004),
    PLACE(13, 39, 82, 2004),
    PLACE(21, 77, 78, 1003),
    PLACE(21, 77, 81, 1003),
    PLACE(21, 41, 71, 1005),
    PLACE(21, 41, 76, 1005),
    PLACE(21, 97, 62, 1008),
    PLACE(21, 97, 70, 1008),
    PLACE(21, 82, 22, 1012),
    PLACE(21, 82, 34, 1012),
    PLACE(21, 90, 92, 1006),
    PLACE(21, 90, 98, 1006),
};

// Code 2401 at (49, 66) leads to (47, 66), and 2402 at (12, 90) to (12, 92). Rows starting with 14
// end in 0 and have no entry.
const FloorWarpDestination kWarps[] = {
    {2401, 47, 66}, {2402, 12, 92}, {2403, 63, 102}, {2404, 26, 55},
};

}  // namespace
}  // namespace floor_24

extern const FloorData kFloor24;
const FloorData kFloor24 = {24, floor_24::kRows, static_cast<int>(std::size(floor_24::kRows)), 0,
                            floor_24::kWarps, static_cast<int>(std::size(floor_24::kWarps))};
