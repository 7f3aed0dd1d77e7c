// Factory of the floor enemies of floors 1-19 (ids 101-299): builds the class of each id of this set. An id
// whose class is not here yet gives nullptr, so its battle slot stays empty.
#include "enemies/enemy_factory.h"

CUnit* CreateFloor01To19Enemy(CBattle* battle, int slot, int id, int variant) {
    (void)battle;
    (void)slot;
    (void)variant;
    switch (id) {
    default: return nullptr;
    }
}
