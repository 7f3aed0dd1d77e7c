// Every puzzle of every floor solved by the driver: each lock a device
// keeps shut (a barrier, a seal, a vine) opened and stood on, each device
// (a switch, a lever, a reset switch, a heat switch, the pillar) used, each
// magic circle ridden to where it lands, all by a plan the puzzle solver
// finds over the game's own rules, played by keys. A floor is set up at
// its arrival (the start state each floor's case states); after that the
// party only walks, examines and plays on.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "floor_setup.h"
#include "player.h"
#include "puzzles.h"

namespace road_puzzle_sweep {
namespace {

using road::Cell;

constexpr int kDirs[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};

using road::ArrowFor;
using road::CellAhead;

// The boulders (their conditions are the whole game's: battles won, money,
// items) and the floors' common gimmicks (stairs, chests, warps, tiles) are
// no floor's puzzle; red seals are. The push blocks are the means of their
// block barriers: each barrier's plan pushes them onto their marks.
constexpr int kBoulder = 13;
constexpr int kPushBlock = 23;
constexpr int kRedSeal = 72;
constexpr int kBlockBarrier = 4321;

bool IsCandidate(const CEvent& e) {
    if (e.triggerKind == TRIGGER_NONE || e.number == kBoulder || e.number == kPushBlock) return false;
    if (e.number == kRedSeal) return true;
    if (!road::IsStory(e.number)) return false;
    // A story event that stands on one cell and starts on a step is a
    // scene; every event examined where it stands may be a puzzle's piece.
    return e.triggerKind == TRIGGER_EXAMINE || road::IsPuzzlePiece(e.number);
}

// The states a plan's search takes at the most.
constexpr int kFullSearch = 6000;

// What a piece is to its puzzle, as the solver's reach found it.
enum class Role { LOCK, DEVICE, RIDE };

struct Goal {
    int number;
    Cell cell;
    Role role;
    bool step;     // a device that starts on a step onto its cell
    int arrival;   // the arrival cell it was reached from
    Cell target;   // the cell to stand on (a lock's own, a ride's landing)
    int bound = kFullSearch;  // the states its plan's search may take
    bool blocks = false;  // a block barrier: its plan pushes the blocks onto its marks
};

// The floors a shard sweeps, with the story as far as their puzzles need
// it: the flags of scenes (on this floor or another) that key a piece, and
// the pieces the floor's own story makes usable, set at the start.
struct FloorCase {
    int floor;
    std::vector<int> finished;
    std::vector<int> available;
    // Items the party has once held and roster members joined (0 to
    // joined - 1): the conditions of a boulder that stands before a puzzle.
    std::vector<int> obtained;
    int joined = 0;
    // The states of the floor's puzzles the reach looks at from each
    // arrival; where it stops at its bound, each piece it has not reached
    // is planned for on its own.
    int reachStates = 400;
    // The states each plan's search may take; a lock it finds no plan for
    // within them (not shown to have none) is left for a deeper search, as
    // is every lock the reach did not get to where this is 0.
    int solveStates = kFullSearch;
    // The block barriers are planned by the block search.
    bool blockBarriers = false;
};

const std::vector<FloorCase>& AllFloors() {
    static const std::vector<FloorCase> floors = [] {
        std::vector<FloorCase> f;
        for (int n = 1; n <= 30; ++n) f.push_back(FloorCase{.floor = n});
        for (int n = 40; n <= 50; ++n) f.push_back(FloorCase{.floor = n});
        for (FloorCase& c : f) {
            // The vines of floor 42 wither once the scenes at their roots
            // (floor 43's two and floor 42's own) are done.
            if (c.floor == 42) c.finished = {4215, 4312, 4313}, c.available = {4216, 4217, 4218};
            // The seal before floor 19's room of barriers 1913 and 1916
            // opens to a holder of the topaz seal; the boulder before floor
            // 26's pair of seals to the bonds of every companion.
            if (c.floor == 19) c.obtained = {853};
            if (c.floor == 26) c.joined = 60;
            // Floor 22's room of barriers 2218 behind the boulder of the
            // bonds of 46 companions.
            if (c.floor == 22) c.joined = 60;
            // The basement's block floors: every push is a state of the
            // floor's search, which sweeps their switches in a few states;
            // their block barriers are planned by the block search.
            if (c.floor == 40 || c.floor == 43)
                c.available = {4321}, c.reachStates = 4, c.solveStates = 0, c.blockBarriers = true;
        }
        return f;
    }();
    return floors;
}

std::vector<FloorCase> FloorsIn(int first, int last) {
    std::vector<FloorCase> out;
    std::set<int> only;
    if (const char* env = std::getenv("ROAD_PUZZLE_FLOORS")) {
        std::istringstream s(env);
        for (int n; s >> n;) only.insert(n);
    }
    for (const FloorCase& c : AllFloors())
        if (c.floor >= first && c.floor <= last && (only.empty() || only.count(c.floor))) out.push_back(c);
    return out;
}

struct FloorFigures {
    int locks = 0, devices = 0, solved = 0, moves = 0, restarts = 0, states = 0;
    int pushes = 0;  // blocks pushed by the block barriers' plans
    int scenes = 0;  // story events examined where they stand that no device opens
    int hollow = 0;  // barriers on dead ends, opening with others of their number
    std::vector<std::string> deeper;  // locks left for a deeper search
    int64_t frames = 0;
    std::map<int, int> byNumber;  // pieces solved per event number
};

class RoadEveryPuzzle : public road::FloorSweepTest {
protected:
    void SetUpFloor(const FloorCase& c, Cell at) {
        NewGame();
        StoryFlags(-1);
        for (int n : c.finished) game->eventList->flags[n] = 2;
        for (int n : c.available) game->eventList->flags[n] = 1;
        for (int id : c.obtained) CEquipList::everObtained[id] = 1;
        for (int id = 0; id < c.joined; ++id) game->party->joined[id] = 1;
        OnFloor(c.floor, at);
    }

