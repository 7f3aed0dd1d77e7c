#include "puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <tuple>
#include <sstream>

#include "app/effect.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/support/headless_platform.h"

namespace road {

namespace {

constexpr int kWays[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};
constexpr int N = DUNGEON_GRID_SIZE;

bool OnGrid(Cell c) { return c.x >= 0 && c.y >= 0 && c.x < N && c.y < N; }

bool IsLinkEvent(int number) {
    for (FloorLinkKind k : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT, FloorLinkKind::HOLE})
        if (FloorLinkEvent(k) == number) return true;
    return false;
}


// The second copy of the game the search tries its moves in.
GameObjects& Scratch() {
    static GameObjects* scratch = [] {
        // The item table's counts are one for the process: building a game
        // sets them to a new game's, so the played game's are kept.
        struct Counts {
            int32_t* table;
            std::vector<int32_t> kept;
        };
        Counts counts[] = {{CEquipList::ownedCount, {}}, {CEquipList::everObtained, {}},
                           {CEquipList::upgradeLevel, {}}, {CEquipList::upgradePercent, {}}};
        for (Counts& c : counts) c.kept.assign(c.table, c.table + ITEM_ID_COUNT);
        auto* g = new GameObjects();
        g->effect = MakeEffectImages();
        {
            test_support::PicturesDecodedWhenNeeded deferred;
            BuildGameObjects(*g);
        }
        for (Counts& c : counts) std::copy(c.kept.begin(), c.kept.end(), c.table);
        // Its frames are never shown: the dungeon's effects are left off.
        g->system->dungeonEffectOff = 1;
        return g;
    }();
    return *scratch;
}

// The item tables (counts held, ever obtained, upgrades) are one for the
// process, the played game's and the scratch game's: a probe's script that
// gives an item (a chest's) writes them. The scratch game's tables are its
// own for the probe: as the played game's stand when it starts, and put
// back as they were when it ends.
class ScratchItemTables {
public:
    ScratchItemTables() {
        for (int t = 0; t < 4; ++t) std::copy(kTables[t], kTables[t] + ITEM_ID_COUNT, kept_[t]);
    }
    ~ScratchItemTables() {
        for (int t = 0; t < 4; ++t) std::copy(kept_[t], kept_[t] + ITEM_ID_COUNT, kTables[t]);
    }
    ScratchItemTables(const ScratchItemTables&) = delete;
    ScratchItemTables& operator=(const ScratchItemTables&) = delete;

private:
    static inline int32_t* const kTables[4] = {CEquipList::ownedCount, CEquipList::everObtained,
                                               CEquipList::upgradeLevel, CEquipList::upgradePercent};
    int32_t kept_[4][ITEM_ID_COUNT];
};

// Every floor's placement rows, counted by event number over distinct cells.
const std::map<int, int>& PlacedCells() {
    static const std::map<int, int> counts = [] {
        std::vector<int32_t> flags(EVENT_FLAG_COUNT, 1);
        std::map<int, std::set<std::tuple<int, int, int>>> cells;
        for (int floor = 1; floor <= 60; ++floor) {
            int count = 0;
            const FloorPlacement* rows = FloorPlacementList(floor, flags.data(), &count);
            for (int i = 0; i < count; ++i) cells[rows[i].number].insert({floor, rows[i].x, rows[i].y});
        }
        std::map<int, int> out;
        for (const auto& [number, set] : cells) out[number] = static_cast<int>(set.size());
        return out;
    }();
    return counts;
}

}  // namespace

unsigned ArrowFor(int dir) {
    switch (dir) {
        case FACING_UP: return K_UP;
        case FACING_RIGHT: return K_RIGHT;
        case FACING_DOWN: return K_DOWN;
        default: return K_LEFT;
    }
}

Cell CellAhead(Cell c, int dir) {
    if (dir == FACING_UP) c.y -= 1;
    if (dir == FACING_DOWN) c.y += 1;
    if (dir == FACING_LEFT) c.x -= 1;
    if (dir == FACING_RIGHT) c.x += 1;
    return c;
}

bool IsPuzzlePiece(int number) {
    if (!IsStory(number)) return true;
    const auto& counts = PlacedCells();
    auto it = counts.find(number);
    return it != counts.end() && it->second >= 2;
}

struct PuzzleSolver::Region {
    bool blocked[N][N];
    int stepSlot[N][N];
    // How each cell was reached: the cell before and the direction (0 for
    // the start, -1 for a cell not reached).
    Cell from[N][N];
    int dirTo[N][N];
    bool Has(Cell c) const { return dirTo[c.x][c.y] >= 0; }
    std::vector<Cell> order;
    // Cells reached that end a way (a story event, a link off the floor).
    std::set<Cell> ends;
    // Steps whose cell changes the floor: from a cell, in a direction.
    std::vector<std::pair<Cell, int>> actionSteps;
    int temperature = 500;
};

