// Floor generator: writes the terrain, decoration and explored maps of
// every tree floor (1-30), basement floor (40-50) and the corridor
// preparation floor (99) as 128 lines of 128 cells, each ended by CR LF.
//
// Each floor is designed from its own seed in the style of its stretch of
// the tree or the basement (garden rooms, labyrinths, caverns, pillared
// halls, round chambers, streets, crypts, deep caves). The cells the floor's
// own data places something on (its rows, its warp destinations, the warp
// points of the dungeon gate on it, the roaming enemies' homes) are then
// carved into that design, each joined by a short passage to the nearest
// walkable cell, so a row added to one floor never moves the design of that
// floor or anything on another. The drops of a floor land on cells of the
// floor below that its design already keeps walkable.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/floor_placement.h"
#include "events/gimmicks/boulders.h"
#include "events/gimmicks/floor_links.h"
#include "events/gimmicks/stairs.h"
#include "events/gimmicks/warp_tiles.h"
#include "tools/floorcheck/floor_check.h"
#include "town/town.h"

namespace {

constexpr int N = DUNGEON_GRID_SIZE;

struct Rng {
    uint32_t s;
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
};

struct Point {
    int x, y;
};

struct Floor {
    char terrain[N][N];  // [y][x]
    char decor[N][N];
    bool anchor[N][N];
    bool hall[N][N];  // the ground of a block puzzle, kept open by the later steps
};

int Clamp(int v) { return std::clamp(v, 2, N - 3); }

void Carve(Floor& f, int x, int y) {
    if (x < 1 || x > N - 2 || y < 1 || y > N - 2) return;
    if (f.terrain[y][x] == '.') f.terrain[y][x] = '#';
}

void CarveRect(Floor& f, int x0, int y0, int x1, int y1) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Carve(f, x, y);
}

std::vector<Point> Anchors(int floor) {
    std::vector<Point> points;
    auto add = [&](int x, int y) { points.push_back({Clamp(x), Clamp(y)}); };
    static int32_t flags[10000];
    for (int variant = 0; variant < 2; ++variant) {
        std::fill(std::begin(flags), std::end(flags), 0);
        if (variant == 1) flags[4720] = 2;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
        for (int i = 0; i < count; ++i) {
            add(rows[i].x, rows[i].y);
            // The cell an arrow tile sends the party on to.
            switch (rows[i].number) {
                case 17: add(rows[i].x, rows[i].y - 1); break;
                case 18: add(rows[i].x + 1, rows[i].y); break;
                case 19: add(rows[i].x, rows[i].y + 1); break;
                case 20: add(rows[i].x - 1, rows[i].y); break;
            }
        }
    }
    // Warp destinations, also those of codes without a tile.
    for (int k = 0; k < 100; ++k) {
        int x = 0, y = 0;
        if (floor < 99 && FindWarpDestination(floor * 100 + k, &x, &y)) add(x, y);
    }
    for (const WarpPoint& warp : kWarpPoints)
        if (warp.floor == floor) add(warp.x, warp.y);
    // The fixed landing cells of the drops that do not fall straight down.
    for (const int code : {1701, 1400})
        for (const int from : {floor + 1, floor - 1}) {
            const FloorDestination to = DropDestination(from, 0, 0, code);
            if (to.floor == floor && (to.x != 0 || to.y != 0)) add(to.x, to.y);
        }
    // Where the stairs, lifts and holes that lead to this floor arrive.
    for (FloorLinkKind kind : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT,
                               FloorLinkKind::HOLE}) {
        int linkCount = 0;
        const FloorLink* links = FloorLinks(kind, &linkCount);
        for (int i = 0; i < linkCount; ++i)
            if (links[i].floor == floor) add(links[i].x, links[i].y);
    }
    int foeCount = 0;
    const FoePlacement* foes = FloorFoeList(floor, &foeCount);
    for (int i = 0; i < foeCount; ++i) add(foes[i].x, foes[i].y);
    if (floor == 99) {
        // The preparation floor's fixed cells: hole, battle, exchange, stone,
        // the party's arrival and the four light orbs.
        const int fixed[9][2] = {{60, 53}, {60, 55}, {60, 60}, {60, 64}, {60, 67},
                                 {58, 58}, {58, 62}, {62, 58}, {62, 62}};
        for (const auto& cell : fixed) add(cell[0], cell[1]);
    }
    add(50, 50);  // the cell a fresh dungeon object stands on
    add(64, 64);
    return points;
}

// The character of a stretch of floors.
enum class Style {
    GARDEN,     // rectangular rooms on two-cell corridors, a few loops
    LABYRINTH,  // one-cell passages with dead ends
    CAVERN,     // rounded, irregular caves
    HALLS,      // great pillared halls joined by three-cell galleries
    CHAMBERS,   // round chambers on winding corridors
    STREETS,    // a grid of wide streets around solid blocks
    CRYPT,      // long narrow corridors lined with small cells
    VAULTS,     // many small square vaults on two-cell passages
    DEEP,       // open caverns around a great central hall
};

