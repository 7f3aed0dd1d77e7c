// The frames of the spells 700-803 and whole actions through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

// Plays the animation bodies of the spells frame by frame and checks what each frame leaves
// behind: recorded draw calls, the system's shake amplitude, the battle's target slot and the work
// words in animScratch. Most tests go through RunTo, which builds a fresh cast and plays it from
// frame 0, because the bodies carry state from one frame to the next. The tests are largely tables
// of probes, each giving a spell, a frame and the expected value. The timing table drives two
// broader tests, one over the single bodies and one over whole battle actions.
class Chara700Frames : public SpellSetTest {
protected:
    // Slot 13 is the target in RunTo, and both enemies are needed where 718 is cast by one of them
    // at the other.
    void SetUp() override { StartBattle({13, 14}); }
    // Runs a party caster's action up to frame `last` and gives the record of
    // that frame.
    CSpell* RunTo(test_support::DrawCallRecord& record, int id, int last) {
        // Slot 0 casts at slot 13 with the harness's default level, so the probes below hold for
        // that pairing.
        CSpell* s = h.Build(id, 0, 13);
        // The frames are played in order without gaps, as particle pools and scales are built up
        // along the way. Jumping straight to the last frame would find them unfilled.
        for (int f = 0; f <= last; f++) {
            // Clearing before each frame leaves only the draws of the last one, so counts are per
            // frame and not sums over the action.
            record.Clear();
            s->Animate(f);
        }
        return s;
    }
};

// length is the first frame after the action, so 700 with 98 plays on frames 0 to 97. hit is the
// frame from which the hit counts, and peak is the highest alpha that the darkening box is given.
struct Timing {
    int id, length, hit, peak;
};
// Both tests that cover the bodies as a whole walk this table, so a spell without a row here is
// covered only by the probes that name it.
const Timing kTimings[] = {
    {700, 98, 50, 160}, {701, 112, 50, 160}, {702, 100, 50, 160}, {705, 110, 50, 160}, {706, 80, 30, 160},
    {707, 110, 60, 160}, {708, 120, 70, 160}, {710, 78, 36, 160}, {711, 120, 90, 160}, {712, 90, 60, 160},
    {713, 160, 90, 190}, {715, 90, 32, 160},  {716, 100, 30, 160}, {717, 96, 64, 160}, {718, 120, 90, 160},
    {719, 132, 80, 160}, {720, 60, 20, 160},  {721, 96, 50, 160},  {722, 60, 20, 200},  {723, 88, 40, 160},
    {724, 80, 30, 128},  {725, 70, 20, 160},  {726, 120, 60, 160}, {727, 90, 45, 160},
    {730, 100, 50, 160}, {731, 90, 45, 160},  {735, 90, 45, 160},  {736, 70, 30, 160},  {737, 50, 20, 128},
    {738, 88, 40, 160},  {740, 80, 24, 160},  {741, 90, 32, 160},  {742, 80, 40, 160},  {743, 90, 40, 160},
    {745, 70, 30, 160},  {746, 70, 20, 160},  {747, 60, 24, 160},  {748, 100, 60, 160},
    {750, 70, 35, 160},  {751, 70, 40, 190},  {752, 100, 40, 160}, {753, 70, 12, 160},
    {755, 88, 40, 160},  {756, 100, 60, 160}, {757, 70, 30, 160},
    {760, 100, 60, 160}, {761, 100, 40, 160}, {762, 80, 30, 160},
    {765, 70, 30, 160},  {766, 100, 70, 160}, {767, 100, 70, 160}, {768, 100, 70, 160},
    {770, 78, 36, 160},  {771, 120, 74, 160}, {772, 90, 45, 160},  {773, 70, 30, 160},
    {775, 70, 30, 160},  {776, 70, 30, 160},
    {800, 70, 40, 160},  {801, 80, 30, 128},  {802, 80, 46, 160},  {803, 88, 40, 160},
};

// Running before the hit, hit from it, done from the end with every handle
// released; every load found its file; pictures drawn before the end and
// nothing drawn from the end on; the darkening box on its curve; the screen
// left still.
TEST_F(Chara700Frames, EveryClassPlaysItsFramesAndDrawsItsPictures) {
    PlayRules rules;
    // Each body is played in both directions, party at enemy and enemy at party, since positions
    // depend on who is the target.
    rules.casts = {{0, 13}, {13, 0}};
    rules.screenStill = true;
    rules.resetBlend = true;
    // The darkening box on its curve; a box of alpha 0 need not be drawn.
    ExpectEveryBodyPlays(h, kTimings, rules, [](const Timing& t, int f, CSpell&, const test_support::DrawCallRecord& record) {
        // From the end on there is no curve to compare; that nothing is drawn then is a matter for
        // the shared play check.
        if (f >= t.length) return;
        // The expected alpha comes from the shared ramp, fed with the row's length and peak, so
        // the table needs no alpha per frame.
        const int alpha = DarkeningRamp(f, t.length, t.peak);
        if (alpha > 0) {
            const auto boxes = record.Boxes();
            // Stops this callback before boxes[0] is read from an empty list.
            ASSERT_FALSE(boxes.empty()) << "frame " << f;
            // The darkening box must be the first box of the frame. Flashes and tints are boxes
            // too, and they are looked up by colour and blend mode in later tests, while this one
            // relies on the order.
            EXPECT_EQ(boxes[0].blendMode, BLEND_ALPHA) << "frame " << f;
            EXPECT_EQ(boxes[0].blendParameter, alpha) << "frame " << f;
        }
    });
}

