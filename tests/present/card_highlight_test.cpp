// The acting member's card in the command phase: the card is added over
// itself again at a pulsing strength, and at the pulse's peak (the card
// added whole, on the floor tint that lights cards most) every name and
// number on it still reads against the card, and the card stands plainly
// brighter than at the pulse's low. Every roster member's card, over the
// whole pulse and with gauges of every form: every text reads and the face
// keeps its colours.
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

TEST(ActingCard, EveryMembersTextsAndFaceReadOverThePulse) {
    // The roster four at a time, each member's turn in order (each passes it
    // by concentrating), each card drawn at ten strengths of the pulse from
    // its low to its peak and down again: every text of the card (the name,
    // the level, the gauge's count over the portrait's foot, and the HP, MP
    // and TP figures over their bars) reads at every one; at the peak the face shows its colours (hardly any of it
    // burnt white). The four cards of a turn carry gauges of every form the
    // figures take (full and empty bars, a value with its maximum in either
    // digit size, a value too long for its maximum), dealt round so that
    // each member shows each.
    constexpr int kRoster = 56;
    const int phases[][2] = {{10, 0}, {10, 8}, {10, 16}, {10, 24}, {10, 32}, {11, 0}, {11, 8}, {11, 24}, {11, 40}, {11, 56}};
    struct Gauges {
        int64_t maxHp, hp, maxMp, mp;
    };
    const Gauges gauges[] = {{9, 9, 9999, 9999},
                             {99999999, 99999999, 999999999, 999999999},
                             {9999999, 4999999, 111111, 37037},
                             {88888, 7, 999, 0}};
    std::vector<bool> seen(kRoster + 1, false);
    for (int first = 1; first <= kRoster; first += 4) {
        Scene s;
        for (int slot = 0; slot < 4; ++slot) {
            const Gauges& g = gauges[(slot + first / 4) % 4];
            CCharacter* c = s.Member(first + slot, slot, g.maxHp, 1, 100 - slot);
            c->hp = g.hp;
            c->statEffective[STAT_MAX_MP] = g.maxMp;
            c->mp = g.mp;
        }
        s.dungeon->tint[0] = s.dungeon->tint[1] = s.dungeon->tint[2] = 255;
        s.Start(BATTLE_KIND_RANDOM, FIXTURE_WEAK_ENEMY);
        CBattle& b = *s.battle;
        for (int turn = 0; turn < 4; ++turn) {
            s.RunToCommandMenu();
            ASSERT_EQ(b.state, BATTLE_COMMAND);
            const int slot = b.actorSlot;
            const int n = b.units[slot]->id;
            SCOPED_TRACE("member " + std::to_string(n) + ", HP " + std::to_string(b.units[slot]->hp) + ", MP " +
                         std::to_string(b.units[slot]->mp));
            seen[n] = true;
            const int x = 182 * slot + 10, y = 494;
            for (const auto& phase : phases) {
                ClockBefore(*s.system, phase[0], phase[1]);
                int w = 0;
                const uint32_t* pixels = test_support::RecordedScreen([&] { s.Frame(); }, &w);
                ASSERT_NE(pixels, nullptr);
                const int strength = PulseStrength(*s.system);
                const std::vector<test_support::TextBox> boxes = test_support::CardTextBoxes(*s.system, x, y);
                // The name, the level, the count and the three figures.
                EXPECT_EQ(boxes.size(), 6u) << "pulse " << strength;
                int counts = 0;
                for (const test_support::TextBox& box : boxes) {
                    counts += box.text == "#" && box.y1 == y + 37;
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
