// Composing one picture in horizontal bands on several threads. Every row
// of a band is computed by exactly the code that computes it on one thread,
// so the pixels do not depend on the number of bands; only the time does.
#pragma once

#include <memory>
#include <type_traits>

namespace plat {

// Threads a large draw or filter may split into (1: the calling thread
// alone). The default is the processors this process may run on (at most
// kMostThreads); `n` below 1 goes back to that default.
constexpr int kMostThreads = 16;
void SetComposeThreads(int n);
int ComposeThreads();

using BandWork = void (*)(void* context, int first, int last);
void ForBandsCalling(int count, int minRows, BandWork work, void* context);

// Runs work(first, last) over the rows [0, count) in contiguous bands and
// returns when every band is done. minRows is the caller's grain: the rows
// worth handing to other threads (a draw passes the rows of about 64K
// pixels). A job of fewer rows runs on the calling thread as one band, and
// so does a call from inside a band; a larger one is cut into pieces of a
// fraction of the grain, which the calling thread and whichever workers are
// free take in turn, so a piece may run on any thread. Bands never overlap,
// and a band only writes its own rows.
template <class Work>
void ForBands(int count, int minRows, Work&& work) {
    using Callable = std::remove_reference_t<Work>;
    ForBandsCalling(
        count, minRows,
        [](void* context, int first, int last) { (*static_cast<Callable*>(context))(first, last); },
        const_cast<void*>(static_cast<const void*>(std::addressof(work))));
}

// As ForBands, but a job of at least minRows rows is cut into pieces of
// about `pieceRows` rows however many threads there are (on one thread: one
// band of them all), for a job whose work lies unevenly over its rows:
// pieces well below a thread's share keep the threads busy to the end.
void ForBandsInPiecesCalling(int count, int minRows, int pieceRows, BandWork work, void* context);
template <class Work>
void ForBandsInPieces(int count, int minRows, int pieceRows, Work&& work) {
    using Callable = std::remove_reference_t<Work>;
    ForBandsInPiecesCalling(
        count, minRows, pieceRows,
        [](void* context, int first, int last) { (*static_cast<Callable*>(context))(first, last); },
        const_cast<void*>(static_cast<const void*>(std::addressof(work))));
}

// Work the workers start on while the calling thread goes on with its own:
// work(context, seat, seat + 1) once for each of `seats` seats, taken by the
// workers as they wake and, at JoinWorkers, by the caller, which returns
// when every seat is done. False (nothing started) on one thread, inside a
// band, without workers or while the pool is busy. Until JoinWorkers the
// pool is the caller's: a band job it asks for first finishes the queued
// draws (FinishDraws), which join.
bool StartOnWorkers(int seats, BandWork work, void* context);
void JoinWorkers();
// True on a thread while it runs a band.
bool InBand();

}  // namespace plat
