// Enemy skills of corridor guardians 4160, 4170 and 4180: the black brand
// and its judgement, the waves, chains and torrents of 4160; the life-
// cutting darkness, the thousand blows, the hammer, the hesitation, the
// rally, the theft of fighting spirit and the shrinking blow of 4170; the
// summons of abyss shadows, the pause and the lone resolve of 4180.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"

using namespace enemy20500;

namespace skills_20562 {
namespace {

const BodyAssets kAssets20562 = {{"img1/Spell/245.png", nullptr, "img1/Spell/027.png"}, {"bgm1/SE/Spell/20101.wav"}};
const BodyAssets kAssets20563 = {{"img1/Spell/025.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kAssets20564 = {{"img1/Spell/245.png", nullptr, "img1/Spell/027.png", "img2/Spell/318.png"},
                                 {"bgm1/SE/Spell/20101.wav", "bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};
const BodyAssets kAssets20565 = {{"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png",
                                  "img1/Spell/114.png"},
                                 {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20566 = {{"img1/Spell/113.png", "img1/Spell/027.png", "img1/Spell/114.png"},
                                 {"bgm1/SE/Spell/20110.wav"}};
const BodyAssets kAssets20567 = {{"img1/Spell/025.png", "img1/Spell/027.png", "img1/Spell/114.png"},
                                 {"bgm1/SE/Spell/20062.wav"}};
const BodyAssets kAssets20570 = {{"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png",
                                  "img1/Spell/113.png", "img1/Spell/075.png", "img1/Spell/152.png"},
                                 {"bgm1/SE/Spell/20044.wav"}};
const BodyAssets kSummons = {{}, {"bgm1/SE/Spell/00515.wav"}};
const BodyAssets kAssets20580 = {{"img1/Spell/183.png", "img1/Spell/192.png", "img1/Spell/159.png",
                                  "img1/Spell/106.png", "img1/Spell/026.png", "img1/Spell/017.png"},
                                 {"bgm1/SE/Spell/20105.wav"}};
const BodyAssets kAssets20581 = {{"img1/Spell/183.png", "img1/Spell/106.png", "img1/Spell/030.png",
                                  "img1/Spell/017.png", "img1/Spell/182.png"},
                                 {"bgm1/SE/Spell/20050.wav"}};

// The darkness burst: the flat and the big ring, rising flakes, the swirl,
// the spray and the white flash, after the darkening of 160.
void DarknessBurst(CSpell& s, int f) {
    // The field of the sanctuary of 20313 and of the erosion of 20283.
    SanctuaryField(s, f);
    if (f >= 30 && f <= 59) Flash(9 * (f - 30));
    if (f >= 60 && f <= 79) Flash(250 - 12 * (f - 60));
}

// One abyss shadow of a roster number of the slot's set that is not yet
// marked in the caster's memory (any of the set when `unmarked` is false).
void SummonShadow(CSpell& s, const SummonSet& set, bool unmarked) {
    CBattle* b = s.battle;
    CUnit* c = s.Caster();
    if (c == nullptr || b->units[set.slot] != nullptr) return;
    auto eligible = [&](int n) {
        for (int k = 0; k < set.count; k++) {
            if (set.numbers[k] == n) return !unmarked || c->aiMemory[n] == 0;
        }
        return false;
    };
    bool any = false;
    for (int k = 0; k < set.count; k++) any = any || eligible(set.numbers[k]);
    if (!any) return;
    int n = RandomInt(55) + 1;
    while (!eligible(n)) n = RandomInt(55) + 1;
    b->SpawnEnemy(set.slot, 2100 + n, 2);
    c->aiMemory[n] = 1;
}

}  // namespace
}  // namespace skills_20562

using namespace skills_20562;

// clang-format off
const SummonSet enemy20500::kSummonSets[4] = {
    {12, 14, {6, 11, 17, 25, 26, 27, 28, 34, 36, 38, 40, 43, 49, 52}},
    {14, 16, {2, 12, 13, 16, 18, 21, 23, 24, 29, 37, 39, 41, 46, 50, 51, 55}},
    {15, 12, {1, 3, 4, 5, 8, 10, 32, 35, 45, 48, 53, 56}},
    {16, 13, {7, 9, 14, 15, 19, 22, 30, 31, 33, 42, 44, 47, 54}},
};
// clang-format on

// ---- guardian 4160: the brand, its judgement, the waves, chains and torrent

int CSpell_20562::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 30, 160, 0}, kAssets20562)) return ANIM_DONE;
    DarknessBurst(*this, f);
    return CloseFramePlayingAll(*this, f);
}
void CSpell_20562::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* m = battle->At(slot)) m->stateValues[kStateMarked].value = 1;
    }
}

