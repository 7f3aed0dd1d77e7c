// Events 31-35 and 37: the first visit to each facility of the town. The
// save house's keeper hands over the first chest key.
#include <cstdio>

#include "dungeon/dungeon.h"
#include "events/town_story01_04/story_script.h"
#include "tables/equip_list.h"

namespace {

// The numbers after the text are the portrait slot and the portrait; rows without them leave the
// portraits as they are. The closing step lies ten past the last row, so row 150 goes with the 160
// given in CStoryEvent<31>::Run, and a row added at the end moves that number too.
const ScriptLine kHall[] = {
    {10, 1, "ここが昇級の館……。@広い道場みたいですね。", 10, 1},
    {20, 2, "迷宮で積んだ経験を、ここで力に変えるのよ。", 11, 2},
    {30, 1, "経験を、力に？"},
    {40, 2, "魔物と戦って得た経験値を使って、@レベルを上げてもらえるの。"},
    {50, 1, "迷宮で戦うだけでは強くなれないんですか？"},
    {60, 2, "戦いの経験は、振り返って身につけてこそ。@この昇級の館はそのための場所なのよ。"},
    {70, 2, "レベルが上がると、強化の点数も貰えるわ。@体力や力を自分で選んで伸ばせるの。"},
    {80, 1, "なるほど……。@自分に合った伸ばし方ができるんですね。"},
    {90, 1, "迷宮から戻ったら、まずここに寄るのが@良さそうです。"},
    {100, 1, "あ、奥に見慣れない道具が並んでいます。"},
    {110, 2, "特別な品を使うための台ね。@珍しい道具を手に入れたら試してみましょう。"},
    {120, 1, "はい！　覚えておきます。"},
    {130, 2, "みんなも、ここの使い方は分かった？"},
    {140, 4, "ええ。鍛錬は一日にしてならず、ですね。", 0, 4},
    {150, 3, "地道な積み重ねが一番の近道ってな。", 1, 3},
};

// Has to be constexpr, because kLibraryVisitJoined is built from it at compile time. Row 20 has
// speaker 0 and no portrait, as the voice has no face until speaker 29 appears in row 40. Row 70
// gives slot 10 to portrait 4, which is free to take since speaker 1 has no lines after row 30.
constexpr ScriptLine kLibraryVisit[] = {
    {10, 2, "図書館……。@古い本の匂いがして落ち着くわ。", 11, 2},
    {20, 0, "……静かに。ここは学びの場です。"},
    {30, 1, "えっ？　今、どこからか声が……。", 10, 1},
    {40, 29, "奥の書架ですよ。@ようこそ、エルシアの図書館へ。", 0, 29, 0, 30, 38, 1},
    {50, 29, "わたしはカド。この図書館の司書を務めています。"},
    {60, 2, "司書さん。ここではどんなことを学べるの？"},
    {70, 4, "迷宮に役立つ知識も、置いてあるのでしょうか。", 10, 4},
    {80, 29, "ここでは、お金を納めて能力を鍛えられます。@古い書の力を借りるのです。"},
    {90, 2, "お金で能力を？　面白い仕組みね。"},
    {100, 29, "迷宮で得たお金を、知識と力に換える場所。@そう思っていただければ。"},
    {110, 29, "鍛えた能力を元に戻すこともできますよ。@やり直したくなったときは、ご相談ください。"},
    {120, 4, "心強いですね。@また伺わせていただきます。"},
    {130, 29, "いつでもどうぞ。@ただし、館内ではお静かに。"},
};
// With a game that starts with every companion joined, the librarian is
// one of the party: she shows the others her own library.
constexpr ScriptLine kLibraryVisitInParty[] = {
    {40, 29, "奥の書架ですよ。@ここが、わたしの務める図書館です。", 0, 29, 0, 30, 38, 1},
    {50, 29, "皆さんを、一度ご案内したかったのです。"},
    {60, 2, "カド。ここではどんなことを学べるの？"},
};
// Rows 40, 50 and 60 take the party wording and the other ten stay. The result keeps the 13 rows
// of kLibraryVisit, as Visit demands the same length of both tables.
constexpr auto kLibraryVisitJoined = WithLinesOf(kLibraryVisit, kLibraryVisitInParty);

const ScriptLine kOffice[] = {
    {10, 1, "ここが冒険者の詰所ですね。", 10, 1},
    {20, 2, "迷宮に連れて行く仲間を決める場所よ。", 11, 2},
    {30, 3, "迷宮で一緒に戦えるのは前列の四人までだ。", 1, 3},
    {40, 2, "残りの仲間は後ろの列で待機するのね。"},
    {50, 3, "そうだ。後列の仲間は戦いの最中に@前列と入れ替えられる。"},
    {60, 2, "じゃあ、仲間が増えるほど戦い方も広がるわけね。"},
    {70, 3, "装備を外したり、編成を保存したりもできる。"},
    {80, 3, "よく使う並びは記録しておくと楽だぜ。"},
    {90, 1, "仲間が増えるほど、@並びに迷ってしまいそうです……。"},
    {100, 3, "なに、迷ったら色々試してみりゃいい。"},
    {110, 3, "仲間が増えたら、ここで組み直せばいい。"},
    {120, 1, "はい。たくさんの人と出会えるといいな。"},
    {130, 2, "まずは今の顔ぶれで、頑張りましょう。"},
    {140, 3, "おう。並びを工夫すりゃ、@どんな顔ぶれでも十分戦える。"},
    {150, 3, "困ったら、いつでも俺に聞いてくれ。"},
};

// Slots are shared here: row 80 puts portrait 4 in slot 10, so row 120 has to bring portrait 1
// back before speaker 1 talks again. Row 150 gives slot 11 to portrait 3 once speaker 2 has said
// the last of their lines.
constexpr ScriptLine kShopVisit[] = {
    {10, 13, "いらっしゃい！@よろず屋マレンの店へようこそ！", 0, 13},
    {20, 1, "わあ、色々な道具が並んでいますね。", 10, 1},
    {30, 2, "武器も防具も揃ってるじゃない。", 11, 2},
    {40, 13, "自慢じゃないけど、品揃えは町一番だよ。"},
    {50, 1, "これ、全部マレンさんが作ったんですか？"},
    {60, 2, "まさか。……え、本当に？"},
    {70, 13, "半分くらいはね。@あたし、からくり技師でもあるんだ。"},
    {80, 4, "見事な細工です。@剣の鍛え方も丁寧ですね。", 10, 4},
    {90, 4, "これなら、迷宮でも頼りになりそうです。"},
    {100, 13, "でしょ？　それに、いらない物は買い取るよ。"},
    {110, 13, "迷宮で拾った素材を持ってきてくれたら、@いい値をつけてあげる。"},
    {120, 1, "拾った物も売れるんですね！", 10, 1},
    {130, 2, "資金の足しになるわね。助かるわ。"},
    {140, 13, "そのうち、素材から道具を作る仕事も@始めたいと思ってるんだ。"},
    {150, 3, "そいつは楽しみだな。", 11, 3},
    {160, 13, "その時はよろしく！@まずは何か買っていってね。"},
    {170, 13, "初めてのお客さんには、@おまけを弾んどくよ！"},
    {180, 1, "ふふっ、ありがとうございます。"},
    {190, 13, "また来てね！"},
};
// The craftsman already one of the party, at her own shop.
constexpr ScriptLine kShopVisitInParty[] = {
    {10, 13, "いらっしゃい！@ここが、あたしのよろず屋だよ！", 0, 13},
    {70, 13, "半分くらいはね。@からくり技師の腕は、伊達じゃないよ。"},
    {170, 13, "仲間のよしみで、@おまけを弾んどくよ！"},
};
// Rows 10, 70 and 170 are reworded. The new row 10 repeats slot 0 and portrait 13, so that the
// keeper still appears with her greeting.
constexpr auto kShopVisitJoined = WithLinesOf(kShopVisit, kShopVisitInParty);

// Rows 60 and 70 must keep the same words: two speakers say them in turn, and row 80 remarks on
// it.
const ScriptLine kArchive[] = {
    {10, 1, "ここは……図鑑の間？", 10, 1, 0, 20, 28, 1},
    {20, 2, "魔物や冒険の証が集められる場所みたいね。", 11, 2},
    {30, 4, "倒した魔物や手に入れた品が、@ここに書き残されていくのです。", 0, 4},
    {40, 2, "戦った魔物の情報を見返せるのは便利ね。"},
    {50, 4, "達成した冒険の証も、ここで確かめられますよ。"},
    {60, 1, "いつか、この図鑑がいっぱいになるといいな。"},
    {70, 2, "いつか、この図鑑がいっぱいになるといいな。"},
    {80, 4, "ふふ、お二人とも同じことを。"},
    {90, 3, "気が合うじゃねえか。", 11, 3},
    {100, 4, "埋まった図鑑を、いつか皆さんで眺めましょう。"},
    {110, 1, "はい！　約束です。"},
    {120, 4, "では、新しい一頁を刻みに参りましょうか。"},
};

// The keeper says the line of step 150 again as his farewell at step 240,
// so it must read well both before the gift and at the parting.
const ScriptLine kSaveHouseVisit[] = {
    {10, 1, "ここが記憶の館……。@なんだか落ち着く場所ですね。", 10, 1, 0, 20, 28, 1},
    {20, 2, "冒険の記録を残しておける所よ。", 11, 2},
    {30, 101, "おや、いらっしゃい。@新しい冒険者さんかな。", 0, 101},
    {40, 1, "あ、こんにちは。@わたしたち、大樹に挑んでいる冒険者です。"},
    {50, 2, "あなたがここの管理人さん？"},
    {60, 101, "ああ。ぼくはファロ。@ここで皆の記録を預かっている。"},
    {70, 1, "記録を預かる、ですか？"},
    {80, 101, "迷宮で何が起きるか分からないからね。@ここで旅の記録を残しておけるんだ。"},
    {90, 101, "記録さえあれば、いつでもそこから@やり直せるというわけさ。"},
    {100, 2, "便利ね。迷宮から戻ったら必ず寄りましょう。"},
    {110, 101, "それと、君たちにこれを渡しておこう。"},
    {120, 1, "これは……鍵ですか？"},
    {130, 101, "迷宮には鍵の掛かった宝箱がある。@これはそれを開けるための鍵だ。"},
    {140, 2, "あら、気前がいいのね。"},
    {150, 101, "君たちの旅の無事を、ここから祈っているよ。"},
    {160, 101, "受け取ってくれるかな。"},
    {190, 1, "ありがとうございます！@大事に使います。"},
    {200, 101, "一度使えば無くなるから、@開ける箱はよく選ぶといい。"},
    {210, 2, "なるほどね。心しておくわ。"},
    {220, 101, "鍵はこの先の冒険で、また手に入ることもあるだろう。"},
    {230, 2, "わかったわ。大切にする。"},
    {240, 101, "君たちの旅の無事を、ここから祈っているよ。"},
};

// Town events whose scene is one dialogue run and a closing that finishes
// their own flag.
bool PlainVisit(CEvent& e, int r, int g, int b, const char* backdrop, const ScriptLine* lines,
                std::size_t count, int closingStep) {
    // The picture is loaded once, while the frame is drawn on each call and ahead of the dialogue,
    // so that the text lies over it. The flag is finished just on the frame where the closing step
    // ends, which is also the event's last.
    if (IsFirstFrame(e)) LoadTownScript(e, r, g, b, {backdrop});
    DrawTownFrame(e);
    if (!PlayTownScene(e, lines, count, closingStep)) return false;
    FinishOwnFlag(e);
    return true;
}

template <std::size_t N>
EventResult Visit(CEvent& e, int r, int g, int b, const char* backdrop, const ScriptLine (&lines)[N],
                  int closingStep) {
    return PlainVisit(e, r, g, b, backdrop, lines, N, closingStep) ? EventResult::EVENT_DONE_TO_TOWN
                                                                    : EventResult::EVENT_CONTINUE;
}

// A visit to a member's own place: its lines for the member already in
// the party while they have joined.
template <std::size_t N>
EventResult Visit(CEvent& e, int r, int g, int b, const char* backdrop, int roster, const ScriptLine (&lines)[N],
                  const std::array<ScriptLine, N>& inParty, int closingStep) {
    // Joined is asked on every frame, not once at the start. The paired tables used here have the
    // same steps in the same rows, so whichever is picked fits the step the scene has reached.
    return Joined(e, roster) ? (PlainVisit(e, r, g, b, backdrop, inParty.data(), N, closingStep)
                                    ? EventResult::EVENT_DONE_TO_TOWN
                                    : EventResult::EVENT_CONTINUE)
                             : Visit(e, r, g, b, backdrop, lines, closingStep);
}

}  // namespace

