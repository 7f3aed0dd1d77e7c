// Draws put off and run together: while several threads compose, the row
// work of the turned, scaled and four-corner draws onto one target is
// queued, and the queue is run in bands of the target's rows, each band
// running every queued draw over its own rows in the order they were made.
// A pixel is written by one band only and sees the draws in their order, so
// the pixels are those of drawing each at once; the threads meet once for
// the queue rather than once a draw.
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

// The rows [y0, y1) of a draw onto target: queued while draws are put off
// (more than one compose thread, the target the queue's), else run now in
// bands of `grain` rows as ForBands runs them. Queuing onto another target
// runs the queue first.
void DrawRows(const Image& target, int y0, int y1, int grain, RowWork work);
// Keeps a picture that a queued draw reads alive until the queue has run.
void HoldWhileQueued(std::shared_ptr<const Image> picture);
// Runs every queued draw.
void FinishDraws();
// True when draws onto target are queued.
bool DrawsQueuedOnto(const Image& target);
// True when draws onto a picture whose pixels belong to owner are queued.
bool QueueTargetOwnedBy(const Image* owner);

}  // namespace plat
