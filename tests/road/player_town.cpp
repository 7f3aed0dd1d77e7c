// The player driver in the town and its menus: the title, the facilities,
// the dungeon gate, the save house, the camp menu's pages, and the ways to a floor.
#include "player.h"

#include "events/gimmicks/boulders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>

#include "app/system.h"
#include "app/title.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/gimmicks/warp_tiles.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace road {

// Drives the title one frame at a time: each key is chosen from the state seen on that frame, so
// the splash and the menu need no separate waits. Leaving the title scene counts as success once
// Settle agrees; 3000 frames or a stall ends in a test failure.
bool Player::NewGameFromTitle() {
    const CTitle& title = *g_.title;
    for (int f = 0; f < 3000 && !stalled_; ++f) {
        if (g_.system->scene != SCENE_TITLE) return Settle();
        unsigned key = 0;
        // Keys go out on even frames only, so a frame without a key lies between two presses.
        if (f % 2 == 0) {
            if (title.state == TITLE_SPLASH) key = K_Z;
            if (title.state == TITLE_MENU) key = title.menuCursor == 0 ? K_Z : K_UP;
        }
        Frame(key);
    }
    ADD_FAILURE() << "the title did not start a new game; " << Where();
    return false;
}

// Facilities are numbered from 1 and the square's cursor from 0, so facility 3 is cursor 2.
// Returns false without a test failure of its own; TownRound reports it.
bool Player::VisitFacility(int facility) {
    if (!Settle()) return false;
    const CTown& town = *g_.town;
    if (g_.system->scene != SCENE_TOWN) return false;
    const int want = facility - 1;
    for (int guard = 0; guard < 20 && town.squareCursor != want; ++guard) Tap(K_DOWN);
    if (town.squareCursor != want) return false;
    Tap(K_Z);
    bool entered = false;
    for (int f = 0; f < 600 && !stalled_; ++f) {
        // A scene may start instead of the facility opening, and that counts as entering too; the
        // Settle at the end then deals with it.
        if (town.facility == facility || g_.system->scene == SCENE_EVENT) {
            entered = true;
            break;
        }
        Frame(0);
    }
    return entered && Settle();
}

