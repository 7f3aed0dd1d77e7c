// The shop's pages: the menu screen with its kind choices, the stock list,
// the sell page and the recipe list with its confirmation.
#include <algorithm>

#include "app/system.h"
#include "party/menu.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/shop.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// The shop's host, whose portrait the recipe pages show from the roster.
constexpr int kShopHost = 13;
// Index into both choiceBarL and choiceBarM, so the menu entries and the kind rows take matching
// bars.
constexpr int kMenuBar = 4;

// Stands in for the details of an item that has not been obtained, where the page asks for that.
const char* const kUnknownItem = "？？？？？？？？";

// Gives an empty string for a missing table, an id out of range or a null name, so callers can
// hand the result straight to "%s".
const char* ItemName(const CSystem& sys, int id) {
    if (sys.equipList == nullptr || id <= 0 || id >= ITEM_ID_COUNT) return "";
    const char* name = sys.equipList->names[id];
    return name != nullptr ? name : "";
}

// Behind the buy and sell lists the craft entry reads a little longer.
const char* MenuLabel(int entry, int menuKind, bool tradingPage) {
    if (entry == 0) return "装備品購入";
    if (entry == 1) return "所持品売却";
    // Entry 2 is crafting only when menuKind is 1, and leaving then moves to entry 3. For other
    // kinds entry 2 falls through to leaving.
    if (menuKind == 1 && entry == 2) return tradingPage ? "装備品の作成" : "装備品作成";
    return "戻る";
}

// Follows the same branches as MenuLabel; change both together or the caption will not fit the
// entry.
const char* MenuCaption(int entry, int menuKind) {
    if (entry == 0) return "装備品を購入する";
    if (entry == 1) return "所持品を売却する";
    if (menuKind == 1 && entry == 2) return "持っている素材を使用して、新たに装備品を作成する";
    return "エルシアに戻る";
}

// Kind choices by page: 0 buying, 1 selling, 2 crafting.
struct KindChoice {
    const char* label;
    const char* title;
    // How many of kKindLabels are offered, counted from the first; 2 leaves out the materials.
    int rows;
};
// The index is also the position of the matching menu entry, from which the pages work out their
// height.
const KindChoice kKindChoices[3] = {
    {"装備品購入", "購入する装備品カテゴリを選択する", 2},
    {"所持品売却", "売却する所持品の種類を選択する", 3},
    {"装備品作成", "作成する装備品カテゴリを選択する", 2},
};
// In the order of the SHOP_KIND values, so shopKind can be compared with the row number.
const char* const kKindLabels[3] = {"メイン装備", "サブ装備", "素材アイテム"};

const char* const kRecipeTitle = "素材アイテムを消費し、装備品を作成する";

// Draws two nested outlines for a frame two pixels thick, lying inside the given corners.
void DrawOutline(int x1, int y1, int x2, int y2) {
    const unsigned int red = MakeColour(255, 0, 0);
    DrawBox(x1, y1, x2, y2, red, 0);
    DrawBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, red, 0);
}

// Frames of play time, used as degrees: one full turn takes 360 frames, or six seconds.
int Spin(const CSystem& sys) { return 60 * sys.playSeconds + sys.frameInSecond; }

}  // namespace

void CTown::DrawShopBase() { DrawCharacterBackdrop(120, true, true); }

// Slides the host in as facilityFrames grows: portrait and name plate reach their places at frame
// 30, the portrait from the left and the plate from the right.
void CTown::DrawShopHost(int portrait, bool withPlate) {
    CSystem& sys = *system;
    const int n = facilityFrames;
    SetBlendMode(BLEND_ALPHA, 8 * n);
    // Zero brightness turns the portrait into a black shadow. It moves 3 pixels a frame against
    // the portrait's 2 and comes to rest 12 to the right and 6 below it.
    SetDrawBrightness(0, 0, 0);
    sys.DrawImageShaken(sys.Min(12, 3 * n - 78), 6, portrait, 1, 1);
    SetDrawBrightness(255, 255, 255);
    sys.DrawImageShaken(sys.Min(0, 2 * n - 60), 0, portrait, 1, 1);
    if (withPlate) sys.DrawImageShaken(sys.Max(0, 60 - 2 * n), 0, locationNamePicture, 1, 1);
    ResetDrawState();
}

