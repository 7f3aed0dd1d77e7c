// Floor generator: writes the terrain, decoration and explored maps of
// every tree floor (1-30), basement floor (40-50) and the corridor
// preparation floor (99) as 128 lines of 128 cells, each ended by CR LF.
//
// The layout is deterministic per floor: rooms joined by two-cell-wide
// corridors, so that one blocking event never cuts a floor in two. Every
// cell the game places something on (events of the floor lists, warp
// destinations, pitfall landings, warp points of the dungeon gate, the
// roaming enemies' homes) is carved out and joined
// to the rest, so each floor is one connected walkable area.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/floor_placement.h"
#include "events/gimmicks/stairs.h"
#include "events/gimmicks/warp_tiles.h"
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

// An L-shaped corridor two cells wide.
void Corridor(Floor& f, Rng& rng, Point a, Point b) {
    if (rng.Next() & 1) {
        CarveRect(f, a.x, a.y, b.x, a.y + 1);
        CarveRect(f, b.x, a.y, b.x + 1, b.y);
    } else {
        CarveRect(f, a.x, a.y, a.x + 1, b.y);
        CarveRect(f, a.x, b.y, b.x, b.y + 1);
    }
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
        for (int i = 0; i < count; ++i) add(rows[i].x, rows[i].y);
        // Where the pitfalls of the floor above land.
        rows = FloorPlacementList(floor + 1, flags, &count);
        for (int i = 0; i < count; ++i) {
            if (rows[i].number != 14) continue;
            const FloorDestination to = DropDestination(floor + 1, rows[i].x, rows[i].y, rows[i].extra);
            if (to.floor == floor) add(to.x, to.y);
        }
    }
    // Warp destinations, also those of codes without a tile.
    for (int k = 0; k < 100; ++k) {
        int x = 0, y = 0;
        if (floor < 99 && FindWarpDestination(floor * 100 + k, &x, &y)) add(x, y);
    }
    for (const WarpPoint& warp : kWarpPoints)
        if (warp.floor == floor) add(warp.x, warp.y);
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

Floor Generate(int floor, bool grown) {
    Floor f;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            f.terrain[y][x] = '.';
            f.decor[y][x] = '.';
            f.anchor[y][x] = false;
        }
    Rng rng{static_cast<uint32_t>(floor) * 2654435761u + 12345u};
    std::vector<Point> points = Anchors(floor);
    for (const Point& p : points) f.anchor[p.y][p.x] = true;

    struct Room {
        int x0, y0, x1, y1;
    };
    std::vector<Room> rooms;
    const int roomCount = 12 + (grown ? 6 : 0);
    for (int i = 0; i < roomCount; ++i) {
        const int w = rng.Range(4, 11), h = rng.Range(4, 9);
        const int x0 = rng.Range(3, N - 4 - w), y0 = rng.Range(3, N - 4 - h);
        rooms.push_back({x0, y0, x0 + w, y0 + h});
        CarveRect(f, x0, y0, x0 + w, y0 + h);
        points.push_back({(x0 + x0 + w) / 2, (y0 + y0 + h) / 2});
    }
    for (const Point& p : points) CarveRect(f, p.x - 1, p.y - 1, p.x + 1, p.y + 1);

    // Join every point to the nearest already joined one.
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
        Corridor(f, rng, points[from], points[best]);
    }

    // Sliding floor: a band across one room; dark floor: another room.
    if (floor % 3 == 0 && rooms.size() > 2) {
        const Room& r = rooms[1];
        const int y = (r.y0 + r.y1) / 2;
        for (int x = r.x0; x <= r.x1; ++x)
            if (!f.anchor[y][x] && f.terrain[y][x] == '#') f.terrain[y][x] = '>';
    }
    if (floor % 4 == 1 && rooms.size() > 3) {
        const Room& r = rooms[2];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                if (f.terrain[y][x] == '#') f.terrain[y][x] = 'D';
    }
    // Decoration on rock beside the walkable area.
    for (int y = 1; y < N - 1; ++y)
        for (int x = 1; x < N - 1; ++x) {
            if (f.terrain[y][x] != '.') continue;
            const bool beside = f.terrain[y - 1][x] != '.' || f.terrain[y + 1][x] != '.' ||
                                f.terrain[y][x - 1] != '.' || f.terrain[y][x + 1] != '.';
            if (beside && rng.Range(0, 11) == 0) f.decor[y][x] = '2';
        }
    return f;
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: floorgen <output data directory>\n");
        return 2;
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
