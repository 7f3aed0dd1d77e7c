// Self-destruction, dissolving fluid, the mists, the stances, the cut, the
// poison, shock and paralysis strikes, rumbling earth, regeneration, biting,
// swallowing, acid rain and the foot sweep.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

const BodyAssets kDetonation = {{"img1/Spell/232.png", "img1/Spell/214.png", "img1/Spell/132.png",
                                 "img1/Spell/207.png", "img1/Spell/053.png"},
                                {"bgm1/SE/Spell/20034.wav"}};
const BodyAssets kFluid = {{"img1/Spell/014.png", "img1/Spell/021.png"}, {"bgm1/SE/Spell/20036.wav"}};
const BodyAssets kParalysisMist = {{"img1/Spell/009.png", "img1/Spell/020.png"}, {"bgm1/SE/Spell/20036.wav"}};
const BodyAssets kSword = {{"img1/Spell/041.png", "img1/Spell/133.png", "img1/Spell/046.png"},
                           {"bgm1/SE/Spell/20037.wav"}};
const BodyAssets kStance = {{"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png"},
                            {"bgm1/SE/Spell/20038.wav"}};
const BodyAssets kCut = {{"img1/Spell/236.png", "img1/Spell/057.png", "img1/Spell/055.png",
                          "img1/Spell/060.png", "img1/Spell/182.png"},
                         {"bgm1/SE/Spell/20039.wav"}};
const BodyAssets kPoison = {{"img1/Spell/114.png", "img1/Spell/025.png", "img1/Spell/075.png"},
                            {"bgm1/SE/Spell/20040.wav"}};
const BodyAssets kSilence = {{"img1/Spell/237.png", "img1/Spell/022.png"}, {"bgm1/SE/Spell/20041.wav"}};
const BodyAssets kShock = {{"img1/Spell/232.png", "img1/Spell/207.png", "img1/Spell/045.png"},
                           {"bgm1/SE/Spell/20042.wav"}};
const BodyAssets kRumble = {{"img1/Spell/053.png"}, {"bgm1/SE/Spell/20043.wav"}};
const BodyAssets kParalysingNeedle = {{"img1/Spell/142.png", "img1/Spell/119.png", "img1/Spell/005.png",
                             "img1/Spell/073.png", "img1/Spell/053.png"},
                            {"bgm1/SE/Spell/20044.wav"}};
const BodyAssets kRegeneration = {{"img1/Spell/043.png"}, {"bgm1/SE/Spell/20029.wav"}};
const BodyAssets kBite = {{"img1/Spell/238.png", "img1/Spell/017.png", "img1/Spell/030.png"},
                          {"bgm1/SE/Spell/20046.wav"}};
const BodyAssets kSwallow = {{"img1/Spell/027.png", "img1/Spell/114.png"}, {"bgm1/SE/Spell/20047.wav"}};
const BodyAssets kAcidRain = {{"img1/Spell/080.png", "img1/Spell/022.png", "img1/Spell/039.png"},
                              {"bgm1/SE/Spell/20048.wav"}};
const BodyAssets kFootSweep = {{"img1/Spell/240.png", "img1/Spell/229.png", "img1/Spell/189.png"},
                               {"bgm1/SE/Spell/20049.wav"}};

// The largest height (thousandths) of a rumbling streak.
constexpr int32_t STREAK_HEIGHT_CAP = 10000000;

// Share of its maximum HP that the swallower regains when its target dies.
constexpr int SWALLOW_HEAL_PERCENT = 20;

// A point `distance` (hundredths) out from (x, y) along `direction` degrees.
int PointX(const int32_t* r) { return (int)(r[1] + r[3] * std::cos(r[4] * DEGREE)) / 100; }
int PointY(const int32_t* r) { return (int)(r[2] + r[3] * std::sin(r[4] * DEGREE)) / 100; }

}  // namespace

// ---- self-destruction

