// The opening of a new game: from the title into the opening scene, the
// companion offer of a cleared game, and the hard-mode question.
#include <cstdio>

#include "app/save_paths.h"
#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "town/town.h"

namespace {

// Checks the opening event, 30, along its different ways: from the title screen, with the
// companion offer, and with both answers to the hard-mode question. The offer depends on two bytes
// of the system file, so WriteProgress writes or removes that file before the event starts. The
// answers given to Run and Play are keyed by the step that asks: 1 for the offer and 1010 for hard
// mode. Tests that play the opening more than once call NewGame in between, since each run changes
// the party and the flags.
class OpeningTest : public StoryTest {
protected:
    // The system file with its two progress bytes (nothing: no file).
    static void WriteProgress(int byte7, int byte9) {
        // The old file goes first, so a negative byte7 really leaves none, whatever an earlier
        // case wrote.
        std::remove(SystemFilePath().c_str());
        if (byte7 < 0) return;
        FILE* f = std::fopen(SystemFilePath().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Sixteen bytes, all zero except those at offsets 7 and 9.
        for (int i = 0; i < 16; ++i) std::fputc(i == 7 ? byte7 : i == 9 ? byte9 : 0, f);
        std::fclose(f);
    }
    void TearDown() override {
        // The file outlives the game object, so it is removed here to keep it from reaching other
        // tests.
        std::remove(SystemFilePath().c_str());
        StoryTest::TearDown();
    }
    int JoinedCount() {
        int n = 0;
        for (int i = 1; i <= 56; ++i) n += game->party->joined[i] != 0;
        return n;
    }
};

TEST_F(OpeningTest, NewGameFromTheTitleOpensWithTheStory) {
    WriteProgress(-1, 0);
    CSystem& sys = *game->system;
    sys.scene = SCENE_TITLE;
    sys.sceneTimer = 0;
    game->title->state = TITLE_SPLASH;
    // Splash, menu, "new game", the title's fade: the town then starts event 30.
    InjectPadBits(PAD_BUTTON1);
    RunFrame(*game);
    for (int i = 0; i < 60; ++i) {
        InjectPadBits(0);
        RunFrame(*game);
    }
    game->title->menuCursor = 0;
    InjectPadBits(PAD_BUTTON1);
    RunFrame(*game);
    ASSERT_EQ(game->title->state, TITLE_NEW_GAME);
    // No keys are pressed while the title fades. The limit keeps a start that never comes from
    // hanging the test.
    for (int i = 0; i < 400 && sys.scene != SCENE_EVENT; ++i) {
        InjectPadBits(0);
        RunFrame(*game);
    }
    ASSERT_EQ(sys.scene, SCENE_EVENT);
    ASSERT_NE(game->eventList->currentEvent, nullptr);
    EXPECT_EQ(game->eventList->currentEvent->number, 30);
    EXPECT_EQ(sys.placedEventIndex, 30);

    // Answer 1 at step 1010 declines hard mode, so hardMode stays 0 below. Answer 0 would set it
    // to 1.
    const ScriptRun run = Play({{1010, 1}});
    EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
    EXPECT_EQ(sys.scene, SCENE_TOWN);
    EXPECT_EQ(Flag(30), 2);
    EXPECT_EQ(game->party->hardMode, 0);
    // No progress: straight from the black first frame into the fade-in.
    ASSERT_GE(run.steps.size(), 2u);
    EXPECT_EQ(run.steps[1], 2);
    EXPECT_EQ(run.lines.size(), 79u);
    for (const ShownLine& line : run.lines) EXPECT_TRUE(IsFullWidthDialogue(line.text)) << line.step;
    EXPECT_TRUE(VisitsInOrder(run, {2, 10, 180, 200, 240, 250, 260, 270, 310, 311, 312, 320, 380, 390,
                                    400, 550, 551, 560, 640, 641, 650, 800, 810, 1000, 1010, 1020}));
    for (int n = 1; n <= 56; ++n) {
        if (game->party->joined[n] != 0 && game->party->characters[n] != nullptr) {
            EXPECT_EQ(game->party->characters[n]->skillPoints, 3) << n;
        }
    }
    EXPECT_EQ(game->dungeon->tint[1], 225);
    // The town resumes on the square and starts nothing more on its next frame.
    InjectPadBits(0);
    RunFrame(*game);
    EXPECT_EQ(sys.scene, SCENE_TOWN);
}

TEST_F(OpeningTest, CompanionOfferByProgressBytesAndAnswer) {
    struct Case {
        int byte7, byte9;
        int answer;  // -1: no prompt expected
        int joined;
        bool bossFlags;
    };
    // Either byte above zero brings up the offer, and answer 0 accepts it. Byte 7 alone gives 46
    // joined characters; with byte 9 set there are 48, and the boss flags are closed as well. The
    // joined column counts only for accepted offers, since otherwise the number must stay as it
    // was.
    const Case cases[] = {
        {0, 0, -1, 4, false}, {1, 0, 0, 46, false}, {1, 1, 0, 48, true},
        {1, 1, 1, 4, false},  {0, 2, 0, 48, true},
    };
    for (const Case& c : cases) {
        NewGame();
        WriteProgress(c.byte7, c.byte9);
        const int before = JoinedCount();
        std::map<int, int> answers{{1010, 1}};
        // An answer for step 1 is supplied only where the prompt is expected.
        if (c.answer >= 0) answers[1] = c.answer;
        const ScriptRun run = Run(30, answers);
        // The prompt shows itself as step 1 directly after the first step; without it the event
        // goes on to step 2.
        const bool prompted = run.steps.size() > 1 && run.steps[1] == 1;
        EXPECT_EQ(prompted, c.answer >= 0) << c.byte7 << c.byte9;
        EXPECT_EQ(JoinedCount(), c.answer == 0 ? c.joined : before) << c.byte7 << c.byte9;
        EXPECT_EQ(Flag(1610) == 2 && Flag(1710) == 2 && Flag(1811) == 2, c.bossFlags);
        EXPECT_EQ(game->party->enemyDefeats[9342] == 100, c.bossFlags);
    }
}

TEST_F(OpeningTest, HardModeAnswerStartsOnNoAndCancelMeansNo) {
    WriteProgress(-1, 0);
    game->system->yesNoCursor = 0;
    Run(30, {{1010, 0}});
    EXPECT_EQ(game->party->hardMode, 1);
    EXPECT_EQ(Flag(47), 2);

    NewGame();
    // The cursor is put on 0 so that the 1 found at the question proves that the event itself
    // moved it to "no".
    game->system->yesNoCursor = 0;
    Start(30);
    // Walk to the question, then press cancel only.
    for (int i = 0; i < 20000 && game->eventList->currentEvent->step != 1010; ++i)
        EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    EXPECT_EQ(game->system->yesNoCursor, 1);
    // Nine frames with cancel down on every second one, the ninth included, and the question must
    // still be open.
    for (int i = 0; i < 9; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON2 : 0);
    EXPECT_EQ(game->eventList->currentEvent->step, 1010);  // ignored before frame 10
    // Cancel was also down on the frame before, so up to four frames leave room for a release and
    // a new press.
    for (int i = 0; i < 4 && game->eventList->currentEvent->step == 1010; ++i)
        EventFrame(i % 2 == 0 ? PAD_BUTTON2 : 0);
    EXPECT_EQ(game->eventList->currentEvent->step, 1020);
    Play();
    EXPECT_EQ(game->party->hardMode, 0);
    EXPECT_NE(Flag(47), 2);
}

TEST_F(OpeningTest, MusicFadesMoveTheVolumeOneStepAFrameAndRestoreIt) {
    WriteProgress(-1, 0);
    CSystem& sys = *game->system;
    // Volume 0 leaves no room to fade down, and 3 is used up after a few steps. In both cases the
    // volume must come back to where it began.
    for (int volume : {0, 3}) {
        NewGame();
        sys.bgmVolume = volume;
        Start(30);
        int last = volume, biggestMove = 0, framesIn250 = 0;
        CEvent* e = game->eventList->currentEvent;
        while (e->step < 400) {
            // The step is read before the frame runs, so the frame that leaves step 250 still
            // counts towards it.
            const int step = e->step;
            EventFrame(e->stepFrame % 2 == 0 ? PAD_BUTTON1 : 0);
            if (step == 250) ++framesIn250;
            biggestMove = std::max(biggestMove, std::abs(sys.bgmVolume - last));
            last = sys.bgmVolume;
        }
        EXPECT_LE(biggestMove, 1);
        EXPECT_EQ(sys.bgmVolume, volume);
        // The step takes 100 frames at either volume, so its length does not hang on how far the
        // music has to fade.
        EXPECT_EQ(framesIn250, 100);
        Play({{1010, 1}});
    }
}

}  // namespace
