// The hole leads one floor deeper in the tree and the basement, from a maze
// floor of the endless corridor to its base and from a base to the next
// maze; the battle of a tenth depth fights its guardian or shadow and pays
// its drop.
#include "events/gimmicks/corridor.h"

#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/gimmicks/floor_prompt.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "tables/equip_list.h"

namespace {

const char* const kHoleLine1 = "底の見えない大きな穴が開いている……。";
const char* const kHoleLine2 = "飛び込んでみますか？";
constexpr int kBonusItem = 862;

// Counts the placed events numbered 93 to 97, skipping null entries. Without an event list the
// result is 0, which CEvent15 reads as everything collected.
int SealedTreasuresLeft(const CEvent& e) {
    if (e.eventList == nullptr) return 0;
    int left = 0;
    for (const CEvent* placed : e.eventList->placedEvents) {
        left += placed != nullptr && placed->number >= 93 && placed->number <= 97;
    }
    return left;
}

// Into the base of the same depth.
void DropToBase(CEvent& e) {
    // Floor stays the same here, because a maze and its base share one depth. The arrival cell
    // (60, 67) is fixed, and the Reveal at the end must name the same cell as PosX and PosY.
    CDungeon* d = e.dungeon;
    if (d == nullptr) return;
    for (FloorBuff& buff : d->floorBuffs) {
        // Each drop into a base uses up one floor of every running buff: 3 becomes 2 and keeps its
        // value, 1 becomes 0 and clears it. Entries already below 1 are skipped, so the counter
        // cannot go negative.
        if (buff.floorsLeft < 1) continue;
        buff.floorsLeft -= 1;
        if (buff.floorsLeft == 0) buff.value = 0;
    }
    d->mode = DUNGEON_MODE_CORRIDOR_BASE;
    d->PosX = 60;
    d->PosY = 67;
    d->LoadCorridorBase(d->Floor);
    d->EnemyLv = d->CorridorEnemyLevel(d->Floor, 0);
    d->encounterCounter = 0;
    d->encounterRate = 0;
    d->state = DUNGEON_FLOOR_TITLE;
    if (e.system != nullptr) e.system->sceneTimer = 0;
    d->Reveal(60, 67);
}

// From a base into the maze of the next depth.
void DropToNextDepth(CEvent& e) {
    // The counterpart of DropToBase: it raises the depth, leaves the floor buffs alone and passes
    // runCount to the enemy level where the base passes 0.
    CDungeon* d = e.dungeon;
    if (d == nullptr) return;
    d->mode = DUNGEON_MODE_CORRIDOR;
    if (CParty* party = e.eventList ? e.eventList->party : nullptr) {
        // The record is taken before Floor is raised, so it holds the depth being left: going from
        // base 10 to maze 11 records 10. The maximum keeps a deeper earlier record.
        party->deepestCorridorLayer = std::max(party->deepestCorridorLayer, d->Floor);
    }
    d->Floor += 1;
    d->LoadCorridorImages(d->Floor);
    d->GenerateCorridorFloor(d->Floor);
    d->EnemyLv = d->CorridorEnemyLevel(d->Floor, d->runCount);
    d->encounterCounter = 0;
    d->state = DUNGEON_FLOOR_TITLE;
    if (e.system != nullptr) e.system->sceneTimer = 0;
    // PosX and PosY are not set in this function, so the cell to reveal is read only after the
    // floor has been generated.
    d->Reveal(d->PosX, d->PosY);
}

}  // namespace

