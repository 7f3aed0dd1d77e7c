// Floor 25 (25F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_25 {
namespace {

// 2521 is followed at the same cell by 2522 or 2523, and 2526 by 2527 or 2528, so each pair has to
// be moved together. The five passages start around (65, 65) and take consecutive code pairs from
// 2500 to 2509, the even code on the first cell and the odd one on the second. The ten rows
// starting with 1 have counterparts in floor 26's rows starting with 2; six cells are identical
// and the other four differ by one on one or both axes, such as (55, 45) against (56, 44).
const FloorPlacement kRows[] = {
    PLACE(2510, 65, 30, 270),
    PLACE(2511, 97, 33, 275),
    PLACE(2512, 97, 97, 275),
    PLACE(2513, 33, 97, 280),
    PLACE(2514, 33, 33, 270),
    PLACE(2529, 65, 65, 0),
    PLACE(2520, 65, 42, 0),
    PLACE(2520, 59, 65, 0),
    PLACE(2521, 56, 66, 0),
    PLACE(2522, 56, 66, 0),
    PLACE(2521, 89, 76, 0),
    PLACE(2522, 89, 76, 0),
    PLACE(2521, 72, 56, 0),
    PLACE(2522, 72, 56, 0),
    PLACE(2521, 74, 65, 0),
    PLACE(2523, 74, 65, 0),
    PLACE(2525, 71, 65, 0),
    PLACE(2526, 87, 49, 0),
    PLACE(2527, 87, 49, 0),
    PLACE(2526, 48, 78, 0),
    PLACE(2527, 48, 78, 0),
    PLACE(2526, 44, 79, 0),
    PLACE(2527, 44, 79, 0),
    PLACE(2526, 58, 87, 0),
    PLACE(2527, 58, 87, 0),
    PLACE(2526, 90, 48, 0),
    PLACE(2528, 90, 48, 0),
    PLACE(2526, 85, 78, 0),
    PLACE(2528, 85, 78, 0),
    PLACE(2526, 68, 59, 0),
    PLACE(2528, 68, 59, 0),
    PLACE(2526, 39, 78, 0),
    PLACE(2528, 39, 78, 0),
    PLACE(2526, 70, 89, 0),
    PLACE(2528, 70, 89, 0),
    PASSAGE(2515, 67, 63, 2500, 91, 39, 2501, 91, 39, 2501),
    PASSAGE(2516, 67, 67, 2502, 91, 91, 2503, 91, 91, 2503),
    PASSAGE(2517, 63, 67, 2504, 39, 91, 2505, 39, 91, 2505),
    PASSAGE(2518, 63, 63, 2506, 39, 39, 2507, 39, 39, 2507),
    PASSAGE(2519, 65, 63, 2508, 68, 24, 2509, 68, 24, 2509),
    PLACE(1, 55, 45, 2501),
    PLACE(1, 69, 54, 2502),
    PLACE(1, 50, 74, 2503),
    PLACE(1, 74, 74, 2504),
    PLACE(1, 41, 89, 2505),
    PLACE(1, 37, 37, 2506),
    PLACE(1, 65, 25, 2507),
    PLACE(1, 93, 37, 2508),
    PLACE(1, 65, 105, 2509),
    PLACE(1, 37, 93, 2510),
    PLACE(2, 64, 65, 2501),
    PLACE(12, 91, 48, 2550),
    PLACE(12, 21, 58, 2551),
    PLACE(12, 40, 82, 2552),
    PLACE(12, 15, 17, 2553),
    CHEST(2591, 12, 84),
    CHEST(2592, 17, 44),
    CHEST(2593, 17, 20),
    CHEST(2594, 30, 40),
    CHEST(2595, 75, 14),
    CHEST(2596, 73, 71),
    CHEST(2597, 20, 68),
    CHEST(2598, 42, 52),
    CHEST(2599, 85, 34),
    RELAY_POINT(2501, 66, 65),
    PLACE(13, 65, 67, 2501),
    PLACE(13, 53, 45, 2502),
    PLACE(13, 73, 65, 2502),
    PLACE(13, 79, 85, 2502),
};

// Codes start at 2550 on this floor, not at 2501, so they cannot be derived from the floor number
// and a row's position. Code 2550 leads from (91, 48) to (89, 48).
const FloorWarpDestination kWarps[] = {
    {2550, 89, 48}, {2551, 21, 56}, {2552, 42, 82}, {2553, 17, 17},
};

}  // namespace
}  // namespace floor_25

extern const FloorData kFloor25;
const FloorData kFloor25 = {25, floor_25::kRows, static_cast<int>(std::size(floor_25::kRows)), 0,
                            floor_25::kWarps, static_cast<int>(std::size(floor_25::kWarps))};
