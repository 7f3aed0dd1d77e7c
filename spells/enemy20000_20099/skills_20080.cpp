// Splitting, lulling, diving into sand, the rain of needles, the sandstorm,
// the ancient curse, the diving slash, the leap and the press, the heat gaze,
// the rock crush, mana seizure and mana light.
#include <string>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

// The enemy that the splitting skill puts in place of the first enemy.
constexpr int SPLIT_ENEMY_ID = 172;

// Where the enemies that leap and land find their own picture.
struct FlyerPicture {
    int enemyId;
    const char* prefix;  // folder and floor prefix; the display name and ".png" follow
};
// Each id stands once. The lookup in CSpell_20088::OnHit walks the whole table without stopping at
// a match, so a second entry for the same id would override the first.
const FlyerPicture kFlyerPictures[] = {
    {201, "img1/Enemy/10_"},  {356, "img3/Enemy/25_"},    {397, "img3/Enemy/29_"},
    {3306, "img3/Enemy/99_"}, {2054, "img3/Enemy/0C54_"},
};

const BodyAssets kAssets20080 = {{"img1/Spell/102.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20081 = {{"img1/Spell/103.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20082 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20083 = {{"img1/Spell/031.png", "img1/Spell/249.png", "img1/Spell/250.png",
                                  "img1/Spell/142.png", "img1/Spell/251.png", "img1/Spell/009.png"},
                                 {"bgm1/SE/Spell/20083.wav"}};
const BodyAssets kAssets20084 = {{"img1/Spell/108.png"}, {"bgm1/SE/Spell/20084.wav"}};
const BodyAssets kAssets20085 = {{"img1/Spell/139.png", "img1/Spell/025.png"}, {"bgm1/SE/Spell/20085.wav"}};
// The position in the list is the picture slot. The four null entries keep slots 0-3 empty so that
// the first file lands in slot 4; dropping them would shift the pictures away from the indexes the
// animation body draws with.
const BodyAssets kAssets20086 = {
    {nullptr, nullptr, nullptr, nullptr, "img1/Spell/165.png", "img1/Spell/055.png", "img1/Spell/039.png",
     "img1/Spell/182.png", "img1/Spell/062.png"},
    {"bgm1/SE/Spell/00590.wav"}};
const BodyAssets kAssets20087 = {{"img1/Spell/201.png"}, {"bgm1/SE/Spell/20087.wav"}};
const BodyAssets kAssets20088 = {
    {"img1/Spell/009.png", "img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/005.png"},
    {"bgm1/SE/Spell/20088.wav"}};
const BodyAssets kAssets20089 = {{"img1/Spell/087.png", nullptr, "img1/Spell/253.png"},
                                 {"bgm2/SE/Spell/20158.wav"}};
// Slots 1-3 stay empty because Anim_20090 draws with img[0], img[4], img[5] and img[6].
const BodyAssets kAssets20090 = {{"img1/Spell/073.png", nullptr, nullptr, nullptr, "img1/Spell/009.png",
                                  "img1/Spell/185.png", "img1/Spell/005.png"},
                                 {"bgm1/SE/Spell/20090.wav"}};
const BodyAssets kAssets20091 = {{"img1/Spell/139.png", "img1/Spell/027.png"}, {"bgm1/SE/Spell/20091.wav"}};
const BodyAssets kAssets20092 = {
    {"img1/Spell/114.png", "img1/Spell/113.png", "img1/Spell/084.png", "img1/Spell/075.png"},
    {"bgm1/SE/Spell/20092.wav"}};

}  // namespace

// The flash climbs 5 a frame to 300 at frame 60, then drops 10 a frame and reaches 0 at frame 90.
// Both formulas give 300 at frame 60, so the turn shows no jump.
int CSpell::Anim_20087(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {90, 60, 160, 0}, assets)) return ANIM_DONE;
    Flash(f <= 59 ? 5 * f : 900 - 10 * f);
    return CloseFrame(*this, f);
}

