// The floor's random foes as the fights showed them, and the ground kept
// out of where far stronger ones beat the party.
#include "foe_ground.h"

#include <algorithm>
#include <cstdlib>

#include "dungeon/dungeon.h"

namespace road {

namespace {

constexpr int kNoneNear = 10000;

int CellIndex(Cell c) { return c.x * DUNGEON_GRID_SIZE + c.y; }
bool OnFloorGrid(Cell c) { return c.x >= 0 && c.y >= 0 && c.x < DUNGEON_GRID_SIZE && c.y < DUNGEON_GRID_SIZE; }

// Steps along x, y or a diagonal from every cell to the nearest source, in
// two sweeps over the grid.
std::vector<int> DistanceField(const std::set<Cell>& sources) {
    std::vector<int> d(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, kNoneNear);
    if (sources.empty()) return d;
    const auto at = [&](int x, int y) -> int& { return d[x * DUNGEON_GRID_SIZE + y]; };
    for (const Cell& c : sources)
        if (OnFloorGrid(c)) at(c.x, c.y) = 0;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y)
        for (int x = 0; x < DUNGEON_GRID_SIZE; ++x)
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {0, -1}, {-1, -1}, {1, -1}})
                if (OnFloorGrid(Cell{x + dx, y + dy})) at(x, y) = std::min(at(x, y), at(x + dx, y + dy) + 1);
    for (int y = DUNGEON_GRID_SIZE - 1; y >= 0; --y)
        for (int x = DUNGEON_GRID_SIZE - 1; x >= 0; --x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}})
                if (OnFloorGrid(Cell{x + dx, y + dy})) at(x, y) = std::min(at(x, y), at(x + dx, y + dy) + 1);
    return d;
}

int NearestSpot(const std::set<Cell>& spots, Cell c) {
    int best = kNoneNear;
    for (const Cell& s : spots) best = std::min(best, std::max(std::abs(s.x - c.x), std::abs(s.y - c.y)));
    return best;
}

}  // namespace

int FoeGround::Level() const { return levels_.empty() ? 0 : levels_[levels_.size() / 4]; }

bool FoeGround::FarAbove(int top) const {
    if (levels_.size() < kShown) return false;
    const int level = Level();
    return top >= 2 * level && top >= level + kMargin;
}

void FoeGround::FightEnded(Cell spot, int top, int frontLevel, bool lostOrDown) {
    // A fight whose foes showed no level tells nothing of the floor's.
    if (top <= 0) return;
    const bool far = FarAbove(top);
    levels_.insert(std::upper_bound(levels_.begin(), levels_.end(), top), top);
    stale_ |= (far ? hard_ : fair_).insert(spot).second;
    if (far && (lostOrDown || beaten_)) {
        beaten_ = true;
        // Where they stood a quarter above the front row's level, all the
        // ground round them, though the floor's own were met there too.
        if (4 * top > 5 * frontLevel) stale_ |= strong_.insert(spot).second;
    }
    if (beaten_ && stale_) Recompute();
}

void FoeGround::Recompute() {
    stale_ = false;
    computed_ += 1;
    const std::vector<int> hard = DistanceField(hard_), fair = DistanceField(fair_), strong = DistanceField(strong_);
    shunned_.assign(hard.size(), false);
    for (std::size_t i = 0; i < hard.size(); ++i) {
        const bool kept = fair[i] <= kKept && hard[i] > kReach / 2;
        shunned_[i] = !kept && ((hard[i] <= kReach && hard[i] < fair[i]) || strong[i] <= kReach);
    }
}

bool FoeGround::Shunned(Cell c) const {
    if (!OnFloorGrid(c)) return false;
    const std::size_t i = static_cast<std::size_t>(CellIndex(c));
    return (i < shunned_.size() && shunned_[i]) || (i < squares_.size() && squares_[i]);
}

bool FoeGround::NearerHard(Cell c) const { return beaten_ && NearestSpot(hard_, c) < NearestSpot(fair_, c); }

void FoeGround::Shun(Cell spot, int radius) {
    squares_.resize(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE);
    for (int x = spot.x - radius; x <= spot.x + radius; ++x)
        for (int y = spot.y - radius; y <= spot.y + radius; ++y)
            if (OnFloorGrid(Cell{x, y})) squares_[static_cast<std::size_t>(CellIndex(Cell{x, y}))] = true;
}

}  // namespace road
