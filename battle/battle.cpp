/*
 * Sets a battle up, tears it down and runs its frames. The constructor loads the pictures that
 * live as long as the object, while ClearRound, shared with Reset, restores the values that belong
 * to a single battle. Update works on picture decoding first, then runs the logic of the current
 * state, then draws. CreateFriends fills slots 0 to 11 from the party's formation and SpawnEnemy
 * fills 12 to 16; both delete the unit they replace, because the slots own their units. The
 * current spell is owned in the same way.
 */
#include "battle/battle.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <cstring>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy_factory.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

CSpell* (*CBattle::spellFactoryOverride)(int, int, CBattle*) = nullptr;
CUnit* (*CBattle::enemyFactoryOverride)(CBattle*, int, int, int) = nullptr;

CBattle::CBattle() {
    for (CUnit*& u : units) u = nullptr;
    currentSpell = nullptr;
    ClearRound();
    // These four fields are not part of ClearRound, so Reset leaves them as the last battle left
    // them.
    corridorStepGain = 0;
    gameOverChoice = 0;
    framesSinceHit = 0;
    repeatsBeforeHit = 0;
    // The game-over pictures are loaded on entry to the game-over state; -1
    // until then, so nothing draws a handle that was never loaded.
    for (int& h : gameOverImages) h = -1;

    char path[64];
    for (int i = 0; i < 6; i++) {
        std::snprintf(path, sizeof(path), "img1/Battle/BaseCircle%d.png", i);
        baseCircleImages[i] = LoadImage(path, 0);
    }
    baseLineImage = LoadImage("img1/Battle/BaseLine.png", 0);
    actBarImage = LoadImage("img1/Battle/ActBar.png", 0);
    hpBarImage = LoadImage("img1/Battle/HPBar.png", 0);
    lvImage = LoadImage("img1/Battle/Lv.png", 0);
    charaActBaseImage = LoadImage("img1/Battle/CharaActBase.png", 0);
    enemyActBaseImage = LoadImage("img1/Battle/EnemyActBase.png", 0);
    enemyActBaseWideImage = LoadImage("img4/Battle/EnemyActBaseW.png", 0);
    for (int i = 0; i < 4; i++) {
        std::snprintf(path, sizeof(path), "img1/Battle/Select%d.png", i);
        selectImages[i] = LoadImage(path, 0);
    }
    LoadSplitImage("img1/Battle/SelectIcon.png", 5, 1, 5, 102, 41, selectIconImages, 0);
    for (int i = 0; i < 14; i++) {
        std::snprintf(path, sizeof(path), "img1/Battle/Result%02d.png", i);
        resultImages[i] = LoadImage(path, 0);
    }
    LoadSplitImage("img1/Battle/ElemIcon.png", 8, 8, 1, 30, 30, elemIconImages, 0);
    LoadSplitImage("img1/Battle/BuffIcon.png", 21, 21, 1, 22, 22, buffIconImages, 0);
    for (int i = 0; i < 3; i++) {
        std::snprintf(path, sizeof(path), "img1/Battle/Other%02d.png", i);
        otherImages[i] = LoadImage(path, 0);
    }
    enemyShadowImage = LoadImage("img1/Battle/EnemyShadow.png", 0);
    buffMsgImage = LoadImage("img1/Battle/BuffMsg.png", 0);
    // k runs on across both strikes: the physical pictures take entries 0 to 2, the magic ones 3
    // to 5.
    int k = 0;
    for (const StrikeAssets* strike : {&STRIKE_PHYSICAL, &STRIKE_MAGIC}) {
        for (const char* picture : {strike->picture0, strike->picture1, strike->picture2})
            strikeImages[k++] = LoadImage(picture, 0);
    }
    strikeSound = -2;
    std::fill(std::begin(decodedAhead), std::end(decodedAhead), -4);
}

// What a new battle starts from, in the constructor and in Reset alike.
void CBattle::ClearRound() {
    state = BATTLE_INTRO;
    kind = BATTLE_KIND_RANDOM;
    // A spellId of -1 is what marks an entry as free, so zeroing the queue would not empty it.
    for (auto& q : actionQueue) q = {-1, -1, -1, -1};
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        actionGauge[s] = GAUGE_START;
        targetFlags[s] = 0;
        pendingHp[s] = 0;
        hitClass[s] = 0;
        justDied[s] = 0;
        std::memset(stateChanges[s], 0, sizeof(stateChanges[s]));
    }
    targetSlot = 0;
    actorSlot = 0;
    turnSlot = -1;
    expPool = 0;
    moneyPool = 0;
    partyDeaths = 0;
    enemiesDefeated = 0;
    std::memset(lootList, 0, sizeof(lootList));
    dropBonusPercent = moneyBonusPercent = expBonusPercent = 0;
    std::memset(encounterLottery, 0, sizeof(encounterLottery));
    std::memset(rematchSlots, 0, sizeof(rematchSlots));
    battleBgm = 0;
    menuState = CommandMenuState::MENU_MAIN;
    commandCursor = targetCursor = listCursor = spellListLast = 0;
    std::memset(spellCosts, 0, sizeof(spellCosts));
    std::memset(spellList, 0, sizeof(spellList));
    hitPhase = animResult = gameOverStep = victoryStep = 0;
}

// Slots are nulled as their units are deleted, so a second Reset finds no unit to delete again.
// ClearRound touches neither the units nor the spell, which is why both are handled here.
void CBattle::Reset() {
    for (CUnit*& u : units) {
        if (u != nullptr) {
            DeleteUnit(u);
            u = nullptr;
        }
    }
    ClearRound();
    DeleteCurrentSpell();
}

