// The library's page logic: statistic raises bought with money, the plain
// and the full skill reset, and subclass learning with awakening stones.
#include "app/system.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tables/roster_tables.h"
#include "town/hall_shared.h"
#include "town/town.h"

using namespace town_detail;

namespace {

constexpr int kAwakeningStone = 802;
constexpr int kStoneKey = 806;
constexpr int kRebirthBook = 807;
constexpr int kSkillPointItem = 808;
// Refunds stop here. The cap lies far below the int64 maximum, so the check in AddCapped has room
// to work.
constexpr int64_t kMoneyCap = 999999999999999999LL;

int32_t* Owned() { return CEquipList::ownedCount; }

// The stone a subclass cost comes back; with the key item owned the stones
// stay at twelve.
void ReturnStone() {
    // UpdateLibrary reads this flag on entry to decide whether the menu offers the subclass row.
    CEquipList::everObtained[kAwakeningStone] = 1;
    ReturnItems(kAwakeningStone, 1);
    // Learning with the key item spends no stone, so repeated learning and resetting would
    // otherwise push the count up. With 12 owned, the returned stone makes 13 and this sets it
    // back to 12.
    if (Owned()[kAwakeningStone] >= 13 && Owned()[kStoneKey] >= 1) Owned()[kAwakeningStone] = 12;
}

bool RaiseRefused(const CParty& p, const CCharacter& c, int row, int raises, bool ten) {
    // The limits for ten raises are nine lower, so that the tenth still fits: from 90 raises, ten
    // more end exactly at 100, while 91 is refused. Only rows from 6 up have this small limit.
    if (row >= 6 && raises >= (ten ? 91 : 100)) return true;
    if (raises >= (ten ? 99999990 : 99999999)) return true;
    // The division rounds down: level 33 gives 198 / 5 = 39, so a count of 39 is refused.
    return p.hardMode >= 1 && raises >= c.level * 6 / 5;
}

}  // namespace

// The list is cleared first, so an unknown subclass leaves only zeros and a last index of -1.
// Skills are copied up to the first zero, eight at most.
void CTown::BuildLibraryLists(int subclass) {
    for (int& id : librarySkillList) id = 0;
    librarySkillLast = -1;
    const SubclassRow* row = GetSubclassRow(subclass);
    if (row == nullptr) return;
    for (int k = 0; k < 8 && row->skills[k] != 0; ++k) {
        librarySkillList[k] = row->skills[k];
        librarySkillLast = k;
    }
}

// Checks neither the limits nor the money; UpdateLibrary must do both before each call.
void CTown::RaiseLibraryStat(int character, int row) {
    CParty& p = *party;
    CCharacter& c = *p.characters[character];
    libraryFlashFrames = 0;
    p.libraryRaises += 1;
    // The price depends on the raises already made, so it has to be taken before the count goes
    // up. The refund in ResetCharacterSkills relies on the same price.
    p.money -= CParty::StatRaiseCost(row, c.statRaises[row], c.statRaiseRate);
    c.statRaises[row] += 1;
    c.RecomputeStats(1);
}

