// Setting up a scene started from the command line, and the planned first
// action of a battle start.
#include <cstdio>
#include <string>
#include <utility>

#include "app/entry.h"
#include "app/start.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy_factory.h"
#include "events/event.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

constexpr int kFirstTownEvent = 30;
constexpr int kLastTownEvent = 71;
// Records refreshed by the town square when the party arrives there.
constexpr int kRefreshedRecords = 90;

bool IsTownEvent(int number) { return number >= kFirstTownEvent && number <= kLastTownEvent; }

bool FloorExists(const GameObjects& g, int floor) {
    int count = 0;
    return FloorPlacementList(floor, g.eventList->flags, &count) != nullptr;
}

bool CellIsOpen(const CDungeon& d, int x, int y) {
    return x >= 0 && x < DUNGEON_GRID_SIZE && y >= 0 && y < DUNGEON_GRID_SIZE && d.TerrainGrid[x][y] != TERRAIN_ROCK;
}

// The departure of the dungeon gate onto floor/x/y: the same step the gate
// runs when the party leaves the town (counters of the trip, formation at
// entry, the floor set-up).
void Depart(GameObjects& g, int floor, int x, int y) {
    CDungeon& d = *g.dungeon;
    CTown& town = *g.town;
    d.Floor = floor;
    d.PosX = x;
    d.PosY = y;
    town.facility = TOWN_DUNGEON_GATE;
    town.gateState = GATE_DEPART;
    town.warpList[0] = 0;  // no warp point: the floor and cell above stand
    town.warpCursor = 0;
    town.warpScroll = 0;
    g.system->sceneTimer = 120;
    town.UpdateDungeonGate();
}

// The end of the floor title: the party stands idle on its cell.
void EndFloorTitle(CDungeon& d) {
    d.idleFrames = 12;
    d.state = DUNGEON_IDLE;
    if (d.party != nullptr && d.party->deepestFloor < d.Floor && d.Floor <= 37) d.party->deepestFloor = d.Floor;
    d.Reveal(d.PosX, d.PosY);
}

// Where the floor lists place an event: floor and row. False when no list
// holds it.
bool FindPlacement(const GameObjects& g, int number, int& floor, FloorPlacement& row) {
    for (int f = 1; f <= 50; ++f) {
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(f, g.eventList->flags, &count);
        for (int i = 0; i < count; ++i) {
            if (rows[i].number != number) continue;
            floor = f;
            row = rows[i];
            return true;
        }
    }
    return false;
}

int LowestUnit(const CBattle& b, int first, int last) {
    for (int s = first; s <= last; ++s)
        if (b.units[s] != nullptr) return s;
    return -1;
}

}  // namespace

bool FloorArrivalCell(int floor, int& x, int& y) {
    for (const WarpPoint& w : kWarpPoints) {
        if (w.floor != floor) continue;
        x = w.x;
        y = w.y;
        return true;
    }
    return false;
}

StartSession::StartSession(StartPlan plan) : plan_(std::move(plan)) {}

bool StartSession::CheckIds(GameObjects& g, std::string& error) const {
    for (const StartEnemy& e : plan_.enemies) {
        CUnit* unit = CreateEnemy(g.battle, 12, e.id, e.variant);
        if (unit == nullptr) {
            error = "--start battle: enemy id " + std::to_string(e.id) + " variant " + std::to_string(e.variant) +
                    " has no class";
            return false;
        }
        DeleteUnit(unit);
    }
    if (plan_.cast >= 0) {
        CSpell* spell = CreateSpell(plan_.cast, 1, g.battle);
        if (spell == nullptr) {
            error = "--cast: action id " + std::to_string(plan_.cast) + " has no class";
            return false;
        }
        DeleteSpell(spell);
    }
    if (plan_.kind == StartKind::EVENT) {
        CEvent* event = CreateEvent(g.eventList, 0, 0, plan_.event, 0);
        if (event == nullptr) {
            error = "--start event: event " + std::to_string(plan_.event) + " has no class";
            return false;
        }
        delete event;
    }
    if (plan_.kind == StartKind::FLOOR) {
        int x = 0, y = 0;
        if (!FloorExists(g, plan_.floor)) {
            error = "--start floor: there is no floor " + std::to_string(plan_.floor);
            return false;
        }
        if (!plan_.cellGiven && !FloorArrivalCell(plan_.floor, x, y)) {
            error = "--start floor: floor " + std::to_string(plan_.floor) + " has no arrival cell; give one as floor:" +
                    std::to_string(plan_.floor) + ":X:Y";
            return false;
        }
    }
    return true;
}

