// Camp-menu pages that show and change what the party carries: the status
// page, the equipment page and the belongings page.
#include "app/system.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

using enum MenuPage;
using enum StatusPageState;
using enum EquipPageState;
using enum ItemsPageState;

namespace {

const unsigned int kWhite = 0xFFFFFFu;
// Radians in one degree. Angles below are worked out in degrees and multiplied by this before they
// reach the rotation calls.
constexpr double kDegree = 0.01745329;

}  // namespace

namespace {

// Moves a slot of the 4 x 3 party grid by the first direction key pressed
// (up goes up the screen, to the reserve rows, and wraps).
bool GridMove(const CSystem* s, int* slot) {
    // A slot number is 4 * row + column, with rows 0 to 2 and columns 0 to 3. From slot 9 (row 2,
    // column 1), up wraps to row 0 and gives slot 1, while right gives slot 10.
    int row = *slot / 4;
    int col = *slot % 4;
    if (s->IsPressed(KEY_UP))
        row = row == 2 ? 0 : row + 1;
    else if (s->IsPressed(KEY_DOWN))
        row = row == 0 ? 2 : row - 1;
    else if (s->IsPressed(KEY_RIGHT))
        col = col == 3 ? 0 : col + 1;
    else if (s->IsPressed(KEY_LEFT))
        col = col == 0 ? 3 : col - 1;
    else
        return false;
    *slot = 4 * row + col;
    // True tells the caller that the slot changed, so it can play the sound and restart its cursor
    // animation. With no direction pressed the slot is left untouched and the caller goes on to
    // test other keys.
    return true;
}

}  // namespace

// Exposes the file-local GridMove to code outside this file, with the same slot numbering and
// return value.
bool CMenu::MoveGridCursor(int* slot) { return GridMove(system, slot); }

// Counts the used skill slots of a character, where id 0 marks a free slot. A number outside 1 to
// CHARACTER_RECORD_COUNT - 1 gives 0, so an empty party slot can be passed in directly. The result
// isn't capped at the size of the list that BuildLearnList fills.
int CMenu::CountSkills(int characterNumber) const {
    if (characterNumber <= 0 || characterNumber >= CHARACTER_RECORD_COUNT) return 0;
    int count = 0;
    for (const SkillSlot& slot : party->characters[characterNumber]->skills)
        if (slot.id != 0) ++count;
    return count;
}

// Fills learnList with the character's skills packed from the front, in slot order, and works out
// a display state for each. It is a snapshot: levels, points and flags are read here and not again
// while drawing, so it has to be rebuilt whenever the shown member changes.
void CMenu::BuildLearnList(int characterNumber) {
    // Clearing comes before the early return, so an empty party slot leaves a blank list and not
    // the previous member's skills.
    for (LearnEntry& e : learnList) e = {0, 0, LearnState::LEARN_LOCKED};
    if (party == nullptr || characterNumber <= 0 || characterNumber >= CHARACTER_RECORD_COUNT) return;
    const CCharacter* c = party->characters[characterNumber];
    int next = 0;
    for (const SkillSlot& slot : c->skills) {
        int n = slot.id;
        if (n == 0) continue;
        // The id indexes the maxLevel and cost tables below, so it must be in range before they
        // are read. The test on next stops writing after 60 entries.
        if (n < 0 || n >= SKILL_ID_COUNT || next >= 60) continue;
        int v = slot.level;
        LearnState state;
        // Ids 1 to 12 and 25 to 36 share the same twelve learnState flags: ids 3 and 27 both look
        // at learnState[2]. Other ids have no flag and can't be locked. The tests run in order of
        // priority, so a locked skill stays locked whatever its level, and a mastered one is never
        // reported as short of points.
        if ((n >= 1 && n <= 12 && c->learnState[n - 1] == 0) ||
            (n >= 25 && n <= 36 && c->learnState[n - 25] == 0))
            state = LearnState::LEARN_LOCKED;
        else if (v >= CClassSkill::maxLevel[n])
            state = LearnState::LEARN_MASTERED;
        else if (c->skillPoints < CClassSkill::cost[n])
            state = LearnState::LEARN_NO_POINTS;
        else
            state = LearnState::LEARN_OPEN;
        // next moves on only for stored skills, so gaps between the character's skill slots don't
        // leave gaps in the list.
        learnList[next++] = {n, v, state};
    }
}

// ---------------------------------------------------------------- status

void CMenu::ShowStatusMember() {
    int n = SlotCharacter(statusMember);
    learnCount = CountSkills(n);
    BuildLearnList(n);
    statusFrames = 0;
}

