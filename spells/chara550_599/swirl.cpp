/*
 * Moves pictures on two added circles: a flattened orbit round the centre, and a drift circle
 * round the orbit point. SpawnSwirl fills one wide record per call, and DrawSwirl draws the live
 * ones, then ages and moves them. Both must be given the same record range.
 */
#include "spells/chara550_599/swirl.h"

#include "platform/platform.h"

using namespace spell_kit;

namespace chara550 {

// Words: 1 cx, 2 cy, 3 orbit radius, 4 orbit angle, 5 drift radius,
// 6 drift angle, 7 scale, 8 spin angle, 9 spin step, 10 orbit step,
// 11 drift step, 12 drift divisor, 13 parity.
void SpawnSwirl(CSpell& s, const SwirlNumbers& n) {
    int32_t* r = SpawnWide(s, n.first, n.last);
    if (r == nullptr) return;
    // A wide record is 20 words, so the pointer's offset gives its number, counted from the start
    // of the scratch and not from n.first. At 6 degrees a record, 60 neighbours fill the orbit.
    const int j = (int)((r - s.animScratch.Words()) / 20);
    r[1] = n.cx;
    r[2] = n.cy;
    r[3] = 10000 + RandomInt(4000);
    r[4] = 6 * j;
    r[5] = 32000 + RandomInt(16000);
    r[6] = RandomInt(359);
    r[7] = 700 + RandomInt(1000);
    r[8] = RandomInt(359);
    r[9] = -3 - RandomInt(4);
    r[10] = -3 - RandomInt(5);
    r[11] = 6 - RandomInt(12);
    r[12] = 98 + RandomInt(4);
    r[13] = j % 2;
}

void DrawSwirl(CSpell& s, const SwirlNumbers& n) {
    for (int k = n.first; k <= n.last; k++) {
        int32_t* r = WideRecord(s, k);
        if (r[0] <= 0) continue;
        const int32_t ox = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int32_t oy = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3] / 3);
        const int32_t x = (int32_t)(ox + std::cos(r[6] * DEGREE) * r[5]);
        const int32_t y = (int32_t)(oy + std::sin(r[6] * DEGREE) * r[5]);
        // The two alphas cross at age 34, where both are 85; the second picture rises above 0 from
        // age 26.
        Add(255 - 5 * r[0]);
        Rot(s, x / 100, y / 100, r[7] / 1000.0, r[8] * DEGREE, s.imageHandles[n.pictureA]);
        Add(10 * r[0] - 255);
        Rot(s, x / 100, y / 100, r[7] / 1000.0, r[8] * DEGREE, s.imageHandles[n.pictureB]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[4] += r[10];
        // A divisor of 98 widens the drift by about 2 percent a frame, 100 holds it and 101
        // narrows it.
        r[5] = r[5] * 100 / r[12];
        // Odd records shrink from the start, even ones once their age has passed 50.
        if (r[13] == 1 || r[0] > 50) r[7] = r[7] * 100 / 106;
        r[6] += r[11];
        r[8] += r[9];
    }
}

}  // namespace chara550
