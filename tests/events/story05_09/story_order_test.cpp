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
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

class Floors5To9StoryOrderTest : public story_order::StoryOrderTest {};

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
