// The event-script kit driven frame by frame through a small test script,
// and the frame loop's handling of the script's results.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/script_kit.h"
#include "events_env.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/support/headless_platform.h"
#include "tests/support/picture_scope.h"

namespace {

constexpr int kDecide = 0, kCancel = 1, kRight = 6;  // entries of CSystem::pressed

// Thirty two-byte characters on one line.
const char* const kLongLine = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";

// The test script: opening, one dialogue line, a yes/no question, closing.
// With `direct` it goes from the opening straight to the closing.
class ScriptProbe : public CEvent {
public:
    // The cell and number are fixed and the extra is 0; the tests look only at steps, messages and
    // flags.
    ScriptProbe(CEventList* list, bool directArg) : direct(directArg) {
        InitEventClass(*this, list, 5, 6, 10001, 0);
    }
    // The frame is drawn before the step is handled, and the 30 passed to the drawing is the
    // closing step, where the darkening fades out again.
    EventResult Run() override {
        if (IsFirstFrame(*this)) {
            LoadMessageBox(*this);
            LoadBannerPictures(*this);
        }
        DrawDungeonFrame(*this, 30);
        switch (step) {
            case 0:
                // The opening itself moves on to step 10 when it ends. With direct set, the step
                // is replaced by 30 in the same frame, so the dialogue never runs.
                if (OpeningStep(*this) && direct) GoToStep(*this, 30);
                break;
            case 10: DialogueStep(*this, 1, "はじめまして@よろしく", -1, 20); break;
            // The result is handed straight back, since no and cancel end the event from here;
            // only yes goes on to step 30.
            case 20: return YesNoStep(*this, "進みますか？", 30);
            case 30:
                if (ClosingStep(*this)) {
                    // Written on the last closing frame only, so the tests can tell a script that
                    // closed properly from one that ended at the question.
                    SetEventFlag(*this, 500, 2);
                    return EventResult::EVENT_DONE;
                }
                break;
        }
        return EventResult::EVENT_CONTINUE;
    }
    bool direct;
};

// Links only the list to the system, dungeon and party, which is enough for the kit's functions
// called directly. Tests that need the frame loop or the battle use EventLoopTest.
class ScriptKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        system = std::make_unique<CSystem>();
        dungeon = std::make_unique<CDungeon>();
        party = std::make_unique<CParty>();
        list = std::make_unique<CEventList>();
        list->system = system.get();
        list->dungeon = dungeon.get();
        list->party = party.get();
        // Text speed and the yes/no cursor change the results below, so they start from known
        // values.
        system->textSpeed = 1;
        system->yesNoCursor = 0;
    }
    // One frame of the script with the given pressed entry (-1: none).
    EventResult Frame(CEvent& e, int pressedEntry = -1) {
        // A press lasts one frame: all entries are cleared before the wanted one is set.
        for (int& p : system->pressed) p = 0;
        if (pressedEntry >= 0) system->pressed[pressedEntry] = 1;
        return e.Run();
    }
    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CEventList> list;
};

TEST_F(ScriptKitTest, TypewriterRevealsFourBytesPerSpeedPerFrame) {
    struct Case {
        int speed;
        int frames;
        size_t bytes;
    };
    // The bytes shown are 4 x speed x frames, capped at the line's 60: speed 3 for 2 frames gives
    // 24, and speed 1 reaches 60 on frame 15 and stays there through frame 40.
    const Case cases[] = {{1, 0, 0},  {1, 1, 4},  {1, 14, 56}, {1, 15, 60}, {1, 40, 60},
                          {3, 2, 24}, {5, 1, 20}, {5, 3, 60}};
    for (const Case& c : cases) {
        ScriptProbe e(list.get(), false);
        system->textSpeed = c.speed;
        e.SetMessage(kLongLine, -1);
        // Each draw counts one typewriter frame, and a new probe per case starts that count at 0.
        for (int i = 0; i < c.frames; ++i) e.DrawMessage(255, 255, 255);
        EXPECT_EQ(e.typewriterFrames, c.frames);
        const auto lines = e.RevealedLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].size(), c.bytes) << "speed " << c.speed << " frames " << c.frames;
    }
}

