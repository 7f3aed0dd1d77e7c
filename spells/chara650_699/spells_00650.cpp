// The spells of roster character 31: the star gate, the comets, the dark
// blow and the stance (the mist of 653 lives with the spells 600-649).
#include "spells/chara650_699/chara650.h"

using namespace spell_kit;

namespace chara650_00650 {
namespace {
const BodyAssets kStarGate = {{"img1/Spell/287.png", "img1/Spell/288.png", "img1/Spell/180.png", "img1/Spell/188.png"},
                              {"bgm1/SE/Spell/00650.wav"}};
const BodyAssets kComets = {{"img1/Spell/284.png", "img1/Spell/045.png", "img1/Spell/285.png"}, {"bgm1/SE/Spell/00651.wav"}};
const BodyAssets kDarkBlow = {{"img1/Spell/288.png", "img1/Spell/290.png", "img1/Spell/289.png", "img1/Spell/010.png"},
                              {"bgm1/SE/Spell/00652.wav"}};
const BodyAssets kStance = {{"img1/Spell/014.png", "img1/Spell/102.png"}, {"bgm1/SE/Spell/00658.wav"}};
}  // namespace
}  // namespace chara650_00650

using namespace chara650_00650;

int CSpell_00650::Animate(int f) { return Anim_00650(f, kStarGate); }
void CSpell_00650::OnHit() {}
int CSpell_00651::Animate(int f) { return Anim_00651(f, kComets); }
void CSpell_00651::OnHit() {}
int CSpell_00652::Animate(int f) { return Anim_00652(f, kDarkBlow); }
void CSpell_00652::OnHit() {}
int CSpell_00654::Animate(int f) { return Anim_00598(f, kStance); }
void CSpell_00654::OnHit() {}
