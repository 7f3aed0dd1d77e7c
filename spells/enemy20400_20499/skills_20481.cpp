// Enemy skills of the deep shadows of roster characters 33-38: the
// resolves and stances that turn modifiers into lasting percents, the
// storms with their riders, the unleashing and calming of the inner
// demon, the four prayers and vows, the guards of the wind, the last
// breath, the desperate thrust, the binding field and the burning will.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20481 {
namespace {

const BodyAssets kAssets20482 = {{"img1/Spell/053.png", "img1/Spell/043.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20499 = {{"img1/Spell/045.png", "img1/Spell/043.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kSkyBolt = {{"img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/012.png", "img1/Spell/030.png",
                              "img1/Spell/106.png"},
                             {"bgm1/SE/Spell/00660.wav"}};
const BodyAssets kSweepingStorm = {{"img1/Spell/278.png"}, {"bgm1/SE/Spell/20084.wav"}};
const BodyAssets kDemonAura = {{"img1/Spell/276.png", "img1/Spell/135.png", "img1/Spell/075.png"},
                               {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kPrayer = {{"img1/Spell/273.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/088.png",
                             "img1/Spell/001.png", "img1/Spell/207.png", "img1/Spell/177.png", "img1/Spell/016.png"},
                            {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kSunBreath = {{"img1/Spell/274.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/106.png",
                                "img1/Spell/275.png", "img1/Spell/030.png", "img1/Spell/156.png", "img1/Spell/017.png"},
                               {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kSpears = {{"img2/Spell/345.png", "img1/Spell/177.png", "img2/Spell/346.png", "img1/Spell/088.png",
                             "img1/Spell/289.png"},
                            {"bgm2/SE/Spell/00675.wav"}};
const BodyAssets kBinding = {{"img2/Spell/348.png"}, {"bgm2/SE/Spell/00683.wav"}};

// A modifier below 2 is cleared and half of it (truncated) taken from the
// lasting percent: a lowered modifier becomes lasting strength.
void LowModifierToLasting(CUnit& u, int modifier, int lasting) {
    const int32_t v = u.stateValues[modifier].value;
    if (v >= 2) return;
    u.stateValues[lasting].value -= v / 2;
    u.stateValues[modifier].value = 0;
}

}  // namespace
}  // namespace skills_20481

using namespace skills_20481;

// ---- the resolve of roster character 33's shadow and its storm

int CSpell_20481::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20481::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    LowModifierToLasting(*u, STATE_DEF, kStateLastingDef);
    LowModifierToLasting(*u, STATE_MND, kStateLastingMnd);
}

int CSpell_20482::Animate(int f) { return Anim_00598(f, kAssets20482); }
void CSpell_20482::OnHit() { RaiseCasterState(*this, kStateLastingMag, level); }

int CSpell_20483::Animate(int f) { return Anim_00660(f, kSkyBolt); }
void CSpell_20483::OnHit() {}
int CSpell_20484::Animate(int f) { return Anim_00667(f, kSweepingStorm); }
void CSpell_20484::OnHit() {}

// ---- roster character 34's shadow: the meditation, the inner demon
// unleashed and calmed

int CSpell_20485::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20485::OnHit() {
    RaiseCasterState(*this, kStateLastingMag, level);
    RaiseCasterState(*this, kStateLastingMnd, level);
}

int CSpell_20486::Animate(int f) { return Anim_00668(f, kDemonAura); }
void CSpell_20486::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    u->stateValues[kStateLastingAtk].value = 100;
    u->stateValues[kStateLastingDef].value = 100;
    u->stateValues[kStateLastingSpd].value = -15;
}

// The calming shows as the darkening alone.
int CSpell_20487::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, {}); }
void CSpell_20487::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    for (int state : {kStateLastingAtk, kStateLastingDef, kStateLastingSpd}) u->stateValues[state].value = 0;
}

// ---- roster character 35's shadow: the resolve, the prayers and the vows

int CSpell_20488::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20488::OnHit() {}

int CSpell_20489::Animate(int f) { return Anim_00673(f, kPrayer); }
void CSpell_20489::OnHit() {}
int CSpell_20490::Animate(int f) { return Anim_00673(f, kPrayer); }
void CSpell_20490::OnHit() {
    RaiseCasterState(*this, kStateLastingAtk, level);
    RaiseCasterState(*this, kStateLastingMag, level);
}
int CSpell_20491::Animate(int f) { return Anim_00674(f, kSunBreath); }
void CSpell_20491::OnHit() {}
int CSpell_20492::Animate(int f) { return Anim_00674(f, kSunBreath); }
void CSpell_20492::OnHit() {
    RaiseCasterState(*this, kStateLastingDef, level);
    RaiseCasterState(*this, kStateLastingMnd, level);
}

// ---- roster character 36's shadow: the guard of the wind, the last breath
// and the desperate thrust

int CSpell_20493::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20493::OnHit() {}
int CSpell_20494::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20494::OnHit() {}
int CSpell_20495::Animate(int f) { return Anim_00675(f, kSpears); }
void CSpell_20495::OnHit() {}

// ---- roster character 37's shadow: the binding field paralyses the front
// row by the level and stops a full gauge short of its turn

int CSpell_20496::Animate(int f) { return Anim_00684(f, kBinding); }
void CSpell_20496::OnHit() {
    if (battle == nullptr) return;
    const int factor = battle->PartyMaxSkill(437) > 0 ? 100 : 1000;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        u->stateValues[STATE_PARALYSIS].value = level * factor;
        if (battle->actionGauge[slot] >= 10000) battle->actionGauge[slot] = 9999;
    }
}

int CSpell_20497::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20497::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    const int32_t speed = u->stateValues[STATE_SPD].value;
    if (speed >= 1) u->stateValues[kStateLastingAtk].value += speed;
}

// ---- roster character 38's shadow: the shelter of the wind and the burning
// will

int CSpell_20498::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20498::OnHit() {}
int CSpell_20499::Animate(int f) { return Anim_00598(f, kAssets20499); }
void CSpell_20499::OnHit() { RaiseCasterState(*this, kStateLastingAll, level); }
