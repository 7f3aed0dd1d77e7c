/*
 * Computes the white flash curve and settles charm costs; PayCharms does not check the total, so a
 * caller has to ask CanPayCharms first.
 */
#include "events/gimmicks/gimmick_treasure_common.h"

#include "dungeon/dungeon.h"

int TreasureFlashStrength(int frame) { return frame <= 59 ? 8 * frame : 960 - 8 * frame; }

bool CanPayCharms(const CDungeon& dungeon, int n) {
    return static_cast<long long>(dungeon.floorCharms) + dungeon.extraCharms >= n;
}

void PayCharms(CDungeon& dungeon, int n) {
    if (dungeon.floorCharms >= n) {
        dungeon.floorCharms -= n;
    } else {
        dungeon.extraCharms -= n - dungeon.floorCharms;
        dungeon.floorCharms = 0;
    }
}
