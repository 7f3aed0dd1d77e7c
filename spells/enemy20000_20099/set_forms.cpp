// The blades that two of these skills sweep through their target.
#include <cmath>

#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;

namespace enemy_skill {

void Blades(CSpell& s, int f, int firstDirection, int dy, int scale, int glowPicture, int bladePicture) {
    if (f == 0) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[3] = firstDirection + 180 * n;
            // Negative speed backs the blade away along its direction. Gaining 500 a frame, it
            // stands still at frame 8, about 280 pixels out, then rushes in.
            r[4] = -4000;
            r[5] = 500;
            r[6] = scale;
            r[7] = 4;
            r[8] = 0;
            r[1] = (int32_t)(100 * (s.TargetX() - 100 * std::cos(r[3] * DEGREE)));
            r[2] = (int32_t)(100 * (s.TargetY() + dy - 100 * std::sin(r[3] * DEGREE)));
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[8]);
        // The pictures lie unrotated at direction 90, hence the 90 taken off.
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[3] - 90) * DEGREE, s.imageHandles[glowPicture]);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 100.0, (r[3] - 90) * DEGREE, s.imageHandles[bladePicture]);
        Reset();
        r[0] += 1;
        r[1] = (int32_t)(r[1] + std::cos(r[3] * DEGREE) * r[4]);
        r[2] = (int32_t)(r[2] + std::sin(r[3] * DEGREE) * r[4]);
        if (f < 18) r[6] += r[7];
        // Braking falls just before the target: frame 18 still moves 50 pixels, leaving the blade
        // about 5 short, and frame 19 moves about 21.
        if (f == 18) r[4] = r[4] / 3;
        if (f < 20) {
            r[8] += 12;
            // After frame 19 the speed shrinks by a tenth or so instead, and the strength sinks
            // from its peak of 240.
            r[4] += r[5];
        } else {
            r[8] -= 5;
            r[4] = r[4] * 100 / 110;
        }
    }
}

}  // namespace enemy_skill
