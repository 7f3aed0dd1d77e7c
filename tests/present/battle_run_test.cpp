// Whole battles driven headless from the first frame with scripted keys,
// against the test enemy set: frames of each state are captured from the
// back buffer and checked for what they must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/present_fixture/fixture.h"

using namespace fixture;

namespace {

struct Frame {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;

    static Frame Capture(const std::string& name = "") {
        // PRESENT_SHOTS=dir keeps the captured frames as pictures for a look.
        if (const char* dir = std::getenv("PRESENT_SHOTS"); dir != nullptr && !name.empty()) {
            SaveScreenPng((std::string(dir) + "/" + name + ".png").c_str());
        }
        Frame f;
        uint32_t* p = GetImagePixels(SCREEN_BACK, &f.w, &f.h);
        if (p != nullptr) f.pixels.assign(p, p + (size_t)f.w * f.h);
        return f;
    }
    bool Valid() const { return w == 800 && h == 600 && !pixels.empty(); }
    int Grey(int x, int y) const {
        uint32_t c = pixels[(size_t)y * w + x];
        return (int)(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255)) / 3;
    }
    // Mean grey of the box [x0, x1) x [y0, y1).
    double Mean(int x0, int y0, int x1, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) sum += Grey(x, y);
        return sum / ((double)(x1 - x0) * (y1 - y0));
    }
    int Max(int x0, int y0, int x1, int y1) const {
        int m = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) m = Grey(x, y) > m ? Grey(x, y) : m;
        return m;
    }
};

// Runs the battle until it leaves the battle scene, calling `script` after
// every frame with the battle's state; the script captures frames and
// returns the key to hold in the next frame.
template <class Script>
int Drive(Scene& s, Script script, int limit = 20000) {
    int key = 0;
    int frames = 0;
    while (s.system->scene == SCENE_BATTLE && frames < limit) {
        s.Frame(key);
        frames++;
        key = s.system->scene == SCENE_BATTLE ? script() : 0;
    }
    return frames;
}

}  // namespace

TEST(HeadlessBattle, FromTheFirstFrameToVictory) {
    Scene s;
    s.Member(1, 0, 500, 1000, 100);
    s.Start(BATTLE_KIND_RANDOM, FIXTURE_WEAK_ENEMY);
    std::map<std::string, Frame> shots;
    std::vector<int> states;
    auto shoot = [&](const char* name) {
        if (shots.count(name) == 0) shots[name] = Frame::Capture(name);
    };
    int closings = 0;
    const int frames = Drive(s, [&]() {
        CBattle& b = *s.battle;
        const int t = s.system->sceneTimer;
        if (states.empty() || states.back() != b.state) states.push_back(b.state);
        switch (b.state) {
        case BATTLE_INTRO:
            if (t == 1) shoot("intro_first");
            if (t == 59) shoot("intro_last");
            return 0;
        case BATTLE_TURN_FLOW: shoot("turn_flow"); return 0;
        case BATTLE_COMMAND:
            if (b.menuState == CommandMenuState::MENU_MAIN && t >= 10) {
                shoot("command_top");
                return (int)KEY_DECIDE;
            }
            if (b.menuState == CommandMenuState::MENU_ATTACK_TARGET && t >= 10) {
                shoot("attack_target");
                return (int)KEY_DECIDE;
            }
            return 0;
        case BATTLE_ACTION_PLAY:
            if (t == 20) shoot("action_play");
            return 0;
        case BATTLE_AFTER_ACTION:
            if (shots.count("after_action") == 0 && b.units[13] != nullptr && b.justDied[13] == 1) {
                shoot("after_action");
                // The same frame with the enemy not marked dead, for comparison.
                b.justDied[13] = 0;
                ClearScreen();
                b.DrawAfterAction();
                shoot("after_action_alive");
                b.justDied[13] = 1;
            }
            return 0;
        case BATTLE_VICTORY:
            if (b.victoryStep == 0 && t == 125) {
                shoot("victory");
                closings++;
                return (int)KEY_DECIDE;
            }
            if (b.victoryStep == 1 && t == 55) shoot("victory_closing");
            return 0;
        default: return 0;
        }
    });
    ASSERT_EQ(s.system->scene, SCENE_DUNGEON) << "frames " << frames;
    EXPECT_EQ(closings, 1);
    for (const char* name : {"intro_first", "intro_last", "turn_flow", "command_top", "attack_target", "action_play",
                             "after_action", "victory", "victory_closing"}) {
        ASSERT_TRUE(shots.count(name) != 0 && shots[name].Valid()) << name;
    }
    // The intro opens fully black and ends on the stage.
    EXPECT_EQ(shots["intro_first"].Max(0, 0, 800, 600), 0);
    EXPECT_GT(shots["intro_last"].Mean(0, 0, 800, 600), 5.0);
    const Frame& flow = shots["turn_flow"];
    // The stage: the enemy panel under slot 13 and the member block of slot 0.
    EXPECT_GT(flow.Mean(352, 404, 464, 438), 10.0);
    EXPECT_GT(flow.Mean(10, 494, 192, 600), 10.0);
    // The command panel with its highlighted first row stands left of the stage.
    EXPECT_GT(shots["command_top"].Mean(40, 216, 250, 252), flow.Mean(40, 216, 250, 252) + 20.0);
    // The affinity mark under the chosen enemy.
    EXPECT_GT(shots["attack_target"].Mean(380, 442, 540, 456), shots["command_top"].Mean(380, 442, 540, 456) + 10.0);
    // The caption plate of the action.
    EXPECT_GT(shots["action_play"].Mean(0, 45, 300, 95), flow.Mean(0, 45, 300, 95) + 10.0);
    // After the action the enemy that died is left out (circle and picture).
    ASSERT_TRUE(shots.count("after_action_alive") != 0);
    EXPECT_GT(std::abs(shots["after_action"].Mean(300, 330, 500, 400) - shots["after_action_alive"].Mean(300, 330, 500, 400)),
              2.0);
    // The result screen: white border around the board.
    EXPECT_GE(shots["victory"].Grey(2, 300), 250);
    EXPECT_GE(shots["victory"].Grey(797, 3), 250);
    // Closing fades it to black.
    EXPECT_EQ(shots["victory_closing"].Max(0, 0, 800, 600), 0);
    // Every state of the way was passed through.
    for (int st : {BATTLE_INTRO, BATTLE_TURN_FLOW, BATTLE_COMMAND, BATTLE_ACTION_PLAY, BATTLE_AFTER_ACTION, BATTLE_VICTORY}) {
        EXPECT_NE(std::find(states.begin(), states.end(), st), states.end()) << st;
    }
    SetBlendMode(BLEND_NONE, 0);
}