template <>
EventResult CStoryEvent<31>::Run() {
    // The hall writes its colour on every frame.
    if (!IsFirstFrame(*this) && dungeon != nullptr) {
        // Visit below gets the same colour for the load on the first frame, so the two must be
        // changed together. Without a dungeon the write is skipped.
        dungeon->tint[0] = 255;
        dungeon->tint[1] = 25;
        dungeon->tint[2] = 0;
    }
    return Visit(*this, 255, 25, 0, "img1/Town/BackGround1.png", kHall, 160);
}

template <>
EventResult CStoryEvent<32>::Run() {
    return Visit(*this, 150, 0, 150, "img1/Town/BackGround2.png", 29, kLibraryVisit, kLibraryVisitJoined, 140);
}

template <>
EventResult CStoryEvent<33>::Run() {
    return Visit(*this, 255, 225, 0, "img1/Town/BackGround3.png", kOffice, 160);
}

template <>
EventResult CStoryEvent<34>::Run() {
    return Visit(*this, 0, 255, 200, "img1/Town/BackGround4.png", 13, kShopVisit, kShopVisitJoined, 200);
}

template <>
EventResult CStoryEvent<35>::Run() {
    return Visit(*this, 0, 150, 255, "img1/Town/BackGround5.png", kArchive, 130);
}

