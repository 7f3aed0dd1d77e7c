// The bodies of character spells whose sets are not drawn yet: each runs
// behind its one call with the body's timing, darkening box and assets, so
// the battle's hit and end come on the body's own frames.
#include "spells/subclass/subclass.h"

using namespace spell_kit;

// The body of 631: glowing layers above the target, sparks and a shake.
int subclass::RunIronBody(CSpell& s, int f, const BodyAssets& a) { return PlainBody(s, f, {70, 30, 160, 1}, a); }

// The body of 657: rising motes and narrowing bars.
int subclass::RunRemedyBody(CSpell& s, int f, const BodyAssets& a) { return PlainBody(s, f, {70, 30, 160, 0}, a); }

// The body of 723: swirling sparks and a light pillar on the target.
int subclass::RunLightSword(CSpell& s, int f, const BodyAssets& a) { return PlainBody(s, f, {88, 40, 160, 1}, a); }
