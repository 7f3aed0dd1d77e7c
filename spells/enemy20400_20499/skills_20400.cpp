// Enemy skills of the six-bodied boss: the three row strikes, the single
// strike, the collapse of the six worlds, the six summons, the heal of the
// whole side, the lasting power-up and the charge before the collapse.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20400 {
namespace {

const BodyAssets kAssets20403 = {{"img1/Spell/314.png", "img1/Spell/075.png", "img1/Spell/025.png",
                                  "img1/Spell/071.png", "img1/Spell/079.png", "img1/Spell/314.png"},
                                 {"bgm2/SE/Spell/00723.wav"}};
// The collapse repeats the black sun of the 20300 set with its own
// growing picture and embers.
const BodyAssets kAssets20404 = {{nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/020.png", "img1/Spell/046.png",
                                  "img1/Spell/311.png", "img4/Spell/441.png", "img1/Spell/047.png",
                                  "img4/Spell/Skill_303.png"},
                                 {"bgm4/SE/Spell/20318.wav", "bgm4/SE/Spell/20318_2.wav"}};
const BodyAssets kAssets20438 = {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}};

// Summon `body` into enemy slot 12, or 14 when 12 is taken; the spell's
// level is the body's statistics set.
void SummonBody(CSpell& s, int body) {
    CBattle* b = s.battle;
    if (b == nullptr) return;
    for (int slot : {12, 14}) {
        if (b->units[slot] == nullptr) {
            b->SpawnEnemy(slot, body, s.level);
            return;
        }
    }
}

}  // namespace
}  // namespace skills_20400

using namespace skills_20400;

// ---- the single strike: the pillar over the target

int CSpell_20403::Animate(int f) { return Anim_00723(f, kAssets20403); }
void CSpell_20403::OnHit() {}

// ---- the collapse of the six worlds and the charge before it

int CSpell_20404::Animate(int f) { return Anim_20318(f, kAssets20404); }
void CSpell_20404::OnHit() {}

int CSpell_20439::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20439::OnHit() {}

// ---- the six summons, bodies 9476-9481

int CSpell_20405::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20405::OnHit() { SummonBody(*this, 9476); }
int CSpell_20406::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20406::OnHit() { SummonBody(*this, 9477); }
int CSpell_20407::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20407::OnHit() { SummonBody(*this, 9478); }
int CSpell_20408::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20408::OnHit() { SummonBody(*this, 9479); }
int CSpell_20409::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20409::OnHit() { SummonBody(*this, 9480); }
int CSpell_20410::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20410::OnHit() { SummonBody(*this, 9481); }

// ---- the heal of every enemy standing: its whole maximum HP

void CSpell_20411::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        if (CUnit* u = battle->units[slot]) battle->pendingHp[slot] -= u->stats[STAT_MAX_HP];
    }
}

// ---- the lasting power-up: sparks rising from the boss and four turning
// rings, the rising rings' layers on a long timing with a shake

int CSpell_20438::Animate(int f) {
    if (!OpenFrame(*this, f, {150, 90, 128, 1}, kAssets20438)) return ANIM_DONE;
    RisingColumns(*this, f, 1.5707961);
    FourRings(*this, f);
    Shake(*this, f <= 39 ? (40 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20438::OnHit() { RaiseCasterState(*this, kStateLastingAll, level); }
