// Floor 49 (B2F): the arrival talk (4900), two shadow battles (4911,
// 4912), two finds (4913, 4914), the floor's boss (4915) and two one-way
// switches with their two barrier sets and markers (4916-4921); the boss
// of floor 50 (5017) runs the script of this floor's boss.
#include <iterator>

#include "events/event_list.h"
#include "events/story30_50/basement.h"
#include "party/party.h"
#include "tables/equip_list.h"

namespace basement {
namespace floor49 {
namespace {

// Runs the floor's talks, battles, finds and switches, with the scenes told through tables of
// lines keyed by step. A scene with a battle or a find describes itself in a constant BattleScene
// for the shared player; where it needs its own reward display or a second ending, its Run catches
// those steps first and passes the rest on. Replacement tables stand in for absent members, and a
// table for two members away at once is listed before the single ones. The two boss scripts share
// their opening and add their own last lines.
const ScriptLine k4900[] = {
    At(10, 40, 0, 40, 21, "地下の二階……。@空気が冷たいですね。"),
    P(20, 1, 11, 1, "ニラさん、@足元に気をつけてください。"),
    L(30, 40, "はい。@砦の乙女は転びません。"),
    L(40, 1, "ふふっ。"),
    L(50, 1, "この階にも、@影の気配がします。"),
    P(60, 36, 10, 36, "影なら、@ぶっ壊せばいいよね！"),
    L(70, 40, "ジュナさん、@まずは様子を見ましょう。"),
    L(80, 1, "通路を塞ぐ仕掛けも@あるようです。"),
    L(90, 36, "仕掛けも、@ぶっ壊せばいいよね！"),
    L(100, 40, "……ジュナさん。"),
    L(110, 36, "冗談だってば。"),
    L(120, 40, "仕掛けの切り替えは、@わたしが覚えておきます。"),
    L(130, 40, "頼りにしてください。"),
    L(140, 36, "頼りにしてる！"),
};
// The arrival without the fortress maiden or the breaker: Dalia and Corin
// say their lines.
const ScriptLine k4900BeforeBoth[] = {
    At(10, 4, 0, 4, 21, "地下の二階……。@空気が冷たいですね。"),
    P(20, 1, 11, 1, "ダリアさん、@足元に気をつけてください。"),
    L(30, 4, "ええ。@アリアさんも。"),
    P(60, 3, 10, 3, "影なら、@ぶっ飛ばせばいいんだろ？"),
    L(70, 4, "コリンさん、@まずは様子を見ましょう。"),
    L(90, 3, "仕掛けも、@ぶっ飛ばせばいいよな！"),
    L(100, 4, "……コリンさん。"),
    L(110, 3, "冗談だよ。"),
    L(120, 4, "仕掛けの切り替えは、@わたしが覚えておきます。"),
    L(130, 4, "頼りにしてくださいまし。"),
    L(140, 3, "頼りにしてるぜ！"),
};
// Step 20 is replaced too, though member 1 speaks it, because it addresses member 40 by name.
// Steps 70 and 100 still name member 36, so they fit only while 36 is there.
const ScriptLine k4900BeforeNira[] = {
    At(10, 4, 0, 4, 21, "地下の二階……。@空気が冷たいですね。"),
    P(20, 1, 11, 1, "ダリアさん、@足元に気をつけてください。"),
    L(30, 4, "ええ。@アリアさんも。"),
    L(70, 4, "ジュナさん、@まずは様子を見ましょう。"),
    L(100, 4, "……ジュナさん。"),
    L(120, 4, "仕掛けの切り替えは、@わたしが覚えておきます。"),
    L(130, 4, "頼りにしてくださいまし。"),
};
// Steps 70 and 100 stay with member 40 but now address Corin. With 36 and 40 both away, neither
// this table nor k4900BeforeNira is right for those two steps, which is why k4900BeforeBoth
// exists.
const ScriptLine k4900BeforeJuna[] = {
    P(60, 3, 10, 3, "影なら、@ぶっ飛ばせばいいんだろ？"),
    L(70, 40, "コリンさん、@まずは様子を見ましょう。"),
    L(90, 3, "仕掛けも、@ぶっ飛ばせばいいよな！"),
    L(100, 40, "……コリンさん。"),
    L(110, 3, "冗談だよ。"),
    L(140, 3, "頼りにしてるぜ！"),
};

// The battle takes step 180 and the reward 220 to 222, so the talk resumes at 190 and at 230. Step
// 480 names 500 as its successor because there is no 490.
const ScriptLine k4911[] = {
    At(10, 1, 10, 1, 21, "誰か、@立っています。"),
    P(20, 1007, 0, 1007, "恐れろ……。@恐れて、跪け。"),
    P(30, 7, 11, 7, "……わたしの、影……。"),
    L(40, 1, "ガロットさんの影……。"),
    L(50, 1, "とても、@冷たい目をしています。"),
    L(60, 1007, "恐怖こそが、@力だ。"),
    L(70, 7, "……ちがう。"),
    L(80, 1, "ガロットさん？"),
    P(90, 32, 9, 32, "風が、@影の周りで渦を巻いてる。"),
    L(100, 7, "……こわいのは、@使う人も、食べちゃうの。"),
    L(110, 1, "……知っているのですね。"),
    L(120, 7, "……うん。@よく、知ってる。"),
    P(130, 36, 10, 36, "じゃあ、@影をぶっ壊そう！"),
    L(140, 7, "……うん。"),
    P(150, 2, 9, 2, "みんな、@構えて。"),
    L(160, 7, "……わたしのこわいのは、@わたしが、止める。"),
    L(170, 36, "行くよ！"),
    {190, 1, "……終わりました。", 10, 1, 0, 120, 128, 120},
    P(200, 7, 11, 7, "……影が、@くずれていく……。"),
    L(210, 1, "何か、@光っています。"),
    L(230, 1, "黒き欠片……。"),
    L(240, -1, "欠片は、@ほのかに冷たい光を放っている。"),
    L(250, 1, "持っていきましょう。"),
    P(260, 2, 9, 2, "欠片を集めると、@開く封印もあるわ。"),
    L(270, 1, "はい。"),
    At(280, 0, -1, 0, 21, "どこからか、@精霊のざわめきが聞こえてきた。"),
    L(290, 1, "今の音は……？"),
    At(300, 50, 0, 50, 61, "……騒がしいと思えば、@お前たちか。"),
    L(310, 50, "影を倒したのか。"),
    L(320, 50, "なかなかやるな。"),
    L(330, 2, "あなたは？"),
    L(340, 1, "わたしはアリアです。"),
    L(350, 1, "あなたは……？"),
    L(360, 2, "ずいぶん@精霊をまとわせてるわね。"),
    L(370, 2, "只者じゃないわ。"),
    L(380, 50, "ゾルンだ。@属性を纏う者、と呼ばれている。"),
    L(390, 1, "ゾルンさん。"),
    L(400, 50, "この先は、@精霊が荒れている。"),
    L(410, 50, "気をつけて進め。"),
    L(420, 50, "下の階で、@また会うだろう。"),
    L(430, 1, "はい。@また会いましょう。"),
    L(440, 50, "……ふん。"),
    L(450, 50, "精霊たちが、@お前を気に入っているようだ。"),
    At(460, 2, 0, 0, 101, "……行っちゃったわね。"),
    L(470, 1, "不思議な人でした。"),
    {480, 30, "あの人、@毒の匂いはしなかったわ。", 8, 30, 500},
    L(500, 30, "精霊の匂いだけ。"),
    L(510, 2, "デニ、@いつからいたの。"),
    L(520, 1, "先へ進みましょう。"),
};
// Without the umbrella girl: Corin says her lines, and her shadow is a
// stranger's.
const ScriptLine k4911BeforeGarrot[] = {
    P(30, 3, 11, 3, "……誰の影だ？@見覚えがねえな。"),
    L(40, 1, "女の子の影……？"),
    L(70, 3, "……違うな。"),
    L(80, 1, "コリンさん？"),
    L(100, 3, "恐怖ってのは、@使う奴を蝕むもんだ。"),
    L(120, 3, "酒場じゃ、@そういう奴を何人も見てきた。"),
    L(140, 3, "……ああ。"),
    L(160, 3, "さっさと@片付けちまおうぜ。"),
    P(200, 3, 11, 3, "……影が、@崩れていくぜ。"),
};
// The elementalist met already (he has joined, or the party fought beside
// him at the puppeteer's shadow): no names asked.
const ScriptLine k4911MetZorn[] = {
    L(330, 2, "ゾルンじゃない。@ここにいたの？"),
    L(340, 1, "ゾルンさん！"),
    L(350, 1, "お一人で、@見回りですか？"),
    L(360, 2, "相変わらず、@精霊をまとわせてるわね。"),
    L(370, 2, "頼もしいわ。"),
    L(380, 50, "精霊が騒ぐから、@様子を見ていた。"),
    L(390, 1, "そうだったのですね。"),
    L(470, 1, "ゾルンさんらしいです。"),
};
const ScriptLine k4911BeforeFirn[] = {
    P(90, 2, 9, 2, "影の周りで、@風が渦を巻いてるわ。"),
};
const ScriptLine k4911BeforeJuna[] = {
    P(130, 4, 10, 4, "では、@参りましょう。"),
    L(170, 4, "参ります！"),
};
// The line at 480 needs the same jump to 500 as the one it replaces. Step 510 changes because
// member 2 calls the absent 30 by name there.
const ScriptLine k4911BeforeDeni[] = {
    {480, 4, "あの方、@悪い気配はしませんでした。", 8, 4, 500},
    L(500, 4, "精霊の気配だけ。"),
    L(510, 2, "ダリアも@そう思う？"),
};

// Holds two endings: steps 150 to 240 for a party without member 50, and 300 to 380 for one he has
// joined. Steps 300 and 310 repeat 150 and 160, so a change to one pair belongs in the other too.
const ScriptLine k4912[] = {
    At(10, 1, 10, 1, 21, "鏡が……@並んでいます。"),
    P(20, 1022, 0, 1022, "鏡に映るのは、@あなたの弱さ。"),
    P(30, 1014, 1, 1014, "宵闇の物語は、@悲劇で終わる。"),
    L(40, 1, "影が二つ……！"),
    P(50, 22, 11, 22, "わたしの影……。@鏡写しの術まで真似て。"),
    P(60, 14, 11, 14, "物語の結末を、@勝手に決めないでほしいな。"),
    L(70, 1, "ヴェスナさん、@ノエルさん。"),
    L(80, 1, "一緒に戦いましょう！"),
    L(90, 1022, "鏡よ、@砕けなさい。"),
    At(150, 1, 10, 1, 31, "影が、@消えていきます。"),
    P(160, 14, 11, 14, "悲劇は、@書き換えられたね。"),
    P(170, 22, 9, 22, "鏡に映る影も、@もういないわ。"),
    L(180, 1, "お二人とも、@お見事でした。"),
    L(190, 14, "物語の続きは、@君たちと書こう。"),
    L(200, 1, "はい！"),
    P(210, 2, 0, 2, "欠片も二つ。@順調ね。"),
    L(220, 1, "ブレンナさん。"),
    L(230, 2, "先へ行きましょう。"),
    L(240, 1, "はい。"),
    At(300, 1, 10, 1, 31, "影が、@消えていきます。"),
    P(310, 14, 11, 14, "悲劇は、@書き換えられたね。"),
    P(320, 50, 1, 50, "精霊たちも、@静かになった。"),
    L(330, 1, "ゾルンさんが@いてくれて心強いです。"),
    At(340, 4, 0, 4, 31, "皆さん、@お怪我はありませんか。"),
    L(350, 1, "大丈夫です、@ダリアさん。"),
    L(360, 4, "何よりです。"),
    L(370, 4, "欠片も二つ、@確かにございます。"),
    L(380, 50, "先へ進もう。"),
};
// The mirror shadows before the mirror mage or the storyteller has joined:
// Bren, Corin and Dalia say their lines.
const ScriptLine k4912BeforeBoth[] = {
    P(50, 2, 11, 2, "鏡の術を使う影ね。@厄介だわ。"),
    P(60, 3, 11, 3, "悲劇だと？@勝手に決めんなよ。"),
    L(70, 1, "二人の影……。@行きましょう！"),
    P(160, 3, 11, 3, "悲劇は、@書き換えてやったぜ。"),
    P(170, 4, 9, 4, "鏡の影も、@もう映っていません。"),
    L(190, 3, "続きは、@俺たちで書こうぜ。"),
    P(310, 3, 11, 3, "悲劇は、@書き換えてやったぜ。"),
};
// The main line at 70 calls both 22 and 14 by name; here it calls only on 14, and k4912BeforeNoell
// does the reverse. With both away neither fits, and k4912BeforeBoth has a line that names no one.
const ScriptLine k4912BeforeVesna[] = {
    P(50, 2, 11, 2, "鏡の術を使う影ね。@厄介だわ。"),
    L(70, 1, "ノエルさん、@力を貸してください。"),
    P(170, 4, 9, 4, "鏡の影も、@もう映っていません。"),
};
// Member 14's remark is replaced at both 160 and 310, because either ending may be played.
const ScriptLine k4912BeforeNoell[] = {
    P(60, 3, 11, 3, "悲劇だと？@勝手に決めんなよ。"),
    L(70, 1, "ヴェスナさん、@力を貸してください。"),
    P(160, 3, 11, 3, "悲劇は、@書き換えてやったぜ。"),
    L(190, 3, "続きは、@俺たちで書こうぜ。"),
    P(310, 3, 11, 3, "悲劇は、@書き換えてやったぜ。"),
};

// The reward starts at step 70, so the talk breaks off after 60 and resumes at 90.
const ScriptLine k4913[] = {
    At(10, 2, 11, 2, 21, "あら、@何か落ちてるわ。"),
    P(20, 21, 10, 21, "神霊の気配が@宿っています。"),
    L(30, 2, "拾っていいのかしら。"),
    L(40, 21, "神霊が、@持っていけと言っています。"),
    L(50, 2, "なら、@遠慮なく。"),
    L(60, 2, "……宝石ね。"),
    L(90, 2, "深い青色ね。"),
    L(100, 21, "蒼の宝石……。"),
    L(110, 2, "知ってるの？"),
    L(120, 21, "神霊の言い伝えに@出てくる宝石です。"),
    L(130, 2, "どんな言い伝え？"),
    L(140, 21, "蒼と翠の宝石が@揃う時、道が開くと。"),
    L(150, 2, "翠の宝石も@どこかにあるのね。"),
    L(160, 21, "下の階で、@神霊が待っているようです。"),
    P(170, 45, 1, 45, "では、@下の階へ参りましょう。"),
    L(180, 21, "はい。"),
};
// The blue gem without the spirit's supplicant: Dalia knows the legend.
const ScriptLine k4913BeforeUlla[] = {
    P(20, 4, 10, 4, "神聖な気配が@宿っています。"),
    L(40, 4, "持っていっても@よさそうです。"),
    L(100, 4, "蒼の宝石……。"),
    L(120, 4, "古い言い伝えに@出てくる宝石です。"),
    L(140, 4, "蒼と翠の宝石が@揃う時、道が開くと。"),
    L(160, 4, "下の階で、@何かが待っているようです。"),
    L(180, 4, "はい。"),
};
const ScriptLine k4913BeforeTiel[] = {
    P(170, 1, 1, 1, "では、@下の階へ行きましょう。"),
};

const ScriptLine k4914[] = {
    At(10, 2, 11, 2, 21, "冷たい……。@ここだけ霜が降りてるわ。"),
    P(20, 3, 10, 3, "花が咲いてるぞ。@氷でできた花だ。"),
    L(30, 2, "氷の花ね。"),
    L(40, 3, "摘んでいくか。"),
    L(70, 3, "溶けないな、@この花。"),
    L(80, 2, "魔力で@凍ってるのよ。"),
    L(90, 3, "酒に浮かべたら@冷えそうだな。"),
    L(100, 2, "コリン……。"),
    L(110, 3, "冗談だよ。"),
    P(120, 6, 0, 6, "……同じ冷気を、@上の階で感じた。"),
    P(130, 4, 1, 4, "２１Ｆのあたりで@ございますね。"),
    L(140, 3, "戻って確かめるか。"),
    L(150, 4, "お供いたします。"),
};
const ScriptLine k4914BeforeFena[] = {
    P(120, 1, 0, 1, "この冷気……@上の階でも感じました。"),
};

// Steps 10-120 of the boss scripts of floors 49 and 50.
const ScriptLine kBossOpening[] = {
    At(10, 2, 11, 2, 20, "強い気配……。@この先に、何かいるわ。"),
    P(20, 1, 10, 1, "封印を守る@魔物でしょうか。"),
    L(30, 2, "たぶんね。@一筋縄じゃいかないわよ。"),
    L(40, 1, "とても強そうです。"),
    L(50, 2, "気を抜かないで。"),
    To(60, 1, 80, "行きましょう！"),
    {90, 2, "……はあ。@なんとか勝てたわね。", 11, 2, 0, 120, 128, 120},
    P(100, 1, 10, 1, "何か@光っています。"),
    L(110, -1, "魔物の消えた跡に、@封印が一つ残されていた。"),
    L(120, 2, "封印ね。@大事に持っていきましょう。"),
};

// Continues kBossOpening, which stops at 120. The seal is shown in between, at 130 and 140, so
// these lines have to start at 150.
const ScriptLine k4915[] = {
    L(150, 1, "あたたかい……。@炎の力を感じます。"),
    L(160, 2, "焔の封印ね。@２７Ｆのどこかに、炎の扉があるのかも。"),
    L(170, 1, "これで@開くのでしょうか。"),
    L(180, 2, "たぶんね。"),
    L(190, 1, "大切に持っていきます。"),
};

// Uses the same range of steps as k4915, so the end step 200 serves both. Step 170 jumps to 190
// because there is no 180.
const ScriptLine k5017[] = {
    L(150, 1, "古い森の匂いがします。"),
    L(160, 2, "古き森の封印ね。@２２Ｆの封印が開くかも。"),
    To(170, 1, 190, "上の階に、@持っていきましょう。"),
    L(190, 1, "先へ進みましょう。"),
};

}  // namespace
}  // namespace floor49

using namespace floor49;

template <>
EventResult CBasementEvent<4900>::Run() {
    SceneFrame(*this, {kAlert}, 150);
    ScriptLine lines[std::size(k4900)];
    LinesOfThoseThere(*this, k4900,
                      {WhileAway({36, 40}, k4900BeforeBoth), WhileAway({40}, k4900BeforeNira),
                       WhileAway({36}, k4900BeforeJuna)},
                      lines);
    if (!PlaySceneSteps(*this, lines, std::size(lines), 150)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4911>::Run() {
    // The reward step and its count are 0 because Run shows the reward itself, at 220 to 222.
    static constexpr BattleScene kScene{k4911, std::size(k4911), 180, 250, {{13, 2007, 1}}, 1, {}, 0, 0, 0, 530,
                                        false, 0};
    switch (step) {
        case 220:
        case 221:
        case 222:
            SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 530);
            // Flash, banner in, banner out: each call names the step to follow, and the last leads
            // to 230, where the talk goes on.
            if (step == 220) RewardFlashStep(*this, 221);
            if (step == 221) ItemBannerShowStep(*this, 861, 1, 222);
            if (step == 222) ItemBannerHideStep(*this, 861, 1, 230);
            return EventResult::EVENT_CONTINUE;
        default: {
            ScriptLine lines[std::size(k4911)];
            BattleScene scene = kScene;
            // k4911MetZorn is listed twice because either condition is enough: member 50 is there,
            // or 4815 has been played. WhenAll asks for all its conditions, so a single entry
            // could not say this.
            scene.lines = LinesOfThoseThere(*this, k4911,
                                            {WhileAway({7}, k4911BeforeGarrot), WhenAll({There(50)}, k4911MetZorn),
                                             WhenAll({Played(4815)}, k4911MetZorn), WhileAway({32}, k4911BeforeFirn),
                                             WhileAway({36}, k4911BeforeJuna), WhileAway({30}, k4911BeforeDeni)},
                                            lines);
            return PlayBattleScene(*this, scene);
        }
    }
}

template <>
EventResult CBasementEvent<4912>::Run() {
    // The end step 250 belongs to the first ending only; the second one ends at 390, which Run
    // closes itself.
    static constexpr BattleScene kScene{k4912, std::size(k4912), 100, 250, {{12, 2022, 1}, {14, 2014, 1}}, 2, {}, 0,
                                        0, 0, 250, false, 120};
    switch (step) {
        case 120:
        case 130:
        case 140:
            SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 250);
            if (step == 120) {
                RewardFlashStep(*this, 130);
            } else if (step == 130) {
                ItemBannerShowStep(*this, 861, 2, 140);
            } else if (ItemBannerHideStep(*this, 861, 2, 150) && eventList != nullptr &&
                       eventList->party != nullptr && eventList->party->joined[50] != 0) {
                // The hide call has already been given 150 as its next step; once it reports that
                // it is done, this sends a party that member 50 has joined to 300 instead. Without
                // an event list or a party the scene keeps to 150.
                GoToStep(*this, 300);
            }
            return EventResult::EVENT_CONTINUE;
        // Closes the second ending, whose last line is 380. PlayBattleScene has 250 as its end
        // step, so the closing and the own flag are handled here.
        case 390:
            SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 390);
            if (!ClosingStep(*this, false)) return EventResult::EVENT_CONTINUE;
            FinishOwnFlag(*this);
            return EventResult::EVENT_DONE;
        default: {
            ScriptLine lines[std::size(k4912)];
            BattleScene scene = kScene;
            scene.lines = LinesOfThoseThere(*this, k4912,
                                            {WhileAway({14, 22}, k4912BeforeBoth), WhileAway({22}, k4912BeforeVesna),
                                             WhileAway({14}, k4912BeforeNoell)},
                                            lines);
            return PlayBattleScene(*this, scene);
        }
    }
}

