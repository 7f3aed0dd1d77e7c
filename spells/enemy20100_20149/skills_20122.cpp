// Enemy skills 20122-20127: the falling stars, the banishment, the dawn
// strike, the heavenly sword, the descent of the next form and the scarlet
// blade of the mirror shrine's boss.
#include <cmath>
#include <cstring>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace enemy20100;

namespace {

// The null entries keep places free, so that the last two pictures stay at 10 and 11, the numbers
// the opening phase draws with.
const BodyAssets kAssets20122 = {{"img1/Spell/163.png", nullptr, "img2/Spell/327.png", "img2/Spell/335.png",
                                  "img1/Spell/184.png", nullptr, nullptr, nullptr, nullptr, nullptr,
                                  "img2/Spell/336.png", "img2/Spell/333.png"},
                                 {"bgm2/SE/Spell/20122.wav"}};
const BodyAssets kAssets20123 = {{"img1/Spell/201.png"}, {"bgm1/SE/Spell/20087.wav"}};
const BodyAssets kAssets20124 = {{"img1/Spell/151.png", "img2/Spell/370.png", "img1/Spell/005.png",
                                  "img1/Spell/009.png", "img1/Spell/053.png", "img1/Spell/043.png"},
                                 {"bgm1/SE/Spell/00552.wav"}};
const BodyAssets kAssets20125 = {{"img2/Spell/329.png", "img2/Spell/330.png", "img2/Spell/331.png",
                                  "img2/Spell/331.png", "img1/Spell/308.png", "img2/Spell/333.png", nullptr,
                                  "img2/Spell/334.png", "img1/Spell/259.png", "img1/Spell/020.png"},
                                 {"bgm2/SE/Spell/20125.wav"}};
const BodyAssets kAssets20126 = {{}, {"bgm1/SE/Spell/00503.wav"}};
const BodyAssets kAssets20127 = {{"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png",
                                  "img1/Spell/059.png", "img1/Spell/060.png", "img1/Spell/053.png",
                                  "img1/Spell/062.png", "img1/Spell/214.png"},
                                 {"bgm1/SE/Spell/00525.wav"}};

// In radians this is about 90 degrees, which stands a horizontal picture upright.
constexpr double HALF_TURN = 1.5707961;
constexpr double SLANT = 0.41887896;  // 24 degrees

// Comet sparks about a point (whole pixels): words 1 x, 2 y (hundredths),
// 3 heading, 4 speed, 5 scale (thousandths), 6 its step, 7 angle, 8 alpha,
// 9 turn.
void SpawnComet(CSpell& s, int first, int last, int px, int py) {
    // When the pool is full the spark is simply left out, so callers can ask for a fixed number
    // each frame without checking.
    int32_t* r = Spawn(s, first, last);
    if (r == nullptr) return;
    r[1] = (px + RandomInt(60) - 30) * 100;
    r[2] = (py + RandomInt(60) - 30) * 100;
    r[3] = RandomInt(359);
    r[4] = RandomInt(1000) + 1000;
    r[5] = RandomInt(12) + 6;
    r[6] = RandomInt(2) + 1;
    r[7] = RandomInt(359);
    r[8] = RandomInt(50) + 250;
    r[9] = 4 - RandomInt(8);
}
// Draws (twice, additive, no reset) and moves the sparks of first..last;
// they fade by `fade` a frame and die below 0 when `dies` is set.
void DrawComets(CSpell& s, int first, int last, int handle, int fade, bool dies) {
    // Position is advanced before heading and speed change, so a spark's first step uses its spawn
    // values. The turn in word 9 then bends the path while the speed shrinks to 100/113, 1000
    // becoming 884.
    for (int i = first; i <= last; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        Add(r[8]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, handle);
        Plain(r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, handle);
        r[0]++;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[5] += r[6];
        r[8] -= fade;
        r[3] += r[9];
        r[4] = r[4] * 100 / 113;
        // Without `dies` a faded spark keeps its record, so the pool must hold all sparks of the
        // effect. With it, a fade of 15 frees sparks that started between 150 and 250 after 11 to
        // 17 steps.
        if (dies && r[8] < 0) r[0] = 0;
    }
}

// Rings about the target drawn through matrices, flattened to a third.
void Rings(CSpell& s, int first, int last, int count, int handle) {
    // A count of 0 adds nothing but still draws and moves the rings already there, so callers keep
    // calling after the spawning frames are over.
    for (int n = 0; n < count; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = s.TargetX() + RandomInt(80) - 40;
        r[2] = s.TargetY() + RandomInt(80) - 40;
        r[3] = RandomInt(120) + 120;
        r[4] = 0;
        r[5] = RandomInt(359);
        r[6] = RandomInt(12) + 12;
        if (RandomInt(1) == 1) r[6] = -r[6];
        r[7] = RandomInt(400) + 400;
        r[8] = -40;
    }
    for (int i = first; i <= last; i++) {
        int32_t* r = Record(s, i);
        if (r[0] <= 0) continue;
        Matrix4 m = MatrixIdentity();
        // The order matters: the picture turns first, is flattened next and is moved last.
        // Flattening before turning would make the whole ellipse tilt round instead of lying level
        // with the picture spinning in it.
        m = MatrixMultiply(m, MatrixRotationZ((float)(r[5] * DEGREE)));
        m = MatrixMultiply(m, MatrixScale(r[3] / 100.0f, r[3] / 300.0f, 1));
        m = MatrixMultiply(m, MatrixTranslation((float)r[1], (float)r[2], 0));
        // The corners lie evenly about the origin, so the ring turns about its own middle. A word
        // 3 of 150 then gives factors of 1.5 and 0.5, a ring 600 wide and 180 high before the turn
        // is counted.
        Vector3 c[4] = {{-200, -180, 0}, {200, -180, 0}, {200, 180, 0}, {-200, 180, 0}};
        for (Vector3& v : c) v = TransformVector(v, m);
        Add(r[7]);
        DrawImageWarped((int)c[0].x, (int)c[0].y, (int)c[1].x, (int)c[1].y, (int)c[2].x, (int)c[2].y, (int)c[3].x,
                        (int)c[3].y, handle, 1);
        r[0]++;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += r[8];
    }
}

}  // namespace

