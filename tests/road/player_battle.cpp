// The player driver's battles: reading the foes and the party's actions
// and choosing each command as a player would, through the command menu's keys.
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
#include "battle/draw_common.h"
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

int64_t Player::EnemyHp() const {
    int64_t enemies = 0;
    for (int slot = 12; slot < BATTLE_SLOT_COUNT; ++slot)
        if (const CUnit* u = g_.battle->At(slot)) enemies += std::max<int64_t>(u->hp, 0);
    return enemies;
}

bool Player::ShouldEscape() const {
    // A fight that goes badly (a member down, or the party under half its
    // life with the enemies holding a larger share of theirs, or in a set
    // fight the enemies holding more life than the party) is left where
    // the game lets the party go, as a player leaves it: the driver tries,
    // and a fight whose command menu refused the escape (the game lets the
    // party leave random fights alone) is fought on.
    const CBattle& b = *g_.battle;
    if (escapeRefused_) return false;
    if (b.kind == BATTLE_KIND_RANDOM && Outclassed()) return true;
    int64_t party = 0, partyFull = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = g_.party->formation[slot];
        const CUnit* u = b.At(slot);
        if (n != 0 && (u == nullptr || u->hp <= 0)) return true;
        if (u != nullptr) {
            party += u->hp;
            partyFull += u->stats[STAT_MAX_HP];
        }
    }
    const int64_t enemies = EnemyHp();
    int64_t enemiesFull = 0;
    for (int slot = 12; slot < BATTLE_SLOT_COUNT; ++slot)
        if (const CUnit* u = b.At(slot)) enemiesFull += std::max<int64_t>(u->stats[STAT_MAX_HP], 1);
    // In a set fight, where the menu may refuse, the enemies' life outweighing
    // the party's is enough to try.
    if (b.kind != BATTLE_KIND_RANDOM && enemies > party) return true;
    if (party * 2 < partyFull && party * enemiesFull < enemies * partyFull) return true;
    // So is one the party's blows hardly wear down: when at the rate of the
    // last commands the enemies would outlast many more.
    constexpr int64_t kCommandsToWin = 150;
    if (enemyHpSeen_.size() <= kCommandsSeen) return false;
    const int64_t worn = enemyHpSeen_.front() - enemies;
    return worn <= 0 || enemies * static_cast<int64_t>(kCommandsSeen) > worn * kCommandsToWin;
}

bool Player::Outclassed() const {
    // A random fight of foes far above the floor's own, on a floor where
    // such foes beat the party, and not far below the party's level: left
    // at once (an escape from a random fight never fails; it costs TP).
    const FoeGround* ground = GroundOf(fightFloor_);
    if (ground == nullptr || !ground->beaten() || !ground->FarAbove(fightTop_)) return false;
    int lowest = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = g_.party->formation[slot];
        if (n > 0 && (lowest == 0 || g_.party->characters[n]->level < lowest)) lowest = g_.party->characters[n]->level;
    }
    return 2 * fightTop_ > lowest;
}

int Player::FoeKey() const {
    // Damage against the strongest foe of a set fight is its own lesson;
    // random fights share one.
    const int slot = FoeSlot();
    return slot < 0 ? 0 : g_.battle->At(slot)->id;
}

int Player::FoeSlot() const {
    // In a set fight the blows go to its strongest foe (the one a summoner's
    // bodies stand beside, or the boss among its guards); in a random fight
    // to the first foe, as the cursor opens.
    const CBattle& b = *g_.battle;
    if (b.kind == BATTLE_KIND_RANDOM) return -1;
    int slot = -1;
    int64_t most = -1;
    for (int s = 12; s < BATTLE_SLOT_COUNT; ++s)
        if (const CUnit* u = b.At(s); u != nullptr && u->stats[STAT_MAX_HP] > most) {
            most = u->stats[STAT_MAX_HP];
            slot = s;
        }
    return slot;
}

