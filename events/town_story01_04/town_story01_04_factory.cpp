// Factory of the town events and the events of floors 1-4: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/town_story01_04/story_script.h"

namespace {

template <int N>
CEvent* Make(CEventList* list, int x, int y, int number, int extra) {
    return new CStoryEvent<N>(list, x, y, number, extra);
}

}  // namespace

CEvent* CreateTownF1to4Event(CEventList* list, int x, int y, int number, int extra) {
    switch (number) {
        case 30: return Make<30>(list, x, y, number, extra);
        case 31: return Make<31>(list, x, y, number, extra);
        case 32: return Make<32>(list, x, y, number, extra);
        case 33: return Make<33>(list, x, y, number, extra);
        case 34: return Make<34>(list, x, y, number, extra);
        case 35: return Make<35>(list, x, y, number, extra);
        case 37: return Make<37>(list, x, y, number, extra);
        case 40: return Make<40>(list, x, y, number, extra);
        case 41: return Make<41>(list, x, y, number, extra);
        case 42: return Make<42>(list, x, y, number, extra);
        case 43: return Make<43>(list, x, y, number, extra);
        case 44: return Make<44>(list, x, y, number, extra);
        case 45: return Make<45>(list, x, y, number, extra);
        case 46: return Make<46>(list, x, y, number, extra);
        case 47: return Make<47>(list, x, y, number, extra);
        case 48: return Make<48>(list, x, y, number, extra);
        case 49: return Make<49>(list, x, y, number, extra);
        case 50: return Make<50>(list, x, y, number, extra);
        case 51: return Make<51>(list, x, y, number, extra);
        case 52: return Make<52>(list, x, y, number, extra);
        case 60: return Make<60>(list, x, y, number, extra);
        case 61: return Make<61>(list, x, y, number, extra);
        case 62: return Make<62>(list, x, y, number, extra);
        case 63: return Make<63>(list, x, y, number, extra);
        case 64: return Make<64>(list, x, y, number, extra);
        case 65: return Make<65>(list, x, y, number, extra);
        case 66: return Make<66>(list, x, y, number, extra);
        case 67: return Make<67>(list, x, y, number, extra);
        case 68: return Make<68>(list, x, y, number, extra);
        case 69: return Make<69>(list, x, y, number, extra);
        case 71: return Make<71>(list, x, y, number, extra);
        case 100: return Make<100>(list, x, y, number, extra);
        case 110: return Make<110>(list, x, y, number, extra);
        case 111: return Make<111>(list, x, y, number, extra);
        case 112: return Make<112>(list, x, y, number, extra);
        case 113: return Make<113>(list, x, y, number, extra);
        case 114: return Make<114>(list, x, y, number, extra);
        case 115: return Make<115>(list, x, y, number, extra);
        case 116: return Make<116>(list, x, y, number, extra);
        case 117: return Make<117>(list, x, y, number, extra);
        case 118: return Make<118>(list, x, y, number, extra);
        case 119: return Make<119>(list, x, y, number, extra);
        case 120: return Make<120>(list, x, y, number, extra);
        case 121: return Make<121>(list, x, y, number, extra);
        case 122: return Make<122>(list, x, y, number, extra);
        case 123: return Make<123>(list, x, y, number, extra);
        case 124: return Make<124>(list, x, y, number, extra);
        case 125: return Make<125>(list, x, y, number, extra);
        case 127: return Make<127>(list, x, y, number, extra);
        case 130: return Make<130>(list, x, y, number, extra);
        case 131: return Make<131>(list, x, y, number, extra);
        case 132: return Make<132>(list, x, y, number, extra);
        case 133: return Make<133>(list, x, y, number, extra);
        case 134: return Make<134>(list, x, y, number, extra);
        case 140: return Make<140>(list, x, y, number, extra);
        default: return nullptr;
    }
}