// Returns a reference, so SceneTimer() = 0 writes the system's own counter. system must be set
// before the first call.
int& CBattle::SceneTimer() { return system->sceneTimer; }

void CBattle::DecodePictureAhead() {
    // Stops at the first handle whose decode call returns nonzero, which ends the work for this
    // frame; the next frame starts again from the front.
    auto one = [](const int32_t* handles, int count) {
        for (int i = 0; i < count; i++)
            if (DecodeImageNow(handles[i]) != 0) return true;
        return false;
    };
    const int32_t singles[] = {enemyActBaseWideImage, enemyShadowImage, buffMsgImage,
                               system != nullptr ? system->choiceBarL[8] : -1};
    // Keeps the list at its full length without a party. Once a party is set, its handles differ
    // from these and the recorded list no longer matches.
    const int32_t noParty[4] = {-3, -3, -3, -3};
    int32_t asked[DECODED_AHEAD];
    int32_t* at = asked;
    // The groups add up to 4 + 3 + 4 + 4 + 14 + 6 = 35, which is DECODED_AHEAD. A group added here
    // needs that constant raised and its own call below, or the copy runs past the end of asked.
    for (const auto& [handles, count] : {std::pair<const int32_t*, int>{selectImages, 4}, {otherImages, 3},
                                         {singles, 4}, {party != nullptr ? party->charaBaseImages : noParty, 4},
                                         {resultImages, 14}, {strikeImages, 6}})
        at = std::copy(handles, handles + count, at);
    // The cheap way out once everything is done. A changed handle, such as another party's
    // picture, makes the lists differ and starts the passes again.
    if (strikeSound != -2 && std::equal(asked, asked + DECODED_AHEAD, decodedAhead)) return;
    if (one(selectImages, 4) || one(otherImages, 3) || one(singles, 4)) return;
    if (party != nullptr && one(party->charaBaseImages, 4)) return;
    if (one(resultImages, 14) || one(strikeImages, 6)) return;
    // Both strikes make the same sound.
    if (strikeSound == -2) strikeSound = LoadSound(STRIKE_PHYSICAL.sound, 1);
    // Recorded only after a pass that found nothing left to decode. Recording it earlier would
    // make the next frame return above with pictures still waiting.
    std::copy(asked, asked + DECODED_AHEAD, decodedAhead);
}

void CBattle::Update() {
    DecodePictureAhead();
    switch (state) {
    case BATTLE_INTRO: UpdateIntro(); break;
    case BATTLE_TURN_FLOW: UpdateTurnFlow(); break;
    case BATTLE_COMMAND: UpdateCommand(); break;
    case BATTLE_ACTION_PLAY: UpdateActionPlay(); break;
    case BATTLE_AFTER_ACTION: UpdateAfterAction(); break;
    case BATTLE_VICTORY: UpdateVictory(); break;
    case BATTLE_GAME_OVER: UpdateGameOver(); break;
    case BATTLE_ESCAPED: UpdateEscaped(); break;
    default: break;
    }
    // Drawn after the logic, and chosen from state afresh, so a state entered in this frame is
    // also the one drawn.
    DrawState();

    // Developer keys: the floor tint, for as long as a key is held.
    if (dungeon != nullptr) {
        static const int raiseKeys[3] = {SCAN_1, SCAN_2, SCAN_3};
        static const int lowerKeys[3] = {SCAN_Q, SCAN_W, SCAN_E};
        // Raising runs before lowering and each clamps by itself. With both keys of a channel
        // held, 128 goes to 131 and back to 128, but 254 is cut to 255 and ends at 252.
        for (int c = 0; c < 3; c++) {
            if (IsKeyDown(raiseKeys[c])) {
                dungeon->tint[c] += 3;
                if (dungeon->tint[c] >= 255) dungeon->tint[c] = 255;
            }
        }
        for (int c = 0; c < 3; c++) {
            if (IsKeyDown(lowerKeys[c])) {
                dungeon->tint[c] -= 3;
                if (dungeon->tint[c] < 0) dungeon->tint[c] = 0;
            }
        }
    }
}

void CBattle::DeleteCurrentSpell() {
    DeleteSpell(currentSpell);
    currentSpell = nullptr;
}

void CBattle::CreateSpell(int id, int level, CBattle* battle) {
    // The old spell goes first, so pointers to it are dead after this call.
    DeleteCurrentSpell();
    // The factory asks a test's override first, then the spell sets.
    currentSpell = ::CreateSpell(id, level, battle);
}

void CBattle::CreateFriends() {
    for (int i = 0; i < 12; i++) {
        if (units[i] != nullptr) {
            DeleteUnit(units[i]);
            units[i] = nullptr;
        }
        // Formation entries are character numbers from 1 to 99, with 0 for an empty place. party
        // must be set before this runs.
        int n = party->formation[i];
        if (n != 0 && n > 0 && n < 100 && party->characters[n] != nullptr) {
            units[i] = new CFriend(party->characters[n], this, i);
        }
    }
}

void CBattle::SpawnEnemy(int slot, int enemyId, int variant) {
    if (slot < 12 || slot >= BATTLE_SLOT_COUNT) return;
    if (units[slot] != nullptr) {
        DeleteUnit(units[slot]);
        units[slot] = nullptr;
    }
    CUnit* unit = nullptr;
    if (enemyFactoryOverride != nullptr) unit = enemyFactoryOverride(this, slot, enemyId, variant);
    if (unit == nullptr) unit = CreateEnemy(this, slot, enemyId, variant);
    if (unit != nullptr) {
        // Runs after the factory, so state values set while the enemy was being built are wiped as
        // well. If neither factory gives a unit, the slot stays empty.
        std::memset(unit->stateValues, 0, sizeof(unit->stateValues));
        units[slot] = unit;
    }
}
