/*
 * Finds the fewest pushes that bring a block from a cell onto a target, with the party walking
 * freely between pushes. The constructor samples the floor and runs one depth-first search over
 * it, from which Group tells into which parts a block on a given cell splits the floor. Those
 * answers are cached in near_ and far_. Onto searches backwards from the target and returns a
 * table indexed by cell * 4 + side, which the From methods then read for a given start.
 */
#include "tools/floorcheck/block_pushes.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// Side 0 is y - 1, 1 is x + 1, 2 is y + 1 and 3 is x - 1. Opposite relies on facing sides being
// two apart.
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};

int Opposite(int side) { return (side + 2) % 4; }

}  // namespace

BlockPushes::BlockPushes(int width, int height, const std::function<bool(int, int)>& holds,
                         const std::function<bool(int, int)>& walks)
    : width_(width), height_(height) {
    const int cells = width * height;
    holds_.assign(cells, 0);
    walks_.assign(cells, 0);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            holds_[Index(x, y)] = holds(x, y) ? 1 : 0;
            walks_[Index(x, y)] = walks(x, y) ? 1 : 0;
        }
    // order_ numbers cells as they are found, with -1 for unvisited; last_ is the highest number
    // in a cell's subtree, and low_ the lowest one its subtree links to.
    order_.assign(cells, -1);
    low_.assign(cells, 0);
    last_.assign(cells, 0);
    parent_.assign(cells, -1);
    root_.assign(cells, -1);
    treeSize_.assign(cells, 0);
    int counter = 0;
    std::vector<std::pair<int, int>> stack;  // a cell and the next side to look at
    for (int start = 0; start < cells; ++start) {
        if (!walks_[start] || order_[start] >= 0) continue;
        const int first = counter;
        order_[start] = low_[start] = counter++;
        root_[start] = start;
        stack.assign(1, {start, 0});
        while (!stack.empty()) {
            auto& [v, side] = stack.back();
            if (side < 4) {
                // side lives in the stack entry, so the increment marks where to resume once the
                // neighbour's subtree is done.
                const int n = Next(v, side++);
                if (!Walks(n)) continue;
                if (order_[n] < 0) {
                    order_[n] = low_[n] = counter++;
                    parent_[n] = v;
                    root_[n] = start;
                    // This may move the stack's storage and leave v and side dangling, so neither
                    // is used after it.
                    stack.push_back({n, 0});
                } else if (n != parent_[v]) {
                    low_[v] = std::min(low_[v], order_[n]);
                }
                continue;
            }
            // Copied because v refers into the entry about to be popped.
            const int done = v;
            stack.pop_back();
            // Everything numbered since this cell was found lies in its subtree, so that subtree
            // is exactly the range order_ to last_.
            last_[done] = counter - 1;
            if (parent_[done] >= 0) low_[parent_[done]] = std::min(low_[parent_[done]], low_[done]);
        }
        treeSize_[start] = counter - first;
    }
    near_.assign(cells * 4, -1);
    far_.assign(cells * 4, -1);
    for (int c = 0; c < cells; ++c)
        for (int side = 0; side < 4; ++side) {
            const int n = Next(c, side);
            if (n < 0) continue;
            // near_ holds the part containing the neighbour, far_ the part containing the cell two
            // steps away, both with the block on c.
            near_[c * 4 + side] = Group(c, n);
            const int w = Next(n, side);
            if (w >= 0) far_[c * 4 + side] = Group(c, w);
        }
}

// Cells are numbered column by column: with a height of 5, cell 13 is x 2, y 3. Off the grid gives
// -1.
int BlockPushes::Next(int i, int side) const {
    const int x = i / height_ + kDx[side], y = i % height_ + kDy[side];
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? Index(x, y) : -1;
}

// Names the part of the floor that holds w while a block stands on c. -1 means the party cannot be
// there or w is not connected to c, 1 + side is a part cut off behind that neighbour, 0 is the
// rest of the tree, and 8 or more carries the tree's root.
int BlockPushes::Group(int c, int w) const {
    if (w == c || !Walks(w)) return -1;
    // A block on a cell the party never stands on parts nothing.
    if (!walks_[c]) return 8 + root_[w];
    if (root_[w] != root_[c]) return -1;
    if (order_[c] < order_[w] && order_[w] <= last_[c]) {
        for (int side = 0; side < 4; ++side) {
            const int n = Next(c, side);
            // The child whose range holds w leads to it. If nothing in that subtree links above c,
            // the block cuts it off; otherwise it still joins the rest.
            if (Walks(n) && parent_[n] == c && order_[n] <= order_[w] && order_[w] <= last_[n])
                return low_[n] >= order_[c] ? 1 + side : 0;
        }
    }
    return 0;
}

