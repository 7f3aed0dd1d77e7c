// The battle stage and the plain state draws: intro, turn flow, after the
// action, the victory result screen and the game-over screen.
#include <cstdlib>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/draw_common.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace battle_draw {

// A value of 0 gives no icon, even for states 0-6, whose sign is otherwise ignored. The remaining
// statistics keep two blocks six cells apart: a state j sits in cell j - 3 when lowered and in j +
// 3 when raised. Evasion is tested on its own because its two cells lie outside those blocks.
int BuffIconCell(int j, int v) {
    if (v == 0) return -1;
    if (j >= 0 && j <= 6) return j;
    if (j == STATE_EVA) return v < 0 ? BUFF_ICON_LOWERED_EVA : BUFF_ICON_RAISED_EVA;
    if (j >= STATE_ATK && j <= STATE_ACC) return v < 0 ? j - 3 : j + 3;
    return -1;
}

// Slots run left to right in rows of three, and the second row is shifted half a step to the right
// and stands higher up. Slot 12 is at (150, 380), slot 14 at (650, 380), slot 15 at (275, 260) and
// slot 16 at (525, 260).
int EnemyX(int slot) {
    int c = (slot - 12) % 3;
    int r = (slot - 12) / 3;
    return 250 * c + 125 * r + 150;
}
int EnemyY(int slot) { return 380 - 120 * ((slot - 12) / 3); }

int PlayFrames(const CSystem* system) {
    return system != nullptr ? 60 * system->playSeconds + system->frameInSecond : 0;
}

// The angle steps like a clock hand, 12 degrees a second, with the jump spread over four frames
// that overshoot and settle. Going from second 5 to 6, frames 57, 58 and 59 give 60, 61 and 64
// degrees, then frames 0, 1 and 2 give 73.2, 72.6 and 72.
double TickAngleDegrees(int s, int f) {
    double a = 12.0 * s;
    if (f == 58) a += 1.0;
    else if (f == 59) a += 4.0;
    else if (f == 0) a += 1.2;
    else if (f == 1) a += 0.6;
    return a;
}

// This equals two tenths of a degree per play frame, so the angle runs evenly at the tick angle's
// average speed and makes a full turn in 30 seconds. Unlike PlayFrames it needs a system that is
// not null.
double GlowAngle(const CSystem* system) {
    return (120 * system->playSeconds + 2 * system->frameInSecond) * TENTH_DEGREE;
}

const char* RematchHelpLine(const CBattle* battle) {
    bool bossStands = false;
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        // Empty slots hold null, so the pointer test has to come before isBoss is read.
        bossStands |= battle->units[s] != nullptr && battle->units[s]->isBoss >= 1;
    }
    return bossStands ? "パーティを戦闘前の状態に戻し、ボスと再戦する" : "パーティを戦闘前の状態に戻し、もう一度戦う";
}

// All three outputs are written on both paths, so callers may pass uninitialised variables. White
// is full brightness and leaves pictures in their own colours.
void FloorTint(const CBattle* battle, int* r, int* g, int* b) {
    if (battle->dungeon == nullptr) {
        *r = *g = *b = 255;
        return;
    }
    *r = battle->dungeon->tint[0];
    *g = battle->dungeon->tint[1];
    *b = battle->dungeon->tint[2];
}

int FloorBackImage(const CBattle* battle) {
    return battle->dungeon != nullptr ? battle->dungeon->floorBackImage : -1;
}
int UpperFrameImage(const CBattle* battle) {
    return battle->town != nullptr ? battle->town->upperAccessoryPicture : -1;
}
int SmallCircleImage(const CBattle* battle) {
    return battle->town != nullptr ? battle->town->smallCirclePicture : -1;
}
int LargeCircleImage(const CBattle* battle) {
    return battle->town != nullptr ? battle->town->largeCirclePicture : -1;
}
int SmallPortrait(const CBattle* battle, int n) {
    // The range test must come before the lookup, since n indexes the character array directly. A
    // character missing from the party gives -1, the same as a missing party.
    if (battle->party == nullptr || n < 0 || n >= CHARACTER_RECORD_COUNT) return -1;
    const CCharacter* c = battle->party->characters[n];
    return c != nullptr ? c->portraitSmall : -1;
}
int LargePortrait(const CBattle* battle, int n) {
    if (battle->party == nullptr || n < 0 || n >= CHARACTER_RECORD_COUNT) return -1;
    const CCharacter* c = battle->party->characters[n];
    return c != nullptr ? c->portraitLarge : -1;
}

