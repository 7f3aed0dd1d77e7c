// Piercing light, melting, the lava flow, the light bullets, the crimson fang,
// the void flash claw and digestion.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

const BodyAssets kAssets20093 = {{"img1/Spell/254.png", "img1/Spell/078.png", "img1/Spell/075.png"},
                                 {"bgm1/SE/Spell/20049.wav"}};
const BodyAssets kAssets20094 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20095 = {{"img1/Spell/207.png", "img1/Spell/053.png"}, {"bgm1/SE/Spell/20095.wav"}};
const BodyAssets kAssets20096 = {{"img1/Spell/010.png", "img1/Spell/045.png", "img1/Spell/259.png"},
                                 {"bgm1/SE/Spell/00710.wav", "bgm1/SE/Spell/20095.wav"}};
// Slot 4 is left empty so that the two fragment pictures land in slots 5 and 6, where Anim_20097
// looks for them.
const BodyAssets kAssets20097 = {{"img1/Spell/048.png", "img1/Spell/049.png", "img1/Spell/050.png",
                                  "img1/Spell/051.png", nullptr, "img1/Spell/133.png", "img1/Spell/020.png"},
                                 {"bgm1/SE/Spell/20097.wav"}};
// The drawing code uses img[3], img[4] and img[5], so the three null entries must stay in front.
const BodyAssets kAssets20098 = {
    {nullptr, nullptr, nullptr, "img1/Spell/078.png", "img1/Spell/118.png", "img1/Spell/111.png"},
    {"bgm1/SE/Spell/20098.wav"}};
const BodyAssets kAssets20099 = {{"img1/Spell/017.png", "img1/Spell/022.png"}, {"bgm1/SE/Spell/20036.wav"}};

}  // namespace

int CSpell::Anim_20097(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 24, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    Blades(*this, f, 290, 0, 50, 2, 0);
    int32_t* words = animScratch.Words();
    // The slash marks are records of twenty words, 100-499.
    auto mark = [&](int r) { return words + 20 * r; };
    // The eight marks appear one frame before the fragments and the flash, which start at frame
    // 18.
    if (f == 17) {
        for (int n = 0; n < 8; n++) {
            int32_t* m = nullptr;
            // The search ends as soon as m is set, so it yields the first free record. If none is
            // free, m stays null and the remaining marks are given up.
            for (int r = 100; r <= 499 && m == nullptr; r++) {
                if (mark(r)[0] == 0) m = mark(r);
            }
            if (m == nullptr) break;
            m[0] = 1;
            m[1] = 100 * (tx + 60 - RandomInt(120));
            m[2] = 100 * (ty + 60 - RandomInt(120));
            m[3] = 33 + RandomInt(33);
            m[4] = 1 + RandomInt(1);
            m[5] = RandomInt(359);
            m[6] = 1 + RandomInt(2);
            m[10] = 10 + RandomInt(30);
            m[11] = 1 + RandomInt(2);
            m[12] = 120 + RandomInt(30);
            m[13] = -4 - RandomInt(2);
            m[14] = RandomInt(359);
        }
    }
    for (int r = 100; r <= 499; r++) {
        int32_t* m = mark(r);
        if (m[0] <= 0) continue;
        // The glow depends on the mark's age: 370 when new, 10 at age 13 and below zero after
        // that.
        Add(400 - 30 * m[0]);
        Rot(*this, m[1] / 100, m[2] / 100, m[3] / 100.0, m[5] * DEGREE, img[3]);
        Rot(*this, m[1] / 100, m[2] / 100, m[3] / 75.0, m[5] * 1.5 * DEGREE, img[3]);
        Add(255);
        // The height of the cut shrinks each frame, and a negative one is not drawn, as it would
        // turn the picture over. A cut that starts at 120 and loses 4 a frame reaches 0 after
        // thirty frames and is left out from the next.
        if (m[12] >= 0) {
            for (int k = 0; k < 2; k++) {
                Turned(*this, m[1] / 100, m[2] / 100, m[10] / 100.0, m[12] / 100.0, m[14] * DEGREE, img[1]);
            }
        }
        m[0] += 1;
        m[3] += m[4];
        m[5] += m[6];
        m[10] += m[11];
        m[12] += m[13];
    }
    if (f == 18) {
        for (int n = 0; n < 80; n++) {
            int32_t* r = Spawn(*this, 1000, 1499);
            if (r == nullptr) break;
            r[1] = 100 * (tx + 120 - RandomInt(240));
            r[2] = 100 * (ty + 120 - RandomInt(240));
            r[3] = RandomInt(359);
            r[4] = 500 + RandomInt(500);
            r[5] = 5 + RandomInt(50);
            r[6] = RandomInt(359);
            r[7] = 300 + RandomInt(200);
        }
    }
    for (int k = 1000; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // Each fragment is laid down twice, first as a solid body at half strength, then with a
        // glow on top at full strength. r[7] loses 15 a frame, so a start of 300 is used up after
        // twenty frames.
        Alpha(r[7] / 2);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[6]);
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] * DEGREE, img[5]);
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[4] = r[4] * 100 / 110;
        r[7] -= 15;
    }
    if (f >= 18 && f <= 27) Flash(280 - 10 * f);
    Reset();
    Shake(*this, (f >= 18 && f <= 32) ? 2 * (34 - f) : 0);
    return CloseFrame(*this, f);
}

