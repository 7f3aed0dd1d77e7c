// The spells of roster character 36: the three spears and the dark stance.
#include "spells/chara650_699/chara650.h"

using namespace spell_kit;

namespace chara650_00675 {
namespace {
const BodyAssets kSpears = {{"img2/Spell/345.png", "img1/Spell/177.png", "img2/Spell/346.png", "img1/Spell/088.png",
                             "img1/Spell/289.png"},
                            {"bgm2/SE/Spell/00675.wav"}};
const BodyAssets kDarkStance = {{"img1/Spell/086.png", "img2/Spell/347.png"}, {"bgm1/SE/Spell/00511.wav"}};
}  // namespace
}  // namespace chara650_00675

using namespace chara650_00675;

int CSpell_00675::Animate(int f) { return Anim_00675(f, kSpears); }
void CSpell_00675::OnHit() {}

// The aura of 668 without its glow, its columns turned a quarter.
int CSpell_00676::Animate(int f) {
    if (!OpenFrame(*this, f, {50, 20, 128, 1}, kDarkStance)) return ANIM_DONE;
    RisingColumns(*this, f, 1.5707961);
    FourRings(*this, f);
    return CloseFrame(*this, f);
}
void CSpell_00676::OnHit() {}
