// Draws put off and run together: the row work of the draws onto one
// target is queued, and the queue is run in bands of the target's rows,
// each band running every queued draw over its own rows in the order they
// were made. A pixel is written by one band only and sees the draws in
// their order, so the pixels are those of drawing each at once. Several
// threads meet once for the queue rather than once a draw, and on any
// number of threads a band's rows stay in the cache while every draw passes
// over them.
//
// The queue is run before anything else reads or writes pixels: every write
// through the platform (WritePixels), every read by a caller (NoteRead,
// presenting, saving), deleting a picture, and changing how pixels are
// worked out.
#pragma once

#include <functional>
#include <memory>

#include "platform/internal.h"

namespace plat {

// The row work of one draw: rows [first, last) counted from its first row.
using RowWork = std::function<void(int first, int last)>;

// The rows [y0, y1) of a draw onto target: queued, or run now in bands of
// `grain` rows as ForBands runs them while the queue itself runs (or while
// draws are not queued, QueueDraws). Queuing onto another target runs the
// queue first.
void DrawRows(const Image& target, int y0, int y1, int grain, RowWork work);
// Off: every draw runs at once, in bands as ForBands runs them (the
// pixels are the same; tests compare the two). On at the start.
void QueueDraws(bool on);
// Keeps a picture that a queued draw reads alive until the queue has run.
void HoldWhileQueued(std::shared_ptr<const Image> picture);
// Runs every queued draw.
void FinishDraws();
// Before a draw that sets every pixel of target whatever it held: the draws
// queued onto it would all be drawn over, so they are dropped.
void DropDrawsUnder(const Image& target);
// A target whose every pixel is one colour once the queue has run (just
// cleared or filled), while nothing else writes it: NoteUniform after the
// write that made it so, UniformColour true while it holds.
void NoteUniform(const Image& target, uint32_t colour);
bool UniformColour(const Image& target, uint32_t& colour);
// Sets n pixels to one value (the fills of clears and plain boxes).
void FillPixels(uint32_t* d, size_t n, uint32_t value);
// True when draws onto target are queued.
bool DrawsQueuedOnto(const Image& target);
// Changes each time the queued draws are run or dropped: a draw queued while
// it is N has not run while it is still N.
uint64_t QueueGeneration();
// Changes each time a draw is queued, and when the queue is run or dropped:
// a draw queued when it was N is still the last queued while it is N.
uint64_t QueueStamp();
// True when draws onto a picture whose pixels belong to owner are queued.
bool QueueTargetOwnedBy(const Image* owner);

}  // namespace plat
