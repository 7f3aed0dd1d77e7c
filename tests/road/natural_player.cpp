// The town's ways to strength, played by keys: the hall, the library, the
// shop and the camp menu's equipment page; and random fights sought out.
#include "natural_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <map>
#include <set>
#include <vector>

#include "app/entry.h"
#include "app/system.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "party/menu.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/hall_shared.h"
#include "town/shop.h"
#include "town/town.h"

namespace road {

// The condition is tested before each frame, so one that already holds costs no frame. Frames run
// with no key pressed, and the page's state is read live through the caller's lambda.
template <class Ready>
bool NaturalPlayer::Until(Ready ready, int bound) {
    for (int f = 0; f < bound; ++f) {
        if (ready()) return true;
        p_.Frame(0);
    }
    // ADD_FAILURE records the failure and lets the code run on, so the false below is what makes
    // callers give up.
    ADD_FAILURE() << "the page did not come within " << bound << " frames; " << p_.Where();
    return false;
}

// Half as much again, rounded down: a challenge of 15 gives 45 / 2 = 22.
int ReadyFor(int challenge) { return 3 * challenge / 2; }

// A level is asked for on visit 0; later visits give 0, the value that Trip takes as no level to
// reach.
int ReadyBefore(int visit, int challengeShown) { return visit == 0 ? ReadyFor(challengeShown) : 0; }

// One defeat by an event settles the answer at once. Otherwise the kind starts as foes out of
// reach, and a single defeat that does not fit turns it to random fights for good, since nothing
// in the loop sets it back. An empty list also counts as random fights.
LostTo LostKind(const std::vector<Figures::Defeat>& lost) {
    LostTo kind = lost.empty() ? LostTo::kRandomFights : LostTo::kFoesOutOfReach;
    for (const Figures::Defeat& d : lost) {
        if (d.event != 0) return LostTo::kSetFight;
        // Out of reach means foes at one and a half times the party's level or more. At level 20
        // the bound is 60: foes of 29 give 58 and count as random fights, foes of 30 give 60 and
        // stay out of reach. A roaming foe or a level of 0 or less counts as random fights
        // whatever the figures.
        if (d.roaming || d.level <= 0 || 2 * d.foes < 3 * d.level) kind = LostTo::kRandomFights;
    }
    return kind;
}

// Foes out of reach ask for no growth. A set fight adds a twentieth and random fights a tenth, but
// at least 2: from level 50 that is 52 or 55, from level 10 it is 12 either way.
int GrowAfter(int level, LostTo lost) {
    if (lost == LostTo::kFoesOutOfReach) return level;
    return level + std::max(2, level / (lost == LostTo::kSetFight ? 20 : 10));
}

const std::vector<LaterFloorsFirst>& WaitingForLaterFloors() {
    // Floor 4's scene of the mimic who joins: its last form after 511
    // (floor 5) and 610 (floor 6).
    static const std::vector<LaterFloorsFirst> waiting = {{422, 4, {511, 610}}};
    return waiting;
}

// True while at least one of the events listed for this one has a flag other than 2. The first row
// naming the event decides, and an event in no row never waits.
bool WaitsForLaterFloors(const CEventList& list, int event) {
    for (const LaterFloorsFirst& w : WaitingForLaterFloors())
        if (w.event == event)
            return std::any_of(w.after.begin(), w.after.end(), [&](int n) { return list.FlagOf(n) != 2; });
    return false;
}

// The cursor is a reference to the game's own field, so each tap is seen at once by the loop's
// test. Down is the one key used, so an entry above the cursor is reached only where the list
// wraps. A miss returns false without recording a failure.
bool NaturalPlayer::Cursor(const int& cursor, int want, int count) {
    for (int guard = 0; guard <= count && cursor != want; ++guard) p_.Tap(K_DOWN);
    return cursor == want;
}

// Slots are numbered four to a row, so slot / 4 is the row. From 2 to 9, up is tapped until the
// row is 2, then right until the cursor is 9. The row has to come first, because the second loop
// compares whole slot numbers and cannot leave its row.
bool NaturalPlayer::SlotCursor(const int& cursor, int slot) {
    // The grid of the twelve slots: up changes the row, right walks along it.
    for (int guard = 0; guard < 3 && cursor / 4 != slot / 4; ++guard) p_.Tap(K_UP);
    for (int guard = 0; guard < 4 && cursor != slot; ++guard) p_.Tap(K_RIGHT);
    return cursor == slot;
}

// On true the facility is open, at its menu for the four with a case below. Settle runs at the
// head of each pass, so after a scene the party is brought back and the square's cursor is steered
// anew.
bool NaturalPlayer::Enter(int facility) {
    const CTown& town = *g_.town;
    // A scene the facility starts as the party comes in is played, and the
    // facility entered again.
    for (int scenes = 0; scenes < 4; ++scenes) {
        if (!p_.Settle() || g_.system->scene != SCENE_TOWN) return false;
        // Facilities count from 1 and the square's cursor from 0, hence the minus one.
        for (int guard = 0; guard < 20 && town.squareCursor != facility - 1; ++guard) p_.Tap(K_DOWN);
        p_.Tap(K_Z);
        // The wait ends on two outcomes, a scene or the open menu, and this flag tells them apart
        // afterwards.
        bool scene = false;
        if (!Until([&] {
                scene = g_.system->scene == SCENE_EVENT;
                if (scene) return true;
                // The menu states are looked at only once the town names the wanted facility; a
                // state left over from an earlier visit cannot end the wait too soon.
                if (town.facility != facility) return false;
                switch (facility) {
                    case TOWN_LEVEL_HALL: return town.hallState == HALL_MENU;
                    case TOWN_LIBRARY: return town.libraryState == LIBRARY_MENU;
                    case TOWN_SHOP: return town.shopState == SHOP_MENU;
                    case TOWN_PARTY_OFFICE: return town.officeState == OFFICE_MENU;
                    default: return true;
                }
            }))
            return false;
        if (!scene) return true;
    }
    ADD_FAILURE() << "facility " << facility << " kept starting scenes; " << p_.Where();
    return false;
}

// Gives one key press toward the wanted card, or 0 when no press helps, which Pick reports as a
// failure. Pick calls it again after each move, so it keeps no path of its own.
unsigned PickerKey(int at, int want, const std::function<bool(int)>& open) {
    // Two cards a row: up and down change the row where the card above or
    // below is there, right and left change the column where the card
    // beside is there. Toward another row first, by the column the way
    // leads through; along the row last.
    const int other = at % 2 == 0 ? at + 1 : at - 1;
    // From card 5 to card 0 with no card at 3, up is closed, so right leads to card 4 and the next
    // call goes up to 2. Right serves from either column, as it is taken to switch between the
    // two.
    if (want / 2 < at / 2) return open(at - 2) ? K_UP : open(other) ? K_RIGHT : 0;
    if (want / 2 > at / 2) return open(at + 2) ? K_DOWN : open(other) ? K_RIGHT : 0;
    return want != at && open(other) ? K_RIGHT : 0;
}

// Shared by the hall, the library and the office, each of which hands in its own cursor and scroll
// fields. True means that Z was pressed on the member's card; waiting for the page that follows is
// left to the caller.
bool NaturalPlayer::Pick(int member, const int& cell, const int& scroll) {
    const int* list = g_.party->rosterList;
    int want = -1, cards = 0;
    for (int i = 0; i < 60; ++i) {
        if (town_detail::RosterEntry(list, i) == member) want = i;
        // The count runs to the last occupied entry, so gaps before it are included. That is why
        // the lambda for open cards checks the entry as well as the range.
        if (town_detail::RosterEntry(list, i) >= 0) cards = i + 1;
    }
    if (want < 0) {
        ADD_FAILURE() << "member " << member << " has no card on the picker (" << cards << " cards); " << p_.Where();
        return false;
    }
    // The picker waits a few frames before it moves.
    for (int f = 0; f < 10; ++f) p_.Frame(0);
    const auto open = [&](int i) { return i >= 0 && i < cards && town_detail::RosterEntry(list, i) >= 0; };
    for (int guard = 0; guard <= cards + 2; ++guard) {
        const int at = town_detail::PickerIndex(cell, scroll);
        if (at == want) {
            p_.Tap(K_Z);
            return true;
        }
        const unsigned key = PickerKey(at, want, open);
        if (key != 0) p_.Tap(key);
        // A key that leaves the cursor in place ends the attempt at once, as the same key would be
        // chosen on every later pass.
        if (key == 0 || town_detail::PickerIndex(cell, scroll) == at) {
            ADD_FAILURE() << "the picker's cursor on card " << at << " of " << cards << " does not move toward member "
                          << member << "'s card " << want
                          << (key == 0 ? " (no card up, down or beside)" : " with the key pressed") << "; "
                          << p_.Where();
            return false;
        }
    }
    ADD_FAILURE() << "the picker's cursor did not reach member " << member << "'s card " << want << " of " << cards
                  << "; " << p_.Where();
    return false;
}

int NaturalPlayer::LineFor(int member, int given) const {
    const CCharacter& c = *g_.party->characters[member];
    const int offence = c.statEffective[STAT_MAG] > c.statEffective[STAT_ATK] ? 3 : 1;
    static constexpr int kTurn[5] = {-1, 0, -1, 5, 2};
    const int line = kTurn[given % 5];
    return line < 0 ? offence : line;
}

// Levels are taken first and bonus points spent second, so points that come with the new levels
// are spent in the same visit. On true the party has left the hall.
bool NaturalPlayer::LevelUp() {
    CParty& party = *g_.party;
    const CTown& town = *g_.town;
    const CSystem& sys = *g_.system;
    constexpr int kEntries = 7, kAllLevelUp = 1, kBonus = 2, kBonusDone = 6;
    bool anyone = false, points = false;
    for (int n = 0; n <= 56; ++n) anyone = anyone || party.CanLevelUp(n) == 1;
    for (int n = 1; n < 57; ++n)
        points |= party.joined[n] == 1 && party.characters[n] != nullptr && party.characters[n]->levelBonusStock > 0;
    // Nothing for the hall to do: not entered.
    if (!anyone && !points) return p_.Settle();
    if (!Enter(TOWN_LEVEL_HALL)) return false;
    if (anyone) {
        if (!Cursor(town.hallMenuCursor, kAllLevelUp, kEntries)) return false;
        p_.Tap(K_Z);
        // The Z that closes the level-up page is held back until the scene's timer reaches 100, or
        // 10 where hallReach is 0.
        if (!Until([&] {
                return town.hallState == HALL_ALL_LEVEL_UP &&
                       (sys.sceneTimer >= 100 || (town.hallReach == 0 && sys.sceneTimer >= 10));
            }))
            return false;
        p_.Tap(K_Z);
        if (!Until([&] { return town.hallState == HALL_MENU; })) return false;
    }
    // The list is drawn up after the level-ups and from the roster's cards, because Pick can reach
    // only members who have a card. Stocks that the levels have just filled are thus included.
    std::vector<int> members;
    for (int i = 0; i < 60; ++i) {
        const int n = town_detail::RosterEntry(party.rosterList, i);
        if (n > 0 && n < PREVIEW_RECORD && party.joined[n] == 1 && party.characters[n]->levelBonusStock > 0)
            members.push_back(n);
    }
    if (!members.empty()) {
        if (!Cursor(town.hallMenuCursor, kBonus, kEntries)) return false;
        p_.Tap(K_Z);
        if (!Until([&] { return town.hallState == HALL_PICK_BONUS; })) return false;
        for (int n : members) {
            if (!Pick(n, town.hallListCursor, town.hallListRow) ||
                !Until([&] { return town.hallState == HALL_BONUS; }))
                return false;
            // Spending shows in the preview record, so the loop watches that stock. The member's
            // own stock is compared with 0 further down, once the page has been confirmed.
            const CCharacter& preview = *party.characters[PREVIEW_RECORD];
            // Counts the points given on this visit, so LineFor's cycle starts afresh for each
            // member.
            int given = 0;
            for (int guard = 0; guard < 100000 && preview.levelBonusStock > 0; ++guard) {
                const int stock = preview.levelBonusStock;
                if (!Cursor(town.hallBonusCursor, LineFor(n, given), kEntries)) return false;
                p_.Tap(K_RIGHT);
                // A press that takes nothing from the stock ends the spending, which keeps the
                // large guard from being run through in vain. What is left over is then reported
                // by the check after confirming.
                if (preview.levelBonusStock >= stock) break;
                given += 1;
            }
            if (!Cursor(town.hallBonusCursor, kBonusDone, kEntries)) return false;
            p_.Tap(K_Z);
            if (!Until([&] { return town.hallState == HALL_PICK_BONUS; })) return false;
            // The page is back at the picker by now, so the member's record should show every
            // point as spent.
            if (party.characters[n]->levelBonusStock != 0) {
                ADD_FAILURE() << "member " << n << " kept " << party.characters[n]->levelBonusStock
                              << " bonus points; " << p_.Where();
                return false;
            }
        }
        p_.Tap(K_X);
        if (!Until([&] { return town.hallState == HALL_MENU; })) return false;
    }
    p_.Tap(K_X);
    return p_.Settle();
}

// Price stands for quality: each front-row member gets, slot by slot, the dearest stocked piece
// that beats what is worn and is either spare in the bag or affordable. Buying and choosing happen
// in the shop, and the pieces are put on together after leaving it.
bool NaturalPlayer::BuyAndEquip() {
    CParty& party = *g_.party;
    const CTown& town = *g_.town;
    if (!Enter(TOWN_SHOP)) return false;
    if (!Cursor(town.shopMenuCursor, 0, town.shopMenuKind + 3)) return false;
    p_.Tap(K_Z);
    if (!Until([&] { return town.shopState == SHOP_BUY_KIND; })) return false;
    // Indexed by front-row place, then equipment slot; 0 means nothing better was found.
    std::vector<std::vector<int>> loadout(4, std::vector<int>(4, 0));
    // An id of 0 or less is worth 0, so an empty slot gives way to whatever has a price.
    const auto price = [](int id) { return id > 0 ? int64_t{CEquipList::price[id]} : 0; };
    for (int kind : {SHOP_KIND_MAIN, SHOP_KIND_SUB}) {
        if (!Cursor(town.shopKind, kind, 2)) return false;
        p_.Tap(K_Z);
        if (!Until([&] { return town.shopState == SHOP_BUY; })) return false;
        // A copy is sorted, dearest first, while town.shopList keeps the order the page's cursor
        // moves through. The max gives an empty range when the last index is -1 or lower.
        std::vector<int> stock(town.shopList, town.shopList + std::max(town.shopListLast + 1, 0));
        std::sort(stock.begin(), stock.end(), [&](int a, int b) { return price(a) > price(b); });
        // Copies in the bag not yet spoken for.
        std::map<int, int> spare;
        for (int id : stock) spare[id] = CEquipList::ownedCount[id];
        // The main kind fills slot 0, the other kind slots 1 to 3. All members are served for one
        // slot before the next, so earlier members have first call on the money.
        for (int slot = kind == SHOP_KIND_MAIN ? 0 : 1; slot < (kind == SHOP_KIND_MAIN ? 1 : 4); ++slot)
            for (int member = 0; member < 4; ++member) {
                const int n = party.formation[member];
                if (n <= 0) continue;
                const int worn = party.characters[n]->equipment[slot];
                for (int id : stock) {
                    // The stock is sorted, so the first piece no dearer than the worn one ends the
                    // search. With 300 worn, 600 in hand, no spares and stock at 900, 500 and 200,
                    // the 900 is passed over and the 500 bought; 200 is never weighed.
                    if (price(id) <= price(worn)) break;
                    if (spare[id] > 0) {
                        // Taking the copy off the count here keeps two members from being promised
                        // the same one.
                        spare[id] -= 1;
                    } else {
                        // Too dear, or already at the limit of owned copies: go on to the next
                        // cheaper piece and not give up the slot.
                        if (party.money < price(id) || CEquipList::ownedCount[id] >= SHOP_OWNED_LIMIT) continue;
                        int index = -1;
                        // Turns the id back into its place in the shop's own order, which is what
                        // the cursor's position within the window plus the scrolled rows adds up
                        // to.
                        for (int i = 0; i <= town.shopListLast; ++i)
                            if (town.shopList[i] == id) index = i;
                        for (int guard = 0; guard <= town.shopListLast + 1 &&
                                            town.shopListCursor + town.shopListRow != index;
                             ++guard)
                            p_.Tap(K_DOWN);
                        const int64_t before = party.money;
                        p_.Tap(K_Z);
                        // The sale is judged by the money: it has to fall by exactly the price, or
                        // the whole round fails.
                        if (party.money != before - price(id)) {
                            ADD_FAILURE() << "the shop did not sell item " << id << "; " << p_.Where();
                            return false;
                        }
                    }
                    loadout[member][slot] = id;
                    break;
                }
            }
        p_.Tap(K_X);
        if (!Until([&] { return town.shopState == SHOP_BUY_KIND; })) return false;
    }
    p_.Tap(K_X);
    if (!Until([&] { return town.shopState == SHOP_MENU; })) return false;
    p_.Tap(K_X);
    if (!p_.Settle()) return false;
    // With nothing new chosen, PutOn is not called.
    bool any = false;
    for (const auto& m : loadout)
        for (int id : m) any = any || id != 0;
    return !any || p_.PutOn(loadout);
}

// Buys the front row's cheapest next raise over and over until one more would leave less money
// than asked to keep. Running out of affordable raises is a success, not a failure.
bool NaturalPlayer::Raise(int64_t keep) {
    CParty& party = *g_.party;
    const CTown& town = *g_.town;
    // The member whose next raise costs least, on its next line, and the
    // price the library's list gives it.
    int best = 0, bestLine = 0;
    int64_t bestCost = 0;
    // Run again before each raise, because the last one changed that member's count and the money.
    // It leaves its choice in the three variables above, which the steps below read. On equal cost
    // the earlier slot keeps the choice.
    const auto cheapest = [&] {
        best = 0;
        for (int slot = 0; slot < 4; ++slot) {
            const int n = party.formation[slot];
            if (n <= 0) continue;
            const CCharacter& c = *party.characters[n];
            // The sum over the six lines takes the place of a count of points given, so LineFor's
            // cycle goes on from one visit to the next.
            int raises = 0;
            for (int k = 0; k <= 5; ++k) raises += c.statRaises[k];
            const int line = LineFor(n, raises);
            const int64_t cost = CParty::StatRaiseCost(line, c.statRaises[line], c.statRaiseRate);
            if (best == 0 || cost < bestCost) {
                best = n;
                bestLine = line;
                bestCost = cost;
            }
        }
        // With 1000 in hand and 500 to keep, a raise at 400 leaves 600 and is bought; another at
        // 400 would leave 200 and stops the buying.
        return best != 0 && party.money - bestCost >= keep;
    };
    // No raise the money pays for: the library is not entered.
    if (!cheapest()) return p_.Settle();
    if (!Enter(TOWN_LIBRARY)) return false;
    if (!Cursor(town.libraryMenuCursor, 0, 4)) return false;
    p_.Tap(K_Z);
    if (!Until([&] { return town.libraryState == LIBRARY_RAISE_CHOOSE; })) return false;
    constexpr int kRows = 15;
    for (int given = 0; given < 400; ++given) {
        if (!cheapest()) break;
        // The raise page is opened anew for each raise, since the cheapest next raise may belong
        // to another member.
        if (!Pick(best, town.libraryCardCursor, town.libraryCardScroll) ||
            !Until([&] { return town.libraryState == LIBRARY_RAISE; }))
            return false;
        if (!Cursor(town.libraryRowCursor, bestLine, kRows)) return false;
        const int before = party.characters[best]->statRaises[bestLine];
        p_.Tap(K_Z);
        // Judged before the page is closed, but acted on after X has brought back the picker. Both
        // ways out of the loop therefore end on the same page, and the two X presses below fit
        // either one.
        const bool raised = party.characters[best]->statRaises[bestLine] == before + 1;
        p_.Tap(K_X);
        if (!Until([&] { return town.libraryState == LIBRARY_RAISE_CHOOSE; })) return false;
        if (!raised) break;
    }
    p_.Tap(K_X);
    if (!Until([&] { return town.libraryState == LIBRARY_MENU; })) return false;
    p_.Tap(K_X);
    return p_.Settle();
}

// Gives the joined members who stand in none of the twelve formation slots; FillReserve relies on
// the order, strongest first. Equal members stay in order of their record numbers, as the sort is
// stable.
std::vector<int> NaturalPlayer::Unplaced() const {
    const CParty& party = *g_.party;
    std::vector<int> out;
    for (int n = 1; n < PREVIEW_RECORD; ++n) {
        if (party.joined[n] != 1 || party.characters[n] == nullptr) continue;
        bool placed = false;
        for (int slot = 0; slot < 12; ++slot) placed |= party.formation[slot] == n;
        if (!placed) out.push_back(n);
    }
    // The strongest first, as the status page shows them: life, then level.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const CCharacter& x = *party.characters[a];
        const CCharacter& y = *party.characters[b];
        return x.statEffective[STAT_MAX_HP] != y.statEffective[STAT_MAX_HP]
                   ? x.statEffective[STAT_MAX_HP] > y.statEffective[STAT_MAX_HP]
                   : x.level > y.level;
    });
    return out;
}

