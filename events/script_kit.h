// The event-script kit: the frame skeleton, the step machine and the shared
// idioms of every event script (dialogue, questions and choices, notices,
// recruit banners, scripted battles, rewards, floor changes, closings).
// Scripts call these from their Run; every constant lives here once.
#pragma once

#include <initializer_list>

#include "events/event.h"

// ---------------------------------------------------------------- loading
// SerifBase / SerifFrame into the message box handles.
void LoadMessageBox(CEvent& e);
// Alert, Join1 and Join2 into imageHandles 0, 1 and 2.
void LoadBannerPictures(CEvent& e);
// Loads a picture into imageHandles[index] (0-127).
void LoadScriptPicture(CEvent& e, int index, const char* path);
// The very first call of a script: step and stepFrame both 0.
bool IsFirstFrame(const CEvent& e);

// ----------------------------------------------------------- step machine
// Enters a step; its first frame then reads stepFrame 1.
void GoToStep(CEvent& e, int step);
// Darkening of the dungeon skeleton: Min(200, 10 f) in step 0, 200 - 10 f in
// the closing step, 200 otherwise.
int DarkeningAlpha(const CEvent& e, int closingStep);
// A black box over the whole screen at alpha (BLEND_ALPHA, then BLEND_NONE).
void DrawBlackBox(int alpha);
// A white box over the whole screen, added at strength alpha (BLEND_ADD).
void DrawWhiteFlashBox(int alpha);
// White flash up: the added white box at 3 f; on frame 40 enters nextStep
// and returns true, the frame on which the script applies its effect.
bool WhiteFlashUpStep(CEvent& e, int nextStep);
// White flash down: the added white box at 255 - 12 f; true on frame 20,
// when the script ends or moves on.
bool WhiteFlashDownStep(CEvent& e);
// The dungeon frame skeleton after the first-frame loads: stepFrame += 1,
// the dungeon as backdrop (unless drawDungeon is false), the darkening,
// the portraits and the message box.
void DrawDungeonFrame(CEvent& e, int closingStep, bool drawDungeon = true);
// The same skeleton without the darkening box (scripts that fade on their own).
void DrawDungeonFrameBare(CEvent& e);
// The floor frame with pictures of the script's own between its layers:
// underPortraits after the darkening, underMessage after the portraits
// (either may be nullptr).
using FrameLayer = void (*)(CEvent& e);
void LayeredFrame(CEvent& e, int fadeStep, FrameLayer underPortraits, FrameLayer underMessage);
// Town variant: stepFrame += 1, the town background (entry backdrop,
// normally 0) at (0, 0), the fade-in of step 0 (300 - 5 f), portraits and
// message box.
void DrawTownFrame(CEvent& e, int backdrop = 0);
// Step 0 of the dungeon skeleton ends after its 20th frame (step 10); true then.
bool OpeningStep(CEvent& e);
// Step 0 of the town variant ends on frame 60 (step 10); true then.
bool TownOpeningStep(CEvent& e);
// Wait step: true (and the next step entered) once stepFrame reaches frames.
bool WaitStep(CEvent& e, int frames, int nextStep);

// --------------------------------------------------------------- dialogue
// The stepFrame a dialogue step must pass before KEY_DECIDE advances it,
// for a message shown on frame showFrame.
int DialogueThreshold(int showFrame);
// Dialogue step: on frame showFrame sets the portrait (when slot is 0-11)
// and the message; KEY_DECIDE while stepFrame is above the threshold enters
// nextStep. True when it advanced.
bool DialogueStep(CEvent& e, int showFrame, const char* text, int speaker, int nextStep,
                  int portraitSlot = -1, int portraitId = 0);
// The same with the first frame that accepts KEY_DECIDE given outright.
bool TimedDialogueStep(CEvent& e, int showFrame, int decideFrame, const char* text, int speaker,
                       int nextStep, int portraitSlot = -1, int portraitId = 0);

// --------------------------------------------------- questions and choices
// Question banner (entry 0 opening vertically) with its question line; a
// second line, when given, stands 18 pixels below the first.
void DrawQuestionBanner(CEvent& e, const char* line, const char* line2 = nullptr);
// The banner of picture entry `picture` opening, with up to four lines from
// y 244, 18 apart.
void DrawQuestionLines(CEvent& e, int picture, const char* const* lines, int count);
// The same at full height, banner and lines fading at alpha.
void DrawQuestionLinesFaded(CEvent& e, int picture, const char* const* lines, int count, int alpha);

