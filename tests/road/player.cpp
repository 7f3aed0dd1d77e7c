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
    {K_RIGHT, SCAN_RIGHT, "RIGHT"}, {K_Z, SCAN_Z, "Z"}, {K_X, SCAN_X, "X"},
};

constexpr int kDirs[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};

unsigned KeyOf(int dir) {
    switch (dir) {
        case FACING_UP: return K_UP;
        case FACING_RIGHT: return K_RIGHT;
        case FACING_DOWN: return K_DOWN;
        default: return K_LEFT;
    }
}

void Step(int dir, int& x, int& y) {
    if (dir == FACING_UP) y -= 1;
    if (dir == FACING_DOWN) y += 1;
    if (dir == FACING_LEFT) x -= 1;
    if (dir == FACING_RIGHT) x += 1;
}

bool IsLink(int number) {
    for (FloorLinkKind k : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT, FloorLinkKind::HOLE})
        if (FloorLinkEvent(k) == number) return true;
    return false;
}

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < DUNGEON_GRID_SIZE && y < DUNGEON_GRID_SIZE; }

}  // namespace

Player::Player(GameObjects& g, int64_t stallBound)
    : g_(g), stallBound_(stallBound), trace_(std::getenv("ROAD_TRACE") != nullptr) {
    if (trace_) traceFrom_ = std::atoll(std::getenv("ROAD_TRACE"));
}

