// Every floor's list against the floor contents table: the number of rows,
// the count of each gimmick family, and the rows that pass their guards
// when every flag is 0 and when every flag is 2.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "events/floor_placement.h"

namespace {

enum Family { UP, DOWN, CHEST, LOCKED, RELAY, PASSAGE, WARP, BOULDER, HOLE, LIFT, DROP, WIND, ARROW, BLOCK, SEAL, FAMILIES };

struct Contents {
    int floor;
    int rows;
    std::array<int, FAMILIES> families;  // in the order of Family
};

// floor, rows, then up, down, chest, locked chest, relay point, passage,
// warp, boulder, hole, lift, drop, wind vent, arrow, block, seal.
const Contents kContents[] = {
    {1, 70, {3, 0, 15, 3, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
    {2, 49, {2, 3, 14, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {3, 76, {3, 2, 15, 2, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, 69, {3, 3, 17, 1, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {5, 60, {4, 3, 13, 1, 2, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0}},
    {6, 53, {1, 4, 13, 1, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
    {7, 74, {2, 1, 22, 1, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {8, 128, {4, 2, 34, 1, 3, 1, 26, 1, 0, 0, 0, 0, 0, 0, 0}},
    {9, 147, {2, 4, 33, 1, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0}},
    {10, 109, {3, 2, 32, 1, 4, 1, 10, 4, 0, 0, 0, 0, 0, 0, 0}},
    {11, 145, {2, 3, 35, 1, 3, 0, 6, 5, 0, 0, 0, 0, 0, 0, 0}},
    {12, 116, {2, 2, 18, 1, 4, 1, 4, 7, 0, 0, 0, 0, 0, 0, 0}},
    {13, 174, {7, 2, 36, 1, 2, 0, 25, 5, 0, 0, 0, 0, 0, 0, 0}},
    {14, 170, {7, 7, 39, 1, 4, 1, 7, 3, 0, 0, 32, 0, 0, 0, 0}},
    {15, 88, {3, 7, 19, 0, 5, 0, 1, 4, 0, 0, 22, 0, 0, 0, 0}},
    {16, 160, {1, 3, 30, 1, 4, 1, 75, 1, 0, 0, 0, 0, 0, 0, 0}},
    {17, 80, {1, 1, 16, 0, 1, 0, 39, 3, 0, 0, 1, 0, 0, 0, 0}},
    {18, 81, {1, 1, 14, 1, 2, 0, 41, 1, 0, 0, 0, 0, 0, 0, 0}},
    {19, 117, {3, 1, 21, 0, 2, 0, 6, 2, 0, 0, 0, 0, 0, 0, 0}},
    {20, 73, {1, 3, 20, 1, 3, 2, 0, 7, 0, 0, 0, 0, 0, 0, 0}},
    {21, 104, {1, 1, 16, 2, 1, 1, 2, 6, 0, 0, 0, 44, 0, 0, 0}},
    {22, 127, {1, 1, 9, 1, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {23, 86, {7, 1, 12, 1, 1, 2, 6, 5, 0, 0, 0, 28, 0, 0, 0}},
    {24, 73, {1, 7, 15, 1, 0, 0, 4, 4, 0, 0, 9, 10, 0, 0, 0}},
    {25, 89, {10, 1, 9, 0, 1, 5, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
    {26, 83, {1, 10, 8, 1, 1, 0, 12, 5, 0, 0, 1, 0, 0, 0, 0}},
    {27, 45, {1, 1, 6, 5, 1, 0, 2, 12, 0, 0, 0, 0, 0, 0, 0}},
    {28, 84, {1, 1, 11, 5, 2, 1, 34, 3, 0, 0, 0, 0, 0, 0, 0}},
    {29, 88, {1, 1, 23, 5, 2, 0, 14, 8, 0, 0, 0, 0, 0, 0, 0}},
    {30, 377, {0, 1, 19, 7, 2, 6, 22, 15, 0, 0, 0, 0, 0, 0, 1}},
    {40, 241, {0, 0, 4, 10, 2, 3, 31, 0, 0, 1, 0, 0, 0, 64, 1}},
    {41, 72, {0, 0, 4, 7, 2, 2, 32, 2, 1, 1, 0, 0, 0, 0, 0}},
    {42, 66, {0, 0, 8, 6, 2, 5, 4, 0, 1, 4, 0, 0, 0, 0, 0}},
    {43, 113, {0, 0, 7, 4, 2, 2, 2, 2, 4, 5, 0, 0, 0, 27, 0}},
    {44, 52, {0, 0, 11, 1, 1, 2, 4, 6, 5, 3, 0, 0, 0, 0, 0}},
    {45, 235, {0, 0, 16, 0, 2, 2, 2, 0, 3, 2, 0, 0, 181, 0, 0}},
    {46, 48, {0, 0, 14, 1, 1, 2, 2, 0, 2, 1, 0, 0, 0, 0, 0}},
    {47, 180, {0, 0, 21, 2, 1, 4, 94, 3, 1, 11, 0, 0, 0, 0, 0}},
    {48, 123, {0, 0, 21, 2, 1, 3, 36, 4, 11, 1, 4, 0, 0, 0, 0}},
    {49, 88, {0, 0, 15, 2, 3, 1, 0, 4, 1, 4, 0, 0, 0, 0, 0}},
    {50, 73, {0, 0, 18, 1, 1, 3, 4, 2, 4, 1, 0, 0, 0, 0, 0}},
};

// The single-row family of an event number; -1 for the rows of the
// two- and three-row families and for story events.
int SingleFamily(int number) {
    switch (number) {
        case 1: return UP;
        case 2: return DOWN;
        case 12: return WARP;
        case 13: return BOULDER;
        case 14: return DROP;
        case 15: return HOLE;
        case 16: return LIFT;
        case 17: case 18: case 19: case 20: return ARROW;
        case 21: return WIND;
        case 23: return BLOCK;
        case 72: return SEAL;
    }
    return -1;
}

std::vector<FloorPlacement> Passing(int floor, int value) {
    static int32_t flags[10000];
    for (int32_t& f : flags) f = value;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
    std::vector<FloorPlacement> passing;
    for (int i = 0; i < count; ++i) {
        if (PlacementGuardPasses(rows[i], flags)) passing.push_back(rows[i]);
    }
    return passing;
}

TEST(FloorContents, EveryFloorHoldsTheRowsAndFamiliesOfTheTable) {
    static int32_t finished[10000];
    for (int32_t& f : finished) f = 2;
    for (const Contents& c : kContents) {
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(c.floor, finished, &count);
        ASSERT_EQ(count, c.rows) << "floor " << c.floor;
        std::array<int, FAMILIES> found{};
        for (int i = 0; i < count; ++i) {
            const int number = rows[i].number;
            if (SingleFamily(number) >= 0) found[SingleFamily(number)] += 1;
            // A family counts once, by its first row.
            if (number == 3) found[CHEST] += 1;
            if (number == 4) found[LOCKED] += 1;
            if (number == 10) found[RELAY] += 1;
            if (number == 5) found[PASSAGE] += 1;
        }
        EXPECT_EQ(found, c.families) << "floor " << c.floor;
    }
}

TEST(FloorContents, GuardsPassOneFormOfEachFamilyAtAllZeroAndAllTwo) {
    for (const Contents& c : kContents) {
        const auto& f = c.families;
        const int families = f[CHEST] + f[LOCKED] + f[RELAY];
        // Rows outside the families: every row but the two of each chest and
        // relay family and the three of each passage.
        const int singles = c.rows - 2 * families - 3 * f[PASSAGE];
        // The rows that only a finished story flag places.
        int finishedOnly = 0;
        if (c.floor == 1) finishedOnly = 3;
        if (c.floor == 26) finishedOnly = 1;
        const int allZero = static_cast<int>(Passing(c.floor, 0).size());
        const int allTwo = static_cast<int>(Passing(c.floor, 2).size());
        if (c.floor == 21) {
            EXPECT_EQ(allZero, 9);  // the short list
        } else {
            EXPECT_EQ(allZero, singles - finishedOnly + families + f[PASSAGE]) << "floor " << c.floor;
        }
        EXPECT_EQ(allTwo, singles + families + 2 * f[PASSAGE]) << "floor " << c.floor;
    }
}

TEST(FloorContents, RowsStandWithinTheGridMargin) {
    for (const Contents& c : kContents) {
        for (const FloorPlacement& row : Passing(c.floor, 2)) {
            EXPECT_TRUE(row.x >= 5 && row.x <= 117 && row.y >= 5 && row.y <= 117)
                << "floor " << c.floor << " event " << row.number << " (" << row.x << ", " << row.y << ")";
        }
    }
}

}  // namespace
