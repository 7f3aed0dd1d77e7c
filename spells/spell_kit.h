// The kit every spell set is written with: the constructor protocol over a
// set's table of rows, the frame of an animation body (timing, darkening
// box, loading, sound, result), the blend and draw forms the bodies are
// written in, the particle records of the work area and the particle forms
// that bodies of several sets share.
//
// A set includes this header from its own header; spells/spell.h does not.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "spells/spell.h"

class CBattle;

namespace spell_kit {

// ------------------------------------------------------------ construction

// How a constructor forms its power from the level (the row's power P).
enum LevelRule : int {
    LEVEL_RULE_NONE = 0,     // P at every level
    LEVEL_RULE_PERCENT = 1,  // from level 2: P + (P x 50 / 1000) x (level - 1)
    LEVEL_RULE_LINEAR = 2,   // from level 2: P x level
};

// How a constructor forms its cost.
enum CostForm : int {
    COST_OVERHEAT = 0,  // the caster's STATE_OVERHEAT value + the base cost (0 without a caster)
    COST_ZERO = 1,      // 0, reading no unit
    COST_FLAT = 2,      // the base cost alone
};

// The values of one class, written in the constructor's order. The last
// three columns have defaults, so a set whose classes all take the
// overheat cost and the passives leaves them out.
struct SpellRow {
    int id;
    const char* name;
    int targetKind;
    int element;
    int coefficients[4];  // ATK, MAG, DEF, MND
    int shares[2];        // DEF, MND
    int power;
    LevelRule levelRule;
    int hitBonus;
    int gaugeAfterAction;
    int baseCost = 0;
    CostForm costForm = COST_OVERHEAT;
    bool passives = true;  // the constructor calls CSpell::ApplyCasterPassives
};

// How a status value is written.
enum StatusOp : int {
    STATUS_ADD = 0,  // added to what the slot holds
    STATUS_SET = 1,  // replaces it
};

// When a status entry is written.
enum StatusStep : int {
    STATUS_AFTER_PASSIVES = 0,    // every caster, right after the passives
    STATUS_ENEMY_CAST = 1,        // an enemy caster only, after its enemy-cast values
    STATUS_AFTER_ENEMY_CAST = 2,  // every caster, as the constructor's last step
};

// One status entry: amount and chance grow by their step per level above 1.
struct SpellStatus {
    int id;
    int state;
    StatusOp amountOp;
    int amount;
    int amountStep;
    StatusOp chanceOp;
    int chance;
    int chanceStep;
    int aux;  // written (replacing) only when not 0
    StatusStep step = STATUS_AFTER_PASSIVES;
};

// Which fields an enemy-cast set writes.
enum EnemyCastFields : int {
    ENEMY_CAST_ALL = 0,             // cost 0 and the ten values
    ENEMY_CAST_GAUGE = 1,           // the gauge alone
    ENEMY_CAST_COST_AND_GAUGE = 2,  // cost 0 and the gauge
    ENEMY_CAST_VALUES = 3,          // the ten values, the cost kept
};

// The values a class takes instead when an enemy (actor slot above 11)
// casts it. The power takes `levelRule` again (none in most classes).
struct EnemyCastRow {
    int id;
    int coefficients[4];
    int shares[2];
    int power;
    int hitBonus;
    int gaugeAfterAction;
    EnemyCastFields fields = ENEMY_CAST_ALL;
    LevelRule levelRule = LEVEL_RULE_NONE;
};

// A set's construction data, and the two steps its rows cannot hold.
struct SpellTable {
    std::span<const SpellRow> rows;
    std::span<const SpellStatus> statuses;
    std::span<const EnemyCastRow> enemyCast;
    // After the values, before the level rule.
    void (*adjustValues)(CSpell& spell) = nullptr;
    // After the status entries of the passives step, before the enemy-cast set.
    void (*afterStatuses)(CSpell& spell) = nullptr;
    // The constructor's last step, after the enemy-cast set and its entries.
    void (*afterEnemyCast)(CSpell& spell) = nullptr;
};

const SpellRow* FindRow(const SpellTable& table, int id);

// Builds the class `id` of the table into a freshly constructed spell:
// links, id and level, name, cost, values, the set's value step, the level
// rule, the passives, the status entries, the set's status step, the
// enemy-cast set with its entries, the last entries and the set's last
// step. An id without a row keeps the defaults of CSpell.
void BuildSpell(CSpell& spell, const SpellTable& table, int id, int level, CBattle* battle);

// Whether the action's caster stands in an enemy slot.
bool CastByEnemy(const CSpell& spell);

// The class of a set: built by the set's BUILD(spell, id, level, battle)
// (which hands the set's table to BuildSpell), with its own body and hit.
#define SPELL_KIT_CLASS(ID, BUILD)                        \
    class CSpell_##ID final : public CSpell {             \
    public:                                               \
        CSpell_##ID(int id, int level, CBattle* battle) { \
            BUILD(*this, id, level, battle);              \
        }                                                 \
        int Animate(int frame) override;                  \
        void OnHit() override;                            \
    };

