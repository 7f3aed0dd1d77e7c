// The spells of roster character 35: the crossing beams, the gathering
// vortex, the crashing blades and the two enchantments of the party.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara650_699/chara650.h"

using namespace spell_kit;

namespace chara650_00670 {
namespace {

// Animates three attack spells frame by frame and, for two enchantments, adds a bonus to the
// reserve units on hit. The attacks keep their moving pieces in numbered records whose word 0 is
// the age, with zero or less meaning free; a block spawns records in a fixed range, and a later
// loop draws the live ones and then advances them. Because spawning comes before drawing, a new
// piece shows in the frame that made it. The ranges within one spell must not overlap, since the
// meaning of the other words differs from range to range. Both enchantments share EnchantReserve
// and differ in the states raised and in how the doubling chance is set.
const BodyAssets kBeams = {{"img1/Spell/156.png", "img1/Spell/157.png", "img1/Spell/158.png", "img1/Spell/136.png",
                            "img1/Spell/177.png", "img1/Spell/270.png", "img1/Spell/010.png", "img1/Spell/177.png"},
                           {"bgm1/SE/Spell/00670.wav"}};
const BodyAssets kVortex = {{"img1/Spell/187.png", "img1/Spell/271.png", "img1/Spell/084.png", "img1/Spell/272.png",
                             "img1/Spell/071.png"},
                            {"bgm1/SE/Spell/00671.wav"}};
// The four null entries keep the numbering, as the body draws with handles 4 to 8.
const BodyAssets kBlades = {{nullptr, nullptr, nullptr, nullptr, "img1/Spell/165.png", "img1/Spell/055.png",
                             "img1/Spell/039.png", "img1/Spell/061.png", "img1/Spell/062.png"},
                            {"bgm1/SE/Spell/00672.wav"}};
const BodyAssets kPrayer = {{"img1/Spell/273.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/088.png",
                             "img1/Spell/001.png", "img1/Spell/207.png", "img1/Spell/177.png", "img1/Spell/016.png"},
                            {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kSunBreath = {{"img1/Spell/274.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/106.png",
                                "img1/Spell/275.png", "img1/Spell/030.png", "img1/Spell/156.png", "img1/Spell/017.png"},
                               {"bgm1/SE/Spell/00503.wav"}};

const FlyingSparkNumbers kDebris = {0, 2000, 4000, 5, 50, 120, 15};
const ShardNumbers kShards = {50, 400, 2, 10, 300, 1200, 60, 30, 0, 359, 400, 200};
const ShardPool kShardPool = {5200, 5999, 14, 1, 1000.0, 100};

// The enchantment reaches the reserve row with the caster's passive 305:
// amount level + 11, doubled when the chance of passive 434 comes up.
void EnchantReserve(CSpell& s, int stateA, int stateB, bool chanceByLevel) {
    CBattle* b = s.battle;
    // Without a battle, or when the acting unit lacks passive 305, the reserve gets nothing.
    if (b == nullptr || b->SkillLevel(b->actorSlot, 305) < 1) return;
    int amount = s.level + 11;
    const int skill434 = b->SkillLevel(b->actorSlot, 434);
    // The roll is made once per cast, so both states of all the units reached get the same amount.
    // At level 9 that is 20, or 40 when doubled. With chanceByLevel the threshold is the level of
    // passive 434 itself; without it any level from 1 up gives the same threshold of 33.
    if (skill434 >= 1 && RandomInt(99) < (chanceByLevel ? skill434 : 33)) amount = 2 * s.level + 22;
    for (int slot = 4; slot <= 11; slot++) {
        CUnit* u = b->At(slot);
        // Empty slots are passed over, so a gap in the row does not stop the units after it.
        if (u == nullptr) continue;
        for (int st : {stateA, stateB}) {
            int32_t& v = u->stateValues[st].value;
            v += amount;
            // The cap comes after the addition: 95 plus 20 ends at 100, and a value that already
            // stood above 100 is pulled down to it.
            if (v > 100) v = 100;
        }
    }
}

}  // namespace
}  // namespace chara650_00670

using namespace chara650_00670;

// Two beams cross the screen, one rising and one falling, shedding trails
// and sparks under two flashes.
int CSpell_00670::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 32, 160, 0}, kBeams)) return ANIM_DONE;
    // Beams 0-99: 1 x, 2 y (hundredths), 3 speed, 4 heading (degrees), 5 kind.
    if (f == 10 || f == 24) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            // The kind of beam follows from its record number. This counts on the frame 10 beam
            // taking record 0 and still holding it at frame 24, which it does because the age of a
            // beam only rises here; freeing beams early could turn the second one into another
            // rising beam.
            const bool rising = RecordIndex(*this, r) == 0;
            r[1] = (100 + RandomInt(100)) * 100;
            // Both beams start off the screen's edge, at y 760 going up with headings from -65
            // degrees or at y -160 going down with headings from 55.
            r[2] = rising ? 76000 : -16000;
            r[3] = 4800;
            r[4] = rising ? RandomInt(10) - 65 : 55 + RandomInt(10);
            r[5] = rising ? 0 : 1;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int a = r[0], x = r[1] / 100, y = r[2] / 100;
        const double heading = r[4] * DEGREE;
        if (r[5] == 0) {
            Add(350 - 6 * a);
            Turned(*this, x, y, 3, 0.4 - 0.005 * a, heading, imageHandles[0]);
            Reset();
            Add(255);
            Rot(*this, x, y, 0.5, 0, imageHandles[2]);
            Reset();
        } else {
            Add(350 - 5 * a);
            Turned(*this, x, y, 3, 0.6 - 0.0075 * a, heading, imageHandles[4]);
            Turned(*this, x, y, 3, 0.6 - 0.0075 * a, heading, imageHandles[4]);
            Alpha(350 - 5 * a);
            Turned(*this, x, y, 3, 0.4 - 0.005 * a, heading, imageHandles[7]);
            Reset();
            Alpha(255);
            Rot(*this, x, y, 0.5, 0, imageHandles[6]);
            Reset();
        }
        r[0] += 1;
        // Past y -300 or 1000 a beam stops moving and shedding, but its age has already gone up,
        // so the picture left behind keeps fading. Moving the increment below this test would
        // freeze the fade.
        if (r[2] <= -30000 || r[2] >= 100000) continue;
        r[1] += StepX(r[3], heading);
        r[2] += StepY(r[3], heading);
        // Trails 100-999: 1 x, 2 y (hundredths), 3 angle (degrees), 4 length, 5 alpha, 6 kind.
        if (int32_t* t = Spawn(*this, 100, 999)) {
            t[1] = r[1] + 3000 - RandomInt(6000);
            t[2] = r[2] + 3000 - RandomInt(6000);
            // Even records lean 80 to 100 degrees to one side of the heading and odd ones to the
            // other, which fans the trails out on both sides of the beam.
            t[3] = RecordIndex(*this, t) % 2 == 0 ? r[4] - 80 - RandomInt(20) : r[4] + 80 + RandomInt(20);
            t[4] = 200 + RandomInt(200);
            t[5] = 255;
            t[6] = r[5];
        }
        // Sparks 1000-1499 swept along by the beam, of its kind: those of 715.
        SpawnSweptSparks(*this, 1000, 1499, 6, r[1], r[2], r[3], r[4], r[5]);
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        const double angle = r[3] * DEGREE;
        if (r[6] == 0) {
            Add(r[5]);
            Turned(*this, x, y, 0.4, 0.4, angle, imageHandles[2]);
            Reset();
            Add(r[5]);
            Turned(*this, x, y, 2, r[4] / 100.0, angle, imageHandles[1]);
            Reset();
        } else {
            // The second kind gets an alpha-blended pass under the additive one, so its glow
            // covers the background as well as lighting it.
            Alpha(r[5]);
            Turned(*this, x, y, 0.4, 0.4, angle, imageHandles[6]);
            Add(r[5]);
            Turned(*this, x, y, 0.4, 0.4, angle, imageHandles[6]);
            Reset();
            Add(r[5]);
            Turned(*this, x, y, 2, r[4] / 100.0, angle, imageHandles[5]);
            Reset();
        }
        r[0] += 1;
        r[4] = r[4] * 100 / 106;
        // From 255 the alpha reaches zero after 51 frames, while the length shrinks by about 6
        // percent a frame.
        r[5] -= 5;
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, imageHandles[r[9] == 0 ? 3 : 6]);
        Reset();
        StepSweptSpark(r);  // as the sparks of 715 move
    }
    if (f >= 10) {
        Add(295 - 4 * f);
        Rot(*this, 400, 800, 0.1 * (f - 10) + 3.2, 0, imageHandles[0]);
        Reset();
    }
    if (f >= 24) {
        // The constant 351 puts the strength at 255 on frame 24, as 295 does for the other glow on
        // frame 10. The scale still counts from frame 10, so this glow enters at 4.6 and not at
        // 3.2.
        Add(351 - 4 * f);
        Rot(*this, 400, -200, 0.1 * (f - 10) + 3.2, 0, imageHandles[4]);
        Rot(*this, 400, -200, 0.1 * (f - 10) + 3.2, 0, imageHandles[4]);
        Reset();
    }
    if (f >= 10 && f <= 24) Flash(200 - 8 * f);
    // Frame 24 meets both conditions: the first flash ends there with 8 and the second then starts
    // with 120.
    if (f >= 24 && f <= 38) Flash(312 - 8 * f);
    Shake(*this, f >= 10 && f <= 23 ? 24 - f : f >= 24 && f <= 43 ? 44 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00670::OnHit() {}

// Motes gather at a point above the screen's middle, then a vortex of
// petals and glows bursts out of it.
int CSpell_00671::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 32, 160, 0}, kVortex)) return ANIM_DONE;
    if (f >= 30) {
        for (int k = 0; k < 6; k++) {
            Add(640 - 8 * f);
            // Six copies in steps of 30 degrees cover the half turn from 0 to 150.
            Turned(*this, 400, 280, 4, 5 - 0.06 * (f - 30), 30 * k * DEGREE, imageHandles[3]);
            Reset();
        }
        Add(560 - 8 * f);
        // One glow grows by a whole scale unit each frame, from 1 at frame 30 to 11 at frame 40,
        // while the other starts at 5 and barely widens.
        Rot(*this, 400, 280, (f - 30) + 1, 0, imageHandles[4]);
        Rot(*this, 400, 280, 0.06 * (f - 30) + 5, 0, imageHandles[4]);
        Reset();
    } else {
        Add(10 * f);
        Rot(*this, 400, 280, 0.04 * f + 0.5, 0, imageHandles[1]);
        Reset();
        Add(10 * f);
        Rot(*this, 400, 280, 0.08 * f + 1, 0, imageHandles[1]);
        Reset();
    }
    // Gathering 0-99: 1 centre x, 2 centre y (hundredths), 3 radius, 4 angle
    // (degrees), 5 scale, 6 shrink, 7 alpha, 8 lifetime, 9 spin (degrees).
    if (f <= 24) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            // The motes close in on y 240, 40 pixels above the centre of the glows.
            r[2] = 24000;
            r[3] = 20000 + RandomInt(20000);
            r[4] = RandomInt(359);
            r[5] = 100 + RandomInt(400);
            r[6] = 2 + RandomInt(8);
            r[7] = 280;
            r[8] = 10 + RandomInt(25);
            r[9] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(r[7]);
        Rot(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[5] / 300.0, r[9] * DEGREE, imageHandles[0]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        // Radius and scale shrink by the same percentage, so a mote gets smaller as it nears the
        // centre. With a shrink of 5 a radius of 20000 becomes 19047; the division slows the
        // approach near the middle and never carries the mote past it.
        r[3] = r[3] * 100 / (100 + r[6]);
        r[5] = r[5] * 100 / (100 + r[6]);
        r[7] -= 10;
        // Setting the age to zero gives the record back. Two motes a frame for 25 frames make 50,
        // well within the 100 records.
        if (r[0] >= r[8]) r[0] = 0;
    }
    // Bursts 500-999, in the words of the trailing mote with 8 angle (degrees).
    if (f >= 30 && f <= 39) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = (600 - RandomInt(400)) * 100;
            r[2] = (480 - RandomInt(400)) * 100;
            FillTrailingMote(r);
            r[7] = 200 + RandomInt(120);
            r[8] = RandomInt(359);
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 600.0, r[8] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[6] = r[6] * 100 / 105;
        // The speed is copied from the size just reduced, so bursts slow down as they shrink. The
        // step above still used the old speed and heading.
        r[3] = r[6];
        r[4] += r[5];
        r[7] -= 5;
    }
    if (f >= 30 && f <= 44) Flash(360 - 8 * f);
    Shake(*this, f >= 30 && f <= 54 ? 55 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00671::OnHit() {}

// Blades fly in from the sides onto eight points of the target's row and
// burst there into shards and debris.
int CSpell_00672::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 46, 160, 0}, kBlades)) return ANIM_DONE;
    // Impacts 5000-5099: 1 x, 2 y (hundredths).
    if (f <= 35 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 5000, 5099)) {
            // The x is spread from 100 to 700 whatever the target's own x, and just the height
            // follows the target.
            r[1] = (100 + RandomInt(600)) * 100;
            r[2] = (TargetY() + 50 - RandomInt(160)) * 100;
        }
    }
    for (int k = 5000; k <= 5099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int a = r[0];
        // An impact waits unseen while its blade is on the way, and its glow and ring start at age
        // 10.
        if (a >= 10) {
            Add(220 - 10 * a);
            Rot(*this, r[1] / 100, r[2] / 100, 2, 0, imageHandles[6]);
            Reset();
            Add(300 - 10 * a);
            Rot(*this, r[1] / 100, r[2] / 100, 0.1 * (a - 10) + 2, 0, imageHandles[8]);
            Reset();
        }
        // Flyers 5100-5199: 1 centre x, 2 centre y, 3 distance (hundredths),
        // 4 angle (degrees), 5 distance step, 6 size.
        if (a == 1) {
            if (int32_t* p = Spawn(*this, 5100, 5199)) {
                p[1] = r[1];
                p[2] = r[2];
                // The blade starts 2000 pixels out and comes in by 200 a frame. It is drawn 200
                // pixels away when the impact reaches age 10 and on the point one frame later,
                // then runs on through with a negative distance. Distance, step and the age of the
                // burst belong together.
                p[3] = 200000;
                p[4] = RandomInt(50) - 25;
                // Half a turn more brings the blade in from the opposite side at the same slight
                // slope.
                if (RandomInt(1) == 1) p[4] += 180;
                p[5] = -20000;
                p[6] = 100;
            }
        }
        // Testing for exactly 10 fires the burst once for each impact; a range of ages would spawn
        // it again on later frames.
        if (a == 10) {
            SpawnShards(*this, 30, r[1], r[2], kShards, kShardPool);
            for (int n = 0; n < 12; n++) {
                int32_t* p = Spawn(*this, 6000, 6999);
                if (p == nullptr) break;
                p[1] = r[1];
                p[2] = r[2];
                p[3] = RandomInt(359);
                p[4] = 2000 + RandomInt(4000);
                p[5] = 5 + RandomInt(50);
                p[6] = RandomInt(359);
                p[7] = 300 + RandomInt(200);
            }
        }
        r[0] += 1;
    }
    for (int k = 5100; k <= 5199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(255);
        Turned(*this, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[6] / 60.0, r[6] / 30.0, a, imageHandles[4]);
        Reset();
        r[0] += 1;
        r[3] += r[5];
    }
    DrawFlyingSparks(*this, 6000, 6999, imageHandles[7], kDebris, false);
    DrawShards(*this, imageHandles[5], kShardPool);
    int shake = 0;
    static const int kWaves[6] = {32, 48, 60, 72, 84, 96};  // one wave of six frames per blade
    // The frame window keeps the index between 0 and 5, so widening it needs more entries. The
    // first wave falls from 12 to 2; the later ones start at 16 and fall by 2 a frame to 6, as 48
    // - 32 at frame 16 and 48 - 42 at frame 21.
    if (f >= 10 && f <= 45) shake = kWaves[(f - 10) / 6] - 2 * f;
    else if (f >= 46 && f <= 57) shake = 58 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00672::OnHit() {}

int CSpell_00673::Animate(int f) { return Anim_00673(f, kPrayer); }
// Raises attack and magic, with a doubling chance that grows with the level of passive 434.
void CSpell_00673::OnHit() { EnchantReserve(*this, STATE_ATK, STATE_MAG, true); }
int CSpell_00674::Animate(int f) { return Anim_00674(f, kSunBreath); }
// Raises defence and mind; here the level of passive 434 does not change the chance.
void CSpell_00674::OnHit() { EnchantReserve(*this, STATE_DEF, STATE_MND, false); }
