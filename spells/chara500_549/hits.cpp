// The hits of roster characters 1-10 that do something, and the forms they
// and the bodies of this set share.
#include <cstdlib>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Gives 0 when there is no battle. Callers lean on that: a level above 0 proves that s.battle may
// be used.
int CasterLevelOf(CSpell& s, int skill) {
    return s.battle != nullptr ? s.battle->SkillLevel(s.battle->actorSlot, skill) : 0;
}

}  // namespace

// The result keeps at least base away from 0: n = 5 and base = 10 give 10 to 15 or -15 to -10.
int chara500::SignedRandom(int n, int base) {
    const int v = RandomInt(n) + base;
    return RandomInt(1) == 0 ? -v : v;
}

void chara500::SpawnSparksAt(CSpell& s, int count, int first, int last, int x, int y, const FlyingSparkNumbers& n) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = x;
        r[2] = y;
        r[3] = RandomInt(359);
        r[4] = n.speedBase + RandomInt(n.speedRange);
        r[5] = n.scaleBase + RandomInt(n.scaleRange);
        r[6] = RandomInt(359);
        r[7] = n.alphaBase + RandomInt(n.alphaRange);
    }
}

// Size and turn advance on each call after drawing, so call it once a frame, frame 1 included.
// Size is in thousandths: it grows by 43 x 43 / 15 = 123 on frame 1, by 19 on frame 27 and by 15
// from then on.
void chara500::GroundCircle(CSpell& s, int f, int x, int y, int handle, int alpha) {
    int32_t& size = s.animScratch[99999];
    int32_t& turn = s.animScratch[99998];
    if (f == 1) size = 100, turn = 0;
    Add(alpha);
    Matrix(s, x, y, size / 1000.0, size / 3000.0, turn * TENTH, handle);
    Reset();
    size += f <= 27 ? (44 - f) * (44 - f) / 15 : 15;
    turn += (f / 2 + 20) * (f / 2 + 20) / 20 + 1;
}

void chara500::FillDrift(int32_t* r, bool falling) {
    r[3] = 40 - RandomInt(80);
    r[4] = falling ? RandomInt(400) : -RandomInt(400);
    r[5] = RandomInt(66) + 33;
    r[6] = 255;
    r[7] = RandomInt(359);
}

void chara500::DrawDrifts(CSpell& s, int first, int last, int handle, int gravity) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[4] += gravity;
        r[6] -= 10;
        r[7] += k % 4 + 1;
    }
}

// A pending value above 0 is damage, so healing is left alone; 200 becomes 250.
void chara500::RaiseByPassive182(CSpell& s) {
    if (CasterLevelOf(s, 182) <= 0 || CasterLevelOf(s, 382) > 0) return;
    for (int64_t& hp : s.battle->pendingHp) {
        if (hp > 0) hp += MulDiv64(hp, 25, 100);
    }
}

void chara500::RaiseAgainstTerror(CSpell& s) {
    const int k = CasterLevelOf(s, 392);
    if (k < 1) return;
    CBattle* b = s.battle;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = b->units[slot];
        if (u == nullptr || b->pendingHp[slot] <= 0 || u->stateValues[STATE_TERROR].value < 1) continue;
        b->pendingHp[slot] += MulDiv64(b->pendingHp[slot], k, 10);
        // The roll comes after the raise, so the hit that ends the terror still gains from it. At
        // level 2 a hit of 500 becomes 600, and the terror ends on 4 of the 100 rolls.
        if (RandomInt(99) < 2 * k) u->stateValues[STATE_TERROR] = {0, 0};
    }
}

void chara500::RaiseAttackByPassive385(CSpell& s) {
    const int k = CasterLevelOf(s, 385);
    CUnit* caster = s.Caster();
    if (k <= 0 || caster == nullptr) return;
    int32_t& atk = caster->stateValues[STATE_ATK].value;
    atk += 3 * k;
    // The cap applies to the stored value itself: 95 with level 3 would be 104 and is cut back.
    if (atk > MODIFIER_CAP) atk = MODIFIER_CAP;
}

