/*
 * Sets up combatants, picks weighted targets and turns level-scaled enemy data into final numbers.
 * A unit starts at zero; percentages written into hp, stats, exp and money are then replaced in
 * place by ApplyLevelCurve. Party units bypass that curve and copy their numbers from a character
 * record. PickTarget asks the battle which slots are occupied, so the battle pointer must be set
 * first.
 */
#include "battle/unit.h"

#include <cstring>

#include "battle/battle.h"
#include "platform/platform.h"

CUnit::CUnit() {
    // Every field starts at zero: enemy classes write only the values they
    // set and leave the rest as the base leaves them.
    system = nullptr;
    battle = nullptr;
    side = 0;
    id = 0;
    level = 0;
    std::memset(name, 0, sizeof(name));
    reserveHpRegen = 0;
    reserveMpRegen = 0;
    std::memset(stats, 0, sizeof(stats));
    shadowScale = 0;
    slot = 0;
    isBoss = 0;
    hp = 0;
    mp = 0;
    tp = 0;
    std::memset(raceFlags, 0, sizeof(raceFlags));
    std::memset(dropList, 0, sizeof(dropList));
    std::memset(aiMemory, 0, sizeof(aiMemory));
    std::memset(stateValues, 0, sizeof(stateValues));
    picture = 0;
    exp = 0;
    money = 0;
}

CUnit::~CUnit() {
    if (picture != 0) DeleteImage(picture);
}

void CUnit::ChooseAction() {}

int CUnit::PickTarget(int mode) {
    int weight[BATTLE_SLOT_COUNT];
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        if (battle->UnitId(s) == 0) {
            weight[s] = 0;
        } else {
            weight[s] = battle->SkillLevel(s, 1001) != 0 ? 2 : 1;
        }
    }
    static const int firstBiased[4] = {60, 30, 10, 3};
    static const int lastBiased[4] = {10, 20, 30, 40};
    switch (mode) {
    case PICK_FIRST_BIASED:
    case PICK_EVEN:
    case PICK_LAST_BIASED:
        // With slots 0 to 3 occupied and no doubling, the first-biased weights are 60, 30, 10 and
        // 3, so slot 0 holds 60 of 103 list entries.
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (s >= 4) {
                weight[s] = 0;
            } else if (mode == PICK_FIRST_BIASED) {
                weight[s] *= firstBiased[s];
            } else if (mode == PICK_LAST_BIASED) {
                weight[s] *= lastBiased[s];
            } else {
                weight[s] *= 20;
            }
        }
        break;
    case PICK_FIRST:
        // If slots 0 to 3 are all empty, the weights stay at 1 or 2 and the draw below covers the
        // other occupied slots.
        for (int s = 0; s < 4; s++) {
            if (weight[s] != 0) return s;
        }
        break;
    case PICK_OWN_SIDE:
        for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
            if (s < 12) weight[s] = 0;
            else weight[s] *= 20;
        }
        break;
    default:
        break;
    }
    // One list entry per unit of weight; at most 206 for the modes above, so
    // the list size is only a bound.
    static int list[10000];
    int n = 0;
    for (int s = 0; s < BATTLE_SLOT_COUNT; s++) {
        for (int k = 0; k < weight[s] && n < 10000; k++) list[n++] = s;
    }
    if (n == 0) return -1;
    return list[RandomInt(n - 1)];
}

// Fills the first entry whose itemId is zero; once all eight are taken, further drops are ignored.
void CUnit::AddDrop(int itemId, int rate) {
    for (int i = 0; i < UNIT_DROP_COUNT; i++) {
        if (dropList[i].itemId == 0) {
            dropList[i].itemId = itemId;
            dropList[i].rate = rate;
            return;
        }
    }
}

// Run it once per unit: it overwrites the percentages it reads, so a second call would scale the
// results again. A percentage left at zero gives zero. At level 100 with hp at 100, H is 14202 and
// G is 14940, giving 62248 maximum HP.
void CUnit::ApplyLevelCurve() {
    const int64_t cap = STAT_CAP;
    int64_t L = level;
    if (L > 9999999) L = 9999999;
    int64_t P = (L + 6) * 16 * (L * 5 / 4 + L * 24 / 5) / 100;
    int64_t D = ((L + 4) * 148 / 10) * (L * 3 + L * 22 / 5) / 100;
    int64_t H = ((L + 4) * 164 / 10) * (L * 10 / 3 + L * 5) / 100;
    int64_t Q = ((L + 4) * 10) * (L * 5 / 4 + L * 4) / 100;
    int64_t S = ((L + 10) * 94 / 10) * (L * 5 / 8 + L * 2 * 2) / 100 / 32 + 100;
    int64_t R = (L - 160) * 15 / 100 + 180;
    if (R > 320) R = 320;
    int64_t D2 = D * 164 / 100;
    int64_t G = D2 / 5 * 4;
    int64_t M = L;
    // Levels this high count a tenth toward EXP and money: 400000 is treated as 310000.
    if (L > 300010) M = (L - 300000) / 10 + 300000;
    int64_t X = (M + 1) * 20 * (M * 4 / 10 + 1) * 108 / 100;

    stats[STAT_MAX_HP] = (H * 3 / 2 - G / 2) * 9 / 2 * hp / 100;
    hp = stats[STAT_MAX_HP];
    stats[STAT_ATK] = (P * R + Q / 2) * stats[STAT_ATK] / 200 / 100;
    stats[STAT_MAG] = (P * R + Q / 2) * stats[STAT_MAG] / 200 / 100;
    stats[STAT_DEF] = G * stats[STAT_DEF] / 100;
    stats[STAT_MND] = G * stats[STAT_MND] / 100;
    stats[STAT_SPD] = (S * 9 / 10) * stats[STAT_SPD] / 100;
    if (hp > cap) hp = cap;
    static const int capped[] = {0, 3, 4, 5, 6, 7};
    for (int k : capped) {
        if (stats[k] > cap) stats[k] = cap;
    }
    exp = X / 64 * exp / 100;
    money = X / 64 / 4 * money / 100;
}

CFriend::CFriend(CCharacter* character, CBattle* battle, int slot) : CUnit() {
    this->battle = battle;
    side = 0;
    id = character->number;
    this->slot = slot;
    // Reads 128 bytes, so shortName must be at least that long; the last byte is then forced to
    // zero.
    std::memcpy(name, character->shortName, sizeof(name));
    name[sizeof(name) - 1] = 0;
    level = character->level;
    reserveHpRegen = character->reserveHpRegen;
    reserveMpRegen = character->reserveMpRegen;
    hp = character->hp;
    mp = character->mp;
    tp = character->tp;
    for (int i = 0; i < STAT_COUNT; i++) stats[i] = character->statEffective[i];
    // Entries from 27 up share the value of entry 26, so this must follow the copy above.
    for (int i = 27; i < UNIT_STAT_COUNT; i++) stats[i] = stats[26];
    std::memset(stateValues, 0, sizeof(stateValues));
    shadowScale = 0;
    picture = 0;
}

void CFriend::ChooseAction() {}
