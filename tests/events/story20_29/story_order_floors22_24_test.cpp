// Floors 22-24 as the player meets them. The floors above the great door
// can be walked before the balance's bearer joins in the town after it, and
// the element scenes are open from the start of these floors, before the
// barrier's plan is told and in any order: a member who has not joined
// neither speaks nor shows nor is named, one who is there says the line in
// their place, and the plan and the pillars are spoken of as the player has
// met them.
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

using story_order::Done;
using story_order::HeldLine;
using story_order::In;
using story_order::NotDone;
using story_order::Out;

class Floors22To24OrderTest : public story_order::StoryOrderTest {};

// The four elements fixed besides the barrier's last (fire, water, earth,
// wood), and the row's other marks.
std::vector<story_order::Mark> EveryPillar(std::initializer_list<story_order::Mark> more) {
    std::vector<story_order::Mark> marks = {Done(2313), Done(2412), Done(2413), Done(2414)};
    marks.insert(marks.end(), more);
    return marks;
}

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
    // The plan can be told after the fire (2313) or the metal (2315) was
    // met on the floor.
    {2316, "まずは@火の力からだな", {In(50), NotDone(2313)}, "the fire is still to be fixed"},
    {2316, "火の力は@もう固定してある", {In(50), Done(2313)}, "the fire was fixed in 2313"},
    {2316, "まずは@火の力からですね", {Out(50), NotDone(2313)}, "ダリア in ゾルン's place"},
    {2316, "もう鎮めてありますね", {Out(50), Done(2313)}, "ダリア in ゾルン's place"},
    {2316, "熱いのは苦手", {NotDone(2313)}, "the fire is still to be met"},
    {2316, "残りを探しましょう", {Done(2313)}, "the fire was fixed in 2313"},
    {2316, "あれが五行の結界だ", {In(29), Done(2315)}, "カド saw the barrier take shape in 2315"},
    {2316, "あれが五行の結界よ", {Out(29), Done(2315)}, "ブレンナ in カド's place"},
    // Floor 24: the pillar-builder (38) or the sage (39), never both, the
    // tinker (13), the time-turner (44) and the mimic (25).
    {2412, "リラさんの柱は", {In(38), Done(2316)}, "リラ is one of the party and has readied the pillars"},
    {2412, "柱は@どこにあるのでしょう", {Out(38), Done(2316)}, "the heroine asks for the plan's pillar without her"},
    {2412, "賢者の知恵だ", {In(39)}, "モスク is one of the party"},
    {2412, "俺に考えがあるぜ", {Out(39)}, "コリン knows how to hold water in his place"},
    {2412, "からくりで作ってやる", {In(13)}, "マレン is one of the party"},
    {2412, "魔導で作ってあげる", {Out(13)}, "ブレンナ makes the vessel in his place"},
    {2413, "時を止める準備は", {In(44), Done(2316)}, "サンナ is one of the party and readied the plan"},
    {2413, "準備は@できてるぜ", {Out(44), Done(2316)}, "コリン stands ready for the plan in her place"},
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
    // The element scenes and the jester's house can be reached before the
    // barrier's plan is told (2316): only then is it spoken of as known.
    {2313, "ここが火の力の場所だ！", {In(24), Done(2316)}, "the fire's place is known from the plan"},
    {2313, "なんだ、この炎は", {In(24), NotDone(2316)}, "ゼヴァ meets the fire unawares"},
    {2313, "ここが火の力の場所だぜ", {Out(24), Done(2316)}, "コリン knows the fire's place from the plan"},
    {2313, "なんだってんだ、この炎は", {Out(24), NotDone(2316)}, "コリン meets the fire unawares"},
    {2313, "時を止める必要がある", {In(44), Done(2316)}, "サンナ fixes the force as planned"},
    {2313, "時を止めて、この地に留めましょう", {In(44), NotDone(2316)}, "サンナ thinks of fixing it there"},
    {2313, "祈りで鎮める必要があります", {Out(44), Done(2316)}, "ダリア fixes the force as planned"},
    {2313, "祈りで鎮めて、この地に", {Out(44), NotDone(2316)}, "ダリア thinks of fixing it there"},
    {2313, "柱はもう@建ててあるわ", {In(38), Done(2316)}, "リラ built the pillar the plan asked for"},
    {2313, "すぐに建てるわ", {In(38), NotDone(2316)}, "リラ builds the pillar on the spot"},
    {2410, "結界を作ってるんだって", {In(52), Done(2316)}, "ブリサ tells the jester of the plan"},
    {2412, "ここで固定しましょう", {In(52), Done(2316)}, "ブリサ fixes the water as planned"},
    {2412, "この地に留めてしまいましょう", {In(52), NotDone(2316)}, "ブリサ thinks of fixing the raging water"},
    {2412, "あの柱に宿っているよう", {Out(52), Done(2316)}, "ダリア finds the plan's pillar"},
    {2412, "この地に留めなくては", {Out(52), NotDone(2316)}, "ダリア thinks of fixing the raging water"},
    {2412, "留めるといっても", {NotDone(2316)}, "no pillar has been spoken of"},
    {2412, "あそこよ。@水の中", {Done(2316)}, "the plan's pillar was looked for"},
    {2413, "この力、@時を止めれば", {In(44), NotDone(2316)}, "サンナ thinks of the time's stop on the spot"},
    {2413, "放っちゃおけねえ", {Out(44), NotDone(2316)}, "コリン in her place"},
    {2413, "柱も@もう建ってる", {Done(2316)}, "the pillar of the plan"},
    {2413, "あそこに柱があるわ。@あれに", {NotDone(2316)}, "the pillar found standing"},
    {2413, "結界の外に漏れた", {In(52), Done(2315)}, "the barrier took shape in 2315"},
    {2413, "扉の奥から漏れた", {In(52), NotDone(2315)}, "no barrier stands yet"},
    {2414, "あの柱に留められないかしら", {NotDone(2316)}, "the mage sees the pillar before the plan"},
    // The barrier completes: the plan told or not, ゾルン (50) and カド (29)
    // there or not, and the other four elements (fire 2313, water 2412,
    // earth 2413, wood 2414) fixed before it or not.
    {2315, "ここで@結界が完成するのですね", EveryPillar({Done(2316)}), "metal is the last of the plan's five"},
    {2315, "この力も、@この地に留めましょう", {NotDone(2316)}, "no plan told"},
    {2315, "長かったわね", {Done(2316)}, "the way to the plan's last force was long"},
    {2315, "重たそうな力ね", {NotDone(2316)}, "the metal met unawares"},
    {2315, "金の力だ。@この地にも", {In(50), NotDone(2316)}, "ゾルン meets the metal without the plan"},
    {2315, "金の力です。@この地にも", {Out(50), NotDone(2316)}, "ダリア in his place"},
    {2315, "今だ！@結界の言葉を唱える", {In(29), Done(2316)}, "カド says the planned barrier's words"},
    {2315, "力が結び合っていく", {In(29), NotDone(2316)}, "カド knows the barrier as it forms"},
    {2315, "今です！@結界の言葉を唱えます", {Out(29), Done(2316)}, "ダリア in his place"},
    {2315, "力が結び合っていきます", {Out(29), NotDone(2316)}, "ダリア in his place"},
    {2315, "結界が完成したら", EveryPillar({Done(2316)}), "the plan's five complete it"},
    {2315, "力が鎮まったら", {NotDone(2316)}, "no barrier spoken of yet"},
    {2315, "五つの力が@集まってきます", EveryPillar({}), "five pillars stand"},
    {2315, "五色に輝いてる", EveryPillar({}), "five pillars stand"},
    {2315, "五つの柱から光が", EveryPillar({}), "five pillars stand"},
    {2315, "これで完成ね", EveryPillar({}), "five pillars stand"},
    {2315, "大いなる結界が完成した", EveryPillar({}), "five pillars stand"},
    {2315, "力を喰らえなくなった", EveryPillar({}), "the barrier is whole"},
    {2315, "閉じ込めたってわけね", EveryPillar({}), "the barrier is whole"},
    {2315, "閉じ込めただけだ。", EveryPillar({In(50)}), "the barrier is whole"},
    {2315, "閉じ込めただけです。", EveryPillar({Out(50)}), "ダリア in ゾルン's place"},
    {2315, "五つの力は@俺たちの", EveryPillar({In(50)}), "five pillars stand"},
    {2315, "五つの力は@わたしたちの", EveryPillar({Out(50)}), "ダリア in ゾルン's place"},
    {2313, "結界の一角を満たした", {Done(2315)}, "the barrier began to take shape in 2315"},
    // サンナ (44), ピラ (42) and デニ (30) join in scenes the way up does not
    // need.
    {2315, "時を止めるわ。@みんな", {In(44)}, "サンナ is one of the party"},
    {2315, "みんな、位置につけ", {Out(44)}, "コリン calls the places in her place"},
    {2315, "時よ、@この形を留めて", {In(44)}, "サンナ is one of the party"},
    {2315, "魔導で、@この形を留めるわ", {Out(44)}, "ブレンナ holds the shape in her place"},
    {2315, "でも、油断はしないで", {In(44)}, "サンナ is one of the party"},
    {2315, "油断はできねえぜ", {Out(44)}, "コリン in her place"},
    {2315, "ピラ、@鐘で時の刻み", {In(44), In(42)}, "サンナ speaks to ピラ"},
    {2315, "ピラ、@鐘で刻みを合わせてくれ", {Out(44), In(42)}, "コリン speaks to ピラ in サンナ's place"},
    {2315, "祈りで時の刻みを", {In(44), Out(42)}, "サンナ asks ダリア in ピラ's place"},
    {2315, "祈りで力を呼び寄せて", {Out(44), Out(42)}, "コリン asks ダリア with both away"},
    {2315, "鐘よ、@わたしたちの時", {In(42)}, "ピラ is one of the party"},
    {2315, "鏡よ、@わたしたちをお守り", {Out(42)}, "ダリア prays in ピラ's place"},
    {2315, "誰の死も@告げずに", {In(42)}, "the death-bell is ピラ's"},
    {2315, "誰も傷つかずに", {Out(42)}, "no death-bell without ピラ"},
    {2315, "デニ、@来てくれたのか", {In(30)}, "デニ is one of the party"},
    {2315, "町で預かってきたものが", {Out(30)}, "ダリア carried the licence in デニ's place"},
    {2315, "ダリア、@それは何だ", {Out(30), In(51)}, "アムセル asks ダリア"},
    {2315, "ダリア、@そいつは何だ", {Out(30), Out(51)}, "コリン asks ダリア in アムセル's place"},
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
    {2315, {44}}, {2315, {42}}, {2315, {30}}, {2315, {42, 44}}, {2315, {30, 44}}, {2315, {30, 42}},
    {2315, {30, 42, 44}}, {2315, {30, 51}}, {2315, {30, 42, 44}, {{2316, 2}, {2313, 2}, {2412, 2}, {2413, 2}, {2414, 2}}},
    {2315, {6, 29, 30, 42, 44, 45, 50, 51, 52}}, {2315, {6, 29, 30, 42, 44, 45, 50, 51, 52}, {{2316, 2}, {2313, 2}, {2412, 2}, {2413, 2}, {2414, 2}}},
    {2313, {24, 38, 44}, {{2316, 2}}}, {2412, {13, 38, 52}, {{2316, 2}}}, {2413, {44, 52}, {{2316, 2}}},
    {2410, {52}, {{2316, 2}}}, {2316, {29, 38, 42, 44, 45, 50}, {{2313, 2}, {2315, 2}}},
};

