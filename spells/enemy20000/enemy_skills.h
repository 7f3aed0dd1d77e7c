// The enemy skills 20000-20099: the common attacks, ailments and buffs of the
// monsters of every floor. Every class is built from its row of numbers (the
// table in skill_table.cpp); its animation and its effect at the hit live in
// the file of its group.
#pragma once

#include <cstdint>

#include "spells/spell.h"

class CSystem;

// How a constructor forms its power from the level.
enum SkillLevelRule : int {
    LEVEL_RULE_NONE = 0,     // the power of the row at every level
    LEVEL_RULE_PERCENT = 1,  // from level 2: P + (P x 50 / 1000) x (level - 1)
    LEVEL_RULE_LINEAR = 2,   // P x level
};

// The numbers of one enemy skill, written in the constructor's order.
struct EnemySkillRow {
    int id;
    const char* name;
    int targetKind;
    int element;
    int coefficients[4];  // ATK, MAG, DEF, MND
    int shares[2];        // DEF, MND
    int power;
    SkillLevelRule levelRule;
    int hitBonus;
    int gaugeAfterAction;
};
const EnemySkillRow* FindEnemySkill(int id);

// How a status entry is written after the caster passives.
enum StatusOp : int {
    STATUS_ADD = 0,  // added to what the slot holds
    STATUS_SET = 1,  // replaces it
};

// One status entry: amount and chance grow by their step per level above 1.
struct EnemySkillStatus {
    int id;
    int state;
    StatusOp amountOp;
    int amount;
    int amountStep;
    StatusOp chanceOp;
    int chance;
    int chanceStep;
    int aux;  // written (replacing) only when not 0
};

// Builds an enemy skill into a freshly constructed spell: links, id and
// level, name, cost, the row's numbers, the level rule, the caster passives
// and the status entries.
void BuildEnemySkill(CSpell& spell, int id, int level, CBattle* battle);

#define ENEMY_SKILL_CLASS(ID)                                 \
    class CSpell_##ID final : public CSpell {                 \
    public:                                                   \
        CSpell_##ID(int id, int level, CBattle* battle) {     \
            BuildEnemySkill(*this, id, level, battle);        \
        }                                                     \
        int Animate(int frame) override;                      \
        void OnHit() override;                                \
    };

