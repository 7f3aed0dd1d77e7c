/*
 * Turns a battle state and its value into the line that a state list prints. BuildStateText finds
 * the state's row through FindStateText, picks the wording by the row's kind and joins a skill
 * name, that wording and a character's short name. The result is a printf-style format in which
 * "%d" is left for the caller to fill, and StateShownValue gives the number to print there.
 * StateTextColour works from the state and value alone and does not consult the table. The table
 * is constant and nothing is cached, so the functions may be called in any order.
 */
#include "battle/state_texts.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "battle/battle.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/class_skill.h"

namespace {

// The fields follow the order of StateTextRow. Rows that need a bottom text, choices or a roster
// number are written out in full in the table instead.
#define ONE(id, skill, text) {id, STATE_TEXT_ONE, skill, text, nullptr, nullptr, {}, 0, 0}
#define SIGNED(id, skill, pos, neg) {id, STATE_TEXT_SIGNED, skill, pos, neg, nullptr, {}, 0, 0}

// Rows are found by stateId, not by position, so gaps such as 3 or 17 need no filler. Ids must
// stay unique, because a second row with the same id would never be reached. Rows 100 and 101
// share their wording and differ in the roster number, so the character name in parentheses tells
// them apart.
const StateTextRow kStateTexts[] = {
    ONE(0, 0, "猛毒 %d"),
    ONE(1, 0, "麻痺 %d"),
    ONE(2, 0, "鈍重 %d"),
    ONE(4, 0, "恐怖 %d"),
    ONE(5, 0, "沈黙 %d"),
    SIGNED(10, 0, "攻撃上昇 %d％", "攻撃減少 %d％"),
    SIGNED(11, 0, "防御上昇 %d％", "防御減少 %d％"),
    SIGNED(12, 0, "魔力上昇 %d％", "魔力減少 %d％"),
    SIGNED(13, 0, "精神上昇 %d％", "精神減少 %d％"),
    SIGNED(14, 0, "敏捷上昇 %d％", "敏捷減少 %d％"),
    SIGNED(15, 0, "命中上昇 %d％", "命中減少 %d％"),
    SIGNED(16, 0, "回避上昇 %d％", "回避減少 %d％"),
    ONE(18, 0, "直接攻撃吸収"),
    ONE(19, 0, "魔力攻撃吸収"),
    ONE(20, 0, "戦意高揚 Lv%d"),
    ONE(21, 0, "オーバーヒートLv%d"),
    ONE(22, 0, "ブースト %d％"),
    ONE(23, 0, "精霊石・炎 Lv%d"),
    ONE(24, 0, "精霊石・冷 Lv%d"),
    ONE(25, 0, "精霊石・風 Lv%d"),
    ONE(26, 0, "精霊石・然 Lv%d"),
    ONE(27, 0, "精霊石・魔 Lv%d"),
    ONE(28, 0, "精霊石・霊 Lv%d"),
    ONE(29, 0, "精霊石・冥 Lv%d"),
    ONE(30, 0, "精霊石・物 Lv%d"),
    ONE(31, 0, "精霊石・無 Lv%d"),
    SIGNED(32, 0, "全能力永劫上昇%d％", "全能力永劫減少%d％"),
    SIGNED(33, 0, "攻撃永劫上昇 %d％", "攻撃永劫減少 %d％"),
    SIGNED(34, 0, "防御永劫上昇 %d％", "防御永劫減少 %d％"),
    SIGNED(35, 0, "魔力永劫上昇 %d％", "魔力永劫減少 %d％"),
    SIGNED(36, 0, "精神永劫上昇 %d％", "精神永劫減少 %d％"),
    SIGNED(37, 0, "敏捷永劫上昇 %d％", "敏捷永劫減少 %d％"),
    ONE(38, 191, ""),
    ONE(39, 128, " %d"),
    ONE(40, 0, "魔力充填 %d％"),
    ONE(41, 346, " %d"),
    ONE(42, 0, "護符 %d枚"),
    ONE(43, 357, "・善"),
    ONE(44, 357, "・悪"),
    ONE(45, 0, "闘気Lv%d"),
    ONE(46, 364, "Lv%d"),
    ONE(47, 357, "・善"),
    ONE(48, 357, "・悪"),
    ONE(49, 0, "無敵"),
    ONE(50, 0, "属性変化・炎"),
    ONE(51, 0, "属性変化・冷"),
    ONE(52, 0, "属性変化・風"),
    ONE(53, 0, "属性変化・然"),
    ONE(54, 0, "属性変化・魔"),
    ONE(55, 0, "属性変化・霊"),
    ONE(56, 0, "属性変化・冥"),
    ONE(57, 0, "属性変化・物"),
    ONE(58, 0, "属性変化・無"),
    ONE(59, 0, "読書中"),
    ONE(60, 0, "心模様・喜"),
    ONE(61, 0, "心模様・怒"),
    ONE(62, 0, "心模様・哀"),
    ONE(63, 0, "心模様・楽"),
    ONE(64, 0, "陽の加護"),
    ONE(65, 0, "陰の加護"),
    ONE(66, 0, "瞬間無敵 %d回"),
    ONE(67, 0, "瞬間万全 %d回"),
    {68, STATE_TEXT_CHOICE, 0, "", nullptr, nullptr, {"構え・壱", "構え・弐", "構え・参"}, 0, 0},
    ONE(69, 0, "レベル＋%d"),
    ONE(70, 380, "Lv%d"),
    ONE(71, 0, "霊力解放Lv%d"),
    ONE(72, 0, "魔力暴走Lv%d"),
    ONE(73, 0, "呪縛"),
    ONE(74, 407, "Lv%d"),
    ONE(75, 0, "守護結界Lv%d"),
    ONE(76, 0, "反撃態勢Lv%d"),
    ONE(77, 0, "精神統一Lv%d"),
    ONE(78, 0, "ｴｸｽﾄﾗｱﾀｯｸ発動準備"),
    ONE(79, 451, ""),
    ONE(80, 454, "Lv%d"),
    ONE(81, 457, "Lv%d"),
    ONE(82, 0, "炎+魔攻撃強化%d％"),
    ONE(83, 0, "冷+霊攻撃強化%d％"),
    ONE(84, 0, "風+冥攻撃強化%d％"),
    ONE(85, 0, "然+物攻撃強化%d％"),
    ONE(86, 0, "属性記憶・炎"),
    ONE(87, 0, "属性記憶・冷"),
    ONE(88, 0, "属性記憶・風"),
    ONE(89, 0, "属性記憶・然"),
    ONE(90, 0, "属性記憶・魔"),
    ONE(91, 0, "属性記憶・霊"),
    ONE(92, 0, "属性記憶・冥"),
    ONE(93, 0, "属性記憶・物"),
    ONE(94, 474, "・剣%d"),
    ONE(95, 474, "・鏡%d"),
    ONE(96, 475, ""),
    ONE(97, 476, " %d"),
    ONE(98, 0, "護符 %d枚"),
    ONE(99, 0, "%dつの星の欠片"),
    {100, STATE_TEXT_ONE, 0, "双星連舞", nullptr, nullptr, {}, 0, 2},
    {101, STATE_TEXT_ONE, 0, "双星連舞", nullptr, nullptr, {}, 0, 28},
    ONE(102, 0, "共鳴"),
    ONE(103, 218, ""),
    ONE(104, 219, " Lv%d"),
    ONE(105, 222, " Lv%d"),
    ONE(106, 224, " Lv%d"),
    ONE(107, 231, ""),
    ONE(108, 232, ""),
    ONE(109, 235, ""),
    ONE(110, 241, ""),
    ONE(111, 246, " Lv%d"),
    ONE(112, 250, ""),
    ONE(113, 253, ""),
    ONE(114, 260, " Lv%d"),
    ONE(115, 264, ""),
    ONE(116, 267, " Lv%d"),
    ONE(117, 272, ""),
    ONE(118, 275, " Lv%d"),
    ONE(119, 283, " Lv%d"),
    ONE(120, 285, " Lv%d"),
    ONE(121, 288, ""),
    ONE(122, 0, "祈念 Lv%d"),
    ONE(123, 292, ""),
    ONE(124, 300, ""),
    ONE(125, 301, ""),
    ONE(126, 303, ""),
    ONE(127, 318, ""),
    ONE(128, 337, ""),
    ONE(129, 338, ""),
    ONE(130, 339, ""),
    ONE(131, 0, "影縫い"),
    ONE(132, 343, "・攻Lv%d"),
    ONE(133, 343, "・防Lv%d"),
    ONE(134, 0, "残像"),
    ONE(135, 386, "Lv%d"),
    ONE(136, 390, "Lv%d"),
    ONE(137, 399, "Lv%d"),
    ONE(138, 405, ""),
    ONE(139, 0, "紅蓮Lv%d"),
    ONE(140, 409, ""),
    ONE(141, 410, "Lv%d"),
    ONE(142, 414, ""),
    ONE(143, 0, "蒼天Lv%d"),
    ONE(144, 432, "Lv%d"),
    {145, STATE_TEXT_CHOICE, 452, "", nullptr, nullptr, {"・弱", "", "・強"}, 1, 0},
    {146, STATE_TEXT_CHOICE, 456, "", nullptr, nullptr, {"・弱", "", nullptr}, 1, 0},
    {147, STATE_TEXT_ONE, 389, "L%d", nullptr, "%d", {}, 0, 0},
    ONE(148, 404, ""),
    ONE(149, 462, ""),
    ONE(150, 492, ""),
    ONE(160, 0, "dovez・木"),
    ONE(161, 0, "dovez・火"),
    ONE(162, 0, "dovez・土"),
    ONE(163, 0, "dovez・金"),
    ONE(164, 0, "dovez・水"),
    ONE(165, 0, "天啓"),
    ONE(166, 0, "覚醒"),
    ONE(167, 445, ""),
};

#undef ONE
#undef SIGNED

// Appends src to dst (of `size` bytes); `escape` doubles each '%' so that a
// content text cannot act as a format directive.
void Append(char* dst, size_t size, const char* src, bool escape) {
    if (src == nullptr) return;
    // Appending starts at the current terminator, so dst must already hold a terminated string.
    size_t n = std::strlen(dst);
    for (const char* p = src; *p != '\0' && n + 1 < size; p++) {
        if (escape && *p == '%') {
            // A doubled sign needs two bytes plus the terminator. With size 8 and n 6 just one
            // byte is free, so the text ends here; a lone '%' would otherwise start a directive in
            // the finished format.
            if (n + 2 >= size) break;
            dst[n++] = '%';
        }
        dst[n++] = *p;
    }
    dst[n] = '\0';
}

// Gives an empty string, not nullptr, when the tables or the name are absent, so the rest of a
// state's line can still be built. Id 0 means no skill in the rows, hence the lower bound of 1.
const char* SkillName(CBattle* battle, int skillId) {
    if (battle == nullptr || battle->party == nullptr || battle->party->classSkill == nullptr) return "";
    if (skillId <= 0 || skillId >= SKILL_ID_COUNT) return "";
    const char* name = battle->party->classSkill->name[skillId];
    return name != nullptr ? name : "";
}

}  // namespace

