// The party office's page logic: changing who stands in the formation,
// taking off equipment and the three stored formations.
#include "app/system.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/hall_shared.h"
#include "town/town.h"

using namespace town_detail;

// Handles one step of input for the page named by officeState. Each confirm state must directly
// follow its choose state in the enumeration, since the code moves between the two by adding or
// subtracting 1. The formation has 12 slots, where 0 means empty and any other value is a
// character number.
void CTown::UpdatePartyOffice() {
    CSystem& sys = *system;
    CParty& p = *party;
    const int t = sys.sceneTimer;
    // Each page change restarts the timer, which the entering and leaving states count from. The
    // local t keeps the value read at the start of the call.
    auto go = [&](int page) {
        sys.sceneTimer = 0;
        officeState = page;
    };
    // Any value other than 0 turns into 0, so a stray value is mended by the first press.
    auto toggle = [&](int& value) {
        value = value == 0 ? 1 : 0;
        sys.PlaySe(sys.seSelect);
    };

    switch (officeState) {
        case OFFICE_ENTER:
            if (t == 20) go(OFFICE_MENU);
            break;
        case OFFICE_MENU:
            if (sys.IsPressed(KEY_UP)) {
                // Wraps around the five rows, 0 to 4.
                officeMenuCursor = officeMenuCursor <= 0 ? 4 : officeMenuCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                officeMenuCursor = officeMenuCursor >= 4 ? 0 : officeMenuCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if ((sys.IsPressed(KEY_DECIDE) && officeMenuCursor == 4) || sys.IsPressed(KEY_CANCEL)) {
                go(OFFICE_LEAVE);
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_DECIDE) && officeMenuCursor >= 0 && officeMenuCursor <= 3) {
                // In the order of menu rows 0 to 3.
                static const int kPages[4] = {OFFICE_SLOT_CHOOSE, OFFICE_UNEQUIP_CHOOSE, OFFICE_RECALL_CHOOSE,
                                              OFFICE_STORE_CHOOSE};
                go(kPages[officeMenuCursor]);
                // One field holds both the unequip choice, 0 or 1, and the formation number, 0 to
                // 2, so a value left by one page must not reach another.
                officeChoice = 0;
                if (officeMenuCursor >= 2) officeButtonFrames = 0;
                sys.PlaySe(sys.seDecide);
            }
            break;
        case OFFICE_LEAVE:
            if (t == 30) LeaveCharacterFacility(officeState, officeMenuCursor);
            break;
        case OFFICE_SLOT_CHOOSE: {
            officeRingFrames += 1;
            int& slot = officeSlotCursor;
            // A negative result means the cursor did not move, and the other keys are then looked
            // at.
            const int moved = MoveFormationCursor(sys, slot);
            if (moved >= 0) {
                slot = moved;
                officeRingFrames = 4;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                go(OFFICE_MEMBER_CHOOSE);
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                bool front = false;
                // The page can't be left while slots 0 to 3 are all empty: a party with just slot
                // 5 filled gets the error sound and stays. Emptying a slot is allowed at any time
                // because this check waits until the way out.
                for (int s = 0; s < 4; ++s)
                    if (p.formation[s] != 0) front = true;
                if (!front) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                go(OFFICE_MENU);
                // The next visit starts at the first slot with the member list at its top.
                officeRingFrames = 0;
                officeSlotCursor = 0;
                officeRowCursor = 0;
                officeRowScroll = 0;
                sys.PlaySe(sys.seCancel);
            } else if (sys.IsPressed(KEY_EXTRA1) && slot >= 0 && slot < 12 && p.formation[slot] != 0) {
                p.formation[slot] = 0;
                sys.PlaySe(sys.seDecide);
            }
            break;
        }
        case OFFICE_MEMBER_CHOOSE: {
            const PickerAction a = UpdateRosterPicker(sys, p.rosterList, 55, officeRowCursor, officeRowScroll);
            if (a == PICKER_CANCEL) {
                go(OFFICE_SLOT_CHOOSE);
                sys.PlaySe(sys.seCancel);
                break;
            }
            if (a != PICKER_DECIDE) break;
            // The first entry gives character 1, as 0 is taken by the empty slot.
            const int n = PickerIndex(officeRowCursor, officeRowScroll) + 1;
            bool placed = false;
            // Nobody may stand in two slots. Choosing the member who already holds the current
            // slot is refused as well.
            for (int s = 0; s < 12; ++s)
                if (p.formation[s] == n) placed = true;
            // The range is tested first so that joined is never read out of bounds.
            const bool joined = n >= 1 && n < PREVIEW_RECORD && p.joined[n] == 1;
            if (!joined || placed || officeSlotCursor < 0 || officeSlotCursor >= 12) {
                sys.PlaySe(sys.seError);
                break;
            }
            // Replaces whoever stood there, who thereby drops out of the formation.
            p.formation[officeSlotCursor] = n;
            go(OFFICE_SLOT_CHOOSE);
            sys.PlaySe(sys.seDecide);
            break;
        }
        case OFFICE_UNEQUIP_CHOOSE:
            if (sys.IsPressed(KEY_UP) || sys.IsPressed(KEY_DOWN)) {
                toggle(officeChoice);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                go(OFFICE_UNEQUIP_CONFIRM);
                // 0 is yes and 1 is no; starting on no keeps a second quick press from carrying
                // out the action.
                officeYesNo = 1;
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(OFFICE_MENU);
                officeChoice = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        case OFFICE_UNEQUIP_CONFIRM:
        case OFFICE_RECALL_CONFIRM:
        case OFFICE_STORE_CONFIRM: {
            // The choose state belonging to this question.
            const int back = officeState - 1;
            if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
                toggle(officeYesNo);
            } else if (sys.IsPressed(KEY_DECIDE) && officeYesNo == 0) {
                // Keeps the index into the three stored formations valid.
                const int number = officeChoice >= 0 && officeChoice <= 2 ? officeChoice : 0;
                bool kept = false;
                if (officeState == OFFICE_UNEQUIP_CONFIRM) {
                    for (int n = 0; n <= 98; ++n) {
                        // Choice 0 takes everyone who has joined; the other choice takes those for
                        // whom GetPosition gives 0.
                        const bool chosen = officeChoice == 0 ? p.joined[n] == 1 : p.GetPosition(n) == 0;
                        if (!chosen) continue;
                        CCharacter& c = *p.characters[n];
                        // A reference, so setting item to 0 below empties the character's own
                        // slot.
                        for (int& item : c.equipment) {
                            if (item == 0) continue;
                            if (item > 0 && item < ITEM_ID_COUNT) {
                                // A piece whose kind is held as often as a
                                // save keeps stays on rather than vanish.
                                if (CEquipList::ownedCount[item] >= kOwnedCountKept) {
                                    // Turns the closing sound into the error sound, even if other
                                    // pieces did come off.
                                    kept = true;
                                    continue;
                                }
                                CEquipList::everObtained[item] = 1;
                                ReturnItems(item, 1);
                            }
                            item = 0;
                        }
                        // Once per character, after the last slot, since the stats depend on what
                        // is still worn.
                        c.RecomputeStats(1);
                    }
                    go(OFFICE_MENU);
                } else if (officeState == OFFICE_RECALL_CONFIRM) {
                    // Overwrites all 12 slots, the empty ones included, so nothing of the former
                    // line-up remains.
                    for (int s = 0; s < 12; ++s) p.formation[s] = storedFormations[number][s];
                    go(OFFICE_RECALL_CHOOSE);
                } else {
                    // Without this mark the recall page refuses the number.
                    storedFormationUsed[number] = 1;
                    for (int s = 0; s < 12; ++s) storedFormations[number][s] = p.formation[s];
                    go(OFFICE_STORE_CHOOSE);
                }
                sys.PlaySe(kept ? sys.seError : sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_DECIDE)) {
                go(back);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case OFFICE_RECALL_CHOOSE:
        case OFFICE_STORE_CHOOSE:
            officeButtonFrames += 1;
            if (sys.IsPressed(KEY_RIGHT)) {
                officeChoice = officeChoice >= 2 ? 0 : officeChoice + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_LEFT)) {
                officeChoice = officeChoice <= 0 ? 2 : officeChoice - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE)) {
                const int number = officeChoice >= 0 && officeChoice <= 2 ? officeChoice : 0;
                // An unused number can't be recalled, but storing accepts all three and overwrites
                // what was there.
                if (officeState == OFFICE_RECALL_CHOOSE && storedFormationUsed[number] == 0) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                go(officeState + 1);
                officeYesNo = 1;
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                go(OFFICE_MENU);
                officeChoice = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        default: break;
    }
}
