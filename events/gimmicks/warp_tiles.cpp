// A warp tile fades the screen out, puts the party on its destination cell
// of the same floor, reveals it and fades back in.
#include "events/gimmicks/warp_tiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/gimmicks/gimmick_frame.h"
#include "events/floors/floor_data.h"
#include "events/number_list.h"
#include "events/script_kit.h"

namespace {

// The warp codes that have a row.
const char* const kCodes =
    "301-303,501,801-824,830,831,901,910,911,1001-1010,1101-1106,1201-1204,1301-1305,1310-1329,"
    "1401-1403,1410-1413,1501,1601-1675,1701-1739,1801-1841,1901-1906,2101,2102,2301-2306,2401-2404,"
    "2550-2553,2601-2612,2701,2702,2801-2834,2901-2914,3001-3007,3011-3032,4001-4019,4021-4032,"
    "4101-4132,4201-4204,4301,4302,4400-4403,4500,4501,4600,4601,4700-4793,4801-4836,5001-5004";

// The destinations come from each floor's data; a tile's cell is the cell of
// the floor row that places the code.
std::vector<WarpTile> Build() {
    std::vector<WarpTile> rows;
    ForEachListedNumber(kCodes, [&](int code) {
        const bool unplaced = (code >= 3019 && code <= 3024) || code == 3032;
        WarpTile row{code, -1, -1, -1, -1, !unplaced};
        if (const FloorData* data = FindFloorData(code / 100)) {
            for (int i = 0; i < data->warpCount; ++i) {
                if (data->warps[i].code != code) continue;
                row.destX = data->warps[i].x;
                row.destY = data->warps[i].y;
            }
            for (int i = 0; i < data->rowCount; ++i) {
                const FloorPlacement& placed = data->rows[i];
                if (placed.number != 12 || placed.extra != code) continue;
                row.tileX = placed.x;
                row.tileY = placed.y;
            }
        }
        rows.push_back(row);
    });
    return rows;
}

const std::vector<WarpTile>& Rows() {
    static const std::vector<WarpTile> rows = Build();
    return rows;
}

}  // namespace

int WarpTileCount() { return static_cast<int>(Rows().size()); }

const WarpTile& WarpTileAt(int index) { return Rows()[index]; }

bool FindWarpDestination(int code, int* x, int* y) {
    for (const WarpTile& row : Rows()) {
        if (row.code != code || row.destX < 0) continue;
        *x = row.destX;
        *y = row.destY;
        return true;
    }
    return false;
}

CEvent12::CEvent12(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent12::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawPlainDungeonFrame(*this);
    switch (step) {
        case 0: {
            int x = dungeon ? dungeon->PosX : 0, y = dungeon ? dungeon->PosY : 0;
            FindWarpDestination(extra, &x, &y);
            WarpOutStep(*this, x, y, 10);
            break;
        }
        case 10: return WarpInStep(*this);
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
