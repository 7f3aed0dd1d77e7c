// Pick-ups add charms or remnants to the run once their notice closes; the
// exchange lists rare items for remnants and confirms each purchase.
#include "events/gimmicks/remnants.h"

#include <cstdio>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/gimmicks/gimmick_frame.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Turns degrees into the radians that DrawImageRotated is given.
constexpr double kRadPerDegree = 0.01745329;
// Rows visible at once; ListInput keeps the cursor between 0 and kRows - 1 and scrolls for the
// rest.
constexpr int kRows = 12;

// Cursor row on screen, scroll offset and last list index, in scriptVars.
constexpr int kCursor = 10, kScroll = 20, kLast = 30;

// An item id and its price in remnants.
struct Offer {
    int item;
    int price;
};
// Always on sale. The order here is the order on screen, and these 24 entries come before the
// conditional ones.
const Offer kFixedOffers[] = {
    {862, 160},  {597, 240},  {598, 480},  {599, 1280}, {600, 3600},  {581, 1880},  {582, 1880},  {869, 560},
    {870, 560},  {871, 560},  {872, 560},  {873, 560},  {874, 560},   {386, 540},   {392, 600},   {399, 980},
    {400, 1120}, {314, 3200}, {319, 6400}, {320, 2880}, {425, 5880},  {427, 5880},  {426, 12800}, {58, 12800},
};
// An offer that is listed while its flag has reached at least the given value.
struct ConditionalOffer {
    int flag;
    int atLeast;
    Offer offer;
};
// Those that qualify are appended without gaps, so the list holds 24 to 31 entries, well under the
// 500 of the dungeon's array.
const ConditionalOffer kConditionalOffers[] = {
    {4115, 3, {420, 5800}},  {2930, 2, {415, 12800}}, {2931, 2, {418, 12800}}, {2932, 2, {416, 12800}},
    {2933, 2, {417, 12800}}, {3024, 2, {439, 17800}}, {3026, 2, {440, 20000}},
};

// Takes a pointer to the member rather than the sound itself, so the field is not read until the
// system is known to exist.
void PlaySe(const CEvent& e, int CSystem::*sound) {
    if (e.system != nullptr) e.system->PlaySe(e.system->*sound);
}

// Reads 0 without an event list, which leaves every conditional offer locked and the banked tokens
// out of the total.
int Flag(const CEvent& e, int flag) { return e.eventList ? e.eventList->FlagOf(flag) : 0; }

CParty* PartyOf(const CEvent& e) { return e.eventList ? e.eventList->party : nullptr; }

// Returns an empty string instead of null, because the callers pass the result straight to a %s
// format.
const char* ItemName(const CEvent& e, int id) {
    const CEquipList* items = e.system ? e.system->equipList : nullptr;
    if (items == nullptr || id < 0 || id >= ITEM_ID_COUNT || items->names[id] == nullptr) return "";
    return items->names[id];
}