Style StyleOf(int floor) {
    if (floor <= 5) return Style::GARDEN;
    if (floor <= 10) return Style::LABYRINTH;
    if (floor <= 15) return Style::CAVERN;
    if (floor <= 20) return Style::HALLS;
    if (floor <= 25) return Style::CHAMBERS;
    if (floor <= 30) return Style::STREETS;
    if (floor <= 44) return Style::CRYPT;
    if (floor == 45) return Style::VAULTS;
    if (floor <= 50) return Style::DEEP;
    return Style::GARDEN;
}

void CarveDisc(Floor& f, int cx, int cy, int r) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r / 2) Carve(f, x, y);
}

// A corridor of the given width.
void WideCorridor(Floor& f, Rng& rng, Point a, Point b, int width) {
    const int w = width - 1;
    if (rng.Next() & 1) {
        CarveRect(f, a.x, a.y, b.x, a.y + w);
        CarveRect(f, b.x, a.y, b.x + w, b.y);
    } else {
        CarveRect(f, a.x, a.y, a.x + w, b.y);
        CarveRect(f, a.x, b.y, b.x, b.y + w);
    }
}

// A corridor that wanders towards its end a few cells at a time.
void WindingCorridor(Floor& f, Rng& rng, Point a, Point b) {
    Point p = a;
    while (p.x != b.x || p.y != b.y) {
        Carve(f, p.x, p.y);
        const bool horizontal = p.x != b.x && (p.y == b.y || rng.Range(0, 1) == 0);
        const int run = rng.Range(2, 6);
        for (int i = 0; i < run && (horizontal ? p.x != b.x : p.y != b.y); ++i) {
            if (horizontal) p.x += p.x < b.x ? 1 : -1;
            else p.y += p.y < b.y ? 1 : -1;
            Carve(f, p.x, p.y);
        }
    }
}

// Joins every point to the nearest already joined one, then adds `loops`
// extra joins between random pairs of near points.
template <typename Join>
void JoinAll(Rng& rng, const std::vector<Point>& points, int loops, Join join) {
    if (points.empty()) return;
    std::vector<bool> joined(points.size(), false);
    joined[0] = true;
    for (size_t round = 1; round < points.size(); ++round) {
        int best = -1, from = -1, bestDist = 1 << 30;
        for (size_t i = 0; i < points.size(); ++i) {
            if (joined[i]) continue;
            for (size_t j = 0; j < points.size(); ++j) {
                if (!joined[j]) continue;
                const int d = std::abs(points[i].x - points[j].x) + std::abs(points[i].y - points[j].y);
                if (d < bestDist) {
                    bestDist = d;
                    best = static_cast<int>(i);
                    from = static_cast<int>(j);
                }
            }
        }
        joined[best] = true;
        join(points[from], points[best]);
    }
    for (int i = 0; i < loops; ++i) {
        const Point& a = points[rng.Range(0, static_cast<int>(points.size()) - 1)];
        int best = -1, bestDist = 1 << 30;
        for (size_t j = 0; j < points.size(); ++j) {
            const int d = std::abs(points[j].x - a.x) + std::abs(points[j].y - a.y);
            if (d > 0 && d < bestDist && rng.Range(0, 2) != 0) {
                bestDist = d;
                best = static_cast<int>(j);
            }
        }
        if (best >= 0) join(a, points[best]);
    }
}

void Rooms(Floor& f, Rng& rng, int count, int minSize, int maxSize) {
    std::vector<Point> centres;
    for (int i = 0; i < count; ++i) {
        const int w = rng.Range(minSize, maxSize), h = rng.Range(minSize - 1, maxSize - 3);
        const int x0 = rng.Range(4, N - 5 - w), y0 = rng.Range(4, N - 5 - h);
        CarveRect(f, x0, y0, x0 + w, y0 + h);
        centres.push_back({x0 + w / 2, y0 + h / 2});
    }
    JoinAll(rng, centres, 4, [&](Point a, Point b) { WideCorridor(f, rng, a, b, 2); });
}

