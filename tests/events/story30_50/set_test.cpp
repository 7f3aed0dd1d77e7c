// The basement set as a whole: its factory against the placed-event
// factory, the constants of every class, and the cells and order of its
// events in the floor lists of floors 40-50.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/events/story30_50/basement_env.h"
#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "events/floor_placement.h"
#include "platform/platform.h"
#include "tests/support/events/set_kit.h"

namespace {

// Holds one table of expected events and plays it against the game from two sides: the factory
// that builds an event from its number, and the floor lists that say where events stand. The block
// puzzle is checked by counts instead, since its markers and barriers have no single cell. The
// last test puts a recording function in front of the stream table's open call, runs each basement
// event once, and compares the picture paths gathered that way with the manifest files. The
// recorder and the test share their state through a static set and a global pointer.
struct Row {
    // The first four fields are compared with the event classes, the last four with the floor
    // lists. For {4112, S, 7, 0, 41, 56, 83, 418}, event 4112 must stand on floor 41 at x 56, y 83
    // with extra 418.
    int number, trigger, symbol, blocksPush, floor, x, y, extra;
};
constexpr int S = TRIGGER_STEP, E = TRIGGER_EXAMINE;
// In placement order within each floor.
const Row kRows[] = {
    // Floor 40.
    {4020, S, 0, 0, 40, 55, 74, 0},
    {4021, S, 5, 0, 40, 65, 65, 0},
    {4030, E, 65, 1, 40, 51, 38, 0},
    {4031, E, 66, 0, 40, 55, 35, 0},
    {4032, E, 65, 1, 40, 92, 79, 0},
    {4033, E, 66, 0, 40, 95, 75, 0},
    {4034, E, 65, 1, 40, 101, 33, 0},
    {4035, E, 66, 0, 40, 100, 30, 0},
    {4036, E, 65, 1, 40, 97, 29, 0},
    {4037, E, 66, 0, 40, 98, 32, 0},
    {4038, E, 65, 1, 40, 109, 21, 0},
    // Floor 41.
    {4116, S, 0, 0, 41, 50, 81, 0},
    {4112, S, 7, 0, 41, 56, 83, 418},
    {4113, S, 7, 0, 41, 47, 74, 408},
    {4114, S, 24, 0, 41, 65, 63, 0},
    // Floor 42.
    {4224, S, 0, 0, 42, 92, 40, 0},
    {4215, S, 13, 0, 42, 69, 34, 0},
    {4216, E, 13, 1, 42, 74, 43, 0},
    {4217, E, 13, 1, 42, 77, 40, 0},
    {4218, E, 13, 1, 42, 80, 37, 0},
    {4219, S, 7, 0, 42, 93, 48, 352},
    {4220, S, 7, 0, 42, 93, 32, 344},
    {4221, S, 7, 0, 42, 103, 40, 388},
    {4222, S, 7, 0, 42, 37, 88, 377},
    {4223, S, 7, 0, 42, 53, 88, 370},
    // Floor 43.
    {4312, S, 13, 0, 43, 64, 38, 0},
    {4313, S, 13, 0, 43, 81, 69, 0},
    {4322, S, 0, 0, 43, 60, 53, 0},
    {4314, S, 7, 0, 43, 82, 80, 325},
    {4315, S, 7, 0, 43, 60, 60, 330},
    {4316, S, 7, 0, 43, 65, 60, 328},
    // Floor 44.
    {4412, S, 7, 0, 44, 56, 64, 250},
    {4413, S, 7, 0, 44, 62, 54, 256},
    // Floor 45.
    {4512, S, 7, 0, 45, 55, 33, 235},
    {4513, S, 7, 0, 45, 68, 66, 244},
    {4514, S, 7, 0, 45, 52, 42, 238},
    {4515, E, 26, 1, 45, 65, 61, 0},
    {4516, E, 26, 1, 45, 65, 68, 0},
    // Floor 46.
    {4613, S, 7, 0, 46, 49, 64, 215},
    {4614, S, 7, 0, 46, 39, 57, 219},
    {4615, S, 7, 0, 46, 63, 77, 236},
    {4616, E, 6, 1, 46, 59, 68, 0},
    {4617, E, 6, 1, 46, 61, 77, 0},
    // Floor 47.
    {4714, S, 5, 0, 47, 73, 57, 0},
    {4715, S, 5, 0, 47, 64, 50, 0},
    {4716, S, 5, 0, 47, 35, 35, 0},
    {4717, S, 5, 0, 47, 88, 93, 0},
    {4718, S, 7, 0, 47, 56, 67, 194},
    {4719, S, 7, 0, 47, 64, 67, 196},
    {4721, S, 7, 0, 47, 60, 78, 760},
    {4816, S, 5, 0, 47, 65, 73, 0},
    {4720, S, 7, 0, 47, 60, 68, 200},
    {4724, TRIGGER_NONE, 25, 0, 47, 60, 70, 0},
    {4725, S, 5, 0, 47, 60, 70, 0},
    // Floor 48.
    {4813, S, 5, 0, 48, 38, 87, 0},
    {4814, S, 7, 0, 48, 53, 70, 434},
    {4815, S, 7, 0, 48, 60, 58, 177},
    {4817, S, 7, 0, 48, 53, 47, 188},
    {4818, S, 7, 0, 48, 60, 47, 186},
    {4822, E, 13, 1, 48, 60, 54, 0},
    {4823, E, 13, 1, 48, 60, 53, 0},
    {4824, E, 13, 1, 48, 60, 52, 0},
    {4820, S, 5, 0, 48, 65, 49, 0},
    {4821, S, 5, 0, 48, 80, 31, 0},
    // Floor 49.
    {4900, S, 0, 0, 49, 53, 65, 0},
    {4911, S, 7, 0, 49, 42, 78, 168},
    {4912, S, 7, 0, 49, 85, 81, 174},
    {4913, S, 5, 0, 49, 83, 84, 0},
    {4914, S, 5, 0, 49, 52, 53, 0},
    {4915, S, 7, 0, 49, 41, 65, 356},
    {4916, E, 56, 1, 49, 78, 33, 0},
    {4919, E, 53, 1, 49, 82, 38, 0},
    {4917, E, 57, 0, 0, 0, 0, 0},
    {4918, TRIGGER_NONE, 58, 0, 0, 0, 0, 0},
    {4920, E, 54, 0, 0, 0, 0, 0},
    {4921, TRIGGER_NONE, 55, 0, 0, 0, 0, 0},
    // Floor 50.
    {5000, S, 0, 0, 50, 51, 44, 0},
    {5010, S, 7, 0, 50, 51, 49, 140},
    {5011, S, 7, 0, 50, 51, 67, 160},
    {5021, S, 5, 0, 50, 77, 27, 0},
    {5017, S, 7, 0, 50, 34, 47, 214},
    {5022, S, 5, 0, 50, 46, 87, 0},
    {5023, S, 5, 0, 50, 65, 61, 0},
    {5019, E, 66, 0, 50, 51, 61, 0},
    {5013, E, 65, 1, 50, 45, 56, 0},
    {5020, E, 66, 0, 50, 51, 60, 0},
    {5014, E, 65, 1, 50, 57, 56, 0},
    {5012, TRIGGER_NONE, 67, 0, 0, 0, 0, 0},
    // Placed on many cells of floors 40 and 43 (floor 0: no single cell).
    {4320, TRIGGER_NONE, 58, 0, 0, 0, 0, 0},
    {4321, E, 56, 1, 0, 0, 0, 0},
};

class BasementSetTest : public BasementTest {
protected:
    // Goes through game on each call, so a test holds no list reference of its own from one step
    // to the next.
    CEventList& List() { return *game->eventList; }
};

// Ties three sources together: the numbers the set declares, the numbers the factory answers in
// 4000 to 5999, and the rows of the table. Adding an event to the set therefore needs a row above
// as well, even if it has no cell.
TEST_F(BasementSetTest, TheFactoryServesExactlyItsNumbersAndAgreesWithPlacedEvents) {
    const std::vector<int> numbers = set_kit::NumbersOf(basement::kEventNumbers, basement::kEventNumberCount);
    set_kit::ExpectServesExactly(List(), CreateF30BasementEvent, 4000, 5999, numbers);
    std::vector<int> listed;
    std::vector<set_kit::ClassRow> classes;
    for (const Row& r : kRows) {
        listed.push_back(r.number);
        classes.push_back({r.number, r.trigger, r.symbol, r.blocksPush});
    }
    std::sort(listed.begin(), listed.end());
    // Lets a number have more than one row and still count once. The comparison below then holds
    // only if the declared numbers are ascending and without repeats.
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    EXPECT_EQ(numbers, listed);
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateF30BasementEvent, classes);
}

