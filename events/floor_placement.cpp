#include "events/floor_placement.h"

#include <map>

#include "events/gimmicks/gimmick_placement.h"
#include "events/gimmicks/gimmick_treasure_events.h"

namespace {

constexpr int kFinished = 2;

// Battle event number and level, as placed by the floor lists.
struct BattleLevel {
    int number;
    int level;
};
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

struct Lists {
    std::map<int, std::vector<FloorPlacement>> floors;
    std::vector<FloorPlacement> floor21Short;
};

// The rows of each floor's list: first the rows that the floor set-up fixes
// itself, in list order, then the gimmicks that follow from the gimmick
// tables (events/gimmicks/gimmick_placement.h), clear of the rows before them.
Lists BuildLists() {
    Lists lists;
    for (int f = 1; f <= 30; ++f) lists.floors[f];
    for (int f = 40; f <= 50; ++f) lists.floors[f];

    // Floor 1: the way into the basement opens once town event 60 is finished.
    std::vector<FloorPlacement>& floor1 = lists.floors[1];
    AddRow(floor1, 15, 70, 62, 110, PLACE_IF_FINISHED, 60);
    AddRow(floor1, 140, 70, 61, 0, PLACE_IF_FINISHED, 60);
    AddRow(floor1, 13, 70, 60, 2004, PLACE_IF_FINISHED, 60);
    // The story of floor 1, always placed; where events share a cell the
    // later row is the one that runs when both are available.
    const int story1[][3] = {
        {100, 65, 65}, {110, 65, 53}, {113, 65, 53}, {111, 65, 53}, {114, 76, 52}, {112, 60, 42},
        {115, 46, 84}, {116, 46, 84}, {117, 48, 48}, {118, 79, 52}, {119, 79, 77}, {120, 44, 54},
        {134, 44, 54}, {121, 79, 77}, {122, 66, 85}, {123, 56, 65}, {124, 50, 57}, {127, 50, 57},
        {125, 57, 81}, {131, 76, 72}, {132, 76, 72}, {133, 46, 58},
    };
    for (const auto& row : story1) AddRow(floor1, row[0], row[1], row[2], BattleEventLevel(row[0]));

    // Floor 21: the short list (stairs down, the first story scenes and four
    // boulders) heads the full list.
    std::vector<FloorPlacement>& short21 = lists.floor21Short;
    AddRow(short21, 2, 60, 84, 2100);
    AddRow(short21, 2110, 60, 80);
    AddRow(short21, 2111, 60, 76);
    AddRow(short21, 2112, 56, 72);
    AddRow(short21, 2113, 64, 72);
    AddRow(short21, 13, 58, 78, 2020);
    AddRow(short21, 13, 62, 78, 2021);
    AddRow(short21, 13, 58, 74, 2022);
    AddRow(short21, 13, 62, 74, 2023);
    lists.floors[21] = short21;

    // Floor 26: its only stairs up appear once flag 2620 is finished.
    AddRow(lists.floors[26], 1, 65, 61, 2601, PLACE_IF_FINISHED, 2620);

    // Passage pairs: the hidden passage until the pair is found, then a
    // passage on each end.
    int pairCount = 0;
    const PassagePair* pairs = PassagePairs(&pairCount);
    for (int i = 0; i < pairCount; ++i) {
        const PassagePair& p = pairs[i];
        AddPassage(lists.floors[p.floor], p.flag, p.x1, p.y1, p.id1, p.x2, p.y2, p.id2, p.hiddenX,
                   p.hiddenY, p.hiddenId);
    }
    // The red seals of floors 30 and 40 stand at every set-up.
    AddRow(lists.floors[30], 72, 70, 60, 3001);
    AddRow(lists.floors[40], 72, 67, 63, 4001);
    // The stairs, lifts, holes, relay points and chests of every floor.
    // Ascending, so that the floor below is complete when its pitfalls are placed.
    for (auto& [floor, list] : lists.floors) {
        auto lower = lists.floors.find(floor - 1);
        AddGimmickPlacements(floor, list, lower != lists.floors.end() ? &lower->second : nullptr);
    }
    return lists;
}

const Lists& AllLists() {
    static const Lists lists = BuildLists();
    return lists;
}

}  // namespace

bool PlacementGuardPasses(const FloorPlacement& row, const int32_t* flags) {
    const bool validFlag = row.guardFlag >= 0 && row.guardFlag < 10000;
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
    const Lists& lists = AllLists();
    const std::vector<FloorPlacement>* list = nullptr;
    if (floor == 21 && flags[4720] < 2) {
        list = &lists.floor21Short;
    } else {
        auto it = lists.floors.find(floor);
        if (it == lists.floors.end()) return nullptr;
        list = &it->second;
    }
    *count = static_cast<int>(list->size());
    return list->empty() ? nullptr : list->data();
}

void AddRow(std::vector<FloorPlacement>& list, int number, int x, int y, int extra,
            PlacementGuard guard, int guardFlag) {
    list.push_back({number, x, y, extra, guard, guardFlag});
}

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
