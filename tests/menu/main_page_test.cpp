// The camp menu's opening, main-page cursor, page entry and closing, and
// one drawn frame.
#include "menu_fixture.h"
#include "tests/support/headless_platform.h"

using enum MenuPage;
using enum MenuMainState;

// The scene timer drives the opening. RunUntil(19) leaves it at 19 and the next Frame raises it to
// 20, the frame that switches to MENU_INPUT and sets the timer back to 0. Decide is pressed in
// that very frame, so the page staying MENU_MAIN shows that the switch and the first key reading
// never share a frame.
TEST_F(MenuTest, OpeningTakesInputAtFrameTwenty) {
    menu->openedInDungeon = 1;
    RunUntil(19);
    Frame(KEY_DECIDE);  // frame 20: the state changes, no key is read yet
    EXPECT_EQ(menu->mainState, MENU_INPUT);
    EXPECT_EQ(menu->page, MENU_MAIN);
    EXPECT_EQ(system->sceneTimer, 0);
}

// The eight entries lie in two rows of four, 0 to 3 above 4 to 7. Left and right wrap inside their
// row (3 goes to 0, 4 to 7), while up and down both change to the other row in the same column (2
// to 6 and back).
TEST_F(MenuTest, MainCursorMovesInItsGrid) {
    struct Case {
        int from;
        int key;
        int to;
    } cases[] = {
        {2, KEY_UP, 6},   {6, KEY_DOWN, 2},  {2, KEY_DOWN, 6}, {3, KEY_RIGHT, 0},
        {4, KEY_LEFT, 7}, {0, KEY_RIGHT, 1}, {5, KEY_LEFT, 4}, {7, KEY_RIGHT, 4},
    };
    Open(1);
    for (const Case& c : cases) {
        // The cursor is set by hand for each case, so no case depends on where the one before it
        // ended.
        menu->mainCursor = c.from;
        Frame(c.key);
        EXPECT_EQ(menu->mainCursor, c.to) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(menu->page, MENU_MAIN);
    }
}

TEST_F(MenuTest, EntriesOpenTheirPagesWithTheirStates) {
    // In the town: leaving and resting are refused, learning is offered.
    Enter(3, 0);
    EXPECT_EQ(menu->leaveState, LeavePageState::LEAVE_REFUSED_TOWN);
    // Writing the page directly skips the page's own way out, which keeps the menu in its input
    // state for the next entry.
    menu->page = MENU_MAIN;
    Frame(KEY_RIGHT);  // cursor 3 -> 0
    menu->mainCursor = 5;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->page, MENU_LEARN);
    EXPECT_EQ(menu->learnState, LearnPageState::LEARN_PICK_MEMBER);
    menu->page = MENU_MAIN;
    menu->mainCursor = 6;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->restState, RestPageState::REST_REFUSED);

    // In the dungeon the other way round; the question preselects no.
    menu->page = MENU_MAIN;
    menu->openedInDungeon = 1;
    // The cursor is put on yes (0) first, so finding it on no (1) afterwards proves that opening
    // the question moved it.
    system->yesNoCursor = 0;
    menu->mainCursor = 3;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->leaveState, LeavePageState::LEAVE_ASK);
    EXPECT_EQ(system->yesNoCursor, 1);
    menu->page = MENU_MAIN;
    menu->mainCursor = 5;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->learnState, LearnPageState::LEARN_REFUSED);
    menu->page = MENU_MAIN;
    menu->mainCursor = 6;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->restState, RestPageState::REST_ASK);

    // On the corridor's preparation floor leaving is refused, on a maze floor not.
    menu->page = MENU_MAIN;
    dungeon->mode = DUNGEON_MODE_CORRIDOR_BASE;
    menu->mainCursor = 3;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->leaveState, LeavePageState::LEAVE_REFUSED_BASE);
    menu->page = MENU_MAIN;
    // The main cursor still stands on 3 from the previous step, so only the dungeon mode differs
    // between the two answers.
    dungeon->mode = DUNGEON_MODE_CORRIDOR;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->leaveState, LeavePageState::LEAVE_ASK);

    // The equipment entry opens in the dungeon too, on the member grid.
    menu->page = MENU_MAIN;
    // A state left from deeper in the page is planted here to show that the entry always starts
    // again at the member grid.
    menu->equipState = EquipPageState::EQUIP_PICK_SUB;
    menu->mainCursor = 1;
    Frame(KEY_DECIDE);
    EXPECT_EQ(menu->page, MENU_EQUIP);
    EXPECT_EQ(menu->equipState, EquipPageState::EQUIP_PICK_MEMBER);
}

// Both keys that close the menu are tried from both scenes. The hand-over comes at frame 30: at 29
// the scene is still the menu's. The menu resets itself to its opening state, which is what lets
// the loop call Open again without a SetUp.
TEST_F(MenuTest, ClosingHandsTheSceneBack) {
    for (int inDungeon = 0; inDungeon < 2; ++inDungeon) {
        for (int key : {KEY_CANCEL, KEY_EXTRA1}) {
            Open(inDungeon);
            // A cursor away from 0 makes the reset at the end visible.
            menu->mainCursor = 5;
            Frame(key);
            EXPECT_EQ(menu->mainState, MENU_CLOSING);
            RunUntil(29);
            EXPECT_EQ(system->scene, SCENE_MENU);
            Frame();
            EXPECT_EQ(system->scene, inDungeon ? SCENE_DUNGEON : SCENE_TOWN);
            EXPECT_EQ(system->sceneTimer, 2);
            EXPECT_EQ(menu->mainState, MENU_OPENING);
            EXPECT_EQ(menu->mainCursor, 0);
        }
    }
}