// Every flag state places the rows whose guards pass and whose class stands; the story rows stand
// on their cells in their order.
TEST_F(BasementSetTest, FloorListsHoldTheStoryRowsOnTheirCellsInOrder) {
    // Rows with floor 0 are never reached by this loop, so their zero cells are not checked.
    for (int floor = 40; floor <= 50; ++floor) {
        SCOPED_TRACE(floor);
        // Rows of numbers whose class is still missing place nothing.
        set_kit::ExpectFloorPlacesItsRows(List(), {floor}, set_kit::Counted::ROWS_WITH_A_CLASS,
                                          [&](const FloorPlacement*, int) {
                                              for (CEvent* e : List().placedEvents) {
                                                  // Slots can be null, and numbers below 4000 are left
                                                  // out of this check.
                                                  if (e != nullptr && e->number >= 4000) {
                                                      EXPECT_TRUE(IsEventNumber(e->number)) << e->number;
                                                  }
                                              }
                                          });
        // Puts each flag at 1 before the list is read, whatever the steps above left behind. A row
        // whose guard refuses 1 would be missing from the list and fail the size check.
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = 1;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        std::vector<Row> want;
        for (const Row& r : kRows) {
            if (r.floor == floor) want.push_back(r);
        }
        // Collected in the order of the floor list, not of the table, so that a changed order
        // shows. On floor 41 the table starts 4116, 4112; a list giving 4112 first has the right
        // size but fails at index 0.
        std::vector<Row> found;
        for (int i = 0; i < count; ++i) {
            for (const Row& r : want) {
                if (rows[i].number == r.number) {
                    // The zeros fill trigger, symbol and blocksPush, which a placement is not
                    // asked for and which are not compared below.
                    found.push_back({r.number, 0, 0, 0, floor, rows[i].x, rows[i].y, rows[i].extra});
                    // One placement gives one entry, even if the wanted rows held its number
                    // twice.
                    break;
                }
            }
        }
        // Must stop the test on a mismatch, because the loop below indexes found by the size of
        // want.
        ASSERT_EQ(found.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(found[i].number, want[i].number) << i;
            EXPECT_EQ(found[i].x, want[i].x) << want[i].number;
            EXPECT_EQ(found[i].y, want[i].y) << want[i].number;
            EXPECT_EQ(found[i].extra, want[i].extra) << want[i].number;
        }
    }
}

