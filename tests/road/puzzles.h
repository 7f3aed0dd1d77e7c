// The floors' puzzles solved for the player: a search over the states a
// floor's devices can put it in (switch and seal flags, the heat of the
// floor, the cells of the push blocks, barriers taken away), in which every
// move is tried on a second copy of the game (a scratch game the search
// owns) by the game's own code: the dungeon's examine and arrival checks
// start the placed events there and their scripts run to their end. What a
// script changed is the move's result. The played game is only read: its
// flags, grids and placed events are copied into the scratch game.
//
// Walking inside one state follows the dungeon's rules as the driver's
// planner does (walls, examine events that block their cell, sliding
// floors); a step onto a gimmick that carries the party (warps, arrows,
// wind, magic circles) is tried in the scratch game too, so that a circle
// carries the party only at a heat inside its range.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/entry.h"
#include "platform/platform.h"
#include "player.h"

class CEvent;

namespace road {

// Relay points only mark their warp point done and leave: the party walks
// on over them. Push blocks move one cell away from the party examining them.
inline constexpr int kRelayPoint = 10;
inline constexpr int kPushBlock = 23;

// The cell one step from a cell in a direction (FACING_UP...), and the
// arrow key of a direction.
Cell CellAhead(Cell c, int dir);
unsigned ArrowFor(int dir);

// One move of a plan: a step in a direction (the party lands on `expect`,
// carried on by whatever the cell does), or an examination of the cell
// ahead in that direction.
struct PuzzleMove {
    int dir = 0;
    bool examine = false;
    Cell expect;
    // An examination that pushes a block: the cell the block lands on.
    Cell pushed{-1, -1};
};

struct PuzzlePlan {
    std::vector<PuzzleMove> moves;
    int devicesUsed = 0;  // examinations and steps that changed the floor
    int states = 0;       // states the search looked at
};

// A placed event of the floor that a puzzle's devices keep shut: a switch,
// a barrier, a marker, a heat circle, a block. Gimmicks of the floors (below
// the story's numbers) count, and so does any event placed on two or more
// cells of the floors (the story's scenes stand on one cell each).
bool IsPuzzlePiece(int number);

// The scratch game's scripts draw from the one random generator the played
// game draws from; a search puts its stream back as it found it, so solving
// a puzzle changes nothing the played game will draw.
class KeptRandomStream {
public:
    KeptRandomStream() : state_(RandomState()) {}
    ~KeptRandomStream() { SetRandomState(state_); }
    KeptRandomStream(const KeptRandomStream&) = delete;
    KeptRandomStream& operator=(const KeptRandomStream&) = delete;

private:
    uint64_t state_;
};

class PuzzleSolver {
public:
    // The floor as the game shows it now, from the party's cell.
    explicit PuzzleSolver(const GameObjects& g);
    ~PuzzleSolver();
    PuzzleSolver(const PuzzleSolver&) = delete;
    PuzzleSolver& operator=(const PuzzleSolver&) = delete;

    // A plan from the party's cell: to stand on the goal, or (examine) to
    // face it from a neighbouring cell and examine it. Empty when no state
    // the search reaches within its bound lets the party there; `why` then
    // names the floor and the cell.
    std::optional<PuzzlePlan> Solve(Cell goal, bool examine, std::string* why = nullptr, int stateBound = 6000);

    // A block barrier (examined, it gives way once a push block stands on
    // every mark of its puzzle): a plan from the party's cell that walks to
    // its room (by Solve where the way there takes a device or a warp),
    // pushes the floor's blocks onto the marks, examines it and stands on
    // it. The pushes are searched over the blocks' cells (puzzle_blocks.cpp),
    // and the plan is tried push by push in the scratch game before it is
    // given. Empty when no plan is found within the bound; `why` then names
    // the floor and the barrier's cell.
    std::optional<PuzzlePlan> SolveBlockBarrier(Cell barrier, std::string* why = nullptr, int stateBound = 400000);

    // What the last block search took in.
    struct BlockFigures {
        int marks = 0, blocks = 0, pushes = 0, states = 0;
    };
    const BlockFigures& lastBlocks() const { return lastBlocks_; }

    // Every cell the party can stand on in some state the search reaches
    // from a start cell (the sweeps), and the cells it reaches with the
    // floor as it stands.
    struct Reach {
        std::set<Cell> any;
        std::set<Cell> first;
        // Cells first reached in a state a device made, in the order found.
        std::vector<Cell> beyond;
        int states = 0;
        int devices = 0;  // states reached by a device
        bool bounded = false;  // the search stopped at its bound
        // The cells of the devices (examined, or stepped onto) that changed
        // the floor in some state the search took.
        std::set<Cell> used;
        // The cells of the events examined there that ended the way (a
        // story's scene, a fight): no device.
        std::set<Cell> scenes;
        // The cells of the step events that carried the party on (a warp,
        // a magic circle in its range), each with where it first landed.
        std::map<Cell, Cell> carried;
        // Every flag a device was seen to write.
        std::set<int> written;
        // The cells of the events examined there that wrote a flag and left
        // the party on the floor, whether or not the ways changed (a pillar
        // that changes how the floor's seals answer).
        std::set<Cell> writers;
    };
    Reach ReachableFrom(Cell start, int stateBound = 6000);

