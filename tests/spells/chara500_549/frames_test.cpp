// The animations of the spells of roster characters 1-10: every body frame
// by frame to past its end, and probes of the numbers of single bodies; and
// whole actions played through the battle.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace {

using namespace spell_checks;

class Chara500Frames : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13, 14}); }
    void TearDown() override {
        SpellSetTest::TearDown();
        SetDrawBrightness(255, 255, 255);
    }
};

struct Timing {
    int id, length, hit, loadFrame;
};
const Timing kTimings[] = {
    {500, 70, 30, 1},  {501, 120, 80, 1}, {502, 130, 90, 1}, {503, 120, 90, 0}, {505, 70, 36, 1},
    {506, 110, 70, 1}, {507, 160, 90, 1}, {508, 50, 20, 1},  {510, 80, 20, 1},  {511, 50, 20, 1},
    {515, 80, 50, 1},  {516, 80, 50, 1},  {517, 100, 50, 1}, {518, 100, 50, 1}, {520, 60, 24, 1},
    {521, 88, 56, 1},  {525, 60, 20, 1},  {526, 120, 70, 1}, {527, 76, 46, 1},  {528, 120, 64, 0},
    {530, 120, 68, 1}, {531, 110, 70, 1}, {532, 120, 90, 1}, {535, 90, 60, 1},  {536, 100, 70, 1},
    {537, 80, 58, 1},  {540, 110, 76, 0}, {541, 120, 80, 1}, {542, 120, 66, 1}, {543, 108, 70, 1},
    {545, 120, 74, 1}, {546, 120, 90, 1}, {547, 90, 40, 1},  {548, 100, 50, 1},
};

// Running before the hit, hit from it, done from the end with every handle
// released; every load found its file; pictures show from the load frame on
// (frame 0 of a body that loads on frame 1 shows none), and nothing is drawn
// from the end on, however often the battle calls again.
TEST_F(Chara500Frames, EveryBodyPlaysItsFramesAndDrawsItsPictures) {
    PlayRules rules;
    rules.pastEnd = 2;
    rules.resetBlend = true;
    rules.loads = PlayRules::NO_LOAD_CHECK;
    ExpectEveryBodyPlays(h, kTimings, rules, [](const Timing& t, int f, CSpell&, const test_support::DrawCallRecord& record) {
        if (f == 0) {
            EXPECT_EQ(record.LoadedPictureDraws() > 0, t.loadFrame == 0);
        }
    });
}

// The first box of a frame is the darkening box; its alpha by frame.
TEST_F(Chara500Frames, TheDarkeningBoxRisesHoldsAndFalls) {
    struct Probe {
        int id, frame, alpha;
    } probes[] = {
        {500, 5, 80},    {500, 30, 160},  {500, 65, 80},   {503, 9, 108},   {503, 10, 128},  {503, 115, 68},
        {506, 10, 180},  {506, 109, 18},  {507, 50, 190},  {531, 9, 162},   {531, 10, 188},  {531, 109, 26},
        {536, 10, 170},  {536, 59, 219},  {536, 60, 180},  {536, 95, 90},   {515, 75, 90},   {545, 119, 16},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.id << " frame " << p.frame);
        CSpell* s = h.Build(p.id, 0, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f <= p.frame; f++) {
            record.Clear();
            s->Animate(f);
        }
        const std::vector<test_support::DrawCall> boxes = record.Boxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].colour, 0u);
        EXPECT_EQ(boxes[0].blendMode, BLEND_ALPHA);
        EXPECT_EQ(boxes[0].blendParameter, p.alpha);
    }
}

// Probes of single bodies, read from their records and slots.
TEST_F(Chara500Frames, TheRecordsOfSingleBodies) {
    auto run = [&](int id, int last, int target = 13) {
        CSpell* s = h.Build(id, 0, target);
        for (int f = 0; f <= last; f++) s->Animate(f);
        return s;
    };
    auto live = [](CSpell* s, int first, int last, int width = 10) {
        int n = 0;
        for (int r = first; r <= last; r++) n += s->animScratch[(long)width * r] > 0;
        return n;
    };
    {
        SCOPED_TRACE("501: the seventh comet takes record 1000 again and shows picture 10");
        CSpell* s = run(501, 72);
        EXPECT_GT(s->animScratch[10000], 0);
        EXPECT_EQ(s->animScratch[10009], 10);
        EXPECT_EQ(s->animScratch[10060], 0) << "record 1006 is never taken";
    }
    {
        SCOPED_TRACE("508: exactly 90 columns");
        EXPECT_EQ(live(run(508, 40), 0, 99), 90);
    }
    {
        SCOPED_TRACE("515: the ring scales stop at 91, 140, 178, 232 and 304");
        CSpell* s = run(515, 60);
        const int want[5] = {91, 140, 178, 232, 304};
        for (int k = 1; k <= 5; k++) EXPECT_EQ(s->animScratch[99995 + 5 - k], want[k - 1]) << k;
    }
    {
        SCOPED_TRACE("517: exactly 40 rising sparks");
        EXPECT_EQ(live(run(517, 99), 0, 499), 40);
    }
    {
        SCOPED_TRACE("526: eight strikes from eight different directions");
        CSpell* s = run(526, 59);
        EXPECT_EQ(s->animScratch[99999], 8);
        for (int d = 0; d < 8; d++) EXPECT_EQ(s->animScratch[99990 + d], 1) << d;
        EXPECT_EQ(live(s, 0, 19), 8);
    }
    {
        SCOPED_TRACE("528: the five rings fill their range");
        EXPECT_EQ(live(run(528, 10), 0, 4), 5);
    }
    {
        SCOPED_TRACE("535: the trails fill 890 of their 900 records");
        EXPECT_EQ(live(run(535, 89), 100, 999), 890);
    }
    {
        SCOPED_TRACE("537: three orbs in records 0-2");
        EXPECT_EQ(live(run(537, 30), 0, 99), 3);
    }
    {
        SCOPED_TRACE("542: the glitter fills its 500 wide records on frame 55");
        CSpell* s = run(542, 55);
        EXPECT_EQ(live(s, 2000, 2499, 20), 500);
        EXPECT_EQ(h.system->shakeAmplitude, 25);
    }
    {
        SCOPED_TRACE("546: seven rings in records 500-506");
        CSpell* s = run(546, 60);
        EXPECT_EQ(live(s, 500, 599), 7);
        EXPECT_GT(s->animScratch[5060], 0);
    }
}