// A set factory's maker for one class. The battle deletes actions through
// CSpell*, so a class must add no data.
template <class T>
CSpell* Make(int id, int level, CBattle* battle) {
    static_assert(sizeof(T) == sizeof(CSpell), "spell classes add no data members");
    return new T(id, level, battle);
}
using Maker = CSpell* (*)(int id, int level, CBattle* battle);
struct FactoryEntry {
    int id;
    Maker make;
};
// The class of `id` among the entries, or nullptr.
CSpell* MakeFrom(std::span<const FactoryEntry> entries, int id, int level, CBattle* battle);

// ------------------------------------------------------ frame of a body

constexpr int BODY_PICTURES = 36;  // the highest slot a body loads is 34
constexpr int BODY_SOUNDS = 3;

// Pictures by image slot (nullptr: the slot is not loaded) and sounds by
// sound slot, loaded on the body's load frame in slot order. A shared body
// takes its member's assets in one of these.
struct BodyAssets {
    const char* pictures[BODY_PICTURES];
    const char* sounds[BODY_SOUNDS];
};

// The fixed numbers of a body: length, hit frame, peak of the darkening box
// and the frame on which it loads its assets. The load frame is always
// given: bodies of the character sets mostly load on frame 1, those of the
// enemy sets mostly on frame 0.
struct BodyTiming {
    int length;
    int hit;
    int peak;
    int loadFrame;
};

// Opens frame f of a body: stores the length and the hit frame, and from the
// length on releases the assets and answers false (the body then returns
// ANIM_DONE and draws nothing); otherwise draws the darkening box, loads the
// assets on the load frame and answers true.
bool OpenFrame(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a);
// Closes frame f: plays sound slot 0 on frame 1 and gives the frame's result.
int CloseFrame(CSpell& s, int f);
// A body that draws only its darkening box: its timing, that box and
// its assets, so that the battle's hit and end come on the right frames.
int PlainBody(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a);

// -------------------------------------------------------- draw forms

// Angle factors per degree, tenth and hundredth of a degree.
constexpr double DEGREE = 0.01745329;
constexpr double TENTH = 0.001745329;
constexpr double HUNDREDTH = 0.0001745329;

// Blend state of a layer; Reset is (BLEND_NONE, 255).
void Add(int parameter);
void Alpha(int parameter);
void Reset();
// A white box over the whole screen under additive blending at p.
void Flash(int parameter);
// The concentrate's glow at the target (picture slot 0, twice, additive at
// 8 f) on frames 0-29 and its two white flashes on frames 15-44, which the
// announcements of several sets draw over their own timings.
void GlowAndFlashes(CSpell& s, int f);
// Writes the screen-shake amplitude. A negative amplitude n is written as it
// is: the system then shakes by up to |n| - 1 pixels.
void Shake(CSpell& s, int amplitude);

