// A cell of a floor's grid, as the road's player and its lessons name it.
#pragma once

#include <tuple>

namespace road {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator<(const Cell& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

}  // namespace road
