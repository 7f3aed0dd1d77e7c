// The mapped draws: turned and scaled draws and four-corner draws, set up as
// a forward map from the picture to the target; parallelograms go to the
// affine sampler, the other four-corner draws to the projective one here.
#if !defined(__clang__)  // clang has no such pragma and builds at the preset's level
#pragma GCC push_options
#if !defined(__SANITIZE_ADDRESS__)  // under the sanitizers the build's own level (CMakeLists.txt)
#pragma GCC optimize("O3")
#endif
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"

namespace plat {
namespace {

// Forward map of a point in source picture coordinates to the target.
void MapPoint(const Mat3& f, double u, double v, double& x, double& y, double& w) {
    x = f.m[0][0] * u + f.m[0][1] * v + f.m[0][2];
    y = f.m[1][0] * u + f.m[1][1] * v + f.m[1][2];
    w = f.m[2][0] * u + f.m[2][1] * v + f.m[2][2];
}

bool Invert(const Mat3& a, Mat3& r) {
    const auto& m = a.m;
    double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    if (!(std::fabs(det) > 1e-12)) return false;
    double id = 1.0 / det;
    r.m[0][0] = c00 * id;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * id;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * id;
    r.m[1][0] = c01 * id;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * id;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * id;
    r.m[2][0] = c02 * id;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * id;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * id;
    return true;
}

// Target rectangle covered by the source rectangle (u0, v0)-(u1, v1) under
// the forward map, one pixel of margin for the filter, clipped to the target.
// (ox, oy) is the unclipped top-left of that rectangle: the origin the
// sampling works from, so a draw gives the same pixels wherever it is clipped.
bool CoveredRect(const Mat3& f, double u0, double v0, double u1, double v1, const Image& target,
                 int& x0, int& y0, int& x1, int& y1, int& ox, int& oy, int* x1Whole = nullptr,
                 int* y1Whole = nullptr) {
    double corners[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (auto& c : corners) {
        double x, y, w;
        MapPoint(f, c[0], c[1], x, y, w);
        if (!(w > 1e-9)) return false;
        x /= w;
        y /= w;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    if (!(maxX > 0) || !(maxY > 0) || !(minX < target.width) || !(minY < target.height))
        return false;
    if (minX < -1e7 || minY < -1e7 || maxX > 1e7 || maxY > 1e7) return false;
    ox = static_cast<int>(std::floor(minX)) - 1;
    oy = static_cast<int>(std::floor(minY)) - 1;
    x0 = std::max(0, ox);
    y0 = std::max(0, oy);
    x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)) + 1);
    y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)) + 1);
    if (x1Whole != nullptr) *x1Whole = static_cast<int>(std::ceil(maxX)) + 1;
    if (y1Whole != nullptr) *y1Whole = static_cast<int>(std::ceil(maxY)) + 1;
    return x0 < x1 && y0 < y1;
}

#if defined(__x86_64__)
// The samples of the last projective draw, for repeats of it: the same
// picture, map, rectangle and sampling with no pixels changed anywhere since
// (pixelStamp as it was after the draw). A draw keeps its samples as it
// blends them when it can at little cost (see ComposeProjective), else its
// first repeat does; later repeats only blend them, in their own modes and
// brightness.
struct ProjectiveRepeat {
    const Image* image = nullptr;
    PixelView view{};
    Mat3 inv{};
    int rect[6] = {};
    uint32_t texelOr = 0;
    uint64_t stamp = 0;
    bool kept = false;
    // Row by row, the rectangle's width apart, each row cleared as it is
    // made; shared with the queued draws that write or read them.
    std::shared_ptr<SampleBuffer> samples = std::make_shared<SampleBuffer>();
    // For a repeat straight after it in the same blend (DrawTimes).
    LastQueued last;

