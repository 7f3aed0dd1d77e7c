/*
 * Builds the scene objects a battle talks to, points them at each other and lets a test drive the
 * battle frame by frame with simple spells and enemies. The constructor installs two factory
 * functions in static members of CBattle, so they are shared by the whole process until the
 * destructor clears them. A test makes characters and places them in the formation before Start,
 * which creates the friendly units from it; Frame then advances the timers and the battle. Test
 * enemies queue an action id taken from their aiMemory, and the spell factory turns such ids into
 * CTestSpell objects.
 */
#include "battle_harness.h"

#include <gtest/gtest.h>

#include <cstring>

#include "archive/archive_fs.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/support/battle_world.h"
#include "tests/support/flat_character.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

// Keep these cases in step with the switch in the CTestSpell constructor: an id missing here gives
// null, and one missing there gets only the shared values.
CSpell* MakeTestSpell(int id, int level, CBattle* battle) {
    switch (id) {
    case TEST_SPELL_ATTACK:
    case TEST_SPELL_MAGIC:
    case TEST_SPELL_CONCENTRATE:
    case TEST_SPELL_ESCAPE:
    case TEST_SPELL_PARTY_SPELL:
    case TEST_SPELL_ENEMY_ALL:
        return new CTestSpell(id, level, battle);
    default:
        return nullptr;
    }
}

// Serves enemies the battle creates by itself; AddEnemy does not come through here. Ids below 101
// give null.
CUnit* MakeTestEnemy(CBattle* battle, int slot, int id, int variant) {
    if (id < 101) return nullptr;
    auto* e = new CTestEnemy(battle, slot, id, variant);
    e->stats[STAT_MAX_HP] = e->hp = 50;
    e->stats[STAT_ATK] = 10;
    e->stats[STAT_SPD] = 50;
    e->aiMemory[0] = TEST_SPELL_ATTACK;
    return e;
}

}  // namespace

// The parameters hide the members of the same name, hence this-> on battle, id and level.
CTestSpell::CTestSpell(int id, int level, CBattle* battle) : CSpell() {
    this->battle = battle;
    system = battle->system;
    this->id = id;
    this->level = level;
    std::strcpy(name, "test");
    powerPercent = 100;
    // Equal ends leave the spread no range, so it adds no variation to expected damage.
    spreadMin = spreadMax = 100;
    switch (id) {
    case TEST_SPELL_ATTACK:
        // Index 0 holds the physical side and index 1 the magic side, in both arrays.
        damageCoefficients[0] = 100;
        defenceShares[0] = 50;
        elementFlags[ELEMENT_PHYSICAL] = 1;
        break;
    case TEST_SPELL_MAGIC:
        damageCoefficients[1] = 100;
        defenceShares[1] = 50;
        elementFlags[ELEMENT_VOID] = 1;
        break;
    case TEST_SPELL_CONCENTRATE:
        targetKind = TARGET_SELF;
        cost = -5;
        break;
    case TEST_SPELL_ESCAPE:
        targetKind = TARGET_SELF;
        break;
    case TEST_SPELL_PARTY_SPELL:
        cost = 10;
        damageCoefficients[1] = 200;
        elementFlags[ELEMENT_FIRE] = 1;
        break;
    case TEST_SPELL_ENEMY_ALL:
        targetKind = TARGET_ALL_OPPONENTS;
        damageCoefficients[0] = 100;
        elementFlags[ELEMENT_PHYSICAL] = 1;
        break;
    }
}

