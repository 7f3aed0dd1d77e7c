// Composition benchmark: two heavy synthetic frames on the 800x600 back
// buffer, each an opaque background, 50 alpha sprites, a few lines of text,
// a load of additive sprites and the full glow-and-blur pass of the screen
// effect.
//   layer frame:    300 additive sprites, 128x128 pictures turned and scaled
//                   0.25-1.5
//   particle frame: 2300 additive sprites, scaled 0.05-0.6
// All bilinear. For the same sprite loads it also times bare pixman
// composites (the same transforms, straight into a buffer) so the layer's
// overhead shows as a ratio.
//
// Usage: bench_compose [iterations [threads]]   (defaults 30 and 1: the
// figures of one core; more threads compose in bands, and the figures are
// then the calling thread's share)
#include <pixman.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/effect.h"
#include "platform/draw/bands.h"
#include "platform/draw/draw_queue.h"
#include "platform/platform.h"

namespace {

// The processor time of this thread: the figures stay those of one core even
// while other programs load the machine. (<chrono> cannot be used under the
// Shift-JIS execution character set.)
struct Clock {
    static double now() {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
    }
};

double Ms(double a, double b) { return b - a; }

// Small deterministic generator of the benchmark's own.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 16777216.0); }
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
};

// 128x128 sprite pictures (straight ARGB): a soft glow, a ring, a spark and
// a textured disc.
std::vector<uint32_t> Picture(int kind) {
    const int n = 128;
    std::vector<uint32_t> px(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double dx = (x - 63.5) / 64.0, dy = (y - 63.5) / 64.0;
            double d = std::sqrt(dx * dx + dy * dy);
            double a = 0;
            uint32_t rgb = 0xFFFFFF;
            switch (kind) {
                case 0: a = d < 1 ? (1 - d) * (1 - d) : 0; rgb = 0xFFD080; break;
                case 1: a = std::max(0.0, 1 - std::fabs(d - 0.7) * 8); rgb = 0x80C0FF; break;
                case 2: a = std::max(0.0, 1 - std::min(std::fabs(dx), std::fabs(dy)) * 12) * std::max(0.0, 1 - d);
                        rgb = 0xFFFFFF; break;
                default: a = d < 0.9 ? 1.0 : 0.0;
                         rgb = (static_cast<uint32_t>((x * 5) & 255) << 16) | (static_cast<uint32_t>((y * 3) & 255) << 8) | 0x60;
                         break;
            }
            px[y * n + x] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | rgb;
        }
    return px;
}

struct Sprite {
    int picture;
    int x, y;
    double scale, angle;
    int param;
};

std::vector<Sprite> MakeSprites(int count, double minScale, double maxScale, uint32_t seed) {
    Lcg rng{seed};
    std::vector<Sprite> s(count);
    for (auto& p : s) {
        p.picture = rng.Int(0, 3);
        p.x = rng.Int(-40, 840);
        p.y = rng.Int(-40, 640);
        p.scale = rng.Uniform(minScale, maxScale);
        p.angle = rng.Uniform(0, 6.2831853);
        p.param = rng.Int(128, 255);
    }
    return s;
}

struct Scene {
    int background;
    int pictures[4];
    int effectFull, effectSmall, effectMedium, effectLarge;
    int font;
    std::vector<Sprite> alphaSprites;
};

// Time spent in each step of the screen effect, summed over the runs.
enum Step { kCapture, kLevel, kCopyBack, kGaussFull, kBlurDraw, kDownscale, kGaussLayers, kGlowDraw, kSteps };
const char* const kStepNames[kSteps] = {"capture x2", "levels x2", "levelled copy", "blur 800x600",
                                        "blur draw", "downscales", "blur layers", "glow draws"};
double stepMs[kSteps];

// Each span ends with the queue run: the draws it issued are queued and
// composed later otherwise, outside it.
struct StepTimer {
    double t = Clock::now();
    void Lap(Step s) {
        plat::FinishDraws();
        double n = Clock::now();
        stepMs[s] += n - t;
        t = n;
    }
};

// The glow and blur pass of the screen effect (blur 80, glow 10) as its
// steps one by one, each timed: the pixels of the game's own pass.
void EffectStepByStep(const Scene& s) {
    const int blurStrength = 80, glowStrength = 10;
    StepTimer st;
    CopyScreenToImage(0, 0, 800, 600, s.effectFull, 1);
    st.Lap(kCapture);
    FilterImage(s.effectFull, s.effectFull, FILTER_LEVEL, 32, 255, 100, 0, 255);
    st.Lap(kLevel);
    DrawImageStretched(0, 0, 800, 600, s.effectFull, 0);
    st.Lap(kCopyBack);
    FilterImage(s.effectFull, s.effectFull, FILTER_GAUSS, 8, 400);
    st.Lap(kGaussFull);
    SetBlendMode(BLEND_ALPHA, blurStrength);
    DrawImageStretched(0, 0, 800, 600, s.effectFull, 0);
    SetBlendMode(BLEND_NONE, 0);
    st.Lap(kBlurDraw);
    CopyScreenToImage(0, 0, 800, 600, s.effectFull, 1);
    st.Lap(kCapture);
    FilterImage(s.effectFull, s.effectFull, FILTER_LEVEL, 150, 255, 32, 0, 255);
    st.Lap(kLevel);
    const int layers[3][3] = {{s.effectSmall, 8, 6 * glowStrength},
                              {s.effectMedium, 4, 2 * glowStrength},
                              {s.effectLarge, 2, glowStrength}};
    for (auto& l : layers) {
        FilterImage(s.effectFull, l[0], FILTER_DOWNSCALE, l[1]);
        st.Lap(kDownscale);
        FilterImage(l[0], l[0], FILTER_GAUSS, 8, 400);
        st.Lap(kGaussLayers);
        SetBlendMode(BLEND_ADD, l[2]);
        DrawImageStretched(0, 0, 800, 600, l[0], 0);
        SetBlendMode(BLEND_NONE, 0);
        st.Lap(kGlowDraw);
    }
}

