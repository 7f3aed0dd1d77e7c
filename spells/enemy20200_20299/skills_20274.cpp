// Enemy skills of the deep shadows of roster characters 20 and 21 and their
// companions (the summon, the lasting raises of an ally, the buffs and the
// boost of the next action), and the cannon kit of roster character 13's
// shadows: the shot, the three announcements and the self-upgrade.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20274 {
namespace {

const BodyAssets kAssets20274 = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20275 = {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}};
const BodyAssets kAssets20279 = {{"img1/Spell/053.png", "img1/Spell/054.png", "img1/Spell/300.png",
                                  "img1/Spell/301.png"},
                                 {"bgm1/SE/Spell/00662.wav"}};
const BodyAssets kAssets20295 = {{"img2/Spell/364.png", "img1/Spell/253.png", "img1/Spell/207.png",
                                  "img1/Spell/232.png"},
                                 {"bgm2/SE/Spell/00562.wav"}};
const BodyAssets kAssets20298 = {{"img1/Spell/030.png"}, {}};
const BodyAssets kAssets20299 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00563.wav"}};

constexpr int kStateLastingDef = 34;
constexpr int kStateLastingMnd = 36;
constexpr int kStateLastingSpd = 37;

constexpr BodyTiming kAnnouncement = {150, 90, 160, 1};

}  // namespace
}  // namespace skills_20274

using namespace skills_20274;

// ---- the announcements

// The darkening alone, long enough for the caption to be read.
int CSpell::Anim_20296(int f) { return PlainBody(*this, f, kAnnouncement, {}); }

int enemy20200::AnnouncementGlow(CSpell& s, int f, int hit, const char* picture) {
    const BodyAssets glow = {{picture}, {CONCENTRATE_SOUND}};
    if (!OpenFrame(s, f, {150, hit, 160, 1}, picture != nullptr ? glow : BodyAssets{})) return ANIM_DONE;
    if (picture != nullptr) {
        GlowAndFlashes(s, f);
    } else {
        if (f >= 15 && f <= 29) Flash(5 * (f - 15));
        if (f >= 30 && f <= 44) Flash(360 - 8 * f);
    }
    return CloseFrame(s, f);
}

// The concentrate's glow over the long darkening; every member brings its
// picture.
int CSpell::Anim_20298(int f, const BodyAssets& assets) { return AnnouncementGlow(*this, f, 90, assets.pictures[0]); }

int CSpell_20296::Animate(int f) { return Anim_20296(f); }
void CSpell_20296::OnHit() {}
int CSpell_20297::Animate(int f) { return Anim_20296(f); }
void CSpell_20297::OnHit() {}
int CSpell_20298::Animate(int f) { return Anim_20298(f, kAssets20298); }
void CSpell_20298::OnHit() {}

// ---- the shot and the self-upgrade

int CSpell_20295::Animate(int f) { return Anim_00562(f, kAssets20295); }
void CSpell_20295::OnHit() {}
int CSpell_20299::Animate(int f) { return Anim_00508(f, kAssets20299); }
void CSpell_20299::OnHit() {}

// ---- the summon of the two companions, of the skill's level as variant

int CSpell_20274::Animate(int f) { return Anim_20007(f, kAssets20274); }
void CSpell_20274::OnHit() {
    if (battle->units[12] == nullptr) battle->SpawnEnemy(12, 2170, level);
    if (battle->units[14] == nullptr) battle->SpawnEnemy(14, 2171, level);
}

// ---- the lasting raises of an ally, whatever the roll

int CSpell_20275::Animate(int f) { return Anim_00557(f, kAssets20275); }
void CSpell_20275::OnHit() {
    if (CUnit* t = battle->At(battle->targetSlot)) t->stateValues[kStateLastingAtk].value += level;
}

int CSpell_20276::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20276::OnHit() {
    CUnit* t = battle->At(battle->targetSlot);
    if (t == nullptr) return;
    for (int state : {kStateLastingDef, kStateLastingMnd, kStateLastingSpd}) t->stateValues[state].value += level;
}

// ---- the buffs and the boost

int CSpell_20277::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20277::OnHit() {}
int CSpell_20278::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20278::OnHit() {}
int CSpell_20279::Animate(int f) { return Anim_00662(f, kAssets20279); }
void CSpell_20279::OnHit() {}
