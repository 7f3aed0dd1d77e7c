#include "events/gimmicks/gimmick_placement.h"

#include <algorithm>
#include <cstdint>

#include "dungeon/dungeon.h"
#include "events/gimmicks/chest_contents.h"
#include "events/gimmicks/floor_links.h"
#include "events/gimmicks/warp_tiles.h"
#include "town/town.h"

namespace {

constexpr FloorLinkKind kKinds[] = {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT,
                                    FloorLinkKind::HOLE};

// The stairs up pair with the stairs down, the lifts with the holes.
FloorLinkKind Partner(FloorLinkKind kind) {
    switch (kind) {
        case FloorLinkKind::STAIRS_UP: return FloorLinkKind::STAIRS_DOWN;
        case FloorLinkKind::STAIRS_DOWN: return FloorLinkKind::STAIRS_UP;
        case FloorLinkKind::LIFT: return FloorLinkKind::HOLE;
        case FloorLinkKind::HOLE: return FloorLinkKind::LIFT;
    }
    return kind;
}

int SourceFloor(const FloorLink& link) { return link.extra / 100; }

// The links of a kind from floor `from` to floor `to`, ascending by extra.
std::vector<const FloorLink*> Group(FloorLinkKind kind, int from, int to) {
    std::vector<const FloorLink*> group;
    int count = 0;
    const FloorLink* rows = FloorLinks(kind, &count);
    for (int i = 0; i < count; ++i) {
        if (SourceFloor(rows[i]) == from && rows[i].floor == to) group.push_back(&rows[i]);
    }
    return group;
}

// The step that leads back onto the link: against the arrival facing (the
// party arrives walking away from it); below the cell when the facing is kept.
void BehindArrival(const FloorLink& link, int* x, int* y) {
    *x = link.x;
    *y = link.y;
    switch (link.facing) {
        case FACING_UP: *y += 1; break;
        case FACING_RIGHT: *x -= 1; break;
        case FACING_DOWN: *y -= 1; break;
        case FACING_LEFT: *x += 1; break;
        default: *y += 1; break;
    }
}

bool Has(const std::vector<FloorPlacement>& list, int number, int extra) {
    return std::any_of(list.begin(), list.end(),
                       [&](const FloorPlacement& r) { return r.number == number && r.extra == extra; });
}

struct Cells {
    bool used[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE] = {};
    void Mark(int x, int y, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int cx = x + dx, cy = y + dy;
                if (cx >= 0 && cx < DUNGEON_GRID_SIZE && cy >= 0 && cy < DUNGEON_GRID_SIZE) used[cx][cy] = true;
            }
    }
};

