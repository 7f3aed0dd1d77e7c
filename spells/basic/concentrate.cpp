// Concentrate: the member gathers itself, regains MP and waits at a lower
// gauge; its passive skills add heals, buffs and cost changes.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/basic/basic_actions.h"

// Plays the concentrate animation and, on the hit, works through the caster's skills in a fixed
// order. The caster's own MP gain travels in the spell's cost, where a negative number is a gain;
// BuildBasicAction starts it from the reserve regeneration and OnHit pushes it up or down. HP,
// stat and counter changes go straight to the units or to the battle's pending HP. Later steps
// read what earlier ones wrote, so moving one can change the result.
const char* const CONCENTRATE_PICTURE = "img1/Spell/030.png";
const char* const CONCENTRATE_SOUND = "bgm1/SE/Spell/10060.wav";

int CSpell::Anim_10060(int f, const char* picture, const char* sound) {
    animLength = 60;
    hitFrame = 30;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, 160);
    if (f == 1) {
        imageHandles[0] = LoadImage(picture, 0);
        soundHandles[0] = LoadSound(sound, 3);
    }
    const int tx = TargetX();
    const int ty = TargetY();
    if (f <= 29) {
        SetBlendMode(BLEND_ADD, 8 * f);
        if (system != nullptr) {
            // Drawn twice on purpose of brightness: additive passes sum up.
            system->DrawImageRotatedShaken(tx, ty - 20, 1.0, 0.0, imageHandles[0], 1, 0, 1);
            system->DrawImageRotatedShaken(tx, ty - 20, 1.0, 0.0, imageHandles[0], 1, 0, 1);
        }
        SetBlendMode(BLEND_NONE, 255);
    }
    if (f >= 15 && f <= 29) {
        SetBlendMode(BLEND_ADD, 5 * (f - 15));
        DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    }
    if (f >= 30 && f <= 44) {
        // The white flash peaks at alpha 120 on frame 30, the hit frame, and is down to 8 on frame
        // 44.
        SetBlendMode(BLEND_ADD, 360 - 8 * f);
        DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    }
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[0]);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

