// The town tests' fixture, built into this program as well: the shop runs
// inside the same town objects.
#include "tests/town/town_fixture.cpp"
