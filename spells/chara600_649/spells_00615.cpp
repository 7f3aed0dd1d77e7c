// The spells of roster character 24: the falling star ring (615), the
// blazing uplift (616) and the pillar of flame with its shards (617).
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_615 {
namespace {

// Draws three spells about fixed screen points, without reading the target's position. Each
// routine is cut into phases by frame number: a build-up, a burst with a flash, and a fade.
// Particle kinds within a spell keep to separate record ranges, because their loops handle any
// live record they find there.
const BodyAssets kStarRing = {{"img1/Spell/053.png", "img1/Spell/214.png", "img1/Spell/052.png", "img1/Spell/005.png",
                               "img1/Spell/132.png", "img1/Spell/009.png"},
                              {"bgm1/SE/Spell/00615.wav"}};
const BodyAssets kUplift = {{"img1/Spell/045.png", "img1/Spell/012.png", "img1/Spell/232.png", "img1/Spell/133.png"},
                            {"bgm1/SE/Spell/00616.wav"}};
const BodyAssets kFlamePillar = {{"img1/Spell/133.png", "img1/Spell/231.png", "img1/Spell/233.png",
                                  "img1/Spell/167.png", "img1/Spell/234.png"},
                                 {"bgm1/SE/Spell/00617.wav"}};

int StarRing(CSpell& s, int f) {
    if (!OpenFrame(s, f, {120, 50, 160, 0}, kStarRing)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    if (f >= 40 && f < 80 && f % 2 == 0) chara600::SpawnRing(s, 600, 999, 1600, 2400, 1600, 1600);
    chara600::DrawRings(s, 600, 999, img[2], 108);
    if (f < 40) {
        Add(15 * f);
        Rot(s, 400, 280, 0.01 * f + 0.66, 0, img[2]);
        Reset();
    }
    if (f >= 20 && f < 40) {
        Add(20 * (f - 20));
        // The scale collapses from 24 at frame 20 to 1.2 at frame 39, then the block below
        // restarts it at 8 and lets it grow, which makes the burst.
        Rot(s, 400, 280, 24 - 1.2 * (f - 20), 0, img[3]);
        Reset();
    }
    if (f >= 40) {
        Add(600 - 10 * (f - 40));
        Rot(s, 400, 280, 0.04 * (f - 40) + 8, 0, img[3]);
        Reset();
        Add(f < 95 ? 160 : 150 - 10 * (f - 95));
        Rot(s, 400, 280, 0.66 * (f - 40), 0, img[4]);
        Reset();
        Add(f < 95 ? 255 : 255 - 16 * (f - 95));
        Rot(s, 400, 280, 0.04 * (f - 40) + 0.3, 0, img[5]);
        Reset();
    }
    // The frame test sits in the loop head, so outside its phase the loop runs zero times.
    for (int n = 0; f < 40 && n < 3; n++) {
        int32_t* r = chara600::SpawnCentredMote(s, 0, 499, 5 * f);
        if (r != nullptr) FillMote(r);
    }
    for (int n = 0; f >= 40 && f < 85 && n < 6; n++) {
        int32_t* r = chara600::SpawnCentredMote(s, 0, 499, 8 * f);
        if (r == nullptr) break;
        // These words are filled by hand instead of by FillMote, but DrawMotes reads both sorts
        // from the same range, so the roles of words 3-7 must agree.
        r[3] = 0;
        r[4] = RandomInt(3599);
        r[5] = 32 - RandomInt(64);
        // Both the base and the spread grow with the phase: about 200 to 400 at frame 40, 600 to
        // 1200 at frame 80.
        r[6] = 10 * (f - 40) + 200 + RandomInt(10 * (f - 40) + 200);
        r[7] = RandomInt(120) + 200;
    }
    DrawMotes(s, 0, 499, img[0]);
    if (f < 30) chara600::SpawnStreak(s, 500, 599, 400, 280, 50, 200, 8, 1);
    for (int n = 0; f > 40 && f < 88 && n < 3; n++) chara600::SpawnStreak(s, 500, 599, 400, 280, 50, 320, 8, 1);
    chara600::DrawStreaks(s, 500, 599, true);
    if (f >= 40 && f < 60) Flash(180 - 9 * (f - 40));
    // Starts at 35 on frame 40 and loses one step every two frames.
    Shake(s, f >= 40 && f < 110 ? (110 - f) / 2 : 0);
    return CloseFrame(s, f);
}

int Uplift(CSpell& s, int f) {
    if (!OpenFrame(s, f, {108, 50, 160, 0}, kUplift)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    if (f < 20) {
        Add(20 * f);
        // Same collapse as in the star ring, 24 down to 1.2 over frames 0-19, before the layer
        // jumps to 8 at frame 20.
        Rot(s, 400, 280, 24 - 1.2 * f, 0, img[2]);
        Reset();
    } else if (f < 100) {
        Add(600 - 10 * (f - 20));
        Rot(s, 400, 280, 0.04 * (f - 20) + 8, 0, img[2]);
        Reset();
    }
    if (f < 20) {
        Add(20 * f);
        Rot(s, 400, 280, 0.08 * f + 1.6, 0, img[3]);
    } else {
        Add(600 - 8 * (f - 20));
        Rot(s, 400, 280, 0.02 * f + 5, 0, img[3]);
    }
    // One reset serves both branches above, which leave the additive mode set.
    Reset();
    if (f >= 20 && f < 70 && f % 2 == 0) chara600::SpawnRing(s, 0, 99, 1600, 1600, 3200, 3200);
    chara600::DrawRings(s, 0, 99, img[0], 115);
    // Count stays at five a frame while the numbers passed for the spread grow with f, from 160
    // and 330 at frame 20.
    if (f >= 20 && f < 70) chara600::SpawnCentredMotes(s, 100, 499, 5, 8 * f, 14 * f + 50, 14 * f + 50);
    chara600::DrawTwinMotes(s, 100, 499, 1);
    if (f >= 20 && f < 40) Flash(120 - 6 * (f - 20));
    Shake(s, f >= 20 && f < 60 ? (60 - f) / 3 : 0);
    return CloseFrame(s, f);
}

int FlamePillar(CSpell& s, int f) {
    if (!OpenFrame(s, f, {112, 50, 160, 0}, kFlamePillar)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    // Layers brighten at their own pace until frame 99; from frame 100 the argument is ignored and
    // they share one fade, 255 down to 5 at frame 110, so they go out together.
    auto fade = [f](int p) { Add(f < 100 ? p : 255 - 25 * (f - 100)); };
    fade(10 * f);
    Turned(s, 400, 300, 2.0, 0.02 * f + 0.05, 0, img[3]);
    fade(10 * f - 200);
    // Brightness and height both cross zero at frame 20, so this layer opens from nothing then.
    Turned(s, 400, 300, 2.0, 0.01 * f - 0.2, 0, img[4]);
    Reset();
    fade(25 * f);
    const double d = 0.02 * f + 3.6;
    Rot(s, 400, 700, d, 0, img[0]);
    Rot(s, 400, 700, d, 0, img[1]);
    // The pair at y -100 mirrors the pair at 700 about the pillar's height of 300.
    Rot(s, 400, -100, d, 0, img[0]);
    Rot(s, 400, -100, d, 0, img[1]);
    Reset();
    // Shards: words 1 x, 2 y (pixels), 3 width (thousandths), 4 length
    // (hundredths), 5 angle (tenths), 6 spin, 7 life.
    for (int k = 0; f < 70 && k < 4; k++) {
        int32_t* r = Spawn(s, 0, 499);
        if (r == nullptr) break;
        r[1] = 400;
        r[2] = k % 2 == 1 ? 700 : -100;
        r[3] = RandomInt(500) + 330;
        r[4] = RandomInt(500) + 250;
        r[5] = RandomInt(3599);
        r[6] = 16 - RandomInt(32);
        r[7] = 500;
    }
    // Drawing ends at frame 100 even for shards with life left, as the common fade begins.
    for (int k = 0; f < 100 && k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Turned(s, r[1], r[2], r[3] / 1000.0, r[4] / 100.0, r[5] * TENTH, img[2]);
        Reset();
        r[0] += 1;
        r[4] = r[4] * 100 / 103;
        r[5] += r[6];
        // A life of 500 at 10 a frame gives 50 drawings before the record is freed.
        r[7] -= 10;
        if (r[7] <= 0) r[0] = 0;
    }
    // The flash climbs to 234 at frame 99, then restarts at 120 and sinks to 6 at frame 119.
    if (f >= 60 && f < 100) Flash(6 * (f - 60));
    if (f >= 100 && f < 120) Flash(120 - 6 * (f - 100));
    Shake(s, f < 100 ? f / 4 : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_615

int CSpell_00615::Animate(int f) { return chara600_615::StarRing(*this, f); }
int CSpell_00616::Animate(int f) { return chara600_615::Uplift(*this, f); }
int CSpell_00617::Animate(int f) { return chara600_615::FlamePillar(*this, f); }
