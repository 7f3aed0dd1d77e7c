// The abyss shadows' turns, and whole battles against every one of them,
// headless from the first frame to the scene the battle hands over to: a
// party of four attacking, the game's own actions (each with its class).
#include <gtest/gtest.h>

#include "tests/enemies/shadows_abyss/abyss_scene.h"

using namespace shadows_test;

TEST(AbyssScripts, EveryTurnCountsAndQueuesOneAction) { CheckEveryShadowTurn(AbyssIds()); }

TEST(AbyssBattles, EveryShadowFightEnds) { FightEveryShadow(AbyssIds()); }
