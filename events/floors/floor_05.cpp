// Floor 5 (5F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_05 {
namespace {

// 511 and 521 stand on the same cell (35, 35) but with different last values, 19 and 120, and are
// not adjacent in the list. 517 is placed three times, at y 74, 81 and 82. Each PASSAGE takes two
// consecutive codes, 500 and 501, then 502 and 503.
const FloorPlacement kRows[] = {
    PLACE(510, 79, 38, 0),
    PLACE(511, 35, 35, 19),
    PLACE(512, 73, 65, 0),
    PLACE(513, 38, 46, 0),
    PLACE(514, 47, 79, 0),
    PLACE(515, 60, 82, 20),
    PLACE(516, 60, 41, 18),
    PLACE(517, 67, 74, 0),
    PLACE(517, 67, 81, 0),
    PLACE(517, 67, 82, 0),
    PLACE(520, 53, 44, 0),
    PLACE(521, 35, 35, 120),
    PASSAGE(518, 41, 40, 500, 41, 38, 501, 41, 38, 501),
    PASSAGE(519, 55, 41, 502, 57, 41, 503, 57, 41, 503),
    PLACE(1, 60, 80, 503),
    PLACE(1, 56, 68, 504),
    PLACE(1, 64, 68, 505),
    PLACE(1, 82, 37, 506),
    PLACE(2, 38, 37, 500),
    PLACE(2, 56, 56, 501),
    PLACE(2, 64, 56, 502),
    RELAY_POINT(501, 38, 39),
    RELAY_POINT(502, 60, 84),
    PLACE(12, 38, 55, 501),
    CHEST(586, 90, 106),
    CHEST(588, 76, 58),
    CHEST(589, 65, 88),
    CHEST(590, 22, 111),
    CHEST(591, 12, 65),
    CHEST(592, 40, 98),
    CHEST(593, 110, 59),
    CHEST(594, 41, 71),
    CHEST(595, 30, 53),
    CHEST(596, 89, 111),
    CHEST(597, 10, 23),
    CHEST(598, 27, 59),
    CHEST(599, 65, 10),
    LOCKED_CHEST(587, 47, 19),
    PLACE(13, 101, 37, 500),
    PLACE(13, 59, 73, 501),
};

// The single entry answers the row that starts with 12 at (38, 55): code 501 leads to (38, 57).
// The row that starts with 2 and carries 501 is a separate use of the number.
const FloorWarpDestination kWarps[] = {
    {501, 38, 57},
};

}  // namespace
}  // namespace floor_05

extern const FloorData kFloor05;
// std::size counts the array elements at compile time, so adding a row needs no change here.
const FloorData kFloor05 = {5, floor_05::kRows, static_cast<int>(std::size(floor_05::kRows)), 0,
                            floor_05::kWarps, static_cast<int>(std::size(floor_05::kWarps))};