// Enemies gain one each time with no cap. For a party caster the sum is trimmed by one, from the
// other counter unless the raised one alone is over the cap. With a cap of 3, raised 2 and other 1
// become 3 and 1, then 3 and 0.
void chara500::RaiseStanceCounter(CSpell& s, int raised, int other) {
    CUnit* caster = s.Caster();
    if (caster == nullptr) return;
    const bool enemy = CastByEnemy(s);
    if (enemy || CasterLevelOf(s, 474) > 0) caster->stateValues[raised].value += 1;
    if (enemy) return;
    const int cap = CasterLevelOf(s, 474) + CasterLevelOf(s, 481);
    StateValue* v = caster->stateValues;
    if (v[raised].value + v[other].value > cap) {
        if (v[raised].value > cap)
            v[raised].value -= 1;
        else
            v[other].value -= 1;
    }
}

void CSpell_00505::OnHit() { chara500::RaiseByPassive182(*this); }
void CSpell_00506::OnHit() { chara500::RaiseByPassive182(*this); }

// The caster's whole MP goes into the blow: every pending change grows by
// 2 x (MP - 27) percent, and the caster is left with none.
void CSpell_00507::OnHit() {
    CUnit* caster = Caster();
    if (caster != nullptr && caster->mp > 0) {
        // At 127 MP this is 200, which triples each change; at 27 it is 0, and below that it is
        // negative, so 12 MP takes 30 percent off.
        const int64_t percent = 2 * (caster->mp - 27);
        for (int64_t& hp : battle->pendingHp) {
            // The test is for nonzero, so healing is scaled along with damage.
            if (hp != 0) hp += MulDiv64(hp, percent, 100);
        }
        caster->mp = 0;
    }
    // Runs last, so the passive's quarter is taken from damage the MP has already scaled.
    chara500::RaiseByPassive182(*this);
}

void CSpell_00517::OnHit() { chara500::RaiseStanceCounter(*this, 94, 95); }
void CSpell_00518::OnHit() { chara500::RaiseStanceCounter(*this, 95, 94); }

void CSpell_00520::OnHit() { chara500::RaiseAttackByPassive385(*this); }
void CSpell_00521::OnHit() { chara500::RaiseAttackByPassive385(*this); }

void CSpell_00530::OnHit() { chara500::RaiseAgainstTerror(*this); }
void CSpell_00531::OnHit() { chara500::RaiseAgainstTerror(*this); }
void CSpell_00532::OnHit() { chara500::RaiseAgainstTerror(*this); }

// A party caster in the front row softens the lowered statistics of the
// front row; an enemy caster lifts those of the enemies.
void CSpell_00537::OnHit() {
    if (battle == nullptr) return;
    const int actor = battle->actorSlot;
    int first, last;
    if (actor >= 0 && actor <= 3) {
        first = 0, last = 3;
    } else if (actor >= 12 && actor <= 16) {
        first = 12, last = 16;
    } else {
        // Any other slot, the rest of the party's side included, changes nothing.
        return;
    }
    for (int slot = first; slot <= last; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        // The loop needs the states from STATE_ATK to STATE_EVA to stay consecutive.
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            int32_t& v = u->stateValues[state].value;
            if (v >= 0) continue;
            // The party keeps 45 - 5 x level percent of the loss: at level 1, -50 becomes -20.
            // Enemies, whose range starts at 12, have it cleared to 0.
            v = first == 0 ? -((45 - 5 * level) * std::abs(v) / 100) : 0;
        }
    }
}

// The hits from here on add nothing of their own.
void CSpell_00500::OnHit() {}
void CSpell_00501::OnHit() {}
void CSpell_00502::OnHit() {}
void CSpell_00503::OnHit() {}
void CSpell_00510::OnHit() {}
void CSpell_00515::OnHit() {}
void CSpell_00516::OnHit() {}
void CSpell_00525::OnHit() {}
void CSpell_00526::OnHit() {}
void CSpell_00527::OnHit() {}
void CSpell_00528::OnHit() {}
void CSpell_00535::OnHit() {}
void CSpell_00536::OnHit() {}
void CSpell_00540::OnHit() {}
void CSpell_00541::OnHit() {}
void CSpell_00542::OnHit() {}
void CSpell_00543::OnHit() {}
void CSpell_00545::OnHit() {}
void CSpell_00546::OnHit() {}
void CSpell_00547::OnHit() {}
void CSpell_00548::OnHit() {}
