// The particle forms that bodies of several sets share: sparks, the four
// rings, motes, mists, grains, wisps, flying sparks and shards; and the
// on-hit forms of the drains and regains.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/spell_kit.h"

namespace spell_kit {

// The heading r[4] and its turn r[5] are in tenths of a degree. The caller sets r[1] and r[2],
// since Spawn does not clear them.
void FillMote(int32_t* r) {
    r[3] = RandomInt(800) + 400;
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = RandomInt(400) + 50;
    r[7] = RandomInt(120) + 200;
}

// Turning the heading while the speed decays bends the path into a curl. The mote is freed once
// its glow drops below 0: one that starts at 200 is drawn 41 times.
void StepMote(int32_t* r) {
    r[0] += 1;
    r[1] += StepX(r[3], r[4] * TENTH);
    r[2] += StepY(r[3], r[4] * TENTH);
    r[3] = r[3] * 100 / 110;
    r[4] += r[5];
    r[6] = r[6] * 100 / 105;
    r[7] -= 5;
    if (r[7] < 0) r[0] = 0;
}

void DrawMotes(CSpell& s, int first, int last, int handle, double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / scaleDivisor, 0, handle);
        Reset();
        StepMote(r);
    }
}

// Puffs are born over the first 30 frames across the screen and around the target's height, each
// drawn as an additive glow and an alpha veil. r[8] is the phase, 0 while brightening and 1 while
// fading.
void Puffs(CSpell& s, int f, const PuffNumbers& n) {
    const int ty = s.TargetY();
    if (f < 30) {
        for (int k = 0; k < n.perFrame; k++) {
            int32_t* r = Spawn(s, n.first, n.last);
            if (r == nullptr) break;
            r[1] = (50 + RandomInt(750)) * 100;
            r[2] = (ty + 100 - RandomInt(200)) * 100;
            r[3] = 400 + RandomInt(400);
            r[4] = RandomInt(359);
            r[5] = n.sizeBase + RandomInt(n.sizeRange);
            r[6] = 0;
            r[7] = 4 + RandomInt(2);
            r[8] = 0;
            r[9] = RandomInt(359);
        }
    }
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        for (int draw = 0; draw < 2; draw++) {
            // With veilFirst clear the glow goes down first and the veil covers it; set, the order
            // is reversed.
            if ((draw == 0) != n.veilFirst) {
                Add(n.fullGlow ? r[6] : n.halfAdditive ? r[6] / 2 : r[6] * 2 / 3);
                Rot(s, r[1] / 100, r[2] / 100, r[5] / 90.0, r[9] * DEGREE, s.imageHandles[n.addPicture]);
            } else {
                Alpha(r[6] * n.veilTimes / n.veilOver);
                Rot(s, r[1] / 100, r[2] / 100, r[5] / 140.0, r[9] * DEGREE, s.imageHandles[n.alphaPicture]);
            }
        }
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 95 / 100;
        // Fading runs at half the rate of brightening: with r[7] of 4 the value reaches 92 in 23
        // steps and needs 46 to return to 0.
        if (r[8] == 0)
            r[6] += r[7];
        else
            r[6] -= r[7] / 2;
        if (r[8] == 0 && r[6] >= 90) r[8] = 1;
    }
}


}  // namespace spell_kit

void spell_kit::FallingGrains(CSpell& s, int f, const GrainNumbers& n) {
    if (f <= n.lastFrame) {
        for (int k = 0; k < n.perFrame; k++) {
            int32_t* r = Spawn(s, n.first, n.last);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 100;
            r[2] = RandomInt(300) * 100;
            // Heading in hundredths of a degree: 84 to 96, either side of straight down. r[8] then
            // swings it by up to 0.6 degrees a frame, so grains drift sideways as they fall.
            r[3] = 8400 + RandomInt(1200);
            r[4] = 300 + RandomInt(500);
            r[5] = n.sizeBase + RandomInt(n.sizeRange);
            r[6] = 200;
            r[7] = -3 - RandomInt(3);
            r[8] = 60 - RandomInt(120);
        }
    }
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / n.scaleDivisor, 0, s.imageHandles[n.picture]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * HUNDREDTH);
        r[2] += StepY(r[4], r[3] * HUNDREDTH);
        r[6] += r[7];
        r[3] += r[8];
    }
}

