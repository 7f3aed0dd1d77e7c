// The action in play: the stage, the action's own animation, the damage
// numbers and state pop-ups after the hit, and the caption naming the actor
// and the action. This draw is the one caller of the action's animation: it
// stores the animation's result and ends the number stage, which the logic
// reads back, so it runs every frame of the state whether or not the frame
// is shown.
#include <cstdint>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/draw_common.h"
#include "platform/platform.h"
#include "spells/spell.h"

using namespace battle_draw;

namespace battle_draw {

int ActorCaptionAlpha(int t, int h) {
    if (t < 10) return 30 * t;
    if (t < h + 40) return 255;
    return 255 - 15 * (t - h - 40);
}

int ActionCaptionAlpha(int t, int h) {
    if (t < 15) return 30 * t - 150;
    if (t < h + 40) return 255;
    return 255 - 15 * (t - h - 40);
}

int NumberAlpha(int k) {
    if (k <= 6) return 40 * k / 3;
    if (k <= 54) return 255;
    return (255 - 40 * (k - 53)) / 3;
}

int NumberShift(int k) {
    if (k <= 6) return -(6 - k) * 4;
    if (k <= 54) return 0;
    return 4 * (k - 54);
}

}  // namespace battle_draw

namespace {

// Where the number of a slot stands (reserve slots are off the screen).
void NumberPlace(int slot, int baseParty, int baseEnemy, int* x, int* y) {
    if (slot >= 0 && slot <= 3) {
        *x = 182 * slot + 40;
        *y = baseParty;
    } else if (slot >= 12) {
        int c = (slot - 12) % 3;
        int r = (slot - 12) / 3;
        *x = 250 * c + 125 * r + 150;
        *y = baseEnemy - 120 * r;
    } else {
        *x = -100;
        *y = -10;
    }
}

struct Popup {
    const char* gained;
    int gr, gg, gb;
    const char* removed;
};

const Popup kPopups[17] = {
    {"猛毒", 200, 120, 200, "猛毒回復"},
    {"麻痺", 255, 255, 0, "麻痺回復"},
    {"鈍重", 175, 175, 175, "鈍重回復"},
    {"衝撃", 255, 190, 120, "衝撃回復"},
    {"恐怖", 100, 50, 255, "恐怖回復"},
    {"沈黙", 100, 50, 255, "沈黙回復"},
    {"即死", 128, 0, 0, "即死回復"},
    {nullptr, 0, 0, 0, nullptr},
    {nullptr, 0, 0, 0, nullptr},
    {nullptr, 0, 0, 0, nullptr},
    {"攻撃上昇", 175, 255, 255, "攻撃低下"},
    {"防御上昇", 175, 255, 255, "防御低下"},
    {"魔力上昇", 175, 255, 255, "魔力低下"},
    {"精神上昇", 175, 255, 255, "精神低下"},
    {"敏捷上昇", 175, 255, 255, "敏捷低下"},
    {"命中上昇", 175, 255, 255, "命中低下"},
    {"回避上昇", 175, 255, 255, "回避低下"},
};

}  // namespace

void CBattle::DrawActionPlay() {
    const int t = SceneTimer();
    DrawStageBase(this, 128, TickAngleDegrees(system->playSeconds, system->frameInSecond) * DEGREE, false);
    DrawEnemyLayer(this, LAYER_FADE_DEAD);
    DrawLargeGlow(this, TickAngleDegrees(system->playSeconds, system->frameInSecond) * DEGREE);
    int r, g, b;
    FloorTint(this, &r, &g, &b);
    DrawPartyBlocks(r, g, b);
    DrawEnemyPanels();

    CSpell* sp = currentSpell;
    if (sp == nullptr) {
        DrawUpperFrame(this);
        return;
    }
    animResult = sp->Animate(t);
    if (hitPhase == PHASE_NUMBERS) hitPhase = DrawDamageNumbers(framesSinceHit);

    // The caption: actor and action, with the action's element icons.
    const unsigned white = MakeColour(255, 255, 255);
    const int actorAlpha = ActorCaptionAlpha(t, sp->hitFrame);
    const int actionAlpha = ActionCaptionAlpha(t, sp->hitFrame);
    SetBlendMode(BLEND_ALPHA, actorAlpha);
    DrawImage(-8, 34, otherImages[0], 1);
    SetBlendMode(BLEND_NONE, 0);
    CUnit* actor = At(actorSlot);
    if (actorSlot != -1 && actor != nullptr) {
        SetBlendMode(BLEND_ALPHA, actorAlpha);
        DrawImage(10, 60, otherImages[2], 1);
        DrawFormattedText(system->Max(40, 70 - 3 * t), 49, white, system->font16, "%s", actor->name);
        SetBlendMode(BLEND_NONE, 0);
    }
    SetBlendMode(BLEND_ALPHA, actionAlpha);
    DrawImage(10, 88, otherImages[1], 1);
    const int nameX = system->Max(50, 95 - 3 * t);
    DrawFormattedText(nameX, 77, white, system->font16, "%s", sp->name);
    int x = nameX + GetFormattedTextWidth("%s", sp->name);
    for (int e = 0; e < 8; e++) {
        if (sp->elementFlags[e] == 0) continue;
        DrawImage(x, 70, elemIconImages[e], 1);
        x += 12;
    }
    SetBlendMode(BLEND_NONE, 0);

    DrawUpperFrame(this);
}