// Works on the reserve, slots 4 to 11; an empty front-row slot is left alone here and can be
// filled by ChooseFront.
bool NaturalPlayer::FillReserve() {
    const CParty& party = *g_.party;
    const CTown& town = *g_.town;
    std::vector<int> empty;
    for (int slot = 4; slot < 12; ++slot)
        if (party.formation[slot] == 0) empty.push_back(slot);
    std::vector<int> members = Unplaced();
    // The members are sorted strongest first, so cutting the list to the free slots leaves out the
    // weakest.
    if (members.size() > empty.size()) members.resize(empty.size());
    // No one to place, or no slot free: the office is not entered.
    if (members.empty()) return p_.Settle();
    constexpr int kSlotsEntry = 0, kEntries = 5;
    if (!Enter(TOWN_PARTY_OFFICE)) return false;
    if (!Cursor(town.officeMenuCursor, kSlotsEntry, kEntries)) return false;
    p_.Tap(K_Z);
    if (!Until([&] { return town.officeState == OFFICE_SLOT_CHOOSE; })) return false;
    // Member i goes to free slot i, so the strongest lands in the lowest free slot. Both lists
    // were made before entering and stay in step as each placement fills just the slot it names.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int slot = empty[i];
        if (!SlotCursor(town.officeSlotCursor, slot)) return false;
        p_.Tap(K_Z);
        if (!Until([&] { return town.officeState == OFFICE_MEMBER_CHOOSE; }) ||
            !Pick(members[i], town.officeRowCursor, town.officeRowScroll) ||
            !Until([&] { return town.officeState == OFFICE_SLOT_CHOOSE; }))
            return false;
        if (party.formation[slot] != members[i]) {
            ADD_FAILURE() << "the office did not place member " << members[i] << " in slot " << slot << "; "
                          << p_.Where();
            return false;
        }
    }
    p_.Tap(K_X);
    if (!Until([&] { return town.officeState == OFFICE_MENU; })) return false;
    p_.Tap(K_X);
    return p_.Settle();
}