    // The played game read again after it has moved on (on the same floor,
    // its placed events in their slots): what the solver learnt of the
    // floor's devices serves the next plan.
    void Refresh();

    // The flags examining the cell ahead of `from` (facing `dir`) writes,
    // with the floor as the played game stands but for `flags`, as the
    // search learns it (its memos serve).
    std::map<int, int> ExamineWrites(Cell from, int dir, const std::map<int, int>& flags = {});

    // Whether the last search stopped at its bound rather than running out
    // of states.
    bool lastBounded() const { return lastBounded_; }

    int probes() const { return probes_; }
    int64_t scratchFrames() const { return scratchFrames_; }

private:
    struct State {
        std::map<int, int> flags;   // flags the devices have written
        std::vector<Cell> blocks;   // the push blocks' cells, in slot order
        std::vector<int> removed;   // slots a device took away, ascending
        Cell party;
    };
    struct Region;
    struct Slot {
        int number, x, y, extra, trigger;
    };
    struct StepResult {
        enum Kind { WALL, FLOOR, END, ACTION } kind = WALL;
        Cell at;
    };
    struct Probe {
        bool action = false;  // the floor changed
        std::map<int, int> flags;  // flags written
        std::vector<Cell> blocks;
        std::vector<int> removed;  // slots it took away
        Cell party;
    };

    const GameObjects& g_;
    int floor_ = 0;
    std::vector<int32_t> baseFlags_;
    std::vector<Slot> slots_;
    std::vector<int> blockSlots_;
    int probes_ = 0;
    bool lastBounded_ = false;
    BlockFigures lastBlocks_;
    int64_t scratchFrames_ = 0;
    int temperature_ = 500;
    int stepNumber_ = 0;  // of the step event whose memo is read
    // A device: its cell and the way the party faces it (a step onto it, or
    // an examination of it).
    using Device = std::tuple<int, int, int>;
    // Each device's flags seen written, the other flags its result was seen
    // to depend on, and the flags it was tried with turned (below); and
    // memos of the probes.
    std::map<Device, std::set<int>> written_;
    std::map<Device, std::set<int>> reads_;
    std::map<Device, std::set<int>> checked_;
    std::map<Cell, Cell> carried_;  // step cells seen to carry the party, and where to
    // Every flag a device was seen to write, or the played game changed
    // between two plans: the flags a device's result may depend on.
    std::set<int> writtenAny_;
    std::map<std::string, Probe> examineMemo_;
    // A push as it moved its block and the party, relative to their cells.
    struct PushMemo {
        bool action;
        std::map<int, int> flags;
        Cell moved, party;
        bool left;
    };
    std::map<std::string, PushMemo> pushMemo_;
    std::map<std::string, Probe> stepMemo_;

    void ReadFloor();
    int FlagIn(const State& s, int number) const;
    void Apply(const State& s);
    void Region(const State& s, Cell start, struct Region& out, Cell target);
    StepResult Land(const State& s, const struct Region& r, int x, int y, int dir, Cell target);
    Probe ProbeStep(const State& s, int slot, int dir);
    Probe ProbeExamine(const State& s, Cell from, int dir);
    Probe RunStep(const State& s, int slot, int dir);
    Probe RunExamine(const State& s, Cell from, int dir);
    // The flags a device's memo is keyed on, and those of the floor's
    // devices it has not yet been tried with turned.
    std::set<int> KeyFlags(const Device& at);
    std::set<int> Unchecked(const Device& at);
    void LearnReads(const State& s, const Device& at, const Probe& seen,
                    const std::function<Probe(const State&)>& run);
    void NoteWrites(const Device& at, const Probe& p);
    Probe RunScratch(const State& s, int ownNumber);
    std::string Key(const State& s) const;
    std::string Passage(const State& s);
    std::string MemoKey(const State& s, int x, int y, int dir, bool step);
    State After(const State& s, const Probe& p) const;
    template <class Done>
    std::optional<PuzzlePlan> Search(Cell start, Done done, int stateBound, Reach* reach);
};

// The driver's call when its way is shut: a plan from the party's cell to
// the goal (standing on it, or examining it), as key moves; empty when the
// floor's puzzle has no solution (the reason names the floor and the cell).
std::optional<PuzzlePlan> SolvePuzzleOnFloor(const GameObjects& g, Cell goal, bool examine,
                                             std::string* why = nullptr);

// Plays a plan by keys through the player: each step pressed and played on
// until the game waits again, each examination faced and decided; false,
// with a failure naming the floor and cells, when the game did not land
// where the plan said.
bool PlayPlan(Player& p, const GameObjects& g, const PuzzlePlan& plan);

}  // namespace road
