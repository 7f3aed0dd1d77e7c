// The classes whose layers are not drawn yet: their timing and darkening.
#include "spells/chara600/chara600.h"

using namespace spell_kit;

#define PENDING(ID, L, H) \
    int CSpell_##ID::Animate(int f) { return PlainBody(*this, f, {L, H, 160, 0}, {}); }








PENDING(00645, 118, 60) PENDING(00646, 118, 60) PENDING(00647, 70, 30) PENDING(00648, 130, 60)
#undef PENDING
