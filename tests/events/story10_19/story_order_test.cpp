// The scenes of floors 10-19 against what the player can have seen before
// them: a person met before is greeted as known, a member who has not joined
// is met as one away, and a scene speaks of another as past only once it
// has been played. Each row plays its scene in every state of its marks.
#include <gtest/gtest.h>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::FirstMeeting;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

// The reaper's long scene on floor 13 plays once he has fought 400 battles
// and the grave key has been found; every other scene of the rows starts
// from the plain new game.
void Gates(int event, GameObjects& g) {
    if (event != 1314) return;
    g.party->characters[11]->battlePoints = 400;
    CEquipList::everObtained[288] = 1;
}

class Floors10To19StoryOrderTest : public story_order::StoryOrderTest {
protected:
    story_order::Player Story() {
        return [play = Plays()](int event, const std::map<int, int>& answers, const story_order::StateSetter& state) {
            return play(event, answers, [&](GameObjects& g) {
                Gates(event, g);
                state(g);
            });
        };
    }
    void TearDown() override {
        CEquipList::everObtained[288] = 0;
        story_order::StoryOrderTest::TearDown();
    }
};

// The builder and the sage join only after every scene of their lists
// (1013, 1016, 1214), so no list can find them joined.
TEST_F(Floors10To19StoryOrderTest, TheBuilderAndTheSageAreIntroducedOnlyAtTheFirstMeeting) {
    const FirstMeeting meetings[] = {
        {"リラ", 0,
         {{713, "わたしはリラ", {}, "introduces リラ on floor 7"},
          {1012, "わたしはリラ", {NotDone(713)}, "introduces リラ"}}},
        {"モスク", 0,
         {{818, "あなたがモスク", {}, "meets モスク on floor 8"},
          {1015, "私はモスク", {NotDone(818)}, "introduces モスク"}}},
    };
    for (const FirstMeeting& m : meetings) story_order::ExpectMetOnce(m, Story());
}

TEST_F(Floors10To19StoryOrderTest, EachLineIsSaidOnlyWhereWhatItRestsOnHolds) {
    const HeldLine rows[] = {
        // Floor 10.
        {1000, "お帰りなさい", {In(33)}, "ガヴォ has been with the party since floor 8"},
        {1000, "やっと追いついたぜ", {Out(33)}, "ガヴォ comes up to the party, unseen since floor 4"},
        {1000, "クイルは見つかったの", {Out(17)}, "クイル is away"},
        {1000, "もう心配いらない", {In(17)}, "クイル has joined"},
        {1010, "アルヴォも上で", {Out(27)}, "アルヴォ went on ahead"},
        {1010, "君たちと一緒なんだな", {In(27)}, "アルヴォ has joined"},
        {1011, "ペラさんと同じ術", {Done(513)}, "ペラ has joined on floor 5"},
        {1011, "ペラさんですか", {NotDone(513)}, "エロア reads ペラ's mark"},
        {1012, "リラじゃない", {Done(713)}, "リラ was met on floor 7"},
        {1012, "モスクじいさん", {Done(713)}, "リラ named モスク on floor 7"},
        {1015, "フィルンも一緒か", {Done(818)}, "モスク was met on floor 8"},
        {1018, "ペラに呼ばれた", {In(16)}, "ペラ has joined and called クイル"},
        {1018, "盾を持った人が近くに", {Out(16), Out(17)}, "クイル is away"},
        {1018, "クイルも", {Out(16), In(17)}, "クイル has joined"},
        // Floor 11.
        {1110, "また会ったわね、アリアたち", {Done(513)}, "エロア was met on floors 3 and 7"},
        {1112, "あたいの足跡じゃないよ", {In(36)}, "ジュナ has joined"},
        {1112, "俺の足跡じゃねえぞ", {Out(36)}, "ジュナ and ケルト are away"},
        // Floor 12: the breaker's reply; the fist fighter was held by the sword on floor 8.
        {1210, "あんただったのかい", {In(36)}, "ジュナ has joined"},
        {1210, "コリンさん……", {Out(36)}, "ジュナ is away"},
        {1212, "ガヴォも", {In(33)}, "ガヴォ has joined"},
        {1212, "剣に操られてたんだ", {Out(33)}, "ガヴォ is away"},
        // Floor 13.
        {1300, "燃えてやがる", {In(33)}, "ガヴォ has joined"},
        {1300, "炎を好む", {In(40)}, "ニラ has joined"},
        {1314, "第九階層以来", {Done(915)}, "キュレル met ウベル on floor 9"},
        {1314, "噂は聞いている", {NotDone(915)}, "キュレル has not met ウベル"},
        // Floors 14 and 19: the swordswoman.
        {1412, "……来る。", {In(6)}, "フェナ has joined"},
        {1900, "剣の匂いがする", {In(6)}, "フェナ has joined"},
    };
    for (const HeldLine& row : rows) story_order::ExpectHeldOnlyWhen(row, Story());
}

}  // namespace