// Runs one step of the status page. Decide on the grid opens the main view, decide there cycles
// through the three detail views, and the explanation sheet opens from the main view alone. The
// keys form an else-if chain, so one key at most acts per call.
void CMenu::UpdateStatus() {
    CSystem* s = system;
    // Counted before the keys are handled, so a reset to 0 by ShowStatusMember survives until the
    // next draw and the portrait starts at step 0.
    statusFrames += 1;
    switch (statusState) {
        case STATUS_PICK_MEMBER:
            statusPickFrames += 1;
            if (GridMove(s, &statusMember)) {
                // A cursor move restarts the ring animation at step 4, while leaving the page puts
                // the count back to 0.
                statusPickFrames = 4;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                // Character number 0 means nobody stands in this slot, and the detail views can't
                // be opened on it from the grid.
                if (SlotCharacter(statusMember) == 0) {
                    s->PlaySe(s->seError);
                } else {
                    statusState = STATUS_MAIN;
                    ShowStatusMember();
                    s->PlaySe(s->seDecide);
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                page = MENU_MAIN;
                // Leaving for the main menu resets the cursor and both counters, so the page opens
                // at slot 0 next time.
                statusMember = 0;
                statusFrames = 0;
                statusPickFrames = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        case STATUS_MAIN:
        case STATUS_SKILLS:
        case STATUS_OTHER:
            if (s->IsPressed(KEY_RIGHT)) {
                // Left and right walk through all twelve slots in number order and wrap, without
                // skipping empty ones. That is why DrawStatus must cope with a slot that holds no
                // character.
                statusMember = statusMember == 11 ? 0 : statusMember + 1;
                ShowStatusMember();
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_LEFT)) {
                statusMember = statusMember == 0 ? 11 : statusMember - 1;
                ShowStatusMember();
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                s->sceneTimer = 0;
                statusState = statusState == STATUS_MAIN     ? STATUS_SKILLS
                              : statusState == STATUS_SKILLS ? STATUS_OTHER
                                                             : STATUS_MAIN;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                // statusMember is kept, so the grid cursor stands on the member who was just
                // shown.
                statusState = STATUS_PICK_MEMBER;
                statusFrames = 0;
                s->PlaySe(s->seSelect);
            } else if (statusState == STATUS_MAIN && s->IsPressed(KEY_EXTRA1)) {
                s->sceneTimer = 0;
                statusState = STATUS_EXPLAIN;
                explainScroll = 0;
                int w = 0;
                int h = 0;
                GetImageSize(statusLeftExplainImage, &w, &h);
                // The sheet can scroll by as much as it is taller than the 600-pixel screen: a
                // height of 1500 gives 900, and 600 or less gives 0. h starts at 0, so if the size
                // call doesn't set it the sheet just can't scroll.
                explainScrollMax = h - 600 > 0 ? h - 600 : 0;
                s->PlaySe(s->seSelect);
            }
            break;
        case STATUS_EXPLAIN: {
            // Reads the held state of the pad, so the sheet keeps moving 6 pixels per update while
            // the direction is down. Because these branches come first, the closing keys are
            // ignored as long as up or down is held.
            int held = ReadPadState(INPUT_KEY_PAD1);
            if (held & PAD_UP) {
                explainScroll -= 6;
                if (explainScroll < 0) explainScroll = 0;
            } else if (held & PAD_DOWN) {
                explainScroll += 6;
                // Clamps the overshoot, since the limit needn't be a multiple of 6: with a limit
                // of 100, a step from 96 reaches 102 and is set back to 100.
                if (explainScroll > explainScrollMax) explainScroll = explainScrollMax;
            } else if (s->IsPressed(KEY_DECIDE) || s->IsPressed(KEY_CANCEL) || s->IsPressed(KEY_EXTRA1)) {
                statusState = STATUS_MAIN;
                explainScroll = 0;
                explainScrollMax = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        }
    }
}

namespace {

void DrawPortraitSlide(CSystem* system, int handle, int f, int limit) {
    // While f is within the limit, the portrait moves left by 12 pixels a step and gains 40 of
    // opacity. With f = 2 it is at x = 48 with alpha 80, and with f = 5 at x = 12 with alpha 200.
    // After that it is drawn at x = 0 without blending. The limit should stay at 6 or below, as 40
    // * 7 exceeds the alpha range of 255.
    if (f <= limit) {
        SetBlendMode(BLEND_ALPHA, 40 * f);
        system->DrawImageShaken(72 - 12 * f, 0, handle, 1, 0);
        SetBlendMode(BLEND_NONE, 0);
    } else {
        system->DrawImageShaken(0, 0, handle, 1, 0);
    }
}

// A stock value right-aligned at x; a negative one as its absolute value
// tinted, with a minus sign in front.
void DrawStock(CSystem* system, int value, int x, int y) {
    // The number is drawn without its sign, and the sign is placed by allowing 8 pixels per digit.
    // For -123 the digits 123 end at x and the minus goes to x - 24. The tint is lifted before the
    // sign is drawn.
    if (value < 0) {
        int a = system->Abs(value);
        SetDrawBrightness(255, 128, 128);
        system->DrawNumber(a, x, y, 1, 1);
        SetDrawBrightness(255, 255, 255);
        DrawFormattedText(x - 8 * system->CountDigits(a), y, kWhite, system->font16, "-");
    } else {
        system->DrawNumber(value, x, y, 1, 1);
    }
}

}  // namespace

// Draws the view chosen by statusState without changing any state. Blend mode and brightness stay
// in force until set again, so each block that changes them puts them back before the next image.
void CMenu::DrawStatus() {
    CSystem* s = system;
    int font = s->font16;
    int n = SlotCharacter(statusMember);
    bool filled = n != 0;
    // c is null for an empty slot, so everything that reads it must stay behind a test of filled.
    CCharacter* c = filled ? party->characters[n] : nullptr;

    // Steps 0 to 5 after ShowStatusMember are the slide, and from step 6 the portrait rests in
    // place.
    auto portrait = [&]() {
        if (filled) DrawPortraitSlide(s, c->portraitLarge, statusFrames, 5);
    };
    // Draws the name plate with level, class names and experience, then the party map. The detail
    // views call it after portrait() so that it lies over the picture. An empty slot gets the
    // plain plate at half brightness.
    auto plateRest = [&](bool mainView) {
        if (filled) {
            DrawImage(0, 40, statusNameBaseImages[c->subclass != 0 ? 1 : 0], 1);
            DrawFormattedText(70, 45, kWhite, s->font32, "%s", c->fullName);
            // Each digit of the level takes 24 pixels, and both the label and the number move left
            // by that width. Level 123 gives w = 72, so "Lv" is at 478 and the number at 500.
            int w = 24 * s->CountDigits(c->level);
            DrawFormattedText(550 - w, 56, kWhite, font, "Lv");
            s->DrawNumber(c->level, 572 - w, 32, 2, 0);
            // The character number doubles as the index of the main class name, and subclass
            // indexes the same table. Numbers of 200 or more and missing names become an empty
            // string, so a null pointer is not passed to the formatter.
            const char* cls = n < 200 && party->classNames[n] ? party->classNames[n] : "";
            if (c->subclass != 0) {
                const char* sub = c->subclass > 0 && c->subclass < 200 && party->classNames[c->subclass]
                                      ? party->classNames[c->subclass]
                                      : "";
                DrawFormattedText(104, 109, kWhite, font, "%s", cls);
                DrawFormattedText(104, 132, kWhite, font, "%s", sub);
            } else {
                DrawFormattedText(70, 109, kWhite, font, "%s", cls);
            }
            s->DrawNumber(c->exp, 70, 84, 1, 0);
            // The main view leaves this figure out from level 9999999 on, while the other two
            // views draw it at any level.
            if (!mainView || c->level < 9999999)
                s->DrawNumber(CParty::ExpForLevel(c->level, c->expRate), 278, 84, 1, 0);
        } else {
            SetDrawBrightness(128, 128, 128);
            DrawImage(0, 40, statusNameBaseImages[0], 1);
            SetDrawBrightness(255, 255, 255);
        }
        DrawPartyMap(statusMember, 1);
    };

    DrawBackdrop();
    const char* help = "";
    switch (statusState) {
        case STATUS_PICK_MEMBER:
            SetDrawBrightness(128, 128, 128);
            DrawHeader();
            DrawTabBar();
            SetDrawBrightness(255, 255, 255);
            party->DrawPartyStatusBar(150, 255, 200);
            DrawMemberHighlight(statusMember);
            DrawCursorRings(statusMember, statusPickFrames, 0, 255, 255);
            help = "ステータスを閲覧したいキャラの選択";
            break;
        case STATUS_MAIN:
        // The explanation sheet shares this drawing and is laid over it at the very end of the
        // method.
        case STATUS_EXPLAIN:
            DrawImage(0, 241, party->equipBaseImage, 1);
            DrawImage(0, 348, party->statusBaseImage, 1);
            DrawImage(0, 455, party->resistBaseImage, 1);
            DrawImage(0, 560, statusOtherImages[1], 1);
            portrait();
            // These party calls get n even when it is 0, so an empty slot goes through the same
            // path as a filled one.
            party->DrawEquipmentSlots(n, 58, 245);
            party->DrawMainStats(n, 58, 352, 0);
            party->DrawResistances(n, 58, 459, 0);
            if (filled) {
                DrawImage(60, 564, statusOtherImages[0], 1);
                s->DrawNumber(c->reserveHpRegen, 210, 566, 1, 1);
                s->DrawNumber(c->reserveMpRegen, 382, 566, 1, 1);
            } else {
                SetDrawBrightness(128, 128, 128);
                DrawImage(60, 564, statusOtherImages[0], 1);
                SetDrawBrightness(255, 255, 255);
            }
            plateRest(true);
            DrawImage(0, 80, statusExplainImages[1], 1);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            DrawImage(0, 122, statusRightBottomImage, 1);
            SetBlendMode(BLEND_NONE, 0);
            DrawImage(0, 122, statusExplainImages[2], 1);
            if (!filled) SetDrawBrightness(128, 128, 128);
            DrawImage(537, 265, party->statusLvImage, 1);
            SetDrawBrightness(255, 255, 255);
            if (filled)
                for (int j = 0; j < 14; ++j) s->DrawNumber(c->statRaises[j], 780, 290 + 21 * j, 1, 1);
            help = "キャラクターのメインステータス情報";
            break;
        case STATUS_SKILLS:
            // The equipment panel image, stretched 7.5 times and turned by a quarter turn
            // (1.5707961 radians), serves as the background of the skill list.
            s->DrawImageTurned(412, 300, 1.0, 7.5, 1.5707961, party->equipBaseImage, 0);
            portrait();
            if (filled) {
                // Skills run down a column of 20 and then move on to the next column. Entry 25 is
                // column 1, row 5, so its bar is at x = 414, y = 269. The test against 60 is
                // needed because learnCount comes from CountSkills, which has no such cap.
                for (int k = 0; k < learnCount && k < 60; ++k) {
                    const LearnEntry& e = learnList[k];
                    int column = k / 20;
                    int row = k % 20;
                    int bar;
                    // The bar image depends on the skill id alone: 30 and 120 use bar 0, 500 uses
                    // bar 4 and 1000 uses bar 6.
                    if (e.skillId < 50 || e.skillId == 120 || e.skillId == 121)
                        bar = s->choiceBarL[0];
                    else if (e.skillId > 999)
                        bar = s->choiceBarL[6];
                    else
                        bar = s->choiceBarL[4];
                    SetBlendMode(BLEND_ALPHA, 200);
                    DrawImage(70 + 344 * column, 164 + 21 * row, bar, 1);
                    SetBlendMode(BLEND_NONE, 0);
                    unsigned int colour;
                    if (e.state == LearnState::LEARN_MASTERED)
                        colour = MakeColour(0, 255, 175);
                    else if (e.state == LearnState::LEARN_LOCKED)
                        colour = MakeColour(80, 80, 80);
                    else
                        colour = e.level == 0 ? MakeColour(140, 140, 140) : kWhite;
                    const char* name = party->classSkill && e.skillId >= 0 && e.skillId < SKILL_ID_COUNT &&
                                               party->classSkill->name[e.skillId]
                                           ? party->classSkill->name[e.skillId]
                                           : "";
                    DrawFormattedText(80 + 344 * column, 166 + 21 * row, colour, font, "%s Lv%d", name,
                                      e.level);
                }
            }
            plateRest(false);
            DrawImage(0, 80, statusExplainImages[7], 1);
            help = "キャラクターの所持スキル情報";
            break;
        case STATUS_OTHER: {
            portrait();
            plateRest(false);
            DrawImage(0, 80, statusExplainImages[3], 1);
            DrawImage(0, 0, statusOtherImages[4], 1);
            if (filled) {
                // These are the statBase entries that get a bar. Indexes 1 and 2 are left out, so
                // the row number j is not the stat index.
                const int entries[6] = {0, 3, 4, 5, 6, 7};
                for (int j = 0; j < 6; ++j) {
                    int64_t value = c->statBase[entries[j]];
                    // Bars are 2 pixels per point. The width stays 64-bit until it is known to be
                    // 600 or less, so a huge stat can't wrap around when it is narrowed to int.
                    int64_t w = 2 * value;
                    int y = 170 + 15 * j;
                    // A value of 120 gives a bar from 146 to 386 with its number at 384. A value
                    // of 300 just fits at 600 pixels. From 301 on the bar stays at full length, is
                    // tinted blue and gets two additive passes, so that it stands out as off the
                    // scale.
                    if (w <= 600) {
                        int wi = static_cast<int>(w);
                        DrawImageStretched(146, y, 146 + wi, y + 12, statusOtherImages[2], 1);
                        SetBlendMode(BLEND_ADD, 128);
                        DrawImageStretched(146, y, 146 + wi, y + 12, statusOtherImages[2], 1);
                        SetBlendMode(BLEND_NONE, 0);
                        s->DrawNumber(value, 144 + wi, y - 4, 1, 0);
                    } else {
                        SetDrawBrightness(0, 100, 255);
                        DrawImageStretched(146, y, 746, y + 12, statusOtherImages[2], 1);
                        SetBlendMode(BLEND_ADD, 255);
                        DrawImageStretched(146, y, 746, y + 12, statusOtherImages[2], 1);
                        DrawImageStretched(146, y, 746, y + 12, statusOtherImages[2], 1);
                        SetBlendMode(BLEND_NONE, 0);
                        SetDrawBrightness(255, 255, 255);
                        s->DrawNumber(value, 744, y - 4, 1, 0);
                    }
                }
                for (int j = 0; j < 6; ++j) s->DrawNumber(c->levelBonus[j], 282, 279 + 21 * j, 1, 1);
                for (int j = 0; j < 8; ++j) {
                    int count = c->boostUses[j];
                    // The higher threshold has to be tested first, or counts of 20 and more would
                    // stop at the second colour. A count of 12 is tinted cyan, 20 yellow, and 9 or
                    // less stays plain. The brightness is reset for each row so the tint doesn't
                    // carry over.
                    if (count > 19)
                        SetDrawBrightness(255, 255, 100);
                    else if (count > 9)
                        SetDrawBrightness(100, 255, 255);
                    s->DrawNumber(count, 282, 421 + 21 * j, 1, 1);
                    SetDrawBrightness(255, 255, 255);
                }
            }
            const char* labels[4] = {"戦闘ポイント", "LvUPボーナスストック", "スキルポイントストック",
                                     "修練の書使用回数"};
            // The four labels are drawn for an empty slot too, but their values are skipped
            // because c is null there. The two stocks go through DrawStock, which can show a
            // negative value.
            for (int j = 0; j < 4; ++j) {
                int top = 270 + 25 * j;
                SetBlendMode(BLEND_ALPHA, 200);
                DrawImage(0, top, statusOtherImages[5], 1);
                SetBlendMode(BLEND_NONE, 0);
                DrawFormattedText(500, top + 2, kWhite, font, "%s", labels[j]);
                if (!filled) continue;
                switch (j) {
                    case 0: s->DrawNumber(c->battlePoints, 770, top + 2, 1, 1); break;
                    case 1: DrawStock(s, c->levelBonusStock, 770, top + 2); break;
                    case 2: DrawStock(s, c->skillPoints, 770, top + 2); break;
                    default: s->DrawNumber(c->skillItemUses, 770, top + 2, 1, 1); break;
                }
            }
            help = "キャラクターのその他情報";
            break;
        }
    }
    DrawUpperAccessory();
    DrawHelpLine(help);
    // Drawn last so that it covers the page and the help line. Scrolling down moves the image up,
    // hence the negative offset.
    if (statusState == STATUS_EXPLAIN) DrawImage(0, -explainScroll, statusLeftExplainImage, 1);
}

// ------------------------------------------------------------- equipment

void CMenu::BuildEquipPreview() {
    int n = SlotCharacter(equipMember);
    if (n == 0) return;
    party->CopyCharacter(PREVIEW_RECORD, n);
    CCharacter* preview = party->characters[PREVIEW_RECORD];
    int slot = equipSlot >= 0 && equipSlot < 4 ? equipSlot : 0;
    // Emptied first, so the remove row and items never obtained show the member with nothing in
    // this slot.
    preview->equipment[slot] = 0;
    // Each page lists 20 ids in 10 rows of two columns, with columns counted from 1. Page 0, row
    // 0, column 1 is id 1, and page 1, row 3, column 2 is id 28.
    int id = 20 * equipPage + 2 * equipRow + equipColumn;
    // The row test matters because row -1 can still produce a valid id: page 1, row -1, column 2
    // gives 20, which belongs to page 0. Stock isn't checked, so an item once obtained can be
    // previewed with none left, though UpdateEquip won't put it on.
    if (equipRow >= 0 && id > 0 && id < ITEM_ID_COUNT && CEquipList::everObtained[id] != 0)
        preview->equipment[slot] = id;
    party->RefreshCharacter();
}

// Adds one piece of an item to the stock and marks it as obtained. Ids out of range, including 0
// for an empty slot, are ignored. The caller must clear or overwrite the equipment slot itself, or
// the item would exist both there and in the stock.
void CMenu::ReturnToStock(int id) {
    if (id <= 0 || id >= ITEM_ID_COUNT) return;
    CEquipList::everObtained[id] = 1;
    CEquipList::ownedCount[id] += 1;
    // The stock holds at most 999 of an item, so a piece returned at 999 leaves the count as it
    // is.
    if (CEquipList::ownedCount[id] > 999) CEquipList::ownedCount[id] = 999;
}

// Runs one step of the equipment page, from member to slot to item list, with cancel going back
// one level. A successful change also returns to the slot choice.
void CMenu::UpdateEquip() {
    CSystem* s = system;
    // Handed to RecomputeStats after each change, as 1 when openedInDungeon is 0 and as 0
    // otherwise.
    int refill = openedInDungeon == 0 ? 1 : 0;
    switch (equipState) {
        case EQUIP_PICK_MEMBER:
            equipPickFrames += 1;
            if (GridMove(s, &equipMember)) {
                equipPickFrames = 4;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                if (SlotCharacter(equipMember) == 0) {
                    s->PlaySe(s->seError);
                } else {
                    s->sceneTimer = 0;
                    equipState = EQUIP_PICK_SLOT;
                    s->PlaySe(s->seDecide);
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                page = MENU_MAIN;
                equipState = EQUIP_PICK_MEMBER;
                equipMember = 0;
                equipPickFrames = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        case EQUIP_PICK_SLOT:
            equipSlotFrames += 1;
            if (s->IsPressed(KEY_UP)) {
                equipSlot = equipSlot == 0 ? 3 : equipSlot - 1;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DOWN)) {
                equipSlot = equipSlot == 3 ? 0 : equipSlot + 1;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_RIGHT)) {
                // Changing the member here keeps the chosen slot, so the same slot can be compared
                // across the party. The counter restarts so the new portrait slides in.
                equipMember = equipMember == 11 ? 0 : equipMember + 1;
                equipSlotFrames = 0;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_LEFT)) {
                equipMember = equipMember == 0 ? 11 : equipMember - 1;
                equipSlotFrames = 0;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                if (SlotCharacter(equipMember) == 0) {
                    s->PlaySe(s->seError);
                } else {
                    s->sceneTimer = 0;
                    equipListFrames = 0;
                    // Slot 0 has its own list and always starts on the remove row of page 0. The
                    // other slots share the second list and keep the last cursor position, but a
                    // page below 10, left over from the first list, is moved up to 10.
                    if (equipSlot == 0) {
                        equipColumn = 1;
                        equipRow = -1;
                        equipPage = 0;
                        equipState = EQUIP_PICK_MAIN;
                    } else {
                        equipState = EQUIP_PICK_SUB;
                        if (equipPage < 10) equipPage = 10;
                    }
                    // Runs once the cursor is set, so the first frame of the list already compares
                    // against the right item.
                    BuildEquipPreview();
                    s->PlaySe(s->seDecide);
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                equipState = EQUIP_PICK_MEMBER;
                equipSlot = 0;
                equipSlotFrames = 0;
                s->PlaySe(s->seCancel);
            }
            break;
        case EQUIP_PICK_MAIN:
        case EQUIP_PICK_SUB: {
            equipListFrames += 1;
            // First and last page of the list, both included. Pages 0 to 2 hold ids 1 to 60, and
            // pages 10 to 21 hold ids 201 to 440.
            int first = equipState == EQUIP_PICK_MAIN ? 0 : 10;
            int last = equipState == EQUIP_PICK_MAIN ? 2 : 21;
            int n = SlotCharacter(equipMember);
            if (s->IsPressed(KEY_UP)) {
                // Rows run from -1 to 9, where -1 is the bar that takes the equipment off, so the
                // cursor has eleven stops.
                equipRow = equipRow == -1 ? 9 : equipRow - 1;
                BuildEquipPreview();
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DOWN)) {
                equipRow = equipRow == 9 ? -1 : equipRow + 1;
                BuildEquipPreview();
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_RIGHT)) {
                // Right goes through both columns before turning the page: column 1, column 2,
                // then column 1 of the next page, with the last page wrapping to the first. Left
                // does the reverse and enters the previous page at column 2.
                if (equipColumn == 1) {
                    equipColumn = 2;
                } else {
                    equipColumn = 1;
                    equipPage = equipPage >= last ? first : equipPage + 1;
                }
                BuildEquipPreview();
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_LEFT)) {
                if (equipColumn == 2) {
                    equipColumn = 1;
                } else {
                    equipColumn = 2;
                    equipPage = equipPage <= first ? last : equipPage - 1;
                }
                BuildEquipPreview();
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                if (n == 0) {
                    s->PlaySe(s->seError);
                    break;
                }
                CCharacter* c = party->characters[n];
                int slot = equipSlot >= 0 && equipSlot < 4 ? equipSlot : 0;
                if (equipRow == -1) {
                    if (c->equipment[slot] == 0) {
                        s->PlaySe(s->seError);
                    } else {
                        // The id is read from the slot, so the item must go back to stock before
                        // the slot is cleared. Stats are recomputed last, from the emptied slot.
                        ReturnToStock(c->equipment[slot]);
                        c->equipment[slot] = 0;
                        c->RecomputeStats(refill);
                        equipState = EQUIP_PICK_SLOT;
                        s->PlaySe(s->seDecide);
                    }
                } else {
                    int id = 20 * equipPage + 2 * equipRow + equipColumn;
                    // Unlike the preview, wearing an item needs at least one in stock. The test
                    // comes before the old item is returned, so choosing the item already worn is
                    // refused when no spare is left.
                    if (id <= 0 || id >= ITEM_ID_COUNT || CEquipList::everObtained[id] == 0 ||
                        CEquipList::ownedCount[id] <= 0) {
                        s->PlaySe(s->seError);
                    } else {
                        // The old item goes back and the new one is taken out. Swapping id 5 for
                        // id 12 with 3 and 1 in stock leaves 4 and 0.
                        if (c->equipment[slot] != 0) ReturnToStock(c->equipment[slot]);
                        c->equipment[slot] = id;
                        CEquipList::ownedCount[id] -= 1;
                        c->RecomputeStats(refill);
                        equipState = EQUIP_PICK_SLOT;
                        s->PlaySe(s->seDecide);
                    }
                }
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                // Remembered before the state changes, because the sound depends on which list was
                // open.
                bool mainList = equipState == EQUIP_PICK_MAIN;
                equipState = EQUIP_PICK_SLOT;
                s->PlaySe(mainList ? s->seCancel : s->seSelect);
            }
            break;
        }
    }
}

