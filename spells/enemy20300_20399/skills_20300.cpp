// Enemy skills 20300-20311, the first spell sets of the boss of the six
// sets: its storm, seal, healing spring and cocoon, the lightning flash, the
// eruption, the three blessings, the sweeping strikes, the great spiral of
// stars and the white glare.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

// Animates the first skills of the set one frame per call and applies their effects at the hit. A
// body written here calls OpenFrame first and leaves with ANIM_DONE when that fails, then spawns,
// draws and advances its particles, and ends through CloseFrame or its own hit test. Particles
// live between frames in the spell's scratch memory, where the first word of a record is its age
// and 0 means free, so two kinds of particle in one body need separate ranges. Several skills only
// forward to a shared body. State changes sit in OnHit, which writes to the caster or does
// nothing.
const BodyAssets enemy20300::kStreaksAndRings = {{"img1/Spell/034.png", "img1/Spell/035.png"},
                                                 {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets enemy20300::kBoostStreaks = {{"img1/Spell/086.png", "img1/Spell/054.png"},
                                              {"bgm1/SE/Spell/00557.wav"}};

// The caller supplies the timing, but the frames of the streaks, rings and shake are fixed inside.
// In the assets, picture 0 must be the streak and picture 1 the ring.
int enemy20300::StreaksAndRings(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a, double streakAngle,
                                bool shake) {
    if (!OpenFrame(s, f, t, a)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    // Streaks: 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5 x scale, 6 y
    // scale (hundredths), 7 alpha, 8 stretch.
    if (f <= 29) {
        // Three streaks on each of the frames 0 to 29 make 90, which fit the 100 records although
        // the loop below never frees one.
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[1] = (tx - RandomInt(100) + 50) * 100;
            r[2] = (ty - RandomInt(100) + 50) * 100;
            r[3] = 0;
            r[4] = -600 - RandomInt(600);
            r[5] = 10 + RandomInt(80);
            r[6] = 2 + RandomInt(8);
            r[7] = 128 + RandomInt(128);
            r[8] = RandomInt(3);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Matrix(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, streakAngle, s.imageHandles[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        // The added 1 keeps a streak stretching even when its random part r[8] is 0. The streak
        // ends through its alpha, not its age: from 200 it loses 10 a frame and is at 0 after 20
        // frames.
        r[6] += r[8] + 1;
        r[7] -= 10;
    }
    // Four flat rings stacked over the target, each fading in and out.
    for (int k = 0; k < 4; k++) {
        // The rings start on frames 5, 10, 15 and 20. Ring 1 starts on frame 10, passes 225 on
        // frame 19 and 255 on frame 20, then loses 20 a frame and drops below 0 on frame 33. At 18
        // degrees a frame a full turn takes 20 frames.
        const int start = 5 + 5 * k;
        if (f < start) continue;
        Add(f < start + 10 ? (f - start) * 25 : 255 - (f - start - 10) * 20);
        Matrix(s, tx, ty - 20 * (k + 1), 0.6, 0.2, f * 18.0 * DEGREE, s.imageHandles[1]);
    }
    if (shake) Shake(s, f <= 39 ? (40 - f) / 2 : 0);
    return CloseFrame(s, f);
}

// The plain variant behind 20306, 20309 and 20311: upright streaks and no shake. A change of the
// timing here changes all three.
int CSpell::Anim_20306(int f, const BodyAssets& assets) {
    return enemy20300::StreaksAndRings(*this, f, {60, 30, 128, 1}, assets, 0.0, false);
}

namespace skills_20300 {
namespace {

const BodyAssets kAssets20300 = {{"img1/Spell/189.png", "img1/Spell/121.png", "img1/Spell/190.png"},
                                 {"bgm1/SE/Spell/20021.wav"}};
const BodyAssets kAssets20301 = {{"img1/Spell/057.png", "img1/Spell/039.png", "img1/Spell/158.png"},
                                 {"bgm1/SE/Spell/00556.wav"}};
const BodyAssets kAssets20302 = {{"img1/Spell/033.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kAssets20303 = {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}};
// Slot 2 stays null because the body reads slots 0, 1 and 3 to 6; closing the gap would shift the
// pictures behind it.
const BodyAssets kAssets20304 = {{"img4/Spell/Skill_072.png", "img4/Spell/Skill_073.png", nullptr,
                                  "img4/Spell/Skill_075.png", "img4/Spell/Skill_026.png", "img4/Spell/Skill_011.png",
                                  "img4/Spell/Skill_076.png"},
                                 {"bgm4/SE/Spell/20304.wav"}};
// The sounds are not in playing order: slot 1 starts on frame 0 and slot 0 at the burst on frame
// 40.
const BodyAssets kAssets20305 = {{"img1/Spell/240.png", "img1/Spell/078.png", "img1/Spell/109.png",
                                  "img1/Spell/146.png", "img1/Spell/102.png"},
                                 {"bgm1/SE/Spell/20049.wav", "bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20307 = {{"img4/Spell/Skill_072.png", "img4/Spell/Skill_073.png", nullptr,
                                  "img4/Spell/Skill_075.png", "img4/Spell/Skill_026.png", "img4/Spell/Skill_038.png"},
                                 {"bgm4/SE/Spell/20307.wav"}};
const BodyAssets kAssets20308 = {{"img1/Spell/220.png", "img1/Spell/015.png", nullptr, "img1/Spell/227.png", nullptr,
                                  "img1/Spell/109.png", "img1/Spell/263.png"},
                                 {"bgm4/SE/Spell/20308.wav", "bgm4/SE/Spell/20308_2.wav"}};
// The picture sits in slot 2 because Animate passes imageHandles[2]; the two null slots only hold
// the position.
const BodyAssets kAssets20310 = {{nullptr, nullptr, "img1/Spell/190.png"}, {"bgm4/SE/Spell/20310.wav"}};

// The eruption's and the spiral's sparks: 1 x, 2 y (hundredths), 3 speed,
// 4 heading (tenths of a degree), 5 turn, 6 scale (thousandths), 7 alpha,
// 8 angle (degrees); freed once the alpha falls below 0.
void FillSwirlSpark(int32_t* r, int32_t x, int32_t y, int sizeBase, int sizeRange) {
    r[1] = x;
    r[2] = y;
    r[3] = 400 + RandomInt(800);
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = sizeBase + RandomInt(sizeRange);
    r[7] = 200 + RandomInt(120);
    r[8] = RandomInt(359);
}
// Draws first and advances afterwards, so a spark shows once at its spawn point before it moves.
void DrawSwirlSparks(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        // Integer division slows the spark by about a tenth each frame: 1100 becomes 1000, then
        // 909. The heading changes after the step, so the spark curls more tightly as it slows.
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[6] = r[6] * 100 / 105;
        r[7] -= 5;
        // A spark that starts at alpha 200 is drawn 41 times, the last time at 0, and is then
        // freed for Spawn to use again.
        if (r[7] < 0) r[0] = 0;
    }
}

// Seven-int sparks (age, x, y, x speed, y speed, growth, fade) in whole
// pixels, drawn while their age is 1 to `maxAge` (0: always).
int32_t* Seven(CSpell& s, int r) { return s.animScratch.Words() + 7 * r; }
// With a `maxAge` a spark stops at maxAge + 1 and its age never returns to 0, so its record is not
// reused. The fade multiplies the age: at a fade of 20 the value given to Add is 480 at age 1 and
// 100 at age 20.
void DrawSevenSparks(CSpell& s, int first, int last, int maxAge, double base, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Seven(s, k);
        if (r[0] <= 0 || (maxAge > 0 && r[0] > maxAge)) continue;
        Add(500 - r[0] * r[6]);
        Plain(r[1], r[2], r[0] * r[5] / 100.0 + base, 0, handle);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
    }
}

}  // namespace
}  // namespace skills_20300

using namespace skills_20300;

// ---- the storm, the seal and the cocoon: bodies of other sets

int CSpell_20300::Animate(int f) { return Anim_20005(f, kAssets20300); }
void CSpell_20300::OnHit() {}
int CSpell_20301::Animate(int f) { return Anim_00556(f, kAssets20301); }
void CSpell_20301::OnHit() {}
int CSpell_20303::Animate(int f) { return Anim_00557(f, kAssets20303); }
// The three permanent states grow by the level on every hit, while the invincible state is
// assigned and does not stack. The memory cell 80 is also written by 20313, with 6, so the later
// of the two hits decides its value.
void CSpell_20303::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    c->stateValues[kStateInvincible].value = 1;
    c->aiMemory[80] = 3;
    c->stateValues[STATE_DEF_PERMANENT].value += level;
    c->stateValues[STATE_MND_PERMANENT].value += level;
    c->stateValues[STATE_SPD_PERMANENT].value += level;
}

// ---- the healing spring: a fountain of sparks over the target

int CSpell_20302::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kAssets20302)) return ANIM_DONE;
    // Spawning stops after frame 39, which leaves frames 40 to 69 for the sparks already in
    // flight.
    if (f <= 39) SpawnSparks(*this, 0, 199, 1, SparksAtTarget(*this, 1000, 3500));
    DrawSparks(*this, 0, 199, imageHandles[0], 102, 108);
    return CloseFrame(*this, f);
}
void CSpell_20302::OnHit() {}

// ---- the three blessings

int CSpell_20306::Animate(int f) { return Anim_20306(f, kStreaksAndRings); }
// The gain is a fixed 10 whatever the level, and it adds up over repeated casts.
void CSpell_20306::OnHit() {
    if (CUnit* c = Caster()) {
        c->stateValues[STATE_DEF_PERMANENT].value += 10;
        c->stateValues[STATE_MND_PERMANENT].value += 10;
    }
}
int CSpell_20309::Animate(int f) { return Anim_20306(f, kStreaksAndRings); }
// Shares the picture of the other two blessings but changes no state here.
void CSpell_20309::OnHit() {}
int CSpell_20311::Animate(int f) { return Anim_20306(f, kStreaksAndRings); }
void CSpell_20311::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[STATE_SPD_PERMANENT].value += 10;
}

