// The data of each floor that has a placement list: the ordered rows that
// the floor set-up places, and the destination cells of the floor's warp
// codes. Every floor lives in a source file of its own (floor_NN.cpp), so a
// row added to one floor never moves anything on another.
#pragma once

#include <iterator>

#include "events/floor_placement.h"

struct FloorWarpDestination {
    int code;  // floor x 100 + k
    int x;
    int y;
};

struct FloorData {
    int floor;
    const FloorPlacement* rows;
    int rowCount;
    // Rows of the short list that heads the full one (floor 21 until flag
    // 4720 is finished); 0 when the floor has one list.
    int shortCount;
    const FloorWarpDestination* warps;
    int warpCount;
};

// The data of a floor; nullptr for a floor number without a list.
const FloorData* FindFloorData(int floor);

// Rows as data. A family's rows follow each other in the fixed order.
#define PLACE(n, x, y, extra) {n, x, y, extra, PLACE_ALWAYS, 0}
#define PLACE_IF_DONE(n, x, y, extra, flag) {n, x, y, extra, PLACE_IF_FINISHED, flag}
#define PLACE_IF_NOT_DONE(n, x, y, extra, flag) {n, x, y, extra, PLACE_IF_NOT_FINISHED, flag}
#define CHEST(flag, x, y) PLACE_IF_NOT_DONE(3, x, y, flag, flag), PLACE_IF_DONE(7, x, y, 0, flag)
#define LOCKED_CHEST(flag, x, y) PLACE_IF_NOT_DONE(4, x, y, flag, flag), PLACE_IF_DONE(8, x, y, 0, flag)
#define RELAY_POINT(flag, x, y) PLACE_IF_NOT_DONE(10, x, y, flag, flag), PLACE_IF_DONE(11, x, y, 0, flag)
// Passage of flag P: end a (cell, id), end b, and the closed door's cell and id.
#define PASSAGE(flag, ax, ay, idA, bx, by, idB, doorX, doorY, doorId)                         \
    PLACE_IF_NOT_DONE(5, doorX, doorY, doorId, flag), PLACE_IF_DONE(6, ax, ay, idA, flag), \
        PLACE_IF_DONE(6, bx, by, idB, flag)
