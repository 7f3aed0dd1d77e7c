// The octangle attacks, spinning, misfortune reversal, armour melting, angel's
// light, resurrection, the heavenly sword, the flamethrower and the blizzard.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

// Draws ten enemy attacks frame by frame and applies the after-effect of the two that have one. A
// picture's place in its table is the imageHandles index the drawing code reads, so a nullptr
// holds a place open and the later numbers stay put. A drawing body opens the frame with its
// table, fills and moves records in fixed slot ranges, and returns what CloseFrame gives, or
// ANIM_DONE when the frame does not open. The records carry the state from one call to the next,
// and a word 0 above zero marks a live one.
const BodyAssets kAssets20050 = {
    {nullptr, "img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png", "img1/Spell/182.png"},
    {"bgm1/SE/Spell/20050.wav"}};
const BodyAssets kAssets20051 = {{"img1/Spell/217.png", nullptr, "img1/Spell/060.png", "img1/Spell/012.png"},
                                 {"bgm1/SE/Spell/20051.wav"}};
const BodyAssets kAssets20052 = {{"img1/Spell/241.png"}, {"bgm1/SE/Spell/20052.wav"}};
const BodyAssets kAssets20053 = {{"img1/Spell/032.png"}, {"bgm1/SE/Spell/20053.wav"}};
const BodyAssets kAssets20054 = {
    {nullptr, "img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png", "img1/Spell/182.png"},
    {"bgm1/SE/Spell/20050.wav"}};
// The first four places are empty because the body of 20055 reads only pictures 4 and 5.
const BodyAssets kAssets20055 = {
    {nullptr, nullptr, nullptr, nullptr, "img1/Spell/053.png", "img1/Spell/151.png"},
    {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20056 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kAssets20057 = {
    {"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/059.png",
     "img1/Spell/060.png", "img1/Spell/053.png", "img1/Spell/062.png", "img1/Spell/214.png"},
    {"bgm1/SE/Spell/00525.wav"}};
const BodyAssets kAssets20058 = {{"img1/Spell/133.png"}, {"bgm1/SE/Spell/20058.wav"}};
const BodyAssets kAssets20059 = {{"img1/Spell/019.png", "img1/Spell/012.png", "img1/Spell/030.png"},
                                 {"bgm1/SE/Spell/20059.wav"}};

}  // namespace

// The rings and the sparks share one record range and both passes treat
// every live record of it, whichever spawn filled it.
int CSpell::Anim_20050(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {65, 25, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    // Seven rings start, on frames 0, 3 and so on up to 18. Positions are kept in hundredths of a
    // pixel, so that slow movement survives integer arithmetic, and are divided by 100 when drawn.
    if (f <= 20 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 120 - RandomInt(240)) * 100;
            r[2] = (ty + 90 - RandomInt(240)) * 100;
            r[3] = 50 + RandomInt(50);
            r[4] = 5;
            r[5] = 300;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Rot(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, 0, img[1]);
        Reset();
        r[0] += 1;
        r[3] += r[4];
        // Word 5 is both the blend strength and the clock that ends a record. Sparks pass through
        // here too from the frame after their birth, so their size, which is also word 5, loses 20
        // a call and decides when they vanish.
        r[5] -= 20;
        if (r[5] < 0) r[0] = 0;
    }
    // Sparks are spawned after the first pass, so a new one meets only the second pass in its
    // first frame. Word 3 is the distance from the target (200 pixels or more), 4 the angle in
    // degrees, 5 the size in thousandths, 6 the shrink rate in percent, 7 the strength and 8 the
    // strength taken at frame 29.
    if (f < 20) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = 20000 + RandomInt(20000);
            r[4] = RandomInt(359);
            r[5] = 300 + RandomInt(400);
            r[6] = 2 + RandomInt(4);
            r[7] = 1;
            r[8] = 120 + RandomInt(60);
        }
    }
    if (f < 35) {
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] <= 0) continue;
            // The cast applies to the whole sum in hundredths, and the integer division to pixels
            // comes after it.
            const int x = (int)(r[1] + r[3] * std::cos(r[4] * DEGREE)) / 100;
            const int y = (int)(r[2] + r[3] * std::sin(r[4] * DEGREE)) / 100;
            Add(r[7]);
            Rot(*this, x, y, r[5] / 1000.0, 0, img[3]);
            SetBlendMode(BLEND_NONE, 0);
            r[0] += 1;
            // Dividing by 100 plus the rate pulls the spark inward: with a rate of 4, a distance
            // of 20000 becomes 19230 on the next frame. The test keeps the divisor from being
            // zero.
            const int decay = r[6] + 100 != 0 ? r[6] + 100 : 100;
            r[3] = r[3] * 100 / decay;
            r[5] = r[5] * 100 / decay;
            r[7] += 6;
            // The strength climbs by 6 a frame until here, where the value drawn at birth replaces
            // it whatever it had reached.
            if (f == 29) r[7] = r[8];
        }
    }
    if (f == 25) {
        // The burst happens on one frame only and takes 50 of the 100 slots in its range. These
        // slots lie apart from the rings and sparks, so neither of the passes above touches the
        // fragments.
        for (int n = 0; n < 50; n++) {
            int32_t* r = Spawn(*this, 1000, 1099);
            if (r == nullptr) break;
            r[1] = (tx + 30 - RandomInt(60)) * 100;
            r[2] = (ty + 30 - RandomInt(60)) * 100;
            r[3] = RandomInt(359);
            r[4] = 2000 + RandomInt(4000);
            r[5] = 5 + RandomInt(50);
            r[6] = RandomInt(359);
            r[7] = 300 + RandomInt(200);
        }
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7] / 2);
        // Two pictures are laid over each other at the same place, size and angle. Word 6 is this
        // fixed tilt, while word 3 is the direction of flight.
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[4]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[2]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Drag: the speed falls by a sixth each frame, for example 6000, 5000, 4166. The fragments
        // leap out and then almost hang in place.
        r[4] = r[4] * 100 / 120;
        r[7] -= 15;
    }
    // The charge before the burst: one glow swells from 1.5 to 2.62 times while the other closes
    // in from 20 times to 6, both brightening from zero. Frame 25, where the burst starts, takes
    // over directly.
    if (f >= 10 && f <= 24) {
        const int d = f - 10;
        Add(12 * d);
        Rot(*this, tx, ty - 40, 1.5 + 0.08 * d, 0, img[2]);
        Reset();
        Add(6 * d);
        Rot(*this, tx, ty - 40, 20 - d, 0, img[1]);
        Reset();
    }
    if (f >= 25) {
        // The afterglow starts at 300 and reaches zero 30 frames later, at frame 55.
        Add(300 - 10 * (f - 25));
        Rot(*this, tx, ty - 40, 3.2 + 0.04 * (f - 25), 0, img[1]);
        Reset();
    }
    // A light tremor runs up to frame 14, then stillness until the burst, which starts at 30 and
    // dies down to 1 at frame 44. Shake is called with 0 in between as well.
    int shake = 0;
    if (f <= 14)
        shake = 4;
    else if (f >= 25 && f <= 44)
        shake = (45 - f) * 3 / 2;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}

