// A battle that the spell tests set up and drive frame by frame with the
// real actions of the spell factory: a headless platform, the scene objects
// the battle talks to, party members built from character records and
// plain test enemies.
#pragma once

#include <memory>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "spells/spell.h"
#include "tables/character.h"
#include "town/town.h"
#include "tests/support/picture_scope.h"

// A test enemy that queues the action in aiMemory[0] (0: none) at its target
// aiMemory[1] (a slot).
class CSpellTestEnemy : public CUnit {
public:
    CSpellTestEnemy(CBattle* battle, int slot, int id);
    void ChooseAction() override;
};

struct SpellHarness {
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CEventList> events;
    std::unique_ptr<CBattle> battle;

    SpellHarness();
    ~SpellHarness();

    // A joined character in formation slot `slot`, with flat statistics:
    // max HP, MP 100, ATK = MAG = atk, DEF = MND = def, SPD 1, ACC 100.
    CCharacter* AddMember(int number, int slot, int64_t maxHp = 1000, int64_t atk = 100, int64_t def = 0);
    void Learn(int number, int skillId, int level);
    // Builds the party's units (call after AddMember, before AddEnemy).
    void Start(int kind = BATTLE_KIND_RANDOM);
    // A test enemy in slot 12-16.
    CSpellTestEnemy* AddEnemy(int slot, int id = 101, int64_t hp = 100000);
    // One frame as the frame loop runs it.
    void Frame();
    // Queues the action and runs frames until its play is over (the battle
    // leaves BATTLE_ACTION_PLAY) or `limit` frames have passed; returns
    // whether the play ran and ended.
    bool Play(int spellId, int actor, int target, int level = 1, int limit = 400);
    // Builds the action with the given caster and target, as the turn flow does.
    CSpell* Build(int spellId, int actor, int target = 13, int level = 1);
    CUnit* Unit(int slot) { return battle->units[slot]; }
};
