// Floor files: reading the three maps, the explored-map writer and the
// choice of files per floor.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "app/save_paths.h"
#include "dungeon_env.h"

namespace {

using Grid = int[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE];

struct CellCase {
    int byte;
    int terrain;
    int decor;
};

TEST(FloorCellValue, TranslatesEachTableByItsOwnRules) {
    const CellCase cases[] = {
        {'.', TERRAIN_ROCK, 0}, {'#', TERRAIN_FLOOR, 0}, {'>', TERRAIN_SLIDE, 0},
        {'D', TERRAIN_DARK, 0}, {'2', 0, 2},              {'0', 0, 0},
        {' ', 0, 0},            {'d', 0, 0},              {EOF, 0, 0},
        {0xFF, 0, 0},
    };
    for (const CellCase& c : cases) {
        EXPECT_EQ(FloorCellValue(c.byte, FLOOR_TABLE_TERRAIN), c.terrain) << c.byte;
        EXPECT_EQ(FloorCellValue(c.byte, FLOOR_TABLE_DECOR), c.decor) << c.byte;
    }
}

class FloorFileTest : public ::testing::Test {
protected:
    TempDir dir;
    static Grid grid;
    void SetUp() override {
        for (auto& col : grid)
            for (int& v : col) v = 77;
    }
};
Grid FloorFileTest::grid;

TEST_F(FloorFileTest, ReadsCellsAtTheirPlace) {
    WriteBytes(dir.path() / "TD.txt", FloorText({"#>D.", "", "..#"}));
    ReadFloorFile((dir.path() / "TD.txt").c_str(), grid, FLOOR_TABLE_TERRAIN);
    EXPECT_EQ(grid[0][0], TERRAIN_FLOOR);
    EXPECT_EQ(grid[1][0], TERRAIN_SLIDE);
    EXPECT_EQ(grid[2][0], TERRAIN_DARK);
    EXPECT_EQ(grid[3][0], TERRAIN_ROCK);
    EXPECT_EQ(grid[2][2], TERRAIN_FLOOR);
    EXPECT_EQ(grid[127][127], TERRAIN_ROCK);
}

TEST_F(FloorFileTest, LastCellOfEveryLineIsRead) {
    std::string text;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) text += std::string(127, '.') + "#\r\n";
    WriteBytes(dir.path() / "TD.txt", text);
    ReadFloorFile((dir.path() / "TD.txt").c_str(), grid, FLOOR_TABLE_TERRAIN);
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        EXPECT_EQ(grid[127][y], TERRAIN_FLOOR) << y;
        EXPECT_EQ(grid[0][y], TERRAIN_ROCK) << y;
    }
}

TEST_F(FloorFileTest, MissingShortAndEmptyFilesGiveRock) {
    ReadFloorFile((dir.path() / "none.txt").c_str(), grid, FLOOR_TABLE_TERRAIN);
    for (auto& col : grid)
        for (int v : col) ASSERT_EQ(v, 0);

    // Two full lines and half a third.
    std::string text = FloorText({"#"}).substr(0, 130 * 2 + 64);
    WriteBytes(dir.path() / "short.txt", text);
    SetUp();
    ReadFloorFile((dir.path() / "short.txt").c_str(), grid, FLOOR_TABLE_TERRAIN);
    EXPECT_EQ(grid[0][0], TERRAIN_FLOOR);
    EXPECT_EQ(grid[63][2], TERRAIN_ROCK);
    EXPECT_EQ(grid[64][2], TERRAIN_ROCK);
    EXPECT_EQ(grid[5][100], TERRAIN_ROCK);

    WriteBytes(dir.path() / "empty.txt", "");
    SetUp();
    ReadFloorFile((dir.path() / "empty.txt").c_str(), grid, FLOOR_TABLE_DECOR);
    EXPECT_EQ(grid[10][10], 0);
}

TEST_F(FloorFileTest, GarbageBytesBecomeRock) {
    std::string text;
    for (int i = 0; i < 130 * 128; ++i) text += static_cast<char>((i * 37 + 11) & 0xFF);
    WriteBytes(dir.path() / "junk.txt", text);
    ReadFloorFile((dir.path() / "junk.txt").c_str(), grid, FLOOR_TABLE_TERRAIN);
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y)
        for (int x = 0; x < DUNGEON_GRID_SIZE; ++x) {
            const int v = grid[x][y];
            ASSERT_TRUE(v == 0 || v == 1 || v == 10 || v == 20) << x << "," << y;
        }
}