int CSpell::Anim_20090(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    // The spawning call and the drawing call take the same set of numbers; change them here, in
    // one place, so that the two keep agreeing.
    static const FlyingSparkNumbers kShards = {30, 500, 2500, 5, 50, 110, 15};
    // All the sparks come in one burst. The spawn stands before the draw, so the burst can already
    // show in frame 18.
    if (f == 18) SpawnFlyingSparks(*this, 80, 200, 499, tx, ty, kShards);
    DrawFlyingSparks(*this, 200, 499, img[5], kShards, false);
    // The strength starts at 255 on frame 10 and loses 5 a frame, which leaves 5 at frame 60,
    // while the picture keeps growing by 0.03 a frame.
    if (f >= 10) {
        Add(305 - 5 * f);
        Rot(*this, tx, ty - 40, (f - 10) * 0.03 + 4, 0, img[6]);
        Reset();
    }
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        // Four draws at the same place and size add up to a brighter core than one draw would
        // give. The strength falls from 260 at frame 10 to 26 at frame 49.
        for (int k = 0; k < 4; k++) Rot(*this, tx, ty - 40, f * 0.005 + 0.4, 0, img[4]);
        Reset();
    }
    if (f == 14) SpawnShards(*this, 30, tx, ty - 40, {240, 120, 2, 10, 600, 600, 20, 30, -45, 120, 400, 200});
    DrawShards(*this, img[0]);
    if (f >= 10 && f <= 25) Flash(260 - 10 * f);
    // The shake is strongest at the impact, 50 on frame 10, and dies down to 2 on frame 34.
    // Outside that window the call is still made, with 0.
    Shake(*this, (f >= 10 && f <= 34) ? (35 - f) * 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell::Anim_20091(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    Add(6 * f);
    Matrix(*this, tx, ty + 30, 0.6, 0.6 / 3, 3 * f * DEGREE, imageHandles[0]);
    Reset();
    Add(12 * f);
    Rot(*this, tx, ty - 30, 1.2 - 0.015 * f, 0, imageHandles[1]);
    Reset();
    if (f <= 30) {
        // A mote keeps its position in hundredths of a pixel in r[1] and r[2], its heading in
        // tenths of a degree in r[3], its speed in r[4], its size in r[5] and its turn per frame
        // in r[6]. The hundredths let slow motes move by less than a pixel a frame. When no record
        // is to be had, the frame simply adds no mote.
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 30 - RandomInt(60)) * 100;
            r[2] = (ty + 30 - RandomInt(60)) * 100;
            r[4] = RandomInt(120) + 80;
            r[5] = RandomInt(20) + 10;
            // The heading starts on one side of 2700, that is 270 degrees, and the turn always
            // points back towards it, so each mote swings through that direction and beyond. A
            // heading of 2800 with a turn of -10 crosses it after ten frames.
            if (RandomInt(1) == 0) {
                r[3] = 2700 + RandomInt(240);
                r[6] = -5 - RandomInt(10);
            } else {
                r[3] = 2700 - RandomInt(240);
                r[6] = RandomInt(10) + 5;
            }
        }
    }
    for (int k = 0; k <= 99; k++) {
        // A record is live while r[0] is above zero. Nothing here sets it back, so a mote lasts as
        // long as the body does; at one a frame up to frame 30, the hundred records are enough.
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * TENTH);
        r[2] += StepY(r[4], r[3] * TENTH);
        r[3] += r[6];
        // The motes accelerate; far off the screen the speed is held.
        const int64_t speed = ((int64_t)r[4] + 3) * 110 / 100;
        // The product is formed in 64 bits because at the cap it would be about 11 billion, too
        // much for an int32_t. The added 3 keeps a small speed from sticking through integer
        // division. A speed of 80 becomes 83 * 110 / 100 = 91, then 103.
        r[4] = speed > 100000000 ? 100000000 : (int32_t)speed;
    }
    return CloseFrame(*this, f);
}

int CSpell_20080::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kAssets20080)) return ANIM_DONE;
    Glitter(*this, f, 5, false);
    // The flash reaches 272 at frame 34, switches to the falling formula at 300 on frame 35 and is
    // down to 20 at frame 70.
    Flash(f <= 34 ? 8 * f : 580 - 8 * f);
    return CloseFrame(*this, f);
}
// The first enemy in slots 12-16, the caster itself included, becomes a fresh
// split-off enemy.
void CSpell_20080::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        // Empty slots are passed over: with 12 and 13 empty and 14 taken, slot 14 is the one
        // replaced.
        if (battle->At(slot) == nullptr) continue;
        battle->SpawnEnemy(slot, SPLIT_ENEMY_ID, 1);
        // Without this return every occupied slot from 12 to 16 would be replaced, not just the
        // first.
        return;
    }
}

