// The links between floors: where each stairs, lift and hole leads. A link
// is keyed by the extra of its placed event (the source floor's hundred
// plus an index) and gives the destination floor, the arrival cell and
// the facing there (0 keeps the facing the party had).
#pragma once

struct FloorLink {
    int extra;
    int floor;
    int x;
    int y;
    int facing;
};

enum class FloorLinkKind { STAIRS_UP, STAIRS_DOWN, LIFT, HOLE };

// The rows of one kind in ascending extra order.
const FloorLink* FloorLinks(FloorLinkKind kind, int* count);
// The row of an extra; nullptr when the kind has none.
const FloorLink* FindFloorLink(FloorLinkKind kind, int extra);
// Event number that carries a kind of link (1, 2, 16, 15).
int FloorLinkEvent(FloorLinkKind kind);