// Whole actions through the battle, cast by a party member and by an enemy.
TEST_F(Chara700Frames, TheBattlePlaysEveryClassToItsEnd) {
    // Uses the same rows, but lets the battle drive the frames instead of calling Animate by hand.
    ExpectTheBattlePlaysEvery(h, kTimings);
}

// Pool occupancy and windows the bodies must keep, counted as draws of one
// picture slot on one frame of a party caster's action.
TEST_F(Chara700Frames, ThePoolsFillAndEmptyOnTheirFrames) {
    // The label only serves the failure message, and those starting with dots do not name their
    // spell, so read the id. draws counts draw calls and not objects: 702 at frame 30 has fifteen
    // balls at two draws each, hence 30. Products spell out how a pool filled, as 8 * 14 for 710:
    // eight a frame on the fourteen frames 20 to 33. With other set, two pictures are added up, as
    // for 705, whose swirl of 50 is spread over slots 0 and 1.
    struct Probe {
        const char* what;
        int id, frame, slot;
        size_t draws;
        int other = -1;  // a second slot counted with the first
    } probes[] = {
        {"no arrow before frame 48", 700, 47, 2, 0},
        {"the first arrow's streak on frame 48", 700, 48, 2, 1},
        {"seven arrows by frame 60", 700, 60, 2, 7},
        {"... and no more after", 700, 68, 2, 7},
        {"701's wide glow once a frame", 701, 30, 0, 1},
        {"701's beams from the top: two a frame", 701, 0, 6, 2},
        {"... none drawn from frame 100", 701, 100, 6, 0},
        {"702's sweep on frames 0-39", 702, 39, 0, 1},
        {"fifteen fire balls by frame 28, two draws each", 702, 30, 2, 30},
        {"... with one ring band each", 702, 30, 3, 15},
        {"705's swirl: one a frame, 50 in all, on its two pictures", 705, 49, 0, 50, 1},
        {"... the burst's 40 shards from frame 50", 705, 50, 4, 40},
        {"... the gathering glow twice before frame 50", 705, 49, 5, 2},
        {"... and not from it", 705, 50, 5, 0},
        {"706's eight bolts by frame 35, two draws each", 706, 36, 4, 16},
        {"706's rising particles: four a frame, gone at age 50", 706, 60, 6, 4 * 45},
        {"707's six waves of eight, by frame 30", 707, 31, 0, 24},
        {"... their glows and the swirl's sixty", 707, 60, 2, 48 + 60, 3},
        {"708's ten rays from frame 50", 708, 50, 4, 10},
        {"... and the star's five arms", 708, 50, 3, 5},
        {"708's glows, three draws each, on even frames 50-88", 708, 88, 5, 3 * 20},
        {"710 loads on frame 1: the first flier shows then, twice", 710, 1, 0, 2},
        {"... four fliers by frame 15", 710, 15, 0, 8},
        {"... each gone after 16 frames", 710, 31, 0, 0},
        {"... the burst, eight a frame on frames 20-33", 710, 33, 2, 8 * 14},
        {"711's drift fills its thousand records by frame 97", 711, 99, 1, 1000},
        {"... and is not drawn from frame 100", 711, 100, 1, 0},
        {"... one column a frame", 711, 5, 3, 6},
        {"712's eleven flares by frame 50, 24 sparks each", 712, 51, 1, 24 * 11},
        {"715: no comet before frame 10", 715, 9, 0, 0},
        {"... the rising comet on frame 10, and the glow below", 715, 10, 0, 2},
        {"... the falling comet from frame 24: two draws, and the glow's two", 715, 24, 4, 4},
        {"716: no blade shines before age 40", 716, 38, 1, 0},
        {"... the first from frame 39", 716, 39, 1, 1},
        {"717's seven bursts about the target, each with a lance", 717, 37, 0, 7},
        {"... and eight across the field", 717, 56, 4, 8},
        {"718's drift fills by frame 97", 718, 99, 1, 1000},
        {"719's four orbs, three draws each", 719, 12, 1, 12},
        {"... four beacons by age 30", 719, 42, 2, 4},
        {"720's ring four times", 720, 10, 2, 4},
        {"... the burst's 80 from frame 18", 720, 18, 3, 80},
        {"... 30 rays from frame 14", 720, 14, 0, 30},
        {"721's eight strikes: two draws of each bolt", 721, 40, 0, 16},
        {"... the 50 shards from frame 55", 721, 55, 5, 50, 6},
        {"722's four whirls", 722, 1, 0, 4},
        {"723's pillar from frame 40", 723, 39, 0, 0},
        {"... once a frame", 723, 40, 0, 1},
        {"... the ring three times", 723, 40, 2, 3},
        {"... the motes: three a frame on frames 0-32", 723, 40, 4, 99},
        {"724's ten orbiters, two draws each", 724, 79, 0, 20},
        {"725's blades: two a frame on frames 0-12", 725, 1, 0, 4},
        {"726's glow before frame 50", 726, 49, 2, 1},
        {"... the star's five arms from it", 726, 50, 3, 5},
        {"... and ten beams", 726, 50, 5, 10},
        {"727 draws from frame 0: the halo", 727, 0, 4, 1},
        {"... the rune circle and disc, three draws", 727, 0, 1, 3},
        {"... its thirty embers by frame 40", 727, 40, 0, 30},
        {"730: no dial on frame 0", 730, 0, 0, 0},
        {"... the first two particles", 730, 0, 1, 2},
        {"... the dial and its trail from frame 1", 730, 1, 0, 20},
        {"... 132 particles in all", 730, 70, 1, 132},
        {"731's hundred bubbles", 731, 60, 0, 100},
        {"735: three shapes on frame 10, twelve sparks each", 735, 11, 2, 36},
        {"... the void from frame 50", 735, 50, 3, 1},
        {"736: the closing motes, one a frame", 736, 10, 1, 11},
        {"... and the 80 sparks from frame 30, with the 25 motes", 736, 30, 1, 105},
        {"738's rings drawn twice from frame 0", 738, 0, 3, 2},
        {"740: a streak a frame from each orb, drawn while young", 740, 13, 2, 14 + 8 + 2},
        {"741: no turning ray before frame 31", 741, 30, 5, 0},
        {"... three from it", 741, 31, 5, 3},
        {"742's forty streams a spawn, by frame 0", 742, 0, 0, 40},
        {"... the blossoms, three draws each", 742, 0, 2, 3},
        {"743: no pillar before the walkers' first step", 743, 10, 0, 0},
        {"... one each on frame 11", 743, 11, 0, 2},
        {"... six by frame 35", 743, 35, 0, 6},
        {"... the pulse from frame 13", 743, 13, 1, 1},
        {"... not before", 743, 12, 1, 0},
        {"... two sparkles a frame on frames 0-49", 738, 60, 0, 100},
        {"... and twenty waves", 731, 60, 1, 20},
        {"745: no light before frame 6", 745, 5, 4, 0},
        {"... the first light and its first trail, twice", 745, 6, 4, 3},
        {"... the first cut's glow on frame 16", 745, 16, 6, 1},
        {"... gone by frame 30", 745, 30, 6, 0},
        {"... its 40 motes", 745, 16, 3, 40},
        {"... its slash, twice", 745, 16, 1, 2},
        {"... the second slash from frame 26", 745, 26, 0, 2},
        {"746: nothing of the blow before the hit", 746, 19, 5, 0},
        {"... 80 sparks from it", 746, 20, 5, 80},
        {"... the flat glow three times", 746, 20, 2, 3},
        {"... six shards a frame, each twice: twelve by frame 21", 746, 21, 1, 24, 4},
        {"747's first column on frame 0", 747, 0, 6, 1},
        {"... the first change bursts into 24 sparks at once", 747, 0, 1, 24},
        {"... and the second on frame 3", 747, 3, 1, 48},
        {"748: the first expanding picture on frame 0", 748, 0, 5, 1},
        {"... one every even frame up to 78", 748, 79, 5, 40},
        {"... and nothing of them from frame 80", 748, 80, 5, 0},
        {"... the first orbiter twice on frame 0", 748, 0, 3, 2},
        {"... twelve in each of the outer groups by frame 79", 748, 79, 3, 24},
        {"... and twelve in the middle group", 748, 79, 4, 12},
        {"... no orbiter from frame 80", 748, 80, 3, 0},
        {"750: the first shard on frame 0", 750, 0, 0, 1},
        {"... eight by frame 7", 750, 7, 0, 8},
        {"... no trail before they turn", 750, 24, 3, 0},
        {"... then one behind each", 750, 25, 3, 8},
        {"... the closing glow twice on frames 25-34", 750, 25, 1, 2},
        {"... not at the hit", 750, 35, 1, 0},
        {"... 100 of the burst's 120 at the hit", 750, 35, 4, 100},
        {"751's five rings a frame", 751, 0, 0, 5},
        {"... the first impact's streak twice on frame 30", 751, 30, 3, 2},
        {"... and its column three times", 751, 30, 2, 3},
        {"... six impacts by frame 35", 751, 35, 3, 12},
        {"752's first ring of four lights", 752, 0, 4, 4},
        {"... three rings by frame 36", 752, 36, 4, 12},
        {"... a halo every third frame", 752, 57, 9, 20},
        {"... seventy rising sparks, kept to the end", 752, 99, 8, 70},
        {"753's fireball twice on frame 0", 753, 0, 0, 2},
        {"... its glow once", 753, 0, 2, 1},
        {"... eight flames at once, two draws each", 753, 0, 1, 16},
        {"... eight sparks and two embers", 753, 0, 3, 8},
        {"... two embers", 753, 0, 4, 2},
        {"... the ball drawn up to frame 10", 753, 10, 0, 2},
        {"... and not from frame 11", 753, 11, 0, 0},
        {"... no floor glow before the hit", 753, 11, 5, 0},
        {"... twice from it", 753, 12, 5, 2},
        {"... the first two flame columns' streaks", 753, 12, 7, 4},
        {"755's three bands from frame 1", 755, 1, 3, 3},
        {"... only the disc from frame 40", 755, 40, 3, 1},
        {"... the 99 motes and the first pillar", 755, 40, 4, 100},
        {"... the ring three times", 755, 40, 2, 3},
        {"... six flakes", 755, 40, 1, 6},
        {"... no pillar of light before the hit", 755, 39, 0, 0},
        {"... once a frame from it", 755, 40, 0, 1},
        {"756's halo up to frame 70", 756, 70, 1, 1},
        {"... not after", 756, 71, 1, 0},
        {"... no ray drawn before frame 25", 756, 24, 6, 0},
        {"... the first petal, three draws", 756, 0, 2, 3},
        {"... eight by frame 14", 756, 14, 2, 24},
        {"... none drawn from frame 70", 756, 70, 2, 0},
        {"760: no mote before frame 41", 760, 40, 0, 0},
        {"... two a frame from it", 760, 41, 0, 2},
        {"... 58 by frame 69", 760, 69, 0, 58},
        {"... no band on frame 0", 760, 0, 2, 0},
        {"... two from frame 1", 760, 1, 2, 2},
        {"... a swirl a frame", 760, 1, 1, 2},
        {"761's two halos a frame", 761, 50, 5, 2},
        {"... five motes a frame up to the 200 of frame 39", 761, 39, 4, 200},
        {"... the descending glow before the hit", 761, 39, 3, 1},
        {"... not from it", 761, 40, 3, 0},
        {"... the column from the hit", 761, 40, 0, 1},
        {"... sixteen shards a frame", 761, 41, 2, 32},
        {"762's glow below the screen", 762, 0, 3, 1},
        {"... a whirl every even frame", 762, 30, 2, 16},
        {"... four dust a frame from each whirl", 762, 2, 1, 16},
        {"... a streak a frame", 762, 1, 0, 2},
        {"765 loads on frame 1: the gathering glows", 765, 1, 4, 1},
        {"... the wide one and its ring", 765, 1, 2, 2, 6},
        {"... a closing mote a frame up to frame 24", 765, 29, 5, 25},
        {"... the still ring from the hit", 765, 30, 0, 1},
        {"... the burst of 80", 765, 30, 1, 80},
        {"766's disc up to frame 79", 766, 79, 0, 1},
        {"... not from 80", 766, 80, 0, 0},
        {"... the drift of 680 by frame 79", 766, 79, 1, 680},
        {"... none drawn from frame 80", 766, 80, 1, 0},
        {"767's two discs", 767, 10, 0, 2, 2},
        {"768's disc", 768, 10, 0, 1},
        {"770 loads on frame 1: the first fireball shows then, twice", 770, 1, 0, 2},
        {"... four by frame 15", 770, 15, 0, 8},
        {"... its own burst, eight a frame on frames 20-33", 770, 33, 2, 8 * 14},
        {"771's lights, one a frame from frame 0", 771, 1, 0, 2, 1},
        {"... fifty by frame 49", 771, 49, 0, 50, 1},
        {"... glowing from frame 70", 771, 70, 5, 50},
        {"... and haloed", 771, 70, 4, 50},
        {"... the centre's seal once before frame 70", 771, 69, 3, 1},
        {"... twice from it", 771, 70, 3, 2},
        {"... the wide seal from frame 70", 771, 70, 6, 1},
        {"... not before", 771, 69, 6, 0},
        {"772's outer disc three times a frame", 772, 10, 1, 3},
        {"... the inner one once", 772, 10, 2, 1},
        {"... an ember a frame on frames 0-29", 772, 29, 0, 30},
        {"... kept after", 772, 60, 0, 30},
        {"800: the first mote on frame 0", 800, 0, 3, 1},
        {"... the lower ring of ten from frame 1", 800, 1, 0, 10},
        {"... with a spark each", 800, 1, 1, 10},
        {"... the upper ring of ten", 800, 1, 2, 10},
        {"... a light column every even frame", 800, 2, 4, 2},
        {"802: the first point's raider on frame 0", 802, 0, 4, 1},
        {"... a point every third frame, each with its raider", 802, 3, 4, 2},
        {"... no point shown before its tenth frame", 802, 8, 6, 0},
        {"... the first from frame 9", 802, 9, 6, 1},
        {"... bursting in 12 sparks", 802, 9, 7, 12},
        {"... and 30 shards", 802, 9, 5, 30},
    };
    // Each probe plays its own cast from frame 0, so probes can be added or reordered freely
    // within the table.
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        test_support::DrawCallRecord record;
        CSpell* s = RunTo(record, p.id, p.frame);
        // Without a loaded picture a count of 0 would pass for the wrong reason, and many probes
        // expect exactly 0.
        ASSERT_GT(s->imageHandles[p.slot], 0);
        // Draws are matched by picture handle, so layers that use the same slot are counted
        // together.
        size_t draws = record.OfPicture(s->imageHandles[p.slot]).size();
        // The second slot is optional; the default of -1 must not be used as an index.
        if (p.other >= 0) draws += record.OfPicture(s->imageHandles[p.other]).size();
        EXPECT_EQ(draws, p.draws);
    }
}

