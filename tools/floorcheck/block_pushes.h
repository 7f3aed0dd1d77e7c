// The pushes of one block over a grid, the other blocks taken away. A push
// moves the block one cell away from the party, which stands beside it, and
// the party stays where it stood; between pushes the party walks round the
// block to the sides it can get to without passing the block's cell. The
// sides are 0 up, 1 right, 2 down, 3 left.
#pragma once

#include <functional>
#include <vector>

class BlockPushes {
public:
    static constexpr int kNone = 1 << 20;

    // `holds` tells the cells a block may stand on, `walks` those the party
    // may stand on (both false off the grid).
    BlockPushes(int width, int height, const std::function<bool(int, int)>& holds,
                const std::function<bool(int, int)>& walks);

    // For each cell and side of the party beside a block there, the fewest
    // pushes that bring the block onto (x, y); kNone where none does. Index
    // (x * height + y) * 4 + side.
    std::vector<int> Onto(int x, int y) const;

    // Of pushes that Onto gave, those of a block at (x, y) with the party at
    // (partyX, partyY); kNone where the party cannot get beside it.
    int From(const std::vector<int>& onto, int x, int y, int partyX, int partyY) const;
    // The same with the party on the side of the block from which it gets
    // to the most cells (where it comes from when nothing else is known).
    int FromWidest(const std::vector<int>& onto, int x, int y) const;
    // The same with the party on any side it may stand on.
    int FromAnySide(const std::vector<int>& onto, int x, int y) const;

private:
    int Index(int x, int y) const { return x * height_ + y; }
    bool Walks(int i) const { return i >= 0 && walks_[i] != 0; }
    int Next(int i, int side) const;
    // The part of the floor the party is in at cell w with a block on c:
    // one id per piece that the block's cell parts, -1 where it cannot get
    // to the block at all.
    int Group(int c, int w) const;
    int GroupSize(int c, int group) const;
    int FromGroup(const std::vector<int>& onto, int c, int group) const;

    int width_, height_;
    std::vector<char> holds_, walks_;
    // A depth-first search over the party's cells: the order each is
    // found in, the least order its subtree reaches back to, the last
    // order of its subtree, its parent, its tree's root and that tree's
    // size.
    std::vector<int> order_, low_, last_, parent_, root_, treeSize_;
    // Per cell and side, the group of the cell beside it there and of the
    // cell two away.
    std::vector<int> near_, far_;
};