// The plain reset frees skill points and subclass and keeps everything bought. The full one also
// hands back items, money and level bonuses, and uses up one book.
void CTown::ResetCharacterSkills(int character, bool full) {
    CParty& p = *party;
    CCharacter& c = *p.characters[character];
    if (!full) {
        // Slots 0-39 keep their skill and lose only its level, while the slots from 40 on are
        // emptied together with the subclass.
        for (int k = 0; k < 40; ++k) c.skills[k].level = 0;
        for (int k = 40; k < SKILL_SLOT_COUNT; ++k) c.skills[k] = {0, 0};
        // Point items stay used in a plain reset, so their points are granted again: level 30 with
        // 4 uses gives 36. The full reset returns the items instead and grants only level + 2.
        c.skillPoints = c.level + 2 + c.skillItemUses;
        if (c.subclass != 0) {
            c.subclass = 0;
            ReturnStone();
        }
        c.RecomputeStats(1);
        return;
    }
    Owned()[kSkillPointItem] += c.skillItemUses;
    // This item has its own limit of 200, lower than the one in ReturnItems. Anything above it is
    // lost: 190 owned and 20 returned leave 200.
    if (Owned()[kSkillPointItem] > 200) Owned()[kSkillPointItem] = 200;
    c.skillItemUses = 0;
    for (int k = 0; k < 12; ++k) {
        if (c.boostUnlocks[k] != 1) continue;
        ReturnItems(827 + k, 1);
        c.boostUnlocks[k] = 0;
    }
    for (int k = 0; k < 8; ++k) {
        int& stage = c.boostUnlocks[12 + k];
        // Stage 3 normally drops to 2 and so enters the next test too, returning both items: for k
        // = 2, items 889 and 881. Character number 3 goes straight to 0 and gets back only the
        // first. Stage 1 is left alone.
        if (stage == 3) {
            ReturnItems(887 + k, 1);
            stage = c.number == 3 ? 0 : 2;
        }
        if (stage == 2) {
            ReturnItems(879 + k, 1);
            stage = 0;
        }
    }
    for (int s = 0; s < 14; ++s) {
        // Raises are undone from the last one back, each at the price it was bought for, hence the
        // - 1: three raises refund the prices at counts 2, 1 and 0. Money above the cap is lost,
        // but the raises are still removed.
        while (c.statRaises[s] > 0) {
            p.money = AddCapped(p.money, CParty::StatRaiseCost(s, c.statRaises[s] - 1, c.statRaiseRate), kMoneyCap);
            c.statRaises[s] -= 1;
        }
    }
    for (int a = 0; a < 8; ++a) {
        // Uses beyond ten come back as a different item from the first ten. With 14 uses, 4 of
        // item 867 + a are returned, then 10 of item 809 + a. With no uses ReturnItems does
        // nothing.
        if (c.boostUses[a] > 10) {
            ReturnItems(867 + a, c.boostUses[a] - 10);
            c.boostUses[a] = 10;
        }
        ReturnItems(809 + a, c.boostUses[a]);
        c.boostUses[a] = 0;
    }
    // Unlike the plain reset, this also removes the skill ids from every slot.
    for (SkillSlot& slot : c.skills) slot = {0, 0};
    c.skillPoints = c.level + 2;
    if (c.subclass != 0) {
        c.subclass = 0;
        ReturnStone();
    }
    for (int& points : c.levelBonus) points = 0;
    // All spent bonuses return to the stock, one for each level after the first.
    c.levelBonusStock = c.level - 1;
    c.RecomputeStats(1);
    // Expects a book to be owned. The confirm page leads to the full reset only when the count is
    // not zero.
    Owned()[kRebirthBook] -= 1;
}

// Steps through grid indices 0-55, wrapping at both ends and skipping entries without a character,
// then makes the preview and portrait follow the cursor.
void CTown::MoveLibraryRaiseCharacter(int direction) {
    CParty& p = *party;
    int k = PickerIndex(libraryCardCursor, libraryCardScroll);
    // At most one pass over the grid: without a joined character it stays put.
    for (int tries = 0; tries < 56; ++tries) {
        k += direction;
        if (k > 55) k = 0;
        if (k < 0) k = 55;
        if (RosterEntry(p.rosterList, k) >= 1) break;
    }
    if (k < 14) {
        libraryCardCursor = k;
        libraryCardScroll = 0;
    } else {
        // An index beyond the first window is shown in its bottom row: 17 gives cell 13 and scroll
        // 2, and 13 + 2 * 2 is 17 again.
        libraryCardCursor = 12 + k % 2;
        libraryCardScroll = (k - k % 2 - 12) / 2;
    }
    const int n = RosterEntry(p.rosterList, k);
    // The search may have ended without a character, in which case the preview and portrait stay
    // as they were.
    if (n >= 1 && n < PREVIEW_RECORD) {
        p.CopyCharacter(PREVIEW_RECORD, n);
        p.LoadLargePortrait(n);
    }
}