// Each refused entry opens a notice. Decide in its first frame changes nothing, and cancel at
// frame 10 goes back to the main page with the cursor still on the entry. The page states must
// then be back at their starting values, or the next visit would open on the old refusal.
TEST_F(MenuTest, RefusalNoticesIgnoreKeysForTenFrames) {
    struct Case {
        int entry;
        int inDungeon;
        int mode;
    } cases[] = {
        {3, 0, DUNGEON_MODE_TREE},           // leaving from the town
        {3, 1, DUNGEON_MODE_CORRIDOR_BASE},  // leaving from the preparation floor
        {5, 1, DUNGEON_MODE_TREE},           // learning in the dungeon
        {6, 0, DUNGEON_MODE_TREE},           // resting in the town
    };
    for (const Case& c : cases) {
        SetUp();
        // This has to follow SetUp, which sets the mode to DUNGEON_MODE_TREE.
        dungeon->mode = c.mode;
        int scene = system->scene;
        Enter(c.entry, c.inDungeon);
        MenuPage opened = menu->page;
        Frame(KEY_DECIDE);
        EXPECT_EQ(menu->page, opened) << "entry " << c.entry;
        RunUntil(9);
        Frame(KEY_CANCEL);  // frame 10
        EXPECT_EQ(menu->page, MENU_MAIN) << "entry " << c.entry;
        EXPECT_EQ(menu->mainState, MENU_INPUT);
        EXPECT_EQ(menu->mainCursor, c.entry);
        EXPECT_EQ(menu->restState, RestPageState::REST_ASK);
        EXPECT_EQ(menu->leaveState, LeavePageState::LEAVE_ASK);
        EXPECT_EQ(menu->learnState, LearnPageState::LEARN_PICK_MEMBER);
        EXPECT_EQ(system->scene, scene);
    }
}

TEST_F(MenuTest, MainPageFrameDrawsSomething) {
    test_support::Rasterising raster;  // reads the screen
    drawFrames = true;
    Open(1);
    SetDrawTarget(SCREEN_BACK);
    // The opening frames were drawn too. Clearing the screen leaves only what the next single
    // frame draws to be counted.
    ClearScreen();
    Frame();
    int w = 0;
    int h = 0;
    uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(w, 800);
    long lit = 0;
    // The mask drops the top byte, so only the colour bits are compared.
    uint32_t first = pixels[0] & 0xFFFFFFu;
    long differing = 0;
    for (int i = 0; i < w * h; ++i) {
        if ((pixels[i] & 0xFFFFFFu) != 0) ++lit;
        if ((pixels[i] & 0xFFFFFFu) != first) ++differing;
    }
    // At least a tenth of the screen must be other than black, which is 48,000 pixels at 800 by
    // 600. A screen filled with one bright colour would pass this, hence the second count against
    // the first pixel.
    EXPECT_GT(lit, w * h / 10);
    EXPECT_GT(differing, 1000);  // more than one flat colour
}

TEST_F(MenuTest, EveryPageDrawsWithoutFault) {
    // One drawn frame of each page in each of its states.
    Open(1);
    for (int p = 1; p <= 8; ++p) {
        menu->page = static_cast<MenuPage>(p);
        for (int frame = 0; frame < 3; ++frame) {
            // The timer is set back before each update, so all three see frame 1 instead of
            // counting on.
            system->sceneTimer = 1;
            menu->Update();
        }
    }
    menu->page = MENU_STATUS;
    for (auto st : {StatusPageState::STATUS_MAIN, StatusPageState::STATUS_SKILLS, StatusPageState::STATUS_OTHER,
                    StatusPageState::STATUS_EXPLAIN}) {
        menu->statusState = st;
        menu->statusMember = 5;  // an empty slot draws dimmed
        // Drawing is called without the page logic, so a state can be shown without playing the
        // keys that lead to it, and nothing moves on to another state.
        menu->DrawStatus();
        menu->statusMember = 0;
        menu->DrawStatus();
    }
    menu->page = MENU_EQUIP;
    for (auto st : {EquipPageState::EQUIP_PICK_SLOT, EquipPageState::EQUIP_PICK_MAIN, EquipPageState::EQUIP_PICK_SUB}) {
        menu->equipState = st;
        menu->DrawEquip();
    }
    menu->learnState = LearnPageState::LEARN_PICK_SKILL;
    menu->DrawLearn();
    menu->formationState = FormationPageState::FORMATION_SWAP;
    menu->DrawFormation();
    // Only the drawing of this state runs here; its logic would hand the scene to the title.
    menu->optionsState = OptionsPageState::OPTIONS_TO_TITLE;
    menu->DrawOptions();
    SUCCEED();
}
