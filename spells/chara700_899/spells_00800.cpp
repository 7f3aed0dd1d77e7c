// The spells 800-803, each a further spell an item unlocks: the blessing
// that heals and cures the front row, the stance of double strikes and the
// quarter guard, the raid of the night on every opponent and the boost of
// the allies' row.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00800 {
namespace {
const BodyAssets kP80Blessing = {{"img1/Spell/047.png", "img1/Spell/043.png", "img1/Spell/011.png", "img1/Spell/044.png",
                                  "img1/Spell/014.png"},
                                 {"bgm1/SE/Spell/20001.wav"}};
const BodyAssets kP80Stance = {{"img1/Spell/012.png"}, {"bgm1/SE/Spell/00724.wav"}};
// Slots 0-3 stay empty.
const BodyAssets kP80Raid = {{nullptr, nullptr, nullptr, nullptr, "img1/Spell/178.png", "img1/Spell/089.png",
                              "img1/Spell/133.png", "img1/Spell/090.png", "img1/Spell/046.png"},
                             {"bgm3/SE/Spell/00802.wav"}};

// 800's pools: motes, the two rings and their sparks, the light columns.
constexpr int P80_MOTES = 0, P80_LOWER = 300, P80_LOWER_SPARKS = 800, P80_UPPER = 1800, P80_UPPER_SPARKS = 2300,
              P80_COLUMNS = 3300;
// 802's pools: impact points, raiders, sparks and shards.
constexpr int P80_POINTS = 0, P80_RAIDERS = 100, P80_SPARKS = 200, P80_SHARDS = 1200;

// A ring of ten lights about the target, 20 pixels below or above it,
// widening on an ellipse and shedding growing sparks. Lights: words 1, 2
// centre, 3 position angle, 4 radius (hundredths), 5 angle step, 6 scale
// (thousandths); sparks (growing sparks, scale in 4000ths).
void Ring(CSpell& s, int f, int lights, int sparks, int dy, int step, int lightHandle, int sparkHandle) {
    if (f == 1) {
        for (int k = 0; k < 10; k++) {
            int32_t* r = Spawn(s, lights, lights + 499);
            if (r == nullptr) break;
            r[1] = s.TargetX() * 100;
            r[2] = s.TargetY() * 100 + dy;
            r[3] = 36 * k - 2;
            r[4] = 2000;
            r[5] = step;
            r[6] = 100;
        }
    }
    for (int k = lights; k <= lights + 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(r[1] + std::cos(r[3] * DEGREE) * r[4]);
        const int32_t y = (int32_t)(r[2] + std::sin(r[3] * DEGREE) * r[4] / 3);
        Add(std::min(255, 10 * r[0]));
        Rot(s, x / 100, y / 100, r[6] / 1000.0, 8 * r[0] * DEGREE, lightHandle);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[3] += r[5];
        r[4] = r[4] * 108 / 100;
        r[6] = r[6] * 102 / 100;
        if (int32_t* p = Spawn(s, sparks, sparks + 999)) {
            p[1] = x + RandomInt(12) - 6;
            p[2] = y + RandomInt(12) - 6;
            p[3] = RandomInt(359);
            p[4] = RandomInt(400) + 100;
            p[5] = RandomInt(700) + 10 * f + 300;
            p[6] = RandomInt(8) + 2;
            p[7] = RandomInt(359);
            p[8] = RandomInt(150) + 100;
            p[9] = 4 - RandomInt(8);
        }
    }
    DrawGrowingSparks(s, sparks, sparks + 999, sparkHandle, 4000.0);
    Reset();
}
}  // namespace
}  // namespace chara700_00800

using namespace chara700_00800;

// Motes rising at the target, two rings of lights turning apart below and
// above it, and light columns. It never writes the shake.
int CSpell_00800::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 40, 160, 0}, kP80Blessing)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f <= 49) SpawnSparks(*this, P80_MOTES, P80_MOTES + 299, 1, SparksAtTarget(*this, 1000, 1500));
    DrawSparks(*this, P80_MOTES, P80_MOTES + 299, h[3], 104);
    Ring(*this, f, P80_LOWER, P80_LOWER_SPARKS, 2000, 5, h[0], h[1]);
    Ring(*this, f, P80_UPPER, P80_UPPER_SPARKS, -2000, -5, h[2], h[3]);
    if (f <= 50 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, P80_COLUMNS, P80_COLUMNS + 199)) {
            r[1] = (TargetX() + 140 - RandomInt(280)) * 100;
            r[2] = 30000;
            r[3] = 0;
            r[4] = RandomInt(80) + 60;
            r[5] = 10000;
            r[6] = RandomInt(150) + 100;
        }
    }
    chara700_forms::DrawColumns(*this, P80_COLUMNS, P80_COLUMNS + 199, h[4]);
    return CloseFrame(*this, f);
}
// Every hit member heals (2 level + 10) percent of its maximum HP instead of
// the small heal computed; with an even chance every member's lowered
// modifiers end, the reserve row's too.
void CSpell_00800::OnHit() {
    if (battle == nullptr) return;
    const bool clear = RandomInt(1) == 1;
    for (int slot = 0; slot <= 11; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        if (battle->pendingHp[slot] != 0) battle->pendingHp[slot] = -(u->stats[STAT_MAX_HP] * (2 * level + 10) / 100);
        if (!clear) continue;
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            if (u->stateValues[state].value < 0) u->stateValues[state] = {0, 0};
        }
    }
}

