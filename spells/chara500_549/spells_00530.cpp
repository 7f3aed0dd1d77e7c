// The spells of roster character 7: the forest storm of two rings and
// orbiting lights, the shadow cut under a dark rain, and the frost sweep of
// falling bodies.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "spells/chara500_549/chara500.h"

using namespace spell_kit;

namespace {

// Plays three more attack animations, frame by frame, with helpers for the sparks, rain and
// orbiting pieces they share. Each Animate call opens the frame, spawns new records, draws and
// steps the live ones, then finishes with Flash, Shake and CloseFrame. The helpers take a record
// range from the caller, except DrawRain, which walks records 0 to 499, so a spell with rain must
// keep its other effects above that. The first two spells build up and then break at a fixed
// frame, 50 or 60, where pictures, counts and speeds switch together; the third grows steadily
// until its bodies stop falling.
const BodyAssets kForestStorm = {{"img1/Spell/075.png", "img1/Spell/076.png", "img1/Spell/077.png",
                                  "img1/Spell/078.png", "img1/Spell/079.png"},
                                 {"bgm1/SE/Spell/00530.wav"}};
const BodyAssets kShadowCut = {{"img1/Spell/080.png", "img1/Spell/084.png", "img1/Spell/085.png", "img1/Spell/025.png",
                                "img1/Spell/086.png", "img1/Spell/087.png", "img1/Spell/088.png", "img1/Spell/089.png",
                                "img1/Spell/016.png", "img1/Spell/090.png", "img1/Spell/079.png"},
                               {"bgm1/SE/Spell/00531.wav"}};
const BodyAssets kFrostSweep = {{"img1/Spell/080.png", "img1/Spell/081.png", "img1/Spell/082.png",
                                 "img1/Spell/083.png", "img1/Spell/063.png"},
                                {"bgm1/SE/Spell/00532.wav"}};

// Sparks of the storm: words 1 x, 2 y (hundredths), 3 size (thousandths),
// 4 growth, 5 direction, 6 speed, 7 alpha, 8 angle, 9 spin. The first set
// gathers about a point drifting to the lower right, the second flies out
// of the centre, wider and larger as the frames go.
int32_t* SpawnStormSpark(CSpell& s, int first, int last, int f, bool second) {
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return nullptr;
    if (!second) {
        // The random range grows twice as fast as the offset, so the cloud stays centred on (400,
        // 280) while it widens: 60 pixels each way at frame 0, 110 at frame 50.
        r[1] = 46000 + 100 * f - RandomInt(12000 + 200 * f);
        r[2] = 34000 + 100 * f - RandomInt(12000 + 200 * f);
        r[3] = (f / 5 + 80) * (RandomInt(100) + 100) / 100;
        r[4] = 5;
    } else {
        // Also centred on (400, 280), but reaching 5 pixels further each way per frame, which is
        // 250 at frame 50.
        r[1] = 40000 + 500 * f - RandomInt(1000 * f);
        r[2] = 28000 + 500 * f - RandomInt(1000 * f);
        r[3] = (RandomInt(290) + 10) * (2 * f + 100) / 100;
        r[4] = 10;
    }
    // Words 8 and 9 are not set here. CSpell_00531 fills in angle and spin after the call;
    // CSpell_00530 leaves them alone.
    r[5] = RandomInt(359);
    r[6] = (5 * f + 100) * (RandomInt(100) + 100) / 100;
    r[7] = RandomInt(150) + 200;
    return r;
}

void DrawStormSparks(CSpell& s, int first, int last, int handle) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(s, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[8] * DEGREE, handle);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[6], r[5] * DEGREE);
        r[2] += StepY(r[6], r[5] * DEGREE);
        r[3] += r[4];
        r[7] -= 10;
        r[8] += r[9];
        // With 10 lost a frame, a spark that starts between 200 and 350 is drawn 21 to 36 times
        // before its slot is freed.
        if (r[7] < 0) r[0] = 0;
    }
}

// Rain slanting down from above the screen (the kit's SpawnRain, as the
// rain of 692 and 20048): drawn with picture 0, or after the strike (late)
// with picture 4 fading.
void DrawRain(CSpell& s, int f, bool late) {
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = r[3] * DEGREE;
        if (!late) {
            Add(128);
            Turned(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, a, s.imageHandles[0]);
        } else {
            // The fade follows the spell's frame and not the drop's age, so the whole rain dims
            // together: 240 at frame 60, 0 at frame 120.
            Add(480 - 4 * f);
            // Dividing by 80 instead of 100 makes the same drop a quarter longer after the strike.
            Turned(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 80.0, a, s.imageHandles[4]);
        }
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], a);
        r[2] += StepY(r[4], a);
        if (r[2] >= 80000) r[0] = 0;
    }
}

