// The tests of the enemy skills 20300-20399 drive the same battle as the
// spell tests.
#include "tests/spells/spell_harness.cpp"
