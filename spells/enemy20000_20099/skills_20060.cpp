// The magic attacks on all opponents, the curses, the mists, the scents, the
// spores, the lure of death, the scales, the constriction, the snare and the rest.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

// Draws twenty enemy attacks, many of them by handing a picture table to a body they share with
// others. A body spawns records into a fixed slot range and then draws and ages that same range,
// so both numbers have to agree and two effects in one attack need separate ranges. The table
// order matters as well, since a shared body reads its pictures by index. The OnHit bodies are all
// empty, so these classes supply only the drawing.
const BodyAssets kAssets20060 = {{"img1/Spell/222.png"}, {"bgm1/SE/Spell/20060.wav"}};
const BodyAssets kAssets20061 = {{"img1/Spell/258.png"}, {"bgm1/SE/Spell/20061.wav"}};
const BodyAssets kAssets20062 = {{"img1/Spell/025.png", "img1/Spell/027.png", "img1/Spell/114.png"},
                                 {"bgm1/SE/Spell/20062.wav"}};
// The five tables from 20063 to 20067 feed one body and must keep one order: wisp, flat circle,
// upright sign. The sign also serves for the motes.
const BodyAssets kAssets20063 = {{"img1/Spell/020.png", "img1/Spell/244.png", "img1/Spell/016.png"},
                                 {"bgm1/SE/Spell/20063.wav"}};
const BodyAssets kAssets20064 = {{"img1/Spell/022.png", "img1/Spell/244.png", "img1/Spell/032.png"},
                                 {"bgm1/SE/Spell/20064.wav"}};
const BodyAssets kAssets20065 = {{"img1/Spell/245.png", "img1/Spell/244.png", "img1/Spell/027.png"},
                                 {"bgm1/SE/Spell/20065.wav"}};
const BodyAssets kAssets20066 = {{"img1/Spell/021.png", "img1/Spell/244.png", "img1/Spell/014.png"},
                                 {"bgm1/SE/Spell/20066.wav"}};
const BodyAssets kAssets20067 = {{"img1/Spell/259.png", "img1/Spell/244.png", "img1/Spell/053.png"},
                                 {"bgm1/SE/Spell/20067.wav"}};
