// Floors 5-9 as the player meets them: each scene says a thing only in the
// states of the marks (scenes played, members joined) in which the player
// can have seen what it rests on, and introduces a person only where no
// earlier scene has.
#include <gtest/gtest.h>

#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::FirstMeeting;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

class Floors5To9StoryOrderTest : public story_order::StoryOrderTest {};

// Every person the scenes of these floors introduce, with each scene that
// can be the first meeting, in the order the player can come to them.
TEST_F(Floors5To9StoryOrderTest, EachPersonIsIntroducedOnlyInTheFirstSceneThatMeetsThem) {
    // The time mage and the bell are first met on floor 3 (319), which
    // introduces them in every state; floor 7 asks whether that was played.
    const FirstMeeting meetings[] = {
        {"サンナ", 44, {{715, "わたしはサンナ", {NotDone(319), Out(44), Out(42)}, "introduces サンナ"}}},
        {"ピラ", 42, {{715, "こっちはピラよ", {NotDone(319), Out(44), Out(42)}, "introduces ピラ"}}},
    };
    for (const FirstMeeting& m : meetings) story_order::ExpectMetOnce(m, Plays());
}

// Lines that speak of a scene as past, or of a member as there, said only
// where the player can have seen it.
TEST_F(Floors5To9StoryOrderTest, LinesThatRestOnEarlierScenesAreSaidOnlyAfterThem) {
    const HeldLine rows[] = {
        {512, "治ったばかり", {Done(316)}, "speaks of the apothecary's cure as past"},
        {512, "元気になってよかった", {Done(316)}, "speaks of the apothecary's cure as past"},
        {512, "足元も", {NotDone(316)}, "the talk without the cure"},
        {715, "あなたたちは……？", {NotDone(319), Out(44), Out(42)}, "asks the two who they are"},
        {715, "威勢のいい剣士", {NotDone(319), Out(44), Out(42), In(6)}, "meets the swordswoman as a stranger"},
        {715, "覚えていてくれたのね", {Done(319)}, "the two met again after the fight beside them"},
        {715, "……ピラ様。", {Done(319), In(6)}, "the swordswoman answers her old mistress"},
        {715, "覚えていてくれたのね", {In(44)}, "the two met again after the time mage joined"},
    };
    for (const HeldLine& row : rows) story_order::ExpectHeldOnlyWhen(row, Plays());
}

}  // namespace
