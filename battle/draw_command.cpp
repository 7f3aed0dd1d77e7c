// The command menu of a front-row member: the five commands, the spell list,
// the target levels with their circles and affinity marks, the information
// view and the formation swap.
#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/draw_common.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "tables/character.h"
#include "tables/class_skill.h"

using namespace battle_draw;
using MS = CommandMenuState;

namespace battle_draw {

// Picks the label and colour for an affinity value, where lower means weaker: 45 falls in the
// second band, 100 in the normal one and 250 in the sixth. Values below 0 or above 299 take the
// last band, which is why the range test comes first.
const AffinityBand& AffinityBandOf(int32_t v) {
    static const AffinityBand bands[7] = {
        {128, 0, 0, "× 致命的弱点!!"},  {255, 0, 0, "× 大弱点!"},     {255, 128, 128, "△ 小弱点!"},
        {255, 255, 255, "― 通常"},       {180, 255, 255, "○ 耐性!"},    {100, 255, 255, "◎ 強耐性!"},
        {0, 255, 255, "★ 超耐性!!"},
    };
    if (v < 0 || v > 299) return bands[6];
    if (v <= 33) return bands[0];
    if (v <= 66) return bands[1];
    if (v <= 99) return bands[2];
    if (v <= 139) return bands[3];
    if (v <= 199) return bands[4];
    return bands[5];
}

// The normal attack uses the higher of the actor's attack and magic, and the mark shows the
// target's affinity to the matching element. Equal values count as physical. An empty slot gives
// 100, which lands in the normal band.
int32_t AttackAffinity(CBattle* battle, int slot) {
    CUnit* u = battle->At(slot);
    if (u == nullptr) return 100;
    const int64_t atk = battle->GetEffectiveStat(battle->actorSlot, STAT_ATK, 0, 0);
    const int64_t mag = battle->GetEffectiveStat(battle->actorSlot, STAT_MAG, 0, 0);
    const int element = atk < mag ? ELEMENT_MYSTIC : ELEMENT_PHYSICAL;
    return (int32_t)u->stats[STAT_AFFINITY + element];
}

// Returns the lowest affinity among the spell's elements, so elements at 150 and 60 give 60. The
// start value 500 remains when there is no unit, no spell or no element, and falls in the last
// band.
int32_t SpellAffinity(CBattle* battle, int slot) {
    CUnit* u = battle->At(slot);
    CSpell* sp = battle->currentSpell;
    if (u == nullptr || sp == nullptr) return 500;
    int64_t lowest = 500;
    for (int e = 0; e < ELEMENT_COUNT; e++) {
        if (sp->elementFlags[e] < 1) continue;
        const int64_t a = (int32_t)u->stats[STAT_AFFINITY + e];
        if (a < lowest) lowest = a;
    }
    // A lowest value of 0 is returned as 1; both lie in the first band, so the mark is the same.
    if (lowest == 0) lowest = 1;
    return (int32_t)lowest;
}

}  // namespace battle_draw