// The draws of the bodies: rotated (shaken), turned (shaken), by matrix
// (not shaken) and plain rotated (not shaken).
void Rot(CSpell& s, int x, int y, double scale, double angle, int handle);
void Turned(CSpell& s, int x, int y, double sx, double sy, double angle, int handle);
void Matrix(CSpell& s, int x, int y, double sx, double sy, double angle, int handle);
void Plain(int x, int y, double scale, double angle, int handle);

// speed x cos/sin of a heading in radians, truncated toward zero.
inline int32_t StepX(double speed, double radians) { return (int32_t)(speed * std::cos(radians)); }
inline int32_t StepY(double speed, double radians) { return (int32_t)(speed * std::sin(radians)); }

// The point of a record kept as centre (x, y), radius and angle: the
// products in floating point, truncated, then divided by 100; the orbit is
// flattened to 1 / d of its height.
inline int PolarX(int32_t x, int32_t radius, double radians) {
    return (int)(x + std::cos(radians) * radius) / 100;
}
inline int PolarY(int32_t y, int32_t radius, double radians, int d = 1) {
    return (int)(y + std::sin(radians) * radius / d) / 100;
}

// ----------------------------------------------------- particle records

// Record r (ten words) and wide record r (twenty words) of the work area.
inline int32_t* Record(CSpell& s, int r) { return s.animScratch.Words() + 10 * r; }
inline int32_t* WideRecord(CSpell& s, int r) { return s.animScratch.Words() + 20 * r; }
// The index of a ten-word record.
inline int RecordIndex(CSpell& s, const int32_t* r) { return (int)((r - s.animScratch.Words()) / 10); }
// Takes the lowest free record of first..last, marks it alive (age 1) and
// returns it; nullptr when the range is full.
int32_t* Spawn(CSpell& s, int first, int last);
// The same over wide records.
int32_t* SpawnWide(CSpell& s, int first, int last);

// ----------------------------------------------- shared particle forms

// Sparks: words 1 x, 2 y (thousandths), 3 heading (tenths of a degree,
// 240-300: upwards), 4 speed (thousandths a frame), 5 scale (thousandths),
// 6 zero, 7 angle, 8 spin (tenths), 9 alpha. The ranges of x, y (pixels),
// speed and scale; each value is base + RandomInt(range).
struct SparkRanges {
    int xBase, xRange, yBase, yRange;
    int speedBase, speedRange;
    int scaleBase, scaleRange;
};
// Sparks anywhere on the screen.
constexpr SparkRanges SCREEN_WIDE_SPARKS = {0, 800, 0, 600, 400, 2400, 400, 1000};
// Sparks about the target, of the group's own scales.
SparkRanges SparksAtTarget(CSpell& s, int scaleBase, int scaleRange);
// `count` spawns into first..last; the draws of each spark come in the
// order x, y, heading, speed, scale, angle, spin, alpha.
void SpawnSparks(CSpell& s, int first, int last, int count, const SparkRanges& ranges);
// Draws (additive at its alpha, reset after) and moves the live sparks of
// first..last: speed x 100 / slowdown, scale x 100 / shrink, the angle takes the
// spin (set, not added: the random angle shows on the first frame only),
// alpha - 5.
void DrawSparks(CSpell& s, int first, int last, int handle, int slowdown = 102, int shrink = 110);
// The same drawn under alpha blending at scale / scaleDivisor (shrinking x 100 / 110).
void DrawSparksAlpha(CSpell& s, int first, int last, int handle, int slowdown, double scaleDivisor);

// The four rings that rise about the target, one every five frames, with
// picture slot 1, spinning 18 degrees a frame (no reset follows).
void FourRings(CSpell& s, int f);

// A whole body of the rising columns and the four rings over them, with
// the body's own timing and assets.
int ColumnsAndRings(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a);