int CSpell_20081::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kAssets20081)) return ANIM_DONE;
    Glitter(*this, f, 3, true);
    return CloseFrame(*this, f);
}
// The party's front row waits the whole way up again, hit or not.
void CSpell_20081::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        // Only the gauge of an occupied slot is cleared, and the target flags are not consulted.
        if (battle->At(slot) != nullptr) battle->actionGauge[slot] = 0;
    }
}

// The body is shared with CSpell_20094, which passes the same two pictures and the same sound.
int CSpell_20082::Animate(int f) { return Anim_00508(f, kAssets20082); }
void CSpell_20082::OnHit() {}

int CSpell_20083::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20083)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Two needles a frame aim at a point that moves 30 pixels to the right each frame, so the rain
    // sweeps across the screen. r[1] and r[2] hold the landing point, not the present position;
    // r[3] is the distance still to fall, r[4] the angle it falls along, r[5] the fall per frame,
    // r[7] the landed mark, and r[8] the fade taken from r[9] each frame.
    if (f <= 45) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 299);
            if (r == nullptr) break;
            r[1] = 100 * (100 + 30 * f - RandomInt(200));
            r[2] = 100 * (TargetY() + 70 - RandomInt(140));
            r[3] = 60000;
            r[4] = 280 - RandomInt(20);
            r[5] = 6000 + RandomInt(6000);
            r[6] = 15 + RandomInt(40);
            r[7] = 0;
            r[8] = 6 + RandomInt(6);
            r[9] = 360;
        }
    }
    // The position is the landing point plus the remaining distance along the angle, all in
    // hundredths. With the landing height at 30000, a distance of 60000 and an angle of 270
    // degrees, y comes to about -300, well above the screen. Once r[3] is 0 both helpers return
    // the landing point itself.
    auto px = [](const int32_t* r) { return (int)(r[1] + r[3] * std::cos(r[4] * DEGREE)) / 100; };
    auto py = [](const int32_t* r) { return (int)(r[2] + r[3] * std::sin(r[4] * DEGREE)) / 100; };
    // The marks of landed needles are drawn in a pass of their own, before any needle, so that no
    // mark covers a needle from another record.
    for (int k = 0; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0 || r[7] == 0) continue;
        Add(r[9] / 2);
        Matrix(*this, px(r), py(r), 0.4, 0.13333333333333333, 0, img[5]);
        // A landed needle is counted up here and again in the second pass. That does no harm,
        // since r[0] is only tested for being above zero.
        r[0] += 1;
    }
    for (int k = 0; k <= 299; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        if (r[7] == 0) {
            Add(255);
            Rot(*this, px(r), py(r), r[6] / 75.0, r[4] * DEGREE, img[3]);
            Alpha(255);
            Rot(*this, px(r), py(r), r[6] / 100.0, r[4] * DEGREE, img[1]);
            r[0] += 1;
            r[3] -= r[5];
            // A needle still more than 150 pixels away is finished for this frame. One with a fall
            // of 6000 goes from 60000 to 18000 in seven frames, reaches 12000 on the eighth and is
            // then put straight onto its landing point.
            if (r[3] > 15000) continue;
            r[3] = 0;  // landed: drawn as landed in the same frame
            r[7] = 1;
        }
        Add(r[9]);
        Rot(*this, px(r), py(r), r[6] / 75.0, r[4] * DEGREE, img[4]);
        Alpha(r[9]);
        Rot(*this, px(r), py(r), r[6] / 100.0, r[4] * DEGREE, img[2]);
        Alpha(r[9]);
        Matrix(*this, px(r), py(r), 0.25, 0.08333333333333333, 0, img[0]);
        r[0] += 1;
        r[9] -= r[8];
    }
    Reset();
    Shake(*this, f <= 29 ? 10 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20083::OnHit() {}

int CSpell_20084::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20084)) return ANIM_DONE;
    const int ty = TargetY();
    if (f <= 19) {
        for (int n = 0; n < 6; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            // The first three motes form a stream that drifts right, the other three one that
            // drifts left, each by 20 pixels a frame. Their starting areas pass each other around
            // frame 7 (368 against 360).
            const bool ruleA = n < 3;
            r[1] = (ruleA ? 20 * f + 228 - RandomInt(200) : 500 - 20 * f - RandomInt(200)) * 100;
            r[2] = (ty + 100 - RandomInt(200)) * 100;
            r[3] = RandomInt(800) + 400;
            r[4] = RandomInt(3599);
            r[5] = ruleA ? 32 - RandomInt(64) : 16 - RandomInt(32);
            r[6] = RandomInt(400) + 50;
            r[7] = RandomInt(120) + 200;
            r[8] = RandomInt(2);
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // r[8] picks the blend once, at spawning, so a mote never switches between glowing and
        // solid. The glowing ones are drawn at half strength.
        if (r[8] == 0)
            Add(r[7] / 2);
        else
            Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 3000.0, 0, imageHandles[0]);
        Reset();
        // The loop itself only draws; changing the record from one frame to the next is left to
        // StepMote.
        StepMote(r);
    }
    FallingGrains(*this, f, {500, 999, 5, 40, 6, 24, 500.0, 0});
    return CloseFrame(*this, f);
}
void CSpell_20084::OnHit() {}

