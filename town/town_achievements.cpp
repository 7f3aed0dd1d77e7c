// The achievement mechanism (states, unlocking with the grid neighbours,
// the check protocol) and the conditions and rewards of the main and the
// extra list.
#include <algorithm>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Names the value a list row is tested on. MeasureOf holds a case for each entry; a new entry
// without one would fall through to its final return and read as 0. Numbers in names such as
// M_EVER_201_300 are item id ranges with both ends included.
enum Measure {
    M_VICTORIES,
    M_ESCAPES,
    M_WIPE_OUTS,
    M_PLAY_SECONDS,
    M_EVER_0_60,
    M_EVER_1_60,
    M_MOST_OWNED,
    M_MONEY,
    M_BEST_VICTORIES,
    M_BEST_ESCAPES,
    M_ENTRIES,
    M_RAISES,
    M_EVER_802,
    M_AWAKENED,
    M_FOES,
    M_FOE_KINDS_LISTED,
    M_FOES_AWAY,
    M_ENEMIES_LISTED,
    M_JOINED,
    M_HIGHEST_LEVEL,
    M_SAKE,
    M_EVER_501_580,
    M_EVER_201_300,
    M_BEST_EXP,
    M_MOST_BONUS,
    M_DROPS,
    M_HIGHEST_MP,
    M_HIGHEST_TP,
    M_SPENDING,
    M_SALES,
    M_STEPS,
    M_CHESTS,
    M_LOCKED_CHESTS,
    M_CRAFTED,
    M_BEST_DROPS,
    M_MOST_BATTLE_POINTS,
    M_BEST_MONEY,
    M_VETERANS,
    M_FLAG_2014,
    M_FLAG_2020,
    M_FLAG_2021,
    M_FLAGS_ODD,
    M_FLAGS_BOSSES,
    M_FLAGS_HIDDEN,
    M_FLAG_2015,
    M_COMPLETE,
    // Extra list.
    M_EVER_201_440,
    M_EVER_501_600,
    M_EVER_925_980,
    M_ENEMIES_LISTED_FROM_1,
    M_OWNED,           // arg: the item id
    M_BOOST_SET,       // arg: the skill id of slot 0; 1 when a joined record holds the set
    M_BOOST_ITEMS,
    M_GEMS,
    M_CORRIDOR_DEPTH,
    M_DEEPEST_FLOOR,
    M_FLAG,            // arg: the event number
    M_FLOOR_29_FOES,   // flags 2930-2933 at 1 or more
};

// The largest money reward in the lists is kMoney + 15000000 = 1015000000, which still fits a
// 32-bit int.
constexpr int kMoney = REWARD_MONEY_BASE;

// A row is met when its measure is at or above the threshold. Unlisted rewards are
// zero-initialised and so end the list; a row with five rewards has no zero and ends with the
// array. Only M_OWNED, M_BOOST_SET and M_FLAG read arg.
struct AchievementRow {
    Measure measure;
    int64_t threshold;
    int rewards[5];  // 0 ends the list
    int arg = 0;
};

