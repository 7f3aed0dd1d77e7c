// The level-up hall's pages: the menu, the character choice, the level and
// bonus pages, the result of levelling everyone, the special items, level
// down and the common level.
#include "app/system.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/hall_shared.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// Draws the hall from the state that UpdateLevelHall leaves behind; it changes drawing settings
// but no character. DrawLevelHall picks the page by hallState and builds it back to front from
// shared helpers, with later calls painting over earlier ones. The menu screen also serves as the
// backdrop for the item pages. Level and bonus pages set the real record against PREVIEW_RECORD,
// so they rely on the update code keeping that copy current. Animations are plain formulas of
// sceneTimer, and several of them end on the frame at which the update code changes page.
constexpr double kPi = 3.14159265;
// Red, green and blue parts, handed on separately to the status panels, the accessories and
// SetDrawBrightness.
const unsigned int kTint[3] = {255, 25, 0};

// The index is hallMenuCursor, on whose value UpdateLevelHall acts, so reordering rows here means
// changing that code and kMenuDescriptions as well.
const char* const kMenuLabels[7] = {
    "キャラの個別LvUP", "キャラ全員の一括LvUP", "LvUPボーナス設定", "特殊アイテム使用",
    "キャラのレベルダウン", "パーティ全員のLv統一", "戻る",
};
const char* const kMenuDescriptions[7] = {
    "EXPを使い、キャラ個別でLvを上昇させる",
    "全キャラについて、現在所持しているEXPで上げられる最大値までLvを上昇させる",
    "キャラが保持しているLvUPボーナスを使い、ステータスを上昇させる",
    "キャラに使用するタイプの特殊アイテムを使う",
    "任意にキャラのレベルを下げる。レベル低下分の経験値は手元に戻る",
    "現在パーティに加入中のキャラ全員のLvを、指定したLvに揃える。",
    "エルシアに戻る",
};
// Painted behind the result of levelling everyone, with row 1 marked; these rows take no input.
const char* const kResultLabels[4] = {"キャラの個別LvUP", "キャラ全員の一括LvUP", "LvUPボーナス設定", "戻る"};
const char* const kBonusLabels[6] = {"最大HP上昇", "攻撃上昇", "防御上昇", "魔力上昇", "精神上昇", "敏捷上昇"};
// Indices into sys.elementIcon in the order of levelBonus and kBonusLabels. They are not
// consecutive: 1 and 2 are passed over.
const int kBonusIcons[6] = {0, 3, 4, 5, 6, 7};

unsigned int White() { return MakeColour(255, 255, 255); }

void Title(const CSystem& sys, const char* text) { DrawFormattedText(12, 12, White(), sys.font16, "%s", text); }

// Frames of the play clock: the turning pictures follow it.
int Clock(const CSystem& sys) { return 60 * sys.playSeconds + sys.frameInSecond; }

// Formation slots use 0 for empty, so 0 counts as no character here.
bool HasCharacter(const CParty& p, int n) { return n > 0 && n < CHARACTER_RECORD_COUNT && p.characters[n] != nullptr; }

}  // namespace

// Looks at hallState itself because it is drawn for several pages: fading in or out around the
// menu, and darkened as the backdrop of the item pages.
void CTown::DrawHallMenuScreen() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    DrawCharacterBackdrop(180, true, false);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawBox(0, 65, 800, 227, MakeColour(200, 70, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
    sys.DrawImageShaken(0, 322, blackStripePicture, 1, 1);
    sys.DrawImageShaken(382, 63, panoramaPictures[1], 1, 1);
    DrawHostEntrance(hostPortrait, 0);

    bool anyone = false;
    for (int n = 0; n <= 56; ++n)
        if (party->CanLevelUp(n) == 1) anyone = true;
    // The last argument is the index of the bulk level-up row when nobody can level, or -1 when
    // that row may be used; UpdateLevelHall refuses the row under the same condition.
    DrawFacilityMenuRows(kMenuLabels, 7, hallMenuCursor, 1, anyone ? -1 : 1);

    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], true);
    party->DrawFrontRowStatusBar(kTint[0], kTint[1], kTint[2]);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    if (hallMenuCursor >= 0 && hallMenuCursor < 7) Title(sys, kMenuDescriptions[hallMenuCursor]);

    // Falls from 300 to 0 at frame 20, when the update code opens the menu. The leaving fade
    // passes 255 at frame 17, well ahead of the exit at frame 30.
    if (hallState == HALL_ENTER) DrawFadeBox(300 - 15 * t);
    if (hallState == HALL_LEAVE) DrawFadeBox(15 * t);
    // Menu row 3 opens state (3 + 1) * 10 = 40, so this range darkens the menu behind the item
    // choice.
    if (hallState >= 40 && hallState <= 49) DrawFadeBox(200);
}

