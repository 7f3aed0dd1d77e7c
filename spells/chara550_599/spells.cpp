// The classes of the spells 550-597: each its body and its hit.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara550_599/bodies.h"
#include "spells/chara550_599/chara550.h"
#include "tables/character.h"

using namespace spell_kit;

namespace {

// Gives the spell classes their two behaviours: Animate passes the frame and a set of assets to a
// shared body, and OnHit changes the battle's pending results or the units' states. Many OnHit
// bodies are empty, since those spells need nothing beyond their table numbers. The others read
// pendingHp, stateChanges and the target slot, which must therefore be filled in before OnHit
// runs.
const BodyAssets kRisingResolve = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00563.wav"}};
const BodyAssets kWindCutter = {{nullptr, nullptr, nullptr, nullptr, "img1/Spell/165.png", "img1/Spell/055.png",
                                  "img1/Spell/039.png", "img1/Spell/158.png", "img1/Spell/062.png"},
                                 {"bgm1/SE/Spell/00590.wav"}};
const BodyAssets kTailwind = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00587.wav"}};

// Slots 0-11 are the party's side and 12-16 the enemies'; the loops over all units run to
// LAST_SLOT inclusive.
constexpr int ENEMY_FIRST = 12, LAST_SLOT = 16, PARTY_LAST = 11;

bool HasSkill(CSpell& s, int skill) { return s.battle != nullptr && s.battle->SkillLevel(s.battle->actorSlot, skill) > 0; }

// A passive skill of the star-reader counts each of its spells in state 99.
void CountCast(CSpell& s) {
    if (HasSkill(s, 490) && s.Caster() != nullptr) s.Caster()->stateValues[99].value += 1;
}

int Capped(int v) { return v > 100 ? 100 : v; }

// Ailments 0-6 of at least 1 and stat modifiers 10-16 below 0.
int Afflictions(const CUnit& u) {
    // Each state counts once however strong it is, so the result lies between 0 and 14.
    int n = 0;
    for (int k = 0; k <= 6; k++) n += u.stateValues[k].value >= 1 ? 1 : 0;
    for (int k = 10; k <= 16; k++) n += u.stateValues[k].value < 0 ? 1 : 0;
    return n;
}

}  // namespace

int CSpell_00563::Animate(int f) { return Anim_00508(f, kRisingResolve); }
int CSpell_00587::Animate(int f) { return Anim_00508(f, kTailwind); }
// The result of FindBody is used without a test, so each number asked for this way must have an
// entry there.
int CSpell_00570::Animate(int f) { return Anim_00570(f, chara550::FindBody(570)->assets); }
int CSpell_00572::Animate(int f) { return Anim_00572(f, chara550::FindBody(572)->assets); }
int CSpell_00582::Animate(int f) { return Anim_00582(f, chara550::FindBody(582)->assets); }
int CSpell_00588::Animate(int f) { return Anim_00588(f, chara550::FindBody(588)->assets); }
int CSpell_00590::Animate(int f) { return Anim_00590(f, kWindCutter); }
int CSpell_00552::Animate(int f) { return Anim_00552(f, chara550::FindBody(552)->assets); }
int CSpell_00556::Animate(int f) { return Anim_00556(f, chara550::FindBody(556)->assets); }
int CSpell_00557::Animate(int f) { return Anim_00557(f, chara550::FindBody(557)->assets); }
int CSpell_00562::Animate(int f) { return Anim_00562(f, chara550::FindBody(562)->assets); }

// A class listed here must not have an OnHit of its own below, or it would be defined twice.
#define NO_HIT(ID) \
    void CSpell_##ID::OnHit() {}
NO_HIT(00550) NO_HIT(00551) NO_HIT(00552) NO_HIT(00553) NO_HIT(00555) NO_HIT(00556) NO_HIT(00557) NO_HIT(00560)
NO_HIT(00561) NO_HIT(00562) NO_HIT(00566) NO_HIT(00567) NO_HIT(00570) NO_HIT(00571) NO_HIT(00580) NO_HIT(00581)
NO_HIT(00582) NO_HIT(00585) NO_HIT(00587) NO_HIT(00590) NO_HIT(00591) NO_HIT(00592) NO_HIT(00595) NO_HIT(00596)
NO_HIT(00597)
#undef NO_HIT

void CSpell_00563::OnHit() {
    // Replaces the 8320 of the spell's row.
    if (HasSkill(*this, 486)) gaugeAfterAction = 9320;
}

// The all-or-nothing strike: the worse things stand, the likelier a triple blow.
void CSpell_00565::OnHit() {
    CBattle* b = battle;
    CUnit* caster = Caster();
    if (b == nullptr || caster == nullptr) return;
    int c = b->enemiesDefeated > 0 ? 6 * b->enemiesDefeated + 20 : 20;
    const int64_t maxHp = caster->stats[STAT_MAX_HP];
    const int64_t p = maxHp > 0 ? caster->hp * 100 / maxHp : 100;
    c += (int)((100 - p) / 3);
    int enemies = 0;
    for (int slot = ENEMY_FIRST; slot <= LAST_SLOT; slot++) enemies += b->units[slot] != nullptr ? 1 : 0;
    if (enemies >= 2) c += 8;
    for (int slot = 0; slot <= PARTY_LAST; slot++) {
        if (b->units[slot] != nullptr) c += 2 * Afflictions(*b->units[slot]);
    }
    const int t = b->targetSlot;
    const bool targetValid = t >= 0 && t <= LAST_SLOT;
    if (targetValid && b->units[t] != nullptr) c += 4 * Afflictions(*b->units[t]);
    // Applied last, so it scales the whole sum. With two enemies defeated, a quarter of the HP
    // left, three enemies standing and no afflictions: 32 + 25 + 8 = 65, and the skill makes it
    // 97.
    if (HasSkill(*this, 402)) c = c * 3 / 2;
    if (RandomInt(99) < c && targetValid) {
        b->pendingHp[t] *= 3;
        animScratch.Words()[99999] = 1;
    }
}

