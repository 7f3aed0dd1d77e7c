// The spells of roster character 52: the pillar of light whose element and
// effects follow the caster's stance, the halo of rays and petals that ends
// an enemy's invincibility, and the prayer that heals the more, the more the
// ally suffers.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00755 {
namespace {
const BodyAssets kP52Pillar = {{"img2/Spell/338.png", "img1/Spell/255.png", "img1/Spell/009.png", "img1/Spell/005.png",
                             "img1/Spell/004.png"},
                            {"bgm3/SE/Spell/00755.wav"}};
const BodyAssets kP52Halo = {{nullptr, "img1/Spell/151.png", "img2/Spell/319.png", "img2/Spell/378.png",
                           "img2/Spell/368.png", "img2/Spell/318.png", "img1/Spell/053.png", "img1/Spell/014.png",
                           "img1/Spell/017.png", "img1/Spell/027.png"},
                          {"bgm3/SE/Spell/00756.wav"}};
const BodyAssets kP52Prayer = {{"img1/Spell/057.png", "img1/Spell/033.png"}, {"bgm1/SE/Spell/00658.wav"}};

// 756's pools (rays, trails; petals in wide records) and its halo's size.
constexpr int P52_RAYS = 0, P52_TRAILS = 1000, P52_PETALS = 1500, P52_HALO = 99000;
}  // namespace
}  // namespace chara700_00755

using namespace chara700_00755;

int CSpell_00755::Animate(int f) { return Anim_00755(f, kP52Pillar); }
// In the evil stance each raised modifier of the target (ATK to EVA) is
// cancelled with a chance of 5 level + 30 in 100, one draw each.
void CSpell_00755::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr || battle == nullptr || u->stateValues[chara700_states::RULER_EVIL].value < 1) return;
    CUnit* t = battle->units[battle->targetSlot];
    if (t == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        if (t->stateValues[state].value < 1) continue;
        if (RandomInt(99) < 5 * level + 30) t->stateValues[state].value = 0;
    }
}

// The growing halo, rays flying out with their short trails, and petals
// swelling at the middle. Rays 0-999: 1 x, 2 y (hundredths), 3 heading, 4
// speed, 5 growth, 6 size, 7 alpha (also their turn in degrees), 8 turn, 9
// picture slot; trails 1000-2999: 3 size, 4 alpha, 5 picture slot; petals
// (wide records 1500-1699, pixels): 3 size, 4 growth, 5, 6 width and height
// (percent), 7 alpha, 8 its change, 9 angle, 10 picture slot.
int CSpell_00756::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, kP52Halo)) return ANIM_DONE;
    const int* h = imageHandles;
    int32_t& halo = animScratch[P52_HALO];
    if (f == 0) halo = 0;
    if (f <= 70) {
        Add(3 * f + 60);
        Rot(*this, 400, 300, halo / 1000.0, 8 * f * DEGREE, h[1]);
        Reset();
        halo += f <= 19 ? (f - 20) * (f - 20) / 2 : 10;
    }
    // Rays of frames 64 on would take a picture slot that is never loaded:
    // none are made.
    for (int n = 0; n < 10 && f <= 63; n++) {
        int32_t* r = Spawn(*this, P52_RAYS, P52_RAYS + 999);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = RandomInt(359);
        const int m = RandomInt(1200);
        r[4] = m + 600;
        r[5] = (1000 - m) / 60 + 3;
        r[6] = 100;
        r[7] = 80;
        r[8] = RandomInt(3) + 1;
        r[9] = 6 + f / 16;
    }
    for (int k = P52_RAYS; k <= P52_RAYS + 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (f >= 25) {
            Add(r[7]);
            Plain(r[1] / 100, r[2] / 100, r[6] / 3000.0, r[7] * DEGREE, h[r[9]]);
            Reset();
        }
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[6] += r[5];
        r[3] += r[8];
        r[4] = r[4] * 106 / 100;
        if (r[1] < -8000 || r[1] > 88000 || r[2] < -8000 || r[2] > 68000) r[0] = 0;
        if (int32_t* t = Spawn(*this, P52_TRAILS, P52_TRAILS + 1999)) {
            t[1] = r[1];
            t[2] = r[2];
            t[3] = r[6];
            t[4] = r[7];
            t[5] = r[9];
        }
    }
    for (int k = P52_TRAILS; k <= P52_TRAILS + 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (f >= 25) {
            Add(r[4]);
            Plain(r[1] / 100, r[2] / 100, r[3] / 4000.0, r[4] * DEGREE, h[r[5]]);
            Reset();
        }
        r[0] += 1;
        if (r[0] > 4) r[0] = 0;
    }
    if (f <= 70 && f % 2 == 0) {
        if (int32_t* r = SpawnWide(*this, P52_PETALS, P52_PETALS + 199)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 0;
            r[4] = RandomInt(20) + 20;
            r[5] = RandomInt(90) + 10;
            r[6] = RandomInt(90) + 10;
            r[7] = 4 * f + 80;
            r[8] = -(RandomInt(10) + 8);
            r[9] = RandomInt(359);
            r[10] = 2 + f / 16;
        }
    }
    for (int k = P52_PETALS; k <= P52_PETALS + 199 && f <= 69; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(f >= 30 ? r[7] : r[7] * f / 30);
        const double size = r[3] / 100.0;
        for (int n = 0; n < 3; n++) Turned(*this, 400, 300, size * r[5] / 100, size * r[6] / 100, r[9] * DEGREE, h[r[10]]);
        Reset();
        r[0] += 1;
        r[7] += r[8];
        r[3] += r[4];
    }
    if (f >= 50 && f <= 69) Flash(11 * f - 550);
    if (f >= 70 && f <= 79) Flash(1120 - 14 * f);
    Reset();
    Shake(*this, f >= 20 && f <= 69 ? (f - 20) / 10 + 5 : 0);
    return CloseFrame(*this, f);
}
// An enemy's halo ends its own invincibility.
void CSpell_00756::OnHit() {
    if (battle == nullptr || battle->actorSlot < 12) return;
    if (CUnit* u = Caster()) u->stateValues[chara700_states::INVINCIBLE].value = 0;
}

int CSpell_00757::Animate(int f) { return Anim_00598(f, kP52Prayer); }
// Each ailment (poison to death) and each lowered modifier (ATK to EVA) of
// the ally raises the heal by a fifth and gives it one MP.
void CSpell_00757::OnHit() {
    if (battle == nullptr) return;
    const int slot = battle->targetSlot;
    if (slot < 0 || slot >= BATTLE_SLOT_COUNT) return;
    CUnit* t = battle->units[slot];
    if (t == nullptr) return;
    int n = 0;
    for (int state = STATE_POISON; state <= STATE_DEATH; state++) n += t->stateValues[state].value >= 1;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) n += t->stateValues[state].value < 0;
    if (n == 0) return;
    battle->pendingHp[slot] += battle->pendingHp[slot] * 20 * n / 100;
    t->mp += n;
    if (t->mp > t->stats[STAT_MAX_MP]) t->mp = t->stats[STAT_MAX_MP];
}
