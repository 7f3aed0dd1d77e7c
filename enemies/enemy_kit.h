// The enemy kit: what every enemy set is built from. A set describes its
// classes as data rows (statistics sets by variant, fixed traits, script
// rows) grouped in families, one family per id range; the kit's class
// template CKitEnemy<Set, Id> is the class of one enemy id, whose
// constructor fills the unit from the rows of its set and whose
// ChooseAction runs the id's script row unless the set writes the script
// out as a specialisation. The helpers below are what scripts are written
// with. See enemies/README.md for adding a set.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/unit.h"

class CBattle;

namespace enemy_kit {

// ---- statistics by variant

// A variant that selects no statistics set, and the variant test of a set.
constexpr int NO_VARIANT = -1000000;

enum class VariantTest : int { UP_TO, EQUALS, FROM };

struct VariantRule {
    VariantTest test;
    int value;
    constexpr bool Accepts(int variant) const {
        switch (test) {
        case VariantTest::UP_TO: return variant <= value;
        case VariantTest::EQUALS: return variant == value;
        case VariantTest::FROM: return variant >= value;
        }
        return false;
    }
};
constexpr VariantRule UpTo(int n) { return {VariantTest::UP_TO, n}; }
constexpr VariantRule Is(int n) { return {VariantTest::EQUALS, n}; }
constexpr VariantRule From(int n) { return {VariantTest::FROM, n}; }

struct ElementAffinity {
    int element;
    int value;
};
struct ResistRun {
    int first;  // stats index 19-32; 0 ends the list
    int last;
    int value;
};

// The affinities a class writes: a sparse list (elements not listed are
// 100) or all nine in Element order (Affinities).
struct AffinityList {
    ElementAffinity items[ELEMENT_COUNT] = {};
    int count = 0;  // items written; a value of 0 is an affinity like any other
    constexpr AffinityList() = default;
    constexpr AffinityList(std::initializer_list<ElementAffinity> list) {
        for (const ElementAffinity& a : list) {
            if (count < ELEMENT_COUNT) items[count++] = a;
        }
    }
};
// All nine affinities: fire, cold, wind, nature, mystic, spirit, dark,
// physical, void.
constexpr AffinityList Affinities(int fire, int cold, int wind, int nature, int mystic, int spirit, int dark,
                                  int physical, int voidValue) {
    const int v[ELEMENT_COUNT] = {fire, cold, wind, nature, mystic, spirit, dark, physical, voidValue};
    AffinityList list;
    for (int e = 0; e < ELEMENT_COUNT; e++) list.items[e] = {e, v[e]};
    list.count = ELEMENT_COUNT;
    return list;
}

// The resistances a class writes (stats 19-32): runs of equal values, or the
// seven ailment and the seven debuff resistances in full (Resistances,
// AilmentResistances, DebuffResistances). Stats not covered keep what they
// hold (0 for a new unit).
struct ResistList {
    ResistRun items[14] = {};
    constexpr ResistList() = default;
    constexpr ResistList(std::initializer_list<ResistRun> list) {
        int i = 0;
        for (const ResistRun& r : list) items[i++] = r;
    }
};
// Ailments: poison, paralysis, heavy, shock, terror, silence, death.
constexpr ResistList AilmentResistances(int poison, int paralysis, int heavy, int shock, int terror, int silence,
                                        int death) {
    const int v[7] = {poison, paralysis, heavy, shock, terror, silence, death};
    ResistList list;
    for (int k = 0; k < 7; k++) list.items[k] = {19 + k, 19 + k, v[k]};
    return list;
}
// Debuffs: ATK, DEF, MAG, MND, SPD, ACC, EVA.
constexpr ResistList DebuffResistances(int atk, int def, int mag, int mnd, int spd, int acc, int eva) {
    const int v[7] = {atk, def, mag, mnd, spd, acc, eva};
    ResistList list;
    for (int k = 0; k < 7; k++) list.items[k] = {26 + k, 26 + k, v[k]};
    return list;
}
// Both groups, in the order of the tables: seven ailments, seven debuffs.
constexpr ResistList Resistances(ResistList ailments, ResistList debuffs) {
    ResistList list;
    for (int k = 0; k < 7; k++) {
        list.items[k] = ailments.items[k];
        list.items[7 + k] = debuffs.items[k];
    }
    return list;
}

struct ItemDrop {
    int itemId;  // 0 ends the list
    int rate;    // per 10000
};

// One statistics set; the sets of an id are tested in row order and the
// first whose rule accepts the variant is taken. A set may also write
// resistances of its own (a class whose resistances change with the variant).
struct EnemyStats {
    int id;
    VariantRule variants;
    int level;
    int64_t maxHp, atk, def, mag, mnd, spd, eva, acc, exp, money;
    ResistList resistances = {};
};

template <class... R>
constexpr uint32_t Races(R... race) {
    return ((1u << (int)race) | ...);
}

// What an enemy writes whatever its variant.
struct EnemyTraits {
    int id;
    const char* name;
    int folder;  // picture archive img1 to img4
    int group;   // picture prefix, two digits (as a rule the floor)
    int shadow;  // shadowScale
    uint32_t races;  // one bit per Race
    AffinityList affinities;
    ResistList resistances;
    ItemDrop drops[UNIT_DROP_COUNT];
    const char* pictureName = nullptr;    // picture file when not the display name
    int dropsSkippedVariant = NO_VARIANT;  // the variant built without drops
    bool secondPictureSet = false;         // prefix followed by "+"
    const char* prefix = nullptr;          // picture prefix written out, in place of the two digits
};

// ---- action scripts

// Target of an action: a PickMode draw, or the enemy's own slot.
constexpr int AT_SELF = -1;

// One case of a draw: taken when r is at most rLast (cases in ascending order).
struct Choice {
    int rLast;
    int spellId;  // 0 ends a row's list
    int target;
    int level = 1;
};

// A script that picks its action by its draw r, from one list of choices or,
// for the kinds that follow the turn counter, from the first list on the
// turns the kind names and from the second on all other turns.
enum ScriptKind : int {
    SCRIPT_DRAWS,         // draws r, then acts by it
    SCRIPT_NO_DRAW,       // takes its one action without a draw
    SCRIPT_COUNTS_TURNS,  // adds 1 to its turn counter and draws r, then as SCRIPT_DRAWS
    SCRIPT_FIRST_TURN,    // counts turns; the first list on turn 1
    SCRIPT_ODD_TURNS,     // counts turns; the first list on turns 1, 3, 5 ...
    SCRIPT_EVEN_TURNS,    // counts turns; the first list on turns 2, 4, 6 ...
};
struct ScriptRow {
    int id;
    ScriptKind kind;
    Choice choices[9];
    Choice otherTurns[9];
};

struct EnemyClass {
    int id;
    CUnit* (*create)(CBattle* battle, int slot, int variant);
};

// The rows and classes of one id range. isBoss is what every class of the
// range writes into CUnit::isBoss.
struct EnemyFamily {
    const EnemyStats* stats;
    int statCount;
    const EnemyTraits* traits;
    int traitCount;
    const ScriptRow* scripts;
    int scriptCount;
    const EnemyClass* classes;
    int classCount;
    int isBoss = 0;
};

// What a constructor writes for a variant that no statistics set accepts:
// nothing (the statistics, level, HP, EXP and money stay 0), or the set of
// variant 1.
enum class MissingVariant : int { WRITES_NOTHING, TAKES_NORMAL_SET };

// One enemy set: its families and the lookups over all of them.
struct EnemySet {
    const EnemyFamily* const* families;
    int familyCount;
    MissingVariant missingVariant;
    // A last step of the constructor for a set whose rows are not final values
    // (levels that follow the battle, rates for the level curve); nullptr for none.
    void (*finish)(CUnit& unit, int variant) = nullptr;

