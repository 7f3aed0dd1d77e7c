// The own bodies of the dark wave, the death curse and the silencing blade
// of the six bodies: rings, motes, orbiting lights, embers about an
// ellipse, smoke and the pulsing rings.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400/enemy20400.h"

using namespace enemy20400;

namespace anim_20412 {
namespace {

// The pictures 210.png to 213.png take positions 0 to 3 here but 10 to 13 in kSilencingBlade, so a
// position means something only within its own list.
const BodyAssets kDarkWave = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                               "img1/Spell/078.png", "img1/Spell/277.png", "img1/Spell/025.png", "img1/Spell/027.png",
                               "img1/Spell/079.png", "img4/Spell/Skill_054.png"},
                              {"bgm1/SE/Spell/20077.wav", "bgm1/SE/Spell/20105.wav"}};
// Eight nullptr entries hold positions 2 to 9 open, which puts 245.png at 10, 244.png at 11 and
// 159.png at 12.
const BodyAssets kDeathCurse = {{"img1/Spell/139.png", "img1/Spell/025.png", nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, "img1/Spell/245.png", "img1/Spell/244.png",
                                 "img1/Spell/159.png"},
                                {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kSilencingBlade = {{"img1/Spell/024.png", "img1/Spell/025.png", nullptr, nullptr, nullptr, nullptr,
                                     "img1/Spell/159.png", "img1/Spell/114.png", nullptr, nullptr, "img1/Spell/210.png",
                                     "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png"},
                                    {"bgm3/SE/Spell/00751.wav"}};

}  // namespace
}  // namespace anim_20412

using namespace anim_20412;

// The numbers in braces belong to this skill alone and the pictures and sounds to kDarkWave, so
// either can change without touching the other skills.
int CSpell_20412::Animate(int f) { return PlainBody(*this, f, {100, 60, 160, 0}, kDarkWave); }
void CSpell_20412::OnHit() {}

int CSpell_20416::Animate(int f) { return PlainBody(*this, f, {100, 30, 160, 0}, kDeathCurse); }
void CSpell_20416::OnHit() {}

// The third number is 190 here, against 160 for the other two skills of this group.
int CSpell_20421::Animate(int f) { return PlainBody(*this, f, {100, 40, 190, 0}, kSilencingBlade); }
void CSpell_20421::OnHit() {}
