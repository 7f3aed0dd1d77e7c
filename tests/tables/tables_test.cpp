// Skill and item tables, learnable skills, the base table's slot layout,
// skill effects, reserve regeneration and the user portrait override.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "fixture.h"
#include "platform/system/files.h"
#include "platform/platform.h"

namespace {

// Checks the skill and item tables row by row, then the CCharacter methods that turn them into
// skill slots and into the base, percent and flat layers, and last the portrait files.
// SetBaseParameters resets the layers and fills the slots, so tests call it, or clear the layers
// by hand, before they apply an item, skill or subclass and compare the sums. Upgrade levels and
// obtained items are static members of CEquipList, and the portrait tests change the working
// directory of the process, so what a test changes there it puts back.
size_t Bytes(const char* s) { return std::strlen(s); }

TEST_F(TablesTest, SkillTableRows) {
    EXPECT_STREQ(skills->name[0], "--");
    for (int k = 0; k < 4; ++k) EXPECT_STREQ(skills->description[k][0], "----");
    // Ids without a row hold an empty name and zero cost and level, so a row can be told by its
    // name alone, as the count below does.
    for (int id : {45, 79, 113, 1499, 1999}) {
        EXPECT_STREQ(skills->name[id], "") << id;
        EXPECT_EQ(CClassSkill::cost[id], 0);
        EXPECT_EQ(CClassSkill::maxLevel[id], 0);
    }
    EXPECT_STREQ(skills->name[4], "攻撃ブースト");
    EXPECT_STREQ(skills->name[28], "攻撃ハイブースト");
    EXPECT_STREQ(skills->name[91], "攻撃ギガブースト");
    EXPECT_EQ(CClassSkill::cost[25], 6);
    EXPECT_EQ(CClassSkill::cost[26], 3);
    EXPECT_EQ(CClassSkill::maxLevel[25], 5);
    EXPECT_STREQ(skills->description[0][500], "基本消費MP2　　敵単体：霊属性　　複合直接攻撃");
    EXPECT_STREQ(skills->description[0][582], "基本消費MP7　　敵全体：炎属性　　直接攻撃・命中+24");
    EXPECT_EQ(CClassSkill::maxLevel[126], 12);
    EXPECT_EQ(CClassSkill::cost[126], 15);
    EXPECT_EQ(CClassSkill::maxLevel[128], 15);
    EXPECT_EQ(CClassSkill::cost[167], 128);
    EXPECT_EQ(CClassSkill::maxLevel[434], 40);
    EXPECT_EQ(CClassSkill::cost[455], 160);
    EXPECT_EQ(CClassSkill::cost[713], 25);
    EXPECT_EQ(CClassSkill::maxLevel[802], 9);
    EXPECT_STREQ(skills->name[1000], "護衛士の心得");
    EXPECT_EQ(CClassSkill::maxLevel[1000], 0);
    EXPECT_STREQ(skills->name[1310], "「穿刺突」　");
    int rows = 0;
    for (int id = 0; id < SKILL_ID_COUNT; ++id) {
        if (skills->name[id][0] == 0) continue;
        ++rows;
        // The limit is in bytes: a double-byte character takes two, so 40 bytes hold 20 of them.
        EXPECT_LE(Bytes(skills->name[id]), 40u) << id;
        for (int k = 0; k < 4; ++k) EXPECT_NE(skills->description[k][id], nullptr);
    }
    // Row 0 with its dashes is counted too, which leaves 822 rows with an id above 0.
    EXPECT_EQ(rows, 823);
}

TEST_F(TablesTest, ItemTableRows) {
    EXPECT_STREQ(items->names[0], "--");
    EXPECT_STREQ(items->descriptionLines[3][0], "----");
    int defined = 0;
    for (int id = 1; id < ITEM_ID_COUNT; ++id) {
        // Compares pointers, not text: ids without an item share the name entry of id 61. A
        // separate copy of that text would count as a defined item.
        bool placeholder = items->names[id] == items->names[61];
        // 60 + 240 + 100 + 180 ids make the 580 defined items expected below.
        bool inRange = (id <= 60) || (id >= 201 && id <= 440) || (id >= 501 && id <= 600) || (id >= 801 && id <= 980);
        EXPECT_EQ(!placeholder, inRange) << id;
        if (!placeholder) ++defined;
        for (int s = 0; s < 27; ++s) {
            // Ids up to 200 carry no percent bonus and ids from 201 no base bonus. Percent bonuses
            // are never negative, while base ones can be, like the -12 ATK of item 33.
            if (id <= 200) { EXPECT_EQ(CEquipList::percentBonus[id][s], 0) << id; }
            if (id >= 201) { EXPECT_EQ(CEquipList::baseBonus[id][s], 0) << id; }
            EXPECT_GE(CEquipList::percentBonus[id][s], 0);
        }
        // Entry 18 is the void affinity, which no item may change.
        EXPECT_EQ(CEquipList::flatBonus[id][18], 0);
        if (id >= 801) { EXPECT_EQ(CEquipList::price[id], 0); }
    }
    EXPECT_EQ(defined, 580);
    EXPECT_EQ(CEquipList::price[5], 240);
    EXPECT_EQ(CEquipList::upgradePercent[12], 40);
    EXPECT_EQ(CEquipList::upgradePercent[40], 2);
    EXPECT_EQ(CEquipList::upgradePercent[41], 0);
    EXPECT_EQ(CEquipList::upgradePercent[204], 10);
    EXPECT_EQ(CEquipList::upgradePercent[205], 0);
    EXPECT_EQ(CEquipList::percentBonus[415][STAT_ATK], 1680);
    EXPECT_EQ(CEquipList::price[440], 9999999);
    EXPECT_EQ(CEquipList::price[555], 60);
    EXPECT_EQ(CEquipList::price[581], 500000);
    EXPECT_EQ(CEquipList::flatBonus[257][STAT_EVA], 8);
    EXPECT_EQ(CEquipList::baseBonus[33][STAT_ATK], -12);
    int percentItems = 0;
    for (int id = 201; id <= 500; ++id) {
        bool any = false;
        for (int s = 0; s < 27; ++s) any |= CEquipList::percentBonus[id][s] > 0;
        percentItems += any;
    }
    EXPECT_EQ(percentItems, 211);
}

TEST_F(TablesTest, ApplyEquipmentScalesByUpgrade) {
    CCharacter* c = Rec(1);
    // Puts the layers back to the character's own values, so each ApplyEquipment call is measured
    // alone instead of on top of the one before.
    c->SetBaseParameters(1);
    CEquipList::upgradeLevel[33] = 0;
    items->ApplyEquipment(1, 33, 0);
    EXPECT_EQ(c->statBase[STAT_ATK], 92 - 12);
    EXPECT_EQ(c->statBase[STAT_SPD], 88 + 8);
    c->SetBaseParameters(1);
    items->ApplyEquipment(1, 33, 3);  // factor 130: -12 -> -15, +8 -> +10
    // -12 * 130 / 100 is -15.6 and 8 * 130 / 100 is 10.4. Both are cut toward zero, so the loss
    // becomes -15 and not -16.
    EXPECT_EQ(c->statBase[STAT_ATK], 92 - 15);
    EXPECT_EQ(c->statBase[STAT_SPD], 88 + 10);
    c->SetBaseParameters(1);
    items->ApplyEquipment(1, 61, 0);
    items->ApplyEquipment(1, 18, 0);
    for (int s = 0; s < 27; ++s) {
        EXPECT_EQ(c->statBase[s], s == 0 ? 124 : (s >= 3 && s <= 7 ? c->statBase[s] : 0));
        EXPECT_EQ(c->statPercent[s], 100);
        EXPECT_EQ(c->statFlat[s], 0);
    }
    items->ApplyEquipment(1, 0, 0);     // empty slot id: ignored
    items->ApplyEquipment(1, 2000, 0);  // out of range: ignored
    items->ApplyEquipment(100, 5, 0);
}

struct RegenCase {
    int number;
    int item;
    int skillSlot;  // slot to give level 1 (-1 none)
    int hp, mp;
};
// Character 1 regenerates 12 HP and 3 MP without an item, so item 320 with +2 and +1 gives 14 and
// 4. On character 13 skill 257 counts the same item twice, which turns 12 and 2 into 16 and 4.
// Item 31 takes 8 HP: 12 becomes 4, but the 6 of character 16 stops at 1.
const RegenCase kRegen[] = {
    {1, 13, -1, 15, 3}, {1, 14, -1, 16, 3}, {1, 15, -1, 18, 3}, {1, 45, -1, 15, 3}, {1, 46, -1, 18, 3},
    {1, 16, -1, 12, 4}, {1, 17, -1, 12, 5}, {1, 36, -1, 12, 4}, {1, 42, -1, 12, 4}, {1, 43, -1, 12, 5},
    {1, 294, -1, 14, 3}, {1, 299, -1, 14, 3}, {1, 317, -1, 14, 3}, {1, 387, -1, 14, 3},
    {1, 305, -1, 13, 3}, {1, 381, -1, 13, 3}, {1, 297, -1, 12, 4},
    {1, 320, -1, 14, 4}, {1, 438, -1, 14, 4},
    {1, 31, -1, 4, 3}, {1, 32, -1, 12, 1}, {16, 31, -1, 1, 1}, {16, 32, -1, 6, 0},
    {1, 18, -1, 12, 3},
    {13, 320, 20, 16, 4},  // skill 257: twice
    {52, 438, 23, 12, 4},  // skill 359: twice
};

TEST_F(TablesTest, ReserveRegenerationItems) {
    for (const RegenCase& rc : kRegen) {
        ResetRecord(rc.number);
        // Needed by the row with skill 257, which doubles item effects only for a character who
        // has joined.
        party->joined[rc.number] = 1;
        CCharacter* c = Rec(rc.number);
        c->SetBaseParameters(rc.number);
        // The level is set by slot, after SetBaseParameters has put the character's skill ids
        // there.
        if (rc.skillSlot >= 0) c->skills[rc.skillSlot].level = 1;
        c->equipment[1] = rc.item;
        c->RecomputeStats(1);
        EXPECT_EQ(c->reserveHpRegen, rc.hp) << rc.number << " item " << rc.item;
        EXPECT_EQ(c->reserveMpRegen, rc.mp) << rc.number << " item " << rc.item;
        CEquipList::upgradeLevel[rc.item] = 5;  // the specials are not scaled
        c->RecomputeStats(1);
        EXPECT_EQ(c->reserveHpRegen, rc.hp);
        // upgradeLevel is kept per item, not per character, so a level left behind would reach
        // later rows with the same item.
        CEquipList::upgradeLevel[rc.item] = 0;
        if (rc.number > 4) party->joined[rc.number] = 0;
    }
}

TEST_F(TablesTest, SkillMpRecoveryAddsToReserveMp) {
    ResetRecord(32);  // reserve MP 2, holds skill 306 in slot 21
    CCharacter* c = Rec(32);
    c->SetBaseParameters(32);
    // Stops the test if the slot holds another skill, since the level set next would then go to
    // the wrong one.
    ASSERT_EQ(c->skills[21].id, 306);
    c->skills[21].level = 2;
    c->RecomputeStats(1);
    EXPECT_EQ(c->reserveMpRegen, 4);
}

// One row is a run of entries, first to last inclusive, that gain the same amount in one layer. A
// skill with several effects takes several rows.
struct SkillEffectCase {
    int id, level;
    int layer;  // 0 base, 1 flat
    int first, last;
    int64_t amount;
};
// Rows of one skill and level must stand next to each other, because the test gathers them as a
// run. Skill 8 fits 1.5 per level rounded down: 1, 3, 4 and 7 at levels 1, 2, 3 and 5.
const SkillEffectCase kEffects[] = {
    {8, 1, 0, 7, 7, 1}, {8, 2, 0, 7, 7, 3}, {8, 3, 0, 7, 7, 4}, {8, 5, 0, 7, 7, 7}, {20, 5, 0, 7, 7, 7},
    {44, 4, 0, 7, 7, 9}, {44, 5, 0, 7, 7, 11},
    {11, 1, 1, 10, 17, 6}, {11, 5, 1, 10, 17, 32}, {12, 2, 1, 19, 26, 6},
    {1, 3, 0, 0, 0, 12}, {2, 3, 1, 1, 1, 3}, {3, 3, 1, 2, 2, 6}, {9, 2, 1, 8, 8, 12}, {10, 2, 1, 9, 9, 10},
    {25, 2, 0, 0, 0, 24}, {26, 2, 1, 1, 1, 4}, {32, 2, 0, 7, 7, 12}, {33, 1, 1, 8, 8, 20}, {35, 1, 1, 10, 17, 15},
    {36, 1, 1, 19, 26, 8}, {37, 2, 0, 0, 0, 16}, {71, 1, 0, 0, 0, 12}, {78, 2, 0, 7, 7, 6},
    {88, 1, 0, 0, 0, 16}, {91, 2, 0, 3, 3, 30}, {95, 1, 0, 7, 7, 9},
    {176, 2, 0, 3, 3, 2}, {176, 2, 0, 7, 7, 2}, {176, 2, 1, 8, 8, 12},
    {181, 1, 1, 8, 8, 32}, {196, 3, 0, 0, 0, 4}, {196, 3, 1, 19, 26, 15}, {212, 2, 1, 8, 8, 64},
    {388, 2, 0, 0, 0, 2}, {388, 2, 0, 3, 7, 2}, {408, 3, 1, 8, 8, 30}, {424, 2, 0, 0, 0, 20}, {425, 2, 1, 10, 17, 12},
    {425, 2, 1, 19, 26, 8}, {429, 1, 1, 20, 20, 128}, {430, 3, 0, 5, 5, 24}, {433, 7, 1, 1, 1, 7},
    {441, 2, 0, 0, 0, 14}, {443, 1, 0, 0, 0, 10}, {463, 2, 0, 7, 7, 8}, {464, 3, 0, 0, 0, 6},
    {464, 3, 0, 3, 7, 6}, {466, 4, 0, 5, 5, 12}, {483, 5, 0, 5, 5, 6}, {483, 5, 1, 8, 8, 40},
    {484, 3, 0, 7, 7, 3}, {484, 3, 1, 8, 8, 12}, {485, 2, 1, 20, 21, 24}, {485, 2, 1, 25, 25, 24},
    {1131, 2, 0, 0, 0, 2}, {1131, 2, 0, 3, 7, 2}, {1141, 1, 0, 0, 0, -6}, {1141, 1, 0, 3, 3, 6}, {1141, 1, 1, 1, 1, -3},
    {1151, 2, 0, 5, 5, 12}, {1151, 2, 0, 0, 0, -12}, {1151, 2, 1, 1, 1, -6}, {1211, 2, 1, 10, 13, 6}, {1221, 5, 0, 0, 0, 6}, {1221, 5, 0, 3, 7, 6},
    {1222, 3, 1, 10, 17, 12}, {1223, 3, 1, 19, 26, 6},
};

TEST_F(TablesTest, ApplySkillAmounts) {
    // Rows with the same id and level together give the skill's whole effect.
    CCharacter* c = Rec(40);
    const int count = sizeof(kEffects) / sizeof(kEffects[0]);
    for (int r = 0; r < count; ++r) {
        const SkillEffectCase& e = kEffects[r];
        // The first row of a run has already checked the whole skill, so the others are skipped.
        if (r > 0 && kEffects[r - 1].id == e.id && kEffects[r - 1].level == e.level) continue;
        int64_t want[2][27] = {};
        // For skill 176 at level 2 this joins three rows: base entries 3 and 7 expect 2 each and
        // flat entry 8 expects 12. Entries named by no row stay 0, so an effect in the wrong place
        // fails too.
        for (int q = r; q < count && kEffects[q].id == e.id && kEffects[q].level == e.level; ++q)
            for (int i = kEffects[q].first; i <= kEffects[q].last; ++i) want[kEffects[q].layer][i] += kEffects[q].amount;
        // Clears the layers by hand, so that what remains after ApplySkill is the skill's share
        // without the character's own values.
        for (int i = 0; i < 27; ++i) c->statBase[i] = c->statFlat[i] = 0;
        skills->ApplySkill(40, e.id, e.level);
        for (int i = 0; i < 27; ++i) {
            EXPECT_EQ(c->statBase[i], want[0][i]) << "skill " << e.id << " base " << i;
            EXPECT_EQ(c->statFlat[i], want[1][i]) << "skill " << e.id << " flat " << i;
        }
        // Level 0 adds nothing.
        for (int i = 0; i < 27; ++i) c->statBase[i] = c->statFlat[i] = 0;
        skills->ApplySkill(40, e.id, 0);
        // The OR is 0 only if both values are 0; a sum could hide +6 against -6.
        for (int i = 0; i < 27; ++i) EXPECT_EQ(c->statBase[i] | c->statFlat[i], 0) << e.id;
    }
    skills->ApplySkill(0, 1, 5);  // record 0: nothing, no crash
}

TEST_F(TablesTest, ExclusiveSkillsAskForTheirPartner) {
    CCharacter* c = Rec(45);
    party->joined[45] = 1;
    for (int i = 0; i < 27; ++i) c->statFlat[i] = 0;
    // With 446 learned in slot 0, neither 447 nor 448 may add anything.
    c->skills[0] = {446, 1};
    skills->ApplySkill(45, 447, 2);
    skills->ApplySkill(45, 448, 2);
    EXPECT_EQ(c->statFlat[10], 0);
    EXPECT_EQ(c->statFlat[19], 0);
    c->skills[0] = {447, 2};
    skills->ApplySkill(45, 447, 2);
    skills->ApplySkill(45, 448, 2);
    EXPECT_EQ(c->statFlat[10], 14);  // 7 per level, not the text's 6
    // 448 gives way to 447, which is still in slot 0. Once the slot is emptied, 448 adds its 8.
    EXPECT_EQ(c->statFlat[19], 0);
    c->skills[0] = {0, 0};
    skills->ApplySkill(45, 448, 2);
    EXPECT_EQ(c->statFlat[19], 8);
    // Without joining, the partner levels read 0.
    party->joined[45] = 0;
    // Skill 466 shuts out 467, but for a character who has not joined its level reads 0, so 467
    // adds 4 SPD. After joining, the same slot blocks it.
    c->skills[0] = {466, 1};
    for (int i = 0; i < 27; ++i) c->statBase[i] = 0;
    skills->ApplySkill(45, 467, 1);
    EXPECT_EQ(c->statBase[STAT_SPD], 4);
    party->joined[45] = 1;
    for (int i = 0; i < 27; ++i) c->statBase[i] = 0;
    skills->ApplySkill(45, 467, 1);
    EXPECT_EQ(c->statBase[STAT_SPD], 0);
    party->joined[45] = 0;
}

TEST_F(TablesTest, LearnableSkillsLayout) {
    CCharacter* c = Rec(1);
    c->SetLearnableSkills(1);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(c->skills[k].id, k + 1);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(c->learnState[k], (k == 0 || k == 1 || k == 5) ? 1 : 0) << k;
    for (int k = 12; k < 18; ++k) EXPECT_EQ(c->skills[k].id, 0);
    EXPECT_EQ(c->skills[18].id, 120);
    EXPECT_EQ(c->skills[19].id, 121);
    // Entry 12 + k of boostUnlocks sets the grade of the boost in slot k: entry 12 changes slot 0,
    // entry 15 slot 3. An entry below 12 opens the slot of its own number, as entry 9 does for
    // character 7.
    c->boostUnlocks[12] = 3;
    c->SetLearnableSkills(1);
    EXPECT_EQ(c->skills[0].id, 71);
    EXPECT_EQ(c->learnState[0], 3);
    // Going from 3 back to 2 must give 37, so the slot has to follow the current unlock value and
    // not only move upward.
    c->boostUnlocks[12] = 2;
    c->SetLearnableSkills(1);
    EXPECT_EQ(c->skills[0].id, 37);

    CCharacter* c3 = Rec(3);
    c3->boostUnlocks[15] = 2;
    c3->SetLearnableSkills(3);
    EXPECT_EQ(c3->skills[3].id, 28);
    c3->boostUnlocks[15] = 3;
    c3->SetLearnableSkills(3);
    EXPECT_EQ(c3->skills[3].id, 91);

    CCharacter* c7 = Rec(7);
    c7->SetLearnableSkills(7);
    EXPECT_EQ(c7->learnState[9], 0);
    c7->boostUnlocks[9] = 1;
    c7->SetLearnableSkills(7);
    EXPECT_EQ(c7->learnState[9], 1);
}

TEST_F(TablesTest, SubclassSkillsAndModifiers) {
    CCharacter* c = Rec(2);
    c->SetSubclassSkills(103);
    const int want[] = {1030, 1031, 1032, 1023, 1024, 1025, 1330, 1331};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(c->skills[40 + k].id, want[k]);
    EXPECT_EQ(c->skills[48].id, 0);
    c->skills[41].level = 2;
    // Leaving a subclass clears the ids but keeps the levels, so coming back finds skill 1031 at
    // level 2 again. Clearing both would lose the learned levels.
    c->SetSubclassSkills(0);
    for (int k = 40; k < 60; ++k) EXPECT_EQ(c->skills[k].id, 0);
    EXPECT_EQ(c->skills[41].level, 2);
    c->SetSubclassSkills(103);
    EXPECT_EQ(c->skills[41].id, 1031);
    EXPECT_EQ(c->skills[41].level, 2);

    for (int i = 0; i < 27; ++i) c->statBase[i] = c->statFlat[i] = 0;
    c->ApplySubclassModifiers(113);
    for (int i = 0; i < 27; ++i) {
        // Subclass 113 adds 3 to base HP and to entries 3 to 7. At level 100 that makes base HP
        // 127, and 127 * 106 / 10 + 10 = 1356, as in the recomputation cases.
        EXPECT_EQ(c->statBase[i], (i == 0 || (i >= 3 && i <= 7)) ? 3 : 0);
        EXPECT_EQ(c->statFlat[i], 0);
    }
    c->ApplySubclassModifiers(99);
    c->ApplySubclassModifiers(123);
    // Subclass numbers 99 and 123 add nothing, so the 3 from 113 still stands alone.
    EXPECT_EQ(c->statBase[0], 3);
}

TEST_F(TablesTest, BaseParameterSlotLayout) {
    CCharacter* c = Rec(43);
    // These levels are set before the call to show which survive: 3 is kept, while 0 and -2 become
    // 1 in slots that receive a skill. The id 999 in slot 37 has to go.
    c->skills[30].level = 0;
    c->skills[31].level = 3;
    c->skills[32].level = -2;
    c->skills[33].level = 4;
    c->skills[37] = {999, 7};
    c->SetBaseParameters(43);
    EXPECT_EQ(c->skills[30].id, 710);
    EXPECT_EQ(c->skills[30].level, 1);
    EXPECT_EQ(c->skills[31].level, 3);
    EXPECT_EQ(c->skills[32].id, 712);
    EXPECT_EQ(c->skills[32].level, 1);
    EXPECT_EQ(c->skills[33].id, 0);  // no awakening item yet
    EXPECT_EQ(c->skills[33].level, 4);
    EXPECT_EQ(c->skills[25].id, 0);
    EXPECT_EQ(c->skills[37].id, 0);
    // Having obtained item 924 + number, 967 here, fills slots 25, 26 and 33. Slot 33 keeps level
    // 0, unlike slots 30 and 32, which were raised to 1.
    CEquipList::everObtained[924 + 43] = 1;
    c->skills[33].level = 0;
    c->SetBaseParameters(43);
    EXPECT_EQ(c->skills[25].id, 444);
    EXPECT_EQ(c->skills[26].id, 398);
    EXPECT_EQ(c->skills[33].id, 713);
    EXPECT_EQ(c->skills[33].level, 0);
    CEquipList::everObtained[924 + 43] = 0;

    CCharacter* c25 = Rec(25);
    c25->SetBaseParameters(25);
    EXPECT_EQ(c25->skills[30].id, 620);
    EXPECT_EQ(c25->skills[31].id, 0);

    // A number without a row resets the layers only.
    CCharacter* z = Rec(77);
    z->expRate = 55;
    z->skills[3] = {8, 2};
    z->SetBaseParameters(77);
    EXPECT_EQ(z->expRate, 55);
    EXPECT_EQ(z->skills[3].id, 8);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(z->statEffective[i], 0);
        EXPECT_EQ(z->statPercent[i], 100);
    }
}

