// On several threads the band threads run the queued draws that are final
// while the frame is still being drawn. Whatever the drawing thread does
// meanwhile (a run of added draws still taking draws, repeats left to the
// draw before, draws dropped under a picture over the whole target,
// pictures freed, the pixels read in the middle of a frame, the queue at its
// bound), the frames must be those of the queue run at the end on one
// thread and of drawing each at once, at every vector level from AVX2 up
// (and at a lower level forced with PLATFORM_SIMD).
// Each scene waits in places for the bands to catch up
// (plat::AwaitDrawsRunAhead), so that what comes next meets draws that have
// run already, and counts those: a scene that ran nothing ahead fails.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"
#include "tests/platform/draw/draw_helpers.h"

namespace run_ahead {
namespace {

using drawtest::Argb;
using drawtest::DrawTest;

constexpr int W = 256, H = 192;
constexpr int kFrames = 3;

// A ring with thin lines and a soft core over a transparent field, large
// enough that its draws keep and copy their samples.
std::vector<uint32_t> Ring(int n, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double r = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / n;
            uint32_t a = 0;
            if (std::fabs(r - 0.42) < 0.02) a = 255;
            if (r < 0.2) a = static_cast<uint32_t>(200 * (1 - r / 0.2));
            px[static_cast<size_t>(y) * n + x] = Argb(a, rgb);
        }
    return px;
}

// What a scene draws with, made once for all its runs.
struct Kit {
    int screen, layer, backdrop, ring, spark;
    int font;
};

// Everything seen in a run: the frames, what was read in the middle of them,
// and the draws run ahead (counted, not compared).
struct Seen {
    std::vector<uint32_t> pixels;
    size_t ranAhead = 0;
    void Shot(int handle) {
        const std::vector<uint32_t> s = drawtest::Snapshot(handle);
        pixels.insert(pixels.end(), s.begin(), s.end());
    }
    void CatchUp() { ranAhead += plat::AwaitDrawsRunAhead(); }
};

// Added splashes of the ring at a few scales, each scale at several places:
// from the second frame on their draws blend copies, taken together by copy.
void Splashes(const Kit& k, int f, int count, int from, int param = 140) {
    SetBlendMode(BLEND_ADD, param);
    for (int i = from; i < from + count; ++i)
        DrawImageRotated(20 + (i * 37) % (W - 40), 15 + (i * 23) % (H - 30), 0.75 + 0.1 * (i % 3), 0.0, k.ring, 1);
    (void)f;
}

// Alpha-blended turned sparks, each at its own angle: draws of their own.
void Sparks(const Kit& k, int f, int count) {
    SetBlendMode(BLEND_ALPHA, 170);
    for (int i = 0; i < count; ++i)
        DrawImageRotated(30 + (i * 41) % (W - 60), 30 + (i * 29) % (H - 60), 1.2, 0.2 * i + 0.07 * f, k.spark, 1);
}

struct Scene {
    const char* name;
    // Runs draws ahead below AVX2 too (at a level forced with PLATFORM_SIMD),
    // where a warped draw is drawn at once, finishing the queue.
    bool aheadBelowAvx2;
    std::function<void(const Kit&, int frame, Seen&)> draw;
};

const Scene kScenes[] = {
    {"an open run of added copied draws with added draws between", true,
     [](const Kit& k, int f, Seen& seen) {
         SetDrawTarget(k.screen);
         DrawImage(0, 0, k.backdrop, 0);
         Splashes(k, f, 12, 0);
         seen.CatchUp();
         // Turned added draws between keep the run open; the splashes after
         // them join it.
         for (int i = 0; i < 4; ++i) DrawImageRotated(60 + 40 * i, 100, 1.3, 0.3 * i + 0.1 * f, k.spark, 1);
         seen.CatchUp();
         Splashes(k, f, 10, 12);
         seen.CatchUp();
         // An alpha draw closes the run; more splashes open another.
         SetBlendMode(BLEND_ALPHA, 160);
         DrawImageRotated(W / 2, H / 2, 2.0, 0.2 * f, k.spark, 1);
         Splashes(k, f, 10, 3);
         seen.CatchUp();
         seen.Shot(k.screen);
     }},
    {"a long run of added copied draws handed over in pieces", true,
     [](const Kit& k, int f, Seen& seen) {
         // Faint splashes over a dark field, so that a piece run twice or
         // not at all changes pixels well below white; nothing but them is
         // queued, so what runs ahead is pieces of the run.
         SetDrawTarget(k.screen);
         SetBlendMode(BLEND_NONE, 255);
         DrawBox(0, 0, W, H, 0x000000, 1);
         Splashes(k, f, 300, 0, 10);
         seen.CatchUp();
         Splashes(k, f, 200, 300, 10);
         // A repeat of the last draw of a piece is still left to it.
         DrawImageRotated(40, 40, 0.85, 0.0, k.ring, 1);
         DrawImageRotated(40, 40, 0.85, 0.0, k.ring, 1);
         Splashes(k, f, 100, 500 + f, 10);
         seen.Shot(k.screen);
     }},
    {"repeats left to the draw before and asked to keep its samples", false,
     [](const Kit& k, int f, Seen& seen) {
         SetDrawTarget(k.screen);
         DrawImage(0, 0, k.backdrop, 0);
         for (int i = 0; i < 10; ++i) {
             // Alpha-blended, then added straight after (the second asks the
             // first to keep its samples), then the same draw twice over.
             SetBlendMode(BLEND_ALPHA, 150);
             DrawImageRotated(40 + 18 * i, 60 + 8 * (i % 3), 1.6, 0.25 * i, k.ring, 1);
             SetBlendMode(BLEND_ADD, 90);
             DrawImageRotated(40 + 18 * i, 60 + 8 * (i % 3), 1.6, 0.25 * i, k.ring, 1);
             DrawImageRotated(40 + 18 * i, 60 + 8 * (i % 3), 1.6, 0.25 * i, k.ring, 1);
             if (i % 3 == 1) seen.CatchUp();
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImageWarped(10 + f, 120, W - 30, 110, W - 10, H - 5, 5, H - 15 + f, k.spark, 1);
             DrawImageWarped(10 + f, 120, W - 30, 110, W - 10, H - 5, 5, H - 15 + f, k.spark, 1);
         }
         seen.Shot(k.screen);
     }},
    {"draws dropped under a picture and a box over the whole target", true,
     [](const Kit& k, int f, Seen& seen) {
         SetDrawTarget(k.screen);
         ClearScreen();
         Splashes(k, f, 16, f);
         seen.CatchUp();
         Splashes(k, f, 6, 20);
         // Over everything: the draws run and those waiting are both dropped.
         SetBlendMode(BLEND_NONE, 255);
         DrawImage(-3, -2, k.backdrop, 0);
         Splashes(k, f, 12, 30);
         seen.CatchUp();
         SetBlendMode(BLEND_NONE, 255);
         DrawBox(0, 0, W, H, 0x182028, 1);
         Splashes(k, f, 12, 40);
         // A box blended over a target of one colour becomes a fill.
         SetBlendMode(BLEND_NONE, 255);
         DrawBox(0, 0, W, H, 0x304050, 1);
         SetBlendMode(BLEND_ALPHA, 128);
         DrawBox(0, 0, W, H, 0xC08040, 1);
         Splashes(k, f, 12, 50);
         seen.Shot(k.screen);
     }},
    {"pictures freed while their draws are queued", true,
     [](const Kit& k, int f, Seen& seen) {
         SetDrawTarget(k.screen);
         DrawImage(0, 0, k.backdrop, 0);
         for (int i = 0; i < 4; ++i) {
             const std::vector<uint32_t> px = Ring(64, 0x203040u * static_cast<uint32_t>(i + 1));
             const int picture = CreateImageFromPixels(px.data(), 64, 64);
             Splashes(k, f, 9, 7 * i);
             SetBlendMode(i % 2 == 0 ? BLEND_ADD : BLEND_ALPHA, 180);
             DrawImageRotated(40 + 50 * i, 90, 1.5, 0.4 * i, picture, 1);
             DrawImage(30 * i, 140, picture, 1);
             seen.CatchUp();
             DeleteImage(picture);
         }
         // Text lines: their pictures are held by the queue.
         SetBlendMode(BLEND_ALPHA, 230);
         for (int i = 0; i < 12; ++i) DrawFormattedText(8 + 20 * (i % 4), 10 + 14 * i, 0xFFFFFF, k.font, "%d-%d", f, i);
         seen.CatchUp();
         Splashes(k, f, 9, 2);
         seen.Shot(k.screen);
     }},
    {"the pixels read and written in the middle of a frame", true,
     [](const Kit& k, int f, Seen& seen) {
         SetDrawTarget(k.layer);
         ClearScreen();
         Sparks(k, f, 10);
         Splashes(k, f, 10, 5);
         seen.CatchUp();
         // The layer read, drawn from onto the screen, and written by hand.
         seen.Shot(k.layer);
         SetDrawTarget(k.screen);
         SetBlendMode(BLEND_NONE, 255);
         DrawImage(0, 0, k.backdrop, 0);
         Sparks(k, f, 10);
         Splashes(k, f, 10, 15);
         seen.CatchUp();
         SetBlendMode(BLEND_ALPHA, 200);
         DrawImageRotated(W / 2, H / 2, 0.9, 0.3 + 0.1 * f, k.layer, 1);
         int w = 0, h = 0;
         uint32_t* p = GetImagePixels(k.screen, &w, &h);
         seen.pixels.insert(seen.pixels.end(), p, p + static_cast<size_t>(w) * h);
         for (int y = 60; y < 70; ++y)
             for (int x = 0; x < w; ++x) p[static_cast<size_t>(y) * w + x] = 0xFF102030u;
         Splashes(k, f, 10, 25);
         seen.Shot(k.screen);
     }},
    {"the queue at its bound while a run of added draws is open", true,
     [](const Kit& k, int f, Seen& seen) {
         SetDrawTarget(k.screen);
         DrawImage(0, 0, k.backdrop, 0);
         // Small boxes until the queue is a few draws short of its bound
         // (as many when drawn at once as the queue took).
         static int boxes[kFrames];
         const bool queued = plat::DrawsQueuedOnto(*plat::FindImage(k.screen));
         SetBlendMode(BLEND_ALPHA, 100);
         for (int i = 0; queued ? (plat::QueueStamp() & 0xFFFF) < 4090 : i < boxes[f]; ++i) {
             DrawBox(i % W, (i / W) % H, i % W + 3, (i / W) % H + 3, 0x406080, 1);
             if (queued) boxes[f] = i + 1;
         }
         seen.CatchUp();
         // A splash, then added turned draws as the queue runs at its bound
         // with the bands running ahead, then splashes after it.
         Splashes(k, f, 1, 0);
         SetBlendMode(BLEND_ADD, 140);
         for (int i = 0; i < 6; ++i) DrawImageRotated(50 + 30 * i, 120, 1.1, 0.5 + 0.3 * i + 0.05 * f, k.spark, 1);
         Splashes(k, f, 8, 1);
         seen.Shot(k.screen);
     }},
};

class RunAheadTest : public DrawTest {
public:
    Kit MakeKit() {
        Kit k{};
        k.screen = Offscreen(W, H, 0);
        k.layer = Offscreen(W, H, 1);
        std::vector<uint32_t> back(static_cast<size_t>(W) * H);
        for (size_t i = 0; i < back.size(); ++i)
            back[i] = Argb(255, i / W >= 80 && i / W < 96 ? 0xFFFFFF : 0x203040 + static_cast<uint32_t>(i % 5) * 0x040302);
        k.backdrop = Make(back, W, H);
        k.ring = Make(Ring(96, 0xA0C0FF), 96, 96);
        k.spark = Make(Ring(40, 0xFFC080), 40, 40);
        k.font = CreateFontToHandle("sans", 12, 5, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
        return k;
    }
    Seen Play(const Kit& k, const Scene& s) {
        Seen seen;
        for (int f = 0; f < kFrames; ++f) {
            s.draw(k, f, seen);
            drawtest::ResetDrawState();
            PresentScreen();
        }
        return seen;
    }
};

TEST_F(RunAheadTest, DrawsRunWhileTheFrameIsDrawnGiveThePixelsOfTheQueueRunAtTheEnd) {
    const Kit kit = MakeKit();
    const int best = plat::SimdLevel();
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        plat::SetComposeThreads(1);
        const Seen atTheEnd = Play(kit, scene);
        plat::QueueDraws(false);
        const Seen atOnce = Play(kit, scene);
        plat::QueueDraws(true);
        ASSERT_EQ(atTheEnd.ranAhead, 0u);
        ASSERT_EQ(atTheEnd.pixels.size(), atOnce.pixels.size());
        {
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < atOnce.pixels.size(); ++i)
                if (atTheEnd.pixels[i] != atOnce.pixels[i] && differ++ == 0) first = i;
            ASSERT_EQ(differ, 0u) << "the queue run at the end, first at " << first << " (shot " << first / (W * H)
                                  << ", " << first % W << ", " << first / W % H << "): " << std::hex
                                  << atTheEnd.pixels[first] << " instead of " << atOnce.pixels[first];
        }
        for (int level = std::min(best, static_cast<int>(plat::kSimdAvx2)); level <= best; ++level)
            for (int threads : {2, 4, 8}) {
                plat::LimitSimd(level);
                plat::SetComposeThreads(threads);
                const Seen ahead = Play(kit, scene);
                if (scene.aheadBelowAvx2 || level >= plat::kSimdAvx2) {
                    EXPECT_GT(ahead.ranAhead, 0u) << threads << " threads, level " << level << ": nothing ran ahead";
                }
                ASSERT_EQ(ahead.pixels.size(), atOnce.pixels.size());
                size_t differ = 0, first = 0;
                for (size_t i = 0; i < ahead.pixels.size(); ++i)
                    if (ahead.pixels[i] != atOnce.pixels[i] && differ++ == 0) first = i;
                EXPECT_EQ(differ, 0u) << threads << " threads, level " << level << ", first at " << first << ": "
                                      << std::hex << ahead.pixels[first] << " instead of " << atOnce.pixels[first];
            }
        plat::LimitSimd(-1);
    }
    DeleteFontHandle(kit.font);
    plat::SetComposeThreads(0);
    plat::QueueDraws(true);
}

// With fewer draws than start the bands, on one thread, or with draws only
// onto a target too short for bands, nothing runs ahead and the queue runs
// at the end as it did.
TEST_F(RunAheadTest, FewDrawsOrOneThreadRunAtTheEnd) {
    const Kit kit = MakeKit();
    const int strip = Offscreen(W, 20, 0);
    struct Case {
        const char* name;
        int threads, target, draws;
    };
    const Case cases[] = {
        {"one thread", 1, kit.screen, 40},
        {"a few draws", 4, kit.screen, 5},
        {"a target of a few rows", 4, strip, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::SetComposeThreads(c.threads);
        SetDrawTarget(c.target);
        SetBlendMode(BLEND_ADD, 100);
        for (int i = 0; i < c.draws; ++i) DrawImageRotated(10 + 5 * i, 10, 0.3, 0.1 * i, kit.spark, 1);
        EXPECT_EQ(plat::AwaitDrawsRunAhead(), 0u);
        plat::FinishDraws();
        drawtest::ResetDrawState();
    }
    DeleteFontHandle(kit.font);
    plat::SetComposeThreads(0);
}

}  // namespace
}  // namespace run_ahead
