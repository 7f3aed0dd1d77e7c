// A battle that a test can set up and drive frame by frame: a headless
// platform, the scene objects the battle talks to, a party made of
// character records, test enemies and test actions.
#pragma once

#include <memory>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "spells/spell.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/character.h"
#include "town/town.h"
#include "tests/support/picture_scope.h"

// Test action ids served by the test spell factory.
constexpr int TEST_SPELL_ATTACK = 10000;     // physical attack, one opponent
constexpr int TEST_SPELL_MAGIC = 10001;      // magic attack, one opponent
constexpr int TEST_SPELL_CONCENTRATE = 10060;
constexpr int TEST_SPELL_ESCAPE = 10070;     // ends the battle by escape at its hit
constexpr int TEST_SPELL_PARTY_SPELL = 500;  // a character spell costing 10 MP
constexpr int TEST_SPELL_ENEMY_ALL = 20000;  // an enemy attack on the whole front row

// An action whose values are set by id; Animate hits on frame 10 and ends on
// frame 20.
class CTestSpell : public CSpell {
public:
    CTestSpell(int id, int level, CBattle* battle);
    int Animate(int frame) override;
    void OnHit() override;
};

// A test enemy. aiMemory[0] holds the action it queues (0: none), aiMemory[1]
// the pick mode.
class CTestEnemy : public CUnit {
public:
    CTestEnemy(CBattle* battle, int slot, int id, int variant);
    void ChooseAction() override;
};

struct BattleHarness {
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CClassSkill> classSkill;
    std::unique_ptr<CEquipList> equipList;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CEventList> events;
    std::unique_ptr<CBattle> battle;

    BattleHarness();
    ~BattleHarness();

    // A joined character with flat statistics: max HP, MP and TP, ATK = MAG
    // = atk, DEF = MND = def, SPD, EVA 0, ACC 100, affinities 100.
    CCharacter* MakeCharacter(int number, int64_t maxHp, int64_t atk, int64_t def, int64_t spd);
    void Learn(int number, int skillId, int level);
    // Puts the character into formation slot `slot`.
    void Place(int number, int slot);
    // A test enemy in slot 12-16.
    CTestEnemy* AddEnemy(int slot, int id, int64_t hp, int64_t atk, int64_t def, int64_t spd);
    // The starter's part: units from the formation, timer 0, scene battle.
    void Start(int kind = BATTLE_KIND_RANDOM);
    // One frame as the frame loop runs it, with the given key pressed.
    void Frame(int key = 0);
    // Frames until the predicate holds or the limit is reached; true if it held.
    template <class Pred>
    bool RunUntil(Pred pred, int limit = 20000) {
        for (int i = 0; i < limit; i++) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
};
