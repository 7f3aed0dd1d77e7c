// Character record: construction, identity and the statistics chain.
#include "tables/character.h"

#include <cstdio>
#include <cstring>

#include "platform/system/files.h"
#include "platform/platform.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/roster_tables.h"

namespace {

// Double to signed 64-bit, truncating toward zero; values beyond the range
// saturate instead of being undefined.
int64_t TruncToInt64(double v) {
    // Only NaN differs from itself; it becomes 0.
    if (!(v == v)) return 0;
    // The literal rounds up to 2^63 as a double, one past the largest int64_t, so the test has to
    // be >= for the cast below to stay defined.
    if (v >= 9223372036854775807.0) return INT64_MAX;
    if (v <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(v);
}

}  // namespace

// Leaves the effective statistics at 0; they hold real values only once RecomputeStats has run.
CCharacter::CCharacter(int32_t number_, RecordParty* party_, const plat::StreamFolderListing* pictures) {
    // Wipes the whole object bytewise, so members that need construction of their own, or virtual
    // functions, must not be added to the class. It also zeroes the picture handles that
    // SetIdentity tests before deleting.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    party = party_;
    number = number_;
    portraitLarge = 0;
    portraitSmall = 0;
    portraitTiny = 0;
    level = 1;
    exp = 0;
    for (int i = 0; i < STAT_COUNT; ++i) {
        statEffective[i] = 0;
        statBase[i] = 0;
        statFlat[i] = 0;
        statPercent[i] = 100;
    }
    skillPoints = 3;
    levelBonusStock = 0;
    SetIdentity(number_, pictures);
}

namespace {

// The player's own picture CharaGraph/NAME, decoded at once; -1 when there
// is none or it does not decode.
int32_t LoadPlayerPicture(const plat::StreamFolderListing* pictures, const char (&name)[32]) {
    // Without a listing the file is simply tried. A listing can only rule a name out, so the load
    // may still give -1.
    if (pictures != nullptr && !pictures->MayHold(name)) return -1;
    char path[64];
    std::snprintf(path, sizeof(path), "CharaGraph/%s", name);
    return plat::LoadImageNow(path);
}

}  // namespace

void CCharacter::SetIdentity(int32_t n, const plat::StreamFolderListing* pictures) {
    // Release whatever was held; a reused record loads its L picture again.
    if (portraitLarge != 0) DeleteImage(portraitLarge);
    if (portraitSmall != 0) DeleteImage(portraitSmall);
    if (portraitTiny != 0) DeleteImage(portraitTiny);
    portraitLarge = 0;
    const CharacterIdentity* row = GetCharacterIdentity(n);
    if (row == nullptr) return;
    std::snprintf(fullName, sizeof(fullName), "%s", row->fullName);
    std::snprintf(shortName, sizeof(shortName), "%s", row->shortName);

    // The player's own pictures are decoded at once: one that does not
    // decode gives way to the built-in picture.
    char name[32];
    // Character 3 looks for 03_S.png and 03_SS.png. Each size falls back to the built-in picture
    // by itself, so a player may replace just one of them.
    std::snprintf(name, sizeof(name), "%02d_S.png", n);
    portraitSmall = LoadPlayerPicture(pictures, name);
    std::snprintf(name, sizeof(name), "%02d_SS.png", n);
    portraitTiny = LoadPlayerPicture(pictures, name);
    char path[256];
    if (portraitSmall == -1) {
        std::snprintf(path, sizeof(path), "%s/Chara/%s_S.png", row->smallFolder, row->pictureName);
        portraitSmall = LoadImage(path, 0);
    }
    if (portraitTiny == -1) {
        std::snprintf(path, sizeof(path), "%s/Chara/%s_SS.png", row->tinyFolder, row->pictureName);
        portraitTiny = LoadImage(path, 0);
    }
}

void CCharacter::SetBaseParameters(int32_t n) {
    // Everything derived is reset first, so a recomputation starts afresh instead of piling
    // bonuses on the previous result.
    for (int i = 0; i < STAT_COUNT; ++i) {
        statEffective[i] = 0;
        statBase[i] = 0;
        statPercent[i] = 100;
        statFlat[i] = 0;
    }
    const BaseParameterRow* row = GetBaseParameterRow(n);
    if (row == nullptr) return;

    expRate = row->expRate;
    statRaiseRate = row->raiseRate;
    // These four go straight into the effective layer because ApplyLevelFormulas does not touch
    // them. The statistics set in statBase below are the ones it computes from level, overwriting
    // their effective values.
    statEffective[STAT_MAX_MP] = row->mp;
    statEffective[STAT_MAX_TP] = row->tp;
    statEffective[STAT_EVA] = row->eva;
    statEffective[STAT_ACC] = row->acc;
    reserveHpRegen = row->rhp;
    reserveMpRegen = row->rmp;
    mpLevelDivisor = row->div;
    statBase[STAT_MAX_HP] = row->hp;
    statBase[STAT_ATK] = row->atk;
    statBase[STAT_DEF] = row->def;
    statBase[STAT_MAG] = row->mag;
    statBase[STAT_MND] = row->mnd;
    statBase[STAT_SPD] = row->spd;
    const ResistanceRow* res = GetResistanceRow(n);
    for (int i = 0; i < 17; ++i) statEffective[10 + i] = res->values[i];

    // Clears the ids but not the levels, so what was learned survives. The slots are laid out as
    // 0-19 learnable, 20-29 listed and awakening skills, 30 onwards spells, 40-59 subclass.
    for (int i = 0; i < SKILL_SLOT_COUNT; ++i) skills[i].id = 0;
    SetLearnableSkills(number);
    SetSubclassSkills(subclass);

    const SkillListRow* list = GetSkillListRow(n);
    int slot = 20;
    for (int k = 0; k < 10 && list->skills[k] != 0; ++k) skills[slot++].id = list->skills[k];
    for (int k = 0; k < list->spellCount; ++k) {
        SkillSlot& s = skills[30 + k];
        // Ids run in blocks of five per character: the second spell (k = 1) of character 2 is 506.
        // A listed spell counts as known, hence the least level of 1.
        s.id = 500 + 5 * (n - 1) + k;
        if (s.level < 1) s.level = 1;
    }
    if (CEquipList::everObtained[924 + n] >= 1) {
        // Continues at the slot where the listed skills stopped; the bound of 30 keeps the
        // awakening skills out of the spell slots.
        for (int k = 0; k < 10 && list->awakening[k] != 0 && slot < 30; ++k)
            skills[slot++].id = list->awakening[k];
        if (list->awakeningSpell != 0) {
            SkillSlot& s = skills[30 + list->spellCount];
            s.id = list->awakeningSpell;
            // The floor here is 0, not 1: obtaining the item lists the spell without giving a
            // level in it.
            if (s.level < 0) s.level = 0;
        }
    }
}

void CCharacter::SetLearnableSkills(int32_t n) {
    for (int k = 0; k < 20; ++k) {
        learnState[k] = 0;
        skills[k].id = 0;
    }
    const LearnableRow* row = GetLearnableRow(n);
    if (row != nullptr) {
        // The row's entries count from 1 and end at the first 0.
        for (int j = 0; j < 6 && row->boosts[j] != 0; ++j) learnState[row->boosts[j] - 1] = 1;
    }
    for (int k = 0; k < 12; ++k)
        if (boostUnlocks[k] > 0) learnState[k] = 1;
    for (int k = 0; k < 8; ++k) {
        // Runs after the two loops above, so that states 2 and 3 replace a 1 set there.
        if (boostUnlocks[12 + k] == 2) learnState[k] = 2;
        else if (boostUnlocks[12 + k] == 3) learnState[k] = 3;
    }
    for (int k = 0; k < 12; ++k) {
        int state = learnState[k];
        if (n != 3) {
            // States 0 and 1 give the same id. Slot 4 holds skill 5, or 41 in state 2 and 75 in
            // state 3; for character 3 it holds 29, or 92 in state 3.
            skills[k].id = state == 2 ? k + 37 : state == 3 ? k + 71 : k + 1;
        } else {
            skills[k].id = state == 3 ? k + 88 : k + 25;
        }
    }
    learnState[19] = 1;
    learnState[18] = 1;
    skills[18].id = 120;
    skills[19].id = 121;
}

void CCharacter::SetSubclassSkills(int32_t s) {
    // Cleared before the lookup, so a record without a subclass row keeps none of the former
    // skills.
    for (int i = 40; i < 60; ++i) skills[i].id = 0;
    const SubclassRow* row = GetSubclassRow(s);
    if (row == nullptr) return;
    for (int k = 0; k < 20 && row->skills[k] != 0; ++k) skills[40 + k].id = row->skills[k];
}

void CCharacter::ApplySubclassModifiers(int32_t s) {
    const SubclassRow* row = GetSubclassRow(s);
    if (row == nullptr) return;
    for (const StatModifier& m : row->mods) {
        if (m.layer == MOD_END) break;
        // Base amounts pass through the level formula and the percentage; flat ones are added
        // after both. The range from first to last is inclusive.
        int64_t* layer = m.layer == MOD_BASE ? statBase : statFlat;
        for (int i = m.first; i <= m.last; ++i) layer[i] += m.amount;
    }
}

// v is the maximum MP before the bonus, and the result may at most double it: with v 30, level 80
// and divisor 2, 30 + 40 = 70 is cut to 60. A divisor of zero or less means no growth and guards
// the division.
void CCharacter::ApplyLevelBonus(int64_t v) {
    if (mpLevelDivisor <= 0) return;
    statEffective[STAT_MAX_MP] += level / mpLevelDivisor;
    if (statEffective[STAT_MAX_MP] > v * 200 / 100) statEffective[STAT_MAX_MP] = v * 200 / 100;
}

void CCharacter::ApplyBoostItems() {
    for (int k = 0; k < 8; ++k) {
        int32_t n = boostUses[k];
        if (n <= 0) continue;
        // The first ten items count double and later ones single: 15 items give 25. Indexes 1 and
        // 2 skip this and gain one per item directly in the effective layer, since no level
        // formula reads their base.
        int32_t amount = n <= 10 ? 2 * n : 20 + (n - 10);
        if (k == 1 || k == 2) statEffective[k] += n;
        else statBase[k] += amount;
    }
}

void CCharacter::ApplyRaisesAndBonuses() {
    // Products in 64 bits: the counters themselves are 32-bit.
    statPercent[0] += 2 * int64_t{statRaises[0]};
    for (int k = 1; k <= 5; ++k) statPercent[k + 2] += 2 * int64_t{statRaises[k]};
    for (int k = 6; k <= 13; ++k) statPercent[k + 4] += statRaises[k];
    statPercent[0] += 3 * int64_t{levelBonus[0]};
    for (int k = 1; k <= 5; ++k) statPercent[k + 2] += 3 * int64_t{levelBonus[k]};
}

void CCharacter::ApplySetBonus() {
    // All four pieces must be worn, each in its own slot; a partial set gives nothing.
    if (equipment[0] != 5 || equipment[1] != 257 || equipment[2] != 265 || equipment[3] != 249) return;
    statPercent[0] += 50;
    for (int i = 3; i <= 7; ++i) statPercent[i] += 50;
    for (int i = 10; i <= 17; ++i) statFlat[i] += 50;
    for (int i = 19; i <= 26; ++i) statFlat[i] += 20;
}

// With base 50 at level 10, statistic 0 becomes 5 * 16 + 10 = 90, statistics 3 to 6 become 5 * 14
// + 4 = 74, and statistic 7 becomes 100 / 32, truncated to 3. Bonuses meant for these must sit in
// the base, percent or flat layer, as the effective value is replaced.
void CCharacter::ApplyLevelFormulas() {
    double L = static_cast<double>(level);
    statEffective[0] = TruncToInt64(static_cast<double>(statBase[0]) / 10.0 * (L + 6.0)) + 10;
    for (int i = 3; i <= 6; ++i)
        statEffective[i] = TruncToInt64(static_cast<double>(statBase[i]) / 10.0 * (L + 4.0)) + 4;
    statEffective[7] = TruncToInt64(static_cast<double>(statBase[7]) / 10.0 * (L + 10.0) / 32.0);
}

void CCharacter::ApplyPercentFlatAndCap() {
    // Percent comes before flat, so flat bonuses are not scaled: 74 at 112 percent truncates to
    // 82, then the flat amount is added. The cap comes last and covers six statistics.
    for (int i = 0; i < STAT_COUNT; ++i)
        statEffective[i] = TruncToInt64(static_cast<double>(statEffective[i]) *
                                        static_cast<double>(statPercent[i]) / 100.0);
    for (int i = 0; i < STAT_COUNT; ++i) statEffective[i] += statFlat[i];
    statEffective[STAT_SPD] += 100;
    static const int capped[6] = {0, 3, 4, 5, 6, 7};
    for (int i : capped)
        if (statEffective[i] > STAT_CAP) statEffective[i] = STAT_CAP;
}

// The order matters: the reset fills in the skill ids, skills and equipment then add to the
// layers, and the level formulas and percentages turn the finished layers into effective values. A
// bonus applied after those last two steps would miss them.
CCharacter* CCharacter::RecomputeStats(int32_t restore) {
    SetBaseParameters(number);
    SetSubclassSkills(subclass);
    ApplyLevelBonus(statEffective[STAT_MAX_MP]);
    ApplyBoostItems();
    CClassSkill* table = party != nullptr ? party->SkillTable() : nullptr;
    if (table != nullptr) {
        for (int i = 0; i < SKILL_SLOT_COUNT; ++i)
            if (skills[i].id != 0) table->ApplySkill(number, skills[i].id, skills[i].level);
    }
    CEquipList* items = party != nullptr ? party->ItemTable() : nullptr;
    if (items != nullptr) {
        // Each of the two skills adds one more application of every piece, so with both the
        // equipment counts three times.
        bool twice = party->GetSkillLevel(number, 257) > 0;
        bool thrice = party->GetSkillLevel(number, 359) > 0;
        for (int s = 0; s < 4; ++s) {
            int32_t id = equipment[s];
            // Also keeps the id inside upgradeLevel, which it indexes.
            if (id <= 0 || id >= ITEM_ID_COUNT) continue;
            items->ApplyEquipment(number, id, CEquipList::upgradeLevel[id]);
            if (twice) items->ApplyEquipment(number, id, CEquipList::upgradeLevel[id]);
            if (thrice) items->ApplyEquipment(number, id, CEquipList::upgradeLevel[id]);
        }
    }
    ApplyRaisesAndBonuses();
    ApplySubclassModifiers(subclass);
    ApplySetBonus();
    ApplyLevelFormulas();
    ApplyPercentFlatAndCap();

    if (statEffective[STAT_MAX_MP] <= 0) statEffective[STAT_MAX_MP] = 1;
    if (statEffective[STAT_MAX_TP] <= 0) statEffective[STAT_MAX_TP] = 1;
    if (statEffective[STAT_ACC] <= 0) statEffective[STAT_ACC] = 1;
    if (statEffective[STAT_EVA] <= 0) statEffective[STAT_EVA] = 1;
    if (reserveHpRegen <= 0) reserveHpRegen = 1;
    if (reserveMpRegen < 0) reserveMpRegen = 0;

    // A lower maximum cuts the current values even when nothing is restored.
    if (mp > statEffective[STAT_MAX_MP]) mp = statEffective[STAT_MAX_MP];
    if (tp > statEffective[STAT_MAX_TP]) tp = statEffective[STAT_MAX_TP];
    // HP is refilled on every recomputation; restore decides over MP and TP alone.
    hp = statEffective[STAT_MAX_HP];
    if (restore == 1) {
        mp = statEffective[STAT_MAX_MP];
        tp = statEffective[STAT_MAX_TP];
    }
    return this;
}
