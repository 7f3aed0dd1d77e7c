// The spells of roster character 23: the thunder fist (610) and the three
// whose bodies enemy skills borrow (611, 612, 613).
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_610 {
namespace {

// Plays the thunder fist frame by frame and passes three other spells on to shared bodies, giving
// them just a picture and sound list from here. The fist has two phases: until frame 34 sparks and
// orbiting motes gather about the target, and at frame 35 the shatter, two bright layers and a
// strong shake set in. The bodies find pictures by slot, so the order within a list matters.
const BodyAssets kThunderFist = {{"img1/Spell/201.png", "img1/Spell/005.png", "img1/Spell/009.png",
                                  "img1/Spell/053.png", "img1/Spell/002.png"},
                                 {"bgm1/SE/Spell/00610.wav"}};
const BodyAssets kGathering = {{"img1/Spell/025.png", "img1/Spell/026.png", "img1/Spell/202.png", "img1/Spell/112.png",
                                "img1/Spell/075.png", "img1/Spell/114.png"},
                               {"bgm1/SE/Spell/00611.wav"}};
const BodyAssets kSpikes = {{"img1/Spell/026.png", "img1/Spell/202.png", "img1/Spell/204.png", "img1/Spell/112.png",
                             "img1/Spell/203.png", "img1/Spell/084.png", "img1/Spell/075.png"},
                            {"bgm1/SE/Spell/00612.wav"}};
const BodyAssets kWheels = {{"img1/Spell/205.png", "img1/Spell/206.png", "img1/Spell/009.png", "img1/Spell/053.png",
                             "img1/Spell/207.png", "img1/Spell/133.png"},
                            {"bgm1/SE/Spell/00613.wav"}};

// Sparks and orbits share records 0-99: each loop walks every live record,
// whichever spawn made it, reading the words by its own roles.
void SparksAndOrbits(CSpell& s, int f) {
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    if (f <= 20 && f % 3 == 0) {
        int32_t* r = Spawn(s, 0, 99);
        if (r != nullptr) {
            r[1] = (tx + 120 - RandomInt(240)) * 100;
            r[2] = (ty + 90 - RandomInt(240)) * 100;
            r[3] = RandomInt(50) + 50;
            r[4] = 5;
            r[5] = 300;
        }
    }
    // Orbits from earlier frames pass through here as well: their angle is added to the radius and
    // their scale drops by 20. With a decay of 2, a scale of 500 becomes 490 in the orbit loop,
    // 470 here on the next frame, then 460.
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, img[1]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] -= 20;
        if (r[5] < 0) r[0] = 0;
    }
    if (f <= 24) {
        // Spawned after the spark loop, so a new orbit is first drawn as an orbit and meets the
        // spark loop a frame later.
        int32_t* r = Spawn(s, 0, 99);
        if (r != nullptr) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = RandomInt(20000) + 20000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(400) + 300;
            r[6] = RandomInt(4) + 2;
            r[7] = 1;
            r[8] = RandomInt(60) + 120;
        }
    }
    // From frame 35 the orbit drawing stops, while the loop above goes on fading the records still
    // live.
    if (f > 34) return;
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(r[7]);
        Rot(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 1000.0, 0, img[3]);
        chara600::ResetZero();
        r[0] += 1;
        // Radius and scale shrink by the same factor, so motes get smaller as they close in. A
        // decay of 2 takes 20000 to 19607.
        r[3] = r[3] * 100 / (r[6] + 100);
        r[5] = r[5] * 100 / (r[6] + 100);
        r[7] += 6;
        // Replaces the slow climb with a jump: a stored 150 is drawn at frame 30 and has risen to
        // 174 by frame 34.
        if (f == 29) r[7] = r[8];
    }
}

int ThunderFist(CSpell& s, int f) {
    if (!OpenFrame(s, f, {70, 38, 160, 0}, kThunderFist)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    SparksAndOrbits(s, f);
    if (f == 35) chara600::SpawnShatter(s, 50);
    chara600::DrawShatter(s, 4, 2, 2);
    chara600::RisingLayers(s, f);
    if (f >= 35) {
        Add(650 - 10 * f);
        Rot(s, tx, ty - 40, 0.04 * (f - 35) + 3.2, 0, img[1]);
        Reset();
        Add(670 - 10 * f);
        Rot(s, tx, ty - 40, 1.05, 0, img[0]);
        Reset();
    }
    // A light tremble of 4, a pause over frames 25-34, then a jolt of 30 at frame 35 that dies out
    // by frame 55.
    Shake(s, f <= 24 ? 4 : f <= 34 ? 0 : f <= 54 ? (55 - f) * 3 / 2 : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_610

int CSpell_00610::Animate(int f) { return chara600_610::ThunderFist(*this, f); }
int CSpell_00611::Animate(int f) { return Anim_00611(f, chara600_610::kGathering); }
int CSpell_00612::Animate(int f) { return Anim_00612(f, chara600_610::kSpikes); }
int CSpell_00613::Animate(int f) { return Anim_00613(f, chara600_610::kWheels); }
