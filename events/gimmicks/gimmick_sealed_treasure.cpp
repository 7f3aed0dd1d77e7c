// The sealed treasures of the endless corridor, one class per rank: the
// seal opens for charms or an infinite key, gives way to force for a lesser
// draw, or (with a non-zero extra) opens for nothing.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/gimmicks/gimmick_treasure_common.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/script_kit.h"
#include "platform/platform.h"
#include "events/gimmicks/gimmick_frame.h"

namespace {

// The cursor position, then the id and count of the drawn item. They live in script variables
// because later frames need them again.
constexpr int kCursor = 10, kItem = 20, kCount = 30;  // script variables
constexpr int kBar = 3, kPanel = 4;                   // pictures beside the banner set

// In each row forcedType is lower than openedType, which is what taking the item by force costs.
// The charm price appears both as cost and inside costLine, so the two have to change together.
struct SealedRank {
    int number;
    int cost;
    int openedType;
    int forcedType;
    const char* headline;
    const char* costLine;
};
// CEvent93 to CEvent97 pick their rank by position, so the order of the rows matters.
const SealedRank kRanks[] = {
    {93, 320, 5, 3, "何か最上級のアイテムが封印されているようだ……。",
     "七星の護りを320捧げる事で封印を解除できるようだが、"},
    {94, 160, 4, 2, "何かとても上質なアイテムが封印されているようだ……。",
     "七星の護りを160捧げる事で封印を解除できるようだが、"},
    {95, 80, 3, 1, "何か上質なアイテムが封印されているようだ……。",
     "七星の護りを80捧げる事で封印を解除できるようだが、"},
    {96, 40, 2, 1, "何か良さそうなアイテムが封印されているようだ……。",
     "七星の護りを40捧げる事で封印を解除できるようだが、"},
    {97, 20, 1, 0, "何かのアイテムが封印されているようだ……。",
     "七星の護りを20捧げる事で封印を解除できるようだが、"},
};

// The position of an option is the cursor value that OfferMenuInput tests, so reordering the texts
// means reordering its branches.
const char* const kOfferOptions[4] = {"七星の護りを捧げて封印を解く", "無限の鍵を使って封印を解く",
                                      "捧げず無理やりぶん捕る", "そっとしておく"};
const char* const kFreeOptions[2] = {"ありがたくアイテムを頂戴する", "そっとしておく"};

void PlaySystemSe(const CEvent& e, bool error) {
    if (e.system != nullptr) e.system->PlaySe(error ? e.system->seError : e.system->seSelect);
}

bool IsFree(const CEvent& e) { return e.extra != 0; }

// The charm and key counters at the bottom of the menu.
void DrawCounters(const CEvent& e) {
    // Without a system the font is passed as -1 and both numbers are left out; they need the
    // dungeon as well.
    const int font = e.system != nullptr ? e.system->font32 : -1;
    const unsigned int white = MakeColour(255, 255, 255);
    DrawImage(0, 440, e.imageHandles[kPanel], 1);
    DrawFormattedText(380, 441, white, font, "%s", "七星の護り 所持数");
    if (e.system != nullptr && e.dungeon != nullptr) e.system->DrawNumber(e.dungeon->floorCharms, 734, 429, 2, 1);
    DrawImage(0, 480, e.imageHandles[kPanel], 1);
    DrawFormattedText(380, 481, white, font, "%s", "無限の鍵 所持数");
    if (e.system != nullptr && e.dungeon != nullptr) e.system->DrawNumber(e.dungeon->infiniteKeys, 734, 469, 2, 1);
}

void DrawOptions(const CEvent& e, const char* const* options, int count) {
    const int font = e.system != nullptr ? e.system->font16 : -1;
    for (int i = 0; i < count; ++i) {
        // The chosen bar moves 24 to the right and is drawn a second time with additive blending,
        // which brightens it. With the cursor at 2, the third bar lies at 524, 384.
        const bool chosen = e.scriptVars[kCursor] == i;
        const int x = chosen ? 524 : 500;
        const int y = 340 + 22 * i;
        DrawImage(x, y, e.imageHandles[kBar], 1);
        if (chosen) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, e.imageHandles[kBar], 1);
            SetBlendMode(BLEND_NONE, 255);
        }
        DrawFormattedText(x + 24, y + 2, MakeColour(255, 255, 255), font, "%s", options[i]);
    }
}

