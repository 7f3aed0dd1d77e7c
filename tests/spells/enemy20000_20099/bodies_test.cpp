// Hand-checked frames of the animation bodies: the screen shake they write,
// where their particles stand and how many records they hold, and the order
// of their random draws.
#include <gtest/gtest.h>

#include "app/system.h"
#include "platform/platform.h"
#include "tests/support/spells/spell_harness.h"

namespace {

// The enemy in slot 13 at the party's first member: the target point is
// (80, 510).
constexpr int TX = 80;
constexpr int TY = 510;

class EnemySkillBodies : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(1, 0);
        h.Start();
        h.AddEnemy(13);
    }
    CSpell* Run(int id, int lastFrame) {
        h.system->shakeAmplitude = 0;
        CSpell* s = h.Build(id, 13, 0);
        for (int f = 0; f <= lastFrame; f++) s->Animate(f);
        return s;
    }
    static int Live(CSpell* s, int first, int last) {
        int n = 0;
        for (int r = first; r <= last; r++) n += s->animScratch[10 * r] > 0;
        return n;
    }
};

TEST_F(EnemySkillBodies, ShakeAmplitudeByFrame) {
    struct Case {
        int id, frame, amplitude;
    } cases[] = {
        {20000, 29, 0},  {20000, 30, 10}, {20000, 48, 1},  {20000, 49, 0},  {20009, 20, 10},
        {20004, 20, 12}, {20014, 39, 3},  {20022, 40, 0},  {20005, 0, 0},   {20005, 19, 9},
        {20005, 20, 10}, {20005, 40, 10}, {20005, 58, 1},  {20005, 60, 0},  {20026, 0, 16},
        {20026, 50, 0},  {20027, 15, 20}, {20027, 29, 6},  {20027, 30, 0},  {20028, 11, 0},
        {20028, 12, 10}, {20028, 41, 10}, {20028, 42, 0},  {20033, 17, 0},  {20033, 18, 9},
        {20033, 27, 0},  {20033, 28, 9},  {20034, 35, 8},  {20034, 63, 1},  {20034, 66, 1},
        {20034, 67, 0},  {20050, 14, 4},  {20050, 15, 0},  {20050, 25, 30}, {20050, 44, 1},
        {20050, 45, 0},  {20063, 1, 13},  {20063, 2, 12},  {20063, 37, 1},  {20063, 38, 0},
        {20078, 0, 10},  {20078, 1, 9},   {20078, 36, 1},  {20078, 37, 0},  {20088, 29, 0},
        {20088, 30, 30}, {20088, 59, 1},  {20090, 10, 50}, {20090, 35, 0},  {20093, 0, 15},
        {20093, 28, 1},  {20097, 18, 32}, {20097, 33, 0},  {20098, 19, 20}, {20098, 29, 2},
        {20098, 30, 0},  {20089, 39, 19}, {20089, 40, 20}, {20089, 59, 0},  {20096, 20, 18},
        {20096, 32, 19}, {20096, 48, 0},  {20085, 40, 15}, {20085, 55, 0},  {20083, 29, 10},
        {20083, 30, 0},  {20043, 49, 10}, {20043, 50, 0},  {20046, 20, 20}, {20040, 20, 10},
        {20059, 0, 10},  {20062, 9, 0},   {20062, 10, 20}, {20092, 20, 20},
    };
    // One run per body, checked on each listed frame.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]);) {
        const int id = cases[i].id;
        SCOPED_TRACE(id);
        h.system->shakeAmplitude = 0;
        CSpell* s = h.Build(id, 13, 0);
        for (int f = 0; i < sizeof(cases) / sizeof(cases[0]) && cases[i].id == id; f++) {
            s->Animate(f);
            for (; i < sizeof(cases) / sizeof(cases[0]) && cases[i].id == id && cases[i].frame == f; i++) {
                EXPECT_EQ(h.system->shakeAmplitude, cases[i].amplitude) << "frame " << f;
            }
        }
    }
}

// Bodies that do not shake leave the amplitude that is in force alone.
TEST_F(EnemySkillBodies, QuietBodiesLeaveTheShakeAlone) {
    for (int id : {20001, 20006, 20007, 20008, 20032, 20035, 20041, 20051, 20055, 20071, 20074, 20079, 20087}) {
        SCOPED_TRACE(id);
        CSpell* s = h.Build(id, 13, 0);
        h.system->shakeAmplitude = 7;
        for (int f = 0; f < 40; f++) s->Animate(f);
        EXPECT_EQ(h.system->shakeAmplitude, 7);
    }
}

