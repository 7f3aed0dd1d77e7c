// The command menu of a front-row member: attack, spells, formation swap,
// concentrate and escape.
#include <cstring>
#include <initializer_list>

#include "app/system.h"
#include "battle/battle.h"
#include "party/party.h"
#include "spells/spell.h"

using MS = CommandMenuState;

namespace {
// Both ends of the range are included. The value of none is returned when no slot in it holds a
// unit, so callers get a usable cursor position even then.
int LowestOccupied(CBattle* b, int first, int last, int none) {
    for (int s = first; s <= last; s++) {
        if (b->units[s] != nullptr) return s;
    }
    return none;
}
}  // namespace

// The common way out of the menu with an action chosen. turnSlot is left alone: the turn stays
// open until the queued action starts to play or is dropped. The cursors are cleared only on
// request, because the attack and spell menus use them for different things.
void CBattle::CommandLeaveWithAction(int spellId, int target, int level, bool clearList, bool clearTarget) {
    QueueAction(spellId, actorSlot, target, level);
    SceneTimer() = 0;
    state = BATTLE_TURN_FLOW;
    menuState = MS::MENU_MAIN;
    commandCursor = 0;
    if (clearList) listCursor = 0;
    if (clearTarget) targetCursor = 0;
    system->PlaySe(system->seDecide);
}

// Keeps currentSpell in step with the highlighted row, so it must run after each change of
// listCursor in the spell list. An empty row leaves no spell, which the decide key then refuses.
void CBattle::BuildHighlightedSpell() {
    if (listCursor < 0 || listCursor >= SPELL_LIST_SIZE || spellList[listCursor] == 0) {
        DeleteCurrentSpell();
        return;
    }
    int id = spellList[listCursor];
    CreateSpell(id, SkillLevel(actorSlot, id), this);
}

void CBattle::BuildSpellList(int characterNumber) {
    // This is the index of the last filled row, not a count: -1 means an empty list and 29 a full
    // one. It is set before the early returns, so a bad character number also gives an empty list.
    spellListLast = -1;
    std::memset(spellList, 0, sizeof(spellList));
    if (party == nullptr || characterNumber < 0 || characterNumber >= 100) return;
    auto append = [&](int id) {
        // A full list silently drops further ids. Repeated ids are not filtered, so a spell held
        // by two members can take two rows.
        if (spellListLast + 1 >= SPELL_LIST_SIZE) return;
        spellListLast++;
        spellList[spellListLast] = id;
    };
    CCharacter* ch = party->characters[characterNumber];
    if (ch == nullptr) return;
    for (int i = 0; i < SKILL_SLOT_COUNT; i++) {
        int id = ch->skills[i].id;
        if (ch->skills[i].level >= 1 && ((id >= 500 && id <= 999) || id >= 1300)) append(id);
    }
    // Skill 278 adds spells of the other front-row members, from their skill slots 30 upwards and
    // only with ids 500 to 999. The skill is looked up by actorSlot, so the character passed in
    // should be the one standing there.
    if (SkillLevel(actorSlot, 278) >= 1) {
        for (int s = 0; s < 4; s++) {
            if (s == actorSlot || units[s] == nullptr) continue;
            int n = units[s]->id;
            // Unit ids are used as an index into the party's characters, so they are checked
            // against its range first.
            if (n < 0 || n >= 100 || party->characters[n] == nullptr) continue;
            CCharacter* other = party->characters[n];
            for (int i = 30; i < SKILL_SLOT_COUNT; i++) {
                int id = other->skills[i].id;
                if (other->skills[i].level >= 1 && id >= 500 && id <= 999) append(id);
            }
        }
    }
}

