// Camp-menu pages that act on the party or the game: leaving the dungeon,
// the formation, skill learning, rest and the options.
#include <algorithm>
#include <cstdint>

#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "town/town.h"

using enum MenuPage;
using enum MenuMainState;
using enum LeavePageState;
using enum FormationPageState;
using enum LearnPageState;
using enum RestPageState;
using enum OptionsPageState;

namespace {

const unsigned int kWhite = 0xFFFFFFu;
// Half a turn in radians, a little short of pi. DrawOptions turns the triangle picture by it to
// get the left arrow; the right arrow uses the same picture at angle 0.
constexpr double kHalfTurn = 3.1415922;
// The skill-learning page's member name, right-aligned at x 780 in large
// letters beside the list's lower rows, narrowed where it would reach the
// cost column those rows end in (right-aligned at 480, its digits' cells
// ending by 495).
constexpr int kLearnNameRight = 780, kLearnNameWidth = 780 - 504;

}  // namespace

// ------------------------------------------------------ leaving the dungeon

void CMenu::UpdateLeave() {
    // The page asks, then runs, or shows one of two refusals that lead back to the main page. The
    // refused states are not entered from here; whoever opens the page has to set them. sceneTimer
    // is reset and compared in these pages but not advanced by them, so a change of state that
    // starts an animation has to zero it.
    CSystem* s = system;
    switch (leaveState) {
        case LEAVE_ASK:
            if (s->IsPressed(KEY_RIGHT) || s->IsPressed(KEY_LEFT)) {
                // yesNoCursor is 0 for yes and 1 for no. It lives in CSystem and is shared with
                // the rest and options questions, so a value left here carries over to them.
                s->yesNoCursor = s->yesNoCursor == 0 ? 1 : 0;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_CANCEL) || (s->IsPressed(KEY_DECIDE) && s->yesNoCursor == 1)) {
                page = MENU_MAIN;
                s->sceneTimer = 0;
                s->PlaySe(s->seCancel);
            } else if (s->IsPressed(KEY_DECIDE) && s->yesNoCursor == 0) {
                leaveState = LEAVE_RUNNING;
                s->sceneTimer = 0;
                // Puts the shared cursor back on no once yes has been taken, so a later question
                // does not begin on yes because of this answer.
                s->yesNoCursor = 1;
            }
            break;
        case LEAVE_REFUSED_TOWN:
        case LEAVE_REFUSED_BASE:
            // The notice ignores keys until the timer reaches 10, which gives the window time to
            // open. leaveState goes back to LEAVE_ASK along with the page, because the page keeps
            // its state between visits.
            if (s->sceneTimer >= 10 && (s->IsPressed(KEY_DECIDE) || s->IsPressed(KEY_CANCEL))) {
                s->sceneTimer = 0;
                leaveState = LEAVE_ASK;
                page = MENU_MAIN;
            }
            break;
        case LEAVE_RUNNING: {
            // DrawLeave darkens the screen by 5 per tick, so it is fully black from tick 51 (5 *
            // 51 = 255). Waiting for 60 hides the change of scene behind the black.
            if (s->sceneTimer < 60) break;
            CDungeon* d = dungeon;
            // Without a dungeon the mode is just a filler: both later uses of it also test d.
            int mode = d != nullptr ? d->mode : DUNGEON_MODE_TREE;
            if (d != nullptr) {
                // Corridor tokens of the trip.
                int flag = s->eventList != nullptr ? s->eventList->flags[4021] : 0;
                if ((mode == DUNGEON_MODE_CORRIDOR || mode == DUNGEON_MODE_CORRIDOR_BASE) && flag >= 2) {
                    // The run count acts as a percentage of the remnants, capped at 25, and the
                    // fraction is dropped. With 340 remnants and a run count of 30, a is 25 and
                    // 340 * 25 / 100 gives 85 tokens. The product is formed in 64 bits so that a
                    // large remnant count cannot overflow before the division.
                    int a = std::min(d->runCount, 25);
                    if (d->remnants >= 1 && a >= 1)
                        party->exchangeTokens += static_cast<int>(static_cast<int64_t>(d->remnants) * a / 100);
                }
                // The records can only rise here. This has to come before runVictories and
                // runEscapes are zeroed further down, or those two records would be compared with
                // 0.
                party->bestTripExp = std::max(party->bestTripExp, d->runExp);
                party->bestTripMoney = std::max(party->bestTripMoney, d->runMoney);
                party->bestTripDrops = std::max(party->bestTripDrops, d->runKills);
                party->bestTripVictories = std::max(party->bestTripVictories, d->runVictories);
                party->bestTripEscapes = std::max(party->bestTripEscapes, d->runEscapes);
            }
            for (int i = 0; i < 12; ++i) {
                // The formation from the start of the trip is restored slot by slot, and
                // SlotCharacter must be asked after that, since it reads the slot just written.
                // Those healed are therefore the members who set out, not whoever stood in the
                // slot at the end. Empty slots are skipped because character number 0 means
                // nobody.
                party->formation[i] = party->entryFormation[i];
                int n = SlotCharacter(i);
                if (n == 0) continue;
                CCharacter* c = party->characters[n];
                c->hp = c->statEffective[STAT_MAX_HP];
                c->mp = c->statEffective[STAT_MAX_MP];
                c->tp = c->statEffective[STAT_MAX_TP];
            }
            s->scene = SCENE_TOWN;
            // The explored map is saved in tree mode alone, for the floor the party is leaving.
            if (d != nullptr && mode == DUNGEON_MODE_TREE) d->SaveExploredMap(d->Floor);
            s->sceneTimer = 0;
            // The menu object outlives the trip, so its page, opening state, cursor and question
            // are put back to their starting values for the next time the menu is opened.
            page = MENU_MAIN;
            mainState = MENU_OPENING;
            mainCursor = 0;
            leaveState = LEAVE_ASK;
            // The per-trip counters start again from 0, now that the records above have taken them
            // into account.
            if (d != nullptr) {
                d->runVictories = 0;
                d->runEscapes = 0;
            }
            if (town != nullptr) town->squareCursor = 0;
            break;
        }
    }
}