TEST_F(TablesTest, VoidAffinityKeepsTheTableValue) {
    CCharacter* c = Rec(48);  // void 400
    party->joined[48] = 1;
    c->SetBaseParameters(48);
    c->subclass = 121;
    // Raises, a subclass, two items and twelve skills at level 5 act together, yet entry 18 must
    // stay at 400. The level 1 element boost, for one, raises fire from 110 to 116 and leaves void
    // alone.
    for (auto& v : c->statRaises) v = 9;
    c->equipment[0] = 58;
    c->equipment[1] = 440;
    for (int k = 0; k < 12; ++k) c->skills[k].level = 5;
    c->RecomputeStats(1);
    EXPECT_EQ(c->statEffective[18], 400);
    party->joined[48] = 0;
}

TEST_F(TablesTest, IdentityNamesWithinLimits) {
    for (int n = 1; n <= 56; ++n) {
        const CCharacter* c = Rec(n);
        EXPECT_GT(Bytes(c->fullName), 0u);
        EXPECT_LE(Bytes(c->fullName), 25u) << n;
        EXPECT_LE(Bytes(c->shortName), 12u) << n;
        EXPECT_LE(Bytes(party->classNames[n]), 24u) << n;
    }
    for (int n : {8, 9, 12, 21, 54}) EXPECT_STREQ(Rec(n)->fullName, Rec(n)->shortName);
}

