// The reach of a framed copy, by which turned and scaled draws pass over
// samples that cannot touch a visible pixel.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/draw/internal.h"
#if defined(__x86_64__)
#include "platform/draw/draw_samplers.h"
#endif

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

// The reach of a framed copy, which turned draws skip empty stretches by,
// is for each footprint the Chebyshev distance in footprints to the nearest
// footprint holding a visible texel, at most 255: checked against the
// distance worked out pair by pair on frames with no, scattered and lone
// visible entries (the lone one far enough for the cap to matter).
TEST(FramedReach, IsEachFootprintsDistanceToTheNearestVisibleOne) {
    struct Case {
        int w, h;
        int everyNth;  // a visible entry every n-th on average (0: none)
        uint32_t seed;
    };
    const Case cases[] = {{1, 1, 0, 1}, {1, 1, 1, 2}, {7, 5, 3, 3}, {40, 33, 11, 4}, {37, 60, 90, 5},
                          {300, 2, 0, 6}, {300, 3, -1, 7}, {33, 17, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " every " << c.everyNth);
        const int stride = c.w + 2;
        std::vector<uint64_t> framed(static_cast<size_t>(stride) * (c.h + 2) + 8, 0);
        Lcg rng{c.seed};
        for (int y = 1; y <= c.h; ++y)
            for (int x = 1; x <= c.w; ++x)
                if (c.everyNth > 0 && rng.Next() % c.everyNth == 0)
                    framed[static_cast<size_t>(y) * stride + x] = uint64_t{rng.Next()} << (rng.Next() % 2 ? 32 : 0) | 1;
        if (c.everyNth < 0) framed[static_cast<size_t>(1) * stride + 1] = 1;  // one, in a corner
        std::vector<uint8_t> reach;
        plat::MakeReach(framed.data(), c.w, c.h, reach);
        ASSERT_EQ(reach.size(), static_cast<size_t>(stride) * (c.h + 1));
        auto visible = [&](int x, int y) {
            const uint64_t* f = framed.data() + static_cast<size_t>(y) * stride;
            return (f[x] | f[x + 1]) != 0;
        };
        int wrong = 0;
        for (int y = 0; y <= c.h; ++y)
            for (int x = 0; x <= c.w; ++x) {
                int best = 255;
                for (int vy = 0; vy <= c.h; ++vy)
                    for (int vx = 0; vx <= c.w; ++vx)
                        if (visible(vx, vy)) best = std::min(best, std::max(std::abs(vx - x), std::abs(vy - y)));
                if (reach[static_cast<size_t>(y) * stride + x] != best && wrong++ < 3)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): " << int(reach[static_cast<size_t>(y) * stride + x])
                                  << " instead of " << best;
            }
    }
}

// A row passes over the pixels a footprint's reach vouches for: never more
// than the quotient the reach allows (that would pass over a visible
// sample), and at most one fewer. Steps from the least to the largest a draw
// takes, every reach.
TEST(FramedReach, PassesOverNoMorePixelsThanTheReachAllows) {
    const int32_t steps[] = {1, 2, 3, 655, 2184, 21845, 65535, 65536, 65694, 99297, 131072, 1 << 24, INT32_MAX};
    for (int32_t step : steps) {
        const uint64_t perStep = plat::PerReachStep(step);
        for (int dist = 1; dist <= 255; ++dist) {
            const int exact = dist == 1 ? 1 : static_cast<int>((int64_t{dist - 1} * 65536 - 1) / step + 1);
            const int skip = plat::ReachSkip(perStep, dist);
            EXPECT_TRUE(skip <= exact && skip >= std::max(1, exact - 1))
                << "step " << step << ", reach " << dist << ": " << skip << " instead of " << exact;
        }
    }
}

// A row stepping along one row of footprints finds its next sample on a
// footprint whose bit is set as a search sample by sample finds it, for
// steps that put several samples on a footprint, one, or skip many; rows
// whose bits are sparse, dense or empty; and starts on footprints' edges and
// between them.
TEST(FramedReach, NextSampleOnASetFootprintIsTheFirstOne) {
#if defined(__x86_64__)
    const uint32_t steps[] = {1, 7, 4096, 21845, 65535, 65536, 65537, 99297, 131072, 300000, 1u << 22};
    const uint32_t words = 5;
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (const int density : {0, 1, 8, 50}) {
        std::vector<uint64_t> bits(words, 0);
        for (uint32_t f = 0; f < words * 64; ++f)
            if (static_cast<int>(next() % 100) < density) bits[f / 64] |= uint64_t{1} << (f % 64);
        for (const uint32_t ua : steps) {
            const uint64_t perStep = plat::PerReachStep(static_cast<int32_t>(ua));
            for (int phase = 0; phase < 24; ++phase) {
                // Starts on a footprint's edge too: steps that divide 65536
                // then land samples on every edge.
                const uint32_t u0 = phase < 8 ? static_cast<uint32_t>(phase) * 65536u : next() % (8u * 65536u);
                // Every sample stays on the row's footprints.
                const int n = static_cast<int>(std::min<uint64_t>(400, (uint64_t{words} * 64 * 65536 - 1 - u0) / ua));
                for (int i = 0; i <= n; i += 1 + static_cast<int>(next() % 7)) {
                    int want = i;
                    while (want < n) {
                        const uint32_t x = (u0 + static_cast<uint32_t>(want) * ua) >> 16;
                        if ((bits[x / 64] >> (x % 64)) & 1u) break;
                        ++want;
                    }
                    ASSERT_EQ(plat::NextReachSample(bits.data(), words, u0, ua, perStep, i, n), want)
                        << "step " << ua << ", start " << u0 << ", from " << i << ", density " << density;
                }
            }
        }
    }
#else
    GTEST_SKIP() << "x86-64 only";
#endif
}

}  // namespace
}  // namespace simd_paths
