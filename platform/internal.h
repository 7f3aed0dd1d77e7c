// Internal state shared by the platform's own sources (never included by
// game code): the image table, the draw state and the run state.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace plat {

// One 32-bit picture: premultiplied 0xAARRGGBB pixels, row-major, stride = w.
struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = true;
    std::vector<uint32_t> pixels;  // premultiplied ARGB
    // A cell of a split picture shares its parent's pixels: the cell is the
    // rectangle (offsetX, offsetY, width, height) of `parent`.
    std::shared_ptr<Image> parent;
    int offsetX = 0;
    int offsetY = 0;
};

struct DrawState {
    int blendMode = BLEND_NONE;
    int blendParam = 255;  // already clamped to 0..255
    int brightR = 255, brightG = 255, brightB = 255;
    int interpolation = 1;  // 0 nearest, 1 bilinear
    int target = SCREEN_BACK;
};

// Handle table. Handles are never reused within a run.
int RegisterImage(std::shared_ptr<Image> image);
std::shared_ptr<Image> FindImage(int handle);  // nullptr for 0, -1, deleted
void ForgetImage(int handle);
// The back buffer, 800x600 (created by InitLibrary or on first use).
Image& BackBuffer();
// The image drawing currently goes to.
Image& DrawTarget();
DrawState& State();

}  // namespace plat
