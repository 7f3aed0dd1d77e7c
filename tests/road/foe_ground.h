// What a player learns of one floor's random foes by fighting them: the
// highest foe level of each fight and the cell it began on; from that the
// level the floor's fights show, the fights far above it, and the ground it
// keeps out of once such foes beat it there.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "player_cell.h"

namespace road {

class FoeGround {
public:
    // The level the floor's fights show: the lower quartile of their highest
    // foe levels (fights whose foes showed no level not counted); 0 before
    // any.
    int Level() const;
    // The fights counted in Level.
    std::size_t fights() const { return levels_.size(); }
    // Foes far above the floor's own: at twice its level and at least
    // kMargin levels above it, once it has shown kShown fights. On a floor of
    // level 1-2 foes of level 2-5 are the floor's own.
    static constexpr std::size_t kShown = 5;
    static constexpr int kMargin = 10;
    bool FarAbove(int top) const;

    // A random fight ended: its cell, its foes' highest level (0: none seen,
    // not counted), the front row's lowest level, and whether it was lost or
    // left with a member down.
    void FightEnded(Cell spot, int top, int frontLevel, bool lostOrDown);
    // Far stronger foes beat the party here once: their ground is shunned
    // from then on.
    bool beaten() const { return beaten_; }

    // The ground kept out of, once beaten: nearer to where far stronger
    // foes were met than to where the floor's own were (within kReach of
    // them), and within kReach of where such foes stood a quarter above the
    // front row's level; but never the cells within kKept of where the
    // floor's own were met and more than half that reach from where such
    // foes were, so the shunned ground cannot cover the floor.
    static constexpr int kReach = 12;
    static constexpr int kKept = 2;
    bool Shunned(Cell c) const;
    // Whether a cell lies nearer to where such foes were met than to where
    // the floor's own were (once beaten).
    bool NearerHard(Cell c) const;
    // Whether any ground of the floor is shunned.
    bool anyShunned() const { return beaten_ || !squares_.empty(); }
    // The square of the radius round a spot shunned as well.
    void Shun(Cell spot, int radius);
    // How often the distance fields were computed (each time a spot they
    // rest on was new).
    int fieldsComputed() const { return computed_; }

private:
    // The fights' levels, sorted.
    std::vector<int> levels_;
    std::set<Cell> hard_, fair_, strong_;
    bool beaten_ = false;
    // The spot sets changed since the fields were computed.
    bool stale_ = false;
    int computed_ = 0;
    std::vector<bool> shunned_;
    std::vector<bool> squares_;
    void Recompute();
};

}  // namespace road
