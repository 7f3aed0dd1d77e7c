// The closed formulas of the battle display: caption and number timings,
// affinity bands and marks, state-icon cells.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/draw_common.h"
#include "tests/present_fixture/fixture.h"

using namespace battle_draw;
using namespace fixture;

namespace {
// The caption and number formulas may run below 0 or above 255, so the tables below hold the alpha
// after this clamp. A raw -150, for instance, counts as 0.
int Clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
}  // namespace

TEST(ActionDisplay, CaptionTimings) {
    struct Case {
        int t, hit, actor, action;
    };
    // With the hit at 30, the actor caption gains 30 a frame (t = 4 gives 120) and the action
    // caption does the same five frames later (t = 9 gives 120). Both stay full until 40 frames
    // after the hit, then lose 15 a frame: t = 71 gives 240 and t = 87 gives 0. The rows with the
    // hit at 10 show that the fade follows the hit, since it starts after t = 50.
    const Case cases[] = {
        {0, 30, 0, 0},     {4, 30, 120, 0},   {5, 30, 150, 0},     {9, 30, 255, 120},
        {14, 30, 255, 255}, {70, 30, 255, 255}, {71, 30, 240, 240}, {86, 30, 15, 15},
        {87, 30, 0, 0},     {200, 30, 0, 0},    {49, 10, 255, 255},  {50, 10, 255, 255}, {51, 10, 240, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Clamp(ActorCaptionAlpha(c.t, c.hit)), c.actor);
        EXPECT_EQ(Clamp(ActionCaptionAlpha(c.t, c.hit)), c.action);
    }
}