// Life times the better offence: 200 life with attack 30 and magic 50 gives 10000. This is a
// figure for comparing members, not a damage forecast.
int64_t NaturalPlayer::Power(int member) const {
    const CCharacter& c = *g_.party->characters[member];
    return c.statEffective[STAT_MAX_HP] * std::max(c.statEffective[STAT_ATK], c.statEffective[STAT_MAG]);
}

namespace {

// A strike a member's skill list describes (its first line: the targets,
// the elements, the kind): whether it strikes foes, the elements it bears
// and the offence it strikes with (0 attack, 1 magic, 2 both).
struct Strike {
    // The defaults describe a line that could not be read: it strikes no one, and PowerAgainst
    // passes it over.
    bool strikes = false;
    // One bit per element, bit e standing for element number e.
    unsigned elements = 0;
    int offence = 0;
};

// The line is cut in three: targets before "：", elements up to "属性", the kind after it.
// "敵単体：炎属性魔力攻撃" strikes foes, sets bit 0 and uses magic. A line lacking either mark, or with them
// in the other order, gives the empty strike.
Strike StrikeOf(const char* line) {
    Strike s;
    if (line == nullptr) return s;
    const std::string text = line;
    const std::size_t colon = text.find("："), kind = text.find("属性");
    if (colon == std::string::npos || kind == std::string::npos || kind < colon) return s;
    // Cutting before searching matters: "魔" is an element's sign but also part of "魔力", so a
    // search over the whole line would give magic strikes an element they do not bear.
    const std::string targets = text.substr(0, colon), elements = text.substr(colon, kind - colon),
                      rest = text.substr(kind);
    s.strikes = targets.find("敵") != std::string::npos && targets.find("味方") == std::string::npos &&
                rest.find("攻撃") != std::string::npos;
    // The order has to match the element numbers, because each position becomes the bit that
    // PowerAgainst later looks up as an affinity.
    static const char* const kElements[ELEMENT_COUNT] = {"炎", "冷", "風", "然", "魔", "霊", "冥", "物", "無"};
    for (int e = 0; e < ELEMENT_COUNT; ++e)
        if (elements.find(kElements[e]) != std::string::npos) s.elements |= 1u << e;
    // The word for both offences is looked for first, then magic; a line naming neither counts as
    // attack.
    s.offence = rest.find("複合") != std::string::npos ? 2 : rest.find("魔力") != std::string::npos ? 1 : 0;
    return s;
}

}  // namespace

