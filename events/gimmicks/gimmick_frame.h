// The plain frame of the gimmick scripts that draw no darkening: the
// dungeon, the portraits and the message box tinted with the floor.
#pragma once

#include "events/event.h"

// Whether the key kind counts as pressed this frame (false without a system).
bool Pressed(const CEvent& e, int key);
// stepFrame += 1, then the dungeon, the portraits and (while shown) the message box.
void DrawPlainDungeonFrame(CEvent& e);
// A full-screen box of a colour under a blend mode and parameter, then BLEND_NONE.
void DrawFlash(int blendMode, int parameter, int r, int g, int b);
// The plate behind a notice: the Alert picture (imageHandles[0]) at
// (0, 234) at the floor tint, plain and added, both at alpha; then the lines
// in white at x 128, 18 pixels apart from firstY, at alpha. Null lines are skipped.
void DrawPlate(CEvent& e, int alpha, const char* const* lines, int count, int firstY = 264);