// ---- the lightning flash: a burst of light at the target on frame 10

int CSpell_20304::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 12, 160, 0}, kAssets20304)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f >= 10) {
        // From here on t is the age of the burst, so each fade starts at full strength on frame
        // 10. A value of 400 - 15 x t is still 250 at t = 10 and falls below 0 at t = 27.
        const int t = f - 10;
        Add(400 - 15 * t);
        // The three angles are degrees times 3.14 / 180: -135, -96 and -70, which fans the rays
        // out over the upper side.
        Plain(tx, ty, 1.0, -2.355, img[0]);
        Add(400 - 20 * t);
        Plain(tx, ty, 1.0, -1.674666666666667, img[1]);
        Add(400 - 17 * t);
        Plain(tx, ty, 1.0, -1.2211111111111113, img[0]);
        Add(400 - 13 * t);
        // The same picture is laid over itself a second time to strengthen the glow.
        Plain(tx, ty, t * 0.015 + 0.5, 0, img[3]);
        Plain(tx, ty, t * 0.015 + 0.5, 0, img[3]);
        Add(400 - 35 * t);
        Plain(tx, ty, t * 0.3 + 0.4, 0, img[4]);
    }
    // Sparks in seven-int records 60-119, all set on frame 10.
    if (f == 10) {
        // The ages are set by hand because these records do not go through Spawn. The draw below
        // scans 0 to 299 and skips the rest, whose age is 0.
        for (int k = 60; k <= 119; k++) {
            int32_t* r = Seven(*this, k);
            r[0] = 1;
            r[1] = tx;
            r[2] = ty;
            r[3] = RandomInt(20) - 10;
            r[4] = RandomInt(14) - 10;
            r[5] = RandomInt(1);
            r[6] = 15 + RandomInt(20);
        }
    }
    DrawSevenSparks(*this, 0, 299, 0, 0.1, img[5]);
    // Flakes: 1 x, 2 y (hundredths), 3 x speed, 4 y speed, 5 scale, 6 growth,
    // 7 alpha, 8 angle (degrees), 9 one.
    if (f == 10) {
        // Fills the whole range at once: the loop ends only when Spawn finds no free record among
        // the 20 and returns null.
        while (int32_t* r = Spawn(*this, 1000, 1019)) {
            r[1] = (tx - RandomInt(60) + 30) * 100;
            r[2] = (ty - RandomInt(40)) * 100;
            r[3] = RandomInt(600) - 300;
            r[4] = 100 - RandomInt(400);
            r[5] = 10 + RandomInt(30);
            r[6] = RandomInt(1);
            r[7] = 128 + RandomInt(128);
            r[8] = RandomInt(359);
            r[9] = 1;
        }
    }
    for (int k = 1000; k <= 1019; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, img[6]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] -= 8;
    }
    // The shake falls from 14 to 5 over frames 10 to 19, while the flash falls from 120 to 12.
    Shake(*this, f >= 10 && f <= 19 ? 24 - f : 0);
    if (f >= 10 && f <= 19) Flash(240 - 12 * f);
    return CloseFrame(*this, f);
}
void CSpell_20304::OnHit() {}

