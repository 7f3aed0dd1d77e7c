// The eye probe's measures: the pieces of a grid of cells, and the spots a
// figure paints in its eyes' colour that no noted eye, eye hole or mouth
// holds (creatures.h).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

std::vector<Piece> PiecesOf(std::vector<char>& grid, int w, int h) {
    std::vector<Piece> pieces;
    for (size_t start = 0; start < grid.size(); ++start) {
        if (grid[start] != 1) continue;
        Piece p{{int(start)}, w, h, -1, -1};
        grid[start] = 2;
        for (size_t i = 0; i < p.cells.size(); ++i) {
            const int x = p.cells[i] % w, y = p.cells[i] / w;
            p.x0 = std::min(p.x0, x), p.x1 = std::max(p.x1, x), p.y0 = std::min(p.y0, y), p.y1 = std::max(p.y1, y);
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || grid[size_t(ny) * w + nx] != 1) continue;
                grid[size_t(ny) * w + nx] = 2;
                p.cells.push_back(ny * w + nx);
            }
        }
        pieces.push_back(std::move(p));
    }
    return pieces;
}

std::vector<std::vector<float>> UnnotedSpots(const Canvas& drawn, const Canvas& probed, const std::vector<std::vector<float>>& noted) {
    const int w = drawn.W(), h = drawn.H();
    std::vector<char> changed(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float *a = drawn.At(x, y), *b = probed.At(x, y);
            changed[size_t(y) * w + x] = a[3] >= 0.5f && b[3] >= 0.5f &&
                                         std::max({std::fabs(a[0] - b[0]), std::fabs(a[1] - b[1]), std::fabs(a[2] - b[2])}) > 0.15f;
        }
    std::vector<std::vector<float>> out;
    for (const Piece& p : PiecesOf(changed, w, h)) {
        if (p.cells.size() < 4 || p.x1 - p.x0 >= w / 3 || p.y1 - p.y0 >= w / 3) continue;  // (not a body that colour)
        size_t in = 0;  // (its cells within a noted box, or a pixel from it)
        for (const int c : p.cells)
            in += std::any_of(noted.begin(), noted.end(), [x = float(c % w) + 0.5f, y = float(c / w) + 0.5f](const std::vector<float>& b) {
                return x >= b[0] - 1 && x <= b[2] + 1 && y >= b[1] - 1 && y <= b[3] + 1;
            });
        if (2 * in < p.cells.size()) out.push_back({float(p.x0), float(p.y0), float(p.x1 + 1), float(p.y1 + 1)});
    }
    return out;
}

}  // namespace creatures
}  // namespace contentgen
