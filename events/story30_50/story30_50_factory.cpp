// Factory of the events of floor 30 and the basement floors: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/story30_50/basement.h"
#include "events/story30_50/floor30.h"

CEvent* CreateF30BasementEvent(CEventList* list, int x, int y, int number, int extra) {
    // Floor 30.
    if (number >= 3020 && number <= 3063) return floor30::CreateFloor30Event(list, x, y, number, extra);
    // The basement floors 40-50.
    if (number >= 4000) return basement::CreateBasementEvent(list, x, y, number, extra);
    return nullptr;
}
