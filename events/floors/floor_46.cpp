// Floor 46 (B5F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_46 {
namespace {

const FloorPlacement kRows[] = {
    PLACE(4613, 49, 64, 215),
    PLACE(4614, 39, 57, 219),
    PLACE(4615, 63, 77, 236),
    PLACE(4616, 59, 68, 0),
    PLACE(4617, 61, 77, 0),
    PASSAGE(4610, 58, 64, 4600, 56, 64, 4601, 56, 64, 4601),
    PASSAGE(4611, 46, 61, 4602, 44, 61, 4603, 44, 61, 4603),
    PLACE(16, 59, 60, 4601),
    PLACE(15, 73, 64, 4601),
    PLACE(15, 72, 82, 4602),
    PLACE(12, 27, 107, 4600),
    PLACE(12, 45, 23, 4601),
    CHEST(4685, 72, 76),
    CHEST(4686, 62, 71),
    CHEST(4687, 61, 77),
    CHEST(4688, 31, 42),
    CHEST(4689, 52, 56),
    CHEST(4690, 31, 28),
    CHEST(4691, 71, 19),
    CHEST(4692, 59, 14),
    CHEST(4693, 14, 26),
    CHEST(4695, 23, 25),
    CHEST(4696, 15, 60),
    CHEST(4697, 82, 57),
    CHEST(4698, 28, 53),
    CHEST(4699, 80, 12),
    RELAY_POINT(4601, 59, 66),
    LOCKED_CHEST(4694, 92, 24),
};

const FloorWarpDestination kWarps[] = {
    {4600, 25, 107}, {4601, 43, 23},
};

}  // namespace
}  // namespace floor_46

extern const FloorData kFloor46;
const FloorData kFloor46 = {46, floor_46::kRows, static_cast<int>(std::size(floor_46::kRows)), 0,
                            floor_46::kWarps, static_cast<int>(std::size(floor_46::kWarps))};