// The shake each body writes, by frame.
TEST_F(Chara700Frames, TheShakeFollowsItsWindow) {
    // Most windows are pinned at both ends. 700 has 0 on frame 47, 30 on 48, 1 on 77 and 0 on 78,
    // so moving its window by one frame fails. Some bodies shake in several bursts: 802 falls from
    // 24 on frame 10 to 4 on frame 15, then starts again at 32 on frame 16.
    struct Probe {
        int id, frame, shake;
    } probes[] = {
        {700, 47, 0},  {700, 48, 30}, {700, 77, 1},  {700, 78, 0}, {701, 0, 0}, {701, 99, 24},
        {701, 100, 0}, {702, 19, 20}, {702, 25, 10}, {702, 35, 0}, {702, 41, 30}, {702, 69, 16}, {702, 70, 0},
        {705, 49, 0},  {705, 50, 15}, {705, 79, 0},  {706, 0, 20},  {706, 59, 0},  {707, 44, 0},  {707, 74, 29},
        {707, 75, 30}, {707, 89, 2},  {707, 90, 0},  {708, 49, 0},  {708, 50, 20}, {708, 109, 0},
        {715, 9, 0},   {715, 10, 14}, {715, 24, 20}, {715, 43, 1},  {715, 44, 0},  {716, 39, 0},  {716, 40, 40},
        {740, 4, 2},   {740, 24, 10}, {740, 25, 10}, {740, 44, 1},  {740, 45, 0},  {741, 29, 0},  {741, 30, 25},
        {741, 54, 1},  {742, 19, 0},  {742, 20, 5},  {742, 69, 9},  {742, 70, 0},
        {736, 29, 0},  {736, 30, 12}, {736, 49, 2},  {736, 50, 0},
        {725, 24, 0},  {725, 25, 20}, {725, 44, 1},  {725, 45, 0},  {726, 5, 5},   {726, 20, 10}, {726, 45, 5},
        {726, 50, 30}, {726, 79, 1},  {726, 80, 0},  {727, 0, 10},  {727, 49, 10}, {727, 50, 0},
        {720, 9, 0},   {720, 10, 50}, {720, 34, 2},  {720, 35, 0},  {721, 0, 20},  {721, 30, 20}, {721, 49, 1},
        {721, 54, 0},  {721, 55, 20}, {721, 64, 38}, {721, 65, 0},  {723, 40, 30}, {723, 69, 1},  {723, 70, 0},
        {716, 79, 1},  {716, 80, 0},  {717, 9, 0},   {717, 10, 12}, {717, 71, 12}, {717, 72, 0},  {719, 79, 0},
        {719, 80, 10}, {719, 89, 1},  {719, 90, 0},
        {710, 19, 0},  {710, 20, 18}, {710, 32, 19}, {710, 47, 4},  {710, 48, 0},  {712, 0, 8},   {712, 70, 0},
        {745, 15, 0},  {745, 16, 15}, {745, 20, 3},  {745, 21, 0},  {745, 26, 15}, {745, 30, 3},  {745, 31, 0},
        {746, 19, 0},  {746, 20, 16}, {746, 31, 5},  {746, 32, 0},  {747, 0, 0},   {747, 1, 12},  {747, 23, 12},
        {747, 24, 12}, {747, 35, 1},  {747, 36, 0},  {748, 0, 0},   {748, 79, 9},  {748, 80, 0},
        {750, 34, 0},  {750, 35, 30}, {750, 49, 2},  {750, 50, 0},  {751, 29, 0},  {751, 30, 45}, {751, 44, 3},
        {751, 45, 0},  {752, 0, 0},   {752, 9, 18},  {752, 10, 18}, {752, 89, 3},  {752, 90, 0},  {753, 11, 0},
        {753, 12, 30}, {753, 41, 1},  {753, 42, 0},  {755, 39, 0},  {755, 40, 30}, {755, 69, 1},  {755, 70, 0},
        {756, 19, 0},  {756, 20, 5},  {756, 69, 9},  {756, 70, 0},  {761, 39, 0},  {761, 40, 15}, {761, 68, 1},
        {761, 69, 0},  {762, 0, 0},   {762, 11, 11}, {762, 12, 12}, {762, 39, 12}, {762, 40, 12}, {762, 51, 1},
        {762, 52, 0},  {765, 29, 0},  {765, 30, 12}, {765, 49, 2},  {765, 50, 0},
        {770, 19, 0},  {770, 20, 18}, {770, 32, 19}, {770, 47, 4},  {770, 48, 0},  {771, 0, 0},   {771, 9, 4},
        {771, 10, 6},  {771, 69, 1},  {771, 70, 25}, {771, 94, 1},  {771, 95, 0},  {772, 0, 10},  {772, 49, 10},
        {772, 50, 0},  {802, 9, 0},   {802, 10, 24}, {802, 15, 4},  {802, 16, 32}, {802, 21, 12}, {802, 22, 32},
        {802, 45, 12}, {802, 46, 24}, {802, 57, 2},  {802, 58, 0},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.id << " frame " << p.frame);
        test_support::DrawCallRecord record;
        // RunTo does not reset the amplitude, and the probes share one system. A 0 expected after
        // a probe that ended on 1, as for 742 on frame 19 after 741 on frame 54, therefore has to
        // be written by the body itself.
        RunTo(record, p.id, p.frame);
        EXPECT_EQ(h.system->shakeAmplitude, p.shake);
    }
}

