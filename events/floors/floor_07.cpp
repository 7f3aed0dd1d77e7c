// Floor 7 (7F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_07 {
namespace {

// Three ids share the cell (50, 35) with different last values: 712 with 0, 718 with 31 and 730
// with 124. Moving one of them alone splits the group. That last value need not be unique either,
// as 717 and 721 both carry 27. Code 700 occurs on a row starting with 2, on one starting with 13
// and in the PASSAGE, so a code has to be read together with the kind of row it is on.
const FloorPlacement kRows[] = {
    PLACE(700, 45, 40, 0),
    PLACE(710, 41, 48, 0),
    PLACE(711, 74, 32, 0),
    PLACE(712, 50, 35, 0),
    PLACE(713, 38, 54, 0),
    PLACE(714, 27, 44, 0),
    PLACE(715, 28, 25, 0),
    PLACE(716, 45, 26, 25),
    PLACE(717, 36, 20, 27),
    PLACE(718, 50, 35, 31),
    PLACE(719, 25, 68, 0),
    PLACE(720, 69, 50, 0),
    PLACE(721, 74, 74, 27),
    PLACE(722, 51, 72, 0),
    PLACE(723, 71, 66, 0),
    PLACE(729, 73, 27, 0),
    PLACE(730, 50, 35, 124),
    PASSAGE(724, 47, 41, 700, 49, 41, 701, 49, 41, 701),
    PLACE(1, 31, 25, 701),
    PLACE(1, 58, 21, 702),
    PLACE(2, 45, 39, 700),
    RELAY_POINT(701, 45, 41),
    RELAY_POINT(702, 72, 72),
    CHEST(777, 18, 68),
    CHEST(779, 56, 67),
    CHEST(780, 95, 31),
    CHEST(781, 106, 69),
    CHEST(782, 104, 91),
    CHEST(783, 103, 22),
    CHEST(784, 39, 66),
    CHEST(785, 35, 27),
    CHEST(786, 71, 61),
    CHEST(787, 39, 50),
    CHEST(788, 102, 15),
    CHEST(789, 88, 102),
    CHEST(790, 59, 110),
    CHEST(791, 68, 74),
    CHEST(792, 12, 105),
    CHEST(793, 93, 63),
    CHEST(794, 58, 59),
    CHEST(795, 84, 31),
    CHEST(796, 87, 21),
    CHEST(797, 72, 58),
    CHEST(798, 47, 30),
    CHEST(799, 112, 80),
    LOCKED_CHEST(778, 72, 80),
    PLACE(13, 52, 58, 700),
};

}  // namespace
}  // namespace floor_07

extern const FloorData kFloor07;
// The null pointer goes with a count of zero: kRows has no row starting with 12.
const FloorData kFloor07 = {7, floor_07::kRows, static_cast<int>(std::size(floor_07::kRows)), 0,
                            nullptr, 0};
