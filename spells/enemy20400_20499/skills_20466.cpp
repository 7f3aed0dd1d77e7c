// Enemy skills of the deep shadows of roster characters 30-32: the frozen
// flower's stance, the two ripples that deepen on ailing targets, the
// poison mist, the two star stances, the star gate, the six comets, the
// dark blows, the two judgements by roster number and the binding light.
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

using namespace enemy20400;

namespace skills_20466 {
namespace {

const BodyAssets kFreezing = {{"img1/Spell/265.png", "img1/Spell/030.png", "img1/Spell/266.png", "img1/Spell/012.png"},
                              {"bgm1/SE/Spell/00645.wav"}};
const BodyAssets kAssets20469 = {{"img1/Spell/084.png", "img1/Spell/176.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kStarGate = {{"img1/Spell/287.png", "img1/Spell/288.png", "img1/Spell/180.png", "img1/Spell/188.png"},
                              {"bgm1/SE/Spell/00650.wav"}};
const BodyAssets kSixComets = {{"img1/Spell/284.png", "img1/Spell/045.png", "img1/Spell/285.png"},
                            {"bgm1/SE/Spell/00651.wav"}};
const BodyAssets kDarkBlow = {{"img1/Spell/288.png", "img1/Spell/290.png", "img1/Spell/289.png", "img1/Spell/010.png"},
                              {"bgm1/SE/Spell/00652.wav"}};
const BodyAssets kJudgement = {{"img1/Spell/100.png", "img1/Spell/264.png", "img1/Spell/190.png", "img2/Spell/343.png",
                                "img2/Spell/378.png"},
                               {"bgm1/SE/Spell/00655.wav"}};
const BodyAssets kJudgementOfTheOthers = {{"img1/Spell/100.png", "img1/Spell/264.png", "img1/Spell/180.png",
                                           "img2/Spell/343.png", "img2/Spell/378.png"},
                                          {"bgm1/SE/Spell/00655.wav"}};
const BodyAssets kAssets20480 = {{"img1/Spell/014.png"}, {"bgm1/SE/Spell/00521.wav", "bgm1/SE/Spell/00516.wav"}};

// The damage of every unit that carries poison, paralysis or silence is
// taken four times.
void AilmentsQuadruple(CSpell& s) {
    CBattle* b = s.battle;
    if (b == nullptr) return;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (b->pendingHp[slot] <= 0) continue;
        const CUnit* u = b->units[slot];
        if (u == nullptr) continue;
        const StateValue* v = u->stateValues;
        if (v[STATE_POISON].value < 1 && v[STATE_PARALYSIS].value < 1 && v[STATE_SILENCE].value < 1) continue;
        b->pendingHp[slot] = b->pendingHp[slot] * 3 + b->pendingHp[slot];
    }
}

// The roster numbers the judgement singles out, and those the judgement of
// the others spares.
constexpr int kChosen[] = {8, 12, 15, 19, 21, 23, 24, 25, 27, 33, 35, 43, 44, 49, 50, 53, 55};
constexpr int kSpared[] = {1, 2, 17, 32, 37, 47, 48, 51, 56};

bool Listed(const int* first, const int* last, int roster) {
    for (const int* p = first; p != last; p++) {
        if (*p == roster) return true;
    }
    return false;
}

// The damage of each front-row member hit is taken four times when its
// roster number is (or, with `spare`, is not) on the list.
void QuadrupleByRoster(CSpell& s, bool spare) {
    CBattle* b = s.battle;
    if (b == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        const CUnit* u = b->units[slot];
        if (u == nullptr || b->targetFlags[slot] < 1) continue;
        const bool listed = spare ? Listed(std::begin(kSpared), std::end(kSpared), u->id)
                                  : Listed(std::begin(kChosen), std::end(kChosen), u->id);
        if (listed != spare) b->pendingHp[slot] *= 4;
    }
}

}  // namespace
}  // namespace skills_20466

using namespace skills_20466;

// ---- the frozen flower's stance and the two ripples

int CSpell_20466::Animate(int f) { return Anim_20306(f, kRisingStreaks); }
void CSpell_20466::OnHit() {}

int CSpell_20467::Animate(int f) { return Anim_00645(f, kFreezing); }
void CSpell_20467::OnHit() { AilmentsQuadruple(*this); }
int CSpell_20468::Animate(int f) { return Anim_00646(f); }
void CSpell_20468::OnHit() { AilmentsQuadruple(*this); }

int CSpell_20469::Animate(int f) { return Anim_00653(f, kAssets20469); }
void CSpell_20469::OnHit() {}

// ---- the two star stances: the glow at the caster, two flashes and a long
// wait after them