// Rows by id 0-103.
const AchievementRow kMainList[104] = {
    {M_VICTORIES, 50, {13}},
    {M_VICTORIES, 200, {801}},
    {M_VICTORIES, 1000, {801}},
    {M_VICTORIES, 3000, {808}},
    {M_ESCAPES, 20, {816}},
    {M_ESCAPES, 200, {816, 816}},
    {M_WIPE_OUTS, 1, {kMoney + 100}},
    {M_WIPE_OUTS, 12, {kMoney + 100}},
    {M_PLAY_SECONDS, 10800, {kMoney + 1000}},
    {M_PLAY_SECONDS, 36000, {kMoney + 5000}},
    {M_PLAY_SECONDS, 108000, {kMoney + 30000}},
    {M_PLAY_SECONDS, 216000, {kMoney + 60000}},
    {M_EVER_0_60, 10, {801}},
    {M_EVER_0_60, 20, {811}},
    {M_EVER_1_60, 30, {814}},
    {M_EVER_1_60, 40, {812}},
    {M_MOST_OWNED, 20, {810}},
    {M_MOST_OWNED, 99, {810, 810}},
    {M_MONEY, 10000, {2}},
    {M_MONEY, 100000, {803}},
    {M_MONEY, 1000000, {24}},
    {M_BEST_VICTORIES, 60, {288}},
    {M_BEST_ESCAPES, 50, {289}},
    {M_ENTRIES, 10, {808}},
    {M_ENTRIES, 100, {808, 808}},
    {M_RAISES, 255, {kMoney + 100}},
    {M_RAISES, 2000, {836}},
    {M_RAISES, 6000, {809, 809, 809}},
    {M_EVER_802, 1, {kMoney + 100}},
    {M_AWAKENED, 12, {806}},
    {M_FOES, 1, {206}},
    {M_FOES, 10, {829}},
    {M_FOES, 30, {4}},
    {M_FOES, 60, {kMoney + 80000}},
    {M_FOE_KINDS_LISTED, 4, {812}},
    {M_FOE_KINDS_LISTED, 8, {813}},
    {M_FOE_KINDS_LISTED, 12, {814}},
    {M_FOES_AWAY, 12, {815}},
    {M_ENEMIES_LISTED, 30, {838}},
    {M_ENEMIES_LISTED, 60, {kMoney + 5000}},
    {M_ENEMIES_LISTED, 90, {kMoney + 25000}},
    {M_ENEMIES_LISTED, 120, {16}},
    {M_ENEMIES_LISTED, 200, {296}},
    {M_JOINED, 12, {834}},
    {M_JOINED, 24, {805}},
    {M_JOINED, 36, {803}},
    {M_JOINED, 48, {804}},
    {M_HIGHEST_LEVEL, 10, {809, 809, 809}},
    {M_HIGHEST_LEVEL, 30, {264}},
    {M_HIGHEST_LEVEL, 100, {kMoney + 66000}},
    {M_SAKE, 3, {kMoney + 100}},
    {M_EVER_501_580, 20, {222}},
    {M_EVER_501_580, 40, {232}},
    {M_EVER_501_580, 60, {277}},
    {M_EVER_501_580, 78, {15}},
    {M_EVER_201_300, 25, {801}},
    {M_EVER_201_300, 50, {832}},
    {M_EVER_201_300, 75, {801}},
    {M_EVER_201_300, 95, {kMoney + 70000}},
    {M_BEST_EXP, 10000, {27}},
    {M_MOST_BONUS, 100, {827}},
    {M_MOST_BONUS, 750, {801}},
    {M_DROPS, 100, {805}},
    {M_DROPS, 1000, {816}},
    {M_HIGHEST_MP, 50, {286}},
    {M_HIGHEST_TP, 50, {811, 811, 811}},
    {M_SPENDING, 2000, {219}},
    {M_SPENDING, 20000, {803}},
    {M_SPENDING, 200000, {801}},
    {M_SALES, 1000, {211}},
    {M_SALES, 10000, {801}},
    {M_SALES, 100000, {833}},
    {M_STEPS, 200, {811}},
    {M_STEPS, 1000, {816}},
    {M_STEPS, 5000, {835}},
    {M_STEPS, 25000, {831}},
    {M_CHESTS, 30, {807}},
    {M_CHESTS, 60, {801}},
    {M_CHESTS, 100, {270}},
    {M_CHESTS, 180, {287}},
    {M_CHESTS, 256, {kMoney + 50000}},
    {M_LOCKED_CHESTS, 3, {804}},
    {M_CRAFTED, 1, {kMoney + 200}},
    {M_CRAFTED, 10, {kMoney + 2000}},
    {M_CRAFTED, 50, {801}},
    {M_CRAFTED, 100, {808}},
    {M_BEST_DROPS, 12, {830}},
    {M_BEST_DROPS, 36, {8}},
    {M_MOST_BATTLE_POINTS, 100, {808}},
    {M_MOST_BATTLE_POINTS, 1000, {808, 808}},
    {M_BEST_MONEY, 10000, {25}},
    {M_VETERANS, 4, {808, 810}},
    {M_MOST_BATTLE_POINTS, 3000, {kMoney + 100000}},
    {M_FLAG_2014, 1, {kMoney + 10000}},
    {M_FLAG_2020, 1, {kMoney + 10000}},
    {M_FLAG_2021, 1, {kMoney + 10000}},
    {M_FLAGS_ODD, 1, {kMoney + 10000}},
    {M_FLAGS_ODD, 3, {kMoney + 10000}},
    {M_FLAGS_BOSSES, 1, {kMoney + 10000}},
    {M_FLAGS_BOSSES, 12, {kMoney + 10000}},
    {M_FLAGS_HIDDEN, 1, {kMoney + 10000}},
    {M_FLAGS_HIDDEN, 4, {kMoney + 10000}},
    {M_FLAG_2015, 1, {kMoney + 10000}},
    {M_COMPLETE, 1, {kMoney + 100000}},
};

