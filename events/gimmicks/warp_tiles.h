// Warp tiles (12): each carries a warp code, floor x 100 + k, that names a
// destination cell on the same floor.
#pragma once

#include "events/event.h"

class CEvent12 : public CEvent {
public:
    CEvent12(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// One row of the warp destinations, with the cell its tile stands on.
struct WarpTile {
    int code;
    int destX, destY;
    int tileX, tileY;  // -1 for a code without a tile
    bool placed;       // the floor set-up places a tile for it
};

// Every warp code, ascending, with the cells of the floor data.
int WarpTileCount();
const WarpTile& WarpTileAt(int index);
// The destination of a warp code; false when the code has no row.
bool FindWarpDestination(int code, int* x, int* y);