    const EnemyFamily* FamilyOf(int id) const;
    const EnemyTraits* FindTraits(int id) const;
    // The statistics set the constructor takes for a variant, or nullptr.
    const EnemyStats* FindStats(int id, int variant) const;
    // The script row of an id; nullptr for a script written out as code.
    const ScriptRow* FindScript(int id) const;
    const EnemyClass* FindClass(int id) const;
    // The unit of the class of id, or nullptr when the set has none.
    CUnit* Create(CBattle* battle, int slot, int id, int variant) const;
};

// The constructor of every kit enemy, in the pattern's order: the state
// values, the links, id and slot, name, reserve regeneration, isBoss, races,
// the variant's statistics set, affinities and resistances, drops, picture
// (not for variant 0) and shadow, then the set's last step if it has one. It
// draws no random number and does not touch the battle (a set's last step
// may read the battle's dungeon).
void BuildEnemy(CUnit& unit, const EnemySet& set, int id, CBattle* battle, int slot, int variant);
// What every enemy constructor writes first: the statistics and states
// cleared, the links to the battle and its system, side, id, slot, the
// row's name (empty without a row) and no reserve regeneration. Returns the
// id's row of traits, or nullptr. WriteRaces sets the flags of a row's races.
const EnemyTraits* WriteIdentity(CUnit& unit, const EnemySet& set, int id, CBattle* battle, int slot);
void WriteRaces(CUnit& unit, const EnemyTraits& traits);
// The affinities (elements not listed stay 100) and resistance runs of a row.
void WriteAffinities(CUnit& unit, const AffinityList& list);
void WriteResistances(CUnit& unit, const ResistList& list);

// The picture file of a class: img<folder>/Enemy/<prefix>_<name>.png, the
// prefix being the two digits of the group or the written-out prefix.
void PicturePath(const EnemyTraits& traits, char* out, int size);

// The script of a ScriptRow (nothing when row is nullptr).
void RunScriptRow(CUnit& unit, const ScriptRow* row);

// ---- what the scripts written as code use

// The script's one draw r, 0-99.
int DrawR();
// Adds 1 to the turn counter (aiMemory[99]) and returns it.
int64_t CountTurn(CUnit& unit);
// The opening of a boss script: r = RandomInt(99), then the turn is counted.
struct TurnStart {
    int r;
    int64_t turn;
};
TurnStart DrawThenCount(CUnit& unit);
// Queues spellId with the unit as the actor, at the target of `target`.
void Act(CUnit& unit, int spellId, int target, int level = 1);
// Queues spellId with the unit as the actor at a fixed battle slot.
void ActAt(CUnit& unit, int spellId, int slot, int level = 1);
// Queues the first choice whose range holds r.
void ActByDraw(CUnit& unit, int r, const Choice* choices, int count);
inline void ActByDraw(CUnit& unit, int r, std::initializer_list<Choice> choices) {
    ActByDraw(unit, r, choices.begin(), (int)choices.size());
}
// hp < Max HP × percent / 100 (64-bit, product first).
bool HpBelow(const CUnit& unit, int percent);
// A one-shot mark: when `when` holds and aiMemory[cell] is 0, sets the cell
// to 1 and returns true; otherwise false.
bool Once(CUnit& unit, int cell, bool when);
// The enemy slots 12-16 that hold a unit.
int EnemiesLeft(const CUnit& unit);
// The unit in a battle slot, or nullptr (no battle, a slot outside 0-16 or an
// empty one).
CUnit* UnitAt(const CUnit& unit, int slot);

// The class of enemy Id of a set. Set is a tag type of the set's namespace
// with `static const enemy_kit::EnemySet& Rows();`. Its script, ChooseAction,
// is the id's script row, or is written out as a specialisation in the file
// of its id range; only that file builds the class.
template <class Set, int Id>
class CKitEnemy : public CUnit {
public:
    CKitEnemy(CBattle* battle, int slot, int variant) : CUnit() {
        BuildEnemy(*this, Set::Rows(), Id, battle, slot, variant);
    }
    void ChooseAction() override { RunScriptRow(*this, Set::Rows().FindScript(Id)); }
};

template <class Set, int Id>
CUnit* NewKitEnemy(CBattle* battle, int slot, int variant) {
    static_assert(sizeof(CKitEnemy<Set, Id>) == sizeof(CUnit), "enemy classes add no data");
    return new CKitEnemy<Set, Id>(battle, slot, variant);
}

}  // namespace enemy_kit
