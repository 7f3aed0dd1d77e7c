/*
 * Supplies the pieces from which event scripts are built, each called once per frame. A script
 * first calls a frame function, which adds one to stepFrame and draws the scene, and then the
 * function of its current step, which draws on top, reads the keys and moves on through GoToStep.
 * Since GoToStep sets stepFrame to 0, the first frame a step sees is 1, and loading guarded by
 * IsFirstFrame has to come before the frame function. Blend mode and brightness are shared drawing
 * state and must be set back after use, or later drawing inherits them.
 */
#include "events/script_kit.h"

#include <cstdio>
#include <cstring>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

constexpr double kRadPerDegree = 0.01745329;
constexpr double kPi = 3.14159265;

void Tint(const CEvent& e) {
    if (e.dungeon != nullptr) {
        SetDrawBrightness(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    } else {
        SetDrawBrightness(255, 255, 255);
    }
}

int Font(const CEvent& e) { return e.system ? e.system->font16 : -1; }

// Without a system no key counts as pressed, so steps that wait for one do not advance.
bool Pressed(const CEvent& e, int key) { return e.system != nullptr && e.system->IsPressed(key) != 0; }

unsigned int White() { return MakeColour(255, 255, 255); }

// The party is reached through the event list, not the dungeon. It can be null, so every user
// tests it.
CParty* PartyOf(const CEvent& e) { return e.eventList ? e.eventList->party : nullptr; }

// The text goes through "%s" so that a percent sign in it is printed and not read as a format.
// Null draws nothing, which lets callers pass optional lines.
void DrawTextLine(const CEvent& e, int x, int y, const char* text) {
    if (text != nullptr) DrawFormattedText(x, y, White(), Font(e), "%s", text);
}

void DrawCentred(int x, int y, double scale, double angle, int picture) {
    DrawImageRotated(x, y, scale, angle, picture, 1, 0);
}

// Picture handle of a script entry (-1 outside the table).
int Entry(const CEvent& e, int index) {
    return index >= 0 && index < EVENT_HANDLE_COUNT ? e.imageHandles[index] : -1;
}

}  // namespace

// ---------------------------------------------------------------- loading

void LoadMessageBox(CEvent& e) {
    // Loads anew on each call, so scripts call it only on their first frame.
    e.boxBaseImage = LoadImage("img1/Event/SerifBase.png", 0);
    e.boxFrameImage = LoadImage("img1/Event/SerifFrame.png", 0);
}

// These entries are the ones other helpers expect: 0 is the banner behind questions and alerts, 1
// and 2 are the join pictures of the recruit pair steps and DrawJoinBannerLines.
void LoadBannerPictures(CEvent& e) {
    LoadScriptPicture(e, 0, "img1/Event/Alert.png");
    LoadScriptPicture(e, 1, "img1/Event/Join1.png");
    LoadScriptPicture(e, 2, "img1/Event/Join2.png");
}

void LoadScriptPicture(CEvent& e, int index, const char* path) {
    if (index < 0 || index >= EVENT_HANDLE_COUNT) return;
    // A handle of 0 means an empty entry. A picture already there is deleted first, so an entry
    // can be loaded again without losing its old handle.
    if (e.imageHandles[index] != 0) DeleteImage(e.imageHandles[index]);
    e.imageHandles[index] = LoadImage(path, 0);
}

// True only until a frame function has raised stepFrame. Going back to step 0 makes it true again
// and would repeat the loading.
bool IsFirstFrame(const CEvent& e) { return e.step == 0 && e.stepFrame == 0; }

// ----------------------------------------------------------- step machine

void GoToStep(CEvent& e, int step) {
    // Code that runs on in the same call after this sees the new step with stepFrame 0, not the
    // old values.
    e.step = step;
    e.stepFrame = 0;
}

// Opens at 10 per frame, 10 on frame 1 and 190 on frame 19, holds 200, and runs back to 0 on frame
// 20 of the closing step. Step 0 is tested first, so it cannot serve as the closing step.
int DarkeningAlpha(const CEvent& e, int closingStep) {
    if (e.step == 0) return e.stepFrame < 20 ? 10 * e.stepFrame : 200;
    if (e.step == closingStep) return 200 - 10 * e.stepFrame;
    return 200;
}

// The alpha is handed on as it comes. Callers pass ramps that leave the range 0 to 255, such as
// 400 - 5 * stepFrame.
void DrawBlackBox(int alpha) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawWhiteFlashBox(int alpha) {
    SetBlendMode(BLEND_ADD, alpha);
    DrawBox(0, 0, 800, 600, White(), 1);
    SetBlendMode(BLEND_NONE, 0);
}

// Changes step on frame 40, at a strength of 120. When it returns true e.step is already nextStep,
// which SwitchScript relies on.
bool WhiteFlashUpStep(CEvent& e, int nextStep) {
    DrawWhiteFlashBox(3 * e.stepFrame);
    if (e.stepFrame < 40) return false;
    GoToStep(e, nextStep);
    return true;
}

// Leaves the step alone: true from frame 20, at a strength of 15, tells the caller to end or move
// on.
bool WhiteFlashDownStep(CEvent& e) {
    DrawWhiteFlashBox(255 - 12 * e.stepFrame);
    return e.stepFrame >= 20;
}

namespace {

// The message comes after the portraits so that it lies over them. Without a dungeon it is drawn
// at full brightness.
void DrawPortraitsAndMessage(CEvent& e) {
    e.DrawPortraits();
    if (e.messageShown == 1) {
        const int* tint = e.dungeon ? e.dungeon->tint : nullptr;
        e.DrawMessage(tint ? tint[0] : 255, tint ? tint[1] : 255, tint ? tint[2] : 255);
    }
}

}  // namespace

// stepFrame is raised before the darkening is worked out, so both the alpha and the step function
// that follows use the same frame number. With drawDungeon false, whatever the caller drew before
// stays under the darkening.
void DrawDungeonFrame(CEvent& e, int closingStep, bool drawDungeon) {
    ++e.stepFrame;
    if (drawDungeon) DrawDungeonBackdrop(e.dungeon);
    DrawBlackBox(DarkeningAlpha(e, closingStep));
    DrawPortraitsAndMessage(e);
}