    bool Holds(const Image* im, const PixelView& v, const Mat3& m, const int (&r)[6], uint32_t t) const {
        return image == im && view.data == v.data && view.width == v.width && view.height == v.height &&
               view.stride == v.stride && std::memcmp(&inv, &m, sizeof m) == 0 &&
               std::memcmp(rect, r, sizeof rect) == 0 && texelOr == t &&
               stamp == pixelStamp.load(std::memory_order_relaxed);
    }
    void Hold(const Image* im, const PixelView& v, const Mat3& m, const int (&r)[6], uint32_t t) {
        image = im;
        view = v;
        inv = m;
        std::memcpy(rect, r, sizeof rect);
        texelOr = t;
        kept = false;
    }
};
#endif

// Projective sampling of our own for four-corner draws that are not
// parallelograms.
void ComposeProjective(const PixelView& v, Image* image, const Mat3& inv, int x0, int y0, int x1, int y1,
                       int ox, int oy, int transparent) {
    Image& target = DrawTarget();
    BlendSetup b = CurrentBlend(transparent, target);
    if (DrawsNothing(b)) return;
    const bool alpha = b.transparent && v.hasAlpha;
    const bool bilinear = State().interpolation != 0;
    const int w = x1 - x0;
    std::vector<uint32_t>& row = Scratch(static_cast<size_t>(w) + 8);
    auto texel = [&](int tx, int ty) -> uint32_t {
        if (tx < 0 || ty < 0 || tx >= v.width || ty >= v.height) return 0;
        uint32_t p = v.data[static_cast<size_t>(ty) * v.stride + tx];
        return alpha ? p : (p | 0xFF000000u);
    };
    BlendSetup bs = b;
    bs.transparent = true;
    // The bilinear sample of pixel (x, y) as the reference works it out.
    auto referenceSample = [&](int x, int y) -> uint32_t {
        const double px = x - ox + 0.5, py = y - oy + 0.5;
        const double su = inv.m[0][0] * px + inv.m[0][1] * py + inv.m[0][2];
        const double sv = inv.m[1][0] * px + inv.m[1][1] * py + inv.m[1][2];
        const double sw = inv.m[2][0] * px + inv.m[2][1] * py + inv.m[2][2];
        if (!(sw > 1e-12)) return 0;
        const double u = su / sw, vv = sv / sw;
        if (!(u > -1.0 && vv > -1.0 && u < v.width + 1.0 && vv < v.height + 1.0)) return 0;
        const double fu = u - 0.5, fv = vv - 0.5;
        const int ix = static_cast<int>(std::floor(fu));
        const int iy = static_cast<int>(std::floor(fv));
        const int wx = static_cast<int>((fu - ix) * 128.0);
        const int wy = static_cast<int>((fv - iy) * 128.0);
        const uint32_t p00 = texel(ix, iy), p10 = texel(ix + 1, iy);
        const uint32_t p01 = texel(ix, iy + 1), p11 = texel(ix + 1, iy + 1);
        return (p00 | p10 | p01 | p11) != 0 ? Bilinear(p00, p10, p01, p11, wx, wy) : 0u;
    };
    // Transparent bilinear draws of a picture sample on the integer span
    // (ProjectiveSpan): the framed samplers where there are, else the loop
    // below.
    const bool spanRows = !referenceSampling && bilinear && alpha && image != nullptr;
    // The coordinates of a row worked out ahead, four pixels at a time, and
    // its bilinear samples eight at a time.
    const bool ahead = SimdLevel() >= kSimdAvx2 && !referenceSampling;
    static std::vector<double> rowU, rowV;
    static std::vector<int64_t> rowFront;
    if (ahead) {
        const size_t room = static_cast<size_t>(w) + 8;
        rowU.resize(room);
        rowV.resize(room);
        rowFront.resize(room);
    }
#if defined(__x86_64__)
    static ProjectiveRepeat repeat;
    const Image* owner = image == nullptr ? nullptr : image->parent ? image->parent.get() : image;
    const Image* targetOwner = target.parent ? target.parent.get() : &target;
    const bool repeatable = ahead && bilinear && image != nullptr && owner != targetOwner;
    const int rect[6] = {x0, y0, x1, y1, ox, oy};
    const uint32_t texelOr = alpha ? 0u : 0xFF000000u;
    const bool again = repeatable && repeat.Holds(image, v, inv, rect, texelOr);
    const int rows = y1 - y0;
    Image* const targetImage = &target;
    // A repeat straight after the draw before in the same blend is left to
    // that one, which blends its samples once more.
    const ProjectiveFramedBlend framedAgain =
        ahead && bilinear && alpha && image != nullptr ? ProjectiveFramedAgainFor(bs) : nullptr;
    if (again && framedAgain != nullptr && repeat.last.StandsFor(bs)) {
        LeftToTheDrawBefore(target, bs);
        repeat.stamp = pixelStamp.load(std::memory_order_relaxed);
        return;
    }
    std::shared_ptr<DrawTimes> times = framedAgain != nullptr ? std::make_shared<DrawTimes>() : nullptr;
    auto blendKept = [&] {
        std::shared_ptr<const SampleBuffer> samples = repeat.samples;
        DrawRows(target, y0, y1, std::max(16, 65536 / std::max(1, w)), [=](int first, int last) {
            const int drawTimes = times != nullptr ? times->times : 1;
            for (int r = first; r < last; ++r)
                for (int t = 0; t < drawTimes; ++t)
                    BlendKeptRow(targetImage->pixels.data() + static_cast<size_t>(y0 + r) * targetImage->width + x0,
                                 samples->data() + static_cast<size_t>(r) * w, w, bs);
        });
        repeat.last.Note(target, bs, times);
    };
    auto done = [&] {
        TouchImage(target);
        repeat.stamp = pixelStamp.load(std::memory_order_relaxed);
        repeat.kept = true;
    };
    if (again && repeat.kept) {
        blendKept();
        done();
        return;
    }
    if (!again) {
        if (repeatable)
            repeat.Hold(image, v, inv, rect, texelOr);
        else
            repeat.image = nullptr;
    }
    // Transparent bilinear draws sample the framed copy, blending straight
    // into the target.
    FramedDraw framed;
    ProjectiveFramedBlend framedRow = nullptr;
    if (ahead && bilinear && alpha && image != nullptr) {
        // Samples kept for a repeat (see below) are kept whole: the skips
        // are those of the transparent texels only.
        const bool mayKeep = repeatable && (again || bs.mode != BLEND_ADD);
        PrepareFramedDraw(framed, *image, v, bs, mayKeep ? BlendSetup{} : bs);
        // A map whose v does not change along a row keeps each row to one
        // row of footprints.
        if (inv.m[1][0] == 0 && inv.m[2][0] == 0)
            framed.reachRuns = FramedReachRuns(*image, framed.reach, v.width, v.height);
        framedRow = ProjectiveFramedFor(bs);
    }
    // The samples are kept by a first repeat, and by every framed draw but
    // an added one (which skips its samples over a white target).
    const bool keeping = repeatable && (again || (framedRow != nullptr && bs.mode != BLEND_ADD));
    // An added draw that keeps no samples skips the target's white pixels.
    if (framedRow != nullptr && bs.mode == BLEND_ADD && !keeping && owner != targetOwner)
        framed.white = WhitePixelsFor(target, framed.whiteStride);
    if (keeping) {
        // Queued draws may still read the samples kept before.
        if (repeat.samples.use_count() > 1) repeat.samples = std::make_shared<SampleBuffer>();
        repeat.samples->Resize(static_cast<size_t>(w) * rows + 8);
    }
    if (again && framedRow == nullptr) {
        FinishDraws();
        for (int r = 0; r < rows; ++r) {
            uint32_t* kept = repeat.samples->data() + static_cast<size_t>(r) * w;
            std::memset(kept, 0, static_cast<size_t>(w) * sizeof(uint32_t));
            ProjectRowAvx2(inv, x0 - ox, y0 + r - oy + 0.5, w, rowU.data(), rowV.data(), rowFront.data());
            SampleProjectiveRowAvx2(v, texelOr, rowU.data(), rowV.data(), rowFront.data(), w, kept);
        }
        blendKept();
        done();
        return;
    }
    if (framedRow) {
        // Rows in bands: each reads the framed copy and writes its own row
        // of the target and of the kept samples.
        // The work is copied: it may be queued and run after the call.
        std::shared_ptr<SampleBuffer> samples = keeping ? repeat.samples : nullptr;
        const int vw = v.width, vh = v.height;
        DrawRows(target, y0, y1, std::max(16, 65536 / std::max(1, w)), [=](int first, int last) {
            // Standing for the draws that came straight after it.
            const int drawTimes = times != nullptr ? times->times : 1;
            std::optional<FramedDraw> again;
            if (drawTimes > 1) {
                again.emplace(framed);
                again->times = drawTimes;
            }
            const FramedDraw& fd = drawTimes > 1 ? *again : framed;
            const ProjectiveFramedBlend rowBlend = drawTimes > 1 ? framedAgain : framedRow;
            for (int y = y0 + first; y < y0 + last; ++y) {
                uint32_t* kept = nullptr;
                if (samples != nullptr) {
                    kept = samples->data() + static_cast<size_t>(y - y0) * w;
                    std::memset(kept, 0, static_cast<size_t>(w) * sizeof(uint32_t));
                }
                rowBlend(fd, vw, vh, inv, x0 - ox, y - oy + 0.5, w,
                         targetImage->pixels.data() + static_cast<size_t>(y) * targetImage->width + x0, kept,
                         fd.white == nullptr ? nullptr : fd.white + static_cast<size_t>(y) * fd.whiteStride, x0);
            }
        });
        repeat.last.Note(target, bs, times);
    } else {
        FinishDraws();
    }
#else
    FinishDraws();
#endif
    for (int y = y0; y < y1; ++y) {
#if defined(__x86_64__)
        if (framedRow) break;
        if (ahead) {
            ProjectRowAvx2(inv, x0 - ox, y - oy + 0.5, w, rowU.data(), rowV.data(), rowFront.data());
            if (bilinear) {
                uint32_t* out = row.data();
                SampleProjectiveRowAvx2(v, alpha ? 0u : 0xFF000000u, rowU.data(), rowV.data(), rowFront.data(),
                                        w, out);
                // Trim transparent samples off both ends before blending.
                int ks = 0, ke = w;
                while (ks < ke && out[ks] == 0) ++ks;
                while (ke > ks && out[ke - 1] == 0) --ke;
                BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0 + ks, out + ks,
                         ke - ks, bs);
                continue;
            }
        }
#endif
        if (spanRows) {
            // The integer span the framed samplers step along, with their
            // pixels.
            const ProjectiveSpan span = MakeProjectiveSpan(inv, x0 - ox, y - oy + 0.5, w, v.width, v.height);
            if (span.on) {
                std::fill(row.begin(), row.begin() + w, 0u);
                for (int i = span.begin; i < span.end; i += 8) {
                    int32_t u0, v0, u8, v8;
                    const bool fit = SpanPoint(span, i, u0, v0) && SpanPoint(span, i + 8, u8, v8) &&
                                     SpanStepsFit(u0, v0, u8, v8);
                    for (int j = 0; j < 8 && i + j < span.end; ++j) {
                        if (!fit) {
                            row[i + j] = referenceSample(x0 + i + j, y);
                            continue;
                        }
                        const int32_t pu = SpanStep(u0, u8, j), pv = SpanStep(v0, v8, j);
                        const int ix = pu >> 16, iy = pv >> 16;
                        if (ix < -1 || iy < -1 || ix >= v.width || iy >= v.height) continue;
                        const uint32_t p00 = texel(ix, iy), p10 = texel(ix + 1, iy);
                        const uint32_t p01 = texel(ix, iy + 1), p11 = texel(ix + 1, iy + 1);
                        if ((p00 | p10 | p01 | p11) != 0)
                            row[i + j] = Bilinear(p00, p10, p01, p11, (pu >> 9) & 127, (pv >> 9) & 127);
                    }
                }
                BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, row.data(), w, bs);
                continue;
            }
        }
        for (int x = x0; x < x1; ++x) {
            double u = 0, vv = 0;
            bool front;
            if (ahead) {
                u = rowU[x - x0];
                vv = rowV[x - x0];
                front = rowFront[x - x0] != 0;
            } else {
                double px = x - ox + 0.5, py = y - oy + 0.5;
                double su = inv.m[0][0] * px + inv.m[0][1] * py + inv.m[0][2];
                double sv = inv.m[1][0] * px + inv.m[1][1] * py + inv.m[1][2];
                double sw = inv.m[2][0] * px + inv.m[2][1] * py + inv.m[2][2];
                front = sw > 1e-12;
                if (front) {
                    u = su / sw;
                    vv = sv / sw;
                }
            }
            uint32_t out = 0;
            if (front) {
                if (u > -1.0 && vv > -1.0 && u < v.width + 1.0 && vv < v.height + 1.0) {
                    if (bilinear) {
                        double fu = u - 0.5, fv = vv - 0.5;
                        int ix = static_cast<int>(std::floor(fu));
                        int iy = static_cast<int>(std::floor(fv));
                        uint32_t wx = static_cast<uint32_t>((fu - ix) * 128.0);
                        uint32_t wy = static_cast<uint32_t>((fv - iy) * 128.0);
                        uint32_t p00, p10, p01, p11;
                        if (!referenceSampling && ix >= 0 && iy >= 0 && ix + 1 < v.width &&
                            iy + 1 < v.height) {
                            // Inside the picture: the four texels without edge tests.
                            const uint32_t* r0 = v.data + static_cast<size_t>(iy) * v.stride + ix;
                            const uint32_t* r1 = r0 + v.stride;
                            const uint32_t opaque = alpha ? 0u : 0xFF000000u;
                            p00 = r0[0] | opaque;
                            p10 = r0[1] | opaque;
                            p01 = r1[0] | opaque;
                            p11 = r1[1] | opaque;
                        } else {
                            p00 = texel(ix, iy);
                            p10 = texel(ix + 1, iy);
                            p01 = texel(ix, iy + 1);
                            p11 = texel(ix + 1, iy + 1);
                        }
                        if ((p00 | p10 | p01 | p11) != 0)
                            out = Bilinear(p00, p10, p01, p11, static_cast<int>(wx), static_cast<int>(wy));
                    } else if (u >= 0 && vv >= 0 && u < v.width && vv < v.height) {
                        out = texel(static_cast<int>(u), static_cast<int>(vv));
                    }
                }
            }
            row[x - x0] = out;
        }
        BlendRow(target.pixels.data() + static_cast<size_t>(y) * target.width + x0, row.data(), w,
                 bs);
    }
    TouchImage(target);
