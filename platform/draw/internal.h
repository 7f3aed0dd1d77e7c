// Internal state shared by the compositor's own sources (never included by
// game code nor by the platform's system part): the image table, the draw
// state and the run state.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/rooms.h"

namespace plat {

// Moved on by every picture made and every write through the platform: a
// cache of a draw's work that holds only while no pixels anywhere changed
// compares it.
inline std::atomic<uint64_t> pixelStamp{0};
inline uint64_t NextPixelStamp() { return pixelStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

// Pixels made without a value (resize leaves them as they come): a picture
// that is written over whole, as a decoded file is, is not cleared first.
template <typename T>
struct UnclearedAllocator : std::allocator<T> {
    UnclearedAllocator() = default;
    template <typename U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PixelStore = std::vector<uint32_t, UnclearedAllocator<uint32_t>>;

// The texel values at or below which a faint draw's texels change nothing,
// by level (a draw of parameter p takes the highest at most 127 / p; see
// DimLevel): 2^k - 1 and about half as large again as those.
constexpr int kDimThresholds[] = {1, 2, 3, 4, 5, 7, 10, 15, 21, 31, 42, 63};
constexpr int kDimLevels = static_cast<int>(sizeof kDimThresholds / sizeof kDimThresholds[0]);

// One 32-bit picture: premultiplied 0xAARRGGBB pixels, row-major, stride = w.
struct Image {
    // Making a picture, in any way, moves pixelStamp on (the value itself
    // is not read).
    uint64_t made = NextPixelStamp();
    int width = 0;
    int height = 0;
    bool hasAlpha = true;
    PixelStore pixels;  // premultiplied ARGB
    // A picture whose decoding is put off (DeferPictureDecoding): its file,
    // decoded when its pixels are first asked for.
    std::vector<uint8_t> pending;
    // Where that file was read from, for the warning when it does not decode.
    std::string pendingSource;
    // A cell of a split picture shares its parent's pixels: the cell is the
    // rectangle (offsetX, offsetY, width, height) of `parent`.
    std::shared_ptr<Image> parent;
    int offsetX = 0;
    int offsetY = 0;
    // Writes through the platform so far (a write to a cell counts for its
    // parent too); caches of facts about the pixels remember the counts
    // they were made at.
    uint64_t writes = 1;
    // Cached opaque bounds (see OpaqueBounds).
    uint64_t boundsAt = 0, boundsParentAt = 0;
    int boundX0 = 0, boundY0 = 0, boundX1 = 0, boundY1 = 0;
    // Over the opaque bounds, relative to their corner: the extremes of
    // x + y and x - y of the pixels whose alpha is not 0.
    int sumMin = 0, sumMax = 0, diffMin = 0, diffMax = 0;
    // Cached copy of the pixels inside the opaque bounds with a border of
    // one transparent pixel all round, each with the pixel below it (see
    // FramedPairs).
    uint64_t framedAt = 0, framedParentAt = 0;
    std::vector<uint64_t> framed;
    // Cached with the framed copy once it serves a second draw: how far
    // each bilinear footprint of the frame lies from the visible pixels
    // (see FramedReach in draw.cpp).
    uint64_t reachAt = 0, reachParentAt = 0;
    int reachDraws = 0;
    std::vector<uint8_t> reach;
    // The same from the texels that a faint added draw can change the
    // target with: dimReach[k - 1] counts a texel with every channel at most
    // kDimThresholds[k - 1] as transparent (see FramedReach).
    std::vector<uint8_t> dimReach[kDimLevels];
    // Of each of those (reach first, then dimReach), made on a flat row's
    // first draw: the runs of footprints at reach 0 (see FramedReachRuns).
    std::vector<int32_t> reachRuns[kDimLevels + 1];
    // And their footprints at reach 0 as bits (see FramedReachBits).
    std::vector<uint64_t> reachBits[kDimLevels + 1];
    // Cached: every pixel has alpha 255 (see IsImageOpaque).
    uint64_t opaqueAt = 0, opaqueParentAt = 0;
    bool allOpaque = false;
    // The pixels miss writes made while rasterising was off (kept by the
    // picture that owns the pixels: the parent of a cell).
    bool unrastered = false;
};

struct DrawState {
    int blendMode = BLEND_NONE;
    int blendParam = 255;  // already clamped to 0..255
    int brightR = 255, brightG = 255, brightB = 255;
    int interpolation = 1;  // 0 nearest, 1 bilinear
    int target = SCREEN_BACK;
};

// A window onto an image's pixels: a cell of a split picture is a rectangle
// of its parent, so rows are `stride` pixels apart.
struct PixelView {
    uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool hasAlpha = true;
};
PixelView View(Image& image);

// Handle table. Handles are never reused within a run.
int RegisterImage(std::shared_ptr<Image> image);
// The table's own slot (a null one for 0, -1, deleted): it stays where it is
// while pictures are added, and is emptied when its picture is deleted.
const std::shared_ptr<Image>& FindImage(int handle);  // null for 0, -1, deleted
// FindImage for what the size alone answers: a picture whose decoding was
// put off stays so.
const std::shared_ptr<Image>& FindImageSized(int handle);
void ForgetImage(int handle);
// The back buffer, 800x600 (created by InitLibrary or on first use).
Image& BackBuffer();
// The image drawing currently goes to.
Image& DrawTarget();
DrawState& State();

// Draws a picture that has no handle (a rendered line of text, for example)
// at (x, y) on the current target with the current blend mode, parameter
// and brightness, exactly as DrawImage would. The pixels are premultiplied.
int DrawImageObject(Image& image, int x, int y, int transparent);
// Bounding box of the pixels whose alpha is not 0 (x0, y0 inclusive, x1, y1
// exclusive; all 0 for a fully transparent picture). Cached until the
// picture is written through the platform or handed out by GetImagePixels.
void OpaqueBounds(Image& image, int& x0, int& y0, int& x1, int& y1);
// The pixels inside the opaque bounds framed by one transparent pixel on
// every side, (w + 2) x (h + 2) for bounds of w x h, row-major; each entry
// holds its pixel in the low half and the pixel below it in the high half,
// so two neighbouring entries hold a 2 x 2 block. A few entries of slack
// follow. Cached like the bounds.
const std::vector<uint64_t>& FramedPairs(Image& image);
// The reach of the framed copy of a w x h picture (see FramedReach in
// draw_internal.h) into `reach`, indexed like the copy.
// A texel whose every channel is at most `dim` counts as transparent.
void MakeReach(const uint64_t* framed, int w, int h, std::vector<uint8_t>& reach, int dim = 0);
// How many pixels a row of a framed affine draw passes over from a
// footprint `dist` (at least 1) footprints from the nearest visible one,
// a sample moving at most `step` (16.16) a pixel: the next
// ((dist - 1) * 65536 - 1) / step pixels after this one read transparent
// texels only. Worked out with perStep = PerReachStep(step), a reciprocal
// (32 fraction bits) rounded down, so it never passes a pixel the quotient
// would not (at most one fewer, whose sample is then 0 and leaves the
// target as it is); an integer multiply, where a division or a conversion
// to and from floating point would hold up the row's next group.
inline uint64_t PerReachStep(int32_t step) { return (uint64_t{1} << 32) / static_cast<uint32_t>(step); }
inline int ReachSkip(uint64_t perStep, int dist) {
    if (dist <= 1) return 1;
    return static_cast<int>(((static_cast<uint64_t>(dist - 1) << 16) - 1) * perStep >> 32) + 1;
}
// Asks for the reach of the footprint at (u, v) (16.16 from the frame's
// corner) to be fetched ahead, while a row's group reads its texels, for
// the look that follows a group that read nothing. A position past the
// picture fetches nothing that is read, and faults nothing.
inline void FetchReachAhead(const uint8_t* reach, uint32_t stride, uint32_t u, uint32_t v) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(reach) +
                                                     static_cast<uintptr_t>((v >> 16) * stride + (u >> 16))));
}
// Marks an image's pixels as changed (drops cached facts about them).
void TouchImage(Image& image);

