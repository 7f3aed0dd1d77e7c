// Shared helpers of the shell tests: a headless platform for the whole test
// program, and a frame step that runs the per-frame services.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/start.h"
#include "app/system.h"
#include "platform/platform.h"

// Solid-colour test picture.
int MakeSolidImage(int width, int height, uint32_t argb);
// Pixel of the back buffer, 0xAARRGGBB (alpha ignored by callers).
uint32_t BackPixel(int x, int y);
// Runs the start of a frame as the frame loop does: clear, timers, input.
void BeginFrame(CSystem& system);
// The game's objects as the scene starts build them: the built floors read
// from the build, the screen effect and the dungeon's particles off, the new
// game's flags. Built once per call; they live for the rest of the program.
GameObjects* BuildStartedGame();
// Starts event `number` on `g` as `--start event:N` does, from a fresh
// random seed 1 and the title scene, with no key held; false, with a
// message, when it cannot be started.
bool StartEventAsRunStarts(GameObjects& g, int number, std::unique_ptr<StartSession>& session, std::string& error);
