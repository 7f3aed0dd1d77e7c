// The dungeon scene object.
#pragma once

#include <cstdint>

class CSystem;
class CParty;
class CTown;
class CBattle;
class CMenu;
class CEventList;

enum DungeonState : int {
    DUNGEON_FLOOR_TITLE = 0,
    DUNGEON_IDLE = 1,
    DUNGEON_AFTER_BATTLE = 5,
};

enum DungeonMode : int {
    DUNGEON_MODE_TREE = 0,
    DUNGEON_MODE_CORRIDOR = 1,
    DUNGEON_MODE_CORRIDOR_BASE = 2,
};

// A floor-limited buff: the floors it still lasts and its strength.
struct FloorBuff {
    int floorsLeft;
    int value;
};

// A roaming map enemy (kind indexes foeDefeated; x, y its cell).
class CFoe {
public:
    int kind = 0;
    int enemyId = 0;
    int variant = 1;
    int x = 0;
    int y = 0;
};

class CDungeon {
public:
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CBattle* battle = nullptr;
    CMenu* menu = nullptr;
    CEventList* eventList = nullptr;

    int state = 0;
    int Floor = 1;
    int PosX = 50;
    int PosY = 50;
    int encounterCounter = 0;
    int encounterRate = 20;
    int facing = 4;  // down
    // Respawn countdown per roaming-enemy kind (kept in the save slots).
    signed char foeDefeated[1000] = {};
    int mode = DUNGEON_MODE_TREE;
    int idleFrames = 12;
    int walkPoseFrames = 0;
    int tint[3] = {255, 255, 255};
    FloorBuff floorBuffs[100] = {};
    CFoe* foes[100] = {};
    int runVictories = 0;
    int runEscapes = 0;
    int64_t runExp = 0;
    int64_t runMoney = 0;
    int runKills = 0;
    int extraCharms = 0;
    int remnants = 0;
    int runCount = 0;
    int FState = 0;

    CDungeon();
    // One frame of the dungeon; returns 0.
    int Update();
    // Writes the explored grid of the floor to its explored-map file.
    void SaveExploredMap(int floor);
};
