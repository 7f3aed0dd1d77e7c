#include "tools/floorcheck/floor_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <utility>

#include "dungeon/dungeon.h"
#include "events/floor_placement.h"
#include "events/event.h"
#include "events/event_classes.h"
#include "events/gimmicks/boulders.h"
#include "events/gimmicks/floor_links.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/gimmicks/stairs.h"
#include "events/gimmicks/warp_tiles.h"
#include "tools/floorcheck/block_pushes.h"
#include "town/town.h"

namespace {

constexpr int N = DUNGEON_GRID_SIZE;
using Cell = std::pair<int, int>;

bool Inside(int x, int y) { return x >= 0 && x < N && y >= 0 && y < N; }

// The four sides of a cell: up, right, down, left.
constexpr Cell kSides[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

std::string Where(int floor, const FloorPlacement& row) {
    char text[96];
    std::snprintf(text, sizeof text, "floor %d: event %d (extra %d) at (%d, %d)", floor, row.number, row.extra, row.x,
                  row.y);
    return text;
}

// The step an arrow tile forces; {0, 0} for any other event number.
Cell ArrowStep(int number) {
    switch (number) {
        case 17: return {0, -1};
        case 18: return {1, 0};
        case 19: return {0, 1};
        case 20: return {-1, 0};
    }
    return {0, 0};
}

// Rows the party must stand on to use; the others it may use from beside.
bool UsedByStepping(int number) {
    switch (number) {
        case 1: case 2: case 3: case 10: case 12: case 14: case 15: case 16:
        case 17: case 18: case 19: case 20: case 21:
            return true;
    }
    return false;
}

// Rows the party needs to go on: stairs, holes and lifts, chests, relay
// points and story events (the pushable blocks are the puzzle itself).
bool NeededToGoOn(int number) {
    switch (number) {
        case 1: case 2: case 3: case 4: case 10: case 15: case 16:
            return true;
    }
    return number >= 100 && number != 4320 && number != 4321;
}

// The order in which the story reaches the floors of one section: the tree
// upwards from floor 1, the basement downwards from floor 50 (B1F).
int StoryRank(int floor) { return floor >= 40 ? 50 - floor : floor; }
bool SameSection(int a, int b) { return (a >= 40) == (b >= 40); }
bool OpensLater(int floor, int opensOn) {
    return opensOn != 0 && SameSection(opensOn, floor) && StoryRank(opensOn) > StoryRank(floor);
}

// The floor of a story event: the events of floor f are numbered in f's
// hundred (0 for a number of no floor). Taken from the number, not from the
// lists, so that no row of one floor changes what another floor's map is.
int FloorOfEvent(int number) {
    const int floor = number / 100;
    return (floor >= 1 && floor <= 30) || (floor >= 40 && floor <= 50) ? floor : 0;
}

// The floor on which the story first reaches `needed` of the flags: the
// latest of the earliest `needed` events (0 when one is placed nowhere).
int OpeningFloor(const std::vector<int>& flags, int needed) {
    std::vector<int> floors;
    for (int flag : flags) {
        const int f = FloorOfEvent(flag);
        if (f != 0) floors.push_back(f);
    }
    if (needed <= 0 || static_cast<int>(floors.size()) < needed) return 0;
    std::sort(floors.begin(), floors.end(), [](int a, int b) { return StoryRank(a) < StoryRank(b); });
    return floors[needed - 1];
}

std::vector<Cell> Arrivals(int floor) {
    std::vector<Cell> cells;
    for (FloorLinkKind kind : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT,
                               FloorLinkKind::HOLE}) {
        int count = 0;
        const FloorLink* links = FloorLinks(kind, &count);
        for (int i = 0; i < count; ++i) {
            if (links[i].floor == floor) cells.push_back({links[i].x, links[i].y});
        }
    }
    for (const WarpPoint& warp : kWarpPoints) {
        if (warp.floor == floor) cells.push_back({warp.x, warp.y});
    }
    // Where the drops of the floor numbered one higher land.
    static int32_t finished[10000];
    for (int32_t& f : finished) f = 2;
    int count = 0;
    const FloorPlacement* above = FloorPlacementList(floor + 1, finished, &count);
    for (int i = 0; i < count; ++i) {
        if (above[i].number != 14) continue;
        const FloorDestination to = DropDestination(floor + 1, above[i].x, above[i].y, above[i].extra);
        if (to.floor == floor) cells.push_back({to.x, to.y});
    }
    return cells;
}

}  // namespace