// Draws the shared furniture first and the state's own layer last, so the window or the fade
// covers it. The timer drives both the opening of the window and the fade, which is why
// UpdateLeave zeroes it when the answer is yes.
void CMenu::DrawLeave() {
    int t = system->sceneTimer;
    DrawBackdrop();
    DrawUpperAccessory();
    DrawHeader();
    DrawTabBar();
    DrawHelpLine("ダンジョンを脱出し、エルシアに帰還する");
    party->DrawPartyStatusBar(150, 255, 200);
    switch (leaveState) {
        case LEAVE_ASK:
            DrawNoticeWindow(t, "ダンジョン探索を中止し、エルシアに帰還します。", "よろしいですか？");
            DrawYesNoButtons(t);
            break;
        case LEAVE_RUNNING:
            SetBlendMode(BLEND_ALPHA, 5 * t);
            DrawBox(0, 0, 800, 600, 0, 1);
            SetBlendMode(BLEND_NONE, 0);
            break;
        case LEAVE_REFUSED_TOWN:
            DrawNoticeWindow(t, "エルシアでダンジョン脱出を行うことは出来ません！", nullptr);
            break;
        case LEAVE_REFUSED_BASE:
            DrawNoticeWindow(t, "準備構造でダンジョン脱出を行うことは出来ません！", nullptr);
            break;
    }
}

// ---------------------------------------------------------------- formation