int CSpell_20085::Animate(int f) {
    if (!OpenFrame(*this, f, {100, 40, 160, 0}, kAssets20085)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // The dark layer deepens by 2 a frame and is held at 70, or runs on to 78 when there is no
    // system to ask for the minimum. From frame 40 it starts again at 300 and reaches 0 at frame
    // 100.
    Alpha(f < 40 ? (system != nullptr ? system->Min(2 * f, 70) : 2 * f) : 500 - 5 * f);
    DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    // From frame 90 the strength restarts at 255 and loses 25 a frame, which leaves 5 at frame
    // 100.
    Add(f < 90 ? 12 * f : 2505 - 25 * f);
    Matrix(*this, tx, ty, 1, 0.33, 2 * f * DEGREE, imageHandles[0]);
    // A second, wider ring joins at frame 40 with strength 255 and fades while it spreads. Its
    // height is a third of its width, so it lies flat like the first one.
    if (f >= 40) {
        const double s = 1.6 + 0.012 * (f - 40);
        Add(495 - 6 * f);
        Matrix(*this, tx, ty, s, s / 3, 2 * f * DEGREE, imageHandles[0]);
    }
    if (f <= 30 && f % 4 == 0) {
        // The search is written out here because the record number k also sets the place on the
        // circle. Frames 0, 4 and so on to 28 fill records 0-7, and eight steps of 45 degrees
        // close the ring, beginning at its top. The ring is 180 pixels wide and 60 high to each
        // side of a centre 10 pixels above the target.
        for (int k = 0; k <= 99; k++) {
            int32_t* r = Record(*this, k);
            if (r[0] != 0) continue;
            r[0] = 1;
            r[1] = (int32_t)(100 * tx + 18000 * std::cos((45 * k - 90) * DEGREE));
            r[2] = (int32_t)(100 * ty - 1000 + 6000 * std::sin((45 * k - 90) * DEGREE));
            r[3] = 150;
            break;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* e = Record(*this, k);
        if (e[0] <= 0) continue;
        Add(255);
        Rot(*this, e[1] / 100, e[2] / 100, e[3] / 1000.0, 0, imageHandles[1]);
        e[0] += 1;
        // After frame 85 the lights on the ring are still drawn but give off no more sparks, so
        // the last sparks can die out before the end.
        if (f > 85) continue;
        // Sparks take records from 100 up, which keeps them from filling the places the ring
        // search above looks through.
        if (int32_t* r = Spawn(*this, 100, 999)) {
            r[1] = e[1] + 1600 - RandomInt(3200);
            r[2] = e[2] + 2000 - RandomInt(6000);
            r[3] = RandomInt(240) - 240;
            const int s = 30 + RandomInt(70);
            // The burst at frame 40 doubles the spark size, and the gain then shrinks: a size of
            // 50 becomes 100 at frame 40 and 55 at frame 85.
            r[4] = f >= 40 ? (280 - 2 * f) * s / 100 : s;
            r[5] = 100 + RandomInt(100);
        }
    }
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(255);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, 0, imageHandles[1]);
        r[0] += 1;
        r[2] += r[3];
        r[3] = r[3] * 100 / 105;
        r[4] = r[4] * 100 / 110;
        // r[5] is the remaining life. A spark that starts with 100 stands at 0 after ten frames
        // and is freed on the eleventh, which makes its record available again.
        r[5] -= 10;
        if (r[5] < 0) r[0] = 0;
    }
    Reset();
    Shake(*this, (f >= 40 && f <= 54) ? 55 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_20085::OnHit() {}

int CSpell_20086::Animate(int f) { return Anim_00590(f, kAssets20086); }
void CSpell_20086::OnHit() {}

int CSpell_20087::Animate(int f) { return Anim_20087(f, kAssets20087); }
// The caster flies out of sight: its picture becomes a blank one.
void CSpell_20087::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    // The old picture is released before its handle is overwritten, since afterwards nothing here
    // could reach it. A handle of 0 is taken as no picture. CSpell_20088::OnHit is the counterpart
    // that loads a picture again.
    if (caster->picture != 0) DeleteImage(caster->picture);
    caster->picture = LoadImage("img1/Enemy/99_空白.png", 0);
}

int CSpell_20088::Animate(int f) {
    if (!OpenFrame(*this, f, {70, 30, 160, 0}, kAssets20088)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The glow from above rises until frame 59, then restarts at 255 on frame 60 and is nearly
    // gone, at 5, on frame 70.
    Add(f < 60 ? 10 * f : 1755 - 25 * f);
    Rot(*this, 400, -160, 0.05 * f + 3, 0, img[0]);
    Reset();
    if (f >= 30) {
        Alpha(480 - 6 * f);
        Turned(*this, 400, 500, 2, 2.0 / 3, 0, img[0]);
        Reset();
        const double s = (f - 30) * 0.05 + 6;
        Alpha(700 - 10 * f);
        Turned(*this, 400, 500, s, s / 3, 0, img[3]);
        Reset();
    }
    if (f >= 20 && f <= 34) {
        Add(255);
        // The falling picture comes down 80 pixels a frame, from y = -300 at frame 20 to 420 at
        // frame 29. From frame 30 it stays at 500 and is pressed flat, its height going from 3 to
        // 0.6 by frame 34.
        if (f <= 29)
            Rot(*this, 400, (f - 20) * 80 - 300, 3, 0, img[1]);
        else
            Turned(*this, 400, 500, 3, 3 - (f - 30) * 0.6, 0, img[1]);
        Reset();
    }
    if (f >= 20 && f <= 40) {
        if (int32_t* r = Spawn(*this, 1200, 1499)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 30000;
            r[4] = RandomInt(80) + 60;
            r[5] = 10000;
            r[6] = RandomInt(150) + 100;
        }
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1] / 100, r[2] / 100, r[4] / 1000.0, r[5] / 1000.0, 0, img[2]);
        Reset();
        r[0] += 1;
        r[4] -= 4;
        // The streak gets taller by slightly more than its new width each frame while the width
        // shrinks by 4. From width 60 the first step gives 56 and adds 5600 / 94 = 59 to the
        // height; the sixteenth step goes below zero and frees the record.
        r[5] += r[4] * 100 / 94;
        if (r[4] < 0) r[0] = 0;
    }
    if (f >= 30 && f <= 49) Flash(615 - 12 * f);
    Shake(*this, (f >= 30 && f <= 59) ? 60 - f : 0);
    return CloseFrame(*this, f);
}
// The caster lands and shows its own picture again: the file its constructor
// loads, the folder and floor prefix of its id followed by its display name.
void CSpell_20088::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    const char* prefix = nullptr;
    for (const FlyerPicture& p : kFlyerPictures) {
        if (p.enemyId == caster->id) prefix = p.prefix;
    }
    // Another caster has no known picture file: it keeps the picture it has.
    if (prefix == nullptr) return;
    // The display name is part of the file name, so a changed name in the enemy's data also needs
    // a picture file of that name.
    const std::string path = std::string(prefix) + caster->name + ".png";
    // The delete comes only after the table lookup has succeeded, so a caster that is not listed
    // does not lose its picture.
    if (caster->picture != 0) DeleteImage(caster->picture);
    caster->picture = LoadImage(path.c_str(), 0);
}

