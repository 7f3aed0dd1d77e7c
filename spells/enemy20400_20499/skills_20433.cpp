// Enemy skills of the awakening trio, of the chaining attackers and the
// death reactions: the idle sleep, the three awakenings, the lone
// regeneration, the blade that cuts maximum HP, the two chaining pairs and
// the heal and rage that reward a kill.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20433 {
namespace {

const BodyAssets kAssets20437 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20445 = {{"img1/Spell/072.png", "img1/Spell/141.png", "img1/Spell/113.png",
                                  "img1/Spell/135.png", "img1/Spell/159.png"},
                                 {"bgm2/SE/Spell/20149.wav"}};
const BodyAssets kBlow = {{"img1/Spell/062.png", "img1/Spell/261.png", "img1/Spell/136.png", "img1/Spell/039.png",
                           "img1/Spell/057.png"},
                          {"bgm1/SE/Spell/20034.wav"}};
const BodyAssets kWave = {{"img1/Spell/039.png", "img4/Spell/442.png", "img1/Spell/062.png"},
                          {"bgm1/SE/Spell/20062.wav"}};
const BodyAssets kAssets20447 = {{"img1/Spell/256.png"}, {"bgm1/SE/Spell/20029.wav"}};

// The caster takes the awakened picture of trio member `member`; the unit
// owns the picture as it owned the one it replaces.
void Awaken(CSpell& s, int member) {
    CUnit* u = s.Caster();
    if (u == nullptr) return;
    char path[256];
    AwakenedPicturePath(member, path, (int)sizeof path);
    DeleteImage(u->picture);
    u->picture = LoadImage(path, 0);
}

// The caster regains `percent` % of its maximum HP through its pending change.
void RegainPercent(CSpell& s, int percent) {
    CUnit* u = s.Caster();
    if (u == nullptr) return;
    s.battle->pendingHp[s.battle->actorSlot] -= u->stats[STAT_MAX_HP] * percent / 100;
}

}  // namespace
}  // namespace skills_20433

using namespace skills_20433;

// ---- the sleep and the awakenings

int CSpell_20433::Animate(int f) { return Anim_20296(f); }
void CSpell_20433::OnHit() {}

int CSpell_20434::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20434::OnHit() { Awaken(*this, 0); }
int CSpell_20435::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20435::OnHit() { Awaken(*this, 1); }
int CSpell_20436::Animate(int f) { return Anim_20359(f, kSummonWhiteOut); }
void CSpell_20436::OnHit() { Awaken(*this, 2); }

// ---- the lone regeneration: L % of the maximum HP, and twice the level on
// the lasting ATK, DEF and SPD percents

int CSpell_20437::Animate(int f) { return Anim_20337(f, kAssets20437); }
void CSpell_20437::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    RegainPercent(*this, level);
    for (int state : {kStateLastingAtk, kStateLastingDef, kStateLastingSpd}) u->stateValues[state].value += 2 * level;
}

// ---- the blade that cuts the maximum HP of the wounded front row

int CSpell_20445::Animate(int f) { return Anim_20149(f, kAssets20445); }
void CSpell_20445::OnHit() { enemy20100::CutMaxHpByDamage(*this); }

// ---- the chaining blows and waves

int CSpell_20440::Animate(int f) { return Anim_20034(f, kBlow); }
void CSpell_20440::OnHit() {}
int CSpell_20441::Animate(int f) { return Anim_20034(f, kBlow); }
void CSpell_20441::OnHit() {}
int CSpell_20442::Animate(int f) { return Anim_20062(f, kWave); }
void CSpell_20442::OnHit() {}
int CSpell_20443::Animate(int f) { return Anim_20062(f, kWave); }
void CSpell_20443::OnHit() {}

// ---- the reactions to a felled front-row member

int CSpell_20447::Animate(int f) { return Anim_00633(f, kAssets20447); }
void CSpell_20447::OnHit() { RegainPercent(*this, level); }

int CSpell_20460::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20460::OnHit() { RaiseCasterState(*this, kStateLastingAll, level); }
