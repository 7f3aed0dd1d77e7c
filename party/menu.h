// The camp menu: the main page with its eight entries and the pages for
// status, equipment, belongings, leaving the dungeon, formation, skill
// learning, rest and options.
#pragma once

#include "app/screen_layer.h"

class CSystem;
class CTown;
class CParty;
class CDungeon;

enum class MenuPage : int {
    MENU_MAIN = 0,
    MENU_STATUS = 1,
    MENU_EQUIP = 2,
    MENU_ITEMS = 3,
    MENU_LEAVE = 4,
    MENU_FORMATION = 5,
    MENU_LEARN = 6,
    MENU_REST = 7,
    MENU_OPTIONS = 8,
};

enum class MenuMainState : int { MENU_OPENING = 0, MENU_INPUT = 1, MENU_CLOSING = 2 };

enum class StatusPageState : int {
    STATUS_MAIN = 0,
    STATUS_SKILLS = 1,
    STATUS_OTHER = 2,
    STATUS_EXPLAIN = 10,
    STATUS_PICK_MEMBER = 104,
};

enum class EquipPageState : int {
    EQUIP_PICK_MEMBER = 0,
    EQUIP_PICK_SLOT = 1,
    EQUIP_PICK_MAIN = 2,
    EQUIP_PICK_SUB = 3,
};

enum class ItemsPageState : int { ITEMS_PICK_CATEGORY = 0, ITEMS_BROWSE = 1 };

enum class ItemCategory : int {
    ITEM_MAIN_EQUIPMENT = 0,
    ITEM_SUB_EQUIPMENT = 1,
    ITEM_MATERIALS = 2,
    ITEM_SPECIAL = 3,
};

enum class LeavePageState : int {
    LEAVE_ASK = 0,
    LEAVE_RUNNING = 1,
    LEAVE_REFUSED_TOWN = 100,
    LEAVE_REFUSED_BASE = 101,
};

enum class LearnPageState : int { LEARN_PICK_MEMBER = 0, LEARN_PICK_SKILL = 1, LEARN_REFUSED = 100 };

// Learn state of one entry of the learn list.
enum class LearnState : int {
    LEARN_LOCKED = 0,
    LEARN_NO_POINTS = 1,
    LEARN_OPEN = 2,
    LEARN_MASTERED = 3,
};

struct LearnEntry {
    int skillId;
    int level;
    LearnState state;
};

enum class RestPageState : int { REST_ASK = 0, REST_RUNNING = 1, REST_REFUSED = 100 };

enum class OptionsPageState : int {
    OPTIONS_CHOOSE = 0,
    OPTIONS_CONFIRM_TITLE = 10,
    OPTIONS_TO_TITLE = 20,
};

enum class FormationPageState : int {
    FORMATION_PICK_FIRST = 0,
    FORMATION_PICK_SECOND = 1,
    FORMATION_SWAP = 2,
};

class CMenu {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;

    MenuPage page = MenuPage::MENU_MAIN;
    int openedInDungeon = 0;
    MenuMainState mainState = MenuMainState::MENU_OPENING;
    int mainCursor = 0;

    StatusPageState statusState = StatusPageState::STATUS_PICK_MEMBER;
    int statusPickFrames = 0;
    int statusMember = 0;
    int statusFrames = 0;
    int explainScroll = 0;
    int explainScrollMax = 0;

    EquipPageState equipState = EquipPageState::EQUIP_PICK_MEMBER;
    int equipPickFrames = 0;
    int equipListFrames = 0;
    int equipSlotFrames = 0;
    int equipMember = 0;
    int equipSlot = 0;
    int equipColumn = 1;
    int equipRow = 0;
    int equipPage = 0;

    ItemsPageState itemsState = ItemsPageState::ITEMS_PICK_CATEGORY;
    int itemsCategory = 0;
    int itemsFrames = 0;
    int itemsColumn = 1;
    int itemsRow = 0;
    int itemsPage = 0;
    int itemsFirstPage = 0;
    int itemsLastPage = 0;

