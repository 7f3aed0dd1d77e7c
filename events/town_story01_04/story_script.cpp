/*
 * Plays story events one frame at a time: a script passes its event and a table of lines, and the
 * event's step and stepFrame decide what is drawn now and which step follows. The scene players
 * handle step 0 and the closing steps themselves and pass the other steps to the line lookup. Help
 * pages and join banners occupy steps that have no row in the tables, so a script has to deal with
 * those steps before it calls a scene player. Pictures are addressed by their place in the loaded
 * list, which ties a script's banner number to the order of its paths.
 */
#include "events/town_story01_04/story_script.h"

#include <cstdio>
#include <string>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

// The first row whose step matches is played and the search ends, so a second row with the same
// step is not reached. On false nothing here has moved e.step: a step with neither a row nor a
// handler in its script would hold the scene there.
bool PlayScriptLine(CEvent& e, const ScriptLine* lines, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ScriptLine& line = lines[i];
        if (line.step != e.step) continue;
        // A row for step 40 with next 0 leads to 50, so a row cannot name step 0 as its successor.
        const int next = line.next != 0 ? line.next : line.step + 10;
        const int decide = line.decideFrame != 0 ? line.decideFrame : line.showFrame + 7;
        // With portraitFrame 1 and showFrame 20 the portrait changes on frame 1 and the text
        // follows on frame 20. The step call then gets no slot, so the portrait is not set a
        // second time with the text.
        if (line.portraitFrame != 0 && line.portraitFrame != line.showFrame) {
            if (e.stepFrame == line.portraitFrame) e.SetPortrait(line.slot, line.id);
            TimedDialogueStep(e, line.showFrame, decide, line.text, line.speaker, next);
        } else {
            TimedDialogueStep(e, line.showFrame, decide, line.text, line.speaker, next, line.slot,
                              line.id);
        }
        return true;
    }
    return false;
}

bool PlayTownScene(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep) {
    if (e.step == 0) {
        TownOpeningStep(e);
        return false;
    }
    // Tested before the lines, so the table is not read during the closing step.
    if (e.step == closingStep) return TownClosingStep(e);
    PlayScriptLine(e, lines, count);
    return false;
}

int PlayDungeonScene(CEvent& e, const ScriptLine* lines, std::size_t count,
                     std::initializer_list<int> closingSteps) {
    if (e.step == 0) {
        OpeningStep(e);
        return 0;
    }
    for (int closing : closingSteps) {
        // The step's own number tells a script with several endings which one finished. 0 is free
        // to mean "still running" because step 0 has returned above.
        if (closing == e.step) return ClosingStep(e, false) ? closing : 0;
    }
    PlayScriptLine(e, lines, count);
    return 0;
}

void DrawWhiteBox(int alpha) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    SetBlendMode(BLEND_NONE, 0);
}

void TownPreamble(CEvent& e, TownColour c, std::initializer_list<const char*> pictures, bool music) {
    if (IsFirstFrame(e)) LoadTownScript(e, c.r, c.g, c.b, pictures);
    DrawTownFrame(e);
    if (music && e.step == 0 && e.stepFrame == 1 && e.system != nullptr) e.system->PlayBgm(10);
}

bool JoinBanner(CEvent& e, int showStep, int roster) {
    if (e.step == showStep) {
        RecruitShowStep(e, RosterFullName(e, roster), showStep + 10);
        return true;
    }
    // The second step hands over to showStep + 20, so the caller's closing step, or its next row,
    // must have that number: 230 runs 230 and 240, then enters 250.
    if (e.step == showStep + 10) {
        RecruitHideStep(e, RosterFullName(e, roster), showStep + 20);
        return true;
    }
    return false;
}

