// A turned or scaled draw of the same picture, linear map and fraction of a
// pixel as one drawn before blends the copy of its samples at its own
// place (plat::CopiedSamples): wherever it lands (cut by any edge of the
// target), in every blend, at scales and angles next to each other, after
// itself or with other draws between, it must give the pixels of sampling
// every draw afresh (plat::keepAffineSamples false), on one thread or
// several and at every vector level from AVX2 up. The copy's rows keep only
// the groups of samples that read a visible texel, and the copies stay
// within their bound. Below AVX2 (a level forced with PLATFORM_SIMD) draws
// copy nothing, and must still give the same pixels.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "tests/platform/draw/draw_helpers.h"

namespace copied_samples {
namespace {

using drawtest::DrawTest;

constexpr int W = 200, H = 150;
constexpr int kSide = 80;
constexpr int kFrames = 3;

using drawtest::Argb;
using drawtest::Picture;

std::vector<uint32_t> Blank() { return drawtest::Blank(kSide); }

std::vector<Picture> Pictures() {
    return {
        {"thin lines",
         [] {
             // Rings one texel wide (a ring's samples are most of them
             // zero, in short stretches), a diagonal and a faint column.
             std::vector<uint32_t> px = Blank();
             for (int y = 0; y < kSide; ++y)
                 for (int x = 0; x < kSide; ++x) {
                     const double r = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
                     uint32_t& p = px[static_cast<size_t>(y) * kSide + x];
                     if (std::fabs(r - 35) < 0.5) p = Argb(255, 0xB0C8E0);
                     if (std::fabs(r - 12) < 0.6) p = Argb(180, 0xFFD0A0);
                     if (x == y) p = Argb(220, 0xFFE080);
                     if (x == 40 && y > 3) p = Argb(6 + y, 0xFFFFFF);
                 }
             return px;
         }},
        {"lone dots on the edges",
         [] {
             std::vector<uint32_t> px = Blank();
             px[7 * kSide + kSide - 1] = Argb(255, 0xFFFFFF);
             px[static_cast<size_t>(kSide - 1) * kSide] = Argb(90, 0x4080FF);
             px[kSide / 2] = Argb(255, 0xFF2020);
             return px;
         }},
        {"patches at the faint levels' edges",
         [] {
             // Patches of every channel 5, 6, 21 and 22 (premultiplied): 5 and
             // 21 add nothing at the parameters 25 and 6, 6 and 22 do.
             std::vector<uint32_t> px = Blank();
             const uint32_t level[4] = {5, 6, 21, 22};
             for (int k = 0; k < 4; ++k)
                 for (int y = 4 + 18 * k; y < 16 + 18 * k; ++y)
                     for (int x = 6 + 18 * k; x < 18 + 18 * k; ++x)
                         px[static_cast<size_t>(y) * kSide + x] = Argb(level[k], 0xFFFFFF);
             return px;
         }},
    };
}

// A map and the places it is drawn at in frame f. The scales and angles go
// in pairs next to each other (a key's edge: the maps differ in their last
// fixed-point bits, or a degree apart).
struct Map {
    const char* name;
    double scale, angle;
    // Copied (a draw magnified so far that its copy would hold more samples
    // than copies may, samples afresh).
    bool copied;
};

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr Map kMaps[] = {
    {"upright, scaled up", 1.3, 0.0, true},
    {"upright, scaled up a hair more", 1.3 + 1e-5, 0.0, true},
    {"upright, scaled to 1.37", 1.37, 0.0, true},
    {"upright, scaled to 1.38", 1.38, 0.0, true},
    {"upright, scaled down", 0.93, 0.0, true},
    {"turned by 17 degrees", 1.1, 17 * kDegree, true},
    {"turned by 18 degrees", 1.1, 18 * kDegree, true},
    {"turned by 359 degrees", 1.2, 359 * kDegree, true},
    {"magnified and turned by 3 degrees", 2.6, 3 * kDegree, true},
    {"magnified past the copies' bound", 8.5, 3 * kDegree, false},
};

// Inside, cut by each edge of the target, and (frame by frame) moved.
void DrawAtPlaces(const Map& m, int pic, int f) {
    const int places[][2] = {{70 + 7 * f, 60}, {4, 80}, {100, 3 - f}, {W - 6, 90}, {130, H - 4}, {W / 2, H / 2 + f}};
    for (const auto& p : places) DrawImageRotated(p[0], p[1], m.scale, m.angle, pic, 1);
}

struct Blend {
    int mode, param;
    int r, g, b;
};

// Added and alpha-blended in full and faint (at the patches' levels), with
// and without brightness, plain, subtracted and multiplied.
constexpr Blend kBlends[] = {
    {BLEND_ADD, 255, 255, 255, 255},   {BLEND_ADD, 25, 255, 255, 255},    {BLEND_ADD, 6, 255, 255, 255},
    {BLEND_ADD, 90, 200, 120, 255},    {BLEND_ALPHA, 255, 255, 255, 255}, {BLEND_ALPHA, 6, 255, 255, 255},
    {BLEND_ALPHA, 150, 255, 90, 200},  {BLEND_NONE, 255, 255, 255, 255},  {BLEND_SUBTRACT, 160, 255, 255, 255},
    {BLEND_MULTIPLY, 255, 255, 255, 255}, {BLEND_MULTIPLY_ALPHA, 200, 255, 255, 255},
};

// The frames of a picture drawn under a map in a blend: at every place, in
// turn with another map, then once more straight after itself and with an
// alpha-blended draw of it between two added ones.
std::vector<uint32_t> Play(DrawTest& t, int backdrop, const std::vector<uint32_t>& pixels, const Map& m,
                           const Blend& b) {
    const int pic = t.Make(pixels, kSide, kSide);
    const int screen = t.Offscreen(W, H, 0);
    std::vector<uint32_t> frames;
    for (int f = 0; f < kFrames; ++f) {
        SetDrawTarget(screen);
        DrawImage(0, 0, backdrop, 0);
        SetBlendMode(b.mode, b.param);
        SetDrawBrightness(b.r, b.g, b.b);
        DrawAtPlaces(m, pic, f);
        // Two maps in turn (added, their draws are taken together by maps).
        for (int k = 0; k < 4; ++k)
            DrawImageRotated(50 + 30 * k, 95 - 5 * k, k % 2 == 0 ? m.scale : m.scale * 1.1, m.angle, pic, 1);
        DrawImageRotated(40, 40, m.scale, m.angle, pic, 1);
        DrawImageRotated(40, 40, m.scale, m.angle, pic, 1);
        SetBlendMode(BLEND_ADD, 120);
        DrawImageRotated(150, 50, m.scale, m.angle, pic, 1);
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImageRotated(160, 60, m.scale, m.angle, pic, 1);
        SetBlendMode(BLEND_ADD, 120);
        DrawImageRotated(170, 70, m.scale, m.angle, pic, 1);
        drawtest::ResetDrawState();
        const std::vector<uint32_t> shot = drawtest::Snapshot(screen);
        frames.insert(frames.end(), shot.begin(), shot.end());
        PresentScreen();
    }
    return frames;
}

TEST_F(DrawTest, DrawsOfACopiedMapGiveThePixelsOfSamplingEachAfresh) {
    // A dim backdrop with a white band, so added draws reach white.
    std::vector<uint32_t> back(static_cast<size_t>(W) * H);
    for (size_t i = 0; i < back.size(); ++i)
        back[i] = Argb(255, i / W >= 50 && i / W < 70 ? 0xFFFFFF : 0x203040 + static_cast<uint32_t>(i % 7) * 0x030201);
    const int backdrop = Make(back, W, H);
    const int best = plat::SimdLevel();
    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.name);
        const std::vector<uint32_t> pixels = picture.pixels();
        for (const Map& m : kMaps) {
            SCOPED_TRACE(m.name);
            for (const Blend& b : kBlends) {
                SCOPED_TRACE(testing::Message() << "mode " << b.mode << " param " << b.param);
                plat::keepAffineSamples = false;
                plat::SetComposeThreads(1);
                const std::vector<uint32_t> fresh = Play(*this, backdrop, pixels, m, b);
                plat::keepAffineSamples = true;
                for (int level = std::min(best, static_cast<int>(plat::kSimdAvx2)); level <= best; ++level)
                    for (int threads : {1, 4}) {
                        plat::LimitSimd(level);
                        plat::SetComposeThreads(threads);
                        const uint64_t before = plat::keptAffineReuses;
                        const std::vector<uint32_t> copied = Play(*this, backdrop, pixels, m, b);
                        if (m.copied && level >= plat::kSimdAvx2) {
                            EXPECT_GT(plat::keptAffineReuses, before) << threads << " threads, level " << level;
                        }
                        ASSERT_EQ(copied.size(), fresh.size());
                        size_t differ = 0, first = 0;
                        for (size_t i = 0; i < copied.size(); ++i)
                            if (copied[i] != fresh[i] && differ++ == 0) first = i;
                        EXPECT_EQ(differ, 0u) << threads << " threads, level " << level << ", first at ("
                                              << first % W << ", " << first / W % H << ") of frame "
                                              << first / (W * H) << ": " << std::hex << copied[first]
                                              << " instead of " << fresh[first];
                    }
                plat::LimitSimd(-1);
                plat::SetComposeThreads(1);
            }
        }
    }
}

