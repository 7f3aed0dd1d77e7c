// Floor 23 (23F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_23 {
namespace {

// Rows starting with 21 come in pairs with the same x and code, and the code equals 1000 plus the
// distance in y. For example, (94, 21) and (94, 24) carry 1003, and (71, 96) and (71, 116) carry
// 1020. Moving one end alone breaks that relation. Rows starting with 1, codes 2301 to 2307, use
// the same cells in the same order as floor 24's rows starting with 2, codes 2401 to 2407.
const FloorPlacement kRows[] = {
    PLACE(2312, 36, 74, 0),
    PLACE(2313, 65, 73, 0),
    PLACE(2314, 60, 70, 0),
    PLACE(2315, 50, 66, 0),
    PLACE(2316, 60, 61, 0),
    PASSAGE(2310, 60, 71, 2300, 60, 73, 2301, 60, 73, 2301),
    PASSAGE(2311, 53, 69, 2302, 53, 71, 2303, 53, 71, 2303),
    PLACE(1, 60, 56, 2301),
    PLACE(1, 36, 62, 2302),
    PLACE(1, 84, 85, 2303),
    PLACE(1, 77, 56, 2304),
    PLACE(1, 75, 88, 2305),
    PLACE(1, 60, 76, 2306),
    PLACE(1, 43, 96, 2307),
    PLACE(2, 60, 60, 2301),
    PLACE(12, 96, 40, 2301),
    PLACE(12, 32, 104, 2302),
    PLACE(12, 87, 41, 2303),
    PLACE(12, 37, 27, 2304),
    PLACE(12, 109, 50, 2305),
    PLACE(12, 76, 54, 2306),
    CHEST(2387, 64, 55),
    CHEST(2389, 97, 42),
    CHEST(2390, 104, 94),
    CHEST(2391, 34, 11),
    CHEST(2392, 52, 103),
    CHEST(2393, 23, 69),
    CHEST(2394, 66, 78),
    CHEST(2395, 56, 31),
    CHEST(2396, 42, 111),
    CHEST(2397, 53, 45),
    CHEST(2398, 40, 42),
    CHEST(2399, 45, 48),
    RELAY_POINT(2301, 60, 62),
    LOCKED_CHEST(2388, 29, 84),
    PLACE(13, 51, 62, 2205),
    PLACE(13, 50, 63, 2201),
    PLACE(13, 60, 66, 2203),
    PLACE(13, 50, 62, 2203),
    PLACE(13, 58, 24, 2004),
    PLACE(21, 94, 21, 1003),
    PLACE(21, 94, 24, 1003),
    PLACE(21, 32, 65, 1005),
    PLACE(21, 32, 70, 1005),
    PLACE(21, 109, 52, 1008),
    PLACE(21, 109, 60, 1008),
    PLACE(21, 78, 86, 1012),
    PLACE(21, 78, 98, 1012),
    PLACE(21, 99, 88, 1006),
    PLACE(21, 99, 94, 1006),
    PLACE(21, 25, 78, 1004),
    PLACE(21, 25, 82, 1004),
    PLACE(21, 78, 39, 1010),
    PLACE(21, 78, 49, 1010),
    PLACE(21, 102, 29, 1015),
    PLACE(21, 102, 44, 1015),
    PLACE(21, 98, 67, 1002),
    PLACE(21, 98, 69, 1002),
    PLACE(21, 48, 107, 1007),
    PLACE(21, 48, 114, 1007),
    PLACE(21, 83, 35, 1009),
    PLACE(21, 83, 44, 1009),
    PLACE(21, 71, 96, 1020),
    PLACE(21, 71, 116, 1020),
    PLACE(21, 17, 95, 1011),
    PLACE(21, 17, 106, 1011),
    PLACE(21, 22, 90, 1014),
    PLACE(21, 22, 104, 1014),
};

// Matches the six rows starting with 12: code 2303 goes from (87, 41) to (89, 41). Code 2301 is
// also on rows starting with 1 and 2, whose cells have no part in this list.
const FloorWarpDestination kWarps[] = {
    {2301, 94, 40}, {2302, 32, 106}, {2303, 89, 41}, {2304, 37, 25}, {2305, 111, 50},
    {2306, 76, 52},
};

}  // namespace
}  // namespace floor_23

extern const FloorData kFloor23;
const FloorData kFloor23 = {23, floor_23::kRows, static_cast<int>(std::size(floor_23::kRows)), 0,
                            floor_23::kWarps, static_cast<int>(std::size(floor_23::kWarps))};