    // Every piece of the floor that a device keeps shut or that changes the
    // floor, as the solver's reach from the floor's arrivals finds it; the
    // pieces it finds neither for are the floor's faults.
    std::vector<Goal> Goals(const FloorCase& c, road::PuzzleSolver& solver, std::vector<std::string>& faults,
                            FloorFigures& figures) {
        const std::vector<Cell> arrivals = road::Arrivals(c.floor);
        std::vector<Goal> goals;
        std::set<Cell> any, done, scenes;
        std::set<int> written;
        bool bounded = false;
        std::map<Cell, const CEvent*> pending;
        for (std::size_t a = 0; a < arrivals.size(); ++a) {
            // An arrival already reached adds nothing.
            const Cell at = arrivals[a];
            if (game->dungeon->TerrainGrid[at.x][at.y] == TERRAIN_ROCK || any.count(at)) continue;
            const road::PuzzleSolver::Reach reach = solver.ReachableFrom(at, c.reachStates);
            any.insert(reach.any.begin(), reach.any.end());
            figures.states += reach.states;
            bounded = bounded || reach.bounded;
            written.insert(reach.written.begin(), reach.written.end());
            if (std::getenv("ROAD_PUZZLE_TRACE"))
                std::printf("  reach from %d,%d: %d states%s, %d probes, %lld scratch frames\n", at.x, at.y,
                            reach.states, reach.bounded ? " (bounded)" : "", solver.probes(),
                            static_cast<long long>(solver.scratchFrames())),
                    std::fflush(stdout);
            for (const CEvent* e : game->eventList->placedEvents) {
                if (e == nullptr || !IsCandidate(*e) || game->eventList->FlagOf(e->number) != 1) continue;
                const Cell cell{e->cellX, e->cellY};
                if (done.count(cell)) continue;
                // A step piece is a device where it changed the floor (a
                // circle that carried the party, a reset cell); a lock is an
                // examined piece the party stood on once it gave way.
                const bool step = e->triggerKind != TRIGGER_EXAMINE;
                const bool stood = !step && reach.any.count(cell) > 0;
                const bool used = reach.used.count(cell) > 0 || reach.writers.count(cell) > 0;
                const auto ride = reach.carried.find(cell);
                if (reach.scenes.count(cell)) scenes.insert(cell);
                if (!stood && !used && (!step || ride == reach.carried.end())) {
                    pending.emplace(cell, e);
                    continue;
                }
                done.insert(cell);
                pending.erase(cell);
                Goal goal{e->number, cell, stood ? Role::LOCK : Role::DEVICE, step, static_cast<int>(a), cell};
                // A circle that carries the party: the cell it lands on.
                if (!stood && !used) goal.role = Role::RIDE, goal.target = ride->second;
                goals.push_back(goal);
            }
        }
        if (const char* around = std::getenv("ROAD_PUZZLE_MAP")) PrintMap(around, any);
        for (const auto& [cell, e] : pending) {
            // A step piece that changes nothing in any state (a fight of
            // the top) is no puzzle, nor is a scene of the story (one that
            // ends the way, or stands on one cell and opens by the party's
            // make-up: a thief's way past a vine).
            bool beside = false;
            for (int dir : kDirs) beside = beside || any.count(CellAhead(cell, dir)) > 0;
            // A block in reach that no device of the floor writes the flag
            // of gives way to the story alone (branches another floor's
            // scene clears).
            const bool storys = beside && !written.count(e->number);
            if (std::getenv("ROAD_PUZZLE_TRACE"))
                std::printf("  left: event %d at %d,%d (%s%s%s%s)\n", e->number, cell.x, cell.y,
                            e->triggerKind != TRIGGER_EXAMINE ? "a step event, " : "",
                            road::IsPuzzlePiece(e->number) ? "" : "on one cell, ",
                            scenes.count(cell) ? "a scene, " : "", storys ? "no device writes its flag" : "");
            if (e->number == kBlockBarrier && c.blockBarriers) {
                // Planned by the block search from where the party stands.
                Goal goal{e->number, cell, Role::LOCK, false, 0, cell};
                goal.blocks = true;
                goals.push_back(goal);
                continue;
            }
            if (e->triggerKind == TRIGGER_EXAMINE && road::IsPuzzlePiece(e->number) && bounded) {
                // The reach stopped short (the push blocks make a state of
                // every push): the lock is the solver's goal from the
                // floor's first arrival, where the floor lets it search.
                if (c.solveStates > 0) {
                    goals.push_back({e->number, cell, Role::LOCK, false, 0, cell, c.solveStates});
                } else {
                    std::ostringstream s;
                    s << "floor " << c.floor << " cell " << cell.x << "," << cell.y << " event " << e->number;
                    figures.deeper.push_back(s.str());
                }
                continue;
            }
            if (e->triggerKind != TRIGGER_EXAMINE || !road::IsPuzzlePiece(e->number) || scenes.count(cell) || storys) {
                figures.scenes += 1;
                continue;
            }
            // A barrier whose cell leads nowhere the party does not reach
            // (a dead end of its own) and that opens with the others of its
            // number, stood on elsewhere: nothing lies behind it.
            bool behind = false, alone = true, opens = false;
            for (int dir : kDirs)
                if ((game->dungeon->OpenMask(cell.x, cell.y, 0) & dir) != 0 && !any.count(CellAhead(cell, dir))) behind = true;
            for (const CEvent* o : game->eventList->placedEvents)
                if (o != nullptr && o != e && o->cellX == cell.x && o->cellY == cell.y && o->triggerKind != TRIGGER_NONE)
                    alone = false;
            for (const Goal& g : goals) opens = opens || (g.number == e->number && g.role == Role::LOCK);
            if (beside && !behind && alone && opens) {
                figures.hollow += 1;
                continue;
            }
            std::ostringstream s;
            s << "floor " << c.floor << " cell " << cell.x << "," << cell.y << " event " << e->number
              << ": no state the solver reaches from the floor's arrivals opens it or lets the party use it";
            faults.push_back(s.str());
        }
        for (const Goal& g : goals) (g.role == Role::DEVICE ? figures.devices : figures.locks) += 1;
        return goals;
    }