TEST(ActionDisplay, NumberTimings) {
    struct Case {
        int k, alpha, shift;
    };
    // The number slides in by 4 a frame, from -24 to 0 at k = 6, while its alpha climbs only to
    // 80; full alpha comes at once on k = 7. After k = 54 it slides on by 4 a frame, so k = 57
    // gives 12, and its alpha drops to 58 before fading out.
    const Case cases[] = {
        {0, 0, -24}, {1, 13, -20}, {3, 40, -12}, {6, 80, 0},   {7, 255, 0},  {54, 255, 0},
        {55, 58, 4}, {57, 31, 12}, {59, 5, 20},  {60, 0, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(Clamp(NumberAlpha(c.k)), c.alpha);
        EXPECT_EQ(NumberShift(c.k), c.shift);
    }
}

TEST(ActionDisplay, NumberStageEndsAtSixtyFrames) {
    Scene s;
    s.battle->currentSpell = new CFixtureSpell(10000, 1, s.battle.get());
    for (int k = 0; k < 60; k++) EXPECT_EQ(s.battle->DrawDamageNumbers(k), PHASE_NUMBERS) << k;
    EXPECT_EQ(s.battle->DrawDamageNumbers(60), PHASE_NUMBERS_DONE);
    EXPECT_EQ(s.battle->DrawDamageNumbers(61), PHASE_NUMBERS_DONE);
}

TEST(ActionDisplay, AnimateRunsOncePerFrameWithConsecutiveFrames) {
    Scene s;
    s.Member(1, 0, 100, 10, 1);
    s.battle->CreateFriends();
    s.battle->SpawnEnemy(13, FIXTURE_WEAK_ENEMY, 1);
    s.battle->currentSpell = new CFixtureSpell(10000, 1, s.battle.get());
    s.battle->actorSlot = 0;
    s.battle->targetSlot = 13;
    // The action is set up by hand, with slot 0 acting on slot 13, so the command phase is not
    // needed to reach the action state.
    s.battle->targetFlags[13] = 1;
    s.battle->pendingHp[13] = 0;
    s.battle->hitPhase = PHASE_BEFORE_HIT;
    s.battle->animResult = 0;
    s.battle->framesSinceHit = 0;
    s.battle->state = BATTLE_ACTION_PLAY;
    s.system->scene = SCENE_BATTLE;
    s.system->sceneTimer = 0;
    s.battle->DrawState();  // the turn flow's frame: frame 0
    int hitFrame = -1;
    // The direct DrawState call already showed frame 0, so the count starts at 1. The limit of 200
    // ends the loop if the state never changes.
    int frames = 1;
    while (s.battle->state == BATTLE_ACTION_PLAY && frames < 200) {
        s.Frame();
        frames++;
        // Only the first sight of the numbers phase is kept. The phase is read after the frame has
        // run, so the last animated frame is the one that applied the hit.
        if (hitFrame < 0 && s.battle->hitPhase == PHASE_NUMBERS) hitFrame = (int)AnimatedFrames().back();
    }
    const auto& seen = AnimatedFrames();
    // Without this check an empty record would pass the loop below.
    ASSERT_FALSE(seen.empty());
    for (size_t i = 0; i < seen.size(); i++) EXPECT_EQ(seen[i], (int)i);
    // The hit first reported on frame 10 is applied in frame 11; the numbers
    // run until k = 60 (frame 71) before the state can end.
    EXPECT_EQ(hitFrame, 11);
    EXPECT_EQ(s.battle->state, BATTLE_AFTER_ACTION);
    // Frames 0 to 71 make 72 calls.
    EXPECT_EQ((int)seen.size(), 72);
}

TEST(TargetMarks, AffinityBands) {
    struct Case {
        int v;
        const char* text;
        int r, g, b;
    };
    // Each band is tried at both of its ends, so a limit shifted by one fails. Negative values
    // share the band of 300 and above.
    const Case cases[] = {
        {0, "× 致命的弱点!!", 128, 0, 0},   {33, "× 致命的弱点!!", 128, 0, 0}, {34, "× 大弱点!", 255, 0, 0},
        {66, "× 大弱点!", 255, 0, 0},       {67, "△ 小弱点!", 255, 128, 128}, {99, "△ 小弱点!", 255, 128, 128},
        {100, "― 通常", 255, 255, 255},     {139, "― 通常", 255, 255, 255},    {140, "○ 耐性!", 180, 255, 255},
        {199, "○ 耐性!", 180, 255, 255},   {200, "◎ 強耐性!", 100, 255, 255},  {299, "◎ 強耐性!", 100, 255, 255},
        {300, "★ 超耐性!!", 0, 255, 255},   {-1, "★ 超耐性!!", 0, 255, 255},   {500, "★ 超耐性!!", 0, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const AffinityBand& band = AffinityBandOf(c.v);
        EXPECT_STREQ(band.text, c.text);
        EXPECT_EQ(band.r, c.r);
        EXPECT_EQ(band.g, c.g);
        EXPECT_EQ(band.b, c.b);
    }
}

TEST(TargetMarks, AffinityOfTheAttackAndOfSpells) {
    Scene s;
    CCharacter* c = s.Member(1, 0, 100, 10, 1);
    s.battle->CreateFriends();
    s.battle->actorSlot = 0;
    s.battle->SpawnEnemy(12, FIXTURE_WEAK_ENEMY, 1);
    CUnit* e = s.battle->units[12];
    e->stats[STAT_AFFINITY + (int)ELEMENT_PHYSICAL] = 150;
    e->stats[STAT_AFFINITY + (int)ELEMENT_MYSTIC] = 40;
    e->stats[STAT_AFFINITY + (int)ELEMENT_FIRE] = 150;
    e->stats[STAT_AFFINITY + (int)ELEMENT_COLD] = 60;
    // Equal ATK and MAG: physical.
    EXPECT_EQ(AttackAffinity(s.battle.get(), 12), 150);
    // MAG now exceeds ATK, so the mystic 40 is expected instead of the physical 150. The friends
    // are created again after the change, before the affinity is taken.
    c->statEffective[STAT_MAG] = 11;
    s.battle->CreateFriends();
    EXPECT_EQ(AttackAffinity(s.battle.get(), 12), 40);

    auto* sp = new CFixtureSpell(500, 1, s.battle.get());
    s.battle->currentSpell = sp;
    for (int& f : sp->elementFlags) f = 0;
    EXPECT_EQ(SpellAffinity(s.battle.get(), 12), 500);  // no element
    // With two elements the lower affinity counts: fire 150 and cold 60 give 60, not their mean of
    // 105.
    sp->elementFlags[ELEMENT_FIRE] = 1;
    sp->elementFlags[ELEMENT_COLD] = 1;
    EXPECT_EQ(SpellAffinity(s.battle.get(), 12), 60);
    EXPECT_STREQ(AffinityBandOf(60).text, "× 大弱点!");
}

TEST(StateIcons, CellsMatchTheirStates) {
    struct Case {
        int state, value, cell;
    };
    // The sign of the value picks the cell for the stat states: ATK takes 7 when lowered and 13
    // when raised. A cell of -1 means no icon, as for ATK at 0.
    const Case cases[] = {
        {STATE_POISON, 3, 0},   {STATE_DEATH, 1, 6},   {7, 1, -1},          {9, -1, -1},         {STATE_ATK, -5, 7},
        {STATE_ACC, -5, 12},    {STATE_ATK, 5, 13},    {STATE_DEF, 5, 14},  {STATE_SPD, -5, 11}, {STATE_ACC, 5, 18},
        {STATE_EVA, -5, BUFF_ICON_LOWERED_EVA}, {STATE_EVA, 5, BUFF_ICON_RAISED_EVA}, {STATE_ATK, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuffIconCell(c.state, c.value), c.cell) << c.state << " " << c.value;
    }
    // The lowered evasion no longer shares the raised attack's cell.
    EXPECT_NE(BuffIconCell(STATE_EVA, -1), BuffIconCell(STATE_ATK, 1));
}

TEST(StateIcons, RowDrawsWithAnIconSheetOfAnySize) {
    // Raised and lowered evasion draw on a sheet without their cells: no
    // read past the icon table, and the draw state is left plain.
    Scene s;
    s.Member(1, 0, 100, 10, 1);
    s.battle->CreateFriends();
    // Even states are raised and odd ones lowered, so one row mixes both signs.
    for (int j = 0; j <= 16; j++) s.battle->units[0]->stateValues[j].value = (j % 2 == 0) ? 5 : -5;
    s.battle->DrawStateIcons(200, 200, 0);
    // Evasion got its sign from its index above; this second draw makes it raised in any case.
    s.battle->units[0]->stateValues[STATE_EVA].value = 10;
    s.battle->DrawStateIcons(200, 200, 0);
    int mode, param, r, g, b;
    GetDrawState(&mode, &param, &r, &g, &b);
    // The blend mode and colour outlast the call, so leftovers would tint whatever is drawn next.
    EXPECT_EQ(mode, BLEND_NONE);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
}
