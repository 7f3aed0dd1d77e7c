// Enemy skills of the boss of the five forms: the spirit slash, the great
// fall of light, the burning canopy, the great frost wheel, the frozen
// hammer, the storm of a thousand blades, the resonance of the five and the
// great tree of all things.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

namespace skills_20378 {
namespace {

// Draws one frame of a skill for each Animate call, either through a shared body or through a
// sequence written out here. The written ones stop with ANIM_DONE when the frame cannot be opened;
// otherwise they spawn records, draw the live ones, advance them for the next call and close the
// frame. Each kind of particle has its own index range, and a record with field 0 at zero or below
// is skipped. Records are drawn in the order of the loops, so moving a loop changes what covers
// what. OnHit acts separately from the drawing, on the caster or on the units hit.
const BodyAssets kAssets20378 = {{"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/059.png",
                                  "img1/Spell/060.png", "img1/Spell/053.png", "img1/Spell/062.png", "img1/Spell/214.png"},
                                 {"bgm1/SE/Spell/00525.wav"}};
const BodyAssets kAssets20379 = {{"img1/Spell/151.png", "img2/Spell/370.png", "img1/Spell/005.png", "img1/Spell/009.png",
                                  "img1/Spell/053.png", "img1/Spell/043.png"},
                                 {"bgm1/SE/Spell/00552.wav"}};
// Slots 2 to 4 are alternatives for one kind of particle, chosen at random when it is spawned, so
// they must stay next to each other.
const BodyAssets kAssets20380 = {{"img4/Spell/Skill_235.png", "img4/Spell/Skill_015.png", "img4/Spell/Skill_160.png",
                                  "img4/Spell/Skill_161.png", "img4/Spell/Skill_162.png", "img4/Spell/Skill_236.png"},
                                 {"bgm4/SE/Spell/20380.wav"}};
// Slot 2 is not read by the body and stays null to keep the numbering. The shards pick a slot from
// 3 upwards at random, so that run has to stay unbroken.
const BodyAssets kAssets20382 = {{"img1/Spell/122.png", "img1/Spell/100.png", nullptr, "img1/Spell/123.png",
                                  "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                                  "img1/Spell/128.png", "img2/Spell/368.png"},
                                 {"bgm1/SE/Spell/20025.wav", "bgm4/SE/Spell/20382.wav"}};
const BodyAssets kAssets20383 = {{"img1/Spell/055.png", "img1/Spell/012.png", nullptr, nullptr, "img1/Spell/030.png",
                                  "img1/Spell/182.png", "img1/Spell/106.png"},
                                 {"bgm1/SE/Spell/20090.wav"}};
const BodyAssets kAssets20389 = {{"img4/Spell/445.png", "img4/Spell/446.png", "img4/Spell/447.png", "img4/Spell/448.png",
                                  "img4/Spell/449.png", "img4/Spell/450.png", "img4/Spell/451.png"},
                                 {"bgm4/SE/Spell/20389.wav"}};
// Slots 4 to 9 are not used by the body. The nulls keep the later pictures at the indexes written
// into the drawing, 10 to 15.
const BodyAssets kAssets20399 = {{"img2/Spell/327.png", "img2/Spell/343.png", "img2/Spell/344.png", "img1/Spell/109.png",
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/011.png",
                                  "img1/Spell/146.png", "img1/Spell/264.png", "img1/Spell/223.png", "img1/Spell/240.png",
                                  "img1/Spell/263.png"},
                                 {"bgm2/SE/Spell/00596.wav", "bgm1/SE/Spell/00643.wav"}};

// The matrix drawing of a band: the box (-200, -180)..(200, 180) turned by
// `angle`, scaled by (sx, sy) and moved to (x, y), corners truncated.
void DrawBand(int x, int y, double sx, double sy, float angle, int handle) {
    // The order matters: the scale follows the rotation, so the stretch runs along the screen's
    // axes and not along the turned box. With a large sx the band stays wide across the screen at
    // nearly any angle, and the angle mostly slants it.
    Matrix4 m = MatrixIdentity();
    m = MatrixMultiply(m, MatrixRotationZ(angle));
    m = MatrixMultiply(m, MatrixScale((float)sx, (float)sy, 1.0f));
    m = MatrixMultiply(m, MatrixTranslation((float)x, (float)y, 0.0f));
    const Vector3 box[4] = {{-200, -180, 0}, {200, -180, 0}, {200, 180, 0}, {-200, 180, 0}};
    // Corner k goes to c[2k] and c[2k + 1]. The corners run round the edge of the box; swapping
    // two of them would fold the picture over itself.
    int c[8];
    for (int k = 0; k < 4; k++) {
        const Vector3 v = TransformVector(box[k], m);
        c[2 * k] = (int)v.x;
        c[2 * k + 1] = (int)v.y;
    }
    DrawImageWarped(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], handle, 1);
}

}  // namespace
}  // namespace skills_20378