enum class ChoiceForm { YES_NO, STORY };
// Brightness of the selected option and the cursor ring: the yes/no form
// tints the selected bar by default; FULL draws both at full brightness,
// BAR_AND_RING_TINTED tints both (the stairs up and the lift).
enum class ChoiceShade { BAR_TINTED, FULL, BAR_AND_RING_TINTED };
enum class ChoiceOutcome { NONE, LEFT, RIGHT, CANCELLED };
// Draws the two options and reads the keys from frame 10: left/right flip
// the system's yesNoCursor; decide picks the option under it; cancel counts
// only in the yes/no form. Pictures: the system's yes/no pictures for
// YES_NO (the arguments are ignored), the script's own for STORY.
ChoiceOutcome DrawChoice(CEvent& e, ChoiceForm form, int leftPicture = 0, int rightPicture = 0,
                         ChoiceShade shade = ChoiceShade::BAR_TINTED);
// The options at their final sizes and the ring, faded at alpha; no keys.
void DrawChoiceFaded(CEvent& e, ChoiceForm form, int alpha, int leftPicture = 0, int rightPicture = 0,
                     ChoiceShade shade = ChoiceShade::BAR_TINTED);
// The drawing of DrawChoice alone (the options and the turning ring), for
// a question that shows its answers without taking input.
void DrawChoiceOptions(CEvent& e, ChoiceForm form, int leftPicture = 0, int rightPicture = 0,
                       ChoiceShade shade = ChoiceShade::BAR_TINTED);
// Yes/no question step: yes enters yesStep; no or cancel ends the event
// (EVENT_DONE). EVENT_CONTINUE otherwise.
EventResult YesNoStep(CEvent& e, const char* question, int yesStep);
// Story choice step: decide enters the step of the option under the cursor.
bool StoryChoiceStep(CEvent& e, const char* question, int leftPicture, int rightPicture,
                     int leftStep, int rightStep);

// ----------------------------------------------------------------- notices
// Notice banner (entry banner, normally 0, at (0, 234)) with one or two
// lines at alpha a; two lines stand at firstY and firstY + 18.
void DrawNoticeBanner(CEvent& e, int alpha, const char* line1, const char* line2 = nullptr,
                      int firstY = 244, int banner = 0);
// The same banner with count lines from firstY, 18 apart.
void DrawNoticeLines(CEvent& e, int alpha, const char* const* lines, int count, int firstY, int banner = 0);
// Showing step (alpha 50 f): KEY_DECIDE from frame 10 enters nextStep.
bool NoticeShowStep(CEvent& e, const char* line1, int nextStep, const char* line2 = nullptr,
                    int firstY = 244, int banner = 0);
// Hiding step (alpha 255 - 40 f): true on frame 10, when the script applies
// the reward; the step then enters nextStep.
bool NoticeHideStep(CEvent& e, const char* line1, int nextStep, const char* line2 = nullptr,
                    int firstY = 244);
// Hiding step of another pace: alpha 255 - rate f; enters nextStep (true)
// on frame endFrame without a key.
bool NoticeFadeStep(CEvent& e, const char* line1, int rate, int endFrame, int nextStep,
                    int banner = 0);

// Recruit banner: showing step ends on KEY_DECIDE from frame 120, hiding
// step after frame 79. The two banner pictures are entries join1 and join2.
bool RecruitShowStep(CEvent& e, const char* name, int nextStep, int join1 = 1, int join2 = 2);
bool RecruitHideStep(CEvent& e, const char* name, int nextStep, int join1 = 1, int join2 = 2);

// ---------------------------------------------------------------- pictures
// Picture step: the picture of entry `picture` comes in from the left at
// alpha 6 f, at (f - 20, 130) until frame 40 and at (20, 130) from then on;
// on frame 80 the step enters nextStep (true then).
bool PictureStep(CEvent& e, int picture, int nextStep);
// The picture of the picture step at rest, for the steps that keep it.
void DrawHeldPicture(CEvent& e, int picture);

