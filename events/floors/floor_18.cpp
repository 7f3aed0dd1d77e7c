// Floor 18 (18F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_18 {
namespace {

// 1810 and 1812 share the cell (55, 33), with last values 76 and 132. Those two numbers, and 1811,
// are also codes on rows starting with 12: 1810 is at (25, 25) in that role. An id and a code with
// the same digits are therefore different things. The codes run from 1801 to 1841 without a gap.
// The locked chest has the lowest chest number, 1885, though it is listed after the others.
const FloorPlacement kRows[] = {
    PLACE(1810, 55, 33, 76),
    PLACE(1812, 55, 33, 132),
    PLACE(1811, 80, 34, 142),
    PLACE(1, 55, 36, 1801),
    PLACE(2, 30, 80, 1800),
    PLACE(12, 43, 22, 1801),
    PLACE(12, 48, 104, 1802),
    PLACE(12, 60, 72, 1803),
    PLACE(12, 97, 107, 1804),
    PLACE(12, 36, 15, 1805),
    PLACE(12, 48, 90, 1806),
    PLACE(12, 33, 20, 1807),
    PLACE(12, 40, 32, 1808),
    PLACE(12, 52, 66, 1809),
    PLACE(12, 25, 25, 1810),
    PLACE(12, 72, 103, 1811),
    PLACE(12, 87, 109, 1812),
    PLACE(12, 95, 48, 1813),
    PLACE(12, 79, 34, 1814),
    PLACE(12, 19, 19, 1815),
    PLACE(12, 32, 43, 1816),
    PLACE(12, 44, 49, 1817),
    PLACE(12, 47, 55, 1818),
    PLACE(12, 107, 19, 1819),
    PLACE(12, 93, 100, 1820),
    PLACE(12, 54, 40, 1821),
    PLACE(12, 66, 55, 1822),
    PLACE(12, 14, 66, 1823),
    PLACE(12, 99, 82, 1824),
    PLACE(12, 108, 22, 1825),
    PLACE(12, 85, 103, 1826),
    PLACE(12, 16, 46, 1827),
    PLACE(12, 90, 81, 1828),
    PLACE(12, 107, 61, 1829),
    PLACE(12, 17, 109, 1830),
    PLACE(12, 25, 59, 1831),
    PLACE(12, 80, 70, 1832),
    PLACE(12, 18, 35, 1833),
    PLACE(12, 48, 84, 1834),
    PLACE(12, 87, 37, 1835),
    PLACE(12, 54, 45, 1836),
    PLACE(12, 96, 30, 1837),
    PLACE(12, 26, 39, 1838),
    PLACE(12, 40, 46, 1839),
    PLACE(12, 95, 82, 1840),
    PLACE(12, 42, 88, 1841),
    CHEST(1886, 36, 20),
    CHEST(1887, 47, 24),
    CHEST(1888, 16, 42),
    CHEST(1889, 48, 49),
    CHEST(1890, 91, 58),
    CHEST(1891, 62, 74),
    CHEST(1892, 27, 98),
    CHEST(1893, 77, 64),
    CHEST(1894, 50, 94),
    CHEST(1895, 109, 43),
    CHEST(1896, 19, 111),
    CHEST(1897, 47, 92),
    CHEST(1898, 26, 49),
    CHEST(1899, 59, 97),
    RELAY_POINT(1801, 32, 78),
    RELAY_POINT(1802, 55, 30),
    LOCKED_CHEST(1885, 90, 71),
    PLACE(13, 57, 45, 1801),
};

// One entry per code, in the same ascending order as the rows, which makes the two lists easy to
// compare. The offset is two cells on one axis, but its direction varies: 1801 goes from (43, 22)
// to (41, 22), while 1803 goes from (60, 72) to (62, 72). The direction has to be stored, since
// the code number does not reveal it.
const FloorWarpDestination kWarps[] = {
    {1801, 41, 22}, {1802, 48, 102}, {1803, 62, 72}, {1804, 97, 105}, {1805, 34, 15},
    {1806, 46, 90}, {1807, 33, 18}, {1808, 38, 32}, {1809, 52, 68}, {1810, 25, 23}, {1811, 70, 103},
    {1812, 87, 111}, {1813, 95, 50}, {1814, 79, 32}, {1815, 17, 19}, {1816, 30, 43}, {1817, 44, 47},
    {1818, 49, 55}, {1819, 105, 19}, {1820, 93, 102}, {1821, 52, 40}, {1822, 66, 57},
    {1823, 14, 64}, {1824, 99, 80}, {1825, 106, 22}, {1826, 85, 101}, {1827, 16, 48},
    {1828, 88, 81}, {1829, 107, 63}, {1830, 17, 111}, {1831, 25, 57}, {1832, 82, 70},
    {1833, 18, 33}, {1834, 46, 84}, {1835, 87, 39}, {1836, 54, 43}, {1837, 94, 30}, {1838, 26, 41},
    {1839, 40, 48}, {1840, 95, 84}, {1841, 40, 88},
};

}  // namespace
}  // namespace floor_18

// Must stay ahead of the definition, because the extern here is what gives the const object
// external linkage.
extern const FloorData kFloor18;
const FloorData kFloor18 = {18, floor_18::kRows, static_cast<int>(std::size(floor_18::kRows)), 0,
                            floor_18::kWarps, static_cast<int>(std::size(floor_18::kWarps))};
