// Factory of the gimmick events and the test event: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/gimmicks/boulders.h"
#include "events/gimmicks/chests.h"
#include "events/gimmicks/corridor.h"
#include "events/gimmicks/stairs.h"
#include "events/gimmicks/warp_tiles.h"

CEvent* CreateGimmickEvent(CEventList* list, int x, int y, int number, int extra) {
    switch (number) {
        case 1: return new CEvent1(list, x, y, number, extra);
        case 2: return new CEvent2(list, x, y, number, extra);
        case 3: return new CEvent3(list, x, y, number, extra);
        case 12: return new CEvent12(list, x, y, number, extra);
        case 13: return new CEvent13(list, x, y, number, extra);
        case 14: return new CEvent14(list, x, y, number, extra);
        case 15: return new CEvent15(list, x, y, number, extra);
        case 16: return new CEvent16(list, x, y, number, extra);
        case 24: return new CEvent24(list, x, y, number, extra);
        case 26: return new CEvent26(list, x, y, number, extra);
        default: return nullptr;
    }
}
