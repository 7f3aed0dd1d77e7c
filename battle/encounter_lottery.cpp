// The encounter lottery: up to 10000 entries, one per unit of weight, from
// which each enemy of a random encounter is drawn.
#include "app/system.h"
#include "battle/battle.h"
#include "battle/encounter_tables.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"

namespace {

// Entries in use: they always form one run from index 0, so the first free
// entry is found by halving.
int UsedLotteryEntries(const LotteryEntry* lottery) {
    int lo = 0;
    int hi = ENCOUNTER_LOTTERY_SIZE;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (lottery[mid].enemyId != 0) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

void ClearEnemySlots(CBattle* battle) {
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        if (battle->units[s] != nullptr) {
            DeleteUnit(battle->units[s]);
            battle->units[s] = nullptr;
        }
    }
}

int Min(int a, int b) { return b < a ? b : a; }
int Max(int a, int b) { return b > a ? b : a; }

}  // namespace

const CorridorTier kCorridorTiers[9] = {
    {3001, 12}, {3101, 12}, {3201, 11}, {3301, 10}, {3401, 10},
    {3501, 10}, {3601, 10}, {3701, 8},  {3801, 7},
};

int CorridorTierWeight(int tier, int d, int a) {
    switch (tier) {
    case 1: return Max(40, 120 - 2 * d);
    case 2: return Max(40, 120 - d);
    case 3: return Max(40, 100 - (2 * d) / 5);
    case 4: return Max(40, 80 - d / 6);
    case 5: return 40;
    case 6: return Min(60, a / 2 + Min(40, d / 10 + 20));
    case 7: return Min(80, a + Min(40, d / 14 + 8));
    case 8: return Min(70, (2 * a) / 3 + Min(40, d / 20 + 4));
    case 9: return Min(60, a / 2 + Min(40, d / 30 + 2));
    default: return 0;
    }
}

void FillEncounterFromCorridor(CBattle* battle, int depth, int arrivals) {
    for (int t = 1; t <= 9; t++) {
        int w = CorridorTierWeight(t, depth, arrivals);
        const CorridorTier& tier = kCorridorTiers[t - 1];
        for (int k = 0; k < tier.idCount; k++) battle->AddEncounterEntry(tier.firstId + k, w, 1);
    }
}

void CBattle::AddEncounterEntry(int enemyId, int weight, int variant) {
    int used = UsedLotteryEntries(encounterLottery);
    for (int k = 0; k < weight && used < ENCOUNTER_LOTTERY_SIZE; k++, used++) {
        encounterLottery[used] = {enemyId, variant};
    }
}

int CBattle::SpawnEncounter(int count) {
    ClearEnemySlots(this);
    if (count <= 0) return 0;
    // Only five enemy slots: a larger count would never finish.
    if (count > 5) count = 5;
    const int n = UsedLotteryEntries(encounterLottery);
    int placed = 0;
    while (placed < count) {
        int s = 12 + RandomInt(4);
        if (n == 0) {
            // Nothing to draw: the placement counts, the slot stays empty.
            placed++;
            continue;
        }
        int e = RandomInt(n - 1);
        if (units[s] != nullptr) continue;
        SpawnEnemy(s, encounterLottery[e].enemyId, encounterLottery[e].variant);
        placed++;
    }
    return placed;
}

int CBattle::SetupEncounter(int floor, int x, int y) {
    for (auto& e : encounterLottery) e = {0, 0};
    ClearEnemySlots(this);
    int count = 0;
    if (dungeon != nullptr && dungeon->mode == DUNGEON_MODE_CORRIDOR) {
        count = RandomInt(4) + 1;
        FillEncounterFromCorridor(this, dungeon->Floor, dungeon->runCount);
    } else {
        count = FillEncounterFromTable(this, floor, x, y);
    }
    return SpawnEncounter(count);
}
