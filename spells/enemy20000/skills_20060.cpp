// The magic attacks on all opponents, the curses, the mists, the scents, the
// spores, the lure of death, the scales, the constriction, the snare and the rest.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000/enemy_skills.h"

using namespace enemy_skill;

namespace {

const BodyAssets kAssets20060 = {{"img1/Spell/222.png"}, {"bgm1/SE/Spell/20060.wav"}};
const BodyAssets kAssets20061 = {{"img1/Spell/258.png"}, {"bgm1/SE/Spell/20061.wav"}};
const BodyAssets kAssets20062 = {{"img1/Spell/025.png", "img1/Spell/027.png", "img1/Spell/114.png"}, {"bgm1/SE/Spell/20062.wav"}};
// The entries of 20063-20067 feed one body, so they keep the same layout: slot 1 holds the same
// picture in all five, while slots 0 and 2 and the sound vary.
const BodyAssets kAssets20063 = {{"img1/Spell/020.png", "img1/Spell/244.png", "img1/Spell/016.png"}, {"bgm1/SE/Spell/20063.wav"}};
const BodyAssets kAssets20064 = {{"img1/Spell/022.png", "img1/Spell/244.png", "img1/Spell/032.png"}, {"bgm1/SE/Spell/20064.wav"}};
const BodyAssets kAssets20065 = {{"img1/Spell/245.png", "img1/Spell/244.png", "img1/Spell/027.png"}, {"bgm1/SE/Spell/20065.wav"}};
const BodyAssets kAssets20066 = {{"img1/Spell/021.png", "img1/Spell/244.png", "img1/Spell/014.png"}, {"bgm1/SE/Spell/20066.wav"}};
const BodyAssets kAssets20067 = {{"img1/Spell/259.png", "img1/Spell/244.png", "img1/Spell/053.png"}, {"bgm1/SE/Spell/20067.wav"}};
// 20068, 20069 and 20070 share this sound and differ in their pictures.
const BodyAssets kAssets20068 = {{"img1/Spell/133.png", "img1/Spell/020.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kAssets20069 = {{"img1/Spell/030.png", "img1/Spell/246.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kAssets20070 = {{"img1/Spell/025.png", "img1/Spell/247.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kAssets20071 = {{"img1/Spell/211.png", "img1/Spell/084.png", "img1/Spell/009.png", "img1/Spell/146.png"}, {"bgm1/SE/Spell/20071.wav"}};
const BodyAssets kAssets20072 = {{"img1/Spell/075.png"}, {"bgm1/SE/Spell/20072.wav"}};
const BodyAssets kAssets20073 = {{"img1/Spell/053.png"}, {"bgm1/SE/Spell/20073.wav"}};
const BodyAssets kAssets20074 = {{"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png", "img1/Spell/027.png"}, {"bgm1/SE/Spell/20074.wav"}};
const BodyAssets kAssets20075 = {{"img1/Spell/228.png"}, {"bgm1/SE/Spell/20075.wav"}};
const BodyAssets kAssets20076 = {{"img1/Spell/248.png"}, {"bgm1/SE/Spell/20076.wav"}};
const BodyAssets kAssets20077 = {{"img1/Spell/211.png", "img1/Spell/084.png"}, {"bgm1/SE/Spell/20077.wav"}};
const BodyAssets kAssets20078 = {{"img1/Spell/109.png"}, {"bgm1/SE/Spell/20078.wav"}};
const BodyAssets kAssets20079 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};

}  // namespace

// The assets are a parameter, so the body belongs to no single skill: a derived class can run
// these frames with its own pictures. The hit comes late, on frame 50 of 80.
int CSpell::Anim_20062(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {80, 50, 160, 0}, assets);
}

// Run by 20063 to 20067. A change to the length 60 or the hit frame 30 moves the end or the hit of
// all five skills at once.
int CSpell::Anim_20063(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {60, 30, 160, 0}, assets);
}

// Run by 20072 and 20073. The hit on frame 15 leaves frames 16-49 to play out after it.
int CSpell::Anim_20072(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {50, 15, 160, 0}, assets);
}