std::vector<std::string> CheckFloor(int floor, const std::string& dataDir, bool fullList) {
    std::vector<std::string> problems;
    static int32_t flags[10000];
    for (int32_t& f : flags) f = 2;
    if (!fullList) flags[4720] = 0;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
    if (count == 0) {
        problems.push_back("floor " + std::to_string(floor) + ": no list");
        return problems;
    }
    char name[32];
    std::snprintf(name, sizeof name, "/TD%02d%s.txt", floor, floor == 21 && fullList ? "G" : "");
    static int grid[N][N];
    ReadFloorFile((dataDir + name).c_str(), grid, FLOOR_TABLE_TERRAIN);
    auto walkable = [&](int x, int y) { return Inside(x, y) && grid[x][y] != TERRAIN_ROCK; };

    // Forced moves and jumps out of a cell.
    static Cell arrow[N][N];
    static std::vector<Cell> jumps[N][N];
    for (auto& column : jumps)
        for (auto& cell : column) cell.clear();
    for (auto& column : arrow)
        for (auto& cell : column) cell = {0, 0};
    for (int i = 0; i < count; ++i) {
        const FloorPlacement& row = rows[i];
        if (!(row.x >= 5 && row.x <= 117 && row.y >= 5 && row.y <= 117)) {
            problems.push_back(Where(floor, row) + " lies outside 5-117");
            continue;
        }
        if (!walkable(row.x, row.y)) problems.push_back(Where(floor, row) + " stands on rock");
        int x = 0, y = 0;
        if (row.number == 12 && FindWarpDestination(row.extra, &x, &y)) jumps[row.x][row.y].push_back({x, y});
        if ((row.number == 5 || row.number == 6) && PassageDestination(row.extra, &x, &y))
            jumps[row.x][row.y].push_back({x, y});
        if (row.number == 21) {
            // A wind vent carries the party its distance in a straight line,
            // onto the other vent of its pair.
            const int d = row.extra % 1000;
            bool paired = false;
            for (int j = 0; j < count; ++j) {
                const FloorPlacement& other = rows[j];
                if (j == i || other.number != 21 || other.extra % 1000 != d) continue;
                const int dx = std::abs(other.x - row.x), dy = std::abs(other.y - row.y);
                if ((dx == d && dy == 0) || (dx == 0 && dy == d)) {
                    paired = true;
                    jumps[row.x][row.y].push_back({other.x, other.y});
                }
            }
            if (!paired) problems.push_back(Where(floor, row) + " has no vent " + std::to_string(d) + " cells away");
        }
        const Cell step = ArrowStep(row.number);
        if (step != Cell{0, 0}) {
            arrow[row.x][row.y] = step;
            if (!walkable(row.x + step.first, row.y + step.second))
                problems.push_back(Where(floor, row) + " points at rock");
        }
    }

    // A story event is hidden for good when a tile that fires on every step
    // (a warp, an arrow, a wind vent) shares its cell later in the list: the
    // dungeon starts every event of a cell in list order and the last one
    // started is the one that runs.
    for (int i = 0; i < count; ++i) {
        if (rows[i].number < 100) continue;
        for (int j = i + 1; j < count; ++j) {
            const int n = rows[j].number;
            if (rows[j].x != rows[i].x || rows[j].y != rows[i].y || !(n == 12 || (n >= 17 && n <= 21))) continue;
            problems.push_back(Where(floor, rows[i]) + " is hidden by tile " + std::to_string(n) + " (extra " +
                               std::to_string(rows[j].extra) + ") on its cell");
        }
    }

    // Walk from the arrivals with every gate open, or with one boulder left
    // standing (its cell `closed`).
    static bool seen[N][N];
    const std::vector<Cell> arrivals = Arrivals(floor);
    for (const Cell& c : arrivals) {
        if (!walkable(c.first, c.second)) {
            char text[80];
            std::snprintf(text, sizeof text, "floor %d: arrival (%d, %d) on rock", floor, c.first, c.second);
            problems.push_back(text);
        }
    }
    static bool shut[N][N];
    for (auto& column : shut)
        for (bool& s : column) s = false;
    auto walkFrom = [&](const std::vector<Cell>& starts, Cell closed) {
        for (auto& column : seen)
            for (bool& s : column) s = false;
        std::deque<Cell> open;
        for (const Cell& c : starts) {
            if (!walkable(c.first, c.second) || c == closed || shut[c.first][c.second] || seen[c.first][c.second]) continue;
            seen[c.first][c.second] = true;
            open.push_back(c);
        }
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop_front();
            std::vector<Cell> next = jumps[c.first][c.second];
            const Cell forced = arrow[c.first][c.second];
            if (forced != Cell{0, 0}) {
                next.push_back({c.first + forced.first, c.second + forced.second});
            } else {
                // A step onto sliding floor carries the party on in its
                // direction while the cell ahead is open: it stops on no
                // sliding cell but the last.
                for (const Cell& step : {Cell{0, -1}, Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}}) {
                    Cell n{c.first + step.first, c.second + step.second};
                    for (int guard = 0; guard < N && walkable(n.first, n.second) &&
                                        grid[n.first][n.second] == TERRAIN_SLIDE &&
                                        walkable(n.first + step.first, n.second + step.second);
                         ++guard)
                        n = {n.first + step.first, n.second + step.second};
                    next.push_back(n);
                }
            }
            for (const Cell& n : next) {
                if (!walkable(n.first, n.second) || seen[n.first][n.second] || n == closed || shut[n.first][n.second])
                    continue;
                seen[n.first][n.second] = true;
                open.push_back(n);
            }
        }
    };
    auto walk = [&](Cell closed) { walkFrom(arrivals, closed); };
    auto reached = [&](const FloorPlacement& row) {
        if (!Inside(row.x, row.y)) return false;
        bool r = seen[row.x][row.y];
        if (!r && !UsedByStepping(row.number)) {
            for (const Cell& step : {Cell{0, -1}, Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}}) {
                const int x = row.x + step.first, y = row.y + step.second;
                r |= Inside(x, y) && seen[x][y];
            }
        }
        return r;
    };
    walk({-1, -1});
    std::vector<bool> reachedOpen(count);
    for (int i = 0; i < count; ++i) {
        reachedOpen[i] = reached(rows[i]);
        if (!reachedOpen[i]) problems.push_back(Where(floor, rows[i]) + " cannot be reached");
    }

    // The block puzzles: every mark of a barrier can take a pushed block,
    // and the floor has blocks enough that can be pushed onto its marks.
    // Where the party gets to beside each block with the block in place:
    std::vector<std::array<bool, 4>> besideBlock(count);
    for (int i = 0; i < count; ++i) {
        if (rows[i].number != 23) continue;
        walk({rows[i].x, rows[i].y});
        for (int side = 0; side < 4; ++side) {
            const Cell n{rows[i].x + kSides[side].first, rows[i].y + kSides[side].second};
            besideBlock[i][side] = Inside(n.first, n.second) && seen[n.first][n.second];
        }
    }
    walk({-1, -1});
    const std::vector<BlockPuzzleSupply> supplies = BlockPuzzleSupplies(
        rows, count, flags, [&](int x, int y) { return walkable(x, y); },
        [&](int x, int y) { return walkable(x, y) && grid[x][y] != TERRAIN_SLIDE && seen[x][y]; },
        [&](int row, int side) { return besideBlock[row][side]; });
    for (const BlockPuzzleSupply& p : supplies) {
        const std::string of = ", a mark of the block barrier at (" + std::to_string(rows[p.barrier].x) + ", " +
                               std::to_string(rows[p.barrier].y) + "),";
        for (int m : p.unpushable) problems.push_back(Where(floor, rows[m]) + of + " has no side a block can be pushed onto it from");
        for (int m : p.unsupplied)
            if (std::find(p.unpushable.begin(), p.unpushable.end(), m) == p.unpushable.end())
                problems.push_back(Where(floor, rows[m]) + of + " has no block of the floor that can be pushed onto it");
        if (p.unsupplied.empty() && p.served < static_cast<int>(p.marks.size()))
            problems.push_back(Where(floor, rows[p.barrier]) + ": only " + std::to_string(p.served) +
                               " blocks of the floor can be pushed onto its " + std::to_string(p.marks.size()) + " marks");
    }

    // Story order: a boulder must not stand in front of an event it waits
    // for (its story flags) or counts (it gives way when few enough of them
    // are left on the floor), and one that opens only on a later floor must
    // not stand in front of anything the party needs to go on.
    for (int i = 0; i < count; ++i) {
        const FloorPlacement& boulder = rows[i];
        if (boulder.number != 13) continue;
        std::vector<int> flags, counted;
        int needed = 0, atMost = 0;
        const bool story = BoulderStoryFlags(boulder.extra, &flags, &needed);
        if (!story && !BoulderCountedEvents(boulder.extra, &counted, &atMost)) continue;
        const int opensOn = story ? OpeningFloor(flags, needed) : 0;
        const bool later = OpensLater(floor, opensOn);
        walk({boulder.x, boulder.y});
        for (int j = 0; j < count; ++j) {
            const FloorPlacement& row = rows[j];
            if (j == i || !reachedOpen[j] || reached(row)) continue;
            auto listed = [&](const std::vector<int>& numbers) {
                return std::find(numbers.begin(), numbers.end(), row.number) != numbers.end();
            };
            if (listed(flags)) {
                problems.push_back(Where(floor, row) + " stands behind boulder " + std::to_string(boulder.extra) +
                                   ", which waits for it");
            } else if (listed(counted)) {
                problems.push_back(Where(floor, row) + " stands behind boulder " + std::to_string(boulder.extra) +
                                   ", which counts it");
            } else if (later && NeededToGoOn(row.number)) {
                problems.push_back(Where(floor, row) + " stands behind boulder " + std::to_string(boulder.extra) +
                                   ", which opens only on floor " + std::to_string(opensOn));
            }
        }
    }

    // On one visit (a visit of the town brings the won foes back) the
    // boulders that count foes give way one after another: each while the
    // foes it counts that the party cannot reach past the boulders still
    // standing are few enough. Every one of them gives way in the end, or
    // what it gates stays shut for good.
    struct Counting {
        int row;
        std::vector<int> numbers;
        int atMost = 0;
    };
    std::vector<Counting> counting;
    for (int i = 0; i < count; ++i) {
        Counting c{i, {}, 0};
        if (rows[i].number == 13 && BoulderCountedEvents(rows[i].extra, &c.numbers, &c.atMost)) {
            shut[rows[i].x][rows[i].y] = true;
            counting.push_back(c);
        }
    }
    for (bool opened = !counting.empty(); opened;) {
        opened = false;
        walk({-1, -1});
        for (const Counting& c : counting) {
            bool& standing = shut[rows[c.row].x][rows[c.row].y];
            int left = 0;
            for (int j = 0; j < count; ++j)
                left += !reached(rows[j]) &&
                        std::find(c.numbers.begin(), c.numbers.end(), rows[j].number) != c.numbers.end();
            if (standing && left <= c.atMost) standing = false, opened = true;
        }
    }
    for (const Counting& c : counting)
        if (shut[rows[c.row].x][rows[c.row].y])
            problems.push_back(Where(floor, rows[c.row]) +
                               " never gives way: too many of the foes it counts stand beyond it");

    // The party's first coming onto the floor (the landings of the stairs up
    // from below and of the holes from above), every boulder still standing:
    // each event of the floor a boulder waits for is reached, or the party
    // would stay shut in behind the boulders.
    std::vector<Cell> firstArrivals;
    for (FloorLinkKind kind : {FloorLinkKind::STAIRS_UP, FloorLinkKind::HOLE}) {
        int linkCount = 0;
        const FloorLink* links = FloorLinks(kind, &linkCount);
        for (int i = 0; i < linkCount; ++i)
            if (links[i].floor == floor) firstArrivals.push_back({links[i].x, links[i].y});
    }
    std::vector<int> keysHere;
    for (int i = 0; i < count; ++i) {
        std::vector<int> keys;
        int needed = 0;
        if (rows[i].number != 13) continue;
        shut[rows[i].x][rows[i].y] = true;
        if (!BoulderOpensLater(floor, rows[i].extra) && BoulderStoryFlags(rows[i].extra, &keys, &needed))
            keysHere.insert(keysHere.end(), keys.begin(), keys.end());
    }
    if (!firstArrivals.empty()) {
        walkFrom(firstArrivals, {-1, -1});
        for (int i = 0; i < count; ++i)
            if (reachedOpen[i] && !reached(rows[i]) &&
                std::find(keysHere.begin(), keysHere.end(), rows[i].number) != keysHere.end())
                problems.push_back(Where(floor, rows[i]) + " cannot be reached from the way onto the floor past its boulders");
    }
    return problems;
}

