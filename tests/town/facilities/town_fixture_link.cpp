// The facility tests run on the town tests' fixture.
#include "tests/town/town_fixture.cpp"
