// Composing one picture in horizontal bands on several threads. Every row
// of a band is computed by exactly the code that computes it on one thread,
// so the pixels do not depend on the number of bands; only the time does.
#pragma once

#include <functional>

namespace plat {

// Threads a large draw or filter may split into (1: the calling thread
// alone). The default is the processor count (at most kMostThreads); `n`
// below 1 goes back to that default.
constexpr int kMostThreads = 16;
void SetComposeThreads(int n);
int ComposeThreads();

// Runs work(first, last) over the rows [0, count) in contiguous bands of at
// least minRows rows, one band per thread, the calling thread taking the
// first; returns when every band is done. Bands never overlap, and a band
// only writes its own rows. Small jobs run on the calling thread alone.
void ForBands(int count, int minRows, const std::function<void(int first, int last)>& work);

}  // namespace plat