void CMenu::UpdateFormation() {
    // Runs in three steps: pick a slot, pick a second slot, then swap them during a 20-tick
    // animation. Both picks are slot indexes from 0 to 11, not character numbers.
    CSystem* s = system;
    switch (formationState) {
        case FORMATION_PICK_FIRST:
            formationFrames += 1;
            if (MoveGridCursor(&formationFirst)) {
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                // The first pick must hold a character. The second has no such test, so a member
                // can be moved into an empty slot.
                if (party->formation[formationFirst] == 0) {
                    s->PlaySe(s->seError);
                } else {
                    s->sceneTimer = 0;
                    formationState = FORMATION_PICK_SECOND;
                    formationFrames = 0;
                    // The second cursor starts on the first pick. Deciding again without moving is
                    // refused below, because swapping a slot with itself would do nothing.
                    formationSecond = formationFirst;
                    s->PlaySe(s->seDecide);
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                // Slots 0 to 3 are the front row, and the page cannot be left while they are all
                // empty. This is checked on leaving and not on each swap, so the player may empty
                // the row for a moment while rearranging.
                bool frontRow = false;
                for (int i = 0; i < 4; ++i)
                    if (party->formation[i] != 0) frontRow = true;
                if (!frontRow) {
                    s->PlaySe(s->seError);
                } else {
                    s->sceneTimer = 0;
                    page = MENU_MAIN;
                    formationFirst = 0;
                    formationFrames = 0;
                    s->PlaySe(s->seCancel);
                }
            }
            break;
        case FORMATION_PICK_SECOND:
            formationFrames += 1;
            if (MoveGridCursor(&formationSecond)) {
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                if (formationSecond == formationFirst) {
                    s->PlaySe(s->seError);
                } else {
                    s->sceneTimer = 0;
                    formationState = FORMATION_SWAP;
                    s->PlaySe(s->seDecide);
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                // Cancelling the second pick keeps formationFirst, so the cursor returns to the
                // slot chosen before.
                formationState = FORMATION_PICK_FIRST;
                s->PlaySe(s->seCancel);
            }
            break;
        case FORMATION_SWAP:
            // The exchange happens at the middle of the animation, when DrawFormation has both
            // panels 900 pixels from their places. The test is for equality so that the swap is
            // done at a single timer value; a second swap would undo the first.
            if (s->sceneTimer == 10) std::swap(party->formation[formationFirst], party->formation[formationSecond]);
            if (s->sceneTimer == 20) {
                s->sceneTimer = 0;
                formationState = FORMATION_PICK_FIRST;
                // The character picked first now stands in the second slot, so the cursor follows
                // that character.
                formationFirst = formationSecond;
            }
            break;
    }
}

// Draws the page for the current step. The header and tab bar are drawn at half brightness, and
// brightness must go back to 255 before the help line and the party bar, since the setting stays
// in force for later drawing.
void CMenu::DrawFormation() {
    DrawBackdrop();
    DrawUpperAccessory();
    SetDrawBrightness(128, 128, 128);
    DrawHeader();
    DrawTabBar();
    SetDrawBrightness(255, 255, 255);
    DrawHelpLine(formationState == FORMATION_PICK_FIRST ? "隊列変更を行う一人目のキャラを選択"
                                                        : "隊列変更を行う二人目のキャラを選択");
    switch (formationState) {
        case FORMATION_PICK_FIRST:
            party->DrawPartyStatusBar(150, 255, 200);
            DrawMemberHighlight(formationFirst);
            DrawCursorRings(formationFirst, formationFrames, 0, 255, 255);
            break;
        case FORMATION_PICK_SECOND:
            party->DrawPartyStatusBar(150, 255, 200);
            DrawMemberHighlight(formationSecond);
            DrawFirstPickMarker(formationFirst);
            DrawCursorRings(formationSecond, formationFrames, 255, 50, 50);
            break;
        case FORMATION_SWAP: {
            int t = system->sceneTimer;
            // During a swap the bar is put together here from its base picture and separate
            // panels, because the two chosen panels need positions of their own. The other ten
            // stay at their anchors.
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            DrawImage(0, 487, party->partyBaseImage, 1);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 100);
            DrawImage(0, 487, party->partyBaseImage, 1);
            SetBlendMode(BLEND_NONE, 0);
            for (int i = 0; i < 12; ++i) {
                if (i == formationFirst || i == formationSecond) continue;
                int x;
                int y;
                SlotAnchor(i, &x, &y);
                party->DrawStatusPanel(x, y, party->formation[i], 150, 255, 200);
            }
            int x;
            int y;
            SlotAnchor(formationFirst, &x, &y);
            // The first panel slides out to the right at 90 pixels per tick, reaches 900 at tick
            // 10, then comes back. At t = 4 it is at x + 360, at t = 10 at x + 900 and at t = 15
            // at x + 450. The distance exceeds the 800-pixel screen width, and the panel returns
            // showing the slot's new occupant.
            party->DrawStatusPanel(t <= 10 ? x + 90 * t : x + 900 - 90 * (t - 10), y,
                                   party->formation[formationFirst], 150, 255, 200);
            SlotAnchor(formationSecond, &x, &y);
            // The same movement mirrored: the second panel leaves to the left and returns from
            // there.
            party->DrawStatusPanel(t <= 10 ? x - 90 * t : x - 900 + 90 * (t - 10), y,
                                   party->formation[formationSecond], 150, 255, 200);
            DrawFirstPickMarker(formationFirst);
            DrawCursorRings(formationSecond, formationFrames, 255, 50, 50);
            break;
        }
    }
}

// ----------------------------------------------------------- skill learning

void CMenu::UpdateLearn() {
    // The player picks a member, then spends that member's points in the skill list. learnCount
    // and learnList belong to learnMember and must be refreshed together whenever the member
    // changes; learnRow is a row on the screen and learnScroll the list index shown in row 0.
    CSystem* s = system;
    switch (learnState) {
        case LEARN_REFUSED:
            if (s->sceneTimer >= 10 && (s->IsPressed(KEY_DECIDE) || s->IsPressed(KEY_CANCEL))) {
                s->sceneTimer = 0;
                learnState = LEARN_PICK_MEMBER;
                page = MENU_MAIN;
            }
            break;
        case LEARN_PICK_MEMBER: {
            learnInputFrames += 1;
            int moved = learnMember;
            // Directions are ignored until the counter reaches 7, and a move sets it back to 4.
            // After a move, the frames that count 5 and 6 are skipped and the one that counts 7
            // may move again. The cursor works on a copy, so learnMember changes only on a
            // successful move, and that frame handles no other key.
            if (learnInputFrames >= 7 && MoveGridCursor(&moved)) {
                learnMember = moved;
                learnInputFrames = 4;
                s->PlaySe(s->seSelect);
                break;
            }
            if (s->IsPressed(KEY_DECIDE)) {
                int n = SlotCharacter(learnMember);
                // An empty slot has no skills to list, so the page stays on the member choice.
                if (n == 0) {
                    s->PlaySe(s->seSelect);
                } else {
                    learnState = LEARN_PICK_SKILL;
                    learnRow = 0;
                    learnScroll = 0;
                    // The count is taken separately because rebuilding the list does not set it.
                    learnCount = CountSkills(n);
                    BuildLearnList(n);
                    s->PlaySe(s->seDecide);
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                page = MENU_MAIN;
                learnState = LEARN_PICK_MEMBER;
                learnMember = 0;
                learnRow = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        }
        case LEARN_PICK_SKILL: {
            learnFlashFrames += 1;
            learnPortraitFrames += 1;
            // The largest scroll that still fills the 18 visible rows: 25 skills give 7, and 12
            // skills give 0.
            int lastScroll = std::max(0, learnCount - 18);
            // Up moves the cursor within the window first, then scrolls, and at the very top jumps
            // to the last row of the last window. Down does the reverse.
            if (s->IsPressed(KEY_UP)) {
                if (learnRow > 0) {
                    learnRow -= 1;
                } else if (learnScroll > 0) {
                    learnScroll -= 1;
                } else {
                    learnRow = 17;
                    learnScroll = lastScroll;
                }
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DOWN)) {
                if (learnRow < 17) {
                    learnRow += 1;
                } else if (learnScroll + 17 < learnCount - 1) {
                    learnScroll += 1;
                } else {
                    learnRow = 0;
                    learnScroll = 0;
                }
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_RIGHT) || s->IsPressed(KEY_LEFT)) {
                // Adding 11 modulo 12 is a step back by one: from slot 0 it gives 11, from slot 3
                // it gives 2. A plain -1 would make the remainder negative at slot 0.
                int step = s->IsPressed(KEY_RIGHT) ? 1 : 11;
                int slot = learnMember;
                // Looks for the next occupied slot in that direction. The twelfth step lands on
                // the starting slot again, so a lone member stays selected.
                for (int i = 0; i < 12; ++i) {
                    slot = (slot + step) % 12;
                    if (SlotCharacter(slot) != 0) break;
                }
                learnMember = slot;
                int n = SlotCharacter(learnMember);
                learnCount = CountSkills(n);
                BuildLearnList(n);
                // The new member may know fewer skills, so the scroll is pulled back to that
                // list's limit. Going from 30 skills at scroll 12 to 20 skills gives scroll 2. The
                // screen row is kept.
                if (learnScroll > learnCount - 18) learnScroll = std::max(0, learnCount - 18);
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                int index = learnScroll + learnRow;
                int n = SlotCharacter(learnMember);
                // The index is checked against the 60 entries before the list is read. Locked,
                // unaffordable and mastered skills are refused alike, so points are spent just on
                // entries marked LEARN_OPEN.
                if (index < 0 || index >= 60 || n == 0 || learnList[index].state != LearnState::LEARN_OPEN) {
                    s->PlaySe(s->seError);
                    break;
                }
                const LearnEntry e = learnList[index];
                CCharacter* c = party->characters[n];
                // The cost is paid once and the first slot with this skill id rises by one level.
                // This relies on BuildLearnList having marked the entry open for this same
                // character.
                c->skillPoints -= CClassSkill::cost[e.skillId];
                for (SkillSlot& slot : c->skills) {
                    if (slot.id == e.skillId) {
                        slot.level += 1;
                        break;
                    }
                }
                // The new level can affect the stats, so they are recomputed before the list is
                // rebuilt. The rebuild is needed because fewer points and a higher level can
                // change the state of other entries as well as this one.
                c->RecomputeStats(1);
                BuildLearnList(n);
                // Starts the level-up flash, which runs for counts 0 to 49; the resting value of
                // 100 keeps it hidden. The row stored is the row on screen, not the list index.
                learnFlashFrames = 0;
                learnFlashRow = learnRow;
            } else if (s->IsPressed(KEY_CANCEL)) {
                learnState = LEARN_PICK_MEMBER;
                s->sceneTimer = 0;
                learnRow = 0;
                learnScroll = 0;
                learnFlashFrames = 100;
                learnFlashRow = 0;
                // Clearing the counter makes the portrait slide in again on the next visit to the
                // list.
                learnPortraitFrames = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        }
    }
}

// The refusal and the member choice draw a full page of their own and return early. What follows
// is the skill list, where an unoccupied slot is drawn as the same panels at half brightness
// without text.
void CMenu::DrawLearn() {
    CSystem* s = system;
    int font = s->font16;
    int t = s->sceneTimer;
    if (learnState == LEARN_REFUSED) {
        DrawBackdrop();
        DrawUpperAccessory();
        DrawHeader();
        DrawTabBar();
        DrawHelpLine("キャラのスキルポイントを使用してスキルを習得する");
        party->DrawPartyStatusBar(150, 255, 200);
        DrawNoticeWindow(t, "ダンジョン内では キャラのスキル習得を行う事は出来ません！", nullptr);
        return;
    }
    if (learnState == LEARN_PICK_MEMBER) {
        DrawBackdrop();
        DrawUpperAccessory();
        SetDrawBrightness(128, 128, 128);
        DrawHeader();
        DrawTabBar();
        SetDrawBrightness(255, 255, 255);
        DrawHelpLine("スキル習得を行うキャラの選択");
        party->DrawPartyStatusBar(150, 255, 200);
        DrawMemberHighlight(learnMember);
        DrawCursorRings(learnMember, learnInputFrames, 0, 255, 255);
        return;
    }
    int n = SlotCharacter(learnMember);
    bool filled = n != 0;
    CCharacter* c = filled ? party->characters[n] : nullptr;
    auto dimIf = [&]() {
        if (!filled) SetDrawBrightness(128, 128, 128);
    };
    auto undim = []() { SetDrawBrightness(255, 255, 255); };

    DrawBackdrop();
    dimIf();
    s->DrawImageTurned(226, 300, 1.0, 6.4, 1.5707961, party->equipBaseImage, 0);
    undim();
    DrawUpperAccessory();
    DrawHelpLine("どのスキルを習得するかの選択");
    if (filled) {
        int f = learnPortraitFrames;
        // For six frames the portrait fades in while sliding left: at f = 3 it has strength 120
        // and x = 36. From f = 6 it is drawn plainly at x = 0.
        if (f < 6) {
            SetBlendMode(BLEND_ALPHA, 40 * f);
            s->DrawImageShaken(72 - 12 * f, 0, c->portraitLarge, 1, 0);
            SetBlendMode(BLEND_NONE, 0);
        } else {
            s->DrawImageShaken(0, 0, c->portraitLarge, 1, 0);
        }
    }
    dimIf();
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImageRotated(160, 64, 1.0, 0.0, nBaseImages[2], 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    undim();
    if (filled && n < 200 && party->classNames[n] != nullptr)
        DrawFormattedText(8, 56, MakeColour(150, 255, 255), font, "%s", party->classNames[n]);
    DrawPartyMap(learnMember, 0);
    dimIf();
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(300, 420, nBaseImages[1], 1);
    SetBlendMode(BLEND_NONE, 0);
    undim();
    if (filled) {
        // A long name gets a narrower font, and its width is measured in that same font, so that
        // the subtraction puts the end of the text exactly on the right edge.
        const int nameFont = s->FontFitting(s->font32, kLearnNameWidth, c->fullName);
        const int w = GetFormattedTextWidthToHandle(nameFont, "%s", c->fullName);
        DrawFormattedText(kLearnNameRight - w, 428, kWhite, nameFont, "%s", c->fullName);
    }
    dimIf();
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(300, 464, nBaseImages[2], 1);
    SetBlendMode(BLEND_NONE, 0);
    undim();
    if (filled) DrawFormattedText(554, 468, kWhite, font, "所持スキルポイント　%d", c->skillPoints);
    DrawBox(8, 100, 16, 477, kWhite, 1);
    DrawBox(9, 101, 15, 476, 0, 1);
    // The scroll bar works in hundredths of a pixel per skill, to keep the rounding error small
    // over a long list. With 40 skills at scroll 10, step is 932, top is 102 + 93 = 195 and the
    // length is 167. The test also prevents a division by zero.
    if (learnCount > 0) {
        int step = 37300 / learnCount;
        int top = 102 + step * learnScroll / 100;
        int len = step * 18 / 100;
        DrawBox(10, top, 14, top + len, kWhite, 1);
    }
    if (filled) {
        DrawImage(18, 86, skillMiniExpImage, 1);
        for (int j = 0; j < 18; ++j) {
            int index = learnScroll + j;
            // Rows that would fall outside the 60 entries get a blank locked entry instead of a
            // read past the array.
            LearnEntry e = index >= 0 && index < 60 ? learnList[index] : LearnEntry{0, 0, LearnState::LEARN_LOCKED};
            int y = 100 + 21 * j;
            DrawImage(18, y, skillExpBaseImages[0], 1);
            if (j == learnRow) {
                SetBlendMode(BLEND_ADD, 128);
                DrawImage(18, y, skillExpBaseImages[0], 1);
                SetBlendMode(BLEND_NONE, 0);
            }
            // Grey marks skills that cannot be learned now, green those that are mastered and
            // white those open for learning.
            int r = 255;
            int g = 255;
            int b = 255;
            if (e.state == LearnState::LEARN_LOCKED || e.state == LearnState::LEARN_NO_POINTS) {
                r = g = b = 128;
            } else if (e.state == LearnState::LEARN_MASTERED) {
                r = 0;
                g = 255;
                b = 175;
            }
            // An id outside the tables falls back to 0, because it indexes the name, level and
            // cost tables below.
            int id = e.skillId >= 0 && e.skillId < SKILL_ID_COUNT ? e.skillId : 0;
            const char* name = party->classSkill != nullptr && party->classSkill->name[id] ? party->classSkill->name[id] : "";
            DrawFormattedText(26, y + 2, MakeColour(r, g, b), font, "%s Lv%d", name, e.level);
            // The digits are pictures, so they take the row's colour through the brightness
            // setting. It has to be reset before the overlays, which would otherwise be tinted
            // too.
            SetDrawBrightness(r, g, b);
            s->DrawNumber(CClassSkill::maxLevel[id], 403, y + 2, 1, 0);
            s->DrawNumber(CClassSkill::cost[id], 480, y + 2, 1, 1);
            SetDrawBrightness(255, 255, 255);
            if (e.state == LearnState::LEARN_MASTERED) DrawImage(18, y, skillMasterImage, 1);
            if (e.state == LearnState::LEARN_LOCKED) DrawImage(18, y, skillNaNImage, 1);
            if (j == learnRow) {
                DrawBox(18, y, 385, y + 21, MakeColour(255, 0, 0), 0);
                DrawBox(19, y + 1, 384, y + 20, MakeColour(255, 0, 0), 0);
            }
        }
        int f = learnFlashFrames;
        if (f < 50) {
            // The flash starts 13 times as wide and narrows to its normal width by frame 8: f = 0
            // gives 13, f = 4 gives 7. Both layers fade meanwhile, down to strengths 6 and 4 at
            // frame 49. The centre, 111 + 21 * row, is 11 pixels below the top of that row.
            double sx = f < 8 ? 1 + 1.5 * (8 - f) : 1.0;
            SetBlendMode(BLEND_ALPHA, 300 - 6 * f);
            s->DrawImageTurned(168, 111 + 21 * learnFlashRow, sx, 1.0, 0.0, skillLevelUpImages[0], 0);
            SetBlendMode(BLEND_ADD, 200 - 4 * f);
            s->DrawImageTurned(168, 111 + 21 * learnFlashRow, sx, 1.0, 0.0, skillLevelUpImages[0], 0);
            SetBlendMode(BLEND_NONE, 0);
        }
    }
    if (filled) {
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(0, 492, nBaseImages[0], 1);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 492, nBaseImages[0], 1);
        SetBlendMode(BLEND_NONE, 0);
        // The description follows the cursor, with the same index and id guards as the rows above.
        int index = learnScroll + learnRow;
        int id = index >= 0 && index < 60 ? learnList[index].skillId : 0;
        if (id < 0 || id >= SKILL_ID_COUNT) id = 0;
        if (party->classSkill != nullptr) {
            const CClassSkill* k = party->classSkill;
            DrawFormattedText(10, 498, MakeColour(0, 255, 175), font, "%s", k->name[id] ? k->name[id] : "");
            const int ys[4] = {521, 538, 555, 572};
            for (int i = 0; i < 4; ++i)
                if (k->description[i][id] != nullptr) DrawFormattedText(20, ys[i], kWhite, font, "%s", k->description[i][id]);
        }
    } else {
        SetDrawBrightness(128, 128, 128);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 492, nBaseImages[0], 1);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
    }
}

// --------------------------------------------------------------------- rest

void CMenu::UpdateRest() {
    // Asks like UpdateLeave, then gives MP back in the middle of a flash of light and returns to
    // the main page. The refused state is set from outside this method.
    CSystem* s = system;
    switch (restState) {
        case REST_ASK:
            if (s->IsPressed(KEY_RIGHT) || s->IsPressed(KEY_LEFT)) {
                s->yesNoCursor = s->yesNoCursor == 0 ? 1 : 0;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_CANCEL) || (s->IsPressed(KEY_DECIDE) && s->yesNoCursor == 1)) {
                page = MENU_MAIN;
                s->sceneTimer = 0;
                s->PlaySe(s->seCancel);
            } else if (s->IsPressed(KEY_DECIDE) && s->yesNoCursor == 0) {
                restState = REST_RUNNING;
                s->sceneTimer = 0;
                s->yesNoCursor = 1;
            }
            break;
        case REST_RUNNING:
            // Tested for equality so that the exchange happens at one timer value; a repeat would
            // spend more TP from members who are still short of MP.
            if (s->sceneTimer == 30) {
                for (int i = 0; i < 12; ++i) {
                    int n = SlotCharacter(i);
                    if (n == 0) continue;
                    CCharacter* c = party->characters[n];
                    int64_t max = c->statEffective[STAT_MAX_MP];
                    if (c->mp < max && c->tp > 0) {
                        int64_t missing = max - c->mp;
                        // One TP buys two MP, so the need is half the missing MP, rounded up. With
                        // 7 missing and 10 TP, 4 TP are spent and 8 MP gained, and the cap below
                        // removes the extra point. With just 2 TP, both are spent for 4 MP.
                        int64_t spent = std::min<int64_t>(c->tp, missing / 2 + missing % 2);
                        c->tp -= spent;
                        c->mp += 2 * spent;
                    }
                    // Needed after an odd shortage, and it also trims MP that was above the
                    // maximum beforehand.
                    if (c->mp > max) c->mp = max;
                }
            }
            if (s->sceneTimer >= 60) {
                page = MENU_MAIN;
                // The question is restored together with the page, so the next visit asks again
                // instead of resting at once.
                restState = REST_ASK;
                s->sceneTimer = 0;
            }
            break;
        case REST_REFUSED:
            if (s->sceneTimer >= 10 && (s->IsPressed(KEY_DECIDE) || s->IsPressed(KEY_CANCEL))) {
                s->sceneTimer = 0;
                restState = REST_ASK;
                page = MENU_MAIN;
            }
            break;
    }
}