TEST_F(ScriptKitTest, BoxIsTintedUnlessTheSpeakerIsMinusOne) {
    test_support::Rasterising raster;  // reads the screen
    // A white box makes the tint readable from one pixel: it stays white for speaker -1 and takes
    // the draw colour, here pure blue, for speaker 0. The top byte is masked off because only the
    // colour matters.
    std::vector<uint32_t> pixels(40 * 40, 0xFFFFFFFFu);
    struct Case {
        int speaker;
        uint32_t colour;
    };
    const Case cases[] = {{-1, 0xFFFFFFu}, {0, 0x0000FFu}};
    for (const Case& c : cases) {
        ScriptProbe e(list.get(), false);
        e.boxBaseImage = CreateImageFromPixels(pixels.data(), 40, 40);
        SetDrawTarget(SCREEN_BACK);
        ClearScreen();
        e.SetMessage("あ", c.speaker);
        e.DrawMessage(0, 0, 255);
        int w = 0, h = 0;
        const uint32_t* screen = GetImagePixels(SCREEN_BACK, &w, &h);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen[450 * w + 10] & 0xFFFFFFu, c.colour) << c.speaker;
    }
}

TEST_F(ScriptKitTest, LineEndCountsOneByte) {
    ScriptProbe e(list.get(), false);
    e.SetMessage("あ@いいい", 0);
    // Of the four bytes, the first character takes two and the line end one. The one byte left
    // still shows a whole two-byte character, so a character is never cut in half.
    e.typewriterFrames = 1;  // four bytes
    auto lines = e.RevealedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "あ");
    EXPECT_EQ(lines[1], "い");
    // Eight bytes less three leave five, which round up to the three characters of the second
    // line.
    e.typewriterFrames = 2;
    lines = e.RevealedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "いいい");
}

TEST_F(ScriptKitTest, UnterminatedTextStopsAtTheEndOfTheArray) {
    ScriptProbe e(list.get(), false);  // messageText is all line feeds
    // At speed 1 this many frames would allow 4000 bytes, far more than the array holds, so the
    // stop has to come from the array's size and not from the typewriter.
    e.typewriterFrames = 1000;
    const auto lines = e.RevealedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), static_cast<size_t>(MESSAGE_TEXT_SIZE - 1));  // a line holds 999 bytes
    e.DrawMessage(10, 20, 30);  // and drawing it is safe
}

