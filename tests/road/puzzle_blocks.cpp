// The block barriers' puzzles: a search over the cells of the push blocks of
// a barrier's room, as a player pushes them. The rules are the game's (the
// push block's script and the dungeon's walking):
// - examined from a cell beside it, a block moves one cell away from the
//   party, unless that cell is off the grid, rock, or holds a placed event
//   that stops pushes (another block, a barrier, a boulder); it does not
//   slide, and the party stays where it stood;
// - the party walks onto cells that are not rock and hold no examined event
//   (a block is one); here it keeps off the sliding floor and the cells of
//   step events (a warp would carry it off), relay points aside;
// - a barrier gives way to its examination once a block stands on every
//   mark of its puzzle (the marks placed before it in the floor's list,
//   shown in the scratch game to be the ones it asks for).
// A state is the blocks' cells with the party's region (the least cell it
// reaches); the moves are the pushes; a block pushed where it can reach no
// mark, or frozen off a mark in a square of blocks and walls, is dead, and a
// state with fewer live blocks than marks is dropped. The plan found is then
// played push by push in the scratch game by the game's own code before it
// is given.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <unordered_map>

#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "puzzles.h"
#include "tools/floorcheck/block_pushes.h"

namespace road {

namespace {

constexpr int kBlockMark = 4320;
constexpr int kBlockBarrier = 4321;
constexpr int kPushWays[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};
constexpr int kGridSide = DUNGEON_GRID_SIZE;
constexpr int kFar = 1 << 20;
// How far round the marks the room's cells are taken in, and the states the
// search may take there.
constexpr std::pair<int, int> kRoomMargins[] = {{3, 20000}, {8, 40000}, {24, 40000}, {128, 10000}};

bool InGrid(Cell c) { return c.x >= 0 && c.y >= 0 && c.x < kGridSide && c.y < kGridSide; }

std::string CellText(Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

// The room of a barrier's puzzle as the search sees it: its cells by index,
// each one's neighbours (by way, -1 off the room), whether the party may
// stand there and whether a block may.
struct BlockRoom {
    std::vector<Cell> cells;
    std::vector<int> index;  // kGridSide * kGridSide, -1 off the room
    std::vector<std::array<int, 4>> next;
    std::vector<char> walk, holds;
    int At(Cell c) const { return InGrid(c) ? index[c.x * kGridSide + c.y] : -1; }
    int Add(Cell c) {
        const int i = static_cast<int>(cells.size());
        index[c.x * kGridSide + c.y] = i;
        cells.push_back(c);
        return i;
    }
};

struct BlockPush {
    int block;  // the block's cell
    int way;    // index into kPushWays
};

}  // namespace

std::optional<PuzzlePlan> PuzzleSolver::SolveBlockBarrier(Cell barrier, std::string* why, int stateBound) {
    const KeptRandomStream kept;
    const CDungeon& d = *g_.dungeon;
    const CEventList& list = *g_.eventList;
    lastBlocks_ = {};
    Refresh();
    const Cell partyAt{d.PosX, d.PosY};
    auto fail = [&](const std::string& reason) -> std::optional<PuzzlePlan> {
        if (why != nullptr)
            *why = "the block barrier on floor " + std::to_string(floor_) + " cell " + CellText(barrier) + " (from " +
                   CellText(partyAt) + "): " + reason;
        return std::nullopt;
    };

    // The barrier's slot, and its marks as the floor's list places them:
    // those placed since the last barrier before the first barrier of its
    // puzzle's number.
    int barrierSlot = -1;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (slots_[i].number == kBlockBarrier && Cell{slots_[i].x, slots_[i].y} == barrier) barrierSlot = i;
    std::map<int, std::vector<Cell>> marksOf;
    std::vector<Cell> placedMarks;
    int rows = 0;
    const FloorPlacement* row = FloorPlacementList(floor_, list.flags, &rows);
    for (int i = 0; i < rows; ++i) {
        if (row[i].number == kBlockMark) placedMarks.push_back({row[i].x, row[i].y});
        if (row[i].number != kBlockBarrier) continue;
        marksOf.emplace(row[i].extra, placedMarks);
        placedMarks.clear();
    }
    if (barrierSlot < 0) return fail("no block barrier stands there");
    const std::vector<Cell> marks = marksOf[slots_[barrierSlot].extra];
    if (marks.empty()) return fail("no marks are placed for its puzzle");
    lastBlocks_.marks = static_cast<int>(marks.size());

    // What the barrier asks for, shown in the scratch game: with a block on
    // every mark it gives way, with any one of them bare it does not.
    State base;
    base.party = partyAt;
    for (int slot : blockSlots_) base.blocks.push_back({slots_[slot].x, slots_[slot].y});
    Cell beside{-1, -1};
    int besideWay = 0;
    for (int k = 0; k < 4; ++k) {
        const Cell c = CellAhead(barrier, kPushWays[(k + 2) % 4]);
        if (InGrid(c) && d.TerrainGrid[c.x][c.y] != TERRAIN_ROCK && beside.x < 0) beside = c, besideWay = kPushWays[k];
    }
    if (beside.x < 0) return fail("no cell beside it to examine it from");
    auto opens = [&](const State& s, Cell from, int way) {
        const Probe p = ProbeExamine(s, from, way);
        return std::find(p.removed.begin(), p.removed.end(), barrierSlot) != p.removed.end();
    };
    {
        State covered = base;
        std::vector<int> holder(marks.size(), -1);
        std::vector<char> taken(covered.blocks.size(), 0);
        for (std::size_t m = 0; m < marks.size(); ++m)
            for (std::size_t b = 0; b < covered.blocks.size(); ++b)
                if (covered.blocks[b] == marks[m]) holder[m] = static_cast<int>(b), taken[b] = 1;
        for (std::size_t m = 0; m < marks.size(); ++m) {
            for (std::size_t b = 0; b < covered.blocks.size() && holder[m] < 0; ++b) {
                if (taken[b] || std::find(marks.begin(), marks.end(), covered.blocks[b]) != marks.end()) continue;
                covered.blocks[b] = marks[m];
                holder[m] = static_cast<int>(b);
                taken[b] = 1;
            }
            if (holder[m] < 0) return fail("the floor has fewer blocks than its " + std::to_string(marks.size()) + " marks");
        }
        if (!opens(covered, beside, besideWay))
            return fail("in the scratch game it stays shut with a block on each of its marks");
        for (std::size_t m = 0; m < marks.size(); ++m) {
            State bare = covered;
            bare.blocks[holder[m]] = {0, 0};
            if (opens(bare, beside, besideWay))
                return fail("in the scratch game it gives way with mark " + CellText(marks[m]) + " bare");
        }
    }

    // The floor as the rules read it.
    std::vector<char> stopsPush(kGridSide * kGridSide, 0), stopsWalk(kGridSide * kGridSide, 0), block(kGridSide * kGridSide, 0);
    for (const CEvent* e : list.placedEvents) {
        if (e == nullptr || !InGrid({e->cellX, e->cellY})) continue;
        const int at = e->cellX * kGridSide + e->cellY;
        if (e->number == kPushBlock) {
            block[at] = 1;
            continue;
        }
        if (e->blocksPush >= 1) stopsPush[at] = 1;
        if (e->triggerKind == TRIGGER_NONE || list.FlagOf(e->number) != 1) continue;
        if (e->triggerKind == TRIGGER_EXAMINE || e->number != kRelayPoint) stopsWalk[at] = 1;
    }
    auto walkable = [&](Cell c) {
        return InGrid(c) && d.TerrainGrid[c.x][c.y] != TERRAIN_ROCK && d.TerrainGrid[c.x][c.y] != TERRAIN_SLIDE &&
               !stopsWalk[c.x * kGridSide + c.y];
    };
    auto holdable = [&](Cell c) { return InGrid(c) && d.TerrainGrid[c.x][c.y] != TERRAIN_ROCK && !stopsPush[c.x * kGridSide + c.y]; };

    // The room is taken in round the marks and the barrier with a margin
    // that widens while no plan is found: the blocks of a room next door
    // only make states.
    auto attempt = [&](int margin, int states) -> std::optional<PuzzlePlan> {
        // The room: the cells the party may stand on or a block stands on,
        // joined to the marks and the barrier's sides within a margin round
        // them, and beside those the cells a block may be pushed onto.
        int x0 = barrier.x, x1 = barrier.x, y0 = barrier.y, y1 = barrier.y;
        for (const Cell& m : marks) x0 = std::min(x0, m.x), x1 = std::max(x1, m.x), y0 = std::min(y0, m.y), y1 = std::max(y1, m.y);
        x0 -= margin, x1 += margin, y0 -= margin, y1 += margin;
        auto inBox = [&](Cell c) { return c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1; };
        BlockRoom room;
        room.index.assign(kGridSide * kGridSide, -1);
        std::deque<Cell> open;
        auto seed = [&](Cell c) {
            if (InGrid(c) && room.At(c) < 0 && (walkable(c) || block[c.x * kGridSide + c.y])) room.Add(c), open.push_back(c);
        };
        for (const Cell& m : marks) seed(m);
        for (int way : kPushWays) seed(CellAhead(barrier, way));
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop_front();
            for (int way : kPushWays) {
                const Cell n = CellAhead(c, way);
                if (inBox(n)) seed(n);
            }
        }
        const int walkCells = static_cast<int>(room.cells.size());
        for (int i = 0; i < walkCells; ++i)
            for (int way : kPushWays) {
                const Cell n = CellAhead(room.cells[i], way);
                if (inBox(n) && room.At(n) < 0 && holdable(n) && !block[n.x * kGridSide + n.y]) room.Add(n);
            }
        const int A = static_cast<int>(room.cells.size());
        room.next.resize(A);
        room.walk.resize(A);
        room.holds.resize(A);
        std::vector<uint16_t> startBlocks;
        for (int i = 0; i < A; ++i) {
            const Cell c = room.cells[i];
            for (int k = 0; k < 4; ++k) room.next[i][k] = room.At(CellAhead(c, kPushWays[k]));
            room.walk[i] = walkable(c);
            room.holds[i] = holdable(c);
            if (block[c.x * kGridSide + c.y]) startBlocks.push_back(static_cast<uint16_t>(i));
        }
        std::vector<int> markAt;
        for (const Cell& m : marks) {
            if (room.At(m) < 0) return fail("its mark " + CellText(m) + " lies where no block can stand");
            markAt.push_back(room.At(m));
        }
        std::vector<char> isMark(A, 0);
        for (int m : markAt) isMark[m] = 1;
        lastBlocks_.blocks = static_cast<int>(startBlocks.size());

        // Each mark's distance in pushes from every cell, blocks aside: with
        // the party on the side of the block from which it gets to the most
        // cells (where it comes from, as a rule), or from any side it can
        // get to where none is found so; a block that no side brings onto
        // any mark is dead.
        const BlockPushes oneBlock(
            kGridSide, kGridSide,
            [&](int x, int y) { return room.At({x, y}) >= 0 && room.holds[room.At({x, y})]; },
            [&](int x, int y) { return room.At({x, y}) >= 0 && room.walk[room.At({x, y})]; });
        std::vector<std::vector<int>> toMark(markAt.size(), std::vector<int>(A, kFar));
        std::vector<char> live(A, 0);
        for (std::size_t m = 0; m < markAt.size(); ++m) {
            const std::vector<int> onto = oneBlock.Onto(marks[m].x, marks[m].y);
            for (int i = 0; i < A; ++i) {
                const Cell c = room.cells[i];
                const int any = oneBlock.FromAnySide(onto, c.x, c.y);
                if (any >= BlockPushes::kNone) continue;
                live[i] = 1;
                const int widest = oneBlock.FromWidest(onto, c.x, c.y);
                toMark[m][i] = widest < BlockPushes::kNone ? widest : any;
            }
        }

        // The party's region in a state: the cells it walks to with the blocks
        // where they stand, and how it got to each (for the plan's steps).
        std::vector<char> occupied(A, 0);
        std::vector<int> seenAt(A, 0), cameFrom(A, -1), cameWay(A, -1);
        int stamp = 0;
        std::vector<int> queue;
        auto region = [&](int start) {
            stamp += 1;
            queue.assign(1, start);
            seenAt[start] = stamp;
            cameFrom[start] = -1;
            int least = start;
            for (std::size_t h = 0; h < queue.size(); ++h) {
                const int at = queue[h];
                least = std::min(least, at);
                for (int k = 0; k < 4; ++k) {
                    const int n = room.next[at][k];
                    if (n < 0 || seenAt[n] == stamp || !room.walk[n] || occupied[n]) continue;
                    seenAt[n] = stamp;
                    cameFrom[n] = at;
                    cameWay[n] = k;
                    queue.push_back(n);
                }
            }
            return least;
        };
        auto occupy = [&](const std::vector<uint16_t>& blocks, char v) {
            for (uint16_t b : blocks) occupied[b] = v;
        };
        // The pushes still wanted, at the least: each mark takes the nearest
        // block no other mark took.
        std::vector<char> claimed(A, 0);
        auto estimate = [&](const std::vector<uint16_t>& blocks) {
            int sum = 0;
            for (std::size_t m = 0; m < markAt.size(); ++m) {
                int best = kFar, which = -1;
                for (uint16_t b : blocks)
                    if (!claimed[b] && toMark[m][b] < best) best = toMark[m][b], which = b;
                if (which < 0) {
                    sum = kFar;
                    break;
                }
                claimed[which] = 1;
                sum += best;
            }
            for (uint16_t b : blocks) claimed[b] = 0;
            return sum;
        };
        // The live blocks off the marks that a push onto `at` (occupied
        // already) holds fast in a square of blocks and walls: none of them
        // moves again.
        auto solid = [&](int i) { return i < 0 || occupied[i] || (!room.holds[i] && !room.walk[i]); };
        std::vector<int> held;
        auto frozenOffMark = [&](int at) {
            held.clear();
            for (int a = 0; a < 4; ++a) {
                const int b = (a + 1) % 4;
                const int n1 = room.next[at][a], n2 = room.next[at][b];
                const int corner = n1 >= 0 ? room.next[n1][b] : (n2 >= 0 ? room.next[n2][a] : -1);
                if (!solid(n1) || !solid(n2) || !solid(corner)) continue;
                for (int c : {at, n1, n2, corner})
                    if (c >= 0 && occupied[c] && !isMark[c] && live[c] && std::find(held.begin(), held.end(), c) == held.end())
                        held.push_back(c);
            }
            return static_cast<int>(held.size());
        };

        // The party's way in: from its cell, or where the floor's other ways
        // (warps, devices) bring it into the room, by the general search.
        PuzzlePlan plan;
        int start = room.At(partyAt);
        if (start < 0 || !room.walk[start]) {
            const Reach reach = ReachableFrom(partyAt, 1);
            Cell entry{-1, -1};
            for (int i = 0; i < A; ++i) {
                const Cell c = room.cells[i];
                if (!room.walk[i] || !reach.first.count(c)) continue;
                if (entry.x < 0 || std::abs(c.x - partyAt.x) + std::abs(c.y - partyAt.y) <
                                       std::abs(entry.x - partyAt.x) + std::abs(entry.y - partyAt.y))
                    entry = c;
            }
            if (entry.x < 0) return fail("the party reaches no cell of its room");
            auto way = Solve(entry, false, nullptr, 60);
            if (!way) return fail("no way found to its room's cell " + CellText(entry));
            plan.moves = way->moves;
            plan.devicesUsed = way->devicesUsed;
            start = room.At(entry);
        }

        struct Node {
            std::vector<uint16_t> blocks;  // ascending
            int party;                     // where it stands
            int parent;
            BlockPush push;
            int pushes;
        };
        std::vector<Node> nodes;
        std::unordered_map<std::string, int> seen;
        auto key = [](const std::vector<uint16_t>& blocks, int least) {
            std::string k(reinterpret_cast<const char*>(blocks.data()), blocks.size() * sizeof(uint16_t));
            k.append(reinterpret_cast<const char*>(&least), sizeof least);
            return k;
        };
        using Entry = std::tuple<int, int, int>;  // pushes + twice the estimate, the estimate, the node
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
        std::sort(startBlocks.begin(), startBlocks.end());
        {
            const int h = estimate(startBlocks);
            if (h >= kFar) return fail("some mark has no block that can be pushed onto it");
            nodes.push_back({startBlocks, start, -1, {-1, -1}, 0});
            frontier.push({2 * h, h, 0});
        }
        int found = -1, foundBeside = -1, foundWay = -1;
        int taken = 0;
        for (; !frontier.empty() && taken < states && found < 0; ++taken) {
            const int id = std::get<2>(frontier.top());
            frontier.pop();
            const std::vector<uint16_t> blocks = nodes[id].blocks;
            const int pushes = nodes[id].pushes;
            occupy(blocks, 1);
            const int least = region(nodes[id].party);
            if (!seen.emplace(key(blocks, least), id).second) {
                occupy(blocks, 0);
                continue;
            }
            bool covered = true;
            for (int m : markAt) covered = covered && occupied[m];
            if (covered) {
                for (int k = 0; k < 4 && found < 0; ++k) {
                    const int side = room.At(CellAhead(barrier, kPushWays[(k + 2) % 4]));
                    if (side >= 0 && seenAt[side] == stamp) found = id, foundBeside = side, foundWay = k;
                }
                if (found >= 0) break;
            }
            int liveBlocks = 0;
            for (uint16_t b : blocks) liveBlocks += live[b];
            const int regionStamp = stamp;
            for (std::size_t bi = 0; bi < blocks.size(); ++bi) {
                const int b = blocks[bi];
                for (int k = 0; k < 4; ++k) {
                    const int behind = room.next[b][(k + 2) % 4];
                    const int to = room.next[b][k];
                    if (behind < 0 || seenAt[behind] != regionStamp || to < 0 || !room.holds[to] || occupied[to]) continue;
                    int nowLive = liveBlocks - live[b] + live[to];
                    occupied[b] = 0;
                    occupied[to] = 1;
                    nowLive -= frozenOffMark(to);
                    occupied[to] = 0;
                    occupied[b] = 1;
                    if (nowLive < static_cast<int>(markAt.size())) continue;
                    std::vector<uint16_t> next = blocks;
                    next[bi] = static_cast<uint16_t>(to);
                    std::sort(next.begin(), next.end());
                    const int h = estimate(next);
                    if (h >= kFar) continue;
                    nodes.push_back({std::move(next), behind, id, {b, k}, pushes + 1});
                    frontier.push({pushes + 1 + 2 * h, h, static_cast<int>(nodes.size()) - 1});
                }
            }
            occupy(blocks, 0);
        }
        lastBlocks_.states += taken;
        if (found < 0) {
            std::ostringstream s;
            if (frontier.empty())
                s << "no pushes of its room's " << startBlocks.size() << " blocks put one on each of its " << marks.size()
                  << " marks (" << taken << " states searched)";
            else
                s << "no plan for its " << marks.size() << " marks and " << startBlocks.size()
                  << " blocks within the search's bound of " << states << " states";
            return fail(s.str());
        }

        // The plan: each push walked to and pushed, then the barrier examined
        // and stood on.
        std::vector<int> chain;
        for (int i = found; i >= 0; i = nodes[i].parent) chain.push_back(i);
        std::reverse(chain.begin(), chain.end());
        auto walkTo = [&](const std::vector<uint16_t>& blocks, int from, int to) {
            occupy(blocks, 1);
            region(from);
            occupy(blocks, 0);
            std::vector<PuzzleMove> back;
            for (int c = to; c != from; c = cameFrom[c]) back.push_back({kPushWays[cameWay[c]], false, room.cells[c]});
            plan.moves.insert(plan.moves.end(), back.rbegin(), back.rend());
        };
        State scratch = base;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const Node& before = nodes[chain[i - 1]];
            const Node& node = nodes[chain[i]];
            walkTo(before.blocks, before.party, node.party);
            const Cell from = room.cells[node.party];
            const Cell blockAt = room.cells[node.push.block];
            const Cell to = room.cells[room.next[node.push.block][node.push.way]];
            const int way = kPushWays[node.push.way];
            plan.moves.push_back({way, true, from, to});
            // The push as the game plays it.
            int which = -1;
            for (std::size_t b = 0; b < scratch.blocks.size(); ++b)
                if (scratch.blocks[b] == blockAt) which = static_cast<int>(b);
            scratch.party = from;
            const Probe p = which >= 0 ? ProbeExamine(scratch, from, way) : Probe{};
            if (which < 0 || p.blocks.size() != scratch.blocks.size() || !(p.blocks[which] == to))
                return fail("push " + std::to_string(i) + " of the block at " + CellText(blockAt) + " from " + CellText(from) +
                            " did not land it on " + CellText(to) + " in the scratch game");
            scratch.blocks = p.blocks;
        }
        const Node& last = nodes[found];
        walkTo(last.blocks, last.party, foundBeside);
        const int way = kPushWays[foundWay];
        if (!opens(scratch, room.cells[foundBeside], way))
            return fail("the pushes found leave it shut in the scratch game");
        plan.moves.push_back({way, true, room.cells[foundBeside]});
        plan.moves.push_back({way, false, barrier});
        lastBlocks_.pushes = static_cast<int>(chain.size()) - 1;
        plan.devicesUsed += lastBlocks_.pushes + 1;
        plan.states = lastBlocks_.states;
        if (std::getenv("ROAD_PUZZLE_TRACE"))
            std::printf("    block barrier %d,%d: %d marks, %d blocks in a room of %d cells, %d pushes, %d states\n", barrier.x,
                        barrier.y, lastBlocks_.marks, lastBlocks_.blocks, A, lastBlocks_.pushes, taken);
        return plan;
    };
    std::optional<PuzzlePlan> plan;
    for (const auto& [margin, bound] : kRoomMargins) {
        plan = attempt(margin, std::min(bound, stateBound));
        if (plan) break;
    }
    return plan;
}

}  // namespace road