// ---- the falling stars

int CSpell::Anim_20122(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, 60, 160, 0}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The moving point is kept in the scratch words, near their end, because it has to last from
    // one call to the next. The references write straight into that storage.
    int32_t& px = animScratch[99990];
    int32_t& py = animScratch[99991];
    if (f == 0) {
        px = 400;
        py = 700;
    }
    // The opening sparks keep their records when they fade, and they share 0 to 199 with the
    // pillars and heads of the next phase. Without this clearing they would be drawn as such. The
    // point at 99990 lies beyond the cleared words.
    if (f == 30) std::memset(animScratch.Words(), 0, sizeof(int32_t) * 50000);
    if (f <= 29) {
        Add(450 - 15 * f);
        if (system != nullptr)
            system->DrawImageTurned(400, 300, 1, 4.5 - 0.15 * f, HALF_TURN, img[11], 0);
        // The point climbs 80 pixels a frame from 700, so the first sparks appear near 620 and by
        // frame 8 it is at -20, above the top edge.
        py -= 80;
        for (int n = 0; n < 20; n++) SpawnComet(*this, 0, 999, px, py);
        DrawComets(*this, 0, 999, img[10], 10, false);
    } else if (f <= 89) {
        // Light pillars, each with its falling head in record r + 100.
        if (f % 3 == 0 && f < 75) {
            if (int32_t* r = Spawn(*this, 0, 99)) {
                r[1] = RandomInt(80000);
                r[2] = -4000;
                r[3] = RandomInt(60) + 60;
                // The pillar's own number plus 100 gives the head's record, so the two pools must
                // stay the same size and 100 apart. The head is claimed by hand through word 0,
                // not by Spawn.
                int32_t* h = Record(*this, RecordIndex(*this, r) + 100);
                h[0] = 1;
                h[1] = r[1];
                h[2] = r[2];
                h[3] = r[3];
                // In hundredths this is 80 to 120 pixels a frame. With the heading of 60 to 120
                // degrees from word 3 the head falls, since 90 points down.
                h[4] = RandomInt(4000) + 8000;
            }
        }
        for (int i = 0; i <= 99; i++) {
            int32_t* r = Record(*this, i);
            if (r[0] <= 0) continue;
            // Light and width run out together: at an age of 30 both 450 - 15 * 30 and 6 - 0.2 *
            // 30 are 0.
            Add(450 - 15 * r[0]);
            if (system != nullptr)
                system->DrawImageTurned(r[1] / 100, r[2] / 100, 2.5, 6 - 0.2 * r[0], r[3] * DEGREE, img[0], 0);
            r[0]++;
        }
        for (int i = 100; i <= 199; i++) {
            int32_t* h = Record(*this, i);
            if (h[0] <= 0) continue;
            h[0]++;
            h[1] += StepX(h[4], h[3] * DEGREE);
            h[2] += StepY(h[4], h[3] * DEGREE);
            // Each head leaves a glow where it now stands and up to eight sparks within 30 pixels
            // of it, which together form its trail.
            if (int32_t* g = Spawn(*this, 1000, 1999)) {
                g[1] = h[1];
                g[2] = h[2];
            }
            for (int n = 0; n < 8; n++) {
                int32_t* r = Spawn(*this, 2000, 3999);
                if (r == nullptr) break;
                r[1] = h[1] + 3000 - RandomInt(6000);
                r[2] = h[2] + 3000 - RandomInt(6000);
                r[3] = RandomInt(359);
                r[4] = RandomInt(1500) + 1500;
                r[5] = RandomInt(120) + 60;
                r[6] = RandomInt(5) + 2;
                r[7] = RandomInt(359);
                r[8] = RandomInt(100) + 150;
                r[9] = 4 - RandomInt(8);
            }
        }
        // Up to 15 heads throw eight sparks a frame, so faded ones have to give their records back
        // here.
        DrawComets(*this, 2000, 3999, img[3], 15, true);
        for (int i = 1000; i <= 1999; i++) {
            int32_t* g = Record(*this, i);
            if (g[0] <= 0) continue;
            Add(500 - 40 * g[0]);
            // The x position doubles as an angle in degrees, which turns the glows differently
            // without a word of their own for it.
            Rot(*this, g[1] / 100, g[2] / 100, 0.15 + 0.07 * g[0], g[1] * DEGREE, img[2]);
            Add(500 - 30 * g[0]);
            Rot(*this, g[1] / 100, g[2] / 100, 0.3 + 0.012 * g[0], (3 * f + g[3]) * DEGREE, img[4]);
            Rot(*this, g[1] / 100, g[2] / 100, 0.3 + 0.012 * g[0], (3 * f + g[3]) * DEGREE, img[4]);
            g[0]++;
            if (g[0] >= 15) g[0] = 0;
        }
    }
    // The white rises to 232 at frame 29 and drains from 120 after it, which hides the change from
    // the opening to the pillars. A second rise up to frame 89 does the same for their end, as
    // frame 90 draws neither.
    if (f <= 29) Flash(8 * f);
    else if (f <= 35) Flash(120 - 20 * (f - 30));
    else if (f >= 70 && f <= 89) Flash(12 * (f - 70));
    else if (f >= 90 && f <= 94) Flash(120 - 20 * (f - 90));
    Shake(*this, f >= 30 && f <= 79 ? 20 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20122::Animate(int f) { return Anim_20122(f, kAssets20122); }
void CSpell_20122::OnHit() {}

// ---- the banishment: the caster's second form

int CSpell_20123::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 60, 160, 0}, kAssets20123)) return ANIM_DONE;
    // The equality test makes the change happen on a single frame, and it is the one where the
    // white reaches its peak of 300, so the swap of form is hidden.
    if (f == 60) TakeBossForm(*this, 2);
    Flash(f <= 59 ? 5 * f : 300 - 10 * (f - 60));
    return CloseFrame(*this, f);
}
void CSpell_20123::OnHit() { RegainHalf(*this); }

