// The corridor's weighted draws: chest ranks, chest contents and the
// blessings of the light orbs.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"

namespace {

// Number of tickets in a draw list. At 10000, one ticket of a full list is 0.01 percent.
constexpr int kListSize = 10000;

int MinInt(int a, int b) { return a <= b ? a : b; }

// One row of the chest contents: id = base + step * RandomInt(range) when
// range is 0 or more, else the fixed base.
struct ChestRow {
    // With base 321, range 5 and step 4 the ids are 321, 325 and so on up to 341, since RandomInt
    // includes its bound.
    int base;
    int range;
    int step;
    int count;
    // Tickets per chest type, indexed by type 0 to 5. These are relative weights, not percentages:
    // a column need not add up to 100.
    int weight[6];
};

// These two are positions in the table below, so a row inserted or removed above them shifts which
// items get the special counts.
constexpr int kRow7 = 6;  // index of the row whose count varies by type
constexpr int kRow9 = 8;

// Rows may repeat an id with different counts; 862 appears five times, from 1 piece up to 20, with
// the larger stacks weighted toward the higher types.
const ChestRow kChestRows[] = {
    {862, -1, 0, 1, {50, 40, 30, 0, 0, 0}},
    {862, -1, 0, 2, {5, 10, 20, 30, 0, 0}},
    {862, -1, 0, 5, {0, 5, 10, 20, 60, 0}},
    {862, -1, 0, 10, {0, 0, 0, 10, 30, 0}},
    {862, -1, 0, 20, {0, 0, 0, 0, 10, 10}},
    {809, 7, 1, 1, {50, 25, 10, 0, 0, 0}},
    {867, 7, 1, 1, {10, 20, 40, 30, 10, 0}},
    {803, 2, 1, 1, {20, 20, 10, 0, 0, 0}},
    {875, 2, 1, 1, {5, 10, 10, 15, 20, 10}},
    {827, 11, 1, 1, {20, 15, 10, 0, 0, 0}},
    {879, 7, 1, 1, {5, 5, 10, 20, 10, 0}},
    {887, 7, 1, 1, {1, 2, 5, 10, 10, 10}},
    {581, 1, 1, 1, {1, 2, 5, 10, 15, 10}},
    {581, 1, 1, 2, {0, 0, 0, 0, 5, 10}},
    {596, -1, 0, 1, {0, 0, 0, 5, 20, 10}},
    {597, -1, 0, 1, {8, 8, 0, 0, 0, 0}},
    {598, -1, 0, 1, {4, 4, 4, 0, 0, 0}},
    {599, -1, 0, 1, {1, 2, 2, 0, 0, 0}},
    {600, -1, 0, 1, {0, 1, 1, 2, 5, 10}},
    {18, 6, 1, 1, {25, 15, 8, 0, 0, 0}},
    {25, 2, 1, 1, {25, 15, 8, 0, 0, 0}},
    {37, -1, 0, 1, {10, 4, 3, 0, 0, 0}},
    {34, -1, 0, 1, {10, 4, 3, 0, 0, 0}},
    {35, -1, 0, 1, {10, 4, 3, 0, 0, 0}},
    {38, -1, 0, 1, {10, 4, 3, 0, 0, 0}},
    {40, -1, 0, 1, {3, 5, 5, 5, 5, 10}},
    {17, -1, 0, 1, {3, 5, 5, 5, 5, 0}},
    {58, -1, 0, 1, {0, 0, 1, 1, 2, 10}},
    {321, 5, 4, 1, {100, 0, 0, 0, 0, 0}},
    {322, 5, 4, 1, {50, 40, 15, 0, 0, 0}},
    {323, 5, 4, 1, {20, 20, 30, 0, 0, 0}},
    {324, 5, 4, 1, {10, 10, 20, 20, 0, 0}},
    {375, -1, 0, 1, {12, 8, 4, 2, 0, 0}},
    {376, -1, 0, 1, {12, 8, 4, 2, 0, 0}},
    {377, -1, 0, 1, {12, 8, 4, 2, 0, 0}},
    {378, -1, 0, 1, {12, 8, 4, 2, 0, 0}},
    {379, -1, 0, 1, {12, 8, 4, 2, 0, 0}},
    {380, -1, 0, 1, {12, 8, 4, 2, 0, 0}},
    {381, -1, 0, 1, {8, 16, 8, 4, 0, 0}},
    {382, -1, 0, 1, {8, 16, 8, 4, 0, 0}},
    {389, -1, 0, 1, {8, 16, 8, 4, 0, 0}},
    {388, -1, 0, 1, {3, 4, 8, 12, 8, 0}},
    {390, -1, 0, 1, {3, 4, 8, 12, 8, 0}},
    {391, -1, 0, 1, {3, 4, 8, 12, 8, 0}},
    {393, -1, 0, 1, {3, 4, 8, 12, 8, 0}},
    {355, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {402, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {404, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {409, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {410, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {419, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {424, -1, 0, 1, {1, 1, 2, 6, 10, 5}},
    {425, -1, 0, 1, {0, 0, 1, 1, 4, 10}},
    {427, -1, 0, 1, {0, 0, 1, 1, 4, 10}},
    {428, -1, 0, 1, {0, 0, 1, 1, 4, 10}},
    {431, -1, 0, 1, {0, 0, 1, 1, 4, 10}},
    {432, -1, 0, 1, {0, 0, 1, 1, 4, 10}},
    {319, -1, 0, 1, {0, 0, 0, 2, 4, 30}},
};
// Stops the build when a row is lost or added, a reminder to check the two row indexes above.
static_assert(sizeof kChestRows / sizeof kChestRows[0] == 58);

}  // namespace

// Fills a list with ranks in proportion to their chance and picks one entry. Deeper floors enlarge
// the blocks of ranks 5 to 2, and rank 1 keeps what is left.
int CDungeon::RandomChestRank(int depth) {
    static int list[kListSize];
    // The list is static, so it must be reset on each call; otherwise ranks from an earlier,
    // deeper draw would remain behind the new blocks.
    for (int& v : list) v = 1;
    auto min = [&](int a, int b) { return system != nullptr ? system->Min(a, b) : MinInt(a, b); };
    const int d = depth;
    // At depth 100 the blocks are 100, 375, 1100 and 3000 tickets, leaving 5425 for rank 1. The
    // caps add up to 6500, so rank 1 never falls below 35 percent.
    const int blocks[4][2] = {{min(d / 2 + 50, 500), 5},
                              {min(d + d / 4 + 250, 1000), 4},
                              {min(3 * d + 800, 2000), 3},
                              {min(10 * d + 2000, 3000), 2}};
    int at = 0;
    for (const auto& block : blocks)
        for (int i = 0; i < block[0] && at < kListSize; ++i) list[at++] = block[1];
    return list[RandomInt(kListSize - 1)];
}

// Gives each row as many tickets as its weight for the type, then picks one. For type 0 the
// tickets total 571, so the first row has a chance of 50 in 571.
int CDungeon::RandomChestItem(int, int type) {
    // Only types 0-5 have contents; any other type yields no item.
    if (type < 0 || type > 5) return 0;
    static int list[kListSize];
    int count = 0;
    for (int r = 0; r < static_cast<int>(sizeof kChestRows / sizeof kChestRows[0]); ++r) {
        const ChestRow& row = kChestRows[r];
        // The id is rolled once per row, so all tickets of a row carry the same item in this draw.
        const int id = row.range >= 0 ? row.base + row.step * RandomInt(row.range) : row.base;
        int n = row.count;
        if (r == kRow7) {
            if (type == 3) {
                // Type 3 gets 1 or 2 pieces with equal chance, type 4 gets 3; the others keep the
                // table's count.
                n = RandomInt(1) == 1 ? 1 : 2;
            } else if (type == 4) {
                n = 3;
            }
        }
        if (r == kRow9 && type == 5) n = 2;
        // Item and count are packed into one number: id 862 with 5 pieces is 86205. Counts must
        // stay below 100 or they would run into the id.
        for (int i = 0; i < row.weight[type] && count < kListSize; ++i) list[count++] = id * 100 + n;
    }
    if (count == 0) return 0;
    // Only the first count entries belong to this draw; older values may lie behind them.
    return list[RandomInt(count - 1)];
}

// Returns one packed number whose ten-thousands digit is the kind, 1 to 7, each equally likely.
// The lower digits hold the rolled values.
int CDungeon::RandomCorridorTreasure() {
    int t = 1 + RandomInt(1);
    // Each further tier needs another even roll: tiers 1 to 5 come up with 1/2, 1/4, 1/8, 1/16 and
    // 1/16.
    if (t == 2) t += RandomInt(1);
    if (t == 3) t += RandomInt(1);
    if (t == 4) t += RandomInt(1);
    const int k = 1 + RandomInt(6);
    switch (k) {
        case 1: {
            const int s = 1 + RandomInt(2);
            const int v = 5 + RandomInt(25);
            // Tier 2, s 3 and v 20 give 12320. v stays at 30 or less and t at 5 or less, so no
            // field spills into the next.
            return 10000 + 1000 * t + 100 * s + v;
        }
        case 2: {
            const int s = 1 + RandomInt(2);
            const int v = 3 + RandomInt(22);
            return 20000 + 1000 * t + 100 * s + v;
        }
        // Here the tier is the tens digit and the last digit runs from 1 to 3, as in 30023.
        case 3: return 30000 + 10 * t + (1 + RandomInt(2));
        case 4: return 40000 + 100 * t + (6 + RandomInt(27));
        // This kind and the next ignore the tier: 50020 to 50050 here, 60005 to 60025 below.
        case 5: return 50000 + (20 + RandomInt(30));
        case 6: return 60000 + (5 + RandomInt(20));
        default: return 70000 + 100 * t + (10 + RandomInt(70));
    }
}