// A maze on a lattice of odd cells: a depth-first tree of one-cell passages
// (dead ends everywhere), opened here and there into loops and small rooms.
void Labyrinth(Floor& f, Rng& rng, int step, int wall) {
    const int cells = (N - 8) / step;
    std::vector<bool> seen(cells * cells, false);
    std::vector<Point> stack{{cells / 2, cells / 2}};
    seen[stack[0].y * cells + stack[0].x] = true;
    auto at = [&](int cx, int cy) { return Point{4 + cx * step, 4 + cy * step}; };
    auto carveCell = [&](Point c) {
        const Point p = at(c.x, c.y);
        CarveRect(f, p.x, p.y, p.x + step - wall - 1, p.y + step - wall - 1);
    };
    auto carveLink = [&](Point a, Point b) {
        const Point p = at(a.x, a.y), q = at(b.x, b.y);
        CarveRect(f, p.x, p.y, q.x + step - wall - 1, q.y + step - wall - 1);
    };
    carveCell(stack[0]);
    const Point dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!stack.empty()) {
        const Point c = stack.back();
        Point options[4];
        int n = 0;
        for (const Point& d : dirs) {
            const int nx = c.x + d.x, ny = c.y + d.y;
            if (nx >= 0 && nx < cells && ny >= 0 && ny < cells && !seen[ny * cells + nx]) options[n++] = {nx, ny};
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const Point next = options[rng.Range(0, n - 1)];
        seen[next.y * cells + next.x] = true;
        carveLink(c, next);
        carveCell(next);
        stack.push_back(next);
    }
    // Loops: knock through some walls.
    for (int i = 0; i < cells * cells / 12; ++i) {
        const Point c{rng.Range(0, cells - 2), rng.Range(0, cells - 2)};
        carveLink(c, rng.Range(0, 1) ? Point{c.x + 1, c.y} : Point{c.x, c.y + 1});
    }
    // A few small rooms.
    for (int i = 0; i < 5; ++i) {
        const int x0 = rng.Range(6, N - 16), y0 = rng.Range(6, N - 16);
        CarveRect(f, x0, y0, x0 + rng.Range(3, 6), y0 + rng.Range(3, 6));
    }
}

// Caves: noise smoothed by neighbour counting.
void Cavern(Floor& f, Rng& rng, int fillPercent, int rounds) {
    static bool open[N][N], next[N][N];
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            open[y][x] = x >= 3 && y >= 3 && x < N - 3 && y < N - 3 && rng.Range(0, 99) < fillPercent;
    for (int r = 0; r < rounds; ++r) {
        for (int y = 3; y < N - 3; ++y)
            for (int x = 3; x < N - 3; ++x) {
                int around = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) around += (dx || dy) && open[y + dy][x + dx];
                next[y][x] = open[y][x] ? around >= 4 : around >= 5;
            }
        for (int y = 3; y < N - 3; ++y)
            for (int x = 3; x < N - 3; ++x) open[y][x] = next[y][x];
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (open[y][x]) Carve(f, x, y);
}

void Halls(Floor& f, Rng& rng) {
    std::vector<Point> centres;
    for (int i = 0; i < 7; ++i) {
        const int w = rng.Range(14, 24), h = rng.Range(10, 18);
        const int x0 = rng.Range(4, N - 5 - w), y0 = rng.Range(4, N - 5 - h);
        CarveRect(f, x0, y0, x0 + w, y0 + h);
        // Pillars in rows.
        for (int y = y0 + 2; y <= y0 + h - 2; y += 4)
            for (int x = x0 + 2; x <= x0 + w - 2; x += 4) {
                f.terrain[y][x] = '.';
                f.terrain[y][x + 1] = '.';
            }
        centres.push_back({x0 + w / 2, y0 + h / 2});
    }
    JoinAll(rng, centres, 2, [&](Point a, Point b) { WideCorridor(f, rng, a, b, 3); });
}

void Chambers(Floor& f, Rng& rng) {
    std::vector<Point> centres;
    for (int i = 0; i < 18; ++i) {
        const int r = rng.Range(3, 7);
        const Point c{rng.Range(5 + r, N - 6 - r), rng.Range(5 + r, N - 6 - r)};
        CarveDisc(f, c.x, c.y, r);
        centres.push_back(c);
    }
    JoinAll(rng, centres, 3, [&](Point a, Point b) { WindingCorridor(f, rng, a, b); });
}

void Streets(Floor& f, Rng& rng) {
    // Streets three cells wide every 14-20 cells, some blocks hollowed into
    // courtyards reached by one gap.
    std::vector<int> xs, ys;
    for (int x = 5; x < N - 8; x += rng.Range(14, 20)) xs.push_back(x);
    for (int y = 5; y < N - 8; y += rng.Range(14, 20)) ys.push_back(y);
    for (int x : xs) CarveRect(f, x, ys.front(), x + 2, ys.back() + 2);
    for (int y : ys) CarveRect(f, xs.front(), y, xs.back() + 2, y + 2);
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (rng.Range(0, 2) != 0) continue;
            const int x0 = xs[i] + 5, x1 = xs[i + 1] - 3, y0 = ys[j] + 5, y1 = ys[j + 1] - 3;
            if (x1 - x0 < 3 || y1 - y0 < 3) continue;
            CarveRect(f, x0, y0, x1, y1);
            const int gx = (x0 + x1) / 2;
            CarveRect(f, gx, ys[j] + 3, gx, y0);
        }
}

void Crypt(Floor& f, Rng& rng) {
    // Long galleries one cell wide, each lined with small cells on doors.
    for (int i = 0; i < 9; ++i) {
        const bool horizontal = i % 2 == 0;
        const int at = rng.Range(8, N - 9), from = rng.Range(5, 40), to = rng.Range(N - 40, N - 6);
        for (int k = from; k <= to; ++k) horizontal ? Carve(f, k, at) : Carve(f, at, k);
        for (int k = from + 2; k + 3 <= to; k += rng.Range(5, 9)) {
            const int side = rng.Range(0, 1) ? 1 : -1;
            if (horizontal) {
                Carve(f, k, at + side);
                CarveRect(f, k - 1, at + side * 2, k + 1, at + side * 4);
            } else {
                Carve(f, at + side, k);
                CarveRect(f, at + side * 2, k - 1, at + side * 4, k + 1);
            }
        }
    }
}

