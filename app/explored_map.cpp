// Copies of the explored maps between the working files "data/ODnn.txt" and
// a save slot's "Dnn.txt".
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "app/system.h"

namespace {

constexpr int kMapSize = 128;

std::string SlotMapName(int floor) {
    char name[16];
    std::snprintf(name, sizeof name, "D%02d.txt", floor);
    return name;
}

// Reads one map into grid[x][y]. A missing file, or the cells past the end
// of a short one, read as unexplored.
void ReadMap(const std::string& path, char grid[kMapSize][kMapSize]) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) grid[x][y] = '.';
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            const int c = std::fgetc(f);
            if (c == EOF) {
                std::fclose(f);
                return;
            }
            grid[x][y] = static_cast<char>(c);
        }
        std::fseek(f, 2, SEEK_CUR);
    }
    std::fclose(f);
}

// Writes one map: 128 lines of 128 cells, each ended by CR LF.
bool WriteMap(const std::string& path, bool direct, const char grid[kMapSize][kMapSize]) {
    save_io::OutFile out(path, direct);
    if (!out) return false;
    char line[kMapSize + 2];
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) line[x] = grid[x][y];
        line[kMapSize] = '\r';
        line[kMapSize + 1] = '\n';
        std::fwrite(line, 1, sizeof line, out.get());
    }
    return out.Close();
}

}  // namespace

void CSystem::SaveFloorMap(int slot, int floor) {
    if (slot < 1 || slot > 5 || floor < 1 || floor > 50) return;
    static char grid[kMapSize][kMapSize];
    ReadMap(WorkingMapPath(floor), grid);
    const std::string name = SlotMapName(floor);
    WriteMap(save_io::SlotWritePath(slot, name.c_str()), save_io::WritingSlot(slot), grid);
}

void CSystem::LoadFloorMap(int slot, int floor) {
    if (slot < 0 || slot > 5 || floor < 1 || floor > 50) return;
    static char grid[kMapSize][kMapSize];
    if (slot == 0) {
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y) grid[x][y] = '.';
    } else {
        const std::string name = SlotMapName(floor);
        ReadMap(SlotFilePath(slot, name.c_str()), grid);
    }
    std::error_code ec;
    std::filesystem::create_directories(SavePath("data"), ec);
    WriteMap(WorkingMapPath(floor), false, grid);
}
