// Bodies still to be drawn: their timing and darkening.
#include "spells/chara650/chara650.h"

using namespace spell_kit;

int CSpell_00675::Animate(int f) { return PlainBody(*this, f, {88, 44, 160, 1}, {}); }
void CSpell_00675::OnHit() {}
int CSpell_00676::Animate(int f) { return PlainBody(*this, f, {50, 20, 128, 1}, {}); }
void CSpell_00676::OnHit() {}
int CSpell_00680::Animate(int f) { return PlainBody(*this, f, {100, 45, 160, 0}, {}); }
void CSpell_00680::OnHit() {}
int CSpell_00681::Animate(int f) { return PlainBody(*this, f, {118, 55, 160, 0}, {}); }
void CSpell_00681::OnHit() {}
int CSpell_00682::Animate(int f) { return PlainBody(*this, f, {85, 45, 160, 0}, {}); }
void CSpell_00682::OnHit() {}
int CSpell_00683::Animate(int f) { return PlainBody(*this, f, {100, 60, 160, 0}, {}); }
void CSpell_00683::OnHit() {}
int CSpell_00685::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 1}, {}); }
void CSpell_00685::OnHit() {}
int CSpell_00686::Animate(int f) { return PlainBody(*this, f, {70, 30, 160, 1}, {}); }
void CSpell_00686::OnHit() {}
int CSpell_00687::Animate(int f) { return PlainBody(*this, f, {100, 60, 160, 0}, {}); }
void CSpell_00687::OnHit() {}
int CSpell_00688::Animate(int f) { return PlainBody(*this, f, {90, 60, 160, 0}, {}); }
void CSpell_00688::OnHit() {}
int CSpell_00690::Animate(int f) { return Anim_00627(f, {}); }
void CSpell_00690::OnHit() {}
int CSpell_00691::Animate(int f) { return PlainBody(*this, f, {90, 60, 160, 0}, {}); }
void CSpell_00691::OnHit() {}
int CSpell_00692::Animate(int f) { return PlainBody(*this, f, {120, 90, 160, 1}, {}); }
void CSpell_00692::OnHit() {}
int CSpell_00693::Animate(int f) { return PlainBody(*this, f, {100, 60, 160, 0}, {}); }
void CSpell_00693::OnHit() {}
int CSpell_00695::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 1}, {}); }
void CSpell_00695::OnHit() {}
int CSpell_00696::Animate(int f) { return PlainBody(*this, f, {100, 50, 160, 1}, {}); }
void CSpell_00696::OnHit() {}
int CSpell_00697::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 1}, {}); }
void CSpell_00697::OnHit() {}
int CSpell_00698::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 1}, {}); }
void CSpell_00698::OnHit() {}
namespace chara650_00684 {
namespace {
const BodyAssets kBinding = {{"img2/Spell/348.png"}, {"bgm2/SE/Spell/00683.wav"}};
}
}  // namespace chara650_00684
int CSpell_00684::Animate(int f) { return Anim_00684(f, chara650_00684::kBinding); }
void CSpell_00684::OnHit() {}
