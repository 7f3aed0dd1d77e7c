// Enemy skills of corridor guardian 4150: its claw and its majesty, the
// roar nothing queues, the compressed sanctuary, its breath, the holy fire
// that cuts the front row's maximum HP, the shield and its release, the
// call of its two companions with their prayer, and its meditation.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"

using namespace enemy20500;

namespace skills_20550 {
namespace {

const BodyAssets kAssets20550 = {{"img1/Spell/184.png", "img1/Spell/062.png", "img1/Spell/030.png",
                                  "img1/Spell/032.png", "img1/Spell/182.png"},
                                 {"bgm1/SE/Spell/20050.wav"}};
const BodyAssets kAssets20551 = {{"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png",
                                  "img1/Spell/113.png", "img1/Spell/075.png"},
                                 {"bgm1/SE/Spell/20044.wav"}};
const BodyAssets kAssets20552 = {{"img1/Spell/194.png", "img1/Spell/019.png", "img1/Spell/184.png",
                                  "img1/Spell/194.png", "img2/Spell/321.png"},
                                 {"bgm2/SE/Spell/20132.wav", "bgm1/SE/Spell/20026.wav"}};
const BodyAssets kAssets20553 = {{nullptr, "img1/Spell/031.png", "img4/Spell/Skill_288.png", nullptr,
                                  "img2/Spell/327.png", "img1/Spell/031.png"},
                                 {"bgm2/SE/Spell/20156.wav"}};
const BodyAssets kAssets20554 = {{"img1/Spell/027.png", "img1/Spell/114.png", "img1/Spell/085.png"},
                                 {"bgm1/SE/Spell/20047.wav", "bgm1/SE/Spell/20102.wav"}};
// The burst of holy fire, the hit of 20555 at frame 50 and of 20556 at 30.
const BodyAssets kHolyFire = {{"img1/Spell/022.png", "img1/Spell/062.png", "img1/Spell/157.png", "img4/Spell/436.png",
                               "img4/Spell/435.png", "img1/Spell/309.png", "img4/Spell/433.png", nullptr,
                               "img4/Spell/434.png"},
                              {"bgm4/SE/Spell/20293.wav"}};
const BodyAssets kShield = {{"img2/Spell/316.png", "img1/Spell/256.png", "img1/Spell/033.png",
                             "img1/Spell/063.png"},
                            {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20558 = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20559 = {{"img1/Spell/033.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kAssets20561 = {{"img1/Spell/039.png"}, {CONCENTRATE_SOUND}};

// The word of the work area that holds the breath's core scale, past its
// glitter records.
constexpr int kCoreScaleWord = 5000;

// Replaces the caster's picture with guardian 4150's, plain or shielded.
void ShowHolyBeast(CSpell& s, bool shielded) {
    CUnit* c = s.Caster();
    if (c == nullptr) return;
    char path[256];
    HolyBeastPicturePath(shielded, path, sizeof(path));
    DeleteImage(c->picture);
    c->picture = LoadImage(path, 0);
}

}  // namespace
}  // namespace skills_20550

using namespace skills_20550;

void enemy20500::CutLastingAll(CUnit* u, int by) {
    if (u == nullptr) return;
    int& v = u->stateValues[STATE_ALL_PERMANENT].value;
    v -= by;
    if (v < -99) v = -99;
}

const char* const enemy20500::kHolyBeastName = "聖獣の王";

void enemy20500::HolyBeastPicturePath(bool shielded, char* out, int size) {
    std::snprintf(out, (size_t)size, "img4/Enemy/99_11_%s%s.png", kHolyBeastName, shielded ? "2" : "");
}

// Every sound of a body played on frame 1 in slot order, then the frame's result.
int enemy20500::CloseFramePlayingAll(CSpell& s, int f) {
    const int result = CloseFrame(s, f);
    if (f == 1 && s.system != nullptr) {
        for (int k = 1; k < BODY_SOUNDS; k++) s.system->PlaySe(s.soundHandles[k]);
    }
    return result;
}

// ---- the claw, the majesty and the compressed sanctuary

int CSpell_20550::Animate(int f) { return Anim_20050(f, kAssets20550); }
// The target's lasting modifier falls by the level, hit or missed.
void CSpell_20550::OnHit() {
    if (battle != nullptr) CutLastingAll(battle->At(battle->targetSlot), level);
}

int CSpell_20551::Animate(int f) { return Anim_20281(f, kAssets20551); }
void CSpell_20551::OnHit() {}

int CSpell_20553::Animate(int f) { return Anim_20156(f, kAssets20553); }
void CSpell_20553::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) CutLastingAll(battle->At(slot), 12);
}

// ---- the roar: rings and halos swelling from the screen's centre, shards
// flung from below it, and the screen shaking

int CSpell_20552::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 140, 1}, kAssets20552)) return ANIM_DONE;
    // Rings: the halos' words, one picture, no spin.
    static const CloudNumbers kRings = {2000, 2099, 400, 300, 0, -8};
    static const CloudNumbers kHalos = {0, 99, 400, 300, 32, 3};
    if (f % 2 == 0 && f <= 38) {
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 1;
            r[4] = RandomInt(15) + 30;
            r[5] = RandomInt(359);
            r[6] = 0;
            r[7] = RandomInt(40) + 80;
            r[8] = 4;
        }
    }
    DrawClouds(*this, kRings);
    if (f % 2 == 0 && f <= 38) SpawnCloud(*this, kHalos, 2);
    DrawClouds(*this, kHalos);
    // The shards: the flares of 20132 and the embers of 20244.
    BurstShards(*this, f, imageHandles[1]);
    Shake(*this, f <= 19 ? f : f <= 64 ? 20 - (f - 20) / 3 : 0);
    return CloseFramePlayingAll(*this, f);
}
void CSpell_20552::OnHit() {}