const BodyAssets kAssets20068 = {{"img1/Spell/133.png", "img1/Spell/020.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kAssets20069 = {{"img1/Spell/030.png", "img1/Spell/246.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kAssets20070 = {{"img1/Spell/025.png", "img1/Spell/247.png"}, {"bgm1/SE/Spell/20031.wav"}};
// Fragrance needs the glow in place 0 and the lights in places 1 to 3, from which it picks at
// random.
const BodyAssets kAssets20071 = {
    {"img1/Spell/211.png", "img1/Spell/084.png", "img1/Spell/009.png", "img1/Spell/146.png"},
    {"bgm1/SE/Spell/20071.wav"}};
const BodyAssets kAssets20072 = {{"img1/Spell/075.png"}, {"bgm1/SE/Spell/20072.wav"}};
const BodyAssets kAssets20073 = {{"img1/Spell/053.png"}, {"bgm1/SE/Spell/20073.wav"}};
const BodyAssets kAssets20074 = {
    {"img1/Spell/245.png", "img1/Spell/159.png", "img1/Spell/139.png", "img1/Spell/027.png"},
    {"bgm1/SE/Spell/20074.wav"}};
const BodyAssets kAssets20075 = {{"img1/Spell/228.png"}, {"bgm1/SE/Spell/20075.wav"}};
const BodyAssets kAssets20076 = {{"img1/Spell/248.png"}, {"bgm1/SE/Spell/20076.wav"}};
// Two pictures are enough here, because Fragrance on the target line uses only place 1 for its
// lights.
const BodyAssets kAssets20077 = {{"img1/Spell/211.png", "img1/Spell/084.png"}, {"bgm1/SE/Spell/20077.wav"}};
const BodyAssets kAssets20078 = {{"img1/Spell/109.png"}, {"bgm1/SE/Spell/20078.wav"}};
const BodyAssets kAssets20079 = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20079.wav"}};

// Needles standing on a circle about the target: words 1, 2 centre
// (hundredths), 3 radius, 4 angle (degrees), 5 width, 6 height (hundredths).
// A height range of -1 keeps the given height.
void SpawnNeedle(CSpell& s, int widthRange, int height, int heightRange) {
    int32_t* r = Spawn(s, 1200, 1499);
    // With the range full the needle is left out without any signal to the caller.
    if (r == nullptr) return;
    // The centre is stored at birth, so a needle keeps its place even if the target position
    // changes later. The distance from it begins at 120 pixels.
    r[1] = s.TargetX() * 100;
    r[2] = s.TargetY() * 100;
    r[3] = RandomInt(24000) + 12000;
    r[4] = RandomInt(359);
    r[5] = RandomInt(widthRange) + 40;
    r[6] = heightRange < 0 ? height : RandomInt(heightRange) + height;
}

void DrawNeedles(CSpell& s) {
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int x = (int)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int y = (int)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        // The needle is turned by the same angle that places it on the circle, so each one shows
        // the same side to the centre.
        Turned(s, x / 100, y / 100, r[5] / 100.0, r[6] / 100.0, r[4] * DEGREE, s.imageHandles[0]);
        Reset();
        r[0] += 1;
        // Only the width shrinks, so the needle thins out at full height. Integer division brings
        // it to nothing: a width of 40 goes 33, 27, 22 and so on, and is 0 after 15 frames.
        r[5] = r[5] * 100 / 120;
    }
}

// The flat glow and the soft lights of the fragrance (at (400, 240)) and of
// the scent (on the target line, one picture for the lights).
int Fragrance(CSpell& s, int f, bool onTargetLine, const BodyAssets& a) {
    if (!OpenFrame(s, f, {80, 40, 160, 0}, a)) return ANIM_DONE;
    const int ty = s.TargetY();
    // The glow grows steadily, to 3.8 times its width at frame 30, and its height stays at a third
    // of that so it seems to lie on the ground.
    const double g = 0.12 * f + 0.2;
    Add(5 * f);
    Turned(s, 400, onTargetLine ? ty : 240, g, g / 3, 0, s.imageHandles[0]);
    Reset();
    if (f < 30) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            // This angle hides the asset parameter of the same name inside the block; the table
            // has already been used by OpenFrame.
            const int a = RandomInt(359);
            // The possible distance grows by 36 pixels a frame on top of a minimum of 50, so the
            // lights spread outward along with the glow. The vertical part is divided by three to
            // match its flat shape.
            const int d = RandomInt(3600 * f) + 5000;
            r[1] = (int32_t)(std::cos(a * DEGREE) * d + 40000);
            r[2] = onTargetLine ? (int32_t)(ty * 100 + std::sin(a * DEGREE) * d / 3)
                                : (int32_t)(std::sin(a * DEGREE) * d / 3 + 24000);
            r[3] = onTargetLine ? 1 : RandomInt(2) + 1;
            r[4] = 0;
            r[5] = 0;
            r[6] = 3;
            r[7] = RandomInt(150) + 50;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[4]);
        // Keeps the picture index between 1 and 3; any other value falls back to 1.
        const int slot = r[3] >= 1 && r[3] <= 3 ? r[3] : 1;
        Rot(s, r[1] / 100, r[2] / 100, r[7] / 100.0, 0, s.imageHandles[slot]);
        Reset();
        r[0] += 1;
        // Word 5 is the direction of the fade: 0 brightens, 1 dims. The strength climbs by 3 a
        // frame, passes 80 at 81 after 27 frames, and then needs another 27 to return to zero.
        r[4] += r[5] == 0 ? r[6] : -r[6];
        if (r[4] >= 80 && r[5] == 0) r[5] = 1;
    }
    return CloseFrame(s, f);
}

}  // namespace

