// Escape from a random encounter, and an enemy's escape from the battle.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/basic/basic_actions.h"

namespace {
const char* const kEscapeSound = "bgm1/SE/Spell/10070.wav";
}

int CSpell_10070::Animate(int f) {
    animLength = 70;
    hitFrame = 60;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, 0);
    if (f == 1) soundHandles[0] = LoadSound(kEscapeSound, 3);
    // The screen fades to black.
    SetBlendMode(BLEND_ALPHA, 5 * f);
    DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
    // The escape takes effect at once: the battle leaves the action play.
    if (f == 60) OnHit();
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[0]);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

void CSpell_10070::OnHit() {
    if (system != nullptr) system->sceneTimer = 0;
    if (battle != nullptr) battle->state = BATTLE_ESCAPED;
}

int CSpell_10071::Animate(int f) {
    animLength = 60;
    hitFrame = 30;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, 0);
    if (f == 1) {
        soundHandles[0] = LoadSound(kEscapeSound, 3);
        if (system != nullptr) system->PlaySe(soundHandles[0]);
    }
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

// The escaping enemy leaves as one defeated, with no EXP, no money and
// nothing but the poorest drop.
void CSpell_10071::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    battle->justDied[battle->actorSlot] = 1;
    c->exp = 0;
    c->money = 0;
    for (DropEntry& d : c->dropList) d = {1, 1};
}
