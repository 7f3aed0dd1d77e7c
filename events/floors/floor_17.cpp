// Floor 17 (17F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_17 {
namespace {

// The bulk of the list is the run of rows starting with 12, whose codes go from 1701 to 1739
// without a gap, and each one needs its entry in kWarps. Numbers are reused across roles: 1710 is
// the id of the first row and also the code at (84, 28). The row starting with 14 carries 1701
// here, not 0, and that same number is on rows starting with 1, 12 and 13 and on the relay point.
const FloorPlacement kRows[] = {
    PLACE(1710, 53, 66, 132),
    PLACE(1, 32, 83, 1701),
    PLACE(2, 56, 56, 1700),
    PLACE(12, 70, 24, 1701),
    PLACE(12, 56, 10, 1702),
    PLACE(12, 51, 97, 1703),
    PLACE(12, 67, 58, 1704),
    PLACE(12, 58, 102, 1705),
    PLACE(12, 56, 26, 1706),
    PLACE(12, 28, 67, 1707),
    PLACE(12, 107, 66, 1708),
    PLACE(12, 44, 25, 1709),
    PLACE(12, 84, 28, 1710),
    PLACE(12, 77, 27, 1711),
    PLACE(12, 101, 106, 1712),
    PLACE(12, 39, 93, 1713),
    PLACE(12, 53, 43, 1714),
    PLACE(12, 42, 93, 1715),
    PLACE(12, 21, 92, 1716),
    PLACE(12, 61, 99, 1717),
    PLACE(12, 84, 97, 1718),
    PLACE(12, 45, 102, 1719),
    PLACE(12, 93, 51, 1720),
    PLACE(12, 34, 16, 1721),
    PLACE(12, 60, 57, 1722),
    PLACE(12, 61, 107, 1723),
    PLACE(12, 86, 57, 1724),
    PLACE(12, 68, 89, 1725),
    PLACE(12, 108, 10, 1726),
    PLACE(12, 16, 10, 1727),
    PLACE(12, 34, 53, 1728),
    PLACE(12, 60, 62, 1729),
    PLACE(12, 64, 62, 1730),
    PLACE(12, 13, 88, 1731),
    PLACE(12, 63, 82, 1732),
    PLACE(12, 64, 25, 1733),
    PLACE(12, 83, 65, 1734),
    PLACE(12, 25, 46, 1735),
    PLACE(12, 66, 72, 1736),
    PLACE(12, 81, 105, 1737),
    PLACE(12, 83, 39, 1738),
    PLACE(12, 105, 52, 1739),
    PLACE(14, 94, 92, 1701),
    CHEST(1784, 68, 93),
    CHEST(1785, 105, 64),
    CHEST(1786, 80, 16),
    CHEST(1787, 110, 39),
    CHEST(1788, 52, 72),
    CHEST(1789, 113, 60),
    CHEST(1790, 69, 57),
    CHEST(1791, 112, 43),
    CHEST(1792, 86, 23),
    CHEST(1793, 66, 105),
    CHEST(1794, 61, 22),
    CHEST(1795, 43, 53),
    CHEST(1796, 24, 108),
    CHEST(1797, 71, 83),
    CHEST(1798, 79, 12),
    CHEST(1799, 31, 90),
    RELAY_POINT(1701, 57, 57),
    PLACE(13, 67, 33, 1701),
    PLACE(13, 26, 48, 1702),
    PLACE(13, 14, 105, 2003),
};

// Each destination lies two cells from its row, along x or along y. Code 1704 at (67, 58) leads to
// (65, 58), and 1705 at (58, 102) to (58, 104). Codes 1729 and 1730 approach from opposite sides,
// x 60 and x 64, and share the destination (62, 62). When a row moves, its entry here must move
// too, as nothing computes one from the other.
const FloorWarpDestination kWarps[] = {
    {1701, 68, 24}, {1702, 56, 8}, {1703, 53, 97}, {1704, 65, 58}, {1705, 58, 104}, {1706, 56, 24},
    {1707, 30, 67}, {1708, 107, 68}, {1709, 44, 27}, {1710, 84, 26}, {1711, 77, 29},
    {1712, 99, 106}, {1713, 37, 93}, {1714, 55, 43}, {1715, 42, 91}, {1716, 23, 92},
    {1717, 61, 101}, {1718, 86, 97}, {1719, 47, 102}, {1720, 95, 51}, {1721, 34, 14},
    {1722, 60, 55}, {1723, 61, 105}, {1724, 86, 59}, {1725, 68, 87}, {1726, 106, 10},
    {1727, 16, 12}, {1728, 34, 51}, {1729, 62, 62}, {1730, 62, 62}, {1731, 11, 88}, {1732, 63, 84},
    {1733, 64, 27}, {1734, 83, 63}, {1735, 25, 48}, {1736, 66, 74}, {1737, 83, 105}, {1738, 85, 39},
    {1739, 107, 52},
};

}  // namespace
}  // namespace floor_17

extern const FloorData kFloor17;
const FloorData kFloor17 = {17, floor_17::kRows, static_cast<int>(std::size(floor_17::kRows)), 0,
                            floor_17::kWarps, static_cast<int>(std::size(floor_17::kWarps))};
