// Blend modes, parameters and brightness on known pixels, against values
// worked out by hand (div255 rounds to nearest).
#include <algorithm>
#include <cmath>

#include "tests/platform/draw/draw_helpers.h"

namespace {

using drawtest::DrawTest;

struct BlendCase {
    const char* name;
    int mode;
    int param;
    int br, bg, bb;
    int transparent;
    uint32_t source;  // straight ARGB
    uint32_t dest;    // opaque RGB
    uint32_t expect;  // opaque RGB
};

const BlendCase kCases[] = {
    // Translucent red (alpha 128 premultiplies to 128) over blue-ish.
    {"none_alpha_over", BLEND_NONE, 0, 255, 255, 255, 1, 0x80FF0000, 0x0000C8, 0x800064},
    {"none_opaque_copy", BLEND_NONE, 0, 255, 255, 255, 0, 0x80FF0000, 0x0000C8, 0x800000},
    {"none_ignores_param", BLEND_NONE, 0, 255, 255, 255, 1, 0xFF123456, 0xFFFFFF, 0x123456},
    {"alpha_half", BLEND_ALPHA, 128, 255, 255, 255, 1, 0xFFC86400, 0x0064C8, 0x646464},
    {"alpha_full_translucent", BLEND_ALPHA, 255, 255, 255, 255, 1, 0x80FFFFFF, 0x000000, 0x808080},
    {"alpha_zero", BLEND_ALPHA, 0, 255, 255, 255, 1, 0xFFFFFFFF, 0x102030, 0x102030},
    {"alpha_ignores_source_alpha_when_opaque", BLEND_ALPHA, 255, 255, 255, 255, 0, 0x00FFFFFF,
     0x102030, 0x000000},
    {"add_saturates", BLEND_ADD, 255, 255, 255, 255, 1, 0xFFC86432, 0x64C80A, 0xFFFF3C},
    {"add_half", BLEND_ADD, 128, 255, 255, 255, 1, 0xFFC86432, 0x64C80A, 0xC8FA23},
    {"add_clamped_500", BLEND_ADD, 500, 255, 255, 255, 1, 0xFF646464, 0x646464, 0xC8C8C8},
    {"add_clamped_negative", BLEND_ADD, -50, 255, 255, 255, 1, 0xFF646464, 0x646464, 0x646464},
    {"add_brightness", BLEND_ADD, 255, 255, 128, 0, 1, 0xFF64C832, 0x0A0A0A, 0x6E6E0A},
    {"subtract_floor", BLEND_SUBTRACT, 255, 255, 255, 255, 1, 0xFF3264FA, 0x6432C8, 0x320000},
    {"subtract_param", BLEND_SUBTRACT, 100, 255, 255, 255, 1, 0xFFFF0080, 0xC8C8C8, 0x64C896},
    {"subtract_translucent", BLEND_SUBTRACT, 255, 255, 255, 255, 1, 0x80FFFFFF, 0xC8C8C8,
     0x484848},
    {"multiply", BLEND_MULTIPLY, 10, 255, 255, 255, 1, 0xFF80FF00, 0xC8C8C8, 0x64C800},
    {"multiply_transparent_pixel", BLEND_MULTIPLY, 255, 255, 255, 255, 1, 0x00000000, 0xC8C8C8,
     0xC8C8C8},
    {"multiply_alpha_half", BLEND_MULTIPLY_ALPHA, 128, 255, 255, 255, 1, 0xFF00FF80, 0xC8C8C8,
     0x64C896},
    {"multiply_alpha_transparent_pixel", BLEND_MULTIPLY_ALPHA, 255, 255, 255, 255, 1, 0x00000000,
     0xC8C8C8, 0xC8C8C8},
    {"brightness_none", BLEND_NONE, 0, 128, 255, 0, 0, 0xFFFFFFFF, 0x123456, 0x80FF00},
};

// Draws a 1x1 source on a 1x1 opaque target with DrawImage.
uint32_t BlendExact(DrawTest& t, const BlendCase& c) {
    int target = t.Offscreen(1, 1, 0);
    drawtest::Fill(target, 0xFF000000u | c.dest);
    int src = t.Make({c.source}, 1, 1);
    SetDrawTarget(target);
    SetBlendMode(c.mode, c.param);
    SetDrawBrightness(c.br, c.bg, c.bb);
    EXPECT_EQ(DrawImage(0, 0, src, c.transparent), 0);
    drawtest::ResetDrawState();
    return drawtest::PixelAt(target, 0, 0);
}

// The same through the transformed path: a uniform 2x2 picture stretched to
// 4x4 with nearest sampling; every covered pixel must blend the same way.
void BlendStretched(DrawTest& t, const BlendCase& c, uint32_t expect) {
    int target = t.Offscreen(6, 6, 0);
    drawtest::Fill(target, 0xFF000000u | c.dest);
    int src = t.MakeSolid(c.source, 2, 2);
    SetDrawTarget(target);
    SetDrawInterpolation(0);
    SetBlendMode(c.mode, c.param);
    SetDrawBrightness(c.br, c.bg, c.bb);
    EXPECT_EQ(DrawImageStretched(1, 1, 5, 5, src, c.transparent), 0);
    drawtest::ResetDrawState();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(drawtest::PixelAt(target, x, y), inside ? expect : 0xFF000000u | c.dest)
                << c.name << " at " << x << "," << y;
        }
}