// Like Power, but the offence is replaced by what the member's best strike does to each of the
// given foes, averaged. Strength found this way depends on the foes, so members may rank
// differently from one floor to the next.
int64_t NaturalPlayer::PowerAgainst(int member, const std::vector<int>& foes) const {
    const CCharacter& c = *g_.party->characters[member];
    const int64_t atk = c.statEffective[STAT_ATK], mag = c.statEffective[STAT_MAG];
    // The attack (mystic where magic outdoes attack, as the battle strikes
    // it) and every strike learned, with the offence each strikes with.
    std::vector<std::pair<unsigned, int64_t>> strikes = {
        {1u << (atk < mag ? ELEMENT_MYSTIC : ELEMENT_PHYSICAL), std::max(atk, mag)}};
    const CClassSkill* table = g_.party->classSkill;
    for (const SkillSlot& k : c.skills) {
        // Unlearned slots are skipped, and so are ids outside 500 to 999 and 1300 up to the
        // table's end; the bound also keeps the lookup below inside the table.
        if (k.level < 1 || table == nullptr || k.id < 500 || (k.id > 999 && k.id < 1300) || k.id >= SKILL_ID_COUNT)
            continue;
        const Strike s = StrikeOf(table->description[0][k.id]);
        // A strike with both offences counts with their mean: attack 40 and magic 60 give 50.
        if (s.strikes && s.elements != 0)
            strikes.push_back({s.elements, s.offence == 0 ? atk : s.offence == 1 ? mag : (atk + mag) / 2});
    }
    // Against each foe the strike that lands hardest (the lowest affinity
    // among a strike's elements counts), on average over the foes.
    int64_t sum = 0;
    for (int foe : foes) {
        int64_t best = 0;
        for (const auto& [elements, offence] : strikes) {
            // Starts at 500, so a higher affinity counts as no more than that.
            int affinity = 500;
            for (int e = 0; e < ELEMENT_COUNT; ++e)
                if (elements & (1u << e)) affinity = std::min(affinity, p_.AffinityShown(foe, e));
            // Lower affinity means a harder blow: offence 60 gives 120 against affinity 50 and 30
            // against 200. An affinity of 0 or less is taken as 1, which avoids a division by
            // zero.
            best = std::max(best, offence * 100 / std::max(affinity, 1));
        }
        sum += best;
    }
    // Without foes there is no average to take, so plain Power is given. Otherwise the average is
    // rounded down before life is multiplied in.
    return foes.empty() ? Power(member) : c.statEffective[STAT_MAX_HP] * (sum / static_cast<int64_t>(foes.size()));
}

