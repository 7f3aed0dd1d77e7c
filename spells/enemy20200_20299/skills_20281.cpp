// Enemy skills of the corridor guardian's rotation: the dark strike that
// carries six ailments, the magic strike that plunders MP and raised
// states, and the blast on the front row that erodes maximum HP. Their
// three bodies are run unchanged by classes of later sets.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20281 {
namespace {

const BodyAssets kAssets20281 = {
    {"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png", "img1/Spell/113.png"},
    {"bgm1/SE/Spell/20044.wav"}};
const BodyAssets kAssets20282 = {{"img1/Spell/139.png", "img1/Spell/027.png", "img1/Spell/159.png"},
                                 {"bgm1/SE/Spell/20091.wav"}};
const BodyAssets kAssets20283 = {
    {"img1/Spell/245.png", "img1/Spell/244.png", "img1/Spell/027.png", "img2/Spell/318.png"},
    {"bgm1/SE/Spell/20065.wav", "bgm1/SE/Spell/20043.wav"}};

constexpr double kDownward = 1.5707961;

// The shards of the strike: words 3 width (thousandths) and 4 its growth,
// 5 height and 6 its change, 7 angle (degrees), 8 alpha.
constexpr ShardNumbers kStrikeShards = {160, 500, 3, 15, 600, 640, 24, 24, 0, 180, 400, 128};
// Its sparks: spread 30 pixels, speed 2000 + R(4000) slowing by a sixth,
// scale 5 + R(100) hundredths, alpha 300 + R(200) fading by 15.
constexpr FlyingSparkNumbers kStrikeSparks = {30, 2000, 4000, 5, 100, 120, 15};

// A mote or rising spark of the plunder: words 1 x, 2 y (hundredths), 3
// heading (tenths of a degree), 4 speed, 5 scale, 6 turn. The heading and
// its turn are drawn as a pair, after x and y.
void FillRiser(int32_t* r, int x, int y, int speedBase, int speedRange, int scaleBase, int scaleRange) {
    r[1] = x;
    r[2] = y;
    if (RandomInt(1) == 0) {
        r[3] = 2700 + RandomInt(240);
        r[6] = -5 - RandomInt(10);
    } else {
        r[3] = 2700 - RandomInt(240);
        r[6] = 5 + RandomInt(10);
    }
    r[4] = speedBase + RandomInt(speedRange);
    r[5] = scaleBase + RandomInt(scaleRange);
}

void StepRiser(int32_t* r) {
    r[0] += 1;
    r[1] += StepX(r[4], r[3] * TENTH);
    r[2] += StepY(r[4], r[3] * TENTH);
    r[3] += r[6];
    r[4] = (r[4] + 3) * 110 / 100;
}

}  // namespace
}  // namespace skills_20281

using namespace skills_20281;

// ---- the dark strike: falling blades, a flattened ring, shards and sparks