namespace spell_kit {

// r[6], the growth, is 0, so a wisp keeps its size; r[9] picks whether DrawWisps shows it at full
// or two thirds strength.
void FillWisp(int32_t* r, int xRange) {
    r[3] = xRange - RandomInt(2 * xRange);
    r[4] = -RandomInt(200);
    r[5] = RandomInt(20) + 20;
    r[6] = 0;
    r[7] = RandomInt(40);
    r[8] = RandomInt(359);
    r[9] = RandomInt(1) == 1 ? 0 : 1;
}

void DrawWisps(CSpell& s, int first, int last, int handle, int fade) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[9] == 0 ? r[7] : r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, handle);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[4] -= 16;
        // r[0] was advanced above, so a new wisp brightens for 18 steps and then dims: with fade
        // 3, a start of 10 peaks at 64.
        r[7] += r[0] < 20 ? fade : -fade;
    }
}

namespace {

void FillFlyingSpark(int32_t* r, const FlyingSparkNumbers& n) {
    r[3] = RandomInt(359);
    r[4] = n.speedBase + RandomInt(n.speedRange);
    r[5] = n.scaleBase + RandomInt(n.scaleRange);
    r[6] = RandomInt(359);
    r[7] = n.alphaBase + RandomInt(n.alphaRange);
}

}  // namespace

// x and y are pixels here, scattered by spread and stored in hundredths; SpawnFlyingSparksAt takes
// hundredths and starts its sparks on the exact point.
void SpawnFlyingSparks(CSpell& s, int count, int first, int last, int x, int y, const FlyingSparkNumbers& n) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = (x + n.spread - RandomInt(2 * n.spread)) * 100;
        r[2] = (y + n.spread - RandomInt(2 * n.spread)) * 100;
        FillFlyingSpark(r, n);
    }
}

void SpawnFlyingSparksAt(CSpell& s, int count, int first, int last, int32_t x, int32_t y, const FlyingSparkNumbers& n) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = x;
        r[2] = y;
        FillFlyingSpark(r, n);
    }
}

void DrawFlyingSparks(CSpell& s, int first, int last, int handle, const FlyingSparkNumbers& n,
                      bool resetBlend) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7] / n.alphaDivisor);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, handle);
        if (resetBlend) Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / n.slowdown;
        r[7] -= n.fade;
    }
}

// x and y are stored unscaled, so their unit must match pool.positionDivisor, and the same pool
// must go to DrawShards.
void SpawnShards(CSpell& s, int count, int x, int y, const ShardNumbers& n, const ShardPool& pool) {
    for (int k = 0; k < count; k++) {
        int32_t* r = Spawn(s, pool.first, pool.last);
        if (r == nullptr) break;
        r[1] = x;
        r[2] = y;
        r[3] = n.width + RandomInt(n.widthRange);
        r[4] = n.grow + RandomInt(n.growRange);
        r[5] = n.height + RandomInt(n.heightRange);
        r[6] = -n.drop - RandomInt(n.dropRange);
        r[7] = n.angleBase + RandomInt(n.angleRange);
        r[8] = n.alpha + RandomInt(n.alphaRange);
    }
}

void DrawShards(CSpell& s, int handle, const ShardPool& pool) {
    const int d = pool.positionDivisor;
    for (int k = pool.first; k <= pool.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8] / pool.alphaDivisor);
        Turned(s, r[1] / d, r[2] / d, r[3] / pool.widthDivisor, r[5] / 1000.0, r[7] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= pool.fade;
        // Ends at whichever runs out first: a height of 1000 losing 100 a frame gives 11 draws if
        // the alpha lasts.
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
}