// Gathers the enemies of the floor's set fights that were met before, are not yet at flag 2 and
// are not being passed by. A set holds them, so an enemy found in several fights weighs once. With
// none met the result is empty.
std::vector<int> NaturalPlayer::FoesAhead(int floor) const {
    const CEventList& list = *g_.eventList;
    std::set<int> foes;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, list.flags, &count);
    for (int i = 0; rows != nullptr && i < count; ++i) {
        const int n = rows[i].number;
        auto met = p_.setFoes().find(n);
        if (met == p_.setFoes().end() || list.FlagOf(n) == 2 || p_.passBy.count(n)) continue;
        foes.insert(met->second.begin(), met->second.end());
    }
    return {foes.begin(), foes.end()};
}

bool NaturalPlayer::ChooseFront() {
    const CParty& party = *g_.party;
    const CMenu& menu = *g_.menu;
    const std::vector<int> foes = ahead > 0 ? FoesAhead(ahead) : std::vector<int>{};
    // An empty slot has strength 0, so a reserve member of any strength above that can fill it.
    // The measure is PowerAgainst where foes are known and Power otherwise.
    const auto strength = [&](int n) { return n <= 0 ? 0 : foes.empty() ? Power(n) : PowerAgainst(n, foes); };
    // Each front-row member outdone by a third by a reserve member changes
    // places with the strongest such, weakest first.
    std::vector<std::pair<int, int>> swaps;
    std::set<int> taken;
    if (!foes.empty() && std::getenv("NATURAL_TRACE") != nullptr) {
        std::printf("    the formation against the foes met on floor %d:", ahead);
        for (int slot = 0; slot < 12; ++slot)
            if (const int n = party.formation[slot]; n > 0)
                std::printf(" %d:%d(%lld, %lld)", slot, n, static_cast<long long>(Power(n)),
                            static_cast<long long>(PowerAgainst(n, foes)));
        std::printf("\n");
    }
    std::vector<int> front = {0, 1, 2, 3};
    // The weakest front-row slot chooses first and so gets the strongest reserve member.
    std::sort(front.begin(), front.end(),
              [&](int a, int b) { return strength(party.formation[a]) < strength(party.formation[b]); });
    for (int slot : front) {
        const int n = party.formation[slot];
        const int64_t here = strength(n);
        int best = -1;
        // The bar is a third above the present strength and has to be passed: at 300 it is 400, so
        // 400 is not enough and 401 is. Each candidate found raises it, which leaves the
        // strongest.
        int64_t bestPower = here + here / 3;
        for (int r = 4; r < 12; ++r) {
            const int m = party.formation[r];
            if (m <= 0 || taken.count(r) || strength(m) <= bestPower) continue;
            // A good match against the foes is not enough: a reserve member with less than half
            // the plain Power of the one in front stays back.
            if (n > 0 && 2 * Power(m) < Power(n)) continue;
            best = r;
            bestPower = strength(m);
        }
        if (best < 0) continue;
        // Marks the reserve slot, so that no member is promised to two front places.
        taken.insert(best);
        swaps.push_back({slot, best});
    }
    if (swaps.empty()) return p_.Settle();
    // Printed before the page is touched, while the formation still holds the old order that the
    // line describes.
    if (!foes.empty()) {
        std::printf("  front row for the foes met on floor %d (enemies", ahead);
        for (int f : foes) std::printf(" %d", f);
        std::printf("):");
        for (const auto& [slot, reserve] : swaps)
            std::printf(" %d for %d", party.formation[reserve], party.formation[slot]);
        std::printf("\n");
    }
    constexpr int kFormationCursor = 4;
    if (!p_.OpenCampMenu() || !p_.EnterPage(kFormationCursor, MenuPage::MENU_FORMATION)) return false;
    for (const auto& [slot, reserve] : swaps) {
        // Read before the exchange, since afterwards the reserve slot holds someone else. The
        // pairs share no slots, so an earlier exchange does not upset a later one.
        const int n = party.formation[reserve];
        if (!SlotCursor(menu.formationFirst, reserve)) return false;
        p_.Tap(K_Z);
        if (!Until([&] { return menu.formationState == FormationPageState::FORMATION_PICK_SECOND; })) return false;
        if (!SlotCursor(menu.formationSecond, slot)) return false;
        p_.Tap(K_Z);
        if (!Until([&] { return menu.formationState == FormationPageState::FORMATION_PICK_FIRST; })) return false;
        if (party.formation[slot] != n) {
            ADD_FAILURE() << "the formation page did not bring member " << n << " to slot " << slot << "; "
                          << p_.Where();
            return false;
        }
    }
    p_.Tap(K_X);
    if (!Until([&] { return menu.page == MenuPage::MENU_MAIN; })) return false;
    return p_.CloseCampMenu();
}