// The white flashes over the whole screen, by frame (-1: none).
TEST_F(Chara700Frames, TheFlashesRiseAndFall) {
    // A flash of 0 is not the same as none: 701 has no white box on frame 59 but draws one with
    // parameter 0 on frame 60, where its rise begins. Falling flashes are pinned near both ends:
    // 700 starts at 150 on frame 48 and loses 7 a frame, which gives 150 - 19 * 7 = 17 on frame
    // 67.
    struct Probe {
        int id, frame, flash;
    } probes[] = {
        {700, 47, -1}, {700, 48, 150}, {700, 67, 17}, {700, 68, -1}, {701, 59, -1}, {701, 60, 0},
        {701, 99, 234}, {701, 100, 120}, {701, 111, 54}, {702, 39, -1}, {702, 50, 70}, {702, 80, 200},
        {705, 9, -1},  {705, 30, 60},  {705, 50, 200}, {705, 64, 102}, {705, 65, -1}, {706, 0, 140},
        {706, 19, 7},  {706, 20, -1},  {707, 50, -1},  {708, 60, -1},  {710, 25, 90},  {710, 40, 72},
        {711, 99, -1}, {711, 100, 255}, {711, 119, 15}, {712, 69, -1}, {712, 80, 150},
        {715, 10, 120}, {715, 25, 112}, {715, 39, -1}, {716, 40, 140}, {716, 60, -1}, {717, 60, 150},
        {743, 12, -1},  {743, 13, 50},   {743, 22, 0},   {743, 25, 50},  {743, 46, 0},  {743, 47, -1},
        {740, 20, 80},  {740, 30, -1},   {741, 30, 120}, {742, 50, 0},   {742, 70, 140}, {742, 79, 14},
        {735, 9, -1},   {735, 10, 80},   {735, 31, 70},  {735, 50, 160}, {736, 30, 100}, {736, 40, -1},
        {720, 10, 160}, {720, 25, 10},   {720, 26, -1},  {721, 55, 120}, {721, 64, 12},  {723, 40, 120},
        {723, 51, 10},  {723, 52, -1},   {724, 40, -1},
        {718, 99, -1},  {718, 100, 255}, {719, 40, 0},  {719, 79, 39},  {719, 80, 100}, {719, 95, -1},
        {745, 15, -1},  {745, 16, 120},  {745, 25, 12}, {745, 26, 120}, {745, 35, 12},  {745, 36, -1},
        {746, 20, 120}, {746, 31, 10},   {746, 32, -1}, {747, 10, -1},  {748, 69, -1},  {748, 70, 0},
        {748, 79, 135}, {748, 80, 255},  {748, 91, 35}, {748, 92, -1},
        {750, 34, -1},  {750, 35, 110},  {750, 44, 11}, {750, 45, -1},  {751, 30, 120}, {751, 39, 12},
        {751, 40, -1},  {752, 50, -1},   {753, 12, 120}, {753, 21, 12}, {753, 22, -1},
        {755, 39, -1},  {755, 40, 120},  {755, 51, 10},  {755, 52, -1}, {756, 49, -1},  {756, 50, 0},
        {756, 69, 209}, {756, 70, 140},  {756, 79, 14},  {756, 80, -1}, {757, 40, -1},
        {760, 19, -1},  {760, 20, 0},    {760, 39, 133}, {760, 40, -1}, {761, 39, -1},  {761, 40, 100},
        {761, 59, 5},   {761, 60, -1},   {762, 30, -1},  {765, 29, -1},  {765, 30, 100}, {765, 39, 10},
        {765, 40, -1},  {766, 79, -1},   {766, 80, 300}, {766, 99, 15},  {767, 90, 150}, {768, 85, 225},
        {770, 20, 120}, {770, 31, 54},   {770, 32, 120}, {770, 51, 6},   {770, 52, -1},  {771, 49, -1},
        {771, 50, 0},   {771, 69, 76},   {771, 70, 160}, {771, 79, 16},  {771, 80, -1},  {772, 10, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.id << " frame " << p.frame);
        test_support::DrawCallRecord record;
        RunTo(record, p.id, p.frame);
        // Starts at the value for no flash, so a frame without a matching box compares equal to a
        // probe of -1.
        int flash = -1;
        for (const test_support::DrawCall& b : record.Boxes()) {
            // Colour and blend mode together pick out the flash: the darkening box uses
            // BLEND_ALPHA, and the tints of the discs are additive but not white. If several boxes
            // match, the last one drawn counts.
            if (b.colour == 0xFFFFFFu && b.blendMode == BLEND_ADD) flash = b.blendParameter;
        }
        // The table keeps the figure before the cap. 766 is listed with 300 on frame 80 and is
        // seen at 255; falling by 15 a frame from 300 it reaches the 15 listed for frame 99, which
        // a start at 255 would not give. A probe of -1 passes through min unchanged.
        EXPECT_EQ(flash, std::min(p.flash, 255));
    }
}

