// The wellspring of roster character 2 and the guarding circle of roster
// character 3: one body, two sounds.
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

const BodyAssets kWellspring = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kGuardingCircle = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};

}  // namespace

int CSpell_00508::Animate(int f) { return Anim_00508(f, kWellspring); }
void CSpell_00508::OnHit() {}

int CSpell_00511::Animate(int f) { return Anim_00508(f, kGuardingCircle); }
void CSpell_00511::OnHit() {}
