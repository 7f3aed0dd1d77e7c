// Enemy skills of the last bosses: the three forms of boss 9451 with their
// raises and strikes, the stirring of boss 9454, the two phase changes the
// battle queues when 9451 and the last of its successors fall, the counters
// and the kit of boss 9490, and the counters of roster character 11's
// shadows.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"

using namespace enemy20500;

namespace skills_20582 {
namespace {

const BodyAssets kFormChange = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kCleave = {{"img1/Spell/151.png", "img1/Spell/172.png", "img1/Spell/003.png", "img1/Spell/004.png",
                             "img1/Spell/005.png", "img1/Spell/006.png", "img1/Spell/009.png", "img1/Spell/053.png",
                             "img2/Spell/319.png"},
                            {"bgm4/SE/Spell/20342.wav", "bgm4/SE/Spell/20354.wav"}};
const BodyAssets kGale = {{nullptr, "img1/Spell/039.png", "img1/Spell/158.png", "img1/Spell/032.png",
                           "img1/Spell/217.png"},
                          {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20591 = {{"img1/Spell/025.png"}, {CONCENTRATE_SOUND}};
// The blast field's pictures by slot: 0 and 1 the radial streaks, 10 and
// 20 the flames of the two kinds of blast, 11 and 21 their sparks.
constexpr const char* kStreakA = "img1/Spell/218.png";
constexpr const char* kStreakB = "img1/Spell/236.png";
constexpr const char* kFlame = "img1/Spell/113.png";
const BodyAssets kAssets20593 = {{kStreakA, kStreakB, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, kFlame, "img1/Spell/061.png", nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, kFlame, "img1/Spell/079.png"},
                                 {"bgm4/SE/Spell/20317.wav"}};
const BodyAssets kAssets20594 = {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, kFlame, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, kFlame, "img1/Spell/079.png"},
                                 {"bgm4/SE/Spell/20317.wav"}};
const BodyAssets kAssets20595 = {{kStreakA, kStreakB, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, "img1/Spell/061.png"},
                                 {"bgm4/SE/Spell/20317.wav"}};
const BodyAssets kTheft = {{"img1/Spell/183.png", "img1/Spell/192.png", "img1/Spell/159.png", "img1/Spell/106.png",
                            "img1/Spell/026.png", "img1/Spell/017.png"},
                           {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20599 = {{"img4/Spell/457.png", "img1/Spell/032.png"}, {"bgm1/SE/Spell/20091.wav"}};
const BodyAssets kAssets20600 = {{"img4/Spell/457.png", "img1/Spell/032.png"}, {"bgm1/SE/Spell/20108.wav"}};

// Boss 9451's picture in form 0 (its first), 1 (fire) or 2 (cold).
void ShowLastBoss(CSpell& s, int form) {
    CUnit* c = s.Caster();
    if (c == nullptr) return;
    char path[256];
    LastBossPicturePath(form, path, sizeof(path));
    DeleteImage(c->picture);
    c->picture = LoadImage(path, 0);
}

void RaiseOwnState(CSpell& s, int state) {
    if (CUnit* c = s.Caster()) c->stateValues[state].value += s.level;
}

// Empties the enemy side, the acting unit included.
void ClearEnemySide(CBattle* b) {
    for (int slot = 12; slot <= 16; slot++) {
        if (b->units[slot] == nullptr) continue;
        DeleteUnit(b->units[slot]);
        b->units[slot] = nullptr;
    }
}

}  // namespace
}  // namespace skills_20582

using namespace skills_20582;

const char* const enemy20500::kLastBossName = "終焉の魔王";
const char* const enemy20500::kLastBossFireWord = "赤";
const char* const enemy20500::kLastBossColdWord = "青";

void enemy20500::LastBossPicturePath(int form, char* out, int size) {
    const char* word = form == 1 ? kLastBossFireWord : form == 2 ? kLastBossColdWord : "";
    std::snprintf(out, (size_t)size, "img4/Enemy/28_%s%s.png", kLastBossName, word);
}

int enemy20500::WhiteOutBody(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a, int fall) {
    if (!OpenFrame(s, f, t, a)) return ANIM_DONE;
    WhiteOut(f, fall);
    return CloseFrame(s, f);
}

// ---- boss 9451: the three forms, the raises and strikes

int CSpell_20582::Animate(int f) { return Anim_20338(f, kFormChange); }
void CSpell_20582::OnHit() { ShowLastBoss(*this, 0); }
int CSpell_20583::Animate(int f) { return Anim_20338(f, kFormChange); }
void CSpell_20583::OnHit() { ShowLastBoss(*this, 1); }
int CSpell_20584::Animate(int f) { return Anim_20338(f, kFormChange); }
void CSpell_20584::OnHit() { ShowLastBoss(*this, 2); }

int CSpell_20585::Animate(int f) { return Anim_00557(f, kStance); }
void CSpell_20585::OnHit() { RaiseOwnState(*this, STATE_ATK_PERMANENT); }
int CSpell_20586::Animate(int f) { return Anim_20306(f, kRisingRings); }
void CSpell_20586::OnHit() { RaiseOwnState(*this, STATE_SPD_PERMANENT); }

int CSpell_20587::Animate(int f) { return Anim_20342(f, kCleave); }
void CSpell_20587::OnHit() {}
int CSpell_20588::Animate(int f) { return Anim_20342(f, kCleave); }
void CSpell_20588::OnHit() {}
int CSpell_20589::Animate(int f) { return Anim_20341(f, kGale); }
void CSpell_20589::OnHit() {}
int CSpell_20590::Animate(int f) { return Anim_20341(f, kGale); }
void CSpell_20590::OnHit() {}

// ---- boss 9454's stirring, once per action from its hit frame

int CSpell_20591::Animate(int f) { return Anim_20298(f, kAssets20591); }
void CSpell_20591::OnHit() {
    if (system == nullptr || system->sceneTimer < hitFrame) return;
    RaiseOwnState(*this, STATE_ALL_PERMANENT);
}

// ---- the phase changes

int CSpell::Anim_20592(int f) { return WhiteOutBody(*this, f, {210, 60, 0, 0}, kFormChange, 5); }

int CSpell_20601::Animate(int f) { return Anim_20592(f); }
// The fallen boss and everything beside it give way to 9452 and 9453, the
// level serving as their variant; the first of them acts on.
void CSpell_20601::OnHit() {
    if (battle == nullptr) return;
    ClearEnemySide(battle);
    battle->SpawnEnemy(12, 9452, level);
    battle->actionGauge[12] = 5000;
    battle->SpawnEnemy(14, 9453, level);
    battle->actionGauge[14] = 5000;
    battle->actorSlot = 12;
}

int CSpell_20592::Animate(int f) { return Anim_20592(f); }
void CSpell_20592::OnHit() {
    if (battle == nullptr) return;
    ClearEnemySide(battle);
    battle->SpawnEnemy(13, 9454, level);
    battle->actionGauge[13] = 50000;
    battle->actorSlot = 13;
}

// ---- boss 9490: its counters, the summons of its two companions, its kit

// The counter with both companions shows every layer of the blast field;
// the two with one companion write out the same field, each showing the
// layers whose pictures it loads.
int CSpell_20593::Animate(int f) { return Anim_20317(f, kAssets20593); }
void CSpell_20593::OnHit() {}
int CSpell_20594::Animate(int f) { return Anim_20317(f, kAssets20594); }
void CSpell_20594::OnHit() {}
int CSpell_20595::Animate(int f) { return Anim_20317(f, kAssets20595); }
void CSpell_20595::OnHit() {}

int CSpell_20596::Animate(int f) { return WhiteOutBody(*this, f, {150, 60, 0, 0}, kFormChange, 10); }
void CSpell_20596::OnHit() {
    CUnit* c = Caster();
    if (battle == nullptr) return;
    const int variant = c != nullptr && c->level >= 2000 ? 2 : 1;
    if (battle->units[15] == nullptr) battle->SpawnEnemy(15, 9491, variant);
    if (battle->units[16] == nullptr) battle->SpawnEnemy(16, 9492, variant);
}

int CSpell_20597::Animate(int f) { return Anim_20152(f, kTheft); }
void CSpell_20597::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* m = battle->At(slot)) m->tp = 0;
    }
}

int CSpell_20599::Animate(int f) { return Anim_20091(f, kAssets20599); }
// A hit target keeps half of its TP.
void CSpell_20599::OnHit() {
    if (battle == nullptr) return;
    const int t = battle->targetSlot;
    CUnit* u = battle->At(t);
    if (u != nullptr && battle->targetFlags[t] >= 1) u->tp /= 2;
}

int CSpell_20600::Animate(int f) { return Anim_20108(f, kAssets20600); }
void CSpell_20600::OnHit() {
    if (battle == nullptr) return;
    const int t = battle->targetSlot;
    CUnit* u = battle->At(t);
    if (u != nullptr && battle->targetFlags[t] >= 1) u->tp = 0;
}

// ---- the counters of roster character 11's shadows

int CSpell_20605::Animate(int f) { return Anim_10020(f); }
void CSpell_20605::OnHit() {}
int CSpell_20606::Animate(int f) { return Anim_10020(f); }
void CSpell_20606::OnHit() {}
