// The attack family: attack, magic attack, the two counters and the special
// strike counter, with their shared strike animation.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/basic/basic_actions.h"

// Plays the strike shared by the five actions here, frame by frame, and applies what a landed
// plain attack adds to its caster. Each Animate passes its asset set to Anim_10000, which loads on
// frame 1, bursts on frame 20, reports the hit from frame 25 and releases on frame 60. Frames must
// arrive in order, because the handles and the sparks live in the spell between calls. The two
// plain attacks go on to AttackLanded in OnHit; the counters do nothing there.
const StrikeAssets STRIKE_PHYSICAL = {"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png",
                                      "bgm1/SE/Spell/10000.wav"};
const StrikeAssets STRIKE_MAGIC = {"img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png",
                                   "bgm1/SE/Spell/10000.wav"};

namespace {

constexpr int kStrikeLength = 60;
constexpr int kStrikeHit = 25;
constexpr int kStrikePeak = 100;
constexpr int kSparkRecords = 100;
// The stride of a record, wider than the eight words SparkWord names. The scratch area must hold
// 100 x 10 = 1000 words.
constexpr int kSparkWords = 10;
constexpr int kSparksBorn = 30;
constexpr double kDegree = 0.01745329;

// Words of one spark record.
enum SparkWord { AGE = 0, POS_X, POS_Y, DIRECTION, SPEED, SCALE, ROTATION, ALPHA };

void DrawAdd(CSystem* sys, int x, int y, double scale, int handle, int alpha) {
    // The blend mode outlasts the call, so it is put back afterwards for whatever is drawn next.
    SetBlendMode(BLEND_ADD, alpha);
    if (sys != nullptr) sys->DrawImageRotatedShaken(x, y, scale, 0.0, handle, 1, 0, 1);
    SetBlendMode(BLEND_NONE, 255);
}

}  // namespace

// Returns ANIM_HIT on every frame from 25 to 59, not just once, then ANIM_DONE. The length and hit
// frame are stored in the spell on each call, before f is compared with them.
int CSpell::Anim_10000(int f, const char* picture0, const char* picture1, const char* picture2,
                       const char* sound) {
    animLength = kStrikeLength;
    hitFrame = kStrikeHit;
    if (f >= animLength) {
        ReleaseAssets();
        return ANIM_DONE;
    }
    DarkenScreen(f, kStrikePeak);
    if (f == 1) {
        imageHandles[0] = LoadImage(picture0, 0);
        imageHandles[1] = LoadImage(picture1, 0);
        imageHandles[2] = LoadImage(picture2, 0);
        soundHandles[0] = LoadSound(sound, 3);
    }
    const int tx = TargetX();
    const int ty = TargetY();
    const int p0 = imageHandles[0];
    const int p1 = imageHandles[1];
    const int p2 = imageHandles[2];

    // The glow gathers on the target, then bursts.
    if (f <= 19) DrawAdd(system, tx, ty, 6.2 - 0.3 * f, p1, 10 * f);
    if (f >= 20) {
        DrawAdd(system, tx, ty, 5.0 + 0.03 * (f - 20), p1, 128 - 6 * (f - 20));
        DrawAdd(system, tx, ty, 1.8 + 0.04 * (f - 20), p0, 255 - 8 * (f - 20));
    }
    // Sparks fly out of the burst.
    int32_t* rec = animScratch.Words();
    if (f == 20) {
        for (int n = 0; n < kSparksBorn; n++) {
            int32_t* r = nullptr;
            for (int k = 0; k < kSparkRecords; k++) {
                // Age 0 marks a free record, so the scratch words must be zero before frame 20;
                // nothing in this function sets an age back to 0.
                if (rec[k * kSparkWords + AGE] == 0) {
                    r = rec + k * kSparkWords;
                    break;
                }
            }
            if (r == nullptr) break;
            r[AGE] = 1;
            // Positions and speeds are kept in hundredths of a pixel, so integers can carry
            // fractions: x 400 is stored as 40000 and divided by 100 when drawn.
            r[POS_X] = (tx + 20 - RandomInt(40)) * 100;
            r[POS_Y] = (ty + 20 - RandomInt(40)) * 100;
            r[DIRECTION] = RandomInt(359);
            r[SPEED] = RandomInt(2000) + 640;
            r[SCALE] = RandomInt(25) + 5;
            r[ROTATION] = RandomInt(359);
            r[ALPHA] = RandomInt(200) + 300;
        }
    }
    for (int k = 0; k < kSparkRecords; k++) {
        int32_t* r = rec + k * kSparkWords;
        if (r[AGE] < 1) continue;
        SetBlendMode(BLEND_ADD, r[ALPHA]);
        if (system != nullptr) {
            system->DrawImageRotatedShaken(r[POS_X] / 100, r[POS_Y] / 100, r[SCALE] / 100.0,
                                           r[ROTATION] * kDegree, p2, 1, 0, 1);
        }
        r[AGE] += 1;
        r[POS_X] += (int32_t)(r[SPEED] * std::cos(r[DIRECTION] * kDegree));
        r[POS_Y] += (int32_t)(r[SPEED] * std::sin(r[DIRECTION] * kDegree));
        // Drag: a speed of 640 drops to 551, then 475, so the sparks leap out and slow down.
        r[SPEED] = r[SPEED] * 100 / 116;
        r[ALPHA] -= 15;
    }
    // The flash and the shake of the impact.
    if (f >= 20 && f <= 29) {
        SetBlendMode(BLEND_ADD, 240 - 8 * f);
        DrawBox(0, 0, 800, 600, MakeColour(255, 255, 255), 1);
    }
    // Written on every frame before the release, so the shake ends by itself: 10 on frame 20, 5 on
    // frame 30, 0 from frame 39.
    if (system != nullptr) system->shakeAmplitude = (f >= 20 && f <= 39) ? (40 - f) / 2 : 0;
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[0]);
    return f >= hitFrame ? ANIM_HIT : ANIM_RUNNING;
}

