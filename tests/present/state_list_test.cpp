// The state lists' texts, colours and the scaling of raised statistics by
// skill 363.
#include <gtest/gtest.h>

#include <string>

#include "battle/state_texts.h"
#include "tests/present_fixture/fixture.h"

using namespace fixture;

namespace {

// Returns the format itself, with any %d still in it, not the finished text. States without a text
// are expected to give an empty string, so BuildStateText must end the buffer even then. A bottom
// of 1 asks for the second list's wording.
std::string Text(CBattle* b, int state, int value, int bottom = 0) {
    char out[512];
    BuildStateText(b, state, value, bottom, out, sizeof(out));
    return out;
}

// Goes through both steps of showing a state: it builds the format, then fills in the number from
// StateShownValue.
std::string Printed(CBattle* b, int slot, int state, int value) {
    char format[512];
    if (BuildStateText(b, state, value, 0, format, sizeof(format)) == 0) return "";
    int skill = 0;
    // Only raised statistics between STATE_ATK and STATE_EVA look up skill 363. Everything else
    // passes level 0 and stays unscaled.
    if (state >= STATE_ATK && state <= STATE_EVA && value > 0) skill = b->SkillLevel(slot, 363);
    char out[512];
    // The format is built at run time and gets one integer, so it may hold at most one %d. The
    // full-width percent sign is an ordinary character to snprintf and needs no doubling.
    std::snprintf(out, sizeof(out), format, StateShownValue(state, value, skill));
    return out;
}

}  // namespace

TEST(StateTexts, TableHoldsTheTextsOfOneHundredFiftyThreeStates) {
    EXPECT_EQ(CountStateTexts(), 153);
    for (int s : {3, 6, 7, 8, 9, 17, 151, 159, 168, 199}) EXPECT_EQ(FindStateText(s), nullptr) << s;
    int found = 0;
    // Searching all states from 0 to 199 must agree with CountStateTexts: 153 have a text and the
    // other 47 give null.
    for (int s = 0; s < 200; s++) found += FindStateText(s) != nullptr ? 1 : 0;
    EXPECT_EQ(found, 153);
}

// The five protections of the floor-25 and floor-26 battles are one family,
// named as the climax's rule banner names it, each with its phase.
TEST(StateTexts, TheFivePhasesCarryTheFamilysName) {
    Scene s;
    CBattle* b = s.battle.get();
    const struct {
        int state;
        const char* text;
    } phases[] = {
        {160, "dovez・木"}, {161, "dovez・火"}, {162, "dovez・土"}, {163, "dovez・金"}, {164, "dovez・水"},
    };
    for (const auto& p : phases) EXPECT_EQ(Text(b, p.state, 1), p.text) << p.state;
}

TEST(StateTexts, FormatsBySignAndValue) {
    Scene s;
    CBattle* b = s.battle.get();
    EXPECT_EQ(Text(b, STATE_POISON, 3), "猛毒 %d");
    EXPECT_EQ(Text(b, STATE_ATK, 20), "攻撃上昇 %d％");
    // The sign picks the wording, but the number keeps its minus when it is printed later. State
    // 22 below uses one wording for both signs.
    EXPECT_EQ(Text(b, STATE_ATK, -25), "攻撃減少 %d％");
    EXPECT_EQ(Text(b, 32, -5), "全能力永劫減少%d％");
    EXPECT_EQ(Text(b, 22, -30), "ブースト %d％");
    EXPECT_EQ(Text(b, 22, 30), "ブースト %d％");
    EXPECT_EQ(Text(b, 3, 4), "");
    // For state 68 the value picks the text instead of being a number to show: 1 and 2 have
    // different texts and 4 has none.
    EXPECT_EQ(Text(b, 68, 4), "");
    EXPECT_NE(Text(b, 68, 1), "");
    EXPECT_NE(Text(b, 68, 1), Text(b, 68, 2));
    EXPECT_EQ(Text(b, 145, -1), "");
    EXPECT_EQ(Text(b, 146, -1), "");
    EXPECT_EQ(Text(b, 42, 2), Text(b, 98, 2));
    EXPECT_EQ(Text(b, 43, 1), Text(b, 47, 1));
    // The plain name comes from value 2. Value 1 adds one suffix to it and value 7 another, so the
    // two checks below do not depend on the name itself.
    const std::string name452 = Text(b, 145, 2);
    EXPECT_EQ(Text(b, 145, 1), name452 + "・弱");
    EXPECT_EQ(Text(b, 145, 7), name452 + "・強");
    EXPECT_EQ(Text(b, 146, 5), Text(b, 146, 2));
    // The one text that differs between the two lists.
    const std::string top = Text(b, 147, 3, 0);
    const std::string bottom = Text(b, 147, 3, 1);
    // The length is checked first because size() - 3 would wrap around on a shorter string and
    // make substr throw.
    ASSERT_GE(top.size(), 3u);
    EXPECT_EQ(top.substr(top.size() - 3), "L%d");
    EXPECT_EQ(bottom.substr(bottom.size() - 2), "%d");
    // The endings are three and two bytes long, so cutting them off leaves the part that both
    // lists must share.
    EXPECT_EQ(top.substr(0, top.size() - 3), bottom.substr(0, bottom.size() - 2));
    // The joint attack names the two characters.
    EXPECT_NE(Text(b, 100, 1), Text(b, 101, 1));
}