int CSpell::Anim_20034(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {85, 40, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    // While charging, picture 2 swells from 1.5 to about 3 and picture 0 closes in from 20 times
    // its size to 1. Both start at strength 0, so nothing pops into view.
    if (f >= 15 && f <= 34) {
        const int d = f - 15;
        Add(12 * d);
        Rot(*this, tx, ty - 40, 1.5 + 0.08 * d, 0, img[2]);
        Reset();
        Add(6 * d);
        Rot(*this, tx, ty - 40, 20 - d, 0, img[0]);
        Reset();
    }
    if (f >= 35) {
        const int e = f - 35;
        Add(300 - 10 * e);
        Rot(*this, tx, ty - 40, 4 + 0.04 * e, 0, img[0]);
        Reset();
    }
    // New motes stop at the blast, but drawing goes on in each frame so that those under way can
    // finish.
    if (f < 35) SpawnClosingMotes(*this, 0, 99, 2, 2, 8);
    DrawClosingMotes(*this, 0, 99, img[2]);
    if (f == 35) {
        for (int n = 0; n < 48; n++) {
            int32_t* r = Spawn(*this, 1500, 1599);
            if (r == nullptr) break;
            // The rays keep their centre in whole pixels and their angle in tenths of a degree,
            // whereas the sparks in records 200 to 499 use hundredths and whole degrees. The two
            // loops must not be mixed up.
            r[1] = tx;
            r[2] = ty - 40;
            r[3] = 50 + RandomInt(200);
            r[4] = RandomInt(3599);
            r[5] = 8 - RandomInt(16);
            r[6] = 500;
            r[7] = -12 - RandomInt(6);
        }
    }
    for (int k = 1500; k <= 1599; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 100.0, 2.0, r[4] * TENTH, img[1]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 104;
        r[4] += r[5];
        // r[7] is negative, so a ray that starts at 500 fades out within about 28 to 42 frames.
        r[6] += r[7];
    }
    if (f >= 35 && f <= 49) {
        const int e = f - 35;
        // Twelve sparks over 15 frames make 180, which fits the 300 records of this range.
        for (int n = 0; n < 12; n++) {
            int32_t* r = Spawn(*this, 200, 499);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = ty * 100;
            // The blast front moves outwards. At e = 0 the sparks lie up to 80 pixels from the
            // target, at e = 14 between 280 and about 640.
            r[3] = 2000 * e + RandomInt(2000 * e + 8000);
            r[4] = RandomInt(359);
            // Later sparks are smaller: the base is 40 at frame 35 and 12 at frame 49. It would
            // reach 0 at frame 55, so the window cannot be lengthened much without changing this
            // formula.
            r[5] = (110 - 2 * f) + RandomInt(110 - 2 * f);
            r[6] = 200 + RandomInt(120);
            r[7] = 6 + RandomInt(3);
        }
    }
    for (int k = 200; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, PointX(r), PointY(r), r[5] / 100.0, 0, img[3]);
        Rot(*this, PointX(r), PointY(r), r[5] / 150.0, 0, img[4]);
        Reset();
        r[0] += 1;
        r[5] += 1;
        r[6] -= r[7];
    }
    if (f >= 35 && f <= 54) Flash(330 - 6 * f);
    // The shake eases from 8 at frame 35 to 1 at frame 66; the integer division makes it 0 after
    // that.
    Shake(*this, (f >= 35 && f <= 69) ? (70 - f) / 4 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20034::Animate(int f) { return Anim_20034(f, kDetonation); }

void CSpell_20034::OnHit() {
    CUnit* caster = Caster();
    if (battle == nullptr || caster == nullptr) return;
    for (int s = 0; s <= 3; s++) {
        // The caster's current HP becomes the pending damage of each flagged target in slots 0 to
        // 3. It is assigned and not added, so an amount already pending there is replaced.
        if (battle->targetFlags[s] >= 1) battle->pendingHp[s] = caster->hp;
    }
    // This must come after the loop, which still reads the full HP; done first, it would cut the
    // damage to 1. The caster is left with 1 HP even if no target was flagged.
    caster->hp = 1;
}

// ---- dissolving fluid

int CSpell::Anim_20035(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {90, 50, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    // Drops start on frames 0, 8, 16 and 24, each 210 to 270 pixels above the target and up to 40
    // to either side.
    if (f < 30 && f % 8 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + 40 - RandomInt(80)) * 100;
            r[2] = (ty - 210 - RandomInt(60)) * 100;
            r[3] = 0;
            r[4] = 0;
            r[5] = 15 + RandomInt(15);
            r[6] = 0;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int a = r[0];
        Add(r[6]);
        // Up to age 23 this is a falling drop. From 24 on the same picture is drawn about three
        // times as wide as high, as a puddle.
        if (a < 24)
            Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, 0, imageHandles[0]);
        else
            Turned(*this, r[1] / 100, r[2] / 100, r[5] / 33.0, r[5] / 100.0, 0, imageHandles[0]);
        r[0] = a + 1;
        // A drop lies still once it has landed. If its count starts at 1 it moves 22 times, at
        // speeds from 0 to 2100, and falls 231 pixels, which brings it close to the target's
        // height.
        if (r[0] < 24) {
            r[1] += r[3];
            r[2] += r[4];
        }
        r[4] += 100;
        // Fading depends on the frame and not on the drop's age, so all the puddles begin to
        // vanish together at frame 70.
        r[6] += f < 70 ? 15 : -50;
        // The age passes 24 once, so each drop splashes a single time, at the spot where it came
        // to rest.
        if (r[0] == 24) {
            for (int n = 0; n < 8; n++) {
                int32_t* p = Spawn(*this, 1000, 1499);
                if (p == nullptr) break;
                p[1] = r[1];
                p[2] = r[2];
                FillWisp(p, 300);
            }
        }
    }
    // The splashes rise like wisps, ever faster, fading in and out.
    DrawWisps(*this, 1000, 1499, imageHandles[1], 3);
    return CloseFrame(*this, f);
}

int CSpell_20035::Animate(int f) { return Anim_20035(f, kFluid); }
void CSpell_20035::OnHit() {}

// ---- paralysing mist

int CSpell_20036::Animate(int f) { return Anim_01371(f, kParalysisMist); }
void CSpell_20036::OnHit() {}

// ---- readying the sword and regaining the stance

namespace {

// Readying the sword, and regaining the stance with a second glow.
int Stance(CSpell& s, int f, bool regain, const BodyAssets& a) {
    if (!OpenFrame(s, f, {60, 30, 160, 1}, a)) return ANIM_DONE;
    // The effect is centred 40 pixels above the target's point.
    const int tx = s.TargetX(), ty = s.TargetY() - 40;
    const int32_t* img = s.imageHandles;
    if (f <= 19) {
        // The glow gathers for twenty frames, up to strength 304. At frame 20 it gives way to the
        // sword or stance picture, with a flash to cover the change.
        Add(16 * f);
        Rot(s, tx, ty, 1 + 0.02 * f, 0, img[1]);
    } else {
        if (regain) {
            // The second glow starts at 225 and outlasts the others: it passes zero at frame 53,
            // the main picture at 50 and the spreading ring at 40.
            Add(365 - 7 * f);
            Rot(s, tx, ty, 0.66 + 0.01 * f, 0, img[1]);
        }
        Add(750 - 15 * f);
        Rot(s, tx, ty, regain ? 1 : 0.66, 0, img[0]);
        Add(640 - 16 * f);
        Rot(s, tx, ty, 1.6 + 0.05 * (f - 20), 0, img[2]);
    }
    // The flash is strongest at the change of pictures, 90 at frame 20, and is down to 6 at frame
    // 34.
    if (f >= 20 && f <= 34) Flash(210 - 6 * f);
    return CloseFrame(s, f);
}

}  // namespace

// The two stances differ only in the flag, so a change in Stance reaches both.
int CSpell::Anim_20037(int f, const BodyAssets& assets) { return Stance(*this, f, false, assets); }
int CSpell::Anim_20038(int f, const BodyAssets& assets) { return Stance(*this, f, true, assets); }

int CSpell_20037::Animate(int f) { return Anim_20037(f, kSword); }
void CSpell_20037::OnHit() {}
int CSpell_20038::Animate(int f) { return Anim_20038(f, kStance); }
void CSpell_20038::OnHit() {}

// ---- the flashing cut

int CSpell_20039::Animate(int f) { return Anim_01320(f, kCut); }
void CSpell_20039::OnHit() {}

// ---- the poison and shock strikes

int CSpell::Anim_20040(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 25, 160, 1}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f <= 19) {
        Add(10 * f);
        Rot(*this, tx, ty, 6.2 - 0.3 * f, 0, img[1]);
    } else {
        // Written with e = f - 20 these strengths are 128 - 6 * e and 255 - 8 * e, the same curves
        // as in skill 20009. That skill has its own copy of the drawing, so a change here does not
        // reach it.
        Add(248 - 6 * f);
        Rot(*this, tx, ty, 5 + 0.03 * (f - 20), 0, img[1]);
        Add(415 - 8 * f);
        Rot(*this, tx, ty, 1.8 + 0.04 * (f - 20), 0, img[0]);
    }
    static const FlyingSparkNumbers kSparks = {20, 640, 2000, 5, 25, 116, 15};
    // The sparks are made before the draw call, so they already show on frame 20, together with
    // the flash and the first shake.
    if (f == 20) SpawnFlyingSparks(*this, 30, 0, 99, tx, ty, kSparks);
    DrawFlyingSparks(*this, 0, 99, img[2], kSparks, false);
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    Shake(*this, (f >= 20 && f <= 39) ? (40 - f) / 2 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20040::Animate(int f) { return Anim_20040(f, kPoison); }
void CSpell_20040::OnHit() {}
// Shock is the poison strike with other pictures and another sound; timing and movement are
// shared.
int CSpell_20042::Animate(int f) { return Anim_20040(f, kShock); }
void CSpell_20042::OnHit() {}

// ---- mist of silence

int CSpell_20041::Animate(int f) {
    if (!OpenFrame(*this, f, {78, 34, 160, 1}, kSilence)) return ANIM_DONE;
    Puffs(*this, f, {0, 99, 5, 10, 60, false, 0, 1});
    return CloseFrame(*this, f);
}
void CSpell_20041::OnHit() {}

// ---- rumbling earth

int CSpell::Anim_20043(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {66, 36, 160, 0}, assets)) return ANIM_DONE;
    // A new streak rises on every second frame up to frame 50, at most 26 in all, at a random
    // place across the screen.
    if (f <= 50 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 1200, 1499)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 30000;
            r[3] = RandomInt(80) + 60;
            r[4] = 10000;
            r[5] = RandomInt(300) + 100;
            r[6] = 160 - RandomInt(320);
        }
    }
    for (int k = 1200; k <= 1499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[5]);
        Turned(*this, r[1] / 100, r[2] / 100, r[3] / 1000.0, r[4] / 1000.0, 0, imageHandles[0]);
        Reset();
        r[0] += 1;
        // The width sets the streak's life. It starts between 60 and about 140 thousandths and
        // loses 4 a frame, so the streak lasts 16 to about 36 frames.
        r[3] -= 4;
        r[5] -= 10;
        // The height roughly doubles every frame: grown in 64 bits and held
        // at ten thousand times the picture's height, which spans the screen
        // many times over and keeps the drawn corners in range.
        const int64_t h = (int64_t)r[4] + (int64_t)r[4] * 100 / 94;
        // The height goes from 10000 to 20638 after one frame and meets the cap on the tenth.
        // Without the cap it would soon pass the range of the 32-bit record.
        r[4] = h > STREAK_HEIGHT_CAP ? STREAK_HEIGHT_CAP : (int32_t)h;
        r[2] += r[6];
        // A negative width must not reach the next drawing, so the record is freed as soon as it
        // drops below zero.
        if (r[3] < 0) r[0] = 0;
    }
    Shake(*this, f <= 49 ? 10 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20043::Animate(int f) { return Anim_20043(f, kRumble); }
void CSpell_20043::OnHit() {}

// ---- the paralysing needle

int CSpell_20044::Animate(int f) {
    // These are the numbers of skill 20030 except for the last one, which is 0.3 instead of 1.5.
    static const NeedleNumbers kNumbers = {160, 320, 3,    15,   24,  24,  400, 36,
                                           100, 800, 1600, 1000, -32, -12, 0.3};
    return PoisonNeedle(*this, f, kNumbers, {64, 26, 128, 1}, kParalysingNeedle);
}
void CSpell_20044::OnHit() {}

// ---- regeneration

int CSpell_20045::Animate(int f) { return Anim_00633(f, kRegeneration); }

// The animation only shows the effect; the HP is restored here. Skill 20029 uses the same
// animation but leaves this hook empty.
void CSpell_20045::OnHit() { RegainMaxHpPercent(*this); }

// ---- biting

int CSpell_20046::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 24, 160, 0}, kBite)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    if (f >= 20) {
        // The bite mark appears at strength 400 and fades to 0 at frame 60 without changing its
        // size.
        Add(600 - 10 * f);
        Rot(*this, tx, ty - 40, 2, 0, imageHandles[2]);
    }
    if (f == 20) {
        for (int n = 0; n < 50; n++) {
            int32_t* r = Spawn(*this, 100, 499);
            if (r == nullptr) break;
            // f is 20 inside this block, so the motes are scattered up to 100 pixels around the
            // target's middle.
            r[1] = (tx + 5 * f - RandomInt(10 * f)) * 100;
            r[2] = (ty + 5 * f - 40 - RandomInt(10 * f)) * 100;
            FillMote(r);
        }
    }
    DrawMotes(*this, 100, 499, imageHandles[1]);
    Blades(*this, f, 270, -40, 60, 2, 0);
    if (f >= 20 && f <= 34) Flash(280 - 8 * f);
    // The jolt is twice as strong as in the poison strike: 20 at frame 20, down to 1 at frame 39.
    Shake(*this, (f >= 20 && f <= 39) ? 40 - f : 0);
    return CloseFrame(*this, f);
}