// Handles the keys of the current page and moves between pages through libraryState. The timer is
// read once at the top, so a page change takes effect in t only at the next call.
void CTown::UpdateLibrary() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int t = sys.sceneTimer;
    // Clearing the timer lets each page count its time from its own start. The places that set
    // libraryState directly leave the timer running.
    auto go = [&](int page) {
        sys.sceneTimer = 0;
        libraryState = page;
    };
    // The raise and reset pages find their character anew from the card cursor on every call,
    // whereas the subclass pages use the number stored in libraryCharacter.
    const int pickedIndex = PickerIndex(libraryCardCursor, libraryCardScroll);
    const int picked = RosterEntry(p.rosterList, pickedIndex);
    const bool pickedValid = picked >= 1 && picked < PREVIEW_RECORD;

    switch (libraryState) {
        case LIBRARY_ENTER:
            // Decided once per visit, so the number of menu rows cannot change under the cursor.
            if (t == 1) librarySubclassOffered = CEquipList::everObtained[kAwakeningStone] != 0 ? 1 : 0;
            if (t == 20) go(LIBRARY_MENU);
            break;
        case LIBRARY_MENU: {
            // The last row is the way out, so it moves from 2 to 3 when the subclass row is
            // offered. Decide on it falls through to the cancel branch.
            const int last = librarySubclassOffered == 1 ? 3 : 2;
            if (sys.IsPressed(KEY_UP)) {
                libraryMenuCursor = libraryMenuCursor <= 0 ? last : libraryMenuCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                libraryMenuCursor = libraryMenuCursor >= last ? 0 : libraryMenuCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE) && libraryMenuCursor >= 0 && libraryMenuCursor < last) {
                // Rows 0, 1 and 2 become pages 10, 20 and 30, so the first page of each branch
                // must keep that number.
                go(10 * (libraryMenuCursor + 1));
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) {
                go(LIBRARY_LEAVE);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case LIBRARY_LEAVE:
            if (t == 30) LeaveCharacterFacility(libraryState, libraryMenuCursor);
            break;
        case LIBRARY_RAISE_CHOOSE:
        case LIBRARY_RESET_CHOOSE:
        case LIBRARY_SUBCLASS_CHOOSE: {
            const int n = PickFromRoster(libraryState, libraryCardCursor, libraryCardScroll);
            // Zero may mean that cancel has just changed libraryState, so nothing below may run.
            if (n == 0) break;
            CCharacter& c = *p.characters[n];
            if (libraryState == LIBRARY_RAISE_CHOOSE) {
                go(LIBRARY_RAISE);
                // Starts well away from the 0 that RaiseLibraryStat sets, so opening the page does
                // not count as a fresh raise.
                libraryFlashFrames = 100;
                p.LoadLargePortrait(n);
                p.CopyCharacter(PREVIEW_RECORD, n);
            } else if (libraryState == LIBRARY_RESET_CHOOSE) {
                go(LIBRARY_RESET_PREVIEW);
                p.CopyCharacter(PREVIEW_RECORD, n);
                libraryCharacter = n;
                CCharacter& q = *p.characters[PREVIEW_RECORD];
                // The reset is acted out on the preview copy only; the character itself is
                // untouched until the confirm pages.
                for (SkillSlot& slot : q.skills) slot.level = 0;
                if (q.subclass != 0) {
                    q.subclass = 0;
                    for (int k = 40; k < SKILL_SLOT_COUNT; ++k) q.skills[k].id = 0;
                }
                p.RefreshCharacter();
                p.LoadLargePortrait(n);
            } else {
                // A subclass cannot be replaced directly. The character has to go through a reset
                // first.
                if (c.subclass != 0) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                libraryCharacter = n;
                for (int& id : librarySubclassList) id = 0;
                librarySubclassLast = -1;
                for (int id = 100; id <= 122; ++id) {
                    const SubclassRow* row = GetSubclassRow(id);
                    if (row == nullptr) continue;
                    // Rows with offeredByItem 0 are open to everyone; the others need their item
                    // to have been obtained at some time, even if none is left.
                    if (row->offeredByItem != 0 && CEquipList::everObtained[row->offeredByItem] < 1) continue;
                    librarySubclassLast += 1;
                    librarySubclassList[librarySubclassLast] = id;
                }
                go(LIBRARY_SUBCLASS_LIST);
                libraryRowCursor = 0;
            }
            sys.PlaySe(sys.seDecide);
            break;
        }
        case LIBRARY_RAISE: {
            libraryFlashFrames += 1;
            if (!pickedValid) break;
            CCharacter& c = *p.characters[picked];
            // Rows 0-13 are the statistics and 14 is the way back.
            int& s = libraryRowCursor;
            // The preview shows the character with one more raise in the chosen row. It starts
            // from a new copy each time, as raises would otherwise pile up in it; on row 14 it is
            // a plain copy.
            auto rebuild = [&]() {
                p.CopyCharacter(PREVIEW_RECORD, picked);
                if (s <= 13) p.characters[PREVIEW_RECORD]->statRaises[s] += 1;
                p.RefreshCharacter();
            };
            if (sys.IsPressed(KEY_UP)) {
                s = s <= 0 ? 14 : s - 1;
                rebuild();
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                s = s >= 14 ? 0 : s + 1;
                rebuild();
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                MoveLibraryRaiseCharacter(sys.IsPressed(KEY_RIGHT) ? 1 : -1);
                sys.PlaySe(sys.seSelect);
            } else if ((sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_EXTRA1)) && s == 14) {
                go(LIBRARY_RAISE_CHOOSE);
                s = 0;
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_DECIDE) && s >= 0 && s <= 13) {
                const int r = c.statRaises[s];
                if (RaiseRefused(p, c, s, r, false) ||
                    p.money < CParty::StatRaiseCost(s, r, c.statRaiseRate)) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                RaiseLibraryStat(picked, s);
                rebuild();
            } else if (sys.IsPressed(KEY_EXTRA1) && s >= 0 && s <= 13) {
                if (RaiseRefused(p, c, s, c.statRaises[s], true)) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                // Each raise costs more or less according to the new count, so the money is
                // checked every time. If it covers only four, four are bought and the loop ends.
                for (int k = 0; k < 10; ++k) {
                    if (p.money < CParty::StatRaiseCost(s, c.statRaises[s], c.statRaiseRate)) break;
                    RaiseLibraryStat(picked, s);
                    rebuild();
                }
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(LIBRARY_RAISE_CHOOSE);
                s = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case LIBRARY_RESET_PREVIEW:
            if (sys.IsPressed(KEY_DECIDE)) {
                go(LIBRARY_RESET_CONFIRM);
                // The cursor starts on 1, the refusing answer, so a repeated decide does not reset
                // by accident.
                sys.yesNoCursor = 1;
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(LIBRARY_RESET_CHOOSE);
                sys.PlaySe(sys.seCancel);
            }
            break;
        case LIBRARY_RESET_CONFIRM:
            if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                sys.yesNoCursor = 1 - sys.yesNoCursor;
            } else if (sys.IsPressed(KEY_DECIDE) && sys.yesNoCursor == 0) {
                if (!pickedValid) break;
                // Without a book the plain reset happens at once. With one, a further page asks
                // whether to use it.
                if (Owned()[kRebirthBook] == 0) {
                    ResetCharacterSkills(picked, false);
                    go(LIBRARY_RESET_CHOOSE);
                } else {
                    go(LIBRARY_RESET_BOOK);
                    sys.yesNoCursor = 1;
                    sys.PlaySe(sys.seDecide);
                }
            } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_DECIDE)) {
                libraryState = LIBRARY_RESET_PREVIEW;
                sys.PlaySe(sys.seCancel);
            }
            break;
        case LIBRARY_RESET_BOOK:
            if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                sys.yesNoCursor = 1 - sys.yesNoCursor;
            } else if (sys.IsPressed(KEY_DECIDE)) {
                if (!pickedValid) break;
                // Both answers reset the character: 0 uses the book for a full reset, 1 does the
                // plain one. Only cancel backs out.
                ResetCharacterSkills(picked, sys.yesNoCursor == 0);
                go(LIBRARY_RESET_CHOOSE);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                libraryState = LIBRARY_RESET_CONFIRM;
                sys.yesNoCursor = 1;
                sys.PlaySe(sys.seCancel);
            }
            break;
        case LIBRARY_SUBCLASS_LIST: {
            libraryFlashFrames += 1;
            // An empty list is treated as one row, which keeps the cursor at 0 instead of moving
            // it to -1.
            const int last = librarySubclassLast < 0 ? 0 : librarySubclassLast;
            const int cursor = libraryRowCursor >= 0 && libraryRowCursor < 32 ? libraryRowCursor : 0;
            const int id = librarySubclassList[cursor];
            if (sys.IsPressed(KEY_UP)) {
                libraryRowCursor = libraryRowCursor <= 0 ? last : libraryRowCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                libraryRowCursor = libraryRowCursor >= last ? 0 : libraryRowCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_EXTRA1)) {
                go(LIBRARY_SUBCLASS_SKILLS);
                librarySkillCursor = 0;
                BuildLibraryLists(id);
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                bool taken = false;
                // Subclasses 120 to 122 can be held by one character at a time, so all 56 are
                // searched. Other ids may be shared.
                if (id >= 120 && id <= 122)
                    for (int n = 1; n <= 56; ++n)
                        if (p.characters[n]->subclass == id) taken = true;
                // The missing stone is reported first, even when the subclass is also taken.
                if (Owned()[kAwakeningStone] == 0) {
                    go(LIBRARY_SUBCLASS_NO_STONE);
                    sys.PlaySe(sys.seError);
                } else if (taken) {
                    go(LIBRARY_SUBCLASS_TAKEN);
                    sys.PlaySe(sys.seError);
                } else {
                    go(LIBRARY_SUBCLASS_CONFIRM);
                    sys.yesNoCursor = 1;
                    sys.PlaySe(sys.seDecide);
                }
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(LIBRARY_SUBCLASS_CHOOSE);
                libraryRowCursor = 0;
                libraryFlashFrames = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case LIBRARY_SUBCLASS_SKILLS: {
            const int last = librarySkillLast < 0 ? 0 : librarySkillLast;
            if (sys.IsPressed(KEY_UP)) {
                librarySkillCursor = librarySkillCursor <= 0 ? last : librarySkillCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                librarySkillCursor = librarySkillCursor >= last ? 0 : librarySkillCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_EXTRA1) || sys.IsPressed(KEY_DECIDE)) {
                go(LIBRARY_SUBCLASS_LIST);
                librarySkillCursor = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case LIBRARY_SUBCLASS_NO_STONE:
        case LIBRARY_SUBCLASS_TAKEN:
            // Keys count only from tick 8, so the message cannot be closed the moment it appears.
            if (t >= 8 && (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_DECIDE))) go(LIBRARY_SUBCLASS_LIST);
            break;
        case LIBRARY_SUBCLASS_CONFIRM: {
            const int cursor = libraryRowCursor >= 0 && libraryRowCursor < 32 ? libraryRowCursor : 0;
            const int n = libraryCharacter;
            if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                sys.yesNoCursor = 1 - sys.yesNoCursor;
            } else if (sys.IsPressed(KEY_DECIDE) && sys.yesNoCursor == 0) {
                if (n < 1 || n >= PREVIEW_RECORD) break;
                // The list page has already made sure that a stone is owned, so this cannot go
                // below zero. With the key item nothing is spent.
                if (Owned()[kStoneKey] == 0) Owned()[kAwakeningStone] -= 1;
                p.characters[n]->subclass = librarySubclassList[cursor];
                p.characters[n]->RecomputeStats(1);
                go(LIBRARY_SUBCLASS_CHOOSE);
                // The row is cleared only after the subclass has been read from it. Refusing
                // leaves it alone, so the list reopens on the same entry.
                libraryRowCursor = 0;
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_DECIDE)) {
                go(LIBRARY_SUBCLASS_LIST);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        default: break;
    }
}
