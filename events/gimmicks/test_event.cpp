// The test event: decide shows its decide message again and again; cancel
// shows the cancel message, after which decide closes the event.
#include "events/gimmicks/test_event.h"

#include "app/system.h"
#include "events/script_kit.h"
#include "platform/platform.h"
#include "events/gimmicks/gimmick_frame.h"

namespace {

constexpr int kAnswering = 10;
constexpr int kAnswered = 15;
constexpr int kLeaving = 20;
constexpr int kClosing = 30;
// Frames a message stands before the next key counts.
constexpr int kKeyDelay = 8;

const char kPrompt[] = "テストイベントです。@決定キー：テストメッセージ　キャンセルキー：終了メッセージ";
const char kDecideAnswer[] = "テストメッセージ：決定キーが押されました。";
const char kCancelAnswer[] = "テストメッセージ：キャンセルキーが押されました。@決定キーでテストイベントを終了します。";

// The keys of the answering steps, once the message has stood a moment.
void Answer(CEvent& e) {
    if (e.stepFrame < kKeyDelay) return;
    if (Pressed(e, KEY_DECIDE)) {
        e.SetMessage(kDecideAnswer, -1);
        GoToStep(e, kAnswered);
    } else if (Pressed(e, KEY_CANCEL)) {
        e.SetMessage(kCancelAnswer, -1);
        GoToStep(e, kLeaving);
    }
}

}  // namespace

CEvent10001::CEvent10001(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent10001::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawDungeonFrame(*this, kClosing);
    switch (step) {
        case 0: OpeningStep(*this); break;
        case kAnswering:
            if (stepFrame == 1) SetMessage(kPrompt, -1);
            Answer(*this);
            break;
        case kAnswered: Answer(*this); break;
        case kLeaving:
            if (stepFrame >= kKeyDelay && Pressed(*this, KEY_DECIDE)) GoToStep(*this, kClosing);
            break;
        case kClosing:
            if (ClosingStep(*this)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
