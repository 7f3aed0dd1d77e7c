// Enemy skills 20138-20149: the stat buffs and debuffs, the demon palm, the
// golden companions, the healing, the boss's third form and the two
// calamity strikes that cut the maximum HP.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace enemy20100;

namespace {

const BodyAssets kRisingMagic = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20139 = {{"img1/Spell/261.png", "img1/Spell/106.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20140 = {{"img1/Spell/017.png", "img1/Spell/103.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20141 = {{"img2/Spell/324.png", "img1/Spell/005.png", "img2/Spell/320.png",
                                  "img2/Spell/325.png", "img1/Spell/053.png"},
                                 {"bgm1/SE/Spell/20028.wav"}};
const BodyAssets kAssets20142 = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20143 = {{"img1/Spell/131.png", "img1/Spell/008.png", "img1/Spell/007.png",
                                  "img1/Spell/005.png", "img1/Spell/001.png", "img1/Spell/009.png",
                                  "img1/Spell/167.png", "img1/Spell/043.png"},
                                 {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20144 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20145 = {{"img1/Spell/201.png"}, {"bgm1/SE/Spell/20087.wav"}};
const BodyAssets kAssets20146 = {{"img1/Spell/184.png", "img1/Spell/034.png"}, {"bgm2/SE/Spell/20146.wav"}};
const BodyAssets kAssets20148 = {{"img1/Spell/072.png", "img1/Spell/141.png", "img1/Spell/113.png",
                                  "img1/Spell/135.png", "img1/Spell/067.png"},
                                 {"bgm2/SE/Spell/20148.wav"}};
const BodyAssets kAssets20149 = {{"img1/Spell/072.png", "img1/Spell/141.png", "img1/Spell/113.png",
                                  "img1/Spell/135.png", "img1/Spell/159.png"},
                                 {"bgm2/SE/Spell/20149.wav"}};

// The companions of the golden one, by level.
struct Companions {
    int level, first, second;
};
const Companions kCompanions[] = {{1, 9181, 9182}, {2, 9311, 9312}};

// A head of the sweeping arcs (records 0-99), in tenths of a degree: words 1
// x, 2 y (hundredths), 3 heading, 4 speed, 5 draw angle, 6 trail scale
// (hundredths), 7 turn, 8 trail alpha. Two half-steps a frame, each leaving
// a trail in records 100-999; the head dies once far off the screen.
void MoveHeads(CSpell& s) {
    for (int i = 0; i <= 99; i++) {
        int32_t* h = Record(s, i);
        if (h[0] <= 0) continue;
        for (int n = 0; n < 2; n++) {
            h[1] += StepX(h[4], h[3] * TENTH);
            h[2] += StepY(h[4], h[3] * TENTH);
            h[3] += h[7];
            h[5] += h[7];
            if (int32_t* t = Spawn(s, 100, 999)) {
                t[1] = h[1];
                t[2] = h[2];
                t[3] = h[3];
                t[4] = h[4];
                t[5] = h[5];
                t[6] = h[6];
                t[7] = h[8];
            }
        }
        if (h[1] < -10000 || h[1] >= 100000 || h[2] < -10000 || h[2] >= 80000) h[0] = 0;
    }
}
// The two passes over the trails: under alpha with picture 1 (twice), then
// additive with picture 0 (`glowDraws` times), aging and fading them.
void DrawTrails(CSpell& s, int glowDraws) {
    const int32_t* img = s.imageHandles;
    for (int i = 100; i <= 999; i++) {
        int32_t* t = Record(s, i);
        if (t[0] <= 0) continue;
        Alpha(t[7]);
        for (int n = 0; n < 2; n++) Rot(s, t[1] / 100, t[2] / 100, t[6] / 100.0, t[5] * TENTH, img[1]);
        Reset();
    }
    for (int i = 100; i <= 999; i++) {
        int32_t* t = Record(s, i);
        if (t[0] <= 0) continue;
        Add(t[7] / 2);
        for (int n = 0; n < glowDraws; n++) Rot(s, t[1] / 100, t[2] / 100, t[6] / 100.0, t[5] * TENTH, img[0]);
        Reset();
        t[0]++;
        t[7] = t[7] * 100 / 108 - 2;
        if (t[7] < 10) t[0] = 0;
    }
}

}  // namespace

// Every front-row member wounded loses as much maximum HP as the damage.
void enemy20100::CutMaxHpByDamage(CSpell& s) {
    if (s.battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = s.battle->At(slot);
        if (u == nullptr || s.battle->pendingHp[slot] <= 0) continue;
        u->stats[STAT_MAX_HP] -= s.battle->pendingHp[slot];
        if (u->stats[STAT_MAX_HP] <= 0) u->stats[STAT_MAX_HP] = 1;
    }
}

// The rising columns and rings of the magic rising.
int CSpell_20138::Animate(int f) { return Anim_00508(f, kRisingMagic); }
void CSpell_20138::OnHit() {}

// ---- the blue shining light

// The glow over the target and the rays from the screen's centre; later
// sets run it with their own pictures.
int CSpell::Anim_20139(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {50, 20, 128, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    Add(255 - f);
    Rot(*this, TargetX(), TargetY() - 40, 0.8 * f, 0, img[1]);
    SetBlendMode(BLEND_NONE, 255);
    if (f >= 2 && f <= 24) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 500, 599);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 280;
            r[3] = RandomInt(320) + 50;
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -12 - RandomInt(6);
        }
    }
    for (int i = 500; i <= 599; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, 400, 280, r[3] / 100.0, 2.0, r[4] * TENTH, img[0]);
        Reset();
        r[0]++;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] <= 0) r[0] = 0;
    }
    return CloseFrame(*this, f);
}