int CSpell_20050::Animate(int f) { return Anim_20050(f, kAssets20050); }
void CSpell_20050::OnHit() {}

int CSpell_20051::Animate(int f) {
    if (!OpenFrame(*this, f, {64, 18, 160, 0}, kAssets20051)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const double glow = 1.2 + 0.03 * f;
    // The glow climbs to 348 at frame 29, steps to 240 at frame 30 and reaches zero at frame 50.
    Add(f < 30 ? 12 * f : 600 - 12 * f);
    Turned(*this, tx, ty - 40, glow, glow, 0, imageHandles[2]);
    Reset();
    if (f < 30) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = (tx + 80 - RandomInt(160)) * 100;
            r[2] = (ty + 40 - RandomInt(160)) * 100;
            FillTrailingMote(r);
            // Set after the fill, so that zero stands whatever FillTrailingMote put in word 7.
            r[7] = 0;
        }
    }
    DrawTrailingMotes(*this, 500, 999, imageHandles[3], 1000.0, 10);
    if (f <= 16 && f % 3 == 0) {
        // The free slot is searched by hand because its number shapes the ring: ring j starts 30 *
        // j pixels higher and 0.24 * j times wider. Word 3 only grows, so slots are not given back
        // and the six rings stack upward. Unlike the motes, these records hold whole pixels.
        for (int j = 0; j <= 99; j++) {
            int32_t* r = Record(*this, j);
            if (r[0] != 0) continue;
            r[0] = 1;
            r[1] = tx;
            r[2] = ty - 30 * j;
            r[3] = 240 * j;
            r[4] = RandomInt(359);
            break;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(300 - 9 * r[0]);
        // The height is a third of the width, which shows the ring as if lying flat. It widens by
        // 0.04 and turns 11 degrees a frame.
        Matrix(*this, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, r[4] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[3] += 40;
        r[4] += 11;
        if (r[3] <= 0) r[0] = 0;
    }
    return CloseFrame(*this, f);
}
void CSpell_20051::OnHit() {}

int CSpell_20052::Animate(int f) {
    if (!OpenFrame(*this, f, {75, 30, 160, 0}, kAssets20052)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY() - 40;
    const double scale = 0.7 + 0.012 * f, angle = 5 * f * DEGREE;
    Alpha(400 - 9 * f);
    Rot(*this, tx, ty, scale, angle, imageHandles[0]);
    Reset();
    // The strength is below zero up to frame 8, so the bright layer comes in later than the plain
    // one. It reaches 368 at frame 39 and continues from 255 at frame 40.
    Add(f <= 39 ? 12 * f - 100 : 975 - 18 * f);
    // Drawn twice on purpose: additive light sums up, so the second pass doubles the brightness.
    Rot(*this, tx, ty, scale, angle, imageHandles[0]);
    Rot(*this, tx, ty, scale, angle, imageHandles[0]);
    Reset();
    return CloseFrame(*this, f);
}
// The caster's lowered statistics turn into raises of twice the size.
void CSpell_20052::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    // The loop relies on the states from STATE_ATK to STATE_EVA being consecutive numbers. The
    // reference writes straight into the caster: -30 becomes 60, while zero and positive values
    // stay as they are. Only the value of the state changes.
    for (int s = STATE_ATK; s <= STATE_EVA; s++) {
        int32_t& v = caster->stateValues[s].value;
        if (v < 0) v = -2 * v;
    }
}

int CSpell_20053::Animate(int f) {
    if (!OpenFrame(*this, f, {120, 60, 160, 0}, kAssets20053)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // The strength rises to 1180 at frame 59, drops to 255 at frame 60 and is used up at frame 77.
    Add(f <= 59 ? 20 * f : 1155 - 15 * f);
    Rot(*this, tx, ty - 120, 1, 0, imageHandles[0]);
    Reset();
    if (f <= 40) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 50 - RandomInt(100)) * 100;
            r[2] = (ty - 70 - RandomInt(100)) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(400) + 400;
            // Word 4 is the outward speed, 5 the falling speed, 6 the size in hundredths and 7 the
            // strength. The drops reuse the main picture at a small scale.
            r[5] = 0;
            r[6] = RandomInt(32) + 8;
            r[7] = RandomInt(125) + 250;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        // Gravity: word 5 is added to the height and then grows by 40, so after ten frames the
        // drop has sunk 1800 hundredths, or 18 pixels, besides its own flight. The flight speed
        // decays meanwhile, so the fall wins.
        r[2] += r[5];
        r[4] = r[4] * 100 / 105;
        r[5] += 40;
        r[7] -= 10;
    }
    return CloseFrame(*this, f);
}
void CSpell_20053::OnHit() {}

