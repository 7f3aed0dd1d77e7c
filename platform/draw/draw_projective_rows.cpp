// The geometry of the rows of a projective draw for the samplers: what
// bounds a row (BoundProjectiveRow), the integer span its framed samples
// step along (MakeProjectiveSpan, SpanPoint) and the picture coordinates of
// its pixels four at a time (ProjectRowAvx2); draw_samplers.h has the
// per-group steps of the exact groups.
// The points of a span must be the same on every instruction set level: no
// fused multiply-adds.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3", "fp-contract=off")
#else
#pragma GCC optimize("fp-contract=off")
#endif
#else
#pragma clang fp contract(off)
#endif

#include <algorithm>
#include <cmath>

#include "platform/draw/draw_internal.h"
#if defined(__x86_64__)
#include "platform/draw/draw_samplers.h"
#endif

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
    // Where row r's coordinate is above (or below) t, in [from, to].
    auto bound = [&](int r, double t, bool above, double& from, double& to) {
        double alpha = inv.m[r][0] - t * a2, beta = k[r] - t * k[2];
        if (!above) {
            alpha = -alpha;
            beta = -beta;
        }
        const double scale = (std::fabs(inv.m[r][0]) + std::fabs(t * a2)) * reach + std::fabs(k[r]) +
                             std::fabs(t * k[2]);
        if (std::fabs(alpha) * (hi - lo + 1) <= 1e-9 * scale) {
            const double margin = -1e-6 * scale;
            if (alpha * from + beta < margin && alpha * to + beta < margin) none = true;
            return;
        }
        const double cross = -beta / alpha;
        if (alpha > 0)
            from = std::max(from, cross);
        else
            to = std::min(to, cross);
    };
    bound(0, -1.0, true, lo, hi);
    bound(0, w + 1.0, false, lo, hi);
    bound(1, -1.0, true, lo, hi);
    bound(1, h + 1.0, false, lo, hi);
    if (none || !(lo <= hi)) {
        b.end = 0;
        return b;
    }
    b.begin = static_cast<int>(std::clamp(std::floor(lo - x - 0.5) - 2, 0.0, static_cast<double>(n)));
    b.end = static_cast<int>(std::clamp(std::ceil(hi - x - 0.5) + 3, 0.0, static_cast<double>(n)));
    return b;
}

