/*
 * Picks the placement rows of a floor, decides row by row whether an event belongs there under the
 * current flags, and builds the standard groups of rows. A caller gets the rows and their count
 * from FloorPlacementList and then puts each row to PlacementGuardPasses. Nothing here changes a
 * flag, so the result depends only on the flags passed in. The battle levels form a separate
 * table, searched by event number.
 */
#include "events/floor_placement.h"

#include "events/floors/floor_data.h"

namespace {

constexpr int kFinished = 2;

// Battle event number and level, as placed by the floor lists.
struct BattleLevel {
    int number;
    int level;
};
// Not sorted (1420 stands before 1415), so the lookup has to scan it from the start.
const BattleLevel kBattleLevels[] = {
    {111, 5},     {120, 3},     {118, 4},     {134, 112},   {212, 8},     {215, 6},
    {217, 8},     {311, 10},    {317, 11},    {319, 32},    {320, 12},    {327, 116},
    {412, 14},    {413, 17},    {415, 15},    {428, 118},   {511, 19},    {515, 20},
    {516, 18},    {521, 120},   {610, 23},    {613, 40},    {614, 21},    {615, 22},
    {620, 122},   {716, 25},    {717, 27},    {718, 31},    {721, 27},    {730, 124},
    {814, 53},    {815, 29},    {913, 36},    {924, 34},    {933, 128},   {1010, 43},
    {1127, 144},  {1211, 65},   {1212, 50},   {1216, 48},   {1217, 48},   {1314, 65},
    {1412, 60},   {1413, 55},   {1420, 126},  {1415, 158},  {1510, 62},   {1511, 66},
    {1512, 128},  {1610, 122},  {1613, 72},   {1614, 130},  {1615, 152},  {1710, 132},
    {1810, 76},   {1811, 142},  {1812, 132},  {2020, 115},  {2021, 160},  {2010, 87},
    {2011, 88},   {2013, 100},  {2022, 134},  {2023, 136},  {2213, 225},  {2511, 275},
    {2512, 275},  {2513, 280},  {2514, 270},  {2510, 270},  {5010, 140},  {5011, 160},
    {5017, 214},  {4911, 168},  {4912, 174},  {4915, 356},  {4814, 434},  {4815, 177},
    {4817, 188},  {4818, 186},  {4718, 194},  {4719, 196},  {4720, 200},  {4721, 760},
    {4613, 215},  {4614, 219},  {4615, 236},  {4512, 235},  {4513, 244},  {4514, 238},
    {4412, 250},  {4413, 256},  {4314, 325},  {4315, 330},  {4316, 328},  {4219, 352},
    {4220, 344},  {4221, 388},  {4222, 377},  {4223, 370},  {4112, 418},  {4113, 408},
};

}  // namespace

bool PlacementGuardPasses(const FloorPlacement& row, const int32_t* flags) {
    const bool validFlag = row.guardFlag >= 0 && row.guardFlag < 10000;
    // A flag number out of range reads as 0: the row then passes PLACE_IF_NOT_FINISHED and fails
    // PLACE_IF_FINISHED.
    const int32_t value = validFlag ? flags[row.guardFlag] : 0;
    switch (row.guard) {
        case PLACE_ALWAYS: return true;
        case PLACE_IF_FINISHED: return value == kFinished;
        case PLACE_IF_NOT_FINISHED: return value != kFinished;
    }
    return false;
}

const FloorPlacement* FloorPlacementList(int floor, const int32_t* flags, int* count) {
    *count = 0;
    // The count is already 0 here, so a floor without data returns nullptr with nothing to walk.
    // The short list shares its start with the full one; only the count differs.
    const FloorData* data = FindFloorData(floor);
    if (data == nullptr) return nullptr;
    *count = data->shortCount > 0 && flags[4720] < kFinished ? data->shortCount : data->rowCount;
    return data->rows;
}

void AddRow(std::vector<FloorPlacement>& list, int number, int x, int y, int extra,
            PlacementGuard guard, int guardFlag) {
    list.push_back({number, x, y, extra, guard, guardFlag});
}

// Two rows on one cell with opposite guards, so exactly one passes at a time. Flag 182 at (42, 86)
// places event 3 with extra 182 until the flag is 2, then event 7 with extra 0.
void AddChest(std::vector<FloorPlacement>& list, int flag, int x, int y) {
    AddRow(list, 3, x, y, flag, PLACE_IF_NOT_FINISHED, flag);
    AddRow(list, 7, x, y, 0, PLACE_IF_FINISHED, flag);
}

void AddLockedChest(std::vector<FloorPlacement>& list, int flag, int x, int y) {
    AddRow(list, 4, x, y, flag, PLACE_IF_NOT_FINISHED, flag);
    AddRow(list, 8, x, y, 0, PLACE_IF_FINISHED, flag);
}

void AddRelayPoint(std::vector<FloorPlacement>& list, int flag, int x, int y) {
    AddRow(list, 10, x, y, flag, PLACE_IF_NOT_FINISHED, flag);
    AddRow(list, 11, x, y, 0, PLACE_IF_FINISHED, flag);
}

// Before the flag is finished only the door row passes; afterwards the door is gone and both ends
// appear together.
void AddPassage(std::vector<FloorPlacement>& list, int flag, int ax, int ay, int idA, int bx, int by,
                int idB, int doorX, int doorY, int doorId) {
    AddRow(list, 5, doorX, doorY, doorId, PLACE_IF_NOT_FINISHED, flag);
    AddRow(list, 6, ax, ay, idA, PLACE_IF_FINISHED, flag);
    AddRow(list, 6, bx, by, idB, PLACE_IF_FINISHED, flag);
}

int BattleEventLevel(int number) {
    for (const BattleLevel& b : kBattleLevels) {
        if (b.number == number) return b.level;
    }
    return 0;
}
