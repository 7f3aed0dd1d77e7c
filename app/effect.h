// The end-of-frame glow and blur effect.
#pragma once

class CSystem;

struct EffectImages {
    int effectFull = -1;    // 800 x 600
    int effectSmall = -1;   // 100 x 75
    int effectMedium = -1;  // 200 x 150
    int effectLarge = -1;   // 400 x 300
};

// Creates the four off-screen images, in the order full, small, medium, large.
EffectImages MakeEffectImages();
// Levels and blurs the back buffer, then adds the glow layers on top.
void ApplyScreenEffect(const CSystem& system, const EffectImages& images);
// The same with the blur's alpha and the glow's strength given.
void ApplyScreenEffect(int blurStrength, int glowStrength, const EffectImages& images);
