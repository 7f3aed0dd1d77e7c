// The hole (15) and the battle of the corridor base's tenth depths (26).
#pragma once

#include "events/event.h"

class CEvent15 : public CEvent {
public:
    CEvent15(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent26 : public CEvent {
public:
    CEvent26(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// What the enemy of a corridor battle drops: the guardians their own item,
// every other shadow item 806; 0 outside 2101-4499 (nothing drops).
int CorridorBattleDrop(int enemyId);
