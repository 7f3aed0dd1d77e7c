// A turned or scaled draw that comes again frame after frame with the same
// picture, map and rectangle blends the samples it kept (from its third
// frame on; one of the framed samplers blends its copied samples, see
// copied_test.cpp, from its second time on, wherever it lands), as does one
// that comes again in its frame while the first is still queued; one that comes straight after itself in the same blend is
// left to the first, which blends its samples once more. Whatever changes
// between the frames (the blend, the brightness, the picture's pixels, the
// place, the target below), and whatever becomes of a draw that was to keep
// them (dropped from the queue unrun), the frames must be those of sampling
// every draw afresh (plat::keepAffineSamples false), on one thread or several.
// Below AVX2 (a level forced with PLATFORM_SIMD) no draw keeps its samples
// or is left to the one before, and the frames must be the same.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/draw_internal.h"
#include "platform/draw/draw_queue.h"
#include "tests/platform/draw/draw_helpers.h"

namespace kept_samples {
namespace {

using drawtest::DrawTest;

constexpr int W = 240, H = 180;
constexpr int kFrames = 6;

// Straight ARGB: a soft streak of colour over a transparent field, with a
// hole, so kept rows hold stretches of zero samples between visible ones.
std::vector<uint32_t> Streak(int w, int h, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = std::fabs((x + 0.5) / w - 0.5) * 2.0;
            const double d = 1.0 - 1.3 * dx - (y > h / 3 && y < h / 2 ? 1.0 : 0.0);
            const uint32_t a = d <= 0 ? 0u : static_cast<uint32_t>(std::min(1.0, d) * 255.0);
            px[static_cast<size_t>(y) * w + x] = (a << 24) | (rgb & 0xFFFFFFu);
        }
    return px;
}

struct Scene {
    int screen, streak, glow, cover;
};

struct KeptCase {
    const char* name;
    bool reuses;  // some draw blends kept samples
    bool again;   // some draw is left to the same one before it
    // Frame f of the scene.
    std::function<void(const Scene&, int f)> frame;
};

void Lights(const Scene& s, int f) {
    SetBlendMode(BLEND_ADD, 40 + 35 * f);
    DrawImageRotated(70, 60, 2.2, 0.5, s.streak, 1);
    SetBlendMode(BLEND_ALPHA, 250 - 30 * f);
    DrawImageRotated(150, 100, 1.6, -1.1, s.glow, 1, 1);
    SetDrawBrightness(255, 200 - 20 * f, 120 + 20 * f);
    SetBlendMode(BLEND_ADD, 255);
    DrawImageRotated(W / 2, H / 2, 3.0, 2.0, s.streak, 1);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 255);
}

// A turning light drawn alpha-blended, then added, with `between` done
// between the two.
void TurningTwice(const Scene& s, int f, const std::function<void()>& between) {
    SetBlendMode(BLEND_ALPHA, 255);
    DrawImageRotated(110, 90, 2.4, 0.3 + 0.2 * f, s.streak, 1);
    between();
    SetBlendMode(BLEND_ADD, 90);
    DrawImageRotated(110, 90, 2.4, 0.3 + 0.2 * f, s.streak, 1);
    SetBlendMode(BLEND_NONE, 255);
}

