// The tests of the floor enemies of floors 20-50 run on the enemy test kit's platform (headless, with the
// build's archives, so that the pictures really load).
#include "tests/support/enemies/platform.h"