// One frame of the menu, driven by menuState. The keys are tested in an else-if chain, so one key
// acts per frame and the earlier test wins when two are pressed together. listCursor and
// targetCursor change meaning with the menu: a row, an enemy index or a slot number.
void CBattle::UpdateCommand() {
    CSystem* sys = system;
    CUnit* actor = At(actorSlot);
    if (actor == nullptr) {
        // The member whose turn it was is gone: the turn goes on without it.
        turnSlot = -1;
        state = BATTLE_TURN_FLOW;
        menuState = MS::MENU_MAIN;
        SceneTimer() = 0;
        return;
    }
    auto pressed = [&](int key) { return sys->IsPressed(key) != 0; };
    auto select = [&]() { sys->PlaySe(sys->seSelect); };
    auto refuse = [&]() { sys->PlaySe(sys->seError); };

    switch (menuState) {
    case MS::MENU_MAIN:
        if (pressed(KEY_UP)) {
            commandCursor = commandCursor == 0 ? 4 : commandCursor - 1;
            select();
        } else if (pressed(KEY_DOWN)) {
            commandCursor = commandCursor == 4 ? 0 : commandCursor + 1;
            select();
        } else if (pressed(KEY_CANCEL)) {
            SceneTimer() = 0;
            menuState = MS::MENU_INFO;
            listCursor = 0;
            sys->PlaySe(sys->seCancel);
        } else if (pressed(KEY_DECIDE)) {
            switch (commandCursor) {
            case COMMAND_ATTACK:
                SceneTimer() = 0;
                menuState = MS::MENU_ATTACK_TARGET;
                // In this menu the cursor is an enemy index from 0 to 4, and the slot is 12 more.
                // With slots 12 and 13 empty and 14 filled it starts at 2; with no enemy it starts
                // at 0.
                listCursor = LowestOccupied(this, 12, 16, 12) - 12;
                sys->PlaySe(sys->seDecide);
                break;
            case COMMAND_SPELL:
                if (actor->stateValues[STATE_SILENCE].value >= 1) {
                    refuse();
                    break;
                }
                BuildSpellList(actor->id);
                if (spellListLast < 0) {
                    // Nothing to cast: refused like any other impossible choice.
                    refuse();
                    break;
                }
                SceneTimer() = 0;
                menuState = MS::MENU_SPELL_LIST;
                listCursor = 0;
                // Every row gets its own cost; a row whose spell builds no
                // action, and an empty row, have none.
                for (int i = 0; i < SPELL_LIST_SIZE; i++) {
                    spellCosts[i] = SPELL_COST_NONE;
                    if (spellList[i] == 0) continue;
                    // The cost can only be read from a built spell. Each call deletes the one
                    // before, so the loop leaves the spell of the last row that was built.
                    CreateSpell(spellList[i], SkillLevel(actorSlot, spellList[i]), this);
                    if (currentSpell != nullptr) spellCosts[i] = currentSpell->cost;
                }
                // Brings currentSpell back to row 0 after the loop above; without it the decide
                // key would test and aim the wrong spell.
                BuildHighlightedSpell();
                sys->PlaySe(sys->seDecide);
                break;
            case COMMAND_SWAP:
                SceneTimer() = 0;
                menuState = MS::MENU_SWAP_FIRST;
                listCursor = 0;
                sys->PlaySe(sys->seDecide);
                break;
            case COMMAND_CONCENTRATE:
                CommandLeaveWithAction(10060, actorSlot, 1, false, false);
                break;
            case COMMAND_ESCAPE:
                // Escape is offered only in random battles. A refusal leaves the menu open and the
                // turn unspent.
                if (kind != BATTLE_KIND_RANDOM) refuse();
                else CommandLeaveWithAction(10070, actorSlot, 1, false, false);
                break;
            }
        }
        break;

    case MS::MENU_ATTACK_TARGET: {
        // Enemies stand as three (0 to 2) and two (3 and 4). Up and down share a table because
        // there are just two rows. Index 2 has no partner of its own and goes to 4, which leads
        // back to 1, so two presses from 2 end on 1.
        static const int upDown[5] = {3, 4, 4, 0, 1};
        static const int right[5] = {1, 2, 0, 4, 3};
        static const int left[5] = {2, 0, 1, 4, 3};
        int c = listCursor >= 0 && listCursor < 5 ? listCursor : 0;
        if (pressed(KEY_UP) || pressed(KEY_DOWN)) {
            listCursor = upDown[c];
            select();
        } else if (pressed(KEY_RIGHT)) {
            listCursor = right[c];
            select();
        } else if (pressed(KEY_LEFT)) {
            listCursor = left[c];
            select();
        } else if (pressed(KEY_DECIDE)) {
            // The cursor moves over empty slots too, so the target is checked only when it is
            // confirmed.
            if (At(c + 12) == nullptr) {
                refuse();
            } else {
                // The stronger of the two statistics picks the kind of strike, both read with
                // modifiers and bonuses switched off. A tie goes to 10000: 120 against 120 queues
                // 10000, 119 against 120 queues 10001.
                int64_t atk = GetEffectiveStat(actorSlot, STAT_ATK, 0, 0);
                int64_t mag = GetEffectiveStat(actorSlot, STAT_MAG, 0, 0);
                CommandLeaveWithAction(atk >= mag ? 10000 : 10001, c + 12, 1, true, false);
            }
        } else if (pressed(KEY_CANCEL)) {
            SceneTimer() = 0;
            menuState = MS::MENU_MAIN;
            listCursor = 0;
            sys->PlaySe(sys->seCancel);
        }
        break;
    }

    case MS::MENU_SPELL_LIST: {
        // An empty list is treated as a single row, so the wrap below stays on row 0 rather than
        // going to -1.
        int last = spellListLast < 0 ? 0 : spellListLast;
        if (pressed(KEY_UP)) {
            listCursor = listCursor <= 0 ? last : listCursor - 1;
            BuildHighlightedSpell();
            select();
        } else if (pressed(KEY_DOWN)) {
            listCursor = listCursor >= last ? 0 : listCursor + 1;
            BuildHighlightedSpell();
            select();
        } else if (pressed(KEY_DECIDE)) {
            // A listed id without an action object cannot be chosen.
            if (currentSpell == nullptr || actor->mp < (int64_t)currentSpell->cost) {
                refuse();
                break;
            }
            int tk = currentSpell->targetKind;
            // The target kind decides which menu follows and where its cursor starts. A kind
            // outside these ranges is refused, and the break keeps the spell list open.
            if (tk == TARGET_SELF || tk == TARGET_EVERYONE) {
                menuState = MS::MENU_TARGET_FIXED;
                targetCursor = actorSlot;
            } else if (tk >= TARGET_ONE_OPPONENT && tk <= TARGET_ALL_OPPONENTS) {
                menuState = MS::MENU_TARGET_OPPONENT;
                targetCursor = LowestOccupied(this, 12, 16, 12);
            } else if (tk == TARGET_ONE_ALLY) {
                menuState = MS::MENU_TARGET_ALLY;
                targetCursor = 0;
            } else if (tk >= TARGET_ALLY_ROW && tk <= TARGET_ALL_ALLIES) {
                menuState = MS::MENU_TARGET_ALLY;
                targetCursor = LowestOccupied(this, 0, 3, 0);
            } else {
                refuse();
                break;
            }
            // Must follow the choice of targetCursor, which is passed as the chosen slot.
            SelectTargets(tk, targetCursor, actorSlot);
            SceneTimer() = 0;
            sys->PlaySe(sys->seDecide);
        } else if (pressed(KEY_CANCEL)) {
            SceneTimer() = 10;
            menuState = MS::MENU_MAIN;
            listCursor = 0;
            sys->PlaySe(sys->seCancel);
        }
        break;
    }

    case MS::MENU_TARGET_FIXED:
    case MS::MENU_TARGET_OPPONENT:
    case MS::MENU_TARGET_ALLY: {
        if (currentSpell == nullptr) {
            menuState = MS::MENU_SPELL_LIST;
            break;
        }
        int tk = currentSpell->targetKind;
        // -1 means no move this frame. The fixed-target menu never sets it, so only decide and
        // cancel work there.
        int moved = -1;
        if (menuState == MS::MENU_TARGET_OPPONENT) {
            // The same layout as in the attack menu, but holding slot numbers: the index is the
            // cursor less 12, the result a slot from 12 to 16.
            static const int upDown[5] = {15, 16, 16, 12, 13};
            static const int right[5] = {13, 14, 12, 16, 15};
            static const int left[5] = {14, 12, 13, 16, 15};
            int k = targetCursor >= 12 && targetCursor <= 16 ? targetCursor - 12 : 0;
            if (pressed(KEY_UP) || pressed(KEY_DOWN)) moved = upDown[k];
            else if (pressed(KEY_RIGHT)) moved = right[k];
            else if (pressed(KEY_LEFT)) moved = left[k];
        } else if (menuState == MS::MENU_TARGET_ALLY) {
            // Walks the front row and wraps between 0 and 3, empty slots included. Confirming an
            // empty slot does nothing and the menu stays open.
            if (pressed(KEY_RIGHT)) moved = targetCursor >= 3 ? 0 : targetCursor + 1;
            else if (pressed(KEY_LEFT)) moved = targetCursor <= 0 ? 3 : targetCursor - 1;
        }
        if (moved >= 0) {
            targetCursor = moved;
            SelectTargets(tk, targetCursor, actorSlot);
            select();
        } else if (pressed(KEY_DECIDE)) {
            if (At(targetCursor) != nullptr) {
                // The id is read first because the call below sets listCursor back to 0.
                int id = spellList[listCursor];
                CommandLeaveWithAction(id, targetCursor, SkillLevel(actorSlot, id), true, true);
            }
        } else if (pressed(KEY_CANCEL)) {
            SceneTimer() = 0;
            menuState = MS::MENU_SPELL_LIST;
            targetCursor = 0;
            sys->PlaySe(sys->seCancel);
        }
        break;
    }

    case MS::MENU_SWAP_FIRST:
    case MS::MENU_SWAP_SECOND: {
        // Both picks share the movement code through this reference: the first moves listCursor,
        // the second targetCursor. The other cursor stays put.
        int& cur = menuState == MS::MENU_SWAP_FIRST ? listCursor : targetCursor;
        if (pressed(KEY_UP)) {
            // The 12 slots form three rows of four. Up goes 1, 5, 9 and back to 1, down goes the
            // other way round, and left and right wrap inside a row, so right from 7 gives 4.
            cur = cur < 8 ? cur + 4 : cur - 8;
            select();
        } else if (pressed(KEY_DOWN)) {
            cur = cur <= 3 ? cur + 8 : cur - 4;
            select();
        } else if (pressed(KEY_RIGHT)) {
            cur = cur % 4 == 3 ? cur - 3 : cur + 1;
            select();
        } else if (pressed(KEY_LEFT)) {
            cur = cur % 4 == 0 ? cur + 3 : cur - 1;
            select();
        } else if (pressed(KEY_DECIDE)) {
            CUnit* here = At(cur);
            // Applies to both picks: a unit with this state cannot be moved in either direction.
            // An empty slot passes.
            if (here != nullptr && here->stateValues[STATE_HEAVY].value >= 1) {
                refuse();
                break;
            }
            if (menuState == MS::MENU_SWAP_FIRST) {
                menuState = MS::MENU_SWAP_SECOND;
                SceneTimer() = 0;
                // The second cursor starts on the first pick, so pressing decide twice without
                // moving is caught below as a swap with itself.
                targetCursor = listCursor;
                sys->PlaySe(sys->seDecide);
                break;
            }
            int lo = listCursor < targetCursor ? listCursor : targetCursor;
            int hi = listCursor < targetCursor ? targetCursor : listCursor;
            int frontCount = 0;
            for (int s = 0; s < 4; s++) if (units[s] != nullptr) frontCount++;
            // Refused are a slot with itself, two reserve slots, two empty slots, and a swap that
            // would empty the front row. If slot 2 holds the only front member, swapping it with
            // an empty 6 is refused, but with an empty 0 it is allowed.
            bool invalid = listCursor == targetCursor || (listCursor >= 4 && targetCursor >= 4) ||
                           (At(listCursor) == nullptr && At(targetCursor) == nullptr) ||
                           (frontCount == 1 && lo < 4 && At(lo) != nullptr && hi >= 4 && At(hi) == nullptr);
            if (invalid) {
                refuse();
                break;
            }
            menuState = MS::MENU_SWAP_RUNNING;
            SceneTimer() = 0;
            sys->PlaySe(sys->seDecide);
            // Gives 1 MP to the actor and to the two picked units. The actor is skipped in the
            // loop, or it would gain 2 when it is one of the picks.
            if (PartyMaxSkill(307) >= 1) {
                GainMp(actor, 1);
                for (int s : {listCursor, targetCursor}) {
                    if (s != actorSlot && At(s) != nullptr) GainMp(units[s], 1);
                }
            }
            // The swap takes the member's turn.
            turnSlot = -1;
            // Part of the gauge is kept after a swap: level 2 of skill 279 gives 7500 + 1600 =
            // 9100, against 10000 for a ready gauge. The units have not moved yet, so actorSlot
            // still names the acting member's old place.
            actionGauge[actorSlot] = 7500 + 800 * SkillLevel(actorSlot, 279);
            for (int s : {listCursor, targetCursor}) {
                // Only the unit coming from the reserve gets a new gauge here. At most one pick
                // can be 4 or higher, since two reserve slots were refused above; a swap inside
                // the front row skips both.
                if (s < 4) continue;
                actionGauge[s] = 7500 + 800 * SkillLevel(actorSlot, 210);
                // The incoming unit's own skill is tried first and pays 1 TP for a ready gauge.
                // Only if that fails does the actor pay 1 TP for 9999, one short of ready, so a
                // swap never costs both of them TP.
                if (SkillLevel(s, 217) != 0 && units[s] != nullptr && units[s]->tp >= 1) {
                    actionGauge[s] = GAUGE_READY;
                    units[s]->tp -= 1;
                } else if (SkillLevel(actorSlot, 384) >= 1 && actor->tp >= 1) {
                    actionGauge[s] = 9999;
                    actor->tp -= 1;
                }
            }
            // Works only from slot 0, and on the front row as it stands before the swap. State
            // values 10 to 14 rise by 7 up to the cap, so 96 becomes 100.
            if (SkillLevel(actorSlot, 324) >= 1 && actorSlot == 0) {
                for (int s = 0; s < 4; s++) {
                    if (units[s] == nullptr) continue;
                    for (int k = 10; k <= 14; k++) AddCapped(units[s]->stateValues[k].value, 7);
                }
            }
            // Level 3 adds 9 to both values, up to the same cap.
            if (int l = SkillLevel(actorSlot, 385); l >= 1) {
                AddCapped(actor->stateValues[STATE_DEF].value, 3 * l);
                AddCapped(actor->stateValues[STATE_MND].value, 3 * l);
            }
        } else if (pressed(KEY_CANCEL)) {
            if (menuState == MS::MENU_SWAP_FIRST) {
                menuState = MS::MENU_MAIN;
                SceneTimer() = 10;
                listCursor = 0;
            } else {
                // Steps back to the first pick with listCursor still on the slot chosen there.
                menuState = MS::MENU_SWAP_FIRST;
                SceneTimer() = 20;
            }
            sys->PlaySe(sys->seCancel);
        }
        break;
    }

    case MS::MENU_SWAP_RUNNING:
        UpdateSwapRunning();
        break;

    case MS::MENU_INFO: {
        // Here the cursor is a slot number: 0 to 3 for the front row, 12 to 16 for the enemies.
        // The tables never lead to the reserve slots 4 to 11. Up and down are not exact opposites,
        // since the rows differ in length: up from 2 goes to 13, but down from 13 goes to 1.
        int c = listCursor;
        if (pressed(KEY_UP)) {
            switch (c) {
            case 0: c = 12; break;
            case 1: c = 13; break;
            case 2: c = 13; break;
            case 3: c = 14; break;
            case 12: c = 15; break;
            case 13: c = 16; break;
            case 14: c = 16; break;
            case 15: c = 0; break;
            case 16: c = 2; break;
            default: c = 0; break;
            }
            listCursor = c;
            select();
        } else if (pressed(KEY_DOWN)) {
            switch (c) {
            case 0: c = 15; break;
            case 1: c = 15; break;
            case 2: c = 16; break;
            case 3: c = 16; break;
            case 12: c = 0; break;
            case 13: c = 1; break;
            case 14: c = 3; break;
            case 15: c = 12; break;
            case 16: c = 13; break;
            default: c = 0; break;
            }
            listCursor = c;
            select();
        } else if (pressed(KEY_RIGHT)) {
            listCursor = c == 3 ? 0 : c == 14 ? 12 : c == 16 ? 15 : c + 1;
            select();
        } else if (pressed(KEY_LEFT)) {
            listCursor = c == 0 ? 3 : c == 12 ? 14 : c == 15 ? 16 : c - 1;
            select();
        } else if (pressed(KEY_CANCEL)) {
            // listCursor can stay where it is, because the commands that use it set it again when
            // they open.
            menuState = MS::MENU_MAIN;
            SceneTimer() = 0;
            sys->PlaySe(sys->seCancel);
        }
        break;
    }
    }
}

