// The spell factory: the class of a spell id, built with (id, level, battle).
#pragma once

class CSpell;
class CBattle;

// A new action object for the id, or nullptr when the id has no class. The
// id's block of 100 chooses the set whose own factory builds it.
CSpell* CreateSpell(int id, int level, CBattle* battle);
