// The scripts of the town events and of the story events of floors 1-4:
// one class per event number, each adding nothing to CEvent but its Run,
// and the few helpers the scripts of this set share on top of the kit.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"

template <int N>
class CStoryEvent : public CEvent {
public:
    CStoryEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

#define STORY_EVENT(N)              \
    using CEvent##N = CStoryEvent<N>; \
    template <>                     \
    EventResult CStoryEvent<N>::Run();

// The opening and the town's first visits, the shop's repair request.
STORY_EVENT(30)
STORY_EVENT(31)
STORY_EVENT(32)
STORY_EVENT(33)
STORY_EVENT(34)
STORY_EVENT(35)
STORY_EVENT(37)
STORY_EVENT(40)
STORY_EVENT(41)
// Town scenes between dungeon trips.
STORY_EVENT(42)
STORY_EVENT(43)
STORY_EVENT(44)
STORY_EVENT(45)
STORY_EVENT(46)
STORY_EVENT(47)
STORY_EVENT(48)
STORY_EVENT(49)
STORY_EVENT(50)
STORY_EVENT(51)
STORY_EVENT(52)
STORY_EVENT(60)
STORY_EVENT(61)
STORY_EVENT(62)
STORY_EVENT(63)
STORY_EVENT(64)
STORY_EVENT(65)
STORY_EVENT(66)
STORY_EVENT(67)
STORY_EVENT(68)
STORY_EVENT(69)
STORY_EVENT(71)
// Floor 1.
STORY_EVENT(100)
STORY_EVENT(110)
STORY_EVENT(111)
STORY_EVENT(112)
STORY_EVENT(113)
STORY_EVENT(114)
STORY_EVENT(115)
STORY_EVENT(116)
STORY_EVENT(117)
STORY_EVENT(118)
STORY_EVENT(119)
STORY_EVENT(120)
STORY_EVENT(121)
STORY_EVENT(122)
STORY_EVENT(123)
STORY_EVENT(124)
STORY_EVENT(125)
STORY_EVENT(127)
STORY_EVENT(130)
STORY_EVENT(131)
STORY_EVENT(132)
STORY_EVENT(133)
STORY_EVENT(134)
STORY_EVENT(140)

#undef STORY_EVENT

// One line of a dialogue run: in its step, on showFrame, the portrait
// change (slot 0-11, or none; on portraitFrame when that is given) and then
// the text; KEY_DECIDE from decideFrame (0: showFrame + 7) enters next
// (0: step + 10).
struct ScriptLine {
    int step;
    int speaker;
    const char* text;
    int slot = -1;
    int id = 0;
    int next = 0;
    int showFrame = 1;
    int decideFrame = 0;
    int portraitFrame = 0;
};

// Reached while a table of stand-in lines is built at compile time, it
// stops the build: it is no constant expression.
inline void StandInLinesDoNotFit() {}

// The lines of a scene with the lines of some steps given by others (the
// lines members who are there say while another has not joined yet). The
// stand-ins take the lines of the one who is away and no other's: every
// line of others that gives a step another speaker gives a line of the
// same speaker (the one away), and each replaces a line of the scene. A
// member who is there keeps each of their lines (only its words may change,
// where they spoke to the one away); a table that breaks this does not
// build.
template <std::size_t N, std::size_t M>
constexpr std::array<ScriptLine, N> WithLinesOf(const ScriptLine (&lines)[N], const ScriptLine (&others)[M]) {
    std::array<ScriptLine, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = lines[i];
    int away = 0;
    for (const ScriptLine& other : others) {
        bool replaced = false;
        for (std::size_t i = 0; i < N; ++i) {
            if (lines[i].step != other.step) continue;
            if (other.speaker != lines[i].speaker) {
                if (away != 0 && lines[i].speaker != away) StandInLinesDoNotFit();
                away = lines[i].speaker;
            }
            out[i] = other;
            replaced = true;
        }
        if (!replaced) StandInLinesDoNotFit();
    }
    return out;
}
// The same over lines already given by others (two members who have not
// joined).
template <std::size_t N, std::size_t M>
constexpr std::array<ScriptLine, N> WithLinesOf(const std::array<ScriptLine, N>& lines,
                                                const ScriptLine (&others)[M]) {
    ScriptLine plain[N] = {};
    for (std::size_t i = 0; i < N; ++i) plain[i] = lines[i];
    return WithLinesOf(plain, others);
}

// Plays the line of the current step when the table holds one; false when
// the step is not in the table.
bool PlayScriptLine(CEvent& e, const ScriptLine* lines, std::size_t count);
template <std::size_t N>
bool PlayScriptLine(CEvent& e, const ScriptLine (&lines)[N]) {
    return PlayScriptLine(e, lines, N);
}

// A town dialogue scene after its frame preamble: the opening step, the
// lines and the town closing step; true on the closing's last frame, when
// the script writes its flags and returns EVENT_DONE_TO_TOWN.
bool PlayTownScene(CEvent& e, const ScriptLine* lines, std::size_t count, int closingStep);
template <std::size_t N>
bool PlayTownScene(CEvent& e, const ScriptLine (&lines)[N], int closingStep) {
    return PlayTownScene(e, lines, N, closingStep);
}

// A dungeon scene after its frame preamble: the wait step, the lines and
// the closing steps (the portraits leave, the last line stays). Returns the
// closing step that ends on this frame (its frame 20), else 0.
int PlayDungeonScene(CEvent& e, const ScriptLine* lines, std::size_t count,
                     std::initializer_list<int> closingSteps);
template <std::size_t N>
int PlayDungeonScene(CEvent& e, const ScriptLine (&lines)[N], std::initializer_list<int> closingSteps) {
    return PlayDungeonScene(e, lines, N, closingSteps);
}
// The scene in its own lines, or in `inParty` while roster member
// `roster` has joined already (a new game after a clear can start with
// every companion joined): the same steps, said to one of the party.
template <std::size_t N>
int PlayDungeonScene(CEvent& e, int roster, const ScriptLine (&lines)[N], const std::array<ScriptLine, N>& inParty,
                     std::initializer_list<int> closingSteps) {
    return Joined(e, roster) ? PlayDungeonScene(e, inParty.data(), N, closingSteps)
                             : PlayDungeonScene(e, lines, N, closingSteps);
}
template <std::size_t N>
bool PlayTownScene(CEvent& e, int roster, const ScriptLine (&lines)[N], const std::array<ScriptLine, N>& inParty,
                   int closingStep) {
    return Joined(e, roster) ? PlayTownScene(e, inParty.data(), N, closingStep) : PlayTownScene(e, lines, N, closingStep);
}

// A white box over the whole screen at alpha.
void DrawWhiteBox(int alpha);

// Message colour of a town scene.
struct TownColour {
    int r, g, b;
};
// The message colours and backdrops of the town's places.
inline constexpr TownColour kShop{0, 255, 200};
inline constexpr TownColour kSquare{150, 255, 200};
inline constexpr TownColour kLibrary{150, 0, 150};
inline constexpr TownColour kSaveHouse{255, 125, 0};
inline constexpr const char* kShopBackdrop = "img1/Town/BackGround4.png";
inline constexpr const char* kSquareBackdrop = "img1/Town/BackGround0.png";
inline constexpr const char* kLibraryBackdrop = "img1/Town/BackGround2.png";
inline constexpr const char* kSaveHouseBackdrop = "img1/Town/BackGround7.png";
// The frame preamble of a town scene: the first-call loads (colour,
// message box, pictures), the town frame, and music 10 from the first
// frame when music is asked.
void TownPreamble(CEvent& e, TownColour c, std::initializer_list<const char*> pictures, bool music);
// The join banner of a roster character on the two steps from showStep
// (then showStep + 20); true while one of them runs.
bool JoinBanner(CEvent& e, int showStep, int roster);
// On the first frame of the closing step every portrait leaves.
void ClearPortraitsAt(CEvent& e, int closingStep);

// The step the dungeon frame fades out in: the current step when it is one
// of the script's closing steps, else none.
int FadingStep(const CEvent& e, std::initializer_list<int> closingSteps);

// First call of a dungeon script: the message box and the listed pictures
// into their entries (nullptr entries are skipped).
void LoadDungeonScript(CEvent& e, std::initializer_list<const char*> pictures);
// First call of a town script: the message colour into the dungeon tint,
// the message box and the pictures.
void LoadTownScript(CEvent& e, int r, int g, int b, std::initializer_list<const char*> pictures);
// A picture of a roster character by its picture name: img1/Chara/ + name
// + suffix ("_L.png", "2_S.png" ...) into entry index.
void LoadRosterPicture(CEvent& e, int index, int roster, const char* suffix);

// Full name of a roster character ("" when it has no record).
const char* RosterFullName(const CEvent& e, int roster);

// Help panel over the scene: the banner (entry banner) opening to scale,
// the lines 18 pixels apart from y 244 at textAlpha. The veil is the
// caller's.
void DrawHelpPanel(CEvent& e, int banner, double scale, int textAlpha,
                   std::initializer_list<const char*> lines);
// Help page step: veil 180, the panel opening over five frames, the text at
// 50 f; KEY_DECIDE from frame 8 enters next.
bool HelpPageStep(CEvent& e, int banner, std::initializer_list<const char*> lines, int next);

// The first page of a run that raises its veil itself: veil Min(6 f,
// 180), the panel from frame 30 (opening over five frames), the text at
// 50 f - 1500; KEY_DECIDE from frame 38 enters next.
bool DelayedHelpPageStep(CEvent& e, int banner, std::initializer_list<const char*> lines, int next);
// The veil of a run of pages lifts: 180 - 6 f for 30 frames, then next.
bool HelpVeilOffStep(CEvent& e, int next);

// Story item granted: count 1 when none is owned, ever-obtained set.
void GrantStoryItem(int itemId);
// Name text of an item in the item table ("" when none).
const char* ItemName(const CEvent& e, int itemId);
