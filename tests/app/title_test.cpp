/*
 * Plays the title scene through its states by holding pad bits for single frames, then checks
 * state, cursors, timers and what is handed to the town. The fixture links the system, town, menu
 * and title objects by raw pointers, and its helpers run a frame as input, common frame work, then
 * the title's update. Timing matters throughout, because the scene timer restarts or is set on a
 * change of state and the menu ignores keys until it reads 60. Other tests call the drawing
 * directly to check the sparks, or read back screen pixels. Tests that need the real pictures
 * build a second title, as the fixture deletes those of the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <memory>
#include <vector>

#include "app/effect.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "app/title.h"
#include "app_test_support.h"
#include "party/menu.h"
#include "platform/platform.h"
#include "platform/system/sys_internal.h"
#include "town/town.h"
#include "tests/support/headless_platform.h"
#include "tests/support/odd_files.h"
#include "tests/support/picture_scope.h"

namespace {

class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearInjectedKeys();
        system = std::make_unique<CSystem>();
        town = std::make_unique<CTown>();
        menu = std::make_unique<CMenu>();
        title = std::make_unique<CTitle>();
        // The links are raw pointers that own nothing: the fixture's unique_ptrs keep the objects
        // alive. They must be set before the first frame runs.
        system->title = title.get();
        system->town = town.get();
        system->menu = menu.get();
        title->system = system.get();
        title->town = town.get();
        town->system = system.get();
        menu->system = system.get();
        menu->town = town.get();
        // The logic tests draw nothing: the pictures stay out of the frame.
        for (int& handle : title->picture) {
            DeleteImage(handle);
            handle = -1;
        }
        // Seeding comes after the objects are built, so a test starts from the same random
        // sequence whatever construction used.
        SeedRandom(2024);
    }
    void TearDown() override { ClearInjectedKeys(); }

    // One frame of the loop for the title, with these pad bits held.
    void Frame(int padBits = 0) {
        InjectPadBits(padBits);
        // This runs before the title's update so that the title sees the keys and the timer of the
        // current frame.
        BeginFrame(*system);
        title->Update();
    }
    void Frames(int count, int padBits = 0) {
        for (int i = 0; i < count; ++i) Frame(padBits);
    }
    // Splash skipped and the menu's 60 waiting frames spent.
    void ReachMenu() {
        Frame(PAD_BUTTON1);
        ASSERT_EQ(title->state, TITLE_MENU);
        // The menu opened with the timer at 0, so 59 frames leave it at 59. The caller's next
        // frame reads 60 and is the first to take a key.
        Frames(59);
    }
    void Press(int padBits) {
        // The second, empty frame releases the key, so pressing it again counts as new. A press
        // therefore costs two frames, which shows in the timer values that tests expect
        // afterwards.
        Frame(padBits);
        Frame(0);
    }
    // The options page open on the music volume, set to `volume`.
    void OpenMusicVolume(int volume) {
        ReachMenu();
        title->menuCursor = 2;
        Press(PAD_BUTTON1);
        title->subCursor = 0;
        system->bgmVolume = volume;
    }

    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CMenu> menu;
    // Declared last, so destroyed first, while the objects it points to still exist.
    std::unique_ptr<CTitle> title;
};

TEST_F(TitleTest, SplashEndsAfter180FramesAndStartsTheTitleMusic) {
    Frames(179);
    EXPECT_EQ(title->state, TITLE_SPLASH);
    Frame();
    EXPECT_EQ(title->state, TITLE_MENU);
    EXPECT_EQ(system->sceneTimer, 0);
    // The menu opens on "load", entry 1, which is why tests can press decide there without moving
    // the cursor.
    EXPECT_EQ(title->menuCursor, 1);
    EXPECT_EQ(system->bgmNumber, 1);
}

TEST_F(TitleTest, SplashEndsOnDecideOrCancel) {
    for (int bit : {PAD_BUTTON1, PAD_BUTTON2}) {
        // The first pass left the splash, so state and timer are put back by hand for the second
        // key.
        title->state = TITLE_SPLASH;
        system->sceneTimer = 0;
        Frame(bit);
        EXPECT_EQ(title->state, TITLE_MENU) << bit;
        Frame(0);
    }
}

TEST_F(TitleTest, MenuWaitsSixtyFramesBeforeTakingKeys) {
    Frame(PAD_BUTTON1);
    Frame(0);
    // With the cursor on the options entry, a decide taken too early would show as a change of
    // state.
    title->menuCursor = 2;
    // Decide on frames 2..59 of the menu does nothing.
    for (int frame = 2; frame <= 59; frame += 2) {
        // The timer stands at 1 before the loop and a pass costs two frames, so the presses fall
        // on 2, 4 and so on up to 58.
        Frame(PAD_BUTTON1);
        Frame(0);
        if (system->sceneTimer >= 59) break;
    }
    EXPECT_EQ(title->state, TITLE_MENU);
    while (system->sceneTimer < 59) Frame(0);
    Frame(PAD_BUTTON1);  // the timer reads 60 on this frame
    EXPECT_EQ(title->state, TITLE_OPTIONS);
    EXPECT_EQ(system->sceneTimer, 0);
    EXPECT_EQ(title->subCursor, 0);
}

TEST_F(TitleTest, HoldingDownRepeatsAndWraps) {
    ReachMenu();
    title->menuCursor = 0;
    std::vector<int> moves;
    for (int frame = 1; frame <= 40; ++frame) {
        const int before = title->menuCursor;
        Frame(PAD_DOWN);
        if (title->menuCursor != before) moves.push_back(frame);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 32, 36, 40}));
    EXPECT_EQ(title->menuCursor, 0);  // 0 -> 1 -> 2 -> 3 -> 0
    // Frame 40 was itself a move, and the idle count stands at 0 on such a frame.
    EXPECT_EQ(title->idleFrames, 0);
    Press(PAD_UP);
    EXPECT_EQ(title->menuCursor, 3);
}

TEST_F(TitleTest, CancelGoesToQuitAndQuitEndsTheProgram) {
    ReachMenu();
    Press(PAD_BUTTON2);
    EXPECT_EQ(title->menuCursor, 3);
    Press(PAD_BUTTON1);
    EXPECT_EQ(title->state, TITLE_QUIT);
    // The release frame inside the press was the first, so these bring the count to 79 and the
    // 80th frame ends the program.
    Frames(78);
    EXPECT_EQ(system->scene, SCENE_TITLE);
    Frame();
    EXPECT_EQ(system->scene, SCENE_QUIT);
}

TEST_F(TitleTest, ExtraKeyReturnsToTheSplash) {
    ReachMenu();
    // A single frame, not a full press: the extra release frame would let the timer run on before
    // it is compared with 0.
    Frame(PAD_BUTTON4);
    EXPECT_EQ(title->state, TITLE_SPLASH);
    EXPECT_EQ(title->menuFrames, 0);
    EXPECT_EQ(system->sceneTimer, 0);
}

TEST_F(TitleTest, NewGameHandsOverToTheTownAfter120Frames) {
    ReachMenu();
    title->menuCursor = 0;
    Press(PAD_BUTTON1);
    EXPECT_EQ(title->state, TITLE_NEW_GAME);
    while (system->scene == SCENE_TITLE && system->sceneTimer < 200) Frame();
    // The loop above also stops at timer 200, so a hand-over that never comes fails here instead
    // of hanging.
    EXPECT_EQ(system->scene, SCENE_TOWN);
    EXPECT_EQ(system->sceneTimer, 0);
}

TEST_F(TitleTest, LoadListWrapsAndRefusesEmptySlots) {
    ReachMenu();
    Press(PAD_BUTTON1);  // load
    ASSERT_EQ(title->state, TITLE_LOAD_LIST);
    EXPECT_EQ(title->subCursor, 1);
    // Set after the page has opened, so whatever opening it stored for the slots does not matter.
    for (int slot = 1; slot <= 5; ++slot) town->slotUsed[slot] = -1;
    Press(PAD_LEFT);
    EXPECT_EQ(title->subCursor, 5);
    Press(PAD_RIGHT);
    EXPECT_EQ(title->subCursor, 1);
    Press(PAD_BUTTON1);
    EXPECT_EQ(title->state, TITLE_LOAD_LIST);  // empty: the error effect only

    town->slotUsed[1] = 1;
    // Starting on 0, "yes", shows that opening the question moves the cursor to 1, "no".
    system->yesNoCursor = 0;
    Press(PAD_BUTTON1);
    EXPECT_EQ(title->state, TITLE_LOAD_CONFIRM);
    EXPECT_EQ(system->yesNoCursor, 1);
    Press(PAD_BUTTON1);  // decide on "no" goes back
    EXPECT_EQ(title->state, TITLE_LOAD_LIST);
    // Going back sets the timer to 100 and the release frame of the press adds one.
    EXPECT_EQ(system->sceneTimer, 101);

    Press(PAD_BUTTON1);
    Press(PAD_RIGHT);
    EXPECT_EQ(system->yesNoCursor, 0);
    // Cancel goes back to the list even though the cursor stands on "yes".
    Press(PAD_BUTTON2);
    EXPECT_EQ(title->state, TITLE_LOAD_LIST);

    Press(PAD_BUTTON2);
    EXPECT_EQ(title->state, TITLE_MENU);
    // The menu comes back with its timer at 60, plus one release frame, so it takes keys at once
    // instead of waiting again.
    EXPECT_EQ(system->sceneTimer, 61);
    // Leaving the load page gives up its pictures; a handle of 0 or below stands for none.
    for (int k = 0; k < TITLE_LOAD_PICTURES; ++k) EXPECT_LE(town->saveHousePictures[k], 0) << k;
}

// Slot headers that are not files (a pipe nobody writes, a folder, a link to
// /dev/zero) in slots 1-3 and 5, a saved slot 4: the load list opens at once,
// shows those four slots empty and refuses them, each said once however
// often the list reads it; slot 4 is offered.
TEST_F(TitleTest, TheLoadListReadsHeadersThatAreNotFilesAsEmptySlots) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("title_odd_headers_" + std::to_string(::getpid()));
    const std::string before = SaveRoot();
    SetSaveRoot(root.string());
    ReachMenu();  // on "load"
    const int slots[] = {1, 2, 3, 5};
    for (const test_support::OddFileKind& k : test_support::kOddFiles) {
        std::vector<fs::path> headers;
        for (int slot : slots) {
            headers.push_back(SlotFilePath(slot, "SHD01.ngd"));
            ASSERT_TRUE(test_support::PutOddFile(headers.back(), k.kind)) << k.label;
        }
        fs::create_directories(SlotDirPath(4));
        // The leading byte of 1 makes the slot read as used. The temporary stream closes at the
        // end of the statement, so the file is complete before the list opens.
        std::ofstream(SlotFilePath(4, "SHD01.ngd"), std::ios::binary) << std::string(1, '\1') + std::string(20, '\0');
        // Must be in place before the page opens, since it tells at the end whether a read was
        // held up on a pipe.
        test_support::PipeWatch watch(headers);
        testing::internal::CaptureStderr();
        // Each kind after the first relies on the previous pass having returned to the menu with
        // the cursor still on "load".
        ASSERT_EQ(title->menuCursor, 1) << k.label;
        Press(PAD_BUTTON1);  // load
        ASSERT_EQ(title->state, TITLE_LOAD_LIST) << k.label;
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(title->subCursor, slot) << k.label;
            EXPECT_EQ(town->headerUsed, slot == 4 ? 1 : 0) << k.label << ", slot " << slot;
            Press(PAD_BUTTON1);
            EXPECT_EQ(title->state, slot == 4 ? TITLE_LOAD_CONFIRM : TITLE_LOAD_LIST) << k.label << ", slot " << slot;
            // Only slot 4 opens the question, and it has to be closed before the cursor can move
            // on.
            if (slot == 4) Press(PAD_BUTTON2);
            Press(PAD_RIGHT);
        }
        // The last step right wrapped from 5 to 1, so two steps left pass 5 and end on 4. Slot 5
        // is read again here and must not be reported twice.
        Press(PAD_LEFT);  // back over the slots the other way
        Press(PAD_LEFT);
        EXPECT_EQ(title->subCursor, 4) << k.label;
        Press(PAD_BUTTON2);
        EXPECT_EQ(title->state, TITLE_MENU) << k.label;
        const std::string said = testing::internal::GetCapturedStderr();
        std::string expected;
        // One message per header, in slot order 1, 2, 3, 5, as the cursor first met them. The
        // paths repeat for the next kind, and the messages are expected again.
        for (const fs::path& header : headers)
            expected += header.string() + " is " + k.said + ", not a save file: it is read as a damaged file\n";
        EXPECT_EQ(said, expected) << k.label;
        EXPECT_FALSE(watch.Freed()) << k.label << ": the list waited on a pipe";
    }
    SetSaveRoot(before);
    fs::remove_all(root);
}

TEST_F(TitleTest, ConfirmedLoadGoesToTheTownSquare) {
    ReachMenu();
    Press(PAD_BUTTON1);
    town->slotUsed[1] = 1;
    Press(PAD_BUTTON1);
    Press(PAD_LEFT);
    ASSERT_EQ(system->yesNoCursor, 0);
    // Values other than the expected ones, so that the checks below prove the load reset them.
    town->facility = TOWN_SHOP;
    town->facilityFrames = 33;
    town->squareCursor = 4;
    town->saveHouseState = 7;
    town->saveHouseCursor = 2;
    Press(PAD_BUTTON1);
    EXPECT_EQ(title->state, TITLE_LOADING);
    while (system->scene == SCENE_TITLE && system->sceneTimer < 200) Frame();
    EXPECT_EQ(system->scene, SCENE_TOWN);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->facilityFrames, 0);
    EXPECT_EQ(town->squareCursor, 0);
    EXPECT_EQ(town->saveHouseState, 0);
    EXPECT_EQ(town->saveHouseCursor, 0);
}

TEST_F(TitleTest, OptionsStayInTheirRanges) {
    ReachMenu();
    title->menuCursor = 2;
    Press(PAD_BUTTON1);
    ASSERT_EQ(title->state, TITLE_OPTIONS);
    struct Case {
        int row;
        int* field;
        int low, high;
    };
    const Case cases[] = {{0, &system->bgmVolume, 0, 255},   {1, &system->seVolume, 0, 255},
                          {3, &system->blurStrength, 0, 150}, {4, &system->glowStrength, 0, 50},
                          {5, &system->textSpeed, 1, 5}};
    // Tries both ends of each range. Music volume stays at 255 on right and drops to 254 on left,
    // then stays at 0 on left and rises to 1 on right.
    for (const Case& c : cases) {
        title->subCursor = c.row;
        *c.field = c.high;
        Press(PAD_RIGHT);
        EXPECT_EQ(*c.field, c.high) << c.row;
        Press(PAD_LEFT);
        EXPECT_EQ(*c.field, c.high - 1) << c.row;
        *c.field = c.low;
        Press(PAD_LEFT);
        EXPECT_EQ(*c.field, c.low) << c.row;
        Press(PAD_RIGHT);
        EXPECT_EQ(*c.field, c.low + 1) << c.row;
    }
    struct Toggle {
        int row;
        int* field;
    };
    const Toggle toggles[] = {{2, &system->screenEffect}, {6, &system->dungeonEffectOff}};
    // Left and right both flip the value, giving 0, 1, 0, 1 over the three presses.
    for (const Toggle& t : toggles) {
        title->subCursor = t.row;
        *t.field = 0;
        Press(PAD_RIGHT);
        EXPECT_EQ(*t.field, 1);
        Press(PAD_RIGHT);
        EXPECT_EQ(*t.field, 0);
        Press(PAD_LEFT);
        EXPECT_EQ(*t.field, 1);
    }
    title->subCursor = 6;
    Press(PAD_DOWN);
    EXPECT_EQ(title->subCursor, 0);
    Press(PAD_UP);
    EXPECT_EQ(title->subCursor, 6);
    // Deleting the file first means that the one read below was written by leaving the page.
    std::remove(SystemFilePath().c_str());
    Press(PAD_BUTTON2);
    EXPECT_EQ(title->state, TITLE_MENU);
    EXPECT_EQ(system->sceneTimer, 61);

    // Leaving the page wrote the seven options to the system file.
    FILE* file = std::fopen(SystemFilePath().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    const int expected[7] = {system->bgmVolume,    system->seVolume,     system->screenEffect,
                             system->blurStrength, system->glowStrength, system->textSpeed,
                             system->dungeonEffectOff};
    // One byte per option, in the order of the page's rows. The loops above left each range at its
    // low end plus one and both toggles at 1, so the bytes are 1, 1, 1, 1, 1, 2, 1.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(std::fgetc(file), expected[i]) << i;
    std::fclose(file);
}

TEST_F(TitleTest, ReturningToTheSplashWritesNoSystemFile) {
    std::remove(SystemFilePath().c_str());
    ReachMenu();
    Frame(PAD_BUTTON4);
    ASSERT_EQ(title->state, TITLE_SPLASH);
    FILE* file = std::fopen(SystemFilePath().c_str(), "rb");
    EXPECT_EQ(file, nullptr);
    if (file != nullptr) std::fclose(file);
}

TEST_F(TitleTest, HoldingRightOnMusicVolumeStepsEveryRepeat) {
    // Four steps from 250 end at 254, still below the limit of 255, so the limit cannot hide a
    // step too many.
    OpenMusicVolume(250);
    Frames(40, PAD_RIGHT);  // presses on frames 1, 32, 36, 40
    EXPECT_EQ(system->bgmVolume, 254);
}

TEST_F(TitleTest, QuickTapsBetweenFramesEachStepTheOptionOnce) {
    OpenMusicVolume(100);
    // Twenty taps of a millisecond, each pressed and released while the game
    // waits for its next frame, the keyboard's and the pad's alike; the
    // frame loop polls the events after each frame.
    for (int tap = 0; tap < 20; ++tap) {
        plat::InputBeginPoll();
        if (tap % 2 == 0) {
            plat::InputKeyWentDown(SCAN_RIGHT);
        } else {
            plat::InputPadWentDown(PAD_RIGHT);
        }
        // No injected bits are held, so a step can only come from the press recorded since the
        // poll began.
        Frame(0);
        // A poll without events follows, so the next tap is a new press and not a held key.
        plat::InputBeginPoll();
        Frame(0);
    }
    EXPECT_EQ(system->bgmVolume, 120);
}

TEST_F(TitleTest, FullSparkTableStartsNothingButStillDraws) {
    title->state = TITLE_MENU;
    for (auto& spark : title->spark) {
        spark[SPARK_ACTIVE] = 1;
        spark[SPARK_BRIGHTNESS] = 2000;
        spark[SPARK_SPEED] = 300;
    }
    title->spark[0][SPARK_BRIGHTNESS] = 5;  // falls below 5 on this frame
    SeedRandom(5);
    // Stands for the spawn roll, the one number a frame may draw when no spark slot is free. The
    // next number then matches after drawing.
    RandomInt(2);
    const int expected = RandomInt(1000000);
    SeedRandom(5);
    title->Draw();
    EXPECT_EQ(RandomInt(1000000), expected);
    EXPECT_EQ(title->spark[0][SPARK_ACTIVE], 0);
    // The integer division cuts 1941.7 to 1941, and one less is 1940. Spark 0 goes from 5 to 4 to
    // 3, which is below 5, so it is switched off.
    EXPECT_EQ(title->spark[1][SPARK_BRIGHTNESS], 2000 * 100 / 103 - 1);
}

TEST_F(TitleTest, SparkStartsWithTheListedDraws) {
    title->state = TITLE_MENU;
    // Find a seed whose spawn roll succeeds.
    uint32_t seed = 1;
    // A roll other than 0 starts a spark. The loop stops right after that roll, so the draws below
    // continue the sequence as the spawn does.
    for (;; ++seed) {
        SeedRandom(seed);
        if (RandomInt(2) != 0) break;
    }
    const int x = (RandomInt(1000) - 200) * 100;
    const int y = (700 - RandomInt(300)) * 100;
    const int heading = (290 + RandomInt(30)) * 100;
    const int turn = RandomInt(60) - 30;
    // Drawn before the speed because the speed depends on it: 2550 adds 254, while 1280 adds
    // nothing. Reordering these statements would change every later value.
    const int brightness = 2550 - RandomInt(1280);
    const int speed = 200 + RandomInt(200) + (brightness - 1280) / 5;
    SeedRandom(seed);
    title->Draw();
    const int* s = title->spark[0];
    ASSERT_EQ(s[SPARK_ACTIVE], 1);
    // The new spark is already moved once in the frame it starts, so the checks expect values
    // after one step. A brightness of 2060, for example, would read 1999.
    EXPECT_EQ(s[SPARK_HEADING], heading + turn);
    EXPECT_EQ(s[SPARK_SPEED], speed * 200 / 201);
    EXPECT_EQ(s[SPARK_BRIGHTNESS], brightness * 100 / 103 - 1);
    EXPECT_NE(s[SPARK_X], x);  // moved once
    // Screen y grows downwards, so a smaller value means higher up.
    EXPECT_LT(s[SPARK_Y], y);  // rising
    EXPECT_EQ(title->spark[1][SPARK_ACTIVE], 0);
}

TEST_F(TitleTest, TitleAndLoadPagePicturesLoadFromTheArchives) {
    if (!std::filesystem::exists("IMG1.DXA")) GTEST_SKIP() << "no archives";
    CTitle fresh;
    for (int i = 0; i < 12; ++i) EXPECT_GT(fresh.picture[i], 0) << i;
    EXPECT_GT(town->smallCirclePicture, 0);
    EXPECT_GT(town->largeCirclePicture, 0);
    EXPECT_GT(menu->nBaseImages[2], 0);
    ReachMenu();
    Press(PAD_BUTTON1);  // the load page
    ASSERT_EQ(title->state, TITLE_LOAD_LIST);
    // Checked while the page is open, since closing it gives these pictures up.
    for (int k = 0; k < TITLE_LOAD_PICTURES; ++k) EXPECT_GT(town->saveHousePictures[k], 0) << k;
}

// The menu's labels drawn as an item not selected is (brightness 80, at
// three quarters of their height, on black): their strokes are thick enough
// to show at the full 80 across them, not thinned into a dim grey by the
// squeeze, and still nearly as bright as a solid white area at 80 once the
// screen effect has levelled and blurred the frame.
TEST_F(TitleTest, UnselectedItemsShowTheirStrokesAtFullBrightness) {
    test_support::Rasterising raster;  // reads the screen
    const EffectImages effect = MakeEffectImages();
    CTitle fresh;
    // The brightest grey of the middle of the screen after drawing `picture`
    // as an unselected item, and how many of its inked pixels are at full.
    struct Shown {
        int peak = 0, inked = 0, full = 0;
    };
    const auto show = [&](int picture, bool screenEffect) {
        ClearScreen();
        SetDrawBrightness(80, 80, 80);
        system->DrawImageTurned(400, 300, 1.0, 0.75, 0.0, picture, 1);
        // The brightness is shared drawing state, so it is put back before the effect or the next
        // picture can be dimmed by it.
        SetDrawBrightness(255, 255, 255);
        if (screenEffect) ApplyScreenEffect(*system, effect);
        Shown s;
        // The window spans 320 by 60 pixels around the point the picture is centred on, at 400,
        // 300.
        for (int y = 270; y < 330; ++y) {
            for (int x = 240; x < 560; ++x) {
                const uint32_t p = BackPixel(x, y);
                const int grey = static_cast<int>(((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3);
                s.peak = std::max(s.peak, grey);
                // Of a possible 80, a grey of 16 counts as ink and 76 as full, which leaves soft
                // edges out of the full count.
                s.inked += grey >= 16 ? 1 : 0;
                s.full += grey >= 76 ? 1 : 0;
            }
        }
        return s;
    };
    const int solid = MakeSolidImage(200, 40, 0xFFFFFFFFu);
    const int solidPeak = show(solid, true).peak;
    // Guards the comparison below: against a black reference, 86 percent would be met by anything.
    ASSERT_GT(solidPeak, 40);
    for (int i = 6; i <= 9; ++i) {
        int w = 0, h = 0;
        ASSERT_EQ(GetImageSize(fresh.picture[i], &w, &h), 0) << "label " << i;
        ASSERT_GT(w, 0);
        const Shown drawn = show(fresh.picture[i], false);
        EXPECT_GE(drawn.peak, 78) << "label " << i;
        // Asks for at least 45 percent in whole numbers: 100 inked pixels need 45 at full, as both
        // sides are then 900.
        EXPECT_GE(drawn.full * 20, drawn.inked * 9)
            << "label " << i << ": " << drawn.full << " of " << drawn.inked << " inked pixels at full";
        const int shown = show(fresh.picture[i], true).peak;
        EXPECT_GE(shown * 100, solidPeak * 86) << "label " << i << ": " << shown << " after the effect, " << solidPeak
                                                << " for a solid area";
    }
}

// Capture of the menu: the items show in the menu area, and the rings turn.
TEST_F(TitleTest, MenuCaptureShowsItemsAndTurningRings) {
    test_support::Rasterising raster;  // reads the screen
    // Plain test pictures, so the check does not depend on the content.
    std::vector<uint32_t> ring(200 * 200, 0);
    for (int y = 0; y < 200; ++y) {
        // Filling one half makes the picture change when turned; an evenly filled one could look
        // the same at many angles.
        for (int x = 0; x < 100; ++x) ring[y * 200 + x] = 0xFFFF8000u;  // left half only
    }
    const int ringImage = CreateImageFromPixels(ring.data(), 200, 200);
    title->picture[2] = ringImage;
    title->picture[4] = ringImage;
    title->picture[3] = MakeSolidImage(800, 600, 0xFF101020u);
    for (int i = 6; i <= 9; ++i) title->picture[i] = MakeSolidImage(160, 40, 0xFFE0E0E0u);
    title->picture[10] = MakeSolidImage(80, 240, 0xFF404040u);

    Frame(PAD_BUTTON1);
    Frames(100);
    ASSERT_EQ(title->state, TITLE_MENU);
    int bright = 0;
    for (int y = 420; y < 590; y += 4) {
        for (int x = 360; x < 600; x += 4) bright += BackPixel(x, y) != 0x000000u ? 1 : 0;
    }
    EXPECT_GT(bright, 200);
    std::vector<uint32_t> first;
    // Samples a grid around the middle of the rings. The second pass must use the same bounds and
    // step, because it pairs pixels with this list by position.
    for (int y = 150; y < 330; y += 3) {
        for (int x = 310; x < 490; x += 3) first.push_back(BackPixel(x, y));
    }
    Frames(30);
    int changed = 0;
    size_t i = 0;
    for (int y = 150; y < 330; y += 3) {
        for (int x = 310; x < 490; x += 3) changed += BackPixel(x, y) != first[i++] ? 1 : 0;
    }
    EXPECT_GT(changed, 50);
    int mode = -1;
    int parameter = 0;
    int r = 0;
    int g = 0;
    int b = 0;
    GetDrawState(&mode, &parameter, &r, &g, &b);
    // Drawing the menu must leave blending off and the brightness full, or whatever is drawn next
    // would inherit its settings.
    EXPECT_EQ(mode, BLEND_NONE);
    EXPECT_EQ(r + g + b, 3 * 255);
}

}  // namespace
