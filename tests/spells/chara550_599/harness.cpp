// The tests of the spells 550-598 drive the same battle as the spell tests.
#include "tests/spells/spell_harness.cpp"
