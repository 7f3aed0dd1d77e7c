// Bodies still to be drawn: their timing and darkening.
#include "spells/chara650/chara650.h"

using namespace spell_kit;

// Each body hands its frame to PlainBody with timing numbers and an empty asset list; 696 alone
// differs, at {100, 50} against {60, 20}, and the OnHit methods do nothing.
int CSpell_00695::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 1}, {}); }
void CSpell_00695::OnHit() {}
int CSpell_00696::Animate(int f) { return PlainBody(*this, f, {100, 50, 160, 1}, {}); }
void CSpell_00696::OnHit() {}
int CSpell_00697::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 1}, {}); }
void CSpell_00697::OnHit() {}
int CSpell_00698::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 1}, {}); }
void CSpell_00698::OnHit() {}
