// Enemy skills 20227-20241: the blessing of the earth spirits, the fangs of
// the dragon bosses in their three elements and the dragon's gaze.
#include "battle/battle.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20227 {
namespace {

const BodyAssets kAssets20227 = {{"img1/Spell/261.png", "img1/Spell/106.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kMysticFang = {{"img3/Spell/416.png", "img1/Spell/049.png", "img3/Spell/419.png",
                                 "img3/Spell/422.png", "img1/Spell/027.png", "img1/Spell/084.png",
                                 "img1/Spell/245.png"},
                                {"bgm1/SE/Spell/20097.wav"}};
const BodyAssets kDarkFang = {{"img3/Spell/417.png", "img1/Spell/113.png", "img3/Spell/420.png",
                               "img3/Spell/423.png", "img1/Spell/027.png", "img1/Spell/084.png",
                               "img1/Spell/245.png"},
                              {"bgm1/SE/Spell/20097.wav"}};
// The spirit set opens with the dark set's first picture.
const BodyAssets kSpiritFang = {{"img3/Spell/417.png", "img1/Spell/055.png", "img3/Spell/421.png",
                                 "img3/Spell/424.png", "img1/Spell/057.png", "img1/Spell/039.png",
                                 "img1/Spell/022.png"},
                                {"bgm1/SE/Spell/20097.wav"}};
const BodyAssets kAssets20241 = {{"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png",
                                  "img1/Spell/084.png", "img1/Spell/159.png", "img1/Spell/087.png",
                                  "img1/Spell/253.png"},
                                 {"bgm1/SE/Spell/20102.wav", "bgm1/SE/Spell/20105.wav"}};

}  // namespace
}  // namespace skills_20227

using namespace skills_20227;

// The glow and sparkle of the blessing.
int CSpell_20227::Animate(int f) { return Anim_20139(f, kAssets20227); }
void CSpell_20227::OnHit() {}

// ---- the fangs: the crimson fang's bite with each element's pictures

#define FANG(ID, SET)                                             \
    int CSpell_##ID::Animate(int f) { return Anim_20097(f, SET); } \
    void CSpell_##ID::OnHit() {}
FANG(20230, kMysticFang)
FANG(20231, kMysticFang)
FANG(20232, kMysticFang)
FANG(20233, kDarkFang)
FANG(20234, kDarkFang)
FANG(20235, kDarkFang)
FANG(20236, kSpiritFang)
FANG(20237, kSpiritFang)
FANG(20238, kSpiritFang)
FANG(20239, kSpiritFang)
FANG(20240, kSpiritFang)
#undef FANG

// ---- the gaze: 1 HP whatever the roll, no MP for a hit target

int CSpell_20241::Animate(int f) { return Anim_20151(f, kAssets20241); }
void CSpell_20241::OnHit() {
    const int t = battle->targetSlot;
    if (t < 0 || t >= BATTLE_SLOT_COUNT) return;
    CUnit* u = battle->units[t];
    if (u == nullptr) return;
    u->hp = 1;
    if (battle->targetFlags[t] == 1) u->mp = 0;
}
