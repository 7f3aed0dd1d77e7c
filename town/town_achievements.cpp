// The achievement mechanism (states, unlocking with the grid neighbours,
// the check protocol) and the conditions and rewards of the main list.
#include <algorithm>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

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
};

constexpr int kMoney = REWARD_MONEY_BASE;

struct AchievementRow {
    Measure measure;
    int64_t threshold;
    int rewards[3];  // 0 ends the list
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

int CountEver(int first, int last) {
    int n = 0;
    for (int id = first; id <= last; ++id)
        if (CEquipList::everObtained[id] >= 1) ++n;
    return n;
}

int CountListed(const CParty& party, int first, int last) {
    int n = 0;
    for (int id = first; id <= last; ++id)
        if (party.enemyDefeats[id] >= 1) ++n;
    return n;
}

int CountFinished(const CEventList& list, std::initializer_list<int> numbers) {
    int n = 0;
    for (int number : numbers)
        if (list.flags[number] >= 2) ++n;
    return n;
}

}  // namespace

// The value an achievement's condition compares with its threshold.
static int64_t MeasureOf(Measure m, CTown& town) {
    CParty& p = *town.party;
    const CEventList& events = *town.eventList;
    const int32_t* owned = CEquipList::ownedCount;
    const int32_t* ever = CEquipList::everObtained;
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
    switch (m) {
        case M_VICTORIES: return p.victories;
        case M_ESCAPES: return p.escapes;
        case M_WIPE_OUTS: return p.wipeOuts;
        case M_PLAY_SECONDS: return town.system->playSeconds;
        case M_EVER_0_60: return CountEver(0, 60);
        case M_EVER_1_60: return CountEver(1, 60);
        case M_MOST_OWNED: {
            int top = 0;
            for (int id = 0; id <= 599; ++id) {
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
        case M_AWAKENED: {
            int64_t n = owned[802];
            for (int r = 1; r <= 48; ++r)
                if (p.characters[r] != nullptr && p.characters[r]->subclass != 0) ++n;
            return n;
        }
        case M_FOES: return p.foesDefeated;
        case M_FOE_KINDS_LISTED: return CountListed(p, 8000, 8999);
        case M_FOES_AWAY: {
            int n = 0;
            for (int kind : {20, 30, 40, 50, 60, 70, 80, 100, 101, 150, 160, 170})
                if (town.dungeon != nullptr && town.dungeon->foeDefeated[kind] > 0) ++n;
            return n;
        }
        case M_ENEMIES_LISTED: return CountListed(p, 0, 9999);
        case M_JOINED: return p.CountJoined();
        case M_HIGHEST_LEVEL:
            return best(0, 55, true, [](const CCharacter& c) { return int64_t{c.level}; });
        case M_SAKE: return CountEver(28, 30);
        case M_EVER_501_580: return CountEver(501, 580);
        case M_EVER_201_300: return CountEver(201, 300);
        case M_BEST_EXP: return p.bestTripExp;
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
        case M_FLAGS_ODD: return CountFinished(events, {1610, 1710, 1811});
        case M_FLAGS_BOSSES:
            return CountFinished(events,
                                 {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023});
        case M_FLAGS_HIDDEN: return CountFinished(events, {933, 1127, 1415, 1615});
        case M_FLAG_2015: return CountFinished(events, {2015});
        case M_COMPLETE:
            return CountEver(1, 100) >= 40 && CountEver(201, 400) >= 120 && CountEver(501, 600) >= 80;
    }
    return 0;
}

void CTown::UnlockAchievement(int id) {
    if (id < 0 || id > 103) return;
    int* state = party->achievementState;
    state[id] = ACHIEVEMENT_DONE;
    party->achievementNew[id] = 1;
    justUnlocked[id] = 1;
    if (id > 12 && state[id - 13] == ACHIEVEMENT_HIDDEN) state[id - 13] = ACHIEVEMENT_OPEN;
    if (id / 13 < 7 && state[id + 13] == ACHIEVEMENT_HIDDEN) state[id + 13] = ACHIEVEMENT_OPEN;
    if (id % 13 != 12 && state[id + 1] == ACHIEVEMENT_HIDDEN) state[id + 1] = ACHIEVEMENT_OPEN;
    if (id % 13 != 0 && state[id - 1] == ACHIEVEMENT_HIDDEN) state[id - 1] = ACHIEVEMENT_OPEN;
}

int CTown::CheckAchievements(int mode) {
    int result = 0;
    for (int id = 0; id < 104; ++id) {
        if (party->achievementState[id] == ACHIEVEMENT_DONE) continue;
        const AchievementRow& row = kMainList[id];
        if (MeasureOf(row.measure, *this) < row.threshold) continue;
        result = 1;
        if (mode < 1) continue;
        UnlockAchievement(id);
        for (int reward : row.rewards) {
            if (reward == 0) break;
            QueueReward(reward);
        }
    }
    return result;
}

// The extra list is not part of this build: nothing of it is ever pending.
int CTown::CheckExtraAchievements(int mode) {
    (void)mode;
    return 0;
}
