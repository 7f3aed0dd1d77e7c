// Lookup of the per-roster tables by roster number or subclass id.
#include "tables/roster_tables.h"

#include "tables/character.h"

#include "tables/roster_data.inc"
#include "tables/identity_data.inc"

namespace {
// Guards the n - 1 indexing below: number 1 is the first row. Any other number yields nullptr,
// which callers must check for.
bool InRoster(int n) { return n >= 1 && n <= 56; }
}  // namespace

const BaseParameterRow* GetBaseParameterRow(int n) { return InRoster(n) ? &kBaseParameters[n - 1] : nullptr; }
const ResistanceRow* GetResistanceRow(int n) { return InRoster(n) ? &kResistances[n - 1] : nullptr; }
const SkillListRow* GetSkillListRow(int n) { return InRoster(n) ? &kSkillLists[n - 1] : nullptr; }
const LearnableRow* GetLearnableRow(int n) { return InRoster(n) ? &kLearnable[n - 1] : nullptr; }
// Subclass ids start at 100, so id 122 reads row 22. Rows are found by position, so their order in
// the table matters.
const SubclassRow* GetSubclassRow(int s) { return s >= 100 && s <= 122 ? &kSubclasses[s - 100] : nullptr; }
const CharacterIdentity* GetCharacterIdentity(int n) { return InRoster(n) ? &kIdentities[n - 1] : nullptr; }

const char* LargePortraitFolder(int n) {
    switch (n) {
    case 6: case 10: case 19: case 20: case 28: case 41: return "img1";
    // Also the answer for numbers outside the roster.
    default: return "img4";
    }
}