void PuzzleSolver::ReadFloor() {
    const CDungeon& d = *g_.dungeon;
    const CEventList& list = *g_.eventList;
    floor_ = d.Floor;
    baseFlags_.assign(list.flags, list.flags + EVENT_FLAG_COUNT);
    slots_.clear();
    blockSlots_.clear();
    for (int i = 0; i < PLACED_EVENT_COUNT; ++i) {
        const CEvent* e = list.placedEvents[i];
        if (e == nullptr) {
            slots_.push_back({-1, 0, 0, 0, 0});
            continue;
        }
        slots_.push_back({e->number, e->cellX, e->cellY, e->extra, e->triggerKind});
        if (e->number == kPushBlock) blockSlots_.push_back(i);
    }
    while (!slots_.empty() && slots_.back().number < 0) slots_.pop_back();
}

void PuzzleSolver::Refresh() {
    // What a move did depends on the cell, the flags it reads and writes
    // (in its memo's key) and the blocks' cells; the flags and the blocks
    // are read anew, and the placed events keep their slots. A flag the
    // played game changed since is one the floor's devices write.
    const std::vector<int32_t> before = baseFlags_;
    ReadFloor();
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n)
        if (before[n] != baseFlags_[n]) writtenAny_.insert(n);
}

PuzzleSolver::PuzzleSolver(const GameObjects& g) : g_(g) {
    const CDungeon& d = *g.dungeon;
    ReadFloor();
    // The scratch game stands on the same floor.
    GameObjects& s = Scratch();
    CDungeon& sd = *s.dungeon;
    sd.Floor = d.Floor;
    sd.mode = d.mode;
    std::memcpy(sd.TerrainGrid, d.TerrainGrid, sizeof sd.TerrainGrid);
    // The rules read the terrain; with no decoration and nothing explored
    // the scratch game's frames draw next to nothing of the map.
    std::memset(sd.DecorGrid, 0, sizeof sd.DecorGrid);
    std::memset(sd.ExploredGrid, 0, sizeof sd.ExploredGrid);
    for (CFoe*& foe : sd.foes) {
        delete foe;
        foe = nullptr;
    }
    // What the floor's boulders test of the party (its bonds, battles won,
    // money, crafts, depth and achievements) as the played party stands.
    if (g.party != nullptr && s.party != nullptr) {
        const CParty& from = *g.party;
        CParty& to = *s.party;
        std::copy(std::begin(from.joined), std::end(from.joined), std::begin(to.joined));
        std::copy(std::begin(from.achievementState), std::end(from.achievementState), std::begin(to.achievementState));
        to.victories = from.victories;
        to.money = from.money;
        to.itemsCrafted = from.itemsCrafted;
        to.deepestCorridorLayer = from.deepestCorridorLayer;
    }
    CEventList& sl = *s.eventList;
    sl.EndCurrentEvent();
    sl.ClearPlacedEvents();
}

PuzzleSolver::~PuzzleSolver() {
    GameObjects& s = Scratch();
    s.eventList->EndCurrentEvent();
    s.eventList->ClearPlacedEvents();
    InjectKeyState(SCAN_Z, false);
}

int PuzzleSolver::FlagIn(const State& s, int number) const {
    if (number < 0 || number >= EVENT_FLAG_COUNT) return 0;
    auto it = s.flags.find(number);
    return it != s.flags.end() ? it->second : baseFlags_[number];
}

void PuzzleSolver::Apply(const State& s) {
    GameObjects& sc = Scratch();
    CEventList& list = *sc.eventList;
    CDungeon& d = *sc.dungeon;
    CSystem& sys = *sc.system;
    list.EndCurrentEvent();
    std::memcpy(list.flags, baseFlags_.data(), sizeof(int32_t) * EVENT_FLAG_COUNT);
    for (const auto& [n, v] : s.flags) list.flags[n] = v;
    for (int i = 0; i < PLACED_EVENT_COUNT; ++i) {
        CEvent*& e = list.placedEvents[i];
        const bool want = i < static_cast<int>(slots_.size()) && slots_[i].number >= 0 &&
                          !std::binary_search(s.removed.begin(), s.removed.end(), i);
        if (!want) {
            delete e;
            e = nullptr;
            continue;
        }
        const Slot& spec = slots_[i];
        if (e == nullptr || e->number != spec.number || e->extra != spec.extra) {
            delete e;
            e = CreateEvent(&list, spec.x, spec.y, spec.number, spec.extra);
        }
        if (e == nullptr) continue;
        e->cellX = spec.x;
        e->cellY = spec.y;
    }
    for (std::size_t b = 0; b < blockSlots_.size(); ++b)
        if (CEvent* e = list.placedEvents[blockSlots_[b]]) {
            e->cellX = s.blocks[b].x;
            e->cellY = s.blocks[b].y;
        }
    d.PosX = s.party.x;
    d.PosY = s.party.y;
    d.state = DUNGEON_IDLE;
    d.encounterRate = 0;
    d.encounterCounter = 0;
    d.UpdateTemperature();
    sys.scene = SCENE_DUNGEON;
    sys.sceneTimer = 2;
}

