// Repairs run on every loaded slot and the migrations of slots written by
// older format versions. They work on the loaded objects only.
#include <cstdint>
#include <initializer_list>

#include "app/system.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

constexpr int64_t kInt64Max = INT64_MAX;
// What one level costs at most below the top level, and the top level.
constexpr int64_t kLevelCostCap = 900000000000LL;
constexpr int32_t kTopLevel = 9999999;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kInt64Max : INT64_MIN;
    return r;
}

void Grant(int item, int amount = 1) {
    CEquipList::everObtained[item] = 1;
    CEquipList::ownedCount[item] += amount;
}

// Raises counted for a refund: a damaged file can hold any 32-bit count, far
// beyond what play produces; the refund stops counting at this many.
constexpr int32_t kRefundRaiseLimit = 1000000;

// The old prices of raises 1 to `last` of a main statistic, summed. With a
// positive rate the old price of raise k + 40 is that of raise k plus the
// rate, so whole runs of 40 raises are added at once.
int64_t OldMainRaisePrices(int32_t last, int rate) {
    int64_t sum = 0;
    int32_t k = 1;
    if (rate > 0 && last >= 40) {
        int64_t firstRun = 0;
        for (int32_t j = 1; j <= 40; ++j) firstRun += CParty::StatRaiseCostInt(0, j, rate);
        const int64_t runs = last / 40;
        sum = runs * firstRun + int64_t{40} * rate * (runs * (runs - 1) / 2);
        k = static_cast<int32_t>(runs * 40 + 1);
    }
    for (; k <= last; ++k) sum = SaturatingAdd(sum, CParty::StatRaiseCostInt(0, k, rate));
    return sum;
}

// How many raises of a main statistic `refund` buys at the new prices,
// from raise 0 up, stopping at the first price of 0 or one the refund
// cannot pay. With a positive rate the price of raise n + 40 * 112 is that
// of raise n with its two parts grown by whole multiples of the rate, so
// whole runs of 4,480 raises are summed at once where no price of the run
// reaches the cap; the rest is bought one by one.
int32_t RaisesBoughtBack(int kind, int64_t refund, int rate) {
    constexpr int32_t kRun = 40 * 112;
    int32_t bought = 0;
    if (rate > 0 && CParty::StatRaiseCost(kind, 0, rate) > 0) {
        // Sums over the first run: of the price's base b(j), of its
        // quotient q(j) = b(j) / 112, of q(j) * j and of j.
        __int128 sumB = 0, sumQ = 0, sumQJ = 0, sumJ = 0;
        for (int32_t j = 0; j < kRun; ++j) {
            const int64_t a = static_cast<int64_t>(j + 2) * 250 / 100;
            const int64_t b = a * rate / 100;
            const int64_t q = b / 112;
            sumB += b;
            sumQ += q;
            sumQJ += static_cast<__int128>(q) * j;
            sumJ += j;
        }
        for (int64_t t = 0;; ++t) {
            const int64_t last = (t + 1) * kRun - 1;
            if (last > INT32_MAX - 2) break;
            if (CParty::StatRaiseCost(kind, static_cast<int>(last), rate) >= CParty::RAISE_PRICE_CAP) break;
            // price(n0 + j) = b(j) + 112 t r + (q(j) + t r) (j + n0), n0 = 4480 t
            const __int128 r = rate, n0 = t * kRun;
            const __int128 run = sumB + kRun * 112 * t * r + sumQJ + n0 * sumQ + t * r * sumJ + n0 * t * r * kRun;
            if (run > refund) break;
            refund -= static_cast<int64_t>(run);
            bought += kRun;
        }
    }
    for (;;) {
        const int64_t price = CParty::StatRaiseCost(kind, bought, rate);
        // A price of 0 (a record without a rate) would never end.
        if (price <= 0 || refund < price) break;
        refund -= price;
        ++bought;
    }
    return bought;
}

}  // namespace