// The box is 140 wide and centred on the target, and reaches from 140 above it to 60 below.
SparkRanges SparksAtTarget(CSpell& s, int scaleBase, int scaleRange) {
    return {s.TargetX() - 70, 140, s.TargetY() - 140, 200, 2400, 2400, scaleBase, scaleRange};
}

void SpawnSparks(CSpell& s, int first, int last, int count, const SparkRanges& g) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        // Sparks keep positions in thousandths of a pixel, not the hundredths the motes and wisps
        // use, so they belong with DrawSparks and DrawSparksAlpha.
        r[1] = (g.xBase + RandomInt(g.xRange)) * 1000;
        r[2] = (g.yBase + RandomInt(g.yRange)) * 1000;
        // Tenths of a degree: 240 to 300, a fan around straight up.
        r[3] = 2400 + RandomInt(600);
        r[4] = g.speedBase + RandomInt(g.speedRange);
        r[5] = g.scaleBase + RandomInt(g.scaleRange);
        r[6] = 0;
        r[7] = RandomInt(3599);
        r[8] = RandomInt(400) - 200;
        r[9] = 255 + RandomInt(200);
    }
}

namespace {

// Slowdown and shrink are percentages: at 110, speed and size lose about a tenth each frame. No
// record is freed here, so the range has to hold as many sparks as the animation releases, or
// Spawn comes back empty.
void DrawSparksAs(CSpell& s, int first, int last, int handle, int slowdown, int shrink, bool alpha,
                  double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        if (alpha) {
            Alpha(r[9]);
        } else {
            Add(r[9]);
        }
        Rot(s, r[1] / 1000, r[2] / 1000, r[5] / scaleDivisor, r[7] * TENTH, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[4] = r[4] * 100 / slowdown;
        r[5] = r[5] * 100 / shrink;
        r[7] = r[8];  // set, not added: the random angle shows on the first frame only
        r[9] -= 5;
    }
}

}  // namespace

void DrawSparks(CSpell& s, int first, int last, int handle, int slowdown, int shrink) {
    DrawSparksAs(s, first, last, handle, slowdown, shrink, false, 1000.0);
}

// The size always shrinks by 110 here and the scale divisor is the caller's; DrawSparks has it the
// other way round.
void DrawSparksAlpha(CSpell& s, int first, int last, int handle, int slowdown, double scaleDivisor) {
    DrawSparksAs(s, first, last, handle, slowdown, 110, true, scaleDivisor);
}

int ColumnsAndRings(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a) {
    if (!OpenFrame(s, f, t, a)) return ANIM_DONE;
    RisingColumns(s, f);
    FourRings(s, f);
    return CloseFrame(s, f);
}

// Spawning comes first so that new streaks show in the same frame. Records 0 to 99 are also the
// range of Shackles, Petals and SwellingBursts, so a body that ran two of these forms together
// would have each step the other's records.
void RisingColumns(CSpell& s, int f, double angle) {
    SpawnRisingStreaks(s, f);
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Matrix(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, angle, s.imageHandles[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[7] -= 10;
        r[6] += r[8] + 1;
    }
}

void FourRings(CSpell& s, int f) {
    for (int k = 1; k <= 4; k++) {
        if (f < 5 * k) continue;
        // Each ring follows one curve, 5 frames after the ring before: from its start it gains 25
        // a frame to 225, then restarts at 255 and loses 20 a frame. Ring 1 starts at frame 5, is
        // at 225 on frame 14 and 255 on frame 15.
        Add(f <= 5 * k + 9 ? 25 * f - 125 * k : (455 + 100 * k) - 20 * f);
        Matrix(s, s.TargetX(), s.TargetY() - 20 * k, 0.6, 0.2, (f * 18) * DEGREE, s.imageHandles[1]);
    }
}

// r[7], the glow, is left out: the caller must set it along with the position before
// DrawTrailingMotes reads it.
void FillTrailingMote(int32_t* r) {
    r[3] = RandomInt(3600) + 1200;
    r[4] = RandomInt(3599);
    r[5] = 32 - RandomInt(64);
    r[6] = RandomInt(400) + 50;
}

void DrawTrailingMotes(CSpell& s, int first, int last, int handle, double scaleDivisor, int alphaStep) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / scaleDivisor, 0, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        // With r[3] of 3000 and r[6] of 210, the first step moves 3000 and the next 200, so a mote
        // leaps out and then crawls.
        const int32_t scale = r[6] * 100 / 105;
        r[3] = scale;  // the speed takes the new scale, not its own value
        r[4] += r[5];
        r[6] = scale;
        r[7] += alphaStep;
    }
}

}  // namespace spell_kit

