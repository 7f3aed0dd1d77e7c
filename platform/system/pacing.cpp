// Pacing by the game's clock (see pacing.h) and the record of frames that
// --frame-hashes writes.
#include "platform/system/pacing.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/rooms.h"
#include "platform/system/files.h"
#include "platform/system/sys_internal.h"

namespace plat {

FramePacer::After FramePacer::FrameEnded(Time now, bool composed, bool maySkip, bool vsync) {
    if (!started_ || now > due_ + kFarBehind * kPeriod) {
        due_ = now;  // the first frame, or far behind: the count starts again
        started_ = true;
    } else if (vsync && composed && now < due_) {
        due_ = now;  // the display's time, a little ahead of the count
    }
    After after;
    if ((!vsync || !composed) && now < due_) after.wait = due_ - now;
    const bool late = now > due_ + kSlack;
    due_ += kPeriod;
    inRow_ = composed ? 0 : inRow_ + 1;
    after.composeNext = !(late && maySkip && inRow_ < kMostSkipped);
    return after;
}

namespace {

struct PacingState {
    FramePacer pacer;
    bool skipping = false;      // the frame being stepped is not composed
    bool lastComposed = true;   // the frame that just ended was composed
    bool composeNext = false;   // ComposeNextFrame was asked during this frame
    bool skippedAny = false;
    bool off = false;           // a composed frame read what a skipped one left
    int skipped = 0;  // of every frame
    // The frames paced, the first of them and the last.
    int stepped = 0, composed = 0;
    bool timed = false;
    FramePacer::Time first = 0, last = 0;
    FramePacer::Time fakeNow = 0;
    OutputFile hashes;
    bool hashesOpened = false;  // opened once: never again once closed
    bool hashesFailed = false;
};

PacingState& Pacing() {
    static PacingState state;
    return state;
}

uint64_t Fnv(const void* data, size_t bytes, uint64_t h = 1469598103934665603ULL) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ULL;
    return h;
}

constexpr int kFrameWidth = 800, kFrameHeight = 600;
constexpr int kCounterCornerWidth = 160, kCounterCornerHeight = 120;

// One line of --frame-hashes: the frame, c (composed) or s (skipped), the
// hash of its pixels but the bottom-right corner (0 for a skipped frame) and of the 1/60 s of sound
// mixed after it (a headless run has no device to play it).
// Says once that the frame hashes cannot be written (the record stops
// there, and the run ends with status 1), giving the record up.
void HashesLost(PacingState& p) {
    if (p.hashesFailed) return;
    p.hashesFailed = true;
    p.hashes.Abandon();
    std::fprintf(stderr, "%s\n",
                 CannotWriteOutput(RunOutputKind::FRAME_HASHES, GetRunOptions().frameHashes, p.hashes.Why()).c_str());
}

void WriteHashLine(PacingState& p, bool composed) {
    const std::string& path = GetRunOptions().frameHashes;
    if (path.empty() || p.hashesFailed) return;
    if (!p.hashesOpened) {
        p.hashesOpened = true;
        p.hashes = OpenOutputFile(path.c_str());
        if (!p.hashes) {
            HashesLost(p);
            return;
        }
    }
    if (!p.hashes) return;
    uint64_t pixels = 0;
    if (composed) {
        // The corner of the frame counter, which shows the frames composed
        // and the screen effect spreads, is left out.
        pixels = 1469598103934665603ULL;
        if (const uint32_t* back = FramePixels())
            for (int y = 0; y < kFrameHeight; ++y) {
                const int width = y < kFrameHeight - kCounterCornerHeight ? kFrameWidth : kFrameWidth - kCounterCornerWidth;
                pixels = Fnv(back + static_cast<size_t>(y) * kFrameWidth, static_cast<size_t>(width) * sizeof *back, pixels);
            }
    }
    uint64_t sound = 0;
    if (IsWindowless()) {
        int16_t mix[735 * 2];  // 44,100 / 60 stereo frames
        MixAudioFrames(mix, 735);
        sound = Fnv(mix, sizeof mix);
    }
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%d %c %016llx %016llx\n", GetFrameCount(), composed ? 'c' : 's',
                                     static_cast<unsigned long long>(pixels), static_cast<unsigned long long>(sound));
    if (!p.hashes.Write(line, static_cast<size_t>(length))) HashesLost(p);
}

