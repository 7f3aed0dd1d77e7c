// Victory: the bonus percents, the extra loot, the result screen's two
// sub-steps, EXP, money and loot handed out, MP and TP written back and the
// TP charge, the beaten roaming enemy removed, and the way back.
#include <initializer_list>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Runs the victory phase of a battle, from the result screen to the return to the map.
// UpdateVictory is the per-tick entry: victoryStep 0 sets up bonuses and extra loot once and waits
// for a key, and the next step pays everything out on one exact timer tick. AwardExp and
// AwardMoney work the bonus sums out again instead of reading the percents stored for the screen.
// StorePartyAfterVictory then copies the battle units' MP and TP into the lasting characters.
// Payouts come before the loot is counted, because owned items feed the bonuses and the TP charge.
constexpr int64_t EXP_CAP = 9000000000000000000LL;
constexpr int64_t MONEY_CAP = 999999999999999999LL;
constexpr int OWNED_CAP = 200;

// Two points per copy owned, so the 25th copy reaches the limit of 50.
int Owned2(int item) {
    int n = 2 * CEquipList::ownedCount[item];
    return n < 50 ? n : 50;
}

// pool * (bonus + 100) / 100 with a wide intermediate, saturated.
int64_t Gain(int64_t pool, int64_t bonus) { return MulDiv64(pool, bonus + 100, 100); }

// The sum is made in 128 bits because a total near EXP_CAP plus a large gain would overflow
// int64_t before the cap could be applied. There is no lower bound.
void AddCappedTo(int64_t& x, int64_t gain, int64_t cap) {
    __int128 r = (__int128)x + gain;
    x = r > cap ? cap : (int64_t)r;
}


}  // namespace

// The thousands of FState choose the weight and the rest is the amount: 1007 gives 35, 2007 gives
// 7, 3007 gives 0.
int CBattle::CorridorModifierTerm() {
    if (DungeonModeValue() != DUNGEON_MODE_CORRIDOR || dungeon == nullptr) return 0;
    int m = dungeon->FState;
    if (m / 1000 == 1) return 5 * (m % 1000);
    if (m / 1000 == 2) return m % 1000;
    return 0;
}

int CBattle::ExpBonus() {
    int b = Owned2(804) + Owned2(876) + StreakTerm();
    b += 6 * AllMembersMaxSkill(255);
    b += 3 * PartyMaxSkill(1121);
    // The weaker rates are a fallback and never stack with the first ones. With skill 344 at 2 and
    // 186 at 3, the first branch adds 14 and the fallback 7.
    if (PartyMaxSkill(344) >= 1) b += 4 * PartyMaxSkill(344) + 2 * PartyMaxSkill(186);
    else if (AllMembersMaxSkill(344) >= 1) b += 2 * AllMembersMaxSkill(344) + AllMembersMaxSkill(186);
    for (int s = 0; s < 12; s++) {
        int l = SkillLevel(s, 1161);
        // The first four slots add their level, later slots a flat 1: level 5 adds 5 in slot 2 but
        // 1 in slot 7.
        if (l >= 1) b += s < 4 ? l : 1;
    }
    b += CorridorModifierTerm();
    if (DungeonModeValue() >= 1) b += FloorBuffValue(3);
    return b;
}

int CBattle::MoneyBonus() {
    int b = Owned2(803) + Owned2(875) + StreakTerm();
    // Each of the two skills picks its own branch, so both can add. The division drops fractions:
    // a fallback level of 1 adds 0, 2 adds 1 and 5 adds 3.
    for (int skill : {209, 249}) {
        int f = PartyMaxSkill(skill);
        int w = AllMembersMaxSkill(skill);
        if (f >= 1) b += 2 * f;
        else if (w >= 1) b += 6 * w / 10;
    }
    if (PartyMaxSkill(344) >= 1) b += 10 * PartyMaxSkill(344) + 5 * PartyMaxSkill(186);
    else if (AllMembersMaxSkill(344) >= 1) b += 3 * AllMembersMaxSkill(344) + 2 * AllMembersMaxSkill(186);
    for (int s = 0; s < 12; s++) {
        int l = SkillLevel(s, 1162);
        if (l >= 1) b += s < 4 ? l : 1;
    }
    for (int s = 0; s < 12; s++) {
        if (HasEquipment(s, 25)) b += 4;
    }
    b += CorridorModifierTerm();
    if (DungeonModeValue() >= 1) b += FloorBuffValue(4);
    return b;
}

// Unlike the EXP and money sums, this one has no corridor term.
int CBattle::DropBonus() {
    int b = StreakTerm() + Owned2(805) + Owned2(877);
    int f = PartyMaxSkill(208);
    b += f >= 1 ? 4 * f : AllMembersMaxSkill(208);
    f = PartyMaxSkill(244);
    b += f >= 1 ? 20 * f : 5 * AllMembersMaxSkill(244);
    if (PartyMaxSkill(344) >= 1) b += 10 * PartyMaxSkill(344) + 5 * PartyMaxSkill(186);
    else if (AllMembersMaxSkill(344) >= 1) b += 3 * AllMembersMaxSkill(344) + 2 * AllMembersMaxSkill(186);
    for (int s = 0; s < 12; s++) {
        int l = SkillLevel(s, 1163);
        if (l >= 1) b += s < 4 ? 2 * l : 2;
    }
    b += 20 * PartyMaxSkill(173);
    if (DungeonModeValue() >= 1) b += FloorBuffValue(5);
    return b;
}

