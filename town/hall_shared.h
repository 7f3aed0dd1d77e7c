// Helpers shared by the level-up hall, the library and the party office:
// the character picker over the party's roster grid and the experience sums
// that must not wrap.
#pragma once

#include <cstdint>

class CSystem;
class CCharacter;

namespace town_detail {

enum PickerAction : int {
    PICKER_IDLE = 0,
    PICKER_MOVED = 1,
    PICKER_DECIDE = 2,
    PICKER_CANCEL = 3,
};

// Reads the keys of a roster picker: two columns, seven rows in the window,
// `cell` 0-13 inside it and `scroll` rows of two above it. Moves stay on
// entries of `list` that are not negative and never pass `lastIndex`; a move
// plays the select sound. Decide and cancel are left to the page.
PickerAction UpdateRosterPicker(CSystem& sys, const int* list, int lastIndex, int& cell, int& scroll);

// The formation slot a direction key moves to, in three rows of four with
// the front row lowest on the screen and every move wrapping; -1 without a
// direction key.
int MoveFormationCursor(CSystem& sys, int slot);

// Roster-grid index under a picker's cursor.
inline int PickerIndex(int cell, int scroll) { return cell + 2 * scroll; }

// Entry `index` of a roster grid of 60 entries; -1 outside it.
inline int RosterEntry(const int* list, int index) { return index >= 0 && index < 60 ? list[index] : -1; }

// EXP of `count` levels from `level`, held at the int64 maximum instead of
// wrapping (a level beyond the level cap costs close to 10^18).
int64_t ExpForLevelsSaturated(int level, int count, int rate);

// Items handed back to the bag by the facilities (unequipped, refunded by a
// reset). A save keeps at most this many of an item (the loader empties a
// larger count), so the count is held there.
constexpr int kOwnedCountKept = 220;
void ReturnItems(int id, int count);

// a + b for non-negative b, held at `cap`.
inline int64_t AddCapped(int64_t a, int64_t b, int64_t cap) { return a > cap - b ? cap : a + b; }

// Special items of the level-up hall that are used on characters.
bool HallItemUsableKind(int id);
// Whether item `id` can be used on character m now.
bool HallItemFits(const CCharacter& m, int id);

}  // namespace town_detail