TEST(HeadlessBattle, FromTheFirstFrameToGameOver) {
    Scene s;
    s.Member(1, 0, 10, 1, 1);
    s.Start(BATTLE_KIND_BOSS, FIXTURE_STRONG_ENEMY);
    std::map<std::string, Frame> shots;
    auto shoot = [&](const std::string& name) {
        if (shots.count(name) == 0) shots[name] = Frame::Capture(name);
    };
    int shakeAt80 = -1, shakeAt100 = -1;
    Drive(s, [&]() {
        CBattle& b = *s.battle;
        const int t = s.system->sceneTimer;
        if (b.state == BATTLE_TURN_FLOW) shoot("turn_flow");
        if (b.state == BATTLE_COMMAND) return t >= 10 ? (int)KEY_DECIDE : 0;
        if (b.state != BATTLE_GAME_OVER) return 0;
        switch (b.gameOverStep) {
        case 0:
            if (t == 30) shoot("early");
            if (t == 80) shakeAt80 = s.system->shakeAmplitude;
            if (t == 100) shakeAt100 = s.system->shakeAmplitude;
            if (t == 230) shoot("final");
            return t >= 240 ? (int)KEY_DECIDE : 0;
        case 2:
            if (t == 70 && b.gameOverChoice == 0) {
                shoot("choice0");
                return (int)KEY_DOWN;
            }
            if (t == 80 && b.gameOverChoice == 1) shoot("choice1");
            return t >= 90 && b.gameOverChoice == 1 ? (int)KEY_DECIDE : 0;
        case 1:
            if (t == 140) shoot("to_town");
            return 0;
        default: return 0;
        }
    });
    EXPECT_EQ(s.system->scene, SCENE_TOWN);
    for (const char* name : {"turn_flow", "early", "final", "choice0", "choice1", "to_town"}) {
        ASSERT_TRUE(shots.count(name) != 0 && shots[name].Valid()) << name;
    }
    EXPECT_EQ(shakeAt80, 20);
    EXPECT_EQ(shakeAt100, 0);
    // The white veil rises over the stage.
    EXPECT_GT(shots["early"].Mean(0, 0, 800, 60), shots["turn_flow"].Mean(0, 0, 800, 60) + 40.0);
    EXPECT_GT(shots["final"].Mean(0, 0, 800, 60), 180.0);
    // The cursor bar marks the chosen line of the rematch offer.
    const Frame& c0 = shots["choice0"];
    const Frame& c1 = shots["choice1"];
    // The cursor's black rule under the chosen line and its help line at the right.
    EXPECT_EQ(c0.Max(0, 449, 300, 450), 0);
    EXPECT_EQ(c1.Max(0, 506, 300, 507), 0);
    EXPECT_GT(c0.Max(610, 433, 790, 449), 200);
    EXPECT_GT(c1.Max(610, 490, 790, 506), 200);
    EXPECT_LT(c0.Max(610, 490, 790, 506), 200);
    // The way back to town fades to black.
    EXPECT_EQ(shots["to_town"].Max(0, 0, 800, 600), 0);
    SetBlendMode(BLEND_NONE, 0);
}
