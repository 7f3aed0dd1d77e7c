// Floor 4 (4F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_04 {
namespace {

// The row pairs that share a cell must be read as pairs when moved: 410 and 411 at (81, 73), 415
// and 428 at (44, 58), 421 and 422 at (54, 54). 427 is listed at both of its cells before 426
// repeats the same two. PASSAGE 423 goes from (60, 67) with code 400 to (60, 65) with code 401,
// and gives that second cell and code twice, so an edit has to change both copies.
const FloorPlacement kRows[] = {
    PLACE(400, 60, 72, 0),
    PLACE(410, 81, 73, 0),
    PLACE(411, 81, 73, 0),
    PLACE(412, 43, 40, 14),
    PLACE(413, 78, 38, 17),
    PLACE(415, 44, 58, 15),
    PLACE(428, 44, 58, 118),
    PLACE(416, 62, 82, 0),
    PLACE(417, 60, 59, 0),
    PLACE(418, 82, 52, 0),
    PLACE(419, 72, 44, 0),
    PLACE(420, 60, 54, 0),
    PLACE(421, 54, 54, 0),
    PLACE(422, 54, 54, 0),
    PLACE(424, 81, 38, 0),
    PLACE(427, 47, 73, 0),
    PLACE(427, 73, 73, 0),
    PLACE(426, 47, 73, 0),
    PLACE(426, 73, 73, 0),
    PASSAGE(423, 60, 67, 400, 60, 65, 401, 60, 65, 401),
    PLACE(1, 36, 37, 403),
    PLACE(1, 56, 50, 404),
    PLACE(1, 64, 50, 405),
    PLACE(2, 60, 73, 400),
    PLACE(2, 49, 73, 401),
    PLACE(2, 71, 73, 402),
    RELAY_POINT(401, 60, 69),
    RELAY_POINT(402, 75, 38),
    CHEST(482, 32, 37),
    CHEST(483, 65, 73),
    CHEST(484, 16, 32),
    CHEST(485, 101, 110),
    CHEST(486, 23, 32),
    CHEST(487, 23, 73),
    CHEST(488, 23, 10),
    CHEST(489, 107, 102),
    CHEST(490, 62, 25),
    CHEST(491, 81, 27),
    CHEST(492, 17, 101),
    CHEST(493, 16, 85),
    CHEST(495, 47, 104),
    CHEST(496, 53, 75),
    CHEST(497, 54, 96),
    CHEST(498, 111, 39),
    CHEST(499, 93, 56),
    LOCKED_CHEST(494, 75, 109),
    PLACE(13, 92, 85, 400),
};

}  // namespace
}  // namespace floor_04

extern const FloorData kFloor04;
// No row here starts with 12, so there are no warp codes to resolve, and the warp pointer and its
// count are null and zero together.
const FloorData kFloor04 = {4, floor_04::kRows, static_cast<int>(std::size(floor_04::kRows)), 0,
                            nullptr, 0};
