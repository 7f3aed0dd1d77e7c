// Enemy skills 20100-20106: the wicked slash, the gravity blow, the great
// void, the half-moon slash, the risky scent, the dreadful wave and the
// terror eater.
#include <algorithm>
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace enemy20100;

namespace {

// The bodies below pick their pictures by position: entry n of the first list is drawn as
// imageHandles[n], so inserting or reordering a name changes what the indices draw.
const BodyAssets kAssets20100 = {{"img1/Spell/113.png", "img1/Spell/012.png", "img1/Spell/058.png",
                                  "img1/Spell/112.png", "img1/Spell/025.png", "img1/Spell/169.png"},
                                 {"bgm1/SE/Spell/20100.wav"}};
const BodyAssets kAssets20101 = {{"img1/Spell/255.png", "img1/Spell/159.png", "img1/Spell/139.png"},
                                 {"bgm1/SE/Spell/20101.wav"}};
const BodyAssets kAssets20102 = {{"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png",
                                  "img1/Spell/084.png", "img1/Spell/159.png"},
                                 {"bgm1/SE/Spell/20102.wav"}};
// Slots 0 and 1 hold the two halves of the screen copy.
const BodyAssets kAssets20103 = {
    {nullptr, nullptr, "img1/Spell/240.png", "img1/Spell/229.png", "img1/Spell/189.png"},
    {"bgm1/SE/Spell/20103.wav"}};
const BodyAssets kAssets20104 = {{"img1/Spell/211.png", "img1/Spell/084.png"}, {"bgm1/SE/Spell/20077.wav"}};
const BodyAssets kAssets20105 = {
    {"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png", "img1/Spell/114.png"},
    {"bgm1/SE/Spell/20105.wav"}};
// The pictures of kAssets20105 return here at other positions: 159 and 114 move from 2 and 3 to 0
// and 1, and 188 and 192 from 0 and 1 to 6 and 7. The index arguments given to DarkCore and
// ExpandingBursts differ between the two skills for that reason.
const BodyAssets kAssets20106 = {{"img1/Spell/159.png", "img1/Spell/114.png", "img1/Spell/085.png",
                                  "img1/Spell/087.png", "img1/Spell/113.png", "img1/Spell/027.png",
                                  "img1/Spell/188.png", "img1/Spell/192.png"},
                                 {"bgm1/SE/Spell/20106.wav"}};

// The blend parameter k x f that turns to a fade of 25 a frame from frame 80.
int Fade(int k, int f) { return f <= 79 ? k * f : 2255 - 25 * f; }

}  // namespace

int CSpell_20100::Animate(int f) { return Anim_01480(f, kAssets20100); }
void CSpell_20100::OnHit() {}

// ---- the gravity blow

int CSpell_20101::Animate(int f) {
    // A false result ends the animation before this body draws anything. Otherwise the frame is
    // drawn and CloseFrame supplies the return value.
    if (!OpenFrame(*this, f, {90, 60, 160, 0}, kAssets20101)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // With k = 10 the parameter passes 255 at frame 26 and reaches 790 at frame 79, then drops to
    // 255 at frame 80 and to 5 at frame 90. The long climb above 255 is what delays the visible
    // fade.
    Alpha(Fade(10, f));
    Turned(*this, 400, 540, 8, 8.0 / 3.0, 0, img[1]);
    Reset();
    Add(Fade(10, f));
    Matrix(*this, 400, 500, 2, 2.0 / 3.0, 5 * f * DEGREE, img[2]);
    Reset();
    Alpha(Fade(10, f));
    Turned(*this, 400, 500, 2, 2.0 / 3.0, 0, img[1]);
    Reset();
    // Flattening streaks on an ellipse about (400, 500).
    if (f <= 50) {
        // Positions are hundredths of a pixel: d reaches 400 pixels sideways, and dividing the
        // sine part by 3 squashes the circle to about 133 pixels up and down. Word 3 is a wobble
        // radius of 2.7 pixels, word 4 its phase in degrees, words 5 and 6 the width and height
        // scales in thousandths.
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            const int d = RandomInt(40000);
            const double th = RandomInt(359) * DEGREE;
            r[1] = (int32_t)(40000 + std::cos(th) * d);
            r[2] = (int32_t)(50000 + std::sin(th) * d / 3);
            r[3] = 270;
            r[4] = RandomInt(10000) + 2000;
            r[5] = RandomInt(200) + 30;
            r[6] = RandomInt(15000) + 3000;
        }
    }
    // The stored centre stays put; the wobble is added anew from the phase. The phase shrinks by a
    // factor of 1.1 a frame, so the shaking slows down, while the height shrinks by 1.15 and the
    // width is kept: a height of 3000 becomes 2608, then 2267.
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        const int x = (int32_t)(r[1] + std::cos(r[4] * DEGREE) * r[3]) / 100;
        const int y = (int32_t)(r[2] + std::sin(r[4] * DEGREE) * r[3]) / 100;
        Alpha(255);
        Turned(*this, x, y, r[5] / 1000.0, r[6] / 1000.0, 0, img[0]);
        Reset();
        r[0]++;
        r[4] = r[4] * 100 / 110;
        r[6] = r[6] * 100 / 115;
    }
    return CloseFrame(*this, f);
}
void CSpell_20101::OnHit() {}

