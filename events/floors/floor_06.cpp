// Floor 6 (6F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_06 {
namespace {

const FloorPlacement kRows[] = {
    PLACE(610, 62, 76, 23),
    PLACE(611, 75, 35, 0),
    PLACE(612, 35, 42, 0),
    PLACE(613, 55, 73, 40),
    PLACE(614, 32, 72, 21),
    PLACE(615, 64, 54, 22),
    PLACE(616, 35, 42, 0),
    PLACE(620, 62, 76, 122),
    PASSAGE(617, 59, 79, 600, 61, 79, 601, 61, 79, 601),
    PASSAGE(618, 59, 77, 602, 59, 75, 603, 59, 75, 603),
    PLACE(1, 52, 72, 604),
    PLACE(2, 58, 78, 600),
    PLACE(2, 52, 55, 601),
    PLACE(2, 58, 55, 602),
    PLACE(2, 75, 33, 603),
    RELAY_POINT(601, 54, 77),
    RELAY_POINT(602, 56, 55),
    CHEST(687, 44, 103),
    CHEST(688, 88, 20),
    CHEST(689, 48, 18),
    CHEST(690, 28, 105),
    CHEST(691, 82, 99),
    CHEST(692, 80, 40),
    CHEST(693, 27, 76),
    CHEST(694, 12, 39),
    CHEST(695, 54, 41),
    CHEST(696, 50, 71),
    CHEST(697, 76, 92),
    CHEST(698, 68, 78),
    CHEST(699, 33, 33),
    LOCKED_CHEST(686, 66, 82),
    PLACE(13, 52, 107, 600),
    PLACE(13, 44, 51, 2001),
};

}  // namespace
}  // namespace floor_06

extern const FloorData kFloor06;
const FloorData kFloor06 = {6, floor_06::kRows, static_cast<int>(std::size(floor_06::kRows)), 0,
                            nullptr, 0};