TEST_F(EnemySkillBodies, TheNutArcsOntoTheTarget) {
    CSpell* s = Run(20000, 29);
    // Drawn on frame 30 from these values, after 29 moves: 4 pixels right of
    // the target and 6.8 above it (x 400 left, y 1600 up less 120 a frame).
    EXPECT_EQ(s->animScratch[1], (TX + 120) * 100 - 29 * 400);
    EXPECT_EQ(s->animScratch[2], (TY - 30) * 100 - 29 * 1600 + 120 * (28 * 29 / 2));
    EXPECT_EQ(s->animScratch[1] / 100, TX + 4);
}

TEST_F(EnemySkillBodies, ShadowsStandInTheirRecordsAcrossTheScreen) {
    CSpell* s = Run(20033, 30);
    const int xs[] = {100, 286, 472, 658};
    for (int r = 0; r < 4; r++) {
        EXPECT_GT(s->animScratch[10 * r], 0) << r;
        EXPECT_EQ(s->animScratch[10 * r + 1], xs[r] * 100) << r;
        EXPECT_EQ(s->animScratch[10 * r + 2], 52000) << r;
    }
    EXPECT_EQ(Live(s, 0, 99), 4);
}

TEST_F(EnemySkillBodies, RingsAreStackedByTheirRecord) {
    CSpell* s = Run(20076, 15);
    EXPECT_EQ(Live(s, 0, 99), 6);
    for (int r = 0; r < 6; r++) EXPECT_EQ(s->animScratch[10 * r + 2], TY + 30 * r - 120) << r;
    s = Run(20051, 15);
    EXPECT_EQ(Live(s, 0, 99), 6);
    for (int r = 0; r < 6; r++) EXPECT_EQ(s->animScratch[10 * r + 2], TY - 30 * r) << r;
}

TEST_F(EnemySkillBodies, RecordRangesFillAsCounted) {
    struct Case {
        int id, frame, first, last, live;
    } cases[] = {
        {20079, 39, 0, 199, 200},    // the glitter fills its range exactly
        {20081, 39, 0, 199, 120},
        {20041, 19, 0, 99, 100},     // the mist is full after frame 19
        {20048, 29, 500, 599, 100},  // so are the glints
        {20055, 99, 500, 999, 500},  // and the sparks of angel's light
        {20060, 49, 1200, 1499, 30}, // needles never leave
        {20061, 59, 1200, 1499, 15},
        {20053, 60, 0, 99, 41},
        {20009, 30, 0, 99, 30},
        {20097, 30, 1000, 1499, 80},
        {20090, 20, 200, 499, 80},
        {20034, 50, 1500, 1599, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Live(Run(c.id, c.frame), c.first, c.last), c.live);
    }
}

// The octangle attack's rings and sparks share one range, and both passes
// treat every live record of it.
TEST_F(EnemySkillBodies, OctangleRingsAndSparksShareTheirPasses) {
    CSpell* s = Run(20050, 0);
    const int32_t* ring = &s->animScratch[0];
    const int32_t* spark = &s->animScratch[10];
    EXPECT_EQ(ring[0], 3) << "moved by the ring pass and by the spark pass";
    EXPECT_EQ(ring[4], 5);
    EXPECT_EQ(ring[7], 6) << "the spark pass raised the ring's word 7";
    EXPECT_EQ(spark[0], 2) << "spawned after the ring pass";
    EXPECT_EQ(spark[7], 7);
    EXPECT_EQ(Live(s, 0, 99), 2);
}

TEST_F(EnemySkillBodies, TheRoarDrawsInItsOrder) {
    SeedRandom(77);
    const int growth = 70 + RandomInt(120);
    const int strength = 300 + RandomInt(160);
    const int angle = RandomInt(359);
    const int picture = RandomInt(1);
    SeedRandom(77);
    CSpell* s = Run(20026, 0);
    // The record has been drawn and moved once.
    EXPECT_EQ(s->animScratch[0], 2);
    EXPECT_EQ(s->animScratch[1], 400);
    EXPECT_EQ(s->animScratch[2], 280);
    EXPECT_EQ(s->animScratch[3], 100 + growth);
    EXPECT_EQ(s->animScratch[5], strength - 16);
    EXPECT_EQ(s->animScratch[6], angle);
    EXPECT_EQ(s->animScratch[7], picture);
}

TEST_F(EnemySkillBodies, TheDrainMotesTossTheirCoinLast) {
    for (uint32_t seed : {5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RandomInt(60);
        RandomInt(60);
        const int speed = RandomInt(120) + 80;
        RandomInt(20);
        const bool left = RandomInt(1) == 0;
        const int heading = left ? 2700 + RandomInt(240) : 2700 - RandomInt(240);
        const int turn = left ? -5 - RandomInt(10) : RandomInt(10) + 5;
        SeedRandom(seed);
        CSpell* s = Run(20091, 0);
        EXPECT_EQ(s->animScratch[3], heading + turn);
        EXPECT_EQ(s->animScratch[4], (speed + 3) * 110 / 100);
        EXPECT_EQ(s->animScratch[6], turn);
    }
}

}  // namespace
