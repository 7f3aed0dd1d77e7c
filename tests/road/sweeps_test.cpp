// The sweeps: every placed event cell of every floor reached on foot from
// the floor's arrival cells (the floor's puzzles solved on the way), or the
// event that opens the way to it named; and each kind of puzzle solved on a
// real floor by keys through the frame loop.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "floor_setup.h"
#include "player.h"
#include "puzzles.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace road_sweeps {
namespace {

using road::Cell;

constexpr int kDirs[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};

Cell Ahead(Cell c, int dir) {
    if (dir == FACING_UP) c.y -= 1;
    if (dir == FACING_DOWN) c.y += 1;
    if (dir == FACING_LEFT) c.x -= 1;
    if (dir == FACING_RIGHT) c.x += 1;
    return c;
}

bool Inside(Cell c) { return c.x >= 0 && c.y >= 0 && c.x < DUNGEON_GRID_SIZE && c.y < DUNGEON_GRID_SIZE; }

const std::vector<int>& Floors() {
    static const std::vector<int> floors = [] {
        if (const char* only = std::getenv("ROAD_SWEEP_FLOORS")) {
            std::vector<int> f;
            std::istringstream s(only);
            for (int n; s >> n;) f.push_back(n);
            return f;
        }
        std::vector<int> f;
        for (int n = 1; n <= 30; ++n) f.push_back(n);
        for (int n = 40; n <= 50; ++n) f.push_back(n);
        return f;
    }();
    return floors;
}

using road::Arrivals;

class RoadSweeps : public road::FloorSweepTest {};

// Why a cell was not reached: the placed event that blocks the first way
// there from the cells reached (the grids' walls alone), or nothing when
// the walls shut it off.
std::string Opener(GameObjects& g, const std::set<Cell>& reached, Cell target) {
    CDungeon& d = *g.dungeon;
    const CEventList& list = *g.eventList;
    std::map<Cell, const CEvent*> blocking, stepping;
    for (const CEvent* e : list.placedEvents) {
        if (e == nullptr || e->triggerKind == TRIGGER_NONE || list.FlagOf(e->number) != 1) continue;
        (e->triggerKind == TRIGGER_EXAMINE ? blocking : stepping)[{e->cellX, e->cellY}] = e;
    }
    std::map<Cell, Cell> parent;
    std::deque<Cell> open;
    for (const Cell& c : reached) {
        parent[c] = c;
        open.push_back(c);
    }
    bool found = false;
    while (!open.empty() && !found) {
        const Cell c = open.front();
        open.pop_front();
        for (int dir : kDirs) {
            const Cell n = Ahead(c, dir);
            if (!Inside(n) || parent.count(n) || (d.OpenMask(c.x, c.y, 0) & dir) == 0) continue;
            parent[n] = c;
            if (n == target) found = true;
            open.push_back(n);
        }
    }
    if (!found) return "";
    // The first event on the way back from the reached cells.
    std::vector<Cell> way;
    for (Cell c = target; !reached.count(c); c = parent[c]) way.push_back(c);
    std::reverse(way.begin(), way.end());
    for (const Cell& c : way) {
        auto b = blocking.find(c);
        if (b != blocking.end() && !(c == target))
            return "event " + std::to_string(b->second->number) + " at " + std::to_string(c.x) + "," +
                   std::to_string(c.y);
        auto s = stepping.find(c);
        if (s != stepping.end())
            return "event " + std::to_string(s->second->number) + " at " + std::to_string(c.x) + "," +
                   std::to_string(c.y);
    }
    return "";  // the walls let a way through that the floor's gimmicks do not
}

// The states of a floor's puzzles the sweep looks at from each arrival
// (the floor as it stands first, then the states its devices make, fewest
// devices first).
constexpr int kSweepStates = 4;
// The walk by keys per floor goes at most this many steps.
constexpr int kWalkSteps = 24;

struct FloorSweep {
    int placed = 0, reached = 0, opened = 0, states = 0, devices = 0;
    bool bounded = false;
    std::vector<std::string> findings;
};

// Every placed event cell of every floor with the story's flags all 0 and
// all 2: reached on foot from an arrival cell (standing on it, or next to
// it where a wall does not part them) in some state of the floor's puzzles
// the solver reaches, or opened by a named event. The reach is planned, not
// walked: the solver's search tries the floor's devices in its scratch game
// and walks inside each state by the dungeon's rules on paper. Only one walk
// per floor (to the farthest plain cell within 24 steps that the floor as
// it stands lets the party reach) is played by keys; the sweep prints how
// many cells were planned, how many only had their opener named, and the
// walks and steps played.
TEST_F(RoadSweeps, EveryPlacedEventCellIsReachedOrOpened) {
    const std::clock_t started = std::clock();
    std::vector<std::string> findings;
    int walked = 0, walkSteps = 0, placed = 0, planned = 0, opened = 0;
    for (const int value : {0, 2}) {
        for (const int floor : Floors()) {
            NewGame();
            StoryFlags(value);
            const std::vector<Cell> arrivals = Arrivals(floor);
            ASSERT_FALSE(arrivals.empty()) << "floor " << floor << " has no arrival cell";
            OnFloor(floor, arrivals.front());
            CDungeon& d = *game->dungeon;
            FloorSweep sweep;
            const std::clock_t floorStarted = std::clock();
            std::set<Cell> any, first;
            Cell walkFrom{-1, -1};
            // One solver for the floor: what it learnt of the floor's
            // devices serves every arrival. An arrival already reached adds
            // nothing.
            road::PuzzleSolver solver(*game);
            for (const Cell& a : arrivals) {
                if (d.TerrainGrid[a.x][a.y] == TERRAIN_ROCK || any.count(a)) continue;
                if (walkFrom.x < 0) walkFrom = a;
                const road::PuzzleSolver::Reach reach = solver.ReachableFrom(a, kSweepStates);
                any.insert(reach.any.begin(), reach.any.end());
                if (a == walkFrom) first = reach.first;
                sweep.states += reach.states;
                sweep.devices += reach.devices;
                sweep.bounded = sweep.bounded || reach.bounded;
            }
            for (const CEvent* e : game->eventList->placedEvents) {
                if (e == nullptr || e->triggerKind == TRIGGER_NONE) continue;
                sweep.placed += 1;
                const Cell cell{e->cellX, e->cellY};
                bool reached = any.count(cell) > 0;
                for (int dir : kDirs) {
                    const Cell n = Ahead(cell, dir);
                    const int back = dir == FACING_UP ? FACING_DOWN : dir == FACING_DOWN ? FACING_UP
                                   : dir == FACING_LEFT ? FACING_RIGHT : FACING_LEFT;
                    // The dungeon examines the cell ahead whatever wall parts them.
                    if (Inside(n) && any.count(n) &&
                        (e->triggerKind == TRIGGER_EXAMINE || (d.OpenMask(n.x, n.y, 0) & back) != 0))
                        reached = true;
                }
                if (reached) {
                    sweep.reached += 1;
                    continue;
                }
                const std::string opener = Opener(*game, any, cell);
                std::ostringstream s;
                s << "flags " << value << ", floor " << floor << " cell " << cell.x << "," << cell.y << " event "
                  << e->number << " (extra " << e->extra << ")";
                if (!opener.empty()) {
                    sweep.opened += 1;
                    if (std::getenv("ROAD_SWEEP_TRACE")) std::printf("  %s: opened by %s\n", s.str().c_str(), opener.c_str());
                    continue;
                }
                sweep.findings.push_back(s.str());
            }
            int sliding = 0;
            for (const auto& column : d.TerrainGrid)
                sliding += static_cast<int>(std::count(std::begin(column), std::end(column), TERRAIN_SLIDE));
            std::printf("flags %d floor %2d: %3d event cells, %3d reached, %3d opened by an event, %zu unreachable; "
                        "%d puzzle states (%d by a device)%s, %d sliding cells, %.1f s\n",
                        value, floor, sweep.placed, sweep.reached, sweep.opened, sweep.findings.size(), sweep.states,
                        sweep.devices, sweep.bounded ? ", search bounded" : "", sliding,
                        static_cast<double>(std::clock() - floorStarted) / CLOCKS_PER_SEC);
            std::fflush(stdout);
            findings.insert(findings.end(), sweep.findings.begin(), sweep.findings.end());
            placed += sweep.placed;
            planned += sweep.reached;
            opened += sweep.opened;
            // One walk by keys: to the farthest plain cell of the first reach.
            if (value == 0 && walkFrom.x >= 0) {
                OnFloor(floor, walkFrom);
                road::Player p(*game, 20000);
                Cell far = walkFrom;
                int farthest = -1;
                for (const auto& [c, dist] : p.Reachable())
                    if (dist > farthest && dist <= kWalkSteps && first.count(c)) {
                        bool plain = true;
                        for (const CEvent* e : game->eventList->placedEvents)
                            if (e != nullptr && e->cellX == c.x && e->cellY == c.y) plain = false;
                        if (!plain) continue;
                        farthest = dist;
                        far = c;
                    }
                EXPECT_TRUE(p.WalkTo(far)) << "floor " << floor << ": the walk by keys to " << far.x << "," << far.y
                                           << " from " << walkFrom.x << "," << walkFrom.y << "; " << p.Where();
                walked += 1;
                walkSteps += farthest;
            }
        }
    }
    for (const std::string& f : findings) ADD_FAILURE() << "unreachable, with no event opening the way: " << f;
    std::printf("sweep: %d placed event cells, %d reached in the plan (not walked), %d with only their opener "
                "named, %zu neither; %d walks by keys (%d steps), %.1f CPU seconds\n",
                placed, planned, opened, findings.size(), walked, walkSteps,
                static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
    EXPECT_EQ(walked, static_cast<int>(Floors().size())) << "a floor's walk by keys was not played";
}

}  // namespace
}  // namespace road_sweeps

