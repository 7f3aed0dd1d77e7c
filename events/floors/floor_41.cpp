// Floor 41 (B10F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_41 {
namespace {

// This list expands to 72 rows. An extra has meaning only together with the number in its row:
// 4101 stands on a number 16, a 15, a 12 and a 13 row here, and is also a relay point's flag and a
// passage end's id. On the number 12 row it is a code of kWarps below, on the number 13 row a key
// in boulders.cpp, where it waits for flag 2821; key 4100 waits for flag 2714.
const FloorPlacement kRows[] = {
    PLACE(4116, 50, 81, 0),
    PLACE(4112, 56, 83, 418),
    PLACE(4113, 47, 74, 408),
    PLACE(4114, 65, 63, 0),
    PASSAGE(4110, 52, 83, 4100, 54, 83, 4101, 54, 83, 4101),
    PASSAGE(4111, 47, 78, 4102, 47, 76, 4103, 47, 76, 4103),
    PLACE(16, 49, 81, 4101),
    PLACE(15, 65, 76, 4101),
    PLACE(12, 104, 104, 4101),
    PLACE(12, 26, 26, 4102),
    PLACE(12, 91, 105, 4103),
    PLACE(12, 109, 83, 4104),
    PLACE(12, 109, 69, 4105),
    PLACE(12, 45, 57, 4106),
    PLACE(12, 85, 49, 4107),
    PLACE(12, 102, 56, 4108),
    PLACE(12, 107, 74, 4109),
    PLACE(12, 83, 38, 4110),
    PLACE(12, 30, 38, 4111),
    PLACE(12, 85, 33, 4112),
    PLACE(12, 81, 104, 4113),
    PLACE(12, 77, 80, 4114),
    PLACE(12, 23, 108, 4115),
    PLACE(12, 81, 38, 4116),
    PLACE(12, 25, 100, 4117),
    PLACE(12, 43, 69, 4118),
    PLACE(12, 68, 26, 4119),
    PLACE(12, 20, 33, 4120),
    PLACE(12, 104, 57, 4121),
    PLACE(12, 101, 78, 4122),
    PLACE(12, 88, 22, 4123),
    PLACE(12, 31, 85, 4124),
    PLACE(12, 105, 89, 4125),
    PLACE(12, 88, 10, 4126),
    PLACE(12, 30, 15, 4127),
    PLACE(12, 71, 77, 4128),
    PLACE(12, 90, 18, 4129),
    PLACE(12, 73, 45, 4130),
    PLACE(12, 33, 87, 4131),
    PLACE(12, 102, 48, 4132),
    CHEST(4189, 58, 72),
    CHEST(4190, 80, 102),
    CHEST(4192, 65, 61),
    CHEST(4195, 77, 101),
    RELAY_POINT(4101, 47, 83),
    RELAY_POINT(4102, 65, 71),
    LOCKED_CHEST(4191, 96, 57),
    LOCKED_CHEST(4193, 59, 74),
    LOCKED_CHEST(4194, 107, 21),
    LOCKED_CHEST(4196, 10, 69),
    LOCKED_CHEST(4197, 64, 28),
    LOCKED_CHEST(4198, 24, 105),
    LOCKED_CHEST(4199, 46, 64),
    PLACE(13, 65, 74, 4101),
    PLACE(13, 52, 78, 4100),
};

// Codes 4101 and 4102 form a pair: 4101 stands at (104, 104) and leads to (26, 26), the cell of
// 4102, which leads back to (104, 104). If either row moves, the other one's destination must
// follow. Codes 4103 to 4132 each lead two cells from their own row, as 4103 does from (91, 105)
// to (93, 105).
const FloorWarpDestination kWarps[] = {
    {4101, 26, 26}, {4102, 104, 104}, {4103, 93, 105}, {4104, 109, 85}, {4105, 109, 71},
    {4106, 45, 59}, {4107, 87, 49}, {4108, 100, 56}, {4109, 107, 76}, {4110, 83, 40},
    {4111, 30, 36}, {4112, 85, 31}, {4113, 79, 104}, {4114, 77, 82}, {4115, 21, 108},
    {4116, 81, 36}, {4117, 25, 102}, {4118, 41, 69}, {4119, 68, 24}, {4120, 20, 31},
    {4121, 106, 57}, {4122, 101, 80}, {4123, 86, 22}, {4124, 29, 85}, {4125, 103, 89},
    {4126, 88, 8}, {4127, 28, 15}, {4128, 73, 77}, {4129, 92, 18}, {4130, 73, 43}, {4131, 33, 89},
    {4132, 104, 48},
};

}  // namespace
}  // namespace floor_41

// This must stay the same type and name as the declaration in floor_data.cpp, which refers to this
// object.
extern const FloorData kFloor41;
const FloorData kFloor41 = {41, floor_41::kRows, static_cast<int>(std::size(floor_41::kRows)), 0,
                            floor_41::kWarps, static_cast<int>(std::size(floor_41::kWarps))};