TEST_F(Floors22To24OrderTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    for (const story_order::AwayCase& c : kStandIns) story_order::ExpectAwayLeaveNoTrace(c, Plays());
}

// The barrier's words in each state of the other four elements: the
// whole barrier's only once all four are fixed, the words for the pillars
// that stand in every other state.
TEST_F(Floors22To24OrderTest, TheBarrierIsWholeOnlyOnceEveryPillarStands) {
    const struct {
        const char* whole;
        const char* standing;
    } kWords[] = {
        {"五つの力が@集まってきます", "柱の力が@集まってきます"},
        {"五色に輝いてる", "柱から柱へ巡ってる"},
        {"五つの柱から光が", "立ち並ぶ柱から光が"},
        {"これで完成ね", "まだ途中だけど"},
        {"大いなる結界が完成した", "結界は形を成し始めた"},
        {"力を喰らえなくなった", "残りの力も固定すれば"},
        {"閉じ込めたってわけね", "残りの場所も"},
    };
    const int elements[] = {2313, 2412, 2413, 2414};
    for (int fixed = 0; fixed < 16; ++fixed) {
        SCOPED_TRACE(::testing::Message() << "elements fixed: " << fixed);
        const ScriptRun run = Plays()(2315, {}, [&](GameObjects& g) {
            for (int k = 0; k < 4; ++k) g.eventList->flags[elements[k]] = fixed >> k & 1 ? 2 : 0;
        });
        EXPECT_NE(run.result, EventResult::EVENT_CONTINUE);
        const auto says = [&run](const char* text) {
            return std::any_of(run.lines.begin(), run.lines.end(),
                               [text](const ShownLine& l) { return l.text.find(text) != std::string::npos; });
        };
        for (const auto& w : kWords) {
            EXPECT_EQ(says(w.whole), fixed == 15) << w.whole;
            EXPECT_EQ(says(w.standing), fixed != 15) << w.standing;
        }
    }
}