int CSpell::Anim_20062(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 50, 160, 0}, assets)) return ANIM_DONE;
    // The gathering phase: one picture shrinks from 15.4 times to 1.9 over ten frames, and the
    // explosion follows on frame 10.
    if (f <= 9) {
        Add(255);
        Rot(*this, 400, 280, 15.4 - 1.5 * f, 0, imageHandles[2]);
        Reset();
    }
    if (f >= 10 && f <= 39) {
        const int d = f - 10;
        for (int n = 0; n < 5; n++) {
            int32_t* r = Spawn(*this, 100, 499);
            if (r == nullptr) break;
            // The cloud opens with time: d frames after the blast the motes start up to 18 * d
            // pixels either side of (400, 280), so 180 pixels at frame 20. They are also born
            // larger as the frames go on, through word 6.
            r[1] = (400 + 18 * d - RandomInt(36 * d)) * 100;
            r[2] = (280 + 18 * d - RandomInt(36 * d)) * 100;
            r[3] = RandomInt(800) + 400;
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = 15 * f + RandomInt(25 * f + 50) + 50;
            r[7] = RandomInt(120) + 200;
        }
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Each mote is drawn twice, first blended at half strength to give it body against a
        // bright background, then added at full strength to make it glow. Add replaces the Alpha
        // mode, so a single Reset afterwards is enough.
        Alpha(r[7] / 2);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[1]);
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[1]);
        Reset();
        // The record is advanced after drawing, so a new mote is first seen exactly where it was
        // spawned.
        StepMote(r);
    }
    // Flash and shaking both start with the blast on frame 10. The flash goes from 100 down to 16
    // at frame 24, the shaking from 20 down to 0.
    if (f >= 10 && f <= 24) Flash(160 - 6 * f);
    Shake(*this, (f >= 10 && f <= 49) ? (50 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell::Anim_20063(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    const int ty = TargetY();
    // The strength rises to 348 at frame 29, goes on from 300 at frame 30 and is used up at frame
    // 60.
    const int blend = f < 30 ? 12 * f : 600 - 10 * f;
    const double angle = f * DEGREE * 3;
    for (int layer = 0; layer < 2; layer++) {
        Alpha(blend);
        // Layer 0 is the circle squeezed to a third of its height on the target line, layer 1 the
        // sign standing 60 pixels above it. Each is drawn twice because one blended pass looks
        // thinner: at half opacity, two passes cover three quarters.
        for (int k = 0; k < 2; k++) {
            if (layer == 0)
                Matrix(*this, 400, ty, 1.2, 1.2 / 3, angle, imageHandles[1]);
            else
                Matrix(*this, 400, ty - 60, 1.2, 1.2, angle, imageHandles[2]);
        }
        Reset();
    }
    if (f < 30) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            // The wisps rise from the middle of the screen, not from a single target, but at the
            // target's height.
            r[1] = 40000;
            r[2] = ty * 100;
            FillWisp(r, 300);
        }
    }
    DrawWisps(*this, 1000, 1499, imageHandles[0], 3);
    CurseMotes(*this, f, imageHandles[2], 600.0);
    // The shaking is strongest at the very start, 13, and fades out before frame 40.
    Shake(*this, f <= 39 ? (40 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

int CSpell::Anim_20072(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {50, 15, 160, 0}, assets)) return ANIM_DONE;
    // SpawnSpecks and the DrawMotes call below both work on slots 0 to 499; change one range and
    // the other must follow.
    if (f <= 39) SpawnSpecks(*this, f, 4);
    DrawMotes(*this, 0, 499, imageHandles[0]);
    return CloseFrame(*this, f);
}

// The same body as 20071, but centred on the target's height instead of the fixed 240.
int CSpell::Anim_20077(int f, const BodyAssets& assets) { return Fragrance(*this, f, true, assets); }

int CSpell::Anim_20079(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, assets)) return ANIM_DONE;
    Glitter(*this, f, 5, false);
    return CloseFrame(*this, f);
}

int CSpell_20060::Animate(int f) {
    if (!OpenFrame(*this, f, {50, 25, 160, 0}, kAssets20060)) return ANIM_DONE;
    // One needle on each of the first 30 frames. The range of -1 fixes the height at 4 times, so
    // only the widths differ.
    if (f <= 29) SpawnNeedle(*this, 400, 400, -1);
    DrawNeedles(*this);
    return CloseFrame(*this, f);
}
void CSpell_20060::OnHit() {}

