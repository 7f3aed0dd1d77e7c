// The poison mist of roster character 31.
#include "spells/chara600_649/chara600.h"

using namespace spell_kit;

namespace {

const BodyAssets kPoisonMist = {{"img1/Spell/146.png", "img1/Spell/021.png"}, {"bgm1/SE/Spell/20031.wav"}};

}  // namespace

int CSpell_00653::Animate(int f) { return Anim_00653(f, kPoisonMist); }
void CSpell_00653::OnHit() {}
