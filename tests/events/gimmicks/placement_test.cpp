// The gimmicks that the floor lists carry: every stairs, lift and hole on
// its floor beside the arrival of the link back, every chest once, no two
// gimmicks on one cell, and the generated floor files walkable on all of
// those cells and on every warp destination.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/floor_placement.h"
#include "events/gimmicks/chest_contents.h"
#include "events/gimmicks/floor_links.h"
#include "events/gimmicks/gimmick_placement.h"
#include "events/gimmicks/stairs.h"
#include "events/gimmicks/warp_tiles.h"

namespace {

// Checks the floor placement tables against the link tables, the chest contents and the floor
// files, without running an event. AllRows gives what stands on a floor and Arrivals gives the
// cells where links from other floors put the party. The tests compare the two, then look the same
// cells up in the terrain grid read from the floor files. A link's extra divided by 100 is the
// floor it stands on, while its floor, x and y say where it leads.
const FloorLinkKind kKinds[] = {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT,
                                FloorLinkKind::HOLE};

// Floors 1 to 30 and 40 to 50, 41 in all; there is a gap from 31 to 39.
std::vector<int> Floors() {
    std::vector<int> floors;
    for (int f = 1; f <= 30; ++f) floors.push_back(f);
    for (int f = 40; f <= 50; ++f) floors.push_back(f);
    return floors;
}

// The rows of a floor with every guard flag finished (the full lists).
std::vector<FloorPlacement> AllRows(int floor) {
    static int32_t flags[10000];
    // Refilled on each call, with 2 as the finished value. The flags choose the list, but the rows
    // come back with their guards still to be applied: chest rows guarded by PLACE_IF_NOT_FINISHED
    // are in it even though their flags are finished.
    for (int32_t& f : flags) f = 2;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
    return std::vector<FloorPlacement>(rows, rows + count);
}

using Cell = std::pair<int, int>;

// Arrival cells of every link into a floor.
std::set<Cell> Arrivals(int floor) {
    // A set, so several links that arrive on one cell count as one.
    std::set<Cell> cells;
    for (FloorLinkKind kind : kKinds) {
        int count = 0;
        const FloorLink* rows = FloorLinks(kind, &count);
        for (int i = 0; i < count; ++i) {
            if (rows[i].floor == floor) cells.insert({rows[i].x, rows[i].y});
        }
    }
    return cells;
}

TEST(GimmickPlacement, EveryLinkStandsOnceBesideTheArrivalOfItsWayBack) {
    for (FloorLinkKind kind : kKinds) {
        int count = 0;
        const FloorLink* rows = FloorLinks(kind, &count);
        const int event = FloorLinkEvent(kind);
        for (int i = 0; i < count; ++i) {
            const FloorLink& link = rows[i];
            // The source floor comes from the extra: link 2601 is looked up in the list of floor
            // 26.
            const std::vector<FloorPlacement> list = AllRows(link.extra / 100);
            int found = 0;
            Cell at{};
            for (const FloorPlacement& row : list) {
                if (row.number == event && row.extra == link.extra) {
                    ++found;
                    at = {row.x, row.y};
                }
            }
            // Stops the test here unless there is exactly one match, because the cell in "at"
            // means nothing without a match and is ambiguous with two.
            ASSERT_EQ(found, 1) << event << "/" << link.extra;
            // Some link into the source floor arrives next to this one.
            bool beside = false;
            for (const Cell& arrival : Arrivals(link.extra / 100)) {
                // A distance of exactly 1 leaves out an arrival on the link itself (0) and a
                // diagonal one (2). Stairs up 100 on (70, 65) pass through the arrival on (71,
                // 65).
                beside |= std::abs(arrival.first - at.first) + std::abs(arrival.second - at.second) == 1;
            }
            EXPECT_TRUE(beside) << event << "/" << link.extra;
        }
    }
}

TEST(GimmickPlacement, PairedLinksLeadBackToEachOther) {
    // Stairs up 100 of floor 1 and stairs down 200 of floor 2, and the hole
    // and lift between floor 1 and the first basement level.
    int x = 0, y = 0;
    ASSERT_TRUE(FloorLinkCell(1, 100, &x, &y));
    EXPECT_EQ(Cell(x, y), Cell(70, 65));  // stairs down 200 arrive on (71, 65) facing right
    ASSERT_TRUE(FloorLinkCell(2, 200, &x, &y));
    EXPECT_EQ(Cell(x, y), Cell(85, 60));
    ASSERT_TRUE(FloorLinkCell(15, 110, &x, &y));
    EXPECT_EQ(Cell(x, y), Cell(70, 62));  // the hole of floor 1's list
    ASSERT_TRUE(FloorLinkCell(1, 2601, &x, &y));
    EXPECT_EQ(Cell(x, y), Cell(65, 61));  // the stairs up of floor 26's list
    EXPECT_FALSE(FloorLinkCell(1, 9999, &x, &y));
    // The event number has to match as well: extra 100 exists for event 1, but event 3 is not a
    // link.
    EXPECT_FALSE(FloorLinkCell(3, 100, &x, &y));
}

TEST(GimmickPlacement, ChestsStandOnceEachAndNeverOnAnArrival) {
    std::map<int, int> placed;
    for (int floor : Floors()) {
        const std::set<Cell> arrivals = Arrivals(floor);
        // Starts anew for each floor, since the same coordinates on two floors are no clash.
        std::set<Cell> cells;
        for (const FloorPlacement& row : AllRows(floor)) {
            const bool gimmick = row.number == 1 || row.number == 2 || row.number == 3 || row.number == 10 || row.number == 12 || row.number == 14 ||
                                 row.number == 15 || row.number == 16;
            if (gimmick) {
                EXPECT_EQ(arrivals.count({row.x, row.y}), 0u) << floor << " event " << row.number;
                // insert() reports false when an earlier gimmick of this floor already holds the
                // cell.
                EXPECT_TRUE(cells.insert({row.x, row.y}).second) << floor << " event " << row.number;
                EXPECT_GE(row.x, 5);
                EXPECT_LE(row.x, 117);
                EXPECT_GE(row.y, 5);
                EXPECT_LE(row.y, 117);
            }
            if (row.number != 3) continue;
            EXPECT_EQ(row.extra / 100, floor);
            EXPECT_EQ(row.guard, PLACE_IF_NOT_FINISHED);
            // A chest's extra is also its flag, so finishing chest 199 sets the very flag that
            // keeps its row from being placed again.
            EXPECT_EQ(row.guardFlag, row.extra);
            placed[row.extra] += 1;
        }
    }
    // Has to come before the loop below, because placed[flag] adds a zero entry for any flag it
    // does not find, such as 2190, and the size would then be too large.
    EXPECT_EQ(placed.size(), 723u);
    for (int i = 0; i < ChestContentCount(); ++i) {
        const int flag = ChestContentAt(i).flag;
        // 2190 has contents in the table but no row in any floor list.
        EXPECT_EQ(placed[flag], flag == 2190 ? 0 : 1) << flag;
    }
}

TEST(GimmickPlacement, GeneratedFloorsAreWalkableWhereTheGimmicksStand) {
    static int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE];
    for (int floor : Floors()) {
        for (const char* suffix : {"", "G"}) {
            // Floor 21 is the one floor that is also checked with its second file, the one with
            // the G suffix.
            if (suffix[0] != '\0' && floor != 21) continue;
            char path[512];
            std::snprintf(path, sizeof path, "%s/bin/data/TD%02d%s.txt", TEST_BINARY_DIR, floor, suffix);
            FILE* file = std::fopen(path, "rb");
            // Opened only to prove that the file is there, so a missing file is reported by its
            // path and the grid of the floor before is not tested in its place.
            ASSERT_NE(file, nullptr) << path;
            std::fclose(file);
            ReadFloorFile(path, grid, FLOOR_TABLE_TERRAIN);
            std::set<Cell> cells = Arrivals(floor);
            for (const FloorPlacement& row : AllRows(floor)) cells.insert({row.x, row.y});
            for (int k = 0; k < 100; ++k) {
                // Tries all hundred ids a floor can have, 2100 to 2199 for floor 21, and keeps
                // those that have a warp destination.
                int x = 0, y = 0;
                if (FindWarpDestination(floor * 100 + k, &x, &y)) cells.insert({x, y});
            }
            for (const Cell& c : cells) {
                EXPECT_NE(grid[c.first][c.second], TERRAIN_ROCK) << path << " (" << c.first << ", " << c.second << ")";
            }
        }
    }
}

}  // namespace

