/*
 * Asks a yes/no question over the dungeon and turns a yes into a floor change.
 * RunPromptedFloorChange is the complete script, while the smaller functions let an event with
 * steps of its own, such as CEvent15, reuse the same prompt. All of them share the event's step
 * and stepFrame, and LoadFloorPrompt has to run on the first frame, before anything is drawn.
 */
#include "events/gimmicks/floor_prompt.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"

void LoadFloorPrompt(CEvent& e) {
    LoadMessageBox(e);
    LoadScriptPicture(e, 0, "img1/Event/Alert.png");
    if (e.system != nullptr) e.system->yesNoCursor = 0;
}

ChoiceOutcome FloorPromptStep(CEvent& e, const char* line1, const char* line2, ChoiceShade shade) {
    DrawQuestionBanner(e, line1, line2);
    return DrawChoice(e, ChoiceForm::YES_NO, 0, 0, shade);
}

void DrawFloorPromptAtRest(CEvent& e, const char* line1, const char* line2, ChoiceShade shade) {
    // Frame 9 of the prompt is its final look, one frame before keys count.
    const int frame = e.stepFrame;
    // stepFrame is only borrowed: the caller's fade counts on it, so the real value is put back
    // after drawing.
    e.stepFrame = 9;
    FloorPromptStep(e, line1, line2, shade);
    e.stepFrame = frame;
}

FloorDestination LinkDestination(const CEvent& e, const FloorLink* row) {
    FloorDestination to{1, 0, 0, FACING_DOWN};
    // The party's current place is filled in first and the row then overrides it, which is how a
    // facing of 0 leaves the old facing in place.
    if (e.dungeon != nullptr) to = {e.dungeon->Floor, e.dungeon->PosX, e.dungeon->PosY, e.dungeon->facing};
    if (row != nullptr) {
        to.floor = row->floor;
        to.x = row->x;
        to.y = row->y;
        if (row->facing != 0) to.facing = row->facing;
    }
    return to;
}

EventResult RunPromptedFloorChange(CEvent& e, FloorLinkKind kind, const char* line1, const char* line2,
                                   ChoiceShade shade, bool byStairs) {
    if (IsFirstFrame(e)) LoadFloorPrompt(e);
    // The frame is counted before the step runs, so the first call already draws frame 1.
    ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    switch (e.step) {
        case 0:
            switch (FloorPromptStep(e, line1, line2, shade)) {
                case ChoiceOutcome::LEFT: GoToStep(e, 10); break;
                case ChoiceOutcome::RIGHT:
                case ChoiceOutcome::CANCELLED: return EventResult::EVENT_DONE;
                case ChoiceOutcome::NONE: break;
            }
            break;
        case 10:
            DrawFloorPromptAtRest(e, line1, line2, shade);
            return FloorChangeStep(e, LinkDestination(e, FindFloorLink(kind, e.extra)), byStairs);
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
