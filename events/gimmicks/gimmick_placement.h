// The gimmick rows of the floor lists that follow from the gimmick tables:
// the stairs, lifts and holes (each beside the arrival cell of the link
// that leads back), the relay points on the dungeon gate's starting cells,
// the warp tiles, the pitfalls and the treasure chests of the chest contents.
#pragma once

#include <vector>

#include "events/floor_placement.h"

// Appends the floor's gimmick rows to its list; rows already in the list
// (same number and extra) are not added again. `below` is the finished list
// of the floor numbered one lower (nullptr: none), where the pitfalls land.
void AddGimmickPlacements(int floor, std::vector<FloorPlacement>& list, const std::vector<FloorPlacement>* below);

// The cell the placed event of a link stands on: beside the arrival cell
// of its partner, the link of the other kind that leads back. False when
// the link has no partner.
bool FloorLinkCell(int event, int extra, int* x, int* y);
