// Achievement checks of the square. The achievement lists are not part of
// this build yet: nothing is pending, so the square goes straight to its
// facility list.
#include "town/town.h"

int CTown::CheckAchievements(int mode) {
    (void)mode;
    return 0;
}

int CTown::CheckExtraAchievements(int mode) {
    (void)mode;
    return 0;
}
