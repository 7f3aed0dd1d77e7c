// The scenes of floors 10-20 beyond their branches: the frame skeleton, the
// competition of floor 10, a recruit who has joined, the items given only
// while none is owned, the battle step, the end of the first arc in the
// system file and the rushes' battles.
#include <filesystem>
#include <tuple>

#include "app/save_paths.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/events/story10_19/floors_env.h"
#include "town/town.h"

namespace {

// The frame skeleton on one scene: the veil, the opening's 20 frames, the
// dismiss frames of the first line and the closing's 20 frames.
TEST_F(Floors10To14ScriptTest, TheSkeletonTimesTheOpeningLinesAndClosing) {
    Flag(1315) = 1;
    Start(1315);
    CEvent& e = *game->eventList->currentEvent;
    // Decide is sent on each of these frames, so a held button cannot shorten the opening. Step 0
    // lasts through frame 19 and frame 20 moves to step 10.
    for (int f = 1; f <= 20; ++f) {
        EXPECT_EQ(EventFrame(PAD_BUTTON1), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(e.step, f < 20 ? 0 : 10) << f;
    }
    // The first line comes on frame 20 and takes decide from frame 28.
    for (int f = 1; f <= 27; ++f) {
        // Pressing on odd frames and releasing on even ones keeps making fresh presses during the
        // wait, so a line that yields too early is caught on its frame.
        EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(e.step, 10) << f;
    }
    EXPECT_EQ(e.speaker, 1);
    EventFrame(0);
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e.step, 20);
    // Later lines wait a shorter time than the first: seven frames leave the step alone, the
    // eighth is a release and the press on the ninth adds 10, from 20 up to 50.
    for (int s : {20, 30, 40}) {
        for (int f = 1; f <= 7; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(e.step, s);
        EventFrame(0);
        EventFrame(PAD_BUTTON1);
    }
    ASSERT_EQ(e.step, 50);
    // The closing runs 19 frames with the flag still at 1; frame 20 returns EVENT_DONE and writes
    // the 2.
    for (int f = 1; f < 20; ++f) ASSERT_EQ(EventFrame(0), EventResult::EVENT_CONTINUE) << f;
    EXPECT_EQ(Flag(1315), 1);
    EXPECT_EQ(EventFrame(0), EventResult::EVENT_DONE);
    EXPECT_EQ(Flag(1315), 2);
}

TEST_F(Floors10To14ScriptTest, TheCompetitionGoesToTheFirstRewardEntered) {
    CParty& party = *game->party;
    for (int n : {1012, 1015}) Run(n);
    EXPECT_EQ(Flag(1013), 1);
    EXPECT_EQ(Flag(1016), 1);
    // Both enemies are down before either reward is entered, so the outcome hangs on the order of
    // entry and not on which enemy fell.
    party.enemyDefeats[8100] = 1;
    party.enemyDefeats[8101] = 1;
    Run(1016);
    // Taking 1016 brings in 39, shuts the rival 1013 and opens 1014. Event 1017, which the other
    // reward would open, stays at 0.
    EXPECT_EQ(party.joined[39], 1);
    EXPECT_EQ(Flag(1013), 0);
    EXPECT_EQ(Flag(1014), 1);
    EXPECT_EQ(Flag(1017), 0);
    EXPECT_EQ(party.joined[38], 0);
}

TEST_F(Floors10To14ScriptTest, ARecruitOfAMemberWhoHasJoinedChangesNothingOfThem) {
    CParty& party = *game->party;
    party.joined[36] = 1;
    // Marker values that a second recruiting of 36 would replace. Member 37, recruited by the same
    // scene, shows that the recruiting itself still runs.
    party.characters[36]->exp = 77;
    party.characters[36]->skillPoints = 9;
    Flag(1010) = 1;
    Run(1010);
    EXPECT_EQ(Flag(1010), 2);
    EXPECT_EQ(party.characters[36]->exp, 77);
    EXPECT_EQ(party.characters[36]->skillPoints, 9);
    EXPECT_EQ(party.joined[37], 1);
    EXPECT_EQ(party.characters[37]->exp, 4321);
}

TEST_F(Floors10To14ScriptTest, TheCrestIsGivenOnlyWhileNoneIsOwned) {
    // With two owned and no obtained mark, a hand-over would show in either number: a count other
    // than 2 or a mark other than 0.
    CEquipList::ownedCount[850] = 2;
    CEquipList::everObtained[850] = 0;
    Flag(1413) = 1;
    Run(1413);
    EXPECT_EQ(CEquipList::ownedCount[850], 2);
    EXPECT_EQ(CEquipList::everObtained[850], 0);
    EXPECT_EQ(Flag(1413), 2);
}

TEST_F(Floors10To14ScriptTest, TheBattleStepStartsTheBattleOnFrameSixty) {
    Flag(1216) = 1;
    Start(1216);
    CEvent& e = *game->eventList->currentEvent;
    // Entering step 100 directly skips the lines before the battle. The frame counter starts at 0
    // with it, since the step's 60 frames are counted from there.
    e.step = 100;
    e.stepFrame = 0;
    for (int f = 1; f < 60; ++f) {
        EventFrame(0);
        ASSERT_EQ(game->system->scene, SCENE_EVENT) << f;
    }
    EventFrame(0);
    EXPECT_EQ(game->system->scene, SCENE_BATTLE);
    EXPECT_EQ(game->system->sceneTimer, 0);
    CBattle& b = *game->battle;
    EXPECT_EQ(b.kind, BATTLE_KIND_BOSS);
    EXPECT_EQ(b.battleBgm, 210);
    EXPECT_EQ(b.rematchSlots[13], 9120);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(b.rematchSlots[slot], slot + 1);
    // The step has already moved on when the battle starts, so the script resumes behind the
    // battle once the scene returns to the event.
    EXPECT_EQ(e.step, 110);
    EXPECT_EQ(e.stepFrame, 0);
}

TEST_F(Floors15To20ScriptTest, SpecialItemsAreHandedOverOnlyWhileNoneIsOwned) {
    for (auto [number, item] : {std::pair{1510, 851}, {1613, 852}, {2010, 853}, {2011, 854}}) {
        SCOPED_TRACE(number);
        Fresh();
        CEquipList::ownedCount[item] = 2;
        Flag(number) = 1;
        Start(number);
        CEvent& e = *game->eventList->currentEvent;
        PlayUntil(130);
        // The notice cannot be dismissed before frame 10; its fade takes 20 frames.
        for (int f = 1; f < 10; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        EXPECT_EQ(e.step, 130);
        EventFrame(0);
        EventFrame(PAD_BUTTON1);
        ASSERT_EQ(e.step, 140);
        for (int f = 1; f < 20; ++f) {
            EventFrame(PAD_BUTTON1);
            ASSERT_EQ(e.step, 140) << f;
        }
        EventFrame(0);
        EXPECT_EQ(e.step, 150);
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
        EXPECT_EQ(CEquipList::ownedCount[item], 2);
        EXPECT_EQ(CEquipList::everObtained[item], 0);
        EXPECT_EQ(Flag(number), 2);
    }
}

TEST_F(Floors15To20ScriptTest, TheEndOfTheArcWritesTheProgressBytesAndReturnsToTheTown) {
    struct Row {
        const char* name;
        bool hard;
        bool pillars;
        std::vector<unsigned char> before;  // the system file (empty: missing)
        std::vector<unsigned char> progress;  // bytes 7-9 after (empty: still missing)
        bool writable = true;  // whether save/ can be written
    };
    std::vector<unsigned char> zeros(106, 0);
    // A file from an earlier completion: byte 7 is already set, and the 3 in byte 0 shows whether
    // the options survive the rewrite.
    std::vector<unsigned char> marked = zeros;
    marked[7] = 1;
    marked[0] = 3;
    const Row rows[] = {
        {"first completion", false, false, zeros, {1, 0, 0}},
        {"in hard mode", true, false, zeros, {1, 1, 0}},
        {"with the pillars", false, true, zeros, {1, 0, 1}},
        {"hard with the pillars", true, true, zeros, {1, 1, 1}},
        {"again", false, false, marked, {1, 0, 0}},
        {"a short file", false, false, {5, 5, 5}, {1}},
        // A missing file is made with the options of a new game, then marked.
        {"no file", true, false, {}, {1, 1, 0}},
        {"no file, save/ read-only", true, false, {}, {}, false},
    };
    const std::vector<unsigned char> newGameOptions = {32, 16, 1, 80, 10, 1, 0};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        std::filesystem::remove(SystemFilePath());
        if (!row.before.empty()) WriteSystemFile(row.before);
        CParty& party = *game->party;
        CDungeon& d = *game->dungeon;
        party.hardMode = row.hard ? 1 : 0;
        if (row.pillars) Pillars(*game);
        // The party walked in with 1-4 and lost 4 on the way; the records are raised.
        party.formation[3] = 0;
        party.characters[2]->hp = 1;
        d.runVictories = 7;
        party.bestTripVictories = 3;
        // Something has to stand on the floor, or the check below that no placed event is left
        // would prove nothing.
        game->eventList->PlaceEvent(2013, 60, 109, 100);
        // The fault covers the run alone. It is set after the row's own file work and lifted
        // before the result is read and the next row writes.
        if (!row.writable) SetSaveFault(SaveFault::ReadOnly, 0);
        const ScriptRun run = RunTheEnd();
        SetSaveFault(SaveFault::None, 0);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
        EXPECT_EQ(party.hardMode, 0);
        const std::vector<unsigned char> after = SystemFileBytes();
        if (row.progress.empty()) {
            EXPECT_FALSE(std::filesystem::exists(SystemFilePath()));
        } else {
            const std::vector<unsigned char>& options = row.before.empty() ? newGameOptions : row.before;
            ASSERT_GE(after.size(), 7 + row.progress.size());
            if (row.before.empty()) {
                EXPECT_EQ(after.size(), 106u);
            }
            for (std::size_t i = 0; i < row.progress.size(); ++i) EXPECT_EQ(after[7 + i], row.progress[i]) << 7 + i;
            // Bytes 0-6 must come through unchanged. The short file had three bytes, so the second
            // bound compares only 0-2 there and leaves the bytes between them and byte 7
            // unchecked.
            for (std::size_t i = 0; i < 7 && i < options.size(); ++i) EXPECT_EQ(after[i], options[i]) << i;
        }
        EXPECT_EQ(game->system->scene, SCENE_TOWN);
        EXPECT_EQ(game->town->squareCursor, 0);
        EXPECT_EQ(d.state, DUNGEON_FLOOR_TITLE);
        EXPECT_EQ(party.formation[3], 4);
        EXPECT_EQ(party.characters[2]->hp, party.characters[2]->statEffective[STAT_MAX_HP]);
        // The trip's 7 victories beat the record of 3 and become the new record; the trip counter
        // then starts again from 0.
        EXPECT_EQ(party.bestTripVictories, 7);
        EXPECT_EQ(d.runVictories, 0);
        for (CEvent* e : game->eventList->placedEvents) EXPECT_EQ(e, nullptr);
        EXPECT_EQ(Flag(2014), 2);
    }
}

TEST_F(Floors15To20ScriptTest, ASecondCompletionWithThePillarsGivesNoSecondReward) {
    Pillars(*game);
    RunTheEnd();
    EXPECT_EQ(CEquipList::ownedCount[300], 1);
    Pillars(*game);
    // The first run ended in the town, so the scene is put back in the dungeon before the event is
    // played again.
    game->system->scene = SCENE_DUNGEON;
    const ScriptRun run = RunTheEnd();
    EXPECT_EQ(run.battles, std::vector<std::vector<int>>{Boss13(9359)});
    EXPECT_EQ(CEquipList::ownedCount[300], 1);
    EXPECT_EQ(Flag(2015), 2);
    EXPECT_EQ(Flag(2110), 1);
    // A finished floor-16 monster stays finished.
    Flag(1610) = 2;
    game->system->scene = SCENE_DUNGEON;
    // A first completion takes 1610 from 0 to 1; here it is already 2 and must not be reopened.
    RunTheEnd();
    EXPECT_EQ(Flag(1610), 2);
}

TEST_F(Floors15To20ScriptTest, TheRushesStartTheirKindsWithTheirMusicAndBothBroochesAddUp) {
    for (auto [number, kind, step] : {std::tuple{2020, BATTLE_KIND_RUSH1, 110}, {2021, BATTLE_KIND_RUSH2, 100}}) {
        SCOPED_TRACE(number);
        Flag(number) = 1;
        Start(number);
        CEvent& e = *game->eventList->currentEvent;
        for (int f = 0; f < 5000 && game->system->scene == SCENE_EVENT; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        EXPECT_EQ(e.step, step + 10);
        CBattle& b = *game->battle;
        EXPECT_EQ(b.kind, kind);
        EXPECT_EQ(b.battleBgm, 220);
        EXPECT_EQ(b.rematchSlots[13], number == 2020 ? 9001 : 9301);
        // Clearing the battle and restoring the event scene stands in for fighting it, and the
        // script goes on from the step after the battle.
        game->battle->Reset();
        game->system->scene = SCENE_EVENT;
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
    }
    // There is no reset between the two rounds, so each rush adds one to the same count: 1 + 1 =
    // 2, with no check for one already owned.
    EXPECT_EQ(CEquipList::ownedCount[316], 2);
}

}  // namespace