PuzzleSolver::Probe PuzzleSolver::RunScratch(const State& s, int ownNumber) {
    // The event the dungeon started plays to its end with decide on every
    // other frame (a question keeps its first answer); a slide it hands
    // over to goes on until the party stops.
    GameObjects& sc = Scratch();
    CSystem& sys = *sc.system;
    CEventList& list = *sc.eventList;
    CDungeon& d = *sc.dungeon;
    probes_ += 1;
    Probe p;
    bool left = false, done = false;
    const int number = list.currentEvent != nullptr ? list.currentEvent->number : -1;
    int f = 0;
    for (; f < 4000 && !done; ++f) {
        if (sys.scene == SCENE_EVENT && list.currentEvent != nullptr) {
            InjectKeyState(SCAN_Z, f % 2 == 0);
            sys.UpdateTimers();
            sys.UpdateInput();
            HandleEventResult(sc, list.currentEvent->Run());
        } else if (sys.scene == SCENE_DUNGEON) {
            if (d.state == DUNGEON_IDLE) {
                done = true;
                break;
            }
            if (d.state != DUNGEON_SLIDE && d.state != DUNGEON_STEP) {
                left = true;
                break;
            }
            InjectKeyState(SCAN_Z, false);
            sys.UpdateTimers();
            sys.UpdateInput();
            d.UpdateLogic();
        } else {
            left = true;
            break;
        }
    }
    InjectKeyState(SCAN_Z, false);
    scratchFrames_ += f;
    if (std::getenv("ROAD_PROBE_TRACE"))
        std::printf("    probe event %d at %d,%d: %d frames%s, to %d,%d\n", number, s.party.x, s.party.y, f,
                    done ? "" : " (left)", d.PosX, d.PosY);
    if (!done) left = true;
    // What changed.
    bool changed = false, ownChanged = false;
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) {
        const int before = FlagIn(s, n);
        if (list.flags[n] == before) continue;
        if (n == ownNumber) ownChanged = true;
        p.flags[n] = list.flags[n];
        changed = true;
    }
    for (int slot : blockSlots_) {
        const CEvent* e = list.placedEvents[slot];
        p.blocks.push_back(e != nullptr ? Cell{e->cellX, e->cellY} : Cell{-1, -1});
    }
    if (p.blocks != s.blocks) changed = true;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        if (slots_[i].number < 0) continue;
        const bool wasGone = std::binary_search(s.removed.begin(), s.removed.end(), i);
        if (!wasGone && list.placedEvents[i] == nullptr) {
            p.removed.push_back(i);
            changed = true;
        }
    }
    p.party = {d.PosX, d.PosY};
    // A story's scene (its own flag finished, a battle, the town) opens
    // the way as the road's events do: no move of a puzzle.
    if (left || ownChanged || d.Floor != floor_) {
        p.action = false;
        p.party = {-1, -1};
    } else {
        p.action = changed;
    }
    list.EndCurrentEvent();
    sys.scene = SCENE_DUNGEON;
    d.state = DUNGEON_IDLE;
    d.Floor = floor_;
    return p;
}

std::string PuzzleSolver::MemoKey(const State& s, int x, int y, int dir, bool step) {
    // A move's result depends on the flags it writes (a switch reads the
    // flags it swaps) and on those it was seen to depend on (a reset reads
    // every switch it turns off), for a step on the floor's heat too (a
    // circle), for an examination on the blocks' cells (a block, a block
    // barrier).
    std::ostringstream k;
    k << (step ? 'S' : 'E') << x << ',' << y << ',' << dir;
    // The floors' common gimmicks (numbered below the story's: chests,
    // warps, tiles) do the same on every step onto their cell in one search.
    if (step && !IsStory(stepNumber_)) return k.str();
    for (int n : KeyFlags({x, y, dir})) k << ' ' << n << '=' << FlagIn(s, n);
    if (step) k << " t" << temperature_;
    if (!step)
        for (const Cell& b : s.blocks) k << ' ' << b.x << ',' << b.y;
    return k.str();
}

std::set<int> PuzzleSolver::KeyFlags(const Device& at) {
    std::set<int> flags = written_[at];
    const std::set<int>& read = reads_[at];
    flags.insert(read.begin(), read.end());
    return flags;
}

std::set<int> PuzzleSolver::Unchecked(const Device& at) {
    const std::set<int> keyed = KeyFlags(at);
    const std::set<int>& checked = checked_[at];
    std::set<int> out;
    for (int n : writtenAny_)
        if (!keyed.count(n) && !checked.count(n)) out.insert(n);
    return out;
}

void PuzzleSolver::NoteWrites(const Device& at, const Probe& p) {
    for (const auto& [n, v] : p.flags) {
        written_[at].insert(n);
        writtenAny_.insert(n);
    }
}