namespace spell_kit {

// Spawns on frames 0, 3 and so on to 15, six rings in all, stacked by record index. A ring lasts
// 37 steps, so none is freed while others are still being added and no index repeats.
void Shackles(CSpell& s, int f, int handle, int yBase, int yStep) {
    if (f <= 16 && f % 3 == 0) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = s.TargetX();
            r[2] = s.TargetY() + yStep * RecordIndex(s, r) + yBase;
            r[3] = 2400;
            r[4] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Matrix(s, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, r[4] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[3] -= 66;
        r[4] += 8;
        if (r[3] <= 0) r[0] = 0;
    }
}

}  // namespace spell_kit

namespace spell_kit {

void RegainMaxHpPercent(CSpell& s) {
    CUnit* caster = s.Caster();
    if (caster == nullptr) return;
    // pendingHp counts damage, so taking from it heals: level 3 with 5000 max HP takes off 150. It
    // is subtracted, so damage or healing already pending for the caster stays in.
    s.battle->pendingHp[s.battle->actorSlot] -= MulDiv64(caster->stats[STAT_MAX_HP], s.level, 100);
}

// Needs the target's damage in pendingHp already. The caster gets the same figure with its sign
// turned, replacing what was pending there, and that negative number is returned: 300 on the
// target gives -300. A return of 0 means nothing was drained.
int64_t DrainFromTarget(CSpell& s) {
    CBattle* b = s.battle;
    if (b == nullptr || b->At(b->actorSlot) == nullptr) return 0;
    const int t = b->targetSlot, a = b->actorSlot;
    if (t < 0 || t >= BATTLE_SLOT_COUNT || b->pendingHp[t] <= 0) return 0;
    b->targetFlags[a] = 100;
    b->pendingHp[a] = -b->pendingHp[t];
    return b->pendingHp[a];
}

}  // namespace spell_kit

namespace spell_kit {

void SpawnClosingMotes(CSpell& s, int first, int last, int count, int shrinkBase, int shrinkRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = s.TargetX() * 100;
        r[2] = s.TargetY() * 100 - 4000;
        // The centre lies 40 pixels above the target; r[3] and r[4] place the mote around it.
        r[3] = 20000 + RandomInt(20000);
        r[4] = RandomInt(359);
        r[5] = 100 + RandomInt(400);
        r[6] = shrinkBase + RandomInt(shrinkRange);
        r[7] = 280;
        r[8] = 10 + RandomInt(25);
    }
}

void DrawClosingMotes(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, PolarX(r[1], r[3], r[4] * DEGREE), PolarY(r[2], r[3], r[4] * DEGREE), r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        // Radius and size shrink by one ratio, so motes get smaller as they close in; r[6] of 25
        // takes 20000 to 16000.
        r[3] = r[3] * 100 / (100 + r[6]);
        r[5] = r[5] * 100 / (100 + r[6]);
        r[7] -= 10;
        // r[8] is a lifetime against r[0], which starts at 1: a value of 10 gives 9 draws.
        if (r[0] >= r[8]) r[0] = 0;
    }
}

}  // namespace spell_kit