// Draws the same furniture as the leave page, then the question, the light or the refusal over it.
void CMenu::DrawRest() {
    int t = system->sceneTimer;
    DrawBackdrop();
    DrawUpperAccessory();
    DrawHeader();
    DrawTabBar();
    DrawHelpLine("ダンジョン内で休憩し、TPを消費する事でMPを回復させる");
    party->DrawPartyStatusBar(150, 255, 200);
    switch (restState) {
        case REST_ASK:
            DrawNoticeWindow(t, "ＭＰが減っているキャラのＴＰを消費し、ＭＰ回復を行います。", "よろしいですか？");
            DrawYesNoButtons(t);
            break;
        case REST_RUNNING:
            // The light grows by 9 per tick until tick 29, then fades from 120 at tick 30 to 4 at
            // tick 59, the last one before the page closes.
            SetBlendMode(BLEND_ADD, t < 30 ? 9 * t : 240 - 4 * t);
            DrawBox(0, 0, 800, 600, kWhite, 1);
            SetBlendMode(BLEND_NONE, 0);
            break;
        case REST_REFUSED:
            DrawNoticeWindow(t, "エルシアで休憩を行う事は出来ません！", nullptr);
            break;
    }
}

// ------------------------------------------------------------------ options

namespace {

// Text of one option: the label stands in the option's row, and the help appears on the band while
// that row is selected.
struct OptionRow {
    const char* label;
    const char* help;
};

// The room of an option's description on its band: from x 16 to x 536.
constexpr int kOptionHelpWidth = 520;

// The position in this table is the option's number. OptionField, the toggle test in UpdateOptions
// and the special cases for rows 0, 2, 6 and 7 all rely on this order, so moving an entry means
// changing them too.
const OptionRow kOptionRows[8] = {
    {"ＢＧＭ音量", "ＢＧＭの音量を調節します。"},
    {"ＳＥ音量", "効果音の音量を調節します。"},
    {"画面効果", "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。"},
    {"画面効果・ぼかしの強さ", "画面効果がONの際の、画面ぼかし処理の強さを調節します。"},
    {"画面効果・発光の強さ", "画面効果がONの際の、画面発光処理の強さを調節します。"},
    {"台詞の表示スピード", "イベント時のセリフの表示スピードを調節します。"},
    {"ダンジョンエフェクト", "ダンジョン内での特殊描写の有無を設定します。OFFにするとダンジョン内での動作が軽くなります。"},
    {"タイトルに戻る", "タイトル画面に戻ります。"},
};

// The option field of a row and its range; nullptr for the title row.
int* OptionField(CSystem* s, int row, int* low, int* high) {
    *low = 0;
    *high = 1;
    // The limits are preset to 0 and 1, which suits the two switches; the other settings override
    // them. The result points straight into CSystem, so a write through it changes the live
    // setting.
    switch (row) {
        case 0: *high = 255; return &s->bgmVolume;
        case 1: *high = 255; return &s->seVolume;
        case 2: return &s->screenEffect;
        case 3: *high = 150; return &s->blurStrength;
        case 4: *high = 50; return &s->glowStrength;
        case 5: *low = 1; *high = 5; return &s->textSpeed;
        case 6: return &s->dungeonEffectOff;
        default: return nullptr;
    }
}

}  // namespace