// The menu of the seal: the offer menu or, for a free seal, the short one.
// With fading the banner, text and counters fade at alpha; the options stay
// opaque.
void DrawMenu(CEvent& e, const SealedRank& rank, bool fading, int alpha) {
    const char* offerLines[4] = {rank.headline, rank.costLine,
                                 "取り出すアイテムの状態を考えなければ、七星の護りを捧げずに",
                                 "無理やりアイテムをぶん捕る事もできそうだ。"};
    const char* freeLines[3] = {rank.headline, "ラッキーな事に、どうやらこの封印は",
                                "七星の護りを捧げなくとも解く事が可能なようだ。"};
    const bool free = IsFree(e);
    const char* const* lines = free ? freeLines : offerLines;
    const int count = free ? 3 : 4;
    if (fading) {
        DrawQuestionLinesFaded(e, 0, lines, count, alpha);
    } else {
        DrawQuestionLines(e, 0, lines, count);
    }
    const bool panelFades = fading || free;
    // The free menu fades its counters in by 50 a frame, while the offer menu shows them solid at
    // once. On the way out both use the caller's alpha.
    if (panelFades) SetBlendMode(BLEND_ALPHA, fading ? alpha : 50 * e.stepFrame);
    DrawCounters(e);
    // Reset ahead of the options, which would otherwise take on the counters' alpha.
    SetBlendMode(BLEND_NONE, 0);
    DrawOptions(e, free ? kFreeOptions : kOfferOptions, free ? 2 : 4);
}

