#include "tools/floorcheck/render.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "dungeon/dungeon.h"
#include "events/floor_placement.h"

namespace {

constexpr int N = DUNGEON_GRID_SIZE;
constexpr int kScale = 4;

uint32_t TerrainColour(int value) {
    switch (value) {
        case TERRAIN_ROCK: return 0x202020;
        case TERRAIN_SLIDE: return 0x90b0e0;
        case TERRAIN_DARK: return 0x505070;
    }
    return 0xd8d0c0;
}

// The colour of a placed event's mark, by what it is.
uint32_t EventColour(int number) {
    switch (number) {
        case 1: case 2: case 15: case 16: return 0xffe000;   // ways to other floors
        case 3: case 4: case 7: case 8: return 0xe08000;     // chests
        case 10: case 11: return 0x00e000;                   // relay points
        case 12: case 5: case 6: return 0x00d0d0;            // warps and passages
        case 13: case 72: return 0x808080;                   // boulders and seals
        case 14: return 0x000000;                            // drops
        case 17: case 18: case 19: case 20: return 0xff60ff; // arrow tiles
        case 21: return 0x4060ff;                            // wind vents
        case 23: return 0x8b5a2b;                            // push blocks
    }
    return 0xe02020;                                         // story events
}

}  // namespace

bool RenderFloorPng(int floor, const std::string& dataDir, const std::string& path) {
    char name[32];
    std::snprintf(name, sizeof name, "/TD%02d%s.txt", floor, floor == 21 ? "G" : "");
    static int grid[N][N];
    ReadFloorFile((dataDir + name).c_str(), grid, FLOOR_TABLE_TERRAIN);
    const int size = N * kScale;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 3);
    auto fill = [&](int cx, int cy, uint32_t colour, int inset) {
        for (int y = cy * kScale + inset; y < (cy + 1) * kScale - inset; ++y)
            for (int x = cx * kScale + inset; x < (cx + 1) * kScale - inset; ++x) {
                uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 3];
                p[0] = static_cast<uint8_t>(colour >> 16);
                p[1] = static_cast<uint8_t>(colour >> 8);
                p[2] = static_cast<uint8_t>(colour);
            }
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) fill(x, y, TerrainColour(grid[x][y]), 0);
    static int32_t flags[10000];
    for (int32_t& f : flags) f = 2;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
    for (int i = 0; i < count; ++i) {
        if (rows[i].x >= 0 && rows[i].x < N && rows[i].y >= 0 && rows[i].y < N)
            fill(rows[i].x, rows[i].y, EventColour(rows[i].number), 0);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size;
    image.height = size;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}
