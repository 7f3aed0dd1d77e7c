// The constructor steps every floor enemy shares and the helpers of their
// action scripts.
#include "enemies/floor01_19/floor_enemy.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "battle/battle.h"
#include "platform/platform.h"

namespace floor_enemies {

namespace {

void WriteStats(CUnit& u, const FloorEnemyStats& s) {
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

void BuildFloorEnemy(CUnit& u, int id, CBattle* battle, int slot, int variant) {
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
    const FloorEnemyTraits* t = FindTraits(id);
    std::strcpy(u.name, t != nullptr ? t->name : "");
    u.reserveHpRegen = 0;
    u.reserveMpRegen = 0;
    u.isBoss = 0;
    if (t == nullptr) return;
    for (int k = 0; k < UNIT_RACE_COUNT; k++) {
        if ((t->races >> k) & 1u) u.raceFlags[k] = 1;
    }
    // A variant without a set of its own gets the first set, which keeps the
    // level and the HP the battle needs above 0.
    const FloorEnemyStats* s = FindStats(id, variant);
    if (s == nullptr) s = FindStats(id, 1);
    if (s != nullptr) WriteStats(u, *s);
    for (int e = 0; e < ELEMENT_COUNT; e++) u.stats[STAT_AFFINITY + e] = 100;
    for (const ElementAffinity& a : t->affinities) {
        if (a.value == 0) break;
        u.stats[STAT_AFFINITY + a.element] = a.value;
    }
    for (const ResistRun& run : t->resistances) {
        if (run.first == 0) break;
        for (int k = run.first; k <= run.last && k < UNIT_STAT_COUNT; k++) u.stats[k] = run.value;
    }
    if (variant != t->dropsSkippedVariant) {
        for (const ItemDrop& d : t->drops) {
            if (d.itemId == 0) break;
            u.AddDrop(d.itemId, d.rate);
        }
    }
    if (variant != 0) {
        char path[256];
        const char* file = t->pictureName != nullptr ? t->pictureName : t->name;
        std::snprintf(path, sizeof(path), t->folder == 2 ? "img2/Enemy/%02d_%s.png" : "img1/Enemy/%02d_%s.png",
                      t->group, file);
        u.picture = LoadImage(path, 0);
    }
    u.shadowScale = t->shadow;
}

int DrawR() { return RandomInt(99); }

int64_t CountTurn(CUnit& unit) {
    unit.aiMemory[99] += 1;
    return unit.aiMemory[99];
}

void Act(CUnit& unit, int spellId, int target, int level) {
    if (unit.battle == nullptr) return;
    const int slot = target == AT_SELF ? unit.slot : unit.PickTarget(target);
    unit.battle->QueueAction(spellId, unit.slot, slot, level);
}

void ActByDraw(CUnit& unit, int r, const Choice* choices, int count) {
    for (int i = 0; i < count && choices[i].spellId != 0; i++) {
        if (r <= choices[i].rLast) {
            Act(unit, choices[i].spellId, choices[i].target, choices[i].level);
            return;
        }
    }
}

void RunScriptRow(CUnit& unit) {
    const ScriptRow* row = FindScript(unit.id);
    if (row == nullptr) return;
    const int count = (int)std::size(row->choices);
    if (row->kind == SCRIPT_NO_DRAW) {
        Act(unit, row->choices[0].spellId, row->choices[0].target, row->choices[0].level);
        return;
    }
    const int64_t turn = row->kind == SCRIPT_DRAWS ? 0 : CountTurn(unit);
    const int r = DrawR();
    bool first = true;
    if (row->kind == SCRIPT_FIRST_TURN) first = turn == 1;
    if (row->kind == SCRIPT_ODD_TURNS) first = turn % 2 == 1;
    if (row->kind == SCRIPT_EVEN_TURNS) first = turn % 2 == 0;
    ActByDraw(unit, r, first ? row->choices : row->otherTurns, count);
}

bool ChargeOpener(CUnit& unit, int64_t turn, int r, int chargeFrom) {
    if (turn == 1) {
        if (r >= chargeFrom) {
            Act(unit, 20038, AT_SELF);
            unit.aiMemory[10] = 1;
        } else {
            Act(unit, 20037, AT_SELF);
        }
        return true;
    }
    if (unit.aiMemory[10] >= 1) {
        Act(unit, 20039, PICK_FIRST_BIASED);
        unit.aiMemory[10] = 0;
        return true;
    }
    return false;
}

int EnemiesLeft(const CUnit& unit) {
    if (unit.battle == nullptr) return 0;
    int n = 0;
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        if (unit.battle->units[s] != nullptr) n++;
    }
    return n;
}

}  // namespace floor_enemies
