// The boss fights as the game starts them: the first floor's story battles
// from their events, and a fight with each roaming map enemy from the
// dungeon's contact with it, all played frame by frame through the frame loop
// until the game has moved on.
#include <gtest/gtest.h>

#include <vector>

#include "app/entry.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace {

struct Played {
    std::vector<std::vector<int>> battles;  // enemy ids of slots 12-16 as each battle began
    std::vector<int> kinds;                 // the battle kind of each
    int frames = 0;
    int endScene = -1;
};

class BossRoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (game != nullptr) return;
        game = new GameObjects();
        game->effect = MakeEffectImages();
        BuildGameObjects(*game);
    }

    void SetUp() override {
        ClearInjectedKeys();
        InjectPadBits(0);
        game->system->UpdateInput();
        SeedRandom(31);
        CSystem& sys = *game->system;
        sys.LoadGame(0);
        CParty& party = *game->party;
        // A front row of four that outlasts every boss and beats it in a few blows.
        for (int slot = 0; slot < 4; slot++) {
            const int n = slot + 1;
            party.joined[n] = 1;
            party.formation[slot] = n;
            CCharacter& c = *party.characters[n];
            c.statEffective[STAT_MAX_HP] = c.hp = 1000000000000LL;
            c.statEffective[STAT_ATK] = c.statEffective[STAT_MAG] = 3000000;
            c.statEffective[STAT_ACC] = 100000;
            c.statEffective[STAT_SPD] = 150;
        }
    }

    void TearDown() override {
        ClearInjectedKeys();
        delete game->eventList->currentEvent;
        game->eventList->currentEvent = nullptr;
        game->battle->Reset();
    }

    // Frames of the loop until a battle has been fought and the game has left
    // it: with no event running when `eventsToo`, else at once. Decides on
    // every other frame; on the game-over screen it chooses the town.
    Played PlayPastABattle(bool eventsToo, int limit = 12000) {
        CSystem& sys = *game->system;
        CBattle& b = *game->battle;
        Played run;
        bool inBattle = false;
        for (; run.frames < limit; run.frames++) {
            if (sys.scene == SCENE_BATTLE && !inBattle) {
                std::vector<int> ids;
                for (int s = 12; s < BATTLE_SLOT_COUNT; s++) ids.push_back(b.units[s] != nullptr ? b.units[s]->id : 0);
                run.battles.push_back(ids);
                run.kinds.push_back(b.kind);
            }
            inBattle = sys.scene == SCENE_BATTLE;
            if (!run.battles.empty() && !inBattle && (!eventsToo || game->eventList->currentEvent == nullptr)) break;
            int pad = run.frames % 2 == 0 ? PAD_BUTTON1 : 0;
            if (inBattle && b.state == BATTLE_GAME_OVER && b.gameOverStep == 2 && b.gameOverChoice == 0) {
                pad = run.frames % 2 == 0 ? PAD_DOWN : 0;
            }
            InjectPadBits(pad);
            RunFrame(*game);
        }
        run.endScene = sys.scene;
        return run;
    }

    static GameObjects* game;
};

GameObjects* BossRoadTest::game = nullptr;

// Events 111, 120 and 134 reach their battles with their bosses alone in
// slot 13, the battles end, and the events return to the dungeon.
TEST_F(BossRoadTest, TheFirstFloorsStoryBattlesAreFoughtToTheirEnd) {
    struct Case {
        int event;
        int x, y, extra;
        int boss;
    };
    const Case cases[] = {{111, 65, 53, 5, 9002}, {120, 58, 31, 3, 9001}, {134, 58, 31, 100, 9301}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event);
        SetUp();
        CSystem& sys = *game->system;
        game->dungeon->Floor = 1;
        game->eventList->SetupFloorEvents(1);
        game->eventList->flags[c.event] = 1;
        ASSERT_TRUE(game->eventList->StartEvent(c.event, c.x, c.y, c.extra));
        sys.scene = SCENE_EVENT;
        sys.placedEventIndex = c.event;
        const Played run = PlayPastABattle(true);
        ASSERT_EQ(run.battles.size(), 1u) << "frames " << run.frames;
        EXPECT_EQ(run.battles[0], (std::vector<int>{0, c.boss, 0, 0, 0}));
        EXPECT_EQ(run.kinds[0], BATTLE_KIND_BOSS);
        EXPECT_EQ(run.endScene, SCENE_DUNGEON) << "frames " << run.frames;
        EXPECT_EQ(game->eventList->flags[c.event], 2);
        EXPECT_GE(game->party->enemyDefeats[c.boss], 1);
    }
}

// Every roaming enemy of the placement table: the party meets its figure,
// fights the enemy alone in slot 13, wins, and the figure is gone for good.
TEST_F(BossRoadTest, EachRoamingEnemyIsFoughtWhenThePartyMeetsIt) {
    for (int floor = 1; floor <= 30; floor++) {
        int count = 0;
        const FoePlacement* list = FloorFoeList(floor, &count);
        for (int i = 0; i < count; i++) {
            const FoePlacement& p = list[i];
            SCOPED_TRACE(testing::Message() << "floor " << floor << " kind " << p.kind);
            SetUp();
            CDungeon& d = *game->dungeon;
            CSystem& sys = *game->system;
            game->party->achievementState[31] = 2;  // the floor-6 figure appears only then
            game->eventList->flags[619] = 0;
            d.Floor = floor;
            d.SetupFloor(floor);
            CFoe* foe = nullptr;
            for (CFoe* f : d.foes) {
                if (f != nullptr && f->kind == p.kind) foe = f;
            }
            ASSERT_NE(foe, nullptr);
            // The party stands on the figure's cell (the other figure of the
            // floor stands elsewhere), as the contact after a step leaves it.
            d.PosX = foe->x;
            d.PosY = foe->y;
            sys.scene = SCENE_DUNGEON;
            sys.sceneTimer = 0;
            d.state = DUNGEON_FOE_BATTLE;
            const Played run = PlayPastABattle(false);
            ASSERT_EQ(run.battles.size(), 1u) << "frames " << run.frames;
            EXPECT_EQ(run.battles[0], (std::vector<int>{0, p.enemyId, 0, 0, 0}));
            EXPECT_EQ(run.kinds[0], BATTLE_KIND_FOE);
            EXPECT_EQ(d.foeDefeated[p.kind], 13);
            // Beating the floor-6 figure starts its follow-up event (once that
            // event exists); every other victory resumes the dungeon.
            const CEvent* next = game->eventList->currentEvent;
            if (p.kind == 61 && next != nullptr) {
                EXPECT_EQ(run.endScene, SCENE_EVENT);
                EXPECT_EQ(next->number, 619);
            } else {
                EXPECT_EQ(run.endScene, SCENE_DUNGEON);
            }
            EXPECT_GE(game->party->enemyDefeats[p.enemyId], 1);
            for (CFoe* f : d.foes) {
                if (f != nullptr) {
                    EXPECT_NE(f->kind, p.kind);
                }
            }
        }
    }
}

}  // namespace
