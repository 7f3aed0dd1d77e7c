// The tests of the spells 600-648 drive the same battle as the spell tests.
#include "tests/spells/spell_harness.cpp"