// Rows by id 110-161.
const AchievementRow kExtraList[52] = {
    {M_PLAY_SECONDS, 460800, {393}},
    {M_PLAY_SECONDS, 921600, {kMoney + 2000000}},
    {M_VICTORIES, 10000, {882}},
    {M_EVER_0_60, 54, {862, 862}},
    {M_EVER_0_60, 60, {581}},
    {M_EVER_201_440, 200, {869}},
    {M_EVER_201_440, 220, {868}},
    {M_EVER_201_440, 230, {867}},
    {M_EVER_201_440, 240, {887}},
    {M_MONEY, 10000000, {44}},
    {M_MONEY, 100000000, {582}},
    {M_RAISES, 20000, {874}},
    {M_RAISES, 100000, {872}},
    {M_ENEMIES_LISTED_FROM_1, 400, {875}},
    {M_ENEMIES_LISTED_FROM_1, 500, {876}},
    {M_ENEMIES_LISTED_FROM_1, 600, {877}},
    {M_JOINED, 56, {884}},
    {M_OWNED, 1, {593, 593, 593, 593, 593}, 861},
    {M_OWNED, 20, {586, 586, 586}, 861},
    {M_OWNED, 56, {590}, 861},
    {M_EVER_925_980, 1, {397}},
    {M_EVER_925_980, 20, {401}},
    {M_EVER_925_980, 56, {581}},
    {M_HIGHEST_LEVEL, 500, {862, 862, 862}},
    {M_HIGHEST_LEVEL, 1000, {862, 862, 862, 862, 862}},
    {M_EVER_501_600, 96, {870}},
    {M_EVER_501_600, 100, {873, 873, 873, 873, 873}},
    {M_BOOST_SET, 1, {809, 809, 809, 809}, 1},
    {M_BOOST_SET, 1, {871, 871}, 37},
    {M_BOOST_SET, 1, {874, 874, 874}, 71},
    {M_BOOST_ITEMS, 80, {881}},
    {M_BOOST_ITEMS, 160, {890}},
    {M_GEMS, 20, {kMoney + 400000}},
    {M_GEMS, 100, {582}},
    {M_CORRIDOR_DEPTH, 100, {599}},
    {M_CORRIDOR_DEPTH, 250, {600}},
    {M_CORRIDOR_DEPTH, 640, {600, 600, 600}},
    {M_DEEPEST_FLOOR, 30, {867}},
    {M_FLAG, 2, {600}, 4020},
    {M_MOST_BONUS, 3000, {412}},
    {M_DROPS, 3000, {801, 801, 801}},
    {M_CHESTS, 500, {869}},
    {M_CRAFTED, 255, {872}},
    {M_MOST_BATTLE_POINTS, 20000, {870}},
    {M_FLAG, 2, {kMoney + 1000000}, 2620},
    {M_FLAG, 2, {420}, 4115},
    {M_FLAG, 2, {923}, 2821},
    {M_FLAG, 1, {924}, 2850},
    {M_FLOOR_29_FOES, 1, {kMoney + 15000000}},
    {M_FLOOR_29_FOES, 4, {kMoney + 15000000, 596}},
    {M_FLAG, 1, {439}, 3024},
    {M_FLAG, 1, {440}, 3026},
};

// Counts different item ids, not copies: an id obtained many times adds 1. Both ends belong to the
// range, so CountEver(28, 30) can reach 3, just the threshold of the M_SAKE row.
int CountEver(int first, int last) {
    int n = 0;
    for (int id = first; id <= last; ++id)
        if (CEquipList::everObtained[id] >= 1) ++n;
    return n;
}

// Counts enemy ids with at least one defeat, so repeated victories over the same enemy do not
// raise the result.
int CountListed(const CParty& party, int first, int last) {
    int n = 0;
    for (int id = first; id <= last; ++id)
        if (party.enemyDefeats[id] >= 1) ++n;
    return n;
}

// An event counts from flag value 2 upward; a flag standing at 1 adds nothing. The rows built on
// this compare a number of events with their threshold, not a flag value.
int CountFinished(const CEventList& list, std::initializer_list<int> numbers) {
    int n = 0;
    for (int number : numbers)
        if (list.FlagOf(number) >= 2) ++n;
    return n;
}

}  // namespace

