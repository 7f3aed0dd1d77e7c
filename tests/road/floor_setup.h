// The sweeps' start on a floor: the story's flags set as a game that has
// come that far sets them, the party put on one of the floor's arrival
// cells with no fights to meet. Everything after that start is played by
// keys or only read.
#pragma once

#include <vector>

#include "player.h"
#include "tests/support/story_env.h"

namespace road {

// Where the party comes onto a floor: the landing cells of the links that
// lead to it and the gate's warp points on it.
std::vector<Cell> Arrivals(int floor);

class FloorSweepTest : public StoryTest {
protected:
    // Every floor open as a game that has come that far opens it; the
    // story's flags then all at one value (none set for a negative value),
    // the puzzles' pieces as those openings leave them.
    void StoryFlags(int value);
    // The party on a floor, as a floor change leaves it, with no random
    // fights nor roaming enemies to meet (the sweeps walk, they do not fight).
    void OnFloor(int floor, Cell at);
    // The floor's first arrival cell that is not rock, the party on it;
    // {-1, -1} when it has none.
    Cell OnFloorAtFirstArrival(int floor);
};

}  // namespace road
