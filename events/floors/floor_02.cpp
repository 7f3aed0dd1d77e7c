// Floor 2 (2F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_02 {
namespace {

const FloorPlacement kRows[] = {
    PLACE(200, 84, 60, 0),
    PLACE(210, 74, 58, 0),
    PLACE(211, 55, 67, 0),
    PLACE(212, 66, 70, 8),
    PLACE(213, 40, 65, 0),
    PLACE(220, 40, 65, 0),
    PLACE(214, 54, 76, 0),
    PLACE(215, 60, 87, 6),
    PLACE(216, 78, 84, 0),
    PLACE(217, 66, 60, 8),
    PLACE(218, 55, 67, 0),
    PLACE(219, 80, 60, 0),
    PLACE(1, 40, 46, 203),
    PLACE(1, 54, 60, 204),
    PLACE(2, 85, 60, 200),
    PLACE(2, 39, 87, 201),
    PLACE(2, 74, 50, 202),
    RELAY_POINT(201, 79, 60),
    RELAY_POINT(202, 66, 73),
    CHEST(286, 36, 11),
    CHEST(287, 49, 36),
    CHEST(288, 49, 102),
    CHEST(289, 58, 25),
    CHEST(290, 60, 37),
    CHEST(291, 15, 72),
    CHEST(292, 51, 73),
    CHEST(293, 12, 62),
    CHEST(294, 85, 79),
    CHEST(295, 113, 109),
    CHEST(296, 48, 85),
    CHEST(297, 61, 92),
    CHEST(298, 52, 52),
    CHEST(299, 83, 50),
};

}  // namespace
}  // namespace floor_02

extern const FloorData kFloor02;
const FloorData kFloor02 = {2, floor_02::kRows, static_cast<int>(std::size(floor_02::kRows)), 0,
                            nullptr, 0};