// The pointer leads into the constant table: it stays valid for the whole run and must not be
// freed.
const StateTextRow* FindStateText(int stateId) {
    for (const StateTextRow& row : kStateTexts) {
        if (row.stateId == stateId) return &row;
    }
    return nullptr;
}

// Counting rows equals counting states only because no id appears twice in the table.
int CountStateTexts() { return (int)std::size(kStateTexts); }

int BuildStateText(CBattle* battle, int stateId, int value, int bottom, char* out, size_t size) {
    if (out == nullptr || size == 0) return 0;
    // Terminating the buffer first gives Append a valid start and leaves an empty string on each
    // later return of 0.
    out[0] = '\0';
    const StateTextRow* row = FindStateText(stateId);
    // A value of 0 means the state is not shown, so the signed case below only has to tell
    // positive from negative.
    if (row == nullptr || value == 0) return 0;
    const char* tail = row->text;
    switch (row->kind) {
    case STATE_TEXT_ONE:
        // Row 147 is the one row with a separate bottom text: "L%d" normally, "%d" when bottom is
        // set, both after the skill name.
        if (bottom != 0 && row->bottomText != nullptr) tail = row->bottomText;
        break;
    case STATE_TEXT_SIGNED: tail = value > 0 ? row->text : row->negativeText; break;
    case STATE_TEXT_CHOICE: {
        tail = nullptr;
        // One past the highest filled choice, which is also the highest value with its own text: 3
        // for rows 68 and 145, 2 for row 146.
        int last = 0;
        for (int i = 0; i < 3; i++) {
            if (row->choices[i] != nullptr) last = i + 1;
        }
        // Values count from 1, the array from 0. Above the last choice the row decides: value 5 in
        // row 145 is open and uses choices[2], while value 4 in row 68 is closed and yields no
        // text.
        if (value >= 1 && value <= last) tail = row->choices[value - 1];
        else if (value > last && row->lastChoiceOpen != 0 && last > 0) tail = row->choices[last - 1];
        if (tail == nullptr) return 0;
        break;
    }
    default: return 0;
    }
    if (row->skillId != 0) Append(out, size, SkillName(battle, row->skillId), true);
    // Not escaped, since "%d" must survive as a directive. The percent signs meant for display in
    // the table are full-width characters, which printf does not interpret.
    Append(out, size, tail, false);
    if (row->rosterNumber != 0) {
        const CharacterIdentity* who = GetCharacterIdentity(row->rosterNumber);
        Append(out, size, "(", false);
        Append(out, size, who != nullptr ? who->shortName : "", true);
        Append(out, size, ")", false);
    }
    return 1;
}

