// Battle units: the base of every combatant standing in a battle slot, the
// party member's unit built from its character record, and the values a unit
// carries (statistics, races, drops, script memory and the 200 states).
#pragma once

#include <cstdint>

#include "tables/character.h"

class CSystem;
class CBattle;

constexpr int UNIT_STAT_COUNT = 33;
constexpr int UNIT_STATE_COUNT = 200;
constexpr int UNIT_RACE_COUNT = 13;
constexpr int UNIT_DROP_COUNT = 8;
constexpr int UNIT_MEMORY_COUNT = 100;

// Elements of actions and affinities (affinity of element e: stats[10 + e]).
enum Element : int {
    ELEMENT_FIRE = 0,
    ELEMENT_COLD = 1,
    ELEMENT_WIND = 2,
    ELEMENT_NATURE = 3,
    ELEMENT_MYSTIC = 4,
    ELEMENT_SPIRIT = 5,
    ELEMENT_DARK = 6,
    ELEMENT_PHYSICAL = 7,
    ELEMENT_VOID = 8,
};
constexpr int ELEMENT_COUNT = 9;

// Races, in the order of the race-slayer passives 100-112.
enum Race : int {
    RACE_HUMAN = 0,
    RACE_MONSTER = 1,
    RACE_GHOST = 2,
    RACE_TREE = 3,
    RACE_BEAST = 4,
    RACE_FLYER = 5,
    RACE_INSECT = 6,
    RACE_AQUATIC = 7,
    RACE_INORGANIC = 8,
    RACE_ONI = 9,
    RACE_DRAGON = 10,
    RACE_DIVINE = 11,
    RACE_OTHER = 12,
};

// Mode of CUnit::PickTarget.
enum PickMode : int {
    PICK_FIRST_BIASED = 0,
    PICK_EVEN = 1,
    PICK_LAST_BIASED = 2,
    PICK_FIRST = 3,
    PICK_OWN_SIDE = 10,
};

// Indexes into stateValues (and into the battle's stateChanges and an
// action's statusSlots).
enum StateId : int {
    STATE_POISON = 0,
    STATE_PARALYSIS = 1,
    STATE_HEAVY = 2,
    STATE_SHOCK = 3,
    STATE_TERROR = 4,
    STATE_SILENCE = 5,
    STATE_DEATH = 6,
    STATE_ATK = 10,
    STATE_DEF = 11,
    STATE_MAG = 12,
    STATE_MND = 13,
    STATE_SPD = 14,
    STATE_ACC = 15,
    STATE_EVA = 16,
    STATE_OVERHEAT = 21,
    STATE_ALL_PERMANENT = 32,
    STATE_ATK_PERMANENT = 33,
    STATE_DEF_PERMANENT = 34,
    STATE_MAG_PERMANENT = 35,
    STATE_MND_PERMANENT = 36,
    STATE_SPD_PERMANENT = 37,
    STATE_MOOD_JOY = 60,
    STATE_MOOD_ANGER = 61,
    STATE_MOOD_SORROW = 62,
    STATE_MOOD_PLEASURE = 63,
};

// Bounds of the temporary stat modifiers (states 10-16).
constexpr int MODIFIER_CAP = 100;
constexpr int MODIFIER_FLOOR = -50;

struct StateValue {
    int32_t value;
    int32_t aux;
};

struct DropEntry {
    int32_t itemId;
    int32_t rate;  // chance per 10000
};

class CUnit {
public:
    CSystem* system;
    CBattle* battle;
    int32_t side;
    int32_t id;
    int32_t slot;
    int32_t level;
    int32_t isBoss;
    char name[128];
    int32_t reserveHpRegen;
    int32_t reserveMpRegen;
    int64_t hp;
    int64_t mp;
    int64_t tp;
    int64_t stats[UNIT_STAT_COUNT];
    int32_t raceFlags[UNIT_RACE_COUNT];
    DropEntry dropList[UNIT_DROP_COUNT];
    int64_t aiMemory[UNIT_MEMORY_COUNT];
    StateValue stateValues[UNIT_STATE_COUNT];
    int32_t picture;
    int32_t shadowScale;
    int64_t exp;
    int64_t money;

    CUnit();
    // Not virtual: no unit class adds data. Releases the unit's picture.
    ~CUnit();

    // Decides this turn's action(s) and queues them with CBattle::QueueAction.
    virtual void ChooseAction();

    // A weighted slot for the mode, or -1 when no slot qualifies.
    int PickTarget(int mode);
    void AddDrop(int itemId, int rate);
    // Turns the level and the percentages written by a level-scaled enemy
    // into its statistics, EXP and money.
    void ApplyLevelCurve();
};

// The unit of a party member.
class CFriend : public CUnit {
public:
    CFriend(CCharacter* character, CBattle* battle, int slot);
    void ChooseAction() override;
};

// Deletes a unit through its base class. No unit class adds data, so the
// base destructor is the whole clean-up; the warning about the missing
// virtual destructor does not apply to this family.
inline void DeleteUnit(CUnit* unit) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
    delete unit;
#pragma GCC diagnostic pop
}
