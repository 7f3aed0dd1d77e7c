// Enemy skills 20172-20175: the two boss-rush advancers, the twin slash and
// the spear of grudge.
#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20150_20199/enemy20150.h"

using namespace enemy20150;

namespace skills_20172 {
namespace {

const BodyAssets kRushAssets = {{}, {"bgm1/SE/Spell/20009.wav"}};
const BodyAssets kAssets20174 = {{"img3/Spell/394.png", "img3/Spell/395.png", "img3/Spell/396.png",
                                  "img3/Spell/398.png"},
                                 {"bgm3/SE/Spell/20174.wav"}};
const BodyAssets kAssets20175 = {{nullptr, "img1/Spell/084.png", "img1/Spell/114.png", "img1/Spell/078.png",
                                  "img1/Spell/118.png", "img1/Spell/111.png"},
                                 {"bgm3/SE/Spell/20175.wav"}};

// The advancers darken the screen and play their sound.
constexpr BodyTiming kRushTiming = {60, 30, 160, 1};

// One stage of a rush: at this battle kind, these bosses come in.
struct RushStage {
    int kind;
    int bosses[3][2];  // {slot, enemy id}; slot 0 ends the list
};
// clang-format off
const RushStage kRush1[] = {
    {100, {{13, 9032}}}, {101, {{13, 9040}}}, {102, {{13, 9050}}}, {103, {{13, 9060}}},
    {104, {{13, 9075}}}, {105, {{13, 9140}}}, {106, {{13, 9150}}}, {107, {{13, 9160}}},
    {108, {{13, 9180}, {15, 9181}, {16, 9182}}}, {109, {{13, 9200}}}, {110, {{13, 9201}}},
};
const RushStage kRush2[] = {
    {200, {{13, 9302}}}, {201, {{13, 9303}}}, {202, {{13, 9304}}}, {203, {{13, 9305}}},
    {204, {{13, 9306}}}, {205, {{13, 9307}}}, {206, {{13, 9308}}}, {207, {{13, 9309}}},
    {208, {{13, 9310}, {15, 9311}, {16, 9312}}}, {209, {{13, 9313}}}, {210, {{13, 9314}}},
};
// clang-format on

// The slot the new stage's first boss stands in: it takes the advancer's
// turn.
constexpr int STAGE_SLOT = 13;

// Clears the enemy side, brings in the stage of the battle's kind (raising
// the kind) and hands the action to slot 13.
template <size_t N>
void AdvanceStage(CSpell& s, const RushStage (&stages)[N]) {
    CBattle* b = s.battle;
    if (b == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        if (b->units[slot] == nullptr) continue;
        DeleteUnit(b->units[slot]);
        b->units[slot] = nullptr;
    }
    for (const RushStage& stage : stages) {
        if (stage.kind != b->kind) continue;
        for (const auto& boss : stage.bosses) {
            if (boss[0] != 0) b->SpawnEnemy(boss[0], boss[1], 1);
        }
        b->kind += 1;
        break;
    }
    b->actorSlot = STAGE_SLOT;
}

// The four slash marks of the twin slash, each from its first frame on.
struct SlashMark {
    int first;
    double sx, sxStep, sy, syStep, angle;
};
const SlashMark kSlashMarks[] = {
    {17, 0.25, 0.04, 0.75, -0.045, 1.30899675},
    {19, 0.12, 0.02, 0.36, -0.02, 1.0471974},
    {25, 0.25, 0.04, 0.75, -0.045, -0.43633225},
    {27, 0.12, 0.02, 0.36, -0.02, -0.6981316},
};

// A blade of the twin slash, records 0-9 (hundredths): 1 x, 2 y, 3 and 4
// its glint, 5 heading (degrees), 6 speed, 7 scale (hundredths), 8 growth.
void SpawnBlade(CSpell& s, int heading) {
    int32_t* r = Spawn(s, 0, 9);
    if (r == nullptr) return;
    const double a = heading * DEGREE;
    const int tx = s.TargetX(), ty = s.TargetY();
    r[1] = (tx - StepX(350, a)) * 100;
    r[2] = (ty - StepY(350, a)) * 100;
    r[3] = (tx - StepX(525, a)) * 100;
    r[4] = (ty - StepY(525, a)) * 100;
    r[5] = heading;
    r[6] = 3500;
    r[7] = 70;
    r[8] = 8;
}

}  // namespace
}  // namespace skills_20172

using namespace skills_20172;

// ---- the boss-rush advancers

int CSpell_20172::Animate(int f) { return PlainBody(*this, f, kRushTiming, kRushAssets); }
void CSpell_20172::OnHit() { AdvanceStage(*this, kRush1); }

