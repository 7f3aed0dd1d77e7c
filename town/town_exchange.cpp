// The save house's two exchanges: items for gems of the endless corridor and
// awakening items for great-awakening gems.
#include "app/system.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// A run of item ids, both ends included, with the price in gems of each single item: {581, 582,
// 20} makes two entries at 20 gems each.
struct GemRow {
    int first;
    int last;
    int cost;
};

// Consecutive runs of the fixed gem list, in display order.
const GemRow kGemRows[] = {
    {801, 801, 2},   {807, 807, 5},   {581, 582, 20},  {324, 324, 4},   {328, 328, 4},
    {332, 332, 4},   {336, 336, 4},   {340, 340, 4},   {344, 344, 4},   {364, 365, 6},
    {353, 354, 6},   {402, 402, 16},  {404, 404, 16},  {409, 409, 20},  {419, 419, 20},
    {413, 414, 30},  {803, 805, 4},   {875, 877, 12},  {809, 816, 2},   {867, 874, 4},
    {827, 838, 6},   {879, 886, 12},  {887, 894, 24},
};

}  // namespace

// Fills the list with the 70 items of the fixed runs, then with the awakening items obtained at
// least once, at 12 gems each. There can be 56 of those, so exchangeList needs room for 126
// entries.
void CTown::BuildGemExchangeList() {
    for (ExchangeEntry& e : exchangeList) e = {0, 0};
    int n = 0;
    for (const GemRow& row : kGemRows)
        for (int id = row.first; id <= row.last; ++id) exchangeList[n++] = {id, row.cost};
    for (int id = AWAKENING_ITEM_BASE + 1; id <= AWAKENING_ITEM_BASE + 56; ++id)
        if (CEquipList::everObtained[id] >= 1) exchangeList[n++] = {id, 12};
    // The index of the last entry, not the number of entries.
    exchangeLast = n - 1;
}

// Offers the awakening item of each character who has joined, in order of r. The cost stays 0
// because only the gem exchange reads it. If nobody has joined, exchangeLast becomes -1, which the
// other methods take as an empty list.
void CTown::BuildAwakeningExchangeList() {
    for (ExchangeEntry& e : exchangeList) e = {0, 0};
    int n = 0;
    for (int r = 1; r <= 56; ++r)
        if (party->joined[r] >= 1) exchangeList[n++] = {AWAKENING_ITEM_BASE + r, 0};
    exchangeLast = n - 1;
}

void CTown::MoveExchangeCursor(int direction) {
    // An empty list (no character joined) has nothing to move over.
    if (exchangeLast < 0) return;
    // The cursor is kept in two parts: the first visible entry and the row within a window of 12.
    // Their sum is the index into the list.
    const int c = exchangeTop + exchangeRow;
    if (direction < 0) {
        if (c == 0) {
            // Up from the first entry wraps to the last. A list of up to 12 fits the window, so
            // only the row changes. With a last index of 69, row 11 and top 58 put the final entry
            // on the bottom row.
            if (exchangeLast <= 11) {
                exchangeRow = exchangeLast;
            } else {
                exchangeRow = 11;
                exchangeTop = exchangeLast - 11;
            }
        } else if (exchangeRow == 0) {
            // At the edge of the window the list scrolls under the cursor and the row stays;
            // elsewhere only the row moves.
            exchangeTop -= 1;
        } else {
            exchangeRow -= 1;
        }
    } else {
        if (c == exchangeLast) {
            exchangeRow = 0;
            exchangeTop = 0;
        } else if (exchangeRow == 11) {
            exchangeTop += 1;
        } else {
            exchangeRow += 1;
        }
    }
}

