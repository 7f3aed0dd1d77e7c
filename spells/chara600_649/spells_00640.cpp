// The spells of roster character 29: an orb rises from the middle of the
// screen and bursts into a beam, a ring and streaks; each spell adds its
// own layers: the sunrise of stars (640), the crossing ice comets (641),
// the gusts (642), the twin discs (643) and the target ring (644).
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_640 {
namespace {

// Animates five spells around one shared body. RisingOrb lifts an orb for 30 frames and bursts it
// from frame 30 on, with its numbers taken from a Rise table, and FlashAndShake adds the screen
// effects from the same table. The spells draw their own layers before or after RisingOrb, which
// decides what lies on top; 640 also passes a callback drawn in the middle of it. The orb's height
// lives in a scratch word set on frame 0, so frames must run in order from there.
const BodyAssets kSunrise = {{"img1/Spell/253.png", "img1/Spell/009.png", "img1/Spell/214.png", "img1/Spell/243.png",
                              "img1/Spell/239.png", "img1/Spell/231.png", "img1/Spell/132.png", "img1/Spell/005.png"},
                             {"bgm1/SE/Spell/00640.wav"}};
// The null entries hold places, so that the images kCometShed names by slot stay at 11 to 16.
const BodyAssets kComets = {{"img1/Spell/012.png", "img1/Spell/030.png", "img1/Spell/261.png", "img1/Spell/224.png",
                             "img1/Spell/236.png", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             "img1/Spell/022.png", "img1/Spell/030.png", "img1/Spell/039.png", "img1/Spell/032.png",
                             "img1/Spell/151.png", "img1/Spell/030.png"},
                            {"bgm1/SE/Spell/00641.wav"}};
const BodyAssets kGusts = {{"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/214.png", "img1/Spell/222.png",
                            "img1/Spell/239.png", "img1/Spell/248.png"},
                           {"bgm1/SE/Spell/00642.wav"}};
const BodyAssets kTwinDiscs = {{"img1/Spell/011.png", "img1/Spell/146.png", "img1/Spell/264.png",
                                "img1/Spell/223.png", "img1/Spell/240.png", "img1/Spell/263.png"},
                               {"bgm1/SE/Spell/00643.wav"}};
// Nulls fill slots 5 to 15, so the two ray images stay at 16 and 17, where TargetRing looks for
// them.
const BodyAssets kTargetRing = {{"img1/Spell/012.png", "img1/Spell/030.png", "img1/Spell/261.png",
                                 "img1/Spell/224.png", "img1/Spell/236.png", nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/030.png",
                                 "img1/Spell/157.png"},
                                {"bgm1/SE/Spell/00644.wav"}};

// The numbers of the shared layers: p = a - b f for the beam, the ring, the
// burst orb and the flash.
struct Rise {
    // The tables below fill these fields by position, so a field added or moved here must be
    // matched in each of them.
    BodyTiming timing;
    int beamA, beamB, ringA, ringB;
    double risingScale;
    int orbA, orbB;
    double burstBase, burstStep;
    // The streaks own the 100 records from sparkFirst. It is 500 for 640, whose stars hold 0-99
    // and whose trails hold 600-1999; the others start at 0 and keep their own records from 100
    // up. windowLast and perFrame govern the second spawn window, which opens at frame 41.
    int sparkFirst, windowLast, perFrame;
    int flashA, flashB;
    int shakeEnd, shakeDivisor;
};
// The beam outlives the orb here: 680 - 6 f gives 500 at frame 30 and still 2 at 113, while 800 -
// 10 f gives 500 at 30 and 0 at 80.
const Rise kSunriseRise = {{118, 70, 160, 0}, 680, 6, 680, 6, 1, 800, 10, 1, 0.15, 500, 87, 3, 336, 8, 90, 3};
const Rise kCometsRise = {{104, 55, 160, 0}, 340, 3, 800, 10, 0.6, 280, 4, 0.6, 0.1, 0, 79, 2, 336, 8, 80, 4};
const Rise kGustsRise = {{118, 70, 160, 0}, 240, 3, 680, 6, 0.6, 400, 5, 0.6, 0.1, 0, 79, 3, 336, 8, 80, 4};
const Rise kTwinDiscsRise = {{118, 60, 160, 0}, 240, 3, 680, 6, 0.6, 400, 5, 0.6, 0.1, 0, 79, 3, 336, 8, 80, 4};
const Rise kTargetRingRise = {{104, 55, 160, 0}, 340, 3, 800, 10, 0.6, 280, 4, 0.6, 0.1, 0, 79, 2, 420, 10, 80, 2};

constexpr int ORB_Y = 30000, CORE = 30001;  // the words of the orb's height and of 640's core

// The word is in hundredths; this gives whole pixels.
int OrbY(CSpell& s) { return s.animScratch.Words()[ORB_Y] / 100; }

// Beam, ring, the rising or bursting orb and the streaks about it.
void RisingOrb(CSpell& s, int f, const Rise& n, void (*afterRing)(CSpell&, int) = nullptr) {
    const int32_t* img = s.imageHandles;
    int32_t& y = s.animScratch.Words()[ORB_Y];
    if (f == 0) y = 30000;
    const int d = f - 30;
    if (f >= 30) {
        Add(n.beamA - n.beamB * f);
        Turned(s, 400, y / 100, 0.1 + 0.66 * d, 2, 1.5707961, img[3]);
        Reset();
        Add(n.ringA - n.ringB * f);
        Turned(s, 400, y / 100, 2, 0.1 + 0.1 * d, 0, img[4]);
        Reset();
    }
    if (afterRing != nullptr) afterRing(s, f);
    if (f < 30) {
        Add(14 * f);
        Rot(s, 400, y / 100, 1, 0, img[1]);
        Rot(s, 400, y / 100, n.risingScale, 0, img[0]);
        Reset();
        // The climb slows down: 900 hundredths on frame 0, 1 on frame 29. The squares add up to
        // 9455, so the orb goes from 300 px to 20545 hundredths, about 205 px, and stays there for
        // the burst.
        y -= (30 - f) * (30 - f);
    } else {
        Add(n.orbA - n.orbB * f);
        Rot(s, 400, y / 100, 1 + 0.15 * d, 0, img[1]);
        Rot(s, 400, y / 100, n.burstBase + n.burstStep * d, 0, img[0]);
        Reset();
    }
    const int last = n.sparkFirst + 99;
    // Streaks are spawned with height 0, and the orb's current height is handed to DrawStreaks
    // instead, so one value places them while the orb climbs.
    if (f < 30) chara600::SpawnStreak(s, n.sparkFirst, last, 400, 0, 50, 200, 8, 2);
    for (int k = 0; f >= 41 && f <= n.windowLast && k < n.perFrame; k++)
        chara600::SpawnStreak(s, n.sparkFirst, last, 400, 0, 50, 320, 8, 2);
    chara600::DrawStreaks(s, n.sparkFirst, last, true, y / 100);
}

void FlashAndShake(CSpell& s, int f, const Rise& n) {
    if (f >= 30 && f <= 41) Flash(n.flashA - n.flashB * f);
    // Whole-number division ends the shake a little before shakeEnd: with 80 and 4 it starts at 12
    // on frame 30 and is already 0 at frame 77.
    Shake(s, f >= 30 && f < n.shakeEnd ? (n.shakeEnd - f) / n.shakeDivisor : 0);
}

// Sets its size on frame 0 but draws only from frame 30, starting at scale 0.5 and growing 12
// percent a frame: 500, 560, 627. The product c * 112 fits 32 bits for roughly 93 such steps, so a
// much longer animation would need a wider type.
void GrowingCore(CSpell& s, int f) {
    int32_t& c = s.animScratch.Words()[CORE];
    if (f == 0) c = 500;
    if (f < 30) return;
    Add(255);
    Rot(s, 400, OrbY(s), c / 1000.0, 0, s.imageHandles[7]);
    Reset();
    c = c * 112 / 100;
}

// Stars flung out from the orb, each leaving trails: words 1 centre x, 2
// centre y, 3 distance (hundredths), 4 angle (tenths), 5 size, 6 turn, 7
// size factor, 8 distance factor.
void Stars(CSpell& s, int f) {
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * TENTH;
        const int32_t px = (int32_t)(r[1] + std::cos(a) * r[3]), py = (int32_t)(r[2] + std::sin(a) * r[3]);
        Alpha(128);
        Rot(s, px / 100, py / 100, r[5] / 900.0, 0, s.imageHandles[5]);
        Add(255);
        Rot(s, px / 100, py / 100, r[5] / 1000.0, 0, s.imageHandles[5]);
        Reset();
        r[0] += 1;
        r[4] += r[6];
        r[3] = (int32_t)((int64_t)r[3] * r[8] / 100);  // past 2^31 / 110 by the last frames
        r[5] = r[5] * r[7] / 100;
        // The star is advanced before this spawn, so a full range costs only the trail and not the
        // star's motion. The trail takes px and py from before the step, the spot where the star
        // was just drawn.
        int32_t* t = Spawn(s, 600, 1999);
        if (t == nullptr) continue;
        t[1] = px;
        t[2] = py;
        t[3] = 400 + RandomInt(800);
        t[4] = RandomInt(3599);
        t[5] = 32 - RandomInt(64);
        // Later trails are larger: the fixed part is 170 at frame 30 and 530 at frame 60.
        t[6] = 50 + 12 * (f - 20) + RandomInt(200);
        t[7] = 200 + RandomInt(120);
    }
}

int Sunrise(CSpell& s, int f) {
    if (!OpenFrame(s, f, kSunriseRise.timing, kSunrise)) return ANIM_DONE;
    RisingOrb(s, f, kSunriseRise, GrowingCore);
    // One star on every third frame from 30 to 57 makes ten in all, well within records 0-99.
    if (f >= 30 && f <= 59 && f % 3 == 0) {
        int32_t* r = Spawn(s, 0, 99);
        if (r != nullptr) {
            r[1] = 40000;
            // Takes the raw word and not OrbY, because the record keeps hundredths.
            r[2] = s.animScratch.Words()[ORB_Y];
            r[3] = 4800;
            r[4] = RandomInt(3600);
            r[5] = 250;
            r[6] = 24 + RandomInt(24);
            // Flips the turn on a draw of 0, so that stars can circle either way.
            if (RandomInt(1) == 0) r[6] = -r[6];
            r[7] = 103 + RandomInt(4);
            r[8] = 106 + RandomInt(5);
        }
    }
    // Trails are drawn before Stars runs, so they lie under the stars, and a trail spawned this
    // frame first shows on the next. The strength is split into one third plain blend and two
    // thirds added light.
    for (int k = 600; k <= 1999; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Alpha(r[7] / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, s.imageHandles[6]);
        Add(2 * r[7] / 3);
        Rot(s, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, s.imageHandles[6]);
        Reset();
        StepMote(r);
    }
    Stars(s, f);
    FlashAndShake(s, f, kSunriseRise);
    return CloseFrame(s, f);
}

// Glints from slots 12 and 11, droplets of 14, bursts of 15 and 16, column
// sparks of 16 and 13.
const chara600::Sheddings kCometShed = {110, 12, 11, 14, 15, 16, 16, 13};

// Two comets cross the screen unseen at 48 px a frame, shedding glints,
// droplets and bursts: words 1 x, 2 y (hundredths), 3 speed, 4 heading
// (tenths), 5 spin.
void Comets(CSpell& s, int f) {
    struct Start {
        int x, y, heading;
    };
    // One starts 120 px left of the screen heading right, the other at 960 px heading left, on
    // different heights. At 48 px a frame the first passes x = 800 on its 20th step.
    const Start starts[] = {{-12000, 45000, 0}, {96000, 30000, 1800}};
    for (const Start& st : starts) {
        if (f != 30) break;
        int32_t* r = Spawn(s, 100, 109);
        if (r == nullptr) break;
        r[1] = st.x;
        r[2] = st.y;
        r[3] = 4800;
        r[4] = st.heading;
        r[5] = 0;
    }
    for (int k = 100; k <= 109; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int age = r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        chara600::SpawnSmoke(s, kCometShed, r[1], r[2]);
        chara600::SpawnEmbers(s, 3, r[1], r[2], false);
        // On every fourth frame of its age a comet also sheds a burst, scattered about 200 px
        // sideways and 100 px up or down from it.
        if (age % 4 == 0) {
            const int x = r[1] + 20000 - RandomInt(40000);
            chara600::SpawnBurst(s, x, r[2] + 10000 - RandomInt(20000));
        }
    }
}

int IceComets(CSpell& s, int f) {
    if (!OpenFrame(s, f, kCometsRise.timing, kComets)) return ANIM_DONE;
    RisingOrb(s, f, kCometsRise);
    Comets(s, f);
    // Comets has already run, so what it shed this frame is in the records before these calls draw
    // them.
    chara600::DrawSmoke(s, kCometShed);
    chara600::DrawEmbers(s, kCometShed);
    chara600::DrawBursts(s, kCometShed);
    chara600::DrawFlames(s, kCometShed);
    FlashAndShake(s, f, kCometsRise);
    return CloseFrame(s, f);
}

// Gusts rise unseen from the bottom, each leaving two swirls a frame:
// words 1 x, 2 y (hundredths), 3 speed, 4 heading (tenths), 5 spin, 6 size;
// swirls 1 x, 2 y (pixels), 3 scale (thousandths), 4 angle (tenths), 5 spin.
void GustsAndSwirls(CSpell& s, int f) {
    // Four gusts in all, on frames 30, 35, 40 and 45.
    if (f >= 30 && f <= 45 && f % 5 == 0) {
        int32_t* r = Spawn(s, 100, 199);
        if (r != nullptr) {
            r[1] = 100 * RandomInt(800);
            r[2] = 80000;
            r[3] = 2600;
            // Between 260 and 280 degrees, close to straight up, since y grows downwards; the spin
            // then bends the path.
            r[4] = 2600 + RandomInt(200);
            r[5] = RandomInt(48) - 24;
            r[6] = 450;
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        r[6] = r[6] * 104 / 100;
        // A gust is dropped once it is 100 px above the screen or 200 px off either side. The loop
        // below still runs on that frame, so it leaves a last pair of swirls.
        if (r[2] < -10000 || r[1] < -20000 || r[1] > 100000) r[0] = 0;
        for (int n = 0; n < 2; n++) {
            int32_t* w = Spawn(s, 200, 499);
            if (w == nullptr) break;
            // Swirls keep whole pixels, unlike the gusts, which is why the drawing below passes
            // words 1 and 2 undivided.
            w[1] = r[1] / 100;
            w[2] = r[2] / 100 + 8 * n;
            w[3] = r[6];
            w[4] = RandomInt(3600);
            w[5] = 36 + RandomInt(36);
        }
    }
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(320 - 8 * r[0]);
        Matrix(s, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, r[4] * TENTH, s.imageHandles[5]);
        Reset();
        r[0] += 1;
        r[4] += r[5];
        // Freed at age 40, exactly where 320 - 8 * 40 would bring the strength to 0.
        if (r[0] > 39) r[0] = 0;
    }
}

int Gusts(CSpell& s, int f) {
    if (!OpenFrame(s, f, kGustsRise.timing, kGusts)) return ANIM_DONE;
    RisingOrb(s, f, kGustsRise);
    GustsAndSwirls(s, f);
    FlashAndShake(s, f, kGustsRise);
    return CloseFrame(s, f);
}

int TwinDiscs(CSpell& s, int f) {
    if (!OpenFrame(s, f, kTwinDiscsRise.timing, kTwinDiscs)) return ANIM_DONE;
    // Reading OrbY ahead of RisingOrb works because the height was set on frame 0 and no longer
    // changes from frame 30 on. Being drawn first, the discs lie under the orb and its beam.
    if (f >= 30) {
        const double b = 1 + 0.06 * (f - 30), c = 0.8 + 0.04 * (f - 30);
        const int y = OrbY(s);
        Add(500 - 5 * f);
        // The discs are flattened to a third, turn against each other at 3 and 2 degrees a frame,
        // and sink at different rates, f and f / 2, so they drift apart.
        Matrix(s, 400, y + f, b, b / 3, 3 * f * DEGREE, s.imageHandles[5]);
        Add(370 - 4 * f);
        Matrix(s, 400, y + f / 2, c, c / 3, -2 * f * DEGREE, s.imageHandles[5]);
        Reset();
    }
    RisingOrb(s, f, kTwinDiscsRise);
    FlashAndShake(s, f, kTwinDiscsRise);
    return CloseFrame(s, f);
}

// A flat ring of rays widening about the target: words 1 x, 2 y
// (hundredths), 3 distance, 4 angle (degrees), 5 size, 6 height, 7 alpha.
int TargetRing(CSpell& s, int f) {
    if (!OpenFrame(s, f, kTargetRingRise.timing, kTargetRing)) return ANIM_DONE;
    if (f >= 30 && f <= 59) {
        int32_t* r = Spawn(s, 100, 499);
        if (r != nullptr) {
            r[1] = 100 * s.TargetX();
            r[2] = 100 * s.TargetY();
            // A ray keeps the distance it is born with; the ring widens because later rays start
            // farther out, from 100 px at frame 30 to 245 px at 59.
            r[3] = 10000 + 500 * (f - 30);
            // Steps of 20 degrees, so 18 neighbouring records close the circle and the next ones
            // begin another round farther out.
            r[4] = 20 * RecordIndex(s, r);
            r[5] = 60;
            r[6] = 600;
            r[7] = 300;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[4] * DEGREE;
        const int px = PolarX(r[1], r[3], a), py = PolarY(r[2], r[3], a, 3);
        Add(r[7]);
        Turned(s, px, py, r[5] / 100.0, r[5] / 300.0, 0, s.imageHandles[16]);
        Turned(s, px, py, 2, r[6] / 100.0, -1.5707961, s.imageHandles[17]);
        Reset();
        r[0] += 1;
        // The ray's height falls by about 6 percent a frame, 600 to 566, while its strength drops
        // from 300 to 0 in 30 steps.
        r[6] = r[6] * 100 / 106;
        r[7] -= 10;
    }
    // Drawn after the rays, so the orb, beam and streaks cover them.
    RisingOrb(s, f, kTargetRingRise);
    FlashAndShake(s, f, kTargetRingRise);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_640

int CSpell_00640::Animate(int f) { return chara600_640::Sunrise(*this, f); }
int CSpell_00641::Animate(int f) { return chara600_640::IceComets(*this, f); }
int CSpell_00642::Animate(int f) { return chara600_640::Gusts(*this, f); }
int CSpell_00643::Animate(int f) { return chara600_640::TwinDiscs(*this, f); }
int CSpell_00644::Animate(int f) { return chara600_640::TargetRing(*this, f); }
