// Floor 42 (B9F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_42 {
namespace {

// This list expands to 66 rows, fifteen of them from the five passages. Passage ids run in pairs:
// flag 4210 + k uses 4200 + 2k for end a and 4201 + 2k for end b, so flag 4213 has 4206 and 4207.
// In each passage the door repeats the cell and id of end b, and both copies must change together.
const FloorPlacement kRows[] = {
    PLACE(4224, 92, 40, 0),
    PLACE(4215, 69, 34, 0),
    PLACE(4216, 74, 43, 0),
    PLACE(4217, 77, 40, 0),
    PLACE(4218, 80, 37, 0),
    PLACE(4219, 93, 48, 352),
    PLACE(4220, 93, 32, 344),
    PLACE(4221, 103, 40, 388),
    PLACE(4222, 37, 88, 377),
    PLACE(4223, 53, 88, 370),
    PASSAGE(4210, 93, 44, 4200, 93, 46, 4201, 93, 46, 4201),
    PASSAGE(4211, 93, 36, 4202, 93, 34, 4203, 93, 34, 4203),
    PASSAGE(4212, 97, 40, 4204, 99, 40, 4205, 99, 40, 4205),
    PASSAGE(4213, 41, 88, 4206, 39, 88, 4207, 39, 88, 4207),
    PASSAGE(4214, 49, 88, 4208, 51, 88, 4209, 51, 88, 4209),
    PLACE(16, 93, 40, 4201),
    PLACE(16, 86, 48, 4202),
    PLACE(16, 69, 24, 4203),
    PLACE(16, 99, 33, 4204),
    PLACE(15, 45, 94, 4201),
    PLACE(12, 83, 56, 4201),
    PLACE(12, 33, 82, 4202),
    PLACE(12, 75, 100, 4203),
    PLACE(12, 66, 13, 4204),
    CHEST(4287, 72, 40),
    CHEST(4289, 113, 44),
    CHEST(4290, 33, 28),
    CHEST(4293, 43, 31),
    CHEST(4294, 41, 64),
    CHEST(4296, 84, 27),
    CHEST(4298, 41, 67),
    CHEST(4299, 109, 70),
    RELAY_POINT(4201, 90, 40),
    RELAY_POINT(4202, 45, 86),
    LOCKED_CHEST(4286, 106, 94),
    LOCKED_CHEST(4288, 16, 26),
    LOCKED_CHEST(4291, 79, 20),
    LOCKED_CHEST(4292, 48, 12),
    LOCKED_CHEST(4295, 100, 17),
    LOCKED_CHEST(4297, 67, 26),
};

// Each destination is two cells from the number 12 row with its code: 4204 leads from (66, 13) to
// (64, 13).
const FloorWarpDestination kWarps[] = {
    {4201, 81, 56}, {4202, 33, 80}, {4203, 75, 98}, {4204, 64, 13},
};

}  // namespace
}  // namespace floor_42

extern const FloorData kFloor42;
// Both counts come from the arrays at compile time, so a row added above needs no change here.
const FloorData kFloor42 = {42, floor_42::kRows, static_cast<int>(std::size(floor_42::kRows)), 0,
                            floor_42::kWarps, static_cast<int>(std::size(floor_42::kWarps))};
