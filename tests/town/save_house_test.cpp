// The save house: its menu by the exchange flags, the slot pages, saving a
// slot with its header, loading it back and the return to the square.
#include <filesystem>

#include <fstream>
#include <string>
#include <iterator>
#include <vector>

#include "app/save_paths.h"
#include "platform/platform.h"
#include "tests/support/card_contrast.h"
#include "tests/support/headless_platform.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/odd_files.h"
#include "town_fixture.h"

namespace town_test {
namespace {

namespace fs = std::filesystem;

class SaveHouseTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        events->flags[62] = 0;
        events->flags[67] = 0;
        events->flags[37] = 2;
        Open();
    }
    void Open() {
        town->facility = TOWN_SAVE_HOUSE;
        town->saveHouseState = SAVE_HOUSE_ENTER;
        town->saveHouseCursor = 0;
        sys->sceneTimer = 0;
        RunUntilTimer(20);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_MENU);
    }
    // Saves the current game into the slot through the pages.
    void SaveInto(int slot) {
        town->saveHouseCursor = 0;
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_SLOT);
        for (int k = 1; k < slot; ++k) Frame(KEY_RIGHT);
        ASSERT_EQ(town->saveSlot, slot);
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_CONFIRM);
        EXPECT_EQ(sys->yesNoCursor, 1);
        Frame(KEY_LEFT);
        ASSERT_EQ(sys->yesNoCursor, 0);
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_DONE);
    }
};

TEST_F(SaveHouseTest, MenuEntriesFollowTheExchangeFlags) {
    struct Case {
        int flag62, flag67, entries;
    };
    const Case cases[] = {{0, 2, 3}, {2, 0, 4}, {2, 2, 5}};
    for (const Case& c : cases) {
        events->flags[62] = c.flag62;
        events->flags[67] = c.flag67;
        EXPECT_EQ(town->SaveHouseEntryCount(), c.entries);
        town->saveHouseCursor = 0;
        Frame(KEY_UP);
        EXPECT_EQ(town->saveHouseCursor, c.entries - 1);
        Frame(KEY_DOWN);
        EXPECT_EQ(town->saveHouseCursor, 0);
    }
}

TEST_F(SaveHouseTest, SavingWritesTheSlotAndItsHeader) {
    sys->playSeconds = 3725;
    party->money = 12345;
    party->deepestFloor = 7;
    party->victories = 31;
    SaveInto(3);
    EXPECT_TRUE(fs::exists(SlotFilePath(3, "SHD01.ngd")));
    EXPECT_EQ(ReadSlotUsed(3), 1);
    EXPECT_EQ(town->slotUsed[3], 1);
    EXPECT_EQ(town->headerUsed, 1);
    EXPECT_EQ(town->headerPlaySeconds, 3725);
    EXPECT_EQ(town->headerMoney, 12345);
    EXPECT_EQ(town->headerDeepestFloor, 7);
    EXPECT_EQ(town->headerBattlesWon, 31);
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_SLOT);
    EXPECT_EQ(sys->sceneTimer, 100);
}

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SaveHouseTest, FailedSaveLeavesSlotAndHeaderAndTellsThePlayer) {
    sys->playSeconds = 100;
    party->money = 111;
    SaveInto(2);
    EXPECT_EQ(town->saveFailed, 0);
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    // Slot 2 holds a save, slot 4 none.
    for (int slot : {2, 4}) {
        const std::vector<char> header = FileBytes(SlotFilePath(slot, "SHD01.ngd"));
        const std::vector<char> progress = FileBytes(SlotFilePath(slot, "PEX01.ngd"));
        const int used = town->slotUsed[slot];
        sys->playSeconds = 999;
        party->money = 222;
        town->saveHouseCursor = 0;
        Frame(KEY_DECIDE);
        for (int k = 1; k < slot; ++k) Frame(KEY_RIGHT);
        Frame(KEY_DECIDE);
        Frame(KEY_LEFT);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_CONFIRM);
        StopSound(sys->seError);
        {
            test_support::FileSizeLimit full(4096);
            Frame(KEY_DECIDE);
        }
        EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_DONE) << slot;
        EXPECT_EQ(town->saveFailed, 1) << slot;
        EXPECT_EQ(IsSoundPlaying(sys->seError), 1) << slot;
        EXPECT_EQ(FileBytes(SlotFilePath(slot, "SHD01.ngd")), header) << slot;
        EXPECT_EQ(FileBytes(SlotFilePath(slot, "PEX01.ngd")), progress) << slot;
        EXPECT_EQ(town->slotUsed[slot], used) << slot;
        EXPECT_EQ(town->headerMoney, slot == 2 ? 111 : 0) << slot;
        EXPECT_EQ(town->headerPlaySeconds, slot == 2 ? 100 : 0) << slot;
        Frame(KEY_CANCEL);
        Frame(KEY_CANCEL);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_MENU);
    }
    // The next save that succeeds reports success again.
    SaveInto(4);
    EXPECT_EQ(town->saveFailed, 0);
    EXPECT_EQ(town->slotUsed[4], 1);
    EXPECT_EQ(town->headerMoney, 222);
}

