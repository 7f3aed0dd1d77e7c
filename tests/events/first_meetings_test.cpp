// The whole story's first meetings: every person who introduces themselves
// (わたしはX, 俺はX, Xと申します, Xよ …) or is introduced by another (こっちはX,
// 妹のX …), with every scene that can be the first in which the player meets
// them, in the order the player can come to them. A scene after the first
// introduces the person only while every earlier scene of the list is
// unplayed, and a member only while not joined: each row is played in every
// state of its marks (story_order::ExpectMetOnce).
//
// A new game after a clear can start with every companion joined (roster
// 1-46, or 1-48): a member met in the town or on floors 1-9 may then be in
// the party before their first scene, and the row asks them away.
//
// Left aside: the party giving its own names to a stranger (アリア to
// フェナ, ヨリン's こっちはアリア, コリン to ドーヴァ), and a member giving
// their name to a stranger while in the party (キュレル to ウベル on
// floor 9, said only with him joined).
//
// A member's roster number is given where they can have joined before the
// first scene of their list (every row then asks them away). Where they
// can join only after the first scene, the roster is 0 and each later
// scene that can follow their joining names the mark itself (Out).
#include <gtest/gtest.h>

#include "tables/equip_list.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::FirstMeeting;
using story_order::NotDone;
using story_order::Out;