// The order carries results forward: the reserve is filled before the front row is chosen, so
// newcomers can be picked, and the front row is settled before the shop and the library, which
// spend on slots 0 to 3. The first step to fail ends the round.
bool NaturalPlayer::Strengthen() {
    if (!LevelUp() || !FillReserve() || !ChooseFront() || !p_.LearnSkills() || !BuyAndEquip()) return false;
    // Half the money left for the library; the rest kept for the shop's
    // next pieces.
    return Raise(g_.party->money / 2);
}

// The lowest level in the front row if each member's unspent EXP were paid in; nothing is changed
// by asking. Trips can be measured by it while still in the dungeon. An empty front row gives 0.
int NaturalPlayer::LevelPaid() const {
    const CParty& party = *g_.party;
    int lowest = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int n = party.formation[slot];
        if (n <= 0) continue;
        const CCharacter& c = *party.characters[n];
        int level = c.level;
        // At level 10 with 250 EXP and costs of 100, 120 and 140, two levels are paid, 30 is left
        // and the answer is 12. The bound on the level ends the loop even if the costs never
        // outgrow the EXP.
        for (int64_t exp = c.exp; level < 1000000; ++level) {
            const int64_t cost = CParty::ExpForLevel(level, c.expRate);
            if (exp < cost) break;
            exp -= cost;
        }
        if (lowest == 0 || level < lowest) lowest = level;
    }
    return lowest;
}

// The smallest challenge among the placed events that carry the symbol, have flag 1 and are not
// passed by. 0 means there is none, which is why the first one found is taken as it is.
int NaturalPlayer::ChallengeShown() const {
    constexpr int kChallengeSymbol = 7;
    int least = 0;
    for (const CEvent* e : g_.eventList->placedEvents)
        if (e != nullptr && e->mapSymbol == kChallengeSymbol && g_.eventList->FlagOf(e->number) == 1 && e->extra > 0 &&
            !p_.passBy.count(e->number))
            least = least == 0 ? e->extra : std::min(least, e->extra);
    return least;
}

