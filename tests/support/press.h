// A key kind held alone for one frame, as the system's input step leaves
// its pressed entries.
#pragma once

#include "app/system.h"

namespace test_support {

// The entry of CSystem::pressed for a key kind (-1 for none).
inline int PressedEntry(int kind) {
    switch (kind) {
        case KEY_DECIDE: return 0;
        case KEY_CANCEL: return 1;
        case KEY_EXTRA1: return 2;
        case KEY_EXTRA2: return 3;
        case KEY_UP: return 4;
        case KEY_DOWN: return 5;
        case KEY_RIGHT: return 6;
        case KEY_LEFT: return 7;
        default: return -1;
    }
}

// Every entry let go but the key kind's (none for 0).
inline void PressOnly(CSystem& system, int kind) {
    for (int& p : system.pressed) p = 0;
    const int entry = PressedEntry(kind);
    if (entry >= 0) system.pressed[entry] = 1;
}

}  // namespace test_support
