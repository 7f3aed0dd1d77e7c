/*
 * Turns an event number into an event object in two steps: the class table must know the number,
 * then the first block that spans it names the factory to call.
 */
#include "events/event_factory.h"

#include "events/event_classes.h"

namespace {

EventFactory gOverride = nullptr;

struct Block {
    int first;
    int last;
    EventFactory factory;
};

const Block kBlocks[] = {
    {1, 29, CreateGimmickEvent},        {30, 71, CreateTownF1to4Event},
    {72, 99, CreateGimmickEvent},       {100, 199, CreateTownF1to4Event},
    {200, 499, CreateStory2to4Event},
    {500, 999, CreateStory5to9Event},       {1000, 1999, CreateF10to19Event},
    {2000, 2999, CreateF20to29Event},   {3000, 5999, CreateF30BasementEvent},
    {10001, 10001, CreateGimmickEvent},
};

}  // namespace

EventFactory EventFactoryFor(int number) {
    for (const Block& b : kBlocks) {
        if (number >= b.first && number <= b.last) return b.factory;
    }
    return nullptr;
}

CEvent* CreateEvent(CEventList* list, int x, int y, int number, int extra) {
    if (!IsEventNumber(number)) return nullptr;
    if (gOverride != nullptr) {
        // A nullptr from the override falls through to the set factories, so an override can
        // replace single numbers and leave the rest alone.
        if (CEvent* e = gOverride(list, x, y, number, extra)) return e;
    }
    EventFactory factory = EventFactoryFor(number);
    return factory ? factory(list, x, y, number, extra) : nullptr;
}

void SetEventFactoryOverride(EventFactory factory) { gOverride = factory; }