int CSpell_20139::Animate(int f) { return Anim_20139(f, kAssets20139); }
void CSpell_20139::OnHit() {}

// The two drifts of glints of the blue shining body.
int CSpell_20140::Animate(int f) { return Anim_00598(f, kAssets20140); }
void CSpell_20140::OnHit() {}

// ---- the demon palm

// The bursts about the target; later sets run it with their own pictures.
int CSpell::Anim_20141(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 24, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    int32_t* w = animScratch.Words();
    // Bursts of three words {age, x, y}; the start index is f / 8.
    if (f <= 32 && f % 6 == 0) {
        int32_t* b = w + 3 * (f / 8);
        b[0] = 1;
        b[1] = TargetX() + 80 - RandomInt(160);
        b[2] = TargetY() + 80 - RandomInt(160);
    }
    for (int k = 0; k < 20; k++) {
        int32_t* b = w + 3 * k;
        const int n = b[0];
        if (n < 1 || n > 23) continue;
        Add(240 - 8 * n);
        Rot(*this, b[1], b[2], 0.8 - 0.1 * n, 0, img[0]);
        Rot(*this, b[1], b[2], 0.4 - 0.05 * n, 3.14, img[0]);
        if (n < 8) {
            Add(20 * n);
            Rot(*this, b[1], b[2], 5 - 0.7 * n, 0, img[2]);
        } else {
            Add(255 - 20 * (n - 8));
            Rot(*this, b[1], b[2], (n - 8) + 0.4, 0, img[1]);
            Rot(*this, b[1], b[2], 5 * (n - 8) + 1, 0, img[1]);
            Add(184 - 8 * n);
            Rot(*this, b[1], b[2], 0.6 * (n - 8) + 1, 0, img[4]);
        }
        b[0]++;
    }
    Reset();
    Shake(*this, f >= 8 && f <= 44 ? 10 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20141::Animate(int f) { return Anim_20141(f, kAssets20141); }
void CSpell_20141::OnHit() {}

// ---- the golden return and guard

int CSpell_20142::Animate(int f) { return Anim_20007(f, kAssets20142); }
// The two companions of the golden one come where their slots are free.
void CSpell_20142::OnHit() {
    if (battle == nullptr) return;
    for (const Companions& c : kCompanions) {
        if (c.level != level) continue;
        if (battle->At(15) == nullptr) battle->SpawnEnemy(15, c.first, 1);
        if (battle->At(16) == nullptr) battle->SpawnEnemy(16, c.second, 1);
    }
}

int CSpell_20143::Animate(int f) { return Anim_00503(f, kAssets20143); }
void CSpell_20143::OnHit() {}

// ---- the power of healing

// The rising sparkles of the healing light.
int CSpell_20144::Animate(int f) { return Anim_00633(f, kAssets20144); }
// The ally regains level percent of its maximum HP.
void CSpell_20144::OnHit() {
    if (battle == nullptr) return;
    const int t = battle->targetSlot;
    if (CUnit* u = battle->At(t)) battle->pendingHp[t] -= u->stats[STAT_MAX_HP] * level / 100;
}

// ---- the third form

// The white-out of the leap.
int CSpell_20145::Animate(int f) { return Anim_20087(f, kAssets20145); }
// The boss takes its third form and calls its guards where they are free.
void CSpell_20145::OnHit() {
    TakeBossForm(*this, 3);
    if (battle == nullptr) return;
    if (battle->At(12) == nullptr) battle->SpawnEnemy(12, 305, 1);
    if (battle->At(14) == nullptr) battle->SpawnEnemy(14, 305, 1);
}

int CSpell_20146::Animate(int f) { return Anim_01497(f, kAssets20146); }
void CSpell_20146::OnHit() {}

// The rising columns and rings of the shaman's strengthening.
int CSpell_20147::Animate(int f) { return Anim_00508(f, kRisingMagic); }
void CSpell_20147::OnHit() {}

// ---- the great scythe and blade of calamity

int CSpell_20148::Animate(int f) {
    const BodyAssets& assets = kAssets20148;
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, assets)) return ANIM_DONE;
    if (f <= 30 && f % 3 == 0) {
        if (int32_t* h = Spawn(*this, 0, 99)) {
            const int heading = RandomInt(3599);
            h[1] = (int32_t)(std::cos((heading + 1800) * TENTH) * 50000 + 48000);
            h[2] = (int32_t)(std::sin((heading + 1800) * TENTH) * 50000 + 32000);
            h[3] = heading + 240;
            h[4] = (RandomInt(150) + 100) * (200 * f + 4000) / 100;
            h[5] = h[3] + 20;
            h[6] = h[4] / 70;
            h[7] = -h[4] / 180;
            h[8] = 2 * f + 100;
        }
    }
    MoveHeads(*this);
    DrawTrails(*this, 2);
    for (int start = 0; start <= 40; start += 8) {
        if (f >= start && f <= start + 9) Flash(80 - 8 * (f - start));
    }
    Shake(*this, f <= 49 ? 18 : 0);
    return CloseFrame(*this, f);
}