namespace road_sweeps {
namespace {

// Each kind of puzzle solved on a real floor by keys through the frame
// loop: from the floor's first arrival cell, the first cell that only a
// device's state lets the party reach (the search's own pick), planned by
// the solver and walked by the player. The floor is set up at the start;
// after that only keys are played.
struct PuzzleCase {
    const char* kind;
    int floor;
    int flags;  // the story's flags (-1: as the floors' openings leave them)
    Cell goal;  // a cell shut until the puzzle is solved
    int available = 0;  // a piece's flag the story has made available by then
};
const PuzzleCase kPuzzleCases[] = {
    // A barrier of the second set: the switch lowers it.
    {"barrier switches", 3, -1, {46, 40}},
    // Where circle 1314 carries the party between 40.0 and 45.0 degrees:
    // switches must cool the floor from 50.0 first.
    {"heat switches and magic circles", 13, -1, {32, 67}},
    {"magic-orb switches", 19, -1, {22, 74}},
    {"coloured seals", 30, -1, {43, 49}},
    // Barrier 4301 opens once a block stands on (60, 48).
    {"push blocks and block barriers", 43, 2, {58, 48}, 4321},
};

class RoadPuzzles : public RoadSweeps {};

TEST_F(RoadPuzzles, EachKindIsSolvedByKeys) {
    for (const PuzzleCase& c : kPuzzleCases) {
        SCOPED_TRACE(c.kind);
        const std::clock_t started = std::clock();
        NewGame();
        StoryFlags(c.flags);
        if (c.available != 0) game->eventList->flags[c.available] = 1;
        Cell start{-1, -1};
        for (const Cell& a : Arrivals(c.floor)) {
            OnFloor(c.floor, a);
            if (game->dungeon->TerrainGrid[a.x][a.y] != TERRAIN_ROCK) {
                start = a;
                break;
            }
        }
        const std::clock_t searched = std::clock();
        road::PuzzleSolver solver(*game);
        std::string why;
        const uint64_t stream = RandomState();
        const auto plan = solver.Solve(c.goal, false, &why);
        ASSERT_TRUE(plan.has_value()) << c.kind << ": " << why;
        EXPECT_EQ(RandomState(), stream) << c.kind << ": the search moved the played game's random stream";
        EXPECT_GE(plan->devicesUsed, 1) << c.kind << ": the goal was open from the start";
        road::Player p(*game, 20000);
        ASSERT_TRUE(road::PlayPlan(p, *game, *plan)) << c.kind;
        EXPECT_EQ(game->dungeon->PosX, c.goal.x) << c.kind;
        EXPECT_EQ(game->dungeon->PosY, c.goal.y) << c.kind;
        std::printf("%s, floor %d: %d,%d to %d,%d in %zu moves, %d devices used, %d states, %d moves tried, %lld frames, %.1f s (%.1f s set-up)\n",
                    c.kind, c.floor, start.x, start.y, c.goal.x, c.goal.y, plan->moves.size(), plan->devicesUsed,
                    plan->states, solver.probes(), static_cast<long long>(p.figures().frames),
                    static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC,
                    static_cast<double>(searched - started) / CLOCKS_PER_SEC);
    }
}

// A random fight called on the first frame of a plan's way (the floor's
// encounter count at its top) comes before a step: a new game's party,
// beaten or spent on floor 3, is sent home, and the plan is left without a
// fault, to be asked for again from the floor.
TEST_F(RoadPuzzles, AFightOnThePlansWayThatSendsThePartyHomeLeavesThePlan) {
    const PuzzleCase& c = kPuzzleCases[0];
    NewGame();
    StoryFlags(c.flags);
    for (const Cell& a : Arrivals(c.floor)) {
        OnFloor(c.floor, a);
        if (game->dungeon->TerrainGrid[a.x][a.y] != TERRAIN_ROCK) break;
    }
    road::PuzzleSolver solver(*game);
    const auto plan = solver.Solve(c.goal, false);
    ASSERT_TRUE(plan.has_value()) << c.kind;
    game->dungeon->encounterCounter = 2000;
    road::Player p(*game, 20000);
    EXPECT_FALSE(road::PlayPlan(p, *game, *plan)) << c.kind;
    EXPECT_EQ(p.figures().battles, 1);
    EXPECT_EQ(game->system->scene, SCENE_TOWN);
}

// The sliding floor: a cell beside the ice of floor 12 whose way from the
// arrival rides a slide (a step that carries the party on over the ice),
// planned and played by keys.
TEST_F(RoadPuzzles, ASlideIsRiddenByKeys) {
    constexpr int kFloor = 12;
    NewGame();
    StoryFlags(-1);
    Cell start{-1, -1};
    for (const Cell& a : Arrivals(kFloor)) {
        OnFloor(kFloor, a);
        if (game->dungeon->TerrainGrid[a.x][a.y] != TERRAIN_ROCK) {
            start = a;
            break;
        }
    }
    const CDungeon& d = *game->dungeon;
    road::PuzzleSolver solver(*game);
    const road::PuzzleSolver::Reach reach = solver.ReachableFrom(start, 1);
    std::optional<road::PuzzlePlan> ride;
    Cell goal{-1, -1};
    for (const Cell& c : reach.first) {
        if (d.TerrainGrid[c.x][c.y] != TERRAIN_FLOOR) continue;
        bool besideIce = false;
        for (int dir : kDirs) {
            const Cell n = Ahead(c, dir);
            if (Inside(n) && d.TerrainGrid[n.x][n.y] == TERRAIN_SLIDE) besideIce = true;
        }
        if (!besideIce) continue;
        auto plan = solver.Solve(c, false);
        if (!plan) continue;
        Cell at = start;
        for (const road::PuzzleMove& m : plan->moves) {
            const Cell next = Ahead(at, m.dir);
            if (!m.examine && std::abs(m.expect.x - at.x) + std::abs(m.expect.y - at.y) >= 2 && Inside(next) &&
                d.TerrainGrid[next.x][next.y] == TERRAIN_SLIDE)
                ride = plan;
            at = m.expect;
        }
        if (ride) {
            goal = c;
            break;
        }
    }
    ASSERT_TRUE(ride.has_value()) << "no way on floor " << kFloor << " from " << start.x << "," << start.y
                                  << " rides its ice";
    road::Player p(*game, 20000);
    ASSERT_TRUE(road::PlayPlan(p, *game, *ride));
    EXPECT_EQ(d.PosX, goal.x);
    EXPECT_EQ(d.PosY, goal.y);
    std::printf("sliding floor, floor %d: %d,%d to %d,%d in %zu moves, %lld frames\n", kFloor, start.x, start.y,
                goal.x, goal.y, ride->moves.size(), static_cast<long long>(p.figures().frames));
}

// What a search of the floor's puzzles must leave of the played game as
// it found it: the story's flags, the item tables, the party's money and
// tallies, where the party stands, the floor's placed events and the random
// stream.
struct PlayedState {
    std::vector<int32_t> flags;
    std::vector<int32_t> items;  // owned, ever obtained, upgrade level and percent, per item
    int64_t money = 0;
    int victories = 0, chestsOpened = 0;
    int floor = 0, x = 0, y = 0;
    std::vector<std::tuple<int, int, int, int>> placed;
    uint64_t random = 0;

