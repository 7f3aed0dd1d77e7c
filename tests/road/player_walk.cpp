// The player driver's walking on a floor: where its foes are too strong,
// which cells a step lands on, the planned step toward a cell, the walk there
// and the fight called before the far stronger foes' ground.
#include "player.h"
#include "player_steps.h"

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/gimmicks/warp_tiles.h"
#include "party/party.h"
#include "platform/platform.h"

namespace road {

std::vector<bool> Player::FoeArea() const {
    std::vector<bool> area(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, false);
    const auto mark = [&area](int x, int y) {
        if (Inside(x, y)) area[x * DUNGEON_GRID_SIZE + y] = true;
    };
    for (const CFoe* foe : g_.dungeon->foes) {
        if (foe == nullptr) continue;
        for (int dx = -foe->sightRange; dx <= foe->sightRange; ++dx)
            for (int dy = std::abs(dx) - foe->sightRange; dy <= foe->sightRange - std::abs(dx); ++dy)
                mark(foe->homeX + dx, foe->homeY + dy);
        mark(foe->x, foe->y);
    }
    return area;
}

int Player::FloorKey() const {
    const CDungeon& d = *g_.dungeon;
    return d.mode == DUNGEON_MODE_TREE ? d.Floor : -d.Floor;
}

bool Player::FarAbove(int floor, int top) const {
    auto it = ground_.find(floor);
    return it != ground_.end() && it->second.FarAbove(top);
}

int Player::FloorFoeLevel(int floor) const {
    auto it = ground_.find(floor);
    return it == ground_.end() ? 0 : it->second.Level();
}

void Player::RandomFightEnded(bool lostOrDown) {
    const int floor = fightFloor_;
    // A fight whose foes never showed (a cell whose encounters draw no
    // enemy) is no fight met: it tells nothing of the floor's foes.
    if (fightTop_ <= 0) {
        figures_.noFoes += 1;
        return;
    }
    FoeGround& ground = ground_[floor];
    if (fightLost_)
        std::printf("  a random fight lost on floor %d at %d,%d: foes up to level %d (the floor's fights show %d)\n", floor,
                    fightSpot_.x, fightSpot_.y, fightTop_, ground.Level());
    const bool beaten = ground.beaten();
    int lowest = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = g_.party->formation[slot];
        if (n > 0 && (lowest == 0 || g_.party->characters[n]->level < lowest)) lowest = g_.party->characters[n]->level;
    }
    const int level = ground.Level();
    ground.FightEnded(fightSpot_, fightTop_, lowest, lostOrDown);
    if (!beaten && ground.beaten())
        std::printf("  floor %d: foes of level %d (the floor's fights show %d) at %d,%d; their ground shunned\n", floor,
                    fightTop_, level, fightSpot_.x, fightSpot_.y);
}

bool Player::NearerHardFoes(Cell c) const {
    auto it = ground_.find(FloorKey());
    return it != ground_.end() && it->second.NearerHard(c);
}

void Player::Shun(int floor, Cell spot) { ground_[floor].Shun(spot, kShunRadius); }

bool Player::Shunned(int x, int y) const {
    auto it = ground_.find(FloorKey());
    return it != ground_.end() && it->second.Shunned(Cell{x, y});
}

const FoeGround* Player::GroundOf(int floor) const {
    auto it = ground_.find(floor);
    return it == ground_.end() ? nullptr : &it->second;
}

void Player::ScanEvents() const {
    // What the dungeon reads per cell, read once for a whole plan.
    const CEventList& list = *g_.eventList;
    for (auto& column : stepEvent_) std::fill(std::begin(column), std::end(column), nullptr);
    for (auto& column : blocked_) std::fill(std::begin(column), std::end(column), false);
    for (const CEvent* e : list.placedEvents) {
        if (e == nullptr || !Inside(e->cellX, e->cellY) || e->triggerKind == TRIGGER_NONE) continue;
        if (list.FlagOf(e->number) != 1) continue;
        if (e->triggerKind == TRIGGER_EXAMINE)
            blocked_[e->cellX][e->cellY] = true;
        else
            stepEvent_[e->cellX][e->cellY] = e;  // the last one of a cell runs
    }
}

bool Player::Land(int x, int y, int dir, Cell& out, bool throughEvents, Cell target) const {
    CDungeon& d = *g_.dungeon;
    if ((d.OpenMask(x, y, 0) & dir) == 0) return false;
    int nx = x, ny = y;
    Step(dir, nx, ny);
    if (!Inside(nx, ny) || blocked_[nx][ny]) return false;
    auto known = learned_.find({d.Floor, x, y, dir});
    if (known != learned_.end()) {
        out = known->second;
        return true;
    }
    for (int guard = 0; guard < DUNGEON_GRID_SIZE * 2; ++guard) {
        out = {nx, ny};
        if (out == target) return true;
        if (const CEvent* e = stepEvent_[nx][ny]) {
            int wx = 0, wy = 0;
            if (e->number == 12 && FindWarpDestination(e->extra, &wx, &wy)) {
                out = {wx, wy};
                return true;
            }
            // The stairs, lifts, holes and pitfalls lead off the floor:
            // never a way through.
            if (IsLink(e->number) || e->number == kPitfall) return false;
            return throughEvents;
        }
        if (d.TerrainGrid[nx][ny] != TERRAIN_SLIDE) return true;
        int ax = nx, ay = ny;
        Step(dir, ax, ay);
        if ((d.OpenMask(nx, ny, 0) & dir) == 0 || !Inside(ax, ay) || blocked_[ax][ay]) return true;
        nx = ax;
        ny = ay;
    }
    return true;
}

