// Floor 25's heads as the player meets them: each head's scene is built
// around members who join at side scenes of the floors below. With them all
// in the party the scene greets them by name; with any of them away the
// head is met by the party alone, and no one away speaks, shows or is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::HeldLine;
using story_order::Done;
using story_order::NotDone;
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

// The summit's climax (its end finishes 2620) does not wait for the heads
// nor for the apparition: after it the dragon and the sword sleep, and the
// heads and the apparition speak of them asleep, not as foes still to come.
const HeldLine kAfterTheClimax[] = {
    {2511, "五つの首は@我が体", {NotDone(2620)}, "the hunger speaks through the sword"},
    {2511, "主はもう眠った", {Done(2620)}, "the sword murmurs from its sleep"},
    {2512, "大地ごと", {NotDone(2620)}, "the hunger speaks through the sword"},
    {2512, "喰らわずともよい", {Done(2620)}, "the sword murmurs from its sleep"},
    {2513, "我が体を@取り戻す", {NotDone(2620)}, "the hunger speaks through the sword"},
    {2513, "竜の本体が", {NotDone(2620)}, "the dragon is still to be faced above"},
    {2513, "頂で眠る竜のもとへ", {Done(2620)}, "the force goes back to the sleeping dragon"},
    {2513, "上の階で@決着", {NotDone(2620)}, "the showdown is still to come"},
    {2514, "竜は上で", {NotDone(2620)}, "the dragon waits above"},
    {2514, "竜は頂で@眠って", {Done(2620)}, "the dragon sleeps at the summit"},
    {2514, "誰をですか", {NotDone(2620), NotDone(2610)}, "the dragon not seen yet"},
    {2514, "やっぱり待っている", {NotDone(2620), Done(2610)}, "the dragon seen, still waiting"},
    {2514, "眠ったまま、話して", {Done(2620)}, "the sword speaks from its sleep, the apparition seen or not"},
    {2510, "あとは竜そのもの", {Done(2511), Done(2512), Done(2513), Done(2514), NotDone(2620)},
     "the last head leaves the dragon to face"},
    {2510, "安らかに眠れますね", {Done(2511), Done(2512), Done(2513), Done(2514), Done(2620)},
     "the last head beaten after the dragon fell asleep"},
    {2610, "よくぞ来た", {NotDone(2620)}, "the dragon greets the party before the climax"},
    {2610, "中心にて@我は待つ", {NotDone(2620)}, "the dragon waits at the floor's centre"},
    {2610, "我は眠り続ける", {Done(2620)}, "the dragon dreams after the climax"},
    {2610, "夢に見ているのは", {Done(2620)}, "the balance-keeper or the priestess reads the dream"},
};

TEST_F(Floors25To28OrderTest, AfterTheClimaxTheDragonAndTheSwordSleep) {
    for (const HeldLine& row : kAfterTheClimax) story_order::ExpectHeldOnlyWhen(row, Plays());
}

// Whoever has joined, no head nor the apparition met after the climax
// speaks of the dragon or the sword awake: each scene with everyone, with
// the first four, and with each member it builds its words around away.
TEST_F(Floors25To28OrderTest, NoSceneAfterTheClimaxSpeaksOfTheDragonAwakeWhoeverHasJoined) {
    const char* const awake[] = {"竜そのもの", "竜の本体", "決着", "上の階へ急", "上の階へ！", "我が体", "我がもとへ",
                                 "竜は上で", "我は待つ", "待っているぞ", "返してもらうぞ", "確かめさせて",
                                 "我のもとへ", "飢えに呼ばれ", "枷を破れ", "燃やしてしまえ", "沈めてしまえ",
                                 "我が命に従え", "封印など", "受けて立つ", "よくぞ来た", "何百年も前から",
                                 "やっぱり待っている", "竜に会ったこともない"};
    const std::map<int, std::vector<int>> members = {
        {2510, {44, 45, 47, 48, 51}}, {2511, {11, 25, 46, 50}},         {2512, {20, 51, 52}},
        {2513, {6, 42, 44, 51}},      {2514, {20, 50, 51, 52}},         {2610, {29, 32, 42, 44, 45, 46, 51, 52}},
    };
    for (const auto& [event, around] : members) {
        std::vector<std::vector<int>> states = {{}};
        for (int n : around) states.push_back({n});
        std::vector<int> all;
        for (int n = 5; n <= 56; ++n) all.push_back(n);
        states.push_back(all);
        // The water spirit has words of its own for the apparition seen
        // before the climax: it is played with the apparition seen and not.
        std::vector<std::map<int, int>> marks = {{{2620, 2}}};
        if (event == 2514) marks.push_back({{2620, 2}, {2610, 2}});
        for (const std::map<int, int>& flags : marks)
            for (const std::vector<int>& away : states) {
                SCOPED_TRACE(::testing::Message() << event << " without " << ::testing::PrintToString(away) << " and "
                                                  << ::testing::PrintToString(flags));
                const ScriptRun run = Plays()(event, {}, [&](GameObjects& g) {
                    for (auto [flag, value] : flags) g.eventList->flags[flag] = value;
                    for (int n = 1; n <= 56; ++n)
                        g.party->joined[n] = std::find(away.begin(), away.end(), n) == away.end();
                });
                ASSERT_FALSE(run.lines.empty());
                for (const ShownLine& line : run.lines)
                    for (const char* words : awake)
                        EXPECT_EQ(line.text.find(words), std::string::npos) << "step " << line.step << " says " << words;
            }
    }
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
    {2513, {51}, {{2620, 2}}}, {2514, {20, 52}, {{2620, 2}}}, {2514, {20}, {{2610, 2}, {2620, 2}}},
    {2610, {51}, {{2620, 2}}}, {2610, {29, 32, 42, 44, 45, 46, 52}, {{2620, 2}}},
};

TEST_F(Floors25To28OrderTest, TheMembersWhoAreThereTakeTheLinesOfTheOnesAway) {
    for (const story_order::AwayCase& c : kStandInCases) story_order::ExpectAwayLeaveNoTrace(c, Plays());
}

}  // namespace
