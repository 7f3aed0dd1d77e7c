// The spells of roster character 41: the rain of seven coloured arrows, the
// twin columns with their turning beams and the burning sweep of fire balls.
// Each costs its caster something at the hit.
#include <algorithm>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00700 {
namespace {
const BodyAssets kArrows = {{"img2/Spell/361.png", "img2/Spell/362.png", "img2/Spell/363.png"}, {"bgm2/SE/Spell/00700.wav"}};
const BodyAssets kColumns = {{"img1/Spell/167.png", "img1/Spell/234.png", "img1/Spell/060.png", "img1/Spell/012.png",
                              "img1/Spell/133.png", "img1/Spell/231.png", "img1/Spell/233.png", "img1/Spell/055.png"},
                             {"bgm2/SE/Spell/00701.wav"}};
const BodyAssets kSweep = {{"img1/Spell/207.png", "img1/Spell/231.png", "img1/Spell/118.png", "img1/Spell/167.png",
                            "img1/Spell/053.png"},
                           {"bgm2/SE/Spell/00702.wav"}};

// The seven colours of the arrows, by place in a pool.
const int kColours[7][3] = {{255, 0, 0},   {255, 160, 0}, {255, 255, 0}, {32, 255, 0},
                            {0, 255, 220}, {0, 30, 255},  {210, 0, 255}};
void Tint(int colour) { SetDrawBrightness(kColours[colour][0], kColours[colour][1], kColours[colour][2]); }
void Untint() { SetDrawBrightness(255, 255, 255); }

// Coloured sparks left behind (trailing motes with a colour in word 8), spawned
// about a point in pixels.
void SpawnColourSparks(CSpell& s, int first, int last, int x, int y, int colour) {
    for (int n = 0; n < 2; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        r[1] = (x - RandomInt(160) + 80) * 100;
        r[2] = (y - RandomInt(160) + 80) * 100;
        FillTrailingMote(r);
        r[8] = colour;
    }
}
// They brighten with their age and shrink as they slow.
void DrawColourSparks(CSpell& s, int first, int last, int handle, double scaleDivisor) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(10 * r[0]);
        Tint(r[8]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / scaleDivisor, 0, handle);
        Untint();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[6] = r[6] * 100 / 105;
        r[3] = r[6];
        r[4] += r[5];
    }
}

// The caster pays for the three spells only in the front row, and with
// passive 442 half of the time.
bool PaysDrawback(CSpell& s) {
    if (s.battle == nullptr || s.battle->actorSlot < 0 || s.battle->actorSlot > 3) return false;
    if (s.Caster() == nullptr) return false;
    if (s.battle->SkillLevel(s.battle->actorSlot, 442) > 0 && RandomInt(99) < 50) return false;
    return true;
}
// Each front-row unit loses gauge and MP, neither below 0.
void DrainFrontRow(CSpell& s, int gauge, int mp, bool spareCharacter41) {
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = s.battle->units[slot];
        if (u == nullptr) continue;
        s.battle->actionGauge[slot] = std::max(s.battle->actionGauge[slot] - gauge, 0);
        if (!(spareCharacter41 && u->id == 41)) u->mp = std::max<int64_t>(u->mp - mp, 0);
    }
}
}  // namespace
}  // namespace chara700_00700

using namespace chara700_00700;