// The bite heals by the damage and a tenth of it more per level above 1.
void CSpell_20046::OnHit() {
    const int64_t heal = DrainFromTarget(*this);
    // The tenth is taken before multiplying, so its remainder is dropped: an amount of 57 at level
    // 3 adds 5 * 2 = 10. Level 1 adds nothing.
    if (heal != 0) battle->pendingHp[battle->actorSlot] += heal / 10 * (level - 1);
}

// ---- swallowing whole

// The swallowing's body; later sets run it with their own pictures.
int CSpell::Anim_20047(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    int32_t& size = animScratch[99900];
    // The size must outlive the call, so it is kept in scratch and set again at frame 0 of each
    // run. Without this the glow would start at whatever the last use left there.
    if (f == 0) size = 5500;
    Add(20 * f);
    Rot(*this, tx, ty - 40, size / 1000.0, 0, imageHandles[0]);
    // The divisor grows by one every three frames, so the glow shrinks faster and faster. It is
    // drawn first and reduced after: 5500, then 5445.
    size = size * 100 / (f / 3 + 101);
    Add(320 - 10 * f);
    // Picture 1 opens from nothing as picture 0 closes, and has faded out by frame 32.
    Rot(*this, tx, ty - 40, 0.5 * f, 0, imageHandles[1]);
    if (f <= 39) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(*this, 0, 499);
            if (r == nullptr) break;
            // The square in which motes appear widens with time, to 150 pixels either way at frame
            // 10. At most 120 are made, well within the 500 records.
            r[1] = (tx + 15 * f - RandomInt(30 * f)) * 100;
            r[2] = (ty + 15 * f - RandomInt(30 * f)) * 100;
            FillMote(r);
        }
    }
    DrawMotes(*this, 0, 499, imageHandles[0]);
    return CloseFrame(*this, f);
}

