// A boulder shows its inscription; on decide its condition is tested: it
// dissolves in a white flash, stays, or on the corridor base ends the run.
#include "events/gimmicks/boulders.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/gimmicks/gimmick_frame.h"
#include "events/number_list.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

// What a row counts and compares with its amount.
enum class Test {
    BATTLES,         // battles won >= amount
    CRAFTED,         // items crafted >= amount
    MONEY,           // money >= amount
    DEEPEST,         // deepest corridor depth >= amount
    EVER_OBTAINED,   // listed item ids ever obtained: at least amount of them
    // Here the amount applies to each listed item and not to how many ids pass. Ids 846-849 with
    // amount 1 need all four items, and id 861 with amount 7 needs seven of one item.
    HELD,            // every listed item held amount times or more
    ACHIEVEMENTS,    // achievements gained >= amount
    JOINED,          // listed roster ids joined: at least amount of them
    FLAGS_FINISHED,  // listed flags at 2 or more: at least amount of them
    FLAGS_AVAILABLE, // listed flags at 1 or more: at least amount of them
    // The only test that passes on a low count. The messages speak of foes defeated, while the
    // amount is how many may remain: 14 with a text of 4 defeated and 11 with a text of 7 both
    // assume 18 placed at the start. If that number changes, these amounts must change too.
    PLACED_AT_MOST,  // placed events of the listed number: at most amount
};

// Which message a row shows: always its own; its own only while the
// condition holds (the switches), else the default; its own or the second
// one by the condition.
enum class Shown { ALWAYS, WHILE_OPEN, OPEN_OR_SECOND };

// One boulder's condition and texts. The extra is the key that a placement row carries, and ids is
// a list of numbers and ranges whose meaning depends on the test: items, roster members, flags or
// placed event numbers. A row shown as OPEN_OR_SECOND must also set second, since BoulderMessage
// returns it unchecked.
struct Row {
    int extra;
    Test test;
    int64_t amount;
    const char* ids;
    const char* message;
    Shown shown = Shown::ALWAYS;
    const char* second = nullptr;
};

// These macros work by joining adjacent string literals, so they accept only literals and each
// message becomes one constant. They are undefined after the table.
#define BLOCKED "大きな岩が通路を塞いでいる。"
#define CARVED(text) BLOCKED "@岩には「" text "」と刻んである。"
#define CARVED_LONG(text) BLOCKED "@岩には「" text "」@と刻んである。"
#define CARVED_BARE(text) BLOCKED "@「" text "」と刻んである。"

// Shown for an extra that has no row, and for a switch boulder while its condition does not hold.
const char* const kDefault = BLOCKED "@この封印はどう解くのだろうか……？";
// Five rows share these twelve flags and differ only in the amount: 1, 2, 4, 6 and 12. The row
// with 12 means all of them, so an added flag needs a new amount and text there. The numbers are
// flags; 2022 and 2023 also occur as row keys, which is unrelated.
const char* const kShadowFlags = "134,327,428,521,620,730,1420,1512,1614,1812,2022,2023";

