// Factory of the corridor enemies and guardians (ids 3001-3905, 4110-4180): builds the class of each id of this set. An id
// whose class is not here yet gives nullptr, so its battle slot stays empty.
#include "enemies/enemy_factory.h"

CUnit* CreateCorridorEnemy(CBattle* battle, int slot, int id, int variant) {
    (void)battle;
    (void)slot;
    (void)variant;
    switch (id) {
    default: return nullptr;
    }
}