// ---- the eruption: rising embers, a falling pillar and the burst at 40

int CSpell_20305::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 160, 0}, kAssets20305)) return ANIM_DONE;
    const int tx = TargetX();
    const int32_t* img = imageHandles;
    if (f <= 39) SpawnSparks(*this, 1000, 1199, 5, SCREEN_WIDE_SPARKS);
    DrawSparks(*this, 1000, 1199, img[4]);
    // Two phases split at frame 40: a glow swells above the screen, up to scale 7.8 on frame 39,
    // and then the pillar takes its place, narrowing by 1 of its 66 each frame.
    if (f <= 39) {
        Add(12 * f);
        Rot(*this, tx, -400, f * 0.2, 0, img[3]);
        Reset();
    } else {
        Add(400 - 6 * (f - 40));
        Turned(*this, tx, 300, 2, 66 - (f - 40), 1.5707961, img[0]);
        Rot(*this, tx, -4900 * (f - 40), 0.66, 0, img[1]);
        Reset();
    }
    if (f >= 40 && f <= 59) {
        // Sixteen sparks on each of 20 frames make 320, so the 500 records cannot run out.
        for (int n = 0; n < 16; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            const int32_t x = (tx - RandomInt(240) + 120) * 100;
            // The band of new sparks moves down 70 pixels a frame: its lower edge is at 50 on
            // frame 40 and at 750 on frame 50.
            const int32_t y = (70 * (f - 40) + 50 - RandomInt(240)) * 100;
            FillSwirlSpark(r, x, y, 40, 700);
        }
    }
    DrawSwirlSparks(*this, 0, 499, img[2]);
    if (f >= 40 && f <= 59) Flash(300 - 5 * f);
    Shake(*this, f >= 40 && f <= 69 ? (70 - f) / 2 : 0);
    // Sound 1 on frame 0, sound 0 on frame 40 (not on frame 1).
    if (f == 0 && system != nullptr) system->PlaySe(soundHandles[1]);
    if (f == 40 && system != nullptr) system->PlaySe(soundHandles[0]);
    // The body returns the result itself instead of calling CloseFrame, since it has already
    // placed both sounds. The hit is reported on each frame from hitFrame on, not just once.
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}
void CSpell_20305::OnHit() {}

