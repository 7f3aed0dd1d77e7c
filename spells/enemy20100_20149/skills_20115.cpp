// Enemy skills 20115-20121: the ether flare, the curse-thing, and the grace,
// the two decrees, the return and the secret sword of the mirror shrine's
// boss.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace enemy20100;

namespace {

// Slot 2 is left unloaded.
const BodyAssets kAssets20115 = {{"img2/Spell/326.png", "img1/Spell/014.png", nullptr, "img2/Spell/317.png",
                                  "img2/Spell/327.png", "img1/Spell/014.png", "img2/Spell/328.png"},
                                 {"bgm2/SE/Spell/20115.wav"}};
const BodyAssets kAssets20116 = {{"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png",
                                  "img1/Spell/027.png", "img1/Spell/150.png"},
                                 {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kAssets20117 = {
    {"img2/Spell/316.png", "img1/Spell/033.png", "img2/Spell/317.png", "img1/Spell/032.png"},
    {"bgm2/SE/Spell/20117.wav"}};
// Decree picks its pictures by position, so this table and the one for 20119 must keep the same
// order: 0 and 1 are the flat discs, 4 the small turning disc, 5 the picture rising above the
// target, 6 the one at the bottom, 7 the shards and 8 the columns.
const BodyAssets kAssets20118 = {{"img1/Spell/263.png", "img1/Spell/008.png", "img1/Spell/007.png",
                                  "img1/Spell/015.png", "img1/Spell/007.png", "img1/Spell/146.png",
                                  "img1/Spell/196.png", "img1/Spell/102.png", "img1/Spell/014.png"},
                                 {"bgm2/SE/Spell/20118.wav"}};
const BodyAssets kAssets20119 = {{"img1/Spell/225.png", "img1/Spell/008.png", "img1/Spell/007.png",
                                  "img1/Spell/106.png", "img1/Spell/007.png", "img1/Spell/060.png",
                                  "img1/Spell/195.png", "img1/Spell/103.png", "img1/Spell/017.png"},
                                 {"bgm2/SE/Spell/20119.wav"}};
const BodyAssets kAssets20120 = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20121 = {
    {"img2/Spell/319.png", "img1/Spell/053.png", "img1/Spell/014.png", "img1/Spell/239.png"},
    {"bgm2/SE/Spell/20121.wav"}};

// One brightness per colour channel for SetDrawBrightness. 255 is the neutral value that Decree
// puts back, so {128, 255, 128} holds red and blue to about half and leaves green.
struct Tint {
    int r, g, b;
};

// Shards rising at slant, words 1 x, 2 y (thousandths), 3 heading
// (tenths), 4 speed, 5 scale, 7 angle (tenths), 8 the angle kept from the
// second frame, 9 alpha. The body has set x and y.
void FillShard(int32_t* r, int speedBase, int scaleRange, int scaleBase) {
    // In tenths of a degree this is 240 to 300 degrees, a fan about 270, which points straight up
    // because y grows downwards.
    r[3] = RandomInt(600) + 2400;
    r[4] = RandomInt(2400) + speedBase;
    r[5] = RandomInt(scaleRange) + scaleBase;
    r[6] = 0;
    r[7] = RandomInt(3599);
    // A lean of at most 20 degrees to either side. Word 7 above is fully random, but StepShard
    // overwrites it with this value after the first draw.
    r[8] = RandomInt(400) - 200;
    // Starts at 255 or more, so at the 5 a frame that StepShard takes away the shard needs 51 to
    // 91 steps to reach 0.
    r[9] = RandomInt(200) + 255;
}
// Moves the shard first and slows it afterwards, so a new shard travels one step at full speed.
// Word 0 only counts up here and the record is not handed back, so a pool must hold every shard
// its caller spawns.
void StepShard(int32_t* r, int slowdown) {
    r[0]++;
    r[1] += StepX(r[4], r[3] * TENTH);
    r[2] += StepY(r[4], r[3] * TENTH);
    // The divisor is a percentage above 100: with 104 a speed of 2400 becomes 2307, with 102 it
    // becomes 2352. Integer division also rounds the remainder away.
    r[4] = r[4] * 100 / slowdown;
    r[5] = r[5] * 100 / 110;
    r[7] = r[8];
    r[9] -= 5;
}

// The decree of the mirror: the turning mirror discs, shards, columns of
// light and the white-out; the first disc takes the member's tint.
int Decree(CSpell& s, int f, const BodyAssets& a, Tint tint) {
    // OpenFrame decides whether the frame is played at all. When it refuses, the method leaves
    // before it reads a handle or touches a record; otherwise CloseFrame supplies the result at
    // the end.
    if (!OpenFrame(s, f, {120, 90, 128, 0}, a)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    const int ty = s.TargetY();
    if (f < 100) {
        // Rises by 10 a frame to 200 at frame 20, holds until frame 79, then loses 5 a frame. At
        // frame 99 it is still 105, and the white-out at frame 100 covers the sudden end.
        Alpha(f <= 79 ? std::min(10 * f, 200) : 200 - 5 * (f - 80));
        // The brightness stays in force for later draws, so it goes back to 255 straight after
        // this disc. Without that the other discs, the shards and the columns would be tinted too.
        SetDrawBrightness(tint.r, tint.g, tint.b);
        // The height factor is a third of the width factor, which makes the spinning picture look
        // like a disc lying flat.
        Matrix(s, 400, ty, 2.5, 0.8333333333333334, 3 * f * DEGREE, img[1]);
        SetDrawBrightness(255, 255, 255);
        Reset();
        Add(f <= 79 ? std::min(10 * f, 200) : 200 - 6 * (f - 80));
        Matrix(s, 400, ty, 2, 0.5666666666666667, 3 * f * DEGREE, img[0]);
        Matrix(s, 400, ty - 25, 2.8, 0.6333333333333333, -3 * f * DEGREE, img[0]);
        Reset();
    }
    if (f >= 40 && f <= 99) {
        // One shard a frame for 60 frames goes into a pool of 400 records, and a null record just
        // means no shard this frame.
        if (int32_t* r = Spawn(s, 100, 499)) {
            r[1] = RandomInt(800) * 1000;
            r[2] = (s.TargetY() + RandomInt(200) - 100) * 1000;
            FillShard(r, 2400, 1500, 1000);
        }
    }
    if (f < 100) {
        for (int i = 100; i <= 499; i++) {
            int32_t* r = Record(s, i);
            if (r[0] <= 0) continue;
            Add(r[9]);
            Rot(s, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[7] * TENTH, img[7]);
            Reset();
            StepShard(r, 104);
        }
    }
    if (f >= 10 && f <= 99) {
        Alpha(4 * f - 40);
        // The disc sinks a pixel a frame from ty - 140 at frame 10 to ty - 101 at frame 49, then
        // rests at ty - 100. The two branches meet without a jump.
        Rot(s, 400, f <= 49 ? ty + f - 150 : ty - 100, 0.6, 3 * f * DEGREE, img[4]);
        Rot(s, 400, ty - f - 60, 1, 0, img[5]);
        Reset();
    }
    if (f >= 40 && f <= 99) {
        Add(12 * f - 480);
        Rot(s, 400, 800, 3 + 0.12 * (f - 40), 0, img[6]);
        Reset();
    }
    // Columns of light whose height more than doubles every frame: the
    // factor stops growing once the column spans far beyond the screen.
    if (f <= 50 && f % 2 == 0) {
        // Units differ from the shards here: x and y are hundredths of a pixel, so 30000 is pixel
        // 300. Words 4 and 5 are width and height in thousandths, 6 is the alpha and 7 the
        // vertical drift.
        if (int32_t* r = Spawn(s, 1200, 1499)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 30000;
            r[3] = 0;
            r[4] = RandomInt(80) + 60;
            r[5] = 10000;
            r[6] = RandomInt(300) + 100;
            r[7] = 160 - RandomInt(320);
        }
    }
    for (int i = 1200; i <= 1499; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(s, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, img[8]);
        Reset();
        r[0]++;
        r[2] += r[3];
        // The width also sets the lifetime. A column that starts at 60 drops below 0 on its
        // sixteenth step and one that starts at 140 on its thirty-sixth, and the test below then
        // frees the record.
        r[4] -= 4;
        r[6] -= 10;
        // The old height is added to its own 100/94, so 10000 becomes 20638 on the next frame. The
        // cap, a scale of 10000 when drawn, is reached on the tenth step.
        r[5] = (int32_t)std::min<int64_t>(r[5] + (int64_t)r[5] * 100 / 94, 10000000);
        r[2] += r[7];
        if (r[4] < 0) r[0] = 0;
    }
    if (f < 40) {
        // Five a frame over 40 frames make 200 shards for 500 records. If the pool did run out,
        // the remaining tries of this frame would fail as well, hence the break.
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(s, 1500, 1999);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 1000;
            r[2] = RandomInt(600) * 1000;
            FillShard(r, 400, 1000, 400);
        }
    }
    for (int i = 1500; i <= 1999; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Rot(s, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[7] * TENTH, img[7]);
        Reset();
        StepShard(r, 102);
    }
    // Climbs from 0 to 140 at frame 99, then jumps to 300 at frame 100 and falls by 15 a frame.
    // The jump falls on the frame where the discs and the first shards stop being drawn, and
    // coming after the other draws it covers them.
    if (f >= 85 && f <= 99) Flash(10 * (f - 85));
    if (f >= 100 && f <= 119) Flash(300 - 15 * (f - 100));
    return CloseFrame(s, f);
}

}  // namespace

int CSpell_20115::Animate(int f) { return Anim_01486(f, kAssets20115); }
void CSpell_20115::OnHit() {}

// ---- the crime of the curse-thing

int CSpell::Anim_20116(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    // Climbs to 392 at frame 49, restarts from 255 at frame 50 and loses 12 a frame, which leaves
    // 3 at frame 71. Both flat rings below share it, so they fade together.
    const int wave = f <= 49 ? 8 * f : 255 - 12 * (f - 50);
    Alpha(wave);
    Matrix(*this, 400, ty + 24, 3 + 0.08 * f, (3 + 0.08 * f) / 3, 3 * f * DEGREE, img[1]);
    Reset();
    Add(wave);
    Matrix(*this, 400, ty, 1.2 + 0.006 * f, (1.2 + 0.006 * f) / 3, 3 * f * DEGREE, img[2]);
    Reset();
    Alpha(f <= 29 ? 12 * f : 300 - 10 * (f - 30));
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    // The same draw again on purpose: a second layer at the same alpha makes the picture denser
    // than a single pass.
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    Reset();
    if (f < 40) {
        if (int32_t* r = Spawn(*this, 0, 199)) {
            r[1] = (TargetX() + RandomInt(140) - 70) * 1000;
            r[2] = (TargetY() + RandomInt(200) - 140) * 1000;
            FillShard(r, 2400, 500, 300);
        }
    }
    for (int i = 0; i <= 199; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Alpha(r[9]);
        // Dividing by 500 instead of 1000 doubles the size that Decree would give the same word,
        // so a starting value of 300 is drawn at 0.6.
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 500.0, r[7] * TENTH, img[4]);
        Reset();
        StepShard(r, 102);
    }
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 200, 299)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[4] = RandomInt(400) + 400;
            r[5] = RandomInt(40) + 20;
            // The coin picks the side of the lean from straight up, 2700. Word 6 always gets the
            // sign opposite to that lean: a heading above 2700 goes with -5 or less, one below it
            // with 5 or more.
            if (RandomInt(1) == 0) {
                r[3] = RandomInt(240) + 2700;
                r[6] = -5 - RandomInt(10);
            } else {
                r[3] = 2700 - RandomInt(240);
                r[6] = RandomInt(10) + 5;
            }
        }
    }
    // The comets of 20107 and 20531, with their trails.
    TrailedComets(*this, f, 66.0, img[1]);
    // Each record is drawn twice in one place, a third of word 7 as plain alpha and two thirds as
    // added light: 150 gives 50 and 100. Word 3 is the speed, 4 the heading in tenths, 5 its turn
    // and 6 the size.
    for (int i = 300; i <= 999; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Alpha(r[7] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 660.0, 0, img[1]);
        Add(r[7] * 2 / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 660.0, 0, img[1]);
        Reset();
        r[0]++;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[6] = r[6] * 100 / 105;
        r[7] -= 5;
        if (r[7] < 0) r[0] = 0;
    }
    if (f < 30) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = 40000;
            r[2] = (TargetY() - 50) * 100;
            r[3] = 200 - RandomInt(400);
            r[4] = -RandomInt(200);
            r[5] = RandomInt(20) + 20;
            r[6] = 0;
            r[7] = RandomInt(40);
            r[8] = RandomInt(359);
            // Word 9 splits the motes into two strengths: 0 is drawn with the full word 7, 1 with
            // two thirds of it.
            r[9] = RandomInt(1) == 1 ? 0 : 1;
        }
    }
    for (int i = 1000; i <= 1499; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[9] == 0 ? r[7] : r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, img[0]);
        r[0]++;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        // The pull upwards grows after the move. From rest, ten steps lift the mote by 720
        // hundredths, about 7 pixels, and later steps by ever more.
        r[4] -= 16;
        // Word 0 serves as the age: the mote brightens while the count is below 20 and dims from
        // then on.
        r[7] += r[0] < 20 ? 2 : -2;
    }
    Shake(*this, f <= 49 ? 10 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20116::Animate(int f) { return Anim_20116(f, kAssets20116); }
void CSpell_20116::OnHit() {}

// ---- the grace of the jewel god

int CSpell_20117::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20117)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    // No reset follows any of these draws.
    Add(f <= 39 ? 12 * f : 255 - 25 * (f - 40));
    Matrix(*this, tx, ty, 0.75, 0.25, 6 * f * DEGREE, img[0]);
    // Three fades overlap: the turning disc peaks at frame 39, this wide one reaches 160 at frame
    // 40 and loses 25 a frame, and the last starts at 255 and is nearly gone by frame 21.
    Add(f <= 39 ? 4 * f : 160 - 25 * (f - 40));
    Matrix(*this, tx, ty, 9, 3, 0, img[3]);
    Add(255 - 12 * f);
    Rot(*this, tx, ty, 3.5 + 0.03 * f, 0, img[2]);
    // Rising motes in records of twenty words.
    if (f < 40) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = nullptr;
            // Searches by hand for the first wide record whose word 0 is 0. The motes need word 10
            // for their fade, one more than the words 0 to 9 the other effects use.
            for (int j = 500; j <= 999 && r == nullptr; j++) {
                if (WideRecord(*this, j)[0] == 0) r = WideRecord(*this, j);
            }
            if (r == nullptr) break;
            // Claims the record at once; otherwise the next pass of the loop in this same frame
            // would find it again.
            r[0] = 1;
            r[1] = (TargetX() + RandomInt(200) - 100) * 100;
            r[2] = (TargetY() + RandomInt(40) - 20) * 100;
            r[3] = 0;
            r[4] = -RandomInt(400) - 200;
            r[5] = RandomInt(45) + 15;
            r[6] = 0;
            r[7] = RandomInt(359);
            r[8] = RandomInt(4) + 2;
            r[9] = RandomInt(128) + 128;
            r[10] = -RandomInt(3) - 6;
        }
    }
    for (int j = 500; j <= 999; j++) {
        int32_t* r = WideRecord(*this, j);
        if (r[0] <= 0) continue;
        Add(r[9]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, img[1]);
        r[0]++;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] += r[8];
        r[9] += r[10];
    }
    return CloseFrame(*this, f);
}
void CSpell_20117::OnHit() { RegainHalf(*this); }

