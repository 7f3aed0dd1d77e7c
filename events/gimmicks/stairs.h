// Stairs up (1), stairs down (2), the lift (16) and the pitfall (14).
#pragma once

#include "events/event.h"
#include "events/script_kit.h"

class CEvent1 : public CEvent {
public:
    CEvent1(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent2 : public CEvent {
public:
    CEvent2(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent14 : public CEvent {
public:
    CEvent14(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent16 : public CEvent {
public:
    CEvent16(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// Where the pitfall of an extra, standing on (x, y) of a floor, drops the
// party (the facing is kept: 0).
FloorDestination DropDestination(int floor, int x, int y, int extra);
