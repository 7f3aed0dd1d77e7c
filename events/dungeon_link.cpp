#include "events/dungeon_link.h"

#include "dungeon/dungeon.h"

void DrawDungeonBackdrop(CDungeon* dungeon) { (void)dungeon; }
void PlayDungeonFloorBgm(CDungeon* dungeon) { (void)dungeon; }
void SetupDungeonFloor(CDungeon* dungeon, int floor) { (void)dungeon; (void)floor; }
void RevealDungeonCell(CDungeon* dungeon, int x, int y) {
    (void)dungeon;
    (void)x;
    (void)y;
}