    explicit PlayedState(const GameObjects& g) {
        flags.assign(g.eventList->flags, g.eventList->flags + EVENT_FLAG_COUNT);
        for (const int32_t* table : {CEquipList::ownedCount, CEquipList::everObtained, CEquipList::upgradeLevel,
                                     CEquipList::upgradePercent})
            items.insert(items.end(), table, table + ITEM_ID_COUNT);
        money = g.party->money;
        victories = g.party->victories;
        chestsOpened = g.party->chestsOpened;
        floor = g.dungeon->Floor;
        x = g.dungeon->PosX;
        y = g.dungeon->PosY;
        for (const CEvent* e : g.eventList->placedEvents)
            if (e != nullptr) placed.emplace_back(e->number, e->cellX, e->cellY, e->extra);
        random = RandomState();
    }
    // The entries that differ, by name.
    std::vector<std::string> Differences(const PlayedState& o) const {
        std::vector<std::string> out;
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n)
            if (flags[n] != o.flags[n]) out.push_back("flag " + std::to_string(n));
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] != o.items[i])
                out.push_back("item table " + std::to_string(i / ITEM_ID_COUNT) + " entry " +
                              std::to_string(i % ITEM_ID_COUNT));
        if (money != o.money) out.push_back("money");
        if (victories != o.victories || chestsOpened != o.chestsOpened) out.push_back("the party's tallies");
        if (floor != o.floor || x != o.x || y != o.y) out.push_back("the party's cell");
        if (placed != o.placed) out.push_back("the placed events");
        if (random != o.random) out.push_back("the random stream");
        return out;
    }
};

