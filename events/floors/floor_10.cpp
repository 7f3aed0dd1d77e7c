// Floor 10 (10F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_10 {
namespace {

// Two groups of three share a cell: 1012 to 1014 at (69, 29) and 1015 to 1017 at (33, 47). Relay
// points 1023 and 1024 come ahead of the chests, while 1001 and 1002 follow them, so the list is
// not sorted by kind or number. Chest numbers run from 1066 to 1099 with 1092 locked and no row
// for 1077, which means the range does not give the count.
const FloorPlacement kRows[] = {
    PLACE(1000, 50, 32, 0),
    PLACE(1010, 23, 76, 43),
    PLACE(1011, 76, 33, 0),
    PLACE(1012, 69, 29, 0),
    PLACE(1013, 69, 29, 0),
    PLACE(1014, 69, 29, 0),
    PLACE(1015, 33, 47, 0),
    PLACE(1016, 33, 47, 0),
    PLACE(1017, 33, 47, 0),
    PLACE(1018, 38, 21, 0),
    PLACE(1019, 76, 60, 0),
    PLACE(1020, 42, 69, 0),
    PLACE(1021, 45, 48, 0),
    PASSAGE(1022, 50, 34, 1000, 50, 36, 1001, 50, 36, 1001),
    PLACE(1, 22, 79, 1001),
    PLACE(1, 99, 14, 1011),
    PLACE(1, 94, 91, 1012),
    PLACE(2, 50, 31, 1000),
    PLACE(2, 116, 116, 1013),
    RELAY_POINT(1023, 94, 89),
    RELAY_POINT(1024, 99, 17),
    PLACE(12, 13, 64, 1001),
    PLACE(12, 16, 60, 1002),
    PLACE(12, 102, 106, 1003),
    PLACE(12, 97, 53, 1004),
    PLACE(12, 52, 38, 1005),
    PLACE(12, 50, 40, 1006),
    PLACE(12, 32, 39, 1007),
    PLACE(12, 101, 45, 1008),
    PLACE(12, 23, 57, 1009),
    PLACE(12, 17, 45, 1010),
    CHEST(1066, 60, 26),
    CHEST(1067, 113, 32),
    CHEST(1068, 80, 42),
    CHEST(1069, 58, 86),
    CHEST(1070, 99, 67),
    CHEST(1071, 55, 107),
    CHEST(1072, 74, 52),
    CHEST(1073, 70, 57),
    CHEST(1074, 38, 106),
    CHEST(1075, 63, 38),
    CHEST(1076, 64, 57),
    CHEST(1078, 101, 41),
    CHEST(1079, 40, 56),
    CHEST(1080, 108, 103),
    CHEST(1081, 75, 48),
    CHEST(1082, 66, 69),
    CHEST(1083, 106, 107),
    CHEST(1084, 52, 99),
    CHEST(1085, 93, 35),
    CHEST(1086, 40, 50),
    CHEST(1087, 105, 28),
    CHEST(1088, 86, 57),
    CHEST(1089, 99, 19),
    CHEST(1090, 61, 99),
    CHEST(1091, 52, 53),
    CHEST(1093, 69, 81),
    CHEST(1094, 15, 91),
    CHEST(1095, 34, 42),
    CHEST(1096, 43, 46),
    CHEST(1097, 50, 96),
    CHEST(1098, 44, 16),
    CHEST(1099, 52, 43),
    RELAY_POINT(1001, 51, 32),
    RELAY_POINT(1002, 25, 74),
    LOCKED_CHEST(1092, 10, 98),
    PLACE(13, 90, 95, 2011),
    PLACE(13, 94, 95, 2012),
    PLACE(13, 98, 95, 2013),
    PLACE(13, 63, 16, 1000),
};

// Covers codes 1001 to 1010, each two cells from its row along one axis. Destinations may
// coincide: 1005 at (52, 38) and 1006 at (50, 40) both lead to (50, 38), so a cell cannot be
// traced back to a single code.
const FloorWarpDestination kWarps[] = {
    {1001, 11, 64}, {1002, 16, 58}, {1003, 104, 106}, {1004, 97, 51}, {1005, 50, 38},
    {1006, 50, 38}, {1007, 32, 41}, {1008, 103, 45}, {1009, 23, 59}, {1010, 19, 45},
};

}  // namespace
}  // namespace floor_10

extern const FloorData kFloor10;
// The leading 10 is written by hand and has to agree with the namespace the arrays are taken from.
const FloorData kFloor10 = {10, floor_10::kRows, static_cast<int>(std::size(floor_10::kRows)), 0,
                            floor_10::kWarps, static_cast<int>(std::size(floor_10::kWarps))};
