// The town scene object: the current facility and the page state, cursors
// and work lists of every facility, the achievement reward queue, the save
// house's fields that the title's load page shares, the stored formations
// and the pictures the town pages draw with.
#pragma once

#include <cstdint>
#include <string>

#include "app/screen_layer.h"

class CSystem;
class CMenu;
class CParty;
class CDungeon;
class CEventList;
class CBattle;

enum TownFacility : int {
    TOWN_SQUARE = 0,
    TOWN_LEVEL_HALL = 1,
    TOWN_LIBRARY = 2,
    TOWN_PARTY_OFFICE = 3,
    TOWN_SHOP = 4,
    TOWN_ARCHIVE = 5,
    TOWN_DUNGEON_GATE = 6,
    TOWN_SAVE_HOUSE = 7,
    TOWN_DEEP_HOLE = 8,
};

enum SquareState : int {
    SQUARE_ENTER = 0,
    SQUARE_CHOOSE = 1,
    SQUARE_LEAVE = 2,
    SQUARE_ACHIEVEMENTS = 1000,
    SQUARE_REWARDS = 1001,
    SQUARE_GRANT = 1009,
    SQUARE_EXTRA_ACHIEVEMENTS = 1100,
    SQUARE_EXTRA_REWARDS = 1101,
    SQUARE_EXTRA_GRANT = 1109,
};

// squareTarget of the camp menu.
constexpr int SQUARE_TARGET_MENU = 500;

enum GateState : int {
    GATE_ENTER = 0,
    GATE_CHOOSE = 1,
    GATE_LEAVE = 2,
    GATE_DEPART = 10,
};

enum ArchiveState : int {
    ARCHIVE_ENTER = 0,
    ARCHIVE_MENU = 1,
    ARCHIVE_LEAVE = 2,
    ARCHIVE_ENCYCLOPEDIA = 10,
    ARCHIVE_ACHIEVEMENTS = 20,
    ARCHIVE_EXTRA_ACHIEVEMENTS = 30,
};

enum DeepHoleState : int {
    DEEP_HOLE_ENTER = 0,
    DEEP_HOLE_CHOOSE = 1,
    DEEP_HOLE_LEAVE = 2,
    DEEP_HOLE_DEPART = 10,
};

enum SaveHouseState : int {
    SAVE_HOUSE_ENTER = 0,
    SAVE_HOUSE_MENU = 1,
    SAVE_HOUSE_LEAVE = 2,
    SAVE_HOUSE_SAVE_SLOT = 10,
    SAVE_HOUSE_SAVE_CONFIRM = 11,
    SAVE_HOUSE_SAVE_DONE = 12,
    SAVE_HOUSE_LOAD_SLOT = 20,
    SAVE_HOUSE_LOAD_CONFIRM = 21,
    SAVE_HOUSE_LOADING = 22,
    SAVE_HOUSE_GEM_LIST = 30,
    SAVE_HOUSE_GEM_CONFIRM = 31,
    SAVE_HOUSE_AWAKENING_LIST = 40,
    SAVE_HOUSE_AWAKENING_CONFIRM = 41,
};

// Pages of the level-up hall.
enum HallPage : int {
    HALL_ENTER = 0,
    HALL_MENU = 1,
    HALL_LEAVE = 2,
    HALL_PICK_LEVEL_UP = 10,
    HALL_LEVEL_COUNT = 11,
    HALL_LEVEL_UP_RESULT = 12,
    HALL_BONUS_AFTER_LEVEL_UP = 13,
    HALL_ALL_LEVEL_UP = 20,
    HALL_PICK_BONUS = 30,
    HALL_BONUS = 31,
    HALL_PICK_ITEM = 40,
    HALL_PICK_TARGET = 41,
    HALL_ITEM_REFUSED = 49,
    HALL_PICK_LEVEL_DOWN = 50,
    HALL_LEVEL_DOWN_COUNT = 51,
    HALL_LEVEL_DOWN_DONE = 52,
    HALL_UNIFY_LEVEL = 60,
    HALL_UNIFY_DONE = 61,
};