// Keys must be unique, because FindRow takes the first match; the order of rows has no other
// effect. The numbers in the messages are plain text and do not follow the amount: raising the 300
// of row 400 needs its inscription edited as well.
const Row kRows[] = {
    // Counters and money.
    {400, Test::BATTLES, 300, "", CARVED("３００回以上の戦いを経た者のみが通ること罷り成る")},
    {1500, Test::CRAFTED, 88, "", CARVED("８８回以上の錬成を成した者のみが通ること罷り成る")},
    {500, Test::MONEY, 10000, "", CARVED_LONG("１００００銭以上を携えし者のみが通ること罷り成る")},
    {2001, Test::MONEY, 240000, "", CARVED_LONG("２４００００銭以上を携えし者のみが通ること罷り成る")},
    {3004, Test::DEEPEST, 640, "",
     BLOCKED "無限の力を宿した封印のようだ。@手掛かりは無限の回廊の真の深奥にあるらしい……。"},
    // Collections and items.
    {600, Test::EVER_OBTAINED, 36, "500-599", CARVED("３６種以上の素材を得た者のみが通ること罷り成る")},
    {2017, Test::EVER_OBTAINED, 116, "200-399", CARVED_BARE("１１６種以上のサブ装備の力を以て道は開かれん")},
    {1300, Test::EVER_OBTAINED, 1, "850", CARVED("翠玉の封印を持つ者のみが通ること罷り成る")},
    {1302, Test::EVER_OBTAINED, 1, "851", CARVED("紅玉の封印を持つ者のみが通ること罷り成る")},
    {1501, Test::EVER_OBTAINED, 1, "851", CARVED("紅玉の封印を持つ者のみが通ること罷り成る")},
    {1701, Test::EVER_OBTAINED, 1, "852", CARVED("蒼玉の封印を持つ者のみが通ること罷り成る")},
    {1702, Test::EVER_OBTAINED, 1, "853", CARVED("黄玉の封印を持つ者のみが通ること罷り成る")},
    {1901, Test::EVER_OBTAINED, 1, "853", CARVED("黄玉の封印を持つ者のみが通ること罷り成る")},
    {1801, Test::EVER_OBTAINED, 1, "854", CARVED("白玉の封印を持つ者のみが通ること罷り成る")},
    {2102, Test::EVER_OBTAINED, 1, "895", CARVED_LONG("古き森の封印を持つ者のみが通ること罷り成る")},
    {2700, Test::EVER_OBTAINED, 1, "896", CARVED_LONG("地下に眠る焔の封印を持つ者のみが通ること罷り成る")},
    {2802, Test::EVER_OBTAINED, 1, "897", CARVED_LONG("地下に眠る氷の封印を持つ者のみが通ること罷り成る")},
    {3001, Test::EVER_OBTAINED, 1, "898", CARVED_LONG("地下に眠る雷の封印を持つ者のみが通ること罷り成る")},
    {2103, Test::EVER_OBTAINED, 1, "806", CARVED("大覚醒の宝石の力を以て道は開かれん")},
    {1301, Test::HELD, 1, "846-849", CARVED("四種の巻物を携えし者のみが通ること罷り成る")},
    // Black fragments held.
    {4802, Test::HELD, 7, "861", CARVED("黒き欠片７つの力を以て道は開かれん")},
    {4900, Test::HELD, 4, "861", CARVED("黒き欠片４つの力を以て道は開かれん")},
    {4901, Test::HELD, 12, "861", CARVED("黒き欠片１２の力を以て道は開かれん")},
    {2101, Test::HELD, 16, "861", CARVED("黒き欠片１６の力を以て道は開かれん")},
    {4801, Test::HELD, 24, "861", CARVED("黒き欠片２４の力を以て道は開かれん")},
    {4706, Test::HELD, 32, "861", CARVED("黒き欠片３２の力を以て道は開かれん")},
    {4707, Test::HELD, 36, "861", CARVED("黒き欠片３６の力を以て道は開かれん")},
    {4702, Test::HELD, 40, "861", CARVED("黒き欠片４０の力を以て道は開かれん")},
    {4705, Test::HELD, 44, "861", CARVED("黒き欠片４４の力を以て道は開かれん")},
    {4704, Test::HELD, 48, "861", CARVED("黒き欠片４８の力を以て道は開かれん")},
    {4703, Test::HELD, 56, "861", CARVED("黒き欠片５６の力を以て道は開かれん")},
    // Achievements.
    {700, Test::ACHIEVEMENTS, 24, "", CARVED("２４種以上の功績を得た者のみが通ること罷り成る")},
    {1202, Test::ACHIEVEMENTS, 60, "", CARVED("６０種以上の功績を得た者のみが通ること罷り成る")},
    {1303, Test::ACHIEVEMENTS, 72, "", CARVED("７２種以上の功績を得た者のみが通ること罷り成る")},
    {2002, Test::ACHIEVEMENTS, 88, "", CARVED("８８種以上の功績を得た者のみが通ること罷り成る")},
    // Roster members.
    {501, Test::JOINED, 1, "10", CARVED("森の癒し手の力を以て道は開かれん")},
    {701, Test::JOINED, 1, "25", CARVED("万象の模倣者の力を以て道は開かれん")},
    {1000, Test::JOINED, 1, "34", CARVED("鬼討ちの剣客の力を以て道は開かれん")},
    {1204, Test::JOINED, 2, "38,39", CARVED_LONG("柱を建てる者と後衛の賢者の力を以て道は開かれん")},
    {1502, Test::JOINED, 1, "42", CARVED("死告げの鐘の力を以て道は開かれん")},
    {4701, Test::JOINED, 1, "49", CARVED("憤怒の狂戦士の力を以て道は開かれん")},
    {2004, Test::JOINED, 46, "1-98", CARVED_LONG("４６人の仲間と絆を結びし者のみが通ること罷り成る")},
    {2010, Test::JOINED, 48, "1-98", CARVED_LONG("４８人の仲間と絆を結びし者のみが通ること罷り成る")},
    {5000, Test::JOINED, 48, "1-98", CARVED_LONG("４８人の仲間と絆を結びし者のみが通ること罷り成る")},
    {2601, Test::JOINED, 56, "0-59", CARVED("全ての仲間との絆を以て道は開かれん")},
    // One flag finished.
    {1200, Test::FLAGS_FINISHED, 1, "1216", CARVED("双頭の番犬を討ちし者のみが通ること罷り成る")},
    {1201, Test::FLAGS_FINISHED, 1, "1217", CARVED("岩窟の大蛇を討ちし者のみが通ること罷り成る")},
    {2011, Test::FLAGS_FINISHED, 1, "1140", "先ほど押した11階のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2012, Test::FLAGS_FINISHED, 1, "1142", "先ほど押した11階のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2013, Test::FLAGS_FINISHED, 1, "1144", "先ほど押した11階のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2019, Test::FLAGS_FINISHED, 1, "1130", "先ほど押した11階のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2014, Test::FLAGS_FINISHED, 1, "1352", "先ほど押した13階のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2015, Test::FLAGS_FINISHED, 1, "1416", "先ほど押した14階のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2016, Test::FLAGS_FINISHED, 1, "1417", "先ほど押した14階奥のスイッチに呼応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2100, Test::FLAGS_FINISHED, 1, "825", "下の階層で作動させたスイッチに反応し、道が開けるようだ。", Shown::WHILE_OPEN},
    {2020, Test::FLAGS_FINISHED, 1, "933", CARVED_BARE("東の果てに潜む隠しボスを討ち果たせ")},
    {2021, Test::FLAGS_FINISHED, 1, "1127", CARVED_BARE("西の果てに潜む隠しボスを討ち果たせ")},
    {2022, Test::FLAGS_FINISHED, 1, "1415", CARVED_BARE("南の果てに潜む隠しボスを討ち果たせ")},
    {2023, Test::FLAGS_FINISHED, 1, "1615", CARVED_BARE("北の果てに潜む隠しボスを討ち果たせ")},
    {2201, Test::FLAGS_FINISHED, 1, "2414", CARVED("大いなる木の結界の力を以て道は開かれん")},
    {2202, Test::FLAGS_FINISHED, 1, "2313", CARVED("大いなる火の結界の力を以て道は開かれん")},
    {2203, Test::FLAGS_FINISHED, 1, "2413", CARVED("大いなる土の結界の力を以て道は開かれん")},
    {2204, Test::FLAGS_FINISHED, 1, "2315", CARVED("大いなる金の結界の力を以て道は開かれん")},
    {2205, Test::FLAGS_FINISHED, 1, "2412", CARVED("大いなる水の結界の力を以て道は開かれん")},
    {2500, Test::FLAGS_FINISHED, 1, "2512", CARVED_LONG("土の相を打ち破りし時、道は開かれん")},
    {2502, Test::FLAGS_FINISHED, 1, "2514", CARVED("水の相を打ち破りし時、道は開かれん")},
    {2503, Test::FLAGS_FINISHED, 1, "2510", CARVED("木の相を打ち破りし時、道は開かれん")},
    {2504, Test::FLAGS_FINISHED, 1, "2511", CARVED("火の相を打ち破りし時、道は開かれん")},
    {2501, Test::FLAGS_FINISHED, 1, "2513", "この階層は五行の力に満たされ、封じられているようだ……。"},
    {2701, Test::FLAGS_FINISHED, 1, "2710", BLOCKED "強い魔力を感じる……。@この階層の魔法を作動させれば、開くかもしれない。"},
    {2702, Test::FLAGS_FINISHED, 1, "2711", BLOCKED "強い魔力を感じる……。@この階層の魔法を作動させれば、開くかもしれない。"},
    {2703, Test::FLAGS_FINISHED, 1, "2712", BLOCKED "強い魔力を感じる……。@この階層の魔法を作動させれば、開くかもしれない。"},
    {2704, Test::FLAGS_FINISHED, 1, "2713", BLOCKED "強い魔力を感じる……。@この階層の魔法を作動させれば、開くかもしれない。"},
    {2705, Test::FLAGS_FINISHED, 1, "4115", BLOCKED "地の底からの怨念を感じる……。@深き所に潜む邪悪を討てば、開くかもしれない。"},
    {4100, Test::FLAGS_FINISHED, 1, "2714", BLOCKED "上の大樹と繋がる聖なる力を感じる……。@大樹の上で何かを成せば、開くかもしれない。"},
    {4101, Test::FLAGS_FINISHED, 1, "2821", BLOCKED "竜神の加護により、道が開けるようだ。", Shown::OPEN_OR_SECOND,
     BLOCKED "巨大な竜の力を感じる……。@封印を解く方法は分からない……。"},
    {2801, Test::FLAGS_FINISHED, 1, "2820", BLOCKED "この階層から魔力を感じる……。@この階層の魔法を作動させれば、道が開けるかもしれない。"},
    {2901, Test::FLAGS_FINISHED, 1, "3021", BLOCKED "上の階層から魔力を感じる……。@上の階層の魔法を作動させれば、道が開けるかもしれない。"},
    {3003, Test::FLAGS_FINISHED, 1, "3022", BLOCKED "大樹の封印のようだ。@手掛かりは大樹の真の頂にあるらしい……。"},
    // Several flags finished.
    {1203, Test::FLAGS_FINISHED, 3, "1610,1710,1811", CARVED("三体の魔物を討ちし者のみが通ること罷り成る")},
    {2018, Test::FLAGS_FINISHED, 4, "933,1127,1415,1615", CARVED_BARE("四体の隠しボスを全て討ちし者にのみ道は開かれん")},
    {2006, Test::FLAGS_FINISHED, 1, kShadowFlags, CARVED_LONG("１体以上の強き影を討ちし者のみが通ること罷り成る")},
    {2007, Test::FLAGS_FINISHED, 2, kShadowFlags, CARVED_LONG("２体以上の強き影を討ちし者のみが通ること罷り成る")},
    {2008, Test::FLAGS_FINISHED, 4, kShadowFlags, CARVED_LONG("４体以上の強き影を討ちし者のみが通ること罷り成る")},
    {2009, Test::FLAGS_FINISHED, 6, kShadowFlags, CARVED_LONG("６体以上の強き影を討ちし者のみが通ること罷り成る")},
    {2005, Test::FLAGS_FINISHED, 12, kShadowFlags, CARVED_LONG("１２体全ての強き影を討ちし者のみが通ること罷り成る")},
    // Flags available.
    {2003, Test::FLAGS_AVAILABLE, 1, "2014", CARVED("神剣の力を極めし者のみが通ること罷り成る")},
    {3006, Test::FLAGS_AVAILABLE, 1, "3026", BLOCKED "竜神の封印のようだ。@竜神に認められなければならないらしい……。"},
    {2902, Test::FLAGS_AVAILABLE, 1, "2930-2933", BLOCKED "この階層の強者達の封印のようだ。@一体でも倒せば、破れるかもしれない。"},
    {2903, Test::FLAGS_AVAILABLE, 1, "2930", BLOCKED "炎を操る強者の封印のようだ。@その者を倒せば、破れるかもしれない。"},
    {2904, Test::FLAGS_AVAILABLE, 1, "2931", BLOCKED "氷を操る強者の封印のようだ。@その者を倒せば、破れるかもしれない。"},
    {2905, Test::FLAGS_AVAILABLE, 1, "2932", BLOCKED "雷を操る強者の封印のようだ。@その者を倒せば、破れるかもしれない。"},
    {2906, Test::FLAGS_AVAILABLE, 1, "2933", BLOCKED "闇を操る強者の封印のようだ。@その者を倒せば、破れるかもしれない。"},
    {3002, Test::FLAGS_AVAILABLE, 4, "2930-2933", BLOCKED "２９階の強者達の封印のようだ。@その全てを倒せば、破れるかもしれない。"},
    // Foes left on the floor.
    {3007, Test::PLACED_AT_MOST, 14, "3027", BLOCKED "天の者達の力を感じる……。@近くの天の者を４体以上倒せば、開くかもしれない。"},
    {3008, Test::PLACED_AT_MOST, 11, "3027", BLOCKED "天の者達の力を感じる……。@近くの天の者を７体以上倒せば、開くかもしれない。"},
    {3009, Test::PLACED_AT_MOST, 7, "3027", BLOCKED "天の者達の力を感じる……。@近くの天の者を１１体以上倒せば、開くかもしれない。"},
    {3010, Test::PLACED_AT_MOST, 0, "3027", BLOCKED "天の者達の力を感じる……。@近くの天の者を全て倒せば、開くかもしれない。"},
    {3011, Test::PLACED_AT_MOST, 32, "3028", BLOCKED "天の者達の力を感じる……。@近くの天の者を６体以上倒せば、開くかもしれない。"},
    {3012, Test::PLACED_AT_MOST, 29, "3028", BLOCKED "天の者達の力を感じる……。@近くの天の者を９体以上倒せば、開くかもしれない。"},
    {3013, Test::PLACED_AT_MOST, 24, "3028", BLOCKED "天の者達の力を感じる……。@近くの天の者を１４体以上倒せば、開くかもしれない。"},
    {3014, Test::PLACED_AT_MOST, 19, "3028", BLOCKED "天の者達の力を感じる……。@近くの天の者を１９体以上倒せば、開くかもしれない。"},
    {3015, Test::PLACED_AT_MOST, 0, "3028", BLOCKED "天の者達の力を感じる……。@近くの天の者を全て倒せば、開くかもしれない。"},
};

#undef CARVED_BARE
#undef CARVED_LONG
#undef CARVED
#undef BLOCKED

// The result points into the static table, so it stays valid and is not to be freed.
const Row* FindRow(int extra) {
    for (const Row& row : kRows) {
        if (row.extra == extra) return &row;
    }
    return nullptr;
}

// How many listed ids pass a test.
template <typename Pass>
int64_t CountListed(const char* ids, Pass pass) {
    // Counts in 64 bits, the type of Row::amount, so callers compare the two without conversion.
    int64_t n = 0;
    ForEachListedNumber(ids, [&](int id) { n += pass(id) ? 1 : 0; });
    return n;
}

// Tests a row against the current state without changing it. Without an event list, party and
// flags are null: party tests fail, and flags read as 0, below either threshold. The two item
// tests use the static arrays of CEquipList and need no event list.
bool Holds(const CEvent& e, const Row& row) {
    const CParty* party = e.eventList ? e.eventList->party : nullptr;
    const int32_t* flags = e.eventList ? e.eventList->flags : nullptr;
    // Both range checks come before the array access, so a listed id outside the arrays counts as
    // not passed and is never read.
    auto item = [](int id) { return id >= 0 && id < ITEM_ID_COUNT; };
    auto flag = [&](int id) { return flags != nullptr && id >= 0 && id < EVENT_FLAG_COUNT ? flags[id] : 0; };
    switch (row.test) {
        case Test::BATTLES: return party != nullptr && party->victories >= row.amount;
        case Test::CRAFTED: return party != nullptr && party->itemsCrafted >= row.amount;
        case Test::MONEY: return party != nullptr && party->money >= row.amount;
        case Test::DEEPEST: return party != nullptr && party->deepestCorridorLayer >= row.amount;
        case Test::EVER_OBTAINED:
            return CountListed(row.ids, [&](int id) { return item(id) && CEquipList::everObtained[id] >= 1; }) >=
                   row.amount;
        case Test::HELD: {
            // Counts the ids with a test that always passes, through the same list reader as the
            // real count. The range 846-849 gives 4, so four items must pass.
            const int64_t listed = CountListed(row.ids, [](int) { return true; });
            return CountListed(row.ids, [&](int id) {
                       return item(id) && CEquipList::ownedCount[id] >= row.amount;
                   }) == listed;
        }
        case Test::ACHIEVEMENTS: {
            if (party == nullptr) return false;
            int64_t n = 0;
            // A state of 2 or more counts as gained; each comparison adds 0 or 1.
            for (int id = 0; id < 200; ++id) n += party->achievementState[id] >= 2;
            return n >= row.amount;
        }
        case Test::JOINED:
            // The amount can be lower than the number of listed ids: \"38,39\" with 2 needs both
            // members, \"1-98\" with 46 any 46 of them.
            return party != nullptr && CountListed(row.ids, [&](int id) {
                                           return id >= 0 && id < CHARACTER_RECORD_COUNT && party->joined[id] >= 1;
                                       }) >= row.amount;
        case Test::FLAGS_FINISHED: return CountListed(row.ids, [&](int id) { return flag(id) >= 2; }) >= row.amount;
        // Differs from the case above only in the threshold. A flag at 1 passes here but not
        // there. Ids 2930-2933 serve row 2902 with amount 1, where any one flag is enough, and row
        // 3002 with amount 4, where all are needed.
        case Test::FLAGS_AVAILABLE: return CountListed(row.ids, [&](int id) { return flag(id) >= 1; }) >= row.amount;
        case Test::PLACED_AT_MOST: {
            // This must fail explicitly: with no list the count would be 0, and 0 satisfies every
            // upper limit, so the boulder would open.
            if (e.eventList == nullptr) return false;
            std::vector<int> numbers;
            ForEachListedNumber(row.ids, [&](int id) { numbers.push_back(id); });
            int64_t n = 0;
            // Counts the events placed at this moment, so the result can change while the player
            // is on the floor. Null entries are skipped.
            for (const CEvent* placed : e.eventList->placedEvents)
                n += placed != nullptr && std::find(numbers.begin(), numbers.end(), placed->number) != numbers.end();
            return n <= row.amount;
        }
    }
    // The cases cover every enumerator and each returns, so only a value outside the enum gets
    // here, and it keeps the boulder closed.
    return false;
}

constexpr int kFlag63 = 63;

}  // namespace