void PuzzleSolver::LearnReads(const State& s, const Device& at, const Probe& seen,
                              const std::function<Probe(const State&)>& run) {
    // A device may read flags it does not write: a reset finds the switches
    // it turns off, and one it finds off it leaves unwritten; a seal reads
    // the markers it answers to. Each flag the floor's devices write is
    // tried turned (0 to 1, else to 0) once per device, all of them at once
    // first: a result unlike the one seen keys the device's memo on the
    // flags whose turn changes it, found by halves (on all of a half whose
    // parts alone change nothing).
    const std::set<int> unchecked = Unchecked(at);
    if (unchecked.empty()) return;
    checked_[at].insert(unchecked.begin(), unchecked.end());
    const auto differs = [&](const std::set<int>& flags) {
        State turned = s;
        for (int n : flags) {
            const int v = FlagIn(s, n) == 0 ? 1 : 0;
            if (v == baseFlags_[n])
                turned.flags.erase(n);
            else
                turned.flags[n] = v;
        }
        const Probe p = run(turned);
        NoteWrites(at, p);
        return p.action != seen.action || p.flags != seen.flags || p.blocks != seen.blocks ||
               p.removed != seen.removed || !(p.party == seen.party);
    };
    // The flags of a set whose turn was seen to change the result.
    const std::function<void(const std::set<int>&)> find = [&](const std::set<int>& flags) {
        if (flags.size() > 1) {
            std::set<int> half[2];
            for (int n : flags) half[half[0].size() < flags.size() / 2 ? 0 : 1].insert(n);
            const bool first = differs(half[0]), second = differs(half[1]);
            if (first) find(half[0]);
            if (second) find(half[1]);
            if (first || second) return;
        }
        reads_[at].insert(flags.begin(), flags.end());
    };
    if (differs(unchecked)) find(unchecked);
}

PuzzleSolver::Probe PuzzleSolver::RunStep(const State& s, int slot, int dir) {
    const ScratchItemTables items;
    State at = s;
    at.party = {slots_[slot].x, slots_[slot].y};
    Apply(at);
    GameObjects& sc = Scratch();
    sc.dungeon->facing = dir;
    sc.dungeon->CheckCell();
    const int own = sc.eventList->currentEvent != nullptr ? sc.eventList->currentEvent->number : -1;
    return RunScratch(at, own);
}

PuzzleSolver::Probe PuzzleSolver::ProbeStep(const State& s, int slot, int dir) {
    const Cell cell{slots_[slot].x, slots_[slot].y};
    const Device at{cell.x, cell.y, dir};
    stepNumber_ = slots_[slot].number;
    // A memo serves once the step has been tried with every flag it may
    // read turned (the common gimmicks read none).
    const bool story = IsStory(stepNumber_);
    if (!story || Unchecked(at).empty()) {
        auto it = stepMemo_.find(MemoKey(s, cell.x, cell.y, dir, true));
        if (it != stepMemo_.end()) return it->second;
    }
    Probe p = RunStep(s, slot, dir);
    NoteWrites(at, p);
    if (story) LearnReads(s, at, p, [&](const State& t) { return RunStep(t, slot, dir); });
    if (p.action && Passage(After(s, p)) == Passage(s)) p.action = false;
    stepMemo_[MemoKey(s, cell.x, cell.y, dir, true)] = p;
    return p;
}

PuzzleSolver::Probe PuzzleSolver::RunExamine(const State& s, Cell from, int dir) {
    const ScratchItemTables items;
    State at = s;
    at.party = from;
    Apply(at);
    GameObjects& sc = Scratch();
    sc.dungeon->facing = dir;
    sc.dungeon->Examine();
    Probe p;
    if (sc.system->scene == SCENE_EVENT && sc.eventList->currentEvent != nullptr) {
        const int own = sc.eventList->currentEvent->number;
        p = RunScratch(at, own);
    }
    return p;
}

std::map<int, int> PuzzleSolver::ExamineWrites(Cell from, int dir, const std::map<int, int>& flags) {
    State s;
    s.party = from;
    for (const auto& [n, v] : flags)
        if (v != baseFlags_[n]) s.flags[n] = v;
    for (int slot : blockSlots_) s.blocks.push_back({slots_[slot].x, slots_[slot].y});
    return ProbeExamine(s, from, dir).flags;
}