// A search tries every chest, switch and gimmick in reach in its scratch
// game, whose scripts give items and money and write flags: none of it
// reaches the played game. Floors whose reach opens chests: floor 1 with
// the story unopened, floor 3 as its openings leave it (its barrier
// switches), floor 9 (its switches and barriers).
TEST_F(RoadPuzzles, ASearchLeavesThePlayedGameAsItWas) {
    struct Case {
        int floor;
        int flags;
    };
    const std::vector<Case> cases = {{1, 0}, {3, -1}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor << ", story flags " << c.flags);
        NewGame();
        StoryFlags(c.flags);
        const Cell start = OnFloorAtFirstArrival(c.floor);
        ASSERT_GE(start.x, 0);
        const PlayedState before(*game);
        road::PuzzleSolver solver(*game);
        const road::PuzzleSolver::Reach reach = solver.ReachableFrom(start, 400);
        const std::vector<std::string> changed = PlayedState(*game).Differences(before);
        std::string named;
        for (std::size_t i = 0; i < changed.size() && i < 12; ++i) named += "; " + changed[i];
        EXPECT_TRUE(changed.empty()) << changed.size() << " entries of the played game changed" << named;
        EXPECT_GT(solver.probes(), 0) << "the search tried nothing";
        std::printf("floor %d, story flags %d: %d probes, %d states, %zu played entries changed\n", c.floor, c.flags,
                    solver.probes(), reach.states, changed.size());
    }
}

