// Defeat (the game-over screen, the return to town, the rematch and the
// continued event) and the escape.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "town/town.h"

namespace {

// Overwrites all five handles without releasing what they held, so the caller runs
// ReleaseGameOverImages first. The index is padded to two digits, giving GameOver00 to GameOver04.
void LoadGameOverImages(int* images) {
    char path[64];
    for (int i = 0; i < 5; i++) {
        std::snprintf(path, sizeof(path), "img1/Battle/GameOver%02d.png", i);
        images[i] = LoadImage(path, 0);
    }
}

// Releases the pictures and marks them unloaded, so that nothing draws or
// releases a stale handle.
void ReleaseGameOverImages(int* images) {
    for (int i = 0; i < 5; i++) {
        if (images[i] != -1 && images[i] != 0) DeleteImage(images[i]);
        images[i] = -1;
    }
}

}  // namespace

// Step 0 shows the screen, 1 returns to town, 2 asks for a choice, 3 starts the rematch and 10
// lets the event go on. Every change of step also zeroes the timer, because steps 1, 3 and 10 act
// on one exact count and would miss it if the timer kept its old value.
void CBattle::UpdateGameOver() {
    CSystem* sys = system;
    switch (gameOverStep) {
    case 0:
        if (SceneTimer() == 1) {
            ReleaseGameOverImages(gameOverImages);
            LoadGameOverImages(gameOverImages);
            sys->PlayBgm(290);
        }
        if (SceneTimer() >= 240 && sys->IsPressed(KEY_DECIDE)) {
            SceneTimer() = 0;
            // Kinds 1, 300, 301 and 310 offer the choice between rematch and town; a kind not
            // named here goes straight to the return to town.
            if (kind == BATTLE_KIND_LOSS_CONTINUES) gameOverStep = 10;
            else if (kind == 1 || kind == 300 || kind == 301 || kind == 310) gameOverStep = 2;
            else gameOverStep = 1;
        }
        break;
    case 1:
        if (SceneTimer() != 180) break;
        party->wipeOuts += 1;
        // The run count is capped at 25, so it acts as a percentage of the remnants: 40 remnants
        // after 30 runs pay 40 * 25 / 100 = 10 tokens.
        if (dungeon != nullptr && DungeonModeValue() >= 1 && EventFlag(4021) >= 2) {
            int r = dungeon->runCount < 25 ? dungeon->runCount : 25;
            if (dungeon->remnants >= 1 && r >= 1) party->exchangeTokens += dungeon->remnants * r / 100;
        }
        // The records are compared here because the run counters they come from are set to zero
        // further down in this step.
        if (dungeon != nullptr) {
            if (dungeon->runExp > party->bestTripExp) party->bestTripExp = dungeon->runExp;
            if (dungeon->runMoney > party->bestTripMoney) party->bestTripMoney = dungeon->runMoney;
            if (dungeon->runKills > party->bestTripDrops) party->bestTripDrops = dungeon->runKills;
            if (dungeon->runVictories > party->bestTripVictories) party->bestTripVictories = dungeon->runVictories;
            if (dungeon->runEscapes > party->bestTripEscapes) party->bestTripEscapes = dungeon->runEscapes;
        }
        Reset();
        if (dungeon != nullptr && DungeonModeValue() == DUNGEON_MODE_TREE) dungeon->SaveExploredMap(dungeon->Floor);
        SceneTimer() = 0;
        gameOverStep = 0;
        gameOverChoice = 0;
        if (dungeon != nullptr) {
            dungeon->runVictories = 0;
            dungeon->runEscapes = 0;
            dungeon->runKills = 0;
            dungeon->runMoney = 0;
            dungeon->runExp = 0;
            dungeon->state = DUNGEON_FLOOR_TITLE;
            dungeon->encounterCounter = 0;
            dungeon->idleFrames = 100;
        }
        if (town != nullptr) town->squareCursor = 0;
        sys->scene = SCENE_TOWN;
        // The event whose battle this was is broken off: none runs in the
        // town, and none may stay current for the battles that follow.
        if (sys->eventList != nullptr) sys->eventList->EndCurrentEvent();
        // The party goes back to the formation it entered with, which undoes swaps made since. Its
        // members are filled to their maximum HP, MP and TP; ids outside 1 to 99 and ids without a
        // character are skipped.
        for (int i = 0; i < 12; i++) {
            party->formation[i] = party->entryFormation[i];
            int n = party->formation[i];
            if (n > 0 && n < 100 && party->characters[n] != nullptr) {
                CCharacter* ch = party->characters[n];
                ch->hp = ch->statEffective[STAT_MAX_HP];
                ch->mp = ch->statEffective[STAT_MAX_MP];
                ch->tp = ch->statEffective[STAT_MAX_TP];
            }
        }
        ReleaseGameOverImages(gameOverImages);
        sys->PlayBgm(10);
        break;
    case 2:
        // Input is ignored for the first 60 frames, so the key press that left step 0 cannot also
        // confirm a choice. With two choices, up and down both just toggle.
        if (SceneTimer() < 60) break;
        if (sys->IsPressed(KEY_UP) || sys->IsPressed(KEY_DOWN)) {
            gameOverChoice = gameOverChoice == 0 ? 1 : 0;
            sys->PlaySe(sys->seSelect);
        } else if (sys->IsPressed(KEY_DECIDE)) {
            SceneTimer() = 0;
            gameOverStep = gameOverChoice == 0 ? 3 : 1;
            sys->PlaySe(sys->seDecide);
        }
        break;
    case 3: {
        if (SceneTimer() != 60) break;
        sys->PlayBgm(battleBgm);
        ReleaseGameOverImages(gameOverImages);
        // A defeat is counted here or in step 1, depending on the choice; the continued event of
        // step 10 adds nothing to wipeOuts.
        party->wipeOuts += 1;
        // The rematch of a 301 battle is fought as kind 300, which offers the same choice again if
        // it is lost.
        if (kind == 301) kind = 300;
        gameOverStep = 0;
        SceneTimer() = 0;
        state = BATTLE_INTRO;
        actorSlot = targetSlot = 0;
        partyDeaths = 0;
        enemiesDefeated = 0;
        expPool = moneyPool = 0;
        for (auto& q : actionQueue) q = {-1, -1, -1, -1};
        for (int& l : lootList) l = 0;
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            actionGauge[s] = GAUGE_START;
            targetFlags[s] = 0;
            justDied[s] = 0;
            pendingHp[s] = 0;
            for (int& c : stateChanges[s]) c = 0;
        }
        // The old units are deleted and their slots cleared before both sides are built again,
        // since the new units go into the same slots.
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (units[s] != nullptr) {
                DeleteUnit(units[s]);
                units[s] = nullptr;
            }
        }
        // rematchSlots covers both sides: entries 0 to 11 are the members put back into the
        // formation, entries from 12 on are enemy ids, with 0 for an empty slot.
        for (int i = 0; i < 12; i++) party->formation[i] = rematchSlots[i];
        CreateFriends();
        CEvent* event = sys->eventList != nullptr ? sys->eventList->currentEvent : nullptr;
        for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
            int id = rematchSlots[s];
            if (id == 0) continue;
            // Variant 1 is the default. Enemy 9411 takes variant 2 once the current event has
            // reached step 500, and the listed enemies take it while event flag 3031 is 1. Without
            // a current event 9411 stays at 1.
            int variant = 1;
            if (id == 9411) {
                variant = event != nullptr && event->step >= 500 ? 2 : 1;
            } else {
                static const int enhanced[] = {9440, 9451, 9460, 9461, 9465, 9466, 9467, 9470, 9475, 9490, 9491, 9492};
                for (int e : enhanced) {
                    if (id == e) variant = EventFlag(3031) == 1 ? 2 : 1;
                }
            }
            SpawnEnemy(s, id, variant);
        }
        break;
    }
    case 10:
        if (SceneTimer() != 60) break;
        // The party is written back by the same routine as after a victory, and before Reset ends
        // the battle.
        StorePartyAfterVictory();
        ReleaseGameOverImages(gameOverImages);
        Reset();
        sys->scene = SCENE_EVENT;
        SceneTimer() = 0;
        ResumeDungeon();
        break;
    default:
        break;
    }
}