TEST_F(FloorFileTest, SingleLfLineEndsShiftEveryFollowingLine) {
    // Each line is 128 cells plus LF: the reader skips the LF and the first
    // cell of the next line, so line y is read y bytes further right.
    std::string text;
    for (int y = 0; y < 4; ++y) {
        std::string line(128, '.');
        line[10] = '#';
        text += line + "\n";
    }
    WriteBytes(dir.path() / "lf.txt", text);
    ReadFloorFile((dir.path() / "lf.txt").c_str(), grid, FLOOR_TABLE_TERRAIN);
    EXPECT_EQ(grid[10][0], TERRAIN_FLOOR);
    EXPECT_EQ(grid[9][1], TERRAIN_FLOOR);
    EXPECT_EQ(grid[8][2], TERRAIN_FLOOR);
    EXPECT_EQ(grid[10][1], TERRAIN_ROCK);
}

TEST_F(FloorFileTest, ExploredWriterWritesExactLayoutAndReadsBack) {
    for (auto& col : grid)
        for (int& v : col) v = 0;
    grid[0][0] = 1;
    grid[127][0] = 10;
    grid[5][127] = 20;
    grid[6][6] = 3;  // no letter of its own
    const auto path = dir.path() / "OD.txt";
    ASSERT_TRUE(WriteExploredFile(path.c_str(), grid));
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 16640u);
    EXPECT_EQ(bytes[0], '#');
    EXPECT_EQ(bytes[127], '>');
    EXPECT_EQ(bytes[128], '\r');
    EXPECT_EQ(bytes[129], '\n');
    EXPECT_EQ(bytes[130 * 127 + 5], 'D');
    EXPECT_EQ(bytes[130 * 6 + 6], '.');
    EXPECT_EQ(bytes.substr(16638), "\r\n");

    static Grid back;
    ReadFloorFile(path.c_str(), back, FLOOR_TABLE_TERRAIN);
    EXPECT_EQ(back[0][0], 1);
    EXPECT_EQ(back[127][0], 10);
    EXPECT_EQ(back[5][127], 20);
    EXPECT_EQ(back[6][6], 0);
}

TEST_F(FloorFileTest, WriterReportsAFolderThatCannotBeWritten) {
    EXPECT_FALSE(WriteExploredFile((dir.path() / "no" / "such" / "OD.txt").c_str(), grid));
}

class DungeonFilesTest : public ::testing::Test {
protected:
    TempDir data;
    TempDir saves;
    DungeonWorld world;
    void SetUp() override {
        CDungeon::floorDataRoot = data.Str();
        SetSaveRoot(saves.Str());
    }
    void TearDown() override {
        CDungeon::floorDataRoot.clear();
        SetSaveRoot("");
    }
};

TEST_F(DungeonFilesTest, LoadsTerrainDecorationAndExploredOfTheFloor) {
    WriteBytes(data.path() / "data/TD07.txt", FloorText({"", ".##"}));
    WriteBytes(data.path() / "data/MD07.txt", FloorText({"", "2#2"}));
    WriteBytes(WorkingMapPath(7), FloorText({"", "..#"}));
    world.dungeon->LoadFloorFiles(7);
    CDungeon& d = *world.dungeon;
    EXPECT_EQ(d.TerrainGrid[1][1], 1);
    EXPECT_EQ(d.TerrainGrid[0][1], 0);
    EXPECT_EQ(d.DecorGrid[0][1], 2);
    EXPECT_EQ(d.DecorGrid[1][1], 0);
    EXPECT_EQ(d.ExploredGrid[2][1], 1);
    EXPECT_EQ(d.ExploredGrid[1][1], 0);
}

TEST_F(DungeonFilesTest, Floor21ReadsTheGrownTerrainOnceItsEventIsFinished) {
    WriteBytes(data.path() / "data/TD21.txt", FloorText({"#"}));
    WriteBytes(data.path() / "data/TD21G.txt", FloorText({".#"}));
    WriteBytes(data.path() / "data/MD21.txt", FloorText({"2"}));
    const int flagValues[] = {0, 1, 2};
    for (int flag : flagValues) {
        world.events->flags[4720] = flag;
        world.dungeon->LoadFloorFiles(21);
        EXPECT_EQ(world.dungeon->TerrainGrid[0][0], flag == 2 ? 0 : 1) << flag;
        EXPECT_EQ(world.dungeon->TerrainGrid[1][0], flag == 2 ? 1 : 0) << flag;
        EXPECT_EQ(world.dungeon->DecorGrid[0][0], 2) << flag;
    }
}

