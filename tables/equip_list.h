// The item table: names, description lines, prices and the three bonus
// rows of every item id 0-1999, beside the party's inventory per id.
#pragma once

#include <cstdint>

class RecordParty;

constexpr int ITEM_ID_COUNT = 2000;

// Item kinds by id range.
constexpr int ITEM_MAIN_FIRST = 1, ITEM_MAIN_LAST = 200;
constexpr int ITEM_SUB_FIRST = 201, ITEM_SUB_LAST = 500;
constexpr int ITEM_MATERIAL_FIRST = 501, ITEM_MATERIAL_LAST = 800;
constexpr int ITEM_SPECIAL_FIRST = 801, ITEM_SPECIAL_LAST = 1000;

class CEquipList {
public:
    RecordParty* party = nullptr;
    const char* names[ITEM_ID_COUNT];
    const char* descriptionLines[4][ITEM_ID_COUNT];

    static int32_t ownedCount[ITEM_ID_COUNT];
    static int32_t everObtained[ITEM_ID_COUNT];
    static int32_t upgradeLevel[ITEM_ID_COUNT];
    static int32_t upgradePercent[ITEM_ID_COUNT];
    static int32_t price[ITEM_ID_COUNT];
    static int32_t baseBonus[ITEM_ID_COUNT][27];
    static int32_t percentBonus[ITEM_ID_COUNT][27];
    static int32_t flatBonus[ITEM_ID_COUNT][27];

    CEquipList();

    // Adds one equipped item's bonuses (scaled by its upgrade) and its
    // reserve-regeneration change to record `characterNumber`.
    void ApplyEquipment(int32_t characterNumber, int32_t itemId, int32_t upgradeLevel);
};
