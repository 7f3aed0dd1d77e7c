// Pacing by the game's clock (never included by game code).
//
// In a window the game steps its logic 60 times a second of wall time
// whatever composing a frame costs. A frame that ends behind its time has
// its successor stepped without composing: its logic runs and its draws are
// checked and recorded as with rasterising off, and the screen keeps the
// last frame composed. At most kMostSkipped frames in a row are skipped, so
// something new is shown at least every fourth frame; a frame far behind (a
// stall, a process suspended) starts the count again. What the compositor
// keeps from frame to frame (the screen effect's blocks, kept samples,
// copies of samples) counts composed frames only and is left alone by a
// skipped one, so a composed frame is the same picture whether or not frames
// before it were skipped.
#pragma once

#include <cstdint>

#include "platform/rooms.h"

namespace plat {

class FramePacer {
public:
    using Time = int64_t;  // nanoseconds from any fixed start
    static constexpr Time kPeriod = 1000000000LL / 60;
    // How far past its time a frame may end and its successor still be
    // composed: a quarter of a frame.
    static constexpr Time kSlack = kPeriod / 4;
    static constexpr int kMostSkipped = 3;
    // A frame this many periods behind (a fifth of a second: a stall, a
    // process suspended, not a slow frame) starts the count again.
    static constexpr int kFarBehind = 12;

    struct After {
        Time wait = 0;            // how long to wait before the next frame
        bool composeNext = true;  // whether the next frame is composed
    };
    // The frame just stepped ended at `now`. `composed`: whether it was;
    // `maySkip`: whether its successor may be skipped; `vsync`: whether a
    // composed frame's present waited for the display (then only a skipped
    // frame waits, and a composed one ahead of its time takes the
    // display's).
    After FrameEnded(Time now, bool composed, bool maySkip, bool vsync);
    void Restart() { *this = FramePacer(); }

private:
    bool started_ = false;
    Time due_ = 0;    // when the frame just stepped was to end
    int inRow_ = 0;   // frames skipped in a row up to the one just stepped
};

// The run's pacing: a window's, or a headless run's on the clock of
// --fake-pace. Reset at InitLibrary.
void ResetPacing();
// PacingSkips and ComposedFrameCount, which the compositor reads, are in
// platform/rooms.h.
// The end of a frame, from PresentScreen after its draws are done and
// before it is shown. Notes it, writes its line of --frame-hashes, and
// returns whether it was composed (a skipped frame is not shown).
bool EndFrameComposition();
// After the frame is shown (or not): waits for the frame's time as the
// pacer says and decides whether the next frame is composed. `paced`:
// whether the run paces at all (a window, or --fake-pace); `vsync` as
// FramePacer::FrameEnded.
void PaceAfterFrame(bool paced, bool vsync);
// The line on standard error at the end of a paced run; closes the record
// of --frame-hashes.
void ReportPacing();
// Whether lines of --frame-hashes were lost (the file could not be made or
// written, a full disk among the causes): said on standard error when it
// happened, and the run then ends with status 1.
bool FrameHashesLost();
// Whether a --capture picture could not be written: said on standard error
// when it happened, and the run then ends with status 1.
bool CapturesLost();

}  // namespace plat