// ---- the great void

int CSpell_20102::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 50, 160, 0}, kAssets20102)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int tx = TargetX(), ty = TargetY();
    Add(Fade(10, f));
    Rot(*this, tx, ty, 2, 0, img[3]);
    Reset();
    Alpha(Fade(10, f));
    Rot(*this, tx, ty, 1, 3 * f * DEGREE, img[2]);
    Reset();
    Add(Fade(4, f));
    Rot(*this, tx, ty, 0.8, 0, img[3]);
    Reset();
    Alpha(Fade(6, f));
    Rot(*this, tx, ty, 0.1 + 0.01 * f, 0, img[4]);
    Reset();
    // The inward spiral.
    if (f <= 35) {
        // Each mote starts 600 to 1200 pixels from the target. Word 6 is the divisor that pulls
        // the radius in, word 7 the turn in degrees a frame, and word 8 an extra loss of scale.
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = TargetX() * 100;
            r[2] = TargetY() * 100;
            r[3] = RandomInt(60000) + 60000;
            r[4] = RandomInt(359);
            r[5] = RandomInt(4000) + 400;
            r[6] = RandomInt(6) + 106;
            r[7] = RandomInt(8) - 4;
            r[8] = -RandomInt(10);
        }
    }
    // The radius shrinks by a fixed ratio, so motes rush in first and slow near the target: 60000
    // with divisor 106 becomes 56603, then 53399. A scale below zero frees the record before it
    // could be drawn inverted.
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        const int x = PolarX(r[1], r[3], r[4] * DEGREE), y = PolarY(r[2], r[3], r[4] * DEGREE);
        Alpha(255);
        Rot(*this, x, y, r[5] / 1000.0, 0, img[0]);
        Alpha(255);
        Rot(*this, x, y, r[5] / 1250.0, 0, img[1]);
        Add(3 * r[0]);
        Rot(*this, x, y, r[5] / 800.0, 0, img[3]);
        SetBlendMode(BLEND_NONE, 0);
        r[0]++;
        r[3] = r[3] * 100 / r[6];
        r[5] = r[5] * 100 / 109;
        r[4] += r[7];
        r[5] += r[8];
        if (r[5] < 0) r[0] = 0;
    }
    Shake(*this, f <= 59 ? f / 3 : f <= 83 ? 84 - f : 0);
    return CloseFrame(*this, f);
}
// The target is left at 1 HP.
void CSpell_20102::OnHit() {
    // The HP is written directly, without pendingHp, and targetFlags is not consulted here, unlike
    // in CSpell_20108::OnHit.
    if (battle == nullptr) return;
    if (CUnit* u = battle->At(battle->targetSlot)) u->hp = 1;
}

// ---- the half-moon slash