// ---------------------------------------------------------------- battles
struct ScriptedEnemy {
    int slot;  // 12-16
    int enemyId;
    int variant;  // 1, or 2 for the stronger set
};
// Battle step: the wipe over 60 frames; on frame 60 starts the battle
// (music, party, enemies, kind, rematch record), enters afterStep and
// returns true.
// Most scripts play the music before they switch the scene; SCENE_FIRST
// switches the scene right after the scene timer.
enum class BattleOrder { MUSIC_FIRST, SCENE_FIRST };
// beforeEnemies, when given, runs between the party's units and the
// enemies (a script's guest members).
bool BattleStep(CEvent& e, int music, const ScriptedEnemy* enemies, int enemyCount, int kind,
                int afterStep, BattleOrder order = BattleOrder::MUSIC_FIRST,
                void (*beforeEnemies)(CEvent& e) = nullptr);
// After-battle backdrop box (400 - 5 f) and, on frame 1, the clean-up:
// portraits out, message hidden, the per-enemy counters of the listed ids
// set to the party's average level, and the floor music.
// With corridor the listed counters are set to 1 instead (corridor battles).
void AfterBattleStep(CEvent& e, const int* bossIds, int bossCount, bool corridor = false);
// After-battle step of a re-fight (no dialogue): the same fade and clean-up
// with the boss's counter set to 100; true on frame 100, when the script
// writes its flags and returns EVENT_DONE.
bool RefightAfterBattleStep(CEvent& e, int bossId);

// ---------------------------------------------------------------- rewards
// Adds n of an item (ever-obtained set); with capAt200 a count above 200
// is lowered to 200. Writes the notice text into out.
void GiveItem(CEvent& e, int itemId, int n, bool capAt200, char* out = nullptr, int outSize = 0);
void FormatItemNotice(CEvent& e, int itemId, int n, char* out, int outSize);
void GiveMoney(CEvent& e, long long amount, char* out = nullptr, int outSize = 0);
// Roster character n joins (when not joined yet) with the party's recruit
// EXP and 3 skill points.
void RecruitCharacter(CEvent& e, int n);
// Whether roster character n has joined the party (false without a party).
bool Joined(const CEvent& e, int roster);

// ------------------------------------------------------------------ flags
// Sets the event's own flag to EVENT_FINISHED (numbers without a flag: nothing).
void FinishOwnFlag(CEvent& e);
void SetEventFlag(CEvent& e, int flag, int value);

// ---------------------------------------------------------- floor changes
struct FloorDestination {
    int floor;
    int x;
    int y;
    int facing;
};
// Floor change step (box 5 f); on frame 60 moves the party and sets up the
// new floor, returning EVENT_DONE; byStairs runs the first-arrival unlocks.
EventResult FloorChangeStep(CEvent& e, const FloorDestination& to, bool byStairs);

// Warp within the floor: the fade-out step (box 5 f) writes and reveals the
// cell on frame 60 and enters nextStep (true then); the fade-in step (box
// 300 - 5 f) ends the event with EVENT_DONE after 60 frames.
bool WarpOutStep(CEvent& e, int x, int y, int nextStep);
EventResult WarpInStep(CEvent& e);

// ---------------------------------------------------------------- closing
// Closing step: on frame 1 all portraits out (and the message hidden when
// hideMessage); true once stepFrame is above 19, when the script sets its
// flags and returns its result.
bool ClosingStep(CEvent& e, bool hideMessage = true);
// Town closing: box 5 f; on frame 60 draws a full black box and returns true.
bool TownClosingStep(CEvent& e);

// ===================================================== middle-floor step kinds
// Recruit banner announcing two members, one line each (y 250 and 268);
// pictures in entries 1 and 2.
bool RecruitPairShowStep(CEvent& e, const char* name1, const char* name2, int nextStep);
bool RecruitPairHideStep(CEvent& e, const char* name1, const char* name2, int nextStep);
// A full-screen box in colour (r, g, b) added at strength (BLEND_ADD), then
// the blend reset.
void DrawGlow(int strength, int r, int g, int b);
// Alpha of a scene cut's black box: k f before turnFrame, clearValue - k f
// from it on.
int SceneCutAlpha(int frame, int k, int turnFrame, int clearValue);
// ------------------------------------------------- the barrier switches
// A switch of a barrier pair: on its first frame the message box (and
// `picture` in entry 0 when given); on frame 1 the step by flagA (200 when
// set, else 10); the white flash up, on its frame 40 flagA closes
// (A := 1, B := 0) or opens (A := 0, B := 1); the flash down ends the event
// on its frame 20.
EventResult SwitchScript(CEvent& e, int flagA, int flagB, const char* picture = nullptr);
// A barrier only shows its one-line notice (speaker 0); decide after frame
// 7 ends it. No flag changes. First-frame loads as for the switch.
EventResult BarrierScript(CEvent& e, const char* notice, const char* picture = nullptr);
// A marker: one frame of the dungeon, portraits and message, then done.
EventResult MarkerScript(CEvent& e);
// The two lines announcing the lifted seal of floor 21.
extern const char* const kHiddenBossLines[2];
// Announcement of a change in the tree: the portraits leave on frame 20,
// the alert strip with the two lines from frame 60 at 50 f - 3000;
// KEY_DECIDE from frame 80 enters nextStep (true then).
bool AnnouncementStep(CEvent& e, const char* line1, const char* line2, int nextStep);
// The announcement after a hidden boss, with kHiddenBossLines.
bool HiddenBossAnnouncementStep(CEvent& e, int nextStep);