// The offer menu's keys from frame 10: EVENT_DONE when the party leaves it.
EventResult OfferMenuInput(CEvent& e, const SealedRank& rank) {
    if (e.stepFrame < 10) return EventResult::EVENT_CONTINUE;
    int& cursor = e.scriptVars[kCursor];
    // One chain, so a single key acts per frame, with up and down ahead of decide. Decide on
    // options 0 to 2 is caught by the earlier branches, so the last one sees it only on option 3,
    // where it leaves just as cancel does.
    if (Pressed(e, KEY_UP)) {
        cursor = cursor == 0 ? 3 : cursor - 1;
        PlaySystemSe(e, false);
    } else if (Pressed(e, KEY_DOWN)) {
        cursor = cursor == 3 ? 0 : cursor + 1;
        PlaySystemSe(e, false);
    } else if (Pressed(e, KEY_DECIDE) && cursor == 0) {
        // The charms are taken here, while the item is drawn later, in step 210. A party that
        // cannot pay hears the error sound and stays in the menu.
        if (e.dungeon != nullptr && CanPayCharms(*e.dungeon, rank.cost)) {
            PayCharms(*e.dungeon, rank.cost);
            GoToStep(e, 200);
        } else {
            PlaySystemSe(e, true);
        }
    } else if (Pressed(e, KEY_DECIDE) && cursor == 1) {
        if (e.dungeon != nullptr && e.dungeon->infiniteKeys > 0) {
            // One key opens a seal of any rank, whatever its price in charms.
            e.dungeon->infiniteKeys -= 1;
            GoToStep(e, 200);
        } else {
            PlaySystemSe(e, true);
        }
    } else if (Pressed(e, KEY_DECIDE) && cursor == 2) {
        // Nothing is paid; step 300 leads to 310, where forcedType is used for the draw.
        GoToStep(e, 300);
    } else if (Pressed(e, KEY_CANCEL) || Pressed(e, KEY_DECIDE)) {
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

EventResult FreeMenuInput(CEvent& e) {
    if (e.stepFrame < 10) return EventResult::EVENT_CONTINUE;
    int& cursor = e.scriptVars[kCursor];
    if (Pressed(e, KEY_UP) || Pressed(e, KEY_DOWN)) {
        // With two options, up and down are the same toggle.
        cursor = cursor == 0 ? 1 : 0;
        PlaySystemSe(e, false);
    } else if (Pressed(e, KEY_DECIDE) && cursor == 0) {
        // Step 510 fades the menu and joins the paid path at 210, so a free seal draws from
        // openedType.
        GoToStep(e, 510);
    } else if (Pressed(e, KEY_CANCEL) || Pressed(e, KEY_DECIDE)) {
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

// The draw on frame 60 of the flash: the item is added, its count capped at 200.
void DrawTreasure(CEvent& e, int type) {
    // The result packs id * 100 + count: 81003 stands for item 810, three of it. Without a dungeon
    // both parts are 0. The parts are stored because the notice steps format them again on each
    // frame, and a fresh random draw could name another item.
    const int code = e.dungeon != nullptr ? e.dungeon->RandomChestItem(e.dungeon->Floor, type) : 0;
    e.scriptVars[kItem] = code / 100;
    e.scriptVars[kCount] = code % 100;
    GiveItem(e, e.scriptVars[kItem], e.scriptVars[kCount], true);
}

// Step 0 waits, 100 or 500 is the menu, 200, 300 and 510 fade it out, 210 or 310 flash and draw,
// 220 or 320 show the notice, and 230 or 330 fade it and finish. The forced path runs 100 above
// the opened one, which is why step + 10 serves both.
EventResult RunSealedTreasure(CEvent& e, const SealedRank& rank) {
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadBannerPictures(e);
        LoadScriptPicture(e, kBar, "img1/System/ChoiceBar_L2.png");
        LoadScriptPicture(e, kPanel, "img3/Event/EventGraph22.png");
    }
    DrawDungeonFrame(e, -1);
    char notice[256];
    switch (e.step) {
        case 0:
            if (e.stepFrame == 20) GoToStep(e, IsFree(e) ? 500 : 100);
            break;
        case 100:
            DrawMenu(e, rank, false, 0);
            return OfferMenuInput(e, rank);
        case 500:
            DrawMenu(e, rank, false, 0);
            return FreeMenuInput(e);
        case 200:
        case 300:
        case 510:
            DrawMenu(e, rank, true, 255 - 50 * e.stepFrame);
            // The alpha falls below zero on frame 6, so the menu text has faded out before the
            // step changes.
            if (e.stepFrame > 9) GoToStep(e, e.step == 300 ? 310 : 210);
            break;
        case 210:
        case 310:
            DrawWhiteFlashBox(TreasureFlashStrength(e.stepFrame));
            // Tested for equality so that the draw happens on one frame; a >= here would hand out
            // an item on every frame up to 120.
            if (e.stepFrame == 60) DrawTreasure(e, e.step == 210 ? rank.openedType : rank.forcedType);
            if (e.stepFrame == 120) GoToStep(e, e.step + 10);
            break;
        case 220:
        case 320:
            FormatItemNotice(e, e.scriptVars[kItem], e.scriptVars[kCount], notice, sizeof notice);
            NoticeShowStep(e, notice, e.step + 10);
            break;
        case 230:
        case 330:
            FormatItemNotice(e, e.scriptVars[kItem], e.scriptVars[kCount], notice, sizeof notice);
            DrawNoticeBanner(e, 255 - 50 * e.stepFrame, notice);
            // The banner has faded by frame 6, and the remaining frames are a pause before the
            // treasure is removed.
            if (e.stepFrame == 60) {
                if (e.system != nullptr) e.system->shakeAmplitude = 0;
                return EventResult::EVENT_DONE_REMOVE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace

// The index has to match the row of the table that holds this event's rank.
EventResult CEvent93::Run() { return RunSealedTreasure(*this, kRanks[0]); }
EventResult CEvent94::Run() { return RunSealedTreasure(*this, kRanks[1]); }
EventResult CEvent95::Run() { return RunSealedTreasure(*this, kRanks[2]); }
EventResult CEvent96::Run() { return RunSealedTreasure(*this, kRanks[3]); }
EventResult CEvent97::Run() { return RunSealedTreasure(*this, kRanks[4]); }
