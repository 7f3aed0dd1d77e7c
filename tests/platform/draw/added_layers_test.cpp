// Pictures added stretched in one call.
#include <vector>

#include "platform/draw/bands.h"
#include "platform/draw/internal.h"

#include "tests/platform/draw/simd_scenes.h"

namespace simd_paths {
namespace {

// Pictures added stretched in one call must give the pixels of the same
// draws made one after another, at every vector level and in bands, and
// leave the draw state as it was.
struct AddedLayersCase {
    const char* name;
    int width, height;  // the target
    bool alphaTarget;
    // The one rectangle that all the layers are stretched to. It may start at negative
    // coordinates, run past the target or miss it altogether.
    int x1, y1, x2, y2;
    // Each layer: its size, its amount, and whether it is black with a few
    // lights (else noise; kind 2: noise with alpha).
    struct Layer {
        // The amount is the additive blend's parameter, from 0 to 255 in these cases.
        int w, h, amount, kind;
    };
    // Added in this order, the same one in which the separate draws are made.
    std::vector<Layer> layers;
    int interpolation;
    int bright;  // the red and blue brightness
};

// The rectangles cover clipping as well as scaling. The last case spans x -3 to 613 on a 616 pixel
// wide target, so 613 columns stay visible: 76 groups of eight and five pixels over. The rectangle
// at (100, 90) lies wholly outside its 96 by 80 target, so neither way may change a pixel there.
const AddedLayersCase kAddedLayers[] = {
    {"glow layers over the frame", 96, 80, false, 0, 0, 96, 80, {{12, 10, 60, 0}, {24, 20, 20, 0}, {48, 40, 10, 0}}, 1,
     255},
    {"noise layers, amounts 255 and 0, clipped rows ending within a block", 93, 61, false, -7, 3, 101, 70,
     {{11, 9, 255, 1}, {31, 17, 0, 1}, {46, 30, 140, 2}}, 1, 255},
    {"lights and noise, four layers", 96, 80, false, 5, -9, 90, 77,
     {{12, 10, 200, 0}, {24, 20, 255, 1}, {48, 40, 90, 0}, {6, 5, 33, 2}}, 1, 255},
    {"a layer at the rectangle's size and one shrunk", 96, 80, false, 0, 0, 96, 80,
     {{12, 10, 90, 1}, {96, 80, 40, 1}, {120, 100, 70, 2}}, 1, 255},
    {"five layers", 64, 48, false, 0, 0, 64, 48,
     {{8, 6, 30, 1}, {16, 12, 40, 0}, {32, 24, 50, 1}, {4, 3, 60, 2}, {2, 2, 70, 1}}, 1, 255},
    {"on a translucent target", 96, 80, true, 0, 0, 96, 80, {{12, 10, 120, 1}, {24, 20, 80, 0}}, 1, 255},
    {"with brightness", 96, 80, false, 0, 0, 96, 80, {{12, 10, 120, 1}, {24, 20, 80, 0}}, 1, 140},
    {"nearest sampling", 96, 80, false, 0, 0, 96, 80, {{12, 10, 120, 1}, {24, 20, 80, 0}}, 0, 255},
    {"a rectangle off the target", 96, 80, false, 100, 90, 300, 200, {{12, 10, 120, 1}}, 1, 255},
    {"lights over a row of more than 64 groups of eight", 616, 24, false, -3, 0, 613, 24,
     {{77, 3, 200, 0}, {154, 6, 120, 1}, {308, 12, 90, 0}}, 1, 255},
};

TEST_F(DrawTest, LayersAddedInOnePassGiveThePixelsOfTheDrawsInTurn) {
    // Read before the loops below start to limit the level.
    const int best = plat::SimdLevel();
    for (const AddedLayersCase& c : kAddedLayers) {
        SCOPED_TRACE(c.name);
        std::vector<int> images;
        std::vector<int> amounts;
        // Seeded afresh for each case, so a case's pictures do not depend on the cases before it.
        Lcg rng{77};
        for (const auto& l : c.layers) {
            std::vector<uint32_t> px;
            if (l.kind == 0) {
                px.assign(static_cast<size_t>(l.w) * l.h, 0xFF000000u);
                // The shift runs 0, 8, 16, 0, giving a blue, a green, a red and a second blue
                // light. Two may fall on the same pixel, where the later one replaces the earlier.
                for (int k = 0; k < 4; ++k) px[rng.Next() % px.size()] = 0xFF000000u | (0xD0u << (8 * (k % 3)));
            } else {
                px = Noise(l.w, l.h, rng.Next(), l.kind == 1);
            }
            const int picture = Make(px, l.w, l.h);
            if (l.kind == 2) {
                images.push_back(picture);
            } else {
                // Without alpha, as the effect's pictures are.
                const int opaque = Offscreen(l.w, l.h, 0);
                // Levels 0 to 255 map onto themselves at gamma 100, so this only copies the
                // colours into the picture without alpha.
                FilterImage(picture, opaque, FILTER_LEVEL, 0, 255, 100, 0, 255);
                images.push_back(opaque);
            }
            amounts.push_back(l.amount);
        }
        // Each run builds its own target over the same noise (seed 5), so two results can differ
        // only by the way the layers were added.
        auto compose = [&](bool inOneCall) {
            drawtest::ResetDrawState();
            const int target = Offscreen(c.width, c.height, c.alphaTarget ? 1 : 0);
            SetDrawTarget(target);
            DrawImage(0, 0, Make(Noise(c.width, c.height, 5, true), c.width, c.height), 0);
            // Set after the background is drawn, so that interpolation and brightness act on the
            // layers alone.
            SetDrawInterpolation(c.interpolation);
            SetDrawBrightness(c.bright, 255, c.bright);
            if (inOneCall) {
                // A blend mode the layers do not use: finding it unchanged afterwards shows that
                // the call restores the state.
                SetBlendMode(BLEND_ALPHA, 77);
                EXPECT_EQ(DrawImagesStretchedAdded(c.x1, c.y1, c.x2, c.y2, images.data(), amounts.data(),
                                                   static_cast<int>(images.size())),
                          0);
                int mode = 0, parameter = 0;
                GetDrawState(&mode, &parameter, nullptr, nullptr, nullptr);
                EXPECT_EQ(mode, BLEND_ALPHA);
                EXPECT_EQ(parameter, 77);
            } else {
                for (size_t k = 0; k < images.size(); ++k) {
                    SetBlendMode(BLEND_ADD, amounts[k]);
                    DrawImageStretched(c.x1, c.y1, c.x2, c.y2, images[k], 0);
                }
            }
            drawtest::ResetDrawState();
            return drawtest::Snapshot(target);
        };
        for (int level = plat::kSimdNone; level <= best; ++level) {
            plat::LimitSimd(level);
            for (int threads : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "level " << level << ", " << threads << " threads");
                plat::SetComposeThreads(threads);
                // The reference is drawn at the same level and thread count, so the two ways are
                // compared under equal settings.
                const std::vector<uint32_t> inTurn = compose(false);
                const std::vector<uint32_t> together = compose(true);
                size_t differ = 0, first = 0;
                for (size_t i = 0; i < inTurn.size(); ++i)
                    if (inTurn[i] != together[i] && differ++ == 0) first = i;
                // The index turns back into a position by the row width: 200 on a 96 pixel wide
                // target is (8, 2).
                EXPECT_EQ(differ, 0u) << "first at (" << first % c.width << ", " << first / c.width << "): "
                                      << std::hex << together[first] << " instead of " << inTurn[first];
            }
        }
    }
    // Both settings outlast the loops, so they are put back for the tests that follow.
    plat::LimitSimd(-1);
    plat::SetComposeThreads(0);
}

TEST_F(DrawTest, LayersAddedInOnePassSkipAHandleThatIsNoPicture) {
    const int target = Offscreen(40, 30, 0);
    SetDrawTarget(target);
    const int light = MakeSolid(0xFF204060, 10, 8);
    // The bad handle stands between two good ones, so the layer after it must still be added.
    const int images[] = {light, 99999, light};
    const int amounts[] = {255, 255, 255};
    EXPECT_EQ(DrawImagesStretchedAdded(0, 0, 40, 30, images, amounts, 3), -1);
    // Both pictures were added: black plus twice the light.
    EXPECT_EQ(drawtest::PixelAt(target, 17, 11), 0xFF4080C0u);
    // No layers at all counts as success, while a missing picture list with a count of two is an
    // error.
    EXPECT_EQ(DrawImagesStretchedAdded(0, 0, 40, 30, images, amounts, 0), 0);
    EXPECT_EQ(DrawImagesStretchedAdded(0, 0, 40, 30, nullptr, amounts, 2), -1);
}

}  // namespace
}  // namespace simd_paths
