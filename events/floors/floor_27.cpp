// Floor 27 (27F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_27 {
namespace {

const FloorPlacement kRows[] = {
    PLACE(2710, 60, 32, 0),
    PLACE(2711, 77, 96, 0),
    PLACE(2712, 60, 95, 0),
    PLACE(2713, 60, 97, 0),
    PLACE(2714, 58, 41, 0),
    PLACE(1, 62, 41, 2701),
    PLACE(2, 60, 40, 2701),
    PLACE(12, 41, 28, 2701),
    PLACE(12, 88, 60, 2702),
    CHEST(2789, 56, 74),
    CHEST(2794, 73, 17),
    CHEST(2795, 16, 98),
    CHEST(2796, 25, 63),
    CHEST(2797, 24, 19),
    CHEST(2798, 17, 86),
    RELAY_POINT(2701, 60, 44),
    LOCKED_CHEST(2790, 77, 77),
    LOCKED_CHEST(2791, 15, 54),
    LOCKED_CHEST(2792, 45, 21),
    LOCKED_CHEST(2793, 93, 82),
    LOCKED_CHEST(2799, 12, 40),
    PLACE(13, 60, 52, 2701),
    PLACE(13, 57, 45, 2702),
    PLACE(13, 57, 44, 2703),
    PLACE(13, 57, 43, 2704),
    PLACE(13, 27, 40, 2700),
    PLACE(13, 50, 60, 2705),
    PLACE(13, 91, 69, 2705),
    PLACE(13, 11, 21, 2705),
    PLACE(13, 50, 35, 2705),
    PLACE(13, 96, 102, 2705),
    PLACE(13, 100, 96, 2705),
    PLACE(13, 12, 16, 2705),
};

const FloorWarpDestination kWarps[] = {
    {2701, 39, 28}, {2702, 90, 60},
};

}  // namespace
}  // namespace floor_27

extern const FloorData kFloor27;
const FloorData kFloor27 = {27, floor_27::kRows, static_cast<int>(std::size(floor_27::kRows)), 0,
                            floor_27::kWarps, static_cast<int>(std::size(floor_27::kWarps))};