// Distance is counted in steps along both axes, walls ignored. With sight 4 the reach is 7: a cell
// 3 across and 4 down is near, one step further is clear.
bool NaturalPlayer::NearFoe(Cell cell) const {
    // Well clear of where a roaming enemy would see the party and chase it.
    constexpr int kMargin = 3;
    for (const CFoe* foe : g_.dungeon->foes) {
        if (foe == nullptr) continue;
        const int reach = foe->sightRange + kMargin;
        // A foe's home counts as well as where it stands now, so the ground around its home stays
        // barred while it is away.
        if (std::abs(foe->homeX - cell.x) + std::abs(foe->homeY - cell.y) <= reach ||
            std::abs(foe->x - cell.x) + std::abs(foe->y - cell.y) <= reach)
            return true;
    }
    return false;
}

// Older trips fade by half with each new one: 1000 EXP and then 600 give 1100. Fights and frames
// fade alike, so the rates lean toward recent trips. The level is simply that of the latest trip.
void TripPay::Add(int64_t tripExp, int tripFights, int64_t tripFrames, int levelPaid) {
    exp = exp / 2 + static_cast<double>(tripExp);
    fights = fights / 2 + tripFights;
    frames = frames / 2 + static_cast<double>(tripFrames);
    level = levelPaid;
}

// Orders the ways onto a floor: those without a valid record first, so each gets tried, then the
// best paying.
std::vector<int> ByPay(const std::vector<int>& lit, const std::map<int, TripPay>& pay, int level) {
    const auto weighed = [&](int id) {
        const auto it = pay.find(id);
        // A record lapses once the party has outgrown it by a fifth, at least 2 levels: one made
        // at level 30 holds through 35, one made at level 4 holds through 5. A lapsed way counts
        // as untried.
        return it != pay.end() && level < it->second.level + std::max(2, it->second.level / 5);
    };
    // The EXP and the fights a frame, compared in turn.
    const auto rates = [&](int id) {
        if (!weighed(id)) return std::pair<double, double>{};
        const TripPay& p = pay.at(id);
        return std::pair<double, double>{p.perFrame(), p.frames > 0 ? p.fights / p.frames : 0};
    };
    // Reversed before a stable sort, so ways that compare equal, untried ones among them, come
    // with the last listed first.
    std::vector<int> out(lit.rbegin(), lit.rend());
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        if (weighed(a) != weighed(b)) return !weighed(a);
        return rates(a) > rates(b);
    });
    return out;
}

// Warp point 100 needs no flag; the others count from flag 2 up. The result is never empty, as a
// floor without a lit point falls back on a single way toward it.
std::vector<int> NaturalPlayer::Departures(int floor) const {
    const CEventList& list = *g_.eventList;
    std::vector<int> lit;
    for (const WarpPoint& w : kWarpPoints)
        if (w.floor == floor && (w.id == 100 || list.FlagOf(w.id) >= 2)) lit.push_back(w.id);
    // None on the floor: the highest below it, then the stairs up.
    if (lit.empty()) return {p_.WarpToward(floor)};
    const auto known = pay_.find(floor);
    return ByPay(lit, known != pay_.end() ? known->second : std::map<int, TripPay>{}, LevelPaid());
}

// Returns the wins of the last trip made, or 0 when no way on any floor met a fight. lastFloor_,
// lastFights_ and lastWhy_ tell the caller where it ended and why.
int NaturalPlayer::Grind(int floor, int wins, int level) {
    // Each way onto the floor in turn while none has met a fight, then the
    // floors below in turn.
    std::string why;
    for (int at = floor; at >= 1; --at) {
        for (int from : Departures(at)) {
            bool arrived = false;
            // Taken before the trip, because the trip's own EXP would raise it and make the pay
            // record last longer than it should.
            const int setOutAt = LevelPaid();
            const int64_t exp = g_.party->totalExp, frames = p_.figures().frames;
            const int gained = Trip(at, from, wins, level, arrived);
            lastFloor_ = at;
            // A trip that never reached the floor says nothing about what the way pays, so it is
            // not recorded.
            if (arrived)
                pay_[at][from].Add(g_.party->totalExp - exp, lastFights_, p_.figures().frames - frames, setOutAt);
            // The search goes on only after a trip that arrived and met nothing. Not arriving, a
            // stall or spent means end it too, since another way would not be a fair try.
            if (lastFights_ > 0 || !arrived || p_.stalled() || p_.Spent()) {
                if (!why.empty() && lastFights_ == 0) lastWhy_ = why + "; " + lastWhy_;
                return gained;
            }
            // Trip clears lastWhy_ at its start, so the reasons are gathered here.
            why += (why.empty() ? "" : "; ") + lastWhy_;
        }
    }
    lastWhy_ = why;
    return 0;
}

