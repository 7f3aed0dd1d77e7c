// The spells of roster character 44: the two comets, the blades across a row,
// the bursts that grow with two companions, the disc that spends all MP to
// hasten the front row, and the ring that raises every ally's guard.
#include <algorithm>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00715 {
namespace {
// The methods below pick pictures by slot number, so the order here is fixed: 0-3 serve the rising
// comet with its streaks and sparks, 4-7 the falling one.
const BodyAssets kComets = {{"img1/Spell/156.png", "img1/Spell/157.png", "img1/Spell/158.png", "img1/Spell/136.png",
                             "img1/Spell/161.png", "img1/Spell/160.png", "img1/Spell/159.png", "img1/Spell/162.png"},
                            {"bgm2/SE/Spell/00715.wav"}};
const BodyAssets kBlades = {{"img1/Spell/163.png", "img1/Spell/164.png", "img1/Spell/039.png", "img1/Spell/158.png"},
                            {"bgm2/SE/Spell/00716.wav"}};
const BodyAssets kBursts = {{"img1/Spell/142.png", "img1/Spell/094.png", "img1/Spell/009.png", "img1/Spell/002.png",
                             "img1/Spell/165.png", "img1/Spell/055.png", "img1/Spell/039.png", "img1/Spell/061.png",
                             "img1/Spell/062.png"},
                            {"bgm2/SE/Spell/00717.wav"}};
const BodyAssets kDisc = {{"img1/Spell/139.png", "img1/Spell/166.png"}, {"bgm2/SE/Spell/00718.wav"}};
const BodyAssets kRing = {{"img1/Spell/139.png", "img1/Spell/079.png", "img1/Spell/078.png", "img1/Spell/079.png",
                           "img1/Spell/155.png"},
                          {"bgm2/SE/Spell/00719.wav"}};
constexpr int SPIN = 99000;  // 718's spin, a word of the work area apart from the pools

// The swept sparks of first..last, their kind the picture slot.
void DrawSweptSparks(CSpell& s, int first, int last) {
    // Each spark is drawn before StepSweptSpark moves it, so it shows once at the place where it
    // was spawned. Positions are in hundredths of a pixel and the size in thousandths; word 9 must
    // be a slot that the spell's asset list fills.
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, s.imageHandles[r[9]]);
        Reset();
        StepSweptSpark(r);  // as the sparks of 670 move
    }
}

// One burst system of 717: its pools and pictures.
struct BurstSystem {
    // RunBursts walks 100 points, 100 lances and 1000 sparks from these starts, so each start must
    // leave that much room before the next pool. Only the shards carry their own end.
    int points, lances, sparks, shards;  // first record of each pool
    int lastShard;
    int burst, ring, lance, spark, shard;  // picture slots (ring -1: none)
    double lanceX, lanceY;                 // the lances' scales
    bool wide;
};
// The two systems share one work area and run in the same frame, so their ranges must stay apart:
// this one holds 0-199 and 1000-2799, the other 200-399 and 3000-4799.
const BurstSystem kWide = {0, 100, 1000, 2000, 2799, 6, 8, 4, 7, 5, 100.0 / 60, 100.0 / 30, true};
const BurstSystem kAtTarget = {200, 300, 3000, 4000, 4799, 2, -1, 0, 3, 1, 100.0 / 50, 100.0 / 75, false};
const ShardNumbers kShards = {50, 400, 2, 10, 300, 1200, 60, 30, 0, 359, 400, 200};

