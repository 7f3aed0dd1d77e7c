// The story played headless through the frame loop as the player meets
// it: the dungeon starts each event from its cell (a step on it, or
// examining it), battles are fought by the battle itself with a front row
// that outlasts every boss, and the stairs carry the party up.
#pragma once

#include <set>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/gimmicks/floor_links.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"

class FloorRunTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        PastTheFirstVisits();
        CParty& party = *game->party;
        // A front row of four that outlasts every boss and beats it in a few blows.
        for (int slot = 0; slot < 4; slot++) {
            const int n = slot + 1;
            party.joined[n] = 1;
            party.formation[slot] = n;
        }
        Strengthen();
    }
    static void Strengthen() {
        CParty& party = *game->party;
        for (int n = 1; n <= 4; n++) {
            CCharacter& c = *party.characters[n];
            c.statEffective[STAT_MAX_HP] = c.hp = 1000000000000LL;
            c.statEffective[STAT_ATK] = c.statEffective[STAT_MAG] = 3000000;
            c.statEffective[STAT_ACC] = 100000;
            c.statEffective[STAT_SPD] = 150;
            // Proof against the ailments, instant death too, of the bosses' spells.
            for (int j = 0; j <= STATE_DEATH; j++) c.statEffective[STAT_AILMENT_RESIST + j] = 1000;
        }
    }
    CDungeon& D() { return *game->dungeon; }
    CSystem& Sys() { return *game->system; }

    void OnFloor(int floor) {
        D().Floor = floor;
        D().SetupFloor(floor);
        game->eventList->SetupFloorEvents(floor);
        D().state = DUNGEON_IDLE;
        Sys().scene = SCENE_DUNGEON;
    }

    // Frames of the loop, decide on every other frame, until the game is
    // back in the dungeon (or the town) with no event running; with
    // battleFirst, not before a battle has been fought.
    void PlayOn(int limit = 60000, bool battleFirst = false) {
        CBattle& b = *game->battle;
        bool inBattle = false;
        bool fought = false;
        for (int frame = 0; frame < limit; ++frame) {
            const bool battle = Sys().scene == SCENE_BATTLE;
            if (battle && !inBattle) {
                for (int slot = 12; slot < 17; ++slot) {
                    const int id = b.rematchSlots[slot];
                    if (id == 0) continue;
                    metBosses.push_back(id);
                    if (b.units[slot] == nullptr) withoutClass.insert(id);
                }
                Strengthen();
            }
            inBattle = battle;
            fought |= battle;
            if (battle && (battleKinds.empty() || battleKinds.back() != b.kind)) battleKinds.push_back(b.kind);
            if (!battle && (fought || !battleFirst) && game->eventList->currentEvent == nullptr &&
                (Sys().scene == SCENE_DUNGEON || Sys().scene == SCENE_TOWN))
                return;
            // The guest battle goes on after a defeat; every other defeat is a fault.
            if (battle && b.state == BATTLE_GAME_OVER && b.kind != BATTLE_KIND_LOSS_CONTINUES) {
                ADD_FAILURE() << "the party lost to " << b.rematchSlots[13];
                return;
            }
            InjectPadBits(frame % 2 == 0 ? PAD_BUTTON1 : 0);
            RunFrame(*game);
        }
        ADD_FAILURE() << "the game did not come back to the dungeon";
    }

    CEvent* Placed(int number, int extra = -1) {
        for (CEvent* e : game->eventList->placedEvents) {
            if (e != nullptr && e->number == number && (extra < 0 || e->extra == extra)) return e;
        }
        return nullptr;
    }

    // The party meets a placed event on its cell: a step onto it, or
    // examining it from the cell below.
    void Meet(int number, int extra = -1) {
        SCOPED_TRACE(number);
        CEvent* placed = Placed(number, extra);
        ASSERT_NE(placed, nullptr) << "not placed on floor " << D().Floor;
        ASSERT_EQ(Flag(number), 1);
        Strengthen();  // the battle builds its units from the records
        D().state = DUNGEON_IDLE;
        Sys().scene = SCENE_DUNGEON;
        if (placed->triggerKind == TRIGGER_EXAMINE) {
            D().PosX = placed->cellX;
            D().PosY = placed->cellY + 1;
            D().facing = FACING_UP;
            D().Examine();
        } else {
            D().PosX = placed->cellX;
            D().PosY = placed->cellY;
            D().CheckCell();
        }
        ASSERT_EQ(Sys().scene, SCENE_EVENT);
        ASSERT_NE(game->eventList->currentEvent, nullptr);
        ASSERT_EQ(game->eventList->currentEvent->number, number);
        PlayOn();
        played.push_back(number);
    }

    // Up the stairs that lead to the next floor; the floor title ends and an
    // arrival scene on the landing cell starts.
    void Upstairs() {
        const int floor = D().Floor;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, game->eventList->flags, &count);
        for (int i = 0; i < count; ++i) {
            if (rows[i].number != 1) continue;
            const FloorLink* link = FindFloorLink(FloorLinkKind::STAIRS_UP, rows[i].extra);
            if (link == nullptr || link->floor != floor + 1) continue;
            D().PosX = rows[i].x;
            D().PosY = rows[i].y;
            D().state = DUNGEON_IDLE;
            Sys().scene = SCENE_DUNGEON;
            D().CheckCell();
            ASSERT_EQ(Sys().scene, SCENE_EVENT);
            PlayOn();
            ASSERT_EQ(D().Floor, floor + 1);
            for (int f = 0; f < 600 && Sys().scene == SCENE_DUNGEON && D().state != DUNGEON_IDLE; ++f) {
                InjectPadBits(0);
                RunFrame(*game);
            }
            if (Sys().scene == SCENE_EVENT) {
                played.push_back(game->eventList->currentEvent->number);
                PlayOn();
            }
            return;
        }
        FAIL() << "no stairs up on floor " << floor;
    }

    std::vector<int> played;
    std::vector<int> metBosses;
    std::set<int> withoutClass;
    std::vector<int> battleKinds;  // each battle kind as the battles go through it
};