// One journey: reach the floor, pace between two neighbouring cells with M held until there is
// enough, go back to town. Returns the wins; lastFights_ and lastWhy_ carry the rest. A level of 0
// sets no level to reach.
int NaturalPlayer::Trip(int floor, int from, int wins, int level, bool& arrived) {
    // The figures are running totals, so this trip's share is found by subtracting values noted
    // before it.
    const int won = p_.figures().won;
    // Fights met: battles whose foes showed.
    const auto met = [&] { return p_.figures().RandomBattles() - p_.figures().noFoes; };
    const int battles = met();
    const int empty = p_.figures().noFoes;
    lastWhy_.clear();
    lastFights_ = 0;
    arrived = false;
    // One defeat beyond this count ends the trip.
    const std::size_t lost = p_.figures().defeats.size();
    const int64_t frames = p_.figures().frames;
    const int64_t exp = g_.party->totalExp;
    const int64_t money = g_.party->money;
    if (!p_.ReachFloor(floor, from)) {
        lastWhy_ = "floor " + std::to_string(floor) + " not reached from warp point " + std::to_string(from) + "; " +
                   p_.Where();
        return 0;
    }
    // Set only once the floor is reached, so that Grind can tell a floor not reached from one
    // without fights.
    arrived = true;
    const CDungeon& d = *g_.dungeon;
    // A spot of two neighbouring cells clear of the roaming enemies and of
    // the floor's events, nearest first; M held, each step there calls a
    // fight. A spot that calls none (no fights are drawn there) is left for
    // the next.
    std::set<Cell> evented;
    for (const CEvent* e : g_.eventList->placedEvents)
        if (e != nullptr) evented.insert(Cell{e->cellX, e->cellY});
    const std::map<Cell, int> reach = p_.Reachable();
    std::vector<std::pair<int, Cell>> spots;
    int nearFoes = 0, onEvents = 0, shunned = 0;
    for (const auto& [cell, steps] : reach) {
        // A cell may be ruled out on several grounds and is counted under each, so the three
        // tallies can add up to more than the cells left out.
        const bool foe = NearFoe(cell), event = evented.count(cell) > 0, shun = p_.Shunned(cell.x, cell.y);
        nearFoes += foe;
        onEvents += event;
        shunned += shun;
        if (!foe && !event && !shun) spots.push_back({steps, cell});
    }
    std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    std::set<Cell> tried;
    // The one test for carrying on, asked again after each walk, since fights, a defeat or a
    // change of scene or floor can come at any step.
    const auto more = [&] {
        return p_.figures().won - won < wins && (level == 0 || LevelPaid() < level) && !p_.stalled() &&
               g_.system->scene == SCENE_DUNGEON && d.Floor == floor && !p_.Spent() &&
               p_.figures().defeats.size() == lost;
    };
    for (const auto& [steps, a] : spots) {
        // The limit is on cells, not pairs: both cells of a pair go into the set, so about twenty
        // pairs use it up.
        if (!more() || tried.size() > 40) break;
        if (tried.count(a)) continue;
        Cell b{-1, -1};
        // The partner has to be reachable, one step nearer or further than this cell, and clear on
        // the same three counts. The last neighbour that fits is kept; an x of -1 means none did.
        for (const Cell n : {Cell{a.x + 1, a.y}, Cell{a.x - 1, a.y}, Cell{a.x, a.y + 1}, Cell{a.x, a.y - 1}}) {
            auto it = reach.find(n);
            if (it != reach.end() && std::abs(it->second - steps) == 1 && !NearFoe(n) && !evented.count(n) &&
                !p_.Shunned(n.x, n.y))
                b = n;
        }
        tried.insert(a);
        if (b.x < 0) continue;
        tried.insert(b);
        // M is not yet held on the way there. The walk itself may end the trip, hence the second
        // question.
        if (!p_.WalkTo(a) || !more()) continue;
        p_.held = K_M;
        // Three steps in a row without a fight give the spot up; a fight sets the count back to 0.
        for (int idle = 0; more() && idle < 3;) {
            const int fought = met();
            // From the first cell to the second, and from anywhere else back to the first, so
            // pacing resumes even after the party has been moved.
            if (!p_.WalkTo(Cell{d.PosX == a.x && d.PosY == a.y ? b : a}) || !p_.Settle()) break;
            idle = met() == fought ? idle + 1 : 0;
        }
        // Let go before the next walk, which would otherwise run with M held.
        p_.held = 0;
    }
    p_.held = 0;
    const int gained = p_.figures().won - won;
    // A trip may already have ended outside the dungeon, and then there is no way back to walk.
    if (g_.system->scene == SCENE_DUNGEON) p_.ReturnToTown();
    const int fights = met() - battles;
    lastFights_ = fights;
    // The reason is written just for a trip without fights; Grind joins these into its own
    // account.
    if (fights == 0) {
        char why[400];
        std::snprintf(why, sizeof why,
                      "no fight met on floor %d from warp point %d: %zu of its %zu cells in reach clear of the roaming "
                      "enemies (%d near them), the events (%d) and the shunned ground (%d), %zu tried, %d battles "
                      "without foes there",
                      floor, from, spots.size(), reach.size(), nearFoes, onEvents, shunned, tried.size(),
                      p_.figures().noFoes - empty);
        lastWhy_ = why;
    }
    std::printf("  fights sought on floor %d from warp point %d: %d (%d won), %lld frames (%lld a fight), EXP %lld, "
                "money %lld\n",
                floor, from, fights, gained, static_cast<long long>(p_.figures().frames - frames),
                static_cast<long long>(fights > 0 ? (p_.figures().frames - frames) / fights : 0),
                static_cast<long long>(g_.party->totalExp - exp), static_cast<long long>(g_.party->money - money));
    for (int slot = 0; slot < 4 && std::getenv("NATURAL_TRACE") != nullptr; ++slot) {
        const int n = g_.party->formation[slot];
        if (n <= 0) continue;
        const CCharacter& c = *g_.party->characters[n];
        std::printf("    member %d L%d hp %lld atk %lld def %lld mag %lld spd %lld tp %lld/%lld, blow %lld\n", n, c.level,
                    static_cast<long long>(c.statEffective[STAT_MAX_HP]),
                    static_cast<long long>(c.statEffective[STAT_ATK]), static_cast<long long>(c.statEffective[STAT_DEF]),
                    static_cast<long long>(c.statEffective[STAT_MAG]), static_cast<long long>(c.statEffective[STAT_SPD]),
                    static_cast<long long>(c.tp), static_cast<long long>(c.statEffective[STAT_MAX_TP]),
                    static_cast<long long>(p_.DamageOf(n, 0)));
    }
    return gained;
}

}  // namespace road
