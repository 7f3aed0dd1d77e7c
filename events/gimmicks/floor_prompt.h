// The floor-change prompt and floor change shared by the stairs, the lift
// and the hole: a plate opening over the dungeon with one or two question
// lines, the yes/no bars and the cursor ring; then a fade to black and the
// move to the link's destination.
#pragma once

#include "events/event.h"
#include "events/gimmicks/floor_links.h"
#include "events/script_kit.h"

// First-call loads of the prompt scripts: message box and the plate
// (imageHandles[0]); the cursor starts on yes.
void LoadFloorPrompt(CEvent& e);
// One frame of the prompt, animated by stepFrame; keys count from frame 10.
ChoiceOutcome FloorPromptStep(CEvent& e, const char* line1, const char* line2, ChoiceShade shade);
// The prompt in its final state (full plate, opaque text, bars at rest); reads no keys.
void DrawFloorPromptAtRest(CEvent& e, const char* line1, const char* line2, ChoiceShade shade);
// Where a link leads: its row, or the party's own floor, cell and facing
// when there is none; a row's facing 0 keeps the facing.
FloorDestination LinkDestination(const CEvent& e, const FloorLink* row);
// The whole script of a prompted floor change: step 0 the prompt, step 10
// the fade and the change on frame 60 (byStairs: the first-arrival unlocks).
EventResult RunPromptedFloorChange(CEvent& e, FloorLinkKind kind, const char* line1, const char* line2,
                                   ChoiceShade shade, bool byStairs);