void CMenu::UpdateOptions() {
    // Settings are changed in place as keys are pressed and written out by SaveOptions when the
    // player cancels back to the main page. The last row leads through a question to the title
    // instead.
    CSystem* s = system;
    switch (optionsState) {
        case OPTIONS_CHOOSE: {
            int low;
            int high;
            int* field = OptionField(s, optionsRow, &low, &high);
            // Rows 2 and 6 are switches: left, right and decide all flip them, while the numeric
            // rows react to left and right.
            bool toggle = optionsRow == 2 || optionsRow == 6;
            if (s->IsPressed(KEY_UP)) {
                optionsRow = optionsRow == 0 ? 7 : optionsRow - 1;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DOWN)) {
                optionsRow = optionsRow == 7 ? 0 : optionsRow + 1;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_RIGHT) || s->IsPressed(KEY_LEFT)) {
                int step = s->IsPressed(KEY_RIGHT) ? 1 : -1;
                // The title row has no field, so left and right change nothing there. Numeric rows
                // stop at their limits: a blur of 150 stays 150 when right is pressed.
                if (field != nullptr) {
                    if (toggle)
                        *field = *field == 0 ? 1 : 0;
                    else
                        *field = std::clamp(*field + step, low, high);
                }
                // The music already playing does not follow the field by itself, so its new volume
                // is passed on at once.
                if (optionsRow == 0) SetSoundVolume(s->bgmVolume, s->bgmHandle);
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                page = MENU_MAIN;
                optionsRow = 0;
                s->SaveOptions();
                s->PlaySe(s->seCancel);
            } else if (s->IsPressed(KEY_DECIDE)) {
                // No null test is needed here, since both switch rows have a field.
                if (toggle) {
                    *field = *field == 0 ? 1 : 0;
                    s->PlaySe(s->seDecide);
                } else if (optionsRow == 7) {
                    optionsState = OPTIONS_CONFIRM_TITLE;
                    s->sceneTimer = 0;
                    // The question starts on no, so a second press of decide does not drop the
                    // game.
                    s->yesNoCursor = 1;
                    s->PlaySe(s->seDecide);
                }
            }
            break;
        }
        case OPTIONS_CONFIRM_TITLE:
            if (s->IsPressed(KEY_RIGHT) || s->IsPressed(KEY_LEFT)) {
                s->yesNoCursor = s->yesNoCursor == 0 ? 1 : 0;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE) && s->yesNoCursor == 0) {
                optionsState = OPTIONS_TO_TITLE;
                s->sceneTimer = 0;
                s->PlaySe(s->seDecide);
            } else if (s->IsPressed(KEY_CANCEL) || (s->IsPressed(KEY_DECIDE) && s->yesNoCursor == 1)) {
                optionsState = OPTIONS_CHOOSE;
                s->sceneTimer = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        case OPTIONS_TO_TITLE:
            // Fires at one timer value, at the start of the fade, so that the call is not repeated
            // during the wait.
            if (s->sceneTimer == 1) s->PlayBgm(0);
            // DrawOptions whitens the screen by 2 per tick, which is full from tick 128, so the
            // change of scene at 180 takes place behind white.
            if (s->sceneTimer >= 180) {
                s->scene = SCENE_TITLE;
                s->sceneTimer = 0;
                if (s->title != nullptr) {
                    s->title->state = TITLE_MENU;
                    s->title->menuFrames = 0;
                }
                // The trip's counters are dropped without being compared with the party's records,
                // unlike in UpdateLeave.
                if (dungeon != nullptr) {
                    dungeon->runVictories = 0;
                    dungeon->runEscapes = 0;
                }
                // The menu is put back to its starting state, so a game begun from the title opens
                // it on the main page and not on this question.
                optionsState = OPTIONS_CHOOSE;
                optionsRow = 0;
                page = MENU_MAIN;
                mainState = MENU_OPENING;
                mainCursor = 0;
                s->PlayBgm(1);
            }
            break;
    }
}

