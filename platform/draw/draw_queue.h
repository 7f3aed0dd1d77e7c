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
//
// On several threads the band threads start on the queue while the frame is
// still being drawn: a draw is final once another is queued after it (a
// repeat straight after a draw is left to the one queued, DrawTimes), unless
// a draw before it is held open (HoldLastQueued), and the final draws are
// handed to the bands a few at a time; FinishDraws hands over the rest and
// the drawing thread joins the bands. A draw may run from when it is handed
// over: what it reads must not change from then on (QueueGeneration moves
// on at each hand-over).
#pragma once

#include <functional>
#include <memory>

#include "platform/draw/internal.h"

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
// FinishDraws (platform/rooms.h) runs every queued draw.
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
// Changes each time the queued draws are run, dropped or handed to the
// bands running ahead: a draw queued while it is N has not started to run
// while it is still N.
uint64_t QueueGeneration();
// The draw queued last, and every draw after it, stay off the bands while
// the hold is renewed: a draw that goes on taking work after it is queued
// (a run of added draws) holds from when it is queued...
void HoldLastQueued();
// ...and, after each draw queued while QueueStamp() was `stamp`, renews the
// hold: false when it was not on at `stamp` or the queue has run since (the
// draw held is no longer waiting in the queue).
bool RenewHold(uint64_t stamp);
// Lets go of the hold renewed last while QueueStamp() was `stamp` (the draw
// held takes no more work): it and the draws after it are final once
// another draw is queued.
void ReleaseHold(uint64_t stamp);
// For the tests: waits until the bands running ahead have run every draw
// handed to them, and returns how many that is (0: none run ahead).
size_t AwaitDrawsRunAhead();
// Changes each time a draw is queued, and when the queue is run or dropped:
// a draw queued when it was N is still the last queued while it is N.
uint64_t QueueStamp();
// True when draws onto a picture whose pixels belong to owner are queued.
bool QueueTargetOwnedBy(const Image* owner);

}  // namespace plat
