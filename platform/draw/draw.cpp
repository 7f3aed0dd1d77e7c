// Image composition: plain and mirrored draws, boxes and lines, and the
// draw state (blend mode, parameter, brightness, interpolation) every draw
// works under. The other draws and the pixel loops they share are in
// draw_blend.cpp (the blend rows and their vector kernels, with the blend
// arithmetic), draw_affine.cpp (turned, scaled and parallelogram draws),
// draw_projective.cpp (the mapped draws' entry points and other four-corner
// draws), the vector samplers both use (draw_samplers.cpp, draw_framed.cpp,
// draw_framed_avx512.cpp, draw_projective_rows.cpp and draw_skips.cpp) and
// draw_stretch.cpp (stretched draws).
//
// Transformed draws use samplers of our own, all exact integer arithmetic
// (fixed-point steps, 7-bit bilinear weights) with fixed-order double maths
// only to set them up, so each frame is the same on every machine.
// (They run several times faster than the same composites made with
// pixman; bench/compose.cpp shows the comparison.)
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/draw/draw_queue.h"
#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"

namespace plat {
namespace {

// A box in one colour, blended: every mode but SUBTRACT gives each target
// channel min(255, k + div255(d * m)) with k and m fixed by the colour, the
// parameter and the brightness (the source alpha is 255):
//   ALPHA           k = div255(s * p) (alpha: ap), m = 255 - ap
//   ADD             k = div255(s * p) (alpha too), m = 255
//   MULTIPLY        k = 0, m = s (alpha: 255)
//   MULTIPLY_ALPHA  k = 0, m = 255 - ap + div255(s * p) (alpha: 255)
// Lanes in the order of a pixel's bytes: blue, green, red, alpha.
struct BoxTerms {
    uint16_t k[4], m[4];
    uint32_t alphaOr;
};

bool MakeBoxTerms(const BlendSetup& b, uint32_t pixel, BoxTerms& t) {
    const uint32_t p = b.p;
    uint32_t c[4] = {pixel & 255, (pixel >> 8) & 255, (pixel >> 16) & 255, 255};
    if (b.bright) {
        c[0] = Div255(c[0] * b.bb);
        c[1] = Div255(c[1] * b.bg);
        c[2] = Div255(c[2] * b.br);
    }
    const uint32_t ap = Div255(255 * p);
    for (int i = 0; i < 4; ++i) {
        const bool alpha = i == 3;
        uint32_t k = 0, m = 0;
        switch (b.mode) {
            case BLEND_ALPHA: k = Div255(c[i] * p); m = 255 - ap; break;
            case BLEND_ADD: k = Div255(c[i] * p); m = 255; break;
            case BLEND_MULTIPLY: m = alpha ? 255 : c[i]; break;
            case BLEND_MULTIPLY_ALPHA: m = alpha ? 255 : 255 - ap + Div255(c[i] * p); break;
            default: return false;
        }
        t.k[i] = static_cast<uint16_t>(k);
        t.m[i] = static_cast<uint16_t>(m);
    }
    t.alphaOr = b.opaqueDest ? 0xFF000000u : 0;
    return true;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void BoxRowAvx2(uint32_t* d, int n, const BoxTerms& t) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k = _mm256_set_epi16(t.k[3], t.k[2], t.k[1], t.k[0], t.k[3], t.k[2], t.k[1], t.k[0], t.k[3],
                                       t.k[2], t.k[1], t.k[0], t.k[3], t.k[2], t.k[1], t.k[0]);
    const __m256i m = _mm256_set_epi16(t.m[3], t.m[2], t.m[1], t.m[0], t.m[3], t.m[2], t.m[1], t.m[0], t.m[3],
                                       t.m[2], t.m[1], t.m[0], t.m[3], t.m[2], t.m[1], t.m[0]);
    const __m256i destOr = _mm256_set1_epi32(static_cast<int>(t.alphaOr));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = _mm256_add_epi16(k, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), m)));
        const __m256i hi = _mm256_add_epi16(k, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), m)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(_mm256_packus_epi16(lo, hi), destOr));
    }
    for (; i < n; ++i) {
        uint32_t out = t.alphaOr;
        for (int c = 0; c < 4; ++c)
            out |= std::min(255u, t.k[c] + Div255(((d[i] >> (8 * c)) & 255) * t.m[c])) << (8 * c);
        d[i] = out;
    }
}
#endif

