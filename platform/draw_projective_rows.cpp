// The geometry of the rows of a projective draw for the samplers: what
// bounds a row (BoundProjectiveRow), the picture coordinates of its pixels
// (ProjectRowAvx2) and the set-up of a row stepped without a division per
// pixel (MakeSteppedRow); draw_samplers.h has the types and the per-group
// steps.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC optimize("O3")
#endif

#include <algorithm>
#include <cmath>

#include "platform/draw_samplers.h"

#if defined(__x86_64__)
namespace plat {

ProjectiveRowBounds BoundProjectiveRow(const Mat3& inv, int x, double py, int n, int w, int h) {
    ProjectiveRowBounds b;
    b.end = n;
    double k[3];
    for (int r = 0; r < 3; ++r) k[r] = inv.m[r][1] * py + inv.m[r][2];
    const double a2 = inv.m[2][0];
    double lo = x + 0.5, hi = x + n - 0.5;
    const double low = std::min(a2 * lo + k[2], a2 * hi + k[2]);
    if (!(low > 1e-6)) return b;
    const double du = inv.m[0][0] * k[2] - a2 * k[0], dv = inv.m[1][0] * k[2] - a2 * k[1];
    b.most = std::max(std::fabs(du), std::fabs(dv)) / (low * low) * (1 + 1e-9) + 1e-12;
    const double reach = std::fabs(lo) + std::fabs(hi);
    bool none = false;
    // Where row r's coordinate is above (or below) t, in [from, to];
    // `sure` leaves a nearly constant condition standing only where it
    // clearly holds.
    auto bound = [&](int r, double t, bool above, double& from, double& to, bool sure) {
        double alpha = inv.m[r][0] - t * a2, beta = k[r] - t * k[2];
        if (!above) {
            alpha = -alpha;
            beta = -beta;
        }
        const double scale = (std::fabs(inv.m[r][0]) + std::fabs(t * a2)) * reach + std::fabs(k[r]) +
                             std::fabs(t * k[2]);
        if (std::fabs(alpha) * (hi - lo + 1) <= 1e-9 * scale) {
            const double margin = (sure ? 1e-6 : -1e-6) * scale;
            if (sure ? !(alpha * from + beta > margin && alpha * to + beta > margin)
                     : alpha * from + beta < margin && alpha * to + beta < margin)
                none = true;
            return;
        }
        const double cross = -beta / alpha;
        if (alpha > 0)
            from = std::max(from, cross);
        else
            to = std::min(to, cross);
    };
    const double first = lo, last = hi;
    bound(0, -1.0, true, lo, hi, false);
    bound(0, w + 1.0, false, lo, hi, false);
    bound(1, -1.0, true, lo, hi, false);
    bound(1, h + 1.0, false, lo, hi, false);
    if (none || !(lo <= hi)) {
        b.end = 0;
        return b;
    }
    b.begin = static_cast<int>(std::clamp(std::floor(lo - x - 0.5) - 2, 0.0, static_cast<double>(n)));
    b.end = static_cast<int>(std::clamp(std::ceil(hi - x - 0.5) + 3, 0.0, static_cast<double>(n)));
    double innerLo = first, innerHi = last;
    const double room = 1.0 / 32;
    bound(0, -0.5 + room, true, innerLo, innerHi, true);
    bound(0, w + 0.5 - room, false, innerLo, innerHi, true);
    bound(1, -0.5 + room, true, innerLo, innerHi, true);
    bound(1, h + 0.5 - room, false, innerLo, innerHi, true);
    if (!none && innerLo <= innerHi) {
        b.innerBegin = static_cast<int>(
            std::clamp(std::ceil(innerLo - x - 0.5) + 2, static_cast<double>(b.begin), static_cast<double>(b.end)));
        b.innerEnd = static_cast<int>(std::clamp(std::floor(innerHi - x - 0.5) - 1, static_cast<double>(b.begin),
                                                 static_cast<double>(b.end)));
    }
    return b;
}

// n pixels of a row from column x: front[k] whether pixel k lies in front of
// the eye.
__attribute__((target("avx2"))) void ProjectRowAvx2(const Mat3& inv, int x, double py, int n, double* u,
                                                    double* vv, int64_t* front) {
    const ProjectedRowAvx2 map(inv, py);
    for (int k = 0; k < n; k += 4) {
        __m256d U, V, inFront;
        map.Four(x + k, U, V, inFront);
        _mm256_storeu_pd(u + k, U);
        _mm256_storeu_pd(vv + k, V);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(front + k), _mm256_castpd_si256(inFront));
    }
}

