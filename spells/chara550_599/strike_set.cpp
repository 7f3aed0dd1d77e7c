/*
 * Turns strike records into timed effects: a strike sends in a bolt at age 1, glows from age 10
 * and scatters rays and debris at burstAge. The four pools keep to separate record numbers, and
 * word 0 of a record is both its age and its live flag. StrikeSet walks the strikes first, so what
 * they spawn is drawn later in the same call. It advances ages and positions as it draws, so it
 * should run once per frame.
 */
#include "spells/chara550_599/strike_set.h"

#include "platform/platform.h"

using namespace spell_kit;

namespace chara550 {

namespace {

constexpr int STRIKES_FIRST = 5000, STRIKES_LAST = 5099;
constexpr int BOLTS_FIRST = 5100, BOLTS_LAST = 5199;
constexpr int RAYS_FIRST = 5200, RAYS_LAST = 5999;
constexpr int DEBRIS_FIRST = 6000, DEBRIS_LAST = 6999;

// Strike: 1 x, 2 y. Bolt: 1 x, 2 y, 3 distance, 4 direction, 5 width.
// Ray: 1 x, 2 y, 3 sx, 4 sx step, 5 sy, 6 sy step, 7 angle, 8 alpha.
// Debris: 1 x, 2 y, 3 direction, 4 speed, 5 scale, 6 angle, 7 alpha.
void Burst(CSpell& s, const int32_t* strike, const StrikeNumbers& n) {
    // A full pool shortens the burst: the missing rays are dropped, and the debris is still tried
    // from its own pool.
    for (int k = 0; k < 30; k++) {
        int32_t* r = Spawn(s, RAYS_FIRST, RAYS_LAST);
        if (r == nullptr) break;
        r[1] = strike[1];
        r[2] = strike[2];
        r[3] = 50 + RandomInt(n.raySxRange);
        r[4] = 2 + RandomInt(n.raySxStepRange);
        r[5] = 300 + RandomInt(1200);
        r[6] = -60 - RandomInt(30);
        r[7] = RandomInt(359);
        r[8] = 400 + RandomInt(200);
    }
    for (int k = 0; k < 12; k++) {
        int32_t* d = Spawn(s, DEBRIS_FIRST, DEBRIS_LAST);
        if (d == nullptr) break;
        d[1] = strike[1];
        d[2] = strike[2];
        d[3] = RandomInt(359);
        d[4] = 2000 + RandomInt(4000);
        d[5] = 5 + RandomInt(30);
        d[6] = RandomInt(359);
        d[7] = 300 + RandomInt(200);
    }
}

}  // namespace

void SpawnStrike(CSpell& s, int x, int y) {
    int32_t* r = Spawn(s, STRIKES_FIRST, STRIKES_LAST);
    if (r == nullptr) return;
    r[1] = x;
    r[2] = y;
}

void StrikeSet(CSpell& s, const StrikeNumbers& n) {
    for (int k = STRIKES_FIRST; k <= STRIKES_LAST; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int age = r[0];
        if (age >= 10) {
            // With the default glowAlpha of 240 this layer falls to 0 at age 34; the one below
            // starts at 200 and reaches 0 at age 30 while it widens.
            Add(n.glowAlpha - 10 * (age - 10));
            Rot(s, r[1] / 100, r[2] / 100, 2.0, 0, s.imageHandles[6]);
            Reset();
            Add(200 - 10 * (age - 10));
            Rot(s, r[1] / 100, r[2] / 100, 2 + 0.1 * (age - 10), 0, s.imageHandles[8]);
            Reset();
        }
        if (age == 1) {
            if (int32_t* b = Spawn(s, BOLTS_FIRST, BOLTS_LAST)) {
                b[1] = r[1];
                b[2] = r[2];
                b[3] = 200000;
                // In hundredths, so a bolt starts 2000 pixels out. A boltStep of -20000 brings it
                // to the strike's point in 10 frames; a distance below 0 then carries it on to the
                // far side.
                b[4] = n.boltDirection >= 0 ? n.boltDirection : RandomInt(359);
                b[5] = n.boltWidth;
            }
        }
        // Equality fires the burst once, as the age rises by 1 per call. A burstAge below 1 gives
        // no burst, since such ages are skipped above.
        if (age == n.burstAge) Burst(s, r, n);
        r[0] += 1;
    }
    for (int k = BOLTS_FIRST; k <= BOLTS_LAST; k++) {
        int32_t* b = Record(s, k);
        if (b[0] <= 0) continue;
        const double d = b[4] * DEGREE;
        Add(255);
        Turned(s, (int)(b[1] + std::cos(d) * b[3]) / 100, (int)(b[2] + std::sin(d) * b[3]) / 100, b[5] / 60.0,
               b[5] / 30.0, d, s.imageHandles[4]);
        Reset();
        b[0] += 1;
        b[3] += n.boltStep;
    }
    for (int k = DEBRIS_FIRST; k <= DEBRIS_LAST; k++) {
        int32_t* d = Record(s, k);
        if (d[0] <= 0) continue;
        Add(d[7]);
        Rot(s, d[1] / 100, d[2] / 100, d[5] / 100.0, d[6] * DEGREE, s.imageHandles[7]);
        d[0] += 1;
        d[1] += StepX(d[4], d[3] * DEGREE);
        d[2] += StepY(d[4], d[3] * DEGREE);
        // Integer division takes a sixth off the speed per frame: 6000, 5000, 4166.
        d[4] = d[4] * 100 / 120;
        d[7] -= 15;
    }
    for (int k = RAYS_FIRST; k <= RAYS_LAST; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, s.imageHandles[5]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        // Ends the ray before a negative height or alpha can be drawn: sy 300 with step -60 is
        // drawn six times, the last at 0.
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
}

}  // namespace chara550