// Solid fill of a target rectangle (already clipped) with a colour.
void FillRect(int x0, int y0, int x1, int y1, unsigned int colour) {
    Image& target = DrawTarget();
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.width);
    y1 = std::min(y1, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    BlendSetup b = CurrentBlend(1, target);
    if (DrawsNothing(b)) return;
    const uint32_t pixel = 0xFF000000u | (colour & 0xFFFFFFu);
    int n = x1 - x0;
    // An opaque box in the plain mode replaces the pixels with the colour
    // after the brightness multiply.
    uint32_t plain = pixel;
    if (b.mode == BLEND_NONE && b.bright)
        plain = 0xFF000000u | (Div255(((pixel >> 16) & 255) * b.br) << 16) |
                (Div255(((pixel >> 8) & 255) * b.bg) << 8) | Div255((pixel & 255) * b.bb);
    // A box over the whole of a target of one colour leaves it of one
    // colour: that pixel blended once, and the target filled with it.
    uint32_t before = 0;
    const bool whole = x0 == 0 && y0 == 0 && x1 == target.width && y1 == target.height &&
                       target.pixels.size() == static_cast<size_t>(n) * target.height;
    const bool uniform = whole && UniformColour(target, before);
    if (uniform && b.mode != BLEND_NONE) {
        plain = before;
        BlendRow(&plain, &pixel, 1, b);
        b.mode = BLEND_NONE;
    }
    if (whole && b.mode == BLEND_NONE) DropDrawsUnder(target);
    BoxTerms terms{};
    const bool boxRow = SimdLevel() >= kSimdAvx2 && MakeBoxTerms(b, pixel, terms);
    // A large box goes in bands of rows (the work is copied: it may be
    // queued and run after the call).
    Image* const targetImage = &target;
    DrawRows(target, y0, y1, std::max(16, 65536 / n), [=](int first, int last) {
        Image& target = *targetImage;
        if (b.mode == BLEND_NONE) {
            for (int y = y0 + first; y < y0 + last; ++y) {
                FillPixels(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, n, plain);
            }
            return;
        }
#if defined(__x86_64__)
        if (boxRow) {
            for (int y = y0 + first; y < y0 + last; ++y)
                BoxRowAvx2(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, n, terms);
            return;
        }
#endif
        std::vector<uint32_t>& row = Scratch(static_cast<size_t>(n));
        std::fill(row.begin(), row.begin() + n, pixel);
        for (int y = y0 + first; y < y0 + last; ++y)
            BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, row.data(), n, b);
    });
    TouchImage(target);
    if (whole && b.mode == BLEND_NONE) NoteUniform(target, plain);
}

}  // namespace

const std::shared_ptr<Image>& Lookup(int handle) {
    static const std::shared_ptr<Image> none;
    if (handle == 0 || handle == -1) return none;
    // A draw without rasterising needs the picture's size alone: a picture
    // whose decoding was put off stays so.
    return Rasterising() ? FindImage(handle) : FindImageSized(handle);
}

int DrawImageObject(Image& image, int x, int y, int transparent) {
    return DrawExact(View(image), x, y, transparent, false);
}


// The pixel work of DrawImage and DrawImageMirrored, shared with the
// transformed draws that reduce to them.
int RasterImage(Image& image, int x, int y, int transparent) {
    // A picture drawn from the queue's target is read as the queue leaves it.
    if (QueueTargetOwnedBy(&image)) FinishDraws();
    PixelView v = View(image);
    // A plain copy of an opaque picture over the whole target (a backdrop
    // made once) hides whatever was drawn before it.
    Image& target = DrawTarget();
    if (State().blendMode == BLEND_NONE && (transparent == 0 || !v.hasAlpha) && x <= 0 && y <= 0 &&
        int64_t{x} + v.width >= target.width && int64_t{y} + v.height >= target.height)
        DropDrawsUnder(target);
    int offX, offY;
    if (!TrimView(image, v, offX, offY, transparent != 0)) return 0;
    return DrawExact(v, x + offX, y + offY, transparent, false);
}

