// The library's pages: the menu, the character choice, the raise page, the
// reset preview with its questions and the subclass pages.
#include <cstdio>

#include "app/system.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/hall_shared.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// Every library page hands these three parts to DrawFacilityAccessories, and the menu hands them
// to DrawFrontRowStatusBar as well, so one change here recolours the whole hall.
const int kTint[3] = {150, 0, 150};

// A row's place in the table matters as much as its contents: the raise page uses the row index as
// the stat number too.
struct RaiseRow {
    // Index into the system's elementIcon; -1 marks the row without an icon, and that row must
    // never reach the lookup.
    int icon;
    const char* label;
};
// Rows 0 to 13 follow the order of CCharacter::statRaises and of the stat number given to
// StatRaiseCost. Swapping two rows here alone would put one stat's label beside another's count
// and cost. Row 14 is the way back and has no stat, which is why the drawing loop tests i < 14.
const RaiseRow kRaiseRows[15] = {
    {0, "ＨＰ強化"},     {3, "攻撃強化"},     {4, "防御強化"},     {5, "魔力強化"},   {6, "精神強化"},
    {7, "敏捷強化"},     {10, "炎耐性強化"},  {11, "冷耐性強化"},  {12, "風耐性強化"}, {13, "然耐性強化"},
    {14, "魔耐性強化"},  {15, "霊耐性強化"},  {16, "冥耐性強化"},  {17, "物耐性強化"}, {-1, "キャラ選択に戻る"},
};

// The label fills the menu row, while the description takes the title line as long as the cursor
// rests on that row.
struct MenuRow {
    const char* label;
    const char* description;
};
const MenuRow kRaiseEntry = {"キャラのステータスUP", "所持金を使い、キャラのステータスを上昇させる"};
const MenuRow kResetEntry = {"スキルリセット", "キャラのスキル習得状況をリセットする"};
const MenuRow kSubclassEntry = {"サブクラス習得", "覚醒の石を使い、キャラにサブクラスを習得させる"};
// Takes the third place when subclasses are not offered and the fourth when they are.
const MenuRow kBackEntry = {"戻る", "エルシアに戻る"};

