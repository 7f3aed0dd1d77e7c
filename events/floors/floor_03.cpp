// Floor 3 (3F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_03 {
namespace {

// Ids and cells both repeat here, so neither identifies a row by itself. 325 comes first in each
// of its pairs, followed at the same cell by 323 or 324, as at (42, 44) and (40, 52). The numbers
// 383 to 399 are shared out between CHEST and LOCKED_CHEST without overlap: 384 and 389 are the
// locked ones.
const FloorPlacement kRows[] = {
    PLACE(300, 38, 37, 0),
    PLACE(310, 66, 40, 0),
    PLACE(311, 79, 36, 10),
    PLACE(312, 64, 51, 0),
    PLACE(313, 78, 53, 0),
    PLACE(314, 57, 47, 0),
    PLACE(321, 57, 47, 0),
    PLACE(315, 38, 67, 0),
    PLACE(316, 38, 67, 0),
    PLACE(317, 70, 59, 11),
    PLACE(327, 70, 59, 116),
    PLACE(318, 46, 50, 0),
    PLACE(319, 42, 59, 32),
    PLACE(320, 64, 61, 12),
    PLACE(326, 64, 57, 0),
    PLACE(322, 45, 43, 0),
    PLACE(325, 42, 44, 0),
    PLACE(323, 42, 44, 0),
    PLACE(325, 64, 36, 0),
    PLACE(323, 64, 36, 0),
    PLACE(325, 64, 40, 0),
    PLACE(323, 64, 40, 0),
    PLACE(325, 76, 59, 0),
    PLACE(323, 76, 59, 0),
    PLACE(325, 40, 52, 0),
    PLACE(324, 40, 52, 0),
    PLACE(325, 46, 40, 0),
    PLACE(324, 46, 40, 0),
    PLACE(325, 55, 66, 0),
    PLACE(324, 55, 66, 0),
    PLACE(1, 64, 63, 302),
    PLACE(1, 49, 71, 303),
    PLACE(1, 79, 71, 304),
    PLACE(2, 38, 36, 300),
    PLACE(2, 56, 56, 301),
    RELAY_POINT(301, 40, 38),
    RELAY_POINT(302, 64, 59),
    PLACE(12, 60, 46, 301),
    PLACE(12, 76, 48, 302),
    PLACE(12, 67, 59, 303),
    CHEST(383, 98, 104),
    CHEST(385, 73, 91),
    CHEST(386, 54, 75),
    CHEST(387, 71, 113),
    CHEST(388, 28, 83),
    CHEST(390, 79, 51),
    CHEST(391, 55, 83),
    CHEST(392, 63, 83),
    CHEST(393, 80, 29),
    CHEST(394, 20, 87),
    CHEST(395, 91, 67),
    CHEST(396, 87, 61),
    CHEST(397, 29, 11),
    CHEST(398, 12, 12),
    CHEST(399, 86, 55),
    LOCKED_CHEST(384, 73, 62),
    LOCKED_CHEST(389, 54, 68),
};

// Holds one entry for each code on a row that starts with 12. Code 301 sits at (60, 46) in kRows
// and leads to (60, 44), two cells away.
const FloorWarpDestination kWarps[] = {
    {301, 60, 44}, {302, 76, 50}, {303, 69, 59},
};

}  // namespace
}  // namespace floor_03

// A namespace-scope const has internal linkage in C++ unless declared extern first; this line lets
// other source files link to the table.
extern const FloorData kFloor03;
const FloorData kFloor03 = {3, floor_03::kRows, static_cast<int>(std::size(floor_03::kRows)), 0,
                            floor_03::kWarps, static_cast<int>(std::size(floor_03::kWarps))};