int CSpell_20061::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20061)) return ANIM_DONE;
    // A needle on every even frame, 15 in all, narrower than those of 20060 and of varying height.
    if (f <= 28 && f % 2 == 0) SpawnNeedle(*this, 120, 300, 600);
    DrawNeedles(*this);
    // The motes spread around the fixed point (400, 280), up to 5 pixels further each frame, while
    // the needles circle the target. Slots 0 to 499 stay clear of the needles' range, which begins
    // at 1200.
    if (f <= 39) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = (400 + 5 * f - RandomInt(10 * f)) * 100;
            r[2] = (280 + 5 * f - RandomInt(10 * f)) * 100;
            FillMote(r);
        }
    }
    DrawMotes(*this, 0, 499, imageHandles[0]);
    return CloseFrame(*this, f);
}
void CSpell_20061::OnHit() {}

int CSpell_20062::Animate(int f) { return Anim_20062(f, kAssets20062); }
void CSpell_20062::OnHit() {}

// This and the next four attacks differ only in their tables; a change to the shared body alters
// all five.
int CSpell_20063::Animate(int f) { return Anim_20063(f, kAssets20063); }
void CSpell_20063::OnHit() {}

int CSpell_20064::Animate(int f) { return Anim_20063(f, kAssets20064); }
void CSpell_20064::OnHit() {}

int CSpell_20065::Animate(int f) { return Anim_20063(f, kAssets20065); }
void CSpell_20065::OnHit() {}

int CSpell_20066::Animate(int f) { return Anim_20063(f, kAssets20066); }
void CSpell_20066::OnHit() {}

int CSpell_20067::Animate(int f) { return Anim_20063(f, kAssets20067); }
void CSpell_20067::OnHit() {}

// Uses the same body as 20069 with other pictures; the sound is the same.
int CSpell_20068::Animate(int f) { return Anim_01372(f, kAssets20068); }
void CSpell_20068::OnHit() {}

int CSpell_20069::Animate(int f) { return Anim_01372(f, kAssets20069); }
void CSpell_20069::OnHit() {}

int CSpell_20070::Animate(int f) { return Anim_01373(f, kAssets20070); }
void CSpell_20070::OnHit() {}

int CSpell_20071::Animate(int f) { return Fragrance(*this, f, false, kAssets20071); }
void CSpell_20071::OnHit() {}

int CSpell_20072::Animate(int f) { return Anim_20072(f, kAssets20072); }
void CSpell_20072::OnHit() {}

int CSpell_20073::Animate(int f) { return Anim_20072(f, kAssets20073); }
void CSpell_20073::OnHit() {}

int CSpell_20074::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kAssets20074)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    const double s = 0.6 + 0.006 * f;
    // The circle on the ground brightens to 392 at frame 49 and then fades from 255, nearly gone
    // by frame 71. It grows slowly as well, by 0.006 a frame.
    Add(f < 50 ? 8 * f : 255 - 12 * (f - 50));
    Matrix(*this, tx, ty, s, s / 3, 3 * f * DEGREE, img[2]);
    Reset();
    // The upright sign has its own timing: it peaks about frame 30 and is gone at frame 60, before
    // the circle under it.
    Alpha(f < 30 ? 12 * f : 300 - 10 * (f - 30));
    Matrix(*this, tx, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    Matrix(*this, tx, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    Reset();
    if (f < 30) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = tx * 100;
            // Wisps start 50 pixels above the target point, near the sign's centre, which is 60
            // above.
            r[2] = (ty - 50) * 100;
            FillWisp(r, 200);
        }
    }
    DrawWisps(*this, 1000, 1499, img[0], 2);
    // Sparks use slots 0 to 199, away from the wisps at 1000 to 1499. Spawning stops at frame 40,
    // but the drawing goes on for the sparks still alive.
    if (f < 40) SpawnSparks(*this, 0, 199, 1, SparksAtTarget(*this, 300, 500));
    DrawSparks(*this, 0, 199, img[3]);
    return CloseFrame(*this, f);
}
void CSpell_20074::OnHit() {}

