// A picture drawn magnified (and turned) is sampled a group of eight pixels
// at a time; where a group's samples lie in one or two texel cells, their
// texels are loaded once a cell (FramedDraw::cells). Whatever the scale
// (whole texels to a pixel, around where the cells start, huge), the turn
// (a few degrees, quarter and half turns), a mirror or a negative scale,
// and wherever the draw is cut by the target's edges, it must give the
// pixels of sampling every pixel on its own (the reference loop), in every
// blend, at every vector level and on one thread or several.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/internal.h"
#include "tests/platform/draw/draw_helpers.h"

namespace magnified_draws {
namespace {

using drawtest::Argb;
using drawtest::DrawTest;
using drawtest::Picture;

constexpr int W = 160, H = 120;
constexpr int kSide = 24;

std::vector<Picture> Pictures() {
    return {
        {"thin lines",
         [] {
             // A ring one texel wide, a diagonal and a faint column: most
             // cells hold one lit texel beside transparent ones.
             std::vector<uint32_t> px = drawtest::Blank(kSide);
             for (int y = 0; y < kSide; ++y)
                 for (int x = 0; x < kSide; ++x) {
                     const double r = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
                     uint32_t& p = px[static_cast<size_t>(y) * kSide + x];
                     if (std::fabs(r - 9) < 0.5) p = Argb(255, 0xB0C8E0);
                     if (x == y) p = Argb(200, 0xFFE080);
                     if (x == 17 && y > 2) p = Argb(5 + 3 * y, 0xFFFFFF);
                 }
             return px;
         }},
        {"a glow with hard edges",
         [] {
             // Every texel different inside a disc (each cell's four texels
             // differ), the picture's edge texels lit too.
             std::vector<uint32_t> px = drawtest::Blank(kSide);
             for (int y = 0; y < kSide; ++y)
                 for (int x = 0; x < kSide; ++x) {
                     const double r = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
                     uint32_t& p = px[static_cast<size_t>(y) * kSide + x];
                     if (r < 10)
                         p = Argb(static_cast<uint32_t>(255 - 20 * r),
                                  static_cast<uint32_t>(x * 9) << 16 | static_cast<uint32_t>(y * 10) << 8 | 0x60);
                     if (x == 0 || y == kSide - 1) p = Argb(255, 0xFF4020);
                 }
             return px;
         }},
    };
}

struct Map {
    const char* name;
    double scale, angle;
    int mirror;
};

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// Each a little apart from its neighbour where a bound lies: the cells start
// where eight samples cross at most one texel edge on each axis (a step
// under 1/7 of a texel).
constexpr Map kMaps[] = {
    {"two pixels a texel, turned by 30 degrees", 2.0, 30 * kDegree, 0},
    {"just under 1, turned by 10 degrees", 0.999, 10 * kDegree, 0},
    {"just over 1, turned by 10 degrees", 1.001, 10 * kDegree, 0},
    {"just under where the cells start, turned", 6.99, 12 * kDegree, 0},
    {"just over where the cells start, turned", 7.01, 12 * kDegree, 0},
    {"eight pixels a texel, upright", 8.0, 0.0, 0},
    {"eight pixels a texel, turned by a degree", 8.0, 1 * kDegree, 0},
    {"quarter turn", 9.5, 90 * kDegree, 0},
    {"half turn", 9.5, 180 * kDegree, 0},
    {"three quarters and a degree", 12.0, 271 * kDegree, 0},
    {"huge, turned by 33 degrees", 40.0, 33 * kDegree, 0},
    {"huger still, turned by 5 degrees", 250.0, 5 * kDegree, 0},
    {"negative scale", -10.0, 20 * kDegree, 0},
    {"mirrored, turned by 45 degrees", 10.0, 45 * kDegree, 1},
};

struct Blend {
    int mode, param;
    int r, g, b;
};

constexpr Blend kBlends[] = {
    {BLEND_ADD, 255, 255, 255, 255},   {BLEND_ADD, 6, 255, 255, 255},     {BLEND_ADD, 90, 200, 120, 255},
    {BLEND_ALPHA, 255, 255, 255, 255}, {BLEND_ALPHA, 6, 255, 255, 255},   {BLEND_ALPHA, 150, 255, 90, 200},
    {BLEND_NONE, 255, 255, 255, 255},  {BLEND_SUBTRACT, 160, 255, 255, 255}, {BLEND_MULTIPLY, 255, 255, 255, 255},
    {BLEND_MULTIPLY_ALPHA, 200, 255, 255, 255},
};

// The draw in the middle and cut by each edge of the target, twice over
// (the second time from the samples kept or copied by the first).
std::vector<uint32_t> Play(DrawTest& t, int backdrop, int pic, const Map& m, const Blend& b) {
    const int screen = t.Offscreen(W, H, 0);
    std::vector<uint32_t> frames;
    for (int f = 0; f < 2; ++f) {
        SetDrawTarget(screen);
        DrawImage(0, 0, backdrop, 0);
        SetBlendMode(b.mode, b.param);
        SetDrawBrightness(b.r, b.g, b.b);
        const int places[][2] = {{W / 2 + f, H / 2}, {3, 40}, {90, 2}, {W - 4, 70}, {50, H - 3}};
        for (const auto& p : places) DrawImageRotated(p[0], p[1], m.scale, m.angle, pic, 1, m.mirror);
        drawtest::ResetDrawState();
        const std::vector<uint32_t> shot = drawtest::Snapshot(screen);
        frames.insert(frames.end(), shot.begin(), shot.end());
        PresentScreen();
    }
    return frames;
}

TEST_F(DrawTest, MagnifiedDrawsGiveThePixelsOfSamplingEachPixelOnItsOwn) {
    // A dim backdrop with a white band, so added draws reach white.
    std::vector<uint32_t> back(static_cast<size_t>(W) * H);
    for (size_t i = 0; i < back.size(); ++i)
        back[i] = Argb(255, i / W >= 30 && i / W < 45 ? 0xFFFFFF : 0x203040 + static_cast<uint32_t>(i % 5) * 0x030201);
    const int backdrop = Make(back, W, H);
    const int best = plat::SimdLevel();
    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.name);
        const int pic = Make(picture.pixels(), kSide, kSide);
        for (const Map& m : kMaps) {
            SCOPED_TRACE(m.name);
            for (const Blend& b : kBlends) {
                SCOPED_TRACE(testing::Message() << "mode " << b.mode << " param " << b.param);
                plat::SetComposeThreads(1);
                plat::UseReferenceSampling(true);
                const std::vector<uint32_t> reference = Play(*this, backdrop, pic, m, b);
                plat::UseReferenceSampling(false);
                for (int level = plat::kSimdNone; level <= best; ++level)
                    for (int threads : {1, 4}) {
                        plat::LimitSimd(level);
                        plat::SetComposeThreads(threads);
                        const std::vector<uint32_t> drawn = Play(*this, backdrop, pic, m, b);
                        ASSERT_EQ(drawn.size(), reference.size());
                        size_t differ = 0, first = 0;
                        for (size_t i = 0; i < drawn.size(); ++i)
                            if (drawn[i] != reference[i] && differ++ == 0) first = i;
                        EXPECT_EQ(differ, 0u) << threads << " threads, level " << level << ", first at ("
                                              << first % W << ", " << first / W % H << ") of frame "
                                              << first / (W * H) << ": " << std::hex << drawn[first]
                                              << " instead of " << reference[first];
                    }
                plat::LimitSimd(-1);
                plat::SetComposeThreads(1);
            }
        }
    }
}

}  // namespace
}  // namespace magnified_draws
