// The first visit to each facility: the town starts the facility's scene,
// which plays once and returns to the same facility.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Walks the party into a facility and follows its first scene from the town's own frame to the
// return to town, checking line counts, tint, flags and the key gift. EnterFacility sets up the
// town and runs one frame, which may switch the game to the event scene; Play then runs the event
// to its end. Two tests step the frames by hand instead, to stop a scene midway.
class TownVisitTest : public StoryTest {
protected:
    // The opening is done; the party walks into a facility.
    void EnterFacility(TownFacility facility) {
        Flag(30) = 2;
        game->town->facility = facility;
        game->system->scene = SCENE_TOWN;
        // No button is held, so the one frame shows what entering alone starts.
        InjectPadBits(0);
        RunFrame(*game);
    }
    int CurrentNumber() {
        CEvent* e = game->eventList->currentEvent;
        return e ? e->number : 0;
    }
};

TEST_F(TownVisitTest, EachFacilityPlaysItsSceneOnce) {
    struct Case {
        int number;
        TownFacility facility;
        std::size_t lines;
        int tint[3];
    };
    const Case cases[] = {
        {31, TOWN_LEVEL_HALL, 15, {255, 25, 0}},   {32, TOWN_LIBRARY, 13, {150, 0, 150}},
        {33, TOWN_PARTY_OFFICE, 15, {255, 225, 0}}, {34, TOWN_SHOP, 19, {0, 255, 200}},
        {35, TOWN_ARCHIVE, 12, {0, 150, 255}},      {37, TOWN_SAVE_HOUSE, 22, {255, 125, 0}},
    };
    for (const Case& c : cases) {
        // A flag of 1 lets the town start the scene and 2 records that it has played, which is why
        // the second entry below stays in the town.
        ASSERT_EQ(Flag(c.number), 1) << c.number;
        EnterFacility(c.facility);
        ASSERT_EQ(game->system->scene, SCENE_EVENT) << c.number;
        ASSERT_EQ(CurrentNumber(), c.number);
        const ScriptRun run = Play();
        EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN) << c.number;
        EXPECT_EQ(Flag(c.number), 2) << c.number;
        EXPECT_EQ(game->system->scene, SCENE_TOWN);
        EXPECT_EQ(game->town->facility, c.facility);
        EXPECT_EQ(run.lines.size(), c.lines) << c.number;
        ExpectFullWidth(run, c.number);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(game->dungeon->tint[k], c.tint[k]) << c.number;
        // The next visit starts nothing.
        EnterFacility(c.facility);
        EXPECT_EQ(game->system->scene, SCENE_TOWN) << c.number;
    }
}

TEST_F(TownVisitTest, SaveHouseAddsOneKeyToThoseOwned) {
    CEquipList::ownedCount[801] = 2;
    CEquipList::everObtained[801] = 0;
    EnterFacility(TOWN_SAVE_HOUSE);
    Start(37);
    CEvent* e = game->eventList->currentEvent;
    // Pressing on even frames and releasing on odd ones makes each press a new one; the limit of
    // 5000 ends the loop if step 250 never comes.
    for (int i = 0; i < 5000 && e->step != 250; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    // The notice only shows: the key is counted on the closing's last frame.
    EXPECT_EQ(CEquipList::ownedCount[801], 2);
    // Play takes up the event where the loop left it: the last 60 frames bring the count from 2 to
    // 3 and mark the key as obtained.
    const ScriptRun run = Play();
    EXPECT_EQ(CEquipList::ownedCount[801], 3);
    EXPECT_EQ(CEquipList::everObtained[801], 1);
    EXPECT_EQ(run.frames, 60);
}

TEST_F(TownVisitTest, SaveHouseKeeperPartsWithTheLineHeSaidBeforeTheGift) {
    EnterFacility(TOWN_SAVE_HOUSE);
    const ScriptRun run = Play();
    // Guards the indexes 14 and 21 used below.
    ASSERT_EQ(run.lines.size(), 22u);
    const ShownLine& before = run.lines[14];
    const ShownLine& parting = run.lines[21];
    EXPECT_EQ(before.step, 150);
    EXPECT_EQ(parting.step, 240);
    EXPECT_EQ(before.speaker, 101);
    EXPECT_EQ(parting.speaker, 101);
    EXPECT_EQ(before.text, parting.text);
    // The parting comes after the key was handed over: it must not offer it
    // again.
    EXPECT_EQ(parting.text.find("贈り物"), std::string::npos) << parting.text;
}

TEST_F(TownVisitTest, ArchiveRepeatsOneLineUnderTwoSpeakers) {
    const ScriptRun run = Run(35);
    ASSERT_EQ(run.lines.size(), 12u);
    // The two lines are compared with each other, so a rewording has to change both.
    EXPECT_EQ(run.lines[5].text, run.lines[6].text);
    EXPECT_EQ(run.lines[5].speaker, 1);
    EXPECT_EQ(run.lines[6].speaker, 2);
}

TEST_F(TownVisitTest, LibraryKeeperSlidesInBeforeHerLine) {
    Start(32);
    CEvent* e = game->eventList->currentEvent;
    for (int i = 0; i < 3000 && e->step != 40; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(e->step, 40);
    EventFrame(0);
    EXPECT_EQ(e->portraits[0].portraitId, 29);
    EXPECT_NE(e->speaker, 29);
    int frame = 1;
    // With the frame above this makes 37 frames; the presses fall on the even ones, 2 to 36, and
    // none of them may move the step.
    for (; frame < 37; ++frame) EventFrame(frame % 2 == 1 ? PAD_BUTTON1 : 0);
    EXPECT_EQ(e->speaker, 29);
    EXPECT_EQ(e->step, 40);  // decide is ignored before frame 38
    // Frame 38 passes without a button, so the one on frame 39 is a fresh press.
    EventFrame(0);
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e->step, 50);
}

}  // namespace
