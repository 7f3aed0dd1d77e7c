// The light orb (25) of the corridor base: a floor-limited buff or an
// instant restore, chosen among the four lights of the base.
#pragma once

#include "events/event.h"

// Index into the dungeon's floorBuffs: what a floor-limited buff changes.
enum FloorBuffKind : int {
    FLOOR_BUFF_ATTACK_DEFENCE = 0,
    FLOOR_BUFF_MAGIC_MIND = 1,
    FLOOR_BUFF_SPEED = 2,
    FLOOR_BUFF_EXP = 3,
    FLOOR_BUFF_MONEY = 4,
    FLOOR_BUFF_DROP = 5,
    FLOOR_BUFF_MP_REGAIN = 6,
    FLOOR_BUFF_TP_SAVE = 7,
    FLOOR_BUFF_ENCOUNTER = 8,
};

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