// Expects a group that Group gave for the same c. For group 0 the cut-off subtrees are taken away:
// a tree of 10 cells with one such subtree of 3 leaves 10 - 1 - 3 = 6.
int BlockPushes::GroupSize(int c, int group) const {
    if (group >= 8) return treeSize_[group - 8];
    if (group >= 1) {
        const int n = Next(c, group - 1);
        return last_[n] - order_[n] + 1;
    }
    int size = treeSize_[root_[c]] - 1;
    for (int side = 0; side < 4; ++side) {
        const int n = Next(c, side);
        if (Walks(n) && parent_[n] == c && low_[n] >= order_[c]) size -= last_[n] - order_[n] + 1;
    }
    return size;
}

std::vector<int> BlockPushes::Onto(int x, int y) const {
    std::vector<int> pushes(holds_.size() * 4, kNone);
    const int target = Index(x, y);
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !holds_[target]) return pushes;
    // Back from the target: a block at b with the party at w behind it was
    // pushed onto c, and the party, still at w, is in the part of the floor
    // round c that the state's side is in (any part at the target).
    std::deque<std::pair<int, int>> open{{target, -1}};
    for (int side = 0; side < 4; ++side) pushes[target * 4 + side] = 0;
    while (!open.empty()) {
        const auto [c, side] = open.front();
        open.pop_front();
        // Every push costs 1 and the queue is first in, first out, so the first count written to a
        // state is its least.
        const int d = side < 0 ? 0 : pushes[c * 4 + side];
        const int group = side < 0 ? -1 : near_[c * 4 + side];
        for (int way = 0; way < 4; ++way) {
            const int back = Opposite(way);
            const int b = Next(c, back);
            if (b < 0 || !holds_[b] || far_[c * 4 + back] < 0 || (side >= 0 && far_[c * 4 + back] != group)) continue;
            const int from = near_[b * 4 + back];
            for (int t = 0; t < 4; ++t) {
                // The party can walk to any side of b in the same part without pushing, so those
                // sides share the count.
                if (near_[b * 4 + t] != from || pushes[b * 4 + t] != kNone) continue;
                pushes[b * 4 + t] = d + 1;
                open.push_back({b, t});
            }
        }
    }
    return pushes;
}

// A negative group accepts every side the party can stand on. std::min relies on kNone being
// larger than a real count.
int BlockPushes::FromGroup(const std::vector<int>& onto, int c, int group) const {
    int best = kNone;
    for (int side = 0; side < 4; ++side) {
        const int g = near_[c * 4 + side];
        if (g >= 0 && (group < 0 || g == group)) best = std::min(best, onto[c * 4 + side]);
    }
    return best;
}

// onto must come from Onto on this same object. A party on the block's own cell or on one it
// cannot walk gets kNone.
int BlockPushes::From(const std::vector<int>& onto, int x, int y, int partyX, int partyY) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || partyX < 0 || partyY < 0 || partyX >= width_ ||
        partyY >= height_)
        return kNone;
    const int c = Index(x, y), group = Group(c, Index(partyX, partyY));
    return group < 0 ? kNone : FromGroup(onto, c, group);
}

int BlockPushes::FromWidest(const std::vector<int>& onto, int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNone;
    const int c = Index(x, y);
    int group = -1, size = -1;
    for (int side = 0; side < 4; ++side) {
        const int g = near_[c * 4 + side];
        if (g < 0) continue;
        const int s = GroupSize(c, g);
        // On equal sizes the lower side number wins.
        if (s > size) group = g, size = s;
    }
    return group < 0 ? kNone : FromGroup(onto, c, group);
}

int BlockPushes::FromAnySide(const std::vector<int>& onto, int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNone;
    return FromGroup(onto, Index(x, y), -1);
}
