// The spells of roster character 22: the withering mist (605), the
// reversing dark star (606) and the twin fireballs (607).
#include "platform/platform.h"
#include "spells/chara600_649/chara600.h"
#include "spells/chara600_649/forms.h"

using namespace spell_kit;

namespace chara600_605 {
namespace {

// Draws three separate spells, each with a frame routine that opens the frame, spawns and draws
// its particles and closes the frame. The mist and the dark star sit at fixed screen points and
// share the mist spawner, with different record ranges. The fireballs fly in from the left and
// shed smoke, embers and bursts, which the drawing calls after them pick up through the shared
// shedding numbers.
const BodyAssets kWithering = {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                                "img1/Spell/139.png", "img1/Spell/075.png"},
                               {"bgm1/SE/Spell/00605.wav"}};
const BodyAssets kDarkStar = {{"img1/Spell/139.png", "img1/Spell/078.png", "img1/Spell/075.png", "img1/Spell/159.png",
                               "img1/Spell/026.png", "img1/Spell/084.png"},
                              {"bgm1/SE/Spell/00606.wav"}};
const BodyAssets kFireballs = {{"img1/Spell/139.png", "img1/Spell/020.png", "img1/Spell/133.png", "img1/Spell/009.png",
                                "img1/Spell/053.png", "img1/Spell/151.png", "img1/Spell/207.png"},
                               {"bgm1/SE/Spell/00607.wav"}};

const chara600::PulseNumbers kPulses = {0, 99, 400, 260, 40, 40, 8};
// Smoke from slots 2 and 1, embers of slot 4, bursts of 5 and 6, flames of 6 and 3.
const chara600::Sheddings kShed = {100, 2, 1, 4, 5, 6, 6, 3};

// Two mist spawns a frame over a widening patch about (550, yCentre).
void SpawnMist(CSpell& s, int f, int first, int last, int yCentre) {
    for (int n = 0; n < 2; n++) {
        int32_t* r = Spawn(s, first, last);
        if (r == nullptr) return;
        // The patch stays centred on x 400 while it widens: at frame 0 it spans about 250 to 550,
        // at frame 40 about 130 to 670.
        r[1] = (3 * f + 550 - RandomInt(6 * f + 300)) * 100;
        r[2] = (f + yCentre - RandomInt(2 * f + 100)) * 100;
        FillTrailingMote(r);
        // Written after FillTrailingMote so that this value is the one that stands.
        r[7] = RandomInt(120) + 200;
    }
}

int Withering(CSpell& s, int f) {
    if (!OpenFrame(s, f, {90, 60, 160, 0}, kWithering)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    // The fade takes over at 255 on frame 80 and is down to 5 by frame 90.
    Add(f <= 79 ? 15 * f : 2255 - 25 * f);
    const double d = 0.04 * f + 1;
    Matrix(s, 400, 310, d, d / 3, 4 * f * DEGREE, img[4]);
    Reset();
    if (f <= 45) chara600::SpawnPulse(s, kPulses, 400, 280);
    chara600::DrawPulses(s, kPulses);
    if (f < 45) SpawnMist(s, f, 100, 999, 310);
    chara600::DrawMist(s, 100, 999, img[5], BLEND_ALPHA);
    return CloseFrame(s, f);
}

// Throws three drops a frame from (400, 160) through frame 80. The loop never clears word 0, but
// 81 frames make at most 243 drops, which fit in the 500 slots.
void Spray(CSpell& s, int f) {
    const int32_t* img = s.imageHandles;
    if (f <= 80) {
        for (int n = 0; n < 3; n++) {
            int32_t* r = Spawn(s, 0, 499);
            if (r == nullptr) break;
            r[1] = 40000;
            r[2] = 16000;
            r[3] = RandomInt(220) + 140;
            r[4] = RandomInt(10 * f + 400) + 400;
            r[5] = 0;
            r[6] = RandomInt(f / 2 + 20) + 5;
            // Both brightnesses start equal, then the additive one loses 6 a frame and the alpha
            // one 10: from 200, the alpha layer is at 0 after 20 frames while the glow still has
            // 80.
            r[7] = r[8] = RandomInt(3 * f + 100) + 200;
        }
    }
    for (int k = 0; k <= 499; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const int x = r[1] / 100, y = r[2] / 100;
        Add(r[7]);
        Rot(s, x, y, r[6] / 100.0, 0, img[2]);
        // The repeat of the same picture doubles its added light.
        Rot(s, x, y, r[6] / 100.0, 0, img[2]);
        Alpha(r[8]);
        Rot(s, x, y, r[6] / 100.0, 0, img[4]);
        Reset();
        r[0] += 1;
        r[1] += StepX(r[4], r[3] * DEGREE);
        r[2] += StepY(r[4], r[3] * DEGREE);
        r[2] += r[5];
        // Fall speed builds up by 40 a frame after it has been applied, so ten frames add 0, 40 up
        // to 360, or 18 pixels in sum.
        r[5] += 40;
        r[7] -= 6;
        r[8] -= 10;
    }
}

int DarkStar(CSpell& s, int f) {
    if (!OpenFrame(s, f, {120, 70, 160, 0}, kDarkStar)) return ANIM_DONE;
    const int32_t* img = s.imageHandles;
    Add(f <= 99 ? 15 * f : 1440 - 12 * f);
    const double c = 0.003 * f + 0.7, d = 0.006 * f + 0.9;
    Matrix(s, 400, 250, c, c / 3, 3 * f * DEGREE, img[0]);
    // The second disc turns against the first and a little faster, 4 degrees a frame against 3.
    Matrix(s, 400, 280, d, d / 3, -4 * f * DEGREE, img[0]);
    Reset();
    const int p = f <= 99 ? 25 * f : 1440 - 12 * f;
    Alpha(p);
    Rot(s, 400, 160, 0.008 * f + 0.8, 0, img[3]);
    Add(p);
    Rot(s, 400, 160, 0.008 * f + 0.8, 0, img[3]);
    Reset();
    if (f <= 60 && f % 2 == 0) {
        const int x = (3 * f + 550 - RandomInt(6 * f + 300)) * 100;
        chara600::SpawnPillar(s, 1000, 1199, x, 50, 3 * f + 80);
    }
    chara600::DrawPillars(s, 1000, 1199, img[2]);
    // Mist starts at record 500 here because Spray walks 0-499 and would move any live mist record
    // in its range as a drop.
    if (f < 80) SpawnMist(s, f, 500, 999, 290);
    chara600::DrawMist(s, 500, 999, img[2], BLEND_ALPHA);
    Spray(s, f);
    if (f <= 69) {
        const double h = 0.02 * f + 1.2;
        Add(4 * f - 40);
        Rot(s, 400, 160, h, 0, img[5]);
        // This second layer rises above zero only after frame 50, so the glow steepens towards the
        // flash at frame 70.
        Add(4 * f - 200);
        Rot(s, 400, 160, h, 0, img[5]);
        Reset();
    }
    if (f >= 70 && f <= 89) Flash(720 - 8 * f);
    Shake(s, f < 70 ? f / 4 : f < 100 ? (100 - f) / 4 : 0);
    return CloseFrame(s, f);
}

void Fireballs(CSpell& s, int f) {
    const int32_t* img = s.imageHandles;
    const int ty = s.TargetY();
    struct Start {
        int frame, x, y, speed, heading, turn;
    };
    // Positions and speeds are in hundredths of a pixel, headings and turns in tenths of a degree.
    // The first ball starts 120 pixels left of the screen edge, heading 12 degrees and turning
    // back 0.4 a frame; the second follows at frame 16.
    const Start starts[] = {{0, -12000, (ty - 40) * 100, 2800, 120, -4}, {16, -16000, (ty + 10) * 100, 2000, -170, 7}};
    for (const Start& st : starts) {
        if (f != st.frame) continue;
        int32_t* r = Spawn(s, 0, 99);
        if (r == nullptr) continue;
        r[1] = st.x;
        r[2] = st.y;
        r[3] = st.speed;
        r[4] = st.heading;
        r[5] = st.turn;
        r[6] = 56;
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(s, k);
        if (r[0] <= 0) continue;
        const double a = 4 * r[0] * DEGREE;
        Add(255);
        Matrix(s, r[1] / 100, r[2] / 100, r[6] / 100.0, r[6] / 300.0, a, img[0]);
        Matrix(s, r[1] / 100, r[2] / 100, r[6] / 50.0, r[6] / 150.0, a, img[3]);
        Reset();
        const int age = r[0] += 1;
        r[1] += StepX(r[3], r[4] * TENTH);
        r[2] += StepY(r[3], r[4] * TENTH);
        r[4] += r[5];
        // Shedding comes after the move, so smoke, embers and bursts start from the ball's new
        // position.
        if (age % 2 == 0) chara600::SpawnSmoke(s, kShed, r[1], r[2]);
        chara600::SpawnEmbers(s, 3, r[1], r[2], false);
        if (age % 12 == 0) {
            // Drawing x in its own statement fixes the order of the random calls, which C++ leaves
            // open between arguments of one call.
            const int x = r[1] + 4000 - RandomInt(8000);
            chara600::SpawnBurst(s, x, r[2] + 4000 - RandomInt(8000));
        }
    }
}

int TwinFireballs(CSpell& s, int f) {
    if (!OpenFrame(s, f, {100, 40, 160, 0}, kFireballs)) return ANIM_DONE;
    Fireballs(s, f);
    chara600::DrawSmoke(s, kShed);
    chara600::DrawEmbers(s, kShed);
    chara600::DrawBursts(s, kShed);
    chara600::DrawFlames(s, kShed);
    Shake(s, f < 60 ? 12 : f < 72 ? 72 - f : 0);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace chara600_605

int CSpell_00605::Animate(int f) { return chara600_605::Withering(*this, f); }
int CSpell_00606::Animate(int f) { return chara600_605::DarkStar(*this, f); }
int CSpell_00607::Animate(int f) { return chara600_605::TwinFireballs(*this, f); }
