// The draws are put off and run together in bands of rows, on one thread
// or several. Whatever comes between them, the pixels must be those of
// drawing each at once on one thread: a picture drawn onto and then drawn
// from, a picture deleted after its draw, another target, text, the pixels
// read and written by the caller, and the added draws' white-pixel and
// repeat shortcuts (a draw straight after the same draw is left to it).
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_queue.h"
#include "tests/platform/draw/draw_helpers.h"

namespace draw_queue {
namespace {

using drawtest::DrawTest;

constexpr int W = 320, H = 240;

// Straight ARGB: a soft disc of colour over a transparent field, so the
// samplers' skips of transparent texels and of white targets both matter.
std::vector<uint32_t> Glow(int n, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = (x + 0.5) / n - 0.5, dy = (y + 0.5) / n - 0.5;
            const double d = 1.0 - 2.2 * std::sqrt(dx * dx + dy * dy);
            const uint32_t a = d <= 0 ? 0u : static_cast<uint32_t>(std::min(1.0, d) * 255.0);
            px[static_cast<size_t>(y) * n + x] = (a << 24) | (rgb & 0xFFFFFFu);
        }
    return px;
}

std::vector<uint32_t> Join(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct QueueCase {
    const char* name;
    std::function<std::vector<uint32_t>(DrawTest&)> scene;
};

const QueueCase kCases[] = {
    {"a picture drawn onto, then drawn from",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0), layer = t.Offscreen(160, 120, 1);
         const int glow = t.Make(Glow(48, 0x40C0FF), 48, 48);
         SetDrawTarget(layer);
         SetBlendMode(BLEND_ADD, 200);
         for (int k = 0; k < 6; ++k) DrawImageRotated(20 + 24 * k, 60, 1.5 + 0.2 * k, 0.3 * k, glow, 1);
         SetDrawTarget(screen);
         SetBlendMode(BLEND_ALPHA, 220);
         DrawImageRotated(W / 2, H / 2, 1.7, 0.4, layer, 1);
         SetBlendMode(BLEND_NONE, 255);
         DrawImage(10, 10, layer, 1);
         // The layer drawn onto itself, then again onto the screen.
         SetDrawTarget(layer);
         SetBlendMode(BLEND_ADD, 120);
         DrawImageRotated(80, 60, 0.8, 1.0, layer, 1);
         SetDrawTarget(screen);
         DrawImageWarped(0, 0, W, 20, W - 30, H, 10, H - 10, layer, 1);
         return Join(drawtest::Snapshot(screen), drawtest::Snapshot(layer));
     }},
    {"a picture deleted after its draw",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         SetDrawTarget(screen);
         for (int k = 0; k < 5; ++k) {
             const std::vector<uint32_t> px = Glow(64, 0x203040u * (k + 1));
             const int picture = CreateImageFromPixels(px.data(), 64, 64);
             SetBlendMode(k % 2 == 0 ? BLEND_ADD : BLEND_ALPHA, 180);
             DrawImageRotated(60 + 50 * k, 120, 2.5, 0.5 * k, picture, 1);
             DrawImage(40 * k, 10, picture, 1);
             DeleteImage(picture);
         }
         return drawtest::Snapshot(screen);
     }},
    {"targets switched between draws",
     [](DrawTest& t) {
         const int a = t.Offscreen(W, H, 0), b = t.Offscreen(W, H, 1);
         const int glow = t.Make(Glow(40, 0xFF8020), 40, 40);
         for (int k = 0; k < 8; ++k) {
             SetDrawTarget(k % 3 == 0 ? b : a);
             SetBlendMode(k % 2 == 0 ? BLEND_ADD : BLEND_ALPHA, 150 + 10 * k);
             DrawImageRotated(30 + 35 * k, 40 + 20 * k, 3.0, 0.7 * k, glow, 1);
             DrawBox(10 * k, 5 * k, 10 * k + 60, 5 * k + 30, 0x102030u * k, 1);
         }
         return Join(drawtest::Snapshot(a), drawtest::Snapshot(b));
     }},
    {"stretched draws among the turned ones",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0), layer = t.Offscreen(120, 90, 1);
         const int glow = t.Make(Glow(40, 0x4080FF), 40, 40);
         const int bar = t.MakePattern(4, 12, true), plain = t.MakePattern(24, 10);
         SetDrawTarget(layer);
         DrawBox(0, 0, 120, 90, 0x40302010, 1);
         DrawImageRotated(60, 45, 1.4, 0.3, glow, 1);
         SetDrawTarget(screen);
         DrawBox(0, 0, W, H, 0x102030, 1);
         for (int k = 0; k < 6; ++k) {
             SetBlendMode(k % 3 == 0 ? BLEND_ADD : (k % 3 == 1 ? BLEND_ALPHA : BLEND_NONE), 120 + 20 * k);
             DrawImageRotated(50 + 45 * k, 70, 2.0, 0.5 * k, glow, 1);
             // Bars across, upscaled, shrunk, flipped, nearest.
             DrawImageStretched(10, 20 + 30 * k, 10 + 40 * (k + 1), 32 + 30 * k, bar, 1);
             SetDrawInterpolation(k == 4 ? 0 : 1);
             DrawImageStretched(W - 10, 15 + 35 * k, W - 90 - 10 * k, 40 + 35 * k, plain, k % 2);
             DrawImageStretched(150, 100 + 10 * k, 162, 105 + 10 * k, plain, 1);
             SetDrawInterpolation(1);
         }
         // The layer drawn onto earlier, stretched over the screen; then
         // stretched onto itself, which draws from its own rows at once.
         SetBlendMode(BLEND_ADD, 90);
         DrawImageStretched(-20, -10, W + 30, H + 15, layer, 1);
         SetDrawTarget(layer);
         SetBlendMode(BLEND_ALPHA, 160);
         DrawImageStretched(10, 5, 110, 80, layer, 1);
         SetBlendMode(BLEND_NONE, 0);
         return Join(drawtest::Snapshot(screen), drawtest::Snapshot(layer));
     }},
    {"text among the draws",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         const int glow = t.Make(Glow(40, 0x80FF80), 40, 40);
         const int font = CreateFontToHandle("sans", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
         SetDrawTarget(screen);
         for (int k = 0; k < 4; ++k) {
             SetBlendMode(BLEND_ADD, 220);
             DrawImageRotated(40 + 70 * k, 100, 2.0, 0.4 * k, glow, 1);
             SetBlendMode(BLEND_ALPHA, 200);
             DrawFormattedText(20 + 60 * k, 90 + 8 * k, 0xFFFFFF, font, "line %d", k);
         }
         DeleteFontHandle(font);
         return drawtest::Snapshot(screen);
     }},
    {"the pixels read and written by the caller",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         const int glow = t.Make(Glow(50, 0xC040FF), 50, 50);
         SetDrawTarget(screen);
         SetBlendMode(BLEND_ADD, 255);
         DrawImageRotated(W / 2, H / 2, 4.0, 0.2, glow, 1);
         // Read back before the next draw, and a band of rows written over.
         int w = 0, h = 0;
         uint32_t* p = GetImagePixels(screen, &w, &h);
         std::vector<uint32_t> seen(p, p + static_cast<size_t>(w) * h);
         for (int y = 100; y < 110; ++y)
             for (int x = 0; x < w; ++x) p[static_cast<size_t>(y) * w + x] = 0xFF102030u;
         SetBlendMode(BLEND_ALPHA, 128);
         DrawImageRotated(W / 2 + 10, H / 2, 3.5, 1.1, glow, 1);
         return Join(seen, drawtest::Snapshot(screen));
     }},
    {"added draws over white, with other modes between",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         const int glow = t.Make(Glow(32, 0xFFFFFF), 32, 32), dim = t.Make(Glow(32, 0x304050), 32, 32);
         SetDrawTarget(screen);
         for (int round = 0; round < 3; ++round) {
             // Added until white, then darkened in places, then added again:
             // a pixel known white before the darkening is white no more.
             SetBlendMode(BLEND_ADD, 255);
             for (int k = 0; k < 4; ++k)
                 DrawImageWarped(-20 + k, -15, W + 25, -5, W + 10, H + 20, -30, H + 12 - k, glow, 1);
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImageRotated(W / 3 + 40 * round, H / 2, 5.0, 0.6 * round, dim, 1);
             SetBlendMode(BLEND_ADD, 60);
             DrawImageWarped(10, 5, W - 15, 20, W - 5, H - 8, 20, H - 30, dim, 1);
         }
         return drawtest::Snapshot(screen);
     }},
    {"repeated draws keeping their samples",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         const int glow = t.Make(Glow(40, 0x60A0E0), 40, 40);
         SetDrawTarget(screen);
         DrawBox(0, 0, W, H, 0x202020, 1);
         for (int round = 0; round < 3; ++round) {
             const int dx = 17 * round;
             SetBlendMode(BLEND_ALPHA, 120);
             for (int k = 0; k < 3; ++k) DrawImageWarped(dx, 10, W - 40, 0, W, H - 30 + dx, 5, H, glow, 1);
             SetBlendMode(BLEND_ADD, 90);
             DrawImageWarped(dx, 10, W - 40, 0, W, H - 30 + dx, 5, H, glow, 1);
             SetBlendMode(BLEND_SUBTRACT, 70);
             DrawImageWarped(dx, 10, W - 40, 0, W, H - 30 + dx, 5, H, glow, 1);
         }
         return drawtest::Snapshot(screen);
     }},
    {"draws repeated straight after themselves, over white and among others",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         const int glow = t.Make(Glow(40, 0xC0E0FF), 40, 40);
         SetDrawTarget(screen);
         DrawBox(0, 0, W, H, 0x202830, 1);
         DrawBox(0, 90, W, 130, 0xF0F0F0, 1);
         for (int round = 0; round < 3; ++round) {
             const int dx = 23 * round;
             // Added until parts are white: a four-corner draw and a turned
             // one, each twice; then alpha-blended three times in a
             // brightness, and another draw of the picture between rounds.
             SetBlendMode(BLEND_ADD, 120);
             for (int k = 0; k < 2; ++k) DrawImageWarped(dx, 20, W - 30, 5, W - dx, H - 10, 10, H - 40, glow, 1);
             for (int k = 0; k < 2; ++k) DrawImageRotated(W / 2 + dx, H / 2, 4.0, 0.4 * round, glow, 1);
             SetBlendMode(BLEND_ALPHA, 140);
             SetDrawBrightness(200, 150, 255);
             for (int k = 0; k < 3; ++k) DrawImageWarped(30, dx, W - 60, 10, W - 20, H - dx, 40, H - 20, glow, 1);
             SetDrawBrightness(255, 255, 255);
             SetBlendMode(BLEND_ADD, 60);
             DrawImageRotated(W / 3, H / 3 + dx, 2.5, 1.0, glow, 1);
         }
         return drawtest::Snapshot(screen);
     }},
    {"pictures over the whole target, opaque and not, among the draws",
     [](DrawTest& t) {
         const int screen = t.Offscreen(W, H, 0);
         const int glow = t.Make(Glow(40, 0xFFA040), 40, 40);
         const int veil = t.Make(Glow(W, 0x2040FF), W, H);  // transparent about its edges
         const int backdrop = t.Offscreen(W + 10, H + 10, 0);
         SetDrawTarget(backdrop);
         DrawImage(0, 0, veil, 0);
         SetDrawTarget(screen);
         auto sprites = [&](int k) {
             SetBlendMode(BLEND_ADD, 200);
             DrawImageRotated(60 + 40 * k, 100, 2.0, 0.4 * k, glow, 1);
             SetBlendMode(BLEND_ALPHA, 150);
             DrawBox(20 * k, 10, 20 * k + 90, 70, 0x30A050, 1);
         };
         for (int k = 0; k < 3; ++k) {
             ClearScreen();
             sprites(k);
             // Over the draws: with transparency (they show), then the
             // opaque picture as a plain copy from beyond the corner, and
             // one with its transparency ignored; then a brightness.
             SetBlendMode(BLEND_NONE, 255);
             DrawImage(0, 0, veil, 1);
             sprites(k + 1);
             DrawImage(-5 - k, -3, backdrop, 1);
             sprites(k + 2);
             DrawImage(0, 0, veil, 0);
             sprites(k + 3);
             SetDrawBrightness(200, 120, 255);
             DrawImage(-2, -2, backdrop, 0);
             SetDrawBrightness(255, 255, 255);
             sprites(k + 4);
             // Blended over the whole target: the draws below show.
             SetBlendMode(BLEND_ALPHA, 128);
             DrawImage(-1, -1, backdrop, 0);
         }
         return drawtest::Snapshot(screen);
     }},
};

TEST_F(DrawTest, QueuedDrawsGiveThePixelsOfDrawingEachAtOnce) {
    for (const QueueCase& c : kCases) {
        SCOPED_TRACE(c.name);
        plat::SetComposeThreads(1);
        plat::QueueDraws(false);
        const std::vector<uint32_t> one = c.scene(*this);
        drawtest::ResetDrawState();
        plat::QueueDraws(true);
        // The scene draws something to compare.
        ASSERT_GT(std::count_if(one.begin(), one.end(), [&](uint32_t p) { return p != one[0]; }), 1000);
        for (int threads : {1, 2, 5}) {
            plat::SetComposeThreads(threads);
            const std::vector<uint32_t> queued = c.scene(*this);
            drawtest::ResetDrawState();
            ASSERT_EQ(queued.size(), one.size());
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < queued.size(); ++i)
                if (queued[i] != one[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << threads << " threads, first at pixel " << first << ": " << std::hex
                                  << queued[first] << " instead of " << one[first];
        }
    }
    plat::SetComposeThreads(0);
    plat::QueueDraws(true);
}

}  // namespace
}  // namespace draw_queue
