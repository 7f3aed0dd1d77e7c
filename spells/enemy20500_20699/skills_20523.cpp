// Enemy skills of the deep shadows of roster characters 47-56: the poison
// and doom needles, the resolve and the raises of 48, its curse that copies
// its ailments onto the front row, the counter of 49, the weakness mark of
// 50, the vows and judging halos of 52, the five masks of 53, the readings
// and restoring call of 54, the repeat of 55 and the wards and charge of 56.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20500_20699/enemy20500.h"

using namespace enemy20500;

namespace skills_20523 {
namespace {

const BodyAssets kNeedles = {{"img2/Spell/374.png", "img1/Spell/078.png"}, {"bgm2/SE/Spell/00730.wav"}};
const BodyAssets kDoomNeedles = {{"img4/Spell/456.png", "img1/Spell/052.png"}, {"bgm2/SE/Spell/00730.wav"}};
const BodyAssets kResolveDark = {{"img1/Spell/025.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kResolveSpirit = {{"img1/Spell/039.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kAssets20531 = {{"img1/Spell/245.png", "img1/Spell/085.png", "img1/Spell/139.png",
                                  "img1/Spell/027.png", "img1/Spell/087.png"},
                                 {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kMask20534 = {{"img1/Spell/009.png", "img1/Spell/005.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kMask20535 = {{"img1/Spell/207.png", "img1/Spell/232.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kMask20536 = {{"img1/Spell/060.png", "img1/Spell/062.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kMask20537 = {{"img1/Spell/146.png", "img1/Spell/015.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kMask20538 = {{"img1/Spell/306.png", "img1/Spell/071.png"}, {CONCENTRATE_SOUND}};
const BodyAssets kAssets20539 = {{"img1/Spell/001.png", "img1/Spell/002.png", "img1/Spell/003.png",
                                  "img1/Spell/004.png", "img1/Spell/005.png", "img1/Spell/006.png",
                                  "img1/Spell/009.png", "img1/Spell/053.png", "img2/Spell/319.png"},
                                 {"bgm3/SE/Spell/00765.wav"}};
const BodyAssets kAssets20540 = {{"img2/Spell/316.png", "img1/Spell/170.png"}, {"bgm2/SE/Spell/00718.wav"}};
const BodyAssets kAssets20541 = {{"img1/Spell/294.png", "img1/Spell/219.png", "img1/Spell/205.png"},
                                 {"bgm2/SE/Spell/00718.wav"}};
const BodyAssets kHalos = {{"img2/Spell/338.png", "img1/Spell/255.png", "img1/Spell/009.png", "img1/Spell/005.png",
                            "img1/Spell/004.png", "img2/Spell/338.png"},
                           {"bgm3/SE/Spell/00755.wav"}};
const BodyAssets kAssets20604 = {{"img2/Spell/316.png", "img1/Spell/256.png"}, {"bgm2/SE/Spell/00718.wav"}};

// A front-row member's lasting modifier lowered, never below -99.
void LowerBounded(CUnit* u, int state, int by) {
    int& v = u->stateValues[state].value;
    v -= by;
    if (v < -99) v = -99;
}

// One mask: the caster's lasting modifiers rise (+1) or fall (-1) by the
// level; each member's rise by the level where the caster's rise, and fall
// by three times the level, bounded, where the caster's fall. A mask acts
// once, from its hit frame.
void WearMask(CSpell& s, const int (&signs)[5]) {
    CUnit* c = s.Caster();
    if (c == nullptr || s.system == nullptr || s.system->sceneTimer <= 69) return;
    const int L = s.level;
    for (int k = 0; k < 5; k++) c->stateValues[STATE_ATK_PERMANENT + k].value += signs[k] * L;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = s.battle->At(slot);
        if (m == nullptr) continue;
        for (int k = 0; k < 5; k++) {
            if (signs[k] > 0) m->stateValues[STATE_ATK_PERMANENT + k].value += L;
            if (signs[k] < 0) LowerBounded(m, STATE_ATK_PERMANENT + k, 3 * L);
        }
    }
}

}  // namespace
}  // namespace skills_20523

using namespace skills_20523;

const BodyAssets enemy20500::kStance = {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}};

// ---- the resolve, the vows and the masks: the announcement's glow

int CSpell::Anim_20528(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, 70, 160, 1}, assets)) return ANIM_DONE;
    GlowAndFlashes(*this, f);
    return CloseFrame(*this, f);
}

// The announcement's glow with the mask's picture swelling over it.
int CSpell::Anim_20534(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {100, 70, 160, 1}, assets)) return ANIM_DONE;
    if (f <= 29) {
        Add(8 * f);
        Rot(*this, TargetX(), TargetY() - 20, 1.0, 0, imageHandles[0]);
        Rot(*this, TargetX(), TargetY() - 20, 1.0, 0, imageHandles[0]);
        Reset();
        Add(255);
        Rot(*this, TargetX(), TargetY() - 20, 0.25 * f, 0, imageHandles[1]);
        Reset();
    }
    if (f >= 15 && f <= 29) Flash(5 * (f - 15));
    if (f >= 30 && f <= 44) Flash(360 - 8 * f);
    return CloseFrame(*this, f);
}

// ---- the needles of roster character 47 and its cry

int CSpell_20523::Animate(int f) { return Anim_00730(f, kNeedles); }
void CSpell_20523::OnHit() {}
int CSpell_20524::Animate(int f) { return Anim_00730(f, kNeedles); }
void CSpell_20524::OnHit() {}
int CSpell_20525::Animate(int f) { return Anim_00730(f, kDoomNeedles); }
void CSpell_20525::OnHit() {}
int CSpell_20526::Animate(int f) { return Anim_00730(f, kDoomNeedles); }
void CSpell_20526::OnHit() {}
int CSpell_20527::Animate(int f) { return Anim_20371(f, kSilenceVeil); }
void CSpell_20527::OnHit() {}

// ---- roster character 48: the resolve, the raises and the copied curse

int CSpell_20528::Animate(int f) { return Anim_20528(f, kResolveDark); }
void CSpell_20528::OnHit() {}
int CSpell_20529::Animate(int f) { return Anim_00508(f, kRisingRings); }
void CSpell_20529::OnHit() {}
int CSpell_20530::Animate(int f) { return Anim_00508(f, kRisingRings); }
// Each of the five lasting modifiers gains 1 to the level, a draw apiece.
void CSpell_20530::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int state = STATE_ATK_PERMANENT; state <= STATE_SPD_PERMANENT; state++) {
        c->stateValues[state].value += 1 + RandomInt(level - 1 > 0 ? level - 1 : 0);
    }
}