PuzzleSolver::Probe PuzzleSolver::ProbeExamine(const State& s, Cell from, int dir) {
    const Cell cell = CellAhead(from, dir);
    const Device at{cell.x, cell.y, dir};
    // A push block: what a push does depends on the cells round it (the
    // other blocks within two cells, the events taken away, the flags it
    // wrote), so one push serves wherever the floor's other blocks stand.
    int pushed = -1;
    for (std::size_t b = 0; b < s.blocks.size(); ++b)
        if (s.blocks[b] == cell) pushed = static_cast<int>(b);
    std::string pushKey;
    if (pushed >= 0) {
        std::ostringstream k;
        k << 'P' << cell.x << ',' << cell.y << ',' << dir;
        for (std::size_t b = 0; b < s.blocks.size(); ++b)
            if (static_cast<int>(b) != pushed && std::abs(s.blocks[b].x - cell.x) + std::abs(s.blocks[b].y - cell.y) <= 2)
                k << ' ' << s.blocks[b].x - cell.x << ',' << s.blocks[b].y - cell.y;
        k << " |";
        for (int r : s.removed) k << ' ' << r;
        for (int n : KeyFlags(at)) k << ' ' << n << '=' << FlagIn(s, n);
        pushKey = k.str();
        auto pit = pushMemo_.find(pushKey);
        if (pit != pushMemo_.end()) {
            const PushMemo& m = pit->second;
            Probe p;
            p.action = m.action;
            p.flags = m.flags;
            p.blocks = s.blocks;
            p.blocks[pushed] = {cell.x + m.moved.x, cell.y + m.moved.y};
            p.party = m.left ? Cell{-1, -1} : Cell{from.x + m.party.x, from.y + m.party.y};
            return p;
        }
    }
    // A memo serves once the device has been tried with every flag it may
    // read turned (a push reads the cells round its block).
    if (pushed >= 0 || Unchecked(at).empty()) {
        auto it = examineMemo_.find(MemoKey(s, cell.x, cell.y, dir, false));
        if (it != examineMemo_.end()) {
            Probe p = it->second;
            if (p.party == Cell{-2, -2}) p.party = from;
            return p;
        }
    }
    Probe p = RunExamine(s, from, dir);
    NoteWrites(at, p);
    if (pushed < 0) LearnReads(s, at, p, [&](const State& t) { return RunExamine(t, from, dir); });
    // The examination starts every event of the cell, the last placed
    // running: one that took itself away there (a chest on a switch's cell)
    // lets the next examination start another.
    bool uncovered = false;
    for (int r : p.removed)
        if (Cell{slots_[r].x, slots_[r].y} == cell)
            for (int k = 0; k < static_cast<int>(slots_.size()); ++k)
                if (k != r && slots_[k].number >= 0 && Cell{slots_[k].x, slots_[k].y} == cell &&
                    !std::binary_search(s.removed.begin(), s.removed.end(), k))
                    uncovered = true;
    if (p.action && !uncovered && Passage(After(s, p)) == Passage(s)) p.action = false;
    Probe memo = p;
    if (memo.party == from) memo.party = {-2, -2};  // the party stays where it stands
    examineMemo_[MemoKey(s, cell.x, cell.y, dir, false)] = memo;
    if (pushed >= 0 && p.removed.empty() && p.blocks.size() == s.blocks.size()) {
        bool others = false;
        for (std::size_t b = 0; b < s.blocks.size(); ++b)
            others = others || (static_cast<int>(b) != pushed && !(p.blocks[b] == s.blocks[b]));
        if (!others)
            pushMemo_[pushKey] = {p.action, p.flags, {p.blocks[pushed].x - cell.x, p.blocks[pushed].y - cell.y},
                                  {p.party.x - from.x, p.party.y - from.y}, p.party.x < 0};
    }
    return p;
}

PuzzleSolver::State PuzzleSolver::After(const State& s, const Probe& p) const {
    State n = s;
    for (const auto& [flag, v] : p.flags) {
        if (v == baseFlags_[flag])
            n.flags.erase(flag);
        else
            n.flags[flag] = v;
    }
    n.blocks = p.blocks;
    for (int r : p.removed) n.removed.push_back(r);
    std::sort(n.removed.begin(), n.removed.end());
    n.removed.erase(std::unique(n.removed.begin(), n.removed.end()), n.removed.end());
    n.party = p.party;
    return n;
}

PuzzleSolver::StepResult PuzzleSolver::Land(const State& s, const struct Region& r, int x, int y, int dir,
                                            Cell target) {
    CDungeon& d = *g_.dungeon;
    StepResult out;
    if ((d.OpenMask(x, y, 0) & dir) == 0) return out;
    Cell n = CellAhead({x, y}, dir);
    if (!OnGrid(n) || r.blocked[n.x][n.y]) return out;
    for (int guard = 0; guard < N * 2; ++guard) {
        out.at = n;
        if (n == target) {
            out.kind = StepResult::FLOOR;
            return out;
        }
        const int slot = r.stepSlot[n.x][n.y];
        if (slot >= 0 && slots_[slot].number != kRelayPoint) {
            const int number = slots_[slot].number;
            // A story's step event is tried too: a scene ends the way
            // (its probe says so), a switch stepped on changes the floor.
            if (IsLinkEvent(number)) {
                out.kind = StepResult::END;
                return out;
            }
            const Probe p = ProbeStep(s, slot, dir);
            if (p.party.x < 0) {
                out.kind = StepResult::END;
            } else if (p.action) {
                out.kind = StepResult::ACTION;
            } else {
                out.kind = StepResult::FLOOR;
                out.at = p.party;
                if (!(p.party == n)) carried_.emplace(n, p.party);
            }
            return out;
        }
        if (d.TerrainGrid[n.x][n.y] != TERRAIN_SLIDE) {
            out.kind = StepResult::FLOOR;
            return out;
        }
        const Cell a = CellAhead(n, dir);
        if ((d.OpenMask(n.x, n.y, 0) & dir) == 0 || !OnGrid(a) || r.blocked[a.x][a.y]) {
            out.kind = StepResult::FLOOR;
            return out;
        }
        n = a;
    }
    out.kind = StepResult::FLOOR;
    return out;
}