// What stands under the name a slot is set aside under and is not a folder
// of the game's keeps every save of that slot from being made: the page
// after the save names it, on a line of its own inside the notice (whose
// picture spans rows 234-325).
TEST_F(SaveHouseTest, AFailedSaveNamesWhatKeepsItsSlotFromBeingSaved) {
    const fs::path stray = root / "save" / "save3.old";
    std::ofstream(stray) << "x";
    SaveInto(3);
    EXPECT_EQ(town->saveFailed, 1);
    EXPECT_EQ(town->saveBlocker, "save/save3.old");
    StartDrawRecord();
    Frame();
    StopDrawRecord();
    std::vector<DrawCall> lines;
    for (const DrawCall& c : DrawRecord())
        if (c.kind == DRAW_CALL_TEXT && c.x1 == 128 && c.y1 >= 234 && c.y2 <= 326) lines.push_back(c);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text.rfind("save/save3.old ", 0), 0u) << lines[1].text;
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_GE(lines[i].y1, lines[i - 1].y2) << i;
    EXPECT_EQ(FileBytes(stray.string()), std::vector<char>{'x'});
    // Once it is gone, the slot saves and the notice says so alone.
    fs::remove(stray);
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    SaveInto(3);
    EXPECT_EQ(town->saveFailed, 0);
    EXPECT_EQ(town->saveBlocker, "");
}

// The slot page with every slot holding a save, with none (a new game's
// first save) and with every other one: with the cursor on each slot each
// column's turned label reads on its column, the chosen one over the orange
// light laid on its column too, and the chosen column stands plainly
// brighter than the others.
TEST_F(SaveHouseTest, EverySlotsLabelReadsAndTheChosenColumnStandsBrighter) {
    test_support::Rasterising raster;  // reads the screen
    town->OpenFacility(TOWN_SAVE_HOUSE);  // the facility's pictures
    struct Case {
        const char* name;
        int used[6];
    };
    const Case cases[] = {
        {"every slot used", {0, 1, 1, 1, 1, 1}},
        {"every slot empty", {0, 0, 0, 0, 0, 0}},
        {"slots 2 and 4 used", {0, 0, 1, 0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Open();
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_SLOT);
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " chosen");
            for (int i = 1; i <= 5; ++i) town->slotUsed[i] = k.used[i];
            RunUntilTimer(20);  // faded in
            int w = 0;
            const uint32_t* pixels = test_support::RecordedScreen([&] { Frame(); }, &w);
            ASSERT_NE(pixels, nullptr);
            ASSERT_EQ(town->saveSlot, slot);
            test_support::KeepFrame("save_slot" + std::to_string(slot) + "_" + std::to_string(&k - cases));
            std::vector<double> light;  // each column's mean over its upper part, the label's rows
            for (int i = 1; i <= 5; ++i) {
                const int x = 64 * i;
                std::vector<DrawCall> labels;
                for (const DrawCall& c : DrawRecord())
                    if (c.handle == town->saveHousePictures[i] && c.target == SCREEN_BACK && c.x1 >= x - 20 &&
                        c.x2 <= x + 38)
                        labels.push_back(c);
                ASSERT_EQ(labels.size(), 1u) << "slot " << i << "'s label in its column";
                const test_support::TextBox box{labels[0].x1, labels[0].y1, labels[0].x2, labels[0].y2, "slot label"};
                const test_support::Contrast c = test_support::ContrastIn(pixels, w, box);
                EXPECT_GE(c.Ratio(), test_support::kLeastContrast)
                    << "slot " << i << (k.used[i] ? " (used)" : " (empty)") << "'s label at (" << box.x1 << ","
                    << box.y1 << ")-(" << box.x2 << "," << box.y2 << "): glyphs " << c.glyph << " on " << c.ground;
                light.push_back(test_support::MeanLuminanceOutside(pixels, w, x - 20, 0, x + 38, 240, {box}));
            }
            for (int i = 1; i <= 5; ++i) {
                if (i == slot) continue;
                test_support::ExpectStandsBrighter(light[slot - 1], light[i - 1], "slot " + std::to_string(i));
            }
            Frame(KEY_RIGHT);
        }
        Frame(KEY_CANCEL);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_MENU);
    }
}

TEST_F(SaveHouseTest, SlotPageWrapsAndRereadsHeaders) {
    SaveInto(1);
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_MENU);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveSlot, 1);
    EXPECT_EQ(town->headerUsed, 1);
    EXPECT_EQ(town->slotUsed[1], 1);
    EXPECT_EQ(town->slotUsed[2], 0);
    Frame(KEY_LEFT);
    EXPECT_EQ(town->saveSlot, 5);
    EXPECT_EQ(town->headerUsed, 0);
    Frame(KEY_RIGHT);
    EXPECT_EQ(town->saveSlot, 1);
    EXPECT_EQ(town->headerUsed, 1);
}