// The floor rings, the rising sparks, the streaks from below the screen
// with their trails, and the motes over the screen's middle, all shaking.
int CSpell_20531::Animate(int f) {
    if (!OpenFrame(*this, f, {90, 45, 160, 0}, kAssets20531)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    const int a = f <= 49 ? 8 * f : 255 - 12 * (f - 50);
    const double floor = 3 + 0.08 * f, glow = 1.2 + 0.006 * f;
    Alpha(a);
    Matrix(*this, 400, ty + 24, floor, floor / 3, 3 * f * DEGREE, img[1]);
    Reset();
    Add(a);
    Matrix(*this, 400, ty, glow, glow / 3, 3 * f * DEGREE, img[2]);
    Reset();
    Alpha(f <= 29 ? 12 * f : 300 - 10 * (f - 30));
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    Matrix(*this, 400, ty - 60, 1.2, 1.2, 3 * f * DEGREE, img[1]);
    Reset();
    // Rising sparks.
    if (f <= 39) SpawnSparks(*this, 0, 199, 1, SparksAtTarget(*this, 300, 500));
    DrawSparksAlpha(*this, 0, 199, img[4], 102, 2000.0);
    // Streaks: 1 x, 2 y, 3 heading (tenths), 4 speed, 5 scale, 6 turn.
    if (f % 2 == 0 && f <= 30) {
        if (int32_t* r = Spawn(*this, 200, 299)) {
            r[1] = RandomInt(800) * 100;
            r[2] = 70000;
            r[4] = RandomInt(400) + 400;
            r[5] = RandomInt(40) + 20;
            const int coin = RandomInt(1);
            r[3] = coin == 0 ? RandomInt(240) + 2700 : 2700 - RandomInt(240);
            r[6] = coin == 0 ? -5 - RandomInt(10) : RandomInt(10) + 5;
        }
    }
    // The comets of 20107 and 20116, with their trails.
    TrailedComets(*this, f, 128.0, img[1]);
    for (int k = 300; k <= 999; k++) {
        int32_t* t = Record(*this, k);
        if (t[0] <= 0) continue;
        Alpha(t[7] / 3);
        Rot(*this, t[1] / 100, t[2] / 100, t[6] / 660.0, 0, img[1]);
        Add(2 * t[7] / 3);
        Rot(*this, t[1] / 100, t[2] / 100, t[6] / 660.0, 0, img[1]);
        Reset();
        StepMote(t);
    }
    // Motes over the screen's middle column.
    if (f <= 29) {
        if (int32_t* r = Spawn(*this, 1000, 1499)) {
            r[1] = 40000;
            r[2] = (ty - 50) * 100;
            FillWisp(r, 200);
        }
    }
    DrawWisps(*this, 1000, 1499, img[0], 2);
    Shake(*this, f <= 49 ? 10 : 0);
    return CloseFrame(*this, f);
}
// The caster's ailments and lowered modifiers pass onto each front-row
// member; a member's modifier ends no lower than -50.
void CSpell_20531::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->At(slot);
        if (m == nullptr) continue;
        for (int state = STATE_POISON; state <= STATE_DEATH; state++) {
            if (c->stateValues[state].value >= 1) m->stateValues[state].value += c->stateValues[state].value;
        }
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            if (c->stateValues[state].value < 0) m->stateValues[state].value += c->stateValues[state].value;
            if (m->stateValues[state].value < -50) m->stateValues[state].value = -50;
        }
    }
}

