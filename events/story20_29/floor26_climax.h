// The floor-26 climax (2611): its confrontation and battles in one file,
// its aftermath and town epilogue in another; what the two share.
#pragma once

#include "events/event.h"

namespace floor26_climax {

// The town backdrops of the epilogue (layer 3), the black boxes over the
// portraits (layer 7) and the cross-fades over everything (layer 9).
void DrawEpilogueBackdrop(CEvent& e);
void DrawEpilogueOverPortraits(CEvent& e);
void DrawEpilogueFlashes(CEvent& e);
// Steps 880 to 3760: true on the frame the script returns to the town.
bool EpilogueStep(CEvent& e);
// The cross-fade curve: covers the screen from frame 219 to 279 of its 480.
int CrossFade(int frame);

}  // namespace floor26_climax
