// The light orb (25) of the corridor base: a floor-limited buff or an
// instant restore, chosen among the four lights of the base.
#pragma once

#include "events/event.h"

class CEvent25 : public CEvent {
public:
    CEvent25(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// What a light code grants: the floorBuffs entry it writes (-1: none), the
// floors and the value; restore is 1 for MP, 2 for TP (a percent of the maximum).
struct LightEffect {
    int buff;
    int floors;
    int value;
    int restore;
};
LightEffect DecodeLight(int code);