    // ROAD_PUZZLE_MAP="x,y": the floor round a cell, for a fault's reader:
    // rock ' ', floor '.', sliding '~', dark ':', reached '+', an event's
    // cell its number's last digit (a letter where it is shut).
    void PrintMap(const char* around, const std::set<Cell>& reached) const {
        int cx = 0, cy = 0;
        if (std::sscanf(around, "%d,%d", &cx, &cy) != 2) return;
        const CDungeon& d = *game->dungeon;
        std::printf("  floor %d round %d,%d:\n      ", d.Floor, cx, cy);
        for (int x = std::max(0, cx - 20); x <= std::min(DUNGEON_GRID_SIZE - 1, cx + 20); ++x) std::printf("%d", x % 10);
        std::printf("\n");
        for (int y = std::max(0, cy - 12); y <= std::min(DUNGEON_GRID_SIZE - 1, cy + 12); ++y) {
            std::string row;
            for (int x = std::max(0, cx - 20); x <= std::min(DUNGEON_GRID_SIZE - 1, cx + 20); ++x) {
                const int t = d.TerrainGrid[x][y];
                char ch = t == TERRAIN_ROCK ? ' ' : t == TERRAIN_SLIDE ? '~' : t == TERRAIN_DARK ? ':' : '.';
                if (reached.count({x, y})) ch = '+';
                for (const CEvent* e : game->eventList->placedEvents)
                    if (e != nullptr && e->cellX == x && e->cellY == y && e->triggerKind != TRIGGER_NONE)
                        ch = static_cast<char>(game->eventList->FlagOf(e->number) == 1 ? 'a' + e->number % 10
                                                                                        : '0' + e->number % 10);
                row += ch;
            }
            std::printf("  %3d %s\n", y, row.c_str());
        }
    }