// Gives the flags behind a boulder and how many of them are needed; extra 3002 yields 2930 to 2933
// and 4. Any other kind of test returns false and leaves both outputs as they were. The caller is
// not told whether a flag has to reach 1 or 2. Both pointers must be valid.
bool BoulderStoryFlags(int extra, std::vector<int>* flags, int* needed) {
    const Row* row = FindRow(extra);
    if (row == nullptr || (row->test != Test::FLAGS_FINISHED && row->test != Test::FLAGS_AVAILABLE)) return false;
    // Cleared first, so a reused vector holds only this boulder's flags.
    flags->clear();
    ForEachListedNumber(row->ids, [&](int id) { flags->push_back(id); });
    *needed = static_cast<int>(row->amount);
    return true;
}

// The counterpart for boulders that count placed events: extra 3012 yields number 3028 and at most
// 29. Outputs are written only when it returns true.
bool BoulderCountedEvents(int extra, std::vector<int>* numbers, int* atMost) {
    const Row* row = FindRow(extra);
    if (row == nullptr || row->test != Test::PLACED_AT_MOST) return false;
    numbers->clear();
    ForEachListedNumber(row->ids, [&](int id) { numbers->push_back(id); });
    *atMost = static_cast<int>(row->amount);
    return true;
}

bool BoulderOpens(const CEvent& e, int extra) {
    const Row* row = FindRow(extra);
    // The null check must stand first, since Holds takes a reference. An extra without a row
    // therefore never opens.
    return row != nullptr && Holds(e, *row);
}