// The description of a subclass: three lines, an empty text for none.
struct SubclassText {
    int id;
    // Indexed by line number 0 to 2; a description with two sentences still needs its third text,
    // as the lookup returns the pointer as it stands.
    const char* lines[3];
};
// The ids run from 100 to 122 without a gap, which gives the 23 rows. The subclass page tests the
// same range before it asks for a text, so a new id needs a row here and a wider test there.
const SubclassText kSubclassTexts[23] = {
    {100, {"敵の攻撃を受け、味方の盾となる事に長けたサブクラス。", "敵攻撃の対象になる確率を増加させるスキルや、",
           "自身が受けるダメージを減少させるスキル等を持つ。"}},
    {101, {"己の肉体を駆使する事に長けたサブクラス。", "自動回復スキルや、行動値を有利に操作するスキル等を持つ。", ""}},
    {102, {"直接攻撃で敵を倒す事に長けたサブクラス。",
           "自身の攻撃を増加させるスキルや、与えるダメージを上昇させるスキル等を持つ。", ""}},
    {103, {"魔力攻撃で敵を倒す事に長けたサブクラス。",
           "自身の魔力を増加させるスキルや、与えるダメージを上昇させるスキル等を持つ。", ""}},
    {104, {"味方の回復行動が得意なサブクラス。", "味方を回復するスキルや、味方への回復量が増加するスキルなどを持つ。",
           ""}},
    {105, {"味方の強化行動が得意になるサブクラス。",
           "味方を強化するスキルや、味方への強化効果量が増加するスキルなどを持つ。", ""}},
    {106, {"敵への能力低下付与が得意になるサブクラス。",
           "敵へ与える能力低下効果を強めたり、味方が受ける能力低下効果を弱めるスキルなどを持つ。", ""}},
    {107, {"敵への状態異常付与が得意になるサブクラス。",
           "敵へ与える状態異常効果を強めたり、味方が受ける状態異常効果を弱めるスキルなどを持つ。", ""}},
    {108, {"MPの管理、回復が得意になるサブクラス。", "MP自動回復スキルや、味方にMPを譲渡するスキルなどを持つ。", ""}},
    {109, {"様々な特殊補助を使用するサブクラス。",
           "行動毎に味方の状態異常を軽減するスキルや、味方の能力上昇効果を増幅させるスキル、。",
           "味方の能力低下状態を能力強化に置き換えるスキルなどを持つ。"}},
    {110, {"味方の強化に関係する様々な補助効果を使用するサブクラス。", "前衛キャラ全員の能力上昇効果減衰速度が遅くするスキル、",
           "前衛キャラ全員の与ダメージや被ダメージにボーナスをかけるスキルなどを持つ。"}},
    {111, {"リスクを負う代わりに一撃の威力を強化するサブクラス。", "消費MPを上げる代わりスペル威力を上昇させるスキルや、",
           "被ダメージを上げる代わりにスペル威力を上昇させるスキルを持つ。"}},
    {112, {"戦闘面以外での味方の補助を得意とするサブクラス。", "ダンジョン内でのエンカウント率を下げるスキルや、",
           "獲得経験値を上昇させるスキルなどを持つ。"}},
    {113, {"自身の能力を総合的に強化する事のみが目的のサブクラス。", "自分の全能力を上昇させるスキルや、",
           "自身の与ダメージや被ダメージにボーナスをかけるスキルを持つ。"}},
    {114, {"様々な攻撃依存の戦闘用スキルを習得可能なサブクラス。", "戦闘補助用のスキルをほぼ持たないが、",
           "多様な属性の技を持つことで状況への適応力が高まる。"}},
    {115, {"様々な魔力依存の戦闘用スキルを習得可能なサブクラス。", "戦闘補助用のスキルをほぼ持たないが、",
           "多様な属性の技を持つことで状況への適応力が高まる。"}},
    {116, {"取得経験値、取得金額、アイテムドロップ率の操作が得意なサブクラス。",
           "戦闘向けではないが、縁の下からパーティをサポートする。", ""}},
    {117, {"特定属性への対処、補助を得意とするサブクラス。",
           "特定属性与ダメージの上昇や、特定属性被ダメージの軽減などを行う事が可能。", ""}},
    {118, {"状態異常に陥っている敵への追撃を得意とするサブクラス。",
           "状態異常の敵への与ダメージ上昇、状態異常の敵からの被ダメージ減少などの", "スキルを習得する。"}},
    {119, {"能力上昇状態の敵への対処を得意とするサブクラス。",
           "敵能力上昇状態の吸収、能力上昇効果の半減計算などのスキルを習得する。", ""}},
    {120, {"古の神剣の加護を受けし者だけが身に付けられる、強大なサブクラス。",
           "このサブクラスは同時に１人までしか習得する事ができない。", ""}},
    {121, {"天を統べる龍神の力、その一端に触れる事ができるサブクラス。",
           "このサブクラスは同時に１人までしか習得する事ができない。", ""}},
    {122, {"定命の者でありながら不死の者達を悉く下し続ける、挑戦者の力を得るサブクラス。",
           "このサブクラスは同時に１人までしか習得する事ができない。", ""}},
};

// Line k of subclass id's description; the dialog pages word three rows
// their own way.
const char* SubclassLine(int id, int k, bool dialog) {
    if (dialog && id == 100 && k >= 1)
        return k == 1 ? "敵攻撃の対象になる確率を増加させるスキルや、自身が受けるダメージを減少させるスキル等を持つ。" : "";
    if (dialog && (id == 114 || id == 115) && k == 2) return "多様な属性の技を習得することで状況への適応力が高まる。";
    // The search goes by id, so the order of the rows is free. The line number is not checked;
    // callers must keep k within 0 to 2.
    for (const SubclassText& row : kSubclassTexts)
        if (row.id == id) return row.lines[k];
    // An unknown id gives an empty text rather than null, so the result can go straight to a %s.
    return "";
}

unsigned int White() { return MakeColour(255, 255, 255); }

// The text travels as an argument of "%s", so a percent sign inside it is printed and not read as
// a format.
void Title(const CSystem& sys, const char* text) { DrawFormattedText(12, 12, White(), sys.font16, "%s", text); }

// Gives an empty text for an id outside 0 to 199 or a name that is not loaded, so callers can
// print the result unchecked. The subclass page looks up both subclass ids and plain character
// numbers here, so the two share one table.
const char* ClassName(const CParty& p, int id) {
    return id >= 0 && id < 200 && p.classNames[id] != nullptr ? p.classNames[id] : "";
}

}  // namespace