using namespace skills_20378;

// ---- the slash, the fall of light and the hammer: bodies of other sets

int CSpell_20378::Animate(int f) { return Anim_01495(f, kAssets20378); }
void CSpell_20378::OnHit() {}
int CSpell_20379::Animate(int f) { return Anim_00552(f, kAssets20379); }
void CSpell_20379::OnHit() {}
// The null slots in this table keep its pictures at the positions the shared body is given.
int CSpell_20383::Animate(int f) { return Anim_20090(f, kAssets20383); }
void CSpell_20383::OnHit() {}

// ---- the resonance of the five: the boost's streaks; lasting raise by the level

int CSpell_20392::Animate(int f) { return Anim_20370(f, kBoostStreaks); }
// The raise grows with the skill level and adds up over casts: two casts at level 3 add 6. Without
// a caster nothing is changed.
void CSpell_20392::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[STATE_ALL_PERMANENT].value += level;
}

// ---- the burning canopy: two thirds of each hit member's maximum HP

int CSpell_20380::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 160, 0}, kAssets20380)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The picture layers of this skill are drawn up to frame 79 only; from frame 80 just the
    // fading flash is left of them.
    if (f <= 79) {
        Add(3 * f);
        Plain(400, 300, 3.0, 0, img[5]);
    }
    // A: 1 x, 2 y (hundredths), 3 angle, 4 spin, 5 scale, 7 alpha, 8 picture, 9 phase.
    for (int n = 0; n < 2; n++) {
        // Two records a frame with no end frame. Up to the last drawn frame that makes 160, inside
        // the 400 slots.
        int32_t* r = Spawn(*this, 100, 499);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 20000;
        r[3] = RandomInt(359);
        r[4] = 3 - RandomInt(6);
        r[5] = 50 + RandomInt(150);
        r[6] = 0;
        r[7] = RandomInt(64);
        r[8] = 2 + RandomInt(2);
        r[9] = 0;
    }
    if (f <= 79) {
        for (int k = 100; k <= 499; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[7]);
            Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[3] * DEGREE, img[r[8]]);
            r[0] += 1;
            r[3] += r[4];
            // Phase 0 brightens by 2 a frame and phase 1 dims by 2. A record starting at 64
            // reaches 200 after 68 frames, and the check below then switches it in the same pass,
            // so the next frame already dims.
            if (r[9] == 0 && r[7] < 200) {
                r[7] += 2;
            } else if (r[9] == 1) {
                r[7] -= 2;
            }
            if (r[9] == 0 && r[7] >= 200) r[9] = 1;
        }
    }
    // B: 1 x, 2 y, 3 scale x, 4 scale y (hundredths), 5 angle, 6 spin, 7 alpha.
    if (f <= 19) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 20000;
            // The two scales are drawn separately, so the shapes come out as ellipses of varying
            // proportions.
            r[3] = 25 + RandomInt(75);
            r[4] = 25 + RandomInt(75);
            r[5] = RandomInt(359);
            r[6] = 6 + RandomInt(4);
            r[7] = 0;
        }
    }
    if (f <= 79) {
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[7]);
            Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[4] / 100.0, r[5] * DEGREE, img[0]);
            r[0] += 1;
            r[5] += r[6];
            // Brightens by 10 a frame up to 100 and then holds, so these stay visible until the
            // layer stops being drawn.
            if (r[7] < 100) r[7] += 10;
        }
        // Swells from its normal size to 8.9 times on frame 79 while its alpha climbs to 474.
        Add(6 * f);
        Plain(400, 200, 1 + 0.1 * f, 0, img[1]);
    }
    // C, light bands (whole pixels): 1 x, 2 y, 3 height, 4 its growth, 5
    // angle, 6 spin, 7 alpha, 8 alpha step, 9 phase.
    if (int32_t* r = Spawn(*this, 500, 599)) {
        r[1] = 340 + RandomInt(120);
        r[2] = 200 + RandomInt(120);
        // Later bands are taller because the frame number is added: 20 to 50 at frame 0, and 99 to
        // 129 at frame 79. The growth in field 4 is 0, so a band keeps the height it was born
        // with.
        r[3] = 20 + f + RandomInt(30);
        r[4] = 0;
        r[5] = RandomInt(359);
        r[6] = 8 + RandomInt(16);
        if (RandomInt(1) == 1) r[6] = -r[6];
        r[7] = RandomInt(80);
        r[8] = 20 + RandomInt(20);
        r[9] = 0;
    }
    if (f <= 79) {
        for (int k = 500; k <= 599; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(r[7]);
            // A scale of 320 on a box 400 wide runs far past both sides of the screen, so the ends
            // of the band are not seen.
            DrawBand(r[1], r[2], 320, r[3] / 70.0, (float)(r[5] * DEGREE), img[0]);
            r[0] += 1;
            r[3] += r[4];
            r[5] += r[6];
            // The alpha climbs by its step until it is at least 150, then falls by the same step.
            // From 0 with a step of 20 it peaks at 160 after 8 frames and is back at 0 after 16.
            if (r[9] == 0) {
                r[7] += r[8];
            } else if (r[9] == 1) {
                r[7] -= r[8];
            }
            if (r[9] == 0 && r[7] >= 150) r[9] = 1;
        }
    }
    // Integer division raises the shake by one every ten frames, from 8 to 15; from frame 80 on it
    // is 0.
    Shake(*this, f <= 79 ? f / 10 + 8 : 0);
    // The first flash builds from 10 to 238 and hides the moment the layers stop. The second takes
    // over at 150 on frame 80 and fades to 15 on frame 89.
    if (f >= 60 && f <= 79) Flash(12 * f - 710);
    if (f >= 80 && f <= 89) Flash(1350 - 15 * f);
    return CloseFrame(*this, f);
}
void CSpell_20380::OnHit() {
    // Covers the first four unit slots. Empty slots and units whose target flag is below 1 keep
    // the pending value they had.
    for (int k = 0; k < 4; k++) {
        CUnit* u = battle->units[k];
        if (u == nullptr || battle->targetFlags[k] < 1) continue;
        // Assigned and not added, so it replaces a value already pending. The division comes first
        // and drops the remainder: 1000 gives 666, and 101 gives 66 where multiplying first would
        // give 67.
        battle->pendingHp[k] = (u->stats[STAT_MAX_HP] / 3) * 2;
    }
}