namespace {

int Min(int a, int b) { return b < a ? b : a; }
int Max(int a, int b) { return b > a ? b : a; }

// Blend mode and brightness stay in force until they are set again, so a drawing step that changes
// them ends with this call to keep them from colouring the next one.
void Plain() {
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

// Built anew for each draw, it takes the timer, the clock, the floor tint and the actor once, so
// that all parts of one frame use the same values. The actor may be null, and the methods that
// read it directly check for that.
struct Menu {
    CBattle* b;
    CSystem* sys;
    int t, s, f, T;
    int r, g, bl;
    double G;
    CUnit* actor;
    const unsigned white = MakeColour(255, 255, 255);

    explicit Menu(CBattle* battle) : b(battle), sys(battle->system) {
        t = b->SceneTimer();
        s = sys->playSeconds;
        f = sys->frameInSecond;
        T = PlayFrames(sys);
        G = GlowAngle(sys);
        FloorTint(b, &r, &g, &bl);
        actor = b->At(b->actorSlot);
    }

    int LargePortraitOfActor() const { return actor != nullptr ? LargePortrait(b, actor->id) : -1; }

    // Ends in Plain, so a blend mode set before this call is lost afterwards.
    void Darkening(int a) {
        SetBlendMode(BLEND_ALPHA, a);
        DrawBox(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        Plain();
    }

    void EnemyLayer() { DrawEnemyLayer(b, LAYER_ALL); }
    void LargeGlow() { DrawLargeGlow(b, G); }

    void CommandPanel() {
        SetDrawBrightness(r, g, bl);
        DrawImage(0, 208, b->selectImages[0], 1);
        SetDrawBrightness(255, 255, 255);
        DrawImage(4, 210, b->selectImages[1], 1);
        SetBlendMode(BLEND_ADD, 180);
        DrawImageRotated(-40, 332, 1.0, 2.0 * T * TENTH_DEGREE, LargeCircleImage(b), 1, 0);
        Plain();
    }

    // The header sets no blend mode: at the top level it fades in with the portrait.
    void ActorHeader() {
        if (actor == nullptr) return;
        SetDefaultFontSize(32);
        DrawFormattedText(8, 145, white, sys->font32, "Lv");
        sys->DrawNumber(actor->level, 48, 132, 2, 0);
        const char* fullName = actor->name;
        if (b->party != nullptr && actor->id >= 0 && actor->id < CHARACTER_RECORD_COUNT &&
            b->party->characters[actor->id] != nullptr) {
            fullName = b->party->characters[actor->id]->fullName;
        }
        DrawFormattedText(36, 177, white, sys->font32, "%s", fullName);
        // The default size is put back to 16 so that the large size does not carry over to later
        // text.
        SetDefaultFontSize(16);
    }

    // The rows form a staircase, 16 pixels further right per row, and the chosen row stands out by
    // 12 more: row 2 is at 162, or at 174 when chosen.
    int RowX(int i) const { return 130 + 16 * i + (i == b->commandCursor ? 12 : 0); }
    int RowY(int i) const { return 220 + 46 * i; }

    // With frames set, the bar behind each row is drawn here as well. Top passes false because it
    // has already drawn the bars beneath the portrait. The chosen row gets its own bar and a
    // larger icon darkened to 50, and full brightness returns after each icon.
    void CommandColumn(bool frames) {
        const int c = b->commandCursor;
        for (int i = 0; i < 5; i++) {
            const int x = RowX(i);
            const int y = RowY(i);
            if (frames) DrawImage(x - 110, y + 23, b->selectImages[2], 1);
            if (i == c) {
                DrawImage(x - 110, y - 6, b->selectImages[3], 1);
                SetDrawBrightness(50, 50, 50);
            }
            DrawImageRotated(x + 51, y + 20, i == c ? 1.4 : 1.0, 0.0, b->selectIconImages[i], 1, 0);
            SetDrawBrightness(255, 255, 255);
        }
    }

    // At brightness 0 the portrait becomes a black silhouette, drawn first at the given offset as
    // a shadow. The picture itself follows at the origin.
    void ActorPortrait(int dx, int dy) {
        const int portrait = LargePortraitOfActor();
        SetDrawBrightness(0, 0, 0);
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(dx, dy, portrait, 1);
        SetDrawBrightness(255, 255, 255);
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(0, 0, portrait, 1);
    }

    // Draws the actor's card a second time in additive mode so that it glows. The strength climbs
    // through even seconds and falls through odd ones, a cycle of two seconds: at frame 30 it is
    // 120 in an even second and 135 in an odd one.
    void ActorPulse() {
        SetBlendMode(BLEND_ADD, s % 2 == 0 ? 4 * f : 255 - 4 * f);
        b->DrawMemberBlock(182 * b->actorSlot + 10, 494, b->actorSlot, r, g, bl);
        Plain();
    }

    void PartyRow() {
        b->DrawPartyBlocks(r, g, bl);
        ActorPulse();
    }

    void UpperFrame(const char* help) {
        DrawImage(0, 0, UpperFrameImage(b), 1);
        DrawFormattedText(12, 12, white, sys->font16, "%s", help);
    }

    // ---- target circles
    int CircleX(int slot) const { return EnemyX(slot); }
    int CircleY(int slot) const { return EnemyY(slot) + 8; }

    // The enemy circle's colour. The ring is drawn black, then in this
    // colour, then multiplied by it twice, so that it comes out as the
    // colour's cube: drawn in the floor tint's green, blue and green it would
    // come out darker than the floor it lies on (150, 50, 150 leaves 52, 2,
    // 52). This colour is the cube root of that hue raised until its
    // brightest channel is full, so that the ring comes out in the hue at
    // full light (255, 85, 255).
    void EnemyCircleColour(int* cr, int* cg, int* cb) const {
        // The brighter of the two channels becomes 255 and the other follows by cube root. For
        // green 150 and blue 50 the root gives 255 and 177, and 177 cubed over 255 squared is 85.
        // When neither channel is above 0 the colour is white, which also avoids dividing by zero.
        const int top = Max(g, bl);
        const auto root = [top](int v) {
            return top > 0 ? (int)std::lround(255.0 * std::cbrt(Max(v, 0) / (double)top)) : 255;
        };
        *cr = *cb = root(g);
        *cg = root(bl);
    }

    // The height is 0.4 of the width, so the circle seems to lie on the floor. a1 is the strength
    // of the black pass, a2 that of the coloured pass and a3 that of the two multiplying passes.
    void EnemyCircle(int slot, double k, int a1, int a2, int a3) {
        const double angle = -4.0 * T * TENTH_DEGREE;
        const int circle = SmallCircleImage(b);
        const int x = CircleX(slot);
        const int y = CircleY(slot);
        int cr = 0, cg = 0, cb = 0;
        EnemyCircleColour(&cr, &cg, &cb);
        SetDrawBrightness(0, 0, 0);
        SetBlendMode(BLEND_ALPHA, a1);
        sys->DrawImageByMatrix(x, y, k, 0.4 * k, angle, circle, 0);
        SetDrawBrightness(cr, cg, cb);
        SetBlendMode(BLEND_ALPHA, a2);
        sys->DrawImageByMatrix(x, y, k, 0.4 * k, angle, circle, 0);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, a3);
        sys->DrawImageByMatrix(x, y, k, 0.4 * k, angle, circle, 0);
        sys->DrawImageByMatrix(x, y, k, 0.4 * k, angle, circle, 0);
        Plain();
    }

    // Marks a front-row card, so slot runs from 0 to 3. The circle is round rather than flattened,
    // takes its colour straight from the floor tint and uses one strength for all passes.
    void PartyCircle(int slot, double k, int a) {
        const double angle = -4.0 * T * TENTH_DEGREE;
        const int circle = SmallCircleImage(b);
        const int x = 180 * slot + 90;
        SetDrawBrightness(0, 0, 0);
        SetBlendMode(BLEND_ALPHA, a);
        DrawImageRotated(x, 500, k, angle, circle, 1, 0);
        SetDrawBrightness(g, bl, g);
        SetBlendMode(BLEND_ALPHA, a);
        DrawImageRotated(x, 500, k, angle, circle, 1, 0);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, a);
        DrawImageRotated(x, 500, k, angle, circle, 1, 0);
        DrawImageRotated(x, 500, k, angle, circle, 1, 0);
        Plain();
    }

    // The circles shrink onto their target in the first frames: the enemy zoom goes from 4.2 at
    // frame 0 to 1.2 at frame 5 and stays there. The party zoom falls by the same steps from 3.6
    // to 0.6.
    double EnemyZoom() const { return t < 6 ? 4.2 - 0.6 * t : 1.2; }
    double PartyZoom() const { return t < 6 ? 3.6 - 0.6 * t : 0.6; }
    // The circle under the cursor is strong and dims over each second, 195 at frame 30. Other
    // slots the spell will hit get the fainter EnemyTarget, 65 at the same moment.
    void EnemyCursor(int slot, double k) { EnemyCircle(slot, k, 255, 255 - 2 * f, 255); }
    void EnemyTarget(int slot) {
        const int a = 80 - f / 2;
        EnemyCircle(slot, EnemyZoom(), a, a, a);
    }

    // Valid for enemy slots, from 12 on. They stand three to a row, and each further row lies 125
    // pixels right and 120 up: slot 12 gives 106, 440 and slot 16 gives 481, 320.
    void AffinityMark(int slot, int32_t v) {
        const AffinityBand& band = AffinityBandOf(v);
        const int c = (slot - 12) % 3;
        const int rr = (slot - 12) / 3;
        const int x = 250 * c + 125 * rr + 106;
        const int y = 440 - 120 * rr;
        SetDrawBrightness(band.r, band.g, band.b);
        sys->DrawImageTurned(x + 96, y + 9, 1.0, 0.55, 0.0, b->enemyActBaseWideImage, 0);
        SetDrawBrightness(255, 255, 255);
        DrawFormattedText(x, y + 1, MakeColour(band.r, band.g, band.b), sys->font16, "%s", band.text);
        Plain();
    }

    void StateListOf(int slot) {
        if (slot >= 12) b->DrawStateList(slot);
        else b->DrawStateListReverse(slot);
    }

    // ---- levels
    void Top() {
        EnemyLayer();
        b->DrawEnemyPanels();
        LargeGlow();
        Darkening(t < 6 ? 20 * t : 128);
        CommandPanel();
        // The bars are drawn before the portrait and without the 12-pixel shift of the chosen row,
        // so CommandColumn is told below to leave them out.
        for (int i = 0; i < 5; i++) DrawImage(20 + 16 * i, 243 + 46 * i, b->selectImages[2], 1);
        const int portrait = LargePortraitOfActor();
        // Portrait and shadow slide in from the left while they fade in. At frame 5 the portrait
        // is at -5 with strength 225, and from frame 6 it rests at 0.
        if (t < 6) {
            SetDrawBrightness(0, 0, 0);
            SetBlendMode(BLEND_ALPHA, 33 * t);
            DrawImage(5 * t - 14, 8, portrait, 1);
            SetDrawBrightness(255, 255, 255);
            SetBlendMode(BLEND_ALPHA, 45 * t);
            DrawImage(5 * t - 30, 0, portrait, 1);
        } else {
            SetDrawBrightness(0, 0, 0);
            SetBlendMode(BLEND_ALPHA, 200);
            DrawImage(16, 8, portrait, 1);
            SetDrawBrightness(255, 255, 255);
            SetBlendMode(BLEND_NONE, 0);
            DrawImage(0, 0, portrait, 1);
        }
        // The portrait's blend mode stays on through the header, the column
        // and the state list, which fade in with it.
        ActorHeader();
        CommandColumn(false);
        b->DrawStateListReverse(b->actorSlot);
        Plain();
        PartyRow();
        static const char* const help[5] = {
            "攻撃と魔力、得意な方を使って通常攻撃を行う",
            "ＭＰを消費し、スペルを使用する",
            "キャラクターの入れ替えを行う",
            "精神を集中し、僅かにMPを回復させる",
            "戦闘から逃走する。通常戦闘時は確実に逃走が成功するが、TPを大きく消費する。",
        };
        const int c = b->commandCursor;
        const char* line = (c >= 0 && c < 5) ? help[c] : "";
        // In any battle that is not a random one, the help for the escape command is replaced by
        // the notice that escape is impossible.
        if (c == COMMAND_ESCAPE && b->kind != BATTLE_KIND_RANDOM) line = "イベント戦闘からは逃げる事は出来ない！";
        UpperFrame(line);
    }

    // The command menu is drawn first as a dimmed backdrop, then darkened further, and the list
    // goes on top. spellListLast is the index of the last entry, not a count, so the loop includes
    // it and a value of -1 draws no rows.
    void SpellList() {
        const int c = b->commandCursor;
        const int n = b->spellListLast;
        EnemyLayer();
        b->DrawEnemyPanels();
        LargeGlow();
        Darkening(128);
        CommandPanel();
        ActorHeader();
        CommandColumn(true);
        ActorPortrait(16, 8);
        PartyRow();
        Darkening(Min(8 * t, 88));

        // The chosen command again, over the dimming.
        SetBlendMode(BLEND_ADD, 50 * t);
        // The circle behind the chosen command shrinks from ten times its size at frame 0 to full
        // size at frame 9, then stays at half size from frame 10.
        DrawImageRotated(RowX(c) + 48, RowY(c) + 20, Max(10000 - 1000 * t, 500) / 1000.0, 2.0 * t * DEGREE,
                         SmallCircleImage(b), 1, 0);
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(RowX(c) - 110, RowY(c) - 6, b->selectImages[3], 1);
        if (c >= 0 && c < 5) DrawImageRotated(RowX(c) + 51, RowY(c) + 20, 1.4, 0.0, b->selectIconImages[c], 1, 0);

        const int64_t mp = actor != nullptr ? actor->mp : 0;
        for (int i = 0; i <= n && i < SPELL_LIST_SIZE; i++) {
            // The rows slide in one after another, each starting 16 pixels further left. They move
            // 4 pixels a frame and stop at 360, so row 0 arrives at frame 4 and row 3 at frame 16.
            const int x = Min(344 - 16 * i + 4 * t, 360);
            int y = 312 + 21 * i;
            // From nine entries on, the list grows upwards and its last row stays at 459. With a
            // last index of 10 the first row moves up by 63 to 249.
            if (n >= 8) y -= 21 * (n - 7);
            // Each row begins to show two frames after the one above it: row 0 rises above zero
            // after frame 2, row 3 after frame 8.
            const int a = 50 * t - 100 * (i + 1);
            SetDrawBrightness(r, g, bl);
            SetBlendMode(BLEND_ALPHA, a);
            DrawImage(x + 346, y, sys->choiceBarS[8], 1);
            DrawImage(x, y, sys->choiceBarL[8], 1);
            if (i == b->listCursor) {
                SetBlendMode(BLEND_ADD, a);
                DrawImage(x, y, sys->choiceBarL[8], 1);
            }
            Plain();
            // A spell without an action has no cost and cannot be cast.
            const bool hasCost = b->spellCosts[i] != SPELL_COST_NONE;
            // Spells that cost more than the actor's MP are greyed as well. Without an actor the
            // MP counts as 0.
            if (!hasCost || (int64_t)b->spellCosts[i] > mp) SetDrawBrightness(100, 100, 100);
            SetBlendMode(BLEND_ALPHA, a);
            DrawFormattedText(x + 8, y + 2, white, sys->font16, "%s", SkillName(b->spellList[i]));
            SetBlendMode(BLEND_NONE, 0);
            if (hasCost) {
                SetBlendMode(BLEND_ALPHA, a);
                // The width of the cost is measured first so that costs of different lengths all
                // end at the same right edge, 420 pixels from the row's start.
                const int w = GetFormattedTextWidth("%dMP ", b->spellCosts[i]);
                DrawFormattedText(x + 420 - w, y + 2, white, sys->font16, "%dMP ", b->spellCosts[i]);
            }
            Plain();
        }

        SetDrawBrightness(r, g, bl);
        DrawImage(0, 492, sys->nameBase, 1);
        SetDrawBrightness(255, 255, 255);
        const int cursor = b->listCursor;
        const int e = (cursor >= 0 && cursor < SPELL_LIST_SIZE) ? b->spellList[cursor] : 0;
        DrawFormattedText(10, 496, MakeColour(255, 200, 200), sys->font16, "%s", SkillName(e));
        for (int line = 0; line < 4; line++) {
            DrawFormattedText(20, 522 + 18 * line, white, sys->font16, "%s", SkillLine(e, line));
        }
        UpperFrame("使用するスペルの選択");
    }

    // Returns an empty text instead of null when the table, the id or the entry is missing,
    // because the result goes straight into a %s format. SkillLine keeps the same rule.
    const char* SkillName(int id) const {
        const CClassSkill* table = b->party != nullptr ? b->party->classSkill : nullptr;
        if (table == nullptr || id < 0 || id >= SKILL_ID_COUNT || table->name[id] == nullptr) return "";
        return table->name[id];
    }
    const char* SkillLine(int id, int line) const {
        const CClassSkill* table = b->party != nullptr ? b->party->classSkill : nullptr;
        if (table == nullptr || id < 0 || id >= SKILL_ID_COUNT || table->description[line][id] == nullptr) return "";
        return table->description[line][id];
    }

    // listCursor counts enemies from 0 here, so slot 12 is added. The circle is drawn before the
    // enemies so that they stand on top of it.
    void AttackTarget() {
        const int e = b->listCursor + 12;
        EnemyCursor(e, EnemyZoom());
        EnemyLayer();
        LargeGlow();
        PartyRow();
        b->DrawEnemyPanels();
        // Going from the last slot down draws the back row's marks first, so those of the front
        // row lie over them where they meet.
        for (int slot = 16; slot >= 12; slot--) {
            if (b->units[slot] != nullptr) AffinityMark(slot, AttackAffinity(b, slot));
        }
        UpperFrame("通常攻撃の対象選択");
        b->DrawStateList(e);
    }

    // The slots the spell will hit are those with targetFlags set. The slot under the cursor gets
    // the bright circle as well, on top of the faint one if it has both.
    void SpellTarget() {
        for (int slot = 12; slot <= 16; slot++) {
            if (b->targetFlags[slot] >= 1) EnemyTarget(slot);
            if (slot == b->targetCursor) EnemyCursor(slot, EnemyZoom());
        }
        EnemyLayer();
        LargeGlow();
        PartyRow();
        b->DrawEnemyPanels();
        CSpell* sp = b->currentSpell;
        // Affinity marks appear for spells with a damage coefficient of at least 1; other spells
        // show the circles alone.
        if (sp != nullptr && (sp->damageCoefficients[0] >= 1 || sp->damageCoefficients[1] >= 1)) {
            for (int slot = 16; slot >= 12; slot--) {
                if (b->units[slot] != nullptr) AffinityMark(slot, SpellAffinity(b, slot));
            }
        }
        // Unlike the enemy circles, these are drawn after the party cards and so lie over them.
        for (int i = 0; i < 4; i++) {
            if (b->targetFlags[i] >= 1) PartyCircle(i, PartyZoom(), 80 - f / 2);
            if (i == b->targetCursor) PartyCircle(i, PartyZoom(), 255 - 2 * f);
        }
        UpperFrame("スペルの対象選択");
        StateListOf(b->targetCursor);
    }

    // Here listCursor is a slot number itself, covering both sides, with no 12 added. The circles
    // use their final zoom at once, so they do not shrink in again as the cursor moves.
    void Info() {
        const int v = b->listCursor;
        if (v >= 12) EnemyCursor(v, 1.2);
        EnemyLayer();
        LargeGlow();
        b->DrawPartyBlocks(r, g, bl);
        if (v >= 0 && v < 4) PartyCircle(v, 0.6, 255 - 2 * f);
        ActorPulse();
        b->DrawEnemyPanels();
        StateListOf(v);
        CUnit* u = b->At(v);
        // An enemy's exact HP is shown when the party's best level in skill 375 is at least 1.
        if (v >= 12 && u != nullptr && b->AllMembersMaxSkill(375) >= 1) {
            DrawFormattedText(4, 48, white, sys->font16, "HP：%lld", (long long)u->hp);
        }
        UpperFrame("敵味方の情報を閲覧する");
    }

    // ---- formation swap
    static int SwapX(int i) { return 182 * (i % 4) + 24 * (i / 4) + 10; }
    static int SwapY(int i) { return 494 - 120 * (i / 4); }

    // Two circles turning against each other close in on the middle of a card within seven frames,
    // from 3.9 and 2.6 down to 0.75 and 0.5. The caller sets the colour through the brightness
    // beforehand and restores it afterwards.
    void PickPair(int slot, int t0) {
        const int x = SwapX(slot) + 94;
        const int y = SwapY(slot) + 52;
        const int circle = SmallCircleImage(b);
        const double scaleA = t0 < 7 ? 0.75 + 0.45 * (7 - t0) : 0.75;
        const double scaleB = t0 < 7 ? 0.5 + 0.3 * (7 - t0) : 0.5;
        SetBlendMode(BLEND_ADD, 100);
        sys->DrawImageRotatedShaken(x, y, scaleA, -2.0 * T * DEGREE, circle, 1, 0, 0);
        SetBlendMode(BLEND_NONE, 0);
        sys->DrawImageRotatedShaken(x, y, scaleB, 2.0 * T * DEGREE, circle, 1, 0, 0);
    }

    // Draws three levels of one process: choosing the first member, choosing the second, and the
    // exchange itself. listCursor holds the first choice and targetCursor the second.
    void Swap(MS level) {
        EnemyLayer();
        LargeGlow();
        Darkening(128);
        CommandPanel();
        ActorHeader();
        CommandColumn(true);
        ActorPortrait(8, 4);
        const bool first = level == MS::MENU_SWAP_FIRST;
        // The dimming and the two backing boxes fade in at the first level. The later levels start
        // at the full values, so the backdrop does not flicker when the level changes and the
        // timer starts over.
        Darkening(first ? Min(10 * t, 128) : 128);
        SetBlendMode(BLEND_ALPHA, first ? Min(20 * t, 240) : 240);
        DrawBox(0, 486, 800, 600, MakeColour(r, g, bl), 1);
        DrawBox(0, 244, 800, 486, MakeColour(r / 3, g / 3, bl / 3), 1);
        SetBlendMode(BLEND_NONE, 0);

        const int p = b->listCursor;
        const int q = b->targetCursor;
        if (level == MS::MENU_SWAP_FIRST) {
            for (int i = 0; i < 12; i++) {
                if (i < 4) {
                    b->DrawMemberBlock(SwapX(i), SwapY(i), i, r, g, bl);
                    continue;
                }
                const int k = i - 4;
                int x = SwapX(i);
                // Reserve cards slide in from the left, each one frame behind the card before it.
                // Card k starts 24 pixels out at frame k and is in place at k + 6; for k = 3 at
                // frame 5 it is 16 pixels short with strength 40.
                if (t < k + 6) x -= 24 - 4 * (t - k);
                SetBlendMode(BLEND_ALPHA, 20 * (t - k));
                b->DrawMemberBlock(x, SwapY(i), i, r, g, bl);
                SetBlendMode(BLEND_NONE, 0);
            }
        } else if (level == MS::MENU_SWAP_SECOND) {
            for (int i = 0; i < 12; i++) b->DrawMemberBlock(SwapX(i), SwapY(i), i, r, g, bl);
        } else {
            for (int i = 0; i < 12; i++) {
                // The two moving cards are left out here and drawn last, so that they pass over
                // the ones that stand still.
                if (i != p && i != q) b->DrawMemberBlock(SwapX(i), SwapY(i), i, r, g, bl);
            }
            // A card travels 80 pixels a frame until it is 800 away at frame 10, the width of the
            // screen, and is back in place at frame 20. The first card leaves to the right and the
            // second to the left.
            auto moved = [&](int base, int dir) {
                if (t <= 10) return base + dir * 80 * t;
                if (t <= 20) return base + dir * (800 - 80 * (t - 10));
                return base;
            };
            if (p >= 0 && p < 12) b->DrawMemberBlock(moved(SwapX(p), 1), SwapY(p), p, r, g, bl);
            if (q >= 0 && q < 12) b->DrawMemberBlock(moved(SwapX(q), -1), SwapY(q), q, r, g, bl);
        }
        Plain();

        if (level == MS::MENU_SWAP_FIRST) {
            SetDrawBrightness(0, 255, 255);
            PickPair(p, t);
            SetDrawBrightness(255, 255, 255);
        } else if (level == MS::MENU_SWAP_SECOND) {
            SetDrawBrightness(0, 255, 255);
            SetBlendMode(BLEND_ADD, 255);
            // The first choice keeps a small, steady circle in cyan, while the second choice gets
            // the closing pair in red.
            sys->DrawImageRotatedShaken(SwapX(p) + 94, SwapY(p) + 52, 0.5, -1.0 * T * DEGREE, SmallCircleImage(b), 1,
                                        0, 0);
            SetDrawBrightness(255, 50, 50);
            PickPair(q, t);
            SetDrawBrightness(255, 255, 255);
        }
        Plain();
        if (level != MS::MENU_SWAP_RUNNING) b->DrawStateList(p);
        UpperFrame("隊列を入れ替えるキャラを選択する");
    }
};

}  // namespace

// Each level draws its whole picture over the stage, from the enemies to the help line, so the
// order of calls inside a level decides what covers what.
void CBattle::DrawCommand() {
    Menu m(this);
    DrawStageBase(this, 170, m.G, false);
    switch (menuState) {
    case MS::MENU_MAIN: m.Top(); break;
    case MS::MENU_ATTACK_TARGET: m.AttackTarget(); break;
    case MS::MENU_SPELL_LIST: m.SpellList(); break;
    case MS::MENU_TARGET_FIXED:
    case MS::MENU_TARGET_OPPONENT:
    case MS::MENU_TARGET_ALLY: m.SpellTarget(); break;
    case MS::MENU_SWAP_FIRST:
    case MS::MENU_SWAP_SECOND:
    case MS::MENU_SWAP_RUNNING: m.Swap(menuState); break;
    case MS::MENU_INFO: m.Info(); break;
    default: break;
    }
    // Some levels end with calls that do not restore the drawing state themselves, so it is put
    // back here for whatever is drawn after the menu.
    Plain();
}
