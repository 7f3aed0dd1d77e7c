// Enemy skills of the deep shadows of roster characters 8-17: the lasting
// raises of the caster, the awakened strikes, the halving of afflicted
// opponents, the tenfold damage to the poisoned, the poisoned fang and the
// release of the spell counter.
#include "battle/battle.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20263 {
namespace {

const BodyAssets kAssets20264 = {{"img1/Spell/091.png", "img1/Spell/005.png", "img1/Spell/092.png",
                                  "img1/Spell/093.png", "img1/Spell/052.png", "img1/Spell/053.png",
                                  "img1/Spell/094.png"},
                                 {"bgm1/SE/Spell/00535.wav"}};
const BodyAssets kAssets20265 = {{"img1/Spell/053.png", "img1/Spell/094.png", "img1/Spell/092.png",
                                  "img1/Spell/005.png", "img1/Spell/092.png", "img1/Spell/005.png"},
                                 {"bgm1/SE/Spell/00536.wav"}};
const BodyAssets kAssets20268 = {{"img1/Spell/027.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets kAssets20269 = {{"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png",
                                  "img1/Spell/027.png", "img1/Spell/150.png"},
                                 {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kAssets20270 = {{"img1/Spell/052.png", "img1/Spell/011.png", "img1/Spell/228.png"},
                                 {"bgm2/SE/Spell/00572.wav"}};
const BodyAssets kAssets20271 = {{"img1/Spell/053.png", "img1/Spell/027.png", "img1/Spell/151.png",
                                  "img1/Spell/139.png", "img1/Spell/009.png", "img1/Spell/084.png"},
                                 {"bgm1/SE/Spell/00570.wav"}};
const BodyAssets kAssets20272 = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssets20273 = {{"img1/Spell/002.png", "img1/Spell/133.png", "img1/Spell/232.png",
                                  "img1/Spell/208.png", "img1/Spell/231.png", "img1/Spell/132.png",
                                  "img1/Spell/214.png"},
                                 {"bgm1/SE/Spell/00582.wav"}};

}  // namespace
}  // namespace skills_20263

using namespace skills_20263;

// ---- the lasting raises: all statistics to at most 100, attack unbounded

int CSpell_20263::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20263::OnHit() {
    CUnit* u = Caster();
    if (u == nullptr) return;
    int32_t& v = u->stateValues[kStateLastingAll].value;
    if (v < 100) v += level;
    if (v > 100) v = 100;
}

int CSpell_20267::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20267::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateLastingAtk].value += level;
}

// ---- the awakened strikes and the buff of magic

int CSpell_20264::Animate(int f) { return Anim_00535(f, kAssets20264); }
void CSpell_20264::OnHit() {}
int CSpell_20265::Animate(int f) { return Anim_00536(f, kAssets20265); }
void CSpell_20265::OnHit() {}
int CSpell_20266::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20266::OnHit() {}

// ---- the halving: every hit unit with an ailment keeps half its HP and MP

int CSpell_20268::Animate(int f) { return Anim_20161(f, kAssets20268); }
void CSpell_20268::OnHit() {
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = battle->units[slot];
        if (battle->targetFlags[slot] < 1 || u == nullptr) continue;
        bool afflicted = false;
        for (int state = STATE_POISON; state <= STATE_SILENCE; state++) afflicted |= u->stateValues[state].value >= 1;
        if (!afflicted) continue;
        u->hp /= 2;
        u->mp /= 2;
    }
}

// ---- the curse of all things

int CSpell_20269::Animate(int f) { return Anim_20116(f, kAssets20269); }
void CSpell_20269::OnHit() {}

// ---- the poison storm: damage to every poisoned unit ten times

int CSpell_20270::Animate(int f) { return Anim_00572(f, kAssets20270); }
void CSpell_20270::OnHit() {
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (battle->pendingHp[slot] <= 0) continue;
        CUnit* u = battle->units[slot];
        if (u == nullptr || u->stateValues[STATE_POISON].value < 1) continue;
        battle->pendingHp[slot] *= 10;
    }
}

// ---- the poisoned fang, the release of the counter and the fire dance

int CSpell_20271::Animate(int f) { return Anim_00570(f, kAssets20271); }
void CSpell_20271::OnHit() {}

int CSpell_20272::Animate(int f) { return Anim_00598(f, kAssets20272); }
void CSpell_20272::OnHit() {
    if (CUnit* u = Caster()) u->stateValues[kStateCounter].value = 0;
}

int CSpell_20273::Animate(int f) { return Anim_00582(f, kAssets20273); }
void CSpell_20273::OnHit() {}