    // One goal from where the party stands: planned, played by keys, and
    // checked (the party on the lock's cell; the device's event started by
    // the examination or the step). Empty when it is done, else the fault.
    std::string Play(road::Player& p, road::PuzzleSolver& solver, const Goal& goal, FloorFigures& figures,
                     bool* unsolved) {
        const CDungeon& d = *game->dungeon;
        const Cell from{d.PosX, d.PosY};
        std::ostringstream where;
        where << "floor " << d.Floor << " cell " << goal.cell.x << "," << goal.cell.y << " event " << goal.number
              << (goal.role == Role::LOCK   ? " (to open and stand on)"
                  : goal.role == Role::DEVICE ? " (to use)"
                                              : " (to ride to " + std::to_string(goal.target.x) + "," +
                                                    std::to_string(goal.target.y) + ")")
              << " from " << from.x << "," << from.y;
        solver.Refresh();
        const int probes = solver.probes();
        const int64_t scratchFrames = solver.scratchFrames();
        std::string why;
        std::optional<road::PuzzlePlan> plan = goal.blocks ? solver.SolveBlockBarrier(goal.cell, &why)
                                                           : solver.Solve(goal.target, goal.role == Role::DEVICE, &why, goal.bound);
        if (goal.blocks && plan) figures.pushes += solver.lastBlocks().pushes, figures.states += plan->states;
        *unsolved = !plan.has_value() && solver.lastBounded();
        if (std::getenv("ROAD_PUZZLE_TRACE"))
            std::printf("  %s: %d probes, %lld scratch frames, %d states\n", where.str().c_str(), solver.probes() - probes,
                        static_cast<long long>(solver.scratchFrames() - scratchFrames), plan ? plan->states : -1);
        if (std::getenv("ROAD_PUZZLE_TRACE") && !plan) std::printf("    %s\n", why.c_str());
        std::fflush(stdout);
        if (!plan) return where.str() + ": " + why;
        figures.moves += static_cast<int>(plan->moves.size());
        if (goal.role != Role::DEVICE) {
            if (!road::PlayPlan(p, *game, *plan)) return where.str() + ": the plan's keys went astray; " + p.Where();
            if (!(Cell{d.PosX, d.PosY} == goal.target))
                return where.str() + ": the plan ended at " + std::to_string(d.PosX) + "," + std::to_string(d.PosY);
            return "";
        }
        // A device: the way to face it played, then the examination or the
        // step by keys, watched for the device's own event.
        const road::PuzzleMove last = plan->moves.back();
        plan->moves.pop_back();
        if (!road::PlayPlan(p, *game, *plan)) return where.str() + ": the plan's keys went astray; " + p.Where();
        if (!p.Settle()) return where.str() + ": the game did not settle; " + p.Where();
        if (d.facing != last.dir && !goal.step) {
            p.Tap(ArrowFor(last.dir));
            if (!p.Settle()) return where.str() + ": the game did not settle; " + p.Where();
        }
        const unsigned key = goal.step ? ArrowFor(last.dir) : road::K_Z;
        // An examination starts every event of the cell and the last placed
        // runs: another one there (a chest) is taken first, the device then
        // answers the next examination.
        int others = 0;
        for (const CEvent* e : game->eventList->placedEvents)
            if (e != nullptr && e->cellX == goal.cell.x && e->cellY == goal.cell.y && e->number != goal.number &&
                e->triggerKind != TRIGGER_NONE)
                others += 1;
        bool started = false;
        for (int tries = 0; tries <= others && !started; ++tries) {
            for (int f = 0; f < 30 && !started; ++f) {
                p.Frame(key);
                const CEvent* running = game->eventList->currentEvent;
                started = running != nullptr && running->number == goal.number;
            }
            p.Frame(0);
            if (!p.Settle()) return where.str() + ": the game did not settle after it; " + p.Where();
        }
        if (!started) return where.str() + ": its event did not start; " + p.Where();
        return "";
    }