// The script of both pick-ups; amount is added to *counter on the last frame.
EventResult RunPickUp(CEvent& e, const char* format, int* counter) {
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadScriptPicture(e, 0, "img1/Event/Alert.png");
    }
    DrawDungeonFrame(e, -1);
    char line[160];
    // The format comes from the two callers and holds one %d, filled with the amount in extra. The
    // line is rebuilt on each call because steps 30 and 40 both draw it.
    std::snprintf(line, sizeof line, format, e.extra);
    const char* lines[1] = {line};
    switch (e.step) {
        case 0: OpeningStep(e); break;
        case 10: DialogueStep(e, 1, "温かい何かが流れ込んでくる……", -1, 20); break;
        case 20:
            // Climbs to 480 at frame 60 and is back at 0 at frame 120, just as the step ends. It
            // is at or above 255 from frame 32 to frame 88, which holds the screen white in
            // between.
            DrawFlash(BLEND_ADD, e.stepFrame < 60 ? 8 * e.stepFrame : 960 - 8 * e.stepFrame, 255, 255, 255);
            WaitStep(e, 120, 30);
            break;
        case 30:
            DrawPlate(e, 50 * e.stepFrame, lines, 1);
            // Waits ten frames before it accepts the key, so the notice is fully faded in before
            // it can be closed.
            if (e.stepFrame >= 10 && Pressed(e, KEY_DECIDE)) GoToStep(e, 40);
            break;
        case 40:
            // Fades the notice out: 15 is left at frame 6 and the value is negative from frame 7
            // on.
            DrawPlate(e, 255 - 40 * e.stepFrame, lines, 1);
            WaitStep(e, 10, 50);
            break;
        case 50:
            if (e.stepFrame < 20) break;
            // Added on the same call that ends the event, so the amount counts once. Without a
            // dungeon the counter is null and the pick-up is still removed.
            if (counter != nullptr) *counter += e.extra;
            return EventResult::EVENT_DONE_REMOVE;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace

int BuildExchangeList(CEvent& e) {
    if (e.dungeon == nullptr) return 0;
    ExchangeOffer* list = e.dungeon->exchangeList;
    // Clears what an earlier visit left behind, since the conditional part may be shorter this
    // time.
    for (int i = 0; i < 500; ++i) list[i] = {0, 0};
    int n = 0;
    for (const Offer& o : kFixedOffers) list[n++] = {o.item, o.price};
    for (const ConditionalOffer& c : kConditionalOffers) {
        if (Flag(e, c.flag) >= c.atLeast) list[n++] = {c.offer.item, c.offer.price};
    }
    return n;
}

// The list's dimming and the check before a purchase both use this sum, and Buy relies on it
// having covered the price. The total is 64 bits wide.
int64_t SpendableRemnants(const CEvent& e) {
    int64_t total = e.dungeon ? e.dungeon->remnants : 0;
    const CParty* party = PartyOf(e);
    if (party != nullptr && Flag(e, 4021) >= 2) total += party->exchangeTokens;
    return total;
}

// ------------------------------------------------------------- pick-ups

CEvent28::CEvent28(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Both pick-ups differ only in their text and in the counter they hand over, here the charms and
// below the remnants.
EventResult CEvent28::Run() { return RunPickUp(*this, "七星の護りを%d手に入れた！", dungeon ? &dungeon->floorCharms : nullptr); }

CEvent29::CEvent29(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent29::Run() { return RunPickUp(*this, "七星の残滓を%d手に入れた！", dungeon ? &dungeon->remnants : nullptr); }

// ------------------------------------------------------------- exchange

CEvent27::CEvent27(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Draws the whole screen from the cursor, scroll and list without changing them, so the
// confirmation step can call it as a background.
void CEvent27::DrawList() {
    if (system == nullptr || dungeon == nullptr) return;
    CSystem& sys = *system;
    const ExchangeOffer* list = dungeon->exchangeList;
    const int64_t spendable = SpendableRemnants(*this);
    const unsigned int white = MakeColour(255, 255, 255);
    DrawBlackBox(210);

    // Description panel of the entry under the cursor.
    SetBlendMode(BLEND_ALPHA, 200);
    // The same picture is laid down three times with different blends, which together give the
    // panel its look.
    DrawImage(0, 492, imageHandles[5], 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 492, imageHandles[5], 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 492, imageHandles[5], 1);
    SetBlendMode(BLEND_NONE, 0);
    // The entry is the screen row plus the scroll offset: row 11 with a scroll of 5 is entry 16.
    // ListInput, Buy and DrawConfirmation use the same sum.
    const int chosen = scriptVars[kCursor] + scriptVars[kScroll];
    const int item = chosen >= 0 && chosen < 500 ? list[chosen].itemId : 0;
    DrawFormattedText(10, 496, MakeColour(255, 200, 200), sys.font16, "%s", ItemName(*this, item));
    if (sys.equipList != nullptr && item > 0 && item < ITEM_ID_COUNT) {
        for (int line = 0; line < 4; ++line) {
            const char* text = sys.equipList->descriptionLines[line][item];
            if (text == nullptr) continue;
            // Tints the fourth description line for item ids below 500. The brightness stays in
            // force for later draws, so it is put back after the text.
            if (line == 3 && item < 500) SetDrawBrightness(0, 255, 168);
            DrawFormattedText(20, line < 3 ? 516 + 17 * line : 567, white, sys.font16, "%s", text);
            SetDrawBrightness(255, 255, 255);
        }
    }

    // List panel and the counter.
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 130, imageHandles[3], 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, 440, imageHandles[7], 1);
    DrawFormattedText(380, 441, white, sys.font32, "%s", "七星の残滓 所持数");
    sys.DrawNumber(dungeon->remnants, 734, 429, 2, 1);
    // Uses the same flag test as SpendableRemnants, so the banked tokens appear here exactly when
    // they count towards a purchase.
    if (Flag(*this, 4021) >= 2 && PartyOf(*this) != nullptr) {
        DrawFormattedText(704, 460, MakeColour(255, 100, 255), sys.font32, "%s", "+");
        SetDrawBrightness(255, 100, 255);
        sys.DrawNumber(PartyOf(*this)->exchangeTokens, 724, 460, 3, 0);
        SetDrawBrightness(255, 255, 255);
    }

    // The emblem.
    const int playFrames = sys.playSeconds * 60 + sys.frameInSecond;
    SetBlendMode(BLEND_ADD, 255);
    // Turns one degree per frame of play time, a full turn in 360 frames, and so does not restart
    // when the step changes.
    DrawImageRotated(160, 88, 1.0, playFrames * kRadPerDegree, imageHandles[4], 1, 0);
    SetBlendMode(BLEND_NONE, 0);
    // During frames 1 to 6 the emblem grows from 0.70 to 1.00 while it turns from -60 degrees to
    // 0; afterwards it stands still at full size.
    const bool opening = stepFrame >= 1 && stepFrame <= 6;
    DrawImageRotated(160, 88, opening ? 0.64 + 0.06 * stepFrame : 1.0, opening ? (12 * stepFrame - 72) * kRadPerDegree : 0.0,
                     imageHandles[1], 1, 0);

    // The rows.
    for (int i = 0; i < kRows && scriptVars[kScroll] + i <= scriptVars[kLast]; ++i) {
        const int entry = scriptVars[kScroll] + i;
        if (entry < 0 || entry >= 500) break;
        const int y = 150 + 21 * i;
        DrawImage(144, y, imageHandles[2], 1);
        if (i == scriptVars[kCursor]) {
            // Two nested outlines make a frame two pixels thick around the chosen row.
            DrawBox(144, y, 426, y + 21, MakeColour(0, 255, 128), 0);
            DrawBox(145, y + 1, 425, y + 20, MakeColour(0, 255, 128), 0);
        }
        const ExchangeOffer& offer = list[entry];
        // Dims a row the party cannot pay for, by the same comparison that makes ListInput refuse
        // it.
        if (spendable < offer.price) SetDrawBrightness(128, 128, 128);
        DrawFormattedText(152, y + 2, white, sys.font16, "%s", ItemName(*this, offer.itemId));
        DrawFormattedText(428, y + 2, white, sys.font16, "%s", "×");
        const int owned = offer.itemId >= 0 && offer.itemId < ITEM_ID_COUNT ? CEquipList::ownedCount[offer.itemId] : 0;
        sys.DrawNumber(owned, 440, y + 2, 1, 0);
        sys.DrawNumber(offer.price, 494, y + 2, 1, 0);
        SetDrawBrightness(255, 255, 255);
    }

    DrawImage(146, 139, imageHandles[6], 1);
    if (sys.town != nullptr) sys.DrawImageShaken(0, 0, sys.town->upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s", "持っている七星の残滓とレアアイテムを交換する");
}

// Handles one key per call, with Up tested first. The sum of cursor and scroll is the chosen entry
// and wraps at both ends of the list.
EventResult CEvent27::ListInput() {
    int& cursor = scriptVars[kCursor];
    int& scroll = scriptVars[kScroll];
    const int last = scriptVars[kLast];
    if (Pressed(*this, KEY_UP)) {
        if (cursor + scroll == 0) {
            // A list that fits the window needs no scrolling. A longer one puts the cursor on the
            // bottom row: with a last index of 23 the cursor becomes 11 and the scroll 12.
            if (last <= kRows - 1) {
                cursor = last;
            } else {
                cursor = kRows - 1;
                scroll = last - (kRows - 1);
            }
        } else if (cursor > 0) {
            // The cursor moves inside the window first; the list scrolls once the cursor sits on
            // the top row, or on the bottom row when going down.
            --cursor;
        } else {
            --scroll;
        }
        PlaySe(*this, &CSystem::seSelect);
    } else if (Pressed(*this, KEY_DOWN)) {
        if (cursor + scroll >= last) {
            cursor = 0;
            scroll = 0;
        } else if (cursor < kRows - 1) {
            ++cursor;
        } else {
            ++scroll;
        }
        PlaySe(*this, &CSystem::seSelect);
    } else if (Pressed(*this, KEY_DECIDE)) {
        const int entry = cursor + scroll;
        const ExchangeOffer offer = dungeon && entry >= 0 && entry < 500 ? dungeon->exchangeList[entry] : ExchangeOffer{0, 0};
        const int owned = offer.itemId >= 0 && offer.itemId < ITEM_ID_COUNT ? CEquipList::ownedCount[offer.itemId] : 0;
        // Refuses an item already owned 200 times or one that costs more than the party can spend.
        // This is the only price check, as Buy makes none.
        if (owned >= 200 || SpendableRemnants(*this) < offer.price) {
            PlaySe(*this, &CSystem::seError);
        } else {
            if (system != nullptr) system->yesNoCursor = 1;
            GoToStep(*this, 110);
            PlaySe(*this, &CSystem::seDecide);
        }
    } else if (Pressed(*this, KEY_CANCEL)) {
        stepFrame = 0;
        if (system != nullptr) system->sceneTimer = 0;
        PlaySe(*this, &CSystem::seCancel);
        return EventResult::EVENT_DONE;
    }
    return EventResult::EVENT_CONTINUE;
}

// Cursor and scroll do not change while the confirmation is open, so this finds the same entry
// that ListInput checked.
void CEvent27::Buy() {
    const int entry = scriptVars[kCursor] + scriptVars[kScroll];
    if (dungeon == nullptr || entry < 0 || entry >= 500) return;
    const ExchangeOffer offer = dungeon->exchangeList[entry];
    GiveItem(*this, offer.itemId, 1, false);
    // The run's own remnants are spent before the banked tokens.
    if (dungeon->remnants >= offer.price) {
        dungeon->remnants -= offer.price;
    } else {
        // Must come before the remnants are zeroed, because it needs the shortfall: a price of 560
        // with 300 remnants takes 260 tokens.
        if (CParty* party = PartyOf(*this)) party->exchangeTokens -= offer.price - dungeon->remnants;
        dungeon->remnants = 0;
    }
}

void CEvent27::DrawConfirmation() {
    if (system == nullptr || dungeon == nullptr) return;
    CSystem& sys = *system;
    DrawBlackBox(200);
    const int t = sys.sceneTimer;
    // The window unfolds vertically by a fifth per tick of the scene timer and is at full height
    // from tick 5 on; the text fades in on the same timer.
    const double sy = t * 0.2 < 1.0 ? t * 0.2 : 1.0;
    sys.DrawImageTurned(400, 280, 1.0, sy, 0.0, sys.alert, 0);
    const int entry = scriptVars[kCursor] + scriptVars[kScroll];
    const ExchangeOffer offer = entry >= 0 && entry < 500 ? dungeon->exchangeList[entry] : ExchangeOffer{0, 0};
    SetBlendMode(BLEND_ALPHA, 50 * t);
    DrawFormattedText(128, 244, MakeColour(255, 255, 255), sys.font16, "七星の残滓%dを捧げ、%sを入手します。", offer.price,
                      ItemName(*this, offer.itemId));
    DrawFormattedText(128, 262, MakeColour(255, 255, 255), sys.font16, "%s", "本当によろしいですか？");
    SetBlendMode(BLEND_NONE, 0);
}

EventResult CEvent27::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        static const char* const kPictures[8] = {
            "img1/Event/Alert.png",        "img3/Event/EventGraph17.png", "img3/Event/EventGraph18.png",
            "img3/Event/EventGraph19.png", "img1/Town/AcsCircleS.png",    "img3/Event/EventGraph20.png",
            "img3/Event/EventGraph21.png", "img3/Event/EventGraph22.png",
        };
        // The position in the array becomes the picture's slot, and DrawList picks its images by
        // number, so reordering the names would swap the pictures.
        for (int i = 0; i < 8; ++i) LoadScriptPicture(*this, i, kPictures[i]);
    }
    DrawPlainDungeonFrame(*this);
    switch (step) {
        case 0: WaitStep(*this, 20, 10); break;
        case 10:
            if (stepFrame == 1) {
                SetMessage("ここには七星の残滓を強く求める何かが潜んでいる……。@残滓を捧げれば、新たな品を得られるようだ。", -1);
            }
            if (stepFrame >= 8 && Pressed(*this, KEY_DECIDE)) {
                // The list is built once, on leaving the message. Returning from a confirmation
                // goes straight to step 100, which keeps the cursor where it was.
                const int entries = BuildExchangeList(*this);
                scriptVars[kCursor] = 0;
                scriptVars[kScroll] = 0;
                // Holds the last index and not the count: 24 entries give 23.
                scriptVars[kLast] = entries - 1;
                GoToStep(*this, 100);
            }
            break;
        case 100:
            DrawList();
            // Cancelling in the list is the way out of the exchange; the other steps lead back
            // here or on to it.
            return ListInput();
        case 110: {
            DrawList();
            DrawConfirmation();
            // The bars pop in by the scene timer, which nothing resets here.
            const int frame = stepFrame;
            // DrawChoice gets the scene timer in place of the step frame, or 10 without a system.
            // The real frame is put back before any GoToStep, so the restore cannot overwrite what
            // a step change sets.
            stepFrame = system ? system->sceneTimer : 10;
            const ChoiceOutcome answer = DrawChoice(*this, ChoiceForm::YES_NO, 0, 0, ChoiceShade::FULL);
            stepFrame = frame;
            if (answer == ChoiceOutcome::LEFT) {
                Buy();
                PlaySe(*this, &CSystem::seDecide);
                GoToStep(*this, 100);
            } else if (answer == ChoiceOutcome::RIGHT || answer == ChoiceOutcome::CANCELLED) {
                PlaySe(*this, &CSystem::seCancel);
                GoToStep(*this, 100);
            }
            break;
        }
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