// ---- the sweeping strikes across the party

int CSpell_20307::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 30, 160, 0}, kAssets20307)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The strikes share the scratch words with the seven-int sparks. Sparks 0 to 299 end at word
    // 2099, well below 5000; more sparks must not reach the strikes.
    int32_t* strikes = animScratch.Words() + 5000;  // 20 strikes of five ints: age, x, y, angle, picture
    // The multiples of 3 from 12 to 69 give exactly 20 strikes, one for each slot. A slot's age
    // stops at 41 and never returns to 0, so each is used once.
    if (f >= 10 && f <= 70 && f % 3 == 0) {
        for (int i = 0; i < 20; i++) {
            int32_t* r = strikes + 5 * i;
            if (r[0] != 0) continue;
            r[0] = 1;
            // The slot number places the strike, so the row runs from left to right: slot 0 lands
            // at 70 or less, slot 4 at 270 or less.
            r[1] = 50 * i + 70 - RandomInt(60);
            r[2] = 566 - RandomInt(120);
            r[3] = RandomInt(60) - 120;
            r[4] = RandomInt(1);
            break;
        }
    }
    for (int i = 0; i < 20; i++) {
        int32_t* r = strikes + 5 * i;
        if (r[0] < 1 || r[0] > 40) continue;
        Add(400 - 12 * r[0]);
        // r[3] is in degrees, turned into radians with 3.14 / 180. r[4] must stay 0 or 1, because
        // slot 2 of the assets is null.
        Plain(r[1], r[2], 1.0, r[3] * 0.017444444444444446, img[r[4]]);
        Add(400 - 20 * r[0]);
        Plain(r[1], r[2], r[0] * 0.06 + 0.6, 0, img[4]);
        Add(200 - 20 * r[0]);
        Plain(r[1], r[2], r[0] * 0.3 + 0.6, 0, img[5]);
        r[0] += 1;
        // True only right after the first drawing, so each strike throws its 15 sparks once.
        // Twenty strikes use 300 sparks, exactly the records 0 to 299.
        if (r[0] == 2) {
            for (int n = 0; n < 15; n++) {
                for (int k = 0; k <= 299; k++) {
                    int32_t* p = Seven(*this, k);
                    if (p[0] != 0) continue;
                    p[0] = 1;
                    p[1] = r[1];
                    p[2] = r[2];
                    p[3] = RandomInt(32) - 16;
                    p[4] = RandomInt(32) - 16;
                    p[5] = RandomInt(5);
                    p[6] = 10 + RandomInt(12);
                    break;
                }
            }
        }
    }
    // Runs after the strikes, so sparks thrown on this frame already appear on it. They are drawn
    // up to age 20.
    DrawSevenSparks(*this, 0, 299, 20, 0.15, img[3]);
    Shake(*this, f >= 10 && f <= 69 ? 12 : 0);
    if (f >= 10 && f <= 39) Flash(240 - 6 * f);
    return CloseFrame(*this, f);
}
void CSpell_20307::OnHit() {}

