// The item table and the equipment bonuses it adds to a character.
#include "tables/equip_list.h"

#include "tables/character.h"

namespace {

// ITEM_NONE has to stay 0: bonus entries a row leaves out are zero-filled, and that zero ends the
// list.
enum ItemLayer : int { ITEM_NONE = 0, ITEM_BASE = 1, ITEM_PERCENT = 2, ITEM_FLAT = 3 };

struct ItemBonus {
    int layer;
    // Statistic indexes, both included; a single statistic has first equal to last.
    int first, last;
    int32_t amount;
};

struct ItemRow {
    int id;
    int32_t price;
    int32_t upgradePercent;
    const char* name;
    const char* lines[4];
    ItemBonus bonuses[16];
};

#include "tables/item_data.inc"

const char kNoItemName[] = "--";
const char kNoItemLine[] = "----";
const char kPlaceholderName[] = "未実装のアイテム";
const char kPlaceholderLine1[] = "１";
const char kPlaceholderLine2[] = "２";
const char kPlaceholderLine3[] = "３";
const char kPlaceholderLine4[] = "まだ存在しないよ！";

// Fixed reserve-regeneration changes of a few items: {hp, mp}.
void RegenerationSpecial(int itemId, int32_t& hp, int32_t& mp) {
    hp = 0;
    mp = 0;
    switch (itemId) {
    case 13: case 45: hp = 3; break;
    case 14: hp = 4; break;
    case 15: case 46: hp = 6; break;
    case 31: hp = -8; break;
    case 294: case 299: case 317: case 387: hp = 2; break;
    case 305: case 381: hp = 1; break;
    case 320: case 438: hp = 2; mp = 1; break;
    case 16: case 36: case 42: case 297: mp = 1; break;
    case 17: case 43: mp = 2; break;
    case 32: mp = -2; break;
    default: break;
    }
}

}  // namespace

// These arrays are static: one inventory and one set of bonuses for the whole program, whichever
// CEquipList is used.
int32_t CEquipList::ownedCount[ITEM_ID_COUNT];
int32_t CEquipList::everObtained[ITEM_ID_COUNT];
int32_t CEquipList::upgradeLevel[ITEM_ID_COUNT];
int32_t CEquipList::upgradePercent[ITEM_ID_COUNT];
int32_t CEquipList::price[ITEM_ID_COUNT];
// The second index follows StatIndex, which is why ApplyEquipment can use one counter for the item
// rows and the record's layers.
int32_t CEquipList::baseBonus[ITEM_ID_COUNT][27];
int32_t CEquipList::percentBonus[ITEM_ID_COUNT][27];
int32_t CEquipList::flatBonus[ITEM_ID_COUNT][27];

CEquipList::CEquipList() {
    const ItemRow* rows[ITEM_ID_COUNT] = {};
    // Indexing the rows by id first lets the loop below tell ids with a row from those without.
    for (const ItemRow& row : kItems) rows[row.id] = &row;

    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        // Building a list also wipes the inventory and the upgrades, so it has to come before any
        // owned items are filled in.
        ownedCount[id] = 0;
        everObtained[id] = 0;
        upgradeLevel[id] = 0;
        upgradePercent[id] = 0;
        price[id] = 0;
        for (int s = 0; s < 27; ++s) {
            baseBonus[id][s] = 0;
            percentBonus[id][s] = 0;
            flatBonus[id][s] = 0;
        }
        const ItemRow* row = rows[id];
        // Id 0 means no item and keeps its dashes even if a row carries that id.
        if (id == 0) {
            names[id] = kNoItemName;
            for (int k = 0; k < 4; ++k) descriptionLines[k][id] = kNoItemLine;
        } else if (row == nullptr) {
            names[id] = kPlaceholderName;
            descriptionLines[0][id] = kPlaceholderLine1;
            descriptionLines[1][id] = kPlaceholderLine2;
            descriptionLines[2][id] = kPlaceholderLine3;
            descriptionLines[3][id] = kPlaceholderLine4;
        } else {
            names[id] = row->name;
            for (int k = 0; k < 4; ++k) descriptionLines[k][id] = row->lines[k];
            price[id] = row->price;
            upgradePercent[id] = row->upgradePercent;
            for (const ItemBonus& b : row->bonuses) {
                // A row using all 16 entries needs no end mark, as the loop stops by itself.
                if (b.layer == ITEM_NONE) break;
                int32_t(*layer)[27] = b.layer == ITEM_BASE ? baseBonus
                                      : b.layer == ITEM_PERCENT ? percentBonus
                                                                : flatBonus;
                // Assigns instead of adding: where two bonuses of a row overlap in one layer, the
                // later one counts.
                for (int s = b.first; s <= b.last; ++s) layer[id][s] = b.amount;
            }
        }
    }
}

// Adds to the record's layers, so each equipped item must be applied once per rebuild. Item 0, an
// empty slot, is passed over. The level comes from the caller; the stored upgradeLevel is not
// read.
void CEquipList::ApplyEquipment(int32_t characterNumber, int32_t itemId, int32_t level) {
    if (party == nullptr || characterNumber < 0 || characterNumber >= CHARACTER_RECORD_COUNT) return;
    if (itemId < 1 || itemId >= ITEM_ID_COUNT) return;
    CCharacter* c = party->Record(characterNumber);
    if (c == nullptr) return;

    // A percentage: upgradePercent 10 at level 3 gives 130, so a bonus of 15 becomes 19.5 and is
    // cut to 19. The cast cuts towards zero, so -15 becomes -19.
    double factor = static_cast<double>(upgradePercent[itemId]) * static_cast<double>(level) + 100.0;
    for (int s = 0; s < 27; ++s) {
        int32_t b = baseBonus[itemId][s];
        if (b != 0) c->statBase[s] += static_cast<int32_t>(static_cast<double>(b) * factor / 100.0);
        int32_t p = percentBonus[itemId][s];
        // Only positive percent bonuses are added, whereas base and flat ones may also lower a
        // statistic.
        if (p >= 1) c->statPercent[s] += static_cast<int32_t>(static_cast<double>(p) * factor / 100.0);
        int32_t f = flatBonus[itemId][s];
        if (f != 0) c->statFlat[s] += static_cast<int32_t>(static_cast<double>(f) * factor / 100.0);
    }
    int32_t hp, mp;
    // Regeneration is added as it stands, without the upgrade factor.
    RegenerationSpecial(itemId, hp, mp);
    c->reserveHpRegen += hp;
    c->reserveMpRegen += mp;
}