namespace spell_kit {

void SpawnCloud(CSpell& s, const CloudNumbers& n, int pictureBase) {
    int32_t* r = Spawn(s, n.first, n.last);
    if (r == nullptr) return;
    r[1] = n.x;
    r[2] = n.y;
    r[3] = 1;
    r[4] = 30 + RandomInt(20);
    r[5] = RandomInt(359);
    r[6] = 4 - RandomInt(8);
    r[7] = RandomInt(n.alphaRange);
    r[8] = pictureBase + RandomInt(1);
}

void DrawClouds(CSpell& s, const CloudNumbers& n) {
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        // A picture number outside the handle array falls back to slot 0, so the index below stays
        // in bounds.
        const int slot = r[8] >= 0 && r[8] < SPELL_HANDLE_COUNT ? r[8] : 0;
        Plain(r[1], r[2], r[3] / 100.0, r[5] * DEGREE, s.imageHandles[slot]);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += n.alphaStep;
    }
}

}  // namespace spell_kit

// r[6] enlarges the spark, r[9] bends its heading and the speed decays. The blend mode is not
// reset and no record is freed here.
void spell_kit::DrawGrowingSparks(CSpell& s, int first, int last, int handle, double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Plain(r[1] / 100, r[2] / 100, r[5] / scaleDivisor, r[7] * DEGREE, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[5] += r[6];
        r[8] -= 10;
        r[3] += r[9];
        r[4] = r[4] * 100 / 110;
    }
}

void spell_kit::CurseMotes(CSpell& s, int f, int handle, double scaleDivisor) {
    const int ty = s.TargetY();
    if (f <= 30) {
        for (int n = 0; n < 6; n++) {
            int32_t* r = Spawn(s, 100, 999);
            if (r == nullptr) break;
            // Two motes keep to a fixed column about x 400; the other four widen with the frame,
            // at f 10 reaching from 260 to 540.
            if (n < 2) {
                r[1] = 44800 - RandomInt(9600);
                r[2] = ty * 100 + 5000 - RandomInt(24000);
            } else {
                r[1] = 1400 * f + 40000 - RandomInt(2800 * f);
                r[2] = ty * 100 + 5000 - RandomInt(20000);
            }
            r[3] = -RandomInt(480);
            r[4] = RandomInt(200) + 30;
            r[5] = RandomInt(100) + 100;
        }
    }
    DrawRisingMotes(s, 100, 999, handle, scaleDivisor);
}

void spell_kit::DrawRisingMotes(CSpell& s, int first, int last, int handle, double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[4] / scaleDivisor, 0, handle);
        Reset();
        r[0] += 1;
        r[2] += r[3];
        r[3] = r[3] * 100 / 105;
        r[4] = r[4] * 100 / 110;
        // r[5] is a lifetime and not a glow, which stays at 255: 100 gives 11 draws.
        r[5] -= 10;
        if (r[5] < 0) r[0] = 0;
    }
}

void spell_kit::ThrownShards(CSpell& s, int f, int handle) {
    if (f == 40) {
        for (int n = 0; n < 100; n++) {
            int32_t* r = Spawn(s, 4000, 4499);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 100;
            r[2] = (480 - RandomInt(160)) * 100;
            r[3] = -500 - RandomInt(3000);
            r[4] = RandomInt(35900);
            r[5] = RandomInt(240);
            if (RandomInt(1) == 1) r[5] = -r[5];
            r[6] = 33 + RandomInt(133);
        }
    }
    if (f < 40) return;
    for (int k = 4000; k <= 4499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[4] / 100) * DEGREE, handle);
        r[0] += 1;
        r[2] += r[3];
        r[3] = r[3] * 100 / 110;
        // The rise would decay to nothing; this holds it at half a pixel a frame: -54 would become
        // -49 and is set to -50.
        if (r[3] > -50) r[3] = -50;
        r[4] += r[5];
        r[5] = r[5] * 100 / 110;
        r[6] = r[6] * 100 / 105;
    }
}