// What a device does depends on flags it does not write: the heat floor's
// reset device turns every switch off, and a switch it finds off it leaves
// unwritten. With one switch on before the reset is first examined, and
// another turned on after (by a switch the search examined, or by the
// played game between two plans), the reset turns both off.
TEST_F(RoadPuzzles, TheResetDeviceTurnsOffTheSwitchesTurnedOnSinceItWasFirstExamined) {
    constexpr int kFloor = 13, kReset = 1350, kSwitch = 1316, kFirst = 1318, kSecond = 1319;
    // A cell beside a placed event's, facing it.
    const auto beside = [&](int number, int extra, Cell& from, int& dir) {
        for (const CEvent* e : game->eventList->placedEvents) {
            if (e == nullptr || e->number != number || (extra >= 0 && e->extra != extra)) continue;
            for (int way : kDirs) {
                const Cell c = Ahead({e->cellX, e->cellY}, (way == FACING_UP     ? FACING_DOWN
                                                            : way == FACING_DOWN ? FACING_UP
                                                            : way == FACING_LEFT ? FACING_RIGHT
                                                                                 : FACING_LEFT));
                if (Inside(c) && game->dungeon->TerrainGrid[c.x][c.y] != TERRAIN_ROCK) {
                    from = c;
                    dir = way;
                    return true;
                }
            }
        }
        return false;
    };
    for (bool bySearch : {true, false}) {
        SCOPED_TRACE(bySearch ? "the second switch examined in the search" : "the second switch turned by play");
        NewGame();
        StoryFlags(-1);
        ASSERT_GE(OnFloorAtFirstArrival(kFloor).x, 0);
        int32_t* flags = game->eventList->flags;
        flags[kFirst] = 1;
        Cell reset, second;
        int resetDir = 0, secondDir = 0;
        ASSERT_TRUE(beside(kReset, -1, reset, resetDir));
        ASSERT_TRUE(beside(kSwitch, kSecond, second, secondDir));
        road::PuzzleSolver solver(*game);
        EXPECT_EQ(solver.ExamineWrites(reset, resetDir), (std::map<int, int>{{kFirst, 0}}));
        if (bySearch) {
            EXPECT_EQ(solver.ExamineWrites(second, secondDir), (std::map<int, int>{{kSecond, 1}}));
            EXPECT_EQ(solver.ExamineWrites(reset, resetDir, {{kSecond, 1}}),
                      (std::map<int, int>{{kFirst, 0}, {kSecond, 0}}));
        } else {
            flags[kSecond] = 1;
            solver.Refresh();
            EXPECT_EQ(solver.ExamineWrites(reset, resetDir), (std::map<int, int>{{kFirst, 0}, {kSecond, 0}}));
        }
        // Found off, the switches are left as they stand.
        EXPECT_EQ(solver.ExamineWrites(reset, resetDir, {{kFirst, 0}, {kSecond, 0}}), (std::map<int, int>{}));
    }
}

