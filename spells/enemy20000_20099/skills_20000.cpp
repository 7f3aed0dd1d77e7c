// The thrown nut, photosynthesis, the poison sting, hardening, the umbrella
// spin, calling underlings, the ghost's chill and the paralysing strike.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000_20099/enemy_skills.h"

using namespace spell_kit;
using namespace enemy_skill;

namespace {

// The bodies pick pictures by position, so the order in a list matters. NutBody draws 0 and 1 as
// the two layers of the nut, 2 as the splinters and 3 as the flattened glow of the impact.
const BodyAssets kNut = {
    {"img1/Spell/107.png", "img1/Spell/108.png", "img1/Spell/109.png", "img1/Spell/005.png"},
    {"bgm1/SE/Spell/20000.wav"}};
const BodyAssets kPhotosynthesis = {{"img1/Spell/102.png", "img1/Spell/110.png"},
                                    {"bgm1/SE/Spell/20001.wav"}};
// PoisonNeedle sets the order for its callers: 0 and 1 fall on the target, 2 is the glow of the
// hit, 3 the shards and 4 the bubbles.
const BodyAssets kSting = {{"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png",
                            "img1/Spell/113.png", "img1/Spell/075.png"},
                           {"bgm1/SE/Spell/20002.wav"}};
const BodyAssets kHardening = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/20003.wav"}};
const BodyAssets kUmbrella = {{"img1/Spell/077.png", "img1/Spell/076.png"}, {"bgm1/SE/Spell/20006.wav"}};
const BodyAssets kUnderlings = {{}, {"bgm1/SE/Spell/20007.wav"}};
const BodyAssets kChill = {{"img1/Spell/060.png", "img1/Spell/176.png"}, {"bgm1/SE/Spell/20008.wav"}};
const BodyAssets kParalysis = {{"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png"},
                               {"bgm1/SE/Spell/20009.wav", "bgm1/SE/Spell/10000.wav"}};

// The enemy summoned into the free slots by 20007.
constexpr int UNDERLING_ID = 103;

}  // namespace

// ---- the thrown nut

