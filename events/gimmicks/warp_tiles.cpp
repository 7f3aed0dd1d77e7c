// A warp tile fades the screen out, puts the party on its destination cell
// of the same floor, reveals it and fades back in.
#include "events/gimmicks/warp_tiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/gimmicks/gimmick_frame.h"
#include "events/floor_placement.h"
#include "events/number_list.h"
#include "events/script_kit.h"

namespace {

// The warp codes that have a row.
const char* const kCodes =
    "301-303,501,801-824,830,831,901,910,911,1001-1010,1101-1106,1201-1204,1301-1305,1310-1329,"
    "1401-1403,1410-1413,1501,1601-1675,1701-1739,1801-1841,1901-1906,2101,2102,2301-2306,2401-2404,"
    "2550-2553,2601-2612,2701,2702,2801-2834,2901-2914,3001-3007,3011-3032,4001-4019,4021-4032,"
    "4101-4132,4201-4204,4301,4302,4400-4403,4500,4501,4600,4601,4700-4793,4801-4836,5001-5004";

// Rows whose cells the floor design fixes: {code, destination, tile (-1: chosen later)}.
const int kFixed[][5] = {
    {301, 60, 44, 60, 46},    {302, 76, 50, 76, 48},    {303, 69, 59, 67, 59},    {501, 38, 57, 38, 55},
    {3001, 52, 52, 53, 53},   {3002, 53, 53, 52, 52},   {4101, 26, 26, 104, 104}, {4102, 104, 104, 26, 26},
    {4701, 52, 42, 52, 40},   {4702, 52, 40, 52, 42},   {4703, 53, 41, 51, 41},   {4704, 51, 41, 53, 41},
    {4709, 71, 44, 73, 44},   {4790, 73, 44, 71, 44},   {2828, 89, 24, 96, 11},   {2829, 89, 24, 89, 32},
    {2830, 89, 24, 79, 46},   {2831, 89, 24, 81, 60},   {2832, 89, 24, 96, 73},   {803, 26, 45, -1, -1},
    {810, 26, 45, -1, -1},    {1005, 50, 38, -1, -1},   {1006, 50, 38, -1, -1},   {1318, 99, 55, -1, -1},
    {1329, 99, 55, -1, -1},   {1729, 62, 62, -1, -1},   {1730, 62, 62, -1, -1},   {2806, 31, 32, -1, -1},
    {2807, 31, 32, -1, -1},   {2810, 99, 42, -1, -1},   {2817, 99, 42, -1, -1},
};

std::vector<WarpTile> Build() {
    std::vector<WarpTile> rows;
    ForEachListedNumber(kCodes, [&](int code) {
        const bool unplaced = (code >= 3019 && code <= 3024) || code == 3032;
        rows.push_back({code, -1, -1, -1, -1, !unplaced});
    });
    for (const auto& f : kFixed) {
        for (WarpTile& row : rows) {
            if (row.code != f[0]) continue;
            row.destX = f[1];
            row.destY = f[2];
            row.tileX = f[3];
            row.tileY = f[4];
        }
    }
    return rows;
}

std::vector<WarpTile>& Rows() {
    static std::vector<WarpTile> rows = Build();
    return rows;
}

}  // namespace

int WarpTileCount() { return static_cast<int>(Rows().size()); }

WarpTile& WarpTileAt(int index) { return Rows()[index]; }

bool FindWarpDestination(int code, int* x, int* y) {
    // The open cells are chosen with the floor lists: build them first.
    int count = 0;
    static int32_t noFlags[10000];
    FloorPlacementList(1, noFlags, &count);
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