// The pillars of a pool, each record drawn additively (alpha r[6]) turned at
// (r[1] / 100, r[2] / 100) or, when fixedY is 0 or more, at that height,
// scaled r[4] / 1000 wide and r[5] / 1000 high; its width narrows by 4 a
// frame while its height grows by width x 100 / 94 (and, when `climbs`,
// r[2] moves by r[3]); freed when the width falls below 0. The pillars of
// chara550_599, chara600_649, chara650_699 and the columns of chara700_899.
void RisingPillars(CSpell& s, int first, int last, int handle, bool climbs, int fixedY = -1);
// Sparks that spears shed, records first..last (hundredths): 1 x, 2 y, 3
// speed, 4 heading (degrees), 5 scale (thousandths), 6 alpha, 7 and 8 the
// spear's speed and heading they carry; freed when the scale falls below
// freeBelow; the speed slows by a speedDivisor-th and the carried speed by a
// carriedDivisor-th. The bolts of 706 and the spears of grudge 20175 shed
// them alike (107, 130, 20), and the trails of chara550_599.
void DrawCarriedSparks(CSpell& s, int first, int last, int handle, int speedDivisor = 107, int carriedDivisor = 130,
                       int freeBelow = 20);
// On frames 0-29, three streaks a frame into records 0-99 rising from about
// the target: 1 x, 2 y, 3 x speed, 4 y speed, 5 width, 6 height, 7 alpha, 8
// height growth (the streaks of RisingColumns, and of 557).
void SpawnRisingStreaks(CSpell& s, int f);
// Spears, records first..last (hundredths): 1 x, 2 y, 3 speed, 4 heading
// (degrees), width and height at widthSlot and widthSlot + 1: a glow at x
// 400 on the spear's height, the spear under alpha and then additively,
// speeding up and growing higher by a tenth a frame, five carried sparks a
// frame into sparkFirst..sparkLast. They never die. 706 and 20175.
void DrawSheddingSpears(CSpell& s, int first, int last, int widthSlot, int glow, int spear, int sparkFirst,
                        int sparkLast);