int RasterMirrored(Image& image, int x, int y, int transparent) {
    if (QueueTargetOwnedBy(&image)) FinishDraws();
    PixelView v = View(image);
    int offX, offY;
    const int fullW = v.width;
    if (!TrimView(image, v, offX, offY, transparent != 0)) return 0;
    // Source column c lands on x + fullW - 1 - c.
    int left = x + fullW - (offX + v.width);
    return DrawExact(v, left, y + offY, transparent, true);
}

namespace {
int64_t FloorTo64(double v) { return static_cast<int64_t>(std::floor(std::clamp(v, -4e18, 4e18))); }
int64_t CeilTo64(double v) { return static_cast<int64_t>(std::ceil(std::clamp(v, -4e18, 4e18))); }
}  // namespace

// Records a draw whose picture corners land on the given points.
void RecordCorners(DrawCallKind kind, int handle, int transparent, const double (&xs)[4], const double (&ys)[4]) {
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
            RecordPicture(kind, handle, transparent, 0, 0, 0, 0);
            return;
        }
    }
    RecordPicture(kind, handle, transparent, FloorTo64(*std::min_element(xs, xs + 4)),
                  FloorTo64(*std::min_element(ys, ys + 4)), CeilTo64(*std::max_element(xs, xs + 4)),
                  CeilTo64(*std::max_element(ys, ys + 4)));
}

// After a rasterised draw: an opaque copy over the whole target replaces
// all its pixels.
void NoteCover(const Image* source, int transparent, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Image& target = DrawTarget();
    if (State().blendMode != BLEND_NONE) return;
    if (source && transparent && (source->parent ? source->parent->hasAlpha : source->hasAlpha)) return;
    if (std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= target.width &&
        std::max(y1, y2) >= target.height)
        ReplacedPixels(target, source);
}

}  // namespace plat

using plat::Image;

int DrawImage(int x, int y, int imageHandle, int transparent) {
    const auto& image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording())
        plat::RecordPicture(DRAW_CALL_IMAGE, imageHandle, transparent, x, y, int64_t{x} + image->width,
                            int64_t{y} + image->height);
    if (!plat::WritePixelsQueued(plat::DrawTarget(), image.get())) return 0;
    plat::RasterImage(*image, x, y, transparent);
    plat::HoldWhileQueued(image);
    plat::NoteCover(image.get(), transparent, x, y, int64_t{x} + image->width, int64_t{y} + image->height);
    return 0;
}

void PrepareTurnedDraws(int imageHandle) {
#if defined(__x86_64__)
    auto image = plat::Lookup(imageHandle);
    if (!image || !plat::Rasterising() || plat::SimdLevel() < plat::kSimdAvx2) return;
    plat::PixelView v = plat::View(*image);
    int offX = 0, offY = 0;
    if (!v.hasAlpha || !plat::TrimView(*image, v, offX, offY, true)) return;
    const std::vector<uint64_t>& framed = plat::FramedPairs(*image);
    // A copy's reach is made on its second draw: these stand for two.
    plat::FramedReach(*image, framed, v.width, v.height, plat::BlendSetup{});
    plat::FramedReach(*image, framed, v.width, v.height, plat::BlendSetup{});
#else
    (void)imageHandle;
#endif
}