// The most units of doubt for a stepped row (a sample is then not sure at
// up to 2 * 64 / 8192 of the places).
constexpr int kMostDoubt = 64;

__attribute__((target("avx2"))) SteppedRow MakeSteppedRow(const Mat3& inv, int x, double py, int n) {
    SteppedRow row;
    // Every point the stepped rows work out lies in [lo, hi] (a point past
    // the last step of a row is taken no further than the row's end).
    const double lo = x + 0.5, hi = x + n + 8.5;
    double k[3];
    for (int r = 0; r < 3; ++r) k[r] = inv.m[r][1] * py + inv.m[r][2];
    const double a2 = inv.m[2][0];
    const double low = std::min(a2 * lo + k[2], a2 * hi + k[2]);
    if (!(low > 1e-6)) return row;
    // Along the row u and v are monotone: their ends bound them.
    double most = 0;
    for (int r = 0; r < 2; ++r)
        for (double px : {lo, hi}) most = std::max(most, std::fabs((inv.m[r][0] * px + k[r]) / (a2 * px + k[2])));
    if (!(most < 1000)) return row;  // within 12.20
    const double du = inv.m[0][0] * k[2] - a2 * k[0], dv = inv.m[1][0] * k[2] - a2 * k[1];
    const double slope = std::max(std::fabs(du), std::fabs(dv)) / (low * low);
    if (!(slope < 16)) return row;  // eight pixels' change times seven within 32 bits
    // The double rounding of a coordinate: three roundings in each sum, one
    // in the division and one in taking half a texel off (twice over).
    const double far = std::max(std::fabs(lo), std::fabs(hi));
    auto sum = [&](int r) {
        return std::fabs(inv.m[r][0]) * far + std::fabs(inv.m[r][1] * py) + std::fabs(inv.m[r][2]);
    };
    const double rounding =
        0x1p-50 * (std::max(sum(0), sum(1)) + most * sum(2)) / low + 0x1p-50 * (most + 1);
    // Between the two points the map leaves the straight line by at most
    // k (8 - k) / 2 times its second derivative, 2 |a2| |du| / sw^3 along u
    // (dv for v), at pixel k: `bend` units times k (8 - k).
    const double bendU = 0x1p20 * std::fabs(a2) * std::fabs(du) / (low * low * low);
    const double bendV = 0x1p20 * std::fabs(a2) * std::fabs(dv) / (low * low * low);
    // Pixel k is off by the rounding of the doubles (twice: the points and
    // the one-pixel loop's own), half a unit for the points' rounding (the
    // line between them is off by no more than they are), one for the floor
    // (none at the point itself) and the bend; most at k = 4.
    const double drift = 0x1p20 * 2 * rounding;
    if (!(1.5 + drift + 16 * std::max(bendU, bendV) < kMostDoubt - 1)) return row;
    row.on = true;
    for (int k = 0; k < 8; ++k) {
        const double off = (k == 0 ? 0.5 : 1.5) + drift;
        row.sureU[k] = static_cast<int>(std::floor(off + bendU * (k * (8 - k)))) + 1;
        row.sureV[k] = static_cast<int>(std::floor(off + bendV * (k * (8 - k)))) + 1;
    }
    row.num0 = _mm256_setr_pd(inv.m[0][0], inv.m[1][0], inv.m[0][0], inv.m[1][0]);
    const __m256d pyv = _mm256_set1_pd(py);
    row.num1py = _mm256_mul_pd(_mm256_setr_pd(inv.m[0][1], inv.m[1][1], inv.m[0][1], inv.m[1][1]), pyv);
    row.num2 = _mm256_setr_pd(inv.m[0][2], inv.m[1][2], inv.m[0][2], inv.m[1][2]);
    row.den0 = _mm256_set1_pd(inv.m[2][0]);
    row.den1py = _mm256_mul_pd(_mm256_set1_pd(inv.m[2][1]), pyv);
    row.den2 = _mm256_set1_pd(inv.m[2][2]);
    return row;
}

}  // namespace plat
#endif