int CSpell_20103::Animate(int f) {
    // The asset table leaves entries 0 and 1 null for these two images. Their heights, 500 and
    // 100, split the 600-line screen at y = 500, the height of the cut.
    if (f == 0) {
        imageHandles[0] = MakeOffscreenImage(800, 500, 0);
        imageHandles[1] = MakeOffscreenImage(800, 100, 0);
    }
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20103)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Frame 10 grabs the screen for the frames after it: it is composed.
    if (f == 9) ComposeNextFrame();
    // The copy has to come before the drawing below, which also runs in frame 10: the box painted
    // there would otherwise end up in the copied picture.
    if (f == 10) {
        CopyScreenToImage(0, 0, 800, 500, img[0], 1);
        CopyScreenToImage(0, 500, 800, 600, img[1], 1);
    }
    // The box covers the live scene and the two halves slide apart over it, 4 pixels a frame each
    // way: at frame 10 the offsets are -28 and 28. The halves fade out at frame 35, the box at
    // frame 40.
    if (f >= 10) {
        Alpha(400 - 10 * f);
        DrawBox(0, 0, 800, 600, 0, 1);
        SetBlendMode(BLEND_NONE, 0);
        Alpha(350 - 10 * f);
        if (system != nullptr) {
            system->DrawImageShaken(12 - 4 * f, 0, img[0], 1, 0);
            system->DrawImageShaken(4 * f - 12, 500, img[1], 1, 0);
        }
        SetBlendMode(BLEND_NONE, 0);
        Add(460 - 6 * f);
        Turned(*this, 400, 500, 2, 4 - 0.92 * (f - 10), 0, img[2]);
        Add(460 - 6 * f);
        Rot(*this, 120 * f - 1200, 500, 0.66, 0, img[3]);
        Reset();
    }
    // The spray along the cut.
    if (f >= 10 && f <= 29) {
        // The source runs along the cut at 90 pixels a frame, give or take 40, and passes the
        // right edge of the screen at frame 19. Eight motes over 20 frames make 160, well within
        // the 500 records.
        for (int n = 0; n < 8; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = ((f - 10) * 90 + 40 - RandomInt(80)) * 100;
            r[2] = 50000;
            r[3] = RandomInt(800) + 400;
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = RandomInt(400) + 50;
            r[7] = RandomInt(120) + 200;
            r[8] = RandomInt(359);
        }
    }
    // Word 7 starts between 200 and 320 and loses 5 a frame, so a mote is freed after 41 to 65
    // steps. Word 5 bends the heading by up to 3.2 degrees a frame while the speed decays.
    for (int i = 0; i <= 499; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, r[8] * DEGREE, img[4]);
        Reset();
        r[0]++;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[3] = r[3] * 100 / 110;
        r[4] += r[5];
        r[6] = r[6] * 100 / 105;
        r[7] -= 5;
        if (r[7] < 0) r[0] = 0;
    }
    if (f >= 10 && f <= 29) Flash(210 - 7 * f);
    return CloseFrame(*this, f);
}
// Every front-row member hit keeps half its HP.
void CSpell_20103::OnHit() {
    if (battle == nullptr) return;
    // The division drops the remainder: 101 HP becomes 50, and 1 HP becomes 0.
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->At(slot);
        if (u != nullptr && battle->targetFlags[slot] >= 1) u->hp = u->hp / 2;
    }
}

// The scent on the target line of the poison moth.
int CSpell_20104::Animate(int f) { return Anim_20077(f, kAssets20104); }
// Every front-row member hit loses 2 MP.
void CSpell_20104::OnHit() {
    // The floor at 0 matters for a member with less than 2 MP: 1 MP would otherwise become -1.
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->At(slot);
        if (u == nullptr || battle->targetFlags[slot] < 1) continue;
        u->mp -= 2;
        if (u->mp < 0) u->mp = 0;
    }
}

// ---- the dreadful wave and the terror eater

namespace {
// The expanding bursts from (400, 280), one a frame while f < last, showing
// picture firstPicture or the next one.
void ExpandingBursts(CSpell& s, int f, int last, int firstPicture) {
    // A burst spawned here is drawn by the loop below in the same frame. Both callers pass last =
    // 24, so at most 24 of the 100 records are used and none has to be released for reuse.
    if (f < last) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = 400;
            r[2] = 280;
            r[3] = 100;
            r[4] = RandomInt(120) + 70;
            r[5] = RandomInt(160) + 300;
            r[6] = RandomInt(359);
            r[7] = RandomInt(1) + firstPicture;
        }
    }
    // Scale grows by 70 to 190 thousandths a frame while the glow in word 5 loses 16. The glow is
    // divided by 4 when drawn: a start of 300 shows as 75, then 71.
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        Add(r[5] / 4);
        Rot(s, r[1], r[2], r[3] / 1000.0, r[6] * DEGREE, s.imageHandles[r[7]]);
        Reset();
        r[0]++;
        r[3] += r[4];
        r[5] -= 16;
    }
}
// The swelling dark core and its ring at (400, 280).
void DarkCore(CSpell& s, int f, int glow, int ring) {
    // The frame number itself is the core's scale, so it covers the screen within a few frames.
    // The ring's alpha climbs to 870 at frame 29, then restarts from 255 at frame 30 and is down
    // to 5 at frame 55.
    Add(30 * f);
    Rot(s, 400, 280, f, 0, s.imageHandles[glow]);
    Reset();
    Alpha(f <= 29 ? 30 * f : 555 - 10 * f);
    Rot(s, 400, 280, 0.4 * f, 0, s.imageHandles[ring]);
    Reset();
}
}  // namespace