// A copy's row from samples [first, last) of a box row: the groups of eight
// that hold a sample reading a visible texel, blended for any stretch of
// the box's columns (cutting groups at either end) as the samples would be.
TEST(SampleCopy, ARowKeepsItsVisibleGroupsAndBlendsAnyStretchOfThem) {
    constexpr int kWidth = 300;
    std::vector<uint32_t> row(kWidth + 16, 0u);
    // Lone samples and short runs a group apart, two apart and further.
    for (int x : {5, 6, 23, 40, 41, 42, 75, 76, 110, 139})
        row[static_cast<size_t>(x)] = 0x80402010u + static_cast<uint32_t>(x);
    // Samples too faint to change anything at the parameter 6, alone in
    // their group or beside one that is not.
    row[60] = row[77] = 0x0A0A0A0Au;
    const int first = 5, last = 140;
    // What lies outside [first, last) is not the row's.
    row[3] = row[141] = 0xFFFFFFFFu;
    plat::SampleCopy copy(3, kWidth);
    uint32_t target[kWidth + 40];
    const plat::BlendSetup add{BLEND_ADD, 200};
    EXPECT_FALSE(plat::BlendCopiedRow(copy, 1, target + 20, 0, 0, kWidth, 1, add, 0, nullptr));
    ASSERT_TRUE(copy.Claim(1));
    EXPECT_FALSE(copy.Claim(1));
    copy.Store(1, row.data(), first, last);
    EXPECT_FALSE(plat::BlendCopiedRow(copy, 0, target + 20, 0, 0, kWidth, 1, add, 0, nullptr));
    // Groups 0, 2, 5, 7, 9, 13 and 17 hold samples: those up to 9 lie a
    // group or two apart, 13 and 17 three.
    const int32_t* spans;
    const uint32_t* samples;
    const uint8_t* largest;
    int count = 0;
    ASSERT_TRUE(copy.Made(1, spans, count, samples, largest));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<int32_t>(spans, spans + 6), (std::vector<int32_t>{0, 80, 104, 112, 136, 144}));
    EXPECT_EQ(samples[5], row[5]);
    EXPECT_EQ(samples[3], 0u);
    EXPECT_EQ(samples[80 + 6], row[110]);
    EXPECT_EQ(samples[88 + 5], 0u);  // 141
    EXPECT_EQ(largest[0], 0x80);
    EXPECT_EQ(largest[7], 0x0A);
    // With the faintest channel they pass over (DimLevel's).
    const std::pair<plat::BlendSetup, int> blends[] = {{add, 0},
                                                       {{BLEND_ALPHA, 130}, 0},
                                                       {{BLEND_NONE, 255}, 0},
                                                       {{BLEND_ADD, 255, 255, 100, 60, true}, 0},
                                                       {{BLEND_ADD, 6}, 21},
                                                       {{BLEND_ALPHA, 6, 200, 255, 255, true}, 21}};
    const int stretches[][2] = {{0, kWidth}, {0, 1}, {5, 7}, {7, 41}, {24, 40}, {41, 77}, {100, 111}, {139, 140},
                                {140, kWidth}, {3, 147}};
    std::vector<uint32_t> dense(row);
    for (int i = 0; i < kWidth + 16; ++i)
        if (i < first || i >= last) dense[static_cast<size_t>(i)] = 0;
    for (const auto& [b, faint] : blends)
        for (const auto& st : stretches)
            for (int ox : {0, 13}) {
                SCOPED_TRACE(testing::Message() << "mode " << b.mode << ", columns " << st[0] << "-" << st[1]
                                                << ", origin " << ox);
                uint32_t want[kWidth + 40];
                for (int i = 0; i < kWidth + 40; ++i) target[i] = want[i] = 0xFF102030u + static_cast<uint32_t>(i);
                plat::BlendRow(want + 20 + ox + st[0], dense.data() + st[0], st[1] - st[0], b);
                plat::BlendRow(want + 20 + ox + st[0], dense.data() + st[0], st[1] - st[0], b);
                ASSERT_TRUE(plat::BlendCopiedRow(copy, 1, target + 20, ox, st[0], st[1], 2, b, faint, nullptr));
                for (int i = 0; i < kWidth + 40; ++i) ASSERT_EQ(target[i], want[i]) << "at " << i - 20 - ox;
            }
}

