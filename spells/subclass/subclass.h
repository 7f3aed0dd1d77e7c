// The active skills of the subclasses (ids 1300-1498): each class is built
// from its row of numbers (spell_table.cpp) by the kit's constructor
// protocol; its animation and its effect at the hit live in the file of its
// group.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

// Builds a subclass skill into a freshly constructed spell.
void BuildSubclassSpell(CSpell& spell, int id, int level, CBattle* battle);

#define SUBCLASS_CLASS(ID) SPELL_KIT_CLASS(ID, BuildSubclassSpell)
// clang-format off
SUBCLASS_CLASS(01300) SUBCLASS_CLASS(01301) SUBCLASS_CLASS(01310) SUBCLASS_CLASS(01311)
SUBCLASS_CLASS(01320) SUBCLASS_CLASS(01321) SUBCLASS_CLASS(01330) SUBCLASS_CLASS(01331)
SUBCLASS_CLASS(01340) SUBCLASS_CLASS(01341) SUBCLASS_CLASS(01350) SUBCLASS_CLASS(01351)
SUBCLASS_CLASS(01360) SUBCLASS_CLASS(01361) SUBCLASS_CLASS(01362)
SUBCLASS_CLASS(01370) SUBCLASS_CLASS(01371) SUBCLASS_CLASS(01372) SUBCLASS_CLASS(01373)
SUBCLASS_CLASS(01380) SUBCLASS_CLASS(01381) SUBCLASS_CLASS(01390) SUBCLASS_CLASS(01391) SUBCLASS_CLASS(01392)
SUBCLASS_CLASS(01420) SUBCLASS_CLASS(01421) SUBCLASS_CLASS(01440) SUBCLASS_CLASS(01441) SUBCLASS_CLASS(01442)
SUBCLASS_CLASS(01450) SUBCLASS_CLASS(01451) SUBCLASS_CLASS(01452)
SUBCLASS_CLASS(01470) SUBCLASS_CLASS(01471) SUBCLASS_CLASS(01472) SUBCLASS_CLASS(01473)
SUBCLASS_CLASS(01480) SUBCLASS_CLASS(01481)
SUBCLASS_CLASS(01485) SUBCLASS_CLASS(01486) SUBCLASS_CLASS(01487) SUBCLASS_CLASS(01488)
SUBCLASS_CLASS(01489) SUBCLASS_CLASS(01490)
SUBCLASS_CLASS(01495) SUBCLASS_CLASS(01496) SUBCLASS_CLASS(01497) SUBCLASS_CLASS(01498)
// clang-format on
#undef SUBCLASS_CLASS

// The bodies only one class of the set runs, and the forms the set's bodies
// share.
namespace subclass {

int ShieldBash(CSpell& s, int f, const spell_kit::BodyAssets& a);     // 1300
int ShieldGuard(CSpell& s, int f, const spell_kit::BodyAssets& a);    // 1301
int BlazingComet(CSpell& s, int f, const spell_kit::BodyAssets& a);   // 1321
int AspireSurge(CSpell& s, int f, const spell_kit::BodyAssets& a);    // 1331
// The prayers of 1340 (its glow drawn twice) and 1341 (once).
int Prayer(CSpell& s, int f, const spell_kit::BodyAssets& a, int glowDraws);
int WhiteCurse(CSpell& s, int f, const spell_kit::BodyAssets& a);     // 1362
int MoonFlash(CSpell& s, int f, const spell_kit::BodyAssets& a);      // 1440
int RainCut(CSpell& s, int f, const spell_kit::BodyAssets& a);        // 1441
int SouthernCross(CSpell& s, int f, const spell_kit::BodyAssets& a);  // 1450
int Execution(CSpell& s, int f, const spell_kit::BodyAssets& a);      // 1451
int OracleCard(CSpell& s, int f, const spell_kit::BodyAssets& a);     // 1490
int DragonBreath(CSpell& s, int f, const spell_kit::BodyAssets& a);   // 1498

// The layer of the strikes: `draws` shaken rotated draws 40 pixels above the
// target under additive blending at p, the blend reset after.
void Layer(CSpell& s, int p, double scale, int handle, int draws = 1);
// A turned draw that the screen shake does not move.
void TurnedStill(CSpell& s, int x, int y, double sx, double sy, double angle, int handle);

// The strokes of 1321, 1480 and 1495: a blade or comet 800 pixels out from
// the point 40 pixels above the target flies through it along `heading`,
// drawn at `drawAngle`; `from` is -1 when it starts against its heading,
// 1 when along it (it then flies backwards), and `step` is its move a frame
// (hundredths). Its place is kept in the last two words of the work area.
struct StrokeNumbers {
    double heading, drawAngle;
    int from, step;
};
// Frame 1: the stroke's start.
void StartStroke(CSpell& s, const StrokeNumbers& n);
// Frames 10-29: the stroke drawn additive at 255 at scale 1.6 x (2.4 - 0.03 f), then moved.
void DrawStroke(CSpell& s, int f, const StrokeNumbers& n, int handle);
// The sparks thrown out of the target on frame 18 and the shards of frame 14
// of the strokes.
constexpr spell_kit::FlyingSparkNumbers kStrokeSparks = {30, 500, 2500, 5, 50, 110, 15};
constexpr spell_kit::ShardNumbers kStrokeShards = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200};

}  // namespace subclass