// FNV-1a of the back buffer: the same figures before and after a change of
// the compositor show that the frames did not change.
uint32_t ScreenHash() {
    int w = 0, h = 0;
    const uint32_t* p = GetImagePixels(SCREEN_BACK, &w, &h);
    uint32_t hash = 2166136261u;
    for (int i = 0; i < w * h; ++i) {
        hash = (hash ^ p[i]) * 16777619u;
    }
    return hash;
}

struct FrameTimes {
    double base = 0, sprites = 0, effect = 0, total = 0;
};

// One frame; its effect is the game's own pass, or with `steps` the same
// pass step by step.
FrameTimes Frame(const Scene& s, const std::vector<Sprite>& additive, bool steps = false) {
    FrameTimes t;
    auto t0 = Clock::now();
    SetDrawTarget(SCREEN_BACK);
    ClearScreen();
    DrawImage(0, 0, s.background, 0);
    for (const Sprite& p : s.alphaSprites) {
        SetBlendMode(BLEND_ALPHA, p.param);
        DrawImage(p.x - 64, p.y - 64, s.pictures[p.picture], 1);
    }
    SetBlendMode(BLEND_NONE, 0);
    if (s.font > 0)
        for (int i = 0; i < 4; ++i)
            DrawFormattedText(40, 40 + 30 * i, MakeColour(255, 255, 255), s.font, "Line %d: %d", i, 1234 * i);
    // Each span ends with the queue run (see StepTimer).
    plat::FinishDraws();
    auto t1 = Clock::now();
    for (const Sprite& p : additive) {
        SetBlendMode(BLEND_ADD, p.param);
        DrawImageRotated(p.x, p.y, p.scale, p.angle, s.pictures[p.picture], 1);
    }
    SetBlendMode(BLEND_NONE, 0);
    plat::FinishDraws();
    auto t2 = Clock::now();
    if (steps)
        EffectStepByStep(s);
    else
        ApplyScreenEffect(80, 10, EffectImages{s.effectFull, s.effectSmall, s.effectMedium, s.effectLarge});
    plat::FinishDraws();
    auto t3 = Clock::now();
    t.base = Ms(t0, t1);
    t.sprites = Ms(t1, t2);
    t.effect = Ms(t2, t3);
    t.total = Ms(t0, t3);
    return t;
}

