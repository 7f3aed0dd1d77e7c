// The tests of the enemy skills 20500-20606 drive the same battle as the
// spell tests.
#include "tests/spells/spell_harness.cpp"
