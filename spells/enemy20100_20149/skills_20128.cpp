// Enemy skills 20128-20137: the summons of tentacles, shikigami and dolls,
// the guarding light, the earthquake, the torrents of fire and rime, the
// shining arrows, the blood drinking and the binding words.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20100_20149/enemy20100.h"

using namespace enemy20100;

namespace {

// Pairs a frame-by-frame Animate with an OnHit for each skill, the first drawing and the second
// changing the battle. An animation opens the frame, spawns records into scratch memory, draws and
// advances them, then closes the frame. Those records carry the motion from one frame to the next,
// so frames have to run in order from 1. Bodies that take a BodyAssets can be shared between
// skills, which then differ in pictures and sounds. Empty OnHit bodies add no effect of their own;
// the others summon enemies, raise the caster's stats, halve an ally's HP or paralyse the front
// row.
const BodyAssets kSummons = {{}, {"bgm1/SE/Spell/20007.wav"}};
const BodyAssets kAssets20130 = {{"img1/Spell/043.png", "img2/Spell/370.png"},
                                 {"bgm1/SE/Spell/20001.wav", "bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20131 = {{"img1/Spell/053.png"}, {"bgm1/SE/Spell/20043.wav"}};
// Order matters here, because Anim_20132 picks pictures by position: 1 for the flares, 2 or 3 for
// the slowly brightening pieces and 4 for the fading bursts. A replacement set needs all five.
const BodyAssets kAssets20132 = {{"img1/Spell/180.png", "img1/Spell/053.png", "img1/Spell/180.png",
                                  "img1/Spell/186.png", "img2/Spell/320.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20133 = {{"img1/Spell/184.png", "img1/Spell/057.png", "img1/Spell/184.png",
                                  "img1/Spell/183.png", "img2/Spell/321.png"},
                                 {"bgm2/SE/Spell/20132.wav"}};
const BodyAssets kAssets20134 = {{"img1/Spell/240.png", "img2/Spell/322.png", "img1/Spell/014.png",
                                  "img2/Spell/323.png", "img1/Spell/102.png"},
                                 {"bgm2/SE/Spell/20134.wav"}};
const BodyAssets kAssets20136 = {{"img1/Spell/189.png"}, {"bgm1/SE/Spell/20103.wav"}};
const BodyAssets kAssets20137 = {{"img2/Spell/348.png"}, {"bgm2/SE/Spell/00683.wav"}};

// The passive skill that softens the binding words to a token paralysis.
constexpr int BINDING_WARD_SKILL = 437;

// Fills every free enemy slot with the summoned enemy, at the given gauge.
template <class Pick>
void SummonIntoFreeSlots(CSpell& s, int variant, int gauge, Pick enemyId) {
    if (s.battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        // Occupied slots are left alone, and enemyId runs only for a free one, so a random pick is
        // made once per summoned enemy.
        if (s.battle->At(slot) != nullptr) continue;
        s.battle->SpawnEnemy(slot, enemyId(), variant);
        // Written after the spawn, so this gauge stands whatever value the spawn left in the slot.
        s.battle->actionGauge[slot] = gauge;
    }
}

}  // namespace

// ---- the summons

int CSpell_20128::Animate(int f) { return Anim_20007(f, kSummons); }
void CSpell_20128::OnHit() {
    // Levels 1 and 2 map to themselves and every other level gives variant 3, whereas 20129 and
    // 20135 pass the level on unchanged.
    const int variant = level == 1 ? 1 : level == 2 ? 2 : 3;
    SummonIntoFreeSlots(*this, variant, 0, [] { return 9079; });
}

int CSpell_20129::Animate(int f) { return Anim_20007(f, kSummons); }
void CSpell_20129::OnHit() {
    SummonIntoFreeSlots(*this, level, 0, [] { return 9091; });
}

int CSpell_20135::Animate(int f) { return Anim_20007(f, kSummons); }
// Each free slot draws its own doll.
void CSpell_20135::OnHit() {
    SummonIntoFreeSlots(*this, level, 2500, [] { return RandomInt(1) == 1 ? 9077 : 9078; });
}

// ---- the guarding light from heaven

int CSpell::Anim_20130(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {66, 25, 128, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // The beam's width, in thousandths, lives in the last scratch word used here so that it
    // survives between frames. Frame 1 seeds it with 2000, and each frame then shrinks it by
    // integer division: 2000, 1818, 1652.
    int32_t& width = animScratch[99999];
    if (f == 1) width = 2000;
    // Two motes a frame for 39 frames make 78 at most, which fits the 100 records even if none is
    // freed in the meantime.
    if (f <= 39) {
        for (int n = 0; n < 2; n++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            // Positions and speeds are kept in hundredths of a pixel, so slow drifts survive
            // integer arithmetic; drawing divides by 100.
            r[1] = (TargetX() + RandomInt(100) - 50) * 100;
            r[2] = (TargetY() - RandomInt(40) - 5 * f) * 100;
            r[3] = 40 - RandomInt(80);
            r[4] = RandomInt(400);
            r[5] = RandomInt(66) + 33;
            r[6] = 255;
            r[7] = RandomInt(359);
        }
    }
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Rot(*this, r[1] / 100, r[2] / 100, r[5] / 100.0, r[7] * DEGREE, img[0]);
        SetBlendMode(BLEND_NONE, 0);
        r[0]++;
        r[1] += r[3];
        r[2] += r[4];
        // The growing downward speed bends each mote's path, and the record index gives it a spin
        // of 1 to 4 degrees a frame.
        r[4] += 8;
        r[6] -= 10;
        r[7] += i % 4 + 1;
    }
    Add(20 * f);
    Turned(*this, TargetX(), 200, width / 1000.0, 1.0, 0, img[1]);
    SetBlendMode(BLEND_NONE, 0);
    width = width * 100 / 110;
    // Both sounds on frame 1, the first through the frame's close.
    const int result = CloseFrame(*this, f);
    // Any assets passed to this body need a second sound. CloseFrame has already run, and its
    // result is kept so that this call can follow it.
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

int CSpell_20130::Animate(int f) { return Anim_20130(f, kAssets20130); }
void CSpell_20130::OnHit() { RaiseCasterStats(*this, level); }

// The rumbling streaks of the earth tremor.
int CSpell_20131::Animate(int f) { return Anim_20043(f, kAssets20131); }
void CSpell_20131::OnHit() {}

// ---- the torrents of hellfire and rime

int CSpell::Anim_20132(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 140, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Even frames from 2 to 38 give 19 spawns, well inside the 100 records.
    if (f <= 38 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 1;
            r[4] = RandomInt(15) + 30;
            r[5] = RandomInt(359);
            r[6] = 0;
            r[7] = RandomInt(40) + 80;
        }
    }
    for (int i = 2000; i <= 2099; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(400, 300, r[3] / 100.0, r[5] * DEGREE, img[4]);
        r[0]++;
        // The scale, in hundredths, grows by the record's own step while the alpha falls by 8, so
        // a burst starting at 80 reaches 0 after ten updates.
        r[3] += r[4];
        r[5] += r[6];
        r[7] -= 8;
    }
    if (f <= 38 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 1;
            r[4] = RandomInt(20) + 30;
            r[5] = RandomInt(359);
            r[6] = 4 - RandomInt(8);
            r[7] = RandomInt(32);
            // Fixes the picture for the record's whole life, as the draw loop below uses this word
            // as an index into the loaded pictures.
            r[8] = RandomInt(1) + 2;
        }
    }
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(400, 300, r[3] / 100.0, r[5] * DEGREE, img[r[8]]);
        r[0]++;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += 3;
    }
    // The flares: the embers of 20244 and the shards of 20552.
    BurstShards(*this, f, img[1]);
    // The shake climbs with the frame to 20 at frame 20, then loses one every three frames: 19 at
    // frame 23, 6 at frame 64, and 0 from frame 65.
    Shake(*this, f <= 19 ? f : f <= 64 ? 20 - (f - 20) / 3 : 0);
    return CloseFrame(*this, f);
}