// Draws the raise page for the character under the roster cursor. The choice page's cursor and
// scroll are read again each time, so they must stay as they were while this page is open. The
// lower plate compares PREVIEW_RECORD with the character; this method passes that record on
// without setting it up.
void CTown::DrawLibraryRaisePage() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int n = RosterEntry(p.rosterList, PickerIndex(libraryCardCursor, libraryCardScroll));
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 200);
    DrawBox(0, 115, 800, 480, MakeColour(140, 0, 160), 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawTurningRings(250, 150);
    // The number indexes p.characters below, so an empty roster entry or one at or past
    // PREVIEW_RECORD stops here, with just the page's frame drawn.
    if (n < 1 || n >= PREVIEW_RECORD) return;
    const CCharacter& c = *p.characters[n];
    DrawSlidingPortrait(c.portraitLarge, sys.sceneTimer);

    DrawImage(0, 450, libraryPictures[2], 1);
    DrawImage(524, 452, p.goldImage, 1);
    sys.DrawNumberFitting(p.money, 600, 450, 3, 0, 796);  // smaller digits before the screen's edge
    DrawLayeredPlate(0, 40, libraryPictures[0], libraryPictures[1]);
    DrawLargeName(20, 55, c.fullName);
    DrawImage(12, 126, libraryPictures[4], 1);

    // The flash picture belongs to the menu object, which may be null; -1 then stands in for the
    // picture handle.
    const int flash = menu != nullptr ? menu->skillLevelUpImages[1] : -1;
    for (int i = 0; i < 15; ++i) {
        // Each row steps 3 pixels right and 22 down, which makes the list slant: row 0 sits at
        // (12, 140) and row 14 at (54, 448).
        const int x0 = 12 + 3 * i;
        const int y0 = 140 + 22 * i;
        const int bar = i < 14 ? libraryPictures[5] : sys.choiceBarM[2];
        const bool cursor = i == libraryRowCursor;
        DrawImage(x0, y0, bar, 1);
        // Drawing the same bar again in additive mode brightens the chosen row without a second
        // picture.
        if (cursor) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x0, y0, bar, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        int64_t cost = 0;
        // The way back has no cost and is never dimmed. A stat row darkens when the money falls
        // short; money equal to the cost leaves it bright. The dimming also covers the icon,
        // numbers and label drawn later in this pass.
        if (i < 14) {
            cost = CParty::StatRaiseCost(i, c.statRaises[i], c.statRaiseRate);
            if (p.money < cost) SetDrawBrightness(100, 100, 100);
        }
        const int f = libraryFlashFrames;
        // The flash opens wide and narrows to normal size within 8 frames: the width factor is 13
        // at frame 0, 7 at frame 4, 2.5 at frame 7 and 1 from frame 8. Both strengths below, 300 -
        // 6 * f and 200 - 4 * f, would reach 0 at frame 50, which is where the test ends the
        // effect.
        if (cursor && f < 50) {
            const double width = f < 8 ? (8 - f) * 1.5 + 1 : 1.0;
            // The centre lies 120 pixels right of and 11 below the row's corner, and carries the
            // same 3 and 22 pixel steps so that the flash follows the slant.
            const int cx = 132 + 3 * i;
            const int cy = 151 + 22 * i;
            SetBlendMode(BLEND_ALPHA, 300 - 6 * f);
            sys.DrawImageTurned(cx, cy, width, 1.0, 0.0, flash, 0);
            SetBlendMode(BLEND_ADD, 200 - 4 * f);
            sys.DrawImageTurned(cx, cy, width, 1.0, 0.0, flash, 0);
            SetBlendMode(BLEND_NONE, 0);
        }
        if (i < 14) {
            const int raises = c.statRaises[i];
            DrawImage(x0 + 2, y0 - 3, sys.elementIcon[kRaiseRows[i].icon], 1);
            sys.DrawNumber(raises, x0 + 216, y0 + 1, 1, 1);
            // The level mark moves 9 pixels left for each digit to stay clear of the count: with 5
            // raises it is centred at x0 + 210, with 12 at x0 + 201.
            sys.DrawImageTurned(x0 + 219 - 9 * sys.CountDigits(raises), y0 + 10, 0.75, 0.75, 0.0, p.miniLvImage, 0);
            sys.DrawNumber(cost, x0 + 354, y0 + 2, 1, 1);
        }
        // Stat labels start 32 pixels in to leave room for the icon; the way back has none and
        // starts at 6.
        DrawFormattedText(x0 + (i < 14 ? 32 : 6), y0 + 2, White(), sys.font16, "%s", kRaiseRows[i].label);
        // Must happen in every pass, or one row the party can't afford would darken the rows after
        // it and the plates below.
        SetDrawBrightness(255, 255, 255);
    }
    DrawImage(0, 492, libraryPictures[3], 1);
    p.DrawMainStatComparison(PREVIEW_RECORD, n, 58, 497, 2);
    p.DrawResistanceComparison(PREVIEW_RECORD, n, 420, 497, 2);
}

