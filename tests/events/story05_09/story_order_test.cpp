// Floors 5-9 as the player meets them: each scene says a thing only in the
// states of the marks (scenes played, members joined) in which the player
// can have seen what it rests on, and introduces a person only where no
// earlier scene has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/story05_09/story05_09.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

class Floors5To9StoryOrderTest : public story_order::StoryOrderTest {
protected:
    // Plays with each scene's own wants met: the three scrap pieces, the
    // four storm seeds, the three amulets, the twin-crystal staff (the
    // state applied after).
    story_order::Player Prepared() {
        return [play = Plays()](int event, const std::map<int, int>& answers, const story_order::StateSetter& state) {
            return play(event, answers, [&](GameObjects& g) {
                if (event == 510) {
                    for (int id : {821, 822, 823}) CEquipList::ownedCount[id] = 1;
                }
                if (event == 718) {
                    for (int flag : {719, 720, 816, 817}) g.eventList->flags[flag] = 2;
                }
                if (event == 812) CEquipList::ownedCount[219] = 3;
                if (event == 911) CEquipList::ownedCount[30] = 1;
                state(g);
            });
        };
    }
};

// A new game after a clear can start with every companion joined: each
// recruit scene then speaks to the member as one of the party (and keeps
// its words for a stranger otherwise).
TEST_F(Floors5To9StoryOrderTest, RecruitScenesSpeakToAMemberAlreadyThereAsOneOfTheParty) {
    const HeldLine rows[] = {
        {510, "ここが一番でございます", {In(21)}, "the prayer of the party gone ahead to pray"},
        {510, "一緒に来てくれるんですか", {Out(21)}, "the prayer joins"},
        {511, "先に行ってた", {In(23)}, "the spear apprentice of the party"},
        {511, "槍の男の子", {Out(23)}, "the spear apprentice met on floor 4"},
        {513, "これからも、あなたたちと行く", {In(16)}, "the star witch goes on with the party", {{340, 0}}},
        {513, "あなたたちと一緒に行く", {Out(16)}, "the star witch joins", {{340, 0}}},
        {513, "これからも、この盾を", {In(17)}, "the shield bearer goes on with the party", {{340, 1}}},
        {513, "俺が？", {Out(17)}, "the shield bearer is asked to join", {{340, 1}}},
        {515, "どれだけ強くなったか", {In(22)}, "the mirror mage of the party tries the others"},
        {515, "本物かどうか", {Out(22)}, "the mirror mage tries strangers"},
        {610, "紅蓮の闘士の獲物", {In(24)}, "the brawler of the party"},
        {610, "お前まで来てたのか", {In(24)}, "the brawler finds his brother"},
        {619, "鉄壁の重騎士として", {In(26)}, "the heavy knight of the party"},
        {619, "一緒に来ませんか", {Out(26)}, "the heavy knight is asked to join"},
        {714, "もちろん、一緒に行くわ", {Done(513), In(30)}, "the healer goes on with the party"},
        {714, "本当にいいの", {Done(513), Out(30)}, "the healer joins"},
        {714, "これからもよろしくお願いします", {NotDone(513), In(31)}, "the fortune teller goes on with the party"},
        {718, "これからもお前たちと共に", {In(27)}, "the storm keeper goes on with the party"},
        {718, "お前たちに預けよう", {Out(27)}, "the storm keeper joins"},
        {721, "仲間を覗き見して", {In(28)}, "the puppeteer of the party spied on the others"},
        {721, "わたしたちを覗き見して", {Out(28)}, "a puppeteer who is no companion"},
        {812, "これからも一緒に行きましょう", {In(32)}, "the wind user goes on with the party"},
        {812, "わたしたちと来てください", {Out(32)}, "the wind user is asked to join"},
        {814, "緑樹の魔導師として", {In(43)}, "the green mage of the party"},
        {814, "みんなで探しに来た", {In(43), In(10)}, "the healer came looking for her friend"},
        {814, "これからもご一緒しましょう", {In(43), Out(10)}, "the priestess in the healer's place"},
        {815, "操られてても、腕は確かだった", {In(33)}, "the fist fighter of the party"},
        {815, "拳士の兄ちゃん", {Out(33)}, "a fist fighter met as a stranger"},
        {911, "これからも預けるよ", {In(34)}, "the demon hunter goes on with the party"},
        {911, "あんたたちに預けるよ", {Out(34)}, "the demon hunter joins"},
        {924, "囚われてしまったのです", {In(35)}, "the hymn leader of the party"},
        {924, "これからもよろしくお願いします", {In(35)}, "the hymn leader goes on with the party"},
        // The scenes before a recruit that meet the member.
        {520, "風使いの僕の仕事", {In(32)}, "the wind user of the party"},
        {713, "あれ、みんな", {In(38)}, "the builder of the party"},
        {713, "また一人で先に行ったのね", {In(32)}, "the wind user of the party went ahead"},
        {818, "こんな所にいたのね", {In(39)}, "the sage of the party"},
        {912, "皆さんでしたか", {In(45)}, "the battle maiden of the party"},
    };
    for (const HeldLine& row : rows) story_order::ExpectHeldOnlyWhen(row, Prepared());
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
        // The arrival on floor 7: the trio of floor 4 and the librarian's
        // five guardians.
        {700, "第四階層で会った", {Done(419)}, "the trio met on floor 4"},
        {700, "カドの言ってた守り手も", {Done(50)}, "the guardians the librarian told of"},
        // The five guardians of floors 5-7, beaten in any order, each counts
        // the ones beaten before it.
        {516, "ともかく、一つ目ね", {NotDone(614), NotDone(615), NotDone(716), NotDone(717)}, "the first guardian"},
        {516, "五つ全部ね", {Done(614), Done(615), Done(716), Done(717)}, "the last guardian"},
        {614, "これで一つ目", {NotDone(516), NotDone(615), NotDone(716), NotDone(717)}, "the first guardian"},
        {716, "五つ目の欠片", {Done(516), Done(614), Done(615), Done(717)}, "the last guardian"},
        {717, "まずは一体目", {NotDone(516), NotDone(614), NotDone(615), NotDone(716)}, "the first guardian"},
        {717, "これで全部そろうわ", {Done(516), Done(614), Done(615), Done(716)}, "the last guardian"},
        // The four storm seeds, found in any order.
        {719, "これで一つ", {NotDone(720), NotDone(816), NotDone(817)}, "the first seed"},
        {816, "これで四つ、全部", {Done(719), Done(720), Done(817)}, "the last seed"},
        // Floor 5 before the scenes of floors 2-4 it speaks of.
        {513, "ペラさん！", {Done(212)}, "the star witch met on floor 2"},
        {513, "ガヴォさんにも", {Done(417)}, "the fist fighter met on floor 4"},
        {515, "ヨリンの師匠の", {Done(422)}, "the mirror mage met seeing her pupil off"},
        // Floor 6 before the prayer's and the wind user's scenes of floor 5.
        {613, "ウラセレスさんも", {Done(510)}, "the prayer told of what sleeps"},
        {613, "フィルンさんが言ってた", {Done(520)}, "the wind user told of the fiend"},
        // Floor 7.
        {714, "デニさんと、エロアさん", {Done(313)}, "the fortune teller met on floor 3"},
        {714, "占い師のエロア", {Done(513), NotDone(313), Out(31)}, "introduces エロア (the star witch's side)"},
        {722, "ヴェスナでも？", {In(22)}, "the mirror mage is in the party"},
        // Floor 8.
        {813, "ゼヴァ、その腕", {In(24)}, "the brawler is in the party"},
        {813, "ジェッサさんなら", {In(24), In(10)}, "the healer is in the party"},
        {814, "ルドなの", {In(10)}, "the healer meets her friend"},
        {815, "第六階層の", {Done(613)}, "the armour met on floor 6"},
        {815, "フィルンの言ってた", {Done(520)}, "the wind user told of the fiend"},
        {815, "第五階層で会ったわ", {Done(513)}, "the shield bearer met on floor 5"},
        {815, "第四階層で会ったわ", {Done(413)}, "the shield bearer met on floor 4 only"},
        {815, "今は、わたしたちの仲間よ", {In(17)}, "the shield bearer is in the party"},
        {820, "……じゃあ、", {In(6), Done(318)}, "the swordswoman asks the spirit"},
        {821, "ちゃんと覚えてるの", {In(10), Done(512)}, "the healer says goodbye to the spirit"},
        // Floor 9.
        {912, "ガヴォさんも", {Done(815)}, "the fist fighter was possessed on floor 8"},
        {913, "また、あの人です", {Done(613)}, "the armour met on floor 6"},
        {913, "また、あの人です", {Done(815)}, "the armour met on floor 8"},
        {913, "こちらを見ています", {NotDone(613), NotDone(815)}, "the armour met as a stranger"},
        {915, "あの鎧の女に憑い", {Done(815)}, "the black wind seen on floor 8"},
        {915, "我はキュレル", {In(11)}, "the reaper is in the party"},
        {923, "こういう壁の壊し方なら", {In(12), Done(811)}, "the runner learned her blast on floor 8"},
    };
    for (const HeldLine& row : rows) story_order::ExpectHeldOnlyWhen(row, Plays());
}

}  // namespace