// Runs one system for one frame. A point is an invisible timer: at age 1 it sends out a lance, at
// age 10 it throws shards and sparks and starts to glow. Points, lances and sparks are not
// released here, so the pools must hold the total of a whole animation; 717 starts eight wide
// points and seven at the target, far below 100.
void RunBursts(CSpell& s, const BurstSystem& b) {
    const ShardPool shards = {b.shards, b.lastShard, 14, 1, 1000.0, 100};
    for (int k = b.points; k < b.points + 100; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        // The glow begins at strength 120 and reaches 0 at age 22. The ring begins at 200, reaches
        // 0 at age 30 and has by then grown from scale 2 to 4.
        if (age >= 10) {
            Add(220 - 10 * age);
            Rot(s, r[1] / 100, r[2] / 100, 2, 0, s.imageHandles[b.burst]);
            if (b.ring >= 0) {
                Add(300 - 10 * age);
                Rot(s, r[1] / 100, r[2] / 100, 2 + 0.1 * (age - 10), 0, s.imageHandles[b.ring]);
            }
            Reset();
        }
        if (age == 1) {
            if (int32_t* l = Spawn(s, b.lances, b.lances + 99)) {
                l[1] = r[1];
                l[2] = r[2];
                l[3] = 200000;
                // The wide lances come in nearly level, within about 25 degrees of the horizontal,
                // and the added 180 swaps the side they come from. Those at the target come from
                // any direction.
                if (b.wide) {
                    l[4] = RandomInt(50) - 25;
                    if (RandomInt(1) == 1) l[4] += 180;
                } else {
                    l[4] = RandomInt(359);
                }
            }
        }
        // The age passes 10 in a single frame, so the shower is thrown once per point. When the
        // spark pool is full the rest of the twelve are dropped.
        if (age == 10) {
            SpawnShards(s, 30, r[1], r[2], kShards, shards);
            for (int n = 0; n < 12; n++) {
                int32_t* p = Spawn(s, b.sparks, b.sparks + 999);
                if (p == nullptr) break;
                p[1] = r[1];
                p[2] = r[2];
                p[3] = RandomInt(359);
                p[4] = RandomInt(4000) + 2000;
                p[5] = RandomInt(50) + 5;
                p[6] = RandomInt(359);
                p[7] = RandomInt(200) + 300;
            }
        }
        r[0] += 1;
    }
    for (int k = b.lances; k < b.lances + 100; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Turned(s, PolarX(r[1], r[3], r[4] * DEGREE), PolarY(r[2], r[3], r[4] * DEGREE), b.lanceX, b.lanceY,
               r[4] * DEGREE, s.imageHandles[b.lance]);
        Reset();
        r[0] += 1;
        // The distance runs from 200000 down by 20000 a frame: nine frames after its start, as the
        // point bursts, the lance is at 20000, and one frame later it crosses the centre. Below
        // zero it flies on out of the other side along the same line.
        r[3] -= 20000;
    }
    for (int k = b.sparks; k < b.sparks + 1000; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, s.imageHandles[b.spark]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Drag by whole-number division: 6000 becomes 5000, then 4166. The steps add up to at most
        // about six times the starting speed, so a spark of 6000 travels no more than some 360
        // pixels.
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
    DrawShards(s, s.imageHandles[b.shard], shards);
}
// Takes pixels and stores hundredths. A full pool drops the point silently.
void SpawnBurstPoint(CSpell& s, const BurstSystem& b, int x, int y) {
    if (int32_t* r = Spawn(s, b.points, b.points + 99)) {
        r[1] = x * 100;
        r[2] = y * 100;
    }
}
}  // namespace
}  // namespace chara700_00715

using namespace chara700_00715;