#if defined(__x86_64__)
    if (framed.white != nullptr) KeepWhitePixels(target);
    if (repeatable) {
        repeat.stamp = pixelStamp.load(std::memory_order_relaxed);
        repeat.kept = keeping;
    }
#endif
}

}  // namespace

// Draws the picture under a forward map from picture coordinates (pixel
// edges, (0, 0) the top-left corner) to the target: the map `shape`, then a
// move by the whole pixels (tx, ty). The shape never depends on where the
// draw is, so a draw gives the same pixels wherever it lands.
int DrawMapped(Image& image, const Mat3& shape, int tx, int ty, int transparent) {
    // A picture drawn from the queue's target is read as the queue leaves it.
    if (QueueTargetOwnedBy(&image)) FinishDraws();
    PixelView v = View(image);
    int offX = 0, offY = 0;
    if (!TrimView(image, v, offX, offY, transparent != 0)) return 0;
    Image& target = DrawTarget();
    Mat3 forward = shape;
    for (int c = 0; c < 3; ++c) {
        forward.m[0][c] += tx * shape.m[2][c];
        forward.m[1][c] += ty * shape.m[2][c];
    }
    int x0, y0, x1, y1, ox, oy, x1Whole, y1Whole;
    if (!CoveredRect(forward, offX, offY, offX + v.width, offY + v.height, target, x0, y0, x1, y1,
                     ox, oy, &x1Whole, &y1Whole))
        return 0;

    // Work from the trimmed view's corner to target coordinates relative to
    // (ox, oy).
    Mat3 f = shape;
    for (int c = 0; c < 3; ++c) {
        f.m[0][c] += static_cast<double>(tx - ox) * shape.m[2][c];
        f.m[1][c] += static_cast<double>(ty - oy) * shape.m[2][c];
    }
    for (int r = 0; r < 3; ++r) f.m[r][2] += f.m[r][0] * offX + f.m[r][1] * offY;
    const Mat3& forwardShape = shape;
    Mat3 inv;
    if (!Invert(f, inv)) return 0;
    bool affine = forwardShape.m[2][0] == 0.0 && forwardShape.m[2][1] == 0.0;
    if (affine) {
        double s = inv.m[2][2];
        for (auto& r : inv.m)
            for (double& e : r) e /= s;
        inv.m[2][0] = inv.m[2][1] = 0.0;
        inv.m[2][2] = 1.0;
        ComposeAffineOwn(v, &image, inv, x0, y0, x1, y1, ox, oy, x1Whole, y1Whole, transparent);
    } else {
        ComposeProjective(v, &image, inv, x0, y0, x1, y1, ox, oy, transparent);
    }
    return 0;
}

}  // namespace plat