// Shares the whole body with 20050; its table lists the same pictures and sound.
int CSpell_20054::Animate(int f) { return Anim_20050(f, kAssets20054); }
void CSpell_20054::OnHit() {}

int CSpell_20055::Animate(int f) {
    if (!OpenFrame(*this, f, {110, 50, 160, 0}, kAssets20055)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // A single invisible carrier enters from 120 pixels left of the screen edge at 20 pixels a
    // frame. Its heading, in tenths of a degree, begins at 12.0 and loses 0.4 a frame, so it is
    // level after 30 frames and then bends the other way.
    if (f == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = -12000;
            r[2] = (TargetY() - 60) * 100;
            r[3] = 2000;
            r[4] = 120;
            r[5] = -4;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* e = Record(*this, k);
        if (e[0] <= 0) continue;
        e[0] += 1;
        e[1] += StepX(e[3], e[4] * TENTH);
        e[2] += StepY(e[3], e[4] * TENTH);
        e[4] += e[5];
        // The carrier draws nothing itself; it is seen through the motes it scatters within about
        // 30 pixels. A full range ends only this inner loop, and the carrier flies on.
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = e[1] + 3000 - RandomInt(6000);
            r[2] = e[2] + 3000 - RandomInt(6000);
            r[3] = RandomInt(359);
            r[4] = 500 + RandomInt(2000);
            r[6] = 1 + RandomInt(12);
            r[7] = 200 + RandomInt(200);
        }
        // On every twelfth count a flame is left behind at a fixed place. The ranges are walked
        // from carrier to motes to flames to sparks, so whatever one stage spawns is drawn by a
        // later stage in the same frame.
        if (e[0] % 12 == 0) {
            if (int32_t* r = Spawn(*this, 1000, 1099)) {
                r[1] = e[1] + 4000 - RandomInt(8000);
                r[2] = e[2] + 4000 - RandomInt(8000);
                r[3] = 66;
                r[4] = 360;
            }
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 100.0, 0, img[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 9;
    }
    for (int k = 1000; k <= 1099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        Matrix(*this, r[1] / 100, r[2] / 100, r[3] / 100.0, r[3] / 300.0, 0, img[5]);
        Reset();
        r[0] += 1;
        r[3] += 2;
        r[4] -= 20;
        // A young flame throws off one spark a frame. As its count rises the sparks start higher
        // and smaller: at count 2 they are 2.4 pixels up and 0.60 in size, at count 9 they are
        // 10.8 pixels up and 0.18, which gives a tapering tongue.
        if (r[0] < 10) {
            if (int32_t* p = Spawn(*this, 1100, 1499)) {
                p[1] = r[1];
                p[2] = r[2] - 120 * r[0];
                p[3] = RandomInt(800);
                p[4] = RandomInt(359);
                p[5] = 72 - 6 * r[0];
                p[6] = 360;
            }
        }
    }
    for (int k = 1100; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[5]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[6] -= 10;
    }
    return CloseFrame(*this, f);
}
void CSpell_20055::OnHit() {}

int CSpell_20056::Animate(int f) { return Anim_00633(f, kAssets20056); }
// Apart from 20052, this is the one attack here whose OnHit does any work.
void CSpell_20056::OnHit() { RegainMaxHpPercent(*this); }

int CSpell_20057::Animate(int f) { return Anim_01495(f, kAssets20057); }
void CSpell_20057::OnHit() {}

int CSpell_20058::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20058)) return ANIM_DONE;
    const int ty = TargetY();
    // Two streams cross the target line, one starting at 228 and moving right by 20 pixels a
    // frame, the other starting at 500 and moving left. Both draw on the same 500 slots.
    if (f < 20) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = (228 + 20 * f - RandomInt(200)) * 100;
            r[2] = (ty + 100 - RandomInt(200)) * 100;
            FillMote(r);
        }
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = (500 - 20 * f - RandomInt(200)) * 100;
            r[2] = (ty + 100 - RandomInt(200)) * 100;
            // The second stream fills its words here instead of calling FillMote: speed, heading
            // in tenths of a degree, turn per frame to either side, size and strength.
            r[3] = RandomInt(800) + 400;
            r[4] = RandomInt(3599);
            r[5] = 16 - RandomInt(32);
            r[6] = RandomInt(400) + 50;
            r[7] = RandomInt(120) + 200;
        }
    }
    DrawMotes(*this, 0, 499, imageHandles[0], 3000.0);
    FallingGrains(*this, f, {500, 999, 5, 40, 6, 24, 1000.0, 0});
    return CloseFrame(*this, f);
}
void CSpell_20058::OnHit() {}