// The value an achievement's condition compares with its threshold.
static int64_t MeasureOf(const AchievementRow& row, CTown& town) {
    // The party, event list and system links must be set before a check runs, since they are used
    // without a test. Only the dungeon link may still be null.
    CParty& p = *town.party;
    const CEventList& events = *town.eventList;
    const int32_t* owned = CEquipList::ownedCount;
    const int32_t* ever = CEquipList::everObtained;
    // Finds the highest value among the existing characters numbered first to last, leaving out
    // those who have not joined when joinedOnly is set. The first match is taken whatever its
    // value, so a negative one would not be hidden by the starting 0. Without a match the result
    // is 0.
    auto best = [&p](int first, int last, bool joinedOnly, auto value) {
        int64_t top = 0;
        bool any = false;
        for (int n = first; n <= last; ++n) {
            if (p.characters[n] == nullptr || (joinedOnly && p.joined[n] < 1)) continue;
            const int64_t v = value(*p.characters[n]);
            if (!any || v > top) top = v;
            any = true;
        }
        return top;
    };
    switch (row.measure) {
        case M_VICTORIES: return p.victories;
        case M_ESCAPES: return p.escapes;
        case M_WIPE_OUTS: return p.wipeOuts;
        case M_PLAY_SECONDS: return town.system->playSeconds;
        case M_EVER_0_60: return CountEver(0, 60);
        case M_EVER_1_60: return CountEver(1, 60);
        case M_MOST_OWNED: {
            int top = 0;
            for (int id = 0; id <= 599; ++id) {
                // Ids 60 to 199 and 440 to 499 are left out, so a large stack of those items does
                // not count. The search covers 0 to 59, 200 to 439 and 500 to 599.
                if ((id >= 60 && id < 200) || (id >= 440 && id < 500)) continue;
                top = std::max(top, owned[id]);
            }
            return top;
        }
        case M_MONEY: return p.money;
        case M_BEST_VICTORIES: return p.bestTripVictories;
        case M_BEST_ESCAPES: return p.bestTripEscapes;
        case M_ENTRIES: return p.dungeonEntries;
        case M_RAISES: return p.libraryRaises;
        case M_EVER_802: return ever[802];
        // Adds the copies of item 802 in hand to the characters 1 to 48 who have a subclass, so
        // spending one on a subclass need not lower the total. For example, 5 copies and 7 such
        // characters give 12, the row's threshold.
        case M_AWAKENED: {
            int64_t n = owned[802];
            for (int r = 1; r <= 48; ++r)
                if (p.characters[r] != nullptr && p.characters[r]->subclass != 0) ++n;
            return n;
        }
        case M_FOES: return p.foesDefeated;
        case M_FOE_KINDS_LISTED: return CountListed(p, 8000, 8999);
        // Twelve kinds are looked up and the row's threshold is 12, so each of them must have been
        // defeated. Without a dungeon object the result stays 0.
        case M_FOES_AWAY: {
            int n = 0;
            for (int kind : {20, 30, 40, 50, 60, 70, 80, 100, 101, 150, 160, 170})
                if (town.dungeon != nullptr && town.dungeon->foeDefeated[kind] > 0) ++n;
            return n;
        }
        // Starts at enemy id 0, unlike M_ENEMIES_LISTED_FROM_1 in the extra list, so the two can
        // differ by one.
        case M_ENEMIES_LISTED: return CountListed(p, 0, 9999);
        case M_JOINED: return p.CountJoined();
        // The range ends at 55, so character 56 does not count towards the level, although the MP
        // and TP measures include that number.
        case M_HIGHEST_LEVEL:
            return best(0, 55, true, [](const CCharacter& c) { return int64_t{c.level}; });
        case M_SAKE: return CountEver(28, 30);
        case M_EVER_501_580: return CountEver(501, 580);
        case M_EVER_201_300: return CountEver(201, 300);
        case M_BEST_EXP: return p.bestTripExp;
        // Takes the largest sum held by a single character, joined or not; the points of different
        // characters are not added together.
        case M_MOST_BONUS: {
            int64_t top = 0;
            for (int n = 0; n <= 56; ++n)
                if (p.characters[n] != nullptr) top = std::max<int64_t>(top, p.SumBonusPoints(n));
            return top;
        }
        case M_DROPS: return p.dropsObtained;
        case M_HIGHEST_MP:
            return best(0, 56, true, [](const CCharacter& c) { return c.statEffective[STAT_MAX_MP]; });
        case M_HIGHEST_TP:
            return best(0, 56, true, [](const CCharacter& c) { return c.statEffective[STAT_MAX_TP]; });
        case M_SPENDING: return p.shopSpending;
        case M_SALES: return p.salesIncome;
        case M_STEPS: return p.cellsWalked;
        case M_CHESTS: return p.chestsOpened;
        case M_LOCKED_CHESTS: return p.lockedChestsOpened;
        case M_CRAFTED: return p.itemsCrafted;
        case M_BEST_DROPS: return p.bestTripDrops;
        // Passing false lets characters who have not joined count as well, as M_VETERANS below
        // does.
        case M_MOST_BATTLE_POINTS:
            return best(0, 56, false, [](const CCharacter& c) { return int64_t{c.battlePoints}; });
        case M_BEST_MONEY: return p.bestTripMoney;
        case M_VETERANS: {
            int n = 0;
            for (int r = 0; r <= 56; ++r)
                if (p.characters[r] != nullptr && p.characters[r]->battlePoints >= 1000) ++n;
            return n;
        }
        case M_FLAG_2014: return CountFinished(events, {2014});
        case M_FLAG_2020: return CountFinished(events, {2020});
        case M_FLAG_2021: return CountFinished(events, {2021});
        // Reaches at most 3, which is the higher of the two thresholds that use it; the lower one
        // needs just one of these events.
        case M_FLAGS_ODD: return CountFinished(events, {1610, 1710, 1811});
        // Twelve events are listed to match the threshold of 12 in the main list. Removing a
        // number here would put that row out of reach.
        case M_FLAGS_BOSSES:
            return CountFinished(events,
                                 {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023});
        case M_FLAGS_HIDDEN: return CountFinished(events, {933, 1127, 1415, 1615});
        case M_FLAG_2015: return CountFinished(events, {2015});
        // The three conditions must hold together. The bool turns into 1 or 0, which is why the
        // row's threshold is 1.
        case M_COMPLETE:
            return CountEver(1, 100) >= 40 && CountEver(201, 400) >= 120 && CountEver(501, 600) >= 80;
        case M_EVER_201_440: return CountEver(201, 440);
        case M_EVER_501_600: return CountEver(501, 600);
        case M_EVER_925_980: return CountEver(925, 980);
        case M_ENEMIES_LISTED_FROM_1: return CountListed(p, 1, 9999);
        // The range test keeps a wrong arg in a row from reading outside the owned counts; such a
        // row measures 0.
        case M_OWNED: return row.arg >= 0 && row.arg < ITEM_ID_COUNT ? owned[row.arg] : 0;
        // Looks for one joined character whose first skill slots hold consecutive ids starting at
        // arg, each at exactly level 5. With arg 1 the slots 0 to 11 must hold ids 1 to 12; with
        // arg 37 the slots 0 to 7 must hold ids 37 to 44. The order of the slots matters, and a
        // set spread over two characters does not count.
        case M_BOOST_SET: {
            const int count = row.arg == 1 ? 12 : 8;
            for (int n = 0; n <= 56; ++n) {
                const CCharacter* c = p.characters[n];
                if (c == nullptr || p.joined[n] < 1) continue;
                bool whole = true;
                for (int s = 0; s < count && whole; ++s)
                    whole = c->skills[s].id == row.arg + s && c->skills[s].level == 5;
                if (whole) return 1;
            }
            return 0;
        }
        // Sums the uses within one character and keeps the highest sum. Characters with 50 and 30
        // uses give 50, which does not meet the threshold of 80.
        case M_BOOST_ITEMS:
            return best(0, 56, true, [](const CCharacter& c) {
                int64_t sum = 0;
                for (int32_t uses : c.boostUses) sum += uses;
                return sum;
            });
        case M_GEMS: return p.gemsOffered;
        case M_CORRIDOR_DEPTH: return p.deepestCorridorLayer;
        case M_DEEPEST_FLOOR: return p.deepestFloor;
        // Returns the flag value itself, so the threshold decides how far the event must have
        // come: some rows ask for 2, others for 1.
        case M_FLAG: return events.FlagOf(row.arg);
        // Here a flag value of 1 is enough, so CountFinished, which asks for 2, cannot be used.
        // The result runs from 0 to 4.
        case M_FLOOR_29_FOES: {
            int n = 0;
            for (int flag = 2930; flag <= 2933; ++flag)
                if (events.FlagOf(flag) >= 1) ++n;
            return n;
        }
    }
    return 0;
}