// The title's new game, then the party, flags and items of the plan and the
// town square's refresh of every record.
void StartSession::NewGame(GameObjects& g) const {
    CSystem& sys = *g.system;
    CParty& party = *g.party;
    sys.sceneTimer = 0;
    sys.scene = SCENE_TOWN;
    sys.LoadGame(0);
    if (!plan_.party.empty()) {
        for (int& n : party.formation) n = 0;
        for (size_t i = 0; i < plan_.party.size(); ++i) {
            const int n = plan_.party[i];
            party.formation[i] = n;
            party.joined[n] = 1;
            CCharacter* c = party.characters[n];
            if (c != nullptr && plan_.partyLevel > c->level) {
                // Levels as the level-up hall gives them: a bonus point and
                // a skill point each.
                const int gained = plan_.partyLevel - c->level;
                c->level = plan_.partyLevel;
                c->levelBonusStock += gained;
                c->skillPoints += gained;
            }
        }
    }
    for (const auto& [flag, value] : plan_.flags) g.eventList->flags[flag] = value;
    for (const auto& [id, count] : plan_.items) {
        CEquipList::ownedCount[id] = count;
        if (count > 0) CEquipList::everObtained[id] = 1;
    }
    for (int n = 0; n < kRefreshedRecords; ++n)
        if (party.characters[n] != nullptr) party.characters[n]->RecomputeStats(1);
    party.LoadPortraits();
}

bool StartSession::StartFloor(GameObjects& g, std::string& error) {
    int x = plan_.x, y = plan_.y;
    if (!plan_.cellGiven) FloorArrivalCell(plan_.floor, x, y);
    Depart(g, plan_.floor, x, y);
    if (plan_.cellGiven && !CellIsOpen(*g.dungeon, x, y)) {
        error = "--start floor: cell " + std::to_string(x) + "," + std::to_string(y) + " of floor " +
                std::to_string(plan_.floor) + " is not open ground";
        return false;
    }
    return true;
}

// The deep hole's way down, to the planned depth instead of the one below
// the deepest reached.
void StartSession::StartCorridor(GameObjects& g) { g.dungeon->EnterCorridor(*g.party, plan_.depth); }

// A random encounter on floor 1, at the arrival cell, against the planned
// enemies: what the dungeon's encounter state does on its last frame.
bool StartSession::StartBattle(GameObjects& g, std::string& error) {
    int x = 0, y = 0;
    FloorArrivalCell(1, x, y);
    Depart(g, 1, x, y);
    CDungeon& d = *g.dungeon;
    CBattle& b = *g.battle;
    CSystem& sys = *g.system;
    EndFloorTitle(d);
    d.state = DUNGEON_ENCOUNTER;
    const int music = d.EncounterBgm();
    b.battleBgm = music;
    sys.PlayBgm(music);
    sys.sceneTimer = 0;
    sys.scene = SCENE_BATTLE;
    b.CreateFriends();
    for (int s = 12; s < BATTLE_SLOT_COUNT; ++s) {
        DeleteUnit(b.units[s]);
        b.units[s] = nullptr;
    }
    // One enemy stands in the middle slot, as the scripted single battles
    // place it; more fill the slots in order.
    const int first = plan_.enemies.size() == 1 ? 13 : 12;
    for (size_t i = 0; i < plan_.enemies.size(); ++i)
        b.SpawnEnemy(first + static_cast<int>(i), plan_.enemies[i].id, plan_.enemies[i].variant);
    b.kind = BATTLE_KIND_RANDOM;
    castSlot_ = LowestUnit(b, 0, 3);
    castPending_ = plan_.cast >= 0;
    if (castPending_ && castSlot_ < 0) {
        error = "--cast: the party has no front-row member";
        return false;
    }
    return true;
}