void PuzzleSolver::Region(const State& s, Cell start, struct Region& r, Cell target) {
    // The dungeon's rules for the cells: an examine event whose flag is 1
    // blocks its cell, a step event whose flag is 1 starts on arrival (the
    // last of a cell runs last and stays).
    for (auto& column : r.blocked) std::fill(std::begin(column), std::end(column), false);
    for (auto& column : r.stepSlot) std::fill(std::begin(column), std::end(column), -1);
    std::size_t b = 0;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const Slot& spec = slots_[i];
        if (spec.number < 0) continue;
        Cell c{spec.x, spec.y};
        if (spec.number == kPushBlock && b < blockSlots_.size() && blockSlots_[b] == i) c = s.blocks[b++];
        if (std::binary_search(s.removed.begin(), s.removed.end(), i) || !OnGrid(c)) continue;
        if (spec.trigger == TRIGGER_NONE || FlagIn(s, spec.number) != 1) continue;
        if (spec.trigger == TRIGGER_EXAMINE)
            r.blocked[c.x][c.y] = true;
        else
            r.stepSlot[c.x][c.y] = i;
    }
    Apply(s);
    r.temperature = temperature_ = Scratch().dungeon->temperature;
    for (auto& column : r.dirTo) std::fill(std::begin(column), std::end(column), -1);
    r.order.clear();
    r.ends.clear();
    r.actionSteps.clear();
    std::deque<Cell> open;
    r.from[start.x][start.y] = start;
    r.dirTo[start.x][start.y] = 0;
    r.order.push_back(start);
    open.push_back(start);
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        if (r.ends.count(c) && !(c == start)) continue;
        for (int dir : kWays) {
            const StepResult step = Land(s, r, c.x, c.y, dir, target);
            if (step.kind == StepResult::WALL) continue;
            if (step.kind == StepResult::ACTION) {
                r.actionSteps.push_back({c, dir});
                continue;
            }
            if (r.Has(step.at)) continue;
            r.from[step.at.x][step.at.y] = c;
            r.dirTo[step.at.x][step.at.y] = dir;
            r.order.push_back(step.at);
            if (step.kind == StepResult::END) {
                r.ends.insert(step.at);
                continue;
            }
            open.push_back(step.at);
        }
    }
}

std::string PuzzleSolver::Passage(const State& s) {
    // What the party's ways depend on: the cells examine events shut, the
    // flags of the step events, the floor's heat and the blocks' cells.
    std::ostringstream k;
    std::size_t b = 0;
    std::set<int> stepNumbers;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const Slot& spec = slots_[i];
        if (spec.number < 0) continue;
        Cell c{spec.x, spec.y};
        if (spec.number == kPushBlock && b < blockSlots_.size() && blockSlots_[b] == i) c = s.blocks[b++];
        if (spec.trigger == TRIGGER_STEP) stepNumbers.insert(spec.number);
        if (spec.trigger != TRIGGER_EXAMINE || FlagIn(s, spec.number) != 1) continue;
        if (std::binary_search(s.removed.begin(), s.removed.end(), i)) continue;
        k << c.x << ',' << c.y << ' ';
    }
    for (int n : stepNumbers) k << n << '=' << (FlagIn(s, n) == 1) << ' ';
    Apply(s);
    k << 't' << Scratch().dungeon->temperature;
    return k.str();
}

std::string PuzzleSolver::Key(const State& s) const {
    std::ostringstream k;
    for (const auto& [n, v] : s.flags) k << n << '=' << v << ' ';
    k << '|';
    for (const Cell& c : s.blocks) k << c.x << ',' << c.y << ' ';
    k << '|';
    for (int r : s.removed) k << r << ' ';
    return k.str();
}