void CTown::DrawShopMenuEntries(bool tradingPage) {
    CSystem& sys = *system;
    const unsigned int white = MakeColour(255, 255, 255);
    // A shopMenuKind of 0 gives three entries and 1 gives four, the same last index that
    // UpdateShop wraps its cursor at.
    for (int i = 0; i <= shopMenuKind + 2; ++i) {
        const bool chosen = i == shopMenuCursor;
        // The chosen entry stands 24 pixels further out and is drawn twice, the second time
        // additively, to light it up.
        const int x = chosen ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawImage(x, y, sys.choiceBarL[kMenuBar], 1);
        if (chosen) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, sys.choiceBarL[kMenuBar], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(x + 120, y + 2, white, sys.font16, "%s", MenuLabel(i, shopMenuKind, tradingPage));
    }
}

void CTown::DrawShopScreen() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    DrawShopBase();
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    // The band grows by one row of 22 with the extra entry, ending at 140 for three entries and at
    // 162 for four.
    DrawBox(0, 65, 800, 140 + 22 * shopMenuKind, MakeColour(0, 158, 112), 1);
    SetBlendMode(BLEND_NONE, 0);
    sys.DrawImageShaken(382, 63, panoramaPictures[4], 1, 1);
    DrawShopHost(hostPortrait, true);
    DrawShopMenuEntries(false);
    DrawFacilityAccessories(0, 255, 200, true);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    party->DrawFrontRowStatusBar(0, 255, 200);
    DrawFormattedText(12, 12, MakeColour(255, 255, 255), sys.font16, "%s",
                      MenuCaption(shopMenuCursor, shopMenuKind));
    // Reaches 0 at timer 20, just when UpdateShop moves on to the menu. The leaving fade passes
    // 255 at timer 17, so the screen is already covered when UpdateShop closes the shop at 30.
    if (shopState == SHOP_ENTER) DrawFadeBox(300 - 15 * t);
    if (shopState == SHOP_LEAVE) DrawFadeBox(15 * t);
    // The kind choice comes after everything else because it darkens the finished screen and draws
    // itself on top.
    if (shopState == SHOP_BUY_KIND) DrawShopKindChoice(0);
    if (shopState == SHOP_SELL_KIND) DrawShopKindChoice(1);
    if (shopState == SHOP_CRAFT_KIND) DrawShopKindChoice(2);
}

// Shared by the kind choice and the trading backdrop, so the rows keep their place when a list
// opens.
void CTown::DrawShopKindRows(int page, int y0) {
    CSystem& sys = *system;
    const unsigned int white = MakeColour(255, 255, 255);
    for (int j = 0; j < kKindChoices[page].rows; ++j) {
        const int y = y0 + 22 * j;
        DrawImage(328, y, sys.choiceBarM[kMenuBar], 1);
        DrawFormattedText(336, y + 2, white, sys.font16, "%s", kKindLabels[j]);
        if (j == shopKind) DrawOutline(328, y, 499, y + 21);
    }
}