void Deep(Floor& f, Rng& rng) {
    Cavern(f, rng, 51, 5);
    CarveDisc(f, N / 2, N / 2, 18);
}

// Keeps only the walkable area joined to the cell nearest the centre.
void KeepMainArea(Floor& f) {
    static bool seen[N][N];
    for (auto& row : seen) std::fill(std::begin(row), std::end(row), false);
    Point start{-1, -1};
    int best = 1 << 30;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (f.terrain[y][x] != '.') {
                const int d = std::abs(x - N / 2) + std::abs(y - N / 2);
                if (d < best) best = d, start = {x, y};
            }
    if (start.x < 0) return;
    std::vector<Point> stack{start};
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        if (p.x < 0 || p.x >= N || p.y < 0 || p.y >= N || seen[p.y][p.x] || f.terrain[p.y][p.x] == '.') continue;
        seen[p.y][p.x] = true;
        stack.push_back({p.x + 1, p.y});
        stack.push_back({p.x - 1, p.y});
        stack.push_back({p.x, p.y + 1});
        stack.push_back({p.x, p.y - 1});
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (!seen[y][x]) f.terrain[y][x] = '.';
}

// The floor's own design, from its seed and style alone: the rows placed on
// it are carved in afterwards, so they never move the design.
void Design(Floor& f, int floor) {
    Rng rng{static_cast<uint32_t>(floor) * 2654435761u + 12345u};
    switch (StyleOf(floor)) {
        case Style::GARDEN: Rooms(f, rng, 16, 5, 13); break;
        case Style::VAULTS: Rooms(f, rng, 30, 4, 6); break;
        case Style::LABYRINTH: Labyrinth(f, rng, 2 + (floor % 2), 1); break;
        case Style::CAVERN: Cavern(f, rng, 53, 4); break;
        case Style::HALLS: Halls(f, rng); break;
        case Style::CHAMBERS: Chambers(f, rng); break;
        case Style::STREETS: Streets(f, rng); break;
        case Style::CRYPT: Crypt(f, rng); break;
        case Style::DEEP: Deep(f, rng); break;
    }
    if (floor == 99) CarveRect(f, 50, 48, 70, 72);
    KeepMainArea(f);
}

// Carves a placed cell into the design: the cell itself and the shortest
// one-cell passage to the nearest walkable cell of the design that passes no
// other placed cell (so it never leads through an arrow tile or a vent) and
// is no sliding floor (a party sliding over it never stops where the
// passage leaves).
void CarveIn(Floor& f, Point p, bool throughPlaced = false) {
    static int from[N][N];
    for (auto& row : from) std::fill(std::begin(row), std::end(row), -1);
    std::deque<Point> open{p};
    from[p.y][p.x] = p.y * N + p.x;
    Point end{-1, -1};
    while (!open.empty()) {
        const Point c = open.front();
        open.pop_front();
        if (f.terrain[c.y][c.x] != '.' && f.terrain[c.y][c.x] != '>' && !f.anchor[c.y][c.x]) {
            end = c;
            break;
        }
        for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const int x = c.x + d.x, y = c.y + d.y;
            if (x < 1 || x > N - 2 || y < 1 || y > N - 2 || from[y][x] >= 0 || (f.anchor[y][x] && !throughPlaced) ||
                f.terrain[y][x] == '>')
                continue;
            from[y][x] = c.y * N + c.x;
            open.push_back({x, y});
        }
    }
    Carve(f, p.x, p.y);
    // A cell walled in by placed cells is joined through them.
    if (end.x < 0) {
        if (!throughPlaced) CarveIn(f, p, true);
        return;
    }
    for (Point c = end; c.x != p.x || c.y != p.y;) {
        Carve(f, c.x, c.y);
        const int prev = from[c.y][c.x];
        c = {prev % N, prev / N};
    }
}

// Every anchor reachable from the first walkable anchor.
bool Connected(const Floor& f) {
    static bool seen[N][N];
    for (auto& row : seen) std::fill(std::begin(row), std::end(row), false);
    std::vector<Point> stack;
    for (int y = 0; y < N && stack.empty(); ++y)
        for (int x = 0; x < N && stack.empty(); ++x)
            if (f.anchor[y][x]) stack.push_back({x, y});
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        if (p.x < 0 || p.x >= N || p.y < 0 || p.y >= N || seen[p.y][p.x] ||
            f.terrain[p.y][p.x] == '.')
            continue;
        seen[p.y][p.x] = true;
        stack.push_back({p.x + 1, p.y});
        stack.push_back({p.x - 1, p.y});
        stack.push_back({p.x, p.y + 1});
        stack.push_back({p.x, p.y - 1});
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (f.anchor[y][x] && !seen[y][x]) return false;
    return true;
}