// A fixed sequence per floor and purpose, spreading the cells it picks.
struct Sequence {
    uint32_t state;
    Sequence(int floor, uint32_t salt) : state(salt ^ static_cast<uint32_t>(floor * 7919)) {}
    uint32_t operator()() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

bool Free(const Cells& cells, int x, int y) {
    return x >= 8 && x <= 112 && y >= 8 && y <= 112 && !cells.used[x][y];
}

// The warp tiles of a floor: the rows the floor design fixes keep their
// cells; every other tile gets a free cell and, where its destination is
// open too, a destination two cells away in a straight line.
void AddWarpTiles(int floor, std::vector<FloorPlacement>& list, Cells& cells) {
    std::vector<WarpTile*> rows;
    for (int i = 0; i < WarpTileCount(); ++i) {
        WarpTile& row = WarpTileAt(i);
        if (row.code / 100 == floor) rows.push_back(&row);
    }
    for (WarpTile* row : rows) {
        if (row->destX >= 0) cells.Mark(row->destX, row->destY, 1);
        if (row->tileX >= 0) cells.Mark(row->tileX, row->tileY, 1);
    }
    static const int kSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Sequence next(floor, 0x85EBCA6Bu);
    for (WarpTile* row : rows) {
        if (row->tileX >= 0) continue;
        for (int tries = 0; tries < 4000 && row->tileX < 0; ++tries) {
            const int* step = kSteps[next() % 4];
            if (row->destX >= 0) {
                const int distance = 2 + tries / 8;
                const int x = row->destX + step[0] * distance, y = row->destY + step[1] * distance;
                if (Free(cells, x, y)) {
                    row->tileX = x;
                    row->tileY = y;
                }
                continue;
            }
            const int x = 10 + static_cast<int>(next() % 100), y = 10 + static_cast<int>(next() % 100);
            const int dx = x + 2 * step[0], dy = y + 2 * step[1];
            if (!Free(cells, x, y) || !Free(cells, dx, dy)) continue;
            row->tileX = x;
            row->tileY = y;
            row->destX = dx;
            row->destY = dy;
            cells.Mark(dx, dy, 1);
        }
        if (row->tileX >= 0) cells.Mark(row->tileX, row->tileY, 1);
    }
    for (const WarpTile* row : rows) {
        if (row->placed && row->tileX >= 0 && !Has(list, 12, row->code)) AddRow(list, 12, row->tileX, row->tileY, row->code);
    }
}

// The pitfalls: extra 0 drops onto the same cell of the floor below; the
// one of floor 17 onto a fixed cell.
void AddDrops(int floor, std::vector<FloorPlacement>& list, Cells cells, const std::vector<FloorPlacement>* below) {
    static const int kDrops[][3] = {{14, 32, 0}, {15, 22, 0}, {17, 1, 1701}, {24, 9, 0}, {26, 1, 0}, {48, 4, 0}};
    // The party lands on the same cell below: keep clear of what stands there.
    if (below != nullptr) {
        for (const FloorPlacement& row : *below) cells.Mark(row.x, row.y, 0);
    }
    Sequence next(floor, 0xC2B2AE35u);
    for (const auto& d : kDrops) {
        if (d[0] != floor) continue;
        for (int n = 0; n < d[1]; ++n) {
            int x = 0, y = 0;
            for (int tries = 0; tries < 4000; ++tries) {
                x = 10 + static_cast<int>(next() % 100);
                y = 10 + static_cast<int>(next() % 100);
                if (Free(cells, x, y)) break;
            }
            cells.Mark(x, y, 1);
            AddRow(list, 14, x, y, d[2]);
        }
    }
}

// The chests of a floor stand on cells spread by a fixed sequence, clear of
// the floor's other rows and of every arrival cell.
void AddChests(int floor, std::vector<FloorPlacement>& list, Cells& cells) {
    Sequence next(floor, 0x9E3779B9u);
    for (int i = 0; i < ChestContentCount(); ++i) {
        const ChestContent& chest = ChestContentAt(i);
        // The one row that no floor layout places.
        if (chest.flag / 100 != floor || chest.flag == 2190) continue;
        int x = 0, y = 0;
        for (int tries = 0; tries < 4000; ++tries) {
            x = 10 + static_cast<int>(next() % 104);
            y = 10 + static_cast<int>(next() % 104);
            if (!cells.used[x][y]) break;
        }
        cells.Mark(x, y, 2);
        AddChest(list, chest.flag, x, y);
    }
}

// The relay points stand on their starting cells of the dungeon gate, but
// 301, whose gate cell lies beside it; a relay without a gate cell gets a
// free cell of its own.
void AddRelayPoints(int floor, std::vector<FloorPlacement>& list, Cells& cells) {
    static const int kRelays[] = {201, 202, 301, 302, 401, 402, 501, 502, 601, 602, 701, 702, 801, 802,
                                  826, 901, 934, 935, 1023, 1024, 1128, 1129, 1351, 1418, 1513, 1514,
                                  4001, 4002};
    Sequence next(floor, 0x27D4EB2Fu);
    for (const int id : kRelays) {
        if (id / 100 != floor || Has(list, 10, id)) continue;
        int x = -1, y = -1;
        if (id == 301) {
            x = 40;
            y = 38;
        } else {
            for (const WarpPoint& w : kWarpPoints) {
                if (w.id == id) {
                    x = w.x;
                    y = w.y;
                }
            }
        }
        for (int tries = 0; x < 0 && tries < 4000; ++tries) {
            const int cx = 10 + static_cast<int>(next() % 100), cy = 10 + static_cast<int>(next() % 100);
            if (Free(cells, cx, cy)) {
                x = cx;
                y = cy;
            }
        }
        cells.Mark(x, y, 1);
        AddRelayPoint(list, id, x, y);
    }
}

}  // namespace

bool FloorLinkCell(int event, int extra, int* x, int* y) {
    for (const FloorLinkKind kind : kKinds) {
        if (FloorLinkEvent(kind) != event) continue;
        const FloorLink* link = FindFloorLink(kind, extra);
        if (link == nullptr) return false;
        const std::vector<const FloorLink*> own = Group(kind, SourceFloor(*link), link->floor);
        const std::vector<const FloorLink*> back = Group(Partner(kind), link->floor, SourceFloor(*link));
        const auto at = std::find(own.begin(), own.end(), link) - own.begin();
        if (at >= static_cast<long>(back.size())) return false;
        BehindArrival(*back[at], x, y);
        return true;
    }
    return false;
}

void AddGimmickPlacements(int floor, std::vector<FloorPlacement>& list, const std::vector<FloorPlacement>* below) {
    Cells cells;
    // The landing cell of the pitfall of floor 17.
    if (floor == 16) cells.Mark(60, 65, 1);
    for (const FloorPlacement& row : list) cells.Mark(row.x, row.y, 1);
    for (const WarpPoint& w : kWarpPoints) {
        if (w.floor == floor) cells.Mark(w.x, w.y, 1);
    }
    for (const FloorLinkKind kind : kKinds) {
        int count = 0;
        const FloorLink* rows = FloorLinks(kind, &count);
        for (int i = 0; i < count; ++i) {
            if (rows[i].floor == floor) cells.Mark(rows[i].x, rows[i].y, 1);
        }
    }
    for (const FloorLinkKind kind : kKinds) {
        const int event = FloorLinkEvent(kind);
        int count = 0;
        const FloorLink* rows = FloorLinks(kind, &count);
        for (int i = 0; i < count; ++i) {
            if (SourceFloor(rows[i]) != floor || Has(list, event, rows[i].extra)) continue;
            int x = 0, y = 0;
            if (!FloorLinkCell(event, rows[i].extra, &x, &y)) continue;
            cells.Mark(x, y, 1);
            AddRow(list, event, x, y, rows[i].extra);
        }
    }
    AddRelayPoints(floor, list, cells);
    AddWarpTiles(floor, list, cells);
    AddDrops(floor, list, cells, below);
    for (const FloorPlacement& row : list) {
        if (row.number == 14) cells.Mark(row.x, row.y, 1);
    }
    AddChests(floor, list, cells);
}