void CTown::DrawHallCharacterHeader(int page) {
    CSystem& sys = *system;
    CParty& p = *party;
    // hallCharacter may hold no valid record, so the header is skipped instead of reading one.
    if (!HasCharacter(p, hallCharacter)) return;
    const CCharacter& c = *p.characters[hallCharacter];
    const int t = sys.sceneTimer;
    const bool bonusPage = page == HALL_BONUS_AFTER_LEVEL_UP || page == HALL_BONUS;

    // The bonus pages draw the portrait under their rows and the rest above.
    if (!bonusPage) {
        // Other pages pass a fixed 6 in place of the timer, so the portrait does not slide again
        // when the result page restarts it.
        const bool slide = page == HALL_LEVEL_COUNT || page == HALL_LEVEL_DOWN_COUNT ||
                           page == HALL_LEVEL_DOWN_DONE;
        DrawSlidingPortrait(c.portraitLarge, slide ? t : 6);
    }
    DrawLayeredPlate(0, 50, hallPictures[0], hallPictures[1]);
    DrawLargeName(32, 64, c.fullName);
    DrawImage(52, 140, p.miniLvImage, 1);

    // Which side is derived depends on whether the change has been made. Before it, the count is
    // added to or taken from c.level. After a level-up, c.level is already the new level and the
    // old one comes from hallReferenceLevel. After a level down the count is 0, so both show the
    // new level.
    int first = c.level;
    int second = c.level;
    switch (page) {
        case HALL_LEVEL_COUNT: second = c.level + hallLevelCount; break;
        case HALL_LEVEL_UP_RESULT:
        case HALL_BONUS_AFTER_LEVEL_UP: first = hallReferenceLevel; break;
        case HALL_LEVEL_DOWN_COUNT:
        case HALL_LEVEL_DOWN_DONE: second = c.level - hallLevelCount; break;
        default: break;
    }
    sys.DrawNumber(first, 70, 119, 2, 0);
    // The plain bonus page changes no level, so a single number is enough.
    if (page == HALL_BONUS) return;
    // Allows 24 pixels a digit, so what follows moves right as the first level grows. A level of
    // 125 gives 72, which puts the second mark at 232 and its number at 252.
    const int d = 24 * sys.CountDigits(first);
    for (int k = 0; k < 3; ++k) sys.DrawImageTurned(d + 112 + 8 * k, 142, 0.5, 0.25, 0.0, sys.triangle, 0);
    DrawImage(d + 160, 140, p.miniLvImage, 1);
    sys.DrawNumber(second, d + 180, 119, 2, 0);

    if (page != HALL_LEVEL_COUNT && page != HALL_LEVEL_DOWN_COUNT) return;
    // The count arrows; red points towards the higher resulting level.
    const int b = (sys.frameInSecond % 30) / 10;
    const bool up = page == HALL_LEVEL_COUNT;
    // The lower arrow stands in the gap before the second Lv mark, clear of
    // the mark and of the three small arrows; the raise arrow after the
    // level it raises.
    if (hallLevelCount >= 2) {
        if (up)
            SetDrawBrightness(100, 200, 255);
        else
            SetDrawBrightness(255, 100, 100);
        // b steps through 0, 1 and 2 every 30 frames and is subtracted here but added for the
        // other arrow, so each nudges outward. The half turn makes the triangle point the other
        // way.
        sys.DrawImageTurned(d + 152 - b, 142, 0.4, 0.3, kPi, sys.triangle, 0);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        sys.DrawImageTurned(d + 152 - b, 142, 0.4, 0.3, kPi, sys.triangle, 0);
        ResetDrawState();
    }
    // Repeats the limits that the right key obeys in UpdateLevelHall, so the arrow is shown just
    // when one more level can be chosen.
    const bool raise = up ? c.exp >= ExpForLevelsSaturated(c.level, hallLevelCount + 1, c.expRate)
                          : hallLevelCount + 1 < c.level;
    if (raise) {
        if (up)
            SetDrawBrightness(255, 100, 100);
        else
            SetDrawBrightness(100, 200, 255);
        sys.DrawImageTurned(d + 24 * sys.CountDigits(second) + 195 + b, 142, 0.4, 0.3, 0.0, sys.triangle, 0);
        ResetDrawState();
    }
}