// Carves a rectangle of a block puzzle's ground.
void CarveHall(Floor& f, int x0, int y0, int x1, int y1) {
    x0 = Clamp(x0), y0 = Clamp(y0), x1 = Clamp(x1), y1 = Clamp(y1);
    CarveRect(f, x0, y0, x1, y1);
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) f.hall[y][x] = true;
}

// Opens a hall around each block puzzle: the seal markers of a puzzle (the
// rows before its barrier) and the blocks nearest to them, with two cells of
// room on every side, so every block can be pushed onto its marker. Where a
// puzzle then has fewer blocks that pushes can bring onto its markers than
// it has markers (the floor has blocks for every puzzle only once the
// barriers already open give theirs back), a way five cells wide is opened
// from the nearest other block to its nearest marker, along the block's row
// and the marker's column or the other way round, until it has enough.
void PuzzleHalls(Floor& f, int floor) {
    static int32_t none[10000];
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, none, &count);
    struct Puzzle {
        std::vector<Point> cells;
    };
    std::vector<Puzzle> puzzles;
    std::vector<Point> pending;
    for (int i = 0; i < count; ++i) {
        if (rows[i].number == 4320) pending.push_back({rows[i].x, rows[i].y});
        if (rows[i].number == 4321 && !pending.empty()) {
            puzzles.push_back({pending});
            pending.clear();
        }
    }
    if (puzzles.empty()) return;
    for (int i = 0; i < count; ++i) {
        if (rows[i].number != 23) continue;
        size_t best = 0;
        int bestDist = 1 << 30;
        for (size_t k = 0; k < puzzles.size(); ++k)
            for (const Point& t : puzzles[k].cells) {
                const int d = std::abs(t.x - rows[i].x) + std::abs(t.y - rows[i].y);
                if (d < bestDist) bestDist = d, best = k;
            }
        puzzles[best].cells.push_back({rows[i].x, rows[i].y});
    }
    for (const Puzzle& puzzle : puzzles) {
        int x0 = N, y0 = N, x1 = 0, y1 = 0;
        for (const Point& c : puzzle.cells) {
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        }
        CarveHall(f, x0 - 2, y0 - 2, x1 + 2, y1 + 2);
    }
    auto supplies = [&] {
        // Counted on the puzzles' own ground alone, which has room round
        // every cell: a block brought along the floor's passages one cell
        // wide would stop up the way behind it.
        auto ground = [&](int x, int y) { return f.hall[y][x] && f.terrain[y][x] != '.'; };
        return BlockPuzzleSupplies(rows, count, none, ground,
                                   [&](int x, int y) { return ground(x, y) && f.terrain[y][x] != '>'; });
    };
    auto way = [&](Point from, Point to, bool rowFirst) {
        const Point turn = rowFirst ? Point{to.x, from.y} : Point{from.x, to.y};
        CarveHall(f, std::min(from.x, turn.x) - 2, std::min(from.y, turn.y) - 2, std::max(from.x, turn.x) + 2,
                  std::max(from.y, turn.y) + 2);
        CarveHall(f, std::min(to.x, turn.x) - 2, std::min(to.y, turn.y) - 2, std::max(to.x, turn.x) + 2,
                  std::max(to.y, turn.y) + 2);
    };
    std::vector<std::vector<int>> tried;
    for (int round = 0; round < 4 * count; ++round) {
        const std::vector<BlockPuzzleSupply> now = supplies();
        tried.resize(now.size());
        size_t k = 0;
        while (k < now.size() && now[k].served == static_cast<int>(now[k].marks.size())) ++k;
        if (k == now.size()) return;
        const BlockPuzzleSupply& p = now[k];
        // The nearest block that cannot come onto a marker yet, and the
        // marker nearest to it.
        int block = -1, mark = -1, bestDist = 1 << 30;
        for (int i = 0; i < count; ++i) {
            if (rows[i].number != 23 || std::find(p.reaching.begin(), p.reaching.end(), i) != p.reaching.end() ||
                std::find(tried[k].begin(), tried[k].end(), i) != tried[k].end())
                continue;
            for (int m : p.marks) {
                const int d = std::abs(rows[m].x - rows[i].x) + std::abs(rows[m].y - rows[i].y);
                if (d < bestDist) bestDist = d, block = i, mark = m;
            }
        }
        if (block < 0) return;
        tried[k].push_back(block);
        const Point from{rows[block].x, rows[block].y}, to{rows[mark].x, rows[mark].y};
        const Floor before = f;
        way(from, to, true);
        const std::vector<int> reaching = supplies()[k].reaching;
        if (std::find(reaching.begin(), reaching.end(), block) == reaching.end()) {
            f = before;
            way(from, to, false);
        }
    }
}