int CSpell_00801::Animate(int f) { return Anim_00724(f, kP80Stance); }
// The caster takes the quarter guard and the double strikes.
void CSpell_00801::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    u->stateValues[chara700_states::QUARTER_GUARD].value = 1;
    u->stateValues[chara700_states::DOUBLE_STRIKE].value = 1;
}

// Points over the screen, each struck by a raider flying through it, then
// bursting in shards and sparks. Points 0-99 (hundredths); raiders 100-199:
// 1, 2 aim (hundredths), 3 distance, 4 direction, 5 distance step, 6 size;
// sparks 200-1199 (a burst); shards 1200-1999: 3 width, 4 its growth, 5
// height (thousandths), 6 its step, 7 angle, 8 alpha.
int CSpell_00802::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 46, 160, 0}, kP80Raid)) return ANIM_DONE;
    const int* h = imageHandles;
    if (f <= 39 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, P80_POINTS, P80_POINTS + 99)) {
            r[1] = RandomInt(800) * 100;
            r[2] = RandomInt(600) * 100;
        }
    }
    for (int k = P80_POINTS; k <= P80_POINTS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int t = r[0];
        if (t > 9) {
            Add(220 - 10 * t);
            Rot(*this, r[1] / 100, r[2] / 100, 2, 0, h[6]);
            Reset();
            Add(300 - 10 * t);
            Rot(*this, r[1] / 100, r[2] / 100, 2 + 0.1 * (t - 10), 0, h[8]);
            Reset();
        }
        if (t == 1) {
            if (int32_t* a = Spawn(*this, P80_RAIDERS, P80_RAIDERS + 99)) {
                a[1] = r[1];
                a[2] = r[2];
                a[3] = 200000;
                a[4] = RandomInt(50) - 25;
                if (RandomInt(1) == 1) a[4] += 180;
                a[5] = -20000;
                a[6] = 100;
            }
        }
        if (t == 10) {
            for (int n = 0; n < 30; n++) {
                int32_t* p = Spawn(*this, P80_SHARDS, P80_SHARDS + 799);
                if (p == nullptr) break;
                p[1] = r[1];
                p[2] = r[2];
                p[3] = RandomInt(400) + 50;
                p[4] = RandomInt(10) + 2;
                p[5] = RandomInt(1200) + 300;
                p[6] = -(RandomInt(30) + 60);
                p[7] = RandomInt(359);
                p[8] = RandomInt(200) + 400;
            }
            chara700_forms::SpawnBurst(*this, P80_SPARKS, P80_SPARKS + 999, 12, r[1], r[2], 0);
        }
        r[0] += 1;
    }
    for (int k = P80_RAIDERS; k <= P80_RAIDERS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int32_t x = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t y = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Turned(*this, x / 100, y / 100, r[6] / 60.0, r[6] / 30.0, r[4] * DEGREE, h[4]);
        Reset();
        r[0] += 1;
        r[3] += r[5];
    }
    chara700_forms::DrawBurst(*this, P80_SPARKS, P80_SPARKS + 999, h[7]);
    for (int k = P80_SHARDS; k <= P80_SHARDS + 799; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 840.0, r[5] / 1000.0, r[7] * DEGREE, h[5]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
    int b = 0;
    if (f >= 10 && f <= 15) b = 12 - 2 * (f - 10);
    else if (f >= 16 && f <= 45) b = 16 - 2 * ((f - 16) % 6);
    else if (f >= 46 && f <= 57) b = 12 - (f - 46);
    Shake(*this, 2 * b);
    return CloseFrame(*this, f);
}
void CSpell_00802::OnHit() {}

int CSpell_00803::Animate(int f) { return Anim_00738(f, chara700_assets::ALLIES_GLOW); }
void CSpell_00803::OnHit() {}
