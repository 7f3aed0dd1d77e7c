// The prayers and enchantments on one ally: the rising lights of 1340 and
// 1341, and the sigil settling on the target of 1350 and 1351, whose two
// bodies enemy skills run too.
#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

int subclass::Prayer(CSpell& s, int f, const BodyAssets& a, int glowDraws) {
    if (!OpenFrame(s, f, {70, 30, 160, 0}, a)) return ANIM_DONE;
    Layer(s, f < 30 ? 8 * f : 420 - 6 * f, 1.6, s.imageHandles[1], glowDraws);
    if (f < 40) SpawnSparks(s, 0, 199, 1, SparksAtTarget(s, 1000, 1500));
    DrawSparks(s, 0, 199, s.imageHandles[0]);
    return CloseFrame(s, f);
}

namespace subclass_prayers {
namespace {

constexpr double kSixty = 1.0471974;
constexpr FlyingSparkNumbers kBurst = {30, 500, 2000, 10, 120, 120, 15};

// The settling sigil; its light is drawn `lightDraws` times under one blend.
int SettlingSigil(CSpell& s, int f, const BodyAssets& a, int lightDraws) {
    if (!OpenFrame(s, f, {70, 20, 160, 1}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f < 20) {
        Add(8 * f);
        Rot(s, tx, ty - 40, 2.8 - 0.1 * f, kSixty, img[0]);
        Reset();
    } else {
        Add(355 - 5 * f);
        Rot(s, tx, ty - 40, 0.8, kSixty, img[0]);
        Reset();
        Add(355 - 5 * f);
        for (int k = 0; k < lightDraws; k++) Rot(s, tx, ty - 40, 1.2, kSixty, img[1]);
        Reset();
    }
    if (f == 20) SpawnFlyingSparks(s, 40, 1000, 1099, tx, ty - 40, kBurst);
    DrawFlyingSparks(s, 1000, 1099, img[2], kBurst, false);
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace subclass_prayers

int CSpell::Anim_01350(int f, const BodyAssets& assets) { return subclass_prayers::SettlingSigil(*this, f, assets, 1); }
int CSpell::Anim_01351(int f, const BodyAssets& assets) { return subclass_prayers::SettlingSigil(*this, f, assets, 2); }