// ====================================================== late floors' steps
// The alert banner (entry 0 at (0, 234)) at alpha a under the floor tint.
void DrawAlertBanner(CEvent& e, int alpha);
// The banner at alpha a with up to four lines from (128, 264), 18 apart:
// the banner twice (alpha, then added) under the tint, the lines untinted.
void DrawBannerLines(CEvent& e, int alpha, const char* const* lines, int count);
// Advance on decide after n: once stepFrame > n, KEY_DECIDE enters nextStep.
bool AdvanceOnDecide(CEvent& e, int n, int nextStep);
// The special-item banner text for count 1-4 with the item's table name.
const char* SpecialItemBannerText(CEvent& e, int itemId, int count);
// Item banner: the fade-in (50 f; decide from frame 10 enters nextStep) and
// the fade-out (255 - 40 f); on the fade-out's frame 10 the item is marked
// obtained and count is added (or the owned count set to 1 with setToOne,
// no cap either way) and nextStep is entered (true then).
bool ItemBannerShowStep(CEvent& e, int itemId, int count, int nextStep);
bool ItemBannerHideStep(CEvent& e, int itemId, int count, int nextStep, bool setToOne = false);
// Rule banner: four lines, no reward; the fade-in takes decide from frame
// 90, the fade-out ends on frame 10.
bool RuleBannerShowStep(CEvent& e, const char* const (&lines)[4], int nextStep);
bool RuleBannerHideStep(CEvent& e, const char* const (&lines)[4], int nextStep);
// After-battle step of the late floors: the fade (400 - 5 f) and, on frame
// 1, portraits out, message hidden, each beaten enemy's counter := 100 and
// the floor music. The script ends the step at the length its scene names.
void BeatenAfterBattleStep(CEvent& e, std::initializer_list<int> beaten);

// ================================================ the top floors' steps
// The magic orb: the lead-in, the flash (added white at 250 - 6 f) for
// flashFrames, the notice (speaker 0) on noticeFrame with decide after
// noticeFrame + 6, then the white at 12 f while the veil lifts; on that
// step's frame 20 the orb's own flag := EVENT_FINISHED and EVENT_DONE.
// Message box and Alert.png (entry 0) on the first call.
EventResult MagicOrbScript(CEvent& e, int flashFrames, int noticeFrame, const char* notice);
// The apparition flash, drawn over everything: the build-up (two fading
// pulses, then a glare from frame 60) enters nextStep on frame 180; the
// release (300 - 5 f) enters nextStep on frame 120. True when it moved on.
bool ApparitionBuildUpStep(CEvent& e, int nextStep);
bool ApparitionReleaseStep(CEvent& e, int nextStep);
// The record flag of a repeatable fight after a win: 1 when it was 0, then
// 2 while strong-boss mode (flag 3031) is on; it never goes down. With
// onFromOne the mode counts from 1 upwards, otherwise only at exactly 1.
void RaiseRecordFlag(CEvent& e, int recordFlag, bool onFromOne = false);
// Strong-boss mode: the variant of the late bosses (2 while flag 3031 is not 0).
int StrongBossVariant(const CEvent& e);

// ============================================= the basement floors' steps
// The join pictures (entries 1 and 2) as the recruit banner draws them,
// fading in or out by the step's frame, with up to two lines centred at
// x 400 from y 250, 16 apart (a reward banner).
void DrawJoinBannerLines(CEvent& e, bool fadingIn, const char* const* lines, int count);