void Player::Frame(unsigned keys) {
    for (const KeyScan& k : kKeys) InjectKeyState(k.scan, (keys & k.key) != 0);
    RunFrame(g_);
    figures_.frames += 1;
    lastKeys_.push_back(keys);
    if (lastKeys_.size() > 24) lastKeys_.erase(lastKeys_.begin());
    Watch();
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
    if (trace_ && cur != nullptr && (cur != lastEvent_ || curNumber != lastEventNumber_))
        std::printf("  [%lld] event %d (extra %d) on floor %d at %d,%d\n", static_cast<long long>(figures_.frames),
                    curNumber, cur->extra, g_.dungeon->Floor, g_.dungeon->PosX, g_.dungeon->PosY);
    if (trace_ && sys.scene != lastScene_)
        std::printf("  [%lld] scene %d -> %d\n", static_cast<long long>(figures_.frames), lastScene_, sys.scene);
    lastEvent_ = cur;
    lastEventNumber_ = curNumber;
    // Battles.
    if (sys.scene == SCENE_BATTLE) {
        if (lastScene_ != SCENE_BATTLE) {
            figures_.battles += 1;
            battleWon_ = false;
            battleTraced_ = false;
            escapesTried_ = 0;
            enemyHpSeen_.clear();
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
        if (trace_ && (b.state != lastBattleState_ || b.actorSlot != lastActor_) && figures_.frames > traceFrom_) {
            std::printf("  [%lld] battle state %d actor %d action %d\n", static_cast<long long>(figures_.frames), b.state,
                        b.actorSlot, b.currentSpell != nullptr ? b.currentSpell->id : 0);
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
        if (b.state == BATTLE_GAME_OVER && lastGameOverStep_ == -1) defeatsRunning_ += 1;
        lastGameOverStep_ = b.state == BATTLE_GAME_OVER ? b.gameOverStep : -1;
    } else if (lastScene_ == SCENE_BATTLE) {
        // A lost battle is no step on: a player who loses the same fight
        // again and again has stalled.
        if (battleWon_) {
            defeatsRunning_ = 0;
            figures_.won += 1;
            Progress();
        }
    }
    lastScene_ = sys.scene;
    // New cells.
    if (sys.scene == SCENE_DUNGEON) {
        const CDungeon& d = *g_.dungeon;
        // The corridor's depths count as negative floors.
        const int floor = d.mode == DUNGEON_MODE_TREE ? d.Floor : -d.Floor;
        figures_.floors.insert(floor);
        if (cellsSeen_.insert({floor, d.PosX, d.PosY}).second) Progress();
    }
    if (!stalled_ && figures_.frames - lastProgress_ > stallBound_) {
        stalled_ = true;
        ADD_FAILURE() << "the player stalled: " << stallBound_ << " frames without an event finished, a new cell or a "
                      << "battle ended; " << Where();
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

int64_t Player::EnemyHp() const {
    int64_t enemies = 0;
    for (int slot = 12; slot < BATTLE_SLOT_COUNT; ++slot)
        if (const CUnit* u = g_.battle->At(slot)) enemies += std::max<int64_t>(u->hp, 0);
    return enemies;
}

bool Player::ShouldEscape() const {
    // A random fight that goes badly (a member down, or the enemies holding
    // more life than the party) is left, as a player leaves it.
    const CBattle& b = *g_.battle;
    if (b.kind != BATTLE_KIND_RANDOM) return false;
    int64_t party = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = g_.party->formation[slot];
        const CUnit* u = b.At(slot);
        if (n != 0 && (u == nullptr || u->hp <= 0)) return true;
        if (u != nullptr) party += u->hp;
    }
    const int64_t enemies = EnemyHp();
    if (enemies > party) return true;
    // So is one the party's blows hardly wear down: when at the rate of the
    // last commands the enemies would outlast many more.
    constexpr int64_t kCommandsToWin = 150;
    if (enemyHpSeen_.size() <= kCommandsSeen) return false;
    const int64_t worn = enemyHpSeen_.front() - enemies;
    return worn <= 0 || enemies * static_cast<int64_t>(kCommandsSeen) > worn * kCommandsToWin;
}

int Player::FoeKey() const {
    // Damage against the strongest foe of a set fight is its own lesson;
    // random fights share one.
    const CBattle& b = *g_.battle;
    if (b.kind == BATTLE_KIND_RANDOM) return 0;
    int key = 0;
    int64_t most = -1;
    for (int slot = 12; slot < BATTLE_SLOT_COUNT; ++slot)
        if (const CUnit* u = b.At(slot); u != nullptr && u->stats[STAT_MAX_HP] > most) {
            most = u->stats[STAT_MAX_HP];
            key = u->id;
        }
    return key;
}

int Player::ChooseCommand(int slot) {
    const CBattle& b = *g_.battle;
    const CUnit* actor = b.At(slot);
    if (actor == nullptr) return 0;
    const int member = actor->id;
    const CCharacter* c = member > 0 && member < CHARACTER_RECORD_COUNT ? g_.party->characters[member] : nullptr;
    if (c == nullptr) return 0;
    // The spells a member knows are read once from its list.
    if (!listsScanned_.count(member) && actor->stateValues[STATE_SILENCE].value < 1) return -1;
    // A front-row member near its end is healed by whoever can.
    planTarget_ = -1;
    for (int s = 0; s < 4; ++s) {
        const CUnit* u = b.At(s);
        if (u == nullptr || u->hp <= 0 || u->hp * 10 > u->stats[STAT_MAX_HP] * 3) continue;
        for (const SkillSlot& k : c->skills) {
            auto seen = spellsSeen_.find(k.id);
            if (k.level < 1 || seen == spellsSeen_.end() || !seen->second.heals) continue;
            auto cost = spellCost_.find(k.id);
            if (cost == spellCost_.end() || actor->mp < cost->second) continue;
            planTarget_ = s;
            return k.id;
        }
    }
    // Otherwise the action that has done the most damage to this foe, and
    // one never tried first.
    const int foe = FoeKey();
    int best = 0;
    double bestScore = -1;
    auto score = [&](int id) {
        auto it = damageSeen_.find({member, id, foe});
        if (it == damageSeen_.end() || it->second.uses == 0) return 1e30;
        return static_cast<double>(it->second.total) / it->second.uses;
    };
    bestScore = score(0);
    for (const SkillSlot& k : c->skills) {
        auto seen = spellsSeen_.find(k.id);
        if (k.level < 1 || seen == spellsSeen_.end() || !seen->second.strikes) continue;
        auto cost = spellCost_.find(k.id);
        if (cost == spellCost_.end() || actor->mp < cost->second) continue;
        const double sc = score(k.id);
        if (sc > bestScore) {
            bestScore = sc;
            best = k.id;
        }
    }
    return best;
}

unsigned Player::CommandKey() {
    const CBattle& b = *g_.battle;
    using MS = CommandMenuState;
    switch (b.menuState) {
        case MS::MENU_MAIN: {
            if (plan_ == -100) {
                // A fight that will not let the party go is fought.
                plan_ = escapesTried_ < 3 && ShouldEscape() ? -2 : ChooseCommand(b.actorSlot);
                if (plan_ == -2) escapesTried_ += 1;
                spellTries_ = 0;
            }
            const int want = plan_ == -2 ? COMMAND_ESCAPE : plan_ == 0 ? COMMAND_ATTACK : COMMAND_SPELL;
            if (b.commandCursor != want) return K_UP;
            if (want == COMMAND_SPELL) {
                // A refused list (silence, or nothing to cast) falls back
                // to an attack.
                if (spellTries_++ > 2) {
                    const CUnit* actor = b.At(b.actorSlot);
                    if (actor != nullptr && actor->stateValues[STATE_SILENCE].value < 1) listsScanned_.insert(actor->id);
                    plan_ = 0;
                }
                return K_Z;
            }
            return K_Z;
        }
        case MS::MENU_ATTACK_TARGET: return K_Z;
        case MS::MENU_SPELL_LIST: {
            const int id = b.spellList[b.listCursor];
            if (b.currentSpell != nullptr && b.currentSpell->id == id && !spellsSeen_.count(id)) {
                const CSpell& sp = *b.currentSpell;
                const int* coef = sp.damageCoefficients;
                SpellSeen seen;
                seen.targetKind = sp.targetKind;
                seen.strikes = sp.targetKind >= TARGET_ONE_OPPONENT && sp.targetKind <= TARGET_ALL_OPPONENTS &&
                               (coef[0] > 0 || coef[1] > 0 || coef[2] > 0 || coef[3] > 0) && sp.powerPercent > 0;
                seen.heals = sp.targetKind >= TARGET_ONE_ALLY && sp.targetKind <= TARGET_ALL_ALLIES &&
                             (coef[0] < 0 || coef[1] < 0);
                spellsSeen_[id] = seen;
            }
            if (b.currentSpell != nullptr && b.currentSpell->id == id) spellCost_[id] = b.currentSpell->cost;
            if (plan_ == -1) {
                // Read down the list; at its end back to the commands.
                if (b.listCursor >= b.spellListLast) {
                    const CUnit* actor = b.At(b.actorSlot);
                    if (actor != nullptr) listsScanned_.insert(actor->id);
                    plan_ = -100;
                    return K_X;
                }
                return K_DOWN;
            }
            if (id == plan_) {
                const CUnit* actor = b.At(b.actorSlot);
                if (actor != nullptr && b.currentSpell != nullptr && actor->mp < b.currentSpell->cost) {
                    plan_ = 0;
                    return K_X;
                }
                return K_Z;
            }
            bool listed = false;
            for (int i = 0; i <= b.spellListLast; ++i) listed = listed || b.spellList[i] == plan_;
            if (!listed) {
                plan_ = 0;
                return K_X;
            }
            return K_DOWN;
        }
        case MS::MENU_TARGET_ALLY:
            if (planTarget_ >= 0 && b.targetCursor != planTarget_ && b.At(planTarget_) != nullptr) return K_RIGHT;
            return K_Z;
        case MS::MENU_TARGET_FIXED:
        case MS::MENU_TARGET_OPPONENT: return K_Z;
        default: return K_X;
    }
}

void Player::BattleFrame(int64_t frame) {
    if (frame % 2 == 1) {
        Frame(0);
        return;
    }
    const CBattle& b = *g_.battle;
    unsigned key = K_Z;
    if (b.state == BATTLE_COMMAND) {
        key = CommandKey();
    } else if (b.state == BATTLE_GAME_OVER) {
        // The rematch, where the defeat offers it, twice; a fight lost three
        // times running is given up, as a player goes home to grow stronger.
        const int want = defeatsRunning_ >= 3 ? 1 : 0;
        key = b.gameOverStep == 2 && b.gameOverChoice != want ? K_UP : K_Z;
    }
    Frame(key);
}

void Player::PlayOn(int64_t frame) {
    const CSystem& sys = *g_.system;
    const bool even = frame % 2 == 0;
    switch (sys.scene) {
        case SCENE_EVENT: {
            // Decide on every other frame; on the others the answer is put
            // under the cursor of a question.
            unsigned key = 0;
            if (even) {
                key = K_Z;
            } else if (sys.yesNoCursor != answer) {
                key = answer == 0 ? K_LEFT : K_RIGHT;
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
    for (int64_t f = 0; f < limit; ++f) {
        if (stalled_) return false;
        if (Idle()) return true;
        PlayOn(f);
    }
    ADD_FAILURE() << "the game did not come back to the player within " << limit << " frames; " << Where();
    stalled_ = true;
    return false;
}

bool Player::NewGameFromTitle() {
    const CTitle& title = *g_.title;
    for (int f = 0; f < 3000 && !stalled_; ++f) {
        if (g_.system->scene != SCENE_TITLE) return Settle();
        unsigned key = 0;
        if (f % 2 == 0) {
            if (title.state == TITLE_SPLASH) key = K_Z;
            if (title.state == TITLE_MENU) key = title.menuCursor == 0 ? K_Z : K_UP;
        }
        Frame(key);
    }
    ADD_FAILURE() << "the title did not start a new game; " << Where();
    return false;
}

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
        if (town.facility == facility || g_.system->scene == SCENE_EVENT) {
            entered = true;
            break;
        }
        Frame(0);
    }
    return entered && Settle();
}

bool Player::Depart(int warpId) {
    if (!Settle()) return false;
    const CTown& town = *g_.town;
    for (int guard = 0; guard < 20 && town.squareCursor != TOWN_DUNGEON_GATE - 1; ++guard) Tap(K_DOWN);
    Tap(K_Z);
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
    for (int guard = 0; guard < 120 && town.warpCursor + town.warpScroll != index; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    return Settle() && g_.system->scene == SCENE_DUNGEON;
}

bool Player::DepartToward(int floor) {
    // The gate lists the warp points whose relay point is active (floor 1's
    // entrance always): a player picks the one on the floor or the
    // highest below it.
    int best = 100, bestFloor = 1;
    for (const WarpPoint& w : kWarpPoints) {
        if (w.id != 100 && g_.eventList->FlagOf(w.id) < 2) continue;
        if (w.floor <= floor && w.floor > bestFloor && w.floor <= 30) {
            best = w.id;
            bestFloor = w.floor;
        }
    }
    return Depart(best);
}

template <class Ready>
bool Player::WaitFor(Ready ready, const char* what, int bound) {
    for (int f = 0, played = 0; f < bound; ++f) {
        if (ready()) return true;
        // A scene that starts on the way (a first visit) is played.
        if (g_.system->scene == SCENE_EVENT || g_.system->scene == SCENE_BATTLE) {
            PlayOn(played++);
            f = 0;
            if (stalled_) return false;
            continue;
        }
        Frame(0);
    }
    ADD_FAILURE() << "the game did not show " << what << " within " << bound << " frames; " << Where();
    return false;
}

bool Player::ReturnToTown() {
    if (!Settle()) return false;
    if (g_.system->scene == SCENE_TOWN) return true;
    constexpr int kLeave = 3;
    if (!OpenCampMenu() || !EnterPage(kLeave, MenuPage::MENU_LEAVE)) return false;
    for (int guard = 0; guard < 4 && g_.system->yesNoCursor != 0; ++guard) Tap(K_LEFT);
    Tap(K_Z);
    if (!WaitFor([&] { return g_.system->scene == SCENE_TOWN; }, "the town after leaving")) return false;
    return Settle();
}

bool Player::EnterSaveHouse() {
    if (!Settle() || g_.system->scene != SCENE_TOWN) return false;
    const CTown& town = *g_.town;
    for (int guard = 0; guard < 20 && town.squareCursor != TOWN_SAVE_HOUSE - 1; ++guard) Tap(K_DOWN);
    Tap(K_Z);
    return true;
}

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
    if (entry != 0) return true;
    if (!WaitFor([&] { return town.saveHouseState == SAVE_HOUSE_SAVE_DONE; }, "the saved notice")) return false;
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
    if (!WaitFor([&] { return town.saveHouseState == SAVE_HOUSE_MENU; }, "the save house's menu again")) return false;
    Tap(K_X);
    return Settle();
}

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
            return g_.system->scene == SCENE_MENU && menu.page == MenuPage::MENU_MAIN &&
                   menu.mainState == MenuMainState::MENU_INPUT;
        },
        "the camp menu");
}

bool Player::CloseCampMenu() {
    Tap(K_X);
    return WaitFor([&] { return Idle(); }, "the way back from the camp menu") && Settle();
}

bool Player::EnterPage(int cursor, MenuPage page) {
    const CMenu& menu = *g_.menu;
    // Two rows of four: up and down change the row, right walks along it.
    if (menu.mainCursor / 4 != cursor / 4) Tap(K_DOWN);
    for (int guard = 0; guard < 4 && menu.mainCursor != cursor; ++guard) Tap(K_RIGHT);
    Tap(K_Z);
    return WaitFor([&] { return menu.page == page; }, "a page of the camp menu");
}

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
    const int first = menu.learnMember;
    for (int member = 0; member < 12; ++member) {
        // Twice down the whole list: a skill learned may open another.
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 0; row < menu.learnCount; ++row) {
                const int index = menu.learnScroll + menu.learnRow;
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
        if (d.Floor >= depth && d.mode == DUNGEON_MODE_CORRIDOR) return true;
        CEvent* hole = nullptr;
        for (CEvent* e : g_.eventList->placedEvents)
            if (e != nullptr && e->number == FloorLinkEvent(FloorLinkKind::HOLE) && e->triggerKind != TRIGGER_NONE)
                hole = e;
        if (hole == nullptr) {
            ADD_FAILURE() << "no hole on depth " << d.Floor << " of the corridor; " << Where();
            return false;
        }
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

bool Player::ReachFloor(int floor) {
    if (floor >= 40) return ReachBasementFloor(floor);
    if (!Settle()) return false;
    CDungeon& d = *g_.dungeon;
    if (g_.system->scene == SCENE_DUNGEON && d.Floor > floor) {
        if (!ReturnToTown()) return false;
    }
    if (g_.system->scene == SCENE_TOWN && !DepartToward(floor)) return false;
    for (int tries = 0; d.Floor < floor && !stalled_ && tries < 40; ++tries) {
        if (g_.system->scene == SCENE_TOWN) {
            // A scene on the way sent the party home: the town first.
            if (!TownRound() || !DepartToward(floor)) return false;
            continue;
        }
        if (!TakeLink(FloorLinkKind::STAIRS_UP, d.Floor + 1) && g_.system->scene != SCENE_TOWN) return false;
    }
    return d.Floor == floor && g_.system->scene == SCENE_DUNGEON;
}

bool Player::InFoeArea(int x, int y) const {
    for (const CFoe* foe : g_.dungeon->foes) {
        if (foe == nullptr) continue;
        if (std::abs(foe->homeX - x) + std::abs(foe->homeY - y) <= foe->sightRange) return true;
        if (foe->x == x && foe->y == y) return true;
    }
    return false;
}

void Player::ScanEvents() const {
    // What the dungeon reads per cell, read once for a whole plan.
    const CEventList& list = *g_.eventList;
    for (auto& column : stepEvent_) std::fill(std::begin(column), std::end(column), nullptr);
    for (auto& column : blocked_) std::fill(std::begin(column), std::end(column), false);
    for (const CEvent* e : list.placedEvents) {
        if (e == nullptr || !Inside(e->cellX, e->cellY) || e->triggerKind == TRIGGER_NONE) continue;
        if (list.FlagOf(e->number) != 1) continue;
        if (e->triggerKind == TRIGGER_EXAMINE)
            blocked_[e->cellX][e->cellY] = true;
        else
            stepEvent_[e->cellX][e->cellY] = e;  // the last one of a cell runs
    }
}

bool Player::Land(int x, int y, int dir, Cell& out, bool throughEvents, Cell target) const {
    CDungeon& d = *g_.dungeon;
    if ((d.OpenMask(x, y, 0) & dir) == 0) return false;
    int nx = x, ny = y;
    Step(dir, nx, ny);
    if (!Inside(nx, ny) || blocked_[nx][ny]) return false;
    auto known = learned_.find({d.Floor, x, y, dir});
    if (known != learned_.end()) {
        out = known->second;
        return true;
    }
    for (int guard = 0; guard < DUNGEON_GRID_SIZE * 2; ++guard) {
        out = {nx, ny};
        if (out == target) return true;
        if (const CEvent* e = stepEvent_[nx][ny]) {
            int wx = 0, wy = 0;
            if (e->number == 12 && FindWarpDestination(e->extra, &wx, &wy)) {
                out = {wx, wy};
                return true;
            }
            // The stairs, lifts and holes lead off the floor: never a way
            // through.
            if (IsLink(e->number)) return false;
            return throughEvents;
        }
        if (d.TerrainGrid[nx][ny] != TERRAIN_SLIDE) return true;
        int ax = nx, ay = ny;
        Step(dir, ax, ay);
        if ((d.OpenMask(nx, ny, 0) & dir) == 0 || !Inside(ax, ay) || blocked_[ax][ay]) return true;
        nx = ax;
        ny = ay;
    }
    return true;
}

int Player::PlanStep(Cell target, bool examineTarget) const {
    const CDungeon& d = *g_.dungeon;
    const Cell start{d.PosX, d.PosY};
    ScanEvents();
    // First a way that starts no event on the way and keeps out of the
    // roaming enemies' grounds, then one through events, then one through
    // the grounds too.
    const bool startInArea = InFoeArea(start.x, start.y);
    for (int pass = 0; pass < 3; ++pass) {
        const bool through = pass >= 1;
        const bool avoidFoes = pass < 2 && !startInArea;
        constexpr int kUnseen = -1000;
        std::vector<int> first(DUNGEON_GRID_SIZE * DUNGEON_GRID_SIZE, kUnseen);
        auto firstDir = [&](Cell c) -> int& { return first[c.x * DUNGEON_GRID_SIZE + c.y]; };
        std::deque<Cell> open;
        firstDir(start) = 0;
        open.push_back(start);
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop_front();
            if (examineTarget) {
                for (int dir : kDirs) {
                    int tx = c.x, ty = c.y;
                    Step(dir, tx, ty);
                    if (Cell{tx, ty} == target && (g_.dungeon->OpenMask(c.x, c.y, 0) & dir) != 0)
                        return c == start ? -dir : firstDir(c);
                }
            } else if (c == target && !(c == start)) {
                return firstDir(c);
            }
            for (int dir : kDirs) {
                Cell next;
                if (!Land(c.x, c.y, dir, next, through, target)) continue;
                if (firstDir(next) != kUnseen) continue;
                if (avoidFoes && !(next == target) && InFoeArea(next.x, next.y)) continue;
                firstDir(next) = c == start ? dir : firstDir(c);
                // A cell that starts an event is an end of the way.
                if (stepEvent_[next.x][next.y] != nullptr && !(next == target)) {
                    if (!through) continue;
                }
                open.push_back(next);
            }
        }
    }
    return 0;
}

std::map<Cell, int> Player::Reachable() const {
    const CDungeon& d = *g_.dungeon;
    std::map<Cell, int> dist;
    std::deque<Cell> open;
    const Cell start{d.PosX, d.PosY};
    ScanEvents();
    dist[start] = 0;
    open.push_back(start);
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        for (int dir : kDirs) {
            Cell next;
            if (!Land(c.x, c.y, dir, next, true, Cell{-1, -1})) continue;
            if (dist.count(next)) continue;
            dist[next] = dist[c] + 1;
            open.push_back(next);
        }
    }
    return dist;
}

