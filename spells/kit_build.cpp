// The constructor protocol every spell class follows, over its set's table,
// and the lookup of a set factory.
#include <cstring>

#include "battle/battle.h"
#include "spells/spell_kit.h"

namespace spell_kit {

namespace {

// The value arrives in 64 bits from the level arithmetic and is narrowed before it is stored.
// STATUS_SET replaces what the slot held, while other ops add to it, so the order of two entries
// for one slot decides the result.
void Write(int32_t& field, StatusOp op, int64_t value) {
    const int32_t v = (int32_t)value;
    if (op == STATUS_SET)
        field = v;
    else
        field += v;
}

// The entries of `id` written at `step`, in the order the table lists them.
void WriteStatuses(CSpell& s, const SpellTable& t, int id, StatusStep step) {
    // Steps count from level 1: amount 10 with step 5 gives 10 at level 1 and 20 at level 3.
    const int64_t above = (int64_t)s.level - 1;
    for (const SpellStatus& st : t.statuses) {
        if (st.id != id || st.step != step) continue;
        StatusSlot& slot = s.statusSlots[st.state];
        Write(slot.amount, st.amountOp, st.amount + st.amountStep * above);
        Write(slot.chance, st.chanceOp, st.chance + st.chanceStep * above);
        // A zero aux leaves the value an earlier entry wrote.
        if (st.aux != 0) slot.aux = st.aux;
    }
}

int32_t RulePower(int32_t power, LevelRule rule, int level) {
    if (level < 2) return power;
    // The division truncates before the level multiplies it: power 130 at level 5 gains 6 * 4,
    // giving 154 rather than 156, and a power from 0 to 19 gains nothing.
    if (rule == LEVEL_RULE_PERCENT) return power + (power * 50 / 1000) * (level - 1);
    if (rule == LEVEL_RULE_LINEAR) return power * level;
    return power;
}

const EnemyCastRow* FindEnemyCast(const SpellTable& t, int id) {
    for (const EnemyCastRow& e : t.enemyCast) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

}  // namespace

const SpellRow* FindRow(const SpellTable& table, int id) {
    for (const SpellRow& row : table.rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

bool CastByEnemy(const CSpell& s) { return s.battle != nullptr && s.battle->actorSlot > 11; }

void BuildSpell(CSpell& s, const SpellTable& t, int id, int level, CBattle* battle) {
    s.battle = battle;
    s.system = battle != nullptr ? battle->system : nullptr;
    s.id = id;
    s.level = level;
    const SpellRow* row = FindRow(t, id);
    // An unknown id leaves just the four fields above written.
    if (row == nullptr) return;
    std::strncpy(s.name, row->name, sizeof(s.name) - 1);

    if (row->costForm == COST_OVERHEAT) {
        CUnit* caster = s.Caster();
        s.cost = (caster != nullptr ? caster->stateValues[STATE_OVERHEAT].value : 0) + row->baseCost;
    } else {
        s.cost = row->costForm == COST_FLAT ? row->baseCost : 0;
    }
    s.targetKind = row->targetKind;
    s.elementFlags[row->element] = 1;
    for (int k = 0; k < 4; k++) s.damageCoefficients[k] = row->coefficients[k];
    s.defenceShares[0] = row->shares[0];
    s.defenceShares[1] = row->shares[1];
    s.powerPercent = row->power;
    s.hitBonus = row->hitBonus;
    s.gaugeAfterAction = row->gaugeAfterAction;
    // The hook runs before RulePower, so a power it sets is still scaled by level, and the
    // passives then see the scaled figure.
    if (t.adjustValues != nullptr) t.adjustValues(s);

    s.powerPercent = RulePower(s.powerPercent, row->levelRule, level);
    if (row->passives) s.ApplyCasterPassives();

    WriteStatuses(s, t, id, STATUS_AFTER_PASSIVES);
    if (t.afterStatuses != nullptr) t.afterStatuses(s);

    const EnemyCastRow* e = FindEnemyCast(t, id);
    // These writes replace what the row, the hooks and the passives left in the same fields; the
    // power is scaled by the enemy entry's own rule. The gauge and the STATUS_ENEMY_CAST entries
    // apply whatever e->fields holds.
    if (e != nullptr && CastByEnemy(s)) {
        if (e->fields == ENEMY_CAST_ALL || e->fields == ENEMY_CAST_COST_AND_GAUGE) s.cost = 0;
        if (e->fields == ENEMY_CAST_ALL || e->fields == ENEMY_CAST_VALUES) {
            for (int k = 0; k < 4; k++) s.damageCoefficients[k] = e->coefficients[k];
            s.defenceShares[0] = e->shares[0];
            s.defenceShares[1] = e->shares[1];
            s.powerPercent = RulePower(e->power, e->levelRule, level);
            s.hitBonus = e->hitBonus;
        }
        s.gaugeAfterAction = e->gaugeAfterAction;
        WriteStatuses(s, t, id, STATUS_ENEMY_CAST);
    }
    // Runs for every caster, not just enemies, and after the override, so its entries have the
    // last word among the table's statuses.
    WriteStatuses(s, t, id, STATUS_AFTER_ENEMY_CAST);
    if (t.afterEnemyCast != nullptr) t.afterEnemyCast(s);
}

CSpell* MakeFrom(std::span<const FactoryEntry> entries, int id, int level, CBattle* battle) {
    for (const FactoryEntry& e : entries) {
        if (e.id == id) return e.make(id, level, battle);
    }
    return nullptr;
}

}  // namespace spell_kit
