// The spells of roster character 38: the spirit thrust ringed by glints,
// the whirling blades, the frost thrust with its orbiting lights, and the
// gale spiralling out of the screen's middle.
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara650_699/chara650.h"
#include "spells/chara650_699/forms.h"

using namespace spell_kit;

namespace chara650_00685 {
namespace {

// Animates four spells out of pools of numbered records and lets the first one count up a state on
// its caster. Each body opens the frame, spawns into fixed record ranges, draws and advances what
// is alive, then sets flash and shake from f and closes the frame. Some pieces feed others: in the
// frost thrust the orbiting lights drop trails, and in the gale two undrawn emitters throw out
// streaks, so the feeding loop has to run before the fed range is drawn. The frost thrust also
// keeps a width in a scratch word set at frame 0, so it relies on frames played in order from
// there.
const BodyAssets kSpiritThrust = {{"img1/Spell/030.png", "img1/Spell/157.png", "img1/Spell/012.png"},
                                  {"bgm2/SE/Spell/00685.wav"}};
const BodyAssets kWhirlingBlades = {{"img2/Spell/339.png", "img2/Spell/340.png", "img2/Spell/341.png", "img2/Spell/342.png",
                                     "img1/Spell/012.png", "img1/Spell/011.png"},
                                    {"bgm2/SE/Spell/00686.wav"}};
const BodyAssets kFrostThrust = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                                  "img1/Spell/012.png", "img1/Spell/224.png", "img1/Spell/030.png", "img1/Spell/017.png",
                                  "img1/Spell/103.png"},
                                 {"bgm2/SE/Spell/00687.wav"}};
const BodyAssets kGale = {{"img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/282.png"}, {"bgm2/SE/Spell/00688.wav"}};

}  // namespace
}  // namespace chara650_00685

using namespace chara650_00685;

int CSpell_00685::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 1}, kSpiritThrust)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f <= 29) {
        for (int n = 0; n < 2; n++) {
            const int x = tx - RandomInt(160) + 80;
            chara650::SpawnFadingInMote(*this, 500, 999, x, ty - RandomInt(160) + 40);
        }
    }
    DrawTrailingMotes(*this, 500, 999, imageHandles[2], 1000.0, 10);
    // Ring glints 100-499: 1 centre x, 2 centre y, 3 radius (hundredths),
    // 4 angle (degrees), 5 size, 6 length (hundredths), 7 alpha.
    if (f <= 29) {
        if (int32_t* r = Spawn(*this, 100, 499)) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            // Each new glint starts 3.5 pixels further out than the last, from 100 at frame 0 to
            // 201.5 at frame 29, which opens the ring into a spiral.
            r[3] = 350 * f + 10000;
            // Eighteen records make a full turn. The range starts at record 100, so the first
            // angle is 2000 degrees, the same as 200.
            r[4] = 20 * RecordIndex(*this, r);
            r[5] = 60;
            r[6] = 600;
            r[7] = 300;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int x = PolarX(r[1], r[3], a), y = PolarY(r[2], r[3], a, 3);
        Add(r[7]);
        // Three additive passes on the same spot brighten the glint.
        for (int n = 0; n < 3; n++) Turned(*this, x, y, r[5] / 100.0, r[5] / 300.0, 0, imageHandles[0]);
        Turned(*this, x, y, 2.0, r[6] / 100.0, -1.5707961, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[6] = r[6] * 100 / 106;
        // From 300 the strength is used up after 30 frames.
        r[7] -= 10;
    }
    Shake(*this, f <= 39 ? (40 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
// With the caster's passive 438 each cast counts up state 76, to at most
// the skill's level.
void CSpell_00685::OnHit() {
    // The skill is looked up through the battle, so without one the count stays as it is.
    if (battle == nullptr) return;
    const int skill = battle->SkillLevel(battle->actorSlot, 438);
    CUnit* caster = Caster();
    if (skill <= 0 || caster == nullptr) return;
    int32_t& count = caster->stateValues[76].value;
    count += 1;
    // With the passive at level 3 the casts leave 1, 2, 3 and then 3 again. A count above the
    // present level is brought down to it.
    if (count > skill) count = skill;
}

int CSpell_00686::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, kWhirlingBlades)) return ANIM_DONE;
    // The strength runs far past 255 while it climbs, then restarts at 230 on frame 61 and is down
    // to 5 by frame 70.
    const int a = f <= 60 ? 18 * f : 255 - 25 * (f - 60);
    // Two rings turning either way, then the same two widening.
    const double scale = 0.04 * f + 1.2;
    const struct {
        int slot;
        double scale;
        // The opposite signs and unequal speeds keep the two pictures from turning as one. The
        // turn is computed from f and not summed up, so no state is kept for the rings.
        int turn;  // degrees a frame
    } rings[4] = {{2, 1.0, 4}, {3, 1.0, -3}, {2, scale, 4}, {3, scale, -3}};
    for (const auto& ring : rings) {
        Add(a);
        Rot(*this, 400, 280, ring.scale, ring.turn * f * DEGREE, imageHandles[ring.slot]);
        Reset();
    }
    // Blades 0-399: 1 x, 2 y (hundredths), 3 speed, 4 heading (tenths),
    // 5 width, 6 length (hundredths), 7 picture slot.
    if (f <= 50) {
        for (int picture = 0; picture < 2; picture++) {
            int32_t* r = Spawn(*this, 0, 399);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 600;
            // Every blade flies straight on; the spiral comes from the launch heading, which moves
            // by 7.2 degrees a frame, forwards for one picture and backwards for the other.
            r[4] = picture == 0 ? 72 * f : -72 * f - 2000;
            r[5] = 80;
            r[6] = 100;
            r[7] = picture;
        }
    }
    for (int k = 0; k <= 399; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(255);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, (r[4] + 900) * TENTH, imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        // The speed grows before the step is taken, so the first move already uses 672 and not
        // 600.
        r[3] = r[3] * 112 / 100;
        r[6] = r[6] * 106 / 100;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
    }
    // Sparks 500-999, trailing motes with 8 their picture slot.
    if (f <= 29) {
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = (600 - RandomInt(400)) * 100;
            r[2] = (480 - RandomInt(400)) * 100;
            FillTrailingMote(r);
            // The sparks start unseen and gain 10 a frame in the loop below. Words 7 and 8 are
            // written after FillTrailingMote so that its values cannot replace them.
            r[7] = 0;
            r[8] = RandomInt(1) + 4;
        }
    }
    // These motes have a loop of their own because each picks its picture through word 8, while
    // DrawTrailingMotes takes one handle for the whole range.
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[r[8]]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[6] = r[6] * 100 / 105;
        r[3] = r[6];
        r[4] += r[5];
        r[7] += 10;
    }
    return CloseFrame(*this, f);
}
void CSpell_00686::OnHit() {}

