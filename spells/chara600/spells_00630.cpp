// The spells of roster character 27 drawn here: the holy fist (630), the
// crushing blow (631) and the self-healing halo (632).
#include "platform/platform.h"
#include "spells/chara600/chara600.h"

using namespace spell_kit;

namespace chara600_630 {
namespace {

const BodyAssets kCrushingBlow = {
    {"img1/Spell/228.png", "img1/Spell/146.png", "img1/Spell/229.png", "img1/Spell/145.png"},
    {"bgm1/SE/Spell/01311.wav"}};

}  // namespace
}  // namespace chara600_630

int CSpell_00631::Animate(int f) { return Anim_00631(f, chara600_630::kCrushingBlow); }
