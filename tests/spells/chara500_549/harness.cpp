// The spell tests of the set drive the same battle as the other spell
// tests, with the checks every set runs.
#include "tests/support/spells/spell_harness.cpp"
#include "tests/support/spells/set_checks.cpp"
