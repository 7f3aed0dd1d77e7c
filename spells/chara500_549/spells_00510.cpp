// The healing fist of roster character 3: motes falling about the ally and
// two orbs rising in opposite spirals.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Draws the healing at the target's place with three pools: motes in slots 0 to 99, two orbs in
// 100 to 109 and the dots of their trails in 110 to 999. The dots are drawn before the orb loop
// adds new ones, so a dot shows from the next frame on and lies beneath its orb.
const BodyAssets kHealingFist = {{"img1/Spell/033.png", "img1/Spell/012.png", "img1/Spell/030.png"},
                                 {"bgm1/SE/Spell/00510.wav"}};

// Six dots are asked for each frame, which the 890 slots can hold for 148 frames; a dot that finds
// no slot is left out.
void Dot(CSpell& s, int x, int y) {
    if (int32_t* d = Spawn(s, 110, 999)) {
        d[1] = x;
        d[2] = y;
        d[3] = 255;
    }
}

}  // namespace

int CSpell_00510::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 20, 160, 1}, kHealingFist)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    if (f <= 59) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + RandomInt(60) - 30) * 100;
            // The motes' starting height climbs 2 pixels a frame.
            r[2] = (ty - RandomInt(40) - 2 * f) * 100;
            chara500::FillDrift(r, true);
        }
    }
    chara500::DrawDrifts(*this, 0, 99, img[0], 8);
    if (f == 1) {
        for (int i = 0; i < 2; i++) {
            int32_t* r = Spawn(*this, 100, 109);
            r[1] = 100 * tx;
            r[2] = 100 * ty + 3000;
            r[3] = RandomInt(359);
            r[4] = 6600 + 2000 * i;
            r[5] = i == 0 ? 11 : -9;
        }
    }
    for (int k = 110; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[3]);
        Rot(*this, r[1] / 100, r[2] / 100, 0.04, 0, img[2]);
        Reset();
        r[0] += 1;
        r[3] -= 8;
    }
    for (int k = 100; k <= 109; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The lambda reads the record when it is called, so the later calls use a centre already
        // raised by 2 pixels.
        auto at = [r](int degrees) {
            const double a = degrees * DEGREE;
            return std::pair{(int)(r[1] + std::cos(a) * r[4]), (int)(r[2] + std::sin(a) * r[4] / 3)};
        };
        const int drawn = r[3];
        const auto [px, py] = at(drawn);
        Add(std::min(255, 800 - 10 * f));
        Rot(*this, px / 100, py / 100, 0.25, 0, img[1]);
        Reset();
        r[0] += 1;
        r[2] -= 200;
        r[3] += r[5];
        Dot(*this, px, py);
        // The angle before the turn was saved in drawn. A turn of 11 or -9 gives 3 degrees to
        // either side of it, which fills the gap between one frame's dot and the next.
        const auto [bx, by] = at(drawn - r[5] / 3);
        Dot(*this, bx, by);
        const auto [ax, ay] = at(drawn + r[5] / 3);
        Dot(*this, ax, ay);
    }
    return CloseFrame(*this, f);
}
