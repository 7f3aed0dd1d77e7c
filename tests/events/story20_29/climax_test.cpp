// The floor-26 climax (2611): the character the sword chooses, the move of
// that character to the first slot for the second battle and the return to
// the town that undoes it, the portraits of the chosen character, and the
// music's fade and return in the white-out.
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tests/events/story20_29/floors_env.h"
#include "tables/character.h"

namespace {

class TopFloorsClimaxTest : public TopFloorsTest {
protected:
    CParty& Party() { return *game->party; }
    CEvent& Climax() { return *game->eventList->currentEvent; }
    // A party of the listed roster numbers in slots 0.. (0: an empty slot).
    void Lineup(std::vector<int> members) {
        for (int s = 0; s < 12; ++s) {
            const int n = s < static_cast<int>(members.size()) ? members[s] : 0;
            Party().formation[s] = n;
            Party().entryFormation[s] = n;
            if (n != 0) Party().joined[n] = 1;
        }
    }
    void StartClimax() {
        Flag(2611) = 1;
        Start(2611);
        EventFrame(0);  // the first frame makes the choice
    }
};

TEST_F(TopFloorsClimaxTest, TheSwordChoosesItsSubclassBearerInTheFormationElseCharacterOneElseTheFirstMember) {
    struct Row {
        const char* name;
        std::vector<int> lineup;
        std::vector<int> bearers;  // joined characters of subclass 120
        int chosen;
    };
    const Row rows[] = {
        {"a bearer in the reserve row", {2, 3, 1, 4, 0, 7}, {7}, 7},
        {"a bearer who is not in the formation", {2, 1, 3}, {9}, 1},
        {"no bearer, character 1 in the party", {3, 4, 1}, {}, 1},
        {"no bearer, no character 1", {0, 0, 5, 6, 3}, {}, 5},
        // The higher bearer is not in the formation and character 1 is absent: the first member.
        {"two bearers: only the higher one counts", {2, 8, 3, 4}, {8, 12}, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fresh(26);
        for (int n = 1; n <= 56; ++n) Party().characters[n]->subclass = 0;
        Lineup(r.lineup);
        for (int n : r.bearers) {
            Party().joined[n] = 1;
            Party().characters[n]->subclass = 120;
        }
        StartClimax();
        EXPECT_EQ(Climax().scriptVars[10], r.chosen);
        delete game->eventList->currentEvent;
        game->eventList->currentEvent = nullptr;
    }
}

TEST_F(TopFloorsClimaxTest, TheChosenFightsInTheFirstSlotAndTheReturnToTownRestoresTheEntryFormationAtFullStrength) {
    for (bool alreadyFirst : {false, true}) {
        SCOPED_TRACE(alreadyFirst);
        Fresh(26);
        for (int n = 1; n <= 56; ++n) Party().characters[n]->subclass = 0;
        const std::vector<int> lineup = alreadyFirst ? std::vector<int>{6, 2, 3, 4, 5} : std::vector<int>{2, 3, 4, 6, 5};
        Lineup(lineup);
        Party().characters[6]->subclass = 120;
        StartClimax();
        ASSERT_EQ(Climax().scriptVars[10], 6);
        ASSERT_TRUE(PlayUntil(470));
        ASSERT_TRUE(PlayUntil(480));
        EXPECT_EQ(game->battle->kind, 300);
        game->battle->Reset();
        game->system->scene = SCENE_EVENT;
        ASSERT_TRUE(PlayUntil(730));
        for (int f = 0; f < 60; ++f) EventFrame(0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        EXPECT_EQ(game->battle->kind, 310);
        std::vector<int> expected = lineup;
        if (!alreadyFirst) std::swap(expected[0], expected[3]);
        for (int s = 0; s < 5; ++s) EXPECT_EQ(Party().formation[s], expected[s]) << "slot " << s;
        EXPECT_EQ(Climax().scriptVars[10], 6);
        game->battle->Reset();
        game->system->scene = SCENE_EVENT;
        // The chosen character's portrait stands in slot 11 when the dragon speaks.
        ASSERT_TRUE(PlayUntil(770));
        EXPECT_EQ(Climax().portraits[11].portraitId, 6);
        for (int n : lineup) {
            if (n != 0) Party().characters[n]->hp = 1;
        }
        const ScriptRun run = Play({}, 60000);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
        EXPECT_EQ(game->system->scene, SCENE_TOWN);
        EXPECT_EQ(Flag(2620), 2);
        EXPECT_EQ(Flag(2611), 1);  // the climax can be played again
        for (int s = 0; s < 5; ++s) EXPECT_EQ(Party().formation[s], lineup[s]) << "slot " << s;
        for (int n : lineup) {
            if (n == 0) continue;
            const CCharacter& c = *Party().characters[n];
            EXPECT_EQ(c.hp, c.statEffective[STAT_MAX_HP]) << n;
            EXPECT_EQ(c.mp, c.statEffective[STAT_MAX_MP]) << n;
            EXPECT_EQ(c.tp, c.statEffective[STAT_MAX_TP]) << n;
        }
    }
}

// The sword calls the chosen character by name, and the chosen answers
// with a portrait of its own unless it is one of the three already on screen.
TEST_F(TopFloorsClimaxTest, TheAnswerBringsThePortraitOfTheChosenUnlessItIsAlreadyOnScreen) {
    for (int chosen : {1, 2, 50, 7}) {
        SCOPED_TRACE(chosen);
        Fresh(26);
        for (int n = 1; n <= 56; ++n) Party().characters[n]->subclass = 0;
        Lineup({chosen, chosen == 3 ? 4 : 3});
        Party().characters[chosen]->subclass = 120;
        StartClimax();
        ASSERT_TRUE(PlayUntil(680));
        // The sword called the chosen character by name.
        EXPECT_NE(std::string(Climax().messageText).find(Party().characters[chosen]->shortName), std::string::npos);
        EXPECT_EQ(Climax().speaker, 108);
        const int before = Climax().portraits[1].portraitId;
        EventFrame(0);
        EXPECT_EQ(Climax().portraits[1].portraitId, chosen == 7 ? 7 : before);
        EXPECT_EQ(Climax().speaker, chosen);
    }
}

TEST_F(TopFloorsClimaxTest, TheWhiteOutFadesTheMusicOutAndBackToItsFormerVolume) {
    for (int volume : {0, 40, 255}) {
        SCOPED_TRACE(volume);
        Fresh(26);
        game->system->bgmVolume = volume;
        StartClimax();
        ASSERT_TRUE(PlayUntil(870));
        std::map<int, int> at;
        for (int f = 1; f <= 840; ++f) {
            EventFrame(0);
            at[f] = game->system->bgmVolume;
        }
        EXPECT_EQ(Climax().step, 880);
        EXPECT_EQ(at[239], volume);
        EXPECT_EQ(at[240], volume > 0 ? volume - 1 : 0);
        const int lowest = volume > 300 ? volume - 300 : 0;
        EXPECT_EQ(at[539], lowest);
        EXPECT_EQ(at[540], std::min(lowest + 1, volume));
        EXPECT_EQ(at[839], std::min(lowest + 300, volume));
        EXPECT_EQ(game->system->bgmVolume, volume);
    }
}

}  // namespace
