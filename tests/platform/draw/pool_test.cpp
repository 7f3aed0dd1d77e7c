// The worker pool behind the banded draws: every row of a job done once, by
// the time the call returns, however the jobs come.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/bands.h"

namespace {

// Rows [0, count) of one job, each counted as a band covers it.
class RowTally {
public:
    explicit RowTally(int count) : rows(static_cast<size_t>(count)) {}
    void Cover(int first, int last) {
        if (first < 0 || last > static_cast<int>(rows.size()) || first >= last) bad.store(true);
        for (int y = first; y < last; ++y) rows[static_cast<size_t>(y)].fetch_add(1);
    }
    // Rows not covered exactly once since the last check (-1: a band out of
    // range); clears the tally.
    int Wrong() {
        int wrong = bad.exchange(false) ? -1 : 0;
        for (std::atomic<int>& r : rows)
            if (r.exchange(0) != 1 && wrong >= 0) ++wrong;
        return wrong;
    }

private:
    std::vector<std::atomic<int>> rows;
    std::atomic<bool> bad{false};
};

// Runs `jobs` jobs one after another and returns the first that went wrong
// (-1: none).
// pieceRows 0: ForBands, else ForBandsInPieces.
int FirstWrongJob(RowTally& tally, int jobs, int count, int minRows, int pieceRows = 0) {
    for (int j = 0; j < jobs; ++j) {
        const auto cover = [&](int first, int last) { tally.Cover(first, last); };
        if (pieceRows > 0)
            plat::ForBandsInPieces(count, minRows, pieceRows, cover);
        else
            plat::ForBands(count, minRows, cover);
        if (tally.Wrong() != 0) return j;
    }
    return -1;
}

struct JobsCase {
    const char* name;
    int threads, jobs, count, minRows, pieceRows;
};

TEST(Bands, EveryRowOnceBeforeTheCallReturns) {
    // Many jobs in a row: a worker late for one job must neither take a
    // piece of the next with the old job's rows nor finish after the call
    // has returned.
    const JobsCase cases[] = {
        {"tiny jobs, many threads", 16, 20000, 40, 8, 0},
        {"tiny jobs, two threads", 2, 20000, 40, 8, 0},
        {"rows fewer than the threads", 7, 2000, 3, 1, 0},
        {"an uneven split", 5, 2000, 997, 13, 0},
        {"one thread", 1, 100, 600, 16, 0},
        {"pieces of four rows, many threads", 16, 2000, 600, 16, 4},
        {"pieces of four rows, uneven", 3, 2000, 599, 16, 4},
        {"pieces larger than the job", 4, 2000, 30, 16, 40},
    };
    for (const JobsCase& c : cases) {
        plat::SetComposeThreads(c.threads);
        RowTally tally(c.count);
        EXPECT_EQ(FirstWrongJob(tally, c.jobs, c.count, c.minRows, c.pieceRows), -1) << c.name;
    }
    plat::SetComposeThreads(0);
}

TEST(Bands, PiecesAreTheRowsAskedForOnAnyNumberOfThreads) {
    // A job whose work crowds into a few rows is shared out in small
    // pieces, not in a few per thread; on one thread it is one band.
    for (int threads : {2, 4, 15}) {
        plat::SetComposeThreads(threads);
        std::atomic<int> bands{0}, widest{0};
        plat::ForBandsInPieces(600, 16, 4, [&](int first, int last) {
            bands.fetch_add(1);
            int w = widest.load();
            while (last - first > w && !widest.compare_exchange_weak(w, last - first)) {
            }
        });
        EXPECT_EQ(bands.load(), 150) << threads << " threads";
        EXPECT_EQ(widest.load(), 4) << threads << " threads";
    }
    plat::SetComposeThreads(1);
    int bands = 0;
    plat::ForBandsInPieces(600, 16, 4, [&](int first, int last) {
        ++bands;
        EXPECT_EQ(last - first, 600);
    });
    EXPECT_EQ(bands, 1);
    plat::SetComposeThreads(0);
}

TEST(Bands, AJobUnderItsGrainStaysWhole) {
    // A caller passes more rows than the job has to keep it in one pass
    // (a filter onto its own picture reads rows that other bands would
    // already have written).
    plat::SetComposeThreads(8);
    for (int count : {1, 50, 599}) {
        std::atomic<int> bands{0};
        const auto whole = [&](int first, int last) {
            bands.fetch_add(1);
            EXPECT_EQ(first, 0);
            EXPECT_EQ(last, count);
        };
        plat::ForBands(count, count + 1, whole);
        plat::ForBandsInPieces(count, count + 1, 4, whole);
        EXPECT_EQ(bands.load(), 2) << count << " rows";
    }
    plat::SetComposeThreads(0);
}

// Threads of this process other than the calling one that are running or
// ready to run.
int OthersRunning() {
    const std::string self = std::to_string(gettid());
    int running = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R') ++running;
    }
    return running;
}

TEST(Bands, WorkersSleepWhenNoJobComes) {
    // Between frames the workers must not keep processors busy.
    plat::SetComposeThreads(6);
    RowTally tally(600);
    ASSERT_EQ(FirstWrongJob(tally, 20, 600, 16), -1);
    int running = -1;
    for (int k = 0; k < 200 && running != 0; ++k) {
        usleep(10000);
        running = OthersRunning();
    }
    EXPECT_EQ(running, 0);
    plat::SetComposeThreads(0);
}

TEST(Bands, ABandMayRunBandsOfItsOwn) {
    plat::SetComposeThreads(4);
    RowTally outer(64), inner(64 * 32);
    plat::ForBands(64, 1, [&](int first, int last) {
        outer.Cover(first, last);
        for (int y = first; y < last; ++y)
            plat::ForBands(32, 1, [&](int f, int l) { inner.Cover(y * 32 + f, y * 32 + l); });
    });
    EXPECT_EQ(outer.Wrong(), 0);
    EXPECT_EQ(inner.Wrong(), 0);
    plat::SetComposeThreads(0);
}

TEST(Bands, TwoCallersAtOnceEachGetTheirRows) {
    plat::SetComposeThreads(4);
    std::atomic<int> wrong{-1};
    auto caller = [&] {
        RowTally tally(200);
        const int j = FirstWrongJob(tally, 3000, 200, 4);
        if (j >= 0) wrong.store(j);
    };
    std::thread other(caller);
    caller();
    other.join();
    EXPECT_EQ(wrong.load(), -1);
    plat::SetComposeThreads(0);
}

TEST(Bands, AForkedChildStartsWorkersOfItsOwn) {
    // The parent's workers are running when it forks; the child has none of
    // them and must not wait for them.
    plat::SetComposeThreads(4);
    RowTally tally(300);
    ASSERT_EQ(FirstWrongJob(tally, 50, 300, 8), -1);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(60);  // a child waiting for the parent's threads would hang
        _exit(FirstWrongJob(tally, 500, 300, 8) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(FirstWrongJob(tally, 50, 300, 8), -1);
    plat::SetComposeThreads(0);
}

}  // namespace
