#include "platform/bands.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {
namespace {

// Read once: the count comes from a system file, and large draws ask for it
// on every call.
int DefaultThreads() {
    static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    return threads;
}

int requested = 0;  // 0: the default

// The workers of one process: a forked child starts its own (threads do not
// survive a fork).
class Pool {
public:
    explicit Pool(int workers) : pid(getpid()) {
        for (int k = 0; k < workers; ++k) threads.emplace_back([this, k] { Loop(k + 1); });
    }
    ~Pool() {
        if (pid != getpid()) {
            // The threads belong to the parent: leave them alone.
            for (std::thread& t : threads) t.detach();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (std::thread& t : threads) t.join();
    }
    int Workers() const { return static_cast<int>(threads.size()); }
    bool Owned() const { return pid == getpid(); }

    // Bands 1..bands-1 on the workers, band 0 here.
    void Run(int bands, const std::function<void(int)>& band) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            job = &band;
            jobBands = bands;
            pending = bands - 1;
            generation += 1;
        }
        wake.notify_all();
        inBand = true;
        band(0);
        inBand = false;
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return pending == 0; });
        job = nullptr;
    }

private:
    void Loop(int index) {
        unsigned seen = 0;
        for (;;) {
            const std::function<void(int)>* work = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return stop || generation != seen; });
                if (stop) return;
                seen = generation;
                if (index >= jobBands) continue;
                work = job;
            }
            inBand = true;
            (*work)(index);
            inBand = false;
            std::lock_guard<std::mutex> lock(mutex);
            if (--pending == 0) finished.notify_one();
        }
    }

public:
    static thread_local bool inBand;

private:
    pid_t pid;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake, finished;
    const std::function<void(int)>* job = nullptr;
    int jobBands = 0;
    int pending = 0;
    unsigned generation = 0;
    bool stop = false;
};

thread_local bool Pool::inBand = false;

Pool* pool = nullptr;

Pool* PoolFor(int threads) {
    if (pool != nullptr && (!pool->Owned() || pool->Workers() != threads - 1)) {
        if (pool->Owned()) {
            delete pool;
        }
        // A pool inherited through a fork is dropped without touching its
        // threads, which live only in the parent.
        pool = nullptr;
    }
    if (pool == nullptr && threads > 1) pool = new Pool(threads - 1);
    return pool;
}

}  // namespace

void SetComposeThreads(int n) { requested = n < 1 ? 0 : std::min(n, kMostThreads); }

int ComposeThreads() { return requested > 0 ? requested : DefaultThreads(); }

void ForBands(int count, int minRows, const std::function<void(int, int)>& work) {
    if (count <= 0) return;
    const int threads = ComposeThreads();
    const int bands = std::min(threads, std::max(1, count / std::max(1, minRows)));
    if (bands <= 1 || Pool::inBand) {
        work(0, count);
        return;
    }
    Pool* p = PoolFor(threads);
    if (p == nullptr) {
        work(0, count);
        return;
    }
    const std::function<void(int)> band = [&](int k) {
        const int first = static_cast<int>(static_cast<long long>(count) * k / bands);
        const int last = static_cast<int>(static_cast<long long>(count) * (k + 1) / bands);
        if (first < last) work(first, last);
    };
    p->Run(bands, band);
}

}  // namespace plat
