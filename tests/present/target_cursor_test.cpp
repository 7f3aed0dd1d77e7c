// The attack's target cursor, a ring lying flat under the chosen enemy in a
// colour of the floor's tint: on the backdrop and tint of every floor, in
// every frame of its pulse, its dark rims stand off the floor they lie on and
// a light band runs between them, and at the pulse's peak that band is
// lighter than the floor (a light ring, not a dark halo). Measured on the
// frame drawn with the cursor on the enemy against the same frame with it on
// the empty slot beside, where the ring's picture is opaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/present_fixture/fixture.h"
#include "tests/support/card_contrast.h"

using namespace fixture;

namespace target_cursor_test {
namespace {

// The least lightness step (CIE L*) between the ring, its core or its rim,
// and the floor beneath it: a step seen at a glance.
constexpr double kLeastStep = 10.0;

// CIE L* of a relative luminance (0 black to 100 white).
double Lightness(double y) { return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y; }

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / v.size();
}

std::vector<uint32_t> Screen() {
    int w = 0, h = 0;
    const uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    return pixels != nullptr ? std::vector<uint32_t>(pixels, pixels + size_t(w) * h) : std::vector<uint32_t>{};
}

TEST(TargetCursor, ReadsOnEveryFloorsTint) {
    Scene s;
    for (int slot = 0; slot < 4; ++slot) s.Member(slot + 1, slot, 999999, 1, 100 - slot);
    CDungeon& d = *s.dungeon;
    d.system = s.system.get();
    d.party = s.party.get();
    s.Start(BATTLE_KIND_RANDOM, FIXTURE_WEAK_ENEMY);
    CBattle& b = *s.battle;
    s.RunToCommandMenu();
    ASSERT_EQ(b.state, BATTLE_COMMAND);
    s.Frame(KEY_DECIDE);
    ASSERT_EQ(b.menuState, CommandMenuState::MENU_ATTACK_TARGET);
    for (int f = 0; f < 10; ++f) s.Frame();  // the cursor shrunk onto its slot
    // The radii (in the picture's pixels from its centre) of its ring's two
    // bands, each all round: 1 where the picture is nearly opaque (its core),
    // -1 where it is about half opaque (its rim), 0 elsewhere.
    std::vector<int> band;
    std::vector<bool> inked;  // the radii where the picture has any ink
    {
        int w = 0, h = 0;
        const uint32_t* pixels = GetImagePixels(s.town->smallCirclePicture, &w, &h);
        ASSERT_NE(pixels, nullptr);
        std::vector<int> least(size_t(w), 256), most(size_t(w), -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double u = x + 0.5 - w / 2.0, v = y + 0.5 - h / 2.0;
                const size_t r = size_t(std::sqrt(u * u + v * v));
                if (r >= least.size()) continue;
                const int alpha = int(pixels[size_t(y) * w + x] >> 24);
                least[r] = std::min(least[r], alpha), most[r] = std::max(most[r], alpha);
            }
        for (size_t r = 0; r < least.size(); ++r) inked.push_back(most[r] > 0);
        for (size_t r = 0; r < least.size(); ++r)
            band.push_back(least[r] >= 200 && most[r] >= 0 ? 1 : least[r] >= 96 && most[r] <= 160 ? -1 : 0);
        ASSERT_NE(std::find(band.begin(), band.end(), 1), band.end()) << "the ring has no core";
    }
    std::set<std::tuple<int, int, int>> tints;
    int floors = 0;
    for (int floor = 1; floor <= 51; ++floor) {  // 51: the endless corridor
        if (floor > 30 && floor < 40) continue;
        if (floor == 51) d.LoadCorridorImages(1);
        else d.SetupFloor(floor);
        if (!tints.insert({d.tint[0], d.tint[1], d.tint[2]}).second) continue;
        const std::string place = floor == 51 ? "corridor" : "floor" + std::to_string(floor);
        SCOPED_TRACE(place);
        ++floors;
        // The same frame twice, with the cursor on the enemy and on the
        // empty slot beside it, at the first frame of a second (the cursor's
        // colour at its fullest) and at the last (at its faintest).
        for (const bool peak : {true, false}) {
            SCOPED_TRACE(peak ? "the pulse's peak" : "the pulse's trough");
            s.system->frameInSecond = peak ? 59 : 58;
            const int seconds = s.system->playSeconds, frame = s.system->frameInSecond, timer = s.system->sceneTimer;
            s.Frame();
            const std::vector<uint32_t> with = Screen();
            test_support::KeepFrame("target_cursor_" + place + (peak ? "_peak" : "_trough"));
            s.system->playSeconds = seconds, s.system->frameInSecond = frame, s.system->sceneTimer = timer;
            b.listCursor = 0;
            s.Frame();
            b.listCursor = 1;
            const std::vector<uint32_t> without = Screen();
            ASSERT_EQ(with.size(), without.size());
            ASSERT_FALSE(with.empty());
            // The ring's bands where they show, laid flat as the cursor is
            // (1.2 across, 0.48 down) at slot 13's centre, against the floor
            // beneath.
            std::vector<double> ring[2], floorBeneath[2];
            for (int y = 388 - 60; y < 388 + 60; ++y)
                for (int x = 400 - 140; x < 400 + 140; ++x) {
                    const size_t i = size_t(y) * 800 + x;
                    if (with[i] == without[i]) continue;  // under the enemy or its panel
                    const double u = (x + 0.5 - 400) / 1.2, v = (y + 0.5 - 388) / 0.48;
                    const size_t r = size_t(std::sqrt(u * u + v * v));
                    if (r >= band.size() || band[r] == 0) continue;
                    // Not where the slot's own ring (1.0 across, 0.4 down, at
                    // the enemy's centre 8 px higher) lies over the cursor.
                    const double mu = x + 0.5 - 400, mv = (y + 0.5 - 380) / 0.4;
                    const size_t m = size_t(std::sqrt(mu * mu + mv * mv));
                    if (m < inked.size() && inked[m]) continue;
                    ring[band[r] > 0].push_back(test_support::Luminance(with[i]));
                    floorBeneath[band[r] > 0].push_back(test_support::Luminance(without[i]));
                }
            ASSERT_GE(ring[1].size(), 100u) << "the core hardly shows";
            ASSERT_GE(ring[0].size(), 100u) << "the rim hardly shows";
            const double core = Lightness(Mean(ring[1])), coreFloor = Lightness(Mean(floorBeneath[1]));
            const double rim = Lightness(Mean(ring[0])), rimFloor = Lightness(Mean(floorBeneath[0]));
            const std::string tint =
                "tint (" + std::to_string(d.tint[0]) + "," + std::to_string(d.tint[1]) + "," + std::to_string(d.tint[2]) + ")";
            // In every frame the ring stands off the floor by its dark rims
            // (a step below it, or on a floor too dark for a full step at
            // most half as light) or by its core a step above it, and its
            // core is a light band a step above its rims; at the pulse's peak
            // the core stands off the floor by itself.
            const bool rimStands = rimFloor - rim >= kLeastStep || rim <= rimFloor / 2;
            const bool coreStands = core - coreFloor >= kLeastStep;
            EXPECT_TRUE(peak ? coreStands : coreStands || rimStands)
                << tint << ": the core's L* " << core << " on a floor of L* " << coreFloor << ", the rim's " << rim
                << " on " << rimFloor;
            EXPECT_GE(core - rim, kLeastStep) << tint << ": the core's L* " << core << " between rims of " << rim;
        }
    }
    EXPECT_GE(floors, 10);
}

}  // namespace
}  // namespace target_cursor_test
