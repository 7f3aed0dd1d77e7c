// The acting member's card in the command phase: the card is added over
// itself again at a pulsing strength, and at the pulse's peak (the card
// added whole, on the floor tint that lights cards most) every name and
// number on it still reads against the card, and the card stands plainly
// brighter than at the pulse's low. Every roster member's card, over the
// whole pulse: the action count reads on its plate and the face keeps its
// colours.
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

void ExpectReads(const uint32_t* pixels, int w, const test_support::TextBox& box, int strength) {
    const test_support::Contrast c = test_support::ContrastIn(pixels, w, box);
    EXPECT_GE(c.Ratio(), test_support::kLeastContrast)
        << box.text << " at (" << box.x1 << "," << box.y1 << ")-(" << box.x2 << "," << box.y2 << "), pulse " << strength
        << ": glyphs " << c.glyph << " on a card of " << c.ground;
}

// The play clock one frame before the pulse stands at frame f of second s:
// the next frame's timers step onto it.
void ClockBefore(CSystem& sys, int s, int f) {
    sys.playSeconds = f == 0 ? s - 1 : s;
    sys.frameInSecond = f == 0 ? 59 : f - 1;
}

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
        for (const test_support::TextBox& box : boxes) ExpectReads(pixels, w, box, strength);
    }
    ASSERT_GE(peakGround, 0) << "no frame of the pulse's peak";
    ASSERT_GE(lowGround, 0) << "no frame of the pulse's low";
    test_support::ExpectStandsBrighter(peakGround, lowGround, "the pulse's low");
}

TEST(ActingCard, EveryMembersCountAndFaceReadOverThePulse) {
    // The roster four at a time, each member's turn in order (each passes it
    // by concentrating), each card drawn at the pulse's strengths from its
    // low to its peak, in steps of 32: the gauge's count, which stands over
    // the portrait's foot, reads on its plate at every one; at the peak the
    // face shows its colours (hardly any of it burnt white).
    constexpr int kRoster = 56;
    const int phases[][2] = {{10, 0}, {10, 8}, {10, 16}, {10, 24}, {10, 32}, {11, 0}, {11, 8}, {11, 24}, {11, 40}, {11, 56}};
    std::vector<bool> seen(kRoster + 1, false);
    for (int first = 1; first <= kRoster; first += 4) {
        Scene s;
        for (int slot = 0; slot < 4; ++slot) s.Member(first + slot, slot, 999999, 1, 100 - slot);
        s.dungeon->tint[0] = s.dungeon->tint[1] = s.dungeon->tint[2] = 255;
        s.Start(BATTLE_KIND_RANDOM, FIXTURE_WEAK_ENEMY);
        CBattle& b = *s.battle;
        for (int turn = 0; turn < 4; ++turn) {
            s.RunToCommandMenu();
            ASSERT_EQ(b.state, BATTLE_COMMAND);
            const int slot = b.actorSlot;
            const int n = b.units[slot]->id;
            SCOPED_TRACE("member " + std::to_string(n));
            seen[n] = true;
            const int x = 182 * slot + 10, y = 494;
            for (const auto& phase : phases) {
                ClockBefore(*s.system, phase[0], phase[1]);
                int w = 0;
                const uint32_t* pixels = test_support::RecordedScreen([&] { s.Frame(); }, &w);
                ASSERT_NE(pixels, nullptr);
                const int strength = PulseStrength(*s.system);
                int counts = 0;
                for (const test_support::TextBox& box : test_support::CardTextBoxes(*s.system, x, y)) {
                    if (box.text != "#" || box.y1 != y + 37) continue;
                    ++counts;
                    ExpectReads(pixels, w, box, strength);
                }
                EXPECT_EQ(counts, 1) << "the action count's line, pulse " << strength;
                if (strength != 255) continue;
                const int portrait = s.party->characters[n]->portraitSmall;
                int pw = 0, ph = 0;
                GetImageSize(portrait, &pw, &ph);
                EXPECT_LE(test_support::BurntWhiteShare(pixels, w, portrait, x, y + 52 - ph), 0.1);
                test_support::KeepFrame("acting_card_peak_" + std::to_string(n));
            }
            for (int key : {(int)KEY_DOWN, 0, (int)KEY_DOWN, 0, (int)KEY_DOWN, 0, (int)KEY_DECIDE}) s.Frame(key);
            ASSERT_NE(b.state, BATTLE_COMMAND) << "the turn was not passed";
        }
    }
    for (int n = 1; n <= kRoster; ++n) EXPECT_TRUE(seen[n]) << "member " << n << " never acted";
}

}  // namespace
}  // namespace card_highlight_test
