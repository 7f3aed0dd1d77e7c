// The vector pixel loops (SSE2, AVX2, AVX-512) must give exactly the pixels
// of the plain C++ loops: each scene is drawn at every level the processor
// has and compared with the plain result, whatever shortcuts the draws take
// to skip samples that cannot touch a visible pixel. Against the reference
// sampling (every covered pixel's coordinates worked out one by one in
// double) the four-corner draws' integer stepping may move a channel by a
// few steps, within the bounds the frames are held to.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/draw_internal.h"
#include "platform/draw/internal.h"
#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

std::vector<Scene> Scenes() {
    std::vector<Scene> scenes;
    for (auto kind : {UprightScenes, TurnedScenes, FourCornerScenes, FilterScenes})
        for (Scene& scene : kind()) scenes.push_back(std::move(scene));
    return scenes;
}

TEST_F(DrawTest, EveryVectorLevelDrawsThePixelsOfThePlainLoopsNearTheReference) {
    const int best = plat::SimdLevel();
    for (const Scene& scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        std::vector<uint32_t> reference, plain;
        // Pass -1 draws the reference: plain loops sampling every pixel.
        for (int level = -1; level <= best; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            plat::LimitSimd(std::max(level, static_cast<int>(plat::kSimdNone)));
            plat::UseReferenceSampling(level < 0);
            drawtest::ResetDrawState();
            int target = Offscreen(96, 80, scene.alphaTarget ? 1 : 0);
            SetDrawTarget(target);
            scene.draw(*this);
            plat::UseReferenceSampling(false);
            drawtest::ResetDrawState();
            std::vector<uint32_t> pixels = drawtest::Snapshot(target);
            if (level < 0) {
                reference = pixels;
                continue;
            }
            if (level == plat::kSimdNone) {
                // The plain loops: each channel within 8 steps of the
                // reference, and the scene's PSNR over the colour channels
                // at least 45 dB.
                plain = pixels;
                int most = 0;
                double squares = 0;
                for (size_t i = 0; i < pixels.size(); ++i)
                    for (int sh = 0; sh < 32; sh += 8) {
                        const int d = std::abs(static_cast<int>((pixels[i] >> sh) & 255) -
                                               static_cast<int>((reference[i] >> sh) & 255));
                        most = std::max(most, d);
                        if (sh < 24) squares += d * d;
                    }
                EXPECT_LE(most, 8);
                if (squares > 0) {
                    EXPECT_GE(10.0 * std::log10(255.0 * 255.0 * 3.0 * static_cast<double>(pixels.size()) / squares),
                              45.0);
                }
                continue;
            }
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < pixels.size(); ++i)
                if (pixels[i] != plain[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << "first at (" << first % 96 << ", " << first / 96 << "): "
                                  << std::hex << pixels[first] << " instead of " << plain[first];
        }
    }
    plat::LimitSimd(-1);
}

}  // namespace
}  // namespace simd_paths
