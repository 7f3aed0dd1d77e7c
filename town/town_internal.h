// Helpers shared by the town's page files.
#pragma once

#include "app/system.h"
#include "platform/platform.h"

namespace town_detail {

constexpr double kTenthDegree = 0.001745329;
constexpr double kDegree = 0.01745329;

// Angle of the turning rings: 12 degrees a second, advanced in one eased
// tick around the turn of each second.
inline double RingAngle(const CSystem& sys) {
    double a = sys.playSeconds * kTenthDegree * 120;
    switch (sys.frameInSecond) {
        case 58: a += 0.01745329; break;
        case 59: a += 0.06981316; break;
        case 0: a += 0.020943948; break;
        case 1: a += 0.010471974; break;
        default: break;
    }
    return a;
}

inline void ResetDrawState() {
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

inline void FillScreen(int mode, int amount, unsigned int colour) {
    SetBlendMode(mode, amount);
    DrawBox(0, 0, 800, 600, colour, 1);
    SetBlendMode(BLEND_NONE, 0);
}

// Deletes a picture the town swapped in and loads its replacement.
inline void Swap(int& handle, const char* path) {
    DeleteImage(handle);
    handle = LoadImage(path, 0);
}

}  // namespace town_detail
