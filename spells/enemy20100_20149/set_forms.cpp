// The forms several skills of the set share: the boss's change of picture,
// the caster's regaining and the raising of its stat states.
#include <cstdio>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

namespace enemy20100 {

const char* const MIRROR_BOSS_NAME = "神鏡の主";

void TakeBossForm(CSpell& s, int form) {
    CUnit* caster = s.Caster();
    if (caster == nullptr) return;
    char path[160];
    std::snprintf(path, sizeof(path), "img1/Enemy/20_%s%d.png", MIRROR_BOSS_NAME, form);
    if (caster->picture != 0) DeleteImage(caster->picture);
    caster->picture = LoadImage(path, 0);
}

void RegainHalf(CSpell& s) {
    CUnit* caster = s.Caster();
    if (caster == nullptr) return;
    s.battle->pendingHp[s.battle->actorSlot] -= caster->stats[STAT_MAX_HP] * 50 / 100;
}

void RaiseCasterStats(CSpell& s, int amount) {
    CUnit* caster = s.Caster();
    if (caster == nullptr) return;
    for (int st = STATE_ATK; st <= STATE_SPD; st++) {
        int32_t& v = caster->stateValues[st].value;
        v += amount;
        if (v > 100) v = 100;
    }
}

}  // namespace enemy20100
