// The endless corridor's maze floors, preparation floor, enemy level and
// treasure lotteries.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "dungeon_env.h"
#include "platform/platform.h"

namespace {

// Every test gets a fresh world, and d is bound to that world's dungeon. The reference relies on
// world being declared first, since members are built in declaration order.
class CorridorTest : public ::testing::Test {
protected:
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    std::vector<CEvent*> Placed() const {
        std::vector<CEvent*> out;
        for (CEvent* e : world.events->placedEvents)
            if (e != nullptr) out.push_back(e);
        return out;
    }
    // Counts every cell of value 1 or more, so slide and dark cells would count like plain floor.
    // Reachable uses the same threshold, which is what makes the two totals comparable.
    int FloorCells() const {
        int n = 0;
        for (auto& col : d.TerrainGrid)
            for (int v : col) n += v >= 1;
        return n;
    }
    // Floor cells reachable from the party's cell.
    int Reachable() const {
        // The visited grid is static and keeps its marks between calls, so it has to be cleared
        // before each fill.
        static bool seen[128][128];
        for (auto& col : seen)
            for (bool& b : col) b = false;
        std::vector<std::pair<int, int>> stack{{d.PosX, d.PosY}};
        int n = 0;
        while (!stack.empty()) {
            // The pair is copied out before pop_back, as the element is gone afterwards. A cell
            // can be pushed by several neighbours; the test below drops repeats, and it checks the
            // bounds first so that neither grid is read outside 0 to 127.
            auto [x, y] = stack.back();
            stack.pop_back();
            if (x < 0 || y < 0 || x > 127 || y > 127 || seen[x][y] || d.TerrainGrid[x][y] < 1) continue;
            seen[x][y] = true;
            ++n;
            stack.push_back({x + 1, y});
            stack.push_back({x - 1, y});
            stack.push_back({x, y + 1});
            stack.push_back({x, y - 1});
        }
        return n;
    }
};

TEST_F(CorridorTest, MazeIsOneConnectedAreaInsideTheBox) {
    const int depths[] = {1, 2, 20, 100, 1000, 1001};
    for (int depth : depths) {
        SeedRandom(1234 + depth);
        d.Floor = depth;
        // For these depths the run counts become 1, 2, 6, 2, 6 and 0, so a first run is included
        // as well.
        d.runCount = depth % 7;
        d.GenerateCorridorFloor(depth);
        // The even cells from 52 to 76 form a lattice of 13 by 13 nodes, and each of the 169 must
        // be open whatever passages the maze has between them.
        for (int x = 52; x <= 76; x += 2)
            for (int y = 52; y <= 76; y += 2) ASSERT_GE(d.TerrainGrid[x][y], 1) << x << "," << y;
        // Columns 51 and 77 and rows 51 and 100 must be rock over their whole length. The fill
        // moves only in four directions, so these lines close the box on every side.
        for (int i = 0; i < 128; ++i) {
            ASSERT_EQ(d.TerrainGrid[51][i], 0);
            ASSERT_EQ(d.TerrainGrid[77][i], 0);
            ASSERT_EQ(d.TerrainGrid[i][51], 0);
            ASSERT_EQ(d.TerrainGrid[i][100], 0);
        }
        // Reachable cells are a subset of the floor cells, so equal counts prove that no part of
        // the maze is cut off.
        EXPECT_EQ(Reachable(), FloorCells()) << depth;
        std::set<std::pair<int, int>> cells;
        for (CEvent* e : Placed()) {
            // Number 65 has to be left out because it may stand on the party's own cell, as the
            // depth-one test expects, and would break the check after the loop.
            if (e->number == 65 || e->number == 71) continue;
            EXPECT_EQ(e->cellX % 2, 0);
            EXPECT_EQ(e->cellY % 2, 0);
            // The insert reports false for a pair already in the set, so two events sharing a cell
            // fail here. The even coordinates above keep events on lattice nodes.
            EXPECT_TRUE(cells.insert({e->cellX, e->cellY}).second) << e->number;
        }
        EXPECT_EQ(cells.count({d.PosX, d.PosY}), 0u);
        EXPECT_GE(d.TerrainGrid[d.PosX][d.PosY], 1);
    }
}

TEST_F(CorridorTest, DepthOnePlacesNoRemnantsAndTheStoryEvent) {
    SeedRandom(3);
    d.Floor = 1;
    d.GenerateCorridorFloor(1);
    bool hole = false, story = false;
    for (CEvent* e : Placed()) {
        EXPECT_NE(e->number, 29);
        EXPECT_NE(e->number, 99);
        EXPECT_NE(e->number, 93);
        EXPECT_NE(e->number, 94);
        // These two flags are assigned, not accumulated: if a number occurred twice, the last
        // event would decide.
        if (e->number == 15) hole = e->extra == 10000;
        if (e->number == 65) story = e->cellX == d.PosX && e->cellY == d.PosY;
        // The range takes in 93 and 94, which are already refused above, so at depth 1 this check
        // bears on 95 to 97.
        if (e->number >= 93 && e->number <= 97) {
            EXPECT_EQ(e->extra, 0);  // never lucky below depth 3
        }
    }
    EXPECT_TRUE(hole);
    EXPECT_TRUE(story);
}

TEST_F(CorridorTest, ImagesDealCharmsAndTheFirstMazeHasNoModifier) {
    for (int seed = 0; seed < 40; ++seed) {
        SeedRandom(seed);
        d.runCount = 0;
        d.LoadCorridorImages(5);
        ASSERT_EQ(d.FState, 0);
        ASSERT_GE(d.floorCharms, 150);
        ASSERT_LE(d.floorCharms, 250);
    }
    // These values are read once after the loop, so they describe the last of the forty loads.
    EXPECT_EQ(d.floorStepLimit, 400);
    EXPECT_EQ(d.encounterRate, 20);
    EXPECT_EQ(d.tint[0], 75);
    EXPECT_EQ(d.tint[2], 150);
    for (int seed = 0; seed < 60; ++seed) {
        SeedRandom(seed);
        d.runCount = 20;
        d.LoadCorridorImages(5);
        // FState packs a kind and its parameter as kind * 1000 + parameter: 2150 is kind 2 with
        // 150. A parameter of at most 999 cannot spill into the kind.
        const int kind = d.FState / 1000, p = d.FState % 1000;
        if (kind == 1) {
            EXPECT_TRUE(p >= 15 && p <= 50);
        }
        if (kind == 2) {
            EXPECT_TRUE(p >= 30 && p <= 250);
        }
        if (kind == 3) {
            EXPECT_TRUE(p >= 150 && p <= 999);
        }
        EXPECT_LE(kind, 3);
    }
}

TEST_F(CorridorTest, EnemyLevel) {
    EXPECT_EQ(d.CorridorEnemyLevel(1, 0), 203);
    EXPECT_EQ(d.CorridorEnemyLevel(100, 10), 525);
    EXPECT_EQ(d.CorridorEnemyLevel(0, 0), 200);
    // Kind 1 with parameter 30 raises the level by 30 percent: 525 * 1.3 is 682.5, and the
    // expected level drops the fraction. Kind 2 below leaves it at 525.
    d.FState = 1030;
    EXPECT_EQ(d.CorridorEnemyLevel(100, 10), 682);
    d.FState = 2030;
    EXPECT_EQ(d.CorridorEnemyLevel(100, 10), 525);
}

TEST_F(CorridorTest, PreparationFloorEventsByDepth) {
    struct Case {
        int depth;
        int battleEnemy;  // 0: no battle
        int stoneExtra;   // 0: no stone
    };
    const Case cases[] = {{10, 2101, 0}, {640, 4180, 0}, {650, 2101, 0}, {35, 0, 0},
                          {60, 4120, 2601}, {100, 4130, 4703}, {160, 2113, 0}, {630, 2156, 0}};
    // One dungeon serves all the cases, so every input is set again each round. Charms are paid
    // into remnants (10 + 7 = 17) and then zeroed, and the run count goes from 2 to 3. FState
    // starts non-zero so that its reset shows.
    for (const Case& c : cases) {
        d.Floor = c.depth;
        d.floorCharms = 7;
        d.remnants = 10;
        d.runCount = 2;
        d.FState = 2100;
        d.LoadCorridorBase(c.depth);
        EXPECT_EQ(d.remnants, 17);
        EXPECT_EQ(d.floorCharms, 0);
        EXPECT_EQ(d.runCount, 3);
        EXPECT_EQ(d.FState, 0);
        EXPECT_EQ(d.PosX, 60);
        EXPECT_EQ(d.PosY, 67);
        EXPECT_EQ(d.facing, 0);
        int battle = 0, stone = 0, orbs = 0;
        for (CEvent* e : Placed()) {
            if (e->number == 26) battle = e->extra;
            if (e->number == 13) stone = e->extra;
            if (e->number == 25) {
                ++orbs;
                EXPECT_GE(e->extra, 10000);
                EXPECT_LT(e->extra, 80000);
            }
        }
        EXPECT_EQ(battle, c.battleEnemy) << c.depth;
        EXPECT_EQ(stone, c.stoneExtra) << c.depth;
        // Exactly four in every round also means that each load removes the events of the one
        // before; otherwise the second case would count eight.
        EXPECT_EQ(orbs, 4);
    }
}

TEST_F(CorridorTest, ChestRankFollowsTheBlockBorders) {
    struct Case {
        int depth;
        int borders[4];  // ends of the blocks of ranks 5, 4, 3 and 2
    };
    // Depths 900 and 5000 share their borders, so the blocks have stopped growing by depth 900.
    const Case cases[] = {{1, {50, 301, 1104, 3114}},
                          {100, {100, 475, 1575, 4575}},
                          {900, {500, 1500, 3500, 6500}},
                          {5000, {500, 1500, 3500, 6500}}};
    for (const Case& c : cases) {
        for (uint32_t seed = 0; seed < 200; ++seed) {
            SeedRandom(seed);
            // Takes the draw that RandomChestRank will see after the same seed. This holds only
            // while its first draw is RandomInt(9999).
            const int r = RandomInt(9999);
            int expected = 1;
            // Goes from the widest border to the narrowest so that the smallest one above r wins.
            // At depth 1, r = 200 is below 3114, 1104 and 301 but not 50, giving rank 4; r = 3114
            // is below none and stays rank 1.
            for (int b = 3; b >= 0; --b)
                if (r < c.borders[b]) expected = 5 - b;
            SeedRandom(seed);
            ASSERT_EQ(d.RandomChestRank(c.depth), expected) << c.depth << " " << r;
        }
    }
}

TEST_F(CorridorTest, ChestContentsByType) {
    const std::set<int> neverType5 = {862, 809, 810, 811, 812, 813, 814, 815, 867, 868, 869, 870,
                                      871, 872, 873, 874, 803, 804, 805, 597, 598, 599, 17,  37,
                                      34,  35,  38,  375, 376, 377, 378, 379, 380, 381, 382, 389,
                                      388, 390, 391, 393};
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SeedRandom(seed);
        const int code = d.RandomChestItem(1, 5);
        // A chest code is id * 100 + count, so 86220 stands for 20 of item 862.
        const int id = code / 100, count = code % 100;
        ASSERT_GT(id, 0);
        ASSERT_GE(count, 1);
        if (id == 862) {
            EXPECT_EQ(count, 20);
        } else {
            EXPECT_EQ(neverType5.count(id), 0u) << id;
        }
        // Seeding again makes the second roll independent of how many numbers the first one used.
        SeedRandom(seed);
        const int plain = d.RandomChestItem(5000, 0);
        EXPECT_NE(plain / 100, 600);
        EXPECT_NE(plain / 100, 319);
        EXPECT_NE(plain % 100, 5);
    }
    // Types just past either end give 0, which cannot be mistaken for an item because real codes
    // have an id above 0.
    EXPECT_EQ(d.RandomChestItem(1, 6), 0);
    EXPECT_EQ(d.RandomChestItem(1, -1), 0);
}

TEST_F(CorridorTest, LightOrbCodes) {
    for (uint32_t seed = 0; seed < 500; ++seed) {
        SeedRandom(seed);
        const int code = d.RandomCorridorTreasure();
        // The ten-thousands digit is the kind and the rest belongs to it. Kind 5 carries 20 to 50,
        // kind 6 carries 5 to 25, and kind 1 splits further: 12315 reads as t = 2, s = 3, v = 15.
        const int k = code / 10000;
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 7);
        if (k == 5) {
            EXPECT_TRUE(code >= 50020 && code <= 50050) << code;
        }
        if (k == 6) {
            EXPECT_TRUE(code >= 60005 && code <= 60025) << code;
        }
        if (k == 1) {
            const int t = code / 1000 % 10, s = code / 100 % 10, v = code % 100;
            EXPECT_TRUE(t >= 1 && t <= 5);
            EXPECT_TRUE(s >= 1 && s <= 3);
            EXPECT_TRUE(v >= 5 && v <= 30);
        }
    }
}

}  // namespace