int CSpell_20132::Animate(int f) { return Anim_20132(f, kAssets20132); }
void CSpell_20132::OnHit() {}
int CSpell_20133::Animate(int f) { return Anim_20132(f, kAssets20133); }
void CSpell_20133::OnHit() {}

// ---- the shining arrows from heaven

int CSpell_20134::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 30, 160, 0}, kAssets20134)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f <= 24) {
        Add(255);
        Rot(*this, 320, -20, f + 10, 0, img[0]);
    } else {
        Add(360 - 5 * (f - 25));
        Rot(*this, 320, 600, 60, 0, img[0]);
    }
    if (f == 25) {
        for (int i = 0; i < 32; i++) {
            int32_t* r = Spawn(*this, 0, 99);
            if (r == nullptr) break;
            // Thirty-two arrows set 26 pixels apart run from 0 to 806, and the random offset hides
            // the even spacing.
            r[1] = 26 * i + RandomInt(80) - 40;
            r[2] = RandomInt(160) + 390;
            r[3] = RandomInt(250) + 250;
            r[4] = -5 - RandomInt(10);
            r[5] = RandomInt(10) - 5;
            r[6] = RandomInt(150) + 250;
            r[7] = -5 - RandomInt(5);
        }
    }
    for (int i = 0; i <= 99; i++) {
        int32_t* r = Record(*this, i);
        if (r[0] <= 0) continue;
        Add(r[6]);
        Turned(*this, r[1], r[2], r[3] / 1000.0, 2.0, r[5] * DEGREE, img[1]);
        Add(r[6] / 2);
        // All arrows are born on frame 25, so f - 25 serves as their common age and the glow needs
        // no growth word in the record.
        Turned(*this, r[1], r[2] + 18, 0.9 + 0.03 * (f - 25), 0.3 + 0.01 * (f - 25), 0, img[2]);
        Turned(*this, r[1], r[2] + 18, 0.9 + 0.03 * (f - 25), 0.3 + 0.01 * (f - 25), 0, img[2]);
        Turned(*this, r[1], r[2] + 18, 0.5 + 0.03 * (f - 25), 0.5 + 0.03 * (f - 25), 0, img[3]);
        r[0]++;
        r[3] += r[4];
        r[6] += r[7];
        // Frees the record as soon as either the width or the alpha runs out, before a negative
        // value could reach the next draw.
        if (r[3] <= 0 || r[6] <= 0) r[0] = 0;
    }
    if (f == 25) {
        for (int n = 0; n < 600; n++) {
            int32_t* r = nullptr;
            // Takes the first free wide record by hand, which is why word 0 is set to 1 below.
            // There are 900 records for 600 sparks.
            for (int j = 100; j <= 999 && r == nullptr; j++) {
                if (WideRecord(*this, j)[0] == 0) r = WideRecord(*this, j);
            }
            if (r == nullptr) break;
            r[0] = 1;
            r[1] = RandomInt(800) * 100;
            r[2] = (560 - RandomInt(160)) * 100;
            r[3] = -100 - RandomInt(400);
            r[4] = RandomInt(45) + 15;
            r[5] = RandomInt(359);
            r[6] = RandomInt(4) + 2;
            r[7] = RandomInt(128) + 128;
            r[8] = -6 - RandomInt(3);
        }
    }
    for (int j = 100; j <= 999; j++) {
        int32_t* r = WideRecord(*this, j);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, r[5] * DEGREE, img[4]);
        Rot(*this, r[1] / 100, r[2] / 100, r[4] / 100.0, r[5] * DEGREE, img[4]);
        r[0]++;
        r[2] += r[3];
        r[5] += r[6];
        r[7] += r[8];
    }
    // The flash builds to 72 by frame 24, jumps to 225 as the arrows land on frame 25, then drops
    // by 15 a frame to 15 at frame 39.
    if (f <= 24) Flash(3 * f);
    else if (f <= 39) Flash(225 - 15 * (f - 25));
    Shake(*this, f >= 25 && f <= 44 ? 50 - f : 0);
    return CloseFrame(*this, f);
}
void CSpell_20134::OnHit() {}