// Serves three states with one picture: the preview alone, or the same page dimmed beneath one of
// two questions. Left of the triangles stands the present value, right of them the value after a
// reset. As on the raise page, PREVIEW_RECORD is passed on for comparison without being set up
// here.
void CTown::DrawLibraryResetPage() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int t = sys.sceneTimer;
    const int n = RosterEntry(p.rosterList, PickerIndex(libraryCardCursor, libraryCardScroll));
    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawTurningRings(125, 250);
    if (n < 1 || n >= PREVIEW_RECORD) return;
    const CCharacter& c = *p.characters[n];
    // The portrait slides in with the scene timer during the preview. The questions pass a fixed
    // frame 6, so it does not slide again when the state changes.
    DrawSlidingPortrait(c.portraitLarge, libraryState == LIBRARY_RESET_PREVIEW ? t : 6);

    DrawImage(0, 50, libraryPictures[8], 1);
    DrawLargeName(32, 64, c.fullName);
    // Everything right of the level shifts by 24 pixels per digit. For level 45 d is 48, so the
    // triangles are centred at 160, 168 and 176, the second mark starts at 208 and the second
    // number at 228.
    const int d = 24 * sys.CountDigits(c.level);
    DrawImage(52, 140, p.miniLvImage, 1);
    sys.DrawNumber(c.level, 70, 119, 2, 0);
    for (int k = 0; k < 3; ++k) sys.DrawImageTurned(112 + d + 8 * k, 142, 0.5, 0.25, 0.0, sys.triangle, 0);
    DrawImage(160 + d, 140, p.miniLvImage, 1);
    // The same level again: a reset leaves it unchanged.
    sys.DrawNumber(c.level, 180 + d, 119, 2, 0);

    DrawImage(0, 390, libraryPictures[9], 1);
    const int d1 = 16 * sys.CountDigits(c.levelBonusStock);
    sys.DrawNumber(c.levelBonusStock, 200, 390, 3, 0);
    sys.DrawImageTurned(220 + d1, 406, 0.5, 0.2, 0.0, sys.triangle, 0);
    sys.DrawNumber(c.levelBonusStock, 232 + d1, 390, 3, 0);
    const int d2 = 16 * sys.CountDigits(c.skillPoints);
    sys.DrawNumber(c.skillPoints, 200, 424, 3, 0);
    sys.DrawImageTurned(220 + d2, 440, 0.5, 0.2, 0.0, sys.triangle, 0);
    // After a reset the skill points are worked out afresh from the level, the skill items used
    // and a base of 2: level 30 with 4 items gives 36. The cast makes the sum 64 bits wide before
    // it is added up.
    sys.DrawNumber(static_cast<int64_t>(c.level) + c.skillItemUses + 2, 232 + d2, 424, 3, 0);

    // A subclass of 0 means none, and then there is nothing to lose and no plate. Otherwise the
    // present name stands above the grey text for having no subclass.
    if (c.subclass != 0) {
        DrawImage(0, 200, libraryPictures[10], 1);
        DrawFormattedText(128, 208, White(), sys.font16, "%s", ClassName(p, c.subclass));
        DrawFormattedText(128, 242, MakeColour(128, 128, 128), sys.font16, "%s", "-サブクラス無し-");
    }
    DrawImage(0, 472, libraryPictures[3], 1);
    // Present stats on the left, PREVIEW_RECORD compared with them on the right.
    p.DrawMainStats(n, 52, 476, 2);
    p.DrawMainStatComparison(PREVIEW_RECORD, n, 428, 476, 2);
    sys.DrawImageTurned(422, 520, 0.5, 0.5, 0.0, sys.triangle, 0);
    sys.DrawImageTurned(432, 520, 0.5, 0.5, 0.0, sys.triangle, 0);

    // The preview ends here, so the code below can assume one of the two questions.
    if (libraryState == LIBRARY_RESET_PREVIEW) {
        Title(sys, "キャラリセットを行った場合の各種ステータス変化確認");
        return;
    }
    char first[320];
    char second[320];
    if (libraryState == LIBRARY_RESET_CONFIRM) {
        std::snprintf(first, sizeof first, "%sにキャラリセットを行います。", c.shortName);
        std::snprintf(second, sizeof second, "%s", "よろしいですか？");
    } else {
        // Item 807 is the book this question offers to use up, so its owned count is part of the
        // text.
        std::snprintf(first, sizeof first, "現在転生の書物を%d個所持しています。", CEquipList::ownedCount[807]);
        std::snprintf(second, sizeof second, "%sのキャラリセットに、転生の書物を使用しますか？", c.shortName);
    }
    DrawFadeBox(200);
    DrawFacilityDialog(first, second);
    DrawYesNoButtons(false);
    // Drawn a second time because the fade box has just darkened the first one; the title follows
    // so that it lies on top.
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    Title(sys, "キャラリセットを行うかどうかの最終確認");
}

