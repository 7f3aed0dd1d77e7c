// The great two-phase burst of holy fire of guardian 4150 (skill 20555),
// and the same burst with its hit at frame 30 (20556, and 20323 of the
// late-boss set).
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500/enemy20500.h"

using namespace enemy20500;

namespace anim_20555 {
namespace {

const BodyAssets kBurst = {{"img1/Spell/022.png", "img1/Spell/062.png", "img1/Spell/157.png", "img4/Spell/436.png",
                            "img4/Spell/435.png", "img1/Spell/309.png", "img4/Spell/433.png", nullptr,
                            "img4/Spell/434.png"},
                           {"bgm4/SE/Spell/20293.wav"}};

int Burst(CSpell& s, int f, int hit) {
    if (!OpenFrame(s, f, {100, hit, 160, 1}, kBurst)) return ANIM_DONE;
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace anim_20555

using namespace anim_20555;

int CSpell::Anim_20555(int f) { return Burst(*this, f, 50); }
int CSpell::Anim_20323(int f) { return Burst(*this, f, 30); }