// ---- roster characters 49 and 50: the counter and the weakness mark

int CSpell_20532::Animate(int f) { return Anim_00557(f, kStance); }
void CSpell_20532::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[STATE_ATK_PERMANENT].value += level;
}

int CSpell_20533::Animate(int f) { return Anim_20298(f, kResolveDark); }
// The marks of the eight elements go, and the one of the element the caster
// has just made itself weak to shows.
void CSpell_20533::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    for (int e = ELEMENT_FIRE; e <= ELEMENT_PHYSICAL; e++) c->stateValues[kStateElementMark + e].value = 0;
    // Its casters give levels 0-7; a level addressing no state writes nothing.
    const int mark = kStateElementMark + level;
    if (mark >= 0 && mark < UNIT_STATE_COUNT) c->stateValues[mark].value = 1;
}

// ---- roster character 53: the five masks

int CSpell_20534::Animate(int f) { return Anim_20534(f, kMask20534); }
// ATK and DEF up for the caster and the front row, MAG and MND down.
void CSpell_20534::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr) return;
    const int L = level;
    c->stateValues[STATE_ATK_PERMANENT].value += L;
    c->stateValues[STATE_DEF_PERMANENT].value += L;
    c->stateValues[STATE_MAG_PERMANENT].value -= L;
    c->stateValues[STATE_MND_PERMANENT].value -= L;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->At(slot);
        if (m == nullptr) continue;
        m->stateValues[STATE_ATK_PERMANENT].value += L;
        m->stateValues[STATE_DEF_PERMANENT].value += L;
        LowerBounded(m, STATE_MAG_PERMANENT, 3 * L);
        LowerBounded(m, STATE_MND_PERMANENT, 3 * L);
    }
}

