// The framed samplers pass over what a draw cannot change: stretches of a
// row whose footprints the picture's reach puts far from any texel that
// counts (for faint added and alpha-blended draws, texels too small to
// survive the parameter count as empty), and target pixels an added draw
// has made white. Every such draw must give the pixels of the same draw
// sampling every pixel (plat::samplerSkips false).
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/draw/draw_internal.h"
#include "tests/platform/draw/draw_helpers.h"

namespace skips {
namespace {

using drawtest::DrawTest;

constexpr int kSide = 40;

using drawtest::Argb;
using drawtest::Picture;

std::vector<uint32_t> Blank() { return drawtest::Blank(kSide); }

std::vector<Picture> Pictures() {
    return {
        {"thin lines",
         [] {
             // A ring one texel wide, a diagonal and an edge-softened line.
             std::vector<uint32_t> px = Blank();
             for (int y = 0; y < kSide; ++y)
                 for (int x = 0; x < kSide; ++x) {
                     const double r = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
                     uint32_t& p = px[static_cast<size_t>(y) * kSide + x];
                     if (std::fabs(r - 15) < 0.5) p = Argb(255, 0xB0C8E0);
                     if (x == y) p = Argb(200, 0xFFE080);
                     if (x == 30 && y > 4) p = Argb(60 + 4 * y, 0x80FF90);
                 }
             return px;
         }},
        {"lone dots on the edges",
         [] {
             std::vector<uint32_t> px = Blank();
             px[7 * kSide + kSide - 1] = Argb(255, 0xFFFFFF);
             px[static_cast<size_t>(kSide - 1) * kSide] = Argb(90, 0x4080FF);
             return px;
         }},
        {"empty", [] { return Blank(); }},
        {"full",
         [] {
             std::vector<uint32_t> px = Blank();
             for (size_t i = 0; i < px.size(); ++i)
                 px[i] = Argb(255, 0x909090 + static_cast<uint32_t>((i * 2654435761u >> 8) & 0x6F6F6F));
             return px;
         }},
        {"patches at the faint levels' edges",
         [] {
             // 5 x 5 patches of every channel 3, 4, 7 and 8 (premultiplied),
             // so samples inside them are those values: 3 and 7 add nothing
             // at the parameters 42 and 18, 4 and 8 do; 3 does at 43. In a
             // column on the right 5, 6, 21 and 22: 5 and 21 add nothing at
             // 25 and 6, 6 and 22 do.
             std::vector<uint32_t> px = Blank();
             const uint32_t level[4] = {3, 4, 7, 8}, right[4] = {5, 6, 21, 22};
             for (int k = 0; k < 4; ++k)
                 for (int y = 4 + 8 * k; y < 9 + 8 * k; ++y) {
                     for (int x = 6 + 7 * k; x < 11 + 7 * k; ++x)
                         px[static_cast<size_t>(y) * kSide + x] = Argb(level[k], 0xFFFFFF);
                     for (int x = 34; x < 39; ++x) px[static_cast<size_t>(y) * kSide + x] = Argb(right[k], 0xFFFFFF);
                 }
             return px;
         }},
    };
}

struct Kind {
    const char* name;
    std::function<void(int pic, int i)> draw;  // the i-th draw of the picture
};

std::vector<Kind> Kinds() {
    return {
        {"turned", [](int pic, int i) { DrawImageRotated(30 + 17 * i, 34 + 5 * i, 1.3, 0.7 + i, pic, 1, 0); }},
        {"scaled", [](int pic, int i) { DrawImageRotated(40 + 9 * i, 40, 2.5 - 0.4 * i, 0.0, pic, 1, i % 2); }},
        // Rows of fewer samples than texels (footprints with no sample
        // between those with one), the last running off the target's side.
        {"scaled down", [](int pic, int i) { DrawImageRotated(20 + 32 * i, 36 + 4 * i, 0.4 + 0.3 * i, 0.0, pic, 1, 0); }},
        {"magnified and turned",
         [](int pic, int i) { DrawImageRotated(48, 40, 7.0 + i, 2.2 + 0.3 * i, pic, 1, i == 1); }},
        {"four-corner parallelogram",
         [](int pic, int i) { DrawImageWarped(-10 + 4 * i, 6, 70 + 4 * i, 16, 90 + 4 * i, 76, 10 + 4 * i, 66, pic, 1); }},
        {"four-corner in perspective",
         [](int pic, int i) { DrawImageWarped(8 + i, 4, 90, 8 + i, 86, 74, 4, 70 - i, pic, 1); }},
        {"four-corner with bending rows",
         [](int pic, int i) { DrawImageWarped(40 + i, 0, 41 + i, 1, 95, 79 - i, 0, 70, pic, 1); }},
    };
}

struct Blend {
    int mode, param;
    int r, g, b;
};

// Added and alpha-blended in full and faint (the parameters at which the
// patches' levels add nothing or just something), plain, subtracted and
// multiplied.
constexpr Blend kBlends[] = {
    {BLEND_ADD, 255, 255, 255, 255},   {BLEND_ADD, 42, 255, 255, 255},  {BLEND_ADD, 43, 200, 120, 255},
    {BLEND_ADD, 18, 255, 255, 255},    {BLEND_ALPHA, 255, 255, 255, 255}, {BLEND_ALPHA, 42, 255, 255, 255},
    {BLEND_ALPHA, 18, 255, 90, 255},   {BLEND_NONE, 255, 255, 255, 255},  {BLEND_SUBTRACT, 160, 255, 255, 255},
    {BLEND_MULTIPLY, 255, 255, 255, 255}, {BLEND_ADD, 6, 255, 255, 255},  {BLEND_ALPHA, 6, 255, 255, 255},
    {BLEND_ADD, 25, 255, 255, 255},
};

TEST_F(DrawTest, DrawsThatPassOverWhatTheyCannotChangeGiveThePixelsOfDrawingItAll) {
    // A dim backdrop with a bright band, so added draws reach white.
    std::vector<uint32_t> back(96 * 80);
    for (size_t i = 0; i < back.size(); ++i)
        back[i] = Argb(255, i / 96 >= 30 && i / 96 < 44 ? 0xF0F0F0 : 0x203040 + static_cast<uint32_t>(i % 7) * 0x030201);
    const int backdrop = Make(back, 96, 80);
    // At every vector level the processor has from AVX2 up (their samplers
    // find what to pass over each their own way).
    const int best = plat::SimdLevel();
    for (int level = std::min(best, static_cast<int>(plat::kSimdAvx2)); level <= best; ++level) {
        SCOPED_TRACE(testing::Message() << "vector level " << level);
        plat::LimitSimd(level);
        for (const Picture& picture : Pictures()) {
            SCOPED_TRACE(picture.name);
            for (const Kind& kind : Kinds()) {
                SCOPED_TRACE(kind.name);
                for (const Blend& blend : kBlends) {
                    SCOPED_TRACE(testing::Message() << "mode " << blend.mode << " param " << blend.param);
                    std::vector<uint32_t> drawn[2];
                    for (int skipping = 0; skipping < 2; ++skipping) {
                        plat::samplerSkips = skipping == 1;
                        drawtest::ResetDrawState();
                        // A fresh picture each time: its reach is made from its
                        // second draw on.
                        const int pic = Make(picture.pixels(), kSide, kSide);
                        const int target = Offscreen(96, 80, 0);
                        SetDrawTarget(target);
                        DrawImage(0, 0, backdrop, 0);
                        SetBlendMode(blend.mode, blend.param);
                        SetDrawBrightness(blend.r, blend.g, blend.b);
                        for (int i = 0; i < 3; ++i) kind.draw(pic, i);
                        drawtest::ResetDrawState();
                        drawn[skipping] = drawtest::Snapshot(target);
                    }
                    plat::samplerSkips = true;
                    size_t differ = 0, first = 0;
                    for (size_t i = 0; i < drawn[0].size(); ++i)
                        if (drawn[0][i] != drawn[1][i] && differ++ == 0) first = i;
                    EXPECT_EQ(differ, 0u) << "first at (" << first % 96 << ", " << first / 96 << "): " << std::hex
                                          << drawn[1][first] << " instead of " << drawn[0][first];
                }
            }
        }
    }
    plat::LimitSimd(-1);
}

}  // namespace
}  // namespace skips