// ---- the breath: a shrinking core, a widening ring and glitter from the right

int CSpell_20554::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20554)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    int32_t& core = animScratch.Words()[kCoreScaleWord];
    if (f == 0) core = 5500;
    Add(20 * f);
    Rot(*this, tx, ty - 40, core / 1000.0, 0, img[0]);
    Reset();
    core = core * 100 / (f / 3 + 101);
    Add(320 - 10 * f);
    Rot(*this, tx, ty - 40, 0.5 * f, 0, img[1]);
    Reset();
    if (f <= 39) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = (960 + 15 * f - RandomInt(30 * f)) * 100;
            r[2] = (ty + 15 * f - RandomInt(30 * f)) * 100;
            FillMote(r);
        }
    }
    DrawMotes(*this, 0, 499, img[2]);
    return CloseFramePlayingAll(*this, f);
}
void CSpell_20554::OnHit() {}

// ---- the holy fire: each front-row member that takes damage loses half
// of it from its maximum HP, once, from the hit frame on

namespace skills_20550 {
namespace {
void CutMaxHpByHalfDamage(CSpell& s) {
    CBattle* b = s.battle;
    if (b == nullptr || s.system == nullptr || s.system->sceneTimer < s.hitFrame) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = b->At(slot);
        if (m == nullptr || b->pendingHp[slot] < 1) continue;
        m->stats[STAT_MAX_HP] -= b->pendingHp[slot] / 2;
        if (m->stats[STAT_MAX_HP] < 1) m->stats[STAT_MAX_HP] = 1;
    }
}
}  // namespace
}  // namespace skills_20550

int CSpell_20555::Animate(int f) { return Anim_20323(f, kHolyFire); }
void CSpell_20555::OnHit() { CutMaxHpByHalfDamage(*this); }
int CSpell_20556::Animate(int f) { return Anim_20323(f, kHolyFire); }
void CSpell_20556::OnHit() { CutMaxHpByHalfDamage(*this); }

// ---- the shield and its release, the call of the companions and their prayer

int CSpell_20557::Animate(int f) { return Anim_20214(f, kShield); }
void CSpell_20557::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    c->stateValues[kStateInvulnerable].value = 1;
    ShowHolyBeast(*this, true);
}

int CSpell_20560::Animate(int f) { return Anim_20214(f, kShield); }
void CSpell_20560::OnHit() { ShowHolyBeast(*this, false); }

void enemy20500::WhiteOut(int f, int fall) {
    if (f <= 59) {
        Flash(5 * f);
    } else if (300 - fall * (f - 60) > 0) {
        Flash(300 - fall * (f - 60));
    }
}

int CSpell_20558::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 60, 0, 0}, kAssets20558)) return ANIM_DONE;
    WhiteOut(f, 5);
    return CloseFrame(*this, f);
}
// The two companions take the empty slots 12 and 14.
void CSpell_20558::OnHit() {
    if (battle == nullptr) return;
    if (battle->units[12] == nullptr) battle->SpawnEnemy(12, 4151, 1);
    if (battle->units[14] == nullptr) battle->SpawnEnemy(14, 4151, 1);
}

int CSpell_20559::Animate(int f) { return Anim_00633(f, kAssets20559); }
void CSpell_20559::OnHit() { RegainMaxHpPercent(*this); }

int CSpell_20561::Animate(int f) { return Anim_20298(f, kAssets20561); }
void CSpell_20561::OnHit() {}
