// Columns of light rising about the target and four rings stacked over it:
// the body of 508 and 511, which many skills of other sets borrow.
#include "platform/platform.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

int CSpell::Anim_00508(int f, const BodyAssets& assets) { return ColumnsAndRings(*this, f, {50, 20, 128, 1}, assets); }
