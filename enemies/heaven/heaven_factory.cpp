// Factory of the heaven shadows (ids 2201-2271): builds the class of each id of this set. An id
// whose class is not here yet gives nullptr, so its battle slot stays empty.
#include "enemies/enemy_factory.h"

CUnit* CreateHeavenShadowEnemy(CBattle* battle, int slot, int id, int variant) {
    (void)battle;
    (void)slot;
    (void)variant;
    switch (id) {
    default: return nullptr;
    }
}
