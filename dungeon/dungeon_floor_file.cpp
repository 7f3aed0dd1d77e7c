// The floor files: terrain, decoration and explored maps, 128 lines of 128
// one-byte cells each followed by CR LF. The reader counts bytes and never
// looks for a line end: after each 128 cells it skips two bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/save_paths.h"
#include "platform/system/files.h"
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

namespace {

constexpr size_t kLineBytes = DUNGEON_GRID_SIZE + 2;
constexpr size_t kFloorFileBytes = DUNGEON_GRID_SIZE * kLineBytes;

// Reads a floor file's bytes, and one past a whole file's to tell a file
// too long. A regular file only: a folder, a device or a pipe under the name
// reads as a missing file (a pipe would hold the game up). Gives what is
// wrong with the name, "" for a regular file.
std::string ReadFloorBytes(const char* path, std::string& bytes) {
    bytes.clear();
    const plat::RegularFile opened = plat::OpenRegularFile(path);
    if (opened.missing) return "it is missing";
    if (opened.fd < 0) return std::string("it is ") + opened.kind;
    const bool read = plat::ReadAtMost(opened.fd, kFloorFileBytes + 1, bytes);
    ::close(opened.fd);
    return read ? "" : "it cannot be read";
}

}  // namespace

void ReadFloorFile(const char* path, int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE], int table) {
    std::string bytes;
    ReadFloorBytes(path, bytes);
    // The cells past the end of a short file read as the end of the file.
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        for (int x = 0; x < DUNGEON_GRID_SIZE; ++x) {
            const size_t at = y * kLineBytes + x;
            grid[x][y] = FloorCellValue(at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : EOF, table);
        }
    }
}

namespace {

// What is wrong with a floor file, "" when it is whole; a terrain file
// (`terrain`) must also hold a cell to walk on. `playable` is left true when
// the game can still go on with the file: its 128 lines are whole, with
// something past them.
std::string FloorFileFault(const char* path, bool terrain, bool& playable) {
    playable = false;
    std::string bytes;
    const std::string fault = ReadFloorBytes(path, bytes);
    if (!fault.empty()) return fault;
    // The line ends first, as far as the file goes: a file of LF-ended lines
    // is shorter than a whole one, but it is its line ends that are wrong.
    bool walkable = false;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        const size_t end = y * kLineBytes + DUNGEON_GRID_SIZE;
        if (end >= bytes.size()) break;
        const std::string line = std::to_string(y + 1);
        if (bytes[end] == '\n') return "its lines end in LF alone, not CR LF (line " + line + ")";
        if (bytes[end] != '\r' || (end + 1 < bytes.size() && bytes[end + 1] != '\n'))
            return "it is not a floor file (line " + line + " does not end after 128 cells)";
        for (size_t at = end - DUNGEON_GRID_SIZE; at < end; ++at)
            walkable = walkable || FloorCellValue(static_cast<unsigned char>(bytes[at]), FLOOR_TABLE_TERRAIN) !=
                                       TERRAIN_ROCK;
    }
    if (bytes.size() < kFloorFileBytes)
        return "it is cut short (" + std::to_string(bytes.size()) + " of " + std::to_string(kFloorFileBytes) +
               " bytes)";
    if (terrain && !walkable) return "it holds no cell to walk on";
    playable = true;
    if (bytes.size() > kFloorFileBytes) return "it has data past its 128 lines, which is not read";
    return "";
}

// Says once a path what is wrong with a floor file; false when the file
// cannot be played (whole, or with data past its lines, it can).
bool NameFloorFileFault(const std::string& path, bool terrain, const char* whatThen) {
    bool playable = false;
    const std::string fault = FloorFileFault(path.c_str(), terrain, playable);
    if (fault.empty()) return true;
    static std::mutex lock;
    static std::set<std::string> named;
    std::lock_guard<std::mutex> hold(lock);
    if (named.insert(path).second)
        std::fprintf(stderr, "%sthe floor file %s: %s%s\n", playable ? "" : "cannot read ", path.c_str(),
                     fault.c_str(), playable ? "" : whatThen);
    return playable;
}

}  // namespace

std::string TerrainFileFault(const char* path) {
    bool playable = false;
    return FloorFileFault(path, true, playable);
}

bool NameDamagedTerrainFile(const std::string& path) { return !NameFloorFileFault(path, true, ""); }

void NameDamagedDecorationFile(const std::string& path) {
    NameFloorFileFault(path, false, "; the floor is shown without the decorations it lacks");
}

void NameDamagedExploredFile(const std::string& path) {
    NameFloorFileFault(path, false, "; the floor is shown unexplored where the map lacks its cells");
}

int NameDamagedTerrainFiles() {
    // The tree's floors 1-30 (21 also grown), the basement's 40-50 and the
    // corridor's 99; their decoration files and the corridor's explored map
    // are named too, but the game goes on without them.
    std::vector<std::string> paths;
    for (int floor = 1; floor <= 99; ++floor) {
        if (floor > 30 && (floor < 40 || floor > 50) && floor != 99) continue;
        paths.push_back(FloorFilePath("TD", floor));
        NameDamagedDecorationFile(FloorFilePath("MD", floor));
    }
    paths.push_back(CDungeon::floorDataRoot + "data/TD21G.txt");
    NameDamagedExploredFile(FloorFilePath("OD", 99));
    int named = 0;
    for (const std::string& path : paths) named += NameDamagedTerrainFile(path) ? 1 : 0;
    return named;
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

void ReadFixedExploredMap(int floor, int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE]) {
    const std::string path = FloorFilePath("OD", floor);
    NameDamagedExploredFile(path);
    ReadFloorFile(path.c_str(), grid, FLOOR_TABLE_TERRAIN);
}

void CDungeon::LoadFloorFiles(int floor) {
    std::string terrain = FloorFilePath("TD", floor);
    // Floor 21 changes shape once its story event is finished.
    if (floor == 21 && eventList != nullptr &&
        eventList->FlagOf(4720) == static_cast<int>(EventFlagState::EVENT_FINISHED)) {
        terrain = CDungeon::floorDataRoot + "data/TD21G.txt";
    }
    // A terrain file that is missing or damaged walls the party in: it is
    // named, once, rather than left to look like a floor of rock.
    NameDamagedTerrainFile(terrain);
    ReadFloorFile(terrain.c_str(), TerrainGrid, FLOOR_TABLE_TERRAIN);
    ReadFloorFile(FloorFilePath("MD", floor).c_str(), DecorGrid, FLOOR_TABLE_DECOR);
    if (floor >= 1 && floor <= 50) {
        ReadFloorFile(WorkingMapPath(floor).c_str(), ExploredGrid, FLOOR_TABLE_TERRAIN);
    } else {
        // No working explored map exists for other numbers: the one that
        // comes with the floor files is read.
        ReadFixedExploredMap(floor, ExploredGrid);
    }
}

void CDungeon::SaveExploredMap(int floor) {
    // Only the floors 1-50 have a working explored map.
    if (floor < 1 || floor > 50) return;
    const std::string path = WorkingMapPath(floor);
    if (WriteExploredFile(path.c_str(), ExploredGrid)) return;
    // The game goes on: what was explored of the floor is lost once the
    // party leaves it (the floor reads its map again when entered).
    static std::mutex lock;
    static std::set<std::string> said;
    std::lock_guard<std::mutex> hold(lock);
    if (said.insert(path).second)
        std::fprintf(stderr, "cannot write the explored map %s: what was explored of floor %d is lost\n",
                     path.c_str(), floor);
}
