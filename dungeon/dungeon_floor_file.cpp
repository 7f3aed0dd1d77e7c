// The floor files: terrain, decoration and explored maps, 128 lines of 128
// one-byte cells each followed by CR LF. The reader counts bytes and never
// looks for a line end: after each 128 cells it skips two bytes.
#include <cstdio>
#include <string>

#include "app/save_paths.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"

int FloorCellValue(int byte, int table) {
    if (table == FLOOR_TABLE_DECOR) return byte == '2' ? 2 : 0;
    switch (byte) {
        case '#': return TERRAIN_FLOOR;
        case '>': return TERRAIN_SLIDE;
        case 'D': return TERRAIN_DARK;
        default: return TERRAIN_ROCK;
    }
}

void ReadFloorFile(const char* path, int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE], int table) {
    FILE* file = std::fopen(path, "rb");
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        for (int x = 0; x < DUNGEON_GRID_SIZE; ++x) {
            const int byte = file != nullptr ? std::fgetc(file) : EOF;
            grid[x][y] = FloorCellValue(byte, table);
        }
        if (file != nullptr) std::fseek(file, 2, SEEK_CUR);
    }
    if (file != nullptr) std::fclose(file);
}

static int ExploredByte(int value) {
    switch (value) {
        case TERRAIN_FLOOR: return '#';
        case TERRAIN_SLIDE: return '>';
        case TERRAIN_DARK: return 'D';
        default: return '.';
    }
}

bool WriteExploredFile(const char* path, const int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE]) {
    std::string bytes;
    bytes.reserve(DUNGEON_GRID_SIZE * (DUNGEON_GRID_SIZE + 2));
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        for (int x = 0; x < DUNGEON_GRID_SIZE; ++x) bytes += static_cast<char>(ExploredByte(grid[x][y]));
        bytes += "\r\n";
    }
    // Written beside the old map and moved over it: a map is never cut.
    return WriteSaveFile(path, bytes);
}

std::string FloorFilePath(const char* prefix, int floor) {
    char name[32];
    std::snprintf(name, sizeof name, "data/%s%02d.txt", prefix, floor);
    return CDungeon::floorDataRoot + name;
}

void CDungeon::LoadFloorFiles(int floor) {
    std::string terrain = FloorFilePath("TD", floor);
    // Floor 21 changes shape once its story event is finished.
    if (floor == 21 && eventList != nullptr &&
        eventList->FlagOf(4720) == static_cast<int>(EventFlagState::EVENT_FINISHED)) {
        terrain = CDungeon::floorDataRoot + "data/TD21G.txt";
    }
    ReadFloorFile(terrain.c_str(), TerrainGrid, FLOOR_TABLE_TERRAIN);
    ReadFloorFile(FloorFilePath("MD", floor).c_str(), DecorGrid, FLOOR_TABLE_DECOR);
    if (floor >= 1 && floor <= 50) {
        ReadFloorFile(WorkingMapPath(floor).c_str(), ExploredGrid, FLOOR_TABLE_TERRAIN);
    } else {
        // No working explored map exists for other numbers.
        ReadFloorFile(FloorFilePath("OD", floor).c_str(), ExploredGrid, FLOOR_TABLE_TERRAIN);
    }
}

void CDungeon::SaveExploredMap(int floor) {
    // Only the floors 1-50 have a working explored map.
    if (floor < 1 || floor > 50) return;
    WriteExploredFile(WorkingMapPath(floor).c_str(), ExploredGrid);
}