int CSpell_20093::Animate(int f) {
    if (!OpenFrame(*this, f, {58, 16, 160, 0}, kAssets20093)) return ANIM_DONE;
    const int ty = TargetY();
    Add(400 - 6 * f);
    Turned(*this, 400, ty - 40, 2, 6 - 0.1 * f, 0, imageHandles[0]);
    Add(400 - 6 * f);
    // The head of the light moves 70 pixels a frame and passes x = 800 by frame 12. The motes
    // below are placed around the same x, so the two uses of 70 * f must change together.
    Rot(*this, 70 * f, ty - 40, 0.66, 0, imageHandles[1]);
    Reset();
    if (f <= 19) {
        for (int n = 0; n < 8; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            r[1] = (70 * f + 40 - RandomInt(80)) * 100;
            r[2] = (ty - 40) * 100;
            // The position is set here, and FillSpunMote is left to set the rest of the record.
            FillSpunMote(r);
        }
    }
    // The motes of 20179 and of 761.
    DrawSpunMotes(*this, 0, 499, imageHandles[2]);
    if (f <= 19) Flash(100 - 5 * f);
    Shake(*this, f <= 29 ? (30 - f) / 2 : 0);
    return CloseFrame(*this, f);
}
void CSpell_20093::OnHit() {}

// The same shared body and the same files as CSpell_20082.
int CSpell_20094::Animate(int f) { return Anim_00508(f, kAssets20094); }
void CSpell_20094::OnHit() {}

int CSpell_20095::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20095)) return ANIM_DONE;
    // The strength climbs to 348 at frame 29, restarts at 255 on frame 30 and is down to 3 at
    // frame 51.
    Add(f < 30 ? 12 * f : 615 - 12 * f);
    // The centre lies 300 pixels beyond the left edge and the size grows by 1.5 a frame, so the
    // flow seems to push in from the left.
    Rot(*this, -300, TargetY() - 40, f * 5 * 0.3, 0, imageHandles[0]);
    Reset();
    if (f <= 39) SpawnSpecks(*this, f, 12);
    // This pass draws picture 0 for every live speck and leaves the records unchanged. DrawMotes
    // then goes over the same range with picture 1, which therefore lies on top.
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Alpha(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[6] / 1000.0, 0, imageHandles[0]);
        Reset();
    }
    DrawMotes(*this, 0, 499, imageHandles[1]);
    return CloseFrame(*this, f);
}
void CSpell_20095::OnHit() {}