// Never returns null for the rows above; the text is static. The condition is tested at the time
// of the call, so the text can differ between two visits to the same boulder.
const char* BoulderMessage(const CEvent& e, int extra) {
    const Row* row = FindRow(extra);
    if (row == nullptr) return kDefault;
    switch (row->shown) {
        case Shown::ALWAYS: return row->message;
        case Shown::WHILE_OPEN: return Holds(e, *row) ? row->message : kDefault;
        // Only row 4101 uses this, and it supplies the second text.
        case Shown::OPEN_OR_SECOND: return Holds(e, *row) ? row->message : row->second;
    }
    return kDefault;
}

CEvent13::CEvent13(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

// Advances the event by one frame. Step 0 is a wait, and step 10 shows the message and waits for
// decide. From there an open boulder goes to 100, a closed one to 30 on the corridor base and to
// 20 elsewhere; 30 leads on to 40. Steps 20, 40 and 100 each end the event with a different
// result, which decides whether the boulder stays, the run ends or the boulder is removed.
EventResult CEvent13::Run() {
    // The message box is loaded once, before step 10 sets a text in it.
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawPlainDungeonFrame(*this);
    // Decide is ignored until the current step has reached frame 8, so a message cannot be
    // dismissed in its first frames.
    const bool decide = stepFrame >= 8 && system != nullptr && system->IsPressed(KEY_DECIDE);
    switch (step) {
        case 0: WaitStep(*this, 20, 10); break;
        case 10:
            if (stepFrame == 1) {
                SetMessage(BoulderMessage(*this, extra), 0);
                // Showing this message moves flag 63 from 0 to 1. The test for 0 keeps a later
                // visit from lowering a finished 2 back to 1.
                if (extra == 2102 && eventList != nullptr && eventList->flags[kFlag63] == 0) eventList->flags[kFlag63] = 1;
            }
            if (!decide) break;
            // The condition is tested again on the frame of the key press, separately from the
            // test that chose the text.
            if (BoulderOpens(*this, extra)) {
                // Flag 63 becomes 2 only when the boulder really opens; a refused attempt leaves
                // it at 1.
                if (extra == 2102) SetEventFlag(*this, kFlag63, 2);
                GoToStep(*this, 100);
            } else if (dungeon != nullptr && dungeon->mode == DUNGEON_MODE_CORRIDOR_BASE) {
                GoToStep(*this, 30);
            } else {
                GoToStep(*this, 20);
            }
            break;
        case 20:
            // Plain EVENT_DONE, unlike the result of step 100, leaves the boulder in place.
            if (stepFrame >= 10) return EventResult::EVENT_DONE;
            break;
        case 30:
            if (stepFrame == 1) SetMessage("……どうやら、今はこれ以上先には進めないようだ。@エルシアに戻ろう。", 0);
            if (decide) GoToStep(*this, 40);
            break;
        case 40:
            // The value rises by 4 each frame: 252 at frame 63, 256 at frame 64 and 360 at frame
            // 90, when the step ends.
            DrawBlackBox(4 * stepFrame);
            if (stepFrame < 90) break;
            // The run is finished before the event reports the return to town. Without a dungeon
            // this call is skipped, but the result is the same.
            if (dungeon != nullptr) dungeon->FinishRun();
            return EventResult::EVENT_DONE_TO_TOWN;
        case 100:
            // The strength rises by 5 each frame and is 250 at frame 50, when the event ends and
            // its boulder is removed.
            DrawFlash(BLEND_ADD, 5 * stepFrame, 255, 255, 255);
            if (stepFrame >= 50) return EventResult::EVENT_DONE_REMOVE;
            break;
        default: break;
    }
    // Every path that has not returned by now asks for another frame, including the frames on
    // which a step has just changed.
    return EventResult::EVENT_CONTINUE;
}