// The dreadful wave, which a guardian's wave of decline runs too.
int CSpell::Anim_20105(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 24, 140, 1}, assets)) return ANIM_DONE;
    DarkCore(*this, f, 3, 2);
    ExpandingBursts(*this, f, 24, 0);
    Shake(*this, f <= 49 ? (50 - f) / 3 : 0);
    return CloseFrame(*this, f);
}
int CSpell_20105::Animate(int f) { return Anim_20105(f, kAssets20105); }
void CSpell_20105::OnHit() {}

int CSpell_20106::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kAssets20106)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    DarkCore(*this, f, 1, 0);
    if (f <= 29) {
        Add(std::min(6 * f, 100));
        Rot(*this, 400, 280, 0.3, 0, img[2]);
    } else {
        Add(510 - 7 * f);
        Rot(*this, 400, 280, 1.2, 0, img[2]);
    }
    Reset();
    ExpandingBursts(*this, f, 24, 6);
    // Stretched glows.
    if (f == 30) {
        // These glows stand still, so words 1 and 2 are whole pixels, spread 120 pixels around
        // (400, 280). They use records from 1000 on because the bursts in 0-99 give the same words
        // other meanings.
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 1000, 1099);
            if (r == nullptr) break;
            r[1] = 520 - RandomInt(240);
            r[2] = 400 - RandomInt(240);
            r[3] = RandomInt(600) + 1200;
            r[4] = RandomInt(5) + 10;
            r[5] = RandomInt(500) + 1000;
            r[6] = -RandomInt(15) - 20;
            r[7] = RandomInt(359);
            r[8] = RandomInt(300) + 600;
        }
    }
    // A glow widens as it shortens and dims, and is freed once length or brightness drops below
    // zero. A length of 1000 losing 35 a frame gets there on the 29th step.
    for (int i = 1000; i <= 1099; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Turned(*this, r[1], r[2], r[3] / 1000.0, r[5] / 1000.0, r[7] * DEGREE, img[4]);
        Reset();
        r[0]++;
        r[3] += r[4];
        r[5] += r[6];
        r[8] -= 14;
        if (r[5] < 0 || r[8] < 0) r[0] = 0;
    }
    // The fast spray.
    if (f == 30) {
        // Speeds of 60 to 160 pixels a frame throw the motes out of a 60-pixel square around (400,
        // 230).
        for (int n = 0; n < 50; n++) {
            int32_t* r = Spawn(*this, 1100, 1199);
            if (r == nullptr) break;
            r[1] = 43000 - RandomInt(60) * 100;
            r[2] = 26000 - RandomInt(60) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(10000) + 6000;
            r[5] = RandomInt(50) + 3;
            r[6] = RandomInt(359);
            r[7] = RandomInt(300) + 500;
        }
    }
    // Dividing the speed by 1.8 a frame stops the motes almost at once: one starting at 6000
    // covers about 135 pixels in total, one at 16000 about 360.
    for (int i = 1100; i <= 1199; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[5]);
        r[0]++;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 180;
        r[7] -= 15;
    }
    if (f >= 30 && f <= 49) Flash(300 - 6 * f);
    Shake(*this, f >= 30 && f <= 49 ? 50 - f : 0);
    return CloseFrame(*this, f);
}
// Every terrified front-row member counts as struck down by the action.
void CSpell_20106::OnHit() {
    // The test is the terror state alone; targetFlags plays no part. HP is left as it is, and only
    // the justDied mark is set.
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->At(slot);
        if (u != nullptr && u->stateValues[STATE_TERROR].value >= 1) battle->justDied[slot] = 1;
    }
}
