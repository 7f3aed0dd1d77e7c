// The spell tests of roster characters 1-10 drive the same battle as the
// other spell tests.
#include "tests/spells/spell_harness.cpp"
