// The tests of the enemy skills 20100-20149 drive the same battle as the
// spell tests.
#include "tests/spells/spell_harness.cpp"
