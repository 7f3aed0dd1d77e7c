// The acting member's card in the command phase: the card is added over
// itself again at a pulsing strength, and at the pulse's peak (the card
// added whole, on the floor tint that lights cards most) every name and
// number on it still reads against the card, and the card stands plainly
// brighter than at the pulse's low.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/present_fixture/fixture.h"
#include "tests/support/card_contrast.h"

using namespace fixture;

namespace card_highlight_test {
namespace {

// The strength the command phase adds the actor's card with in the frame
// the timers now stand at.
int PulseStrength(const CSystem& sys) { return sys.playSeconds % 2 == 0 ? 4 * sys.frameInSecond : 255 - 4 * sys.frameInSecond; }

TEST(ActingCard, ReadsAtThePulsesPeak) {
    Scene s;
    for (int slot = 0; slot < 4; ++slot) s.Member(slot + 1, slot, 999999, 1, 100 - slot);
    s.dungeon->tint[0] = s.dungeon->tint[1] = s.dungeon->tint[2] = 255;
    s.Start(BATTLE_KIND_RANDOM, FIXTURE_WEAK_ENEMY);
    CBattle& b = *s.battle;
    s.RunToCommandMenu();
    ASSERT_EQ(b.state, BATTLE_COMMAND);
    const int x = 182 * b.actorSlot + 10, y = 494;
    // The frames of the pulse's peak and its low, each drawn with a record.
    double peakGround = -1, lowGround = -1;
    for (int guard = 0; guard < 200 && (peakGround < 0 || lowGround < 0); ++guard) {
        ClearDrawRecord();
        StartDrawRecord();
        s.Frame();
        StopDrawRecord();
        ASSERT_EQ(b.state, BATTLE_COMMAND);
        const int strength = PulseStrength(*s.system);
        if (strength != 255 && strength != 0) continue;
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
        ASSERT_NE(pixels, nullptr);
        // The card's upper right, where nothing but the card is drawn.
        const double ground = test_support::MeanLuminance(pixels, w, x + 110, y + 4, x + 176, y + 18);
        if (strength == 0) {
            lowGround = ground;
            continue;
        }
        test_support::KeepFrame("acting_card_peak");
        peakGround = ground;
        const std::vector<test_support::TextBox> boxes = test_support::CardTextBoxes(*s.system, x, y);
        // The name, the level, the action gauge's count and HP, MP and TP.
        EXPECT_GE(boxes.size(), 6u);
        for (const test_support::TextBox& box : boxes) {
            const test_support::Contrast c = test_support::ContrastIn(pixels, w, box);
            // The action gauge's count stands over the portrait's foot, as
            // light as the member's clothes there: its digits' dark edge
            // sets them off.
            const bool overThePortrait = box.y1 < y + 46 && box.x1 < x + 60;
            EXPECT_GE(overThePortrait ? std::max(c.Ratio(), c.EdgedRatio()) : c.Ratio(), test_support::kLeastContrast)
                << box.text << " at (" << box.x1 << "," << box.y1 << ")-(" << box.x2 << "," << box.y2 << "): glyphs "
                << c.glyph << " on a card of " << c.ground;
        }
    }
    ASSERT_GE(peakGround, 0) << "no frame of the pulse's peak";
    ASSERT_GE(lowGround, 0) << "no frame of the pulse's low";
    test_support::ExpectStandsBrighter(peakGround, lowGround, "the pulse's low");
}

}  // namespace
}  // namespace card_highlight_test
