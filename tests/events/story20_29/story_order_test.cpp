// Floors 20-29 as the player meets them. The two guardians of floor 20
// stand side by side, the five heads of floor 25 and the summit of floor 26
// can be reached in any order, the great door of floor 22 opens with the
// second arc whether or not its way was widened on floor 21: a scene speaks
// of what came before it only where the player has seen it.
#include <gtest/gtest.h>

#include <algorithm>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/events/story_order.h"

namespace {

using story_order::Done;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

class Floors20To29OrderTest : public story_order::StoryOrderTest {};

const HeldLine kHeldLines[] = {
    // Floor 20: either guardian may fall first.
    {2010, "もう一人の番人も", {NotDone(2011)}, "the first guardian: the other still stands"},
    {2010, "二つの封印が", {Done(2011)}, "the second guardian completes the seals"},
    {2011, "もう一人の番人も", {NotDone(2010)}, "the first guardian: the other still stands"},
    {2011, "二つの封印が", {Done(2010)}, "the second guardian completes the seals"},
    // Floor 21: the pillars count the ones already set free.
    {2113, "最後の柱", {Done(2110), Done(2111), Done(2112)}, "the last pillar after the other three"},
    // The widened path speaks of the great door as seen only once its scene was played.
    {2124, "固まった扉", {Done(2213)}, "the door sealed by the purple light in 2213"},
    {2124, "初耳ね", {NotDone(2213)}, "the door not met yet"},
    // Floor 25: the heads left are counted from the heads beaten.
    {2510, "あとは竜そのもの", {Done(2511), Done(2512), Done(2513), Done(2514)}, "the last head of the five"},
    {2512, "あと四つ", {NotDone(2510), NotDone(2511), NotDone(2513), NotDone(2514)}, "the first head"},
    // The water spirit after the dragon's apparition knows whom the dragon waits for.
    {2514, "剣さんのはず", {Done(2610)}, "the apparition of 2610 said it waits for the sword"},
    {2514, "竜に会ったこともない", {NotDone(2610)}, "the dragon not seen yet"},
    // The great door opens with the second arc; the shield-bearer joins in
    // the town after the floors below (town scene 61) and holds the shield
    // only once he has.
    {2213, "盾は任せろ", {In(51)}, "アムセル is one of the party"},
    {2213, "盾は任せて", {Out(51), In(40)}, "ニラ holds the shield in his place"},
    // The elemental (50) joins on basement floor 48 and the shield-bearer
    // (51) in the town after the basement's gate, both open with these
    // floors: each speaks only once joined, a member who is there says his
    // lines before.
    {2115, "アムセルさん、@動かせますか", {In(51)}, "アムセル is one of the party"},
    {2115, "コリンさん、@動かせますか", {Out(51)}, "コリン turns the handle in his place"},
    {2316, "ゾルンさん、@分かるのですか", {In(50)}, "ゾルン is one of the party"},
    {2316, "ダリアさん、@分かるのですか", {Out(50)}, "ダリア reads the forces in his place"},
    {2315, "最後は@金の力だな", {In(50), Done(2316), Done(2313), Done(2412), Done(2413), Done(2414)},
     "ゾルン is one of the party, and metal is the last of the plan's five"},
    {2315, "最後は@金の力ですね", {Out(50), Done(2316), Done(2313), Done(2412), Done(2413), Done(2414)},
     "ダリア in ゾルン's place, and metal is the last of the plan's five"},
    {2315, "アムセル、@無茶は", {In(51)}, "アムセル is one of the party"},
    {2315, "コリン、@無茶は", {Out(51)}, "コリン takes the weight in his place"},
    {2414, "属性を纏う者だ", {In(50)}, "ゾルン is one of the party"},
    {2414, "剣鏡の司祭ですもの", {Out(50)}, "ダリア holds the wood's force in his place"},
    {2415, "アムセルは@いつも真ん中", {In(51)}, "アムセル is one of the party"},
    {2415, "ダリアは@いつも真ん中", {Out(51)}, "ダリア is weighed in his place"},
    {2510, "盾は多いほどいい", {In(47), In(48), In(51)}, "アムセル is one of the party"},
    {2512, "あなたの盾のおかげ", {In(20), In(52), In(51)}, "アムセル is one of the party"},
    {2512, "前に立ってくれたおかげ", {In(20), In(52), Out(51)}, "コリン stood in the front line in his place"},
    {2513, "頼りにしています、@アムセルさん", {In(42), In(44), In(6), In(51)}, "アムセル is one of the party"},
    {2513, "頼りにしています、@コリンさん", {In(42), In(44), In(6), Out(51)}, "コリン in his place"},
    {2123, "ゾルンさん！", {In(50)}, "ゾルン is one of the party"},
    {2123, "ダリアさん！", {Out(50)}, "ダリア asks about the noise in his place"},
    {2514, "ゾルン、@あなたにも", {In(52), In(50)}, "ゾルン is one of the party"},
    {2514, "ダリア、@あなたにも", {In(52), Out(50)}, "ダリア feels the water's force in his place"},
    {2514, "アムセルさん、@ありがとう", {In(51)}, "アムセル is one of the party"},
    {2514, "コリンさん、@ありがとう", {Out(51)}, "コリン readies the front line in his place"},
    {2529, "木、火、土、金、水だ", {In(50)}, "ゾルン is one of the party"},
    {2529, "木、火、土、金、水です", {Out(50)}, "ダリア reads the five forces in his place"},
    {2529, "盾は@いくらあっても", {In(51)}, "アムセル is one of the party"},
    {2529, "腕っぷしは@いくらあっても", {Out(51)}, "コリン speaks for the front line in his place"},
    {2610, "盾が震えてる", {In(51)}, "アムセル is one of the party"},
    {2610, "体が震えます", {Out(51)}, "ダリア trembles in his place"},
    {2611, "一つの体に渦巻いている", {In(50)}, "ゾルン is one of the party"},
    {2611, "一つの体に渦巻いてるわ", {Out(50)}, "ブレンナ reads the forces in his place"},
    {2611, "盾の後ろから", {In(51)}, "アムセル is one of the party"},
    {2611, "俺の後ろから", {Out(51)}, "コリン holds the front line in his place"},
    {2611, "アムセルか。", {In(51), In(17)}, "アムセル comes home with the party"},
    {2611, "ダリアか。@お前も盾を", {Out(51), In(17)}, "ダリア talks shields in his place"},
    {2611, "ゾルン。@属性の渦は", {In(50), In(44)}, "ゾルン comes home with the party"},
    {2611, "ブレンナ。@魔導の力は", {Out(50), In(44)}, "ブレンナ joins the time-turner in his place"},
    // The time-turner (44) and the arcanist (29) join in scenes of the
    // floors below that the way up does not need.
    {2110, "時の流れが歪んでいる", {In(44)}, "サンナ is one of the party"},
    {2110, "力が渦巻いています", {Out(44)}, "ダリア reads the pillar in her place"},
    {2110, "秘術の文献で", {In(29)}, "カド is one of the party"},
    {2110, "酒場で聞いたことがある", {Out(29)}, "コリン knows the pillars in his place"},
    {2113, "サンナさん、@何が", {In(44), Done(2110), Done(2111), Done(2112)}, "サンナ is one of the party"},
    {2113, "いったい、@何が", {Out(44), Done(2110), Done(2111), Done(2112)}, "コリン guesses in her place"},
    {2116, "ベクサ。@人形の本", {In(28)}, "ベクサ is one of the party"},
    {2116, "ダリア。@祈りの本", {Out(28)}, "ダリア asks for the book in her place"},
    {2116, "カドが言うなら", {In(29)}, "カド is one of the party"},
    {2116, "学者の本なら", {Out(29)}, "アリア reads the notes in his place"},
    {2117, "ヨリンさんにも", {In(25)}, "ヨリン is one of the party"},
    {2117, "ブレンナさんにも", {Out(25)}, "ブレンナ hears the steps in his place"},
    {2123, "時を少し巻き戻して", {In(44)}, "サンナ is one of the party"},
    {2123, "祈りで石の光を", {Out(44)}, "ダリア prays for the light in her place"},
    {2123, "拾ったが", {In(46)}, "ウベル is one of the party"},
    {2123, "拾ったけど", {Out(46)}, "ブレンナ found the stone in his place"},
    {2123, "カド、@分かるの", {In(29)}, "カド is one of the party"},
    {2123, "ダリア、@分かるの", {Out(29)}, "ダリア reads the charm in his place"},
    {2511, "首の力を@数えてみよう", {In(46), In(11), In(50)}, "ゾルン is one of the party"},
    {2511, "首の力を@数えてみましょう", {In(46), In(11), Out(50)}, "ダリア counts the heads' force in his place"},
    {2529, "時の流れが@ここだけ", {In(44)}, "サンナ is one of the party"},
    {2529, "魔力の流れが@ここだけ", {Out(44)}, "ブレンナ feels the stillness in her place"},
    {2529, "天秤は@まだ傾いたまま", {In(52)}, "ブリサ is one of the party"},
    {2529, "霊たちは@まだ鎮まって", {Out(52)}, "アリア speaks of the spirits in her place"},
    {2610, "フィルンさん……", {In(32)}, "フィルン is one of the party"},
    {2610, "ブレンナさん……", {Out(32)}, "ブレンナ feels the wind in his place"},
    {2610, "時が止まっている", {In(44)}, "サンナ is one of the party"},
    {2610, "とても長い間", {Out(44)}, "アリア feels the dragon's waiting in her place"},
    {2610, "六つの花に誓って", {In(45)}, "ティエル is one of the party"},
    {2610, "剣を渡すつもりはないぜ", {Out(45)}, "コリン stands by the sword in her place"},
    {2611, "壊しがいが", {In(36)}, "ジュナ is one of the party"},
    {2611, "大きければいいって", {Out(36)}, "ブレンナ sizes the dragon up in her place"},
    {2611, "今夜は勝てる", {In(16)}, "ペラ is one of the party"},
    {2611, "きっと、@勝てます", {Out(16)}, "アリア says it in her place"},
    {2611, "一番槍は", {In(23)}, "レン is one of the party"},
    {2611, "一番乗りは俺だぜ", {Out(23)}, "コリン goes first in his place"},
    {2821, "底の底まで届いたかもしれん", {In(50)}, "ゾルン is one of the party"},
    {2821, "底の底まで届いたかもしれません", {Out(50)}, "ダリア feels the force go in his place"},
    {2830, "アムセルは@いつも盾の心配", {In(51)}, "アムセル is one of the party"},
    {2830, "コリンは@いつも大げさ", {Out(51)}, "コリン worries in his place"},
    {2514, "獣よりずっと手強かった", {In(20)}, "トヴィン is one of the party"},
    {2514, "酒場の喧嘩よりずっと", {Out(20)}, "コリン speaks of the fight in his place"},
    {2514, "俺たちもかもしれないぞ", {In(20), Done(2610)}, "トヴィン after the apparition"},
    {2514, "俺たちもかもしれないぜ", {Out(20), Done(2610)}, "コリン after the apparition in his place"},
    {2830, "時の流れが@いくつも", {In(44)}, "サンナ is one of the party"},
    {2830, "いくつもの気配に乱され", {Out(44)}, "ダリア feels the presences in her place"},
    // The machine soldier of the first floor's sphere is the jester's keeper
    // only while she never joined the party.
    {2410, "館の留守番", {Out(8)}, "ヒルデガルト never left her sphere with the party"},
    {2410, "警戒します、アリア", {In(8)}, "ヒルデガルト comes with the party"},
    // The summit's climax keeps the promise of 2610 only after it.
    {2611, "約束通り来たぞ", {Done(2610)}, "the promise made in 2610"},
    {2611, "我を覚えているか", {NotDone(2610)}, "the sword meets the dragon first here"},
};

TEST_F(Floors20To29OrderTest, LinesAreSaidOnlyWhereWhatTheyRestOnWasSeen) {
    for (const HeldLine& row : kHeldLines) story_order::ExpectHeldOnlyWhen(row, Plays());
}

// Before the elemental (50) or the shield-bearer (51) has joined, the
// members who stand in for them take their lines only: the one away neither
// speaks, nor shows, nor is named.
const story_order::AwayCase kStandIns[] = {
    {2213, {51}}, {2115, {51}}, {2316, {50}}, {2315, {50}}, {2315, {51}}, {2315, {50, 51}},
    {2414, {50}}, {2415, {51}}, {2510, {51}}, {2512, {51}}, {2513, {51}},
    {2110, {44}}, {2110, {29}}, {2110, {29, 44}}, {2111, {44}, {{2113, 2}}},
    {2113, {29, 44}, {{2110, 2}, {2111, 2}, {2112, 2}}},
    {2116, {28}}, {2116, {29}}, {2116, {28, 29}}, {2117, {25}},
    {2123, {50}}, {2123, {44}}, {2123, {46}}, {2123, {42}}, {2123, {29}}, {2123, {29, 42, 44, 46, 50}},
    {2511, {50}}, {2514, {50}}, {2514, {51}}, {2514, {50, 51}}, {2514, {50, 51}, {{2610, 2}}}, {2514, {20}}, {2514, {20, 50, 51}, {{2610, 2}}},
    {2529, {50}}, {2529, {51}}, {2529, {50, 51}}, {2529, {44}}, {2529, {52}}, {2529, {44, 50, 51, 52}}, {2610, {51}}, {2821, {50}}, {2830, {51}}, {2830, {44, 51}}, {2610, {29}}, {2610, {52}}, {2610, {44}}, {2610, {45}},
    {2610, {32}}, {2610, {46}}, {2610, {42}}, {2610, {29, 32, 42, 44, 45, 46, 51, 52}},
    {2611, {50}}, {2611, {51}}, {2611, {50, 51}}, {2611, {50, 51}, {{2610, 2}}},
};

TEST_F(Floors20To29OrderTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    for (const story_order::AwayCase& c : kStandIns) story_order::ExpectAwayLeaveNoTrace(c, Plays());
}

}  // namespace