// Both records are read without a test, so the caller must have checked hallCharacter with
// HasCharacter first.
void CTown::DrawHallBonusRows() {
    CSystem& sys = *system;
    CParty& p = *party;
    const CCharacter& real = *p.characters[hallCharacter];
    const CCharacter& next = *p.characters[PREVIEW_RECORD];
    for (int i = 0; i < 7; ++i) {
        const bool cursor = i == hallBonusCursor;
        // The chosen row stands 12 pixels further right; text, icon and numbers are placed from x
        // and move with it.
        const int x = cursor ? 120 : 108;
        const int y = 216 + 21 * i;
        const int bar = sys.choiceBarM[1];
        // Row 6 finishes the distribution and has no bonus value. It must leave the loop body
        // before levelBonus is indexed, as that is used with 0 to 5 only.
        if (i == 6) {
            DrawImage(x, y, bar, 1);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            DrawImage(x, y, bar, 1);
            SetBlendMode(BLEND_NONE, 0);
            if (cursor) {
                SetBlendMode(BLEND_ADD, 255);
                DrawImage(x, y, bar, 1);
                SetBlendMode(BLEND_NONE, 0);
            }
            DrawFormattedText(x + 18, y + 3, MakeColour(255, 0, 0), sys.font16, "%s", "- 振り分け終了 -");
            continue;
        }
        // v is the saved bonus and w the one being tried. A raised line loses red and a lowered
        // one loses green and blue, so the colour shows the direction before anything is
        // confirmed.
        const int v = real.levelBonus[i];
        const int w = next.levelBonus[i];
        int r = 255, g = 255, bl = 255;
        if (w > v) {
            r = 128;
        } else if (w < v) {
            g = 150;
            bl = 150;
        }
        SetDrawBrightness(r, g, bl);
        DrawImage(x + 48, y, bar, 1);
        DrawImage(x, y, bar, 1);
        if (cursor) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, bar, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawImage(x + 3, y - 3, sys.elementIcon[kBonusIcons[i]], 1);
        const unsigned int colour = MakeColour(r, g, bl);
        DrawFormattedText(x + 30, y + 3, colour, sys.font16, "%s", kBonusLabels[i]);
        sys.DrawNumber(w, x + 200, y + 2, 1, 1);
        // A drop needs no sign in its format, since %d writes the minus itself; going from 12 to 9
        // shows -3.
        if (w - v > 0)
            DrawFormattedText(x + 230, y + 3, colour, sys.font16, "+%d", w - v);
        else if (w - v < 0)
            DrawFormattedText(x + 230, y + 3, colour, sys.font16, "%d", w - v);
        if (cursor) {
            // The left arrow moves 8 pixels further left per digit, so it clears the number: for
            // 125 it stands at x + 180.
            sys.DrawImageTurned(x + 204 - 8 * sys.CountDigits(w), y + 11, 0.24, 0.12, kPi, sys.triangle, 0);
            sys.DrawImageTurned(x + 219, y + 11, 0.24, 0.12, 0.0, sys.triangle, 0);
        }
        ResetDrawState();
    }
}