namespace {

TEST(GimmickPlacement, PitfallsLandOnWalkableCellsClearOfTheGimmicksBelow) {
    static int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE];
    std::map<int, int> drops;
    for (int floor : Floors()) {
        for (const FloorPlacement& row : AllRows(floor)) {
            if (row.number != 14) continue;
            drops[floor] += 1;
            // The landing cell is worked out from the pitfall's floor, cell and extra. The terrain
            // and the rows checked next are those of the floor landed on, not of the floor with
            // the pitfall.
            const FloorDestination to = DropDestination(floor, row.x, row.y, row.extra);
            char path[512];
            std::snprintf(path, sizeof path, "%s/bin/data/TD%02d.txt", TEST_BINARY_DIR, to.floor);
            ReadFloorFile(path, grid, FLOOR_TABLE_TERRAIN);
            EXPECT_NE(grid[to.x][to.y], TERRAIN_ROCK) << floor << " (" << row.x << ", " << row.y << ")";
            for (const FloorPlacement& below : AllRows(to.floor)) {
                // Events 7 and 11 may share a landing cell; a row of any other number there fails
                // the test.
                const bool startsOnEntry = below.number != 7 && below.number != 11;
                EXPECT_FALSE(startsOnEntry && below.x == to.x && below.y == to.y)
                    << floor << " lands on event " << below.number << " of floor " << to.floor;
            }
        }
    }
    // The number of pitfalls on each floor, 69 in all. A floor without one is absent and not 0,
    // since drops is touched only after a pitfall row is found.
    const std::map<int, int> expected = {{14, 32}, {15, 22}, {17, 1}, {24, 9}, {26, 1}, {48, 4}};
    EXPECT_EQ(drops, expected);
}

}  // namespace
