// The gathering swirl of 570, which an enemy skill runs too: two flattened
// discs turning at the target, a swirl of motes circling above it and
// emitters scattering rising motes that cross-fade between two pictures.
// The screen does not shake.
#include "platform/platform.h"
#include "spells/chara550/swirl.h"

using namespace spell_kit;

int CSpell::Anim_00570(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, 50, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // The discs.
    Add(f <= 9 ? 25 * f : 295 - 4 * f);
    Matrix(*this, tx, ty, 0.7, 0.2333333333333333, 3 * f * DEGREE, imageHandles[2]);
    Add(f <= 89 ? 8 * f - 300 : 2505 - 25 * f);
    Matrix(*this, tx, ty, 0.7, 0.2333333333333333, 3 * f * DEGREE, imageHandles[3]);
    Reset();
    const chara550::SwirlNumbers swirl = {0, 199, tx * 100, ty * 100 - 3000, 0, 1};
    if (f <= 29) chara550::SpawnSwirl(*this, swirl);
    chara550::DrawSwirl(*this, swirl);
    // Emitters (1 x, 2 y) draw nothing; each sheds a mote a frame:
    // 1 x, 2 y, 3 vertical speed, 4 scale, 5 life.
    if (f <= 30 && f % 4 == 0) {
        int32_t* r = Spawn(*this, 500, 599);
        r[1] = tx * 100;
        r[2] = ty * 100 - 3000;
    }
    for (int k = 500; k <= 599; k++) {
        int32_t* e = Record(*this, k);
        if (e[0] <= 0) continue;
        e[0] += 1;
        if (f > 85) continue;
        int32_t* m = Spawn(*this, 1000, 1999);
        if (m == nullptr) continue;
        m[1] = e[1] + 100 * f - RandomInt(200 * f);
        m[2] = e[2] + 2000 - RandomInt(9000);
        m[3] = -100 - RandomInt(8 * f + 200);
        m[4] = 20 + RandomInt(2 * f + 50);
        m[5] = 100 + RandomInt(100);
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* m = Record(*this, k);
        if (m[0] <= 0) continue;
        Add(255 - 4 * f);
        Rot(*this, m[1] / 100, m[2] / 100, m[4] / 1000.0, 0, imageHandles[4]);
        Add(8 * f - 300);
        Rot(*this, m[1] / 100, m[2] / 100, m[4] / 1000.0, 0, imageHandles[5]);
        Reset();
        m[0] += 1;
        m[2] += m[3];
        m[3] = m[3] * 100 / 105;
        m[4] = m[4] * 100 / 110;
        m[5] -= 10;
        if (m[5] < 0) m[0] = 0;
    }
    return CloseFrame(*this, f);
}
