// Where the floor lists put the stairs, lifts and holes: each beside the
// arrival cell of the link that leads back.
#pragma once

// The cell the placed event of a link stands on: beside the arrival cell
// of its partner, the link of the other kind that leads back. False when
// the link has no partner.
bool FloorLinkCell(int event, int extra, int* x, int* y);
