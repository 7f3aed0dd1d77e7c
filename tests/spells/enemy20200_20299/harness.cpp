// The tests of the enemy skills 20200-20299 drive the same battle as the
// spell tests.
#include "tests/spells/spell_harness.cpp"
