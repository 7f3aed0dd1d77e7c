// The octangle attacks, spinning, misfortune reversal, armour melting, angel's
// light, resurrection, the heavenly sword, the flamethrower and the blizzard.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000/enemy_skills.h"

using namespace enemy_skill;

namespace {

// Position in the list is the slot number. The leading nullptr leaves slot 0 unloaded and keeps
// the four pictures in slots 1-4, so dropping it would shift each of them down by one. Slots left
// out at the end, and the second sound, become nullptr.
const BodyAssets kAssets20050 = {{nullptr, "img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png", "img1/Spell/182.png"}, {"bgm1/SE/Spell/20050.wav"}};
const BodyAssets kAssets20051 = {{"img1/Spell/217.png", nullptr, "img1/Spell/060.png", "img1/Spell/012.png"}, {"bgm1/SE/Spell/20051.wav"}};
const BodyAssets kAssets20052 = {{"img1/Spell/241.png"}, {"bgm1/SE/Spell/20052.wav"}};
const BodyAssets kAssets20053 = {{"img1/Spell/032.png"}, {"bgm1/SE/Spell/20053.wav"}};
const BodyAssets kAssets20054 = {{nullptr, "img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png", "img1/Spell/182.png"}, {"bgm1/SE/Spell/20050.wav"}};
const BodyAssets kAssets20055 = {{nullptr, nullptr, nullptr, nullptr, "img1/Spell/053.png", "img1/Spell/151.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20056 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kAssets20057 = {{"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/059.png", "img1/Spell/060.png", "img1/Spell/053.png", "img1/Spell/062.png", "img1/Spell/214.png"}, {"bgm1/SE/Spell/00525.wav"}};
const BodyAssets kAssets20058 = {{"img1/Spell/133.png"}, {"bgm1/SE/Spell/20058.wav"}};
const BodyAssets kAssets20059 = {{"img1/Spell/019.png", "img1/Spell/012.png", "img1/Spell/030.png"}, {"bgm1/SE/Spell/20059.wav"}};

}  // namespace

// Shared by 20050 and 20054, which differ only in the assets they pass. The numbers are length 65,
// hit on frame 25, box peak 160, load on frame 0: frame 64 is the last one drawn and frame 65
// returns ANIM_DONE.
int CSpell::Anim_20050(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {65, 25, 160, 0}, assets);
}

int CSpell_20050::Animate(int f) { return Anim_20050(f, kAssets20050); }
// The class macro declares OnHit for each skill, so even an empty one must be defined or the
// program does not link.
void CSpell_20050::OnHit() {}

int CSpell_20051::Animate(int f) { return PlainBody(*this, f, {64, 18, 160, 0}, kAssets20051); }
void CSpell_20051::OnHit() {}

int CSpell_20052::Animate(int f) { return PlainBody(*this, f, {75, 30, 160, 0}, kAssets20052); }
// The caster's lowered statistics turn into raises of twice the size.
void CSpell_20052::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    // The loop includes STATE_EVA and relies on the states between the two constants being
    // consecutive.
    for (int s = STATE_ATK; s <= STATE_EVA; s++) {
        int32_t& v = caster->stateValues[s].value;
        // Writes through the reference into the caster's own slot: -15 becomes 30, while 0 and
        // raises stay as they are. A second use therefore changes nothing unless a value has been
        // lowered again.
        if (v < 0) v = -2 * v;
    }
}

int CSpell_20053::Animate(int f) { return PlainBody(*this, f, {120, 60, 160, 0}, kAssets20053); }
void CSpell_20053::OnHit() {}

int CSpell_20054::Animate(int f) { return Anim_20050(f, kAssets20054); }
void CSpell_20054::OnHit() {}

int CSpell_20055::Animate(int f) { return PlainBody(*this, f, {110, 50, 160, 0}, kAssets20055); }
void CSpell_20055::OnHit() {}

int CSpell_20056::Animate(int f) { return RunBorrowedBody(*this, f, BODY_00633, kAssets20056); }
// At level 5 a caster with 2000 maximum HP regains 100.
void CSpell_20056::OnHit() { RegainMaxHpPercent(*this); }

// The timing comes from the kBorrowed entry of BODY_01495: length 60, hit on 20, assets loaded on
// frame 1.
int CSpell_20057::Animate(int f) { return RunBorrowedBody(*this, f, BODY_01495, kAssets20057); }
void CSpell_20057::OnHit() {}

int CSpell_20058::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20058); }
void CSpell_20058::OnHit() {}

int CSpell_20059::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20059); }
void CSpell_20059::OnHit() {}