namespace {

// What a landed attack or magic attack leaves on its caster.
void AttackLanded(CSpell& s, bool physical) {
    CBattle* b = s.battle;
    CUnit* c = s.Caster();
    if (b == nullptr || c == nullptr) return;
    auto L = [&](int skill) { return b->SkillLevel(b->actorSlot, skill); };
    // The next action takes one element at random (fire to physical).
    if (L(347) >= 1) {
        // Clearing the whole range first leaves a single entry set; otherwise earlier picks would
        // pile up.
        for (int e = 50; e <= 58; e++) c->stateValues[e].value = 0;
        c->stateValues[50 + RandomInt(7)].value = 1;
    }
    if (L(454) >= 1) {
        int32_t& v = c->stateValues[80].value;
        v += 1;
        if (v > 5) v = 5;
    }
    // Level 4 adds 12 to ATK. Concentrate uses the same skill for DEF and MND.
    if (physical && L(385) >= 1) AddCapped(c->stateValues[STATE_ATK].value, 3 * L(385));
}

}  // namespace

int CSpell_10000::Animate(int frame) {
    const StrikeAssets& a = STRIKE_PHYSICAL;
    return Anim_10000(frame, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_10000::OnHit() { AttackLanded(*this, true); }

int CSpell_10001::Animate(int frame) {
    const StrikeAssets& a = STRIKE_MAGIC;
    return Anim_10000(frame, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_10001::OnHit() { AttackLanded(*this, false); }

int CSpell_10010::Animate(int frame) {
    const StrikeAssets& a = STRIKE_PHYSICAL;
    return Anim_10000(frame, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_10010::OnHit() {}

int CSpell_10011::Animate(int frame) {
    const StrikeAssets& a = STRIKE_MAGIC;
    return Anim_10000(frame, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_10011::OnHit() {}

int CSpell_10013::Animate(int frame) {
    const StrikeAssets& a = STRIKE_PHYSICAL;
    return Anim_10000(frame, a.picture0, a.picture1, a.picture2, a.sound);
}
void CSpell_10013::OnHit() {}
