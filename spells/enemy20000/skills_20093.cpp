// Piercing light, melting, the lava flow, the light bullets, the crimson fang,
// the void flash claw and digestion.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000/enemy_skills.h"

using namespace enemy_skill;

namespace {

const BodyAssets kAssets20093 = {{"img1/Spell/254.png", "img1/Spell/078.png", "img1/Spell/075.png"}, {"bgm1/SE/Spell/20049.wav"}};
const BodyAssets kAssets20094 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20095 = {{"img1/Spell/207.png", "img1/Spell/053.png"}, {"bgm1/SE/Spell/20095.wav"}};
// Fills both sound slots. The order matters, since CloseFrame plays slot 0 on frame 1.
const BodyAssets kAssets20096 = {{"img1/Spell/010.png", "img1/Spell/045.png", "img1/Spell/259.png"}, {"bgm1/SE/Spell/00710.wav", "bgm1/SE/Spell/20095.wav"}};
// The nullptr holds slot 4 empty, so that the last two pictures stay in slots 5 and 6.
const BodyAssets kAssets20097 = {{"img1/Spell/048.png", "img1/Spell/049.png", "img1/Spell/050.png", "img1/Spell/051.png", nullptr, "img1/Spell/133.png", "img1/Spell/020.png"}, {"bgm1/SE/Spell/20097.wav"}};
const BodyAssets kAssets20098 = {{nullptr, nullptr, nullptr, "img1/Spell/078.png", "img1/Spell/118.png", "img1/Spell/111.png"}, {"bgm1/SE/Spell/20098.wav"}};
const BodyAssets kAssets20099 = {{"img1/Spell/017.png", "img1/Spell/022.png"}, {"bgm1/SE/Spell/20036.wav"}};

}  // namespace

// Loads on frame 1, the frame on which the sound plays. A later load frame would come after the
// sound was due.
int CSpell::Anim_20097(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {60, 24, 160, 1}, assets);
}

int CSpell_20093::Animate(int f) { return PlainBody(*this, f, {58, 16, 160, 0}, kAssets20093); }
void CSpell_20093::OnHit() {}

int CSpell_20094::Animate(int f) { return RunBorrowedBody(*this, f, BODY_00508, kAssets20094); }
void CSpell_20094::OnHit() {}

int CSpell_20095::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20095); }
void CSpell_20095::OnHit() {}

// The hit falls on frame 50 and the body ends at 88.
int CSpell_20096::Animate(int f) { return PlainBody(*this, f, {88, 50, 160, 1}, kAssets20096); }
void CSpell_20096::OnHit() {}

int CSpell_20097::Animate(int f) { return Anim_20097(f, kAssets20097); }
void CSpell_20097::OnHit() {}

int CSpell_20098::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20098); }
void CSpell_20098::OnHit() {}

// Only the assets are chosen here. Length, hit frame and load frame come from Anim_20035, so a
// change to that body also retimes this skill.
int CSpell_20099::Animate(int f) { return Anim_20035(f, kAssets20099); }
// The heal is read from the damage the target is about to take, so this must run before that
// damage is applied: 300 pending damage heals 300, and none heals 0. The returned amount is not
// needed here.
void CSpell_20099::OnHit() { DrainFromTarget(*this); }