bool Player::WalkTo(Cell target) { return Walk(target, false); }

bool Player::Walk(Cell target, bool examine) {
    CDungeon& d = *g_.dungeon;
    const int floor = d.Floor;
    for (int steps = 0; steps < 4000; ++steps) {
        if (!Settle()) return false;
        if (g_.system->scene != SCENE_DUNGEON || d.Floor != floor) return false;
        if (!examine && d.PosX == target.x && d.PosY == target.y) return true;
        const int dir = PlanStep(target, examine);
        if (dir == 0) return false;
        if (dir < 0) {
            // Facing the event: turn (the cell ahead is taken) and examine.
            if (d.facing != -dir) Tap(KeyOf(-dir));
            if (!Settle()) return false;
            Tap(K_Z);
            return true;
        }
        const int fromX = d.PosX, fromY = d.PosY;
        Cell predicted;
        ScanEvents();
        Land(fromX, fromY, dir, predicted, true, target);
        Frame(KeyOf(dir));
        if (d.state == DUNGEON_IDLE && d.PosX == fromX && d.PosY == fromY && g_.system->scene == SCENE_DUNGEON) {
            // The step was not taken (the key came on a frame the dungeon
            // did not read it).
            Frame(0);
            continue;
        }
        Frame(0);
        if (!Settle()) return false;
        if (g_.system->scene == SCENE_DUNGEON && d.Floor == floor && !(Cell{d.PosX, d.PosY} == predicted))
            learned_[{floor, fromX, fromY, dir}] = Cell{d.PosX, d.PosY};
    }
    ADD_FAILURE() << "no end to the walk to " << target.x << "," << target.y << "; " << Where();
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
    return g_.eventList->FlagOf(number) != before || d.Floor != floor;
}