namespace {

// std::nearbyint in the default rounding mode (to nearest, ties to even),
// without the library call: below 2^52 in size, adding 2^52 with x's sign
// leaves no fraction, so the sum is x rounded; larger values (and NaN)
// come back as they are or as large, which the callers refuse alike.
inline double RoundToNearest(double x) {
    constexpr double kShift = 0x1p52;
    if (!(std::fabs(x) < kShift)) return x;
    return x >= 0 ? (x + kShift) - kShift : (x - kShift) + kShift;
}

// The map's point at pixel k of the span, in 16.16 units from half a texel
// up and left, unrounded.
void MapPointOf(const ProjectiveSpan& s, int k, double& fu, double& fv) {
    const double px = static_cast<double>(s.x + k) + 0.5;
    const double d = s.den0 * px + s.den;
    fu = (s.numU0 * px + s.numU) / d * 65536.0 - 32768.0;
    fv = (s.numV0 * px + s.numV) / d * 65536.0 - 32768.0;
}

// Makes s straight where its stretches can follow the map closely enough:
// `curve` bounds the map's second derivative along the row over twice its
// change (|a2| |du| / sw^3, in texels over a pixel squared).
void MakeStraight(ProjectiveSpan& s, double curve) {
    // The point after the last group ends the last stretch.
    const int length = 8 * ((s.end - s.begin + 7) / 8);
    // Over p pixels the map leaves its chord by at most p^2 / 8 times its
    // second derivative; a stretch's rounded steps move its points by at
    // most p / 2 units from the chord, and the first point is rounded. The
    // longer stretches where they follow it closely enough.
    auto close = [&](double p) { return p * p / 8 * 2 * curve * 65536.0 + p / 2 + 1 <= 256; };
    const int stretch = close(2 * kStraightPixels) ? 2 * kStraightPixels : kStraightPixels;
    const int stretches = (length + stretch - 1) / stretch;
    if (stretches > kStraightMost || !close(stretch)) return;
    constexpr double kRange = 0x1p30;
    double fu, fv;
    MapPointOf(s, s.begin, fu, fv);
    if (!(std::fabs(fu) < kRange) || !(std::fabs(fv) < kRange)) return;
    // Each stretch starts where the one before it ended, a whole number
    // kept as a double (lu, lv) rather than read back from the span.
    double lu = RoundToNearest(fu), lv = RoundToNearest(fv);
    s.lineU[0] = static_cast<int32_t>(lu);
    s.lineV[0] = static_cast<int32_t>(lv);
    // The stretches are a power of two long but the last: dividing by
    // their length is multiplying by its inverse, exactly.
    const double perStretch = 1.0 / stretch;
    for (int j = 0; j < stretches; ++j) {
        const int len = std::min(stretch, length - j * stretch);
        // The map's point at the stretch's end (one division for both axes:
        // the stretch's own aim, within a rounding of the map's).
        const double px = static_cast<double>(s.x + s.begin + j * stretch + len) + 0.5;
        const double per = 65536.0 / (s.den0 * px + s.den);
        fu = (s.numU0 * px + s.numU) * per - 32768.0;
        fv = (s.numV0 * px + s.numV) * per - 32768.0;
        const double su = RoundToNearest(len == stretch ? (fu - lu) * perStretch : (fu - lu) / len);
        const double sv = RoundToNearest(len == stretch ? (fv - lv) * perStretch : (fv - lv) / len);
        // A group's points stay within SpanStepsFit.
        if (!(std::fabs(su) < 0x1p24) || !(std::fabs(sv) < 0x1p24)) return;
        lu += su * len;
        lv += sv * len;
        if (!(std::fabs(lu) < kRange) || !(std::fabs(lv) < kRange)) return;
        s.stepU[j] = static_cast<int32_t>(su);
        s.stepV[j] = static_cast<int32_t>(sv);
        s.lineU[j + 1] = static_cast<int32_t>(lu);
        s.lineV[j + 1] = static_cast<int32_t>(lv);
    }
    s.stretch = stretch;
    s.stretches = stretches;
    s.straight = true;
}

}  // namespace

ProjectiveSpan MakeProjectiveSpan(const Mat3& inv, int x, double py, int n, int w, int h) {
    ProjectiveSpan s;
    const ProjectiveRowBounds b = BoundProjectiveRow(inv, x, py, n, w, h);
    s.begin = b.begin;
    s.end = b.end;
    s.x = x;
    double k[3];
    for (int r = 0; r < 3; ++r) k[r] = inv.m[r][1] * py + inv.m[r][2];
    const double a2 = inv.m[2][0];
    // Every point a group takes lies in [lo, hi]: the last group's second
    // point is up to eight pixels past the row's end.
    const double lo = x + 0.5, hi = x + n + 8.5;
    const double low = std::min(a2 * lo + k[2], a2 * hi + k[2]);
    if (!(low > 1e-6)) return s;
    const double du = inv.m[0][0] * k[2] - a2 * k[0], dv = inv.m[1][0] * k[2] - a2 * k[1];
    const double change = std::max(std::fabs(du), std::fabs(dv));
    const double slope = change / (low * low);
    // Between two points eight pixels apart the map leaves the straight line
    // by at most k (8 - k) / 2 times its second derivative (at most 2 |a2|
    // |du| / sw^3 along u, dv along v) at pixel k, most at k = 4.
    const double bend = 16 * std::fabs(a2) * change / (low * low * low);
    if (!(bend < 1.0 / 128) || !(slope < 1024)) return s;
    s.on = true;
    // A stepped sample moves no more than the map between its points, and
    // their rounding (2^-16 texel each) adds to that.
    s.most = slope * (1 + 1e-9) + 1e-4;
    s.numU0 = inv.m[0][0];
    s.numU = k[0];
    s.numV0 = inv.m[1][0];
    s.numV = k[1];
    s.den0 = a2;
    s.den = k[2];
    if (s.begin < s.end) MakeStraight(s, std::fabs(a2) * change / (low * low * low));
    return s;
}

