// The tests of the spells 650-698 drive the same battle as the spell tests.
#include "tests/spells/spell_harness.cpp"
