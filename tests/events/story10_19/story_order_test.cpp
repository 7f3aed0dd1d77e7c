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

// The long branches of the flame-hearted man's dead end (his flame fought
// once the breakers, the storm keeper and the poison healer have fought 300
// battles and 30 foes have fallen) and of the two builders' rewards (their
// monster beaten).
void LongBranches(int event, GameObjects& g) {
    if (event == 1211) {
        g.party->foesDefeated = 30;
        for (int roster : {36, 37, 27, 29}) g.party->characters[roster]->battlePoints = 300;
    }
    if (event == 1013) g.party->enemyDefeats[8100] = 1;
    if (event == 1016) g.party->enemyDefeats[8101] = 1;
}

class Floors10To19StoryOrderTest : public story_order::StoryOrderTest {
protected:
    story_order::Player Story(void (*gates)(int, GameObjects&) = Gates) {
        return [play = Plays(), gates](int event, const std::map<int, int>& answers,
                                       const story_order::StateSetter& state) {
            return play(event, answers, [&](GameObjects& g) {
                gates(event, g);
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

// A game begun after a clear has every companion joined before the scenes in
// which they join: there each is greeted as one of the party, neither
// introduced nor asked who they are nor asked to come along.
TEST_F(Floors10To19StoryOrderTest, AMemberAlreadyWithThePartyIsMetAsACompanion) {
    const HeldLine rows[] = {
        // Floor 10: the breakers, the builder and the sage, the shield bearer, the sword seen from afar.
        {1010, "いつの間に", {In(36), In(37)}, "ジュナ and ケルト are with the party"},
        {1010, "また一緒に行きましょう", {In(36), In(37)}, "ジュナ and ケルト do not join again"},
        {1010, "待たせてしまったな", {In(36), In(37), In(27)}, "アルヴォ is with the party and the two"},
        {1011, "ペラ様とは別の方", {NotDone(513), In(16)}, "ペラ is with the party"},
        {1011, "ペラがこの近くに", {NotDone(513), Out(16)}, "ペラ is looked for nearby"},
        {1012, "頼みがあるの", {In(38)}, "リラ is with the party"},
        {1012, "わたしはリラ", {NotDone(713), Out(38)}, "introduces リラ"},
        {1012, "本気の柱", {In(38)}, "リラ's reward is not her joining"},
        {1014, "先に行くんですか", {In(38)}, "リラ goes ahead as one of the party"},
        {1014, "行ってしまうんですか", {Out(38)}, "リラ leaves"},
        {1015, "少し話を聞いてくれ", {In(39)}, "モスク is with the party"},
        {1015, "私はモスク", {NotDone(818), Out(39)}, "introduces モスク"},
        {1017, "声の主を探してくる", {In(39)}, "モスク goes ahead as one of the party"},
        {1018, "また一人で先に", {In(16), In(17)}, "クイル is with the party"},
        {1018, "一緒に行きませんか", {In(16), Out(17)}, "クイル is asked to join"},
        {1021, "ニラさん……！？", {In(40)}, "ニラ is one of the party"},
        {1021, "あの剣の女", {Out(40)}, "ニラ is a stranger"},
        {1021, "ピラとサンナよ", {In(42), In(44)}, "ピラ and サンナ are with the party"},
        // Floor 11: the fortune teller or the poison healer, the guardian's twin, the sword's fight.
        {1110, "この先も同行する", {Done(513), In(31)}, "エロア is with the party"},
        {1110, "同行させて", {Done(513), Out(31)}, "エロア asks to join"},
        {1110, "デニ、先に来ていたの", {NotDone(513), In(30)}, "デニ is with the party"},
        {1110, "あなたがデニ", {NotDone(513), Out(30)}, "ペラ asks who デニ is"},
        {1113, "妹のウィサだ", {Out(48)}, "ヴァロ introduces ウィサ"},
        {1113, "加護の印の番", {In(48)}, "ウィサ is with the party"},
        {1114, "ニラさんが……", {In(40)}, "ニラ is one of the party"},
        {1114, "黒い鎧の女", {Out(40)}, "ニラ is a stranger"},
        {1114, "ティエルもウベルも", {In(45), In(46)}, "ティエル and ウベル are with the party"},
        // Floor 12: the flame-hearted man, the sword's helpers, the freed maiden, the sage.
        {1210, "俺はオラン", {Out(41)}, "introduces オラン"},
        {1210, "先を見て回るうちに", {In(41)}, "オラン is with the party"},
        {1210, "すぐに戻る", {In(41)}, "オラン does not leave the party"},
        {1212, "わたしはアリアです", {Out(40)}, "ニラ has not heard the heroine's name"},
        {1212, "ただいま、アリア", {In(40)}, "ニラ comes back to the party"},
        {1212, "ニラさんが倒れました", {In(40)}, "ニラ is one of the party"},
        {1212, "ようやく追いついた", {Out(42)}, "ピラ catches up"},
        {1212, "黙ってはいない", {In(42)}, "ピラ is with the party"},
        {1212, "時を止めて@ここまで", {Done(319), Out(44)}, "サンナ catches up"},
        {1212, "わたしが止めてみせる", {In(44)}, "サンナ is with the party"},
        {1212, "剣の行方を追うわ", {Out(44)}, "サンナ parts from the party"},
        {1212, "剣の行方を探って", {In(44)}, "サンナ scouts ahead"},
        {1212, "二人とも", {In(42), In(44)}, "ピラ and サンナ are no helpers from outside"},
        {1212, "みんなで取り戻す", {In(45), In(46)}, "ティエル and ウベル are with the party"},
        {1212, "さようなら", {Out(45)}, "ティエル parts from the party"},
        {1212, "また後で", {In(45)}, "ティエル scouts ahead"},
        {1212, "先に行くんですか", {In(42), In(44), In(45), In(46)}, "the four go ahead of the party"},
        {1212, "僕はヨリン", {NotDone(421), Out(25)}, "ヨリン has neither been met nor joined"},
        {1212, "わたしはサンナ、こっちはピラ", {NotDone(319), NotDone(715), Out(42), Out(44)},
         "ピラ and サンナ have neither been met nor joined"},
        {1212, "わたしはティエル、こっちはウベル",
         {NotDone(912), NotDone(913), NotDone(915), NotDone(1114), Out(45), Out(46)},
         "ティエル and ウベル have neither been met nor joined"},
        {1214, "一緒に戻りましょう", {In(38), In(39)}, "モスク is with the party"},
        {1214, "ずいぶん苦しめられた", {Done(1212), In(38), In(39)}, "モスク knows ニラ as one of the party"},
        // Floors 13 to 16: the shrine maiden, the twin-sword fighter, the bell, the time-weaver, the guardian.
        {1313, "また一緒に行きましょう", {In(45)}, "ティエル is with the party"},
        {1313, "一緒に来ませんか", {Out(45)}, "ティエル is asked to join"},
        {1314, "ここにいたか", {In(46)}, "ウベル is with the party"},
        {1314, "噂は聞いている", {NotDone(915), Out(46)}, "キュレル has not met ウベル"},
        {1314, "また、お前たちと行く", {In(46)}, "ウベル comes back to the party"},
        {1412, "一緒に戻りましょう", {In(42)}, "ピラ is with the party"},
        {1412, "これからどうするの", {Out(42)}, "ピラ is asked what she will do"},
        {1511, "一人で先に行ってた", {In(44)}, "サンナ is with the party"},
        {1511, "もう一人では行かない", {In(44)}, "サンナ comes back to the party"},
        {1511, "一緒に来てくれますか", {Out(44)}, "サンナ is asked to join"},
        {1612, "名前は言える", {Out(47)}, "ヴァロ is asked his name"},
        {1612, "わたしたちが分かる", {In(47)}, "ヴァロ is with the party"},
        {1612, "聞いて呆れるわね", {In(47), In(44)}, "サンナ knows ヴァロ's boast"},
        {1612, "聞いて呆れるぜ", {In(47), Out(44)}, "コリン knows ヴァロ's boast"},
    };
    for (const HeldLine& row : rows) story_order::ExpectHeldOnlyWhen(row, Story());
    // The long branches: the flame-hearted man's flame fought, the builders' monsters beaten.
    const HeldLine longRows[] = {
        {1211, "もう離れはしない", {In(41)}, "オラン stays with the party"},
        {1211, "お前たちと共に戦おう", {Out(41)}, "オラン joins"},
        {1013, "本気で力を貸す", {In(38)}, "リラ is with the party"},
        {1013, "あなたたちと行くわ", {Out(38)}, "リラ joins"},
        {1016, "知恵、存分に使え", {In(39)}, "モスク is with the party"},
        {1016, "お前たちと行こう", {Out(39)}, "モスク joins"},
    };
    for (const HeldLine& row : longRows) story_order::ExpectHeldOnlyWhen(row, Story(LongBranches));
}

}  // namespace
