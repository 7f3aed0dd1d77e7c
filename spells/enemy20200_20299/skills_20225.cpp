// Enemy skills 20225-20261: the reprisal and the poisoned strike of one
// corridor guardian, the countdown of another, the three breaths and the
// rain of blood.
#include "battle/battle.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20225 {
namespace {

const BodyAssets kAssets20225 = {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}};
const BodyAssets kAssets20226 = {{"img2/Spell/319.png", "img1/Spell/053.png", "img1/Spell/014.png",
                                  "img1/Spell/239.png"},
                                 {"bgm2/SE/Spell/20121.wav"}};
// The vortex takes its pictures in the slots 1, 2, 4 and 5.
const BodyAssets kAssets20251 = {{nullptr, "img1/Spell/031.png", "img2/Spell/329.png", nullptr, "img2/Spell/327.png",
                                  "img1/Spell/031.png"},
                                 {"bgm2/SE/Spell/20156.wav"}};
const BodyAssets kAssets20252 = {{"img1/Spell/180.png", "img1/Spell/053.png", "img1/Spell/180.png",
                                  "img1/Spell/186.png", "img2/Spell/320.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20253 = {{"img1/Spell/184.png", "img1/Spell/057.png", "img1/Spell/184.png",
                                  "img1/Spell/183.png", "img2/Spell/321.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20261 = {{"img1/Spell/086.png", "img1/Spell/020.png", "img1/Spell/295.png"},
                                 {"bgm1/SE/Spell/20048.wav"}};

}  // namespace
}  // namespace skills_20225

using namespace skills_20225;

// The rising streaks and rings of the fury.
int CSpell_20225::Animate(int f) { return Anim_00557(f, kAssets20225); }
void CSpell_20225::OnHit() {}

// The secret sword's strike.
int CSpell_20226::Animate(int f) { return Anim_20121(f, kAssets20226); }
void CSpell_20226::OnHit() {}

// The countdown raises the caster's attack for good, by the level each time.
int CSpell_20250::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20250::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateLastingAtk].value += level;
}

// The space compression's vortex, and the torrent's explosion twice.
int CSpell_20251::Animate(int f) { return Anim_20156(f, kAssets20251); }
void CSpell_20251::OnHit() {}
int CSpell_20252::Animate(int f) { return Anim_20132(f, kAssets20252); }
void CSpell_20252::OnHit() {}
int CSpell_20253::Animate(int f) { return Anim_20132(f, kAssets20253); }
void CSpell_20253::OnHit() {}

// The acid rain's streaks, red.
int CSpell_20261::Animate(int f) { return Anim_20048(f, kAssets20261); }
void CSpell_20261::OnHit() {}