// Plays the swap by the scene timer: the exchange happens at 10 and the menu closes at 30. The
// equality test makes the exchange happen once, which relies on the timer passing through exactly
// 10.
void CBattle::UpdateSwapRunning() {
    if (SceneTimer() == 10) {
        int a = listCursor, b = targetCursor;
        // These calls come before SwapSlots, so the slot passed is the one the unit is leaving.
        // They run only when the pair crosses between front row and reserve, and for an empty slot
        // as well.
        if (a < 4 && b >= 4) OnMoveToReserve(a);
        if (a >= 4 && b < 4) OnMoveToFront(a);
        if (b < 4 && a >= 4) OnMoveToReserve(b);
        if (b >= 4 && a < 4) OnMoveToFront(b);
        SwapSlots(a, b);
        // The party's formation is swapped along with the units; otherwise CreateFriends would put
        // the members back in their old places.
        if (party != nullptr && a >= 0 && a < 12 && b >= 0 && b < 12) {
            int t = party->formation[a];
            party->formation[a] = party->formation[b];
            party->formation[b] = t;
        }
        // The acting member keeps its identity through its new slot. The else matters: with two
        // separate tests, actorSlot would go from a to b and straight back to a.
        if (actorSlot == a) actorSlot = b;
        else if (actorSlot == b) actorSlot = a;
    }
    if (SceneTimer() >= 30) {
        state = BATTLE_TURN_FLOW;
        menuState = CommandMenuState::MENU_MAIN;
        // The cursors are cleared only now because the exchange at 10 still needs both picks.
        commandCursor = targetCursor = listCursor = 0;
        SceneTimer() = 0;
    }
}
