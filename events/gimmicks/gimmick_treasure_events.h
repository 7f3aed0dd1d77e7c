// The locked chest, the hidden passages and passages, the seal, the
// opened-chest markers and the endless corridor's infinite key, sealed
// treasures and offerings. Each event number is a class of its own that
// adds no data.
#pragma once

#include "events/event.h"

#define TREASURE_GIMMICK_CLASS(N)                                                  \
    class CEvent##N : public CEvent {                                            \
    public:                                                                      \
        CEvent##N(CEventList* list, int x, int y, int number, int extra = 0) {   \
            InitEventClass(*this, list, x, y, number, extra);                    \
        }                                                                        \
        EventResult Run() override;                                              \
    };

TREASURE_GIMMICK_CLASS(4)   // locked chest
TREASURE_GIMMICK_CLASS(5)   // hidden passage
TREASURE_GIMMICK_CLASS(6)   // passage
TREASURE_GIMMICK_CLASS(7)   // opened plain chest
TREASURE_GIMMICK_CLASS(8)   // opened locked chest
TREASURE_GIMMICK_CLASS(9)   // hidden passage of floor 1
TREASURE_GIMMICK_CLASS(72)  // red seal
TREASURE_GIMMICK_CLASS(92)  // infinite key
TREASURE_GIMMICK_CLASS(93)  // sealed treasure, rank 5
TREASURE_GIMMICK_CLASS(94)  // sealed treasure, rank 4
TREASURE_GIMMICK_CLASS(95)  // sealed treasure, rank 3
TREASURE_GIMMICK_CLASS(96)  // sealed treasure, rank 2
TREASURE_GIMMICK_CLASS(97)  // sealed treasure, rank 1
TREASURE_GIMMICK_CLASS(98)  // light offering
TREASURE_GIMMICK_CLASS(99)  // remnant offering

#undef TREASURE_GIMMICK_CLASS

// One passage pair of a floor: the discovery flag, both ends, and the cell
// and id of the hidden passage that stands for the pair until it is found.
struct PassagePair {
    int floor;
    int flag;
    int id1, x1, y1;
    int id2, x2, y2;
    int hiddenId, hiddenX, hiddenY;
};

// Every passage pair, by floor.
const PassagePair* PassagePairs(int* count);
// The pair that holds a passage id; nullptr for none.
const PassagePair* FindPassagePair(int id);
// Where a passage of that id takes the party; false for an unknown id.
bool PassageDestination(int id, int* x, int* y);

// Loot of a locked chest by its flag: up to eight entries of item id and
// count; returns the number of entries (0 for a flag without a list).
int LockedChestLoot(int flag, int items[8], int counts[8]);