// 517 and 518 sink a picture from y 450 (frame 1) to 492 (frame 99); 537
// and both guards leave the screen shake as they find it.
TEST_F(Chara500Frames, TheGuardsSinkTheirPictureAndLeaveTheShake) {
    for (int id : {517, 518}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 0, 13);
        h.system->shakeAmplitude = 7;
        test_support::DrawCallRecord record;
        for (int f = 0; f < 100; f++) {
            record.Clear();
            s->Animate(f);
            EXPECT_EQ(h.system->shakeAmplitude, 7);
            if (f != 1 && f != 99) continue;
            const std::vector<test_support::DrawCall> draws = record.OfPicture(s->imageHandles[0]);
            ASSERT_FALSE(draws.empty());
            EXPECT_EQ(draws[0].x, 400);
            EXPECT_EQ(draws[0].y, f == 1 ? 450 : 492);
        }
    }
    CSpell* s = h.Build(537, 0, 13);
    h.system->shakeAmplitude = 3;
    for (int f = 0; f < 82; f++) s->Animate(f);
    EXPECT_EQ(h.system->shakeAmplitude, 3);
    h.system->shakeAmplitude = 0;
}

// The screen shake by frame, for bodies that write it.
TEST_F(Chara500Frames, TheScreenShakeByFrame) {
    struct Probe {
        int id, frame, shake;
    } probes[] = {
        {500, 30, 12}, {500, 50, 0},  {501, 72, 24}, {501, 100, 16}, {505, 20, 18}, {505, 32, 19},
        {506, 108, 10}, {506, 109, 0}, {520, 18, 32}, {525, 34, 2},  {526, 29, 20}, {526, 55, 0},
        {532, 106, 20}, {540, 31, 14}, {541, 85, 7},  {542, 95, 0},  {545, 9, 4},   {545, 95, 0},
        {546, 79, 0},  {546, 0, 13},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.id << " frame " << p.frame);
        CSpell* s = h.Build(p.id, 0, 13);
        for (int f = 0; f <= p.frame; f++) s->Animate(f);
        EXPECT_EQ(h.system->shakeAmplitude, p.shake);
    }
    h.system->shakeAmplitude = 0;
}

// Whole actions through the battle, cast by a party member and by an enemy:
// each ends, its hit lands and the battle moves on. Every body is played
// frame by frame above; here one class of each kind of target and every
// class whose hit reads its caster's side.
TEST_F(Chara500Frames, TheBattlePlaysTheActionsToTheirEnd) {
    struct Cast {
        int id, caster;
    } casts[] = {
        {500, 0}, {503, 0}, {507, 0}, {508, 0}, {517, 0}, {520, 0}, {530, 0}, {537, 0}, {548, 0},
        {508, 13}, {517, 13}, {530, 13}, {537, 13}, {541, 13},
    };
    for (const Cast& c : casts) {
        SCOPED_TRACE(testing::Message() << c.id << " caster " << c.caster);
        const int kind = h.Build(c.id, c.caster)->targetKind;
        // the caster itself, an ally or an opponent, as the kind says
        int target = c.caster == 0 ? 13 : 0;
        if (kind == TARGET_SELF) target = c.caster;
        else if (kind >= TARGET_ONE_ALLY) target = c.caster == 0 ? 1 : 14;
        h.Unit(0)->mp = 999;
        EXPECT_TRUE(h.Play(c.id, c.caster, target));
        ASSERT_NE(h.Unit(0), nullptr);
        ASSERT_NE(h.Unit(13), nullptr);
    }
    h.system->shakeAmplitude = 0;
}

}  // namespace