int CSpell_20096::Animate(int f) {
    if (!OpenFrame(*this, f, {88, 50, 160, 1}, kAssets20096)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    static const FlyingSparkNumbers kEmbers = {30, 500, 2500, 5, 70, 110, 9};
    // The three kinds of particle share one store: meteors in 0-99, growing sparks in 1000-1999
    // and embers in 2000-2199. The ranges must not overlap. Six embers a frame for twenty frames
    // make 120, which fits the 200 places.
    if (f >= 20 && f <= 39) SpawnFlyingSparks(*this, 6, 2000, 2199, tx, ty, kEmbers);
    DrawFlyingSparks(*this, 2000, 2199, img[2], kEmbers, false);
    // One meteor starts on each sixth frame, the last at frame 30.
    if (f < 36 && f % 6 == 0) SpawnMeteor(*this, tx, ty);
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // r[3] is the distance left along the angle r[5], as with the needles of CSpell_20083, but
        // here the values are whole pixels and are not divided by 100.
        const int px = r[1] + (int)(r[3] * std::cos(r[5] * DEGREE));
        const int py = r[2] + (int)(r[3] * std::sin(r[5] * DEGREE));
        // The meteors of 505 and of 710 and 770.
        FallingMeteor(*this, r, px, py, img[0]);
    }
    DrawMeteorTrails(*this, img[1]);
    DrawGrowingSparks(*this, 1000, 1999, img[1]);
    if (f >= 20 && f <= 31) Flash(240 - 6 * f);
    // A second flash starts again at 120 on frame 32, just after the first has sunk from 120 to
    // 54. The shake below follows the same two beats.
    if (f >= 32 && f <= 51) Flash(312 - 6 * f);
    int shake = 0;
    if (f >= 20 && f <= 31)
        shake = 38 - f;
    else if (f >= 32 && f <= 47)
        shake = 51 - f;
    Shake(*this, shake);
    Reset();
    // The result is kept so that the second sound can still be started before the method returns.
    const int result = CloseFrame(*this, f);
    if (f == 15 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}
void CSpell_20096::OnHit() {}

int CSpell_20097::Animate(int f) { return Anim_20097(f, kAssets20097); }
void CSpell_20097::OnHit() {}

int CSpell_20098::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, kAssets20098)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The sparks are drawn and moved before the bullets, so they lie beneath them, and a spark
    // given off in this frame is first drawn in the next.
    for (int k = 100; k <= 999; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 1000.0, 0, img[3]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        r[3] = r[3] * 100 / 120;
        r[5] = r[5] * 100 / 105;
        // Freeing matters here because the bullets keep giving off sparks. A spark of size 120
        // shrinks to 19 in 31 steps, and its record can then be used again.
        if (r[5] < 20) r[0] = 0;
    }
    // Frames 0, 4, 8, 12 and 16 each send one bullet, from 100 pixels left of the screen and with
    // heading 0, straight to the right.
    if (f < 20 && f % 4 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = -10000;
            r[2] = (TargetY() + 80 - RandomInt(160)) * 100;
            r[3] = 7000;
            r[4] = 0;
            r[7] = 200;
            r[8] = 500;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        // The beam across the screen belongs to the bullet and fades with its age, from 247 at age
        // 1 to 7 at age 31.
        Add(255 - 8 * r[0]);
        Turned(*this, 400, r[2] / 100, 1.2, 0.2, 0, img[5]);
        Alpha(128);
        Turned(*this, r[1] / 100, r[2] / 100, r[7] / 100.0, r[8] / 100.0, 0, img[4]);
        Add(255);
        Turned(*this, r[1] / 100, r[2] / 100, r[7] / 100.0, r[8] / 100.0, 0, img[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[3], r[4] * DEGREE);
        r[2] += StepY(r[3], r[4] * DEGREE);
        // Speed and length grow by a tenth each frame, 7000 to 7700 to 8470, so the bullet
        // stretches as it accelerates. The product is taken in 64 bits before it is cut back to
        // 32.
        r[3] = (int32_t)((int64_t)r[3] * 110 / 100);
        r[8] = (int32_t)((int64_t)r[8] * 110 / 100);
        for (int n = 0; n < 5; n++) {
            int32_t* p = Spawn(*this, 100, 999);
            if (p == nullptr) break;
            // The bullet has already moved, so the sparks start at its new place. Five bullets
            // give off 25 a frame; when records 100-999 are full, the rest are dropped.
            p[1] = r[1];
            p[2] = r[2];
            p[3] = RandomInt(2000) + 400;
            p[4] = RandomInt(359);
            p[5] = RandomInt(240) + 120;
            p[6] = RandomInt(150) + 200;
        }
    }
    int shake = 0;
    if (f <= 19)
        shake = 20;
    else if (f <= 29)
        shake = (30 - f) * 2;
    Shake(*this, shake);
    return CloseFrame(*this, f);
}
void CSpell_20098::OnHit() {}

int CSpell_20099::Animate(int f) { return Anim_20035(f, kAssets20099); }
void CSpell_20099::OnHit() { DrainFromTarget(*this); }
