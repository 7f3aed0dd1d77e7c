// Titles, condition lines, reward lines and comments of the extra
// achievement list (ids 110-161), and its title and detail panel drawing.
#include "app/system.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/achievement_lines.h"
#include "town/town.h"

namespace {

// Turns an achievement id into finished text by looking up a fixed table row and filling the name
// slots in its patterns. GetExtraAchievementLines is the shared entry: it picks the row by id,
// resolves item and character names through NameOf and ItemName, and lets Compose put them into
// place. The two CTown draw methods call it afresh for every draw and paint the strings it fills
// in. A name that cannot be found becomes empty text, so a missing item table shortens a line but
// does not stop the drawing.
constexpr int kFirstId = 110;
// Must agree with both the id range and the number of rows: 110 + 52 - 1 = 161 is the last id. A
// row too few would leave a zero-filled entry with null text pointers at the end, and a row too
// many would not compile.
constexpr int kCount = 52;

struct ExtraText {
    const char* title;
    // At most two "%s" can be filled here, since conditionNames holds two codes.
    const char* condition;   // each "%s" takes the next name of conditionNames
    // Unused places are 0, which resolves to empty text. The row with {-56, 862} puts the short
    // name of roster number 56 into the first "%s" and the name of item 862 into the second.
    int conditionNames[2];   // an item id, or minus a roster number
    // When this is not 0, the reward prefix and the item's name are put in front of rewardLine, so
    // such rows must not repeat the prefix in rewardLine.
    int rewardItem;          // 0: rewardLine is the whole line
    const char* rewardLine;  // the whole line, or what follows the item's name
    // Filled from the front: a null ends the list, so a single comment belongs in the first place.
    const char* comments[2];
    // Left out in most rows and therefore 0. It is needed as soon as a comment holds a "%s",
    // otherwise that slot comes out empty.
    int commentItem;         // the item a "%s" of the comments names
};

// Shared by the rows that keep their condition and reward hidden; in those rows the comments tell
// what was done and what was gained.
constexpr const char* kMaskedCondition = "実績条件：？？？？？？？？";
constexpr const char* kMaskedReward = "獲得報酬：？？？？";

// Rows by id 110-161.
const ExtraText kExtraTexts[kCount] = {
    {"エンペラープレイヤー", "実績条件：プレイ時間が128時間を突破する", {}, 393, "",
     {"128時間に及ぶ冒険、本当にお疲れさまでした。", nullptr}},
    {"ゴッドプレイヤー", "実績条件：プレイ時間が256時間を突破する", {}, 0, "獲得報酬：200万銭",
     {"256時間。この大樹をあなた以上に知る者はいない。", nullptr}},
    {"破壊者", "実績条件：戦闘に10,000回勝利する", {}, 882, "",
     {"一万の勝利。大樹の魔物たちの間では、もはや伝説だ。", "トヴィンは次の獲物を探して、今日も張り切っている。"}},
    {"飽くなき武器蒐集", "実績条件：メイン装備品を54種類集める", {}, 862, " ×２",
     {"武器庫の扉が、とうとう閉まらなくなった。", "それでも集める手は止まらない。"}},
    {"エンドレス武器蒐集", "実績条件：メイン装備品を60種類集める", {}, 581, "",
     {"全てのメイン装備品を集めた証。", nullptr}},
    {"RE：珍品収集の旅", "実績条件：サブ装備品を200種類集める", {}, 869, "",
     {"旅の荷物の九割が、いつの間にか珍品になっていた。", nullptr}},
    {"ガラクタじゃないもん", "実績条件：サブ装備品を220種類集める", {}, 868, "",
     {"誰が何と言おうと、これは全部宝物なのだ。", nullptr}},
    {"コンプリート目前", "実績条件：サブ装備品を230種類集める", {}, 867, "",
     {"残りはあとわずか。最後の一品はどこに眠っているのか。", nullptr}},
    {"究極", "実績条件：サブ装備品を240種類集める", {}, 887, "",
     {"全てのサブ装備品を集めた証。", nullptr}},
    {"セレブ", "実績条件：所持金が１千万を突破する", {}, 44, "",
     {"コリンとゼヴァの態度が、急に優しくなった気がする。", nullptr}},
    {"無尽蔵のお金", "実績条件：所持金が１億を突破する", {}, 582, "",
     {"数えるのも面倒な大金。使い道はあるのだろうか。", nullptr}},
    {"札束に溺れさせてやる", "実績条件：図書館でｽﾃｰﾀｽ強化を20,000回行う", {}, 874, "",
     {"図書館の金庫が、そろそろ札束で溢れそうだ。", nullptr}},
    {"図書館よ永遠なれ", "実績条件：図書館でｽﾃｰﾀｽ強化を100,000回行う", {}, 872, "",
     {"十万回分の強化代金で、図書館は三度建て直せるらしい。", "カドは新しい書架の図面を嬉しそうに眺めている。"}},
    {"鋼の冒険心", "実績条件：敵図鑑に敵を400種類以上載せる", {}, 875, "",
     {"四百種の魔物を記した図鑑は、もはや大樹の百科事典だ。", "ノエルとペラが夜通し読みふけっている。"}},
    {"モンスター学者", "実績条件：敵図鑑に敵を500種類以上載せる", {}, 876, "",
     {"大樹の魔物の生態を語らせたら、右に出る者はいない。", nullptr}},
    {"パーフェクト図鑑", "実績条件：敵図鑑に敵を600種類以上載せる", {}, 877, "",
     {"全ての敵を図鑑に載せた証。", nullptr}},
    {"大いなる絆", "実績条件：全ての仲間を集める", {}, 884, "",
     {"アリアからファロまで、エルシアの仲間が一人残らず揃った。", nullptr}},
    {"征伐開始", "実績条件：%sを入手する", {861}, 593, " ×５",
     {"最初の一つを手に入れた。長い収集の旅の始まりだ。", nullptr}},
    {"まだいるのか", "実績条件：%sを20個入手する", {861}, 586, " ×３",
     {"二十個集めても、まだ先は長い。", nullptr}},
    {"工事完了です……", "実績条件：%sを56個全て入手する", {861}, 590, "",
     {"全ての%sを集めきった証。", nullptr}, 861},
    {"高みを目指して", "実績条件：追加スキル解放アイテムを入手する", {}, 397, "",
     {"追加スキル解放アイテムは、仲間に眠る新たな力を呼び覚ます。", "誰にふさわしい品か、よく確かめて使おう。"}},
    {"更なる高みを目指して", "実績条件：追加スキル解放アイテムを20種類入手する", {}, 401, "",
     {"手に入れた解放アイテムは、忘れずに使っておこう。", "眠ったままの力ほど、もったいないものはない。"}},
    {"無限の高みを目指して", "実績条件：追加スキル解放アイテムを全種類入手する", {}, 581, "",
     {"全ての解放アイテムが揃った。", "あとは仲間たちを鍛え上げるだけだ。"}},
    {"最後の反逆者", "実績条件：仲間の誰かがLv500に到達する", {}, 862, " ×３",
     {"Lv500。大樹の神々も、そろそろ身構え始めたらしい。", nullptr}},
    {"カウントストッパー！", "実績条件：仲間の誰かがLv1,000に到達する", {}, 862, " ×５",
     {"Lv1,000。これより上の数字は、もう用意されていない。", nullptr}},
    {"最強装備の素材達", "実績条件：素材を96種類集める", {}, 870, "",
     {"最強の装備を作るための素材が、ほとんど揃った。", nullptr}},
    {"真・マテリアルマスター", "実績条件：素材を100種類集める", {}, 873, " ×５",
     {"全ての素材を集めた証。", nullptr}},
    {"啓蒙終了", "実績条件：全てのブーストスキルを最高レベルまで習得したキャラが存在する", {}, 809, " ×４",
     {"ブーストを極めたくらいで、満足してはいないだろうか？", nullptr}},
    {"猛特訓完了", "実績条件：全てのセカンドブーストスキルを最高レベルまで習得したキャラが存在する", {}, 871,
     " ×２", {"セカンドブーストを極めた？　まだ上があるとしたら？", nullptr}},
    {"百戦錬磨完成", "実績条件：全てのメガブーストスキルを最高レベルまで習得したキャラが存在する", {}, 874,
     " ×３", {"メガブーストまで極めるとは、相当な物好きだ。", nullptr}},
    {"コマンダー", "実績条件：仲間の誰かに能力基礎値上昇アイテムを合計80個使用する", {}, 881, "",
     {"ヒルデガルトの部品でさえ、ここまで交換されてはいない。", nullptr}},
    {"ドーピング宝珠", "実績条件：仲間の誰かに能力基礎値上昇アイテムを合計160使用する", {}, 890, "",
     {"ここまで来ると、もはや実の方が本体かもしれない。", nullptr}},
    {"小さかったり小さくなかったりするメダル", "実績条件：%sに%sを20個より多く渡す", {-56, 862}, 0,
     "獲得報酬：25万銭", {"無限の宝石の棚が、ずいぶん賑やかになってきた。", nullptr}},
    {"メダル愛好家", "実績条件：%sに%sを100個より多く渡す", {-56, 862}, 582, "",
     {"宝石を眺める目つきが、少し怪しくなってきた。", nullptr}},
    {"３桁の大台", "実績条件：無限の回廊100層を攻略する", {}, 599, "",
     {"回廊の百層目。ここから先は未知の深さだ。", nullptr}},
    {"８ビットの限界辺り", "実績条件：無限の回廊250層を攻略する", {}, 600, "",
     {"二百五十層。数える方が先に音を上げそうだ。", nullptr}},
    {"無限の回廊", "実績条件：無限の回廊640層を攻略する", {}, 600, " ×３",
     {"六百四十層。果てが無いから無限と言うのだ。", nullptr}},
    {"最高の景色", "実績条件：地上側の最高層に到達する", {}, 867, "",
     {"大樹の頂から見下ろす世界は、どこまでも広い。", nullptr}},
    {"旅の終わり", "実績条件：地下側の最下層に到達する", {}, 600, "",
     {"大樹の根の最も深い場所。長い旅はここで終わる。", nullptr}},
    {"無限の愛", "実績条件：いずれかのキャラのステータスLvを累計3000以上にする", {}, 412, "",
     {"一人の仲間にここまで注ぎ込むとは。愛が重い。", nullptr}},
    {"体はドロップでできている", "実績条件：敵からのドロップ品を3000個入手する", {}, 801, " ×３",
     {"拾い集めた戦利品で、家が一軒建ちそうだ。", nullptr}},
    {"大盗賊", "実績条件：500個の宝箱を開ける", {}, 869, "",
     {"五百の宝箱を開けた。大樹の宝は根こそぎだ。", nullptr}},
    {"ゴッドハンド", "実績条件：装備作成を255回行う", {}, 872, "",
     {"工房の主が、弟子入りを申し込んできた。", nullptr}},
    {"センチュリオン", "実績条件：いずれかのキャラの戦闘ポイントが20,000を突破する", {}, 870, "",
     {"戦闘ポイント20,000を越える歴戦の勇士を育てた証。", nullptr}},
    {"物語の終わり", kMaskedCondition, {}, 0, kMaskedReward,
     {"大樹の頂で待つ最後の敵を打ち倒した証。", "報酬として1,000,000銭を手に入れた。"}},
    {"やっぱりいたのか強化版", kMaskedCondition, {}, 0, kMaskedReward,
     {"地の底に潜む、強化された宿敵を打ち倒した証。", "報酬として%sを手に入れた。"}, 420},
    {"手加減してくれた？", kMaskedCondition, {}, 0, kMaskedReward,
     {"竜神の守護者の試練を乗り越えた証。", "報酬として%sを手に入れた。"}, 923},
    {"誰だこのオッサン", kMaskedCondition, {}, 0, kMaskedReward,
     {"どこからともなく現れた謎の男を打ち倒した証。", "報酬として%sを手に入れた。"}, 924},
    {"召喚の扉", kMaskedCondition, {}, 0, kMaskedReward,
     {"29層の扉から呼び出された強敵を１体以上倒した証。", "報酬として15,000,000銭を手に入れた。"}},
    {"地獄の番犬ケルベロス", kMaskedCondition, {}, 0, kMaskedReward,
     {"29層の扉から呼び出された強敵を全て倒した証。", "報酬として15,000,000銭と%sを手に入れた。"}, 596},
    {"神代の剣", kMaskedCondition, {}, 0, kMaskedReward,
     {"30層で剣を守る強敵を打ち倒した証。", "報酬として%sを手に入れた。"}, 439},
    {"今度は手加減してくれなかった", kMaskedCondition, {}, 0, kMaskedReward,
     {"本気を出した竜神の守護者を打ち倒した証。", "報酬として%sを手に入れた。"}, 440},
};

// Returns an empty string, never null, so that Compose can append the result without a check.
const char* ItemName(const CEquipList* items, int id) {
    // Id 0 counts as "no item" here, and the upper bound is tested before names is indexed.
    if (items == nullptr || id <= 0 || id >= ITEM_ID_COUNT || items->names[id] == nullptr) return "";
    return items->names[id];
}

// An item id, or minus a roster number.
const char* NameOf(const CEquipList* items, int code) {
    // The sign selects the table: 861 is looked up as an item, while -56 is negated and looked up
    // as roster number 56. Roster number 0 cannot be expressed, because 0 falls on the item side.
    if (code >= 0) return ItemName(items, code);
    const CharacterIdentity* who = GetCharacterIdentity(-code);
    return who != nullptr && who->shortName != nullptr ? who->shortName : "";
}

// The pattern with each "%s" replaced by the next of the names.
std::string Compose(const char* pattern, const char* first, const char* second = "") {
    std::string out;
    // Neither name may be null, as both are appended to a std::string.
    const char* names[2] = {first, second};
    int next = 0;
    for (const char* p = pattern; *p != '\0'; ++p) {
        // At the last character p[1] reads the terminating zero, so a lone "%" at the end is
        // copied like any other character.
        if (p[0] == '%' && p[1] == 's') {
            // A third or later "%s" yields nothing. Inserted names are not scanned again, so a
            // "%s" inside a name would stay as it is.
            out += next < 2 ? names[next] : "";
            ++next;
            // Steps over the "s"; the loop's own increment has only moved past one character of
            // the pair.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

bool GetExtraAchievementLines(const CEquipList* items, int id, AchievementLines& out) {
    // Cleared before the id check, so a reused object holds no old lines even when the result is
    // false, and the comments below are counted from a fresh start.
    out = AchievementLines{};
    if (id < kFirstId || id >= kFirstId + kCount) return false;
    // Id 110 is row 0 and id 161 is row 51.
    const ExtraText& text = kExtraTexts[id - kFirstId];
    out.title = text.title;
    out.condition = Compose(text.condition, NameOf(items, text.conditionNames[0]),
                            NameOf(items, text.conditionNames[1]));
    // Rows without a reward item carry the complete line, prefix included. For item 862 with " ×２"
    // the other branch gives the prefix, the item's name and then " ×２".
    if (text.rewardItem == 0)
        out.reward = text.rewardLine;
    else
        out.reward = Compose("獲得報酬：%s%s", ItemName(items, text.rewardItem), text.rewardLine);
    for (const char* comment : text.comments) {
        if (comment == nullptr) break;
        // Both comments are offered the same single item name, and only the first "%s" in each
        // receives it.
        out.comments[out.commentCount++] = Compose(comment, ItemName(items, text.commentItem));
    }
    return true;
}

int CTown::DrawExtraAchievementTitle(int x, int y, int id) {
    AchievementLines lines;
    // An id outside the table still draws something: the result is false and a row of dashes
    // stands in for the title.
    const bool known = GetExtraAchievementLines(system->equipList, id, lines);
    // The text goes through "%s" rather than serving as the format, so a percent sign in a title
    // or name is printed as it stands.
    return DrawFormattedText(x, y, MakeColour(255, 255, 255), system->font16, "%s",
                             known ? lines.title.c_str() : "--------");
}

int CTown::DrawExtraAchievementText(int x, int y, int id, int mode) {
    AchievementLines lines;
    // Ids outside the table are passed on as -1, with position and mode unchanged.
    if (!GetExtraAchievementLines(system->equipList, id, lines)) return DrawAchievementText(x, y, -1, mode);
    const int font = system->font16;
    int result = DrawFormattedText(x, y, MakeColour(80, 160, 255), font, "%s", lines.condition.c_str());
    // The modes build on each other: 0 draws the condition, 1 adds the reward 18 pixels lower, and
    // 2 adds the comments as well.
    if (mode >= 1)
        result = DrawFormattedText(x, y + 18, MakeColour(100, 200, 200), font, "%s", lines.reward.c_str());
    if (mode == 2) {
        // Comments continue the 18-pixel line step at y + 36 and y + 54.
        for (int i = 0; i < lines.commentCount; ++i)
            result = DrawFormattedText(x, y + 36 + 18 * i, MakeColour(255, 255, 255), font, "%s",
                                       lines.comments[i].c_str());
    }
    // The value comes from the last line drawn, whichever line that was for the given mode.
    return result;
}
