// The treasure chest (3) and the reward chest (24).
#pragma once

#include "events/event.h"

class CEvent3 : public CEvent {
public:
    CEvent3(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent24 : public CEvent {
public:
    CEvent24(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};
