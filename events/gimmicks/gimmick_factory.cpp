// Factory of the gimmick events and the test event: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/gimmicks/gimmick_treasure_events.h"

CEvent* CreateGimmickEvent(CEventList* list, int x, int y, int number, int extra) {
    switch (number) {
        // Locked chest, passages, markers, seal and the corridor treasures.
        case 4: return new CEvent4(list, x, y, number, extra);
        case 5: return new CEvent5(list, x, y, number, extra);
        case 6: return new CEvent6(list, x, y, number, extra);
        case 7: return new CEvent7(list, x, y, number, extra);
        case 8: return new CEvent8(list, x, y, number, extra);
        case 9: return new CEvent9(list, x, y, number, extra);
        case 72: return new CEvent72(list, x, y, number, extra);
        case 92: return new CEvent92(list, x, y, number, extra);
        case 93: return new CEvent93(list, x, y, number, extra);
        case 94: return new CEvent94(list, x, y, number, extra);
        case 95: return new CEvent95(list, x, y, number, extra);
        case 96: return new CEvent96(list, x, y, number, extra);
        case 97: return new CEvent97(list, x, y, number, extra);
        case 98: return new CEvent98(list, x, y, number, extra);
        case 99: return new CEvent99(list, x, y, number, extra);
        default: return nullptr;
    }
}