// clang-format off
ENEMY_SKILL_CLASS(20000) ENEMY_SKILL_CLASS(20001) ENEMY_SKILL_CLASS(20002) ENEMY_SKILL_CLASS(20003)
ENEMY_SKILL_CLASS(20004) ENEMY_SKILL_CLASS(20005) ENEMY_SKILL_CLASS(20006) ENEMY_SKILL_CLASS(20007)
ENEMY_SKILL_CLASS(20008) ENEMY_SKILL_CLASS(20009) ENEMY_SKILL_CLASS(20010) ENEMY_SKILL_CLASS(20011)
ENEMY_SKILL_CLASS(20012) ENEMY_SKILL_CLASS(20013) ENEMY_SKILL_CLASS(20014) ENEMY_SKILL_CLASS(20015)
ENEMY_SKILL_CLASS(20016) ENEMY_SKILL_CLASS(20017) ENEMY_SKILL_CLASS(20018) ENEMY_SKILL_CLASS(20019)
ENEMY_SKILL_CLASS(20020) ENEMY_SKILL_CLASS(20021) ENEMY_SKILL_CLASS(20022) ENEMY_SKILL_CLASS(20023)
ENEMY_SKILL_CLASS(20024) ENEMY_SKILL_CLASS(20025) ENEMY_SKILL_CLASS(20026) ENEMY_SKILL_CLASS(20027)
ENEMY_SKILL_CLASS(20028) ENEMY_SKILL_CLASS(20029) ENEMY_SKILL_CLASS(20030) ENEMY_SKILL_CLASS(20031)
ENEMY_SKILL_CLASS(20032) ENEMY_SKILL_CLASS(20033) ENEMY_SKILL_CLASS(20034) ENEMY_SKILL_CLASS(20035)
ENEMY_SKILL_CLASS(20036) ENEMY_SKILL_CLASS(20037) ENEMY_SKILL_CLASS(20038) ENEMY_SKILL_CLASS(20039)
ENEMY_SKILL_CLASS(20040) ENEMY_SKILL_CLASS(20041) ENEMY_SKILL_CLASS(20042) ENEMY_SKILL_CLASS(20043)
ENEMY_SKILL_CLASS(20044) ENEMY_SKILL_CLASS(20045) ENEMY_SKILL_CLASS(20046) ENEMY_SKILL_CLASS(20047)
ENEMY_SKILL_CLASS(20048) ENEMY_SKILL_CLASS(20049) ENEMY_SKILL_CLASS(20050) ENEMY_SKILL_CLASS(20051)
ENEMY_SKILL_CLASS(20052) ENEMY_SKILL_CLASS(20053) ENEMY_SKILL_CLASS(20054) ENEMY_SKILL_CLASS(20055)
ENEMY_SKILL_CLASS(20056) ENEMY_SKILL_CLASS(20057) ENEMY_SKILL_CLASS(20058) ENEMY_SKILL_CLASS(20059)
ENEMY_SKILL_CLASS(20060) ENEMY_SKILL_CLASS(20061) ENEMY_SKILL_CLASS(20062) ENEMY_SKILL_CLASS(20063)
ENEMY_SKILL_CLASS(20064) ENEMY_SKILL_CLASS(20065) ENEMY_SKILL_CLASS(20066) ENEMY_SKILL_CLASS(20067)
ENEMY_SKILL_CLASS(20068) ENEMY_SKILL_CLASS(20069) ENEMY_SKILL_CLASS(20070) ENEMY_SKILL_CLASS(20071)
ENEMY_SKILL_CLASS(20072) ENEMY_SKILL_CLASS(20073) ENEMY_SKILL_CLASS(20074) ENEMY_SKILL_CLASS(20075)
ENEMY_SKILL_CLASS(20076) ENEMY_SKILL_CLASS(20077) ENEMY_SKILL_CLASS(20078) ENEMY_SKILL_CLASS(20079)
ENEMY_SKILL_CLASS(20080) ENEMY_SKILL_CLASS(20081) ENEMY_SKILL_CLASS(20082) ENEMY_SKILL_CLASS(20083)
ENEMY_SKILL_CLASS(20084) ENEMY_SKILL_CLASS(20085) ENEMY_SKILL_CLASS(20086) ENEMY_SKILL_CLASS(20087)
ENEMY_SKILL_CLASS(20088) ENEMY_SKILL_CLASS(20089) ENEMY_SKILL_CLASS(20090) ENEMY_SKILL_CLASS(20091)
ENEMY_SKILL_CLASS(20092) ENEMY_SKILL_CLASS(20093) ENEMY_SKILL_CLASS(20094) ENEMY_SKILL_CLASS(20095)
ENEMY_SKILL_CLASS(20096) ENEMY_SKILL_CLASS(20097) ENEMY_SKILL_CLASS(20098) ENEMY_SKILL_CLASS(20099)
// clang-format on

#undef ENEMY_SKILL_CLASS

// ---- the frame of an animation body

// Pictures by image slot (nullptr: the slot is not loaded) and sounds by
// sound slot, loaded on the body's load frame in slot order.
struct BodyAssets {
    const char* pictures[10];
    const char* sounds[2];
};

// The fixed numbers of a body: length, hit frame, peak of the darkening box
// and the frame on which it loads its assets.
struct BodyTiming {
    int length;
    int hit;
    int peak;
    int loadFrame;
};

