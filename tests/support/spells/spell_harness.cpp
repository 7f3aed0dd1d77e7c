/*
 * Sets up a battle with its scene objects and steps it without a player, so that a test can cast
 * one action and look at the units afterwards. A test adds members, calls Start to turn them into
 * units, adds enemies, then lets Play queue an action and run Frame until it is over, or uses
 * Build to create the action without running a frame. The scene objects refer to each other by
 * plain pointers while SpellHarness owns them.
 */
#include "tests/support/spells/spell_harness.h"

#include <gtest/gtest.h>

#include <cstring>

#include "archive/archive_fs.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/support/battle_world.h"
#include "tests/support/draw_calls_impl.h"
#include "tests/support/flat_character.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

}  // namespace

CSpellTestEnemy::CSpellTestEnemy(CBattle* battle, int slot, int id) : CUnit() {
    test_support::MakeFlatEnemy(*this, battle, slot, id);
    // Set after MakeFlatEnemy, so that speed 1 and the empty drop list hold whatever the helper
    // filled in.
    stats[STAT_SPD] = 1;
    for (auto& d : dropList) d = {0, 0};
}

void CSpellTestEnemy::ChooseAction() {
    if (aiMemory[0] == 0) return;
    battle->QueueAction((int)aiMemory[0], slot, (int)aiMemory[1], 1);
}

SpellHarness::SpellHarness() {
    {
        // Made as the program entry makes them: pictures decoded when first needed.
        test_support::PicturesDecodedWhenNeeded deferred;
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        dungeon = std::make_unique<CDungeon>();
        town = std::make_unique<CTown>();
        events = std::make_unique<CEventList>();
        battle = std::make_unique<CBattle>();
    }
    system->party = party.get();
    system->dungeon = dungeon.get();
    system->town = town.get();
    system->battle = battle.get();
    system->eventList = events.get();
    test_support::WireBattle(*battle, *system, *party, *town, *dungeon);
    test_support::EmptyPartyInTheDungeon(*system, *party);
    // Both overrides are static and outlive a battle, so one set by an earlier test would
    // otherwise still be in force here.
    CBattle::spellFactoryOverride = nullptr;
    CBattle::enemyFactoryOverride = nullptr;
    SeedRandom(4242);
}

// Reset runs while the party and the other scene objects still exist; the members are destroyed
// after this body, the battle first.
SpellHarness::~SpellHarness() {
    battle->Reset();
    CBattle::spellFactoryOverride = nullptr;
}

CCharacter* SpellHarness::AddMember(int number, int slot, int64_t maxHp, int64_t atk, int64_t def) {
    CCharacter* c = test_support::MakeFlatCharacter(*party, number, maxHp, atk, def, 1, 0);
    party->formation[slot] = number;
    // A member is only a record until Start, whose CreateFriends makes the units.
    party->entryFormation[slot] = number;
    return c;
}

void SpellHarness::Learn(int number, int skillId, int level) {
    test_support::LearnSkill(*party->characters[number], skillId, level);
}

void SpellHarness::Start(int kind) {
    battle->CreateFriends();
    for (int i = 0; i < 12; i++) battle->rematchSlots[i] = party->formation[i];
    battle->kind = kind;
    for (int& g : battle->actionGauge) g = 0;
    system->sceneTimer = 0;
    system->scene = SCENE_BATTLE;
    battle->state = BATTLE_TURN_FLOW;
}

CSpellTestEnemy* SpellHarness::AddEnemy(int slot, int id, int64_t hp) {
    auto* e = new CSpellTestEnemy(battle.get(), slot, id);
    e->stats[STAT_MAX_HP] = e->hp = hp;
    // The slot may hold an earlier enemy; it is deleted before its pointer is overwritten.
    if (battle->units[slot] != nullptr) DeleteUnit(battle->units[slot]);
    battle->units[slot] = e;
    battle->rematchSlots[slot] = id;
    battle->actionGauge[slot] = 0;
    return e;
}

void SpellHarness::Frame() {
    // No key counts as pressed, so nothing but the timers and the battle itself moves the play on.
    for (int& p : system->pressed) p = 0;
    system->UpdateTimers();
    if (system->scene == SCENE_BATTLE) battle->Update();
}

bool SpellHarness::Play(int spellId, int actor, int target, int level, int limit) {
    battle->QueueAction(spellId, actor, target, level);
    battle->state = BATTLE_TURN_FLOW;
    bool started = false;
    for (int i = 0; i < limit; i++) {
        Frame();
        // The first frames may still be in the turn flow, so leaving BATTLE_ACTION_PLAY counts as
        // the end only once that state has been seen.
        if (battle->state == BATTLE_ACTION_PLAY) started = true;
        if (started && battle->state != BATTLE_ACTION_PLAY) return true;
        // The battle may close during the play; this counts as ended if the play had begun.
        if (system->scene != SCENE_BATTLE) return started;
    }
    return false;
}

CSpell* SpellHarness::Build(int spellId, int actor, int target, int level) {
    battle->actorSlot = actor;
    battle->targetSlot = target;
    battle->CreateSpell(spellId, level, battle.get());
    // This is the battle's own currentSpell, not a copy for the caller.
    return battle->currentSpell;
}
