// Enemy skills of the corridor guardian's kit, first half: the plain strike
// of its rotation, its two announcements, the staff strike and the erasure
// of the front row's raised states.
#include "battle/battle.h"
#include "spells/enemy20150_20199/enemy20150.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

namespace skills_20280 {
namespace {

const BodyAssets kAssets20280 = {{"img1/Spell/201.png", "img1/Spell/114.png", "img1/Spell/025.png",
                                  "img1/Spell/027.png", "img1/Spell/191.png"},
                                 {"bgm1/SE/Spell/20050.wav"}};
const BodyAssets kAssets20285 = {{"img4/Spell/432.png", "img1/Spell/114.png", "img1/Spell/192.png",
                                  "img2/Spell/325.png", "img1/Spell/027.png"},
                                 {"bgm1/SE/Spell/20028.wav"}};
const BodyAssets kAssets20286 = {{"img1/Spell/032.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};

}  // namespace
}  // namespace skills_20280

using namespace skills_20280;

// The octangle attack's body.
int CSpell_20280::Animate(int f) { return Anim_20050(f, kAssets20280); }
void CSpell_20280::OnHit() {}

// ---- the announcements: the glow on the guardian

int CSpell::Anim_20284(int f) { return AnnouncementGlow(*this, f, 80, CONCENTRATE_PICTURE); }
int CSpell_20284::Animate(int f) { return Anim_20284(f); }
void CSpell_20284::OnHit() {}
int CSpell_20287::Animate(int f) { return AnnouncementGlow(*this, f, 30, CONCENTRATE_PICTURE); }
void CSpell_20287::OnHit() {}

// ---- the staff strike: the demon palm's bursts

int CSpell_20285::Animate(int f) { return Anim_20141(f, kAssets20285); }
void CSpell_20285::OnHit() {}

// ---- the erasure: the peel-off's motes and pillars, and its strip of the
// front row's raised states

int CSpell_20286::Animate(int f) { return Anim_20161(f, kAssets20286); }
void CSpell_20286::OnHit() { enemy20150::StripRaisedStates(*this); }
