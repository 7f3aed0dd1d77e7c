// The town's scenes and floor 1 as the player meets them: the lines said
// only under the marks the player can have made (a scene played, a member
// joined), each played in every state of its marks; the umbrella's owner
// in each state of the umbrella.
#include <gtest/gtest.h>

#include "tables/equip_list.h"
#include "tests/support/events/story_order.h"

namespace {

using namespace story_order;

const HeldLine kHeldLines[] = {
    {48, "……いい方法がある。", {In(6)}, "the swordswoman tells her trick once she has joined"},
    {114, "……わたしに任せて。", {Done(111)}, "the swordswoman cuts the wall once she has joined"},
    {61, "俺はトヴィン", {Out(20)}, "introduces the hunter"},
    {61, "トヴィンさんも", {In(20)}, "greets the hunter as one of the party"},
    {68, "鬼討ちの剣客さんまで", {Out(34)}, "the demon hunter arrives from outside the party"},
    {68, "ヘッサ、あなたも聞いてたの", {In(34)}, "the demon hunter is one of the party"},
    {68, "わたしの薬で和らげてあげる", {In(30)}, "the healer speaks once she has joined"},
    {68, "町の薬師に薬を頼んでおこう", {Out(30)}, "the tavern master says the absent healer's line"},
    // The sword broke at the summit of floor 20, not where it took the
    // fortress maiden.
    {68, "第二十階層で砕けた", {}, "the sword broken in 2013"},
    // The shield-bearer joins in town scene 61, which may come after the
    // great door: the fortress maiden who held the shield there speaks for him.
    {68, "また賑やかになるな", {In(51)}, "アムセル is one of the party"},
    {68, "また賑やかになるわね", {Out(51), In(40)}, "ニラ says the absent shield-bearer's line"},
    {68, "また賑やかになりそうだな", {Out(51), Out(40)}, "コリン says it while both are away"},
    {68, "アムセルが扉の前で拾った", {In(51)}, "アムセル stood at the door in 2213 only once joined"},
    {68, "ニラが扉の前で拾った", {Out(51), In(40)}, "ニラ held the shield at the door in his place"},
    // The fortress maiden joins on floor 12 (1212), which may have been
    // passed by: only then was she held by the sword, and speaks of it.
    {68, "ニラさんを操っていた", {In(40)}, "ニラ was freed from the sword in 1212"},
    {68, "わたしたちが戦った、あの剣", {Out(40)}, "ニラ has not been met"},
    {68, "わたしを操った剣", {In(40)}, "ニラ was held by the sword"},
    {68, "あの時とは違う", {In(40)}, "ニラ heard the sword's voice while it held her"},
    {68, "わたしの盾で", {In(40)}, "ニラ is one of the party"},
    {68, "わたしの魔法で", {Out(40)}, "ブレンナ says the absent maiden's line"},
    // Scene 61 plays after floor 47: the maiden brings the shield-bearer
    // only once she has joined, roster 3 otherwise.
    {61, "大穴であなたと戦った人たち", {In(40)}, "ニラ brings アムセル to the square"},
    {61, "あそこにいるのがうちの連中", {Out(40)}, "コリン brings アムセル while ニラ is away"},
    {61, "ニラ、こんな所にいたのか", {In(40)}, "the hunter finds ニラ"},
    {61, "コリン、こんな所にいたのか", {Out(40)}, "the hunter finds コリン"},
    {61, "顔が広いのね、ニラ", {In(40), Out(20)}, "the hunter is met through ニラ"},
    {61, "顔が広いのね、コリン", {Out(40), Out(20)}, "the hunter is met through コリン"},
};

class TownOrderTest : public StoryOrderTest {
protected:
    // Plays with each scene's own wants met: the umbrella repaired, the
    // meat and the three bones brought, a party of twelve for the
    // storyteller (the state applied after).
    Player Prepared() {
        return [play = Plays()](int event, const std::map<int, int>& answers, const StateSetter& state) {
            return play(event, answers, [&](GameObjects& g) {
                if (event == 121) CEquipList::ownedCount[819] = 1;
                if (event == 116) CEquipList::ownedCount[820] = 1;
                if (event == 127) CEquipList::ownedCount[13] = 3;
                if (event == 131 || event == 132) {
                    for (int n = 5; n <= 18; ++n) g.party->joined[n] = n != 14;
                }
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
    {32, "わたしの務める図書館", {In(29)}, "the librarian shows her own library"},
    {34, "あたしのよろず屋", {In(13)}, "the craftsman at her own shop"},
    {45, "工房ごと担いで", {In(13)}, "the craftsman goes on with the party"},
    {45, "まさか、一緒に来るつもり", {Out(13)}, "the craftsman asks to come along"},
    {51, "これからも一緒に来るわよね", {In(29)}, "the librarian stays with the party"},
    {51, "あなたも来ない", {Out(29)}, "the librarian is asked to come along"},
    {52, "俺も一緒に担ぎ込まれた", {In(20)}, "the hunter was carried home with the others"},
    {110, "みんな、来てくれた", {In(6)}, "the swordswoman finds her companions"},
    {112, "フェナが探してる剣", {In(6)}, "the sword of one of the party"},
    {112, "フェナって子が探してる剣", {Out(6)}, "the sword of the girl met on this floor"},
    {111, "フェナでいいって、前にも", {In(6)}, "the swordswoman goes on with the party"},
    {111, "これからよろしくお願いしますね、フェナさん", {Out(6)}, "the swordswoman joins"},
    {115, "セファの屋台", {In(19)}, "the cook at her own stall"},
    {116, "ご一緒させてください", {In(19)}, "the cook goes on with the party"},
    {116, "旅に連れて行ってください", {Out(19)}, "the cook asks to join"},
    {116, "料理上手の仲間がいると", {In(19)}, "the tavern master's line for one of the party"},
    {119, "ガロットさんが", {In(7)}, "the umbrella's owner is one of the party"},
    {119, "女の子が……", {Out(7)}, "a girl the party does not know"},
    {121, "これからもみんなと一緒に行く", {In(7)}, "the umbrella's owner goes on with the party"},
    {121, "みんなと一緒に行きたい", {Out(7)}, "the umbrella's owner asks to join"},
    {122, "俺だよ、俺", {In(18)}, "the scout of the party scouting ahead"},
    {122, "また行っちゃいました", {In(18)}, "he goes ahead again"},
    {123, "ヒルデガルトの球", {In(8)}, "the sphere of the automaton of the party"},
    {123, "黒い……球", {Out(8)}, "a sphere the party does not know"},
    {124, "ナカマ。ハッケン", {In(8)}, "the automaton finds her companions"},
    {125, "あんたたちか", {In(5)}, "the gunner of the party"},
    {127, "これからも、皆と共に戦う", {In(8)}, "the automaton goes on with the party"},
    {127, "連れて行ってほしい", {Out(8)}, "the automaton asks to join"},
    {131, "ノエルが座ってる", {In(14)}, "the storyteller of the party"},
    {131, "これからも一緒に行く", {In(14)}, "the storyteller goes on with the party"},
    {131, "わたしも連れて行って", {Out(14)}, "the storyteller joins"},
    {132, "これからも一緒に来てくれますか", {In(14)}, "the storyteller of the party"},
    {132, "一緒に来てくれませんか", {Out(14)}, "the storyteller is asked again"},
    {117, "うちの連中じゃない", {In(36)}, "the three on their outing are of the party"},
    {117, "相変わらず、嵐みたいな", {In(36)}, "the tavern master knows them"},
};

TEST_F(TownOrderTest, RecruitScenesSpeakToAMemberAlreadyThereAsOneOfTheParty) {
    const Player play = Prepared();
    for (const HeldLine& row : kMemberAlreadyThere) ExpectHeldOnlyWhen(row, play);
}

TEST_F(TownOrderTest, LinesAreSaidOnlyWhereTheirMarksHold) {
    const Player play = Plays();
    for (const HeldLine& row : kHeldLines) ExpectHeldOnlyWhen(row, play);
}

// The umbrella's owner (121) before the umbrella is found, with it broken,
// and with it repaired: each plays to its end, and the two promises of the
// waiting branch are each in their speaker's words.
TEST_F(TownOrderTest, UmbrellaOwnerReadsInEachStateOfTheUmbrella) {
    const Player play = Plays();
    struct State {
        int broken, repaired;
        const char* said;
    };
    const State states[] = {{0, 0, "まだ見つかっていません"}, {1, 0, "壊れてしまって"}, {0, 1, "すっかり元通り"}};
    for (const State& s : states) {
        SCOPED_TRACE(s.said);
        const ScriptRun run = play(121, {}, [&](GameObjects&) {
            CEquipList::ownedCount[818] = s.broken;
            CEquipList::ownedCount[819] = s.repaired;
        });
        EXPECT_NE(run.result, EventResult::EVENT_CONTINUE);
        bool shown = false;
        for (const ShownLine& line : run.lines) shown = shown || line.text.find(s.said) != std::string::npos;
        EXPECT_TRUE(shown);
        // The mage never speaks in the shrine maiden's polite endings.
        for (const ShownLine& line : run.lines) {
            if (line.speaker == 2) {
                EXPECT_EQ(line.text.find("ますからね"), std::string::npos) << line.step;
            }
        }
    }
}

}  // namespace