template <class Done>
std::optional<PuzzlePlan> PuzzleSolver::Search(Cell start, Done done, int stateBound, Reach* reach) {
    const KeptRandomStream kept;
    lastBounded_ = false;
    struct Node {
        State state;
        int parent;
        PuzzleMove move;  // the device used from the parent's region
        Cell from;        // where the parent's party stood to use it
        int depth = 0;    // devices used since the start
    };
    std::vector<Node> nodes;
    // The states are taken fewest devices first and, among as many, the
    // device nearest the goal first.
    std::priority_queue<std::tuple<int, int>, std::vector<std::tuple<int, int>>, std::greater<>> queue;
    auto priority = [&](const Node& n) {
        if (done.target.x < 0) return n.depth;
        return n.depth * 3 + std::abs(n.from.x - done.target.x) + std::abs(n.from.y - done.target.y);
    };
    std::set<std::string> seen;
    State first;
    first.party = start;
    for (int slot : blockSlots_) first.blocks.push_back({slots_[slot].x, slots_[slot].y});
    nodes.push_back({first, -1, {}, start, 0});
    queue.push({0, 0});
    std::set<std::string> pushed;
    auto push = [&](Node n) {
        const std::string k = Key(n.state) + "@" + std::to_string(n.state.party.x) + "," + std::to_string(n.state.party.y);
        if (!pushed.insert(k).second) return;
        queue.push({priority(n), static_cast<int>(nodes.size())});
        nodes.push_back(std::move(n));
    };
    auto region = std::make_unique<struct Region>();
    const Cell noTarget{-1, -1};
    // The way to a cell of a state's region, as steps.
    auto wayTo = [&](struct Region& r, Cell to, std::vector<PuzzleMove>& out) {
        std::vector<PuzzleMove> back;
        for (Cell c = to; r.Has(c) && r.dirTo[c.x][c.y] != 0; c = r.from[c.x][c.y])
            back.push_back({r.dirTo[c.x][c.y], false, c});
        out.insert(out.end(), back.rbegin(), back.rend());
    };
    auto plan = [&](int last, Cell goalStand, int goalDir, bool examineGoal, Cell target) {
        std::vector<int> chain;
        for (int i = last; i >= 0; i = nodes[i].parent) chain.push_back(i);
        std::reverse(chain.begin(), chain.end());
        PuzzlePlan out;
        out.states = static_cast<int>(nodes.size());
        auto r = std::make_unique<struct Region>();
        for (std::size_t k = 1; k < chain.size(); ++k) {
            const Node& prev = nodes[chain[k - 1]];
            const Node& node = nodes[chain[k]];
            Region(prev.state, prev.state.party, *r, noTarget);
            wayTo(*r, node.from, out.moves);
            out.moves.push_back(node.move);
            out.devicesUsed += 1;
        }
        const Node& end = nodes[last];
        Region(end.state, end.state.party, *r, target);
        wayTo(*r, goalStand, out.moves);
        if (examineGoal) out.moves.push_back({goalDir, true, goalStand});
        return out;
    };
    for (int taken = 0; !queue.empty() && taken < stateBound; ++taken) {
        const std::size_t i = static_cast<std::size_t>(std::get<1>(queue.top()));
        queue.pop();
        const State s = nodes[i].state;
        const int depth = nodes[i].depth + 1;
        Region(s, s.party, *region, done.target);
        // One state per set of flags and blocks and region.
        Cell least = *std::min_element(region->order.begin(), region->order.end());
        if (!seen.insert(Key(s) + "@" + std::to_string(least.x) + "," + std::to_string(least.y)).second) continue;
        if (std::getenv("ROAD_PROBE_TRACE"))
            std::printf("  state %zu: %s party %d,%d, %zu cells\n", i, Key(s).c_str(), s.party.x, s.party.y,
                        region->order.size());
        if (reach != nullptr) {
            reach->states += 1;
            if (i > 0) reach->devices += 1;
            for (const Cell& c : region->order) {
                if (reach->any.insert(c).second && i > 0) reach->beyond.push_back(c);
                if (i == 0) reach->first.insert(c);
            }
        }
        // The goal.
        if (done.target.x >= 0) {
            if (!done.examine && region->Has(done.target))
                return plan(static_cast<int>(i), done.target, 0, false, done.target);
            if (done.examine)
                for (const Cell& c : region->order) {
                    if (region->ends.count(c) && !(c == s.party)) continue;
                    for (int dir : kWays)
                        if (CellAhead(c, dir) == done.target)
                            return plan(static_cast<int>(i), c, dir, true, done.target);
                }
        }
        // The devices in reach: examined from every side, and the steps
        // that change the floor.
        std::vector<Cell> cells = region->order;
        const auto steps = region->actionSteps;
        std::vector<Node> branches;
        bool opened = false;
        for (const Cell& c : cells) {
            if (region->ends.count(c) && !(c == s.party)) continue;
            for (int dir : kWays) {
                const Cell n = CellAhead(c, dir);
                // The dungeon examines the cell ahead whatever wall parts them.
                if (!OnGrid(n) || !region->blocked[n.x][n.y]) continue;
                bool piece = false;
                for (std::size_t k = 0, b = 0; k < slots_.size(); ++k) {
                    const Slot& spec = slots_[k];
                    if (spec.number < 0) continue;
                    Cell at{spec.x, spec.y};
                    if (spec.number == kPushBlock && b < blockSlots_.size() && blockSlots_[b] == static_cast<int>(k))
                        at = s.blocks[b++];
                    // Every event examined where it stands: one a story's
                    // flag keys (a vine that withers once a scene of
                    // another floor is done) stands on one cell alone, and
                    // a story's own scene is no move (RunScratch).
                    if (at == n && spec.trigger == TRIGGER_EXAMINE) piece = true;
                }
                if (!piece) continue;
                const Probe p = ProbeExamine(s, c, dir);
                if (reach != nullptr && p.party.x < 0) reach->scenes.insert(n);
                if (reach != nullptr && p.party.x >= 0 && !p.flags.empty()) reach->writers.insert(n);
                if (!p.action) continue;
                if (reach != nullptr) reach->used.insert(n);
                // An event that only takes itself away (an opened chest)
                // never shuts a way: it is taken at once, with no branch.
                if (p.flags.empty() && p.blocks == s.blocks && p.party == c) {
                    if (!opened) push({After(s, p), static_cast<int>(i), {dir, true, p.party}, c, depth - 1});
                    opened = true;
                    continue;
                }
                branches.push_back({After(s, p), static_cast<int>(i), {dir, true, p.party}, c, depth});
            }
        }
        for (const auto& [c, dir] : steps) {
            const int slot = region->stepSlot[CellAhead(c, dir).x][CellAhead(c, dir).y];
            if (slot < 0) continue;
            const Probe p = ProbeStep(s, slot, dir);
            if (!p.action || p.party.x < 0) continue;
            if (reach != nullptr) reach->used.insert(CellAhead(c, dir));
            branches.push_back({After(s, p), static_cast<int>(i), {dir, false, p.party}, c, depth});
        }
        if (!opened)
            for (Node& n : branches) push(std::move(n));
    }
    lastBounded_ = !queue.empty();
    if (reach != nullptr) {
        reach->bounded = !queue.empty();
        reach->carried = carried_;
        for (const auto& [at, flags] : written_) reach->written.insert(flags.begin(), flags.end());
    }
    return std::nullopt;
}

