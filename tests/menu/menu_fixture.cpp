/*
 * Registers a headless platform with GoogleTest, builds one linked set of game objects for the
 * whole run, and steps the menu through its frames. The platform's environment is set up before
 * the first test, and the objects are built only when the first SetUp asks for them, so they come
 * after it. Every test shares these objects, and SetUp puts the fields it lists back before each
 * one. The helpers build on each other: Enter calls Open, Open calls RunUntil, and RunUntil calls
 * Frame, which moves the timer on and runs the menu.
 */
#include "menu_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/save_paths.h"
#include "archive/archive_fs.h"
#include "tests/support/headless_platform.h"
#include "tests/support/press.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("menu_test_"));

}  // namespace

MenuWorld& MenuWorld::Get() {
    // The lambda runs on the first call only. The world is never deleted, so the pointers that the
    // tests copy from it stay valid to the end of the process.
    static MenuWorld* world = [] {
        auto* w = new MenuWorld();
        w->system = new CSystem();
        w->town = new CTown();
        w->menu = new CMenu();
        w->party = new CParty();
        w->skills = new CClassSkill();
        w->items = new CEquipList();
        w->dungeon = new CDungeon();
        w->events = new CEventList();
        w->title = new CTitle();
        // The objects refer to each other in circles, so all of them are created first and linked
        // afterwards.
        CSystem* s = w->system;
        s->town = w->town;
        s->menu = w->menu;
        s->party = w->party;
        s->dungeon = w->dungeon;
        s->eventList = w->events;
        s->title = w->title;
        s->classSkill = w->skills;
        s->equipList = w->items;
        w->town->system = s;
        w->town->menu = w->menu;
        w->town->party = w->party;
        w->menu->system = s;
        w->menu->town = w->town;
        w->menu->party = w->party;
        w->menu->dungeon = w->dungeon;
        w->party->system = s;
        w->party->town = w->town;
        w->party->menu = w->menu;
        w->party->classSkill = w->skills;
        w->party->equipList = w->items;
        w->skills->party = w->party;
        w->items->party = w->party;
        w->dungeon->system = s;
        w->dungeon->party = w->party;
        w->dungeon->town = w->town;
        w->dungeon->menu = w->menu;
        w->title->system = s;
        w->title->town = w->town;
        return w;
    }();
    return *world;
}

// Tests may also call this in the middle of a loop to start a case afresh. It resets only what it
// names: skill slots, skill tables and item bonuses keep what the last test wrote, so a test that
// uses them must set them itself, or restore them as EquipPageTest does.
void MenuTest::SetUp() {
    MenuWorld& w = MenuWorld::Get();
    system = w.system;
    menu = w.menu;
    party = w.party;
    dungeon = w.dungeon;
    town = w.town;
    events = w.events;
    title = w.title;

    // Every page back to its state after construction; the pictures stay.
    CMenu* m = menu;
    m->page = MenuPage::MENU_MAIN;
    m->openedInDungeon = 0;
    m->mainState = MenuMainState::MENU_OPENING;
    m->mainCursor = 0;
    m->statusState = StatusPageState::STATUS_PICK_MEMBER;
    m->statusPickFrames = m->statusMember = m->statusFrames = m->explainScroll = m->explainScrollMax = 0;
    m->equipState = EquipPageState::EQUIP_PICK_MEMBER;
    m->equipPickFrames = m->equipListFrames = m->equipSlotFrames = m->equipMember = m->equipSlot = 0;
    m->equipColumn = 1;
    m->equipRow = m->equipPage = 0;
    m->itemsState = ItemsPageState::ITEMS_PICK_CATEGORY;
    m->itemsCategory = m->itemsFrames = 0;
    m->itemsColumn = 1;
    m->itemsRow = m->itemsPage = m->itemsFirstPage = m->itemsLastPage = 0;
    m->leaveState = LeavePageState::LEAVE_ASK;
    m->learnState = LearnPageState::LEARN_PICK_MEMBER;
    m->learnInputFrames = m->learnPortraitFrames = m->learnMember = m->learnRow = m->learnScroll = 0;
    m->learnFlashFrames = 100;
    m->learnFlashRow = m->learnCount = 0;
    for (LearnEntry& e : m->learnList) e = {0, 0, LearnState::LEARN_LOCKED};
    m->restState = RestPageState::REST_ASK;
    m->optionsState = OptionsPageState::OPTIONS_CHOOSE;
    m->optionsRow = 0;
    m->formationState = FormationPageState::FORMATION_PICK_FIRST;
    m->formationFrames = m->formationFirst = m->formationSecond = 0;

    system->scene = SCENE_MENU;
    system->sceneTimer = 0;
    // 1 is no and 0 is yes.
    system->yesNoCursor = 1;
    system->bgmVolume = 32;
    system->seVolume = 16;
    system->screenEffect = 1;
    system->blurStrength = 80;
    system->glowStrength = 10;
    system->textSpeed = 1;
    system->dungeonEffectOff = 0;
    for (int& p : system->pressed) p = 0;

    for (int i = 0; i < ITEM_ID_COUNT; ++i) {
        CEquipList::everObtained[i] = 0;
        CEquipList::ownedCount[i] = 0;
        CEquipList::upgradeLevel[i] = 0;
    }
    for (int n = 0; n < CHARACTER_RECORD_COUNT; ++n) {
        party->joined[n] = (n >= 1 && n <= 4) || n == PREVIEW_RECORD;
        CCharacter* c = party->characters[n];
        for (auto& v : c->equipment) v = 0;
        c->subclass = 0;
        c->level = 1;
        c->skillPoints = 3;
    }
    // Slots 0 to 3 are the front row, and 0 in a slot means empty. Record i + 1 stands in slot i,
    // so slot 1 holds record 2; the tests rely on this when they turn slots into records.
    for (int i = 0; i < 12; ++i) party->formation[i] = party->entryFormation[i] = 0;
    for (int i = 0; i < 4; ++i) party->formation[i] = party->entryFormation[i] = i + 1;
    // Level and equipment are reset above, so the stats come out for a bare member of level 1.
    for (int n = 1; n <= 4; ++n) party->characters[n]->RecomputeStats(1);

    dungeon->mode = DUNGEON_MODE_TREE;
    dungeon->runExp = dungeon->runMoney = 0;
    dungeon->runKills = dungeon->runVictories = dungeon->runEscapes = 0;
    dungeon->remnants = dungeon->runCount = 0;
    party->bestTripExp = party->bestTripMoney = 0;
    party->bestTripDrops = party->bestTripVictories = party->bestTripEscapes = 0;
    party->exchangeTokens = 0;
    events->flags[4021] = 0;
}