namespace enemy_skill {

constexpr double DEGREE = 0.01745329;
constexpr double TENTH = 0.001745329;
constexpr double HUNDREDTH = 0.0001745329;

// Opens frame f of a body: stores the length and the hit frame, and from the
// length on releases the assets and answers false (the body then returns
// ANIM_DONE and draws nothing); otherwise draws the darkening box, loads the
// assets on the load frame and answers true.
bool OpenFrame(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a);
// Closes frame f: plays sound slot 0 on frame 1 and gives the frame's result.
int CloseFrame(CSpell& s, int f);
// A body whose layers are not drawn yet: its timing, its darkening box and
// its assets, so that the battle's hit and end come on the right frames.
int PlainBody(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a);

// The record r (ten words) of the work area.
inline int32_t* Record(CSpell& s, int r) { return s.animScratch.Words() + 10 * r; }
// Takes the lowest free record of first..last, marks it alive (age 1) and
// returns it; nullptr when the range is full.
int32_t* Spawn(CSpell& s, int first, int last);

// Blend state of a layer.
void Add(int parameter);
void Alpha(int parameter);
void Reset();
// A white box over the whole screen under additive blending at p.
void Flash(int parameter);
// Writes the screen-shake amplitude.
void Shake(CSpell& s, int amplitude);

// The draws of the bodies: rotated (shaken), turned (shaken), by matrix
// (not shaken) and plain rotated (not shaken).
void Rot(CSpell& s, int x, int y, double scale, double angle, int handle);
void Turned(CSpell& s, int x, int y, double sx, double sy, double angle, int handle);
void Matrix(CSpell& s, int x, int y, double sx, double sy, double angle, int handle);
void Plain(int x, int y, double scale, double angle, int handle);

// speed x cos/sin of a heading, truncated toward zero.
inline int32_t StepX(double speed, double radians);
inline int32_t StepY(double speed, double radians);

}  // namespace enemy_skill

#include <cmath>

inline int32_t enemy_skill::StepX(double speed, double radians) {
    return (int32_t)(speed * std::cos(radians));
}
inline int32_t enemy_skill::StepY(double speed, double radians) {
    return (int32_t)(speed * std::sin(radians));
}

// ---- bodies of other sets that some of these classes run

// The character-spell and subclass bodies these skills borrow.
enum BorrowedBody : int {
    BODY_00508,  // sparks and rings of character spell 508
    BODY_00590,  // diving streak of character spell 590
    BODY_00633,  // rising sparkles of character spell 633
    BODY_00653,  // smoke puffs of character spell 653
    BODY_01320,  // the flashing cut of subclass skill 1320
    BODY_01330,  // the sweeping beam of subclass skill 1330
    BODY_01371,  // incense smoke of subclass skills 1371-1373
    BODY_01372,
    BODY_01373,
    BODY_01495,  // the sword stroke of subclass skill 1495
};

namespace enemy_skill {
// Runs a borrowed body with the member's assets. The owning sets do not
// draw these bodies yet, so the frames keep the body's timing, darkening box
// and assets (the battle's hit and end come on the body's frames) and draw
// no layers of their own.
int RunBorrowedBody(CSpell& s, int f, BorrowedBody body, const BodyAssets& a);

// The poison needle of 20002 and 20030: the same layers, other numbers.
struct NeedleNumbers {
    int ringWidth, ringWidthRange;      // width at spawn: ringWidth + R(range)
    int ringGrow, ringGrowRange;        // width growth
    int ringDrop, ringDropRange;        // height change: -drop - R(range)
    int ringStrength, ringStrengthRange;
    int bubbles;                        // records 0..bubbles-1 set on frame 20
    int bubbleVx;                       // x speed R(2 vx) - vx
    int bubbleVyRange, bubbleVyOffset;  // y speed R(range) - offset
    int bubbleRise;                     // y speed change per frame
    int bubbleFade;                     // strength change per frame
    double needleScale;                 // scale of the falling needle
};
int PoisonNeedle(CSpell& s, int f, const NeedleNumbers& n, const BodyTiming& t, const BodyAssets& a);
}  // namespace enemy_skill

namespace enemy_skill {
// The caster's pending HP change falls by level percent of its maximum HP
// (a heal; the battle caps it at the maximum).
void RegainMaxHpPercent(CSpell& s);
// The caster heals by exactly the damage its target is about to take; its
// slot is marked as changed but neither hit nor missed. Returns the heal
// before any level bonus (0 when the target takes no damage).
int64_t DrainFromTarget(CSpell& s);
}  // namespace enemy_skill

