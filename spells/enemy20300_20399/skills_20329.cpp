// Enemy skills 20329-20337 of the boss of the six sets: the announcements
// of its spell sets and of its great spell, and its two restorations.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20329 {
namespace {

const BodyAssets kAnnouncement = {{"img1/Spell/030.png"}, {"bgm1/SE/Spell/10060.wav"}};
const BodyAssets kRestoration = {{"img1/Spell/102.png", "img1/Spell/110.png"}, {"bgm1/SE/Spell/20001.wav"}};
const BodyAssets kAssets20337 = {{"img1/Spell/102.png"}, {"bgm1/SE/Spell/20079.wav"}};

}  // namespace
}  // namespace skills_20329

using namespace skills_20329;

// ---- the announcements: the long glow, nothing at the hit

int CSpell_20329::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20329::OnHit() {}
int CSpell_20330::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20330::OnHit() {}
int CSpell_20331::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20331::OnHit() {}
int CSpell_20332::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20332::OnHit() {}
int CSpell_20333::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20333::OnHit() {}
int CSpell_20334::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20334::OnHit() {}
int CSpell_20335::Animate(int f) { return Anim_20298(f, kAnnouncement); }
void CSpell_20335::OnHit() {}

// ---- the restoration: ailments by the slots, lowered statistics here

int CSpell_20336::Animate(int f) { return Anim_20001(f, kRestoration); }
void CSpell_20336::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_SPD; state++) {
        if (c->stateValues[state].value < 0) c->stateValues[state].value = 0;
    }
}

// ---- the calming: sparks rising from the target; ailments and lowered
// statistics halved

int CSpell::Anim_20337(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {120, 60, 160, 0}, assets)) return ANIM_DONE;
    if (f <= 39) {
        const SparkRanges area = {TargetX() - 160, 320, TargetY() - 100, 200, 400, 2400, 400, 1000};
        SpawnSparks(*this, 0, 199, 2, area);
    }
    DrawSparks(*this, 0, 199, imageHandles[0]);
    return CloseFrame(*this, f);
}

int CSpell_20337::Animate(int f) { return Anim_20337(f, kAssets20337); }
void CSpell_20337::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int state = STATE_POISON; state <= STATE_DEATH; state++) {
        int32_t& v = c->stateValues[state].value;
        if (v >= 2) v /= 2;
    }
    for (int state = STATE_ATK; state <= STATE_SPD; state++) {
        int32_t& v = c->stateValues[state].value;
        if (v <= -2) v /= 2;
    }
}
