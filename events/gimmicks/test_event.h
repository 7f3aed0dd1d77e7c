// The test event (10001): over the dimmed dungeon it answers the decide and
// cancel keys with fixed messages. No floor places it and no flag belongs
// to its number.
#pragma once

#include "events/event.h"

class CEvent10001 : public CEvent {
public:
    CEvent10001(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};