// A fresh folder holding CharaGraph/ with a solid picture saved under each
// of the names.
std::filesystem::path PortraitFolder(const std::string& tag, std::initializer_list<const char*> names) {
    namespace fs = std::filesystem;
    // The process id keeps two test runs at the same time from sharing a folder.
    fs::path dir = fs::temp_directory_path() / (tag + std::to_string(getpid()));
    fs::create_directories(dir / "CharaGraph");
    std::vector<uint32_t> pixels(16 * 16, 0xFF336699u);
    int image = CreateImageFromPixels(pixels.data(), 16, 16);
    EXPECT_GT(image, 0);
    for (const char* name : names) EXPECT_EQ(SaveImagePng(image, (dir / "CharaGraph" / name).c_str()), 0);
    DeleteImage(image);
    return dir;
}

// The user's CharaGraph pictures are tried before the packed ones.
TEST(Portraits, UserPictureOverridesEachPortraitOnItsOwn) {
    namespace fs = std::filesystem;
    fs::path dir = PortraitFolder("tables_portraits_", {"05_SS.png", "07_L.png"});

    fs::path old = fs::current_path();
    // CharaGraph is looked up from the working directory, so the change must come before the
    // constructors, which already load the small and tiny portraits.
    fs::current_path(dir);
    CCharacter five(5, nullptr);
    CCharacter six(6, nullptr);
    CParty party;
    party.LoadLargePortrait(7);
    int seven = party.characters[7]->portraitLarge;
    // A second load of 7 must keep the handle noted above, not replace it with a new one.
    party.LoadLargePortrait(7);
    party.LoadLargePortrait(8);
    party.LoadLargePortrait(0);
    party.LoadLargePortrait(100);
    fs::current_path(old);

    EXPECT_GT(five.portraitTiny, 0);
    EXPECT_EQ(five.portraitSmall, -1);  // no archive in the temp folder
    EXPECT_EQ(six.portraitTiny, -1);
    EXPECT_EQ(six.portraitSmall, -1);
    // The party's records find theirs from one listing of the folder.
    EXPECT_GT(party.characters[5]->portraitTiny, 0);
    EXPECT_EQ(party.characters[5]->portraitSmall, -1);
    EXPECT_EQ(party.characters[6]->portraitTiny, -1);
    EXPECT_GT(std::strlen(five.fullName), 0u);
    EXPECT_GT(seven, 0);
    EXPECT_EQ(party.characters[7]->portraitLarge, seven);  // loaded once
    // A handle above 0 is a loaded picture, -1 a load that found none, and 0 one that is not
    // loaded. Record 8 was tried here, while the call for record 0 left it at 0.
    EXPECT_EQ(party.characters[8]->portraitLarge, -1);
    EXPECT_EQ(party.characters[0]->portraitLarge, 0);

    // Formation 1, 2, 3, 7: the refresh keeps 7 and frees the others.
    party.formation[3] = 7;
    party.characters[8]->portraitLarge = -1;
    // LoadPortraits reads the folder again, so the working directory has to point there once more.
    fs::current_path(dir);
    party.LoadPortraits();
    fs::current_path(old);
    EXPECT_EQ(party.characters[7]->portraitLarge, seven);
    EXPECT_EQ(party.characters[8]->portraitLarge, 0);
    EXPECT_EQ(party.characters[4]->portraitLarge, 0);
    // Character 1 is in the formation, so its portrait was tried and not found. Character 4 is
    // outside it and stays at 0.
    EXPECT_EQ(party.characters[1]->portraitLarge, -1);
    fs::remove_all(dir);
}