// ---- the two decrees

int CSpell_20118::Animate(int f) { return Decree(*this, f, kAssets20118, {128, 255, 128}); }
// Every enemy regains level percent of its maximum HP.
void CSpell_20118::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        // pendingHp counts damage as positive, so subtracting heals and adds to whatever is
        // already pending. The product is formed before the division: 950 maximum HP at level 5
        // gives 47.
        if (CUnit* u = battle->At(slot)) battle->pendingHp[slot] -= u->stats[STAT_MAX_HP] * level / 100;
    }
}

int CSpell_20119::Animate(int f) { return Decree(*this, f, kAssets20119, {128, 128, 255}); }
// Every enemy is cured of its ailments and of its lowered stats.
void CSpell_20119::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        CUnit* u = battle->At(slot);
        if (u == nullptr) continue;
        // Walks the state numbers from poison to death, so it depends on the ailments lying
        // together in that order. Both members of the entry are cleared.
        for (int st = STATE_POISON; st <= STATE_DEATH; st++) {
            if (u->stateValues[st].value > 0) u->stateValues[st] = {0, 0};
        }
        for (int st = STATE_ATK; st <= STATE_SPD; st++) {
            // Only negative values are lifted to 0: a stat at -20 returns to normal, one at +20
            // keeps its bonus, and the other member of the entry is left as it is.
            if (u->stateValues[st].value < 0) u->stateValues[st].value = 0;
        }
    }
}