// Slot headers that are not files (a pipe nobody writes, a folder, a link to
// /dev/zero) in slots 1-3 and 5 beside a save in slot 4, played by keys: the
// load page opens at once, shows and refuses those slots as empty, says each
// once however often it is read, and offers slot 4; a save into slot 1 then
// puts a whole slot with its header in its place.
TEST_F(SaveHouseTest, TheSlotPagesReadHeadersThatAreNotFilesAsEmptySlots) {
    party->money = 444;
    Frame(KEY_DECIDE);  // save
    for (int k = 1; k < 4; ++k) Frame(KEY_RIGHT);
    Frame(KEY_DECIDE);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_DONE);
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_MENU);
    const int slots[] = {1, 2, 3, 5};
    for (const test_support::OddFileKind& k : test_support::kOddFiles) {
        std::vector<fs::path> headers;
        for (int slot : slots) {
            headers.push_back(SlotFilePath(slot, "SHD01.ngd"));
            ASSERT_TRUE(test_support::PutOddFile(headers.back(), k.kind)) << k.label;
        }
        test_support::PipeWatch watch(headers);
        testing::internal::CaptureStderr();
        Frame(KEY_DOWN);
        Frame(KEY_DECIDE);  // load
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_LOAD_SLOT) << k.label;
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(town->saveSlot, slot) << k.label;
            EXPECT_EQ(town->slotUsed[slot], slot == 4 ? 1 : 0) << k.label << ", slot " << slot;
            EXPECT_EQ(town->headerMoney, slot == 4 ? 444 : 0) << k.label << ", slot " << slot;
            Frame(KEY_DECIDE);
            EXPECT_EQ(town->saveHouseState, slot == 4 ? SAVE_HOUSE_LOAD_CONFIRM : SAVE_HOUSE_LOAD_SLOT)
                << k.label << ", slot " << slot;
            if (slot == 4) Frame(KEY_CANCEL);
            Frame(KEY_RIGHT);
        }
        Frame(KEY_CANCEL);
        Frame(KEY_UP);
        const std::string said = testing::internal::GetCapturedStderr();
        std::string expected;
        for (const fs::path& header : headers)
            expected += header.string() + " is " + k.said + ", not a save file: it is read as a damaged file\n";
        EXPECT_EQ(said, expected) << k.label;
        EXPECT_FALSE(watch.Freed()) << k.label << ": the page waited on a pipe";

        // A save into slot 1 over the header that is not a file.
        testing::internal::CaptureStderr();
        Frame(KEY_DECIDE);  // save
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_SLOT) << k.label;
        Frame(KEY_DECIDE);
        Frame(KEY_LEFT);
        Frame(KEY_DECIDE);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_DONE) << k.label;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(town->saveFailed, 0) << k.label;
        EXPECT_EQ(town->slotUsed[1], 1) << k.label;
        EXPECT_EQ(town->headerMoney, 444) << k.label;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(headers[0]))) << k.label;
        Frame(KEY_CANCEL);
        Frame(KEY_CANCEL);
        ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_MENU) << k.label;
        EXPECT_EQ(town->saveHouseCursor, 0) << k.label;
    }
}

TEST_F(SaveHouseTest, ConfirmationDeclinedReturnsToTheSlotPage) {
    Frame(KEY_DECIDE);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_CONFIRM);
    Frame(KEY_DECIDE);  // on no
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_SAVE_SLOT);
    EXPECT_EQ(sys->sceneTimer, 100);
    EXPECT_FALSE(fs::exists(SlotFilePath(1, "SHD01.ngd")));
}

TEST_F(SaveHouseTest, LoadingAnEmptySlotIsRefused) {
    town->saveHouseCursor = 1;
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_LOAD_SLOT);
    Frame(KEY_DECIDE);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_LOAD_SLOT);
}

TEST_F(SaveHouseTest, LoadRestoresTheSaveAndReturnsToTheSquare) {
    party->money = 777;
    SaveInto(2);
    Frame(KEY_CANCEL);
    Frame(KEY_CANCEL);
    party->money = 5;
    town->squareCursor = 4;
    town->saveHouseCursor = 1;
    Frame(KEY_DECIDE);
    Frame(KEY_RIGHT);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_LOAD_CONFIRM);
    Frame(KEY_LEFT);
    Frame(KEY_DECIDE);
    ASSERT_EQ(town->saveHouseState, SAVE_HOUSE_LOADING);
    RunUntilTimer(59);
    EXPECT_EQ(party->money, 5);
    Frame();
    EXPECT_EQ(party->money, 777);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->squareCursor, 0);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_ENTER);
    EXPECT_EQ(town->saveHouseCursor, 0);
    EXPECT_EQ(sys->sceneTimer, 0);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
}

TEST_F(SaveHouseTest, LeavingKeepsTheSquareCursor) {
    town->squareCursor = 6;
    Frame(KEY_CANCEL);
    EXPECT_EQ(town->saveHouseState, SAVE_HOUSE_LEAVE);
    RunUntilTimer(30);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    EXPECT_EQ(town->squareCursor, 6);
    EXPECT_EQ(town->facilityFrames, 0);
}

}  // namespace
}  // namespace town_test