TEST_F(ScriptKitTest, OpeningDialogueAndYesNoRunFrameByFrame) {
    ScriptProbe e(list.get(), false);
    for (int frame = 1; frame <= 19; ++frame) {
        ASSERT_EQ(Frame(e), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(e.step, 0);
        EXPECT_EQ(e.stepFrame, frame);
    }
    EXPECT_NE(e.boxBaseImage, 0);
    Frame(e);
    EXPECT_EQ(e.step, 10);  // the 20th frame ends the opening
    // A new step starts its frame count at 0, so the next Run is frame 1 of the dialogue.
    EXPECT_EQ(e.stepFrame, 0);

    Frame(e);  // frame 1 of the dialogue sets the message
    EXPECT_EQ(e.messageShown, 1);
    EXPECT_EQ(std::string(e.messageText), "はじめまして@よろしく");
    for (int frame = 2; frame <= 7; ++frame) {
        Frame(e, kDecide);  // too early: ignored and not remembered
        EXPECT_EQ(e.step, 10) << frame;
    }
    // Frame 8 runs without a key. If one of the early presses had been kept, the step would change
    // here.
    Frame(e);
    EXPECT_EQ(e.step, 10);
    Frame(e, kDecide);  // stepFrame 9, above the threshold of 7
    EXPECT_EQ(e.step, 20);

    // Nine presses of decide are ignored. On frame 10 the right key moves the cursor to no, and
    // the decide on frame 11 then ends the event without passing through the closing step.
    for (int frame = 1; frame <= 9; ++frame) {
        EXPECT_EQ(Frame(e, kDecide), EventResult::EVENT_CONTINUE);  // keys from frame 10 only
        EXPECT_EQ(e.step, 20);
    }
    Frame(e, kRight);
    EXPECT_EQ(system->yesNoCursor, 1);
    EXPECT_EQ(Frame(e, kDecide), EventResult::EVENT_DONE);  // "no" ends the event at once
}

TEST_F(ScriptKitTest, CancelEndsTheQuestionAndYesGoesOnToTheClosing) {
    {
        ScriptProbe e(list.get(), false);
        // Enters the question directly. With the count at 10 the next Run is past the nine frames
        // that ignore keys, so the press counts at once. Cancel ends the event although the cursor
        // stands on yes.
        e.step = 20;
        e.stepFrame = 10;
        EXPECT_EQ(Frame(e, kCancel), EventResult::EVENT_DONE);
    }
    ScriptProbe e(list.get(), false);
    e.messageShown = 1;
    e.SetPortrait(9, 100);
    e.step = 20;
    e.stepFrame = 10;
    system->yesNoCursor = 0;
    EXPECT_EQ(Frame(e, kDecide), EventResult::EVENT_CONTINUE);
    EXPECT_EQ(e.step, 30);
    // The first closing frame hides the message and turns the portrait into the previous one,
    // which lets it fade out while the script closes. The flag stays 0 for 19 frames and is set on
    // the 20th, together with the result.
    for (int frame = 1; frame <= 19; ++frame) {
        ASSERT_EQ(Frame(e), EventResult::EVENT_CONTINUE) << frame;
        if (frame == 1) {
            EXPECT_EQ(e.messageShown, 0);
            EXPECT_EQ(e.portraits[9].portraitId, 0);
            EXPECT_EQ(e.portraits[9].previousId, 100);
        }
    }
    EXPECT_EQ(list->flags[500], 0);
    EXPECT_EQ(Frame(e), EventResult::EVENT_DONE);
    EXPECT_EQ(list->flags[500], 2);
}

TEST_F(ScriptKitTest, DarkeningAndDialogueThresholds) {
    ScriptProbe e(list.get(), false);
    struct Case {
        int step, frame, alpha;
    };
    // The darkening grows by 10 a frame and stops at 200: frame 19 gives 190, frame 25 still 200.
    // Steps between opening and closing keep 200 whatever their frame. On the closing step it
    // falls by 10 a frame, from 190 on frame 1 to 0 on frame 20.
    const Case cases[] = {{0, 1, 10}, {0, 19, 190}, {0, 25, 200}, {10, 3, 200}, {30, 1, 190},
                          {30, 20, 0}};
    for (const Case& c : cases) {
        e.step = c.step;
        e.stepFrame = c.frame;
        EXPECT_EQ(DarkeningAlpha(e, 30), c.alpha) << c.step << "/" << c.frame;
    }
    // The rows agree with the number rounded down to a full ten, plus 7: 41 gives 40 + 7 = 47, and
    // 20 and 21 both give 27.
    const int thresholds[][2] = {{1, 7},   {20, 27}, {21, 27}, {30, 37},  {31, 37},
                                 {41, 47}, {60, 67}, {61, 67}, {100, 107}, {120, 127}};
    for (const auto& t : thresholds) EXPECT_EQ(DialogueThreshold(t[0]), t[1]) << t[0];
}

TEST_F(ScriptKitTest, PortraitSlotsFadeAndCrossFade) {
    ScriptProbe e(list.get(), false);
    // The twelve arguments are the twelve slots in order, so 101 is in slot 0 and 102 in slot 11.
    e.SetPortraits(101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 102);
    for (int i = 0; i < 25; ++i) e.DrawPortraits();
    EXPECT_EQ(e.portraits[0].fadeFrames, 25);

    // The same id leaves the fade; SetPortrait with the same id restarts it.
    e.SetPortraits(101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 102);
    EXPECT_EQ(e.portraits[0].fadeFrames, 25);
    e.SetPortrait(0, 101);
    EXPECT_EQ(e.portraits[0].fadeFrames, 0);
    EXPECT_EQ(e.portraits[0].previousId, 101);

    // Twelve zeros: everything slides out over 20 frames.
    for (int i = 0; i < 25; ++i) e.DrawPortraits();
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.portraits[11].previousId, 102);
    // The previous id is cleared only once the slide has been drawn to its end; until then the
    // slot still holds the old picture.
    for (int i = 0; i < 20; ++i) e.DrawPortraits();
    for (const PortraitSlot& slot : e.portraits) {
        EXPECT_EQ(slot.portraitId, 0);
        EXPECT_EQ(slot.previousId, 0);
    }

    // 0 -> id while the old picture still fades: SetPortraits keeps it as
    // the previous one, SetPortrait drops it.
    e.SetPortraits(103, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 25; ++i) e.DrawPortraits();
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // One draw only, so that 103 is still sliding out when 104 arrives; twenty draws would have
    // cleared it and left nothing to keep.
    e.DrawPortraits();
    e.SetPortraits(104, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.portraits[0].previousId, 103);
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.SetPortrait(0, 105);
    EXPECT_EQ(e.portraits[0].previousId, 0);
}