// The same sprite loads composed with bare pixman calls into a buffer.
struct Bare {
    std::vector<uint32_t> buffer = std::vector<uint32_t>(800 * 600, 0xFF000000u);
    pixman_image_t* dest = nullptr;
    pixman_image_t* pictures[4] = {};
    std::vector<std::vector<uint32_t>> store;
    Bare() {
        dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, 800, 600, buffer.data(), 800 * 4);
        for (int k = 0; k < 4; ++k) {
            std::vector<uint32_t> px = Picture(k);
            for (uint32_t& p : px) {  // premultiply
                uint32_t a = p >> 24;
                auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
                p = (a << 24) | (m((p >> 16) & 255) << 16) | (m((p >> 8) & 255) << 8) | m(p & 255);
            }
            store.push_back(std::move(px));
            pictures[k] = pixman_image_create_bits(PIXMAN_a8r8g8b8, 128, 128, store.back().data(), 128 * 4);
            pixman_image_set_filter(pictures[k], PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
    }
    ~Bare() {
        for (auto* p : pictures) pixman_image_unref(p);
        pixman_image_unref(dest);
    }
    void Compose(const std::vector<Sprite>& sprites, pixman_op_t op, bool turned) {
        for (const Sprite& p : sprites) {
            double scale = turned ? p.scale : 1.0, angle = turned ? p.angle : 0.0;
            double c = std::cos(angle), s = std::sin(angle);
            // Inverse map: target -> picture.
            pixman_f_transform ft;
            double inv = 1.0 / scale;
            ft.m[0][0] = c * inv;  ft.m[0][1] = s * inv;
            ft.m[1][0] = -s * inv; ft.m[1][1] = c * inv;
            ft.m[0][2] = 64 - (ft.m[0][0] * p.x + ft.m[0][1] * p.y);
            ft.m[1][2] = 64 - (ft.m[1][0] * p.x + ft.m[1][1] * p.y);
            ft.m[2][0] = ft.m[2][1] = 0;
            ft.m[2][2] = 1;
            pixman_transform t;
            pixman_transform_from_pixman_f_transform(&t, &ft);
            pixman_image_set_transform(pictures[p.picture], &t);
            double r = 64 * scale * 1.4143 + 1;
            int x0 = std::max(0, static_cast<int>(p.x - r)), y0 = std::max(0, static_cast<int>(p.y - r));
            int x1 = std::min(800, static_cast<int>(p.x + r) + 1), y1 = std::min(600, static_cast<int>(p.y + r) + 1);
            if (x0 >= x1 || y0 >= y1) continue;
            pixman_color_t col{0, 0, 0, static_cast<uint16_t>(p.param * 257)};
            pixman_image_t* mask = pixman_image_create_solid_fill(&col);
            pixman_image_composite32(op, pictures[p.picture], mask, dest, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
            pixman_image_unref(mask);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const int threads = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 16) : 1;
    plat::SetComposeThreads(threads);
    Scene s;
    {
        std::vector<uint32_t> bg(800 * 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                bg[y * 800 + x] = 0xFF000000u | ((x * 255 / 800) << 16) | ((y * 255 / 600) << 8) |
                                  static_cast<uint32_t>(((x ^ y) & 63) + 64);
        s.background = CreateImageFromPixels(bg.data(), 800, 600);
    }
    for (int k = 0; k < 4; ++k) {
        std::vector<uint32_t> px = Picture(k);
        s.pictures[k] = CreateImageFromPixels(px.data(), 128, 128);
    }
    s.effectFull = MakeOffscreenImage(800, 600, 0);
    s.effectSmall = MakeOffscreenImage(100, 75, 0);
    s.effectMedium = MakeOffscreenImage(200, 150, 0);
    s.effectLarge = MakeOffscreenImage(400, 300, 0);
    SetDrawInterpolation(1);
    s.font = CreateFontToHandle("", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    s.alphaSprites = MakeSprites(50, 1.0, 1.0, 7);
    const std::vector<Sprite> layer = MakeSprites(300, 0.25, 1.5, 11);
    const std::vector<Sprite> particles = MakeSprites(2300, 0.05, 0.6, 13);

    std::printf("composition benchmark, %d iterations per frame, %d thread%s (processor time of the calling thread)\n",
                iterations, threads, threads == 1 ? "" : "s");
    std::printf("%-15s %9s %9s %9s %9s\n", "frame", "total", "base", "sprites", "effect");
    double spriteMs[2] = {0, 0};
    const std::vector<Sprite>* loads[2] = {&layer, &particles};
    const char* names[2] = {"layer (300)", "particle (2300)"};
    for (int f = 0; f < 2; ++f) {
        Frame(s, *loads[f]);  // warm-up
        FrameTimes sum;
        for (int i = 0; i < iterations; ++i) {
            FrameTimes t = Frame(s, *loads[f]);
            sum.base += t.base;
            sum.sprites += t.sprites;
            sum.effect += t.effect;
            sum.total += t.total;
        }
        const uint32_t hash = ScreenHash();
        // The same frame with the effect's steps one by one (timed below).
        for (int i = 0; i <= iterations; ++i) Frame(s, *loads[f], true);
        std::printf("%-15s %9.3f %9.3f %9.3f %9.3f  ms/frame   frame hash %08x%s\n", names[f],
                    sum.total / iterations, sum.base / iterations, sum.sprites / iterations,
                    sum.effect / iterations, hash, ScreenHash() == hash ? "" : " (differs step by step!)");
        spriteMs[f] = sum.sprites / iterations;
    }
    std::printf("\nthe screen effect's steps one by one (ms/frame, both frames)\n");
    for (int k = 0; k < kSteps; ++k)
        std::printf("  %-15s %7.3f\n", kStepNames[k], stepMs[k] / (2.0 * (iterations + 1)));
    Bare bare;
    std::printf("\nbare pixman composites of the same sprite loads (bounding boxes, no trimming)\n");
    {
        bare.Compose(s.alphaSprites, PIXMAN_OP_OVER, false);
        auto t0 = Clock::now();
        for (int i = 0; i < iterations; ++i) bare.Compose(s.alphaSprites, PIXMAN_OP_OVER, false);
        double pix = Ms(t0, Clock::now()) / iterations;
        std::printf("%-15s pixman %8.3f ms\n", "alpha (50)", pix);
    }
    for (int f = 0; f < 2; ++f) {
        bare.Compose(*loads[f], PIXMAN_OP_ADD, true);
        auto t0 = Clock::now();
        for (int i = 0; i < iterations; ++i) bare.Compose(*loads[f], PIXMAN_OP_ADD, true);
        double pix = Ms(t0, Clock::now()) / iterations;
        std::printf("%-15s pixman %8.3f ms   layer %8.3f ms   ratio layer/pixman %.2f\n", names[f], pix,
                    spriteMs[f], spriteMs[f] / pix);
    }
    std::printf("\ngoal: 8 ms per frame on one thread\n");
    return 0;
}