// Draws the subclass list and, over it, either a skill panel or a dialog. The character comes from
// libraryCharacter, not from the roster cursor as on the raise and reset pages.
// librarySubclassLast and librarySkillLast are the index of the last entry and not a count, so the
// loops run up to and including them.
void CTown::DrawLibrarySubclassPage() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int s = libraryState;
    const int n = libraryCharacter;
    const int last = librarySubclassLast;
    // A cursor outside the 32 places falls back to the first entry, which keeps the read of
    // librarySubclassList within bounds.
    const int cursor = libraryRowCursor >= 0 && libraryRowCursor < 32 ? libraryRowCursor : 0;
    const int id = librarySubclassList[cursor];
    // Relies on the order of the enumerators: the list and skill states must come before
    // LIBRARY_SUBCLASS_NO_STONE, and the dialog states from there on.
    const bool dialog = s >= LIBRARY_SUBCLASS_NO_STONE;

    DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(70, 0, libraryPictures[12], 1);
    // The second column needs its backdrop from the 17th entry on, which has index 16.
    if (last > 15) DrawImage(300, 0, libraryPictures[12], 1);
    SetBlendMode(BLEND_NONE, 0);
    // Guards each use of p.characters[n] on this page; without a valid number the list is still
    // drawn, but no portrait or name.
    const bool known = n >= 1 && n < PREVIEW_RECORD;
    if (known) DrawSlidingPortrait(p.characters[n]->portraitLarge, dialog ? 6 : libraryFlashFrames);
    for (int i = 0; i <= last && i < 32; ++i) {
        // Sixteen entries fill a column before the next starts 230 pixels to the right. Entry 17
        // has column 1 and row 1, so it sits at (324, 149), or at x 340 under the cursor.
        const int x = 94 + 230 * (i / 16) + (i == cursor ? 16 : 0);
        const int y = 128 + 21 * (i % 16);
        DrawImage(x, y, sys.choiceBarM[2], 1);
        if (i == cursor) {
            SetBlendMode(BLEND_ADD, 128);
            DrawImage(x, y, sys.choiceBarM[2], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(x + 20, y + 2, White(), sys.font16, "%s", ClassName(p, librarySubclassList[i]));
    }
    DrawImage(0, 50, libraryPictures[11], 1);
    if (known) {
        DrawLargeName(70, 56, p.characters[n]->fullName);
        // Here the character's own number serves as the class id.
        DrawFormattedText(70, 94, White(), sys.font16, "%s", ClassName(p, n));
    }
    // The skill view puts a skill's description on this same plate, so the subclass text has to
    // stay away then.
    if (s != LIBRARY_SUBCLASS_SKILLS) {
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 492, libraryPictures[13], 1);
        SetBlendMode(BLEND_NONE, 0);
        if (id >= 100 && id <= 122) {
            DrawFormattedText(10, 496, MakeColour(255, 200, 200), sys.font16, "%s", ClassName(p, id));
            for (int k = 0; k < 3; ++k)
                DrawFormattedText(20, 516 + 17 * k, White(), sys.font16, "%s", SubclassLine(id, k, dialog));
        }
        if (s == LIBRARY_SUBCLASS_LIST) DrawImage(0, 394, libraryPictures[17], 1);
    }
    DrawImage(556, 420, libraryPictures[6], 1);
    sys.DrawNumber(CEquipList::ownedCount[802], 740, 440, 3, 0);

    if (s == LIBRARY_SUBCLASS_SKILLS) {
        // Darkens the list already drawn, so the skill panel stands out above it.
        DrawFadeBox(200);
        DrawImageMirrored(0, 240, libraryPictures[2], 1);
        DrawFormattedText(32, 248, White(), sys.font16, "%sの習得可能スキル", ClassName(p, id));
        DrawImage(-1, 280, libraryPictures[14], 1);
        DrawImage(108, 290, libraryPictures[15], 1);
        const CClassSkill* skills = sys.classSkill;
        const unsigned int red = MakeColour(255, 0, 0);
        // The panel has room for eight rows, and the cap holds even if the last index is larger.
        for (int i = 0; i <= librarySkillLast && i < 8; ++i) {
            const int skill = librarySkillList[i];
            const int y = 302 + 21 * i;
            DrawImage(106, y, libraryPictures[16], 1);
            // The name needs the loaded object, while the level limit and cost are static and need
            // just a valid id. A row with id 0 or one out of range keeps its bar but stays blank.
            if (skills != nullptr && skill > 0 && skill < SKILL_ID_COUNT && skills->name[skill] != nullptr)
                DrawFormattedText(114, y + 2, White(), sys.font16, "%s", skills->name[skill]);
            if (skill > 0 && skill < SKILL_ID_COUNT) {
                sys.DrawNumber(CClassSkill::maxLevel[skill], 406, y + 2, 1, 0);
                sys.DrawNumber(CClassSkill::cost[skill], 480, y + 2, 1, 1);
            }
            if (i == librarySkillCursor) {
                // Two unfilled boxes, one pixel apart, make a frame two pixels thick.
                DrawBox(106, y, 387, y + 21, red, 0);
                DrawBox(107, y + 1, 386, y + 20, red, 0);
            }
        }
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 492, libraryPictures[13], 1);
        SetBlendMode(BLEND_ALPHA, 80);
        DrawImage(0, 492, libraryPictures[13], 1);
        SetBlendMode(BLEND_NONE, 0);
        // The same fallback as for the subclass cursor, here for the eight skill places.
        const int k = librarySkillCursor >= 0 && librarySkillCursor < 8 ? librarySkillCursor : 0;
        const int skill = librarySkillList[k];
        if (skills != nullptr && skill > 0 && skill < SKILL_ID_COUNT) {
            if (skills->name[skill] != nullptr)
                DrawFormattedText(10, 496, MakeColour(255, 200, 200), sys.font16, "%s", skills->name[skill]);
            // Descriptions are indexed by line first and skill second; a null line is skipped and
            // leaves its row empty.
            for (int j = 0; j < 4; ++j)
                if (skills->description[j][skill] != nullptr)
                    DrawFormattedText(20, 518 + 18 * j, White(), sys.font16, "%s", skills->description[j][skill]);
        }
    } else if (dialog) {
        DrawFadeBox(200);
        // The first two cases are plain notices. The last one asks a question, so it alone draws
        // the yes and no buttons.
        if (s == LIBRARY_SUBCLASS_NO_STONE) {
            DrawFacilityDialog("キャラにサブクラスを習得させるには、", "覚醒の石が一つ以上必要です！");
        } else if (s == LIBRARY_SUBCLASS_TAKEN) {
            DrawFacilityDialog("このサブクラスは、同時に一人までしか習得する事ができません！", nullptr);
        } else {
            char first[400];
            std::snprintf(first, sizeof first, "覚醒の石を一つ消費し、%sにサブクラス「%s」を習得させます。",
                          known ? p.characters[n]->shortName : "", ClassName(p, id));
            DrawFacilityDialog(first, "よろしいですか？");
            DrawYesNoButtons(false);
        }
    }
    // Comes after the fade boxes, so the upper frame and the title keep their full brightness in
    // every state.
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    Title(sys, s == LIBRARY_SUBCLASS_LIST || s == LIBRARY_SUBCLASS_SKILLS ? "習得したいサブクラスの選択"
                                                                          : "サブクラスを習得させるかどうかの最終確認");
}