// Draws one of three layouts: the member grid, the slot view, or the item list over a darkened
// slot view. The first two return early.
void CMenu::DrawEquip() {
    CSystem* s = system;
    int n = SlotCharacter(equipMember);
    DrawBackdrop();
    DrawUpperAccessory();
    if (equipState == EQUIP_PICK_MEMBER) {
        SetDrawBrightness(128, 128, 128);
        DrawHeader();
        DrawTabBar();
        SetDrawBrightness(255, 255, 255);
        DrawHelpLine("装備変更を行うキャラの選択");
        party->DrawPartyStatusBar(150, 255, 200);
        DrawMemberHighlight(equipMember);
        DrawCursorRings(equipMember, equipPickFrames, 0, 255, 255);
        return;
    }
    // Each slot line is 8 pixels further right and 22 lower than the one above, so slot 2 is
    // framed from (74, 89) to (418, 110). The second box, one pixel inside, makes the outline two
    // pixels thick.
    auto slotCursor = [&]() {
        int sl = equipSlot;
        DrawBox(58 + 8 * sl, 45 + 22 * sl, 402 + 8 * sl, 66 + 22 * sl, MakeColour(255, 0, 0), 0);
        DrawBox(59 + 8 * sl, 46 + 22 * sl, 401 + 8 * sl, 65 + 22 * sl, MakeColour(255, 0, 0), 0);
    };
    DrawHelpLine("装備を変更したいスロットの選択");
    DrawImage(0, 40, party->equipBaseImage, 1);
    if (equipState == EQUIP_PICK_SLOT) {
        // Drawing the panel twice makes its translucent parts denser, so the figures on top are
        // easier to read.
        s->DrawImageTurned(400, 437, 1.4, 1.0, 0.0, party->statusBaseImage, 0);
        s->DrawImageTurned(400, 437, 1.4, 1.0, 0.0, party->statusBaseImage, 0);
        if (n != 0) {
            // The same slide as DrawPortraitSlide with a limit of 5, but drawn with plain
            // DrawImage.
            int f = equipSlotFrames;
            if (f <= 5) {
                SetBlendMode(BLEND_ALPHA, 40 * f);
                DrawImage(72 - 12 * f, 0, party->characters[n]->portraitLarge, 1);
                SetBlendMode(BLEND_NONE, 0);
            } else {
                DrawImage(0, 0, party->characters[n]->portraitLarge, 1);
            }
        }
        party->DrawEquipmentSlots(n, 58, 45);
        party->DrawMainStats(n, 30, 394, 0);
        party->DrawResistances(n, 408, 394, 0);
        slotCursor();
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 492, nBaseImages[0], 1);
        SetBlendMode(BLEND_NONE, 0);
        // The mask keeps the index within the four equipment slots.
        if (n != 0) DrawItemDetail(party->characters[n]->equipment[equipSlot & 3]);
        DrawPartyMap(equipMember, 0);
        return;
    }
    if (n != 0) DrawImage(0, 0, party->characters[n]->portraitLarge, 1);
    party->DrawEquipmentSlots(n, 58, 45);
    slotCursor();
    DrawPartyMap(equipMember, 0);
    SetBlendMode(BLEND_ALPHA, 200);
    // This black box at alpha 200 darkens everything drawn so far. What belongs to the list has to
    // be drawn after it to stay bright.
    DrawBox(0, 0, 800, 600, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
    s->DrawImageTurned(400, 437, 1.4, 1.0, 0.0, party->statusBaseImage, 0);
    s->DrawImageTurned(400, 437, 1.4, 1.0, 0.0, party->statusBaseImage, 0);
    // The preview record is only as current as the last BuildEquipPreview call, which UpdateEquip
    // makes on opening the list and on every cursor move.
    party->DrawMainStatComparison(PREVIEW_RECORD, n, 30, 394, 0);
    party->DrawResistanceComparison(PREVIEW_RECORD, n, 408, 394, 0);
    int icon = inspectIcons[equipState == EQUIP_PICK_MAIN ? 0 : 1];
    int f = equipListFrames;
    // The icon turns and grows into place: f = 0 gives scale 0.76 at -72 degrees, f = 3 gives 0.88
    // at -36, and f = 6 gives 1.0 at 0, which matches the resting picture.
    if (f <= 6)
        DrawImageRotated(540, 78, 0.76 + 0.04 * f, (12 * f - 72) * kDegree, icon, 1);
    else
        DrawImageRotated(540, 78, 1.0, 0.0, icon, 1);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 492, nBaseImages[0], 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 492, nBaseImages[0], 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 492, nBaseImages[0], 1);
    SetBlendMode(BLEND_NONE, 0);
    int id = 20 * equipPage + 2 * equipRow + equipColumn;
    if (equipRow >= 0 && id > 0 && id < ITEM_ID_COUNT && CEquipList::everObtained[id] != 0) DrawItemDetail(id);
    party->DrawItemListPage(equipPage, 56, 164);
    // The bar is at y = 143, one row height of 21 above the first list row at 164, so the cursor
    // formula below reaches it with row -1.
    DrawImage(56, 143, party->removeEquipBarImage, 1);
    DrawFormattedText(326, 145, MakeColour(255, 100, 100), s->font16, "- 装 備 を 外 す -");
    int c = equipColumn;
    int r = equipRow;
    // Columns are 344 pixels apart and rows 21. Column 2, row 4 is framed from (400, 248) to (744,
    // 269).
    DrawBox(56 + 344 * (c - 1), 164 + 21 * r, 400 + 344 * (c - 1), 185 + 21 * r, MakeColour(255, 0, 0), 0);
    DrawBox(57 + 344 * (c - 1), 165 + 21 * r, 399 + 344 * (c - 1), 184 + 21 * r, MakeColour(255, 0, 0), 0);
}