int CSpell::Anim_20077(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {80, 40, 160, 0}, assets);
}

// Loading on frame 0 has the sound ready for frame 1, when CloseFrame plays slot 0.
int CSpell::Anim_20079(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {70, 30, 160, 0}, assets);
}

int CSpell_20060::Animate(int f) { return PlainBody(*this, f, {50, 25, 160, 0}, kAssets20060); }
// Nothing extra happens at the hit. The power, the coefficients and the status entries were
// already written into the spell by BuildEnemySkill in the constructor.
void CSpell_20060::OnHit() {}

int CSpell_20061::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20061); }
void CSpell_20061::OnHit() {}

int CSpell_20062::Animate(int f) { return Anim_20062(f, kAssets20062); }
void CSpell_20062::OnHit() {}

int CSpell_20063::Animate(int f) { return Anim_20063(f, kAssets20063); }
void CSpell_20063::OnHit() {}

int CSpell_20064::Animate(int f) { return Anim_20063(f, kAssets20064); }
void CSpell_20064::OnHit() {}

int CSpell_20065::Animate(int f) { return Anim_20063(f, kAssets20065); }
void CSpell_20065::OnHit() {}

int CSpell_20066::Animate(int f) { return Anim_20063(f, kAssets20066); }
void CSpell_20066::OnHit() {}

int CSpell_20067::Animate(int f) { return Anim_20063(f, kAssets20067); }
void CSpell_20067::OnHit() {}

// The kBorrowed entry gives length 78, hit on 34 and load frame 1, so frame 0 passes with the
// assets not yet loaded. Frame 1 is still early enough for the sound, because OpenFrame loads
// before CloseFrame plays.
int CSpell_20068::Animate(int f) { return RunBorrowedBody(*this, f, BODY_01372, kAssets20068); }
void CSpell_20068::OnHit() {}

// The same body as 20068, so both skills hit and end on the same frames and only the assets tell
// them apart.
int CSpell_20069::Animate(int f) { return RunBorrowedBody(*this, f, BODY_01372, kAssets20069); }
void CSpell_20069::OnHit() {}

// BODY_01373 has its own kBorrowed entry, but with the same numbers as BODY_01372. The three
// skills 20068-20070 stay in step only as long as those two entries are kept equal.
int CSpell_20070::Animate(int f) { return RunBorrowedBody(*this, f, BODY_01373, kAssets20070); }
void CSpell_20070::OnHit() {}

// The timing equals that of Anim_20077 but is written out separately, so changing one does not
// change the other.
int CSpell_20071::Animate(int f) { return PlainBody(*this, f, {80, 40, 160, 0}, kAssets20071); }
void CSpell_20071::OnHit() {}

int CSpell_20072::Animate(int f) { return Anim_20072(f, kAssets20072); }
void CSpell_20072::OnHit() {}

int CSpell_20073::Animate(int f) { return Anim_20072(f, kAssets20073); }
void CSpell_20073::OnHit() {}

int CSpell_20074::Animate(int f) { return PlainBody(*this, f, {70, 30, 160, 0}, kAssets20074); }
void CSpell_20074::OnHit() {}

// An early hit in a long body: it falls on frame 15, and 54 more frames, 16 to 69, follow before
// the body ends.
int CSpell_20075::Animate(int f) { return PlainBody(*this, f, {70, 15, 160, 0}, kAssets20075); }
void CSpell_20075::OnHit() {}

int CSpell_20076::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20076); }
void CSpell_20076::OnHit() {}

int CSpell_20077::Animate(int f) { return Anim_20077(f, kAssets20077); }
void CSpell_20077::OnHit() {}

// Hits on frame 20, ten frames earlier than 20076, which has the same length.
int CSpell_20078::Animate(int f) { return PlainBody(*this, f, {60, 20, 160, 0}, kAssets20078); }
void CSpell_20078::OnHit() {}

int CSpell_20079::Animate(int f) { return Anim_20079(f, kAssets20079); }
void CSpell_20079::OnHit() {}