void CBattle::UpdateVictory() {
    CSystem* sys = system;
    CEvent* event = sys->eventList != nullptr ? sys->eventList->currentEvent : nullptr;
    if (victoryStep == 0) {
        // One-time setup, tied to the first tick; later ticks only wait for a key.
        if (SceneTimer() == 1) {
            if (kind != 301) sys->PlayBgm(280);
            for (int s = 0; s < 4; s++) {
                if (units[s] != nullptr && units[s]->id >= 0 && units[s]->id < 100) party->characters[units[s]->id]->battlePoints += 1;
            }
            // Slots 0 to 3 pass through both loops, so they gain 2 points and the other slots 1.
            for (int s = 0; s < 12; s++) {
                if (units[s] != nullptr && units[s]->id >= 0 && units[s]->id < 100) party->characters[units[s]->id]->battlePoints += 1;
            }
            if (DungeonModeValue() == DUNGEON_MODE_CORRIDOR && dungeon != nullptr) {
                dungeon->extraCharms += corridorStepGain < 30 ? corridorStepGain : 30;
            }
            expBonusPercent = ExpBonus();
            moneyBonusPercent = MoneyBonus();
            dropBonusPercent = DropBonus();
            const int floor = dungeon != nullptr ? dungeon->Floor : 0;
            // The roll stands last, so no random number is drawn unless the other conditions hold.
            if (floor == 14 && kind == 0 && CEquipList::everObtained[849] == 0 && RandomInt(99) < 3) AddLoot(849);
            if (kind != 0 && kind != 2 && DungeonModeValue() == DUNGEON_MODE_TREE) {
                auto highItem = [&]() {
                    bool excepted = event != nullptr && ((event->number == 4720 && event->step < 500) || event->mapSymbol == 24);
                    if (!excepted) AddLoot(867 + RandomInt(7));
                };
                if (floor >= 21) {
                    highItem();
                } else {
                    int item = 812 + RandomInt(4);
                    if (RandomInt(5) == 0) item = 809;
                    AddLoot(item);
                }
                // A second item, given only when the event's extra value is at least the party's
                // average level: 30 against 25 qualifies, 30 against 31 does not.
                if (event != nullptr && event->extra >= 1 && event->extra >= party->GetAverageLevel()) {
                    if (floor >= 21) {
                        highItem();
                    } else {
                        int item = 810 + RandomInt(1);
                        if (RandomInt(2) == 0) item = 808;
                        AddLoot(item);
                    }
                }
            }
            if (kind == 2) party->foesDefeated += 1;
        }
        if (sys->IsPressed(KEY_DECIDE) || sys->IsPressed(KEY_CANCEL)) {
            // An early press only moves the timer to 120; it takes another press to leave the
            // screen.
            if (SceneTimer() < 120) {
                SceneTimer() = 120;
            } else {
                victoryStep = 1;
                SceneTimer() = 0;
                sys->PlaySe(sys->seDecide);
            }
        }
        return;
    }

    // The timer must hit exactly 60, which keeps the payout from repeating on later ticks.
    if (SceneTimer() != 60) return;
    // MP gains go to the battle units, so they must come before StorePartyAfterVictory copies the
    // units' MP.
    if (int l = party->GetBestSkillLevel(202); l >= 1) {
        for (int s = 0; s < 4; s++) {
            if (units[s] != nullptr && RandomInt(99) < 33 * l) GainMp(units[s], 1);
        }
    }
    if (DungeonModeValue() >= 1 && FloorBuffValue(6) >= 1) {
        for (int s = 0; s < 12; s++) {
            if (units[s] != nullptr) GainMp(units[s], FloorBuffValue(6));
        }
    }
    party->victories += 1;
    AwardExp();
    AwardMoney();
    StorePartyAfterVictory();
    for (int item : lootList) {
        if (item == 0 || item < 0 || item >= ITEM_ID_COUNT) continue;
        CEquipList::everObtained[item] = 1;
        CEquipList::ownedCount[item] += 1;
        if (CEquipList::ownedCount[item] > OWNED_CAP) CEquipList::ownedCount[item] = OWNED_CAP;
        party->dropsObtained += 1;
        if (dungeon != nullptr) dungeon->runKills += 1;
    }
    // Becomes 61 only inside the loop below, which needs a dungeon; that is why the StartEvent
    // call can read dungeon->PosX without a check.
    int lastKind = -1;
    if (kind == BATTLE_KIND_FOE && dungeon != nullptr) {
        // Taken by reference so that the list's own slot is cleared after the delete and keeps no
        // dangling pointer. Every foe on the party's tile goes.
        for (CFoe*& foe : dungeon->foes) {
            if (foe == nullptr || foe->x != dungeon->PosX || foe->y != dungeon->PosY) continue;
            if (foe->kind >= 0 && foe->kind < 1000) dungeon->foeDefeated[foe->kind] = 13;
            lastKind = foe->kind;
            delete foe;
            foe = nullptr;
        }
    }
    // The event after the kind-61 foe; without it the party walks on.
    if (lastKind == 61 && sys->eventList != nullptr &&
        sys->eventList->StartEvent(619, dungeon->PosX, dungeon->PosY, 0)) {
        sys->scene = SCENE_EVENT;
        sys->placedEventIndex = 619;
    } else if (lastKind == 61) {
        sys->scene = SCENE_DUNGEON;
    } else if (kind == BATTLE_KIND_RANDOM || kind == BATTLE_KIND_FOE) {
        sys->scene = SCENE_DUNGEON;
    } else {
        sys->scene = SCENE_EVENT;
    }
    // Comes after the last reads of kind, lootList and the units above.
    Reset();
    if (dungeon != nullptr) dungeon->runVictories += 1;
    SceneTimer() = 0;
    ResumeDungeon();
}

