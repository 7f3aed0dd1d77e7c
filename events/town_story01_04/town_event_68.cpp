// Event 68: the long explanation after floor 22 of the tree's balance and
// the sacred sword, whose broken blade the party takes up here, ending with
// the recruit of its narrator.
#include <array>
#include <iterator>

#include "app/system.h"
#include "events/town_story01_04/story_script.h"

namespace {

// The sword's voice: plate face from picture 9, no portrait.
constexpr int kSpirit = 108;

constexpr ScriptLine kBalance[] = {
    {10, 52, "集まってくれてありがとう。@大事な話があるの。", 0, 52, 0, 41, 48, 1},
    {20, 1, "ブリサさん、話というのは何ですか？", 11, 1},
    {30, 52, "第二十二階層で見たものについてよ。@皆にも聞いてほしくて、集まってもらったの。"},
    {40, 51, "……あの、白と黒に分かれた広間のことか。", 10, 51},
    {50, 52, "ええ。あの広間は、大樹の天秤と呼ばれているわ。"},
    {60, 52, "善と悪、光と影。@大樹は二つの力の釣り合いの上に立っているの。"},
    {70, 2, "天秤……。確かに、魔力の流れが二つに分かれていたわ。", 9, 2},
    {80, 2, "片方が濃くて、もう片方が薄い。そんな感じだった。"},
    {90, 52, "その通り。今、天秤は大きく傾いている。"},
    {100, 52, "大樹の異変は、すべてそこから始まっているのよ。"},
    {110, 2, "じゃあ、傾きを戻せば異変は収まるの？"},
    {120, 51, "簡単に言ってくれるな。"},
    {130, 44, "時の流れを見ても、傾きは少しずつ大きくなっているわ。", 11, 44},
    {140, 30, "大樹の根も、@毒に侵されたみたいに弱ってるわ。", 10, 30},
    {150, 1, "そんな……。", 9, 1},
    {160, 1, "わたしたちに、何かできることはないんでしょうか。"},
    {170, 44, "手はあるわ。時を巻き戻すことはできないけれど。"},
    {180, 44, "傾きの原因を取り除けば、天秤は自然と戻るはず。"},
    {190, 52, "原因は分かっているの。"},
    {200, 52, "第二十階層で砕けた、あの剣よ。"},
    {210, 1, "ニラさんを操っていた、あの剣ですか？"},
    {220, 2, "砕けたのに、まだ悪さをしているの？", 10, 2},
    {230, 52, "あれは遠い昔、竜の牙から生まれた聖なる剣だったの。"},
    {240, 20, "聖なる剣が、どうして天秤を狂わせるんだ？", 11, 20},
    {250, 52, "剣は、長い時の中で魂を喰らい、力を溜め込みすぎたの。"},
    {260, 52, "砕けた時、その飢えだけが刃を離れ、@扉の奥へ逃げ込んだ。"},
    {270, 2, "第二十二階層の、あの紫の光ね……。"},
    {280, 52, "そう。飢えは五つの力を喰らい、@新しい体を得ようとしている。"},
    {290, 52, "そして、飢えの抜けた刃はここにあるわ。"},
    {300, 52, "アムセルが扉の前で拾った、砕けた刃よ。@剣の意志は、まだこの中に眠っている。"},
    {310, 1, "意志を持った剣……。"},
    {320, 40, "わたしを操った剣……。@今も、あの時の声がするのかしら。", 11, 40},
    {330, 52, "いいえ。飢えの抜けた今、刃は静かよ。"},
    {340, 52, "五つの力を大地に繋ぎ、@同じ力をこの刃にも宿していけば……。"},
    {350, 52, "飢えは力を喰らえず、@剣は自分を取り戻せるはず。"},
    {360, 52, "その役目を、天秤を見たあなたたちに頼みたいの。"},
    {370, 2, "わたしたちが、この刃を持っていくの……？"},
    {380, 52, "ええ。刃はきっと、あなたたちに応えるわ。"},
    {390, 4, "意志を宿す剣……。@教会の古い書にも、そのような記述がありました。", 9, 4},
    {400, 52, "さすが司祭ね。話が早いわ。"},
    {410, 52, "剣は試すでしょう。あなたたちの心の天秤を。"},
    {420, 52, "善だけでも、悪だけでも、剣は応えない。"},
    {430, 40, "両方を知る者でなければ、ということね。"},
    {440, 4, "人の心には、誰しも光と影がございますものね。"},
    {450, 44, "わたしの時繰りの術でも、心までは覗けないわ。", 11, 44},
    {460, 52, "覗く必要はないの。ありのままでいればいい。"},
    {470, 52, "剣の前で、嘘はつけないから。"},
    {480, 52, "力を繋ぐ場所へは、わたしが案内するわ。"},
    {490, 44, "案内してもらえるなら助かるわね。"},
    {500, 44, "時の歪みも、わたしが抑えてみせる。"},
    {510, 30, "毒の瘴気なら、@わたしの薬で和らげてあげる。", 10, 30},
    {520, 52, "ありがとう。皆の力が必要なの。"},
    {530, 50, "属性の乱れなら、俺が読み解ける。", 9, 50},
    {540, 52, "頼りにしているわ、ゾルン。"},
    {550, 50, "任せておけ。この手の仕事は得意だ。"},
    {560, 52, "それともう一つ。扉の奥の飢えは、黙っていないわ。"},
    {570, 30, "飢えが……？@また戦うことになるのね。"},
    {580, 52, "ええ。力を奪おうと、魔物を操ってくるはず。"},
    {590, 52, "その時は、この刃にあなたたちの覚悟を見せてあげて。"},
    {600, 50, "覚悟、か。望むところだ。"},
    {610, 52, "……さあ、アリア。この刃を受け取って。"},
    {620, 52, "今日から、この剣はあなたたちと共に行くの。"},
    {630, 52, "飢えを断つまで、決して手放さないで。"},
    {640, 40, "責任重大ね。", 11, 40},
    {650, 40, "わたしの盾で、その刃ごと皆を守るわ。"},
    {660, kSpirit, "……我を携える者たちよ……。"},
    {670, 1, "えっ！？　今、刃から声が……？", 10, 1},
    {680, 50, "眠っていたはずの剣の声か……！"},
    {690, 1, "わたしたちに、話しかけているのでしょうか。"},
    {700, 50, "刃が、アリアの手の中で震えているな……。"},
    {710, 40, "あの時とは違う……穏やかな声ね。"},
    {720, 1, "剣さん、わたしたちの声が聞こえますか？"},
    {730, kSpirit, "……共に、上へ……。@我が飢えを……断て……。"},
    {740, 34, "へえ、剣も行く気みたいだね。", 9, 34},
    {750, 2, "鬼討ちの剣客さんまで、いつの間に。", 11, 2},
    {760, 1, "ヘッサさん！"},
    {770, 34, "剣の噂を聞いてさ、@居ても立ってもいられなくてね。"},
    {780, 1, "ヘッサさんも、来てくれるんですか？"},
    {790, 34, "剣に関わる話なら、@あたしが黙ってるわけないだろ？"},
    {800, 1, "心強いです！"},
    {810, 2, "これで、準備は整ったわね。"},
    {820, 4, "皆さん、どうかお気をつけて。", 11, 4},
    {830, 34, "上の階への道は険しいよ。@油断するんじゃないよ。"},
    {840, 1, "はい！"},
    {850, 52, "……最後に、わたしからお願いがあるの。"},
    {860, 52, "わたしも、あなたたちと一緒に行かせてほしい。"},
    {870, 4, "ブリサさんが？"},
    {880, 52, "天秤の見張りは、わたしの役目だった。@でも、見ているだけではもう足りない。"},
    {890, 4, "あなたの案内があれば、何より心強いです。"},
    {900, 52, "ありがとう。善と悪、両方の目で皆を支えるわ。"},
    {910, 1, "もちろんです！　一緒に行きましょう！"},
    {920, 52, "……ふふ。あなたは本当に、まっすぐね。"},
    {930, 1, "よく言われます。"},
    {940, 51, "また賑やかになるな。", 9, 51},
    {950, 52, "よろしくね、皆。"},
};

// Who may not have joined by now: the hunter (roster 20) joins only a party
// that keeps losing, and the healer (roster 30) only when she is chosen on
// floor 11. Roster 3 asks the hunter's question and says the healer's lines.
constexpr ScriptLine kWithoutTheHunter[] = {
    {240, 3, "聖なる剣が、@どうして天秤を狂わせるんだ？", 11, 3},
};
constexpr ScriptLine kWithoutTheHealer[] = {
    {140, 3, "そういや、大樹の根も@毒にやられたみたいに弱ってるって話だ。", 10, 3},
    {510, 3, "毒の瘴気なら、@町の薬師に薬を頼んでおこう。", 10, 3},
    {570, 3, "飢えが……？@また戦うことになるってわけか。"},
};
// The swordswoman of the demon hunt (roster 34) may already be one of the
// party: then she is not asked to come along.
constexpr ScriptLine kWithTheSwordswoman[] = {
    {750, 2, "ヘッサ、あなたも聞いてたの？", 11, 2},
    {780, 1, "ヘッサさんも、@一緒に来てくれますよね？"},
};
// The shield-bearer (roster 51) joins in the town after the floors below,
// which may come after the great door: then the fortress maiden (roster
// 40), who held the shield at the door in his place, says his lines and
// took up the broken blade there.
constexpr ScriptLine kWithoutTheShieldBearer[] = {
    {40, 40, "……あの、白と黒に分かれた広間のことね。", 10, 40},
    {120, 40, "簡単に言ってくれるわね。"},
    {300, 52, "ニラが扉の前で拾った、砕けた刃よ。@剣の意志は、まだこの中に眠っている。"},
    {940, 40, "また賑やかになるわね。", 9, 40},
};

// The fortress maiden joins on floor 12, which the party may have passed
// by: then the one possessed by the sword is not one of them, and those on
// the scene say her lines, each already shown where her line comes.
constexpr ScriptLine kWithoutTheMaiden[] = {
    {210, 1, "わたしたちが戦った、あの剣ですか？"},
    {320, 1, "剣の意志……。@今も、何かを語りかけているのでしょうか。"},
    {430, 2, "両方を知る者でなければ、ってことね。"},
    {640, 2, "責任重大ね。", 11, 2},
    {650, 2, "わたしの魔法で、その刃ごと皆を守るわ。"},
    {710, 2, "思っていたより……穏やかな声ね。"},
};
// Neither she nor the shield-bearer: roster 3 says his lines, and the
// blade is the one found at the door.
constexpr ScriptLine kWithoutTheMaidenNorTheShieldBearer[] = {
    {40, 3, "……あの、白と黒に分かれた広間のことか。", 10, 3},
    {120, 3, "簡単に言ってくれるな。"},
    {300, 52, "扉の前で拾った、砕けた刃よ。@剣の意志は、まだこの中に眠っている。"},
    {940, 3, "また賑やかになりそうだな。", 9, 3},
};

using BalanceTable = std::array<ScriptLine, std::size(kBalance)>;
// The lines in state `bits`: 1 the hunter away, 2 the healer away, 4 the
// swordswoman one of the party, 8 the shield-bearer away, 16 the fortress
// maiden away.
constexpr BalanceTable BalanceOf(int bits) {
    BalanceTable out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kBalance[i];
    if (bits & 1) out = WithLinesOf(out, kWithoutTheHunter);
    if (bits & 2) out = WithLinesOf(out, kWithoutTheHealer);
    if (bits & 4) out = WithLinesOf(out, kWithTheSwordswoman);
    if (bits & 16) out = WithLinesOf(out, kWithoutTheMaiden);
    if ((bits & 8) && (bits & 16)) return WithLinesOf(out, kWithoutTheMaidenNorTheShieldBearer);
    if (bits & 8) out = WithLinesOf(out, kWithoutTheShieldBearer);
    return out;
}
constexpr auto kBalanceByState = [] {
    std::array<BalanceTable, 32> t{};
    for (int bits = 0; bits < 32; ++bits) t[static_cast<std::size_t>(bits)] = BalanceOf(bits);
    return t;
}();

// The lines of the scene for the members who have joined.
const ScriptLine* BalanceLines(const CEvent& e) {
    const int bits = (Joined(e, 20) ? 0 : 1) | (Joined(e, 30) ? 0 : 2) | (Joined(e, 34) ? 4 : 0) |
                     (Joined(e, 51) ? 0 : 8) | (Joined(e, 40) ? 0 : 16);
    return kBalanceByState[static_cast<std::size_t>(bits)].data();
}

}  // namespace

template <>
EventResult CStoryEvent<68>::Run() {
    if (IsFirstFrame(*this)) {
        LoadTownScript(*this, 150, 255, 200,
                       {"img1/Town/BackGround0.png", "img1/Event/Join1.png", "img1/Event/Join2.png"});
        LoadScriptPicture(*this, 9, "img1/Chara/Relic_S.png");
    }
    DrawTownFrame(*this);
    if (step == 0 && stepFrame == 1 && system != nullptr) system->PlayBgm(10);
    switch (step) {
        case 960: RecruitShowStep(*this, RosterFullName(*this, 52), 970); return EventResult::EVENT_CONTINUE;
        case 970: RecruitHideStep(*this, RosterFullName(*this, 52), 980); return EventResult::EVENT_CONTINUE;
        case 980:
            if (stepFrame == 1) SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            break;
        default: break;
    }
    if (!PlayTownScene(*this, BalanceLines(*this), std::size(kBalance), 980)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 2220, 2);
    SetEventFlag(*this, 2316, 1);
    RecruitCharacter(*this, 52);
    return EventResult::EVENT_DONE_TO_TOWN;
}
