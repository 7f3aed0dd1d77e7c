// The healing motes of roster character 27: they heal one ally and cure
// ailments; cast by an enemy they also lift the target's lowered statistics.
#include "spells/chara600_649/chara600.h"

using namespace spell_kit;

namespace {

const BodyAssets kHealingMotes = {{"img1/Spell/102.png"}, {"bgm1/SE/Spell/20029.wav"}};

}  // namespace

int CSpell_00633::Animate(int f) { return Anim_00633(f, kHealingMotes); }

