// Each speaker of the story says "I" one way: over every line of every
// event script (each branch and stand-in line, as the sources write them),
// the first-person words a speaker code uses are one form of the table
// below. Words quoted in 「」 or 『』 are another's and do not count; nor
// do words that merely hold a form's characters (私立, 怪我, ざわざわし).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/content/game_sources.h"

namespace first_person {

// A first-person form and the words that hold it without being it.
struct Form {
    const char* form;
    std::vector<const char*> notIt;
};
const Form kForms[] = {
    {"わたし", {}},
    {"わたくし", {}},
    {"あたし", {}},
    {"あたい", {}},
    {"私", {"私立"}},
    {"僕", {"我が僕"}},  // a servant
    {"ぼく", {}},
    {"ボク", {}},
    {"俺", {}},
    {"わし", {"ざわし", "わしい"}},  // ざわざわして, ふさわしい
    {"我", {"怪我", "我慢"}},
};

bool Katakana(char16_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

// The first-person forms a line uses, outside its quotes.
std::set<std::string> FormsIn(const std::u16string& line) {
    std::u16string own;
    int quoted = 0;
    for (char16_t c : line) {
        if (c == u'「' || c == u'『') {
            ++quoted;
        } else if ((c == u'」' || c == u'』') && quoted > 0) {
            if (--quoted == 0) own.push_back(u' ');
        } else if (quoted == 0) {
            own.push_back(c);
        }
    }
    std::set<std::string> found;
    for (const Form& f : kForms) {
        const std::u16string form = SjisToUtf16(f.form);
        const bool katakana = Katakana(form[0]);
        for (size_t at = own.find(form); at != std::u16string::npos; at = own.find(form, at + 1)) {
            // A katakana form is a word of its own, not part of a longer one.
            bool it = !(katakana && ((at > 0 && Katakana(own[at - 1])) ||
                                     (at + form.size() < own.size() && Katakana(own[at + form.size()]))));
            for (const char* word : f.notIt) {
                const std::u16string w = SjisToUtf16(word);
                const size_t in = w.find(form);
                if (at >= in && own.compare(at - in, w.size(), w) == 0) it = false;
            }
            if (it) found.insert(f.form);
        }
    }
    return found;
}

// A spoken line of a script: a brace list or call whose first two
// arguments are numbers (its step and its speaker code) and that holds a
// string, the line's text.
struct Line {
    std::string where;
    int speaker;
    std::u16string text;
};

std::vector<Line> LinesOf(const std::string& path, const std::string& src) {
    struct Group {
        std::vector<std::string> args{std::string()};  // each argument's tokens ("s": a string)
        std::string strings;                           // the strings of the argument under way
        std::string text;                              // the first argument past two that is only strings
        int line = 0;
    };
    auto isNumber = [](const std::string& a) {
        size_t i = a.size() > 1 && a[0] == '-' ? 1 : 0;
        if (i >= a.size()) return false;
        for (; i < a.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(a[i]))) return false;
        return true;
    };
    auto endArg = [](Group& g) {
        if (g.text.empty() && g.args.size() >= 3 && !g.args.back().empty() &&
            g.args.back().find_first_not_of('s') == std::string::npos)
            g.text = g.strings;
        g.strings.clear();
    };
    std::vector<Line> lines;
    std::vector<Group> open;
    int lineNo = 1;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') {
            ++lineNo;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i + 1 < src.size() && src[i + 1] != '\n') ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            for (i += 2; i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/'); ++i) lineNo += src[i] == '\n';
            ++i;
        } else if (c == '"' || c == '\'') {
            std::string literal;
            for (++i; i < src.size() && src[i] != c; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) ++i;
                literal += src[i];
            }
            if (open.empty()) continue;
            open.back().args.back() += c == '"' ? "s" : "c";
            if (c == '"') open.back().strings += literal;
        } else if (c == '(' || c == '{' || c == '[') {
            if (!open.empty()) open.back().args.back() += "g";
            open.push_back({});
            open.back().line = lineNo;
        } else if (c == ')' || c == '}' || c == ']') {
            if (open.empty()) continue;
            Group g = std::move(open.back());
            open.pop_back();
            endArg(g);
            if (g.args.size() >= 3 && isNumber(g.args[0]) && isNumber(g.args[1]) && !g.text.empty())
                lines.push_back({path + ":" + std::to_string(g.line), std::stoi(g.args[1]), Utf8ToUtf16(g.text)});
        } else if (!open.empty() && c == ',') {
            endArg(open.back());
            open.back().args.emplace_back();
        } else if (!open.empty() && !std::isspace(static_cast<unsigned char>(c))) {
            open.back().args.back() += c;
        }
    }
    return lines;
}