void ClearPortraitsAt(CEvent& e, int closingStep) {
    if (e.step == closingStep && e.stepFrame == 1) e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

int FadingStep(const CEvent& e, std::initializer_list<int> closingSteps) {
    for (int s : closingSteps) {
        if (s == e.step) return s;
    }
    return -1;
}

void LoadDungeonScript(CEvent& e, std::initializer_list<const char*> pictures) {
    LoadMessageBox(e);
    int index = 0;
    for (const char* path : pictures) {
        if (path != nullptr) LoadScriptPicture(e, index, path);
        // The index also moves past a nullptr: {a, nullptr, b} puts b into entry 2 and leaves
        // entry 1 for a later load.
        ++index;
    }
}

void LoadTownScript(CEvent& e, int r, int g, int b, std::initializer_list<const char*> pictures) {
    if (e.dungeon != nullptr) {
        e.dungeon->tint[0] = r;
        e.dungeon->tint[1] = g;
        e.dungeon->tint[2] = b;
    }
    LoadDungeonScript(e, pictures);
}

void LoadRosterPicture(CEvent& e, int index, int roster, const char* suffix) {
    const CharacterIdentity* identity = GetCharacterIdentity(roster);
    if (identity == nullptr) return;
    const std::string path = std::string("img1/Chara/") + identity->pictureName + suffix;
    LoadScriptPicture(e, index, path.c_str());
}

const char* RosterFullName(const CEvent& e, int roster) {
    const CParty* party = e.eventList ? e.eventList->party : nullptr;
    if (party == nullptr || roster < 0 || roster >= CHARACTER_RECORD_COUNT) return "";
    const CCharacter* c = party->characters[roster];
    return c != nullptr ? c->fullName : "";
}

void DrawHelpPanel(CEvent& e, int banner, double scale, int textAlpha,
                   std::initializer_list<const char*> lines) {
    const int* tint = e.dungeon ? e.dungeon->tint : nullptr;
    const int picture = banner >= 0 && banner < EVENT_HANDLE_COUNT ? e.imageHandles[banner] : -1;
    SetDrawBrightness(tint ? tint[0] : 255, tint ? tint[1] : 255, tint ? tint[2] : 255);
    if (e.system) e.system->DrawImageTurned(400, 280, 1.0, scale, 0.0, picture, 0);
    // The same picture is drawn again in additive blending, which brightens the banner.
    SetBlendMode(BLEND_ADD, 255);
    if (e.system) e.system->DrawImageTurned(400, 280, 1.0, scale, 0.0, picture, 0);
    SetBlendMode(BLEND_NONE, 0);
    // Full brightness returns before the text, so the town's tint colours the banner only.
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, textAlpha);
    int y = 244;
    const int font = e.system ? e.system->font16 : -1;
    for (const char* line : lines) {
        // Passing the line through "%s" prints a percent sign in it as text instead of reading it
        // as a format.
        DrawFormattedText(128, y, MakeColour(255, 255, 255), font, "%s", line);
        y += 18;
    }
    SetBlendMode(BLEND_NONE, 0);
}

bool HelpPageStep(CEvent& e, int banner, std::initializer_list<const char*> lines, int next) {
    DrawBlackBox(180);
    const double scale = e.stepFrame <= 4 ? 0.2 * e.stepFrame : 1.0;
    DrawHelpPanel(e, banner, scale, 50 * e.stepFrame, lines);
    if (e.stepFrame > 7 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) {
        GoToStep(e, next);
        return true;
    }
    return false;
}

bool DelayedHelpPageStep(CEvent& e, int banner, std::initializer_list<const char*> lines, int next) {
    const int f = e.stepFrame;
    DrawBlackBox(f * 6 < 180 ? 6 * f : 180);
    // At frame 30 scale and text alpha are both 0; at frame 35 they are 1.0 and 250. The veil has
    // reached 180 at frame 30, the value HelpPageStep holds, so the following page starts without
    // a jump.
    if (f >= 30) DrawHelpPanel(e, banner, f < 35 ? 0.2 * (f - 30) : 1.0, 50 * f - 1500, lines);
    if (f >= 38 && e.system != nullptr && e.system->IsPressed(KEY_DECIDE)) {
        GoToStep(e, next);
        return true;
    }
    return false;
}

bool HelpVeilOffStep(CEvent& e, int next) {
    DrawBlackBox(180 - 6 * e.stepFrame);
    if (e.stepFrame < 30) return false;
    GoToStep(e, next);
    return true;
}

void GrantStoryItem(int itemId) {
    if (itemId < 0 || itemId >= ITEM_ID_COUNT) return;
    // A count above zero is kept, so granting an item twice neither adds a copy nor cuts a larger
    // count.
    if (CEquipList::ownedCount[itemId] == 0) CEquipList::ownedCount[itemId] = 1;
    CEquipList::everObtained[itemId] = 1;
}

const char* ItemName(const CEvent& e, int itemId) {
    const CEquipList* items = e.system ? e.system->equipList : nullptr;
    if (items == nullptr || itemId < 0 || itemId >= ITEM_ID_COUNT || items->names[itemId] == nullptr)
        return "";
    return items->names[itemId];
}