// ---- the blood drinking

// The darkening alone; its picture is loaded and released undrawn.
int CSpell::Anim_20136(int f, const BodyAssets& assets) { return PlainBody(*this, f, {60, 30, 160, 0}, assets); }

int CSpell_20136::Animate(int f) { return Anim_20136(f, kAssets20136); }
// The ally keeps half its HP; the caster's stats rise by 40.
void CSpell_20136::OnHit() {
    if (battle == nullptr) return;
    // Changes the HP directly, rounding down, so 101 becomes 50. The caster's rise below does not
    // depend on a unit being found here.
    if (CUnit* u = battle->At(battle->targetSlot)) u->hp = u->hp / 2;
    RaiseCasterStats(*this, 40);
}

// ---- the binding words

// The binding of character spell 684, with its own pictures.
int CSpell_20137::Animate(int f) { return Anim_00684(f, kAssets20137); }
// The whole front row is paralysed; the ward makes it a token paralysis.
void CSpell_20137::OnHit() {
    if (battle == nullptr) return;
    // Looked up once for the party, so one holder of the skill lowers the value for all four
    // slots. The value replaces the one already stored: 12000 would become 8000, or 1 with the
    // ward.
    const int value = battle->PartyMaxSkill(BINDING_WARD_SKILL) > 0 ? 1 : 8000;
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* u = battle->At(slot)) u->stateValues[STATE_PARALYSIS].value = value;
    }
}