// Unlocks `id` of the grid of 13 columns and `rows` rows whose first id is
// `first`, and opens its hidden neighbours inside the grid.
static void UnlockOnGrid(CTown& town, int first, int rows, int id) {
    // The state array is shared by both lists and indexed by id, while the grid tests need the
    // cell number a counted from 0. For id 123 of the extra list a is 13, which is row 1, column
    // 0: it can open 110 above, 136 below and 124 to the right, but nothing to the left.
    int* state = town.party->achievementState;
    const int a = id - first;
    state[id] = ACHIEVEMENT_DONE;
    town.party->achievementNew[id] = 1;
    town.justUnlocked[id] = 1;
    // The top row has no neighbour above. Only a hidden neighbour changes, here and in the next
    // three lines, so one already done is never set back to open.
    if (a > 12 && state[id - 13] == ACHIEVEMENT_HIDDEN) state[id - 13] = ACHIEVEMENT_OPEN;
    // Without the row test the last row would write past its list: id 103 is in row 7 of 8 and
    // would reach id 116, which belongs to the extra list.
    if (a / 13 < rows - 1 && state[id + 13] == ACHIEVEMENT_HIDDEN) state[id + 13] = ACHIEVEMENT_OPEN;
    // Ids run on from one row to the next, so the column test stops a wrap: id 12 ends row 0, and
    // id 13 is the start of row 1, not its neighbour.
    if (a % 13 != 12 && state[id + 1] == ACHIEVEMENT_HIDDEN) state[id + 1] = ACHIEVEMENT_OPEN;
    if (a % 13 != 0 && state[id - 1] == ACHIEVEMENT_HIDDEN) state[id - 1] = ACHIEVEMENT_OPEN;
}