int CSpell_20173::Animate(int f) { return PlainBody(*this, f, kRushTiming, kRushAssets); }
void CSpell_20173::OnHit() { AdvanceStage(*this, kRush2); }

// ---- the twin slash

int CSpell_20174::Animate(int f) {
    if (!OpenFrame(*this, f, {50, 24, 160, 0}, kAssets20174)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    if (f == 10) SpawnBlade(*this, 120);
    if (f == 15) SpawnBlade(*this, 10);
    // One trail spark per live blade, from its glint, records 100-499
    // (hundredths): 1 x, 2 y, 3 heading (degrees), 4 speed, 5 scale
    // (hundredths), 6 growth, 7 alpha.
    for (int k = 0; k <= 9; k++) {
        const int32_t* b = Record(*this, k);
        if (b[0] <= 0) continue;
        int32_t* r = Spawn(*this, 100, 499);
        if (r == nullptr) break;
        r[1] = b[3];
        r[2] = b[4];
        r[3] = b[5] + RandomInt(60) - 30;
        r[4] = 400;
        r[5] = 5;
        r[6] = 1;
        r[7] = 128 + RandomInt(128);
    }
    for (int k = 0; k <= 9; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        const int p = 600 - 30 * r[0];
        const double a = r[5] * DEGREE;
        Alpha(p);
        Plain(r[1] / 100, r[2] / 100, r[7] / 100.0, a, img[0]);
        Add(p);
        Plain(r[1] / 100, r[2] / 100, r[7] / 100.0, a, img[0]);
        Add(p);
        Plain(r[3] / 100, r[4] / 100, r[7] / 200.0, a, img[1]);
        Reset();
        r[0] += 1;
        r[1] += StepX(3500, a);
        r[2] += StepY(3500, a);
        r[3] += StepX(3500 * 1.5, a);
        r[4] += StepY(3500 * 1.5, a);
        r[7] += r[8];
        if (r[0] >= 20) r[0] = 0;
    }
    for (int k = 100; k <= 499; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[2]);
        Plain(r[1] / 100, r[2] / 100, r[5] / 100.0, 0, img[2]);
        Reset();
        r[0] += 1;
        r[5] += r[6];
        r[7] -= 12;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
    }
    const int tx = TargetX(), ty = TargetY();
    for (const SlashMark& m : kSlashMarks) {
        if (f < m.first || system == nullptr) continue;
        const int d = f - m.first;
        Add(400 - 30 * d);
        system->DrawImageTurned(tx, ty, m.sx + m.sxStep * d, m.sy + m.syStep * d, m.angle, img[3], 0);
    }
    Reset();
    if (f >= 15 && f <= 24) Flash(100 - 10 * (f - 15));
    if (f >= 25 && f <= 34) Flash(100 - 10 * (f - 25));
    Reset();
    Shake(*this, f >= 15 && f <= 29 ? 7 : 0);
    return CloseFrame(*this, f);
}

void CSpell_20174::OnHit() {}

// ---- the spear of grudge

int CSpell_20175::Animate(int f) {
    if (!OpenFrame(*this, f, {80, 30, 160, 0}, kAssets20175)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    const int ty = TargetY();
    Add(f < 60 ? 10 * f : 255 - 12 * (f - 60));
    Rot(*this, -200, ty, 3.0 + 0.05 * f, 0, img[1]);
    Reset();
    Add(320 - 12 * f);
    Turned(*this, -70, ty - 60, (12 + 0.3 * f) / 2.5, 10 + 0.5 * f, 0, img[2]);
    Reset();
    // Sparks the spears shed, records 100-999 (hundredths): 1 x, 2 y, 3
    // speed, 4 heading (degrees), 5 scale (thousandths), 6 alpha, 7 and 8
    // the spear's speed and heading they carry.
    DrawCarriedSparks(*this, 100, 999, img[3]);  // the sparks of 706 too
    // Spears, records 0-99 (hundredths): 1 x, 2 y, 3 speed, 4 heading
    // (degrees), 7 width and 8 height (hundredths). They never die.
    if (f <= 35 && f % 5 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 5000;
            r[2] = (ty + 40 - RandomInt(200)) * 100;
            r[3] = 4000;
            r[4] = 0;
            r[7] = 200;
            r[8] = 500;
        }
    }
    DrawSheddingSpears(*this, 0, 99, 7, img[5], img[4], 100, 999);  // the spears of 706 too
    if (f <= 19) Flash(140 - 7 * f);
    Reset();
    Shake(*this, f <= 59 ? (60 - f) / 3 : 0);
    return CloseFrame(*this, f);
}

void CSpell_20175::OnHit() {}
