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

// Reads up to a whole floor file's bytes. A regular file only: a folder, a
// device or a pipe under the name reads as a missing file (a pipe would hold
// the game up). Gives what is wrong with the name, "" for a regular file.
std::string ReadFloorBytes(const char* path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? "it is missing" : "it cannot be opened";
    struct stat st {};
    std::string fault;
    if (::fstat(fd, &st) != 0) fault = "it cannot be opened";
    else if (S_ISDIR(st.st_mode)) fault = "it is a folder";
    else if (!S_ISREG(st.st_mode)) fault = "it is not a regular file";
    if (fault.empty()) {
        bytes.resize(kFloorFileBytes);
        size_t have = 0;
        while (have < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            have += static_cast<size_t>(got);
        }
        bytes.resize(have);
    }
    ::close(fd);
    return fault;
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

std::string TerrainFileFault(const char* path) {
    std::string bytes;
    const std::string fault = ReadFloorBytes(path, bytes);
    if (!fault.empty()) return fault;
    if (bytes.size() < kFloorFileBytes)
        return "it is cut short (" + std::to_string(bytes.size()) + " of " + std::to_string(kFloorFileBytes) +
               " bytes)";
    bool walkable = false;
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        const size_t end = y * kLineBytes + DUNGEON_GRID_SIZE;
        if (bytes[end] != '\r' || bytes[end + 1] != '\n')
            return "it is not a floor file (line " + std::to_string(y + 1) + " does not end after 128 cells)";
        for (size_t at = end - DUNGEON_GRID_SIZE; at < end; ++at)
            walkable = walkable || FloorCellValue(static_cast<unsigned char>(bytes[at]), FLOOR_TABLE_TERRAIN) !=
                                       TERRAIN_ROCK;
    }
    if (!walkable) return "it holds no cell to walk on";
    return "";
}

bool NameDamagedTerrainFile(const std::string& path) {
    const std::string fault = TerrainFileFault(path.c_str());
    if (fault.empty()) return false;
    static std::mutex lock;
    static std::set<std::string> named;
    std::lock_guard<std::mutex> hold(lock);
    if (named.insert(path).second)
        std::fprintf(stderr, "cannot read the floor file %s: %s\n", path.c_str(), fault.c_str());
    return true;
}

int NameDamagedTerrainFiles() {
    // The tree's floors 1-30 (21 also grown), the basement's 40-50 and the
    // corridor's 99.
    std::vector<std::string> paths;
    for (int floor = 1; floor <= 99; ++floor)
        if (floor <= 30 || (floor >= 40 && floor <= 50) || floor == 99) paths.push_back(FloorFilePath("TD", floor));
    paths.push_back(CDungeon::floorDataRoot + "data/TD21G.txt");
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
        // No working explored map exists for other numbers.
        ReadFloorFile(FloorFilePath("OD", floor).c_str(), ExploredGrid, FLOOR_TABLE_TERRAIN);
    }
}

void CDungeon::SaveExploredMap(int floor) {
    // Only the floors 1-50 have a working explored map.
    if (floor < 1 || floor > 50) return;
    WriteExploredFile(WorkingMapPath(floor).c_str(), ExploredGrid);
}
