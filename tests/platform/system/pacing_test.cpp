// The pacer's decisions: which frames are composed and how long to wait,
// on a clock the test moves by what each frame costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/system/pacing.h"

namespace {

using plat::FramePacer;

FramePacer::Time FromMs(double ms) { return static_cast<FramePacer::Time>(ms * 1e6); }
double ToMs(FramePacer::Time t) { return static_cast<double>(t) / 1e6; }

struct Played {
    std::string pattern;  // c composed, s skipped, one a frame
    int mostInRow = 0;    // skipped in a row
    double lastDueMs = 0;  // when the last frame's time was reached, from the first's
};

// Steps `frames` frames, the k-th (from 0) costing cost(k, composed) ms.
Played Play(int frames, const std::function<double(int, bool)>& cost, bool maySkip = true, bool vsync = false) {
    FramePacer pacer;
    Played played;
    FramePacer::Time now = 0, first = 0, reached = 0;
    bool composed = true;
    int inRow = 0;
    for (int k = 0; k < frames; ++k) {
        played.pattern += composed ? 'c' : 's';
        inRow = composed ? 0 : inRow + 1;
        played.mostInRow = std::max(played.mostInRow, inRow);
        now += FromMs(cost(k, composed));
        const FramePacer::After after = pacer.FrameEnded(now, composed, maySkip, vsync);
        EXPECT_GE(after.wait, 0);
        now += after.wait;
        reached = now;
        if (k == 0) first = now;
        composed = after.composeNext;
    }
    played.lastDueMs = ToMs(reached - first);
    return played;
}

double Flat(double composedMs, double skippedMs, int, bool composed) { return composed ? composedMs : skippedMs; }

constexpr double kPeriodMs = 1000.0 / 60;

TEST(FramePacer, SkipsWhatItMustToKeepSixtyStepsASecond) {
    using namespace std::placeholders;
    const struct {
        const char* what;
        double composedMs, skippedMs;
        const char* pattern;  // the first frames
        int mostInRow;
        bool onTime;          // the 600th frame's time is reached 599 frames' time after the first's
    } cases[] = {
        // The first frame starts the count: its successor is composed.
        {"frames within their time", 12, 2, "cccccccccccc", 0, true},
        {"a little over: a frame skipped now and then", 18, 2, "cccccsccccs", 1, true},
        {"over by a quarter", 21, 2, "ccscscscscsc", 1, true},
        {"over two frames' time", 40, 2, "ccsscsscsscs", 2, true},
        {"over four: three skipped, the most, and the steps fall behind", 100, 1, "ccsssc", 3, false},
        {"skipped frames that take a frame's time themselves", 30, 17, "ccsssc", 3, false},
    };
    for (const auto& c : cases) {
        const Played played = Play(600, std::bind(Flat, c.composedMs, c.skippedMs, _1, _2));
        EXPECT_EQ(played.pattern.substr(0, std::string(c.pattern).size()), c.pattern) << c.what;
        EXPECT_EQ(played.mostInRow, c.mostInRow) << c.what;
        if (c.onTime) {  // the last frame may end behind its time, by less than it costs
            EXPECT_GE(played.lastDueMs, 599 * kPeriodMs - 0.01) << c.what;
            EXPECT_LE(played.lastDueMs, 599 * kPeriodMs + c.composedMs) << c.what;
        } else {
            EXPECT_GT(played.lastDueMs, 599 * kPeriodMs + 100) << c.what;
        }
    }
}

TEST(FramePacer, NeverSkipsWhereTheFrameMayNotBeSkipped) {
    const Played played = Play(120, [](int, bool) { return 40.0; }, false);
    EXPECT_EQ(played.pattern, std::string(120, 'c'));
    // Each frame ends behind its time, and the count starts again only when
    // one is far behind: the steps run at the frames' own pace.
    EXPECT_NEAR(played.lastDueMs, 119 * 40.0, 40.0 * 13);
}

TEST(FramePacer, AFrameFarBehindStartsTheCountAgain) {
    // A stall of a second at frame 100: the frames after it are not skipped
    // to catch up, they keep their time from there.
    const Played stalled = Play(300, [](int k, bool) { return k == 100 ? 1000.0 : 5.0; });
    EXPECT_EQ(stalled.pattern, std::string(300, 'c'));
    EXPECT_NEAR(stalled.lastDueMs, 298 * kPeriodMs + 1000, 0.01);
    // A tenth of a second behind is caught up by skipping.
    const Played late = Play(300, [](int k, bool composed) { return k == 100 ? 100.0 : composed ? 10.0 : 1.0; });
    EXPECT_EQ(late.pattern.substr(100, 6), "cssscs");
    EXPECT_NEAR(late.lastDueMs, 299 * kPeriodMs, 0.01);
}

TEST(FramePacer, UnderVsyncAComposedFrameWaitsOnlyForTheDisplay) {
    // The presents wait for the display (here the frame's cost ends on it):
    // composed frames get no wait of their own, skipped ones do.
    FramePacer pacer;
    FramePacer::Time now = 0;
    EXPECT_EQ(pacer.FrameEnded(now, true, true, true).wait, 0);
    now += FromMs(1.5 * kPeriodMs);  // a frame that ended half a frame behind
    FramePacer::After after = pacer.FrameEnded(now, true, true, true);
    EXPECT_EQ(after.wait, 0);
    EXPECT_FALSE(after.composeNext);
    now += FromMs(2);  // the skipped frame, not presented, waits for its time
    after = pacer.FrameEnded(now, false, true, true);
    EXPECT_NEAR(ToMs(after.wait), kPeriodMs / 2 - 2, 0.01);
    EXPECT_TRUE(after.composeNext);
}

}  // namespace