namespace {

// Records 0 to 99 hold the nut and 100 to 199 its splinters, with positions and speeds in
// hundredths of a pixel. Bounce, glow, splinters, flash and shake are tied together only by the
// number 30, so moving the impact means changing them all.
int NutBody(CSpell& s, int f) {
    if (!OpenFrame(s, f, {80, 36, 128, 1}, kNut)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    if (f == 1) {
        if (int32_t* r = Spawn(s, 0, 99)) {
            // Start and speed are matched to frame 30. After 29 moves x has gone from tx + 120 to
            // tx + 4, and y from ty - 30 to about 7 pixels above ty, because the upward speed of
            // 1600 loses 120 a frame.
            r[1] = (tx + 120) * 100;
            r[2] = (ty - 30) * 100;
            r[3] = -400;
            r[4] = -1600;
            r[5] = 100;
            r[6] = 15;
            r[7] = RandomInt(359);
            r[8] = -6;
            r[9] = 0;
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // The brightness in r[9] starts at 0 and gains 12 a frame, so the nut fades in. Both
        // layers share the size in r[5]; the divisors 1000 and 600 make the second five thirds as
        // large as the first.
        Add(r[9]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 1000.0, r[7] * DEGREE, img[0]);
        Add(r[9]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 600.0, r[7] * DEGREE, img[1]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] += r[8];
        r[9] += 12;
        r[4] += 120;
        // This has to follow the gravity step, or the rebound would start at -1480 instead of the
        // full throwing speed. The sideways speed stays, so the nut flies on past the target.
        if (f == 30) r[4] = -1600;  // the nut bounces off the target
    }
    if (f >= 30) {
        const int e = f - 30;
        Add(255 - 7 * e);
        Turned(s, tx, ty, 2.0 + 0.03 * e, (2.0 + 0.03 * e) / 3.0, 0, img[3]);
        Reset();
    }
    if (f == 30) {
        for (int n = 0; n < 20; n++) {
            int32_t* r = Spawn(s, 100, 199);
            if (r == nullptr) break;
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = 700 - RandomInt(1400);
            r[4] = -300 - RandomInt(1050);
            r[5] = 6 + RandomInt(60);
            r[6] = 6 + RandomInt(60);
            r[7] = RandomInt(359);
            r[8] = 5 + RandomInt(3);
        }
    }
    for (int k = 100; k <= 199; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        // Each splinter loses its own r[8] per frame of age, so the burst thins out gradually
        // instead of vanishing at once.
        Add(255 - r[8] * r[0]);
        Turned(s, r[1] / 100, r[2] / 100, r[5] / 100.0, r[6] / 100.0, r[7] * DEGREE, img[2]);
        Reset();
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[4] += 50;
    }
    if (f >= 30 && f <= 39) Flash(320 - 8 * f);
    // The shake falls from 10 at frame 30 to 1 at frame 48. Outside the window it is set to 0, so
    // that no earlier value lingers.
    Shake(s, (f >= 30 && f <= 49) ? (50 - f) / 2 : 0);
    return CloseFrame(s, f);
}

}  // namespace

int CSpell_20000::Animate(int frame) { return NutBody(*this, frame); }
void CSpell_20000::OnHit() {}

// ---- photosynthesis

int CSpell::Anim_20001(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {66, 25, 128, 1}, assets)) return ANIM_DONE;
    // The width must last from one frame's call to the next, so it lives in the scratch array and
    // not in a local.
    int32_t& width = animScratch[99999];
    if (f == 1) width = 2000;
    const int tx = TargetX(), ty = TargetY();
    if (f < 40) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = (tx + RandomInt(60) - 30) * 100;
            // The starting height climbs 2 pixels a frame while r[4] points down the screen, so
            // later motes drop from higher up.
            r[2] = (ty - RandomInt(40) - 2 * f) * 100;
            r[3] = 40 - RandomInt(80);
            r[4] = RandomInt(400);
            r[5] = 33 + RandomInt(66);
            r[6] = 255;
            r[7] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, imageHandles[0]);
        SetBlendMode(BLEND_NONE, 0);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        r[4] += 8;
        r[6] -= 10;
        r[7] += k % 4 + 1;
    }
    Add(20 * f);
    Turned(*this, tx, 200, width / 1000.0, 1.0, 0, imageHandles[1]);
    SetBlendMode(BLEND_NONE, 0);
    // The beam narrows by a factor of 100/110 after each drawing: 2000, 1818, 1652 thousandths.
    // Multiplying first keeps the precision that an integer division would lose.
    width = width * 100 / 110;
    return CloseFrame(*this, f);
}

int CSpell_20001::Animate(int frame) { return Anim_20001(frame, kPhotosynthesis); }
void CSpell_20001::OnHit() {}

// ---- the poison sting and the poison needle

