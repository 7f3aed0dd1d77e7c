// Drawing of the battle states. The pictures are the presentation's; what
// the logic relies on is the action play's call of the action's animation
// and the count of the damage numbers.
#include "battle/battle.h"
#include "spells/spell.h"

void CBattle::DrawState() {
    switch (state) {
    case BATTLE_INTRO: DrawIntro(); break;
    case BATTLE_TURN_FLOW: DrawTurnFlow(); break;
    case BATTLE_COMMAND: DrawCommand(); break;
    case BATTLE_ACTION_PLAY: DrawActionPlay(); break;
    case BATTLE_AFTER_ACTION: DrawAfterAction(); break;
    case BATTLE_VICTORY: DrawVictory(); break;
    case BATTLE_GAME_OVER: DrawGameOver(); break;
    default: break;
    }
}

void CBattle::DrawIntro() {}
void CBattle::DrawTurnFlow() {}
void CBattle::DrawCommand() {}
void CBattle::DrawAfterAction() {}
void CBattle::DrawVictory() {}
void CBattle::DrawGameOver() {}

void CBattle::DrawActionPlay() {
    if (currentSpell != nullptr) animResult = currentSpell->Animate(SceneTimer());
    if (hitPhase == PHASE_NUMBERS) hitPhase = DrawDamageNumbers(framesSinceHit);
}

int CBattle::DrawDamageNumbers(int framesSinceHit) {
    return framesSinceHit > 59 ? PHASE_NUMBERS_DONE : PHASE_NUMBERS;
}
