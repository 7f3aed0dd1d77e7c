// Floor 50 (B1F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_50 {
namespace {

// This list expands to 73 rows. Number 5012 stands twice, at (51, 61) followed by 5019 and at (51,
// 60) followed by 5020, each pair on one cell; neither row is a stray copy of the other. Both
// number 13 rows carry key 5000, which in boulders.cpp asks for 48 joined members.
const FloorPlacement kRows[] = {
    PLACE(5000, 51, 44, 0),
    PLACE(5010, 51, 49, 140),
    PLACE(5011, 51, 67, 160),
    PLACE(5021, 77, 27, 0),
    PLACE(5017, 34, 47, 214),
    PLACE(5022, 46, 87, 0),
    PLACE(5023, 65, 61, 0),
    PLACE(5012, 51, 61, 0),
    PLACE(5019, 51, 61, 0),
    PLACE(5013, 45, 56, 0),
    PLACE(5012, 51, 60, 0),
    PLACE(5020, 51, 60, 0),
    PLACE(5014, 57, 56, 0),
    PASSAGE(5015, 48, 57, 5000, 48, 59, 5001, 48, 59, 5001),
    PASSAGE(5016, 54, 57, 5002, 54, 59, 5003, 54, 59, 5003),
    PASSAGE(5018, 46, 51, 5004, 44, 51, 5005, 44, 51, 5005),
    PLACE(16, 51, 43, 5001),
    PLACE(15, 38, 63, 5001),
    PLACE(15, 43, 87, 5002),
    PLACE(15, 80, 49, 5003),
    PLACE(15, 51, 71, 5004),
    PLACE(12, 57, 50, 5001),
    PLACE(12, 97, 46, 5002),
    PLACE(12, 24, 84, 5003),
    PLACE(12, 59, 80, 5004),
    CHEST(5081, 96, 30),
    CHEST(5082, 63, 12),
    CHEST(5083, 73, 28),
    CHEST(5084, 41, 80),
    CHEST(5085, 89, 41),
    CHEST(5086, 109, 66),
    CHEST(5087, 16, 37),
    CHEST(5088, 30, 31),
    CHEST(5089, 23, 56),
    CHEST(5091, 81, 67),
    CHEST(5092, 84, 17),
    CHEST(5093, 65, 35),
    CHEST(5094, 63, 32),
    CHEST(5095, 34, 91),
    CHEST(5096, 10, 44),
    CHEST(5097, 97, 36),
    CHEST(5098, 68, 63),
    CHEST(5099, 61, 110),
    RELAY_POINT(5001, 51, 53),
    LOCKED_CHEST(5090, 74, 73),
    PLACE(13, 82, 12, 5000),
    PLACE(13, 83, 58, 5000),
};

// Codes 5001 to 5004 each lead two cells from their number 12 row, as 5001 does from (57, 50) to
// (55, 50).
const FloorWarpDestination kWarps[] = {
    {5001, 55, 50}, {5002, 97, 44}, {5003, 24, 86}, {5004, 59, 82},
};

}  // namespace
}  // namespace floor_50

extern const FloorData kFloor50;
// The arrays sit in an unnamed namespace inside floor_50, so this file can reach them by qualified
// name while other files get them only through this object.
const FloorData kFloor50 = {50, floor_50::kRows, static_cast<int>(std::size(floor_50::kRows)), 0,
                            floor_50::kWarps, static_cast<int>(std::size(floor_50::kWarps))};