// Frames 0 to 9 are running, 10 to 19 report a hit and 20 onward are done. The end is tested
// first, because frame 20 would also pass the hit test.
int CTestSpell::Animate(int frame) {
    animLength = 20;
    hitFrame = 10;
    if (frame >= animLength) return ANIM_DONE;
    // The exact comparison sets the state once; frames 11 to 19 fall through and still report a
    // hit.
    if (id == TEST_SPELL_ESCAPE && frame == hitFrame) {
        battle->state = BATTLE_ESCAPED;
        return ANIM_HIT;
    }
    return frame >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

// Counts its calls in animScratch[0] and keeps the frame of the last one in
// animScratch[1].
void CTestSpell::OnHit() {
    // ANIM_HIT is returned on ten frames, so this count shows a test how often the battle acted on
    // it.
    animScratch[0] += 1;
    animScratch[1] = battle->system->sceneTimer;
}

CTestEnemy::CTestEnemy(CBattle* battle, int slot, int id, int variant) : CUnit() {
    test_support::MakeFlatEnemy(*this, battle, slot, id);
}

void CTestEnemy::ChooseAction() {
    // An action id of 0 makes the enemy idle: nothing is queued and no target is picked.
    if (aiMemory[0] == 0) return;
    int target = PickTarget((int)aiMemory[1]);
    battle->QueueAction((int)aiMemory[0], slot, target, 1);
}

BattleHarness::BattleHarness() {
    {
        // Made as the program entry makes them: pictures decoded when first needed.
        test_support::PicturesDecodedWhenNeeded deferred;
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        dungeon = std::make_unique<CDungeon>();
        town = std::make_unique<CTown>();
        events = std::make_unique<CEventList>();
        battle = std::make_unique<CBattle>();
        classSkill = std::make_unique<CClassSkill>();
        equipList = std::make_unique<CEquipList>();
    }
    // Wired as the program entry wires them.
    system->party = party.get();
    system->dungeon = dungeon.get();
    system->town = town.get();
    system->battle = battle.get();
    system->eventList = events.get();
    system->classSkill = classSkill.get();
    system->equipList = equipList.get();
    town->system = system.get();
    town->party = party.get();
    town->dungeon = dungeon.get();
    town->eventList = events.get();
    party->system = system.get();
    party->town = town.get();
    party->classSkill = classSkill.get();
    party->equipList = equipList.get();
    classSkill->party = party.get();
    equipList->party = party.get();
    dungeon->system = system.get();
    dungeon->party = party.get();
    dungeon->town = town.get();
    dungeon->battle = battle.get();
    dungeon->eventList = events.get();
    events->system = system.get();
    events->town = town.get();
    events->party = party.get();
    events->dungeon = dungeon.get();
    test_support::WireBattle(*battle, *system, *party, *town, *dungeon);
    test_support::EmptyPartyInTheDungeon(*system, *party);
    // Plain function pointers in static members: a harness destroyed while another is alive would
    // clear them for both.
    CBattle::spellFactoryOverride = MakeTestSpell;
    CBattle::enemyFactoryOverride = MakeTestEnemy;
    // A fixed seed gives each harness the same random sequence, so a test's outcome can be
    // repeated.
    SeedRandom(12345);
}

BattleHarness::~BattleHarness() {
    // Reset runs in the destructor body, while the party, dungeon and other objects the battle
    // points to still exist.
    battle->Reset();
    CBattle::spellFactoryOverride = nullptr;
    CBattle::enemyFactoryOverride = nullptr;
}

CCharacter* BattleHarness::MakeCharacter(int number, int64_t maxHp, int64_t atk, int64_t def, int64_t spd) {
    return test_support::MakeFlatCharacter(*party, number, maxHp, atk, def, spd, 1);
}

// The character must have been made first, since its record is dereferenced here.
void BattleHarness::Learn(int number, int skillId, int level) {
    test_support::LearnSkill(*party->characters[number], skillId, level);
}

// Both formations are set so that they agree; Start copies the first one into the rematch slots.
void BattleHarness::Place(int number, int slot) {
    party->formation[slot] = number;
    party->entryFormation[slot] = number;
}

CTestEnemy* BattleHarness::AddEnemy(int slot, int id, int64_t hp, int64_t atk, int64_t def, int64_t spd) {
    auto* e = new CTestEnemy(battle.get(), slot, id, 1);
    e->stats[STAT_MAX_HP] = e->hp = hp;
    // One number serves the physical and the magic statistic, so both kinds of attack start from
    // equal values.
    e->stats[STAT_ATK] = e->stats[STAT_MAG] = atk;
    e->stats[STAT_DEF] = e->stats[STAT_MND] = def;
    e->stats[STAT_SPD] = spd;
    e->aiMemory[0] = TEST_SPELL_ATTACK;
    e->aiMemory[1] = PICK_FIRST;
    // A unit already in the slot is deleted before it is replaced, so a pointer returned earlier
    // for that slot is then dead. The battle holds the new unit; the caller must not delete it.
    if (battle->units[slot] != nullptr) DeleteUnit(battle->units[slot]);
    battle->units[slot] = e;
    battle->rematchSlots[slot] = id;
    return e;
}

void BattleHarness::Start(int kind) {
    battle->CreateFriends();
    // Only slots 0 to 11 are written, which leaves the enemy ids AddEnemy stored from slot 12 up.
    for (int i = 0; i < 12; i++) battle->rematchSlots[i] = party->formation[i];
    battle->kind = kind;
    system->sceneTimer = 0;
    system->scene = SCENE_BATTLE;
}

void BattleHarness::Frame(int key) {
    // Maps key numbers 1 to 8 to indexes in pressed: key 1 sets pressed[4], key 5 sets pressed[0].
    // Entry 0 is a filler, as the range check below never lets it be used.
    static const int entry[9] = {-1, 4, 5, 7, 6, 0, 1, 2, 3};
    for (int& p : system->pressed) p = 0;
    if (key >= 1 && key <= 8) system->pressed[entry[key]] = 1;
    system->UpdateTimers();
    // Once the battle has moved to another scene, further frames advance only the timers.
    if (system->scene == SCENE_BATTLE) battle->Update();
    // Cleared again so that a press lasts one frame and is not seen by code the test calls
    // afterwards.
    for (int& p : system->pressed) p = 0;
}