void CTown::DrawShopKindChoice(int page) {
    CSystem& sys = *system;
    const KindChoice& choice = kKindChoices[page];
    // The height of the menu entry the choice belongs to: page 2 gives 114, where
    // DrawShopMenuEntries puts entry 2.
    const int y0 = 70 + 22 * page;
    const unsigned int white = MakeColour(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, 150);
    DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    sys.DrawImageTurned(316, y0 + 9, 0.5, 0.2, 0.0, sys.triangle, 0);
    SetBlendMode(BLEND_NONE, 0);
    // Repeats the chosen entry above the darkening, at the same x of -40, so that it alone stays
    // lit beside the rows.
    DrawImage(-40, y0, sys.choiceBarL[kMenuBar], 1);
    SetBlendMode(BLEND_ADD, 255);
    DrawImage(-40, y0, sys.choiceBarL[kMenuBar], 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawFormattedText(80, y0 + 2, white, sys.font16, "%s", choice.label);
    DrawShopKindRows(page, y0);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s", choice.title);
}

void CTown::DrawShopListBackdrop(bool tradingPage) {
    DrawFacilityBackdrop(4, true, 65);
    DrawShopMenuEntries(tradingPage);
}

void CTown::DrawShopTradingBackdrop(int page) {
    const int y0 = 70 + 22 * page;
    DrawShopListBackdrop(true);
    DrawFacilityAccessories(0, 255, 200, false);
    party->DrawFrontRowStatusBar(0, 255, 200);
    system->DrawImageTurned(316, y0 + 9, 0.5, 0.2, 0.0, system->triangle, 0);
    DrawShopKindRows(page, y0);
    // Darkens the menu and the kind rows into a background. What the page itself shows has to be
    // drawn after this call.
    DrawFadeBox(210);
}

// The empty panel is drawn in every case; an id of 0 is how callers ask for no text. The sell page
// hides items never obtained, while the stock and recipe pages show them.
void CTown::DrawShopDescription(int id, bool hideUnknown) {
    const int panel = menu != nullptr ? menu->nBaseImages[0] : -1;
    // The same panel is laid down three times with different blends, which together give its final
    // look.
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, 492, panel, 1);
    SetBlendMode(BLEND_ADD, 100);
    DrawImage(0, 492, panel, 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 492, panel, 1);
    SetBlendMode(BLEND_NONE, 0);
    // Has to come before the everObtained lookup, which the id indexes.
    if (id <= 0 || id >= ITEM_ID_COUNT) return;
    if (hideUnknown && CEquipList::everObtained[id] == 0) {
        DrawFormattedText(10, 496, MakeColour(128, 128, 128), system->font16, "%s", kUnknownItem);
        return;
    }
    if (menu != nullptr) menu->DrawItemDetail(id);
}