// The block puzzle: a seal marker on every target cell and the barriers of
// each floor (floor 40 also sets out its 64 movable blocks).
TEST_F(BasementSetTest, TheBlockPuzzleStandsOnFloors40And43) {
    // Hides the outer Row inside this test; its last three fields are the counts expected on that
    // floor.
    struct Row {
        int floor, markers, barriers, blocks;
    };
    for (const Row& r : {Row{40, 71, 21, 64}, Row{43, 26, 9, 27}}) {
        SCOPED_TRACE(r.floor);
        int count = 0;
        // This case sets no flags itself, so the counts hold for the flag state the fixture starts
        // with.
        const FloorPlacement* rows = FloorPlacementList(r.floor, List().flags, &count);
        int markers = 0, barriers = 0, blocks = 0;
        for (int i = 0; i < count; ++i) {
            // Each comparison adds 1 or 0; the three numbers differ, so a placement raises at most
            // one counter.
            markers += rows[i].number == 4320;
            barriers += rows[i].number == 4321;
            blocks += rows[i].number == 23;
        }
        EXPECT_EQ(markers, r.markers);
        EXPECT_EQ(barriers, r.barriers);
        EXPECT_EQ(blocks, r.blocks);
    }
}

}  // namespace

namespace {

// The pictures the scripts open, recorded at the stream table.
std::set<std::string>& OpenedPaths() {
    // Lives until the program ends and is not emptied between uses; a path opened several times is
    // kept once.
    static std::set<std::string> paths;
    return paths;
}
// Must be set before RecordingOpen is installed, because each recorded open is passed on through
// it.
const StreamTable* gInner = nullptr;
uint32_t RecordingOpen(const char16_t* path, int useCache, int blocking, int asyncRead) {
    std::string ascii;
    // A character outside ASCII becomes '?', so a picture with such a name would not match its
    // manifest row.
    for (const char16_t* p = path; *p != 0; ++p) ascii += *p < 128 ? static_cast<char>(*p) : '?';
    OpenedPaths().insert(ascii);
    // Passes on the original path and arguments, so loading goes on as it would without the
    // recorder.
    return gInner->open(path, useCache, blocking, asyncRead);
}

class BasementPicturesTest : public BasementTest {};

TEST_F(BasementPicturesTest, EveryPictureTheScriptsLoadHasAManifestRow) {
    std::set<std::string> rows;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/content/manifest")) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            // Keeps the first column only: "img1/a.png", a tab and "12" give "img1/a.png". Without
            // a tab, find returns npos and the whole line is kept.
            rows.insert(line.substr(0, line.find('\t')));
        }
    }
    gInner = GetStreamTable();
    // Copies the table so that only open changes and the other entries keep working.
    StreamTable recording = *gInner;
    recording.open = RecordingOpen;
    InstallStreamTable(&recording);
    // Each event starts from a fresh game on floor 40 with its own flag at 1, so no scene depends
    // on one run before it.
    for (std::size_t i = 0; i < basement::kEventNumberCount; ++i) {
        const int n = basement::kEventNumbers[i];
        Fresh(40);
        Flag(n) = 1;
        CEvent* e = CreateEvent(game->eventList, 0, 0, n, 0);
        ASSERT_NE(e, nullptr) << n;
        e->Run();  // the first call loads the picture set
        delete e;
    }
    // Puts the former table back while the local copy still exists, and before the paths are
    // judged.
    InstallStreamTable(gInner);
    int pictures = 0;
    bool plate = false;
    for (const std::string& path : OpenedPaths()) {
        // Tested before the .png filter, so a path under Chara/ counts whatever its extension.
        plate = plate || path.find("Chara/") != std::string::npos;
        if (path.find(".png") == std::string::npos) continue;
        ++pictures;
        std::string asset = path;
        for (const char* top : {"img1/", "img2/", "img3/", "img4/"}) {
            const std::size_t at = asset.find(top);
            // Cuts what stands before the image folder: "data/img2/x.png" becomes "img2/x.png". A
            // path with none of the four folders is looked up whole.
            if (at != std::string::npos) asset = asset.substr(at);
        }
        EXPECT_TRUE(rows.count(asset)) << asset;
    }
    // Without a lower bound the test would pass when nothing was recorded, as the loop would then
    // check nothing.
    EXPECT_GE(pictures, 6);
    EXPECT_TRUE(plate);  // the name plate of the voice in the great hole
}

}  // namespace