// 711 never writes the shake: a value left by the previous action stays.
TEST_F(Chara700Frames, TheRisingDriftLeavesTheShakeAsItFindsIt) {
    // Any value other than 0 will do here: with 0, a body that clears the shake could not be told
    // from one that leaves it alone.
    h.system->shakeAmplitude = 7;
    test_support::DrawCallRecord record;
    // Frame 130 lies past the 120 frames of this spell, so the frames after the end are covered as
    // well.
    RunTo(record, 711, 130);
    EXPECT_EQ(h.system->shakeAmplitude, 7);
    // The lengths of these spells run up to 120, so 130 is beyond the end of each. The 7 is not
    // set again between them: once one body writes the shake the later ones fail too, and the
    // first id reported is the one to look at.
    for (int id : {718, 722, 724, 730, 731, 735, 743, 757, 760, 766, 767, 768, 773, 775, 776, 800, 801, 803}) {
        RunTo(record, id, 130);
        EXPECT_EQ(h.system->shakeAmplitude, 7) << id;
    }
}

// 722's blast grows in whole steps: nothing on frames 1-7, scale 1 on frame 8.
// 724's orbiters fade to 4 by frame 79.
TEST_F(Chara700Frames, TheBlastAndTheOrbitersOnTheirFrames) {
    test_support::DrawCallRecord record;
    // Frame 7 is the last frame on which the blast is still without size.
    CSpell* s = RunTo(record, 722, 7);
    // The body leaves the scale for the next frame in this word, in thousandths, so after frame 7
    // it already holds the value that frame 8 uses. The integer division keeps the whole step.
    EXPECT_EQ(s->animScratch[99003] / 1000, 1) << "the scale of frame 8";
    record.Clear();
    // Frame 79 is the last one of 724, whose length is 80.
    s = RunTo(record, 724, 79);
    const auto draws = record.OfPicture(s->imageHandles[0]);
    // Ten orbiters at two draws each. The assert also guards the access to draws[0] below.
    ASSERT_EQ(draws.size(), 20u);
    EXPECT_EQ(draws[0].blendParameter, 4);
    s = RunTo(record, 724, 10);
    // Early in the action the same layer is at full strength, so the 4 above is the result of
    // fading and not a constant. Here at() throws if nothing was drawn, instead of reading past
    // the end.
    EXPECT_EQ(record.OfPicture(s->imageHandles[0]).at(0).blendParameter, 255);
}