// Pages of the library.
enum LibraryState : int {
    LIBRARY_ENTER = 0,
    LIBRARY_MENU = 1,
    LIBRARY_LEAVE = 2,
    LIBRARY_RAISE_CHOOSE = 10,
    LIBRARY_RAISE = 11,
    LIBRARY_RESET_CHOOSE = 20,
    LIBRARY_RESET_PREVIEW = 21,
    LIBRARY_RESET_CONFIRM = 22,
    LIBRARY_RESET_BOOK = 23,
    LIBRARY_SUBCLASS_CHOOSE = 30,
    LIBRARY_SUBCLASS_LIST = 31,
    LIBRARY_SUBCLASS_SKILLS = 32,
    LIBRARY_SUBCLASS_NO_STONE = 33,
    LIBRARY_SUBCLASS_CONFIRM = 34,
    LIBRARY_SUBCLASS_TAKEN = 35,
};

// Pages of the party office.
enum OfficeState : int {
    OFFICE_ENTER = 0,
    OFFICE_MENU = 1,
    OFFICE_LEAVE = 2,
    OFFICE_SLOT_CHOOSE = 10,
    OFFICE_MEMBER_CHOOSE = 11,
    OFFICE_UNEQUIP_CHOOSE = 20,
    OFFICE_UNEQUIP_CONFIRM = 21,
    OFFICE_RECALL_CHOOSE = 30,
    OFFICE_RECALL_CONFIRM = 31,
    OFFICE_STORE_CHOOSE = 40,
    OFFICE_STORE_CONFIRM = 41,
};

enum AchievementState : int {
    ACHIEVEMENT_HIDDEN = 0,
    ACHIEVEMENT_OPEN = 1,
    ACHIEVEMENT_DONE = 2,
};

// Reward value of the queue: an item id, or this base plus an amount of money.
constexpr int REWARD_MONEY_BASE = 1000000000;
constexpr int EXCHANGE_GEM_ITEM = 862;
constexpr int AWAKENING_GEM_ITEM = 806;
constexpr int AWAKENING_ITEM_BASE = 924;
constexpr int64_t TOWN_MONEY_CAP = 999999999999999999LL;

struct EncyclopediaEntry {
    int32_t enemyId;
    int32_t defeats;
};

struct ExchangeEntry {
    int32_t itemId;
    int32_t cost;
};

// One row of the dungeon gate's warp table.
struct WarpPoint {
    int id;
    int floor;
    int x;
    int y;
    const char* label;
};
constexpr int WARP_POINT_COUNT = 83;
// The warp points in list order (the return entry is not part of it).
extern const WarpPoint kWarpPoints[WARP_POINT_COUNT];

class CTown {
public:
    // Links, written by the program entry.
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;

    // Current facility and the square.
    int facility = TOWN_SQUARE;
    int squareTarget = 0;
    int squareState = SQUARE_ENTER;
    int squareCursor = 0;
    int descriptionTimer = 100;
    int squarePictures[10];
    int squareLabelsLarge[8];
    int squareLabelsSmall[8];
    int justUnlocked[200] = {};
    int rewardSlots[200] = {};
    int facilityFrames = 0;

    // Level-up hall.
    int hallState = 0;
    int hallMenuCursor = 0;
    int hallListCursor = 0;
    int hallListRow = 0;
    int hallLevelCount = 0;
    int hallCharacter = 0;
    int hallReferenceLevel = 0;
    int hallBonusCursor = 0;
    int hallItemCursor = 1;
    int hallSlotCursor = 0;
    int hallItemPage = 0;
    int hallReach = 0;
    int hallLevelsGained[100] = {};
    int hallPictures[19];