int CSpell_00687::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kFrostThrust)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    int32_t& width = animScratch.Words()[99999];
    // The width survives between calls in the scratch word, so a run that skipped frame 0 would
    // start from whatever that word held.
    if (f == 0) width = 4000;
    if (f <= 39) {
        for (int n = 0; n < 5; n++) {
            const int x = tx - RandomInt(400) + 200;
            chara650::SpawnFadingInMote(*this, 1500, 1999, x, ty - RandomInt(400) + 120);
        }
    }
    DrawTrailingMotes(*this, 1500, 1999, imageHandles[4], 1000.0, 10);
    Add(20 * f);
    Turned(*this, tx, 300, width / 1000.0, 2.0, 0, imageHandles[5]);
    Reset();
    // The beam narrows by about 7 percent a frame, 4000, 3703, 3428, and the floor of 80 keeps it
    // as a thin line at scale 0.08 instead of letting it vanish.
    width = std::max(width * 100 / 108, 80);
    Add(std::min(2 * f, 128));
    const double grow = 0.02 * f + 1.2;
    Turned(*this, tx, ty - 40, grow, grow, 0, imageHandles[6]);
    Reset();
    // Pulses 100-199: 1 x, 2 y (pixels), 3 scale (thousandths), 4 rate,
    // 5 phase (1 growing), 6 timer, 7 picture slot, 8 alpha.
    if (f <= 50) {
        if (int32_t* r = Spawn(*this, 100, 199)) {
            r[1] = tx;
            r[2] = ty;
            r[3] = RandomInt(80) + 160;
            r[4] = RandomInt(24) + 24;
            r[5] = 1;
            r[6] = RandomInt(20) + 10;
            r[7] = RandomInt(3);
            r[8] = RandomInt(160) + 200;
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Matrix(*this, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, 0, imageHandles[r[7]]);
        Reset();
        r[0] += 1;
        r[3] = r[5] == 1 ? (r[4] + 1000) * r[3] / 1000 : r[3] * 1000 / (r[4] + 1000);
        // This small growth applies in both phases. With scale 200 and rate 30 a growing step
        // gives 206 and then 208, a shrinking one 194 and then 196, so the pulse swells overall
        // while it beats.
        r[3] = r[3] * 1012 / 1000;
        r[6] -= 1;
        if (r[6] <= 0) {
            r[5] = 1 - r[5];
            // The phase has been flipped already, so 0 here means a shrinking phase is starting.
            // It gets a shorter timer than a growing one.
            r[6] = r[5] == 0 ? RandomInt(10) + 5 : RandomInt(20) + 10;
        }
        r[8] -= 6;
    }
    // Orbits 0-99: 1 centre x, 2 centre y, 3 radius (hundredths), 4 angle
    // (tenths), 5 scale (hundredths), 6 direction (1 backwards).
    if (f == 0) {
        // The eight lights are made once: four near ones at 90 pixels turning forwards and four at
        // 200 turning backwards, a quarter turn apart within each group.
        for (int n = 0; n < 8; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = (ty - 50) * 100;
            r[3] = n < 4 ? 9000 : 20000;
            r[4] = 900 * (n % 4);
            r[5] = 66;
            r[6] = n < 4 ? 0 : 1;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        // The position stays in hundredths because the trails below start from it. Dividing the
        // sine part by 3 flattens the circle into an ellipse.
        const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]), py = (int32_t)(r[2] + std::sin(a) * r[3] / 3);
        // Both formulas are needed for the fade: the rising one stops at frame 79 and the other
        // starts at 240 on frame 80 and reaches zero at frame 100.
        Add(f < 80 ? 8 * f : 1200 - 12 * f);
        Rot(*this, px / 100, py / 100, r[5] / 100.0, 0, imageHandles[4]);
        Turned(*this, px / 100, py / 100, 0.5, 2.0, 0, imageHandles[5]);
        Reset();
        r[0] += 1;
        r[3] += 120;
        // The lights speed up by a fifth of a degree each frame until frame 33, where the cap of 7
        // degrees a frame takes hold.
        r[4] += (r[6] == 0 ? 1 : -1) * std::min(2 * f + 4, 70);
        // A trail is dropped on every second frame of a light's age, and none once the lights
        // start to fade.
        if (r[0] % 2 == 0 && f < 80) {
            // Trails 200-999, in the words of the trailing mote.
            if (int32_t* t = Spawn(*this, 200, 999)) {
                t[1] = px;
                t[2] = py;
                // The random part and the base both grow with f, so later trails start faster: the
                // base is 1200 at frame 0 and 1520 at frame 40.
                t[3] = RandomInt(24 * f + 3600) + 8 * f + 1200;
                t[4] = RandomInt(3599);
                t[5] = 32 - RandomInt(64);
                t[6] = f + RandomInt(6 * f + 120) + 40;
                t[7] = RandomInt(120) + 200;
            }
        }
    }
    DrawTrailingMotes(*this, 200, 999, imageHandles[7], 1000.0, f >= 80 ? -15 : -10);
    if (f <= 69) SpawnSparks(*this, 1000, 1199, 1, SparksAtTarget(*this, 1000, 1500));
    DrawSparks(*this, 1000, 1199, imageHandles[8], 104);
    if (f >= 70 && f <= 84) Flash(680 - 8 * f);
    // The shake builds up to 17 at frame 69, falls to 6 on the frame of the flash and dies away
    // from there.
    Shake(*this, f <= 69 ? f / 4 : f <= 94 ? (95 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00687::OnHit() {}

int CSpell_00688::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 60, 160, 0}, kGale)) return ANIM_DONE;
    // The climb passes 255 at frame 22 and goes on to 468; the second formula starts from 255 at
    // frame 40 and runs out after frame 82.
    Add(f < 40 ? 12 * f : 255 - 6 * (f - 40));
    Rot(*this, 400, 280, 0.1 * f, 0, imageHandles[1]);
    Reset();
    if (f >= 30) {
        Add(255 - 3 * (f - 30));
        Rot(*this, 400, 280, 0.04 * (f - 30) + 0.8, 5 * f * DEGREE, imageHandles[2]);
        Reset();
    }
    // Emitters 1000-1099, not drawn: 1 centre x, 2 centre y, 3 radius
    // (hundredths), 4 angle (tenths).
    if (f == 0) {
        for (int k = 0; k < 2; k++) {
            int32_t* r = Spawn(*this, 1000, 1099);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 15000;
            // The two emitters start at -900 and 900, half a turn apart, and turn at the same
            // rate, so they stay opposite each other.
            r[4] = 1800 * k - 900;
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        // Taken before the emitter moves on, so the streaks start where it stands in this frame.
        const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]), py = (int32_t)(r[2] + std::sin(a) * r[3]);
        r[0] += 1;
        r[3] += 250;
        r[4] += 90;
        // The emitters are never freed; this age limit is what ends the stream of streaks.
        if (r[0] < 48) {
            for (int n = 0; n < 2; n++) chara650::SpawnStreak(*this, 1100, 1999, px, py, 8 * f + 800, 4 * f + 400, 1);
        }
    }
    chara650::DrawStreaks(*this, 1100, 1999, 160);
    // Winds 0-99: 1 x, 2 y (hundredths), 3 heading (tenths), 4 speed, 5 turn,
    // 7 width, 8 length (hundredths), 9 alpha.
    if (f <= 50) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = RandomInt(3600);
            r[4] = 1200;
            // Zero is allowed as a turn here, so a wind may also run straight.
            r[5] = RandomInt(48) - 24;
            r[7] = 66;
            r[8] = 660;
            r[9] = 64;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Until frame 30 the winds show at a third of their alpha, 21 instead of 64, and they come
        // to full strength together with the spinning picture and the flash.
        Add(f < 30 ? r[9] / 3 : r[9]);
        Turned(*this, r[1] / 100, r[2] / 100, r[7] / 100.0, r[8] / 100.0, (r[3] + 900) * TENTH, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[5];
        r[4] = r[4] * 106 / 100;
        r[8] = r[8] * 106 / 100;
        // The fade goes by each wind's own age, so winds born later last longer. From 64 it takes
        // eight steps to reach zero.
        if (r[0] >= 30) r[9] -= 8;
    }
    if (f >= 30 && f <= 41) Flash(96 - 8 * (f - 30));
    Shake(*this, f >= 30 && f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_00688::OnHit() {}