int CSpell_20124::Animate(int f) { return Anim_00552(f, kAssets20124); }
void CSpell_20124::OnHit() {}

// ---- the heavenly sword

int CSpell_20125::Animate(int f) {
    if (!OpenFrame(*this, f, {75, 40, 160, 0}, kAssets20125)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // These two words differ from those of Anim_20122, and they carry the falling point from frame
    // to frame.
    int32_t& px = animScratch[99992];
    int32_t& py = animScratch[99993];
    if (f == 0) {
        px = TargetX();
        // Starts above the top edge and waits there until frame 36, when the fall begins.
        py = -100;
    }
    const int tx = TargetX(), ty = TargetY();
    if (f >= 36) {
        Add(200 - 3 * (f - 36));
        Rot(*this, tx, 240, 1 + 0.04 * (f - 36), HALF_TURN, img[5]);
        Rot(*this, tx, 240, 1 + 0.04 * (f - 36), HALF_TURN, img[5]);
        Add(500 - 10 * (f - 36));
        if (system != nullptr) {
            for (int n = 0; n < 2; n++) system->DrawImageTurned(tx, 240, 1, 4 - 0.08 * (f - 41), HALF_TURN, img[4], 0);
        }
        // Falls 100 pixels a frame, so the first sparks are at 0 on frame 36 and the point reaches
        // 600 on frame 42. Both spawning loops below use the position after this step.
        py += 100;
        for (int n = 0; n < 10; n++) SpawnComet(*this, 3000, 3999, px, py);
        for (int n = 0; n < 10; n++) {
            int32_t* r = Spawn(*this, 2000, 2999);
            if (r == nullptr) break;
            r[1] = (px + RandomInt(60) - 30) * 100;
            r[2] = (py + RandomInt(60) - 30) * 100;
            r[3] = RandomInt(600) - 300;
            // Between 1 pixel down and 3 pixels up a frame, so most of the dust drifts upwards
            // from the falling point.
            r[4] = 100 - RandomInt(400);
            r[5] = RandomInt(30) + 10;
            r[6] = RandomInt(1);
            r[7] = RandomInt(128) + 128;
            r[8] = RandomInt(359);
            r[9] = 1;
        }
    }
    for (int i = 2000; i <= 2999; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7] * 2 / 3);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, r[8] * DEGREE, img[9]);
        r[0]++;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] -= 8;
    }
    DrawComets(*this, 3000, 3999, img[7], 10, false);
    if (f <= 35) {
        Add(12 * f);
        Rot(*this, tx, ty, 3 + 0.1 * f, 0, img[2]);
    }
    if (f <= 29 && f % 2 == 0) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 1000, 1199);
            if (r == nullptr) break;
            r[1] = TargetX();
            r[2] = TargetY();
            r[3] = RandomInt(200) + 800;
            r[4] = RandomInt(90) + 10;
            r[5] = RandomInt(90) + 10;
            r[6] = RandomInt(150) + 250;
            r[7] = -RandomInt(10) - 8;
            // Negative, unlike the growth in Anim_20121: word 3 starts at 800 to 1000 and loses
            // about 70 a frame, so the streaks close in on the target and are freed after 12 to 15
            // steps.
            r[8] = -RandomInt(1) - 70;
            r[9] = RandomInt(359);
        }
    }
    for (int i = 1000; i <= 1199; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        // Until frame 29 the streaks are held back by f / 60: a word of 300 shows as 75 at frame
        // 15 and 145 at frame 29. From frame 30 it counts in full.
        Add(f <= 29 ? r[6] * f / 60 : r[6]);
        Turned(*this, r[1], r[2], (r[3] / 100.0) * r[4] / 100, (r[3] / 100.0) * r[5] / 100, r[9] * DEGREE, img[0]);
        r[0]++;
        r[6] += r[7];
        r[3] += r[8];
        if (r[3] < 0) r[0] = 0;
    }
    // Two rings on every even frame from 36 to 48 make 14 in all, well within the 100 records. The
    // second call has its own range and picture, so the two sets do not mix.
    Rings(*this, 100, 199, f >= 36 && f <= 48 && f % 2 == 0 ? 2 : 0, img[3]);
    Rings(*this, 0, 99, f >= 36 && f <= 40 ? 2 : 0, img[1]);
    if (f >= 36 && f <= 55) Flash(150 - 8 * (f - 36));
    Shake(*this, f >= 36 && f <= 50 ? 56 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_20125::OnHit() {}

// The summons flash of the underlings' call.
int CSpell_20126::Animate(int f) { return Anim_20007(f, kAssets20126); }
// The boss in slot 13 gives way to its next form, and its arms come back
// where they are down.
void CSpell_20126::OnHit() {
    if (battle == nullptr) return;
    if (CUnit* u = battle->At(13)) {
        // The old unit is destroyed and its slot emptied before the spawn, so that no pointer to a
        // deleted unit is left in the table. If the slot was already empty, the new form appears
        // all the same.
        DeleteUnit(u);
        battle->units[13] = nullptr;
    }
    battle->SpawnEnemy(13, 9360, 1);
    // Unlike slot 13, an arm that still stands is kept with its present state; only an empty slot
    // is filled.
    if (battle->At(15) == nullptr) battle->SpawnEnemy(15, 9361, 1);
    if (battle->At(16) == nullptr) battle->SpawnEnemy(16, 9362, 1);
}

// ---- the scarlet blade

int CSpell::Anim_20127(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 20, 160, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    int32_t& qx = animScratch[99999];
    int32_t& qy = animScratch[99998];
    const int tx = TargetX(), ty = TargetY();
    if (f == 1) {
        // Places the blade 800 pixels back along the slant from a point 40 pixels above the
        // target, about 731 to the left and 325 higher still. It is set on frame 1 and first drawn
        // on frame 10.
        qx = (int32_t)(tx * 100 - std::cos(SLANT) * 80000);
        qy = (int32_t)(ty * 100 - 4000 - std::sin(SLANT) * 80000);
    }
    if (f == 18) {
        // The whole burst of 80 comes on one frame, just after the blade has gone through the
        // target on frame 17.
        for (int n = 0; n < 80; n++) {
            int32_t* r = Spawn(*this, 200, 499);
            if (r == nullptr) break;
            r[1] = (TargetX() - RandomInt(60) + 30) * 100;
            r[2] = (TargetY() - RandomInt(60) + 30) * 100;
            r[3] = RandomInt(359);
            r[4] = RandomInt(2500) + 500;
            r[5] = RandomInt(50) + 5;
            r[6] = RandomInt(359);
            r[7] = RandomInt(200) + 300;
        }
    }
    for (int i = 200; i <= 499; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[5]);
        r[0]++;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        // From 300 to 500 at 15 a frame, a spark is dark after 20 to 34 steps. Its record is not
        // freed, which the pool of 300 allows for a single burst of 80.
        r[7] -= 15;
    }
    if (f >= 10) {
        Add(305 - 5 * f);
        Rot(*this, tx, ty - 40, 4 + 0.03 * (f - 10), 0, img[6]);
        Reset();
    }
    if (f >= 17 && f <= 23) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 500, 599);
            if (r == nullptr) break;
            r[1] = TargetX();
            r[2] = TargetY() - 40;
            r[3] = RandomInt(320) + 50;
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -RandomInt(6) - 12;
        }
    }
    for (int i = 500; i <= 599; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2, r[4] * TENTH, img[7]);
        Reset();
        r[0]++;
        // Only the width shrinks, to 100/104 a frame, while the length stays at 2, so the streaks
        // thin out as they turn.
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        r[6] += r[7];
        // Starting at 500 and losing 12 to 18 a frame, a streak frees its record after 28 to 42
        // steps.
        if (r[6] < 1) r[0] = 0;
    }
    if (f >= 10 && f <= 49) {
        Add(320 - 6 * f);
        // Four layers of added light in one place make a core far brighter than one draw could.
        for (int n = 0; n < 4; n++) Rot(*this, tx, ty - 40, 0.4 + 0.005 * f, 0, img[4]);
        Reset();
    }
    if (f >= 10 && f <= 29) {
        Add(255);
        Turned(*this, qx / 100, qy / 100, 1.6, 2.4 - 0.03 * f, SLANT, img[3]);
        Reset();
        // The step comes after the draw and is 120 pixels along the slant. From 800 pixels out the
        // blade is 80 short of its mark on frame 16 and 40 past it on frame 17.
        qx = (int32_t)(qx + std::cos(SLANT) * 12000);
        qy = (int32_t)(qy + std::sin(SLANT) * 12000);
    }
    if (f >= 10 && f <= 25) Flash(160 - 10 * (f - 10));
    Shake(*this, f >= 10 && f <= 34 ? (35 - f) * 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20127::Animate(int f) { return Anim_20127(f, kAssets20127); }
// A blow that deals damage heals every enemy by ten times that damage.
void CSpell_20127::OnHit() {
    if (battle == nullptr) return;
    // Reads the damage already entered for the target, so it has to be there before this runs. The
    // local copy matters because the loop below writes to the same table.
    const int64_t damage = battle->pendingHp[battle->targetSlot];
    // A miss, a blow of 0 or a pending heal, which is negative, gives the enemies nothing.
    if (damage <= 0) return;
    for (int slot = 12; slot <= 16; slot++) {
        if (battle->At(slot) == nullptr) continue;
        battle->targetFlags[slot] = 100;
        // Assigned, not added, so it replaces whatever was pending for that slot. A blow of 300
        // enters -3000, a heal of 3000, for each occupied slot.
        battle->pendingHp[slot] = -10 * damage;
    }
}