// Instruction sets the pixel loops may use: 0 plain C++, 1 SSE2, 2 AVX2,
// 3 AVX-512 (BW and VBMI). Every level gives exactly the same pixels; the
// level is the best the processor has unless lowered with LimitSimd (tests
// compare the levels with each other). LimitSimd(-1) lifts the limit.
enum SimdLevelId { kSimdNone = 0, kSimdSse2 = 1, kSimdAvx2 = 2, kSimdAvx512 = 3 };
int SimdLevel();
void LimitSimd(int level);

// Turned and scaled draws sample every pixel of the rectangle they cover,
// testing each sample against the picture, instead of working out the run
// of samples that touch visible pixels, and stretched draws at the
// picture's own size go through the stretch instead of a plain copy (for
// tests: both give the same pixels).
void UseReferenceSampling(bool on);

// Rasterising and recording switches (see the draws without pixels in
// platform.h).
struct RenderSwitches {
    bool rasterising = true;
    bool recording = false;
};
RenderSwitches& Switches();
inline bool Rasterising() { return Switches().rasterising; }
inline bool Recording() { return Switches().recording; }
// Adds a call to the record with the record's frame, the current draw target
// and the current draw state filled in; the caller sets the rest.
DrawCall& RecordCall(DrawCall call);
// Adds a picture draw covering (x1, y1)-(x2, y2), normalised so that x1 <= x2
// and y1 <= y2. Both return the call as recorded.
DrawCall& RecordPicture(DrawCallKind kind, int handle, int transparent, int64_t x1, int64_t y1, int64_t x2,
                   int64_t y2);
// EndRecordFrame (platform/rooms.h) ends the record's frame.

// Pixels written without rasterising. Every call that writes a picture's
// pixels asks WritePixels first, naming the picture it reads (nullptr for
// none): with rasterising off the target is marked and the call does no
// pixel work (false); with it on, a target drawn from a marked picture is
// marked too. A call that replaces every pixel of its target then sets the
// mark with ReplacedPixels. Reads of a marked picture by tests and captures
// are counted (NoteRead).
bool WritePixels(Image& target, const Image* source);
// WritePixels for a draw that may be queued (see draw_queue.h): the queue is
// not run first.
bool WritePixelsQueued(Image& target, const Image* source);
void ReplacedPixels(Image& target, const Image* source);
bool Unrastered(const Image& image);
void NoteRead(const Image& image, int handle);

#if defined(__x86_64__)
// DrawImagesStretchedAdded's one pass (draw_stretch.cpp) drawing only the
// target's pixels within [left, right) x [top, bottom), as the whole draw
// draws them; false, having drawn nothing, where that pass does not apply.
bool AddStretchedLayersWithin(int x1, int y1, int x2, int y2, const int* images, const int* amounts, int count,
                              int left, int top, int right, int bottom);
#endif

}  // namespace plat