int CSpell_20089::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20089)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int cy = ty - 40;
    const int32_t* img = imageHandles;
    // The four turning layers draw picture slot 1, which this body never
    // loads: they show nothing.
    const double layers[4][2] = {{0.3 + 0.005 * f, 2.0 * f},
                                 {0.34 + 0.005 * f, f + 60.0},
                                 {0.32 + 0.005 * f, -2.0 * f - 120},
                                 {0.3 + 0.005 * f, -3.0 * f}};
    Add(255);
    for (const auto& l : layers) Rot(*this, tx, cy, l[0], l[1] * DEGREE, img[1]);
    Alpha(80);
    Rot(*this, tx, cy, 0.4 + 0.005 * f, 0, img[0]);
    Add(10 * f);
    Rot(*this, tx, cy, 0.4 + 0.005 * f, 0, img[0]);
    if (f <= 24) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            r[1] = 100 * (tx + RandomInt(600) - 300);
            r[2] = 100 * (ty + RandomInt(400) - 240);
            r[3] = 600 + RandomInt(200);
            r[4] = 5 + RandomInt(45);
            r[5] = 100 + RandomInt(100);
            // The heading runs from the mote to the centre and is cut to whole degrees. The speed
            // shrinks by about a twentieth each frame, so a start of 600 adds up to less than
            // 12600, or 126 pixels: motes that begin far out fade into the pull without arriving.
            r[6] = (int32_t)(std::atan2(100.0 * cy - r[2], 100.0 * tx - r[1]) * 180 / 3.14);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[4] / 100.0, 0, img[2]);
        r[1] += StepX(r[3], r[6] * DEGREE);
        r[2] += StepY(r[3], r[6] * DEGREE);
        r[0] += 1;
        r[3] = r[3] * 100 / 105;
    }
    Add(5 * f);
    Rot(*this, tx, cy, 4 + 0.1 * f, 0, img[2]);
    Reset();
    // The shake grows to 19 at frame 39, peaks at 20 on frame 40, falls to 2 at frame 58 and is 0
    // from then on.
    int shake = 0;
    if (f <= 39)
        shake = f / 2;
    else if (f <= 58)
        shake = 60 - f;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_20089::OnHit() {}

