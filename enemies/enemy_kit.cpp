// The constructor steps every kit enemy shares, the lookups over a set's
// rows and the helpers of the action scripts.
#include "enemies/enemy_kit.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "battle/battle.h"
#include "platform/platform.h"

namespace enemy_kit {

namespace {

// Fills in one statistics row and starts the unit at full HP. It has to run after WriteIdentity,
// which clears the whole stats array.
void WriteStats(CUnit& u, const EnemyStats& s) {
    u.level = s.level;
    u.stats[STAT_MAX_HP] = s.maxHp;
    u.hp = s.maxHp;
    u.stats[STAT_ATK] = s.atk;
    u.stats[STAT_DEF] = s.def;
    u.stats[STAT_MAG] = s.mag;
    u.stats[STAT_MND] = s.mnd;
    u.stats[STAT_SPD] = s.spd;
    u.stats[STAT_ACC] = s.acc;
    u.stats[STAT_EVA] = s.eva;
    u.exp = s.exp;
    u.money = s.money;
}

}  // namespace

void WriteResistances(CUnit& u, const ResistList& list) {
    for (const ResistRun& run : list.items) {
        // A run starting at 0 marks the end of the list, so statistic 0 cannot be the start of a
        // run.
        if (run.first == 0) break;
        // Both ends are included, and a run reaching past the array is cut at UNIT_STAT_COUNT.
        // Where runs overlap, the later one wins.
        for (int k = run.first; k <= run.last && k < UNIT_STAT_COUNT; k++) u.stats[k] = run.value;
    }
}

void WriteAffinities(CUnit& u, const AffinityList& list) {
    // Every element starts at 100, so a list naming only two elements leaves the others at that
    // value.
    for (int e = 0; e < ELEMENT_COUNT; e++) u.stats[STAT_AFFINITY + e] = 100;
    for (int i = 0; i < list.count && i < ELEMENT_COUNT; i++) {
        const ElementAffinity& a = list.items[i];
        if (a.element >= 0 && a.element < ELEMENT_COUNT) u.stats[STAT_AFFINITY + a.element] = a.value;
    }
}

// ---- the set's rows

const EnemyFamily* EnemySet::FamilyOf(int id) const {
    // Searches the class rows, not the traits, so a family counts as the owner of an id only if it
    // can build it.
    for (int f = 0; f < familyCount; f++) {
        const EnemyFamily* family = families[f];
        for (int i = 0; i < family->classCount; i++) {
            if (family->classes[i].id == id) return family;
        }
    }
    return nullptr;
}

const EnemyTraits* EnemySet::FindTraits(int id) const {
    for (int f = 0; f < familyCount; f++) {
        for (int i = 0; i < families[f]->traitCount; i++) {
            if (families[f]->traits[i].id == id) return &families[f]->traits[i];
        }
    }
    return nullptr;
}

const EnemyStats* EnemySet::FindStats(int id, int variant) const {
    for (int f = 0; f < familyCount; f++) {
        for (int i = 0; i < families[f]->statCount; i++) {
            const EnemyStats& s = families[f]->stats[i];
            // An id may have several rows for different variants; the first one that accepts the
            // variant is taken, so row order matters when they overlap.
            if (s.id == id && s.variants.Accepts(variant)) return &s;
        }
    }
    return nullptr;
}

const ScriptRow* EnemySet::FindScript(int id) const {
    for (int f = 0; f < familyCount; f++) {
        for (int i = 0; i < families[f]->scriptCount; i++) {
            if (families[f]->scripts[i].id == id) return &families[f]->scripts[i];
        }
    }
    return nullptr;
}

const EnemyClass* EnemySet::FindClass(int id) const {
    for (int f = 0; f < familyCount; f++) {
        for (int i = 0; i < families[f]->classCount; i++) {
            if (families[f]->classes[i].id == id) return &families[f]->classes[i];
        }
    }
    return nullptr;
}

CUnit* EnemySet::Create(CBattle* battle, int slot, int id, int variant) const {
    const EnemyClass* c = FindClass(id);
    return c != nullptr ? c->create(battle, slot, variant) : nullptr;
}

// ---- the constructor

void PicturePath(const EnemyTraits& t, char* out, int size) {
    // The displayed name doubles as the file name unless the row gives a separate one.
    const char* file = t.pictureName != nullptr ? t.pictureName : t.name;
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%02d", t.group);
    // Folder 3, group 7 and the file name "x" give "img3/Enemy/07_x.png", or
    // "img3/Enemy/07+_x.png" with the second picture set. A prefix in the row replaces the two
    // digits.
    std::snprintf(out, (size_t)size, "img%d/Enemy/%s%s_%s.png", t.folder, t.prefix != nullptr ? t.prefix : digits,
                  t.secondPictureSet ? "+" : "", file);
}

const EnemyTraits* WriteIdentity(CUnit& u, const EnemySet& set, int id, CBattle* battle, int slot) {
    // The base constructor leaves the statistics unwritten; what the rows do
    // not give (maximum MP and TP among them) is 0.
    std::memset(u.stats, 0, sizeof(u.stats));
    u.level = 0;
    std::memset(u.stateValues, 0, sizeof(u.stateValues));
    u.battle = battle;
    u.system = battle != nullptr ? battle->system : nullptr;
    u.side = 1;
    u.id = id;
    u.slot = slot;
    // An id without traits gets an empty name, and the null result tells BuildEnemy to stop.
    const EnemyTraits* t = set.FindTraits(id);
    std::strcpy(u.name, t != nullptr ? t->name : "");
    u.reserveHpRegen = 0;
    u.reserveMpRegen = 0;
    return t;
}

void WriteRaces(CUnit& u, const EnemyTraits& t) {
    for (int k = 0; k < UNIT_RACE_COUNT; k++) {
        // Bit k of the mask sets flag k. Flags are only switched on here, so those already set
        // stay set.
        if ((t.races >> k) & 1u) u.raceFlags[k] = 1;
    }
}

// Builds the unit from its rows in a fixed order: identity first because it clears the statistics,
// then the values, and the set's own finish step last so that it sees the completed unit.
void BuildEnemy(CUnit& u, const EnemySet& set, int id, CBattle* battle, int slot, int variant) {
    const EnemyTraits* t = WriteIdentity(u, set, id, battle, slot);
    const EnemyFamily* family = set.FamilyOf(id);
    u.isBoss = family != nullptr ? family->isBoss : 0;
    if (t == nullptr) return;
    WriteRaces(u, *t);
    const EnemyStats* s = set.FindStats(id, variant);
    // Sets with this policy fall back to the row for variant 1; otherwise the statistics stay at
    // 0.
    if (s == nullptr && set.missingVariant == MissingVariant::TAKES_NORMAL_SET) s = set.FindStats(id, 1);
    if (s != nullptr) WriteStats(u, *s);
    WriteAffinities(u, t->affinities);
    WriteResistances(u, t->resistances);
    // Written after the traits' resistances, so a statistics row can override them for its
    // variant.
    if (s != nullptr) WriteResistances(u, s->resistances);
    if (variant != t->dropsSkippedVariant) {
        for (const ItemDrop& d : t->drops) {
            if (d.itemId == 0) break;
            u.AddDrop(d.itemId, d.rate);
        }
    }
    // Variant 0 is built without loading a picture.
    if (variant != 0) {
        char path[256];
        PicturePath(*t, path, (int)sizeof(path));
        u.picture = LoadImage(path, 0);
    }
    u.shadowScale = t->shadow;
    if (set.finish != nullptr) set.finish(u, variant);
}

// ---- scripts

int DrawR() { return RandomInt(99); }

int64_t CountTurn(CUnit& unit) {
    // Cell 99 holds the turn counter, so scripts must not use it for anything else. Each call adds
    // one, so call it once per turn.
    unit.aiMemory[99] += 1;
    return unit.aiMemory[99];
}

TurnStart DrawThenCount(CUnit& unit) {
    const int r = DrawR();
    return {r, CountTurn(unit)};
}

void Act(CUnit& unit, int spellId, int target, int level) {
    if (unit.battle == nullptr) return;
    // PickTarget is called only when a target has to be chosen, never for AT_SELF.
    const int slot = target == AT_SELF ? unit.slot : unit.PickTarget(target);
    unit.battle->QueueAction(spellId, unit.slot, slot, level);
}

void ActAt(CUnit& unit, int spellId, int slot, int level) {
    if (unit.battle != nullptr) unit.battle->QueueAction(spellId, unit.slot, slot, level);
}

void ActByDraw(CUnit& unit, int r, const Choice* choices, int count) {
    for (int i = 0; i < count && choices[i].spellId != 0; i++) {
        // The first end not below r wins, so ends must rise. If none reaches r, no action is
        // queued.
        if (r <= choices[i].rLast) {
            Act(unit, choices[i].spellId, choices[i].target, choices[i].level);
            return;
        }
    }
}

void RunScriptRow(CUnit& unit, const ScriptRow* row) {
    if (row == nullptr) return;
    const int count = (int)std::size(row->choices);
    // This kind leaves before the counter and the draw, so neither moves.
    if (row->kind == SCRIPT_NO_DRAW) {
        Act(unit, row->choices[0].spellId, row->choices[0].target, row->choices[0].level);
        return;
    }
    // SCRIPT_DRAWS does not count turns; the 0 is only a filler that no test below reads.
    const int64_t turn = row->kind == SCRIPT_DRAWS ? 0 : CountTurn(unit);
    const int r = DrawR();
    bool first = true;
    if (row->kind == SCRIPT_FIRST_TURN) first = turn == 1;
    if (row->kind == SCRIPT_ODD_TURNS) first = turn % 2 == 1;
    if (row->kind == SCRIPT_EVEN_TURNS) first = turn % 2 == 0;
    // Kinds without a turn test keep the first list. For 3706, turn 1 is odd and uses 20138 on
    // itself, while turn 2 takes 20115 from the other list.
    ActByDraw(unit, r, first ? row->choices : row->otherTurns, count);
}

// The multiplication comes first because percent / 100 alone would be 0 in whole numbers for
// anything under 100.
bool HpBelow(const CUnit& unit, int percent) { return unit.hp < unit.stats[STAT_MAX_HP] * percent / 100; }

bool Once(CUnit& unit, int cell, bool when) {
    // A false condition leaves the cell unmarked, so the one use remains available for a later
    // turn.
    if (!when || unit.aiMemory[cell] != 0) return false;
    unit.aiMemory[cell] = 1;
    return true;
}

int EnemiesLeft(const CUnit& unit) {
    if (unit.battle == nullptr) return 0;
    int n = 0;
    // Counts occupied slots from 12 up by pointer alone, without looking at HP; the asking unit is
    // included if it stands there.
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        if (unit.battle->units[s] != nullptr) n++;
    }
    return n;
}

CUnit* UnitAt(const CUnit& unit, int slot) {
    // Makes a missing battle or a slot outside the array read as an empty slot.
    if (unit.battle == nullptr || slot < 0 || slot >= BATTLE_SLOT_COUNT) return nullptr;
    return unit.battle->units[slot];
}

}  // namespace enemy_kit
