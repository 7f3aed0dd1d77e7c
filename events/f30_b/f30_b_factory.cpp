// Factory of the events of floor 30 and the basement floors: maps each event number of the block to its class.
#include "events/event_factory.h"

CEvent* CreateF30BasementEvent(CEventList* list, int x, int y, int number, int extra) {
    (void)list;
    (void)x;
    (void)y;
    (void)extra;
    switch (number) {
        default: return nullptr;
    }
}