// Town events as the town starts them; the others as the dungeon starts a
// placed event, with the party on the floor and cell the lists give it.
bool StartSession::StartEvent(GameObjects& g, std::string& error) {
    CSystem& sys = *g.system;
    CEventList& list = *g.eventList;
    const int number = plan_.event;
    // The game starts only available events.
    if (number < EVENT_FLAG_COUNT && list.flags[number] == static_cast<int32_t>(EventFlagState::EVENT_LOCKED))
        list.flags[number] = static_cast<int32_t>(EventFlagState::EVENT_AVAILABLE);

    if (IsTownEvent(number)) {
        list.StartEvent(number, 0, 0, 0);
        sys.scene = SCENE_EVENT;
        sys.placedEventIndex = number;
        if (number == 60) list.UnlockExtraFloors();
        return true;
    }

    int floor = 1;
    FloorPlacement row{};
    const bool placed = FindPlacement(g, number, floor, row);
    int x = row.x, y = row.y;
    if (!placed) {
        // Started by a scene of its own (a return, a battle's end): on the
        // floor of its number when there is one, at the arrival cell.
        floor = FloorExists(g, number / 100) ? number / 100 : 1;
        if (!FloorArrivalCell(floor, x, y)) {
            floor = 1;
            FloorArrivalCell(floor, x, y);
        }
    }
    Depart(g, floor, x, y);
    CDungeon& d = *g.dungeon;

    int slot = -1;
    for (int s = 0; s < PLACED_EVENT_COUNT && slot < 0; ++s) {
        const CEvent* e = list.placedEvents[s];
        if (e != nullptr && e->number == number && e->cellX == x && e->cellY == y) slot = s;
    }
    if (slot >= 0 && list.placedEvents[slot]->triggerKind == TRIGGER_EXAMINE) {
        // Examined from a neighbouring open cell, facing the event.
        static const struct {
            int dx, dy, facing;
        } kSides[] = {{0, 1, FACING_UP}, {-1, 0, FACING_RIGHT}, {0, -1, FACING_DOWN}, {1, 0, FACING_LEFT}};
        for (const auto& side : kSides) {
            if (!CellIsOpen(d, x + side.dx, y + side.dy)) continue;
            d.PosX = x + side.dx;
            d.PosY = y + side.dy;
            d.facing = side.facing;
            break;
        }
    }
    EndFloorTitle(d);

    int index = slot;
    int extra = row.extra;
    if (slot >= 0) {
        const CEvent* e = list.placedEvents[slot];
        x = e->cellX;
        y = e->cellY;
        extra = e->extra;
    } else {
        // Not placed now: the run index names an empty slot, so the event's
        // end removes nothing else.
        for (int s = PLACED_EVENT_COUNT - 1; s >= 0 && index < 0; --s)
            if (list.placedEvents[s] == nullptr) index = s;
        if (index < 0) {
            error = "--start event: no free event slot on floor " + std::to_string(floor);
            return false;
        }
    }
    list.StartEvent(number, x, y, extra);
    sys.placedEventIndex = index;
    sys.scene = SCENE_EVENT;
    return true;
}

bool StartSession::Begin(GameObjects& g, std::string& error) {
    error.clear();
    bool ok = CheckIds(g, error);
    if (ok && plan_.kind != StartKind::NONE) {
        NewGame(g);
        switch (plan_.kind) {
            case StartKind::BATTLE: ok = StartBattle(g, error); break;
            case StartKind::FLOOR: ok = StartFloor(g, error); break;
            case StartKind::EVENT: ok = StartEvent(g, error); break;
            case StartKind::CORRIDOR: StartCorridor(g); break;
            default: break;
        }
    }
    flagsAtStart_.assign(g.eventList->flags, g.eventList->flags + EVENT_FLAG_COUNT);
    return ok;
}