// ------------------------------------------------------------ belongings

namespace {

// First and last list page of each category, both included. At 20 ids a page these are ids 1 to
// 60, 201 to 440, 501 to 600 and 801 to 980. The first two ranges match the lists in UpdateEquip.
const int kCategoryPages[4][2] = {{0, 2}, {10, 21}, {25, 29}, {40, 48}};

}  // namespace

// Runs one step of the belongings page: pick a category, then browse its pages. Browsing has no
// decide action and changes nothing but the cursor, so equipment and stock stay as they are.
void CMenu::UpdateItems() {
    CSystem* s = system;
    if (itemsState == ITEMS_PICK_CATEGORY) {
        // Counts only while a category is being picked and isn't reset when the category changes,
        // so the icons turn into place once on opening the page.
        itemsFrames += 1;
        if (s->IsPressed(KEY_RIGHT)) {
            itemsCategory = itemsCategory == 3 ? 0 : itemsCategory + 1;
            s->PlaySe(s->seSelect);
        } else if (s->IsPressed(KEY_LEFT)) {
            itemsCategory = itemsCategory == 0 ? 3 : itemsCategory - 1;
            s->PlaySe(s->seSelect);
        } else if (s->IsPressed(KEY_DECIDE)) {
            s->sceneTimer = 0;
            itemsState = ITEMS_BROWSE;
            itemsColumn = 1;
            itemsRow = 0;
            int cat = itemsCategory & 3;
            // The page range is fixed on entering the list, and the left and right keys below wrap
            // within it.
            itemsPage = itemsFirstPage = kCategoryPages[cat][0];
            itemsLastPage = kCategoryPages[cat][1];
            s->PlaySe(s->seDecide);
        } else if (s->IsPressed(KEY_CANCEL)) {
            page = MENU_MAIN;
            itemsCategory = 0;
            itemsFrames = 0;
            s->PlaySe(s->seCancel);
        }
        return;
    }
    if (s->IsPressed(KEY_UP)) {
        // Rows are 0 to 9 here, as this list has no remove bar above it.
        itemsRow = itemsRow == 0 ? 9 : itemsRow - 1;
        s->PlaySe(s->seSelect);
    } else if (s->IsPressed(KEY_DOWN)) {
        itemsRow = itemsRow == 9 ? 0 : itemsRow + 1;
        s->PlaySe(s->seSelect);
    } else if (s->IsPressed(KEY_RIGHT)) {
        if (itemsColumn == 1) {
            itemsColumn = 2;
        } else {
            itemsColumn = 1;
            itemsPage = itemsPage >= itemsLastPage ? itemsFirstPage : itemsPage + 1;
        }
        s->PlaySe(s->seSelect);
    } else if (s->IsPressed(KEY_LEFT)) {
        if (itemsColumn == 2) {
            itemsColumn = 1;
        } else {
            itemsColumn = 2;
            itemsPage = itemsPage <= itemsFirstPage ? itemsLastPage : itemsPage - 1;
        }
        s->PlaySe(s->seSelect);
    } else if (s->IsPressed(KEY_CANCEL)) {
        // The category is kept, so cancelling returns to the icon that was open.
        itemsState = ITEMS_PICK_CATEGORY;
        s->PlaySe(s->seCancel);
    }
}

