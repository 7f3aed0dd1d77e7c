/*
 * Plays the story without a player: it stands the party on a floor, starts placed events whose
 * flag is 1 from their cells, and runs frames until they end. Floor play, town visits and floor
 * links share one frame loop, which answers questions and skips fights. Events write flags and
 * flags decide what is placed, so floor play sets up the floor's events again after playing one
 * and looks for startable ones afresh. The memory of tried events keeps that search finite.
 * Standing the party on a floor empties that memory, so floor play copies it first and puts it
 * back.
 */
#include "road.h"

#include "app/entry.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "town/town.h"

void RoadTest::SetUp() {
    StoryTest::SetUp();
    tried_.clear();
}

void RoadTest::Strengthen() {
    CParty& party = *game->party;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = slot + 1;
        // Characters count from 1 and formation slots from 0, so slot 0 holds character 1 and slot
        // 3 holds character 4.
        party.joined[n] = 1;
        party.formation[slot] = n;
        CCharacter& c = *party.characters[n];
        c.statEffective[STAT_MAX_HP] = c.hp = 1000000000000LL;
        c.statEffective[STAT_ATK] = c.statEffective[STAT_MAG] = 3000000;
        c.statEffective[STAT_ACC] = 100000;
        c.statEffective[STAT_SPD] = 150;
        // The bound is inclusive, so the resistance to STATE_DEATH itself is set too.
        for (int j = 0; j <= STATE_DEATH; ++j) c.statEffective[STAT_AILMENT_RESIST + j] = 1000;
    }
}

void RoadTest::OnFloor(int floor) {
    CDungeon& d = *game->dungeon;
    d.Floor = floor;
    d.SetupFloor(floor);
    game->eventList->SetupFloorEvents(floor);
    d.state = DUNGEON_IDLE;
    game->system->scene = SCENE_DUNGEON;
    tried_.clear();
}

// The limit counts turns of the loop, including those that only win a battle. The idle check comes
// before the frame, so a call with nothing running in the dungeon or town returns without
// advancing the game.
void RoadTest::PlayToEnd(int limit) {
    CSystem& sys = *game->system;
    CEventList& list = *game->eventList;
    for (int frame = 0; frame < limit; ++frame) {
        if (sys.scene == SCENE_BATTLE) {
            // The fight is won at once: the battle hands the event its next step.
            game->battle->Reset();
            sys.scene = SCENE_EVENT;
            sys.sceneTimer = 0;
            continue;
        }
        if (list.currentEvent == nullptr && (sys.scene == SCENE_DUNGEON || sys.scene == SCENE_TOWN)) return;
        // Every question is answered yes.
        sys.yesNoCursor = 0;
        // The button is down on even turns and up on odd ones, which makes separate presses
        // instead of one long hold.
        InjectPadBits(frame % 2 == 0 ? PAD_BUTTON1 : 0);
        RunFrame(*game);
    }
    ADD_FAILURE() << "the event " << (list.currentEvent ? list.currentEvent->number : 0) << " did not end";
}

std::vector<CEvent*> RoadTest::Startable() const {
    std::vector<CEvent*> out;
    const CEventList& list = *game->eventList;
    for (CEvent* e : list.placedEvents) {
        if (e == nullptr || e->triggerKind == TRIGGER_NONE) continue;
        // A flag of 0 is an event not yet opened, 1 one that can start, and 2 one that is
        // finished.
        if (list.FlagOf(e->number) != 1) continue;
        out.push_back(e);
    }
    return out;
}

