// Floor 28 (28F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_28 {
namespace {

// Entries are macros, and rowCount counts what they expand to: a chest, locked chest or relay
// point gives two rows and a passage three, so this list holds 84 rows. The passage of flag 2810
// gives number 5 at (68, 42) while the flag is unfinished, and number 6 at (66, 42) and (68, 42)
// once it is finished. The two conditions exclude each other, so the door never shares a set-up
// with the passage end on its cell.
const FloorPlacement kRows[] = {
    PLACE(2820, 70, 42, 0),
    PLACE(2821, 60, 29, 0),
    PLACE(2822, 60, 104, 0),
    PLACE(2823, 60, 104, 0),
    PLACE(2824, 60, 104, 0),
    PLACE(2830, 60, 41, 0),
    PASSAGE(2810, 66, 42, 2810, 68, 42, 2811, 68, 42, 2811),
    PLACE(1, 60, 24, 2801),
    PLACE(2, 60, 40, 2801),
    PLACE(12, 88, 82, 2801),
    PLACE(12, 80, 54, 2802),
    PLACE(12, 89, 102, 2803),
    PLACE(12, 28, 94, 2804),
    PLACE(12, 75, 98, 2805),
    PLACE(12, 31, 30, 2806),
    PLACE(12, 31, 34, 2807),
    PLACE(12, 83, 61, 2808),
    PLACE(12, 26, 48, 2809),
    PLACE(12, 99, 44, 2810),
    PLACE(12, 60, 65, 2811),
    PLACE(12, 49, 42, 2812),
    PLACE(12, 67, 18, 2813),
    PLACE(12, 48, 10, 2814),
    PLACE(12, 61, 55, 2815),
    PLACE(12, 36, 76, 2816),
    PLACE(12, 99, 40, 2817),
    PLACE(12, 43, 53, 2818),
    PLACE(12, 56, 76, 2819),
    PLACE(12, 48, 37, 2820),
    PLACE(12, 103, 63, 2821),
    PLACE(12, 45, 79, 2822),
    PLACE(12, 98, 22, 2823),
    PLACE(12, 56, 34, 2824),
    PLACE(12, 49, 65, 2825),
    PLACE(12, 71, 50, 2826),
    PLACE(12, 18, 46, 2827),
    PLACE(12, 96, 11, 2828),
    PLACE(12, 89, 32, 2829),
    PLACE(12, 79, 46, 2830),
    PLACE(12, 81, 60, 2831),
    PLACE(12, 96, 73, 2832),
    PLACE(12, 32, 64, 2833),
    PLACE(12, 80, 30, 2834),
    CHEST(2886, 72, 59),
    CHEST(2887, 87, 73),
    CHEST(2888, 72, 24),
    CHEST(2890, 71, 81),
    CHEST(2892, 39, 113),
    CHEST(2893, 62, 96),
    CHEST(2894, 102, 100),
    CHEST(2895, 40, 95),
    CHEST(2897, 10, 101),
    CHEST(2898, 11, 110),
    CHEST(2899, 10, 83),
    RELAY_POINT(2801, 60, 42),
    RELAY_POINT(2802, 60, 102),
    LOCKED_CHEST(2884, 59, 36),
    LOCKED_CHEST(2885, 20, 25),
    LOCKED_CHEST(2889, 45, 19),
    LOCKED_CHEST(2891, 58, 92),
    LOCKED_CHEST(2896, 10, 88),
    PLACE(13, 60, 35, 2801),
    PLACE(13, 60, 49, 2801),
    PLACE(13, 60, 53, 2802),
};

// Each code is the extra of one number 12 row above, so a code added or renumbered in one list
// must change in the other. Codes 2828 to 2832 share the destination (89, 24); every other
// destination lies two cells from its own row, as 2801 leads from (88, 82) to (86, 82).
const FloorWarpDestination kWarps[] = {
    {2801, 86, 82}, {2802, 82, 54}, {2803, 89, 100}, {2804, 28, 96}, {2805, 77, 98}, {2806, 31, 32},
    {2807, 31, 32}, {2808, 83, 63}, {2809, 28, 48}, {2810, 99, 42}, {2811, 60, 63}, {2812, 49, 44},
    {2813, 69, 18}, {2814, 48, 8}, {2815, 63, 55}, {2816, 36, 78}, {2817, 99, 42}, {2818, 45, 53},
    {2819, 54, 76}, {2820, 46, 37}, {2821, 103, 61}, {2822, 45, 77}, {2823, 100, 22},
    {2824, 54, 34}, {2825, 51, 65}, {2826, 73, 50}, {2827, 18, 44}, {2828, 89, 24}, {2829, 89, 24},
    {2830, 89, 24}, {2831, 89, 24}, {2832, 89, 24}, {2833, 34, 64}, {2834, 80, 28},
};

}  // namespace
}  // namespace floor_28

// A const at namespace scope has internal linkage by default. This extern declaration ahead of the
// definition gives it external linkage; without it the table in floor_data.cpp would not link.
extern const FloorData kFloor28;
const FloorData kFloor28 = {28, floor_28::kRows, static_cast<int>(std::size(floor_28::kRows)), 0,
                            floor_28::kWarps, static_cast<int>(std::size(floor_28::kWarps))};
