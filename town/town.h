// The town scene object: the current facility, the save house's fields that
// the title's load page shares, the stored formations and the pictures the
// town pages draw with.
#pragma once

#include <cstdint>

class CSystem;
class CMenu;
class CParty;
class CDungeon;
class CEventList;

enum TownFacility : int {
    TOWN_SQUARE = 0,
    TOWN_LEVEL_HALL = 1,
    TOWN_LIBRARY = 2,
    TOWN_PARTY_OFFICE = 3,
    TOWN_SHOP = 4,
    TOWN_ARCHIVE = 5,
    TOWN_DUNGEON_GATE = 6,
    TOWN_SAVE_HOUSE = 7,
    TOWN_DEEP_HOLE = 8,
};

class CTown {
public:
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;

    int facility = TOWN_SQUARE;
    int squareCursor = 0;
    int facilityFrames = 0;

    // Party office: the three stored formations (kept in the save slots).
    int storedFormationUsed[3] = {};
    int storedFormations[3][12] = {};

    // Save house. Entries 0-14 of saveHousePictures are the load-page
    // pictures shared with the title.
    int saveHouseState = 0;
    int saveHouseCursor = 0;
    int saveSlot = 1;
    int saveHousePictures[21];
    int slotUsed[6] = {};
    int headerUsed = 0;
    int headerPlaySeconds = 0;
    int headerDeepestFloor = 0;
    int64_t headerMoney = 0;
    int headerBattlesWon = 0;
    int headerJoinedCount = 0;
    int headerAchievements = 0;

    int smallCirclePicture = -1;
    int largeCirclePicture = -1;

    CTown();
    // One town frame.
    void Update();
};