int CSpell_10060::Animate(int frame) { return Anim_10060(frame, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }

void CSpell_10060::OnHit() {
    CBattle* b = battle;
    CUnit* c = Caster();
    if (b == nullptr || c == nullptr) return;
    const int slot = b->actorSlot;
    auto L = [&](int skill) { return b->SkillLevel(slot, skill); };
    const int64_t maxHp = c->stats[STAT_MAX_HP];
    const int64_t maxMp = c->stats[STAT_MAX_MP];
    // Lowering the cost raises the gain: a cost of -14 lowered by 200 becomes -214.
    auto lowerCost = [&](int64_t n) { cost = (int32_t)((int64_t)cost - n); };
    auto healTo = [&](int64_t gain) {
        c->hp += gain;
        if (c->hp > maxHp) c->hp = maxHp;
    };
    auto state = [&](int k) -> int32_t& { return c->stateValues[k].value; };

    // With 400 max MP this needs 132 MP or less, spends 5 TP and adds 200 to the gain.
    if (L(214) >= 1 && c->mp <= maxMp * 33 / 100 && c->tp >= 5) {
        c->tp -= 5;
        lowerCost(maxMp * 50 / 100);
    }
    if (L(220) >= 1 && c->hp <= maxHp * 66 / 100 && c->tp >= 3) {
        c->tp -= 3;
        // Booked as pending, so c->hp does not move and the full-HP test for skill 259 still sees
        // the HP from before.
        b->pendingHp[slot] -= maxHp * 66 / 100;
    }
    if (L(233) >= 1) lowerCost(2 * L(233));
    if (L(236) >= 1) b->pendingHp[slot] -= maxHp * c->reserveHpRegen * 2 / 100;
    // Multiplies everything gathered so far: at level 2 a cost of -20 becomes -60. Skill 284 comes
    // later and is not multiplied.
    if (L(259) >= 1 && c->hp >= maxHp) cost = (int32_t)((int64_t)cost + (int64_t)L(259) * cost);
    // Power for the next actions (of these three the last that applies wins).
    if (L(268) >= 1) c->stateValues[22] = {40 * L(268) + 60, 1};
    if (L(379) >= 1) c->stateValues[22] = {30 * L(379) + 80, 1};
    if (L(191) >= 1) c->stateValues[22] = {150, 1};
    // The caster takes over part of its allies' debuffs.
    if (int l = L(273); l >= 1) {
        for (int i = 0; i < 4; i++) {
            CUnit* u = b->units[i];
            if (i == slot || u == nullptr) continue;
            for (int j = STATE_ATK; j <= STATE_EVA; j++) {
                const int32_t v = u->stateValues[j].value;
                if (v >= 0) continue;
                // The share is negative and truncated toward zero. At level 1 a debuff of -30
                // gives -9: the caster takes -9 and the ally is left with -21, even where the
                // floor cuts the caster's part.
                const int32_t share = l * v * 33 / 100;
                state(j) += share;
                if (state(j) < MODIFIER_FLOOR) state(j) = MODIFIER_FLOOR;
                u->stateValues[j].value -= share;
            }
        }
    }
    if (L(284) >= 1) lowerCost(L(284));
    if (L(286) >= 1) {
        for (int i = 0; i < 4; i++) {
            if (i != slot && b->units[i] != nullptr) GainMp(b->units[i], 1);
        }
    }
    if (L(304) >= 1 && b->InParty(12) >= 1) {
        for (int i = 0; i < 4; i++) {
            if (b->UnitId(i) != 12 || b->units[i] == nullptr) continue;
            for (int j = STATE_ATK; j <= STATE_EVA; j++) AddCapped(b->units[i]->stateValues[j].value, 66);
            break;
        }
    }
    if (L(353) >= 1 && state(42) >= 1) {
        // Three stored points with 1000 max HP heal 180 and add 18 to each stat. The points are
        // spent even when HP is already full.
        const int32_t n = state(42);
        if (c->hp < maxHp) healTo(maxHp * n * 6 / 100);
        for (int j = STATE_ATK; j <= STATE_SPD; j++) AddCapped(state(j), 6 * n);
        state(42) = 0;
    }
    // The moods turn one step: joy, anger, sorrow, pleasure.
    if (L(365) >= 1) {
        if (state(60) == 0 && state(61) == 0 && state(62) == 0 && state(63) == 0) {
            state(60) = 1;
        } else {
            for (int m = 0; m < 4; m++) {
                if (state(60 + m) == 1) {
                    state(60 + m) = 0;
                    state(60 + (m + 1) % 4) = 1;
                    // Without this break the loop would find the mood it has just set and carry it
                    // onward.
                    break;
                }
            }
        }
    }
    const bool quick = L(369) >= 1;
    const bool steady = L(1004) >= 1;
    // Comes after the other cost changes so that the division covers them all: -14 becomes -7 with
    // both skills, -4 with skill 369 alone. Skill 1004 alone leaves the cost and adds 1000 gauge
    // per level.
    if (quick && steady) {
        cost = cost / 2;
        gaugeAfterAction = 8500;
    } else if (quick) {
        cost = cost / 3;
        gaugeAfterAction = 8500;
    } else if (steady) {
        gaugeAfterAction += 1000 * L(1004);
    }
    if (L(475) >= 1) state(96) = 1;
    // A stored heal is released, whatever the skills, once HP is not full.
    if (state(97) >= 1 && c->hp < maxHp) {
        healTo(maxHp * state(97) / 10);
        state(97) = 0;
    }
    // Flips on each concentrate, so every second use switches it off again.
    if (L(191) >= 1) state(38) = state(38) == 0 ? 1 : 0;
    if (int l = L(385); l >= 1) {
        AddCapped(state(STATE_DEF), 3 * l);
        AddCapped(state(STATE_MND), 3 * l);
    }
}