int CSpell_20563::Animate(int f) { return Anim_20298(f, kAssets20563); }
void CSpell_20563::OnHit() {}

int CSpell_20564::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 80, 160, 0}, kAssets20564)) return ANIM_DONE;
    DarknessBurst(*this, f);
    return CloseFramePlayingAll(*this, f);
}
// A branded front-row member that the judgement hits takes twice its
// maximum HP more.
void CSpell_20564::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->At(slot);
        if (m == nullptr || battle->targetFlags[slot] != 1 || m->stateValues[kStateMarked].value != 1) continue;
        battle->pendingHp[slot] += 2 * m->stats[STAT_MAX_HP];
    }
}

int CSpell_20565::Animate(int f) { return Anim_20105(f, kAssets20565); }
void CSpell_20565::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) CutLastingAll(battle->At(slot), 48);
}

int CSpell_20566::Animate(int f) { return Anim_20110(f, kAssets20566); }
void CSpell_20566::OnHit() {}

int CSpell_20567::Animate(int f) { return Anim_20062(f, kAssets20567); }
// Terror makes the torrent's damage five times as great.
void CSpell_20567::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        CUnit* u = battle->At(slot);
        if (u != nullptr && battle->pendingHp[slot] > 0 && u->stateValues[STATE_TERROR].value >= 1) {
            battle->pendingHp[slot] *= 5;
        }
    }
}

// ---- guardian 4170

// The erosion's own pictures and sounds.
int CSpell_20568::Animate(int f) { return Anim_20283(f); }
// A front-row member's maximum HP loses the damage it takes, down to 1.
void CSpell_20568::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->At(slot);
        if (m == nullptr || battle->pendingHp[slot] < 1) continue;
        m->stats[STAT_MAX_HP] -= battle->pendingHp[slot];
        if (m->stats[STAT_MAX_HP] <= 0) m->stats[STAT_MAX_HP] = 1;
    }
}

// The three pillars of fire with their own pictures and sound.
int CSpell_20569::Animate(int f) { return Anim_20292(f); }
void CSpell_20569::OnHit() {}
int CSpell_20570::Animate(int f) { return Anim_20314(f, kAssets20570); }
void CSpell_20570::OnHit() {}

int CSpell_20578::Animate(int f) { return Anim_20296(f); }
void CSpell_20578::OnHit() {}

int CSpell_20579::Animate(int f) { return ColumnsAndRings(*this, f, {150, 120, 128, 1}, kRisingRings); }
void CSpell_20579::OnHit() {}

int CSpell_20580::Animate(int f) { return Anim_20112(f, kAssets20580); }
// Every party member, reserve included, loses all TP.
void CSpell_20580::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 11; slot++) {
        if (CUnit* m = battle->At(slot)) m->tp = 0;
    }
}

int CSpell_20581::Animate(int f) { return Anim_20050(f, kAssets20581); }
void CSpell_20581::OnHit() {
    if (battle != nullptr) CutLastingAll(battle->At(battle->targetSlot), 12);
}

// ---- guardian 4180: the summons, the pause and the lone resolve

int CSpell_20571::Animate(int f) { return Anim_20007(f, kSummons); }
// The caster wards itself and fills slots 12, 14, 15 and 16 from their sets.
void CSpell_20571::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    c->stateValues[kStateInvulnerable].value = 1;
    for (const SummonSet& set : kSummonSets) SummonShadow(*this, set, false);
}
int CSpell_20572::Animate(int f) { return Anim_20007(f, kSummons); }
void CSpell_20572::OnHit() { SummonShadow(*this, kSummonSets[0], true); }
int CSpell_20573::Animate(int f) { return Anim_20007(f, kSummons); }
void CSpell_20573::OnHit() { SummonShadow(*this, kSummonSets[1], true); }
int CSpell_20574::Animate(int f) { return Anim_20007(f, kSummons); }
void CSpell_20574::OnHit() { SummonShadow(*this, kSummonSets[2], true); }
int CSpell_20575::Animate(int f) { return Anim_20007(f, kSummons); }
void CSpell_20575::OnHit() { SummonShadow(*this, kSummonSets[3], true); }

int CSpell::Anim_20576(int f) { return PlainBody(*this, f, {120, 80, 160, 0}, {}); }
int CSpell_20576::Animate(int f) { return Anim_20576(f); }
void CSpell_20576::OnHit() {}
int CSpell_20577::Animate(int f) { return Anim_20576(f); }
void CSpell_20577::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[kStateInvulnerable].value = 0;
}
