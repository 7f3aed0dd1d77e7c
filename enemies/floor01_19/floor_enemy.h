// The floor enemies of floors 1-19 (ids 101-299): one class per enemy id,
// CFloorEnemy<id>, whose constructor fills the unit from the id's data rows
// and whose ChooseAction is the enemy's action script. The data rows and the
// scripts live in one file per id range; the helpers below are what the
// scripts are written with.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/unit.h"

class CBattle;

namespace floor_enemies {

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

// One statistics set; the sets of an id are tested in row order and the
// first whose rule accepts the variant is taken.
struct FloorEnemyStats {
    int id;
    VariantRule variants;
    int level;
    int64_t maxHp, atk, def, mag, mnd, spd, eva, acc, exp, money;
};

struct ElementAffinity {
    int element;
    int value;  // 0 ends the list
};
struct ResistRun {
    int first;  // stats index 19-32; 0 ends the list
    int last;
    int value;
};
struct ItemDrop {
    int itemId;  // 0 ends the list
    int rate;    // per 10000
};

// What an enemy writes whatever its variant.
struct FloorEnemyTraits {
    int id;
    const char* name;
    int folder;  // picture folder img1 or img2
    int group;   // picture group prefix
    int shadow;  // shadowScale
    uint32_t races;  // one bit per Race
    ElementAffinity affinities[ELEMENT_COUNT];  // elements not listed are 100
    ResistRun resistances[14];
    ItemDrop drops[UNIT_DROP_COUNT];
    const char* pictureName = nullptr;    // picture file when not the display name
    int dropsSkippedVariant = NO_VARIANT;  // the variant built without drops
};

template <class... R>
constexpr uint32_t Races(R... race) {
    return ((1u << (int)race) | ...);
}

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
    SCRIPT_COUNTS_TURNS,  // adds 1 to its turn counter first, then as SCRIPT_DRAWS
    SCRIPT_FIRST_TURN,    // counts turns; the first list on turn 1
    SCRIPT_ODD_TURNS,     // counts turns; the first list on turns 1, 3, 5 ...
    SCRIPT_EVEN_TURNS,    // counts turns; the first list on turns 2, 4, 6 ...
};
struct ScriptRow {
    int id;
    ScriptKind kind;
    Choice choices[5];
    Choice otherTurns[5];
};

struct FloorEnemyClass {
    int id;
    CUnit* (*create)(CBattle* battle, int slot, int variant);
};

// The rows and classes of one id range.
struct FloorEnemyFamily {
    const FloorEnemyStats* stats;
    int statCount;
    const FloorEnemyTraits* traits;
    int traitCount;
    const ScriptRow* scripts;
    int scriptCount;
    const FloorEnemyClass* classes;
    int classCount;
};

const FloorEnemyFamily& Enemies101To143();
const FloorEnemyFamily& Enemies144To176();
const FloorEnemyFamily& Enemies180To208();
const FloorEnemyFamily& Enemies210To237();
const FloorEnemyFamily& Enemies240To266();
const FloorEnemyFamily& Enemies267To299();

// Lookups over all ranges: the fixed data of an id, the statistics set its
// constructor takes for a variant (nullptr when the id has no set for it),
// the script row of an id (nullptr for a script written out as code) and
// the class of an id.
const FloorEnemyTraits* FindTraits(int id);
const FloorEnemyStats* FindStats(int id, int variant);
const ScriptRow* FindScript(int id);
const FloorEnemyClass* FindClass(int id);

// The constructor of every floor enemy: fixed data, the variant's statistics
// set (the first set when the id has none for the variant), drops, picture
// (not for variant 0) and shadow.
void BuildFloorEnemy(CUnit& unit, int id, CBattle* battle, int slot, int variant);

// The script of a ScriptRow.
void RunScriptRow(CUnit& unit);

// What the scripts written as code use.
// The script's one draw r, 0-99.
int DrawR();
// Adds 1 to the turn counter (aiMemory[99]) and returns it.
int64_t CountTurn(CUnit& unit);
// Queues spellId with the unit as the actor, at the target of `target`.
void Act(CUnit& unit, int spellId, int target, int level = 1);
// Queues the first choice whose range holds r.
void ActByDraw(CUnit& unit, int r, const Choice* choices, int count);
inline void ActByDraw(CUnit& unit, int r, std::initializer_list<Choice> choices) {
    ActByDraw(unit, r, choices.begin(), (int)choices.size());
}
// The charge opener: on the first turn, r at or above chargeFrom charges
// (20038 on itself, aiMemory[10] := 1) and r below it guards (20037 on
// itself); the turn after a charge follows it up with 20039 and clears the
// mark. Returns false when the turn is neither, for the script's own draw.
bool ChargeOpener(CUnit& unit, int64_t turn, int r, int chargeFrom);
// The enemy slots 12-16 that hold a unit.
int EnemiesLeft(const CUnit& unit);

}  // namespace floor_enemies

// The class of floor enemy Id. Its script, ChooseAction, is the id's script
// row, or is written out as a specialisation in the file of its id range;
// only that file builds the class.
template <int Id>
class CFloorEnemy : public CUnit {
public:
    CFloorEnemy(CBattle* battle, int slot, int variant) : CUnit() {
        floor_enemies::BuildFloorEnemy(*this, Id, battle, slot, variant);
    }
    void ChooseAction() override { floor_enemies::RunScriptRow(*this); }
};

namespace floor_enemies {
template <int Id>
CUnit* NewFloorEnemy(CBattle* battle, int slot, int variant) {
    return new CFloorEnemy<Id>(battle, slot, variant);
}
}  // namespace floor_enemies
