// The state lists: one strip per state in force on a unit, with the state's
// text, down from the top of the screen (enemies) or up from the party
// blocks (members).
#include "app/system.h"
#include "battle/battle.h"
#include "battle/state_texts.h"
#include "platform/platform.h"

namespace {

void DrawStateLine(CBattle* battle, int slot, int stateId, int value, int y, int bottom) {
    DrawImage(600, y, battle->buffMsgImage, 1);
    char format[512];
    if (BuildStateText(battle, stateId, value, bottom, format, sizeof(format)) == 0) return;
    int skill363 = 0;
    if (stateId >= STATE_ATK && stateId <= STATE_EVA && value > 0) skill363 = battle->SkillLevel(slot, 363);
    int r, g, b;
    StateTextColour(stateId, value, &r, &g, &b);
    DrawFormattedText(624, y + 2, MakeColour(r, g, b), battle->system->font16, format,
                      StateShownValue(stateId, value, skill363));
}

}  // namespace

void CBattle::DrawStateList(int slot) {
    CUnit* u = At(slot);
    if (u == nullptr) return;
    int y = 50;
    for (int s = 0; s < UNIT_STATE_COUNT; s++) {
        const int v = u->stateValues[s].value;
        if (v == 0) continue;
        DrawStateLine(this, slot, s, v, y, 0);
        y += 22;
    }
}

void CBattle::DrawStateListReverse(int slot) {
    CUnit* u = At(slot);
    if (u == nullptr) return;
    int y = 432;
    for (int s = UNIT_STATE_COUNT - 1; s >= 0; s--) {
        const int v = u->stateValues[s].value;
        if (v == 0) continue;
        DrawStateLine(this, slot, s, v, y, 1);
        y -= 22;
    }
}