// StorePartyAfterEscape reads the battle units, so it has to run before Reset.
void CBattle::UpdateEscaped() {
    StorePartyAfterEscape();
    Reset();
    party->escapes += 1;
    if (dungeon != nullptr) dungeon->runEscapes += 1;
    system->scene = SCENE_DUNGEON;
    SceneTimer() = 0;
    ResumeDungeon();
}

// Tests whether a unit exists, not its HP, so a fallen enemy that still holds its slot counts as
// an opponent.
bool CBattle::HasOpponent() const {
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        if (units[s] != nullptr) return true;
    }
    return false;
}

// A battle none of whose enemies could be built (an empty lottery, a floor
// without a table, an enemy id without a class) has nothing to fight: it
// ends as an escape before it begins, with nothing written back, paid or
// counted, and goes back where it came from.
void CBattle::EndWithoutOpponent() {
    // The kind is read before Reset, so the choice of scene does not depend on what Reset leaves
    // in it.
    const bool fromTheMap = kind == BATTLE_KIND_RANDOM || kind == BATTLE_KIND_FOE;
    Reset();
    system->scene = fromTheMap ? SCENE_DUNGEON : SCENE_EVENT;
    SceneTimer() = 0;
    ResumeDungeon();
}

// Does nothing when there is no dungeon, so callers need not check for one.
void CBattle::ResumeDungeon() {
    if (dungeon == nullptr) return;
    dungeon->state = DUNGEON_AFTER_BATTLE;
    dungeon->encounterCounter = 0;
    dungeon->walkPoseFrames = 0;
    dungeon->idleFrames = 100;
}

// Writes back MP and charges TP for the escape; HP is not written here. The factor is 2 instead of
// 3 when the party has skill 248, so a band of 2 costs 4 TP rather than 6.
void CBattle::StorePartyAfterEscape() {
    const int multiplier = party->GetBestSkillLevel(248) != 0 ? 2 : 3;
    for (int i = 0; i < 12; i++) {
        int n = party->formation[i];
        if (n <= 0 || n >= 100 || party->characters[n] == nullptr) continue;
        CCharacter* ch = party->characters[n];
        CUnit* u = nullptr;
        // The unit is searched by character id over all twelve party slots, so it is found even if
        // it does not stand in slot i.
        for (int s = 0; s < 12 && u == nullptr; s++) {
            if (units[s] != nullptr && units[s]->id == n) u = units[s];
        }
        if (u != nullptr) {
            ch->mp = u->mp + (party->IsEquipped(n, 265) ? 1 : 0);
            if (ch->mp > ch->statEffective[STAT_MAX_MP]) ch->mp = ch->statEffective[STAT_MAX_MP];
            // Members in formation places 4 to 11 keep their TP; their MP has already been stored
            // above.
            if (i >= 4) continue;
            ch->tp -= HpBand(u->hp, u->stats[STAT_MAX_HP]) * multiplier;
        } else {
            // A member without a battle unit pays a flat 10 TP, whatever the place in the
            // formation.
            ch->tp -= 10;
        }
        if (ch->tp < 0) ch->tp = 0;
    }
}
