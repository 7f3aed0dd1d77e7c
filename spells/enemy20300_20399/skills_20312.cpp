// Enemy skills 20312-20321 of the boss of the six sets: the scattering of
// the formation, the sanctuary, the dark spells with their great black sun,
// the purification and the two spirit attacks.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

// Draws the middle skills of the set and applies their hits, among them the formation shuffle and
// the changes to the caster's states. The bodies Anim_20314, Anim_20317 and Anim_20318 take their
// pictures as a parameter, and the Animate methods below forward to them or to bodies of other
// sets. Within a body, spawning comes before the matching draw loop, so a new particle shows on
// its first frame. Particles stay in numbered record ranges of the spell's scratch memory, and
// many are never freed, so the ranges must hold all that one run spawns. The order of steps also
// counts in the hits: 20312 moves the units before it marks them.
void enemy20300::DrawPillars(CSpell& s, int first, int last, const PillarLook& look, int glow, int beam) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(look.glowAlpha - 10 * r[0]);
        Matrix(s, r[1], r[2], 3 + 0.06 * r[0], 1 + 0.02 * r[0], 0, glow);
        Matrix(s, r[1], r[2], 3 + 0.06 * r[0], 1 + 0.02 * r[0], 0, glow);
        Add(255);
        // beamAge should be no greater than beamHeight / beamStep, or the height turns negative.
        // The black sun passes 20, 10 and 0.5: the beam is 0.5 tall at age 19 and stops where it
        // would reach 0.
        if (r[0] < look.beamAge) {
            Turned(s, r[1], r[2], 1.0, look.beamHeight - look.beamStep * r[0], -1.5707961, beam);
            Turned(s, r[1], r[2], 1.0, look.beamHeight - look.beamStep * r[0], -1.5707961, beam);
        }
        r[0] += 1;
    }
}

