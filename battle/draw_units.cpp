// The units on the battle screen: enemies on their shadows and circles, the
// enemy panels, the party's status blocks and the rows of state icons.
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/draw_common.h"
#include "party/party.h"
#include "platform/platform.h"

using namespace battle_draw;

namespace {

// The room of an enemy's name on its panel's top line, from 6 px in to 2 px
// short of the panel's right end.
constexpr int kPanelNameWidth = 184;

int Clamp100(int64_t v) { return v < 0 ? 0 : (v > 100 ? 100 : (int)v); }

// The gauge bar and its value, shared by the enemy panel and the member block.
void DrawGauge(CBattle* battle, int slot, int trackX, int trackY, int centreY, int digitsX, int digitsY) {
    CSystem* sys = battle->system;
    const int gauge = battle->actionGauge[slot];
    SetDrawBrightness(0, 0, 0);
    sys->DrawImageShaken(trackX, trackY, battle->actBarImage, 1, 1);
    SetDrawBrightness(255, 255, 255);
    const int g = Clamp100(gauge / 100);
    sys->DrawImageTurned(trackX + g / 2, centreY, g / 100.0, 1.0, 0.0, battle->actBarImage, 1);
    if (gauge >= GAUGE_READY) SetDrawBrightness(255, 150, 150);
    for (int k = 0; k < 3; k++) sys->DrawNumber(gauge, digitsX, digitsY, 0, 0);
    SetDrawBrightness(255, 255, 255);
}

// The plate under a member's action count and gauge, over the portrait's
// foot. It is laid over what lies under it at the strength the block is
// drawn with (the caller's blend parameter, full in the plain mode), so
// that a block added over itself darkens the ground under the count
// instead of lighting it: the count stays on a dark plate at every strength
// of the acting member's pulse. The caller's blend mode is kept.
void DrawCountPlate(CSystem* sys, int x, int y, int plate) {
    int mode = BLEND_NONE, strength = 255;
    GetDrawState(&mode, &strength, nullptr, nullptr, nullptr);
    SetBlendMode(BLEND_ALPHA, mode == BLEND_NONE ? 255 : strength);
    sys->DrawImageShaken(x, y, plate, 1, 1);
    SetBlendMode(mode, strength);
}

// Draws `draw` laid over what lies under it at `share` of the block's
// strength, in the caller's blend mode again after it, where the block is
// added over itself (the acting member's pulse); drawn any other way, the
// block draws it as it is when `always`, else not at all.
template <class Draw>
void LaidOverAddedCopy(double share, bool always, Draw draw) {
    int mode = BLEND_NONE, strength = 0;
    GetDrawState(&mode, &strength, nullptr, nullptr, nullptr);
    if (mode != BLEND_ADD) {
        if (always) draw();
        return;
    }
    SetBlendMode(BLEND_ALPHA, static_cast<int>(strength * share));
    draw();
    SetBlendMode(mode, strength);
}

// A member's portrait in a block added over itself is laid over the added
// light again at three quarters of the block's strength: at the pulse's
// peak the face glows a quarter brighter than it is, keeping its colours
// and features, while the rest of the card takes the whole pulse.
void LayBackOverAddedCopy(CSystem* sys, int x, int y, int portrait) {
    LaidOverAddedCopy(0.75, false, [&] { sys->DrawImageShaken(x, y, portrait, 1, 1); });
}

}  // namespace

void CBattle::DrawEnemy(int slot) {
    CUnit* u = At(slot);
    if (u == nullptr || slot < 12) return;
    const int x = EnemyX(slot);
    const int y = EnemyY(slot);
    if (u->shadowScale != 0) {
        system->DrawImageRotatedShaken(x, y, u->shadowScale / 100.0, 0.0, enemyShadowImage, 1, 0, 1);
    }
    system->DrawImageRotatedShaken(x, y, 1.0, 0.0, u->picture, 1, 0, 1);
    DrawUnitPanel(slot, x - 48, y + 24);
}

