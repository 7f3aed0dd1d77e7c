// Factory of the events of floors 5-9: maps each event number of the block to its class.
#include "events/event_factory.h"

CEvent* CreateF5to9Event(CEventList* list, int x, int y, int number, int extra) {
    (void)list;
    (void)x;
    (void)y;
    (void)extra;
    switch (number) {
        default: return nullptr;
    }
}