// The planner keeps out of shunned ground: floor 10's shortest way from
// its gate's warp point to the event cell 1020 runs through the floor's
// eastern reaches; with a spot of that way shunned the walk goes round the
// shunned square by a longer way, and where the target itself lies in
// shunned ground the walk goes in (no other way is left).
class RoadWalks : public RoadSweeps {};

TEST_F(RoadWalks, AWalkGoesRoundShunnedGround) {
    constexpr int kFloor = 10;
    const Cell start{51, 32}, target{42, 69};
    const auto walk = [&](const std::optional<Cell>& spot) {
        NewGame();
        StoryFlags(-1);
        OnFloor(kFloor, start);
        road::Player p(*game, 20000);
        if (spot) p.Shun(kFloor, *spot);
        EXPECT_TRUE(p.WalkTo(target)) << p.Where();
        return p.walked;
    };
    const auto inSquare = [](Cell c, Cell spot) {
        return std::abs(c.x - spot.x) <= road::Player::kShunRadius && std::abs(c.y - spot.y) <= road::Player::kShunRadius;
    };
    const std::vector<Cell> shortest = walk(std::nullopt);
    ASSERT_GE(shortest.size(), 4u * road::Player::kShunRadius);
    ASSERT_EQ(shortest.back(), target);
    // A spot of the way halfway along: gone round.
    const Cell middle = shortest[shortest.size() / 2];
    const std::vector<Cell> round = walk(middle);
    ASSERT_FALSE(round.empty());
    EXPECT_EQ(round.back(), target);
    EXPECT_GT(round.size(), shortest.size());
    for (const Cell& c : round) EXPECT_FALSE(inSquare(c, middle)) << c.x << "," << c.y << " is shunned";
    // The target's own ground: walked into, by as short a way as any that
    // crosses as little of it.
    const std::vector<Cell> in = walk(target);
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(in.back(), target);
    int crossed = 0;
    for (const Cell& c : in) crossed += inSquare(c, target) ? 1 : 0;
    EXPECT_LE(crossed, 2 * road::Player::kShunRadius + 1);
    std::printf("floor %d, %d,%d to %d,%d: %zu cells, %zu round a spot shunned at %d,%d, %zu with the target's ground shunned\n",
                kFloor, start.x, start.y, target.x, target.y, shortest.size(), round.size(), middle.x, middle.y,
                in.size());
}

}  // namespace
}  // namespace road_sweeps
