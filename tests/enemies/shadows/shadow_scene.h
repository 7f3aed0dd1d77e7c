// The ids of the roster shadows, a scene to run their scripts in, and the
// rows their constructors read, for the roster shadow tests.
#pragma once

#include <string>
#include <vector>

#include "enemies/shadows/shadows_set.h"
#include "tests/enemies/bosses01_06/boss_scene.h"

namespace roster_shadows_test {

using namespace bosses_test;

inline std::vector<int> ShadowIds() {
    std::vector<int> ids;
    for (int id = 2001; id <= 2056; id++) ids.push_back(id);
    ids.push_back(2060);
    ids.push_back(2061);
    return ids;
}

// The roster character a shadow copies (the extra shadows copy 12 and 35).
inline int RosterOf(int id) { return id == 2060 ? 12 : id == 2061 ? 35 : id - 2000; }

inline std::string PictureOf(int id) {
    const enemy_kit::EnemyTraits* t = shadows::ShadowSet::Rows().FindTraits(id);
    if (t == nullptr) return "";
    char path[256];
    enemy_kit::PicturePath(*t, path, (int)sizeof(path));
    return path;
}

// A front row of four to aim at; the battle's actor is the slot of the
// shadow whose script runs (the battle sets it before each call).
struct ShadowScene : EnemyScene {
    ShadowScene() { FrontRow({0, 1, 2, 3}); }
    CUnit* Put(int slot, int id) {
        CUnit* u = Spawn(slot, id, 1);
        battle->actorSlot = slot;
        return u;
    }
    void Remove(int slot) {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = nullptr;
    }
    // Every action queued by one call, in queue order.
    std::vector<QueuedAction> Call(CUnit* u) {
        battle->actorSlot = u->slot;
        u->ChooseAction();
        return TakeQueue();
    }
    Step Act(CUnit* u) {
        battle->actorSlot = u->slot;
        return TurnOf(*this, u);
    }
    std::vector<int> Spells(CUnit* u, int turns) {
        std::vector<int> out;
        for (int t = 0; t < turns; t++) out.push_back(Act(u).spellId);
        return out;
    }
};

// A partner that keeps to its own turn and that no test aims at.
constexpr int kPartner = 2026;

inline void Fill(ShadowScene& s, std::initializer_list<int> slots) {
    for (int slot : slots) s.Spawn(slot, kPartner, 1);
}

// A queued action of a shadow: its own actor, a battle slot as target, an
// action of the kinds the shadows use (character spells, subclass skills,
// the basic actions, enemy skills) and a level of 1 or more.
inline void ExpectShadowAction(const QueuedAction& q, int actorSlot) {
    EXPECT_EQ(q.actorSlot, actorSlot);
    EXPECT_TRUE(q.targetSlot >= 0 && q.targetSlot <= 16) << "target " << q.targetSlot;
    const int a = q.spellId;
    EXPECT_TRUE((a >= 500 && a <= 779) || a == 1300 || a == 1340 || a == 1350 || a == 10000 || a == 10001 ||
                a == 10060 || (a >= 20000 && a <= 20262))
        << "action " << a;
    EXPECT_GE(q.level, 1);
}

}  // namespace roster_shadows_test
