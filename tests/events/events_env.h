// Helpers of the event framework tests: an event class that only records
// its construction, and a scope that makes every event number create it.
#pragma once

#include "events/event.h"
#include "events/event_factory.h"
#include "events/event_list.h"

class ProbeEvent : public CEvent {
public:
    ProbeEvent(CEventList* list, int x, int y, int number, int extra);
    ~ProbeEvent() override;
    static int liveCount;
};

CEvent* MakeProbeEvent(CEventList* list, int x, int y, int number, int extra);

// While alive, every number with a class creates a ProbeEvent.
class ProbeFactoryScope {
public:
    ProbeFactoryScope();
    ~ProbeFactoryScope();
};