template <>
EventResult CStoryEvent<37>::Run() {
    if (IsFirstFrame(*this)) {
        // The two null entries keep places 1 and 2 for the roster pictures loaded next and put the
        // notice picture in place 3, the number the notice steps get as their last argument.
        LoadTownScript(*this, 255, 125, 0, {"img1/Town/BackGround7.png", nullptr, nullptr, "img1/Event/Alert.png"});
        LoadRosterPicture(*this, 1, 56, "_L.png");
        LoadRosterPicture(*this, 2, 56, "_S.png");
    }
    DrawTownFrame(*this);
    char notice[200];
    std::snprintf(notice, sizeof notice, "特殊アイテム「%s」を貰った！", ItemName(*this, 801));
    switch (step) {
        // Steps 170 and 180 fill the gap between rows 160 and 190 of kSaveHouseVisit: the notice
        // shows, fades, and leads to the thanks in row 190. They bypass PlayTownScene, as the
        // table has no rows for them.
        case 170: NoticeShowStep(*this, notice, 180, nullptr, 244, 3); break;
        case 180: NoticeFadeStep(*this, notice, 50, 20, 190, 3); break;
        default:
            if (PlayTownScene(*this, kSaveHouseVisit, 250)) {
                // The key is handed over when the scene closes at step 250, not when the notice
                // names it at step 170. The count is added to, so keys already held are kept, and
                // this runs once because the event ends on this frame.
                CEquipList::everObtained[801] = 1;
                CEquipList::ownedCount[801] += 1;
                FinishOwnFlag(*this);
                return EventResult::EVENT_DONE_TO_TOWN;
            }
            break;
    }
    return EventResult::EVENT_CONTINUE;
}
