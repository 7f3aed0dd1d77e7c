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
    // Stairs have a single prompt line, so the second text is null.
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
    // The lift fills both lines, first a remark and then the question.
    return RunPromptedFloorChange(*this, FloorLinkKind::LIFT, "上に昇る力が働いているようだ……。",
                                  "上の階層に移動しますか？", ChoiceShade::BAR_AND_RING_TINTED, false);
}

CEvent14::CEvent14(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent14::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    // The pitfall has no prompt step, so it advances its frame by hand before the floor change
    // runs.
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    FloorDestination to = LinkDestination(*this, nullptr);
    // The extra picks the landing place, using the floor and cell from LinkDestination as the
    // starting point. Just floor, x and y are copied back; the remaining field keeps what
    // LinkDestination gave.
    const FloorDestination drop = DropDestination(to.floor, to.x, to.y, extra);
    to.floor = drop.floor;
    to.x = drop.x;
    to.y = drop.y;
    return FloorChangeStep(*this, to, false);
}

// Two extras land on fixed cells, and 1400 is the one that raises the floor number. Any other
// value drops straight down: floor 5 at (10, 20) leads to floor 4 at (10, 20).
FloorDestination DropDestination(int floor, int x, int y, int extra) {
    switch (extra) {
        case 1701: return {floor - 1, 60, 65, 0};
        case 1400: return {floor + 1, 71, 95, 0};
        default: return {floor - 1, x, y, 0};
    }
}