// Rounds down, so 25 shows as 30 and 7 as 8. This matches the raise that skill 363 gives in
// TemporaryModifier and EvaAccModifier; change them together or the list will disagree with the
// calculation.
int StateShownValue(int stateId, int value, int skill363) {
    if (stateId >= STATE_ATK && stateId <= STATE_EVA && value > 0 && skill363 >= 1) return value * 6 / 5;
    return value;
}

// White is the default for states not named here. The three pointers are written unconditionally
// and must be valid.
void StateTextColour(int stateId, int value, int* r, int* g, int* b) {
    int c[3] = {255, 255, 255};
    auto set = [&](int x, int y, int z) { c[0] = x, c[1] = y, c[2] = z; };
    if (stateId == 0) set(200, 120, 200);
    else if (stateId == 1) set(255, 255, 0);
    else if (stateId == 2) set(175, 175, 175);
    else if (stateId == 4) set(100, 50, 255);
    else if ((stateId >= 10 && stateId <= 16) || stateId == 22) {
        // Colour follows the sign, and a value of 0 keeps the white default.
        if (value > 0) set(175, 255, 255);
        else if (value < 0) set(255, 128, 128);
    } else if (stateId == 73) set(200, 0, 128);
    *r = c[0];
    *g = c[1];
    *b = c[2];
}
