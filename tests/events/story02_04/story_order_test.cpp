// Floors 2-4 as the player meets them: the lines said only under the marks
// the player can have made (a scene played, a member joined), each played
// in every state of its marks, and the runner's meetings counted.
#include <gtest/gtest.h>

#include "events/event_list.h"
#include "events/story02_04/story02_04.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "tests/support/events/story_order.h"

namespace {

using namespace story_order;

const HeldLine kHeldLines[] = {
    // Members who speak only once they have joined.
    {200, "剣士の勘", {In(6)}, "the swordswoman feels the watchers"},
    {210, "わたしの剣を持っていった人", {In(6)}, "the swordswoman knows the thief"},
    {216, "待て、誰か来る。", {In(5)}, "the gunner hears the scout"},
    {318, "ジェッサさんなら", {In(10)}, "names the forest healer as one of the party"},
    {319, "ピラ様、お待たせいたしました", {In(6)}, "the swordswoman comes to her old mistress"},
    {326, "……任せて。", {In(6)}, "the swordswoman takes her blade to the thicket"},
    {400, "……第四階層。", {In(6)}, "the swordswoman reads the floor"},
    {400, "我が鎌も", {In(11)}, "the reaper speaks of his scythe"},
    // What was heard or seen before.
    {220, "毒で動けずにいる", {Done(315)}, "the party has found the apothecary poisoned"},
    {220, "上の階層で見かけたら", {NotDone(315)}, "the apothecary is still missing"},
    {319, "わたしはサンナ", {Out(44)}, "introduces the time mage"},
    {319, "昔狩り損ねた", {In(44)}, "the time mage leads the party back to her quarry"},
    {320, "第二階層の星詠み", {Done(212)}, "the star witch has been beaten"},
    {413, "ガヴォさんが探していました", {Done(417)}, "the fist fighter asked after the shield bearer"},
    {413, "俺はクイル", {NotDone(417)}, "the shield bearer gives his name to strangers"},
    {417, "まだ会ってはいない", {NotDone(413)}, "the shield bearer has not been met"},
    {417, "この先で会いました", {Done(413)}, "the shield bearer has been met"},
    {422, "光る草、手に入れたんだね", {Done(511), NotDone(610)}, "the grass was won on floor 5"},
    {422, "兄貴も一緒に来たよ", {Done(511), Done(610)}, "the brawler has joined on floor 6"},
    // The three scrap pieces counted in the order they are found.
    {214, "もとは三つで一つだったのかも", {NotDone(310), NotDone(416)}, "the first piece"},
    {214, "第三階層で拾った鉄の塊", {Done(310), NotDone(416)}, "the second piece, after floor 3's"},
    {214, "第四階層で拾った鉄の塊", {NotDone(310), Done(416)}, "the second piece, after floor 4's"},
    {214, "今まで拾った二つのかけら", {Done(310), Done(416)}, "the third piece"},
    {310, "見たことのない刻印", {NotDone(214), NotDone(416)}, "the first piece"},
    {310, "第二階層で拾ったもの", {Done(214), NotDone(416)}, "the second piece, after floor 2's"},
    {310, "第四階層で拾ったもの", {NotDone(214), Done(416)}, "the second piece, after floor 4's"},
    {310, "今まで拾った二つのかけら", {Done(214), Done(416)}, "the third piece"},
    {416, "見たことのない刻印が入ってる", {NotDone(214), NotDone(310)}, "the first piece"},
    {416, "第二階層のかけら", {Done(214), NotDone(310)}, "the second piece, after floor 2's"},
    {416, "第三階層のかけら", {NotDone(214), Done(310)}, "the second piece, after floor 3's"},
    {416, "三つ目のかけら", {Done(214), Done(310)}, "the third piece"},
    {416, "からくりの心臓って話", {Done(310)}, "the tale of the heart is told with floor 3's piece"},
};

class Floors2To4OrderTest : public StoryOrderTest {
protected:
    // Plays with each scene's own wants met: three young leaves, the
    // antidote, thirty kinds of monster beaten, the grass and the brawler
    // of floors 5 and 6 (the state applied after).
    Player Prepared() {
        return [play = Plays()](int event, const std::map<int, int>& answers, const StateSetter& state) {
            return play(event, answers, [&](GameObjects& g) {
                if (event == 218) CEquipList::ownedCount[561] = 3;
                if (event == 316) CEquipList::ownedCount[826] = 1;
                if (event == 411) {
                    for (int id = 1; id <= 30; ++id) g.party->enemyDefeats[id] = 1;
                }
                if (event == 422) g.eventList->flags[511] = g.eventList->flags[610] = 2;
                state(g);
            });
        };
    }
};

// A new game after a clear can start with every companion joined: each
// recruit scene, and each scene before it that meets the member, then
// speaks to them as one of the party (and keeps its words for a stranger
// otherwise).
const HeldLine kMemberAlreadyThere[] = {
    {210, "……ごめん。", {In(9)}, "the ice hunter of the party was beaten alone"},
    {210, "きらきらを追いかける", {In(9), In(6)}, "the swordswoman knows her companion's ways"},
    {210, "光り物を追いかけやがる", {In(9), Out(6)}, "the tavern master says it in her place"},
    {210, "わたしたちと一緒に参りませんか", {Out(9)}, "the ice hunter is asked to join"},
    {218, "芽を見ると眠くなる", {In(10)}, "the healer of the party fell asleep in the sprout"},
    {218, "わたしも連れていって", {Out(10)}, "the healer asks to join"},
    {311, "ルミハヤテ！　第一階層でも", {In(12)}, "the runner of the party"},
    {311, "魔物を押しつけていった子ね", {Out(12)}, "a runner the party does not know"},
    {312, "げっ、みんな", {In(12)}, "the runner finds her companions"},
    {312, "騒がしいのが一人戻ってきた", {In(12)}, "the runner is back with the party"},
    {316, "またお供させてもらう", {In(15)}, "the apothecary goes on with the party"},
    {316, "わたしたちと来ない", {Out(15)}, "the apothecary is asked to join"},
    {320, "この階層の番人も務めている", {In(11)}, "the reaper of the party guards this floor"},
    {320, "え、仲間になるってこと", {Out(11)}, "the reaper joins"},
    {216, "また先回りさせてもらった", {In(18)}, "the scout of the party scouting ahead"},
    {216, "第一階層以来だな", {Out(18)}, "the scout met on floor 1"},
    {410, "また先回りしていたんですね", {In(18)}, "the scout of the party waits ahead"},
    {410, "第二階層でお会いした", {Out(18)}, "the scout met on floor 2"},
    {411, "斥候の腕も存分に", {In(18)}, "the scout goes on with the party"},
    {411, "俺も仲間に入ろう", {Out(18)}, "the scout joins"},
    {421, "僕だよ、ヨリン", {In(25)}, "the mimic of the party"},
    {422, "これからも旅に連れていって", {In(25)}, "the mimic goes on with the party"},
    {422, "あなたたちの旅に連れていってほしい", {Out(25)}, "the mimic is entrusted to the party"},
    // The scenes before a recruit that meet the member.
    {213, "あら、みんな", {In(30)}, "the healer of the party stayed behind"},
    {213, "あの変わり者", {In(15)}, "the apothecary of the party went ahead"},
    {314, "鬼討ちの剣客にも", {In(34)}, "the demon hunter of the party rests ahead"},
    {412, "ベクサ、あなたね", {In(28)}, "the puppeteer of the party tries her puppet"},
    {413, "クイルさん！？", {In(17)}, "the shield bearer of the party bars the way"},
    {417, "やっと追いついた", {In(33)}, "the fist fighter of the party"},
    {417, "クイルを見なかったか", {In(17)}, "the shield bearer he looks for is of the party"},
    {418, "あっ、みんな", {In(23)}, "the spear apprentice of the party"},
    {418, "ヨリンが知ってるはず", {In(25)}, "the mimic of the party went ahead"},
    {419, "やっと追いついてきたね", {In(36)}, "the breaker of the party"},
    {419, "アルヴォと三人で", {In(27), Out(37)}, "the lightning user names the storm keeper of the party"},
    {419, "先に来て待ってたぜ", {In(37)}, "the lightning user of the party"},
};

TEST_F(Floors2To4OrderTest, RecruitScenesSpeakToAMemberAlreadyThereAsOneOfTheParty) {
    const Player play = Prepared();
    for (const HeldLine& row : kMemberAlreadyThere) ExpectHeldOnlyWhen(row, play);
}

TEST_F(Floors2To4OrderTest, LinesAreSaidOnlyWhereTheirMarksHold) {
    const Player play = Plays();
    for (const HeldLine& row : kHeldLines) ExpectHeldOnlyWhen(row, play);
}

// The runner of floor 1 (118) is met again on floor 2 (215) and floor 3
// (311): each meeting counts the ones before it, which always come first.
TEST_F(Floors2To4OrderTest, MeetingsThatFollowEachOtherCountThoseBefore) {
    const Player play = Plays();
    struct Said {
        int event;
        const char* text;
    };
    const Said said[] = {{215, "第一階層の時の人"}, {215, "これで二度目よ"},   {216, "第一階層以来だな"},
                         {311, "三度も同じ手に"},   {312, "第一階層でも第二階層でも"}, {419, "第一階層で会った連中"}};
    for (const Said& s : said) {
        const ScriptRun run = play(s.event, {}, [](GameObjects&) {});
        bool shown = false;
        for (const ShownLine& line : run.lines) shown = shown || line.text.find(s.text) != std::string::npos;
        EXPECT_TRUE(shown) << s.event;
    }
}

}  // namespace