bool SpanPoint(const ProjectiveSpan& s, int k, int32_t& u, int32_t& v) {
    if (s.straight) {
        const int j = std::clamp((k - s.begin) / s.stretch, 0, s.stretches - 1);
        const int64_t t = k - s.begin - static_cast<int64_t>(j) * s.stretch;
        const int64_t fu = s.lineU[j] + s.stepU[j] * t, fv = s.lineV[j] + s.stepV[j] * t;
        if (!(fu > -(int64_t{1} << 30) && fu < (int64_t{1} << 30) && fv > -(int64_t{1} << 30) &&
              fv < (int64_t{1} << 30)))
            return false;
        u = static_cast<int32_t>(fu);
        v = static_cast<int32_t>(fv);
        return true;
    }
    double fu, fv;
    MapPointOf(s, k, fu, fv);
    if (!(std::fabs(fu) < 0x1p30) || !(std::fabs(fv) < 0x1p30)) return false;
    u = static_cast<int32_t>(RoundToNearest(fu));
    v = static_cast<int32_t>(RoundToNearest(fv));
    return true;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void SpanPointsAvx2(const ProjectiveSpan& s, int k, int count, int32_t* u,
                                                    int32_t* v) {
    const __m256d numU0 = _mm256_set1_pd(s.numU0), numU = _mm256_set1_pd(s.numU);
    const __m256d numV0 = _mm256_set1_pd(s.numV0), numV = _mm256_set1_pd(s.numV);
    const __m256d den0 = _mm256_set1_pd(s.den0), den = _mm256_set1_pd(s.den);
    const __m256d scale = _mm256_set1_pd(65536.0), half = _mm256_set1_pd(32768.0);
    const __m256d limit = _mm256_set1_pd(0x1p30), sign = _mm256_set1_pd(-0.0);
    const __m128i none = _mm_set1_epi32(kNoSpanPoint);
    if (s.straight) {
        // Whole steps along the stretches, as many as the loop below makes.
        for (int t = 0; t < ((count + 3) & ~3); ++t)
            if (!SpanPoint(s, k + 8 * t, u[t], v[t])) u[t] = v[t] = kNoSpanPoint;
        return;
    }
    for (int t = 0; t < count; t += 4) {
        // The pixel centres, as SpanPoint makes them: whole, then + 0.5.
        const __m128i whole = _mm_add_epi32(_mm_set1_epi32(s.x + k + 8 * t), _mm_setr_epi32(0, 8, 16, 24));
        const __m256d px = _mm256_add_pd(_mm256_cvtepi32_pd(whole), _mm256_set1_pd(0.5));
        const __m256d d = _mm256_add_pd(_mm256_mul_pd(den0, px), den);
        const __m256d fu = _mm256_sub_pd(
            _mm256_mul_pd(_mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(numU0, px), numU), d), scale), half);
        const __m256d fv = _mm256_sub_pd(
            _mm256_mul_pd(_mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(numV0, px), numV), d), scale), half);
        const __m256d fits = _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(sign, fu), limit, _CMP_LT_OQ),
                                           _mm256_cmp_pd(_mm256_andnot_pd(sign, fv), limit, _CMP_LT_OQ));
        // The low halves of the four 64-bit masks.
        const __m128i keep = _mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(_mm256_castpd_si256(fits), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
        // Out of range the conversion is not used (and gives INT32_MIN).
        const __m128i iu = _mm_blendv_epi8(none, _mm256_cvtpd_epi32(fu), keep);
        const __m128i iv = _mm_blendv_epi8(none, _mm256_cvtpd_epi32(fv), keep);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(u + t), iu);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v + t), iv);
    }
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

#endif

}  // namespace plat

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
