// The last spell of roster character 49: the beating ellipses at the allies'
// row with two unseen walkers leaving rings, sparks, pillars and bursts; it
// raises the five modifiers by the caster's wrath and spends it.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/chara700.h"

using namespace spell_kit;

namespace chara700_00743 {
namespace {
// Draws one frame per call from records that persist between calls: word 0 above zero marks a live
// record and counts its age. Two walkers, launched on frame 1, are never drawn themselves; they
// leave rings, sparks, bursts and pillars, and the bursts in turn shed column sparks and a second
// cloud of rising sparks. All pools index the same record store, so their ranges must not overlap.
// Pools are filled and drawn in a fixed order, which decides whether a new record shows in the
// same frame or the next. The hit handler stands apart and only clears the caster's counter.
const BodyAssets kBeat = {{"img1/Spell/163.png", "img1/Spell/005.png", "img1/Spell/043.png", "img2/Spell/370.png",
                           "img1/Spell/151.png", "img1/Spell/022.png", "img1/Spell/030.png", "img1/Spell/039.png",
                           "img1/Spell/032.png"},
                          {"bgm3/SE/Spell/00743.wav"}};
// The pools: sparkles (thousandths), walkers, rings, sparks, pillars, bursts
// and column sparks.
constexpr int SPARKLES = 0, WALKERS = 500, RINGS = 510, SPARKS = 900, PILLARS = 1400, BURSTS = 1500, COLUMNS = 1600;

// Sparks rising as they spread: words 1 x, 2 y (hundredths), 3 direction, 4
// speed, 5 rise, 6 scale (percent), 7 alpha.
void SpawnRisingSparks(CSpell& s, int count, int32_t x, int32_t y, int spread, int speedBase, int speedRange,
                       int riseBase, int riseRange, int scaleBase, int scaleRange) {
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, SPARKS, SPARKS + 499);
        // A full pool drops the rest of the batch; sparks already placed stay.
        if (r == nullptr) return;
        // A spread of 3000 scatters the start within 30 pixels either way; zero puts the whole
        // batch on one point.
        r[1] = spread > 0 ? x + spread - RandomInt(2 * spread) : x;
        r[2] = spread > 0 ? y + spread - RandomInt(2 * spread) : y;
        r[3] = RandomInt(359);
        r[4] = RandomInt(speedRange) + speedBase;
        r[5] = -(RandomInt(riseRange) + riseBase);
        r[6] = RandomInt(scaleRange) + scaleBase;
        r[7] = RandomInt(200) + 200;
    }
}
}  // namespace
}  // namespace chara700_00743

using namespace chara700_00743;