int CSpell_20075::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 15, 160, 0}, kAssets20075)) return ANIM_DONE;
    const int ty = TargetY();
    if (f <= 19) {
        for (int n = 0; n < 6; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            // One loop feeds two streams that part from a common start: the first three motes
            // drift right by 20 pixels a frame, the other three left. At frame 10 their starting
            // points are up to 700 and 300.
            r[1] = (n < 3 ? 500 + 20 * f - RandomInt(200) : 500 - 20 * f - RandomInt(200)) * 100;
            r[2] = (ty + 100 - RandomInt(200)) * 100;
            FillMote(r);
        }
    }
    DrawMotes(*this, 0, 499, imageHandles[0]);
    FallingGrains(*this, f, {500, 999, 5, 40, 10, 40, 1000.0, 0});
    return CloseFrame(*this, f);
}
void CSpell_20075::OnHit() {}

int CSpell_20076::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20076)) return ANIM_DONE;
    Shackles(*this, f, imageHandles[0]);  // the shackles of 627's body
    return CloseFrame(*this, f);
}
void CSpell_20076::OnHit() {}

int CSpell_20077::Animate(int f) { return Anim_20077(f, kAssets20077); }
void CSpell_20077::OnHit() {}

int CSpell_20078::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 20, 160, 0}, kAssets20078)) return ANIM_DONE;
    if (f <= 19) {
        for (int n = 0; n < 4; n++) {
            int32_t* r = Spawn(*this, 300, 599);
            if (r == nullptr) break;
            // The centres sweep to the right by 40 pixels a frame along the target's height, so
            // the strike passes across the screen in its 20 spawning frames.
            r[1] = (40 * f + 100 - RandomInt(200)) * 100;
            r[2] = TargetY() * 100;
            // Words 3 and 4 are distance and angle around the centre, 5 and 6 width and height, 7
            // a fixed tilt, 8 the orbit speed in degrees a frame and 9 the strength.
            r[3] = RandomInt(8000) + 2000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(60) + 6;
            r[6] = RandomInt(60) + 6;
            r[7] = RandomInt(359);
            r[8] = RandomInt(4) + 4;
            r[9] = RandomInt(100) + 150;
        }
    }
    for (int k = 300; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The place is worked out anew each frame from centre, distance and angle. Words 1 and 2
        // stay put, so rounding errors do not add up.
        const int px = (int)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int py = (int)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(r[9]);
        Turned(*this, px / 100, py / 100, r[5] / 100.0, r[6] / 100.0, r[7] * DEGREE, imageHandles[0]);
        r[0] += 1;
        r[4] += r[8];
        // Even the faintest piece, starting at 150, lasts 25 frames before its strength is used
        // up.
        r[9] -= 6;
    }
    Shake(*this, f <= 39 ? (40 - f) / 4 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20078::OnHit() {}

int CSpell_20079::Animate(int f) { return Anim_20079(f, kAssets20079); }
void CSpell_20079::OnHit() {}

namespace enemy_skill {

void Glitter(CSpell& s, int f, int perFrame, bool footBand) {
    // A local copy, so that the foot band below does not change the shared constant for other
    // effects.
    SparkRanges ranges = SCREEN_WIDE_SPARKS;
    // The band replaces only the vertical limits; the sideways spread stays as wide as the screen.
    if (footBand) {
        ranges.yBase = 440;
        ranges.yRange = 200;
    }
    if (f < 40) SpawnSparks(s, 0, 199, perFrame, ranges);
    DrawSparks(s, 0, 199, s.imageHandles[0]);
}

void SpawnSpecks(CSpell& s, int f, int count) {
    const int ty = s.TargetY();
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, 0, 499);
        if (r == nullptr) break;
        // The source moves right by 40 pixels a frame: at frame 0 specks begin within 100 pixels
        // of the left edge, at frame 10 around 400. Their heights stay within 80 pixels of the
        // target line.
        r[1] = (40 * f + 100 - RandomInt(200)) * 100;
        r[2] = (ty + 80 - RandomInt(160)) * 100;
        // FillMote comes after the position is set and supplies the remaining motion words that
        // DrawMotes needs.
        FillMote(r);
    }
}

}  // namespace enemy_skill
