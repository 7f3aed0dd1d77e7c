// The epilogue of the summit's climax (event 2611, from the sword's farewell
// to the night in the town): only the first four members are sure to have
// come so far, and every other one speaks, shows and is named only once
// joined; the four say their words in their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::HeldLine;
using story_order::In;
using story_order::Out;

class EpilogueOrderTest : public story_order::StoryOrderTest {};

const HeldLine kEpilogueHeldLines[] = {
    {2611, "ジュナは@相変わらずね", {In(36)}, "ジュナ spoke before it at the summit"},
    {2611, "本当に終わったのね", {Out(36)}, "ブレンナ in ジュナ's place"},
    {2611, "トヴィン、@もう噂に", {In(20)}, "トヴィン greets the party in the square"},
    {2611, "キュレルか", {In(11), In(46)}, "ウベル greets キュレル"},
    {2611, "心配性だな", {Out(11), In(46)}, "ウベル answers the priestess in キュレル's place"},
    {2611, "クイルさん、@怪我は", {In(17)}, "クイル's dented shield"},
    {2611, "杖が、@少し欠けちゃった", {Out(17)}, "ブレンナ's staff in クイル's place"},
    {2611, "盾と鏡の二人は", {Out(51), In(17), In(52)}, "ブリサ weighs クイル and the priestess"},
    {2611, "ピラ、@あなたの鐘は", {In(42), In(44)}, "サンナ asks ピラ"},
    {2611, "ペラ、@星占いでも", {In(16)}, "ジュナ or the tavern leader asks ペラ"},
    {2611, "ベクサの人形劇", {In(28)}, "ベクサ offers her puppet play"},
    {2611, "ダリアの歌", {Out(28)}, "the priestess's song in ベクサ's place"},
};

TEST_F(EpilogueOrderTest, EpilogueLinesAreSaidOnlyWhileWhomTheyNameHasJoined) {
    for (const HeldLine& row : kEpilogueHeldLines) story_order::ExpectHeldOnlyWhen(row, Plays());
}

// Every member who speaks in the epilogue away alone, some together, and
// everyone but the first four.
std::vector<std::vector<int>> EpilogueAwaySets() {
    std::vector<std::vector<int>> sets;
    for (int n : {6, 9, 10, 11, 13, 15, 16, 17, 18, 20, 25, 26, 27, 28, 29, 30, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                  44, 45, 46, 50, 51, 52}) {
        sets.push_back({n});
    }
    sets.push_back({17, 51});
    sets.push_back({17, 52});
    sets.push_back({51, 52});
    sets.push_back({17, 20});
    sets.push_back({11, 46});
    sets.push_back({36, 41});
    sets.push_back({42, 44, 50});
    sets.push_back({6, 42});
    sets.push_back({16, 36, 46});
    std::vector<int> all;
    for (int n = 5; n <= 56; ++n) all.push_back(n);
    sets.push_back(all);
    return sets;
}

TEST_F(EpilogueOrderTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    for (const std::vector<int>& away : EpilogueAwaySets()) story_order::ExpectAwayLeaveNoTrace({2611, away}, Plays());
}

// The tavern leader comes home from the summit with the party, whoever has
// joined: the climax (its steps before the sword's farewell) has him speak
// or be spoken to at the summit in every state, as the epilogue has him
// there.
TEST_F(EpilogueOrderTest, TheTavernLeaderStandsAtTheSummitInEveryState) {
    std::vector<std::vector<int>> states = {{}};
    for (int n : {50, 51, 37, 36, 52, 44, 30, 46, 16, 25, 24, 23, 27}) states.push_back({n});
    std::vector<int> all;
    for (int n = 5; n <= 56; ++n) all.push_back(n);
    states.push_back(all);
    for (const std::vector<int>& away : states) {
        SCOPED_TRACE(::testing::Message() << "without " << ::testing::PrintToString(away));
        const ScriptRun run = Plays()(2611, {}, [&](GameObjects& g) {
            for (int n = 1; n <= 56; ++n) g.party->joined[n] = std::find(away.begin(), away.end(), n) == away.end();
        });
        const std::string name = GetCharacterIdentity(3)->shortName;
        int speaks = 0, named = 0;
        for (const ShownLine& line : run.lines) {
            if (line.step >= 880) continue;
            speaks += line.speaker == 3;
            named += line.text.find(name) != std::string::npos;
        }
        EXPECT_GT(speaks + named, 0) << "コリン neither speaks nor is spoken to at the summit in "
                                     << run.lines.size() << " lines";
    }
}

TEST_F(EpilogueOrderTest, NoLineIsSaidTwiceNorDoesASpeakerLeaveMidLine) {
    ExpectLinesFollowOn(2611, false);
    ExpectLinesFollowOn(2611, true);
}

}  // namespace
