// The random generator and the matrix operations.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/platform.h"

namespace {

struct BoundsCase {
    int n;
    int lo;
    int hi;
    int distinct;  // values a small range must reach; 0 for wide ranges
};

TEST(RandomInt, StaysWithinItsBounds) {
    const BoundsCase cases[] = {
        {0, 0, 0, 1},           {1, 0, 1, 2},       {59, 0, 59, 60},
        // Negative n: the product rounds down, so 0 needs a raw draw of 0 and
        // the values seen are n + 1 .. -1.
        {-1, 0, 0, 1},          {-2, -1, 0, 1},     {-60, -59, 0, 59},
        {INT_MAX, 0, INT_MAX, 0}, {INT_MIN, INT_MIN + 1, 0, 0},
    };
    SeedRandom(12345);
    for (const BoundsCase& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = RandomInt(c.n);
            ASSERT_GE(v, c.lo) << "n=" << c.n;
            ASSERT_LE(v, c.hi) << "n=" << c.n;
            seen.insert(v);
        }
        if (c.distinct > 0) {
            EXPECT_EQ(static_cast<int>(seen.size()), c.distinct) << "n=" << c.n;
        } else {
            EXPECT_GT(seen.size(), 4000u) << "n=" << c.n;  // a wide spread
        }
    }
}

TEST(RandomInt, NegativeRangeIsTheHighHalfOfTheSignedProduct) {
    // RandomInt(INT_MAX) is r >> 1 of the raw 32-bit draw r, so the same draw
    // under the same seed must give floor(r * (n + 1) / 2^32) for negative n.
    for (uint32_t seed : {1u, 2u, 99u, 123456u}) {
        for (int n : {-2, -7, -60, -1000, INT_MIN}) {
            SeedRandom(seed);
            int64_t half = RandomInt(INT_MAX);
            SeedRandom(seed);
            int v = RandomInt(n);
            bool matches = false;
            for (int64_t r : {half * 2, half * 2 + 1}) {
                int64_t product = r * (static_cast<int64_t>(n) + 1);
                if (static_cast<int32_t>(product >> 32) == v) matches = true;
            }
            EXPECT_TRUE(matches) << "seed " << seed << " n " << n << " gave " << v;
        }
    }
}

TEST(RandomInt, SameSeedSameSequence) {
    auto draw = [](uint32_t seed) {
        SeedRandom(seed);
        std::vector<int> values;
        for (int i = 0; i < 100; ++i) values.push_back(RandomInt(1000));
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

void ExpectNear(const Vector3& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

TEST(Matrix, RotationByQuarterTurnIsClockwiseOnScreen) {
    Matrix4 r = MatrixRotationZ(3.14159265f / 2);
    ExpectNear(TransformVector({1, 0, 0}, r), 0, 1, 0);   // right turns to down
    ExpectNear(TransformVector({0, 1, 0}, r), -1, 0, 0);  // down turns to left
    ExpectNear(TransformVector({0, 0, 5}, r), 0, 0, 5);
}

TEST(Matrix, ProductsApplyLeftFactorFirst) {
    Matrix4 s = MatrixScale(2, 3, 1);
    Matrix4 t = MatrixTranslation(10, 20, 0);
    ExpectNear(TransformVector({1, 2, 0}, MatrixMultiply(s, t)), 12, 26, 0);  // scale, then move
    ExpectNear(TransformVector({1, 2, 0}, MatrixMultiply(t, s)), 22, 66, 0);  // move, then scale
    Matrix4 m = MatrixMultiply(MatrixIdentity(), MatrixMultiply(MatrixRotationZ(0.5f), t));
    Vector3 v = TransformVector({3, 4, 0}, m);
    ExpectNear(v, 3 * std::cos(0.5f) - 4 * std::sin(0.5f) + 10, 3 * std::sin(0.5f) + 4 * std::cos(0.5f) + 20, 0);
}

}  // namespace