namespace skills_20312 {
namespace {

const BodyAssets kAssets20312 = {{}, {"bgm1/SE/Spell/00515.wav"}};
const BodyAssets kAssets20313 = {{"img1/Spell/022.png", nullptr, "img1/Spell/057.png", "img2/Spell/368.png"},
                                 {"bgm1/SE/Spell/20029.wav", "bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20314 = {{"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png",
                                  "img1/Spell/113.png", nullptr, "img1/Spell/152.png"},
                                 {"bgm1/SE/Spell/20044.wav"}};
const BodyAssets kAssets20315 = {{"img1/Spell/084.png", "img1/Spell/176.png"}, {"bgm1/SE/Spell/20031.wav"}};
// The slots are computed as 10 or 11 plus 10 x variant, so rings use 10 and 20 and sparks 11 and
// 21. The null slots keep these positions and must stay.
const BodyAssets kAssets20317 = {{"img1/Spell/277.png", "img1/Spell/254.png", nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, "img1/Spell/149.png", "img1/Spell/090.png", nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/113.png",
                                  "img1/Spell/079.png"},
                                 {"bgm4/SE/Spell/20317.wav"}};
// Anim_20318 reads slots 5 to 10, which is why the first five are null.
const BodyAssets kAssets20318 = {{nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/020.png", "img1/Spell/046.png",
                                  "img1/Spell/311.png", "img1/Spell/155.png", "img1/Spell/159.png",
                                  "img4/Spell/Skill_303.png"},
                                 {"bgm4/SE/Spell/20318.wav", "bgm4/SE/Spell/20318_2.wav"}};
const BodyAssets kPurification = {{"img1/Spell/102.png", "img1/Spell/110.png"}, {"bgm1/SE/Spell/20001.wav"}};
// Differs from the assets of 20313 only in picture 3 and in the second sound.
const BodyAssets kAssets20320 = {{"img1/Spell/022.png", nullptr, "img1/Spell/057.png", "img2/Spell/319.png"},
                                 {"bgm1/SE/Spell/20029.wav", "bgm1/SE/Spell/20043.wav"}};
const BodyAssets kAssets20321 = {{"img1/Spell/269.png", "img1/Spell/009.png", "img1/Spell/268.png",
                                  "img1/Spell/311.png", "img1/Spell/053.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};

// The burst of sparks flying out of the target (records 0-59 of 20314).
constexpr FlyingSparkNumbers kBolt = {30, 2000, 4000, 5, 100, 120, 15};
// The burst of flat shards at its foot (records 100-199).
constexpr ShardNumbers kFootShards = {160, 500, 3, 15, 600, 640, 24, 24, 0, 180, 400, 128};

// The two flat rings over the field of petals, motes and rising streaks of
// the sanctuary and the judgement of the halo.
int SanctuaryFrame(CSpell& s, int f, int length, const BodyAssets& a, bool sanctuary) {
    if (!OpenFrame(s, f, {length, 30, 160, 0}, a)) return ANIM_DONE;
    // The field of the erosion of 20283 and of the darkness of 20562.
    SanctuaryField(s, f);
    if (sanctuary) {
        // The flash climbs from 0 on frame 30 to 261 on frame 59, then falls from 250 to 22 on
        // frame 79.
        if (f >= 30 && f <= 59) Flash(9 * f - 270);
        if (f >= 60 && f <= 79) Flash(970 - 12 * f);
    } else {
        // Rises to 17 on frame 34, peaks at 18 on frame 35 and sinks to 1 on frame 69.
        Shake(s, f <= 34 ? f / 2 : f <= 69 ? 18 - (f - 35) / 2 : 0);
    }
    // The result is kept so that the second sound can start after CloseFrame has done its work,
    // still on frame 1.
    const int result = CloseFrame(s, f);
    if (f == 1 && s.system != nullptr) s.system->PlaySe(s.soundHandles[1]);
    return result;
}

// Shards, sparks and rings of the seeds: the variant picks the pictures.
void DrawVariantRings(CSpell& s, int first, int last, int base) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE,
               s.imageHandles[base + 10 * r[9]]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        // The height normally ends a ring. At 300 with a loss of 60 it is drawn six times, the
        // last time at height 0, and freed at -60. Without the test the negative height would draw
        // it mirrored.
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
}

}  // namespace
}  // namespace skills_20312

using namespace skills_20312;

// ---- the falling bolt, its base ring and its two bursts

int CSpell::Anim_20314(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {64, 26, 128, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    // The bolt falls over ten frames while it fades from 300 to 30. Its second picture drops 35
    // pixels a frame against 10 and closes in from 420 to 105 pixels above the target. Frames 17
    // to 19 stay empty before the impact.
    if (f >= 7 && f <= 16) {
        Add(300 - 30 * (f - 7));
        Rot(*this, tx, ty + 10 * (f - 7) - 300, 1.5, 1.5707961, img[0]);
        Rot(*this, tx, ty + 10 * (f - 7) - 300, 1.5, 1.5707961, img[0]);
        Add(300 - 30 * (f - 7));
        Rot(*this, tx, ty + 35 * (f - 7) - 420, 0.5, 1.5707961, img[1]);
    }
    if (f >= 20) {
        // The height is a third of the width, which lays the ring flat on the ground. It fades by
        // 7 a frame and is nearly gone, at 3, on frame 56.
        const double sx = 3.2 + 0.025 * (f - 20);
        Add(255 - 7 * (f - 20));
        Turned(*this, tx, ty, sx, sx / 3, 0, img[2]);
        Turned(*this, tx, ty, sx, sx / 3, 0, img[2]);
        Reset();
    }
    // Both bursts are spawned once, on the impact frame, and drawn on every frame; before frame 20
    // their ranges are empty.
    if (f == 20) SpawnShards(*this, 40, tx, ty, kFootShards);
    DrawShards(*this, img[3]);
    if (f == 20) SpawnFlyingSparks(*this, 60, 0, 59, tx, ty, kBolt);
    // Spawning and drawing must be given the same numbers, kBolt, and the same range.
    DrawFlyingSparks(*this, 0, 59, img[5], kBolt, false);
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    Shake(*this, f >= 20 && f <= 39 ? (45 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

// ---- streaks about the centre and 25 seeds bursting into rings and sparks

int CSpell::Anim_20317(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {90, 50, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Streaks: 1 centre x, 2 centre y, 3 radius (hundredths), 4 angle, 6
    // width, 7 length (hundredths).
    if (f <= 59) {
        // One streak a frame gives 60 in all, so the 300 records suffice though none is freed.
        if (int32_t* r = Spawn(*this, 200, 499)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 6000 + RandomInt(32000);
            r[4] = RandomInt(359);
            r[6] = 60 + RandomInt(320);
            r[7] = 400;
        }
    }
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t y = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Turned(*this, x / 100, y / 100, r[6] / 100.0, r[7] / 100.0, r[4] * DEGREE, img[0]);
        // The second picture swaps the two scales and turns by another 90 degrees, so its long
        // side follows the same line as the first.
        Turned(*this, x / 100, y / 100, r[7] / 100.0, r[6] / 100.0, (r[4] + 90) * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        // Truncation brings the width down to 0: 120 becomes 100, then 83, and a width of 1
        // becomes 0.
        r[6] = r[6] * 100 / 120;
    }
    // Seeds: 1 x, 2 y (hundredths), 3 variant; never drawn, each bursts at age 10.
    if (f <= 49 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1099)) {
            r[1] = RandomInt(800) * 100;
            r[2] = RandomInt(600) * 100;
            r[3] = RecordIndex(*this, r) % 2;
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The age passes 10 only once, so a seed bursts a single time; it keeps counting
        // afterwards and its record is not reused.
        if (r[0] == 10) {
            // Twenty-five seeds with 30 rings and 12 sparks each need 750 and 300 records, within
            // the 900 and 1000 set aside.
            for (int n = 0; n < 30; n++) {
                int32_t* g = Spawn(*this, 1100, 1999);
                if (g == nullptr) break;
                g[1] = r[1];
                g[2] = r[2];
                // Later seeds throw wider rings: the fixed part is 45 and the random range 420 on
                // frame 20, against 65 and 540 on frame 40.
                g[3] = f + RandomInt(6 * f + 300) + 25;
                g[4] = 2 + RandomInt(10);
                g[5] = 300 + RandomInt(1200);
                g[6] = -60 - RandomInt(30);
                g[7] = RandomInt(359);
                g[8] = 400 + RandomInt(200);
                g[9] = r[3];
            }
            for (int n = 0; n < 12; n++) {
                int32_t* p = Spawn(*this, 2000, 2999);
                if (p == nullptr) break;
                p[1] = r[1];
                p[2] = r[2];
                p[3] = RandomInt(359);
                p[4] = 2000 + RandomInt(4000);
                p[5] = 5 + RandomInt(50);
                p[6] = RandomInt(359);
                p[7] = 300 + RandomInt(200);
                p[8] = r[3];
            }
        }
        r[0] += 1;
    }
    for (int k = 2000; k <= 2999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[11 + 10 * r[8]]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The spark brakes by a sixth each frame, 2400 to 2000 to 1666, so it shoots out and then
        // hangs while its alpha runs out.
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
    DrawVariantRings(*this, 1100, 1999, 10);
    if (f >= 10 && f <= 29) Flash(188 - 6 * f);
    // Holds 10 while the seeds burst and fades by 1 a frame from frame 60 on.
    Shake(*this, f >= 10 && f <= 59 ? 10 : f >= 60 && f <= 69 ? 70 - f : 0);
    return CloseFrame(*this, f);
}

// ---- the black sun: the flattened core, pillars, rising sparks, halo and emblem

int CSpell::Anim_20318(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {120, 60, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    int32_t& scale = animScratch[99999];
    int32_t& turn = animScratch[99998];
    // Both words carry over from frame to frame, so they need their start values before the first
    // drawing.
    if (f == 0) {
        scale = 100;
        turn = 0;
    }
    const int ty = TargetY();
    // Full strength is 150 from frame 1 on. The second formula continues from there: 150 on frame
    // 100, then 8 less each frame.
    Add(f <= 99 ? std::min(150 * f, 150) : 950 - 8 * f);
    Matrix(*this, 400, ty, scale / 1000.0, scale / 3000.0, turn * TENTH, img[8]);
    Reset();
    // The core swells fast and then settles: 129 is added on frame 0, 19 on frame 27 and a steady
    // 15 from frame 28.
    scale += f < 28 ? (44 - f) * (44 - f) / 15 : 15;
    // The turn accelerates from 21 tenths of a degree on frame 0 to 313 on frame 119.
    turn += (f / 2 + 20) * (f / 2 + 20) / 20 + 1;
    // Pillars: 1 x, 2 y (pixels).
    if (f >= 15 && f <= 99) {
        for (int n = 0; n < 2; n++) {
            // The chance of a pillar is roughly f percent per try, so they are rare at frame 15
            // and nearly certain at frame 99. At most 170 are spawned, within the 500 records.
            if (RandomInt(100) >= f) continue;
            if (int32_t* r = Spawn(*this, 1500, 1999)) {
                // The field widens with time: on frame 50 x starts from 200 with a random range of
                // 400, and y from 300 with a range of 200.
                r[1] = 400 - 4 * f + RandomInt(8 * f);
                r[2] = 400 - 2 * f + RandomInt(4 * f);
            }
        }
    }
    DrawPillars(*this, 1500, 1999, {255, 20, 10, 0.5}, img[6], img[7]);
    if (f >= 12) {
        Add(780 - 15 * f);
        Matrix(*this, 400, 400, 1.5, 0.5, 0, img[5]);
        Matrix(*this, 400, 400, 1.5, 0.5, 1.2217303, img[5]);
        Reset();
    }
    // Sparks: 1 x, 2 y (hundredths), 3 heading, 4 speed, 5 scale
    // (sixty-sixths), 6 turn; trails: 1 x, 2 y, 3 speed, 4 heading, 5 turn
    // (tenths), 6 scale (six-hundred-sixtieths), 7 alpha.
    if (f >= 12 && f <= 89 && f % 2 == 0) {
        // The even frames 12 to 88 give 39 sparks for 100 records. They start at y 700, below the
        // field, and rise into view.
        if (int32_t* r = Spawn(*this, 200, 299)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[4] = 400 + RandomInt(400);
            r[5] = 20 + RandomInt(40);
            // A heading of 2700 tenths is straight up. The turn has the opposite sign to the lean,
            // so each spark bends back towards the vertical and past it.
            if (RandomInt(1) == 0) {
                r[3] = 2700 + RandomInt(240);
                r[6] = -5 - RandomInt(10);
            } else {
                r[3] = 2700 - RandomInt(240);
                r[6] = 5 + RandomInt(10);
            }
        }
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 66.0, 0, img[9]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[6];
        // The speed grows by about a tenth a frame, 400 to 443, and the spark is never freed.
        // Times 110 it leaves 32 bits once it passes about 19.5 million, so the product is taken
        // in 64 bits and capped before it is stored.
        r[4] = static_cast<int32_t>(std::min<int64_t>((int64_t{r[4]} + 3) * 110 / 100, kWidestStreak));
        // Runs after the move, so every second frame a trail starts at the spark's new position.
        if (r[0] % 2 == 0) {
            if (int32_t* t = Spawn(*this, 300, 999)) {
                t[1] = r[1];
                t[2] = r[2];
                t[3] = 400 + RandomInt(800);
                t[4] = RandomInt(3599);
                t[5] = 32 - RandomInt(64);
                // Trails grow with the frame: on frame 70 the fixed part is 650, nearly full size
                // after the division by 660.
                t[6] = 12 * (f - 20) + RandomInt(200) + 50;
                t[7] = 200 + RandomInt(120);
            }
        }
    }
    for (int k = 300; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Each trail is drawn in two modes, a third of its alpha blended and two thirds added, so
        // it covers the background and glows at once.
        Alpha(r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 660.0, 0, img[9]);
        Add(2 * r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 660.0, 0, img[9]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[6] = r[6] * 100 / 105;
        r[7] -= 5;
        if (r[7] < 0) r[0] = 0;
    }
    if (f >= 30) {
        // The emblem rises slowly from 0 to 210 on frame 100, steps up to 285 on frame 101 and
        // then falls to 15 on frame 119.
        Add(f <= 100 ? 3 * f - 90 : 1800 - 15 * f);
        Rot(*this, 320, 240, 3, -1.5707961, img[10]);
        Rot(*this, 320, 240, 3, -1.5707961, img[10]);
    }
    if (f >= 12 && f <= 21) Flash(264 - 12 * f);
    // Grows to 21 on frame 95, doubles to about 40 on frame 96 as the sun collapses, and falls by
    // 2 a frame to 2.
    Shake(*this, f >= 10 && f <= 95 ? (f - 10) / 4 : f >= 96 && f <= 115 ? 2 * (116 - f) : 0);
    const int result = CloseFrame(*this, f);
    if (f == 12 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

// ---- the scattering of the formation

int CSpell_20312::Animate(int f) { return Anim_20007(f, kAssets20312); }
// Needs a valid battle, which is used without a test. With fewer than three units nobody is moved,
// but the heavy state is still given.
void CSpell_20312::OnHit() {
    CBattle* b = battle;
    int occupied = 0;
    for (int k = 0; k < 12; k++) occupied += b->units[k] != nullptr;
    if (occupied >= 3) {
        // Swaps take effect at once, so a later k sees the new formation and a unit can be moved
        // more than once.
        for (int k = 0; k < 4; k++) {
            if (b->units[k] == nullptr) continue;
            int r = RandomInt(11);
            while (r == k || b->units[r] == nullptr) r = RandomInt(11);
            b->SwapSlots(k, r);
        }
    }
    // Runs after the shuffle, so it strikes whoever now stands in slots 0 to 3. A resistance of
    // 100 or more blocks it, and repeated hits add up.
    for (int k = 0; k < 4; k++) {
        CUnit* u = b->units[k];
        if (u != nullptr && u->stats[STAT_AILMENT_RESIST + (int)STATE_HEAVY] < 100) {
            u->stateValues[STATE_HEAVY].value += 25000;
        }
    }
}

// ---- the sanctuary and the judgement of the halo

int CSpell_20313::Animate(int f) { return SanctuaryFrame(*this, f, 90, kAssets20313, true); }
// Sets the same two values as 20303 but writes 6 to memory cell 80 instead of 3, and grants no
// permanent statistics.
void CSpell_20313::OnHit() {
    if (CUnit* c = Caster()) {
        c->stateValues[kStateInvincible].value = 1;
        c->aiMemory[80] = 6;
    }
}
int CSpell_20320::Animate(int f) { return SanctuaryFrame(*this, f, 80, kAssets20320, false); }
void CSpell_20320::OnHit() {}

// ---- the dark spells

int CSpell_20314::Animate(int f) { return Anim_20314(f, kAssets20314); }
void CSpell_20314::OnHit() {}
int CSpell_20315::Animate(int f) { return Anim_00653(f, kAssets20315); }
void CSpell_20315::OnHit() {}
int CSpell_20316::Animate(int f) { return Anim_20282(f); }
void CSpell_20316::OnHit() {}
int CSpell_20317::Animate(int f) { return Anim_20317(f, kAssets20317); }
void CSpell_20317::OnHit() {}
int CSpell_20318::Animate(int f) { return Anim_20318(f, kAssets20318); }
// The cost of the spell falls on its caster, not on the target.
void CSpell_20318::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int state : {STATE_MAG, STATE_SPD}) {
        int32_t& v = c->stateValues[state].value;
        // Lowers by 50 but stops at -50: 30 becomes -20, and -20 becomes -50 instead of -70. A
        // value already below -50 also comes out as -50.
        v = v - 50 > -50 ? v - 50 : -50;
    }
}

// ---- the purification: ailments by the slots, lowered statistics here

int CSpell_20319::Animate(int f) { return Anim_20001(f, kPurification); }
void CSpell_20319::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    // Only reductions are lifted; raised values stay. The loop walks the state numbers from
    // STATE_ATK to STATE_SPD, so a state inserted between them would be cleared as well.
    for (int state = STATE_ATK; state <= STATE_SPD; state++) {
        if (c->stateValues[state].value < 0) c->stateValues[state].value = 0;
    }
}

// ---- the sweep of holy light along the row

int CSpell_20321::Animate(int f) { return Anim_20183(f, kAssets20321); }
void CSpell_20321::OnHit() {}
