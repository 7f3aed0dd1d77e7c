// Enemy skills 20189-20199: the great roar, the armour break, the
// retribution that hands the caster's ailments on, the executor's will and
// guarding stance, the peerless dance, and the shadows' buffs.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace enemy20150;

namespace skills_20189 {
namespace {

const BodyAssets kAssets20189 = {{"img1/Spell/181.png", "img1/Spell/186.png"}, {"bgm1/SE/Spell/20026.wav"}};
const BodyAssets kAssets20190 = {{"img1/Spell/053.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets kAssets20191 = {{"img1/Spell/163.png", nullptr, "img2/Spell/327.png", "img2/Spell/335.png",
                                  "img1/Spell/184.png", nullptr, nullptr, nullptr, nullptr, nullptr,
                                  "img2/Spell/336.png", "img2/Spell/333.png"},
                                 {"bgm2/SE/Spell/20122.wav"}};
const BodyAssets kAssets20192 = {{"img1/Spell/041.png", "img1/Spell/133.png", "img1/Spell/046.png"},
                                 {"bgm1/SE/Spell/20037.wav"}};
const BodyAssets kAssets20193 = {{"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png"},
                                 {"bgm1/SE/Spell/20038.wav"}};
const BodyAssets kAssets20194 = {{"img1/Spell/051.png", "img1/Spell/073.png", "img1/Spell/180.png",
                                  "img1/Spell/186.png"},
                                 {"bgm2/SE/Spell/20111.wav"}};
// The shadows' buffs: the rising columns with their own sounds.
const BodyAssets kFireBuff = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00587.wav"}};
const BodyAssets kRisingMagic = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};

// The lowest a modifier of the front row falls by the retribution.
constexpr int LOWEST_MODIFIER = -50;

}  // namespace
}  // namespace skills_20189

using namespace skills_20189;

// The roar's body, with the great roar's pictures.
int CSpell_20189::Animate(int f) { return Anim_20026(f, kAssets20189); }
void CSpell_20189::OnHit() {}

// The peel-off's motes and pillars, with the armour break's picture.
int CSpell_20190::Animate(int f) { return Anim_20161(f, kAssets20190); }
void CSpell_20190::OnHit() {}

// ---- the retribution

// The falling stars, with the retribution's pictures.
int CSpell_20191::Animate(int f) { return Anim_20122(f, kAssets20191); }
// Each front-row member takes twice the caster's ailments and debuffs; its
// modifiers end no lower than -50.
void CSpell_20191::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->At(slot);
        if (u == nullptr) continue;
        for (int st = STATE_POISON; st <= STATE_DEATH; st++) {
            const int32_t v = caster->stateValues[st].value;
            if (v >= 1) u->stateValues[st].value += 2 * v;
        }
        for (int st = STATE_ATK; st <= STATE_EVA; st++) {
            const int32_t v = caster->stateValues[st].value;
            int32_t& t = u->stateValues[st].value;
            if (v < 0) t += 2 * v;
            if (t < LOWEST_MODIFIER) t = LOWEST_MODIFIER;
        }
    }
}

// ---- the executor's will and the guarding stance

int CSpell_20192::Animate(int f) { return Anim_20037(f, kAssets20192); }
void CSpell_20192::OnHit() {}

int CSpell_20193::Animate(int f) { return Anim_20038(f, kAssets20193); }
void CSpell_20193::OnHit() {}

// The spirit barrage, with the peerless dance's pictures.
int CSpell_20194::Animate(int f) { return Anim_20111(f, kAssets20194); }
void CSpell_20194::OnHit() {}

// ---- the shadows' buffs: the rising columns and rings

int CSpell_20195::Animate(int f) { return Anim_00508(f, kFireBuff); }
void CSpell_20195::OnHit() {}
int CSpell_20196::Animate(int f) { return Anim_00508(f, kFireBuff); }
void CSpell_20196::OnHit() {}
int CSpell_20197::Animate(int f) { return Anim_00508(f, kRisingMagic); }
void CSpell_20197::OnHit() {}
int CSpell_20198::Animate(int f) { return Anim_00508(f, kRisingMagic); }
void CSpell_20198::OnHit() {}
int CSpell_20199::Animate(int f) { return Anim_00508(f, kRisingMagic); }
void CSpell_20199::OnHit() {}
