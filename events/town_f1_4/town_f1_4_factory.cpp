// Factory of the town events and the events of floors 1-4: maps each event number of the block to its class.
#include "events/event_factory.h"

CEvent* CreateTownF1to4Event(CEventList* list, int x, int y, int number, int extra) {
    (void)list;
    (void)x;
    (void)y;
    (void)extra;
    switch (number) {
        default: return nullptr;
    }
}