    // Library.
    int libraryState = 0;
    int librarySubclassOffered = 0;
    int libraryMenuCursor = 0;
    int libraryCardCursor = 0;
    int libraryCardScroll = 0;
    int libraryRowCursor = 0;
    int libraryFlashFrames = 0;
    int librarySubclassList[32] = {};
    int librarySubclassLast = 0;
    int librarySkillList[8] = {};
    int librarySkillLast = 0;
    int librarySkillCursor = 0;
    int libraryCharacter = 0;
    int libraryPictures[18];

    // Party office; the stored formations are kept in the save slots.
    int officeState = 0;
    int officeMenuCursor = 0;
    int officeChoice = 0;
    int officeButtonFrames = 0;
    int officeYesNo = 0;
    int officeRingFrames = 0;
    int officeSlotCursor = 0;
    int officeRowCursor = 0;
    int officeRowScroll = 0;
    int officePictures[9];
    int storedFormationUsed[3] = {};
    int storedFormations[3][12] = {};

    // Shop.
    int shopMenuKind = 0;
    int shopState = 0;
    int shopMenuCursor = 0;
    int shopKind = 0;
    int shopList[200] = {};
    int shopRecipes[200][12] = {};
    int shopListLast = 0;
    int shopListCursor = 0;
    int shopListRow = 0;
    int shopSellPage = 0;
    int sellPageFirst = 0;
    int sellPageLast = 0;
    int shopPictures[9];
    // The shop's pages and their logic, and the lists they work on.
    void DrawShop();
    void UpdateShop();
    // Stock on sale for the deepest floor reached (kind 0 main, 1 sub).
    void BuildShopStock(int kind);
    // The unlocked recipes of a kind (0 main, 1 sub); -1 last when none.
    void BuildRecipes(int kind);
    // True when every material of recipe index r is owned in the needed count.
    bool RecipeCraftable(int r) const;

private:
    void UpdateShopKindChoice();
    void UpdateShopBuy();
    void UpdateShopSell();
    void UpdateShopCraft();
    void UpdateShopCraftConfirm();
    void BuyShopItem(int id);
    void SellShopItem(int id);
    void DrawShopBase();
    void DrawShopScreen();
    void DrawShopListBackdrop(bool tradingPage);
    void DrawShopHost(int portrait, bool withPlate);
    void DrawShopMenuEntries(bool tradingPage);
    void DrawShopKindRows(int page, int y0);
    void DrawShopKindChoice(int page);
    // The dimmed list backdrop of the buy (page 0) and sell (page 1) lists.
    void DrawShopTradingBackdrop(int page);
    // hideUnknown: an item never obtained shows only question marks.
    void DrawShopDescription(int id, bool hideUnknown);
    void DrawShopMoneyPanel(int panelY);
    void DrawShopKindEmblem(int y);
    void DrawShopSpinningEmblem(int x, int y, int handle, bool settled);
    void DrawShopStockPage();
    void DrawShopSellPage();
    void DrawShopRecipePage(bool confirm);

public:

    // Archive.
    int archiveState = 0;
    int archiveFrames = 0;
    int archiveMenuCursor = 0;
    EncyclopediaEntry encyclopedia[10000];
    int encyclopediaLast = 0;
    int archiveCursor = 0;
    int archiveRow = 0;
    int boardPictures[9];
    int kindNamePictures[13];

    // Dungeon gate.
    int gateState = GATE_ENTER;
    int warpCount = 0;
    int warpCursor = 0;
    int warpScroll = 0;
    int warpList[100] = {};

