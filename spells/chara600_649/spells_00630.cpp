// The spells of roster character 27 drawn here: the holy fist (630), the
// crushing blow (631) and the self-healing halo (632).
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_630 {
namespace {

const BodyAssets kHolyFist = {{"img1/Spell/012.png", "img1/Spell/061.png", nullptr, "img1/Spell/004.png",
                               "img1/Spell/062.png", "img1/Spell/007.png", "img1/Spell/030.png", "img1/Spell/032.png",
                               "img1/Spell/103.png"},
                              {"bgm1/SE/Spell/00500.wav"}};
const BodyAssets kCrushingBlow = {
    {"img1/Spell/228.png", "img1/Spell/146.png", "img1/Spell/229.png", "img1/Spell/145.png"},
    {"bgm1/SE/Spell/01311.wav"}};
const BodyAssets kHalo = {{"img1/Spell/217.png", "img1/Spell/218.png", "img1/Spell/060.png", "img1/Spell/033.png"},
                          {"bgm1/SE/Spell/00632.wav"}};

constexpr int CORE_SIZE = 20000, CORE_TURN = 20001;  // the words of the core's size and rotation

void SpawnRisingSparks(CSpell& s, int first, int last, int xSpread, int yBelow, int yRange) {
    for (int n = 0; n < 2; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = 100 * (s.TargetX() + xSpread - RandomInt(2 * xSpread));
        r[2] = 100 * (s.TargetY() + yBelow - RandomInt(yRange));
        FillTrailingMote(r);
        r[7] = 0;
    }
}

// Orbs closing on the target in records 0-99, each left in the plain blend
// at 0.
void Orbs(CSpell& s, int f) {
    // The gathering orbs of 500 and of 736 and 765.
    if (f < 25) SpawnGatheringOrb(s, 0, 99, s.TargetX(), s.TargetY());
    DrawGatheringOrbs(s, f, 0, 99, s.imageHandles[7], 0);
}

// The assets come on frame 1; the fist never shakes the screen.
int HolyFist(CSpell& s, int f) {
    if (!OpenFrame(s, f, {70, 30, 160, 1}, kHolyFist)) return ANIM_DONE;
    const int kx = s.TargetX(), ky = s.TargetY() - 30;
    const int32_t* img = s.imageHandles;
    int32_t& size = s.animScratch.Words()[CORE_SIZE];
    int32_t& turn = s.animScratch.Words()[CORE_TURN];
    if (f == 1) size = 3000;
    if (f < 30) SpawnRisingSparks(s, 1500, 1999, 160, 120, 320);
    DrawTrailingMotes(s, 1500, 1999, img[8], 100.0, 10);
    Orbs(s, f);
    if (f < 30) {
        Add(9 * f);
        Rot(s, kx, ky, size / 1000.0, turn * TENTH, img[0]);
        Add(4 * f + 30);
        Rot(s, kx, ky, size / 500.0, turn * TENTH, img[6]);
        Reset();
        size -= 6 * f;
        turn += 9 * f;
    } else {
        Add(500 - 25 * (f - 30));
        Rot(s, kx, ky, 1.0, turn * TENTH, img[0]);
        Add(200 - 10 * (f - 30));
        Rot(s, kx, ky, 1.5, turn * TENTH, img[5]);
        Reset();
        Add(255 - 8 * (f - 30));  // left set, as the shards after it
        Rot(s, kx, ky, 0.045 * (f - 30) + 4.5, 0, img[4]);
    }
    if (f == 30) chara600::SpawnShatter(s, 80);
    chara600::DrawShatter(s, 1, -1, 1);
    return CloseFrame(s, f);
}

int Halo(CSpell& s, int f) {
    if (!OpenFrame(s, f, {64, 18, 160, 0}, kHalo)) return ANIM_DONE;
    Add(f < 30 ? 12 * f : 240 - 12 * (f - 30));
    const double g = 0.03 * f + 1.2;
    Turned(s, s.TargetX(), s.TargetY() - 40, g, g, 0, s.imageHandles[2]);
    Reset();
    if (f < 30) SpawnRisingSparks(s, 500, 999, 80, 40, 160);
    DrawTrailingMotes(s, 500, 999, s.imageHandles[3], 100.0, 10);
    Shackles(s, f, s.imageHandles[0], 0, -30);  // the shackles of 627's body, stacked upward
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_630

int CSpell_00630::Animate(int f) { return chara600_630::HolyFist(*this, f); }
int CSpell_00631::Animate(int f) { return Anim_00631(f, chara600_630::kCrushingBlow); }
int CSpell_00632::Animate(int f) { return chara600_630::Halo(*this, f); }
