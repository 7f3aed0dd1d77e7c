// What the battle and spell harnesses share: a test enemy's flat identity,
// the battle wired to its neighbours, and a dungeon with nobody in the party
// and nothing owned.
#pragma once

#include <cstring>

#include "app/system.h"
#include "battle/battle.h"
#include "party/party.h"
#include "tables/equip_list.h"

namespace test_support {

// A level-1 enemy called "enemy" with every statistic 0 but accuracy 100 and
// every affinity 100, worth 10 experience and 20 money.
inline void MakeFlatEnemy(CUnit& u, CBattle* battle, int slot, int id) {
    u.battle = battle;
    u.system = battle->system;
    u.side = 1;
    u.id = id;
    u.slot = slot;
    u.level = 1;
    std::strcpy(u.name, "enemy");
    u.reserveHpRegen = u.reserveMpRegen = 0;
    for (auto& s : u.stats) s = 0;
    for (int k = 0; k < ELEMENT_COUNT; k++) u.stats[STAT_AFFINITY + k] = 100;
    u.stats[STAT_ACC] = 100;
    u.shadowScale = 100;
    u.exp = 10;
    u.money = 20;
}

// The battle's links to the system, the party, the town and the dungeon.
inline void WireBattle(CBattle& battle, CSystem& system, CParty& party, CTown& town, CDungeon& dungeon) {
    battle.system = &system;
    battle.party = &party;
    battle.town = &town;
    battle.dungeon = &dungeon;
}

// The dungeon scene with an empty formation (each test places its own
// members), no character joined and no item owned or ever obtained.
inline void EmptyPartyInTheDungeon(CSystem& system, CParty& party) {
    system.scene = SCENE_DUNGEON;
    for (int i = 0; i < 12; i++) party.formation[i] = party.entryFormation[i] = 0;
    for (int i = 0; i < 99; i++) party.joined[i] = 0;
    for (int i = 0; i < ITEM_ID_COUNT; i++) {
        CEquipList::ownedCount[i] = 0;
        CEquipList::everObtained[i] = 0;
    }
}

}  // namespace test_support
