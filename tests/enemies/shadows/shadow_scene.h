// The ids of the roster shadows, a scene to run their scripts in, and the
// rows their constructors read, for the roster shadow tests.
#pragma once

#include <string>
#include <vector>

#include "enemies/shadows/shadows_set.h"
#include "tests/support/enemies/enemy_checks.h"

namespace roster_shadows_test {

using namespace enemy_test;

inline std::vector<int> ShadowIds() {
    std::vector<int> ids;
    for (int id = 2001; id <= 2056; id++) ids.push_back(id);
    ids.push_back(2060);
    ids.push_back(2061);
    return ids;
}

// The roster character a shadow copies (the extra shadows copy 12 and 35).
inline int RosterOf(int id) { return id == 2060 ? 12 : id == 2061 ? 35 : id - 2000; }

inline std::string PictureOf(int id) { return enemy_test::PictureOf(shadows::ShadowSet::Rows(), id); }

// A front row of four to aim at; the battle's actor is the slot of the
// shadow whose script runs (the battle sets it before each call).
struct ShadowScene : EnemyScene {
    ShadowScene() { FrontRow({0, 1, 2, 3}); }
    CUnit* Put(int slot, int id) {
        CUnit* u = Spawn(slot, id, 1);
        battle->actorSlot = slot;
        return u;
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
inline const ActionKinds& ShadowActions() {
    static const ActionKinds kinds{{{500, 779}, {1300, 1300}, {1340, 1340}, {1350, 1350}, {10000, 10001},
                                    {10060, 10060}, {20000, 20262}},
                                   16, nullptr};
    return kinds;
}
inline void ExpectShadowAction(const QueuedAction& q, int actorSlot) { ExpectAction(q, actorSlot, ShadowActions()); }

}  // namespace roster_shadows_test
