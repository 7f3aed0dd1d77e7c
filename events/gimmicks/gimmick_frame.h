// The plain frame of the gimmick scripts that draw no darkening: the
// dungeon, the portraits and the message box tinted with the floor.
#pragma once

#include "events/event.h"

// stepFrame += 1, then the dungeon, the portraits and (while shown) the message box.
void DrawPlainDungeonFrame(CEvent& e);
// A full-screen box of a colour under a blend mode and parameter, then BLEND_NONE.
void DrawFlash(int blendMode, int parameter, int r, int g, int b);