void Player::ReadFoes() {
    // The bands the target marks show, weakest first in one table: the
    // affinity each stands for.
    static constexpr int kBandAffinity[7] = {25, 50, 80, 100, 160, 250, 500};
    const CBattle& b = *g_.battle;
    foesRead_ = true;
    for (int slot = 12; slot < BATTLE_SLOT_COUNT; ++slot) {
        const CUnit* u = b.At(slot);
        if (u == nullptr) continue;
        std::array<int, ELEMENT_COUNT>& shown = foeAffinity_[u->id];
        for (int e = 0; e < ELEMENT_COUNT; ++e) {
            const battle_draw::AffinityBand& band =
                battle_draw::AffinityBandOf(static_cast<int32_t>(u->stats[STAT_AFFINITY + e]));
            shown[e] = kBandAffinity[&band - &battle_draw::AffinityBandOf(0)];
        }
    }
    if (setBattle_ && battleEvent_ != 0 && FoeSlot() >= 0) setFoes_[battleEvent_].insert(b.At(FoeSlot())->id);
}

int Player::AffinityShown(int enemy, int element) const {
    auto it = foeAffinity_.find(enemy);
    return it == foeAffinity_.end() ? 100 : it->second[element];
}

namespace {

// The key that moves a foe cursor on the slot `at` toward the slot `want`:
// up and down change the row (slots 12-14 and 15-16), right moves along it.
unsigned TowardFoe(int at, int want) {
    if (want < 0 || at == want) return K_Z;
    return (at >= 15) != (want >= 15) ? K_UP : K_RIGHT;
}

}  // namespace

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
    if (const int support = ChooseSupport(slot); support != 0) return support;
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

bool Player::SwapIn() {
    // In a set fight a front-row slot left empty by a member who fell is
    // filled from the reserve: its living member of the most life.
    const CBattle& b = *g_.battle;
    swapFront_ = swapReserve_ = -1;
    swapPresses_ = 0;
    if (b.kind == BATTLE_KIND_RANDOM || swapRefused_) return false;
    for (int s = 0; s < 4 && swapFront_ < 0; ++s)
        if (b.At(s) == nullptr) swapFront_ = s;
    int64_t most = 0;
    for (int s = 4; s < 12 && swapFront_ >= 0; ++s)
        if (const CUnit* u = b.At(s); u != nullptr && u->hp > 0 && u->stateValues[STATE_HEAVY].value < 1 &&
                                      u->stats[STAT_MAX_HP] > most) {
            most = u->stats[STAT_MAX_HP];
            swapReserve_ = s;
        }
    return swapReserve_ >= 0;
}

int Player::ChooseSupport(int slot) {
    // In a set fight the members first raise their attack, magic, mind and
    // defence and lower the foe's defence and mind, while those stand well
    // short of their bounds (at most a few casts of each a fight).
    const CBattle& b = *g_.battle;
    if (b.kind == BATTLE_KIND_RANDOM) return 0;
    const CUnit* actor = b.At(slot);
    const CCharacter* c = g_.party->characters[actor->id];
    constexpr int kRaisedTo = 60, kLoweredTo = -30;
    const int foe = FoeSlot();
    // Only in a long fight: the foes' life outlasting many rounds of the
    // members' best actions seen against this foe (none seen: attack first).
    constexpr int kRounds = 6;
    int64_t round = 0;
    for (int s = 0; s < 4; ++s) {
        const CUnit* u = b.At(s);
        if (u == nullptr || u->hp <= 0) continue;
        int64_t best = 0;
        for (const auto& [key, seen] : damageSeen_)
            if (std::get<0>(key) == u->id && std::get<2>(key) == FoeKey() && seen.uses > 0)
                best = std::max(best, seen.total / seen.uses);
        round += best;
    }
    bool tried = false;
    for (const auto& [key, seen] : damageSeen_) tried |= std::get<2>(key) == FoeKey() && seen.uses > 0;
    if (!tried || EnemyHp() <= kRounds * round) return 0;
    // And only while the foes leave the members time for it: each living
    // member at two thirds of its life or more.
    for (int s = 0; s < 4; ++s) {
        const CUnit* u = b.At(s);
        if (u != nullptr && u->hp > 0 && u->hp * 3 < u->stats[STAT_MAX_HP] * 2) return 0;
    }
    for (const SkillSlot& k : c->skills) {
        auto seen = spellsSeen_.find(k.id);
        if (k.level < 1 || seen == spellsSeen_.end()) continue;
        const SpellSeen& sp = seen->second;
        if (sp.buffState == 0 && sp.debuffState == 0) continue;
        auto cost = spellCost_.find(k.id);
        if (cost == spellCost_.end() || actor->mp < cost->second) continue;
        if (supportCast_[{actor->id, k.id}] >= supportCasts) continue;
        if (sp.debuffState != 0) {
            const CUnit* target = foe >= 0 ? b.At(foe) : nullptr;
            if (target == nullptr || target->stateValues[sp.debuffState].value <= kLoweredTo) continue;
            planTarget_ = -1;
        } else {
            // The member it reaches whose state stands lowest.
            int lowest = 1 << 30, at = -1;
            for (int s = 0; s < 4; ++s) {
                const CUnit* u = b.At(s);
                if (u == nullptr || u->hp <= 0) continue;
                if (sp.targetKind == TARGET_SELF && s != slot) continue;
                const int v = u->stateValues[sp.buffState].value;
                if (v < lowest) {
                    lowest = v;
                    at = s;
                }
            }
            if (at < 0 || lowest >= kRaisedTo) continue;
            planTarget_ = sp.targetKind == TARGET_ONE_ALLY ? at : -1;
        }
        supportCast_[{actor->id, k.id}] += 1;
        figures_.supportsCast += 1;
        return k.id;
    }
    return 0;
}

