// An infinite key lying on a corridor floor: a notice, a white flash and
// the pickup; the key is counted on the script's last frame.
#include "dungeon/dungeon.h"
#include "events/gimmicks/gimmick_treasure_common.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/script_kit.h"

namespace {

const char* const kPickup = "無限の鍵を手に入れた！";

}  // namespace

EventResult CEvent92::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadBannerPictures(*this);
    }
    DrawDungeonFrame(*this, -1);
    switch (step) {
        case 0: OpeningStep(*this); break;
        case 10: DialogueStep(*this, 1, "何かが落ちている……", -1, 20); break;
        case 20:
            DrawWhiteFlashBox(TreasureFlashStrength(stepFrame));
            if (stepFrame == 120) GoToStep(*this, 30);
            break;
        case 30: NoticeShowStep(*this, kPickup, 40); break;
        case 40: NoticeHideStep(*this, kPickup, 50); break;
        case 50:
            if (stepFrame == 20) {
                if (dungeon != nullptr) dungeon->infiniteKeys += 1;
                return EventResult::EVENT_DONE_REMOVE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
