// The element bolts (one opponent) and storms (all opponents): 20004, 20005
// and the eight element pairs 20010-20025.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

// Bolts: streak, arrow, shards, glow, sparks.
const BodyAssets kBolt20004 = {{"img1/Spell/115.png", "img1/Spell/116.png", "img1/Spell/117.png",
                                "img1/Spell/015.png", "img1/Spell/014.png"},
                               {"bgm1/SE/Spell/20004.wav"}};
// Bolt picks pictures by position, so their order must match img[0] to img[4]. With the first two
// swapped, the arrow picture would lie still as the streak and the streak picture would fly.
const BodyAssets kBolt20010 = {{"img1/Spell/177.png", "img1/Spell/178.png", "img1/Spell/089.png",
                                "img1/Spell/046.png", "img1/Spell/016.png"},
                               {"bgm1/SE/Spell/20010.wav"}};
const BodyAssets kBolt20012 = {{"img1/Spell/195.png", "img1/Spell/059.png", "img1/Spell/055.png",
                                "img1/Spell/106.png", "img1/Spell/017.png"},
                               {"bgm1/SE/Spell/20012.wav"}};
// The five pictures are those of 20004 and only the sound path differs, so a repainted file
// changes both bolts.
const BodyAssets kBolt20016 = {{"img1/Spell/115.png", "img1/Spell/116.png", "img1/Spell/117.png",
                                "img1/Spell/015.png", "img1/Spell/014.png"},
                               {"bgm1/SE/Spell/20016.wav"}};
const BodyAssets kBolt20014 = {{"img1/Spell/167.png", "img1/Spell/142.png", "img1/Spell/094.png",
                                "img1/Spell/005.png", "img1/Spell/053.png"},
                               {"bgm1/SE/Spell/20014.wav"}};
const BodyAssets kBolt20018 = {{"img1/Spell/111.png", "img1/Spell/112.png", "img1/Spell/068.png",
                                "img1/Spell/071.png", "img1/Spell/070.png"},
                               {"bgm1/SE/Spell/20018.wav"}};
const BodyAssets kBolt20020 = {{"img1/Spell/196.png", "img1/Spell/197.png", "img1/Spell/198.png",
                                "img1/Spell/019.png", "img1/Spell/100.png"},
                               {"bgm1/SE/Spell/20020.wav"}};
const BodyAssets kBolt20024 = {{"img1/Spell/156.png", "img1/Spell/199.png", "img1/Spell/200.png",
                                "img1/Spell/019.png", "img1/Spell/031.png"},
                               {"bgm1/SE/Spell/20024.wav"}};
const BodyAssets kBolt20022 = {{"img1/Spell/161.png", "img1/Spell/112.png", "img1/Spell/113.png",
                                "img1/Spell/114.png", "img1/Spell/075.png"},
                               {"bgm1/SE/Spell/20022.wav"}};
// Storms: swirl, two rings.
const BodyAssets kStorm20005 = {{"img1/Spell/109.png", "img1/Spell/120.png", "img1/Spell/121.png"},
                                {"bgm1/SE/Spell/20005.wav"}};
const BodyAssets kStorm20011 = {{"img1/Spell/179.png", "img1/Spell/180.png", "img1/Spell/181.png"},
                                {"bgm1/SE/Spell/20011.wav"}};
const BodyAssets kStorm20013 = {{"img1/Spell/182.png", "img1/Spell/183.png", "img1/Spell/184.png"},
                                {"bgm1/SE/Spell/20013.wav"}};
const BodyAssets kStorm20015 = {{"img1/Spell/185.png", "img1/Spell/181.png", "img1/Spell/186.png"},
                                {"bgm1/SE/Spell/20015.wav"}};
// Shares its three pictures with 20005; only the sound path is its own.
const BodyAssets kStorm20017 = {{"img1/Spell/109.png", "img1/Spell/120.png", "img1/Spell/121.png"},
                                {"bgm1/SE/Spell/20017.wav"}};
const BodyAssets kStorm20019 = {{"img1/Spell/187.png", "img1/Spell/188.png", "img1/Spell/180.png"},
                                {"bgm1/SE/Spell/20019.wav"}};
const BodyAssets kStorm20021 = {{"img1/Spell/189.png", "img1/Spell/121.png", "img1/Spell/190.png"},
                                {"bgm1/SE/Spell/20021.wav"}};
const BodyAssets kStorm20023 = {{"img1/Spell/191.png", "img1/Spell/192.png", "img1/Spell/188.png"},
                                {"bgm1/SE/Spell/20023.wav"}};
const BodyAssets kStorm20025 = {{"img1/Spell/193.png", "img1/Spell/194.png", "img1/Spell/184.png"},
                                {"bgm1/SE/Spell/20025.wav"}};

