// Time, the one random generator and the 4x4 matrix operations.
#include <chrono>
#include <cmath>

#include "platform/platform.h"
#include "platform/system/sys_internal.h"

namespace {

// PCG32 (XSH RR): 64-bit state, 32-bit output.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    static constexpr uint64_t kMul = 6364136223846793005ULL;
    static constexpr uint64_t kInc = 1442695040888963407ULL;

    void Seed(uint32_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state;
        state = old * kMul + kInc;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 gen = [] {
        Pcg32 g;
        g.Seed(0);
        return g;
    }();
    return gen;
}

std::chrono::steady_clock::time_point StartTime() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// Take the start time when the library is first linked in, not on the first call.
[[maybe_unused]] const auto kStartInit = StartTime();

}  // namespace

// The clock reads like an uptime counter: it starts well above zero, so a
// caller that keeps "the tick of the last event" starting at 0 sees a full
// second already elapsed on its first reading.
constexpr int64_t kTickBase = 10000;

int TickCount() {
    if (GetRunOptions().headless) {
        // A headless run is reproducible: its clock advances 1/60 s per frame.
        return static_cast<int>(kTickBase + static_cast<int64_t>(GetFrameCount()) * 1000 / 60);
    }
    auto elapsed = std::chrono::steady_clock::now() - StartTime();
    return static_cast<int>(kTickBase +
                            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

int RandomInt(int n) {
    uint32_t r = Generator().Next();
    if (n >= 0) {
        // Multiply-shift: 0..n inclusive without a modulo.
        return static_cast<int>((static_cast<uint64_t>(r) * (static_cast<uint64_t>(n) + 1u)) >> 32);
    }
    int64_t product = static_cast<int64_t>(r) * (static_cast<int64_t>(n) + 1);
    return static_cast<int32_t>(product >> 32);
}

void SeedRandom(uint32_t seed) { Generator().Seed(seed); }

uint64_t RandomState() { return Generator().state; }

void SetRandomState(uint64_t state) { Generator().state = state; }

Matrix4 MatrixIdentity() {
    Matrix4 m{};
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0f;
    return m;
}

Matrix4 MatrixMultiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Matrix4 MatrixRotationZ(float angle) {
    Matrix4 m = MatrixIdentity();
    float c = std::cos(angle), s = std::sin(angle);
    // Row vectors: x' = x c - y s, y' = x s + y c (clockwise on a y-down screen).
    m.m[0][0] = c;
    m.m[0][1] = s;
    m.m[1][0] = -s;
    m.m[1][1] = c;
    return m;
}

Matrix4 MatrixScale(float sx, float sy, float sz) {
    Matrix4 m = MatrixIdentity();
    m.m[0][0] = sx;
    m.m[1][1] = sy;
    m.m[2][2] = sz;
    return m;
}

Matrix4 MatrixTranslation(float x, float y, float z) {
    Matrix4 m = MatrixIdentity();
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

Vector3 TransformVector(const Vector3& v, const Matrix4& m) {
    Vector3 r;
    r.x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
    r.y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
    r.z = v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2];
    return r;
}
