// The texts of the whole skill and item tables as the player reads them:
// each action's lines say what that action does, and no text shows an id.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

bool StartsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

// Walks a Shift-JIS text character by character, so a match never starts
// on the second byte of a double-byte character.
std::vector<std::string> Characters(const char* s) {
    std::vector<std::string> out;
    for (size_t i = 0; s[i] != 0;) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && s[i + 1] != 0 ? 2 : 1;
        out.emplace_back(s + i, n);
        i += n;
    }
    return out;
}

bool IsDigit(const std::string& ch) {
    static const std::string wide = "０１２３４５６７８９";
    if (ch.size() == 1) return ch[0] >= '0' && ch[0] <= '9';
    for (size_t i = 0; i + 1 < wide.size(); i += 2)
        if (wide.compare(i, 2, ch) == 0) return true;
    return false;
}

// A text that points at a table row or a roster place by number, where the
// player needs a name: "ロスター", or "スキル"/"スペル" followed by a digit.
bool NamesAnId(const char* text) {
    std::vector<std::string> chars = Characters(text);
    std::string joined;
    for (const auto& c : chars) joined += c;
    if (joined.find("ロスター") != std::string::npos) return true;
    for (const char* word : {"スキル", "スペル"}) {
        std::vector<std::string> w = Characters(word);
        for (size_t i = 0; i + w.size() < chars.size(); ++i) {
            bool match = true;
            for (size_t k = 0; k < w.size() && match; ++k) match = chars[i + k] == w[k];
            if (match && IsDigit(chars[i + w.size()])) return true;
        }
    }
    return false;
}

std::string Lines234(const CClassSkill* skills, int id) {
    return std::string(skills->description[1][id]) + "|" + skills->description[2][id] + "|" +
           skills->description[3][id];
}

TEST(SkillTextHelpers, FindIdsOnlyWhereAWordPointsAtANumber) {
    const struct {
        const char* text;
        bool names;
    } cases[] = {
        {"スキル382の効果が上がる。", true},   {"スペル645・646の威力", true},
        {"ロスター２８のキャラが後衛にいる間", true}, {"スキル１２の効果", true},
        {"「強化剥がし」を覚えると", false},     {"（ SLv*20 ）％の確率で", false},
        {"スキルレベルが上がると", false},      {"消費MP27", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesAnId(c.text), c.names) << c.text;
}

TEST_F(TablesTest, EveryActionSaysWhatItDoes) {
    std::map<std::string, int> seen;
    int actions = 0;
    for (int id = 0; id < SKILL_ID_COUNT; ++id) {
        if (!StartsWith(skills->description[0][id], "基本消費MP")) continue;
        ++actions;
        EXPECT_NE(std::string(skills->description[1][id]), " ") << id << ": line 2 is empty";
        const std::string lines = Lines234(skills, id);
        auto [it, fresh] = seen.emplace(lines, id);
        EXPECT_TRUE(fresh) << id << " repeats the lines of " << it->second;
    }
    EXPECT_EQ(actions, 257);
}

TEST_F(TablesTest, NoPlayerTextShowsAnIdOrARosterNumber) {
    for (int id = 0; id < SKILL_ID_COUNT; ++id) {
        EXPECT_FALSE(NamesAnId(skills->name[id])) << "skill " << id;
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(NamesAnId(skills->description[k][id])) << "skill " << id << " line " << k + 1;
    }
    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        if (items->names[id] != nullptr) {
            EXPECT_FALSE(NamesAnId(items->names[id])) << "item " << id;
        }
        for (int k = 0; k < 4; ++k) {
            if (items->descriptionLines[k][id] != nullptr) {
                EXPECT_FALSE(NamesAnId(items->descriptionLines[k][id])) << "item " << id << " line " << k + 1;
            }
        }
    }
}

TEST_F(TablesTest, SharedLinesEndTheRowsThatCarryThem) {
    const char* reward = "戦闘終了時にスキル取得者が前衛にいない場合、効果量が減少する。";
    const char* teamUp = "戦闘開始後、敵味方の誰かが行動を行う直前まではこの効果は発揮されない。";
    auto lastLine = [&](int id) {
        std::string last;
        for (int k = 0; k < 4; ++k)
            if (std::string(skills->description[k][id]) != " ") last = skills->description[k][id];
        return last;
    };
    for (int id : {208, 209, 244, 249, 344}) EXPECT_EQ(lastLine(id), reward) << id;
    for (int id : {204, 224, 246, 260, 267, 275, 289, 337}) EXPECT_EQ(lastLine(id), teamUp) << id;
}

// Words the descriptions quote as fixed texts stand in them letter for
// letter: the overheat state that skill 258 builds up.
TEST_F(TablesTest, FixedWordsStandInTheirDescriptions) {
    const struct {
        int id;
        int line;
        const char* words;
    } fixed[] = {
        {258, 0, "（次に使用するスキルの消費ＭＰ+1、スキル威力+15％）"},
    };
    for (const auto& f : fixed) {
        const std::string line = skills->description[f.line][f.id];
        EXPECT_NE(line.find(f.words), std::string::npos) << f.id << " line " << f.line + 1 << ": " << line;
    }
}

}  // namespace
