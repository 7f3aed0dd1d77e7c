#include "events/gimmicks/gimmick_placement.h"

#include <algorithm>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/gimmicks/floor_links.h"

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
