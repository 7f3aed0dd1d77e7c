// Stairs and the lift ask before they move the party; the pitfall drops it
// without a word.
#include "events/gimmicks/stairs.h"

#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/gimmicks/floor_prompt.h"

CEvent1::CEvent1(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent1::Run() {
    return RunPromptedFloorChange(*this, FloorLinkKind::STAIRS_UP, "上の階層に移動しますか？", nullptr,
                                  ChoiceShade::BAR_AND_RING_TINTED, true);
}

CEvent2::CEvent2(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent2::Run() {
    return RunPromptedFloorChange(*this, FloorLinkKind::STAIRS_DOWN, "下の階層に移動しますか？", nullptr,
                                  ChoiceShade::FULL, false);
}

CEvent16::CEvent16(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent16::Run() {
    return RunPromptedFloorChange(*this, FloorLinkKind::LIFT, "上に昇る力が働いているようだ……。",
                                  "上の階層に移動しますか？", ChoiceShade::BAR_AND_RING_TINTED, false);
}

CEvent14::CEvent14(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent14::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    FloorDestination to = LinkDestination(*this, nullptr);
    if (extra == 1701) {
        to.floor -= 1;
        to.x = 60;
        to.y = 65;
    } else if (extra == 1400) {
        to.floor += 1;
        to.x = 71;
        to.y = 95;
    } else {
        to.floor -= 1;
    }
    return FloorChangeStep(*this, to, false);
}
