// The binding light of roster character 26.
#include "spells/chara600_649/chara600.h"

using namespace spell_kit;

namespace {

// Plays by handing its own images and sound, with the frame number, to Anim_00627 and returning
// that result; OnHit does nothing.
const BodyAssets kBindingLight = {
    {"img1/Spell/217.png", "img1/Spell/218.png", "img1/Spell/060.png", "img1/Spell/012.png"},
    {"bgm1/SE/Spell/00627.wav"}};

}  // namespace

int CSpell_00627::Animate(int f) { return Anim_00627(f, kBindingLight); }
void CSpell_00627::OnHit() {}