// False does not mean that nothing started: another event of the cell may be running, and the
// scene tells the caller whether to play it out.
bool RoadTest::Trigger(CEvent* e) {
    CDungeon& d = *game->dungeon;
    CSystem& sys = *game->system;
    d.state = DUNGEON_IDLE;
    sys.scene = SCENE_DUNGEON;
    const int number = e->number;
    if (e->triggerKind == TRIGGER_EXAMINE) {
        // Y grows downwards, so an event at 10,20 is examined from 10,21 facing up.
        d.PosX = e->cellX;
        d.PosY = e->cellY + 1;
        d.facing = FACING_UP;
        d.Examine();
    } else {
        d.PosX = e->cellX;
        d.PosY = e->cellY;
        d.CheckCell();
    }
    // The dungeon starts every available event of the cell; the last one runs.
    return sys.scene == SCENE_EVENT && game->eventList->currentEvent != nullptr &&
           game->eventList->currentEvent->number == number;
}

std::vector<int> RoadTest::PlayFloor() {
    std::vector<int> here;
    const int floor = game->dungeon->Floor;
    // A pass handles at most one new event and then starts over with a fresh list. The loop ends
    // when a pass finds no untried key.
    for (bool progress = true; progress;) {
        progress = false;
        for (CEvent* e : Startable()) {
            if (!road::IsStory(e->number) && e->number != RELAY_POINT_EVENT) continue;
            const auto key = std::make_tuple(e->number, e->cellX, e->cellY, e->extra);
            // The key is recorded before the attempt, so an event that fails to start is not
            // picked again in this call.
            if (!tried_.insert(key).second) continue;
            const int number = e->number;
            Strengthen();
            // Another event of the cell (a chest, a scene before it) runs
            // first; the player plays it and tries again.
            bool started = Trigger(e);
            for (int again = 0; again < 3 && !started && game->system->scene == SCENE_EVENT; ++again) {
                PlayToEnd();
                if (game->system->scene != SCENE_DUNGEON || game->dungeon->Floor != floor) {
                    // OnFloor empties tried_. Without the copy, events already handled would be
                    // picked again.
                    const auto keep = tried_;
                    OnFloor(floor);
                    tried_ = keep;
                }
                game->eventList->SetupFloorEvents(floor);
                // The old pointer may not outlive the new set-up, so the event is found again by
                // its key.
                e = nullptr;
                for (CEvent* o : Startable())
                    if (std::make_tuple(o->number, o->cellX, o->cellY, o->extra) == key) e = o;
                started = e != nullptr && Trigger(e);
                if (e == nullptr) break;
            }
            // The event is no longer startable after what ran before it, which is not a failure.
            if (!started && e == nullptr) {
                progress = true;  // the slots were filled again
                break;
            }
            if (!started) {
                std::string cell;
                for (CEvent* o : game->eventList->placedEvents)
                    if (o != nullptr && o->cellX == e->cellX && o->cellY == e->cellY)
                        cell += " " + std::to_string(o->number) + "/" + std::to_string(o->triggerKind) + "/" +
                                std::to_string(game->eventList->FlagOf(o->number));
                ADD_FAILURE() << "event " << number << " on floor " << floor << " at " << e->cellX << "," << e->cellY
                              << " does not start from its cell; scene " << game->system->scene << " current "
                              << (game->eventList->currentEvent ? game->eventList->currentEvent->number : 0)
                              << " state " << game->dungeon->state << " cell:" << cell;
                // Whatever started instead is played out before the floor is set up again.
                if (game->system->scene == SCENE_EVENT) PlayToEnd();
                const auto keep = tried_;
                OnFloor(floor);
                tried_ = keep;
                progress = true;
                break;
            }
            PlayToEnd();
            // Relay points are activated but left out of the result, which lists story events.
            if (number != RELAY_POINT_EVENT) {
                here.push_back(number);
            }
            // An event may take the party elsewhere: it comes back to this floor.
            if (game->system->scene != SCENE_DUNGEON || game->dungeon->Floor != floor) {
                for (int t : VisitTown()) here.push_back(-t);
                const auto keep = tried_;
                OnFloor(floor);
                tried_ = keep;
            } else {
                // What it wrote may place or remove events of the floor.
                const auto keep = tried_;
                // The party's cell is kept across the set-up, so play goes on from where the event
                // left it.
                const int x = game->dungeon->PosX, y = game->dungeon->PosY;
                game->eventList->SetupFloorEvents(floor);
                game->dungeon->PosX = x;
                game->dungeon->PosY = y;
                tried_ = keep;
            }
            progress = true;
            break;
        }
    }
    return here;
}

