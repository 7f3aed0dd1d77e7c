// The spells of roster character 54, built on its reading: the blow that
// spends it, the ice and the flame that may start it, and the crystal that
// eases the front row and heals it.
#include <cstdint>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00765 {
namespace {
const BodyAssets& kP54Blow = chara700_assets::READING_BLOW;
const BodyAssets kP54Ice = {{"img2/Spell/316.png", "img1/Spell/170.png"}, {"bgm2/SE/Spell/00718.wav"}};
const BodyAssets kP54Flame = {{"img1/Spell/294.png", "img1/Spell/219.png", "img1/Spell/205.png"},
                           {"bgm2/SE/Spell/00718.wav"}};
const BodyAssets kP54Crystal = {{"img2/Spell/316.png", "img1/Spell/256.png"}, {"bgm2/SE/Spell/00718.wav"}};

int32_t& Reading(CUnit& u) { return u.stateValues[chara700_states::READING].value; }

// The reading starts with a chance of 8 x (passive 479) + 40 in 100.
void MayStartReading(CSpell& s, CUnit& caster) {
    if (RandomInt(99) < 8 * s.battle->SkillLevel(s.battle->actorSlot, 479) + 40) Reading(caster) = 1;
}

// The hit of 766 and 767: the reading may start, and with the passive 169
// it may stop again, 12 times in 100.
void IceOrFlame(CSpell& s) {
    CUnit* u = s.Caster();
    if (u == nullptr || s.battle == nullptr) return;
    MayStartReading(s, *u);
    if (s.battle->SkillLevel(s.battle->actorSlot, 169) >= 1 && RandomInt(99) < 12) Reading(*u) = 0;
}
}  // namespace
}  // namespace chara700_00765

using namespace chara700_00765;

int CSpell_00765::Animate(int f) { return Anim_00765(f, kP54Blow); }
// The blow spends the reading, value and auxiliary value.
void CSpell_00765::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr || Reading(*u) < 1) return;
    u->stateValues[chara700_states::READING] = {0, 0};
}

int CSpell_00766::Animate(int f) { return Anim_00766(f, kP54Ice); }
void CSpell_00766::OnHit() { IceOrFlame(*this); }

int CSpell_00767::Animate(int f) { return Anim_00767(f, kP54Flame); }
void CSpell_00767::OnHit() { IceOrFlame(*this); }

int CSpell_00768::Animate(int f) { return Anim_00768(f, kP54Crystal); }
// Each front-row unit's ailments and lowered modifiers are halved, and a
// wounded one heals by (max MP - MP + 10) percent of its maximum HP, by 12
// more while the caster reads; then the reading may start.
void CSpell_00768::OnHit() {
    if (battle == nullptr) return;
    CUnit* caster = Caster();
    const bool reading = caster != nullptr && Reading(*caster) >= 1;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        for (int state = STATE_POISON; state <= STATE_DEATH; state++) {
            if (u->stateValues[state].value > 0) u->stateValues[state].value /= 2;
        }
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            if (u->stateValues[state].value < 0) u->stateValues[state].value /= 2;
        }
        const int64_t maxHp = u->stats[STAT_MAX_HP];
        if (u->hp >= maxHp) continue;
        u->hp += maxHp * (u->stats[STAT_MAX_MP] - u->mp + 10) / 100;
        if (reading) u->hp += maxHp * 12 / 100;
        if (u->hp > maxHp) u->hp = maxHp;
    }
    if (caster != nullptr) MayStartReading(*this, *caster);
}

const spell_kit::BodyAssets chara700_assets::READING_BLOW = {
    {"img1/Spell/001.png", "img1/Spell/002.png", "img1/Spell/005.png", "img1/Spell/006.png", "img1/Spell/009.png",
     "img1/Spell/053.png", "img2/Spell/319.png"},
    {"bgm3/SE/Spell/00765.wav"}};