namespace enemy_skill {
// The drifting mote many bodies use: words 1 x, 2 y (hundredths), 3 speed,
// 4 heading (tenths of a degree), 5 turn, 6 scale (thousandths), 7 alpha.
// After the body has set x and y, draws speed R(800) + 400, heading R(3599),
// turn 32 - R(64), scale R(400) + 50 and alpha R(120) + 200.
void FillMote(int32_t* r);
// Moves a mote one frame: speed x 100 / 110, heading + turn, scale x 100 /
// 105, alpha - 5; the mote dies when its alpha is below 0.
void StepMote(int32_t* r);
// Draws the live motes of first..last with picture `handle` under additive
// blending at their alpha and moves them.
void DrawMotes(CSpell& s, int first, int last, int handle, double scaleDivisor = 1000.0);

// The fading puffs of the chill, the mists and the glints: words 1 x, 2 y,
// 3 speed, 4 direction (degrees), 5 size, 6 strength, 7 step, 8 phase,
// 9 angle; drawn additive with one picture, then under alpha with another.
struct PuffNumbers {
    int first, last;       // record range
    int perFrame;          // spawns per frame while f < 30
    int sizeBase, sizeRange;
    bool halfAdditive;     // additive at strength / 2 (else strength x 2 / 3)
    int addPicture, alphaPicture;
};
void Puffs(CSpell& s, int f, const PuffNumbers& n);

// Grains drifting down from the upper half of the screen: perFrame spawns
// while f <= lastFrame, words 1 x, 2 y, 3 heading (hundredths of a degree,
// 84-96), 4 speed, 5 size, 6 alpha, 7 its change, 8 turn; drawn additive at
// size / scaleDivisor and never retired.
struct GrainNumbers {
    int first, last, perFrame, lastFrame;
    int sizeBase, sizeRange;
    double scaleDivisor;
    int picture;
};
void FallingGrains(CSpell& s, int f, const GrainNumbers& n);

// The glitter rising over the screen (or from its foot band), records 0-199.
void Glitter(CSpell& s, int f, int perFrame, bool footBand);
// Spawns specks along the line that sweeps from x 100 at 40 pixels a frame,
// at the target's height, into records 0-499.
void SpawnSpecks(CSpell& s, int f, int count);

// Rising wisps: after x and y, draws x step xRange - R(2 xRange), y step
// -R(200), scale R(20) + 20, alpha R(40), angle R(359) and a dim coin; they
// rise ever faster and fade in by `fade` a frame until age 20, then out.
void FillWisp(int32_t* r, int xRange);
void DrawWisps(CSpell& s, int first, int last, int handle, int fade);

// Sparks flying out of a point: words 1 x, 2 y (hundredths), 3 heading
// (degrees), 4 speed, 5 scale (hundredths), 6 angle, 7 alpha.
struct FlyingSparkNumbers {
    int spread;  // x and y within +-spread pixels of the point
    int speedBase, speedRange;
    int scaleBase, scaleRange;
    int slowdown;  // speed x 100 / slowdown a frame
    int fade;      // alpha lost a frame
};
void SpawnFlyingSparks(CSpell& s, int count, int first, int last, int x, int y, const FlyingSparkNumbers& n);
// Draws (additive, shaken) and moves them; resetBlend restores the blend
// state after each one.
void DrawFlyingSparks(CSpell& s, int first, int last, int handle, const FlyingSparkNumbers& n, bool resetBlend);

// Flattened shards, rings and fans in records 100-199 (whole pixels): words
// 1 x, 2 y, 3 scale x, 4 its step, 5 scale y, 6 its step, 7 angle (degrees),
// 8 alpha (- 14 a frame); retired once scale y or alpha falls below 0.
struct ShardNumbers {
    int width, widthRange, grow, growRange;
    int height, heightRange, drop, dropRange;  // step of scale y: -drop - R(range)
    int angleBase, angleRange;
    int alpha, alphaRange;
};
void SpawnShards(CSpell& s, int count, int x, int y, const ShardNumbers& n);
void DrawShards(CSpell& s, int handle);

// Draws and moves the glitter-like motes of first..last: words 1 x, 2 y
// (thousandths), 3 heading (tenths), 4 speed, 5 scale (thousandths), 7 angle,
// 8 the angle they settle on, 9 alpha.
void DrawSettlingMotes(CSpell& s, int first, int last, int handle);

// The two blades that back away from the target and sweep through it:
// directions first + 180 n, starting 100 pixels out from (TX, TY + dy).
void Blades(CSpell& s, int f, int firstDirection, int dy, int scale, int glowPicture, int bladePicture);
}  // namespace enemy_skill