// The check protocol of one list: mode below 1 only tests; mode 1 or more
// also unlocks each met id and queues its rewards in order.
static int CheckList(CTown& town, const AchievementRow* rows, int first, int count, int mode,
                     void (CTown::*unlock)(int)) {
    int result = 0;
    for (int i = 0; i < count; ++i) {
        const int id = first + i;
        // Skipping finished ids keeps their rewards from being queued again on later checks.
        // Hidden ids are not skipped, so an achievement can be unlocked before a neighbour has
        // opened it.
        if (town.party->achievementState[id] == ACHIEVEMENT_DONE) continue;
        const AchievementRow& row = rows[i];
        // Reaching the threshold exactly is enough.
        if (MeasureOf(row, town) < row.threshold) continue;
        // Set in both modes, so the caller learns that at least one unfinished achievement is met
        // even when nothing is unlocked.
        result = 1;
        if (mode < 1) continue;
        (town.*unlock)(id);
        // Rewards are only handed to the queue here; PayRewards pays them out. The row {808, 810}
        // queues 808, then 810, and stops at the zero that follows.
        for (int reward : row.rewards) {
            if (reward == 0) break;
            town.QueueReward(reward);
        }
    }
    return result;
}

// Marks the achievement and opens its neighbours but queues no reward; that is done by CheckList.
// Ids outside the list are ignored, which keeps the grid arithmetic within the 8 rows of 13, or
// 104 ids.
void CTown::UnlockAchievement(int id) {
    if (id < 0 || id > 103) return;
    UnlockOnGrid(*this, 0, 8, id);
}

// Row i of the table belongs to id i, so rows must keep their order: moving one would tie its
// condition to another id's stored state.
int CTown::CheckAchievements(int mode) {
    return CheckList(*this, kMainList, 0, 104, mode, &CTown::UnlockAchievement);
}

// The extra list fills 4 rows of 13, ids 110 to 161. Ids 104 to 109 belong to neither list and are
// refused by both unlock methods.
void CTown::UnlockExtraAchievement(int id) {
    if (id < 110 || id > 161) return;
    UnlockOnGrid(*this, 110, 4, id);
}

// Row i stands for id 110 + i, so the first row is 110 and the last, row 51, is 161. The count
// must agree with the table's size and with the range accepted by UnlockExtraAchievement.
int CTown::CheckExtraAchievements(int mode) {
    return CheckList(*this, kExtraList, 110, 52, mode, &CTown::UnlockExtraAchievement);
}
