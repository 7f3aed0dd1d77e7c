// Factory of the events of floors 10-19: maps each event number of the block to its class.
#include "events/event_factory.h"

CEvent* CreateF10to19Event(CEventList* list, int x, int y, int number, int extra) {
    (void)list;
    (void)x;
    (void)y;
    (void)extra;
    switch (number) {
        default: return nullptr;
    }
}