// On frames 50-64 (d = f - 50), five motes a frame into first..last burst
// from the screen's centre over a square growing by 32 pixels a frame, for
// DrawMotes: 3 speed, 4 heading (tenths), 5 turn, 6 alpha, 7 scale. The
// star of 725 and the half-moon mirror of 20184 throw them alike.
void SpawnMirrorMotes(CSpell& s, int f, int first, int last);
// The turning shards of a pool: each drawn additively (alpha r[6]) turned
// by r[4] tenths of a degree at (r[1], r[2]), r[3] / 100 wide and 2 high;
// the width shrinks by a twenty-sixth, the angle turns by r[5], the alpha
// moves by r[7]; with `freed`, freed when the alpha falls below freeBelow.
// The shards of chara550_599 and the spinning shards of chara650_699.
void TurningShards(CSpell& s, int first, int last, int handle, bool freed, int freeBelow);
// The petals of records 0-99 about (400, 280): on the even frames of 0-40,
// f / 15 + 2 a frame: 3 size (hundredths, shrinking by 70 or 71 a frame;
// freed below 0), 4 and 5 the width and height shares (percent), 6 alpha
// (fading in over frames 0-29), 7 its change, 9 angle (degrees); drawn
// additively turned. The blossoms of 20281, 20312 and 20562.
void Petals(CSpell& s, int f, int handle);
// On frames 0-34, twenty shards a frame into records 1000-1999 about (400,
// 300): 1 x, 2 y (hundredths), 3 heading (degrees), 4 speed (growing by a
// sixteenth a frame), 5 scale (thousandths), 6 its growth, 7 angle (+ 4 a
// frame), 8 alpha, 9 turn; drawn additively, or under alpha when
// `alphaBlend`, never freed. The flares of 20132, the embers of 20244 and
// the shards of 20552.
void BurstShards(CSpell& s, int f, int handle, bool alphaBlend = false);
// Twelve drops of rain into records 0-499 from above the screen: 1 x, 2 y
// (hundredths), 3 heading (95-104 degrees), 4 speed, 5 width, 6 length
// (hundredths). The rains of 531, 532, 692 and 20048.
void SpawnRain(CSpell& s);
// The rain of records 0-499: SpawnRain while `falls`; drawn additively at
// 128, freed below the screen. 692 and 20048.
void Rain(CSpell& s, int handle, bool falls);
// The bursts of records 0-99 at (400, 210): one a frame on frames
// from..from + 39, 3 scale (thousandths), 4 growth, 5 brightness (alpha a
// sixth of it, and two thirds of that when `dimmed`; falling by 16), 6 angle
// (degrees); drawn additively, never freed. 655, 20310 and 20466.
void SwellingBursts(CSpell& s, int f, int from, int handle, bool dimmed = false);
// Flares of records first..last (whole pixels): 1 x, 2 y, 3 width and 4
// height (thousandths), 5 angle (tenths), 6 alpha; drawn additively turned,
// the width narrowing by a tenth and the alpha falling by 10 a frame; never
// freed. The flares of 588 and the streaks of 663.
void DrawNarrowingFlares(CSpell& s, int first, int last, int handle);
// The comets of records 200-299 (1 x, 2 y in hundredths, 3 heading in
// tenths, 4 speed, 5 scale over scaleDivisor, 6 turn): drawn additively at
// 255, turning and quickening; every second frame of its life each drops a
// trail mote into 300-999 (the words of FillMote, scale 12 f - 190 +
// R(200)). The comets of 20107, 20116 and 20531.
void TrailedComets(CSpell& s, int f, double scaleDivisor, int handle);

// The columns rising about the target in records 0-99: three spawns a
// frame on frames 0-29, words 1 x, 2 y (hundredths), 3 x step, 4 y step,
// 5 width, 6 height (hundredths), 7 alpha, 8 stretch; drawn additive at their
// alpha by matrix with picture slot 0 at `angle` (no reset), each frame
// rising by its step, stretching by its stretch + 1 and fading by 10.
void RisingColumns(CSpell& s, int f, double angle = 0);

// Six shackles about the target, one every third frame of 0-16 in records
// 0-99 (whole pixels): record j at (TX, TY + 30 j - 120), words 3 size
// (thousandths, 2400 less 66 a frame; freed at 0) and 4 angle (degrees, + 8
// a frame); drawn additive at 255, flattened to a third.
// Bodies that stack them otherwise give record j's height as Ty + yBase + yStep j.
void Shackles(CSpell& s, int f, int handle, int yBase = -120, int yStep = 30);

// The drifting mote: words 1 x, 2 y (hundredths), 3 speed, 4 heading
// (tenths of a degree), 5 turn, 6 scale (thousandths), 7 alpha. After the
// body has set x and y, draws speed R(800) + 400, heading R(3599), turn
// 32 - R(64), scale R(400) + 50 and alpha R(120) + 200.
void FillMote(int32_t* r);
// Moves a mote one frame: speed x 100 / 110, heading + turn, scale x 100 /
// 105, alpha - 5; the mote dies when its alpha is below 0.
void StepMote(int32_t* r);
// Draws the live motes of first..last with picture `handle` under additive
// blending at their alpha and moves them.
void DrawMotes(CSpell& s, int first, int last, int handle, double scaleDivisor = 1000.0);

// The mote whose speed follows its shrinking scale, in the words of the
// drifting mote: after x and y, draws speed R(3600) + 1200, heading
// R(3599), turn 32 - R(64) and scale R(400) + 50; the body sets the alpha.
void FillTrailingMote(int32_t* r);
// Draws the live ones of first..last (additive, reset after) at scale /
// scaleDivisor and moves them: the new scale x 100 / 105 becomes both the
// scale and the speed, heading + turn, alpha + alphaStep. Never freed.
void DrawTrailingMotes(CSpell& s, int first, int last, int handle, double scaleDivisor, int alphaStep);

