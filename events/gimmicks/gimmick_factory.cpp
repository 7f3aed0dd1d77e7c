// Factory of the gimmick events and the test event: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/gimmicks/boulders.h"
#include "events/gimmicks/chests.h"
#include "events/gimmicks/corridor.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/gimmicks/light_orbs.h"
#include "events/gimmicks/remnants.h"
#include "events/gimmicks/stairs.h"
#include "events/gimmicks/test_event.h"
#include "events/gimmicks/tile_gimmicks.h"
#include "events/gimmicks/warp_tiles.h"

// The constructors take all arguments unchanged, including the number, because other scripts
// search placed events by it. The object is created with new and no pointer to it is kept here, so
// its lifetime is up to the receiver. A new event class needs its header above and a case here.
CEvent* CreateGimmickEvent(CEventList* list, int x, int y, int number, int extra) {
    switch (number) {
        case 1: return new CEvent1(list, x, y, number, extra);
        case 2: return new CEvent2(list, x, y, number, extra);
        case 3: return new CEvent3(list, x, y, number, extra);
        case 4: return new CEvent4(list, x, y, number, extra);
        // Events 5 and 9 run the same hidden passage script; 9 accepts only the ids 100 to 103.
        case 5: return new CEvent5(list, x, y, number, extra);
        // Besides being created like the others, event 6 is placed at both ends of a pair when a
        // hidden passage is discovered, with the end's own id as extra.
        case 6: return new CEvent6(list, x, y, number, extra);
        // A treasure chest places event 7 on its cell, with extra 0, once its reward has been
        // handed over.
        case 7: return new CEvent7(list, x, y, number, extra);
        case 8: return new CEvent8(list, x, y, number, extra);
        case 9: return new CEvent9(list, x, y, number, extra);
        case 10: return new CEvent10(list, x, y, number, extra);
        case 11: return new CEvent11(list, x, y, number, extra);
        case 12: return new CEvent12(list, x, y, number, extra);
        case 13: return new CEvent13(list, x, y, number, extra);
        case 14: return new CEvent14(list, x, y, number, extra);
        case 15: return new CEvent15(list, x, y, number, extra);
        case 16: return new CEvent16(list, x, y, number, extra);
        case 17: return new CEvent17(list, x, y, number, extra);
        case 18: return new CEvent18(list, x, y, number, extra);
        case 19: return new CEvent19(list, x, y, number, extra);
        case 20: return new CEvent20(list, x, y, number, extra);
        case 21: return new CEvent21(list, x, y, number, extra);
        // Shares its script with event 3, but extra is an item id here and a chest flag there.
        case 23: return new CEvent23(list, x, y, number, extra);
        case 24: return new CEvent24(list, x, y, number, extra);
        case 25: return new CEvent25(list, x, y, number, extra);
        case 26: return new CEvent26(list, x, y, number, extra);
        case 27: return new CEvent27(list, x, y, number, extra);
        case 28: return new CEvent28(list, x, y, number, extra);
        case 29: return new CEvent29(list, x, y, number, extra);
        case 72: return new CEvent72(list, x, y, number, extra);
        case 92: return new CEvent92(list, x, y, number, extra);
        // The numbers 93 to 97 are what the corridor hole counts to decide on its bonus, so a
        // renumbering here has to be matched in SealedTreasuresLeft.
        case 93: return new CEvent93(list, x, y, number, extra);
        case 94: return new CEvent94(list, x, y, number, extra);
        case 95: return new CEvent95(list, x, y, number, extra);
        case 96: return new CEvent96(list, x, y, number, extra);
        case 97: return new CEvent97(list, x, y, number, extra);
        case 98: return new CEvent98(list, x, y, number, extra);
        case 99: return new CEvent99(list, x, y, number, extra);
        case 10001: return new CEvent10001(list, x, y, number, extra);
        // A number without a case, such as 22 or 30, gives nullptr, so the result has to be tested
        // before use.
        default: return nullptr;
    }
}