// Writes out what the record of frame hashes holds; false when it is lost.
bool FlushHashes(PacingState& p) {
    if (p.hashes && std::fflush(p.hashes.get()) != 0) {
        p.hashes.Lost(errno);
        HashesLost(p);
    }
    return !p.hashesFailed;
}

// Closes the record of frame hashes, whose last lines are written then (a
// record to a file is put under its name only then).
void CloseHashes(PacingState& p) {
    if (p.hashes && !p.hashes.Close()) HashesLost(p);
}

FramePacer::Time WallNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool FrameHashesLost() { return Pacing().hashesFailed; }

void ResetPacing() {
    PacingState& p = Pacing();
    CloseHashes(p);
    if (p.skipping) SetRasterising(true);
    p = PacingState();
}

bool PacingSkips() { return Pacing().skipping; }

int ComposedFrameCount() { return GetFrameCount() - Pacing().skipped; }

bool EndFrameComposition() {
    PacingState& p = Pacing();
    const bool composed = !p.skipping;
    if (composed) {
        if (p.skippedAny && !p.off && FrameUnfinished()) {
            std::fprintf(stderr,
                         "frame %d was composed from pictures a skipped frame left unfinished: "
                         "every frame is composed from here on\n",
                         GetFrameCount());
            p.off = true;
        }
    } else {
        ++p.skipped;
        p.skipping = false;
        SetRasterising(true);
    }
    p.lastComposed = composed;
    WriteHashLine(p, composed);
    if (GetRunOptions().frames == GetFrameCount()) FlushHashes(p);
    return composed;
}

void PaceAfterFrame(bool paced, bool vsync) {
    PacingState& p = Pacing();
    const bool askedToCompose = p.composeNext;
    p.composeNext = false;
    if (!paced) return;
    ++p.stepped;
    if (p.lastComposed) ++p.composed;
    const RunOptions& options = GetRunOptions();
    const bool fake = options.fakePaceComposedMs > 0;
    FramePacer::Time now;
    if (fake) {
        p.fakeNow += int64_t{1000000} * (p.lastComposed ? options.fakePaceComposedMs : options.fakePaceSkippedMs);
        now = p.fakeNow;
    } else {
        now = WallNow();
    }
    const bool maySkip = !p.off && !askedToCompose && options.rasterise && options.captures.empty() &&
                         IsRasterising() && !IsDrawRecording();
    const FramePacer::After after = p.pacer.FrameEnded(now, p.lastComposed, maySkip, vsync && !fake);
    if (after.wait > 0) {
        if (fake)
            p.fakeNow += after.wait;
        else
            std::this_thread::sleep_for(std::chrono::nanoseconds(after.wait));
    }
    const FramePacer::Time reached = now + after.wait;
    if (!p.timed) p.first = reached;
    p.timed = true;
    p.last = reached;
    if (!after.composeNext) {
        p.skipping = true;
        p.skippedAny = true;
        SetRasterising(false);
    }
}

void ReportPacing() {
    PacingState& p = Pacing();
    CloseHashes(p);
    if (!p.timed) return;
    const double span = static_cast<double>(p.last - p.first) / 1e9;
    const double due = (p.stepped - 1) / 60.0;
    std::fprintf(stderr,
                 "frames: %d stepped, %d composed, %d skipped; the last ended %.2f s after the first "
                 "(%d at 60 a second: %.2f s)\n",
                 p.stepped, p.composed, p.stepped - p.composed, span, p.stepped - 1, due);
}

}  // namespace plat

int IsFrameSkipped() { return plat::PacingSkips() ? 1 : 0; }

void ComposeNextFrame() { plat::Pacing().composeNext = true; }