std::vector<int> RoadTest::VisitTown() {
    std::vector<int> scenes;
    CSystem& sys = *game->system;
    CDungeon& d = *game->dungeon;
    const int floor = d.Floor, x = d.PosX, y = d.PosY;
    // The square and the save house come round twice, to catch scenes opened by those played in
    // the other facilities.
    for (int facility : {TOWN_SQUARE, TOWN_SAVE_HOUSE, TOWN_LIBRARY, TOWN_LEVEL_HALL, TOWN_PARTY_OFFICE, TOWN_SHOP,
                         TOWN_ARCHIVE, TOWN_SQUARE, TOWN_SAVE_HOUSE}) {
        // One scene may open the next, so the facility is asked again until it answers 0, at most
        // 12 times.
        for (int guard = 0; guard < 12; ++guard) {
            const int number = TownFrame(facility);
            if (number == 0) break;
            PlayToEnd();
            scenes.push_back(number);
            EXPECT_EQ(Flag(number), 2) << "town scene " << number;
        }
    }
    // Only the scene, floor number and cell are put back. The floor itself is not set up here, so
    // callers follow with OnFloor.
    game->town->facility = TOWN_SQUARE;
    sys.scene = SCENE_DUNGEON;
    d.Floor = floor;
    d.PosX = x;
    d.PosY = y;
    return scenes;
}

bool RoadTest::TakeLink(FloorLinkKind kind, int toFloor) {
    CDungeon& d = *game->dungeon;
    CSystem& sys = *game->system;
    const int from = d.Floor;
    const int number = FloorLinkEvent(kind);
    for (CEvent* e : Startable()) {
        if (e->number != number) continue;
        const FloorLink* link = FindFloorLink(kind, e->extra);
        // Links of one kind share an event number, and the extra value tells them apart by
        // destination.
        if (link == nullptr || link->floor != toFloor) continue;
        if (!Trigger(e)) continue;
        PlayToEnd();
        if (d.Floor != toFloor) {
            ADD_FAILURE() << "the link " << e->extra << " of floor " << from << " left the party on floor " << d.Floor;
            return false;
        }
        // The floor title ends and an arrival scene on the landing cell starts.
        for (int f = 0; f < 600 && sys.scene == SCENE_DUNGEON && d.state != DUNGEON_IDLE; ++f) {
            // No button is held while the title runs.
            InjectPadBits(0);
            RunFrame(*game);
        }
        if (sys.scene == SCENE_EVENT && game->eventList->currentEvent != nullptr) PlayToEnd();
        tried_.clear();
        return true;
    }
    ADD_FAILURE() << "no way from floor " << from << " to floor " << toFloor;
    return false;
}

void RoadTest::SaveAndLoad() {
    CSystem& sys = *game->system;
    // A failed save leaves this function before the load, but the calling test continues.
    ASSERT_TRUE(sys.SaveGame(1));
    sys.LoadGame(1);
}

bool RoadTest::WarpTo(int floor) {
    CTown& town = *game->town;
    town.BuildWarpList();
    // The warp list counts from 1, so its last entry is at warpCount.
    for (int i = 1; i <= town.warpCount; ++i) {
        const int id = town.warpList[i];
        for (const WarpPoint& w : kWarpPoints) {
            if (w.id != id || w.floor != floor) continue;
            town.SetWarpTarget(id);
            OnFloor(floor);
            return true;
        }
    }
    ADD_FAILURE() << "the gate lists no warp point on floor " << floor;
    // The party is put on the floor even after the failure, so the rest of the road can still be
    // played.
    OnFloor(floor);
    return false;
}