int CSpell_20047::Animate(int f) { return Anim_20047(f, kSwallow); }

// The battle clears the death marks just before this hook and sets them only
// afterwards, so the hook looks ahead: a hit target whose pending damage
// reaches its HP is swallowed, and the caster regains a fifth of its HP.
void CSpell_20047::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    const int t = battle->targetSlot;
    CUnit* target = battle->At(t);
    if (target == nullptr || battle->targetFlags[t] < 1) return;
    // Nothing pending, or a healing amount, does not count. With 300 HP left, 300 pending damage
    // is enough and 299 is not.
    if (battle->pendingHp[t] <= 0 || battle->pendingHp[t] < target->hp) return;
    const int64_t maxHp = caster->stats[STAT_MAX_HP];
    // The gain goes straight to the caster's HP and not through pendingHp, so the cap has to be
    // applied here. With 900 of 1000 HP, the 200 gained would give 1100, which is held at 1000.
    caster->hp += MulDiv64(maxHp, SWALLOW_HEAL_PERCENT, 100);
    if (caster->hp > maxHp) caster->hp = maxHp;
}

// ---- acid rain

// The falling streaks and fading glints of the rain; later sets run it with
// their own pictures.
int CSpell::Anim_20048(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {60, 30, 160, 0}, assets)) return ANIM_DONE;
    // The glints fade in and out like the puffs of the mists.
    Puffs(*this, f, {500, 599, 4, 10, 60, true, 2, 1});
    // The rain of 692.
    Rain(*this, imageHandles[0], true);
    return CloseFrame(*this, f);
}
int CSpell_20048::Animate(int f) { return Anim_20048(f, kAcidRain); }
void CSpell_20048::OnHit() {}

// ---- the foot sweep

int CSpell_20049::Animate(int f) { return Anim_01330(f, kFootSweep); }
void CSpell_20049::OnHit() {}
