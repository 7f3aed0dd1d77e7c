// A still backdrop composed once: its copies must give the pixels of
// composing it on the screen, it must be composed again when anything it
// depends on changes, and it must not be used where it could differ or
// where its draws are watched.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screen_layer.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "tests/support/picture_scope.h"

namespace screen_layer_test {
namespace {

// Fills a picture with repeatable noise, stepping the seed once per pixel; the unsigned arithmetic
// wraps, which is well defined. A pixel is translucent where (seed >> 8) % 3 is 0. Seed 1 steps to
// 1015568748, whose shifted value 3967065 divides by 3, so the first pixel is 0x4088596C.
std::vector<uint32_t> Noise(int w, int h, uint32_t seed) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (uint32_t& p : px) {
        seed = seed * 1664525u + 1013904223u;
        p = ((seed >> 8) % 3 == 0 ? 0x40000000u : 0xFF000000u) | (seed & 0xFFFFFFu);
    }
    return px;
}

// Copies the pixels out, because the pointer leads to the live picture and later draws would
// change an expected result that was kept through it.
std::vector<uint32_t> Screen() {
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
    return std::vector<uint32_t>(px, px + static_cast<size_t>(w) * h);
}

class ScreenLayerTest : public ::testing::Test {
public:
    test_support::Rasterising raster_;
    test_support::PictureScope pictures_;
    int grain = -1, disc = -1, scribble = -1;
    // Serves both as the layer's key and as the horizontal offset of the two pictures, so a new
    // value really changes what Compose draws.
    int shift = 0;
    // Counts runs of Compose. Direct puts the count back, so what remains is the layer's own
    // composing.
    int composed = 0;

