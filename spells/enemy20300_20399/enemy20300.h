// The enemy skills 20300-20399: the kits of the late bosses. The boss of
// the six spell sets (its attacks, announcements and restorations), the
// colour-changing boss and its three companions, the boss with the stances
// and bursts, the boss that levels up as the party falls, and the boss of
// the five forms with its form changes.
// Every class is built from its row of numbers (spell_table.cpp); its
// animation and its effect at the hit live in the file of its group.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

namespace enemy20300 {
using namespace spell_kit;

// The states without an enumerator that the skills write, by number.
constexpr int kStateBoost = 22;       // the boost of the unit's next actions, in percent
constexpr int kStateInvincible = 49;  // not 0: the unit takes no damage
constexpr int kStateLevelUp = 69;     // each point raises seven statistics by a tenth

// The rising streaks and four turning rings with their usual sound, the
// assets of most classes that run the body of 20306.
extern const BodyAssets kStreaksAndRings;
// The rising streaks of the boost, the assets of 20370, 20375 and 20392.
extern const BodyAssets kBoostStreaks;

// The streaks rising over the target and the four flat rings turning above
// it, within the given timing. `streakAngle` turns the streaks (0 or a
// quarter turn); `shake` writes the falling shake of the boost.
int StreaksAndRings(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a, double streakAngle, bool shake);

// The rays flaring out of a blow (records 100-199, whole pixels): widening
// and shortening flat shards at -45 to 75 degrees.
constexpr ShardNumbers kRays = {60, 500, 2, 10, 300, 1200, 20, 30, -45, 120, 400, 200};

// The streaks and columns whose width (or height) grows by itself x 100 /
// 94 a frame: the next value, held at a bound far beyond the screen, where
// the picture already covers it, so the value never leaves 32 bits.
constexpr int32_t kWidestStreak = 100000000;
int32_t Widen(int32_t w);

// Four sparks circling in from the left (records 1100-1199, one on frames
// 0, 6, 12 and 18), each shedding four dust records a frame into 1200-1999.
void Circlers(CSpell& s, int f, int circler, int dust);

// Streaks sweeping in from the left edge, widening and thinning; perFrame
// spawns a frame up to lastFrame at the target's height + yTop - R(yRange).
struct StreakNumbers {
    int first, last, lastFrame, perFrame;
    int yTop, yRange;
    int alphaBase, alphaRange;
};
void SweepStreaks(CSpell& s, int f, const StreakNumbers& n, int handle);

// The wind sweeping in from the left: the growing backdrop (fading from
// frame fadeFrom), the circlers with their dust, turning blades and
// streaks, by the picture slots of the body's pictures.
struct SweepLook {
    int backdrop, circler, dust, blade, streak;
    int fadeFrom;
};
int WindSweep(CSpell& s, int f, const BodyAssets& a, const SweepLook& look);

// Pillars of light in whole pixels (records first..last, never freed): a
// widening glow drawn twice by matrix at glowAlpha - 10 x age, and while
// the age is below beamAge a beam drawn twice upright, beamHeight - beamStep x
// age tall, at full strength.
struct PillarLook {
    int glowAlpha;
    int beamAge;
    double beamHeight, beamStep;
};
void DrawPillars(CSpell& s, int first, int last, const PillarLook& look, int glow, int beam);

// The display name of the colour-changing boss (enemy 9450) inside the
// paths of its pictures: img4/Enemy/28_<name><colour>.png.
extern const char* const kColourBossName;
// The path of the colour-changing boss: colour 0 normal, 1 blue, 2 red.
void ColourBossPicturePath(int colour, char* out, int size);

// The display name of the boss of the five forms (enemy 9470) inside the
// paths of its form pictures: img4/Enemy/29_<name><form>.png.
extern const char* const kFiveFormBossName;
// The path of form `form` (10 fire, 20 cold, 30 nature, 40 wind, 50 final).
void FiveFormPicturePath(int form, char* out, int size);
}  // namespace enemy20300

// Builds a skill of the set into a freshly constructed spell.
void BuildEnemy20300Spell(CSpell& spell, int id, int level, CBattle* battle);

#define E20300_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemy20300Spell)
// clang-format off
E20300_CLASS(20300) E20300_CLASS(20301) E20300_CLASS(20302) E20300_CLASS(20303) E20300_CLASS(20304)
E20300_CLASS(20305) E20300_CLASS(20306) E20300_CLASS(20307) E20300_CLASS(20308) E20300_CLASS(20309)
E20300_CLASS(20310) E20300_CLASS(20311) E20300_CLASS(20312) E20300_CLASS(20313) E20300_CLASS(20314)
E20300_CLASS(20315) E20300_CLASS(20316) E20300_CLASS(20317) E20300_CLASS(20318) E20300_CLASS(20319)
E20300_CLASS(20320) E20300_CLASS(20321) E20300_CLASS(20322) E20300_CLASS(20323) E20300_CLASS(20324)
E20300_CLASS(20325) E20300_CLASS(20326) E20300_CLASS(20327) E20300_CLASS(20328) E20300_CLASS(20329)
E20300_CLASS(20330) E20300_CLASS(20331) E20300_CLASS(20332) E20300_CLASS(20333) E20300_CLASS(20334)
E20300_CLASS(20335) E20300_CLASS(20336) E20300_CLASS(20337) E20300_CLASS(20338) E20300_CLASS(20339)
E20300_CLASS(20340) E20300_CLASS(20341) E20300_CLASS(20342) E20300_CLASS(20343) E20300_CLASS(20344)
E20300_CLASS(20345) E20300_CLASS(20346) E20300_CLASS(20348) E20300_CLASS(20349) E20300_CLASS(20350)
E20300_CLASS(20351) E20300_CLASS(20352) E20300_CLASS(20353) E20300_CLASS(20354) E20300_CLASS(20355)
E20300_CLASS(20356) E20300_CLASS(20357) E20300_CLASS(20358) E20300_CLASS(20359) E20300_CLASS(20361)
E20300_CLASS(20362) E20300_CLASS(20363) E20300_CLASS(20364) E20300_CLASS(20365) E20300_CLASS(20366)
E20300_CLASS(20367) E20300_CLASS(20368) E20300_CLASS(20369) E20300_CLASS(20370) E20300_CLASS(20371)
E20300_CLASS(20372) E20300_CLASS(20373) E20300_CLASS(20374) E20300_CLASS(20375) E20300_CLASS(20376)
E20300_CLASS(20377) E20300_CLASS(20378) E20300_CLASS(20379) E20300_CLASS(20380) E20300_CLASS(20382)
E20300_CLASS(20383) E20300_CLASS(20384) E20300_CLASS(20385) E20300_CLASS(20386) E20300_CLASS(20387)
E20300_CLASS(20388) E20300_CLASS(20389) E20300_CLASS(20392) E20300_CLASS(20393) E20300_CLASS(20394)
E20300_CLASS(20395) E20300_CLASS(20396) E20300_CLASS(20399)
// clang-format on
#undef E20300_CLASS