// Handles both exchanges, each with a list state and a confirmation state. Gems and items change
// hands only in the confirmation.
void CTown::UpdateExchange() {
    CSystem& sys = *system;
    const bool gem = saveHouseState == SAVE_HOUSE_GEM_LIST || saveHouseState == SAVE_HOUSE_GEM_CONFIRM;
    const int listState = gem ? SAVE_HOUSE_GEM_LIST : SAVE_HOUSE_AWAKENING_LIST;
    const int c = exchangeTop + exchangeRow;
    // False for an empty list, which keeps the code below from reading an entry that was not
    // filled in.
    const bool valid = exchangeLast >= 0 && c >= 0 && c <= exchangeLast;
    int32_t* owned = CEquipList::ownedCount;
    if (saveHouseState == listState) {
        if (sys.IsPressed(KEY_UP)) {
            MoveExchangeCursor(-1);
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsPressed(KEY_DOWN)) {
            MoveExchangeCursor(1);
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsPressed(KEY_DECIDE)) {
            const ExchangeEntry e = valid ? exchangeList[c] : ExchangeEntry{0, 0};
            bool allowed = false;
            // Besides the price, the number already owned sets a limit: with 199 of an item the
            // gem exchange still allows one more, with 200 it refuses.
            if (valid && gem)
                allowed = owned[e.itemId] < 200 && owned[EXCHANGE_GEM_ITEM] >= e.cost;
            else if (valid)
                allowed = owned[e.itemId] < 50 && owned[AWAKENING_GEM_ITEM] >= 2;
            if (allowed) {
                // The question opens on 1, the answer no; the purchase below needs 0, so a
                // repeated press of the decide key buys nothing.
                sys.yesNoCursor = 1;
                // Relies on each confirmation state coming directly after its list state in the
                // enum.
                saveHouseState = listState + 1;
                sys.PlaySe(sys.seDecide);
            } else {
                sys.PlaySe(sys.seError);
            }
        } else if (sys.IsPressed(KEY_CANCEL)) {
            sys.sceneTimer = 0;
            saveHouseState = SAVE_HOUSE_MENU;
            sys.PlaySe(sys.seCancel);
        }
        // Without this return, the key press that opens the question would also answer it in the
        // same call.
        return;
    }
    // The confirmation.
    if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
        sys.yesNoCursor = sys.yesNoCursor == 0 ? 1 : 0;
    } else if (sys.IsPressed(KEY_DECIDE) && sys.yesNoCursor == 0 && valid) {
        // The cursor moves only in the list state, so c still points to the entry whose price and
        // limit were checked when the question was opened.
        const ExchangeEntry e = exchangeList[c];
        CEquipList::everObtained[e.itemId] = 1;
        owned[e.itemId] += 1;
        if (gem) {
            owned[EXCHANGE_GEM_ITEM] -= e.cost;
            // A running total of the gems spent here; awakening gems do not count towards it.
            party->gemsOffered += e.cost;
        } else {
            owned[AWAKENING_GEM_ITEM] -= 1;
        }
        saveHouseState = listState;
        sys.PlaySe(sys.seDecide);
    } else if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) {
        // Answering no and cancelling both go back to the list, with the cursor where it was.
        saveHouseState = listState;
        sys.PlaySe(sys.seCancel);
    }
}