// The money plate stays in place; panelY moves only the translucent panel, which the stock page
// puts at 130 and the sell page at 90.
void CTown::DrawShopMoneyPanel(int panelY) {
    CSystem& sys = *system;
    DrawImage(0, 440, shopPictures[3], 1);
    DrawImage(500, 447, party->goldImage, 1);
    // On the plate, level with its label.
    sys.DrawNumberFitting(party->money, 575, 437, 2, 0, 796);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(0, panelY, shopPictures[2], 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CTown::DrawShopSpinningEmblem(int x, int y, int handle, bool settled) {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    SetBlendMode(BLEND_ADD, 255);
    DrawImageRotated(x, y, 1.0, Spin(sys) * kDegree, smallCirclePicture, 1);
    SetBlendMode(BLEND_NONE, 0);
    // Until timer 6 the emblem grows from 0.64 and turns from -72 degrees, arriving at exactly 1.0
    // and 0. The confirmation passes settled because its dialog runs on the same timer, and the
    // emblem would otherwise spin in again.
    if (settled || t > 6)
        DrawImageRotated(x, y, 1.0, 0.0, handle, 1);
    else
        DrawImageRotated(x, y, 0.64 + 0.06 * t, (12 * t - 72) * kDegree, handle, 1);
}

void CTown::DrawShopKindEmblem(int y) {
    // Keeps the index into the three kind icons in range whatever shopKind holds.
    const int kind = std::clamp(shopKind, 0, 2);
    DrawShopSpinningEmblem(160, y, menu != nullptr ? menu->inspectIcons[kind] : -1, false);
}

void CTown::DrawShopStockPage() {
    CSystem& sys = *system;
    const unsigned int white = MakeColour(255, 255, 255);
    DrawShopTradingBackdrop(0);

    // Scroll position plus line on screen gives the entry in the list. An empty list has
    // shopListLast at -1, so the test below fails and the description stays blank.
    const int cursorEntry = shopListRow + shopListCursor;
    DrawShopDescription(cursorEntry >= 0 && cursorEntry <= shopListLast ? shopList[cursorEntry] : 0, false);
    DrawShopMoneyPanel(130);
    DrawImage(144, 138, shopPictures[0], 1);
    DrawShopKindEmblem(88);

    for (int i = 0; i < SHOP_STOCK_ROWS; ++i) {
        const int e = shopListRow + i;
        if (e < 0 || e > shopListLast || e >= SHOP_LIST_SIZE) continue;
        const int id = shopList[e];
        if (id <= 0 || id >= ITEM_ID_COUNT) continue;
        const int y = 150 + 21 * i;
        // A price equal to the money held is still affordable, as in BuyShopItem.
        const bool tooDear = static_cast<int64_t>(CEquipList::price[id]) > party->money;
        if (tooDear) SetDrawBrightness(128, 128, 128);
        DrawImage(144, y, shopPictures[1], 1);
        DrawFormattedText(152, y + 2, white, sys.font16, "%s", ItemName(sys, id));
        DrawFormattedText(428, y + 2, white, sys.font16, "%s", "×");
        sys.DrawNumber(CEquipList::ownedCount[id], 440, y + 2, 1, 0);
        sys.DrawNumber(CEquipList::price[id], 494, y + 2, 1, 0);
        // Restored before the cursor frame, so the red stays bright on a row that is too dear.
        SetDrawBrightness(255, 255, 255);
        if (i == shopListCursor) DrawOutline(144, y, 426, y + 21);
    }
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s", "購入する装備品を選択する");
}

void CTown::DrawShopSellPage() {
    CSystem& sys = *system;
    // Cursor columns count from 1 here: page 10, row 3, column 2 is item 208.
    const int n = ShopSellItem(*this);
    // The range test comes first and guards the lookup. The price is left out for items never
    // obtained, in step with the hidden description.
    const bool known = n > 0 && n < ITEM_ID_COUNT && CEquipList::everObtained[n] != 0;
    DrawShopTradingBackdrop(1);

    DrawShopDescription(n, true);
    DrawImage(0, 390, shopPictures[3], 1);
    DrawImage(500, 397, party->sellPriceImage, 1);
    // The same whole-number division as in SellShopItem, so the amount shown is the amount paid: a
    // price of 99 shows 19.
    if (known) sys.DrawNumberFitting(CEquipList::price[n] / 5, 575, 387, 2, 0, 796);
    DrawShopMoneyPanel(90);
    DrawShopKindEmblem(100);

    party->DrawItemListPage(shopSellPage, 56, 164);
    const int c = shopListCursor;
    const int r = shopListRow;
    // Column 1 spans 56 to 400 and column 2 spans 400 to 744. The offsets match the origin given
    // to DrawItemListPage.
    DrawOutline(344 * c - 288, 164 + 21 * r, 344 * c + 56, 185 + 21 * r);
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, MakeColour(255, 255, 255), sys.font16, "%s", "売却する所持品を選択する");
}

// Draws the list for both recipe states. With confirm set the cells skip their entrance and the
// dialog goes on top.
void CTown::DrawShopRecipePage(bool confirm) {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const unsigned int white = MakeColour(255, 255, 255);
    const unsigned int grey = MakeColour(128, 128, 128);
    DrawShopListBackdrop(false);
    DrawFacilityAccessories(0, 255, 200, true);
    const CCharacter* host = party->characters[kShopHost];
    DrawShopHost(host != nullptr ? host->portraitLarge : -1, false);
    party->DrawFrontRowStatusBar(0, 255, 200);
    DrawFadeBox(200);
    DrawImage(0, 132, shopPictures[6], 1);
    DrawShopSpinningEmblem(160, 88, shopPictures[4], confirm);

    for (int i = 0; i < SHOP_RECIPE_CELLS; ++i) {
        // Scrolling moves by whole rows of two, so cell 3 at row 4 is recipe 11.
        const int r = 2 * shopListRow + i;
        if (r < 0 || r > shopListLast || r >= SHOP_LIST_SIZE) continue;
        const int result = shopList[r];
        int x = i % 2 == 0 ? 62 : 402;
        const int y = 144 + 21 * (i / 2);
        const bool craftable = RecipeCraftable(r);
        if (!confirm) {
            // Each cell starts one frame after the one before it and slides in from 24 pixels to
            // the left over eight frames. Cell 5 starts at timer 5 and rests at 13; the last cell
            // rests at 27, well before SHOP_RECIPES_SETTLED.
            if (t < i + 8) x += 3 * (t - i) - 24;
            SetBlendMode(BLEND_ALPHA, 30 * (t - i));
        }
        DrawImage(x, y, shopPictures[7], 1);
        // The list greys the name of a recipe that cannot be made. Behind the confirmation names
        // stay white and an overlay picture marks such cells instead.
        DrawFormattedText(x + 8, y + 2, confirm || craftable ? white : grey, sys.font16, "%s",
                          ItemName(sys, result));
        DrawFormattedText(x + 285, y + 3, white, sys.font16, "%s", "×");
        if (result > 0 && result < ITEM_ID_COUNT) sys.DrawNumber(CEquipList::ownedCount[result], x + 297, y + 2, 1, 0);
        if (confirm && !craftable) DrawImage(x, y, shopPictures[8], 1);
        if (i == shopListCursor) DrawOutline(x, y, x + 281, y + 21);
        // Ends the cell's fade, which would otherwise carry over to the ingredient panel after the
        // last cell.
        SetBlendMode(BLEND_NONE, 0);
    }

    const int r = ShopRecipeIndex(*this);
    const bool valid = r >= 0 && r < SHOP_LIST_SIZE;
    DrawImage(401, 368, shopPictures[5], 1);
    // A recipe holds six pairs of item id and count needed. An id of 0 is skipped but keeps its
    // line, since the height comes from j.
    for (int j = 0; valid && j < 6; ++j) {
        const int id = shopRecipes[r][2 * j];
        if (id <= 0 || id >= ITEM_ID_COUNT) continue;
        const int need = shopRecipes[r][2 * j + 1];
        const int owned = CEquipList::ownedCount[id];
        // Holding exactly the amount needed is enough: 3/3 is white and 2/3 grey.
        const unsigned int colour = owned >= need ? white : grey;
        DrawFormattedText(468, 386 + 16 * j, colour, sys.font16, "%s", ItemName(sys, id));
        DrawFormattedText(740, 386 + 16 * j, colour, sys.font16, "%d/%d", owned, need);
    }
    if (!confirm) {
        sys.DrawNumber(r + 1, 640, 103, 3, 1);
        DrawImage(658, 113, sys.digitS[11], 1);
        sys.DrawNumber(shopListLast + 1, 666, 114, 1, 0);
    }
    const int result = valid ? shopList[r] : 0;
    DrawShopDescription(result, false);

    if (confirm) {
        DrawFadeBox(200);
        // The dialog opens vertically, at timer 3 to 0.6 of its height and fully from 5, while its
        // text fades in by 50 a frame.
        sys.DrawImageTurned(400, 280, 1.0, t >= 5 ? 1.0 : 0.2 * t, 0.0, sys.alert, 0);
        SetBlendMode(BLEND_ALPHA, 50 * t);
        // Both texts are format strings and each needs exactly one "%s" for the item name.
        DrawFormattedText(128, 244, white, sys.font16,
                          shopKind == SHOP_KIND_SUB ? "素材を使用し、サブ装備「%s」を作成します。"
                                                    : "素材を使用し、メイン装備「%s」を作成します。",
                          ItemName(sys, result));
        DrawFormattedText(128, 262, white, sys.font16, "%s", "よろしいですか？");
        SetBlendMode(BLEND_NONE, 0);
        DrawYesNoButtons(false);
    }
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    DrawFormattedText(12, 12, white, sys.font16, "%s", kRecipeTitle);
}

void CTown::DrawShop() {
    switch (shopState) {
        case SHOP_ENTER:
        case SHOP_MENU:
        case SHOP_LEAVE:
        case SHOP_BUY_KIND:
        case SHOP_SELL_KIND:
        case SHOP_CRAFT_KIND: DrawShopScreen(); break;
        case SHOP_BUY: DrawShopStockPage(); break;
        case SHOP_SELL: DrawShopSellPage(); break;
        case SHOP_CRAFT: DrawShopRecipePage(false); break;
        case SHOP_CRAFT_CONFIRM: DrawShopRecipePage(true); break;
        default: break;
    }
    // Leaves blend and brightness at their defaults for whatever is drawn after the shop, also
    // when no page matched.
    ResetDrawState();
}