// Two comets, one rising from below on frame 10 and one falling from above on
// frame 24, shedding streaks and sparks under two glows. Comets 0-99: 1 x, 2 y
// (hundredths), 3 speed, 4 heading; streaks 100-999: 3 angle, 4 length, 5
// alpha, 6 rising; sparks 1000-1499.
int CSpell_00715::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 32, 160, 0}, kComets)) return ANIM_DONE;
    const int* h = imageHandles;
    // Comets keep their records to the end, so the one of frame 10 holds record 0 and the one of
    // frame 24 gets record 1. The index alone decides which rises; freeing the first comet early
    // would turn the second into a rising one.
    if (f == 10 || f == 24) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (100 + RandomInt(100)) * 100;
            r[3] = 4800;
            if (RecordIndex(*this, r) == 0) {
                r[2] = 76000;
                r[4] = RandomInt(10) - 65;
            } else {
                r[2] = -16000;
                r[4] = 55 + RandomInt(10);
            }
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int a = r[0], x = r[1] / 100, y = r[2] / 100;
        const bool rising = k == 0;
        const double heading = r[4] * DEGREE;
        if (rising) {
            Add(350 - 6 * a);
            Turned(*this, x, y, 3, 0.4 - 0.005 * a, heading, h[0]);
            Add(255);
            Rot(*this, x, y, 0.5, 0, h[2]);
        } else {
            Add(350 - 5 * a);
            // Drawn twice on purpose of brightness: under additive blending the second pass adds
            // the same light again. The Alpha passes that follow lay the other pictures over it.
            Turned(*this, x, y, 3, 0.6 - 0.0075 * a, heading, h[4]);
            Turned(*this, x, y, 3, 0.6 - 0.0075 * a, heading, h[4]);
            Alpha(350 - 5 * a);
            Turned(*this, x, y, 3, 0.4 - 0.005 * a, heading, h[7]);
            Alpha(255);
            Rot(*this, x, y, 0.5, 0, h[6]);
        }
        Reset();
        r[0] += 1;
        // A comet more than 300 pixels above the top or about 1000 pixels down stops moving and
        // shedding, but it is still drawn and aged and keeps its record.
        if (r[2] < -29999 || r[2] > 99999) continue;
        r[1] += StepX(r[3], heading);
        r[2] += StepY(r[3], heading);
        if (int32_t* t = Spawn(*this, 100, 999)) {
            t[1] = r[1] + 3000 - RandomInt(6000);
            t[2] = r[2] + 3000 - RandomInt(6000);
            // Odd and even records go to opposite sides, 80 to 100 degrees off the heading, so the
            // streaks stand across the comet's path on both sides.
            t[3] = RecordIndex(*this, t) % 2 == 1 ? r[4] + 80 + RandomInt(20) : r[4] - 80 - RandomInt(20);
            t[4] = RandomInt(200) + 200;
            t[5] = 255;
            t[6] = rising ? 1 : 0;
        }
        // The sparks of 670, their kind the picture slot.
        SpawnSweptSparks(*this, 1000, 1499, 6, r[1], r[2], r[3], r[4], rising ? 3 : 6);
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        const double angle = r[3] * DEGREE;
        if (r[6] == 1) {
            Add(r[5]);
            Turned(*this, x, y, 0.4, 0.4, angle, h[2]);
            Turned(*this, x, y, 2, r[4] / 100.0, angle, h[1]);
        } else {
            Alpha(r[5]);
            Turned(*this, x, y, 0.4, 0.4, angle, h[6]);
            Add(r[5]);
            Turned(*this, x, y, 0.4, 0.4, angle, h[6]);
            Alpha(r[5]);
            Turned(*this, x, y, 2, r[4] / 100.0, angle, h[5]);
        }
        Reset();
        r[0] += 1;
        r[4] = r[4] * 100 / 106;
        // Strength falls from 255 to 0 in 51 frames, while the length shrinks by about 6 percent a
        // frame.
        r[5] -= 5;
    }
    DrawSweptSparks(*this, 1000, 1499);
    // Both glows open at strength 255: 295 - 40 here, 351 - 96 for the second. The second also
    // counts its growth from frame 10, so it appears at scale 4.6, the size the first has reached
    // by then.
    if (f >= 10) {
        Add(295 - 4 * f);
        Rot(*this, 400, 800, 3.2 + 0.1 * (f - 10), 0, h[0]);
    }
    if (f >= 24) {
        Add(351 - 4 * f);
        Rot(*this, 400, -200, 3.2 + 0.1 * (f - 10), 0, h[4]);
        Rot(*this, 400, -200, 3.2 + 0.1 * (f - 10), 0, h[4]);
    }
    // Each flash falls from 120 to 8 over fifteen frames. On frame 24 the end of the first and the
    // start of the second are both drawn.
    if (f >= 10 && f <= 24) Flash(200 - 8 * f);
    if (f >= 24 && f <= 38) Flash(312 - 8 * f);
    Reset();
    int shake = 0;
    if (f >= 10 && f <= 23) shake = 24 - f;
    else if (f >= 24 && f <= 43) shake = 44 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_00715::OnHit() {}

