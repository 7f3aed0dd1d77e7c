// Floor 1 (1F): its placement list in set-up order, and the destination
// cells of its warp codes. This floor's own data: nothing here moves another floor.
#include "events/floors/floor_data.h"

namespace floor_01 {
namespace {

// Several events share a cell, such as 110, 113 and 111 at (65, 53). The levels of 111, 118, 120
// and 134 (5, 4, 3 and 112) also stand in kBattleLevels, so a change here has to be made there
// too. In both passages the last three numbers repeat end b, which puts the door on that end.
const FloorPlacement kRows[] = {
    PLACE_IF_DONE(15, 70, 62, 110, 60),
    PLACE_IF_DONE(140, 70, 61, 0, 60),
    PLACE_IF_DONE(13, 70, 60, 2004, 60),
    PLACE(100, 65, 65, 0),
    PLACE(110, 65, 53, 0),
    PLACE(113, 65, 53, 0),
    PLACE(111, 65, 53, 5),
    PLACE(114, 76, 52, 0),
    PLACE(112, 60, 42, 5),
    PLACE(115, 46, 84, 0),
    PLACE(116, 46, 84, 0),
    PLACE(117, 48, 48, 0),
    PLACE(118, 79, 52, 4),
    PLACE(119, 79, 77, 0),
    PLACE(120, 44, 54, 3),
    PLACE(134, 44, 54, 112),
    PLACE(121, 79, 77, 0),
    PLACE(122, 66, 85, 0),
    PLACE(123, 56, 65, 0),
    PLACE(124, 50, 57, 0),
    PLACE(127, 50, 57, 0),
    PLACE(125, 57, 81, 0),
    PLACE(131, 76, 72, 0),
    PLACE(132, 76, 72, 0),
    PLACE(133, 46, 58, 0),
    PASSAGE(128, 62, 65, 100, 60, 65, 101, 60, 65, 101),
    PASSAGE(129, 56, 63, 102, 54, 63, 103, 54, 63, 103),
    PLACE(1, 70, 65, 100),
    PLACE(1, 55, 55, 101),
    PLACE(1, 44, 86, 102),
    CHEST(182, 42, 86),
    CHEST(183, 53, 50),
    CHEST(187, 56, 84),
    CHEST(188, 32, 39),
    CHEST(189, 26, 71),
    CHEST(190, 55, 18),
    CHEST(191, 14, 54),
    CHEST(192, 64, 106),
    CHEST(193, 74, 113),
    CHEST(194, 53, 47),
    CHEST(195, 21, 102),
    CHEST(196, 43, 61),
    CHEST(197, 30, 102),
    CHEST(198, 62, 72),
    CHEST(199, 97, 39),
    LOCKED_CHEST(184, 52, 27),
    LOCKED_CHEST(185, 43, 59),
    LOCKED_CHEST(186, 51, 49),
};

}  // namespace
}  // namespace floor_01

// A const object at namespace scope is private to its source file by default; this declaration
// gives it external linkage.
extern const FloorData kFloor01;
// std::size takes the row count from the array, so adding a row needs no other edit.
const FloorData kFloor01 = {1, floor_01::kRows, static_cast<int>(std::size(floor_01::kRows)), 0,
                            nullptr, 0};
