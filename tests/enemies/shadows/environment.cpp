// The tests of the roster shadows run on the enemy test kit's platform (headless, with the
// build's archives, so that the pictures really load).
#include "tests/support/enemies/platform.h"