void spell_kit::OrbitingOrbs(CSpell& s, int f, int tx, int ty, int bright, int soft) {
    if (f == 0) {
        // Columns are centre y, radius, size and turn per frame. The first ring circles at the
        // target's height and the second, twice as wide, starts at y 500 and turns the other way;
        // each has three orbs 120 degrees apart.
        const int32_t rings[2][4] = {{ty * 100, 9000, 40, 10}, {50000, 18000, 60, -8}};
        for (const int32_t* ring : rings) {
            for (int angle : {30, 150, 270}) {
                int32_t* r = Spawn(s, 1000, 1099);
                if (r == nullptr) break;
                r[1] = tx * 100;
                r[2] = ring[0];
                r[3] = ring[1];
                r[4] = angle;
                r[5] = ring[2];
                r[6] = ring[3];
            }
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int32_t px = r[1] + (int32_t)(r[3] * std::cos(r[4] * DEGREE));
        const int32_t py = r[2] + (int32_t)(r[3] * std::sin(r[4] * DEGREE)) / 3;
        Add(128);
        Rot(s, px / 100, py / 100, r[5] / 100.0, 0, bright);
        Rot(s, px / 100, py / 100, r[5] / 100.0, 0, soft);
        r[0] += 1;
        // Depends on f and not on the orb's age, so all six climb together, 5 pixels at f 0 and 10
        // at f 10.
        r[2] -= 50 * (f + 10);
        r[3] += 50;
        r[4] += r[6];
        r[5] += 2;
        // Sparks: 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed, 5 size
        // (thousandths), 6 growth, 7 angle, 8 alpha, 9 spin.
        for (int n = 0; n < (f < 35 ? 5 : 15); n++) {
            int32_t* p = Spawn(s, 1100, 1999);
            // From frame 35 six orbs ask for 90 sparks a frame, and a spark of alpha 250 lives 26
            // frames, so the 900 slots run out and the later orbs go short.
            if (p == nullptr) break;
            p[1] = px;
            p[2] = py;
            p[3] = RandomInt(359);
            p[4] = RandomInt(1200);
            p[5] = 2 + RandomInt(300);
            p[6] = 2 + RandomInt(8);
            p[7] = RandomInt(359);
            p[8] = 250 + RandomInt(50);
            p[9] = 4 - RandomInt(8);
        }
    }
    for (int k = 1100; k <= 1999; k++) {
        int32_t* p = Record(s, k);
        if (p[0] <= 0) continue;
        Add(p[8] / 4);
        Rot(s, p[1] / 100, p[2] / 100, p[5] / 1000.0, p[7] * DEGREE, soft);
        Add(p[8] / 2);
        Rot(s, p[1] / 100, p[2] / 100, p[5] / 500.0, p[7] * DEGREE, bright);
        p[0] += 1;
        p[1] += StepX(p[4], p[3] * DEGREE);
        p[2] += StepY(p[4], p[3] * DEGREE);
        p[4] = p[4] * 100 / 120;
        p[5] += p[6];
        p[7] += p[9];
        p[8] -= 10;
        if (p[8] < 0) p[0] = 0;
    }
}

// A fixedY of 0 or more pins every pillar to that height on the screen; a negative one uses the
// record's own y, which moves just when climbs is set.
void spell_kit::RisingPillars(CSpell& s, int first, int last, int handle, bool climbs, int fixedY) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, fixedY >= 0 ? fixedY : r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        if (climbs) r[2] += r[3];
        r[4] -= 4;
        // The height grows by slightly more than the remaining width, so it slows as the pillar
        // narrows. A width of 100 gives 26 draws.
        r[5] += r[4] * 100 / 94;
        if (r[4] < 0) r[0] = 0;
    }
}

void spell_kit::TurningShards(CSpell& s, int first, int last, int handle, bool freed, int freeBelow) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1], r[2], r[3] / 100.0, 2.0, r[4] * TENTH, handle);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        // Without freed, the records stay taken however low the glow falls.
        if (freed && r[6] < freeBelow) r[0] = 0;
    }
}