TEST_F(ScriptKitTest, SpeakerNames) {
    ScriptProbe e(list.get(), false);
    char name[160];
    // The name is written here so that the expected text does not depend on the character table.
    std::snprintf(party->characters[3]->fullName, sizeof party->characters[3]->fullName, "%s",
                  "テスト");
    e.SpeakerName(3, name, sizeof name);
    EXPECT_STREQ(name, "テスト");
    // Adding 1000 to a character's index gives the same name with a question mark behind it, for a
    // speaker who is not yet known.
    e.SpeakerName(1003, name, sizeof name);
    EXPECT_STREQ(name, "テスト？");
    e.SpeakerName(104, name, sizeof name);
    EXPECT_STREQ(name, "");
    char a[160], b[160];
    e.SpeakerName(103, a, sizeof a);
    e.SpeakerName(106, b, sizeof b);
    EXPECT_STRNE(a, "");
    EXPECT_STREQ(a, b);
    e.SpeakerName(-1, name, sizeof name);
    EXPECT_STREQ(name, "");
    // The possessing sword speaks as 108 from floor 12 to the end of the
    // first arc: its plate names it.
    e.SpeakerName(108, name, sizeof name);
    EXPECT_STREQ(name, "喰魂の魔剣");
}

TEST_F(ScriptKitTest, Rewards) {
    ScriptProbe e(list.get(), false);
    // The item counts are static and outlive the fixture, so the test sets them first and puts
    // them back to 0 afterwards.
    CEquipList::ownedCount[5] = 199;
    CEquipList::everObtained[5] = 0;
    // With the last argument true the count is capped: 199 + 3 stops at 200. The second call
    // passes false and goes past the cap, to 203.
    GiveItem(e, 5, 3, true);
    EXPECT_EQ(CEquipList::ownedCount[5], 200);
    EXPECT_EQ(CEquipList::everObtained[5], 1);
    GiveItem(e, 5, 3, false);
    EXPECT_EQ(CEquipList::ownedCount[5], 203);
    CEquipList::ownedCount[5] = 0;
    CEquipList::everObtained[5] = 0;

    char text[200];
    struct Case {
        int id, n;
        const char* prefix;
    };
    // One id from each of the four item groups. The notice names the count only when it is above
    // 1, so ids 300 and 900 show one and the other two do not.
    const Case cases[] = {{1, 1, "メイン装備「"}, {300, 2, "サブ装備「"}, {600, 1, "素材アイテム「"},
                          {900, 5, "特殊アイテム「"}};
    for (const Case& c : cases) {
        FormatItemNotice(e, c.id, c.n, text, sizeof text);
        EXPECT_EQ(std::strncmp(text, c.prefix, std::strlen(c.prefix)), 0) << c.id;
        const bool counted = std::strstr(text, "個 手に入れた！") != nullptr;
        EXPECT_EQ(counted, c.n > 1) << c.id;
    }

    party->money = 10;
    GiveMoney(e, 500, text, sizeof text);
    EXPECT_EQ(party->money, 510);
    EXPECT_STREQ(text, "500銭 手に入れた！");

    party->joined[7] = 0;
    party->totalExp = 12345;
    party->characters[7]->skillPoints = 0;
    RecruitCharacter(e, 7);
    EXPECT_EQ(party->joined[7], 1);
    // A recruit starts with the party's total experience and three skill points, however late the
    // joining.
    EXPECT_EQ(party->characters[7]->exp, 12345);
    EXPECT_EQ(party->characters[7]->skillPoints, 3);
    // Set to a value that recruiting would not produce, so that a second call which did anything
    // would show.
    party->characters[7]->skillPoints = 9;
    RecruitCharacter(e, 7);  // already joined: nothing changes
    EXPECT_EQ(party->characters[7]->skillPoints, 9);
}

