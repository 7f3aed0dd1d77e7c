// Floors 20-29 as the player meets them. The two guardians of floor 20
// stand side by side, the five heads of floor 25 and the summit of floor 26
// can be reached in any order, the great door of floor 22 opens with the
// second arc whether or not its way was widened on floor 21: a scene speaks
// of what came before it only where the player has seen it.
#include <gtest/gtest.h>

#include <algorithm>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

class Floors20To29OrderTest : public story_order::StoryOrderTest {};

const HeldLine kHeldLines[] = {
    // Floor 20: either guardian may fall first.
    {2010, "もう一人の番人も", {NotDone(2011)}, "the first guardian: the other still stands"},
    {2010, "二つの封印が", {Done(2011)}, "the second guardian completes the seals"},
    {2011, "もう一人の番人も", {NotDone(2010)}, "the first guardian: the other still stands"},
    {2011, "二つの封印が", {Done(2010)}, "the second guardian completes the seals"},
    // Floor 21: the pillars count the ones already set free.
    {2113, "最後の柱", {Done(2110), Done(2111), Done(2112)}, "the last pillar after the other three"},
    // The widened path speaks of the great door as seen only once its scene was played.
    {2124, "固まった扉", {Done(2213)}, "the door sealed by the purple light in 2213"},
    {2124, "初耳ね", {NotDone(2213)}, "the door not met yet"},
    // Floor 25: the heads left are counted from the heads beaten.
    {2510, "あとは竜そのもの", {Done(2511), Done(2512), Done(2513), Done(2514)}, "the last head of the five"},
    {2512, "あと四つ", {NotDone(2510), NotDone(2511), NotDone(2513), NotDone(2514)}, "the first head"},
    // The water spirit after the dragon's apparition knows whom the dragon waits for.
    {2514, "剣さんのはず", {Done(2610)}, "the apparition of 2610 said it waits for the sword"},
    {2514, "竜に会ったこともない", {NotDone(2610)}, "the dragon not seen yet"},
    // The great door opens with the second arc; the shield-bearer joins in
    // the town after the floors below (town scene 61) and holds the shield
    // only once he has.
    {2213, "盾は任せろ", {In(51)}, "アムセル is one of the party"},
    {2213, "盾は任せて", {Out(51)}, "ニラ holds the shield in his place"},
    // The machine soldier of the first floor's sphere is the jester's keeper
    // only while she never joined the party.
    {2410, "館の留守番", {Out(8)}, "ヒルデガルト never left her sphere with the party"},
    {2410, "警戒します、アリア", {In(8)}, "ヒルデガルト comes with the party"},
    // The summit's climax keeps the promise of 2610 only after it.
    {2611, "約束通り来たぞ", {Done(2610)}, "the promise made in 2610"},
    {2611, "我を覚えているか", {NotDone(2610)}, "the sword meets the dragon first here"},
};

TEST_F(Floors20To29OrderTest, LinesAreSaidOnlyWhereWhatTheyRestOnWasSeen) {
    for (const HeldLine& row : kHeldLines) story_order::ExpectHeldOnlyWhen(row, Plays());
}

// Before the shield-bearer has joined, the one who stands in for him at the
// great door takes his lines only: he neither speaks, nor shows, nor is named.
TEST_F(Floors20To29OrderTest, TheShieldBearerWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    const auto play = [&](bool everyone) {
        return Plays()(2213, {}, [&](GameObjects& g) {
            for (int n = 1; n <= 56; ++n) g.party->joined[n] = everyone || n != 51;
        });
    };
    const ScriptRun everyone = play(true);
    const ScriptRun without = play(false);
    set_kit::ExpectStandInsTakeOnlyTheAbsentsLines(everyone, without, {51});
    for (const ShownLine& line : without.lines) {
        EXPECT_EQ(std::count(line.portraits.begin(), line.portraits.end(), 51), 0) << "step " << line.step;
        EXPECT_EQ(line.text.find(GetCharacterIdentity(51)->shortName), std::string::npos) << "step " << line.step;
    }
}

}  // namespace