int enemy_skill::PoisonNeedle(CSpell& s, int f, const NeedleNumbers& n, const BodyTiming& t,
                              const BodyAssets& a) {
    // Skills 20002, 20030 and 20044 run this body, so a change here alters all three. What sets
    // them apart belongs in their NeedleNumbers and picture lists.
    if (!OpenFrame(s, f, t, a)) return ANIM_DONE;
    const int tx = s.TargetX(), ty = s.TargetY();
    const int32_t* img = s.imageHandles;
    if (f >= 7 && f <= 16) {
        const int d = f - 7;
        // Over these ten frames picture 0 sinks from 300 to 210 pixels above the target, while
        // picture 1 starts at 420, drops 35 a frame and overtakes it at d = 5. Drawing picture 0
        // twice strengthens its glow.
        Add(300 - 30 * d);
        Rot(s, tx, ty - 300 + 10 * d, n.needleScale, 1.5707961, img[0]);
        Rot(s, tx, ty - 300 + 10 * d, n.needleScale, 1.5707961, img[0]);
        Add(300 - 30 * d);
        Rot(s, tx, ty - 420 + 35 * d, 0.5, 1.5707961, img[1]);
    }
    if (f >= 20) {
        const int e = f - 20;
        const double sx = 3.2 + 0.025 * e;
        Add(255 - 7 * e);
        Turned(s, tx, ty, sx, sx / 3.0, 0, img[2]);
        Turned(s, tx, ty, sx, sx / 3.0, 0, img[2]);
        Reset();
    }
    if (f == 20) {
        // The values go in by position, so they must keep the field order of ShardNumbers. The
        // four plain numbers are common to all callers.
        const ShardNumbers rings = {n.ringWidth,
                                    n.ringWidthRange,
                                    n.ringGrow,
                                    n.ringGrowRange,
                                    600,
                                    400,
                                    n.ringDrop,
                                    n.ringDropRange,
                                    0,
                                    180,
                                    n.ringStrength,
                                    n.ringStrengthRange};
        SpawnShards(s, 40, tx, ty, rings);
    }
    DrawShards(s, img[3]);
    if (f == 20) {
        for (int k = 0; k < n.bubbles; k++) {
            // The bubbles take records 0 to n.bubbles - 1 directly, without Spawn, so r[0] has to
            // be set to 1 by hand or the loop below would skip them.
            int32_t* r = Record(s, k);
            r[0] = 1;
            r[1] = tx * 100;
            r[2] = ty * 100;
            r[3] = RandomInt(2 * n.bubbleVx) - n.bubbleVx;
            r[4] = RandomInt(n.bubbleVyRange) - n.bubbleVyOffset;
            r[5] = 10 + RandomInt(20);
            r[6] = 250 + RandomInt(200);
        }
    }
    for (int k = 0; k < n.bubbles; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(s, r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[4]);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
        // Rise and fade are both added: a negative rise lifts the bubbles ever faster, and a
        // negative fade dims them.
        r[4] += n.bubbleRise;
        r[6] += n.bubbleFade;
    }
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    Shake(s, (f >= 20 && f <= 39) ? (45 - f) / 2 : 0);
    return CloseFrame(s, f);
}

int CSpell_20002::Animate(int frame) {
    static const NeedleNumbers kNumbers = {100, 240, 2,    10,  32,  32,  400, 200,
                                           48,  600, 1400, 400, -60, -14, 1.5};
    return PoisonNeedle(*this, frame, kNumbers, {64, 26, 128, 1}, kSting);
}
void CSpell_20002::OnHit() {}

// ---- hardening

int CSpell_20003::Animate(int frame) { return Anim_00508(frame, kHardening); }
void CSpell_20003::OnHit() {}

// ---- the umbrella spin: every enemy stands ready to act

namespace {

// A record keeps a fixed centre in r[1] and r[2], a radius in r[3] and an angle in r[4]; r[5]
// turns the picture relative to that angle. With centre 40000, 28000, radius 5000 and angle 0 it
// is drawn at 450, 280.
void UmbrellaRing(CSpell& s, int first, int last, int f, int picture, bool forward) {
    for (int k = first; k <= last; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0 || f >= 50) continue;
        const int x = (int)(r[1] + r[3] * std::cos(r[4] * DEGREE));
        const int y = (int)(r[2] + r[3] * std::sin(r[4] * DEGREE));
        Add(10 * r[0]);
        Turned(s, x / 100, y / 100, 1.5, 0.2, (r[4] + r[5]) * DEGREE, picture);
        Reset();
        r[0] += 1;
        // The integer division slows the forward ring in steps: 4 degrees a frame up to frame 10,
        // then 3, 2 and 1, and standing still from frame 41. The other ring keeps turning back by
        // 2.
        r[4] += forward ? (50 - f) / 10 : -2;
    }
}

void SpawnUmbrellaRing(CSpell& s, int first, int last, int offset) {
    // Thirty pictures 12 degrees apart close the full circle, and the 50 records of either range
    // have room for them.
    for (int i = 0; i < 30; i++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) break;
        r[1] = 40000;
        r[2] = 28000;
        r[3] = 5000;
        r[4] = 12 * i;
        r[5] = offset;
    }
}

}  // namespace

