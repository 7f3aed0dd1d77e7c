// Enemy skills of the deep shadows of roster characters 19, 22 and 24-26:
// the song while the front row is silenced, the curse that feeds on
// lowered statistics, the burning heart and its overheat, the blast that
// takes a fifth of each member's maximum HP and the resolve at the sight of
// wounds.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20444 {
namespace {

const BodyAssets kAssets20446 = {{"img1/Spell/276.png", "img1/Spell/256.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20458 = {{"img1/Spell/015.png"}, {"bgm1/SE/Spell/20008.wav"}};

}  // namespace
}  // namespace skills_20444

using namespace skills_20444;

// ---- the song: the lasting percent of all statistics up by the level, to 100

int CSpell_20444::Animate(int f) { return Anim_00508(f, kRisingStreaks); }
void CSpell_20444::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    int32_t& v = u->stateValues[kStateLastingAll].value;
    if (v < 100) v += level;
    if (v > 100) v = 100;
}

// ---- the curse: the rising streaks and four rings of the self-buffs, on a
// longer timing

int CSpell::Anim_20446(int f, const BodyAssets& assets) { return ColumnsAndRings(*this, f, {100, 70, 128, 1}, assets); }

int CSpell_20446::Animate(int f) { return Anim_20446(f, kAssets20446); }
void CSpell_20446::OnHit() {}

// ---- the burning heart and the overheat it feeds

int CSpell_20456::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20456::OnHit() {}

int CSpell_20457::Animate(int f) { return Anim_10060(f, "img1/Spell/133.png", CONCENTRATE_SOUND); }
void CSpell_20457::OnHit() {
    // Like the concentrate's own effect, it acts only after the hit frame, so
    // an early call of the body changes nothing.
    if (system == nullptr || system->sceneTimer <= 29) return;
    RaiseCasterState(*this, STATE_OVERHEAT, level);
}

// ---- the blast: spinning pieces from the target point; the damage of every
// front-row member hit becomes a fifth of its maximum HP

int CSpell_20458::Animate(int f) {
    if (!OpenFrame(*this, f, {110, 54, 160, 0}, kAssets20458)) return ANIM_DONE;
    // Wide records 500-999: 1 x, 2 y (hundredths), 3 speed, 4 direction and
    // 6 rotation (degrees), 7 spin; the rotation is also the scale.
    if (f == 1) {
        for (int n = 0; n < 100; n++) {
            int32_t* r = SpawnWide(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = TargetX() * 100;
            r[2] = TargetY() * 100;
            r[3] = RandomInt(2400) + 240;
            r[4] = RandomInt(359);
            r[6] = RandomInt(359);
            r[7] = RandomInt(2) + 1;
            if (RandomInt(1) == 0) r[7] = -r[7];
        }
    }
    const int glow = f < 90 ? std::min((f - 12) / 3, 20) : 200 - 2 * f;
    for (int k = 500; k <= 999; k++) {
        int32_t* r = WideRecord(*this, k);
        if (r[0] <= 0) continue;
        Add(glow);
        const double turn = r[6] * DEGREE;
        Rot(*this, r[1] / 100, r[2] / 100, turn, turn, imageHandles[0]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[6] += r[7];
    }
    return CloseFrame(*this, f);
}
void CSpell_20458::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->units[slot];
        if (u == nullptr || battle->targetFlags[slot] < 1) continue;
        battle->pendingHp[slot] = u->stats[STAT_MAX_HP] / 5;
    }
}

// ---- the resolve: the lasting ATK and DEF percents up by the level

int CSpell_20459::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20459::OnHit() {
    RaiseCasterState(*this, kStateLastingAtk, level);
    RaiseCasterState(*this, kStateLastingDef, level);
}