// ---- the great frost wheel

int CSpell_20382::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 80, 160, 1}, kAssets20382)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Frost bursts (whole pixels): 3 growth, 4 width factor, 5 height
    // factor, 6 alpha, 7 alpha step, 8 growth step, 9 angle.
    if (f <= 80 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 3000, 3199)) {
            r[1] = 400;
            r[2] = 280;
            // Size starts at 0, so a burst opens out of a single point.
            r[3] = 0;
            r[4] = 10 + RandomInt(90);
            r[5] = 10 + RandomInt(90);
            r[6] = 250 + RandomInt(150);
            r[7] = -8 - RandomInt(10);
            r[8] = 20 + RandomInt(20);
            r[9] = RandomInt(359);
        }
    }
    for (int k = 3000; k <= 3199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Bursts born early are held back while the skill fades in: an alpha of 300 is drawn as
        // 150 on frame 15. Multiplying before dividing keeps the integer result from collapsing to
        // 0.
        Add(f >= 30 ? r[6] : r[6] * f / 30);
        // The common growth is multiplied by a fixed factor for each side, so a burst keeps its
        // proportions. A growth of 300 with a width factor of 50 gives a scale of 1.5.
        const double g = r[3] / 100.0;
        for (int n = 0; n < 3; n++) Turned(*this, r[1], r[2], g * r[4] / 100, g * r[5] / 100, r[9] * DEGREE, img[9]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
    }
    // Shards (wide records): 1 x, 2 y (hundredths), 3 speed, 4 heading, 5
    // scale, 6 angle, 7 spin, 8 alpha, 9 picture slot.
    if (f <= 79) {
        // The count rises from 5 on frame 0 to 31 on frame 79. A shard lives 13 frames, so no more
        // than 403 of the 500 slots are in use at once.
        for (int n = 0; n < f / 3 + 5; n++) {
            int32_t* r = SpawnWide(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            // Both the base and the spread grow with the frame, so the wheel throws its shards
            // further as it goes on: up to 60 pixels a frame at the start and about 150 at frame
            // 79.
            r[3] = 800 + 15 * f + RandomInt(100 * f + 5200);
            r[4] = RandomInt(359);
            r[5] = 10 + RandomInt(120);
            r[6] = RandomInt(359);
            r[7] = 4 + RandomInt(12);
            if (RandomInt(1) == 0) r[7] = -r[7];
            r[8] = 255;
            r[9] = 3 + RandomInt(5);
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[r[9]]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 120;
        // The heading turns 6 degrees a frame, which bends the paths into a common swirl of up to
        // 78 degrees over a shard's life.
        r[4] += 6;
        r[6] += r[7];
        // Brings the spin one step closer to zero on every second frame, from either side. The
        // zero case is spelled out so that a stopped shard stays stopped.
        if (r[0] % 2 == 0) r[7] += r[7] > 0 ? -1 : r[7] < 0 ? 1 : 0;
        // Starting from 255, the thirteenth step gives -5 and the slot is freed for a new shard.
        r[8] -= 20;
        if (r[8] < 0) r[0] = 0;
    }
    // Orbs: 1 x, 2 y (hundredths), 3 speed, 4 heading, 5 scale, 6 angle, 7
    // spin, 8 turn.
    if (f < 50 && f % 7 == 0) {
        // Spawns on frames 0, 7 and so on to 49, eight orbs in all.
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 320 + RandomInt(32);
            r[4] = RandomInt(359);
            r[5] = 200 + RandomInt(32);
            r[6] = RandomInt(359);
            r[7] = 10;
            r[8] = 2 + RandomInt(3);
        }
    }
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        // The alpha follows the age, so an orb fades in and passes 255 after 51 frames. The first
        // draw is about a ninth larger and makes the rim; the other two lay the body down and then
        // brighten it.
        Add(5 * r[0]);
        Rot(*this, x, y, r[5] / 900.0, r[6] * DEGREE, img[1]);
        Alpha(5 * r[0]);
        Rot(*this, x, y, r[5] / 1000.0, r[6] * DEGREE, img[0]);
        Add(5 * r[0]);
        Rot(*this, x, y, r[5] / 1000.0, r[6] * DEGREE, img[0]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        // Speed and size grow by about a ninth a frame, which compounds quickly, and the turning
        // heading makes the path a spiral. The age limit stops all of that, after which the orb
        // flies straight on at a steady speed and size.
        if (r[0] < 40) {
            r[3] = r[3] * 100 / 90;
            r[4] += r[8];
            r[5] = r[5] * 100 / 90;
            r[6] += r[7];
        }
    }
    if (f >= 80 && f <= 99) Flash(600 - 6 * f);
    // The shake builds to 15 by frame 79, restarts at 2 and rises to 9 on frame 87, and then goes
    // to 0.
    Shake(*this, f <= 79 ? f / 5 : f <= 87 ? f - 78 : 0);
    const int result = CloseFrame(*this, f);
    // Only the second sound is started by this body, once, on frame 1.
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}
void CSpell_20382::OnHit() {}

// ---- the storm of a thousand blades

int CSpell_20389::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 40, 160, 0}, kAssets20389)) return ANIM_DONE;
    // Wide records: 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed, 9
    // turn, 10 picture slot.
    for (int n = 0; n < 5; n++) {
        // Five blades a frame fill the 150 slots in 30 frames. The loop below frees none, so the
        // null check is what ends the spawning.
        int32_t* r = SpawnWide(*this, 0, 149);
        if (r == nullptr) break;
        r[1] = (360 + RandomInt(80)) * 100;
        r[2] = (260 + RandomInt(80)) * 100;
        r[3] = RandomInt(359);
        r[4] = 1000 + RandomInt(1000);
        r[9] = 4 - RandomInt(8);
        r[10] = RandomInt(6);
    }
    for (int k = 0; k <= 149; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(450 - 8 * r[0]);
        // This draw calls the system object directly, so it needs the null check; the blades still
        // move when nothing is drawn.
        if (system != nullptr) {
            // The second scale shrinks by 0.1 a frame, from 5.9 at age 1 to 1.0 at age 50, so a
            // blade narrows while it fades. The alpha above runs out at about age 57.
            system->DrawImageTurned(r[1] / 100, r[2] / 100, 2.5, 6 - 0.1 * r[0], r[3] * DEGREE, imageHandles[r[10]], 0);
        }
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Integer division turns a value of 1 or -1 into no turn at all, and 3 into 1, so blades
        // bend by at most 2 degrees a frame and many fly straight.
        r[3] += r[9] / 2;
        r[4] = r[4] * 100 / 113;
    }
    if (f <= 9) Flash(100 - 10 * f);
    Shake(*this, f <= 49 ? 25 - f / 2 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20389::OnHit() {}

// ---- the great tree of all things

namespace skills_20378 {
namespace {
// Sparks orbiting the tree's foot (400, 360): 1 x, 2 y (pixels), 3 orbit
// angle (degrees), 4 rise, 5 radius growth, 6 radius, 7 picture slot, 8 angle.
void SpawnTreeSparks(int first, int last, int count, int radiusBase, int radiusRange, CSpell& s) {
    // Stops early when the range is full, so the caller may ask for more than fits.
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[3] = RandomInt(359);
        r[4] = 4 + RandomInt(10);
        r[5] = 3 + RandomInt(5);
        r[6] = radiusBase + RandomInt(radiusRange);
        r[7] = 3;
        r[8] = RandomInt(359);
        // The angle and radius above must be set first. Dividing the y part by three flattens the
        // circle into one seen lying on the ground: a radius of 90 reaches 90 pixels sideways but
        // 30 up or down.
        r[1] = 400 + (int32_t)(r[6] * std::cos(r[3] * DEGREE));
        r[2] = 360 + (int32_t)(r[6] * std::sin(r[3] * DEGREE)) / 3;
    }
}
void DrawTreeSparks(CSpell& s, int first, int last, int alphaBase, int fade, int turn) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // The alpha depends on age alone, so base and fade set how long a spark is seen: 600 and
        // 10 last 60 frames, 200 and 4 last 50.
        Add(alphaBase - fade * r[0]);
        Rot(s, r[1], r[2], 0.2 + 0.01 * r[0], r[8] * DEGREE, s.imageHandles[r[7]]);
        Rot(s, r[1], r[2], 0.2 + 0.01 * r[0], r[8] * DEGREE, s.imageHandles[2]);
        r[0] += 1;
        // The place is worked out anew from angle and radius, so rounding does not build up. The
        // age has just been raised, and it lifts the spark: a rise of 5 at age 10 puts it 50
        // pixels above its ring.
        r[1] = 400 + (int32_t)(r[6] * std::cos(r[3] * DEGREE));
        r[2] = 360 - r[0] * r[4] + (int32_t)(r[6] * std::sin(r[3] * DEGREE)) / 3;
        r[3] += turn;
        r[6] += r[5];
    }
}
}  // namespace
}  // namespace skills_20378