// The fading puffs of the mists: words 1 x, 2 y, 3 speed, 4 direction
// (degrees), 5 size, 6 strength, 7 step, 8 phase, 9 angle; drawn additive
// with one picture, then under alpha with another.
struct PuffNumbers {
    int first, last;       // record range
    int perFrame;          // spawns per frame while f < 30
    int sizeBase, sizeRange;
    bool halfAdditive;     // additive at strength / 2 (else strength x 2 / 3)
    int addPicture, alphaPicture;
    bool fullGlow = false;   // additive at the full strength (halfAdditive then unused)
    bool veilFirst = false;  // the alpha draw comes before the additive one
    int veilTimes = 1, veilOver = 2;  // the alpha draw at strength x times / over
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
    int alphaBase = 300, alphaRange = 200;
    int alphaDivisor = 1;  // drawn under ADD alpha / alphaDivisor
};
void SpawnFlyingSparks(CSpell& s, int count, int first, int last, int x, int y, const FlyingSparkNumbers& n);
// The same, all from the one point (x, y) in hundredths (no spread).
void SpawnFlyingSparksAt(CSpell& s, int count, int first, int last, int32_t x, int32_t y, const FlyingSparkNumbers& n);
// Draws (additive, shaken) and moves them; resetBlend restores the blend
// state after each one.
void DrawFlyingSparks(CSpell& s, int first, int last, int handle, const FlyingSparkNumbers& n, bool resetBlend);

// Flattened shards, rings and fans, by default in records 100-199 (whole
// pixels): words 1 x, 2 y, 3 scale x, 4 its step, 5 scale y, 6 its step,
// 7 angle (degrees), 8 alpha (- 14 a frame by default); retired once scale y
// or alpha falls below 0.
struct ShardNumbers {
    int width, widthRange, grow, growRange;
    int height, heightRange, drop, dropRange;  // step of scale y: -drop - R(range)
    int angleBase, angleRange;
    int alpha, alphaRange;
};
// The pool of a set of shards: its records, the alpha lost a frame, the
// divisor of the blend parameter, of the width scale and of the position.
struct ShardPool {
    int first = 100, last = 199;
    int fade = 14;
    int alphaDivisor = 1;
    double widthDivisor = 1000.0;
    int positionDivisor = 1;
};
void SpawnShards(CSpell& s, int count, int x, int y, const ShardNumbers& n, const ShardPool& pool = {});
void DrawShards(CSpell& s, int handle, const ShardPool& pool = {});

// Motes closing in on the point 40 pixels above the target from 200-400
// pixels away: words 1 x, 2 y of that point, 3 distance (hundredths), 4
// angle (degrees), 5 scale (thousandths), 6 shrink (percent a frame), 7
// alpha, 8 life. `count` spawns into first..last, the shrink drawn as
// shrinkBase + R(shrinkRange).
void SpawnClosingMotes(CSpell& s, int first, int last, int count, int shrinkBase, int shrinkRange);
// Draws them (additive at their alpha, reset after) and closes them in;
// each dies when its age reaches its life.
void DrawClosingMotes(CSpell& s, int first, int last, int handle);

// Turning clouds swelling from a point (whole pixels): words 1 x, 2 y, 3
// scale (hundredths, from 1), 4 growth 30 + R(20), 5 angle, 6 turn 4 - R(8),
// 7 alpha R(alphaRange), 8 picture slot pictureBase + R(1); drawn additive
// (not shaken, not reset) and never retired, the alpha changing by alphaStep.
struct CloudNumbers {
    int first, last;
    int x, y;
    int alphaRange, alphaStep;
};
void SpawnCloud(CSpell& s, const CloudNumbers& n, int pictureBase);
void DrawClouds(CSpell& s, const CloudNumbers& n);

