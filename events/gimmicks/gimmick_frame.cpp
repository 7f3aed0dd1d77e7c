/*
 * Draws the common parts of gimmick scripts and reads their keys. A script calls
 * DrawPlainDungeonFrame once a frame, as that also advances stepFrame, and then lays flashes or
 * plates over it. The drawing helpers put the blend mode back to BLEND_NONE, and DrawPlate also
 * resets the brightness, so later drawing is not affected.
 */
#include "events/gimmicks/gimmick_frame.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "platform/platform.h"

void DrawPlainDungeonFrame(CEvent& e) {
    ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    e.DrawPortraits();
    if (e.messageShown == 1) {
        if (e.dungeon != nullptr) {
            e.DrawMessage(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
        } else {
            e.DrawMessage(255, 255, 255);
        }
    }
}

void DrawFlash(int blendMode, int parameter, int r, int g, int b) {
    SetBlendMode(blendMode, parameter);
    DrawBox(0, 0, 800, 600, MakeColour(r, g, b), 1);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawPlate(CEvent& e, int alpha, const char* const* lines, int count, int firstY) {
    if (e.dungeon != nullptr) {
        SetDrawBrightness(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    }
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawImage(0, 234, e.imageHandles[0], 1);
    SetBlendMode(BLEND_ADD, alpha);
    DrawImage(0, 234, e.imageHandles[0], 1);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, alpha);
    const int font = e.system ? e.system->font16 : -1;
    for (int i = 0, y = firstY; i < count; ++i) {
        if (lines[i] == nullptr) continue;
        DrawFormattedText(128, y, MakeColour(255, 255, 255), font, "%s", lines[i]);
        // y moves on only after a drawn line, so a null leaves no gap: two lines with a null
        // between them land at 264 and 282.
        y += 18;
    }
    SetBlendMode(BLEND_NONE, 0);
}

bool Pressed(const CEvent& e, int key) { return e.system != nullptr && e.system->IsPressed(key) != 0; }
