// Floor 29 (29F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_29 {
namespace {

// This list expands to 88 rows. The extras of the number 13 rows are keys of the table in
// boulders.cpp: both 2901 rows wait for flag 3021, 2902 for one of flags 2930 to 2933, and 2903 to
// 2906 for one of those four flags each. An extra without a key there leaves a boulder that shows
// the default message and never opens.
const FloorPlacement kRows[] = {
    PLACE(2920, 67, 67, 0),
    PLACE(2921, 53, 53, 0),
    PLACE(2922, 67, 53, 0),
    PLACE(2923, 53, 67, 0),
    PLACE(1, 33, 87, 2901),
    PLACE(2, 59, 59, 2901),
    PLACE(12, 31, 41, 2901),
    PLACE(12, 84, 102, 2902),
    PLACE(12, 100, 28, 2903),
    PLACE(12, 84, 17, 2904),
    PLACE(12, 98, 64, 2905),
    PLACE(12, 20, 17, 2906),
    PLACE(12, 25, 91, 2907),
    PLACE(12, 74, 17, 2908),
    PLACE(12, 49, 101, 2909),
    PLACE(12, 24, 32, 2910),
    PLACE(12, 25, 51, 2911),
    PLACE(12, 67, 19, 2912),
    PLACE(12, 97, 69, 2913),
    PLACE(12, 101, 96, 2914),
    CHEST(2972, 108, 80),
    CHEST(2973, 32, 36),
    CHEST(2975, 96, 32),
    CHEST(2976, 64, 24),
    CHEST(2977, 69, 16),
    CHEST(2978, 38, 95),
    CHEST(2979, 60, 33),
    CHEST(2980, 10, 37),
    CHEST(2981, 102, 20),
    CHEST(2983, 106, 62),
    CHEST(2984, 30, 108),
    CHEST(2985, 92, 97),
    CHEST(2986, 66, 44),
    CHEST(2988, 56, 107),
    CHEST(2989, 19, 107),
    CHEST(2990, 98, 104),
    CHEST(2992, 51, 93),
    CHEST(2994, 27, 113),
    CHEST(2995, 94, 28),
    CHEST(2996, 45, 11),
    CHEST(2997, 59, 111),
    CHEST(2998, 51, 66),
    CHEST(2999, 108, 14),
    RELAY_POINT(2901, 61, 61),
    RELAY_POINT(2902, 36, 84),
    LOCKED_CHEST(2974, 17, 27),
    LOCKED_CHEST(2982, 103, 14),
    LOCKED_CHEST(2987, 85, 77),
    LOCKED_CHEST(2991, 80, 96),
    LOCKED_CHEST(2993, 59, 66),
    PLACE(13, 65, 55, 2901),
    PLACE(13, 55, 65, 2901),
    PLACE(13, 33, 84, 2902),
    PLACE(13, 36, 87, 2902),
    PLACE(13, 66, 60, 2903),
    PLACE(13, 104, 11, 2904),
    PLACE(13, 67, 69, 2905),
    PLACE(13, 84, 107, 2906),
};

// The fourteen codes match the fourteen number 12 rows above, and each destination is two cells
// from its row along one axis: 2906 leads from (20, 17) to (20, 19). Moving such a row therefore
// means moving its destination too.
const FloorWarpDestination kWarps[] = {
    {2901, 29, 41}, {2902, 84, 100}, {2903, 98, 28}, {2904, 82, 17}, {2905, 96, 64}, {2906, 20, 19},
    {2907, 25, 89}, {2908, 72, 17}, {2909, 47, 101}, {2910, 22, 32}, {2911, 23, 51}, {2912, 67, 17},
    {2913, 95, 69}, {2914, 103, 96},
};

}  // namespace
}  // namespace floor_29

extern const FloorData kFloor29;
// The braces fill FloorData by position. FindFloorData matches on the leading 29, so that number,
// not the variable's name, decides which floor gets these rows.
const FloorData kFloor29 = {29, floor_29::kRows, static_cast<int>(std::size(floor_29::kRows)), 0,
                            floor_29::kWarps, static_cast<int>(std::size(floor_29::kWarps))};