unsigned Player::CommandKey() {
    const CBattle& b = *g_.battle;
    using MS = CommandMenuState;
    switch (b.menuState) {
        case MS::MENU_MAIN: {
            if (plan_ == -2 && escapePresses_ >= 2) {
                // Decide on escape, twice, left the menu where it was: the
                // game refused it, and the fight is fought.
                escapeRefused_ = true;
                figures_.escapesRefused += 1;
                plan_ = -100;
            }
            if (plan_ == -100) {
                // A fight that will not let the party go is fought.
                plan_ = escapesTried_ < 3 && ShouldEscape() ? -2 : SwapIn() ? -3 : ChooseCommand(b.actorSlot);
                if (plan_ == -2) escapesTried_ += 1;
                spellTries_ = 0;
                escapePresses_ = 0;
            }
            const int want = plan_ == -2   ? COMMAND_ESCAPE
                             : plan_ == -3 ? COMMAND_SWAP
                             : plan_ == 0  ? COMMAND_ATTACK
                                           : COMMAND_SPELL;
            if (b.commandCursor != want) return K_UP;
            if (want == COMMAND_ESCAPE) escapePresses_ += 1;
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
        case MS::MENU_ATTACK_TARGET: return TowardFoe(b.listCursor + 12, FoeSlot());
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
                const bool onAllies = (sp.targetKind >= TARGET_ONE_ALLY && sp.targetKind <= TARGET_ALL_ALLIES) ||
                                      sp.targetKind == TARGET_SELF;
                const bool onFoes = sp.targetKind >= TARGET_ONE_OPPONENT && sp.targetKind <= TARGET_ALL_OPPONENTS;
                // A buff that lowers anything of the members' as well is no buff.
                bool lowers = false;
                for (int state = STATE_ATK; state <= STATE_EVA; ++state) lowers |= sp.statusSlots[state].amount < 0;
                for (int state : {STATE_ATK, STATE_MAG, STATE_MND, STATE_DEF})
                    if (onAllies && !seen.heals && !lowers && sp.statusSlots[state].amount > 0 && seen.buffState == 0)
                        seen.buffState = state;
                for (int state : {STATE_DEF, STATE_MND})
                    if (onFoes && sp.statusSlots[state].amount < 0 && seen.debuffState == 0) seen.debuffState = state;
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
        case MS::MENU_TARGET_OPPONENT: return TowardFoe(b.targetCursor, FoeSlot());
        case MS::MENU_TARGET_FIXED: return K_Z;
        case MS::MENU_SWAP_FIRST:
        case MS::MENU_SWAP_SECOND: {
            // The slot grid: up changes the row, right walks along it.
            const bool first = b.menuState == MS::MENU_SWAP_FIRST;
            const int at = first ? b.listCursor : b.targetCursor;
            const int want = first ? swapFront_ : swapReserve_;
            if (plan_ != -3 || want < 0) return K_X;
            if (at / 4 != want / 4) return K_UP;
            if (at != want) return K_RIGHT;
            if (!first && ++swapPresses_ > 2) {
                // Decide twice on the second slot left the menu where it
                // was: the game refused the swap; back to the command menu.
                swapRefused_ = true;
                plan_ = -100;
                return K_X;
            }
            return K_Z;
        }
        case MS::MENU_SWAP_RUNNING: return 0;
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

}  // namespace road
