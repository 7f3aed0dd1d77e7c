// The swirl of the bodies of 570 and 591: wide records circling a centre on
// a flattened orbit while drifting outwards, each drawn twice with two
// pictures that cross-fade as it ages.
#pragma once

#include "spells/spell_kit.h"

namespace chara550 {

struct SwirlNumbers {
    int first, last;  // the wide records
    int cx, cy;       // the centre, hundredths of a pixel
    int pictureA, pictureB;  // image slots
};

// One swirl record, its orbit angle taken from its record number.
void SpawnSwirl(CSpell& s, const SwirlNumbers& n);
// Draws and moves the live swirl records.
void DrawSwirl(CSpell& s, const SwirlNumbers& n);

}  // namespace chara550