// Shards thrown up over the lower field on frame 40 (records 4000-4499, a
// hundred of them) and drawn added from frame 40 on, slowing as they rise
// and turn and shrinking: words 1 x, 2 y (hundredths), 3 rise, 4 angle
// (hundredths of a degree), 5 spin, 6 size (hundredths).
void ThrownShards(CSpell& s, int f, int handle);

// Six orbs circling the target on two tilted rings from frame 0 (records
// 1000-1099: 1 centre x, 2 centre y, 3 radius (hundredths), 4 angle
// (degrees), 5 size (hundredths), 6 turn), rising and widening, each
// trailing sparks into 1100-1999 that fly off, grow, turn and fade; orbs
// and sparks drawn added in the pictures `bright` and `soft`.
void OrbitingOrbs(CSpell& s, int f, int tx, int ty, int bright, int soft);

// Sparks that grow as they fly and slow: words 1 x, 2 y (hundredths), 3
// heading (degrees), 4 speed, 5 scale (thousandths), 6 its growth, 7 angle,
// 8 alpha (- 10 a frame), 9 turn of the heading; drawn additive, not shaken
// and not reset, at scale / scaleDivisor; the speed x 100 / 110 a frame.
void DrawGrowingSparks(CSpell& s, int first, int last, int handle, double scaleDivisor = 1000.0);

// The motes of the curses, records 100-999 (words 1 x, 2 y in hundredths, 3
// y step, 4 scale in thousandths, 5 life): on frames 0-30 two about the
// screen centre and four spreading wider with f, at the target's height;
// drawn additive at 255 at scale / scaleDivisor, rising ever slower,
// shrinking, and retired when their life runs out.
void CurseMotes(CSpell& s, int f, int handle, double scaleDivisor);
// Draws and moves the rising motes of first..last in those words (each reset
// after).
void DrawRisingMotes(CSpell& s, int first, int last, int handle, double scaleDivisor);

// Meteors falling from the quarters of a circle, records 0-99 (hundredths):
// words 1, 2 centre, 3 radius, 4 its step, 5 angle (degrees), 6 size, 7 its
// step. SpawnMeteor: one about (tx, ty), within 40 pixels across and from
// 70 above to 10 below, radius R(60000) + 30000 shrinking by a sixteenth of
// it a frame, at 90 degrees a record + R(60), size radius / 33 + 3000
// shrinking by a twentieth of it. FallingMeteor takes one at (px, py), as
// its body places it: drawn
// twice under alpha blending at size / 2000 (not reset), its radius and
// size stepped, a trail spawned into 100-999 (1 x, 2 y, 3 size) and four
// growing sparks into 1000-1999; it is freed on its 17th frame.
void SpawnMeteor(CSpell& s, int tx, int ty);
void FallingMeteor(CSpell& s, int32_t* r, int32_t px, int32_t py, int handle);
// The trails of records 100-999: additive at 40 less twice their age.
void DrawMeteorTrails(CSpell& s, int handle);

// The spun mote, in the words of the drifting mote with 8 angle (degrees):
// after x and y, draws speed R(800) + 400, heading R(3599), turn 32 -
// R(64), scale R(700) + 40, alpha R(120) + 200 and angle R(359).
void FillSpunMote(int32_t* r);
// Draws the live ones of first..last (additive at their alpha, turned by
// their angle, reset after) at scale / scaleDivisor and moves them as
// drifting motes.
void DrawSpunMotes(CSpell& s, int first, int last, int handle, double scaleDivisor = 1000.0);

// The sanctuary's field: two flat rings (pictures 1 and 2, under alpha 12
// f up to frame 29, then 540 - 8 f), the petals (picture 3), wisps rising
// from (400, 320) on frames 0-29 (records 1000-1499, picture 0) and
// streaks rising over the lower field (records 100-999, picture 2; two a
// frame to frame 40, four spreading to frame 44), each streak reset after.
void SanctuaryField(CSpell& s, int f);

