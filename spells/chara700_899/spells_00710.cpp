// The spells of roster character 43: the fliers closing in on one target, the
// rising drift that heals the caster's side, the flares that feed the
// targets' ailments and the storm of the moon (a body of the spells 500-599).
#include <algorithm>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"
#include "spells/chara700_899/forms.h"

using namespace spell_kit;

namespace chara700_00710 {
namespace {
const BodyAssets kFliers = {{"img1/Spell/271.png", "img1/Spell/070.png", "img1/Spell/067.png"}, {"bgm1/SE/Spell/00710.wav"}};
const BodyAssets kDrift = {{"img1/Spell/282.png", "img1/Spell/166.png", "img1/Spell/272.png", "img1/Spell/271.png"},
                           {"bgm1/SE/Spell/00711.wav"}};
const BodyAssets kFlares = {{"img1/Spell/271.png", "img1/Spell/187.png", "img1/Spell/272.png", "img1/Spell/071.png"},
                            {"bgm1/SE/Spell/00712.wav"}};
const BodyAssets kMoonStorm = {{"img2/Spell/377.png", "img1/Spell/240.png", "img1/Spell/229.png", "img2/Spell/378.png",
                                "img1/Spell/312.png"},
                               {"bgm2/SE/Spell/00507.wav"}};
constexpr int TURN = 99000;  // 711's turn, a word of the work area apart from the pools

}  // namespace
}  // namespace chara700_00710

using namespace chara700_00710;

// Four fliers closing on the target, their trails and sparks, then a burst.
int CSpell_00710::Animate(int f) {
    if (!OpenFrame(*this, f, {78, 36, 160, 1}, kFliers)) return ANIM_DONE;
    Reset();
    chara700_forms::Fliers(*this, f, false);
    return CloseFrame(*this, f);
}
void CSpell_00710::OnHit() {}

// A flattened turning picture and a band at the lower middle, a drift that
// spirals out and rises, thin columns across the field, then a magenta and a
// white flash. Drift 0-999: 1 x0, 2 y0 (hundredths), 3 angle, 4 radius, 5
// angle step, 6 scale (thousandths); columns 1200-1499: 1 x, 2 y, 3 width, 4
// height (thousandths), 5 alpha. It leaves the shake as it finds it.
int CSpell_00711::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 90, 160, 0}, kDrift)) return ANIM_DONE;
    chara700_forms::TurningDisc(*this, f, 400, 400, imageHandles[0], TURN);
    if (f <= 99) {
        Add(10 * f);
        Turned(*this, 400, 400, 4, 50 - 0.5 * f, 90 * DEGREE, imageHandles[2]);
        Reset();
    }
    chara700_forms::RisingDrift(*this, f, 400, 400, imageHandles[1]);
    if (f <= 80) {
        if (int32_t* r = Spawn(*this, 1200, 1499)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 30000;
            r[3] = RandomInt(80) + 60;
            r[4] = 10000;
            r[5] = RandomInt(150) + 100;
        }
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1] / 100, 300, r[3] / 1000.0, r[4] / 1000.0, 0, imageHandles[3]);
        Reset();
        r[0] += 1;
        r[3] -= 4;
        r[4] += r[3] * 100 / 94;
        if (r[3] < 0) r[0] = 0;
    }
    if (f >= 40 && f <= 99) {
        Add(5 * (f - 40) / 2);
        DrawBox(0, 0, 800, 600, MakeColour(255, 55, 255), 1);
    }
    if (f >= 100) Flash(300 - 15 * (f - 100));
    Reset();
    return CloseFrame(*this, f);
}
// The caster's side is healed by a tenth of each member's maximum HP: the
// front row for a front-row caster, the enemies for an enemy; the reserve row
// gets nothing.
void CSpell_00711::OnHit() {
    if (battle == nullptr) return;
    const int actor = battle->actorSlot;
    int first, last;
    if (actor >= 0 && actor < 4) first = 0, last = 3;
    else if (actor >= 12) first = 12, last = 16;
    else return;
    for (int slot = first; slot <= last && slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr) continue;
        battle->targetFlags[slot] = 1;
        battle->pendingHp[slot] -= u->stats[STAT_MAX_HP] / 10;
    }
}

// Flares burst one after another about the field, each throwing out sparks,
// under a growing magenta glow. Flares 0-99: 1 x, 2 y (pixels); sparks
// 2000-2499.
int CSpell_00712::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 60, 160, 0}, kFlares)) return ANIM_DONE;
    if (f <= 50 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = RandomInt(600) + 100;
            r[2] = RandomInt(320) + 160;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        Add(320 - 12 * age);
        Rot(*this, r[1], r[2], 0.5, 0, imageHandles[0]);
        Reset();
        Add(320 - 24 * age);
        Rot(*this, r[1], r[2], 2 + 0.05 * age, 0, imageHandles[3]);
        Reset();
        Add(320 - 16 * age);
        Turned(*this, r[1], r[2], 4, 3 - 0.15 * age, 0, imageHandles[2]);
        Reset();
        r[0] += 1;
        if (r[0] == 2) chara700_forms::SpawnAlphaBurst(*this, 2000, 2499, 24, r[1], r[2], 0, 2500);
    }
    chara700_forms::DrawAlphaBurst(*this, 2000, 2499, imageHandles[1]);
    if (f >= 10 && f <= 69) {
        Add(5 * (f - 10) / 2);
        DrawBox(0, 0, 800, 600, MakeColour(255, 55, 255), 1);
    }
    if (f >= 70) Flash(300 - 15 * (f - 70));
    Reset();
    Shake(*this, f <= 69 ? 8 : 0);
    return CloseFrame(*this, f);
}
// Every ailment a struck unit carries grows: paralysis by an eighth, the
// others by a quarter.
void CSpell_00712::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = battle->units[slot];
        if (battle->targetFlags[slot] < 1 || u == nullptr) continue;
        for (int state = STATE_POISON; state <= STATE_SILENCE; state++) {
            int32_t& v = u->stateValues[state].value;
            if (v >= 1) v += state == STATE_PARALYSIS ? v / 8 : v / 4;
        }
    }
}

// Shared with the storm of the moon.
int CSpell_00713::Animate(int f) { return Anim_00507(f, kMoonStorm); }
void CSpell_00713::OnHit() {}