// A record that turns about a centre (words 1, 2) at radius 3, angle 4.
std::pair<int, int> OrbitPoint(const int32_t* r) {
    // The radius is in hundredths like the centre. The sum is cut to an integer first and then
    // divided, giving whole pixels.
    const double a = r[4] * DEGREE;
    return {(int)(r[1] + std::cos(a) * r[3]) / 100, (int)(r[2] + std::sin(a) * r[3]) / 100};
}

void SpawnRing(CSpell& s, int first, int last, int tilt) {
    for (int i = 0; i < 30; i++) {
        // Thirty pieces 12 degrees apart close the circle. The result is not checked, so the
        // caller's range must have 30 free records; both callers do this once, on frame 1, with
        // ranges of 50.
        int32_t* r = Spawn(s, first, last);
        r[1] = 40000;
        r[2] = 28000;
        r[3] = 5000;
        r[4] = 12 * i;
        r[5] = tilt;
    }
}

}  // namespace

int CSpell_00530::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 68, 160, 1}, kForestStorm)) return ANIM_DONE;
    const int* img = imageHandles;
    if (f == 1) SpawnRing(*this, 550, 599, -90);
    for (int k = 550; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const auto [px, py] = OrbitPoint(r);
        // Rises by 10 a frame until the break, then drops to about 300 and fades by 5.
        Add(f < 50 ? 10 * r[0] : 300 - 5 * (r[0] - 50));
        Turned(*this, px, py, 1.5, 0.2, (r[4] + r[5]) * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        // This ring turns backwards at a steady 2 degrees a frame, against the other ring, and
        // goes on turning after frame 50.
        r[4] -= 2;
    }
    if (f == 1) SpawnRing(*this, 500, 549, 90);
    for (int k = 500; k <= 549; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const auto [px, py] = OrbitPoint(r);
        const double a = (r[4] + 90) * DEGREE;
        if (f < 50) {
            Add(10 * r[0]);
            Turned(*this, px, py, 1.5, 0.2, a, img[1]);
            Reset();
            r[0] += 1;
            // Integer division slows the turn in steps: 4 degrees a frame up to frame 10, then 3,
            // 2, 1, and 0 from frame 41. The ring is at rest before it bursts and holds its angle
            // afterwards.
            r[4] += (50 - f) / 10;
        } else {
            Add(300 - 7 * (r[0] - 50));
            // The thin pieces become tall ones, height 2.0 and 1.0 laid over each other so that
            // the inner half is brighter.
            Turned(*this, px, py, 1.5, 2.0, a, img[2]);
            Turned(*this, px, py, 1.5, 1.0, a, img[2]);
            Reset();
            r[0] += 1;
        }
    }
    static const FlyingSparkNumbers kBurst = {0, 500, 3000, 5, 60, 110, 10, 300, 200};
    // SpawnSparksAt takes hundredths of a pixel, so this is the point (400, 280) that the rings
    // turn about.
    if (f == 50) chara500::SpawnSparksAt(*this, 120, 700, 999, 40000, 28000, kBurst);
    DrawFlyingSparks(*this, 700, 999, img[4], kBurst, false);
    if (f <= 74) {
        for (int n = 0; n < (f <= 49 ? 2 : 5); n++) SpawnStormSpark(*this, 0, 499, f, f >= 50);
    }
    DrawStormSparks(*this, 0, 499, img[0]);
    if (f == 1) {
        for (int i = 0; i < 12; i++) {
            int32_t* r = Spawn(*this, 600, 699);
            r[1] = 40000;
            r[2] = 28000;
            r[3] = 8000;
            r[4] = 30 * i;
            r[5] = 500;
        }
    }
    for (int k = 600; k <= 699; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const auto [px, py] = OrbitPoint(r);
        Add(5 * r[0]);
        Rot(*this, px, py, r[5] / 1000.0, 0, img[3]);
        Reset();
        r[0] += 1;
        r[4] += 8;
        const int grow = f < 50 ? 101 : 112;
        // Growing by 12 percent a frame from frame 50, the radius gets so large that around frame
        // 114 the multiplication by 112 would pass the 32-bit range. The product is therefore
        // formed in 64 bits.
        r[3] = (int32_t)((int64_t)r[3] * grow / 100);
        r[5] = (int32_t)((int64_t)r[5] * grow / 100);
    }
    if (f >= 50 && f <= 69) Flash(560 - 8 * f);
    Shake(*this, f >= 50 && f <= 79 ? 80 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00531::Animate(int f) {
    if (!OpenFrame(*this, f, {110, 70, 188, 1}, kShadowCut)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int* img = imageHandles;
    // flares flickering beside the target
    if (f >= 4 && f <= 34 && RandomInt(5) == 0) {
        if (int32_t* r = Spawn(*this, 1000, 1099)) {
            const int side = RandomInt(1);
            // The flare stands 100 to 300 pixels to one side, which keeps the space right around
            // the target free.
            r[1] = side == 0 ? (tx + 100 + RandomInt(200)) * 100 : (tx - 100 - RandomInt(200)) * 100;
            r[2] = (ty + 200 - RandomInt(400)) * 100;
            r[3] = RandomInt(25) + 40;
            r[4] = RandomInt(359);
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100, age = r[0];
        const double scale = r[3] / 100.0, angle = r[4] * DEGREE;
        // The flicker lasts 19 frames and peaks at age 10, where both halves of the formula give
        // 240.
        if (age < 20) {
            Add(age <= 10 ? 24 * age : 480 - 24 * age);
            Rot(*this, x, y, scale, angle, img[3]);
            Rot(*this, x, y, scale, angle, img[3]);
            Add(age <= 10 ? 8 * age : 160 - 8 * age);
            Rot(*this, x, y, scale, angle, img[2]);
            Reset();
        }
        // Flares light up a second time with the strike. This is why the record is not freed when
        // its flicker ends. The last one spawns by frame 34, so its flicker is over well before
        // frame 60.
        if (f >= 60) {
            Add(735 - 8 * f);
            Rot(*this, x, y, scale, angle, img[3]);
            Rot(*this, x, y, scale, angle, img[3]);
            Add(735 - 8 * f);
            Rot(*this, x, y, scale, angle, img[5]);
            Reset();
        }
        r[0] += 1;
    }
    // clouds gathering about the target
    if (f <= 69) {
        for (int n = 0; n < f / 10 + 1; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            // Spreads evenly about the target, 3 pixels further each way per frame. The y below is
            // centred 50 pixels higher.
            r[1] = (tx + 3 * f - RandomInt(6 * f)) * 100;
            r[2] = (ty + 3 * f - 50 - RandomInt(6 * f)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(140) + 60;
            r[5] = RandomInt(40) + 20;
            r[6] = 0;
            r[7] = RandomInt(2) + 3;
            r[8] = 0;
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Word 8 is the direction of the fade: 0 while the cloud brightens, 1 once it has reached
        // 66. With a step of 5 it turns at 70 after 14 frames, with 3 at 66 after 22.
        if (r[8] != 0) {
            r[6] -= r[7];
        } else {
            r[6] += r[7];
            if (r[6] >= 66) r[8] = 1;
        }
    }
    static const FlyingSparkNumbers kBurst = {30, 1500, 5000, 5, 30, 120, 12};
    // Unlike SpawnSparksAt, this call is given the target in whole pixels.
    if (f == 60) SpawnFlyingSparks(*this, 240, 2100, 2499, tx, ty, kBurst);
    DrawFlyingSparks(*this, 2100, 2499, img[8], kBurst, false);
    if (f == 60) {
        for (int n = 0; n < 8; n++) {
            // These shards are written word by word instead of through SpawnShards. Their range
            // and their positions in hundredths must agree with the pool given to DrawShards
            // below.
            int32_t* r = Spawn(*this, 2000, 2099);
            r[1] = (tx + RandomInt(240) - 120) * 100;
            r[2] = (ty + RandomInt(240) - 120) * 100;
            r[3] = RandomInt(600) + 1200;
            r[4] = RandomInt(10) + 2;
            r[5] = RandomInt(200) + 1000;
            r[6] = -20 - RandomInt(5);
            r[7] = RandomInt(120) - 45;
            r[8] = RandomInt(100) + 300;
        }
    }
    DrawShards(*this, img[7], {2000, 2099, 12, 1, 1000.0, 100});
    if (f >= 60) {
        Add(555 - 5 * f);
        Rot(*this, tx, ty - 40, 5 + 0.02 * (f - 60), 0, img[6]);
        Add(615 - 6 * f);
        Rot(*this, tx, ty - 40, 1.0, 0, img[5]);
        // The same picture is first added and then laid over with plain alpha, so it covers what
        // is behind it as well as glowing. The alpha part is gone at frame 100, the added one just
        // after 102.
        Alpha(1000 - 10 * f);
        Rot(*this, tx, ty - 40, 1.0, 0, img[5]);
        Reset();
    }
    if (f <= 84) {
        for (int n = 0; n < (f <= 59 ? 1 : 5); n++) {
            int32_t* r = SpawnStormSpark(*this, 2500, 2999, f, f >= 60);
            if (r == nullptr) break;
            r[8] = RandomInt(359);
            // A spin between -3 and 3 degrees a frame.
            r[9] = 3 - RandomInt(6);
        }
    }
    // The picture is chosen by frame and not by spark, so sparks born before the strike change
    // their look with it.
    DrawStormSparks(*this, 2500, 2999, f < 60 ? img[10] : img[9]);
    if (f <= 99) SpawnRain(*this);
    DrawRain(*this, f, f >= 60);
    if (f >= 60 && f <= 69) {
        Flash(1400 - 20 * f);
        Reset();
    }
    Shake(*this, f >= 60 && f <= 89 ? 90 - f : 0);
    return CloseFrame(*this, f);
}

int CSpell_00532::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 90, 160, 1}, kFrostSweep)) return ANIM_DONE;
    const int ty = TargetY();
    const int* img = imageHandles;
    // Both formulas give 150 where they meet at frame 100. The min only matters on frame 0, where
    // it yields 0.
    chara500::GroundCircle(*this, f, 400, ty, img[4], f < 100 ? std::min(150, 150 * f) : 950 - 8 * f);
    // falling bodies (word 0 is their state: 1 falling, 2 landed)
    if (f <= 89) {
        // Each comparison adds 1 when true, so the count goes from 2 to 5. That makes 290 bodies
        // in total, and since landed ones keep their record, the range of 500 has to hold them
        // together.
        const int count = 2 + (f >= 30) + (f >= 55) + (f >= 75);
        for (int n = 0; n < count; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            // Centred on x = 400, 30 pixels each way at first and 3 more per frame.
            r[1] = (370 - 3 * f + RandomInt(6 * f + 60)) * 100;
            r[2] = (ty + RandomInt(120) - 660) * 100;
            r[3] = RandomInt(4) + 88;
            r[4] = 40 * f + 1000;
            // The two formulas meet at 75 on frame 50, after which bodies grow twice as fast.
            r[5] = f < 50 ? f + 25 : 2 * f - 25;
            r[6] = f < 50 ? f / 2 + 7 : f / 2 + 7 + (2 * f - 100) / 3;
            // The starting height is kept because landing is judged by the distance fallen. Bodies
            // that start at different heights so land at different depths.
            r[7] = r[2];
            r[8] = 10 * f + 120;
            r[9] = 2 * f + 100;
            // Four out of five bodies get no alpha for the mark they leave on landing.
            if (RandomInt(4) != 0) r[9] = 0;
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        // Word 0 is compared for equality and not counted up as elsewhere, since it holds a state.
        // A body landing now shows its ground mark from the next frame.
        if (r[0] == 1) {
            const double a = r[3] * DEGREE;
            Add(255);
            Turned(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, a, img[1]);
            Reset();
            r[1] += StepX(r[4], a);
            r[2] += StepY(r[4], a);
            r[4] = r[4] * 106 / 100;
            // The fall is 600 pixels, less half a pixel for each frame of the spell: at frame 80
            // it is 560.
            if (r[2] >= r[7] - 50 * f + 60000) {
                r[0] = 2;
                for (int n = 0; n < 5; n++) {
                    int32_t* d = Spawn(*this, 1000, 1999);
                    if (d == nullptr) break;
                    d[1] = r[1];
                    d[2] = r[2];
                    // Sideways speed is spread evenly to both sides, up to 12 * f + 300, so later
                    // landings throw their debris further.
                    d[3] = 12 * f + 300 - RandomInt(24 * f + 600);
                    d[4] = -300 - RandomInt(12 * f + 300);
                    d[5] = RandomInt(2 * f) + 10;
                    d[6] = RandomInt(80) + 160;
                }
            }
        } else if (r[0] == 2) {
            Add(r[9] * 2 / 3);
            Matrix(*this, r[1] / 100, r[2] / 100, r[8] / 360.0, r[8] / 1080.0, 0, img[2]);
            Reset();
            r[8] += 5;
            r[9] -= 10;
        }
    }
    for (int k = 1000; k <= 1999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6] / 3);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, img[3]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        // Only the sideways speed is damped. The line below adds a steady downward pull, so debris
        // rises, slows and drops back.
        r[3] = r[3] * 100 / 105;
        r[4] += 50;
        r[6] -= 5;
        if (r[6] < 0) r[0] = 0;
    }
    if (f <= 79) SpawnRain(*this);
    DrawRain(*this, f, false);
    if (f >= 50 && f <= 79) Flash(f - 50);
    // Takes over smoothly from the slow rise above, 29 at frame 79 and 30 here, then climbs to 182
    // at frame 99.
    if (f >= 80 && f <= 99) Flash(8 * f - 610);
    // The division lets the shake grow by 1 every four frames, up to 18 at frame 105. It then
    // starts from 20 and dies away within ten frames.
    Shake(*this, f >= 30 && f <= 105 ? (f - 30) / 4 : f >= 106 && f <= 115 ? 2 * (116 - f) : 0);
    return CloseFrame(*this, f);
}
