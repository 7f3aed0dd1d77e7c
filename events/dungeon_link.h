// The dungeon services the event scripts call. The dungeon scene object
// does not offer the floor set-up, the cell reveal, the floor music and its
// frame drawing yet; these wrappers are the one place that will call them.
#pragma once

class CDungeon;

void DrawDungeonBackdrop(CDungeon* dungeon);
void PlayDungeonFloorBgm(CDungeon* dungeon);
void SetupDungeonFloor(CDungeon* dungeon, int floor);
void RevealDungeonCell(CDungeon* dungeon, int x, int y);
