// Copies of the explored maps between the working files "data/ODnn.txt" and
// a save slot's "Dnn.txt".
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "platform/system/files.h"

namespace {

constexpr int kMapSize = 128;
constexpr int kLineBytes = kMapSize + 2;  // the cells, CR, LF
constexpr int kMapBytes = kMapSize * kLineBytes;

// A map as it lies in its file: line y holds the cells of row y, x = 0 to
// 127, then CR LF.
struct MapImage {
    char bytes[kMapBytes];
    void Blank() {
        for (int y = 0; y < kMapSize; ++y) {
            std::memset(bytes + y * kLineBytes, '.', kMapSize);
            bytes[y * kLineBytes + kMapSize] = '\r';
            bytes[y * kLineBytes + kMapSize + 1] = '\n';
        }
    }
};

std::string SlotMapName(int floor) {
    char name[16];
    std::snprintf(name, sizeof name, "D%02d.txt", floor);
    return name;
}

// Reads one map. A missing file, or the cells past the end of a short one,
// read as unexplored; the two bytes after each line's 128 cells are not
// cells, whatever they hold.
void ReadMap(const std::string& path, MapImage& map) {
    map.Blank();
    FILE* f = save_io::OpenForReading(path);
    if (!f) return;
    // What the file lacks stays blank.
    (void)std::fread(map.bytes, 1, kMapBytes, f);
    std::fclose(f);
    for (int y = 0; y < kMapSize; ++y) {
        map.bytes[y * kLineBytes + kMapSize] = '\r';
        map.bytes[y * kLineBytes + kMapSize + 1] = '\n';
    }
}

// Writes one map: 128 lines of 128 cells, each ended by CR LF.
bool WriteMap(const std::string& path, bool direct, const MapImage& map) {
    save_io::OutFile out(path, direct);
    if (!out) return false;
    std::fwrite(map.bytes, 1, kMapBytes, out.get());
    return out.Close();
}

}  // namespace

void CSystem::SaveFloorMap(int slot, int floor) {
    if (slot < 1 || slot > 5 || floor < 1 || floor > 50) return;
    static MapImage map;
    ReadMap(WorkingMapPath(floor), map);
    const std::string name = SlotMapName(floor);
    WriteMap(save_io::SlotWritePath(slot, name.c_str()), save_io::WritingSlot(slot), map);
}

void CSystem::LoadFloorMap(int slot, int floor) {
    if (slot < 0 || slot > 5 || floor < 1 || floor > 50) return;
    static MapImage map;
    if (slot == 0) {
        map.Blank();
    } else {
        const std::string name = SlotMapName(floor);
        ReadMap(SlotFilePath(slot, name.c_str()), map);
    }
    save_io::MakeFolders(SavePath("data"));
    // As the options are: the file stays as it was, and the player is told
    // (once a map: a load writes every floor's).
    static std::set<std::string> said;
    if (!WriteMap(WorkingMapPath(floor), false, map) && said.insert(WorkingMapPath(floor)).second)
        std::fprintf(stderr,
                     "the explored map of floor %d cannot be loaded: %s cannot be written, it stays as it was\n", floor,
                     plat::QuotedName(WorkingMapPath(floor)).c_str());
}