void StartSession::TakeFirstCommand(GameObjects& g) {
    CBattle& b = *g.battle;
    if (g.system->scene != SCENE_BATTLE || b.state != BATTLE_COMMAND ||
        b.menuState != CommandMenuState::MENU_MAIN || b.actorSlot != castSlot_ || b.At(castSlot_) == nullptr)
        return;
    castPending_ = false;
    const int id = plan_.cast;
    int level = b.SkillLevel(castSlot_, id);
    if (level < 1) level = 1;
    CSpell* spell = CreateSpell(id, level, &b);
    if (spell == nullptr) return;
    const int kind = spell->targetKind;
    DeleteSpell(spell);
    // Targets as the command menu first offers them.
    int target = castSlot_;
    if (kind >= TARGET_ONE_OPPONENT && kind <= TARGET_ALL_OPPONENTS) {
        target = LowestUnit(b, 12, BATTLE_SLOT_COUNT - 1);
        if (target < 0) target = 12;
    } else if (kind >= TARGET_ALLY_ROW && kind <= TARGET_ALL_ALLIES) {
        target = LowestUnit(b, 0, 3);
    }
    b.QueueAction(id, castSlot_, target, level);
    b.SceneTimer() = 0;
    b.state = BATTLE_TURN_FLOW;
    b.menuState = CommandMenuState::MENU_MAIN;
    b.commandCursor = 0;
}

// The caster acts first: once the intro is over (it may have filled other
// gauges), its gauge is above every other one.
void StartSession::GiveCasterTheFirstTurn(GameObjects& g) {
    CBattle& b = *g.battle;
    if (casterReady_ || g.system->scene != SCENE_BATTLE || b.state != BATTLE_TURN_FLOW) return;
    casterReady_ = true;
    int highest = GAUGE_READY;
    for (int s = 0; s < BATTLE_SLOT_COUNT; ++s)
        if (s != castSlot_ && b.units[s] != nullptr && b.actionGauge[s] >= highest) highest = b.actionGauge[s] + 1;
    b.actionGauge[castSlot_] = highest;
}

void StartSession::WatchCast(GameObjects& g) {
    const CBattle& b = *g.battle;
    const bool playing = g.system->scene == SCENE_BATTLE && b.state == BATTLE_ACTION_PLAY;
    if (!castPlayed_) {
        castPlayed_ = playing && b.currentSpell != nullptr && b.currentSpell->id == plan_.cast && b.actorSlot == castSlot_;
    } else if (!castEnded_ && !playing) {
        castEnded_ = true;
    }
}

// Every enemy falls at once, between two turns of the battle: the state
// after an action that felled them all, with no actor to credit, so that
// the battle's own step after an action pools their rewards and rolls
// their drops, lets a foe that rises again (a boss's next form) rise and
// act, and ends in the victory. A queued action of an enemy (the next
// form's entrance) plays first; the enemies it brings fall in their turn.
void StartSession::WinBattle(GameObjects& g) {
    CBattle& b = *g.battle;
    if (g.system->scene != SCENE_BATTLE || b.state != BATTLE_TURN_FLOW) return;
    for (const QueuedAction& q : b.actionQueue)
        if (q.spellId != -1 && q.actorSlot >= 12) return;
    bool felled = false;
    for (int s = 12; s < BATTLE_SLOT_COUNT; ++s) {
        if (b.units[s] == nullptr) continue;
        b.units[s]->hp = 0;
        b.justDied[s] = 1;
        felled = true;
    }
    if (!felled) return;
    b.DeleteCurrentSpell();
    b.actorSlot = -1;
    b.targetSlot = -1;
    b.SceneTimer() = 0;
    b.state = BATTLE_AFTER_ACTION;
    ++battlesWon_;
    std::fprintf(stderr, "--win-battles: frame %d, every enemy falls\n", GetFrameCount());
}

void StartSession::ReportCast() const {
    if (plan_.cast < 0) return;
    std::fprintf(stderr, "--cast %d: %s\n", plan_.cast,
                 !castPlayed_ ? "not cast" : castEnded_ ? "cast, and its play ended" : "cast, still playing at the end of the run");
}

void StartSession::Recast(int id) {
    if (castPending_) plan_.cast = id;
}

void StartSession::AfterFrame(GameObjects& g) {
    if (castPending_) {
        GiveCasterTheFirstTurn(g);
        TakeFirstCommand(g);
    }
    if (plan_.cast >= 0 && !castPending_) WatchCast(g);
    if (plan_.winBattles) WinBattle(g);
    const char* result = BattleResultName(g.battle->state);
    if (result[0] != '\0') battleResult_ = result;
}