void DrawDungeonFrameBare(CEvent& e) {
    ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    DrawPortraitsAndMessage(e);
}

void DrawTownFrame(CEvent& e, int backdrop) {
    ++e.stepFrame;
    if (backdrop >= 0 && backdrop < EVENT_HANDLE_COUNT) DrawImage(0, 0, e.imageHandles[backdrop], 1);
    // Fades in from black during step 0 and reaches 0 at frame 60, the frame on which
    // TownOpeningStep moves on.
    if (e.step == 0) DrawBlackBox(300 - 5 * e.stepFrame);
    DrawPortraitsAndMessage(e);
}

// Lets a script slip its own drawing between the darkening and the portraits, and between the
// portraits and the message. Either layer may be null. The message needs a dungeon here; there is
// no fallback brightness.
void LayeredFrame(CEvent& e, int fadeStep, FrameLayer underPortraits, FrameLayer underMessage) {
    ++e.stepFrame;
    DrawDungeonBackdrop(e.dungeon);
    DrawBlackBox(DarkeningAlpha(e, fadeStep));
    if (underPortraits != nullptr) underPortraits(e);
    e.DrawPortraits();
    if (underMessage != nullptr) underMessage(e);
    if (e.messageShown == 1 && e.dungeon != nullptr) {
        e.DrawMessage(e.dungeon->tint[0], e.dungeon->tint[1], e.dungeon->tint[2]);
    }
}

// Moves on at frame 20, just when DarkeningAlpha has reached 200, so step 10 starts on a fully
// darkened scene.
bool OpeningStep(CEvent& e) {
    if (e.step != 0 || e.stepFrame <= 19) return false;
    GoToStep(e, 10);
    return true;
}

bool TownOpeningStep(CEvent& e) {
    if (e.step != 0 || e.stepFrame < 60) return false;
    GoToStep(e, 10);
    return true;
}

bool WaitStep(CEvent& e, int frames, int nextStep) {
    if (e.stepFrame < frames) return false;
    GoToStep(e, nextStep);
    return true;
}

// --------------------------------------------------------------- dialogue

int DialogueThreshold(int showFrame) {
    // Gives the last frame on which decide is still ignored; DialogueStep adds 1. The usual gap is
    // six frames, 50 giving 56, but 0, 20, 30, 60, 100 and 120 get seven: 20 gives 27, the same as
    // 21.
    if (showFrame <= 1) return 7;
    if (showFrame == 20 || showFrame == 21) return 27;
    if (showFrame == 30 || showFrame == 31) return 37;
    if (showFrame == 41) return 47;
    if (showFrame == 60 || showFrame == 61) return 67;
    if (showFrame == 100) return 107;
    if (showFrame == 120) return 127;
    return showFrame + 6;
}

bool DialogueStep(CEvent& e, int showFrame, const char* text, int speaker, int nextStep,
                  int portraitSlot, int portraitId) {
    return TimedDialogueStep(e, showFrame, DialogueThreshold(showFrame) + 1, text, speaker, nextStep,
                             portraitSlot, portraitId);
}