// ---- the great spiral of stars about (400, 280)

namespace skills_20300 {
namespace {
// The arms' radius, scale and spin by the frame of their group (0, 2, ... 12).
struct ArmGroup {
    int radius, scale, spin;
};
// Each radius is about 1.32 times the one before and each scale about 1.5 times, so the groups
// spread outwards as a spiral. Only the sign of the spin is used; neighbouring groups turn in
// opposite ways.
constexpr ArmGroup kArmGroups[7] = {{8000, 200, 3},   {10560, 300, -3}, {13939, 450, 3},  {18399, 670, -3},
                                    {24286, 1000, 3}, {32057, 1500, -3}, {42315, 2250, 3}};
}  // namespace
}  // namespace skills_20300

int CSpell_20308::Animate(int f) {
    if (!OpenFrame(*this, f, {130, 60, 160, 0}, kAssets20308)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The extra scale of the halo in thousandths, kept in a scratch word because it must survive
    // from frame to frame.
    int32_t& halo = animScratch[99999];
    if (f == 0) halo = 9000;
    if (f <= 119) {
        Alpha(15 * f);
        Rot(*this, 400, 280, f * 0.02 + 1, f * 2 * DEGREE, img[3]);
        Reset();
        if (f <= 19) {
            Add(400 - 30 * f);
            Rot(*this, 400, 280, f + 2.0, 0, img[1]);
            Reset();
        }
        // Arms: 1 centre x, 2 centre y, 3 direction (tenths), 4 radius
        // (hundredths), 5 scale (thousandths), 6 spin.
        if (f <= 12 && f % 2 == 0) {
            const ArmGroup& g = kArmGroups[f / 2];
            for (int n = 0; n < 5; n++) {
                int32_t* r = Spawn(*this, 0, 99);
                if (r == nullptr) break;
                const int j = RecordIndex(*this, r);
                r[1] = 40000;
                r[2] = 28000;
                // Five neighbouring indices are 72 degrees apart and fill the circle. Every second
                // group is turned by 180 degrees, which puts its arms halfway between those of the
                // group before.
                r[3] = f % 4 == 0 ? 720 * j : 720 * j + 1800;
                r[4] = g.radius;
                r[5] = g.scale;
                r[6] = g.spin;
            }
        }
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const int32_t px = (int32_t)(r[1] + r[4] * std::cos(r[3] * TENTH));
            const int32_t py = (int32_t)(r[2] + r[4] * std::sin(r[3] * TENTH));
            Add(25 * r[0]);
            // The change of divisor on frame 30 makes the stars jump to 1.6 times their size as
            // the spiral starts to move.
            Rot(*this, px / 100, py / 100, r[5] / (f < 30 ? 1600.0 : 1000.0), (r[3] - 900) * TENTH, img[0]);
            Reset();
            r[0] += 1;
            if (f >= 30) {
                // The turn speeds up from 0 on frame 30 to 20 tenths of a degree on frame 60 and
                // 59 on frame 119.
                const int d = (2 * f - 60) / 3;
                r[3] += r[6] > 0 ? d : -d;
                r[4] = r[4] * 1014 / 1000;
                r[5] = r[5] * 1005 / 1000;
                // Thirty-five arms ask for 70 sparks a frame, so the 900 records are full after
                // about 13 frames. From then on Spawn returns null until an old spark is freed,
                // and the arm simply sheds none.
                for (int n = 0; n < 2; n++) {
                    if (int32_t* p = Spawn(*this, 100, 999)) FillSwirlSpark(p, px, py, 50, 400);
                }
            }
        }
        if (f >= 30) {
            // The halo starts at scale 10 on frame 30 and closes in on 1: 9000 becomes 8035, so
            // the next frame draws 9.035. The middle copy turns against the other two.
            const double h = halo / 1000.0 + 1;
            Alpha(8 * f - 240);
            Rot(*this, 400, 280, h, 4 * f * DEGREE, img[6]);
            Rot(*this, 400, 280, h * 1.24, -4 * f * DEGREE, img[6]);
            Rot(*this, 400, 280, h * 2, 4 * f * DEGREE, img[6]);
            Reset();
            halo = halo * 100 / 112;
        }
        DrawSwirlSparks(*this, 100, 1999, img[5]);
    }
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    if (f >= 100 && f <= 119) Flash(5 * f - 500);
    // The spiral is no longer drawn from frame 120 on. The flash jumps from 95 to 180 on that
    // frame and covers its disappearance, then falls to 18 on frame 129.
    if (f >= 120) Flash(2340 - 18 * f);
    // Falls from 20 to 1 by frame 49; from frame 50 the value is negative and grows in size to -23
    // on frame 119.
    Shake(*this, f >= 30 && f <= 49 ? 50 - f : f >= 50 && f <= 119 ? (50 - f) / 3 : 0);
    if (f == 30 && system != nullptr) system->PlaySe(soundHandles[1]);
    return CloseFrame(*this, f);
}
void CSpell_20308::OnHit() {}

// ---- the white glare swelling at (400, 210)

int CSpell_20310::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kAssets20310)) return ANIM_DONE;
    // The bursts of 655 and, dimmed, of 20478.
    SwellingBursts(*this, f, 10, imageHandles[2]);
    // Holds 10 for 40 frames and then loses 1 every second frame, down to 1 on frame 69.
    Shake(*this, f >= 10 && f <= 49 ? 10 : f >= 50 && f <= 69 ? 10 - (f - 50) / 2 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20310::OnHit() {}