// The summons flash of the underlings' call.
int CSpell_20120::Animate(int f) { return Anim_20007(f, kAssets20120); }
// The boss's main body comes back into slot 13 when that slot is free.
void CSpell_20120::OnHit() {
    // An occupant of the slot is left alone, unlike in 20126, which removes it first.
    if (battle != nullptr && battle->At(13) == nullptr) battle->SpawnEnemy(13, 9360, 1);
}

// ---- the secret sword

int CSpell::Anim_20121(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 45, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f >= 45) {
        Add(600 - 20 * (f - 45));
        // The picture is turned by a quarter circle and shrinks along one axis from 10 to 0.1 at
        // frame 75, the same frame in which its alpha reaches 0.
        Turned(*this, TargetX(), TargetY() - 40, 2, 10 - 0.33 * (f - 45), 1.5707961, img[3]);
        Reset();
    }
    if (f < 36) {
        if (int32_t* r = Spawn(*this, 200, 399)) {
            r[1] = TargetX() * 100 + 6000 - RandomInt(12000);
            r[2] = TargetY() * 100 + 6000 - RandomInt(12000);
            r[3] = RandomInt(150) + 50;
            r[4] = RandomInt(359);
            r[5] = RandomInt(100) + 100;
            r[6] = RandomInt(10) + 10;
            r[7] = 0;
            r[8] = 0;
        }
    }
    for (int i = 200; i <= 399; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 300.0, r[5] / 300.0, 0, img[1]);
        r[0]++;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[5] += r[6];
        if (r[8] == 0) {
            // Word 8 is the phase. The alpha climbs by 40 from 0, passes 255 on the seventh step
            // at 280, and from then on loses 10 a frame.
            r[7] += 40;
            if (r[7] >= 255) r[8] = 1;
        } else {
            r[7] -= 10;
        }
    }
    // Darts converging on the target; the spawn angle is taken in radians.
    if (f <= 29) {
        for (int n = 0; n < 6; n++) {
            int32_t* r = Spawn(*this, 400, 999);
            if (r == nullptr) break;
            const double a = RandomInt(359);
            const int tx = TargetX(), ty = TargetY();
            // The position is cut to a whole pixel before it becomes hundredths. Words 1 and 2
            // must be set before word 3, since the heading is worked out from them back to the
            // target.
            r[1] = (int32_t)(tx + std::cos(a) * 600) * 100;
            r[2] = (int32_t)(ty + std::sin(a) * 600) * 100;
            r[4] = 3000;
            r[5] = RandomInt(80) + 80;
            r[3] = (int32_t)(std::atan2((double)ty * 100 - r[2], (double)tx * 100 - r[1]) * 180 / 3.14159265);
        }
    }
    for (int i = 400; i <= 999; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        SetBlendMode(BLEND_SUBTRACT, 500);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 200.0, r[3] * DEGREE, img[2]);
        r[0]++;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // The size is also the lifetime: a dart starting at 80 dies on its fourteenth step, one at
        // 160 on its twenty-seventh. At 30 pixels a step the centre is 20 steps away, so small
        // darts vanish on the way and large ones cross it.
        r[5] -= 6;
        if (r[5] < 1) r[0] = 0;
    }
    if (f < 44 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 199)) {
            r[1] = TargetX();
            r[2] = TargetY();
            r[3] = 0;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = RandomInt(150) + 250;
            r[7] = -RandomInt(10) - 8;
            r[8] = RandomInt(30) + 10;
            r[9] = RandomInt(359);
        }
    }
    for (int i = 0; i <= 199; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[6]);
        // Word 3 is a growth factor shared by both axes, 4 and 5 are the proportions: 100, 50 and
        // 20 give 0.5 by 0.2. It starts at 0, so the burst opens out of the target. Words 1 and 2
        // are whole pixels here.
        Turned(*this, r[1], r[2], (r[3] / 100.0) * r[4] / 100, (r[3] / 100.0) * r[5] / 100, r[9] * DEGREE, img[0]);
        r[0]++;
        r[6] += r[7];
        r[3] += r[8];
    }
    Shake(*this, f <= 29 ? f / 2 : f <= 44 ? 15 : 0);
    if (f >= 45 && f <= 59) Flash(270 - 18 * (f - 45));
    return CloseFrame(*this, f);
}

int CSpell_20121::Animate(int f) { return Anim_20121(f, kAssets20121); }
// The target's MP is halved, and the caster regains as many percent of its
// maximum HP as the target keeps MP.
void CSpell_20121::OnHit() {
    if (battle == nullptr) return;
    int32_t percent = 0;
    const int t = battle->targetSlot;
    CUnit* target = battle->At(t);
    // Without a flagged target the percentage stays 0, and the caster's entry below then changes
    // by nothing.
    if (target != nullptr && battle->targetFlags[t] >= 1) {
        // Halving comes before the reading, so the percentage is what remains: 81 MP becomes 40,
        // and a caster with 2000 maximum HP regains 800. There is no upper limit here; 300 MP
        // gives 150 percent.
        target->mp = target->mp / 2;
        percent = (int32_t)target->mp;
    }
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    battle->targetFlags[battle->actorSlot] = 1;
    battle->pendingHp[battle->actorSlot] -= caster->stats[STAT_MAX_HP] * percent / 100;
}
