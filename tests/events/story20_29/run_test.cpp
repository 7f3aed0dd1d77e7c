// Floors 25-30 played headless through the frame loop as the player meets
// them: every event starts from its cell, its battles are fought by the
// battle itself, and the game comes back to the dungeon (or, after the
// climax, to the town) with the party able to move on.
#include "tests/support/floor_run.h"

namespace {

class TopFloorsRunTest : public FloorRunTest {
protected:
    CEventList& List() { return *game->eventList; }
    void Unlocked() {
        for (int slot = 0; slot < 12; ++slot) game->party->entryFormation[slot] = game->party->formation[slot];
        List().UnlockExtraFloors();
        List().ApplyFlagPatch70();
        List().ApplyFlagPatch4040();
        for (int n = 2710; n <= 2714; ++n) Flag(n) = 1;  // town event 69's unlocks
    }
    // A battle event met from its cell: the event runs through the frame
    // loop and each of its battles is won the moment it begins (the late
    // bosses and the heaven shadows outlast even the strengthened party),
    // the battle's slot 13 holding `boss`.
    void MeetWinningAtOnce(int number, int boss, int extra = -1) {
        SCOPED_TRACE(number);
        CEvent* placed = Placed(number, extra);
        ASSERT_NE(placed, nullptr);
        D().state = DUNGEON_IDLE;
        Sys().scene = SCENE_DUNGEON;
        D().PosX = placed->cellX;
        D().PosY = placed->cellY;
        D().CheckCell();
        ASSERT_EQ(Sys().scene, SCENE_EVENT);
        bool fought = false;
        for (int frame = 0; frame < 40000; ++frame) {
            if (Sys().scene == SCENE_BATTLE) {
                if (!fought) { EXPECT_EQ(game->battle->rematchSlots[13], boss); }
                fought = true;
                game->battle->Reset();
                Sys().scene = SCENE_EVENT;
                Sys().sceneTimer = 0;
                continue;
            }
            if (List().currentEvent == nullptr && (Sys().scene == SCENE_DUNGEON || Sys().scene == SCENE_TOWN)) break;
            InjectPadBits(frame % 2 == 0 ? PAD_BUTTON1 : 0);
            RunFrame(*game);
        }
        EXPECT_TRUE(fought);
        EXPECT_EQ(List().currentEvent, nullptr);
        EXPECT_TRUE(Sys().scene == SCENE_DUNGEON || Sys().scene == SCENE_TOWN);
    }
    // The barrier cells of a pair stand blocked while their flag is up.
    void ExpectBarriers(int barrier, bool up) {
        int cells = 0;
        for (CEvent* e : List().placedEvents) {
            if (e == nullptr || e->number != barrier) continue;
            ++cells;
            EXPECT_EQ(D().IsBlockedByEvent(e->cellX, e->cellY), up ? 1 : 0) << barrier << " at " << e->cellX;
        }
        EXPECT_GT(cells, 0) << barrier;
    }
};

TEST_F(TopFloorsRunTest, FloorsTwentyFiveToThirtyPlayFromTheirCellsAndReturnToTheDungeon) {
    Unlocked();

    // Floor 25: the centre scene, the water spirit, a seal switch that swaps its pair on both floors.
    OnFloor(25);
    Meet(2529);
    EXPECT_EQ(Flag(2529), 2);
    MeetWinningAtOnce(2514, 9424);
    EXPECT_EQ(Flag(2514), 2);
    ExpectBarriers(2522, true);
    Meet(2520);
    EXPECT_EQ(Flag(2522), 0);
    EXPECT_EQ(Flag(2523), 1);
    ExpectBarriers(2522, false);
    ExpectBarriers(2523, true);
    Meet(2523);  // a standing barrier only tells it is sealed
    EXPECT_EQ(Flag(2523), 1);

    // Floor 26: the switch there acts on the same pair; the story scene; the climax sends the party home.
    OnFloor(26);
    ExpectBarriers(2523, true);
    Meet(2520, 0);
    EXPECT_EQ(Flag(2522), 1);
    EXPECT_EQ(Flag(2523), 0);
    Flag(2610) = 1;  // the last spirit of floor 25 opens it
    Meet(2610);
    EXPECT_EQ(Flag(2610), 2);
    MeetWinningAtOnce(2611, 9430);
    EXPECT_EQ(Sys().scene, SCENE_TOWN);
    EXPECT_EQ(Flag(2620), 2);
    EXPECT_EQ(Flag(2611), 1);

    // Floor 27: the five orbs.
    OnFloor(27);
    for (int n = 2710; n <= 2714; ++n) {
        Meet(n);
        EXPECT_EQ(Flag(n), 2);
        EXPECT_EQ(Placed(n) != nullptr ? D().IsBlockedByEvent(Placed(n)->cellX, Placed(n)->cellY) : 0, 0);
    }

    // Floor 28: the arrival talk, the orb, the guardian's trial and the first fight with the opponent.
    OnFloor(28);
    Meet(2830);
    Meet(2820);
    MeetWinningAtOnce(2821, 9450);
    MeetWinningAtOnce(2822, 9446);
    for (int n : {2830, 2820, 2821, 2822}) EXPECT_EQ(Flag(n), 2);
    EXPECT_EQ(Flag(2850), 1);

    // Floor 29: the four phantoms and their records.
    OnFloor(29);
    for (int n = 2920; n <= 2923; ++n) {
        MeetWinningAtOnce(n, n == 2920 ? 0 : n == 2921 ? 9467 : n == 2922 ? 9470 : 9475);
        EXPECT_EQ(Flag(n), 2);
        EXPECT_EQ(Flag(n + 10), 1);
    }

    // Floor 30: a reset cell, a switch of each colour, the orbs, the trials, two heaven shadows and the pillar.
    OnFloor(30);
    Meet(3020);
    EXPECT_EQ(Flag(3042), 1);
    EXPECT_EQ(Flag(3043), 0);
    Meet(3040, 0);
    EXPECT_EQ(Flag(3042), 0);
    EXPECT_EQ(Flag(3043), 1);
    for (int n : {3021, 3022}) {
        Meet(n);
        EXPECT_EQ(Flag(n), 2);
    }
    for (int n : {3023, 3025}) {
        MeetWinningAtOnce(n, n == 3023 ? 9490 : 9451);
        EXPECT_EQ(Placed(n), nullptr);  // won: gone from the floor until it is set up again
        EXPECT_EQ(Flag(n), 1);
    }
    EXPECT_EQ(Flag(3024), 1);
    EXPECT_EQ(Flag(3026), 1);
    MeetWinningAtOnce(3027, 2206, 6);
    MeetWinningAtOnce(3028, 2256, 56);
    EXPECT_EQ(Placed(3027, 6), nullptr);
    EXPECT_EQ(Placed(3028, 56), nullptr);
    EXPECT_NE(Placed(3027, 10), nullptr);
    Meet(3030);
    EXPECT_EQ(Flag(3031), 1);
    OnFloor(30);  // the floor set up again places the won fights once more
    for (int n : {3023, 3025}) EXPECT_NE(Placed(n), nullptr);
    EXPECT_NE(Placed(3027, 6), nullptr);
}

TEST_F(TopFloorsRunTest, InHardModeTheSpiritWaitsForAPartyWithinItsChallengeLevel) {
    Unlocked();
    OnFloor(25);
    CEvent* spirit = Placed(2514);
    ASSERT_NE(spirit, nullptr);
    game->party->hardMode = 1;
    for (int level : {270, 271}) {
        SCOPED_TRACE(level);
        game->party->characters[1]->level = level;
        Sys().scene = SCENE_DUNGEON;
        D().state = DUNGEON_IDLE;
        D().PosX = spirit->cellX;
        D().PosY = spirit->cellY;
        D().CheckCell();
        if (level <= 270) {
            EXPECT_EQ(Sys().scene, SCENE_EVENT);
            delete List().currentEvent;
            List().currentEvent = nullptr;
        } else {
            EXPECT_EQ(Sys().scene, SCENE_DUNGEON);
            EXPECT_EQ(D().state, DUNGEON_GATE_MESSAGE);
        }
    }
}

}  // namespace
