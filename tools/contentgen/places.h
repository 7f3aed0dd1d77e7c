// Scenery of the places the game's backdrops show: the town's square and
// facilities, the tree's floors by section, the basement and the corridor.
#pragma once

#include <string>

#include "canvas.h"

namespace contentgen {

// The place a backdrop row shows: its place= parameter, or for a floor
// backdrop (floor=1, or the floor's scenery P1.png) the section of the floor
// its path names; empty when the row shows no particular place.
std::string PlaceOf(const std::string& path, const std::string& placeParam, bool floor);

// True when the place is a room (its scenery covers the whole picture).
bool IsInterior(const std::string& place);

// Draws the place over the backdrop's gradient; `hue` is the row's hue.
void DrawPlace(Canvas& c, const std::string& place, float hue, uint64_t seed);

}  // namespace contentgen
