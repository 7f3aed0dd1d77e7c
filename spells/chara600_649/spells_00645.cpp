// The spells of roster character 30: the freezing ripples (645), the
// ripples of petals (646), the embrace of darkness (647, on the two drifts
// of glints of 598) and the crushing vortex (648).
#include "app/system.h"
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_645 {
namespace {

const BodyAssets kFreezing = {
    {"img1/Spell/265.png", "img1/Spell/030.png", "img1/Spell/266.png", "img1/Spell/012.png"},
    {"bgm1/SE/Spell/00645.wav"}};
const BodyAssets kPetals = {{"img1/Spell/262.png", "img1/Spell/267.png", "img1/Spell/268.png"},
                            {"bgm1/SE/Spell/00646.wav"}};
const BodyAssets kEmbrace = {{"img1/Spell/228.png", "img1/Spell/102.png"}, {"bgm1/SE/Spell/00647.wav"}};
const BodyAssets kVortex = {{"img1/Spell/078.png", "img1/Spell/114.png", nullptr, "img1/Spell/139.png",
                             "img1/Spell/159.png"},
                            {"bgm2/SE/Spell/00648.wav"}};

// Ten petals spiralling out from the middle: words 1 x, 2 y (hundredths),
// 3 angle (degrees), 4 radius, 5 turn, 6 scale (thousandths).
void Petals(CSpell& s, int f) {
    for (int i = 0; f == 1 && i < 10; i++) {
        int32_t* r = Spawn(s, 500, 999);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = 36 * i - 2;
        r[4] = 2000;
        r[5] = 5;
        r[6] = 200;
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * DEGREE;
        const int px = PolarX(r[1], r[4], a), py = PolarY(r[2], r[4], a, 3);
        Add(320 - 4 * r[0]);
        Rot(s, px, py, r[6] / 1000.0, 8 * r[0] * DEGREE, s.imageHandles[2]);
        Turned(s, px, py, r[6] / 2000.0, 30, 0, s.imageHandles[2]);
        chara600::ResetZero();
        r[0] += 1;
        r[3] += r[5];
        r[4] = r[4] * 106 / 100;
        r[6] = r[6] * 102 / 100;
    }
}

int PetalRipples(CSpell& s, int f) {
    if (!OpenFrame(s, f, {118, 60, 160, 0}, kPetals)) return ANIM_DONE;
    chara600::WaveGlow(s, f);
    chara600::Waves(s, f, 1600, 255, 39, 12);
    Petals(s, f);
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    Shake(s, f >= 30 && f <= 79 ? (80 - f) / 4 : 0);
    return CloseFrame(s, f);
}

// The seven rings of orbs that turn ever faster: frame, angle offset
// (tenths), radius (hundredths), size and direction.
struct OrbitRing {
    int frame, offset, radius, size, direction;
};
const OrbitRing kOrbitRings[] = {{0, 0, 8000, 200, 3},      {2, 1800, 10560, 300, -3}, {4, 0, 13939, 450, 3},
                                 {6, 1800, 18399, 670, -3}, {8, 0, 24286, 1000, 3},    {10, 1800, 32057, 1500, -3},
                                 {12, 0, 42315, 2250, 3}};

// Orbs in records 0-99: words 1 x, 2 y (the centre, hundredths), 3 angle
// (tenths), 4 radius, 5 size, 6 direction; from frame 30 each sheds two
// drifting motes (records 100-999) a frame.
void Orbits(CSpell& s, int f) {
    for (const OrbitRing& o : kOrbitRings) {
        for (int n = 0; f == o.frame && n < 5; n++) {
            int32_t* r = Spawn(s, 0, 99);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 720 * RecordIndex(s, r) + o.offset;
            r[4] = o.radius;
            r[5] = o.size;
            r[6] = o.direction;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * TENTH;
        const int32_t px = (int32_t)(r[1] + std::cos(a) * r[4]), py = (int32_t)(r[2] + std::sin(a) * r[4]);
        Add(25 * r[0]);
        Rot(s, px / 100, py / 100, r[5] / (f < 30 ? 1600.0 : 1000.0), 0, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        if (f < 30) continue;
        r[3] += r[6] > 0 ? (2 * f - 60) / 3 : -((2 * f - 60) / 3);
        r[4] = r[4] * 1014 / 1000;
        r[5] = r[5] * 1020 / 1000;
        for (int n = 0; n < 2; n++) {
            int32_t* t = Spawn(s, 100, 999);
            if (t == nullptr) break;
            t[1] = px;
            t[2] = py;
            FillMote(t);
        }
    }
}

int Vortex(CSpell& s, int f) {
    if (!OpenFrame(s, f, {130, 60, 160, 0}, kVortex)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    if (f <= 119) {
        Alpha(15 * f);
        Rot(s, 400, 280, 1 + 0.02 * f, 2 * f * DEGREE, img[3]);
        Reset();
        if (f >= 30) {
            Alpha(255 * f);
            Rot(s, 400, 280, 0.025 * (f - 30), 0, img[4]);
            Reset();
        }
        if (f <= 19) {
            Add(400 - 30 * f);
            Rot(s, 400, 280, 2 + f, 0, img[1]);
            Reset();
        }
        DrawMotes(s, 100, 999, img[0]);
        Orbits(s, f);
    }
    if (f >= 30 && f <= 41) Flash(336 - 8 * f);
    if (f >= 100 && f <= 119) Flash(5 * f - 500);
    if (f >= 120) Flash(2340 - 18 * f);
    // From frame 53 the amplitude is written below 0, down to -23: the
    // screen still shakes by up to its size less one.
    const int shake = f >= 30 && f <= 49 ? 50 - f : f >= 50 && f <= 119 ? (50 - f) / 3 : 0;
    if (s.system != nullptr) s.system->shakeAmplitude = shake;
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_645

int CSpell_00645::Animate(int f) { return Anim_00645(f, chara600_645::kFreezing); }
int CSpell::Anim_00646(int f) { return chara600_645::PetalRipples(*this, f); }
int CSpell_00646::Animate(int f) { return Anim_00646(f); }
int CSpell_00647::Animate(int f) { return Anim_00598(f, chara600_645::kEmbrace); }
int CSpell_00648::Animate(int f) { return chara600_645::Vortex(*this, f); }