const FirstMeeting kFirstMeetings[] = {
    // The town and floor 1.
    {"ダリア", 0, {{30, "わたしはダリア", {}, "the priestess at the opening"}}},
    {"コリン", 0, {{30, "俺はコリン。この町の酒場", {}, "the tavern leader at the opening"}}},
    {"カド", 29, {{32, "わたしはカド", {Out(29)}, "the librarian at the first visit"}}},
    {"マレン", 13, {{34, "よろず屋マレンの店", {Out(13)}, "the shop named at the first visit"}}},
    {"ファロ", 0, {{37, "ぼくはファロ", {}, "the observer at the save house"}}},
    {"フェナ", 6, {{110, "わたしはフェナ。剣士。", {Out(6)}, "the swordswoman looking for her blade"}}},
    {"セファ", 19, {{115, "わたしはセファ", {Out(19)}, "the cook at her stall"}}},
    // 122 opens 216 and 216 opens 410: the scout's later meetings follow it.
    {"ロスク", 18, {{122, "俺はロスク。斥候", {Out(18)}, "the scout passing by"}}},
    {"ヒルデガルト", 8, {{124, "ワタシ、ヒルデガルト", {Out(8)}, "the hungry automaton"}}},
    {"エドリック", 5, {{125, "俺はエドリック", {Out(5)}, "the gunner"}}},
    {"ノエル", 14, {{131, "わたしはノエル", {Out(14)}, "the storyteller's first offer"}}},
    // The hunter steps up after twelve defeats (52), which may come before
    // or after the shield bearer's arrival in the square (61). He joins only
    // at the end of 52, so 52 played stands for him joined; 61 asks both.
    {"トヴィン", 20,
     {{52, "俺はトヴィン。獣狩りを生業", {NotDone(61), Out(20)}, "introduces トヴィン in the square"},
      {61, "俺はトヴィン。獣狩りだ", {NotDone(52), Out(20)}, "introduces トヴィン beside the shield bearer"}}},
    // He joins in the scene that introduces him.
    // The shield-bearer is met at the great hole (4720, which opens 61),
    // named there by ゾルン when he has joined; 61 gives his name anew.
    {"アムセル", 0, {{61, "……アムセルだ", {}, "the shield bearer from below"}}},

    // Floors 2-4. The apothecary's chain starts at 213 (it opens 313, 315
    // and 220): デニ names オリン before he is found.
    {"イルサノエル", 9, {{210, "わたし、イルサノエル", {Out(9)}, "the ice hunter"}}},
    {"デニ", 30, {{213, "わたしはデニ", {Out(30)}, "the poison-flower healer"}}},
    {"オリン", 15, {{213, "オリンっていう薬師", {Out(15)}, "デニ names the apothecary she looks for"}}},
    // The bud opens once three young leaves are brought.
    {"ジェッサ", 10, {{218, "わたしはジェッサ", {Out(10)}, "the healer asleep in the bud"}}},
    {"ルミハヤテ", 12, {{312, "あたしはルミハヤテ", {Out(12)}, "the runner gives her name at the third meeting"}}},
    {"キュレル", 11, {{320, "我はキュレル", {Out(11)}, "the reaper guarding floor 3"}}},
    // The star witch joins on floor 5 (513) or floor 10 (1018), either of
    // which may come before her challenge on floor 2; floor 10's scene
    // introduces her where neither of the others was played. (Floor 5's
    // scene stands in the whole list below, awaiting its mending.)
    {"ペラ", 16,
     {{212, "わたしはペラ", {Out(16)}, "introduces ペラ at her challenge"},
      {1018, "わたしはペラ", {NotDone(212), NotDone(513), Out(16)}, "introduces ペラ on floor 10"}}},
    // The fortune teller joins on floor 11 (1110), the bell on floor 14:
    // floor 3's scenes stay open behind them, and greet them as known.
    {"エロア", 31, {{313, "わたしはエロア", {Out(31)}, "introduces エロア in the mist"}}},
    {"ピラ", 42, {{319, "死告げの鐘", {Out(42)}, "introduces ピラ before the guest battle"}}},
    {"ヘッサ", 34, {{314, "あたしはヘッサ", {Out(34)}, "the demon hunter resting"}}},
    // 313 opens 413; 417 is open from floor 4 on: either comes first. The
    // fist fighter names his friend in either order, knowing nothing of
    // the party's meeting; the shield bearer joins on floor 10.
    {"クイル", 17,
     {{417, "クイルっていう", {Out(17)}, "ガヴォ names the shield bearer"},
      {413, "俺はクイル", {NotDone(417), Out(17)}, "the shield bearer gives his name"}}},
    // The fist fighter joins on floor 8.
    {"ガヴォ", 33, {{417, "俺はガヴォ", {Out(33)}, "the fist fighter"}}},
    {"ベクサ", 28, {{412, "わたしはベクサ", {Out(28)}, "the puppeteer"}}},
    {"レン", 23, {{418, "僕はレン", {Out(23)}, "the spear apprentice"}}},
    {"ジュナ", 36, {{419, "あたいはジュナ", {Out(36)}, "the breaker"}}},
    {"ケルト", 37, {{419, "俺はケルト", {Out(37)}, "the lightning user"}}},
    {"アルヴォ", 27, {{419, "こっちはアルヴォ", {Out(27)}, "ケルト introduces the storm keeper"}}},
    {"ヨリン", 25, {{421, "僕はヨリン。真似っこ", {Out(25)}, "the mimic"}}},
    // The mirror mage shows herself once the grass of floor 5 is brought
    // (511) and the brawler of floor 6 found (610); she may have joined on
    // floor 5 (515) before coming here.
    {"ヴェスナ", 22, {{422, "わたしはヴェスナ", {Done(511), Done(610), Out(22)}, "introduces ヴェスナ seeing her pupil off"}}},

    // Floors 5-9.
    {"ウラセレス", 21, {{510, "わたくしはウラセレス", {Out(21)}, "the prayer"}}},
    {"フィルン", 32, {{520, "僕はフィルン", {Out(32)}, "the wind user"}}},
    {"ゼヴァ", 24, {{610, "俺はゼヴァ", {Out(24)}, "the brawler"}}},
    {"ゼラ", 26, {{619, "私はゼラ", {Out(26)}, "the heavy knight"}}},
    {"ルド", 43, {{814, "僕はルド", {Out(43)}, "the green mage"}}},
    // The maiden, the bell and the time-weaver may all be passed by on
    // floors 3-12: the first of floors 13-15 to find them meets them as
    // strangers.
    {"ティエル", 45,
     {{912, "わたしはティエル", {Out(45)}, "the battle maiden"},
      {1212, "わたしはティエル", {NotDone(912), NotDone(913), NotDone(1114), Out(45)}, "introduces ティエル on floor 12"},
      {1311, "わたしはティエル", {NotDone(912), NotDone(913), NotDone(1212), Out(45)}, "introduces ティエル"}}},
    // The armoured woman is met unnamed on floors 6 and 8; in floor 9's
    // guardian scene she gives her name.
    {"ニラ", 0, {{913, "私はニラ", {}, "the armoured woman names herself"}}},
    {"ウベル", 0, {{915, "俺はウベル", {}, "the twin-sword fighter"}}},
    {"イヴォ", 35, {{924, "私は、イヴォ", {Out(35)}, "the hymn leader"}}},
    // The builder and the sage join only after every scene of their lists
    // (1013, 1016, 1214), but a game after a clear can start with them
    // joined: floors 7 and 8 then greet them as one of the party.
    {"リラ", 0,
     {{713, "わたしはリラ", {Out(38)}, "introduces リラ on floor 7"},
      {1012, "わたしはリラ", {NotDone(713), Out(38)}, "introduces リラ on floor 10"}}},
    {"モスク", 0,
     {{818, "あなたがモスク", {Out(39)}, "meets モスク on floor 8"},
      {1015, "私はモスク", {NotDone(818), Out(39)}, "introduces モスク on floor 10"}}},

    // Floors 10-19. 1612 opens 1113: the guardian is found wounded first,
    // and introduces his sister on floor 11.
    {"オラン", 41, {{1210, "俺はオラン", {Out(41)}, "the flame-hearted man"}}},
    {"ヴァロ", 47, {{1612, "ヴァロ・アイギスだ", {Out(47)}, "the guardian found wounded"}}},
    {"ウィサ", 48, {{1113, "妹のウィサだ", {Out(48)}, "ヴァロ introduces his twin"}}},

    // Floors 20-29: each joins in the scene that introduces her, or in one
    // only that scene opens.
    {"ドーヴァ", 0, {{2212, "わたしはドーヴァ", {}, "the reader"}}},
    {"ブリサ", 0, {{2213, "わたしはブリサ", {}, "the scales"}}},
    {"キラ", 0, {{2410, "ぼくがキラ", {Out(52)}, "the masked jester names herself before ブリサ has joined"}}},
    {"エムリ", 0, {{2411, "影踏みの舞手よ", {}, "the shadow dancer"}}},

    // Floors 2-10: the star witch joins on floor 5 (513) or floor 10
    // (1018), either of which may come before her challenge on floor 2.
    {"ペラ", 16,
     {{212, "わたしはペラ", {Out(16)}, "introduces ペラ at her challenge"},
      {513, "わたしはペラ", {NotDone(212), Out(16)}, "introduces ペラ on floor 5"},
      {1018, "わたしはペラ", {NotDone(212), NotDone(513), Out(16)}, "introduces ペラ on floor 10"}}},
    {"サンナ", 44,
     {{319, "わたしはサンナ", {Out(44)}, "introduces サンナ on floor 3"},
      {715, "わたしはサンナ", {NotDone(319), Out(44), Out(42)}, "introduces サンナ on floor 7"},
      {1212, "わたしはサンナ", {NotDone(319), NotDone(715), Out(44), Out(42)}, "introduces サンナ on floor 12"},
      {1511, "わたしはサンナ", {NotDone(319), NotDone(715), NotDone(1212), Out(44)}, "introduces サンナ on floor 15"}}},
    {"ピラ", 42,
     {{319, "死告げの鐘", {Out(42)}, "introduces ピラ on floor 3"},
      {715, "こっちはピラよ", {NotDone(319), Out(44), Out(42)}, "サンナ introduces ピラ on floor 7"},
      {1212, "こっちはピラ", {NotDone(319), NotDone(715), Out(44), Out(42)}, "サンナ introduces ピラ on floor 12"},
      {1411, "わたしはピラ", {NotDone(319), NotDone(715), NotDone(1212), Out(42)}, "introduces ピラ on floor 14"}}},
    {"エロア", 31,
     {{313, "わたしはエロア", {Out(31)}, "introduces エロア on floor 3"},
      {714, "わたしはエロア", {NotDone(313), Out(31)}, "introduces エロア on floor 7"}}},
    {"ヴェスナ", 22,
     {{422, "わたしはヴェスナ", {Done(511), Done(610), Out(22)}, "introduces ヴェスナ on floor 4"},
      {515, "わたしはヴェスナ", {NotDone(422), Out(22)}, "introduces ヴェスナ on floor 5"}}},

    // The basement: the berserker's scene opens the one she joins in (4816).
    {"イェッサ", 0, {{4719, "怒りを力に変える狂戦士", {}, "the berserker"}}},
};

// The young leaves the healer's bud on floor 2 waits for (each run starts
// with no items).
constexpr int kYoungLeaf = 561;

class FirstMeetingsTest : public story_order::StoryOrderTest {
protected:
    story_order::Player Story() {
        return [play = Plays()](int event, const std::map<int, int>& answers, const story_order::StateSetter& state) {
            return play(event, answers, [&](GameObjects& g) {
                if (event == 218) CEquipList::ownedCount[kYoungLeaf] = 3;
                state(g);
            });
        };
    }
    void TearDown() override {
        CEquipList::ownedCount[kYoungLeaf] = 0;
        story_order::StoryOrderTest::TearDown();
    }
};

TEST_F(FirstMeetingsTest, EachPersonIsIntroducedOnlyInTheFirstSceneThatMeetsThem) {
    const story_order::Player play = Story();
    for (const FirstMeeting& m : kFirstMeetings) story_order::ExpectMetOnce(m, play);
}


}  // namespace