// Walkers 500-509: 1 x, 2 y (hundredths), 3 speed, 4 direction (tenths), 5
// turn; rings 510-899: 3 angle, 4 size, 5 alpha; pillars 1400-1499: 3 length,
// 4 width; bursts 1500-1599: 3 size, 4 alpha; column sparks 1600-1999: 3
// speed, 4 direction, 5 size, 6 alpha. It never writes the shake.
int CSpell_00743::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 40, 160, 0}, kBeat)) return ANIM_DONE;
    const int* h = imageHandles;
    const int ty = TargetY();
    // The first branch has climbed to 632 by frame 79; the second restarts from 255 so that the
    // fade shows at once, reaching 15 at frame 95.
    Add(f < 80 ? 8 * f : 255 - 16 * (f - 80));
    Rot(*this, 400, 800, 2 + 0.04 * f, 180 * DEGREE, h[3]);
    // Each passed beat adds 1 to the sum, so m steps through 0.30, 0.35, 0.40 and 0.45. The frames
    // 13, 25 and 37 recur in the pulse below and in the flashes at the end; change them together.
    const double m = 0.30 + 0.05 * ((f >= 13) + (f >= 25) + (f >= 37));
    Add(360 - 4 * f);
    Matrix(*this, 400, ty, 3 * m, m, 4 * f * DEGREE, h[4]);
    Matrix(*this, 400, ty, 5 * m, 1.66 * m, 3 * f * DEGREE, h[4]);
    Reset();
    if (f >= 13 && f <= 49) {
        // Restarts the pulse every 12 frames: b grows from 1 to 12 while the strength falls from
        // 200 to 68. Frame 49 gives t = 0 again, a single frame of a fourth pulse.
        const int t = (f - 13) % 12, b = t + 1;
        Add(200 - 12 * t);
        Matrix(*this, 400, ty, 3 * b, b, 0, h[1]);
        Reset();
    }
    if (f <= 49) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, SPARKLES, SPARKLES + 499);
            if (r == nullptr) break;
            r[1] = (100 + RandomInt(600)) * 1000;
            r[2] = (ty + RandomInt(80) - 70) * 1000;
            // Tenths of a degree: 240 to 300 degrees, centred on straight up, as y grows downward.
            r[3] = 2400 + RandomInt(600);
            r[4] = RandomInt(10000) + 1600;
            r[5] = RandomInt(1500) + 1000;
            r[6] = RandomInt(3599);
            r[7] = RandomInt(400) - 200;
            r[8] = RandomInt(200) + 255;
        }
    }
    // Sparkles are not released here, so the pool must hold all that are ever spawned: two a frame
    // up to frame 49, about 100 of 500.
    for (int k = SPARKLES; k <= SPARKLES + 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[6] * TENTH, h[2]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        // Multiplying first matters in integers, as 100 / 104 alone would be 0; 10000 becomes
        // 9615.
        r[4] = r[4] * 100 / 104;
        r[5] = r[5] * 100 / 110;
        r[6] = r[7];
        r[8] -= 5;
    }
    if (f == 1) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, WALKERS, WALKERS + 9);
            if (r == nullptr) break;
            // The walkers start 40 pixels beyond either side of an 800-pixel width and head
            // towards each other, 9 pixels a frame.
            r[1] = n == 0 ? -4000 : 84000;
            r[2] = 58000;
            r[3] = 900;
            r[4] = n == 0 ? 0 : 1800;
            r[5] = 0;
        }
    }
    for (int k = WALKERS; k <= WALKERS + 9; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        // The age passes 12, 24 and 36 before the release above 39, so a walker leaves at most
        // three sets. The sets are spawned ahead of the loops that draw them and so appear in the
        // same frame.
        if (r[0] % 12 == 0) {
            if (int32_t* g = Spawn(*this, RINGS, RINGS + 389)) {
                g[1] = r[1];
                g[2] = r[2];
                g[3] = RandomInt(359);
                g[4] = 30;
                g[5] = 250;
            }
            SpawnRisingSparks(*this, 45, r[1], r[2], 0, 200, 200, 0, 6000, 1, 3);
            if (int32_t* b = Spawn(*this, BURSTS, BURSTS + 99)) {
                b[1] = r[1];
                b[2] = r[2];
                b[3] = 500;
                b[4] = 360;
            }
            if (int32_t* p = Spawn(*this, PILLARS, PILLARS + 99)) {
                p[1] = r[1];
                p[2] = r[2];
                p[3] = 10000;
                p[4] = 1800;
            }
        }
        if (r[0] > 39) r[0] = 0;
    }
    for (int k = RINGS; k <= RINGS + 389; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[4] / 50.0, r[4] / 150.0, r[3] * DEGREE, h[6]);
        Add(r[5] / 2);
        Matrix(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, r[4] / 300.0, r[3] * DEGREE, h[5]);
        Reset();
        r[0] += 1;
        r[5] -= 2;
    }
    for (int k = SPARKS; k <= SPARKS + 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        // Drawn twice in place to strengthen pictures only a few percent of full size.
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, h[8]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, h[8]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE) + r[5];
        r[4] = r[4] * 100 / 104;
        // The rise dies away faster than the sideways speed, so a spark shoots up and then drifts.
        // A rise of 6000 carries it a little under 560 pixels in all.
        r[5] = r[5] * 100 / 112;
        r[7] -= 6;
    }
    for (int k = PILLARS; k <= PILLARS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        // The integer division comes before the cast, so the width shrinks in whole steps (1800
        // gives 18, then 1698 gives 16) and is 0 once the word falls below 100.
        Turned(*this, r[1] / 100, r[2] / 100, (double)(r[3] / 100), (double)(r[4] / 100), 90 * DEGREE, h[0]);
        Reset();
        r[0] += 1;
        r[4] = r[4] * 100 / 106;
    }
    for (int k = BURSTS; k <= BURSTS + 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[3] / 3000.0, 0, h[4]);
        Add(r[4]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 500.0, r[3] / 500.0, 0, h[6]);
        Reset();
        r[0] += 1;
        r[3] += 4;
        r[4] -= 8;
        // Read after the increment, so the tests below use the new age.
        const int a = r[0];
        if (a < 12) {
            if (int32_t* c = Spawn(*this, COLUMNS, COLUMNS + 399)) {
                c[1] = r[1] + 2000 - RandomInt(4000);
                // Each frame's spark starts 24 pixels higher than the last, give or take 20, which
                // builds a column up to 264 pixels tall at age 11.
                c[2] = r[2] - 2400 * a + 2000 - RandomInt(4000);
                c[3] = RandomInt(400);
                c[4] = RandomInt(359);
                // The size shrinks with height, to 19 percent at age 11. It would turn negative
                // from age 15, so the age limit above must stay below that.
                c[5] = 74 - 5 * a;
                c[6] = 360;
            }
        }
        // The age passes 2 once, giving one cloud per burst. The spark loop has already run, so
        // these sparks are first drawn on the next frame.
        if (a == 2) SpawnRisingSparks(*this, 20, r[1], r[2], 3000, 100, 100, 2000, 2400, 2, 5);
    }
    for (int k = COLUMNS; k <= COLUMNS + 399; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, h[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 150.0, 0, h[7]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 115;
        r[6] -= 13;
    }
    for (int beat : {13, 25, 37}) {
        // Each flash lasts 10 frames and the beats are 12 apart, so no two overlap.
        if (f >= beat && f <= beat + 9) Flash(50 - 6 * (f - beat));
    }
    Reset();
    return CloseFrame(*this, f);
}
// A member's wrath is spent; an enemy keeps its counter.
void CSpell_00743::OnHit() {
    // Slots 0 to 11 are the party's.
    if (battle == nullptr || battle->actorSlot > 11) return;
    // Clears the whole entry, not just its value, so anything that needs the wrath for this cast
    // must read it before this runs.
    if (CUnit* u = Caster()) u->stateValues[chara700_states::WRATH] = {0, 0};
}