// The barrier's scene in each state of the three late joiners, with the
// other members all there or all away, the plan told or not and the fire
// fixed or not (the water, earth and wood fixed): no face stands in two slots, and each of the first four
// says their lines with their own face shown.
TEST_F(Floors22To24OrderTest, TheBarrierShowsEachFaceOnceAndEveryOneOfTheFirstFourWithTheirOwn) {
    const std::vector<int> others = {6, 29, 45, 50, 51, 52};
    for (int late = 0; late < 8; ++late) {
        for (int othersAway = 0; othersAway < 2; ++othersAway) {
            for (int flags = 0; flags < 4; ++flags) {
                std::vector<int> away;
                for (int k = 0; k < 3; ++k) {
                    if (late >> k & 1) away.push_back(std::vector<int>{30, 42, 44}[k]);
                }
                if (othersAway != 0) away.insert(away.end(), others.begin(), others.end());
                SCOPED_TRACE(::testing::Message() << "away " << ::testing::PrintToString(away) << ", 2316 "
                                                  << (flags & 1 ? 2 : 0) << ", 2313 " << (flags & 2 ? 2 : 0));
                const ScriptRun run = Plays()(2315, {}, [&](GameObjects& g) {
                    for (int n = 5; n <= 56; ++n)
                        g.party->joined[n] = std::find(away.begin(), away.end(), n) == away.end();
                    g.eventList->flags[2316] = flags & 1 ? 2 : 0;
                    g.eventList->flags[2313] = flags & 2 ? 2 : 0;
                    for (int element : {2412, 2413, 2414}) g.eventList->flags[element] = 2;
                });
                EXPECT_NE(run.result, EventResult::EVENT_CONTINUE);
                for (const ShownLine& line : run.lines) {
                    for (int id : line.portraits) {
                        EXPECT_LE(id == 0 ? 0 : std::count(line.portraits.begin(), line.portraits.end(), id), 1)
                            << "step " << line.step << ": face " << id << " in two slots";
                    }
                    if (line.speaker >= 1 && line.speaker <= 4) {
                        EXPECT_EQ(std::count(line.portraits.begin(), line.portraits.end(), line.speaker), 1)
                            << "step " << line.step << ": speaker " << line.speaker << " without a face";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace floors22_24
