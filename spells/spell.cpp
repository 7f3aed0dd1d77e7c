// The base of every battle action: defaults, the release of its assets, the
// screen positions of the battle slots and the darkening box.
#include "spells/spell.h"

#include <cstdlib>
#include <cstring>

#include "battle/battle.h"
#include "platform/platform.h"

SpellScratch::~SpellScratch() { std::free(words_); }

void SpellScratch::Allocate() {
    words_ = static_cast<int32_t*>(std::calloc(SPELL_SCRATCH_COUNT, sizeof(int32_t)));
    if (words_ == nullptr) std::abort();  // out of memory: nothing sensible is left to do
}

CSpell::CSpell() {
    system = nullptr;
    battle = nullptr;
    std::memset(name, 0, sizeof(name));
    id = 0;
    level = 1;
    cost = 0;
    targetKind = 0;
    std::memset(elementFlags, 0, sizeof(elementFlags));
    std::memset(damageCoefficients, 0, sizeof(damageCoefficients));
    std::memset(defenceShares, 0, sizeof(defenceShares));
    powerPercent = 0;
    hitBonus = 0;
    spreadMax = 110;
    spreadMin = 90;
    gaugeAfterAction = 5000;
    std::memset(statusSlots, 0, sizeof(statusSlots));
    // animScratch starts out all zero: its words come zeroed on first use.
    std::memset(imageHandles, 0, sizeof(imageHandles));
    std::memset(soundHandles, 0, sizeof(soundHandles));
    animLength = 10000;
    hitFrame = 10000;
}

CSpell::~CSpell() { ReleaseAssets(); }

int CSpell::Animate(int frame) { return ANIM_RUNNING; }

void CSpell::OnHit() {}

void CSpell::ReleaseAssets() {
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
        if (imageHandles[k] != 0) {
            DeleteImage(imageHandles[k]);
            imageHandles[k] = 0;
        }
        if (soundHandles[k] != 0) {
            DeleteSound(soundHandles[k]);
            soundHandles[k] = 0;
        }
    }
}

int CSpell::UnitX(int slot) {
    if (slot < 12) return 180 * slot + 80;
    const int k = slot - 12;
    return 250 * (k % 3) + 125 * (k / 3) + 150;
}

int CSpell::UnitY(int slot) {
    if (slot < 12) return 510;
    const int k = slot - 12;
    return 380 - 120 * (k / 3);
}

int CSpell::TargetX() { return UnitX(battle != nullptr ? battle->targetSlot : 0); }

int CSpell::TargetY() { return UnitY(battle != nullptr ? battle->targetSlot : 0); }

CUnit* CSpell::Caster() { return battle != nullptr ? battle->At(battle->actorSlot) : nullptr; }

void CSpell::DarkenScreen(int frame, int peak, int length) {
    const int L = length >= 0 ? length : animLength;
    const int step = peak / 10;
    int alpha;
    if (frame <= 9) {
        alpha = step * frame;
    } else if (frame >= L - 10) {
        alpha = peak - (frame - (L - 10)) * step;
    } else {
        alpha = peak;
    }
    SetBlendMode(BLEND_ALPHA, alpha);
    // An alpha of 0 or below (clamped to 0) leaves the screen as it is.
    if (alpha > 0) DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BLEND_NONE, 255);
}