    // Save house. Entries 0-14 of saveHousePictures are the load-page
    // pictures shared with the title.
    int saveHouseState = SAVE_HOUSE_ENTER;
    int saveHouseCursor = 0;
    int saveSlot = 1;
    // 1 while the page after a save reports that the save failed, with what
    // kept it from being saved when that is known (SlotSaveBlocker).
    int saveFailed = 0;
    std::string saveBlocker;
    int keeperPortrait = -1;
    int saveHousePictures[21];
    int slotUsed[6] = {};
    int headerUsed = 0;
    int headerPlaySeconds = 0;
    int headerDeepestFloor = 0;
    int64_t headerMoney = 0;
    int headerBattlesWon = 0;
    int headerJoinedCount = 0;
    int headerAchievements = 0;
    ExchangeEntry exchangeList[500] = {};
    int exchangeRow = 0;
    int exchangeTop = 0;
    int exchangeLast = -1;

    // Deep hole.
    int deepHoleState = 0;
    int deepHoleCursor = 0;
    int deepHolePictures[10];

    // Host portrait and the backdrop set every facility page draws.
    int hostPortrait = -1;
    int backgroundPicture = -1;
    int gradationPicture = -1;
    int panoramaPictures[9];
    int sideAccessoryPicture = -1;
    int gradeAccessoryPicture = -1;
    int upperAccessoryPicture = -1;
    int locationNamePicture = -1;
    int smallCirclePicture = -1;
    int largeCirclePicture = -1;
    int blackStripePicture = -1;
    int greyBackPicture = -1;
    int cursorBackPicture = -1;
    // The still backdrop under the square and the facility pages, composed
    // once for its kind and the shake.
    CScreenLayer backdropLayer;

    CTown();
    // One town frame.
    void Update();

    // The story event the town starts this frame (0: none). Rows are tested
    // in priority order; the first whose condition holds ends the search.
    int SelectStoryEvent();

    // Square.
    void UpdateSquare();
    void DrawSquare();
    void QueueReward(int value);
    // Pays out and empties the reward queue.
    void PayRewards();
    // Opens facility k (1-8) at the end of the square's fade-out.
    void OpenFacility(int k);
    // Swaps the backdrop set and the alert panel back to the square's files
    // and releases what the facility swapped in.
    void RestoreSquarePictures();

    // Achievements: mode 0 tests only, 1 also unlocks and queues rewards.
    int CheckAchievements(int mode);
    void UnlockAchievement(int id);
    int CheckExtraAchievements(int mode);
    void UnlockExtraAchievement(int id);
    // Detail panel (mode: the id's AchievementState) and title of one id.
    int DrawAchievementText(int x, int y, int id, int mode);
    int DrawAchievementTitle(int x, int y, int id);
    int DrawExtraAchievementText(int x, int y, int id, int mode);
    int DrawExtraAchievementTitle(int x, int y, int id);

    // Deep hole.
    void DrawDeepHole();
    void UpdateDeepHole();

    // Archive.
    void BuildEncyclopedia();
    void DrawArchive();
    void UpdateArchive();

    // Dungeon gate.
    void BuildWarpList();
    void SetWarpTarget(int warpId);
    void DrawDungeonGate();
    void UpdateDungeonGate();

    // Save house.
    // Number of entries of the save house's menu (3, 4 or 5).
    int SaveHouseEntryCount();
    void DrawSaveHouse();
    void UpdateSaveHouse();
    // Exchanges of the save house.
    void BuildGemExchangeList();
    void BuildAwakeningExchangeList();

    // Level-up hall.
    void DrawLevelHall();
    void UpdateLevelHall();

    // Library.
    void DrawLibrary();
    void UpdateLibrary();
    // Fills librarySkillList with the skills a subclass teaches.
    void BuildLibraryLists(int subclass);

    // Party office.
    void DrawPartyOffice();
    void UpdatePartyOffice();
    // One stored formation laid out like the party's formation.
    void DrawFormationSlot(int x, int y, int number, int used);

    // A slot column's turned label centred at (left + 29, 200) under
    // BLEND_ALPHA `alpha`, grey for an empty slot, over the chosen column's
    // light (`light` added at `lightAlpha` from `left` to `left` + 58); the
    // save house's slot pages and the title's load page.
    void DrawSlotLabel(int left, int slot, bool used, bool chosen, int alpha, int lightAlpha, unsigned int light);
private:
    // Level-up hall.
    void UseHallItem(int slot);
    void DrawHallMenuScreen();
    void DrawHallCharacterHeader(int page);
    void DrawHallBonusRows();
    void DrawHallItemPage();
    void DrawHallTargetPage(bool unify);