// Seven arrows rain on the target after seven shots have risen from below.
// Arrows 1000-1006 and shots 0-6: 1 x, 2 y (hundredths), 3 speed, 4 direction
// (tenths), 5 scale (hundredths), 6 turn (shots); sparks 100-999 and 1100-1999.
int CSpell_00700::Animate(int f) {
    if (!OpenFrame(*this, f, {98, 50, 160, 0}, kArrows)) return ANIM_DONE;
    const int head = imageHandles[0], trail = imageHandles[1], streak = imageHandles[2];
    if (f >= 48 && f <= 68 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1006)) {
            r[1] = (TargetX() + RandomInt(240) - 120) * 100;
            r[2] = -12000;
            r[3] = 8800;
            r[4] = RandomInt(100) + 850;
            r[5] = RandomInt(33) + 66;
        }
    }
    for (int k = 1000; k <= 1006; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int colour = k - 1000;
        Tint(colour);
        Add(500 - 20 * r[0]);
        Turned(*this, r[1] / 100, r[2] / 100, 5, 5 - 0.2 * r[0], r[4] * TENTH, streak);
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[4] * TENTH, head);
        Reset();
        Untint();
        r[0] += 1;
        if (r[2] < 70000) {
            r[1] += StepX(r[3], r[4] * TENTH);
            r[2] += StepY(r[3], r[4] * TENTH);
        }
        r[3] = r[3] * 105 / 100;
        if (r[2] < 70000) SpawnColourSparks(*this, 1100, 1999, r[1] / 100, r[2] / 100, colour);
    }
    DrawColourSparks(*this, 1100, 1999, head, 500.0);
    if (f <= 20 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 6)) {
            r[1] = (TargetX() + RandomInt(160) - 80) * 100;
            r[2] = 70000;
            r[3] = RandomInt(800) + 1600;
            if (RandomInt(1) == 1) {
                r[4] = 2580 - RandomInt(120);
                r[6] = RandomInt(4) + 8;
            } else {
                r[4] = RandomInt(120) + 2820;
                r[6] = -RandomInt(4) - 8;
            }
            r[5] = RandomInt(40) + 40;
        }
    }
    for (int k = 0; k <= 6; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Tint(k);
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, head);
        Untint();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 104 / 100;
        r[4] += r[6];
        if (r[0] < 50) SpawnColourSparks(*this, 100, 999, r[1] / 100, r[2] / 100, k);
    }
    DrawColourSparks(*this, 100, 999, trail, 1000.0);
    if (f >= 48 && f <= 67) Flash(486 - 7 * f);
    Reset();
    Shake(*this, f >= 48 && f <= 77 ? 78 - f : 0);
    return CloseFrame(*this, f);
}
// The arrows cost the caster (42 - 2 x level) percent of its maximum HP, never
// its last point.
void CSpell_00700::OnHit() {
    if (!PaysDrawback(*this)) return;
    CUnit* u = Caster();
    u->hp -= u->stats[STAT_MAX_HP] * (42 - 2 * level) / 100;
    if (u->hp <= 0) u->hp = 1;
}

// Two glows and four columns meet in the middle of the screen while beams turn
// out of the top and the bottom. Beams 0-499: 1 x, 2 y (pixels), 3 scale x
// (thousandths), 4 scale y (hundredths), 5 angle, 6 spin (tenths), 7 life, 8
// picture slot.
int CSpell_00701::Animate(int f) {
    if (!OpenFrame(*this, f, {112, 50, 160, 0}, kColumns)) return ANIM_DONE;
    auto fade = [f](int alpha) { return f > 99 ? 2755 - 25 * f : alpha; };
    Add(fade(10 * f));
    Turned(*this, 400, 300, 2, 0.02 * f + 0.05, 0, imageHandles[0]);
    Add(fade(10 * f - 200));
    Turned(*this, 400, 300, 2, 0.01 * f - 0.2, 0, imageHandles[1]);
    Reset();
    Add(fade(25 * f));
    for (int k = 2; k <= 5; k++) Rot(*this, 400, k < 4 ? 700 : -100, 0.02 * f + 3.6, 0, imageHandles[k]);
    Reset();
    if (f < 70) {
        for (int i = 0; i < 4; i++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = i % 2 == 1 ? 700 : -100;
            r[8] = i % 2 == 1 ? 7 : 6;
            r[3] = RandomInt(500) + 330;
            r[4] = RandomInt(500) + 250;
            r[5] = RandomInt(3599);
            r[6] = 16 - RandomInt(32);
            r[7] = 500;
        }
    }
    if (f < 100) {
        for (int k = 0; k <= 499; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            Add(255);
            Turned(*this, r[1], r[2], r[3] / 1000.0, r[4] / 100.0, r[5] * TENTH, imageHandles[r[8]]);
            Reset();
            r[0] += 1;
            r[4] = r[4] * 100 / 103;
            r[5] += r[6];
            r[7] -= 10;
            if (r[7] < 1) r[0] = 0;
        }
    }
    if (f >= 60 && f <= 99) Flash(6 * f - 360);
    if (f >= 100 && f <= 111) Flash(720 - 6 * f);
    Reset();
    Shake(*this, f < 100 ? f / 4 : 0);
    return CloseFrame(*this, f);
}
// The columns drain the whole front row's gauges, and 1 MP from each member
// other than character 41.
void CSpell_00701::OnHit() {
    if (PaysDrawback(*this)) DrainFrontRow(*this, 1000, 1, true);
}

