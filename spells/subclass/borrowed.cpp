// The body of a character spell whose set is not drawn yet: it runs behind
// its one call with the body's timing, darkening box and assets, so the
// battle's hit and end come on the body's own frames.
#include "spells/subclass/subclass.h"

using namespace spell_kit;

// The body of 723: swirling sparks and a light pillar on the target.
int subclass::RunLightSword(CSpell& s, int f, const BodyAssets& a) { return PlainBody(s, f, {88, 40, 160, 1}, a); }
