// What each of the platform's two rooms offers the other, and nothing more:
// the compositor (platform/draw/) and the system part (platform/system/)
// reach each other only through this header and the public platform.h,
// never through each other's internal headers. Never included by game code.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// ------------------------------------------ offered by the compositor
// Makes the 800 x 600 back buffer (InitLibrary); nothing once it is made.
void MakeBackBuffer();
// Runs every queued draw: what a caller reads or shows of the pixels from
// then on is the frame as drawn (see platform/draw/draw_queue.h).
void FinishDraws();
// The back buffer's pixels once every queued draw has run, for showing the
// frame: 800 x 600, rows of 800 premultiplied 0xAARRGGBB pixels; nullptr
// when the back buffer is not that size.
const uint32_t* FramePixels();
// Ends the draw record's current frame (PresentScreen).
void EndRecordFrame();
// Whether the back buffer misses draws made while rasterising was off (a
// frame composed from what a frame the pacing skipped left unfinished).
bool FrameUnfinished();
// Writes the back buffer to a PNG file through WriteWholeOutput; false,
// with `why` set, when it cannot.
bool WriteScreenPng(const char* path, std::string& why);

// --------------------------------------------- offered by the system
// Writes `bytes` whole to an output the run was asked to write, a file
// replaced only by the whole new one; false, with `why` set, when it cannot
// (platform/system/files.h, which declares it for the game's code too).
bool WriteWholeOutput(const char* path, const std::string& bytes, std::string& why);
// Says once per path that a picture or sound the game asked for is not in
// the archive that should hold it (kind: "picture", "sound"; use: "shown",
// "played"); a plain file outside the archives, which the player may leave
// out, is passed over in silence, as everything is before the library is up
// (a tool that builds objects for their data alone), and so is an archive
// entry the archive layer refused and named as damaged. -1, what the loader
// then gives.
int NotFound(const char* sjisPath, const char* kind, const char* use);
// True while the frame being stepped is skipped by the pacing
// (platform/system/pacing.h).
bool PacingSkips();
// Frames composed so far (every frame but those the pacing skipped): the
// frame count of what the compositor keeps from frame to frame.
int ComposedFrameCount();

}  // namespace plat