bool TimedDialogueStep(CEvent& e, int showFrame, int decideFrame, const char* text, int speaker,
                       int nextStep, int portraitSlot, int portraitId) {
    // The equality sets the line and portrait once. As a step's first frame is 1 after a frame
    // function, that is the smallest showFrame that takes effect.
    if (e.stepFrame == showFrame) {
        // A slot out of range leaves the portraits as they are, so a line can be spoken without
        // changing them.
        if (portraitSlot >= 0 && portraitSlot < PORTRAIT_SLOT_COUNT) e.SetPortrait(portraitSlot, portraitId);
        e.SetMessage(text, speaker);
    }
    // decideFrame has to lie after showFrame, or an early key press leaves the step before its
    // line was set.
    if (e.stepFrame >= decideFrame && Pressed(e, KEY_DECIDE)) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

// --------------------------------------------------- questions and choices

void DrawQuestionBanner(CEvent& e, const char* line, const char* line2) {
    const char* lines[2] = {line, line2};
    DrawQuestionLines(e, 0, lines, line2 != nullptr ? 2 : 1);
}

namespace {

void DrawQuestionScreen(CEvent& e, int picture, const char* const* lines, int count, bool fading,
                        int alpha) {
    // A new question unfolds over frames 1 to 4, at 0.2 to 0.8 of its height; a fading one is
    // drawn at full height from the start.
    const double sy = !fading && e.stepFrame <= 4 ? 0.2 * e.stepFrame : 1.0;
    const int handle = picture >= 0 && picture < EVENT_HANDLE_COUNT ? e.imageHandles[picture] : -1;
    if (fading) {
        SetBlendMode(BLEND_ALPHA, alpha);
    } else {
        SetBlendMode(BLEND_NONE, 0);
    }
    Tint(e);
    if (e.system) e.system->DrawImageTurned(400, 280, 1.0, sy, 0.0, handle, 0);
    SetBlendMode(BLEND_ADD, 255);
    if (e.system) e.system->DrawImageTurned(400, 280, 1.0, sy, 0.0, handle, 0);
    SetDrawBrightness(255, 255, 255);
    // The text is left untinted and fades in by 50 per frame. Rows stand at 244, 262, 280 and 298,
    // and lines beyond the fourth are dropped.
    SetBlendMode(BLEND_ALPHA, fading ? alpha : 50 * e.stepFrame);
    for (int i = 0; i < count && i < 4; ++i) DrawTextLine(e, 128, 244 + 18 * i, lines[i]);
    SetBlendMode(BLEND_NONE, 0);
}

}  // namespace

void DrawQuestionLines(CEvent& e, int picture, const char* const* lines, int count) {
    DrawQuestionScreen(e, picture, lines, count, false, 0);
}

void DrawQuestionLinesFaded(CEvent& e, int picture, const char* const* lines, int count, int alpha) {
    DrawQuestionScreen(e, picture, lines, count, true, alpha);
}

namespace {

// The two options and the ring; fading draws them at their final sizes
// under alpha.
void DrawChoiceParts(CEvent& e, ChoiceForm form, int leftPicture, int rightPicture, ChoiceShade shade,
                     bool fading, int alpha) {
    // Dereferenced without a test, so callers check system first.
    CSystem& sys = *e.system;
    // The yes/no form replaces whatever pictures were passed in with the system's own.
    if (form == ChoiceForm::YES_NO) {
        leftPicture = sys.choiceYes;
        rightPicture = sys.choiceNo;
    }
    // Frame 0 skips the opening animation, which is how fading gets the final sizes.
    const int f = fading ? 0 : e.stepFrame;
    // Every value but 0 counts as the right option, so the cursor is safe to use as an index.
    const int cursor = sys.yesNoCursor == 0 ? 0 : 1;
    const int pictures[2] = {leftPicture, rightPicture};
    if (fading) SetBlendMode(BLEND_ALPHA, alpha);
    for (int option = 0; option < 2; ++option) {
        const bool selected = option == cursor;
        double scale = selected ? 1.0 : 0.66;
        double angle = 0.0;
        // Over frames 1 to 6 the options grow and turn into place: the selected one from 0.14 to
        // 0.84, the other from 0.1 to 0.6, both from -36 to -6 degrees. Frame 7 jumps to the final
        // size and no turn.
        if (f >= 1 && f <= 6) {
            scale = (selected ? 0.14 : 0.1) * f;
            angle = (6 * f - 42) * kRadPerDegree;
        }
        if (!selected) {
            SetDrawBrightness(128, 128, 128);
        } else if (form == ChoiceForm::YES_NO && shade != ChoiceShade::FULL) {
            Tint(e);
        }
        DrawCentred(500 + 150 * option, 350, scale, angle, pictures[option]);
        SetDrawBrightness(255, 255, 255);
    }
    const int glow = sys.town ? sys.town->smallCirclePicture : -1;
    // The ring turns one degree per frame of play time, so 2 seconds and 15 frames give 135
    // degrees. Using play time instead of stepFrame keeps it turning smoothly when the step
    // changes.
    const int playFrames = sys.playSeconds * 60 + sys.frameInSecond;
    if (shade == ChoiceShade::BAR_AND_RING_TINTED) Tint(e);
    SetBlendMode(BLEND_ADD, fading ? alpha : 255);
    DrawCentred(500 + 150 * cursor, 350, 0.66, playFrames * kRadPerDegree, glow);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace

void DrawChoiceOptions(CEvent& e, ChoiceForm form, int leftPicture, int rightPicture, ChoiceShade shade) {
    if (e.system != nullptr) DrawChoiceParts(e, form, leftPicture, rightPicture, shade, false, 0);
}

void DrawChoiceFaded(CEvent& e, ChoiceForm form, int alpha, int leftPicture, int rightPicture,
                     ChoiceShade shade) {
    if (e.system != nullptr) DrawChoiceParts(e, form, leftPicture, rightPicture, shade, true, alpha);
}

ChoiceOutcome DrawChoice(CEvent& e, ChoiceForm form, int leftPicture, int rightPicture, ChoiceShade shade) {
    if (e.system == nullptr) return ChoiceOutcome::NONE;
    CSystem& sys = *e.system;
    // Drawn before the keys are read, so the options are on screen during the frames that ignore
    // input, and a cursor change shows on the next frame.
    DrawChoiceParts(e, form, leftPicture, rightPicture, shade, false, 0);
    const int f = e.stepFrame;
    const int cursor = sys.yesNoCursor == 0 ? 0 : 1;
    if (f < 10) return ChoiceOutcome::NONE;
    // With two options left and right do the same, swapping the cursor. They win over decide
    // pressed in the same frame.
    if (Pressed(e, KEY_LEFT) || Pressed(e, KEY_RIGHT)) {
        sys.yesNoCursor = cursor == 0 ? 1 : 0;
        return ChoiceOutcome::NONE;
    }
    if (Pressed(e, KEY_DECIDE)) return cursor == 0 ? ChoiceOutcome::LEFT : ChoiceOutcome::RIGHT;
    // Only a yes/no question can be cancelled; a story choice stays until one side is taken.
    if (form == ChoiceForm::YES_NO && Pressed(e, KEY_CANCEL)) return ChoiceOutcome::CANCELLED;
    return ChoiceOutcome::NONE;
}

// No and cancel both end the event; only yes carries the script on to another step.
EventResult YesNoStep(CEvent& e, const char* question, int yesStep) {
    DrawQuestionBanner(e, question);
    switch (DrawChoice(e, ChoiceForm::YES_NO)) {
        case ChoiceOutcome::LEFT: GoToStep(e, yesStep); break;
        case ChoiceOutcome::RIGHT:
        case ChoiceOutcome::CANCELLED: return EventResult::EVENT_DONE;
        case ChoiceOutcome::NONE: break;
    }
    return EventResult::EVENT_CONTINUE;
}

bool StoryChoiceStep(CEvent& e, const char* question, int leftPicture, int rightPicture,
                     int leftStep, int rightStep) {
    DrawQuestionBanner(e, question);
    switch (DrawChoice(e, ChoiceForm::STORY, leftPicture, rightPicture)) {
        case ChoiceOutcome::LEFT: GoToStep(e, leftStep); return true;
        case ChoiceOutcome::RIGHT: GoToStep(e, rightStep); return true;
        // Covers NONE alone in practice, as DrawChoice gives CANCELLED only for the yes/no form.
        default: return false;
    }
}

// ----------------------------------------------------------------- notices

void DrawNoticeLines(CEvent& e, int alpha, const char* const* lines, int count, int firstY, int banner) {
    const int picture = banner >= 0 && banner < EVENT_HANDLE_COUNT ? e.imageHandles[banner] : -1;
    // A strip too short for its lines (the last one and a margin of 10) is
    // stretched down to hold them.
    int width = 0, height = 0;
    // The sizes start at 0, and a height of 0 rules out stretching, so a picture without a size
    // goes through the plain draw.
    GetImageSize(picture, &width, &height);
    // With four lines from 264 the bottom is 264 + 54 + 26 = 344, so a strip less than 110 high is
    // stretched to end there.
    const int bottom = firstY + 18 * (count - 1) + 26;
    const bool stretch = height > 0 && 234 + height < bottom;
    const auto strip = [&] {
        if (stretch) {
            DrawImageStretched(0, 234, width, bottom, picture, 1);
        } else {
            DrawImage(0, 234, picture, 1);
        }
    };
    Tint(e);
    SetBlendMode(BLEND_ALPHA, alpha);
    strip();
    SetBlendMode(BLEND_ADD, alpha);
    strip();
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, alpha);
    for (int i = 0; i < count; ++i) DrawTextLine(e, 128, firstY + 18 * i, lines[i]);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawNoticeBanner(CEvent& e, int alpha, const char* line1, const char* line2, int firstY,
                      int banner) {
    if (line2 == nullptr) {
        // A single line stands at 264 whatever firstY says; firstY counts only for two lines.
        DrawNoticeLines(e, alpha, &line1, 1, 264, banner);
    } else {
        const char* const lines[] = {line1, line2};
        DrawNoticeLines(e, alpha, lines, 2, firstY, banner);
    }
}

bool NoticeShowStep(CEvent& e, const char* line1, int nextStep, const char* line2, int firstY,
                    int banner) {
    DrawNoticeBanner(e, 50 * e.stepFrame, line1, line2, firstY, banner);
    // Ten frames pass before decide counts, by which time the ramp of 50 per frame is well past
    // 255.
    if (e.stepFrame >= 10 && Pressed(e, KEY_DECIDE)) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

bool NoticeHideStep(CEvent& e, const char* line1, int nextStep, const char* line2, int firstY) {
    DrawNoticeBanner(e, 255 - 40 * e.stepFrame, line1, line2, firstY);
    // Leaves on exactly frame 10, so it has to be called on every frame of its step. The ramp is
    // already below 0 from frame 7.
    if (e.stepFrame == 10) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

bool NoticeFadeStep(CEvent& e, const char* line1, int rate, int endFrame, int nextStep,
                    int banner) {
    // rate and endFrame have to fit each other: at a rate of 5 the notice reaches 0 on frame 51,
    // and a smaller endFrame cuts it off while still visible.
    DrawNoticeBanner(e, 255 - rate * e.stepFrame, line1, nullptr, 244, banner);
    if (e.stepFrame < endFrame) return false;
    GoToStep(e, nextStep);
    return true;
}

namespace {

// Holds indices into the event's picture entries, not handles; Entry turns them into handles when
// drawing.
struct JoinPictures {
    int join1;
    int join2;
};

// The join pictures: the box, the plate under the tint and the two arcs.
void DrawJoinPictures(CEvent& e, JoinPictures pictures, int box, int plate, int arcs, int arcOffset) {
    // Returns with alpha blending still set to the strength of the arcs, so callers set their own
    // for the text and reset it at the end.
    DrawBlackBox(box);
    Tint(e);
    SetBlendMode(BLEND_ALPHA, plate);
    DrawCentred(400, 261, 1.0, 0.0, Entry(e, pictures.join2));
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, arcs);
    DrawCentred(400 + arcOffset, 200, 1.0, 0.0, Entry(e, pictures.join1));
    // One picture serves for both arcs, the lower turned by half a circle and shifted the opposite
    // way. An offset of -39 puts them at 361 and 439; at 0 both stand at 400.
    DrawCentred(400 - arcOffset, 322, 1.0, kPi, Entry(e, pictures.join1));
}

void DrawRecruitBanner(CEvent& e, JoinPictures pictures, int box, int plate, int arcs,
                       int arcOffset, int text, const char* name, const char* name2 = nullptr) {
    DrawJoinPictures(e, pictures, box, plate, arcs, arcOffset);
    char line[200];
    // snprintf cuts a long name to fit the buffer, and a null name is printed as empty. The width
    // is measured on the finished line to centre it on x 400.
    std::snprintf(line, sizeof line, "%sが仲間になった！", name ? name : "");
    const int width = GetFormattedTextWidth("%s", line);
    SetBlendMode(BLEND_ALPHA, text);
    DrawTextLine(e, 400 - width / 2, 250, line);
    if (name2 != nullptr) {
        std::snprintf(line, sizeof line, "%sが仲間になった！", name2);
        DrawTextLine(e, 400 - GetFormattedTextWidth("%s", line) / 2, 268, line);
    }
    SetBlendMode(BLEND_NONE, 0);
}

}  // namespace

bool RecruitShowStep(CEvent& e, const char* name, int nextStep, int join1, int join2) {
    const int f = e.stepFrame;
    const int box = e.system ? e.system->Min(175, 5 * f) : 5 * f;
    const int offset = f < 40 ? f - 40 : 0;
    // The parts come in one after another: arcs from frame 1, text from frame 9 (6 * 9 - 50 = 4),
    // plate from frame 17 (6 * 17 - 100 = 2). The arcs close in by one pixel per frame until frame
    // 40.
    DrawRecruitBanner(e, {join1, join2}, box, 6 * f - 100, 6 * f, offset, 6 * f - 50, name);
    if (f >= 120 && Pressed(e, KEY_DECIDE)) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

bool RecruitHideStep(CEvent& e, const char* name, int nextStep, int join1, int join2) {
    const int f = e.stepFrame;
    // The frame number is also the arc offset, so the arcs drift apart by one pixel per frame. The
    // arcs start at 314 and outlast the text, gone by frame 54 against frame 43.
    DrawRecruitBanner(e, {join1, join2}, 175 - 3 * f, 255 - 6 * f, 320 - 6 * f, f, 255 - 6 * f,
                      name);
    if (f > 79) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- pictures

bool PictureStep(CEvent& e, int picture, int nextStep) {
    const int f = e.stepFrame;
    SetBlendMode(BLEND_ALPHA, 6 * f);
    // Slides in from x -19 on frame 1 to 20 on frame 40 and rests there, the place where
    // DrawHeldPicture goes on drawing it.
    DrawImage(f < 40 ? f - 20 : 20, 130, Entry(e, picture), 1);
    SetBlendMode(BLEND_NONE, 0);
    if (f < 80) return false;
    GoToStep(e, nextStep);
    return true;
}

void DrawHeldPicture(CEvent& e, int picture) { DrawImage(20, 130, Entry(e, picture), 1); }

// ---------------------------------------------------------------- battles

bool BattleStep(CEvent& e, int music, const ScriptedEnemy* enemies, int enemyCount, int kind,
                int afterStep, BattleOrder order, void (*beforeEnemies)(CEvent& e)) {
    DrawBlackBox(5 * e.stepFrame);
    if (e.system) e.system->DrawTileWipe(1);
    // The battle is set up once, on exactly frame 60, when the fade to black is complete. Without
    // a system the step does not end.
    if (e.stepFrame != 60 || e.system == nullptr) return false;
    CSystem& sys = *e.system;
    CBattle* battle = sys.battle;
    sys.sceneTimer = 0;
    // The order decides only whether the scene is already SCENE_BATTLE while PlayBgm runs; it is
    // set in both cases before the battle is filled.
    if (order == BattleOrder::SCENE_FIRST) sys.scene = SCENE_BATTLE;
    sys.PlayBgm(music);
    if (battle != nullptr) battle->battleBgm = music;
    sys.scene = SCENE_BATTLE;
    if (battle != nullptr) {
        battle->CreateFriends();
        // The hook runs after the friends exist and before any enemy is spawned.
        if (beforeEnemies != nullptr) beforeEnemies(e);
        for (int i = 0; i < enemyCount; ++i) {
            const ScriptedEnemy& enemy = enemies[i];
            // Slots 0 to 11 belong to the party's side, so an enemy aimed at one of them, or past
            // the last slot, is left out.
            if (enemy.slot < 12 || enemy.slot >= BATTLE_SLOT_COUNT) continue;
            battle->SpawnEnemy(enemy.slot, enemy.enemyId, enemy.variant);
            battle->rematchSlots[enemy.slot] = enemy.enemyId;
        }
        battle->kind = kind;
        if (CParty* party = PartyOf(e)) {
            // Together with the enemy slots above, this keeps the line-up of both sides in
            // rematchSlots.
            for (int i = 0; i < 12; ++i) battle->rematchSlots[i] = party->formation[i];
        }
    }
    // Set before the battle is played, so the script stands on afterStep when it runs again.
    GoToStep(e, afterStep);
    return true;
}

void AfterBattleStep(CEvent& e, const int* bossIds, int bossCount, bool corridor) {
    DrawBlackBox(400 - 5 * e.stepFrame);
    // The fade from black goes on in later frames, but the clearing and recording must happen
    // once, on frame 1.
    if (e.stepFrame != 1) return;
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.messageShown = 0;
    if (CParty* party = PartyOf(e)) {
        // The value stored for each boss is the party's average level at the time, or a plain 1
        // for a corridor fight.
        const int level = corridor ? 1 : party->GetAverageLevel();
        for (int i = 0; i < bossCount; ++i) {
            if (bossIds[i] >= 0 && bossIds[i] < 10000) party->enemyDefeats[bossIds[i]] = level;
        }
    }
    // BattleStep replaced the music, so the floor's own is started again.
    PlayDungeonFloorBgm(e.dungeon);
}

bool RefightAfterBattleStep(CEvent& e, int bossId) {
    // Passing null is fine with a count of 0, as the loop over the bosses does not run. The boss
    // gets a fixed 100 below instead of a level.
    AfterBattleStep(e, nullptr, 0);
    if (e.stepFrame == 1) {
        CParty* party = PartyOf(e);
        if (party != nullptr && bossId >= 0 && bossId < 10000) party->enemyDefeats[bossId] = 100;
    }
    return e.stepFrame >= 100;
}

// ---------------------------------------------------------------- rewards

void FormatItemNotice(CEvent& e, int itemId, int n, char* out, int outSize) {
    if (out == nullptr || outSize <= 0) return;
    const CEquipList* items = e.system ? e.system->equipList : nullptr;
    const char* name = "";
    if (items != nullptr && itemId >= 0 && itemId < ITEM_ID_COUNT && items->names[itemId] != nullptr) {
        name = items->names[itemId];
    }
    const char* kind = nullptr;
    if (itemId >= ITEM_MAIN_FIRST && itemId <= ITEM_MAIN_LAST) {
        kind = "メイン装備";
    } else if (itemId >= ITEM_SUB_FIRST && itemId <= ITEM_SUB_LAST) {
        kind = "サブ装備";
    } else if (itemId >= ITEM_MATERIAL_FIRST && itemId <= ITEM_MATERIAL_LAST) {
        kind = "素材アイテム";
    } else if (itemId >= ITEM_SPECIAL_FIRST && itemId <= ITEM_SPECIAL_LAST) {
        kind = "特殊アイテム";
    }
    // An id outside the four item ranges yields an empty notice, even if the item has a name.
    if (kind == nullptr) {
        out[0] = '\0';
    } else if (n > 1) {
        std::snprintf(out, outSize, "%s「%s」を %d個 手に入れた！", kind, name, n);
    } else {
        std::snprintf(out, outSize, "%s「%s」を手に入れた！", kind, name);
    }
}

void GiveItem(CEvent& e, int itemId, int n, bool capAt200, char* out, int outSize) {
    if (itemId >= 0 && itemId < ITEM_ID_COUNT) {
        CEquipList::ownedCount[itemId] += n;
        CEquipList::everObtained[itemId] = 1;
        // The cap comes after the addition: 195 and 10 make 205 and are cut to 200. Without
        // capAt200 the count may go higher.
        if (capAt200 && CEquipList::ownedCount[itemId] > 200) CEquipList::ownedCount[itemId] = 200;
    }
    FormatItemNotice(e, itemId, n, out, outSize);
}

void GiveMoney(CEvent& e, long long amount, char* out, int outSize) {
    if (CParty* party = PartyOf(e)) party->money += amount;
    if (out != nullptr && outSize > 0) std::snprintf(out, outSize, "%d銭 手に入れた！", static_cast<int>(amount));
}

bool Joined(const CEvent& e, int roster) {
    const CParty* party = PartyOf(e);
    return party != nullptr && roster >= 0 && roster < CHARACTER_RECORD_COUNT && party->joined[roster] != 0;
}

void RecruitCharacter(CEvent& e, int n) {
    CParty* party = PartyOf(e);
    if (party == nullptr || n < 0 || n >= CHARACTER_RECORD_COUNT) return;
    // Someone who has already joined is left alone; going on would overwrite their experience and
    // skill points.
    if (party->joined[n] != 0) return;
    party->joined[n] = 1;
    if (CCharacter* c = party->characters[n]) {
        // A newcomer starts with the party's whole experience, not from nothing.
        c->exp = party->totalExp;
        c->skillPoints = 3;
    }
}

// ------------------------------------------------------------------ flags

void FinishOwnFlag(CEvent& e) {
    // Uses the event's number as the flag index, so it fits only events whose flag has that same
    // number.
    SetEventFlag(e, e.number, static_cast<int>(EventFlagState::EVENT_FINISHED));
}

void SetEventFlag(CEvent& e, int flag, int value) {
    // A flag out of range is ignored without a sign to the caller.
    if (e.eventList == nullptr || flag < 0 || flag >= EVENT_FLAG_COUNT) return;
    e.eventList->flags[flag] = value;
}

// ---------------------------------------------------------- floor changes

EventResult FloorChangeStep(CEvent& e, const FloorDestination& to, bool byStairs) {
    DrawBlackBox(5 * e.stepFrame);
    if (e.stepFrame != 60) return EventResult::EVENT_CONTINUE;
    CDungeon* dungeon = e.dungeon;
    CEventList* list = e.eventList;
    if (dungeon != nullptr) {
        // Has to run before Floor is overwritten, as the explored map belongs to the floor being
        // left.
        if (dungeon->mode == DUNGEON_MODE_TREE) dungeon->SaveExploredMap(dungeon->Floor);
        dungeon->Floor = to.floor;
        dungeon->PosX = to.x;
        dungeon->PosY = to.y;
        dungeon->facing = to.facing;
    }
    // Floors are unlocked only on arrival by stairs, and only while the flag that is tested is
    // still 0. Other ways of reaching floor 4 or 7 skip this.
    if (byStairs && list != nullptr) {
        if (to.floor == 4 && list->flags[400] == 0) list->UnlockFloors4To6();
        if (to.floor == 7 && list->flags[700] == 0) {
            list->UnlockFloors7To20();
            list->ApplyFlagPatch53();
        }
    }
    // The state, the timer and the revealed cell follow the set-up because they concern the new
    // floor.
    SetupDungeonFloor(dungeon, to.floor);
    if (dungeon != nullptr) dungeon->state = DUNGEON_FLOOR_TITLE;
    if (e.system != nullptr) e.system->sceneTimer = 0;
    RevealDungeonCell(dungeon, to.x, to.y);
    return EventResult::EVENT_DONE;
}

bool WarpOutStep(CEvent& e, int x, int y, int nextStep) {
    DrawBlackBox(5 * e.stepFrame);
    // The party is moved on frame 60, behind a box whose ramp has reached 300. WarpInStep starts
    // from there and clears at its own frame 60, so the jump is not seen.
    if (e.stepFrame != 60) return false;
    if (e.dungeon != nullptr) {
        e.dungeon->PosX = x;
        e.dungeon->PosY = y;
    }
    RevealDungeonCell(e.dungeon, x, y);
    GoToStep(e, nextStep);
    return true;
}

EventResult WarpInStep(CEvent& e) {
    DrawBlackBox(300 - 5 * e.stepFrame);
    return e.stepFrame >= 60 ? EventResult::EVENT_DONE : EventResult::EVENT_CONTINUE;
}

// ---------------------------------------------------------------- closing

bool ClosingStep(CEvent& e, bool hideMessage) {
    // Portraits and message go on the first frame, leaving the rest of the step to the darkening,
    // which reaches 0 on frame 20 as this returns true. The caller ends the event.
    if (e.stepFrame == 1) {
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        if (hideMessage) e.messageShown = 0;
    }
    return e.stepFrame > 19;
}

bool TownClosingStep(CEvent& e) {
    DrawBlackBox(5 * e.stepFrame);
    if (e.stepFrame < 60) return false;
    // A plain box at 255 after the ramp leaves the last frame fully black.
    DrawBlackBox(255);
    return true;
}

// ===================================================== middle-floor step kinds
// The step kinds the story scripts of the middle floors add to the kit: the
// two-member recruit banner, glows in a colour, the scene cut, the
// barrier switches and the announcement after a hidden boss.

bool RecruitPairShowStep(CEvent& e, const char* name1, const char* name2, int nextStep) {
    const int f = e.stepFrame;
    const int box = e.system ? e.system->Min(175, 5 * f) : 5 * f;
    const int offset = f < 40 ? f - 40 : 0;
    // Needs the join pictures in entries 1 and 2, where LoadBannerPictures puts them. The ramps
    // are those of RecruitShowStep.
    DrawRecruitBanner(e, {1, 2}, box, 6 * f - 100, 6 * f, offset, 6 * f - 50, name1, name2);
    if (f >= 120 && Pressed(e, KEY_DECIDE)) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

bool RecruitPairHideStep(CEvent& e, const char* name1, const char* name2, int nextStep) {
    const int f = e.stepFrame;
    DrawRecruitBanner(e, {1, 2}, 175 - 3 * f, 255 - 6 * f, 320 - 6 * f, f, 255 - 6 * f, name1, name2);
    if (f > 79) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

void DrawGlow(int strength, int r, int g, int b) {
    SetBlendMode(BLEND_ADD, strength);
    DrawBox(0, 0, 800, 600, MakeColour(r, g, b), 1);
    SetBlendMode(BLEND_NONE, 0);
}

int SceneCutAlpha(int frame, int k, int turnFrame, int clearValue) {
    // clearValue / k is the frame on which the cut is clear again. With k 5, turnFrame 60 and
    // clearValue 600 it gives 295 at frame 59, 300 at frame 60 and 0 at frame 120, so the ramps
    // meet.
    return frame < turnFrame ? k * frame : clearValue - k * frame;
}

namespace {
void LoadSwitchPictures(CEvent& e, const char* picture) {
    if (!IsFirstFrame(e)) return;
    LoadMessageBox(e);
    if (picture != nullptr) LoadScriptPicture(e, 0, picture);
}
}  // namespace

EventResult SwitchScript(CEvent& e, int flagA, int flagB, const char* picture) {
    LoadSwitchPictures(e, picture);
    DrawDungeonFrameBare(e);
    switch (e.step) {
        case 0:
            // Flag A picks the path: 0 goes to step 10, which sets it and clears B, and non-zero
            // goes to step 200, which does the reverse. Using the switch twice thus restores A.
            if (e.stepFrame == 1) GoToStep(e, e.eventList != nullptr && e.eventList->FlagOf(flagA) != 0 ? 200 : 10);
            break;
        case 10:
        case 200:
            // The target is worked out from the old step, 10 to 20 or 200 to 210, but on true
            // e.step is already the new one; that is why the next line compares with 20. The flags
            // change while the flash is at its strongest.
            if (WhiteFlashUpStep(e, e.step + 10)) {
                const bool closeA = e.step == 20;
                SetEventFlag(e, flagA, closeA ? 1 : 0);
                SetEventFlag(e, flagB, closeA ? 0 : 1);
            }
            break;
        case 20:
        case 210:
            if (WhiteFlashDownStep(e)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

EventResult BarrierScript(CEvent& e, const char* notice, const char* picture) {
    LoadSwitchPictures(e, picture);
    DrawDungeonFrameBare(e);
    // The whole script stays in step 0: the notice is set on frame 1, and decide ends the event
    // from frame 8. It changes no flag.
    if (e.step != 0) return EventResult::EVENT_CONTINUE;
    if (e.stepFrame == 1) e.SetMessage(notice, 0);
    if (e.stepFrame > 7 && Pressed(e, KEY_DECIDE)) return EventResult::EVENT_DONE;
    return EventResult::EVENT_CONTINUE;
}

EventResult MarkerScript(CEvent& e) {
    DrawDungeonFrameBare(e);
    return EventResult::EVENT_DONE;
}

const char* const kHiddenBossLines[2] = {"隠しボスを倒したことで、大樹に変化が発生しました。",
                                         "２１Ｆに施されている封印が解けました！"};

bool HiddenBossAnnouncementStep(CEvent& e, int nextStep) {
    return AnnouncementStep(e, kHiddenBossLines[0], kHiddenBossLines[1], nextStep);
}

bool AnnouncementStep(CEvent& e, const char* line1, const char* line2, int nextStep) {
    const int f = e.stepFrame;
    if (f == 20) e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The alpha starts at 50 * 60 - 3000 = 0 on frame 60, so the scene stands for a second stretch
    // without portraits from frame 20 before the notice fades in. Decide counts from frame 80.
    if (f >= 60) DrawNoticeBanner(e, 50 * f - 3000, line1, line2, 264);
    if (f >= 80 && Pressed(e, KEY_DECIDE)) {
        GoToStep(e, nextStep);
        return true;
    }
    return false;
}

// ====================================================== late floors' steps

void DrawAlertBanner(CEvent& e, int alpha) {
    SetBlendMode(BLEND_ALPHA, alpha);
    Tint(e);
    // Reads entry 0 directly, so the alert picture must have been loaded there.
    DrawImage(0, 234, e.imageHandles[0], 1);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawBannerLines(CEvent& e, int alpha, const char* const* lines, int count) {
    DrawNoticeLines(e, alpha, lines, count < 4 ? count : 4, 264);
}

bool AdvanceOnDecide(CEvent& e, int n, int nextStep) {
    // The comparison is strict: with n 26 decide counts from frame 27.
    if (e.stepFrame <= n || !Pressed(e, KEY_DECIDE)) return false;
    GoToStep(e, nextStep);
    return true;
}

const char* SpecialItemBannerText(CEvent& e, int itemId, int count) {
    static const char* const kForms[] = {
        "特殊アイテム「%s」を手に入れた！", "特殊アイテム「%s」を２個手に入れた！",
        "特殊アイテム「%s」を３個手に入れた！", "特殊アイテム「%s」を４個手に入れた！"};
    // One buffer is shared by all calls, so the text lasts only until the next call and must be
    // drawn or copied before that.
    static char text[200];
    // A count of 3 gives index 2, the wording for three. Counts outside 2 to 4 use the wording
    // without a number.
    const int form = count >= 2 && count <= 4 ? count - 1 : 0;
    const CEquipList* items = e.system ? e.system->equipList : nullptr;
    const char* name = "";
    if (items != nullptr && itemId >= 0 && itemId < ITEM_ID_COUNT && items->names[itemId] != nullptr) {
        name = items->names[itemId];
    }
    std::snprintf(text, sizeof text, kForms[form], name);
    return text;
}

bool ItemBannerShowStep(CEvent& e, int itemId, int count, int nextStep) {
    const char* line = SpecialItemBannerText(e, itemId, count);
    DrawBannerLines(e, 50 * e.stepFrame, &line, 1);
    // Showing the banner gives nothing yet; the item is handed over by ItemBannerHideStep.
    if (e.stepFrame < 10 || !Pressed(e, KEY_DECIDE)) return false;
    GoToStep(e, nextStep);
    return true;
}

bool ItemBannerHideStep(CEvent& e, int itemId, int count, int nextStep, bool setToOne) {
    const char* line = SpecialItemBannerText(e, itemId, count);
    DrawBannerLines(e, 255 - 40 * e.stepFrame, &line, 1);
    if (e.stepFrame <= 9) return false;
    // Reached once, on frame 10, because the step changes below. An id out of range gives nothing
    // but still moves on.
    if (itemId >= 0 && itemId < ITEM_ID_COUNT) {
        CEquipList::everObtained[itemId] = 1;
        // setToOne fixes the stock at one whatever was owned and ignores count.
        if (setToOne) {
            CEquipList::ownedCount[itemId] = 1;
        } else {
            CEquipList::ownedCount[itemId] += count;
        }
    }
    GoToStep(e, nextStep);
    return true;
}

bool RuleBannerShowStep(CEvent& e, const char* const (&lines)[4], int nextStep) {
    DrawBannerLines(e, 50 * e.stepFrame, lines, 4);
    // Four lines get a longer reading time, 90 frames, before decide can dismiss them.
    if (e.stepFrame < 90 || !Pressed(e, KEY_DECIDE)) return false;
    GoToStep(e, nextStep);
    return true;
}

bool RuleBannerHideStep(CEvent& e, const char* const (&lines)[4], int nextStep) {
    DrawBannerLines(e, 255 - 40 * e.stepFrame, lines, 4);
    if (e.stepFrame < 10) return false;
    GoToStep(e, nextStep);
    return true;
}

void BeatenAfterBattleStep(CEvent& e, std::initializer_list<int> beaten) {
    DrawBlackBox(400 - 5 * e.stepFrame);
    if (e.stepFrame != 1) return;
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.messageShown = 0;
    if (CParty* party = PartyOf(e)) {
        for (int id : beaten) {
            // Records a fixed 100 for each listed enemy, where AfterBattleStep stores a level.
            if (id >= 0 && id < 10000) party->enemyDefeats[id] = 100;
        }
    }
    PlayDungeonFloorBgm(e.dungeon);
}

// ================================================ the top floors' steps

EventResult MagicOrbScript(CEvent& e, int flashFrames, int noticeFrame, const char* notice) {
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadScriptPicture(e, 0, "img1/Event/Alert.png");
    }
    DrawDungeonFrame(e, 30);
    const int f = e.stepFrame;
    switch (e.step) {
        case 0: OpeningStep(e); break;
        case 10:
            // The flash fades from 244 and is gone by frame 42, so a smaller flashFrames would cut
            // it short.
            DrawWhiteFlashBox(250 - 6 * f);
            WaitStep(e, flashFrames, 20);
            break;
        case 20:
            if (f == noticeFrame) e.SetMessage(notice, 0);
            // Decide counts from noticeFrame + 7, as AdvanceOnDecide leaves out the frame it is
            // given.
            AdvanceOnDecide(e, noticeFrame + 6, 30);
            break;
        case 30:
            DrawWhiteFlashBox(12 * f);
            if (f >= 20) {
                // The flag is finished only on the last frame, at a flash of 240, together with
                // the end of the event.
                FinishOwnFlag(e);
                return EventResult::EVENT_DONE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

bool ApparitionBuildUpStep(CEvent& e, int nextStep) {
    const int f = e.stepFrame;
    // Two short pulses fall from about 200 to 171, then the light starts at 0 on frame 60 and
    // climbs by 3 per frame, passing 255 after frame 145 and reaching 360 at the end.
    DrawWhiteFlashBox(f < 30 ? 200 - f : f < 60 ? 200 - (f - 30) : 3 * (f - 60));
    return WaitStep(e, 180, nextStep);
}

bool ApparitionReleaseStep(CEvent& e, int nextStep) {
    // The light is gone by frame 60; the other 60 frames hold the plain scene.
    DrawWhiteFlashBox(300 - 5 * e.stepFrame);
    return WaitStep(e, 120, nextStep);
}

void RaiseRecordFlag(CEvent& e, int recordFlag, bool onFromOne) {
    if (e.eventList == nullptr) return;
    if (e.eventList->FlagOf(recordFlag) == 0) SetEventFlag(e, recordFlag, 1);
    const int mode = e.eventList->FlagOf(3031);
    // Flag 3031 decides whether the record rises from 1 to 2: with onFromOne any mode from 1 up
    // does, otherwise only mode 1. In mode 0 a record already at 2 stays there.
    if (onFromOne ? mode >= 1 : mode == 1) SetEventFlag(e, recordFlag, 2);
}

int StrongBossVariant(const CEvent& e) {
    // Any mode but 0 gives variant 2, also the modes that RaiseRecordFlag may pass over.
    return e.eventList != nullptr && e.eventList->FlagOf(3031) != 0 ? 2 : 1;
}

// ============================================= the basement floors' steps

void DrawJoinBannerLines(CEvent& e, bool fadingIn, const char* const* lines, int count) {
    const int f = e.stepFrame;
    // Uses the ramps of the recruit steps for free text, but does not change the step; the caller
    // decides when the banner ends. Each line is centred by its own width.
    if (fadingIn) {
        DrawJoinPictures(e, {1, 2}, f * 5 < 175 ? 5 * f : 175, 6 * f - 100, 6 * f, f < 40 ? f - 40 : 0);
    } else {
        DrawJoinPictures(e, {1, 2}, 175 - 3 * f, 255 - 6 * f, 320 - 6 * f, f);
    }
    SetBlendMode(BLEND_ALPHA, fadingIn ? 6 * f - 50 : 255 - 6 * f);
    for (int i = 0; i < count; ++i) {
        DrawTextLine(e, 400 - GetFormattedTextWidth("%s", lines[i]) / 2, 250 + 16 * i, lines[i]);
    }
    SetBlendMode(BLEND_NONE, 0);
}
