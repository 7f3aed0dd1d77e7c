// Floor 44 (B7F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_44 {
namespace {

// This list expands to 52 rows. The number 13 extras do not begin with this floor's number,
// because they are keys into the table in boulders.cpp: 2205, 2201 and 2203 wait for flags 2412,
// 2414 and 2413, and the three 2004 rows share one condition, 46 joined members.
const FloorPlacement kRows[] = {
    PLACE(4412, 56, 64, 250),
    PLACE(4413, 62, 54, 256),
    PASSAGE(4410, 66, 61, 4400, 66, 59, 4401, 66, 59, 4401),
    PASSAGE(4411, 61, 66, 4402, 59, 66, 4403, 59, 66, 4403),
    PLACE(16, 64, 64, 4401),
    PLACE(16, 91, 60, 4402),
    PLACE(16, 30, 60, 4403),
    PLACE(15, 60, 53, 4401),
    PLACE(15, 55, 60, 4402),
    PLACE(15, 34, 60, 4403),
    PLACE(15, 60, 55, 4404),
    PLACE(15, 60, 65, 4405),
    PLACE(12, 37, 20, 4400),
    PLACE(12, 55, 21, 4401),
    PLACE(12, 21, 70, 4402),
    PLACE(12, 101, 60, 4403),
    CHEST(4488, 16, 86),
    CHEST(4489, 69, 93),
    CHEST(4490, 71, 75),
    CHEST(4491, 108, 113),
    CHEST(4492, 47, 76),
    CHEST(4494, 60, 90),
    CHEST(4495, 72, 22),
    CHEST(4496, 90, 31),
    CHEST(4497, 49, 48),
    CHEST(4498, 10, 102),
    CHEST(4499, 105, 98),
    RELAY_POINT(4401, 65, 65),
    LOCKED_CHEST(4493, 82, 104),
    PLACE(13, 65, 54, 2205),
    PLACE(13, 69, 54, 2201),
    PLACE(13, 67, 54, 2203),
    PLACE(13, 30, 21, 2004),
    PLACE(13, 37, 41, 2004),
    PLACE(13, 32, 97, 2004),
};

// Codes start at 4400 here, and the same four numbers are also the end ids of the two passages
// above. Only the number 12 rows use them as warp codes.
const FloorWarpDestination kWarps[] = {
    {4400, 35, 20}, {4401, 57, 21}, {4402, 19, 70}, {4403, 99, 60},
};

}  // namespace
}  // namespace floor_44

extern const FloorData kFloor44;
const FloorData kFloor44 = {44, floor_44::kRows, static_cast<int>(std::size(floor_44::kRows)), 0,
                            floor_44::kWarps, static_cast<int>(std::size(floor_44::kWarps))};
