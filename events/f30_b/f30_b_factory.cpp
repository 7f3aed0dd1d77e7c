// Factory of the events of floor 30 and the basement floors: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/f30_b/basement.h"

CEvent* CreateF30BasementEvent(CEventList* list, int x, int y, int number, int extra) {
    // The basement floors 40-50.
    if (number >= 4000) return basement::CreateBasementEvent(list, x, y, number, extra);
    (void)list;
    (void)x;
    (void)y;
    (void)extra;
    switch (number) {
        default: return nullptr;
    }
}