void CSystem::MigrateLoadedSave(int v) {
    if (!party || !eventList) return;
    CParty* p = party;
    int32_t* flag = eventList->flags;
    int* defeats = p->enemyDefeats;
    int32_t* owned = CEquipList::ownedCount;

    // 1. Defeat counts that follow from finished events.
    static const int kDefeatRows[][3] = {
        {44, 8001, 1},   {312, 8002, 1},  {120, 9001, 3},  {111, 9002, 5},   {212, 9003, 8},
        {217, 9004, 8},  {317, 9032, 11}, {319, 9030, 32}, {320, 9031, 12}, {2213, 9413, 100},
    };
    for (const auto& row : kDefeatRows)
        if (flag[row[0]] >= 2 && defeats[row[1]] == 0) defeats[row[1]] = row[2];

    // 2. The party's library total, first kept in version 2.
    if (v <= 1) {
        int64_t sum = 0;
        for (int n = 1; n <= 19; ++n)
            for (int32_t r : p->characters[n]->statRaises)
                if (r >= 1) sum += r;
        p->libraryRaises = sum;
    }

    // 3. Items handed out by three events.
    if (p->joined[29] == 0) {
        if (flag[516] >= 2 && owned[841] == 0) Grant(841);
        if (flag[614] >= 2 && owned[842] == 0) Grant(842);
        if (flag[615] >= 2 && owned[843] == 0) Grant(843);
    }

    // 4. Further defeat counts.
    if (flag[718] >= 2 && defeats[9079] == 0) defeats[9079] = 1;
    if (flag[721] >= 2) {
        if (defeats[9077] == 0) defeats[9077] = 1;
        if (defeats[9078] == 0) defeats[9078] = 1;
    }
    if (flag[924] >= 2 && defeats[9091] == 0) defeats[9091] = 1;

    // 5.
    if (flag[1612] < 2 && flag[1113] >= 1) flag[1113] = 0;

    // 6.
    if (v <= 11 && p->achievementState[65] >= 2) Grant(811, 2);

    // 7. Items from three defeat counts.
    if (v <= 10) {
        if (defeats[9141] >= 1)
            for (int item : {24, 262, 288}) Grant(item);
        if (defeats[9150] >= 1)
            for (int item : {280, 276, 509, 573}) Grant(item);
        if (defeats[9180] >= 1)
            for (int item : {290, 8, 505}) Grant(item);
    }

    // 8. Statistic raises bought at the old prices, bought again at the new.
    if (v <= 12) {
        for (int n = 0; n <= 59; ++n) {
            if (p->joined[n] < 1) continue;
            CCharacter* c = p->characters[n];
            c->RecomputeStats(1);
            const int rate = c->statRaiseRate;
            for (int m = 0; m <= 5; ++m) {
                const int32_t count = c->statRaises[m];
                if (count < 1) continue;
                const int32_t top = count > kRefundRaiseLimit ? kRefundRaiseLimit : count;
                // Raises top - 1 down to 1 (the old list is the same for kinds 0-5).
                c->statRaises[m] = RaisesBoughtBack(m, OldMainRaisePrices(top - 1, rate), rate);
            }
        }
    }

    // 9. The party's EXP total, first kept in version 16, estimated from the
    // strongest character.
    if (v <= 15) {
        CCharacter* best = nullptr;
        for (int n = 1; n <= 56; ++n) {
            if (p->joined[n] < 1) continue;
            CCharacter* c = p->characters[n];
            if (!best || c->level > best->level) best = c;
        }
        if (best && best->level >= 900) {
            // The sum of CParty::ExpForLevels(1, level, rate), kept from
            // overflowing at the highest levels.
            int64_t t = 0;
            for (int32_t L = 1; L <= best->level; ++L) {
                const int64_t cost = CParty::ExpForLevel(L, best->expRate);
                // From the first level at the cap of 900,000,000,000 every
                // level below 9,999,999 costs the cap: those are added at once.
                if (cost == kLevelCostCap && L < kTopLevel) {
                    const int32_t capped = (best->level < kTopLevel ? best->level : kTopLevel - 1) - L + 1;
                    t = SaturatingAdd(t, capped > 0 && kLevelCostCap > kInt64Max / capped ? kInt64Max
                                                                                          : kLevelCostCap * capped);
                    L += capped - 1;
                    continue;
                }
                t = SaturatingAdd(t, cost);
            }
            t = SaturatingAdd(t, best->exp);
            const __int128 limit = static_cast<__int128>(p->totalExp) + (p->totalExp / 10) * 3;
            if (t >= 2100000000LL && t > limit) p->totalExp = t;
        }
    }

    // 10. Character 48 starts anew.
    if (v <= 14 && p->joined[48] >= 1) {
        CCharacter* c = p->characters[48];
        c->levelBonusStock = 0;
        for (int32_t& b : c->levelBonus) b = 0;
        c->skillPoints = 3;
        for (SkillSlot& s : c->skills) s.level = 0;
        c->level = 1;
        c->exp = p->totalExp;
    }

    // 11-15.
    if (v <= 27 && flag[4883] == 2 && owned[864] == 0) Grant(864);
    if (v <= 27 && flag[2484] == 2) p->money = SaturatingAdd(p->money, 144000);
    if (v <= 21 && p->achievementState[140] == 2) Grant(881);
    if (v <= 27 && p->achievementState[140] == 2) {
        Grant(881);
        static const int kWeights[][2] = {
            {4613, 4}, {5011, 3}, {4719, 3}, {4614, 3}, {4512, 3}, {4412, 3}, {4413, 3}, {4221, 3},
            {4912, 2}, {4817, 2}, {4718, 2}, {4615, 2}, {4513, 2}, {4514, 2}, {4314, 2}, {4315, 2},
            {4316, 2}, {4219, 2}, {4220, 2}, {4222, 2}, {4223, 2}, {4112, 2}, {4911, 1}, {4815, 1},
            {4113, 1},
        };
        int sum = 0;
        for (const auto& w : kWeights)
            if (flag[w[0]] == 2) sum += w[1];
        owned[861] = sum;
    }
    if (v <= 30 && p->achievementState[159] == 2) Grant(596);

    // 16. One-time flag patches. Floor 7's patch comes with the first arrival
    // there by the stairs; a game saved before that gets it then, not from
    // the load (which would open floors 8-20's events early and change the
    // story of every save and load before floor 7).
    if (flag[53] == 0 && flag[700] != 0) eventList->ApplyFlagPatch53();
    if (flag[70] == 0) eventList->ApplyFlagPatch70();
    if (flag[4040] == 0) eventList->ApplyFlagPatch4040();

    // 17.
    if (flag[2020] >= 2 && flag[1420] == 0) flag[1420] = 1;
    if (defeats[9307] >= 1 && (flag[1420] == 0 || flag[1420] == 1)) flag[1420] = 2;
    if (flag[53] >= 1 && flag[1415] == 0) flag[1415] = 1;
    if (defeats[9353] >= 1 && (flag[1415] == 0 || flag[1415] == 1)) flag[1415] = 2;
    if (flag[53] >= 1 && flag[1416] == 0) flag[1416] = 1;
    if (flag[53] >= 1 && flag[1417] == 0) flag[1417] = 1;

    // 18. Character 47's three trials.
    if (p->joined[47] >= 1) {
        if (flag[1610] < 2) {
            flag[1610] = 2;
            defeats[9341] = 100;
        }
        if (flag[1710] < 2) {
            flag[1710] = 2;
            defeats[9342] = 100;
        }
        if (flag[1811] < 2) {
            flag[1811] = 2;
            defeats[9343] = 100;
        }
    }
}
