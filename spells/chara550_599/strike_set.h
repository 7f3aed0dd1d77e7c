// The strike set of the bodies of 586 and 590: strikes that each send in a
// bolt and then burst into rays and debris at their point.
#pragma once

#include "spells/spell_kit.h"

namespace chara550 {

struct StrikeNumbers {
    int boltDirection;  // degrees; below 0: a random direction per bolt
    int boltStep;       // added to the bolt's distance a frame (negative: flying in)
    int boltWidth;
    int burstAge;       // the strike's age at which it bursts
    int raySxRange;     // ray width 50 + R(range)
    int raySxStepRange; // ray width step 2 + R(range)
    int glowAlpha = 240;  // the first alpha of the strike's glow at age 10
};

// A strike at (x, y), hundredths of a pixel.
void SpawnStrike(CSpell& s, int x, int y);
// Draws and moves the four pools: strikes, bolts, debris, rays.
void StrikeSet(CSpell& s, const StrikeNumbers& n);

}  // namespace chara550