// The bolt: load frame 1 (20004) or 0 (20014); the dark bolt draws its streak
// under alpha blending, three times.
int Bolt(CSpell& s, int f, int loadFrame, bool dark, const BodyAssets& a) {
    // On false nothing is drawn and ANIM_DONE goes back at once; otherwise the frame runs on to
    // CloseFrame, whose result is returned.
    if (!OpenFrame(s, f, {70, 26, 128, loadFrame}, a)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    // Streak.
    const int streak = f <= 19 ? (9 * f < 180 ? 9 * f : 180) : 260 - 4 * f;
    // The strength climbs 9 a frame to 171 at frame 19, then starts again from 180 at frame 20 and
    // loses 4 a frame, reaching 0 at frame 65.
    SetBlendMode(dark ? BLEND_ALPHA : BLEND_ADD, streak);
    // The angle is -70 degrees in radians, the same line the arrow flies along, so the two must
    // change together. The streak thickens from 0.4 at frame 0 to 1.2 at frame 20. Repeated alpha
    // passes cover more of what lies beneath, which makes the dark streak denser.
    for (int k = 0; k < (dark ? 3 : 1); k++) Turned(s, tx, ty, 2.0, 0.4 + 0.04 * f, -1.2217303, img[0]);
    Reset();
    // Glow.
    if (f >= 20) {
        const double sx = 3.2 + 0.025 * (f - 20);
        // Fades by 7 a frame: 255 at frame 20, 3 at frame 56.
        Add(255 - 7 * (f - 20));
        // Drawn twice on the same spot, because additive passes sum and so double the light.
        Turned(s, tx, ty, sx, sx / 3, 0, img[3]);
        Turned(s, tx, ty, sx, sx / 3, 0, img[3]);
        Reset();
    }
    // Shards.
    if (f == 20) SpawnShards(s, 40, tx, ty, {160, 320, 2, 10, 600, 400, 32, 32, 0, 180, 400, 200});
    // Runs on each frame, while the burst is spawned on frame 20 alone; the records carry the
    // shards from one frame to the next.
    DrawShards(s, img[2]);
    // Sparks.
    if (f == 20) {
        for (int n = 0; n < 40; n++) {
            // Nothing here writes r[0], yet the loop below skips records where it is 0 or less, so
            // Spawn has to leave it positive. A null result ends the burst early with fewer
            // sparks.
            int32_t* r = Spawn(s, 200, 299);
            if (r == nullptr) break;
            // Positions and speeds are whole numbers in hundredths of a pixel, which keeps slow
            // movement exact enough; drawing divides by 100.
            r[1] = (tx + 60 - RandomInt(120)) * 100;
            r[2] = (ty + 40 - RandomInt(80)) * 100;
            r[3] = 400 - RandomInt(800);
            // Screen y grows downwards, so the negative speed throws the spark up, by at least 4
            // pixels a frame at first.
            r[4] = -400 - RandomInt(1400);
            r[5] = 128 + RandomInt(128);
            r[6] = 2 + RandomInt(14);
            r[7] = 0;
            r[8] = RandomInt(359);
        }
    }
    for (int k = 200; k <= 299; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Plain(r[1] / 100, r[2] / 100, r[6] / 100.0, r[8] * DEGREE, img[4]);
        r[0] += 1;
        // Moving comes after drawing, so a spark is first seen at its spawn point, and before the
        // damping, so its first step has full speed.
        r[1] += r[3];
        r[2] += r[4];
        r[6] += r[7];
        r[5] -= 4;
        // Drag by integer division: 400 becomes 388, and the vertical -1800 below becomes -1666.
        // Truncation towards zero brings small speeds to an exact stop, as 1 * 100 / 103 is 0.
        r[3] = r[3] * 100 / 103;
        r[4] = r[4] * 100 / 108;
    }
    // Arrow.
    if (f == 20) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            r[1] = tx * 100;
            r[2] = ty * 100;
            // The distance from the target in hundredths of a pixel. It starts at 600 pixels and
            // loses 60 a frame, so the arrow is on the target at frame 30 and then flies out on
            // the other side.
            r[3] = 60000;
            r[4] = -70;
            r[5] = -6000;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // r[1] and r[2] stay fixed at the target; only the distance r[3] changes. At -70 degrees
        // the first position is about 205 pixels right of the target and 564 above it.
        const int x = (int)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int y = (int)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Turned(s, x / 100, y / 100, 2.0, 0.66, r[4] * DEGREE, img[1]);
        Reset();
        r[3] += r[5];
    }
    // The flash weakens from 80 at frame 20 to 8 at frame 29.
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    // Falls from 12 at frame 20 to 3 at frame 39; outside that window 0 is passed.
    Shake(s, (f >= 20 && f <= 39) ? (45 - f) / 2 : 0);
    return CloseFrame(s, f);
}

// Binds its own pictures instead of taking them as an argument, since 20022 alone uses the dark
// form.
int DarkBolt(CSpell& s, int f) { return Bolt(s, f, 0, true, kBolt20022); }

}  // namespace

int CSpell::Anim_20004(int f, const BodyAssets& assets) { return Bolt(*this, f, 1, false, assets); }

