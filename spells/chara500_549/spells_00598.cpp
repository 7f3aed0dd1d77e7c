// The soaring prayer of roster character 20.
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

const BodyAssets kSoaringPrayer = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};

}  // namespace

int CSpell_00598::Animate(int f) { return Anim_00598(f, kSoaringPrayer); }
void CSpell_00598::OnHit() {}