// With 109, 135 and 20 for the last three arguments a record moves and ends just as under
// StepSweptSpark. The glow r[6] is not stepped, so a spark vanishes by shrinking.
void spell_kit::DrawCarriedSparks(CSpell& s, int first, int last, int handle, int speedDivisor, int carriedDivisor,
                                  int freeBelow) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[1] += StepX(r[7], r[8] * DEGREE);
        r[2] += StepY(r[7], r[8] * DEGREE);
        r[3] = r[3] * 100 / speedDivisor;
        r[5] = r[5] * 100 / 105;
        r[7] = r[7] * 100 / carriedDivisor;
        if (r[5] < freeBelow) r[0] = 0;
    }
}

void spell_kit::DrawSheddingSpears(CSpell& s, int first, int last, int widthSlot, int glow, int spear, int sparkFirst,
                                   int sparkLast) {
    // The width sits in a field the caller picks and the height in the next one, so widthSlot must
    // be above 4, since r[0] to r[4] hold age, position, speed and heading.
    const int w = widthSlot, h = widthSlot + 1;
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255 - 8 * r[0]);
        Turned(s, 400, r[2] / 100, 1.2, 0.2, 0, glow);
        Alpha(128);
        Turned(s, r[1] / 100, r[2] / 100, r[w] / 100.0, r[h] / 100.0, 0, spear);
        Add(255);
        Turned(s, r[1] / 100, r[2] / 100, r[w] / 100.0, r[h] / 100.0, 0, spear);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 110 / 100;
        r[h] = r[h] * 110 / 100;
        for (int n = 0; n < 5; n++) {
            int32_t* p = Spawn(s, sparkFirst, sparkLast);
            if (p == nullptr) break;
            // Sparks leave from the position after the move and take the spear's new speed and
            // heading as their carried velocity. Their range must not overlap the spears', or the
            // loop would treat sparks as spears.
            p[1] = r[1];
            p[2] = r[2];
            p[3] = RandomInt(2000) + 400;
            p[4] = RandomInt(359);
            p[5] = RandomInt(240) + 120;
            p[6] = RandomInt(150) + 200;
            p[7] = r[3];
            p[8] = r[4];
        }
    }
}

void spell_kit::SpawnMirrorMotes(CSpell& s, int f, int first, int last) {
    if (f < 50 || f > 64) return;
    // The square about 400, 280 widens by 32 pixels a frame each way, so at d 5 x runs from 240 to
    // 560. The layout is FillMote's, fit for DrawMotes.
    const int d = f - 50;
    for (int n = 0; n < 5; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = (400 + 32 * d - RandomInt(64 * d)) * 100;
        r[2] = (280 + 32 * d - RandomInt(64 * d)) * 100;
        r[3] = RandomInt(800) + 400;
        r[4] = RandomInt(3599);
        r[5] = 32 - RandomInt(64);
        r[6] = 20 * d + RandomInt(20 * d + 200) + 100;
        r[7] = RandomInt(120) + 200;
    }
}

void spell_kit::SpawnRisingStreaks(CSpell& s, int f) {
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f > 29) return;
    for (int n = 0; n < 3; n++) {
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) break;
        r[1] = (tx - RandomInt(100) + 50) * 100;
        r[2] = (ty - RandomInt(100) + 50) * 100;
        r[3] = 0;
        r[4] = -RandomInt(600) - 600;
        r[5] = RandomInt(80) + 10;
        r[6] = RandomInt(8) + 2;
        r[7] = RandomInt(128) + 128;
        r[8] = RandomInt(3);
    }
}

