#include "app/effect.h"

#include "app/system.h"
#include "platform/platform.h"

EffectImages MakeEffectImages() {
    EffectImages images;
    images.effectFull = MakeOffscreenImage(800, 600, 0);
    images.effectSmall = MakeOffscreenImage(100, 75, 0);
    images.effectMedium = MakeOffscreenImage(200, 150, 0);
    images.effectLarge = MakeOffscreenImage(400, 300, 0);
    return images;
}

void ApplyScreenEffect(const CSystem& system, const EffectImages& images) {
    ApplyScreenEffect(system.blurStrength, system.glowStrength, images);
}

void ApplyScreenEffect(int blurStrength, int glowStrength, const EffectImages& images) {
    const int full = images.effectFull;
    struct Layer {
        int image;
        int divisor;
        int amount;
    };
    const Layer layers[3] = {
        {images.effectSmall, 8, 6 * glowStrength},
        {images.effectMedium, 4, 2 * glowStrength},
        {images.effectLarge, 2, glowStrength},
    };

    int mode = BLEND_NONE, parameter = 0, r = 255, g = 255, b = 255;
    GetDrawState(&mode, &parameter, &r, &g, &b);
    const bool onScreen = GetDrawTarget() == SCREEN_BACK;
    const bool plain = onScreen && mode == BLEND_NONE && r == 255 && g == 255 && b == 255;
    // In the usual plain state on the back buffer the blur pass and the
    // glow's levels and down-scales below are made in one pass over the
    // frame, with the same pixels.
    ScreenBlurGlow pass = {{32, 255, 100, 0, 255}, 8, 400, blurStrength, {150, 255, 32, 0, 255}, full,
                           {layers[0].image, layers[1].image, layers[2].image},
                           {layers[0].divisor, layers[1].divisor, layers[2].divisor}, 3};
    // In that state the whole effect is worked out again only where the
    // frame changed since the last, with the same pixels.
    const ScreenGlowAdd add = {8, 400, {layers[0].amount, layers[1].amount, layers[2].amount}};
    if (plain && ScreenEffectOverChanges(pass, add) == 0) {
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    const bool fused = plain && BlurAndGlowScreen(pass) == 0;
    if (!fused) {
        // Blur pass: contrast stretch, then a blurred copy laid over the
        // frame. The levelled capture replaces the frame, opaque, in the
        // draw state the scene left. In the usual plain state on the back
        // buffer that is the frame levelled in place, and the blur reads it
        // from there: the same pixels without the capture and the
        // full-screen copy.
        if (plain) {
            FilterImage(SCREEN_BACK, SCREEN_BACK, FILTER_LEVEL, 32, 255, 100, 0, 255);
            FilterImage(SCREEN_BACK, full, FILTER_GAUSS, 8, 400);
        } else {
            CopyScreenToImage(0, 0, 800, 600, full, 1);
            FilterImage(full, full, FILTER_LEVEL, 32, 255, 100, 0, 255);
            DrawImageStretched(0, 0, 800, 600, full, 0);
            FilterImage(full, full, FILTER_GAUSS, 8, 400);
        }
        SetBlendMode(BLEND_ALPHA, blurStrength);
        DrawImageStretched(0, 0, 800, 600, full, 0);
        SetBlendMode(BLEND_NONE, 0);

        // Glow pass: the bright parts at three resolutions, added on top.
        // The levels of the back buffer are taken straight into the capture
        // image.
        if (onScreen) {
            FilterImage(SCREEN_BACK, full, FILTER_LEVEL, 150, 255, 32, 0, 255);
        } else {
            CopyScreenToImage(0, 0, 800, 600, full, 1);
            FilterImage(full, full, FILTER_LEVEL, 150, 255, 32, 0, 255);
        }
    }
    int glowImages[3], amounts[3];
    for (int k = 0; k < 3; ++k) {
        if (!fused) FilterImage(full, layers[k].image, FILTER_DOWNSCALE, layers[k].divisor);
        FilterImage(layers[k].image, layers[k].image, FILTER_GAUSS, 8, 400);
        glowImages[k] = layers[k].image;
        amounts[k] = layers[k].amount;
    }
    // The three added over the frame in one pass.
    DrawImagesStretchedAdded(0, 0, 800, 600, glowImages, amounts, 3);
    SetBlendMode(BLEND_NONE, 0);
}
