// Every action the spell factory builds, played through the battle by a
// party and by an enemy caster: its play ends within its body's length (or
// the damage numbers after its hit), and the battle goes on afterwards
// instead of playing actions that keep queueing themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/spells/spell_harness.h"
#include "spells/spell_factory.h"

namespace {

// The frames the battle shows the damage numbers after a hit.
constexpr int kNumberFrames = 60;
// The after-action frames and turn flow frames an action may take to hand
// the battle back, and the actions that may follow it (summons, form
// changes and the like queue a few).
constexpr int kFollowUps = 8;

std::vector<int> FactoryIds() {
    std::vector<int> ids;
    SpellHarness h;
    h.AddMember(1, 0);
    h.Start();
    h.AddEnemy(13);
    for (int id = 0; id < 21000; id++) {
        CSpell* s = CreateSpell(id, 1, h.battle.get());
        if (s == nullptr) continue;
        ids.push_back(id);
        DeleteSpell(s);
    }
    return ids;
}

struct Outcome {
    bool played = false;       // the action began to play
    int playFrames = 0;        // frames in the action-play state
    int length = 0;            // the body's length and hit frame, as it stored them
    int hit = 0;
    int actionsAfter = 0;      // actions played after it before the battle settled
    bool settled = false;      // the battle went back to waiting for a turn
};

// One frame of the battle's logic: the state's update, and in the action
// play the body's frame and the end of the damage numbers, which the
// battle's drawing of that state runs; nothing else is drawn.
void LogicFrame(SpellHarness& h) {
    CBattle& b = *h.battle;
    h.system->UpdateTimers();
    switch (b.state) {
    case BATTLE_TURN_FLOW: b.UpdateTurnFlow(); break;
    case BATTLE_COMMAND: b.UpdateCommand(); break;
    case BATTLE_ACTION_PLAY: b.UpdateActionPlay(); break;
    case BATTLE_AFTER_ACTION: b.UpdateAfterAction(); break;
    default: return;
    }
    if (b.state != BATTLE_ACTION_PLAY || b.currentSpell == nullptr) return;
    b.animResult = b.currentSpell->Animate(b.SceneTimer());
    if (b.hitPhase == PHASE_NUMBERS && b.framesSinceHit >= kNumberFrames) b.hitPhase = PHASE_NUMBERS_DONE;
}

// Plays `id` cast from slot `actor` at slot `target` in a battle begun
// afresh (the scene objects and their pictures are made once).
Outcome PlayOnce(SpellHarness& h, int id, int actor, int target) {
    h.battle->Reset();
    h.AddMember(1, 0);
    h.AddMember(2, 1);
    h.Start();
    h.AddEnemy(13);
    h.AddEnemy(14);
    Outcome o;
    h.battle->QueueAction(id, actor, target, 1);
    h.battle->state = BATTLE_TURN_FLOW;
    int limit = 2000;
    for (int frame = 0; frame < limit; frame++) {
        LogicFrame(h);
        CBattle& b = *h.battle;
        if (h.system->scene != SCENE_BATTLE) {
            o.settled = o.played;
            break;
        }
        const bool playing = b.state == BATTLE_ACTION_PLAY;
        if (playing && !o.played) {
            o.played = true;
            limit = frame + 2000;
        }
        if (!o.played) continue;
        if (playing && b.SceneTimer() == 0 && o.playFrames > 0) {
            // An action that followed it began.
            if (++o.actionsAfter > kFollowUps) break;
        }
        if (playing && o.actionsAfter == 0 && b.currentSpell != nullptr) {
            o.playFrames++;
            o.length = b.currentSpell->animLength;
            o.hit = b.currentSpell->hitFrame;
        }
        const bool queued = std::any_of(std::begin(b.actionQueue), std::end(b.actionQueue),
                                        [](const QueuedAction& q) { return q.spellId != -1; });
        if (!playing && !queued && (b.state == BATTLE_TURN_FLOW || b.state == BATTLE_COMMAND ||
                                    b.state >= BATTLE_VICTORY)) {
            o.settled = true;
            break;
        }
    }
    return o;
}

TEST(EveryAction, PlaysToItsEndAndHandsTheBattleBackFromAPartyAndAnEnemyCaster) {
    const std::vector<int> ids = FactoryIds();
    SpellHarness h;
    EXPECT_GT(ids.size(), 850u);
    std::string late, unsettled, unplayed;
    for (int id : ids) {
        for (int actor : {0, 13}) {
            const Outcome o = PlayOnce(h, id, actor, actor == 0 ? 13 : 0);
            const std::string which = std::to_string(id) + (actor == 0 ? "p " : "e ");
            if (!o.played) {
                unplayed += which;
                continue;
            }
            // Leaving the play takes a frame after the body's end.
            if (o.playFrames > std::max(o.length, o.hit + kNumberFrames) + 2) {
                late += which + "(" + std::to_string(o.playFrames) + "/" + std::to_string(o.length) + ") ";
            }
            if (!o.settled) unsettled += which;
        }
    }
    EXPECT_EQ(unplayed, "");
    EXPECT_EQ(late, "");
    EXPECT_EQ(unsettled, "");
}

}  // namespace
