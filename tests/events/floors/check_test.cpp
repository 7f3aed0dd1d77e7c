// The floor validator over the generated floor files of every floor, and
// on small fixtures where it must find a fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/floorcheck/floor_check.h"

namespace {

TEST(FloorCheck, EveryFloorIsSound) {
    const std::vector<std::string> problems = CheckAllFloors(TEST_BINARY_DIR "/bin/data");
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(FloorCheck, AFloorOfRockIsReportedEverywhere) {
    // A directory without floor files reads as solid rock.
    const std::vector<std::string> problems = CheckFloor(2, TEST_BINARY_DIR "/no-such-dir");
    ASSERT_FALSE(problems.empty());
    bool rock = false, unreached = false;
    for (const std::string& p : problems) {
        rock |= p.find("on rock") != std::string::npos;
        unreached |= p.find("cannot be reached") != std::string::npos;
    }
    EXPECT_TRUE(rock);
    EXPECT_TRUE(unreached);
}

struct Box {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A floor file that is open ground everywhere but for a block of rock, in
// which the given boxes are open again (the ice boxes as sliding floor).
std::string FixtureFloor(int floor, Box rock, const std::vector<Box>& open, const std::vector<Box>& ice = {}) {
    const std::string dir = TEST_BINARY_DIR "/floorcheck-fixture-" + std::to_string(floor);
    std::filesystem::create_directories(dir);
    char name[32];
    std::snprintf(name, sizeof name, "/TD%02d.txt", floor);
    FILE* file = std::fopen((dir + name).c_str(), "wb");
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            bool walkable = !rock.Holds(x, y);
            for (const Box& b : open) walkable |= b.Holds(x, y);
            bool sliding = false;
            for (const Box& b : ice) sliding |= b.Holds(x, y);
            std::fputc(sliding ? '>' : walkable ? '#' : '.', file);
        }
        std::fputs("\r\n", file);
    }
    std::fclose(file);
    return dir;
}

bool Reports(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(FloorCheck, StoryOrderOfBoulders) {
    // Floor 25: boulder 2502 at (53, 45) waits for event 2514 at (33, 33);
    // a corridor from the event ends at that boulder.
    std::vector<std::string> problems =
        CheckFloor(25, FixtureFloor(25, {30, 30, 60, 50}, {{33, 33, 53, 33}, {53, 33, 53, 50}}));
    EXPECT_TRUE(Reports(problems, "event 2514 (extra 270) at (33, 33) stands behind boulder 2502, which waits for it"));
    // Floor 12: boulder 1203 at (29, 36) opens with events of floors 16-18,
    // so the story events at (25, 37) must not stand behind it.
    const Box ring{23, 33, 29, 40};
    const Box inside{24, 34, 28, 39};
    problems = CheckFloor(12, FixtureFloor(12, ring, {inside, {29, 36, 29, 36}}));
    EXPECT_TRUE(Reports(problems, "event 325 (extra 0) at (25, 37) stands behind boulder 1203, which opens only on floor 18"));
    // With the door walled up too, they are simply out of reach.
    problems = CheckFloor(12, FixtureFloor(12, ring, {inside}));
    EXPECT_TRUE(Reports(problems, "event 325 (extra 0) at (25, 37) cannot be reached"));
    EXPECT_FALSE(Reports(problems, "stands behind boulder"));
    // Floor 28: the party comes up from floor 27 at (60, 41) into a hall whose
    // one door is boulder 2801 at (60, 49), which waits for the orb 2820 at
    // (70, 42) in the hall beside it: shut in, though the orb is reached from
    // the floor's other arrivals. A gap between the two halls lets it out.
    const Box block{52, 38, 78, 60};
    const Box hall{56, 40, 64, 48};
    const Box orbHall{66, 42, 72, 50};
    const Box ways[] = {{60, 49, 60, 60}, {71, 51, 71, 60}};
    const std::string shutIn = "event 2820 (extra 0) at (70, 42) cannot be reached from the way onto the floor";
    problems = CheckFloor(28, FixtureFloor(28, block, {hall, orbHall, ways[0], ways[1]}));
    EXPECT_TRUE(Reports(problems, shutIn));
    problems = CheckFloor(28, FixtureFloor(28, block, {hall, orbHall, ways[0], ways[1], {65, 42, 65, 42}}));
    EXPECT_FALSE(Reports(problems, shutIn));
}

TEST(FloorCheck, ABoulderThatCountsFoesDoesNotShutThemIn) {
    // Floor 30: boulder 3010 at (92, 58) gives way when no east shadow
    // (3027) is left on the floor; two of them, (87, 59) and (85, 61), stand
    // in a room (85-91, 56-62) whose one door is that boulder. A second way
    // in through boulder 3009 at (88, 54), which gives way when at most
    // seven are left, lets the party win them with 3010 still standing.
    const Box block{84, 55, 92, 63};
    const Box room{85, 56, 91, 62};
    const Box door{92, 58, 92, 58};
    const Box northDoor{88, 54, 88, 55};
    const std::string behind[] = {"event 3027 (extra 33) at (87, 59) stands behind boulder 3010, which counts it",
                                  "event 3027 (extra 49) at (85, 61) stands behind boulder 3010, which counts it"};
    const std::string never = "event 13 (extra 3010) at (92, 58) never gives way";
    std::vector<std::string> problems = CheckFloor(30, FixtureFloor(30, block, {room, door}));
    for (const std::string& p : behind) EXPECT_TRUE(Reports(problems, p)) << p;
    EXPECT_TRUE(Reports(problems, never));
    problems = CheckFloor(30, FixtureFloor(30, block, {room, door, northDoor}));
    EXPECT_FALSE(Reports(problems, "which counts it"));
    EXPECT_FALSE(Reports(problems, "never gives way"));
}

TEST(FloorCheck, ACellOffTheSideOfSlidingFloorIsOutOfReach) {
    // Floor 42: vine 4218 at (80, 37) at the foot of a passage that leaves
    // a row of sliding floor at (80, 32). A party on the row slides from
    // end to end and never stops there; joined where the row is plain
    // floor, the vine is reached.
    const Box block{66, 28, 94, 46};
    const Box passage{80, 33, 80, 37};
    const Box row{66, 32, 94, 32};
    const std::string shut = "event 4218 (extra 0) at (80, 37) cannot be reached";
    std::vector<std::string> problems = CheckFloor(42, FixtureFloor(42, block, {passage, row}, {{67, 32, 93, 32}}));
    EXPECT_TRUE(Reports(problems, shut));
    problems = CheckFloor(42, FixtureFloor(42, block, {passage, row}, {{67, 32, 79, 32}, {81, 32, 93, 32}}));
    EXPECT_FALSE(Reports(problems, shut));
    // Stopped where the row ends against rock, the party steps off it.
    problems = CheckFloor(42, FixtureFloor(42, block, {passage, {66, 32, 80, 32}}, {{67, 32, 80, 32}}));
    EXPECT_FALSE(Reports(problems, shut));
}

TEST(FloorCheck, AMarkOfABlockBarrierThatNoBlockCanBePushedOnto) {
    // Floor 43: barrier 4305 at (60, 67) asks for a block on its one mark
    // at (60, 74); the floor's block at (60, 70) stands above it. Each case
    // walls the two in, opening the boxes it lists (the rest of the floor
    // stays open ground), and names what the validator must report, or ""
    // for nothing about the mark.
    const std::string mark = "event 4320 (extra 0) at (60, 74), a mark of the block barrier at (60, 67),";
    const Box rock{54, 66, 66, 80};
    struct Case {
        const char* what;
        std::vector<Box> open;
        std::string report;
    } cases[] = {
        {"a hall round both, with a door from the west", {{57, 69, 63, 78}, {54, 71, 56, 71}}, ""},
        {"the mark off the end of a passage that turns onto it, rock beyond",
         {{57, 69, 63, 71}, {54, 70, 56, 70}, {59, 72, 59, 73}, {60, 73, 60, 74}},
         mark + " has no side a block can be pushed onto it from"},
        // The block stands in a gallery one cell wide, above the passage
        // down to the mark's room; the cell behind it is a nook whose only
        // way in is the block's own cell, so the party never gets behind it
        // (nor behind any block brought there along the gallery).
        {"the way in behind the block only through its cell",
         {{54, 70, 66, 70}, {60, 69, 60, 69}, {60, 71, 60, 72}, {58, 73, 62, 77}},
         mark + " has no block of the floor that can be pushed onto it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> problems = CheckFloor(43, FixtureFloor(43, rock, c.open));
        if (c.report.empty())
            EXPECT_FALSE(Reports(problems, mark));
        else
            EXPECT_TRUE(Reports(problems, c.report));
    }
    // Barrier 4302 at (49, 41) asks for its three marks (49, 35), (50, 37)
    // and (50, 38); of its blocks (48, 36), (49, 36) and (48, 37) the last
    // is walled up. The way in turns a corner where no block can follow, so
    // none of the floor's others gets in: each mark has a block, but two
    // blocks cannot cover three marks.
    const std::vector<std::string> problems = CheckFloor(
        43, FixtureFloor(43, {44, 31, 56, 40}, {{46, 33, 53, 36}, {49, 37, 53, 39}, {54, 39, 55, 39}, {55, 40, 55, 40}}));
    EXPECT_TRUE(Reports(problems, "event 4321 (extra 4302) at (49, 41): only 2 blocks of the floor can be pushed onto its 3 marks"));
    EXPECT_FALSE(Reports(problems, "a mark of the block barrier at (49, 41)"));
}

TEST(FloorCheck, AFloorWithoutAListIsReported) {
    EXPECT_FALSE(CheckFloor(35, TEST_BINARY_DIR "/bin/data").empty());
}

}  // namespace
