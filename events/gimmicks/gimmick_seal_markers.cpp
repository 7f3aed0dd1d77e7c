// The red seal that blocks a passage until its condition holds, and the
// markers that stand where a plain or a locked chest was opened.
#include "events/event_list.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/script_kit.h"
#include "party/party.h"

namespace {

constexpr int kSealOfFloor30 = 3001;
constexpr int kSealOfFloor40 = 4001;

const char* SealNotice(int id) {
    switch (id) {
        case kSealOfFloor30:
            return "赤い封印が通路を塞いでいる。怨霊による強い封印の力を感じる……"
                   "@地下11階層の奥部を探索することで道が開けるかもしれない。";
        case kSealOfFloor40:
            return "赤い封印が通路を塞いでいる。強き者達が施した封印の力を感じる……"
                   "@二十九階層の四体と二十八階層の一体、そして無限の回廊の深奥に潜む者。"
                   "@このうち三者を打ち倒せば道が開けるかもしれない。";
        default: return " ";
    }
}

// Reads 0 without an event list, so both seals then stay shut.
int Flag(const CEvent& e, int n) { return e.eventList != nullptr ? e.eventList->FlagOf(n) : 0; }

bool SealBreaks(const CEvent& e) {
    switch (e.extra) {
        case kSealOfFloor30: return Flag(e, 4038) >= 2;
        case kSealOfFloor40: {
            int met = 0;
            // Each non-zero flag adds one, whatever its value. Together with the corridor layer
            // there are six conditions, and three suffice: flags 2930 and 2850 plus layer 100 open
            // the seal.
            for (int flag : {2930, 2931, 2932, 2933, 2850}) met += Flag(e, flag) != 0 ? 1 : 0;
            const CParty* party = e.eventList != nullptr ? e.eventList->party : nullptr;
            if (party != nullptr && party->deepestCorridorLayer >= 100) ++met;
            return met >= 3;
        }
        // An id without a rule does not break, and its notice is a single blank.
        default: return false;
    }
}

// A marker shows one frame of the dungeon and ends; it stays placed.
EventResult RunMarker(CEvent& e) {
    DrawDungeonFrameBare(e);
    return EventResult::EVENT_DONE;
}

}  // namespace

EventResult CEvent72::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawDungeonFrameBare(*this);
    switch (step) {
        case 0: WaitStep(*this, 20, 10); break;
        case 10:
            // The condition is tested only once the dialogue reports its end, so the notice is
            // shown even when the seal is about to give way. GoToStep then replaces the step 20
            // passed to DialogueStep.
            if (DialogueStep(*this, 1, SealNotice(extra), 0, 20) && SealBreaks(*this)) GoToStep(*this, 100);
            break;
        case 20:
            if (stepFrame >= 10) return EventResult::EVENT_DONE;
            break;
        case 100:
            // The flash reaches 250 on frame 50, when the seal is removed; step 20 ends with
            // EVENT_DONE and leaves it standing.
            DrawWhiteFlashBox(5 * stepFrame);
            if (stepFrame >= 50) return EventResult::EVENT_DONE_REMOVE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

EventResult CEvent7::Run() { return RunMarker(*this); }

// The locked chest places this event on its own cell once it has been emptied.
EventResult CEvent8::Run() { return RunMarker(*this); }