using plat::Mat3;

int DrawImageRotated(int x, int y, double scale, double angle, int imageHandle, int transparent,
                     int mirror) {
    const auto& image = plat::Lookup(imageHandle);
    if (!image) return -1;
    const int w = image->width, h = image->height;
    // The top-left corner of an unturned, unscaled draw is (x - w/2, y - h/2)
    // in whole pixels; the centre used for other draws is consistent with it.
    const int left = x - w / 2, top = y - h / 2;
    const bool plain = angle == 0.0 && scale == 1.0;
    const bool empty = scale == 0.0 || !std::isfinite(scale) || !std::isfinite(angle);
    // The turn, worked out only for a draw that records or rasterises it.
    auto turn = [&] {
        const double c = empty ? 1.0 : std::cos(angle), s = empty ? 0.0 : std::sin(angle);
        const double mx = mirror ? -scale : scale;
        // P = C + R * S * (Q - (w/2, h/2)), R turning clockwise on screen.
        Mat3 f{};
        f.m[0][0] = c * mx;
        f.m[0][1] = -s * scale;
        f.m[1][0] = s * mx;
        f.m[1][1] = c * scale;
        f.m[0][2] = w * 0.5 - (f.m[0][0] * w * 0.5 + f.m[0][1] * h * 0.5);
        f.m[1][2] = h * 0.5 - (f.m[1][0] * w * 0.5 + f.m[1][1] * h * 0.5);
        f.m[2][2] = 1.0;
        return f;
    };
    if (plat::Recording()) {
        if (plain) {
            plat::RecordPicture(DRAW_CALL_ROTATED, imageHandle, transparent, left, top, int64_t{left} + w,
                                int64_t{top} + h);
        } else if (empty) {
            plat::RecordPicture(DRAW_CALL_ROTATED, imageHandle, transparent, x, y, x, y);
        } else {
            const Mat3 f = turn();
            const double us[4] = {0.0, static_cast<double>(w), static_cast<double>(w), 0.0};
            const double vs[4] = {0.0, 0.0, static_cast<double>(h), static_cast<double>(h)};
            double xs[4], ys[4];
            for (int i = 0; i < 4; ++i) {
                xs[i] = left + f.m[0][0] * us[i] + f.m[0][1] * vs[i] + f.m[0][2];
                ys[i] = top + f.m[1][0] * us[i] + f.m[1][1] * vs[i] + f.m[1][2];
            }
            plat::RecordCorners(DRAW_CALL_ROTATED, imageHandle, transparent, xs, ys);
        }
    }
    if (!plat::WritePixelsQueued(plat::DrawTarget(), image.get())) return 0;
    if (plain) {
        if (mirror)
            plat::RasterMirrored(*image, left, top, transparent);
        else
            plat::RasterImage(*image, left, top, transparent);
        plat::HoldWhileQueued(image);
        return 0;
    }
    if (empty) return 0;
    plat::DrawMapped(*image, turn(), left, top, transparent);
    plat::HoldWhileQueued(image);
    return 0;
}

int DrawImageWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int imageHandle,
                    int transparent) {
    const auto& image = plat::Lookup(imageHandle);
    if (!image) return -1;
    if (plat::Recording()) {
        const double xs[4] = {double(x1), double(x2), double(x3), double(x4)};
        const double ys[4] = {double(y1), double(y2), double(y3), double(y4)};
        plat::RecordCorners(DRAW_CALL_WARPED, imageHandle, transparent, xs, ys);
    }
    if (!plat::WritePixelsQueued(plat::DrawTarget(), image.get())) return 0;
    const int w = image->width, h = image->height;
    // Unit square -> quad (corners top-left, top-right, bottom-right,
    // bottom-left), then picture coordinates -> unit square. The quad is
    // taken relative to its first corner (in 64 bits: corners may lie at
    // opposite ends of the int range).
    const int ax = x1, ay = y1;
    auto rel = [](int v, int origin) { return static_cast<double>(static_cast<int64_t>(v) - origin); };
    const double X1 = 0.0, X2 = rel(x2, ax), X3 = rel(x3, ax), X4 = rel(x4, ax);
    const double Y1 = 0.0, Y2 = rel(y2, ay), Y3 = rel(y3, ay), Y4 = rel(y4, ay);
    if (X2 == w && Y2 == 0.0 && X3 == w && Y3 == h && X4 == 0.0 && Y4 == h) {
        plat::RasterImage(*image, x1, y1, transparent);
        plat::HoldWhileQueued(image);
        return 0;
    }
    const double sx = X1 - X2 + X3 - X4;
    const double sy = Y1 - Y2 + Y3 - Y4;
    Mat3 q{};
    if (sx == 0.0 && sy == 0.0) {
        q.m[0][0] = X2 - X1;
        q.m[0][1] = X3 - X2;
        q.m[0][2] = X1;
        q.m[1][0] = Y2 - Y1;
        q.m[1][1] = Y3 - Y2;
        q.m[1][2] = Y1;
        q.m[2][2] = 1.0;
    } else {
        const double dx1 = X2 - X3, dx2 = X4 - X3, dy1 = Y2 - Y3, dy2 = Y4 - Y3;
        const double den = dx1 * dy2 - dx2 * dy1;
        if (den == 0.0) return 0;
        const double g = (sx * dy2 - dx2 * sy) / den;
        const double hh = (dx1 * sy - sx * dy1) / den;
        q.m[0][0] = X2 - X1 + g * X2;
        q.m[0][1] = X4 - X1 + hh * X4;
        q.m[0][2] = X1;
        q.m[1][0] = Y2 - Y1 + g * Y2;
        q.m[1][1] = Y4 - Y1 + hh * Y4;
        q.m[1][2] = Y1;
        q.m[2][0] = g;
        q.m[2][1] = hh;
        q.m[2][2] = 1.0;
    }
    Mat3 f{};
    for (int r = 0; r < 3; ++r) {
        f.m[r][0] = q.m[r][0] / w;
        f.m[r][1] = q.m[r][1] / h;
        f.m[r][2] = q.m[r][2];
    }
    plat::DrawMapped(*image, f, ax, ay, transparent);
    plat::HoldWhileQueued(image);
    return 0;
}

#if !defined(__clang__)  // the level above ends here, also in a batch of sources
#pragma GCC pop_options
#endif
