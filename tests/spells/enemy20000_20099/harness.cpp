// The enemy skill tests drive the same battle as the spell tests.
#include "tests/spells/spell_harness.cpp"
