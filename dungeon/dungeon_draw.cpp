// Drawing of the dungeon frame.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "platform/platform.h"

void CDungeon::Draw() {
    DrawMap();
    DrawHud();
    if (state == DUNGEON_FLOOR_TITLE) DrawFloorTitle();
    if (state == DUNGEON_MAP_VIEW) DrawExploredMap();
}

void CDungeon::DrawFloorTitle() {}
void CDungeon::DrawFloorName() {}
void CDungeon::DrawRevealMarks() {}
void CDungeon::DrawFloorBuffs() {}
void CDungeon::DrawMap() {}
void CDungeon::DrawHud() {}
void CDungeon::DrawExploredMap() {}
