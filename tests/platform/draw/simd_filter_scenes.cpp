// The screen effect's filters: levels, blurs and downscales, on opaque and
// translucent pictures.
#include <vector>

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {

std::vector<Scene> FilterScenes() {
    return {
        {"screen effect filters", false,
         [](DrawTest& t) {
             Backdrop(t, 9);
             int pic = t.Make(Noise(30, 30, 10), 30, 30);
             SetBlendMode(BLEND_ADD, 255);
             DrawImageRotated(40, 40, 2.0, 0.3, pic, 1);
             SetBlendMode(BLEND_NONE, 0);
             int full = t.Offscreen(96, 80, 0);
             int half = t.Offscreen(48, 40, 0), quarter = t.Offscreen(24, 20, 0), eighth = t.Offscreen(12, 10, 0);
             CopyScreenToImage(0, 0, 96, 80, full, 1);
             FilterImage(full, full, FILTER_LEVEL, 32, 255, 100, 0, 255);
             DrawImageStretched(0, 0, 96, 80, full, 0);
             FilterImage(full, full, FILTER_GAUSS, 8, 400);
             SetBlendMode(BLEND_ALPHA, 80);
             DrawImageStretched(0, 0, 96, 80, full, 0);
             SetBlendMode(BLEND_NONE, 0);
             CopyScreenToImage(0, 0, 96, 80, full, 1);
             FilterImage(full, full, FILTER_LEVEL, 150, 255, 32, 0, 255);
             const int layers[3][3] = {{eighth, 8, 255}, {quarter, 4, 20}, {half, 2, 10}};
             for (auto& l : layers) {
                 FilterImage(full, l[0], FILTER_DOWNSCALE, l[1]);
                 FilterImage(l[0], l[0], FILTER_GAUSS, 8, 400);
                 SetBlendMode(BLEND_ADD, l[2]);
                 DrawImageStretched(0, 0, 96, 80, l[0], 0);
                 SetBlendMode(BLEND_NONE, 0);
             }
         }},
        {"blur over flat areas", false,
         [](DrawTest& t) {
             // Plain panels, black and a transparent picture's empty parts
             // beside noise: runs of equal pixels that start and end
             // anywhere in a row or a column.
             Backdrop(t, 15);
             DrawBox(0, 0, 96, 30, MakeColour(0, 0, 0), 1);
             DrawBox(13, 35, 77, 61, MakeColour(40, 90, 200), 1);
             DrawBox(50, 0, 51, 80, MakeColour(255, 255, 255), 1);
             int full = t.Offscreen(96, 80, 0);
             CopyScreenToImage(0, 0, 96, 80, full, 1);
             FilterImage(full, full, FILTER_GAUSS, 8, 400);
             std::vector<uint32_t> px = Noise(90, 70, 16);
             for (size_t i = 0; i < px.size(); ++i)
                 if ((i % 90) < 60 || (i / 90) % 20 < 12) px[i] = 0;
             int sparse = t.Make(px, 90, 70);
             FilterImage(sparse, sparse, FILTER_GAUSS, 8, 400);
             // Its top 50 rows: too few rows to blur in bands, so the one-
             // thread blur takes them (flat runs ending at the bottom edge).
             int shallow = t.Make(std::vector<uint32_t>(px.begin(), px.begin() + 90 * 50), 90, 50);
             FilterImage(shallow, shallow, FILTER_GAUSS, 8, 400);
             std::vector<uint32_t> halfEmpty = Noise(70, 40, 17);
             for (size_t i = 0; i < halfEmpty.size(); ++i)
                 if (i % 70 < 40) halfEmpty[i] = 0;
             int narrow = t.Make(halfEmpty, 70, 40);
             FilterImage(narrow, narrow, FILTER_GAUSS, 3, 400);
             DrawImage(0, 0, full, 0);
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImage(3, 5, sparse, 1);
             DrawImage(6, 28, shallow, 1);
             DrawImage(20, 30, narrow, 1);
             SetBlendMode(BLEND_NONE, 0);
         }},
        {"filters on translucent pictures", true,
         [](DrawTest& t) {
             // Odd sizes (vector tails), a narrow strong kernel whose centre
             // weight is too large for byte pairs, and translucent levels.
             int a = t.Make(Noise(53, 21, 11), 53, 21);
             FilterImage(a, a, FILTER_GAUSS, 1, 50);
             int b = t.Make(Noise(53, 21, 12), 53, 21);
             FilterImage(b, b, FILTER_GAUSS, 5, 300);
             int c = t.Make(Noise(67, 9, 13), 67, 9);
             FilterImage(c, c, FILTER_LEVEL, 20, 200, 150, 10, 240);
             int d = t.Make(Noise(40, 24, 14), 40, 24);
             int e = t.Offscreen(5, 3, 1);
             FilterImage(d, e, FILTER_DOWNSCALE, 8);
             DrawImage(0, 0, a, 0);
             DrawImage(0, 22, b, 0);
             DrawImage(0, 44, c, 0);
             DrawImage(70, 60, e, 0);
             SetBlendMode(BLEND_ALPHA, 200);
             DrawImage(20, 30, d, 1);
         }},
    };
}

}  // namespace simd_paths