// The head of 730's dial turns 8 degrees a frame on frames 1-10, one less
// every ten frames, and stands at 360 from frame 80.
TEST_F(Chara700Frames, TheDialSlowsToAFullTurn) {
    // The steps add up to one turn: ten frames each at 8, 7 and so on down to 1 degree make 10 *
    // 36 = 360, reached on frame 80.
    test_support::DrawCallRecord record;
    CSpell* s = RunTo(record, 730, 1);
    // Word 0 holds the angle of the head. There is no dial on frame 0, so the first step of 8 is
    // taken on frame 1, while word 1 is still at 0.
    EXPECT_EQ(s->animScratch[0], 8);
    EXPECT_EQ(s->animScratch[1], 0);
    s = RunTo(record, 730, 80);
    EXPECT_EQ(s->animScratch[0], 360);
    // These two frames continue the same cast instead of calling RunTo, which would build a new
    // one. They show that the angle neither moves on nor wraps to 0 after the full turn.
    s->Animate(81);
    s->Animate(82);
    EXPECT_EQ(s->animScratch[0], 360);
}

// 718 is drawn at the party row whoever casts it.
TEST_F(Chara700Frames, TheDiscIsDrawnAtThePartyRow) {
    // An enemy casts at the other enemy, so neither slot lies in the party and a target of slot 0
    // can only come from the body.
    CSpell* s = h.Build(718, 13, 14);
    test_support::DrawCallRecord record;
    s->Animate(0);
    // The body changes the battle's target slot itself, and has done so by the end of frame 0.
    // TargetY follows that slot, which is why it equals the height of unit 0 below.
    EXPECT_EQ(h.battle->targetSlot, 0);
    EXPECT_EQ(s->TargetY(), CSpell::UnitY(0));
}

