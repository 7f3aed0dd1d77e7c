// Enemy skills of the plain shadows: the charge of a counter, the buffs and
// orders, the rest and the feigned attack, the idle and flustered pauses,
// the self-inflicted afflictions, the blood drain of an ally and the summon
// of two companions.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20200 {
namespace {

const BodyAssets kAssets20209 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00587.wav"}};
const BodyAssets kAssets20210 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20212 = {{"img1/Spell/225.png", "img1/Spell/226.png", "img1/Spell/060.png",
                                  "img1/Spell/158.png", "img1/Spell/035.png"},
                                 {"bgm1/SE/Spell/00588.wav"}};
const BodyAssets kSelfAffliction = {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}};
const BodyAssets kAssets20259 = {{"img1/Spell/189.png"}, {"bgm1/SE/Spell/20103.wav"}};
const BodyAssets kAssets20262 = {{}, {"bgm1/SE/Spell/00503.wav"}};

}  // namespace
}  // namespace skills_20200

using namespace skills_20200;

// ---- the charge of the counter, the buff and the order

int CSpell_20200::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20200::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateCount].value += 1;
}

int CSpell_20209::Animate(int f) { return Anim_00508(f, kAssets20209); }
void CSpell_20209::OnHit() {}

int CSpell_20260::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20260::OnHit() {}

// ---- the rest: sparks rising from a 320 x 200 area about the target

int CSpell_20210::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kAssets20210)) return ANIM_DONE;
    if (f <= 39) {
        const SparkRanges area = {TargetX() - 160, 320, TargetY() - 100, 200, 400, 2400, 400, 1000};
        SpawnSparks(*this, 0, 199, 2, area);
    }
    DrawSparks(*this, 0, 199, imageHandles[0]);
    return CloseFrame(*this, f);
}
void CSpell_20210::OnHit() {}

// ---- the feigned attack and the scolding

int CSpell_20211::Animate(int f) {
    const StrikeAssets& a = STRIKE_PHYSICAL;
    return Anim_10000(f, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_20211::OnHit() {}

int CSpell_20212::Animate(int f) { return Anim_00588(f, kAssets20212); }
void CSpell_20212::OnHit() {}

// ---- the idle pause (the concentrate's glow) and the flustered pause

int CSpell_20216::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20216::OnHit() {}

int CSpell_20217::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, {}); }
void CSpell_20217::OnHit() {}

// ---- the self-inflicted afflictions

int CSpell_20248::Animate(int f) { return Anim_01380(f, kSelfAffliction); }
void CSpell_20248::OnHit() {}
int CSpell_20249::Animate(int f) { return Anim_01380(f, kSelfAffliction); }
void CSpell_20249::OnHit() {}

// ---- the blood drain: the ally keeps 56 % of its HP, the caster's five
// modifiers rise by 50 up to 100

int CSpell_20259::Animate(int f) { return Anim_20136(f, kAssets20259); }
void CSpell_20259::OnHit() {
    if (CUnit* t = battle->At(battle->targetSlot)) t->hp = t->hp * 56 / 100;
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_SPD; state++) {
        int32_t& v = c->stateValues[state].value;
        v += 50;
        if (v > 100) v = 100;
    }
}

// ---- the summon of the two companions

int CSpell_20262::Animate(int f) { return Anim_20007(f, kAssets20262); }
void CSpell_20262::OnHit() {
    if (battle->units[12] == nullptr) battle->SpawnEnemy(12, 2060, 1);
    if (battle->units[14] == nullptr) battle->SpawnEnemy(14, 2061, 1);
}
