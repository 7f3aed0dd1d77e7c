// A chest opens over the dungeon, shows what it held until decide is
// pressed, fades out and hands the reward over.
#include "events/gimmicks/chests.h"

#include <algorithm>
#include <cstdio>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/gimmicks/chest_contents.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Turns degrees into radians for the rotation angles below; 180 of them make about pi.
constexpr double kRadPerDegree = 0.01745329;

// The kind decides how extra is read. For TREASURE_CHEST it is the flag that is marked finished
// and looked up in the contents table; for REWARD_CHEST it is the item id itself, handed over once
// and with no flag set.
enum ChestKind { TREASURE_CHEST, REWARD_CHEST };

// Reads what step 0 of RunChest left in scriptVars: [0] is the item id, with 0 meaning money, and
// [1] is the count or the amount. It must therefore not be drawn before step 10.
void DrawFindMessage(CEvent& e) {
    char text[256];
    text[0] = '\0';
    if (e.scriptVars[0] == 0) {
        std::snprintf(text, sizeof text, "%d銭 手に入れた！", e.scriptVars[1]);
    } else {
        FormatItemNotice(e, e.scriptVars[0], e.scriptVars[1], text, sizeof text);
    }
    if (text[0] != '\0') {
        DrawFormattedText(128, 264, MakeColour(255, 255, 255), e.system ? e.system->font16 : -1, "%s", text);
    }
}

// The band behind the message and the message itself at alpha a.
void DrawBand(CEvent& e, int alpha) {
    SetBlendMode(BLEND_ALPHA, alpha);
    if (e.dungeon != nullptr) SetDrawBrightness(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    DrawImage(0, 234, e.imageHandles[2], 1);
    // The same picture is added on top of the blended one, which brightens the band without a
    // second image.
    SetBlendMode(BLEND_ADD, alpha);
    DrawImage(0, 234, e.imageHandles[2], 1);
    // Full brightness has to return before the text, otherwise the floor tint would colour the
    // white message too.
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawFindMessage(e);
    SetBlendMode(BLEND_NONE, 0);
}

int Circle(const CEvent& e) { return e.dungeon ? e.dungeon->floorBigCircleImage : -1; }

// Steps run 0 (slide in), 10 (wait for decide) and 20 (slide out and reward). The reward is fixed
// at the end of step 0 but handed over only on the last frame of step 20.
EventResult RunChest(CEvent& e, ChestKind kind) {
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadScriptPicture(e, 0, "img1/Event/ItemBase1.png");
        LoadScriptPicture(e, 1, "img1/Event/Tresure1.png");
        LoadScriptPicture(e, 2, "img1/Event/Alert.png");
    }
    const int f = ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    // Step 0 darkens by 10 a frame and holds at 200 from frame 20; step 20 falls by 4 a frame and
    // reaches 0 at frame 50, ten frames before the script ends.
    const int darkening = e.step == 0 ? std::min(200, 10 * f) : e.step == 20 ? 200 - 4 * f : 200;
    DrawBlackBox(darkening);

    switch (e.step) {
        case 0:
            // At frame 60 the circle has alpha 255, x 320 and angle 0, which is how step 10 draws
            // it, so the change of step shows no jump. The pictures get a positive alpha only from
            // frame 41.
            SetBlendMode(BLEND_ALPHA, 4 * f + 15);
            DrawImageRotated(260 + f, 280, 1.0, (f - 60) * kRadPerDegree / 2, Circle(e), 1, 0);
            SetBlendMode(BLEND_ALPHA, 13 * (f - 40));
            DrawImage(f - 60, 0, e.imageHandles[0], 1);
            DrawImage(f - 60, 0, e.imageHandles[1], 1);
            SetBlendMode(BLEND_NONE, 0);
            if (f < 60) return EventResult::EVENT_CONTINUE;
            GoToStep(e, 10);
            if (kind == TREASURE_CHEST) {
                // The flag is set here, before the message is shown, not when the reward is given.
                // A flag without a row yields item 0 and count 0, which the later steps treat as 0
                // money.
                SetEventFlag(e, e.extra, static_cast<int>(EventFlagState::EVENT_FINISHED));
                const ChestContent content = FindChestContent(e.extra);
                e.scriptVars[0] = content.itemId;
                e.scriptVars[1] = content.count;
            } else {
                e.scriptVars[0] = e.extra;
                e.scriptVars[1] = 1;
            }
            return EventResult::EVENT_CONTINUE;
        case 10:
            DrawImageRotated(320, 280, 1.0, 0.0, Circle(e), 1, 0);
            DrawImage(0, 0, e.imageHandles[0], 1);
            DrawImage(0, 0, e.imageHandles[1], 1);
            DrawBand(e, 50 * f);
            // Decide is ignored for the first nine frames, so the press that opened the chest does
            // not close the message at once.
            if (f >= 10 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) GoToStep(e, 20);
            return EventResult::EVENT_CONTINUE;
        case 20:
            SetBlendMode(BLEND_ALPHA, 240 - 4 * f);
            DrawImageRotated(320 + f, 280, 1.0, f * kRadPerDegree / 2, Circle(e), 1, 0);
            SetBlendMode(BLEND_ALPHA, 255 - 12 * f);
            DrawImage(f, 0, e.imageHandles[0], 1);
            DrawImage(f, 0, e.imageHandles[1], 1);
            // The band fades much faster than the rest: 255 - 50 * 6 is below 0, so it is gone by
            // frame 6, the pictures by frame 22 and the circle at frame 60.
            DrawBand(e, 255 - 50 * f);
            if (f < 60) return EventResult::EVENT_CONTINUE;
            if (e.scriptVars[0] == 0) {
                GiveMoney(e, e.scriptVars[1]);
            } else {
                GiveItem(e, e.scriptVars[0], e.scriptVars[1], false);
            }
            // Only a treasure chest counts towards chestsOpened and places event 7 on its own
            // cell; a reward chest leaves nothing behind.
            if (kind == TREASURE_CHEST) {
                if (e.eventList != nullptr) {
                    if (e.eventList->party != nullptr) e.eventList->party->chestsOpened += 1;
                    e.eventList->PlaceEvent(7, e.cellX, e.cellY, 0);
                }
            }
            if (e.system != nullptr) e.system->shakeAmplitude = 0;
            return EventResult::EVENT_DONE_REMOVE;
        default: return EventResult::EVENT_CONTINUE;
    }
}

}  // namespace

CEvent3::CEvent3(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent3::Run() { return RunChest(*this, TREASURE_CHEST); }

CEvent24::CEvent24(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent24::Run() { return RunChest(*this, REWARD_CHEST); }