TEST_F(DungeonFilesTest, SavingAnUnseenFloorWritesBlankLines) {
    world.dungeon->SaveExploredMap(3);
    std::string expected;
    for (int y = 0; y < 128; ++y) expected += std::string(128, '.') + "\r\n";
    EXPECT_EQ(ReadBytes(WorkingMapPath(3)), expected);
}

TEST_F(DungeonFilesTest, ExploredMapSurvivesSaveAndLoad) {
    CDungeon& d = *world.dungeon;
    d.ExploredGrid[10][20] = 1;
    d.ExploredGrid[127][127] = 1;
    d.SaveExploredMap(12);
    for (auto& col : d.ExploredGrid)
        for (int& v : col) v = 0;
    d.LoadFloorFiles(12);
    EXPECT_EQ(d.ExploredGrid[10][20], 1);
    EXPECT_EQ(d.ExploredGrid[127][127], 1);
    EXPECT_EQ(d.ExploredGrid[20][10], 0);
}

TEST_F(DungeonFilesTest, FloorsWithoutAWorkingMapAreNotSaved) {
    world.dungeon->SaveExploredMap(0);
    world.dungeon->SaveExploredMap(51);
    EXPECT_FALSE(std::filesystem::exists(saves.path() / "data/OD00.txt"));
    EXPECT_FALSE(std::filesystem::exists(saves.path() / "data/OD51.txt"));
}

}  // namespace

