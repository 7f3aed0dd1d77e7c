// Shared pieces of the battle's drawing: screen places, the clocks, the
// pictures other scene objects own, the stage under every state, and the
// small closed formulas (caption and number opacities, affinity bands) that
// the draws are built from.
#pragma once

#include <cstdint>

class CBattle;
class CSystem;

namespace battle_draw {

constexpr double DEGREE = 0.01745329;
constexpr double TENTH_DEGREE = 0.001745329;

// Cells of the state-icon sheet. Lowered evasion and raised evasion have
// cells of their own after the nineteen of the raised and lowered other
// statistics; a sheet without them shows no icon for them (the row keeps
// their step).
constexpr int BUFF_ICON_LOWERED_EVA = 19;
constexpr int BUFF_ICON_RAISED_EVA = 20;
// Cell of the state-icon sheet for StateId j (0-16) and the sign of its
// value; -1 when the state has no icon.
int BuffIconCell(int stateId, int value);

// Centre of enemy slot 12-16.
int EnemyX(int slot);
int EnemyY(int slot);

// Clocks: play frames T = 60 s + f, the tick angle A in degrees, the smooth
// glow angle G in radians.
int PlayFrames(const CSystem* system);
double TickAngleDegrees(int seconds, int frameInSecond);
double GlowAngle(const CSystem* system);

// The help line of the rematch choice after a lost battle: it names the
// boss only while a boss stands among the enemies, so that a lost group
// fight of floor enemies is offered again as a fight, not as a boss.
const char* RematchHelpLine(const CBattle* battle);

// The floor tint (white without a dungeon).
void FloorTint(const CBattle* battle, int* r, int* g, int* b);

// Pictures owned by other objects (-1 when their owner has none).
int FloorBackImage(const CBattle* battle);
int UpperFrameImage(const CBattle* battle);
int SmallCircleImage(const CBattle* battle);
int LargeCircleImage(const CBattle* battle);
int SmallPortrait(const CBattle* battle, int characterNumber);
int LargePortrait(const CBattle* battle, int characterNumber);

// How the enemy layer treats a unit that died in the last action.
enum EnemyLayerMode : int {
    LAYER_ALL = 0,
    LAYER_SKIP_DEAD = 1,
    LAYER_FADE_DEAD = 2,
};

// Steps 1-7 of the stage (backdrop to base line); the intro also puts the
// large glow in after the floor circles. darken is the backdrop's darkening,
// glow the angle of the two glow circles in radians.
void DrawStageBase(CBattle* battle, int darken, double glowAngle, bool largeGlowEarly);
void DrawEnemyLayer(CBattle* battle, int mode);
void DrawLargeGlow(CBattle* battle, double angle);
// The whole stage of the plain states: base, enemy layer, large glow,
// party blocks and enemy panels.
void DrawStage(CBattle* battle, int layerMode);
void DrawUpperFrame(CBattle* battle);

// Caption opacities of the action display (t = frame of the action).
int ActorCaptionAlpha(int t, int hitFrame);
int ActionCaptionAlpha(int t, int hitFrame);
// Opacity and horizontal shift of the damage numbers k frames after the hit.
int NumberAlpha(int k);
int NumberShift(int k);

// Affinity bands of the target marks.
struct AffinityBand {
    int r, g, b;
    const char* text;
};
const AffinityBand& AffinityBandOf(int32_t affinity);
// The affinity the marks show for an enemy: the plain attack's element
// (mystic when ATK < MAG, else physical), or for a spell the lowest affinity
// among its elements starting from 500.
int32_t AttackAffinity(CBattle* battle, int enemySlot);
int32_t SpellAffinity(CBattle* battle, int enemySlot);

}  // namespace battle_draw