    // Library.
    void MoveLibraryRaiseCharacter(int direction);
    void RaiseLibraryStat(int character, int row);
    void ResetCharacterSkills(int character, bool full);
    void DrawLibraryRaisePage();
    void DrawLibraryResetPage();
    void DrawLibrarySubclassPage();

    // Party office.
    void DrawOfficeMenu();
    void DrawOfficeSlots();
    void DrawOfficeFormations();

    // Layers shared by the hall, the library and the office, and their way
    // back to the square. The backdrop's stripe lies under the ticking ring.
    void LeaveCharacterFacility(int& state, int& cursor);
    // The character picker of the hall and the library: cancel goes back to
    // the menu page (1); returns the joined character decided on, else 0.
    int PickFromRoster(int& state, int& cell, int& scroll);
    // A plate drawn multiplied under its own lit layer.
    void DrawLayeredPlate(int x, int y, int back, int front);
    void DrawLargeName(int x, int y, const char* name);
    // The still backdrop of the square (dim) and of the facility pages:
    // white, grey, the background and the gradation laid over it.
    void DrawTownBackdrop(bool dim, bool addGradation, bool stripe);
    void DrawCharacterBackdrop(int ringAlpha, bool addGradation, bool stripe);
    // The host portrait with its shadow sliding in, then the location name;
    // `offset` moves where the portrait comes to rest.
    void DrawHostEntrance(int portrait, int offset);
    void DrawFacilityMenuRows(const char* const* labels, int count, int cursor, int bar, int greyRow);
    // Two counter-turning large rings at the lower right.
    void DrawTurningRings(int alphaLarge, int alphaSmall);
    // A large portrait that slides in from the right over six frames of c.
    void DrawSlidingPortrait(int portrait, int c);
    // Position under a roster cursor, a separator and the roster's size.
    void DrawRosterCounter(int x, int y, int position);
    // The dialog box of a question or a notice with its two lines.
    void DrawFacilityDialog(const char* first, const char* second);

    // Shared layers of the gate-style facility pages.
    // cursorBackY -1 stretches the cursor back over (0, 65)-(800, 248);
    // portrait is drawn between the panorama and the location name.
    void DrawFacilityBackdrop(int panorama, bool doubleGradation, int cursorBackY, int portrait = -1);
    void ReleaseDeepHolePictures();
    void DrawFacilityAccessories(int r, int g, int b, bool gradeAccessory);
    void DrawFadeBox(int amount);
    // The achievement board overlay of the square; phase 0 pops the cells
    // in, 1 shows them still, 2 fades them out.
    void DrawAnnouncement();
    void DrawBoardCells(bool extra, int phase, int t);
    void DrawSaveHouseFrame(bool topPage, bool exchangePage = false);
    void DrawSaveHouseSlots();
    // tintChosen: the chosen button orange (slot pages) or untinted (exchanges).
    // The turning ring over the chosen button is drawn after the buttons
    // unless ringUnder (the office's unequip question).
    void DrawYesNoButtons(bool tintChosen = true, bool ringUnder = false);
    void MoveExchangeCursor(int direction);
    CBattle* Battle();
    void ClearArchiveSlot(int slot);
    void ShowEncyclopediaEntry();
    void DrawArchiveMenu(int panorama, bool gradeAccessory, int portrait);
    void DrawEncyclopedia();
    void DrawAchievementGrid(bool extra);
    void DrawCellNumber(int id, int x, int y, int state, int dx, int dy);
    void UpdateExchange();
    void DrawExchange();
    void ReturnFromSaveHouse(bool afterLoad);
};
