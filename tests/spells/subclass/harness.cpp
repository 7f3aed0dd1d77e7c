// The tests of the subclass skills drive the same battle as the spell tests.
#include "tests/spells/spell_harness.cpp"