// Lays a dark veil over the usual page, then redraws the rings and the upper accessory on top so
// that they stay bright. The option rows come next, followed by the question and the white fade.
void CMenu::DrawOptions() {
    CSystem* s = system;
    int font = s->font16;
    int t = s->sceneTimer;
    int f = s->frameInSecond;
    DrawBackdrop();
    DrawUpperAccessory();
    DrawHeader();
    party->DrawPartyStatusBar(150, 255, 200);
    SetBlendMode(BLEND_ALPHA, 220);
    DrawBox(0, 0, 800, 600, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawBackdropRings();
    DrawUpperAccessory();
    SetDrawBrightness(80, 80, 80);
    DrawTabBar();
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImageRotated(300, 160, 1.0, 0.0, nBaseImages[2], 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    // Guards the lookup in the table of eight texts.
    int row = optionsRow >= 0 && optionsRow < 8 ? optionsRow : 0;
    // The description keeps to its band (to the middle of the band's fade),
    // in narrower glyphs where it is long.
    DrawFormattedText(16, 153, kWhite, s->Font16Fitting(kOptionHelpWidth, kOptionRows[row].help), "%s",
                      kOptionRows[row].help);
    // Covers the seven rows that hold a value, so OptionField cannot return null in this loop. The
    // title row has none and is drawn separately below.
    for (int r = 0; r < 7; ++r) {
        int y = 192 + 30 * r;
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImageRotated(500, y + 8, 1.0, 0.0, nBaseImages[2], 1);
        if (r == optionsRow) {
            SetBlendMode(BLEND_ADD, 160);
            DrawImageRotated(500, y + 8, 1.0, 0.0, nBaseImages[2], 1);
        }
        SetBlendMode(BLEND_NONE, 0);
        DrawFormattedText(520, y, kWhite, font, "%s", kOptionRows[r].label);
        int low;
        int high;
        int value = *OptionField(s, r, &low, &high);
        unsigned int cyan = MakeColour(100, 255, 255);
        // dungeonEffectOff stores the opposite of what is shown, so row 6 reads ON for 0, while
        // row 2 reads OFF for 0.
        if (r == 2)
            DrawFormattedText(740, y, cyan, font, "%s", value == 0 ? "OFF" : "ON");
        else if (r == 6)
            DrawFormattedText(740, y, cyan, font, "%s", value == 0 ? "ON" : "OFF");
        else
            DrawFormattedText(740, y, cyan, font, "%d", value);
        if (r == optionsRow) {
            // The arrows move outwards by 0, 1 and 2 pixels, ten frames each: frame 25 gives 2.
            // The volume rows hide the arrow at the end already reached, 0 or 255; the other rows
            // show both arrows whatever their value.
            int sway = (f % 30) / 10;
            bool left = r >= 2 || value > 0;
            bool right = r >= 2 || value < 255;
            if (left) DrawImageRotated(734 - sway, y + 9, 0.12, kHalfTurn, s->triangle, 1);
            if (right) DrawImageRotated(782 + sway, y + 9, 0.12, 0.0, s->triangle, 1);
        }
    }
    SetBlendMode(BLEND_ALPHA, 200);
    // Continues the spacing of the loop for row 7: 192 + 30 * 7 + 8 = 410, with the text 8 pixels
    // higher at 402.
    DrawImageRotated(500, 410, 1.0, 0.0, nBaseImages[2], 1);
    if (optionsRow == 7) {
        SetBlendMode(BLEND_ADD, 160);
        DrawImageRotated(500, 410, 1.0, 0.0, nBaseImages[2], 1);
    }
    SetBlendMode(BLEND_NONE, 0);
    DrawFormattedText(660, 402, kWhite, font, "タイトルに戻る");
    DrawHelpLine("設定したいオプション項目の選択");
    if (optionsState == OPTIONS_CONFIRM_TITLE || optionsState == OPTIONS_TO_TITLE) {
        // The darkening stops at 150 from tick 15, so the options remain visible behind the
        // question.
        SetBlendMode(BLEND_ALPHA, s->Min(150, 10 * t));
        DrawBox(0, 0, 800, 600, 0, 1);
        SetBlendMode(BLEND_NONE, 0);
        // The window unfolds vertically in five ticks, from 0.2 of its height at t = 1 to full
        // height at t = 5, while the text fades in at 50 per tick.
        s->DrawImageTurned(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, s->alert, 0);
        SetBlendMode(BLEND_ALPHA, 50 * t);
        DrawFormattedText(128, 244, kWhite, font, "ゲームを中止し、タイトル画面に戻りますか？");
        DrawFormattedText(128, 262, kWhite, font, "セーブされていないゲーム状況は破棄されます。");
        SetBlendMode(BLEND_NONE, 0);
        DrawYesNoButtons(t);
    }
    if (optionsState == OPTIONS_TO_TITLE) {
        // Drawn last so that the white covers the question and its buttons as well.
        SetBlendMode(BLEND_ADD, 2 * t);
        DrawBox(0, 0, 800, 600, kWhite, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
}
