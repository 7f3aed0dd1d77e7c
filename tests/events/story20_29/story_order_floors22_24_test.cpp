// Floors 22-24 as the player meets them. The floors above the great door
// can be walked before the balance's bearer joins in the town after it, and
// the element scenes are open from the start of these floors: a member who
// has not joined neither speaks nor shows nor is named, one who is there
// says the line in their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/events/story_order.h"

namespace floors22_24 {
namespace {

using story_order::HeldLine;
using story_order::In;
using story_order::Out;

class Floors22To24OrderTest : public story_order::StoryOrderTest {};

const HeldLine kHeldLines[] = {
    // The balance's bearer (52) joins in the town's scene after the great door.
    {2312, "上の階の@仮面の館の鍵に似ているわ", {In(52)}, "ブリサ is one of the party"},
    {2312, "仮面の館の鍵に似ています", {Out(52)}, "ダリア heard of the jester's house in her place"},
    {2410, "久しぶりね、キラ", {In(52)}, "ブリサ is one of the party"},
    {2410, "この館の主さんですか", {Out(52)}, "ダリア meets the jester in her place"},
    {2412, "量るのが難しいわ", {In(52)}, "ブリサ is one of the party"},
    {2412, "留めるのが難しいのです", {Out(52)}, "ダリア reads the water in her place"},
    {2413, "天秤よ、@土の重みを", {In(52)}, "ブリサ is one of the party"},
    {2413, "鏡よ、@土の重みを", {Out(52)}, "ダリア weighs the earth in her place"},
    {2414, "ブレンナ、@魔導で", {In(52)}, "ブリサ is one of the party"},
    {2414, "ブレンナさん、@魔導で", {Out(52)}, "アリア calls for the way in her place"},
    // The tinker (13) is not sure to have joined.
    {2312, "マレンが褒めるなんて", {In(13)}, "マレン is one of the party"},
    {2312, "コリンが褒めるなんて", {Out(13)}, "コリン reads the lock in his place"},
    // The fire element: the fist fighter (24), the pillar-builder (38), the time-turner (44).
    {2313, "ゼヴァ、@落ち着きなさい", {In(24)}, "ゼヴァ is one of the party"},
    {2313, "コリン、@落ち着きなさい", {Out(24)}, "コリン drives the fire in his place"},
    {2313, "さすがリラね", {In(38)}, "リラ is one of the party"},
    {2313, "古い柱が建っています", {Out(38)}, "アリア finds the pillar standing in her place"},
    {2313, "時を止めるわ。@今よ", {In(44)}, "サンナ is one of the party"},
    {2313, "祈りで炎を鎮めます", {Out(44)}, "ダリア stills the fire in her place"},
    // The barrier's plan: the pillar-builder (38), the time-turner (44), the
    // arcanist (29), the flower-reader (45) and the bell-ringer (42).
    {2316, "わたしの柱の出番", {In(38)}, "リラ is one of the party"},
    {2316, "柱が要りますね", {Out(38)}, "ダリア speaks of the pillars in her place"},
    {2316, "時の流れを止めれば", {In(44)}, "サンナ is one of the party"},
    {2316, "逃げられねえ", {Out(44)}, "コリン in her place"},
    {2316, "秘術の言葉で言えば", {In(29)}, "カド is one of the party"},
    {2316, "魔導の言葉で言えば", {Out(29)}, "ブレンナ names the barrier in his place"},
    {2316, "六華の舞で", {In(45)}, "ティエル is one of the party"},
    {2316, "わたしの鏡で@場所を", {Out(45)}, "ダリア reads the places in her place"},
    {2316, "鐘が鳴っている", {In(42)}, "ピラ is one of the party"},
    {2316, "胸騒ぎがするぜ", {Out(42)}, "コリン feels the haste in her place"},
    // Floor 24: the pillar-builder (38) or the sage (39), never both, the
    // tinker (13), the time-turner (44) and the mimic (25).
    {2412, "リラさんの柱は", {In(38)}, "リラ is one of the party"},
    {2412, "柱は@どこにあるのでしょう", {Out(38)}, "the heroine asks for the pillar without her"},
    {2412, "賢者の知恵だ", {In(39)}, "モスク is one of the party"},
    {2412, "俺に考えがあるぜ", {Out(39)}, "コリン knows how to hold water in his place"},
    {2412, "からくりで作ってやる", {In(13)}, "マレン is one of the party"},
    {2412, "魔導で作ってあげる", {Out(13)}, "ブレンナ makes the vessel in his place"},
    {2413, "時を止める準備は", {In(44)}, "サンナ is one of the party"},
    {2413, "準備は@できてるぜ", {Out(44)}, "コリン stands ready in her place"},
    {2415, "僕の料理を真似して", {In(25)}, "ヨリン is one of the party"},
    {2415, "料理を手伝ってほしいのですか", {Out(25)}, "アリア helps with the feast in his place"},
    // The great door: the shield-bearer (51) or, before him, the fortress
    // maiden (40); the time-turner (44) and the flower-reader (45).
    {2213, "前は任せろ", {Out(51), Out(40)}, "コリン stands in front before both have joined"},
    {2213, "サンナさん！", {In(44)}, "サンナ is one of the party"},
    {2213, "力なら@お見せすれば", {Out(44)}, "ダリア answers the balance in her place"},
    {2213, "ティエルさん！", {In(45)}, "ティエル is one of the party"},
    {2213, "鏡よ、@光を払って", {Out(45)}, "ダリア prays against the light in her place"},
    // Floor 22: the tinker (13), the swordswoman (6), the arcanist (29).
    {2210, "金貨じゃないか", {In(13)}, "マレン is one of the party"},
    {2210, "金貨じゃねえか", {Out(13)}, "コリン finds the coin in his place"},
    {2212, "……なら、外に出ればいい", {In(6)}, "フェナ is one of the party"},
    {2212, "外に出ればいいのよ", {Out(6)}, "ブレンナ says it in her place"},
    {2215, "秘術の気配は", {In(29)}, "カド is one of the party"},
    {2215, "穏やかな気配です", {Out(29)}, "ダリア reads the orb in his place"},
    {2315, "わたしが量ってあげる", {In(52)}, "ブリサ is one of the party"},
    {2315, "わたしの祈りで量って", {Out(52)}, "ダリア weighs the metal in her place"},
    {2315, "ブリサさんのおかげ", {In(52)}, "ブリサ is one of the party"},
    {2315, "フェナさん！", {In(6)}, "フェナ is one of the party"},
    {2315, "……来ます。", {Out(6)}, "ダリア feels the force in her place"},
    {2315, "結界の言葉を唱える！", {In(29)}, "カド is one of the party"},
    {2315, "結界の言葉を唱えます", {Out(29)}, "ダリア says the barrier's words in his place"},
    {2315, "六華の舞を", {In(45)}, "ティエル is one of the party"},
    {2315, "祈りを@結界に捧げます", {Out(45)}, "ダリア prays over the barrier in her place"},
};

TEST_F(Floors22To24OrderTest, LinesAreSaidOnlyWhereWhatTheyRestOnWasSeen) {
    for (const HeldLine& row : kHeldLines) story_order::ExpectHeldOnlyWhen(row, Plays());
}

// The members away from a scene: the ones who stand in for them take their
// lines only, and the ones away neither speak, nor show, nor are named.
const story_order::AwayCase kStandIns[] = {
    {2312, {52}}, {2312, {13}}, {2312, {13, 52}},
    {2313, {24}}, {2313, {38}}, {2313, {44}}, {2313, {24, 38, 44}},
    {2410, {52}},
    {2316, {38}}, {2316, {44}}, {2316, {29}}, {2316, {45}}, {2316, {42}}, {2316, {29, 38, 42, 44, 45, 50}},
    {2213, {40, 51}}, {2213, {44}}, {2213, {45}}, {2213, {40, 44, 45, 51}}, {2213, {44, 45, 51}},
    {2210, {13}}, {2212, {6}}, {2215, {29}, {{2214, 1}}},
    {2315, {52}}, {2315, {50, 51, 52}}, {2315, {6}}, {2315, {29}}, {2315, {45}}, {2315, {6, 29, 45, 50, 51, 52}},
    {2412, {52}}, {2412, {38}}, {2412, {39}}, {2412, {13}}, {2412, {13, 38, 52}}, {2412, {13, 39, 52}},
    {2413, {44}}, {2413, {44, 52}}, {2415, {25}}, {2415, {25, 51}}, {2413, {52}}, {2414, {52}}, {2414, {50, 52}},
};

TEST_F(Floors22To24OrderTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    for (const story_order::AwayCase& c : kStandIns) story_order::ExpectAwayLeaveNoTrace(c, Plays());
}

}  // namespace
}  // namespace floors22_24
