#include "player.h"
#include "player_steps.h"

#include "events/gimmicks/boulders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <queue>
#include <tuple>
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
#include "puzzles.h"
#include "spells/spell.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace road {

bool IsStory(int number) {
    // Town scenes and corridor helps are 30-71; the floors' story events are
    // numbered from 100 on by floor; the gimmicks of every floor lie below.
    return number >= 100 && number < 6000;
}

namespace {

struct KeyScan {
    unsigned key;
    int scan;
    const char* name;
};
constexpr KeyScan kKeys[] = {
    {K_UP, SCAN_UP, "UP"}, {K_DOWN, SCAN_DOWN, "DOWN"}, {K_LEFT, SCAN_LEFT, "LEFT"},
    {K_RIGHT, SCAN_RIGHT, "RIGHT"}, {K_Z, SCAN_Z, "Z"}, {K_X, SCAN_X, "X"}, {K_M, SCAN_M, "M"},
};

// The map symbol of a challenge battle, whose extra is its challenge level.
constexpr int kChallengeSymbol = 7;

}  // namespace

void OpenEveryFloor(CEventList& list, int storyFlags) {
    list.UnlockFloors4To6();
    list.UnlockFloors7To20();
    list.UnlockExtraFloors();
    list.EnableEvent4617();
    list.ApplyFlagPatch53();
    list.ApplyFlagPatch70();
    list.ApplyFlagPatch4040();
    if (storyFlags < 0) return;
    for (int n = 100; n < 6000; ++n)
        if (!IsPuzzlePiece(n)) list.flags[n] = storyFlags;
}

Player::Player(GameObjects& g, int64_t stallBound)
    : g_(g), stallBound_(stallBound), trace_(std::getenv("ROAD_TRACE") != nullptr) {
    if (trace_) traceFrom_ = std::atoll(std::getenv("ROAD_TRACE"));
    if (const char* fight = std::getenv("ROAD_FIGHT")) traceFight_ = std::atoi(fight);
}

void Player::Frame(unsigned keys) {
    for (const KeyScan& k : kKeys) InjectKeyState(k.scan, ((keys | held) & k.key) != 0);
    RunFrame(g_);
    figures_.frames += 1;
    lastKeys_.push_back(keys);
    if (lastKeys_.size() > 24) lastKeys_.erase(lastKeys_.begin());
    Watch();
    const int scene = g_.system->scene;
    const bool menu = scene == SCENE_MENU && lastPlace_ == SCENE_DUNGEON;
    if (scene == SCENE_TOWN || scene == SCENE_DUNGEON) lastPlace_ = scene;
    figures_.framesIn[scene == SCENE_BATTLE  ? (roamingBattle_ ? Figures::kRoamingFights
                                                : setBattle_   ? Figures::kSetFights
                                                               : Figures::kRandomFights)
                      : scene == SCENE_DUNGEON || menu ? Figures::kWalking
                      : scene == SCENE_EVENT           ? Figures::kEvents
                      : scene == SCENE_TOWN || scene == SCENE_MENU ? Figures::kTown
                                                                   : Figures::kOther] += 1;
}

void Player::Tap(unsigned keys) {
    // A key still held from the last frame is let go first, or it would not
    // be a new press.
    if (!lastKeys_.empty() && (lastKeys_.back() & keys) != 0) Frame(0);
    Frame(keys);
    Frame(0);
}

void Player::Progress() { lastProgress_ = figures_.frames; }