// Picks the page from libraryState and draws it from the back forwards, without changing the state
// or any cursor. The menu and character choice are drawn here; the other pages have their own
// methods, which expect the backdrop to be in place already. A state outside the branches draws
// nothing.
void CTown::DrawLibrary() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int t = sys.sceneTimer;
    const int s = libraryState;

    if (s == LIBRARY_ENTER || s == LIBRARY_MENU || s == LIBRARY_LEAVE) {
        const bool offered = librarySubclassOffered == 1;
        DrawCharacterBackdrop(120, false, true);
        // The fourth menu row comes with a picture as its backdrop; three rows use a plain box.
        if (offered) {
            SetDrawBrightness(180, 180, 180);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 220);
            DrawImage(0, 65, cursorBackPicture, 1);
        } else {
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 220);
            DrawBox(0, 60, 800, 142, MakeColour(150, 0, 175), 1);
        }
        ResetDrawState();
        sys.DrawImageShaken(382, 63, panoramaPictures[2], 1, 1);
        DrawHostEntrance(hostPortrait, 30);
        // All four places are filled even without the subclass row, because the loop below reads
        // four labels. count then hides the spare one.
        const MenuRow* rows[4] = {&kRaiseEntry, &kResetEntry, offered ? &kSubclassEntry : &kBackEntry, &kBackEntry};
        const int count = offered ? 4 : 3;
        const char* labels[4];
        for (int i = 0; i < 4; ++i) labels[i] = rows[i]->label;
        DrawFacilityMenuRows(labels, count, libraryMenuCursor, 2, -1);
        DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], true);
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        p.DrawFrontRowStatusBar(kTint[0], kTint[1], kTint[2]);
        // The cursor is checked against the rows shown, so the spare entry never supplies a title.
        if (libraryMenuCursor >= 0 && libraryMenuCursor < count) Title(sys, rows[libraryMenuCursor]->description);
        // The fade on entering falls from 300 to 0 at frame 20; on leaving it climbs by 15 a frame
        // from 0.
        if (s == LIBRARY_ENTER) DrawFadeBox(300 - 15 * t);
        if (s == LIBRARY_LEAVE) DrawFadeBox(15 * t);
    } else if (s == LIBRARY_RAISE_CHOOSE || s == LIBRARY_RESET_CHOOSE || s == LIBRARY_SUBCLASS_CHOOSE) {
        const int kind = s == LIBRARY_SUBCLASS_CHOOSE ? 4 : 1;
        DrawCharacterBackdrop(120, false, false);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 150);
        DrawBox(0, 105, 800, 530, MakeColour(140, 0, 160), 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawFacilityAccessories(kTint[0], kTint[1], kTint[2], false);
        sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
        p.DrawRosterCards(60, 110, libraryCardScroll, 7, 2, kind, 0);
        const int c = libraryCardCursor;
        // Cards stand two to a row, 340 pixels apart and 60 down: cursor 5 gives (400, 230). The
        // cursor counts places on the screen, and PickerIndex adds the scroll to find the roster
        // entry.
        p.DrawChosenCharacterCard(60 + 340 * (c % 2), 110 + 60 * (c / 2),
                                  RosterEntry(p.rosterList, PickerIndex(c, libraryCardScroll)), 2, kind, 0, 150);
        // The index starts at 0 and the counter shown at 1.
        DrawRosterCounter(46, 77, PickerIndex(c, libraryCardScroll) + 1);
        if (s == LIBRARY_SUBCLASS_CHOOSE) {
            DrawImage(556, 524, libraryPictures[6], 1);
            sys.DrawNumber(CEquipList::ownedCount[802], 740, 544, 3, 0);
            Title(sys, "サブクラスを習得させたいキャラの選択");
        } else {
            Title(sys, s == LIBRARY_RAISE_CHOOSE ? "ステータスを上昇させるキャラの選択" : "リセットを実行するキャラの選択");
        }
    } else if (s == LIBRARY_RAISE) {
        DrawCharacterBackdrop(120, false, false);
        DrawLibraryRaisePage();
    } else if (s >= LIBRARY_RESET_PREVIEW && s <= LIBRARY_RESET_BOOK) {
        DrawCharacterBackdrop(120, false, false);
        DrawLibraryResetPage();
    } else if (s >= LIBRARY_SUBCLASS_LIST && s <= LIBRARY_SUBCLASS_TAKEN) {
        DrawCharacterBackdrop(120, false, false);
        DrawLibrarySubclassPage();
    }
    // Blend mode and brightness are shared drawing state, so whatever is drawn after the library
    // starts from the defaults.
    ResetDrawState();
}