// The centre of the waves is drawn at 10 on frame 0 and 31 on frame 1, and
// grows by 2 a frame from frame 19 (its scale is kept in word 99000).
TEST_F(Chara700Frames, TheCentreOfTheWavesGrows) {
    CSpell* s = h.Build(707, 0, 13);
    test_support::DrawCallRecord record;
    std::vector<int> drawnAt;
    // Played by hand instead of through RunTo, because the scale has to be read between the
    // frames.
    for (int f = 0; f <= 25; f++) {
        // Reads the word before the frame runs, which is the scale that this frame draws. On frame
        // 0 the word is not yet set up by the body, so the starting scale of 10 is given as a
        // constant.
        drawnAt.push_back(f == 0 ? 10 : s->animScratch[99000]);
        s->Animate(f);
        // The growth is the square of the frames left to 30, divided by 42 in integers, and at
        // least 2. Frame 0 adds 900 / 42 = 21, which leads to the 31 below; frame 18 adds 144 / 42
        // = 3, frame 19 adds 121 / 42 = 2, and from frame 21, where 81 / 42 is only 1, the minimum
        // takes over. The test on f <= 30 keeps the square from growing again if the loop is made
        // longer.
        ASSERT_EQ(s->animScratch[99000] - drawnAt[f], f <= 30 && (30 - f) * (30 - f) / 42 >= 2 ? (30 - f) * (30 - f) / 42 : 2);
    }
    EXPECT_EQ(drawnAt[1], 31);
    // A difference between two neighbours is the growth added on the earlier frame, so this is
    // frame 19 and the next check is frame 18.
    EXPECT_EQ(drawnAt[20] - drawnAt[19], 2);
    EXPECT_EQ(drawnAt[19] - drawnAt[18], 3);
}

// The three discs aim at slot 0 from frame 0 and tint the field in their
// colours on frames 20-79.
TEST_F(Chara700Frames, TheDiscsTintTheFieldAtThePartyRow) {
    // The tint gains 5 every two frames from frame 20, rounded down: frame 40 gives 50, frame 41
    // gives 52 and frame 79 gives 147. An alpha of 0 still means that a box is drawn, as on frame
    // 20. Where alpha is -1 the colour is a mere filler, since no box should match.
    struct Probe {
        int id, frame;
        unsigned colour;
        int alpha;  // -1: no tint
    } probes[] = {
        {766, 19, 0, -1}, {766, 20, MakeColour(50, 128, 255), 0}, {766, 79, MakeColour(50, 128, 255), 147},
        {767, 40, MakeColour(255, 32, 0), 50}, {768, 41, MakeColour(192, 32, 255), 52}, {768, 80, 0, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.id << " frame " << p.frame);
        test_support::DrawCallRecord record;
        CSpell* s = RunTo(record, p.id, p.frame);
        // RunTo aims at slot 13, so the 0 shows that the disc has moved the target to the party
        // row.
        EXPECT_EQ(h.battle->targetSlot, 0);
        int alpha = -1;
        for (const test_support::DrawCall& b : record.Boxes()) {
            // Leaves out black and white boxes. The white flash matters on frame 80, where 766
            // starts one while its tint has ended; taken for a tint, it would break the
            // expectation of none.
            if (b.colour != 0 && b.colour != 0xFFFFFFu && b.blendMode == BLEND_ADD) {
                EXPECT_EQ(b.colour, p.colour);
                alpha = b.blendParameter;
            }
        }
        // Checked after the loop, so a tint that is not drawn at all fails as well as one of the
        // wrong strength.
        EXPECT_EQ(alpha, p.alpha);
        (void)s;
    }
}