// Leaves rock between the two vents of each wind-vent pair, so that the
// wind is what carries the party across; kept open where rock there would
// cover a placed cell or a block puzzle's ground, or cut the floor in two.
void VentGaps(Floor& f, int floor) {
    static int32_t none[10000];
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, none, &count);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const FloorPlacement& a = rows[i];
            const FloorPlacement& b = rows[j];
            if (a.number != 21 || b.number != 21 || (a.x != b.x && a.y != b.y)) continue;
            const int d = std::abs(a.x - b.x) + std::abs(a.y - b.y);
            if (d != a.extra % 1000 || d < 2) continue;
            const Point step{(b.x > a.x) - (b.x < a.x), (b.y > a.y) - (b.y < a.y)};
            const Floor before = f;
            bool covers = false;
            for (Point c{a.x + step.x, a.y + step.y}; c.x != b.x || c.y != b.y; c = {c.x + step.x, c.y + step.y}) {
                covers |= f.anchor[c.y][c.x];
                // The gap is as wide as the walkable ground it crosses.
                for (int side = -3; side <= 3; ++side) {
                    const int x = c.x + step.y * side, y = c.y + step.x * side;
                    if (x >= 1 && y >= 1 && x < N - 1 && y < N - 1 && !f.anchor[y][x] && !f.hall[y][x])
                        f.terrain[y][x] = '.';
                }
            }
            if (covers || !Connected(f)) f = before;
        }
}

// Stands each boulder of the floor in the one doorway of a walled pocket
// around rows of the floor (stairs, chests, story events), so that the
// boulder gates them. A boulder that opens only on a later floor gets no
// pocket (it must gate nothing the party needs), a pocket never holds an
// event its boulder waits for or counts (nor, for a boulder that counts
// foes, anything placed on several cells) nor a cell that warps, passages,
// vents or arrows lead in or out of, its walls never fill a block puzzle's
// ground, and a pocket that would cut the floor in two is not built.
int BuildPockets(Floor& f, int floor, int& built) {
    static int32_t none[10000];
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, none, &count);
    // 0: nothing placed, 1: may stand in a pocket, 2: may not.
    static int kind[N][N];
    for (auto& row : kind) std::fill(std::begin(row), std::end(row), 0);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (f.anchor[y][x]) kind[y][x] = 2;
    for (FloorLinkKind link : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT,
                               FloorLinkKind::HOLE}) {
        int linkCount = 0;
        const FloorLink* links = FloorLinks(link, &linkCount);
        for (int i = 0; i < linkCount; ++i)
            if (links[i].floor == floor) kind[Clamp(links[i].y)][Clamp(links[i].x)] = 1;
    }
    auto jumps = [](int number) { return number == 5 || number == 6 || number == 12 || (number >= 17 && number <= 21); };
    for (int i = 0; i < count; ++i)
        if (!jumps(rows[i].number)) kind[rows[i].y][rows[i].x] = 1;
    // No pocket inside another.
    for (int i = 0; i < count; ++i)
        if (jumps(rows[i].number) || rows[i].number == 13 || rows[i].number == 23 || rows[i].number == 4320)
            kind[rows[i].y][rows[i].x] = 2;
    int boulders = 0;
    for (int i = 0; i < count; ++i) {
        const FloorPlacement& b = rows[i];
        if (b.number != 13) continue;
        ++boulders;
        if (BoulderOpensLater(floor, b.extra)) continue;
        // The cells its pocket may not hold: the events it waits for or
        // counts, and for a boulder that counts foes every event the floor
        // places on several cells (those foes, the pieces of the floor's
        // switch puzzles), since a visit of the town starts its count over
        // and the party would win those fights again before every try.
        std::vector<int> keys = BoulderKeyEvents(b.extra);
        std::vector<int> counted;
        int atMost = 0;
        if (BoulderCountedEvents(b.extra, &counted, &atMost))
            for (int j = 0; j < count; ++j)
                for (int k = 0; k < j; ++k)
                    if (rows[k].number == rows[j].number && (rows[k].x != rows[j].x || rows[k].y != rows[j].y))
                        keys.push_back(rows[j].number);
        static bool key[N][N];
        for (auto& row : key) std::fill(std::begin(row), std::end(row), false);
        for (int j = 0; j < count; ++j)
            if (std::find(keys.begin(), keys.end(), rows[j].number) != keys.end()) key[rows[j].y][rows[j].x] = true;
        bool done = false;
        for (int r = 2; r <= 8 && !done; ++r)
            for (int k = 0; k < 4 * 7 && !done; ++k) {
                // Four sides, and the boulder at the middle of the pocket's
                // near wall or up to three cells to either side of it.
                const Point sides[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
                const int offsets[7] = {0, 1, -1, 2, -2, 3, -3};
                const Point d = sides[k % 4];
                const int o = offsets[k / 4];
                if (std::abs(o) >= r) continue;
                const Point c{b.x + d.x * r + d.y * o, b.y + d.y * r + d.x * o};
                if (c.x - r < 2 || c.y - r < 2 || c.x + r > N - 3 || c.y + r > N - 3) continue;
                const Point front{b.x - d.x, b.y - d.y};
                bool fits = !f.anchor[front.y][front.x] || f.terrain[front.y][front.x] != '.';
                int held = 0;
                for (int y = c.y - r; y <= c.y + r && fits; ++y)
                    for (int x = c.x - r; x <= c.x + r && fits; ++x) {
                        const bool ring = x == c.x - r || x == c.x + r || y == c.y - r || y == c.y + r;
                        const bool door = x == b.x && y == b.y;
                        if (ring && !door && f.hall[y][x]) fits = false;
                        if (door || kind[y][x] == 0) continue;
                        if (ring || kind[y][x] == 2 || key[y][x]) fits = false;
                        else ++held;
                    }
                if (!fits || held == 0) continue;
                const Floor before = f;
                for (int y = c.y - r; y <= c.y + r; ++y)
                    for (int x = c.x - r; x <= c.x + r; ++x) {
                        const bool ring = x == c.x - r || x == c.x + r || y == c.y - r || y == c.y + r;
                        if (x == b.x && y == b.y) continue;
                        if (ring) f.terrain[y][x] = '.';
                        else if (f.terrain[y][x] == '.') f.terrain[y][x] = '#';
                    }
                Carve(f, front.x, front.y);
                if (Connected(f)) {
                    done = true;
                    ++built;
                    break;
                }
                f = before;
            }
    }
    return boulders;
}