void CTown::DrawHallItemPage() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const int g = Clock(sys);
    SetBlendMode(BLEND_ALPHA, 220);
    DrawBox(0, 253, 800, 488, MakeColour(150, 25, 0), 1);
    SetBlendMode(BLEND_ADD, 255);
    sys.DrawImageRotatedShaken(510, 172, 1.0, g * kDegree, smallCirclePicture, 1, 0, 0);
    SetBlendMode(BLEND_NONE, 0);
    // Both formulas meet their resting values at frame 6: 0.64 + 0.36 = 1.0 and 72 - 72 = 0
    // degrees. The picture therefore grows and turns into place without a jump.
    const double scale = t <= 6 ? 0.64 + 0.06 * t : 1.0;
    const double angle = t <= 6 ? (12 * t - 72) * kDegree : 0.0;
    sys.DrawImageRotatedShaken(510, 172, scale, angle, hallPictures[9], 1, 0, 0);

    // 40 pages of twenty make 800, the same base as the item ids worked out below.
    party->DrawItemListPage(40 + hallItemPage, 56, 274);
    for (int i = 0; i < 20; ++i) {
        const int id = 801 + 20 * hallItemPage + i;
        // Rows of an unusable kind or never obtained are darkened. An item owned once but used up
        // stays bright, and it is the decide key that refuses it.
        if (HallItemUsableKind(id) && CEquipList::everObtained[id] != 0) continue;
        const int x = i % 2 == 0 ? 56 : 400;
        const int y = 274 + 21 * (i / 2);
        SetBlendMode(BLEND_ALPHA, 128);
        DrawBox(x, y, x + 344, y + 21, MakeColour(0, 0, 0), 1);
        SetBlendMode(BLEND_NONE, 0);
    }
    // The cursor counts from 1, unlike i above, so even values are the right column. Cursor 8
    // gives x 344 and row (8 - 1) / 2 = 3, at y 337.
    const int x = hallItemCursor % 2 == 0 ? 344 : 0;
    const int y = 274 + 21 * ((hallItemCursor - 1) / 2);
    const unsigned int red = MakeColour(255, 0, 0);
    DrawBox(x + 56, y, x + 400, y + 21, red, 0);
    DrawBox(x + 57, y + 1, x + 399, y + 20, red, 0);

    // The picture belongs to the party menu, which may be absent; -1 is passed as the handle then.
    const int base = menu != nullptr ? menu->nBaseImages[0] : -1;
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 492, base, 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 492, base, 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 492, base, 1);
    SetBlendMode(BLEND_NONE, 0);
    const int id = 800 + 20 * hallItemPage + hallItemCursor;
    const CEquipList* items = sys.equipList;
    // Name and description stay hidden until the item has been obtained once, though the cursor
    // can stand on it before that.
    if (items != nullptr && id > 0 && id < ITEM_ID_COUNT && CEquipList::everObtained[id] != 0) {
        if (items->names[id] != nullptr)
            DrawFormattedText(10, 496, MakeColour(255, 200, 200), sys.font16, "%s", items->names[id]);
        for (int j = 0; j < 4; ++j)
            if (items->descriptionLines[j][id] != nullptr)
                DrawFormattedText(20, 516 + 17 * j, White(), sys.font16, "%s", items->descriptionLines[j][id]);
    }
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    Title(sys, "使用したい特殊アイテムの選択");
}