// Goes through the gate to one warp point, given by its id rather than its place in the list.
// Succeeds only if the party stands in the dungeon after settling, so a scene that leads elsewhere
// makes it false.
bool Player::Depart(int warpId) {
    if (!Settle()) return false;
    const CTown& town = *g_.town;
    for (int guard = 0; guard < 20 && town.squareCursor != TOWN_DUNGEON_GATE - 1; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    // The gate must be both entered and showing its list before a key is sent. Scenes that start
    // meanwhile are played, and their steps count against the same 900.
    for (int f = 0; f < 900 && !(town.facility == TOWN_DUNGEON_GATE && town.gateState == GATE_CHOOSE); ++f) {
        if (g_.system->scene == SCENE_EVENT) {
            PlayOn(f);
            continue;
        }
        Frame(0);
    }
    if (town.facility != TOWN_DUNGEON_GATE || town.gateState != GATE_CHOOSE) {
        ADD_FAILURE() << "the gate's list did not open; " << Where();
        return false;
    }
    int index = -1;
    for (int i = 0; i <= town.warpCount; ++i)
        if (town.warpList[i] == warpId) index = i;
    if (index < 0) {
        ADD_FAILURE() << "the gate lists no warp point " << warpId << "; " << Where();
        return false;
    }
    // The cursor counts within the visible part of the list, so scroll plus cursor gives the
    // index: scroll 3 and cursor 2 stand on entry 5.
    for (int guard = 0; guard < 120 && town.warpCursor + town.warpScroll != index; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    return Settle() && g_.system->scene == SCENE_DUNGEON;
}

int Player::WarpToward(int floor) const {
    // The gate lists the warp points whose relay point is active (floor 1's
    // entrance always): a player picks the one on the floor or the
    // highest below it.
    int best = 100, bestFloor = 1;
    // With active points on floors 5 and 10, a goal of 12 gives the one on 10 and a goal of 4
    // falls back to id 100. No point above floor 30 is picked however high the goal is, and of two
    // on one floor the first in the table stays.
    for (const WarpPoint& w : kWarpPoints) {
        if (w.id != 100 && g_.eventList->FlagOf(w.id) < 2) continue;
        if (w.floor <= floor && w.floor > bestFloor && w.floor <= 30) {
            best = w.id;
            bestFloor = w.floor;
        }
    }
    return best;
}

bool Player::DepartToward(int floor) {
    // A departure point recorded for this floor wins only while departNearGoal is set and its flag
    // is at least 2, the same test for an active point as in WarpToward. Otherwise the general
    // choice is used.
    if (auto chosen = departFrom_.find(floor); departNearGoal && chosen != departFrom_.end() &&
                                               g_.eventList->FlagOf(chosen->second) >= 2)
        return Depart(chosen->second);
    return Depart(WarpToward(floor));
}

// Runs frames without a key until the condition holds. The condition is tested before the scene
// check, so it can be met even while a scene or battle is running. Running out of frames is a test
// failure, while a stall returns false without a message from here.
template <class Ready>
bool Player::WaitFor(Ready ready, const char* what, int bound) {
    for (int f = 0, played = 0; f < bound; ++f) {
        if (ready()) return true;
        // A scene that starts on the way (a first visit) is played.
        if (g_.system->scene == SCENE_EVENT || g_.system->scene == SCENE_BATTLE) {
            PlayOn(played++);
            // The bound limits the waiting since the last scene, not the whole wait, so a long
            // scene on the way can't use it up.
            f = 0;
            if (stalled_) return false;
            continue;
        }
        Frame(0);
    }
    ADD_FAILURE() << "the game did not show " << what << " within " << bound << " frames; " << Where();
    return false;
}

// Leaves by the camp menu's leave page, and does nothing more if the party is already in town
// after settling.
bool Player::ReturnToTown() {
    if (!Settle()) return false;
    if (g_.system->scene == SCENE_TOWN) return true;
    constexpr int kLeave = 3;
    if (!OpenCampMenu() || !EnterPage(kLeave, MenuPage::MENU_LEAVE)) return false;
    // Cursor 0 is the answer that agrees, so it is reached before the confirming key; the same
    // holds for the save house's and the title's questions.
    for (int guard = 0; guard < 4 && g_.system->yesNoCursor != 0; ++guard) Tap(K_LEFT);
    Tap(K_Z);
    if (!WaitFor([&] { return g_.system->scene == SCENE_TOWN; }, "the town after leaving")) return false;
    return Settle();
}

// Returns as soon as the key is pressed, without waiting for the house to open. SaveHouseEntry
// begins with that wait, so it has to follow.
bool Player::EnterSaveHouse() {
    if (!Settle() || g_.system->scene != SCENE_TOWN) return false;
    const CTown& town = *g_.town;
    for (int guard = 0; guard < 20 && town.squareCursor != TOWN_SAVE_HOUSE - 1; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    return true;
}

// Each key waits for the page it belongs to, as a key sent early would go to the page before. The
// call starts from the house's menu and, after a save, ends on the way back to it, so a second
// entry can follow in the same visit.
bool Player::SaveHouseEntry(int entry, int slot) {
    // Save (the first entry) or load (the second), in the slot.
    const CTown& town = *g_.town;
    const CSystem& sys = *g_.system;
    const int slotPage = entry == 0 ? SAVE_HOUSE_SAVE_SLOT : SAVE_HOUSE_LOAD_SLOT;
    const int confirm = entry == 0 ? SAVE_HOUSE_SAVE_CONFIRM : SAVE_HOUSE_LOAD_CONFIRM;
    if (!WaitFor([&] { return town.facility == TOWN_SAVE_HOUSE && town.saveHouseState == SAVE_HOUSE_MENU; },
                 "the save house's menu"))
        return false;
    for (int guard = 0; guard < 8 && town.saveHouseCursor != entry; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    if (!WaitFor([&] { return town.saveHouseState == slotPage; }, "the save house's slots")) return false;
    for (int guard = 0; guard < 8 && town.saveSlot != slot; ++guard) Tap(K_RIGHT);
    Tap(K_Z);
    if (!WaitFor([&] { return town.saveHouseState == confirm; }, "the save house's question")) return false;
    for (int guard = 0; guard < 4 && sys.yesNoCursor != 0; ++guard) Tap(K_LEFT);
    Tap(K_Z);
    // A load has no notice to close: the confirmed question starts it, and the caller settles into
    // the loaded game.
    if (entry != 0) return true;
    if (!WaitFor([&] { return town.saveHouseState == SAVE_HOUSE_SAVE_DONE; }, "the saved notice")) return false;
    // The notice also appears after a failed save, so reaching that state is not enough and the
    // flag is read as well.
    if (town.saveFailed != 0) {
        ADD_FAILURE() << "the save house could not save in slot " << slot << "; " << Where();
        return false;
    }
    Tap(K_Z);
    if (!WaitFor([&] { return town.saveHouseState == SAVE_HOUSE_SAVE_SLOT; }, "the slots again")) return false;
    Tap(K_X);
    return true;
}

bool Player::SaveAndLoad(int slot) {
    // The loaded game comes back to the square.
    return EnterSaveHouse() && SaveHouseEntry(0, slot) && SaveHouseEntry(1, slot) && Settle();
}

bool Player::SaveIn(int slot) {
    if (!EnterSaveHouse() || !SaveHouseEntry(0, slot)) return false;
    const CTown& town = *g_.town;
    // SaveHouseEntry ends with a cancel whose effect may take frames. Waiting for the menu makes
    // the next cancel leave the house instead of reaching the slot page.
    if (!WaitFor([&] { return town.saveHouseState == SAVE_HOUSE_MENU; }, "the save house's menu again")) return false;
    Tap(K_X);
    return Settle();
}

// Works like NewGameFromTitle, with the load list and its question added. Each state moves its
// cursor until it is on the wanted entry and only then confirms, so a press that is not read is
// simply tried again.
bool Player::LoadFromTitle(int slot) {
    const CTitle& title = *g_.title;
    const CSystem& sys = *g_.system;
    for (int f = 0; f < 3000 && !stalled_; ++f) {
        if (sys.scene != SCENE_TITLE) return Settle();
        unsigned key = 0;
        if (f % 2 == 0) {
            switch (title.state) {
                case TITLE_SPLASH: key = K_Z; break;
                case TITLE_MENU: key = title.menuCursor == 1 ? K_Z : K_DOWN; break;
                case TITLE_LOAD_LIST: key = title.subCursor == slot ? K_Z : K_RIGHT; break;
                case TITLE_LOAD_CONFIRM: key = sys.yesNoCursor == 0 ? K_Z : K_LEFT; break;
                default: break;
            }
        }
        Frame(key);
    }
    ADD_FAILURE() << "the title did not load slot " << slot << "; " << Where();
    return false;
}

bool Player::OpenCampMenu() {
    if (!Settle()) return false;
    const CMenu& menu = *g_.menu;
    Tap(K_X);
    return WaitFor(
        [&] {
            // The main page must also be taking input, as EnterPage sends its keys straight after
            // this.
            return g_.system->scene == SCENE_MENU && menu.page == MenuPage::MENU_MAIN &&
                   menu.mainState == MenuMainState::MENU_INPUT;
        },
        "the camp menu");
}

// Sends a single cancel, so it must be called from the camp menu's main page; pages opened from
// there have to be closed first.
bool Player::CloseCampMenu() {
    Tap(K_X);
    return WaitFor([&] { return Idle(); }, "the way back from the camp menu") && Settle();
}

// Entry 5 is in row 5 / 4 = 1, so from entry 0 it takes one Down and then Right until the cursor
// shows 5. The cursor is not checked before confirming; a wrong entry shows up as the awaited page
// never opening.
bool Player::EnterPage(int cursor, MenuPage page) {
    const CMenu& menu = *g_.menu;
    // Two rows of four: up and down change the row, right walks along it.
    if (menu.mainCursor / 4 != cursor / 4) Tap(K_DOWN);
    for (int guard = 0; guard < 4 && menu.mainCursor != cursor; ++guard) Tap(K_RIGHT);
    Tap(K_Z);
    return WaitFor([&] { return menu.page == page; }, "a page of the camp menu");
}

// Teaches every member what the list shows as open, then backs out one level at a time: skills,
// members, main page, and finally the field or town.
bool Player::LearnSkills() {
    const CMenu& menu = *g_.menu;
    const CParty& party = *g_.party;
    if (!OpenCampMenu()) return false;
    constexpr int kLearnCursor = 5;
    if (!EnterPage(kLearnCursor, MenuPage::MENU_LEARN)) return false;
    // The member picker waits a few frames before it moves.
    for (int f = 0; f < 10; ++f) Frame(0);
    Tap(K_Z);
    if (!WaitFor([&] { return menu.learnState == LearnPageState::LEARN_PICK_SKILL; }, "the learn list")) return false;
    // The round ends when Right brings back the member it began with, so the party's size need not
    // be known; 12 is only a ceiling.
    const int first = menu.learnMember;
    for (int member = 0; member < 12; ++member) {
        // A member whose list shows no skill open to learn is passed by;
        // for another, twice down the whole list: a skill learned may open
        // another.
        bool open = false;
        for (int row = 0; row < menu.learnCount && row < 60; ++row)
            open |= menu.learnList[row].state == LearnState::LEARN_OPEN;
        for (int pass = 0; pass < 2 && open; ++pass) {
            for (int row = 0; row < menu.learnCount; ++row) {
                const int index = menu.learnScroll + menu.learnRow;
                // The row's own state tells whether the key worked: it is pressed until the skill
                // is no longer open, at most 20 times, so a skill that can't be learned does not
                // hold the walk down the list.
                for (int guard = 0; guard < 20 && index < 60 && menu.learnList[index].state == LearnState::LEARN_OPEN;
                     ++guard)
                    Tap(K_Z);
                Tap(K_DOWN);
            }
            while (menu.learnScroll + menu.learnRow != 0) Tap(K_DOWN);
        }
        Tap(K_RIGHT);
        if (menu.learnMember == first) break;
    }
    Tap(K_X);
    if (!WaitFor([&] { return menu.learnState == LearnPageState::LEARN_PICK_MEMBER; }, "the learn page's members"))
        return false;
    Tap(K_X);
    if (!WaitFor([&] { return menu.page == MenuPage::MENU_MAIN; }, "the camp menu's main page")) return false;
    (void)party;
    return CloseCampMenu();
}

// The outer index is the place in the formation, the inner one the equipment slot, and the value
// an item id. An id of 0 or less leaves the slot as it is, and so does an item already worn, so
// giving the same loadout twice changes nothing.
bool Player::PutOn(const std::vector<std::vector<int>>& loadout) {
    const CMenu& menu = *g_.menu;
    const CParty& party = *g_.party;
    if (!OpenCampMenu()) return false;
    constexpr int kEquipCursor = 1;
    if (!EnterPage(kEquipCursor, MenuPage::MENU_EQUIP)) return false;
    Tap(K_Z);
    if (!WaitFor([&] { return menu.equipState == EquipPageState::EQUIP_PICK_SLOT; }, "the equipment slots")) return false;
    for (std::size_t member = 0; member < loadout.size(); ++member) {
        for (int guard = 0; guard < 12 && menu.equipMember != static_cast<int>(member); ++guard) Tap(K_RIGHT);
        const int n = party.formation[member];
        for (std::size_t slot = 0; slot < loadout[member].size() && slot < 4; ++slot) {
            const int id = loadout[member][slot];
            if (id <= 0 || n <= 0 || party.characters[n]->equipment[slot] == id) continue;
            for (int guard = 0; guard < 4 && menu.equipSlot != static_cast<int>(slot); ++guard) Tap(K_DOWN);
            Tap(K_Z);
            const EquipPageState list = slot == 0 ? EquipPageState::EQUIP_PICK_MAIN : EquipPageState::EQUIP_PICK_SUB;
            if (!WaitFor([&] { return menu.equipState == list; }, "the equipment list")) return false;
            // Item id = 20 * page + 2 * row + column.
            const int page = (id - 1) / 20, row = (id - 1) % 20 / 2, column = (id - 1) % 2 + 1;
            for (int guard = 0; guard < 60 && (menu.equipPage != page || menu.equipColumn != column); ++guard)
                Tap(K_RIGHT);
            for (int guard = 0; guard < 12 && menu.equipRow != row; ++guard) Tap(K_DOWN);
            Tap(K_Z);
            if (!WaitFor([&] { return menu.equipState == EquipPageState::EQUIP_PICK_SLOT; }, "the slots after equipping"))
                return false;
            // The menu's return to the slots does not prove the change, so the character's own
            // equipment is compared.
            if (party.characters[n]->equipment[slot] != id) {
                ADD_FAILURE() << "member " << n << " could not put on item " << id << "; " << Where();
                return false;
            }
        }
    }
    Tap(K_X);
    if (!WaitFor([&] { return menu.equipState == EquipPageState::EQUIP_PICK_MEMBER; }, "the equipment page's members"))
        return false;
    Tap(K_X);
    if (!WaitFor([&] { return menu.page == MenuPage::MENU_MAIN; }, "the camp menu's main page")) return false;
    return CloseCampMenu();
}

// Visits the facilities in a fixed order. Each visit needs the party in town, so a scene that
// takes it elsewhere makes the next visit fail.
bool Player::TownRound() {
    if (!Settle()) return false;
    if (g_.system->scene != SCENE_TOWN) return false;
    for (int facility : {TOWN_LEVEL_HALL, TOWN_LIBRARY, TOWN_PARTY_OFFICE, TOWN_SHOP, TOWN_ARCHIVE, TOWN_SAVE_HOUSE})
        if (!VisitFacility(facility)) {
            ADD_FAILURE() << "the square did not take the party into facility " << facility << "; " << Where();
            return false;
        }
    return true;
}

bool Player::CorridorTo(int depth) {
    if (!Settle()) return false;
    CDungeon& d = *g_.dungeon;
    if (g_.system->scene != SCENE_TOWN && !ReturnToTown()) return false;
    // The deep hole's way down, one depth below the deepest reached.
    const CTown& town = *g_.town;
    for (int guard = 0; guard < 20 && town.squareCursor != TOWN_DEEP_HOLE - 1; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    if (!WaitFor([&] { return town.facility == TOWN_DEEP_HOLE && town.deepHoleState == DEEP_HOLE_CHOOSE; },
                 "the deep hole"))
        return false;
    for (int guard = 0; guard < 2 && town.deepHoleCursor != 0; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    if (!WaitFor([&] { return g_.system->scene == SCENE_DUNGEON && d.mode == DUNGEON_MODE_CORRIDOR; },
                 "the corridor", 900) ||
        !Settle())
        return false;
    // Each maze's hole into its base, and the base's hole into the next
    // depth's maze.
    for (int holes = 0; holes < 4 * depth + 8 && !stalled_; ++holes) {
        if (!Settle()) return false;
        if (g_.system->scene != SCENE_DUNGEON) return false;
        // The mode is tested too, because a base can share its depth number with the maze above
        // it; arrival means standing in the maze.
        if (d.Floor >= depth && d.mode == DUNGEON_MODE_CORRIDOR) return true;
        CEvent* hole = nullptr;
        for (CEvent* e : g_.eventList->placedEvents)
            if (e != nullptr && e->number == FloorLinkEvent(FloorLinkKind::HOLE) && e->triggerKind != TRIGGER_NONE)
                hole = e;
        if (hole == nullptr) {
            ADD_FAILURE() << "no hole on depth " << d.Floor << " of the corridor; " << Where();
            return false;
        }
        // Going from a maze to its base may change the mode alone, so the hole counts as failed
        // only if mode, floor and scene are all as before.
        const int mode = d.mode, at = d.Floor;
        Meet(hole);
        if (!Settle()) return false;
        if (d.mode == mode && d.Floor == at && g_.system->scene == SCENE_DUNGEON) {
            ADD_FAILURE() << "the corridor's hole at " << hole->cellX << "," << hole->cellY << " of depth " << at
                          << " did not take the party down; " << Where();
            return false;
        }
    }
    return d.Floor >= depth;
}

// These floors are entered from the top and descended by holes, so the floor number falls toward
// the goal. From 47 a goal of 44 is three holes away, while from 42 the party must go back to town
// first.
bool Player::ReachBasementFloor(int floor) {
    if (!Settle()) return false;
    CDungeon& d = *g_.dungeon;
    const bool inBasement = g_.system->scene == SCENE_DUNGEON && d.Floor >= 40 && d.Floor <= 50;
    if (g_.system->scene == SCENE_DUNGEON && d.Floor == floor) return true;
    if (!(inBasement && d.Floor > floor) && !ReturnToTown()) return false;
    if (g_.system->scene == SCENE_TOWN) {
        // The gate's active warp point nearest above the floor, else floor
        // 1's entrance and its hole into the deepest floor.
        int best = 0, bestFloor = 51;
        for (const WarpPoint& w : kWarpPoints)
            if (w.floor >= floor && w.floor <= 50 && w.floor < bestFloor && g_.eventList->FlagOf(w.id) >= 2) {
                best = w.id;
                bestFloor = w.floor;
            }
        if (!Depart(best != 0 ? best : 100)) return false;
        if (best == 0 && !TakeLink(FloorLinkKind::HOLE, 50)) return false;
    }
    for (int tries = 0; d.Floor > floor && d.Floor <= 50 && !stalled_ && tries < 12; ++tries)
        if (!TakeLink(FloorLinkKind::HOLE, d.Floor - 1)) return false;
    return d.Floor == floor && g_.system->scene == SCENE_DUNGEON;
}

// A from of 0 leaves the departure point to DepartToward. Any other value forces a fresh departure
// from town, even if the party already stands on the goal; for floors from 40 up it forces only
// the return, as ReachBasementFloor picks its own point.
bool Player::ReachFloor(int floor, int from) {
    if (from != 0 && g_.system->scene != SCENE_TOWN && !ReturnToTown()) return false;
    if (floor >= 40) return ReachBasementFloor(floor);
    if (!Settle()) return false;
    CDungeon& d = *g_.dungeon;
    // The climb below uses only stairs up, so a party above the goal starts again from town.
    if (g_.system->scene == SCENE_DUNGEON && d.Floor > floor) {
        if (!ReturnToTown()) return false;
    }
    const auto depart = [&] { return from != 0 ? Depart(from) : DepartToward(floor); };
    if (g_.system->scene == SCENE_TOWN && !depart()) return false;
    for (int tries = 0; d.Floor < floor && !stalled_ && tries < 40; ++tries) {
        if (g_.system->scene == SCENE_TOWN) {
            // A scene on the way sent the party home: the town first.
            if (!TownRound() || !depart()) return false;
            continue;
        }
        // A fall to the floor below (a pitfall on the way) climbs again.
        const int from = d.Floor;
        // A failed climb ends the attempt only if the party is still in the same place. If it fell
        // to another floor or was sent to town, the next turn goes on from there, within the 40
        // tries.
        if (!TakeLink(FloorLinkKind::STAIRS_UP, d.Floor + 1) && g_.system->scene != SCENE_TOWN && d.Floor == from)
            return false;
    }
    return d.Floor == floor && g_.system->scene == SCENE_DUNGEON;
}

}  // namespace road