TEST_F(DrawTest, BlendTableOnKnownPixels) {
    for (const BlendCase& c : kCases) {
        SCOPED_TRACE(c.name);
        uint32_t got = BlendExact(*this, c);
        EXPECT_EQ(got, 0xFF000000u | c.expect) << std::hex << got;
        BlendStretched(*this, c, 0xFF000000u | c.expect);
    }
}

TEST_F(DrawTest, BlendOntoTranslucentTargetKeepsPremultipliedAlpha) {
    // An alpha target starts transparent; alpha-over of a half-transparent
    // white gives alpha 128 and premultiplied colour 128.
    int target = Offscreen(1, 1, 1);
    EXPECT_EQ(drawtest::PixelAt(target, 0, 0), 0u);
    int src = Make({0x80FFFFFF}, 1, 1);
    SetDrawTarget(target);
    DrawImage(0, 0, src, 1);
    EXPECT_EQ(drawtest::PixelAt(target, 0, 0), 0x80808080u);
    // ADD raises alpha with the colour, saturating.
    SetBlendMode(BLEND_ADD, 255);
    DrawImage(0, 0, src, 1);
    DrawImage(0, 0, src, 1);
    EXPECT_EQ(drawtest::PixelAt(target, 0, 0), 0xFFFFFFFFu);
}

// Boxes over the whole of a target known to be one colour (just cleared or
// filled) are blended once and filled; their pixels are those of the same
// boxes over a target the caller made that colour, in every mode, with and
// without alpha and brightness, one box over another.
TEST_F(DrawTest, WholeBoxesOverOneColourGiveThePixelsOfBlendingEachPixel) {
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_SUBTRACT, BLEND_MULTIPLY, BLEND_MULTIPLY_ALPHA};
    const unsigned colours[] = {MakeColour(0, 0, 0), MakeColour(200, 90, 30)};
    const int bright[][3] = {{255, 255, 255}, {180, 60, 255}};
    for (int alpha = 0; alpha <= 1; ++alpha) {
        const int known = Offscreen(37, 5, alpha), plain = Offscreen(37, 5, alpha);
        for (int mode : modes)
            for (const auto& br : bright)
                for (unsigned colour : colours) {
                    SCOPED_TRACE(::testing::Message() << "alpha " << alpha << " mode " << mode << " bright "
                                                      << br[1] << " colour " << std::hex << colour);
                    for (int target : {known, plain}) {
                        SetDrawTarget(target);
                        SetBlendMode(BLEND_NONE, 255);
                        SetDrawBrightness(255, 255, 255);
                        if (target == known) {
                            ClearScreen();
                        } else {
                            // The colour a clear leaves, written by the caller.
                            int w = 0, h = 0;
                            uint32_t* p = GetImagePixels(target, &w, &h);
                            std::fill(p, p + w * h, alpha ? 0u : 0xFF000000u);
                        }
                        SetDrawBrightness(br[0], br[1], br[2]);
                        SetBlendMode(mode, 150);
                        DrawBox(0, 0, 37, 5, colour, 1);
                        SetBlendMode(BLEND_ADD, 90);
                        DrawBox(-3, -1, 40, 9, MakeColour(40, 170, 230), 1);
                    }
                    EXPECT_EQ(drawtest::Snapshot(known), drawtest::Snapshot(plain));
                }
    }
}

TEST_F(DrawTest, BlendStateClampsAndPersists) {
    struct {
        int mode, param, expectMode, expectParam;
    } cases[] = {
        {BLEND_ALPHA, -50, BLEND_ALPHA, 0},
        {BLEND_ADD, 500, BLEND_ADD, 255},
        {BLEND_SUBTRACT, 128, BLEND_SUBTRACT, 128},
        {BLEND_MULTIPLY_ALPHA, 256, BLEND_MULTIPLY_ALPHA, 255},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SetBlendMode(c.mode, c.param), 0);
        int mode, param, r, g, b;
        GetDrawState(&mode, &param, &r, &g, &b);
        EXPECT_EQ(mode, c.expectMode);
        EXPECT_EQ(param, c.expectParam);
    }
    EXPECT_EQ(SetBlendMode(99, 10), -1);  // unknown mode: state unchanged
    int mode, param, r, g, b;
    GetDrawState(&mode, &param, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_MULTIPLY_ALPHA);
    SetDrawBrightness(300, -4, 77);
    GetDrawState(&mode, &param, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 77);
}

TEST_F(DrawTest, RotatedBlendMatchesExactForEveryMode) {
    // A turned draw samples through pixman and blends either in pixman or in
    // our loops; a uniform picture turned by 180 degrees must give the exact
    // blend values in its interior for every mode.
    for (const BlendCase& c : kCases) {
        SCOPED_TRACE(c.name);
        uint32_t expect = 0xFF000000u | c.expect;
        int target = Offscreen(12, 12, 0);
        drawtest::Fill(target, 0xFF000000u | c.dest);
        int src = MakeSolid(c.source, 8, 8);
        SetDrawTarget(target);
        SetBlendMode(c.mode, c.param);
        SetDrawBrightness(c.br, c.bg, c.bb);
        EXPECT_EQ(DrawImageRotated(6, 6, 1.0, 3.14159265358979, src, c.transparent), 0);
        drawtest::ResetDrawState();
        for (int y = 4; y < 8; ++y)
            for (int x = 4; x < 8; ++x) EXPECT_EQ(drawtest::PixelAt(target, x, y), expect);
        EXPECT_EQ(drawtest::PixelAt(target, 0, 0), 0xFF000000u | c.dest);
    }
}

}  // namespace
