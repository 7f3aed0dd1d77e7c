// Enemy skills 20201-20215: the charge and the recovery of the boss that
// heals itself, and the buffs, form changes and summon of the four-form boss.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

const BodyAssets enemy20200::kRisingRings = {{"img1/Spell/034.png", "img1/Spell/035.png"},
                                              {"bgm1/SE/Spell/00511.wav"}};
const char* const enemy20200::kFourFormBossName = "四相の魔神";

void enemy20200::FourFormPicturePath(int form, char* out, int size) {
    std::snprintf(out, (size_t)size, "img3/Enemy/22_%s%d.png", kFourFormBossName, form);
}

namespace skills_20201 {
namespace {

const BodyAssets kAssets20201 = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20205 = {{"img2/Spell/316.png", "img1/Spell/033.png"}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20206 = {{"img2/Spell/316.png", "img1/Spell/256.png"}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20213 = {{"img2/Spell/316.png", "img1/Spell/256.png", "img1/Spell/033.png"},
                                 {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20214 = {
    {"img2/Spell/316.png", "img1/Spell/256.png", "img1/Spell/033.png", "img1/Spell/063.png"},
    {"bgm1/SE/Spell/00503.wav"}};

// The halo bodies differ in their spark groups, their spawning time and the
// second halo of the last form.
struct HaloBody {
    int groups;      // 1: records 0-499; 2: also records 500-999
    int spawnUntil;  // the groups spawn while f is below it
    bool secondHalo;
};

// The new form of the caster: full HP and the form's picture.
void TakeForm(CSpell& s, int form) {
    CUnit* u = s.Caster();
    if (u == nullptr) return;
    u->hp = u->stats[STAT_MAX_HP];
    char path[256];
    FourFormPicturePath(form, path, (int)sizeof path);
    DeleteImage(u->picture);
    u->picture = LoadImage(path, 0);
}

}  // namespace
}  // namespace skills_20201

using namespace skills_20201;

namespace skills_20201 {
namespace {

// The halo turning ever faster 90 pixels above the target, the screen-wide
// rising sparks and the white wash that peaks at the hit. The halo angle
// (tenths of a degree) is the top word of the work area.
int HaloFrame(CSpell& s, int f, const BodyAssets& assets, const HaloBody& b) {
    if (!OpenFrame(s, f, {90, 60, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    int32_t& angle = s.animScratch[99999];
    if (f == 0) angle = 0;
    if (f < 60) {
        angle += f * f / 2;
        Add(10 * f);
        Rot(s, s.TargetX(), s.TargetY() - 90, 1.0, angle * TENTH, img[0]);
        if (b.secondHalo) Rot(s, s.TargetX(), s.TargetY() - 90, 2.0, angle * -TENTH / 2.0, img[3]);
    }
    if (f < b.spawnUntil) SpawnSparks(s, 0, 499, 5, SCREEN_WIDE_SPARKS);
    DrawSparks(s, 0, 499, img[1]);
    if (b.groups == 2) {
        if (f < b.spawnUntil) SpawnSparks(s, 500, 999, 5, SCREEN_WIDE_SPARKS);
        DrawSparks(s, 500, 999, img[2]);
    }
    if (f < 60) Flash(5 * f);
    else Flash(900 - 10 * f);
    const int result = CloseFrame(s, f);
    SetBlendMode(BLEND_NONE, 0);
    return result;
}

}  // namespace
}  // namespace skills_20201

int CSpell::Anim_20205(int f, const BodyAssets& assets) { return HaloFrame(*this, f, assets, {1, 80, false}); }
int CSpell::Anim_20213(int f, const BodyAssets& assets) { return HaloFrame(*this, f, assets, {2, 80, false}); }
int CSpell::Anim_20214(int f, const BodyAssets& assets) { return HaloFrame(*this, f, assets, {2, 75, true}); }

// ---- the recovery and the charge

int CSpell_20201::Animate(int f) { return Anim_00598(f, kAssets20201); }
void CSpell_20201::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    battle->pendingHp[battle->actorSlot] -= u->stats[STAT_MAX_HP] * (4 * (int64_t)level) / 100;
    u->stateValues[kStateCharge].value = 0;
}

int CSpell_20202::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20202::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateCharge].value = 10;
}

// ---- the buffs of the four-form boss

int CSpell_20203::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20203::OnHit() {}
int CSpell_20204::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20204::OnHit() {}
int CSpell_20207::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20207::OnHit() {}
int CSpell_20215::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20215::OnHit() {}

// ---- the form changes

int CSpell_20205::Animate(int f) { return Anim_20205(f, kAssets20205); }
void CSpell_20205::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateFirstForm].value = 1;
    TakeForm(*this, 1);
}

int CSpell_20206::Animate(int f) { return Anim_20205(f, kAssets20206); }
void CSpell_20206::OnHit() {
    if (CUnit* u = Caster()) {
        u->stateValues[kStateFirstForm].value = 0;
        u->stateValues[kStateSecondForm].value = 1;
    }
    TakeForm(*this, 2);
}

int CSpell_20213::Animate(int f) { return Anim_20213(f, kAssets20213); }
void CSpell_20213::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateSecondForm].value = 0;
    TakeForm(*this, 3);
}

int CSpell_20214::Animate(int f) { return Anim_20214(f, kAssets20214); }
void CSpell_20214::OnHit() { TakeForm(*this, 4); }

// ---- the summon of the two guards

int CSpell_20208::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20208::OnHit() {
    if (battle->units[12] == nullptr) battle->SpawnEnemy(12, 9413, 1);
    if (battle->units[14] == nullptr) battle->SpawnEnemy(14, 9413, 1);
    if (CUnit* u = Caster()) {
        u->stateValues[kStateInvulnerable].value = 1;
        u->stateValues[STATE_MAG].value = -50;
    }
}
