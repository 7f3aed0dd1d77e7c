// Floor validator: proves, for a floor's map file and its placement list,
// that every row stands on a walkable cell within the grid margin and that
// every row can be reached from the floor's arrival cells once its gates are
// open: boulders, barriers and seals opened, the block puzzles solved, and
// the warp tiles, passages, wind vents and arrow tiles followed; and that
// the marks of each block barrier can take blocks that pushes of the
// floor's blocks bring onto them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/floor_placement.h"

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

// A block puzzle of a floor's list (a block barrier and the seal marks
// placed since the barrier before it) and what pushes of the floor's blocks
// can give it, under relaxed rules: one block pushed at a time with the
// others taken away, and every other barrier open. A push moves a block one
// cell away from the party, onto a cell that is not rock and holds no event
// that stops pushes, while the party stands on the cell behind the block.
struct BlockPuzzleSupply {
    int barrier = -1;             // its row in the list
    std::vector<int> marks;       // the rows of its marks
    std::vector<int> unpushable;  // marks no push can come onto from any side
    std::vector<int> unsupplied;  // marks no block of the floor can be pushed onto
    std::vector<int> reaching;    // the block rows that can be pushed onto one of its marks
    int served = 0;               // marks that blocks can cover at once, each its own block
};

// The block puzzles of a list whose rows' guards read `flags`. `ground`
// tells the cells a block may stand on as the terrain goes (not rock),
// `stand` the cells the party may stop on and get to (the events of the
// rows aside: the cells of examined and stepped-on events are taken out).
// `beside(row, side)` tells whether the party gets to the cell beside the
// block of that row on that side (0 up, 1 right, 2 down, 3 left) with the
// block standing there; where it is not given, the party comes from the
// side where it gets to the most cells.
std::vector<BlockPuzzleSupply> BlockPuzzleSupplies(const FloorPlacement* rows, int count, const int32_t* flags,
                                                   const std::function<bool(int, int)>& ground,
                                                   const std::function<bool(int, int)>& stand,
                                                   const std::function<bool(int, int)>& beside = nullptr);