std::vector<Line> EveryLine() {
    std::vector<Line> all;
    content_test::ForEachGameSource([&](const std::string& path, const std::string& text) {
        if (path.rfind("events/", 0) != 0) return;
        for (Line& line : LinesOf(path, text)) all.push_back(std::move(line));
    });
    return all;
}

TEST(FirstPersonTest, TheTableTellsTheFormsFromWordsThatHoldThem) {
    struct Case {
        const char* line;
        std::set<std::string> forms;
    };
    const Case cases[] = {
        {"わたしたちも行くわ。", {"わたし"}},
        {"あたしの獲物が@逃げたんだから！", {"あたし"}},
        {"「あたしの獲物」って@言ってたわね。", {}},
        {"『ボクが行く』と@僕は言った。", {"僕"}},
        {"私立の学舎です。", {}},
        {"お怪我は@ありませんか？", {}},
        {"我が鎌が告げている。", {"我"}},
        {"胸が@ざわざわします。", {}},
        {"ふさわしい場所だ。", {}},
        {"笑えなかったぼくが？", {"ぼく"}},
        {"まずは我が僕と@遊ぶがいい。", {"我"}},
        {"わしはサンナじゃ。", {"わし"}},
        {"ボクシングの@構えだ。", {}},
        {"ボクは@負けないよ！", {"ボク"}},
        {"俺と私と@わたくし。", {"俺", "私", "わたくし"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> want;
        for (const std::string& f : c.forms) want.insert(f);
        EXPECT_EQ(FormsIn(SjisToUtf16(c.line)), want) << SjisToUtf8(c.line);
    }
}

TEST(FirstPersonTest, TheScanFindsEachLinesSpeakerAndText) {
    const std::string src =
        "const ScriptLine k[] = {\n"
        "    {10, 2, \"A\", 11, 2},  // {20, 9, \"comment\"}\n"
        "    L(20, 35, \"B\" \"C\"),\n"
        "    P(30, 1012, 0, 1012, \"D\"),\n"
        "    {40, kSpeaker, \"E\"},\n"
        "    {50, 4, \"G\" + more},\n"
        "};\n"
        "Say(e, 3, \"F\", '\"');\n";
    const std::vector<Line> lines = LinesOf("x.cpp", src);
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<int, std::u16string> want[] = {{2, u"A"}, {35, u"BC"}, {1012, u"D"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].speaker, want[i].first) << i;
        EXPECT_EQ(lines[i].text, want[i].second) << i;
    }
    EXPECT_EQ(lines[0].where, "x.cpp:2");
}

TEST(FirstPersonTest, EachSpeakerSaysIOneWay) {
    const std::vector<Line> lines = EveryLine();
    ASSERT_GT(lines.size(), 5000u);
    // speaker -> form -> where it is said
    std::map<int, std::map<std::string, std::vector<std::string>>> said;
    for (const Line& line : lines)
        for (const std::string& form : FormsIn(line.text)) said[line.speaker][form].push_back(line.where);
    ASSERT_GT(said.size(), 30u);
    for (const auto& [speaker, forms] : said) {
        if (forms.size() <= 1) continue;
        std::string list;
        for (const auto& [form, where] : forms) {
            list += "\n  " + SjisToUtf8(form.c_str()) + " x" + std::to_string(where.size()) + ":";
            for (const std::string& w : where) list += " " + w;
        }
        ADD_FAILURE() << "speaker " << speaker << " says I " << forms.size() << " ways:" << list;
    }
}

}  // namespace first_person
