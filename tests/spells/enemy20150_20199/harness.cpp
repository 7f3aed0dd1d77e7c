// The tests of the enemy skills 20150-20199 drive the same battle as the
// spell tests.
#include "tests/spells/spell_harness.cpp"