void CSpell_20148::OnHit() { CutMaxHpByDamage(*this); }

// The blade's burst and rays, which the maximum-HP cut of a later boss repeats.
int CSpell::Anim_20149(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 160, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f == 10) {
        for (int n = 0; n < 80; n++) {
            int32_t* r = Spawn(*this, 1200, 1499);
            if (r == nullptr) break;
            r[1] = (TargetX() + 30 - RandomInt(60)) * 100;
            r[2] = (TargetY() - RandomInt(60)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(3000) + 2600;
            r[5] = RandomInt(50) + 5;
            r[6] = RandomInt(359);
            r[7] = RandomInt(200) + 300;
        }
    }
    for (int i = 1200; i <= 1499; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[4]);
        r[0]++;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 120;
        r[7] -= 12;
    }
    Reset();
    // Rays in records of twenty words 2000-2099; the angle is also the scale.
    if (f == 10) {
        for (int n = 0; n < 50; n++) {
            int32_t* r = nullptr;
            for (int j = 2000; j <= 2099 && r == nullptr; j++) {
                if (WideRecord(*this, j)[0] == 0) r = WideRecord(*this, j);
            }
            if (r == nullptr) break;
            r[0] = 1;
            r[1] = TargetX() * 100;
            r[2] = TargetY() * 100;
            r[3] = RandomInt(2400) + 2400;
            r[4] = RandomInt(359);
            r[5] = RandomInt(359);
            r[6] = RandomInt(2) + 1;
            if (RandomInt(1) == 0) r[6] = -r[6];
            r[7] = RandomInt(60) + 60;
        }
    }
    for (int j = 2000; j <= 2099; j++) {
        int32_t* r = WideRecord(*this, j);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] * DEGREE, r[5] * DEGREE, img[4]);
        SetBlendMode(BLEND_NONE, 0);
        r[0]++;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 110;
        r[5] += r[6];
        r[7] -= 4;
    }
    if (f == 10) {
        if (int32_t* h = Spawn(*this, 0, 99)) {
            h[3] = 900;
            h[1] = (int32_t)(tx * 100 + std::cos(4.1887896) * 60000) + 22000;
            h[2] = (int32_t)(ty * 100 + std::sin(4.1887896) * 60000);
            h[4] = 8000;
            h[5] = 920;
            h[6] = 266;
            h[7] = -44;
            h[8] = 255;
        }
    }
    MoveHeads(*this);
    DrawTrails(*this, 1);
    if (f == 10) {
        for (int n = 0; n < 61; n++) {
            int32_t* r = Spawn(*this, 1000, 1199);
            if (r == nullptr) break;
            r[1] = TargetX() * 100;
            r[2] = TargetY() * 100 - 3000;
            if (n < 60) {
                r[3] = RandomInt(600) + 60;
                r[4] = RandomInt(10) + 2;
                r[5] = RandomInt(1600) + 300;
                r[6] = -20 - RandomInt(30);
                r[7] = RandomInt(180);
                r[8] = RandomInt(320) + 560;
            } else {
                r[3] = 1200;
                r[4] = 15;
                r[5] = 2100;
                r[6] = -40;
                r[7] = -20;
                r[8] = 700;
            }
        }
    }
    for (int i = 1000; i <= 1199; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, img[2]);
        Reset();
        r[0]++;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 20;
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
    if (f >= 10 && f <= 29) Flash(240 - 8 * f);
    Shake(*this, f >= 10 && f <= 39 ? 40 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_20149::Animate(int f) { return Anim_20149(f, kAssets20149); }
void CSpell_20149::OnHit() { CutMaxHpByDamage(*this); }