int CSpell_20090::Animate(int f) { return Anim_20090(f, kAssets20090); }
void CSpell_20090::OnHit() {}

int CSpell_20091::Animate(int f) { return Anim_20091(f, kAssets20091); }
// A hit target loses half of its MP.
void CSpell_20091::OnHit() {
    if (battle == nullptr) return;
    CUnit* target = battle->At(battle->targetSlot);
    // A flag below 1 counts as no hit, and an empty target slot is passed over in the same way.
    if (target == nullptr || battle->targetFlags[battle->targetSlot] < 1) return;
    // Integer division rounds the remainder down: 7 MP become 3, and 1 becomes 0.
    target->mp /= 2;
}

int CSpell_20092::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20092)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int cy = ty - 40;
    const int32_t* img = imageHandles;
    // Up to frame 19 the large picture closes in from size 18.8 to 1.7 while the core brightens;
    // from frame 20 the burst takes over and the core, drawn twice for strength, fades from 360.
    if (f <= 19) {
        Add(255);
        Rot(*this, tx, cy, 18.8 - 0.9 * f, 0, img[0]);
        Add(8 * f);
        Rot(*this, tx, cy, 3, 0, img[2]);
    } else {
        Add(520 - 8 * f);
        Rot(*this, tx, cy, 1.5, 0, img[2]);
        Rot(*this, tx, cy, 1.5, 0, img[2]);
    }
    if (f == 20) SpawnShards(*this, 40, tx, cy, {240, 120, 2, 10, 600, 600, 20, 30, 0, 359, 400, 200});
    DrawShards(*this, img[1]);
    if (f >= 20 && f <= 29) {
        for (int n = 0; n < 7; n++) {
            int32_t* r = Spawn(*this, 500, 999);
            if (r == nullptr) break;
            r[1] = 100 * (tx + 150 - RandomInt(300));
            r[2] = 100 * (ty + 110 - RandomInt(300));
            // This start speed counts for a single step, because the loop below replaces it with
            // the size. A mote may leap 12 pixels or more at first, then one of size 400 goes on
            // at 380, under 4 pixels a frame, and slows as it shrinks.
            r[3] = 1200 + RandomInt(3600);
            r[4] = RandomInt(3599);
            r[5] = 32 - RandomInt(64);
            r[6] = 50 + RandomInt(400);
            r[7] = 200 + RandomInt(120);
        }
    }
    for (int k = 500; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, img[3]);
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[6] = r[6] * 100 / 105;
        r[3] = r[6];  // the speed takes the decayed size
        r[4] += r[5];
        r[7] -= 5;
    }
    if (f >= 20 && f <= 34) Flash(280 - 8 * f);
    Shake(*this, (f >= 20 && f <= 39) ? 40 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_20092::OnHit() {}