int Player::PlanStep(Cell target, bool examineTarget, bool shortest) const {
    const CDungeon& d = *g_.dungeon;
    const Cell start{d.PosX, d.PosY};
    ScanEvents();
    // First a way that starts no event on the way and keeps out of the
    // roaming enemies' grounds, then one through events, then one through
    // the grounds too (shortest: that one alone). Every way keeps out of the
    // shunned ground where it can: a step into it weighs as much as a walk
    // across the floor, so the way that crosses least of it wins and among
    // those the shortest (with nothing shunned, a plain search by steps).
    const std::vector<bool> foeArea = FoeArea();
    const auto inFoeArea = [&foeArea](Cell c) { return Inside(c.x, c.y) && foeArea[c.x * DUNGEON_GRID_SIZE + c.y]; };
    const bool startInArea = inFoeArea(start);
    auto ground = ground_.find(FloorKey());
    const FoeGround* shun = ground == ground_.end() || !ground->second.anyShunned() ? nullptr : &ground->second;
    constexpr int kShunnedStep = DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, kPassedStep = 64 * kShunnedStep;
    // A way found that crosses shunned ground is held while the later
    // passes look for one that crosses less of it; the cheapest is taken.
    int held = 0, heldPrice = 0;
    const auto take = [&](int dir, int price) {
        if (price < kShunnedStep || (shun == nullptr && price < kPassedStep)) return true;
        if (held == 0 || price < heldPrice) {
            held = dir;
            heldPrice = price;
        }
        return false;
    };
    for (int pass = shortest ? 2 : 0; pass < 3; ++pass) {
        const bool through = pass >= 1;
        const bool avoidFoes = pass < 2 && !startInArea;
        constexpr int kUnseen = -1000;
        std::vector<int> first(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, kUnseen);
        std::vector<int> cost(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, -1);
        auto at = [](Cell c) { return c.x * DUNGEON_GRID_SIZE + c.y; };
        auto firstDir = [&](Cell c) -> int& { return first[at(c)]; };
        // The cells to look at, cheapest first and, at one cost, in the
        // order they were found (a queue while every step costs one).
        std::deque<Cell> queue;
        std::priority_queue<std::tuple<int, int, int>, std::vector<std::tuple<int, int, int>>, std::greater<>> heap;
        int found = 0;
        const auto push = [&](Cell c, int price) {
            if (shun == nullptr)
                queue.push_back(c);
            else
                heap.emplace(price, found++, at(c));
        };
        firstDir(start) = 0;
        cost[at(start)] = 0;
        push(start, 0);
        while (!queue.empty() || !heap.empty()) {
            Cell c;
            if (shun == nullptr) {
                c = queue.front();
                queue.pop_front();
            } else {
                const auto [price, order, index] = heap.top();
                heap.pop();
                c = Cell{index / DUNGEON_GRID_SIZE, index % DUNGEON_GRID_SIZE};
                if (cost[index] != price) continue;  // reached more cheaply since
            }
            const int here = cost[at(c)];
            bool reached = false;
            if (examineTarget) {
                for (int dir : kDirs) {
                    int tx = c.x, ty = c.y;
                    Step(dir, tx, ty);
                    if (Cell{tx, ty} == target && (g_.dungeon->OpenMask(c.x, c.y, 0) & dir) != 0) {
                        const int first = c == start ? -dir : firstDir(c);
                        if (take(first, here)) return first;
                        reached = true;
                        break;
                    }
                }
            } else if (c == target && !(c == start)) {
                if (take(firstDir(c), here)) return firstDir(c);
                reached = true;
            }
            if (reached) break;
            for (int dir : kDirs) {
                Cell next;
                if (!Land(c.x, c.y, dir, next, through, target)) continue;
                if (avoidFoes && !(next == target) && inFoeArea(next)) continue;
                // A fight passed by is not stepped into where another way
                // is left: its cell weighs as much as many shunned steps.
                const CEvent* ahead = stepEvent_[next.x][next.y];
                const bool passed = through && ahead != nullptr && !(next == target) && passBy.count(ahead->number) > 0;
                const int step = (shun != nullptr && !(next == target) && shun->Shunned(next) ? kShunnedStep : 1) +
                                 (passed ? kPassedStep : 0);
                if (cost[at(next)] >= 0 && cost[at(next)] <= here + step) continue;
                cost[at(next)] = here + step;
                firstDir(next) = c == start ? dir : firstDir(c);
                // A cell that starts an event is an end of the way.
                if (stepEvent_[next.x][next.y] != nullptr && !(next == target)) {
                    if (!through) continue;
                }
                push(next, here + step);
            }
        }
    }
    return held;
}