CEvent15::CEvent15(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Step 1 asks, and yes branches on the dungeon mode: 10 follows a floor link, 100 leaves a maze
// (through the bonus at 110 or straight to 120), 200 leaves a base. No and cancel end the script
// with nothing changed.
EventResult CEvent15::Run() {
    if (IsFirstFrame(*this)) LoadFloorPrompt(*this);
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    // Without a dungeon the mode counts as the tree, so the script takes the link branch.
    const int mode = dungeon ? dungeon->mode : DUNGEON_MODE_TREE;
    switch (step) {
        case 0: GoToStep(*this, 1); break;
        case 1:
            switch (FloorPromptStep(*this, kHoleLine1, kHoleLine2, ChoiceShade::FULL)) {
                case ChoiceOutcome::LEFT:
                    GoToStep(*this, mode == DUNGEON_MODE_CORRIDOR ? 100 : mode == DUNGEON_MODE_CORRIDOR_BASE ? 200 : 10);
                    break;
                case ChoiceOutcome::RIGHT:
                case ChoiceOutcome::CANCELLED: return EventResult::EVENT_DONE;
                case ChoiceOutcome::NONE: break;
            }
            break;
        case 10:
            DrawFloorPromptAtRest(*this, kHoleLine1, kHoleLine2, ChoiceShade::FULL);
            return FloorChangeStep(*this, LinkDestination(*this, FindFloorLink(FloorLinkKind::HOLE, extra)), false);
        // The bonus needs every event from 93 to 97 gone from the floor; a single one left skips
        // the notice and the item.
        case 100: GoToStep(*this, SealedTreasuresLeft(*this) == 0 ? 110 : 120); break;
        case 110: {
            DrawFloorPromptAtRest(*this, kHoleLine1, kHoleLine2, ChoiceShade::FULL);
            char line[200];
            FormatItemNotice(*this, kBonusItem, 1, line, sizeof line);
            DrawQuestionBanner(*this, "階層内の宝箱全回収ボーナス！", line);
            if (stepFrame >= 10 && system != nullptr && system->IsPressed(KEY_DECIDE)) {
                // The step changes in the same frame as the gift, so holding decide cannot hand
                // the bonus out twice.
                GiveItem(*this, kBonusItem, 1, false);
                system->PlaySe(system->seDecide);
                GoToStep(*this, 120);
            }
            break;
        }
        case 120:
        case 200:
            DrawFloorPromptAtRest(*this, kHoleLine1, kHoleLine2, ChoiceShade::FULL);
            // The black box grows by 5 a frame and passes 255 at frame 51, so the floor is
            // exchanged at frame 60 behind a black screen.
            DrawBlackBox(5 * stepFrame);
            if (stepFrame < 60) break;
            if (step == 120) {
                DropToBase(*this);
            } else {
                DropToNextDepth(*this);
            }
            return EventResult::EVENT_DONE;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

int CorridorBattleDrop(int enemyId) {
    static const int kGuardianDrops[][2] = {{4110, 427}, {4120, 431}, {4130, 433}, {4140, 435},
                                            {4150, 434}, {4160, 436}, {4170, 437}, {4180, 438}};
    // The range is tested before the table: 2100 and 4500 drop nothing, 4150 finds its row and
    // gives 434, and 4111 is in range without a row and gives 806.
    if (enemyId < 2101 || enemyId >= 4500) return 0;
    for (const auto& row : kGuardianDrops) {
        if (row[0] == enemyId) return row[1];
    }
    return 806;
}

CEvent26::CEvent26(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// The extra is the enemy id, used for the battle and again for the drop. With a drop the script
// goes on through 40, 50, 60, 70 and 80; without one it ends through 200 and 210.
EventResult CEvent26::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 0, "img1/Event/Alert.png");
    }
    DrawDungeonFrame(*this, 80);
    char line[200] = "";
    // The line is a local buffer, so it is built anew on each frame of the two notice steps. It
    // depends on scriptVars[100], which step 30 fills.
    if (step == 60 || step == 70) FormatItemNotice(*this, scriptVars[100], 1, line, sizeof line);
    switch (step) {
        case 0: OpeningStep(*this); break;
        case 10: DialogueStep(*this, 1, "誰かが佇んでいる……", -1, 20); break;
        case 20: {
            const ScriptedEnemy enemy{13, extra, 1};
            BattleStep(*this, extra == 4180 ? 220 : 230, &enemy, 1, BATTLE_KIND_BOSS, 30);
            break;
        }
        case 30:
            AfterBattleStep(*this, &extra, 1, true);
            // The drop is worked out on the first frame only and kept in scriptVars[100]; 0 there
            // chooses the ending without an item.
            if (stepFrame == 1) {
                scriptVars[100] = CorridorBattleDrop(extra);
                GoToStep(*this, scriptVars[100] != 0 ? 40 : 200);
            }
            break;
        case 40: DialogueStep(*this, 120, "倒した黒い影が、ぼろぼろと崩れ落ちていく。", -1, 50); break;
        case 50: DialogueStep(*this, 1, "崩れた影の足元に、何かが落ちている……", -1, 60); break;
        case 60: NoticeShowStep(*this, line, 70); break;
        case 70:
            // The item is handed over when the notice reports that it has finished hiding, so
            // scriptVars[100] must stay untouched from step 30 until then.
            if (NoticeHideStep(*this, line, 80)) GiveItem(*this, scriptVars[100], 1, false);
            break;
        case 80:
        case 210:
            if (stepFrame >= 20) return EventResult::EVENT_DONE_REMOVE;
            break;
        case 200: DialogueStep(*this, 120, "影は幻のように霧消し、消え去っていった……。", -1, 210); break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
