// The tests of the spells 700-803 drive the same battle as the spell tests.
#include "tests/spells/spell_harness.cpp"
