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
        // Floor 12: the dead end's short talk; the maiden's name as the party has heard it.
        {1211, "紅蓮の拳でも", {In(24)}, "ゼヴァ has joined"},
        {1211, "今のわたしたちでは", {Out(24)}, "ゼヴァ is away"},
        {1211, "来るべきかもしれない。", {In(37)}, "ケルト has joined"},
        {1212, "ニラさんが倒れました", {Done(913)}, "ニラ named herself on floor 9"},
        {1212, "ニラさんが倒れました", {Done(1114)}, "ティエル called ニラ by name on floor 11"},
        {1212, "あの人が倒れました", {NotDone(913), NotDone(1114)}, "ニラ's name is not yet known"},
        // Floor 12: the helpers at the sword, each greeted by name only once met.
        {1212, "ヨリンさん！", {Done(421)}, "ヨリン was met on floor 4"},
        {1212, "僕はヨリン", {NotDone(421)}, "ヨリン has not been met"},
        {1212, "ピラさん、サンナさん", {Done(319)}, "ピラ and サンナ were met on floor 3"},
        {1212, "ピラさん、サンナさん", {Done(715)}, "ピラ and サンナ were met on floor 7"},
        {1212, "わたしはサンナ、こっちはピラ", {NotDone(319), NotDone(715)}, "ピラ and サンナ have not been met"},
        {1212, "ティエルさん、ウベルさん", {Done(913)}, "ティエル and ウベル fought beside the party on floor 9"},
        {1212, "ティエルさん、ウベルさん", {Done(1114)}, "ティエル and ウベル were met on floor 11"},
        {1212, "ティエルさん、ウベルさん", {Done(912), Done(915)}, "ティエル and ウベル were each met on floor 9"},
        {1212, "彼はウベル。", {Done(912), NotDone(915)}, "only ティエル was met"},
        {1212, "わたしはティエル。", {NotDone(912), Done(915)}, "only ウベル was met"},
        {1212, "わたしはティエル、こっちはウベル", {NotDone(912), NotDone(913), NotDone(915), NotDone(1114)},
         "ティエル and ウベル have not been met"},
        // Floor 13: the shrine maiden, the scrolls, the fortress maiden, the twin blades.
        {1311, "もしかして、あなたたち", {Done(912)}, "ティエル met the party on floor 9"},
        {1311, "もしかして、あなたたち", {Done(913)}, "ティエル fought beside the party on floor 9"},
        {1311, "もしかして、あなたたち", {Done(1212)}, "ティエル fought beside the party on floor 12"},
        {1311, "風の巻物なら", {Done(1111)}, "the wind scroll was found on floor 11"},
        {1311, "必ず見つけてみせる", {NotDone(1111)}, "no scroll is in hand"},
        {1313, "ニラはどうしてる", {In(40)}, "ティエル saw ニラ freed on floor 12"},
        {1313, "ニラを見かけなかった", {Out(40)}, "ニラ has not been freed"},
        {1314, "もう助け出した", {Done(1313)}, "ティエル has been freed"},
        {1314, "結界の中で待ってる", {NotDone(1313), Done(1311)}, "ティエル was found behind the barrier"},
        {1314, "一緒じゃないの", {NotDone(1313), NotDone(1311)}, "ティエル has not been found"},
        // Floor 14: the death bell behind the wall; the hidden boss.
        {1411, "わたしです、アリアです", {Done(319)}, "ピラ was met on floor 3"},
        {1411, "わたしです、アリアです", {Done(715)}, "ピラ was met on floor 7"},
        {1411, "わたしです、アリアです", {Done(1212)}, "ピラ fought the sword on floor 12"},
        {1415, "第十一階層と同じ", {Done(1127)}, "the hidden boss of floor 11 was beaten"},
        // Floor 15: the time-weaver's test.
        {1511, "サンナじゃない", {Done(319)}, "サンナ was met on floor 3"},
        {1511, "サンナじゃない", {Done(715)}, "サンナ was met on floor 7"},
        {1511, "サンナじゃない", {Done(1212)}, "サンナ fought the sword on floor 12"},
        {1511, "ええ、ピラ", {In(42)}, "ピラ has joined on floor 14"},
        {1511, "剣の行方を", {Out(42)}, "ピラ is away"},
        // Floor 16: the arrival, the distortion chain, the guardian, the last hidden boss.
        {1600, "時の流れも", {In(44)}, "サンナ has joined"},
        {1600, "頭がくらくら", {Out(44)}, "サンナ is away"},
        {1600, "鐘が小さく鳴って", {In(42)}, "ピラ has joined"},
        {1600, "良くない兆しを感じます", {Out(42)}, "ピラ is away"},
        {1610, "理が通じない", {In(44)}, "サンナ has joined"},
        {1610, "おそらくは", {Out(44)}, "サンナ is away"},
        {1611, "前の裂け目より", {Done(1610)}, "the first tear was fought"},
        {1611, "ずいぶん大きな", {NotDone(1610)}, "no tear has been fought"},
        {1611, "これが裂け目の根よ", {In(44)}, "サンナ has joined"},
        {1612, "止まって。", {In(44)}, "サンナ has joined"},
        {1612, "止まれ。", {Out(44)}, "サンナ is away"},
        {1615, "これで四体目", {Done(933), Done(1127), Done(1415)}, "the other three hidden bosses were beaten"},
        // Floors 17 and 18.
        {1710, "弱ってきたもの", {In(44)}, "サンナ has joined"},
        {1710, "弱ってきましたから", {Out(44)}, "サンナ is away"},
        {1810, "鐘の音を頼りに", {In(42)}, "ピラ has joined"},
        {1810, "固まって動くんだ", {Out(42)}, "ピラ is away"},
        {1810, "時繰りの術師らしい", {In(44)}, "サンナ has joined"},
        {1810, "ダリアさんらしい", {Out(44)}, "サンナ is away"},
        {1811, "ヴァロさんの仇", {Done(1612)}, "ヴァロ was found on floor 16"},
        {1811, "最後の一体ですね", {NotDone(1612)}, "ヴァロ has not been found"},
        {1811, "時の流れも", {In(44)}, "サンナ has joined"},
        // Floor 19.
        {1900, "魔法珠の封印だらけよ", {In(44)}, "サンナ has joined"},
        {1900, "封印だらけです", {Out(44)}, "サンナ is away"},
        {1900, "鐘の音が", {In(42)}, "ピラ has joined"},
        {1900, "絡み合ってやがる", {Out(42)}, "ピラ is away"},
    };
    for (const HeldLine& row : rows) story_order::ExpectHeldOnlyWhen(row, Story());
}

}  // namespace