int CBattle::DrawDamageNumbers(int k) {
    const int alpha = NumberAlpha(k);
    const int shift = NumberShift(k);
    const bool numbers = currentSpell != nullptr && currentSpell->powerPercent >= 1;
    for (int i = 0; i < BATTLE_SLOT_COUNT; i++) {
        const int flag = targetFlags[i];
        if (flag != 1 && flag != -1) continue;
        int x, y;
        NumberPlace(i, 506, 376, &x, &y);
        SetBlendMode(BLEND_ALPHA, alpha);
        if (flag == 1) {
            const int64_t hp = pendingHp[i];
            if (hp < 0) SetDrawBrightness(200, 255, 75);
            else if (hp > 0) {
                if (hitClass[i] >= 1 && hitClass[i] <= 9) SetDrawBrightness(255, 70, 70);
                else if (hitClass[i] >= 10) SetDrawBrightness(100, 200, 255);
                else SetDrawBrightness(255, 200, 200);
            }
            if (numbers) {
                const uint64_t shown = hp < 0 ? 0 - (uint64_t)hp : (uint64_t)hp;
                // A member's number stays on its card, in smaller digits
                // where it is too long; an enemy's moves left as far as it
                // would leave the screen.
                if (i < 12) {
                    const int cardRight = x + 148;
                    for (int n = 0; n < 4; n++)
                        system->DrawNumberFitting((int64_t)shown, x + shift, y, 3, 0, cardRight + shift);
                } else {
                    const CSystem::DigitCell& m = CSystem::DigitCellOf(3);
                    const int inkRight = m.pitch * (system->CountDigits((int64_t)shown) - 1) + m.inkRight;
                    x = system->Min(x, 796 - inkRight);
                    for (int n = 0; n < 4; n++) system->DrawNumber((int64_t)shown, x + shift, y, 3, 0);
                }
                SetBlendMode(BLEND_NONE, 0);
            }
            SetDrawBrightness(255, 255, 255);
        } else {
            SetDrawBrightness(150, 150, 150);
            DrawFormattedText(x + shift, y, MakeColour(255, 255, 255), system->font16, "MISS!");
            SetBlendMode(BLEND_NONE, 0);
            SetDrawBrightness(255, 255, 255);
        }
    }
    DrawStatePopups(k);
    return k < 60 ? PHASE_NUMBERS : PHASE_NUMBERS_DONE;
}

void CBattle::DrawStatePopups(int) {
    for (int i = 0; i < BATTLE_SLOT_COUNT; i++) {
        if (targetFlags[i] != 1) continue;
        int x, y;
        NumberPlace(i, 490, 360, &x, &y);
        for (int j = 0; j < UNIT_STATE_COUNT; j++) {
            const int change = stateChanges[i][j];
            if (change == 0 || j > 16) continue;
            const Popup& p = kPopups[j];
            const char* text = change >= 1 ? p.gained : p.removed;
            if (text == nullptr) continue;
            const unsigned colour = change >= 1 ? MakeColour(p.gr, p.gg, p.gb)
                                                : (j <= 6 ? MakeColour(255, 175, 175) : MakeColour(255, 150, 150));
            // A wide dark edge: the first line stands across the card's top
            // rim, the others over the battle's backdrop.
            DrawFormattedText(x, y, colour, system->Font16Outlined(), text);
            y -= 16;
        }
    }
}