TEST(StateTexts, Colours) {
    struct Case {
        int state, value, r, g, b;
    };
    // The colour can depend on the sign as well as the state: state 22 is reddish at -30 and
    // bluish at 30. State 32 stays white even when negative.
    const Case cases[] = {
        {0, 1, 200, 120, 200},   {1, 1, 255, 255, 0},     {2, 1, 175, 175, 175},   {4, 1, 100, 50, 255},
        {10, 5, 175, 255, 255},  {16, -5, 255, 128, 128}, {22, -30, 255, 128, 128}, {22, 30, 175, 255, 255},
        {73, 1, 200, 0, 128},    {32, -5, 255, 255, 255}, {5, 1, 255, 255, 255},
    };
    for (const Case& c : cases) {
        int r, g, b;
        StateTextColour(c.state, c.value, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.state;
        EXPECT_EQ(g, c.g) << c.state;
        EXPECT_EQ(b, c.b) << c.state;
    }
}

TEST(StateTexts, RaisedStatisticsScaleWithSkill363) {
    Scene s;
    s.Member(1, 0, 100, 10, 1);
    s.Member(2, 1, 100, 10, 1);
    s.Learn(1, 363, 1);
    s.battle->CreateFriends();
    s.battle->SpawnEnemy(12, FIXTURE_WEAK_ENEMY, 1);
    CBattle* b = s.battle.get();
    // At level 1 the numbers fit a raise of one fifth with the fraction dropped: 7 becomes 8.4 and
    // shows 8, 25 becomes 30, and 4 becomes 4.8 and stays 4.
    EXPECT_EQ(Printed(b, 0, STATE_ATK, 7), "攻撃上昇 8％");
    EXPECT_EQ(Printed(b, 0, STATE_ATK, 25), "攻撃上昇 30％");
    EXPECT_EQ(Printed(b, 0, STATE_EVA, 4), "回避上昇 4％");
    EXPECT_EQ(Printed(b, 0, STATE_ATK, -25), "攻撃減少 -25％");
    EXPECT_EQ(Printed(b, 0, 22, 30), "ブースト 30％");  // boost is never scaled
    // Member 2 has not learned the skill, so the same value stays 25: the level is looked up for
    // the slot whose state is shown.
    EXPECT_EQ(Printed(b, 1, STATE_ATK, 25), "攻撃上昇 25％");
    EXPECT_EQ(Printed(b, 12, STATE_ATK, 20), "攻撃上昇 20％");
    EXPECT_EQ(Printed(b, 12, STATE_POISON, 3), "猛毒 3");
}

TEST(StateLists, DrawForEverySlotAndState) {
    // Every state of every kind on a member and an enemy draws without
    // touching the draw state; an empty slot draws nothing.
    Scene s;
    s.Member(1, 0, 100, 10, 1);
    s.battle->CreateFriends();
    s.battle->SpawnEnemy(12, FIXTURE_WEAK_ENEMY, 1);
    for (int j = 0; j < 200; j++) {
        // The member gets a mix of -7 and 3 and the enemy gets 1 to 200, so no state is zero and
        // both signs are drawn.
        s.battle->units[0]->stateValues[j].value = j % 3 == 0 ? -7 : 3;
        s.battle->units[12]->stateValues[j].value = j + 1;
    }
    // An unusual blend parameter is set first, so a list that changed the blending and did not
    // restore it would be noticed.
    SetBlendMode(BLEND_ALPHA, 77);
    s.battle->DrawStateList(12);
    s.battle->DrawStateListReverse(0);
    // Slots 5 and 16 hold no unit, so each of the two functions is also called once on an empty
    // slot.
    s.battle->DrawStateList(5);
    s.battle->DrawStateListReverse(16);
    int mode, param, r, g, b;
    GetDrawState(&mode, &param, &r, &g, &b);
    EXPECT_EQ(mode, BLEND_ALPHA);
    EXPECT_EQ(param, 77);
    // The draw state outlives this scene, so blending is switched off again for whatever draws
    // next.
    SetBlendMode(BLEND_NONE, 0);
}
