// The layers of the spells 550-597 frame by frame: the shake and white
// flashes of every frame, and probes of their layers' pictures, blends,
// positions and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"
#include "tests/support/draw_calls.h"

namespace chara550_layers {

using namespace spell_checks;

class Chara550Layers : public SpellSetTest {
protected:
    void SetUp() override { StartBattle({13, 14}); }
};

constexpr int NOT_WRITTEN = INT_MIN;

int Clamped(int v) { return std::clamp(v, 0, 255); }

// The shake each body writes on frame f and its white flashes, as the
// bodies' descriptions give them.
struct FrameRule {
    int id, length;
    int (*shake)(int f);
    std::vector<int> (*flashes)(int f);
};

using Flashes = std::vector<int>;
Flashes None(int) { return {}; }

const FrameRule kRules[] = {
    {550, 70, [](int f) { return f >= 10 && f <= 34 ? 2 * (35 - f) : 0; }, None},
    {551, 80, [](int f) { return f <= 49 ? (50 - f) / 3 : 0; },
     [](int f) { return f <= 12 ? Flashes{90 - 7 * f} : Flashes{}; }},
    {553, 100, [](int f) { return f <= 24 ? 5 : f <= 39 ? 5 - (f - 25) / 2 : f <= 69 ? 70 - f : 0; },
     [](int f) { return f >= 40 && f <= 59 ? Flashes{480 - 8 * f} : Flashes{}; }},
    {555, 80,
     [](int f) {
         if (f >= 10 && f <= 15) return 12 - 2 * (f - 10);
         for (int s : {16, 22, 28, 34, 40}) {
             if (f >= s && f < s + 6) return 16 - 2 * (f - s);
         }
         return f >= 46 && f <= 57 ? 12 - (f - 46) : 0;
     },
     None},
    {560, 95, [](int f) { return f <= 79 ? (80 - f) / 4 : 0; }, None},
    {561, 120, [](int f) { return f >= 50 && f <= 79 ? 80 - f : 0; }, None},
    {566, 100, [](int f) { return f >= 40 && f <= 54 ? (55 - f) * 2 : 0; },
     [](int f) { return f >= 40 && f <= 54 ? Flashes{600 - 11 * f} : Flashes{}; }},
    {567, 90, [](int f) { return f >= 10 && f <= 59 ? 10 : f >= 60 && f <= 69 ? 70 - f : 0; },
     [](int f) { return f >= 10 && f <= 29 ? Flashes{188 - 6 * f} : Flashes{}; }},
    {568, 110, [](int f) { return f >= 55 && f <= 74 ? 75 - f : 0; }, None},
    {571, 100, [](int f) { return f <= 19 ? (20 - f) / 2 : 0; },
     [](int f) { return f <= 14 ? Flashes{90 - 6 * f} : Flashes{}; }},
    {575, 80, [](int f) { return f <= 24 ? 30 - f : f <= 59 ? 5 : 0; },
     [](int f) { return f <= 19 ? Flashes{150 - 8 * f} : Flashes{}; }},
    {576, 100, [](int f) { return f >= 40 && f <= 89 ? (f - 40) / 3 : 0; },
     [](int f) {
         if (f >= 40 && f <= 54) return Flashes{440 - 8 * f};
         if (f >= 60 && f <= 89) return Flashes{5 * f - 300};
         return f >= 90 ? Flashes{2000 - 20 * f} : Flashes{};
     }},
    {577, 98, [](int f) { return f >= 30 && f <= 41 ? (50 - f) / 2 : f >= 42 && f <= 61 ? (62 - f) / 2 : 0; },
     [](int f) {
         if (f >= 30 && f <= 41) return Flashes{70 - 7 * (f - 30)};
         return f >= 42 && f <= 61 ? Flashes{70 - 4 * (f - 42)} : Flashes{};
     }},
    {578, 130, [](int f) { return f <= 119 ? f / 6 : 0; },
     [](int f) {
         if (f >= 80 && f <= 119) return Flashes{6 * f - 480};
         return f >= 120 ? Flashes{1560 - 12 * f} : Flashes{};
     }},
    {580, 90, [](int f) { return f <= 69 ? (70 - f) / 3 : 0; }, None},
    {581, 80, [](int f) { return f <= 49 ? (50 - f) / 3 : 0; }, None},
    {585, 80, [](int f) { return f <= 69 ? (70 - f) / 4 : 0; },
     [](int f) { return f >= 20 && f <= 34 ? Flashes{120 - 8 * (f - 20)} : Flashes{}; }},
    {586, 128,
     [](int f) {
         if (f <= 13) return 14 - f;
         if (f <= 24) return 28 - f;
         if (f <= 33) return 39 - f;
         if (f <= 40) return 48 - f;
         return f <= 103 ? (f - 40) / 5 + 8 : 0;
     },
     [](int f) {
         Flashes out;
         if (f <= 13) out.push_back(50 - 5 * f);
         else if (f <= 24) out.push_back(50 - 5 * (f - 14));
         else if (f <= 33) out.push_back(50 - 5 * (f - 25));
         else if (f <= 40) out.push_back(50 - 5 * (f - 34));
         else if (f <= 99) out.push_back(50 - 5 * (f % 10));
         if (f >= 70 && f <= 109) out.push_back(7 * (f - 80));  // two boxes on frames 70-99
         if (f >= 110 && f <= 119) out.push_back(120 - 12 * (f - 110));
         return out;
     }},
    {591, 120, [](int f) { return f >= 20 && f <= 99 ? (100 - f) / 6 : 0; },
     [](int f) { return f >= 20 && f <= 59 ? Flashes{160 - 4 * (f - 20)} : Flashes{}; }},
    {592, 120, [](int f) { return f >= 20 && f <= 99 ? (100 - f) / 4 : 0; },
     [](int f) { return f >= 20 && f <= 39 ? Flashes{320 - 8 * f} : Flashes{}; }},
    {593, 98, [](int) { return NOT_WRITTEN; }, None},
    {595, 80, [](int f) { return f >= 35 && f <= 59 ? 60 - f : 0; },
     [](int f) { return f >= 35 && f <= 44 ? Flashes{100 - 10 * (f - 35)} : Flashes{}; }},
    {596, 120, [](int f) { return f <= 5 ? f : f <= 31 ? 5 : f <= 89 ? 10 : f <= 100 ? 100 - f : 0; },
     [](int f) { return f >= 32 && f <= 51 ? Flashes{240 - 12 * (f - 32)} : Flashes{}; }},
    {597, 60, [](int f) { return f <= 49 ? (50 - f) / 2 : 0; }, None},
};

TEST_F(Chara550Layers, EveryFrameShakesAndFlashesAsItsBodySays) {
    constexpr int kLeftAlone = 7;
    for (const FrameRule& rule : kRules) {
        SCOPED_TRACE(rule.id);
        CSpell* s = h.Build(rule.id, 0, 13);
        test_support::DrawCallRecord record;
        for (int f = 0; f < rule.length; f++) {
            SCOPED_TRACE(f);
            h.system->shakeAmplitude = kLeftAlone;
            record.Clear();
            s->Animate(f);
            const int shake = rule.shake(f);
            EXPECT_EQ(h.system->shakeAmplitude, shake == NOT_WRITTEN ? kLeftAlone : shake);
            std::vector<int> flashes;
            for (const test_support::DrawCall& b : record.Boxes()) {
                if (b.colour != 0xFFFFFFu) continue;
                EXPECT_EQ(b.blendMode, BLEND_ADD);
                flashes.push_back(b.blendParameter);
            }
            Flashes expected = rule.flashes(f);
            for (int& v : expected) v = Clamped(v);
            EXPECT_EQ(flashes, expected);
        }
    }
}

// One draw of a picture slot on a frame: its blend and its centre, in
// pixels or from the target point.
constexpr int ANY = INT_MIN;
enum From { SCREEN = 0, TARGET_X = 1, TARGET_Y = 2, TARGET = 3 };
struct Probe {
    int id, frame, slot, nth;
    int mode, parameter;
    int x, y;
    int from = SCREEN;
};

// clang-format off
const Probe kProbes[] = {
    {550, 20, 4, 0, BLEND_ADD, 200, 0, -40, TARGET},   // the glow, four times over
    {550, 20, 4, 3, BLEND_ADD, 200, 0, -40, TARGET},
    {550, 18, 3, 0, BLEND_ADD, 255, 0, -30, TARGET},   // the beam crosses the point on frame 18
    {550, 10, 7, 0, BLEND_ADD, 255, 0, -30, TARGET},   // the halo
    {550, 30, 7, 1, BLEND_ADD, 220, 0, -30, TARGET},
    {551, 1, 1, 0, BLEND_ADD, 255, -200, -30, TARGET_Y},  // the comet starts left of the screen
    {551, 5, 2, 0, BLEND_ADD, 240, ANY, ANY},          // the band
    {553, 40, 3, 0, BLEND_ADD, 255, 0, -30, TARGET},   // the rings
    {553, 60, 3, 3, BLEND_ADD, 220, 0, -30, TARGET},
    {555, 9, 2, 0, BLEND_ADD, 120, ANY, ANY},          // the first mark shows on its tenth frame
    {560, 0, 2, 0, BLEND_ADD, 16, ANY, ANY},           // smoke
    {560, 75, 2, 0, BLEND_ADD, 15, ANY, ANY},
    {561, 1, 1, 0, BLEND_ADD, 10, ANY, ANY},           // a blade at age 1
    {561, 70, 2, 0, BLEND_ADD, 220, ANY, ANY},         // the opened right fan
    {561, 10, 3, 0, BLEND_ADD, 50, ANY, ANY},          // a ring at age 10
    {566, 20, 0, 0, BLEND_ADD, 240, 0, 0, TARGET},     // the seal
    {566, 50, 0, 1, BLEND_ADD, 195, 0, 0, TARGET},
    {566, 0, 1, 0, BLEND_ADD, 255, 0, -70, TARGET},    // the first star, at the ring's top
    {567, 20, 0, 1, BLEND_ADD, 195, 0, 0, TARGET},
    {567, 0, 1, 0, BLEND_ADD, 255, 0, -70, TARGET},
    {568, 10, 0, 0, BLEND_ADD, 120, 400, 400},
    {568, 0, 1, 0, BLEND_ADD, 255, 400, 300},          // the ring of stars low on the screen
    {568, 55, 3, 0, BLEND_ALPHA, 190, ANY, ANY},       // the swirl turns red
    {571, 10, 2, 0, BLEND_ADD, 255, 0, 0, TARGET},
    {571, 85, 3, 0, BLEND_ADD, 130, 0, 0, TARGET},
    {576, 10, 1, 0, BLEND_ADD, 100, 400, 280},         // the disc
    {576, 0, 0, 0, BLEND_ALPHA, 128, 405, 280},        // the first light
    {577, 0, 0, 0, BLEND_ADD, 255, 40, 300},           // the first comet
    {578, 0, 0, 0, BLEND_ADD, 255, 640, 440},          // the first orb
    {578, 0, 11, 0, BLEND_ADD, 0, 400, 600},           // the glow
    {578, 50, 11, 1, BLEND_ADD, 150, 400, 600},
    {580, 0, 0, 0, BLEND_ADD, 255, 0, 300, TARGET_X},  // the beam
    {580, 10, 1, 0, BLEND_ADD, 0, 0, 80, TARGET},      // the first orb, brightening by 20 a frame
    {580, 12, 1, 0, BLEND_ADD, 40, ANY, ANY},
    {581, 0, 0, 0, BLEND_ADD, 255, 479, 299},          // record 500 of the ring, at 2520 degrees (truncated)
    {581, 0, 1, 0, BLEND_ALPHA, 128, ANY, ANY},        // a near ray, drawn twice
    {581, 0, 1, 1, BLEND_ADD, 255, ANY, ANY},
    {585, 0, 0, 0, BLEND_ADD, 128, -200, 300},
    {585, 70, 0, 0, BLEND_ADD, 88, -200, 300},
    {591, 0, 1, 0, BLEND_ADD, 0, 400, 280},            // the opening disc
    {591, 1, 1, 0, BLEND_ADD, 150, 400, 280},
    {591, 105, 1, 0, BLEND_ADD, 110, 400, 280},
    {592, 0, 0, 0, BLEND_ADD, 0, 400, 280},
    {592, 1, 0, 0, BLEND_ADD, 150, 400, 280},
    {592, 0, 1, 0, BLEND_ADD, 255, 488, 280},          // the ring's first record
    {592, 10, 3, 0, BLEND_ALPHA, 200, 400, 300},       // the burst
    {592, 30, 3, 0, BLEND_ALPHA, 98, 400, 300},
    {593, 10, 5, 0, BLEND_ADD, 80, 400, 800},          // the column
    {593, 10, 6, 0, BLEND_ADD, 80, 400, 0, TARGET_Y},  // its base
    {595, 1, 2, 0, BLEND_ADD, 255, 0, -40, TARGET},    // the shrinking glow
    {596, 1, 10, 0, BLEND_ADD, 25, 708, 369},          // the first star after its first move
    {597, 1, 0, 0, BLEND_ADD, 255, -94, -12, TARGET},  // the first blade, record 100 at 2000 degrees
    {597, 5, 0, 0, BLEND_ADD, 250, ANY, ANY},
};

// How many draws the pictures of some slots make on a frame.
struct Count {
    int id, frame;
    std::vector<int> slots;
    int draws;
};
const Count kCounts[] = {
    {553, 40, {4}, 130},        // the smoke and the sparks of the dive
    {555, 9, {1}, 30},          // the first burst: shards and sparks
    {555, 9, {3}, 12},
    {555, 15, {2}, 2},          // two marks show
    {560, 20, {3, 4, 5, 6, 7, 8}, 400},  // every glyph record
    {561, 50, {2}, 60},         // the opened fan draws each blade twice
    {561, 50, {4}, 120},        // the burst
    {566, 40, {2}, 33},         // 30 shards and 3 wide ones
    {566, 40, {3}, 50},         // debris
    {567, 9, {10}, 30},         // the first burst point is of colour set 0
    {567, 9, {11}, 12},
    {567, 13, {20}, 30},        // the second of set 1
    {567, 13, {21}, 12},
    {568, 55, {4}, 50},
    {571, 1, {0}, 120},         // every petal comes out on frame 1
    {571, 1, {1}, 120},
    {575, 0, {0}, 4},           // two flames drawn twice
    {575, 0, {1, 2, 3, 4, 5}, 2},  // each throws its petal on its first frame
    {577, 27, {2, 3}, 0},
    {577, 28, {2}, 20},         // the first comet bursts on frame 28
    {577, 28, {3}, 20},
    {577, 40, {2}, 40},         // the second on frame 40
    {578, 0, {0}, 1},           // five orbs of five pictures
    {578, 0, {4}, 1},
    {586, 100, {4}, 23},        // twenty-three bolts, never freed
    {591, 29, {2}, 30},         // the swirl
    {592, 0, {1}, 6},           // the ring, and no spark yet
    {592, 1, {1}, 11},
    {593, 10, {4}, 22},
    {593, 10, {0, 1, 2, 3}, 11},
    {595, 35, {3}, 32},
    {595, 35, {4}, 80},
    {596, 1, {10}, 8},
    {596, 32, {10}, 0},         // the stars are gone from frame 32
    {597, 1, {0}, 2},
};
// clang-format on

TEST_F(Chara550Layers, TheLayersDrawTheirPicturesWithTheirBlendsWhereTheirBodiesSay) {
    std::set<int> ids;
    for (const Probe& p : kProbes) ids.insert(p.id);
    for (const Count& c : kCounts) ids.insert(c.id);
    for (int id : ids) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 0, 13);
        const int tx = s->TargetX(), ty = s->TargetY();
        test_support::DrawCallRecord record;
        int last = 0;
        for (const Probe& p : kProbes) last = p.id == id ? std::max(last, p.frame) : last;
        for (const Count& c : kCounts) last = c.id == id ? std::max(last, c.frame) : last;
        for (int f = 0; f <= last; f++) {
            h.system->shakeX = h.system->shakeY = 0;  // the draws of the frame stand still
            record.Clear();
            s->Animate(f);
            for (const Probe& p : kProbes) {
                if (p.id != id || p.frame != f) continue;
                SCOPED_TRACE(testing::Message() << "frame " << f << " slot " << p.slot << " draw " << p.nth);
                const auto draws = record.OfPicture(s->imageHandles[p.slot]);
                ASSERT_GT(s->imageHandles[p.slot], 0);
                ASSERT_GT(draws.size(), (size_t)p.nth);
                const test_support::DrawCall& d = draws[p.nth];
                EXPECT_EQ(d.blendMode, p.mode);
                EXPECT_EQ(d.blendParameter, p.parameter);
                // The turned and matrix draws round their centres.
                if (p.x != ANY) { EXPECT_NEAR(d.x, p.x + (p.from & TARGET_X ? tx : 0), 1); }
                if (p.y != ANY) { EXPECT_NEAR(d.y, p.y + (p.from & TARGET_Y ? ty : 0), 1); }
            }
            for (const Count& c : kCounts) {
                if (c.id != id || c.frame != f) continue;
                size_t n = 0;
                for (int slot : c.slots) n += record.OfPicture(s->imageHandles[slot]).size();
                EXPECT_EQ(n, (size_t)c.draws) << "frame " << f << " slot " << c.slots[0];
            }
        }
    }
}