int CSpell_20059::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20059)) return ANIM_DONE;
    Add(255 - 12 * f);
    // The scale equals the frame number, so the picture has no size on frame 0 and grows by its
    // full size each frame, while its strength is used up by frame 22.
    Rot(*this, 400, 300, f, 0, imageHandles[0]);
    Reset();
    Add(300 - 6 * f);
    // The centre lies 400 pixels left of the screen edge, so only the right part of this huge
    // picture can reach the view.
    Rot(*this, -400, 300, 8 + 0.2 * f, 0, imageHandles[2]);
    Reset();
    if (f <= 29) {
        for (int n = 0; n < 12; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = RandomInt(800) * 100;
            r[2] = RandomInt(600) * 100;
            FillMote(r);
            // Words 8 and 9 are the sideways and downward pull of the wind. They are the reason
            // for the separate loop below, which applies them. Twelve motes over 30 frames make
            // 360, so the 500 slots suffice.
            r[8] = RandomInt(100) + 20;
            r[9] = RandomInt(50) + 10;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[6] = r[6] * 100 / 104;
        // Word 0 is the age, so the push grows with it: a pull of 50 adds 5 pixels a frame at age
        // 10 and 10 pixels at age 20.
        r[1] += r[8] * r[0];  // the gusts sweep right and down ever faster
        r[2] += r[9] * r[0];
        r[7] -= 5;
        // Clearing word 0 gives the slot back to Spawn.
        if (r[7] < 0) r[0] = 0;
    }
    if (f <= 19) Flash(120 - 6 * f);
    // Division rounds down, so the shaking goes from 10 to 0 and has already stopped at frame 37.
    Shake(*this, f <= 39 ? (40 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20059::OnHit() {}