int CSpell::Anim_20470(int f) {
    static const BodyAssets kStance = {{"img1/Spell/295.png"}, {"bgm1/SE/Spell/10060.wav"}};
    if (f == 59) OnHit();
    if (!OpenFrame(*this, f, {90, 60, 160, 1}, kStance)) return ANIM_DONE;
    if (f <= 29) {
        Add(8 * f);
        Rot(*this, TargetX(), TargetY() - 20, 1.0, 0, imageHandles[0]);
        Rot(*this, TargetX(), TargetY() - 20, 1.0, 0, imageHandles[0]);
        Reset();
    }
    if (f >= 15 && f <= 29) Flash(5 * (f - 15));
    if (f >= 30 && f <= 44) Flash(360 - 8 * f);
    return CloseFrame(*this, f);
}

int CSpell_20470::Animate(int f) { return Anim_20470(f); }
void CSpell_20470::OnHit() {}
int CSpell_20471::Animate(int f) { return Anim_20470(f); }
void CSpell_20471::OnHit() {}

// ---- the star gate, the six comets and the dark blows

int CSpell_20472::Animate(int f) { return Anim_00650(f, kStarGate); }
void CSpell_20472::OnHit() {}
int CSpell_20473::Animate(int f) { return Anim_00650(f, kStarGate); }
void CSpell_20473::OnHit() {}
int CSpell_20474::Animate(int f) { return Anim_00651(f, kSixComets); }
void CSpell_20474::OnHit() {}
int CSpell_20475::Animate(int f) { return Anim_00651(f, kSixComets); }
void CSpell_20475::OnHit() {}
int CSpell_20476::Animate(int f) { return Anim_00652(f, kDarkBlow); }
void CSpell_20476::OnHit() {}
int CSpell_20477::Animate(int f) { return Anim_00652(f, kDarkBlow); }
void CSpell_20477::OnHit() {}

// ---- the judgements: an orb sinking to (400, 210), its halo, waves, rings
// and streaks breaking from it

int CSpell::Anim_20478(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {158, 64, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Waves 1000-1199 (whole pixels): 3 growth, 4 width and 5 height
    // (percent), 6 alpha, 7 its step, 8 growth step, 9 angle (degrees).
    if (f >= 30 && f <= 89) {
        if (int32_t* r = Spawn(*this, 1000, 1199)) {
            r[1] = 400;
            r[2] = 210;
            r[3] = 0;
            r[4] = 30 + RandomInt(90);
            r[5] = 30 + RandomInt(90);
            r[6] = 200 + RandomInt(100);
            r[7] = -10 - RandomInt(5);
            r[8] = 4 + RandomInt(72);
            r[9] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(f <= 60 ? r[6] : r[6] - (4 * f - 240));
        const double g = r[3] / 100.0;
        Turned(*this, r[1], r[2], g * (r[4] / 100.0), g * (r[5] / 100.0), r[9] * DEGREE, img[4]);
        r[0] += 1;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] >= 600) r[0] = 0;
    }
    if (f >= 30) {
        Add(600 - 6 * (f - 30));
        Rot(*this, 400, 210, 1.25 + 0.02 * (f - 30), f * TENTH * 5, img[3]);
        Reset();
    }
    if (f <= 29) {
        Add(14 * f);
        Rot(*this, 400, 300 - 3 * f, 0.4, 0, img[0]);
    } else {
        Add(750 - 10 * f);
        Rot(*this, 400, 210, 0.4, 0, img[0]);
    }
    Reset();
    // The bursts of 655 and 20310, dimmed.
    SwellingBursts(*this, f, 30, img[2], true);
    // Streaks 500-799 (whole pixels): 3 length (percent), 4 angle (tenths),
    // 5 its step, 6 alpha, 7 its step.
    if (f >= 31 && f <= 59) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 500, 799);
            if (r == nullptr) break;
            r[1] = 400;
            r[2] = 210;
            r[3] = 50 + RandomInt(320);
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -12 - RandomInt(6);
        }
    }
    for (int k = 500; k <= 799; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2.0, r[4] * TENTH, img[1]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        if (r[6] <= 0) r[0] = 0;
    }
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    Shake(*this, f >= 30 && f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20478::Animate(int f) { return Anim_20478(f, kJudgement); }
void CSpell_20478::OnHit() { QuadrupleByRoster(*this, false); }
int CSpell_20479::Animate(int f) { return Anim_20478(f, kJudgementOfTheOthers); }
void CSpell_20479::OnHit() { QuadrupleByRoster(*this, true); }

// ---- the binding light

int CSpell_20480::Animate(int f) { return Anim_20161(f, kAssets20480); }
void CSpell_20480::OnHit() {}