// Opens a way from where the party first comes onto the floor (the landings
// of the stairs up from below and of the holes from above) to each event a
// boulder of the floor waits for, where the design left none that passes no
// boulder: the shortest passage through rock from the cells reached to the
// nearest walkable cell beyond, again until every such event is reached. A
// party that arrived behind a boulder whose key lies outside it would stay
// shut in.
void ArrivalWays(Floor& f, int floor) {
    static int32_t none[10000];
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, none, &count);
    static bool boulder[N][N];
    for (auto& row : boulder) std::fill(std::begin(row), std::end(row), false);
    std::vector<Point> keyCells;
    for (int i = 0; i < count; ++i) {
        if (rows[i].number != 13) continue;
        boulder[rows[i].y][rows[i].x] = true;
        std::vector<int> keys;
        int needed = 0;
        if (BoulderOpensLater(floor, rows[i].extra) || !BoulderStoryFlags(rows[i].extra, &keys, &needed)) continue;
        for (int j = 0; j < count; ++j)
            for (int key : keys)
                if (rows[j].number == key) keyCells.push_back({rows[j].x, rows[j].y});
    }
    std::vector<Point> starts;
    for (FloorLinkKind link : {FloorLinkKind::STAIRS_UP, FloorLinkKind::HOLE}) {
        int linkCount = 0;
        const FloorLink* links = FloorLinks(link, &linkCount);
        for (int i = 0; i < linkCount; ++i)
            if (links[i].floor == floor) starts.push_back({Clamp(links[i].x), Clamp(links[i].y)});
    }
    if (keyCells.empty() || starts.empty()) return;
    const Point dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int round = 0; round < 8; ++round) {
        static bool reached[N][N];
        for (auto& row : reached) std::fill(std::begin(row), std::end(row), false);
        std::deque<Point> open;
        for (const Point& p : starts)
            if (f.terrain[p.y][p.x] != '.' && !reached[p.y][p.x]) reached[p.y][p.x] = true, open.push_back(p);
        std::vector<Point> region;
        while (!open.empty()) {
            const Point c = open.front();
            open.pop_front();
            region.push_back(c);
            for (const Point d : dirs) {
                const int x = c.x + d.x, y = c.y + d.y;
                if (x < 1 || y < 1 || x > N - 2 || y > N - 2 || reached[y][x] || boulder[y][x] ||
                    f.terrain[y][x] == '.')
                    continue;
                reached[y][x] = true;
                open.push_back({x, y});
            }
        }
        if (std::all_of(keyCells.begin(), keyCells.end(), [&](Point k) { return reached[k.y][k.x]; })) return;
        static int from[N][N];
        for (auto& row : from) std::fill(std::begin(row), std::end(row), -1);
        for (const Point& c : region) {
            from[c.y][c.x] = c.y * N + c.x;
            open.push_back(c);
        }
        Point end{-1, -1};
        while (!open.empty() && end.x < 0) {
            const Point c = open.front();
            open.pop_front();
            for (const Point d : dirs) {
                const int x = c.x + d.x, y = c.y + d.y;
                if (x < 2 || y < 2 || x > N - 3 || y > N - 3 || from[y][x] >= 0 || boulder[y][x]) continue;
                if (f.terrain[y][x] != '.') {
                    from[y][x] = c.y * N + c.x;
                    end = {x, y};
                    break;
                }
                if (f.anchor[y][x]) continue;
                from[y][x] = c.y * N + c.x;
                open.push_back({x, y});
            }
        }
        if (end.x < 0) return;
        for (Point c = end; !reached[c.y][c.x];) {
            Carve(f, c.x, c.y);
            const int prev = from[c.y][c.x];
            c = {prev % N, prev / N};
        }
    }
}

