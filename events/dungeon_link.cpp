/*
 * Forwards each call to a member of the given CDungeon; with a null pointer the call does nothing,
 * so callers need no test.
 */
#include "events/dungeon_link.h"

#include "dungeon/dungeon.h"

void DrawDungeonBackdrop(CDungeon* dungeon) {
    if (dungeon != nullptr) dungeon->Draw();
}

void PlayDungeonFloorBgm(CDungeon* dungeon) {
    if (dungeon != nullptr) dungeon->PlayFloorBgm();
}

void SetupDungeonFloor(CDungeon* dungeon, int floor) {
    if (dungeon != nullptr) dungeon->SetupFloor(floor);
}

void RevealDungeonCell(CDungeon* dungeon, int x, int y) {
    if (dungeon != nullptr) dungeon->Reveal(x, y);
}
