// One character record: identity, growth counters, learned skills,
// equipment and the four statistic layers rebuilt from them.
#pragma once

#include <cstdint>

class CCharacter;
class CClassSkill;
namespace plat {
class StreamFolderListing;
}
class CEquipList;

// The party a record belongs to, as the tables see it: the skill and item
// tables, the records by number and the level of a skill the party counts
// for a record (0 for a record that has not joined). The party
// (party/party.h) is one; the tables know no more of it.
class RecordParty {
public:
    virtual ~RecordParty() = default;
    virtual CClassSkill* SkillTable() = 0;
    virtual CEquipList* ItemTable() = 0;
    virtual CCharacter* Record(int number) = 0;
    virtual int GetSkillLevel(int number, int skillId) = 0;
};

// Records by number 0-99, as the party holds them.
constexpr int CHARACTER_RECORD_COUNT = 100;

// Indexes of the 27 character statistics.
enum StatIndex : int {
    STAT_MAX_HP = 0,
    STAT_MAX_MP = 1,
    STAT_MAX_TP = 2,
    STAT_ATK = 3,
    STAT_DEF = 4,
    STAT_MAG = 5,
    STAT_MND = 6,
    STAT_SPD = 7,
    STAT_EVA = 8,
    STAT_ACC = 9,
    STAT_AFFINITY = 10,        // + element (fire .. void), entries 10-18
    STAT_AILMENT_RESIST = 19,  // + ailment (poison .. death), entries 19-25
    STAT_DEBUFF_RESIST = 26,
};

constexpr int STAT_COUNT = 27;
constexpr int SKILL_SLOT_COUNT = 60;
constexpr int64_t STAT_CAP = 9999999999999999LL;

struct SkillSlot {
    int32_t id;
    int32_t level;
};

class CCharacter {
public:
    RecordParty* party;
    char fullName[128];
    char shortName[128];
    int32_t number;
    int32_t level;
    int64_t exp;
    int32_t expRate;
    int32_t statRaiseRate;
    int32_t reserveHpRegen;
    int32_t reserveMpRegen;
    int32_t mpLevelDivisor;
    int64_t hp;
    int64_t mp;
    int64_t tp;
    int64_t statEffective[STAT_COUNT];
    int64_t statBase[STAT_COUNT];
    int64_t statPercent[STAT_COUNT];
    int64_t statFlat[STAT_COUNT];
    int32_t statRaises[14];
    int32_t levelBonus[6];
    int32_t subclass;
    SkillSlot skills[SKILL_SLOT_COUNT];
    int32_t learnState[20];
    int32_t boostUnlocks[20];
    int32_t skillPoints;
    int32_t levelBonusStock;
    int32_t boostUses[8];
    int32_t skillItemUses;
    int32_t battlePoints;
    int32_t equipment[4];
    int32_t portraitLarge;
    int32_t portraitSmall;
    int32_t portraitTiny;

    // `pictures`, a listing of CharaGraph/ taken for a batch of records,
    // spares the lookup of the player's pictures it does not hold.
    CCharacter(int32_t number, RecordParty* party, const plat::StreamFolderListing* pictures = nullptr);

    // Rebuilds the four layers and the effective statistics; restore 1 also
    // fills MP and TP.
    CCharacter* RecomputeStats(int32_t restore);
    void ApplyLevelBonus(int64_t tableMaxMp);

    void SetBaseParameters(int32_t number);
    void SetLearnableSkills(int32_t number);
    void SetSubclassSkills(int32_t subclass);
    void ApplySubclassModifiers(int32_t subclass);
    void SetIdentity(int32_t number, const plat::StreamFolderListing* pictures = nullptr);

    // Steps shared by the recomputation and the party's preview refresh.
    void ApplyBoostItems();
    void ApplyRaisesAndBonuses();
    void ApplySetBonus();
    void ApplyLevelFormulas();
    void ApplyPercentFlatAndCap();
};

// The roster's identity rows (numbers 1-56).
struct CharacterIdentity {
    const char* fullName;
    const char* shortName;
    const char* pictureName;
    const char* smallFolder;  // folder of the archived S picture
    const char* tinyFolder;   // folder of the archived SS picture
    const char* classTitle;   // the character's own class title
};

// Row of roster number n (1-56), or nullptr.
const CharacterIdentity* GetCharacterIdentity(int number);

// Folder of the archived large portrait of roster number n.
const char* LargePortraitFolder(int number);
