// Factory of the gimmick events and the test event: maps each event number of the block to its class.
#include "events/event_factory.h"

CEvent* CreateGimmickEvent(CEventList* list, int x, int y, int number, int extra) {
    (void)list;
    (void)x;
    (void)y;
    (void)extra;
    switch (number) {
        default: return nullptr;
    }
}
