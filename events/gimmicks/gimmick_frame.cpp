#include "events/gimmicks/gimmick_frame.h"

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
