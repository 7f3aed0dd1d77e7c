// The points a four-corner draw's rows step between.
#include <algorithm>
#include <cmath>

#include "platform/draw/draw_internal.h"
#include "platform/draw/internal.h"

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

// The points a four-corner row steps between, four at a time (AVX2) and one
// by one (the levels without it), are the same: halves round to even on
// both, and a point out of range is refused by both. Without a slope the
// maps put every point at the offset given (units of 2^-16 texel); with one
// the points move on by about 8 * slope units each.
TEST(ProjectiveSpan, PointsFourAtATimeAreThoseWorkedOutOneByOne) {
#if defined(__x86_64__)
    if (plat::SimdLevel() < plat::kSimdAvx2) GTEST_SKIP() << "no AVX2";
    struct Case {
        double offset, slope, den0;
    };
    const Case cases[] = {
        {2.5, 0.0, 0.0},       {-2.5, 0.0, 0.0},  {3.5, 0.0, 0.0},  {-3.5, 0.0, 0.0},     {0.5, 0.25, 0.0},
        {1.5, -0.125, 0.0},    {7.5, 1.0 / 8, 0.0}, {123.37, 3.3, 1e-3}, {-5e8, 4e8, 0.0}, {1e9, 1e8, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", slope " << c.slope);
        plat::ProjectiveSpan span;
        span.on = true;
        // u = (numU0 * px + numU) / (den0 * px + 1) * 65536 - 32768 at the
        // pixel centre px; v mirrors it.
        span.numU0 = c.slope / 65536;
        span.numU = (c.offset + 32768) / 65536;
        span.numV0 = -c.slope / 65536;
        span.numV = (32768 - c.offset) / 65536;
        span.den0 = c.den0;
        span.den = 1.0;
        span.x = 0;
        constexpr int kPoints = 9;
        int32_t u[12], v[12];
        plat::SpanPointsAvx2(span, -1, kPoints, u, v);
        for (int t = 0; t < kPoints; ++t) {
            int32_t pu = 0, pv = 0;
            const bool ok = plat::SpanPoint(span, -1 + 8 * t, pu, pv);
            EXPECT_EQ(u[t], ok ? pu : plat::kNoSpanPoint) << "point " << t;
            EXPECT_EQ(v[t], ok ? pv : plat::kNoSpanPoint) << "point " << t;
        }
    }
#else
    GTEST_SKIP() << "no AVX2";
#endif
}

// A row of a four-corner draw whose map is nearly a straight line (a
// parallelogram, or one whose corners were rounded to whole pixels) steps
// along stretches of whole steps: each of its groups' points lies within
// 1/256 texel of the map's, the stretches meet end to end, and a row whose
// map bends more is not straight. The maps turn and magnify a 256-texel
// picture over rows of up to 800 pixels, as the heavy added rays do.
TEST(ProjectiveSpan, StraightRowsStayWithinHalfAWeightStepOfTheMap) {
    struct Case {
        const char* name;
        double a2;  // the denominator's change per pixel
        int n;
        bool straight;
    };
    const Case cases[] = {
        {"a parallelogram", 0.0, 800, true},
        {"corners rounded to pixels", 2e-7, 800, true},
        {"a narrow row with rounded corners", 5e-7, 90, true},
        {"a floor seen from above", 1e-4, 800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // u and v turn by 0.6 rad and shrink 2.5 times along the row.
        plat::Mat3 inv{{{0.33, -0.22, 40.0}, {0.22, 0.33, -10.0}, {c.a2, 1e-7, 1.0}}};
        const double py = 37.5;
        const plat::ProjectiveSpan span = plat::MakeProjectiveSpan(inv, -60, py, c.n, 256, 256);
        ASSERT_TRUE(span.on);
        ASSERT_LT(span.begin, span.end);
        EXPECT_EQ(span.straight, c.straight);
        if (!span.straight) continue;
        for (int j = 0; j + 1 < span.stretches; ++j) {
            EXPECT_EQ(span.lineU[j] + span.stepU[j] * span.stretch, span.lineU[j + 1]) << "stretch " << j;
            EXPECT_EQ(span.lineV[j] + span.stepV[j] * span.stretch, span.lineV[j + 1]) << "stretch " << j;
        }
        double worst = 0;
        for (int k = span.begin; k <= span.begin + 8 * ((span.end - span.begin + 7) / 8); k += 8) {
            int32_t u = 0, v = 0;
            ASSERT_TRUE(plat::SpanPoint(span, k, u, v)) << "pixel " << k;
            const double px = -60 + k + 0.5;
            const double d = inv.m[2][0] * px + inv.m[2][1] * py + inv.m[2][2];
            const double eu = (inv.m[0][0] * px + inv.m[0][1] * py + inv.m[0][2]) / d * 65536 - 32768;
            const double ev = (inv.m[1][0] * px + inv.m[1][1] * py + inv.m[1][2]) / d * 65536 - 32768;
            worst = std::max({worst, std::fabs(u - eu), std::fabs(v - ev)});
        }
        EXPECT_LE(worst, 256.0);
    }
}

}  // namespace
}  // namespace simd_paths