void CTown::DrawExchange() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    // Tells the exchanges apart by order, so both gem states must come before the awakening ones
    // in the enum.
    const bool gem = saveHouseState < SAVE_HOUSE_AWAKENING_LIST;
    const int* pic = saveHousePictures;
    const unsigned int white = MakeColour(255, 255, 255);
    const int32_t* owned = CEquipList::ownedCount;
    const CEquipList* items = sys.equipList;
    // Gives an empty string instead of null, since the result goes straight into a %s.
    auto nameOf = [items](int id) -> const char* {
        if (items == nullptr || id < 0 || id >= ITEM_ID_COUNT || items->names[id] == nullptr) return "";
        return items->names[id];
    };

    FillScreen(BLEND_ALPHA, 210, MakeColour(0, 0, 0));
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 492, pic[19], 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 492, pic[19], 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 492, pic[19], 1);
    SetBlendMode(BLEND_NONE, 0);

    const int c = exchangeTop + exchangeRow;
    const bool valid = exchangeLast >= 0 && c >= 0 && c <= exchangeLast;
    const ExchangeEntry chosen = valid ? exchangeList[c] : ExchangeEntry{0, 0};
    if (valid) {
        DrawFormattedText(10, 496, MakeColour(255, 200, 200), sys.font16, "%s", nameOf(chosen.itemId));
        for (int k = 0; k < 4; ++k) {
            const char* line = items != nullptr ? items->descriptionLines[k][chosen.itemId] : nullptr;
            // For ids below 500 the fourth description line is tinted green. The brightness is put
            // back after each line so that the tint does not spread.
            if (k == 3 && chosen.itemId < 500) SetDrawBrightness(0, 255, 168);
            DrawFormattedText(20, 516 + 17 * k, white, sys.font16, "%s", line != nullptr ? line : "");
            SetDrawBrightness(255, 255, 255);
        }
    }
    DrawImage(0, 440, pic[18], 1);
    DrawFormattedText(380, 441, white, sys.font32, "%s", gem ? "無限の宝石 所持数" : "大覚醒の宝石 所持数");
    sys.DrawNumber(owned[gem ? EXCHANGE_GEM_ITEM : AWAKENING_GEM_ITEM], 724, 429, 2, 1);

    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 130, pic[15], 1);
    SetBlendMode(BLEND_ADD, 255);
    sys.DrawImageTurned(160, 88, 1.0, 1.0, (60 * sys.playSeconds + sys.frameInSecond) * kDegree,
                        smallCirclePicture, 0);
    SetBlendMode(BLEND_NONE, 0);
    // The title picture turns and grows into place over six ticks: at t = 0 it has scale 0.64 and
    // is turned by -72 degrees, at t = 6 it has scale 1.0 and angle 0.
    const double scale = t <= 6 ? 0.64 + 0.06 * t : 1.0;
    const double angle = t <= 6 ? (12 * t - 72) * kDegree : 0.0;
    sys.DrawImageTurned(160, 88, scale, scale, angle, pic[16], 0);

    // Draws at most 12 rows and stops at the end of the list; with exchangeLast at -1 it draws
    // none.
    for (int i = 0; i < 12 && exchangeTop + i <= exchangeLast; ++i) {
        const int y = 150 + 21 * i;
        const ExchangeEntry e = exchangeList[exchangeTop + i];
        DrawImage(144, y, pic[17], 1);
        if (i == exchangeRow) {
            const unsigned int green = MakeColour(0, 255, 128);
            DrawBox(144, y, 426, y + 21, green, 0);
            DrawBox(145, y + 1, 425, y + 20, green, 0);
        }
        const bool payable = gem ? owned[EXCHANGE_GEM_ITEM] >= e.cost : owned[AWAKENING_GEM_ITEM] >= 2;
        // Dimming depends on the gems alone. The limit on owned items is checked in UpdateExchange
        // when the decide key is pressed.
        if (!payable) SetDrawBrightness(128, 128, 128);
        DrawFormattedText(152, y + 2, white, sys.font16, "%s", nameOf(e.itemId));
        DrawFormattedText(428, y + 2, white, sys.font16, "%s", "×");
        sys.DrawNumber(owned[e.itemId], 440, y + 2, 1, 0);
        sys.DrawNumber(gem ? e.cost : 1, 494, y + 2, 1, 0);
        SetDrawBrightness(255, 255, 255);
    }
    if (gem) DrawImage(146, 139, pic[20], 1);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s",
                      gem ? "持っている無限の宝石とレアアイテムを交換する"
                          : "持っている大覚醒の宝石と覚醒アイテムを交換する");

    // What follows is the question box, drawn over the finished list; in the list states the
    // drawing ends here.
    if (saveHouseState != SAVE_HOUSE_GEM_CONFIRM && saveHouseState != SAVE_HOUSE_AWAKENING_CONFIRM) return;
    FillScreen(BLEND_ALPHA, 200, MakeColour(0, 0, 0));
    sys.DrawImageTurned(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, sys.alert, 0);
    SetBlendMode(BLEND_ALPHA, 50 * t);
    if (gem)
        DrawFormattedText(128, 244, white, sys.font16, "無限の宝石%d個と引き換えに、%sを入手します。",
                          chosen.cost, nameOf(chosen.itemId));
    else
        DrawFormattedText(128, 244, white, sys.font16, "大覚醒の宝石と引き換えに、%sを入手します。",
                          nameOf(chosen.itemId));
    DrawFormattedText(128, 262, white, sys.font16, "%s", "本当によろしいですか？");
    SetBlendMode(BLEND_NONE, 0);
    DrawYesNoButtons(false);
}
