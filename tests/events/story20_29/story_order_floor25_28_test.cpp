// Floor 25's heads as the player meets them: each head's scene is built
// around members who join at side scenes of the floors below. With them all
// in the party the scene greets them by name; with any of them away the
// head is met by the party alone, and no one away speaks, shows or is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::HeldLine;
using story_order::Done;
using story_order::In;
using story_order::Out;

class Floors25To28OrderTest : public story_order::StoryOrderTest {};

const HeldLine kHeadHeldLines[] = {
    {2510, "お前もな、ウィサ", {In(47), In(48)}, "ヴァロ and ウィサ meet the wood head together"},
    // With the siblings there, the time-turner (44) and the flower-reader
    // (45) read the heads only once they have joined; the siblings ask
    // only those who are there.
    {2510, "時の流れが@落ち着いた", {In(47), In(48), In(44)}, "サンナ feels the time settle"},
    {2510, "首の気配を@占って", {In(47), In(48), In(45)}, "ティエル reads the heads"},
    {2510, "お願い、ティエル", {In(47), In(48), In(45)}, "ティエル is asked to read"},
    {2510, "お願い、ウィサ", {In(47), In(48), In(44), Out(45)}, "サンナ asks ウィサ in ティエル's place"},
    {2510, "頼む、ウィサ", {In(47), In(48), Out(44), Out(45)}, "ヴァロ asks ウィサ with both away"},
    {2510, "お願いします、@ティエルさん", {In(47), In(48), In(45)}, "ティエル keeps watch"},
    {2510, "お願いします、@ウィサさん", {In(47), In(48), Out(45)}, "ウィサ keeps watch in ティエル's place"},
    {2511, "ウベルさん、@キュレルさん", {In(46), In(11)}, "アリア greets ウベル and キュレル"},
    {2511, "ヨリンか", {In(46), In(11), In(25)}, "ヨリン comes to watch the scythe"},
    {2511, "アリアか", {In(46), In(11), Out(25)}, "アリア asks after the scythe in his place"},
    {2512, "トヴィンさん、@ここに首が", {In(20), In(52)}, "アリア greets トヴィン at the earth head"},
    {2512, "怪我はないか、@ブリサ", {In(20), In(52)}, "ブリサ stands at the earth head"},
    {2513, "ピラ、@誰の死を", {In(42), In(44), In(6)}, "サンナ asks ピラ at the metal head"},
    {2513, "フェナさん？", {In(42), In(44), In(6)}, "フェナ feels the force rise"},
    // The balance-keeper (52) joins in the town's square at a side scene.
    {2514, "ブリサさんにも", {In(52)}, "ブリサ reads the balance at the water spirit"},
    {2514, "ブレンナさんにも", {Out(52)}, "ブレンナ feels the spirit in her place"},
    {2514, "天秤が@ようやく", {In(52)}, "ブリサ's balance settles"},
    // The guardian of floor 28 is met with the members who have joined.
    {2821, "時の流れが鋭く", {In(44)}, "サンナ feels the guardian's time"},
    {2821, "サンナが言うなら", {In(44)}, "サンナ is one of the party"},
    {2821, "ダリアが言うなら", {Out(44)}, "ダリア feels the calm in her place"},
    {2821, "相当な使い手だ。", {In(46)}, "ウベル sizes up the guardian"},
    {2821, "看破してみせよう", {In(56)}, "ファロ sees through the guardian"},
    {2821, "鐘が静かに鳴った", {In(42)}, "ピラ's bell rings his rest"},
};

TEST_F(Floors25To28OrderTest, AHeadGreetsItsMembersOnlyOnceTheyHaveJoined) {
    for (const HeldLine& row : kHeadHeldLines) story_order::ExpectHeldOnlyWhen(row, Plays());
}

// The scene of each head with some of its members away: the first four
// say every line (the heads and the sword theirs), and no one else shows.
struct HeadAlone {
    int event;
    std::vector<int> away;
};
const HeadAlone kHeadsAlone[] = {
    {2510, {47}}, {2510, {48}}, {2510, {47, 48}}, {2510, {44, 47}}, {2510, {45, 48}}, {2510, {44, 45, 47, 48}},
    {2511, {46}}, {2511, {11}}, {2511, {46, 11}},
    {2512, {20}}, {2512, {52}}, {2512, {20, 52}},
    {2513, {42}}, {2513, {44}}, {2513, {6}}, {2513, {42, 44, 6}},
};

TEST_F(Floors25To28OrderTest, AHeadWhoseMembersAreAwayIsMetByThePartyAlone) {
    const std::vector<int> voices = {0, 1, 2, 3, 4, 108, 110, 112, 114, 116};
    for (const HeadAlone& c : kHeadsAlone) {
        SCOPED_TRACE(::testing::Message() << c.event << " without " << ::testing::PrintToString(c.away));
        const ScriptRun run = Plays()(c.event, {}, [&](GameObjects& g) {
            for (int n = 1; n <= 56; ++n)
                g.party->joined[n] = std::find(c.away.begin(), c.away.end(), n) == c.away.end();
        });
        ASSERT_FALSE(run.lines.empty());
        for (const ShownLine& line : run.lines) {
            EXPECT_NE(std::find(voices.begin(), voices.end(), line.speaker), voices.end()) << "step " << line.step;
            for (int id : line.portraits) EXPECT_TRUE(id >= 0 && id <= 4) << "step " << line.step << " shows " << id;
            for (int n : c.away)
                EXPECT_EQ(line.text.find(GetCharacterIdentity(n)->shortName), std::string::npos) << "step " << line.step;
        }
    }
}

TEST_F(Floors25To28OrderTest, ThePartyAloneSaysNoLineTwiceAndKeepsItsPortraits) {
    for (int event : {2510, 2511, 2512, 2513, 2514, 2821}) {
        SCOPED_TRACE(event);
        ExpectLinesFollowOn(event, false);
        ExpectLinesFollowOn(event, true);
    }
}

// Before the balance-keeper has joined, the ones who are there take her
// lines at the water spirit; before the inverter, the seer, the
// time-turner or the bell-ringer has, theirs at the guardian of floor 28:
// the one away neither speaks, nor shows, nor is named.
const story_order::AwayCase kStandInCases[] = {
    {2510, {44}}, {2510, {45}}, {2510, {51}}, {2510, {44, 45}}, {2510, {44, 51}}, {2510, {45, 51}},
    {2510, {44, 45, 51}},
    {2511, {25}}, {2511, {25, 50}},
    {2514, {52}}, {2514, {50, 52}}, {2514, {20, 52}}, {2514, {20, 50, 51, 52}},
    {2514, {52}, {{2610, 2}}}, {2514, {20, 50, 51, 52}, {{2610, 2}}},
    {2821, {46}}, {2821, {56}}, {2821, {44}}, {2821, {42}}, {2821, {44, 56}}, {2821, {42, 50}},
    {2821, {42, 44, 46, 50, 56}},
};

TEST_F(Floors25To28OrderTest, TheMembersWhoAreThereTakeTheLinesOfTheOnesAway) {
    for (const story_order::AwayCase& c : kStandInCases) story_order::ExpectAwayLeaveNoTrace(c, Plays());
}

}  // namespace