template <>
EventResult CBasementEvent<4913>::Run() {
    // kNoBattle and an empty enemy list make this a find: what remains is the talk, the reward
    // step 70 with item 899 and the end step 190.
    static constexpr BattleScene kScene{k4913, std::size(k4913), kNoBattle, 0, {}, 0, {}, 0, 70, 1, 190, false, 128,
                                        899, true};
    ScriptLine lines[std::size(k4913)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4913, {WhileAway({21}, k4913BeforeUlla), WhileAway({45}, k4913BeforeTiel)},
                                    lines);
    // This player answers with a bool instead of an EventResult and leaves the flags to Run, which
    // finishes its own and then sets 4715. Neither is touched before the scene is over.
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 4715, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4914>::Run() {
    // A find like 4913, with the reward at step 50 and item 906; flag 4716 is set at the end in
    // the same way.
    static constexpr BattleScene kScene{k4914, std::size(k4914), kNoBattle, 0, {}, 0, {}, 0, 50, 1, 160, false, 128,
                                        906, true};
    ScriptLine lines[std::size(k4914)];
    BattleScene scene = kScene;
    scene.lines = LinesOfThoseThere(*this, k4914, {WhileAway({6}, k4914BeforeFena)}, lines);
    if (!PlayBattleSceneSteps(*this, scene)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    SetEventFlag(*this, 4716, 1);
    return EventResult::EVENT_DONE;
}

template <>
EventResult CBasementEvent<4915>::Run() {
    // kBossOpening supplies steps 10 to 120 and k4915 those from 150 to 190. The reward step 130
    // between them shows item 896.
    static constexpr BattleScene kScene{kBossOpening, std::size(kBossOpening), 80, 251, {{13, 9401, 1}}, 1, {}, 0,
                                        130, 1, 200, false, 0, 896, true, k4915, std::size(k4915)};
    return PlayBattleScene(*this, kScene);
}

// The boss of floor 50 runs the same script with its own enemy, seal and
// last lines; its seal is handed over only to a party that holds none.
template <>
EventResult CBasementEvent<5017>::Run() {
    // Matches the scene of 4915 except for the enemy, the seal, the last lines and the reward
    // step, which is 0 because steps 130 and 140 are handled below.
    static constexpr BattleScene kScene{kBossOpening, std::size(kBossOpening), 80, 251, {{13, 9400, 1}}, 1, {}, 0,
                                        0, 0, 200, false, 0, 895, true, k5017, std::size(k5017)};
    if (step != 130 && step != 140) return PlayBattleScene(*this, kScene);
    SceneFrame(*this, {kAlert, kJoin1, kJoin2}, 200);
    if (step == 130) {
        ItemBannerShowStep(*this, 895, 1, 140);
    } else if (CEquipList::ownedCount[895] == 0) {
        // Taken while the party holds no such seal. The count is read on each call, so if it rises
        // during step 140, the remaining frames run in the branch below, which also leads to 150.
        ItemBannerHideStep(*this, 895, 1, 150, true);
    } else {
        const char* line = SpecialItemBannerText(*this, 895, 1);
        // Fades the banner by hand for a party that already holds the seal. The value drops by 40
        // a frame: 215 at stepFrame 1, 15 at 6 and below zero from 7 on; the step is left at 10.
        DrawBannerLines(*this, 255 - 40 * stepFrame, &line, 1);
        if (stepFrame > 9) GoToStep(*this, 150);
    }
    return EventResult::EVENT_CONTINUE;
}

// 4916 passes 0 for barrier set 4917 and 1 for 4920, and 4919 passes the reverse. The two calls
// must stay mirrored, or one switch would no longer undo the other.
template <>
EventResult CBasementEvent<4916>::Run() {
    return OneWaySwitchScript(*this, 4917, 0, 4920, 1);
}
template <>
EventResult CBasementEvent<4919>::Run() {
    return OneWaySwitchScript(*this, 4917, 1, 4920, 0);
}
// Both barrier sets run the same script with the same notice; the event passed in tells them
// apart.
template <>
EventResult CBasementEvent<4917>::Run() {
    return BarrierScript(*this, kBarrierNotice, kAlert);
}
template <>
EventResult CBasementEvent<4920>::Run() {
    return BarrierScript(*this, kBarrierNotice, kAlert);
}
template <>
EventResult CBasementEvent<4918>::Run() {
    return MarkerScript(*this);
}
template <>
EventResult CBasementEvent<4921>::Run() {
    return MarkerScript(*this);
}

}  // namespace basement