// A burning sweep, fire balls crossing the screen with sparks, streaks and a
// field of embers under a red tint. Every pool in hundredths: streaks
// 1500-1999 (3 scale x, 4 scale y in thousandths, 5 alpha), sparks 100-999 (3
// speed, 4 direction in degrees, 5 scale in thousandths, 6 alpha), fire balls
// 0-99 (3 speed, 4 direction, 5 scale x, 6 scale y in hundredths), embers
// 1000-1499 (drifting motes).
int CSpell_00702::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 50, 160, 0}, kSweep)) return ANIM_DONE;
    const int sweep = imageHandles[0], spark = imageHandles[1], ball = imageHandles[2], band = imageHandles[3];
    if (f <= 39) {
        Add(8 * f);
        Rot(*this, -400, 400, 0.2 * f + 4, 0, sweep);
        Reset();
    }
    if (f >= 40 && f <= 64) {
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 1500, 1999);
            if (r == nullptr) break;
            r[1] = -10000;
            r[2] = RandomInt(600) * 100;
            r[3] = RandomInt(360) + 120;
            r[4] = RandomInt(80) + 60;
            r[5] = RandomInt(100) + 40;
        }
    }
    for (int k = 1500; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[4] / 1000.0, 0, sweep);
        r[0] += 1;
        // The width more than doubles a frame; held where the streak already
        // covers its row.
        r[3] = (int32_t)std::min<int64_t>((int64_t)r[3] + (int64_t)r[3] * 100 / 94, 20000);
        r[4] -= 4;
        if (r[4] < 0) r[0] = 0;
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, spark);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 120;
        r[5] = r[5] * 100 / 105;
        if (r[5] < 20) r[0] = 0;
    }
    if (f <= 28 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = -10000;
            r[2] = 2400 * f - RandomInt(120) * 100 + 6000;
            r[3] = 7000;
            r[4] = 0;
            r[5] = 200;
            r[6] = 500;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255 - 8 * r[0]);
        Turned(*this, 400, r[2] / 100, 1.2, 0.2, 0, band);
        Alpha(128);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, 0, ball);
        Add(255);
        Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, 0, ball);
        Reset();
        r[0] += 1;
        // Balls long off the screen stop speeding and growing, so their
        // numbers stay in range.
        r[1] = (int32_t)std::min<int64_t>((int64_t)r[1] + StepX(r[3], r[4] * DEGREE), 1000000);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = std::min(r[3] * 11 / 10, 1000000);
        r[6] = std::min(r[6] * 11 / 10, 50000);
        for (int n = 0; n < 5; n++) {
            int32_t* p = Spawn(*this, 100, 999);
            if (p == nullptr) break;
            p[1] = r[1];
            p[2] = r[2];
            p[3] = RandomInt(2000) + 400;
            p[4] = RandomInt(359);
            p[5] = RandomInt(240) + 120;
            p[6] = RandomInt(150) + 200;
        }
    }
    if (f >= 40 && f <= 79) {
        for (int n = 0; n < 48; n++) {
            int32_t* r = Spawn(*this, 1000, 1499);
            if (r == nullptr) break;
            r[1] = 8000 * f - RandomInt(200) * 100 - 310000;
            r[2] = RandomInt(600) * 100;
            FillMote(r);
        }
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, sweep);
        Reset();
    }
    DrawMotes(*this, 1000, 1499, imageHandles[4]);
    if (f >= 40 && f <= 79) {
        Add(96);
        DrawBox(0, 0, 800, 600, MakeColour(255, 0, 0), 1);
        Flash(7 * f - 280);
    }
    if (f >= 80 && f <= 99) Flash(1000 - 10 * f);
    Reset();
    int shake = 0;
    if (f <= 19) shake = 20;
    else if (f <= 29) shake = 2 * (30 - f);
    else if (f >= 40 && f <= 69) shake = 30 - (f - 40) / 2;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
// The sweep drains the front row's gauges and MP and lowers the five
// modifiers by 10, not below their floor.
void CSpell_00702::OnHit() {
    if (!PaysDrawback(*this)) return;
    DrainFrontRow(*this, 2000, 2, false);
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        for (int state = STATE_ATK; state <= STATE_SPD; state++)
            u->stateValues[state].value = std::max(u->stateValues[state].value - 10, -50);
    }
}