// Orbs gathering on a point, records first..last: words 1, 2 the point
// (hundredths), 3 radius R(20000) + 20000, 4 angle R(359) (degrees), 5
// scale R(400) + 300 (thousandths), 6 shrink R(4) + 2 (percent), 7 alpha
// from 1, 8 the alpha at frame 29, R(60) + 120, 9 its fade R(2) + 4.
void SpawnGatheringOrb(CSpell& s, int first, int last, int x, int y);
// Draws them additive at their alpha (scale / 1000, from frame 30 scale /
// 500), each followed by the plain blend at plainParameter; to frame 29
// they close in, shrink and brighten by 6, then fade.
void DrawGatheringOrbs(CSpell& s, int f, int first, int last, int handle, int plainParameter = 255);

// Spikes falling at a slant onto their points: words 1, 2 the point
// (hundredths), 3 distance still to fall, 4 angle (degrees), 5 speed, 6
// size, 7 state (0 falling, 1 stuck), 8 fade, 9 alpha. The flattened
// shadows of the stuck ones of first..last, additive at half their alpha.
void SpikeShadows(CSpell& s, int first, int last, int handle);
// A falling spike: additive at 255 (size / 75) in `glow`, then under alpha
// at 255 (size / 100) in `body`; the blend is not reset.
void DrawFallingSpike(CSpell& s, const int32_t* r, int glow, int body);
// A stuck spike: the same two draws at its alpha, then its flattened mark
// under alpha; the blend is not reset.
void DrawStuckSpike(CSpell& s, const int32_t* r, int glow, int body, int mark);

// What a falling ball at (bx, by) (hundredths) throws each frame, all within
// 80 pixels of it, heading R(359): eight flames into 100-499 (4 speed
// 400 + R(3600), 5 size 60 + R(480), 6 angle R(3599) in tenths, 7 spin 32 +
// R(32), 8 alpha 250 + R(200)), eight sparks into 500-999 (speed 400 +
// R(3600), 5 size 200 + R(400), 6 alpha 250 + R(200)) and two embers into
// 1000-1499 (speed 400 + R(800), size 400 + R(800), alpha 250 + R(200)).
void ThrowFromBall(CSpell& s, int32_t bx, int32_t by);
// The flames of 100-499: drawn twice additive at their alpha (not reset),
// slowing, shrinking over their first 13 frames, the spin easing off by 4
// a frame (7 once it falls below 0), the alpha falling by 8.
void DrawThrownFlames(CSpell& s, int handle);

// Sparks swept along by what shed them: words 1 x, 2 y (hundredths), 3
// speed, 4 heading, 5 size (thousandths), 6 alpha, 7 carried speed, 8
// carried heading (degrees), 9 kind. `count` spawns at (x, y) with speed
// R(2000) + 400, heading R(359), size R(240) + 120 and alpha R(150) + 200.
void SpawnSweptSparks(CSpell& s, int first, int last, int count, int32_t x, int32_t y, int carriedSpeed,
                      int carriedHeading, int kind);
// Moves one a frame by its own and its carried speed: speed x 100 / 109,
// size x 100 / 105, carried speed x 100 / 135; freed below size 20.
void StepSweptSpark(int32_t* r);

// ------------------------------------------------------- on-hit forms

// The caster's pending HP change falls by level percent of its maximum HP
// (a heal; the battle caps it at the maximum).
void RegainMaxHpPercent(CSpell& s);
// The caster heals by exactly the damage its target is about to take; its
// slot is marked as changed but neither hit nor missed. Returns the heal
// before any level bonus (0 when the target takes no damage).
int64_t DrainFromTarget(CSpell& s);

}  // namespace spell_kit