std::map<Cell, int> Player::Reachable() const {
    const CDungeon& d = *g_.dungeon;
    std::map<Cell, int> dist;
    std::deque<Cell> open;
    const Cell start{d.PosX, d.PosY};
    ScanEvents();
    dist[start] = 0;
    open.push_back(start);
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        for (int dir : kDirs) {
            Cell next;
            if (!Land(c.x, c.y, dir, next, true, Cell{-1, -1})) continue;
            if (dist.count(next)) continue;
            dist[next] = dist[c] + 1;
            open.push_back(next);
        }
    }
    return dist;
}

bool Player::WalkTo(Cell target) { return Walk(target, false); }

bool Player::Walk(Cell target, bool examine) {
    CDungeon& d = *g_.dungeon;
    const int floor = d.Floor;
    // The cells stood on in this walk: a walk back and forth between the
    // ways that keep out of the enemies' grounds (each step changes which
    // one is shortest) takes the shortest way from then on.
    std::map<Cell, int> stoodOn;
    bool shortest = false;
    walked.clear();
    for (int steps = 0; steps < 4000; ++steps) {
        if (!Settle()) return false;
        if (g_.system->scene != SCENE_DUNGEON || d.Floor != floor) return false;
        if (walked.empty() || !(walked.back() == Cell{d.PosX, d.PosY})) walked.push_back(Cell{d.PosX, d.PosY});
        if (!examine && d.PosX == target.x && d.PosY == target.y) return true;
        shortest |= ++stoodOn[Cell{d.PosX, d.PosY}] > 3;
        const int dir = PlanStep(target, examine, shortest);
        if (dir == 0) return false;
        if (dir < 0) {
            // Facing the event: turn (the cell ahead is taken) and examine.
            if (d.facing != -dir) Tap(KeyOf(-dir));
            if (!Settle()) return false;
            Tap(K_Z);
            return true;
        }
        const int fromX = d.PosX, fromY = d.PosY;
        Cell predicted;
        ScanEvents();
        Land(fromX, fromY, dir, predicted, true, target);
        if (held == 0 && d.encounterCounter > kFreshCount && HardGround(predicted) &&
            !HardGround(Cell{fromX, fromY}) && FightBeforeHardGround(Cell{fromX, fromY}))
            continue;
        Frame(KeyOf(dir));
        if (d.state == DUNGEON_IDLE && d.PosX == fromX && d.PosY == fromY && g_.system->scene == SCENE_DUNGEON) {
            // The step was not taken (the key came on a frame the dungeon
            // did not read it).
            Frame(0);
            continue;
        }
        Frame(0);
        if (!Settle()) return false;
        if (g_.system->scene == SCENE_DUNGEON && d.Floor == floor && !(Cell{d.PosX, d.PosY} == predicted))
            learned_[{floor, fromX, fromY, dir}] = Cell{d.PosX, d.PosY};
    }
    ADD_FAILURE() << "no end to the walk to " << target.x << "," << target.y << "; " << Where();
    return false;
}

bool Player::HardGround(Cell c) const { return Shunned(c.x, c.y) || NearerHardFoes(c); }

bool Player::FightBeforeHardGround(Cell from) {
    CDungeon& d = *g_.dungeon;
    const int floor = d.Floor;
    const std::vector<bool> foeArea = FoeArea();
    // The cell a step lands on from here toward the floor's own ground,
    // clear of events and of the roaming enemies' grounds, preferring the
    // way back to `to` (0: none).
    const auto stepOff = [&](Cell here, Cell to) {
        ScanEvents();
        int any = 0;
        for (int dir : kDirs) {
            Cell next;
            if (!Land(here.x, here.y, dir, next, false, Cell{-1, -1}) || next == here || HardGround(next) ||
                foeArea[next.x * DUNGEON_GRID_SIZE + next.y])
                continue;
            if (next == to) return dir;
            if (any == 0) any = dir;
        }
        return any;
    };
    // M is let go before the step, so that it calls the fight at the cell
    // stepped onto and none after it.
    const int battles = figures_.battles;
    for (int tries = 0; tries < 8 && figures_.battles == battles; ++tries) {
        const int dir = stepOff(Cell{d.PosX, d.PosY}, from);
        if (dir == 0) break;
        Frame(K_M);
        Frame(K_M);
        Frame(KeyOf(dir));
        Frame(0);
        if (!Settle() || g_.system->scene != SCENE_DUNGEON || d.Floor != floor) break;
    }
    if (trace_)
        std::printf("  [%lld] a fight called at %d,%d before the ground of far stronger foes: %s\n",
                    static_cast<long long>(figures_.frames), d.PosX, d.PosY,
                    figures_.battles != battles ? "fought" : "none");
    return figures_.battles != battles;
}

}  // namespace road