void CBattle::DrawEnemyPanels() {
    for (int s = 12; s < BATTLE_SLOT_COUNT; s++) {
        if (units[s] != nullptr) DrawUnitPanel(s, EnemyX(s) - 48, EnemyY(s) + 24);
    }
}

void CBattle::DrawUnitPanel(int slot, int x, int y) {
    CUnit* u = At(slot);
    if (u == nullptr) return;
    system->DrawImageShaken(x, y, enemyActBaseImage, 1, 1);
    // The name has the top line to itself, in narrower glyphs where it is
    // too long for it; the level stands right of the gauges below it, so
    // that neither pushes the other off the panel.
    DrawFormattedText(x + 6, y, MakeColour(255, 255, 255), system->Font16Fitting(kPanelNameWidth, u->name), "%s",
                      u->name);
    const int d = system->CountDigits(u->level);
    system->DrawNumber(u->level, x + 175, y + 16, 1, 1);
    system->DrawImageShaken(x + 175 - 9 * (d - 1) - 12, y + 21, lvImage, 1, 1);

    SetDrawBrightness(0, 0, 0);
    system->DrawImageShaken(x + 6, y + 19, hpBarImage, 1, 1);
    SetDrawBrightness(255, 255, 255);
    const int64_t maxHp = u->stats[STAT_MAX_HP];
    const int p = maxHp > 0 ? Clamp100(u->hp * 100 / maxHp) : 0;
    system->DrawImageTurned(x + 6 + p / 2, y + 23, p / 100.0, 1.0, 0.0, hpBarImage, 1);

    DrawGauge(this, slot, x + 6, y + 25, y + 29, x + 8, y + 23);
    DrawStateIcons(x, y - 16, slot);
}

void CBattle::DrawTargetCircle(int slot) {
    const int x = EnemyX(slot);
    const int y = EnemyY(slot);
    const double a = 4.0 * PlayFrames(system) * TENTH_DEGREE;
    const int circle = SmallCircleImage(this);
    if (At(slot) == nullptr) {
        SetBlendMode(BLEND_ALPHA, 128);
        system->DrawImageByMatrix(x, y, 1.0, 0.4, a, circle, 0);
    } else {
        SetBlendMode(BLEND_ALPHA, 160);
        SetDrawBrightness(0, 0, 0);
        system->DrawImageByMatrix(x, y, 1.0, 0.4, a, circle, 0);
        SetDrawBrightness(255, 255, 255);
        SetBlendMode(BLEND_NONE, 0);
        system->DrawImageByMatrix(x, y, 1.0, 0.4, a, circle, 0);
    }
    SetBlendMode(BLEND_NONE, 0);
}

