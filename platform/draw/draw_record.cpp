// The rasterising switch and the record of draw calls.
#include "platform/platform.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "platform/draw/draw_queue.h"
#include "platform/draw/internal.h"
#include "platform/rooms.h"

namespace plat {
namespace {

// Draw calls are appended to one process-wide list, each stamped with the drawing state and frame
// number it was made under, and the queries scan that list in order. Separately, a flag on the
// image that owns the pixels tells whether draws onto it were left out while rasterising was off:
// writes set it or pass it on, and reads report it.
struct RecordState {
    std::vector<DrawCall> calls;
    int frame = 0;
};

RecordState& Rec() {
    static RecordState state;
    return state;
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

bool Matches(const DrawCall& c, const DrawQuery& q) {
    return (q.handle == DRAW_ANY || c.handle == q.handle) && (q.frame == DRAW_ANY || c.frame == q.frame) &&
           (q.kind == DRAW_ANY || c.kind == q.kind) && (q.blendMode == DRAW_ANY || c.blendMode == q.blendMode) &&
           (q.target == DRAW_ANY || c.target == q.target);
}

}  // namespace

RenderSwitches& Switches() {
    static RenderSwitches switches;
    return switches;
}

// Overwrites the frame, target, blend, brightness and interpolation fields, whatever the caller
// put there. The reference points into the list, so it is good only until the next call is
// recorded or the record is cleared.
DrawCall& RecordCall(DrawCall call) {
    // DrawTarget() falls back to the back buffer when the target image is
    // gone, as the draw itself does.
    DrawTarget();
    const DrawState& st = State();
    call.frame = Rec().frame;
    call.target = st.target;
    call.blendMode = st.blendMode;
    call.blendParam = st.blendParam;
    call.brightR = st.brightR;
    call.brightG = st.brightG;
    call.brightB = st.brightB;
    call.interpolation = st.interpolation;
    Rec().calls.push_back(std::move(call));
    return Rec().calls.back();
}

DrawCall& RecordPicture(DrawCallKind kind, int handle, int transparent, int64_t x1, int64_t y1, int64_t x2,
                   int64_t y2) {
    DrawCall call;
    call.kind = kind;
    call.handle = handle;
    call.transparent = transparent;
    // Corners are stored in order, so x1 = 50, x2 = 10 is kept as 10 to 50 and a mirrored draw
    // can't be told by them.
    call.x1 = ClampToInt(std::min(x1, x2));
    call.y1 = ClampToInt(std::min(y1, y2));
    call.x2 = ClampToInt(std::max(x1, x2));
    call.y2 = ClampToInt(std::max(y1, y2));
    return RecordCall(std::move(call));
}

namespace {
Image& Owner(Image& image) { return image.parent ? *image.parent : image; }
int& StaleReads() {
    static int count = 0;
    return count;
}
}  // namespace

bool Unrastered(const Image& image) { return image.parent ? image.parent->unrastered : image.unrastered; }

bool FrameUnfinished() { return Unrastered(BackBuffer()); }

bool WritePixels(Image& target, const Image* source) {
    FinishDraws();
    return WritePixelsQueued(target, source);
}

// Leaves the queue waiting. A complete source does not clear the flag, since the target still
// lacks its earlier draws.
bool WritePixelsQueued(Image& target, const Image* source) {
    if (!Rasterising()) {
        Owner(target).unrastered = true;
        return false;
    }
    if (source && Unrastered(*source)) Owner(target).unrastered = true;
    return true;
}

// Assigns the flag where WritePixelsQueued only raises it: nothing of the old contents is left, so
// the source alone decides, and a null source clears it.
void ReplacedPixels(Image& target, const Image* source) {
    Owner(target).unrastered = source && Unrastered(*source);
}

void NoteRead(const Image& image, int handle) {
    FinishDraws();
    if (!Unrastered(image)) return;
    // The count runs on past five; only the messages stop.
    if (++StaleReads() <= 5)
        std::fprintf(stderr,
                     "picture %d is read while it misses draws made without rasterising "
                     "(turn rasterising on before composing it)\n",
                     handle);
}

void EndRecordFrame() {
    if (Recording()) ++Rec().frame;
}

}  // namespace plat

void SetRasterising(bool on) { plat::Switches().rasterising = on; }
bool IsRasterising() { return plat::Switches().rasterising; }
int StalePixelReads() { return plat::StaleReads(); }

// On true the caller can skip the draw, but the target has still been marked as missing it.
bool DrawsUnseen() {
    if (plat::Rasterising() || plat::Recording()) return false;
    plat::WritePixelsQueued(plat::DrawTarget(), nullptr);
    return true;
}

void StartDrawRecord() {
    ClearDrawRecord();
    plat::Switches().recording = true;
}

void StopDrawRecord() { plat::Switches().recording = false; }
bool IsDrawRecording() { return plat::Switches().recording; }

void ClearDrawRecord() {
    plat::Rec().calls.clear();
    plat::Rec().calls.shrink_to_fit();
    plat::Rec().frame = 0;
}

void NextDrawRecordFrame() { plat::EndRecordFrame(); }
int DrawRecordFrame() { return plat::Rec().frame; }
const std::vector<DrawCall>& DrawRecord() { return plat::Rec().calls; }

int CountDrawCalls(const DrawQuery& query) {
    const auto& calls = plat::Rec().calls;
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) { return plat::Matches(c, query); }));
}

std::vector<DrawCall> FindDrawCalls(const DrawQuery& query) {
    std::vector<DrawCall> found;
    for (const DrawCall& c : plat::Rec().calls)
        if (plat::Matches(c, query)) found.push_back(c);
    return found;
}

std::vector<int> FramesDrawing(int handle) {
    std::vector<int> frames;
    for (const DrawCall& c : plat::Rec().calls) {
        // Relies on the order of the kinds: those numbered above DRAW_CALL_WARPED are passed over.
        if (c.handle != handle || c.kind > DRAW_CALL_WARPED) continue;
        // Frame numbers never fall along the list, so comparing with the last one found is enough:
        // calls in frames 0, 0, 2 give 0, 2.
        if (frames.empty() || frames.back() != c.frame) frames.push_back(c.frame);
    }
    return frames;
}