// A glow at the left edge, slashes across the field and five blades that wait,
// then shoot across the row shedding sparks. Slashes 0-99 (pixels): 3 angle, 4
// width; blades 100-199: 1 x, 2 y (hundredths), 3 speed, 4 size; sparks
// 1000-1799.
int CSpell_00716::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 30, 160, 0}, kBlades)) return ANIM_DONE;
    const int* h = imageHandles;
    const int ty = TargetY();
    // The glow swells to 234 by frame 39, then jumps to 400 and from scale 4.45 to 5.8 on frame
    // 40, the frame on which the flash and the shake begin.
    Add(f <= 39 ? 6 * f : 640 - 6 * f);
    Rot(*this, -320, ty - 30, f <= 39 ? 2.5 + 0.05 * f : 5.8 - 0.04 * (f - 40), 0, h[2]);
    Reset();
    if (f < 30 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 200 + RandomInt(500);
            r[2] = 300;
            r[3] = 60 + RandomInt(60);
            r[4] = RandomInt(2400) + 1200;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        // A slash first shows as a faint line thinning to nothing, stays unseen for ages 20 to 40,
        // then returns at full strength.
        if (age < 20) {
            Add(150);
            Turned(*this, r[1], r[2], 3, 1 - 0.05 * age, r[3] * DEGREE, h[0]);
        } else if (age >= 41) {
            Add(255);
            Turned(*this, r[1], r[2], 3, r[4] / 100.0, r[3] * DEGREE, h[0]);
        }
        Reset();
        r[0] += 1;
        // The narrowing starts while the slash is still unseen. A width of 3600 has shrunk eleven
        // times when it reappears at age 41 and is then 1187, drawn at scale 11.87. The extra 10
        // ends thin slashes sooner, and a width below 1 frees the record.
        if (r[0] > 30) r[4] = r[4] * 100 / 110 - 10;
        if (r[4] < 1) r[0] = 0;
    }
    // Frames 0, 6, 12, 18 and 24 give the five blades. They wait 200 pixels left of the field,
    // spread from 170 pixels above the target's height to 70 below it.
    if (f <= 24 && f % 6 == 0) {
        if (int32_t* r = Spawn(*this, 100, 199)) {
            r[1] = -20000;
            r[2] = (ty + 70 - RandomInt(240)) * 100;
            r[3] = RandomInt(12000) + 12000;
            r[4] = RandomInt(180) + 180;
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int age = r[0], x = r[1] / 100, y = r[2] / 100;
        if (age < 20) {
            Add(150);
            Turned(*this, x, y, 6, 1 - 0.05 * age, 0, h[0]);
        } else if (age >= 40) {
            if (age < 80) {
                Add(255);
                Turned(*this, x, y, 10, 6 - 0.15 * (age - 40), 0, h[0]);
            }
            Add(255);
            Rot(*this, x, y, r[4] / 130.0, 0, h[2]);
            Add(255);
            Rot(*this, x, y, r[4] / 100.0, 0, h[1]);
        }
        Reset();
        r[0] += 1;
        // From age 40 a blade moves 120 to 240 pixels a frame, so the 1400 pixels to x 1200 take 6
        // to 12 frames. Beyond that it stands still and sheds nothing.
        if (r[0] >= 40 && r[1] < 120000) r[1] += r[3];
        // The test is on the animation's frame, not the blade's age, so blades still waiting at
        // the left shed sparks too from frame 40 on.
        if (f >= 40 && r[1] < 120000) SpawnSweptSparks(*this, 1000, 1799, 6, r[1], r[2], r[3] / 2, 0, 3);
    }
    DrawSweptSparks(*this, 1000, 1799);
    if (f >= 40 && f <= 59) Flash(420 - 7 * f);
    Reset();
    Shake(*this, f >= 40 && f <= 79 ? 80 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00716::OnHit() {}

// Bursts across the field and about the target, each a lance closing in, then
// shards and sparks.
int CSpell_00717::Animate(int f) {
    if (!OpenFrame(*this, f, {96, 64, 160, 0}, kBursts)) return ANIM_DONE;
    // New points are placed before RunBursts so that they are handled, and send their lance, in
    // the same frame. The wide ones come on frames 20 to 55, those at the target on frames 0 to
    // 36.
    if (f >= 20 && f <= 55 && f % 5 == 0) SpawnBurstPoint(*this, kWide, 100 + RandomInt(600), TargetY() + 50 - RandomInt(160));
    RunBursts(*this, kWide);
    if (f <= 36 && f % 6 == 0) {
        const int x = TargetX() + 100 - RandomInt(200);
        SpawnBurstPoint(*this, kAtTarget, x, TargetY() + 70 - RandomInt(200));
    }
    RunBursts(*this, kAtTarget);
    if (f >= 60 && f <= 79) Flash(570 - 7 * f);
    Reset();
    Shake(*this, f >= 10 && f <= 71 ? 12 : 0);
    return CloseFrame(*this, f);
}
// An enemy's bursts end the two shadows it called into slots 12 and 14.
void CSpell_00717::OnHit() {
    if (battle == nullptr || battle->actorSlot < 12) return;
    // The slots are fixed and the occupant is not checked: whoever stands there drops to 0 HP.
    // Empty slots are passed over.
    for (int slot : {12, 14}) {
        if (CUnit* u = battle->units[slot]) u->hp = 0;
    }
}

// A disc and a drift at the party row, a violet tint, then a flash. Drift
// 0-999 as 711's.
int CSpell_00718::Animate(int f) {
    // This must come before TargetY() is read below. It changes the battle's own target slot,
    // which stays 0 afterwards; OnHit works without it.
    if (f == 0 && battle != nullptr) battle->targetSlot = 0;  // drawn at the party row, whoever casts it
    if (!OpenFrame(*this, f, {120, 90, 160, 0}, kDisc)) return ANIM_DONE;
    const int ty = TargetY();
    chara700_forms::TurningDisc(*this, f, 400, ty, imageHandles[0], SPIN);
    chara700_forms::RisingDrift(*this, f, 400, ty, imageHandles[1]);
    if (f >= 40 && f <= 99) {
        Add((5 * f - 200) / 2);
        DrawBox(0, 0, 800, 600, MakeColour(200, 50, 255), 1);
    }
    if (f >= 100) Flash(1800 - 15 * f);
    Reset();
    return CloseFrame(*this, f);
}
// An enemy caster ends its own lowered modifiers. A front-row caster gives
// the rest of the front row their turn at once and spends all its MP, each
// point above the cost shortening its wait by 400.
void CSpell_00718::OnHit() {
    if (battle == nullptr) return;
    const int actor = battle->actorSlot;
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    // The test takes in every slot past the front row, not only the enemies from 12 up. Raised
    // modifiers stay: -30 becomes 0, 25 remains 25.
    if (actor >= 4) {
        for (int state = STATE_ATK; state <= STATE_SPD; state++)
            caster->stateValues[state].value = std::max(caster->stateValues[state].value, 0);
        return;
    }
    for (int slot = 0; slot <= 3; slot++) {
        if (slot == actor || battle->units[slot] == nullptr) continue;
        // Gauges are only lifted to 10000; one already higher keeps its value. The caster is
        // skipped, since its own gain goes through gaugeAfterAction.
        if (battle->actionGauge[slot] < 10000) battle->actionGauge[slot] = 10000;
    }
    if (caster->mp >= 1) {
        // The bonus must be worked out before the MP is cleared. With 50 MP and a cost of 20 it is
        // 30 * 400 = 12000; with MP at or below the cost there is no bonus, yet the MP still goes
        // to 0.
        if (caster->mp > cost) gaugeAfterAction += (int32_t)(uint32_t)((caster->mp - cost) * 400);
        caster->mp = 0;
    }
}

// A ring and a halo under the allies, four orbs circling in, beacons rising
// from them and motes gathering to the beacons, then scattering over the
// screen. Orbs 0-99: 1, 2 centre (hundredths), 3 radius, 4 angle; beacons
// 100-199 (pixels); motes 1000-1299 of a pool 1000-1799: 1 x, 2 y
// (hundredths), 3 heading, 4 distance, 5 size, 6 shrink, 7 alpha.
int CSpell_00719::Animate(int f) {
    if (!OpenFrame(*this, f, {132, 80, 160, 0}, kRing)) return ANIM_DONE;
    const int* h = imageHandles;
    const int ty = TargetY();
    const bool first = f <= 79;
    // The two formulas meet at frame 80: 630 - 480 = 150 here and 600 - 400 = 200 for the halo, so
    // the fade starts without a jump. The orbs and beacons below are matched in the same way.
    Add(first ? std::min(10 * f, 150) : 630 - 6 * f);
    Matrix(*this, 400, ty, 3.2, 1.0666666666666667, 5 * f * DEGREE, h[4]);
    Reset();
    Add(first ? std::min(10 * f, 200) : 600 - 5 * f);
    Matrix(*this, 400, ty, 1.5, 0.5, 3 * f * DEGREE, h[0]);
    Reset();
    if (f <= 12 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 40000;
            r[2] = ty * 100;
            r[3] = 20000;
            // The angle comes from the record index, so the four orbs, in records 0-3, start at 0,
            // 90, 180 and 270 degrees. As all turn by the same amounts, they come to rest a
            // quarter circle apart.
            r[4] = 90 * RecordIndex(*this, r);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        const int x = (r[1] + (int32_t)(std::cos(r[4] * DEGREE) * r[3])) / 100;
        // The division by 3 flattens the orbit to the same 3 to 1 shape as the ring and halo
        // pictures, so the orbs appear to run on the ground.
        const int y = (r[2] + (int32_t)(std::sin(r[4] * DEGREE) * r[3] / 3)) / 100;
        Alpha(first ? 255 : 815 - 7 * f);
        Matrix(*this, x, y, 1.5, 0.5, 6 * age * DEGREE, h[1]);
        Alpha(first ? 180 : 580 - 5 * f);
        Matrix(*this, x, y, 1.5, 0.5, 4 * age * DEGREE, h[1]);
        Alpha(first ? 128 : 448 - 4 * f);
        Matrix(*this, x, y, 1.5, 0.5, 2 * age * DEGREE, h[1]);
        Reset();
        r[0] += 1;
        // The turn slows with age: 26 degrees at age 2, 1 degree at age 24 and, by whole-number
        // division, none from 25 on. The orb therefore stands still when its beacon is placed at
        // age 30.
        if (r[0] < 30) r[4] += (30 - r[0]) * (30 - r[0]) / 30;
        if (r[0] == 30) {
            if (int32_t* b = Spawn(*this, 100, 199)) {
                b[1] = x;
                b[2] = y - 120;
            }
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(first ? 6 * r[0] : 815 - 7 * f);
        Rot(*this, r[1], r[2], 0.5, 0, h[2]);
        Reset();
        r[0] += 1;
        // From age 4 a beacon releases one mote a frame. Its pixel position is turned into
        // hundredths here, as the motes need.
        if (r[0] >= 4) {
            if (int32_t* m = Spawn(*this, 1000, 1799)) {
                m[1] = r[1] * 100;
                m[2] = r[2] * 100;
                m[3] = RandomInt(359);
                m[4] = RandomInt(20000) + 20000;
                m[5] = RandomInt(400) + 300;
                m[6] = RandomInt(4) + 2;
                m[7] = 1;
            }
        }
    }
    for (int k = 1000; k <= 1299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (first) {
            Add(r[7]);
            Rot(*this, PolarX(r[1], r[4], r[3] * DEGREE), PolarY(r[2], r[4], r[3] * DEGREE), r[5] / 1000.0, 0, h[3]);
            SetBlendMode(BLEND_NONE, 0);
            r[0] += 1;
            // Distance and size shrink by the same 2 to 6 percent, so a mote gets smaller as it
            // nears its beacon.
            r[4] = r[4] * 100 / (100 + r[6]);
            r[5] = r[5] * 100 / (100 + r[6]);
            if (r[7] < 400) r[7] += 15;
            // On the last gathering frame, after the mote is drawn, words 1 and 2 change from the
            // beacon's position to a random place on the screen. The later frames draw there
            // directly and ignore heading and distance. The uneven strengths make the motes fade
            // out at different times.
            if (f == 79) {
                r[1] = RandomInt(800) * 100;
                r[2] = RandomInt(600) * 100;
                r[7] = 255 + 50 * RandomInt(2);
            }
        } else if (k % 2 == 0) {
            // Only the even records are drawn on, so half of the motes vanish at the scattering.
            // The divisor 300 in place of 1000 makes the others more than three times larger at
            // once.
            Alpha(r[7]);
            Rot(*this, r[1] / 100, r[2] / 100, r[5] / 300.0, 0, h[3]);
            SetBlendMode(BLEND_NONE, 0);
            r[0] += 1;
            r[7] -= 6;
        }
    }
    // The light creeps up to 39 while the motes gather, then leaps to 100 on frame 80 as they
    // scatter and falls to 16 by frame 94.
    if (f >= 40 && f <= 79) Flash(f - 40);
    if (f >= 80 && f <= 94) Flash(580 - 6 * f);
    Reset();
    Shake(*this, f >= 80 && f <= 89 ? 90 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_00719::OnHit() {}