namespace {
struct Goal {
    Cell target;
    bool examine;
};
}  // namespace

std::optional<PuzzlePlan> PuzzleSolver::Solve(Cell goal, bool examine, std::string* why, int stateBound) {
    const CDungeon& d = *g_.dungeon;
    auto found = Search({d.PosX, d.PosY}, Goal{goal, examine}, stateBound, nullptr);
    if (!found && why != nullptr) {
        std::ostringstream s;
        s << "no solution on floor " << floor_ << " from " << d.PosX << "," << d.PosY << " to " << goal.x << ","
          << goal.y << (examine ? " (to examine)" : "") << " after " << probes_ << " moves tried, within "
          << stateBound << " states";
        *why = s.str();
    }
    return found;
}

PuzzleSolver::Reach PuzzleSolver::ReachableFrom(Cell start, int stateBound) {
    Reach reach;
    Search(start, Goal{{-1, -1}, false}, stateBound, &reach);
    return reach;
}

std::optional<PuzzlePlan> SolvePuzzleOnFloor(const GameObjects& g, Cell goal, bool examine, std::string* why) {
    PuzzleSolver solver(g);
    return solver.Solve(goal, examine, why);
}

bool PlayPlan(Player& p, const GameObjects& g, const PuzzlePlan& plan) {
    const CDungeon& d = *g.dungeon;
    const int floor = d.Floor;
    const int battles = p.figures().battles;
    for (std::size_t i = 0; i < plan.moves.size(); ++i) {
        const PuzzleMove& m = plan.moves[i];
        if (!p.Settle()) return false;
        const Cell from{d.PosX, d.PosY};
        if (m.examine) {
            if (d.facing != m.dir) p.Tap(ArrowFor(m.dir));
            if (!p.Settle()) return false;
            p.Tap(K_Z);
        } else {
            // The key is held until the dungeon takes the step; a random
            // fight that comes first leaves the party where it stood, and
            // the step is taken after it.
            for (int tries = 0; tries < 3; ++tries) {
                for (int f = 0; f < 30 && d.PosX == from.x && d.PosY == from.y && d.state == DUNGEON_IDLE &&
                                g.system->scene == SCENE_DUNGEON;
                     ++f)
                    p.Frame(ArrowFor(m.dir));
                p.Frame(0);
                if (!p.Settle()) return false;
                if (!(Cell{d.PosX, d.PosY} == from) || m.expect == from || d.Floor != floor ||
                    g.system->scene != SCENE_DUNGEON)
                    break;
            }
        }
        if (!p.Settle()) return false;
        const bool last = i + 1 == plan.moves.size();
        // The goal's own event may take the party elsewhere (a link off the
        // floor, a scene that ends in the town).
        if (last && (m.examine || d.Floor != floor || g.system->scene != SCENE_DUNGEON)) break;
        // A fight on the way that sent the party home leaves the plan, to be
        // asked for again from the floor.
        if (g.system->scene == SCENE_TOWN && p.figures().battles > battles) return false;
        if (d.Floor != floor || !(Cell{d.PosX, d.PosY} == m.expect)) {
            ADD_FAILURE() << "the puzzle's move " << i + 1 << " of " << plan.moves.size() << " on floor " << floor
                          << " from " << from.x << "," << from.y << (m.examine ? " (examine)" : "")
                          << " was to land on " << m.expect.x << "," << m.expect.y << "; " << p.Where();
            return false;
        }
        if (m.pushed.x >= 0) {
            bool landed = false;
            for (const CEvent* e : g.eventList->placedEvents)
                landed = landed || (e != nullptr && e->number == kPushBlock && e->cellX == m.pushed.x && e->cellY == m.pushed.y);
            if (!landed) {
                ADD_FAILURE() << "the puzzle's push " << i + 1 << " of " << plan.moves.size() << " on floor " << floor
                              << " from " << from.x << "," << from.y << " was to land a block on " << m.pushed.x << ","
                              << m.pushed.y << "; " << p.Where();
                return false;
            }
        }
    }
    return true;
}

}  // namespace road