int DrawImageMirrored(int x, int y, int imageHandle, int transparent) {
    const auto& image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording())
        plat::RecordPicture(DRAW_CALL_MIRRORED, imageHandle, transparent, x, y, int64_t{x} + image->width,
                            int64_t{y} + image->height);
    if (!plat::WritePixelsQueued(plat::DrawTarget(), image.get())) return 0;
    plat::RasterMirrored(*image, x, y, transparent);
    plat::HoldWhileQueued(image);
    return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (plat::Recording()) plat::RecordPicture(DRAW_CALL_BOX, 0, filled, x1, y1, x2, y2).colour = colour;
    if (!plat::WritePixelsQueued(plat::DrawTarget(), nullptr) || x1 == x2 || y1 == y2) return 0;
    if (filled) {
        plat::FillRect(x1, y1, x2, y2, colour);
        plat::NoteCover(nullptr, 0, x1, y1, x2, y2);
        return 0;
    }
    // Outline one pixel wide; every pixel is drawn once.
    plat::FillRect(x1, y1, x2, y1 + 1, colour);
    if (y2 - 1 > y1) plat::FillRect(x1, y2 - 1, x2, y2, colour);
    if (y2 - y1 > 2) {
        plat::FillRect(x1, y1 + 1, x1 + 1, y2 - 1, colour);
        if (x2 - 1 > x1) plat::FillRect(x2 - 1, y1 + 1, x2, y2 - 1, colour);
    }
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
    if (plat::Recording()) {
        // The pixels a line can touch: its end points' box, grown by half
        // its thickness.
        const int64_t grow = thickness <= 1 ? 0 : (int64_t{thickness} + 1) / 2;
        const int64_t lx = std::min(x1, x2), hx = std::max(x1, x2);
        const int64_t ly = std::min(y1, y2), hy = std::max(y1, y2);
        const bool dot = x1 == x2 && y1 == y2;
        plat::RecordPicture(DRAW_CALL_LINE, 0, 0, lx - grow, ly - grow, dot ? lx : hx + 1 + grow,
                            dot ? ly : hy + 1 + grow)
            .colour = colour;
    }
    if (!plat::WritePixels(plat::DrawTarget(), nullptr) || (x1 == x2 && y1 == y2)) return 0;
    if (thickness <= 1) {
        // Bresenham from (x1, y1) up to, not including, (x2, y2).
        int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1, y = y1;
        while (!(x == x2 && y == y2)) {
            plat::FillRect(x, y, x + 1, y + 1, colour);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += stepX;
            }
            if (e2 <= dx) {
                err += dx;
                y += stepY;
            }
        }
        return 0;
    }
    // A thick line is the rectangle of that width around the segment; each
    // pixel whose centre lies inside is drawn once.
    const double lx = x2 - x1, ly = y2 - y1;
    const double len = std::sqrt(lx * lx + ly * ly);
    const double nx = -ly / len * thickness * 0.5, ny = lx / len * thickness * 0.5;
    const double px[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    Image& target = plat::DrawTarget();
    int minY = std::max(0, static_cast<int>(std::floor(*std::min_element(py, py + 4))));
    int maxY = std::min(target.height, static_cast<int>(std::ceil(*std::max_element(py, py + 4))));
    for (int y = minY; y < maxY; ++y) {
        const double cy = y + 0.5;
        double lo = 1e18, hi = -1e18;
        for (int i = 0; i < 4; ++i) {
            int j = (i + 1) & 3;
            double ya = py[i], yb = py[j];
            if ((cy < ya) == (cy < yb)) continue;
            double t = (cy - ya) / (yb - ya);
            double xc = px[i] + t * (px[j] - px[i]);
            lo = std::min(lo, xc);
            hi = std::max(hi, xc);
        }
        if (lo > hi) continue;
        int xa = static_cast<int>(std::ceil(lo - 0.5));
        int xb = static_cast<int>(std::ceil(hi - 0.5));
        plat::FillRect(xa, y, xb, y + 1, colour);
    }
    return 0;
}

unsigned int MakeColour(int r, int g, int b) {
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) |
           static_cast<unsigned>(b);
}

int SetBlendMode(int mode, int parameter) {
    if (mode < BLEND_NONE || mode > BLEND_MULTIPLY_ALPHA) return -1;
    plat::State().blendMode = mode;
    plat::State().blendParam = std::clamp(parameter, 0, 255);
    return 0;
}

int SetDrawBrightness(int r, int g, int b) {
    plat::State().brightR = std::clamp(r, 0, 255);
    plat::State().brightG = std::clamp(g, 0, 255);
    plat::State().brightB = std::clamp(b, 0, 255);
    return 0;
}

int SetDrawInterpolation(int mode) {
    if (mode != 0 && mode != 1) return -1;
    plat::State().interpolation = mode;
    return 0;
}

int GetDrawInterpolation() { return plat::State().interpolation; }

void GetDrawState(int* mode, int* parameter, int* r, int* g, int* b) {
    const plat::DrawState& st = plat::State();
    if (mode) *mode = st.blendMode;
    if (parameter) *parameter = st.blendParam;
    if (r) *r = st.brightR;
    if (g) *g = st.brightG;
    if (b) *b = st.brightB;
}

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