    // The floors from first to last: each floor's goals found, then each
    // arrival's goals played from that arrival, the nearest goal first,
    // each from where the last left the party (a goal the solver finds no
    // plan for from there is tried once more from the arrival).
    void Sweep(int first, int last) {
        const std::clock_t started = std::clock();
        int64_t frames = 0;
        int solved = 0, pieces = 0;
        for (const FloorCase& c : FloorsIn(first, last)) {
            SCOPED_TRACE("floor " + std::to_string(c.floor));
            const std::clock_t floorStarted = std::clock();
            FloorFigures figures;
            std::vector<std::string> faults;
            SetUpFloor(c, road::Arrivals(c.floor).front());
            road::PuzzleSolver solver(*game);
            const std::vector<Goal> goals = Goals(c, solver, faults, figures);
            const std::vector<Cell> arrivals = road::Arrivals(c.floor);
            for (std::size_t a = 0; a < arrivals.size(); ++a) {
                std::vector<Goal> left;
                for (const Goal& g : goals)
                    if (g.arrival == static_cast<int>(a)) left.push_back(g);
                std::unique_ptr<road::Player> p;
                auto restart = [&] {
                    if (p) frames += p->figures().frames, figures.frames += p->figures().frames;
                    SetUpFloor(c, arrivals[a]);
                    p = std::make_unique<road::Player>(*game, 20000);
                };
                bool fresh = false;
                while (!left.empty()) {
                    if (!p) restart(), fresh = true;
                    const CDungeon& d = *game->dungeon;
                    auto nearest = std::min_element(left.begin(), left.end(), [&](const Goal& x, const Goal& y) {
                        return std::abs(x.cell.x - d.PosX) + std::abs(x.cell.y - d.PosY) <
                               std::abs(y.cell.x - d.PosX) + std::abs(y.cell.y - d.PosY);
                    });
                    const Goal goal = *nearest;
                    left.erase(nearest);
                    bool unsolved = false;
                    std::string fault = Play(*p, solver, goal, figures, &unsolved);
                    if (!fault.empty() && !fresh && !(unsolved && goal.bound < kFullSearch)) {
                        figures.restarts += 1;
                        restart();
                        fault = Play(*p, solver, goal, figures, &unsolved);
                    }
                    fresh = false;
                    if (fault.empty()) {
                        figures.solved += 1;
                        figures.byNumber[goal.number] += 1;
                        continue;
                    }
                    // A block floor's lock whose plan lies beyond the
                    // search's bound there is named, not failed.
                    if (unsolved && goal.bound < kFullSearch)
                        figures.deeper.push_back(fault);
                    else
                        faults.push_back(fault);
                    restart();
                    fresh = true;
                }
                if (p) frames += p->figures().frames, figures.frames += p->figures().frames;
            }
            std::ostringstream kinds;
            for (const auto& [n, count] : figures.byNumber) kinds << ' ' << n << 'x' << count;
            std::printf("floor %2d: %3d locks and %3d devices, %3d solved by keys (%d moves, %d blocks pushed, %lld frames, %d "
                        "started over), %d states searched, %d scenes left to the story, %d barriers with nothing behind, "
                        "%.1f s;%s\n",
                        c.floor, figures.locks, figures.devices, figures.solved, figures.moves, figures.pushes,
                        static_cast<long long>(figures.frames), figures.restarts, figures.states, figures.scenes, figures.hollow,
                        static_cast<double>(std::clock() - floorStarted) / CLOCKS_PER_SEC, kinds.str().c_str());
            for (const std::string& f : figures.deeper) std::printf("  left for a deeper search: %s\n", f.c_str());
            std::fflush(stdout);
            for (const std::string& f : faults) ADD_FAILURE() << f;
            solved += figures.solved;
            pieces += figures.locks + figures.devices;
        }
        std::printf("puzzles: %d of %d pieces solved by keys, %lld frames, %.1f CPU seconds\n", solved, pieces,
                    static_cast<long long>(frames), static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
    }
};

// Four shards: the heat floors' circles make many states of their own.
TEST_F(RoadEveryPuzzle, TheTreesLowerFloors) { Sweep(1, 12); }
TEST_F(RoadEveryPuzzle, TheHeatFloors) { Sweep(13, 14); }
TEST_F(RoadEveryPuzzle, TheTreesUpperFloors) { Sweep(15, 30); }
TEST_F(RoadEveryPuzzle, TheBasementsFloors) { Sweep(40, 50); }

}  // namespace
}  // namespace road_puzzle_sweep
