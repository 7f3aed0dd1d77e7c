// Placement lists of the floors: one ordered list of rows per floor of the
// tree (1-30) and of the basement (40-50); floor 21 has a short list (the
// head of its full list) until flag 4720 is finished.
#pragma once

#include <cstdint>
#include <vector>

enum PlacementGuard : int {
    PLACE_ALWAYS = 0,
    PLACE_IF_FINISHED = 1,      // guardFlag is 2
    PLACE_IF_NOT_FINISHED = 2,  // guardFlag holds any other value
};

struct FloorPlacement {
    int number;
    int x;
    int y;
    int extra;
    PlacementGuard guard;
    int guardFlag;
};

// Whether a row's guard passes with the flags as they are now.
bool PlacementGuardPasses(const FloorPlacement& row, const int32_t* flags);

// The list of a floor (chosen by the flags where a floor has two); nullptr
// and a count of 0 for a floor without a list.
const FloorPlacement* FloorPlacementList(int floor, const int32_t* flags, int* count);

// Row families, appended to a list in their fixed order.
void AddChest(std::vector<FloorPlacement>& list, int flag, int x, int y);
void AddLockedChest(std::vector<FloorPlacement>& list, int flag, int x, int y);
void AddRelayPoint(std::vector<FloorPlacement>& list, int flag, int x, int y);
// A passage of flag P between end a (cell, id) and end b; the closed door
// stands at doorX, doorY with id doorId (normally end b).
void AddPassage(std::vector<FloorPlacement>& list, int flag, int ax, int ay, int idA, int bx, int by,
                int idB, int doorX, int doorY, int doorId);
void AddRow(std::vector<FloorPlacement>& list, int number, int x, int y, int extra = 0,
            PlacementGuard guard = PLACE_ALWAYS, int guardFlag = 0);

// Level (the extra) of a scripted battle event of map symbol 7 as the floor
// lists place it; 0 for other numbers.
int BattleEventLevel(int number);