// Pays every joined character, not just those who fought.
void CBattle::AwardExp() {
    const int64_t B = ExpBonus();
    for (int n = 0; n <= 56; n++) {
        if (party->joined[n] < 1 || party->characters[n] == nullptr) continue;
        int64_t p = B;
        if (InAllMembers(n)) {
            // The two skills compete instead of adding: with B 20, level 3 of skill 120 gives 38
            // and level 1 of 121 gives 32, so 38 counts. Equipment is added on top.
            int64_t a = B + 6 * (int64_t)party->GetSkillLevel(n, 120);
            int64_t b = B + 12 * (int64_t)party->GetSkillLevel(n, 121);
            p = a > b ? a : b;
        }
        if (party->IsEquipped(n, 26)) p += 6;
        if (party->IsEquipped(n, 27)) p += 10;
        AddCappedTo(party->characters[n]->exp, Gain(expPool, p), EXP_CAP);
    }
    // The totals use the shared bonus B, without any character's personal extras.
    int64_t gain = Gain(expPool, B);
    AddCappedTo(party->totalExp, gain, EXP_CAP);
    if (dungeon != nullptr) AddCappedTo(dungeon->runExp, gain, INT64_MAX);
}

// A pool of 200 with a bonus of 15 pays 230, and the same gain goes to each total.
void CBattle::AwardMoney() {
    int64_t gain = Gain(moneyPool, MoneyBonus());
    AddCappedTo(party->money, gain, MONEY_CAP);
    AddCappedTo(party->totalBattleMoney, gain, MONEY_CAP);
    if (dungeon != nullptr) AddCappedTo(dungeon->runMoney, gain, MONEY_CAP);
}

void CBattle::StorePartyAfterVictory() {
    for (int i = 0; i < 12; i++) {
        int n = party->formation[i];
        if (n <= 0 || n >= 100 || party->characters[n] == nullptr) continue;
        CCharacter* ch = party->characters[n];
        CUnit* u = nullptr;
        for (int s = 0; s < 12 && u == nullptr; s++) {
            if (units[s] != nullptr && units[s]->id == n) u = units[s];
        }
        int64_t charge;
        if (u != nullptr) {
            ch->mp = u->mp + (party->IsEquipped(n, 265) ? 1 : 0);
            // Clamped to the character's own maximum, since the equipment's extra point could pass
            // it.
            if (ch->mp > ch->statEffective[STAT_MAX_MP]) ch->mp = ch->statEffective[STAT_MAX_MP];
            ch->tp = u->tp;
            // From the fifth formation place on, a member with a unit keeps its TP uncharged.
            if (i >= 4) continue;
            charge = HpBand(u->hp, u->stats[STAT_MAX_HP]) - party->GetSkillLevel(n, 240);
            if (charge < 1) charge = 1;
        } else {
            // A member without a unit starts from 10, whatever its place. Skill 240 at level 2
            // makes it 4, and 25 copies of item 861 take off 2 more.
            charge = 10;
            int l = party->GetSkillLevel(n, 240);
            if (l >= 1) charge = 10 - 3 * l;
            int owned = CEquipList::ownedCount[861];
            if (owned >= 1) {
                charge -= owned / 10;
                // One to nine copies divide to 0, so this still grants a point when nothing else
                // lowered the charge.
                if (charge == 10) charge = 9;
            }
            if (charge <= 0) charge = 1;
        }
        // Rolled after the minimum of 1 is applied, so this is the one way to a charge of 0.
        if (DungeonModeValue() >= 1 && FloorBuffValue(7) >= 1 && RandomInt(99) < FloorBuffValue(7)) charge = 0;
        ch->tp -= charge;
        if (ch->tp < 0) ch->tp = 0;
    }
}