// Where single layers of the later bodies stand and how they blend, by frame
// (positions relative to the target by the probe's anchor).
TEST_F(Chara700Frames, TheLayersStandWhereTheyShould) {
    // SCREEN takes x and y as screen positions and TARGET takes both as offsets from the target.
    // TARGET_X is mixed: with x 0 it means the target's x and a screen y, and with any other x it
    // means that screen x and a y relative to the target.
    enum Anchor { SCREEN, TARGET_X, TARGET };
    // draw picks one of several draws of the same picture on the frame, in drawing order: 751
    // draws its rings five times, with 50 for index 0 and 250 for index 4. On SCREEN probes an x
    // or y of -1 leaves that coordinate unchecked, and a blend of -1 does the same for the blend
    // parameter.
    struct Probe {
        const char* what;
        int id, frame, slot, draw;
        Anchor anchor;
        int x, y, blendMode, blend;
    } probes[] = {
        {"746's pillar over the target's column", 746, 20, 0, 0, TARGET_X, 0, 300, BLEND_ADD, 255},
        {"... its flat glow fading", 746, 40, 3, 0, TARGET, 0, 0, BLEND_ADD, 200},
        {"750's turning glow at the target", 750, 10, 2, 0, TARGET, 0, 0, BLEND_ADD, 100},
        {"751's glow above the screen", 751, 10, 1, 0, TARGET_X, 0, -100, BLEND_ADD, 100},
        {"... its first ring below the target", 751, 10, 0, 0, TARGET, 0, 30, BLEND_ADD, 50},
        {"... the fifth ring five times as bright", 751, 10, 0, 4, TARGET, 0, 30, BLEND_ADD, 250},
        {"... fading from frame 51", 751, 52, 0, 0, TARGET, 0, 30, BLEND_ADD, 46},
        {"752's column fading at the middle", 752, 90, 5, 0, SCREEN, 400, 300, BLEND_ADD, 120},
        {"753's floor glow", 753, 40, 5, 0, SCREEN, 400, 400, BLEND_ADD, 180},
        {"755's pillar of light", 755, 70, 0, 0, TARGET_X, 0, 300, BLEND_ADD, 200},
        {"761's falling light at the top edge on the hit", 761, 40, 1, 0, TARGET_X, 0, 0, BLEND_ADD, 255},
        {"... far above the next frame", 761, 41, 1, 0, TARGET_X, 0, -4900, BLEND_ADD, 255},
        {"762's glow below the screen, fading", 762, 75, 3, 0, SCREEN, 400, 900, BLEND_ADD, 130},
        {"765's still ring above the target", 765, 45, 0, 0, TARGET, 0, -30, BLEND_ADD, 125},
        {"771's wide seal at the middle", 771, 100, 6, 0, SCREEN, 400, 300, BLEND_ADD, 150},
        {"772's outer disc on the target's row", 772, 10, 1, 0, TARGET_X, 400, 24, BLEND_ALPHA, 80},
        {"... the upper one", 772, 10, 1, 1, TARGET_X, 400, -60, BLEND_ALPHA, 120},
        {"... the inner disc", 772, 10, 2, 0, TARGET_X, 400, 0, BLEND_ADD, 80},
        {"800's light columns at y 300", 800, 4, 4, 0, SCREEN, -1, 300, BLEND_ADD, -1},
        {"802's points bursting", 802, 9, 6, 0, SCREEN, -1, -1, BLEND_ADD, 120},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        test_support::DrawCallRecord record;
        CSpell* s = RunTo(record, p.id, p.frame);
        const auto draws = record.OfPicture(s->imageHandles[p.slot]);
        // Guards the index below. The cast avoids comparing a signed value with an unsigned one,
        // and draw is not negative in this table.
        ASSERT_GT(draws.size(), (size_t)p.draw);
        const test_support::DrawCall& d = draws[p.draw];
        // The x of TARGET_X probes is the screen x when not 0 (the row's discs).
        const int x = p.anchor == TARGET ? s->TargetX() + p.x : p.anchor == TARGET_X && p.x == 0 ? s->TargetX() : p.x;
        // The second half of the condition serves 772, whose discs stand at screen x 400 but 24
        // below or 60 above the target's row. For 746, with x 0, the y of 300 is taken as it is.
        const int y = p.anchor == TARGET || (p.anchor == TARGET_X && p.x != 0) ? s->TargetY() + p.y : p.y;
        // Turned and matrix draws are recorded by their corners: a pixel of rounding.
        if (p.x >= 0) { EXPECT_NEAR(d.x, x, 1); }
        // A negative y is a real position for the anchored probes, such as the -4900 of 761, and
        // is skipped only for SCREEN. The x above has no such exception, so a negative x offset
        // would go unchecked even with an anchor.
        if (p.y >= 0 || p.anchor != SCREEN) { EXPECT_NEAR(d.y, y, 1); }
        EXPECT_EQ(d.blendMode, p.blendMode);
        // 800 uses the -1 here, so its columns are checked for height and blend mode but not for
        // strength.
        if (p.blend >= 0) { EXPECT_EQ(d.blendParameter, p.blend); }
    }
}

// 752's column narrows by 100 / 108 a frame from scale 4 and never below
// 0.08 (its width in thousandths is work word 99000).
TEST_F(Chara700Frames, TheWhirlsColumnStopsNarrowing) {
    test_support::DrawCallRecord record;
    CSpell* s = RunTo(record, 752, 0);
    // The word is narrowed already on frame 0 and the fraction is dropped: 4000 * 100 / 108 =
    // 3703.7, kept as 3703.
    EXPECT_EQ(s->animScratch[99000], 3703);
    s = RunTo(record, 752, 99);
    // 80 thousandths is the lower bound of 0.08. Frame 99 is the last frame of the spell; a
    // hundred steps without the bound would bring 4000 below 2, so this value shows that the bound
    // is applied.
    EXPECT_EQ(s->animScratch[99000], 80);
}

}  // namespace
