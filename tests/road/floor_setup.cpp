/*
 * Puts a test's game directly on a dungeon floor, idle and with its foe slots emptied, on a given
 * cell or on the first usable one where a link or warp point touches that floor.
 */
#include "floor_setup.h"

#include <set>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/gimmicks/floor_links.h"
#include "puzzles.h"
#include "town/town.h"

namespace road {

// The set merges a cell shared by several links and hands the cells back in Cell's order, not by
// kind of link.
std::vector<Cell> Arrivals(int floor) {
    std::set<Cell> cells;
    for (FloorLinkKind k : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT, FloorLinkKind::HOLE}) {
        int count = 0;
        const FloorLink* rows = FloorLinks(k, &count);
        for (int i = 0; i < count; ++i)
            if (rows[i].floor == floor) cells.insert({rows[i].x, rows[i].y});
    }
    for (const WarpPoint& w : kWarpPoints)
        if (w.floor == floor) cells.insert({w.x, w.y});
    return {cells.begin(), cells.end()};
}

void FloorSweepTest::StoryFlags(int value) { OpenEveryFloor(*game->eventList, value); }

void FloorSweepTest::OnFloor(int floor, Cell at) {
    CDungeon& d = *game->dungeon;
    d.Floor = floor;
    d.SetupFloor(floor);
    game->eventList->SetupFloorEvents(floor);
    d.PosX = at.x;
    d.PosY = at.y;
    d.state = DUNGEON_IDLE;
    d.encounterRate = 0;
    // Bound by reference, so the slot itself is nulled and no deleted foe stays reachable.
    for (CFoe*& foe : d.foes) {
        delete foe;
        foe = nullptr;
    }
    game->system->scene = SCENE_DUNGEON;
    game->system->sceneTimer = 2;
}

Cell FloorSweepTest::OnFloorAtFirstArrival(int floor) {
    for (const Cell& a : Arrivals(floor)) {
        OnFloor(floor, a);
        // The grid is read only after OnFloor has set up this floor; {-1, -1} means every arrival
        // was rock or there was none.
        if (game->dungeon->TerrainGrid[a.x][a.y] != TERRAIN_ROCK) return a;
    }
    return {-1, -1};
}

}  // namespace road