std::vector<BlockPuzzleSupply> BlockPuzzleSupplies(const FloorPlacement* rows, int count, const int32_t* flags,
                                                   const std::function<bool(int, int)>& ground,
                                                   const std::function<bool(int, int)>& stand,
                                                   const std::function<bool(int, int)>& beside) {
    constexpr int kBlock = 23, kMark = 4320, kBarrier = 4321;
    std::vector<BlockPuzzleSupply> puzzles;
    std::vector<int> pending, blocks;
    for (int i = 0; i < count; ++i) {
        if (!PlacementGuardPasses(rows[i], flags) || !Inside(rows[i].x, rows[i].y)) continue;
        if (rows[i].number == kBlock) blocks.push_back(i);
        if (rows[i].number == kMark) pending.push_back(i);
        if (rows[i].number == kBarrier && !pending.empty()) {
            BlockPuzzleSupply p;
            p.barrier = i;
            p.marks.swap(pending);
            puzzles.push_back(p);
        }
    }
    // The cells the events of the rows take from blocks and from the party;
    // the blocks move and the barriers open, so neither takes any.
    static bool stopsPush[N][N], stopsParty[N][N];
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) stopsPush[x][y] = stopsParty[x][y] = false;
    for (int i = 0; i < count; ++i) {
        const FloorPlacement& row = rows[i];
        const EventClassInfo* info = FindEventClassInfo(row.number);
        if (!PlacementGuardPasses(row, flags) || !Inside(row.x, row.y) || info == nullptr || row.number == kBlock ||
            row.number == kBarrier)
            continue;
        stopsPush[row.x][row.y] |= info->blocksPush >= 1;
        stopsParty[row.x][row.y] |= info->triggerKind != TRIGGER_NONE && row.number != 10 && row.number != 11;
    }
    for (BlockPuzzleSupply& p : puzzles) {
        const Cell shut{rows[p.barrier].x, rows[p.barrier].y};
        auto holds = [&](int x, int y) { return Inside(x, y) && Cell{x, y} != shut && ground(x, y) && !stopsPush[x][y]; };
        auto party = [&](int x, int y) { return Inside(x, y) && Cell{x, y} != shut && stand(x, y) && !stopsParty[x][y]; };
        const BlockPushes pushes(N, N, holds, party);
        std::vector<std::vector<char>> reaches(p.marks.size(), std::vector<char>(blocks.size(), 0));
        for (std::size_t m = 0; m < p.marks.size(); ++m) {
            const FloorPlacement& mark = rows[p.marks[m]];
            bool side = false;
            for (const Cell& w : kSides)
                side |= holds(mark.x - w.first, mark.y - w.second) && party(mark.x - 2 * w.first, mark.y - 2 * w.second);
            if (!side) p.unpushable.push_back(p.marks[m]);
            const std::vector<int> onto = pushes.Onto(mark.x, mark.y);
            bool any = false;
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                const FloorPlacement& block = rows[blocks[b]];
                if (!beside) reaches[m][b] = pushes.FromWidest(onto, block.x, block.y) < BlockPushes::kNone;
                for (int t = 0; t < 4 && beside; ++t)
                    reaches[m][b] |= beside(blocks[b], t) && onto[(block.x * N + block.y) * 4 + t] < BlockPushes::kNone;
                any |= reaches[m][b] != 0;
            }
            if (!any) p.unsupplied.push_back(p.marks[m]);
        }
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            bool reaching = false;
            for (std::size_t m = 0; m < p.marks.size(); ++m) reaching |= reaches[m][b] != 0;
            if (reaching) p.reaching.push_back(blocks[b]);
        }
        // The marks covered at once, each by a block of its own: a matching
        // grown by augmenting paths.
        std::vector<int> holder(blocks.size(), -1);
        std::vector<char> tried;
        std::function<bool(std::size_t)> place = [&](std::size_t m) {
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                if (!reaches[m][b] || tried[b]) continue;
                tried[b] = 1;
                if (holder[b] < 0 || place(static_cast<std::size_t>(holder[b]))) {
                    holder[b] = static_cast<int>(m);
                    return true;
                }
            }
            return false;
        };
        for (std::size_t m = 0; m < p.marks.size(); ++m) {
            tried.assign(blocks.size(), 0);
            p.served += place(m);
        }
    }
    return puzzles;
}

bool BoulderOpensLater(int floor, int extra) {
    std::vector<int> keys;
    int needed = 0;
    return BoulderStoryFlags(extra, &keys, &needed) && OpensLater(floor, OpeningFloor(keys, needed));
}

std::vector<int> BoulderKeyEvents(int extra) {
    std::vector<int> keys, counted;
    int needed = 0, atMost = 0;
    BoulderStoryFlags(extra, &keys, &needed);
    BoulderCountedEvents(extra, &counted, &atMost);
    keys.insert(keys.end(), counted.begin(), counted.end());
    return keys;
}

bool NeededToGoOnRow(int number) { return NeededToGoOn(number); }

std::vector<std::string> CheckAllFloors(const std::string& dataDir) {
    std::vector<std::string> problems;
    for (int floor = 1; floor <= 50; ++floor) {
        if (floor > 30 && floor < 40) continue;
        for (const std::string& p : CheckFloor(floor, dataDir, true)) problems.push_back(p);
        if (floor == 21) {
            for (const std::string& p : CheckFloor(floor, dataDir, false)) problems.push_back(p);
        }
    }
    return problems;
}