TEST_F(ScriptKitTest, FloorChangeByStairsUnlocksOnFirstArrival) {
    ScriptProbe e(list.get(), false);
    dungeon->mode = DUNGEON_MODE_CORRIDOR;  // no explored map to write
    const FloorDestination to{4, 60, 61, 2};
    // The frame count is set by hand, since the step function only reads it. Nothing ends before
    // frame 60, and the move itself happens on that frame.
    for (int frame = 1; frame < 60; ++frame) {
        e.stepFrame = frame;
        ASSERT_EQ(FloorChangeStep(e, to, true), EventResult::EVENT_CONTINUE);
    }
    e.stepFrame = 60;
    EXPECT_EQ(FloorChangeStep(e, to, true), EventResult::EVENT_DONE);
    EXPECT_EQ(dungeon->Floor, 4);
    EXPECT_EQ(dungeon->PosX, 60);
    EXPECT_EQ(dungeon->PosY, 61);
    EXPECT_EQ(dungeon->facing, 2);
    EXPECT_EQ(dungeon->state, DUNGEON_FLOOR_TITLE);
    // The arrival flag is the floor times 100, so floor 4 sets 400 and floor 7 sets 700. Flag 53
    // stays 0 on floor 4 and becomes 2 on reaching floor 7.
    EXPECT_EQ(list->flags[400], 1);
    EXPECT_EQ(list->flags[53], 0);

    const FloorDestination seven{7, 50, 50, 4};
    // The count still stands at 60, so this single call completes the change.
    EXPECT_EQ(FloorChangeStep(e, seven, true), EventResult::EVENT_DONE);
    EXPECT_EQ(list->flags[700], 1);
    EXPECT_EQ(list->flags[53], 2);
}

