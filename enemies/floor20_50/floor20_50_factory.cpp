// Factory of the floor enemies of floors 20-30 and 40-50 (ids 300-406, 510-617): builds the class of each id of this set. An id
// whose class is not here yet gives nullptr, so its battle slot stays empty.
#include "enemies/enemy_factory.h"

CUnit* CreateFloor20To50Enemy(CBattle* battle, int slot, int id, int variant) {
    (void)battle;
    (void)slot;
    (void)variant;
    switch (id) {
    default: return nullptr;
    }
}
