// Factory of the floor enemies of floors 1-19 (ids 101-299): builds the class of each id of this set, and finds
// the data rows of an id across the set's id ranges. An id without a class gives nullptr, so its battle slot
// stays empty.
#include "enemies/enemy_factory.h"
#include "enemies/floor01_19/floor_enemy.h"

namespace floor_enemies {

namespace {

// The id ranges of the set, in id order.
struct FamilyList {
    const FloorEnemyFamily* items[6];
    const FloorEnemyFamily* const* begin() const { return items; }
    const FloorEnemyFamily* const* end() const { return items + 6; }
};

const FamilyList& Families() {
    static const FamilyList list = {{&Enemies101To143(), &Enemies144To176(), &Enemies180To208(),
                                     &Enemies210To237(), &Enemies240To266(), &Enemies267To299()}};
    return list;
}

}  // namespace

const FloorEnemyTraits* FindTraits(int id) {
    for (const FloorEnemyFamily* f : Families()) {
        for (int i = 0; i < f->traitCount; i++) {
            if (f->traits[i].id == id) return &f->traits[i];
        }
    }
    return nullptr;
}

const FloorEnemyStats* FindStats(int id, int variant) {
    for (const FloorEnemyFamily* f : Families()) {
        for (int i = 0; i < f->statCount; i++) {
            if (f->stats[i].id == id && f->stats[i].variants.Accepts(variant)) return &f->stats[i];
        }
    }
    return nullptr;
}

const ScriptRow* FindScript(int id) {
    for (const FloorEnemyFamily* f : Families()) {
        for (int i = 0; i < f->scriptCount; i++) {
            if (f->scripts[i].id == id) return &f->scripts[i];
        }
    }
    return nullptr;
}

const FloorEnemyClass* FindClass(int id) {
    for (const FloorEnemyFamily* f : Families()) {
        for (int i = 0; i < f->classCount; i++) {
            if (f->classes[i].id == id) return &f->classes[i];
        }
    }
    return nullptr;
}

}  // namespace floor_enemies

CUnit* CreateFloor01To19Enemy(CBattle* battle, int slot, int id, int variant) {
    const floor_enemies::FloorEnemyClass* c = floor_enemies::FindClass(id);
    return c != nullptr ? c->create(battle, slot, variant) : nullptr;
}