TEST_F(ScriptKitTest, AfterBattleCleansUpOnItsFirstFrame) {
    ScriptProbe e(list.get(), false);
    e.SetPortraits(101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.messageShown = 1;
    const int ids[] = {2150, 2151};
    party->enemyDefeats[2150] = 0;
    party->enemyDefeats[2151] = 0;
    e.stepFrame = 1;
    AfterBattleStep(e, ids, 2);
    EXPECT_EQ(e.messageShown, 0);
    EXPECT_EQ(e.portraits[0].portraitId, 0);
    // The counters are set to the party's average level here, and to 1 in the call below that
    // passes true as its last argument.
    EXPECT_EQ(party->enemyDefeats[2150], party->GetAverageLevel());
    EXPECT_EQ(party->enemyDefeats[2151], party->GetAverageLevel());
    e.stepFrame = 1;
    const int corridor[] = {3000};
    AfterBattleStep(e, corridor, 1, true);
    EXPECT_EQ(party->enemyDefeats[3000], 1);
    // Any write on frame 2 would replace this 5; the clean-up must run once, on frame 1, although
    // the step is called on every frame.
    party->enemyDefeats[2150] = 5;
    e.stepFrame = 2;  // later frames change nothing
    AfterBattleStep(e, ids, 2);
    EXPECT_EQ(party->enemyDefeats[2150], 5);
}

TEST_F(ScriptKitTest, LateFloorBannersAndAfterBattle) {
    ScriptProbe e(list.get(), false);
    // Item banner: decide counts from frame 10 of the fade-in; the count is
    // added once, on frame 10 of the fade-out, with no cap.
    CEquipList::ownedCount[900] = 199;
    CEquipList::everObtained[900] = 0;
    e.step = 10;
    // Decide is down on every frame, but only the one on frame 10 is taken.
    for (int frame = 1; frame <= 10; ++frame) {
        e.stepFrame = frame;
        for (int& p : system->pressed) p = 0;
        system->pressed[kDecide] = 1;
        EXPECT_EQ(ItemBannerShowStep(e, 900, 3, 20), frame == 10) << frame;
    }
    EXPECT_EQ(e.step, 20);
    for (int frame = 1; frame <= 10; ++frame) {
        e.stepFrame = frame;
        EXPECT_EQ(ItemBannerHideStep(e, 900, 3, 30), frame == 10) << frame;
        // The whole amount arrives on frame 10: 199 + 3 = 202, above the 200 at which the capped
        // GiveItem stops.
        EXPECT_EQ(CEquipList::ownedCount[900], frame == 10 ? 202 : 199) << frame;
    }
    EXPECT_EQ(CEquipList::everObtained[900], 1);
    EXPECT_EQ(e.step, 30);
    e.stepFrame = 10;
    // With the last argument true the count is set to 1 rather than raised, here down from 202.
    ItemBannerHideStep(e, 900, 3, 40, true);
    EXPECT_EQ(CEquipList::ownedCount[900], 1);
    CEquipList::ownedCount[900] = 0;
    CEquipList::everObtained[900] = 0;

    struct Text {
        int count;
        const char* tail;
    };
    // Counts 2 and 4 have a wording with a full-width digit. A 7 has none and falls back to the
    // text for a single item, so the banner does not show that number.
    for (const Text& c : {Text{1, "」を手に入れた！"}, Text{2, "」を２個手に入れた！"},
                          Text{4, "」を４個手に入れた！"}, Text{7, "」を手に入れた！"}}) {
        const std::string text = SpecialItemBannerText(e, 900, c.count);
        EXPECT_EQ(text.rfind("特殊アイテム「", 0), 0u) << c.count;
        EXPECT_NE(text.find(c.tail), std::string::npos) << c.count;
    }

    // Rule banner: decide only from frame 90.
    const char* const rules[4] = {"一", "二", "三", "四"};
    e.step = 50;
    for (int frame : {1, 89, 90}) {
        e.stepFrame = frame;
        for (int& p : system->pressed) p = 0;
        system->pressed[kDecide] = 1;
        EXPECT_EQ(RuleBannerShowStep(e, rules, 60), frame == 90) << frame;
    }
    e.stepFrame = 9;
    EXPECT_FALSE(RuleBannerHideStep(e, rules, 70));
    e.stepFrame = 10;
    EXPECT_TRUE(RuleBannerHideStep(e, rules, 70));
    EXPECT_EQ(e.step, 70);

    // Advance on decide after n: a press on frame n is lost.
    e.stepFrame = 7;
    EXPECT_FALSE(AdvanceOnDecide(e, 7, 80));
    e.stepFrame = 8;
    EXPECT_TRUE(AdvanceOnDecide(e, 7, 80));
    for (int& p : system->pressed) p = 0;

    // After the battle every beaten enemy's counter reads 100.
    e.SetPortraits(101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.messageShown = 1;
    // One counter starts at 3 and the other at 0, which shows that the 100 is assigned and not
    // added.
    party->enemyDefeats[9460] = 3;
    party->enemyDefeats[9461] = 0;
    e.stepFrame = 1;
    BeatenAfterBattleStep(e, {9460, 9461});
    EXPECT_EQ(e.messageShown, 0);
    EXPECT_EQ(e.portraits[0].portraitId, 0);
    EXPECT_EQ(party->enemyDefeats[9460], 100);
    EXPECT_EQ(party->enemyDefeats[9461], 100);
}

TEST_F(ScriptKitTest, WarpWithinTheFloor) {
    ScriptProbe e(list.get(), false);
    e.step = 40;
    for (int frame = 1; frame < 60; ++frame) {
        e.stepFrame = frame;
        ASSERT_FALSE(WarpOutStep(e, 33, 44, 50));
    }
    // The position changes on frame 60 of the way out, and the way in takes another 60, which
    // together make the 120 frames of a warp tile.
    e.stepFrame = 60;
    ASSERT_TRUE(WarpOutStep(e, 33, 44, 50));
    EXPECT_EQ(dungeon->PosX, 33);
    EXPECT_EQ(dungeon->PosY, 44);
    EXPECT_EQ(e.step, 50);
    e.stepFrame = 59;
    EXPECT_EQ(WarpInStep(e), EventResult::EVENT_CONTINUE);
    e.stepFrame = 60;
    EXPECT_EQ(WarpInStep(e), EventResult::EVENT_DONE);
}

TEST_F(ScriptKitTest, TownVariantOpensOverSixtyFramesAndClosesToTheTown) {
    ScriptProbe e(list.get(), false);
    // The count is not set by hand here: the town frame drawn before each call moves it on, so the
    // drawing must come first. The town opens in 60 frames, where the dungeon opening takes 20.
    for (int frame = 1; frame < 60; ++frame) {
        DrawTownFrame(e);
        ASSERT_FALSE(TownOpeningStep(e)) << frame;
    }
    DrawTownFrame(e);
    EXPECT_TRUE(TownOpeningStep(e));
    EXPECT_EQ(e.step, 10);
    // The closing counts from the start of its own step, so it needs a full 60 frames again.
    GoToStep(e, 90);
    for (int frame = 1; frame < 60; ++frame) {
        DrawTownFrame(e);
        ASSERT_FALSE(TownClosingStep(e)) << frame;
    }
    DrawTownFrame(e);
    EXPECT_TRUE(TownClosingStep(e));
}

// The frame loop with the whole set of scene objects.
class EventLoopTest : public ::testing::Test {
protected:
    // The whole object set is built once and shared by the tests of this suite, so what a test
    // leaves in it is seen by the next one.
    static void SetUpTestSuite() {
        objects = new GameObjects();
        objects->effect = MakeEffectImages();
        BuildGameObjects(*objects);
    }
    // Restores the shared state that the tests change: scene, screen effect and placed events.
    void SetUp() override {
        objects->system->screenEffect = 0;
        objects->system->scene = SCENE_EVENT;
        list().ClearPlacedEvents();
    }
    static CEventList& list() { return *objects->eventList; }
    static GameObjects* objects;
};
GameObjects* EventLoopTest::objects = nullptr;

TEST_F(EventLoopTest, ScriptRunsUntilDoneAndTheLoopReturnsToTheDungeon) {
    // The list receives the event by raw pointer and the loop disposes of it, so the test must not
    // delete it. The probe skips its dialogue, since no key is pressed here.
    list().currentEvent = new ScriptProbe(&list(), true);
    int frames = 0;
    while (objects->system->scene == SCENE_EVENT && frames < 200) {
        ASSERT_TRUE(RunFrame(*objects));
        ++frames;
    }
    EXPECT_EQ(frames, 40);  // 20 opening frames and 20 closing frames
    EXPECT_EQ(objects->system->scene, SCENE_DUNGEON);
    EXPECT_EQ(objects->system->sceneTimer, 1);
    EXPECT_EQ(list().currentEvent, nullptr);
    EXPECT_EQ(list().flags[500], 2);
}

TEST_F(EventLoopTest, ResultsOfTheScript) {
    ProbeFactoryScope probe;
    struct Case {
        EventResult result;
        int scene;
        bool currentKept;
        bool placedKept;
    };
    // Only a continuing script stays current. Of the three endings, one removes the placed event
    // and one leads to the town instead of the dungeon.
    const Case cases[] = {
        {EventResult::EVENT_CONTINUE, SCENE_EVENT, true, true},
        {EventResult::EVENT_DONE, SCENE_DUNGEON, false, true},
        {EventResult::EVENT_DONE_REMOVE, SCENE_DUNGEON, false, false},
        {EventResult::EVENT_DONE_TO_TOWN, SCENE_TOWN, false, true},
    };
    for (const Case& c : cases) {
        list().ClearPlacedEvents();
        list().PlaceEvent(3, 10, 10, 185);
        list().PlaceEvent(3, 11, 10, 186);
        objects->system->scene = SCENE_EVENT;
        // Names slot 1 as the place the event was started from. The removing result must clear
        // that slot alone, which is why slot 0 is checked in every case.
        objects->system->placedEventIndex = 1;
        ASSERT_TRUE(list().StartEvent(3, 11, 10, 186));
        HandleEventResult(*objects, c.result);
        EXPECT_EQ(objects->system->scene, c.scene);
        EXPECT_EQ(list().currentEvent != nullptr, c.currentKept);
        EXPECT_EQ(list().placedEvents[1] != nullptr, c.placedKept);
        EXPECT_NE(list().placedEvents[0], nullptr);
    }
    delete list().currentEvent;
    list().currentEvent = nullptr;
    list().ClearPlacedEvents();
}

TEST_F(EventLoopTest, BattleStepHandsOverToTheBattle) {
    ScriptProbe e(&list(), false);
    e.step = 50;
    for (int frame = 1; frame < 60; ++frame) {
        e.stepFrame = frame;
        ASSERT_FALSE(BattleStep(e, 200, nullptr, 0, BATTLE_KIND_BOSS, 60));
    }
    // The first four places hold members 1 to 4 and the rest are empty, so the rematch slots can
    // be checked against a known formation.
    for (int i = 0; i < 12; ++i) objects->party->formation[i] = i < 4 ? i + 1 : 0;
    e.stepFrame = 60;
    ASSERT_TRUE(BattleStep(e, 200, nullptr, 0, BATTLE_KIND_BOSS, 60));
    EXPECT_EQ(objects->system->scene, SCENE_BATTLE);
    EXPECT_EQ(objects->system->sceneTimer, 0);
    EXPECT_EQ(objects->battle->kind, BATTLE_KIND_BOSS);
    EXPECT_EQ(objects->battle->battleBgm, 200);
    EXPECT_EQ(objects->battle->rematchSlots[0], 1);
    EXPECT_EQ(e.step, 60);
    // The script is already on the next step with a fresh count when the battle begins, so it
    // carries on from there afterwards.
    EXPECT_EQ(e.stepFrame, 0);
    // The objects are shared, so the scene does not stay on the battle.
    objects->system->scene = SCENE_EVENT;
}

}  // namespace
