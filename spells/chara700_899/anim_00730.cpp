// The dial turning ever more slowly with its trail under a drift of rising
// particles, and the bubbles and waves of the cry.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace chara700_anim_00730 {
namespace {
constexpr int TRAIL = 20;           // angles of the dial's trail, words 0-19 (degrees; 0 the head)
constexpr double RADIANS = 3.14 / 180;
}  // namespace
}  // namespace chara700_anim_00730

// Pictures: 0 dial, 1 particle. Particles 1000-1199 (thousandths): 3
// direction (tenths), 4 speed, 5 scale, 6 angle (tenths), 7 tilt, 8 alpha.
// It never shakes.
int CSpell::Anim_00730(int f, const BodyAssets& assets) {
    using namespace chara700_anim_00730;
    if (!OpenFrame(*this, f, {100, 50, 160, 0}, assets)) return ANIM_DONE;
    int32_t* angle = animScratch.Words();
    if (f == 1) {
        for (int i = 0; i < TRAIL; i++) angle[i] = -6 * i;
    }
    if (f >= 1) {
        for (int i = TRAIL - 1; i >= 0; i--) {
            Add(200 - 10 * i);
            Plain(400, 300, 1.5, angle[i] * RADIANS, imageHandles[0]);
            if (i > 0) angle[i] = angle[i - 1];
            else angle[0] += (90 - f) / 10;
        }
        Reset();
    }
    if (f <= 65) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 1000, 1199);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 1000;
            r[2] = RandomInt(600) * 1000;
            r[3] = RandomInt(600) + 2400;
            r[4] = RandomInt(2400) + 400;
            r[5] = RandomInt(1000) + 400;
            r[6] = RandomInt(3599);
            r[7] = RandomInt(400) - 200;
            r[8] = RandomInt(200) + 255;
        }
    }
    for (int k = 1000; k <= 1199; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Rot(*this, r[1] / 1000, r[2] / 1000, r[5] / 1000.0, r[6] * TENTH, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[4] = r[4] * 100 / 102;
        r[5] = r[5] * 100 / 110;
        r[6] = r[7];
        r[8] -= 5;
    }
    return CloseFrame(*this, f);
}

namespace chara700_anim_00731 {
namespace {
// Bubbles: 300 records of 6 words from word 0 (age, x, y, x step, y step,
// scale in hundredths); waves: 100 records of 4 words from word 2000 (age, x,
// x step, scale in hundredths).
constexpr int BUBBLES = 0, BUBBLE_WORDS = 6, BUBBLE_COUNT = 300;
constexpr int WAVES = 2000, WAVE_WORDS = 4, WAVE_COUNT = 100;
int32_t* SpawnNarrow(CSpell& s, int base, int words, int count) {
    int32_t* w = s.animScratch.Words();
    for (int k = 0; k < count; k++) {
        int32_t* r = w + base + words * k;
        if (r[0] == 0) {
            r[0] = 1;
            return r;
        }
    }
    return nullptr;
}
}  // namespace
}  // namespace chara700_anim_00731

// Pictures: 0 bubble, 1 wave. It never shakes.
int CSpell::Anim_00731(int f, const BodyAssets& assets) {
    using namespace chara700_anim_00731;
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, assets)) return ANIM_DONE;
    int32_t* w = animScratch.Words();
    if (f <= 49) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = SpawnNarrow(*this, BUBBLES, BUBBLE_WORDS, BUBBLE_COUNT);
            if (r == nullptr) break;
            r[1] = RandomInt(800);
            r[2] = 700;
            r[3] = 2 - RandomInt(4);
            r[4] = -RandomInt(6) - 4;
            r[5] = RandomInt(180) + 20;
        }
    }
    for (int k = 0; k < BUBBLE_COUNT; k++) {
        int32_t* r = w + BUBBLES + BUBBLE_WORDS * k;
        if (r[0] <= 0) continue;
        Add(255 - 6 * r[0]);
        Plain(r[1], r[2], r[5] / 100.0, 0, imageHandles[0]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
    }
    if (f <= 59 && f % 3 == 0) {
        if (int32_t* r = SpawnNarrow(*this, WAVES, WAVE_WORDS, WAVE_COUNT)) {
            r[1] = RandomInt(800);
            r[2] = 4 - RandomInt(8);
            if (r[2] == 0) r[2] = 1;
            r[3] = RandomInt(500) + 100;
        }
    }
    for (int k = 0; k < WAVE_COUNT; k++) {
        int32_t* r = w + WAVES + WAVE_WORDS * k;
        if (r[0] <= 0) continue;
        Add(r[0] < 10 ? 25 * r[0] : 315 - 6 * r[0]);
        Plain(r[1], 240, r[3] / 100.0, 0, imageHandles[1]);
        r[0] += 1;
        r[1] += r[2];
    }
    Reset();
    return CloseFrame(*this, f);
}