const KeptCase kCases[] = {
    {"lights that stay where they are while they fade", true, false, [](const Scene& s, int f) { Lights(s, f); }},
    {"the same light three times a frame", true, true,
     [](const Scene& s, int f) {
         for (int k = 0; k < 3; ++k) {
             SetBlendMode(k == 2 ? BLEND_ADD : BLEND_ALPHA, 90 + 20 * f);
             DrawImageRotated(100, 80, 2.5, 0.8, s.streak, 1);
         }
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"the picture written between frames", true, false,
     [](const Scene& s, int f) {
         if (f % 2 == 1) {
             SetDrawTarget(s.glow);
             SetBlendMode(BLEND_ALPHA, 128);
             DrawBox(4 * f, 0, 4 * f + 9, 40, 0xFF3010, 1);
             SetBlendMode(BLEND_NONE, 255);
             SetDrawTarget(s.screen);
         }
         Lights(s, f);
     }},
    {"a turning light drawn twice a frame, the first still queued", true, false,
     [](const Scene& s, int f) {
         SetDrawBrightness(200, 255, 160);
         SetBlendMode(BLEND_ALPHA, 255);
         DrawImageRotated(110, 90, 2.4, 0.3 + 0.2 * f, s.streak, 1);
         SetBlendMode(BLEND_ALPHA, 150);
         DrawImageRotated(120, 80, 1.2, -0.4, s.glow, 1);
         SetBlendMode(BLEND_ADD, 60 + 30 * f);
         DrawImageRotated(110, 90, 2.4, 0.3 + 0.2 * f, s.streak, 1);
         SetDrawBrightness(255, 255, 255);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"a turning light drawn twice a frame, the queue run between", false, false,
     [](const Scene& s, int f) {
         TurningTwice(s, f, [&] {
             // A draw onto another target runs the queue.
             SetDrawTarget(s.glow);
             SetBlendMode(BLEND_ALPHA, 20);
             DrawBox(0, 0, 4, 4, 0x102030, 1);
             SetDrawTarget(s.screen);
         });
     }},
    {"a turning light drawn twice a frame, dropped under a cover between", false, false,
     [](const Scene& s, int f) {
         TurningTwice(s, f, [&] {
             SetBlendMode(BLEND_NONE, 255);
             DrawImage(0, 0, s.cover, 0);
         });
     }},
    {"a light added twice straight after itself, and a small one three times", true, true,
     [](const Scene& s, int f) {
         SetDrawBrightness(255, 180, 140);
         SetBlendMode(BLEND_ADD, 70 + 20 * f);
         for (int k = 0; k < 2; ++k) DrawImageRotated(100, 80, 2.5, 0.8, s.streak, 1);
         SetDrawBrightness(255, 255, 255);
         SetBlendMode(BLEND_ALPHA, 200);
         for (int k = 0; k < 3; ++k) DrawImageRotated(40 + 8 * f, 40, 0.5, 0.3, s.glow, 1);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"a light added ten times in a row, past the most one draw stands for", true, true,
     [](const Scene& s, int f) {
         SetBlendMode(BLEND_ADD, 30 + 5 * f);
         for (int k = 0; k < 10; ++k) DrawImageRotated(120, 90, 2.0, 1.3, s.streak, 1);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"the same light twice with a box between, and added in two parameters", true, false,
     [](const Scene& s, int f) {
         SetBlendMode(BLEND_ALPHA, 160);
         DrawImageRotated(100, 80, 2.5, 0.8 + 0.1 * f, s.streak, 1);
         DrawBox(90, 60, 110, 100, 0x406080, 1);
         DrawImageRotated(100, 80, 2.5, 0.8 + 0.1 * f, s.streak, 1);
         SetBlendMode(BLEND_ADD, 80);
         DrawImageRotated(150, 100, 1.5, -0.6, s.glow, 1);
         SetBlendMode(BLEND_ADD, 81);
         DrawImageRotated(150, 100, 1.5, -0.6, s.glow, 1);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"upright lights, scaled up and down, kept across frames and asked for again in a frame", true, true,
     [](const Scene& s, int f) {
         // Each row of an upright draw keeps to one row of the picture's
         // footprints. A picture's reach is made on its second draw: the
         // first frame's lights are kept without one, the next frame's
         // (scaled otherwise) with it.
         const double scale = f == 0 ? 1.2 : 1.7;
         SetBlendMode(BLEND_ALPHA, 220 - 20 * f);
         DrawImageRotated(90, 80, scale, 0.0, s.streak, 1);
         SetBlendMode(BLEND_ADD, 40 + 30 * f);
         DrawImageRotated(170, 100, f == 0 ? 0.8 : 0.6, 0.0, s.glow, 1);
         DrawImageRotated(170, 100, f == 0 ? 0.8 : 0.6, 0.0, s.glow, 1);
         DrawImageRotated(90, 80, scale, 0.0, s.streak, 1);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"a light that moves (its samples copied wherever it lands)", true, false,
     [](const Scene& s, int f) {
         SetBlendMode(BLEND_ADD, 200);
         DrawImageRotated(60 + 9 * f, 70, 1.2, 0.0, s.streak, 1);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"lights that turn and grow", false, false,
     [](const Scene& s, int f) {
         SetBlendMode(BLEND_ADD, 200);
         DrawImageRotated(150, 90, 2.0, 0.5 + 0.01 * f, s.streak, 1);
         DrawImageRotated(110, 100, 1.5 + 0.1 * f, 1.5, s.glow, 1);
         SetBlendMode(BLEND_NONE, 255);
     }},
    {"draws dropped from the queue under an opaque cover", true, false,
     [](const Scene& s, int f) {
         Lights(s, f);
         // Every other frame the lights are covered before they were drawn
         // and drawn again over the cover.
         if (f % 2 == 1) {
             DrawImage(0, 0, s.cover, 0);
             Lights(s, f + 1);
         }
     }},
};

std::vector<uint32_t> Play(DrawTest& t, const KeptCase& c) {
    Scene s;
    s.screen = t.Offscreen(W, H, 0);
    s.streak = t.Make(Streak(40, 96, 0x70B0FF), 40, 96);
    s.glow = t.Offscreen(64, 64, 1);
    s.cover = t.MakeSolid(0xFF204060u, W, H);
    SetDrawTarget(s.glow);
    const std::vector<uint32_t> glow = Streak(64, 64, 0xFFC060);
    const int drawn = t.Make(glow, 64, 64);
    DrawImage(0, 0, drawn, 1);
    std::vector<uint32_t> frames;
    for (int f = 0; f < kFrames; ++f) {
        SetDrawTarget(s.screen);
        // A backdrop with a bright band, so added draws reach white.
        DrawBox(0, 0, W, H, 0x182028, 1);
        DrawBox(0, 70, W, 90, 0xF8F8F8, 1);
        c.frame(s, f);
        const std::vector<uint32_t> shot = drawtest::Snapshot(s.screen);
        frames.insert(frames.end(), shot.begin(), shot.end());
        // Draws are kept when they come again in a later frame.
        PresentScreen();
    }
    drawtest::ResetDrawState();
    return frames;
}

TEST_F(DrawTest, DrawsThatComeAgainGiveThePixelsOfSamplingThemAfresh) {
    for (const KeptCase& c : kCases) {
        SCOPED_TRACE(c.name);
        plat::keepAffineSamples = false;
        plat::SetComposeThreads(1);
        const std::vector<uint32_t> fresh = Play(*this, c);
        plat::keepAffineSamples = true;
        ASSERT_GT(std::count_if(fresh.begin(), fresh.end(), [&](uint32_t p) { return p != fresh[0]; }), 5000);
        const bool vector = plat::SimdLevel() >= plat::kSimdAvx2;
        for (int threads : {1, 4}) {
            plat::SetComposeThreads(threads);
            const uint64_t before = plat::keptAffineReuses, againBefore = plat::drawsBlendedAgain;
            const std::vector<uint32_t> kept = Play(*this, c);
            EXPECT_EQ(plat::keptAffineReuses > before, c.reuses && vector) << threads << " threads";
            EXPECT_EQ(plat::drawsBlendedAgain > againBefore, c.again && vector) << threads << " threads";
            ASSERT_EQ(kept.size(), fresh.size());
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < kept.size(); ++i)
                if (kept[i] != fresh[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << threads << " threads, first at pixel " << first % (W * H) << " of frame "
                                  << first / (W * H) << ": " << std::hex << kept[first] << " instead of "
                                  << fresh[first];
        }
        plat::SetComposeThreads(1);
    }
}

// The memory of kept samples is used again once let go: a draw that keeps
// its samples every frame takes no fresh pages, even as it grows a little.
// A buffer more than twice the size asked for is not taken, and what lies
// idle stays within its bound.
TEST(SampleBuffers, MemoryLetGoIsTakenAgainWithinItsBound) {
    constexpr size_t kCount = 3'000'017;  // a size no other buffer here has
    const uint32_t* first = nullptr;
    const size_t idleBefore = plat::SampleBuffersIdle();
    {
        plat::SampleBuffer b(kCount);
        ASSERT_NE(b.data(), nullptr);
        EXPECT_EQ(b.size(), kCount);
        first = b.data();
        b.Resize(kCount / 2);  // within its memory
        EXPECT_EQ(b.data(), first);
        EXPECT_EQ(b.size(), kCount / 2);
    }
    const size_t idle = plat::SampleBuffersIdle();
    EXPECT_GE(idle, kCount * sizeof(uint32_t));
    {
        plat::SampleBuffer smaller(kCount / 3);  // would waste more than half
        EXPECT_NE(smaller.data(), first);
        plat::SampleBuffer again(kCount - 5);
        EXPECT_EQ(again.data(), first);
        EXPECT_EQ(plat::SampleBuffersIdle(), idleBefore);
        plat::SampleBuffer moved = std::move(again);
        EXPECT_EQ(moved.data(), first);
        EXPECT_EQ(again.data(), nullptr);
    }
    {
        // A buffer let go serves a draw that has grown a little since.
        plat::SampleBuffer grown(kCount + kCount / 16);
        EXPECT_EQ(grown.data(), first);
    }
    {
        std::vector<plat::SampleBuffer> many;
        for (int i = 0; i < 40; ++i) many.emplace_back(kCount + 1000 * static_cast<size_t>(i));
    }
    EXPECT_LE(plat::SampleBuffersIdle(), size_t{64} << 20);
    EXPECT_GE(plat::SampleBuffersIdle(), size_t{48} << 20);
}

}  // namespace
}  // namespace kept_samples
