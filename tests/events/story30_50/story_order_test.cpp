// The basement's lines against what the player can have seen before them:
// a member's lines only while that member has joined, the words that stand
// in for them otherwise, and the thick vines' scene that reads the same at
// whichever of its three vines the party meets first.
#include <string>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "tests/support/events/story_order.h"

namespace {

using namespace story_order;

class BasementStoryOrderTest : public StoryOrderTest {};

TEST_F(BasementStoryOrderTest, EachLineIsSaidOnlyWhereWhatItRestsOnHolds) {
    const HeldLine rows[] = {
        // The shadows of the two brothers and the mimic (floor 43).
        {4316, "兄貴の怒りは", {In(23)}, "the spearman speaks for his brother"},
        {4316, "う、うん。", {In(23)}, "the spearman answers his brother"},
        {4316, "弟分の影か", {In(24), Out(23)}, "the fighter knows the shadow as his brother's"},
        {4316, "レンの影ね", {In(23), Out(24)}, "Bren names the spearman who is there"},
        {4316, "あなたのお兄さんの", {In(23), Out(24)}, "the fighter's shadow known only from his brother"},
        {4316, "槍を持った影ね", {Out(23), Out(24)}, "both brothers strangers"},
        {4316, "ゼヴァさんの怒りは", {In(24), Out(23)}, "Aria speaks for the fighter who is there"},
        {4316, "いい啖呵だね", {In(25)}, "the mimic joins the fight"},
        {4316, "ダリアか", {In(24), Out(25)}, "Dalia joins in the mimic's place"},
        // The thick vines and the thickets (floors 47 and 48).
        {4714, "……道が開けたか。", {In(6)}, "the swordswoman is there"},
        {4714, "これで道が開けたな", {Out(6)}, "Corin in the swordswoman's place"},
        {4820, "……道が開けたか。", {In(6)}, "the swordswoman is there"},
        {4821, "これで道が開けたな", {Out(6)}, "Corin in the swordswoman's place"},
        {4822, "……斬れないな。", {In(6)}, "the swordswoman is there"},
        {4824, "斬れそうにねえな", {Out(6)}, "Corin in the swordswoman's place"},
        // The umbrella girl (floors 47 and 49).
        {4717, "こわいものが待ってるよ", {In(7)}, "the umbrella girl is there"},
        {4717, "コリンが言うと", {Out(7)}, "Corin in the umbrella girl's place"},
        {4911, "わたしの、影", {In(7)}, "the umbrella girl meets her shadow"},
        {4911, "見覚えがねえな", {Out(7)}, "her shadow a stranger's before she joins"},
        // The arrivals of floors 50 and 40.
        {5000, "サンナさんにも", {In(44)}, "the time mage is there"},
        {5000, "ダリアさんにも", {Out(44)}, "Dalia in the time mage's place"},
        {5000, "レンさん、@走ると", {In(10), In(23)}, "the healer warns the spearman who is there"},
        {5000, "コリンさん、@走ると", {In(10), Out(23)}, "Corin in the spearman's place"},
        {5000, "鐘が、@低く鳴っている", {In(42)}, "the bell-ringer is there"},
        {4020, "ベクサさん、カドさん", {In(28), In(29)}, "both came down"},
        {4020, "カドさん。@来てくださった", {Out(28), In(29)}, "only the librarian came"},
        {4020, "ベクサさん。@来てくださった", {In(28), Out(29)}, "only the puppeteer came"},
        {4020, "知らない階ですね", {Out(28), Out(29)}, "neither came"},
        {4021, "ピラの鐘が静かなら", {In(42)}, "the bell-ringer is there"},
        {4021, "ゾルン、@あなたには", {In(50)}, "the elementalist is there"},
        {4900, "……ジュナさん。", {In(36)}, "the breaker is there"},
        {4900, "砦の乙女は転びません", {In(40)}, "the fortress maiden is there"},
        // The shadow treader met on the way on floor 50.
        {5022, "エムリさん！", {In(55)}, "she has joined: the party knows her name"},
        {5022, "あの影踏みの子だね", {In(25), In(55)}, "the mimic knows her"},
        // The four shadows of floor 46, drawn as their members' faces.
        {4613, "わたしと@同じ声です", {In(8)}, "the machine soldier hears her own voice"},
        {4613, "ぼくの影も", {In(15)}, "the poisoner sees his shadow"},
        {4613, "わたしの剣舞を", {In(19)}, "the sword dancer sees her shadow"},
        {4613, "狩られる側に", {In(9)}, "the hunter sees her shadow"},
        {4613, "狩人の影、@結構しつこかった", {Out(9)}, "Bren in the hunter's place"},
        // The reaper met on the way on floor 43.
        {4313, "キュレルさん！", {In(11)}, "he has joined: the party knows him"},
        {4313, "無口な人ね", {Out(11)}, "a stranger before he has joined"},
        // The hunter's shadow of floor 50, met in its own fight or first here.
        {5011, "さっきの影が", {Done(5010)}, "the shadow's own fight won before"},
        {5011, "……また、@狩られたか", {Done(5010)}, "the shadow's own fight won before"},
        // The berserker: her shadow's fight seen before she joins, or not.
        {4719, "イェッサさん……！", {In(49)}, "she joined beside the great hole first"},
        {4719, "よろしくね", {In(49)}, "she is one of the party already"},
        {4719, "先に来てたのか", {In(49), Out(50)}, "Corin in the elementalist's place"},
        {4816, "……また会ったね", {Done(4719)}, "met at her shadow's fight"},
        {4720, "イェッサさん！", {Done(4719)}, "met at her shadow's fight"},
        // Lines the set already said only under a mark.
        {4912, "ゾルンさんが@いてくれて", {In(50)}, "the elementalist has joined"},
    };
    for (const HeldLine& row : rows) ExpectHeldOnlyWhen(row, Plays());
}

// Each person the basement introduces, in every scene that can be the
// first in which the party meets them.
TEST_F(BasementStoryOrderTest, EachPersonIsIntroducedOnlyInTheFirstSceneThatMeetsThem) {
    const FirstMeeting meetings[] = {
        {"イェッサ",
         49,
         {{4719, "イェッサ。@怒りを力に", {Out(49)}, "introduces イェッサ at her shadow"},
          {4816, "あたしはイェッサ", {NotDone(4719), Out(49)}, "introduces イェッサ beside the hole"}}},
        {"ゾルン",
         50,
         {{4911, "ゾルンだ。@属性を纏う者", {NotDone(4815), Out(50)}, "introduces ゾルン on floor 49"},
          {4815, "ゾルンだ。@精霊が騒ぐから", {NotDone(4911), Out(50)}, "introduces ゾルン at the shadow"},
          {4818, "ゾルンという", {NotDone(4911), NotDone(4815), Out(50)}, "introduces ゾルン at his trial"}}},
    };
    for (const FirstMeeting& m : meetings) ExpectMetOnce(m, Plays());
}

// The three vines play one scene: its words are the same whichever vine the
// party meets first, second or last, so none of them speaks of the link
// between vine and thicket as a thing found just now.
TEST_F(BasementStoryOrderTest, TheThickVinesSayTheSameWhicheverIsMetFirst) {
    const int vines[] = {4714, 4820, 4821};
    std::vector<std::string> first;
    for (int vine : vines) {
        for (int before = 0; before < 4; ++before) {
            SCOPED_TRACE(::testing::Message() << vine << " after " << before);
            const ScriptRun run = Plays()(vine, {}, [&](GameObjects& g) {
                int k = 0;
                for (int other : vines) {
                    if (other == vine) continue;
                    g.eventList->flags[other] = (before >> k++ & 1) != 0 ? 2 : 1;
                }
            });
            EXPECT_EQ(run.result, EventResult::EVENT_DONE);
            std::vector<std::string> said;
            for (const ShownLine& line : run.lines) said.push_back(line.text);
            if (first.empty()) first = said;
            EXPECT_EQ(said, first);
        }
    }
    ASSERT_FALSE(first.empty());
}

}  // namespace