void CBattle::DrawMemberBlock(int x, int y, int slot, int r, int g, int b) {
    CUnit* u = At(slot);
    CParty* p = party;
    const int base0 = p != nullptr ? p->charaBaseImages[0] : -1;
    if (u == nullptr) {
        SetBlendMode(BLEND_ADD, 128);
        system->DrawImageShaken(x, y, base0, 1, 1);
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    SetDrawBrightness(r, g, b);
    system->DrawImageShaken(x, y, p != nullptr ? p->charaBaseImages[1] : -1, 1, 1);
    SetDrawBrightness(255, 255, 255);
    system->DrawImageShaken(x, y, p != nullptr ? p->charaBaseImages[3] : -1, 1, 1);

    const int portrait = SmallPortrait(this, u->id);
    int w = 0, h = 0;
    GetImageSize(portrait, &w, &h);
    system->DrawImageShaken(x, y + 52 - h, portrait, 1, 1);
    LayBackOverAddedCopy(system, x, y + 52 - h, portrait);

    DrawCountPlate(system, x + 2, y + 39, charaActBaseImage);
    DrawGauge(this, slot, x + 4, y + 44, y + 48, x + 6, y + 37);

    // The state icons stand in a row along the card's top edge, the name
    // under them and the level beside the gauge.
    const unsigned white = MakeColour(255, 255, 255);
    DrawFormattedText(x + 175 - GetFormattedTextWidth("%s", u->name), y + 22, white, system->font16, "%s", u->name);
    DrawFormattedText(x + 178 - GetFormattedTextWidth("Lv%d", u->level), y + 39, white, system->font16, "Lv%d",
                      u->level);

    if (p != nullptr) {
        system->DrawImageShaken(x + 18, y + 60, p->hpMpBaseImage, 1, 1);
        // The gauges are the party's widgets and draw with its system link.
        if (p->system != nullptr) {
            // Added over itself, the block lays its HP and MP bars and
            // figures (the figures stand over the bars' top) over the added
            // light instead of lighting them again: the bars keep their own
            // light under white figures at every strength of the pulse.
            LaidOverAddedCopy(1.0, true, [&] {
                p->DrawHpBar(x + 19, y + 61, u->hp, u->stats[STAT_MAX_HP]);
                p->DrawMpBar(x + 19, y + 77, u->mp, u->stats[STAT_MAX_MP]);
            });
            p->DrawValueBar(x + 19, y + 96, u->tp, u->stats[STAT_MAX_TP]);
        }
        system->DrawImageShaken(x + 22, y + 51, p->hpMpTpImage, 1, 1);
    }
    DrawStateIcons(x + 158, y + 1, slot);
}

void CBattle::DrawPartyBlocks(int r, int g, int b) {
    // The blocks only draw: unseen, they leave the draw state as their draws
    // would (a member's block ends at full brightness) and draw nothing.
    if (DrawsUnseen()) {
        for (int i = 0; i < 4; i++)
            if (At(i) != nullptr) SetDrawBrightness(255, 255, 255);
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    const int band = party != nullptr ? party->partyBaseImage : -1;
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 487, band, 1);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 100);
    DrawImage(0, 487, band, 1);
    SetBlendMode(BLEND_NONE, 0);
    for (int i = 0; i < 4; i++) {
        DrawMemberBlock(182 * i + 10, 494, i, r, g, b);
        SetBlendMode(BLEND_NONE, 0);
    }
}

void CBattle::DrawReserveBlocks(int r, int g, int b) {
    for (int i = 4; i < 12; i++) {
        DrawMemberBlock(182 * (i % 4) + 20 * (i / 4) + 10, 488 - 110 * (i / 4), i, r, g, b);
    }
}

void CBattle::DrawStateIcons(int x, int y, int slot) {
    CUnit* u = At(slot);
    if (u == nullptr) return;
    const int f = system->frameInSecond;
    const int cells = (int)std::size(buffIconImages);
    // A member's row runs leftward inside its card, an enemy's rightward
    // above its panel: a full row (all fourteen states) closes up so that it
    // ends inside the card, over the panel.
    int shown = 0;
    for (int j = 16; j >= 0; j--) shown += BuffIconCell(j, u->stateValues[j].value) >= 0 ? 1 : 0;
    const int step = (shown > 12 ? 12 : 14) * (slot >= 12 ? 1 : -1);
    for (int j = 16; j >= 0; j--) {
        const int v = u->stateValues[j].value;
        const int cell = BuffIconCell(j, v);
        if (cell < 0) continue;
        // A sheet without the cell shows nothing there; the row keeps its step.
        const int icon = cell < cells ? buffIconImages[cell] : -1;
        if (j >= STATE_ATK && v > 0) {
            DrawImage(x, y, icon, 1);
            SetBlendMode(BLEND_ADD, 4 * f);
            DrawImage(x, y, icon, 1);
            SetBlendMode(BLEND_NONE, 0);
        } else {
            SetDrawBrightness(255 - 2 * f, 255 - 2 * f, 255 - 2 * f);
            DrawImage(x, y, icon, 1);
            SetDrawBrightness(255, 255, 255);
        }
        x += step;
    }
}