namespace {

// What is put in a floor file's place.
enum Kind { BYTES, NONE, FOLDER, PIPE, ZERO };

// A file put in a floor file's place, and what it is said to be.
struct FileCase {
    const char* what;
    Kind kind;
    std::string bytes;
    const char* said;  // "" for a whole file
};

// Puts a kind of file at a path (the bytes of a file of BYTES); false when
// it cannot be made.
bool PutInPlace(const std::filesystem::path& path, Kind kind, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    if (kind == BYTES) WriteBytes(path, bytes);
    if (kind == FOLDER) std::filesystem::create_directory(path);
    if (kind == ZERO) std::filesystem::create_symlink("/dev/zero", path);
    return kind != PIPE || ::mkfifo(path.c_str(), 0600) == 0;
}

// What a terrain file that is missing or damaged is said to be; a whole one
// says nothing. A pipe in the file's place is never waited on, a device never
// read without end.
TEST(TerrainFileFault, NamesWhatIsWrongWithTheFile) {
    TempDir dir;
    const std::string whole = FloorText({"", ".##"});
    std::mt19937 rng(5);
    std::string random(whole.size(), '\0');
    for (char& c : random) c = static_cast<char>(rng());
    std::string lineFeeds, lineFeedsAt40 = whole;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) lineFeeds += std::string(128, y == 3 ? '#' : '.') + "\n";
    lineFeedsAt40.erase(39 * 130 + 128, 1);  // line 40 ends in LF alone
    const FileCase cases[] = {
        {"whole", BYTES, whole, ""},
        {"data past the last line", BYTES, whole + "trailing", "it has data past its 128 lines"},
        {"a line past the last", BYTES, whole + std::string(128, '#') + "\r\n", "it has data past its 128 lines"},
        {"one byte past", BYTES, whole + "\n", "it has data past its 128 lines"},
        {"missing", NONE, "", "it is missing"},
        {"empty", BYTES, "", "it is cut short (0 of 16640 bytes)"},
        {"cut", BYTES, whole.substr(0, 9000), "it is cut short (9000 of 16640 bytes)"},
        {"one byte short", BYTES, whole.substr(0, whole.size() - 1), "it is cut short (16639 of 16640 bytes)"},
        {"random bytes", BYTES, random, "it is not a floor file (line 1 does not end after 128 cells)"},
        {"all 0xFF", BYTES, std::string(whole.size(), '\xFF'), "it is not a floor file (line 1"},
        {"all NUL", BYTES, std::string(whole.size(), '\0'), "it is not a floor file (line 1"},
        // Lines ended by LF alone: shorter than a whole file, named by their
        // line ends rather than as cut short.
        {"line feeds", BYTES, lineFeeds, "its lines end in LF alone, not CR LF (line 1)"},
        {"line feeds, padded", BYTES, lineFeeds + std::string(128, '.'), "its lines end in LF alone, not CR LF (line 1)"},
        {"one line fed", BYTES, lineFeedsAt40, "its lines end in LF alone, not CR LF (line 40)"},
        {"line feeds, cut", BYTES, lineFeeds.substr(0, 200), "its lines end in LF alone, not CR LF (line 1)"},
        {"all rock", BYTES, FloorText({}), "it holds no cell to walk on"},
        {"a folder", FOLDER, "", "it is a folder"},
        {"a pipe", PIPE, "", "it is a pipe"},
        {"a link to /dev/zero", ZERO, "", "it is a character device"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = dir.path() / "TD30.txt";
        std::filesystem::remove_all(path);
        ASSERT_TRUE(PutInPlace(path, c.kind, c.bytes)) << path;
        const std::string fault = TerrainFileFault(path.c_str());
        if (c.said[0] == '\0') {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_EQ(fault.rfind(c.said, 0), 0u) << c.what << ": " << fault;
        }
    }
}

// Entering a floor whose terrain file is damaged names the file, once; the
// floor's cells read as rock, as the file gives them.
TEST_F(DungeonFilesTest, EnteringAFloorWithADamagedTerrainFileNamesIt) {
    WriteBytes(data.path() / "data/TD30.txt", FloorText({"#"}).substr(0, 100));
    testing::internal::CaptureStderr();
    world.dungeon->LoadFloorFiles(30);
    world.dungeon->LoadFloorFiles(30);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line =
        "cannot read the floor file " + data.Str() + "data/TD30.txt: it is cut short (100 of 16640 bytes)\n";
    EXPECT_EQ(said, line);
    EXPECT_EQ(world.dungeon->TerrainGrid[0][0], TERRAIN_FLOOR);
    EXPECT_EQ(world.dungeon->TerrainGrid[5][5], TERRAIN_ROCK);

    // A whole file says nothing.
    WriteBytes(data.path() / "data/TD07.txt", FloorText({"", ".##"}));
    testing::internal::CaptureStderr();
    world.dungeon->LoadFloorFiles(7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// An explored map that cannot be written (a folder in its place) is said
// once, naming the file; the game goes on, and the floor is entered again
// with nothing explored. The other floors' maps are written as ever.
TEST_F(DungeonFilesTest, AnExploredMapThatCannotBeWrittenIsSaidOnce) {
    CDungeon& d = *world.dungeon;
    WriteBytes(data.path() / "data/TD12.txt", FloorText({"#"}));
    std::filesystem::create_directories(WorkingMapPath(12));
    d.ExploredGrid[3][4] = 1;
    testing::internal::CaptureStderr();
    d.SaveExploredMap(12);
    d.SaveExploredMap(12);
    d.SaveExploredMap(13);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "cannot write the explored map " + WorkingMapPath(12) + ": what was explored of floor 12 is lost\n");
    EXPECT_TRUE(std::filesystem::is_directory(WorkingMapPath(12)));
    EXPECT_EQ(ReadBytes(WorkingMapPath(13)).size(), 16640u);
    d.LoadFloorFiles(12);
    EXPECT_EQ(d.ExploredGrid[3][4], 0);
    EXPECT_EQ(d.TerrainGrid[0][0], TERRAIN_FLOOR);
}

// A decoration file that is missing or damaged is named once at start-up
// with the terrain files; the floor is played, shown without what the file
// lacks, and only the terrain files count as faults that stop the game. A
// terrain file with data past its 128 lines is named too, and played.
TEST_F(DungeonFilesTest, DamagedDecorationFilesAndLongTerrainFilesAreNamedAndPlayed) {
    const std::string whole = FloorText({"#"});
    for (int floor = 1; floor <= 99; ++floor) {
        if (floor > 30 && (floor < 40 || floor > 50) && floor != 99) continue;
        WriteBytes(FloorFilePath("TD", floor), whole);
        WriteBytes(FloorFilePath("MD", floor), FloorText({"2"}));
    }
    WriteBytes(data.path() / "data/TD21G.txt", whole);
    WriteBytes(FloorFilePath("OD", 99), FloorText({}));
    std::string lineFeeds;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) lineFeeds += std::string(128, '.') + "\n";
    const struct {
        int floor;
        Kind kind;
        std::string bytes;
        const char* said;
    } cases[] = {
        {3, NONE, "", "it is missing"},
        {4, BYTES, "", "it is cut short (0 of 16640 bytes)"},
        {5, BYTES, FloorText({"2"}).substr(0, 5000), "it is cut short (5000 of 16640 bytes)"},
        {6, BYTES, std::string(16640, '\xFF'), "it is not a floor file (line 1 does not end after 128 cells)"},
        {7, BYTES, lineFeeds, "its lines end in LF alone, not CR LF (line 1)"},
        {8, FOLDER, "", "it is a folder"},
        {9, PIPE, "", "it is a pipe"},
        {10, BYTES, FloorText({"2"}) + "\r\n", "it has data past its 128 lines"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = FloorFilePath("MD", c.floor);
        std::filesystem::remove(path);
        ASSERT_TRUE(PutInPlace(path, c.kind, c.bytes)) << path;
    }
    WriteBytes(data.path() / "data/TD44.txt", whole + "more");
    testing::internal::CaptureStderr();
    const int stopping = NameDamagedTerrainFiles();
    NameDamagedTerrainFiles();
    world.dungeon->LoadFloorFiles(44);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stopping, 0) << said;
    std::string expected;
    for (const auto& c : cases) {
        const bool played = c.kind == BYTES && c.bytes.size() > 16640;
        expected += (played ? "the floor file " : "cannot read the floor file ") + FloorFilePath("MD", c.floor) + ": " + c.said +
                    (played ? "" : "; the floor is shown without the decorations it lacks");
        if (played) expected += ", which is not read";
        expected += "\n";
    }
    expected += "the floor file " + data.Str() + "data/TD44.txt: it has data past its 128 lines, which is not read\n";
    EXPECT_EQ(said, expected);
    EXPECT_EQ(world.dungeon->TerrainGrid[0][0], TERRAIN_FLOOR);
    world.dungeon->LoadFloorFiles(5);
    EXPECT_EQ(world.dungeon->DecorGrid[0][0], 2);
}

// The corridor's explored map comes with the floor files: one that is not a
// whole file (a pipe, a folder, a device, lines ended by LF alone) is named
// once, at start-up with the other floor files and when the preparation
// floor reads it, and the floor is played with what the map lacks unseen.
TEST_F(DungeonFilesTest, TheCorridorsExploredMapIsNamedWhenItIsNotWhole) {
    std::string lineFeeds;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) lineFeeds += std::string(128, '#') + "\n";
    const FileCase cases[] = {
        {"whole", BYTES, FloorText({"", ".#"}), ""},
        {"a pipe", PIPE, "", "it is a pipe"},
        {"a folder", FOLDER, "", "it is a folder"},
        {"a link to /dev/zero", ZERO, "", "it is a character device"},
        {"line feeds", BYTES, lineFeeds, "its lines end in LF alone, not CR LF (line 1)"},
        {"missing", NONE, "", "it is missing"},
    };
    CDungeon& d = *world.dungeon;
    for (const auto& c : cases) {
        // A folder of floor files for each case: each file is named once.
        const std::filesystem::path root = data.path() / c.what;
        CDungeon::floorDataRoot = root.string() + "/";
        WriteBytes(root / "data/TD99.txt", FloorText({"#"}));
        const std::filesystem::path path = FloorFilePath("OD", 99);
        ASSERT_TRUE(PutInPlace(path, c.kind, c.bytes)) << path;
        testing::internal::CaptureStderr();
        NameDamagedTerrainFiles();
        const std::string atStart = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        d.Floor = 3;
        d.LoadCorridorBase(3);
        d.LoadCorridorBase(3);
        const std::string onTheFloor = testing::internal::GetCapturedStderr();
        const std::string line = std::string("cannot read the floor file ") + path.string() + ": " + c.said +
                                 "; the floor is shown unexplored where the map lacks its cells\n";
        if (c.said[0] != '\0') {
            EXPECT_NE(atStart.find(line), std::string::npos) << c.what << "\n" << atStart;
        } else {
            EXPECT_EQ(atStart.find("OD99"), std::string::npos) << atStart;
        }
        EXPECT_EQ(onTheFloor, "") << c.what;
        EXPECT_EQ(d.TerrainGrid[0][0], TERRAIN_FLOOR) << c.what;
        EXPECT_EQ(d.ExploredGrid[1][1], c.kind == BYTES ? 1 : 0) << c.what;
    }
    // Named when the floor reads it, had start-up not seen it so.
    CDungeon::floorDataRoot = (data.path() / "late").string() + "/";
    WriteBytes(data.path() / "late/data/TD99.txt", FloorText({"#"}));
    std::filesystem::create_directories(FloorFilePath("OD", 99));
    testing::internal::CaptureStderr();
    d.LoadCorridorBase(3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot read the floor file " + FloorFilePath("OD", 99) +
                                                          ": it is a folder; the floor is shown unexplored where the "
                                                          "map lacks its cells\n");
}

}  // namespace