void MenuTest::Frame(int kind) {
    test_support::PressOnly(*system, kind);
    // The timer moves before the logic runs, so after RunUntil(19) the next Frame is the one that
    // sees 20.
    system->sceneTimer += 1;
    if (drawFrames) {
        menu->Update();
    } else {
        // The page logic alone, as the dispatcher runs it; drawing every
        // frame would only slow the logic tests down.
        switch (menu->page) {
            case MenuPage::MENU_MAIN: menu->UpdateMain(); break;
            case MenuPage::MENU_STATUS: menu->UpdateStatus(); break;
            case MenuPage::MENU_EQUIP: menu->UpdateEquip(); break;
            case MenuPage::MENU_ITEMS: menu->UpdateItems(); break;
            case MenuPage::MENU_LEAVE: menu->UpdateLeave(); break;
            case MenuPage::MENU_FORMATION: menu->UpdateFormation(); break;
            case MenuPage::MENU_LEARN: menu->UpdateLearn(); break;
            case MenuPage::MENU_REST: menu->UpdateRest(); break;
            case MenuPage::MENU_OPTIONS: menu->UpdateOptions(); break;
        }
    }
    // A key lasts exactly one frame; otherwise a direct call of the menu after this would see it
    // again.
    for (int& p : system->pressed) p = 0;
}

void MenuTest::RunUntil(int t) {
    // Menu code may set the timer back to 0 while this runs, so the loop is bounded by 1000 frames
    // and can't hang on a timer that never reaches the target.
    for (int guard = 0; guard < 1000 && system->sceneTimer < t; ++guard) Frame();
}

void MenuTest::Open(int inDungeon) {
    menu->openedInDungeon = inDungeon;
    system->sceneTimer = 0;
    system->scene = SCENE_MENU;
    // The opening ends at frame 20 by setting the timer to 0, so the loop doesn't stop there but
    // runs on in the input state.
    RunUntil(20);
    ASSERT_EQ(menu->mainState, MenuMainState::MENU_INPUT);
}

void MenuTest::Enter(int entry, int inDungeon) {
    Open(inDungeon);
    while (menu->mainCursor % 4 != entry % 4) Frame(KEY_RIGHT);
    // Right wraps inside a row, so the column is always found, and one step down then changes the
    // row if needed. For entry 6 from 0: right to 1 and 2, then down to 6.
    if (menu->mainCursor != entry) Frame(KEY_DOWN);
    ASSERT_EQ(menu->mainCursor, entry);
    Frame(KEY_DECIDE);
    // Page values follow the entries, one higher: entry 0 opens page 1.
    ASSERT_EQ(static_cast<int>(menu->page), entry + 1);
}
