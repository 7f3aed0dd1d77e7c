// Each speaker of the story says "I" one way and speaks in one voice: over
// every line of every event script (each branch and stand-in line, as the
// sources write them), the first-person words a speaker code uses are one
// form of the table below, and the endings it uses never mix voices that
// clash (a lady's わよ with an old woman's じゃ, or with 俺). Words quoted in
// 「」 or 『』 are another's and do not count; nor do words that merely hold
// a form's or an ending's characters (私立, 怪我, ざわざわし, のような).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "tables/character.h"
#include "tests/content/game_sources.h"
#include "tools/contentgen/manifest.h"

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
    {"わし", {"ざわし", "ぞわし", "わしい"}},  // ざわざわして, ぞわぞわしやがる, ふさわしい
    {"我", {"怪我", "我慢"}},
};

bool Katakana(char16_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

// A line's own words: its text outside its quotes, a space where a quote was.
std::u16string OwnWords(const std::u16string& line) {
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
    return own;
}

// Whether the word at `at` in `own` is one of the words that hold it.
bool HeldBy(const std::u16string& own, size_t at, const std::u16string& form, const std::vector<const char*>& notIt) {
    for (const char* word : notIt) {
        const std::u16string w = SjisToUtf16(word);
        const size_t in = w.find(form);
        if (at >= in && own.compare(at - in, w.size(), w) == 0) return true;
    }
    return false;
}

// The first-person forms a line uses, outside its quotes.
std::set<std::string> FormsIn(const std::u16string& line) {
    const std::u16string own = OwnWords(line);
    std::set<std::string> found;
    for (const Form& f : kForms) {
        const std::u16string form = SjisToUtf16(f.form);
        const bool katakana = Katakana(form[0]);
        for (size_t at = own.find(form); at != std::u16string::npos; at = own.find(form, at + 1)) {
            // A katakana form is a word of its own, not part of a longer one.
            const bool it = !(katakana && ((at > 0 && Katakana(own[at - 1])) ||
                                           (at + form.size() < own.size() && Katakana(own[at + form.size()]))));
            if (it && !HeldBy(own, at, form, f.notIt)) found.insert(f.form);
        }
    }
    return found;
}

// A voice: the endings that tell it, and the voices and first-person forms
// a speaker who speaks it never uses.
struct Ending {
    const char* ending;
    const char* endsBefore;  // nullptr: anywhere; else it closes a sentence, before one of these or the line's end
    std::vector<const char*> notIt;
};
struct Voice {
    const char* voice;
    std::vector<Ending> endings;
    std::vector<const char*> neverWith;
};
const Voice kVoices[] = {
    {"lady",
     {{"わよ", nullptr, {}},
      {"わね", nullptr, {"わねえ"}},  // 言わねえ
      {"かしら", nullptr, {}},
      {"のよ", nullptr, {"のよう"}},  // のような
      {"わ", "。！？…@", {}}},
     {"aged", "rough", "俺", "僕", "ぼく", "わし"}},
    {"aged",
     {{"のじゃ", "。！？よ", {}},
      {"じゃよ", nullptr, {}},
      {"じゃろう", nullptr, {}},
      {"ほっほ", nullptr, {}},
      {"ておる", nullptr, {}},
      {"じゃ", "。！？", {"それじゃ", "これじゃ"}}},  // じゃ@ない, じゃ……: not an ending
     {"lady", "わたし", "わたくし", "あたし", "あたい", "私", "僕", "ぼく", "ボク", "俺"}},
    {"rough", {{"ぜ", "。！？…@", {}}}, {"lady"}},
};

bool Stop(char16_t c) {
    return c == u'。' || c == u'！' || c == u'？' || c == u'…' || c == u'、' || c == u'@' || c == u' ' || c == u'　';
}

// The voices a line's endings tell, outside its quotes. An ending that
// closes a sentence closes a word of two characters or more (うわ……, a cry,
// is not one).
std::set<std::string> VoicesIn(const std::u16string& line) {
    const std::u16string own = OwnWords(line);
    std::set<std::string> found;
    for (const Voice& v : kVoices) {
        for (const Ending& e : v.endings) {
            const std::u16string ending = SjisToUtf16(e.ending);
            const std::u16string before = e.endsBefore ? SjisToUtf16(e.endsBefore) : u"";
            for (size_t at = own.find(ending); at != std::u16string::npos; at = own.find(ending, at + 1)) {
                const size_t next = at + ending.size();
                if (e.endsBefore && ((next < own.size() && before.find(own[next]) == std::u16string::npos) ||
                                     at < 2 || Stop(own[at - 1]) || Stop(own[at - 2])))
                    continue;
                if (!HeldBy(own, at, ending, e.notIt)) found.insert(v.voice);
            }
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
        {"背中が、@勝手にぞわぞわしやがる。", {}},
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

TEST(FirstPersonTest, TheEndingsTellTheVoicesFromWordsThatHoldThem) {
    struct Case {
        const char* line;
        std::set<std::string> voices;
    };
    const Case cases[] = {
        {"自分で言うわ。", {"lady"}},
        {"消えたわ", {"lady"}},
        {"うるさいわよ。", {"lady"}},
        {"冒険者かしら？", {"lady"}},
        {"見ていたのよ！", {"lady"}},
        {"氷のように@冷たい気配です。", {}},
        {"礼を言わねえとな。", {}},
        {"うわ……@影が三つも！", {}},
        {"一人じゃ@運べないわ。", {"lady"}},
        {"時が、巡る音じゃよ。", {"aged"}},
        {"こっちはピラじゃ。", {"aged"}},
        {"覗き見ることができるのじゃ。", {"aged"}},
        {"ほっほ。@威勢のいい剣士だ。", {"aged"}},
        {"鐘の音が聞こえておる。", {"aged"}},
        {"それじゃ。また、どこかで。", {}},
        {"今はそういう時じゃ……。", {}},
        {"乱暴じゃ@ないよ、あたしは！", {}},
        {"待ってるぜ！", {"rough"}},
        {"「うるさいわよ」って@言ったな。", {}},
    };
    for (const Case& c : cases) {
        std::set<std::string> want;
        for (const std::string& v : c.voices) want.insert(v);
        EXPECT_EQ(VoicesIn(SjisToUtf16(c.line)), want) << SjisToUtf8(c.line);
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

// A speaker's first person and endings are one voice: no voice it speaks
// meets a voice or a first-person form that voice never goes with.
TEST(FirstPersonTest, EachSpeakerSpeaksInOneVoice) {
    const std::vector<Line> lines = EveryLine();
    // speaker -> voice or first-person form -> where it is said
    std::map<int, std::map<std::string, std::vector<std::string>>> said;
    for (const Line& line : lines) {
        for (const std::string& voice : VoicesIn(line.text)) said[line.speaker][voice].push_back(line.where);
        for (const std::string& form : FormsIn(line.text)) said[line.speaker][form].push_back(line.where);
    }
    size_t voiced = 0;
    for (const auto& [speaker, traits] : said) {
        std::set<std::pair<std::string, std::string>> told;  // each clash once, whichever voice names it
        for (const Voice& v : kVoices) {
            const auto own = traits.find(v.voice);
            if (own == traits.end()) continue;
            ++voiced;
            for (const char* other : v.neverWith) {
                const auto clash = traits.find(other);
                const std::string a = v.voice, b = other;
                if (clash == traits.end() || !told.insert(a < b ? std::pair(a, b) : std::pair(b, a)).second) continue;
                std::string list;
                for (const auto* t : {&*own, &*clash}) {
                    list += "\n  " + SjisToUtf8(t->first.c_str()) + " x" + std::to_string(t->second.size()) + ":";
                    for (size_t i = 0; i < t->second.size() && i < 6; ++i) list += " " + t->second[i];
                    if (t->second.size() > 6) list += " ...";
                }
                ADD_FAILURE() << "speaker " << speaker << " speaks " << v.voice << " and " << SjisToUtf8(other) << ":"
                              << list;
            }
        }
    }
    EXPECT_GT(voiced, 20u);
}

// The people table's last column says how each member speaks: after
// "speaks", the first-person forms and, after "with", the endings. Every
// form a member's own lines use stands there, and every ending it gives is
// one those lines use.
TEST(FirstPersonTest, ThePeopleTableSaysHowEachMemberSpeaks) {
    std::vector<std::string> errors;
    const auto people = contentgen::ReadPeopleTable(
        std::filesystem::path(TEST_SOURCE_DIR) / "content" / "manifest" / "people.tsv", errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    std::map<int, std::set<std::string>> forms;     // speaker -> the forms its lines use
    std::map<int, std::vector<std::u16string>> own;  // speaker -> its lines' own words
    for (const Line& line : EveryLine()) {
        for (const std::string& form : FormsIn(line.text)) forms[line.speaker].insert(SjisToUtf8(form.c_str()));
        own[line.speaker].push_back(OwnWords(line.text));
    }
    auto split = [](const std::string& s, const std::string& by) {
        std::vector<std::string> parts;
        for (size_t at = 0;;) {
            const size_t next = s.find(by, at);
            parts.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
            if (next == std::string::npos) return parts;
            at = next + by.size();
        }
    };
    std::set<std::string> known;
    for (const Form& f : kForms) known.insert(SjisToUtf8(f.form));
    int told = 0;
    for (const auto& row : people) {
        // A member's own row (a second look repeats the person).
        if (row.roster == 0 || row.picture != GetCharacterIdentity(row.roster)->pictureName) continue;
        SCOPED_TRACE(row.picture);
        std::string said;
        for (const std::string& f : forms[row.roster]) said += " " + f;
        const size_t at = row.words.find("speaks ");
        if (at == std::string::npos) {
            EXPECT_TRUE(forms[row.roster].empty()) << "the row does not say how the member says I:" << said;
            continue;
        }
        ++told;
        const std::string speech = row.words.substr(at + 7, row.words.find(';', at) - at - 7);
        const std::vector<std::string> halves = split(speech, " with ");
        std::set<std::string> named;
        for (const std::string& word : split(halves[0], ", "))
            if (known.count(word)) named.insert(word);
        EXPECT_EQ(named, forms[row.roster]) << "the row names other forms than the lines use:" << said;
        if (halves.size() < 2) continue;
        for (const std::string& ending : split(halves[1], ", ")) {
            // The words that hold an ending of the voices' table without being it.
            const std::u16string e = Utf8ToUtf16(ending);
            std::vector<const char*> notIt;
            for (const Voice& v : kVoices)
                for (const Ending& known : v.endings)
                    if (SjisToUtf16(known.ending) == e) notIt.insert(notIt.end(), known.notIt.begin(), known.notIt.end());
            bool used = false;
            for (const std::u16string& words : own[row.roster])
                for (size_t at = words.find(e); !used && at != std::u16string::npos; at = words.find(e, at + 1))
                    used = !HeldBy(words, at, e, notIt);
            EXPECT_TRUE(used) << "no line of the member ends in " << ending;
        }
    }
    EXPECT_GT(told, 40);
}

}  // namespace first_person