int CSpell::Anim_20281(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {64, 26, 128, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    if (f >= 7 && f <= 16) {
        Add(300 - 30 * (f - 7));
        for (int k = 0; k < 2; k++) Rot(*this, tx, ty - 300 + 10 * (f - 7), 1.5, kDownward, img[0]);
        Rot(*this, tx, ty - 420 + 35 * (f - 7), 0.5, kDownward, img[1]);
    }
    if (f >= 20) {
        Add(255 - 7 * (f - 20));
        const double sx = 3.2 + 0.025 * (f - 20);
        for (int k = 0; k < 2; k++) Turned(*this, tx, ty, sx, sx / 3, 0, img[2]);
    }
    if (f == 20) SpawnShards(*this, 40, tx, ty, kStrikeShards);
    DrawShards(*this, img[3]);
    if (f == 20) SpawnFlyingSparks(*this, 66, 0, 65, tx, ty, kStrikeSparks);
    DrawFlyingSparks(*this, 0, 65, img[2], kStrikeSparks, false);
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    Shake(*this, f >= 20 && f <= 39 ? (45 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20281::Animate(int f) { return Anim_20281(f, kAssets20281); }
void CSpell_20281::OnHit() {}

// ---- the plunder: a spinning disc, a shrinking glow, motes, rising sparks
// and their trails

int CSpell::Anim_20282(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kAssets20282)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    Add(6 * f);
    Matrix(*this, tx, ty + 30, 0.6, 0.2, 3 * f * DEGREE, img[0]);
    Add(12 * f);
    Rot(*this, tx, ty - 30, 1.2 - 0.015 * f, 0, img[1]);
    // Motes, records 0-99.
    if (f <= 30) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            const int x = (tx + 30 - RandomInt(60)) * 100;
            const int y = (ty + 30 - RandomInt(60)) * 100;
            FillRiser(r, x, y, 80, 120, 10, 20);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[1]);
        StepRiser(r);
    }
    // Rising sparks from below the screen, records 200-299; each leaves a
    // trail on its even ages.
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 200, 299)) FillRiser(r, RandomInt(800) * 100, 70000, 400, 400, 20, 40);
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 66.0, 0, img[2]);
        StepRiser(r);
        if (r[0] % 2 != 0) continue;
        // A trail, records 300-999: 1 x, 2 y (hundredths), 3 speed, 4 heading
        // (tenths), 5 turn, 6 scale (x 660), 7 alpha.
        if (int32_t* t = Spawn(*this, 300, 999)) {
            t[1] = r[1];
            t[2] = r[2];
            t[3] = 400 + RandomInt(800);
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            t[6] = 12 * (f - 20) + 50 + RandomInt(200);
            t[7] = 200 + RandomInt(120);
        }
    }
    for (int k = 300; k <= 999; k++) {
        int32_t* t = Record(*this, k);
        if (t[0] <= 0) continue;
        Alpha(t[7] / 3);
        Rot(*this, t[1] / 100, t[2] / 100, t[6] / 660.0, 0, img[2]);
        Add(t[7] * 2 / 3);
        Rot(*this, t[1] / 100, t[2] / 100, t[6] / 660.0, 0, img[2]);
        t[0] += 1;
        t[1] += StepX(t[3], t[4] * TENTH);
        t[2] += StepY(t[3], t[4] * TENTH);
        t[3] = t[3] * 100 / 110;
        t[4] += t[5];
        t[6] = t[6] * 100 / 105;
        t[7] -= 5;
        if (t[7] < 0) t[0] = 0;
    }
    Reset();
    return CloseFrame(*this, f);
}

int CSpell_20282::Animate(int f) { return Anim_20282(f); }

// A hit takes the target's MP and its raised states; the caster keeps its
// modifiers at 100 or less, and lowered states stay with the target.
void CSpell_20282::OnHit() {
    const int slot = battle->targetSlot;
    if (slot < 0 || slot >= BATTLE_SLOT_COUNT || battle->targetFlags[slot] < 1) return;
    CUnit* target = battle->units[slot];
    if (target == nullptr) return;
    target->mp = 0;
    CUnit* caster = Caster();
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        StateValue& v = target->stateValues[state];
        if (v.value <= 0) continue;
        if (caster != nullptr) {
            int32_t& c = caster->stateValues[state].value;
            c += v.value;
            if (c > 100) c = 100;
        }
        v = {0, 0};
    }
}

// ---- the erosion: a sphere over the field, rings, sparks and embers

int CSpell::Anim_20283(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kAssets20283)) return ANIM_DONE;
    // The field of the sanctuary of 20313 and of the darkness of 20562.
    SanctuaryField(*this, f);
    Reset();
    Shake(*this, f <= 34 ? f / 2 : f <= 69 ? 18 - (f - 35) / 2 : 0);
    const int result = CloseFrame(*this, f);
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);  // after slot 0
    return result;
}

int CSpell_20283::Animate(int f) { return Anim_20283(f); }

// Each front-row member the blast is about to damage loses that much of its
// maximum HP, down to 1; its HP follows when the battle applies the damage.
void CSpell_20283::OnHit() {
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->units[slot];
        if (m == nullptr || battle->pendingHp[slot] <= 0) continue;
        m->stats[STAT_MAX_HP] -= battle->pendingHp[slot];
        if (m->stats[STAT_MAX_HP] <= 0) m->stats[STAT_MAX_HP] = 1;
    }
}
