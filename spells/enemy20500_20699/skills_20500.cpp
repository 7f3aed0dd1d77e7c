// Enemy skills of the deep shadows of roster characters 40-46: the three
// announcements, the counters and reactions that the battle queues, the
// spirit attacks that empty gauges, the stances, the ward of no damage, the
// heals and raises of the lasting modifier of all statistics, and the
// exorcism that clears a member's raised modifiers.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"

using namespace enemy20500;

namespace skills_20500 {
namespace {

const BodyAssets kAnnounceDark = {{"img1/Spell/025.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kAnnounceMystic = {{"img1/Spell/306.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kAnnounceFire = {{"img1/Spell/295.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kAssets20504 = {{"img1/Spell/075.png", "img1/Spell/256.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20505 = {{"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/139.png",
                                  "img1/Spell/114.png", "img1/Spell/067.png", "img1/Spell/084.png"},
                                 {"bgm2/SE/Spell/00705.wav"}};
const BodyAssets kAssets20506 = {{"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/025.png",
                                  "img1/Spell/009.png", "img1/Spell/155.png"},
                                 {"bgm2/SE/Spell/00707.wav"}};
const BodyAssets kAssets20509 = {{"img2/Spell/377.png", "img1/Spell/240.png", "img1/Spell/229.png",
                                  "img2/Spell/378.png", "img1/Spell/312.png"},
                                 {"bgm2/SE/Spell/00507.wav"}};
const BodyAssets kAssets20513 = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20514 = {{"img1/Spell/017.png", "img1/Spell/103.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20515 = {{"img1/Spell/027.png", "img1/Spell/256.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20518 = {{"img1/Spell/053.png", "img1/Spell/043.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20602 = {{"img1/Spell/149.png", "img1/Spell/010.png", "img1/Spell/058.png",
                                  "img1/Spell/178.png", "img1/Spell/295.png", "img1/Spell/289.png",
                                  "img1/Spell/288.png", "img1/Spell/294.png"},
                                 {"bgm1/SE/Spell/00697.wav"}};

// The states of the lasting modifier of all statistics.
constexpr int kLastingAll = STATE_ALL_PERMANENT;

void RaiseCasterState(CSpell& s, int state, int by) {
    if (CUnit* c = s.Caster()) c->stateValues[state].value += by;
}

}  // namespace
}  // namespace skills_20500

using namespace skills_20500;

const BodyAssets enemy20500::kSilenceVeil = {{"img4/Spell/443.png", "img4/Spell/444.png"},
                                             {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets enemy20500::kWindGlints = {{"img1/Spell/057.png", "img1/Spell/033.png"},
                                            {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets enemy20500::kNatureGlints = {{"img1/Spell/014.png", "img1/Spell/044.png"},
                                              {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets enemy20500::kRisingRings = {{"img1/Spell/034.png", "img1/Spell/035.png"},
                                             {"bgm1/SE/Spell/00511.wav"}};

// ---- the announcements of the character spell that follows

int CSpell::Anim_20500(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {120, 60, 160, 1}, assets)) return ANIM_DONE;
    GlowAndFlashes(*this, f);
    return CloseFrame(*this, f);
}

int CSpell_20500::Animate(int f) { return Anim_20500(f, kAnnounceDark); }
void CSpell_20500::OnHit() {}
int CSpell_20501::Animate(int f) { return Anim_20500(f, kAnnounceMystic); }
void CSpell_20501::OnHit() {}
int CSpell_20502::Animate(int f) { return Anim_20500(f, kAnnounceFire); }
void CSpell_20502::OnHit() {}

// ---- the reactions: the adverse wind feeds the shadow, the felled member heals it

int CSpell_20503::Animate(int f) { return Anim_20306(f, kRisingRings); }
void CSpell_20503::OnHit() { RaiseCasterState(*this, kLastingAll, level); }

int CSpell_20504::Animate(int f) { return Anim_00598(f, kAssets20504); }
void CSpell_20504::OnHit() {
    RaiseCasterState(*this, kLastingAll, level);
    RegainMaxHpPercent(*this);
}

// ---- the spirit attacks

int CSpell_20505::Animate(int f) { return Anim_00705(f, kAssets20505); }
// The chosen target's gauge starts again from empty, hit or missed.
void CSpell_20505::OnHit() {
    if (battle == nullptr) return;
    const int t = battle->targetSlot;
    if (t >= 0 && t < BATTLE_SLOT_COUNT) battle->actionGauge[t] = 0;
}

int CSpell_20506::Animate(int f) { return Anim_00707(f, kAssets20506); }
// Every hit target keeps half of its gauge.
void CSpell_20506::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (battle->targetFlags[slot] > 0) battle->actionGauge[slot] /= 2;
    }
}

// ---- the shadow of roster character 43: its heal, its counter and the light it answers with

int CSpell_20507::Animate(int f) { return Anim_00598(f, kNatureGlints); }
void CSpell_20507::OnHit() { RegainMaxHpPercent(*this); }

int CSpell_20508::Animate(int f) { return Anim_20298(f, kAnnounceFire); }
// The counter rises once per action: a call before the hit frame is early.
void CSpell_20508::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr || system == nullptr || system->sceneTimer <= 89) return;
    c->aiMemory[50] += 1;
}

int CSpell_20509::Animate(int f) { return Anim_00507(f, kAssets20509); }
void CSpell_20509::OnHit() {}

// ---- the shadow of roster character 44

int CSpell_20510::Animate(int f) { return ColumnsAndRings(*this, f, {200, 180, 128, 1}, kRisingRings); }
void CSpell_20510::OnHit() {}

int CSpell_20512::Animate(int f) { return Anim_00508(f, kRisingRings); }
// Half the heal of the felled member's reaction: max HP x level / 100 / 2.
void CSpell_20512::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    c->stateValues[kLastingAll].value += level;
    battle->pendingHp[battle->actorSlot] -= MulDiv64(c->stats[STAT_MAX_HP], level, 100) / 2;
}

// ---- the stances of the shadow of roster character 45 and its ward

int CSpell_20513::Animate(int f) { return Anim_00598(f, kAssets20513); }
void CSpell_20513::OnHit() {}
int CSpell_20514::Animate(int f) { return Anim_00598(f, kAssets20514); }
void CSpell_20514::OnHit() {}
int CSpell_20515::Animate(int f) { return Anim_00598(f, kAssets20515); }
void CSpell_20515::OnHit() {}
int CSpell_20516::Animate(int f) { return Anim_00598(f, kNatureGlints); }
void CSpell_20516::OnHit() {}
int CSpell_20517::Animate(int f) { return Anim_00598(f, kWindGlints); }
void CSpell_20517::OnHit() {}
int CSpell_20518::Animate(int f) { return Anim_00598(f, kAssets20518); }
void CSpell_20518::OnHit() { RegainMaxHpPercent(*this); }

int CSpell_20519::Animate(int f) { return Anim_00598(f, kWindGlints); }
// No damage reaches the caster until its own countdown clears the ward.
void CSpell_20519::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[kStateInvulnerable].value = 1;
}

// ---- the shadow of roster character 46, and the two skills nothing queues

int CSpell_20520::Animate(int f) { return Anim_20371(f, kSilenceVeil); }
void CSpell_20520::OnHit() {}

// The heal's glints in the wind's colours.
int CSpell_20521::Animate(int f) { return Anim_00598(f, kWindGlints); }
void CSpell_20521::OnHit() { RegainMaxHpPercent(*this); }

int CSpell_20522::Animate(int f) { return Anim_20306(f, kRisingRings); }
void CSpell_20522::OnHit() { RaiseCasterState(*this, kLastingAll, level); }

// ---- the exorcism of roster character 40's shadow and the breath of 42 and 48

int CSpell_20602::Animate(int f) { return Anim_00697(f, kAssets20602); }
// Each raised modifier of the target goes with a chance of 4 x level + 20 in 100.
void CSpell_20602::OnHit() {
    CUnit* t = battle != nullptr ? battle->At(battle->targetSlot) : nullptr;
    if (t == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        if (t->stateValues[state].value > 0 && RandomInt(99) < 4 * level + 20) t->stateValues[state].value = 0;
    }
}

int CSpell_20603::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20603::OnHit() {}
