// The steps the road's player takes on a floor's grid: the four ways, the
// key of each, the cell a step leads to, and the events that lead off the
// floor; shared by the player's files.
#pragma once

#include "dungeon/dungeon.h"
#include "events/gimmicks/floor_links.h"
#include "player.h"

namespace road {

inline constexpr int kDirs[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};

inline unsigned KeyOf(int dir) {
    switch (dir) {
        case FACING_UP: return K_UP;
        case FACING_RIGHT: return K_RIGHT;
        case FACING_DOWN: return K_DOWN;
        default: return K_LEFT;
    }
}

inline void Step(int dir, int& x, int& y) {
    if (dir == FACING_UP) y -= 1;
    if (dir == FACING_DOWN) y += 1;
    if (dir == FACING_LEFT) x -= 1;
    if (dir == FACING_RIGHT) x += 1;
}

inline bool IsLink(int number) {
    for (FloorLinkKind k : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT, FloorLinkKind::HOLE})
        if (FloorLinkEvent(k) == number) return true;
    return false;
}

// The pitfall, which drops the party to the floor below.
inline constexpr int kPitfall = 14;

inline bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < DUNGEON_GRID_SIZE && y < DUNGEON_GRID_SIZE; }

}  // namespace road