// The signs of the masks over ATK, DEF, MAG, MND and SPD.
int CSpell_20535::Animate(int f) { return Anim_20534(f, kMask20535); }
void CSpell_20535::OnHit() { WearMask(*this, {1, -1, 1, -1, 0}); }
int CSpell_20536::Animate(int f) { return Anim_20534(f, kMask20536); }
void CSpell_20536::OnHit() { WearMask(*this, {-1, -1, 1, 1, 0}); }
int CSpell_20537::Animate(int f) { return Anim_20534(f, kMask20537); }
void CSpell_20537::OnHit() { WearMask(*this, {-1, 0, -1, 0, 1}); }
int CSpell_20538::Animate(int f) { return Anim_20534(f, kMask20538); }
// The caster gains on all five; each member loses three times as much.
void CSpell_20538::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr || system == nullptr || system->sceneTimer <= 69) return;
    for (int state = STATE_ATK_PERMANENT; state <= STATE_SPD_PERMANENT; state++) c->stateValues[state].value += level;
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* m = battle->At(slot);
        if (m == nullptr) continue;
        for (int state = STATE_ATK_PERMANENT; state <= STATE_SPD_PERMANENT; state++) LowerBounded(m, state, 3 * level);
    }
}

// ---- roster character 54: the readings and the restoring call

int CSpell_20539::Animate(int f) { return Anim_00765(f, kAssets20539); }
void CSpell_20539::OnHit() {
    CUnit* c = Caster();
    if (c == nullptr || c->stateValues[kStateReading].value <= 0) return;
    c->stateValues[kStateReading] = {0, 0};
}

// Half the time the caster falls into its reading, whatever it was.
int CSpell_20540::Animate(int f) { return Anim_00766(f, kAssets20540); }
void CSpell_20540::OnHit() {
    CUnit* c = Caster();
    if (c != nullptr && RandomInt(99) < 50) c->stateValues[kStateReading].value = 1;
}
int CSpell_20541::Animate(int f) { return Anim_00767(f, kAssets20541); }
void CSpell_20541::OnHit() {
    CUnit* c = Caster();
    if (c != nullptr && RandomInt(99) < 50) c->stateValues[kStateReading].value = 1;
}

int CSpell_20604::Animate(int f) { return Anim_00768(f, kAssets20604); }
// Every enemy's ailments and lowered modifiers are halved and it heals by
// level percent of its maximum HP; then the caster may fall into its reading.
void CSpell_20604::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        CUnit* u = battle->At(slot);
        if (u == nullptr) continue;
        for (int state = STATE_POISON; state <= STATE_DEATH; state++) {
            if (u->stateValues[state].value > 0) u->stateValues[state].value /= 2;
        }
        for (int state = STATE_ATK; state <= STATE_EVA; state++) {
            if (u->stateValues[state].value < 0) u->stateValues[state].value /= 2;
        }
        battle->pendingHp[slot] -= MulDiv64(u->stats[STAT_MAX_HP], level, 100);
    }
    if (RandomInt(99) < 50) {
        if (CUnit* c = Caster()) c->stateValues[kStateReading].value = 1;
    }
}

// ---- roster characters 55 and 56: the repeat, the wards and the charge

int CSpell_20542::Animate(int f) { return Anim_20306(f, kRisingRings); }
void CSpell_20542::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[kStateRepeat].value += level;
}
int CSpell_20543::Animate(int f) { return Anim_00598(f, kWindGlints); }
void CSpell_20543::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[kStateGuardAtk].value = 1;
}
int CSpell_20544::Animate(int f) { return Anim_00598(f, kNatureGlints); }
void CSpell_20544::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[kStateGuardMag].value = 1;
}
int CSpell_20545::Animate(int f) { return Anim_10060(f, CONCENTRATE_PICTURE, CONCENTRATE_SOUND); }
void CSpell_20545::OnHit() {}

// ---- roster character 52: the vows and the judging halos

int CSpell_20546::Animate(int f) { return Anim_20528(f, kResolveSpirit); }
void CSpell_20546::OnHit() {}
int CSpell_20547::Animate(int f) { return Anim_20528(f, kResolveDark); }
void CSpell_20547::OnHit() {}
int CSpell_20548::Animate(int f) { return Anim_00755(f, kHalos); }
void CSpell_20548::OnHit() {}
int CSpell_20549::Animate(int f) { return Anim_00755(f, kHalos); }
// The target's raised modifiers go; lowered ones stay.
void CSpell_20549::OnHit() {
    CUnit* t = battle != nullptr ? battle->At(battle->targetSlot) : nullptr;
    if (t == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        if (t->stateValues[state].value >= 1) t->stateValues[state].value = 0;
    }
}
