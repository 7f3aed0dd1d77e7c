// The own bodies of the six-bodied boss's row strikes and heal: the fire
// beam with its bursts, the falling icicles, the comets and the glitter of
// the heal.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400/enemy20400.h"

using namespace enemy20400;

namespace anim_20400 {
namespace {

// The first list holds pictures and the second sounds. Both go by position, so a new file belongs
// at the end unless the numbering is meant to move.
const BodyAssets kBeam = {{"img1/Spell/308.png", "img1/Spell/045.png", "img1/Spell/049.png", "img1/Spell/133.png",
                           "img1/Spell/020.png"},
                          {"bgm1/SE/Spell/20039.wav"}};
const BodyAssets kIcicles = {{"img1/Spell/031.png", "img1/Spell/249.png", "img1/Spell/250.png", "img1/Spell/165.png",
                              "img4/Spell/455.png", "img1/Spell/030.png", nullptr, "img1/Spell/055.png"},
                             {"bgm1/SE/Spell/20083.wav"}};
const BodyAssets kRisingAndFallingComets = {{"img1/Spell/310.png", "img1/Spell/073.png"},
                            {"bgm4/SE/Spell/20402.wav", "bgm1/SE/Spell/20084.wav"}};
// The nullptr entries keep the later pictures at their numbers: 011.png is 2, 014.png is 7 and
// 100.png is 10. Dropping one would shift everything after it.
const BodyAssets kGlitter = {{nullptr, nullptr, "img1/Spell/011.png", nullptr, nullptr, nullptr, nullptr,
                              "img1/Spell/014.png", nullptr, nullptr, "img1/Spell/100.png", "img1/Spell/102.png",
                              "img1/Spell/228.png"},
                             {"bgm2/SE/Spell/00578.wav", "bgm1/SE/Spell/20079.wav"}};

}  // namespace
}  // namespace anim_20400

using namespace anim_20400;

// Keeps no counter of its own: f goes through unchanged, and the answer of PlainBody is returned
// as the result of the frame.
int CSpell_20400::Animate(int f) { return PlainBody(*this, f, {64, 24, 160, 0}, kBeam); }
// Empty, so this class adds nothing of its own at the hit.
void CSpell_20400::OnHit() {}

int CSpell_20401::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kIcicles); }
void CSpell_20401::OnHit() {}

int CSpell_20402::Animate(int f) { return PlainBody(*this, f, {120, 60, 160, 0}, kRisingAndFallingComets); }
void CSpell_20402::OnHit() {}

int CSpell_20411::Animate(int f) { return PlainBody(*this, f, {130, 90, 160, 0}, kGlitter); }