void CMenu::DrawItems() {
    CSystem* s = system;
    DrawBackdrop();
    DrawUpperAccessory();
    DrawHeader();
    DrawTabBar();
    party->DrawPartyStatusBar(150, 255, 200);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawBox(0, 0, 800, 600, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
    // Drawn a second time because the dark box above has just covered the first one.
    DrawUpperAccessory();
    bool browse = itemsState == ITEMS_BROWSE;
    DrawHelpLine(browse ? "詳細を閲覧したい所持品を選択する" : "閲覧する所持品のカテゴリを選択する");
    // The list panel is faint while a category is being picked and fully opaque once the list is
    // in use.
    SetBlendMode(BLEND_ALPHA, browse ? 255 : 64);
    s->DrawImageTurned(450, 372, 1.4, 2.45, 0.0, party->equipBaseImage, 0);
    s->DrawImageTurned(450, 372, 1.4, 2.45, 0.0, party->equipBaseImage, 0);
    SetBlendMode(BLEND_NONE, 0);
    int f = itemsFrames;
    // The scale climbs from 0.64 to 1.0 and the angle from -72 degrees to 0 over six steps, so
    // both meet their resting values without a jump.
    double g = f <= 6 ? 0.64 + 0.06 * f : 1.0;
    double angle = f <= 6 ? (12 * f - 72) * kDegree : 0.0;
    int cat = itemsCategory & 3;
    for (int i = 0; i < 4; ++i) {
        bool chosen = i == cat;
        if (!chosen) SetDrawBrightness(128, 128, 128);
        // Icons that aren't chosen are drawn at two thirds of the size and half brightness.
        DrawImageRotated(120 + 130 * i, 172, chosen ? g : g * 2 / 3, angle, inspectIcons[i], 1);
        SetDrawBrightness(255, 255, 255);
    }
    SetBlendMode(BLEND_ADD, 255);
    // The angle in degrees is a running frame count: 2 seconds and 30 frames give 150. With 60
    // frames to a second, the circle turns once in 6 seconds. Without a town object, -1 is passed
    // as the image handle and the pointer isn't followed.
    DrawImageRotated(120 + 130 * cat, 172, 1.0, (60 * s->playSeconds + s->frameInSecond) * kDegree,
                     town != nullptr ? town->smallCirclePicture : -1, 1);
    SetBlendMode(BLEND_NONE, 0);
    // The chosen icon is drawn again because the circle was just added over it.
    DrawImageRotated(120 + 130 * cat, 172, g, angle, inspectIcons[cat], 1);
    if (browse) {
        party->DrawItemListPage(itemsPage, 56, 274);
        int c = itemsColumn;
        int r = itemsRow;
        // The same columns as in DrawEquip, written differently: 344 * c - 288 is 56 for column 1
        // and 400 for column 2.
        DrawBox(344 * c - 288, 274 + 21 * r, 344 * c + 56, 295 + 21 * r, MakeColour(255, 0, 0), 0);
        DrawBox(344 * c - 287, 275 + 21 * r, 344 * c + 55, 294 + 21 * r, MakeColour(255, 0, 0), 0);
    } else {
        SetBlendMode(BLEND_ALPHA, 64);
        // While a category is being picked, its first page is shown faintly as a foretaste,
        // without a cursor.
        party->DrawItemListPage(kCategoryPages[cat][0], 56, 274);
        SetBlendMode(BLEND_NONE, 0);
    }
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 492, nBaseImages[0], 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 492, nBaseImages[0], 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 492, nBaseImages[0], 1);
    SetBlendMode(BLEND_NONE, 0);
    if (browse) {
        int id = 20 * itemsPage + 2 * itemsRow + itemsColumn;
        // Details appear for any item ever obtained, even when none is left in stock.
        if (id > 0 && id < ITEM_ID_COUNT && CEquipList::everObtained[id] != 0) DrawItemDetail(id);
    }
}
