// The spells of roster character 34: the dropped boulder, the dropped
// boulder in its dust, the sweeping storm, the demon's aura and the
// binding shadow.
#include "spells/chara650_699/chara650.h"
#include "spells/chara650_699/forms.h"
#include "platform/platform.h"

using namespace spell_kit;

namespace chara650_00665 {
namespace {

// Draws the two falling-boulder spells through one shared body and passes the other three to
// common bodies with just their own pictures and sound. An Animate call draws the single frame f
// and returns the result of CloseFrame, or ANIM_DONE as soon as OpenFrame turns the frame down.
// DropBody reads its differences from kDrops and splits at frame 40: the rock falls before it, and
// the shards, rings, dust and debris start on it. The fall height is kept in a scratch word
// between calls, so the frames have to be played in order.
const BodyAssets kBoulder = {{"img1/Spell/296.png", "img1/Spell/297.png", "img1/Spell/298.png", "img1/Spell/299.png",
                              "img1/Spell/146.png", "img1/Spell/146.png", "img1/Spell/228.png", "img1/Spell/313.png",
                              "img1/Spell/312.png"},
                             {"bgm1/SE/Spell/00665.wav"}};
const BodyAssets kDustBoulder = {{"img1/Spell/296.png", "img1/Spell/297.png", "img1/Spell/298.png", "img1/Spell/299.png",
                                  "img1/Spell/146.png", "img1/Spell/108.png", "img1/Spell/053.png", "img1/Spell/005.png",
                                  "img1/Spell/214.png"},
                                 {"bgm1/SE/Spell/00666.wav"}};
const BodyAssets kSweepingStorm = {{"img1/Spell/278.png"}, {"bgm1/SE/Spell/20084.wav"}};
const BodyAssets kDemonAura = {{"img1/Spell/276.png", "img1/Spell/135.png", "img1/Spell/075.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kBindingShadow = {{"img1/Spell/066.png", "img1/Spell/277.png", "img1/Spell/025.png", "img1/Spell/078.png"},
                                   {"bgm1/SE/Spell/00627.wav"}};

// The numbers in which the two drops differ.
struct Drop {
    const BodyAssets* assets;
    bool dust;
    int debrisSpeed, debrisSpeedRange, debrisScaleRange;
    double rockScale, rockShrink, glowScale, glowShrink;
};
const Drop kDrops[2] = {
    {&kBoulder, false, 600, 2000, 72, 2.4, 0.05, 2.0, 0.04},
    {&kDustBoulder, true, 1000, 3000, 128, 4.0, 0.09, 3.0, 0.06},
};

// A big picture turns down onto the target and bursts into streaks, shock
// rings and falling debris; the second drop raises a dust cloud.
int DropBody(CSpell& s, int f, const Drop& d) {
    if (!OpenFrame(s, f, {90, 45, 160, 1}, *d.assets)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    int32_t& lift = s.animScratch.Words()[99999];
    // From 356 the height loses f / 2 in whole numbers each frame, so the rock is drawn 14 pixels
    // above the target at frame 38 and 5 below it at frame 39. The start value, that step and the
    // burst at frame 40 therefore have to be changed together.
    if (f == 1) lift = 356;
    if (f == 40) chara650::SpawnSpinShards(s, 100, 199, 24, tx, ty - 40, 100, 200);
    chara650::DrawSpinShards(s, 100, 199, s.imageHandles[8], false);
    if (d.dust) {
        // Dust 500-999, in the words of the trailing mote.
        if (f >= 40 && f <= 49) {
            for (int n = 0; n < 10; n++) {
                int32_t* r = Spawn(s, 500, 999);
                if (r == nullptr) break;
                r[1] = (tx + 180 - RandomInt(360)) * 100;
                r[2] = (ty + 140 - RandomInt(360)) * 100;
                FillTrailingMote(r);
                // Set after FillTrailingMote so that this alpha stands whatever the fill put into
                // word 7.
                r[7] = 200 + RandomInt(120);
            }
        }
        DrawTrailingMotes(s, 500, 999, s.imageHandles[6], 1000.0, -5);
    }
    Add(255 - 5 * f);
    // Four additive passes make the flattened glow brighter than a single one could; its strength
    // reaches zero at frame 51.
    for (int n = 0; n < 4; n++) Matrix(s, tx, ty, 1, 0.3333333333333333, 0, s.imageHandles[5]);
    Reset();
    if (f >= 40) {
        // The first ring starts at strength 400, widens by 1.32 a frame and is spent by frame 60.
        // The second starts at 150 near scale 4, hardly grows and is spent by frame 55.
        Add(1200 - 20 * f);
        const double a = 1.32 * (f - 40) + 1.32;
        Matrix(s, tx, ty, a, a / 3, 0, s.imageHandles[7]);
        Add(550 - 10 * f);
        const double b = 0.02 * (f - 40) + 4;
        Matrix(s, tx, ty, b, b / 3, 0, s.imageHandles[7]);
        Reset();
    }
    if (f == 40) chara650::SpawnDebris(s, 1000, 1099, 80, tx, ty, d.debrisSpeed, d.debrisSpeedRange, d.debrisScaleRange);
    chara650::DrawDebris(s, 1000, 1099);
    if (f < 40) {
        Alpha(255);
        Rot(s, tx, ty - lift, d.rockScale - d.rockShrink * f, 5 * f * DEGREE, s.imageHandles[0]);
        Add(255);
        Rot(s, tx, ty - lift, d.glowScale - d.glowShrink * f, 5 * f * DEGREE, s.imageHandles[5]);
        Reset();
        lift -= f / 2;
    }
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara650_00665

using namespace chara650_00665;

int CSpell_00665::Animate(int f) { return DropBody(*this, f, kDrops[0]); }
void CSpell_00665::OnHit() {}
int CSpell_00666::Animate(int f) { return DropBody(*this, f, kDrops[1]); }
void CSpell_00666::OnHit() {}
int CSpell_00667::Animate(int f) { return Anim_00667(f, kSweepingStorm); }
void CSpell_00667::OnHit() {}
int CSpell_00668::Animate(int f) { return Anim_00668(f, kDemonAura); }
void CSpell_00668::OnHit() {}
// The body is shared with spell 627; this spell differs from it here just in the assets it hands
// over.
int CSpell_00669::Animate(int f) { return Anim_00627(f, kBindingShadow); }
void CSpell_00669::OnHit() {}