void spell_kit::Petals(CSpell& s, int f, int handle) {
    if (f <= 40 && f % 2 == 0) {
        // Two petals at first, three from frame 16 and four from frame 30, 61 in all.
        for (int n = 0; n < f / 15 + 2; n++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = 800 + RandomInt(200);
            r[4] = 10 + RandomInt(90);
            r[5] = 10 + RandomInt(90);
            r[6] = 250 + RandomInt(150);
            r[7] = -8 - RandomInt(10);
            r[8] = -70 - RandomInt(1);
            r[9] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Below half strength before frame 30, then full: an r[6] of 240 shows at 60 on frame 15
        // and at 240 from frame 30.
        Add(f < 30 ? r[6] * f / 60 : r[6]);
        const double size = r[3] / 100.0;
        Turned(s, r[1], r[2], size * r[4] / 100.0, size * r[5] / 100.0, r[9] * DEGREE, handle);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        // The size ends the petal: 800 losing 70 a frame gives 12 draws.
        if (r[3] < 0) r[0] = 0;
    }
}

void spell_kit::BurstShards(CSpell& s, int f, int handle, bool alphaBlend) {
    // 35 frames of 20 make 700 shards, within the 1000 records, and none is freed here.
    if (f <= 34) {
        for (int n = 0; n < 20; n++) {
            int32_t* r = Spawn(s, 1000, 1999);
            if (r == nullptr) break;
            r[1] = (460 - RandomInt(120)) * 100;
            r[2] = (360 - RandomInt(120)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(1200) + 400;
            r[5] = 6;
            r[6] = RandomInt(12) + 2;
            r[7] = RandomInt(359);
            r[8] = RandomInt(255);
            r[9] = 4 - RandomInt(8);
        }
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        if (alphaBlend) {
            Alpha(r[8]);
        } else {
            Add(r[8]);
        }
        Plain(r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, handle);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[5] += r[6];
        r[7] += 4;
        r[3] += r[9];
        // The shards speed up; far off the screen they stop gaining.
        r[4] = (int32_t)std::min<int64_t>((int64_t)r[4] * 100 / 94, 10000000);
    }
}

void spell_kit::SpawnRain(CSpell& s) {
    for (int n = 0; n < 12; n++) {
        int32_t* r = Spawn(s, 0, 499);
        if (r == nullptr) break;
        r[1] = RandomInt(900) * 100;
        r[2] = -20000;
        r[3] = RandomInt(10) + 95;
        r[4] = 8000;
        r[5] = RandomInt(66) + 33;
        r[6] = 10;
    }
}

void spell_kit::Rain(CSpell& s, int handle, bool falls) {
    // Clearing falls stops new drops while those in the air finish.
    if (falls) SpawnRain(s);
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(128);
        Turned(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, r[3] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // A drop needs about 13 frames from y -200 to 800, so 12 a frame use around 156 of the 500
        // records.
        if (r[2] >= 80000) r[0] = 0;
    }
}

void spell_kit::SwellingBursts(CSpell& s, int f, int from, int handle, bool dimmed) {
    if (f >= from && f <= from + 39) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 400;
            r[2] = 210;
            r[3] = 100;
            r[4] = 150 + RandomInt(100);
            r[5] = 300 + RandomInt(160);
            r[6] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(dimmed ? r[5] / 6 * 2 / 3 : r[5] / 6);
        Rot(s, r[1], r[2], r[3] / 1000.0, r[6] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] -= 16;
    }
}

void spell_kit::DrawNarrowingFlares(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1], r[2], r[3] / 1000.0, r[4] / 1000.0, r[5] * TENTH, handle);
        Reset();
        r[0] += 1;
        // Only the width shrinks; the length in r[4] stays, so the flare thins to a line.
        r[3] = r[3] * 100 / 110;
        r[6] -= 10;
    }
}

void spell_kit::TrailedComets(CSpell& s, int f, double scaleDivisor, int handle) {
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / scaleDivisor, 0, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[6];
        // The 3 gets a comet moving from rest: 0 goes to 3, 6, 9, where a plain 110 percent would
        // leave 0 at 0.
        r[4] = (r[4] + 3) * 110 / 100;
        // The age was advanced above, so the first mote drops on the comet's first step and then
        // on every second one.
        if (r[0] % 2 != 0) continue;
        if (int32_t* t = Spawn(s, 300, 999)) {
            t[1] = r[1];
            t[2] = r[2];
            t[3] = RandomInt(800) + 400;
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            // Later motes are larger: f 20 starts the range at 50. The layout is the one DrawMotes
            // reads.
            t[6] = 12 * f - 190 + RandomInt(200);
            t[7] = RandomInt(120) + 200;
        }
    }
}
