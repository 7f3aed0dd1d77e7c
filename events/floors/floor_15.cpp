// Floor 15 (15F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_15 {
namespace {

// 1510 and 1512 share (47, 52) with last values 62 and 128. Rows starting with 14 all end in 0, so
// they have no code to match against kWarps, unlike the row starting with 12. The number 1501
// appears on rows starting with 2, 12 and 13 and on a relay point, each at a different cell; a
// search for the bare number finds unrelated rows.
const FloorPlacement kRows[] = {
    PLACE(1510, 47, 52, 62),
    PLACE(1512, 47, 52, 128),
    PLACE(1511, 76, 25, 66),
    PLACE(1, 76, 22, 1504),
    PLACE(1, 21, 23, 1505),
    PLACE(1, 78, 95, 1513),
    PLACE(2, 77, 78, 1500),
    PLACE(2, 22, 69, 1501),
    PLACE(2, 23, 31, 1502),
    PLACE(2, 39, 26, 1503),
    PLACE(2, 98, 68, 1511),
    PLACE(2, 84, 95, 1512),
    PLACE(2, 70, 96, 1514),
    RELAY_POINT(1513, 73, 95),
    RELAY_POINT(1514, 87, 95),
    PLACE(12, 70, 45, 1501),
    PLACE(14, 108, 108, 0),
    PLACE(14, 60, 75, 0),
    PLACE(14, 50, 25, 0),
    PLACE(14, 52, 33, 0),
    PLACE(14, 40, 106, 0),
    PLACE(14, 58, 46, 0),
    PLACE(14, 69, 106, 0),
    PLACE(14, 60, 63, 0),
    PLACE(14, 81, 101, 0),
    PLACE(14, 45, 31, 0),
    PLACE(14, 58, 101, 0),
    PLACE(14, 53, 73, 0),
    PLACE(14, 15, 92, 0),
    PLACE(14, 82, 106, 0),
    PLACE(14, 59, 96, 0),
    PLACE(14, 108, 75, 0),
    PLACE(14, 23, 89, 0),
    PLACE(14, 19, 87, 0),
    PLACE(14, 35, 73, 0),
    PLACE(14, 35, 15, 0),
    PLACE(14, 49, 52, 0),
    PLACE(14, 105, 24, 0),
    CHEST(1581, 66, 37),
    CHEST(1582, 96, 79),
    CHEST(1583, 110, 107),
    CHEST(1584, 49, 110),
    CHEST(1585, 13, 19),
    CHEST(1586, 56, 72),
    CHEST(1587, 110, 83),
    CHEST(1588, 93, 69),
    CHEST(1589, 72, 86),
    CHEST(1590, 105, 102),
    CHEST(1591, 71, 102),
    CHEST(1592, 14, 82),
    CHEST(1593, 108, 10),
    CHEST(1594, 68, 75),
    CHEST(1595, 10, 23),
    CHEST(1596, 69, 62),
    CHEST(1597, 74, 100),
    CHEST(1598, 106, 46),
    CHEST(1599, 12, 91),
    RELAY_POINT(1501, 76, 76),
    RELAY_POINT(1502, 47, 58),
    RELAY_POINT(1503, 76, 28),
    PLACE(13, 94, 21, 1500),
    PLACE(13, 100, 89, 1501),
    PLACE(13, 57, 21, 1502),
    PLACE(13, 76, 95, 2009),
};

// Only the row starting with 12 needs an entry: from (70, 45), code 1501 leads to (72, 45), two
// cells along x.
const FloorWarpDestination kWarps[] = {
    {1501, 72, 45},
};

}  // namespace
}  // namespace floor_15

extern const FloorData kFloor15;
// Both arrays sit in an unnamed namespace, so they are private to this source file, yet the
// floor_15 qualifier still reaches them from here. Other files get at them through the pointers
// stored in this object.
const FloorData kFloor15 = {15, floor_15::kRows, static_cast<int>(std::size(floor_15::kRows)), 0,
                            floor_15::kWarps, static_cast<int>(std::size(floor_15::kWarps))};
