// Floor 26 (26F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_26 {
namespace {

// Ids 2520 to 2528 are used on floor 25 as well, so an id's leading digits do not prove which
// floor a row belongs to. The pairing is also the same: 2521 comes before 2522 or 2523, and 2526
// before 2527 or 2528, at one cell. The sole row starting with 1 uses PLACE_IF_DONE, which takes a
// further number, 2620, after the code 2601. Rows starting with 13 carry codes from the 2500s too,
// such as 2503.
const FloorPlacement kRows[] = {
    PLACE(2610, 65, 74, 0),
    PLACE(2611, 65, 65, 300),
    PLACE(2520, 43, 43, 0),
    PLACE(2520, 78, 65, 0),
    PLACE(2521, 50, 40, 0),
    PLACE(2522, 50, 40, 0),
    PLACE(2521, 85, 70, 0),
    PLACE(2522, 85, 70, 0),
    PLACE(2521, 55, 68, 0),
    PLACE(2523, 55, 68, 0),
    PLACE(2521, 39, 90, 0),
    PLACE(2523, 39, 90, 0),
    PLACE(2521, 40, 91, 0),
    PLACE(2523, 40, 91, 0),
    PLACE(2521, 89, 44, 0),
    PLACE(2523, 89, 44, 0),
    PLACE(2521, 92, 77, 0),
    PLACE(2523, 92, 77, 0),
    PLACE(2525, 65, 56, 0),
    PLACE(2525, 52, 88, 0),
    PLACE(2526, 52, 85, 0),
    PLACE(2527, 52, 85, 0),
    PLACE(2526, 58, 55, 0),
    PLACE(2528, 58, 55, 0),
    PLACE(2526, 49, 88, 0),
    PLACE(2528, 49, 88, 0),
    PLACE(2526, 39, 91, 0),
    PLACE(2528, 39, 91, 0),
    PLACE(2526, 69, 49, 0),
    PLACE(2528, 69, 49, 0),
    PLACE(2526, 48, 40, 0),
    PLACE(2528, 48, 40, 0),
    PLACE(2526, 37, 69, 0),
    PLACE(2528, 37, 69, 0),
    PLACE_IF_DONE(1, 65, 61, 2601, 2620),
    PLACE(2, 56, 44, 2601),
    PLACE(2, 69, 54, 2602),
    PLACE(2, 51, 74, 2603),
    PLACE(2, 75, 75, 2604),
    PLACE(2, 42, 88, 2605),
    PLACE(2, 37, 37, 2606),
    PLACE(2, 65, 25, 2607),
    PLACE(2, 93, 37, 2608),
    PLACE(2, 65, 105, 2609),
    PLACE(2, 37, 93, 2610),
    PLACE(12, 18, 102, 2601),
    PLACE(12, 73, 40, 2602),
    PLACE(12, 18, 61, 2603),
    PLACE(12, 16, 79, 2604),
    PLACE(12, 36, 65, 2605),
    PLACE(12, 51, 62, 2606),
    PLACE(12, 23, 26, 2607),
    PLACE(12, 65, 101, 2608),
    PLACE(12, 44, 83, 2609),
    PLACE(12, 66, 19, 2610),
    PLACE(12, 86, 74, 2611),
    PLACE(12, 100, 18, 2612),
    PLACE(14, 79, 72, 0),
    CHEST(2691, 20, 13),
    CHEST(2693, 111, 84),
    CHEST(2694, 41, 86),
    CHEST(2695, 56, 102),
    CHEST(2696, 12, 12),
    CHEST(2697, 34, 31),
    CHEST(2698, 47, 79),
    CHEST(2699, 17, 99),
    RELAY_POINT(2601, 65, 69),
    LOCKED_CHEST(2692, 37, 61),
    PLACE(13, 68, 83, 2503),
    PLACE(13, 41, 81, 2504),
    PLACE(13, 41, 43, 2500),
    PLACE(13, 43, 45, 2500),
    PLACE(13, 50, 34, 2601),
};

// Codes 2601 to 2612 each land two cells from their row: 2605 goes from (36, 65) to (38, 65).
// Codes 2601 to 2610 also occur on rows starting with 2, at other cells, so the row's leading
// number decides whether this list applies.
const FloorWarpDestination kWarps[] = {
    {2601, 16, 102}, {2602, 73, 38}, {2603, 16, 61}, {2604, 14, 79}, {2605, 38, 65}, {2606, 51, 60},
    {2607, 25, 26}, {2608, 65, 99}, {2609, 42, 83}, {2610, 64, 19}, {2611, 88, 74}, {2612, 100, 16},
};

}  // namespace
}  // namespace floor_26

extern const FloorData kFloor26;
// Each array pointer is followed by its own element count; the two counts differ, so the pairs
// must not be crossed.
const FloorData kFloor26 = {26, floor_26::kRows, static_cast<int>(std::size(floor_26::kRows)), 0,
                            floor_26::kWarps, static_cast<int>(std::size(floor_26::kWarps))};
