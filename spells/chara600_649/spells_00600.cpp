// The three spirals of roster character 21 (600 gold, 601 wind, 602 ice):
// a narrowing and a growing layer over the target, pulsing pictures, four
// orbs spiralling out and leaving trails, rising sparks, a flash and a
// shake; 601 adds rays, 602 pillars of ice.
#include <algorithm>

#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_600 {
namespace {

// Animates three variants of one spell through a single frame routine, told apart by a kind and a
// picture list. A frame is opened, records are spawned, drawn and advanced, and the frame is
// closed, so what lasts between frames sits in the spell's numbered records and one scratch word.
// Orbs in records 0-99 shed trails into 200-999, sparks take 1000-1199, and 1200-1499 holds rays
// or pillars depending on the kind.
const BodyAssets kGold = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                           "img1/Spell/219.png", "img1/Spell/222.png", "img1/Spell/009.png", "img1/Spell/053.png",
                           "img1/Spell/043.png"},
                          {"bgm1/SE/Spell/00600.wav"}};
const BodyAssets kWind = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                           "img1/Spell/220.png", "img1/Spell/223.png", "img1/Spell/146.png", "img1/Spell/014.png",
                           "img1/Spell/102.png"},
                          {"bgm1/SE/Spell/00601.wav"}};
const BodyAssets kIce = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                          "img1/Spell/221.png", "img1/Spell/224.png", "img1/Spell/030.png", "img1/Spell/017.png",
                          "img1/Spell/103.png"},
                         {"bgm1/SE/Spell/00602.wav"}};

enum Kind { GOLD, WIND, ICE };

constexpr int WIDTH = 20000;  // the word of the narrowing layer's width
const chara600::PulseNumbers kPulses = {100, 199, 160, 80, 24, 24, 6};

// Spawns one ray at frames 0, 5 and so on up to 65, 14 in total, so the 300 slots are ample. The
// loop keeps drawing them after spawning has stopped.
void Rays(CSpell& s, int f) {
    if (f < 70 && f % 5 == 0) {
        int32_t* r = Spawn(s, 1200, 1499);
        if (r != nullptr) {
            r[1] = s.TargetX() * 100;
            r[2] = s.TargetY() * 100;
            r[3] = RandomInt(24000) + 12000;
            r[4] = RandomInt(359);
            r[6] = RandomInt(120) + 80;
            r[7] = 400;
        }
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        Add(255);
        Turned(s, PolarX(r[1], r[3], a), PolarY(r[2], r[3], a), r[6] / 100.0, r[7] / 100.0, a, s.imageHandles[5]);
        Reset();
        r[0] += 1;
        // Narrows by a sixth a frame in whole numbers: 120 goes to 100, 83, 69 and, through
        // truncation, in the end to 0.
        r[6] = r[6] * 100 / 120;
    }
}

void Orbits(CSpell& s, int f, Kind kind) {
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f == 0) {
        for (int k = 0; k < 4; k++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = (ty - 50) * 100;
            r[3] = 9000;
            // Tenths of a degree: the four orbs start at 0, 90, 180 and 270 degrees.
            r[4] = 900 * k;
            r[5] = 33;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]);
        // Dividing the vertical offset by 3 flattens the circle: a radius of 9000 gives 90 pixels
        // sideways but 30 up or down.
        const int32_t py = (int32_t)(r[2] + std::sin(a) * r[3] / 3);
        Add(f < 80 ? 8 * f : 1200 - 12 * f);
        Rot(s, px / 100, py / 100, r[5] / 100.0, 0, s.imageHandles[4]);
        Reset();
        r[0] += 1;
        if (kind == GOLD) {
            r[3] += 120;
            // The turn per frame grows from 0.4 degrees to a cap of 7, reached at frame 33; the
            // other kinds cap at 6 degrees from frame 38.
            r[4] += std::min(2 * f + 4, 70);
        } else {
            r[3] += 100;
            r[4] += std::min(3 * f / 2 + 4, 60);
        }
        // The orb has already moved by now, so skipping costs just its trail. Motes are dropped on
        // even ages before frame 80, at the spot where the orb was drawn rather than its new one.
        if (r[0] % 2 != 0 || f >= 80) continue;
        int32_t* t = Spawn(s, 200, 999);
        if (t == nullptr) continue;
        t[1] = px;
        t[2] = py;
        if (kind == GOLD) {
            t[3] = RandomInt(24 * f + 3600) + 8 * f + 1200;
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            t[6] = f + RandomInt(6 * f + 120) + 40;
        } else {
            t[3] = f + RandomInt(3600) + 1200;
            t[4] = RandomInt(3599);
            t[5] = 32 - RandomInt(64);
            t[6] = RandomInt(120) + 40;
        }
        t[7] = RandomInt(120) + 200;
    }
}

int Spiral(CSpell& s, int f, Kind kind, const BodyAssets& assets) {
    if (!OpenFrame(s, f, {100, 60, 160, 0}, assets)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    // A reference into scratch memory, so the shrinking width carries over to the next frame.
    // Frame 0 sets it, hence the sequence has to start there.
    int32_t& w = s.animScratch.Words()[WIDTH];
    if (f == 0) w = 4000;
    Add(kind == GOLD || f < 80 ? 20 * f : 1200 - 12 * f);
    Turned(s, tx, 300, w / 1000.0, 2.0, 0, img[5]);
    Reset();
    // Runs 4000, 3703, 3428 and so on, and meets the floor of 80 (a scale of 0.08) after about
    // fifty frames.
    w = w * 100 / 108;
    if (w < 80) w = 80;
    Add(std::min(2 * f, 128));
    const double g = 0.02 * f + 1.2;
    Turned(s, tx, ty - 40, g, g, 0, img[6]);
    Reset();
    if (f <= 50) chara600::SpawnPulse(s, kPulses, tx, ty);
    chara600::DrawPulses(s, kPulses);
    if (kind == ICE) {
        // Pillars may reuse the record range of the rays because a cast has one kind and so never
        // runs both.
        if (f <= 70 && f % 2 == 0) {
            const int x = (tx + 140 - RandomInt(280)) * 100;
            chara600::SpawnPillar(s, 1200, 1499, x, 100, 150);
        }
        chara600::DrawPillars(s, 1200, 1499, img[7]);
    }
    Orbits(s, f, kind);
    DrawTrailingMotes(s, 200, 999, img[7], 1000.0, f < 80 ? -10 : -15);
    if (f < 70) SpawnSparks(s, 1000, 1199, 1, SparksAtTarget(s, 1000, 1500));
    DrawSparks(s, 1000, 1199, img[8], 104);
    if (kind == WIND) Rays(s, f);
    if (f >= 70 && f <= 84) Flash(680 - 8 * f);
    if (kind == GOLD)
        Shake(s, f < 70 ? f / 4 : f < 95 ? (95 - f) / 4 : 0);
    else
        Shake(s, f < 30 ? 0 : f < 70 ? (f - 30) / 4 : f < 95 ? (95 - f) / 5 : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_600

using namespace chara600_600;

int CSpell_00600::Animate(int f) { return Spiral(*this, f, GOLD, kGold); }
int CSpell_00601::Animate(int f) { return Spiral(*this, f, WIND, kWind); }
int CSpell_00602::Animate(int f) { return Spiral(*this, f, ICE, kIce); }