void Player::Watch() {
    CSystem& sys = *g_.system;
    CEventList& list = *g_.eventList;
    CBattle& b = *g_.battle;
    // An event that ended with its flag finished.
    const CEvent* cur = list.currentEvent;
    const int curNumber = cur != nullptr ? cur->number : 0;
    if (lastEvent_ != nullptr && (cur != lastEvent_ || curNumber != lastEventNumber_)) {
        const int n = lastEventNumber_;
        if ((IsStory(n) || (n >= 30 && n <= 71)) && list.FlagOf(n) == 2 &&
            std::find(figures_.eventsFinished.begin(), figures_.eventsFinished.end(), n) ==
                figures_.eventsFinished.end()) {
            figures_.eventsFinished.push_back(n);
            Progress();
        }
    }
    if (cur != nullptr && (cur != lastEvent_ || curNumber != lastEventNumber_)) startsOf_[curNumber] += 1;
    if (trace_ && cur != nullptr && (cur != lastEvent_ || curNumber != lastEventNumber_))
        std::printf("  [%lld] event %d (extra %d) on floor %d at %d,%d\n", static_cast<long long>(figures_.frames),
                    curNumber, cur->extra, g_.dungeon->Floor, g_.dungeon->PosX, g_.dungeon->PosY);
    if (trace_ && sys.scene != lastScene_)
        std::printf("  [%lld] scene %d -> %d at %d,%d\n", static_cast<long long>(figures_.frames), lastScene_, sys.scene,
                    g_.dungeon->PosX, g_.dungeon->PosY);
    const int curStep = cur != nullptr ? cur->step : -1;
    // A listed question left: its step changed or its event ended.
    if (lastEvent_ != nullptr && (cur != lastEvent_ || curNumber != lastEventNumber_ || curStep != lastEventStep_) &&
        answerAt.count({lastEventNumber_, lastEventStep_}))
        answered.push_back({lastEventNumber_, lastEventStep_, sys.yesNoCursor});
    if (cur != lastEvent_ || curNumber != lastEventNumber_ || curStep != lastEventStep_ || sys.scene != SCENE_EVENT)
        stepSince_ = figures_.frames;
    lastEventStep_ = curStep;
    lastEvent_ = cur;
    lastEventNumber_ = curNumber;
    // Battles.
    if (sys.scene == SCENE_BATTLE) {
        if (lastScene_ != SCENE_BATTLE) {
            figures_.battles += 1;
            battleWon_ = false;
            setBattle_ = b.kind != BATTLE_KIND_RANDOM;
            roamingBattle_ = setBattle_ && cur == nullptr;
            lossContinues_ = b.kind == BATTLE_KIND_LOSS_CONTINUES;
            battleEvent_ = setBattle_ && cur != nullptr ? cur->number : 0;
            battleChallenge_ = setBattle_ && cur != nullptr && cur->mapSymbol == kChallengeSymbol ? cur->extra : 0;
            figures_.setBattles += setBattle_ && !roamingBattle_ ? 1 : 0;
            figures_.roamingBattles += roamingBattle_ ? 1 : 0;
            battleTraced_ = false;
            escapesTried_ = 0;
            escapePresses_ = 0;
            escapeRefused_ = false;
            swapPresses_ = 0;
            swapRefused_ = false;
            enemyHpSeen_.clear();
            supportCast_.clear();
            fightFloor_ = FloorKey();
            fightSpot_ = {g_.dungeon->PosX, g_.dungeon->PosY};
            fightTop_ = 0;
            memberDown_ = false;
            fightLost_ = false;
            foughtLevel_ = 0;
            foesRead_ = false;
        }
        if (b.state == BATTLE_COMMAND && !foesRead_) ReadFoes();
        foughtLevel_ = FoughtLevel(b, *g_.party, foughtLevel_);
        // The foes' level of a random fight and of a roaming enemy's, as
        // the enemy panels show it.
        if (!setBattle_ || roamingBattle_)
            for (int slot = 12; slot < BATTLE_SLOT_COUNT; ++slot)
                if (const CUnit* u = b.At(slot)) fightTop_ = std::max(fightTop_, u->level);
        if (!setBattle_) {
            for (int slot = 0; slot < 4; ++slot) {
                const CUnit* u = b.At(slot);
                memberDown_ |= g_.party->formation[slot] != 0 && (u == nullptr || u->hp <= 0);
            }
        }
        // The enemies' life at the party's last commands.
        if (b.state == BATTLE_COMMAND && lastBattleState_ != BATTLE_COMMAND) {
            plan_ = -100;
            enemyHpSeen_.push_back(EnemyHp());
            if (enemyHpSeen_.size() > kCommandsSeen + 1) enemyHpSeen_.pop_front();
        }
        if (trace_ && b.state == BATTLE_COMMAND && !battleTraced_) {
            battleTraced_ = true;
            std::printf("  battle kind %d:", b.kind);
            for (int slot = 0; slot < BATTLE_SLOT_COUNT; ++slot)
                if (const CUnit* u = b.At(slot)) std::printf(" %d:%d/%lld", slot, u->id, static_cast<long long>(u->hp));
            std::printf("\n");
        }
        const bool traced = (trace_ && figures_.frames > traceFrom_) || (traceFight_ != 0 && battleEvent_ == traceFight_);
        if (traced && (b.state != lastBattleState_ || b.actorSlot != lastActor_)) {
            std::printf("  [%lld] battle state %d actor %d action %d:", static_cast<long long>(figures_.frames), b.state,
                        b.actorSlot, b.currentSpell != nullptr ? b.currentSpell->id : 0);
            for (int slot = 0; slot < BATTLE_SLOT_COUNT; ++slot)
                if (const CUnit* u = b.At(slot)) std::printf(" %d:%d/%lld", slot, u->id, static_cast<long long>(u->hp));
            std::printf("\n");
        }
        // The damage a member's action did: the foes' life as it began to
        // play and as it ended.
        if (b.state == BATTLE_ACTION_PLAY && lastBattleState_ != BATTLE_ACTION_PLAY) {
            playingCharacter_ = -1;
            const CUnit* actor = b.At(b.actorSlot);
            if (b.actorSlot >= 0 && b.actorSlot < 4 && actor != nullptr && b.currentSpell != nullptr) {
                playingCharacter_ = actor->id;
                const int id = b.currentSpell->id;
                playingAction_ = id == 10000 || id == 10001 ? 0 : id;
                hpBeforeAction_ = EnemyHp();
            }
        } else if (b.state != BATTLE_ACTION_PLAY && lastBattleState_ == BATTLE_ACTION_PLAY && playingCharacter_ >= 0) {
            DamageSeen& seen = damageSeen_[{playingCharacter_, playingAction_, FoeKey()}];
            seen.total += hpBeforeAction_ - EnemyHp();
            seen.uses += 1;
            playingCharacter_ = -1;
        }
        lastBattleState_ = b.state;
        lastActor_ = b.actorSlot;
        if (b.state == BATTLE_VICTORY) battleWon_ = true;
        if (b.state == BATTLE_GAME_OVER && b.gameOverStep == 3 && lastGameOverStep_ != 3) figures_.rematches += 1;
        if (b.state == BATTLE_GAME_OVER && lastGameOverStep_ == -1) {
            const Figures::Fight fight{battleEvent_, battleChallenge_, foughtLevel_, g_.dungeon->Floor,
                                       setBattle_ && !roamingBattle_ ? 0 : fightTop_, roamingBattle_};
            if (lossContinues_) {
                // The story goes on from this loss: no defeat, no rematch.
                figures_.lostOnStory.push_back(fight);
            } else {
                defeatsRunning_ += 1;
                fightLost_ = true;
                figures_.defeats.push_back(fight);
            }
        }
        lastGameOverStep_ = b.state == BATTLE_GAME_OVER ? b.gameOverStep : -1;
    } else if (lastScene_ == SCENE_BATTLE) {
        // A lost battle is no step on: a player who loses the same fight
        // again and again has stalled.
        if (battleWon_) {
            defeatsRunning_ = 0;
            figures_.won += 1;
            figures_.setWon += setBattle_ && !roamingBattle_ ? 1 : 0;
            if (roamingBattle_)
                figures_.roamingWins.push_back({0, 0, foughtLevel_, g_.dungeon->Floor, fightTop_, true});
            else if (setBattle_)
                figures_.setWins.push_back(
                    {battleEvent_, battleChallenge_, foughtLevel_, g_.dungeon->Floor});
            Progress();
        }
        if (!setBattle_) RandomFightEnded(!battleWon_ && memberDown_);
        if (lossContinues_) {
            // What the party comes back with from a battle the story goes on
            // from (members without TP leave once the event ends).
            std::printf("  event %d's battle %s; the front row's TP after it:", battleEvent_,
                        battleWon_ ? "won" : "lost, the story goes on");
            for (int slot = 0; slot < 4; ++slot)
                if (const int n = g_.party->formation[slot]; n > 0 && g_.party->characters[n] != nullptr)
                    std::printf(" %d:%lld/%lld", n, static_cast<long long>(g_.party->characters[n]->tp),
                                static_cast<long long>(g_.party->characters[n]->statEffective[STAT_MAX_TP]));
            std::printf("\n");
        }
    }
    // A scene changed or an event moved on a step.
    if (sys.scene != lastScene_ || (cur != nullptr && curStep != stepSeen_)) Progress();
    stepSeen_ = curStep;
    lastScene_ = sys.scene;
    // New cells.
    if (sys.scene == SCENE_DUNGEON) {
        const CDungeon& d = *g_.dungeon;
        // The corridor's depths count as negative floors.
        const int floor = d.mode == DUNGEON_MODE_TREE ? d.Floor : -d.Floor;
        figures_.floors.insert(floor);
        if (cellsSeen_.insert({floor, d.PosX, d.PosY}).second || d.PosX != cellAt_.x || d.PosY != cellAt_.y) Progress();
        cellAt_ = {d.PosX, d.PosY};
    }
    // In a battle any change of what the screen shows (a unit's life,
    // magic, gauge or states, the battle's state or actor, the command
    // menu) is a step on: a long fight is no stall.
    if (sys.scene == SCENE_BATTLE) {
        uint64_t seen = 1469598103934665603ull;
        auto mix = [&](int64_t v) { seen = (seen ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
        mix(b.state);
        mix(b.actorSlot);
        mix(static_cast<int>(b.menuState));
        for (int slot = 0; slot < BATTLE_SLOT_COUNT; ++slot) {
            const CUnit* u = b.At(slot);
            if (u == nullptr) continue;
            mix(slot);
            mix(u->hp);
            mix(u->mp);
            mix(b.actionGauge[slot]);
            for (const StateValue& v : u->stateValues) mix(v.value);
        }
        if (seen != battleSeen_) Progress();
        battleSeen_ = seen;
    }
    if (!stalled_ && figures_.frames - lastProgress_ > stallBound_) {
        stalled_ = true;
        ADD_FAILURE() << "the player stalled: " << stallBound_ << " frames with nothing changed (no event finished "
                      << "nor moved on a step, no scene, no cell, nothing in a battle); " << Where();
    }
}

std::string Player::Where() const {
    const CSystem& sys = *g_.system;
    const CDungeon& d = *g_.dungeon;
    const CEventList& list = *g_.eventList;
    std::ostringstream s;
    s << "scene " << sys.scene << ", floor " << d.Floor << " cell " << d.PosX << "," << d.PosY << " facing "
      << d.facing << " dungeon state " << d.state;
    if (list.currentEvent != nullptr)
        s << ", event " << list.currentEvent->number << " (extra " << list.currentEvent->extra << ") step "
          << list.currentEvent->step;
    if (sys.scene == SCENE_TOWN) s << ", town facility " << g_.town->facility;
    if (sys.scene == SCENE_BATTLE) {
        s << ", battle state " << g_.battle->state << " menu " << static_cast<int>(g_.battle->menuState) << " units";
        for (int slot = 0; slot < BATTLE_SLOT_COUNT; ++slot)
            if (const CUnit* u = g_.battle->At(slot)) s << ' ' << slot << ':' << u->id << '/' << u->hp;
    }
    s << ", frame " << figures_.frames << ", last keys:";
    for (unsigned k : lastKeys_) {
        s << ' ';
        if (k == 0) s << '-';
        for (const KeyScan& ks : kKeys)
            if (k & ks.key) s << ks.name;
    }
    return s.str();
}

bool Player::Idle() const {
    // The scene tells whether an event runs.
    const CSystem& sys = *g_.system;
    if (sys.scene == SCENE_DUNGEON) return g_.dungeon->state == DUNGEON_IDLE && sys.sceneTimer >= 2;
    if (sys.scene == SCENE_TOWN)
        return g_.town->facility == TOWN_SQUARE && g_.town->squareState == SQUARE_CHOOSE;
    return false;
}

void Player::PlayOn(int64_t frame) {
    const CSystem& sys = *g_.system;
    const bool even = frame % 2 == 0;
    switch (sys.scene) {
        case SCENE_EVENT: {
            // Decide on every other frame; on the others the answer is put
            // under the cursor of a question.
            unsigned key = 0;
            const CEvent* cur = g_.eventList->currentEvent;
            const auto listed = cur != nullptr ? answerAt.find({cur->number, cur->step}) : answerAt.end();
            const int want = listed != answerAt.end() ? listed->second : answer;
            if (listed != answerAt.end() && sys.yesNoCursor != want) {
                // The cursor first; decide only once it stands on the answer.
                key = even ? 0 : (want == 0 ? K_LEFT : K_RIGHT);
            } else if (even && figures_.frames - stepSince_ > kListBound) {
                // A list that decide does not leave (an exchange with
                // nothing more to buy) is left with cancel, once a bound.
                key = K_X;
                stepSince_ = figures_.frames;
            } else if (even) {
                key = K_Z;
            } else if (sys.yesNoCursor != want) {
                key = want == 0 ? K_LEFT : K_RIGHT;
            }
            Frame(key);
            return;
        }
        case SCENE_BATTLE: BattleFrame(frame); return;
        case SCENE_DUNGEON: {
            const int s = g_.dungeon->state;
            if (s == DUNGEON_MENU || s == DUNGEON_MAP_VIEW)
                Frame(even ? K_X : 0);
            else if (s == DUNGEON_IDLE)
                Frame(0);
            else
                Frame(even ? K_Z : 0);
            return;
        }
        case SCENE_TOWN:
            if (g_.town->facility != TOWN_SQUARE)
                Frame(even ? K_X : 0);
            else
                Frame(even ? K_Z : 0);
            return;
        case SCENE_MENU: Frame(even ? K_X : 0); return;
        default: Frame(even ? K_Z : 0); return;
    }
}

bool Player::Settle(int64_t limit) {
    // A fight still moving (its units' life, magic, gauges or states
    // changing within the stall bound) is no hang: the bound waits for it,
    // up to ten times over.
    for (int64_t f = 0, bound = limit; f < bound; ++f) {
        if (stalled_) return false;
        if (Idle()) return true;
        PlayOn(f);
        if (f + 1 == bound && bound < 10 * limit && g_.system->scene == SCENE_BATTLE &&
            figures_.frames - lastProgress_ < stallBound_)
            bound += limit;
    }
    ADD_FAILURE() << "the game did not come back to the player within " << limit << " frames; " << Where();
    stalled_ = true;
    return false;
}

bool Player::Meet(CEvent* e) {
    const int number = e->number;
    const Cell cell{e->cellX, e->cellY};
    const bool examine = e->triggerKind == TRIGGER_EXAMINE;
    CDungeon& d = *g_.dungeon;
    const int floor = d.Floor;
    if (!examine && d.PosX == cell.x && d.PosY == cell.y) {
        // Standing on it: a step off and back.
        ScanEvents();
        for (int dir : kDirs) {
            Cell next;
            if (!Land(d.PosX, d.PosY, dir, next, false, Cell{-1, -1})) continue;
            Frame(KeyOf(dir));
            Frame(0);
            break;
        }
        if (!Settle()) return false;
        if (d.Floor != floor || g_.system->scene != SCENE_DUNGEON) return true;
    }
    const int before = g_.eventList->FlagOf(number);
    if (!Walk(cell, examine)) return false;
    if (!Settle()) return false;
    // An event met changed its flag, took the party off the floor, or took
    // itself off its cell (a fight that stays to be fought again).
    bool placed = false;
    for (const CEvent* o : g_.eventList->placedEvents)
        placed |= o != nullptr && o->number == number && o->cellX == cell.x && o->cellY == cell.y;
    return g_.eventList->FlagOf(number) != before || d.Floor != floor || !placed;
}

std::vector<CEvent*> Player::StoryEventsAvailable() const {
    const CEventList& list = *g_.eventList;
    const std::map<Cell, int> reach = Reachable();
    std::vector<std::pair<int, CEvent*>> found;
    for (CEvent* e : list.placedEvents) {
        if (e == nullptr || e->triggerKind == TRIGGER_NONE) continue;
        if (list.FlagOf(e->number) != 1) continue;
        if (!IsStory(e->number) && e->number != 10) continue;
        if (passBy.count(e->number)) continue;
        // A relay point (it only shortens later trips) on the ground of the
        // foes that beat the party is left.
        if (e->number == 10 && HardGround(Cell{e->cellX, e->cellY})) continue;
        int best = 1 << 20;
        auto it = reach.find(Cell{e->cellX, e->cellY});
        if (it != reach.end()) best = it->second;
        for (int dir : kDirs) {
            int x = e->cellX, y = e->cellY;
            Step(dir, x, y);
            auto n = reach.find(Cell{x, y});
            if (n != reach.end()) best = std::min(best, n->second + 1);
        }
        found.push_back({best, e});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CEvent*> out;
    for (const auto& [dist, e] : found) out.push_back(e);
    return out;
}

void Player::ChooseDeparture() {
    const CDungeon& d = *g_.dungeon;
    if (!departNearGoal || g_.system->scene != SCENE_DUNGEON || d.mode != DUNGEON_MODE_TREE) return;
    std::vector<Cell> goals;
    for (const CEvent* e : StoryEventsAvailable())
        if (e->number != 10) goals.push_back(Cell{e->cellX, e->cellY});
    if (goals.empty()) return;
    ScanEvents();
    constexpr int64_t kShunnedStep = DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE;
    constexpr int64_t kNone = -1;
    const auto at = [](Cell c) { return c.x * DUNGEON_GRID_SIZE + c.y; };
    // The cost of the way from a cell to the nearest goal (or a cell beside
    // it, for an event examined from there); kNone: no way.
    const auto costFrom = [&](Cell start) {
        std::vector<int64_t> cost(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, kNone);
        std::priority_queue<std::pair<int64_t, int>, std::vector<std::pair<int64_t, int>>, std::greater<>> heap;
        cost[at(start)] = 0;
        heap.push({0, at(start)});
        while (!heap.empty()) {
            const auto [price, index] = heap.top();
            heap.pop();
            if (cost[index] != price) continue;
            const Cell c{index / DUNGEON_GRID_SIZE, index % DUNGEON_GRID_SIZE};
            for (const Cell g : goals)
                if (std::abs(g.x - c.x) + std::abs(g.y - c.y) <= 1) return price;
            for (int dir : kDirs) {
                Cell next;
                if (!Land(c.x, c.y, dir, next, true, Cell{-1, -1})) continue;
                const bool hard = HardGround(next);
                const int64_t step = price + 1 + (hard ? kShunnedStep : 0);
                if (cost[at(next)] != kNone && cost[at(next)] <= step) continue;
                cost[at(next)] = step;
                heap.push({step, at(next)});
            }
        }
        return kNone;
    };
    int best = 0;
    int64_t bestCost = kNone;
    for (const WarpPoint& w : kWarpPoints) {
        if (w.floor != d.Floor || g_.eventList->FlagOf(w.id) < 2) continue;
        const int64_t cost = costFrom(Cell{w.x, w.y});
        if (trace_) std::printf("  warp point %d (%d,%d): cost %lld to the story\n", w.id, w.x, w.y, static_cast<long long>(cost));
        if (cost != kNone && (bestCost == kNone || cost < bestCost)) {
            best = w.id;
            bestCost = cost;
        }
    }
    if (best != 0) departFrom_[d.Floor] = best;
}

int Player::FoughtLevel(const CBattle& b, const CParty& party, int sofar) {
    for (int slot = 0; slot < 4; ++slot)
        if (const CUnit* u = b.At(slot); u != nullptr && u->side == 0 && u->hp > 0 && u->id > 0 &&
                                         std::find(party.formation, party.formation + 12, u->id) != party.formation + 12)
            sofar = std::max(sofar, u->level);
    return sofar;
}

bool Player::Spent() const {
    // A front-row member with a tenth of its TP left or less.
    const CParty& party = *g_.party;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = party.formation[slot];
        if (n <= 0 || n >= CHARACTER_RECORD_COUNT || party.characters[n] == nullptr) continue;
        const CCharacter& c = *party.characters[n];
        if (c.tp * 10 <= c.statEffective[STAT_MAX_TP]) return true;
    }
    return false;
}

std::vector<int> Player::PlayFloor() {
    leftForStory_ = false;
    sealsTried_.clear();
    std::vector<int> met;
    const int floor = g_.dungeon->Floor;
    std::map<std::tuple<int, int, int, int>, int> tries;
    givenUp.clear();
    // The events tried twice that stay open, each named once: the floor is
    // left with them undone.
    const auto finish = [&]() {
        for (const auto& [key, count] : tries) {
            const int number = std::get<0>(key);
            if (count < 2 || g_.eventList->FlagOf(number) != 1 ||
                std::find(givenUp.begin(), givenUp.end(), number) != givenUp.end())
                continue;
            givenUp.push_back(number);
            std::printf("  event %d of floor %d given up after %d tries (flag %d)\n", number, floor, count,
                        g_.eventList->FlagOf(number));
        }
        return met;
    };
    // Passes over the floor's available story events, each tried once a pass
    // (twice in all); a pass that finished one is followed by another. The
    // list is read again after every try: what ran may have placed events
    // anew.
    // A party sent home (its members' TP spent, a fight given up) goes back
    // to the floor, and so does one whose members are nearly spent, a few
    // times a floor.
    int tripsHome = 0;
    auto backToFloor = [&]() {
        tripsHome += 1;
        sealsTried_.clear();
        return (g_.system->scene == SCENE_TOWN || ReturnToTown()) && TownRound() && ReachFloor(floor);
    };
    for (bool progress = true; progress && !stalled_;) {
        progress = false;
        std::set<std::tuple<int, int, int, int>> triedThisPass;
        for (bool tried = true; tried && !stalled_;) {
            tried = false;
            if (!Settle()) break;
            const bool sentHome = g_.system->scene == SCENE_TOWN && !leftForStory_;
            if ((sentHome || (g_.system->scene == SCENE_DUNGEON && g_.dungeon->Floor == floor && Spent())) &&
                tripsHome < 4) {
                if (!backToFloor()) return finish();
                tried = true;
                continue;
            }
            if (g_.dungeon->Floor != floor || g_.system->scene != SCENE_DUNGEON) return finish();
            ChooseDeparture();
            if (trace_) {
                std::printf("  [%lld] floor %d offers:", static_cast<long long>(figures_.frames), floor);
                for (const CEvent* e : StoryEventsAvailable())
                    std::printf(" %d@%d,%d/%d", e->number, e->cellX, e->cellY, e->triggerKind);
                std::printf("\n");
            }
            for (CEvent* e : StoryEventsAvailable()) {
                const auto key = std::make_tuple(e->number, e->cellX, e->cellY, e->extra);
                if (triedThisPass.count(key) || tries[key] >= 2) continue;
                triedThisPass.insert(key);
                tries[key] += 1;
                tried = true;
                const int number = e->number;
                const Cell cell{e->cellX, e->cellY};
                const size_t finishedBefore = figures_.eventsFinished.size();
                const bool wasOnFloor = g_.system->scene == SCENE_DUNGEON;
                const int startsBefore = startsOf_[number];
                const bool metIt = Meet(e);
                // An event that finished and took the party home sent it
                // there on purpose.
                leftForStory_ = wasOnFloor && g_.system->scene == SCENE_TOWN &&
                                figures_.eventsFinished.size() > finishedBefore;
                if (metIt) {
                    met.push_back(number);
                    progress = true;
                } else if (wasOnFloor && g_.system->scene == SCENE_TOWN && !leftForStory_ &&
                           startsOf_[number] == startsBefore && tripsHome < 4) {
                    // The walk there was cut short by a trip home before the
                    // event began (the members' TP spent on the way): tried
                    // again from the floor's arrival once the party is back.
                    tries[key] -= 1;
                    triedThisPass.erase(key);
                } else if (figures_.eventsFinished.size() > finishedBefore) {
                    // Another event of the cell ran first: this one is
                    // tried again.
                    tries[key] -= 1;
                    progress = true;
                } else if (trace_) {
                    std::printf("  [%lld] event %d at %d,%d not met (reachable %d); %s\n",
                                static_cast<long long>(figures_.frames), number, cell.x, cell.y,
                                static_cast<int>(Reachable().count(cell)), Where().c_str());
                }
                break;
            }
            if (progress) break;
        }
        // Where nothing more is in reach, the floor's puzzle may shut the
        // way to a story event: the solver's plan there is played by keys.
        if (!progress && g_.system->scene == SCENE_DUNGEON && g_.dungeon->Floor == floor) {
            const std::map<Cell, int> reach = Reachable();
            for (CEvent* e : StoryEventsAvailable()) {
                const Cell cell{e->cellX, e->cellY};
                bool near = reach.count(cell) > 0;
                for (const Cell c : {Cell{cell.x + 1, cell.y}, Cell{cell.x - 1, cell.y}, Cell{cell.x, cell.y + 1},
                                     Cell{cell.x, cell.y - 1}})
                    near |= reach.count(c) > 0;
                if (near || !solveTried_.insert({floor, e->number, cell.x, cell.y}).second) continue;
                // The event's tries start again once its way is open.
                const auto key = std::make_tuple(e->number, cell.x, cell.y, e->extra);
                const int number = e->number;
                if (!SolveTheWay(cell, e->triggerKind == TRIGGER_EXAMINE)) {
                    // A fight on the way sent the party home: the way is
                    // asked for again once it is back.
                    if (g_.system->scene != SCENE_TOWN) continue;
                    solveTried_.erase({floor, number, cell.x, cell.y});
                    progress = true;
                    break;
                }
                progress = true;
                tries.erase(key);
                break;
            }
        }
        // Where nothing more is in reach, a boulder that gives way now may
        // open the way to more.
        if (!progress && openBoulders && g_.system->scene == SCENE_DUNGEON && g_.dungeon->Floor == floor &&
            OpenABoulder()) {
            // The floor changed: every event is worth its tries again.
            progress = true;
            tries.clear();
        }
    }
    return finish();
}

bool Player::TakeLink(FloorLinkKind kind, int toFloor) {
    if (!Settle()) return false;
    const int number = FloorLinkEvent(kind);
    const CEventList& list = *g_.eventList;
    const int floor = g_.dungeon->Floor;
    std::set<std::tuple<int, int, int>> asked;
    for (bool boulderOpened = true; boulderOpened;) {
        // The links read anew after every try: what ran may have placed the
        // floor's events again.
        std::vector<CEvent*> links;
        for (CEvent* e : list.placedEvents) {
            if (e == nullptr || e->number != number || list.FlagOf(number) != 1) continue;
            const FloorLink* link = FindFloorLink(kind, e->extra);
            if (link != nullptr && link->floor == toFloor) links.push_back(e);
        }
        for (CEvent* e : links) {
            Meet(e);
            if (!Settle()) return false;
            if (g_.dungeon->Floor == toFloor) return true;
            if (g_.system->scene == SCENE_TOWN || g_.dungeon->Floor != floor) return false;
        }
        // The way is shut: the floor's puzzle solved on the way to a link,
        // else a boulder that gives way now opened, and the links tried again.
        // Each link's way is asked for once a trip: a floor crossed again
        // later (its puzzle's devices as a new visit finds them) asks anew.
        bool solved = false;
        for (CEvent* e : links)
            if (!solved && asked.insert({e->number, e->cellX, e->cellY}).second)
                solved = SolveTheWay(Cell{e->cellX, e->cellY}, e->triggerKind == TRIGGER_EXAMINE);
        if (!Settle()) return false;
        if (g_.dungeon->Floor == toFloor && g_.system->scene == SCENE_DUNGEON) return true;
        if (g_.dungeon->Floor != floor || g_.system->scene != SCENE_DUNGEON) return false;
        if (solved) continue;
        boulderOpened = OpenABoulder();
        if (stalled_) return false;
    }
    ADD_FAILURE() << "no way on foot to floor " << toFloor << "; " << Where();
    return false;
}

bool Player::SolveTheWay(Cell goal, bool examine) {
    if (!Settle() || g_.system->scene != SCENE_DUNGEON) return false;
    std::string why;
    const std::optional<PuzzlePlan> plan = SolvePuzzleOnFloor(g_, goal, examine, &why);
    if (!plan || plan->devicesUsed == 0) {
        if (trace_) std::printf("  [%lld] no puzzle's way to %d,%d: %s\n", static_cast<long long>(figures_.frames),
                                goal.x, goal.y, plan ? "none shut" : why.c_str());
        return false;
    }
    if (!PlayPlan(*this, g_, *plan)) return false;
    figures_.puzzles += 1;
    figures_.puzzleDevices += plan->devicesUsed;
    if (trace_)
        std::printf("  [%lld] puzzle solved on floor %d to %d,%d: %d devices, %zu moves\n",
                    static_cast<long long>(figures_.frames), g_.dungeon->Floor, goal.x, goal.y, plan->devicesUsed,
                    plan->moves.size());
    return true;
}

bool Player::OpenABoulder() {
    // A boulder within reach whose inscription says it gives way now is
    // examined; so is a red seal, once a visit, which says nothing of it
    // until it is touched.
    const CEventList& list = *g_.eventList;
    const std::map<Cell, int> reach = Reachable();
    for (CEvent* e : list.placedEvents) {
        if (e == nullptr || list.FlagOf(e->number) != 1) continue;
        const bool boulder = e->number == 13 && BoulderOpens(*e, e->extra);
        const bool seal = e->number == kRedSeal && sealsTried_.insert({g_.dungeon->Floor, e->cellX, e->cellY}).second;
        if (!boulder && !seal) continue;
        bool near = false;
        for (const Cell c : {Cell{e->cellX + 1, e->cellY}, Cell{e->cellX - 1, e->cellY}, Cell{e->cellX, e->cellY + 1},
                             Cell{e->cellX, e->cellY - 1}})
            near |= reach.count(c) > 0;
        if (!near) continue;
        const int x = e->cellX, y = e->cellY;
        Meet(e);
        if (!Settle()) return false;
        if (g_.dungeon->IsBlockedByEvent(x, y) == 0) return true;
    }
    return false;
}

}  // namespace road