// A user picture whose header reads but whose pixels do not decode gives way
// to the built-in portrait (none in this folder), whichever of the three it
// replaces, even while the start-up puts decoding off.
TEST(Portraits, AUserPictureThatDoesNotDecodeGivesWayToTheBuiltInOne) {
    namespace fs = std::filesystem;
    fs::path dir = PortraitFolder("tables_damaged_portraits_", {"05_S.png", "05_SS.png", "05_L.png"});
    for (const char* name : {"05_S.png", "05_SS.png", "05_L.png"}) {
        std::string bytes;
        {
            // The inner block closes the reader before the same file is written.
            std::ifstream in(dir / "CharaGraph" / name, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_GT(bytes.size(), 40u);
        // A PNG starts with 8 signature bytes and a 25-byte IHDR chunk, 33 in all. Keeping these
        // and the file length lets the picture size be read while the pixel data is ruined.
        for (size_t i = 33; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);  // past the header
        std::ofstream(dir / "CharaGraph" / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path old = fs::current_path();
    fs::current_path(dir);
    // The small and tiny portraits load while decoding is put off, the large one after it is on
    // again, so both ways meet a damaged file and must end at -1.
    plat::DeferPictureDecoding(true);
    CCharacter five(5, nullptr);
    CParty party;
    plat::DeferPictureDecoding(false);
    party.LoadLargePortrait(5);
    fs::current_path(old);
    EXPECT_EQ(five.portraitSmall, -1);
    EXPECT_EQ(five.portraitTiny, -1);
    EXPECT_EQ(party.characters[5]->portraitLarge, -1);
    fs::remove_all(dir);
}

}  // namespace