std::vector<CEvent*> Player::StoryEventsAvailable() const {
    const CEventList& list = *g_.eventList;
    const std::map<Cell, int> reach = Reachable();
    std::vector<std::pair<int, CEvent*>> found;
    for (CEvent* e : list.placedEvents) {
        if (e == nullptr || e->triggerKind == TRIGGER_NONE) continue;
        if (list.FlagOf(e->number) != 1) continue;
        if (!IsStory(e->number) && e->number != 10) continue;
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
    std::vector<int> met;
    const int floor = g_.dungeon->Floor;
    std::map<std::tuple<int, int, int, int>, int> tries;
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
                if (!backToFloor()) return met;
                tried = true;
                continue;
            }
            if (g_.dungeon->Floor != floor || g_.system->scene != SCENE_DUNGEON) return met;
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
                const bool metIt = Meet(e);
                // An event that finished and took the party home sent it
                // there on purpose.
                leftForStory_ = wasOnFloor && g_.system->scene == SCENE_TOWN &&
                                figures_.eventsFinished.size() > finishedBefore;
                if (metIt) {
                    met.push_back(number);
                    progress = true;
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
    }
    return met;
}

bool Player::TakeLink(FloorLinkKind kind, int toFloor) {
    if (!Settle()) return false;
    const int number = FloorLinkEvent(kind);
    const CEventList& list = *g_.eventList;
    std::vector<CEvent*> links;
    for (CEvent* e : list.placedEvents) {
        if (e == nullptr || e->number != number || list.FlagOf(number) != 1) continue;
        const FloorLink* link = FindFloorLink(kind, e->extra);
        if (link != nullptr && link->floor == toFloor) links.push_back(e);
    }
    for (bool boulderOpened = true; boulderOpened;) {
        for (CEvent* e : links) {
            Meet(e);
            if (!Settle()) return false;
            if (g_.dungeon->Floor == toFloor) return true;
            if (g_.system->scene == SCENE_TOWN) return false;
        }
        // The way is shut: a boulder within reach whose inscription says it
        // gives way now is examined, and the links are tried again.
        boulderOpened = false;
        const std::map<Cell, int> reach = Reachable();
        for (CEvent* e : list.placedEvents) {
            if (e == nullptr || e->number != 13 || list.FlagOf(13) != 1 || !BoulderOpens(*e, e->extra)) continue;
            bool near = false;
            for (const Cell c : {Cell{e->cellX + 1, e->cellY}, Cell{e->cellX - 1, e->cellY}, Cell{e->cellX, e->cellY + 1},
                                 Cell{e->cellX, e->cellY - 1}})
                near |= reach.count(c) > 0;
            if (!near) continue;
            const int x = e->cellX, y = e->cellY;
            Meet(e);
            if (!Settle()) return false;
            boulderOpened = g_.dungeon->IsBlockedByEvent(x, y) == 0;
            if (boulderOpened) break;
        }
    }
    ADD_FAILURE() << "no way on foot to floor " << toFloor << "; " << Where();
    return false;
}

}  // namespace road