int CSpell::Anim_20014(int f, const BodyAssets& assets) { return Bolt(*this, f, 0, false, assets); }

int CSpell::Anim_20005(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 140, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Rings open from the screen centre.
    const CloudNumbers rings = {0, 99, 400, 300, 64, 1};
    // Fires on the even frames 0 to 28, fifteen times. The same rings value must go to SpawnCloud
    // and DrawClouds so that both work on the same records.
    if (f <= 28 && f % 2 == 0) SpawnCloud(*this, rings, 1);
    DrawClouds(*this, rings);
    // Sparks spiral out about the point above the target.
    if (f >= 8 && f <= 37) {
        for (int n = 0; n < 4; n++) {
            // Four a frame over 30 frames makes at most 120 sparks, well inside this range of 300
            // records.
            int32_t* r = Spawn(*this, 300, 599);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = (ty - RandomInt(100)) * 100;
            r[3] = 8000 + RandomInt(16000);
            r[4] = RandomInt(359);
            // Width and height are drawn separately, so the sparks differ in shape as well as in
            // size.
            r[5] = 6 + RandomInt(60);
            r[6] = 6 + RandomInt(60);
            r[7] = RandomInt(359);
            r[8] = 4 + RandomInt(4);
        }
    }
    for (int k = 300; k <= 599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int x = (int)(r[1] + std::cos(r[4] * DEGREE) * r[3]);
        const int y = (int)(r[2] + std::sin(r[4] * DEGREE) * r[3]);
        Add(255);
        Turned(*this, x / 100, y / 100, r[5] / 100.0, r[6] / 100.0, r[7] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        // The radius grows by 4 percent a frame: 8000, 8320, 8652. The product is taken in 64 bits
        // because a 32-bit one would overflow once the radius passed about 20.6 million.
        r[3] = (int32_t)((int64_t)r[3] * 104 / 100);
        r[4] += r[8];
    }
    int shake = 0;
    if (f <= 19)
        shake = f / 2;
    else if (f <= 39)
        shake = 10;
    else if (f <= 59)
        shake = (60 - f) / 2;
    // The shake rises to 9 by frame 19, holds 10 for frames 20 to 39, and sinks from 10 at frame
    // 40 to 0 at frame 59, so it neither starts nor stops with a jump.
    Shake(*this, shake);
    return CloseFrame(*this, f);
}

// clang-format off
int CSpell_20004::Animate(int f) { return Anim_20004(f, kBolt20004); }
int CSpell_20010::Animate(int f) { return Anim_20004(f, kBolt20010); }
int CSpell_20012::Animate(int f) { return Anim_20004(f, kBolt20012); }
int CSpell_20016::Animate(int f) { return Anim_20004(f, kBolt20016); }
// This group differs from the one above only in the load frame, 0 instead of 1.
int CSpell_20014::Animate(int f) { return Anim_20014(f, kBolt20014); }
int CSpell_20018::Animate(int f) { return Anim_20014(f, kBolt20018); }
int CSpell_20020::Animate(int f) { return Anim_20014(f, kBolt20020); }
int CSpell_20024::Animate(int f) { return Anim_20014(f, kBolt20024); }
int CSpell_20022::Animate(int f) { return DarkBolt(*this, f); }
int CSpell_20005::Animate(int f) { return Anim_20005(f, kStorm20005); }
int CSpell_20011::Animate(int f) { return Anim_20005(f, kStorm20011); }
int CSpell_20013::Animate(int f) { return Anim_20005(f, kStorm20013); }
int CSpell_20015::Animate(int f) { return Anim_20005(f, kStorm20015); }
int CSpell_20017::Animate(int f) { return Anim_20005(f, kStorm20017); }
int CSpell_20019::Animate(int f) { return Anim_20005(f, kStorm20019); }
int CSpell_20021::Animate(int f) { return Anim_20005(f, kStorm20021); }
int CSpell_20023::Animate(int f) { return Anim_20005(f, kStorm20023); }
int CSpell_20025::Animate(int f) { return Anim_20005(f, kStorm20025); }

// None of these ids has a row in kStatuses, and the empty bodies add nothing at the hit.
void CSpell_20004::OnHit() {} void CSpell_20005::OnHit() {} void CSpell_20010::OnHit() {}
void CSpell_20011::OnHit() {} void CSpell_20012::OnHit() {} void CSpell_20013::OnHit() {}
void CSpell_20014::OnHit() {} void CSpell_20015::OnHit() {} void CSpell_20016::OnHit() {}
void CSpell_20017::OnHit() {} void CSpell_20018::OnHit() {} void CSpell_20019::OnHit() {}
void CSpell_20020::OnHit() {} void CSpell_20021::OnHit() {} void CSpell_20022::OnHit() {}
void CSpell_20023::OnHit() {} void CSpell_20024::OnHit() {} void CSpell_20025::OnHit() {}
// clang-format on
