// The tests of the enemy skills 20400-20499 drive the same battle as the
// spell tests.
#include "tests/spells/spell_harness.cpp"
