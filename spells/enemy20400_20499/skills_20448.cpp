// Enemy skills of the deep shadows of roster characters 23 and 27-29: the
// cleansing resolve, the announcement and the three pairs of the extra
// attack chain, the stacking grudge, the last stand, the eightfold guard,
// the stance of eight colours and the strength found at the brink.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20448 {
namespace {

const BodyAssets kAssets20448 = {{"img1/Spell/276.png", "img1/Spell/256.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kGathering = {{"img1/Spell/025.png", "img1/Spell/026.png", "img1/Spell/202.png", "img1/Spell/112.png",
                                "img1/Spell/075.png", "img1/Spell/114.png"},
                               {"bgm1/SE/Spell/00611.wav"}};
const BodyAssets kSpikes = {{"img1/Spell/026.png", "img1/Spell/202.png", "img1/Spell/204.png", "img1/Spell/112.png",
                             "img1/Spell/203.png", "img1/Spell/084.png", "img1/Spell/075.png"},
                            {"bgm1/SE/Spell/00612.wav"}};
const BodyAssets kWheels = {{"img1/Spell/205.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                             "img1/Spell/207.png", "img1/Spell/133.png"},
                            {"bgm1/SE/Spell/00613.wav"}};
const BodyAssets kGrudge = {{"img1/Spell/012.png", "img1/Spell/033.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kEightfold = {{"img1/Spell/057.png", "img1/Spell/033.png"}, {"bgm1/SE/Spell/00658.wav"}};

}  // namespace
}  // namespace skills_20448

using namespace skills_20448;

// ---- the cleansing resolve: the lasting ATK, DEF, MAG and MND percents up
// by the level

int CSpell_20448::Animate(int f) { return Anim_20306(f, kAssets20448); }
void CSpell_20448::OnHit() {
    for (int state = kStateLastingAtk; state <= kStateLastingMnd; state++) RaiseCasterState(*this, state, level);
}

// ---- the announcement and the chain's pairs, the shadow's versions of the
// gathering grudge, the falling spikes and the burning wheels

int CSpell_20449::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20449::OnHit() {}

int CSpell_20450::Animate(int f) { return Anim_00611(f, kGathering); }
void CSpell_20450::OnHit() {}
int CSpell_20451::Animate(int f) { return Anim_00611(f, kGathering); }
void CSpell_20451::OnHit() {}
int CSpell_20452::Animate(int f) { return Anim_00612(f, kSpikes); }
void CSpell_20452::OnHit() {}
int CSpell_20453::Animate(int f) { return Anim_00612(f, kSpikes); }
void CSpell_20453::OnHit() {}
int CSpell_20454::Animate(int f) { return Anim_00613(f, kWheels); }
void CSpell_20454::OnHit() {}
int CSpell_20455::Animate(int f) { return Anim_00613(f, kWheels); }
void CSpell_20455::OnHit() {}

// ---- the stacking grudge

int CSpell_20461::Animate(int f) { return Anim_00598(f, kGrudge); }
void CSpell_20461::OnHit() { RaiseCasterState(*this, kStateStack, level); }

// ---- the last stand and the eightfold guard: the target's cancelled hits
// become the level

int CSpell_20462::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20462::OnHit() {}

int CSpell_20463::Animate(int f) { return Anim_00598(f, kEightfold); }
void CSpell_20463::OnHit() {
    if (battle == nullptr) return;
    if (CUnit* t = battle->At(battle->targetSlot)) t->stateValues[kStateCancelledHits].value = level;
}

// ---- the stance of eight colours and the strength at the brink

int CSpell_20464::Animate(int f) { return Anim_20446(f, kRisingStreaks); }
void CSpell_20464::OnHit() {}

int CSpell_20465::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20465::OnHit() {}