int CSpell_20006::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 50, 128, 1}, kUmbrella)) return ANIM_DONE;
    if (f == 1) SpawnUmbrellaRing(*this, 550, 599, -90);
    UmbrellaRing(*this, 550, 599, f, imageHandles[1], false);
    if (f == 1) SpawnUmbrellaRing(*this, 500, 549, 90);
    UmbrellaRing(*this, 500, 549, f, imageHandles[0], true);
    if (f < 50) {
        Add(2 * f);
        DrawBox(0, 0, 800, 600, MakeColour(150, 0, 255), 1);
        Reset();
    }
    // The flash climbs from 0 to 228 at frame 49. Rings and tint stop at frame 50, where the
    // second flash takes over at 100 and fades to 5.
    if (f >= 30 && f <= 49) Flash(12 * (f - 30));
    if (f >= 50 && f <= 69) Flash(100 - 5 * (f - 50));
    return CloseFrame(*this, f);
}

void CSpell_20006::OnHit() {
    if (battle == nullptr) return;
    // Empty slots are passed over. The caster's own slot gets no exception.
    for (int slot = 12; slot <= 16; slot++) {
        if (battle->At(slot) != nullptr) battle->actionGauge[slot] = GAUGE_READY;
    }
}

// ---- calling underlings

int CSpell::Anim_20007(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {80, 55, 0, 0}, assets)) return ANIM_DONE;
    // The flash builds up to 236 at frame 59, drops to 100 at frame 60 and then loses 5 a frame,
    // reaching 0 at frame 80.
    if (f <= 59)
        Flash(4 * f);
    else
        Flash(100 - 5 * (f - 60));
    return CloseFrame(*this, f);
}

int CSpell_20007::Animate(int frame) { return Anim_20007(frame, kUnderlings); }

void CSpell_20007::OnHit() {
    if (battle == nullptr) return;
    // Only levels 1 and 2 have a variant; at another level the hook returns and nobody is called.
    int variant;
    if (level == 1)
        variant = 1;
    else if (level == 2)
        variant = 10;
    else
        return;
    for (int slot = 12; slot <= 16; slot++) {
        // Each empty slot is filled, and a unit already standing in one is never replaced.
        if (battle->At(slot) == nullptr) battle->SpawnEnemy(slot, UNDERLING_ID, variant);
    }
}

// ---- the ghost's chill

int CSpell_20008::Animate(int f) {
    if (!OpenFrame(*this, f, {78, 34, 160, 0}, kChill)) return ANIM_DONE;
    Puffs(*this, f, {0, 99, 2, 40, 40, false, 0, 1});
    return CloseFrame(*this, f);
}
void CSpell_20008::OnHit() {}

// ---- the paralysing strike

int CSpell_20009::Animate(int f) {
    if (!OpenFrame(*this, f, {60, 25, 100, 1}, kParalysis)) return ANIM_DONE;
    const int tx = TargetX(), ty = TargetY();
    const int32_t* img = imageHandles;
    if (f <= 19) {
        Add(10 * f);
        // The glow closes in from 6.2 to 0.5 times its size by frame 19, then the other branch
        // lets it burst open again at 5.0.
        Rot(*this, tx, ty, 6.2 - 0.3 * f, 0, img[1]);
        Reset();
    } else {
        const int e = f - 20;
        Add(128 - 6 * e);
        Rot(*this, tx, ty, 5.0 + 0.03 * e, 0, img[1]);
        Reset();
        Add(255 - 8 * e);
        Rot(*this, tx, ty, 1.8 + 0.04 * e, 0, img[0]);
        Reset();
    }
    // Spawning and drawing must get the same numbers, hence one shared table.
    static const FlyingSparkNumbers kSparks = {20, 640, 2000, 5, 25, 116, 15};
    if (f == 20) SpawnFlyingSparks(*this, 30, 0, 99, tx, ty, kSparks);
    DrawFlyingSparks(*this, 0, 99, img[2], kSparks, false);
    if (f >= 20 && f <= 29) Flash(240 - 8 * f);
    Shake(*this, (f >= 20 && f <= 39) ? (40 - f) / 2 : 0);
    const int result = CloseFrame(*this, f);
    // The result is held back so that this second sound can start after CloseFrame has run, and is
    // then returned unchanged.
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);  // after slot 0
    return result;
}
void CSpell_20009::OnHit() {}