// The cases the bodies' descriptions single out.
TEST_F(Chara550Layers, TheBodiesKeepTheirSpecialFrames) {
    test_support::DrawCallRecord record;
    {
        SCOPED_TRACE("the glyphs: every record of the range set on frame 1, unseen before frame 15");
        CSpell* s = h.Build(560, 0, 13);
        for (int f = 0; f <= 15; f++) {
            record.Clear();
            s->Animate(f);
            const auto glyphs = record.OfPicture(s->imageHandles[3]);
            for (const test_support::DrawCall& d : glyphs) EXPECT_EQ(d.blendParameter, f < 15 ? 0 : 1) << f;
        }
        for (int k = 2100; k <= 2499; k++) ASSERT_GT(s->animScratch.Words()[20 * k], 0) << k;
    }
    {
        SCOPED_TRACE("two slots of one file hold two handles");
        CSpell* s = h.Build(561, 0, 13);
        s->Animate(0);
        s->Animate(1);
        EXPECT_GT(s->imageHandles[3], 0);
        EXPECT_GT(s->imageHandles[4], 0);
        EXPECT_NE(s->imageHandles[3], s->imageHandles[4]);
    }
    {
        SCOPED_TRACE("the red burst of 568");
        CSpell* s = h.Build(568, 0, 13);
        for (int f = 0; f <= 75; f++) {
            record.Clear();
            s->Animate(f);
            int red = -1;
            for (const test_support::DrawCall& b : record.Boxes()) {
                if (b.colour == 0xFF0000u) red = b.blendParameter;
            }
            EXPECT_EQ(red, f >= 55 && f <= 74 ? Clamped(750 - 10 * f) : -1) << f;
        }
    }
    for (auto [id, from, length] : {std::tuple{576, 90, 100}, std::tuple{578, 120, 130}, std::tuple{582, 120, 130}}) {
        SCOPED_TRACE(testing::Message() << id << ": only the darkening and the flash at the end");
        CSpell* s = h.Build(id, 0, 13);
        for (int f = 0; f < length; f++) {
            record.Clear();
            s->Animate(f);
            if (f >= from) { EXPECT_EQ(record.Calls().size(), record.Boxes().size()) << f; }
        }
    }
    {
        SCOPED_TRACE("597 spawns and moves unseen on frame 0");
        CSpell* s = h.Build(597, 0, 13);
        record.Clear();
        s->Animate(0);
        EXPECT_EQ(record.LoadedPictureDraws(), 0);
        const int32_t* w = s->animScratch.Words();
        EXPECT_GT(w[10 * 100], 0);
        EXPECT_EQ(w[10 * 101], 0);
        for (int k = 1000; k <= 1003; k++) EXPECT_GT(w[10 * k], 0) << k;
        EXPECT_EQ(w[10 * 1004], 0);
    }
    {
        SCOPED_TRACE("596: the outer embers of frame 30 stand on both sides of the centre");
        CSpell* s = h.Build(596, 0, 13);
        for (int f = 0; f <= 30; f++) s->Animate(f);
        const int32_t* w = s->animScratch.Words();
        for (int k = 2000; k <= 2009; k++) {
            const int32_t* r = w + 10 * k;
            ASSERT_GT(r[0], 0) << k;
            EXPECT_GE(r[6] - r[5], -79) << k;  // the radius, less this frame's growth
            EXPECT_LE(r[6] - r[5], 20) << k;
        }
        EXPECT_EQ(w[10 * 2010], 0);
    }
}

}  // namespace chara550_layers