    LeavePageState leaveState = LeavePageState::LEAVE_ASK;

    LearnPageState learnState = LearnPageState::LEARN_PICK_MEMBER;
    int learnInputFrames = 0;
    int learnPortraitFrames = 0;
    int learnMember = 0;
    int learnRow = 0;
    int learnScroll = 0;
    int learnFlashFrames = 100;
    int learnFlashRow = 0;
    int learnCount = 0;
    LearnEntry learnList[60] = {};

    RestPageState restState = RestPageState::REST_ASK;

    OptionsPageState optionsState = OptionsPageState::OPTIONS_CHOOSE;
    int optionsRow = 0;

    int greyBackImage = -1;
    int gradationImage = -1;
    int upperAccessoryImage = -1;
    int menuBarImage = -1;
    // Header plates; entry 2 is also the panel of the title's options page.
    int nBaseImages[3] = {-1, -1, -1};
    int greyOutImage = -1;
    int statusNameBaseImages[2] = {-1, -1};
    int statusRightBottomImage = -1;
    int statusRightBottomFrameImage = -1;
    int statusExplainImages[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int statusLeftExplainImage = -1;
    int statusOtherImages[6] = {-1, -1, -1, -1, -1, -1};

    FormationPageState formationState = FormationPageState::FORMATION_PICK_FIRST;
    int formationFrames = 0;
    int formationFirst = 0;
    int formationSecond = 0;

    int skillExpBaseImages[2] = {-1, -1};
    int skillMiniExpImage = -1;
    int skillLevelUpImages[2] = {-1, -1};
    int skillMasterImage = -1;
    int skillNaNImage = -1;
    int inspectIcons[4] = {-1, -1, -1, -1};

    // Backdrop decoration (the same picture the town decorates with).
    int sideAccessoryImage = -1;
    // The still part of the backdrop, under the turning rings.
    CScreenLayer stillBackdrop;

    CMenu();
    // One frame of the camp menu: the page's logic, then the drawing of the
    // page current after it.
    void Update();

    void UpdateMain();
    void DrawMain();
    void UpdateStatus();
    void DrawStatus();
    void UpdateEquip();
    void DrawEquip();
    void UpdateItems();
    void DrawItems();
    void UpdateLeave();
    void DrawLeave();
    void UpdateFormation();
    void DrawFormation();
    void UpdateLearn();
    void DrawLearn();
    void UpdateRest();
    void DrawRest();
    void UpdateOptions();
    void DrawOptions();

    // Rebuilds learnList for a character (learnCount is left as it is).
    void BuildLearnList(int characterNumber);

    // Screen furniture shared by the pages.
    void DrawBackdrop();
    void DrawBackdropRings();
    void DrawUpperAccessory();
    void DrawHeader();
    void DrawTabBar();
    void DrawHelpLine(const char* text);
    // Anchor of a party slot on the status bar.
    static void SlotAnchor(int slot, int* x, int* y);
    void DrawMemberHighlight(int slot);
    void DrawCursorRings(int slot, int t, int r, int g, int b);
    void DrawFirstPickMarker(int slot);
    // Darkening box, opening notice window and its text lines (line2 may be null).
    void DrawNoticeWindow(int t, const char* line1, const char* line2);
    void DrawYesNoButtons(int t);
    // The small map of the party's slots, one of them outlined.
    void DrawPartyMap(int outlined, int closing);
    // Name and description lines of an item on the detail box.
    void DrawItemDetail(int id);

private:
    // Number of the character in a formation slot, 0 for none.
    int SlotCharacter(int slot) const;
    int CountSkills(int characterNumber) const;
    void ShowStatusMember();
    void BuildEquipPreview();
    void ReturnToStock(int id);
    // Moves a party-grid slot by the first direction key pressed; true if moved.
    bool MoveGridCursor(int* slot);
};
