// The script helper the floor enemies share beside the kit's own.
#include "enemies/floor01_19/floor_enemy.h"

namespace floor_enemies {

bool ChargeOpener(CUnit& unit, int64_t turn, int r, int chargeFrom) {
    if (turn == 1) {
        if (r >= chargeFrom) {
            Act(unit, 20038, AT_SELF);
            unit.aiMemory[10] = 1;
        } else {
            Act(unit, 20037, AT_SELF);
        }
        return true;
    }
    if (unit.aiMemory[10] >= 1) {
        Act(unit, 20039, PICK_FIRST_BIASED);
        unit.aiMemory[10] = 0;
        return true;
    }
    return false;
}

}  // namespace floor_enemies