// Serves two choices with one formation grid: the target of an item, or the common level when
// unify is true. The second returns early because it has neither an item nor a slot cursor.
void CTown::DrawHallTargetPage(bool unify) {
    CSystem& sys = *system;
    CParty& p = *party;
    const int t = sys.sceneTimer;
    const int g = Clock(sys);
    const int id = 800 + 20 * hallItemPage + hallItemCursor;
    SetBlendMode(BLEND_ALPHA, 220);
    DrawBox(0, 256, 800, 600, MakeColour(150, 25, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
    // Slots fill from the bottom row up: 0-3 at y 494, 4-7 at 378 and 8-11 at 268. Each higher row
    // is also shifted 20 pixels right.
    static const int kRowY[3] = {494, 378, 268};
    for (int s = 0; s < 12; ++s) {
        const int n = p.formation[s];
        const bool filled = HasCharacter(p, n);
        // With an item, a slot is lit by the same test UseHallItem applies, so the player sees who
        // can take it before choosing. The filled test must come first, as it guards the record
        // access.
        const bool lit = unify ? filled : filled && HallItemFits(*p.characters[n], id);
        const int x = 10 + 182 * (s % 4) + 20 * (s / 4);
        if (lit)
            p.DrawStatusPanel(x, kRowY[s / 4], filled ? n : 0, kTint[0], kTint[1], kTint[2]);
        else
            p.DrawStatusPanel(x, kRowY[s / 4], filled ? n : 0, 0, 0, 0);
    }
    DrawImage(-4, 200, sys.choiceBarL[1], 1);
    if (unify) {
        DrawFormattedText(16, 202, White(), sys.font16, "%s", "▼指定レベル");
        sys.DrawNumber(hallReferenceLevel, 304, 177, 2, 1);
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        Title(sys, "パーティのLvを何レベルに揃えるかの選択");
        return;
    }
    const CEquipList* items = sys.equipList;
    if (items != nullptr && id > 0 && id < ITEM_ID_COUNT && items->names[id] != nullptr)
        DrawFormattedText(16, 202, White(), sys.font16, "%s", items->names[id]);
    if (id > 0 && id < ITEM_ID_COUNT) sys.DrawNumber(CEquipList::ownedCount[id], 304, 177, 2, 1);

    const int c = hallSlotCursor;
    // Centre of the chosen panel: slot 6 is column 2 of row 1, which gives x 488 and y 436.
    const int cx = 104 + 182 * (c % 4) + 20 * (c / 4);
    const int cy = 546 - 110 * (c / 4);
    SetDrawBrightness(255, 100, 100);
    SetBlendMode(BLEND_ADD, 100);
    // The ring starts at 3.9 times its size, is at 1.2 on frame 6 and then rests at 0.75. The
    // timer restarts with each cursor move, so this plays for each newly chosen slot. The second
    // ring turns the opposite way.
    sys.DrawImageRotatedShaken(cx, cy, t <= 6 ? 0.75 + 0.45 * (7 - t) : 0.75, -2 * g * kDegree,
                               smallCirclePicture, 1, 0, 0);
    SetBlendMode(BLEND_NONE, 0);
    sys.DrawImageRotatedShaken(cx, cy, t <= 6 ? 0.5 + 0.3 * (7 - t) : 0.5, 2 * g * kDegree, smallCirclePicture,
                               1, 0, 0);
    ResetDrawState();
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    Title(sys, "アイテムを誰に使用するかの選択");
}

void CTown::DrawLevelHall() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int t = sys.sceneTimer;
    const int s = hallState;
    auto frame = [&](bool rings) {
        SetDrawBrightness(kTint[0], kTint[1], kTint[2]);
        sys.DrawImageShaken(0, 0, sideAccessoryPicture, 1, 1);
        SetBlendMode(BLEND_ADD, 100);
        sys.DrawImageShaken(0, 0, sideAccessoryPicture, 1, 1);
        ResetDrawState();
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        if (rings) DrawTurningRings(125, 250);
    };
    auto selectionPage = [&](int kind, int type, int dim, int glow, const char* title) {
        DrawCharacterBackdrop(120, true, false);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 150);
        DrawBox(0, 105, 800, 530, MakeColour(180, 0, 0), 1);
        SetBlendMode(BLEND_NONE, 0);
        frame(false);
        p.DrawRosterCards(60, 110, hallListRow, 7, 1, type, dim);
        const int c = hallListCursor;
        // The list has two columns, so cursor 5 is drawn at x 400, y 230. PickerIndex adds the
        // scrolled rows to find the roster entry, and the counter shows that index plus one.
        p.DrawChosenCharacterCard(60 + 340 * (c % 2), 110 + 60 * (c / 2),
                                  RosterEntry(p.rosterList, PickerIndex(c, hallListRow)), 1, type, kind, glow);
        DrawRosterCounter(46, 77, PickerIndex(c, hallListRow) + 1);
        Title(sys, title);
    };
    // Left are the character's present stats, right the preview compared with them. The right side
    // is only as current as the last copy made by UpdateLevelHall.
    auto statsStrip = [&]() {
        DrawImage(0, 472, hallPictures[4], 1);
        p.DrawMainStats(hallCharacter, 52, 476, 1);
        p.DrawMainStatComparison(PREVIEW_RECORD, hallCharacter, 428, 476, 1);
        sys.DrawImageTurned(422, 520, 0.5, 0.5, 0.0, sys.triangle, 0);
        sys.DrawImageTurned(432, 520, 0.5, 0.5, 0.0, sys.triangle, 0);
    };
    auto expPanel = [&](bool refund) {
        if (!HasCharacter(p, hallCharacter)) return;
        const CCharacter& c = *p.characters[hallCharacter];
        DrawLayeredPlate(0, 200, hallPictures[2], hallPictures[3]);
        sys.DrawNumber(c.exp, 128, 201, 3, 0);
        // Uses the same arguments as the payment and the refund in UpdateLevelHall, so the amount
        // shown is the one that will be booked. Change both places together.
        const int64_t amount = refund ? ExpForLevelsSaturated(c.level - hallLevelCount, hallLevelCount, c.expRate)
                                      : ExpForLevelsSaturated(c.level, hallLevelCount, c.expRate);
        sys.DrawNumber(amount, 128, 232, 3, 0);
    };
    auto lettering = [&]() {
        // The band switches from additive to fading alpha at frame 60, where 848 - 720 = 128
        // continues the earlier strength. At frame 70 it is down to 8.
        SetBlendMode(t <= 59 ? BLEND_ADD : BLEND_ALPHA, t <= 59 ? 128 : 848 - 12 * t);
        sys.DrawImageTurned(400, 300, 1.0, t <= 6 ? 0.15 * t : 1.0, 0.0, hallPictures[18], 1);
        for (int i = 0; i < 8; ++i) {
            // Letters stand 80 pixels apart, with 40 more from the sixth on. Each glides in from
            // the right: letter 4 starts 96 pixels off and arrives at frame 12, later letters
            // correspondingly later.
            int x = 112 + 80 * i + 40 * (i / 5);
            if (t < 3 * i) x += 8 * (3 * i - t);
            // Letter i begins to show i frames late. From frame 60 the alpha falls from 255 to 5
            // at frame 70, when the level-up result page ends.
            SetBlendMode(BLEND_ALPHA, t <= 59 ? 30 * (t - i) : 1755 - 25 * t);
            sys.DrawImageTurned(x, 300, 1.0, 1.0, 0.0, hallPictures[10 + i], 0);
        }
        SetBlendMode(BLEND_NONE, 0);
    };
    auto countPage = [&](int page, const char* title) {
        DrawCharacterBackdrop(120, true, false);
        frame(true);
        DrawHallCharacterHeader(page);
        // On the result page the EXP is already paid and the level raised, so the panel would
        // price further levels; it is left out there.
        if (page != HALL_LEVEL_UP_RESULT) expPanel(page != HALL_LEVEL_COUNT);
        statsStrip();
        Title(sys, title);
    };

    switch (s) {
        case HALL_ENTER:
        case HALL_MENU:
        case HALL_LEAVE: DrawHallMenuScreen(); break;
        case HALL_PICK_LEVEL_UP:
            selectionPage(1, 1, 1, 150, "レベルアップさせるキャラの選択");
            break;
        case HALL_PICK_LEVEL_DOWN:
            selectionPage(1, 1, 2, 150, "レベルダウンさせるキャラの選択");
            break;
        case HALL_PICK_BONUS:
            selectionPage(0, 2, 0, 75, "レベルアップボーナス割り振りを行うキャラの選択");
            break;
        case HALL_LEVEL_COUNT: countPage(s, "何レベルまでレベルを上昇させるかの選択"); break;
        case HALL_LEVEL_UP_RESULT:
            countPage(s, "何レベルまでレベルを上昇させるかの選択");
            // Dims to 150 within 15 frames, holds, then clears from 150 at frame 60 to 0 at frame
            // 70, together with the lettering.
            DrawFadeBox(t <= 59 ? sys.Min(150, 10 * t) : 1050 - 15 * t);
            lettering();
            break;
        case HALL_BONUS_AFTER_LEVEL_UP:
        case HALL_BONUS: {
            DrawCharacterBackdrop(120, true, false);
            frame(true);
            // The rows and the portrait read the record directly, so the page stops at its frame
            // when there is none.
            if (!HasCharacter(p, hallCharacter)) break;
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            DrawBox(0, 200, 800, 380, MakeColour(200, 0, 0), 1);
            SetBlendMode(BLEND_NONE, 0);
            DrawImage(12, 264, hallPictures[7], 1);
            // Order matters: the portrait goes under the rows and the header is drawn after them.
            DrawImage(0, 0, p.characters[hallCharacter]->portraitLarge, 1);
            DrawHallBonusRows();
            DrawHallCharacterHeader(s);
            DrawLayeredPlate(0, 388, hallPictures[5], hallPictures[6]);
            const int k = p.characters[PREVIEW_RECORD]->levelBonusStock;
            // Levelling down takes points from the stock even if they were already spent, so it
            // can be negative. The sign is then drawn as text, with the absolute value 12 pixels
            // further right.
            if (k >= 0) {
                sys.DrawNumber(k, 220, 388, 3, 0);
            } else {
                DrawFormattedText(220, 394, White(), sys.font16, "%s", "－");
                sys.DrawNumber(sys.Abs(k), 232, 388, 3, 0);
            }
            statsStrip();
            Title(sys, "レベルアップボーナスの振り分け");
            break;
        }
        case HALL_ALL_LEVEL_UP: {
            DrawCharacterBackdrop(120, true, true);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            DrawImage(0, 65, cursorBackPicture, 1);
            SetBlendMode(BLEND_NONE, 0);
            sys.DrawImageShaken(382, 63, panoramaPictures[1], 1, 1);
            DrawHostEntrance(HasCharacter(p, 1) ? p.characters[1]->portraitLarge : -1, 0);
            DrawFacilityMenuRows(kResultLabels, 4, 1, 1, -1);
            DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);
            sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
            p.DrawFrontRowStatusBar(kTint[0], kTint[1], kTint[2]);
            Title(sys, kMenuDescriptions[1]);
            DrawFadeBox(t <= 4 ? 30 * t : 180);
            if (hallReach < 1) {
                DrawFacilityDialog(nullptr, nullptr);
                // Alpha rises by 50 a frame and passes 255 at frame 6.
                SetBlendMode(BLEND_ALPHA, 50 * t);
                DrawFormattedText(128, 244, White(), sys.font16, "%s",
                                  "現在レベルアップ可能なキャラはいませんでした……。");
                DrawFormattedText(128, 262, White(), sys.font16, "%s", " ");
                SetBlendMode(BLEND_NONE, 0);
                break;
            }
            sys.DrawImageTurned(400, 300, 1.0, t <= 5 ? 0.166 * t : 1.0, 0.0, hallPictures[8], 0);
            SetBlendMode(BLEND_ALPHA, t <= 6 ? 30 * t : 250);
            for (int n = 1; n <= 56; ++n) {
                if (p.joined[n] != 1) continue;
                // Records 1 to 56 fill four columns by number, and those not joined leave a gap.
                // Record 6 stands at x 210, y 150, and record 56 in the fourteenth row at y 510.
                const int x = 20 + 190 * ((n - 1) % 4);
                const int y = 120 + 30 * ((n - 1) / 4);
                const char* name = p.characters[n]->shortName;
                if (hallLevelsGained[n] > 0)
                    DrawFormattedText(x, y, White(), sys.font16, "%s：%dLvUP", name, hallLevelsGained[n]);
                else
                    DrawFormattedText(x, y, MakeColour(128, 128, 128), sys.font16, "%s：----", name);
            }
            SetBlendMode(BLEND_NONE, 0);
            lettering();
            // A white flash that starts at 128 and has faded out by frame 32.
            FillScreen(BLEND_ADD, 128 - 4 * t, White());
            break;
        }
        case HALL_PICK_ITEM:
            DrawHallMenuScreen();
            DrawHallItemPage();
            break;
        case HALL_PICK_TARGET:
        case HALL_ITEM_REFUSED: {
            DrawHallMenuScreen();
            DrawHallTargetPage(false);
            if (s != HALL_ITEM_REFUSED) break;
            DrawFadeBox(128);
            DrawFacilityDialog(nullptr, nullptr);
            const int id = 800 + 20 * hallItemPage + hallItemCursor;
            // Gives the %s formats below a valid pointer when the item has no name.
            const char* name = "";
            if (sys.equipList != nullptr && id > 0 && id < ITEM_ID_COUNT && sys.equipList->names[id] != nullptr)
                name = sys.equipList->names[id];
            SetBlendMode(BLEND_ALPHA, 50 * t);
            // Picks the reason by the item's range, matching the rule in HallItemFits that failed.
            // The ranges here are wider than the usable ids, but the item page lets only usable
            // kinds through to this point.
            if (id >= 801 && id <= 820) {
                DrawFormattedText(128, 244, White(), sys.font16, "%s", "アイテム使用限界に達しています！");
                DrawFormattedText(128, 262, White(), sys.font16, "同一キャラにこれ以上%sを使用する事はできません！",
                                  name);
            } else if (id >= 867 && id <= 874) {
                DrawFormattedText(128, 244, White(), sys.font16, "現在、このキャラに%sを使用することは出来ません！",
                                  name);
            } else if (id >= 821 && id <= 840) {
                DrawFormattedText(128, 244, White(), sys.font16, "%s",
                                  "このキャラは既に当該ブーストスキルを習得しています！");
                DrawFormattedText(128, 262, White(), sys.font16, "このキャラに%sを使用する事はできません！", name);
            } else if (id >= 879 && id <= 894) {
                DrawFormattedText(128, 244, White(), sys.font16, "現在、このキャラに%sを使用する事はできません！",
                                  name);
            }
            SetBlendMode(BLEND_NONE, 0);
            break;
        }
        case HALL_LEVEL_DOWN_COUNT: countPage(s, "どの程度レベルを減少させるかの選択"); break;
        case HALL_LEVEL_DOWN_DONE: {
            countPage(s, "どの程度レベルを減少させるかの選択");
            DrawFadeBox(sys.Min(20 * t, 160));
            // The tint is meant for the dialog alone, so brightness goes back to full before the
            // text is drawn.
            SetDrawBrightness(kTint[0], kTint[1], kTint[2]);
            DrawFacilityDialog(nullptr, nullptr);
            SetDrawBrightness(255, 255, 255);
            static const char* const kLines[4] = {
                "レベルダウンを行いました！　",
                "習得済みスキルや既に振られたLvUPボーナスはそのままですが、",
                "レベルダウン数に応じてｽｷﾙﾎﾟｲﾝﾄとLvUPﾎﾞｰﾅｽｽﾄｯｸが減少します。",
                "これにより、ｽｷﾙﾎﾟｲﾝﾄとLvUPﾎﾞｰﾅｽｽﾄｯｸが負の値になる場合があります。",
            };
            SetBlendMode(BLEND_ALPHA, 50 * t);
            for (int k = 0; k < 4; ++k) DrawFormattedText(128, 244 + 18 * k, White(), sys.font16, "%s", kLines[k]);
            SetBlendMode(BLEND_NONE, 0);
            break;
        }
        case HALL_UNIFY_LEVEL:
        case HALL_UNIFY_DONE:
            DrawHallTargetPage(true);
            // The choice and its confirmation share the grid; only the confirmation continues to
            // the dialog.
            if (s != HALL_UNIFY_DONE) break;
            DrawFadeBox(sys.Min(20 * t, 160));
            SetDrawBrightness(kTint[0], kTint[1], kTint[2]);
            DrawFacilityDialog(nullptr, nullptr);
            SetDrawBrightness(255, 255, 255);
            SetBlendMode(BLEND_ALPHA, 50 * t);
            DrawFormattedText(128, 244, White(), sys.font16, "%s", "パーティ内キャラのレベル統一を行いました！");
            // hallReferenceLevel still holds the chosen target here. Members whose EXP ran out
            // stopped below it, which is what this message tells the player.
            DrawFormattedText(128, 262, White(), sys.font16,
                              "所持経験値量が足りないキャラは、Lv%dに到達していない場合があるので",
                              hallReferenceLevel);
            DrawFormattedText(128, 280, White(), sys.font16, "%s", "ご注意ください！");
            DrawFormattedText(128, 298, White(), sys.font16, "%s", "");
            SetBlendMode(BLEND_NONE, 0);
            break;
        default: break;
    }
    // Reached from each case, including those that break early, so no brightness or blend setting
    // carries over into what is drawn next.
    ResetDrawState();
}
