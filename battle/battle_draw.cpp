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

// The state draws themselves are in battle/draw_*.cpp.