    void SetUp() override {
        SetDrawTarget(SCREEN_BACK);
        Plain();
        SetDrawInterpolation(1);
        const std::vector<uint32_t> g = Noise(300, 200, 1), d = Noise(90, 70, 2), s = Noise(800, 600, 3);
        grain = CreateImageFromPixels(g.data(), 300, 200);
        disc = CreateImageFromPixels(d.data(), 90, 70);
        scribble = CreateImageFromPixels(s.data(), 800, 600);
    }
    void TearDown() override {
        SetDrawTarget(SCREEN_BACK);
        Plain();
        SetDrawInterpolation(1);
        StopDrawRecord();
    }
    static void Plain() {
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
    }
    // A covering box, then a blended picture and a turned one; leaves a
    // state of its own behind.
    void Compose() {
        ++composed;
        // The box hides the scribble drawn beforehand; without it the result would depend on what
        // the screen held.
        DrawBox(0, 0, 800, 600, MakeColour(200, 220, 240), 1);
        SetBlendMode(BLEND_ALPHA, 150);
        SetDrawBrightness(250, 180, 90);
        DrawImage(40 + shift, 30, grain, 1);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImageRotated(400 + shift, 300, 2.3, 0.7, disc, 1);
        // Nothing is drawn after these two calls. They are the state the first test reads back,
        // where 10 + 20 + 30 gives its 60.
        SetBlendMode(BLEND_ADD, 40);
        SetDrawBrightness(10, 20, 30);
    }
    // What the screen holds after composing on it directly.
    std::vector<uint32_t> Direct() {
        const int before = composed;
        DrawImage(0, 0, scribble, 0);
        Compose();
        Plain();
        composed = before;
        return Screen();
    }
    void Draw(CScreenLayer& layer) {
        DrawImage(0, 0, scribble, 0);  // whatever the screen held before
        // Hands over what the drawing depends on: the key and the handles of the two pictures
        // Compose reads. The scribble is not among them, since the box covers it.
        layer.Draw({shift}, {grain, disc}, [&] { Compose(); });
    }
};

TEST_F(ScreenLayerTest, CopiesGiveThePixelsOfComposingAndLeaveItsState) {
    const std::vector<uint32_t> expected = Direct();
    CScreenLayer layer;
    // One frame composes and the other two are copies, so a count of 1 with equal pixels in each
    // frame shows that copies were really made.
    for (int frame = 0; frame < 3; ++frame) {
        Draw(layer);
        int mode = 0, param = 0, r = 0, g = 0, b = 0;
        GetDrawState(&mode, &param, &r, &g, &b);
        EXPECT_EQ(mode, BLEND_ADD);
        EXPECT_EQ(param, 40);
        EXPECT_EQ(r + g + b, 60);
        // The state left by composing would otherwise affect the next scribble and keep the layer
        // from copying in the next frame.
        Plain();
        EXPECT_EQ(Screen(), expected) << "frame " << frame;
    }
    EXPECT_EQ(composed, 1);
}

TEST_F(ScreenLayerTest, ComposesAgainWhenWhatItDependsOnChanges) {
    struct Case {
        const char* name;
        std::function<void(ScreenLayerTest&)> change;
    };
    const Case cases[] = {
        {"the key", [](ScreenLayerTest& t) { t.shift = 7; }},
        {"the pixels of a picture it reads",
         [](ScreenLayerTest& t) { GetImagePixels(t.grain, nullptr, nullptr)[1234] = 0xFF00FF00u; }},
        {"the sampling filter", [](ScreenLayerTest&) { SetDrawInterpolation(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes fresh pictures for each case, since the second case overwrites a pixel of grain.
        SetUp();
        shift = 0;
        composed = 0;
        CScreenLayer layer;
        Draw(layer);
        Plain();
        c.change(*this);
        // Taken after the change so that the expected pixels include it: with shift 7, grain lies
        // at x 47 instead of 40.
        const std::vector<uint32_t> expected = Direct();
        Draw(layer);
        Plain();
        EXPECT_EQ(composed, 2);
        EXPECT_EQ(Screen(), expected);
        SetDrawInterpolation(1);
    }
}

TEST_F(ScreenLayerTest, ComposesOnTheScreenWhereACopyCouldDifferOrIsWatched) {
    struct Case {
        const char* name;
        std::function<void()> set, reset;
    };
    int offscreen = MakeOffscreenImage(800, 600, 0);
    const Case cases[] = {
        {"the draw record runs", [] { StartDrawRecord(); }, [] { StopDrawRecord(); }},
        {"rasterising is off", [] { SetRasterising(false); }, [] { SetRasterising(true); }},
        {"a blend mode is set", [] { SetBlendMode(BLEND_ALPHA, 255); }, [] {}},
        {"a brightness is set", [] { SetDrawBrightness(255, 254, 255); }, [] {}},
        {"another target", [&] { SetDrawTarget(offscreen); }, [] { SetDrawTarget(SCREEN_BACK); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        composed = 0;
        CScreenLayer layer;
        for (int frame = 0; frame < 2; ++frame) {
            c.set();
            layer.Draw({0}, {grain, disc}, [&] { Compose(); });
            c.reset();
            // Compose leaves BLEND_ADD set. Left in place, that alone could make the second frame
            // compose on the screen and hide whether the case's own condition did.
            Plain();
        }
        EXPECT_EQ(composed, 2);
    }
    // The record holds the composing draws of every frame.
    CScreenLayer layer;
    StartDrawRecord();
    for (int frame = 0; frame < 2; ++frame) {
        layer.Draw({0}, {grain, disc}, [&] { Compose(); });
        Plain();
        NextDrawRecordFrame();
    }
    StopDrawRecord();
    for (int frame = 0; frame < 2; ++frame) {
        DrawQuery q;
        q.frame = frame;
        EXPECT_EQ(CountDrawCalls(q), 3) << "frame " << frame;
        q.handle = disc;
        EXPECT_EQ(CountDrawCalls(q), 1) << "frame " << frame;
    }
}

TEST_F(ScreenLayerTest, APictureCoversTheScreenWhenOpaqueAndPlacedOverAllOfIt) {
    std::vector<uint32_t> px(820u * 610u, 0xFF336699u);
    const int opaque = CreateImageFromPixels(px.data(), 820, 610);
    // This is row 600, column 815. Placed at -10, -5 it lands at 805, 595, to the right of an
    // 800-wide screen, yet that case expects false: the whole picture has to be opaque, not just
    // the part in view.
    px[820u * 600u + 815u] = 0xFE336699u;  // one pixel not quite opaque
    const int translucent = CreateImageFromPixels(px.data(), 820, 610);
    struct Case {
        const char* name;
        int picture, left, top;
        bool covers;
    };
    // The picture is 820 by 610. At -20, -10 its right and bottom edges fall on 800 and 600 and
    // just suffice; at -11 the bottom edge is 599 and one row stays bare.
    const Case cases[] = {
        {"at the corner", opaque, 0, 0, true},
        {"overhanging every edge", opaque, -20, -10, true},
        {"a column short on the left", opaque, 1, 0, false},
        {"a row short at the bottom", opaque, -10, -11, false},
        {"with a translucent pixel", translucent, -10, -5, false},
        {"no picture", -1, 0, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureCoversScreen(c.picture, c.left, c.top), c.covers) << c.name;
    // Written through the library, the picture is looked at again.
    EXPECT_EQ(IsImageOpaque(opaque), 1);
    SetDrawTarget(opaque);
    SetBlendMode(BLEND_ALPHA, 255);
    DrawImage(100, 100, translucent, 1);
    SetDrawTarget(SCREEN_BACK);
    Plain();
    EXPECT_EQ(IsImageOpaque(opaque), 1);  // drawn over an opaque pixel, alpha stays 255
    GetImagePixels(opaque, nullptr, nullptr)[5] = 0x80112233u;
    EXPECT_EQ(IsImageOpaque(opaque), 0);
}

}  // namespace
}  // namespace screen_layer_test