// Light gathers and climbs up to frame 29, bursts open from frame 30, and is surrounded by halos
// and rising sparks. The centre of the light is the stored height h, while the halos and sparks
// stay at the foot, y 360.
int CSpell_20399::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 40, 160, 1}, kAssets20399)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    int32_t& h = animScratch[99999];
    // Height in hundredths of a pixel, kept in the scratch array between calls. Frame 1 replaces
    // whatever was there with y 300.
    if (f == 1) h = 30000;
    if (f >= 30) {
        const double sa = 1 + 0.06 * (f - 30), sb = 0.8 + 0.04 * (f - 30);
        Add(500 - 5 * f);
        // Two flat rings turn against each other, and both sink slowly because f is added to the
        // height, the outer one twice as fast. The height itself no longer changes by now.
        Matrix(*this, 400, h / 100 + f, sa, sa / 3, 3 * f * DEGREE, img[15]);
        Add(370 - 4 * f);
        Matrix(*this, 400, h / 100 + f / 2, sb, sb / 3, -2 * f * DEGREE, img[15]);
        Reset();
        Add(240 - 3 * f);
        Turned(*this, 400, h / 100, 0.1 + 0.66 * (f - 30), 2.0, 1.5707961, img[13]);
        Reset();
        Add(680 - 6 * f);
        Turned(*this, 400, h / 100, 2.0, 0.1 + 0.1 * (f - 30), 0, img[14]);
        Reset();
    }
    if (f <= 29) {
        Add(14 * f);
        Rot(*this, 400, h / 100, 1.0, 0, img[11]);
        Rot(*this, 400, h / 100, 0.6, 0, img[10]);
        Reset();
        // The climb is quick at first and eases out: 841 on frame 1 and 1 on frame 29. The steps
        // add up to 8555, so the light settles at 21445, about y 214, where the burst opens.
        h -= (30 - f) * (30 - f);
    } else {
        Add(400 - 5 * f);
        Rot(*this, 400, h / 100, 1 + 0.15 * (f - 30), 0, img[11]);
        Rot(*this, 400, h / 100, 0.6 + 0.1 * (f - 30), 0, img[10]);
        Reset();
    }
    // Rays: 3 scale, 4 angle (tenths), 5 spin, 6 alpha, 7 alpha step.
    const bool early = f <= 29, late = f >= 41 && f <= 79;
    // One ray a frame while the light gathers, none on frames 30 to 40, then three a frame up to
    // 79.
    for (int n = 0; n < (early ? 1 : late ? 3 : 0); n++) {
        int32_t* r = Spawn(*this, 3000, 3099);
        if (r == nullptr) break;
        r[3] = 50 + RandomInt(early ? 200 : 320);
        r[4] = RandomInt(3599);
        r[5] = 8 - RandomInt(16);
        r[6] = 500;
        r[7] = -12 - RandomInt(6);
    }
    for (int k = 3000; k <= 3099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        // Drawn at the current height and not at a stored place, so rays born early follow the
        // light as it climbs.
        Turned(*this, 400, h / 100, r[3] / 100.0, 2.0, r[4] * TENTH, img[12]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        // With steps of -12 to -18 a ray lasts 28 to 42 frames. Freeing it here matters, as three
        // a frame can otherwise use up the 100 slots.
        if (r[6] <= 0) r[0] = 0;
    }
    // Halos (whole pixels): 3 scale, 4 growth, 5 angle, 6 spin, 7 alpha, 8 its step.
    if (f < 90 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 400;
            r[2] = 360;
            r[3] = 50 + RandomInt(12);
            r[4] = 12;
            r[5] = RandomInt(359);
            r[6] = 4;
            r[7] = 150 + RandomInt(150);
            r[8] = -10;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        // The second scale is a third of the first, which lays the halo flat on the ground.
        Matrix(*this, r[1], r[2], r[3] / 100.0, r[3] / 300.0, r[5] * DEGREE, img[1]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += r[8];
    }
    // Eight lights closing on the foot: 1 centre x, 2 centre y, 3 radius, 4
    // orbit angle, 5 scale, 6 angle (hundredths of a pixel).
    if (f == 0) {
        // The lights exist only if frame 0 is played. They are spaced 45 degrees apart, from 0 to
        // 315, to form an even ring.
        for (int i = 0; i < 8; i++) {
            int32_t* r = Spawn(*this, 100, 199);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 36000;
            r[3] = 32000;
            r[4] = 45 * i;
            r[5] = 48;
            r[6] = RandomInt(359);
        }
    }
    if (f <= 31) {
        for (int k = 100; k <= 199; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            const int32_t px = r[1] + (int32_t)(r[3] * std::cos(r[4] * DEGREE));
            const int32_t py = r[2] + (int32_t)(r[3] * std::sin(r[4] * DEGREE)) / 3;
            Add(25 * f);
            Rot(*this, px / 100, py / 100, 1.0, 0, img[10]);
            Rot(*this, px / 100, py / 100, r[5] / 100.0, r[6] * DEGREE, img[0]);
            Add(12 * f);
            Rot(*this, px / 100, py / 100, r[5] / 15.0, r[6] * DEGREE, img[2]);
            r[0] += 1;
            // The radius starts at 320 pixels and loses 10 a frame, so on frame 31, the last one
            // drawn, the lights are 10 pixels from the centre. Drawing past that would carry them
            // through it and out the other side.
            r[3] -= 1000;
            r[4] += 5;
            r[5] -= 1;
            r[6] += 8;
        }
    }
    // The two groups use separate ranges, so neither can take the other's slots. This one adds 400
    // sparks over its 40 frames and turns forwards; the other adds 560 and turns backwards.
    if (f >= 30 && f <= 69) SpawnTreeSparks(2000, 2999, 10, 2 * f - 40, 5 * f - 250, *this);
    DrawTreeSparks(*this, 2000, 2999, 600, 10, 5);
    if (f <= 69) SpawnTreeSparks(1000, 1999, 8, 50 + 5 * f, 4 * f - 8, *this);
    DrawTreeSparks(*this, 1000, 1999, 200, 4, -5);
    if (f >= 32 && f <= 51) Flash(624 - 12 * f);
    // The conditions are tested in order and each relies on the earlier ones having failed. The
    // shake rises to 5, holds, doubles to 10 from frame 32 and dies away from frame 90.
    Shake(*this, f <= 5 ? f : f <= 31 ? 5 : f <= 89 ? 10 : f <= 101 ? 100 - f : 0);
    const int result = CloseFrame(*this, f);
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}
void CSpell_20399::OnHit() {}
