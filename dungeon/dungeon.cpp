#include "dungeon/dungeon.h"

CDungeon::CDungeon() {}

int CDungeon::Update() { return 0; }

void CDungeon::SaveExploredMap(int floor) {}
