// TEST FIXTURE, not game content: a test enemy set and test actions for
// driving whole battles headless in the presentation tests, and a small
// harness that owns the scene objects a battle talks to.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"
#include "tests/support/picture_scope.h"

namespace fixture {

// Ids of the test enemy set (all inside the floor-enemy block).
constexpr int FIXTURE_WEAK_ENEMY = 101;    // 1 HP, slow: dies to one attack
constexpr int FIXTURE_STRONG_ENEMY = 102;  // huge HP and ATK, fast: wins
// The frame numbers every test action was animated with, in call order.
inline std::vector<int>& AnimatedFrames() {
    static std::vector<int> frames;
    return frames;
}

// A test action: hits on frame 10, ends on frame 20, and records each frame
// it is animated with.
class CFixtureSpell : public CSpell {
public:
    CFixtureSpell(int id, int level, CBattle* b) : CSpell() {
        battle = b;
        system = b->system;
        this->id = id;
        this->level = level;
        std::strcpy(name, "fixture action");
        powerPercent = 100;
        spreadMin = spreadMax = 100;
        hitFrame = 10;
        animLength = 20;
        targetKind = TARGET_ONE_OPPONENT;
        damageCoefficients[0] = 100;
        elementFlags[ELEMENT_PHYSICAL] = 1;
        elementFlags[ELEMENT_FIRE] = 1;
        if (id == 10060 || id == 10070) {
            targetKind = TARGET_SELF;
            damageCoefficients[0] = 0;
        }
    }
    int Animate(int frame) override {
        AnimatedFrames().push_back(frame);
        if (frame >= animLength) return ANIM_DONE;
        return frame >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
    }
    void OnHit() override {}
};

inline CSpell* MakeFixtureSpell(int id, int level, CBattle* battle) {
    return new CFixtureSpell(id, level, battle);
}

// The test enemies: they attack the first front member.
class CFixtureEnemy : public CUnit {
public:
    CFixtureEnemy(CBattle* b, int slot, int id, int variant) : CUnit() {
        battle = b;
        system = b->system;
        side = 1;
        this->id = id;
        this->slot = slot;
        level = 7;
        std::strcpy(name, id == FIXTURE_WEAK_ENEMY ? "weak fixture" : "strong fixture");
        reserveHpRegen = reserveMpRegen = 0;
        for (auto& s : stats) s = 0;
        for (int k = 0; k < ELEMENT_COUNT; k++) stats[STAT_AFFINITY + k] = 100;
        stats[STAT_ACC] = 1000;
        const bool strong = id == FIXTURE_STRONG_ENEMY;
        stats[STAT_MAX_HP] = hp = strong ? 1000000 : 1;
        stats[STAT_ATK] = stats[STAT_MAG] = strong ? 100000 : 1;
        stats[STAT_SPD] = strong ? 5000 : 1;
        shadowScale = 100;
        picture = variant == 0 ? 0 : LoadImage("img1/Battle/EnemyShadow.png", 0);
        exp = 10;
        money = 20;
    }
    void ChooseAction() override { battle->QueueAction(10000, slot, PickTarget(PICK_FIRST), 1); }
};

inline CUnit* MakeFixtureEnemy(CBattle* battle, int slot, int id, int variant) {
    if (id != FIXTURE_WEAK_ENEMY && id != FIXTURE_STRONG_ENEMY) return nullptr;
    return new CFixtureEnemy(battle, slot, id, variant);
}

// The scene objects of a battle, wired as the program entry wires them.
struct Scene {
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
    std::unique_ptr<CParty> party = std::make_unique<CParty>();
    std::unique_ptr<CDungeon> dungeon = std::make_unique<CDungeon>();
    std::unique_ptr<CTown> town = std::make_unique<CTown>();
    std::unique_ptr<CEventList> events = std::make_unique<CEventList>();
    std::unique_ptr<CBattle> battle = std::make_unique<CBattle>();

    Scene() {
        system->party = party.get();
        system->dungeon = dungeon.get();
        system->town = town.get();
        system->battle = battle.get();
        system->eventList = events.get();
        battle->system = system.get();
        battle->party = party.get();
        battle->town = town.get();
        battle->dungeon = dungeon.get();
        party->system = system.get();
        system->scene = SCENE_DUNGEON;
        for (int i = 0; i < 12; i++) party->formation[i] = party->entryFormation[i] = 0;
        CBattle::spellFactoryOverride = MakeFixtureSpell;
        CBattle::enemyFactoryOverride = MakeFixtureEnemy;
        AnimatedFrames().clear();
        SeedRandom(4242);
    }
    ~Scene() {
        battle->Reset();
        CBattle::spellFactoryOverride = nullptr;
        CBattle::enemyFactoryOverride = nullptr;
    }

    // A member with flat statistics in formation slot `slot`.
    CCharacter* Member(int number, int slot, int64_t maxHp, int64_t atk, int64_t spd) {
        CCharacter* c = party->characters[number];
        party->joined[number] = 1;
        c->level = 12;
        for (int i = 0; i < STAT_COUNT; i++) c->statEffective[i] = 0;
        c->statEffective[STAT_MAX_HP] = c->hp = maxHp;
        c->statEffective[STAT_MAX_MP] = c->statEffective[STAT_MAX_TP] = 100;
        c->mp = c->tp = 50;
        c->statEffective[STAT_ATK] = c->statEffective[STAT_MAG] = atk;
        c->statEffective[STAT_SPD] = spd;
        c->statEffective[STAT_ACC] = 1000;
        for (int k = 0; k < ELEMENT_COUNT; k++) c->statEffective[STAT_AFFINITY + k] = 100;
        c->reserveHpRegen = 10;
        c->reserveMpRegen = 1;
        for (auto& s : c->skills) s = {0, 0};
        for (auto& e : c->equipment) e = 0;
        party->formation[slot] = party->entryFormation[slot] = number;
        return c;
    }

    void Learn(int number, int skillId, int level) {
        for (auto& s : party->characters[number]->skills) {
            if (s.id == 0 || s.id == skillId) {
                s = {skillId, level};
                return;
            }
        }
    }

    // The dungeon's part of starting a battle.
    void Start(int kind, int enemyId) {
        battle->CreateFriends();
        battle->SpawnEnemy(13, enemyId, 1);
        for (int i = 0; i < 12; i++) battle->rematchSlots[i] = party->formation[i];
        battle->rematchSlots[13] = enemyId;
        battle->kind = kind;
        battle->state = BATTLE_INTRO;
        system->sceneTimer = 0;
        system->scene = SCENE_BATTLE;
    }

    // Frames until a member's command menu has stood 10 frames (at most
    // 2000): the state is then BATTLE_COMMAND.
    void RunToCommandMenu() {
        for (int guard = 0; guard < 2000; ++guard) {
            Frame();
            if (battle->state == BATTLE_COMMAND && battle->menuState == CommandMenuState::MENU_MAIN &&
                system->sceneTimer >= 10)
                return;
        }
    }

    // One frame as the frame loop runs it, with at most one key held.
    void Frame(int key = 0) {
        static const int entry[9] = {-1, 4, 5, 7, 6, 0, 1, 2, 3};
        for (int& p : system->pressed) p = 0;
        if (key >= 1 && key <= 8) system->pressed[entry[key]] = 1;
        ClearScreen();
        system->UpdateTimers();
        if (system->scene == SCENE_BATTLE) battle->Update();
        for (int& p : system->pressed) p = 0;
    }
};

}  // namespace fixture