// Only the terrified are reaped; terror deepens the blow, then is spent.
void CSpell_00568::OnHit() {
    CBattle* b = battle;
    if (b == nullptr) return;
    for (int slot = 0; slot <= LAST_SLOT; slot++) {
        if (b->units[slot] != nullptr && b->units[slot]->stateValues[STATE_TERROR].value == 0 && b->pendingHp[slot] > 0)
            b->pendingHp[slot] = 0;
    }
    for (int slot = 0; slot <= LAST_SLOT; slot++) {
        if (b->units[slot] == nullptr) continue;
        const int terror = b->units[slot]->stateValues[STATE_TERROR].value;
        // Both divisions round down before the product: 1234 pending with terror 16000 gains 12 x
        // 6 = 72. Less than 100 pending, or terror below 2500, gains nothing.
        if (terror > 0 && b->pendingHp[slot] > 0) b->pendingHp[slot] += (b->pendingHp[slot] / 100) * (terror / 2500);
    }
    // Terror is cleared last because both passes above read it; cleared sooner, the blow would be
    // dropped as if the target had never been terrified.
    for (int slot = 0; slot <= LAST_SLOT; slot++) {
        if (b->units[slot] == nullptr) continue;
        StateValue& terror = b->units[slot]->stateValues[STATE_TERROR];
        if (b->pendingHp[slot] > 0 && terror.value > 0) terror = {0, 0};
    }
}

// The rot feeds on poison.
void CSpell_00572::OnHit() {
    CBattle* b = battle;
    if (b == nullptr) return;
    const bool skill488 = HasSkill(*this, 488);
    for (int slot = 0; slot <= LAST_SLOT; slot++) {
        if (b->units[slot] == nullptr || b->pendingHp[slot] <= 0) continue;
        if (b->units[slot]->stateValues[STATE_POISON].value <= 0) continue;
        int64_t& hp = b->pendingHp[slot];
        // 160 percent at level 1 and 10 more per level. At level 3, 500 becomes 900, and skill 488
        // then adds a quarter of that new value, giving 1125.
        hp = hp * (160 + 10 * (level - 1)) / 100;
        if (skill488) hp += hp * 25 / 100;
    }
}

void CSpell_00575::OnHit() { CountCast(*this); }
void CSpell_00578::OnHit() { CountCast(*this); }

void CSpell_00576::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    const int raise = level + 13 + (level - 1) / 2;
    // Relies on the stat states being numbered in one run from ATK to SPD. A lowered stat is
    // raised from where it stands: at level 1 the raise is 14, so -20 becomes -6 and 90 stops at
    // 100.
    for (int k = STATE_ATK; k <= STATE_SPD; k++) caster->stateValues[k].value = Capped(caster->stateValues[k].value + raise);
    CountCast(*this);
}

void CSpell_00577::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    for (int k = 0; k <= 6; k++) {
        // Halving rounds toward zero, so a value of 1 is gone altogether; the lowered stats below
        // behave alike, -1 becoming 0.
        if (caster->stateValues[k].value > 0) caster->stateValues[k].value /= 2;
    }
    for (int k = 10; k <= 16; k++) {
        if (caster->stateValues[k].value < 0) caster->stateValues[k].value /= 2;
    }
    CountCast(*this);
}

void CSpell_00586::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    caster->stateValues[STATE_SPD].value = Capped(caster->stateValues[STATE_SPD].value + 22 + 2 * level);
}

void CSpell_00588::OnHit() {
    if (battle == nullptr) return;
    const int t = battle->targetSlot;
    // Overwrites the target's gauge whatever it held: 10000 at level 1, 15000 at level 2.
    if (t >= 0 && t <= LAST_SLOT) battle->actionGauge[t] = 5000 * level + 5000;
}

// The purifying wind heals the front members it has just cured.
void CSpell_00593::OnHit() {
    CBattle* b = battle;
    if (b == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = b->units[slot];
        if (u == nullptr) continue;
        const int32_t* changes = b->stateChanges[slot];
        // A negative change is a cure, matching the -1 amounts the spell table gives 593.
        const bool cured = changes[STATE_PARALYSIS] < 0 || changes[STATE_HEAVY] < 0 || changes[STATE_SILENCE] < 0;
        const int64_t maxHp = u->stats[STAT_MAX_HP];
        if (!cured || u->hp >= maxHp) continue;
        // 40 percent of the maximum at level 1, 50 at level 3: with 3000 of 8000 HP, level 3 heals
        // 4000 to 7000. The next line stops any excess at the maximum.
        u->hp += maxHp * (40 + 5 * (level - 1)) / 100;
        if (u->hp > maxHp) u->hp = maxHp;
    }
}