Floor Generate(int floor, bool grown) {
    Floor f;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            f.terrain[y][x] = '.';
            f.decor[y][x] = '.';
            f.anchor[y][x] = false;
            f.hall[y][x] = false;
        }
    Design(f, floor);
    if (grown) {
        // The grown floor: new chambers opened off the old design.
        Rng more{static_cast<uint32_t>(floor) * 40503u + 777u};
        std::vector<Point> centres{{N / 2, N / 2}};
        for (int i = 0; i < 6; ++i) {
            const Point c{more.Range(14, N - 15), more.Range(14, N - 15)};
            CarveDisc(f, c.x, c.y, more.Range(4, 7));
            centres.push_back(c);
        }
        JoinAll(more, centres, 0, [&](Point a, Point b) { WideCorridor(f, more, a, b, 2); });
        KeepMainArea(f);
    }
    // Sliding floor across a stretch of the design; dark floor over a patch.
    Rng touch{static_cast<uint32_t>(floor) * 97u + 5u};
    const std::vector<Point> points = Anchors(floor);
    for (const Point& p : points) f.anchor[p.y][p.x] = true;
    if (floor % 3 == 0) {
        for (int tries = 0; tries < 200; ++tries) {
            const int y = touch.Range(10, N - 11), x0 = touch.Range(10, N - 30);
            int run = 0;
            while (x0 + run < N - 2 && f.terrain[y][x0 + run] == '#') ++run;
            if (run < 6) continue;
            for (int x = x0; x < x0 + run; ++x)
                if (!f.anchor[y][x]) f.terrain[y][x] = '>';
            break;
        }
    }
    if (floor % 4 == 1) {
        const int cx = touch.Range(20, N - 21), cy = touch.Range(20, N - 21);
        for (int y = cy - 8; y <= cy + 8; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x)
                if (f.terrain[y][x] == '#') f.terrain[y][x] = 'D';
    }
    for (const Point& p : points) CarveIn(f, p);
    PuzzleHalls(f, floor);
    VentGaps(f, floor);
    int pockets = 0;
    BuildPockets(f, floor, pockets);
    ArrivalWays(f, floor);
    // Decoration on rock beside the walkable area.
    for (int y = 1; y < N - 1; ++y)
        for (int x = 1; x < N - 1; ++x) {
            if (f.terrain[y][x] != '.') continue;
            const bool beside = f.terrain[y - 1][x] != '.' || f.terrain[y + 1][x] != '.' ||
                                f.terrain[y][x - 1] != '.' || f.terrain[y][x + 1] != '.';
            if (beside && touch.Range(0, 11) == 0) f.decor[y][x] = '2';
        }
    return f;
}

bool Write(const std::string& path, const char grid[N][N]) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    for (int y = 0; y < N; ++y) {
        std::fwrite(grid[y], 1, N, file);
        std::fputs("\r\n", file);
    }
    return std::fclose(file) == 0;
}

// The explored maps are the game's working files: a blank one is written
// only where none exists yet, so a rebuild keeps what was explored.
bool WriteIfMissing(const std::string& path, const char grid[N][N]) {
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
        return true;
    }
    return Write(path, grid);
}

std::string Name(const std::string& dir, const char* prefix, int floor, const char* suffix = "") {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d%s.txt", prefix, floor, suffix);
    return dir + "/" + name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: floorgen <output data directory> | --design <floor> <file>\n");
        return 2;
    }
    if (argc == 4 && std::string(argv[1]) == "--design") {
        // The design of one floor without anything placed on it: the cells
        // it keeps walkable whatever rows are added, where drops may land.
        const int floor = std::atoi(argv[2]);
        Floor f;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) f.terrain[y][x] = '.';
        Design(f, floor);
        return Write(argv[3], f.terrain) ? 0 : 1;
    }
    const std::string dir = argv[1];
    std::vector<int> floors;
    for (int i = 1; i <= 30; ++i) floors.push_back(i);
    for (int i = 40; i <= 50; ++i) floors.push_back(i);
    floors.push_back(99);
    static char blank[N][N];
    for (auto& row : blank) std::fill(std::begin(row), std::end(row), '.');
    for (int floor : floors) {
        Floor f = Generate(floor, false);
        if (!Connected(f)) {
            std::fprintf(stderr, "floorgen: floor %d is not connected\n", floor);
            return 1;
        }
        bool ok = Write(Name(dir, "TD", floor), f.terrain) && Write(Name(dir, "MD", floor), f.decor) &&
                  WriteIfMissing(Name(dir, "OD", floor), blank);
        if (floor == 21) {
            Floor g = Generate(floor, true);
            ok = ok && Connected(g) && Write(Name(dir, "TD", floor, "G"), g.terrain);
        }
        if (!ok) {
            std::fprintf(stderr, "floorgen: cannot write floor %d into %s\n", floor, dir.c_str());
            return 1;
        }
    }
    return 0;
}