void DrawLargeGlow(CBattle* battle, double angle) {
    CSystem* sys = battle->system;
    int r, g, b;
    FloorTint(battle, &r, &g, &b);
    SetDrawBrightness(r, g, b);
    // The strength falls from 240 to 181 within each second and jumps back at the next one, which
    // makes the glow beat in time with the tick angle.
    SetBlendMode(BLEND_ADD, 240 - sys->frameInSecond);
    sys->DrawImageRotatedShaken(400, 320, 2.6, angle, LargeCircleImage(battle), 1, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

void DrawStageBase(CBattle* battle, int darken, double glowAngle, bool largeGlowEarly) {
    CSystem* sys = battle->system;
    const int f = sys->frameInSecond;
    const int T = PlayFrames(sys);
    int r, g, b;
    FloorTint(battle, &r, &g, &b);

    // Backdrop and its darkening: the same every frame while the backdrop
    // covers the screen and the screen is still.
    const int back = FloorBackImage(battle);
    auto backdrop = [&] {
        sys->DrawImageRotatedShaken(400, 300, 1.0, 0.0, back, 1, 0, 1);
        SetBlendMode(BLEND_ALPHA, darken);
        DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        SetBlendMode(BLEND_NONE, 0);
    };
    int w = 0, h = 0;
    GetImageSize(back, &w, &h);
    // The arguments are the top left corner of the backdrop centred at (400, 300) with the current
    // shake added. The darkening, both shake offsets and the picture are everything the lambda's
    // result varies with; a further varying input in the lambda would have to be handed over here
    // too.
    if (PictureCoversScreen(back, 400 + sys->shakeX - w / 2, 300 + sys->shakeY - h / 2))
        battle->stageBackdrop.Draw({darken, sys->shakeX, sys->shakeY}, {back}, backdrop);
    else
        backdrop();

    // Glow circles in the floor tint.
    SetDrawBrightness(r, g, b);
    const int large = LargeCircleImage(battle);
    // Both circles share one picture and turn against each other. Like the large glow they lose
    // one step of strength a frame and start afresh each second.
    SetBlendMode(BLEND_ADD, 120 - f);
    sys->DrawImageRotatedShaken(400, 160, 1.0, glowAngle, large, 1, 0, 1);
    SetBlendMode(BLEND_ADD, 180 - f);
    sys->DrawImageRotatedShaken(400, 210, 1.5, -glowAngle, large, 1, 0, 1);

    // Floor circles: three groups of four, lying flat and turning.
    struct Group {
        // The vertical scale is 0.4 of the horizontal one in all three groups, which makes the
        // circles look flat on the floor. The sign of tenthsPerFrame sets the direction of
        // turning; outer, inner0 and inner1 are indices into baseCircleImages.
        int y;
        double sx, sy;
        int tenthsPerFrame;
        int outer, inner0, inner1;
    };
    const Group groups[3] = {
        {358, 1.4, 0.56, 2, 2, 0, 1},
        {348, 1.0, 0.4, -3, 2, 0, 1},
        {340, 1.0, 0.4, 4, 5, 3, 4},
    };
    for (const Group& gr : groups) {
        // The angle comes from the running frame count, so no turning state is stored. At 2, -3
        // and 4 tenths of a degree a frame, the groups take 30, 20 and 15 seconds for a full turn.
        const double angle = (double)gr.tenthsPerFrame * T * TENTH_DEGREE;
        // The outer ring is drawn twice, first as the opaque base and last as an additive layer
        // over the two inner rings, which brightens it.
        const int pictures[4] = {gr.outer, gr.inner0, gr.inner1, gr.outer};
        const int modes[4] = {BLEND_ALPHA, BLEND_ALPHA, BLEND_ALPHA, BLEND_ADD};
        const int params[4] = {255, 192, 192, 180};
        for (int k = 0; k < 4; k++) {
            SetBlendMode(modes[k], params[k]);
            sys->DrawImageByMatrix(400, gr.y, gr.sx, gr.sy, angle, battle->baseCircleImages[pictures[k]], 0);
        }
    }
    // The early glow must come after the floor circles and before the enemies. Callers that pass
    // false draw it themselves later, as DrawStage does, or it is absent from the picture.
    if (largeGlowEarly) DrawLargeGlow(battle, TickAngleDegrees(sys->playSeconds, f) * DEGREE);

    SetDrawBrightness(255, 255, 255);
    // DrawLargeGlow leaves the brightness white, so the floor tint has to be set again before the
    // base line is drawn.
    SetDrawBrightness(r, g, b);
    // The base line pulses over two seconds.
    const int phase = T % 60;
    // The strength climbs from 20 to 49 in the first second and falls from 50 to 21 in the next,
    // so the two halves join without a visible jump. The integer division holds each level for two
    // frames.
    SetBlendMode(BLEND_ADD, (T % 120) < 60 ? phase / 2 + 20 : 50 - phase / 2);
    sys->DrawImageShaken(0, 0, battle->baseLineImage, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

void DrawEnemyLayer(CBattle* battle, int mode) {
    // Counting down draws the upper row (slots 15 and 16) first, so the lower row, which stands
    // nearer, covers it where they overlap.
    for (int s = 16; s >= 12; s--) {
        const bool dead = battle->justDied[s] == 1;
        // The skip comes before the target circle, so a dead unit loses its circle as well. In the
        // fading mode the circle is still drawn at its usual strength.
        if (mode == LAYER_SKIP_DEAD && dead) continue;
        battle->DrawTargetCircle(s);
        if (mode == LAYER_FADE_DEAD && dead) {
            const int k = battle->framesSinceHit;
            // The unit darkens from the first frame and is black at k = 51. Its opacity parameter
            // stays at 255 or more until k = 9 and reaches 0 at k = 60, so it turns dark before it
            // vanishes.
            SetDrawBrightness(255 - 5 * k, 255 - 5 * k, 255 - 5 * k);
            SetBlendMode(BLEND_ALPHA, 300 - 5 * k);
            battle->DrawEnemy(s);
            SetBlendMode(BLEND_NONE, 0);
            SetDrawBrightness(255, 255, 255);
        } else if (mode == LAYER_FADE_DEAD) {
            battle->DrawEnemy(s);
            SetBlendMode(BLEND_NONE, 0);
            SetDrawBrightness(255, 255, 255);
        } else {
            battle->DrawEnemy(s);
        }
    }
}

// The order is the layering: the large glow falls over the enemies but under the party blocks and
// enemy panels. One angle serves the floor glows and the large glow, so they step together.
void DrawStage(CBattle* battle, int layerMode) {
    CSystem* sys = battle->system;
    const double A = TickAngleDegrees(sys->playSeconds, sys->frameInSecond) * DEGREE;
    DrawStageBase(battle, 128, A, false);
    DrawEnemyLayer(battle, layerMode);
    DrawLargeGlow(battle, A);
    int r, g, b;
    FloorTint(battle, &r, &g, &b);
    battle->DrawPartyBlocks(r, g, b);
    battle->DrawEnemyPanels();
}

void DrawUpperFrame(CBattle* battle) { DrawImage(0, 0, UpperFrameImage(battle), 1); }

}  // namespace battle_draw

using namespace battle_draw;

void CBattle::DrawIntro() {
    const int t = SceneTimer();
    const double A = TickAngleDegrees(system->playSeconds, system->frameInSecond) * DEGREE;
    DrawStageBase(this, 128, A, true);
    DrawEnemyLayer(this, LAYER_ALL);
    int r, g, b;
    FloorTint(this, &r, &g, &b);
    DrawPartyBlocks(r, g, b);
    DrawEnemyPanels();
    DrawUpperFrame(this);
    // The black cover is still full at t = 9 (300 - 45 = 255) and gone at t = 60. It is drawn
    // after the panels and the upper frame so that they fade in with the stage.
    SetBlendMode(BLEND_ALPHA, 300 - 5 * t);
    DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    SetBlendMode(BLEND_NONE, 0);
    system->DrawTileWipe(0);
}

void CBattle::DrawTurnFlow() {
    DrawStage(this, LAYER_ALL);
    DrawUpperFrame(this);
}

void CBattle::DrawAfterAction() {
    // Units marked in justDied are left out, so an enemy that has already faded does not reappear
    // at full strength.
    DrawStage(this, LAYER_SKIP_DEAD);
    DrawUpperFrame(this);
}

namespace {

int Min(int a, int b) { return b < a ? b : a; }
int Max(int a, int b) { return b > a ? b : a; }

void Reset() {
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

// The frame of the result screen's entrance, which ends at 120.
int ResultFrame(CBattle* battle) {
    const int t = battle->SceneTimer();
    // In the closing step the scene timer drives the fade to black instead, so the entrance is
    // pinned to its last frame; otherwise a small timer value would play the entrance again.
    return (t > 120 || battle->victoryStep == 1) ? 120 : t;
}

// The blend parameter of the result screen's white ground.
int ResultWhiteAlpha(int v) { return 6 * v; }

// True once the result screen's white ground is opaque over the whole
// screen: it then hides the stage beneath it.
bool ResultHidesStage(CBattle* battle) {
    int w = 0, h = 0;
    GetImageSize(SCREEN_BACK, &w, &h);
    // The white box covers 800 by 600, so on a larger screen the stage would still show around it
    // and has to be drawn. The opacity condition first holds at v = 43 (6 * 43 = 258).
    return ResultWhiteAlpha(ResultFrame(battle)) >= 255 && w <= 800 && h <= 600;
}

void DrawResultOverlay(CBattle* battle) {
    CSystem* sys = battle->system;
    const int t = battle->SceneTimer();
    const int v = ResultFrame(battle);
    const int f = sys->frameInSecond;
    const double A = TickAngleDegrees(sys->playSeconds, f) * DEGREE;
    int r, g, b;
    FloorTint(battle, &r, &g, &b);
    const unsigned white = MakeColour(255, 255, 255);
    const int* res = battle->resultImages;

    // 1-2. White, then the tinted board.
    SetBlendMode(BLEND_ALPHA, ResultWhiteAlpha(v));
    DrawBox(0, 0, 800, 600, white, 1);
    Reset();
    // The board starts after frame 40 and is opaque from v = 83, when the white beneath it is
    // already solid.
    SetBlendMode(BLEND_ALPHA, 6 * v - 240);
    DrawBox(6, 6, 794, 594, MakeColour(r, g, b), 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 6 * v - 240);
    DrawBox(6, 6, 794, 594, MakeColour(r / 2, g / 2, b / 2), 1);
    Reset();

    // 3. Corner ornaments, three times over.
    const int cornerModes[3] = {BLEND_ALPHA, BLEND_ADD, BLEND_MULTIPLY_ALPHA};
    const int cornerParams[3] = {6 * v - 240, Min(3 * v - 120, 128), Min(3 * v - 120, 128)};
    const int cx[4] = {147, 653, 653, 147};
    const int cy[4] = {147, 147, 453, 453};
    for (int pass = 0; pass < 3; pass++) {
        SetDrawBrightness(r, g, b);
        SetBlendMode(cornerModes[pass], cornerParams[pass]);
        // One picture serves all four corners: k runs clockwise from the top left, and each step
        // turns it by another 90 degrees.
        for (int k = 0; k < 4; k++) DrawImageRotated(cx[k], cy[k], 1.0, 90.0 * k * DEGREE, res[13], 1, 0);
    }
    Reset();

    // 4. Glow circles.
    if (v >= 40) {
        SetDrawBrightness(r, g, b);
        SetBlendMode(BLEND_ADD, 160 - f);
        DrawImageRotated(330, 320, 2.0, A, LargeCircleImage(battle), 1, 0);
        SetBlendMode(BLEND_ADD, 240 - 2 * f);
        DrawImageRotated(240, 400, 1.5, -A, LargeCircleImage(battle), 1, 0);
        Reset();
    }

    // 5. Portraits of the front row, which show from v = 41 on; each is
    // made ready for its scaled draws ahead, one a frame.
    if (battle->party != nullptr) {
        for (int i = 0; i < 4; i++) {
            int n = battle->party->formation[i];
            // A formation entry of 0 is an empty place. It is skipped without closing the gap,
            // because x depends on the place i and not on how many portraits were drawn.
            if (n == 0) continue;
            if (v == 30 + i) PrepareTurnedDraws(LargePortrait(battle, n));
            SetBlendMode(BLEND_ALPHA, 6 * v - 240);
            sys->DrawImageRotatedShaken(80 * i + 440, 68, 0.32, 0.0, LargePortrait(battle, n), 1, 0, 1);
            Reset();
        }
    }

    // 6-7. Titles.
    SetBlendMode(BLEND_ALPHA, 12 * (v - 40));
    // The entrances below share one pattern: opacity grows by 12 a frame from a start frame while
    // the piece slides to its resting place, and Max or Min holds it there afterwards. This title
    // is at x = 70 at v = 40 and rests at x = 10 from v = 60.
    DrawImage(Max(10, 3 * (60 - v) + 10), 10, res[0], 1);
    Reset();
    SetBlendMode(BLEND_ALPHA, 12 * (v - 44));
    DrawImage(Min(140, 140 - 3 * (64 - v)), 90, res[1], 1);
    Reset();

    // 8-9. EXP and money of the battle.
    auto poolLine = [&](int64_t pool, int alphaFrom, int n, int y, int label) {
        SetBlendMode(BLEND_ALPHA, 12 * (v - alphaFrom));
        DrawImage(0, y, res[2], 1);
        sys->DrawNumber(pool, Min(740, 740 - 2 * (n - v)), y, 2, 1);
        const int d = sys->CountDigits(pool);
        // The label moves 24 pixels to the left for each digit, which keeps it clear of the
        // number. A pool of 1234 has d = 4, so the label rests at 560 - 96 = 464.
        DrawImage(Min(560 - 24 * d, 560 - 24 * d - 2 * (n - v)), y + 9, res[label], 1);
        Reset();
    };
    poolLine(battle->expPool, 48, 68, 164, 3);
    poolLine(battle->moneyPool, 52, 72, 214, 4);

    // 10. The purse before and after.
    const int64_t money = battle->party != nullptr ? battle->party->money : 0;
    SetBlendMode(BLEND_ALPHA, 12 * (v - 56));
    DrawImage(0, 266, res[5], 1);
    DrawImage(16, 278, res[6], 1);
    // Both lines inside the plate's rims, the arrow before the second; in
    // smaller digits where the medium ones would run into its fading end (at
    // half its strength 264 px from the left).
    sys->DrawNumberFitting(money, 108, 263, 3, 0, 264);
    sys->DrawNumberFitting(money + battle->moneyPool, 108, 295, 3, 0, 264);
    DrawImage(86, 298, res[7], 1);
    Reset();

    // 11. Consecutive victories.
    const int streak = battle->dungeon != nullptr ? battle->dungeon->runVictories : 0;
    SetBlendMode(BLEND_ALPHA, 12 * (v - 56));
    // A value of zero is shown at half brightness instead of being hidden, here and in the bonus
    // lines. Reset brings the brightness back for the next piece.
    if (streak == 0) SetDrawBrightness(128, 128, 128);
    DrawImage(Min(0, -2 * (76 - v)), 266, res[8], 1);
    sys->DrawNumber(streak, Min(740, 740 - 2 * (76 - v)), 260, 3, 1);
    Reset();

    // 12. Bonus lines.
    struct Bonus {
        // alphaFrom is the frame where the line starts to appear and n the frame where its slide
        // ends, 20 frames later in each entry. label is an index into the result pictures, and the
        // three y values belong to the label, the number and the mark after it.
        int percent, alphaFrom, n, label, labelY, numberY, markY;
    };
    const Bonus bonuses[3] = {
        {battle->expBonusPercent, 60, 80, 9, 296, 290, 299},
        {battle->moneyBonusPercent, 64, 84, 10, 326, 320, 329},
        {battle->dropBonusPercent, 68, 88, 11, 356, 350, 359},
    };
    for (const Bonus& bo : bonuses) {
        SetBlendMode(BLEND_ALPHA, 12 * (v - bo.alphaFrom));
        if (bo.percent == 0) SetDrawBrightness(128, 128, 128);
        DrawImage(Min(0, -2 * (bo.n - v)), bo.labelY, res[bo.label], 1);
        sys->DrawNumber(bo.percent, Min(740, 740 - 2 * (bo.n - v)), bo.numberY, 3, 1);
        DrawImage(Min(758, 758 - 2 * (bo.n - v)), bo.markY, sys->digitS[12], 1);
        Reset();
    }

    // 13. Loot header.
    SetBlendMode(BLEND_ALPHA, 12 * (v - 72));
    DrawImageMirrored(0, 388, res[2], 1);
    DrawImage(Max(16, 2 * (92 - v) + 16), 397, res[12], 1);
    Reset();

    // 14-15. Loot rows.
    SetBlendMode(BLEND_ALPHA, Min(4 * v - 304, 128));
    DrawBox(0, 440, 800, 586, MakeColour(0, 0, 0), 1);
    Reset();
    for (int k = 0; k < LOOT_LIST_SIZE; k++) {
        const int c = k % 2;
        const int row = k / 2;
        int x = 344 * c + 60;
        const int y = 23 * row + 445;
        // Each row starts 4 frames after the one above. Entry k = 5 is column 1, row 2: u = v -
        // 84, and it slides from x = 364 to its rest at 404 by v = 104. As v stops at 120, row 5
        // still gets past full opacity (u = 24), but a seventh row would stop at 240.
        const int u = v - (4 * row + 76);
        int alpha = Min(12 * u, 255);
        const int item = battle->lootList[k];
        // Halving after the cap leaves an empty entry's bar at 127 at most, so the unused places
        // stay visible but faint.
        if (item == 0) alpha /= 2;
        if (u < 20) x -= 2 * (20 - u);
        SetBlendMode(BLEND_ALPHA, alpha);
        SetDrawBrightness(r, g, b);
        DrawImage(x, y, sys->choiceBarL[8], 1);
        SetDrawBrightness(255, 255, 255);
        // The id is checked against the table's size before it indexes the names. An entry that
        // fails any of these tests still shows its bar, just without text.
        if (item > 0 && item < ITEM_ID_COUNT && battle->party != nullptr && battle->party->equipList != nullptr) {
            const char* name = battle->party->equipList->names[item];
            DrawFormattedText(x + 8, y + 2, white, sys->font16, "%s", name != nullptr ? name : "");
        }
        Reset();
    }

    // 16. Closing.
    if (battle->victoryStep == 1) {
        // This uses the raw timer t, since v stays at 120 in this step. The cover is black from t
        // = 51.
        SetBlendMode(BLEND_ALPHA, 5 * t);
        DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        Reset();
    }
}

}  // namespace

void CBattle::DrawVictory() {
    // Once the white is opaque the stage cannot be seen, so its whole drawing is saved for the
    // rest of the result screen.
    if (ResultHidesStage(this)) {
        // The draw state the stage leaves.
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
    } else {
        DrawStage(this, LAYER_ALL);
        DrawUpperFrame(this);
    }
    DrawResultOverlay(this);
}

void CBattle::DrawGameOver() {
    DrawStage(this, LAYER_SKIP_DEAD);
    DrawUpperFrame(this);

    const int t = SceneTimer();
    const unsigned white = MakeColour(255, 255, 255);
    const unsigned black = MakeColour(0, 0, 0);
    const int* pic = gameOverImages;
    // This draws with whatever blend mode is current, so the mode has to be set before each faded
    // use and cleared before each solid one.
    auto centred = [&](int handle, double scale) {
        system->DrawImageRotatedShaken(400, 300, scale, 0.0, handle, 1, 0, 1);
    };
    auto box = [&](int mode, int param, int x1, int y1, int x2, int y2, unsigned colour) {
        SetBlendMode(mode, param);
        DrawBox(x1, y1, x2, y2, colour, 1);
        SetBlendMode(BLEND_NONE, 0);
    };

    if (gameOverStep == 0) {
        box(BLEND_ALPHA, Min(200, 3 * t), 0, 0, 800, 600, white);
        // The two words shrink onto the screen, 40 frames apart, each with a flash.
        const int starts[2] = {60, 100};
        const int words[2] = {1, 2};
        for (int w = 0; w < 2; w++) {
            const int s0 = starts[w];
            if (t >= s0 && t < s0 + 20) {
                SetBlendMode(BLEND_ALPHA, 12 * (t - s0));
                // The word shrinks from three times its size to 1.1 over 20 frames while its
                // opacity climbs to 228, then the other branch shows it solid at its own size.
                centred(pic[words[w]], 3.0 - 0.1 * (t - s0));
                SetBlendMode(BLEND_NONE, 0);
            } else if (t >= s0 + 20) {
                // The flash picture starts at 255 on the frame the word lands and is gone 13
                // frames later. It is drawn before the word so that the word stays readable on
                // top.
                SetBlendMode(BLEND_ALPHA, 255 - 20 * (t - s0 - 20));
                centred(pic[3], 1.0);
                SetBlendMode(BLEND_NONE, 0);
                centred(pic[words[w]], 1.0);
            }
        }
        if (t >= 160) {
            box(BLEND_ALPHA, 160, 0, 270, 800, 330, black);
            centred(pic[0], 1.0);
        }
        if (t >= 160 && t <= 239) {
            // The white flash is at 255 at t = 160, when the band and its caption first appear,
            // and is down to 3 at t = 223.
            box(BLEND_ADD, 895 - 4 * t, 0, 0, 800, 600, white);
            // Two passes of the same picture make the flash denser than one pass at the same
            // opacity.
            for (int k = 0; k < 2; k++) {
                SetBlendMode(BLEND_ALPHA, 895 - 4 * t);
                centred(pic[3], 1.0);
                SetBlendMode(BLEND_NONE, 0);
            }
        }
        // The shake starts when each word lands (60 + 20 and 100 + 20) and dies down from 20 to 1.
        // The amplitude is written on every frame of this step, so it returns to 0 by itself; the
        // later steps do not touch it here.
        if (t >= 80 && t <= 99) system->shakeAmplitude = 100 - t;
        else if (t >= 120 && t <= 139) system->shakeAmplitude = 140 - t;
        else system->shakeAmplitude = 0;
        return;
    }

    // The final picture of the animation, under each later stage.
    box(BLEND_ALPHA, 200, 0, 0, 800, 600, white);
    centred(pic[1], 1.0);
    centred(pic[2], 1.0);
    box(BLEND_ALPHA, 160, 0, 270, 800, 330, black);
    centred(pic[0], 1.0);

    switch (gameOverStep) {
    case 1: box(BLEND_ALPHA, 2 * t, 0, 0, 800, 600, black); break;
    case 3:
    case 10: box(BLEND_ALPHA, 5 * t, 0, 0, 800, 600, black); break;
    case 2: {
        const int c = gameOverChoice;
        int r, g, b;
        FloorTint(this, &r, &g, &b);
        box(BLEND_ALPHA, Min(180, 3 * t), 0, 0, 800, 600, black);
        // The bar marks the chosen row, with rows 57 pixels apart: choice 0 covers y = 405 to 452
        // and choice 1 covers 462 to 509. The line and the help text below use the same offset, so
        // all three move together.
        box(BLEND_ALPHA, Min(200, 10 * t), 0, 57 * c + 405, 800, 57 * c + 452, MakeColour(r, g, b));
        SetBlendMode(BLEND_ALPHA, 10 * t);
        DrawImage(0, 400, pic[4], 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawLine(0, 57 * c + 449, 800, 57 * c + 449, black, 1);
        const char* help = c == 0 ? RematchHelpLine(this) : "戦闘を止め、エルシアに帰還する";
        // Subtracting the measured width aligns the text to end at x = 790, whichever help line is
        // shown. The blend mode was cleared above, so the text is solid from the first frame while
        // the bar and the menu picture fade in.
        DrawFormattedText(790 - GetFormattedTextWidth("%s", help), 57 * c + 433, white, system->font16, "%s", help);
        break;
    }
    default: break;
    }
}