// Copies of draws that no longer come go at the next frame, and however
// many maps a frame draws, the copies kept past it stay within their bound.
TEST_F(DrawTest, CopiesGoWhenTheirDrawsStopAndStayWithinTheirBound) {
    constexpr int kBig = 360;
    std::vector<uint32_t> px(static_cast<size_t>(kBig) * kBig);
    for (size_t i = 0; i < px.size(); ++i) px[i] = Argb(200, 0x808080 + static_cast<uint32_t>(i % 61));
    const int pic = Make(px, kBig, kBig);
    const int screen = Offscreen(800, 600, 0);
    // One small map a frame, whose lookup starts the frame for the copies.
    auto next = [&] {
        PresentScreen();
        SetDrawTarget(screen);
        SetBlendMode(BLEND_ADD, 100);
        DrawImageRotated(400, 300, 0.3, 0.0, pic, 1);
    };
    SetDrawTarget(screen);
    SetBlendMode(BLEND_ADD, 100);
    // 160 maps of about 0.6 MB of samples each (100 MB), twice a frame.
    // Below AVX2 nothing is copied.
    const bool copies = plat::SimdLevel() >= plat::kSimdAvx2;
    for (int f = 0; f < 3; ++f) {
        for (int twice = 0; twice < 2; ++twice)
            for (int k = 0; k < 160; ++k) DrawImageRotated(400, 300, 0.9 + 0.0025 * k, 0.0, pic, 1);
        next();
        EXPECT_LE(plat::CopiedSamplesBytes(), plat::kCopiedBytes) << "frame " << f;
        if (copies) {
            EXPECT_GT(plat::CopiedSamplesBytes(), plat::kCopiedBytes / 2) << "frame " << f;
        }
    }
    next();
    next();
    // Only the small map's copy is left (about 110 x 110 samples).
    EXPECT_LE(plat::CopiedSamplesBytes(), size_t{140} * 140 * sizeof(uint32_t));
    drawtest::ResetDrawState();
}

}  // namespace
}  // namespace copied_samples
