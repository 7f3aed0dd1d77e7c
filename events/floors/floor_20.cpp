// Floor 20 (20F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_20 {
namespace {

// Much of the layout mirrors around x 60: 2010 and 2011 at x 59 and 61, 2020 and 2021 at x 68 and
// 52, and the two passages, which run from x 65 to 73 and from x 55 to 47. A change on one side
// usually has a partner on the other. All the rows starting with 13 carry the same code, 2004, at
// different cells, so that code does not single out one of them.
const FloorPlacement kRows[] = {
    PLACE(2010, 59, 44, 87),
    PLACE(2023, 59, 44, 136),
    PLACE(2011, 61, 44, 88),
    PLACE(2022, 61, 44, 134),
    PLACE(2012, 60, 79, 0),
    PLACE(2013, 60, 109, 100),
    PLACE(2020, 68, 83, 115),
    PLACE(2021, 52, 83, 160),
    PASSAGE(2024, 65, 105, 2000, 73, 83, 2001, 73, 83, 2001),
    PASSAGE(2025, 55, 105, 2002, 47, 83, 2003, 47, 83, 2003),
    PLACE(1, 60, 114, 2003),
    PLACE(2, 32, 80, 2000),
    PLACE(2, 87, 80, 2001),
    PLACE(2, 60, 78, 2002),
    CHEST(2079, 112, 66),
    CHEST(2080, 71, 77),
    CHEST(2081, 73, 12),
    CHEST(2082, 31, 94),
    CHEST(2083, 72, 111),
    CHEST(2085, 110, 107),
    CHEST(2086, 47, 89),
    CHEST(2087, 34, 88),
    CHEST(2088, 57, 40),
    CHEST(2089, 37, 45),
    CHEST(2090, 26, 87),
    CHEST(2091, 106, 77),
    CHEST(2092, 41, 45),
    CHEST(2093, 43, 55),
    CHEST(2094, 32, 52),
    CHEST(2095, 37, 41),
    CHEST(2096, 85, 102),
    CHEST(2097, 64, 49),
    CHEST(2098, 50, 89),
    CHEST(2099, 107, 72),
    RELAY_POINT(2001, 56, 44),
    RELAY_POINT(2002, 64, 44),
    RELAY_POINT(2003, 60, 105),
    LOCKED_CHEST(2084, 52, 50),
    PLACE(13, 70, 68, 2004),
    PLACE(13, 102, 83, 2004),
    PLACE(13, 12, 18, 2004),
    PLACE(13, 82, 67, 2004),
    PLACE(13, 39, 83, 2004),
    PLACE(13, 14, 104, 2004),
    PLACE(13, 25, 82, 2004),
};

}  // namespace
}  // namespace floor_20

extern const FloorData kFloor20;
// With no rows starting with 12, the warp pair is null and zero.
const FloorData kFloor20 = {20, floor_20::kRows, static_cast<int>(std::size(floor_20::kRows)), 0,
                            nullptr, 0};
