// Floor validator: proves, for a floor's map file and its placement list,
// that every row stands on a walkable cell within the grid margin and that
// every row can be reached from the floor's arrival cells once its gates are
// open: boulders, barriers and seals opened, the block puzzles solved, and
// the warp tiles, passages, wind vents and arrow tiles followed.
#pragma once

#include <string>
#include <vector>

// The problems found on one floor (empty when the floor is sound). `dataDir`
// holds the floor files (TDnn.txt); `fullList` chooses floor 21's full list
// and its grown map.
std::vector<std::string> CheckFloor(int floor, const std::string& dataDir, bool fullList = true);

// Every floor that has a list (both lists of floor 21).
std::vector<std::string> CheckAllFloors(const std::string& dataDir);

// Whether a boulder row of a floor waits for story flags that the story
// reaches only on a later floor of the same section.
bool BoulderOpensLater(int floor, int extra);

// The event numbers among a floor's rows that a boulder row depends on: the
// story events whose flags it waits for and the events it counts on the
// floor. Empty for a row that depends on none.
std::vector<int> BoulderKeyEvents(int extra);

// Whether the party needs a row of this event number to go on (stairs,
// holes, lifts, chests, relay points, story events).
bool NeededToGoOnRow(int number);
